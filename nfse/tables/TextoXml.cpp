/*
 * Cleans, escapes and reads the text of XML documents: it takes elements out by plain text search,
 * without a parser, and turns their content into typed values. Most clean-up functions are lists
 * of replacements run in order by SubstituiEmOrdem, so the place of a pair in its list can matter.
 * The entity decoders instead make a single pass and never read their own output again. Reading a
 * field usually takes two calls: ExtraiConteudoTagNFSe finds the content, and LeConteudoTipado
 * repairs its encoding, trims it and converts it by field type. No state is kept between calls.
 */
#include "nfse/tables/TextoXml.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "nfse/tables/Enumerados.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// Replaces from left to right in one pass. The search resumes after each match, so inserted text
// is not searched again and a replacement may contain De. De must not be empty, or the position
// would never advance.
std::string Substitui(std::string_view Texto, std::string_view De, std::string_view Para) {
  std::string Resultado;
  size_t Pos = 0;
  for (size_t Achado; (Achado = Texto.find(De, Pos)) != std::string_view::npos;
       Pos = Achado + De.size()) {
    Resultado.append(Texto, Pos, Achado - Pos);
    Resultado += Para;
  }
  Resultado.append(Texto, Pos);
  return Resultado;
}

// Holds views, so the texts must outlive the call; the lists here are made of literals.
struct TTroca {
  std::string_view De, Para;
};

// Each pair works on the result of the one before it, so an earlier replacement can create or
// remove matches for a later one.
template <size_t N>
std::string SubstituiEmOrdem(std::string_view Texto, const TTroca (&Trocas)[N]) {
  std::string Resultado(Texto);
  for (const auto& T : Trocas) Resultado = Substitui(Resultado, T.De, T.Para);
  return Resultado;
}

std::string QuebrasParaLf(std::string_view Texto) {
  // The pair comes first: with a lone "\r" replaced before it, "a\r\nb" would become "a\n\nb", two
  // breaks instead of one.
  return SubstituiEmOrdem(Texto, {{"\r\n", "\n"}, {"\r", "\n"}});
}

// Changes ASCII letters only and keeps the length, so a position found in the result is valid in
// the original; ProcuraElemento relies on that.
std::string MinusculasAscii(std::string_view Texto) {
  std::string Resultado(Texto);
  for (char& C : Resultado)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Resultado;
}

// Digits of Texto as an integer of type T; 0 without digits or beyond T.
template <typename T>
T LeSoDigitos(std::string_view Texto) {
  T Valor = 0;
  bool Algum = false;
  for (char C : Texto) {
    // Everything but digits is skipped, signs and marks included: "-12" reads as 12 and "1.234" as
    // 1234.
    if (C < '0' || C > '9') continue;
    Algum = true;
    const int Digito = C - '0';
    // Tested before multiplying, so the value cannot overflow. For int32_t, 214748364 followed by
    // 7 passes and gives 2147483647, while followed by 8 the limit becomes 214748363 and the
    // result is 0.
    if (Valor > (std::numeric_limits<T>::max() - Digito) / 10) return 0;
    Valor = static_cast<T>(Valor * 10 + Digito);
  }
  return Algum ? Valor : 0;
}

// "." and "," both count; the last one is the decimal point, the earlier ones thousands marks.
double LeDecimalFlexivel(std::string_view Texto) {
  // "1.234,56" becomes "1.234.56" and then "1234.56". A lone mark is always the decimal point, so
  // "1.234" reads as 1.234. A text that is still no number gives 0.
  std::string Numero = Substitui(Texto, ",", ".");
  const auto Pontos = [&] { return std::count(Numero.begin(), Numero.end(), '.'); };
  while (Pontos() > 1) Numero.erase(Numero.find('.'), 1);
  return static_cast<double>(TentaLeReal(Numero).value_or(0));
}

// Matters only for three-part dates that do not begin with a four-digit year. For those, AnoMesDia
// reads like DiaMesAno.
enum class TOrdemData { AnoMesDia, DiaMesAno, MesDiaAno };

// Builds the exception and leaves the throw to the caller. Callers pass the text as it came, so
// the message shows it before any trimming or replacement.
EConvertError DataInvalida(std::string_view Texto) {
  return EConvertError("'" + std::string(Texto) + "' não é uma data e hora válida");
}

