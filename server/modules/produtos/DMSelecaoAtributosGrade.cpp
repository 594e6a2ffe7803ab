#include "server/modules/Modulos.h"

// The attributes of one grid type by description, for the attribute selection.
extern const DefinicaoModulo DMSelecaoAtributosGrade{
    .Classe = "TRDMSelecaoAtributosGrade",
    .Queries = {{.Nome = "QAtributosTipoGrade",
                 .Sql = "select A.Pk, A.Codigo, A.Descricao, A.DescricaoReduzida\n"
                        "from AtributosTiposGrade A\n"
                        "where A.FK_TIPOSGRADE = :FK_TIPOSGRADE\n"
                        "order by A.Descricao"}},
    .Provedores = {{.Nome = "dspSelAtributosTipoGrade", .DataSet = "QAtributosTipoGrade", .SomenteLeitura = true}},
};
