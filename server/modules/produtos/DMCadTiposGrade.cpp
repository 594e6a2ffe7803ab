#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Grid types by select kind within the company scope with their attributes;
// the grid sizes of the product code masks; the attributes of one grid type
// for the new-attribute dialog, in a transaction of their own.
extern const DefinicaoModulo DMCadTiposGrade{
    .Classe = "TRDMCadTiposGrade",
    .Transacoes = {{"trTiposGrade"}, {"TrConfigCodBarra"}, {"TrNovoAtributo"}},
    .Atualizacoes = {{.Nome = "updTiposGrade", .Tabela = "TIPOSGRADE"},
                     {.Nome = "updAtributosTipoGrade", .Tabela = "ATRIBUTOSTIPOSGRADE"},
                     {.Nome = "updNovoAtributo", .Tabela = "ATRIBUTOSTIPOSGRADE"}},
    .Queries = {{.Nome = "QTiposGrade",
                 .Sql = "select T.Pk, T.Codigo, T.Descricao, T.DescricaoReduzida, T.FK_Empresas, T.FK_GrupoEmpresas,\n"
                        "  T.TamAtributoCodigoProduto\n"
                        "from TiposGrade T\n" +
                        CondicaoTipoSelect("TiposGrade", "T", "Codigo", true),
                 .Transacao = "trTiposGrade",
                 .Atualizacao = "updTiposGrade"},
                {.Nome = "QAtributosTipoGrade",
                 .Sql = "select A.Pk, A.FK_TiposGrade, A.Codigo, A.Descricao, A.DescricaoReduzida\n"
                        "from AtributosTiposGrade A\n"
                        "where A.FK_TIPOSGRADE = :Pk",
                 .Transacao = "trTiposGrade",
                 .Atualizacao = "updAtributosTipoGrade",
                 .Mestre = "QTiposGrade",
                 .FieldLink = "FK_TIPOSGRADE"},
                {.Nome = "QConfigCodigoBarra",
                 .Sql = "select M.TamanhoGrade, C.GradeSequencial\n"
                        "from MascaraProduto M\n"
                        "  join ConfiguracaoLoja C on C.FK_Empresas = :Fk_Empresas\n"
                        "where " + EscopoEmpresa("M"),
                 .Transacao = "TrConfigCodBarra"},
                {.Nome = "QNovoAtributo",
                 .Sql = "select A.Pk, A.FK_TiposGrade, A.Codigo, A.Descricao, A.DescricaoReduzida\n"
                        "from AtributosTiposGrade A\n"
                        "where A.FK_TIPOSGRADE = :PK",
                 .Transacao = "TrNovoAtributo",
                 .Atualizacao = "updNovoAtributo"}},
    .Provedores = {{.Nome = "dspCadTiposGrade", .DataSet = "QTiposGrade"},
                   {.Nome = "dspConfigCodigoBarra", .DataSet = "QConfigCodigoBarra", .SomenteLeitura = true},
                   {.Nome = "dspNovoAtributo", .DataSet = "QNovoAtributo"}},
};
