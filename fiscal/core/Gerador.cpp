#include "fiscal/core/Gerador.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "fiscal/core/Auxiliar.h"
#include "platform/base/BlocosXml.h"
#include "fiscal/core/CaixaAscii.h"
#include "platform/base/CopiaTexto.h"
#include "fiscal/core/FormaCanonica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Algarismos.h"
#include "platform/base/Texto.h"

namespace {

constexpr std::string_view TamanhoMenor = "Tamanho menor que o mínimo permitido";
constexpr std::string_view TamanhoMaior = "Tamanho maior que o máximo permitido";
constexpr std::string_view Placeholder = "\u00A8";  // "¨"

// The value's written text: a view of the value's own text or of the
// writer's buffer.
struct TCampoFormatado {
  std::string_view Texto;
  bool Vazio = false;  // no value: an optional field is left out
  // A number, a date or a Boolean: nothing in it to escape but a decimal
  // separator.
  bool Numerico = false;
};

// Tags and values seldom start or end with a blank: checked in place.
[[gnu::always_inline]] inline std::string_view Aparado(std::string_view Texto) {
  if (Texto.empty() || (!BlocosXml::Branco(Texto.front()) && !BlocosXml::Branco(Texto.back())))
    return Texto;
  return AparaBrancosXml(Texto);
}

// Characters of the text, as Utf8::Tamanho counts them: its bytes when it
// is all ASCII, two-byte sequences counted here.
size_t Caracteres(std::string_view Texto) {
  size_t Pos = 0;
  for (uint64_t Oito; Pos + 8 <= Texto.size(); Pos += 8) {
    std::memcpy(&Oito, Texto.data() + Pos, 8);
    if (Oito & 0x8080808080808080u) break;
  }
  if (Pos == Texto.size()) return Pos;
  if (Texto.size() >= 8 && Pos + 8 > Texto.size()) {
    // The last bytes read as the eight that end the text.
    uint64_t Oito;
    std::memcpy(&Oito, Texto.data() + Texto.size() - 8, 8);
    if (!(Oito & 0x8080808080808080u)) return Texto.size();
  }
  size_t N = Pos;
  while (Pos < Texto.size()) {
    const unsigned char B = static_cast<unsigned char>(Texto[Pos]);
    if (B < 0x80) {
      ++Pos;
    } else if (B >= 0xC2 && B <= 0xDF && Pos + 1 < Texto.size() &&
               (static_cast<unsigned char>(Texto[Pos + 1]) & 0xC0) == 0x80) {
      Pos += 2;
    } else {
      return N + Utf8::Tamanho(Texto.substr(Pos));
    }
    ++N;
  }
  return N;
}

// The decimal digits of N, from its bit width: 1 for 0.
[[gnu::always_inline]] inline int QuantosDigitos(uint64_t N) {
  const int Aproximado = (std::bit_width(N | 1) * 1233) >> 12;
  return Aproximado + ((N | 1) >= PotenciasDe10[Aproximado]);
}

// N with at least Largura digits, as "%0*d" writes it, from Destino on; the
// end is returned. The digits are counted first and written in place from
// the last, two at a time.
char* EscreveNumero(char* Destino, int64_t N, int Largura) {
  uint64_t Magnitude = N < 0 ? 0 - static_cast<uint64_t>(N) : static_cast<uint64_t>(N);
  if (N < 0) *Destino++ = '-';
  const int Digitos = QuantosDigitos(Magnitude);
  for (int Zeros = Largura - Digitos; Zeros > 0; --Zeros) *Destino++ = '0';
  char* const Fim = Destino + Digitos;
  EscreveNumeroAte(Fim, Magnitude);
  return Fim;
}

// A number or a date put together from Destino on, a few bytes at a time,
// where every append would cost more than its bytes. Its functions are
// made part of their caller, so that the end stays in a register.
class TPecas {
public:
  explicit TPecas(char* Destino) : FTexto(Destino), FFim(Destino) {}
  TPecas& Numero(int64_t N, int Largura) {
    FFim = EscreveNumero(FFim, N, Largura);
    return *this;
  }
  // N with two digits.
  [[gnu::always_inline]] TPecas& Dois(int N) {
    if (N < 0 || N > 99) return Numero(N, 2);
    return Digitos(static_cast<uint64_t>(N), 2);
  }
  // N with four digits.
  [[gnu::always_inline]] TPecas& Quatro(int N) {
    if (N < 0 || N > 9999) return Numero(N, 4);
    return Digitos(static_cast<uint64_t>(N), 4);
  }
  // N, below 10 to the Quantos, in exactly Quantos digits, one to four.
  [[gnu::always_inline]] TPecas& Digitos(uint64_t N, int Quantos) {
    FFim += Quantos;
    EscreveDigitos<uint32_t>(FFim, static_cast<uint32_t>(N), Quantos);
    return *this;
  }
  // N in its digits, written from the last, two at a time.
  [[gnu::always_inline]] TPecas& Natural(uint64_t N) {
    FFim += QuantosDigitos(N);
    EscreveNumeroAte(FFim, N);
    return *this;
  }
  TPecas& Caractere(char C) {
    *FFim++ = C;
    return *this;
  }
  // Nothing for '\0'.
  TPecas& Separador(char C) {
    *FFim = C;
    FFim += C != '\0';
    return *this;
  }
  TPecas& Zeros(int Quantidade) {
    for (; Quantidade > 0; --Quantidade) *FFim++ = '0';
    return *this;
  }
  std::string_view Texto() const { return {FTexto, static_cast<size_t>(FFim - FTexto)}; }
  char* Fim() const { return FFim; }
  void Troca(char De, char Para) { std::replace(FTexto, FFim, De, Para); }

private:
  char* FTexto;
  char* FFim;
};

// The most bytes TPecas writes: a date and time, or a sign, 19 digits, the
// point and 10 decimals.
constexpr size_t MaximoDasPecas = 48;

// The integer of the value's text; "0" when it is none of that width.
[[gnu::always_inline]] inline void FormataInteiro(TPecas& P, const TValorXml& Valor, bool Bits64) {
  int64_t Inteiro;
  if (const auto* I = std::get_if<int64_t>(&Valor.Valor())) {
    Inteiro = *I;
  } else {
    const auto Lido = TentaLeInteiro64(Utf8::Apara(Valor.Texto()));
    Inteiro = Lido.value_or(0);
  }
  if (!Bits64 && (Inteiro < std::numeric_limits<int32_t>::min() ||
                  Inteiro > std::numeric_limits<int32_t>::max()))
    Inteiro = 0;
  P.Numero(Inteiro, 0);
}

// Text and Booleans are no date-time.
[[gnu::always_inline]] inline TDateTime ValorDataHora(const TValorXml& Valor) {
  if (const double* Real = std::get_if<double>(&Valor.Valor())) return *Real;
  if (std::holds_alternative<std::string>(Valor.Valor()) ||
      std::holds_alternative<bool>(Valor.Valor()))
    throw EConvertError("\"" + Valor.Texto() + "\" não é uma data/hora válida.");
  return Valor.DataHora();
}

// 0 for a value that is not a number.
long double ValorDecimal(const TValorXml& Valor) {
  const auto& V = Valor.Valor();
  if (const auto* C = std::get_if<Currency>(&V)) return C->ParaReal();
  if (const auto* E = std::get_if<TDecimal>(&V)) return E->ParaReal();
  if (const auto* D = std::get_if<double>(&V)) return *D;
  if (const auto* I = std::get_if<int64_t>(&V)) return static_cast<long double>(*I);
  if (const auto* T = std::get_if<std::string>(&V)) return TentaLeReal(Utf8::Apara(*T)).value_or(0);
  return 0;
}

bool ValorLogico(const TValorXml& Valor) {
  const auto& V = Valor.Valor();
  if (const auto* B = std::get_if<bool>(&V)) return *B;
  if (const auto* T = std::get_if<std::string>(&V)) {
    const std::string Aparado = Utf8::Apara(*T);
    if (Utf8::IguaisSemCaixa(Aparado, "true")) return true;
    if (Utf8::IguaisSemCaixa(Aparado, "false")) return false;
  }
  return Valor.Real() != 0;
}

// Whether the type code writes a date, and a time of day.
constexpr bool ComData(TTipoCampoXml Tipo) { return Tipo != ctHora && Tipo != ctHoraCompacta; }
constexpr bool ComHora(TTipoCampoXml Tipo) {
  return Tipo == ctDataHora || Tipo == ctDataHoraCompacta || !ComData(Tipo);
}

// The date and the time of day as the type code writes them; true when
// what it writes is empty.
[[gnu::always_inline]] inline bool EscreveData(TPecas& P, TTipoCampoXml Tipo,
                                               const TDataDecomposta& D,
                                               const THoraDecomposta& H) {
  const bool DataVazia = VerificaDataVazia(D.Ano, D.Mes, D.Dia);
  const bool HoraVazia = H.Hora == 0 && H.Minuto == 0 && H.Segundo == 0;
  const auto Data = [&](char Separador) __attribute__((always_inline)) {
    P.Quatro(D.Ano).Separador(Separador).Dois(D.Mes).Separador(Separador).Dois(D.Dia);
  };
  const auto Hora = [&](char Separador) __attribute__((always_inline)) {
    P.Dois(H.Hora).Separador(Separador).Dois(H.Minuto).Separador(Separador).Dois(H.Segundo);
  };
  bool Vazio = DataVazia;
  switch (Tipo) {
    case ctData: Data('-'); break;
    case ctDataCompacta: Data('\0'); break;
    case ctDataHora:
      Data('-');
      P.Caractere('T');
      Hora(':');
      break;
    case ctDataHoraCompacta:
      Data('\0');
      Hora('\0');
      break;
    case ctDataBr:
      P.Dois(D.Dia).Caractere('/').Dois(D.Mes).Caractere('/').Quatro(D.Ano);
      break;
    case ctHora:
      Hora(':');
      Vazio = HoraVazia;
      break;
    case ctHoraCompacta:
      Hora('\0');
      Vazio = HoraVazia;
      break;
    default: assert(false && "not a date code"); return true;
  }
  return Vazio;
}

// The halves of an ordinary value the type code writes.
[[gnu::always_inline]] inline void DecompoeDiaEHora(TTipoCampoXml Tipo, const TDiaEHora& Decomposta,
                                                    TDataDecomposta& D, THoraDecomposta& H) {
  if (ComData(Tipo)) D = DataDoDia(Decomposta.Dia);
  if (ComHora(Tipo)) H = HoraDoDia(Decomposta.Milissegundos);
}

// Each half decoded only where the type code writes it; an ordinary value's
// day and time of day both from one rounding.
[[gnu::always_inline]] inline bool FormataData(TPecas& P, TTipoCampoXml Tipo,
                                               const TValorXml& Valor) {
  const TDateTime DataHora = ValorDataHora(Valor);
  TDataDecomposta D;
  THoraDecomposta H;
  if (TDiaEHora Decomposta; DiaEHora(DataHora, Decomposta)) {
    DecompoeDiaEHora(Tipo, Decomposta, D, H);
  } else {
    if (ComData(Tipo)) D = DecodeDate(DataHora);
    if (ComHora(Tipo)) H = DecodeTime(DataHora);
  }
  return EscreveData(P, Tipo, D, H);
}

// The amount with Decimais decimals rounded half away from zero, as
// TextoDecimal writes it: its whole part, the decimals it has (four at
// most) after a point, and zeros for the others.
[[gnu::always_inline]] inline void FormataQuantia(TPecas& P, Currency Valor, int Decimais) {
  const int64_t Unidades = Valor.Unidades();
  const uint64_t Magnitude = Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades) : Unidades;
  // Divisions by constants, made multiplications by the compiler.
  const auto Escreve = [&](uint64_t Arredondado, uint64_t Escala, int Casas)
                           __attribute__((always_inline)) {
    const uint64_t Inteiro = Arredondado / Escala;
    const uint64_t Fracao = Arredondado % Escala;
    if (Unidades < 0 && Arredondado != 0) P.Caractere('-');
    P.Natural(Inteiro);
    if (Casas > 0) P.Caractere('.').Digitos(Fracao, Casas);
  };
  switch (Decimais <= 0 ? 0 : Decimais) {
    case 0: Escreve((Magnitude + 5000) / 10000, 1, 0); return;
    case 1: Escreve((Magnitude + 500) / 1000, 10, 1); return;
    case 2: Escreve((Magnitude + 50) / 100, 100, 2); return;
    case 3: Escreve((Magnitude + 5) / 10, 1000, 3); return;
    default: Escreve(Magnitude, 10000, 4); P.Zeros(Decimais - 4);
  }
}

