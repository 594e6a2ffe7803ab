#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The kinds of customer service by select kind on their code within the
// company scope, with the code check in that scope.
extern const DefinicaoModulo DMCadTipoAtendimento{
    .Classe = "TRDMCadTipoAtendimento",
    .Transacoes = {{"TrTipoAtendimento"}},
    .Atualizacoes = {{.Nome = "updTipoAtendimento", .Tabela = "TIPOATENDIMENTO"}},
    .Queries = {{.Nome = "QTipoAtendimento",
                 .Sql = "select T.Pk, T.Codigo, T.Descricao, T.FK_Empresas, T.FK_GrupoEmpresas\n"
                        "from TipoAtendimento T\n" +
                        CondicaoTipoSelect("TipoAtendimento", "T", "Codigo", true),
                 .Transacao = "TrTipoAtendimento",
                 .Atualizacao = "updTipoAtendimento"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("TipoAtendimento", "Codigo", true),
                 .Transacao = "TrTipoAtendimento"}},
    .Provedores = {{.Nome = "dspCadTipoAtendimento", .DataSet = "QTipoAtendimento"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
