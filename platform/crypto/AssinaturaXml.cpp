/*
 * Signs, signs again and verifies XML signatures with xmlsec and OpenSSL, on the libxml2 tree that
 * a TDocumentoXml owns. The public functions start the library, empty the thread's error text,
 * parse, register the identifier attributes and then give each chosen signature to a new context
 * narrowed by LimitaTransformacoes. Signing changes the tree in place and returns its text, while
 * verifying answers true or false with the reason in Motivo. The signing key, the keys managers
 * and the error text are kept per thread.
 */
#include "platform/crypto/AssinaturaXml.h"

#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/crypto/Certificado.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/xml/DocumentoXml.h"

namespace {

// The first error of the current call: xmlsec reports the cause first and
// then each caller on the way out.
thread_local std::string ErroXmlSec;

// Builds "text of the code: message (function)" from one xmlsec report, leaving out the parts that
// are missing. Since a stored error blocks later ones, ErroXmlSec must be emptied at the start of
// each public call.
void GuardaErro(const char*, int, const char* Funcao, const char*, const char*, int Motivo,
                const char* Mensagem) {
  if (!ErroXmlSec.empty()) return;
  for (xmlSecSize I = 0; xmlSecErrorsGetMsg(I) != nullptr; ++I)
    if (xmlSecErrorsGetCode(I) == Motivo) {
      ErroXmlSec = xmlSecErrorsGetMsg(I);
      break;
    }
  if (Mensagem && *Mensagem) ErroXmlSec += std::string(ErroXmlSec.empty() ? "" : ": ") + Mensagem;
  if (Funcao && *Funcao) ErroXmlSec += std::string(" (") + Funcao + ")";
}

void IniciaXmlSec() {
  static std::once_flag Iniciado;
  // When this throws, call_once leaves the flag unset, so the next call tries the start again.
  std::call_once(Iniciado, [] {
    IniciaLibXml2();
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 ||
        xmlSecCryptoInit() < 0)
      throw ECriptografia("Não foi possível iniciar a biblioteca de assinatura XML.");
    // Set only after the start succeeded, so a failure above is told by its fixed text alone.
    xmlSecErrorsSetCallback(GuardaErro);
    // Values on one line: receivers refuse line breaks inside them.
    xmlSecBase64SetDefaultLineSize(1 << 20);
    xmlSecSetDefaultLineFeed(BAD_CAST "");
  });
}

std::string Falha(const std::string& Texto) {
  return ErroXmlSec.empty() ? Texto : Texto + " " + ErroXmlSec;
}

// A name without a colon matches the local name under whatever prefix. With a colon, the prefix
// must be the one written in the document; the namespace's address is not compared.
bool NomeConfere(xmlNodePtr No, std::string_view Nome) {
  const std::string_view Local = reinterpret_cast<const char*>(No->name);
  if (Nome.find(':') == std::string_view::npos) return Local == Nome;
  const std::string_view Prefixo =
      No->ns && No->ns->prefix ? reinterpret_cast<const char*>(No->ns->prefix) : "";
  return Nome == std::string(Prefixo) + ":" + std::string(Local);
}

// Goes through the elements depth first, a parent before its children, passing over text, comments
// and other nodes. The links are read after Visita returns, so it may change the element's content
// but must not free the element.
void Percorre(xmlNodePtr No, const std::function<bool(xmlNodePtr)>& Visita) {
  for (; No; No = No->next) {
    if (No->type != XML_ELEMENT_NODE) continue;
    if (!Visita(No)) return;
    Percorre(No->children, Visita);
  }
}

xmlNodePtr PrimeiroElemento(xmlDocPtr Doc, std::string_view Nome) {
  xmlNodePtr Raiz = xmlDocGetRootElement(Doc);
  // Without a name the root itself is the target.
  if (Nome.empty()) return Raiz;
  xmlNodePtr Achado = nullptr;
  Percorre(Raiz, [&](xmlNodePtr No) {
    if (NomeConfere(No, Nome)) Achado = No;
    return Achado == nullptr;
  });
  return Achado;
}

