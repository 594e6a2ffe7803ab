#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Units of measure, one key or all within the company scope, each with the
// conversions in which it is the reduced unit (with the larger unit's code)
// and those in which it is the larger one (with the reduced unit's code).
extern const DefinicaoModulo DMCadUnidadeFisica{
    .Classe = "TRDMCadUnidadeFisica",
    .Transacoes = {{"trUnidadeFisica"}},
    .Atualizacoes = {{.Nome = "updUnidadeFisica", .Tabela = "UNIDADEMEDIDA"},
                     {.Nome = "updUnidadesAcrescidas", .Tabela = "CONVERSAOUNIDADEMEDIDA"},
                     {.Nome = "updUnidadesReduzidas", .Tabela = "CONVERSAOUNIDADEMEDIDA"}},
    .Queries = {{.Nome = "QUnidadeFisica",
                 .Sql = "select U.Pk, U.FK_Empresas, U.FK_GrupoEmpresas, U.FK_UnidadeMedidaFCI, U.CodigoUnidade,\n"
                        "  U.Descricao, U.Embalagem\n"
                        "from UnidadeMedida U\n"
                        "where " + ChaveOuTodas("U") + "\n"
                        "  and " +
                        EscopoEmpresa("U"),
                 .Transacao = "trUnidadeFisica",
                 .Atualizacao = "updUnidadeFisica"},
                {.Nome = "QUnidadesAcrescidas",
                 .Sql =
                     "select C.Pk, C.FK_UnidadeAcrescida, C.FK_UnidadeReduzida, C.Fator, U.CodigoUnidade, U.Descricao\n"
                     "from ConversaoUnidadeMedida C\n"
                     "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeAcrescida\n"
                     "where C.FK_UnidadeReduzida = :Pk",
                 .Transacao = "trUnidadeFisica",
                 .Atualizacao = "updUnidadesAcrescidas",
                 .Mestre = "QUnidadeFisica",
                 .FieldLink = "FK_UNIDADEREDUZIDA"},
                {.Nome = "QUnidadesReduzidas",
                 .Sql =
                     "select C.Pk, C.FK_UnidadeAcrescida, C.FK_UnidadeReduzida, C.Fator, U.CodigoUnidade, U.Descricao\n"
                     "from ConversaoUnidadeMedida C\n"
                     "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeReduzida\n"
                     "where C.FK_UnidadeAcrescida = :Pk",
                 .Transacao = "trUnidadeFisica",
                 .Atualizacao = "updUnidadesReduzidas",
                 .Mestre = "QUnidadeFisica",
                 .FieldLink = "FK_UNIDADEACRESCIDA"}},
    .Provedores = {{.Nome = "dspCadUnidadeFisica", .DataSet = "QUnidadeFisica"}},
};