// An empty text is refused, which is how the empty parts made by Divide are caught.
bool SoDigitos(std::string_view Texto) {
  return !Texto.empty() && Texto.find_first_not_of("0123456789") == std::string_view::npos;
}

// Returns at least one part and keeps empty ones: "10//2020" gives "10", "" and "2020". The parts
// are views into Texto, which must outlive them.
std::vector<std::string_view> Divide(std::string_view Texto, char Separador) {
  std::vector<std::string_view> Partes;
  for (size_t Pos = 0;;) {
    const size_t Fim = Texto.find(Separador, Pos);
    // Without a further separator Fim is npos and the length is huge; substr cuts it to the rest
    // of the text.
    Partes.push_back(Texto.substr(Pos, Fim - Pos));
    if (Fim == std::string_view::npos) return Partes;
    Pos = Fim + 1;
  }
}

int ParaInteiro(std::string_view Digitos) {
  return static_cast<int>(LeSoDigitos<int32_t>(Digitos));
}

// Year of a date part; two digits in a date that does not begin with the year count from 2000.
int Ano(std::string_view Digitos, bool DataComecaPeloAno) {
  const int Valor = ParaInteiro(Digitos);
  // "10/05/23" gives 2023 and "10/05/99" gives 2099. A year of three or four digits is taken as it
  // stands.
  return !DataComecaPeloAno && Digitos.size() <= 2 ? 2000 + Valor : Valor;
}

// "hh:mm", "hh:mm:ss" or "hh:mm:ss.fff" with an optional zone after it, which is ignored.
TDateTime LeHoraDoTexto(std::string_view Hora, std::string_view Original) {
  // "10:20:30.123-03:00" is cut to "10:20:30". The time is kept as written, with no shift to
  // another zone.
  Hora = Hora.substr(0, Hora.find_first_of("+-"));
  Hora = Hora.substr(0, Hora.find('.'));
  const auto Partes = Divide(Hora, ':');
  if (Partes.size() < 2 || Partes.size() > 3) throw DataInvalida(Original);
  // Seconds stay 0 when the text has only hours and minutes.
  int Valores[3] = {0, 0, 0};
  for (size_t I = 0; I < Partes.size(); ++I) {
    // One digit is enough, so "9:05" is accepted. The test for digits must come before
    // ParaInteiro, which would skip other characters instead of refusing them.
    if (!SoDigitos(Partes[I]) || Partes[I].size() > 2) throw DataInvalida(Original);
    Valores[I] = ParaInteiro(Partes[I]);
  }
  if (Valores[0] > 23 || Valores[1] > 59 || Valores[2] > 59) throw DataInvalida(Original);
  return EncodeTime(Valores[0], Valores[1], Valores[2], 0);
}

// Date and time of an XML text; the order tells how a date that does not begin
// with a four-digit year is read. Year "0000" and the text "0" give 0.
TDateTime LeDataHoraDoTexto(std::string_view Original, TOrdemData Ordem) {
  // Upper case first, so that a small "t" or "z" is recognised as well.
  std::string Texto = Substitui(Utf8::Maiusculas(Utf8::Apara(Original)), "Z", "");
  if (Texto == "0") return 0;
  size_t Corte = Texto.find('T');
  // The blank is tried only when there is no "T".
  if (Corte == std::string::npos) Corte = Texto.find(' ');
  const std::string_view Tudo = Texto;
  // Ten characters hold the longest date, so a zone straight after it is dropped:
  // "2024-05-10-03:00" becomes "2024/05/10". From here on only "/" separates the parts.
  std::string Data = Substitui(Tudo.substr(0, Corte).substr(0, 10), "-", "/");
  const std::string_view Hora =
      Corte == std::string::npos ? std::string_view() : Tudo.substr(Corte + 1);

  // The day stays 1 for a text that has only year and month.
  int A, M, D = 1;
  std::string_view TextoAno;
  // Eight digits without separators are always read as year, month and day, whatever Ordem says:
  // "20240510" is 10 May 2024.
  if (SoDigitos(Data) && Data.size() == 8) {
    TextoAno = std::string_view(Data).substr(0, 4);
    A = ParaInteiro(TextoAno);
    M = ParaInteiro(std::string_view(Data).substr(4, 2));
    D = ParaInteiro(std::string_view(Data).substr(6, 2));
  } else {
    // The parts point into Data, which must not change while they are in use.
    const auto Partes = Divide(Data, '/');
    if (Partes.size() < 2 || Partes.size() > 3) throw DataInvalida(Original);
    for (const auto& P : Partes)
      if (!SoDigitos(P) || P.size() > 4) throw DataInvalida(Original);
    const bool ComecaPeloAno = Partes[0].size() == 4;
    if (Partes.size() == 2) {  // year and month
      // "05/2024" and "2024/05" both give 1 May 2024.
      TextoAno = ComecaPeloAno ? Partes[0] : Partes[1];
      M = ParaInteiro(ComecaPeloAno ? Partes[1] : Partes[0]);
    } else if (ComecaPeloAno) {
      TextoAno = Partes[0];
      M = ParaInteiro(Partes[1]);
      D = ParaInteiro(Partes[2]);
    } else {
      TextoAno = Partes[2];
      // "03/04/2024" is 4 March when the month comes first and 3 April otherwise.
      const bool MesPrimeiro = Ordem == TOrdemData::MesDiaAno;
      M = ParaInteiro(Partes[MesPrimeiro ? 0 : 1]);
      D = ParaInteiro(Partes[MesPrimeiro ? 1 : 0]);
    }
    A = Ano(TextoAno, ComecaPeloAno);
  }
  // Must come before the encoding: "0000-00-00" has month 0 and day 0, and would be refused as a
  // date instead of giving 0.
  if (TextoAno == "0000") return 0;
  TDateTime Resultado;
  if (!TryEncodeDate(A, M, D, Resultado)) throw DataInvalida(Original);
  // A text that ends right after its "T" has an empty time and gives the date alone.
  return Hora.empty() ? Resultado : Resultado + LeHoraDoTexto(Hora, Original);
}

