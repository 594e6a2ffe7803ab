#pragma once
// Text functions on which service-invoice documents are written and read.
// Replacements replace every occurrence, left to right, letter case counting;
// "trim" cuts characters of code 32 or less from both ends.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/DataHora.h"

// A value text made ready for an XML element: the fiscal documents'
// PreparaTextoXml.
std::string NormalizaTextoXml(bool ColapsaEspacos, std::string_view Texto, bool RemoveAcentos,
                              bool ConverteQuebras, std::string_view QuebraDeLinha);

// The five XML entities, "&#39;", "&#45;" and the named entities of the
// accented letters decoded in one pass, so "&amp;lt;" becomes "&lt;".
std::string DecodificaEntidadesNFSe(std::string_view Texto);

// "&amp;", "&lt;", "&gt;", "&quot;", "&#39;", "&#45;", the named entities of
// the Latin-1 letters and decimal or hexadecimal character references decoded
// in one left-to-right pass; any other text kept. With LeComoUtf8, a text
// whose characters all fit Windows-1252 and whose bytes there are UTF-8 with
// a multi-byte sequence is read as that UTF-8 first.
std::string DecodificaEntidadesHtml(std::string_view Texto, bool LeComoUtf8 = false);
// "&", "<", ">", '"', "'" and the Latin-1 letters as the entities
// DecodificaEntidadesHtml reads.
std::string CodificaEntidadesHtml(std::string_view Texto);
// The first XML declaration ("<?xml" to "?>") removed; with Todas, every
// occurrence of that declaration's text.
std::string RemoveDeclaracaoXml(std::string_view Texto, bool Todas);

// Line breaks removed, then blanks before "<" and after ">" until none is left.
std::string RemoveEspacosEntreTags(std::string_view Xml);
// "<" and ">" escaped; "&" left alone.
std::string EscapaMenorMaior(std::string_view Texto);
// "&lt;", "&gt;" and "&quot;" turned back; no other entity.
std::string DesescapaEntidades(std::string_view Texto);
// The text in a CDATA section; a "]]>" in it ends one section and opens the next.
std::string EnvolveCData(std::string_view Texto);
std::string RemoveCData(std::string_view Texto);
// Each prefix (with its colon) removed after "<" and "</", in list order.
std::string RemovePrefixosTags(std::string_view Xml, std::span<const std::string_view> Prefixos);
// RemovePrefixosTags with "ns1:" to "ns5:", "tc:", "ii:", "p1:", "nfse:", "m:".
std::string RemovePrefixosPadrao(std::string_view Xml);
// Line feeds, carriage returns, tabs, "&#xD;", "&#xd;", "&#13;", "&amp;lt;" and
// "&amp;gt;" removed; "<br>" and "<br >" made ";".
std::string LimpaQuebrasDeLinha(std::string_view Texto);
// "True" for "true" in any letter case, otherwise "False".
std::string NormalizaBooleanoTexto(std::string_view Texto);
// "1" for ordinal 0, "2" for ordinal 1, empty text otherwise.
std::string FlagParaTexto12(int Ordinal);

// How a tag's content is read and written.
enum class TipoCampoXml : int {
  Texto = 0,
  Inteiro = 1,
  Inteiro64 = 2,
  Data = 3,
  DataHora = 4,
  Texto2 = 5,
  Decimal2 = 6,
  Decimal3 = 7,
  Decimal4 = 8,
  Decimal5 = 9,
  Decimal6 = 10,
  Decimal7 = 11,
  Decimal8 = 12,
  Decimal10 = 13,
  Hora = 14,  // "hh:mm:ss"
  Data2 = 15,
  HoraCompacta = 16,     // "hhmmss"
  DataDiaPrimeiro = 17,  // "DD/MM/YYYY"
  Data3 = 18,
  BooleanoTexto = 19,
  SoEscrita = 20,        // always read as empty text
  SoEscrita2 = 21,       // always read as empty text
  DataMesPrimeiro = 22,  // "MM/DD/YYYY"
};

struct TDataHoraCampoXml {
  TDateTime Valor = 0;
  bool operator==(const TDataHoraCampoXml&) const = default;
};

// Empty content reads as the integer 0 (false for BooleanoTexto, empty text
// for the text kinds).
using TValorCampoXml = std::variant<std::string, int32_t, int64_t, double, TDataHoraCampoXml, bool>;

// An element's text content read by field kind; without an element pass empty
// Nome and Conteudo. Content that is not UTF-8 is read as Windows-1252.
// Integers take the decimal digits only (0 when none or too large); decimals
// take "." and "," alike, the last one being the decimal point (0 when no
// number); dates and times raise EConvertError when they do not parse, and so
// does a kind outside the list.
TValorCampoXml LeConteudoTipado(std::string_view Nome, std::string_view Conteudo,
                                TipoCampoXml Tipo);

// The content of the first element opened by "<" + Tag (or, with
// ElementoInteiro, the element with its tags) up to the first closing tag of
// that name; empty when not found. With TentaComPrefixo, an element not found
// is sought again under the namespace prefix that the text uses before ":" +
// Tag, ignoring letter case and skipping tags whose name goes on.
std::string ExtraiConteudoTagNFSe(std::string_view Xml, std::string_view Tag, bool ElementoInteiro,
                                  bool TentaComPrefixo);

// The codes by the names the layouts use.
inline constexpr TipoCampoXml tcxTexto = TipoCampoXml::Texto;
inline constexpr TipoCampoXml tcxInteiro = TipoCampoXml::Inteiro;
inline constexpr TipoCampoXml tcxInteiro64 = TipoCampoXml::Inteiro64;
inline constexpr TipoCampoXml tcxData = TipoCampoXml::Data;
inline constexpr TipoCampoXml tcxDataHora = TipoCampoXml::DataHora;
inline constexpr TipoCampoXml tcxSoNumeros = TipoCampoXml::Texto2;
inline constexpr TipoCampoXml tcxDecimal2 = TipoCampoXml::Decimal2;
inline constexpr TipoCampoXml tcxDecimal3 = TipoCampoXml::Decimal3;
inline constexpr TipoCampoXml tcxDecimal4 = TipoCampoXml::Decimal4;
inline constexpr TipoCampoXml tcxDecimal5 = TipoCampoXml::Decimal5;
inline constexpr TipoCampoXml tcxDecimal6 = TipoCampoXml::Decimal6;
inline constexpr TipoCampoXml tcxDecimal7 = TipoCampoXml::Decimal7;
inline constexpr TipoCampoXml tcxDecimal8 = TipoCampoXml::Decimal8;
inline constexpr TipoCampoXml tcxDecimal10 = TipoCampoXml::Decimal10;
inline constexpr TipoCampoXml tcxHora = TipoCampoXml::Hora;
inline constexpr TipoCampoXml tcxDataCompacta = TipoCampoXml::Data2;
inline constexpr TipoCampoXml tcxHoraCompacta = TipoCampoXml::HoraCompacta;
inline constexpr TipoCampoXml tcxDataBR = TipoCampoXml::DataDiaPrimeiro;
inline constexpr TipoCampoXml tcxOutraData = TipoCampoXml::Data3;
inline constexpr TipoCampoXml tcxLogico = TipoCampoXml::BooleanoTexto;
inline constexpr TipoCampoXml tcxTextoOriginal = TipoCampoXml::SoEscrita;
inline constexpr TipoCampoXml tcxTextoNumerico = TipoCampoXml::SoEscrita2;
inline constexpr TipoCampoXml tcxDataEUA = TipoCampoXml::DataMesPrimeiro;
