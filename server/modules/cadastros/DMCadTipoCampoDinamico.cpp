#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The dynamic field types by select kind, each with the values it offers.
extern const DefinicaoModulo DMCadTipoCampoDinamico{
    .Classe = "TRDMCadTipoCampoDinamico",
    .Transacoes = {{"TrTipoCampoDinamico"}},
    .Atualizacoes = {{.Nome = "updTipoCampoDinamico", .Tabela = "TIPOCAMPODINAMICO"},
                     {.Nome = "updValoresTipoCampo", .Tabela = "VALORESTIPOCAMPODINAMICO"}},
    .Queries = {{.Nome = "QTipoCampoDinamico",
                 .Sql = "select T.Pk, T.Codigo, T.Descricao\n"
                        "from TipoCampoDinamico T\n" +
                        CondicaoTipoSelect("TipoCampoDinamico", "T", "Codigo", false),
                 .Transacao = "TrTipoCampoDinamico",
                 .Atualizacao = "updTipoCampoDinamico"},
                {.Nome = "QValoresTipoCampo",
                 .Sql = "select Pk, FK_TipoCampoDinamico, Codigo, Descricao from ValoresTipoCampoDinamico\n"
                        "where FK_TIPOCAMPODINAMICO = :Pk",
                 .Transacao = "TrTipoCampoDinamico",
                 .Atualizacao = "updValoresTipoCampo",
                 .Mestre = "QTipoCampoDinamico",
                 .FieldLink = "FK_TIPOCAMPODINAMICO"}},
    .Provedores = {{.Nome = "dspTipoCampoDinamico", .DataSet = "QTipoCampoDinamico"}},
};
