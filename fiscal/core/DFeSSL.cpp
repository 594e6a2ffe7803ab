/*
 * Signs XML, validates it against schemas and exchanges HTTP messages, all with one certificate
 * and one HTTP client. The certificate setters store a value and drop the loaded certificate;
 * CarregaCertificado loads it again at the first operation that needs it and keeps it for the next
 * ones. Every request passes through PreparaCliente, which copies the public settings into the
 * shared client, so a setting changed between two calls holds from the next request on. The
 * cryptography, XML and HTTP errors caught here are raised again as EVEZuDFeException with the
 * same text.
 */
#include "fiscal/core/DFeSSL.h"

#include <openssl/crypto.h>

#include <filesystem>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/net/ClienteHttp.h"
#include "platform/xml/DocumentoXml.h"
#include "platform/xml/EsquemaXml.h"

namespace {

void Indisponivel(const char* Biblioteca) {
  throw EVEZuDFeException(std::string("A biblioteca ") + Biblioteca +
                          " não existe neste sistema: configure SSLLib como libOpenSSL.");
}

// OPENSSL_cleanse overwrites the bytes in a way the compiler does not optimize away; clear alone
// would set the length to zero and leave the text in memory.
void Apaga(std::string& Segredo) {
  OPENSSL_cleanse(Segredo.data(), Segredo.size());
  Segredo.clear();
}

}  // namespace

TDFeSSL::TDFeSSL() : FHttp(std::make_unique<TClienteHttp>()) {}

// Defined here rather than in the header because unique_ptr needs the complete TClienteHttp to
// delete it, and the header only declares that class.
TDFeSSL::~TDFeSSL() { Apaga(FSenha); }

void TDFeSSL::AtribuiURLPFX(const std::string& Valor) {
  FURLPFX = Valor;
  DescarregaCertificado();
}

void TDFeSSL::AtribuiArquivoPFX(const std::string& Valor) {
  FArquivoPFX = Valor;
  DescarregaCertificado();
}

void TDFeSSL::AtribuiDadosPFX(const std::string& Valor) {
  FDadosPFX = Valor;
  DescarregaCertificado();
}

void TDFeSSL::AtribuiNumeroSerie(const std::string& Valor) {
  FNumeroSerie = Valor;
  DescarregaCertificado();
}

void TDFeSSL::AtribuiSenha(const std::string& Valor) {
  // Wiped before the assignment, which may move to a new buffer and free the old one with the
  // previous password still in it.
  Apaga(FSenha);
  FSenha = Valor;
  DescarregaCertificado();
}

// The first library refused raises, so the order of the tests decides which name the user reads.
// SSLCryptLib is tested on every call; the other two only when the operation uses them.
void TDFeSSL::ConfereBibliotecas(bool Http, bool Assinatura) const {
  if (SSLCryptLib == cryCapicom) Indisponivel("cryCapicom");
  if (SSLCryptLib == cryWinCrypt) Indisponivel("cryWinCrypt");
  if (Http && SSLHttpLib == httpWinINet) Indisponivel("httpWinINet");
  if (Http && SSLHttpLib == httpWinHttp) Indisponivel("httpWinHttp");
  if (Http && SSLHttpLib == httpIndy) Indisponivel("httpIndy");
  if (Assinatura && SSLXmlSignLib == xsMsXml) Indisponivel("xsMsXml");
  if (Assinatura && SSLXmlSignLib == xsMsXmlCapicom) Indisponivel("xsMsXmlCapicom");
}

// A serial number alone also counts, so Envia then asks for a certificate and CarregaCertificado
// raises its message about the Windows store.
bool TDFeSSL::CertificadoConfigurado() const {
  return !FDadosPFX.empty() || !FArquivoPFX.empty() || !FURLPFX.empty() || !FNumeroSerie.empty();
}

// Ends the life of the object that CarregaCertificado returned by reference: a reference kept
// across a setter call is no longer valid.
void TDFeSSL::DescarregaCertificado() { FCertificado.reset(); }

