#pragma once
// The signing and transport object of the fiscal components. It keeps the
// certificate, library, proxy and time-out settings the configuration gives
// it; posts messages to the web services, signs XML, validates XML against
// schema files and answers the certificate's expiry and CNPJ. The certificate
// is a PKCS#12 file or its bytes: the Windows certificate store and the
// Windows libraries do not exist here, and asking for them raises
// EVEZuDFeException when the object is used.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"
#include "platform/base/LimiteTamanho.h"
#include "platform/crypto/Certificado.h"
#include "platform/crypto/Resumo.h"

class TClienteHttp;
struct TRequisicaoHttp;
struct TRespostaHttp;

enum TSSLLib : uint8_t { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum TSSLCryptLib : uint8_t { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib : uint8_t { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib : uint8_t { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
// The lowest TLS version is always 1.2: the older ones read as 1.2.
enum TSSLType : uint8_t {
  LT_all,
  LT_SSLv2,
  LT_SSLv3,
  LT_TLSv1,
  LT_TLSv1_1,
  LT_TLSv1_2,
  LT_TLSv1_3,
  LT_SSHv2
};

// An enveloped signature made from the digest of the signed element.
struct TAssinaturaEnvelopada {
  std::string Elemento;  // the Signature element, as an XML library writes it
  std::string DigestValue, SignatureValue, X509Certificate;  // Base64
};

// Called before signing; may change the XML.
using TDFeSSLAntesDeAssinar =
    std::function<void(std::string& ConteudoXML, const std::string& docElement,
                       const std::string& infElement, const std::string& IdSignature)>;

class TDFeSSL {
public:
  TDFeSSL();
  ~TDFeSSL();
  TDFeSSL(const TDFeSSL&) = delete;
  TDFeSSL& operator=(const TDFeSSL&) = delete;

  // Certificate settings; a change unloads the certificate loaded.
  const std::string& URLPFX() const { return FURLPFX; }
  void AtribuiURLPFX(const std::string& Valor);
  const std::string& ArquivoPFX() const { return FArquivoPFX; }
  void AtribuiArquivoPFX(const std::string& Valor);
  const std::string& DadosPFX() const { return FDadosPFX; }
  void AtribuiDadosPFX(const std::string& Valor);
  const std::string& NumeroSerie() const { return FNumeroSerie; }
  void AtribuiNumeroSerie(const std::string& Valor);
  void AtribuiSenha(const std::string& Valor);

  TSSLCryptLib SSLCryptLib = cryNone;
  TSSLHttpLib SSLHttpLib = httpNone;
  TSSLXmlSignLib SSLXmlSignLib = xsNone;
  TSSLType SSLType = LT_TLSv1_2;
  TSSLDgst SSLDgst = dgstSHA1;  // of the signatures made
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  int TimeOut = 5000;  // milliseconds
  bool TimeOutPorThread = false;
  // PEM file of the CA chain the services' certificates must reach (the
  // ICP-Brasil chain); empty means the system's CAs.
  std::string ArquivoCA;
  TDFeSSLAntesDeAssinar AntesDeAssinar;
  // Bytes of a web service's answer; the component sets its services' own.
  size_t TamanhoMaximoResposta = TamanhoMaximoPadrao;

  // Whether any certificate setting is filled.
  bool CertificadoConfigurado() const;
  // Loads it when not loaded; raises EVEZuDFeException when it cannot.
  const TCertificado& CarregaCertificado();
  void DescarregaCertificado();

  TDateTime DataVencimento();
  std::string CertCNPJ();

  // Signs infElement (by its identifier attribute IdAttr, "Id" when empty)
  // with an enveloped signature placed at the end of docElement, with the
  // digest of SSLDgst; IdSignature, when given, is the signature's Id.
  std::string Assina(const std::string& ConteudoXML, const std::string& docElement,
                     const std::string& infElement, const std::string& IdSignature = "",
                     const std::string& IdAttr = "");
  // The document with its signatures made anew over its text as it stands
  // (ReassinaXml), the references by IdAttr ("Id" when empty).
  std::string Reassina(const std::string& ConteudoXML, const std::string& IdAttr = "");
  // The signature Assina would put in a document whose element with this Id
  // (with no character to escape) has Resumo as the digest of its canonical
  // form, of ResumoAssinatura(SSLDgst): SignedInfo made as text and signed
  // with the certificate's key, kept since it was loaded.
  TAssinaturaEnvelopada AssinaResumoCanonico(std::string_view Id, std::string_view Resumo);
  // The digest Resumo of Texto signed with the certificate's private key,
  // in Base64; the certificate is loaded when needed.
  std::string CalculaHashAssinado(const std::string& Texto, TSSLDgst Resumo);
  // True when valid; the problems in MsgErro otherwise. Raises
  // EVEZuDFeException "Arquivo de Schema não especificado" and, for a file
  // that does not exist, "Arquivo", its name and "Não encontrado" on three
  // lines.
  bool Valida(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  // Posts the message (GET when empty) and answers the body of the answer.
  // The client certificate is presented when one is configured. Failures
  // raise EVEZuDFeException with the transport's text.
  std::string Envia(const std::string& Mensagem, const std::string& URL,
                    const std::string& SoapAction, const std::string& MimeType = "",
                    const std::string& Autorizacao = "", bool ConfereStatusHttp = true);
  int HTTPResultCode() const;
  int InternalErrorCode() const;
  // One request as given, with the client certificate only when
  // ComCertificado; every HTTP status answers. A transport failure raises
  // EVEZuDFeException with its description, which DescricaoErroHttp keeps
  // (empty after an exchange without one), as HTTPResultCode and
  // InternalErrorCode keep their codes.
  TRespostaHttp ExecutaRequisicao(const TRequisicaoHttp& Requisicao, bool ComCertificado);
  const std::string& DescricaoErroHttp() const { return FDescricaoErroHttp; }

private:
  void ConfereBibliotecas(bool Http, bool Assinatura) const;
  void PreparaCliente(bool ComCertificado);
  std::string Transmite(const std::string& Mensagem, const std::string& URL,
                        const std::string& SoapAction, const std::string& MimeType,
                        const std::string& Autorizacao, bool ConfereStatusHttp,
                        bool ComCertificado);

  std::string FURLPFX, FArquivoPFX, FDadosPFX, FNumeroSerie, FSenha;
  std::optional<TCertificado> FCertificado;
  std::unique_ptr<TClienteHttp> FHttp;
  std::string FDescricaoErroHttp;
};
