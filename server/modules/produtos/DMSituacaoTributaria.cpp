#include "server/modules/Modulos.h"

// The ICMS and IPI tax situations, every row.
extern const DefinicaoModulo DMSituacaoTributaria{
    .Classe = "TRDMSituacaoTributaria",
    .Transacoes = {{"TrSituacaoTributaria"}},
    .Atualizacoes = {{.Nome = "updSituacaoTributariaIcms", .Tabela = "SITUACAOTRIBUTARIAICMS"},
                     {.Nome = "updSituacaoTributariaIpi", .Tabela = "SITUACAOTRIBUTARIAIPI"}},
    .Queries = {{.Nome = "QSituacaoTributariaIcms",
                 .Sql = "select S.Pk, S.Codigo, S.Descricao, S.TipoTributacao, S.FK_SituacaoTributariaSimples,\n"
                        "  T.Codigo as CSTSimples\n"
                        "from SituacaoTributariaIcms S\n"
                        "  left outer join SituacaoTributariaSimples T on T.Pk = S.FK_SituacaoTributariaSimples",
                 .Transacao = "TrSituacaoTributaria",
                 .Atualizacao = "updSituacaoTributariaIcms"},
                {.Nome = "QSituacaoTributariaIpi",
                 .Sql = "select S.Pk, S.Codigo, S.Descricao, S.TipoTributacao from SituacaoTributariaIpi S",
                 .Transacao = "TrSituacaoTributaria",
                 .Atualizacao = "updSituacaoTributariaIpi"}},
    .Provedores = {{.Nome = "dspSituacaoTributariaIcms", .DataSet = "QSituacaoTributariaIcms"},
                   {.Nome = "dspSituacaoTributariaIpi", .DataSet = "QSituacaoTributariaIpi"}},
};