// A time of day from the characters at the 0-based positions of its hours, minutes and seconds.
TDateTime LeHoraPorPosicao(std::string_view Texto, size_t Horas, size_t Minutos, size_t Segundos) {
  const int H = static_cast<int>(LeInteiroEstrito(Utf8::Copia(Texto, Horas, 2)));
  const int M = static_cast<int>(LeInteiroEstrito(Utf8::Copia(Texto, Minutos, 2)));
  // Seconds that are missing or unreadable count as 0, so "10:30" can be read with the seconds at
  // position 6. Hours and minutes have no such fallback.
  const int S =
      static_cast<int>(TentaLeInteiroEstrito(Utf8::Copia(Texto, Segundos, 2)).value_or(0));
  return EncodeTime(H, M, S, 0);
}

// ExtraiConteudoTagNFSe's search; nullopt when the element is not found. SemCaixa
// is the retry under a prefix: letter case aside, opening tags only where the
// name ends in a blank or ">".
std::optional<std::string> ProcuraElemento(std::string_view Xml, std::string_view Nome,
                                           bool ElementoInteiro, bool SemCaixa) {
  // The search runs on lower-case copies of the same length, while the result is cut from Xml by
  // position, so the content keeps its own letter case.
  const std::string Base = SemCaixa ? MinusculasAscii(Xml) : std::string(Xml);
  const std::string NomeBase = SemCaixa ? MinusculasAscii(Nome) : std::string(Nome);
  const std::string Abertura = "<" + NomeBase;
  size_t Abre = Base.find(Abertura);
  if (SemCaixa) {
    const auto TagCompleta = [&](size_t Pos) {
      const size_t Depois = Pos + Abertura.size();
      return Depois < Base.size() && (Base[Depois] == ' ' || Base[Depois] == '>');
    };
    while (Abre != std::string::npos && !TagCompleta(Abre)) Abre = Base.find(Abertura, Abre + 1);
  }
  if (Abre == std::string::npos) return std::nullopt;

  if (ElementoInteiro) {
    const size_t Fecha = Base.find("/" + NomeBase);
    // A missing closing tag is "not found", which lets the caller retry with a prefix; the empty
    // texts returned further down count as found and end the search.
    if (Fecha == std::string::npos) return std::nullopt;
    const size_t Ultimo = Fecha + NomeBase.size() + 1;  // the ">" of "</" + name + ">"
    // The closing tag is searched from the start of the text, so it may stand before the opening
    // one; without this test the length below would wrap around.
    if (Ultimo < Abre) return std::string();
    return std::string(Xml.substr(Abre, Ultimo - Abre + 1));
  }
  // In "<a>x</a>" the slash is at 5 and the content starts at 3, so one character is taken.
  const size_t Fecha = Base.find("/" + NomeBase + ">");
  if (Fecha == std::string::npos) return std::nullopt;
  const size_t FimAbertura = Base.find('>', Abre);
  if (FimAbertura == std::string::npos) return std::string();
  const size_t Inicio = FimAbertura + 1;
  // An empty element such as "<a></a>" has the slash at 4 and the start at 3, and ends here. The
  // test also keeps the unsigned subtraction below from going under zero.
  if (Fecha <= Inicio + 1) return std::string();
  return std::string(Xml.substr(Inicio, Fecha - 1 - Inicio));
}

