/*
 * Turns the text form of a fiscal note (NF-e) into the NFe object, one record line at a time.
 * CarregaArquivo or CarregaTexto fills FLinhasArquivo first; LeTexto then checks the header and
 * version, builds the layout of that version and passes the lines in file order to LeRegistro.
 * LeRegistro sets FLinhaAtual and FIdAtual and calls the handler its table gives for the
 * identifier. Handlers ask for fields by name, and PegaTextoCampo finds their place in the layout
 * line of the current record. Child records attach to the last parent read, so the order of the
 * lines matters.
 */
#include "fiscal/nfe/NFeRTXT.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/LeiauteTxtNFe.h"
#include "fiscal/nfe/NFe.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

const std::string Marca = "§";  // starts every file and layout line

std::string Utf16ParaUtf8(std::string_view Bytes, bool BigEndian) {
  std::u32string Caracteres;
  // Steps one 16-bit unit at a time and needs both of its bytes, so a lone last byte of an
  // odd-length input is dropped.
  for (size_t I = 0; I + 1 < Bytes.size(); I += 2) {
    const auto Unidade = [&](size_t P) -> char32_t {
      // The bytes go through unsigned char because char may be signed: 0xE9 would otherwise widen
      // to a negative number and spoil the unit.
      const auto A = static_cast<unsigned char>(Bytes[P]);
      const auto B = static_cast<unsigned char>(Bytes[P + 1]);
      return BigEndian ? (A << 8 | B) : (B << 8 | A);
    };
    char32_t C = Unidade(I);
    // A high surrogate is joined to the unit after it only when that unit is complete and is a low
    // surrogate; otherwise it is passed on by itself. Example: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600.
    if (C >= 0xD800 && C <= 0xDBFF && I + 3 < Bytes.size()) {
      const char32_t Baixo = Unidade(I + 2);
      if (Baixo >= 0xDC00 && Baixo <= 0xDFFF) {
        C = 0x10000 + ((C - 0xD800) << 10) + (Baixo - 0xDC00);
        // Skips the low half just used, on top of the loop's own step, so it isn't read again as a
        // character.
        I += 2;
      }
    }
    Caracteres += C;
  }
  return Utf8::DeUtf32(Caracteres);
}

// The notes of a file: the count its header gives ("NOTAFISCAL|2"), or its
// records A when there are more of them.
int64_t ContaNotas(const std::vector<std::string>& Linhas) {
  // Needs at least one line; LeTexto has already turned away texts with fewer than two.
  const std::string& Cabecalho = Linhas[0];
  const size_t Barra = Cabecalho.find('|');
  int64_t Notas = 1;
  if (Barra != std::string::npos) {
    const size_t Fim = Cabecalho.find('|', Barra + 1);
    // With no second separator Fim is npos and the length becomes huge, which substr cuts to the
    // end of the line. "NOTAFISCAL|2" and "NOTAFISCAL|2|" both give "2"; a field that isn't a
    // number counts as one note.
    const std::string Campo = Utf8::Apara(Cabecalho.substr(Barra + 1, Fim - Barra - 1));
    Notas = TentaLeInteiro64(Campo).value_or(1);
  }
  const int64_t RegistrosA =
      std::count_if(Linhas.begin() + 1, Linhas.end(), [](const std::string& Linha) {
        // Compares the whole identifier, trimmed and in capitals, so "a|4.00" counts but "AB|"
        // does not. A line without a separator is compared whole.
        return Utf8::Maiusculas(Utf8::Apara(Linha.substr(0, Linha.find('|')))) == "A";
      });
  return std::max(Notas, RegistrosA);
}

}  // namespace

// Loading -----------------------------------------------------------------

bool TNFeRTXT::CarregaArquivo(const std::string& Arquivo) {
  const std::optional<std::string> Lido = LeArquivoSeExistir(Arquivo);
  // Returning here leaves the lines of an earlier load as they were.
  if (!Lido) return false;
  const std::string& Bytes = *Lido;
  // The byte order marks are tested before the UTF-8 check because a file that starts with the
  // UTF-8 mark is itself valid UTF-8 and would keep the mark in front of its header. Whatever has
  // no mark and isn't valid UTF-8 is taken as Windows-1252; plain ASCII passes the UTF-8 check and
  // reads the same either way.
  if (Bytes.starts_with("\xEF\xBB\xBF"))
    CarregaTexto(std::string_view(Bytes).substr(3));
  else if (Bytes.starts_with("\xFF\xFE"))
    CarregaTexto(Utf16ParaUtf8(std::string_view(Bytes).substr(2), false));
  else if (Bytes.starts_with("\xFE\xFF"))
    CarregaTexto(Utf16ParaUtf8(std::string_view(Bytes).substr(2), true));
  else if (Utf8::Valido(Bytes))
    CarregaTexto(Bytes);
  else
    CarregaTexto(Windows1252ParaUtf8(Bytes));
  return true;
}

void TNFeRTXT::CarregaTexto(std::string_view Texto) { FLinhasArquivo = DivideLinhas(Texto); }

// Returns false when the text isn't recognised as a note of a known version, and throws when it
// holds several notes or a field or record can't be read. The lines are rewritten in place, so
// each call needs a fresh load. NFe is filled as found: its lists are not emptied first, and an
// exception in the middle of the records leaves it partly filled.
bool TNFeRTXT::LeTexto() {
  if (FLinhasArquivo.size() < 2) return false;
  const std::string& Cabecalho = FLinhasArquivo[0];
  // The last test also accepts a header with other characters before "NOTAFISCAL|", while the
  // first two accept one without a separator.
  if (!Cabecalho.starts_with("NOTAFISCAL") && !Cabecalho.starts_with("NOTA FISCAL") &&
      Cabecalho.find("NOTAFISCAL|") == std::string::npos)
    return false;
  const std::string& LinhaA = FLinhasArquivo[1];
  // The version is taken by position from the second line: in "A|4.00|NFe35..." offset 2 is just
  // after the separator and four characters give "4.00". The size test keeps substr from running
  // with an offset beyond a very short line.
  const std::string Versao = LinhaA.size() > 2 ? LinhaA.substr(2, 4) : std::string();
  if (Versao.size() != 4 ||
      std::string("|1.10|2.00|3.10|4.00|").find("|" + Versao + "|") == std::string::npos)
    return false;

  // Comes before the first change to the layout, the position cache and NFe, so a file refused for
  // holding several notes leaves all three as they were.
  if (const int64_t Notas = ContaNotas(FLinhasArquivo); Notas > 1)
    throw EVEZuDFeException("O arquivo texto contém " + std::to_string(Notas) +
                            " notas fiscais; informe um arquivo por nota.");
  FLinhasLayout.clear();
  // The cache is keyed by record and field, not by version, so positions kept from an earlier
  // reading could point to the wrong field under another layout.
  FPosicoes.clear();
  for (const std::string& Linha : DivideLinhas(MontaLayoutTxtNFe(Versao))) {
    if (Linha.empty()) continue;
    // What precedes the first '>' is cut off. On a line without one Fecha is npos, Fecha + 1 wraps
    // to 0 and the whole line is kept.
    const size_t Fecha = Linha.find('>');
    FLinhasLayout.push_back(Marca + Utf8::Apara(Linha.substr(Fecha + 1)));
  }
  // LinhaA refers to an element of FLinhasArquivo, so the Id and FFechaLinhas must be taken before
  // the loop below changes that line. Offset 7 is what follows "A|4.00|".
  NFe.infNFe.Id = LinhaA.size() > 7 ? LinhaA.substr(7) : std::string();
  FFechaLinhas = LinhaA.ends_with('|');
  // The mark in front sets the identifier apart from the fields, and the separator at the end
  // closes the last one. "B|35|123" becomes "§B|35|123|", and an empty line becomes "§|".
  for (std::string& Linha : FLinhasArquivo) Linha = Marca + Linha + "|";
  NFe.infNFe.versao = LeReal(Versao);
  // Kept as a whole number so that handlers can compare versions by order, as in FVersao >= 310.
  // The check above leaves only 4.00 for the last case.
  FVersao = Versao == "1.10" ? 110 : Versao == "2.00" ? 200 : Versao == "3.10" ? 310 : 400;
  // Starts at 1 to pass over the header. FNumeroLinha is a member because the error messages use
  // it; it counts from zero, so they add 1 to give the line as an editor shows it.
  for (FNumeroLinha = 1; FNumeroLinha < FLinhasArquivo.size(); ++FNumeroLinha)
    LeRegistro(FLinhasArquivo[FNumeroLinha]);
  return true;
}

// Fields ------------------------------------------------------------------

int TNFeRTXT::ContaPosicaoCampo(std::string_view Campo, std::string_view LinhaLayout) {
  // The separator and the "¨" enclose the name, so that a search for VBC doesn't stop at VBCST.
  const std::string Procurado = "|" + Utf8::Apara(Campo) + "¨";
  const size_t Posicao = LinhaLayout.find(Procurado);
  if (Posicao == std::string_view::npos) return 0;
  return static_cast<int>(std::count(LinhaLayout.begin(), LinhaLayout.begin() + Posicao + 1, '|'));
}

