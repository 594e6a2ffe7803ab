#pragma once
// The tests of the own-layout providers with credentials in their requests
// (SigISSWeb, SigISS, Siappa): components of the program's provider rows on
// a municipality table whose cities answer at a fake HTTPS service that asks
// for no client certificate, with the emitter's user and password set.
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

// SigISSWeb: Uberlândia and Franca; SigISS: Londrina (1.00), Marília (1.03)
// and Bauru (1.02); Siappa: Manaus.
inline constexpr int Uberlandia = 3170206, Franca = 3516200, Londrina = 4113700,
                     Marilia = 3529005, Bauru = 3506003, Manaus = 1302603;
inline const std::string AcaoLondrina = "urn:sigiss.londrina.teste";
inline const std::string AcaoMarilia = "urn:sigiss.marilia.teste";

class AmbienteCredenciais : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    Pasta = fs::temp_directory_path() /
            ("kv_proprios_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(Pasta);
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
    std::ofstream(Pasta / "municipios.ini")
        << "[" << Uberlandia << "]\nNome=Uberlândia\nUF=MG\nProvedor=SigISSWeb\nVersao=1.00\n"
        << "HomRecepcionar=" << Falso->Url("/uberlandia/") << "\n"
        << "[" << Franca << "]\nNome=Franca\nUF=SP\nProvedor=SigISSWeb\nVersao=1.00\n"
        << "HomRecepcionar=" << Falso->Url("/franca/") << "\n"
        << "[" << Londrina << "]\nNome=Londrina\nUF=PR\nProvedor=SigISS\nVersao=1.00\n"
        << "HomRecepcionar=" << Falso->Url("/londrina") << "\nHomSoapAction=" << AcaoLondrina
        << "\n[" << Marilia << "]\nNome=Marília\nUF=SP\nProvedor=SigISS\nVersao=1.03\n"
        << "HomRecepcionar=" << Falso->Url("/marilia") << "\nHomSoapAction=" << AcaoMarilia
        << "\n[" << Bauru << "]\nNome=Bauru\nUF=SP\nProvedor=SigISS\nVersao=1.02\n"
        << "HomRecepcionar=" << Falso->Url("/bauru") << "\n"
        << "[" << Manaus << "]\nNome=Manaus\nUF=AM\nProvedor=Siappa\nVersao=1.00\n"
        << "HomRecepcionar=" << Falso->Url("/manaus") << "\n";
    RegistraProvedoresNFSe(Registro);
    C = NovoComponente(Log);
    Cidade(Uberlandia);
  }
  void TearDown() override {
    C.reset();
    Falso.reset();
    fs::remove_all(Pasta);
  }

  std::unique_ptr<TVEZuNFSeX> NovoComponente(std::vector<std::string>& Linhas) {
    auto Novo = std::make_unique<TVEZuNFSeX>(&Registro);
    TConfiguracoesNFSe& Conf = Novo->Configuracoes();
    Conf.ArquivoChave = (Pasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos((Pasta / "municipios.ini").string());
    Conf.Arquivos().AtribuiPathSalvar((Pasta / "salvar").string());
    Conf.Arquivos().PathNFSe = (Pasta / "nfse").string();
    Conf.Certificados().AtribuiArquivoCA(CertificadosTeste().CA().string());
    Conf.WebServices().Ambiente = taHomologacao;
    Conf.Geral().RetirarAcentos = false;
    Conf.Geral().Salvar = false;
    TEmitenteConfNFSe& E = Conf.Geral().Emitente;
    E.CNPJ = "12.345.678/0001-95";
    E.InscMun = "123456";
    E.WSUser = "123.456.789-09";
    E.WSSenha = "s3nh4";
    Novo->Espera = [](std::chrono::milliseconds) {};
    Novo->OnGerarLog = [&Linhas](const std::string& Linha, bool&) { Linhas.push_back(Linha); };
    return Novo;
  }

  void Cidade(int Codigo) { C->Configuracoes().Geral().AtribuiCodigoMunicipio(Codigo); }
  IVEZuNFSeXProvider& Provedor() { return C->ProvedorSelecionado(); }
  TEmitenteConfNFSe& Emitente() { return C->Configuracoes().Geral().Emitente; }

  void Responde(const std::string& Metodo, const std::string& Caminho, const std::string& Corpo,
                const std::string& Tipo = "text/xml; charset=utf-8") {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = Tipo;
    Falso->Responde(Metodo, Caminho, "", R);
  }
  std::vector<TRequisicaoRecebida> Recebidas() const { return Falso->Recebidas(); }

  // Every file under the folder, read whole.
  std::vector<std::string> ConteudoArquivos(const fs::path& Onde) const {
    std::vector<std::string> Conteudos;
    std::error_code Erro;
    for (fs::recursive_directory_iterator I(Onde, Erro), Fim; !Erro && I != Fim; I.increment(Erro))
      if (I->is_regular_file()) Conteudos.push_back(LeArquivo(I->path()));
    return Conteudos;
  }

  static std::string Fixture(const std::string& Provedor, const std::string& Nome) {
    std::string Texto = LeArquivo(fs::path(KV_PASTA_FIXTURES) / "nfse" / Provedor / Nome);
    while (!Texto.empty() && (Texto.back() == '\n' || Texto.back() == '\r')) Texto.pop_back();
    return Texto;
  }

  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRegistroProvedores Registro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
};

}  // namespace NFSe
