// What the invoice generation from sales orders reads: the order items
// still to invoice (P_ITENSPEDIDOVENDAPARAFATURAR) as invoices deliver them
// and as their deletion gives them back, the split components, the service
// filter, the orders offered by situation and key, the credit still to use,
// the order packet of DMGeraNotaSaidaPedido with its nested levels, and the
// invoices the database builds from orders, compared with what the transfer
// gives for the same orders.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"
#include "server/core/ModuloGenerico.h"
#include "regras/faturamento/DadosGeracaoPedido.h"
#include "regras/faturamento/TransferePedidoNota.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Customer 10; operation 1; nature 1 (bills); goods products 1 (grid items
// 101, 103 and 104) and service product 2 (grid item 102). Order 1 (number
// 501, situation 2): item 11 of 10 units of 101 with proportional freight
// 50.00 and weights 5/4, item 12 of 3 units of the service 102. Order 2
// (502): item 21 of 10 units with the breakdown rows 31 (103) and 32 (104).
std::unique_ptr<TBancoTeste> BancoDosPedidos() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (1, 1, 1, 'VENDA', 'S')",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (1, 1, '5.101', 'S')",
           "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
           "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (1, 'P1', 'PRODUTO', 1)",
           "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (2, 'S1', 'SERVICO', 10)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (101, 1, 'P1')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (102, 2, 'S1')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (103, 1, 'P1-A')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (104, 1, 'P1-B')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
           " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (1, 1, 10, 1, 501, 2, 'N')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
           " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (2, 1, 10, 1, 502, 2, 'S')",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
           " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO,"
           " FRETEPROPORCIONAL, PESOBRUTO, PESOLIQUIDO)"
           " values (11, 1, 1, 101, 1, 1, 10, 7.5, 8, 'PRODUTO DO PEDIDO', 50, 5, 4)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
           " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
           " values (12, 1, 2, 102, 1, 1, 3, 20, 20, 'SERVICO DO PEDIDO')",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
           " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
           " values (21, 2, 1, 101, 1, 1, 10, 10, 10, 'CONJUNTO')",
           "insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
           " VALORUNITARIO, VALORUNITARIOBRUTO) values (31, 21, 103, 'PARTE A', 60, 6, 6.5)",
           "insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
           " VALORUNITARIO, VALORUNITARIOBRUTO) values (32, 21, 104, 'PARTE B', 40, 4, 4.5)"});
  return B;
}

// An invoice (key Nota) with one item delivering Quantidade of the order
// item (or breakdown row) Item, and the orders' situations recomputed as its
// save does.
void FaturaNaNota(TBancoTeste& B, int Nota, const std::string& Coluna, int Item, const char* Quantidade) {
  const std::string N = std::to_string(Nota);
  Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (" + N +
                        ", 1, 10, " + N + ")",
                    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (" + N + "1, " + N +
                        ", 1)",
                    "insert into ENTREGAPEDVENDAREALIZADO (FK_ITENSNOTAFISCALSAIDA, " + Coluna +
                        ", QUANTIDADEENTREGUE) values (" + N + "1, " + std::to_string(Item) + ", " + Quantidade + ")"});
  Linhas(B.Banco, "select IRESULT from PROC_MUDASTATUSPEDIDOSVENDA('1;2;')");
}

