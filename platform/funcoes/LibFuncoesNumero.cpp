#include "platform/funcoes/LibFuncoesNumero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/base/ArredondaInteiro.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/Interacao.h"

namespace {

std::string AjustaLargura(const std::string& Texto, int Largura) {
  const size_t L = Largura > 0 ? static_cast<size_t>(Largura) : 0;
  if (Texto.size() > L) return std::string(L, '#');
  return std::string(L - Texto.size(), ' ') + Texto;
}

// "-1234.5" -> "-1.234,50" style: "," for decimals, "." between thousands when asked.
std::string NotacaoBrasileira(long double Valor, int Decimais, bool SeparaMilhar) {
  std::string Texto = TextoDecimal(Valor, Decimais);
  const bool Negativo = Texto[0] == '-';
  if (Negativo) Texto.erase(0, 1);
  const size_t Ponto = Texto.find('.');
  std::string Inteira = Texto.substr(0, Ponto);
  const std::string Fracao = Ponto == std::string::npos ? "" : "," + Texto.substr(Ponto + 1);
  if (SeparaMilhar)
    for (int I = static_cast<int>(Inteira.size()) - 3; I > 0; I -= 3) Inteira.insert(I, ".");
  return (Negativo ? "-" : "") + Inteira + Fracao;
}

// The powers of ten to 10^18 as integers, and to 10^22, the last a double
// holds exactly, as doubles.
template <typename T, size_t N>
constexpr std::array<T, N> PotenciasDeDez() {
  std::array<T, N> P{1};
  for (size_t I = 1; I < N; ++I) P[I] = P[I - 1] * 10;
  return P;
}
constexpr auto PotenciasInteiras = PotenciasDeDez<int64_t, 19>();
constexpr auto PotenciasReais = PotenciasDeDez<double, 23>();

long double Quociente(long double Valor, long double Passo) {
  if (Passo == 0) throw std::domain_error("Divisão por zero.");
  return Valor / Passo;
}

// Check digit of a code padded with zeros on the left to Tamanho, weights
// alternating from the left starting with PrimeiroPeso.
int DigitoGs1(const std::string& Codigo, size_t Tamanho, int PrimeiroPeso, const char* Erro) {
  if (Codigo.size() > Tamanho) {
    ShowMessage(Erro);
    return 0;
  }
  const std::string Completo = std::string(Tamanho - Codigo.size(), '0') + Codigo;
  int Soma = 0;
  int Peso = PrimeiroPeso;
  for (char C : Completo) {
    Soma += (C >= '0' && C <= '9' ? C - '0' : 0) * Peso;
    Peso = 4 - Peso;  // 1 <-> 3
  }
  return (10 - Soma % 10) % 10;
}

}  // namespace

