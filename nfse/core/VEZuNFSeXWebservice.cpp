/*
 * Carries one service request of a provider to the municipality and hands back the text its answer
 * holds. ExecutaEnvio is the spine: the transport's MontaEnvelope builds the body and a fresh HTTP
 * request, copies are saved, the certificate is checked, Transmite sends, and ExtraiRetorno digs
 * the result out of the answer. Envelope, RetornoWS, Http and FSegredos are the state these steps
 * share, so their order matters; FSegredos holds the texts that OcultaSegredos masks in logs,
 * errors and saved copies. The named operations throw here until a provider's web service defines
 * them. The transports at the end differ in envelope, content type and headers.
 */
#include "nfse/core/VEZuNFSeXWebservice.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeException.h"
#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/CabecalhoSeguranca.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/MensagensNFSe.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

namespace {

namespace fs = std::filesystem;

// Being noreturn, it lets the string functions made by OPERACAO_NAO_IMPLEMENTADA end without a
// return value.
[[noreturn]] void NaoImplementado() {
  throw EVEZuNFSeException(TextoServicoNaoImplementado);
}

// The middle part of the saved files' names: with the prefix "12" a batch is kept as "12-env-lot"
// and its answer as "12-rec", plus the format's extension. An empty part turns that copy off. Rows
// are found by position, so a new TOperacaoNFSe value needs its row at the same place.
struct TPartesArquivo {
  const char* Envio;
  const char* Retorno;
};

// By the operation's ordinal.
constexpr TPartesArquivo PartesArquivo[] = {
    {"env-lot", "rec"},
    {"con-sit", "sit"},
    {"con-lot", "lista-nfse-con-lot"},
    {"con-nfse-rps", "comp-nfse"},
    {"con-nfse", "lista-nfse-con"},
    {"con-nfse-fai", "lista-nfse-fai"},
    {"con-nfse-ser-pres", "lista-nfse-ser-pres"},
    {"con-nfse-ser-tom", "lista-nfse-ser-tom"},
    {"ped-can", "can"},
    {"ger-nfse", "lista-nfse-ger"},
    {"", ""},
    {"env-lot-sinc", "lista-nfse-sinc"},
    {"ped-sub", "sub"},
    {"abr-ses", "ret-abr"},
    {"fec-ses", "ret-fec"},
    {"env-lot-teste", "rec-teste"},
    {"", ""},
    {"ped-token", "ret-token"},
    {"env-eve", "eve"},
    {"con-eve", "eve"},
    {"con-dfe", "dfe"},
    {"con-param", "param"},
    {"con-seqrps", "seqrps"},
    {"con-link", "link"},
    {"con-nfse-chv", "lista-nfse-chv"},
};

// The namespace tells the two SOAP versions apart. They also carry the action differently: 1.1 in
// a SOAPAction header, 1.2 inside the content type.
const char* const Soap11 = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const Soap12 = "http://www.w3.org/2003/05/soap-envelope";

std::string Minusculas(std::string T) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of accented UTF-8 letters are where char is signed.
  std::transform(T.begin(), T.end(), T.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return T;
}

void Substitui(std::string& T, std::string_view De, std::string_view Para) {
  // An empty search text would match at every position and the loop below would not end.
  if (De.empty()) return;
  // The search resumes after the inserted text, so a replacement that contains De is not replaced
  // again.
  for (size_t P = T.find(De); P != std::string::npos; P = T.find(De, P + Para.size()))
    T.replace(P, De.size(), Para);
}

// A rough test that ignores order: "a > b < c" passes too, so a text accepted here can still fail
// to parse.
bool TemMarcacao(const std::string& T) {
  return T.find('<') != std::string::npos && T.find('>') != std::string::npos;
}

// Works only when the text starts with the declaration; leading blanks keep it in place, and so
// does a declaration without its "?>". What follows is trimmed, so a declaration, a line break and
// "<a/>" give "<a/>".
std::string SemDeclaracao(std::string T) {
  if (T.starts_with("<?xml")) {
    const size_t Fim = T.find("?>");
    if (Fim != std::string::npos) T = Utf8::Apara(T.substr(Fim + 2));
  }
  return T;
}

// Looks at the first 50 bytes, without regard to case, and wants "utf-8" after "encoding". The
// usual declaration with version 1.0 and UTF-8 takes 38 bytes, so it fits; a text without a
// declaration answers false.
bool DeclaraUtf8(const std::string& T) {
  const std::string Inicio = Minusculas(T.substr(0, 50));
  const size_t P = Inicio.find("encoding");
  return P != std::string::npos && Inicio.find("utf-8", P) != std::string::npos;
}

// Hexadecimal digits of OpenSSL's random source.
std::string HexAleatorio(int Digitos, bool Limite31Bits) {
  unsigned char Bytes[4];
  // RAND_bytes answers 1 on success; after anything else the bytes must not be used.
  if (RAND_bytes(Bytes, sizeof Bytes) != 1) throw EVEZuNFSeException("Falha ao gerar número aleatório");
  uint32_t N = (uint32_t(Bytes[0]) << 24) | (uint32_t(Bytes[1]) << 16) | (uint32_t(Bytes[2]) << 8) |
               Bytes[3];
  // Clears the top bit so the number fits a signed 32-bit integer: FFFFFFFF becomes 7FFFFFFF.
  if (Limite31Bits) N &= 0x7FFFFFFFu;
  char B[16];
  // Digitos is a minimum width filled with zeros, not a limit: with 8, the number 1A2B gives
  // "00001A2B".
  std::snprintf(B, sizeof B, "%0*X", Digitos, N);
  return B;
}

// The value as a JSON string with its outer quotes, which OcultaSegredos cuts off again. dump
// throws when the text is not valid UTF-8.
std::string JsonTexto(const std::string& Valor) { return nlohmann::json(Valor).dump(); }

// Escapes character by character, so an entity already in the value is escaped once more: "&lt;"
// becomes "&amp;lt;". The apostrophe stays as it is, hence attribute values built with this need
// double quotes.
std::string EscapaXml(const std::string& Valor) {
  std::string R;
  for (char C : Valor) {
    switch (C) {
      case '&': R += "&amp;"; break;
      case '<': R += "&lt;"; break;
      case '>': R += "&gt;"; break;
      case '"': R += "&quot;"; break;
      default: R += C;
    }
  }
  return R;
}

// The element at the end of the path from the root, each step a child of
// any namespace; none when a step is missing.
TElementoXml SegueCaminho(TElementoXml Raiz, const std::vector<std::string>& Tags) {
  // An empty path answers the root itself.
  TElementoXml No = Raiz;
  for (const std::string& Tag : Tags) {
    No = No.FilhoLocal(Tag);
    if (!No) return {};
  }
  return No;
}

}  // namespace