void ExcluiNota(TBancoTeste& B, int Nota) {
  Executa(B.Banco, {"delete from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)});
  Linhas(B.Banco, "select IRESULT from PROC_MUDASTATUSPEDIDOSVENDA('1;2;')");
}

// The rows the procedure offers of an order: item, breakdown row, grid
// item, description, unit prices and quantity.
TLinhas Oferta(TBancoTeste& B, int Pedido, const char* Desmembramento, const char* Servico) {
  return Linhas(B.Banco,
                "select IFK_ITENSPEDIDOVENDA, coalesce(IFK_DESMEMBROITENSPEDVENDA, 0), IFK_GRADEPRODUTO,"
                " SDESCRICAOPRODUTO, NVALORUNITARIOBRUTO, NVALORUNITARIO, NQUANTIDADE"
                " from P_ITENSPEDIDOVENDAPARAFATURAR(" + std::to_string(Pedido) + ", 1, '" + Desmembramento +
                "', '" + Servico + "')");
}

std::string Situacao(TBancoTeste& B, int Pedido) {
  return Linhas(B.Banco, "select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + std::to_string(Pedido)).at(0).at(0);
}

const DefinicaoModulo& ModuloDaGeracao() { return *CatalogoModulos().Procura("TRDMGeraNotaSaidaPedido"); }

// The order packet: by key (Pk not 0) or by the customer 10 and operation 1.
struct TPacotePedidos {
  TModuloGenerico Modulo{ModuloDaGeracao()};
  TKvClientDataSet Pedidos, Itens;
  TPacotePedidos(TBancoTeste& B, int Pk, const char* Servico) {
    Modulo.AtribuiBancoPadrao(&B.Banco);
    TParams P;
    auto Inteiro = [&](const char* Nome, int Valor) {
      P.CreateParam(TFieldType::ftInteger, Nome).Value = TValor::Inteiro32(Valor);
    };
    Inteiro("iPk", Pk);
    Inteiro("iFK_Empresas", 1);
    Inteiro("iFK_Entidades", Pk ? 0 : 10);
    Inteiro("iFK_OpNotaFiscal", Pk ? 0 : 1);
    Inteiro("iFK_OpNotaFiscalFaturar", 1);
    P.CreateParam(TFieldType::ftString, "sServico").Value = TValor::Texto(Servico);
    Pedidos.SetData(DecodificaPacote(Modulo.AS_GetRecords("dspGeraNotaSaidaPedido", -1, false, "", P)));
    Itens.SetDataSetField(&Pedidos.FieldByName("QItensPedido"));
  }
  // The order numbers of the packet, blank-separated.
  std::string Numeros() {
    std::string R;
    for (Pedidos.First(); !Pedidos.Eof(); Pedidos.Next())
      R += (R.empty() ? "" : " ") + Pedidos.FieldByName("NUMEROPEDIDOVENDA").AsString();
    return R;
  }
};

}  // namespace

// An item of 10: nothing invoiced offers 10; an invoice of 4 leaves 6 and
// the order partly invoiced; a second invoice of 6 leaves nothing, the
// order invoiced and not offered even by key; that invoice deleted gives 6
// back. The freight and weights follow the open quantity.
TEST(GeraNotaSaidaPedido, OfertaSegueAsEntregas) {
  auto B = BancoDosPedidos();
  const auto Quantidade = [&] {
    const TLinhas L = Oferta(*B, 1, "N", "N");
    return L.empty() ? std::string("nenhuma") : L.at(0).at(6);
  };
  EXPECT_EQ(Quantidade(), "10.000000");
  EXPECT_EQ(Linhas(B->Banco, "select NFRETEPROPORCIONAL, NPESOBRUTO, NPESOLIQUIDO"
                             " from P_ITENSPEDIDOVENDAPARAFATURAR(1, 1, 'N', 'N')"),
            (TLinhas{{"50.00", "5.000", "4.000"}}));

  FaturaNaNota(*B, 700, "FK_ITENSPEDIDOVENDA", 11, "4");
  EXPECT_EQ(Quantidade(), "6.000000");
  EXPECT_EQ(Situacao(*B, 1), "6");
  EXPECT_EQ(Linhas(B->Banco, "select NFRETEPROPORCIONAL, NPESOBRUTO, NPESOLIQUIDO"
                             " from P_ITENSPEDIDOVENDAPARAFATURAR(1, 1, 'N', 'N')"),
            (TLinhas{{"30.00", "3.000", "2.400"}}));

  FaturaNaNota(*B, 800, "FK_ITENSPEDIDOVENDA", 11, "6");
  EXPECT_EQ(Quantidade(), "nenhuma");
  EXPECT_EQ(Situacao(*B, 1), "6");  // the service item is still open
  FaturaNaNota(*B, 900, "FK_ITENSPEDIDOVENDA", 12, "3");
  EXPECT_EQ(Situacao(*B, 1), "5");
  EXPECT_EQ(TPacotePedidos(*B, 1, "N").Numeros(), "");
  EXPECT_EQ(TPacotePedidos(*B, 1, "S").Numeros(), "");

  ExcluiNota(*B, 800);
  EXPECT_EQ(Quantidade(), "6.000000");
  EXPECT_EQ(Situacao(*B, 1), "6");
  EXPECT_EQ(TPacotePedidos(*B, 1, "N").Numeros(), "501");
}

// Invoiced by its breakdown, an item gives each component with its own grid
// item, description and prices and its share of the proportional values,
// each open by what delivered it; not so
// invoiced, the item itself, open by all its deliveries. The service flag
// keeps the service items or the others.
TEST(GeraNotaSaidaPedido, ComponentesEServicos) {
  auto B = BancoDosPedidos();
  EXPECT_EQ(Oferta(*B, 2, "S", "N"),
            (TLinhas{{"21", "31", "103", "PARTE A", "6.500000", "6.000000", "10.000000"},
                     {"21", "32", "104", "PARTE B", "4.500000", "4.000000", "10.000000"}}));
  EXPECT_EQ(Oferta(*B, 2, "N", "N"),
            (TLinhas{{"21", "0", "101", "CONJUNTO", "10.000000", "10.000000", "10.000000"}}));
  // The components share the item's proportional values by their percentage.
  Executa(B->Banco, {"update ITENSPEDIDOVENDA set FRETEPROPORCIONAL = 10 where PK = 21"});
  EXPECT_EQ(Linhas(B->Banco, "select NFRETEPROPORCIONAL from P_ITENSPEDIDOVENDAPARAFATURAR(2, 1, 'S', 'N')"),
            (TLinhas{{"6.00"}, {"4.00"}}));
  FaturaNaNota(*B, 700, "FK_DESMEMBROITENSPEDVENDA", 31, "4");
  EXPECT_EQ(Oferta(*B, 2, "S", "N"),
            (TLinhas{{"21", "31", "103", "PARTE A", "6.500000", "6.000000", "6.000000"},
                     {"21", "32", "104", "PARTE B", "4.500000", "4.000000", "10.000000"}}));
  EXPECT_EQ(Oferta(*B, 2, "N", "N"),
            (TLinhas{{"21", "0", "101", "CONJUNTO", "10.000000", "10.000000", "6.000000"}}));

  EXPECT_EQ(Oferta(*B, 1, "N", "N"),
            (TLinhas{{"11", "0", "101", "PRODUTO DO PEDIDO", "8.000000", "7.500000", "10.000000"}}));
  EXPECT_EQ(Oferta(*B, 1, "N", "S"),
            (TLinhas{{"12", "0", "102", "SERVICO DO PEDIDO", "20.000000", "20.000000", "3.000000"}}));
  EXPECT_TRUE(Oferta(*B, 99, "N", "N").empty());
}

// Worked by hand: what order item 11 still offers of its freight, discount
// and gross weight after its deliveries, each delivery having taken its
// quantity's part of what was open, exactly and rounded once, half up, so
// the parts taken and the offer add up to the item's value.
TEST(GeraNotaSaidaPedido, ParteAbertaSomaOValorDoItem) {
  const struct {
    const char* Caso;
    const char *Quantidade, *Frete, *Desconto, *Peso;
    std::vector<const char*> Entregas;
    TLinhas Esperado;
  } Casos[] = {
      {"nothing delivered", "3", "10", "5", "1", {}, {{"10.00", "5.00", "1.000"}}},
      // 10,00: a third 3,33, half of 6,67 is 3,335 = 3,34, 3,33 left; the
      // largest discount: a third ...586,0233 = ...586,02, half of
      // ...172,05 is ...586,025 = ...586,03; 1 kg: 0,333, 0,334, 0,333.
      {"two of 3 units one at a time", "3", "10", "92233720368547758.07", "1", {"1", "1"},
       {{"3.33", "30744573456182586.02", "0.333"}}},
      // 0,10: a quarter 0,025 = 0,03, a third of 0,07 = 0,02, half of 0,05 is
      // 0,025 = 0,03, 0,02 left: 0,10 in all, where four quarters rounded
      // apart would make 0,12; 900.000.000.000.000,10 and 0,010 kg alike.
      {"three of 4 units one at a time", "4", "0.10", "900000000000000.10", "0.010", {"1", "1", "1"},
       {{"0.02", "225000000000000.02", "0.002"}}},
      // Half of 0,45 is 0,225 = 0,23, of 0,35 0,175 = 0,18, of 0,003 0,0015 = 0,002.
      {"one of 2 units", "2", "0.45", "0.35", "0.003", {"1"}, {{"0.22", "0.17", "0.001"}}},
      // Two thirds of 10,00 = 6,67, of 5,00 = 3,33, of 1 kg = 0,667.
      {"two of 3 units at once", "3", "10", "5", "1", {"2"}, {{"3.33", "1.67", "0.333"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto B = BancoDosPedidos();
    Executa(B->Banco, {std::string("update ITENSPEDIDOVENDA set QUANTIDADE = ") + C.Quantidade +
                       ", FRETEPROPORCIONAL = " + C.Frete + ", DESCONTOPROPORCIONAL = " + C.Desconto +
                       ", PESOBRUTO = " + C.Peso + " where PK = 11"});
    int Nota = 700;
    for (const char* Entrega : C.Entregas) FaturaNaNota(*B, Nota++, "FK_ITENSPEDIDOVENDA", 11, Entrega);
    EXPECT_EQ(Linhas(B->Banco, "select NFRETEPROPORCIONAL, NDESCONTOPROPORCIONAL, NPESOBRUTO"
                               " from P_ITENSPEDIDOVENDAPARAFATURAR(1, 1, 'N', 'N') where IFK_ITENSPEDIDOVENDA = 11"),
              C.Esperado);
  }
}

// Components of 33,33 %, 33,33 % and 33,34 % of a freight of 10,00 share it
// as 3,33 (3,333), 3,34 (6,666 = 6,67 less 3,33) and 3,33 (10,00 less 6,67),
// adding up to the item; one of the item's 10 units delivered by the second
// leaves it 3,34 less 0,334 = 0,33, and the item as a whole 10,00 less 1,00.
TEST(GeraNotaSaidaPedido, ComponentesSomamOValorDoItem) {
  auto B = BancoDosPedidos();
  Executa(B->Banco,
          {"update ITENSPEDIDOVENDA set FRETEPROPORCIONAL = 10 where PK = 21",
           "update DESMEMBROITENSPEDVENDA set PERCENTUAL = 33.33",
           "insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
           " VALORUNITARIO, VALORUNITARIOBRUTO) values (33, 21, 104, 'PARTE C', 33.34, 1, 1)"});
  const std::string Componentes = "select NFRETEPROPORCIONAL from P_ITENSPEDIDOVENDAPARAFATURAR(2, 1, 'S', 'N')";
  EXPECT_EQ(Linhas(B->Banco, Componentes), (TLinhas{{"3.33"}, {"3.34"}, {"3.33"}}));
  FaturaNaNota(*B, 700, "FK_DESMEMBROITENSPEDVENDA", 32, "1");
  EXPECT_EQ(Linhas(B->Banco, Componentes), (TLinhas{{"3.33"}, {"3.01"}, {"3.33"}}));
  EXPECT_EQ(Linhas(B->Banco, "select NFRETEPROPORCIONAL from P_ITENSPEDIDOVENDAPARAFATURAR(2, 1, 'N', 'N')"),
            (TLinhas{{"9.00"}}));
}

// The FCP and interstate rates the order's item holds go to the invoice with
// it; an item without them (saved before it had them) takes the product's.
TEST(GeraNotaSaidaPedido, TaxasDaPartilhaDoItemDoPedido) {
  auto B = BancoDosPedidos();
  const std::string Taxas =
      "select NALIQUOTAFCP, NALIQUOTAICMSINTERESTADUAL, NALIQUOTAICMSUFDESTINO"
      " from P_ITENSPEDIDOVENDAPARAFATURAR(1, 1, 'N', 'N')";
  EXPECT_EQ(Linhas(B->Banco, Taxas), (TLinhas{{"0.00", "0.00", "0.00"}}));
  Executa(B->Banco, {"update ITENSPEDIDOVENDA set ALIQUOTAFCPUFDESTINO = 2, ALIQUOTAICMSINTERESTADUAL = 7,"
                     " ALIQUOTAICMSUFDESTINO = 19 where PK = 11"});
  EXPECT_EQ(Linhas(B->Banco, Taxas), (TLinhas{{"2.00", "7.00", "19.00"}}));
}

// The orders offered by customer and operation by their situation (1 only
// when the company does not approve orders; 3, 4 and 5 never), and by key
// whatever their situation while they have items to invoice.
TEST(GeraNotaSaidaPedido, PedidosOferecidosPelaSituacao) {
  auto B = BancoDosPedidos();
  const struct {
    int Situacao;
    const char* Aprovacao;
    const char* PeloCliente;
  } Casos[] = {{1, "S", "502"}, {1, "N", "501 502"}, {2, "S", "501 502"}, {3, "N", "502"},
               {4, "N", "502"}, {5, "N", "502"},     {6, "S", "501 502"}, {7, "S", "501 502"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Situacao) + C.Aprovacao);
    Executa(B->Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOVENDA) values (1, 1, '" +
                           std::string(C.Aprovacao) + "') matching (FK_EMPRESAS)",
                       "update PEDIDOVENDA set FK_SITUACAOPEDIDO = " + std::to_string(C.Situacao) + " where PK = 1"});
    EXPECT_EQ(TPacotePedidos(*B, 0, "N").Numeros(), C.PeloCliente);
    EXPECT_EQ(TPacotePedidos(*B, 1, "N").Numeros(), "501");
  }
  // Another customer's or operation's orders are not offered by customer.
  Executa(B->Banco, {"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2, FK_OPNOTAFISCAL = null where PK = 1",
                     "update PEDIDOVENDA set FK_ENTIDADES = null where PK = 2"});
  EXPECT_EQ(TPacotePedidos(*B, 0, "N").Numeros(), "");
}

// The credit still to use: a type-11 plan of 100.00 less the 30.00 an
// invoice used; nothing used yet, the whole plan; an order without type-11
// installments, none. One row per payment definition.
TEST(GeraNotaSaidaPedido, SaldoDeCredito) {
  auto B = BancoDosPedidos();
  Executa(B->Banco,
          {"insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 11)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, -60, 11)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, -40, 11)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (3, 1, 3, 500, 6)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_TIPOPAGAMENTORECEBIMENTO) values (2, 2, 6)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (4, 2, 1, 250, 6)"});
  const auto Saldos = [&] {
    TPacotePedidos P(*B, 0, "N");
    std::string R;
    for (P.Pedidos.First(); !P.Pedidos.Eof(); P.Pedidos.Next())
      R += P.Pedidos.FieldByName("NUMEROPEDIDOVENDA").AsString() + ":" +
           (P.Pedidos.FieldByName("SALDOCREDITO").IsNull() ? "vazio"
                                                          : P.Pedidos.FieldByName("SALDOCREDITO").AsString()) +
           " ";
    return R;
  };
  EXPECT_EQ(Saldos(), "501:100 502:vazio ");
  Executa(B->Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (700, 1, 10, 700)",
                     "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA, CREDITOUTILIZADO)"
                     " values (700, 1, 30)"});
  EXPECT_EQ(Saldos(), "501:70 502:vazio ");
  Executa(B->Banco, {"insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_TIPOPAGAMENTORECEBIMENTO) values (3, 1, 1)"});
  EXPECT_EQ(Saldos(), "501:70 501:vazio 502:vazio ");
}

// Two orders of one packet carry the packet's service flag and operation to
// invoice, and their items read them: each order nests its own items.
TEST(GeraNotaSaidaPedido, PacoteRepassaOsParametrosAosItens) {
  auto B = BancoDosPedidos();
  TPacotePedidos P(*B, 0, "N");
  std::vector<std::string> Lidos;
  for (P.Pedidos.First(); !P.Pedidos.Eof(); P.Pedidos.Next()) {
    std::string Linha = P.Pedidos.FieldByName("NUMEROPEDIDOVENDA").AsString() + " " +
                        P.Pedidos.FieldByName("CALCSERVICO").AsString() + " " +
                        P.Pedidos.FieldByName("CALCFK_OPNOTAFISCALFATURAR").AsString() + ":";
    for (P.Itens.First(); !P.Itens.Eof(); P.Itens.Next())
      Linha += " " + P.Itens.FieldByName("PK").AsString() + "/" +
               P.Itens.FieldByName("IFK_DESMEMBROITENSPEDVENDA").AsString() + "/" +
               P.Itens.FieldByName("CODIGOUNIDADE").AsString() + "/" + P.Itens.FieldByName("FATURAMENTO").AsString() +
               "/" + P.Itens.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsString();
    Lidos.push_back(Linha);
  }
  EXPECT_EQ(Lidos, (std::vector<std::string>{"501 N 1: 11//UN/S/0", "502 N 1: 21/31/UN/S/0 21/32/UN/S/0"}));
}

namespace {

namespace DGP = DadosGeracaoPedido;

// The generation form's datasets over the order packet (with its own
// fields: the marks, the credit and the quantity to invoice), the batches
// and serial numbers chosen, the order's sellers and plan read for the
// order under the cursor, and the six work datasets.
struct TTransferencia {
  TModuloGenerico Modulo{ModuloDaGeracao()};
  TKvClientDataSet Pedidos, Itens, Grade, Devolucao, Lotes, Series, Vendedores, Parcelas;
  TKvClientDataSet WPedido, WItens, WVendedores, WParcelas, WLotes, WSeries;
  DGP::TOpcoesTransferencia Opcoes{.FK_OpNotaFiscal = 1, .FK_Entidades = 10};

  explicit TTransferencia(TBancoTeste& B) {
    Modulo.AtribuiBancoPadrao(&B.Banco);
    TParams P;
    for (const auto& [Nome, Valor] : {std::pair<const char*, int>{"iPk", 0}, {"iFK_Empresas", 1}, {"iFK_Entidades", 10},
                                      {"iFK_OpNotaFiscal", 1}, {"iFK_OpNotaFiscalFaturar", 1}})
      P.CreateParam(TFieldType::ftInteger, Nome).Value = TValor::Inteiro32(Valor);
    P.CreateParam(TFieldType::ftString, "sServico").Value = TValor::Texto("N");
    for (TKvClientDataSet* D : {&Pedidos, &Itens})
      D->CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    Pedidos.CriaCampo("CalcCreditoUtilizado", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 2);
    Itens.CriaCampo("CalcQtdeFaturar", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6);
    Itens.CriaCampo("CalcInfAdicionais", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
    Itens.CriaCampo("CalcInfCalculada", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
    Pedidos.SetData(DecodificaPacote(Modulo.AS_GetRecords("dspGeraNotaSaidaPedido", -1, false, "", P)));
    Itens.SetDataSetField(&Pedidos.FieldByName("QItensPedido"));
    Grade.SetDataSetField(&Itens.FieldByName("QItensPorGrade"));
    Devolucao.SetDataSetField(&Pedidos.FieldByName("QInformacoesNFDevolucao"));
    DGP::Define(Lotes, DGP::TDado::Lotes);
    DGP::Define(Series, DGP::TDado::NumerosSerie);
    Lotes.CreateDataSet();
    Series.CreateDataSet();
    const std::pair<DGP::TDado, TKvClientDataSet*> Trabalho[] = {
        {DGP::TDado::Pedido, &WPedido},         {DGP::TDado::Itens, &WItens}, {DGP::TDado::Vendedores, &WVendedores},
        {DGP::TDado::DefParcelas, &WParcelas}, {DGP::TDado::Lotes, &WLotes}, {DGP::TDado::NumerosSerie, &WSeries}};
    for (const auto& [Dado, D] : Trabalho) {
      DGP::Define(*D, Dado);
      D->CreateDataSet();
    }
  }
  // Marks the order of that number and, with the quantity to invoice of
  // each, its items of those codes (0: not marked).
  void Marca(int Numero, const std::vector<std::pair<int, double>>& Quantidades) {
    ASSERT_TRUE(Pedidos.Locate("NUMEROPEDIDOVENDA", {TValor::Inteiro32(Numero)}, 0));
    Pedidos.Edit();
    Pedidos.FieldByName("CalcMarcado").SetAsString("X");
    Pedidos.Post();
    for (const auto& [Codigo, Quantidade] : Quantidades) {
      ASSERT_TRUE(Itens.Locate("ICODIGOITEM", {TValor::Inteiro32(Codigo)}, 0));
      Itens.Edit();
      Itens.FieldByName("CalcMarcado").SetAsString(Quantidade ? "X" : " ");
      Itens.FieldByName("CalcQtdeFaturar").SetAsFloat(Quantidade);
      Itens.Post();
    }
  }
  bool Transfere() {
    DGP::TOrigemTransferencia Origem{Pedidos, Itens, Grade, Devolucao, Lotes, Series, Vendedores, Parcelas, [this] {
                                       for (auto [D, Provedor, Param] :
                                            {std::tuple{&Vendedores, "dspItensVendedores", "FK_PEDIDOVENDA"},
                                             {&Parcelas, "dspDefParcelas", "FK_PedidoVenda"}}) {
                                         TParams P;
                                         P.CreateParam(TFieldType::ftInteger, Param).Value = Pedidos.FieldByName("PK").Value();
                                         D->SetData(DecodificaPacote(Modulo.AS_GetRecords(Provedor, -1, false, "", P)));
                                       }
                                     }};
    DGP::TDadosGeracao Dados{WPedido, WItens, WVendedores, WParcelas, WLotes, WSeries};
    return DGP::TransfereParaNota(Origem, Opcoes, Dados);
  }
  // Each row of a dataset as its fields' texts joined by "|".
  static std::vector<std::string> Linhas(TClientDataSet& D, std::initializer_list<const char*> Campos) {
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string L;
      for (const char* C : Campos) L += (L.empty() ? "" : "|") + D.FieldByName(C).AsString();
      R.push_back(L);
    }
    return R;
  }
};

}  // namespace

// Order 501 invoicing 4 of item 11 (freight 50 on 10, earlier ST 1.50 a
// unit): the item's proportional freight and ST value for 4, the header
// summing the freight; the customer's order number cut to 15 on the item
// and whole on the header; the sellers of every item (the service item 12
// too, not offered here) and the plan. Order 502 marked without a marked
// item is not copied.
TEST(GeraNotaSaidaPedido, TransfereOPedidoMarcado) {
  auto B = BancoDosPedidos();
  Executa(B->Banco,
          {"insert into DADOSPRODUTOEMPRESA (PK, FK_EMPRESAS, FK_PRODUTOS, VALORICMSSTANTERIOR) values (1, 1, 1, 1.5)",
           "update PEDIDOVENDA set NUMEROPEDIDOCLIENTE = 'PEDIDO-CLIENTE-2025', VALORFRETE = 50, VOLUMES = 9,"
           " ESPECIE = '  CAIXA ' where PK = 1",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (1, 1, 1, 3)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO)"
           " values (1, 1, 11, 2)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO)"
           " values (2, 1, 12, 4)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA) values (1, 1)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 30, 6)"});
  TTransferencia T(*B);
  T.Marca(501, {{1, 4}});
  T.Marca(502, {{1, 0}});
  ASSERT_TRUE(T.Transfere());
  EXPECT_EQ(T.Linhas(T.WPedido, {"CalcPk", "CalcNumeroPedido", "CalcValorFrete", "CalcTotalVolumes", "CalcEspecie",
                                 "CalcSeuPedido", "CalcFK_OpNotaFiscal", "CalcFK_Entidades"}),
            (std::vector<std::string>{"1|501|20|9|CAIXA|PEDIDO-CLIENTE-2025|1|10"}));
  EXPECT_EQ(T.Linhas(T.WItens, {"CalcPk", "CalcCodigoItem", "CalcQuantidade", "CalcFreteProporcional",
                                "CalcValorIcmsSTAnterior", "CalcNumeroPedidoCliente", "CalcDescricaoProduto"}),
            (std::vector<std::string>{"11|1|4|20|6|PEDIDO-CLIENTE-|PRODUTO DO PEDIDO"}));
  EXPECT_EQ(T.Linhas(T.WVendedores,
                     {"CalcFK_Itens", "CalcFK_Vendedor", "CalcPercentualComissao", "CalcPercentualComissaoVend"}),
            (std::vector<std::string>{"11|1|2|3", "12|1|4|3"}));
  EXPECT_EQ(T.Linhas(T.WParcelas, {"CalcNumeroParcela", "CalcQtdeDiasParcela", "CalcValor",
                                   "CalcFK_TipoPagamentoRecebimento"}),
            (std::vector<std::string>{"1|30|30|6"}));
}

// Order 501 with two title definitions comes as two rows; both marked
// with item 11, the order is copied once.
TEST(GeraNotaSaidaPedido, PedidoDeDuasDefinicoesCopiadoUmaVez) {
  auto B = BancoDosPedidos();
  Executa(B->Banco, {"insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA) values (1, 1)",
                     "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA) values (2, 1)"});
  TTransferencia T(*B);
  int Linhas = 0;
  for (T.Pedidos.First(); !T.Pedidos.Eof(); T.Pedidos.Next()) {
    if (T.Pedidos.FieldByName("NUMEROPEDIDOVENDA").AsInteger() != 501) continue;
    ++Linhas;
    T.Pedidos.Edit();
    T.Pedidos.FieldByName("CalcMarcado").SetAsString("X");
    T.Pedidos.Post();
    ASSERT_TRUE(T.Itens.Locate("ICODIGOITEM", {TValor::Inteiro32(1)}, 0));
    T.Itens.Edit();
    T.Itens.FieldByName("CalcMarcado").SetAsString("X");
    T.Itens.FieldByName("CalcQtdeFaturar").SetAsFloat(4);
    T.Itens.Post();
  }
  ASSERT_EQ(Linhas, 2);
  ASSERT_TRUE(T.Transfere());
  EXPECT_EQ(T.Linhas(T.WPedido, {"CalcPk"}), (std::vector<std::string>{"1"}));
  EXPECT_EQ(T.Linhas(T.WItens, {"CalcPk", "CalcQuantidade"}), (std::vector<std::string>{"11|4"}));
}

namespace {

// Besides the orders of BancoDosPedidos: item 13 (code 3) of order 501, 8
// units of 101 split by grid into 3 "PEQ" and 5 "GRD" of "TAM"; a return
// line of 2 units at 5.00 on item 11; order 502 invoiced as its item, with
// proportional freight 10.
std::unique_ptr<TBancoTeste> BancoDaTransferencia() {
  auto B = BancoDosPedidos();
  Executa(B->Banco,
          {"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
           " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
           " values (13, 1, 3, 101, 1, 1, 8, 3, 3, 'CAMISA')",
           "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 'TAMANHO', 'TAM')",
           "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
           " values (1, 1, 1, 'PEQ', 'P')",
           "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
           " values (2, 1, 2, 'GRD', 'G')",
           "insert into ITENSPEDIDOVENDAPORGRADE (PK, FK_ITENSPEDIDOVENDA, FK_ATRIBUTOSTIPOGRADE, QUANTIDADE)"
           " values (1, 13, 1, 3)",
           "insert into ITENSPEDIDOVENDAPORGRADE (PK, FK_ITENSPEDIDOVENDA, FK_ATRIBUTOSTIPOGRADE, QUANTIDADE)"
           " values (2, 13, 2, 5)",
           "insert into INFORMACOESNFDEVOLUCAO (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
           " DESCRICAOPRODUTO, NCM) values (1, 11, 101, 2, 5, 'DEVOLVIDO', '61091000')",
           "update PEDIDOVENDA set FATURAPORDESMEMBRAMENTO = 'N' where PK = 2",
           "update ITENSPEDIDOVENDA set FRETEPROPORCIONAL = 10 where PK = 21"});
  return B;
}

void LoteDoItem(TTransferencia& T, int Item, const char* Numero, double Quantidade) {
  T.Lotes.Append();
  T.Lotes.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(Item);
  T.Lotes.FieldByName("NUMERO").SetAsString(Numero);
  T.Lotes.FieldByName("QUANTIDADE").SetAsFloat(Quantidade);
  T.Lotes.Post();
}

}  // namespace

// In grid mode item 13 goes as two rows of 3 and 5 with the grid texts in
// their descriptions and its batches once; the return line becomes item
// 1001 after the order's own items, with its own quantity and price and no
// proportional values; two orders give two header rows, each with its own
// freight.
TEST(GeraNotaSaidaPedido, TransfereGradeRetornoEDoisPedidos) {
  auto B = BancoDaTransferencia();
  TTransferencia T(*B);
  T.Opcoes.PorGrade = true;
  T.Opcoes.LancaRetorno = true;
  T.Marca(501, {{1, 4}, {3, 8}});
  T.Marca(502, {{1, 10}});
  LoteDoItem(T, 13, "L1", 5);
  LoteDoItem(T, 13, "L2", 3);
  LoteDoItem(T, 11, "L9", 4);
  ASSERT_TRUE(T.Transfere());
  EXPECT_EQ(T.Linhas(T.WPedido, {"CalcNumeroPedido", "CalcValorFrete"}),
            (std::vector<std::string>{"501|20", "502|10"}));
  EXPECT_EQ(T.Linhas(T.WItens, {"CalcFK_PedidoVenda", "CalcCodigoItem", "CalcPkItensPedido", "CalcQuantidade",
                                "CalcValorUnitario", "CalcFreteProporcional", "CalcDescricaoProduto",
                                "CalcClassificacaoFiscalIpi", "CalcControlaLoteProduto"}),
            (std::vector<std::string>{"1|1|11|4|7,5|20|PRODUTO DO PEDIDO||",
                                      "1|3|13|3|3|0|CAMISA TAM PEQ||",
                                      "1|3|13|5|3|0|CAMISA TAM GRD||",
                                      "1|1001|11|2|5||DEVOLVIDO|61091000|N",
                                      "2|1|21|10|10|10|CONJUNTO||"}));
  EXPECT_EQ(T.Linhas(T.WLotes, {"FK_ITENSPEDIDOVENDA", "NUMERO", "QUANTIDADE"}),
            (std::vector<std::string>{"11|L9|4", "13|L1|5", "13|L2|3"}));

  // Only the returns of the marked items: item 11 unmarked drops its line.
  TTransferencia S(*B);
  S.Opcoes.LancaRetorno = true;
  S.Opcoes.RetornoSomenteSelecionados = true;
  S.Marca(501, {{1, 0}, {3, 8}});
  ASSERT_TRUE(S.Transfere());
  EXPECT_EQ(S.Linhas(S.WItens, {"CalcCodigoItem", "CalcQuantidade"}), (std::vector<std::string>{"3|8"}));
}

// With SomaQuantidadeVolumes the header counts each item's quantity rounded
// (a half to the even neighbour), whatever the order's volumes; without it,
// the order's own.
TEST(GeraNotaSaidaPedido, VolumesDosItens) {
  auto B = BancoDaTransferencia();
  Executa(B->Banco, {"update PEDIDOVENDA set VOLUMES = 40 where PK = 1"});
  const struct {
    bool Soma;
    double Primeiro, Segundo;
    const char* Volumes;
  } Casos[] = {{true, 2.6, 3, "6"}, {true, 2.5, 3.5, "6"}, {true, 0.5, 1.5, "2"}, {false, 2.6, 3, "40"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Primeiro) + " " + std::to_string(C.Segundo));
    TTransferencia T(*B);
    T.Opcoes.SomaQuantidadeVolumes = C.Soma;
    T.Marca(501, {{1, C.Primeiro}, {3, C.Segundo}});
    ASSERT_TRUE(T.Transfere());
    EXPECT_EQ(T.Linhas(T.WPedido, {"CalcTotalVolumes"}), std::vector<std::string>{C.Volumes});
  }
  TTransferencia Nenhum(*B);
  EXPECT_FALSE(Nenhum.Transfere());
}

// Shares and per-unit values on half a cent, worked by hand and rounded
// once half up: item 11 invoices 1.5 of 10 with freight 0.30 (0.045, 0.05)
// and earlier ST 0.01 a unit (0.015, 0.02); item 13 invoices 4 of 8 with
// freight 0.03 (0.015, 0.02) and ST 0.04. The header's freight is the sum
// of its items' (0.07); binary doubles give 0.04, 0.02 and 0.01 over 0.06.
TEST(GeraNotaSaidaPedido, TransfereValoresAoCentavo) {
  auto B = BancoDaTransferencia();
  Executa(B->Banco,
          {"insert into DADOSPRODUTOEMPRESA (PK, FK_EMPRESAS, FK_PRODUTOS, VALORICMSSTANTERIOR) values (1, 1, 1, 0.01)",
           "update ITENSPEDIDOVENDA set FRETEPROPORCIONAL = 0.30 where PK = 11",
           "update ITENSPEDIDOVENDA set FRETEPROPORCIONAL = 0.03 where PK = 13"});
  TTransferencia T(*B);
  T.Opcoes.SomaQuantidadeVolumes = true;
  T.Marca(501, {{1, 1.5}, {3, 4}});
  ASSERT_TRUE(T.Transfere());
  EXPECT_EQ(T.Linhas(T.WItens, {"CalcPk", "CalcQuantidade", "CalcFreteProporcional", "CalcValorIcmsSTAnterior"}),
            (std::vector<std::string>{"11|1,5|0,05|0,02", "13|4|0,02|0,04"}));
  EXPECT_EQ(T.Linhas(T.WPedido, {"CalcValorFrete", "CalcTotalVolumes"}), (std::vector<std::string>{"0,07|6"}));
}

namespace {

// A number as its digits without trailing zeros ("7,500" and "7.5" alike),
// null as empty; any other text as it is.
std::string NormalizadoNaNota(std::string Texto) {
  if (Texto == "null") return "";
  std::string Ponto = Texto;
  for (char& C : Ponto)
    if (C == ',') C = '.';
  if (Ponto.empty() || Ponto.find_first_not_of("-0123456789.") != std::string::npos) return Texto;
  if (Ponto.find('.') != std::string::npos) {
    Ponto.erase(Ponto.find_last_not_of('0') + 1);
    if (Ponto.back() == '.') Ponto.pop_back();
  }
  return Ponto;
}

// Of the work dataset, the row where Campo holds Valor, as those fields' texts
// joined by "|"; of the database, the same of one row.
std::vector<std::string> LinhasDoTrabalhoNota(TClientDataSet& D, const char* Campo, int Valor,
                                              const std::vector<const char*>& Campos) {
  std::vector<std::string> R;
  for (D.First(); !D.Eof(); D.Next()) {
    if (D.FieldByName(Campo).AsInteger() != Valor) continue;
    std::string L;
    for (const char* C : Campos) L += (L.empty() ? "" : "|") + NormalizadoNaNota(D.FieldByName(C).AsString());
    R.push_back(L);
  }
  return R;
}
std::vector<std::string> LinhasDaNotaNoBanco(TBancoTeste& B, const std::string& Sql) {
  std::vector<std::string> R;
  for (const auto& Linha : Linhas(B.Banco, Sql)) {
    std::string L;
    for (size_t I = 0; I < Linha.size(); ++I) L += (I ? "|" : "") + NormalizadoNaNota(Linha[I]);
    R.push_back(L);
  }
  return R;
}

// The work field and the invoice header's column it lands in.
constexpr std::pair<const char*, const char*> CabecalhoDaNota[] = {
    {"CalcFK_OpNotaFiscal", "FK_OPNOTAFISCAL"},
    {"CalcFK_Entidades", "FK_ENTIDADES"},
    {"CalcFK_TipoCalculoIcms", "FK_TIPOCALCULOICMS"},
    {"CalcFK_TipoFrete", "FK_TIPOFRETE"},
    {"CalcFK_TabelaPreco", "FK_TABELAPRECOVENDA"},
    {"CalcFK_EntidadeTransportadora", "FK_ENTIDADETRANSPORTADORA"},
    {"CalcFreteSeguroDespAcessBaseIpi", "FRETESEGURODESPACESSBASEIPI"},
    {"CalcSeuPedido", "PEDIDOCLIENTE"},
    {"CalcPercDesconto", "PERCPRIMEIRODESCONT"},
    {"CalcValorDesconto", "VALORPRIMEIRODESC"},
    {"CalcValorFrete", "VALORFRETE"},
    {"CalcValorSeguro", "VALORSEGURO"},
    {"CalcValorDespAcessoria", "VALORDESPACESSORIA"},
    {"CalcTotalVolumes", "TOTALVOLUMES"},
    {"CalcEspecie", "ESPECIECOMPLEMENTO"},
    {"CalcPesoBruto", "TOTALPESOBRUTO"},
    {"CalcPesoLiquido", "TOTALPESOLIQUIDO"},
};

// The work field and the invoice item's column.
constexpr std::pair<const char*, const char*> ItemDaNota[] = {
    {"CalcFK_GradeProduto", "FK_GRADEPRODUTOS"},
    {"CalcCodigoItem", "ITEMPEDIDOCLIENTE"},
    {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
    {"CalcCodigoProduto", "CODIGOPRODUTO"},
    {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
    {"CalcQuantidade", "QUANTIDADEITEM"},
    {"CalcValorUnitario", "VALORUNITARIO"},
    {"CalcValorUnitarioBruto", "VALORUNITARIOBRUTO"},
    {"CalcPercentualDesconto", "PERCENTUALDESCONTO"},
    {"CalcFK_NaturezaFiscal", "FK_NATUREZAFISCAL"},
    {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
    {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
    {"CalcAliquotaIcms", "ALIQUOTAICMS"},
    {"CalcReducaoIcms", "REDUCAOICMS"},
    {"CalcAliquotaIpi", "ALIQUOTAIPI"},
    {"CalcAliquotaFCP", "ALIQUOTAFCPUFDESTINO"},
    {"CalcAliquotaIcmsInterestadual", "ALIQUOTAICMSINTERESTADUAL"},
    {"CalcAliquotaIcmsUFDestino", "ALIQUOTAICMSUFDESTINO"},
    {"CalcDescontoProporcional", "DESCONTOPROPORCIONAL"},
    {"CalcFreteProporcional", "FRETEPROPORCIONAL"},
    {"CalcSeguroProporcional", "SEGUROPROPORCIONAL"},
    {"CalcDespacessoriaProporcional", "DESPACESSORIAPROPORCIONAL"},
    {"CalcValorIcmsSTAnterior", "VALORICMSSTANTERIOR"},
    {"CalcNumeroPedidoCliente", "NUMEROPEDIDOCLIENTE"},
};

template <size_t N>
std::vector<const char*> LadoDoParNota(const std::pair<const char*, const char*> (&Pares)[N], bool Trabalho) {
  std::vector<const char*> R;
  for (const auto& P : Pares) R.push_back(Trabalho ? P.first : P.second);
  return R;
}

std::string JuntaColunasNota(const std::vector<const char*>& Colunas, const char* Prefixo) {
  std::string R;
  for (const char* C : Colunas) R += (R.empty() ? "" : ", ") + std::string(Prefixo) + C;
  return R;
}

// Besides BancoDosPedidos: series 1 numbering from 51; the customer's
// billing (1), delivery (5) and service (6) addresses and fiscal message;
// order 501 (key 1) with its own delivery address, freight 50, volumes 9,
// species and customer order number, item 11 (10 units of 7.50, 75.00)
// with discount share 5.00, ICMS 18 % of 75.00 (13.50) and IPI 10 % (7.50);
// its seller ANA 3 % with lines of 2 % on item 11 and 4 % on the service
// item 12; a plan of 67.50 at 30 days and 60.00 at 60, the invoice's 127.50.
// Order 502 (key 2), invoiced by its breakdown, item 21 of 100.00 with ICMS
// 18.00 shared 60 % and 40 % over its two components. The nature's standard
// message.
std::unique_ptr<TBancoTeste> BancoDoProcedimento() {
  auto B = BancoDosPedidos();
  const std::string SP = "(select PK from ESTADOS where SIGLAESTADOS = 'SP')";
  Executa(B->Banco,
          {"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO, ATIVO)"
           " values (1, 1, 1, 'SERIE 1', 'S', 51, 'S')",
           "insert into CLIENTES (PK, FK_ENTIDADES, MENSAGEMFISCAL) values (1, 10, 'MENSAGEM DO CLIENTE')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
           " FK_ESTADOS, CODIGOMUNICIPIO, CNPJ) values (1, 10, 1, 'RUA DA COBRANCA', '10', 'CENTRO', 'CAMPINAS',"
           " '13010-000', " +
               SP + ", 3509502, '')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
           " FK_ESTADOS, CODIGOMUNICIPIO, CNPJ) values (2, 10, 5, 'RUA DO DEPOSITO', '20', 'VILA', 'CAMPINAS',"
           " '13020-000', " +
               SP + ", 3509502, '')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
           " FK_ESTADOS, CODIGOMUNICIPIO) values (3, 10, 6, 'RUA DO SERVICO', '30', 'BOSQUE', 'CAMPINAS',"
           " '13030-000', " +
               SP + ", 3509502)",
           "insert into MENSAGEMPADRAO (PK, FK_EMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAO)"
           " values (1, 1, 1, 1, 'MENSAGEM DA NATUREZA')",
           "update NATUREZAFISCAL set FK_MENSAGEMPADRAO = 1 where PK = 1",
           "update PEDIDOVENDA set ENDERECOENTREGA = 'RUA DA ENTREGA', NUMEROENTREGA = '5', BAIRROENTREGA = 'PORTO',"
           " CIDADEENTREGA = 'SANTOS', UFENTREGA = 'SP', CEPENTREGA = '11010-000', CODIGOMUNICIPIOENTREGA = 3548500,"
           " VALORFRETE = 50, VOLUMES = 9, ESPECIE = 'CAIXA', NUMEROPEDIDOCLIENTE = 'PC-77', DESCONTOPERCENTUAL = 0,"
           " PESOBRUTO = 5, PESOLIQUIDO = 4 where PK = 1",
           "update ITENSPEDIDOVENDA set VALORTOTAL = 75, DESCONTOPROPORCIONAL = 5, ALIQUOTAICMS = 18, BASEICMS = 75,"
           " VALORICMS = 13.5, ALIQUOTAIPI = 10, BASEIPI = 75, VALORIPI = 7.5 where PK = 11",
           "update ITENSPEDIDOVENDA set VALORTOTAL = 60 where PK = 12",
           "update ITENSPEDIDOVENDA set VALORTOTAL = 100, ALIQUOTAICMS = 18, BASEICMS = 100, VALORICMS = 18"
           " where PK = 21",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (1, 1, 1, 3)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO)"
           " values (1, 1, 11, 2)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO)"
           " values (2, 1, 12, 4)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 6)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 67.5, 6)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 60, 60, 6)"});
  return B;
}

// Marks the order of that number with every item it offers, each for its
// whole open quantity.
void MarcaPedidoInteiro(TTransferencia& T, int Numero) {
  ASSERT_TRUE(T.Pedidos.Locate("NUMEROPEDIDOVENDA", {TValor::Inteiro32(Numero)}, 0));
  T.Pedidos.Edit();
  T.Pedidos.FieldByName("CalcMarcado").SetAsString("X");
  T.Pedidos.Post();
  for (T.Itens.First(); !T.Itens.Eof(); T.Itens.Next()) {
    T.Itens.Edit();
    T.Itens.FieldByName("CalcMarcado").SetAsString("X");
    T.Itens.FieldByName("CalcQtdeFaturar").SetAsBCD(T.Itens.FieldByName("NQUANTIDADE").AsBCD());
    T.Itens.Post();
  }
}

struct TNotasGeradasPedidos {
  std::vector<int> Chaves;
  std::string Numeros;
};

TNotasGeradasPedidos GeraNotasPelosPedidos(TBancoTeste& B, const std::string& Pedidos, const char* Opcao) {
  const TLinhas L = Linhas(B.Banco, "select SFK_NOTAS, SNUMERONOTAS from P_GERANOTASSAIDAPELOSPEDIDOS('" + Pedidos +
                                        "', '" + Opcao + "', 1, '2027-01-04')");
  TNotasGeradasPedidos R;
  R.Numeros = L.at(0).at(1);
  std::string Chave;
  for (const char C : L.at(0).at(0)) {
    if (C != ';') {
      Chave += C;
      continue;
    }
    R.Chaves.push_back(std::stoi(Chave));
    Chave.clear();
  }
  return R;
}

// The error of a run that fails ("" when it runs) and the invoices then.
std::pair<std::string, std::string> FalhaAoGerarNotas(TBancoTeste& B, const std::string& Pedidos) {
  std::string Erro;
  try {
    GeraNotasPelosPedidos(B, Pedidos, "S");
  } catch (const std::exception& E) {
    Erro = E.what();
  }
  return {Erro, Linhas(B.Banco,
                       "select count(*) || '/' || (select count(*) from TITULOPAGARRECEBER)"
                       " || '/' || (select count(*) from ENTREGAPEDVENDAREALIZADO)"
                       " from NOTAFISCALSAIDA")
                    .at(0)
                    .at(0)};
}

}  // namespace

// Orders 501 and 502 invoiced by the database as the generation from orders
// copies them: one invoice each, in the list's order, numbered 51 and 52 by
// the series; each header, item, delivery row and seller line equal to what
// the transfer gives for the same order, the item taxes those the order items
// store (a component its share), the totals worked by hand; "S" writes 501's
// title from its plan, 502 has none; the orders then invoiced as far as
// their deliveries go.
TEST(GeraNotaSaidaPedido, ProcedimentoFazAsNotasDaTransferencia) {
  auto B = BancoDoProcedimento();
  TTransferencia T(*B);
  MarcaPedidoInteiro(T, 501);
  MarcaPedidoInteiro(T, 502);
  ASSERT_TRUE(T.Transfere());

  const TNotasGeradasPedidos N = GeraNotasPelosPedidos(*B, "1;2;", "S");
  ASSERT_EQ(N.Chaves.size(), 2u);
  EXPECT_EQ(N.Numeros, "51;52;");
  for (size_t K = 0; K < 2; ++K) {
    const int Pedido = static_cast<int>(K) + 1;
    const std::string Nota = std::to_string(N.Chaves[K]);
    SCOPED_TRACE("pedido " + std::to_string(Pedido));
    EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select " + JuntaColunasNota(LadoDoParNota(CabecalhoDaNota, false), "") +
                                          " from NOTAFISCALSAIDA where PK = " + Nota),
              LinhasDoTrabalhoNota(T.WPedido, "CalcPk", Pedido, LadoDoParNota(CabecalhoDaNota, true)));
    EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select " + JuntaColunasNota(LadoDoParNota(ItemDaNota, false), "") +
                                          " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Nota +
                                          " order by CODITEM"),
              LinhasDoTrabalhoNota(T.WItens, "CalcFK_PedidoVenda", Pedido, LadoDoParNota(ItemDaNota, true)));
    // Each item delivers its order item, or its component when invoiced by them.
    const char* const Entregue = Pedido == 1 ? "CalcPkItensPedido" : "CalcFK_DesmembroItensPedVenda";
    EXPECT_EQ(LinhasDaNotaNoBanco(*B, std::string("select coalesce(") +
                                          (Pedido == 1 ? "E.FK_ITENSPEDIDOVENDA" : "E.FK_DESMEMBROITENSPEDVENDA") +
                                          ", 0), E.QUANTIDADEENTREGUE from ENTREGAPEDVENDAREALIZADO E"
                                          " join ITENSNOTAFISCALSAIDA I on I.PK = E.FK_ITENSNOTAFISCALSAIDA"
                                          " where I.FK_NOTAFISCALSAIDA = " +
                                          Nota + " order by I.CODITEM"),
              LinhasDoTrabalhoNota(T.WItens, "CalcFK_PedidoVenda", Pedido, {Entregue, "CalcQuantidade"}));
    EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select FK_PEDIDOVENDA from NOTASPEDIDOVENDA where FK_NOTAFISCALSAIDA = " + Nota),
              std::vector<std::string>{std::to_string(Pedido)});
    EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                  "select FK_EMPRESAS, FK_SERIENOTA, DATAEMISSAO, ENTRADASAIDA, NOTASERVICO"
                                  " from NOTAFISCALSAIDA where PK = " +
                                      Nota),
              std::vector<std::string>{"1|1|04/01/2027|S|N"});
  }
  const std::string N1 = std::to_string(N.Chaves[0]), N2 = std::to_string(N.Chaves[1]);

  // The item values as the order items store them; 502's item of 100.00
  // with ICMS 18.00 shared 60 % and 40 %.
  EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                "select I.FK_NOTAFISCALSAIDA, I.VALORTOTAL, I.BASEICMS, I.VALORICMS, I.BASEIPI,"
                                " I.VALORIPI from ITENSNOTAFISCALSAIDA I where I.FK_NOTAFISCALSAIDA in (" +
                                    N1 + ", " + N2 + ") order by I.FK_NOTAFISCALSAIDA, I.CODITEM"),
            (std::vector<std::string>{N1 + "|75|75|13.5|75|7.5", N2 + "|60|60|10.8|0|0", N2 + "|40|40|7.2|0|0"}));
  // 501: goods 75.00 + freight 50.00 + IPI 7.50 - discount 5.00 = 127.50;
  // 502: 100.00.
  EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                "select CODIGONOTA, TOTALMERCADORIAS, BASEICMS, TOTALICMS, TOTALIPI,"
                                " VALORTOTALDESCONTO, TOTALNOTASAIDA, TOTALLIQUIDONOTA from NOTAFISCALSAIDA"
                                " where PK in (" +
                                    N1 + ", " + N2 + ") order by PK"),
            (std::vector<std::string>{"51|75|75|13.5|7.5|5|127.5|127.5", "52|100|100|18|0|0|100|100"}));
  // The customer's message and the nature's, once.
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select MENSAGEMFISCAL from NOTAFISCALSAIDA where PK = " + N1),
            std::vector<std::string>{"MENSAGEM DO CLIENTE\r\nMENSAGEM DA NATUREZA"});
  // The customer's three addresses, the order's delivery address as type 4.
  EXPECT_EQ(
      LinhasDaNotaNoBanco(*B,
                          "select FK_TIPOENDERECO, ENDERECO, NUMERO, CIDADE, UF, CEP, CODIGOMUNICIPIO"
                          " from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA = " +
                              N1 + " order by FK_TIPOENDERECO"),
      (std::vector<std::string>{
          "2|RUA DA COBRANCA|10|CAMPINAS|SP|13010-000|3509502", "4|RUA DA ENTREGA|5|SANTOS|SP|11010-000|3548500",
          "5|RUA DO DEPOSITO|20|CAMPINAS|SP|13020-000|3509502", "6|RUA DO SERVICO|30|CAMPINAS|SP|13030-000|3509502"}));
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select FK_TIPOENDERECO from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA = " + N2 +
                                        " order by FK_TIPOENDERECO"),
            (std::vector<std::string>{"2", "5", "6"}));

  // The seller with the transfer's percentages on the invoiced item only:
  // base 75.00 - 5.00 = 70.00, 2 % = 1.40; the service item 12 is not invoiced.
  EXPECT_EQ(LinhasDoTrabalhoNota(T.WVendedores, "CalcFK_Itens", 11,
                                 {"CalcFK_Vendedor", "CalcPercentualComissaoVend", "CalcPercentualComissao"}),
            std::vector<std::string>{"1|3|2"});
  EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                "select V.FK_VENDEDOR, V.PERCENTUALCOMISSAO, V.BASECOMISSAO, V.VALORCOMISSAO,"
                                " I.PERCENTUALCOMISSAO, I.BASECOMISSAO, I.VALORCOMISSAO, N.ITEMPEDIDOCLIENTE"
                                " from VENDEDORNOTAFISCAL V join ITENSVENDEDORNOTA I on I.FK_VENDEDORNOTAFISCAL = V.PK"
                                " join ITENSNOTAFISCALSAIDA N on N.PK = I.FK_ITENSNOTAFISCALSAIDA"
                                " where V.FK_NOTAFISCALSAIDA = " +
                                    N1),
            std::vector<std::string>{"1|3|70|1.4|2|70|1.4|1"});
  EXPECT_TRUE(Linhas(B->Banco, "select 1 from VENDEDORNOTAFISCAL where FK_NOTAFISCALSAIDA = " + N2).empty());

  // The title of 501 from the plan the transfer reads; none for 502.
  EXPECT_EQ(LinhasDoTrabalhoNota(T.WParcelas, "CalcFK_TipoPagamentoRecebimento", 6,
                                 {"CalcNumeroParcela", "CalcQtdeDiasParcela", "CalcValor"}),
            (std::vector<std::string>{"1|30|67.5", "2|60|60"}));
  EXPECT_EQ(
      LinhasDaNotaNoBanco(*B,
                          "select T.PAGARRECEBER, T.FK_ENTIDADES, T.DOCUMENTO, T.DESCRICAOHISTORICO,"
                          " T.QUANTIDADEPARCELAS, T.VALORTOTAL, T.FK_TIPOPAGAMENTORECEBIMENTO, T.FK_NOTAFISCALSAIDA"
                          " from TITULOPAGARRECEBER T"),
      std::vector<std::string>{"R|10|51|TITULO A RECEBER 51|2|127.5|6|" + N1});
  EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                "select P.NUMERODAPARCELA, P.DOCUMENTOPARCELA, P.DATAVENCIMENTO, P.VALORPARCELA,"
                                " P.VALOREMABERTOPARCELA, P.FK_TIPOPAGAMENTORECEBIMENTO from PARCPAGARRECEBER P"
                                " order by P.NUMERODAPARCELA"),
            (std::vector<std::string>{"1|51/001|03/02/2027|67.5|67.5|6", "2|51/002|05/03/2027|60|60|6"}));
  // 501 keeps its service item open; 502 is delivered whole by its components.
  EXPECT_EQ(Situacao(*B, 1), "6");
  EXPECT_EQ(Situacao(*B, 2), "5");
}