long double Arredonda(int Decimais, long double Valor) {
  if (Decimais < 0) Decimais = 0;
  const double Magnitude = std::fabs(static_cast<double>(Valor));
  if (Magnitude == 0 || !std::isfinite(Magnitude)) return Valor;
  // Scaled below 2^40, a value within a quarter of a unit of a whole number N
  // has digits (cut to 15 or not) that round to N too: N / 10^Decimais.
  if (Decimais < static_cast<int>(PotenciasReais.size())) {
    const double Escalado = Magnitude * PotenciasReais[Decimais];
    if (Escalado < 0x1p40) {
      const double Inteiro = ArredondaParaInteiro(Escalado);
      if (std::fabs(Escalado - Inteiro) <= 0.25) {
        if (Inteiro == 0) return 0;
        const double Resultado = Inteiro / PotenciasReais[Decimais];
        return Valor < 0 ? -Resultado : Resultado;
      }
    }
  }
  // The shortest "d.ddde-XX" that reads back as the double: the value is
  // Digitos x 10^-Casas.
  char Texto[32];
  const char* const Fim = std::to_chars(Texto, Texto + sizeof Texto, Magnitude, std::chars_format::scientific).ptr;
  const char* const E = std::find<const char*>(Texto, Fim, 'e');
  int64_t Digitos = Texto[0] - '0';
  int Quantos = 1;
  for (const char* C = Texto + 2; C < E; ++C, ++Quantos) Digitos = Digitos * 10 + (*C - '0');
  int Expoente = 0;
  std::from_chars(E + (E[1] == '+' ? 2 : 1), Fim, Expoente);
  int Casas = Quantos - 1 - Expoente;
  if (Casas <= Decimais) return Valor < 0 ? -Magnitude : Magnitude;
  // Digits past the 15th are what arithmetic leaves there, dropped while
  // the 15 reach past Decimais.
  const auto Corta = [&](int Quantas) {
    const int64_t Divisor = PotenciasInteiras[Quantas];
    Digitos = Digitos / Divisor + (Digitos % Divisor >= Divisor / 2 ? 1 : 0);
    Casas -= Quantas;
  };
  if (Quantos > 15 && 14 - Expoente > Decimais) Corta(Quantos - 15);
  if (Casas - Decimais >= static_cast<int>(PotenciasInteiras.size())) return 0;
  Corta(Casas - Decimais);
  if (Digitos == 0) return 0;
  // Below 2^53 and 10^23 both are exact doubles, and their quotient the nearest double.
  double Resultado;
  if (Digitos < (int64_t{1} << 53) && Casas < static_cast<int>(PotenciasReais.size())) {
    Resultado = static_cast<double>(Digitos) / PotenciasReais[Casas];
  } else {
    char Decimal[48];
    char* P = std::to_chars(Decimal, Decimal + 20, Digitos).ptr;
    *P++ = 'e', *P++ = '-';
    P = std::to_chars(P, Decimal + sizeof Decimal, Casas).ptr;
    std::from_chars(Decimal, P, Resultado);
  }
  return Valor < 0 ? -Resultado : Resultado;
}

long double ArredondaAcima(long double Valor, long double Passo, long double Subtraendo) {
  long double Q = Quociente(Valor, Passo);
  if (Q != std::trunc(Q)) Q = std::trunc(Q) + 1;
  return Passo * Q - Subtraendo;
}

long double ArredondaAbaixo(long double Valor, long double Passo, long double Subtraendo) {
  return Passo * std::trunc(Quociente(Valor, Passo)) - Subtraendo;
}

long double RestoDivisao(long double Dividendo, long double Divisor) {
  if (Dividendo == 0 || Divisor == 0) return 0;
  return Dividendo - Divisor * std::trunc(Dividendo / Divisor);
}

std::string Str(int Largura, int Decimais, bool VirgulaDecimal, long double Valor) {
  std::string Texto = TextoDecimal(Valor, Decimais);
  if (VirgulaDecimal)
    for (char& C : Texto)
      if (C == '.') C = ',';
  return AjustaLargura(Texto, Largura);
}

std::string StrZero(int Largura, int Decimais, long double Valor) {
  std::string Texto = Str(Largura, Decimais, false, Valor);
  for (char& C : Texto)
    if (C == ' ') C = '0';
  return Texto;
}

std::string StrCurrency(int Largura, bool SeparaMilhar, long double Valor) {
  const std::string Texto = NotacaoBrasileira(Valor, 2, SeparaMilhar);
  return Largura > 0 ? AjustaLargura(Texto, Largura) : Texto;
}

std::string StrPicture(int Largura, int Decimais, long double Valor) {
  return AjustaLargura(NotacaoBrasileira(Arredonda(Decimais, Valor), Decimais, true), Largura);
}

std::string RetiraZerosDecimais(const std::string& Texto) {
  if (Texto.find(',') == std::string::npos) return Texto;
  std::string R = Texto;
  while (R.back() == '0') R.pop_back();
  if (R.back() == ',') R.pop_back();
  return R;
}

bool EhNumeroValido(const std::string& Texto, const std::string& SeparadorDecimal) {
  const char Separador = SeparadorDecimal.empty() ? '.' : SeparadorDecimal[0];
  std::string T = Texto;
  const size_t Inicio = T.find_first_not_of(' ');
  if (Inicio == std::string::npos) return false;
  T = T.substr(Inicio, T.find_last_not_of(' ') - Inicio + 1);
  if (Separador != '.') {
    if (T.find('.') != std::string::npos) return false;
    for (char& C : T)
      if (C == Separador) C = '.';
  }
  return TentaLeReal(T).has_value();
}

