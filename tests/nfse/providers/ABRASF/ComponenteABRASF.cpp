/*
 * Gives each test a complete component that talks to a fake HTTPS service, together with the notes
 * and answers fed to it. SetUp writes the municipality file, registers the three profiles and
 * configures the component. Cidade then creates the provider of one city and points its schemas at
 * the files of that city's version. Responde opens a route on the fake and writes its address into
 * the provider selected at that moment, so it has to come after Cidade. RpsDe and CompNfse also
 * work through the selected provider. TearDown drops the component before deleting the folder its
 * paths lie in.
 */
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

#include <fstream>
#include <unistd.h>

#include "fiscal/core/Auxiliar.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/DataHora.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/comum/CertificadosTeste.h"

namespace fs = std::filesystem;

namespace NFSe {

namespace {

// The ABRASF 2 web-service style: an operation element holding the header
// and the message, the answer escaped inside "outputXML".
std::vector<TPerfilServicoWeb> LinhasAbrasf() {
  // The answer's element is listed beside the operation's name because one does not always follow
  // from the other: ConsultarNfsePorRps is answered by ConsultarNfseRpsResposta, without the
  // "Por".
  const struct {
    TOperacaoNFSe Operacao;
    const char* Nome;
    const char* Resposta;
  } Operacoes[] = {
      {TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {TOperacaoNFSe::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
       "EnviarLoteRpsSincronoResposta"},
      {TOperacaoNFSe::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {TOperacaoNFSe::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa",
       "ConsultarNfseFaixaResposta"},
      {TOperacaoNFSe::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {TOperacaoNFSe::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {TOperacaoNFSe::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {TOperacaoNFSe::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
      {TOperacaoNFSe::opConsultarSituacao, "ConsultarSituacaoLoteRps",
       "ConsultarSituacaoLoteRpsResposta"},
      {TOperacaoNFSe::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
  };
  std::vector<TPerfilServicoWeb> Linhas;
  for (const auto& O : Operacoes) {
    TPerfilServicoWeb L;
    L.Operacao = O.Operacao;
    L.SoapAction = std::string("http://nfse.abrasf.org.br/") + O.Nome;
    L.Forma = TFormaMensagemWS::fmFilhoXml;
    L.ElementoOperacao = std::string("nfse:") + O.Nome + "Request";
    L.NamespaceOperacao = "http://nfse.abrasf.org.br";
    L.ParametroCabecalho = "nfseCabecMsg";
    L.ParametroMensagem = "nfseDadosMsg";
    // These are the layers to go through in the answer, from the outside in: "outputXML", then the
    // operation's own element. Responde builds its envelope with the same "outputXML", so the two
    // must change together.
    L.TagsRetorno = {"outputXML", O.Resposta};
    // The content of "outputXML" is escaped text, as Responde writes it, and has to be unescaped
    // before it can be read as XML.
    L.Ajuste = TAjusteRetornoWS::arDesescapa;
    Linhas.push_back(L);
  }
  return Linhas;
}

// Goes over the source one character at a time, so the "&" of a replacement is not escaped again:
// "<a>&" becomes "&lt;a&gt;&amp;". Quotes stay as they are, which is enough for element text but
// not for an attribute value.
std::string Escapado(const std::string& Texto) {
  std::string R;
  for (char C : Texto) {
    if (C == '&') R += "&amp;";
    else if (C == '<') R += "&lt;";
    else if (C == '>') R += "&gt;";
    else R += C;
  }
  return R;
}

}  // namespace

// The lambda runs once, at static initialization, and leaves a constant. SetUp hands the profile's
// address to the provider factory, so the profile has to outlive the providers, as an object of
// namespace scope does.
const TPerfilProvedor PerfilA = [] {
  TPerfilProvedor P;
  P.ServicosWeb = LinhasAbrasf();
  return P;
}();

// Same web-service rows as profile A; it differs in the message option for the provider in the
// batch and in three writer options given by name, one of which renames the taker's element to
// "TomadorServico".
const TPerfilProvedor PerfilB = [] {
  TPerfilProvedor P;
  P.ServicosWeb = LinhasAbrasf();
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Escritor = {{"TagTomador", std::string("TomadorServico")},
                {"NrOcorrCodigoPaisTomador", -1},
                {"NrOcorrValTotTributos", 0}};
  return P;
}();

// Shares the rows too, and sets the identifier attribute to the lower-case "id", the spelling
// NfseV1 uses in its "InfNfse".
const TPerfilProvedor PerfilC = [] {
  TPerfilProvedor P;
  P.ServicosWeb = LinhasAbrasf();
  P.Geral.Identificador = "id";
  return P;
}();

// A version without a case of its own, 2.02 included, gets the 2.02 schema. A new version
// therefore needs a case here, or its messages would be checked against 2.02 without notice.
TEsquemaVersao EsquemaDaVersao(TVersaoNFSe Versao) {
  const std::string Raiz = std::string(KV_ESQUEMAS_NFSE) + "/ABRASF/";
  switch (Versao) {
    case TVersaoNFSe::ve100:
      return {Raiz + "1.00", "nfse.xsd"};
    case TVersaoNFSe::ve201:
      return {Raiz + "2.01", "nfse_v201.xsd"};
    case TVersaoNFSe::ve203:
      return {Raiz + "2.03", "nfse_v203.xsd"};
    case TVersaoNFSe::ve204:
      return {Raiz + "2.04", "nfse_v2_04.xsd"};
    default:
      return {Raiz + "2.02", "nfse_v202.xsd"};
  }
}

std::string ErrosDeEsquema(const std::string& Xml, TVersaoNFSe Versao) {
  const TEsquemaVersao E = EsquemaDaVersao(Versao);
  std::string Mensagens;
  if (ValidaXmlPorEsquema(Xml, E.Pasta + "/" + E.Arquivo, Mensagens)) return {};
  // A refusal that came with no text still returns something, because callers take an empty result
  // as valid.
  return Mensagens.empty() ? "inválido" : Mensagens;
}

void PreencheNota(TNFSe& N) {
  N.IdentificacaoRps.Numero = "123";
  N.IdentificacaoRps.Serie = "A";
  // Date and time are added into one value, 15/03/2024 10:20:30.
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
  // This CNPJ and the registration 12345 are also those of the issuer configured in SetUp and of
  // the answers in CompNfse, so note, request and answer speak of the same provider.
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

// The digest and signature values are fixed text, not computed from a note. They fill the
// structure of a signature and cannot pass a cryptographic check.
const std::string AssinaturaV1 =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AA==</DigestValue>"
    "</Reference></SignedInfo><SignatureValue>AA==</SignatureValue></Signature>";

// The arguments go into the text unescaped, so Valores and Extra must be well-formed XML and the
// others must hold no markup characters.
std::string NfseV1(const std::string& Numero, const std::string& NumeroRps,
                   const std::string& Valores, const std::string& Cnpj, const std::string& Extra) {
  // The whole concatenation belongs to the second branch of the conditional, as "+" binds tighter
  // than "?:". An empty RPS number thus leaves out both the identification and the RPS date.
  const std::string Rps = NumeroRps.empty() ? std::string() :
      "<IdentificacaoRps><Numero>" + NumeroRps + "</Numero><Serie>A</Serie><Tipo>1</Tipo>"
      "</IdentificacaoRps><DataEmissaoRps>2024-03-15</DataEmissaoRps>";
  // Numero "7" gives the id "nfse7", the number 7 and the code "CV7".
  return "<Nfse><InfNfse id=\"nfse" + Numero + "\"><Numero>" + Numero + "</Numero>" + Extra +
         "<CodigoVerificacao>CV" + Numero + "</CodigoVerificacao><DataEmissao>"
         "2024-03-15T10:21:00</DataEmissao>" + Rps + "<NaturezaOperacao>51</NaturezaOperacao>"
         "<OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivadorCultural>2"
         "</IncentivadorCultural><Competencia>2024-03-01T00:00:00</Competencia><Servico><Valores>" +
         Valores + "</Valores><ItemListaServico>01.01</ItemListaServico><Discriminacao>Suporte"
         "</Discriminacao><CodigoMunicipio>3550308</CodigoMunicipio></Servico><PrestadorServico>"
         "<IdentificacaoPrestador><Cnpj>" + Cnpj + "</Cnpj><InscricaoMunicipal>12345"
         "</InscricaoMunicipal></IdentificacaoPrestador><RazaoSocial>Prestador &amp; Filhos"
         "</RazaoSocial><Endereco><Endereco>Av. Central</Endereco><Numero>1</Numero><Bairro>Centro"
         "</Bairro><CodigoMunicipio>3550308</CodigoMunicipio><Uf>SP</Uf><Cep>01001000</Cep>"
         "</Endereco></PrestadorServico><OrgaoGerador><CodigoMunicipio>3550308</CodigoMunicipio>"
         "<Uf>SP</Uf></OrgaoGerador></InfNfse>" + AssinaturaV1 + "</Nfse>";
}

void ComponenteABRASF::SetUp() {
  // mkdtemp replaces the six X in place, so it needs a writable buffer that holds them at the end.
  // The folder it creates is unique, which keeps tests running at the same time apart.
  std::string Modelo = (fs::temp_directory_path() / "nfseabrasfXXXXXX").string();
  ASSERT_NE(mkdtemp(Modelo.data()), nullptr);
  FPasta = Modelo;
  const TCertificadosTeste& T = CertificadosTeste();
  Falso = std::make_unique<TServicoFalso>(
      TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), ""});
  std::ofstream Ini(FPasta / "municipios.ini");
  // The first four cities share one provider and differ in version alone; the fifth and sixth lead
  // to profiles B and C through their own providers.
  const struct {
    int Cidade;
    const char* Provedor;
    const char* Versao;
  } Cidades[] = {{CidadeA201, "Betha", "2.01"},
                 {CidadeA202, "Betha", "2.02"},
                 {CidadeA203, "Betha", "2.03"},
                 {CidadeA204, "Betha", "2.04"},
                 {CidadeB204, "Tinus", "2.04"},
                 {CidadeC100, "Thema", "1.00"}};
  // Each city becomes a section named by its code, such as "[9900202]". The production address
  // written here is just a start, as Responde replaces the provider's addresses.
  for (const auto& Linha : Cidades)
    Ini << "[" << Linha.Cidade << "]\nNome=Cidade " << Linha.Cidade << "\nUF=SP\nProvedor="
        << Linha.Provedor << "\nVersao=" << Linha.Versao << "\nProRecepcionar="
        << Falso->Url("/nfse") << "\n";
  // Closing flushes the stream, so the file is complete before the component is told to use it.
  Ini.close();
  // No version list here, so one registration serves the four cities of profile A; the two below
  // are bound to a single version.
  FRegistro.Registra(TnfseProvedor::proBetha, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilA));
  FRegistro.Registra(TnfseProvedor::proTinus, {TVersaoNFSe::ve204},
                     FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilB));
  FRegistro.Registra(TnfseProvedor::proThema, {TVersaoNFSe::ve100},
                     FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilC));
  // The component is given a pointer to the registry. FRegistro is declared before C, so it is
  // destroyed after it.
  C = std::make_unique<TVEZuNFSeX>(&FRegistro);
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.ArquivoChave = (FPasta / "chave").string();
  Conf.Arquivos().AtribuiIniServicos((FPasta / "municipios.ini").string());
  Conf.Arquivos().AtribuiPathSalvar((FPasta / "salvar").string());
  Conf.Arquivos().PathGer = (FPasta / "ger").string();
  Conf.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
  Conf.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  Conf.Certificados().AtribuiArquivoCA(T.CA().string());
  // Must agree with Responde, which fills the production addresses.
  Conf.WebServices().Ambiente = taProducao;
  Conf.Geral().MontarPathSchema = false;
  Conf.Geral().Salvar = false;
  Conf.Geral().ConsultaLoteAposEnvio = false;
  // The requests name this issuer as the "Prestador"; the expected texts of the query tests depend
  // on both values.
  Conf.Geral().Emitente.CNPJ = "11222333000181";
  Conf.Geral().Emitente.InscMun = "12345";
}

void ComponenteABRASF::TearDown() {
  // The component goes first, while the folder its configured paths point into still exists.
  C.reset();
  fs::remove_all(FPasta);
}

// Calling it again creates a new provider, so settings made on the earlier one do not carry over,
// and its reference should not be used any more. The cast to a reference throws std::bad_cast if
// the selected provider is of another class.
TVEZuNFSeXProvider& ComponenteABRASF::Cidade(int Codigo) {
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.Geral().AtribuiCodigoMunicipio(Codigo);
  C->CriaProvedor();
  auto& P = dynamic_cast<TVEZuNFSeXProvider&>(C->ProvedorSelecionado());
  // The version is read from the provider just created, so the schemas follow what the registry
  // selected: 9900203 leads to the 2.03 folder and "nfse_v203.xsd".
  const TEsquemaVersao E = EsquemaDaVersao(P.PegaConfigGeral().Versao);
  Conf.Arquivos().AtribuiPathSchemas(E.Pasta);
  TConfigSchemas& S = P.PegaConfigSchemas();
  // One schema file describes all messages of a version, so the operations listed here get the
  // same name.
  for (std::string* Nome :
       {&S.Recepcionar, &S.RecepcionarSincrono, &S.GerarNFSe, &S.Teste, &S.ConsultarLote,
        &S.ConsultarSituacao, &S.ConsultarNFSe,
        &S.ConsultarNFSeRps, &S.ConsultarNFSePorFaixa, &S.ConsultarNFSeServicoPrestado,
        &S.ConsultarNFSeServicoTomado, &S.CancelarNFSe, &S.SubstituirNFSe})
    *Nome = E.Arquivo;
  return P;
}

// Writes into the selected provider, so a later call of Cidade needs a new Responde.
void ComponenteABRASF::Responde(const std::string& Corpo, bool Envelope) {
  TRespostaFalsa R;
  R.MimeType = "text/xml; charset=utf-8";
  R.Corpo = !Envelope ? Corpo :
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<RespostaOperacao xmlns=\"http://nfse.abrasf.org.br\"><outputXML>" +
      Escapado(Corpo) + "</outputXML></RespostaOperacao></soap:Body></soap:Envelope>";
  // The counter gives a path not used before in this test, "/nfse1", then "/nfse2", so an answer
  // cannot be mixed up with an earlier one.
  const std::string Caminho = "/nfse" + std::to_string(++FRotas);
  Falso->Responde("POST", Caminho, "", R);
  TWebserviceInfo& W = C->ProvedorSelecionado().PegaConfigWebServices().Producao;
  for (std::string* Endereco :
       {&W.Recepcionar, &W.RecepcionarSincrono, &W.GerarNFSe, &W.TesteEnvio, &W.ConsultarLote,
        &W.ConsultarSituacao, &W.ConsultarNFSe,
        &W.ConsultarNFSeRps, &W.ConsultarNFSePorFaixa, &W.ConsultarNFSeServicoPrestado,
        &W.ConsultarNFSeServicoTomado, &W.CancelarNFSe, &W.SubstituirNFSe})
    *Endereco = Falso->Url(Caminho);
}

// The reference points to a note owned by the component's list and must not be used after the list
// is cleared.
TNotaFiscal& ComponenteABRASF::NovaNota() {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  PreencheNota(Nota.NFSe);
  return Nota;
}

std::string ComponenteABRASF::CompNfse(const std::string& NumeroRps, const std::string& Numero) {
  TNFSe Nota;
  PreencheNota(Nota);
  Nota.IdentificacaoRps.Numero = NumeroRps;
  const std::string Rps = RpsDe(Nota);
  // Cuts out what lies between the start of the declaration and the last "</Rps>". The search runs
  // from the end because the declaration can hold an inner "Rps" that closes earlier. The provider
  // must write these elements without a prefix.
  const size_t Inicio = Rps.find("<InfDeclaracaoPrestacaoServico");
  const size_t Fim = Rps.rfind("</Rps>");
  // The amounts agree with each other: 5.00 percent of 100.00 is an ISS of 5.00, and the net value
  // stays 100.00 because the tax is not withheld.
  return "<CompNfse><Nfse versao=\"2.02\"><InfNfse Id=\"nfse" + Numero + "\"><Numero>" + Numero +
         "</Numero><CodigoVerificacao>ABC" + Numero +
         "</CodigoVerificacao><DataEmissao>2024-03-15T10:21:00</DataEmissao><ValoresNfse>"
         "<BaseCalculo>100.00</BaseCalculo><Aliquota>5.00</Aliquota><ValorIss>5.00</ValorIss>"
         "<ValorLiquidoNfse>100.00</ValorLiquidoNfse></ValoresNfse><PrestadorServico>"
         "<IdentificacaoPrestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal></IdentificacaoPrestador>"
         "<RazaoSocial>Prestador &amp; Filhos</RazaoSocial><Endereco><Endereco>Av. Central"
         "</Endereco><Numero>1</Numero><Bairro>Centro</Bairro><CodigoMunicipio>3550308"
         "</CodigoMunicipio><Uf>SP</Uf><Cep>01001000</Cep></Endereco></PrestadorServico>"
         "<OrgaoGerador><CodigoMunicipio>3550308</CodigoMunicipio><Uf>SP</Uf></OrgaoGerador>"
         "<DeclaracaoPrestacaoServico>" +
         Rps.substr(Inicio, Fim - Inicio) +
         "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
}

std::string ComponenteABRASF::RpsDe(TNFSe& NFSe, std::string* Alertas) {
  std::string Xml, Lista;
  C->ProvedorSelecionado().GeraXmlRps(NFSe, Xml, Lista);
  // Alerts are dropped unless the caller asks for them.
  if (Alertas) *Alertas = Lista;
  return Xml;
}

// Keeps the order and the duplicates, so comparing the result with an expected list checks both.
std::vector<std::string> ComponenteABRASF::Codigos(const TNFSeEventoCollection& Lista) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Lista.Count(); ++I) R.push_back(Lista.PegaItem(I).Codigo);
  return R;
}

}  // namespace NFSe