// "N" (the cash register writes the titles itself) makes the invoice without
// a title; the next invoice of the series takes the next number.
TEST(GeraNotaSaidaPedido, ProcedimentoSemTituloNoCaixa) {
  auto B = BancoDoProcedimento();
  EXPECT_EQ(GeraNotasPelosPedidos(*B, "1;", "N").Numeros, "51;");
  EXPECT_EQ(Linhas(B->Banco, "select count(*) from TITULOPAGARRECEBER"), (TLinhas{{"0"}}));
  EXPECT_EQ(GeraNotasPelosPedidos(*B, "2;", "N").Numeros, "52;");
  EXPECT_EQ(Linhas(B->Banco, "select count(*) from NOTAFISCALSAIDA"), (TLinhas{{"2"}}));
}

// A cancelled order, one with nothing left to invoice or without its fiscal
// operation, an unknown key, another company's series or a series that
// numbers nothing refuses the whole list, naming the order or the series;
// nothing is created.
TEST(GeraNotaSaidaPedido, ProcedimentoRecusaPedidoSemFaturar) {
  auto B = BancoDoProcedimento();
  GeraNotasPelosPedidos(*B, "2;", "S");
  const auto Antes = FalhaAoGerarNotas(*B, "");
  EXPECT_EQ(Antes.first, "");
  EXPECT_EQ(Antes.second, "1/0/2");
  const struct {
    const char* Lista;
    const char* Situacao;
    const char* Texto;
  } Casos[] = {{"1;2;", "2", "O pedido 502 não pode ser faturado: não há itens a faturar."},
               {"1;", "3", "O pedido 501 não pode ser faturado: está cancelado."},
               {"1;99;", "2", "O pedido de chave 99 não pode ser faturado: não existe."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    Executa(B->Banco, {std::string("update PEDIDOVENDA set FK_SITUACAOPEDIDO = ") + C.Situacao + " where PK = 1"});
    const auto [Erro, Depois] = FalhaAoGerarNotas(*B, C.Lista);
    EXPECT_NE(Erro.find(C.Texto), std::string::npos) << Erro;
    EXPECT_EQ(Depois, Antes.second);
    EXPECT_EQ(Situacao(*B, 1), C.Situacao);
  }
  // Another company's series, and a series that numbers nothing.
  Executa(B->Banco, {"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2 where PK = 1",
                     "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (2, 2, 'OUTRA', 'OUTRA')",
                     "update SERIENOTA set FK_EMPRESAS = 2 where PK = 1"});
  const auto [ErroSerie, DepoisSerie] = FalhaAoGerarNotas(*B, "1;");
  EXPECT_NE(ErroSerie.find("A série SERIE 1 não é da empresa do pedido 501."), std::string::npos) << ErroSerie;
  EXPECT_EQ(DepoisSerie, Antes.second);
  Executa(B->Banco, {"update SERIENOTA set FK_EMPRESAS = 1, SEQUENCIAL = 'N' where PK = 1"});
  const auto [ErroNumero, DepoisNumero] = FalhaAoGerarNotas(*B, "1;");
  EXPECT_NE(ErroNumero.find("A série SERIE 1 não numera as notas fiscais."), std::string::npos) << ErroNumero;
  EXPECT_EQ(DepoisNumero, Antes.second);
  Executa(B->Banco, {"update SERIENOTA set SEQUENCIAL = 'S' where PK = 1",
                     "update PEDIDOVENDA set FK_OPNOTAFISCAL = null where PK = 1"});
  const auto [Erro, Depois] = FalhaAoGerarNotas(*B, "1;");
  EXPECT_NE(Erro.find("O pedido 501 não pode ser faturado: não tem cliente ou operação fiscal."), std::string::npos)
      << Erro;
  EXPECT_EQ(Depois, Antes.second);
}

// Item 11 half invoiced before: the rest (5 of 10) goes as the transfer
// gives it, its stored values halved exactly and rounded once, half up:
// total 37.50, ICMS base 0.03 and value 0.09 give 0.02 and 0.05, IPI 3.75.
TEST(GeraNotaSaidaPedido, ProcedimentoFaturaORestoDoItem) {
  auto B = BancoDoProcedimento();
  Executa(B->Banco, {"update ITENSPEDIDOVENDA set BASEICMS = 0.03, VALORICMS = 0.09 where PK = 11"});
  FaturaNaNota(*B, 700, "FK_ITENSPEDIDOVENDA", 11, "5");
  TTransferencia T(*B);
  MarcaPedidoInteiro(T, 501);
  ASSERT_TRUE(T.Transfere());
  const TNotasGeradasPedidos N = GeraNotasPelosPedidos(*B, "1;", "N");
  ASSERT_EQ(N.Chaves.size(), 1u);
  const std::string Nota = std::to_string(N.Chaves[0]);
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select " + JuntaColunasNota(LadoDoParNota(ItemDaNota, false), "") +
                                        " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Nota),
            LinhasDoTrabalhoNota(T.WItens, "CalcFK_PedidoVenda", 1, LadoDoParNota(ItemDaNota, true)));
  EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                "select QUANTIDADEITEM, VALORTOTAL, BASEICMS, VALORICMS, BASEIPI, VALORIPI,"
                                " FRETEPROPORCIONAL, DESCONTOPROPORCIONAL from ITENSNOTAFISCALSAIDA"
                                " where FK_NOTAFISCALSAIDA = " +
                                    Nota),
            std::vector<std::string>{"5|37.5|0.02|0.05|37.5|3.75|25|2.5"});
}

