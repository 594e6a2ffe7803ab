#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Physical stock operations, one key or all within the company scope, with
// the code and description of the stock place of each of their two postings.
extern const DefinicaoModulo DMCadOpFisicaEstoque{
    .Classe = "TRDMCadOpFisicaEstoque",
    .Transacoes = {{"trOpFisicaEstoque"}},
    .Atualizacoes = {{.Nome = "updOpFisicaEstoque", .Tabela = "OPFISICAESTOQUE"}},
    .Queries = {{.Nome = "QOpFisicaEstoque",
                 .Sql = "select O.Pk, O.CodigoOpFisicaEstoque, O.FK_GrupoEmpresas, O.Descricao, O.FK_Empresas,\n"
                        "  O.PrimeiroLancamento, O.PermiteNegatPrimeiro, O.TipoBaixaPrimeiro, O.FK_EstoqueLcto1,\n"
                        "  O.SegundoLancamento, O.PermiteNegatSegundo, O.TipoBaixaSegundo, O.FK_EstoqueLcto2,\n"
                        "  O.LancamentoInventario,\n"
                        "  E1.CodigoEstoque as CodigoEstoqueLct1, E1.Descricao as DescricaoEstoqueLct1,\n"
                        "  E2.CodigoEstoque as CodigoEstoqueLct2, E2.Descricao as DescricaoEstoqueLcto2\n"
                        "from OpFisicaEstoque O\n"
                        "  left outer join Estoque E1 on E1.Pk = O.FK_EstoqueLcto1\n"
                        "  left outer join Estoque E2 on E2.Pk = O.FK_EstoqueLcto2\n"
                        "where " +
                        ChaveOuTodas("O") +
                        "\n"
                        "  and " +
                        EscopoEmpresa("O"),
                 .Transacao = "trOpFisicaEstoque",
                 .Atualizacao = "updOpFisicaEstoque"}},
    .Provedores = {{.Nome = "dspCadOpFiscaEstoque", .DataSet = "QOpFisicaEstoque"}},
};