[[gnu::always_inline]] inline void FormataQuantiaDoTipo(TPecas& P, Currency Quantia, int Casas,
                                                        const TGeradorOpcoes& Opcoes) {
  const bool Inteiro = Opcoes.SuprimirDecimais && Quantia.Unidades() % Currency::Escala == 0;
  FormataQuantia(P, Quantia, Inteiro ? 0 : Casas);
  if (Opcoes.DecimalChar != '.') P.Troca('.', Opcoes.DecimalChar);
}

// An exact decimal at Casas decimals: rounded when it has more, zeros
// added when fewer.
std::string TextoDecimalNasCasas(const TDecimal& Valor, int Casas) {
  if (Valor.Escala() >= Casas) return Valor.ComEscala(Casas).ParaTexto();
  std::string Texto = Valor.ParaTexto();
  if (Valor.Escala() == 0) Texto += '.';
  return Texto.append(static_cast<size_t>(Casas - Valor.Escala()), '0');
}

// Amounts and exact decimals are written from their exact value, other
// numbers into Buffer.
TCampoFormatado FormataDecimal(TPecas& P, std::string& Buffer, int Casas, const TValorXml& Valor,
                               int16_t Ocorrencias, const TGeradorOpcoes& Opcoes) {
  const Currency* Quantia = std::get_if<Currency>(&Valor.Valor());
  if (Quantia) {
    FormataQuantiaDoTipo(P, *Quantia, Casas, Opcoes);
    return {P.Texto(), Quantia->Unidades() == 0 && Ocorrencias == 0, true};
  }
  if (const TDecimal* Exato = std::get_if<TDecimal>(&Valor.Valor())) {
    const bool Inteiro = Opcoes.SuprimirDecimais && Exato->ComEscala(0) == *Exato;
    Buffer = TextoDecimalNasCasas(*Exato, Inteiro ? 0 : Casas);
    if (Opcoes.DecimalChar != '.') std::replace(Buffer.begin(), Buffer.end(), '.', Opcoes.DecimalChar);
    return {Buffer, Exato->EhZero() && Ocorrencias == 0, true};
  }
  const long double Numero = ValorDecimal(Valor);
  const bool Inteiro = std::trunc(Numero) == Numero;
  Buffer = TextoDecimal(Numero, Opcoes.SuprimirDecimais && Inteiro ? 0 : Casas);
  if (Opcoes.DecimalChar != '.')
    std::replace(Buffer.begin(), Buffer.end(), '.', Opcoes.DecimalChar);
  return {Buffer, Numero == 0 && Ocorrencias == 0, true};
}

// The value in the written form of its type code; blank when it counts as
// missing. Numbers and dates are put together in P, converted text in Buffer.
TCampoFormatado FormataValor(TPecas& P, std::string& Buffer, TTipoCampoXml Tipo, int Casas,
                             const TValorXml& Valor, int16_t Ocorrencias,
                             const TGeradorOpcoes& Opcoes) {
  const std::string* Texto = std::get_if<std::string>(&Valor.Valor());
  switch (Tipo) {
    case ctTexto:
    case ctNumeroTexto:
    case ctDigitos:
    case ctTextoBruto: {
      if (!Texto) {
        Buffer = Valor.Texto();
        Texto = &Buffer;
      }
      const std::string_view Campo = Tipo == ctTextoBruto ? std::string_view(*Texto) : Aparado(*Texto);
      return {Campo, Campo.empty(), false};
    }
    case ctInteiro:
    case ctInteiro64: {
      FormataInteiro(P, Valor, Tipo == ctInteiro64);
      const std::string_view Campo = P.Texto();
      return {Campo, Campo == "0" && Ocorrencias == 0, true};
    }
    case ctLogico: return {ValorLogico(Valor) ? "true" : "false", false, true};
    case ctDataBrCompacta:
      assert(false && "ctDataBrCompacta is read only");
      return {"", true, true};
    default: break;
  }
  if (Casas > 0) return FormataDecimal(P, Buffer, Casas, Valor, Ocorrencias, Opcoes);
  const bool Vazio = FormataData(P, Tipo, Valor);
  return {P.Texto(), Vazio, true};
}

// Whether a separator is written as it stands in free text and escaped text.
bool SeparadorPlano(char C) {
  return C > ' ' && C < 0x7F && C != '&' && C != '<' && C != '>' && C != '"' && C != '\'';
}

// The characters of Texto where they could fall on another side of a limit
// than its bytes; else its bytes.
[[gnu::always_inline]] inline size_t CaracteresNoLimite(const TLimitesXml& L,
                                                       std::string_view Texto) {
  const size_t Bytes = Texto.size();
  return Bytes > L.Max || Bytes < 4 * L.Min ? Caracteres(Texto) : Bytes;
}