// The title's document takes the company's title number digits; each
// installment is expected on the next working day from its due date: the
// holiday of Wednesday 03/02/2027 moves to the 4th, Saturday 06/03/2027 to
// Monday the 8th. A plan of 33.33 and 66.67 (100.00) is scaled to the
// invoice's 127.50: 33.33 x 1.275 = 42.49575 gives 42.50, the last 85.00.
// An operation that makes no receivable writes no title even in batch.
TEST(GeraNotaSaidaPedido, ProcedimentoTituloComoODaNota) {
  auto B = BancoDoProcedimento();
  Executa(B->Banco, {"update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO)"
                     " values (1, 6) matching (FK_EMPRESA)",
                     "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, DESCRICAO)"
                     " values (1, '03/02', 'S', 'F', 'FERIADO')",
                     "update DEFINICAOPARCELASPEDIDO set QTDEDIASPARCELA = 61, VALOR = 66.67 where PK = 2",
                     "update DEFINICAOPARCELASPEDIDO set VALOR = 33.33 where PK = 1"});
  GeraNotasPelosPedidos(*B, "1;", "S");
  EXPECT_EQ(Linhas(B->Banco,
                   "select T.DOCUMENTO, T.VALORTOTAL, P.DOCUMENTOPARCELA, P.DATAVENCIMENTO, P.DATAPREVISAO,"
                   " P.VALORPARCELA from TITULOPAGARRECEBER T"
                   " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK order by P.NUMERODAPARCELA"),
            (TLinhas{{"000051", "127.50", "000051/001", "03/02/2027", "04/02/2027", "42.50"},
                     {"000051", "127.50", "000051/002", "06/03/2027", "08/03/2027", "85.00"}}));
  Executa(B->Banco, {"update OPNOTAFISCAL set GERAFINANCEIRO = 'N' where PK = 1",
                     "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA) values (2, 2)",
                     "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR)"
                     " values (3, 2, 1, 100)"});
  GeraNotasPelosPedidos(*B, "2;", "S");
  EXPECT_EQ(Linhas(B->Banco, "select count(*) from TITULOPAGARRECEBER"), (TLinhas{{"1"}}));
}