TVEZuNFSeXWebservice::TVEZuNFSeXWebservice(TVEZuNFSeX& Componente, std::string ContentType,
                                           std::string MetodoHttp, std::string URL,
                                           TOperacaoNFSe Operacao)
    : MetodoHttp(std::move(MetodoHttp)),
      URL(std::move(URL)),
      ContentType(std::move(ContentType)),
      Operacao(Operacao),
      FComponente(Componente) {
  // The bound check keeps an operation without a row from reading past the table; its two name
  // parts are then left as they were.
  const size_t Ordem = static_cast<size_t>(Operacao);
  if (Ordem < std::size(PartesArquivo)) {
    PrefixoEnvio = PartesArquivo[Ordem].Envio;
    PrefixoRetorno = PartesArquivo[Ordem].Retorno;
  }
}

// The shorter form for services without a SOAP header.
std::string TVEZuNFSeXWebservice::Executa(const std::string& Acao, const std::string& Mensagem,
                                          const std::vector<std::string>& TagsRetorno,
                                          const std::vector<std::string>& Namespaces) {
  return ExecutaEnvio(Acao, "", Mensagem, TagsRetorno, Namespaces);
}

// Runs one request from message to result. A failure in the certificate check, the sending or the
// extraction leaves as an exception, with the copies made up to that point already saved.
std::string TVEZuNFSeXWebservice::ExecutaEnvio(const std::string& Acao,
                                               const std::string& Cabecalho,
                                               const std::string& Mensagem,
                                               const std::vector<std::string>& TagsRetorno,
                                               const std::vector<std::string>& Namespaces) {
  // A provider may have set the message beforehand, in which case that text is what the plain copy
  // shows. Once filled it stays, so a second call on the same object keeps the first message.
  if (MensagemOriginal.empty()) MensagemOriginal = Mensagem;
  // Must come before the sending: the transports replace Http here, and headers put there earlier
  // are lost.
  Envelope = MontaEnvelope(Mensagem, Acao, Cabecalho, Namespaces);
  // Saved before the certificate check and the sending, so the request is on record even when one
  // of them throws.
  SalvaEnvio(Envelope, MensagemOriginal);
  VerificaCertificado();
  Transmite(Acao);
  // The secret as it came and as each decoding of its entities makes it.
  for (const std::string& Nome : SegredosNoRetorno)
    for (std::string Conteudo : ConteudosDoElemento(RetornoWS, Nome))
      for (int Vez = 0; Vez < 3; ++Vez) {
        // A secret inside XML that is itself carried as text can be escaped more than once. Each
        // round stores the present form and decodes it again; the loop stops when decoding changes
        // nothing, or after three forms.
        for (std::string& Forma : FormasDoSegredo(Conteudo)) FSegredos.push_back(std::move(Forma));
        std::string Decodificado = DecodificaEntidadesHtml(Conteudo);
        if (Decodificado == Conteudo) break;
        Conteudo = std::move(Decodificado);
      }
  // Longest first, or a short secret would break up a longer one: masking "abc" before "abcdef"
  // would leave "********def" in the text. It has to be done before the answer is saved below.
  std::stable_sort(FSegredos.begin(), FSegredos.end(),
                   [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
  // Kept before the extraction, which throws on a SOAP fault; the raw answer is then still there
  // to look at.
  SalvaRetornoSoap(RetornoWS);
  HtmlRetorno.clear();
  // Some answers carry a page in this element. The cut stops before the closing tag, which is why
  // it is added back; when the closing tag is missing, the rest of the answer is taken.
  const size_t Inicio = RetornoWS.find("<codigo_html>");
  if (Inicio != std::string::npos) {
    const size_t Fim = RetornoWS.find("</codigo_html>", Inicio);
    HtmlRetorno = RetornoWS.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio) +
                  "</codigo_html>";
    Substitui(HtmlRetorno, "&lt;", "<");
    Substitui(HtmlRetorno, "&gt;", ">");
    Substitui(HtmlRetorno, "&quot;", "\"");
  }
  // When this throws, the extracted copy below is not written.
  const std::string Resultado = ExtraiRetorno(RetornoWS, TagsRetorno);
  SalvaRetorno(Resultado);
  return Resultado;
}

std::string TVEZuNFSeXWebservice::PegaHostUrl() const { return HostDaUrl(URL); }

// The second parameter has no effect here. Empty texts raise no log event, and the others are
// masked before the application sees them.
void TVEZuNFSeXWebservice::RegistraLog(const std::string& Texto, bool) {
  if (Texto.empty()) return;
  bool Tratado = false;
  FComponente.DisparaGerarLog(OcultaSegredos(Texto), Tratado);
}

// What becomes of the error is up to the component's TrataErro. SalvaArquivo relies on it being
// able to return, since it answers false after this call.
void TVEZuNFSeXWebservice::GeraExcecao(const std::string& Texto, const std::exception* Erro) {
  FComponente.TrataErro(OcultaSegredos(Texto), Erro);
}

// Answers the trimmed content of the Body element, whatever its prefix. Plain text, markup without
// a Body and markup that does not parse come back unchanged, so callers can pass any answer
// through it.
std::string TVEZuNFSeXWebservice::ExtraiCorpoSoap(const std::string& Xml) {
  if (!TemMarcacao(Xml)) return Xml;
  try {
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    const TElementoXml Corpo = Doc.Raiz().LocalizaLocal("Body");
    if (!Corpo) return Xml;
    return Utf8::Apara(Corpo.XmlInterno());
  } catch (const EXmlInvalido&) {
    return Xml;
  }
}

// Keeps the letters and digits of PrefixoArquivo, so separators cannot reach the file name:
// "12/A-3" gives "12A3". With nothing left the present time is used, to the second, and two calls
// may then give different names.
std::string TVEZuNFSeXWebservice::GeraPrefixoArquivo() {
  std::string R;
  for (char C : PrefixoArquivo)
    if (std::isalnum(static_cast<unsigned char>(C))) R += C;
  return R.empty() ? FormatDateTime("yyyymmddhhnnss", Now()) : R;
}

bool TVEZuNFSeXWebservice::SalvaCopia(const std::string& Nome, const std::string& Conteudo,
                                      bool Xml) {
  // Formats other than XML lose the declaration and go through SalvaArquivo, which writes
  // Windows-1252.
  if (!Xml) return SalvaArquivo(Nome, OcultaSegredos(SemDeclaracao(Conteudo)), PastaSalvar);
  // A declaration stays only when it names UTF-8; the XML copy is written by the component itself.
  const std::string Texto = DeclaraUtf8(Conteudo) ? Conteudo : SemDeclaracao(Conteudo);
  return FComponente.SalvaArquivoXml(Nome, OcultaSegredos(Texto), PastaSalvar);
}

void TVEZuNFSeXWebservice::SalvaEnvio(const std::string& TextoEnvelope,
                                      const std::string& Mensagem) {
  if (PrefixoEnvio.empty()) return;
  const TConfigGeral& Geral = FComponente.ProvedorSelecionado().PegaConfigGeral();
  // Built once, so the message and its envelope share a name even when the prefix comes from the
  // clock.
  const std::string Base = GeraPrefixoArquivo() + "-" + PrefixoEnvio;
  // Two independent switches: the general one keeps the message, as "12-env-lot", and the web
  // service one keeps the envelope, as "12-env-lot-soap".
  if (FComponente.Configuracoes().Geral().Salvar)
    SalvaCopia(Base + ExtensaoDoFormato(Geral.FormatoArqEnvio), Mensagem,
               Geral.FormatoArqEnvio == TFormatoArq::tfaXml);
  if (FComponente.Configuracoes().WebServices().Salvar)
    SalvaCopia(Base + "-soap" + ExtensaoDoFormato(Geral.FormatoArqEnvioSoap), TextoEnvelope,
               Geral.FormatoArqEnvioSoap == TFormatoArq::tfaXml);
}

// Follows the web service switch, as the saved envelope does; SalvaRetorno follows the general
// one.
void TVEZuNFSeXWebservice::SalvaRetornoSoap(const std::string& Retorno) {
  if (PrefixoRetorno.empty() || !FComponente.Configuracoes().WebServices().Salvar) return;
  const TFormatoArq Formato =
      FComponente.ProvedorSelecionado().PegaConfigGeral().FormatoArqRetornoSoap;
  const std::string Nome =
      GeraPrefixoArquivo() + "-" + PrefixoRetorno + "-soap" + ExtensaoDoFormato(Formato);
  if (Formato == TFormatoArq::tfaXml) {
    SalvaCopia(Nome, Retorno, true);
    return;
  }
  // Return type 1 of the NFS-e query is treated as a PDF, so the text is not searched for a
  // declaration to cut.
  const bool Pdf = FComponente.WebService().ConsultaNFSe.InfConsultaNFSe().TipoRetorno == 1;
  SalvaArquivo(Nome, OcultaSegredos(Pdf ? Retorno : SemDeclaracao(Retorno)), PastaSalvar);
}

void TVEZuNFSeXWebservice::SalvaRetorno(const std::string& Retorno) {
  if (PrefixoRetorno.empty() || !FComponente.Configuracoes().Geral().Salvar) return;
  const TFormatoArq Formato = FComponente.ProvedorSelecionado().PegaConfigGeral().FormatoArqRetorno;
  const std::string Nome = GeraPrefixoArquivo() + "-" + PrefixoRetorno + ExtensaoDoFormato(Formato);
  if (Formato == TFormatoArq::tfaXml) {
    SalvaCopia(Nome, Retorno, true);
    return;
  }
  // Recognised by the file signature in the content itself, not by what was asked. Such content
  // skips the masking and the trimming, since text replaced inside a PDF would shift its parts.
  const bool Pdf = Retorno.find("%PDF-") != std::string::npos;
  SalvaArquivo(Nome, Pdf ? Retorno : OcultaSegredos(SemDeclaracao(Retorno)), PastaSalvar);
}

// The folder comes from the first of these that is not empty: the path inside Nome, Pasta, the
// configured save path. Missing folders are created. A failure goes to the component's error
// handling and, if that returns, the answer is false.
bool TVEZuNFSeXWebservice::SalvaArquivo(const std::string& Nome, const std::string& Conteudo,
                                        const std::string& Pasta) {
  try {
    const fs::path Caminho(Nome);
    if (!Caminho.has_filename()) throw EVEZuNFSeException("Nome de arquivo não informado");
    fs::path Destino = Caminho.parent_path();
    if (Destino.empty()) Destino = Pasta;
    if (Destino.empty()) Destino = FComponente.Configuracoes().Arquivos().PathSalvar();
    fs::create_directories(Destino);
    std::string Texto = Conteudo;
    Substitui(Texto, "<-><->", "");
    // Binary mode keeps the line ends as they are in the text on every platform; trunc replaces an
    // earlier file of the same name.
    std::ofstream Saida(Destino / Caminho.filename(), std::ios::binary | std::ios::trunc);
    Saida << Utf8ParaWindows1252(Texto);
    // A stream reports failure through its state, not by an exception, so opening and writing are
    // both tested here.
    if (!Saida) throw EVEZuNFSeException("Falha de escrita");
    return true;
  } catch (const std::exception& E) {
    GeraExcecao(ErroAoSalvar, &E);
    return false;
  }
}

// The configured key goes out as it stands; when a service expects a scheme such as "Bearer"
// before it, the key must already include it.
void TVEZuNFSeXWebservice::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  if (!FComponente.ProvedorSelecionado().PegaConfigGeral().UseAuthorizationHeader) return;
  Cabecalhos.push_back("Authorization: " +
                       FComponente.Configuracoes().Geral().Emitente.WSChaveAutoriz);
}

