// The order generation from quotations end to end through a real server on
// 127.0.0.1 over TLS, on the demonstration data: the demonstration's open
// quotation and a second one, of Maria, partly ordered already, both marked
// by Space and confirmed; the two orders answered in list order, each with
// its quotation's remaining items and prices, discount share and
// installments, read back from the database.
#include <gtest/gtest.h>

#include <string>

#include "forms/balcao/GeraPedidoOrcamento.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class GeraPedidoOrcamentoPeloServidor : public ::testing::Test {
protected:
  // Quotation 2 of customer 2: 10 screws 5/16 at 1.10 (11.00) less 1.00, 10.00
  // to pay in one installment at 30 days; 4 of them already in order 9100.
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    Sessao.Executa(
        {"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, FK_SITUACAOORCAMENTO,"
         " NUMEROPARCELAS, VALORBRUTO, VALORDESCONTO, TOTALPAGAR) select 9000, 1, PK, 2, current_date, 2, 1, 11, 1, 10"
         " from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 2",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
         " VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTALITEM, DESCONTOPROPORCIONAL) select 9001, 9000, 1, G.PK,"
         " G.DESCRICAO, 10, 1.10, 1.10, 11, 1 from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
         " where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '01.001.0002'",
         "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, NUMEROPARCELA, QTDEDIAS, VALOR)"
         " values (9000, 6, 1, 30, 10)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ORCAMENTO, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
         " select 9100, 1, FK_ENTIDADES, 9000, 9100, 1 from ORCAMENTO where PK = 9000",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (9101, 9100, 1, 4)",
         "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE)"
         " values (9001, 9101, 4)"});
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(GeraPedidoOrcamentoPeloServidor, DoisOrcamentosDaoDoisPedidos) {
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto* G = dynamic_cast<TGeraPedidoOrcamento*>(&F);
    ASSERT_NE(G, nullptr);
    ASSERT_EQ(G->cdsSelecaoOrcamentos.RecordCount(), 2);
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(G->ENTotalOrcamento->LeAsBCD(), TDecimal::DeTexto("165.00"));
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnConfirma"));
  });
  std::string Pedidos;
  ASSERT_TRUE(AbreGeraPedidoOrcamento(nullptr, Pedidos));
  // The demonstration's quotation (of Construtora Horizonte) first, by name.
  EXPECT_EQ(Pedidos, Sessao.Valor("select list(PK || ';', '') from (select P.PK from PEDIDOVENDA P"
                                  " join ORCAMENTO O on O.PK = P.FK_ORCAMENTO where P.PK <> 9100 order by O.CODIGO)"));
  // 6 of 10 left: 11.00 x 6 / 10 = 6.60, the discount 1.00 x 6.60 / 11.00 =
  // 0.60, net 6.00; its one installment (the last) takes the whole 6.00.
  EXPECT_EQ(
      Sessao.Linhas("select O.CODIGO, P.FK_SITUACAOPEDIDO, P.TOTALBRUTO, P.DESCONTOVALOR, P.TOTALLIQUIDO,"
                    " (select list(G.CODIGOPRODUTO || ' ' || I.QUANTIDADE || ' ' || I.VALORUNITARIO || ' '"
                    " || I.VALORTOTAL, '; ') from ITENSPEDIDOVENDA I join GRADEPRODUTO G"
                    " on G.PK = I.FK_GRADEPRODUTOS where I.FK_PEDIDOVENDA = P.PK),"
                    " (select list(D.VALOR, ' ') from DEFINICAOPARCELASPEDIDO D join DEFINICAOTITULOPEDIDO T"
                    " on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = P.PK),"
                    " O.FK_SITUACAOORCAMENTO from PEDIDOVENDA P join ORCAMENTO O on O.PK = P.FK_ORCAMENTO"
                    " where P.PK <> 9100 order by O.CODIGO"),
      (TLinhas{{"1", "1", "155.00", "0.00", "155.00",
                "01.001.0001 100.000000 0.850000 85.00; 01.002.0001 200.000000 0.350000 70.00", "77.50 77.50", "5"},
               {"2", "1", "6.60", "0.60", "6.00", "01.001.0002 6.000000 1.100000 6.60", "6.00", "5"}}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
