// The taxation dialog as a window on a 1366 x 768 screen, in full and in
// services mode: it fits the screen, its controls neither overlap nor cut
// their captions, a rate typed through the window recalculates and
// "&Confirma" writes the item; a picture of each mode stays beside the program.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class TributacaoNFSaidaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into ITENSNOTAFISCALSAIDA (PK, QUANTIDADEITEM, VALORTOTAL, FRETEPROPORCIONAL, FK_ORIGEMMERCADORIA,"
        " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_SITUACAOTRIBUTARIAIPI, FK_ENQUADRAMENTOIPI, ALIQUOTAIPI,"
        " FK_TIPOCALCULOPISCOFINS, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTAPIS,"
        " ALIQUOTACOFINS) values (1, 10, 1000, 50, 1, 1, 18, 1, 999, 10, 1, 1, 1, 1.65, 7.6)",
        "update ITENSNOTAFISCALSAIDA set CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = 768.5,"
        " ALIQUOTAIBSUF = 0.1, VALORIBSUF = 0.77, ALIQUOTAIBSMUN = 0, VALORIBSMUN = 0, ALIQUOTACBS = 0.9,"
        " VALORCBS = 6.92, VALORIBS = 0.77 where PK = 1",
    });
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(TributacaoNFSaidaXvfb, CabeNaTelaERecalculaPelaJanela) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const bool ModoServico : {false, true}) {
    SCOPED_TRACE(ModoServico);
    TKvClientDataSet Itens;
    Sessao.LeDataSet(Itens, "select * from ITENSNOTAFISCALSAIDA where PK = 1");
    Itens.Edit();
    TArgumentosTributacao Operacao;
    Operacao.Quantidade = 10;
    Operacao.ValorMercadoria = 1000;
    std::vector<std::string> Falhas;
    bool Coube = false, Mostrou = false;
    UsuarioQt::QuandoAparecer(
        [](const QString& Titulo) {
          return Titulo == QString::fromUtf8("Tributação da Nota Fiscal") &&
                 dynamic_cast<TTributacaoNFSaida*>(Screen().ActiveForm());
        },
        [&](QWidget& Janela) {
          Mostrou = true;
          auto& F = dynamic_cast<TTributacaoNFSaida&>(*Screen().ActiveForm());
          UsuarioQt::Espera([&] { return Janela.frameGeometry().size() != Janela.size(); });
          Coube = Area.contains(Janela.frameGeometry());
          Falhas = FalhasDisposicao(F);
          const QString Arquivo =
              QString(PASTA_SAIDA "/TributacaoNFSaida") + (ModoServico ? "Servico" : "") + "1366x768.png";
          EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(Arquivo, "PNG"));
          UsuarioQt::Clica(Widget(F.Controle(TControleTributacao::ENAliquotaPis)));
          UsuarioQt::Digita("2");
          UsuarioQt::Tecla(Qt::Key_Tab);
          UsuarioQt::Clica(Widget(*F.BtnConfirma));
        });
    AbreTributacaoNFSaida(nullptr, ModoServico, false,
                          {.Operacao = Operacao, .Campos = CamposTributacaoNFSaida(Itens)});
    EXPECT_TRUE(Mostrou);
    EXPECT_TRUE(Coube);
    for (const std::string& F : Falhas) ADD_FAILURE() << F;
    EXPECT_EQ(Itens.FieldByName("ALIQUOTAPIS").AsString(), "2");
    EXPECT_EQ(Itens.FieldByName("VALORPIS").AsString(), "20");
  }
}

}  // namespace