// Finds the field by counting separators in the current line as far as the layout does. With
// position 2, "§B|35|123|" gives "123". Names are put in capitals before the search, which is why
// callers may write "Cilin" or "UFembarq" in any case.
std::string TNFeRTXT::PegaTextoCampo(std::string_view Campo) const {
  const std::string NomeCampo = Utf8::Maiusculas(Campo);
  const std::string Chave = FIdAtual + "|" + NomeCampo;
  auto Achada = FPosicoes.find(Chave);
  if (Achada == FPosicoes.end()) {
    // Mark and separator enclose the identifier, so B matches neither the line of BA02 nor that of
    // UB12. Only the first layout line found is used.
    const std::string Registro = Marca + FIdAtual + "|";
    int Posicao = 0;
    for (const std::string& Linha : FLinhasLayout) {
      if (Linha.find(Registro) == std::string::npos) continue;
      Posicao = ContaPosicaoCampo(NomeCampo, Linha);
      break;
    }
    // Position 0 is stored too, so a field the layout lacks is searched for only once per reading.
    Achada = FPosicoes.emplace(Chave, Posicao).first;
  }
  const int Posicao = Achada->second;
  size_t Inicio = 0;
  // At position 0 the loop doesn't run and the text returned is the start of the line, such as
  // "§B". Preenchido recognises the mark and turns it into an empty text, which is how a field
  // unknown to this version comes out blank.
  for (int Barra = 0; Barra < Posicao; ++Barra) {
    const size_t Proxima = FLinhaAtual.find('|', Inicio);
    // A line with fewer fields than its layout stops just past its closing separator, where
    // nothing is left, so the fields it omits read as empty.
    if (Proxima == std::string::npos) break;
    Inicio = Proxima + 1;
  }
  const size_t Fim = FLinhaAtual.find('|', Inicio);
  return FLinhaAtual.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
}

// The field left-trimmed, empty when it is a line's start marker.
std::string TNFeRTXT::Preenchido(std::string_view Campo) const {
  std::string Texto = Utf8::AparaEsquerda(PegaTextoCampo(Campo));
  if (Texto.starts_with(Marca)) Texto.clear();
  return Texto;
}

// Never returns. Callers count on that: Inteiro, for one, uses its optional number right after the
// test that leads here.
void TNFeRTXT::ErroCampo(std::string_view Campo, std::string_view Conteudo) const {
  throw EVEZuDFeException("Erro ao ler o campo " + std::string(Campo) +
                          ". Conteúdo inválido = " + std::string(Conteudo));
}

// For text that may carry XML escapes: it goes through DecodificaTextoXml. Bruto gives the same
// field without that step.
std::string TNFeRTXT::Texto(std::string_view Campo) const {
  return DecodificaTextoXml(Preenchido(Campo));
}

std::string TNFeRTXT::Bruto(std::string_view Campo) const { return Preenchido(Campo); }

// Reads the digits and ignores everything else, so "01310-100" gives 1310100. It isn't for
// amounts, since a decimal separator would vanish: "1,50" gives 150.
int32_t TNFeRTXT::Inteiro(std::string_view Campo) const {
  const std::string Texto = Preenchido(Campo);
  // The leading zero makes a blank field, or one without digits, read as 0 instead of failing.
  std::string Digitos = "0";
  for (const char C : Texto)
    if (std::isdigit(static_cast<unsigned char>(C))) Digitos += C;
  const std::optional<int64_t> Numero = TentaLeInteiro64(Digitos);
  // Refuses numbers above 2147483647, which the cast below could not hold, and digit runs too long
  // for 64 bits. The message shows the field as it was written, not the digits picked from it.
  if (!Numero || *Numero > INT32_MAX) ErroCampo(Campo, Texto);
  return static_cast<int32_t>(*Numero);
}

// Parts of a date or time at fixed places of Texto.
int TNFeRTXT::Parte(std::string_view Campo, const std::string& Texto, size_t Inicio,
                    size_t Tamanho) const {
  // The start is held to the length because substr throws its own out_of_range beyond it; a text
  // cut short must end in ErroCampo, like one with letters where digits belong.
  const std::string Pedaco = Texto.substr(std::min(Inicio, Texto.size()), Tamanho);
  if (Pedaco.size() != Tamanho ||
      !std::all_of(Pedaco.begin(), Pedaco.end(),
                   [](char C) { return std::isdigit(static_cast<unsigned char>(C)); }))
    ErroCampo(Campo, Texto);
  return static_cast<int>(LeInteiro64(Pedaco));
}

// Reads hours, minutes and seconds at Inicio, Inicio + 3 and Inicio + 6. The characters between
// them are not looked at, and what follows the seconds is ignored.
TDateTime TNFeRTXT::HoraEm(std::string_view Campo, const std::string& Texto, size_t Inicio) const {
  const int H = Parte(Campo, Texto, Inicio, 2);
  const int M = Parte(Campo, Texto, Inicio + 3, 2);
  const int S = Parte(Campo, Texto, Inicio + 6, 2);
  // A second of 60 is refused as well.
  if (H > 23 || M > 59 || S > 59) ErroCampo(Campo, Texto);
  return EncodeTime(H, M, S, 0);
}

// Expects year, month and day at places 0, 5 and 8, as in 2024-05-10, and ignores what follows, so
// it also takes the day out of a date with time. A blank field gives 0; a malformed one, or a day
// the calendar lacks, throws.
TDateTime TNFeRTXT::Data(std::string_view Campo) const {
  const std::string Texto = Preenchido(Campo);
  if (Utf8::Apara(Texto).empty()) return 0;
  TDateTime Dia = 0;
  if (!TryEncodeDate(Parte(Campo, Texto, 0, 4), Parte(Campo, Texto, 5, 2), Parte(Campo, Texto, 8, 2),
                     Dia))
    ErroCampo(Campo, Texto);
  return Dia;
}

// In "2024-05-10T14:30:00-03:00" the day comes from Data and the time from place 11, just after
// the T. The offset at the end is not applied here; LeIde gets it separately through LeFusoLido.
TDateTime TNFeRTXT::DataHora(std::string_view Campo) const {
  const std::string Texto = Preenchido(Campo);
  const TDateTime Dia = Data(Campo);
  // Ten characters are a date alone, and a blank field has none; both return what Data gave,
  // without a time. From eleven on a full time is required.
  if (Utf8::Apara(Texto).size() < 11) return Dia;
  return Dia + HoraEm(Campo, Texto, 11);
}

TDateTime TNFeRTXT::Hora(std::string_view Campo) const {
  const std::string Texto = Preenchido(Campo);
  if (Utf8::Apara(Texto).empty()) return 0;
  return HoraEm(Campo, Texto, 0);
}

// Brings a number to plain form, with a point and no thousands separators, for Valor, Real and
// Decimal. "1.234,56" becomes "01234.56".
std::string TNFeRTXT::NumeroDecimal(std::string_view Campo) const {
  const std::string Texto = Preenchido(Campo);
  // The zero in front lets a blank field read as 0 and completes ",5" to "0.5".
  std::string Numero = "0" + Utf8::Apara(Texto);
  std::replace(Numero.begin(), Numero.end(), ',', '.');
  // Only the last separator is taken as the decimal one, and the points before it are removed. A
  // single point is therefore decimal: "1.234" stays 1.234 and isn't read as 1234.
  const size_t Ultimo = Numero.rfind('.');
  if (Ultimo != std::string::npos)
    Numero.erase(std::remove(Numero.begin(), Numero.begin() + Ultimo, '.'), Numero.begin() + Ultimo);
  // What is still no decimal number throws, and the message shows the field as written, before the
  // changes made above.
  if (!SeparaTextoDecimal(Numero)) ErroCampo(Campo, Texto);
  return Numero;
}

Currency TNFeRTXT::Valor(std::string_view Campo) const {
  return Currency::DeTexto(NumeroDecimal(Campo));
}

double TNFeRTXT::Real(std::string_view Campo) const {
  return static_cast<double>(LeReal(NumeroDecimal(Campo)));
}

TDecimal TNFeRTXT::Decimal(std::string_view Campo) const {
  return TDecimal::DeTextoNoLimite(NumeroDecimal(Campo));
}

// Records -----------------------------------------------------------------

void TNFeRTXT::ErroRegistroPai() const {
  throw EVEZuDFeException("Erro ao ler o registro " + FIdAtual + " na linha " +
                          std::to_string(FNumeroLinha + 1) +
                          ": registro a que pertence não encontrado");
}

// Gives the item that child records complete: the one at the end of the list. An empty list means
// that a child came without its parent, and throws with the record and line. The return type is
// deduced, so this definition must stay above the methods that call it.
template <class TLista>
auto& TNFeRTXT::Ultimo(TLista& Lista) const {
  if (Lista.Quantidade() == 0) ErroRegistroPai();
  return Lista.PegaItem(Lista.Quantidade() - 1);
}

// The item opened by the latest record H. Records of products and taxes go through it, so one that
// comes before the first H throws.
TDetCollectionItem& TNFeRTXT::UltimoItem() const { return Ultimo(NFe.det); }

