/*
 * Describes, as constant data, the reading and writing of a customer, and two read-only lists
 * beside it. QEntidades is the root; its details hang from the entity's key, save the customer
 * prices, which hang from a row of ClienteProduto. The label query gathers its parameters in P, a
 * single row drawn from rdb$database, and joins and filters from there. Its address is
 * left-joined, yet the tests on Cep and Endereco drop an entity without one. At least one of
 * Juridica and Fisica, and one of Cliente, Fornecedor and Transportadora, must be 'S', or no label
 * comes out.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/clientes/DetalhesEntidade.h"

// The customer with every table that hangs from it, in one nest; the
// entities for address labels; the telephones of the scope's customers.
namespace {

// The customer's product codes are keyed by the client and read their key
// as the column; the other details' keys are expressions (DetalhesEntidade.h).
DefinicaoQuery Detalhe(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre = "QEntidades",
                       const char* FieldLink = "FK_ENTIDADES") {
  // Mestre and FieldLink change together: the defaults suit a table that points at the entity, and
  // QPrecoVendaCliente replaces both because PrecoVendaPorCliente points at ClienteProduto. For
  // entity 15 with a ClienteProduto row of key 80, the product query gets :Pk = 15 and the price
  // query :Pk = 80. Leaving the default master there would look for prices under 15, a key of
  // another table. These two parameters come last, after Sql, since C++ allows default arguments
  // only at the end. The transaction is the root's, shared by the whole nest.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrClientes",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The labels' filters: each parameter read once; an integer filter of 0 and
// the zero date impose nothing.
const char* const SqlEtiquetas =
    "with P as (select cast(:iFK_Empresas as integer) as Empresa, cast(:iFK_GrupoEmpresas as integer) as Grupo,\n"
    "  cast(:iFK_TipoEndereco as integer) as TipoEndereco, cast(:iFK_GrupoCliente as integer) as GrupoCliente,\n"
    "  cast(:iFK_GrupoFornecedor as integer) as GrupoFornecedor, cast(:iFK_Situacao as integer) as Situacao,\n"
    "  cast(:iFK_TipoConceito as integer) as TipoConceito, cast(:iFK_TipoBloqueio as integer) as TipoBloqueio,\n"
    "  cast(:iFK_Paises as integer) as Pais, cast(:iFK_Regiao as integer) as Regiao,\n"
    "  cast(:iFK_Estado as integer) as Estado, cast(:iCodigoMunicipio as integer) as Municipio,\n"
    "  cast(:sPessoaJuridica as varchar(1)) as Juridica, cast(:sPessoaFisica as varchar(1)) as Fisica,\n"
    "  cast(:sCliente as varchar(1)) as Cliente, cast(:sFornecedor as varchar(1)) as Fornecedor,\n"
    "  cast(:sTransportadora as varchar(1)) as Transportadora,\n"
    "  cast(:iCodigoInicial as integer) as CodigoInicial, cast(:iCodigoFinal as integer) as CodigoFinal,\n"
    "  cast(:dCadastroInicial as date) as CadastroInicial, cast(:dCadastroFinal as date) as CadastroFinal,\n"
    "  cast(:iDiaNascInicial as integer) as DiaInicial, cast(:iDiaNascFinal as integer) as DiaFinal,\n"
    "  cast(:iMesNascInicial as integer) as MesInicial, cast(:iMesNascFinal as integer) as MesFinal,\n"
    "  cast(:sCepInicial as varchar(9)) as CepInicial, cast(:sCepFinal as varchar(9)) as CepFinal\n"
    "  from rdb$database)\n"
    "select E.Pk, E.Codigo, E.Nome, E.NomeReduzido, A.Endereco, A.EnderecoCompleto, A.Bairro, A.Cidade,\n"
    "  A.Cep, A.SiglaEstado, R.Descricao as NomeRegiao\n"
    "from P\n"
    "  join Entidades E on E.FK_Empresas = P.Empresa or E.FK_GrupoEmpresas = P.Grupo\n"
    "  left outer join Proc_EnderecoEntidade(E.Pk, P.TipoEndereco, 1) A on 1 = 1\n"
    "  left outer join Regiao R on R.Pk = E.FK_Regiao\n"
    "  left outer join ComplementoEntidades C on C.FK_Entidades = E.Pk\n"
    "where (P.GrupoCliente = 0 or E.Fk_GrupoEntidadesCliente = P.GrupoCliente)\n"
    "  and (P.GrupoFornecedor = 0 or E.Fk_GrupoEntidadesFornecedor = P.GrupoFornecedor)\n"
    "  and (P.Situacao = 0 or E.Fk_Situacao = P.Situacao)\n"
    "  and (P.TipoConceito = 0 or E.Fk_TipoConceito = P.TipoConceito)\n"
    "  and (P.TipoBloqueio = 0 or E.Fk_TipoBloqueio = P.TipoBloqueio)\n"
    "  and (P.Pais = 0 or E.Fk_Paises = P.Pais)\n"
    "  and (P.Regiao = 0 or E.Fk_Regiao = P.Regiao)\n"
    "  and (P.Estado = 0 or A.Fk_Estados = P.Estado)\n"
    "  and (P.Municipio = 0 or A.CodigoMunicipio = P.Municipio)\n"
    "  and ((P.Juridica = 'S' and E.PessoaJuridica = 'S') or (P.Fisica = 'S' and E.PessoaJuridica = 'N'))\n"
    "  and ((P.Cliente = 'S' and E.Cliente = 'S') or (P.Fornecedor = 'S' and E.Fornecedor = 'S')\n"
    "    or (P.Transportadora = 'S' and E.Transportadora = 'S'))\n"
    "  and E.Codigo between P.CodigoInicial and P.CodigoFinal\n"
    "  and (P.CadastroInicial = '1899-12-30' or E.DataCadastro >= P.CadastroInicial)\n"
    "  and (P.CadastroFinal = '1899-12-30' or E.DataCadastro <= P.CadastroFinal)\n"
    "  and (E.PessoaJuridica = 'S' or C.DataNascimento is null\n"
    "    or ((select iDia from Proc_Kv_Day(C.DataNascimento)) between P.DiaInicial and P.DiaFinal\n"
    "      and (select iMes from Proc_Kv_Month(C.DataNascimento)) between P.MesInicial and P.MesFinal))\n"
    "  and A.Cep between P.CepInicial and P.CepFinal\n"
    "  and trim(A.Endereco) <> ''\n"
    "order by E.Nome";

}  // namespace

// With :Pk = 0 the root query keeps only entities with Cliente = 'S'; with a key such as 15 that
// test is lifted, so entity 15 can be read even if it is not marked as a customer. The company
// scope holds in both cases. The descriptions of concept, situation, group and block come through
// left outer joins because those keys may be empty, and an inner join would hide such a customer.
// The label and telephone queries have no update entry, in line with their read-only providers. In
// the telephone list a customer with three numbers gives at least three rows.
extern const DefinicaoModulo DMCadClientes{
    .Classe = "TRDMCadClientes",
    .Transacoes = {{"TrClientes"}},
    .Atualizacoes = {{.Nome = "updEntidades", .Tabela = "ENTIDADES"},
                     {.Nome = "updEnderecos", .Tabela = "ENTIDADESENDERECOS"},
                     {.Nome = "updTelefones", .Tabela = "ENTIDADESTELEFONE"},
                     {.Nome = "updInternet", .Tabela = "ENTIDADESINTERNET"},
                     {.Nome = "updContatos", .Tabela = "ENTIDADESCONTATO"},
                     {.Nome = "updComplementoCliente", .Tabela = "COMPLEMENTOENTIDADES"},
                     {.Nome = "updVendedores", .Tabela = "VENDEDORCLIENTE"},
                     {.Nome = "updClientes", .Tabela = "CLIENTES"},
                     {.Nome = "updDocumentos", .Tabela = "DOCUMENTOSENTIDADE"},
                     {.Nome = "updContaCorrente", .Tabela = "ENTIDADESCONTACORRENTE"},
                     {.Nome = "updClienteProduto", .Tabela = "CLIENTEPRODUTO"},
                     {.Nome = "updPrecoVendaProduto", .Tabela = "PRECOVENDAPORCLIENTE"},
                     {.Nome = "updContaContabil", .Tabela = "CONTACONTABILANALITICA"}},
    .Queries =
        {{.Nome = "QEntidades",
          .Sql = "select E.Pk, E.Cliente, E.Fk_TipoConceito, E.Fk_Situacao, E.Fk_TipoBloqueio, E.Fk_TabelaPrecoVenda,\n"
                 "  E.Fk_GrupoEntidadesCliente, E.Fk_GrupoEmpresas, E.Fk_Empresas, E.Fk_EntidadesTransportadora,\n"
                 "  E.Fk_CondicaoPagamento, E.Fk_Paises, E.FK_Regiao, E.Codigo, E.Nome, E.NomeReduzido, E.CNPJ,\n"
                 "  E.InscricaoEstadual, E.InscricaoCCM, E.DocumentoEstrangeiro, E.CPF, E.RG, E.DataCadastro,\n"
                 "  E.DataBloqueio, E.Obsconceito, E.LimiteCredito, E.AcrescimoVenda, E.PessoaJuridica,\n"
                 "  E.ObservacaoBloqueio, E.Observacao, E.Data1aCompra, E.DataUltimaCompra, E.ValorUltimaCompra,\n"
                 "  E.SimplesNacional, TC.Descricao as DescricaoConceito, S.Descricao as DescricaoSituacao,\n"
                 "  G.Descricao as DescricaoGrupoCliente, TB.Descricao as DescricaoTipoBloqueio\n"
                 "from Entidades E\n"
                 "  left outer join TipoConceitoEntidades TC on TC.Pk = E.Fk_TipoConceito\n"
                 "  left outer join SituacaoEntidades S on S.Pk = E.Fk_Situacao\n"
                 "  left outer join GrupoEntidades G on G.Pk = E.Fk_GrupoEntidadesCliente\n"
                 "  left outer join TipoBloqueioEntidades TB on TB.Pk = E.Fk_TipoBloqueio\n"
                 "where " + ChaveOuTodas("E") + " and (cast(:Pk as integer) <> 0 or E.Cliente = 'S')\n"
                 "  and " + EscopoEmpresa("E"),
          .Transacao = "TrClientes",
          .Atualizacao = "updEntidades"},
         Detalhe("QEnderecos", "updEnderecos", SqlEnderecosEntidade(true)),
         Detalhe("QTelefones", "updTelefones", SqlTelefonesEntidade),
         Detalhe("QInternet", "updInternet", SqlInternetEntidade(true)),
         Detalhe("QContatos", "updContatos", SqlContatosEntidade),
         Detalhe("QComplementoCliente", "updComplementoCliente", SqlComplementoEntidade),
         Detalhe("QVendedores", "updVendedores", SqlVendedoresEntidade),
         Detalhe("QClientes", "updClientes",
                 "select cast(C.Pk as integer) as Pk, C.FK_Entidades, C.FK_MotivoIsencaoIcms, C.FK_TipoPagamentoRecebimento,\n"
                 "  C.MensagemFiscal, C.IsentoIPI, C.IsentoIcmsST, C.ConsumidorFinal, C.InscricaoSuframa,\n"
                 "  C.MargemLucroRevenda, C.ObservacaoPrecoVenda, C.Paga2a, C.Paga3a, C.Paga4a, C.Paga5a,\n"
                 "  C.Paga6a, C.PagaNosDias, C.AgendarEntrega, C.FK_FormaConhecimento, C.ObsFormaConhecimento,\n"
                 "  C.FK_TipoFrete, C.FK_InicioCobranca, C.ContribuinteIcms, C.FK_EnquadramentoIpi, C.ObsPedido\n"
                 "from Clientes C\n"
                 "where C.FK_ENTIDADES = :Pk"),
         Detalhe("QDocumentos", "updDocumentos",
                 "select cast(D.Pk as integer) as Pk, D.FK_Entidades, D.Descricao, D.Arquivo\n"
                 "from DocumentosEntidade D\n"
                 "where D.FK_ENTIDADES = :Pk"),
         Detalhe("QContaCorrente", "updContaCorrente", SqlContaCorrenteEntidade),
         Detalhe("QClienteProduto", "updClienteProduto",
                 "select CP.Pk, CP.FK_Produtos, CP.FK_Entidades, CP.CodigoProdutoCliente, CP.Observacao,\n"
                 "  CP.Revisao, CP.DescricaoProdutoCliente, P.CodigoProduto, P.Descricao, P.Ativo\n"
                 "from ClienteProduto CP\n"
                 "  join Produtos P on P.Pk = CP.FK_Produtos\n"
                 "where CP.FK_ENTIDADES = :Pk"),
         Detalhe("QPrecoVendaCliente", "updPrecoVendaProduto",
                 "select cast(V.Pk as integer) as Pk, V.FK_ClienteProduto, V.FK_Empresas, V.PrecoVenda\n"
                 "from PrecoVendaPorCliente V\n"
                 "where V.FK_CLIENTEPRODUTO = :Pk",
                 "QClienteProduto", "FK_CLIENTEPRODUTO"),
         Detalhe("QContaContabil", "updContaContabil", SqlContaContabilEntidade),
         {.Nome = "QSelEtiquetasEntidades", .Sql = SqlEtiquetas},
         {.Nome = "QTelefonesEntidades",
          .Sql = "select T.FK_Entidades, T.Telefone, E.Nome, E.NomeReduzido, A.EnderecoCompleto, A.Bairro, A.Cep\n"
                 "from EntidadesTelefone T\n"
                 "  join Entidades E on E.Pk = T.FK_Entidades and E.Cliente = 'S'\n"
                 "  left outer join Proc_EnderecoEntidade(E.Pk, 2, 1) A on 1 = 1\n"
                 "where " + EscopoEmpresa("E")}},
    .Provedores = {{.Nome = "dspCadClientes", .DataSet = "QEntidades"},
                   {.Nome = "dspSelEtiquetasEntidades", .DataSet = "QSelEtiquetasEntidades", .SomenteLeitura = true},
                   {.Nome = "dspTelefonesEntidades", .DataSet = "QTelefonesEntidades", .SomenteLeitura = true}},
};
