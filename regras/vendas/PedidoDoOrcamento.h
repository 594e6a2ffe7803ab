#pragma once
// An order built from the items of a quotation: what is still to be
// ordered, the customers the picker refuses, the grid check of a chosen
// item, the delivery days and the installments copied to the order.
#include <string>
#include <vector>

namespace RegrasPedidoDoOrcamento {

// What of the quoted quantity is still to be ordered.
double QuantidadeDisponivel(double Cotada, double JaLevada);

// The item's own delivery days, else the quotation's.
int DiasEntregaItem(int DiasItem, int DiasOrcamento);

// The quotation's customer refused by the picker: "Cliente Bloqueado." for a
// block type above 1 unless LancarPedidoClienteBloqueado is "S", "Cliente
// Inativo." for situation 2 unless ReativarClientesAutomaticamente is "S";
// empty when accepted.
std::string RecusaCliente(int TipoBloqueio, int Situacao, bool AceitaBloqueado, bool ReativaInativo);

// The grid quantities of a chosen item add up to its chosen quantity; an
// item without grid rows never does.
bool GradeConfere(bool TemLinhas, double SomaGrade, double Selecionada);

// The quotation's installment values for an order of TotalPedido: the same
// values when the totals are equal; else every installment but the one
// numbered Ultima scaled by the ratio of the totals (both rounded to 2), the
// last taking what is left of TotalPedido.
struct TParcelaOrcamento {
  int Numero = 0;
  double Valor = 0;
};
std::vector<double> ValoresParcelas(const std::vector<TParcelaOrcamento>& Parcelas, double TotalOrcamento,
                                    double TotalPedido, int Ultima);

}  // namespace RegrasPedidoDoOrcamento
