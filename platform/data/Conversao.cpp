#include "platform/data/Conversao.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"

namespace {

[[noreturn]] void NaoConverte(const TValor& Valor, TFieldType Tipo) {
  throw EDatabaseError("'" + ValorParaTexto(Valor) + "' não pode ser atribuído a um campo " +
                       NomeTipoCampo(Tipo));
}

// "1.234,5" and "1234,5" as "1234.5"; a text without "," keeps "." as the decimal point.
std::string NumeroComPonto(std::string_view Texto) {
  if (Texto.find(',') == std::string_view::npos) return std::string(Texto);
  std::string R;
  for (char C : Texto)
    if (C != '.') R += C == ',' ? '.' : C;
  return R;
}

long double ComoNumero(const TValor& V) {
  if (V.EhInteiro()) return static_cast<long double>(V.ComoInteiro());
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal().ParaReal();
  return V.ComoReal();
}

int64_t LeInteiro(const TValor& V, TFieldType Tipo) {
  if (V.EhInteiro()) return V.ComoInteiro();
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal().ComEscala(0).Unidades();
  if (V.Tipo() == TTipoValor::Real) {
    const double R = std::round(V.ComoReal());
    if (!(R >= -9.2233720368547758e18 && R < 9.2233720368547758e18)) NaoConverte(V, Tipo);
    return static_cast<int64_t>(R);
  }
  if (V.Tipo() == TTipoValor::Texto) return LeInteiro64(V.ComoTexto());
  NaoConverte(V, Tipo);
}

TValor Inteiro(const TValor& V, TFieldType Tipo) {
  const int64_t I = LeInteiro(V, Tipo);
  const auto Fora = [&](int64_t Minimo, int64_t Maximo) {
    if (I >= Minimo && I <= Maximo) return;
    throw EDatabaseError("O valor " + std::to_string(I) + " está fora do intervalo de " +
                         std::to_string(Minimo) + " a " + std::to_string(Maximo));
  };
  if (Tipo == TFieldType::ftSmallint) {
    Fora(INT16_MIN, INT16_MAX);
    return TValor::Inteiro16(static_cast<int16_t>(I));
  }
  if (Tipo == TFieldType::ftInteger) {
    Fora(INT32_MIN, INT32_MAX);
    return TValor::Inteiro32(static_cast<int32_t>(I));
  }
  return TValor::Inteiro64(I);
}

TDecimal Decimal(const TValor& V, TFieldType Tipo, int Escala) {
  if (V.EhInteiro()) return TDecimal(V.ComoInteiro(), 0).ComEscala(Escala);
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal().ComEscala(Escala);
  if (V.Tipo() == TTipoValor::Real) return TDecimal::DeReal(V.ComoReal(), Escala);
  if (V.Tipo() == TTipoValor::Texto)
    return TDecimal::DeTexto(NumeroComPonto(V.ComoTexto())).ComEscala(Escala);
  NaoConverte(V, Tipo);
}

double Real(const TValor& V, TFieldType Tipo) {
  if (V.EhNumero()) return static_cast<double>(ComoNumero(V));
  if (V.EhDataOuHora()) return V.ComoDataHora();
  if (V.Tipo() == TTipoValor::Texto) return static_cast<double>(LeReal(NumeroComPonto(V.ComoTexto())));
  NaoConverte(V, Tipo);
}

bool LeNumeros(std::string_view Texto, char Separador, int* Partes, int Maximo, int& Lidas) {
  Lidas = 0;
  while (!Texto.empty()) {
    if (Lidas == Maximo) return false;
    const size_t Fim = std::min(Texto.find(Separador), Texto.size());
    const std::string_view Parte = Texto.substr(0, Fim);
    const auto [Ptr, Erro] = std::from_chars(Parte.data(), Parte.data() + Parte.size(), Partes[Lidas]);
    if (Parte.empty() || Erro != std::errc() || Ptr != Parte.data() + Parte.size()) return false;
    ++Lidas;
    Texto.remove_prefix(Fim);
    if (!Texto.empty()) {
      Texto.remove_prefix(1);
      if (Texto.empty()) return false;
    }
  }
  return true;
}

// "d/m/yyyy", "h:n", "h:n:s", "h:n:s.zzz" or a date and a time separated by blanks.
TDateTime LeDataHora(const std::string& Texto, TFieldType Tipo) {
  const auto Invalido = [&] { return EConvertError("'" + Texto + "' não é uma data ou hora válida"); };
  const size_t Espaco = Texto.find(' ');
  std::string ParteData, ParteHora;
  if (Espaco != std::string::npos) {
    ParteData = Texto.substr(0, Espaco);
    ParteHora = Utf8::Apara(Texto.substr(Espaco));
  } else if (Texto.find(':') != std::string::npos) {
    ParteHora = Texto;
  } else {
    ParteData = Texto;
  }
  if (ParteData.empty() && Tipo == TFieldType::ftDate) throw Invalido();
  TDateTime Data = 0;
  if (!ParteData.empty()) {
    int D[3], Lidas;
    if (!LeNumeros(ParteData, '/', D, 3, Lidas) || Lidas != 3 || !TryEncodeDate(D[2], D[1], D[0], Data))
      throw Invalido();
  }
  if (ParteHora.empty()) return Data;
  std::string HoraSemMs = ParteHora;
  int Ms = 0;
  if (const size_t Ponto = ParteHora.find('.'); Ponto != std::string::npos) {
    int Lidas;
    if (!LeNumeros(ParteHora.substr(Ponto + 1), '\0', &Ms, 1, Lidas) || Lidas != 1) throw Invalido();
    HoraSemMs = ParteHora.substr(0, Ponto);
  }
  int H[3] = {0, 0, 0}, Lidas;
  if (!LeNumeros(HoraSemMs, ':', H, 3, Lidas) || Lidas < 2) throw Invalido();
  if (H[0] > 23 || H[1] > 59 || H[2] > 59 || Ms > 999 || H[0] < 0 || H[1] < 0 || H[2] < 0) throw Invalido();
  const TDateTime Hora = EncodeTime(H[0], H[1], H[2], Ms);
  return Data < 0 ? Data - Hora : Data + Hora;
}

TDateTime DataHora(const TValor& V, TFieldType Tipo) {
  if (V.EhDataOuHora()) return V.ComoDataHora();
  if (V.EhNumero()) return static_cast<double>(ComoNumero(V));
  if (V.Tipo() == TTipoValor::Texto) return LeDataHora(V.ComoTexto(), Tipo);
  NaoConverte(V, Tipo);
}

bool Booleano(const TValor& V, TFieldType Tipo) {
  if (V.Tipo() == TTipoValor::Booleano) return V.ComoBooleano();
  if (V.Tipo() == TTipoValor::Texto) {
    if (Utf8::IguaisSemCaixa(V.ComoTexto(), "True")) return true;
    if (Utf8::IguaisSemCaixa(V.ComoTexto(), "False")) return false;
  }
  NaoConverte(V, Tipo);
}

std::string TextoDe(const TValor& V) {
  return V.Tipo() == TTipoValor::Texto || V.Tipo() == TTipoValor::Bytes ? V.ComoTexto() : ValorParaTexto(V);
}

std::string DecimalComVirgula(const TDecimal& D) {
  std::string T = D.ParaTexto();
  if (T.find('.') != std::string::npos) {
    T.erase(T.find_last_not_of('0') + 1);
    if (T.back() == '.') T.pop_back();
  }
  for (char& C : T)
    if (C == '.') C = ',';
  return T;
}

}  // namespace