// An order item stored without a fiscal nature takes the product's under
// the operation (here the operation's own), with that nature's message.
TEST(GeraNotaSaidaPedido, ProcedimentoDaANaturezaDoProdutoAoItemSemNatureza) {
  auto B = BancoDoProcedimento();
  Executa(B->Banco, {"update ITENSPEDIDOVENDA set FK_NATUREZAFISCAL = null where PK = 21",
                     "update OPNOTAFISCAL set FK_NATUREZALOCAL = 1, FK_NATUREZAINTERESTADUAL = 1 where PK = 1"});
  const std::string Nota = std::to_string(GeraNotasPelosPedidos(*B, "2;", "N").Chaves.at(0));
  EXPECT_EQ(Linhas(B->Banco, "select FK_NATUREZAFISCAL from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Nota +
                                 " order by CODITEM"),
            (TLinhas{{"1"}, {"1"}}));
  EXPECT_EQ(Linhas(B->Banco, "select MENSAGEMFISCAL from NOTAFISCALSAIDA where PK = " + Nota),
            (TLinhas{{"MENSAGEM DO CLIENTE\r\nMENSAGEM DA NATUREZA"}}));
}

// A seller line on an item invoiced by its components gives one line per
// component: 1 % of 60.00 and of 40.00, the seller's sums 100.00 and 1.00.
TEST(GeraNotaSaidaPedido, ProcedimentoComissaoPorComponente) {
  auto B = BancoDoProcedimento();
  Executa(B->Banco,
          {"insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BETO')",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO)"
           " values (2, 2, 2, 1)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO)"
           " values (3, 2, 21, 1)"});
  const std::string Nota = std::to_string(GeraNotasPelosPedidos(*B, "2;", "N").Chaves.at(0));
  EXPECT_EQ(LinhasDaNotaNoBanco(*B,
                                "select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, N.CODITEM, I.BASECOMISSAO,"
                                " I.VALORCOMISSAO from VENDEDORNOTAFISCAL V"
                                " join ITENSVENDEDORNOTA I on I.FK_VENDEDORNOTAFISCAL = V.PK"
                                " join ITENSNOTAFISCALSAIDA N on N.PK = I.FK_ITENSNOTAFISCALSAIDA"
                                " where V.FK_NOTAFISCALSAIDA = " +
                                    Nota + " order by N.CODITEM"),
            (std::vector<std::string>{"2|100|1|1|60|0.6", "2|100|1|2|40|0.4"}));
}