int64_t StrToInteiro(const std::string& Texto) {
  const std::string T = Utf8::Apara(Texto);
  return T.empty() ? 0 : LeInteiro64(T);
}

long double StrToNumero(const std::string& Texto) {
  if (Texto.find_first_not_of(' ') == std::string::npos) return 0;
  std::string T = Texto.substr(Texto.find_first_not_of(' '));  // leading blanks read as an integer's would
  if (T.find(',') != std::string::npos) {
    std::string Plana;
    for (char C : T)
      if (C != '.') Plana += C == ',' ? '.' : C;
    T = Plana;
  }
  const size_t Ponto = T.find('.');
  if (Ponto == std::string::npos) return static_cast<long double>(LeInteiro64(T));
  const int64_t Inteira = LeInteiro64(T.substr(0, Ponto));
  const long double Fracao = LeReal((T[0] == '-' ? "-0" : "0") + T.substr(Ponto));
  return static_cast<long double>(Inteira) + Fracao;
}

std::string IntToTexto(int64_t Valor) { return std::to_string(Valor); }

std::string FloatToTextoPonto(long double Valor) {
  char Buf[64];
  const auto Fim = std::to_chars(Buf, Buf + sizeof Buf, Valor, std::chars_format::general, 15).ptr;
  std::string Texto(Buf, Fim);
  // "1e-05" -> "1E-5"
  const size_t E = Texto.find('e');
  if (E == std::string::npos) return Texto;
  std::string Expoente = Texto.substr(E + 1);
  const bool Negativo = Expoente[0] == '-';
  Expoente = Expoente.substr(Expoente.find_first_not_of("+-0"));
  return Texto.substr(0, E) + "E" + (Negativo ? "-" : "") + Expoente;
}