TValor ConverteValor(const TValor& Valor, TFieldType Tipo, int Size) {
  if (Valor.EhNulo()) return Valor;
  switch (Tipo) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: {
      std::string T = TextoDe(Valor);
      if (Tipo == TFieldType::ftString && Size > 0 && Utf8::Tamanho(T) > static_cast<size_t>(Size))
        T = Utf8::Copia(T, 0, static_cast<size_t>(Size));
      return TValor::Texto(std::move(T));
    }
    case TFieldType::ftBlob: return TValor::Bytes(TextoDe(Valor));
    default: break;
  }
  if (Valor.Tipo() == TTipoValor::Texto) {
    const std::string Aparado = Utf8::Apara(Valor.ComoTexto());
    if (Aparado.empty()) return TValor();
    if (Aparado != Valor.ComoTexto()) return ConverteValor(TValor::Texto(Aparado), Tipo, Size);
  }
  switch (Tipo) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: return Inteiro(Valor, Tipo);
    case TFieldType::ftFloat: return TValor::Real(Real(Valor, Tipo));
    case TFieldType::ftCurrency: return TValor::Decimal(Decimal(Valor, Tipo, 4));
    case TFieldType::ftBCD: return TValor::Decimal(Decimal(Valor, Tipo, Size));
    case TFieldType::ftDate: return TValor::Data(DataHora(Valor, Tipo));
    case TFieldType::ftTime: return TValor::Hora(DataHora(Valor, Tipo));
    case TFieldType::ftDateTime: return TValor::DataHora(DataHora(Valor, Tipo));
    case TFieldType::ftBoolean: return TValor::Booleano(Booleano(Valor, Tipo));
    default: NaoConverte(Valor, Tipo);
  }
}