// The handler of each record identifier; others are skipped.
const std::unordered_map<std::string_view, TNFeRTXT::TTratador>& TNFeRTXT::Tratadores() {
  // Built on the first call and shared by all readers. The keys are views, which is sound only
  // because they point to string literals; an identifier built at run time must not be added this
  // way.
  static const std::unordered_map<std::string_view, TTratador> Tabela = [] {
    std::unordered_map<std::string_view, TTratador> T;
    const auto Liga = [&](std::initializer_list<std::string_view> Ids, TTratador Tratador) {
      // An identifier listed twice would keep the handler of the later call.
      for (const std::string_view Id : Ids) T[Id] = Tratador;
    };
    Liga({"B"}, &TNFeRTXT::LeIde);
    // Several records have two identifiers, such as B13 and BA02; the handlers treat both alike. A
    // new identifier needs an entry here and a branch in its handler, since several handlers send
    // whatever they don't name to their last else.
    Liga({"B13", "BA02", "B14", "BA03", "B20A", "BA10", "B20D", "BA13", "B20E", "BA14", "B20I",
          "B20J", "BA20"},
         &TNFeRTXT::LeReferencia);
    Liga({"C", "C02", "C02A", "C05", "D", "E", "E02", "E03", "E03A", "E05", "F", "F02", "F02A",
          "F02B", "G", "G02", "G02A", "G02B", "GA02", "GA03"},
         &TNFeRTXT::LePartes);
    Liga({"H", "I", "I05A", "I05C", "I18", "I25", "I50", "I52", "I80"}, &TNFeRTXT::LeItem);
    Liga({"J", "JA", "K", "L", "L01", "LA", "L105", "LA07", "LA1", "LA11", "LB", "L109", "L114",
          "L117"},
         &TNFeRTXT::LeProdutoEspecifico);
    Liga({"N02", "N03", "N04", "N05", "N06", "N07", "N08", "N09", "N10", "N10A", "N10B", "N10C",
          "N10D", "N10E", "N10F", "N10G", "N10H"},
         &TNFeRTXT::LeIcms);
    Liga({"M", "NA", "O", "O07", "O08", "O10", "O11", "P", "Q02", "Q03", "Q04", "Q05", "Q07",
          "Q10", "R", "R02", "R04", "S02", "S03", "S04", "S05", "S07", "S09", "T", "T02", "T04",
          "U", "UA", "UA03", "UA3"},
         &TNFeRTXT::LeImpostos);
    Liga({"W02", "W04C", "W04E", "W04G", "W17", "W23"}, &TNFeRTXT::LeTotais);
    Liga({"B30", "B31", "B36", "VB", "I05K", "VC01"}, &TNFeRTXT::LeReforma);
    Liga({"UB01",  "UB12", "UB15",  "UB17",  "UB17B", "UB17E", "UB17G", "UB36",  "UB36B", "UB36E",
          "UB36G", "UB55", "UB55B", "UB55E", "UB55G", "UB68",  "UB82A", "UB84",  "UB84A", "UB85",
          "UB86",  "UB87", "UB106", "UB112", "UB116", "UB120", "UB123", "UB124", "UB126"},
         &TNFeRTXT::LeImpostosReforma);
    Liga({"W31", "W34", "W36", "W37", "W41", "W48", "W54", "W61", "W64"}, &TNFeRTXT::LeTotaisReforma);
    Liga({"X", "X03", "X04", "X05", "X11", "X18", "X22", "X25A", "X25B", "X26", "X33"},
         &TNFeRTXT::LeTransporte);
    Liga({"Y02", "Y07", "YA", "YA01", "YA04", "YA09"}, &TNFeRTXT::LeCobrancaEPagamento);
    Liga({"Z", "Z04", "Z07", "Z10", "ZA", "ZB", "ZC", "ZC04", "ZC10", "ZD01", "ZD07"},
         &TNFeRTXT::LeInformacoesAdicionais);
    return T;
  }();
  return Tabela;
}

void TNFeRTXT::LeRegistro(const std::string& Linha) {
  // A copy, because AjustaRegistroB400 may insert a field into it while the line in FLinhasArquivo
  // stays as loaded.
  FLinhaAtual = Linha;
  const size_t Barra = Linha.find('|');
  // Takes what lies between the mark and the first separator, which LeTexto has made sure exists.
  // Marca.size() is used because the mark takes more than one byte in UTF-8.
  FIdAtual = Utf8::Maiusculas(Linha.substr(Marca.size(), Barra - Marca.size()));
  // Blank lines arrive as "§|" and end here.
  if (FIdAtual.empty()) return;
  // Record A has no entry, as LeTexto has already taken its version and Id.
  const auto It = Tratadores().find(FIdAtual);
  if (It != Tratadores().end()) (this->*It->second)();
}

// Record B of 4.00 comes with indIntermed after indPres or, from older
// writers, without it: the count of its fields tells them apart, and the
// older shape is read as the newer with that field empty.
void TNFeRTXT::AjustaRegistroB400() {
  const auto Layout = std::find_if(FLinhasLayout.begin(), FLinhasLayout.end(),
                                   [](const std::string& L) { return L.starts_with(Marca + "B|"); });
  assert(Layout != FLinhasLayout.end());
  // Counts separators, not names, so it can be compared with the count taken from the line below.
  const auto ComIntermed = std::count(Layout->begin(), Layout->end(), '|');
  // The reader closed the line with a separator; a file whose lines close
  // with one already has one more.
  auto Campos = std::count(FLinhaAtual.begin(), FLinhaAtual.end(), '|') - 1;
  // The ending "||" alone proves nothing, because an empty last field gives it too; only
  // FFechaLinhas, learned from record A, tells the cases apart. Against 3 separators in the
  // layout, "§B|1|2|3|" gives 4 - 1 = 3, and "§B|1|2|3||" in a file that closes its lines gives 5
  // - 1 - 1 = 3.
  if (FFechaLinhas && FLinhaAtual.ends_with("||")) --Campos;
  if (Campos == ComIntermed) return;
  // With any other count it isn't known which field is absent, and guessing would shift values
  // into the wrong fields, so the reading stops.
  if (Campos != ComIntermed - 1)
    throw EVEZuDFeException("Erro ao ler o registro B na linha " + std::to_string(FNumeroLinha + 1) + ": " +
                            std::to_string(Campos) + " campos, o leiaute 4.00 tem " + std::to_string(ComIntermed) +
                            " (com indIntermed) ou " + std::to_string(ComIntermed - 1) + " (sem indIntermed)");
  const int Posicao = ContaPosicaoCampo("INDINTERMED", *Layout);
  size_t Inicio = 0;
  // Moves to the start of the field indIntermed would occupy. The line has at least as many
  // separators as the layout at this point, so the search doesn't run out.
  for (int Barra = 0; Barra < Posicao; ++Barra) Inicio = FLinhaAtual.find('|', Inicio) + 1;
  // One more separator makes an empty field and moves the rest one place on: at position 3,
  // "§B|a|b|c|" becomes "§B|a|b||c|". The positions of the layout then hold for the whole line.
  FLinhaAtual.insert(Inicio, "|");
}

void TNFeRTXT::LeIde() {
  // Must come before the first field is read, since it changes FLinhaAtual, from which they are
  // all taken.
  if (FVersao == 400) AjustaRegistroB400();
  TIde& Ide = NFe.ide;
  Ide.cUF = Inteiro("cUF");
  Ide.cNF = Inteiro("cNF");
  Ide.natOp = Texto("natOp");
  // From 4.00 on this is read for each payment instead, in record YA01.
  if (FVersao < 400) Ide.indPag = Codigo(ConverteTextoEmIndPag, "indPag");
  Ide.mod = Inteiro("mod");
  Ide.serie = Inteiro("serie");
  Ide.nNF = Inteiro("nNF");
  // Before 3.10 the date and the time of exit are separate fields; from then on each moment is one
  // field with its offset, and hSaiEnt is not set.
  if (FVersao < 310) {
    Ide.dEmi = Data("dEmi");
    Ide.dSaiEnt = Data("dSaiEnt");
    Ide.hSaiEnt = Hora("hSaiEnt");
  } else {
    // The offsets read are written back, as the XML reader keeps them.
    Ide.FusoEmi = LeFusoLido(Preenchido("dhEmi"), DataHora("dhEmi"));
    Ide.dEmi = Ide.FusoEmi.DataHora;
    Ide.FusoSaiEnt = LeFusoLido(Preenchido("dhSaiEnt"), DataHora("dhSaiEnt"));
    Ide.dSaiEnt = Ide.FusoSaiEnt.DataHora;
  }
  Ide.tpNF = Codigo(ConverteTextoEmTpNf, "tpNF");
  Ide.idDest = Codigo(ConverteTextoEmIdDest, "idDest");
  Ide.cMunFG = Inteiro("cMunFG");
  Ide.tpImp = Codigo(ConverteTextoEmTipoImpressao, "tpImp");
  Ide.tpEmis = Codigo(ConverteTextoEmTipoEmissao, "tpEmis");
  Ide.cDV = Inteiro("cDV");
  Ide.tpAmb = Codigo(ConverteTextoEmTipoAmbiente, "tpAmb");
  Ide.finNFe = Codigo(ConverteTextoEmFinalidadeNFe, "finNFe");
  Ide.indFinal = Codigo(ConverteTextoEmIndFinal, "indFinal");
  Ide.indPres = Codigo(ConverteTextoEmIndPres, "indPres");
  if (FVersao >= 400) Ide.indIntermed = Codigo(ConverteTextoEmIndIntermed, "indIntermed");
  Ide.procEmi = Codigo(ConverteTextoEmProcEmi, "procEmi");
  Ide.verProc = Texto("verProc");
  Ide.dhCont = DataHora("dhCont");
  Ide.xJust = Texto("xJust");
}

