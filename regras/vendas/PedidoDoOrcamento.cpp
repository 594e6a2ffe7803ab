#include "regras/vendas/PedidoDoOrcamento.h"

#include <cmath>

namespace RegrasPedidoDoOrcamento {

namespace {

double Arredonda2(double Valor) { return std::round(Valor * 100.0) / 100.0; }

}  // namespace

double QuantidadeDisponivel(double Cotada, double JaLevada) { return Cotada - JaLevada; }

int DiasEntregaItem(int DiasItem, int DiasOrcamento) { return DiasItem != 0 ? DiasItem : DiasOrcamento; }

std::string RecusaCliente(int TipoBloqueio, int Situacao, bool AceitaBloqueado, bool ReativaInativo) {
  if (!AceitaBloqueado && TipoBloqueio > 1) return "Cliente Bloqueado.";
  if (!ReativaInativo && Situacao == 2) return "Cliente Inativo.";
  return {};
}

bool GradeConfere(bool TemLinhas, double SomaGrade, double Selecionada) {
  return TemLinhas && std::fabs(SomaGrade - Selecionada) < 1e-9;
}

std::vector<double> ValoresParcelas(const std::vector<TParcelaOrcamento>& Parcelas, double TotalOrcamento,
                                    double TotalPedido, int Ultima) {
  std::vector<double> Valores;
  if (std::fabs(TotalOrcamento - TotalPedido) < 1e-9) {
    for (const TParcelaOrcamento& P : Parcelas) Valores.push_back(P.Valor);
    return Valores;
  }
  const double Razao = TotalOrcamento != 0 ? Arredonda2(TotalPedido / TotalOrcamento) : 0;
  double Soma = 0;
  for (const TParcelaOrcamento& P : Parcelas) {
    if (P.Numero == Ultima) {
      Valores.push_back(TotalPedido - Soma);
      continue;
    }
    Valores.push_back(Arredonda2(Razao * P.Valor));
    Soma += Valores.back();
  }
  return Valores;
}

}  // namespace RegrasPedidoDoOrcamento