// Without a DTD, libxml2 does not know that a plain attribute is an identifier, and a reference
// such as "#A1" would find nothing. This must therefore run before signing or verifying.
void RegistraIdentificadores(xmlDocPtr Doc, std::string_view AtributoId) {
  const std::string Nome(AtributoId.empty() ? "Id" : AtributoId);
  Percorre(xmlDocGetRootElement(Doc), [&](xmlNodePtr No) {
    xmlAttrPtr Atributo = xmlHasProp(No, BAD_CAST Nome.c_str());
    if (!Atributo || Atributo->ns) return true;
    xmlChar* Valor = xmlNodeListGetString(Doc, Atributo->children, 1);
    // A repeated value stays with the element that registered it first. xmlAddID keeps its own
    // copy, so Valor is freed in either case.
    if (Valor && !xmlGetID(Doc, Valor)) xmlAddID(nullptr, Doc, Valor, Atributo);
    xmlFree(Valor);
    return true;
  });
}

struct TLiberaContexto {
  void operator()(xmlSecDSigCtxPtr C) const { xmlSecDSigCtxDestroy(C); }
};
using TContexto = std::unique_ptr<xmlSecDSigCtx, TLiberaContexto>;

// Same-document references and the transforms of enveloped signatures only:
// no network, no files, no XSLT from a document read.
void LimitaTransformacoes(xmlSecDSigCtxPtr Contexto) {
  Contexto->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
  // While these lists are empty xmlsec accepts all its transforms; the first entry turns them into
  // lists of what is allowed. Canonicalization is needed in both, for the referenced content and
  // for SignedInfo.
  for (xmlSecTransformId Id :
       {xmlSecTransformInclC14NId, xmlSecTransformInclC14NWithCommentsId, xmlSecTransformExclC14NId,
        xmlSecTransformExclC14NWithCommentsId, xmlSecTransformEnvelopedId, xmlSecTransformSha1Id,
        xmlSecTransformSha256Id, xmlSecTransformSha512Id}) {
    xmlSecDSigCtxEnableReferenceTransform(Contexto, Id);
    xmlSecDSigCtxEnableSignatureTransform(Contexto, Id);
  }
  // The RSA methods sign SignedInfo and have no place in a Reference, so they go into the
  // signature's list alone.
  for (xmlSecTransformId Id :
       {xmlSecTransformRsaSha1Id, xmlSecTransformRsaSha256Id, xmlSecTransformRsaSha512Id})
    xmlSecDSigCtxEnableSignatureTransform(Contexto, Id);
}

// Makes a key that the caller owns, or returns null after releasing what was made so far.
xmlSecKeyPtr ChaveDoCertificado(const TCertificado& Certificado) {
  EVP_PKEY* Privada = Certificado.ChavePrivada();
  // The adopting call takes over one reference. This extra one leaves the certificate's own
  // reference intact, and is given back below when adoption fails.
  EVP_PKEY_up_ref(Privada);
  xmlSecKeyDataPtr Dados = xmlSecOpenSSLEvpKeyAdopt(Privada);
  if (!Dados) {
    EVP_PKEY_free(Privada);
    return nullptr;
  }
  xmlSecKeyPtr Chave = xmlSecKeyCreate();
  // Once this succeeds Dados belongs to Chave, and destroying Chave releases both.
  if (!Chave || xmlSecKeySetValue(Chave, Dados) < 0) {
    xmlSecKeyDataDestroy(Dados);
    if (Chave) xmlSecKeyDestroy(Chave);
    return nullptr;
  }
  // Only the signer's own certificate goes into KeyInfo, not its chain.
  xmlSecKeyDataPtr DadosX509 = xmlSecKeyEnsureData(Chave, xmlSecOpenSSLKeyDataX509Id);
  // Each adopting call takes over the copy it receives: one becomes the certificate tied to the
  // key, the other joins the certificates of the X509 data. A copy not yet adopted must be freed
  // here.
  X509* Proprio = X509_dup(Certificado.Certificado());
  X509* Copia = X509_dup(Certificado.Certificado());
  if (!DadosX509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(DadosX509, Proprio) < 0) {
    X509_free(Proprio);
    X509_free(Copia);
    xmlSecKeyDestroy(Chave);
    return nullptr;
  }
  if (xmlSecOpenSSLKeyDataX509AdoptCert(DadosX509, Copia) < 0) {
    X509_free(Copia);
    xmlSecKeyDestroy(Chave);
    return nullptr;
  }
  return Chave;
}

