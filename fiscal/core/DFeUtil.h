#pragma once
// Routines that the document kinds share beyond the helper routines: the
// access key with its random numeric code, printed forms of numbers and keys,
// the checks of export, drawback, RECOPI and NVE numbers, the XML-DSig
// template, the CSRT hash and the extraction of elements.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/crypto/Resumo.h"

// Algorithm identifiers of the W3C XML Signature and its companions.
inline constexpr std::string_view NamespaceAssinatura = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr std::string_view AlgoritmoC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr std::string_view AlgoritmoEnvelopada =
    "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr std::string_view AlgoritmoRsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr std::string_view AlgoritmoSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";

// The 44-place key: UF (2), YYMM of the issue (4), the letters and digits
// of Documento (14; CaracteresCnpj), model (2), series (3), number (9), emission type (1), numeric code
// (8), check digit. CodigoNumerico 0 draws a random code; -1 or less is the
// code 0. With DigitoExtra other than -1 the code is that digit and a code
// of 7 digits.
std::string MontaChaveAcesso(int CodigoUf, std::string_view Documento, int Serie,
                             TDateTime DataEmissao, int Numero, int TipoEmissao, int CodigoNumerico,
                             int Modelo, int DigitoExtra = -1);
// A random code of Digitos digits (7 or 8), drawn from the system's source,
// that is neither Numero nor a refused code (repeated or consecutive digits).
int GeraCodigoNumericoAleatorio(int Numero, int Digitos);

std::string FormataNumeroDocumentoFiscal(std::string_view Numero);  // 999.999.999
std::string FormataChaveAcessoEspacada(std::string_view Chave);     // groups of four digits

// The year in these numbers is checked against the current year.
bool ValidaNumeroRegistroExportacao(std::string_view Nre);
bool ValidaNumeroDrawback(std::string_view Numero);
bool ValidaNumeroRecopi(std::string_view Numero);
bool ValidaCodigoNve(std::string_view Codigo);  // two letters, four digits

bool VerificaXmlAssinado(std::string_view Xml);
inline constexpr std::string_view DeclaracaoXmlUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Whether the first 50 characters hold "encoding" and after it "utf-8",
// letter case aside.
bool DeclaraUtf8(std::string_view Xml);
// The text in UTF-8 without its XML declaration, converted from the 8-bit
// encoding the declaration names (or that its bytes show).
std::string ParaUtf8SemDeclaracao(std::string_view Xml);
// The document in UTF-8 with a declaration: Xml as it is when it declares
// UTF-8 and is so, else the declaration followed by ParaUtf8SemDeclaracao.
std::string XmlUtf8Declarado(std::string_view Xml);
// The same, taking Xml's bytes: valid UTF-8 without a declaration gets it in
// front, in place, with no copy of the document.
std::string XmlUtf8Declarado(std::string&& Xml);
// The documents of a text that holds several one after another. Each ends at
// the closing of the element it starts with (declarations skipped): one of
// the processed forms Processados, else the bare Documento; the text after
// the last closing of Documento is left out.
std::vector<std::string> SeparaDocumentos(std::string_view Texto, std::string_view Documento,
                                          std::initializer_list<std::string_view> Processados);
// The five predefined entities and the numeric character references made
// characters, in one pass.
std::string DecodificaEntidadesXml(std::string_view Xml);
// The N-th element Tag of the text (from 1), with its own tags; empty when
// there is none.
std::string ExtraiElementoPorOrdem(const std::string& Texto, const std::string& Tag, size_t N);
// The digest signatures are made with: SHA-256 and SHA-512 as asked, SHA-1
// for any other.
TSSLDgst ResumoAssinatura(TSSLDgst Resumo);
// An empty XML-DSig element for the signing back-end to fill. Atributos goes
// into the Signature start tag as given (with its leading blank).
std::string MontaElementoAssinatura(std::string_view Uri, bool IncluirX509,
                                    std::string_view Atributos, TSSLDgst Resumo);
// The SignedInfo of MontaElementoAssinatura's signature of the element whose
// Id (with no character to escape) is given, filled with DigestValue: in
// its canonical form, which is what is signed, or as it is written inside
// the Signature element.
std::string MontaSignedInfo(std::string_view Id, std::string_view DigestValue, TSSLDgst Resumo,
                            bool Canonica);
// The SignatureMethod and DigestMethod algorithms of a signature with Resumo.
struct TAlgoritmosAssinatura {
  std::string_view Assinatura, Resumo;
};
TAlgoritmosAssinatura AlgoritmosAssinatura(TSSLDgst Resumo);
// The value of the attribute (by default Id) of the first Elemento (or of
// the first such attribute). Raises EVEZuDFeException when its quotes are missing.
std::string ExtraiUriDoElemento(std::string_view Xml, std::string_view Elemento,
                                std::string_view Atributo = "");
// SHA-1 of the CSRT and the key in Windows-1252, in Base64.
std::string CalculaHashCsrt(std::string_view Csrt, std::string_view Chave);
// The content of the first element Elemento, letter case aside, also under a
// namespace prefix; nothing when it is not there or not closed.
std::optional<std::string> ConteudoSemCaixa(std::string_view Xml, std::string_view Elemento);
// Elemento as it stands when it declares a namespace, otherwise its content
// wrapped in Elemento with xmlns = Namespace; the input's XML declaration in
// front; empty when there is no such element.
std::string ExtraiElementoComNamespace(std::string_view Xml, std::string_view Elemento,
                                       std::string_view Namespace);

// Short-cuts over one IBGE locality lookup shared by the whole program; its
// cache file lies in Pasta (the program's folder when blank).
class TVEZuIBGE;
TVEZuIBGE& ObtemConsultaIbgeGlobal(const std::string& Pasta);
struct TMunicipioIbge {
  std::string UF, Municipio;
};
// Both empty when the code is not found. A failure of the lookup is kept
// silent unless LancarErro, then raised as EVEZuDFeException.
TMunicipioIbge BuscaMunicipioPorCodigoIbge(int Codigo, const std::string& Pasta,
                                           bool LancarErro = false);
// The code of the municipality of exactly that name in that state; 0 when none.
int BuscaCodigoIbgePorNome(const std::string& Municipio, const std::string& UF,
                           const std::string& Pasta);
int BuscaCodigoUfPorSigla(const std::string& UF, const std::string& Pasta);  // 0 when none

// The municipality and state written for an address. Outside Brazil (country
// other than 1058) it is "EXTERIOR". With Normatizar a missing code is looked
// up by name and state, or else a missing name and state by code, which
// raises when the lookup fails.
struct TMunicipioUf {
  int32_t cMun = 0;
  std::string xMun;
  std::string UF;
};
TMunicipioUf AjustaMunicipioUf(int32_t cMun, const std::string& xMun, const std::string& UF,
                               int32_t cPais, bool Normatizar, const std::string& Pasta);
