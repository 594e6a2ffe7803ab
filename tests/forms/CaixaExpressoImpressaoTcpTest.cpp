// The counter sale printed on saving, end to end through a real server on
// 127.0.0.1 over TLS on the demonstration data: the demonstration's series
// prints on a text form, so the test gives it a graphic layout of its own
// and the stored receipt's page is read back from the PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Ferramentas.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/comum/Rotinas.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutGraficoNotaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class CaixaExpressoImpressaoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    GravaCaixaSelecionado(std::stoi(Sessao.Valor("select PK from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1")));
  }
  void TearDown() override { GravaCaixaSelecionado(0); }
  static void DigitaImpressao(TCustomForm& F, const char* Nome, const std::string& Texto) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(F, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    TWinControl* Edit = C;
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static void Espera(TAmbienteRelatorio& A) {
    A.Driver.QuandoAbrir([](TCustomForm& E) { TDriverSemJanela::Procura<TTimer>(E, "Timer")->Dispara(); });
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
};

// The desk opened, the screw by its barcode (0.85) and the nut by its code
// (0.35) paid with 5.00: the receipt stored as invoice 1 of 1.20 prints on
// one page with its number, totals (0.85 + 0.35) and items, each
// description clipped at its column ("Parafuso sextavado 1/4 x 2 pol",
// "Porca sextavada 1/4 pol").
TEST_F(CaixaExpressoImpressaoPeloServidor, ReciboImpressoNoLayoutDaSerie) {
  const int Serie = std::stoi(Sessao.Valor("select FK_SERIENOTACAIXA from CONFIGURACAOLOJA where FK_EMPRESAS = 1"));
  Sessao.Executa(LayoutGraficoNotaTeste(950, 1, Serie));
  Sessao.Executa({"update CONFIGURACAOLOJA set EMITENOTASAIDANAGRAVACAO = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  const std::string Pdf = Pasta / "Recibo.pdf";
  bool Abriu = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnAbertura"));
    DigitaImpressao(F, "DBLCBCodProduto", "7891000000014");
    DigitaImpressao(F, "DBLCBCodProduto", "01.002.0001");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    DigitaImpressao(F, "ENValorPago", "5,00");
    Espera(Amb);
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) TDriverSemJanela::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    Espera(Amb);
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnConfirma"));
    Amb.Roteiro.Responde("Sim");
    F.Close();
  });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{PerguntaCancelaOperacao}));
  EXPECT_EQ(Sessao.Valor("select CODIGONOTA || ' ' || TOTALNOTASAIDA from NOTAFISCALSAIDA"), "1 1.20");
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(InfoPdf(Pdf).at("Pages"), "1");
  EXPECT_EQ(LinhasPaginaPdf(Pdf, 1),
            (std::vector<std::string>{"NOTA 1", "MERCADORIAS 1,20", "TOTAL 1,20",
                                      "01.001.0001 Parafuso sextavad 1,00 0,85",
                                      "01.002.0001 Porca sextavada 1 1,00 0,35"}));
}

}  // namespace
