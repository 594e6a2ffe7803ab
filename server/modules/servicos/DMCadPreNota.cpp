#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The billing of pre-invoices: the service invoices P_GERANOTASSERVICOPORPRENOTA
// makes of the listed pre-invoices of the session's company, in the read's
// transaction, committed as the read ends.
extern const DefinicaoModulo DMCadPreNota{
    .Classe = "TRDMCadPreNota",
    .Transacoes = {{"TrFaturaPreNotas"}},
    .Queries = {{.Nome = "QFaturaPreNotas",
                 .Sql = "select IPKNOTA from P_GERANOTASSERVICOPORPRENOTA(:sFk_PreNotas, :iFK_Empresas)",
                 .Transacao = "TrFaturaPreNotas"}},
    // The invoices made: the dialog's insert right.
    .Provedores = {{.Nome = "dspFaturaPreNotas", .DataSet = "QFaturaPreNotas", .Operacao = TipoDireito::Inclui}},
};
