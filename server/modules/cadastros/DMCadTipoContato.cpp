#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Contact types by select kind, shared by every company, with the code check.
extern const DefinicaoModulo DMCadTipoContato{
    .Classe = "TRDMCadTipoContato",
    .Transacoes = {{"TrTipoContato"}},
    .Atualizacoes = {{.Nome = "updTipoCadastro", .Tabela = "TIPOCONTATOS"}},
    .Queries = {{.Nome = "QTipoContato",
                 .Sql = "select T.Pk, T.Codigo, T.Descricao\n"
                        "from TipoContatos T\n" +
                        CondicaoTipoSelect("TipoContatos", "T", "Codigo", false),
                 .Transacao = "TrTipoContato",
                 .Atualizacao = "updTipoCadastro"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("TipoContatos", "Codigo", false),
                 .Transacao = "TrTipoContato"}},
    .Provedores = {{.Nome = "dspCadTipoContatos", .DataSet = "QTipoContato"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