namespace {

// The orders of the procedure's database with their deliveries: item 11
// (10 of order 501) confirmed for 4 and pending for 6, item 21 (10 of the
// breakdown order 502) confirmed whole; the store's series is series 1.
std::unique_ptr<TBancoTeste> BancoDasEntregasConfirmadas() {
  auto B = BancoDoProcedimento();
  Executa(B->Banco,
          {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTACAIXA) values (900, 1, 1)"
           " matching (FK_EMPRESAS)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " ENTREGACONFIRMADA) values (901, 11, 1, 4, 'S')",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
           " values (902, 11, 2, 6)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " ENTREGACONFIRMADA) values (903, 21, 1, 10, 'S')"});
  return B;
}

std::vector<std::string> NotasDasEntregas(TBancoTeste& B) {
  std::vector<std::string> R;
  for (const auto& L : Linhas(B.Banco, "select IRESULT from PROC_FATURAPEDIDOSCONFENTREGA(1)")) R.push_back(L.at(0));
  return R;
}

}  // namespace

// 4 of item 11's 10 (75.00, freight 50.00, discount 5.00, ICMS 13.50 on
// 75.00, IPI 7.50): 30.00, freight 20.00, discount 2.00, ICMS 5.40, IPI
// 3.00, the invoice 30 + 20 + 3 - 2 = 51.00, its plan of 67.50 and 60.00
// (127.50) scaled: 67.50 x 51 / 127.50 = 27.00 and the rest 24.00. Order 502
// gives its two components 60 % and 40 % of 100.00. A second run makes
// nothing; the other 6 confirmed, the third invoices them, item 11 is
// delivered whole and order 501 stays partly invoiced by its service item.
TEST(GeraNotaSaidaPedido, EntregasConfirmadasFaturadas) {
  auto B = BancoDasEntregasConfirmadas();
  const std::vector<std::string> Notas = NotasDasEntregas(*B);
  ASSERT_EQ(Notas.size(), 2u);
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select QUANTIDADEITEM, VALORTOTAL, BASEICMS, VALORICMS, BASEIPI, VALORIPI,"
                                    " FRETEPROPORCIONAL, DESCONTOPROPORCIONAL from ITENSNOTAFISCALSAIDA"
                                    " where FK_NOTAFISCALSAIDA = " + Notas[0]),
            std::vector<std::string>{"4|30|30|5.4|30|3|20|2"});
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select N.TOTALNOTASAIDA, N.FK_SERIENOTA, P.VALORPARCELA from NOTAFISCALSAIDA N"
                                    " join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
                                    " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                                    " where N.PK = " + Notas[0] + " order by P.NUMERODAPARCELA"),
            (std::vector<std::string>{"51|1|27", "51|1|24"}));
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select QUANTIDADEITEM, VALORTOTAL from ITENSNOTAFISCALSAIDA"
                                    " where FK_NOTAFISCALSAIDA = " + Notas[1] + " order by CODITEM"),
            (std::vector<std::string>{"10|60", "10|40"}));
  EXPECT_EQ(Situacao(*B, 1), "6");
  EXPECT_EQ(Situacao(*B, 2), "5");

  EXPECT_TRUE(NotasDasEntregas(*B).empty());

  Executa(B->Banco, {"update ENTREGAPEDIDOVENDA set ENTREGACONFIRMADA = 'S' where PK = 902"});
  const std::vector<std::string> Resto = NotasDasEntregas(*B);
  ASSERT_EQ(Resto.size(), 1u);
  EXPECT_EQ(LinhasDaNotaNoBanco(*B, "select QUANTIDADEITEM, VALORTOTAL, FRETEPROPORCIONAL from ITENSNOTAFISCALSAIDA"
                                    " where FK_NOTAFISCALSAIDA = " + Resto[0]),
            std::vector<std::string>{"6|45|30"});
  EXPECT_EQ(Linhas(B->Banco, "select sum(QUANTIDADEENTREGUE) from ENTREGAPEDVENDAREALIZADO"
                             " where FK_ITENSPEDIDOVENDA = 11"),
            (TLinhas{{"10.000000"}}));
  EXPECT_EQ(Situacao(*B, 1), "6");
}

