#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The maintenance utilities run from their own dialogs: the transfer of
// every movement of one entity to another, or of one product variant to
// another; the renumbering of a range of
// outgoing invoices (or their RPS numbers) of a series; the entities' addresses that
// have a postal code (the blank mask is none), in postal-code order, all or
// only those without a municipality code, whose code the client fills.
extern const DefinicaoModulo DMUtilitarios{
    .Classe = "TRDMUtilitarios",
    .Transacoes = {{"TrUtilitarios"}},
    .Atualizacoes = {{.Nome = "updAualizaCodMunicEntidades", .Tabela = "ENTIDADESENDERECOS"}},
    .Queries = {{.Nome = "QAualizaCodMunicEntidades",
                 .Sql = "select E.Pk, E.CEP, E.CodigoMunicipio\n"
                        "from EntidadesEnderecos E\n"
                        "where coalesce(trim(E.CEP), '') <> '' and E.CEP <> '     -   '\n"
                        "  and (coalesce(cast(:sSomenteCodigoZerado as varchar(1)), 'N') <> 'S'\n"
                        "       or coalesce(E.CodigoMunicipio, 0) = 0)\n"
                        "order by E.CEP, E.Pk",
                 .Transacao = "TrUtilitarios",
                 .Atualizacao = "updAualizaCodMunicEntidades"}},
    .Procedimentos = {{"SPRTransferenciaMovimentoEntidade", "PROC_TRANSFEREMOVIMENTOENTIDADE", "TrUtilitarios"},
                      {"SPRenumeraNotasSaida", "PROC_RENUMERANOTAFISCAL", "TrUtilitarios"},
                      {"SPRTransferenciaMovimentoProduto", "PROC_TRANSFEREMOVIMENTOPRODUTO", "TrUtilitarios"}},
    .Provedores = {{.Nome = "dspSPRTransferenciaMovimentoEntidade", .DataSet = "SPRTransferenciaMovimentoEntidade"},
                   {.Nome = "dspSPRenumeraNotasSaida", .DataSet = "SPRenumeraNotasSaida", .SomenteLeitura = true},
                   {.Nome = "dspAualizaCodMunicEntidades", .DataSet = "QAualizaCodMunicEntidades"},
                   {.Nome = "dspSPRTransferenciaMovimentoProduto",
                    .DataSet = "SPRTransferenciaMovimentoProduto",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"TransferenciaMovimentoProdutos"}}},
};