// Each record adds a reference to the list, except those that bring only the CNPJ or CPF and
// complete the reference before them.
void TNFeRTXT::LeReferencia() {
  const std::string& Id = FIdAtual;
  TNFrefCollection& Lista = NFe.ide.NFref;
  if (Id == "B20D" || Id == "BA13" || Id == "B20E" || Id == "BA14") {
    // Without an earlier reference the record is passed over. The test keeps Ultimo from throwing,
    // unlike what other child records do.
    if (Lista.Quantidade() > 0)
      Ultimo(Lista).refNFP.CNPJCPF = Bruto(Id == "B20D" || Id == "BA13" ? "CNPJ" : "CPF");
    return;
  }
  TNFrefCollectionItem& Ref = Lista.CriaItem();
  if (Id == "B13" || Id == "BA02") {
    Ref.refNFe = Bruto("refNFe");
  } else if (Id == "B14" || Id == "BA03") {
    Ref.refNF.cUF = Inteiro("cUF");
    Ref.refNF.AAMM = Bruto("AAMM");
    Ref.refNF.CNPJ = Bruto("CNPJ");
    Ref.refNF.mod = Inteiro("mod");
    Ref.refNF.serie = Inteiro("serie");
    Ref.refNF.nNF = Inteiro("nNF");
  } else if (Id == "B20A" || Id == "BA10") {
    Ref.refNFP.cUF = Inteiro("cUF");
    Ref.refNFP.AAMM = Bruto("AAMM");
    Ref.refNFP.IE = Texto("IE");
    Ref.refNFP.mod = Texto("mod");
    Ref.refNFP.serie = Inteiro("serie");
    Ref.refNFP.nNF = Inteiro("nNF");
    // From 3.10 on the same record may also carry a refCTe, which then shares the item with
    // refNFP; B20I brings one in an item of its own.
    if (FVersao >= 310) Ref.refCTe = Bruto("refCTe");
  } else if (Id == "B20I") {
    Ref.refCTe = Bruto("refCTe");
  } else {
    Ref.refECF.mod = Codigo(ConverteTextoEmModeloEcf, "mod");
    Ref.refECF.nECF = Texto("nECF");
    Ref.refECF.nCOO = Texto("nCOO");
  }
}

// Reads the address fields of whichever record is current, so the same code serves issuer,
// recipient and the two places. They all use the same field names in their layouts.
void TNFeRTXT::LeEndereco(TEndereco& Endereco) {
  Endereco.xLgr = Texto("xLgr");
  Endereco.nro = Texto("nro");
  Endereco.xCpl = Texto("xCpl");
  Endereco.xBairro = Texto("xBairro");
  Endereco.cMun = Inteiro("cMun");
  Endereco.xMun = Texto("xMun");
  Endereco.UF = Texto("UF");
  Endereco.CEP = Inteiro("CEP");
  Endereco.cPais = Inteiro("cPais");
  Endereco.xPais = Texto("xPais");
  Endereco.fone = Texto("fone");
}

void TNFeRTXT::LeLocal(TLocal& Local) {
  LeEndereco(Local);
  Local.email = Texto("email");
  Local.IE = Texto("IE");
}

void TNFeRTXT::LePartes() {
  const std::string& Id = FIdAtual;
  TEmit& Emit = NFe.emit;
  TDest& Dest = NFe.dest;
  if (Id == "C") {
    Emit.xNome = Texto("xNome");
    Emit.xFant = Texto("xFant");
    Emit.IE = Texto("IE");
    Emit.IEST = Texto("IEST");
    Emit.IM = Texto("IM");
    Emit.CNAE = Texto("CNAE");
    Emit.CRT = Codigo(ConverteTextoEmCrt, "CRT");
    // Some layouts may put the document in record C itself; where they don't, both fields read as
    // empty. Because this assignment is unconditional, C has to come before C02 or C02A.
    Emit.CNPJCPF = Texto("CNPJ");
    if (Emit.CNPJCPF.empty()) Emit.CNPJCPF = Texto("CPF");
  } else if (Id == "C02" || Id == "C02A") {
    // Fills the document only while it is empty, so the one given in C, or by the first of these
    // records, stays. For the recipient, E02 and E03 replace it instead.
    if (Emit.CNPJCPF.empty()) Emit.CNPJCPF = Texto(Id == "C02" ? "CNPJ" : "CPF");
  } else if (Id == "C05" || Id == "E05") {
    TEndereco& Endereco = Id == "C05" ? Emit.enderEmit : Dest.enderDest;
    LeEndereco(Endereco);
    // A blank or zero country becomes Brazil, and the name is replaced along with the code so that
    // the two agree. This is done for issuer and recipient only, not for the places read by
    // LeLocal.
    if (Endereco.cPais == 0) {
      Endereco.cPais = 1058;
      Endereco.xPais = "BRASIL";
    }
  } else if (Id == "D") {
    TAvulsa& Avulsa = NFe.avulsa;
    Avulsa.CNPJ = Texto("CNPJ");
    Avulsa.xOrgao = Texto("xOrgao");
    Avulsa.matr = Texto("matr");
    Avulsa.xAgente = Texto("xAgente");
    Avulsa.fone = Texto("fone");
    Avulsa.UF = Texto("UF");
    Avulsa.nDAR = Texto("nDAR");
    Avulsa.dEmi = Data("dEmi");
    Avulsa.vDAR = Valor("vDAR");
    Avulsa.repEmi = Texto("repEmi");
    Avulsa.dPag = Data("dPag");
  } else if (Id == "E") {
    Dest.xNome = Texto("xNome");
    Dest.indIEDest = Codigo(ConverteTextoEmIndIeDest, "indIEDest");
    Dest.IE = Texto("IE");
    Dest.ISUF = Texto("ISUF");
    Dest.IM = Texto("IM");
    Dest.email = Texto("email");
  } else if (Id == "E02" || Id == "E03") {
    Dest.CNPJCPF = Texto(Id == "E02" ? "CNPJ" : "CPF");
  } else if (Id == "E03A") {
    Dest.idEstrangeiro = Texto("idEstrangeiro");
  } else if (Id == "GA02" || Id == "GA03") {
    NFe.autXML.CriaItemNFe().CNPJCPF = Texto(Id == "GA02" ? "CNPJ" : "CPF");
  } else {
    // Records F and G have the same form for two places, so the first letter picks the place and
    // the rest picks the part: "F" is the address of the first, "G02" the CNPJ of the second, and
    // "02B" the name. The cast gives both arms one type, so Local refers to the note's own object.
    TLocal& Local = Id[0] == 'F' ? static_cast<TLocal&>(NFe.retirada) : NFe.entrega;
    const std::string Sufixo = Id.substr(1);
    if (Sufixo.empty()) LeLocal(Local);
    else if (Sufixo == "02") Local.CNPJCPF = Texto("CNPJ");
    else if (Sufixo == "02A") Local.CNPJCPF = Texto("CPF");
    else Local.xNome = Texto("xNome");
  }
}

void TNFeRTXT::LeItem() {
  const std::string& Id = FIdAtual;
  // Handled before UltimoItem is called, because with the list still empty that call would throw.
  if (Id == "H") {
    TDetCollectionItem& Item = NFe.det.CriaItem();
    // The number is the item's place in the list, taken after it was created, and not the one
    // written in the file: the first H gets 1 whatever it says.
    Item.prod.nItem = static_cast<int32_t>(NFe.det.Quantidade());
    Item.infAdProd = Texto("infAdProd");
    return;
  }
  TProd& Prod = UltimoItem().prod;
  if (Id == "I") {
    Prod.cProd = Texto("cProd");
    Prod.cEAN = Texto("cEAN");
    Prod.xProd = Texto("xProd");
    Prod.NCM = Texto("NCM");
    Prod.EXTIPI = Texto("EXTIPI");
    // The CFOP goes through a method of the product, and not by plain assignment as its neighbours
    // do.
    Prod.AtribuiCFOP(Bruto("CFOP"));
    Prod.uCom = Texto("uCom");
    Prod.qCom = Valor("qCom");
    Prod.vUnCom = Decimal("vUnCom");
    Prod.vProd = Valor("vProd");
    Prod.cEANTrib = Texto("cEANTrib");
    Prod.uTrib = Texto("uTrib");
    Prod.qTrib = Valor("qTrib");
    Prod.vUnTrib = Decimal("vUnTrib");
    Prod.vFrete = Valor("vFrete");
    Prod.vSeg = Valor("vSeg");
    Prod.vDesc = Valor("vDesc");
    Prod.vOutro = Valor("vOutro");
    Prod.indTot = Codigo(ConverteTextoEmIndTot, "indTot");
    Prod.xPed = Texto("xPed");
    Prod.nItemPed = Texto("nItemPed");
    Prod.nFCI = Texto("nFCI");
    // For older versions these fields are left untouched, not set to blank.
    if (FVersao >= 400) {
      Prod.indEscala = Codigo(ConverteTextoEmIndEscala, "indEscala");
      Prod.CNPJFab = Texto("CNPJFab");
      Prod.cBenef = Texto("cBenef");
    }
  } else if (Id == "I05A") {
    Prod.NVE.CriaItem().NVE = Texto("NVE");
  } else if (Id == "I05C") {
    Prod.CEST = Texto("CEST");
  } else if (Id == "I18") {
    TDICollectionItem& DI = Prod.DI.CriaItem();
    DI.nDI = Texto("nDI");
    DI.dDI = Data("dDI");
    DI.xLocDesemb = Texto("xLocDesemb");
    DI.UFDesemb = Texto("UFDesemb");
    DI.dDesemb = Data("dDesemb");
    DI.tpViaTransp = Codigo(ConverteTextoEmTpViaTransp, "tpViaTransp");
    if (FVersao >= 310) {
      DI.vAFRMM = Valor("vAFRMM");
      DI.tpIntermedio = Codigo(ConverteTextoEmTpIntermedio, "tpIntermedio");
      DI.CNPJ = Texto("CNPJ");
      DI.UFTerceiro = Texto("UFTerceiro");
    }
    DI.cExportador = Texto("cExportador");
  } else if (Id == "I25") {
    // Goes two levels down: the last DI of the last item. An I25 before the first I18 of its item
    // throws, even if an earlier item had one.
    TAdiCollectionItem& Adi = Ultimo(Prod.DI).adi.CriaItem();
    Adi.nAdicao = Inteiro("nAdicao");
    Adi.nSeqAdic = Inteiro("nSeqAdic");
    Adi.cFabricante = Texto("cFabricante");
    Adi.vDescDI = Valor("vDescDI");
    Adi.nDraw = Texto("nDraw");
  } else if (Id == "I50") {
    Prod.detExport.CriaItem().nDraw = Texto("nDraw");
  } else if (Id == "I52") {
    // Completes the entry that I50 opened; without one in this item it throws.
    TdetExportCollectionItem& Export = Ultimo(Prod.detExport);
    Export.nRE = Texto("nRE");
    Export.chNFe = Texto("chNFe");
    Export.qExport = Valor("qExport");
  } else {
    TRastroCollectionItem& Rastro = Prod.rastro.CriaItem();
    Rastro.nLote = Texto("nLote");
    Rastro.qLote = Valor("qLote");
    Rastro.dFab = Data("dFab");
    Rastro.dVal = Data("dVal");
    Rastro.cAgreg = Texto("cAgreg");
  }
}

