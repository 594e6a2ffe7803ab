/*
 * Builds the SQL behind product, invoice, order and production labels and registers it as one
 * module definition. The small helpers run once, while the definition is being constructed at
 * program start, and each returns a text fragment that is pasted into a larger select. They
 * therefore rely on aliases of the enclosing query: G for the grid item, N for the outgoing
 * invoice. A client's request reaches a provider, which names the data set whose select is run.
 * All the queries share one transaction, and the stock entry is the one data set with an update
 * object, so the other paths only read.
 */
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The data of product labels: one grid item with one row per grid attribute
// of its composition (one row with empty attributes when it has none), its
// product's brand and first group, and its price in two sale tables for a
// customer today. The orders that are not cancelled, one or all, within an
// issue period (an empty date leaves its side open), with their items, for
// the labels of the items' packages. The stock entries of the labelled quantities: the query
// never answers rows, only inserts them, the key given by the database when
// the client sends none. The labels of outgoing invoices: the company's
// invoices by series, invoice, customer and an issue period (the empty date
// leaves its side open), by series and number; the items of one invoice with
// what an item label prints, one row per production order that fed the item
// (one with none); and one invoice with its billing and delivery addresses.
// The items of one purchase order with its number, date and company.
// One production order with one row per origin (its sales order delivery,
// customer and the customer's code of the product), one row when it has none.
// The variants of a reference in any letter case within the company or its
// group: one row per group of the product and attribute of the variant's
// composition, with the price of the sale table.
namespace {

// Returns a scalar subquery in its own parentheses, ready to stand as a column of a select. Tabela
// is the name of the parameter that will carry the sale table's key, not the key itself, so two
// calls with different names give two prices in one row. The company and customer parameters keep
// fixed names and are shared by both calls. When the procedure answers no row the column is null,
// and the label's row still comes.
const std::string Preco(const char* Tabela) {
  // With PkTabelaPreco1 the procedure's third argument becomes :PkTabelaPreco1, and with
  // PkTabelaPreco2 it becomes :PkTabelaPreco2. A customer key of 0 turns into null through nullif,
  // so the procedure never receives 0 as a customer, while a key such as 57 passes unchanged. The
  // date is the database server's current_date, not the client's. G.Pk ties the subquery to the
  // row being read, so the enclosing select must name the grid item G.
  return std::string("(select PRECOPRODUTO from P_PRECOVENDAPRODUTO(:PkEmpresa, G.Pk, :") + Tabela +
         ", nullif(:PkCliente, 0), current_date))";
}

// The side of the issue period, open for a null or the empty date.
std::string LimiteEmissaoEtiqueta(const char* Parametro, const char* Comparacao) {
  // For dEmissaoInicial and >= the text is an or of two tests: the parameter is null or
  // 1899-12-30, or N.DataEmissao >= :dEmissaoInicial. Coalesce folds null into the empty date, so
  // one comparison covers both ways of leaving the side open. The outer parentheses are required,
  // because the callers join the fragment with "and" and a bare "or" would let rows escape the
  // company filter. Both bounds include their own day. An invoice without an issue date passes
  // only while the sides are open, since a comparison with null is not true.
  return std::string("(coalesce(cast(:") + Parametro + " as date), date '1899-12-30') = date '1899-12-30' or N.DataEmissao " +
         Comparacao + " :" + Parametro + ")";
}

// The address columns of the alias, each named with the suffix.
std::string EnderecoEtiqueta(const char* A, const char* Sufixo) {
  // Starts empty, and that emptiness is what marks the first column in the loop below, so nothing
  // may be put into it beforehand or the list would open with a comma.
  std::string Colunas;
  // With F and Faturamento the list reads F.Endereco as EnderecoFaturamento, F.Numero as
  // NumeroFaturamento, and so on to F.CEP as CEPFaturamento. The suffix is needed because the
  // invoice query reads the same table under two aliases: without it the billing and delivery
  // columns would carry equal names and a reader by name could not tell them apart. A column added
  // here appears in both address sets at once, and must exist in EnderecosNFSaida.
  for (const char* C : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "UF", "CEP"})
    Colunas += std::string(Colunas.empty() ? "  " : ", ") + A + "." + C + " as " + C + Sufixo;
  // The list ends without a comma or a line break. The invoice query supplies them itself: a comma
  // and a new line between the billing and the delivery list, and a plain new line before its
  // "from". A trailing comma added here would break the statement in both places.
  return Colunas;
}

