#pragma once
// The tests of the own-layout providers WebFisco, PriMax, SoftPlan and
// Simple: a component of the program's provider rows on a municipality table
// whose cities answer at a fake HTTPS service (asking for the test client
// certificate when the test says so), with the emitter's credentials set.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/TabelaProvedores.h"
#include "platform/base/DataHora.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace NFSe {

inline constexpr int CidadeWebFisco = 3106200, CidadePriMax = 3304557, CidadeSoftPlan = 4205407,
                     CidadeSimple = 5300108;

class AmbienteProprios : public ::testing::Test {
protected:
  // Set by a fixture's constructor: the fake asks for the client certificate.
  bool ExigeCertificadoCliente = false;

  void SetUp() override {
    static std::atomic<int> Contador = 0;
    Pasta = fs::temp_directory_path() /
            ("kv_proprios_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(Pasta);
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(),
                            ExigeCertificadoCliente ? T.CA().string() : std::string()});
    std::ofstream Tabela(Pasta / "municipios.ini");
    const struct {
      int Codigo;
      const char *Nome, *UF, *Provedor, *Caminho;
    } Cidades[] = {{CidadeWebFisco, "Cidade WebFisco", "MG", "WebFisco", "/webfisco"},
                   {CidadePriMax, "Cidade PriMax", "RJ", "PriMax", "/primax"},
                   {CidadeSoftPlan, "Cidade SoftPlan", "SC", "SoftPlan", "/softplan"},
                   {CidadeSimple, "Cidade Simple", "DF", "Simple", "/simple"}};
    for (const auto& Cidade : Cidades)
      Tabela << "[" << Cidade.Codigo << "]\nNome=" << Cidade.Nome << "\nUF=" << Cidade.UF
             << "\nProvedor=" << Cidade.Provedor << "\nVersao=1.00\nProRecepcionar="
             << Falso->Url(Cidade.Caminho) << "\nHomRecepcionar="
             << Falso->Url(std::string(Cidade.Caminho) + "/hom") << "\n";
    Tabela.close();
    RegistraProvedoresNFSe(Registro);
    C = std::make_unique<TVEZuNFSeX>(&Registro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (Pasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos((Pasta / "municipios.ini").string());
    Conf.Arquivos().AtribuiPathSalvar((Pasta / "salvar").string());
    Conf.Arquivos().PathRPS = (Pasta / "rps").string();
    Conf.Arquivos().PathNFSe = (Pasta / "notas").string();
    Conf.Arquivos().PathCan = (Pasta / "canceladas").string();
    Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    Conf.Certificados().AtribuiArquivoCA(T.CA().string());
    Conf.WebServices().Ambiente = taProducao;
    // A machine busy with other tests may take a while to answer.
    Conf.WebServices().AtribuiTimeOut(30000);
    Conf.Geral().Salvar = false;
    Conf.Geral().CNPJPrefeitura = "11.222.333/0001-81";
    TEmitenteConfNFSe& E = Conf.Geral().Emitente;
    E.CNPJ = "12.345.678/0001-95";
    E.InscMun = "12.345-6";
    E.WSUser = "usr01";
    E.WSSenha = "s3nh4";
    C->Espera = [](std::chrono::milliseconds) {};
    C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
  }
  void TearDown() override {
    C.reset();
    Falso.reset();
    fs::remove_all(Pasta);
  }

  // The city's provider, created for the environment set (true: homologation).
  void Cidade(int Codigo, bool Homologacao = false) {
    C->Configuracoes().WebServices().Ambiente = Homologacao ? taHomologacao : taProducao;
    C->Configuracoes().Geral().AtribuiCodigoMunicipio(Codigo);
  }
  IVEZuNFSeXProvider& Provedor() { return C->ProvedorSelecionado(); }

  void Responde(const std::string& Metodo, const std::string& Caminho, const std::string& Corpo,
                const std::string& MimeType = "text/xml; charset=utf-8") {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = MimeType;
    Falso->Responde(Metodo, Caminho, "", R);
  }

  // Every file under the test's folder, read whole.
  std::vector<std::string> ArquivosGravados() const {
    std::vector<std::string> Textos;
    for (const auto& Item : fs::recursive_directory_iterator(Pasta))
      if (Item.is_regular_file() && Item.path().filename() != "municipios.ini")
        Textos.push_back(LeArquivo(Item.path()));
    return Textos;
  }

  std::vector<TRequisicaoRecebida> Recebidas() const { return Falso->Recebidas(); }

  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRegistroProvedores Registro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
};

}  // namespace NFSe