void TNFeRTXT::LeProdutoEspecifico() {
  const std::string& Id = FIdAtual;
  TProd& Prod = UltimoItem().prod;
  TComb& Comb = Prod.comb;
  // The identifiers that begin with L cover weapons, fuel and nRECOPI, so they are told apart by
  // the whole text and not by the first letter.
  if (Id == "J" || Id == "JA") {
    TveicProd& Veiculo = Prod.veicProd;
    Veiculo.tpOp = Codigo(ConverteTextoEmTipoOperacao, "tpOp");
    Veiculo.chassi = Texto("chassi");
    Veiculo.cCor = Texto("cCor");
    Veiculo.xCor = Texto("xCor");
    Veiculo.pot = Texto("pot");
    Veiculo.cilin = Texto("Cilin");
    Veiculo.pesoL = Texto("pesoL");
    Veiculo.pesoB = Texto("pesoB");
    Veiculo.nSerie = Texto("nSerie");
    Veiculo.tpComb = Texto("tpComb");
    Veiculo.nMotor = Texto("nMotor");
    Veiculo.CMT = Texto("CMT");
    Veiculo.dist = Texto("dist");
    Veiculo.anoMod = Inteiro("anoMod");
    Veiculo.anoFab = Inteiro("anoFab");
    Veiculo.tpPint = Texto("tpPint");
    Veiculo.tpVeic = Inteiro("tpVeic");
    Veiculo.espVeic = Inteiro("espVeic");
    Veiculo.VIN = Texto("VIN");
    Veiculo.condVeic = Codigo(ConverteTextoEmCondicaoVeiculo, "condVeic");
    Veiculo.cMod = Texto("cMod");
    Veiculo.cCorDENATRAN = Texto("cCorDENATRAN");
    Veiculo.lota = Inteiro("lota");
    Veiculo.tpRest = Inteiro("tpRest");
  } else if (Id == "K") {
    TmedCollectionItem& Med = Prod.med.CriaItem();
    // The version decides what the record carries: up to 3.10 the batch is given here, while from
    // 4.00 on batches come in I80 and this record has the ANVISA code.
    if (FVersao >= 400) {
      Med.cProdANVISA = Texto("cProdANVISA");
      Med.xMotivoIsencao = Texto("xMotivoIsencao");
    } else {
      Med.nLote = Texto("nLote");
      Med.qLote = Valor("qLote");
      Med.dFab = Data("dFab");
      Med.dVal = Data("dVal");
    }
    Med.vPMC = Valor("vPMC");
  } else if (Id == "L") {
    TarmaCollectionItem& Arma = Prod.arma.CriaItem();
    Arma.tpArma = Codigo(ConverteTextoEmTipoArma, "tpArma");
    // Goes through a number, so leading zeros and other characters are lost: "00123" becomes
    // "123", and a blank field becomes "0".
    Arma.nSerie = std::to_string(Inteiro("nSerie"));
    Arma.nCano = std::to_string(Inteiro("nCano"));
    Arma.descr = Texto("descr");
  } else if (Id == "L01" || Id == "LA") {
    Comb.cProdANP = Inteiro("cProdANP");
    if (FVersao >= 400) {
      Comb.descANP = Texto("descANP");
      Comb.pGLP = Valor("pGLP");
      Comb.pGNn = Valor("pGNn");
      Comb.pGNi = Valor("pGNi");
      Comb.vPart = Valor("vPart");
    } else {
      Comb.pMixGN = Valor("pMixGN");
    }
    Comb.CODIF = Bruto("CODIF");
    Comb.qTemp = Valor("qTemp");
    Comb.UFCons = Texto("UFCons");
  } else if (Id == "L105" || Id == "LA07") {
    Comb.CIDE.qBCProd = Valor("qBCProd");
    Comb.CIDE.vAliqProd = Valor("vAliqProd");
    Comb.CIDE.vCIDE = Valor("vCIDE");
  } else if (Id == "LA1" || Id == "LA11") {
    Comb.encerrante.nBico = Inteiro("nBico");
    Comb.encerrante.nBomba = Inteiro("nBomba");
    Comb.encerrante.nTanque = Inteiro("nTanque");
    Comb.encerrante.vEncIni = Valor("vEncIni");
    Comb.encerrante.vEncFin = Valor("vEncFin");
  } else if (Id == "LB") {
    Prod.nRECOPI = Texto("nRECOPI");
  } else if (Id == "L109") {
    Comb.ICMSComb.vBCICMS = Valor("vBCICMS");
    Comb.ICMSComb.vICMS = Valor("vICMS");
    Comb.ICMSComb.vBCICMSST = Valor("vBCICMSST");
    Comb.ICMSComb.vICMSST = Valor("vICMSST");
  } else if (Id == "L114") {
    Comb.ICMSInter.vBCICMSSTDest = Valor("vBCICMSSTDest");
    Comb.ICMSInter.vICMSSTDest = Valor("vICMSSTDest");
  } else {
    Comb.ICMSCons.vBCICMSSTCons = Valor("vBCICMSSTCons");
    Comb.ICMSCons.vICMSSTCons = Valor("vICMSSTCons");
    Comb.ICMSCons.UFCons = Texto("UFcons");
  }
}

// One handler for every ICMS record: each field is read whatever the record,
// so those its layout lacks are reset.
void TNFeRTXT::LeIcms() {
  TICMS& ICMS = UltimoItem().imposto.ICMS;
  ICMS.orig = Codigo(ConverteTextoEmOrigemMercadoria, "orig");
  const std::string Cst = Texto("CST");
  std::string Ajustado = Cst;
  // The same CST can come in different records, and only the record tells them apart, so a suffix
  // is added before the conversion: 10 in N10A becomes "10part", 41 in N10B becomes "41rep", and
  // 10 in any other record stays "10".
  if (FIdAtual == "N10A" && (Cst == "10" || Cst == "90")) Ajustado = Cst + "part";
  if (FIdAtual == "N10B" && (Cst == "41" || Cst == "60")) Ajustado = Cst + "rep";
  ICMS.CST = ConverteCodigoLido(ConverteTextoEmCstIcms, Ajustado);
  ICMS.CSOSN = Codigo(ConverteTextoEmCsosn, "CSOSN");
  ICMS.modBC = Codigo(ConverteTextoEmModBc, "modBC");
  ICMS.pRedBC = Valor("pRedBC");
  ICMS.vBC = Valor("vBC");
  ICMS.pICMS = Valor("pICMS");
  ICMS.vICMSOp = Valor("vICMSOp");
  ICMS.pDif = Valor("pDif");
  ICMS.vICMSDif = Valor("vICMSDif");
  ICMS.vICMS = Valor("vICMS");
  ICMS.modBCST = Codigo(ConverteTextoEmModBcSt, "modBCST");
  ICMS.pMVAST = Valor("pMVAST");
  ICMS.pRedBCST = Valor("pRedBCST");
  ICMS.vBCST = Valor("vBCST");
  ICMS.pICMSST = Valor("pICMSST");
  ICMS.vICMSST = Valor("vICMSST");
  ICMS.UFST = Texto("UFST");
  ICMS.pBCOp = Valor("pBCOp");
  ICMS.vBCSTRet = Valor("vBCSTRet");
  ICMS.vICMSSTRet = Valor("vICMSSTRet");
  ICMS.motDesICMS = Codigo(ConverteTextoEmMotDesIcms, "motDesICMS");
  ICMS.pCredSN = Valor("pCredSN");
  ICMS.vCredICMSSN = Valor("vCredICMSSN");
  ICMS.vBCSTDest = Valor("vBCSTDest");
  ICMS.vICMSSTDest = Valor("vICMSSTDest");
  ICMS.vICMSDeson = Valor("vICMSDeson");
  // The fields below are touched only from 4.00 on, so for older notes they keep the values they
  // had.
  if (FVersao < 400) return;
  ICMS.pFCP = Valor("pFCP");
  ICMS.vFCP = Valor("vFCP");
  ICMS.vBCFCP = Valor("vBCFCP");
  ICMS.vBCFCPST = Valor("vBCFCPST");
  ICMS.pFCPST = Valor("pFCPST");
  ICMS.vFCPST = Valor("vFCPST");
  ICMS.pST = Valor("pST");
  ICMS.vICMSSubstituto = Valor("vICMSSubstituto");
  ICMS.vBCFCPSTRet = Valor("vBCFCPSTRet");
  ICMS.pFCPSTRet = Valor("pFCPSTRet");
  ICMS.vFCPSTRet = Valor("vFCPSTRet");
  ICMS.pRedBCEfet = Valor("pRedBCEfet");
  ICMS.vBCEfet = Valor("vBCEfet");
  ICMS.pICMSEfet = Valor("pICMSEfet");
  ICMS.vICMSEfet = Valor("vICMSEfet");
}

