#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The synthetic accounts under which customers and suppliers are integrated
// into the accounting, one row for the company scope.
extern const DefinicaoModulo DmCadContasIntegracaoContabil{
    .Classe = "TRDmCadContasIntegracaoContabil",
    .Transacoes = {{"trCadContasIntegracaoContabil"}},
    .Atualizacoes = {{.Nome = "updCadContasIntegracaoContabil", .Tabela = "CONTASINTEGRACAOCONTABIL"}},
    .Queries = {{.Nome = "QCadContasIntegracaoContabil",
                 .Sql = "select C.Pk, C.Fk_Empresas, C.Fk_GrupoEmpresas, C.ClientesSintetico, C.FornecedoresSintetico\n"
                        "from ContasIntegracaoContabil C\n"
                        "where " + EscopoEmpresa("C"),
                 .Transacao = "trCadContasIntegracaoContabil",
                 .Atualizacao = "updCadContasIntegracaoContabil"}},
    .Provedores = {{.Nome = "dspCadContasIntegracaoContabil", .DataSet = "QCadContasIntegracaoContabil"}},
};