// The named entities of the Latin-1 letters, U+00C0 to U+00FF without the
// multiplication and division signs.
struct TEntidadeLetra {
  std::string_view Nome;
  char32_t Caractere;
};
// Searched by name to decode and by character to encode. Names are compared with their letter
// case, since "Agrave" and "agrave" are different letters.
constexpr TEntidadeLetra EntidadesLetras[] = {
    {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2},  {"Atilde", 0xC3}, {"Auml", 0xC4},
    {"Aring", 0xC5},  {"AElig", 0xC6},  {"Ccedil", 0xC7}, {"Egrave", 0xC8}, {"Eacute", 0xC9},
    {"Ecirc", 0xCA},  {"Euml", 0xCB},   {"Igrave", 0xCC}, {"Iacute", 0xCD}, {"Icirc", 0xCE},
    {"Iuml", 0xCF},   {"ETH", 0xD0},    {"Ntilde", 0xD1}, {"Ograve", 0xD2}, {"Oacute", 0xD3},
    {"Ocirc", 0xD4},  {"Otilde", 0xD5}, {"Ouml", 0xD6},   {"Oslash", 0xD8}, {"Ugrave", 0xD9},
    {"Uacute", 0xDA}, {"Ucirc", 0xDB},  {"Uuml", 0xDC},   {"Yacute", 0xDD}, {"THORN", 0xDE},
    {"szlig", 0xDF},  {"agrave", 0xE0}, {"aacute", 0xE1}, {"acirc", 0xE2},  {"atilde", 0xE3},
    {"auml", 0xE4},   {"aring", 0xE5},  {"aelig", 0xE6},  {"ccedil", 0xE7}, {"egrave", 0xE8},
    {"eacute", 0xE9}, {"ecirc", 0xEA},  {"euml", 0xEB},   {"igrave", 0xEC}, {"iacute", 0xED},
    {"icirc", 0xEE},  {"iuml", 0xEF},   {"eth", 0xF0},    {"ntilde", 0xF1}, {"ograve", 0xF2},
    {"oacute", 0xF3}, {"ocirc", 0xF4},  {"otilde", 0xF5}, {"ouml", 0xF6},   {"oslash", 0xF8},
    {"ugrave", 0xF9}, {"uacute", 0xFA}, {"ucirc", 0xFB},  {"uuml", 0xFC},   {"yacute", 0xFD},
    {"thorn", 0xFE},  {"yuml", 0xFF}};

// The apostrophe has no row: CodificaEntidadesHtml writes it as "&#39;", which CaractereNumerico
// reads back.
constexpr std::pair<std::string_view, std::string_view> EntidadesXml[] = {
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}};

// A character an XML document may hold.
bool CaractereXml(char32_t C) {
  // Leaves out most control characters, the surrogates D800 to DFFF, and FFFE and FFFF.
  return C == 0x9 || C == 0xA || C == 0xD || (C >= 0x20 && C <= 0xD7FF) ||
         (C >= 0xE000 && C <= 0xFFFD) || (C >= 0x10000 && C <= 0x10FFFF);
}