// The alert of a field's size or occurrence; empty when none.
[[gnu::always_inline]] inline std::string_view AlertaDoLimite(const TLimitesXml& L,
                                                             int16_t Ocorrencias, bool Vazio,
                                                             size_t Tamanho) {
  if (Tamanho > L.Max) return TamanhoMaior;
  if (Ocorrencias == 1 && Vazio && L.Min > 0) return NenhumValor;
  if (Tamanho > 0 && Tamanho < L.Min) return TamanhoMenor;
  return {};
}

// "</Nome>" from P on; its end is returned.
char* FechaCampo(char* P, std::string_view Nome) {
  *P++ = '<';
  *P++ = '/';
  P = CopiaTexto(P, Nome);
  *P++ = '>';
  return P;
}

}  // namespace

bool VerificaDataVazia(int Ano, int Mes, int Dia) { return Ano == 1899 && Mes == 12 && Dia == 30; }

void TGerador::GravaTexto(std::string_view Texto) {
  if (FormaCanonica) FormaCanonica->Descarta();
  ArquivoFormatoXML += Texto;
}

void TGerador::AbreLinha() {
  if (!Opcoes.IdentarXML) return;
  if (FormaCanonica) FormaCanonica->Descarta();
  ArquivoFormatoXML.append(
      static_cast<size_t>(std::max(0, Opcoes.TamanhoIdentacao * Opcoes.NivelAtual)), ' ');
}

void TGerador::FechaLinha() {
  if (Opcoes.IdentarXML) ArquivoFormatoXML += "\r\n";
}

namespace {

// The longest tag written by the direct path: a prepared one fits in its
// room, which is shorter.
constexpr size_t MaximoDaTag = 64;

// A field's tag as given, trimmed and copied as it is written, and its
// limits.
class TTagDoCampo {
public:
  explicit TTagDoCampo(std::string_view Tag) : FNome(Aparado(Tag)) {}
  std::string_view Nome() const { return FNome; }
  // "<name>" from P on; the '>' is returned.
  char* Abre(char* P) const {
    *P = '<';
    char* const Maior = CopiaTexto(P + 1, FNome);
    *Maior = '>';
    return Maior;
  }
  char* Fecha(char* P) const { return FechaCampo(P, FNome); }
  static TLimitesXml Limites(TTipoCampoXml Tipo, int Casas, int16_t Minimo, int16_t Maximo,
                             bool SuprimirDecimais) {
    return LimitesXml(Tipo, Casas, Minimo, Maximo, SuprimirDecimais);
  }

private:
  std::string_view FNome;
};

// A prepared field's tags, copied whole, and its limits.
class TTagPreparada {
public:
  explicit TTagPreparada(const TCampoXml& Campo) : FCampo(Campo) {}
  std::string_view Nome() const { return {FCampo.Abertura + 1, FCampo.Nome}; }
  char* Abre(char* P) const {
    std::memcpy(P, FCampo.Abertura, sizeof FCampo.Abertura);
    return P + 1 + FCampo.Nome;
  }
  char* Fecha(char* P) const {
    std::memcpy(P, FCampo.Fechamento, sizeof FCampo.Fechamento);
    return P + FCampo.Nome + 3;
  }
  const TLimitesXml& Limites(TTipoCampoXml, int, int16_t, int16_t, bool SuprimirDecimais) const {
    return FCampo.Limites[SuprimirDecimais];
  }

private:
  const TCampoXml& FCampo;
};

// The string's own length setter, reached through an explicit instantiation,
// where access is not checked: a writer that has put its bytes in the
// string's spare room sets its size over them, as C++23's
// resize_and_overwrite does.
using TDefineTamanho = void (std::string::*)(std::string::size_type);
TDefineTamanho DefineTamanhoDaString();
template <TDefineTamanho Funcao>
struct TTamanhoDaString {
  friend TDefineTamanho DefineTamanhoDaString() { return Funcao; }
};
template struct TTamanhoDaString<&std::string::_M_set_length>;

[[gnu::noinline]] void AumentaTexto(std::string& Texto, size_t Bytes) {
  Texto.reserve(std::max(2 * Texto.capacity(), Texto.size() + Bytes));
}

// Texto made to end at Fim, in its spare room, over the bytes written there.
[[gnu::always_inline]] inline void TerminaEm(std::string& Texto, const char* Fim) {
  (Texto.*DefineTamanhoDaString())(static_cast<size_t>(Fim - Texto.data()));
}

// Bytes appended in the string's spare room, which grows by doubling.
[[gnu::always_inline]] inline void AcrescentaNaSobra(std::string& Texto, const char* Bytes,
                                                     size_t Tamanho) {
  if (Texto.capacity() - Texto.size() < Tamanho) AumentaTexto(Texto, Tamanho);
  char* const Fim = Texto.data() + Texto.size();
  std::memcpy(Fim, Bytes, Tamanho);
  TerminaEm(Texto, Fim + Tamanho);
}
}  // namespace

// Marca is read sixteen bytes at a time, and so appended in the text's
// spare room. NomeSimples: Nome opens a group as TGrupoXml::NomeSimples.
[[gnu::always_inline]] inline void TGerador::EscreveTag(std::string_view Nome,
                                                        std::string_view Marca, bool NomeSimples) {
  if (Opcoes.SomenteValidar) {
    if (FormaCanonica) FormaCanonica->Descarta();
    return;
  }
  AbreLinha();
  std::string& Xml = ArquivoFormatoXML;
  const size_t Inicio = Xml.size();
  if (Xml.capacity() - Inicio < Marca.size() + 16) AumentaTexto(Xml, Marca.size() + 16);
  TerminaEm(Xml, BlocosXml::CopiaEmBlocos(Xml.data() + Inicio, Marca.data(), Marca.size()));
  if (FormaCanonica && NomeSimples)
    FormaCanonica->GrupoSimples(Nome, Xml, Inicio);
  else if (FormaCanonica)
    FormaCanonica->Grupo(Nome, Xml, Inicio);
  FechaLinha();
}

inline bool TGerador::EscritaDireta() const {
  return LayoutArquivoTXT.empty() && !Opcoes.SomenteValidar && !Opcoes.IdentarXML;
}

// False, with nothing done, for a value GravaCampoGeral writes.
template <class TTag>
[[gnu::always_inline]] inline bool TGerador::GravaCampoDireto(
    const TTag& Tag, TTipoCampoXml Tipo, std::string_view Id, int16_t Minimo, int16_t Maximo,
    int16_t Ocorrencias, const TValorXml& Valor, std::string_view Descricao, bool ParseTexto) {
  const std::string_view NomeTag = Tag.Nome();
  const int Casas = CasasDecimais(Tipo);
  // Room for both tags and a text of 148 bytes, each of them an entity of six.
  char Pilha[1024];
  char* const Abertura = Tag.Abre(Pilha);
  char* const InicioValor = Abertura + 1;
  char* P = InicioValor;
  // Free text is checked as it is given and written prepared or escaped;
  // the rest is written as the checks count it.
  std::string_view Texto;
  bool Vazio;
  bool Livre = false;
  switch (Tipo) {
    case ctTexto:
    case ctNumeroTexto:
    case ctDigitos:
    case ctTextoBruto: {
      const std::string* Valido = std::get_if<std::string>(&Valor.Valor());
      if (!Valido) return false;
      Texto = Tipo == ctTextoBruto ? std::string_view(*Valido) : Aparado(*Valido);
      const size_t Lugar = TamanhoMaximoTextoXml(Texto, Opcoes.QuebraLinha);
      if (Lugar > sizeof Pilha - 2 * MaximoDaTag - 5) return false;
      Vazio = Texto.empty();
      Livre = true;
      break;
    }
    case ctInteiro:
    case ctInteiro64: {
      TPecas Pecas(P);
      FormataInteiro(Pecas, Valor, Tipo == ctInteiro64);
      Texto = Pecas.Texto();
      Vazio = Texto == "0" && Ocorrencias == 0;
      break;
    }
    case ctLogico:
      Texto = ValorLogico(Valor) ? "true" : "false";
      P = CopiaTexto(P, Texto);
      Vazio = false;
      break;
    case ctDataBrCompacta: return false;
    default: {
      TPecas Pecas(P);
      if (Casas > 0) {
        // Amounts with a plain separator.
        const Currency* Quantia = std::get_if<Currency>(&Valor.Valor());
        if (!Quantia || !SeparadorPlano(Opcoes.DecimalChar))
          return false;
        FormataQuantiaDoTipo(Pecas, *Quantia, Casas, Opcoes);
        Vazio = Quantia->Unidades() == 0 && Ocorrencias == 0;
      } else {
        Vazio = FormataData(Pecas, Tipo, Valor);
      }
      Texto = Pecas.Texto();
    }
  }
  const TLimitesXml& Limite = Tag.Limites(Tipo, Casas, Minimo, Maximo, Opcoes.SuprimirDecimais);
  const size_t Tamanho = Livre ? CaracteresNoLimite(Limite, Texto) : Texto.size();
  if (Limite.Numero && Tamanho < Limite.Min) return false;

  // Digits are written as they stand, prepared or escaped.
  const bool SoDigitos = Tipo == ctDigitos && VerificaSomenteDigitos(Texto);
  if (Tipo == ctDigitos && !SoDigitos)
    RegistraAlerta(Aparado(Id), NomeTag, Descricao, ConteudoInvalido);
  const std::string_view Alerta = AlertaDoLimite(Limite, Ocorrencias, Vazio, Tamanho);
  if (!Alerta.empty()) AlertaDoCampo(Aparado(Id), NomeTag, Descricao, Alerta, Vazio, Valor);
  if (Vazio && Ocorrencias != 1) return true;

  std::string& Xml = ArquivoFormatoXML;
  const size_t Inicio = Xml.size();
  if (Vazio && Opcoes.TagVaziaNoFormatoResumido) {
    Abertura[0] = '/';
    Abertura[1] = '>';
    Xml.append(Pilha, static_cast<size_t>(Abertura + 2 - Pilha));
    if (FormaCanonica) FormaCanonica->Campo(NomeTag, {}, Xml, Inicio, true, 0);
    return true;
  }
  if (Vazio) {
    P = InicioValor;
  } else if (!Livre) {
    P = InicioValor + Texto.size();
  } else if (SoDigitos) {
    P = CopiaTexto(InicioValor, Texto);
  } else if (ParseTexto) {
    P = EscreveTextoXml(P, Opcoes.RetirarEspacos, Texto, Opcoes.RetirarAcentos, true,
                        Opcoes.QuebraLinha);
  } else if (Texto.find("<![CDATA[") != std::string_view::npos) {
    if (FormaCanonica) FormaCanonica->Descarta();
    P = CopiaTexto(P, Texto);
  } else {
    P = EscreveEscapado(P, Texto);
  }
  P = Tag.Fecha(P);
  AcrescentaNaSobra(Xml, Pilha, static_cast<size_t>(P - Pilha));
  if (!FormaCanonica) return true;
  // Numbers, dates, Booleans and digits ask for nothing.
  if (!Vazio && (!Livre || SoDigitos))
    FormaCanonica->CampoSimples(NomeXml::Valido(NomeTag));
  else
    FormaCanonica->Campo(NomeTag, {}, Xml, Inicio, false,
                         Inicio + static_cast<size_t>(InicioValor - Pilha));
  return true;
}