void TNFeRTXT::LeImpostos() {
  const std::string& Id = FIdAtual;
  TDetCollectionItem& Item = UltimoItem();
  TImposto& Imposto = Item.imposto;
  if (Id == "M") {
    Imposto.vTotTrib = Valor("vTotTrib");
  } else if (Id == "NA") {
    TICMSUFDest& Dest = Imposto.ICMSUFDest;
    Dest.vBCUFDest = Valor("vBCUFDest");
    if (FVersao >= 400) Dest.vBCFCPUFDest = Valor("vBCFCPUFDest");
    Dest.pFCPUFDest = Valor("pFCPUFDest");
    Dest.vFCPUFDest = Valor("vFCPUFDest");
    Dest.pICMSUFDest = Valor("pICMSUFDest");
    Dest.pICMSInter = Valor("pICMSInter");
    Dest.pICMSInterPart = Valor("pICMSInterPart");
    Dest.vICMSUFDest = Valor("vICMSUFDest");
    Dest.vICMSUFRemet = Valor("vICMSUFRemet");
  } else if (Id[0] == 'O') {
    TIPI& IPI = Imposto.IPI;
    // Returns early because O brings the general data only; the CST and the amounts come in the
    // records after it.
    if (Id == "O") {
      if (FVersao <= 310) IPI.clEnq = Texto("clEnq");
      IPI.CNPJProd = Texto("CNPJProd");
      IPI.cSelo = Texto("cSelo");
      IPI.qSelo = Inteiro("qSelo");
      IPI.cEnq = Texto("cEnq");
      return;
    }
    if (Id == "O07" || Id == "O08") IPI.CST = Codigo(ConverteTextoEmCstIpi, "CST");
    if (Id == "O07") IPI.vIPI = Valor("vIPI");
    if (Id == "O10") {
      IPI.vBC = Valor("vBC");
      IPI.pIPI = Valor("pIPI");
    }
    if (Id == "O11") {
      IPI.qUnid = Valor("qUnid");
      IPI.vUnid = Valor("vUnid");
    }
    if (Id == "O10" || Id == "O11") {
      const Currency vIPI = Valor("vIPI");
      // The amount may come in O07 or in the record of the calculation. Only one other than zero
      // replaces it, so an O07 with 15,00 followed by an O10 with the field blank keeps 15,00.
      if (vIPI != Currency()) IPI.vIPI = vIPI;
    }
  } else if (Id == "P") {
    Imposto.II.vBC = Valor("vBC");
    Imposto.II.vDespAdu = Valor("vDespAdu");
    Imposto.II.vII = Valor("vII");
    Imposto.II.vIOF = Valor("vIOF");
  } else if (Id[0] == 'Q') {
    TPIS& PIS = Imposto.PIS;
    // Q07 and Q10 only add the calculation to a record that already gave the CST; reading it here
    // would overwrite it with a blank. The same holds for S07 and S09 below.
    if (Id != "Q07" && Id != "Q10") PIS.CST = Codigo(ConverteTextoEmCstPis, "CST");
    if (Id == "Q02" || Id == "Q07") {
      PIS.vBC = Valor("vBC");
      PIS.pPIS = Valor("pPIS");
    }
    if (Id == "Q03" || Id == "Q10") {
      PIS.qBCProd = Valor("qBCProd");
      PIS.vAliqProd = Valor("vAliqProd");
    }
    // Before 3.10 a Q07 does not touch vPIS, so the amount given by Q05 stays.
    if (Id == "Q02" || Id == "Q03" || Id == "Q05" || (Id == "Q07" && FVersao >= 310))
      PIS.vPIS = Valor("vPIS");
  } else if (Id[0] == 'R') {
    TPISST& PISST = Imposto.PISST;
    if (Id == "R") PISST.vPIS = Valor("vPIS");
    if (Id == "R02") {
      PISST.vBC = Valor("vBC");
      PISST.pPIS = Valor("pPIS");
    }
    if (Id == "R04") {
      PISST.qBCProd = Valor("qBCProd");
      PISST.vAliqProd = Valor("vAliqProd");
    }
  } else if (Id[0] == 'S') {
    TCOFINS& COFINS = Imposto.COFINS;
    if (Id != "S07" && Id != "S09") COFINS.CST = Codigo(ConverteTextoEmCstCofins, "CST");
    if (Id == "S02" || Id == "S03" || Id == "S07") COFINS.vBC = Valor("vBC");
    if (Id == "S02" || Id == "S07") COFINS.pCOFINS = Valor("pCOFINS");
    if (Id == "S03" || Id == "S09") {
      COFINS.qBCProd = Valor("qBCProd");
      COFINS.vAliqProd = Valor("vAliqProd");
    }
    // S07 is left out, so vCOFINS stays as S05 gave it.
    if (Id == "S02" || Id == "S03" || Id == "S05") COFINS.vCOFINS = Valor("vCOFINS");
  } else if (Id[0] == 'T') {
    TCOFINSST& COFINSST = Imposto.COFINSST;
    if (Id == "T") COFINSST.vCOFINS = Valor("vCOFINS");
    if (Id == "T02") {
      COFINSST.vBC = Valor("vBC");
      COFINSST.pCOFINS = Valor("pCOFINS");
    }
    if (Id == "T04") {
      COFINSST.qBCProd = Valor("qBCProd");
      COFINSST.vAliqProd = Valor("vAliqProd");
    }
  } else if (Id == "U") {
    TISSQN& ISSQN = Imposto.ISSQN;
    ISSQN.vBC = Valor("vBC");
    ISSQN.vAliq = Valor("vAliq");
    ISSQN.vISSQN = Valor("vISSQN");
    ISSQN.cMunFG = Inteiro("cMunFG");
    ISSQN.cListServ = Texto("cListServ");
    ISSQN.vDeducao = Valor("vDeducao");
    ISSQN.vOutro = Valor("vOutro");
    ISSQN.vDescIncond = Valor("vDescIncond");
    ISSQN.vDescCond = Valor("vDescCond");
    ISSQN.vISSRet = Valor("vISSRet");
    ISSQN.indISS = Codigo(ConverteTextoEmIndIss, "indISS");
    ISSQN.cServico = Texto("cServico");
    ISSQN.cMun = Inteiro("cMun");
    ISSQN.cPais = Inteiro("cPais");
    ISSQN.nProcesso = Texto("nProcesso");
    ISSQN.indIncentivo = Codigo(ConverteTextoEmIndIncentivo, "indIncentivo");
    ISSQN.cSitTrib = Codigo(ConverteTextoEmSitTribIssqn, "cSitTrib");
  } else if (Id == "UA") {
    Item.pDevol = Valor("pDevol");
  } else {
    Item.vIPIDevol = Valor("vIPIDevol");
  }
}

void TNFeRTXT::LeTotais() {
  const std::string& Id = FIdAtual;
  TICMSTot& Tot = NFe.total.ICMSTot;
  if (Id == "W02") {
    // Pairs each field name with the member it fills, so one loop reads them all. A total that an
    // older layout lacks reads as blank and becomes zero. A new total needs just a line here,
    // provided the layout has the field.
    const std::pair<const char*, Currency TICMSTot::*> Campos[] = {
        {"vBC", &TICMSTot::vBC},         {"vICMS", &TICMSTot::vICMS},
        {"vICMSDeson", &TICMSTot::vICMSDeson}, {"vFCP", &TICMSTot::vFCP},
        {"vBCST", &TICMSTot::vBCST},     {"vST", &TICMSTot::vST},
        {"vFCPST", &TICMSTot::vFCPST},   {"vFCPSTRet", &TICMSTot::vFCPSTRet},
        {"vProd", &TICMSTot::vProd},     {"vFrete", &TICMSTot::vFrete},
        {"vSeg", &TICMSTot::vSeg},       {"vDesc", &TICMSTot::vDesc},
        {"vII", &TICMSTot::vII},         {"vIPI", &TICMSTot::vIPI},
        {"vIPIDevol", &TICMSTot::vIPIDevol}, {"vPIS", &TICMSTot::vPIS},
        {"vCOFINS", &TICMSTot::vCOFINS}, {"vOutro", &TICMSTot::vOutro},
        {"vNF", &TICMSTot::vNF},         {"vTotTrib", &TICMSTot::vTotTrib},
    };
    for (const auto& [Nome, Campo] : Campos) Tot.*Campo = Valor(Nome);
  } else if (Id == "W04C") {
    Tot.vFCPUFDest = Valor("vFCPUFDest");
  } else if (Id == "W04E") {
    Tot.vICMSUFDest = Valor("vICMSUFDest");
  } else if (Id == "W04G") {
    Tot.vICMSUFRemet = Valor("vICMSUFRemet");
  } else if (Id == "W17") {
    TISSQNtot& Iss = NFe.total.ISSQNtot;
    Iss.vServ = Valor("vServ");
    Iss.vBC = Valor("vBC");
    Iss.vISS = Valor("vISS");
    Iss.vPIS = Valor("vPIS");
    Iss.vCOFINS = Valor("vCOFINS");
    Iss.dCompet = Data("dCompet");
    Iss.vDeducao = Valor("vDeducao");
    Iss.vOutro = Valor("vOutro");
    Iss.vDescIncond = Valor("vDescIncond");
    Iss.vDescCond = Valor("vDescCond");
    Iss.vISSRet = Valor("vISSRet");
    Iss.cRegTrib = Codigo(ConverteTextoEmRegTribIssqn, "cRegTrib");
  } else {
    TretTrib& Ret = NFe.total.retTrib;
    Ret.vRetPIS = Valor("vRetPIS");
    Ret.vRetCOFINS = Valor("vRetCOFINS");
    Ret.vRetCSLL = Valor("vRetCSLL");
    Ret.vBCIRRF = Valor("vBCIRRF");
    Ret.vIRRF = Valor("vIRRF");
    Ret.vBCRetPrev = Valor("vBCRetPrev");
    Ret.vRetPrev = Valor("vRetPrev");
  }
}