// Item 11 delivered one unit at a time, each confirmed and invoiced by the
// database, its freight shared so that the invoices add up to it: 10,00 over
// 3 units is a third 3,33, half of the 6,67 left 3,335 = 3,34, and the 3,33
// left; 0,10 over 4 is a quarter 0,025 = 0,03, a third of 0,07 = 0,02, half
// of 0,05 = 0,03 and the 0,02 left.
TEST(GeraNotaSaidaPedido, EntregasUmaAUmaSomamOFrete) {
  const struct {
    const char *Quantidade, *Frete;
    std::vector<std::string> Esperado;
  } Casos[] = {{"3", "10", {"1|3.33", "1|3.34", "1|3.33"}},
               {"4", "0.10", {"1|0.03", "1|0.02", "1|0.03", "1|0.02"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Frete);
    auto B = BancoDoProcedimento();
    Executa(B->Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTACAIXA) values (900, 1, 1)"
                       " matching (FK_EMPRESAS)",
                       std::string("update ITENSPEDIDOVENDA set QUANTIDADE = ") + C.Quantidade +
                           ", FRETEPROPORCIONAL = " + C.Frete + " where PK = 11"});
    std::vector<std::string> Fretes;
    for (size_t Entrega = 1; Entrega <= C.Esperado.size(); ++Entrega) {
      const std::string Pk = std::to_string(900 + Entrega);
      Executa(B->Banco, {"insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
                         " ENTREGACONFIRMADA) values (" + Pk + ", 11, " + std::to_string(Entrega) + ", 1, 'S')"});
      const std::vector<std::string> Notas = NotasDasEntregas(*B);
      ASSERT_EQ(Notas.size(), 1u) << Pk;
      for (const std::string& Frete : LinhasDaNotaNoBanco(*B, "select QUANTIDADEITEM, FRETEPROPORCIONAL"
                                                              " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " +
                                                                  Notas[0]))
        Fretes.push_back(Frete);
    }
    EXPECT_EQ(Fretes, C.Esperado);
    EXPECT_TRUE(Linhas(B->Banco, "select 1 from P_ITENSPEDIDOVENDAPARAFATURAR(1, 1, 'N', 'N')"
                                 " where IFK_ITENSPEDIDOVENDA = 11").empty());
  }
}

