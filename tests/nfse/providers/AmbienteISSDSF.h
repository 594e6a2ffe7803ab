/*
 * Prepares one component that can be switched among six cities served by five different providers,
 * so tests of unlike layouts share the same setup. Two fake services run side by side, one asking
 * for the client certificate and one not, and the municipality table decides which of them a city
 * reaches. Small schemas are written to the test's folder before the component is configured to
 * look there. SetUp leaves Campinas selected; a test for another city calls Cidade first and then
 * uses Provedor, Responde, Envelope and NovaNota.
 */
#pragma once
// The tests of the providers with layouts of their own: a component of the
// program's provider rows on a municipality table whose cities answer at a
// fake HTTPS service, with the test client certificate, the emitter set and
// minimal schemas of the municipal names in a folder of the test.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/TabelaProvedores.h"
#include "platform/base/DataHora.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace NFSe {

inline constexpr int Campinas = 3509502, SaoLuis = 2111300, Belem = 1501402,
                     SaoPaulo = 3550308, Lencois = 3526803, CidadePrescon = 3106200;
inline const std::string NameSpaceCampinas = "http://dsf.campinas.teste/ws";
inline const std::string NameSpaceBelem = "http://siat.belem.teste/ws";
inline const std::string NameSpaceSaoPaulo = "http://www.prefeitura.sp.gov.br/nfe";

