#pragma once
// What the tests of the component base, its configuration, the Integrador
// and the web-service base share: a temporary folder per test and a
// component of a document kind made for the tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeConfiguracoes.h"
#include "tests/comum/CertificadosTeste.h"

// "TST" documents: namespace urn:teste, schema "consStatServ" for the
// service "Status"; their settings go to the section "TST" and encrypt their
// secrets under a key file of the test.
class TDFeTeste : public TVEZuDFe {
public:
  explicit TDFeTeste(const fs::path& Pasta) {
    Configuracoes().SessaoIni = "TST";
    Configuracoes().ArquivoChave = (Pasta / "chave").string();
    Configuracoes().Arquivos().AtribuiPathSalvar((Pasta / "docs").string());
    Configuracoes().Arquivos().AtribuiIniServicos((Pasta / "servicos.ini").string());
  }
  std::string ObtemNomeModeloDFe() const override { return "TST"; }
  std::string ObtemNamespaceUri() const override { return "urn:teste"; }
  std::string ObtemSchemaDoServico(const std::string& Servico) const override {
    return Servico == "Status" ? "consStatServ" : "";
  }
};

class AmbienteDFe : public testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    FPasta = fs::temp_directory_path() /
             ("kv_dfe_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(FPasta);
  }
  void TearDown() override { fs::remove_all(FPasta); }

  // The test company's certificate in the settings.
  static void UsaCertificado(TConfiguracoes& C, const fs::path& Pfx) {
    C.Certificados().AtribuiArquivoPFX(Pfx.string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Certificados().AtribuiArquivoCA(CertificadosTeste().CA().string());
  }

  fs::path FPasta;
};