// Item 11 delivered in confirmed parts, each invoiced by the database, its
// values and weights taken as the open quantity's part, exactly and rounded
// once, so the invoices add up to the item. 6 units of 75,00, freight 10,00,
// weighing 9,003 and 0,003: 5 take five sixths, 62,50, 8,33 (8,333...),
// 7,503 (7,5025) and 0,003 (0,0025), the last unit the rest. 10.000.000
// units (beyond 9.223.372, whose millionths once scaled pass 2^63) of
// 100.000,00, freight 10,00, weights 1.000 and 900: 3.333.333 units take
// 0,3333333 of each, 33.333,33, 3,33 (3,333333), 333,333 (333,3333) and
// 300,000 (299,99997), the other 6.666.667 the rest.
TEST(GeraNotaSaidaPedido, EntregasGrandesEPesosSomamOItem) {
  const struct {
    const char *Quantidade, *Total, *Frete, *PesoBruto, *PesoLiquido;
    std::vector<const char*> Entregas;
    std::vector<std::string> Esperado;  // quantity|total|freight|gross|net of each invoice
  } Casos[] = {{"6", "75", "10", "9.003", "0.003", {"5", "1"}, {"5|62.5|8.33|7.503|0.003", "1|12.5|1.67|1.5|0"}},
               {"10000000", "100000", "10", "1000", "900", {"3333333", "6666667"},
                {"3333333|33333.33|3.33|333.333|300", "6666667|66666.67|6.67|666.667|600"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Quantidade);
    auto B = BancoDoProcedimento();
    Executa(B->Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTACAIXA) values (900, 1, 1)"
                       " matching (FK_EMPRESAS)",
                       std::string("update ITENSPEDIDOVENDA set QUANTIDADE = ") + C.Quantidade + ", VALORTOTAL = " +
                           C.Total + ", FRETEPROPORCIONAL = " + C.Frete + ", PESOBRUTO = " + C.PesoBruto +
                           ", PESOLIQUIDO = " + C.PesoLiquido + " where PK = 11"});
    std::vector<std::string> Partes;
    for (size_t Entrega = 1; Entrega <= C.Entregas.size(); ++Entrega) {
      const std::string Pk = std::to_string(900 + Entrega);
      Executa(B->Banco, {"insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
                         " ENTREGACONFIRMADA) values (" + Pk + ", 11, " + std::to_string(Entrega) + ", " +
                         C.Entregas[Entrega - 1] + ", 'S')"});
      const std::vector<std::string> Notas = NotasDasEntregas(*B);
      ASSERT_EQ(Notas.size(), 1u) << Pk;
      for (const std::string& Parte :
           LinhasDaNotaNoBanco(*B, "select QUANTIDADEITEM, VALORTOTAL, FRETEPROPORCIONAL, PESOBRUTO, PESOLIQUIDO"
                                   " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Notas[0]))
        Partes.push_back(Parte);
    }
    EXPECT_EQ(Partes, C.Esperado);
    EXPECT_TRUE(Linhas(B->Banco, "select 1 from P_ITENSPEDIDOVENDAPARAFATURAR(1, 1, 'N', 'N')"
                                 " where IFK_ITENSPEDIDOVENDA = 11").empty());
  }
}

// A cancelled order's confirmed deliveries are not invoiced; with nothing
// confirmed the run answers no row even without a series, and with
// something to invoice and no series it refuses, leaving no invoice.
TEST(GeraNotaSaidaPedido, EntregasConfirmadasSemNadaOuSemSerie) {
  auto B = BancoDasEntregasConfirmadas();
  const auto NumeroNotas = [&] { return Linhas(B->Banco, "select count(*) from NOTAFISCALSAIDA").at(0).at(0); };
  const std::string Antes = NumeroNotas();
  Executa(B->Banco, {"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 3 where PK = 2"});
  EXPECT_EQ(NotasDasEntregas(*B).size(), 1u);
  Executa(B->Banco, {"update CONFIGURACAOLOJA set FK_SERIENOTACAIXA = null where FK_EMPRESAS = 1"});
  EXPECT_TRUE(NotasDasEntregas(*B).empty());
  const std::string Depois = NumeroNotas();
  Executa(B->Banco, {"update ENTREGAPEDIDOVENDA set ENTREGACONFIRMADA = 'S' where PK = 902"});
  std::string Erro;
  try {
    NotasDasEntregas(*B);
  } catch (const std::exception& E) {
    Erro = E.what();
  }
  EXPECT_NE(Erro.find("A empresa 1 não tem série de notas para faturamento nas configurações."), std::string::npos)
      << Erro;
  EXPECT_EQ(NumeroNotas(), Depois);
  EXPECT_NE(Antes, Depois);
}
