// A counter sale walked on the Qt windows by X keys and clicks on the
// demonstration data: the station's desk opened, a product typed by its
// barcode, F12, money above the sale with its change shown (the receiving
// state's picture kept beside the binary), "&Confirma" storing the sale for
// the default customer, and Esc closing after "Sim"; and a withdrawal of
// money typed on its dialog.
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class CaixaExpressoXvfb : public TTelasXvfb {
protected:
  // The demonstration database as `make run` creates it (without the bare
  // store settings of the windows' base); the station's settings file names
  // the shop's front desk, as "Caixa em Uso" writes it.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
    GravaCaixaSelecionado(std::stoi(Sessao.Valor("select PK from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1")));
  }
  void TearDown() override { GravaCaixaSelecionado(0); }
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
};

TEST_F(CaixaExpressoXvfb, VendaEmDinheiroComTroco) {
  QString Troco, Saldo;
  bool Mostrou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.startsWith("Lançamento de Caixa Expresso"); },
                            [&](QWidget&) {
                              Mostrou = true;
                              UsuarioQt::Clica(Do("BtnAbertura"));
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "0,00"; }));
                              UsuarioQt::Clica(Do("DBLCBCodProduto"));
                              UsuarioQt::Digita("7891000000014");
                              UsuarioQt::Tecla(Qt::Key_Tab);
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTotalVenda")) == "0,85"; }));
                              UsuarioQt::Tecla(Qt::Key_F12);
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnVoltaVenda")->isEnabled(); }));
                              UsuarioQt::Clica(Do("ENValorPago"));
                              UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
                              UsuarioQt::Digita("10,00");
                              UsuarioQt::Tecla(Qt::Key_Tab);
                              UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTroco")) == "9,15"; });
                              Troco = TextoDoEdit(Do("ENTroco"));
                              UsuarioQt::Espera([] { return false; }, 300);
                              UsuarioQt::Fotografa(PASTA_SAIDA "/CaixaExpressoRecebimento.png");
                              UsuarioQt::Clica(Do("BtnConfirma"));
                              UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "0,85"; });
                              Saldo = TextoDoEdit(Do("ENSaldoCaixa"));
                              UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja Cancelar Operação ?"; },
                                                        [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, "Sim"); });
                              UsuarioQt::Clica(Do("DBLCBCodProduto"));
                              UsuarioQt::Tecla(Qt::Key_Escape);
                            });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Troco.toStdString(), "9,15");
  EXPECT_EQ(Saldo.toStdString(), "0,85");
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || max(N.TOTALNOTASAIDA) || ' ' || max(E.NOME) from NOTAFISCALSAIDA N"
                         " join ENTIDADES E on E.PK = N.FK_ENTIDADES"),
            "1 0.85 Consumidor Final");
}

// The desk opened with the 50.00 it kept, 20.00 withdrawn on the withdrawal
// dialog by typing the money's amount and confirming: 30.00 left.
TEST_F(CaixaExpressoXvfb, SangriaEmDinheiro) {
  Sessao.Executa({"update CAIXA set SALDODINHEIRO = 50 where FK_EMPRESAS = 1 and CODIGO = 1"});
  QString Saldo;
  bool Mostrou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.startsWith("Lançamento de Caixa Expresso"); },
                            [&](QWidget& Janela) {
                              UsuarioQt::Clica(Do("BtnAbertura"));
                              // On a loaded machine the desk and the withdrawal take their time: the
                              // waits are long, and no failure leaves the window open.
                              EXPECT_TRUE(
                                  UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "50,00"; }, 30000));
                              // The dialog by its confirm button: the desk's own "&Sangria" button
                              // would match its title.
                              UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Confima"; }, [&](QWidget&) {
                                Mostrou = true;
                                UsuarioQt::Clica(Do("ENSangriaDinheiro"));
                                UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
                                UsuarioQt::Digita("20,00");
                                UsuarioQt::Tecla(Qt::Key_Tab);
                                UsuarioQt::Clica(Do("BtnConfirma"));
                              });
                              UsuarioQt::Clica(Do("BtnSangria"));
                              UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "30,00"; }, 30000);
                              Saldo = TextoDoEdit(Do("ENSaldoCaixa"));
                              UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja Cancelar Operação ?"; },
                                                        [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, "Sim"); });
                              UsuarioQt::Clica(Do("DBLCBCodProduto"));
                              UsuarioQt::Tecla(Qt::Key_Escape);
                              // Esc lost on the way would leave the desk open for good.
                              QTimer::singleShot(60000, &Janela, [Caixa = QPointer<QWidget>(&Janela)] {
                                if (!Caixa || !Caixa->isVisible()) return;
                                ADD_FAILURE() << "Esc não fechou o caixa";
                                Caixa->close();
                              });
                            });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Saldo.toStdString(), "30,00");
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOPAGAMENTORECEBIMENTO, VALOR from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 3"),
            (TLinhas{{"1", "20.00"}}));
}

}  // namespace