// The character of a numeric reference's body ("#39", "#x2D"); none when it
// is no number or no XML character.
std::optional<char32_t> CaractereNumerico(std::string_view Corpo) {
  // The length is tested first because the next line reads the second character.
  if (Corpo.size() < 2 || Corpo[0] != '#') return std::nullopt;
  const bool Hexa = Corpo[1] == 'x' || Corpo[1] == 'X';
  const std::string_view Digitos = Corpo.substr(Hexa ? 2 : 1);
  // At most eight digits keep the value within 32 bits: the largest, eight hexadecimal F, just
  // fits. An empty rest, as in "#x", is refused here.
  if (Digitos.empty() || Digitos.size() > 8) return std::nullopt;
  char32_t Valor = 0;
  for (char C : Digitos) {
    int D;
    if (C >= '0' && C <= '9') D = C - '0';
    else if (Hexa && C >= 'a' && C <= 'f') D = C - 'a' + 10;
    else if (Hexa && C >= 'A' && C <= 'F') D = C - 'A' + 10;
    else return std::nullopt;
    // "#39" goes from 3 to 3 * 10 + 9 = 39, the apostrophe; "#x2D" goes from 2 to 2 * 16 + 13 =
    // 45, the hyphen.
    Valor = Valor * (Hexa ? 16 : 10) + static_cast<char32_t>(D);
  }
  if (!CaractereXml(Valor)) return std::nullopt;
  return Valor;
}

// The text of an entity's body ("amp", "ccedil", "#39"); none when unknown.
std::optional<std::string> TextoDaEntidade(std::string_view Corpo) {
  for (const auto& [Nome, Texto] : EntidadesXml)
    if (Corpo == Nome) return std::string(Texto);
  std::string Texto;
  if (const auto C = CaractereNumerico(Corpo)) {
    Utf8::Acrescenta(Texto, *C);
    return Texto;
  }
  for (const auto& E : EntidadesLetras) {
    if (Corpo != E.Nome) continue;
    Utf8::Acrescenta(Texto, E.Caractere);
    return Texto;
  }
  return std::nullopt;
}

// The text's bytes in Windows-1252 when those bytes are UTF-8 holding a
// multi-byte sequence; none when a character does not fit or they are not.
std::optional<std::string> BytesComoUtf8(std::string_view Texto) {
  // Undoes UTF-8 that was once read as Windows-1252: "Ã§" gives the bytes C3 A7, which are the
  // UTF-8 of "ç". A correct "ç" gives the single byte E7, which is not valid UTF-8, so the result
  // is none and the caller keeps its text.
  std::string Bytes;
  bool MultiByte = false;
  for (size_t Pos = 0; Pos < Texto.size();) {
    // Proximo moves Pos past the character it reads, which is why the loop has no step of its own.
    const int Byte = ByteWindows1252(Utf8::Proximo(Texto, Pos));
    if (Byte < 0) return std::nullopt;
    MultiByte = MultiByte || Byte >= 0x80;
    Bytes += static_cast<char>(Byte);
  }
  // With ASCII alone the bytes would equal the text, so there is nothing to repair.
  if (!MultiByte || !Utf8::Valido(Bytes)) return std::nullopt;
  return Bytes;
}

}  // namespace

std::string NormalizaTextoXml(bool ColapsaEspacos, std::string_view Texto, bool RemoveAcentos,
                              bool ConverteQuebras, std::string_view QuebraDeLinha) {
  return PreparaTextoXml(ColapsaEspacos, Texto, RemoveAcentos, ConverteQuebras, QuebraDeLinha);
}

std::string RemoveEspacosEntreTags(std::string_view Xml) {
  // Line breaks are deleted, not turned into blanks, so "a\nb" becomes "ab". A text of blanks
  // alone keeps its breaks.
  const std::string Linha =
      Utf8::ParteAparada(Xml).empty() ? std::string(Xml) : Substitui(QuebrasParaLf(Xml), "\n", "");
  // In one pass: a run of blanks goes when a ">" stands before it or a "<"
  // after it, as removing " <" and "> " until none is left would leave it.
  std::string Resultado;
  Resultado.reserve(Linha.size());
  for (size_t Pos = 0; Pos < Linha.size();) {
    // A search that finds nothing gives npos; min turns it into the length, so the end of the text
    // needs no separate case.
    const size_t Branco = std::min(Linha.find(' ', Pos), Linha.size());
    Resultado.append(Linha, Pos, Branco - Pos);
    if (Branco == Linha.size()) break;
    const size_t Fim = std::min(Linha.find_first_not_of(' ', Branco), Linha.size());
    // In "<a>  x y </a>" the runs beside the tags go and the one between x and y stays, giving
    // "<a>x y</a>". A run between words is kept at its full length.
    const bool Tira = (Branco > 0 && Linha[Branco - 1] == '>') || (Fim < Linha.size() && Linha[Fim] == '<');
    if (!Tira) Resultado.append(Linha, Branco, Fim - Branco);
    Pos = Fim;
  }
  return Resultado;
}