// A field without prefix, attribute, indentation or text layout, not only
// validated, has its value written by its type family straight after its
// opening tag on the stack; any other goes to GravaCampoGeral, as does a
// value the family does not write, before anything is done.
void TGerador::GravaCampo(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                          int16_t Minimo, int16_t Maximo, int16_t Ocorrencias,
                          const TValorXml& Valor, std::string_view Descricao, bool ParseTexto,
                          std::string_view Atributo) {
  if (Ocorrencias < 0) return;
  const TTagDoCampo Nome(Tag);
  if (!Prefixo.empty() || !Atributo.empty() || !EscritaDireta() ||
      Nome.Nome().size() > MaximoDaTag ||
      !GravaCampoDireto(Nome, Tipo, Id, Minimo, Maximo, Ocorrencias, Valor, Descricao, ParseTexto))
    GravaCampoGeral(Tipo, Id, Tag, Minimo, Maximo, Ocorrencias, Valor, Descricao, ParseTexto,
                    Atributo);
}

namespace {

// Texto copied to Destino when it is all ASCII digits and not empty, as
// VerificaSomenteDigitos takes it, checked as it is copied; the end, or null
// with some bytes written.
[[gnu::always_inline]] inline char* CopiaDigitos(char* Destino, std::string_view Texto) {
  const char* const Origem = Texto.data();
  const size_t N = Texto.size();
  // Words of TPalavra from Pos on, the last one ending where the text does.
  const auto Palavras = [&]<class TPalavra>(TPalavra, size_t Pos) __attribute__((always_inline)) {
    bool Digitos = true;
    TPalavra Palavra;
    for (; Pos + sizeof Palavra < N; Pos += sizeof Palavra) {
      std::memcpy(&Palavra, Origem + Pos, sizeof Palavra);
      std::memcpy(Destino + Pos, &Palavra, sizeof Palavra);
      Digitos &= PalavraDeDigitos(Palavra);
    }
    std::memcpy(&Palavra, Origem + N - sizeof Palavra, sizeof Palavra);
    std::memcpy(Destino + N - sizeof Palavra, &Palavra, sizeof Palavra);
    return Digitos && PalavraDeDigitos(Palavra) ? Destino + N : nullptr;
  };
  if (N >= 8) return Palavras(uint64_t{}, 0);
  if (N >= 4) return Palavras(uint32_t{}, 0);
  for (size_t I = 0; I < N; ++I) {
    if (Origem[I] < '0' || Origem[I] > '9') return nullptr;
    Destino[I] = Origem[I];
  }
  return N > 0 ? Destino + N : nullptr;
}

// A prepared tag of Bytes, in one move of sixteen when it fits there, else whole.
[[gnu::always_inline]] inline void CopiaTag(char* Destino, const char (&Tag)[48], size_t Bytes) {
  if (Bytes <= 16)
    std::memcpy(Destino, Tag, 16);
  else
    std::memcpy(Destino, Tag, sizeof Tag);
}

}  // namespace

