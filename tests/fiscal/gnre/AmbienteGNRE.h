#pragma once
// What the tests of the GNRE component share: a temporary folder per test,
// a component configured for the homologation portal of a services file in
// that folder, the test company's certificate, and its log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/gnre/GNREGuiaClass.h"
#include "fiscal/gnre/VEZuGNRE.h"
#include "tests/comum/CertificadosTeste.h"

// A printout that counts its runs and keeps the guides it was given.
class TGuiaTeste : public TVEZuGNREGuiaClass {
public:
  int Impressoes = 0;
  std::vector<std::string> NumerosControle;  // of the returned guides at each run
  void Imprimir(const TGNRERetorno*) override {
    ++Impressoes;
    TGuiasRetorno& Guias = VEZuGNRE()->GuiasRetorno();
    for (size_t I = 0; I < Guias.Quantidade(); ++I)
      NumerosControle.push_back(Guias.PegaItem(I).GNRE().NumeroControle);
  }
};

class AmbienteGNRE : public testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    FPasta = fs::temp_directory_path() /
             ("kv_gnre_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(FPasta);
    GNRE = std::make_unique<TVEZuGNRE>();
    TConfiguracoesGNRE& C = GNRE->Configuracoes();
    C.ArquivoChave = (FPasta / "chave").string();
    C.Arquivos().AtribuiPathSalvar((FPasta / "docs").string());
    C.Arquivos().AtribuiPathSchemas(std::string(KV_ESQUEMAS_GNRE) + "/v1");
    C.Arquivos().AtribuiIniServicos((FPasta / "servicos.ini").string());
    C.WebServices().AtribuiUF("PE");
    C.WebServices().Ambiente = taHomologacao;
    const TCertificadosTeste& T = CertificadosTeste();
    C.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Certificados().AtribuiArquivoCA(T.CA().string());
    GNRE->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
  }
  void TearDown() override {
    GNRE.reset();
    fs::remove_all(FPasta);
  }

  // The services file pointing every GNRE service at Base (as "https://127.0.0.1:port").
  void ApontaServicos(const std::string& Base) {
    std::string Texto = "[GNRE_PE_H]\n";
    for (const char* Versao : {"1.00", "2.00"})
      Texto += std::string("GnreRecepcao_") + Versao + "=" + Base +
               "/gnreWS/services/GnreLoteRecepcao\nGnreRetRecepcao_" + Versao + "=" + Base +
               "/gnreWS/services/GnreResultadoLote\nGnreConsultaConfigUF_" + Versao + "=" + Base +
               "/gnreWS/services/GnreConfigUF\n";
    GravaArquivo(FPasta / "servicos.ini", Texto);
  }

  // A guide of the test company with everything a lot needs.
  Guia& AdicionaGuia(const std::string& Identificador = "4321") {
    Guia& G = GNRE->Guias().AdicionaGuia();
    TGNRE& D = G.GNRE;
    D.c01_UfFavorecida = "PE";
    D.c02_receita = 100099;
    D.c27_tipoIdentificacaoEmitente = 1;
    D.c03_idContribuinteEmitente = TCertificadosTeste::Cnpj;
    D.c28_tipoDocOrigem = 10;
    D.c04_docOrigem = "1234";
    D.c06_valorPrincipal = Currency::DeTexto("150.00");
    D.c14_dataVencimento = EncodeDate(2024, 6, 10);
    D.c16_razaoSocialEmitente = "EMPRESA DE TESTE LTDA";
    D.c18_enderecoEmitente = "RUA DAS FLORES, 100";
    D.c19_municipioEmitente = "11606";
    D.c20_ufEnderecoEmitente = "PE";
    D.c05_referencia.periodo = -1;
    D.c42_identificadorGuia = Identificador;
    return G;
  }

  fs::path FPasta;
  std::unique_ptr<TVEZuGNRE> GNRE;
  std::vector<std::string> Log;
};
