#include "regras/financeiro/PlanoParcelamento.h"

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

constexpr int CasasPercentualDoPlano = 6;

long double SeisCasas(long double Valor) { return Arredonda(CasasPercentualDoPlano, Valor); }

// Half away from zero at six places depends on the seventh decimal alone:
// the text is cut after it and rounded once.
TDecimal PercentualDoPlano(const std::string& Texto) {
  const size_t Inicio = Texto.find_first_not_of(' ');
  if (Inicio == std::string::npos) return {};
  std::string T = Texto.substr(Inicio);
  if (T.find(',') != std::string::npos) {
    std::string Plana;
    for (char C : T)
      if (C != '.') Plana += C == ',' ? '.' : C;
    T = Plana;
  }
  if (const size_t Ponto = T.find('.'); Ponto != std::string::npos && T.size() > Ponto + CasasPercentualDoPlano + 2)
    T.resize(Ponto + CasasPercentualDoPlano + 2);
  return TDecimal::DeTexto(T).ComEscala(CasasPercentualDoPlano);
}

}  // namespace

TParPlano ExtraiParPlano(std::string& Plano) {
  const std::string Dias = ExtraiToken(Plano, U'-');
  const std::string Percentual = ExtraiToken(Plano, U';');
  return {static_cast<int>(StrToInteiro(Dias)), PercentualDoPlano(Percentual)};
}

std::string TextoPercentualPlano(long double Percentual) { return Utf8::Apara(Str(20, 6, true, Percentual)); }

std::string PlanoPadrao(int NumeroParcelas) {
  if (NumeroParcelas <= 0) return {};
  const long double Parte = SeisCasas(100.0L / NumeroParcelas);
  std::string Plano;
  for (int K = 1; K < NumeroParcelas; ++K) Plano += "0-" + TextoPercentualPlano(Parte) + ";";
  return Plano + "0-" + TextoPercentualPlano(100 - Parte * (NumeroParcelas - 1)) + ";";
}

std::vector<TLinhaPlano> LinhasPlano(std::string Plano) {
  std::vector<TLinhaPlano> Linhas;
  while (!Plano.empty()) {
    const TParPlano Par = ExtraiParPlano(Plano);
    Linhas.push_back({static_cast<int>(Linhas.size()) + 1, Par.Dias, Par.Percentual});
  }
  return Linhas;
}

std::vector<TEntradaPlano> EntradasPlano(std::string Plano, int NumeroParcelas) {
  std::vector<TEntradaPlano> Entradas;
  for (int K = 0; K < NumeroParcelas; ++K) {
    TEntradaPlano E;
    E.Dias = ExtraiToken(Plano, U'-');
    E.Percentual = ExtraiToken(Plano, U';');
    Entradas.push_back(std::move(E));
  }
  return Entradas;
}

std::string MontaPlano(const std::vector<TEntradaPlano>& Entradas) {
  std::string Plano;
  for (const TEntradaPlano& E : Entradas) Plano += Utf8::Apara(E.Dias) + "-" + Utf8::Apara(E.Percentual) + ";";
  return Plano;
}

void RepartePercentuais(std::vector<long double>& Percentuais, size_t Indice) {
  const size_t N = Percentuais.size();
  if (Indice + 1 >= N) return;
  long double Soma = 0;
  for (size_t I = 0; I <= Indice; ++I) Soma += Percentuais[I];
  const long double Parte = SeisCasas((100 - Soma) / static_cast<long double>(N - Indice - 1));
  for (size_t I = Indice + 1; I + 1 < N; ++I) {
    Percentuais[I] = Parte;
    Soma = SeisCasas(Soma + Parte);
  }
  const long double Resto = SeisCasas(100 - Soma);
  Percentuais.back() = Resto < 0 ? 0 : Resto;
}

bool PercentuaisFecham(const std::vector<long double>& Percentuais) {
  long double Soma = 0;
  for (long double P : Percentuais) Soma += P;
  return Arredonda(0, Soma) == 100;
}
