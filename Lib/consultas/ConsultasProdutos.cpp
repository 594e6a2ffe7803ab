/*
 * Supplies the select statements for products, their variants, prices, taxes and stock
 * registrations as one constant list. Most entries are written out in full, but the search for
 * products matching an XML item is generated in six forms: three ways of matching the text, each
 * with and without a bar code. A public function composes the names of those six, and the
 * generator calls it too, so an entry and whoever looks it up agree on the name. The public list
 * function appends the generated entries to the written ones the first time it is called.
 */
#include "Lib/consultas/ConsultasTelas.h"

namespace {

// The store's products an NF-e item may be, in each way the import finds them.
std::vector<DefinicaoConsultaTela> ProdutosPossiveisDoXml() {
  // Collects the six generated entries by value; the caller then moves them into the full list, so
  // this vector lives only while that list is being built.
  std::vector<DefinicaoConsultaTela> R;
  // Three match kinds times two bar code settings give six entries, in the order C, C with bars,
  // R, R with bars and so on. A new match kind needs changes in three places: this list, the
  // choice of PorCodigo below and the name function. If the name function did not know it, the new
  // entries would take the names of the Descricao ones.
  for (const char* Destino : {"C", "R", ""})
    for (const bool PorBarras : {false, true}) {
      // Only the first character is tested, which is enough for the values in the loop. The clause
      // ends in "or " because the description test always follows it. When neither letter matches,
      // no clause is added and the finished SQL has no :CODIGO parameter, so the set of parameters
      // to fill depends on the form chosen.
      const std::string PorCodigo = *Destino == 'C'   ? "P.CodigoProduto = :CODIGO or "
                                    : *Destino == 'R' ? "P.Referencia = :CODIGO or "
                                                      : "";
      // The parentheses matter because this text is placed after an "and". Without them "company
      // and code or description" would be read as "(company and code) or description", and a
      // product of another company could match on its description alone. For C the result is
      // (P.CodigoProduto = :CODIGO or P.Descricao = :DESCRICAO).
      const std::string PorTexto = "(" + PorCodigo + "P.Descricao = :DESCRICAO)";
      // With bars, a product that has its own bar code is judged by that code alone; the text test
      // is for products whose code is null or 0, or whose code type is 1. For :EAN 123, a product
      // with code 123 and type 2 matches, one with code 456 and type 2 is refused even if its
      // description is equal, and one with code 0 may match by text. The coalesce on the type lets
      // a null type count as "not 1". Without bars the SQL has no :EAN parameter.
      const std::string Condicao =
          PorBarras ? "((P.CodigoBarra = :EAN and coalesce(P.FK_TipoCodigoBarras, 0) <> 1)\n"
                      "    or ((coalesce(P.CodigoBarra, 0) = 0 or P.FK_TipoCodigoBarras = 1) and " + PorTexto + "))"
                    : PorTexto;
      // The name comes from the same function that lookups can call, so it is never spelled out
      // here. The price table is tested in the join's "on" part: a product with no price in
      // :TABELA stays in the result with null PrecoVenda and MargemLucro, whereas the same test
      // under "where" would remove it. The group subquery takes the row with the lowest Pk, so a
      // product in several groups does not by that repeat its row. The text of Condicao already
      // carries its own parentheses and can follow "and" directly.
      R.push_back({NomeProdutosPossiveisDoXml(Destino, PorBarras),
                   "select P.Pk, P.CodigoProduto, P.FK_OrigemMercadoria, P.FK_SituacaoTributariaIcms, P.Referencia,\n"
                   "  P.CodigoBarra, P.DescricaoAlternativa, P.PrecoCusto, P.MargemSubsTributaria,\n"
                   "  P.FK_ClassificacaoFiscalIpi, P.AliquotaIpi, P.AliquotaIcms, P.ReducaoIcms, P.FK_UnidadeEstoque,\n"
                   "  P.FK_Marcas, P.FK_SituacaoTributariaIpi, P.FK_SituacaoTributariaPis, P.FK_SituacaoTributariaCofins,\n"
                   "  P.AliquotaPis, P.AliquotaCofins, P.FK_TipoCodigoBarras, P.CEST, P.FK_EnquadramentoIpi,\n"
                   "  U.CodigoUnidade as UnidadeMedida, C.Codigo as NCM,\n"
                   "  (select first 1 G.FK_GrupoProdutos from GrupoPorProduto G where G.FK_Produtos = P.Pk order by G.Pk)\n"
                   "    as FK_GrupoProdutos,\n"
                   "  V.Valor as PrecoVenda, V.MargemLucro\n"
                   "from Produtos P\n"
                   "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                   "  left outer join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIpi\n"
                   "  left outer join PrecoVenda V on V.FK_Produtos = P.Pk and V.FK_TabelaPrecoVenda = :TABELA\n"
                   "where (P.FK_Empresas = :EMPRESA or P.FK_GrupoEmpresas = :GRUPO)\n"
                   "  and " + Condicao + "\n"
                   "order by P.CodigoProduto",
                   {"DMImportaProdutosPeloXML"},
                   {{"TABELA", "TABELAPRECOVENDA"}}});
    }
  // Returned by value, which moves or elides the vector, so the long SQL texts are not copied on
  // the way out.
  return R;
}

}  // namespace

