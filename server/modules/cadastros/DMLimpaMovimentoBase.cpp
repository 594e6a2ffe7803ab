#include "server/modules/Modulos.h"

// The purge of old movements: one stored procedure per provider, executed by
// the client with the limit date and the company.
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
    .Provedores = {{"dspLimpaFinanceiro", "SPLimpaFinanceiro"},
                   {"dspLimpaMovtoEstoque", "SPLimpaMovtoEstoque"},
                   {"dspLimpaNotaSaida", "SPLimpaNotaSaida"},
                   {"dspLimpaNotaEntrada", "SPLimpaNotaEntrada"},
                   {"dspLimpaPedidoCompra", "SPLimpaPedidoCompra"},
                   {"dspLimpaPedidoVenda", "SPLimpaPedidoVenda"},
                   {"dspLimpaCotacao", "SPLimpaCotacao"},
                   {"dspLimpaRequisicao", "SPLimpaRequisicao"},
                   {"dspLimpaOrcamentos", "SPLimpaOrcamentos"}},
};
