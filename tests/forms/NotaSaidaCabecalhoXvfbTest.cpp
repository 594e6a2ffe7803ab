// The invoice header and the series register on an X server of their own,
// worked through the Qt windows: a number already used typed into the
// header is refused in its message window and keeps the focus.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibToolBar.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Series 31 holds two invoices of company 1, numbers 100 and 101. The test edits 100, so 101 is
// the number already taken and 102 is free.
class NotaSaidaCabecalhoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
                    " SEQUENCIAL, ATIVO) values (31, 2, 'NF-E', 1, 26, 'N', 'S')",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
                    " STATUSNOTA, NOTASERVICO, FK_FINALIDADEEMISSAONF, FK_TIPOFRETE, FK_TIPOCALCULOICMS)"
                    " values (100, 1, 31, 100, 10, current_date, 'N', 'N', 1, 1, 1)",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO)"
                    " values (101, 1, 31, 101, 'S')"});
  }
};

TEST_F(NotaSaidaCabecalhoXvfb, NumeroJaLancadoRecusadoNaJanela) {
  auto Forma = Abre("TCadNotaFiscalSaida", 100);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  // Edit mode may come some time after the click, so the test waits for it, and then for the field
  // to be enabled, before typing.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  QWidget* Numero = Widget(*Forma, "DBEDCodigoNota");
  ASSERT_NE(Numero, nullptr);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Numero->isEnabled(); }));
  UsuarioQt::Clica(Numero);
  UsuarioQt::Tecla(Qt::Key_End);
  // Twelve backspaces from the end are more than the three digits of 100 need; the wait below
  // proves that only 101 is left.
  for (int I = 0; I < 12; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
  UsuarioQt::Digita("101");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Numero).trimmed() == "101"; })) << TextoDoEdit(Numero).toStdString();
  QString Mensagem;
  // Registered before the Tab that brings the message up, so that the answer is ready when the
  // window appears.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains(QString::fromUtf8("Nota já lançada.")); },
                            [&Mensagem](QWidget& J) {
                              // The title is taken before the answer, and its being non-empty is
                              // also what ends the wait after the Tab.
                              Mensagem = J.windowTitle();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Tecla(Qt::Key_Tab);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagem.isEmpty(); }));
  EXPECT_EQ(Mensagem, QString::fromUtf8("Erro"));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Numero; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaSaidaCabecalho.png");
  // A free number passes.
  UsuarioQt::Tecla(Qt::Key_End);
  // The refused 101 is still in the field and has to be erased before 102 is typed.
  for (int I = 0; I < 12; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
  UsuarioQt::Digita("102");
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() != Numero; }));
  EXPECT_EQ(Forma->DataSet().FieldByName("CODIGONOTA").AsInteger(), 102);
  // The cancel question is also given its answer ahead of the click; the form is closed only once
  // the dataset has left edit mode.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  Forma->Close();
}

TEST_F(NotaSaidaCabecalhoXvfb, CadastroDeSeries) {
  auto Forma = Abre("TCadSerieNota", 31);
  // Waiting for the description of series 31 keeps the picture from being taken before the record
  // is shown.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Widget(*Forma, "DBEDDESCRICAO")) == "NF-E"; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadSerieNota.png");
  Forma->Close();
}

}  // namespace