const TCertificado& TDFeSSL::CarregaCertificado() {
  if (FCertificado) return *FCertificado;
  ConfereBibliotecas(false, false);
  try {
    // The first setting filled wins: bytes, then file, then URL, then serial number. A failed load
    // leaves FCertificado empty, so the next call tries again.
    if (!FDadosPFX.empty()) {
      FCertificado = TCertificado::DePkcs12(FDadosPFX, FSenha);
    } else if (!FArquivoPFX.empty()) {
      FCertificado = TCertificado::DeArquivoPkcs12(FArquivoPFX, FSenha);
    } else if (!FURLPFX.empty()) {
      // The last argument must stay false: with true, PreparaCliente would ask for the certificate
      // being loaded and call back into this method without end. The empty message makes the
      // request a GET.
      const std::string Dados =
          Transmite("", FURLPFX, "", "application/octet-stream", "", true, false);
      FCertificado = TCertificado::DePkcs12(Dados, FSenha);
    } else if (!FNumeroSerie.empty()) {
      throw EVEZuDFeException(
          "O repositório de certificados do Windows não existe neste sistema: informe o "
          "arquivo do certificado (ArquivoPFX) em vez do número de série.");
    } else {
      throw EVEZuDFeException("Certificado Digital não informado.");
    }
  } catch (const ECriptografia& E) {
    throw EVEZuDFeException(E.what());
  }
  return *FCertificado;
}

TDateTime TDFeSSL::DataVencimento() { return CarregaCertificado().DataVencimento(); }

std::string TDFeSSL::CertCNPJ() { return CarregaCertificado().CNPJ(); }

std::string TDFeSSL::CalculaHashAssinado(const std::string& Texto, TSSLDgst Resumo) {
  const TCertificado& Certificado = CarregaCertificado();
  try {
    return CodificaBase64(AssinaResumo(Texto, Resumo, Certificado));
  } catch (const ECriptografia& E) {
    throw EVEZuDFeException(E.what());
  }
}

std::string TDFeSSL::Assina(const std::string& ConteudoXML, const std::string& docElement,
                            const std::string& infElement, const std::string& IdSignature,
                            const std::string& IdAttr) {
  ConfereBibliotecas(false, true);
  std::string Xml = ConteudoXML;
  // Runs before the URI is read and the certificate is taken, so the signature covers the XML as
  // the callback leaves it.
  if (AntesDeAssinar) AntesDeAssinar(Xml, docElement, infElement, IdSignature);
  const TCertificado& Certificado = CarregaCertificado();
  const std::string Atributo = IdAttr.empty() ? "Id" : IdAttr;
  // Empty when the element or its attribute is not found; the signature's reference then has an
  // empty URI, which in XML signatures means the whole document.
  const std::string Uri = ExtraiUriDoElemento(Xml, infElement, Atributo);
  // The leading space is needed: MontaElementoAssinatura pastes this text right after the xmlns
  // attribute.
  const std::string Atributos =
      IdSignature.empty() ? "" : " Id=\"" + EscapaTextoXml(IdSignature) + "\"";
  try {
    return AssinaXml(Xml, MontaElementoAssinatura(Uri, true, Atributos, SSLDgst), docElement,
                     Atributo, Certificado);
  } catch (const ECriptografia& E) {
    throw EVEZuDFeException(E.what());
  } catch (const EXmlInvalido& E) {
    throw EVEZuDFeException(E.what());
  }
}

// Unlike Assina, it does not call AntesDeAssinar.
std::string TDFeSSL::Reassina(const std::string& ConteudoXML, const std::string& IdAttr) {
  ConfereBibliotecas(false, true);
  const TCertificado& Certificado = CarregaCertificado();
  try {
    return ReassinaXml(ConteudoXML, IdAttr.empty() ? "Id" : IdAttr, Certificado);
  } catch (const ECriptografia& E) {
    throw EVEZuDFeException(E.what());
  } catch (const EXmlInvalido& E) {
    throw EVEZuDFeException(E.what());
  }
}

