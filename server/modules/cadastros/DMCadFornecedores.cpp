/*
 * Declares one module as data: named queries, the tables their updates write to, and the providers
 * that expose them, tied together by matching strings. QFornecedores is the master, and the
 * details built by DetalheFornecedor hang from it through Mestre, so they have no provider of
 * their own and go with dspCadFornecedores. qAtribuitosEntidade and QClientes name no master and
 * have their own providers, so they can be opened without loading the supplier.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/clientes/DetalhesEntidade.h"

// The supplier with its addresses of types 1 and 2 and its other details in
// one nest; the roles of an entity (customer, supplier, expense, carrier)
// and its customer row, which the roles dialog creates when it makes the
// entity a customer.
namespace {

// Fills in what the supplier's details share, so a call gives just the name, the update and the
// SQL. The Atualizacao passed must match a Nome in the module's Atualizacoes, a link by text that
// the compiler does not check.
DefinicaoQuery DetalheFornecedor(const char* Nome, const char* Atualizacao, std::string Sql) {
  // The link column is fixed here, so a detail whose table points to the entity by another column
  // cannot use this helper. Sql is a by-value copy, so moving it leaves a shared text intact.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrFornecedores",
          .Atualizacao = Atualizacao,
          .Mestre = "QFornecedores",
          .FieldLink = "FK_ENTIDADES"};
}

}  // namespace

// The test on :Pk lets QFornecedores serve both the list and the single record: with :Pk = 0 only
// rows with Fornecedor = 'S' pass, while with :Pk = 25 the flag is not tested, so entity 25 can be
// opened before it is a supplier. The company scope applies in both cases. In QClientes, :PK is
// the entity's key, compared with FK_Entidades, not the key of the customer row.
extern const DefinicaoModulo DMCadFornecedores{
    .Classe = "TRDMCadFornecedores",
    .Transacoes = {{"TrFornecedores"}},
    .Atualizacoes = {{.Nome = "updFornecedores", .Tabela = "ENTIDADES"},
                     {.Nome = "updEnderecos", .Tabela = "ENTIDADESENDERECOS"},
                     {.Nome = "updTelefones", .Tabela = "ENTIDADESTELEFONE"},
                     {.Nome = "updInternet", .Tabela = "ENTIDADESINTERNET"},
                     {.Nome = "updContatos", .Tabela = "ENTIDADESCONTATO"},
                     {.Nome = "updComplementoCliente", .Tabela = "COMPLEMENTOENTIDADES"},
                     {.Nome = "updContaCorrente", .Tabela = "ENTIDADESCONTACORRENTE"},
                     {.Nome = "updContaContabil", .Tabela = "CONTACONTABILANALITICA"},
                     {.Nome = "updAtributosEntidade", .Tabela = "ENTIDADES"},
                     {.Nome = "updClientes", .Tabela = "CLIENTES"}},
    .Queries = {{.Nome = "QFornecedores",
                 .Sql = "select E.Pk, E.Fornecedor, E.Cliente, E.Despesa, E.Transportadora, E.FK_TipoConceito,\n"
                        "  E.FK_Situacao, E.FK_TipoBloqueio, E.Fk_GrupoEntidadesFornecedor, E.FK_GrupoEmpresas,\n"
                        "  E.FK_Empresas, E.FK_Regiao, E.Codigo, E.Nome, E.NomeReduzido, E.CNPJ, E.InscricaoEstadual,\n"
                        "  E.InscricaoCCM, E.CPF, E.RG, E.DataCadastro, E.PessoaJuridica, E.Observacao, E.FK_Paises,\n"
                        "  E.SimplesNacional, E.DocumentoEstrangeiro, E.FK_CondicaoPagamento, E.AbateIcmsBasePisCofins\n"
                        "from Entidades E\n"
                        "where " + ChaveOuTodas("E") + " and (cast(:Pk as integer) <> 0 or E.Fornecedor = 'S')\n"
                        "  and " + EscopoEmpresa("E"),
                 .Transacao = "TrFornecedores",
                 .Atualizacao = "updFornecedores"},
                DetalheFornecedor("QEnderecos", "updEnderecos", SqlEnderecosEntidade(true, 3)),
                DetalheFornecedor("QTelefones", "updTelefones", SqlTelefonesEntidade),
                DetalheFornecedor("QInternet", "updInternet", SqlInternetEntidade(true)),
                DetalheFornecedor("QContatos", "updContatos", SqlContatosEntidade),
                DetalheFornecedor("QComplementoCliente", "updComplementoCliente", SqlComplementoEntidade),
                DetalheFornecedor("QContaCorrente", "updContaCorrente", SqlContaCorrenteEntidade),
                DetalheFornecedor("QContaContabil", "updContaContabil", SqlContaContabilEntidade),
                {.Nome = "qAtribuitosEntidade",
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
    .Provedores = {{.Nome = "dspCadFornecedores", .DataSet = "QFornecedores"},
                   {.Nome = "dspAtributosEntidade", .DataSet = "qAtribuitosEntidade"},
                   {.Nome = "dspClientes", .DataSet = "QClientes"}},
};