// Leaves "&" alone, so entities already in the text are not escaped a second time.
std::string EscapaMenorMaior(std::string_view Texto) {
  return SubstituiEmOrdem(Texto, {{"<", "&lt;"}, {">", "&gt;"}});
}

// "&amp;" is not in the list, so "&amp;lt;" passes through unchanged.
std::string DesescapaEntidades(std::string_view Texto) {
  return SubstituiEmOrdem(Texto, {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}});
}

std::string DecodificaEntidadesNFSe(std::string_view Texto) {
  static const std::pair<std::string_view, std::string_view> Entidades[] = {
      {"&amp;", "&"},     {"&lt;", "<"},      {"&gt;", ">"},      {"&quot;", "\""},
      {"&#39;", "'"},     {"&#45;", "-"},     {"&apos;", "'"},    {"&aacute;", "á"},
      {"&acirc;", "â"},   {"&atilde;", "ã"},  {"&agrave;", "à"},  {"&eacute;", "é"},
      {"&ecirc;", "ê"},   {"&iacute;", "í"},  {"&oacute;", "ó"},  {"&otilde;", "õ"},
      {"&ocirc;", "ô"},   {"&uacute;", "ú"},  {"&uuml;", "ü"},    {"&ccedil;", "ç"},
      {"&Aacute;", "Á"},  {"&Acirc;", "Â"},   {"&Atilde;", "Ã"},  {"&Agrave;", "À"},
      {"&Eacute;", "É"},  {"&Ecirc;", "Ê"},   {"&Iacute;", "Í"},  {"&Oacute;", "Ó"},
      {"&Otilde;", "Õ"},  {"&Ocirc;", "Ô"},   {"&Uacute;", "Ú"},  {"&Uuml;", "Ü"},
      {"&Ccedil;", "Ç"}};
  std::string R;
  R.reserve(Texto.size());
  // Output is never read again, so just one level is undone: "&amp;lt;" gives "&lt;", not "<".
  for (size_t I = 0; I < Texto.size();) {
    bool Trocou = false;
    if (Texto[I] == '&') {
      for (const auto& [De, Para] : Entidades) {
        // Near the end substr returns a shorter piece, which cannot equal the entity.
        if (Texto.substr(I, De.size()) != De) continue;
        R += Para;
        I += De.size();
        Trocou = true;
        break;
      }
    }
    if (!Trocou) R += Texto[I++];
  }
  return R;
}

std::string DecodificaEntidadesHtml(std::string_view Texto, bool LeComoUtf8) {
  // Declared outside the if because Origem may be a view into it for the rest of the function.
  std::optional<std::string> Lido;
  if (LeComoUtf8) Lido = BytesComoUtf8(Texto);
  const std::string_view Origem = Lido ? std::string_view(*Lido) : Texto;
  std::string R;
  R.reserve(Origem.size());
  for (size_t I = 0; I < Origem.size();) {
    // No entity read is longer than "&#x" and eight digits: ';' is looked for only there.
    const size_t PontoEVirgula = Origem[I] == '&' ? Origem.substr(I, 12).find(';') : std::string_view::npos;
    // The semicolon was found relative to I; this makes it a position in Origem.
    const size_t Fim = PontoEVirgula == std::string_view::npos ? PontoEVirgula : I + PontoEVirgula;
    const auto Decodificado =
        Fim == std::string_view::npos ? std::nullopt
                                      : TextoDaEntidade(Origem.substr(I + 1, Fim - I - 1));
    // Only the "&" is copied and reading goes on at the next character, so an unknown entity stays
    // as written and "&&lt;" still gives "&<".
    if (!Decodificado) {
      R += Origem[I++];
      continue;
    }
    R += *Decodificado;
    I = Fim + 1;
  }
  return R;
}

// Encodes each "&" it meets, so a text that already holds entities gets a second level: "&lt;"
// becomes "&amp;lt;".
std::string CodificaEntidadesHtml(std::string_view Texto) {
  std::string R;
  R.reserve(Texto.size());
  for (size_t Pos = 0; Pos < Texto.size();) {
    // Kept so that a character without an entity is copied with its original bytes.
    const size_t Inicio = Pos;
    const char32_t C = Utf8::Proximo(Texto, Pos);
    const auto Xml = std::find_if(std::begin(EntidadesXml), std::end(EntidadesXml),
                                  [&](const auto& E) { return static_cast<unsigned char>(E.second[0]) == C; });
    const auto Letra = std::find_if(std::begin(EntidadesLetras), std::end(EntidadesLetras),
                                    [&](const TEntidadeLetra& E) { return E.Caractere == C; });
    if (Xml != std::end(EntidadesXml))
      R += "&" + std::string(Xml->first) + ";";
    else if (C == '\'')
      R += "&#39;";
    else if (Letra != std::end(EntidadesLetras))
      R += "&" + std::string(Letra->Nome) + ";";
    else
      R.append(Texto, Inicio, Pos - Inicio);
  }
  return R;
}

