// The sales order packet of DMCadPedidoVenda level by level: every field it
// answers, those its update statements write (the table's own columns) and
// the read-only ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The names of a blank-separated list, in upper case and sorted.
std::vector<std::string> Nomes(const std::string& Lista) {
  // Extraction with >> skips runs of blanks, so the adjoining string literals of Niveis may end
  // with a blank or not line up without giving empty names. Duplicates are kept, so a field that
  // stands twice on one side only makes the lists differ.
  std::istringstream L(Lista);
  std::vector<std::string> R;
  // Upper case on both sides makes the comparison blind to spelling: "Pk" in a list meets "PK"
  // from the database.
  for (std::string N; L >> N;) R.push_back(Utf8::Maiusculas(N));
  // The order of the fields in a select is not under test, so both sides are sorted before they
  // are compared.
  std::sort(R.begin(), R.end());
  return R;
}

// Hands out the module's own definition by reference, so the tests run the very SQL the server
// runs and not a copy of it. The name is compared exactly as written, without folding the case.
const DefinicaoQuery& QueryDoPedido(const std::string& Nome) {
  const DefinicaoModulo& Modulo = *CatalogoModulos().Procura("TRDMCadPedidoVenda");
  const auto Q = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                              [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  // A query that was renamed or removed ends the test with its name, before the end iterator could
  // be dereferenced.
  if (Q == Modulo.Queries.end()) throw std::logic_error("no query " + Nome);
  return *Q;
}

// Each level, its table, the columns its statements write and the read-only
// fields. The keys of the rows the client inserts without one are read as
// expressions (the table's trigger keys them), and the seller-item row's
// item is read but never written.
const struct {
  // The query's name in the module, looked up by QueryDoPedido and shown in the trace when a level
  // fails.
  const char* Query;
  // Must be in upper case: the test raises only the table name that comes from the database before
  // comparing the two.
  const char* Tabela;
  // Fields that come straight from a column of Tabela. A new column in the select has to be added
  // here or in SoLeitura, otherwise the comparison of that level fails.
  const char* Escritas;
  // Fields that come from another table or from an expression. In QVendedores, for instance,
  // FK_Vendedor is listed as written and NomeVendedor as read only.
  const char* SoLeitura;
} Niveis[] = {
    {"QPedidoVenda", "PEDIDOVENDA",
     "Pk NumeroPedidoVenda CodigoPedidoVendedor FK_EntidadesTransportadora FK_SituacaoPedido "
     "FK_MotivoCancelamentoVenda FK_OpNotaFiscal FK_Entidades FK_TabelaPreco FK_Empresas FK_GrupoEmpresas "
     "FK_Orcamento DataEmissao FK_TipoFrete FK_TipoCalculoIcms FK_Usuarios FK_IntegradorMarketplace FK_Marcas "
     "NumeroPedidoCliente Mensagem DescontoPercentual DescontoValor ValorFrete Observacao ValorSeguro "
     "ValorDespAcessoria TotalBruto TotalLiquido Referencia LocalExpedicao TotalIpi TotalIcms PesoBruto PesoLiquido "
     "BaseICMS BaseIPI ValorServico ValorISS ValorIr ValorPis ValorCofins ValorCSLL ValorOutrosImpServ "
     "FK_EntidadesContato Contato DataEntrega FreteSeguroDespAcessBaseIpi BaseIcmsSubstTrib ValorIcmsSubstTrib "
     "ValorIcmsZFM Arquivo EnderecoEntrega NumeroEntrega ComplementoEnderecoEntrega BairroEntrega CidadeEntrega "
     "UFEntrega CEPEntrega CnpjEntrega CodigoMunicipioEntrega Referente DepartamentoContato ObsPrazoEntrega Garantia "
     "BaseFCPST ValorFCPST Volumes Especie FaturaPorDesmembramento ValorPisZFM ValorCofinsZFM "
     "BaseIBSCBS ValorIBSUF ValorIBSMun ValorIBS ValorCBS ValorDiferimentoIBSUF ValorDiferimentoIBSMun "
     "ValorDiferimentoCBS ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIS",
     "NotasDoPedido DescricaoSituacao NumeroOrcamento CodigoEntidade NomeEntidade CNPJEntidade NomeRegiaoEntidade"},
    {"QItensPedido", "ITENSPEDIDOVENDA",
     "Pk ValorIpi ValorIcms ValorTotal DescontoProporcional DescontoPercentual AliquotaIcms AliquotaIpi "
     "ValorUnitario ValorUnitarioBruto FK_PedidoVenda Quantidade CodigoItem FK_GradeProdutos FK_UnidadeMedida "
     "FK_NaturezaFiscal DescricaoProduto ReducaoIcms BaseIcms BaseIpi PesoBruto PesoLiquido FreteProporcional "
     "SeguroProporcional DespAcessoriaProporcional BaseIcmsSubstTrib ValorIcmsSubstTrib IvaSubstTrib "
     "FK_SituacaoTributariaIcms FK_SituacaoTributariaIpi AliquotaIcmsSubstTrib ReducaoIcmsSubstTrib Detalhamento "
     "CalculaSTPorCargaMedia BaseFCPST PercFCPST ValorFCPST PercIcmsDiferido ValorIcmsDiferido ValorIcmsOperacao STDigitada "
     "BaseIcmsUFDestino AliquotaFCPUFDestino AliquotaIcmsUFDestino AliquotaIcmsInterestadual PercPartilhaInterestadual "
     "ValorFCPUFDestino ValorIcmsInterestUFDestino ValorIcmsInterestUFRemetente "
     "CSTIBSCBS CClassTrib BaseIBSCBS AliquotaIBSUF ValorIBSUF AliquotaIBSMun ValorIBSMun AliquotaCBS ValorCBS "
     "PercReducaoIBS PercReducaoCBS AliqEfetIBSUF AliqEfetIBSMun AliqEfetCBS PercDiferimento ValorDiferimentoIBSUF "
     "ValorDiferimentoIBSMun ValorDiferimentoCBS ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIBS "
     "CSTIS CClassTribIS BaseIS AliquotaIS ValorIS "
     "QuantidadePedido",
     "CodigoProduto CodigoBarra FK_TipoProduto ControlaNumeroSerie PercDescontoMaximo QtdeEmbalagem "
     "FK_UnidadeEmbalagem CalculaComissao CodigoUnidade CodigoUnidPedido CodigoNatureza IncorporaNoTotal "
     "Faturamento GeraFinanceiro PercentualComissao PkGradesPossiveisProduto CodigoProdutoCliente "
     "AliquotaIcmsOpPropria ReducaoIcmsOpPropria"},
    {"QEntregaPedido", "ENTREGAPEDIDOVENDA",
     "FK_ItensPedidoVenda CodigoEntrega QuantidadePrevista DataPrevista EntregaConfirmada DataConfirmacao "
     "FK_VendedorPedidoVenda FK_TipoSaidaProduto",
     "Pk"},
    {"QItensOrcamento", "ITENSORCAMITENSPEDVENDA", "FK_ItensOrcamento FK_ItensPedidoVenda Quantidade", "Pk"},
    {"QItensPorGrade", "ITENSPEDIDOVENDAPORGRADE", "FK_ItensPedidoVenda FK_AtributosTipoGrade Quantidade",
     "Pk DescricaoAtributo DescricaoTipoGrade"},
    {"QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_ItensPedidoVenda FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"QMD_ItensPedidoVenda", "MD_ITENSPEDIDOVENDA", "FK_ItensPedidoVenda FK_CamposMD Numerico Caracter Data", "Pk"},
    {"QDesmembroItens", "DESMEMBROITENSPEDVENDA",
     "FK_GradeProduto FK_ItensPedidoVenda Descricao Percentual ValorUnitarioBruto ValorUnitario ValorTotal",
     "Pk CodigoProduto"},
    {"QVendedores", "VENDEDORPEDIDOVENDA",
     "Pk FK_Vendedor FK_PedidoVenda BaseComissao ValorComissao PercentualComissao",
     "CodigoVendedor NomeVendedor DescricaoTipoComissao"},
    {"QItensVendedores", "ITENSVENDEDORPEDIDO",
     "Pk FK_VendedorPedidoVenda BaseComissao PercentualComissao ValorComissao",
     "FK_ItensPedidoVenda DescricaoProduto CodigoItem CodigoProduto"},
    {"QTituloPedido", "DEFINICAOTITULOPEDIDO",
     "Pk FK_PedidoVenda FK_TipoPagamentoRecebimento FK_CondicaoPagamento NumeroParcelas ParcelasAPartirPedido "
     "ValorTotal FK_ClassFinanceira TrocoPara",
     ""},
    {"QParcelasPedido", "DEFINICAOPARCELASPEDIDO",
     "Pk FK_DefinicaoTituloPedido NumeroParcela QtdeDiasParcela Valor DataVencimento FK_TipoPagamentoRecebimento",
     "Descricao"},
    {"QMD_PedidoVenda", "MD_PEDIDOVENDA",
     "FK_PedidoVenda MateriaPrima Componentes ObservacaoPantones ObservacaoArteFinal ObservacaoLayOut "
     "ObservacaoFotolito ObservacaoAmostra FKTC_TipoGravacao DataArteFinal DataLayOut DataFotolito DataAmostra "
     "FKTC_Pantones FKTC_ArteFinal FKTC_LayOut FKTC_Fotolito FKTC_Amostra FKTC_CorteLaser",
     "Pk"},
};

}  // namespace

// Compares the fields the database itself reports for each level with the lists above. Statements
// are prepared and never opened, and no row is inserted, so this test works on BancoModelo() where
// those that insert rows take a CopiaBancoModelo().
TEST(CadPedidoVenda, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // Collects the levels that name a master. Niveis has thirteen entries and twelve are expected
  // here, so exactly one of them, the header, may stand without a master.
  std::set<std::string> Detalhes;
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoPedido(N.Query);
    if (!D.Mestre.empty()) Detalhes.insert(N.Query);
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(D.Sql);
    // Preparing is enough to learn the fields with their source table and column. No parameter
    // needs a value, since nothing is executed.
    Q.Prepare();
    std::vector<std::string> Escritas, SoLeitura;
    // A field counts as written only when both conditions hold: its source is the level's own
    // table and it has a source column. An expression over that same table has no source column
    // and falls into SoLeitura, which is why Pk is listed as read only in QEntregaPedido.
    for (const TKvCampo& C : Q.Fields())
      (Utf8::Maiusculas(C.Tabela) == N.Tabela && !C.Coluna.empty() ? Escritas : SoLeitura)
          .push_back(Utf8::Maiusculas(C.Nome));
    // The same ordering Nomes gives to the expected lists. Without it the result would depend on
    // the order of the select.
    std::sort(Escritas.begin(), Escritas.end());
    std::sort(SoLeitura.begin(), SoLeitura.end());
    // Both halves are checked, so a field that moves from one side to the other shows up twice: as
    // extra in one list and as lacking in the other.
    EXPECT_EQ(Escritas, Nomes(N.Escritas));
    EXPECT_EQ(SoLeitura, Nomes(N.SoLeitura));
  }
  // Twelve nested levels under the header, each linked to its master.
  EXPECT_EQ(Detalhes.size(), 12u);
}

