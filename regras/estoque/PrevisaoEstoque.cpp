#include "regras/estoque/PrevisaoEstoque.h"

#include <cstdio>

namespace PrevisaoEstoque {

TDecimal SaldoInicial(const TDecimal& SaldoEstoque, const TAtrasos& A) {
  return SaldoEstoque + A.PedCompra - A.PedVenda + A.ProdAcabado - A.Insumo;
}

std::string DiaSemana(TDateTime Data) {
  static const char* const Nomes[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
  return Nomes[DayOfWeek(Data) - 1];
}

bool EhFeriado(TDateTime Data, const std::vector<TFeriado>& Feriados) {
  const TDataDecomposta D = DecodeDate(Data);
  char DiaMes[8];
  std::snprintf(DiaMes, sizeof DiaMes, "%02d/%02d", D.Dia, D.Mes);
  for (const TFeriado& F : Feriados)
    if (F.DiaMes == DiaMes && (F.FeriadoFixo == "S" || F.Ano == D.Ano)) return true;
  return false;
}

std::string ObsDia(TDateTime Data, const std::vector<TFeriado>& Feriados) {
  if (EhFeriado(Data, Feriados)) return "Feriado";
  const int Dia = DayOfWeek(Data);
  return Dia == 1 || Dia == 7 ? "Não Útil" : "";
}

std::vector<TDia> Dias(const TDecimal& Inicial, const std::vector<TQuantidadesDia>& Quantidades,
                       const std::vector<TFeriado>& Feriados) {
  std::vector<TDia> R;
  R.reserve(Quantidades.size());
  TDecimal Saldo = Inicial;
  for (const TQuantidadesDia& Q : Quantidades) {
    TDia D{.Data = Q.Data, .DiaSemana = DiaSemana(Q.Data), .ObsDia = ObsDia(Q.Data, Feriados)};
    D.Entradas = Q.PedCompra + Q.ProdAcabado;
    D.Saidas = Q.PedVenda + Q.Insumo;
    D.SaldoDia = D.Entradas - D.Saidas;
    Saldo += D.SaldoDia;
    D.Saldo = Saldo;
    R.push_back(std::move(D));
  }
  return R;
}

TResumo Resumo(const TDecimal& Inicial, const std::vector<TQuantidadesDia>& Quantidades,
               const TDecimal& EstoqueMinimo) {
  TResumo R;
  for (const TQuantidadesDia& Q : Quantidades) {
    R.PedCompra += Q.PedCompra;
    R.PedVenda += Q.PedVenda;
    R.ProdAcabado += Q.ProdAcabado;
    R.Insumo += Q.Insumo;
  }
  R.Entradas = R.PedCompra + R.ProdAcabado;
  R.Saidas = R.PedVenda + R.Insumo;
  R.SaldoFinal = Inicial - R.Saidas + R.Entradas;
  R.EstoqueMinimo = EstoqueMinimo;
  R.DiferencaMinimo = R.SaldoFinal - EstoqueMinimo;
  return R;
}

TCor CorValor(const TDecimal& Valor) { return Valor < TDecimal() ? TCor::Vermelho : TCor::Padrao; }

TCor CorSaldo(const TDecimal& Saldo, const TDecimal& EstoqueMinimo) {
  if (Saldo < TDecimal()) return TCor::Vermelho;
  return Saldo < EstoqueMinimo ? TCor::Oliva : TCor::Padrao;
}

TCor CorDia(const TDia& Dia) { return Dia.ObsDia.empty() ? TCor::Padrao : TCor::Marrom; }

}  // namespace PrevisaoEstoque
