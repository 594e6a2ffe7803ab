/*
 * Declares a module as data: named SQL texts, and one provider per text that refers to it by name.
 * A request enters through a provider, whose DataSet picks the query that is run with the caller's
 * named parameters. Most texts select from a stored procedure as if it were a table, so calculated
 * values arrive as ordinary rows; the product entry data and the entity addresses are read
 * straight from tables instead. The queries share a single transaction name, set in one helper.
 * The quotation change goes through the same select path, but its provider also carries a master
 * key and a right.
 */
#include <string>
#include <utility>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// The procedures that forms call while a document is typed: the tax data,
// price and stock of a product, the fiscal nature of a line, unit
// conversion, the Simples rates, earlier service retentions, an entity's
// addresses, CEST codes, the quotation header change and the system alerts
// of the main window. Each provider selects its procedure's outputs under
// the names the forms read; the rules live beside the procedures in the
// schema.
namespace {

// Gives each query of this module its fixed part, the transaction name, which has to stay equal to
// the one entry in Transacoes below; renaming only one of them would leave the queries pointing at
// a transaction the module doesn't declare. Both strings are taken by value and moved into the
// result, so literals and texts joined at run time, such as the address union, go through the same
// call. No Atualizacao is set here, so a query that needs one has to be written out in full. The
// designated initializers must follow the order in which DefinicaoQuery declares its fields.
DefinicaoQuery Consulta(std::string Nome, std::string Sql) {
  return {.Nome = std::move(Nome), .Sql = std::move(Sql), .Transacao = "TrProcedures"};
}

// One row of an entity's addresses of the given types, the first by key.
std::string EnderecoEntidade(const std::string& Tipos) {
  // Tipos is pasted into the SQL as the inside of an IN list, not bound as a parameter, so pass
  // only constants written in code, separated by commas; an empty text would give "in ()", which
  // doesn't parse. The outer select wraps the branch so that its "first 1" and "order by" stay its
  // own when branches are joined by a union. The key decides, not the type: for "1, 2", an address
  // with PK 7 of type 2 wins over one with PK 9 of type 1. The left join keeps an address without
  // a state, and no match gives no row.
  return "select * from (select first 1 E.FK_TIPOENDERECOS, E.ENDERECO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, E.CIDADE,\n"
         "  E.CEP, E.CODIGOMUNICIPIO, E.CNPJ, S.SIGLAESTADOS\n"
         "  from ENTIDADESENDERECOS E left join ESTADOS S on S.PK = E.FK_ESTADOS\n"
         "  where E.FK_ENTIDADES = :iFK_Entidades and E.FK_TIPOENDERECOS in (" +
         Tipos + ") order by E.PK)";
}

}  // namespace