// A prepared field of its own kind whose value is of the kind's type, is
// written and raises no alert: written where the text ends, in room made for
// its longest form, and the text's size set once. Any other goes to
// GravaCampoComum, with nothing written. Where the text has no room the
// field is written again, Crescer, which grows it first. Free text is
// written again, Geral, when it is not a short one within its limits by its
// bytes: the first try calls nothing before it ends.
template <TFormaCampoXml Forma, bool Crescer, bool Geral>
[[gnu::noinline]] void TGerador::GravaCampoPronto(const TCampoXml& Campo,
                                                  const TValorXml& Valor) {
  // Only amounts widen their limits for the separator. Read before the
  // stores, which may alias them.
  const TLimitesXml& Limite =
      Campo.Limites[Forma == TFormaCampoXml::Quantia && Opcoes.SuprimirDecimais];
  const size_t Min = Limite.Min, Max = Limite.Max;
  const size_t Nome = Campo.Nome;
  const auto& Dado = Valor.Valor();
  std::string& Xml = ArquivoFormatoXML;
  const size_t Inicio = Xml.size();
  const auto Cabe = [&](size_t Tamanho) __attribute__((always_inline)) {
    return Tamanho >= Min && Tamanho <= Max;
  };
  // Room past the text's end for a value of Lugar bytes and both tags.
  const auto TemLugar = [&](size_t Lugar) __attribute__((always_inline)) {
    const size_t Bytes = Lugar + sizeof Campo.Abertura + sizeof Campo.Fechamento;
    if (Crescer && Xml.capacity() - Inicio < Bytes) AumentaTexto(Xml, Bytes);
    return Xml.capacity() - Inicio >= Bytes;
  };
  // The opening tag where the text ends; where the value goes.
  const auto Abre = [&]() __attribute__((always_inline)) {
    char* const Base = Xml.data() + Inicio;
    CopiaTag(Base, Campo.Abertura, Nome + 2);
    return Base + Nome + 2;
  };
  // Simples: the value written is one CampoSimples takes.
  const auto Fecha = [&](char* P, bool Simples = true) __attribute__((always_inline)) {
    CopiaTag(P, Campo.Fechamento, Nome + 3);
    TerminaEm(Xml, P + Nome + 3);
    if (!FormaCanonica) return;
    if (Simples)
      FormaCanonica->CampoSimples(Campo.NomeSimples);
    else
      SegueCampoPronto(Campo, Inicio);
  };
  if constexpr (Forma == TFormaCampoXml::Texto) {
    if (const std::string* Dados = std::get_if<std::string>(&Dado)) {
      // A short text that is only copied has no blank ends to trim and
      // needs little room; any other is written the general way. Geral
      // counts the characters of what the first try left.
      const std::string_view Bruto = *Dados;
      const size_t Bytes = Bruto.size();
      const bool Curto = Bytes - 1 < BlocosXml::TextoXmlSimples;
      const bool PorBytes = Curto && Bytes <= Max && Bytes >= 4 * Min;
      if (Geral ? !PorBytes && Curto && Cabe(CaracteresNoLimite(Limite, Bruto)) : PorBytes) {
        if (!TemLugar(BlocosXml::LugarTextoXmlSimples))
          return GravaCampoPronto<Forma, true, Geral>(Campo, Valor);
        if (char* const Fim = BlocosXml::EscreveTextoXmlSimples(
                Abre(), Bruto, Opcoes.RetirarEspacos, Opcoes.RetirarAcentos))
          return Fecha(Fim);
      }
      // An optional field without a value writes nothing and raises no alert.
      if (Bytes == 0 && Campo.Ocorrencias == 0) return;
      if constexpr (!Geral) return GravaCampoPronto<Forma, Crescer, true>(Campo, Valor);
      const std::string_view Texto = Aparado(Bruto);
      if (!Texto.empty() && Cabe(CaracteresNoLimite(Limite, Texto))) {
        if (!TemLugar(TamanhoMaximoTextoXml(Texto, Opcoes.QuebraLinha)))
          return GravaCampoPronto<Forma, true, Geral>(Campo, Valor);
        return Fecha(EscreveTextoXmlGeral(Abre(), Opcoes.RetirarEspacos, Texto,
                                          Opcoes.RetirarAcentos, true, Opcoes.QuebraLinha),
                     false);
      }
    }
  } else if constexpr (Forma == TFormaCampoXml::Digitos) {
    if (const std::string* Dados = std::get_if<std::string>(&Dado)) {
      const std::string_view Texto = Aparado(*Dados);
      if (Cabe(Texto.size())) {
        if (!TemLugar(Texto.size())) return GravaCampoPronto<Forma, true>(Campo, Valor);
        if (char* const Fim = CopiaDigitos(Abre(), Texto)) return Fecha(Fim);
      }
    }
  } else if constexpr (Forma == TFormaCampoXml::Inteiro || Forma == TFormaCampoXml::Inteiro64) {
    if (const int64_t* Inteiro = std::get_if<int64_t>(&Dado)) {
      const int64_t N = *Inteiro;
      const uint64_t Magnitude = N < 0 ? 0 - static_cast<uint64_t>(N) : static_cast<uint64_t>(N);
      const size_t Digitos = static_cast<size_t>(QuantosDigitos(Magnitude));
      if ((Forma == TFormaCampoXml::Inteiro64 || (N >= std::numeric_limits<int32_t>::min() &&
                                                   N <= std::numeric_limits<int32_t>::max())) &&
          (N != 0 || Campo.Ocorrencias != 0) && Cabe(Digitos + (N < 0))) {
        if (!TemLugar(MaximoDasPecas)) return GravaCampoPronto<Forma, true>(Campo, Valor);
        char* P = Abre();
        *P = '-';
        P += N < 0;
        P += Digitos;
        EscreveNumeroAte(P, Magnitude);
        return Fecha(P);
      }
    }
  } else if constexpr (Forma == TFormaCampoXml::Quantia) {
    const Currency* Quantia = std::get_if<Currency>(&Dado);
    if (Quantia && Opcoes.DecimalChar == '.' &&
        (Quantia->Unidades() != 0 || Campo.Ocorrencias != 0)) {
      if (!TemLugar(MaximoDasPecas)) return GravaCampoPronto<Forma, true>(Campo, Valor);
      TPecas Pecas(Abre());
      FormataQuantiaDoTipo(Pecas, *Quantia, Campo.Casas, Opcoes);
      if (Cabe(Pecas.Texto().size())) return Fecha(Pecas.Fim());
    } else if (Quantia && Opcoes.DecimalChar == '.') {
      // An optional zero within the field's limits writes nothing and raises no alert.
      char Zero[MaximoDasPecas];
      TPecas Pecas(Zero);
      FormataQuantiaDoTipo(Pecas, *Quantia, Campo.Casas, Opcoes);
      if (Cabe(Pecas.Texto().size())) return;
    }
  } else if constexpr (Forma == TFormaCampoXml::Data) {
    // Any other value the common way, whose decoding calls out.
    const double* Real = std::get_if<double>(&Dado);
    if (TDiaEHora Decomposta; Real && DiaEHora(*Real, Decomposta)) {
      if (!TemLugar(MaximoDasPecas)) return GravaCampoPronto<Forma, true>(Campo, Valor);
      TDataDecomposta D;
      THoraDecomposta H;
      DecompoeDiaEHora(Campo.Tipo, Decomposta, D, H);
      TPecas Pecas(Abre());
      if (!EscreveData(Pecas, Campo.Tipo, D, H) && Cabe(Pecas.Texto().size()))
        return Fecha(Pecas.Fim());
    }
  }
  GravaCampoComum(Campo, Valor);
}

// The signing follower told of a prepared field written from Inicio on.
[[gnu::noinline]] void TGerador::SegueCampoPronto(const TCampoXml& Campo, size_t Inicio) {
  FormaCanonica->Campo({Campo.Abertura + 1, Campo.Nome}, {}, ArquivoFormatoXML, Inicio, false,
                       Inicio + Campo.Nome + 2);
}

template <TFormaCampoXml Forma>
void TGerador::EscreveCampo(TGerador& Gerador, const TCampoXml& Campo, const TValorXml& Valor) {
  if constexpr (Forma == TFormaCampoXml::Geral)
    Gerador.GravaCampoComum(Campo, Valor);
  else
    Gerador.GravaCampoPronto<Forma>(Campo, Valor);
}

// The writers TCampoXml takes from TGerador::EscritasDosCampos, made here.
using TEscritaCampo = void(TGerador&, const TCampoXml&, const TValorXml&);
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Geral>;
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Texto>;
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Digitos>;
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Inteiro>;
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Inteiro64>;
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Quantia>;
template TEscritaCampo TGerador::EscreveCampo<TFormaCampoXml::Data>;

void TGerador::GravaCampo(const TCampoXml& Campo, const TValorXml& Valor) {
  if (Prefixo.empty() && EscritaDireta()) return Campo.Escrita(*this, Campo, Valor);
  GravaCampoComum(Campo, Valor);
}

// A prepared field with an option, a value or an alert its kind does not
// write.
[[gnu::noinline]] void TGerador::GravaCampoComum(const TCampoXml& Campo, const TValorXml& Valor) {
  if (Campo.Direto && Prefixo.empty() && EscritaDireta() &&
      GravaCampoDireto(TTagPreparada(Campo), Campo.Tipo, Campo.Id, Campo.Minimo, Campo.Maximo,
                       Campo.Ocorrencias, Valor, Campo.Descricao, true))
    return;
  if (Campo.Ocorrencias >= 0)
    GravaCampoGeral(Campo.Tipo, Campo.Id, Campo.Tag, Campo.Minimo, Campo.Maximo,
                    Campo.Ocorrencias, Valor, Campo.Descricao, true, "");
}

