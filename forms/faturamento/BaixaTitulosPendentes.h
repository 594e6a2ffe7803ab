#pragma once
// "Baixa de Títulos Pendentes do Cliente" (BaixaTitulosPendentes.cpp): one
// receipt of a customer's marked installments: how much, the discount and
// how it is paid (cash, cheque, card, deposit, a sales-return credit), saved
// with its settled installments, cheque or card and, at a cash register, its
// cash movement in one server transaction.
#include <string>

#include "platform/base/Currency.h"

class TComponent;
class TKvClientDataSet;

// Parcelas: the caller's installments (PK, DOCUMENTOPARCELA,
// VALOREMABERTOPARCELA and the mark CalcMarcado "X"); PkLoteMovimento the open
// cash batch, 0 away from a cash register. Answers the value settled
// (VALORPAGOBAIXA) once saved, 0 otherwise.
Currency AbreBaixaTitulosPendentes(TComponent* Dono, int PkLoteMovimento, int PkCliente, const std::string& NomeCliente,
                                   const std::string& DescricaoCaixa, Currency TotalSelecionado,
                                   TKvClientDataSet& Parcelas);