// The signing key of the last certificate used on this thread, kept since
// making it copies the certificate twice. It holds its own references to the
// certificate and its key, so the same pointers are the same certificate.
class TChaveGuardada {
public:
  ~TChaveGuardada() { Libera(); }
  // The key returned still belongs to this object. It lasts until a call with another certificate
  // on the same thread, or the thread's end, so callers must not destroy it or keep it.
  xmlSecKeyPtr Chave(const TCertificado& Certificado) {
    if (FChave && FCertificado == Certificado.Certificado() &&
        FPrivada == Certificado.ChavePrivada())
      return FChave;
    Libera();
    FChave = ChaveDoCertificado(Certificado);
    // After a failure nothing is remembered, and the next call tries to make the key again.
    if (FChave) {
      FCertificado = Certificado.Certificado();
      FPrivada = Certificado.ChavePrivada();
      X509_up_ref(FCertificado);
      EVP_PKEY_up_ref(FPrivada);
    }
    return FChave;
  }

private:
  // The pointers are set to null because the destructor calls this again, and a second release of
  // the same object would corrupt memory.
  void Libera() {
    if (FChave) xmlSecKeyDestroy(FChave);
    X509_free(FCertificado);
    EVP_PKEY_free(FPrivada);
    FChave = nullptr;
    FCertificado = nullptr;
    FPrivada = nullptr;
  }
  xmlSecKeyPtr FChave = nullptr;
  X509* FCertificado = nullptr;
  EVP_PKEY* FPrivada = nullptr;
};

// The kept signing key of the certificate on this thread.
xmlSecKeyPtr ChaveGuardada(const TCertificado& Certificado) {
  thread_local TChaveGuardada Guardada;
  return Guardada.Chave(Certificado);
}

// Lends a kept key to a signing context, which would destroy it otherwise.
class TEmprestaChave {
public:
  TEmprestaChave(xmlSecDSigCtxPtr Contexto, xmlSecKeyPtr Chave) : FContexto(Contexto) {
    Contexto->signKey = Chave;
  }
  // Runs on exceptions too. The lender must be declared after the context's owner, so that it is
  // destroyed first and xmlSecDSigCtxDestroy finds no key to destroy.
  ~TEmprestaChave() { FContexto->signKey = nullptr; }
  TEmprestaChave(const TEmprestaChave&) = delete;
  TEmprestaChave& operator=(const TEmprestaChave&) = delete;

private:
  xmlSecDSigCtxPtr FContexto;
};

struct TLiberaGerente {
  void operator()(xmlSecKeysMngrPtr G) const { xmlSecKeysMngrDestroy(G); }
};

// The keys manager of this thread's verifications trusting Autoridade (a PEM
// file, none when empty) besides the system's authorities, made once per
// authority: making one reads the system's certificate authorities.
xmlSecKeysMngrPtr GerenteDeChaves(const std::string& Autoridade) {
  thread_local std::map<std::string, std::unique_ptr<xmlSecKeysMngr, TLiberaGerente>> Gerentes;
  // The lookup creates an empty entry for a new authority. If loading then throws, the entry stays
  // null and a later call loads again.
  std::unique_ptr<xmlSecKeysMngr, TLiberaGerente>& Gerente = Gerentes[Autoridade];
  if (Gerente) return Gerente.get();
  std::unique_ptr<xmlSecKeysMngr, TLiberaGerente> Novo(xmlSecKeysMngrCreate());
  if (!Novo || xmlSecCryptoAppDefaultKeysMngrInit(Novo.get()) < 0) throw std::bad_alloc();
  if (!Autoridade.empty() &&
      xmlSecCryptoAppKeysMngrCertLoad(Novo.get(), Autoridade.c_str(), xmlSecKeyDataFormatPem,
                                      xmlSecKeyDataTypeTrusted) < 0)
    throw ECriptografia(Falha("Não foi possível ler a autoridade " + Autoridade + "."));
  // Stored only when fully loaded. It then serves until the thread ends, so a later change to the
  // PEM file is not seen by this thread.
  Gerente = std::move(Novo);
  return Gerente.get();
}