// Plain text and empty answers come back without parsing. With tags, markup that does not parse
// raises EXmlInvalido to the caller; without tags it is returned as it is.
std::string TVEZuNFSeXWebservice::ExtraiRetorno(const std::string& Retorno,
                                                const std::vector<std::string>& Tags) {
  const std::string Texto = AjustaXmlRetorno(Retorno);
  if (Texto.empty()) return {};
  if (!TemMarcacao(Texto)) return Texto;
  // No path asked for means the whole body. FalhaSemCaminho adds a look for a SOAP fault first,
  // and a text that cannot be parsed is then simply not a fault.
  if (Tags.empty()) {
    if (FalhaSemCaminho) try {
        LevantaFalhaSoap(TArvoreXml::Le(Texto));
      } catch (const EXmlInvalido&) {
      }
    return Texto;
  }
  const TArvoreXml Doc = TArvoreXml::Le(Texto);
  // Tested before the path is followed; otherwise a fault would fall back to the root below and be
  // returned as if it were a result.
  LevantaFalhaSoap(Doc);
  const TElementoXml Raiz = Doc.Raiz();
  TElementoXml No = Raiz;
  // A root named "a" is taken whole, without following the tags.
  if (Raiz.Nome() != "a") {
    No = SegueCaminho(Raiz, Tags);
    // Falls back step by step: the full path, the first tag alone, the root. With the tags R and
    // out, "<X><R>5</R></X>" has no out, so R is used and the result is "5", or "<R>5</R>" when
    // ExtrairComoXml is on.
    if (!No) No = Raiz.FilhoLocal(Tags.front());
    if (!No) No = Raiz;
  }
  return ExtrairComoXml ? No.XmlExterno() : No.Texto();
}