// Joins one address of the given type to the invoice N under the alias A, which must be the same
// alias passed to EnderecoEtiqueta for the matching columns: F goes with type 2 and the
// Faturamento names, T with type 4 and the Entrega names. Choosing the lowest key keeps the
// invoice at one row even when it has several addresses of a type. If keys 31 and 48 both qualify,
// 31 is joined. When none qualifies, min gives null, the outer join finds nothing, and the address
// columns come back null while the invoice remains.
std::string JuncaoEnderecoEtiqueta(const char* A, int Tipo) {
  // For T and 4 this yields a left outer join of EnderecosNFSaida T on T.Pk equal to the smallest
  // Y.Pk with Y.FK_TipoEndereco = 4. The inner alias Y is fixed, so A must not be Y. The closing
  // line break matters: the caller appends the second join and then "where" directly, and without
  // it the words would run into the parenthesis.
  return std::string("  left outer join EnderecosNFSaida ") + A + " on " + A +
         ".Pk = (select min(Y.Pk) from EnderecosNFSaida Y where Y.FK_NotaFiscalSaida = N.Pk and Y.FK_TipoEndereco = " +
         std::to_string(Tipo) + ")\n";
}

}  // namespace

// The extern gives this constant external linkage, which a const at namespace scope lacks by
// default. Joins decide the row counts. A variant with two groups and three attributes comes six
// times from QVariantesReferencia. An invoice without items still gives one row with null item
// columns, whereas a purchase order without items gives none. Orders with a null situation stay in
// QPedidosVenda, because "is distinct from 3" is true for null. The production order numbers its
// rows by origin key, so three origins give CodItem 1, 2 and 3, and an order with no origin gives
// 1.
extern const DefinicaoModulo DMImpressaoEtiquetas{
    .Classe = "TRDMImpressaoEtiquetas",
    .Transacoes = {{"TrImpressaoEtiquetas"}},
    .Atualizacoes = {{.Nome = "updCadLctoEstoque",
                      .Tabela = "LANCAMENTOESTOQUE",
                      .Insere = "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, DOCUMENTO,\n"
                                "  FK_OPFISICAESTOQUE, DATALANCAMENTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO,\n"
                                "  OBSERVACAO, VALORTOTAL)\n"
                                "values (:PK, :FK_EMPRESAS, :FK_GRADEPRODUTOS, :DOCUMENTO, :FK_OPFISICAESTOQUE,\n"
                                "  :DATALANCAMENTO, :FK_UNIDADEMEDIDA, :QUANTIDADE, :VALORUNITARIO, :OBSERVACAO,\n"
                                "  :VALORTOTAL)"}},
    .Queries = {{.Nome = "QImpressaoEtiquetas",
                 .Sql = "select G.Pk, G.CodigoProduto, G.CodigoBarra, G.Referencia, P.Referencia as ReferenciaProduto,\n"
                        "  P.PrecoCusto, P.FK_UnidadeEstoque, P.FK_TipoCodigoBarras, G.Descricao,\n"
                        "  G.DescricaoAlternativa, A.Descricao as DescricaoAtributo, T.Descricao as DescricaoTipoGrade,\n"
                        "  M.Descricao as DescricaoMarca,\n"
                        "  (select first 1 GP.Descricao from GrupoPorProduto GG\n"
                        "     join GrupoProdutos GP on GP.Pk = GG.FK_GrupoProdutos\n"
                        "   where GG.FK_Produtos = P.Pk order by GG.Pk) as DescricaoGrupo,\n"
                        "  " + Preco("PkTabelaPreco1") + " as PrecoTabela1,\n"
                        "  " + Preco("PkTabelaPreco2") + " as PrecoTabela2\n"
                        "from GradeProduto G\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left outer join Marcas M on M.Pk = P.FK_Marcas\n"
                        "  left outer join ComposicaoGradeProduto C on C.FK_GradeProduto = G.Pk\n"
                        "  left outer join AtributosGradePossiviesProduto AP on AP.Pk = C.FK_AtributosGradePossiveisProdu\n"
                        "  left outer join AtributosTiposGrade A on A.Pk = AP.FK_AtributosTiposGrade\n"
                        "  left outer join TiposGrade T on T.Pk = A.FK_TiposGrade\n"
                        "where G.Pk = :PkGradeProduto\n"
                        "order by C.Pk",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "QCadLctoEstoque",
                 .Sql = "select Pk, FK_Empresas, FK_GradeProdutos, Documento, FK_OpFisicaEstoque, DataLancamento,\n"
                        "  FK_UnidadeMedida, Quantidade, ValorUnitario, Observacao, ValorTotal\n"
                        "from LancamentoEstoque\n"
                        "where 1 = 0",
                 .Transacao = "TrImpressaoEtiquetas",
                 .Atualizacao = "updCadLctoEstoque"},
                {.Nome = "QVariantesReferencia",
                 .Sql = "select G.Pk GRADE, P.Pk PRODUTO, G.Referencia REFERENCIA, G.CodigoProduto CODIGOPRODUTO,\n"
                        "  P.FK_Marcas, P.FK_ClassificacaoFiscalIPI, GP.FK_GrupoProdutos, P.PrecoCusto,\n"
                        "  (select first 1 V.Valor from PrecoVenda V\n"
                        "   where V.FK_Produtos = P.Pk and V.FK_TabelaPrecoVenda = :FK_TabelaPrecoVenda\n"
                        "   order by V.DataAtualizacao desc, V.Pk desc) PRECOVENDA,\n"
                        "  A.FK_AtributosTiposGrade ATRIBUTO, T.FK_TiposGrade TIPOGRADE, P.FK_UnidadeEstoque,\n"
                        "  P.FK_TipoCodigoBarras\n"
                        "from GradeProduto G\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "  left outer join GrupoPorProduto GP on GP.FK_Produtos = P.Pk\n"
                        "  left outer join ComposicaoGradeProduto C on C.FK_GradeProduto = G.Pk\n"
                        "  left outer join AtributosGradePossiviesProduto A on A.Pk = C.FK_AtributosGradePossiveisProdu\n"
                        "  left outer join GradesPossiveisProduto T on T.Pk = A.FK_GradesPossiveisProduto\n"
                        "where " + EscopoEmpresa("P") + "\n"
                        "  and upper(G.Referencia) = upper(cast(:cReferencia as varchar(60)))\n"
                        "order by G.Pk, GP.Pk, C.Pk",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "QPedidosVenda",
                 .Sql = "select P.Pk, P.NumeroPedidoVenda, P.DataEmissao, P.NumeroPedidoCliente, E.Nome\n"
                        "from PedidoVenda P\n"
                        "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
                        "where P.FK_Empresas = :FK_Empresas\n"
                        "  and P.FK_SituacaoPedido is distinct from 3\n"
                        "  and (coalesce(cast(:iFK_PedidoVenda as integer), 0) = 0 or P.Pk = :iFK_PedidoVenda)\n"
                        "  and (cast(:dEmissaoInicial as date) is null or P.DataEmissao >= :dEmissaoInicial)\n"
                        "  and (cast(:dEmissaoFinal as date) is null or P.DataEmissao <= :dEmissaoFinal)\n"
                        "order by P.NumeroPedidoVenda",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "qItensPedidoVenda",
                 .Sql = "select I.Pk, I.FK_PedidoVenda, I.CodigoItem, I.DescricaoProduto as DescricaoProdutoPedido,\n"
                        "  I.Quantidade as QuantidadeItem, G.CodigoProduto, G.Descricao as DescricaoProduto\n"
                        "from ItensPedidoVenda I\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "where I.FK_PedidoVenda = :Pk\n"
                        "order by I.CodigoItem",
                 .Transacao = "TrImpressaoEtiquetas",
                 .Mestre = "QPedidosVenda"},
                {.Nome = "QSelEtiquetaCodBarrasNotaFiscal",
                 .Sql = "select S.SerieNotaFiscal, N.Pk, N.CodigoNota, N.DataEmissao, N.NomeCliente, N.TotalNotaSaida,\n"
                        "  N.PedidoCliente, N.DataSaida\n"
                        "from NotaFiscalSaida N\n"
                        "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
                        "where N.FK_Empresas = :iPkEmpresa\n"
                        "  and (coalesce(cast(:iPkSerieNota as integer), 0) = 0 or N.FK_SerieNota = :iPkSerieNota)\n"
                        "  and (coalesce(cast(:iPkNota as integer), 0) = 0 or N.Pk = :iPkNota)\n"
                        "  and (coalesce(cast(:iPkEntidade as integer), 0) = 0 or N.FK_Entidades = :iPkEntidade)\n"
                        "  and " + LimiteEmissaoEtiqueta("dEmissaoInicial", ">=") + "\n"
                        "  and " + LimiteEmissaoEtiqueta("dEmissaoFinal", "<=") + "\n"
                        "order by S.SerieNotaFiscal, N.CodigoNota",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "QEtiquetaItensNotaFiscal",
                 .Sql = "select E.Nome, E.NomeReduz, E.CNPJ, N.CodigoNota, N.PedidoCliente, N.DataEmissao as DataEmissaoNota,\n"
                        "  S.SerieNotaFiscal, C.CodigoProdutoCliente, I.Pk, I.CodItem, I.CodigoProduto,\n"
                        "  I.DescricaoProduto as DescricaoProdutoNota, I.QuantidadeItem, I.PesoBruto, I.PesoLiquido,\n"
                        "  I.NumeroPedidoCliente, G.Descricao as DescricaoProduto, O.Codigo as CodigoOP,\n"
                        "  O.DataEmissao as DataEmissaoOP\n"
                        "from NotaFiscalSaida N\n"
                        "  left outer join Empresas E on E.Pk = N.FK_Empresas\n"
                        "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n"
                        "  left outer join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "  left outer join ClienteProduto C on C.Pk = (select min(X.Pk) from ClienteProduto X\n"
                        "    where X.FK_Entidades = N.FK_Entidades and X.FK_Produtos = G.FK_Produtos)\n"
                        "  left outer join EntregaPedVendaRealizado R on R.FK_ItensNotaFiscalSaida = I.Pk\n"
                        "  left outer join EntregaPedidoVenda P on P.FK_ItensPedidoVenda = R.FK_ItensPedidoVenda\n"
                        "  left outer join OrigemProducao Z on Z.FK_EntregaPedidoVenda = P.Pk\n"
                        "  left outer join OrdemProducao O on O.Pk = Z.FK_OrdemProducao\n"
                        "where N.Pk = :iPkNota\n"
                        "order by I.CodItem, O.Codigo",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "qEtiquetaOrdemProducao",
                 .Sql = "select cast(O.Pk as integer) as Pk, O.Codigo, O.DataEmissao, O.Quantidade,\n"
                        "  O.DescricaoProduto as DescricaoProdutoOP, G.Descricao as DescricaoProduto, G.CodigoProduto,\n"
                        "  (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
                        "    where CP.FK_Entidades = E.Pk and CP.FK_Produtos = G.FK_Produtos order by CP.Pk)\n"
                        "    as CodigoProdutoCliente,\n"
                        "  EP.DataPrevista, cast(PV.Pk as integer) as iPkPedidoVenda, PV.NumeroPedidoVenda,\n"
                        "  E.Nome as NomeCliente, cast(row_number() over (order by R.Pk) as integer) as CodItem\n"
                        "from OrdemProducao O\n"
                        "  left outer join GradeProduto G on G.Pk = O.FK_GradeProduto\n"
                        "  left outer join OrigemProducao R on R.FK_OrdemProducao = O.Pk\n"
                        "  left outer join EntregaPedidoVenda EP on EP.Pk = R.FK_EntregaPedidoVenda\n"
                        "  left outer join ItensPedidoVenda IP on IP.Pk = EP.FK_ItensPedidoVenda\n"
                        "  left outer join PedidoVenda PV on PV.Pk = IP.FK_PedidoVenda\n"
                        "  left outer join Entidades E on E.Pk = PV.FK_Entidades\n"
                        "where O.Pk = :iPkOrdemProducao\n"
                        "order by R.Pk",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "qEtiquetaItensPedidoCompra",
                 .Sql = "select P.CodigoPedido, P.DataEmissao, E.Nome, E.NomeReduz, E.CNPJ, I.Pk, I.CodigoItem,\n"
                        "  I.DescricaoProduto as DescricaoProdutoPedido, I.Quantidade as QuantidadeItem, G.CodigoProduto,\n"
                        "  G.Descricao as DescricaoProduto\n"
                        "from PedidoCompra P\n"
                        "  left outer join Empresas E on E.Pk = P.FK_Empresas\n"
                        "  join ItensPedidoCompra I on I.FK_PedidoCompra = P.Pk\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "where P.Pk = :iPkPedidoCompra\n"
                        "order by I.CodigoItem",
                 .Transacao = "TrImpressaoEtiquetas"},
                {.Nome = "qDadosEtiquetaNotaFiscalSaida",
                 .Sql = "select N.CodigoNota, N.PedidoCliente, N.DataEmissao as DataEmissaoNota, N.NomeCliente,\n"
                        "  S.SerieNotaFiscal,\n" +
                        EnderecoEtiqueta("F", "Faturamento") + ",\n" + EnderecoEtiqueta("T", "Entrega") + "\n" +
                        "from NotaFiscalSaida N\n"
                        "  left outer join SerieNota S on S.Pk = N.FK_SerieNota\n" +
                        JuncaoEnderecoEtiqueta("F", 2) + JuncaoEnderecoEtiqueta("T", 4) +
                        "where N.Pk = :iPk",
                 .Transacao = "TrImpressaoEtiquetas"}},
    .Provedores = {{.Nome = "dspImpressaoEtiquetas", .DataSet = "QImpressaoEtiquetas", .SomenteLeitura = true},
                   {.Nome = "dspCadLctoEstoque", .DataSet = "QCadLctoEstoque"},
                   {.Nome = "dspVariantesReferencia", .DataSet = "QVariantesReferencia", .SomenteLeitura = true},
                   {.Nome = "dspPedidosVenda", .DataSet = "QPedidosVenda", .SomenteLeitura = true},
                   {.Nome = "dspSelEtiquetaCodBarrasNotaFiscal", .DataSet = "QSelEtiquetaCodBarrasNotaFiscal",
                    .SomenteLeitura = true},
                   {.Nome = "dspEtiquetaItensNotaFiscal", .DataSet = "QEtiquetaItensNotaFiscal", .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkNota", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspDadosEtiquetaNotaFiscalSaida", .DataSet = "qDadosEtiquetaNotaFiscalSaida",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPk", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspEtiquetaOrdemProducao", .DataSet = "qEtiquetaOrdemProducao", .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkOrdemProducao", "ORDEMPRODUCAO"}}},
                   {.Nome = "dspEtiquetaItensPedidoCompra", .DataSet = "qEtiquetaItensPedidoCompra",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkPedidoCompra", "PEDIDOCOMPRA"}}}},
};
