#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The maintenance utilities run from their own dialogs: the transfer of
// every movement of one entity to another, or of one product variant to
// another, each of the user's companies; the renumbering of a range of
// outgoing invoices (or their RPS numbers) of a series; the addresses of the
// company's or its group's entities that have a postal code (the blank mask
// is none), in postal-code order, all or only those without a municipality
// code, whose code the client fills; the renumbering of the company's sales
// orders, purchase orders or quotations, and the purges of its cancelled
// orders and of its old quotations, each run by the database.
extern const DefinicaoModulo DMUtilitarios{
    .Classe = "TRDMUtilitarios",
    .Transacoes = {{"TrUtilitarios"}},
    .Atualizacoes = {{.Nome = "updAualizaCodMunicEntidades", .Tabela = "ENTIDADESENDERECOS"}},
    .Queries = {{.Nome = "QAualizaCodMunicEntidades",
                 .Sql = "select E.Pk, E.CEP, E.CodigoMunicipio\n"
                        "from EntidadesEnderecos E\n"
                        "join Entidades En on En.Pk = E.Fk_Entidades\n"
                        "where (En.FK_EMPRESAS = :FK_EMPRESAS or En.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)\n"
                        "  and coalesce(trim(E.CEP), '') <> '' and E.CEP <> '     -   '\n"
                        "  and (coalesce(cast(:sSomenteCodigoZerado as varchar(1)), 'N') <> 'S'\n"
                        "       or coalesce(E.CodigoMunicipio, 0) = 0)\n"
                        "order by E.CEP, E.Pk",
                 .Transacao = "TrUtilitarios",
                 .Atualizacao = "updAualizaCodMunicEntidades"}},
    .Procedimentos = {{"SPRTransferenciaMovimentoEntidade", "PROC_TRANSFEREMOVIMENTOENTIDADE", "TrUtilitarios"},
                      {"SPRenumeraNotasSaida", "PROC_RENUMERANOTAFISCAL", "TrUtilitarios"},
                      {"SPRTransferenciaMovimentoProduto", "PROC_TRANSFEREMOVIMENTOPRODUTO", "TrUtilitarios"},
                      {"SPDesfazVendaCaixa", "PROC_DESFAZVENDACAIXA", "TrUtilitarios"},
                      {"SPRenumeraPedidosVenda", "PROC_RENUMERAPEDIDOSVENDA", "TrUtilitarios"},
                      {"SPRenumeraPedidosCompra", "PROC_RENUMERAPEDIDOSCOMPRA", "TrUtilitarios"},
                      {"SPEliminaPedidosCancelados", "PROC_ELIMINAPEDIDOSCANCELADOS", "TrUtilitarios"},
                      {"SPRenumeraOrcamentos", "PROC_RENUMERAORCAMENTOS", "TrUtilitarios"},
                      {"SPEliminaOrcamentos", "PROC_ELIMINAORCAMENTOS", "TrUtilitarios"}},
    .Provedores = {{.Nome = "dspSPRTransferenciaMovimentoEntidade",
                    .DataSet = "SPRTransferenciaMovimentoEntidade",
                    .ChavesMestre = {{"IPKENTIDADEORIGEM", "ENTIDADES"}, {"IPKENTIDADEDESTINO", "ENTIDADES"}}},
                   {.Nome = "dspSPRenumeraNotasSaida", .DataSet = "SPRenumeraNotasSaida", .SomenteLeitura = true},
                   {.Nome = "dspAualizaCodMunicEntidades", .DataSet = "QAualizaCodMunicEntidades"},
                   {.Nome = "dspSPRTransferenciaMovimentoProduto",
                    .DataSet = "SPRTransferenciaMovimentoProduto",
                    .ChavesMestre = {{"IPKPRODUTOORIGEM", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}},
                                     {"IPKPRODUTODESTINO", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}},
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"TransferenciaMovimentoProdutos"}},
                   {.Nome = "dspSPDesfazVendaCaixa",
                    .DataSet = "SPDesfazVendaCaixa",
                    .ChavesMestre = {{"IFK_PEDIDOEXCLUIR", "PEDIDOVENDA"}},
                    .Operacao = TipoDireito::Exclui,
                    .FormsDaOperacao = {"DesfazVendaCaixa"}},
                   {.Nome = "dspSPRenumeraPedidosVenda",
                    .DataSet = "SPRenumeraPedidosVenda",
                    .Operacao = TipoDireito::Altera,
                    .FormsDaOperacao = {"RenumeraPedidos"}},
                   {.Nome = "dspSPRenumeraPedidosCompra",
                    .DataSet = "SPRenumeraPedidosCompra",
                    .Operacao = TipoDireito::Altera,
                    .FormsDaOperacao = {"RenumeraPedidos"}},
                   {.Nome = "dspSPEliminaPedidosCancelados",
                    .DataSet = "SPEliminaPedidosCancelados",
                    .Operacao = TipoDireito::Exclui,
                    .FormsDaOperacao = {"EliminaPedidosCancelados"}},
                   {.Nome = "dspSPRenumeraOrcamentos",
                    .DataSet = "SPRenumeraOrcamentos",
                    .Operacao = TipoDireito::Altera,
                    .FormsDaOperacao = {"RenumeraOrcamentos"}},
                   {.Nome = "dspEliminaOrcamentos",
                    .DataSet = "SPEliminaOrcamentos",
                    .Operacao = TipoDireito::Exclui,
                    .FormsDaOperacao = {"EliminaOrcamentos"}}},
};