std::string TVEZuNFSeXWebservice::AjustaXmlRetorno(const std::string& Retorno) {
  return ExtraiCorpoSoap(Retorno);
}

// Throws when the root, or a direct child of it, is a Fault, and otherwise returns quietly. Deeper
// faults are not looked for, so the caller passes the content of the body.
void TVEZuNFSeXWebservice::LevantaFalhaSoap(const TArvoreXml& Documento) {
  const TElementoXml Raiz = Documento.Raiz();
  const TElementoXml Falha = Raiz.NomeLocal() == TagFault ? Raiz : Raiz.FilhoLocal(TagFault);
  if (!Falha) return;
  const TElementoXml Codigo = Falha.FilhoLocal(TagFaultCode);
  const TElementoXml Texto = Falha.FilhoLocal(TagFaultString);
  // The SOAP 1.1 form; one of the two elements is enough. A fault with just the text "X" is raised
  // as "999 - X".
  if (Codigo || Texto) {
    const std::string C = Utf8::Apara(Codigo.Texto()), T = Utf8::Apara(Texto.Texto());
    throw EVEZuNFSeException(OcultaSegredos((C.empty() ? "999" : C) + " - " +
                                            (T.empty() ? "Erro Desconhecido." : T)));
  }
  // The SOAP 1.2 form, with its three parts joined. An absent part leaves its place empty, as in
  // "S - R - " without a Detail.
  throw EVEZuNFSeException(OcultaSegredos(Utf8::Apara(Falha.FilhoLocal("Code").Texto()) + " - " +
                                          Utf8::Apara(Falha.FilhoLocal("Reason").Texto()) + " - " +
                                          Utf8::Apara(Falha.FilhoLocal("Detail").Texto())));
}

// Also sets FComCertificado, which ExecutaHttp passes on, so it has to run before Transmite.
void TVEZuNFSeXWebservice::VerificaCertificado() {
  TDFeSSL& SSL = FComponente.SSL();
  FComCertificado = FComponente.ProvedorSelecionado().PegaConfigGeral().UseCertificateHTTP &&
                    SSL.CertificadoConfigurado();
  if (!FComCertificado || !FComponente.Configuracoes().Certificados().VerificarValidade) return;
  const TDateTime Vencimento = SSL.DataVencimento();
  // An expired certificate stops the request here, before anything is sent.
  if (Now() > Vencimento)
    throw EVEZuNFSeException("Data de Validade do Certificado já expirou: " +
                             FormatDateTime("dd/mm/yyyy", Vencimento));
}

