// From the order to the invoice through a real server on 127.0.0.1: an
// order of 10 typed and saved on the sales order form; on the invoice form
// "Gera Nota", "Pedido de Venda", the order's number typed and 4 of its 10
// taken, the billing address typed, "Grava"; the order's status, the
// item's delivery row, the order link and the 6 left read back; a second
// generation offers those 6 and, saved, closes the order. An order of a
// grid item and a batch item in three installments invoiced whole, its
// items, batches, sellers, link and title read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "tests/forms/PedidoNotaTeste.h"

namespace {

class PedidoNotaPeloServidor : public ::testing::Test {
protected:
  void SetUp() override { Digitados.Prepara(); }
  void TearDown() override { RotinasNotaSaida() = {}; }

  int Produto(const std::string& Codigo, const std::string& Descricao, const char* Preco) {
    return Digitados.Produto(Codigo, Descricao, Preco);
  }
  int PedidoDigitado(const std::string& Cliente, const std::vector<TPedidoNotaDigitados::TItemDigitado>& Itens) {
    return Digitados.PedidoDigitado(Cliente, Itens);
  }
  void NotaDoPedido(const std::string& Numero, const char* Quantidade,
                    const std::function<void(TCadNotaFiscalSaida&)>& Confere) {
    Digitados.NotaDoPedido(Numero, Quantidade, Confere);
  }
  // Each item as "quantity description | order item:delivered ...".
  static std::vector<std::string> ItensEntregas(TCadNotaFiscalSaida& T) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
    for (I.First(); !I.Eof(); I.Next()) {
      std::string L = I.FieldByName("QUANTIDADEITEM").AsString() + " " + I.FieldByName("DESCRICAOPRODUTO").AsString() +
                      " |";
      for (T.cdsEntregaPedido.First(); !T.cdsEntregaPedido.Eof(); T.cdsEntregaPedido.Next())
        L += " " + T.cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOVENDA").AsString() + ":" +
             T.cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").AsString();
      Linhas.push_back(L);
    }
    return Linhas;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TPedidoNotaDigitados Digitados{Sessao, Janelas, Roteiro};
};

}  // namespace

