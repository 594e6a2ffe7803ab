#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The CRM event types of the company scope with the number of their standard
// tasks, and the standard tasks (the types to generate) nested.
extern const DefinicaoModulo DMCadTipoEventoCRM{
    .Classe = "TRDmCadTipoEventoCRM",
    .Transacoes = {{"trTipoEventoCRM"}},
    .Atualizacoes = {{.Nome = "updTipoEventoCRM", .Tabela = "TIPOEVENTOCRM"},
                     {.Nome = "updTipoEventoPadraoCRM", .Tabela = "TIPOEVENTOPADRAOCRM"}},
    .Queries = {{.Nome = "qTipoEventoCRM",
                 .Sql = "select T.Pk, T.Fk_Empresas, T.Fk_GrupoEmpresas, T.Fk_PrioridadeExecucao, T.Codigo, T.Descricao,\n"
                        "  T.Observacao, P.Descricao as DescricaoPrioridade, P.Nivel as NivelPrioridade,\n"
                        "  (select count(*) from TipoEventoPadraoCRM A where A.Fk_TipoEventoCRMOrigem = T.Pk)\n"
                        "    as AcoesRelacionadas\n"
                        "from TipoEventoCRM T\n"
                        "  left outer join PrioridadeExecucao P on P.Pk = T.Fk_PrioridadeExecucao\n"
                        "where (T.Fk_Empresas = :Fk_Empresas or T.Fk_GrupoEmpresas = :Fk_GrupoEmpresas)\n"
                        "  and " + ChaveOuTodas("T"),
                 .Transacao = "trTipoEventoCRM",
                 .Atualizacao = "updTipoEventoCRM"},
                {.Nome = "qTipoEventoPadraoCRM",
                 .Sql = "select A.Pk, A.Fk_TipoEventoCRMOrigem, A.Fk_TipoEventoCRMAGerar, A.Fk_PrioridadeExecucao,\n"
                        "  T.Codigo as CodigoTipoEvento, T.Descricao as DescricaoTipoEvento,\n"
                        "  P.Descricao as DescricaoPrioridade, P.Nivel as NivelPrioridade\n"
                        "from TipoEventoPadraoCRM A\n"
                        "  left outer join TipoEventoCRM T on T.Pk = A.Fk_TipoEventoCRMAGerar\n"
                        "  left outer join PrioridadeExecucao P on P.Pk = A.Fk_PrioridadeExecucao\n"
                        "where A.Fk_TipoEventoCRMOrigem = :Pk\n"
                        "order by A.Pk",
                 .Transacao = "trTipoEventoCRM",
                 .Atualizacao = "updTipoEventoPadraoCRM",
                 .Mestre = "qTipoEventoCRM",
                 .FieldLink = "FK_TIPOEVENTOCRMORIGEM"}},
    .Provedores = {{.Nome = "dspTipoEventoCRM", .DataSet = "qTipoEventoCRM"}},
};
