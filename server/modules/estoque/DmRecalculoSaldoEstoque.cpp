#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The recalculation of a stock's running balances from a date, of one
// variant or every one; a variant's balance at a date; the products of an
// inventory with their balances.
extern const DefinicaoModulo DmRecalculoSaldoEstoque{
    .Classe = "TRDmRecalculoSaldoEstoque",
    .Transacoes = {{"TrRecalculoSaldoEstoque"}},
    .Queries = {{.Nome = "QRecalculoSaldoEstoque",
                 .Sql = "select iResult\n"
                        "from P_RecalculoSaldoEstoque(:iFK_Empresas, :iFK_GrupoEmpresas, :iFK_Estoque,\n"
                        "  :iFK_GradeProduto, :dDataInicial, :iFK_OpFisicaEntrada, :iFK_OpFisicaSaida)",
                 .Transacao = "TrRecalculoSaldoEstoque"},
                {.Nome = "QRefreshSaldoProduto",
                 .Sql = "select nSaldoAtualFisico, nPrecoMedio, nValorTotalEstoque\n"
                        "from Proc_SaldoEstoqueProduto(:Fk_Estoque, :Fk_Empresas, :Pk, :DataLancamento, 'N', 'N')",
                 .Transacao = "TrRecalculoSaldoEstoque"},
                {.Nome = "QProdutosRecalcularSaldo",
                 .Sql =
                     "select Pk, CodigoProduto, Descricao, Referencia, FK_UnidadeEstoque, CodigoUnidade, SaldoAtual,\n"
                     "  PrecoMedio, ValorTotalEstoque\n"
                     "from Proc_ProdutosInventario(:iFK_Estoque, :iFK_Empresas, :iFK_GrupoEmpresas, :iFK_MARCAS,\n"
                     "  :iFK_TipoProduto, :iFK_Grupo, :dLancamento, :sCodigoFamilia, 'T')",
                 .Transacao = "TrRecalculoSaldoEstoque"}},
    .Provedores = {{.Nome = "dspRecalculoSaldoEstoque",
                    .DataSet = "QRecalculoSaldoEstoque",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"RecalculoSaldoEstoque"}},
                   {.Nome = "dspRefreshSaldoProduto", .DataSet = "QRefreshSaldoProduto", .SomenteLeitura = true},
                   {.Nome = "dspProdutosRecalcularSaldo",
                    .DataSet = "QProdutosRecalcularSaldo",
                    .SomenteLeitura = true}},
};