void TNFeRTXT::LeTransporte() {
  const std::string& Id = FIdAtual;
  TTransp& Transp = NFe.transp;
  if (Id == "X") {
    Transp.modFrete = Codigo(ConverteTextoEmModalidadeFrete, "modFrete");
  } else if (Id == "X03") {
    Transp.transporta.xNome = Texto("xNome");
    Transp.transporta.IE = Texto("IE");
    Transp.transporta.xEnder = Texto("xEnder");
    Transp.transporta.xMun = Texto("xMun");
    Transp.transporta.UF = Texto("UF");
  } else if (Id == "X04" || Id == "X05") {
    Transp.transporta.CNPJCPF = Texto(Id == "X04" ? "CNPJ" : "CPF");
  } else if (Id == "X11") {
    TretTransp& Ret = Transp.retTransp;
    Ret.vServ = Valor("vServ");
    Ret.vBCRet = Valor("vBCRet");
    Ret.pICMSRet = Valor("pICMSRet");
    Ret.vICMSRet = Valor("vICMSRet");
    Ret.CFOP = Bruto("CFOP");
    // The city is kept as text but passes through a number, so a blank field becomes "0" and not
    // an empty text.
    Ret.cMunFG = std::to_string(Inteiro("cMunFG"));
  } else if (Id == "X18" || Id == "X22") {
    // X18 fills the one vehicle there is, and a second X18 would replace it; each X22 adds a
    // trailer. The item is created only when that arm is chosen.
    TVeiculo& Veiculo = Id == "X18" ? Transp.veicTransp : Transp.reboque.CriaItem();
    Veiculo.placa = Texto("placa");
    Veiculo.UF = Texto("UF");
    Veiculo.RNTC = Texto("RNTC");
  } else if (Id == "X25A") {
    Transp.vagao = Texto("vagao");
  } else if (Id == "X25B") {
    Transp.balsa = Texto("balsa");
  } else if (Id == "X26") {
    TVolCollectionItem& Vol = Transp.vol.CriaItem();
    Vol.qVol = Inteiro("qVol");
    Vol.esp = Texto("esp");
    Vol.marca = Texto("marca");
    Vol.nVol = Texto("nVol");
    Vol.pesoL = Valor("pesoL");
    Vol.pesoB = Valor("pesoB");
  } else {
    // The seal goes to the volume opened by the latest X26; without one it throws.
    Ultimo(Transp.vol).lacres.CriaItem().nLacre = Texto("nLacre");
  }
}

void TNFeRTXT::LeCobrancaEPagamento() {
  const std::string& Id = FIdAtual;
  if (Id == "Y02") {
    TFat& Fat = NFe.cobr.fat;
    Fat.nFat = Texto("nFat");
    Fat.vOrig = Valor("vOrig");
    Fat.vDesc = Valor("vDesc");
    Fat.vLiq = Valor("vLiq");
  } else if (Id == "Y07") {
    TDupCollectionItem& Dup = NFe.cobr.dup.CriaItem();
    Dup.nDup = Texto("nDup");
    Dup.dVenc = Data("dVenc");
    Dup.vDup = Valor("vDup");
  } else if (Id == "YA") {
    // From 4.00 on payments are read from YA01, and creating an item for YA as well would add an
    // empty payment to the list.
    if (FVersao >= 400) return;
    TpagCollectionItem& Pag = NFe.pag.CriaItem();
    Pag.tPag = Codigo(ConverteTextoEmFormaPagamento, "tPag");
    Pag.vPag = Valor("vPag");
    // The layout field is called "Card" here, though it fills tpIntegra.
    Pag.tpIntegra = Codigo(ConverteTextoEmTpIntegra, "Card");
    Pag.CNPJ = Texto("CNPJ");
    Pag.tBand = Codigo(ConverteTextoEmBandeiraCartao, "tBand");
    Pag.cAut = Texto("cAut");
  } else if (Id == "YA01") {
    TpagCollectionItem& Pag = NFe.pag.CriaItem();
    Pag.indPag = Codigo(ConverteTextoEmIndPag, "indPag");
    Pag.tPag = Codigo(ConverteTextoEmFormaPagamento, "tPag");
    Pag.vPag = Valor("vPag");
  } else if (Id == "YA04") {
    TpagCollectionItem& Pag = Ultimo(NFe.pag);
    // YA04 completes the payment opened by the latest YA01. Its tpIntegra comes from the fixed
    // text "1", not from the line.
    Pag.tpIntegra = ConverteCodigoLido(ConverteTextoEmTpIntegra, "1");
    Pag.CNPJ = Texto("CNPJ");
    Pag.tBand = Codigo(ConverteTextoEmBandeiraCartao, "tBand");
    Pag.cAut = Texto("cAut");
  } else {
    NFe.pag.vTroco = Valor("vTroco");
  }
}

void TNFeRTXT::LeInformacoesAdicionais() {
  const std::string& Id = FIdAtual;
  TInfAdic& Inf = NFe.infAdic;
  if (Id == "Z") {
    Inf.infAdFisco = Texto("infAdFisco");
    Inf.infCpl = Texto("infCpl");
  } else if (Id == "Z04" || Id == "Z07") {
    // Both lists hold the same type of item, so only the choice of list differs.
    TobsItem& Obs = Id == "Z04" ? Inf.obsCont.CriaItem() : Inf.obsFisco.CriaItem();
    Obs.xCampo = Texto("xCampo");
    Obs.xTexto = Texto("xTexto");
  } else if (Id == "Z10") {
    TprocRefCollectionItem& Proc = Inf.procRef.CriaItem();
    Proc.nProc = Texto("nProc");
    Proc.indProc = Codigo(ConverteTextoEmIndProc, "indProc");
  } else if (Id == "ZA") {
    TExporta& Exporta = NFe.exporta;
    Exporta.UFEmbarq = Texto("UFembarq");
    Exporta.xLocEmbarq = Texto("xLocEmbarq");
    Exporta.UFSaidaPais = Texto("UFSaidaPais");
    Exporta.xLocExporta = Texto("xLocExporta");
    Exporta.xLocDespacho = Texto("xLocDespacho");
  } else if (Id == "ZB") {
    NFe.compra.xNEmp = Texto("xNEmp");
    NFe.compra.xPed = Texto("xPed");
    NFe.compra.xCont = Texto("xCont");
  } else if (Id == "ZC") {
    TCana& Cana = NFe.cana;
    Cana.safra = Texto("safra");
    Cana.ref = Texto("ref");
    // The totals are read as double, while the quantity of each day, in ZC04, is read as TDecimal.
    Cana.qTotMes = Real("qTotMes");
    Cana.qTotAnt = Real("qTotAnt");
    Cana.qTotGer = Real("qTotGer");
    Cana.vFor = Valor("vFor");
    Cana.vTotDed = Valor("vTotDed");
    Cana.vLiqFor = Valor("vLiqFor");
  } else if (Id == "ZC04") {
    TForDiaCollectionItem& Dia = NFe.cana.forDia.CriaItem();
    Dia.dia = Inteiro("dia");
    Dia.qtde = Decimal("qtde");
  } else if (Id == "ZC10") {
    TDeducCollectionItem& Deduc = NFe.cana.deduc.CriaItem();
    Deduc.xDed = Texto("xDed");
    Deduc.vDed = Valor("vDed");
  } else if (Id == "ZD01") {
    TinfRespTec& Resp = NFe.infRespTec;
    Resp.CNPJ = Texto("CNPJ");
    Resp.xContato = Texto("xContato");
    Resp.email = Texto("email");
    Resp.fone = Texto("fone");
  } else {
    NFe.infRespTec.idCSRT = Inteiro("idCSRT");
    NFe.infRespTec.hashCSRT = Texto("hashCSRT");
  }
}

// The tax reform's records (package PL_010).

void TNFeRTXT::LeReforma() {
  const std::string& Id = FIdAtual;
  TIde& Ide = NFe.ide;
  if (Id == "B30") {
    Ide.dPrevEntrega = Data("dPrevEntrega");
    Ide.cMunFGIBS = Inteiro("cMunFGIBS");
    Ide.tpNFDebito = Texto("tpNFDebito");
    Ide.tpNFCredito = Texto("tpNFCredito");
  } else if (Id == "B31") {
    // The whole group is replaced at once, so a second record leaves nothing of the first.
    Ide.gCompraGov = {
        .tpEnteGov = Inteiro("tpEnteGov"), .pRedutor = Valor("pRedutor"), .tpOperGov = Inteiro("tpOperGov")};
  } else if (Id == "B36") {
    Ide.gPagAntecipado.CriaItem().refNFe = Texto("refNFe");
  } else if (Id == "VB") {
    UltimoItem().vItem = Valor("vItem");
  } else if (Id == "I05K") {
    TProd& Prod = UltimoItem().prod;
    Prod.tpCredPresIBSZFM = Texto("tpCredPresIBSZFM");
    // Only the exact text "1" is true; a blank field is false.
    Prod.indBemMovelUsado = Texto("indBemMovelUsado") == "1";
  } else if (Id == "VC01") {
    TDetCollectionItem& Item = UltimoItem();
    Item.chaveAcesso = Texto("chaveAcesso");
    // The field is called nItem in the layout but refers to an item of another note, so it is kept
    // apart from prod.nItem.
    Item.nItemReferenciado = Inteiro("nItem");
  }
}