namespace {

std::string ExtensoGrupo(const std::string& Grupo) {
  static const char* const Unidades[] = {"", "UM", "DOIS", "TRÊS", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
  static const char* const DezADezenove[] = {"DEZ", "ONZE", "DOZE", "TREZE", "QUATORZE", "QUINZE",
                                             "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
  static const char* const Dezenas[] = {"", "", "VINTE", "TRINTA", "QUARENTA", "CINQUENTA",
                                        "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
  static const char* const Centenas[] = {"", "CENTO", "DUZENTOS", "TREZENTOS", "QUATROCENTOS",
                                         "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
  const int D = Grupo[1] - '0', U = Grupo[2] - '0';
  std::string Resto;
  if (D == 1) {
    Resto = DezADezenove[U];
  } else {
    Resto = Dezenas[D];
    if (U > 0) Resto += (Resto.empty() ? "" : " E ") + std::string(Unidades[U]);
  }
  if (Grupo[0] == '.' || Grupo[0] == '0') return Resto;
  const std::string C = Grupo == "100" ? "CEM" : Centenas[Grupo[0] - '0'];
  return Resto.empty() ? C : C + " E " + Resto;
}

}  // namespace

std::string Extenso(bool PalavrasMoeda, long double Valor) {
  if (Valor == 0) return "";
  if (!(Valor > 0 && Valor < 1e15L))
    throw std::out_of_range("Extenso: valor fora da faixa de 0 a 999.999.999.999.999,99.");
  const std::string Texto = StrZero(18, 2, Valor);  // 15 digits, ".", 2 decimals
  if (Texto[0] == '#')
    throw std::out_of_range("Extenso: valor fora da faixa de 0 a 999.999.999.999.999,99.");
  static const char* const Singular[] = {" TRILHAO", " BILHAO", " MILHAO", " MIL", "", " CENTAVO"};
  static const char* const Plural[] = {" TRILHOES", " BILHOES", " MILHOES", " MIL", "", " CENTAVOS"};
  std::string R;
  for (int G = 0; G < 6; ++G) {
    const std::string Grupo = Texto.substr(G * 3, 3);
    if (Grupo != "000" && Grupo != ".00") {
      if (!R.empty()) R += G == 5 ? " E " : ", ";
      const bool Um = Grupo == "001" || Grupo == ".01";
      R += ExtensoGrupo(Grupo) + (Um ? Singular[G] : Plural[G]);
    }
    if (G == 4 && PalavrasMoeda) {
      if (Texto.substr(9, 6) == "000000" && Texto.substr(0, 9) != "000000000") R += " DE";
      if (!R.empty()) R += Grupo == "001" ? " REAL" : " REAIS";
    }
  }
  return R;
}

int DigitoModulo11(const std::string& Digitos, int PesoMaximo) {
  int Soma = 0;
  int Peso = 2;
  for (auto C = Digitos.rbegin(); C != Digitos.rend(); ++C) {
    Soma += (*C - '0') * Peso;
    Peso = Peso >= PesoMaximo ? 2 : Peso + 1;
  }
  return 11 - Soma % 11;
}

int Digito7(const std::string& Digitos) { return DigitoModulo11(Digitos, 7); }

int DigitoEan13(const std::string& Codigo) {
  return DigitoGs1(Codigo, 12, 1, "Erro: Código com mais de 12 digitos.");
}

int DigitoEan8(const std::string& Codigo) {
  return DigitoGs1(Codigo, 7, 3, "Erro: Código com mais de 7 digitos.");
}

int DigitoDun14(const std::string& Codigo) {
  return DigitoGs1(Codigo, 13, 3, "Erro: Código com mais de 13 digitos.");
}

std::string MascaraNumerica(int Largura, int Decimais) {
  std::string Mascara(Largura > 0 ? Largura : 0, '9');
  if (Decimais + 1 >= Largura) return Mascara;
  MascaraVirgulaDecimal(Mascara, Decimais);
  MascaraSeparadorMilhar(Mascara);
  return Mascara;
}

void MascaraVirgulaDecimal(std::string& Mascara, int Decimais) {
  const int Posicao = static_cast<int>(Mascara.size()) - Decimais;  // 1-based
  if (Decimais > 0 && Posicao >= 1) Mascara[Posicao - 1] = ',';
}

void MascaraSeparadorMilhar(std::string& Mascara) {
  const size_t Virgula = Mascara.find(',');
  const int Fim = static_cast<int>(Virgula == std::string::npos ? Mascara.size() : Virgula);
  for (int I = Fim - 4; I >= 0; I -= 4) Mascara[I] = '.';
  if (!Mascara.empty() && Mascara[0] == '.') Mascara.erase(0, 1);
}

std::string FormatoDecimais(int Decimais) {
  return Decimais > 0 ? "#,##0." + std::string(Decimais, '0') : "#,##0";
}

bool EhCodigoBalanca(const std::string& Codigo, const std::string& Prefixo, int InicioPreco,
                     int TamanhoPreco, int InicioCodigo, int TamanhoCodigo) {
  if (Utf8::Apara(Prefixo).empty() || InicioPreco == 0 || TamanhoPreco == 0 || InicioCodigo == 0 ||
      TamanhoCodigo == 0)
    return false;
  if (Utf8::Copia(Codigo, 0, 1) != Prefixo || Codigo.size() != 13) return false;
  return Codigo[12] - '0' == DigitoEan13(Codigo.substr(0, 12));
}

std::string CodigoProdutoBalanca(const std::string& Codigo, int Inicio, int Tamanho) {
  return SubStr(Codigo, Inicio, Tamanho);
}

void LeCodigoBalanca(std::string& Codigo, bool& EhBalanca, long double& Preco,
                     const std::string& Prefixo, int InicioPreco, int TamanhoPreco,
                     int InicioCodigo, int TamanhoCodigo) {
  if (!EhCodigoBalanca(Codigo, Prefixo, InicioPreco, TamanhoPreco, InicioCodigo, TamanhoCodigo)) return;
  EhBalanca = true;
  Preco = StrToNumero(SubStr(Codigo, InicioPreco, TamanhoPreco)) / 100;
  Codigo = SubStr(Codigo, InicioCodigo, TamanhoCodigo);
}

double MilimetrosParaPolegadas(double Milimetros) {
  return Milimetros == 0 ? 0 : Milimetros / 2.54 / 10;
}

double CentimetrosParaPolegadas(double Centimetros) {
  return Centimetros == 0 ? 0 : Centimetros / 2.54;
}
