#include "server/modules/Modulos.h"

// The purge of old movements: one stored procedure per provider, executed by
// the client with the limit date and the company once the installation's
// purge password was verified on the module.
extern const DefinicaoModulo DMLimpaMovimentoBase{
    .Classe = "TRDMLimpaMovimentoBase",
    .Transacoes = {{"TrLimpaMovimentoBase"}},
    .Procedimentos = {{"SPLimpaFinanceiro", "PROC_LIMPAFINANCEIRO", "TrLimpaMovimentoBase"},
                      {"SPLimpaMovtoEstoque", "PROC_LIMPALANCAMENTOESTOQUE", "TrLimpaMovimentoBase"},
                      {"SPLimpaNotaSaida", "PROC_LIMPANOTASAIDA", "TrLimpaMovimentoBase"},
                      {"SPLimpaNotaEntrada", "PROC_LIMPANOTAENTRADA", "TrLimpaMovimentoBase"},
                      {"SPLimpaPedidoCompra", "PROC_LIMPAPEDIDOCOMPRA", "TrLimpaMovimentoBase"},
                      {"SPLimpaPedidoVenda", "PROC_LIMPAPEDIDOVENDA", "TrLimpaMovimentoBase"},
                      {"SPLimpaCotacao", "PROC_LIMPACOTACAO", "TrLimpaMovimentoBase"},
                      {"SPLimpaRequisicao", "PROC_LIMPAREQUISICAO", "TrLimpaMovimentoBase"},
                      {"SPLimpaOrcamentos", "PROC_LIMPAORCAMENTO", "TrLimpaMovimentoBase"}},
    .Provedores = {{.Nome = "dspLimpaFinanceiro", .DataSet = "SPLimpaFinanceiro", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaMovtoEstoque", .DataSet = "SPLimpaMovtoEstoque", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaNotaSaida", .DataSet = "SPLimpaNotaSaida", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaNotaEntrada", .DataSet = "SPLimpaNotaEntrada", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaPedidoCompra", .DataSet = "SPLimpaPedidoCompra", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaPedidoVenda", .DataSet = "SPLimpaPedidoVenda", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaCotacao", .DataSet = "SPLimpaCotacao", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaRequisicao", .DataSet = "SPLimpaRequisicao", .ExigeSenhaFixa = true},
                   {.Nome = "dspLimpaOrcamentos", .DataSet = "SPLimpaOrcamentos", .ExigeSenhaFixa = true}},
};
