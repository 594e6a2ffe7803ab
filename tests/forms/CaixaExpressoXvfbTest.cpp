// A counter sale walked on the Qt windows by X keys and clicks on the
// demonstration data: the station's desk opened, a product typed by its
// barcode, F12, money above the sale with its change shown (the receiving
// state's picture kept beside the binary), "&Confirma" storing the sale for
// the default customer, and Esc closing after "Sim"; a withdrawal of money
// typed on its dialog; and a sale paid by a cheque and a credit card.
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

// The sale of 0.85 paid by a cheque of 0.35 (bank, number and date for
// deposit, the demonstration's short layout) and a credit card of 0.50 by the
// demonstration's administrator in one installment (its fee up to 3, 2.00 %:
// one repasse of 0.49), each kind's group in front as it is chosen.
TEST_F(CaixaExpressoXvfb, ChequeECartaoComSeusControles) {
  bool Mostrou = false, Cheque = false, Cartao = false;
  const auto Campo = [this](const char* Nome, const QString& Texto) {
    UsuarioQt::Clica(Do(Nome));
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  };
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.startsWith("Lançamento de Caixa Expresso"); },
      [&](QWidget&) {
        Mostrou = true;
        UsuarioQt::Clica(Do("BtnAbertura"));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "0,00"; }, 30000));
        Campo("DBLCBCodProduto", "7891000000014");
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTotalVenda")) == "0,85"; }, 30000));
        UsuarioQt::Clica(Do("DBLCBCodProduto"));
        UsuarioQt::Tecla(Qt::Key_F12);
        EXPECT_TRUE(UsuarioQt::Espera([&] { return Do("BtnVoltaVenda")->isEnabled(); }, 30000));
        Campo("DbLCBTipoRecebimento", "2");
        Cheque = UsuarioQt::Espera([&] { return Do("GBCheques")->isVisible(); }, 30000);
        Campo("ENValorPago", "0,35");
        Campo("DbLCBBanco", "341");
        Campo("ECNumeroCheque", "000123");
        Campo("EDDataParaDeposito", "10/02/2027");
        Campo("DbLCBTipoRecebimento", "3");
        Cartao = UsuarioQt::Espera([&] { return Do("GBCartao")->isVisible(); }, 30000);
        Campo("ENValorPago", "0,50");
        Campo("DbLCBAdmCartao", "1");
        Campo("ENParcCartao", "1");
        Campo("ECAprovacaoCartao", "A1B2");
        UsuarioQt::Tecla(Qt::Key_Tab);
        EXPECT_TRUE(UsuarioQt::Espera([&] { return Do("BtnConfirma")->isEnabled(); }, 30000));
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/CaixaExpressoChequeCartao.png");
        UsuarioQt::Clica(Do("BtnConfirma"));
        // Only the cheque moves the desk's money.
        EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "0,35"; }, 30000));
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja Cancelar Operação ?"; },
                                  [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, "Sim"); });
        UsuarioQt::Clica(Do("DBLCBCodProduto"));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_TRUE(Cheque);
  EXPECT_TRUE(Cartao);
  EXPECT_EQ(Sessao.Linhas("select B.CODIGOBANCO, C.CHEQUE, C.DATAPARADEPOSITO, C.VALOR from CONTROLECHEQUE C"
                          " join BANCOS B on B.PK = C.FK_BANCOS"),
            (TLinhas{{"341", "000123", "10/02/2027", "0.35"}}));
  EXPECT_EQ(Sessao.Linhas("select C.CARTAODEBITOCREDITO, C.APROVACAO, C.NUMEROPARCELAS, C.TAXAADMINISTRATIVA,"
                          " C.EMCAIXA, P.VALORPARCELA, P.VALORRECEBER from CONTROLECARTAO C join"
                          " PARCELASCONTROLECARTAO P on P.FK_CONTROLECARTAO = C.PK"),
            (TLinhas{{"C", "A1B2", "1", "2.00", "S", "0.50", "0.49"}}));
}

}  // namespace
