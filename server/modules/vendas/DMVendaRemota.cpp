/*
 * Declares a remote module with two separate halves, one that exports registers and one that
 * imports sales. The export half has three flat queries behind read-only providers, in a
 * transaction of their own. The import half has three trees, rooted at the customer, the order and
 * the quotation, whose levels are built by NivelImportacao and NivelCliente and tied to their
 * parent by a link column. Each tree is reached through the provider of its root, and its levels
 * share the import transaction, as does the procedure that adjusts the sellers' items once the
 * order has been applied.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/clientes/DetalhesEntidade.h"
#include "server/modules/vendas/NiveisVenda.h"

// Remote sales: the registers exported to the sellers who work away, and
// the customer, order and quotation that the imports of their files look
// up and write, each in one transaction.
namespace {

// Builds one nested level of an import tree. Mestre names the query above it, and FieldLink is the
// column of this level that holds the key of the master row. The select has to agree with both: it
// filters that same column by :Pk and returns it among its fields. For example, QItensVendedores
// hangs from QVendedorPedido by FK_VENDEDORPEDIDOVENDA, and QVendedorPedido hangs in turn from
// QPedidoVenda by FK_PEDIDOVENDA, which makes a tree of three levels.
DefinicaoQuery NivelImportacao(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                               const char* FieldLink) {
  // The transaction is fixed here so that a level cannot end up in a different one from its
  // master, which would let parent and child rows be committed apart. The text arrives by value,
  // so moving it empties only the parameter: the constants passed by the callers keep their
  // content. The initialisers must follow the order in which the members are declared, as the
  // language requires of designated ones.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrImportaVendaRemota",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// Builds a level directly under the customer. The callers give only the names and the select, and
// that select must filter by the customer's key in :Pk and return FK_Entidades. A detail that
// hangs from another detail cannot be built here and needs NivelImportacao with its own master.
DefinicaoQuery NivelCliente(const char* Nome, const char* Atualizacao, std::string Sql) {
  // The master and the link are the same for the six customer details, so they are written once.
  // With QClientes, for instance, the result is a level whose FK_Entidades takes the Pk of the
  // QEntidades row. Renaming QEntidades in the module definition means changing it here too, since
  // nothing but the text joins them.
  return NivelImportacao(Nome, Atualizacao, std::move(Sql), "QEntidades", "FK_ENTIDADES");
}

// The customer of the company scope by its CNPJ or its CPF.
const std::string SqlEntidades =
    "select E.Pk, E.Fornecedor, E.Transportadora, E.Despesa, E.Cliente, E.Fk_TipoConceito, E.Fk_Situacao,\n"
    "  E.Fk_TipoBloqueio, E.Fk_TabelaPrecoVenda, E.Fk_GrupoEntidadesCliente, E.Fk_GrupoEmpresas, E.Fk_Empresas,\n"
    "  E.Fk_EntidadesTransportadora, E.Fk_CondicaoPagamento, E.Fk_Paises, E.Codigo, E.Nome, E.NomeReduzido,\n"
    "  E.CNPJ, E.InscricaoEstadual, E.InscricaoCCM, E.CPF, E.RG, E.DataCadastro, E.DataBloqueio, E.Obsconceito,\n"
    "  E.LimiteCredito, E.AcrescimoVenda, E.PessoaJuridica, E.ObservacaoBloqueio, E.Observacao, E.SimplesNacional\n"
    "from Entidades E\n"
    "where (E.CNPJ = :sCNPJ or E.CPF = :sCPF)\n"
    "  and " + EscopoEmpresa("E");

// Only the main address: type 2 for a legal person, type 1 for a natural one.
const char* const SqlEnderecoPrincipal =
    "select cast(A.Pk as integer) as Pk, A.FK_Estados, A.FK_Entidades, A.Endereco, A.FK_TipoEnderecos, A.Numero,\n"
    "  A.Bairro, A.Cidade, A.CEP, A.Complemento, A.CodigoMunicipio\n"
    "from EntidadesEnderecos A\n"
    "  join Entidades E on E.Pk = A.FK_Entidades\n"
    "where A.FK_ENTIDADES = :Pk\n"
    "  and A.FK_TipoEnderecos = case when E.PessoaJuridica = 'S' then 2 else 1 end";

// The customer's sales data, kept in a table apart from the entity and linked to it by
// FK_Entidades. An entity that has no row there simply gives an empty level. The key is read
// through a cast, which makes it an expression instead of a plain table column, so a new row may
// arrive without a key and take it from the table's trigger. Replacing the cast with the bare
// column would change how such rows are handled, even though the values read would be the same.
const char* const SqlClientes =
    "select cast(C.Pk as integer) as Pk, C.FK_Entidades, C.FK_MotivoIsencaoIcms, C.FK_TipoPagamentoRecebimento,\n"
    "  C.MensagemFiscal, C.IsentoIPI, C.ConsumidorFinal, C.ContribuinteIcms, C.InscricaoSuframa,\n"
    "  C.MargemLucroRevenda, C.ObservacaoPrecoVenda, C.Paga2a, C.Paga3a, C.Paga4a, C.Paga5a, C.Paga6a\n"
    "from Clientes C\n"
    "where C.FK_ENTIDADES = :Pk";

// The order an earlier import of the seller's document created: once for
// each of its seller rows of that seller marked external.
const char* const SqlPedidoRemoto =
    "select P.Pk, P.NumeroPedidoVenda, P.CodigoPedidoVendedor, P.FK_EntidadesTransportadora, P.FK_SituacaoPedido,\n"
    "  P.FK_OpNotaFiscal, P.FK_Entidades, P.FK_TabelaPreco, P.FK_Empresas, P.FK_Orcamento, P.DataEmissao,\n"
    "  P.FK_TipoFrete, P.FK_TipoCalculoIcms, P.FK_Usuarios, P.NumeroPedidoCliente, P.Mensagem,\n"
    "  P.DescontoPercentual, P.DescontoValor, P.ValorFrete, P.Observacao, P.ValorSeguro, P.ValorDespAcessoria,\n"
    "  P.TotalBruto, P.TotalLiquido, P.Referencia, P.LocalExpedicao, P.TotalIpi, P.TotalIcms, P.PesoBruto,\n"
    "  P.PesoLiquido, P.BaseICMS, P.BaseIPI, P.ValorServico, P.ValorISS, P.ValorIr, P.ValorPis, P.ValorCofins,\n"
    "  P.ValorCSLL, P.ValorOutrosImpServ, P.FK_EntidadesContato, P.Contato, P.DataEntrega,\n"
    "  P.FreteSeguroDespAcessBaseIpi, P.BaseIcmsSubstTrib, P.ValorIcmsSubstTrib, P.ValorIcmsZFM, P.ValorPisZFM,\n"
    "  P.ValorCofinsZFM, P.Arquivo,\n"
    "  P.EnderecoEntrega, P.NumeroEntrega, P.ComplementoEnderecoEntrega, P.BairroEntrega, P.CidadeEntrega,\n"
    "  P.UFEntrega, P.CEPEntrega, P.CnpjEntrega, P.CodigoMunicipioEntrega, P.Referente, P.DepartamentoContato,\n"
    "  P.ObsPrazoEntrega, P.Garantia, P.BaseFCPST, P.ValorFCPST, P.BaseIBSCBS, P.ValorIBSUF, P.ValorIBSMun,\n"
    "  P.ValorIBS, P.ValorCBS, P.ValorDiferimentoIBSUF, P.ValorDiferimentoIBSMun, P.ValorDiferimentoCBS,\n"
    "  P.ValorDevTribIBSUF, P.ValorDevTribIBSMun, P.ValorDevTribCBS, P.ValorIS\n"
    "from PedidoVenda P\n"
    "  join VendedorPedidoVenda VP on VP.FK_PedidoVenda = P.Pk\n"
    "where P.FK_Empresas = :FK_Empresas\n"
    "  and P.CodigoPedidoVendedor = :iCodigoPedidoVendedor\n"
    "  and VP.FK_Vendedor = :iFK_Vendedor and VP.Externo = 'S'";

// Reads every seller row of the order, not only the row by which the order was found. If an order
// has three sellers and only one of them is the external seller asked for, SqlPedidoRemoto finds
// the order through that one, and this level still brings all three with their commissions. Pk
// must stay in the list, because the sellers' items below are read by it. Externo must stay too,
// since a later search for the same document depends on its being 'S'.
const char* const SqlVendedorPedido =
    "select VP.Pk, VP.FK_Vendedor, VP.FK_PedidoVenda, VP.BaseComissao, VP.ValorComissao, VP.PercentualComissao,\n"
    "  VP.Externo\n"
    "from VendedorPedidoVenda VP\n"
    "where VP.FK_PEDIDOVENDA = :Pk";

// The quotation an earlier import of the seller's document created.
const char* const SqlOrcamentoRemoto =
    "select O.Pk, O.Fk_Vendedores, O.Fk_Empresas, O.Fk_Entidades, O.Fk_TabelaPreco, O.Fk_CondicaoPagamento,\n"
    "  O.FK_MotivoCancelamentoVenda, O.Codigo, O.DataEmissao, O.DataValidade, O.ValorBruto, O.PercDesconto,\n"
    "  O.ValorDesconto, O.TotalPagar, O.Mensagem, O.Fk_OpNotaFiscal, O.Fk_SituacaoOrcamento, O.FK_Usuarios,\n"
    "  O.Observacao, O.Referencia, O.LocalExpedicao, O.NumeroParcelas, O.Fk_TipoPagamentoRecebimento,\n"
    "  O.FK_EntidadesContato, O.Contato, O.QuantidadeDiasEntrega, O.Arquivo, O.BaseIcms, O.ValorIcms, O.BaseIpi,\n"
    "  O.ValorIpi, O.Fk_TipoFrete, O.Referente, O.ValorFrete, O.ValorSeguro, O.DepartamentoContato,\n"
    "  O.ObsPrazoEntrega, O.Garantia, O.Fk_TipoOrcamento, O.CodigoOrcamentoVendedor, O.BaseIcmsSubstTrib,\n"
    "  O.ValorIcmsSubstTrib, O.BaseFCPST, O.ValorFCPST,\n"
    "  E.Codigo as CodigoCliente, E.Nome as NomeCliente, S.Descricao as DescricaoSituacaoOrcamento,\n"
    "  V.Nome as NomeVendedor, U.Nome as NomeUsuarios,\n"
    "  (select cResult from Proc_PedidosOrcamento(O.Pk)) as PedidosOrcamento\n"
    "from Orcamento O\n"
    "  left outer join Entidades E on E.Pk = O.Fk_Entidades\n"
    "  left outer join SituacaoOrcamento S on S.Pk = O.Fk_SituacaoOrcamento\n"
    "  left outer join Vendedor V on V.Pk = O.Fk_Vendedores\n"
    "  left outer join Usuarios U on U.Pk = O.FK_Usuarios\n"
    "where O.FK_Empresas = :iFK_Empresas\n"
    "  and O.CodigoOrcamentoVendedor = :iCodigoOrcVendedor\n"
    "  and O.Fk_Vendedores = :iFk_Vendedor";

// Every grid item of the scope's products sold in an output unit, with its
// price today in the company's first sales price table, for no customer.
const std::string SqlProdutosExportar =
    "select G.Pk, G.CodigoProduto, G.Descricao, G.Ativo, U.CodigoUnidade, PV.PrecoProduto\n"
    "from Produtos PR\n"
    "  join GradeProduto G on G.FK_Produtos = PR.Pk\n"
    "  join UnidadeMedida U on U.Pk = PR.FK_UnidadeSaida\n"
    "  left outer join P_PrecoVendaProduto(:FK_Empresas, G.Pk,\n"
    "    (select first 1 CV.FK_TabelaPrecoVenda1 from ConfiguracaoVendas CV\n"
    "      where CV.FK_Empresas = :FK_Empresas order by CV.Pk), 0, current_date) PV on 1 = 1\n"
    "where " + EscopoEmpresa("PR") + "\n"
    "order by G.CodigoProduto";

// The scope's entities, all or those of one seller, each with its address,
// two telephones and e-mail when it has them.
const std::string SqlClientesExportar =
    "select E.Codigo, E.Nome, E.NomeReduzido, E.CNPJ, E.InscricaoEstadual, E.CPF, E.PessoaJuridica,\n"
    "  A.Endereco, A.Numero, A.Complemento, A.Bairro, A.Cidade, A.Cep, A.SiglaEstado,\n"
    "  T1.cTelefone as Telefone1, T2.cTelefone as Telefone2, I.cEndInternet as Email\n"
    "from Entidades E\n"
    "  left outer join Proc_EnderecoEntidade(E.Pk, 2, 1) A on 1 = 1\n"
    "  left outer join Proc_TelefoneEntidade(E.Pk, 2, 1) T1 on 1 = 1\n"
    "  left outer join Proc_TelefoneEntidade(E.Pk, 2, 2) T2 on 1 = 1\n"
    "  left outer join Proc_EndInternetEntidade(E.Pk, 1, 2) I on 1 = 1\n"
    "where " + EscopoEmpresa("E") + "\n"
    "  and (cast(:FK_Vendedor as integer) = 0\n"
    "    or exists (select 1 from VendedorCliente VC where VC.FK_Entidades = E.Pk\n"
    "      and VC.FK_Vendedores = :FK_Vendedor))\n"
    "order by E.Nome";

}  // namespace

// Each import query has an update of its own, and the export queries have none. A new level needs
// both entries, spelled alike, because the names are joined only as text. Masters are listed ahead
// of their details: QPedidoVenda comes before QItensPedido, which comes before QEntregaPedido.
// Nested levels have no provider, as their rows travel inside the root's.
// SPAjustaItensVendedorPedido belongs to the import transaction so that it can see the order rows
// just applied there, and it must run after them. Its provider names the procedure as its data
// set, where the others name a query.
extern const DefinicaoModulo DMVendaRemota{
    .Classe = "TRDMVendaRemota",
    .Transacoes = {{"TrExportaCadastros"}, {"TrImportaVendaRemota"}},
    .Atualizacoes = {{.Nome = "updEntidades", .Tabela = "ENTIDADES"},
                     {.Nome = "updEnderecos", .Tabela = "ENTIDADESENDERECOS"},
                     {.Nome = "updTelefones", .Tabela = "ENTIDADESTELEFONE"},
                     {.Nome = "updInternet", .Tabela = "ENTIDADESINTERNET"},
                     {.Nome = "updVendedores", .Tabela = "VENDEDORCLIENTE"},
                     {.Nome = "updClientes", .Tabela = "CLIENTES"},
                     {.Nome = "updContatos", .Tabela = "ENTIDADESCONTATO"},
                     {.Nome = "updPedidoVenda", .Tabela = "PEDIDOVENDA"},
                     {.Nome = "updItensPedido", .Tabela = "ITENSPEDIDOVENDA"},
                     {.Nome = "updEntregaPedido", .Tabela = "ENTREGAPEDIDOVENDA"},
                     {.Nome = "updVendedorPedido", .Tabela = "VENDEDORPEDIDOVENDA"},
                     {.Nome = "updItensVendedores", .Tabela = "ITENSVENDEDORPEDIDO"},
                     {.Nome = "updTituloPedido", .Tabela = "DEFINICAOTITULOPEDIDO"},
                     {.Nome = "updParcelasPedido", .Tabela = "DEFINICAOPARCELASPEDIDO"},
                     {.Nome = "updOrcamento", .Tabela = "ORCAMENTO"},
                     {.Nome = "updItensOrcamento", .Tabela = "ITENSORCAMENTO"},
                     {.Nome = "updDefinicaoPagto", .Tabela = "DEFINICAOPAGTOORCAMENTO"}},
    .Queries =
        {{.Nome = "QProdutosExportar", .Sql = SqlProdutosExportar, .Transacao = "TrExportaCadastros"},
         {.Nome = "QCondPgtoExportar",
          .Sql = "select C.Pk, C.Codigo, C.Descricao\n"
                 "from CondicaoPagamento C\n"
                 "where " + EscopoEmpresa("C") + "\n"
                 "order by C.Codigo",
          .Transacao = "TrExportaCadastros"},
         {.Nome = "QClientesExportar", .Sql = SqlClientesExportar, .Transacao = "TrExportaCadastros"},
         {.Nome = "QEntidades", .Sql = SqlEntidades, .Transacao = "TrImportaVendaRemota", .Atualizacao = "updEntidades"},
         NivelCliente("QEnderecos", "updEnderecos", SqlEnderecoPrincipal),
         NivelCliente("QTelefones", "updTelefones", SqlTelefonesEntidade),
         NivelCliente("QInternet", "updInternet", SqlInternetEntidade(true)),
         NivelCliente("QVendedores", "updVendedores", SqlVendedoresEntidade),
         NivelCliente("QClientes", "updClientes", SqlClientes),
         NivelCliente("QContatos", "updContatos", SqlContatosEntidade),
         {.Nome = "QPedidoVenda",
          .Sql = SqlPedidoRemoto,
          .Transacao = "TrImportaVendaRemota",
          .Atualizacao = "updPedidoVenda"},
         NivelImportacao("QItensPedido", "updItensPedido", SqlItensPedidoVenda(false), "QPedidoVenda",
                         "FK_PEDIDOVENDA"),
         NivelImportacao("QEntregaPedido", "updEntregaPedido", SqlEntregaPedido, "QItensPedido",
                         "FK_ITENSPEDIDOVENDA"),
         NivelImportacao("QVendedorPedido", "updVendedorPedido", SqlVendedorPedido, "QPedidoVenda", "FK_PEDIDOVENDA"),
         // The item is read as an expression: P_AjustaItensVendedorPedido
         // links the row after the apply.
         NivelImportacao("QItensVendedores", "updItensVendedores", SqlItensVendedorPedido, "QVendedorPedido",
                         "FK_VENDEDORPEDIDOVENDA"),
         NivelImportacao("QTituloPedido", "updTituloPedido", SqlTituloPedido(false), "QPedidoVenda",
                         "FK_PEDIDOVENDA"),
         NivelImportacao("QParcelasPedido", "updParcelasPedido", SqlParcelasPedido, "QTituloPedido",
                         "FK_DEFINICAOTITULOPEDIDO"),
         {.Nome = "QOrcamento", .Sql = SqlOrcamentoRemoto, .Transacao = "TrImportaVendaRemota", .Atualizacao = "updOrcamento"},
         NivelImportacao("QItensOrcamento", "updItensOrcamento", SqlItensOrcamento, "QOrcamento", "FK_ORCAMENTO"),
         NivelImportacao("QDefinicaoPagto", "updDefinicaoPagto", SqlDefinicaoPagtoOrcamento, "QOrcamento",
                         "FK_ORCAMENTO")},
    .Procedimentos = {{"SPAjustaItensVendedorPedido", "P_AJUSTAITENSVENDEDORPEDIDO", "TrImportaVendaRemota"}},
    .Provedores = {{.Nome = "dspProdutosExportar", .DataSet = "QProdutosExportar", .SomenteLeitura = true},
                   {.Nome = "dspCondPgtoExportar", .DataSet = "QCondPgtoExportar", .SomenteLeitura = true},
                   {.Nome = "dspClientesExportar", .DataSet = "QClientesExportar", .SomenteLeitura = true},
                   {.Nome = "dspCadClientes", .DataSet = "QEntidades"},
                   {.Nome = "dspCadPedidoVenda", .DataSet = "QPedidoVenda"},
                   {.Nome = "dspAjustaItensVendedorPedido", .DataSet = "SPAjustaItensVendedorPedido"},
                   {.Nome = "dspCadOrcamento", .DataSet = "QOrcamento"}},
};