void TNFeRTXT::LeImpostosReforma() {
  const std::string& Id = FIdAtual;
  TImposto& Imposto = UltimoItem().imposto;
  TIBSCBS& T = Imposto.IBSCBS;
  TgIBSCBS& G = T.gIBSCBS;
  TIBSCBSMono& M = T.gIBSCBSMono;
  // The share of the IBS or CBS a record's prefix names.
  const auto Parcela = [&]() -> TParcelaIBSCBS& {
    if (Id.starts_with("UB17")) return G.gIBSUF;
    if (Id.starts_with("UB36")) return G.gIBSMun;
    return G.gCBS;
  };
  if (Id == "UB01") {
    Imposto.IS = {.CSTIS = Texto("CSTIS"),
                  .cClassTribIS = Texto("cClassTribIS"),
                  .vBCIS = Valor("vBCIS"),
                  .pIS = Valor("pIS"),
                  .pISEspec = Valor("pISEspec"),
                  .uTrib = Texto("uTrib"),
                  .qTrib = Valor("qTrib"),
                  .vIS = Valor("vIS")};
  } else if (Id == "UB12") {
    T.CST = Texto("CST");
    T.cClassTrib = Texto("cClassTrib");
    T.indDoacao = Texto("indDoacao") == "1";
  } else if (Id == "UB15") {
    // Grupo tells which of the alternative groups the item uses. UB15, UB84, UB106 and UB112 each
    // set it, so the last of them read decides.
    T.Grupo = giIBSCBS;
    G.vBC = Valor("vBC");
    G.vIBS = Valor("vIBS");
  } else if (Id == "UB17" || Id == "UB36" || Id == "UB55") {
    const char* const Nomes[][2] = {{"pIBSUF", "vIBSUF"}, {"pIBSMun", "vIBSMun"}, {"pCBS", "vCBS"}};
    const auto& Nome = Nomes[Id == "UB17" ? 0 : Id == "UB36" ? 1 : 2];
    // The rate and the amount are set one by one, which leaves the parts brought by the records
    // ending in B, E and G intact.
    Parcela().pAliq = Valor(Nome[0]);
    Parcela().vTrib = Valor(Nome[1]);
  } else if (Id.size() == 5 && Id.back() == 'B') {
    Parcela().gDif = {Valor("pDif"), Valor("vDif")};
  } else if (Id.size() == 5 && Id.back() == 'E') {
    Parcela().vDevTrib = Valor("vDevTrib");
  } else if (Id.size() == 5 && Id.back() == 'G') {
    Parcela().gRed = {Valor("pRedAliq"), Valor("pAliqEfet")};
  } else if (Id == "UB68") {
    G.gTribRegular = {.CSTReg = Texto("CSTReg"),
                      .cClassTribReg = Texto("cClassTribReg"),
                      .pAliqEfetRegIBSUF = Valor("pAliqEfetRegIBSUF"),
                      .vTribRegIBSUF = Valor("vTribRegIBSUF"),
                      .pAliqEfetRegIBSMun = Valor("pAliqEfetRegIBSMun"),
                      .vTribRegIBSMun = Valor("vTribRegIBSMun"),
                      .pAliqEfetRegCBS = Valor("pAliqEfetRegCBS"),
                      .vTribRegCBS = Valor("vTribRegCBS")};
  } else if (Id == "UB82A") {
    G.gTribCompraGov = {.pAliqIBSUF = Valor("pAliqIBSUF"),
                        .vTribIBSUF = Valor("vTribIBSUF"),
                        .pAliqIBSMun = Valor("pAliqIBSMun"),
                        .vTribIBSMun = Valor("vTribIBSMun"),
                        .pAliqCBS = Valor("pAliqCBS"),
                        .vTribCBS = Valor("vTribCBS")};
  } else if (Id == "UB84") {
    T.Grupo = giMono;
    M.vTotIBSMonoItem = Valor("vTotIBSMonoItem");
    M.vTotCBSMonoItem = Valor("vTotCBSMonoItem");
  } else if (Id == "UB84A") {
    M.qBCMono = Valor("qBCMono");
    M.adRemIBS = Valor("adRemIBS");
    M.adRemCBS = Valor("adRemCBS");
    M.vIBSMono = Valor("vIBSMono");
    M.vCBSMono = Valor("vCBSMono");
  } else if (Id == "UB85") {
    M.qBCMonoReten = Valor("qBCMonoReten");
    M.adRemIBSReten = Valor("adRemIBSReten");
    M.vIBSMonoReten = Valor("vIBSMonoReten");
    M.adRemCBSReten = Valor("adRemCBSReten");
    M.vCBSMonoReten = Valor("vCBSMonoReten");
  } else if (Id == "UB86") {
    M.qBCMonoRet = Valor("qBCMonoRet");
    M.adRemIBSRet = Valor("adRemIBSRet");
    M.vIBSMonoRet = Valor("vIBSMonoRet");
    M.adRemCBSRet = Valor("adRemCBSRet");
    M.vCBSMonoRet = Valor("vCBSMonoRet");
  } else if (Id == "UB87") {
    M.pDifIBS = Valor("pDifIBS");
    M.vIBSMonoDif = Valor("vIBSMonoDif");
    M.pDifCBS = Valor("pDifCBS");
    M.vCBSMonoDif = Valor("vCBSMonoDif");
  } else if (Id == "UB106") {
    T.Grupo = giTransfCred;
    T.gTransfCred = {.vIBS = Valor("vIBS"), .vCBS = Valor("vCBS")};
  } else if (Id == "UB112") {
    T.Grupo = giAjusteCompet;
    T.gAjusteCompet = {.competApur = Texto("competApur"), .vIBS = Valor("vIBS"), .vCBS = Valor("vCBS")};
  } else if (Id == "UB116") {
    T.gEstornoCred = {Valor("vIBSEstCred"), Valor("vCBSEstCred")};
  } else if (Id == "UB120") {
    T.CredPres = gcOper;
    T.gCredPresOper.vBCCredPres = Valor("vBCCredPres");
    T.gCredPresOper.cCredPres = Texto("cCredPres");
  } else if (Id == "UB123" || Id == "UB124") {
    TCredPresRTC& C = Id == "UB123" ? T.gCredPresOper.gIBSCredPres : T.gCredPresOper.gCBSCredPres;
    C = {Valor("pCredPres"), Valor("vCredPres"), Valor("vCredPresCondSus")};
  } else if (Id == "UB126") {
    T.CredPres = gcIBSZFM;
    T.gCredPresIBSZFM = {.competApur = Texto("competApur"),
                         .tpCredPresIBSZFM = Texto("tpCredPresIBSZFM"),
                         .vCredPresIBSZFM = Valor("vCredPresIBSZFM")};
  }
}

void TNFeRTXT::LeTotaisReforma() {
  const std::string& Id = FIdAtual;
  TTotal& Tot = NFe.total;
  TIBSCBSTot& T = Tot.IBSCBSTot;
  // The parameter Valor hides the method of the same name, hence this->Valor for each reading. The
  // values are assigned by position, so their order must follow that of the members of
  // TTotaisParcelaRTC.
  const auto Parcela = [this](TTotaisParcelaRTC& P, std::string_view Valor) {
    P = {this->Valor("vDif"), this->Valor("vDevTrib"), this->Valor(Valor)};
  };
  if (Id == "W31") {
    Tot.vIS = Valor("vIS");
  } else if (Id == "W34") {
    T.vBCIBSCBS = Valor("vBCIBSCBS");
  } else if (Id == "W36") {
    T.vIBS = Valor("vIBS");
    // W36 and W48 use the same field names, vCredPres and vCredPresCondSus, for different totals;
    // the record decides whether they go to the IBS or the CBS members.
    T.vCredPresIBS = Valor("vCredPres");
    T.vCredPresCondSusIBS = Valor("vCredPresCondSus");
  } else if (Id == "W37") {
    Parcela(T.gIBSUF, "vIBSUF");
  } else if (Id == "W41") {
    Parcela(T.gIBSMun, "vIBSMun");
  } else if (Id == "W48") {
    Parcela(T.gCBS, "vCBS");
    T.vCredPresCBS = Valor("vCredPres");
    T.vCredPresCondSusCBS = Valor("vCredPresCondSus");
  } else if (Id == "W54") {
    T.vIBSMono = Valor("vIBSMono");
    T.vCBSMono = Valor("vCBSMono");
    T.vIBSMonoReten = Valor("vIBSMonoReten");
    T.vCBSMonoReten = Valor("vCBSMonoReten");
    T.vIBSMonoRet = Valor("vIBSMonoRet");
    T.vCBSMonoRet = Valor("vCBSMonoRet");
  } else if (Id == "W61") {
    T.vIBSEstCred = Valor("vIBSEstCred");
    T.vCBSEstCred = Valor("vCBSEstCred");
  } else if (Id == "W64") {
    Tot.vNFTot = Valor("vNFTot");
  }
}
