// The invoicing of received pre-invoices on the Qt window over the
// demonstration data, with pre-invoice 2 of customer 1 added on the
// service operation 5: 1,200.00 of preventive maintenance, ISS 2 % 24.00
// withheld, INSS 11 % 132.00, IR 1.5 % 18.00, PIS 7.80 + COFINS 36.00 + CSLL
// 12.00 = 55.80, total 1,200.00 - 24.00 - 132.00 - 18.00 - 55.80 = 970.20,
// paid by its one installment. Marked with Space and confirmed with a click,
// it becomes a service invoice of 970.20 and leaves the list; no message box.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/FaturaPreNotasRecebidas.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Every pre-invoice the test needs is inserted by SetUp, so the test itself goes through the
// window alone and checks its result in the database.
class FaturaPreNotasRecebidasXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // With no display there is no window to drive: this fatal failure ends SetUp, and GoogleTest
    // then skips the test body.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // The order of the statements matters: the item and the title find the pre-invoice by CODIGO
    // 2, and the installment finds the title by DOCUMENTO 'PN2'. The installment goes in with
    // 970.20 of value and 0 still open, which is what makes it paid.
    Sessao.Executa(
        {"insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, CANCELADO,"
         " SERVICONOMUNICIPIO, PERCENTUALISS, VALORSERVICO, VALORISS, VALORINSS, VALORIR, VALORPIS, VALORCOFINS,"
         " VALORCSLL, VALOROUTROSIMP, PERCENTUALDESCONTO, VALORDESCONTO, VALORTOTAL)"
         " select next value for G_PRENOTA, 1, E.PK, O.PK, 2, current_date, 'N', 'S', 2, 1200, 24, 132, 18, 7.80,"
         " 36, 12, 55.80, 0, 0, 970.20 from ENTIDADES E"
         " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 5"
         " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1",
         "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
         " VALORUNITARIO, VALORTOTAL) select next value for G_ITENSPRENOTA, P.PK, G.PK, 1, G.DESCRICAO, 1, 1200, 1200"
         " from PRENOTA P join GRADEPRODUTO G on G.CODIGOPRODUTO = '03.001.0001'"
         " join PRODUTOS PR on PR.PK = G.FK_PRODUTOS and PR.FK_GRUPOEMPRESAS = 1 where P.CODIGO = 2",
         "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PRENOTA, PAGARRECEBER, DOCUMENTO,"
         " VALORORIGINAL, VALORTOTAL, QUANTIDADEPARCELAS) select next value for G_TITULOPAGARRECEBER, 1,"
         " P.FK_ENTIDADES, P.PK, 'R', 'PN2', 970.20, 970.20, 1 from PRENOTA P where P.CODIGO = 2",
         "insert into PARCPAGARRECEBER (FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA,"
         " VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO) select T.PK, 1, 'PN2-1/1', 970.20, 970.20, 0,"
         " current_date from TITULOPAGARRECEBER T where T.DOCUMENTO = 'PN2'"});
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(FaturaPreNotasRecebidasXvfb, RecebidaMarcadaEFaturada) {
  auto Forma = Abre("TFaturaPreNotasRecebidas");
  // The cast to a reference throws std::bad_cast if the routine opens another form, which ends the
  // test here.
  auto& Fatura = dynamic_cast<TFaturaPreNotasRecebidas&>(*Forma);
  Fatura.Lista();
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // Set before the first click, so that a message box fails the test with its own text.
  // ADD_FAILURE does not return, so the box is still answered and does not hold up the steps after
  // it.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  TKvClientDataSet& PreNotas = Fatura.cdsPreNotasQuitadas;
  // Exactly one row: pre-invoice 2 is listed and nothing from the demonstration data is. The steps
  // below need that row, hence the ASSERT.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return PreNotas.Active() && PreNotas.RecordCount() == 1; }));
  UsuarioQt::Clica(Widget(*Forma, "DBGPreNotas"));
  UsuarioQt::Tecla(Qt::Key_Space);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return PreNotas.FieldByName("CalcMarcado").AsString() == "X"; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/FaturaPreNotasRecebidas.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  // Waits on the database and not on the screen. The count covers the whole table, so it also
  // proves that no other pre-invoice was linked to an invoice.
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from PRENOTA where FK_NOTAFISCALSAIDA is not null") == "1"; }));
  // Active() comes first, so a closed dataset is not asked for its count while the list is read
  // again.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return PreNotas.Active() && PreNotas.RecordCount() == 0; }));
  // The join starts from the link written on the pre-invoice, so an invoice that is not tied to it
  // would give no row. The service value stays gross at 1,200.00, while the invoice total is net
  // of the withholdings.
  EXPECT_EQ(Sessao.Linhas("select N.VALORSERVICO, N.VALORISS, N.TOTALNOTASAIDA from NOTAFISCALSAIDA N"
                          " join PRENOTA P on P.FK_NOTAFISCALSAIDA = N.PK"),
            (TLinhas{{"1200.00", "24.00", "970.20"}}));
}

}  // namespace
