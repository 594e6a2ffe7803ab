#pragma once
// The contracts' financial situation (ConSituacaoFinanContratos.cpp): the
// customers with contracts, the chosen customer's contracts and the chosen
// contract's receivable installments with their open, overdue, paid and
// other values and the four totals.
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TComponent;

// What one installment counts for, each to two decimals: status 7, 8 or 9
// (renegotiated, cancelled, lost) its whole total in Outros; otherwise its
// paid part (total less open) in Liquidado and its open value in Atraso
// when due before today, else in EmAberto.
struct TValoresParcelaContrato {
  TDecimal EmAberto, Liquidado, Atraso, Outros;
};
TValoresParcelaContrato ValoresParcelaContrato(int Status, const TDecimal& Total, const TDecimal& Aberto,
                                               TDateTime Vencimento, TDateTime Hoje);

// Empty keys are 0 and empty dates 0: no restriction.
void AbreConSituacaoFinanContratos(TComponent* Dono, int Cliente, int GrupoCliente, TDateTime VctoFinal,
                                   TDateTime VctoInicial, TDateTime EmissaoFinal, TDateTime EmissaoInicial,
                                   TDateTime Termino, TDateTime Inicio, int Objeto, int GrupoObjetos, int Status,
                                   int Contrato);
