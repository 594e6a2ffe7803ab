/*
 * Answers stock enquiries with five independent, read-only queries, none a detail of another. Four
 * select from stored procedures, so balances and prices are worked out in the database and this
 * code only names the columns and passes the arguments. The fifth reads the product's documents
 * straight from their table. Each provider lists in ChavesMestre the keys it takes and the table
 * each belongs to.
 */
#include "server/modules/Modulos.h"

// Stock available for sale: the balance and price of one grid item, of the
// grid items of a product, the lists by search and by customer, and the
// documents of a product. The filters reach the procedures as parameters.
namespace {

// Fills in what the four procedure queries share. The transaction name must match the one declared
// in Transacoes below. Fields not set here keep their defaults, so a query that needs a master or
// an update must be written out in full.
DefinicaoQuery ConsultaDisponivel(const char* Nome, const std::string& Sql) {
  return {.Nome = Nome, .Sql = Sql, .Transacao = "TrConDisponivelVenda"};
}

}  // namespace

// Procedure arguments go by position, so their order matters more than their names, which vary in
// spelling between queries. iFK_Produto is a GRADEPRODUTO key, whose FK_PRODUTOS leads to the
// product, while iFK_Produtos is a PRODUTOS key; one put in place of the other would point to an
// unrelated row. The grid list is sorted by CODIGOPRODUTO, but the lists by search and by customer
// have no order by and come in whatever order their procedures return rows.
extern const DefinicaoModulo DMConDisponivelVendas{
    .Classe = "TRDMConDisponivelVendas",
    .Transacoes = {{"TrConDisponivelVenda"}},
    .Queries = {ConsultaDisponivel("QConDisponivelVenda",
                                   "select NSALDO, NPRECO\n"
                                   "from P_SALDOPRODUTODISPONIVELVENDA(:iFK_Empresa, :iFK_Produto, :iFK_TabelaPrecoVenda,\n"
                                   "  'S', :sConsolidaEstoque)"),
                ConsultaDisponivel("QGradeDisponivelVenda",
                                   "select CODIGOPRODUTO, CODIGOBARRA, DESCRICAOALTERNATIVA, SALDODISPONIVELVENDAS,\n"
                                   "  PRECODEFAULT\n"
                                   "from PROC_SALDODISPONIVELVENDASGRADE(:iFK_Empresa, :iFK_Produtos, :iFK_TabelaPrecoVenda,\n"
                                   "  'S', 'N')\n"
                                   "order by CODIGOPRODUTO"),
                ConsultaDisponivel("QProdutosDisponivelVenda",
                                   "select PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, REFERENCIA, DESCRICAO, CODIGOUNIDADE,\n"
                                   "  SALDODISPONIVELVENDAS, ESTOQUEEMPENHADO, PRECODEFAULT, QTDEEMBALAGEM\n"
                                   "from PROC_PRODUTOSDISPONIVEISVENDA(:iFk_Empresas, :iFk_GrupoEmpresas,\n"
                                   "  :iFK_TabelaPrecoVenda, :iFk_Marcas, :iFK_TipoGrupoProdutos, :iFK_GrupoProdutos,\n"
                                   "  :sTipoPesquisa, :sExpressaoPesquisa)"),
                ConsultaDisponivel("QProdDispVendaPorCliente",
                                   "select PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOPRODUTOCLIENTE, DESCRICAO, CODIGOUNIDADE,\n"
                                   "  SALDODISPONIVELVENDAS, ESTOQUEEMPENHADO, PRECODEFAULT\n"
                                   "from PROC_PRODDISPVENDAPORCLIENTE(:iFk_Empresas, :iFk_GrupoEmpresas, :cConsolidaGrupo,\n"
                                   "  :iFK_Entidades)"),
                {.Nome = "QDocumentosProduto",
                 .Sql = "select PK, DESCRICAO, ARQUIVO from DOCUMENTOSPRODUTO\n"
                        "where FK_PRODUTOS = :iFK_Produtos\n"
                        "order by PK"}},
    .Provedores = {{.Nome = "dspConDisponivelVenda",
                    .DataSet = "QConDisponivelVenda",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Produto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}},
                                     {"iFK_TabelaPrecoVenda", "TABELAPRECOVENDA"}}},
                   {.Nome = "dspGradeDisponivelVenda",
                    .DataSet = "QGradeDisponivelVenda",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Produtos", "PRODUTOS"}, {"iFK_TabelaPrecoVenda", "TABELAPRECOVENDA"}}},
                   {.Nome = "dspProdutosDisponivelVenda",
                    .DataSet = "QProdutosDisponivelVenda",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_TabelaPrecoVenda", "TABELAPRECOVENDA"}}},
                   {.Nome = "dspProdDispVendaPorCliente",
                    .DataSet = "QProdDispVendaPorCliente",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Entidades", "ENTIDADES"}}},
                   {.Nome = "dspDocumentosProduto",
                    .DataSet = "QDocumentosProduto",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Produtos", "PRODUTOS"}}}},
};
