// The contracts' billing run on the Qt windows over the demonstration data
// as it is made: the dates typed and "&Confirma" clicked bill the
// demonstration contract's month by pre-invoice with no message box, once.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/base/DataHora.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ExecucoesContratosXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
  // The billing typed with today and the month's last day, then confirmed.
  void Fatura() {
    auto Forma = Abre("TFaturaContratos");
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                              [](QWidget& J) {
                                ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                                UsuarioQt::Responde(J, "Ok");
                              });
    const TDataDecomposta H = DecodeDate(Date());
    Preenche(*Forma, "DBEDEmissao", QString::fromStdString(FormatDateTime("dd/mm/yyyy", Date())));
    Preenche(*Forma, "DBEDLimiteVencimento",
             QString::fromStdString(
                 FormatDateTime("dd/mm/yyyy", EncodeDate(H.Ano, H.Mes, DiasNoMes(H.Ano, H.Mes)))));
    UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->Visible(); }));
  }
};

TEST_F(ExecucoesContratosXvfb, FaturamentoDoMesUmaVez) {
  // The demonstration's own pre-invoice is not the billing's.
  const std::string Antes = Sessao.Valor("select coalesce(max(PK), 0) from PRENOTA");
  Fatura();
  const std::string Feitas = Sessao.Valor("select count(*) from PRENOTA");
  EXPECT_NE(Sessao.Valor("select count(*) from PRENOTA where PK > " + Antes), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSPRENOTA where FK_ITENSCONTRATO is null and FK_PRENOTA > " + Antes),
            "0");
  Fatura();
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA"), Feitas);
}

}  // namespace
