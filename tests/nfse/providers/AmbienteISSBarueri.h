/*
 * Builds a separate environment for each test: a temporary folder, a fake city service, a
 * municipality table pointing at that service, and a component configured to use both. A test sets
 * an answer with Responde, adds notes with NovaNota, calls the component or Provedor, and then
 * looks at Recebidas and Log. The service has to start first, because its addresses go into the
 * table, and the city is chosen last, once the other settings are in place. The clock is state
 * shared by the whole process, so TearDown has to clear it again.
 */
#pragma once
// The Barueri tests: a component of the program's provider rows on a
// municipality table whose city answers at a fake HTTPS service that asks
// for the test client certificate, with the emitter set and the clock fixed.
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/TabelaProvedores.h"
#include "platform/base/DataHora.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace NFSe {

inline constexpr int Barueri = 3505708;
inline const std::string NameSpaceBarueri = "http://barueri.teste/nfe";
// 15/03/2024 at 09:08:07.042: its date and milliseconds are "20240315042".
inline const TDateTime AgoraBarueri = EncodeDate(2024, 3, 15) + EncodeTime(9, 8, 7, 42);

class AmbienteISSBarueri : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id separates test programs running at once and the counter separates tests
    // inside one program, so their folders do not collide: the first test of process 812 gets
    // kv_issbarueri_812_1.
    static std::atomic<int> Contador = 0;
    Pasta = fs::temp_directory_path() /
            ("kv_issbarueri_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(Pasta);
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // The stream is a temporary that closes at the end of this statement, so the table is complete
    // on disk before its path reaches the configuration. Production and homologation get different
    // paths, so a test can tell which one was called; the query of services taken has a production
    // address only.
    std::ofstream(Pasta / "municipios.ini")
        << "[" << Barueri << "]\nNome=Barueri\nUF=SP\nProvedor=ISSBarueri\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/barueri")
        << "\nHomRecepcionar=" << Falso->Url("/barueri-hom")
        << "\nProConsultarNFSeServicoTomado=" << Falso->Url("/barueri-tomado")
        << "\nProNameSpace=" << NameSpaceBarueri << "\nHomNameSpace=" << NameSpaceBarueri
        << "\nProLinkURL=" << Falso->Url("/xmlNFe.ashx")
        << "\nHomLinkURL=" << Falso->Url("/xmlNFe.ashx") << "\n";
    RelogioNFSe() = [] { return AgoraBarueri; };
    RegistraProvedoresNFSe(Registro);
    C = std::make_unique<TVEZuNFSeX>(&Registro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (Pasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos((Pasta / "municipios.ini").string());
    Conf.Arquivos().AtribuiPathSalvar((Pasta / "salvar").string());
    Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    Conf.Certificados().AtribuiArquivoCA(T.CA().string());
    Conf.WebServices().Ambiente = taProducao;
    Conf.Geral().Salvar = false;
    Conf.Geral().ConsultaLoteAposEnvio = false;
    // Replaces the component's pauses with nothing, so code that waits between calls does not slow
    // the tests.
    C->Espera = [](std::chrono::milliseconds) {};
    TEmitenteConfNFSe& E = Conf.Geral().Emitente;
    E.CNPJ = "12345678000195";
    E.InscMun = "1234567";
    E.WSSenha = "senha-barueri";
    C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
    Conf.Geral().AtribuiCodigoMunicipio(Barueri);
  }
  void TearDown() override {
    // The component goes first, while the service, the registry and the log its callback writes to
    // still exist. Left to member destruction, which runs in reverse order of declaration, Log
    // would be gone before C.
    C.reset();
    Falso.reset();
    RelogioNFSe() = nullptr;
    fs::remove_all(Pasta);
  }

  IVEZuNFSeXProvider& Provedor() { return C->ProvedorSelecionado(); }

  // The SOAP 1.2 answer of the operation: its result element holding Conteudo.
  void Responde(const std::string& Operacao, const std::string& Conteudo,
                const std::string& Caminho = "/barueri") {
    // Conteudo goes in as it is, so markup meant to arrive as text must be escaped by the caller.
    // The default path is production's; pass /barueri-hom or /barueri-tomado to answer at the
    // other addresses.
    TRespostaFalsa R;
    R.Corpo = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
              Operacao + "Response xmlns=\"" + NameSpaceBarueri + "\"><" + Operacao + "Result>" +
              Conteudo + "</" + Operacao + "Result></" + Operacao +
              "Response></soap:Body></soap:Envelope>";
    Falso->Responde("POST", Caminho, "", R);
  }

  // RPS 123 of series A of 15/03/2024 14:30:05, 1500.75 of consultancy to
  // a legal entity of the city, IR and CSLL withheld, PIS and COFINS not.
  TNotaFiscal& NovaNota(const std::string& Numero = "123") {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.IdentificacaoRps.Numero = Numero;
    N.IdentificacaoRps.Serie = "A";
    // Same day as the fixed clock but later than its 09:08:07, so a result shows which of the two
    // times it was built from.
    N.DataEmissaoRps = EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 0);
    N.DataEmissao = N.DataEmissaoRps;
    N.StatusRps = TStatusRPS::srNormal;
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "1234567";
    TDadosTomador& T = N.Tomador;
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
    T.IdentificacaoTomador.CpfCnpj = "12345678000195";
    T.RazaoSocial = "Tomadora Barueri Ltda";
    T.Endereco.Endereco = "Rua das Flores";
    T.Endereco.Numero = "10";
    T.Endereco.Complemento = "Sala 1";
    T.Endereco.Bairro = "Centro";
    T.Endereco.xMunicipio = "Barueri";
    T.Endereco.UF = "SP";
    T.Endereco.CEP = "06401000";
    T.Contato.Email = "t@barueri.teste";
    TDadosServico& S = N.Servico;
    S.CodigoTributacaoMunicipio = "0107";
    S.Discriminacao = "Servico de consultoria";
    TValores& V = S.Valores;
    V.ValorServicos = 1500.75;
    V.ValorIr = 15;
    V.ValorPis = 9.75;
    V.ValorCofins = 45;
    V.ValorCsll = 15;
    // The flags split the federal amounts: IR and CSLL, 15 + 15 = 30, count as withheld, while PIS
    // and COFINS, 9.75 + 45 = 54.75, are present but not withheld.
    V.RetidoIr = V.RetidoCsll = TnfseSimNao::snSim;
    V.RetidoPis = V.RetidoCofins = TnfseSimNao::snNao;
    return Nota;
  }

  std::vector<TRequisicaoRecebida> Recebidas() const { return Falso->Recebidas(); }

  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Falso;
  TRegistroProvedores Registro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
};

}  // namespace NFSe