// Resumo holds the raw digest bytes, which are encoded here. SSLDgst must be the digest they were
// made with, since SignedInfo names its algorithm.
TAssinaturaEnvelopada TDFeSSL::AssinaResumoCanonico(std::string_view Id, std::string_view Resumo) {
  ConfereBibliotecas(false, true);
  const TCertificado& Certificado = CarregaCertificado();
  TAssinaturaEnvelopada A;
  A.DigestValue = CodificaBase64(Resumo);
  try {
    // What is signed is the canonical form of SignedInfo, because a verifier canonicalizes the
    // element before checking the signature.
    A.SignatureValue = CodificaBase64(AssinaResumo(
        MontaSignedInfo(Id, A.DigestValue, SSLDgst, true), ResumoAssinatura(SSLDgst), Certificado));
  } catch (const ECriptografia& E) {
    throw EVEZuDFeException(E.what());
  }
  A.X509Certificate = Certificado.CertificadoBase64();
  // The same content in the form written to the document: no xmlns of its own, as it inherits the
  // one of Signature, and empty elements closed in short form.
  const std::string SignedInfo = MontaSignedInfo(Id, A.DigestValue, SSLDgst, false);
  constexpr std::string_view Valor = "<SignatureValue>",
                             Chave = "</SignatureValue><KeyInfo><X509Data><X509Certificate>",
                             Fim = "</X509Certificate></X509Data></KeyInfo></Signature>";
  std::string& E = A.Elemento;
  // The 32 covers the 20 characters of the Signature start tag around the namespace, so the
  // appends below need no new allocation.
  E.reserve(32 + NamespaceAssinatura.size() + SignedInfo.size() + Valor.size() +
            A.SignatureValue.size() + Chave.size() + A.X509Certificate.size() + Fim.size());
  E.append("<Signature xmlns=\"").append(NamespaceAssinatura).append("\">").append(SignedInfo);
  E.append(Valor).append(A.SignatureValue).append(Chave).append(A.X509Certificate).append(Fim);
  return A;
}

bool TDFeSSL::Valida(const std::string& ConteudoXML, const std::string& ArqSchema,
                     std::string& MsgErro) {
  if (ArqSchema.empty()) throw EVEZuDFeException("Arquivo de Schema não especificado");
  if (!std::filesystem::exists(ArqSchema))
    throw EVEZuDFeException("Arquivo\r\n" + ArqSchema + "\r\nNão encontrado");
  try {
    return ValidaXmlPorEsquema(ConteudoXML, ArqSchema, MsgErro);
  } catch (const EXmlInvalido& E) {
    throw EVEZuDFeException(E.what());
  }
}

std::string TDFeSSL::Envia(const std::string& Mensagem, const std::string& URL,
                           const std::string& SoapAction, const std::string& MimeType,
                           const std::string& Autorizacao, bool ConfereStatusHttp) {
  return Transmite(Mensagem, URL, SoapAction, MimeType, Autorizacao, ConfereStatusHttp,
                   CertificadoConfigurado());
}

std::string TDFeSSL::Transmite(const std::string& Mensagem, const std::string& URL,
                               const std::string& SoapAction, const std::string& MimeType,
                               const std::string& Autorizacao, bool ConfereStatusHttp,
                               bool ComCertificado) {
  PreparaCliente(ComCertificado);
  try {
    return FHttp->Envia(Mensagem, URL, SoapAction, MimeType, Autorizacao, ConfereStatusHttp);
  } catch (const EHttp& E) {
    throw EVEZuDFeException(E.what());
  }
}

TRespostaHttp TDFeSSL::ExecutaRequisicao(const TRequisicaoHttp& Requisicao, bool ComCertificado) {
  // Cleared before the client is prepared, so a failure to load the certificate does not leave the
  // description of an earlier exchange.
  FDescricaoErroHttp.clear();
  PreparaCliente(ComCertificado);
  try {
    return FHttp->Executa(Requisicao);
  } catch (const EHttp& E) {
    FDescricaoErroHttp = E.what();
    throw EVEZuDFeException(E.what());
  }
}

void TDFeSSL::PreparaCliente(bool ComCertificado) {
  ConfereBibliotecas(true, false);
  // Reset first, so a request without certificate does not present the one of the request before.
  // Loading from a URL runs a whole request on this same client; the assignment comes after it and
  // the settings are copied again below.
  FHttp->CertificadoCliente.reset();
  if (ComCertificado) FHttp->CertificadoCliente = CarregaCertificado();
  FHttp->ProxyHost = ProxyHost;
  FHttp->ProxyPort = ProxyPort;
  FHttp->ProxyUser = ProxyUser;
  FHttp->ProxyPass = ProxyPass;
  FHttp->TimeOut = TimeOut;
  FHttp->TimeOutPorThread = TimeOutPorThread;
  FHttp->ArquivoCA = ArquivoCA;
  FHttp->TamanhoMaximoResposta = TamanhoMaximoResposta;
  // This is a minimum, not a fixed version: LT_all and the older values give Tls12.
  FHttp->VersaoMinimaTls = SSLType == LT_TLSv1_3 ? TVersaoTls::Tls13 : TVersaoTls::Tls12;
}

int TDFeSSL::HTTPResultCode() const { return FHttp->HTTPResultCode(); }

int TDFeSSL::InternalErrorCode() const { return FHttp->InternalErrorCode(); }
