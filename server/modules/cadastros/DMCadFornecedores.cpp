#include "server/modules/Modulos.h"

// The roles of an entity (customer, supplier, expense, carrier) and its
// customer row, which the roles dialog creates when it makes the entity a
// customer.
extern const DefinicaoModulo DMCadFornecedores{
    .Classe = "TRDMCadFornecedores",
    .Transacoes = {{"TrFornecedores"}},
    .Atualizacoes = {{.Nome = "updAtributosEntidade", .Tabela = "ENTIDADES"},
                     {.Nome = "updClientes", .Tabela = "CLIENTES"}},
    .Queries = {{.Nome = "qAtribuitosEntidade",
                 .Sql = "select E.Pk, E.Fornecedor, E.Cliente, E.Despesa, E.Transportadora\n"
                        "from Entidades E\n"
                        "where E.Pk = :PK",
                 .Transacao = "TrFornecedores",
                 .Atualizacao = "updAtributosEntidade"},
                {.Nome = "QClientes",
                 .Sql = "select C.Pk, C.FK_Entidades, C.FK_MotivoIsencaoIcms, C.MensagemFiscal, C.IsentoIPI,\n"
                        "  C.ConsumidorFinal\n"
                        "from Clientes C\n"
                        "where C.FK_Entidades = :PK",
                 .Transacao = "TrFornecedores",
                 .Atualizacao = "updClientes"}},
    .Provedores = {{.Nome = "dspAtributosEntidade", .DataSet = "qAtribuitosEntidade"},
                   {.Nome = "dspClientes", .DataSet = "QClientes"}},
};
