#include "server/modules/Modulos.h"

// The maintenance utilities run from their own dialogs: the transfer of
// every movement of one entity to another and the renumbering of a range of
// outgoing invoices (or their RPS numbers) of a series.
extern const DefinicaoModulo DMUtilitarios{
    .Classe = "TRDMUtilitarios",
    .Transacoes = {{"TrUtilitarios"}},
    .Procedimentos = {{"SPRTransferenciaMovimentoEntidade", "PROC_TRANSFEREMOVIMENTOENTIDADE", "TrUtilitarios"},
                      {"SPRenumeraNotasSaida", "PROC_RENUMERANOTAFISCAL", "TrUtilitarios"}},
    .Provedores = {{.Nome = "dspSPRTransferenciaMovimentoEntidade", .DataSet = "SPRTransferenciaMovimentoEntidade"},
                   {.Nome = "dspSPRenumeraNotasSaida", .DataSet = "SPRenumeraNotasSaida", .SomenteLeitura = true}},
};
