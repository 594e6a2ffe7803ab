#include "boleto/FuncoesBoleto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "boleto/Titulo.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Algarismos.h"
#include "platform/base/Texto.h"

// The first byte of a word read from memory is its lowest.
static_assert(std::endian::native == std::endian::little);

namespace {

bool Ascii(std::string_view Texto) {
  const char* const P = Texto.data();
  const size_t N = Texto.size();
  // Eight bytes at a time, the last eight (or four) read over what was
  // already read: none may have its high bit.
  if (N >= 8) {
    uint64_t Oito, Todos = 0;
    for (size_t I = 0; I + 8 <= N; I += 8) {
      std::memcpy(&Oito, P + I, 8);
      Todos |= Oito;
    }
    std::memcpy(&Oito, P + N - 8, 8);
    return ((Todos | Oito) & 0x8080808080808080u) == 0;
  }
  if (N >= 4) {
    uint32_t Primeiros, Ultimos;
    std::memcpy(&Primeiros, P, 4);
    std::memcpy(&Ultimos, P + N - 4, 4);
    return ((Primeiros | Ultimos) & 0x80808080u) == 0;
  }
  unsigned Todos = 0;
  for (size_t I = 0; I < N; ++I) Todos |= static_cast<unsigned char>(P[I]);
  return Todos < 0x80;
}

// A well-formed character of two bytes (U+0080 to U+07FF, the accented
// letters among them) at Pos, stepped over without decoding it.
bool Latino(std::string_view Texto, size_t Pos) {
  const unsigned char B0 = static_cast<unsigned char>(Texto[Pos]);
  return static_cast<unsigned char>(B0 - 0xC2) <= 0xDF - 0xC2 && Pos + 1 < Texto.size() &&
         (static_cast<unsigned char>(Texto[Pos + 1]) & 0xC0) == 0x80;
}

void Repete(std::string& Destino, char32_t Caractere, size_t Vezes) {
  if (Caractere < 0x80) {
    Destino.append(Vezes, static_cast<char>(Caractere));
    return;
  }
  for (size_t I = 0; I < Vezes; ++I) Utf8::Acrescenta(Destino, Caractere);
}

// Plain ASCII, as most fields are, counts a character per byte: only the
// part that can fit is looked at.
void AcrescentaPreenchido(std::string& Linha, std::string_view Texto, int Largura,
                          char32_t Caractere, bool AEsquerda) {
  if (Largura <= 0) return;
  const size_t Alvo = static_cast<size_t>(Largura);
  const std::string_view Cabe = Texto.substr(0, Alvo);
  if (Ascii(Cabe)) {
    if (Caractere < 0x80) {
      // The field grown once with the padding, the text copied into its place.
      const size_t Inicio = Linha.size();
      Linha.resize(Inicio + Alvo, static_cast<char>(Caractere));
      if (!Cabe.empty())
        std::memcpy(Linha.data() + Inicio + (AEsquerda ? Alvo - Cabe.size() : 0), Cabe.data(),
                    Cabe.size());
      return;
    }
    if (Texto.size() >= Alvo) {
      Linha.append(Texto.data(), Alvo);
      return;
    }
  } else {
    // One walk over the characters that fit; ASCII is stepped over up to
    // eight bytes at a time, to the next byte outside it.
    size_t Pos = 0, Tamanho = 0;
    while (Tamanho < Alvo && Pos < Texto.size()) {
      if (Texto.size() - Pos >= 8 && Alvo - Tamanho >= 8) {
        uint64_t Oito;
        std::memcpy(&Oito, Texto.data() + Pos, 8);
        const uint64_t Altos = Oito & 0x8080808080808080u;
        const size_t Ascii = Altos ? static_cast<size_t>(__builtin_ctzll(Altos)) / 8 : 8;
        Pos += Ascii;
        Tamanho += Ascii;
        if (Ascii == 8 || Tamanho == Alvo) continue;
      }
      const unsigned char C = static_cast<unsigned char>(Texto[Pos]);
      if (C < 0x80)
        ++Pos;
      else if (Latino(Texto, Pos))
        Pos += 2;
      else
        Utf8::Proximo(Texto, Pos);
      ++Tamanho;
    }
    if (Tamanho == Alvo) {
      Linha.append(Texto.data(), Pos);
      return;
    }
    if (!AEsquerda) Linha += Texto;
    Repete(Linha, Caractere, Alvo - Tamanho);
    if (AEsquerda) Linha += Texto;
    return;
  }
  if (!AEsquerda) Linha += Texto;
  Repete(Linha, Caractere, Alvo - Texto.size());
  if (AEsquerda) Linha += Texto;
}

std::string Preenche(std::string_view Texto, int Largura, char32_t Caractere, bool AEsquerda) {
  std::string Resultado;
  if (Largura > 0) Resultado.reserve(static_cast<size_t>(Largura) + Texto.size());
  AcrescentaPreenchido(Resultado, Texto, Largura, Caractere, AEsquerda);
  return Resultado;
}

// The decimal digits of Numero, "-" first when it is negative.
std::string_view TextoDoNumero(int64_t Numero, char (&Texto)[24]) {
  const auto Fim = std::to_chars(Texto, Texto + sizeof Texto, Numero).ptr;
  return std::string_view(Texto, static_cast<size_t>(Fim - Texto));
}

// Numerador / Denominador rounded to the nearest integer, an exact half to the even one.
__int128 DivideParaPar(__int128 Numerador, __int128 Denominador) {
  // Most amounts fit in 64 bits, where the division is a single instruction.
  if (Numerador >= -INT64_MAX && Numerador <= INT64_MAX && Denominador > 0 &&
      Denominador <= INT64_MAX) {
    const int64_t N = static_cast<int64_t>(Numerador), D = static_cast<int64_t>(Denominador);
    const int64_t Magnitude = N < 0 ? -N : N;
    int64_t Quociente = Magnitude / D;
    const int64_t Resto = Magnitude % D;
    if (Resto > D - Resto || (Resto == D - Resto && Quociente % 2 != 0)) ++Quociente;
    return N < 0 ? -Quociente : Quociente;
  }
  const bool Negativo = Numerador < 0;
  const __int128 Magnitude = Negativo ? -Numerador : Numerador;
  __int128 Quociente = Magnitude / Denominador;
  const __int128 Resto2 = (Magnitude % Denominador) * 2;
  if (Resto2 > Denominador || (Resto2 == Denominador && Quociente % 2 != 0)) ++Quociente;
  return Negativo ? -Quociente : Quociente;
}

__int128 Potencia10(int Expoente) {
  __int128 R = 1;
  for (int I = 0; I < Expoente; ++I) R *= 10;
  return R;
}

bool EhDiaUtil(TDateTime Data) {
  const int Dia = DayOfWeek(Data);
  return Dia != 1 && Dia != 7;
}

}  // namespace