// Any field, with every option.
void TGerador::GravaCampoGeral(TTipoCampoXml Tipo, std::string_view Id, std::string_view Tag,
                               int16_t Minimo, int16_t Maximo, int16_t Ocorrencias,
                               const TValorXml& Valor, std::string_view Descricao,
                               bool ParseTexto, std::string_view Atributo) {
  std::string_view NomeTag = Aparado(Tag);
  const int Casas = CasasDecimais(Tipo);
  if (!Prefixo.empty()) {
    FNomeCampo.assign(Prefixo);
    FNomeCampo += NomeTag;
    NomeTag = FNomeCampo;
  }
  char Numeros[MaximoDasPecas];
  TPecas Pecas(Numeros);
  TCampoFormatado Campo = FormataValor(Pecas, FCampo, Tipo, Casas, Valor, Ocorrencias, Opcoes);
  if (Tipo == ctDigitos && !VerificaSomenteDigitos(Campo.Texto))
    RegistraAlerta(Aparado(Id), NomeTag, Descricao, ConteudoInvalido);

  const TLimitesXml Limite = LimitesXml(Tipo, Casas, Minimo, Maximo, Opcoes.SuprimirDecimais);
  // A character takes one to four bytes: the bytes stand for the characters
  // whenever both counts fall on the same side of every limit, and always in
  // a number, a date or a Boolean, which are ASCII but for a decimal character.
  size_t Tamanho = Campo.Texto.size();
  const bool Ascii = Campo.Numerico && static_cast<unsigned char>(Opcoes.DecimalChar) < 0x80;
  if (!Ascii) Tamanho = CaracteresNoLimite(Limite, Campo.Texto);
  if (Limite.Numero && Tamanho < Limite.Min) {
    std::string Preenchido(Limite.Min - Tamanho, '0');
    Preenchido += Campo.Texto;
    FCampo = std::move(Preenchido);
    Campo.Texto = FCampo;
    Tamanho = Limite.Min;
  }
  const std::string_view Alerta = AlertaDoLimite(Limite, Ocorrencias, Campo.Vazio, Tamanho);
  if (!Alerta.empty()) AlertaDoCampo(Aparado(Id), NomeTag, Descricao, Alerta, Campo.Vazio, Valor);

  if (Opcoes.SomenteValidar) {
    if (FormaCanonica) FormaCanonica->Descarta();
    return;
  }
  if (!LayoutArquivoTXT.empty())
    AtualizaLayoutTxt(NomeTag, Campo.Vazio ? std::string_view() : Campo.Texto);
  if (Campo.Vazio && Ocorrencias != 1) return;

  // The element is written in one piece into room made for its longest form:
  // on the stack, appended at once, when it fits there, else in place.
  AbreLinha();
  const std::string_view AtributoTag = Aparado(Atributo);
  const std::string_view Texto = Campo.Vazio ? std::string_view() : Campo.Texto;
  const bool Resumido = Campo.Vazio && Opcoes.TagVaziaNoFormatoResumido;
  const bool Plano = Campo.Numerico && (Casas == 0 || SeparadorPlano(Opcoes.DecimalChar));
  const bool Cdata = !ParseTexto && !Plano && Texto.find("<![CDATA[") != std::string_view::npos;
  std::string& Xml = ArquivoFormatoXML;
  const size_t Inicio = Xml.size();
  const size_t Lugar =
      2 * NomeTag.size() + AtributoTag.size() + 6 +
      (Plano || Cdata ? Texto.size() : TamanhoMaximoTextoXml(Texto, Opcoes.QuebraLinha));
  char Pilha[256];
  const bool NaPilha = Lugar <= sizeof Pilha;
  if (!NaPilha) Xml.resize(Inicio + Lugar);
  char* const Base = NaPilha ? Pilha : Xml.data() + Inicio;
  const auto Termina = [&](const char* Fim) {
    const size_t Tamanho = static_cast<size_t>(Fim - Base);
    if (NaPilha)
      Xml.append(Pilha, Tamanho);
    else
      Xml.resize(Inicio + Tamanho);
  };
  char* P = Base;
  *P++ = '<';
  P = CopiaTexto(P, NomeTag);
  if (!AtributoTag.empty()) {
    *P++ = ' ';
    P = CopiaTexto(P, AtributoTag);
  }
  if (Resumido) {
    *P++ = '/';
    *P++ = '>';
    Termina(P);
    if (FormaCanonica) FormaCanonica->Campo(NomeTag, AtributoTag, Xml, Inicio, true, 0);
    FechaLinha();
    return;
  }
  *P++ = '>';
  const size_t PosTexto = Inicio + static_cast<size_t>(P - Base);
  if (Plano) {
    P = CopiaTexto(P, Texto);
  } else if (ParseTexto) {
    P = EscreveTextoXml(P, Opcoes.RetirarEspacos, Texto, Opcoes.RetirarAcentos, true,
                        Opcoes.QuebraLinha);
  } else if (Cdata) {
    if (FormaCanonica) FormaCanonica->Descarta();
    P = CopiaTexto(P, Texto);
  } else {
    P = EscreveEscapado(P, Texto);
  }
  P = FechaCampo(P, NomeTag);
  Termina(P);
  // A number, a date or a Boolean with a plain separator asks for nothing.
  if (FormaCanonica && Plano && !Texto.empty() && AtributoTag.empty())
    FormaCanonica->CampoSimples(NomeXml::Valido(NomeTag));
  else if (FormaCanonica)
    FormaCanonica->Campo(NomeTag, AtributoTag, Xml, Inicio, false, PosTexto);
  FechaLinha();
}

// The alert of a field's size or occurrence, with the value given unless it
// is missing.
void TGerador::AlertaDoCampo(std::string_view Id, std::string_view Tag, std::string_view Descricao,
                             std::string_view Alerta, bool Vazio, const TValorXml& Valor) {
  if (Alerta == NenhumValor || Vazio) return RegistraAlerta(Id, Tag, Descricao, Alerta);
  std::string Completo(Alerta);
  Completo += " [";
  Completo += Valor.Texto();
  Completo += ']';
  RegistraAlerta(Id, Tag, Descricao, Completo);
}

void TGerador::GravaCnpjCpf(std::string_view IdCnpj, std::string_view IdCpf,
                            std::string_view Documento, bool Obrigatorio, bool PreencherZeros) {
  std::string Digitos = CaracteresCnpj(Documento);
  const int16_t Ocorrencia = Obrigatorio ? 1 : 0;
  if (!Digitos.empty() && Digitos.size() <= 11) {
    if (PreencherZeros && Digitos.size() != 11) Digitos.insert(0, 11 - Digitos.size(), '0');
    GravaCampo(ctTexto, IdCpf, "CPF", 0, 11, Ocorrencia, Digitos);
    if (!VerificaCpfValido(Digitos)) RegistraAlerta(IdCpf, "CPF", "CPF", ConteudoInvalido);
  } else {
    if (PreencherZeros && Digitos.size() != 14 && (Obrigatorio || !Digitos.empty())) {
      if (Digitos.size() > 14)
        Digitos.resize(14);
      else
        Digitos.insert(0, 14 - Digitos.size(), '0');
    }
    GravaCampo(ctTexto, IdCnpj, "CNPJ", 0, 14, Ocorrencia, Digitos);
    if (!Digitos.empty() && (!VerificaCnpjValido(Digitos) || !CnpjAceito(Digitos)))
      RegistraAlerta(IdCnpj, "CNPJ", "CNPJ", ConteudoInvalido);
  }
  if (Digitos.size() != 0 && Digitos.size() != 11 && Digitos.size() != 14)
    RegistraAlerta(std::string(IdCnpj) + "-" + std::string(IdCpf), "CNPJ-CPF", "CNPJ/CPF",
                   ConteudoInvalido);
}

bool TGerador::CnpjAceito(std::string_view Cnpj) const {
  return Opcoes.CnpjAlfanumerico || VerificaSomenteDigitos(Cnpj);
}

void TGerador::GravaCnpj(std::string_view Id, std::string_view Documento, int CodigoPais,
                         bool Obrigatorio) {
  if (CodigoPais != 1058) {
    GravaCampo(ctTexto, Id, "CNPJ", 0, 0, 1, "");
    return;
  }
  const std::string Digitos = CaracteresCnpj(Documento);
  GravaCampo(Opcoes.CnpjAlfanumerico ? ctTexto : ctDigitos, Id, "CNPJ", 14, 14, Obrigatorio ? 1 : 0, Digitos,
             "CNPJ(MF)");
  if (!VerificaCnpjValido(Digitos)) RegistraAlerta(Id, "CNPJ", "CNPJ(MF)", ConteudoInvalido);
}

void TGerador::RegistraAlerta(std::string_view Id, std::string_view Tag, std::string_view Descricao,
                              std::string_view Mensagem) {
  if (Utf8::Apara(Mensagem).empty()) return;
  std::string Linha = Opcoes.FormatoAlerta;
  TrocaTodos(Linha, "%TAGNIVEL%", CaminhoTags());
  TrocaTodos(Linha, "%TAG%", Tag);
  TrocaTodos(Linha, "%ID%", Id);
  TrocaTodos(Linha, "%MSG%", Mensagem);
  TrocaTodos(Linha, "%DESCRICAO%", Utf8::Apara(Descricao));
  ListaDeAlertas.push_back(std::move(Linha));
}

namespace {

// N bytes, one to two words of TPalavra, copied in two moves that may
// overlap; whether they hold a '<' or a '>'.
template <class TPalavra>
bool PalavrasComSinalDeTag(char* Destino, const char* Origem, size_t N) {
  CopiaEmDuasPalavras<TPalavra>(Destino, Origem, N);
  TPalavra Primeira, Ultima;
  std::memcpy(&Primeira, Origem, sizeof Primeira);
  std::memcpy(&Ultima, Origem + N - sizeof Ultima, sizeof Ultima);
  constexpr TPalavra Uns = static_cast<TPalavra>(~TPalavra{0}) / 0xFF;
  // A byte of the word made zero where it is '<' or '>'.
  const auto Tem = [](TPalavra Palavra) {
    const TPalavra V = (Palavra | 2 * Uns) ^ ('>' * Uns);
    return ((V - Uns) & ~V & (0x80 * Uns)) != 0;
  };
  return Tem(Primeira) || Tem(Ultima);
}

// Texto copied to Destino; whether it holds a '<' or a '>' (which differ
// only in the bit of 2) is returned. Copied and checked sixteen bytes at a
// time, the last ones overlapping, short texts in two words.
[[gnu::always_inline]] inline bool CopiaComSinalDeTag(char* Destino, std::string_view Texto) {
  const char* const Origem = Texto.data();
  const size_t N = Texto.size();
  if (N >= 16) {
    using TBytes = char __attribute__((vector_size(16)));
    TBytes Achados{};
    const auto Bloco = [&](size_t Pos) __attribute__((always_inline)) {
      TBytes B;
      std::memcpy(&B, Origem + Pos, sizeof B);
      std::memcpy(Destino + Pos, &B, sizeof B);
      Achados |= (B | 2) == '>';
    };
    for (size_t Pos = 0; Pos + 16 < N; Pos += 16) Bloco(Pos);
    Bloco(N - 16);
    uint64_t Metades[2];
    std::memcpy(Metades, &Achados, sizeof Metades);
    return (Metades[0] | Metades[1]) != 0;
  }
  if (N >= 8) return PalavrasComSinalDeTag<uint64_t>(Destino, Origem, N);
  if (N >= 4) return PalavrasComSinalDeTag<uint32_t>(Destino, Origem, N);
  bool Sinal = false;
  for (size_t I = 0; I < N; ++I) {
    Destino[I] = Origem[I];
    Sinal |= (Origem[I] | 2) == '>';
  }
  return Sinal;
}

// The first bytes of a name, up to eight, as one word, the others zero;
// eight bytes are read whatever its length.
[[gnu::always_inline]] inline uint64_t ChaveDoNome(const char* Nome, size_t N) {
  uint64_t Palavra;
  std::memcpy(&Palavra, Nome, sizeof Palavra);
  return N >= 8 ? Palavra : Palavra & ((uint64_t{1} << (8 * N)) - 1);
}

}  // namespace