// A namespace-level const is private to its unit by default, so "extern" is what lets other units
// link to it. Each provider's DataSet must repeat a query's Nome exactly. The address query joins
// three branches with disjoint types, so it yields zero to three rows: an entity with types 1, 2
// and 6 gets two, one from the first branch and one for 6. No outer "order by" fixes their order,
// so tell them apart by FK_TIPOENDERECOS. All branches share the parameter iFK_Entidades. In the
// fiscal nature query, left joins keep the procedure's row even when no nature matches.
extern const DefinicaoModulo DMProcedures{
    .Classe = "TRDMProcedures",
    .Transacoes = {{"TrProcedures"}},
    .Queries =
        {Consulta("QAlertasSistema",
                  "select IFK_EMPRESAS, SNOMEEMPRESA, IPKALERTA, SALERTA, IRETORNOAUX, DRETORNOAUX, SRETORNOAUX\n"
                  "from P_ALERTASSISTEMA(:iPkSistema, :iPkUsuario)"),
         Consulta("QSitTribIcmsProduto",
                  "select ISITUACAOTRIBUTARIAICMS, NREDUCAOICMS, NALIQUOTAICMS, NIVASUBSTTRIB, NREDUCAOICMSST,\n"
                  "  NALIQUOTAICMSST\n"
                  "from P_SITTRIBUTICMSPORESTADO(:iPkEmpresa, :iPkOpNotaFiscal, :iPkEntidade, :iPkGradeProduto)"),
         Consulta("QAliquotaIcmsOperacao",
                  "select NRESULT as ALIQUOTAICMS\n"
                  "from PROC_ALIQUOTAICMSOPERACAO(:FK_EMPRESAS, :FK_OPNOTAPRODUTO, :FK_CLIFOR, :FK_GRADEPRODUTO)"),
         Consulta("QNaturezaFiscalProduto",
                  "select P.IFK_NATUREZAFISCAL, N.CODIGONATUREZA, N.DESCRICAO, N.FK_OPFISICAESTOQUE, N.FK_MENSAGEMPADRAO,\n"
                  "  N.INCORPORANOTOTAL, N.LANCAMATPRIMABENEF, N.GERAFINANCEIRO, O.PERMITENEGATPRIMEIRO,\n"
                  "  O.PERMITENEGATSEGUNDO, O.FK_ESTOQUELCTO1\n"
                  "from P_NATUREZAFISCALPRODUTO(:iPkEmpresa, :iPkEntidade, :iPkGradeProduto, :iPkOpNota,\n"
                  "  :iPkSituacaoTributariaIcms) P\n"
                  "left join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL\n"
                  "left join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE"),
         Consulta("QInformacoesProdutoNF",
                  "select SDESCRICAOPRODUTO, SCODIGOPRODUTOCLIENTE, NPESOBRUTOUNIDESTOQUE, NPESOLIQUIDOUNIDESTOQUE,\n"
                  "  NPESOBRUTO, NPESOLIQUIDO, NMULTIPLOPARAVENDA, STRIBUTADOINSS, NPERCDESCONTOMAXIMO,\n"
                  "  IFK_TIPOPRODUTO, ICODIGOSERVICO, IFK_UNIDADEESTOQUE, IFK_UNIDADESAIDA, SINFORMACOESTECNICAS,\n"
                  "  CCLASSIFICACAOFISCALIPI, NPERCENTUALTOTALIMPOSTOS, IFK_ORIGEMMERCADORIA, NALIQUOTAII, SCEST,\n"
                  "  IFK_SITUACAOTRIBUTARIAIPI, IFK_ENQUADRAMENTOIPI, NALIQUOTAIPI, IFK_SITUACAOTRIBUTARIASIMPLES,\n"
                  "  IFK_SITUACAOTRIBUTARIAICMS, NREDUCAOICMS, NALIQUOTAICMS, SCALCULASTPORCARGAMEDIA, NIVASUBSTTRIB,\n"
                  "  NREDUCAOICMSST, NALIQUOTAICMSST, NALIQUOTAICMSOPPROPRIA, NREDUCAOICMSOPPROPRIA,\n"
                  "  NBASEICMSSTANTERIOR, NPERCICMSSTANTERIOR, NVALORICMSSTANTERIOR, NBASEFCPSTANTERIOR,\n"
                  "  NPERCFCPSTANTERIOR, NVALORFCPSTANTERIOR, NVALORICMSSUBSTITUTO, NALIQUOTAFCP,\n"
                  "  NALIQUOTAICMSINTERESTADUAL, NALIQUOTAICMSUFDESTINO, NPERCICMSDIFERIDO, IFK_TIPOCALCULOPISCOFINS,\n"
                  "  IFK_SITUACAOTRIBUTARIAPIS, NALIQUOTAPIS, NVALORUNITARIOPIS, IFK_SITUACAOTRIBUTARIACOFINS,\n"
                  "  NALIQUOTACOFINS, NVALORUNITARIOCOFINS, IFK_NATUREZAFISCAL, SINCORPORANOTOTAL,\n"
                  "  SLANCAMATPRIMABENEF, SGERAFINANCEIRO, IFK_MENSAGEMNATUREZA, IFK_TIPOMENSAGEMNATUREZA,\n"
                  "  IFK_MENSAGEMPRODUTO, SREFERENCIAMENSAGEMPRODUTO, SFATURAMENTO, SDESTACADADOSFCINF,\n"
                  "  IPKGRADESPOSSIVEISPRODUTO, IFK_PRODUTOSFCI, NCONTEUDOIMPORTACAO, SCODIGOFCI, SPRIMEIROLANCAMENTO,\n"
                  "  IFK_ESTOQUELCTO1, SPERMITENEGATPRIMEIRO, SPERMITENEGATSEGUNDO, SCALCULACOMISSAO, SCALCULAMVAAJUSTADA\n"
                  "from P_INFORMACOESPRODUTONF(:iFK_Empresa, :iFK_OpNotaFiscal, :iFK_Entidade, :iFK_GradeProduto, :dEmissao)"),
         Consulta("QInformacoesProdutoCompra",
                  "select NPESOBRUTO, NPESOLIQUIDO, IFK_TIPOPRODUTO, IFK_UNIDADECOMPRA, CCLASSIFICACAOFISCALIPI,\n"
                  "  IFK_ORIGEMMERCADORIA, IFK_SITUACAOTRIBUTARIAICMS, NALIQUOTAICMS, NIVASUBSTTRIB, NREDUCAOICMSST,\n"
                  "  NALIQUOTAICMSST, NALIQUOTAICMSOPPROPRIA, IFK_SITUACAOTRIBUTARIAIPI, IFK_ENQUADRAMENTOIPI,\n"
                  "  NALIQUOTAIPI, IFK_SITUACAOTRIBUTARIAPIS, NALIQUOTAPIS, IFK_SITUACAOTRIBUTARIACOFINS,\n"
                  "  NALIQUOTACOFINS, IFK_NATUREZAFISCAL, SINCORPORANOTOTAL, SGERAFINANCEIRO, NPRECOULTIMACOMPRA,\n"
                  "  SPRIMEIROLANCAMENTO, IFK_ESTOQUELCTO1\n"
                  "from P_INFORMACOESPRODUTOCOMPRA(:IFk_Empresa, :IFk_OpNotaFiscal, :IFk_Entidade, :IFK_GradeProduto)"),
         Consulta("QDadosProdutoLcto",
                  "select P.CODIGOPRODUTO, P.FK_UNIDADECOMPRA, P.FK_UNIDADESAIDA, P.ALIQUOTAIPI, P.REDUCAOICMS,\n"
                  "  P.ALIQUOTAICMS, P.PESOBRUTOKG, P.PESOLIQUIDOKG, P.FK_TIPOPRODUTO, P.PRECOCUSTO, P.MULTIPLOPARAVENDA,\n"
                  "  P.TRIBUTADOINSS, P.PERCDESCONTOMAXIMO, P.MARGEMSUBSTRIBUTARIA, P.MINIMOPARAPRODUCAO,\n"
                  "  P.FK_ORIGEMMERCADORIA, P.FK_SITUACAOTRIBUTARIAICMS, P.FK_SITUACAOTRIBUTARIAIPI,\n"
                  "  P.FK_SITUACAOTRIBUTARIAPIS, P.FK_SITUACAOTRIBUTARIACOFINS, P.ALIQUOTAPIS, P.ALIQUOTACOFINS,\n"
                  "  P.ALIQUOTAII, P.CODIGOSERVICO, C.CODIGO as CLASSIFICACAOFISCAL,\n"
                  "  (select first 1 GP.PK from GRADESPOSSIVEISPRODUTO GP where GP.FK_PRODUTO = P.PK order by GP.PK)\n"
                  "    as PKGRADESPOSSIVEISPRODUTO\n"
                  "from GRADEPRODUTO G\n"
                  "join PRODUTOS P on P.PK = G.FK_PRODUTOS\n"
                  "left join CLASSIFICACAOFISCALIPI C on C.PK = P.FK_CLASSIFICACAOFISCALIPI\n"
                  "where G.PK = :PkGradeProduto"),
         Consulta("QPrecoVendaProduto",
                  "select PRECOPRODUTO, PRECOPRODUTOMOEDA, PERCCOMISSAO\n"
                  "from P_PRECOVENDAPRODUTO(:FK_EMPRESAS, :FK_GRADEPRODUTO, :FK_TABELAPRECOVENDA, :FK_CLIENTES, :DDATABASE)"),
         Consulta("QSaldoEstoqueProduto",
                  "select NSALDOINCLUINDOEMPENHO as SALDOESTOQUE, NSALDOATUALFISICO as SALDOFISICO, NPRECOMEDIO as PRECOMEDIO\n"
                  "from P_SALDOESTOQUEPRODUTO(:FK_ESTOQUE, :FK_EMPRESAS, :FK_GRADEPRODUTO, :DATALANCAMENTO, :EMPENHADO,\n"
                  "  :CONSOLIDAGRUPO)"),
         Consulta("QConverteUnidadeEstoque",
                  "select NQUANTIDADECONVERTIDA, NVALORUNITARIOCONVERTIDO, NPESOLIQUIDO, NPESOBRUTO\n"
                  "from P_CONVERTEUNIDADEESTOQUE(:iPkUnidadeOrigem, :iPkGradeProduto, :nQuantidade, :nValorUnitario)"),
         Consulta("QRetencoesAnterioresNFS",
                  "select NBASEANTERIOR, NVALORPISRETIDO, NVALORCOFINSRETIDO, NVALORCSLLRETIDO, NVALORIRRETIDO\n"
                  "from P_RETENCOESANTERIORESNFSERVICO(:dEmissaoLimite, :iNotaLimite, :iFk_Serie, :iFk_Cliente,\n"
                  "  :iPkNotaAtual)"),
         // The earlier base of the invoicing of cancelled maintenance
         // quotations: the same sums, no current invoice to leave out.
         Consulta("QBaseRetencaoPisCofins",
                  "select NBASEANTERIOR, NVALORPISRETIDO, NVALORCOFINSRETIDO, NVALORCSLLRETIDO\n"
                  "from P_RETENCOESANTERIORESNFSERVICO(:dEmissaoLimite, :iNotaLimite, :iFk_Serie, :iFk_Cliente, 0)"),
         Consulta("QAlteraDadosOrcamento",
                  "select IRESULT\n"
                  "from PROC_ALTERADADOSORCAMENTO(:IFK_ORCAMENTO, :IFK_ENTIDADES, :IFK_TABELAPRECO, :IFK_VENDEDOR,\n"
                  "  :SREFERENCIA, :SLOCALEXPEDICAO, :SOBSERVACAO)"),
         Consulta("QAliquotaIcmsSimples",
                  "select ALIQTOTALSERVICOS, ALIQTOTALFABRICACAO, ALIQTOTALREVENDA, ALIQUOTAICMS\n"
                  "from P_ALIQUOTASSIMPLES(:iFK_Empresas, :dData)"),
         Consulta("QLeEnderecosEntidade", EnderecoEntidade("1, 2") + "\nunion all\n" + EnderecoEntidade("4, 5") +
                                              "\nunion all\n" + EnderecoEntidade("6")),
         Consulta("QBuscaCEST", "select IPKCEST, SCODIGOCEST, SDESCRICAOCEST from P_BUSCACEST(:sNCM)")},
    .Provedores = {{.Nome = "dspAlertasSistema", .DataSet = "QAlertasSistema"},
                   {.Nome = "dspSitTribIcmsProduto", .DataSet = "QSitTribIcmsProduto"},
                   {.Nome = "dspAliquotaIcmsOperacao", .DataSet = "QAliquotaIcmsOperacao"},
                   {.Nome = "dspNaturezaFiscalProduto", .DataSet = "QNaturezaFiscalProduto"},
                   {.Nome = "dspInformacoesProdutoNF", .DataSet = "QInformacoesProdutoNF"},
                   {.Nome = "dspInformacoesProdutoCompra", .DataSet = "QInformacoesProdutoCompra"},
                   {.Nome = "dspDadosProdutoLcto", .DataSet = "QDadosProdutoLcto"},
                   {.Nome = "dspPrecoVendaProduto", .DataSet = "QPrecoVendaProduto"},
                   {.Nome = "dspSaldoEstoqueProduto", .DataSet = "QSaldoEstoqueProduto"},
                   {.Nome = "dspConverteUnidadeEstoque", .DataSet = "QConverteUnidadeEstoque"},
                   {.Nome = "dspRetencoesAnterioresNFS", .DataSet = "QRetencoesAnterioresNFS"},
                   {.Nome = "dspBaseRetencaoPisCofins", .DataSet = "QBaseRetencaoPisCofins"},
                   // Writes a quotation of the session's companies, with the change form's right.
                   {.Nome = "dspAlteraDadosOrcamento",
                    .DataSet = "QAlteraDadosOrcamento",
                    .ChavesMestre = {{.Param = "IFK_ORCAMENTO", .Tabela = "ORCAMENTO"}},
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"AlteraDadosOrcamento"}},
                   {.Nome = "dspAliquotaIcmsSimples", .DataSet = "QAliquotaIcmsSimples"},
                   {.Nome = "dspLeEnderecosEntidade", .DataSet = "QLeEnderecosEntidade"},
                   {.Nome = "dspBuscaCEST", .DataSet = "QBuscaCEST"}},
};
