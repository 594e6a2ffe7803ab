#include "server/modules/Modulos.h"

// The maintenance utilities run from their own dialogs: the transfer of
// every movement of one entity to another.
extern const DefinicaoModulo DMUtilitarios{
    .Classe = "TRDMUtilitarios",
    .Transacoes = {{"TrUtilitarios"}},
    .Procedimentos = {{"SPRTransferenciaMovimentoEntidade", "PROC_TRANSFEREMOVIMENTOENTIDADE", "TrUtilitarios"}},
    .Provedores = {{.Nome = "dspSPRTransferenciaMovimentoEntidade", .DataSet = "SPRTransferenciaMovimentoEntidade"}},
};