// Repeats the sending until it succeeds or the application's error handler gives up. There is no
// limit of attempts here: a handler that keeps asking for a retry keeps the loop going.
void TVEZuNFSeXWebservice::Transmite(const std::string& Acao) {
  for (;;) {
    int CodigoHttp = 0, CodigoInterno = 0;
    try {
      // Cleared on each attempt so that text of a failed one is not taken for the new answer.
      RetornoWS.clear();
      // The application's own transmission takes the place of the HTTP one altogether: PreparaHttp
      // does not run, and the headers gathered in Http are not handed over.
      if (FComponente.OnTransmit) {
        FComponente.OnTransmit(Envelope, URL, Acao, ContentType, RetornoWS, CodigoHttp,
                               CodigoInterno);
        if (CodigoInterno != 0) throw EVEZuNFSeException("Erro ao Transmitir");
      } else {
        ExecutaHttp(CodigoHttp, CodigoInterno);
      }
      return;
    } catch (const std::exception&) {
      // Without a handler the exception goes on to the caller of the operation.
      if (!FComponente.OnTransmitError) throw;
      bool Retentar = false, Tratado = false;
      FComponente.OnTransmitError(CodigoHttp, CodigoInterno, URL, Envelope, Acao, Retentar,
                                  Tratado);
      // A retry wins over Tratado. Tratado alone ends as if sent, and ExecutaEnvio continues with
      // whatever RetornoWS holds, perhaps nothing. With neither set, the original exception is
      // thrown again.
      if (Retentar) continue;
      if (Tratado) return;
      throw;
    }
  }
}

// Sends Http and fills RetornoWS. Failures of every kind in it, a SOAP fault included, come out as
// one EVEZuNFSeException that gives both codes, the URL and the cause.
void TVEZuNFSeXWebservice::ExecutaHttp(int& CodigoHttp, int& CodigoInterno) {
  TDFeSSL& SSL = FComponente.SSL();
  try {
    PreparaHttp();
    TRespostaHttp Resposta;
    try {
      Resposta = SSL.ExecutaRequisicao(Http, FComCertificado);
    } catch (...) {
      // The codes are read even when the request throws, because the message below and
      // OnTransmitError need them.
      CodigoHttp = SSL.HTTPResultCode();
      CodigoInterno = SSL.InternalErrorCode();
      throw;
    }
    CodigoHttp = SSL.HTTPResultCode();
    CodigoInterno = SSL.InternalErrorCode();
    // FRetornoBruto keeps the bytes of the answer untouched, without the conversion to text.
    RetornoWS = FRetornoBruto ? Resposta.Corpo : TextoDaResposta(Resposta, Resposta.Corpo);
    // An empty answer counts as a failed transmission, so OnTransmitError gets a chance to retry
    // it.
    if (RetornoWS.empty()) throw EVEZuNFSeException(TextoMensagem(TMensagemNFSe::msgXmlVazio).Texto);
    if (TemMarcacao(RetornoWS)) VerificaRespostaHttp();
  } catch (const std::exception& E) {
    // The fixed text takes 34 characters and two integers at most 11 each, 56 in all with signs,
    // so 64 is enough.
    char Cabecalho[64];
    std::snprintf(Cabecalho, sizeof Cabecalho, "Erro Interno: %d\r\nErro HTTP: %d\r\nURL: ",
                  CodigoInterno, CodigoHttp);
    throw EVEZuNFSeException(std::string(Cabecalho) + URL + "\r\n" + SSL.DescricaoErroHttp() +
                             "\r\n" + E.what());
  }
}

void TVEZuNFSeXWebservice::PreparaHttp() {
  Http.Url = URL;
  Http.Metodo = MetodoHttp;
  Http.MimeType = ContentType;
  IncluiAutorizacao(Http.Cabecalhos);
  Http.Corpo.clear();
  // Methods other than POST go without a body. The envelope is held in UTF-8 and converted only at
  // this point, so the saved copy and the log work on the unconverted text.
  if (MetodoHttp == "POST") Http.Corpo = FCorpoWindows1252 ? Utf8ParaWindows1252(Envelope) : Envelope;
}

void TVEZuNFSeXWebservice::VerificaRespostaHttp() {
  const int Status = FComponente.SSL().HTTPResultCode();
  // Only error answers that declare UTF-8 are looked into. A status of 500 with a Fault raises the
  // service's own code and text; without one, the method returns and ExtraiRetorno deals with the
  // answer.
  if (!DeclaraUtf8(RetornoWS) || Status == 200 || Status == 201 || Status == 202) return;
  std::optional<TArvoreXml> Doc;
  try {
    Doc = TArvoreXml::Le(ExtraiCorpoSoap(RetornoWS));
  } catch (const EXmlInvalido&) {
    return;
  }
  LevantaFalhaSoap(*Doc);
}

// Builds the credentials markup that a provider places in its message. The address is checked
// before the credentials are read.
std::string TVEZuNFSeXWebservice::BlocoCredenciais(const TBlocoCredenciais& Bloco) {
  const TConfigGeral& Geral = FComponente.ProvedorSelecionado().PegaConfigGeral();
  ExigeHttpsParaCredenciais(URL, NomeProvedor(Geral.Provedor));
  const TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const bool Homologacao = Conf.WebServices().AmbienteCodigo() == 2;
  TBlocoMontado Montado = MontaBlocoCredenciais(
      Bloco, {Conf.Geral().Emitente, Conf.Geral().CodigoMunicipio(), Homologacao, Geral.Params});
  // Recorded before the markup is handed out, so copies and logs made from it afterwards are
  // masked.
  GuardaSegredos(std::move(Montado.Segredos));
  return Montado.Xml;
}

