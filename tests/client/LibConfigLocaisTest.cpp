// The local configuration form, headless.
#include <gtest/gtest.h>

#include <cstdio>

#include "Lib/core/KvAmbiente.h"
#include "client/LibConfigLocais.h"
#include "platform/os/IniFile.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

using Driver = TDriverSemJanela;

// Drives the local preferences form without a real window and checks what confirming and
// cancelling leave in KvAmbiente and in the ini file. SetUp points KvAmbiente at a file of the
// test's own and sets known preferences, false and "TXT". The test queues its steps with
// QuandoAbrir before AbreLibConfigLocais, and the checks on the result follow that call.
struct ConfigLocais : ::testing::Test {
  void SetUp() override {
    Anterior = KvAmbiente().ArquivoIni;
    KvAmbiente().ArquivoIni = "ConfigLocaisTeste.ini";
    // The removal comes after the new name is set, and in TearDown before the old one returns, so
    // it hits the test's file and not the previous one.
    std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
    KvAmbiente().AtribuiEnvioEmailOutLook(false);
    KvAmbiente().AtribuiExtensaoRelatorio("TXT");
  }
  void TearDown() override {
    std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
    KvAmbiente().ArquivoIni = Anterior;
  }
  std::string Anterior;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ConfigLocais, ConfirmaGravaAsDuasPreferencias) {
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TLibConfigLocais&>(Form);
    EXPECT_FALSE(F.CBUsaOutLook->Checked());
    EXPECT_EQ(F.CBTipoArquivo->LeText(), "TXT");
    EXPECT_EQ(F.ECTipoArquivo->Text(), "Texto");
    F.CBUsaOutLook->SetChecked(true);
    F.CBTipoArquivo->AtribuiText("PDF");
    Driver::Clica(*F.BtnConfirma);
  });
  AbreLibConfigLocais(nullptr);
  EXPECT_TRUE(KvAmbiente().EnvioEmailOutLook());
  EXPECT_EQ(KvAmbiente().ExtensaoRelatorio(), "PDF");
  // The checks above see the values in memory; this reads what reached the file, where true is
  // "S".
  const TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
  EXPECT_EQ(Ini.ReadString("Client", "EnvioEmailOutLook", ""), "S");
  EXPECT_EQ(Ini.ReadString("Client", "ExtensaoRelatorio", ""), "PDF");
}

TEST_F(ConfigLocais, TipoVazioMantemOFormAbertoECancelaNaoGrava) {
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TLibConfigLocais&>(Form);
    F.CBUsaOutLook->SetChecked(true);
    F.CBTipoArquivo->AtribuiText("");
    Driver::Clica(*F.BtnConfirma);
    // The refused confirmation leaves mrNone, so Escape has an open form to cancel.
    EXPECT_EQ(Form.ModalResult(), mrNone);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreLibConfigLocais(nullptr);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
  EXPECT_FALSE(KvAmbiente().EnvioEmailOutLook());
  EXPECT_EQ(KvAmbiente().ExtensaoRelatorio(), "TXT");
}

}  // namespace