// Checks the signatures of Doc in document order, only the Numero-th (from 1)
// when Numero is not 0, stopping at the first that fails. The certificate's
// chain is judged only when JulgaCadeia.
bool VerificaAssinaturas(xmlDocPtr Doc, xmlSecKeysMngrPtr Gerente, bool JulgaCadeia, int Numero,
                         std::string& Motivo) {
  // With Numero 2 and three signatures, the first is counted and passed over and the second is
  // verified. A Numero above the count leaves Verificada false, which gives the same answer as a
  // document without signatures.
  int Quantas = 0;
  bool Valida = true;
  bool Verificada = false;
  Percorre(xmlDocGetRootElement(Doc), [&](xmlNodePtr No) {
    if (!xmlSecCheckNodeName(No, xmlSecNodeSignature, xmlSecDSigNs)) return true;
    ++Quantas;
    if (Numero != 0 && Quantas != Numero) return true;
    Verificada = true;
    TContexto Contexto(xmlSecDSigCtxCreate(Gerente));
    if (!Contexto) throw std::bad_alloc();
    LimitaTransformacoes(Contexto.get());
    // The signature is still checked against the key it carries; only the judgement of the
    // certificate is left out.
    if (!JulgaCadeia) Contexto->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    // A negative result means the check could not be carried out. Zero means only that it ran, so
    // the status must also be read to know whether the signature matches.
    if (xmlSecDSigCtxVerify(Contexto.get(), No) < 0)
      Motivo = Falha("Não foi possível verificar a assinatura.");
    else if (Contexto->status != xmlSecDSigStatusSucceeded)
      Motivo = "A assinatura não confere com o conteúdo assinado.";
    // Motivo must be empty on entry, which DocumentoVerificado sees to. Once a reason is written,
    // Valida stays false.
    Valida = Motivo.empty();
    return Valida && Numero == 0;
  });
  if (!Verificada) Motivo = "O XML não contém assinatura.";
  return Valida && Verificada;
}

// The document of Xml, or null with the parser's reason in Motivo.
std::unique_ptr<TDocumentoXml> DocumentoVerificado(std::string_view Xml, std::string& Motivo) {
  IniciaXmlSec();
  ErroXmlSec.clear();
  Motivo.clear();
  // Only malformed XML becomes a reason in Motivo; other exceptions reach the caller.
  try {
    return std::make_unique<TDocumentoXml>(Xml);
  } catch (const EXmlInvalido& E) {
    Motivo = E.what();
    return nullptr;
  }
}

}  // namespace

// Modelo is the signature's XML still to be filled in. It becomes the last child of the chosen
// element, and signing writes the computed values into it.
std::string AssinaXml(std::string_view Xml, std::string_view Modelo,
                      std::string_view ElementoDocumento, std::string_view AtributoId,
                      const TCertificado& Certificado) {
  IniciaXmlSec();
  ErroXmlSec.clear();
  TDocumentoXml Documento(Xml);
  xmlDocPtr Doc = Documento.Documento();
  xmlNodePtr Destino = PrimeiroElemento(Doc, ElementoDocumento);
  if (!Destino)
    throw ECriptografia("Elemento " + std::string(ElementoDocumento) + " não encontrado no XML.");
  const TDocumentoXml Assinatura(Modelo);
  // A deep copy made for Doc, since Assinatura frees its own tree. Until xmlAddChild succeeds the
  // copy belongs to this function, afterwards to Doc.
  xmlNodePtr No = xmlDocCopyNode(xmlDocGetRootElement(Assinatura.Documento()), Doc, 1);
  if (!No || !xmlAddChild(Destino, No)) {
    xmlFreeNode(No);
    throw std::bad_alloc();
  }
  // Done after the template is in place, so that identifiers inside the signature are registered
  // as well.
  RegistraIdentificadores(Doc, AtributoId);

  TContexto Contexto(xmlSecDSigCtxCreate(nullptr));
  if (!Contexto) throw std::bad_alloc();
  LimitaTransformacoes(Contexto.get());
  xmlSecKeyPtr Chave = ChaveGuardada(Certificado);
  if (!Chave) throw ECriptografia(Falha("Não foi possível usar a chave do certificado."));
  const TEmprestaChave Emprestada(Contexto.get(), Chave);
  if (xmlSecDSigCtxSign(Contexto.get(), No) < 0)
    throw ECriptografia(Falha("Não foi possível assinar o XML."));
  return Documento.Texto();
}

