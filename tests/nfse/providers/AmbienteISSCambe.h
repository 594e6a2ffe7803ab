/*
 * Gives each test a private folder, a fake city service and a component already set to the city,
 * then takes them down in the opposite direction of use. The service starts before the
 * municipality table is written, since the table carries its address, and the component is
 * configured before the city code is assigned. Tests pair Responde with Envelope to prepare an
 * answer, fill the component's list through NovaNota and check what reached the service through
 * Recebidas. The fixed clock is global to the process and is cleared at the end.
 */
#pragma once
// The ISSCambe tests: a component of the program's provider rows on a
// municipality table whose city answers at a fake HTTPS service that asks
// for no client certificate, with the emitter's user, password and CNPJ set
// and the clock fixed.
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

inline constexpr int Cambe = 4103701;
// The two constants below are built from this one, so it must stay above them: initialization
// follows the order of definition.
inline const std::string HostCambe = "http://cambe.teste";
inline const std::string NameSpaceSchemaCambe = HostCambe + "/nfse-ws/xmlschema/v1_0";
inline const std::string NameSpaceSegurancaCambe = HostCambe + "/nfse-ws/security";
inline const TDateTime AgoraCambe = EncodeDate(2024, 3, 6) + EncodeTime(9, 8, 7, 654);

class AmbienteISSCambe : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    Pasta = fs::temp_directory_path() /
            ("kv_isscambe_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    fs::create_directories(Pasta);
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
    // Only a production reception address is given, so a test of homologation would have to add
    // its own key. The namespace is the host plus a slash, which differs from the schema and
    // security namespaces above. The file is closed when the statement ends, before the
    // configuration gets its path.
    std::ofstream(Pasta / "municipios.ini")
        << "[" << Cambe << "]\nNome=Cambé\nUF=PR\nProvedor=ISSCambe\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/cambe") << "\nProNameSpace=" << HostCambe << "/\n";
    RelogioNFSe() = [] { return AgoraCambe; };
    RegistraProvedoresNFSe(Registro);
    C = std::make_unique<TVEZuNFSeX>(&Registro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (Pasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos((Pasta / "municipios.ini").string());
    Conf.Arquivos().AtribuiPathSalvar((Pasta / "salvar").string());
    Conf.Certificados().AtribuiArquivoCA(T.CA().string());
    Conf.WebServices().Ambiente = taProducao;
    Conf.Geral().Salvar = false;
    Conf.Geral().ConsultaLoteAposEnvio = false;
    C->Espera = [](std::chrono::milliseconds) {};
    TEmitenteConfNFSe& E = Conf.Geral().Emitente;
    E.CNPJ = "12345678000195";
    // Punctuated on purpose of the data: the notes carry the same registration as bare digits,
    // 123456, so a comparison or an output that keeps the punctuation shows up.
    E.InscMun = "12.345-6";
    E.WSUser = "usuario";
    E.WSSenha = "segredo";
    C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
    Conf.Geral().AtribuiCodigoMunicipio(Cambe);
  }
  void TearDown() override {
    // Releases the component before the service it calls and before Log, which its callback fills
    // through this fixture.
    C.reset();
    Falso.reset();
    RelogioNFSe() = nullptr;
    fs::remove_all(Pasta);
  }

  IVEZuNFSeXProvider& Provedor() { return C->ProvedorSelecionado(); }

  void Responde(const std::string& Corpo) {
    // The body is sent unchanged, without an envelope, so a test can also answer with something
    // that is not SOAP; wrap the content with Envelope for a regular answer.
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "text/xml; charset=utf-8";
    Falso->Responde("POST", "/cambe", "", R);
  }

  // A SOAP answer whose body holds Conteudo.
  static std::string Envelope(const std::string& Conteudo) {
    return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Body>" +
           Conteudo + "</soapenv:Body></soapenv:Envelope>";
  }

  // RPS 15 of 05/03/2024 to a legal entity of the city, 1000.50 of support.
  TNotaFiscal& NovaNota(const std::string& Numero = "15") {
    // The note stays in the component's list and the reference lets a test change it before
    // sending. Calling this again with another number builds a batch whose notes differ only in
    // their RPS number.
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.IdentificacaoRps.Numero = Numero;
    // The day before the fixed clock's 6 March, so the issue date and the current date cannot be
    // confused in a result.
    N.DataEmissao = EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 0, 0);
    N.DataEmissaoRps = N.DataEmissao;
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123456";
    TDadosTomador& T = N.Tomador;
    T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
    T.IdentificacaoTomador.CpfCnpj = "12345678000195";
    T.IdentificacaoTomador.InscricaoEstadual = "9012345";
    T.IdentificacaoTomador.InscricaoMunicipal = "778899";
    // The ampersand makes the note exercise escaping: written raw, it would leave the XML
    // malformed.
    T.RazaoSocial = "Tomadora & Filhos";
    T.Endereco.Endereco = "Rua Um";
    T.Endereco.Numero = "100";
    T.Endereco.Complemento = "Sala 2";
    T.Endereco.Bairro = "Centro";
    T.Endereco.CEP = "86183000";
    // Equal to the code of the city under test, which agrees with the client type set above, a
    // legal entity of the municipality.
    T.Endereco.CodigoMunicipio = "4103701";
    T.Endereco.UF = "PR";
    T.Endereco.CodigoPais = 1058;
    T.Contato.Email = "t@teste.com.br";
    N.OptanteSimplesNacional = TnfseSimNao::snNao;
    N.SituacaoTrib = TSituacaoTrib::tsTributadaNoPrestador;
    TDadosServico& S = N.Servico;
    S.ItemListaServico = "01.07";
    S.CodigoPais = 1058;
    S.CodigoMunicipio = "4103701";
    S.Discriminacao = "Suporte mensal";
    TValores& V = S.Valores;
    V.Aliquota = 2;
    // The value and the calculation base are equal because the note has no deduction. A test that
    // changes one has to change the other to keep the note consistent.
    V.ValorServicos = 1000.5;
    V.BaseCalculo = 1000.5;
    V.ValorIr = 15;
    V.ValorPis = 6.5;
    V.ValorCofins = 30;
    V.ValorCsll = 10;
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
