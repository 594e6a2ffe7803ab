#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Area apportionment templates by select kind on their code within the
// company scope, each with its lines in area-code order and the area's code
// and description read beside each line (never written). A line's key comes
// from its table's trigger; the lines go with their template.
extern const DefinicaoModulo DMCadRateioAreas{
    .Classe = "TRDMCadRateioAreas",
    .Transacoes = {{"trRateioAreas"}},
    .Atualizacoes = {{.Nome = "updRateioAreas", .Tabela = "RATEIOAREASEMPRESA"},
                     {.Nome = "updPercRateioAreas", .Tabela = "PERCRATEIOAREASEMPRESA"}},
    .Queries = {{.Nome = "QRateioAreas",
                 .Sql = "select R.Pk, R.FK_GrupoEmpresas, R.FK_Empresas, R.Codigo, R.Descricao\n"
                        "from RateioAreasEmpresa R\n" +
                        CondicaoTipoSelect("RateioAreasEmpresa", "R", "Codigo", true),
                 .Transacao = "trRateioAreas",
                 .Atualizacao = "updRateioAreas"},
                {.Nome = "QPercRateioAreas",
                 .Sql = "select P.Pk, P.FK_RateioAreasEmpresa, P.FK_AreasEmpresa, P.PercentualRateio,\n"
                        "  A.Codigo as CodigoAreas, A.Descricao as DescricaoAreas\n"
                        "from PercRateioAreasEmpresa P\n"
                        "  left outer join Areas A on A.Pk = P.FK_AreasEmpresa\n"
                        "where P.FK_RateioAreasEmpresa = :Pk\n"
                        "order by A.Codigo",
                 .Transacao = "trRateioAreas",
                 .Atualizacao = "updPercRateioAreas",
                 .Mestre = "QRateioAreas",
                 .FieldLink = "FK_RATEIOAREASEMPRESA"}},
    .Provedores = {{.Nome = "dspCadRateioAreas", .DataSet = "QRateioAreas"}},
};
