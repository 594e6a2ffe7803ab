// The invoicing of a maintenance order and of a cancelled quotation on the
// Qt windows over the demonstration data: customer 1's drill, its document
// chosen by its code, the returned drill valued and "&Confirma" clicked,
// with no message box, into the invoices linked on the product row.
#include <gtest/gtest.h>

#include <string>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/FaturaOrcManutCancelados.h"
#include "forms/servicos/FaturaPedidoManutencao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Both tests of this program run on this fixture, the second through an alias. Each inserts its
// own order or quotation over the demonstration data, works the window through its controls and
// then reads the links on product row 80 from the database, so the result is checked apart from
// what the form shows.
class FaturaPedidoManutencaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // An empty value here is a fatal failure inside SetUp, and GoogleTest then skips the test
    // body, so no window is opened.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // Comes after the demonstration load, so that the store settings in use are the ones just
    // loaded.
    RecarregaConfiguracaoLoja();
  }
};

// Order 1 of today, concluded, for the drill 01.003.0002 (serial DRL-1) of
// customer 1, with one spare 01.001.0001 at 10.00 and the preventive
// maintenance 03.001.0001 at 150.00; the drill sent back at 300.00.
TEST_F(FaturaPedidoManutencaoXvfb, TresNotasNaJanela) {
  // The order goes in first because the product, item and history rows point to its key 70. Its
  // total of 160 is the spare's 10 plus the service's 150. The product and item rows come from a
  // select on GRADEPRODUTO: with an unknown product code it inserts nothing and raises no error,
  // and the trouble would show only in a later check.
  Sessao.Executa(
      {"insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
       " PERCENTUALDESCONTO) values (70, 1, 1, current_date, 160, 0, 160, 0)",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
       " NUMERODESERIE, GARANTIA) select 80, 70, (select first 1 PK from ENTIDADES where CODIGO = 1 and CLIENTE = 'S'"
       " order by PK), G.PK, G.DESCRICAO, 'DRL-1', 'N' from GRADEPRODUTO G where G.CODIGOPRODUTO = '01.003.0002'",
       "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
       " VALORUNITARIO, VALORTOTAL) select 201, 70, 1, G.PK, 1, 10, 10 from GRADEPRODUTO G"
       " where G.CODIGOPRODUTO = '01.001.0001'",
       "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
       " VALORUNITARIO, VALORTOTAL) select 202, 70, 2, G.PK, 1, 150, 150 from GRADEPRODUTO G"
       " where G.CODIGOPRODUTO = '03.001.0001'",
       "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (70, 3, current_date)"});
  auto Forma = Abre("TFaturaPedidoManutencao");
  auto& Fatura = dynamic_cast<TFaturaPedidoManutencao&>(*Forma);
  Fatura.LimpaTela();
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  // frameGeometry includes the title bar and borders, so the whole framed window must fit in the
  // usable screen area.
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // Set before the first input, so that a message box raised by the steps below fails the test.
  // ADD_FAILURE does not stop the run, and the box is answered with "Ok" so that it does not stay
  // open over the form.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              std::string Texto;
                              // findChildren also searches nested widgets, so the box's message
                              // reaches the failure text wherever its label sits.
                              for (QLabel* L : J.findChildren<QLabel*>()) Texto += L->text().toStdString() + " ";
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J) << ": " << Texto;
                              UsuarioQt::Responde(J, "Ok");
                            });
  // The code typed is 1 but the field must end up with the order's key, 70, which shows that the
  // code was looked up and not merely stored.
  Preenche(*Forma, "DbLCBPedido", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Fatura.DataSet().FieldByName("FK_PedidoManutencao").AsInteger() == 70; }));
  // The product's description must be there as well before the value is typed, so that typing does
  // not run ahead of the order's data.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Fatura.DataSet().FieldByName("DescricaoProduto").AsString().empty(); }));
  MostraAba(*Forma, "TSRemessa");
  Preenche(*Forma, "ENValorUnitarioBruto", "300,00");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Fatura.DataSet().FieldByName("ValorUnitarioBruto").AsFloat() == 300; }));
  // The three flags are joined so that one comparison covers them, and a failure such as "SNS"
  // shows at once which one is off.
  EXPECT_EQ(Fatura.DataSet().FieldByName("Remessa").AsString() + Fatura.DataSet().FieldByName("Venda").AsString() +
                Fatura.DataSet().FieldByName("Servico").AsString(),
            "SSS");
  // The dataset already holds 300; this checks the other side, that the edit shows it with two
  // decimals and a comma.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Widget(*Forma, "ENValorUnitarioBruto")).contains("300,00"); }));
  // Taken before the confirmation, while the form is still filled in.
  UsuarioQt::Fotografa(PASTA_SAIDA "/FaturaPedidoManutencao.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  // The links are written to the database by the confirmation, so it is asked repeatedly until row
  // 80 has its invoice.
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Sessao.Valor("select count(*) from PRODUTOSEMMANUTENCAO where PK = 80 and FK_NFSREMESSA is not null") == "1";
  }));
  // Follows the link from the product row to its invoice. The database text uses a point,
  // "300.00", where the window uses a comma.
  EXPECT_EQ(Sessao.Valor("select N.TOTALMERCADORIAS from PRODUTOSEMMANUTENCAO P"
                         " join NOTAFISCALSAIDA N on N.PK = P.FK_NFSREMESSA where P.PK = 80"),
            "300.00");
  // Read once with no wait: the sale link is expected to be there as soon as the return link is.
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOSEMMANUTENCAO where PK = 80 and FK_NFSVENDA is not null"), "1");
  // After a confirmation the form lets go of the order, ready for another.
  EXPECT_TRUE(Fatura.DataSet().FieldByName("FK_PedidoManutencao").IsNull());
}

}  // namespace