// An open group joins the path; a closing one leaves it with what it holds
// ("/det..." cuts the path before the first "<det"). Self-closed elements
// never join it. While no group's text holds a '<' or a '>', every "<" of
// the path opens a group of FAbertos, and a closing one is looked for there.
// Marca was written where the path ends: joining it is taking its bytes in.
[[gnu::always_inline]] inline void TGerador::AtualizaCaminho(std::string_view Nome,
                                                            std::string_view Marca, bool Sinal) {
  if (!Nome.starts_with('/')) {
    if (Nome.ends_with('/')) return;
    if (FAbertosValidos && Sinal) {
      FAbertosValidos = false;
      EsqueceAbertos();
    }
    if (FAbertosValidos) EntraNoCaminho(Nome.size(), ChaveDoNome(Marca.data() + 1, Nome.size()));
    FTamanhoCaminho += Marca.size();
    return;
  }
  const std::string_view Grupo = Nome.substr(1);
  SaiDoCaminho(Grupo, ChaveDoNome(Marca.data() + 2, Grupo.size()), Sinal);
}

// The group of Tamanho bytes whose "<" is where the path ends is open.
[[gnu::always_inline]] inline void TGerador::EntraNoCaminho(size_t Tamanho, uint64_t Chave) {
  if (FQuantosAbertos == FLugaresAbertos) AumentaAbertos();
  FAbertos.data()[FQuantosAbertos++] = {FTamanhoCaminho, Tamanho, Chave};
}

[[gnu::always_inline]] inline void TGerador::EsqueceAbertos() {
  FQuantosAbertos = 0;
}

[[gnu::always_inline]] inline void TGerador::SaiDoCaminho(std::string_view Grupo, uint64_t Chave,
                                                         bool Sinal) {
  if (FAbertosValidos && !Sinal) return FechaAberto(Grupo, Chave);
  FechaNoCaminho(Grupo);
  EsqueceAbertos();
  FAbertosValidos = FTamanhoCaminho == 0;
}

// The first open group of text Grupo, or else the first named Grupo with
// attributes. An open group can be either only when its first bytes are
// those of Grupo (Chave).
[[gnu::always_inline]] inline void TGerador::FechaAberto(std::string_view Grupo, uint64_t Chave) {
  const char* const Caminho = FCaminho.data();
  const size_t N = Grupo.size();
  const TGrupoAberto* const Lista = FAbertos.data();
  const size_t Abertos = FQuantosAbertos;
  constexpr uint64_t Det = 'd' | 'e' << 8 | 't' << 16;
  if (N >= 3 && (Chave & 0xFFFFFF) == Det) {
    for (size_t I = 0; I < Abertos; ++I)
      if (Lista[I].Tamanho >= 3 && (Lista[I].Chave & 0xFFFFFF) == Det)
        return RetiraAberto(I, true);
    return;
  }
  const uint64_t Mascara = N >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * N)) - 1;
  size_t ComAtributos = Abertos;
  for (size_t I = 0; I < Abertos; ++I) {
    const TGrupoAberto& Aberto = Lista[I];
    if (Aberto.Tamanho < N || (Aberto.Chave & Mascara) != Chave) continue;
    const char* const Texto = Caminho + Aberto.Pos + 1;
    if (N > 8 && !TextosIguais({Texto + 8, N - 8}, Grupo.substr(8))) continue;
    if (Aberto.Tamanho == N) return RetiraAberto(I, false);
    if (ComAtributos == Abertos && Texto[N] == ' ') ComAtributos = I;
  }
  if (ComAtributos != Abertos) RetiraAberto(ComAtributos, false);
}

// The open group Indice taken out of the path, or with Seguintes the path
// cut before it. The last one, as a document closes its groups, is a cut.
[[gnu::always_inline]] inline void TGerador::RetiraAberto(size_t Indice, bool Seguintes) {
  TGrupoAberto* const Lista = FAbertos.data();
  if (Seguintes || Indice + 1 == FQuantosAbertos) {
    FTamanhoCaminho = Lista[Indice].Pos;
    FQuantosAbertos = Indice;
    return;
  }
  const size_t Bytes = Lista[Indice].Tamanho + 2;
  RetiraDoCaminho(Lista[Indice].Pos, Bytes);
  for (size_t I = Indice; I + 1 < FQuantosAbertos; ++I) {
    Lista[I] = Lista[I + 1];
    Lista[I].Pos -= Bytes;
  }
  --FQuantosAbertos;
}

void TGerador::RetiraDoCaminho(size_t Pos, size_t Bytes) {
  char* const Caminho = FCaminho.data();
  std::memmove(Caminho + Pos, Caminho + Pos + Bytes, FTamanhoCaminho - Pos - Bytes);
  FTamanhoCaminho -= Bytes;
}

// Room for Bytes more where the path ends, and sixteen past them.
[[gnu::always_inline]] inline char* TGerador::FimDoCaminho(size_t Bytes) {
  if (FCaminho.size() < FTamanhoCaminho + Bytes + 16) AumentaCaminho(Bytes);
  return FCaminho.data() + FTamanhoCaminho;
}

void TGerador::AumentaAbertos() {
  FLugaresAbertos = std::max<size_t>(2 * FLugaresAbertos, 16);
  FAbertos.resize(FLugaresAbertos);
}

void TGerador::AumentaCaminho(size_t Bytes) {
  FCaminho.resize(std::max<size_t>(2 * (FTamanhoCaminho + Bytes + 16), 256));
}

[[gnu::always_inline]] inline void TGerador::DefineIdDoGrupo(std::string_view Id) {
  if (Id.empty())
    IDNivel.clear();
  else
    DefineIdNivel(Id);
}

[[gnu::always_inline]] inline bool TGerador::GruposDiretos() const {
  return Prefixo.empty() && LayoutArquivoTXT.empty();
}

[[gnu::always_inline]] inline bool TGerador::NasListasDeTags(std::string_view Tag) const {
  return (!TagsSemNivel.empty() && VerificaTagNaLista(Tag, TagsSemNivel)) ||
         (!TagsSemIdentacao.empty() && VerificaTagNaLista(Tag, TagsSemIdentacao));
}

// A closing tag begins with '/', which begins an item only where the lists hold one.
[[gnu::always_inline]] inline bool TGerador::FechamentoNasListas() const {
  return (!TagsSemNivel.empty() && TagsSemNivel.find('/') != std::string::npos) ||
         (!TagsSemIdentacao.empty() && TagsSemIdentacao.find('/') != std::string::npos);
}

void TGerador::GravaGrupo(const TGrupoXml& Grupo, std::string_view Id) {
  if (!Grupo.Direto || !GruposDiretos() || NasListasDeTags(Grupo.Texto))
    return GravaGrupo(Grupo.Texto, Id);
  DefineIdDoGrupo(Id);
  const size_t Tamanho = Grupo.Tamanho + 2;
  BlocosXml::CopiaEmBlocos(FimDoCaminho(Tamanho), Grupo.Abertura, Tamanho);
  if (FAbertosValidos) EntraNoCaminho(Grupo.Tamanho, Grupo.Chave);
  FTamanhoCaminho += Tamanho;
  EscreveTag(Grupo.Texto, {Grupo.Abertura, Tamanho}, Grupo.NomeSimples);
  ++Opcoes.NivelAtual;
}