// Sits outside the unnamed namespace so that other code can ask for the same names the generator
// registers. It is used above its definition, which works only because the header declares it; a
// change of signature has to be made in both places. It accepts any text and has no failure case.
std::string NomeProdutosPossiveisDoXml(const std::string& DestinoCodigo, bool PorBarras) {
  // Compares the whole string, unlike the generator's test of the first character; the two agree
  // for the values the generator loops over. Anything other than exactly "C" or "R" becomes
  // Descricao, including a lower-case "c", so an unexpected value selects the search by
  // description instead of a name that is not in the list.
  const char* Destino = DestinoCodigo == "C" ? "Codigo" : DestinoCodigo == "R" ? "Referencia" : "Descricao";
  // The prefix is wrapped in std::string because two plain character pointers cannot be added. "R"
  // with bars gives Produtos.ProdutosPossiveisDoXml.Referencia.Barras; "C" without them gives
  // Produtos.ProdutosPossiveisDoXml.Codigo. The last piece is added even when there are no bars,
  // where it contributes nothing.
  return std::string("Produtos.ProdutosPossiveisDoXml.") + Destino + (PorBarras ? ".Barras" : "");
}

// Returns one shared list that holds the written entries first and the six generated ones after
// them. Callers may keep the reference, since the object lasts until static destruction at exit.
const std::vector<DefinicaoConsultaTela>& ConsultasProdutos() {
  // The lambda is called on the spot, which lets a const static be filled in several steps. The
  // static is initialised once, so the generator also runs once; if building throws, the static
  // stays uninitialised and the next call tries again.
  static const std::vector<DefinicaoConsultaTela> Consultas = [] {
    // Checks for duplicates leave out the record being edited. Those with "is distinct from :PK"
    // also work with a null key, as for a record not yet saved; those with "<> :PK" match nothing
    // when the key is null, so they need a value. Where the SQL trims the column, as in
    // ProdutoPorCodigo, the parameter must come without surrounding spaces to match.
    // DiferencaTabelaPrincipal gives a row only if TABELA2 names TABELA1 as its main table and
    // updates automatically. Names ending in a column or table, such as
    // OutroProdutoComBarras.CODIGOBARRA, must agree with their SQL.
    std::vector<DefinicaoConsultaTela> R{
      {"Produtos.CustoDaGrade",
       "select P.FK_CAMPOSMD, P.PRECOCUSTO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
       " where G.PK = :PK",
       {"DMFormacaoPreco"},
       {{"PK", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Produtos.CodigoDescricaoDaGrade",
       "select CODIGOPRODUTO, DESCRICAO from GRADEPRODUTO where PK = :PK",
       {"DMFormacaoPreco", "DMCadProdutos"},
       {{"PK", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Produtos.CodigoDaUnidade",
       "select CODIGOUNIDADE from UNIDADEMEDIDA where PK = :PK",
       {"DMFormacaoPreco", "DMCadProdutos"},
       {{"PK", "UNIDADEMEDIDA"}}},
      {"Produtos.FaseProducao",
       "select DESCRICAO, CUSTOHORA from FASESPRODUCAO where PK = :PK",
       {"DMFormacaoPreco"},
       {{"PK", "FASESPRODUCAO"}}},
      {"Produtos.CamposMDDaGrade",
       "select P.FK_CAMPOSMD from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS where G.PK = :PK",
       {"DMFormacaoPreco"},
       {{"PK", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Produtos.AliquotaIcms",
       "select ALIQUOTAICMS from PRODUTOS where PK = :PK",
       {"DMFormacaoPreco"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.Aliquotas",
       "select ALIQUOTAIPI, REDUCAOICMS, ALIQUOTAICMS, MARGEMSUBSTRIBUTARIA, REDUCAOICMSST, ALIQUOTAPIS,"
       " ALIQUOTACOFINS from PRODUTOS where PK = :PK",
       {"DMFormacaoPreco"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.CodigoDoProduto",
       "select CODIGOPRODUTO from PRODUTOS where PK = :PK",
       {"DMFormacaoPreco"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.TipoGrade",
       "select CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO from TIPOSGRADE where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "TIPOSGRADE"}}},
      {"Produtos.AtributoTipoGrade",
       "select CODIGO, DESCRICAO, DESCRICAOREDUZIDA from ATRIBUTOSTIPOSGRADE where PK = :PK",
       {"DMCadProdutos"}},
      {"Produtos.ProdutoPorCodigoBarra",
       "select first 1 G.FK_PRODUTOS from GRADEPRODUTO G\n"
       "  join PRODUTOS P on P.PK = G.FK_PRODUTOS\n"
       "where G.CODIGOBARRA = :CODIGO\n"
       "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {}},
      {"Produtos.ProdutoPorCodigo",
       "select first 1 P.PK from PRODUTOS P\n"
       "where trim(P.CODIGOPRODUTO) = :CODIGO and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {"DMCadProdutos"}},
      {"Produtos.GradeDeOutroPorCodigoBarra",
       "select first 1 G.PK from GRADEPRODUTO G\n"
       "  join PRODUTOS P on P.PK = G.FK_PRODUTOS\n"
       "where G.CODIGOBARRA = :VALOR and G.FK_PRODUTOS <> :PK\n"
       "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {"DMCadProdutos"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.OutroProdutoPorCodigo",
       "select first 1 P.PK from PRODUTOS P\n"
       "where trim(P.CODIGOPRODUTO) = :CODIGO and P.PK <> :PK\n"
       "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {"DMCadProdutos"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.TabelasPrecoVenda",
       "select T.PK, T.FK_TABELAPRECOPRINCIPAL, T.PERCDIFTABPRINCIPAL, T.ATUALIZACAOAUTOMATICA,\n"
       "  T.CODIGOTABELAPRECO, T.DESCRICAO, T.ATIVO\n"
       "from TABELAPRECOVENDA T\n"
       "where T.FK_EMPRESAS = :EMPRESA or T.FK_GRUPOEMPRESAS = :GRUPO",
       {"DMCadProdutos"}},
      {"Produtos.Estados",
       "select PK, SIGLAESTADOS, DESCRICAO from ESTADOS order by SIGLAESTADOS",
       {}},
      {"Produtos.Tributacao",
       "select FK_MENSAGEMPADRAO, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI,\n"
       "  FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTAICMS, REDUCAOICMS, ALIQUOTAIPI,\n"
       "  ALIQUOTAPIS, ALIQUOTACOFINS, ALIQUOTAII, MARGEMSUBSTRIBUTARIA\n"
       "from CLASSIFICACAOFISCALIPI where PK = :PK",
       {"DMCadProdutos"}},
      {"Produtos.SituacaoPisCofinsCodigo5",
       "select first 1 PK from SITUACAOTRIBUTARIAPISCOFINS where CODIGO = 5 order by PK",
       {"DMCadProdutos"}},
      {"Produtos.GrupoCstEnquadramentoIpi",
       "select GRUPOCST from ENQUADRAMENTOIPI where PK = :PK",
       {"DMCadProdutos"}},
      {"Produtos.SaldoLote",
       "select SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = :L and FK_ESTOQUE = :E",
       {},
       {{"L", "LOTEPRODUTO"}, {"E", "ESTOQUE"}}},
      {"Produtos.DiferencaTabelaPrincipal",
       "select PERCDIFTABPRINCIPAL from TABELAPRECOVENDA\n"
       "where PK = :TABELA2 and FK_TABELAPRECOPRINCIPAL = :TABELA1 and ATUALIZACAOAUTOMATICA = 'S'",
       {"DMCadProdutos"},
       {{"TABELA2", "TABELAPRECOVENDA"}, {"TABELA1", "TABELAPRECOVENDA"}}},
      {"Produtos.PrimeiroAtributoGradePossivel",
       "select first 1 AP.FK_ATRIBUTOSTIPOSGRADE from GRADESPOSSIVEISPRODUTO GP\n"
       "  join ATRIBUTOSGRADEPOSSIVIESPRODUTO AP on AP.FK_GRADESPOSSIVEISPRODUTO = GP.PK\n"
       "where GP.FK_PRODUTO = :PRODUTO and GP.FK_TIPOSGRADE = :TIPO\n"
       "order by GP.PK, AP.PK",
       {"DMCadProdutos"},
       {{"PRODUTO", "PRODUTOS"}, {"TIPO", "TIPOSGRADE"}}},
      {"Produtos.PrimeiraGrade",
       "select first 1 PK from GRADEPRODUTO where FK_PRODUTOS = :PRODUTO order by PK",
       {"DMCadProdutos"},
       {{"PRODUTO", "PRODUTOS"}}},
      {"Produtos.SituacaoTributariaIcms",
       "select CODIGO, DESCRICAO from SITUACAOTRIBUTARIAICMS where PK = :PK",
       {"DMCadClassificacaoFiscalIPI"}},
      {"Produtos.AliquotaIcmsEntreEstados",
       "select ALIQUOTA from ALIQUOTASICMSPORESTADO\n"
       "where FK_ESTADOORIGEM = :ORIGEM and FK_ESTADODESTINO = :DESTINO",
       {"DMCadClassificacaoFiscalIPI"}},
      {"Produtos.Marca",
       "select CODIGO, SIGLA from MARCAS where PK = :PK",
       {"DMImportaProduto"}},
      {"Produtos.OutroProdutoPorReferencia",
       "select first 1 P.CODIGOPRODUTO, P.DESCRICAO from PRODUTOS P\n"
       "where P.REFERENCIA = :REFERENCIA and P.PK <> :PK\n"
       "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {"DMCadProdutos"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.TipoCodigoBarras",
       "select CODIGO from TIPOCODIGOBARRAS where PK = :PK",
       {"DMCadProdutos"}},
      {"Produtos.GrupoProdutos",
       "select G.CODIGO, G.DESCRICAO, G.TOTALIZADOR, G.FK_TIPOSGRUPOPRODUTOS, T.NOME\n"
       "from GRUPOPRODUTOS G left outer join TIPOSGRUPOPRODUTO T on T.PK = G.FK_TIPOSGRUPOPRODUTOS\n"
       "where G.PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "GRUPOPRODUTOS"}}},
      {"Produtos.UnidadeMedida",
       "select CODIGOUNIDADE, DESCRICAO from UNIDADEMEDIDA where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "UNIDADEMEDIDA"}}},
      {"Produtos.ConfiguracaoEstoque",
       "select first 1 FK_OPFISICAESTOQUEENTRADA, FK_OPFISICAESTOQUESAIDA, FK_ESTOQUEPADRAO\n"
       "from CONFIGURACAOESTOQUE where FK_EMPRESAS = :EMPRESA",
       {"DMCadProdutos"}},
      // The first variant of the product a supplier's reference names.
      {"Compras.GradePelaReferenciaFornecedor",
       "select first 1 G.PK, G.CODIGOPRODUTO, G.DESCRICAO from FORNECEDORPRODUTO F\n"
       "  join GRADEPRODUTO G on G.FK_PRODUTOS = F.FK_PRODUTOS\n"
       "where F.FK_ENTIDADES = :ENTIDADE and F.REFERENCIA = :CODIGO order by G.PK",
       {"DMGeraNFEntradaPeloXML"},
       {{"ENTIDADE", "ENTIDADES"}}},
      {"Produtos.CodigoNomeDaEntidade",
       "select CODIGO, NOME from ENTIDADES where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "ENTIDADES"}}},
      {"Produtos.GradeComCusto",
       "select G.CODIGOPRODUTO, G.DESCRICAO, G.CODIGOBARRA, G.DESCRICAOALTERNATIVA, P.PRECOCUSTO,\n"
       "  P.FK_UNIDADEESTOQUE, U.CODIGOUNIDADE\n"
       "from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS\n"
       "  left outer join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE\n"
       "where G.PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Produtos.DescricaoFaseProducao",
       "select DESCRICAO from FASESPRODUCAO where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "FASESPRODUCAO"}}},
      {"Produtos.Ferramenta",
       "select CODIGO, DESCRICAO, CODIGOINTERNO from FERRAMENTAS where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "FERRAMENTAS"}}},
      {"Produtos.Medida",
       "select DESCRICAO from MEDIDAS where PK = :PK",
       {"DMCadProdutos"}},
      {"Produtos.TipoDaOperacao",
       "select TIPO, FK_CLASSIFICACAOOPNOTA from OPNOTAFISCAL where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Produtos.CodigoDescricaoDaOperacao",
       "select CODIGOOPNOTA, DESCRICAO from OPNOTAFISCAL where PK = :PK",
       {"DMCadProdutos"},
       {{"PK", "OPNOTAFISCAL"}}},
      {"Produtos.OutroProdutoComBarras.CODIGOBARRA",
       "select first 1 P.PK from PRODUTOS P\n"
       "where P.CODIGOBARRA = :VALOR and P.PK <> :PK\n"
       "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {"DMCadProdutos"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.OutroProdutoComBarras.CODIGOBARRAEMBALAGEM",
       "select first 1 P.PK from PRODUTOS P\n"
       "where P.CODIGOBARRAEMBALAGEM = :VALOR and P.PK <> :PK\n"
       "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)",
       {"DMCadProdutos"},
       {{"PK", "PRODUTOS"}}},
      {"Produtos.CodigoDaChave.CLASSIFICACAOFISCALIPI", "select CODIGO from CLASSIFICACAOFISCALIPI where PK = :PK",
       {"DMCadProdutos"}},
      {"Produtos.CodigoDaChave.SITUACAOTRIBUTARIAIPI", "select CODIGO from SITUACAOTRIBUTARIAIPI where PK = :PK",
       {"DMCadProdutos"}},
      // The stock registrations' checks: another closing of the company on
      // the date; another lot of the company and variant, or serial number
      // of the variant, with the number (trimmed).
      {"Estoque.FechamentoNaData",
       "select first 1 F.PK from FECHAMENTOINVENTARIO F\n"
       "where F.DATA = :DATA and F.FK_EMPRESAS = :FK_EMPRESAS and F.PK is distinct from :PK",
       {"DmCadFechamentoInventario"},
       {{"PK", "FECHAMENTOINVENTARIO"}}},
      {"Estoque.LoteDoProduto",
       "select first 1 L.PK from LOTEPRODUTO L\n"
       "where L.FK_GRADEPRODUTO = :GRADE and trim(L.NUMERO) = :NUMERO and L.FK_EMPRESAS = :FK_EMPRESAS\n"
       "  and L.PK is distinct from :PK",
       {"DMCadLoteProduto"},
       {{"PK", "LOTEPRODUTO"}, {"GRADE", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
      {"Estoque.NumeroSerieDoProduto",
       "select first 1 N.PK from NUMEROSERIEPRODUTO N\n"
       "where N.FK_GRADEPRODUTO = :GRADE and trim(N.NUMEROSERIE) = :NUMERO and N.PK is distinct from :PK",
       {"DMCadNumeroSerieProduto"},
       {{"GRADE", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}},
    };
    // The temporary vector is kept alive by the loop until its end, so taking non-const references
    // into it is valid. Moving each entry hands over its strings and lists instead of copying
    // them; the emptied entries are discarded with the temporary. The push comes after the braced
    // list because elements of an initializer list are const and can only be copied.
    for (DefinicaoConsultaTela& C : ProdutosPossiveisDoXml()) R.push_back(std::move(C));
    // The finished vector becomes the static itself. From here on it is const, so entries cannot
    // be added at run time and references to them do not shift.
    return R;
  }();
  // Calls after the first reach this line without rebuilding anything, so the function is cheap
  // enough to call at each lookup.
  return Consultas;
}
