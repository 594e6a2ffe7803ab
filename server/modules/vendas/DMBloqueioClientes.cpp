#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The customers' block by days late and by credit, selected from the
// database procedure in the transaction the dialog starts and commits; its
// rows are the customers blocked.
extern const DefinicaoModulo DMBloqueioClientes{
    .Classe = "TRDMBloqueioClientes",
    .Transacoes = {{"TrBloqueioClientes"}},
    .Queries = {{.Nome = "QBloqueioClientes",
                 .Sql = "select IRESULT from PROC_BLOQUEIODECLIENTES(:FK_Empresas, :DataBloqueio, :PorLimiteCredito,\n"
                        "  :PorDiasAtraso, :ValorLimiteCredito, :DiasAtraso)",
                 .Transacao = "TrBloqueioClientes"}},
    .Provedores = {{.Nome = "dspBloqueioClientes",
                    .DataSet = "QBloqueioClientes",
                    .SomenteLeitura = true,
                    .Operacao = TipoDireito::Altera}},
};