std::string PreencheEsquerda(std::string_view Texto, int Largura, char32_t Caractere) {
  return Preenche(Texto, Largura, Caractere, true);
}

std::string PreencheDireita(std::string_view Texto, int Largura, char32_t Caractere) {
  return Preenche(Texto, Largura, Caractere, false);
}

std::string ZerosEsquerda(int64_t Numero, int Largura) {
  char Texto[24];
  return PreencheEsquerda(TextoDoNumero(Numero, Texto), Largura);
}

void AcrescentaEsquerda(std::string& Linha, std::string_view Texto, int Largura,
                        char32_t Caractere) {
  AcrescentaPreenchido(Linha, Texto, Largura, Caractere, true);
}

void AcrescentaDireita(std::string& Linha, std::string_view Texto, int Largura,
                       char32_t Caractere) {
  AcrescentaPreenchido(Linha, Texto, Largura, Caractere, false);
}

void AcrescentaZeros(std::string& Linha, int64_t Numero, int Largura) {
  if (Largura <= 0) return;
  const size_t Alvo = static_cast<size_t>(Largura);
  // A number that fits: its digits written from the end over the zeros.
  if (Numero >= 0 && Alvo <= 18 && static_cast<uint64_t>(Numero) < PotenciasDe10[Alvo]) {
    const size_t Inicio = Linha.size();
    Linha.resize(Inicio + Alvo, '0');
    char* P = Linha.data() + Inicio + Alvo;
    uint64_t N = static_cast<uint64_t>(Numero);
    for (; N >= 10; N /= 100) {
      P -= 2;
      EscreveParDeDigitos(P, N % 100);
    }
    if (N > 0) *--P = static_cast<char>('0' + N);
    return;
  }
  char Texto[24];
  const std::string_view Digitos = TextoDoNumero(Numero, Texto);
  if (Digitos.size() >= Alvo) {
    Linha.append(Digitos.data(), Alvo);
    return;
  }
  const size_t Inicio = Linha.size();
  Linha.resize(Inicio + Alvo, '0');
  std::memcpy(Linha.data() + Inicio + Alvo - Digitos.size(), Digitos.data(), Digitos.size());
}