void TVEZuNFSeXWebservice::GuardaSegredos(std::vector<std::string> Formas) {
  for (std::string& Forma : Formas) FSegredos.push_back(std::move(Forma));
  // Restores the longest-first order that OcultaSegredos depends on after each addition.
  std::stable_sort(FSegredos.begin(), FSegredos.end(),
                   [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
}

void TVEZuNFSeXWebservice::CabecalhosCredenciais(const std::vector<TCabecalhoCredencial>& Lista,
                                                 std::vector<std::string>& Cabecalhos) {
  const TConfigGeral& Geral = FComponente.ProvedorSelecionado().PegaConfigGeral();
  ExigeHttpsParaCredenciais(URL, NomeProvedor(Geral.Provedor));
  const TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  // Gathered once for the whole list. It includes the token of the GerarToken service, so a header
  // that uses it needs that service to have run before.
  const TOrigemCredenciais Origem{Conf.Geral().Emitente, Conf.Geral().CodigoMunicipio(),
                                  Conf.WebServices().AmbienteCodigo() == 2, Geral.Params,
                                  FComponente.WebService().GerarToken.Token};
  for (const TCabecalhoCredencial& Cabecalho : Lista) {
    if (UsaUsuarioSenha(Cabecalho)) {
      // Read just for the check that both are filled in; the header itself is built from Origem.
      std::string Usuario, Senha;
      ExigeUsuarioSenha(Usuario, Senha);
    }
    TCabecalhoMontado Montado = MontaCabecalhoCredencial(Cabecalho, Origem);
    GuardaSegredos(std::move(Montado.Segredos));
    Cabecalhos.push_back(std::move(Montado.Linha));
  }
}

// The SOAP security header of the given kind. A kind other than the two handled here gives an
// empty text, which the envelope turns into an empty Header.
std::string TVEZuNFSeXWebservice::CabecalhoSeguranca(TCabecalhoSeguranca Tipo) {
  const TConfiguracoesNFSe& Conf = FComponente.Configuracoes();
  const TEmitenteConfNFSe& Emitente = Conf.Geral().Emitente;
  if (Tipo == TCabecalhoSeguranca::csDigest) {
    // One instant serves both the token and the zone offset, so the two agree even around a change
    // to daylight saving time.
    const TDateTime Instante = Agora();
    // The configured time zone rules have to be in place before ObtemFusoHorario is asked below.
    ObtemConfFusoHorario().Copia(Conf.WebServices().TimeZoneConf);
    const TTokenDigest Token =
        CalculaTokenDigest(Emitente.CNPJ, Sorteia(99999999), Instante,
                           ObtemFusoHorario(Conf.WebServices().UF(), Instante));
    return MontaCabecalhoDigest(Emitente.WSUser, Token);
  }
  if (Tipo != TCabecalhoSeguranca::csUsuarioSenha) return {};
  ExigeHttpsParaCredenciais(
      URL, NomeProvedor(FComponente.ProvedorSelecionado().PegaConfigGeral().Provedor));
  TCabecalhoSegurancaMontado Montado = MontaCabecalhoUsuarioSenha(Emitente);
  GuardaSegredos(std::move(Montado.Segredos));
  return Montado.Xml;
}

// Replaces the recorded secrets first, then the four configured ones in the forms they take in
// JSON, XML and addresses. The text comes by value, so the caller's copy, such as the envelope to
// send, is unaffected.
std::string TVEZuNFSeXWebservice::OcultaSegredos(std::string Texto) const {
  for (const std::string& Forma : FSegredos) Substitui(Texto, Forma, "********");
  const TEmitenteConfNFSe& E = FComponente.Configuracoes().Geral().Emitente;
  for (const std::string* Segredo : {&E.WSSenha, &E.WSFraseSecr, &E.WSChaveAcesso, &E.WSChaveAutoriz}) {
    if (Segredo->empty()) continue;
    const std::string Json = JsonTexto(*Segredo);
    // Without the outer quotes, so the value is also found inside a longer JSON string.
    Substitui(Texto, Json.substr(1, Json.size() - 2), "********");
    for (const std::string& Forma : FormasDoSegredo(*Segredo)) Substitui(Texto, Forma, "********");
    // The escaped form goes before the raw one: for a secret "a&", masking the raw form first
    // would turn "a&amp;" into "********amp;".
    Substitui(Texto, EscapaXml(*Segredo), "********");
    Substitui(Texto, *Segredo, "********");
    // As an address carries it: trimmed and percent-encoded.
    if (const std::string Aparado = Utf8::Apara(*Segredo); !Aparado.empty()) {
      Substitui(Texto, CodificaParteUrl(Aparado), "********");
      Substitui(Texto, Aparado, "********");
    }
  }
  return Texto;
}

// Answers both values trimmed, so a value of blanks counts as missing. A missing one is reported
// through GeraExcecao with the provider and the property to fill in.
void TVEZuNFSeXWebservice::ExigeUsuarioSenha(std::string& Usuario, std::string& Senha) {
  const TEmitenteConfNFSe& E = FComponente.Configuracoes().Geral().Emitente;
  Usuario = Utf8::Apara(E.WSUser);
  Senha = Utf8::Apara(E.WSSenha);
  const std::string Nome = NomeProvedor(FComponente.ProvedorSelecionado().PegaConfigGeral().Provedor);
  const auto Exige = [&](const std::string& Valor, const char* Propriedade) {
    if (Valor.empty())
      GeraExcecao("O provedor " + Nome + " necessita que a propriedade: Configuracoes.Geral.Emitente." + Propriedade +
                  " seja informada.");
  };
  Exige(Usuario, "WSUser");
  Exige(Senha, "WSSenha");
}

// The file name stated in the multipart bodies, such as "12-env-lot.xml". It may come from the
// clock, so a body that repeats it should ask once.
std::string TVEZuNFSeXWebservice::NomeArquivoEnvio() {
  return GeraPrefixoArquivo() + "-" + PrefixoEnvio + ".xml";
}

// Defines the base version of an operation, which ignores its arguments and throws. A provider's
// web service overrides those its municipality offers.
#define OPERACAO_NAO_IMPLEMENTADA(Nome)                                                 \
  std::string TVEZuNFSeXWebservice::Nome(const std::string&, const std::string&) { \
    NaoImplementado();                                                             \
  }
OPERACAO_NAO_IMPLEMENTADA(Recepcionar)
OPERACAO_NAO_IMPLEMENTADA(ConsultarLote)
OPERACAO_NAO_IMPLEMENTADA(ConsultarSituacao)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSePorRps)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSe)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSePorChave)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSePorFaixa)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSeServicoPrestado)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSeServicoTomado)
OPERACAO_NAO_IMPLEMENTADA(ConsultarLinkNFSe)
OPERACAO_NAO_IMPLEMENTADA(Cancelar)
OPERACAO_NAO_IMPLEMENTADA(GerarNFSe)
OPERACAO_NAO_IMPLEMENTADA(RecepcionarSincrono)
OPERACAO_NAO_IMPLEMENTADA(SubstituirNFSe)
OPERACAO_NAO_IMPLEMENTADA(GerarToken)
OPERACAO_NAO_IMPLEMENTADA(AbrirSessao)
OPERACAO_NAO_IMPLEMENTADA(FecharSessao)
OPERACAO_NAO_IMPLEMENTADA(TesteEnvio)
OPERACAO_NAO_IMPLEMENTADA(EnviarEvento)
OPERACAO_NAO_IMPLEMENTADA(ConsultarEvento)
OPERACAO_NAO_IMPLEMENTADA(ConsultarDFe)
OPERACAO_NAO_IMPLEMENTADA(ConsultarParam)
OPERACAO_NAO_IMPLEMENTADA(ConsultarSeqRps)
#undef OPERACAO_NAO_IMPLEMENTADA

