#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Marketplace intermediaries, one key or all, of one company only (never its
// group's); the code check looks at every company's.
extern const DefinicaoModulo DMCadIntegradorMarketplace{
    .Classe = "TRDMCadIntegradorMarketplace",
    .Transacoes = {{"TrIntegradorMarketPlace"}},
    .Atualizacoes = {{.Nome = "updIntegradorMarketPlace", .Tabela = "INTEGRADORMARKETPLACE"}},
    .Queries = {{.Nome = "QIntegradorMarketPlace",
                 .Sql = "select I.Pk, I.FK_Empresas, I.Codigo, I.Descricao, I.CNPJ, I.Identificador, I.PlataformaPropria\n"
                        "from IntegradorMarketplace I\n"
                        "where I.FK_Empresas = :FK_EMPRESAS and " + ChaveOuTodas("I"),
                 .Transacao = "TrIntegradorMarketPlace",
                 .Atualizacao = "updIntegradorMarketPlace"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("IntegradorMarketplace", "Codigo", false),
                 .Transacao = "TrIntegradorMarketPlace"}},
    .Provedores = {{.Nome = "dspIntegradorMarketPlace", .DataSet = "QIntegradorMarketPlace"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