void AcrescentaDigitos(std::string& Linha, std::string_view Texto, int Largura) {
  if (Largura <= 0) return;
  const size_t Alvo = static_cast<size_t>(Largura);
  const size_t Inicio = Linha.size();
  // The digits gathered without branches in the room after the field (each
  // character stored, the count moved past digits only), then moved to the
  // field's end; the first ones are kept when there are more than fit.
  Linha.resize(Inicio + Alvo + Texto.size(), '0');
  char* const Campo = Linha.data() + Inicio;
  char* const Coleta = Campo + Alvo;
  size_t Quantos = 0;
  for (const char C : Texto) {
    Coleta[Quantos] = C;
    Quantos += static_cast<unsigned char>(C - '0') <= 9;
  }
  const size_t Ficam = std::min(Quantos, Alvo);
  std::memmove(Campo + Alvo - Ficam, Coleta, Ficam);
  Linha.resize(Inicio + Alvo);
}

void AcrescentaCentavos(std::string& Linha, Currency Valor, int Largura) {
  // InteiroArredondado(Valor, 2) on 64 bits: a cent is a whole number of units.
  static_assert(Currency::Escala % 100 == 0);
  constexpr uint64_t PorCentavo = Currency::Escala / 100;
  const int64_t Unidades = Valor.Unidades();
  const uint64_t Magnitude =
      Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades) : static_cast<uint64_t>(Unidades);
  uint64_t Centavos = Magnitude / PorCentavo;
  const uint64_t Resto2 = Magnitude % PorCentavo * 2;
  if (Resto2 > PorCentavo || (Resto2 == PorCentavo && Centavos % 2 != 0)) ++Centavos;
  const int64_t Numero = static_cast<int64_t>(Centavos);
  AcrescentaZeros(Linha, Unidades < 0 ? -Numero : Numero, Largura);
}

void AcrescentaData(std::string& Linha, TDateTime Data, bool AnoCompleto) {
  const TDataDecomposta D = DecodeDate(Data);
  if (D.Ano < 1000 || D.Ano > 9999) {
    Linha += FormatDateTime(AnoCompleto ? "ddmmyyyy" : "ddmmyy", Data);
    return;
  }
  char Texto[8];
  const auto Par = [&Texto](size_t Posicao, int N) { EscreveParDeDigitos(Texto + Posicao, static_cast<uint64_t>(N)); };
  Par(0, D.Dia);
  Par(2, D.Mes);
  if (AnoCompleto) Par(4, D.Ano / 100);
  Par(AnoCompleto ? 6 : 4, D.Ano % 100);
  Linha.append(Texto, AnoCompleto ? 8 : 6);
}

std::string Brancos(int Quantidade) {
  return std::string(static_cast<size_t>(std::max(Quantidade, 0)), ' ');
}

std::string Zeros(int Quantidade) {
  return std::string(static_cast<size_t>(std::max(Quantidade, 0)), '0');
}

std::string CodigoTipoPessoa(TVEZuPessoa Pessoa, const char* Outra) {
  switch (Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    default: return Outra;
  }
}

std::string Trecho(std::string_view Texto, size_t Posicao, size_t Quantidade) {
  if (Posicao == 0) return {};
  // Plain ASCII up to the end of the piece, as most file lines are: a character is a byte.
  const size_t Inicio = Posicao - 1;
  const size_t Fim = Inicio + std::min(Quantidade, Texto.size());
  const auto Ascii = [](char C) { return static_cast<unsigned char>(C) < 0x80; };
  if (std::all_of(Texto.begin(), Texto.begin() + std::min(Fim, Texto.size()), Ascii))
    return Inicio < Texto.size() ? std::string(Texto.substr(Inicio, Quantidade)) : std::string();
  return Utf8::Copia(Texto, Inicio, Quantidade);
}

std::optional<int64_t> InteiroDoTexto(std::string_view Texto) {
  return TentaLeInteiro64(Utf8::ParteAparada(Texto));
}

int64_t NumeroOuZero(std::string_view Texto) { return InteiroDoTexto(Texto).value_or(0); }

int64_t NumeroDosDigitos(std::string_view Texto) {
  int64_t Numero = 0;
  for (const char C : Texto) {
    if (C < '0' || C > '9') continue;
    if (__builtin_mul_overflow(Numero, 10, &Numero) ||
        __builtin_add_overflow(Numero, C - '0', &Numero))
      return 0;
  }
  return Numero;
}

Currency ArredondaABNT(Currency Valor) {
  return Currency::DeUnidades(static_cast<int64_t>(DivideParaPar(Valor.Unidades(), 100) * 100));
}

Currency PercentualABNT(Currency Valor, Currency Percentual) {
  return FracaoABNT(Valor, Percentual, 100);
}

Currency FracaoABNT(Currency Valor, Currency Fator, int64_t Divisor) {
  // Units of 1/10000 times units of 1/10000: cents are the product over 10^6.
  const __int128 Produto = static_cast<__int128>(Valor.Unidades()) * Fator.Unidades();
  return Currency::DeUnidades(
      static_cast<int64_t>(DivideParaPar(Produto, static_cast<__int128>(1000000) * Divisor) * 100));
}