// Transports.

namespace {

std::string EnvelopeSoap(const char* Namespace, const std::string& Mensagem,
                         const std::string& Cabecalho, const std::vector<std::string>& Namespaces) {
  // Namespaces holds complete attribute texts, since they are joined to the envelope's own
  // declaration with just a space between.
  std::string Atributos = DeclaracaoNamespace("soapenv", Namespace);
  for (const std::string& Ns : Namespaces) Atributos += " " + Ns;
  TMensagemXml R;
  R.Abre("soapenv:", "Envelope", Atributos);
  if (Cabecalho.empty())
    R.Vazio("soapenv:", "Header");
  else
    R.Envolve("soapenv:", "Header", Cabecalho);
  return R.Envolve("soapenv:", "Body", Mensagem).Fecha("soapenv:", "Envelope").Xml();
}

}  // namespace

std::string TVEZuNFSeXWebserviceSoap11::MontaEnvelope(const std::string& Mensagem,
                                                      const std::string& Acao,
                                                      const std::string& Cabecalho,
                                                      const std::vector<std::string>& Namespaces) {
  // Starting from an empty request keeps a second call on the same object from sending the action
  // header twice.
  Http = TRequisicaoHttp();
  // "Name;" is how an empty header is sent.
  Http.Cabecalhos.push_back(Acao.empty() ? "SOAPAction;" : "SOAPAction: " + Acao);
  return EnvelopeSoap(Soap11, Mensagem, Cabecalho, Namespaces);
}

