#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Cost-centre apportionment templates by select kind on their code within
// the company scope, each with its lines in cost-centre code order and the
// cost centre's code and description read beside each line (never
// written). A line's key comes from its table's trigger; the lines go with
// their template.
extern const DefinicaoModulo DMCadRateioCentroCustos{
    .Classe = "TRDMCadRateioCentroCustos",
    .Transacoes = {{"trRateioCentroCustos"}},
    .Atualizacoes = {{.Nome = "updRateioCentroCustos", .Tabela = "RATEIOCENTROCUSTO"},
                     {.Nome = "updPercRateioCentroCustos", .Tabela = "PERCENTUALRATEIOCENTROCUSTO"}},
    .Queries = {{.Nome = "QRateioCentroCustos",
                 .Sql = "select R.Pk, R.FK_Empresas, R.FK_GrupoEmpresas, R.Codigo, R.Descricao\n"
                        "from RateioCentroCusto R\n" +
                        CondicaoTipoSelect("RateioCentroCusto", "R", "Codigo", true),
                 .Transacao = "trRateioCentroCustos",
                 .Atualizacao = "updRateioCentroCustos"},
                {.Nome = "QPercRateioCentroCustos",
                 .Sql = "select P.Pk, P.FK_RateioCentroCusto, P.FK_CentroCusto, P.Percentual,\n"
                        "  C.CodigoCentroCusto, C.Descricao as DescricaoCentroCusto\n"
                        "from PercentualRateioCentroCusto P\n"
                        "  left outer join CentroCusto C on C.Pk = P.FK_CentroCusto\n"
                        "where P.FK_RateioCentroCusto = :Pk\n"
                        "order by C.CodigoCentroCusto",
                 .Transacao = "trRateioCentroCustos",
                 .Atualizacao = "updPercRateioCentroCustos",
                 .Mestre = "QRateioCentroCustos",
                 .FieldLink = "FK_RATEIOCENTROCUSTO"}},
    .Provedores = {{.Nome = "dspCadRateioCentroCustos", .DataSet = "QRateioCentroCustos"}},
};