std::string RemoveDeclaracaoXml(std::string_view Texto, bool Todas) {
  const size_t Inicio = Texto.find("<?xml");
  const size_t Fim = Inicio == std::string_view::npos ? Inicio : Texto.find("?>", Inicio);
  // Without a declaration, or with one that is never closed, the text comes back unchanged.
  if (Fim == std::string_view::npos) return std::string(Texto);
  const std::string_view Declaracao = Texto.substr(Inicio, Fim + 2 - Inicio);
  // Removes the repeats that match the first declaration exactly; one with another encoding or
  // spacing stays.
  if (Todas) return Substitui(Texto, Declaracao, "");
  return std::string(Texto.substr(0, Inicio)) + std::string(Texto.substr(Fim + 2));
}

std::string EnvolveCData(std::string_view Texto) {
  // A "]]>" of the text is split over two sections so it cannot end the first.
  return "<![CDATA[" + Substitui(Texto, "]]>", "]]]]><![CDATA[>") + "]]>";
}

std::string RemoveCData(std::string_view Texto) {
  // Undoes EnvolveCData, split included: "a]]>b" is wrapped as "<![CDATA[a]]]]><![CDATA[>b]]>",
  // loses its openings to give "a]]]]>>b]]>", and then its closings to give "a]]>b". The last
  // "]]>" survives because replaced text is not searched again.
  return SubstituiEmOrdem(Texto, {{"<![CDATA[", ""}, {"]]>", ""}});
}

// Each prefix must bring its own colon. It is removed only right after "<" or "</", so attributes
// and xmlns declarations keep theirs.
std::string RemovePrefixosTags(std::string_view Xml, std::span<const std::string_view> Prefixos) {
  std::string Resultado(Xml);
  // Copied again only for a prefix that is there.
  const auto Tira = [&Resultado](std::string_view Abre, std::string_view Prefixo) {
    const std::string Tag = std::string(Abre) + std::string(Prefixo);
    if (Resultado.find(Tag) != std::string::npos) Resultado = Substitui(Resultado, Tag, Abre);
  };
  for (const auto Prefixo : Prefixos) {
    Tira("<", Prefixo);
    Tira("</", Prefixo);
  }
  return Resultado;
}

std::string RemovePrefixosPadrao(std::string_view Xml) {
  // The colon keeps "m:" from touching a tag such as "<max>".
  static constexpr std::string_view Padrao[] = {
      "ns1:", "ns2:", "ns3:", "ns4:", "ns5:", "tc:", "ii:", "p1:", "nfse:", "m:"};
  return RemovePrefixosTags(Xml, Padrao);
}

std::string LimpaQuebrasDeLinha(std::string_view Texto) {
  // Line feeds go first, so a "<br" and ">" split by one are joined in time to become ";". The
  // doubly escaped "<" and ">" are dropped, not decoded.
  return SubstituiEmOrdem(Texto, {{"\n", ""},
                                  {"<br >", ";"},
                                  {"<br>", ";"},
                                  {"&#xD;", ""},
                                  {"&#xd;", ""},
                                  {"&amp;lt;", ""},
                                  {"&amp;gt;", ""},
                                  {"&#13;", ""},
                                  {"\t", ""},
                                  {"\r", ""}});
}

std::string NormalizaBooleanoTexto(std::string_view Texto) {
  // Only "true", in any letter case, gives "True"; "1", an empty text and one with blanks around
  // it give "False".
  return MinusculasAscii(Texto) == "true" ? "True" : "False";
}

std::string FlagParaTexto12(int Ordinal) {
  static constexpr TLinhaCodigo<int> Flags[] = {{0, "1"}, {1, "2"}};
  return EnumeradoParaTexto(Ordinal, Flags);
}