namespace {

// Companies 1 and 2; supervisor 41 and user 40, who may reach company 1
// only. Customer 10 of region "SUL", customer 11 of none; sellers 1 and 2.
// Orders of company 1: 1 (today, seller 1, quotation 77, invoice 123), 2
// (30 days ago, no quotation, region or invoice) and 3 (31 days ago, seller
// 2); order 4 of company 2, seller 1.
const std::vector<std::string> PedidosDeDuasEmpresas = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (40, 140, 'RESTRITO', 'N')",
    "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (41, 141, 'SUPERVISOR', 'S')",
    "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (140, 1, 40)",
    "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (1, 1, 1, 'SUL')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_EMPRESAS, FK_REGIAO)"
    " values (10, 10, 'CLIENTE SUL', '11.111.111/0001-11', 'S', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (11, 11, 'SEM REGIAO', 'S', 1)",
    "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
    "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
    "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 77)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ORCAMENTO, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
    " DATAEMISSAO) values (1, 1, 10, 1, 1, 501, current_date)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO)"
    " values (2, 1, 11, 502, current_date - 30)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO)"
    " values (3, 1, 10, 503, current_date - 31)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO)"
    " values (4, 2, 10, 504, current_date)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 1)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 3, 2)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 4, 1)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (1, 1, 123, 'T')",
    "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1, 1)",
};