// ContentType is copied into the base and moved only afterwards, into the field: the base is built
// first, and moving it there would leave FContentTypeBase empty.
TVEZuNFSeXWebserviceSoap12::TVEZuNFSeXWebserviceSoap12(TVEZuNFSeX& Componente,
                                                       std::string ContentType,
                                                       std::string MetodoHttp, std::string URL,
                                                       TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebservice(Componente, ContentType, std::move(MetodoHttp), std::move(URL),
                           Operacao),
      FContentTypeBase(std::move(ContentType)) {}

std::string TVEZuNFSeXWebserviceSoap12::MontaEnvelope(const std::string& Mensagem,
                                                      const std::string& Acao,
                                                      const std::string& Cabecalho,
                                                      const std::vector<std::string>& Namespaces) {
  Http = TRequisicaoHttp();
  // Built from the untouched base each time, so actions do not pile up: "application/soap+xml"
  // with the action "a" gives application/soap+xml;action="a". An empty action still appears, as
  // action="".
  ContentType = FContentTypeBase + ";action=\"" + Acao + "\"";
  return EnvelopeSoap(Soap12, Mensagem, Cabecalho, Namespaces);
}

// The message is the body as it stands. The SOAP header and the namespaces are ignored, as there
// is no envelope to hold them.
std::string TVEZuNFSeXWebserviceNoSoap::MontaEnvelope(const std::string& Mensagem,
                                                      const std::string& Acao,
                                                      const std::string&,
                                                      const std::vector<std::string>&) {
  Http = TRequisicaoHttp();
  // "Name;" is how an empty header is sent.
  Http.Cabecalhos.push_back(Acao.empty() ? "SOAPAction;" : "SOAPAction: " + Acao);
  return Mensagem;
}

// With no envelope to open, an element named Body belongs to the answer itself and stays.
std::string TVEZuNFSeXWebserviceNoSoap::ExtraiCorpoSoap(const std::string& Xml) { return Xml; }

TVEZuNFSeXWebserviceRest::TVEZuNFSeXWebserviceRest(TVEZuNFSeX& Componente,
                                                   std::string ContentType,
                                                   std::string MetodoHttp, std::string URL,
                                                   TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebserviceNoSoap(Componente, "application/xml", std::move(MetodoHttp),
                                 std::move(URL), Operacao) {
  // The parameter hides the field of the same name, hence this. A given type replaces the
  // "application/xml" passed to the base.
  if (!ContentType.empty()) this->ContentType = std::move(ContentType);
  FCorpoWindows1252 = true;
}

// Unlike the plain-XML transport, it sends no SOAPAction header and drops the action.
std::string TVEZuNFSeXWebserviceRest::MontaEnvelope(const std::string& Mensagem,
                                                    const std::string&, const std::string&,
                                                    const std::vector<std::string>&) {
  Http = TRequisicaoHttp();
  return Mensagem;
}

TVEZuNFSeXWebserviceRest2::TVEZuNFSeXWebserviceRest2(TVEZuNFSeX& Componente,
                                                     std::string ContentType,
                                                     std::string MetodoHttp, std::string URL,
                                                     TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebserviceNoSoap(Componente, "application/xml", std::move(MetodoHttp),
                                 std::move(URL), Operacao) {
  if (!ContentType.empty()) this->ContentType = std::move(ContentType);
  FCorpoWindows1252 = true;
}

std::string TVEZuNFSeXWebserviceRest2::MontaEnvelope(const std::string& Mensagem,
                                                     const std::string& Acao, const std::string&,
                                                     const std::vector<std::string>&) {
  Http = TRequisicaoHttp();
  // An action goes as the plain-XML transport sends it.
  if (!Acao.empty()) Http.Cabecalhos.push_back("SOAPAction: " + Acao);
  std::string Usuario, Senha;
  // The body carries both values, so they are demanded before it is built.
  ExigeUsuarioSenha(Usuario, Senha);
  ExigeHttpsParaCredenciais(
      URL, NomeProvedor(FComponente.ProvedorSelecionado().PegaConfigGeral().Provedor));
  std::string Xml = Mensagem;
  // Line breaks are removed without a space in their place, so a message must not rely on one to
  // separate attributes. The message "<a/>" with user u and password p gives {"xml": "<a/>",
  // "usuario": "u", "senha": "p"}.
  Substitui(Xml, "\n", "");
  Substitui(Xml, "\r", "");
  return "{\"xml\": " + JsonTexto(Xml) + ", \"usuario\": " + JsonTexto(Usuario) +
         ", \"senha\": " + JsonTexto(Senha) + "}";
}

// The content type given is ignored, because a multipart type has to name the boundary made here.
TVEZuNFSeXWebserviceMulti1::TVEZuNFSeXWebserviceMulti1(TVEZuNFSeX& Componente, std::string,
                                                       std::string MetodoHttp, std::string URL,
                                                       TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebserviceNoSoap(Componente, "", std::move(MetodoHttp), std::move(URL),
                                 Operacao) {
  // Made once per object, so the content type and the bodies built later agree on it.
  Boundary = HexAleatorio(8, true) + "_limite_multipart";
  ContentType = "multipart/form-data; boundary=\"" + Boundary + "\"";
  FCorpoWindows1252 = true;
}

std::string TVEZuNFSeXWebserviceMulti1::MontaEnvelope(const std::string& Mensagem,
                                                      const std::string&, const std::string&,
                                                      const std::vector<std::string>&) {
  Http = TRequisicaoHttp();
  std::string Usuario, Senha;
  ExigeUsuarioSenha(Usuario, Senha);
  const std::string Linha = "--" + Boundary + "\r\n";
  const std::string Campo = "Content-Disposition: form-data; name=";
  // Three parts: login, senha and the message as the file f1. A blank line ends the headers of
  // each, and the last boundary carries two more hyphens, which close the body.
  return Linha + Campo + "\"login\"\r\n\r\n" + Usuario + "\r\n" + Linha + Campo +
         "\"senha\"\r\n\r\n" + Senha + "\r\n" + Linha + Campo + "\"f1\"; filename=\"" +
         NomeArquivoEnvio() + "\"\r\nContent-Type: text/xml\r\n\r\n" + Mensagem + "\r\n--" +
         Boundary + "--\r\n";
}

TVEZuNFSeXWebserviceMulti2::TVEZuNFSeXWebserviceMulti2(TVEZuNFSeX& Componente, std::string,
                                                       std::string MetodoHttp, std::string URL,
                                                       TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebserviceNoSoap(Componente, "", std::move(MetodoHttp), std::move(URL),
                                 Operacao) {
  // All 32 random bits are used here, still within eight digits.
  Boundary = "----=_Part_3_" + HexAleatorio(8, false);
  ContentType = "multipart/form-data; boundary=\"" + Boundary + "\"";
  FCorpoWindows1252 = true;
}

std::string TVEZuNFSeXWebserviceMulti2::MontaEnvelope(const std::string& Mensagem,
                                                      const std::string&, const std::string&,
                                                      const std::vector<std::string>&) {
  Http = TRequisicaoHttp();
  const std::string Nome = NomeArquivoEnvio();
  // A single part that holds the message. The charset it states matches the Windows-1252
  // conversion PreparaHttp makes, so the two must be changed together.
  return "--" + Boundary + "\r\nContent-Type: text/xml; charset=Cp1252; name=" + Nome +
         "\r\nContent-Transfer-Encoding: binary\r\nContent-Disposition: form-data; name=\"" +
         Nome + "\"; filename=\"" + Nome + "\"\r\n\r\n" + Mensagem + "\r\n--" + Boundary +
         "--\r\n";
}

}  // namespace NFSe
