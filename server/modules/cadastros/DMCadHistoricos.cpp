#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// History texts by select kind on their code within the company scope, with
// the codes and descriptions of their classification and apportionments
// (read only) and their accounting accounts nested.
extern const DefinicaoModulo DMCadHistoricos{
    .Classe = "TRDMCadHistoricos",
    .Transacoes = {{"trHistorico"}},
    .Atualizacoes = {{.Nome = "updHistorico", .Tabela = "HISTORICO"},
                     {.Nome = "updContaContabil", .Tabela = "CONTACONTABILANALITICA"}},
    .Queries = {{.Nome = "QHistorico",
                 .Sql = "select H.Pk, H.CodigoHistorico, H.Descricao, H.UtilizaContasPagar, H.UtilizaContasReceber,\n"
                        "  H.UtilizaMovtoBancario, H.UtilizaLancamentoCaixa, H.FK_ClassFinanceira, H.FK_AreasEmpresa,\n"
                        "  H.FK_RateioAreasEmpresa, H.FK_CentroCusto, H.FK_RateioCentroCusto, H.FK_Empresas,\n"
                        "  H.FK_GrupoEmpresas, H.IntegraProvisao, CF.CodigoClassificacao,\n"
                        "  CF.Descricao as DescricaoClassFinanceira, RA.Codigo as CodigoRateioAreasEmpresa,\n"
                        "  RA.Descricao as DescricaoAreasEmpresa, RC.Codigo as CodigoCentroCusto,\n"
                        "  RC.Descricao as DescricaoCentroCusto\n"
                        "from Historico H\n"
                        "  left outer join ClassFinanceira CF on CF.Pk = H.FK_ClassFinanceira\n"
                        "  left outer join RateioAreasEmpresa RA on RA.Pk = H.FK_RateioAreasEmpresa\n"
                        "  left outer join RateioCentroCusto RC on RC.Pk = H.FK_RateioCentroCusto\n" +
                        CondicaoTipoSelect("Historico", "H", "CodigoHistorico", true),
                 .Transacao = "trHistorico",
                 .Atualizacao = "updHistorico"},
                {.Nome = "QContaContabil",
                 .Sql = "select C.Pk, C.FK_Historico, C.FK_AdmCartaoCredito, C.FK_ContaCorrente, C.FK_Entidades,\n"
                        "  C.FK_TipoContaContabil, C.FK_Empresas, C.Conta\n"
                        "from ContaContabilAnalitica C\n"
                        "where C.FK_HISTORICO = :Pk",
                 .Transacao = "trHistorico",
                 .Atualizacao = "updContaContabil",
                 .Mestre = "QHistorico",
                 .FieldLink = "FK_HISTORICO"}},
    .Provedores = {{.Nome = "dspCadHistoricos", .DataSet = "QHistorico"}},
};