// Every parameter of that name (a name may stand more than once).
void Atribui(TKvQuery& Q, const std::string& Nome, int Valor) {
  // The scan goes on after a match, because a parameter used twice in the SQL has one entry for
  // each use and one left unset would change the result. Case is ignored, as callers write both
  // "Pk" and "PKUsuario". A name the statement lacks sets nothing and raises no error here.
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(TValor::Inteiro32(Valor));
}

// The rows of a select with its parameters by name, each value as text
// (null as "null").
std::vector<std::vector<std::string>> Consulta(TBancoTeste& B, const std::string& Sql,
                                               const std::vector<std::pair<const char*, int>>& Parametros) {
  // Reads the whole result into memory before the query object goes out of scope, so callers
  // compare plain text and hold no open cursor.
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(Sql);
  // Must follow SetSQLText and come before Open: Atribui walks the parameters the statement
  // already has, and the values have to be in place when it runs.
  for (const auto& [Nome, Valor] : Parametros) Atribui(Q, Nome, Valor);
  std::vector<std::vector<std::string>> Lidos;
  // With an empty result the body does not run and the caller gets an empty list, which the
  // quotation test relies on for a fully carried quotation.
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Null is spelled out so that it differs from an empty text. The order without invoices
    // depends on this: its NOTASDOPEDIDO is "" while its NUMEROORCAMENTO is "null".
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

}  // namespace