void TGerador::FechaGrupo(const TGrupoXml& Grupo, std::string_view Id) {
  if (!Grupo.Direto || !GruposDiretos() || FechamentoNasListas())
    return FechaPeloTexto(Grupo, Id);
  DefineIdDoGrupo(Id);
  SaiDoCaminho({Grupo.Fechamento + 2, Grupo.Nome}, Grupo.ChaveDoNome, false);
  --Opcoes.NivelAtual;
  EscreveTag({Grupo.Fechamento + 1, Grupo.Nome + 1}, {Grupo.Fechamento, Grupo.Nome + 3});
}

void TGerador::FechaPeloTexto(const TGrupoXml& Grupo, std::string_view Id) {
  GravaGrupo("/" + std::string(Grupo.Texto.substr(0, Grupo.Nome)), Id);
}

void TGerador::GravaGrupo(std::string_view Tag, std::string_view Id, bool AjustarNivel) {
  const bool Fechamento = Tag.starts_with('/');
  std::string_view Nome = Tag;
  if (!Prefixo.empty()) {
    FNome.clear();
    if (Fechamento) FNome += '/';
    FNome += Prefixo;
    FNome += Tag.substr(Fechamento ? 1 : 0);
    Nome = FNome;
  }
  DefineIdDoGrupo(Id);
  if (!LayoutArquivoTXT.empty()) AtualizaAtributoNoLayout(Nome);
  // "<Nome>", as both the text and the path take it, where the path ends.
  const size_t Tamanho = Nome.size() + 2;
  char* const Marca = FimDoCaminho(Tamanho);
  Marca[0] = '<';
  const bool Sinal = CopiaComSinalDeTag(Marca + 1, Nome);
  Marca[Tamanho - 1] = '>';
  if (TagsSemNivel.empty() || !VerificaTagNaLista(Nome, TagsSemNivel))
    AtualizaCaminho(Nome, {Marca, Tamanho}, Sinal);
  if (AjustarNivel && Fechamento) --Opcoes.NivelAtual;
  if (!TagsSemIdentacao.empty() && VerificaTagNaLista(Nome, TagsSemIdentacao))
    --Opcoes.NivelAtual;
  // A closing group's "<Nome>" stays past the path's end until written.
  EscreveTag(Nome, {Marca, Tamanho});
  if (AjustarNivel && !Fechamento) ++Opcoes.NivelAtual;
}

// The same over the path's text, whatever its groups hold.
void TGerador::FechaNoCaminho(std::string_view Grupo) {
  const std::string_view Caminho = CaminhoTags();
  if (Grupo.starts_with("det")) {
    const size_t Pos = Caminho.find("<det");
    if (Pos != std::string::npos) FTamanhoCaminho = Pos;
    return;
  }
  // The first "<" + Grupo + ">" in the path, or else the first "<" + Grupo
  // + " ", in one pass.
  size_t ComAtributos = std::string_view::npos;
  for (size_t Pos = Caminho.find('<'); Pos != std::string_view::npos;
       Pos = Caminho.find('<', Pos + 1)) {
    const size_t Fim = Pos + 1 + Grupo.size();
    if (Fim >= Caminho.size() || (Caminho[Fim] != '>' && Caminho[Fim] != ' ') ||
        Caminho.compare(Pos + 1, Grupo.size(), Grupo) != 0)
      continue;
    if (Caminho[Fim] == '>') return RetiraDoCaminho(Pos, Fim + 1 - Pos);
    if (ComAtributos == std::string_view::npos) ComAtributos = Pos;
  }
  if (ComAtributos == std::string_view::npos) return;
  // Up to its '>', as erase counts: without one, to the end, or nothing
  // from the path's start.
  const size_t Bytes = Caminho.find('>', ComAtributos) + 1 - ComAtributos;
  RetiraDoCaminho(ComAtributos, std::min(Bytes, Caminho.size() - ComAtributos));
}

// The first attribute of a group with a value in double quotes fills the
// text layout's placeholder of that name.
void TGerador::AtualizaAtributoNoLayout(std::string_view Nome) {
  if (LayoutArquivoTXT.empty()) return;
  if (Nome.find("=\"") == std::string_view::npos && Nome.find("= \"") == std::string_view::npos)
    return;
  const size_t Aspa1 = Nome.find('"');
  const size_t Aspa2 = Nome.find('"', Aspa1 + 1);
  const size_t Branco = Nome.find(' ');
  const size_t Igual = Nome.find('=');
  if (Aspa2 == std::string_view::npos || Branco == std::string_view::npos || Branco > Igual) return;
  AtualizaLayoutTxt(Nome.substr(Branco + 1, Igual - Branco - 1),
                    Nome.substr(Aspa1 + 1, Aspa2 - Aspa1 - 1));
}

void TGerador::DefineIdNivel(std::string_view Id) {
  if (Id.empty()) {
    IDNivel.clear();
    return;
  }
  // A few bytes, copied upper-cased over the string's own.
  IDNivel.resize(Id.size());
  std::transform(Id.begin(), Id.end(), IDNivel.begin(), MaiusculaAscii);
  if (LayoutArquivoTXT.empty() || Id.empty() || Opcoes.SomenteValidar) return;
  const std::string Marca = "<" + IDNivel + ">";
  for (const std::string& Linha : LayoutArquivoTXT)
    if (MaiusculasAscii(Linha).find(Marca) != std::string::npos) ArquivoFormatoTXT += Linha + "\r";
}

void TGerador::AtualizaLayoutTxt(std::string_view Tag, std::string_view Valor) {
  if (LayoutArquivoTXT.empty() || Opcoes.SomenteValidar) return;
  const std::string Marca = "<" + IDNivel + ">";
  const std::string Campo = "|" + MaiusculasAscii(Utf8::Apara(Tag)) + std::string(Placeholder);
  const std::string Novo = "|" + std::string(Valor);
  for (size_t Inicio = 0; Inicio < ArquivoFormatoTXT.size();) {
    size_t Fim = ArquivoFormatoTXT.find_first_of("\r\n", Inicio);
    if (Fim == std::string::npos) Fim = ArquivoFormatoTXT.size();
    const std::string Linha =
        MaiusculasAscii(std::string_view(ArquivoFormatoTXT).substr(Inicio, Fim - Inicio));
    const size_t Pos = Linha.find(Campo);
    if (Pos != std::string::npos && Linha.find(Marca) != std::string::npos) {
      ArquivoFormatoTXT.replace(Inicio + Pos, Campo.size(), Novo);
      Fim += Novo.size() - Campo.size();
    }
    Inicio = Fim + 1;
  }
}

void TGerador::FinalizaLayoutTxt(std::string_view Id) {
  std::vector<std::string> Placeholders;
  for (const std::string& Linha : LayoutArquivoTXT)
    for (size_t Barra = Linha.find('|'); Barra != std::string::npos;
         Barra = Linha.find('|', Barra + 1)) {
      const size_t Fim = Linha.find(Placeholder, Barra);
      if (Fim != std::string::npos && Linha.find('|', Barra + 1) > Fim)
        Placeholders.push_back(Linha.substr(Barra, Fim + Placeholder.size() - Barra));
    }

  std::string Resultado;
  for (size_t Inicio = 0; Inicio < ArquivoFormatoTXT.size();) {
    size_t Fim = ArquivoFormatoTXT.find_first_of("\r\n", Inicio);
    if (Fim == std::string::npos) Fim = ArquivoFormatoTXT.size();
    std::string Linha = ArquivoFormatoTXT.substr(Inicio, Fim - Inicio);
    Inicio = Fim + 1;
    if (Linha.empty()) continue;
    if (Linha.find(Placeholder) != std::string::npos &&
        std::find(LayoutArquivoTXT.begin(), LayoutArquivoTXT.end(), Linha) !=
            LayoutArquivoTXT.end())
      continue;
    const size_t MarcaId = MaiusculasAscii(Linha).find("^ID^");
    if (MarcaId != std::string::npos && MarcaId > 0) Linha.replace(MarcaId, 4, Id);
    for (const std::string& P : Placeholders) TrocaTodos(Linha, P, "|");
    const size_t Maior = Linha.find('>');
    if (Maior != std::string::npos) Linha.erase(0, Maior + 1);
    Linha = Utf8::Apara(Linha);
    const std::string Registro = Linha.substr(0, Linha.find('|'));
    // A digit or a lower-case letter stays as it is.
    if (Utf8::Tamanho(Registro) >= 3 && MaiusculasAscii(Registro) != "NOTA FISCAL" &&
        Registro.back() >= 'A' && Registro.back() <= 'Z')
      Linha[Registro.size() - 1] = static_cast<char>(Registro.back() - 'A' + 'a');
    Resultado += Linha + "\r\n";
  }
  ArquivoFormatoTXT = std::move(Resultado);
}
