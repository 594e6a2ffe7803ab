#include "regras/produtos/ImportaProdutos.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

double NovoPrecoCustoItem(const TValoresItemNota& V) {
  return V.ValorUnitario - V.Desconto + V.ValorIpi + V.ValorIcmsST + V.Frete + V.Seguro + V.DespAcessoria +
         V.OutrosCustos;
}

double PrecoVendaItem(double PrecoAtual, double Custo, double Margem, int Casas) {
  if (Margem == 0) return PrecoAtual;
  return static_cast<double>(Arredonda(Casas, (static_cast<long double>(Margem) / 100 + 1) * Custo));
}

int OrigemMercadoriaItem(int Origem) {
  if (Origem == 1) return 2;
  if (Origem == 6) return 7;
  return Origem;
}

std::string CstIcmsItem(bool EmitenteSimples, std::string_view Cst, std::string_view Csosn) {
  if (EmitenteSimples) {
    if (Csosn == "201" || Csosn == "202" || Csosn == "203" || Csosn == "500") return "60";
    if (Csosn == "300") return "40";
    if (Csosn == "400") return "41";
    return "00";  // 101 to 103, 900 and none
  }
  if (Cst == "00" || Cst == "20") return "00";
  if (Cst == "10" || Cst == "30" || Cst == "60" || Cst == "70") return "60";
  if (Cst == "40" || Cst == "41" || Cst == "50" || Cst == "51") return std::string(Cst);
  return "90";
}

std::string EanDoItem(std::string_view CEan) {
  const std::string Ean = Utf8::Apara(CEan);
  return std::any_of(Ean.begin(), Ean.end(), [](char C) { return C >= '0' && C <= '9'; }) ? Ean : std::string();
}

int TipoCodigoBarrasEan(std::string_view Ean) {
  switch (Utf8::Tamanho(Ean)) {
    case 0: return 1;
    case 8: return 3;
    case 12: return 5;
    case 13: return 2;
    case 14: return 4;
    default: return 0;
  }
}

std::vector<std::string> CamposCSV(std::string_view Linha, char DelimitadorCampo, char DelimitadorTexto) {
  std::vector<std::string> Campos;
  size_t I = 0;
  const size_t N = Linha.size();
  while (I < N) {
    while (I < N && (Linha[I] == ' ' || Linha[I] == '\t') && Linha[I] != DelimitadorCampo) ++I;
    std::string Valor;
    if (I < N && Linha[I] == DelimitadorTexto) {
      ++I;
      for (; I < N; ++I) {
        if (Linha[I] != DelimitadorTexto) {
          Valor += Linha[I];
        } else if (I + 1 < N && Linha[I + 1] == DelimitadorTexto) {
          Valor += DelimitadorTexto;
          ++I;
        } else {
          break;
        }
      }
      while (I < N && Linha[I] != DelimitadorCampo) ++I;
    } else {
      for (; I < N && Linha[I] != DelimitadorCampo; ++I) {
        if (Linha[I] != DelimitadorTexto) {
          Valor += Linha[I];
        } else if (I + 1 < N && Linha[I + 1] == DelimitadorTexto) {
          Valor += DelimitadorTexto;
          ++I;
        }
      }
    }
    Campos.push_back(Utf8::Apara(Valor));
    if (I >= N) break;
    ++I;  // the field delimiter
    if (I == N) Campos.emplace_back();  // a delimiter ends the line: one empty field after it
  }
  return Campos;
}

std::string LinhaCSV(const std::vector<std::string>& Valores, char DelimitadorCampo, char DelimitadorTexto) {
  std::string Linha;
  for (size_t I = 0; I < Valores.size(); ++I) {
    if (I > 0) Linha += DelimitadorCampo;
    Linha += DelimitadorTexto;
    for (char C : Valores[I]) {
      Linha += C;
      if (C == DelimitadorTexto) Linha += C;
    }
    Linha += DelimitadorTexto;
  }
  return Linha;
}

std::optional<double> NumeroCSV(std::string_view Texto) {
  std::string T = Utf8::Apara(Texto);
  std::replace(T.begin(), T.end(), ',', '.');
  if (T.empty()) return std::nullopt;
  size_t I = T[0] == '-' || T[0] == '+' ? 1 : 0;
  size_t Digitos = 0, Pontos = 0;
  for (size_t J = I; J < T.size(); ++J) {
    if (T[J] >= '0' && T[J] <= '9') ++Digitos;
    else if (T[J] == '.') ++Pontos;
    else return std::nullopt;
  }
  if (Digitos == 0 || Pontos > 1) return std::nullopt;
  double Valor = 0;
  const char* Inicio = T.data() + (T[0] == '+' ? 1 : 0);
  const auto R = std::from_chars(Inicio, T.data() + T.size(), Valor);
  if (R.ec != std::errc() || R.ptr != T.data() + T.size()) return std::nullopt;
  return Valor;
}

std::optional<long long> InteiroCSV(std::string_view Texto) {
  const std::string T = Utf8::Apara(Texto);
  long long Valor = 0;
  const char* Inicio = T.data() + (!T.empty() && T[0] == '+' ? 1 : 0);
  const auto R = std::from_chars(Inicio, T.data() + T.size(), Valor);
  if (T.empty() || R.ec != std::errc() || R.ptr != T.data() + T.size()) return std::nullopt;
  return Valor;
}

namespace {

std::string SemSeparadores(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if (std::string_view(",./-()").find(C) == std::string_view::npos) R += C;
  return R;
}

}  // namespace

std::string FormataNcmCSV(std::string_view Ncm) {
  const std::string T = SemSeparadores(Ncm);
  return Utf8::Copia(T, 0, 4) + "." + Utf8::Copia(T, 4, 2) + "." + Utf8::Copia(T, 6, 2);
}

std::string FormataCestCSV(std::string_view Cest) {
  const std::string T = SemSeparadores(Cest);
  return Utf8::Copia(T, 0, 2) + "." + Utf8::Copia(T, 2, 3) + "." + Utf8::Copia(T, 5, 2);
}

namespace {
constexpr int CstsIcms[] = {0, 10, 20, 30, 40, 41, 50, 51, 60, 70, 90};
}

std::optional<int> ChaveSituacaoIcmsCSV(long long Cst) {
  for (int I = 0; I < 11; ++I)
    if (CstsIcms[I] == Cst) return I + 1;
  return std::nullopt;
}

std::optional<int> ChaveSituacaoIpiCSV(long long Cst) {
  if (Cst == 49 || Cst == 99) return 7;
  if (Cst >= 0 && Cst <= 5) return static_cast<int>(Cst) + 1;
  if (Cst >= 50 && Cst <= 55) return static_cast<int>(Cst) - 49;
  return std::nullopt;
}

std::string CstIcmsDaChave(int Chave) {
  if (Chave < 1 || Chave > 11) return {};
  char Texto[4];
  std::snprintf(Texto, sizeof Texto, "%02d", CstsIcms[Chave - 1]);
  return Texto;
}

std::string CstIpiDaChave(int Chave) {
  if (Chave >= 1 && Chave <= 6) return std::to_string(49 + Chave);
  return Chave == 7 ? "99" : std::string();
}

std::string CodigoComMarca(std::string_view Codigo, std::string_view Sigla, int CodigoMarca) {
  std::string Prefixo = Utf8::Apara(Sigla);
  if (Prefixo.empty()) {
    char Texto[16];
    std::snprintf(Texto, sizeof Texto, "%03d", CodigoMarca);
    Prefixo = Texto;
  }
  return Prefixo + "." + std::string(Codigo);
}