// The parameters as the session fills them (system 2 and the user's key)
// and as the order form sends them.
TEST(CadPedidoVenda, SelecaoDosPedidos) {
  // Runs the header query once for each combination of filters and compares the keys it returns.
  // The order dates are relative to current_date, so the limit in days gives the same result
  // whatever day the test runs.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosDeDuasEmpresas);
  const struct {
    // Zero in Pk, Vendedor or Dias turns that filter off: with all three at zero, company 1
    // answers 1, 2 and 3. Empresa always applies, even to a search by key. A limit of 30 days
    // includes the thirtieth: order 2, issued 30 days ago, stays and order 3, issued 31 days ago,
    // drops out.
    int Pk, Empresa, Vendedor, Dias, Usuario;
    // The expected keys in ascending order, separated by one blank; the loop below builds its text
    // in the same form.
    const char* Pedidos;
  } Casos[] = {
      {0, 1, 0, 0, 41, "1 2 3"},
      {0, 1, 0, 30, 41, "1 2"},
      {1, 1, 0, 0, 41, "1"},
      {4, 1, 0, 0, 41, ""},  // the key of another company's order
      {4, 2, 0, 0, 41, "4"},
      {0, 1, 1, 0, 41, "1"},  // seller 1 has orders in both companies
      {0, 2, 1, 0, 41, "4"},
      {0, 1, 2, 0, 41, "3"},
      {0, 1, 0, 0, 40, "1 2 3"},
      {0, 2, 0, 0, 40, ""},  // a company the user has no right to
      {4, 2, 0, 0, 40, ""},
  };
  for (const auto& C : Casos) {
    // The five inputs identify the failing case, since the cases have no name of their own.
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa) + " " + std::to_string(C.Vendedor) + " " +
                 std::to_string(C.Dias) + " " + std::to_string(C.Usuario));
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(QueryDoPedido("QPedidoVenda").Sql);
    // The first pair spells out its type because the element type of the braced list is deduced
    // from it; the others can then be written as plain braces. PkSistema stays at 2 in every case
    // and only the user varies.
    for (const auto& [Nome, Valor] : {std::pair<const char*, int>{"Pk", C.Pk}, {"FK_Empresas", C.Empresa},
                                      {"iPkVendedor", C.Vendedor}, {"iUltimosDias", C.Dias},
                                      {"PkSistema", 2}, {"PKUsuario", C.Usuario}})
      Atribui(Q, Nome, Valor);
    std::vector<int> Pedidos;
    for (Q.Open(); !Q.Eof(); Q.Next()) Pedidos.push_back(static_cast<int>(Q.FieldByName("PK").ComoInteiro()));
    // Sorted as numbers before they become text, so the check does not depend on the order in
    // which the select answers the rows.
    std::sort(Pedidos.begin(), Pedidos.end());
    std::string Lista;
    for (int P : Pedidos) Lista += (Lista.empty() ? "" : " ") + std::to_string(P);
    EXPECT_EQ(Lista, C.Pedidos);
  }
}

// The joined fields of an order with quotation, region and invoice, and of
// one with none of them.
TEST(CadPedidoVenda, CamposLidosDoPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosDeDuasEmpresas);
  // The module's SQL becomes a derived table, which lets the test pick seven fields and fix the
  // order of the rows without touching the statement. The parameters inside it keep their names
  // and are filled as usual.
  const std::string Sql = "select NUMEROORCAMENTO, NOMEREGIAOENTIDADE, NOTASDOPEDIDO, DESCRICAOSITUACAO,"
                          " CODIGOENTIDADE, NOMEENTIDADE, CNPJENTIDADE from (" + QueryDoPedido("QPedidoVenda").Sql +
                          ") order by PK";
  // The limit of 30 days leaves orders 1 and 2 and excludes order 3, so one call brings the order
  // with every link and the one with none.
  const auto Lidos = Consulta(B, Sql, {{"Pk", 0}, {"FK_Empresas", 1}, {"iPkVendedor", 0}, {"iUltimosDias", 30},
                                      {"PkSistema", 2}, {"PKUsuario", 41}});
  const std::vector<std::vector<std::string>> Esperado = {
      {"77", "SUL", "123", "Em Aberto", "10", "CLIENTE SUL", "11.111.111/0001-11"},
      {"null", "null", "", "null", "11", "SEM REGIAO", "null"},
  };
  // The second row matters most: order 2 must still be answered although it has no quotation,
  // region, situation or invoice, so a join that required one of them would lose it. The list of
  // invoices comes as an empty text there, the other absent fields as null.
  EXPECT_EQ(Lidos, Esperado);
}