namespace {

using FaturaOrcManutCanceladosXvfb = FaturaPedidoManutencaoXvfb;

// Quotation 1 of today, cancelled, for the drill 01.003.0002 of customer 1:
// chosen by its code on the window, valued at 120.00 and confirmed with no
// message box into one return invoice of 120.00 linked on the product row.
TEST_F(FaturaOrcManutCanceladosXvfb, RetornoNaJanela) {
  // The quotation's totals are all zero, so the 120.00 expected on the invoice can come only from
  // the value typed on the window.
  Sessao.Executa(
      {"insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
       " PERCENTUALDESCONTO) values (60, 1, 1, current_date, 0, 0, 0, 0)",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
       " NUMERODESERIE, GARANTIA) select 80, 60, (select first 1 PK from ENTIDADES where CODIGO = 1 and CLIENTE = 'S'"
       " order by PK), G.PK, G.DESCRICAO, 'DRL-2', 'N' from GRADEPRODUTO G where G.CODIGOPRODUTO = '01.003.0002'",
       "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
       " values (60, 6, current_date)"});
  auto Forma = Abre("TFaturaOrcManutCancelados");
  auto& Fatura = dynamic_cast<TFaturaOrcManutCancelados&>(*Forma);
  Fatura.LimpaTela();
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  // As with the order, code 1 is typed and key 60 is awaited.
  Preenche(*Forma, "DbLCBOrcamento", "1");
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Fatura.DataSet().FieldByName("FK_OrcamentoManutencao").AsInteger() == 60; }));
  Preenche(*Forma, "ENValorUnitarioBruto", "120,00");
  EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Widget(*Forma, "ENValorUnitarioBruto")).contains("120,00"); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  // A fatal check, since the join below finds no invoice while the link is null.
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Sessao.Valor("select count(*) from PRODUTOSEMMANUTENCAO where PK = 80 and FK_NFSREMESSA is not null") == "1";
  }));
  EXPECT_EQ(Sessao.Valor("select N.TOTALNOTASAIDA from PRODUTOSEMMANUTENCAO P"
                         " join NOTAFISCALSAIDA N on N.PK = P.FK_NFSREMESSA where P.PK = 80"),
            "120.00");
  EXPECT_TRUE(Fatura.DataSet().FieldByName("FK_OrcamentoManutencao").IsNull());
}

}  // namespace
