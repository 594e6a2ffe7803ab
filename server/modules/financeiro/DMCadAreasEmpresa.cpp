#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Every area of the company scope, with its level's code and description
// read beside it (never written).
extern const DefinicaoModulo DMCadAreasEmpresa{
    .Classe = "TRDMCadAreasEmpresa",
    .Transacoes = {{"trAreasEmpresa"}},
    .Atualizacoes = {{.Nome = "updAreasEmpresa", .Tabela = "AREAS"}},
    .Queries = {{.Nome = "QAreasEmpresa",
                 .Sql = "select A.Pk, A.FK_NivelAreas, A.FK_GrupoEmpresas, A.FK_Empresas, A.FK_AreasEmpresa, A.Codigo,\n"
                        "  A.Descricao, A.Ativo, A.Descritivo, A.Responsavel, N.Codigo as CodigoNivelAreas,\n"
                        "  N.Descricao as DescricaoNivelAreas\n"
                        "from Areas A\n"
                        "  left outer join NivelAreas N on N.Pk = A.FK_NivelAreas\n"
                        "where " + EscopoEmpresa("A"),
                 .Transacao = "trAreasEmpresa",
                 .Atualizacao = "updAreasEmpresa"}},
    .Provedores = {{.Nome = "dspCadAreasEmpresa", .DataSet = "QAreasEmpresa"}},
};
