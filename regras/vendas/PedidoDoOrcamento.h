#pragma once
// An order built from the items of a quotation: what is still to be
// ordered, the customers the picker refuses, the grid check of a chosen
// item, the delivery days and the installments copied to the order, the
// quantities (6 decimals) and money (2) exact decimals.
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasPedidoDoOrcamento {

// What of the quoted quantity is still to be ordered, at 6 decimals.
TDecimal QuantidadeDisponivel(const TDecimal& Cotada, const TDecimal& JaLevada);

// The item's own delivery days, else the quotation's.
int DiasEntregaItem(int DiasItem, int DiasOrcamento);

// The quotation's customer refused by the picker: "Cliente Bloqueado." for a
// block type above 1 unless LancarPedidoClienteBloqueado is "S", "Cliente
// Inativo." for situation 2 unless ReativarClientesAutomaticamente is "S";
// empty when accepted.
std::string RecusaCliente(int TipoBloqueio, int Situacao, bool AceitaBloqueado, bool ReativaInativo);

// The grid quantities of a chosen item add up to its chosen quantity; an
// item without grid rows never does.
bool GradeConfere(bool TemLinhas, const TDecimal& SomaGrade, const TDecimal& Selecionada);

// The quotation's installment values for an order of TotalPedido: the same
// values when the totals are equal; else every installment but the one
// numbered Ultima is Valor x TotalPedido / TotalOrcamento rounded once to the
// cent (0 for a quotation total of 0), the last taking what is left of
// TotalPedido.
struct TParcelaOrcamento {
  int Numero = 0;
  TDecimal Valor;
};
std::vector<TDecimal> ValoresParcelas(const std::vector<TParcelaOrcamento>& Parcelas, const TDecimal& TotalOrcamento,
                                      const TDecimal& TotalPedido, int Ultima);

}  // namespace RegrasPedidoDoOrcamento
