#include "server/modules/Modulos.h"

// The price tables of the company scope within a range of codes, and the
// grid items priced in one of them.
extern const DefinicaoModulo DMConPrecoPorTabela{
    .Classe = "TRDMConPrecoPorTabela",
    .Transacoes = {{"TrPrecoPorTabela"}},
    .Queries = {{.Nome = "QConTabelasPreco",
                 .Sql = "select T.CodigoTabelaPreco, T.Descricao, T.Pk\n"
                        "from TabelaPrecoVenda T\n"
                        "where (T.FK_Empresas = :iFK_Empresas or T.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                        "  and T.CodigoTabelaPreco between :iCodTabIni and :iCodTabFim\n"
                        "order by T.CodigoTabelaPreco",
                 .Transacao = "TrPrecoPorTabela"},
                {.Nome = "qConTabPrecoProdutos",
                 .Sql = "select Pk, FK_Produtos, CodigoProduto, Descricao, PrecoProduto,\n"
                        "  DataAtualizacao as Atualizacao, PerComissao\n"
                        "from Proc_ProdPorTabelaPreco(:iFK_Empresas, :iFk_Tabela, :sCodigoFamilia, :iFk_GrupoProdutos,\n"
                        "  :iFK_Fornecedor, :iFk_Marca, :sIncluiInativos, :sComercializados, :sServico)",
                 .Transacao = "TrPrecoPorTabela"}},
    .Provedores = {{.Nome = "dspConTabelasPreco", .DataSet = "QConTabelasPreco", .SomenteLeitura = true},
                   {.Nome = "dspConTabPrecoProdutos",
                    .DataSet = "qConTabPrecoProdutos",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFk_Tabela", "TABELAPRECOVENDA"}}}},
};