class AmbienteISSDSF : public ::testing::Test {
protected:
  void SetUp() override {
    static std::atomic<int> Contador = 0;
    Pasta = fs::temp_directory_path() /
            ("kv_issdsf_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
    // Creates the test's folder together with its schemas subfolder, which Schema needs to exist
    // because opening a file does not create folders.
    fs::create_directories(Pasta / "schemas");
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // Lençóis Paulista and Belo Horizonte are the cities served here. Responde and Recebidas work
    // on Falso alone, so tests of these two cities must use SemCliente directly, both to set
    // answers and to read requests.
    SemCliente = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
    // Sections are chained by hand: some pieces end with a line break and others leave it to the
    // start of the next one, so a new city has to be inserted with its header at the beginning of
    // a line. Campinas and São Luís share a provider but differ in version, 1.00 and 1.01, and São
    // Paulo, Lençóis Paulista and Belo Horizonte give no namespace.
    std::ofstream(Pasta / "municipios.ini")
        << "[" << Campinas << "]\nNome=Campinas\nUF=SP\nProvedor=ISSDSF\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/campinas") << "\nProNameSpace=" << NameSpaceCampinas
        << "\n[" << SaoLuis << "]\nNome=São Luís\nUF=MA\nProvedor=ISSDSF\nVersao=1.01\n"
        << "ProRecepcionar=" << Falso->Url("/saoluis") << "\nProNameSpace=http://sl.teste\n"
        << "[" << Belem << "]\nNome=Belém\nUF=PA\nProvedor=Siat\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/belem") << "\nProNameSpace=" << NameSpaceBelem
        << "\n[" << SaoPaulo << "]\nNome=São Paulo\nUF=SP\nProvedor=ISSSaoPaulo\nVersao=1.00\n"
        << "ProRecepcionar=" << Falso->Url("/saopaulo") << "\n[" << Lencois
        << "]\nNome=Lençóis Paulista\nUF=SP\nProvedor=ISSLencois\nVersao=1.00\nProRecepcionar="
        << SemCliente->Url("/lencois") << "\n[" << CidadePrescon
        << "]\nNome=Belo Horizonte\nUF=MG\nProvedor=Prescon\nVersao=1.00\nProRecepcionar="
        << SemCliente->Url("/prescon") << "\n";
    // Used as the target namespace of the schemas below; it is an identifier that has to match the
    // documents' text, and nothing is fetched from it.
    const std::string Lote = "http://localhost:8080/WsNFe2/lote";
    // The file name is the root element's name plus the extension, so ReqConsultaLote is checked
    // by ReqConsultaLote.xsd.
    for (const char* Raiz : {"ReqEnvioLoteRPS", "ReqConsultaLote", "ReqConsultaNFSeRPS",
                             "ReqConsultaNotas", "ReqCancelamentoNFSe", "ConsultaSeqRps"})
      Schema(std::string(Raiz) + ".xsd", Lote, Raiz);
    // Here the file name also carries the layout's suffix: PedidoEnvioRPS becomes
    // PedidoEnvioRPS_v01.xsd, while the root element keeps the bare name.
    for (const char* Raiz : {"PedidoEnvioLoteRPS", "PedidoEnvioRPS", "PedidoInformacoesLote",
                             "PedidoConsultaLote", "PedidoConsultaNFe",
                             "PedidoConsultaNFePeriodo", "PedidoCancelamentoNFe"})
      Schema(std::string(Raiz) + "_v01.xsd", NameSpaceSaoPaulo, Raiz);
    // For these two the target namespace is the file name itself, and both declare the same root,
    // Nota; the namespace is what tells them apart.
    for (const char* NameSpace : {"NotaFiscal-Geracao.xsd", "NotaFiscal-Cancelamento.xsd"})
      Schema(NameSpace, NameSpace, "Nota");
    RegistraProvedoresNFSe(Registro);
    C = std::make_unique<TVEZuNFSeX>(&Registro);
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.ArquivoChave = (Pasta / "chave").string();
    Conf.Arquivos().AtribuiIniServicos((Pasta / "municipios.ini").string());
    Conf.Arquivos().AtribuiPathSalvar((Pasta / "salvar").string());
    Conf.Arquivos().AtribuiPathSchemas((Pasta / "schemas").string());
    // Schema writes its files straight into the folder set above, with no level per provider or
    // version, so the path must be used as given.
    Conf.Geral().MontarPathSchema = false;
    Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
    Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    Conf.Certificados().AtribuiArquivoCA(T.CA().string());
    Conf.WebServices().Ambiente = taProducao;
    Conf.Geral().Salvar = false;
    Conf.Geral().ConsultaLoteAposEnvio = false;
    TEmitenteConfNFSe& E = Conf.Geral().Emitente;
    E.CNPJ = "12.345.678/0001-95";
    E.InscMun = "12.345-6";
    // Holds accented letters and an ampersand, so a header built from it passes through both
    // encoding and escaping.
    E.RazSocial = "Ação & Cia";
    C->Espera = [](std::chrono::milliseconds) {};
    C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
    // Left for last, after the table, schemas, certificates and environment are configured. Tests
    // that do not choose a city therefore run on Campinas.
    Cidade(Campinas);
  }
  void TearDown() override {
    // The component is released ahead of both services and of Log, which its callback still refers
    // to.
    C.reset();
    Falso.reset();
    SemCliente.reset();
    fs::remove_all(Pasta);
  }

  // A schema whose root element of that namespace holds anything.
  void Schema(const std::string& Arquivo, const std::string& NameSpace, const std::string& Raiz) {
    // The wildcard with skipped processing accepts whatever child elements come, in any number
    // including none, without validating them. The root is still checked: its name and namespace
    // must match, and since the type is not mixed and declares no attributes, loose text or an
    // ordinary attribute on the root is rejected.
    std::ofstream(Pasta / "schemas" / Arquivo)
        << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\""
        << NameSpace << "\"><xs:element name=\"" << Raiz
        << "\"><xs:complexType><xs:sequence><xs:any namespace=\"##any\" "
           "processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
           "</xs:sequence></xs:complexType></xs:element></xs:schema>";
  }

  // Changes the selected city; a reference obtained from Provedor before this call should be
  // fetched again.
  void Cidade(int Codigo) { C->Configuracoes().Geral().AtribuiCodigoMunicipio(Codigo); }
  IVEZuNFSeXProvider& Provedor() { return C->ProvedorSelecionado(); }

  // The answer of every request to the city's address.
  void Responde(const std::string& Caminho, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "text/xml; charset=utf-8";
    Falso->Responde("POST", Caminho, "", R);
  }

  // A SOAP answer whose operation returns Retorno as escaped text.
  static std::string Envelope(const std::string& Operacao, const std::string& Retorno) {
    // The return value travels as text inside the envelope, so its own markup is escaped: <a/> is
    // sent as &lt;a/&gt; and the reader has to parse twice. The return element has no prefix and
    // belongs to no namespace, unlike the response element around it.
    return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Body><ns1:" + Operacao + "Response xmlns:ns1=\"http://dsf.teste\"><" +
           Operacao + "Return>" + EscapaTextoXml(Retorno) + "</" + Operacao +
           "Return></ns1:" + Operacao + "Response></soapenv:Body></soapenv:Envelope>";
  }

  // A note of the tests: RPS 42 of no series, issued on 02/05/2024, in
  // Campinas, of 12.56 with 0.56 deducted.
  TNotaFiscal& NovaNota(const std::string& Numero = "42", TDateTime Data = EncodeDate(2024, 5, 2)) {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.IdentificacaoRps.Numero = Numero;
    // One date fills both fields, at midnight unless the caller passes a time, so a test that
    // needs the RPS and issue dates to differ must set them afterwards.
    N.DataEmissaoRps = Data;
    N.DataEmissao = Data;
    N.StatusRps = TStatusRPS::srNormal;
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123456";
    N.Prestador.RazaoSocial = "Prestadora Teste";
    N.Prestador.Endereco.xMunicipio = "Campinas";
    N.Prestador.Endereco.CodigoMunicipio = "3509502";
    // Punctuated, like the postal code below, while the registrations are plain digits; layouts
    // that want digits only must strip it.
    N.Tomador.IdentificacaoTomador.CpfCnpj = "12.345.678/0001-95";
    N.Tomador.IdentificacaoTomador.InscricaoMunicipal = "998877";
    N.Tomador.RazaoSocial = "Tomadora Teste";
    N.Tomador.Endereco.Endereco = "Rua Um";
    N.Tomador.Endereco.Numero = "10";
    N.Tomador.Endereco.Bairro = "Centro";
    N.Tomador.Endereco.CodigoMunicipio = "3509502";
    N.Tomador.Endereco.xMunicipio = "Campinas";
    N.Tomador.Endereco.CEP = "13010-000";
    N.Tomador.Contato.Email = "tomadora@teste.com.br";
    N.Servico.CodigoCnae = "620150100";
    N.Servico.CodigoMunicipio = "3509502";
    N.Servico.Operacao = TOperacaoIssDsf::oidA;
    N.Servico.Tributacao = TTributacao::tbTributavel;
    // The pair leaves a round 12.56 - 0.56 = 12.00 after deductions, so a total that ignores the
    // deduction is easy to spot.
    N.Servico.Valores.ValorServicos = 12.56;
    N.Servico.Valores.ValorDeducoes = 0.56;
    N.Servico.Valores.Aliquota = 5;
    N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNormal;
    N.OutrasInformacoes = "Servico de teste";
    return Nota;
  }

  std::vector<TRequisicaoRecebida> Recebidas() const { return Falso->Recebidas(); }

  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Falso;
  std::unique_ptr<TServicoFalso> SemCliente;  // asks no client certificate
  TRegistroProvedores Registro;
  std::unique_ptr<TVEZuNFSeX> C;
  std::vector<std::string> Log;
};

}  // namespace NFSe