// Ten tubes at 25,00 ordered; an invoice of 4 leaves the order partly
// invoiced (status 6) with 6 offered; the invoice of those 6 closes it
// (status 5) and nothing is offered.
TEST_F(PedidoNotaPeloServidor, PedidoDigitadoFaturadoEmDuasNotas) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("700", "CONSTRUTORA", {{"FK_PAISES", "1"}});
  Sessao.Executa({"update ENTIDADES set FK_TABELAPRECOVENDA = 30 where PK = " +
                  std::to_string(Cliente)});
  const int Tubo = Produto("501", "TUBO", "25");
  const int Chave = PedidoDigitado("700", {{"501", "10"}});
  ASSERT_NE(Chave, 0);
  const std::string P = std::to_string(Chave);
  const TLinhas Pedido = Sessao.Linhas("select NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + P);
  ASSERT_EQ(Pedido.size(), 1u);
  const std::string Numero = Pedido[0][0];
  const std::string Item =
      Sessao.Valor("select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " + P + " and FK_GRADEPRODUTOS = " +
                   std::to_string(Tubo));
  const std::string Oferta =
      "select IFK_ITENSPEDIDOVENDA, NQUANTIDADE from P_ITENSPEDIDOVENDAPARAFATURAR(" + P + ", 20, 'N', 'N')";
  EXPECT_EQ(Sessao.Linhas(Oferta), (TLinhas{{Item, "10.000000"}}));

  NotaDoPedido(Numero, "4", [&](TCadNotaFiscalSaida& T) {
    ASSERT_EQ(T.Barra().Modo(), 1);
    EXPECT_EQ(T.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), Cliente);
    EXPECT_EQ(T.DataSet().FieldByName("PEDIDOSVENDA").AsString(), Numero);
    EXPECT_EQ(ItensEntregas(T), (std::vector<std::string>{"4 TUBO | " + Item + ":4"}));
  });
  const std::string Entregas = "select N.PK, I.QUANTIDADEITEM, E.FK_ITENSPEDIDOVENDA, E.QUANTIDADEENTREGUE"
                               " from NOTAFISCALSAIDA N join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK"
                               " join ENTREGAPEDVENDAREALIZADO E on E.FK_ITENSNOTAFISCALSAIDA = I.PK order by N.PK";
  const TLinhas Primeira = Sessao.Linhas(Entregas);
  ASSERT_EQ(Primeira.size(), 1u);
  EXPECT_EQ(Primeira[0], (std::vector<std::string>{Primeira[0][0], "4.000000", Item, "4.000000"}));
  EXPECT_EQ(Sessao.Linhas("select FK_PEDIDOVENDA from NOTASPEDIDOVENDA"), (TLinhas{{P}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + P), (TLinhas{{"6"}}));
  EXPECT_EQ(Sessao.Linhas(Oferta), (TLinhas{{Item, "6.000000"}}));

  NotaDoPedido(Numero, nullptr, [&](TCadNotaFiscalSaida& T) {
    ASSERT_EQ(T.Barra().Modo(), 1);
    EXPECT_EQ(ItensEntregas(T), (std::vector<std::string>{"6 TUBO | " + Item + ":6"}));
  });
  EXPECT_EQ(Sessao.Linhas("select count(*), sum(QUANTIDADEENTREGUE) from ENTREGAPEDVENDAREALIZADO where"
                          " FK_ITENSPEDIDOVENDA = " + Item),
            (TLinhas{{"2", "10.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select count(*) from NOTASPEDIDOVENDA where FK_PEDIDOVENDA = " + P), (TLinhas{{"2"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + P), (TLinhas{{"5"}}));
  EXPECT_EQ(Sessao.Linhas(Oferta), TLinhas{});
}

// The tube's stock is -1 after the order of 10 was taken: with the order's
// 10 counted back, 9 are below the 10 to invoice; the stock check ending the
// copy of the items refuses it and the new invoice is cancelled without
// asking; nothing is saved and the order still offers its 10.
TEST_F(PedidoNotaPeloServidor, EstoqueRecusadoSemNota) {
  ASSERT_TRUE(Sessao.PorTcp());
  NovoCliente("700", "CONSTRUTORA", {{"FK_PAISES", "1"}});
  Sessao.Executa({"update ENTIDADES set FK_TABELAPRECOVENDA = 30 where CODIGO = 700"});
  const int Tubo = Produto("501", "TUBO", "25");
  const int Chave = PedidoDigitado("700", {{"501", "10"}});
  ASSERT_NE(Chave, 0);
  const std::string P = std::to_string(Chave);
  Sessao.Executa({"update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = (select FK_PRODUTOS from GRADEPRODUTO"
                  " where PK = " + std::to_string(Tubo) + ")",
                  "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO,"
                  " ORDEMPARASALDO, TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
                  " values (next value for G_MOVIMENTOESTOQUE, 1, 1, " +
                      std::to_string(Tubo) + ", '2025-01-10', 1, 'S', 1, -1, 2, 2)"});
  std::vector<std::string> Vistas;
  NotaDoPedido(Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + P), nullptr,
               [&](TCadNotaFiscalSaida& T) {
                 EXPECT_EQ(T.Barra().Modo(), 0);
                 Vistas = Roteiro.Textos();
               });
  ASSERT_FALSE(Vistas.empty());
  EXPECT_EQ(Vistas.back(), "Saldo do Estoque do produto insuficiente para a operação.\rProduto: 501 - TUBO\r"
                           "Saldo Fisico...........: -1,000\rSaldo Empenhado.: 0,000\rSaldo Disponivel....: -1,000\r"
                           "Para a Operacao....: 0,000");
  for (const std::string& V : Vistas) EXPECT_NE(V, "Deseja Cancelar a Operação ?");
  EXPECT_EQ(Sessao.Linhas("select count(*) from NOTAFISCALSAIDA"), (TLinhas{{"0"}}));
  EXPECT_EQ(Sessao.Linhas("select count(*) from ENTREGAPEDVENDAREALIZADO"), (TLinhas{{"0"}}));
  EXPECT_EQ(Sessao.Linhas("select NQUANTIDADE from P_ITENSPEDIDOVENDAPARAFATURAR(" + P + ", 20, 'N', 'N')"),
            (TLinhas{{"10.000000"}}));
}

// The order typed with a shirt of 8 split 3 P and 5 G on its grid and 4
// screws of a batch-controlled product, in three installments of
// condition 60, the customer's seller assigned; its invoice carries the
// shirt's two grid rows and the screws with their suggested batch, the
// seller, the link to the order and a title of three installments built
// from the order's plan; the order is closed.
TEST_F(PedidoNotaPeloServidor, PedidoDeGradeELoteFaturadoComParcelas) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("700", "CONSTRUTORA", {{"FK_PAISES", "1"}});
  const std::string C = std::to_string(Cliente);
  const int Vendedor = NovoVendedor("41", "ANA");
  const int Camisa = Produto("601", "CAMISA", "30");
  const int Parafuso = Produto("602", "PARAFUSO", "2.5");
  const std::string Lote = "(select FK_PRODUTOS from GRADEPRODUTO where PK = " + std::to_string(Parafuso) + ")";
  Sessao.Executa({
      "update ENTIDADES set FK_TABELAPRECOVENDA = 30 where PK = " + C,
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, " + C + ", " +
          std::to_string(Vendedor) + ")",
      "update CONFIGURACAOVENDAS set ATRIBUIVENDEDORDOCLIENTE = 'S' where FK_EMPRESAS = 1",
      "update CONFIGURACAOLOJA set LANCAITENSPEDIDOVENDAPORGRADE = 'S', FINANCEIROPELOPEDIDO = 'N'"
      " where FK_EMPRESAS = 1",
      "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, SUGERELOTEPRODUTONASSAIDAS) values (1, 1, 'S')"
      " matching (FK_EMPRESAS)",
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, FK_GRUPOEMPRESAS) values (1, 1, 'TAMANHO',"
      " 'TAM', 1)",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'P')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (2, 1, 2, 'G')",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) select 1, FK_PRODUTOS, 1 from GRADEPRODUTO"
      " where PK = " + std::to_string(Camisa),
      "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = " + Lote,
      "update PRODUTOS set CALCULACOMISSAO = 'S'",
      "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
      "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
      " values (next value for G_MOVIMENTOESTOQUE, 1, 1, " + std::to_string(Parafuso) +
          ", '2025-01-10', 1, 'E', 20, 20, 1, 20)",
      "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE) values (71, 1, " +
          std::to_string(Parafuso) + ", 'L71', 20, '2030-12-31')",
  });
  const int Chave = PedidoDigitado("700", {{"601", "8", {"3", "5"}}, {"602", "4"}});
  ASSERT_NE(Chave, 0);
  const std::string P = std::to_string(Chave);
  EXPECT_EQ(Sessao.Linhas("select G.FK_ATRIBUTOSTIPOGRADE, G.QUANTIDADE from ITENSPEDIDOVENDAPORGRADE G join"
                          " ITENSPEDIDOVENDA I on I.PK = G.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = " + P +
                          " order by 1"),
            (TLinhas{{"1", "3.000000"}, {"2", "5.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = " + P),
            (TLinhas{{std::to_string(Vendedor)}}));

  NotaDoPedido(Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + P), nullptr,
               [&](TCadNotaFiscalSaida& T) { ASSERT_EQ(T.Barra().Modo(), 1); });
  const std::string Nota = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  ASSERT_FALSE(Nota.empty());
  EXPECT_EQ(Sessao.Linhas("select I.DESCRICAOPRODUTO, I.QUANTIDADEITEM, I.VALORUNITARIO, E.QUANTIDADEENTREGUE"
                          " from ITENSNOTAFISCALSAIDA I join ENTREGAPEDVENDAREALIZADO E on"
                          " E.FK_ITENSNOTAFISCALSAIDA = I.PK where I.FK_NOTAFISCALSAIDA = " + Nota +
                          " order by I.CODITEM"),
            (TLinhas{{"CAMISA TAM P", "3.000000", "30.000000", "3.000000"},
                     {"CAMISA TAM G", "5.000000", "30.000000", "5.000000"},
                     {"PARAFUSO", "4.000000", "2.500000", "4.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select L.NUMERO, M.ENTRADASAIDA, M.QUANTIDADE from MOVTOLOTEPRODUTO M join LOTEPRODUTO L"
                          " on L.PK = M.FK_LOTEPRODUTO join ITENSNOTAFISCALSAIDA I on I.PK ="
                          " M.FK_ITENSNOTAFISCALSAIDA where I.FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"L71", "S", "4.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR from VENDEDORNOTAFISCAL where FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{std::to_string(Vendedor)}}));
  EXPECT_EQ(Sessao.Linhas("select FK_PEDIDOVENDA from NOTASPEDIDOVENDA where FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{P}}));
  // 8 x 30,00 + 4 x 2,50 over the condition's 0, 30 and 60 days from the issue.
  EXPECT_EQ(Sessao.Linhas("select T.QUANTIDADEPARCELAS, T.VALORTOTAL from TITULOPAGARRECEBER T where"
                          " T.FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"3", "250.00"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORTOTAL, datediff(day from N.DATAEMISSAO to"
                          " P.DATAVENCIMENTO) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK ="
                          " P.FK_TITULOPAGARRECEBER join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA where N.PK = " +
                          Nota + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "83.33", "0"}, {"2", "83.33", "30"}, {"3", "83.34", "60"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + P), (TLinhas{{"5"}}));
}