int64_t InteiroArredondado(Currency Valor, int Casas) {
  const __int128 Escalado = static_cast<__int128>(Valor.Unidades()) * Potencia10(Casas);
  return static_cast<int64_t>(DivideParaPar(Escalado, Currency::Escala));
}

std::string ValorEmCentavos(Currency Valor, int Largura) {
  std::string Resultado;
  AcrescentaCentavos(Resultado, Valor, Largura);
  return Resultado;
}

std::string CampoDaLinha(std::string_view Linha, size_t Posicao, size_t Tamanho) {
  return PreencheDireita(Trecho(Linha, Posicao, Tamanho), static_cast<int>(Tamanho));
}

Currency ValorDoCampo(std::string_view Linha, size_t Posicao, size_t Tamanho) {
  const std::optional<int64_t> Centavos = InteiroDoTexto(CampoDaLinha(Linha, Posicao, Tamanho));
  if (!Centavos || *Centavos > INT64_MAX / 100 || *Centavos < INT64_MIN / 100) return Currency();
  return Currency::DeUnidades(*Centavos * (Currency::Escala / 100));
}

TDateTime DataDoTexto(std::string_view Texto) {
  const std::string Digitos(Texto);
  if ((Digitos.size() != 6 && Digitos.size() != 8) || SoDigitos(Digitos) != Digitos) return 0;
  const int Dia = std::stoi(Digitos.substr(0, 2));
  const int Mes = std::stoi(Digitos.substr(2, 2));
  int Ano = std::stoi(Digitos.substr(4));
  if (Digitos.size() == 6) Ano += 2000;
  TDateTime Data = 0;
  return TryEncodeDate(Ano, Mes, Dia, Data) ? Data : 0;
}

std::string FormataValor(Currency Valor) {
  std::string Texto = Valor.ParaTexto(2);
  const bool Negativo = Texto[0] == '-';
  if (Negativo) Texto.erase(0, 1);
  const size_t Ponto = Texto.find('.');
  std::string Inteira = Texto.substr(0, Ponto);
  for (int I = static_cast<int>(Inteira.size()) - 3; I > 0; I -= 3) Inteira.insert(I, ".");
  return (Negativo ? "-" : "") + Inteira + "," + Texto.substr(Ponto + 1);
}

std::string FormataNumero(Currency Valor) {
  std::string Texto = Valor.ParaTexto(4);
  Texto.erase(Texto.find_last_not_of('0') + 1);
  if (Texto.back() == '.') Texto.pop_back();
  const size_t Ponto = Texto.find('.');
  if (Ponto != std::string::npos) Texto[Ponto] = ',';
  return Texto;
}

std::string FormataData(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

int DiasEntre(TDateTime A, TDateTime B) {
  constexpr double MeioMilissegundo = 0.5 / 86400000;
  return static_cast<int>(std::trunc(std::fabs(A - B) + MeioMilissegundo));
}

int DiasUteisEntre(TDateTime Inicio, TDateTime Fim) {
  int Dias = 0;
  for (TDateTime Dia = std::floor(Inicio) + 1; Dia <= std::floor(Fim); Dia += 1)
    if (EhDiaUtil(Dia)) ++Dias;
  return Dias;
}

TDateTime SomaDiasUteis(TDateTime Data, int Dias) {
  for (int Contados = 0; Contados < Dias;) {
    Data += 1;
    if (EhDiaUtil(Data)) ++Contados;
  }
  return Data;
}

bool MoraJurosMensal(const TVEZuTitulo& Titulo) {
  return Titulo.CodigoMoraJuros == cjTaxaMensal || Titulo.CodigoMoraJuros == cjValorMensal ||
         Titulo.CodigoMora() == "2" || Titulo.CodigoMora() == "B";
}

double PercentualMultaDoTitulo(const TVEZuTitulo& Titulo) {
  if (!Titulo.MultaValorFixo) return Titulo.PercentualMulta;
  const long double Valor = Titulo.ValorDocumento().ParaReal();
  return Valor > 0 ? static_cast<double>(Titulo.PercentualMulta / Valor * 100) : 0;
}

std::string DigitoModulo11ComP(int Resto) {
  switch (Resto) {
    case 0: return "0";
    case 1: return "P";
    default: return Resto >= 2 && Resto <= 10 ? std::string(1, static_cast<char>('0' + 11 - Resto))
                                              : std::to_string(11 - Resto);
  }
}

TDateTime DataPreenchida(std::string_view Texto) {
  return NumeroOuZero(Texto) > 0 ? DataDoTexto(Texto) : 0;
}

std::string CampoAparado(std::string_view Linha, size_t Posicao, size_t Tamanho) {
  return Utf8::Apara(CampoDaLinha(Linha, Posicao, Tamanho));
}