TValorCampoXml LeConteudoTipado(std::string_view Nome, std::string_view Conteudo,
                                TipoCampoXml Tipo) {
  // Content that is not valid UTF-8 is taken as Windows-1252 and converted before trimming, so the
  // steps below work on UTF-8.
  const std::string Texto =
      Utf8::Apara(Utf8::Valido(Conteudo) ? std::string(Conteudo) : Windows1252ParaUtf8(Conteudo));
  const auto Data = [&](TOrdemData Ordem) -> TValorCampoXml {
    // An empty date gives the integer 0 and not a TDataHoraCampoXml, so a caller must check which
    // kind of value it holds. Empty times, decimals and 64-bit integers do the same.
    if (Texto.empty()) return int32_t{0};
    return TDataHoraCampoXml{LeDataHoraDoTexto(Texto, Ordem)};
  };
  const auto Hora = [&](size_t Minutos, size_t Segundos) -> TValorCampoXml {
    if (Texto.empty()) return int32_t{0};
    return TDataHoraCampoXml{LeHoraPorPosicao(Texto, 0, Minutos, Segundos)};
  };
  switch (Tipo) {
    case TipoCampoXml::Texto:
    case TipoCampoXml::Texto2:
      return Texto;
    case TipoCampoXml::SoEscrita:
    case TipoCampoXml::SoEscrita2:
      // The content is ignored for these types, even when the element has some.
      return std::string();
    case TipoCampoXml::Inteiro:
      // Needs no test for empty text, since without digits the result is already an int32_t 0.
      return LeSoDigitos<int32_t>(Texto);
    case TipoCampoXml::Inteiro64:
      if (Texto.empty()) return int32_t{0};
      return LeSoDigitos<int64_t>(Texto);
    case TipoCampoXml::Data:
    case TipoCampoXml::DataHora:
    case TipoCampoXml::Data2:
    case TipoCampoXml::Data3:
      return Data(TOrdemData::AnoMesDia);
    case TipoCampoXml::DataDiaPrimeiro:
      return Data(TOrdemData::DiaMesAno);
    case TipoCampoXml::DataMesPrimeiro:
      return Data(TOrdemData::MesDiaAno);
    case TipoCampoXml::Decimal2:
    case TipoCampoXml::Decimal3:
    case TipoCampoXml::Decimal4:
    case TipoCampoXml::Decimal5:
    case TipoCampoXml::Decimal6:
    case TipoCampoXml::Decimal7:
    case TipoCampoXml::Decimal8:
    case TipoCampoXml::Decimal10:
      if (Texto.empty()) return int32_t{0};
      return LeDecimalFlexivel(Texto);
    case TipoCampoXml::Hora:
      // Positions of minutes and seconds in "10:20:30"; the compact form below reads "102030".
      return Hora(3, 6);
    case TipoCampoXml::HoraCompacta:
      return Hora(2, 4);
    case TipoCampoXml::BooleanoTexto:
      return NormalizaBooleanoTexto(Texto) == "True";
  }
  // Each case above returns, so this is reached only by a Tipo that has no case.
  throw EConvertError("Node <" + std::string(Nome) + "> com conteúdo inválido. " + Texto);
}

std::string ExtraiConteudoTagNFSe(std::string_view Xml, std::string_view Tag, bool ElementoInteiro,
                                  bool TentaComPrefixo) {
  // An element found empty returns here as an empty text; only "not found" goes on to the prefix.
  if (auto Achado = ProcuraElemento(Xml, Tag, ElementoInteiro, false)) return *Achado;
  if (!TentaComPrefixo) return {};
  const size_t DoisPontos = Xml.find(":" + std::string(Tag));
  // A colon at position 0 has no prefix before it, and the subtraction below would wrap around.
  if (DoisPontos == std::string_view::npos || DoisPontos == 0) return {};
  // In "<ns2:Numero>7</ns2:Numero>" the colon is at 4 and the "<" at 0, so the prefix is "ns2" and
  // the second search looks for "ns2:Numero" and returns "7".
  const size_t Menor = Xml.rfind('<', DoisPontos - 1);
  const size_t InicioPrefixo = Menor == std::string_view::npos ? 0 : Menor + 1;
  const std::string Nome =
      std::string(Xml.substr(InicioPrefixo, DoisPontos - InicioPrefixo)) + ":" + std::string(Tag);
  return ProcuraElemento(Xml, Nome, ElementoInteiro, true).value_or(std::string());
}