std::string ValorParaTexto(const TValor& Valor) {
  switch (Valor.Tipo()) {
    case TTipoValor::Nulo: return "";
    case TTipoValor::Booleano: return Valor.ComoBooleano() ? "True" : "False";
    case TTipoValor::Inteiro16:
    case TTipoValor::Inteiro32:
    case TTipoValor::Inteiro64: return std::to_string(Valor.ComoInteiro());
    case TTipoValor::Real: {
      char Buf[32];
      const auto [Fim, Erro] =
          std::to_chars(Buf, Buf + sizeof Buf, Valor.ComoReal(), std::chars_format::general, 15);
      (void)Erro;
      std::string T(Buf, Fim);
      for (char& C : T)
        if (C == '.') C = ',';
      return T;
    }
    case TTipoValor::Decimal: return DecimalComVirgula(Valor.ComoDecimal());
    case TTipoValor::Texto:
    case TTipoValor::Bytes: return Valor.ComoTexto();
    case TTipoValor::Data: return FormatDateTime("dd/mm/yyyy", Valor.ComoDataHora());
    case TTipoValor::Hora: return FormatDateTime("hh:nn:ss", Valor.ComoDataHora());
    case TTipoValor::DataHora:
      return FormatDateTime(
          DecompoeDataHora(Valor.ComoDataHora()).Milissegundo ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyy",
          Valor.ComoDataHora());
  }
  return "";
}

std::string FormataNumero(std::string_view Formato, const TValor& Numero) {
  std::string Prefixo, Sufixo;
  bool Agrupa = false, NaFracao = false;
  int Parte = 0;  // 0 before the digits, 1 in them, 2 after them
  int MinInteiros = 0, MinDecimais = 0, MaxDecimais = 0;
  for (size_t I = 0; I < Formato.size(); ++I) {
    const char C = Formato[I];
    const bool Digito = C == '#' || C == '0';
    if (Parte < 2 && (Digito || (Parte == 1 && (C == ',' || C == '.')))) {
      Parte = 1;
      if (C == '.') {
        NaFracao = true;
      } else if (C == ',') {
        Agrupa = Agrupa || !NaFracao;
      } else if (NaFracao) {
        MinDecimais += C == '0';
        ++MaxDecimais;
      } else {
        MinInteiros += C == '0';
      }
      continue;
    }
    std::string Literal(1, C);
    if (C == '"' || C == '\'') {
      const size_t Fim = std::min(Formato.find(C, I + 1), Formato.size());
      Literal = Formato.substr(I + 1, Fim - I - 1);
      I = Fim;
    }
    if (Parte == 0) {
      Prefixo += Literal;
    } else {
      Parte = 2;
      Sufixo += Literal;
    }
  }
  std::string Texto;
  if (Numero.Tipo() == TTipoValor::Decimal)
    Texto = Numero.ComoDecimal().ComEscala(MaxDecimais).ParaTexto();
  else if (Numero.EhInteiro())
    Texto = TDecimal(Numero.ComoInteiro(), 0).ComEscala(MaxDecimais).ParaTexto();
  else
    Texto = TextoDecimal(Numero.ComoReal(), MaxDecimais);
  const bool Negativo = !Texto.empty() && Texto[0] == '-';
  if (Negativo) Texto.erase(0, 1);
  const size_t Ponto = Texto.find('.');
  std::string Inteira = Texto.substr(0, Ponto);
  std::string Fracao = Ponto == std::string::npos ? "" : Texto.substr(Ponto + 1);
  while (static_cast<int>(Fracao.size()) > MinDecimais && Fracao.back() == '0') Fracao.pop_back();
  Inteira.erase(0, std::min(Inteira.find_first_not_of('0'), Inteira.size()));
  if (static_cast<int>(Inteira.size()) < MinInteiros) Inteira.insert(0, MinInteiros - Inteira.size(), '0');
  if (Agrupa) {
    std::string Agrupada;
    for (size_t I = 0; I < Inteira.size(); ++I) {
      if (I > 0 && (Inteira.size() - I) % 3 == 0) Agrupada += '.';
      Agrupada += Inteira[I];
    }
    Inteira = std::move(Agrupada);
  }
  std::string R = Negativo && Texto.find_first_not_of("0.") != std::string::npos ? "-" : "";
  R.append(Prefixo).append(Inteira);
  if (!Fracao.empty()) R.append(",").append(Fracao);
  return R.append(Sufixo);
}