std::string ReassinaXml(std::string_view Xml, std::string_view AtributoId,
                        const TCertificado& Certificado) {
  IniciaXmlSec();
  ErroXmlSec.clear();
  TDocumentoXml Documento(Xml);
  xmlDocPtr Doc = Documento.Documento();
  xmlNodePtr Raiz = xmlDocGetRootElement(Doc);
  RegistraIdentificadores(Doc, AtributoId);
  // The signatures are chosen before the first one is signed, so the choice rests on the document
  // as it was received.
  std::vector<xmlNodePtr> Assinaturas;
  Percorre(Raiz, [&](xmlNodePtr No) {
    if (!xmlSecCheckNodeName(No, xmlSecNodeSignature, xmlSecDSigNs)) return true;
    xmlNodePtr Referencia = nullptr;
    Percorre(No->children, [&](xmlNodePtr Filho) {
      if (xmlSecCheckNodeName(Filho, xmlSecNodeReference, xmlSecDSigNs)) Referencia = Filho;
      return Referencia == nullptr;
    });
    xmlChar* Uri = Referencia ? xmlGetProp(Referencia, BAD_CAST "URI") : nullptr;
    // A missing or empty URI means the whole document. Such a signature is signed again only
    // directly under the root; one with "#A1" is signed again at whatever depth. The others stay
    // as they were.
    const bool DoDocumento = !Uri || *Uri == '\0';
    xmlFree(Uri);
    if (!DoDocumento || No->parent == Raiz) Assinaturas.push_back(No);
    return true;
  });
  xmlSecKeyPtr Chave = ChaveGuardada(Certificado);
  if (!Chave) throw ECriptografia(Falha("Não foi possível usar a chave do certificado."));
  for (xmlNodePtr No : Assinaturas) {
    // The certificate is written again into its emptied element.
    Percorre(No->children, [](xmlNodePtr Filho) {
      if (xmlSecCheckNodeName(Filho, xmlSecNodeX509Certificate, xmlSecDSigNs))
        xmlNodeSetContent(Filho, nullptr);
      return true;
    });
    TContexto Contexto(xmlSecDSigCtxCreate(nullptr));
    if (!Contexto) throw std::bad_alloc();
    LimitaTransformacoes(Contexto.get());
    // Returned at the end of each round, before the context is destroyed, so one kept key serves
    // the whole loop.
    const TEmprestaChave Emprestada(Contexto.get(), Chave);
    // One failure abandons the call, so a document with only part of its signatures renewed is not
    // returned.
    if (xmlSecDSigCtxSign(Contexto.get(), No) < 0)
      throw ECriptografia(Falha("Não foi possível assinar o XML."));
  }
  return Documento.Texto();
}

// Checks the signatures without judging who issued the certificates: true says that the content
// matches the keys carried in the signatures, not that an authority vouches for the signer.
bool VerificaAssinaturaXml(std::string_view Xml, std::string_view AtributoId, std::string& Motivo) {
  const std::unique_ptr<TDocumentoXml> Documento = DocumentoVerificado(Xml, Motivo);
  if (!Documento) return false;
  RegistraIdentificadores(Documento->Documento(), AtributoId);
  return VerificaAssinaturas(Documento->Documento(), GerenteDeChaves({}), false, 0, Motivo);
}

bool VerificaAssinaturaXmlPelaAutoridade(std::string_view Xml,
                                         const std::vector<std::string>& AtributosId,
                                         const std::filesystem::path& Autoridade, int Numero,
                                         std::string& Motivo) {
  const std::unique_ptr<TDocumentoXml> Documento = DocumentoVerificado(Xml, Motivo);
  if (!Documento) return false;
  // Signatures in one document may point to identifiers under different attribute names, so they
  // are all registered before the first check. An empty name stands for "Id", while an empty list
  // registers none.
  for (const std::string& Atributo : AtributosId)
    RegistraIdentificadores(Documento->Documento(), Atributo);
  return VerificaAssinaturas(Documento->Documento(), GerenteDeChaves(Autoridade.string()), true,
                             Numero, Motivo);
}
