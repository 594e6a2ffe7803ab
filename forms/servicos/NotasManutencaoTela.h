#pragma once
// What the maintenance invoicing screens share: the server readings the
// invoice builder asks for, the invoices written into the outgoing invoice's
// datasets, and the returned product's serial number recorded with them.
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "regras/servicos/NotasManutencao.h"

// The outgoing invoice's datasets of a maintenance invoicing screen.
struct TDataSetsNotasManutencao {
  TKvClientDataSet &Notas, &Itens, &EnderecoFaturamento, &EnderecoEntrega;
};

// The product's fiscal data (dspInformacoesProdutoNF) and the customer's
// addresses (dspLeEnderecosEntidade) through the screen's datasets; the
// operations' classification and taxation through their named readings.
NotasManutencao::TLeiturasNotas LeiturasNotasManutencao(TKvClientDataSet& InformacoesProduto,
                                                        TKvClientDataSet& EnderecosEntidade);

// What the invoice's totals read of its operation and customer, and the
// company's settings; Anteriores reads the customer's earlier invoices.
NotasManutencao::TTotaisNotaManutencao TotaisNotasManutencao(
    const NotasManutencao::TNotaManutencao& Nota, NotasManutencao::TAliquotaSimplesManutencao& AliquotaSimples,
    std::function<RegrasTotaisNota::TRetencoesAnteriores()> Anteriores);

// The invoices appended, each with its items and addresses.
void EscreveNotasManutencao(TDataSetsNotasManutencao& D, const std::vector<NotasManutencao::TNotaManutencao>& Notas);

// The serial numbers of the invoices' items written by the server
// (dspNumeroSerieItemManut) inside the save's transaction; raises on a refusal.
void GravaNumerosSerieManutencao(TKvClientDataSet& NumeroSerie,
                                 const std::vector<NotasManutencao::TNotaManutencao>& Notas);
