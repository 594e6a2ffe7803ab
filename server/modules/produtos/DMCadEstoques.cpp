#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Stock places by select kind within the company scope.
extern const DefinicaoModulo DMCadEstoques{
    .Classe = "TRDMCadEstoques",
    .Transacoes = {{"trEstoques"}},
    .Atualizacoes = {{.Nome = "updEstoques", .Tabela = "ESTOQUE"}},
    .Queries =
        {{.Nome = "QEstoques",
          .Sql = "select E.Pk, E.CodigoEstoque, E.FK_GrupoEmpresas, E.Descricao, E.FK_Empresas, E.DisponivelVendas,\n"
                 "  E.PercentualValorizacaoEstoque, E.EstoqueProdutivo, E.TipoValorizacaoEstoque, E.ContaContabil,\n"
                 "  E.Fk_TipoEstoque\n"
                 "from Estoque E\n" +
                 CondicaoTipoSelect("Estoque", "E", "CodigoEstoque", true),
          .Transacao = "trEstoques",
          .Atualizacao = "updEstoques"}},
    .Provedores = {{.Nome = "dspCadEstoques", .DataSet = "QEstoques"}},
};
