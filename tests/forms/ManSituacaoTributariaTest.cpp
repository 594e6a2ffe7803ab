// The tax situations' maintenance over a real database, typed and clicked:
// an ICMS and an IPI situation changed on their tabs and saved together by
// "&Grava"; closing without a save asks, and Não keeps the form and its edits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ManSituacaoTributaria.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverSituacao = TDriverSemJanela;

constexpr const char* TiposSituacao =
    "select (select list(CODIGO || TIPOTRIBUTACAO || coalesce(FK_SITUACAOTRIBUTARIASIMPLES, 0), ' ') from"
    " (select * from SITUACAOTRIBUTARIAICMS where CODIGO in (0, 40) order by CODIGO)) || ' / ' ||"
    " (select list(CODIGO || TIPOTRIBUTACAO, ' ') from (select * from SITUACAOTRIBUTARIAIPI where CODIGO in (0, 5)"
    " order by CODIGO)) from RDB$DATABASE";

class ManSituacaoTributaria : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"update SITUACAOTRIBUTARIAICMS set TIPOTRIBUTACAO = 'T', FK_SITUACAOTRIBUTARIASIMPLES = 101"
                    " where CODIGO in (0, 40)",
                    "update SITUACAOTRIBUTARIAIPI set TIPOTRIBUTACAO = 'T' where CODIGO in (0, 5)"});
  }
  std::unique_ptr<TManSituacaoTributaria> Abre() {
    std::unique_ptr<TManSituacaoTributaria> Tela(
        dynamic_cast<TManSituacaoTributaria*>(TelaDaClasse("TManSituacaoTributaria").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverSituacao::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverSituacao::Clica(*C);
  }
  // The row of the code changed to the taxation type typed in its tab's combo.
  static void AlteraTipo(TManSituacaoTributaria& M, TKvClientDataSet& Linhas, TKvDbGrid& Grade, int Codigo,
                         const std::string& Barra, TKvDbComboBox& Tipo, const std::string& Letra) {
    ASSERT_TRUE(Linhas.Locate("CODIGO", {TValor::Inteiro32(Codigo)}, 0));
    DriverSituacao::Clica(Grade);
    Clica(M, "BtnAltera" + Barra);
    M.FocusControl(&Tipo);
    Tipo.SelecionaTexto();
    DriverSituacao::Digita(Letra);
    DriverSituacao::Pressiona(Teclas::VK_TAB);
    Clica(M, "BtnGrava" + Barra);
  }
  std::string Mensagens() {
    std::string Textos;
    for (const TPedidoMensagem& P : Roteiro.Mostradas()) Textos += P.Texto + "|";
    return Textos;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// ICMS 40 to "O" and IPI 5 to "I": nothing stored until "&Grava", which
// stores both and closes without asking; the toolbars offer no insert or delete.
TEST_F(ManSituacaoTributaria, AlteraOsDoisTiposEGravaJuntos) {
  auto M = Abre();
  EXPECT_EQ(M->FindComponent("BtnInclueTBDSTIcms"), nullptr);
  EXPECT_EQ(M->FindComponent("BtnExclueTBDSTIpi"), nullptr);
  AlteraTipo(*M, M->cdsSituacaoTributariaIcms, *M->DBGSTIcms, 40, "TBDSTIcms", *M->DbCBTipoTributacaoIcms, "O");
  M->PgSituacoes->SetActivePageIndex(1);
  AlteraTipo(*M, M->cdsSituacaoTributariaIpi, *M->DBGSTIpi, 5, "TBDSTIpi", *M->DbCBTipoTributacaoIpi, "I");
  EXPECT_EQ(Sessao.Valor(TiposSituacao), "0T101 40T101 / 0T 5T");
  Clica(*M, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor(TiposSituacao), "0T101 40O101 / 0T 5I");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_FALSE(M->Visible());
}

// Esc with nothing pending asks "Deseja cancelar operação ?": Não keeps the
// form with the edit made, Sim closes it and nothing is stored.
TEST_F(ManSituacaoTributaria, EscSemGravarPergunta) {
  auto M = Abre();
  AlteraTipo(*M, M->cdsSituacaoTributariaIcms, *M->DBGSTIcms, 0, "TBDSTIcms", *M->DbCBTipoTributacaoIcms, "I");
  Roteiro.Responde("Não");
  DriverSituacao::Clica(*M->DBGSTIcms);
  DriverSituacao::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Mensagens(), "Deseja cancelar operação ?|");
  EXPECT_TRUE(M->Visible());
  EXPECT_EQ(M->cdsSituacaoTributariaIcms.FieldByName("TIPOTRIBUTACAO").AsString(), "I");
  Roteiro.Responde("Sim");
  DriverSituacao::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(M->Visible());
  EXPECT_EQ(Sessao.Valor(TiposSituacao), "0T101 40T101 / 0T 5T");
}

}  // namespace