// Quotation 1: item 1 with no link, item 2 with 4 carried, item 3 fully
// carried (6 and 4), item 4 without a grid product; quotation 2 fully
// carried.
TEST(CadPedidoVenda, ItensDoOrcamentoQueRestam) {
  TBancoTeste B(CopiaBancoModelo());
  // Has to run first: the rows below hang on quotation 1, whose code is 77, and on order 1, both
  // created here.
  Executa(B.Banco, PedidosDeDuasEmpresas);
  // Keys and item codes are crossed on purpose of the check: key 1 has code 3, key 2 code 1 and
  // key 3 code 2. An answer sorted by key can therefore be told from one sorted by item code.
  Executa(B.Banco,
          {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (2, 1, 78)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (1, 1, 3, 1, 10)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (2, 1, 1, 1, 10)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (3, 1, 2, 1, 10)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (4, 1, 4, 5)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (5, 2, 1, 1, 3)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (1, 1, 1)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (2, 1, 4)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (3, 1, 6)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (3, 1, 4)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (5, 1, 3)"});
  // No order is added outside, unlike in the other wrapped selects, so the sequence compared below
  // is the one the module's own query yields.
  const std::string Sql = "select PK, CODIGOITEM, CODIGOPRODUTO, QTDEORCAMENTOPEDIDO, CODIGO from (" +
                          QueryDoPedido("QSelItensOrcamento").Sql + ")";
  // QTDEORCAMENTOPEDIDO is the quantity already carried to orders, not what is left: key 2 shows 4
  // of its 10, and key 1, with no link, shows 0 and not null. Key 3 is gone because its two links
  // add up to 6 + 4 = 10, the full quantity, and key 4 because it has no grid product.
  EXPECT_EQ(Consulta(B, Sql, {{"iFK_Orcamento", 1}}),
            (std::vector<std::vector<std::string>>{{"2", "1", "P1", "4", "77"}, {"1", "3", "P1", "0", "77"}}));
  // Its single item of 3 has a link of 3, so nothing remains to offer.
  EXPECT_TRUE(Consulta(B, Sql, {{"iFK_Orcamento", 2}}).empty());
}

// The items of an order, and of one without items, with the customer and
// the state of its first billing address.
TEST(CadPedidoVenda, ItensParaInformacoesDeDevolucao) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosDeDuasEmpresas);
  // Only customer 10 gets an address, and only item 8 gets a return information row. That leaves
  // order 2, of customer 11, with neither items nor address for the second check.
  Executa(B.Banco, {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, FK_ESTADOS)"
                    " values (1, 10, 2, 'RUA A', 35)",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (7, 1, 1, 2)",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (8, 1, 2, 3)",
                    "insert into INFORMACOESNFDEVOLUCAO (PK, FK_ITENSPEDIDOVENDA, CODIGOPRODUTO) values (1, 8, 'X-8')"});
  // Sorting by the item's key fixes the sequence of the two rows expected for order 1.
  const std::string Sql = "select FK_ENTIDADES, FK_ESTADOS, PK, CODIGOITEM from (" +
                          QueryDoPedido("QItensNFDevolucao").Sql + ") order by PK";
  // With iFK_Orcamento at zero the rows are found through the order. Customer and state repeat on
  // each item's row.
  EXPECT_EQ(Consulta(B, Sql, {{"iFK_Orcamento", 0}, {"iFK_PedidoVenda", 1}}),
            (std::vector<std::vector<std::string>>{{"10", "35", "7", "1"}, {"10", "35", "8", "2"}}));
  // An order without items still answers one row: the customer is known, while the state and the
  // item fields are null. Code that reads this query cannot take a row as proof that an item
  // exists.
  EXPECT_EQ(Consulta(B, Sql, {{"iFK_Orcamento", 0}, {"iFK_PedidoVenda", 2}}),
            (std::vector<std::vector<std::string>>{{"11", "null", "null", "null"}}));
  // Item 7 has no return information and adds no row here, so the single row is the one tied to
  // item 8. With one row no sorting is needed.
  EXPECT_EQ(Consulta(B, "select PK, CODIGOPRODUTO from (" + QueryDoPedido("QInformacoesNFDevolucao").Sql + ")",
                     {{"iFK_Orcamento", 0}, {"iFK_PedidoVenda", 1}}),
            (std::vector<std::vector<std::string>>{{"1", "X-8"}}));
}
