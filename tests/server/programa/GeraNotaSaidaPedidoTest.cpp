// What the invoice generation from sales orders reads: the order items
// still to invoice (P_ITENSPEDIDOVENDAPARAFATURAR) as invoices deliver them
// and as their deletion gives them back, the split components, the service
// filter, the orders offered by situation and key, the credit still to use,
// and the order packet of DMGeraNotaSaidaPedido with its nested levels.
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
