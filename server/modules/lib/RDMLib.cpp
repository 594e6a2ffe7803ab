#include "server/modules/Modulos.h"

// The library module in its least form: the generic provider that runs the
// client's SQL text, its parameters bound, on the main database.
extern const DefinicaoModulo RDMLib{
    .Classe = "TRDMLib",
    .Transacoes = {{"TrPadraoKovra"}},
    .Queries = {{.Nome = "QPadraoKovra", .Transacao = "TrPadraoKovra"}},
    .Provedores = {{.Nome = "DSPGenericoKovra", .DataSet = "QPadraoKovra", .PermiteComando = true}},
};
