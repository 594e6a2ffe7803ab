/*
 * Builds, for each test, a temporary folder, a local TLS service and a component configured to use
 * them, and checks what providers send against recorded envelopes. Municipio writes a municipality
 * into an INI table, adds the provider section its profile needs and loads it; it comes before
 * anything that asks for the selected provider. Responde then redirects the loaded addresses to
 * fresh routes holding the test's answers. ConfereEnvelopes runs that whole path for each
 * operation. The table text grows through a test, while the clock is global and is put back in
 * TearDown.
 */
#include "tests/nfse/providers/comum/BancadaABRASF.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/Relogio.h"
#include "nfse/providers/TabelaProvedores.h"
#include "platform/base/DataHora.h"
#include "tests/comum/CertificadosTeste.h"

namespace fs = std::filesystem;

namespace NFSe {

namespace {

// Pairs an operation with the name used both in the table's keys, after Pro or Hom, and as the
// last part of the fake's path. ProRecepcionar and HomRecepcionar, for example, both come from
// Recepcionar.
struct TServicoDaTabela {
  TOperacaoNFSe Operacao;
  const char* Chave;
};
// Municipio and Responde both walk this list, so an operation left out gets neither an address nor
// an answer.
const TServicoDaTabela Servicos[] = {
    {TOperacaoNFSe::opRecepcionar, "Recepcionar"},
    {TOperacaoNFSe::opConsultarSituacao, "ConsultarSituacao"},
    {TOperacaoNFSe::opConsultarLote, "ConsultarLote"},
    {TOperacaoNFSe::opConsultarNFSeRps, "ConsultarNFSeRps"},
    {TOperacaoNFSe::opConsultarNFSe, "ConsultarNFSe"},
    {TOperacaoNFSe::opCancelarNFSe, "CancelarNFSe"},
    {TOperacaoNFSe::opGerarNFSe, "GerarNFSe"},
    {TOperacaoNFSe::opRecepcionarSincrono, "RecepcionarSincrono"},
    {TOperacaoNFSe::opSubstituirNFSe, "SubstituirNFSe"},
    {TOperacaoNFSe::opConsultarNFSePorFaixa, "ConsultarNFSePorFaixa"},
    {TOperacaoNFSe::opConsultarNFSeServicoPrestado, "ConsultarNFSeServicoPrestado"},
    {TOperacaoNFSe::opConsultarNFSeServicoTomado, "ConsultarNFSeServicoTomado"},
    {TOperacaoNFSe::opConsultarLinkNFSe, "ConsultarLinkNFSe"},
    {TOperacaoNFSe::opAbrirSessao, "AbrirSessao"},
    {TOperacaoNFSe::opFecharSessao, "FecharSessao"},
};

// Gives the bench access to the provider's factory of web services.
struct TAcesso : TVEZuNFSeXProvider {
  // Naming the member through the derived type is what makes a protected one reachable; the
  // pointer is then applied to the real provider, and no TAcesso object is ever made.
  static auto Criador() { return &TAcesso::CriaServicoWeb; }
};

using TOperacaoWS = std::string (TVEZuNFSeXWebservice::*)(const std::string&, const std::string&);
// Two methods are not named after their operation: ConsultarNFSePorRps and Cancelar. An operation
// without a case falls silently to TesteEnvio, so a new one needs its line here as well as in
// Servicos.
TOperacaoWS OperacaoDe(TOperacaoNFSe Servico) {
  using W = TVEZuNFSeXWebservice;
  switch (Servico) {
    case TOperacaoNFSe::opRecepcionar: return &W::Recepcionar;
    case TOperacaoNFSe::opConsultarSituacao: return &W::ConsultarSituacao;
    case TOperacaoNFSe::opConsultarLote: return &W::ConsultarLote;
    case TOperacaoNFSe::opConsultarNFSeRps: return &W::ConsultarNFSePorRps;
    case TOperacaoNFSe::opConsultarNFSe: return &W::ConsultarNFSe;
    case TOperacaoNFSe::opCancelarNFSe: return &W::Cancelar;
    case TOperacaoNFSe::opGerarNFSe: return &W::GerarNFSe;
    case TOperacaoNFSe::opRecepcionarSincrono: return &W::RecepcionarSincrono;
    case TOperacaoNFSe::opSubstituirNFSe: return &W::SubstituirNFSe;
    case TOperacaoNFSe::opConsultarNFSePorFaixa: return &W::ConsultarNFSePorFaixa;
    case TOperacaoNFSe::opConsultarNFSeServicoPrestado: return &W::ConsultarNFSeServicoPrestado;
    case TOperacaoNFSe::opConsultarNFSeServicoTomado: return &W::ConsultarNFSeServicoTomado;
    case TOperacaoNFSe::opConsultarLinkNFSe: return &W::ConsultarLinkNFSe;
    case TOperacaoNFSe::opAbrirSessao: return &W::AbrirSessao;
    case TOperacaoNFSe::opFecharSessao: return &W::FecharSessao;
    default: return &W::TesteEnvio;
  }
}

}  // namespace

void TBancadaABRASF::SetUp() {
  // mkdtemp replaces the six X in place, so it needs a writable string, and the folder's name is
  // known only after the call.
  std::string Modelo = (fs::temp_directory_path() / "nfsebancadaXXXXXX").string();
  ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
  FPasta = Modelo;
  const TCertificadosTeste& T = CertificadosTeste();
  // A provider that sends no client certificate is served too.
  Falso = std::make_unique<TServicoFalso>(
      TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
  RegistraProvedoresNFSe(FRegistro);
  // A fixed clock keeps generated dates equal from run to run; it is the same instant that
  // PreencheNotaBancada uses as issue date.
  RelogioNFSe() = [] { return EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0); };
  // The component receives the address of the registry, which is a member of the bench and so
  // outlives it: TearDown destroys the component first.
  C = std::make_unique<TVEZuNFSeX>(&FRegistro);
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.ArquivoChave = (FPasta / "chave").string();
  Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
  Conf.Arquivos().PathGer = (FPasta / "ger").string();
  Conf.Arquivos().AtribuiPathSchemas((FPasta / "schemas").string());
  Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
  Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  Conf.Certificados().AtribuiArquivoCA(T.CA().string());
  Conf.Geral().MontarPathSchema = false;
  Conf.Geral().Salvar = false;
  Conf.Geral().ConsultaLoteAposEnvio = false;
  // The issuer has the same CNPJ and municipal registration as the service provider in
  // PreencheNotaBancada; change them together.
  Conf.Geral().Emitente.CNPJ = "11222333000181";
  Conf.Geral().Emitente.InscMun = "12345";
  // The callback writes to a member of the bench, so the component must not outlive it.
  C->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
}

void TBancadaABRASF::TearDown() {
  // The component goes before its folder is deleted. The clock is shared by the whole process and
  // would otherwise stay frozen for later tests.
  C.reset();
  RelogioNFSe() = nullptr;
  fs::remove_all(FPasta);
}

std::string TBancadaABRASF::ValorPapel(const std::string& Papel, bool Homologacao) {
  std::string Nome;
  for (char Letra : Papel)
    Nome += static_cast<char>(std::tolower(static_cast<unsigned char>(Letra)));
  return "http://" + Nome + (Homologacao ? ".hom" : "") + ".teste/";
}

void TBancadaABRASF::Municipio(const std::string& NomeProvedor,
                                             const std::string& Versao, bool Homologacao,
                                             bool ComEnderecos, const std::string& Params) {
  // A code set by the test is used once and then zeroed; otherwise codes count up, from 9950001,
  // and each call gets a row of its own.
  const int Cidade = CodigoProximoMunicipio ? CodigoProximoMunicipio : 9950000 + ++FCidades;
  CodigoProximoMunicipio = 0;
  std::string Secao = "[" + std::to_string(Cidade) + "]\nNome=Cidade " + std::to_string(Cidade) +
                      "\nUF=SP\nProvedor=" + NomeProvedor + "\nVersao=" + Versao + "\n";
  if (!Params.empty()) Secao += "Params=" + Params + "\n";
  if (ComEnderecos)
    for (const TServicoDaTabela& S : Servicos)
      for (const char* Ambiente : {"Pro", "Hom"}) {
        // An empty ChavesEnderecos lets every key through; otherwise only the full keys listed,
        // environment prefix included, are written. This is how a test leaves a municipality
        // without certain services.
        const std::string Chave = std::string(Ambiente) + S.Chave;
        if (!ChavesEnderecos.empty() &&
            std::find(ChavesEnderecos.begin(), ChavesEnderecos.end(), Chave) ==
                ChavesEnderecos.end())
          continue;
        // The path has the city and the service but not the environment, so the Pro and Hom keys
        // of a service lead to the same address.
        Secao += std::string(Ambiente) + S.Chave + "=" +
                 Falso->Url("/" + std::to_string(Cidade) + "/" + S.Chave) + "\n";
      }
  for (const char* Ambiente : {"Pro", "Hom"}) {
    const bool Hom = *Ambiente == 'H';
    Secao += std::string(Ambiente) + "NameSpace=" + ValorPapel("NameSpace", Hom) + "\n" +
             Ambiente + "XMLNameSpace=" + ValorPapel("XMLNameSpace", Hom) + "\n" + Ambiente +
             "SoapAction=" + ValorPapel("SoapAction", Hom) + "\n";
  }
  // Earlier municipalities stay in the text, and a provider section already there is completed
  // below rather than repeated.
  FTabela += Secao;
  // The provider's section, with every role its profile reads from it, before
  // the municipality is loaded; the profile of a provider made on a
  // component of its own.
  bool VersaoLida = false;
  // An unknown provider and version give no row here, and then no provider section is written.
  const TLinhaProvedor* Linha =
      FRegistro.Busca(ConverteNomeParaProvedorNFSe(NomeProvedor),
                      ConverteTextoParaVersaoNFSe(VersaoLida, Versao));
  // Declared before the provider created on it, so it is destroyed after it.
  TVEZuNFSeX Outro(&FRegistro);
  const std::unique_ptr<TVEZuNFSeXProvider> Criado = Linha ? Linha->Fabrica(Outro) : nullptr;
  if (const TPerfilProvedor* Perfil = Criado ? Criado->Perfil() : nullptr) {
    const std::string Cabeca = "[" + NomeProvedor + "]\n";
    if (FTabela.find(Cabeca) == std::string::npos) FTabela += Cabeca;
    // Measured after the header may have been appended, so it is valid for old and new sections
    // alike. The section ends at the next line opening with a bracket, or at the end of the text
    // when there is none.
    const size_t Inicio = FTabela.find(Cabeca) + Cabeca.size();
    const size_t Fim = std::min(FTabela.find("\n[", Inicio), FTabela.size());
    std::string Linhas;
    // A key the section lacks: a profile of another version may need more.
    const auto Acrescenta = [&](const std::string& Chave, const std::string& Valor) {
      // The added line break lets the first key of the section match too. Looking for a break
      // before the key and an equals sign after it keeps UriX from being found inside ProUriX.
      const std::string SecaoAtual = "\n" + FTabela.substr(Inicio, Fim - Inicio);
      if (SecaoAtual.find("\n" + Chave + "=") == std::string::npos)
        Linhas += Chave + "=" + Valor + "\n";
    };
    for (const TPapelUri& Papel : Perfil->Uris) {
      // A role whose path the profile appends is given without the last "/".
      const auto Valor = [&](bool Homologacao) {
        // A value given by the test wins and is the same for both environments.
        if (const auto Dado = ValoresPapeis.find(Papel.Nome); Dado != ValoresPapeis.end())
          return Dado->second;
        std::string V = ValorPapel(Papel.Nome, Homologacao);
        if (Papel.Sufixo.starts_with("/")) V.pop_back();
        return V;
      };
      // The source of the role decides the keys: one Uri key for both environments, or a ProUri
      // and HomUri pair. Roles from other sources need nothing in the section.
      if (Papel.Fonte == TFonteUri::fuSecao || Papel.Fonte == TFonteUri::fuAliasDominio)
        Acrescenta("Uri" + Papel.Nome, Valor(false));
      if (Papel.Fonte == TFonteUri::fuSecaoPorAmbiente) {
        Acrescenta("ProUri" + Papel.Nome, Valor(false));
        Acrescenta("HomUri" + Papel.Nome, Valor(true));
      }
    }
    // Inserted only after the loop, because Inicio and Fim, used by every search in it, refer to
    // the text before the change.
    FTabela.insert(Inicio, Linhas);
  }
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  // The environment comes before the municipality is loaded, since loading checks the addresses of
  // the environment in force.
  Conf.WebServices().Ambiente = Homologacao ? taHomologacao : taProducao;
  // The component keeps a table it has read: it reads the new one.
  std::ofstream(FPasta / "municipios.ini") << FTabela;
  // The temporary stream has closed by now, so the file is complete. The table must be read before
  // the code is selected, as the selection looks up the row just written.
  Conf.Arquivos().AtribuiIniServicos((FPasta / "municipios.ini").string());
  Conf.WebServices().CarregaServicos();
  Conf.Geral().AtribuiCodigoMunicipio(Cidade);
}

TVEZuNFSeXProvider& TBancadaABRASF::Provedor() {
  // Casting to a reference throws std::bad_cast if the selected provider is of another family,
  // instead of handing a null pointer to the test.
  return dynamic_cast<TVEZuNFSeXProvider&>(C->ProvedorSelecionado());
}

void TBancadaABRASF::Responde(const std::function<std::string(TOperacaoNFSe)>& Corpo) {
  // A new route on each call keeps answers registered earlier from being served to later requests.
  const std::string Rota = "/r" + std::to_string(++FRotas) + "/";
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  for (const TServicoDaTabela& S : Servicos) {
    TRespostaFalsa R;
    R.MimeType = "text/xml; charset=utf-8";
    // The body is asked for once per operation, now and not when a request arrives, so the
    // function may refer to the caller's local variables.
    R.Corpo = Corpo(S.Operacao);
    Falso->Responde("POST", Rota + S.Chave, "", R);
    // Only addresses already filled are redirected: a service the municipality lacks stays without
    // one, and the provider still sees it as missing.
    for (TWebserviceInfo* Info : {&W.Producao, &W.Homologacao})
      if (std::string* Endereco = Info->Endereco(S.Operacao); Endereco && !Endereco->empty())
        *Endereco = Falso->Url(Rota + S.Chave);
  }
}

std::unique_ptr<TVEZuNFSeXWebservice> TBancadaABRASF::ServicoWeb(TOperacaoNFSe Servico) {
  // The member pointer from TAcesso is bound to the selected provider, giving a web service for a
  // single operation.
  return (Provedor().*TAcesso::Criador())(Servico);
}

std::string TBancadaABRASF::Chama(TVEZuNFSeXWebservice& Servico, TOperacaoNFSe Operacao,
                                  const std::string& Cabecalho, const std::string& Mensagem) {
  return (Servico.*OperacaoDe(Operacao))(Cabecalho, Mensagem);
}

std::string TBancadaABRASF::Gravada() const {
  const TRequisicaoRecebida R = Falso->UltimaRecebida();
  // Only the last part of the path is kept: /r3/Recepcionar becomes /Recepcionar. The route number
  // depends on how often Responde ran and would make the recorded files unstable.
  return "Caminho: " + R.Caminho.substr(R.Caminho.rfind('/')) + "\nSOAPAction: " + R.SoapAction +
         "\n" + R.Corpo;
}

std::string TBancadaABRASF::Golden(const std::string& Provedor, const std::string& Versao,
                                   const std::string& Op) {
  // Binary mode keeps line endings exactly as recorded. A file that cannot be opened gives empty
  // text, which never equals Gravada's output, so a missing recording fails the comparison.
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/" + Provedor + "/" + Versao + "/" +
                            Op + ".txt",
                        std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

void TBancadaABRASF::ConfereEnvelopes(const std::string& Provedor, const std::string& Versao,
                                      const std::string& Resultado,
                                      const std::vector<TCasoEnvelope>& Casos,
                                      const std::string& Params) {
  for (const TCasoEnvelope& Caso : Casos) {
    SCOPED_TRACE(Provedor + " " + Versao + " " + Caso.Op);
    // Each case loads a municipality of its own, in production and with all addresses, so no
    // configuration is left from the case before.
    Municipio(Provedor, Versao, false, true, Params);
    std::string Elemento = Resultado;
    // Lets one pattern serve all cases: {Op}Result with the operation Consultar becomes
    // ConsultarResult. Only the first occurrence is replaced.
    if (const size_t P = Elemento.find("{Op}"); P != std::string::npos)
      Elemento.replace(P, 4, Caso.Op);
    const std::string Resposta = "<" + Caso.Resposta + "><ok/></" + Caso.Resposta + ">";
    std::string Escapada;
    // Escaping the angle brackets is enough, since the answer is made of tag names alone and holds
    // no ampersand.
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    Responde([&](TOperacaoNFSe) {
      // With no result element the answer is placed in the SOAP body as XML; otherwise it travels
      // as escaped text inside the operation's response, and the provider has to unwrap it.
      const std::string Corpo = Elemento.empty()
                                    ? Resposta
                                    : "<" + Caso.Op + "Response><" + Elemento + ">" + Escapada +
                                          "</" + Elemento + "></" + Caso.Op + "Response>";
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
             Corpo + "</s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    // The result must be the inner answer, unescaped, unless the case states another. The accented
    // letter in the message also brings the character encoding into the comparison.
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Caso.Esperado.empty() ? Resposta : Caso.Esperado);
    // Has to follow the call, because Gravada reads the last request received.
    EXPECT_EQ(Gravada(), Golden(Provedor, Versao, Caso.Op));
  }
}

TNotaFiscal& TBancadaABRASF::NovaNota() {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  PreencheNotaBancada(Nota.NFSe);
  return Nota;
}

std::string TBancadaABRASF::Rps(TNFSe& NFSe) {
  std::string Xml, Alertas;
  // Not fatal: a failure is reported with the alerts, and the test goes on with whatever XML was
  // produced.
  EXPECT_TRUE(Provedor().GeraXmlRps(NFSe, Xml, Alertas)) << Alertas;
  return Xml;
}

// Values are constant, with no reading of the clock, so the XML made from them can be compared
// with recorded text. The accents in the description exercise the encoding, and the postal code
// keeps its hyphen, unlike the CNPJ and CPF, which are digits only.
void PreencheNotaBancada(TNFSe& N) {
  N.IdentificacaoRps.Numero = "123";
  N.IdentificacaoRps.Serie = "A";
  N.DataEmissao = EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0);
  N.Competencia = EncodeDate(2024, 3, 1);
  N.OptanteSimplesNacional = TnfseSimNao::snNao;
  N.IncentivadorCultural = TnfseSimNao::snNao;
  N.Servico.Valores.ValorServicos = 100;
  N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNormal;
  N.Servico.ItemListaServico = "01.01";
  N.Servico.Discriminacao = "Manutenção de sistemas";
  N.Servico.CodigoMunicipio = "3550308";
  N.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  N.Prestador.IdentificacaoPrestador.CpfCnpj = "11222333000181";
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  N.Tomador.IdentificacaoTomador.CpfCnpj = "12345678909";
  N.Tomador.RazaoSocial = "Cliente Exemplo";
  N.Tomador.Endereco.Endereco = "Rua das Flores";
  N.Tomador.Endereco.Numero = "10";
  N.Tomador.Endereco.Bairro = "Centro";
  N.Tomador.Endereco.CodigoMunicipio = "3550308";
  N.Tomador.Endereco.UF = "SP";
  N.Tomador.Endereco.CEP = "01001-000";
}

}  // namespace NFSe
