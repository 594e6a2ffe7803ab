// The incoming invoice modules: DMCadNotaEntrada's nest level by level (the
// fields its update statements write and the read-only ones), its select
// kinds and the outgoing items still to return; the purchase orders'
// situations after a receipt; the incoming invoice query's filters; the
// orders and items an invoice may be generated from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Conversao.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Names are separated by blanks and adjacent literals join with nothing between them, so each line
// but the last must end in a blank or two names would fuse into one. NomesOrdenados sorts and
// uppercases the list, so order and case are free, but a name listed twice stays twice and breaks
// the comparison. It must stay above NiveisNotaEntrada, which copies it during initialization, and
// globals of one source file initialize from top to bottom.
const std::string ColunasItemEntrada =
    "Pk FK_NaturezaFiscal FK_GradeProduto FK_NotaFiscalEntrada FK_UnidadeMedida FK_CentroCusto CodItem "
    "DescricaoProduto QuantidadeItem ValorUnitario ValorUnitarioBruto AliquotaIpi AliquotaIcms ReducaoIcms PesoLiquido "
    "PesoBruto ValorTotal ValorIcms ValorIpi BaseIcms BaseIpi PercentualDesconto DescontoProporcional FreteProporcional "
    "SeguroProporcional DespAcessoriaProporcional QuantidadeEstoque BaseIcmsSubstTrib ValorIcmsSubstTrib IvaSubstTrib "
    "FK_SituacaoTributariaIpi FK_EnquadramentoIpi FK_SituacaoTributariaIcms FK_OrigemMercadoria AliquotaIcmsSubstTrib "
    "ReducaoIcmsSubstTrib FK_SituacaoTributariaPis BasePis AliquotaPis ValorPis FK_SituacaoTributariaCofins BaseCofins "
    "AliquotaCofins ValorCofins PercConteudoImportacao FK_OrdemProducao PedidoFornecedor InformacoesAdicionais "
    "BaseFCPST PercFCPST ValorFCPST BaseIcmsSTAnterior PercIcmsSTAnterior ValorIcmsSTAnterior BaseFCPSTAnterior "
    "PercFCPSTAnterior ValorFCPSTAnterior QuantidadeTributavel ValorUnitarioTributavel FK_UnidadeTributavel "
    "ValorIcmsSubstituto ClassificacaoIpi";

// The three apportionment tables share these columns and differ in one key, which the caller
// names. The blanks around Chave keep it a name of its own in the list.
std::string ColunasApropriacaoEntrada(const std::string& Chave) {
  return "FK_TituloPagarReceber " + Chave + " FK_Empresas Percentual Valor DATA DEBITOCREDITO DESCRICAOHISTORICO";
}

// Each level, its table, the columns its statements write and the read-only
// fields. The keys of the rows the client inserts without one are read as
// expressions (the table's trigger keys them); the item's product code is
// the grid product's, written by the item's own statements.
const struct {
  // Looked up by exact, case-sensitive name; QueryDoModulo throws std::logic_error when the module
  // has no such query.
  const char* Query;
  // Must be in upper case: CamposDoNivel uppercases the field's table name but not this one, so a
  // lower-case name here would match nothing and move every field to the read-only list.
  const char* Tabela;
  // A std::string and not a pointer, because the apportionment rows build their list in a function
  // and the entry has to own the result.
  std::string Escritas;
  const char* SoLeitura;
} NiveisNotaEntrada[] = {
    {"QNotaEntrada", "NOTAFISCALENTRADA",
     "Pk FK_Empresas FK_Entidades FK_EntidadesEstoqueTerc FK_OpNotaFiscal FK_TipoFrete FK_TipoCalculoIcms "
     "FK_EntidadeTransportadora FK_CentroCusto SerieNota Especie DataLancamento DataEmissao CodigoNota TotalIpi "
     "ValorTotal ValorServico VALORRETIDOIR ValorDesconto ValorFrete ValorSeguro ValorDespAcessoria BaseIcmsSubTribut "
     "ValorIcmsSubTribut BaseIcms TotalIcms ValorMercadorias BaseIpi TotalPesoBruto TotalPesoLiquido PedidoFornecedor "
     "Mensagem PercDesconto ValorIss OBSERVACAODESCONTO ValorIR ValorOutrosImpServ ValorInss ModeloNotaFiscal "
     "FreteSeguroDespAcessBaseIpi ChaveNFe SubstTribPorTotais ValorIcmsSimples ValorPisMercadorias "
     "ValorCofinsMercadorias ProtocoloNFe ProtocoloCancNFe DataRecebimentoNFe HoraRecebimentoNFe StatusNota "
     "FK_FinalidadeEmissaoNF FK_NFOrigemNFComplementar BaseFCPST ValorFCPST TotalVolumes EspecieVolume MarcaVolume "
     "NumeroVolume FormaEmissaoNFe",
     "Nome PedidosCompra"},
    {"QItensNota", "ITENSNOTAENTRADA", ColunasItemEntrada,
     "FK_TipoProduto ControlaLoteProduto ControlaNumeroSerie CodigoProduto IncorporaNoTotal GeraFinanceiro QtdePedido"},
    {"QEntregaPedido", "ENTREGAPEDCOMPRAREALIZADO",
     "FK_ItensNotaEntrada FK_ItensPedidoCompra QuantidadeEntregue DataEntrega", "Pk FK_PedidoCompra"},
    {"QItensDevolvidos", "ITENSDEVOLVIDOSNFENTRADA", "FK_ItensNotaEntrada FK_ItensNotaSaida Quantidade", "Pk"},
    {"QMovtoLoteProduto", "MOVTOLOTEPRODUTO",
     "FK_LoteProduto FK_ItensNotaEntrada FK_Estoque Quantidade EntradaSaida OrdemLancamento",
     "Pk Numero Validade Observacao"},
    {"QMovtoNumeroSerie", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_InsumosConsumidos FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"QTitulosPagar", "TITULOPAGARRECEBER",
     "QuantidadeParcelas ValorTotal ValorOriginal ValorDesconto ValorCredito DataLancamento DataEmissao FK_Empresas "
     "FK_Historicos FK_CondicaoPagamento FK_Entidades FK_RateioAreasEmpresa FK_RateioCentroCusto FK_NotaFiscalEntrada "
     "FK_ContaCorrente FK_TipoPagamentoRecebimento Pk DescricaoHistorico PagarReceber Documento FK_TipoDocumento",
     "CodigoTipoDocumento"},
    {"QParcelasPagar", "PARCPAGARRECEBER",
     "DataPrazoDesconto PercentualDesconto DataPrazoMulta PercentualJuros PercentualMulta ValorParcela ValorAbatimento "
     "ValorTotal DataPrevisao DataVencimento NumeroDaParcela FK_TituloPagarReceber FK_TipoPagamentoRecebimento "
     "FK_ContaCorrente DocumentoParcela ValorEmAbertoParcela",
     "Pk FK_Status StatusAtual"},
    {"QApropriacaoClassFinanceira", "APROPRIACAOCLASSFINANCEIRA", ColunasApropriacaoEntrada("FK_ClassFinanceira"),
     "Pk CodigoClassificacao DescricaoClassificacao"},
    {"QApropriacaoCentroCustos", "APROPRIACAOCENTROCUSTO", ColunasApropriacaoEntrada("FK_CentroCusto"),
     "Pk CodigoCentroCusto DescricaoCentroCusto"},
    {"QApropriacaoAreas", "APROPRIACAOAREAS", ColunasApropriacaoEntrada("FK_Areas"), "Pk CodigoAreas DescricaoAreas"},
    {"QNotasPedidoCompra", "NOTASPEDIDOCOMPRA", "FK_PedidoCompra FK_NotaFiscalEntrada CreditoUtilizado", "Pk"},
};

// Every parameter of that name (a name may stand more than once).
void AtribuiNaEntrada(TKvQuery& Q, const std::string& Nome, const TValor& Valor) {
  // Goes on after a match, since stopping at the first would leave a repeated parameter half set.
  // Case is ignored, so "pk" and "Pk" reach the same parameter; a name the query lacks does
  // nothing.
  for (size_t P = 0; P < Q.Params().Count(); ++P)
    if (Utf8::IguaisSemCaixa(Q.Params()[P].Name(), Nome)) Q.Params()[P].SetValue(Valor);
}

// The rows of the module's query with its parameters by name, the columns
// asked for as text as the client shows them (null as "null").
TLinhas ConsultaNaEntrada(TBancoTeste& B, const char* Classe, const std::string& Query, const std::string& Colunas,
                          const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Ordem) {
  // Wraps the module's SQL as a derived table, which lets each test pick its columns and fix the
  // row order without touching the statement being tested. Works for queries whose parameters all
  // appear in Parametros; the helper does not report one left unset.
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The outer "order by" is what makes the expected rows comparable, so Ordem should tell all the
  // expected rows apart. Colunas and Ordem go into the SQL as they are and must name columns the
  // inner query answers.
  Q.SetSQLText("select " + Colunas + " from (" + QueryDoModulo(Classe, Query).Sql + ") order by " + Ordem);
  for (const auto& [Nome, Valor] : Parametros) AtribuiNaEntrada(Q, Nome, Valor);
  TLinhas Lidos;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // ValorParaTexto writes decimals with a comma and no padding, such as "5,5", unlike
    // LeQueryDoModulo's "30.000000"; expected values from the two helpers cannot be swapped.
    // Writing "null" keeps a null apart from an empty text.
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Joins the first column with blanks, so a set of keys compares as one text such as "1 2 3" and no
// rows compare as "". A row without columns would make at(0) throw.
std::string PrimeiraColuna(const TLinhas& L) {
  std::string R;
  for (const auto& Linha : L) R += (R.empty() ? "" : " ") + Linha.at(0);
  return R;
}

// Companies 1 and 2 (both of group 1), suppliers 10 and 11. Invoices of company
// 1: 1 and 2 (number 100, suppliers 10 and 11), 3 (number 300); invoice 4
// (number 50) of company 2. Each invoice of company 1 has an item.
const std::vector<std::string> NotasEntradaDeDuasEmpresas = {
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (11, 11, 'BOA MADEIRA', 'S', 1)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, DATALANCAMENTO,"
    " PEDIDOFORNECEDOR) values (1, 1, 10, 100, '2026-03-01', '2026-03-02', 'PF-1')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, DATALANCAMENTO)"
    " values (2, 1, 11, 100, '2026-03-05', '2026-03-06')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, DATALANCAMENTO)"
    " values (3, 1, 10, 300, '2026-04-01', '2026-04-01')",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO) values (4, 2, 10, 50,"
    " '2026-03-01')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, DESCRICAOPRODUTO) values (11, 1, 1, 'Parafuso')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, DESCRICAOPRODUTO) values (21, 2, 1, 'Tábua')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, DESCRICAOPRODUTO) values (31, 3, 1, 'Prego')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, DESCRICAOPRODUTO) values (41, 4, 1, 'Prego')",
};

}  // namespace

// Checks the twelve levels of NiveisNotaEntrada against the real database by preparing their SQL,
// without running it. That needs no rows and changes nothing, so it opens BancoModelo(), where the
// tests that insert rows open a copy.
TEST(CadNotaEntrada, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  std::set<std::string> Detalhes;
  for (const auto& N : NiveisNotaEntrada) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadNotaEntrada", N.Query);
    // Collects the levels that have a master. Twelve are listed and eleven expected, so exactly
    // one, the invoice itself, may stand without one.
    if (!D.Mestre.empty()) Detalhes.insert(N.Query);
    // Every level has to name the same transaction.
    EXPECT_EQ(D.Transacao, "trNotaEntrada");
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    // Both sides are sorted, so this compares contents and not the select's order. A column that
    // stops coming straight from the table leaves this list for the read-only one, and both checks
    // fail.
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // Eleven levels under the invoice, on three levels.
  EXPECT_EQ(Detalhes.size(), 11u);
  // The count above does not tell which master a level has; these two pin levels that hang from
  // another detail instead of the invoice.
  EXPECT_EQ(QueryDoModulo("TRDMCadNotaEntrada", "QMovtoNumeroSerie").Mestre, "QItensNota");
  EXPECT_EQ(QueryDoModulo("TRDMCadNotaEntrada", "QParcelasPagar").Mestre, "QTitulosPagar");
}

// Within company 1: the lowest number (both invoices that share it), the
// highest, one key (none of another company's), all.
TEST(CadNotaEntrada, SelecaoPorTipoSelect) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasEntradaDeDuasEmpresas);
  // Pk is 0 where the kind does not look at a key. Invoice 4's number 50 is the lowest of all, so
  // {1, 0, 1} giving "1 2" shows that the minimum is taken within the company, and {3, 4, 1}
  // giving nothing shows that a key does not reach across companies.
  const struct {
    int Tipo, Pk, Empresa;
    const char* Notas;
  } Casos[] = {
      {1, 0, 1, "1 2"}, {2, 0, 1, "3"}, {3, 3, 1, "3"}, {3, 4, 1, ""}, {4, 0, 1, "1 2 3"}, {1, 0, 2, "4"},
      {3, 4, 2, "4"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    // Both invoices numbered 100 must come back for kind 1, so the outer order by PK is what makes
    // "1 2" a stable answer.
    EXPECT_EQ(PrimeiraColuna(ConsultaNaEntrada(B, "TRDMCadNotaEntrada", "QNotaEntrada", "PK",
                                               {{"TipoSelect", I(C.Tipo)}, {"pk", I(C.Pk)}, {"FK_EMPRESAS", I(C.Empresa)}},
                                               "PK")),
              C.Notas);
  }
  // Links order 701 to invoice 1 alone, so the next check sees both forms of PEDIDOSCOMPRA:
  // "Pedidos: 701" for invoice 1 and, for invoice 2, an empty text and not a null.
  Executa(B.Banco, {"insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO) values (1, 1, 701)",
                    "insert into NOTASPEDIDOCOMPRA (FK_NOTAFISCALENTRADA, FK_PEDIDOCOMPRA) values (1, 1)"});
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMCadNotaEntrada", "QNotaEntrada", "PK, NOME, PEDIDOSCOMPRA",
                              {{"TipoSelect", I(1)}, {"pk", I(0)}, {"FK_EMPRESAS", I(1)}}, "PK"),
            (TLinhas{{"1", "ACO FORTE", "Pedidos: 701"}, {"2", "BOA MADEIRA", ""}}));
}

// The outgoing invoices an incoming invoice returns, each once, and their
// items with what is still to return: an item nothing returned yet keeps its
// whole quantity, one returned whole is left out.
TEST(CadNotaEntrada, NotasDeSaidaDevolvidasEItensADevolver) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasEntradaDeDuasEmpresas);
  // Outgoing invoice 5 has items of 10, 4 and 2. Item 51 is returned in two parts, leaving 10 - (3
  // + 1.5) = 5.5; item 52 is returned whole, 4 - 4 = 0, and drops out; item 53 has no return row
  // and keeps its 2.
  Executa(B.Banco,
          {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO) values (1, 1, 1, 'SERIE 1')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA) values (5, 1, 1, 55)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_UNIDADEMEDIDA, QUANTIDADEITEM,"
           " FK_ENQUADRAMENTOIPI) values (51, 5, 1, 1, 10, null)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_UNIDADEMEDIDA, QUANTIDADEITEM)"
           " values (52, 5, 2, 1, 4)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_UNIDADEMEDIDA, QUANTIDADEITEM)"
           " values (53, 5, 3, 1, 2)",
           "insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (11, 51, 3)",
           "insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (11, 51, 1.5)",
           "insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (11, 52, 4)"});
  // Three return rows lead from invoice 1 to outgoing invoice 5, yet one row is expected, so the
  // query must not repeat the invoice for each returned item.
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMCadNotaEntrada", "QNotasSaidaDevolvidas", "PK, CODIGONOTA, DESCRICAO",
                              {{"FK_NotaEntrada", I(1)}}, "PK"),
            (TLinhas{{"5", "55", "SERIE 1"}}));
  EXPECT_TRUE(ConsultaNaEntrada(B, "TRDMCadNotaEntrada", "QNotasSaidaDevolvidas", "PK", {{"FK_NotaEntrada", I(2)}}, "PK")
                  .empty());
  // One expected result for two queries that differ here in the parameter naming the outgoing
  // invoice; a change to the remaining-quantity rule has to reach both.
  const TLinhas Restantes{{"51", "5,5", "UN"}, {"53", "2", "UN"}};
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMCadNotaEntrada", "QItensNotaSaida", "PK, QUANTIDADEITEM, CODIGOUNIDADE",
                              {{"Pk", I(5)}}, "PK"),
            Restantes);
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMCadNotaEntrada", "QLeItensNotaSaida", "PK, QUANTIDADEITEM, CODIGOUNIDADE",
                              {{"FK_NotaFiscalSaida", I(5)}}, "PK"),
            Restantes);
}

// The situation an order takes from what invoices received of its items
// (ordered 10 and 4): all of both, invoiced (5); part, partly invoiced (6);
// nothing, back to awaiting (2) when the company approves purchase orders,
// else open (1), unless it is in 1 or 2 already; a cancelled order (3) and
// one without items never change. The result counts the orders changed.
TEST(CadNotaEntrada, SituacaoDosPedidosDeCompra) {
  // Each case gives the order's situation before, the company's approval setting, what was
  // received of each item and the situation expected after. Quantities are texts put straight into
  // the SQL, so 3.999999 arrives exactly: one millionth short of 4 is still a partial receipt. A
  // received -4 completes the item of 4, so the sign is not what decides, and 12 received of 10
  // still counts as complete.
  const struct {
    int Situacao;
    const char* Aprovacao;
    const char* Recebido1;
    const char* Recebido2;
    int Nova;
  } Casos[] = {
      {1, "N", "10", "4", 5}, {2, "S", "10", "-4", 5}, {1, "N", "10", "3.999999", 6}, {2, "N", "0.5", "0", 6},
      {5, "N", "0", "0", 1},  {6, "S", "0", "0", 2},   {1, "S", "0", "0", 1},           {2, "N", "0", "0", 2},
      {4, "N", "0", "0", 1},  {3, "N", "10", "4", 3},  {5, "N", "12", "4", 5},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Situacao) + " " + C.Aprovacao + " " + C.Recebido1 + " " + C.Recebido2);
    // A new copy for each case, because every case inserts the same keys again.
    TBancoTeste B(CopiaBancoModelo());
    // "update or insert ... matching (PK)" sets the approval whether or not the database already
    // has row 1. Order 2 gets no items and starts in situation 6, to show that such an order is
    // left as it was.
    Executa(B.Banco,
            {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOCOMPRA) values (1, 1, '" +
                 std::string(C.Aprovacao) + "') matching (PK)",
             "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 701, " +
                 std::to_string(C.Situacao) + ")",
             "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (2, 1, 702, 6)",
             "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, QUANTIDADE) values (11, 1, 1, 10)",
             "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, QUANTIDADE) values (12, 1, 2, 4)",
             "insert into ENTREGAPEDCOMPRAREALIZADO (FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE) values (11, " +
                 std::string(C.Recebido1) + ")",
             "insert into ENTREGAPEDCOMPRAREALIZADO (FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE) values (12, " +
                 std::string(C.Recebido2) + ")"});
    // The list holds order 9, which does not exist: it must neither fail the call nor add to the
    // count.
    const TLinhas Resultado = Linhas(B.Banco, "select IRESULT from PROC_MUDASTATUSPEDIDOSCOMPRA('1;2;9;')");
    // Order 2 never changes, so the count is 1 or 0. It is 0 when the new situation equals the old
    // one, as when a fully received order is already in 5.
    EXPECT_EQ(Resultado, (TLinhas{{C.Nova == C.Situacao ? "0" : "1"}}));
    EXPECT_EQ(Linhas(B.Banco, "select FK_SITUACAOPEDIDO from PEDIDOCOMPRA order by PK"),
              (TLinhas{{std::to_string(C.Nova)}, {"6"}}));
  }
}

// Every filter at its neutral value gives every invoice of the company that
// has an item with a description; each filter narrows; the consolidated
// query reaches the group's other company.
TEST(ConNotaEntrada, FiltrosDaConsulta) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, NotasEntradaDeDuasEmpresas);
  // Invoice 5 has an item without a description, so it must be missing from every case below, even
  // where the description filter is empty.
  Executa(B.Banco, {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (5, 1, 500)",
                    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM) values (51, 5, 1)"});
  // Members start at their neutral values and a case names just what it changes. Designated
  // initializers must follow the order of declaration, so moving a member can stop the cases below
  // from compiling.
  struct TFiltro {
    const char* Consolidado = "N";
    TValor EmissaoInicial = Vazia(), EntradaFinal = Vazia();
    // The neutral value is a single blank. An empty text is itself a filter, for invoices without
    // a supplier's order: it gives "2 3", leaving out invoice 1 with its PF-1.
    const char* PedidoFornecedor = " ";
    int Nota = 0, Entidade = 0;
    const char* Descricao = "";
  };
  // The dates sit close to the rows. Invoice 1 was issued on 2026-03-01, so an issue date from
  // March 2 drops it; it was entered on 2026-03-02, so the final entry date of that day keeps it,
  // which shows the bound is inclusive. "PREGO" and "prego" both find 'Prego', and consolidating
  // adds invoice 4 of company 2, which has no entry date.
  const struct {
    TFiltro F;
    const char* Notas;
  } Casos[] = {
      {{}, "1 2 3"},
      {{.Consolidado = "S"}, "1 2 3 4"},
      {{.EmissaoInicial = Data(2026, 3, 2)}, "2 3"},
      {{.EntradaFinal = Data(2026, 3, 2)}, "1"},
      {{.PedidoFornecedor = "PF-1"}, "1"},
      {{.PedidoFornecedor = ""}, "2 3"},
      {{.Nota = 3}, "3"},
      {{.Entidade = 11}, "2"},
      {{.Descricao = "PREGO"}, "3"},
      {{.Consolidado = "S", .Descricao = "prego"}, "3 4"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Notas);
    EXPECT_EQ(PrimeiraColuna(ConsultaNaEntrada(
                  B, "TRDMConNotaEntrada", "QConNotaEntrada", "PK",
                  {{"iFK_Empresas", I(1)}, {"sConsolidado", T(C.F.Consolidado)}, {"iFk_GrupoEmpresas", I(1)},
                   {"dEmissaoInicial", C.F.EmissaoInicial}, {"dEmissaoFinal", Vazia()}, {"dEntradaInicial", Vazia()},
                   {"dEntradaFinal", C.F.EntradaFinal}, {"sPedidoFornecedor", T(C.F.PedidoFornecedor)},
                   {"iFK_NotaFiscal", I(C.F.Nota)}, {"iFK_Entidades", I(C.F.Entidade)}, {"iFk_OpNotaFiscal", I(0)},
                   {"sDescricaoProduto", T(C.F.Descricao)}, {"iFK_GradeProdutos", I(0)}, {"iFK_CentroCusto", I(0)},
                   {"iFK_OrdemProducao", I(0)}},
                  "PK")),
              C.Notas);
  }
  // The item list takes the invoice's key and repeats the query's item filters, here all neutral.
  // The accented letter must come back intact.
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMConNotaEntrada", "QConNotaEntradaItens", "DESCRICAO",
                              {{"iFK_NotaFiscalEntrada", I(2)}, {"sDescricaoProduto", T("")}, {"iFK_GradeProdutos", I(0)},
                               {"iFK_CentroCusto", I(0)}, {"iFK_OrdemProducao", I(0)}},
                              "DESCRICAO"),
            (TLinhas{{"Tábua"}}));
}

// The orders of a supplier and operation that may be received (2 and 6
// always, 1 only without approval), or one order of the company; each with
// its credit from advance installments less what invoices used, and its
// items still to receive with the quantity left.
TEST(GeraNotaEntradaPedido, PedidosEItensAReceber) {
  TBancoTeste B(CopiaBancoModelo());
  // Orders 701 to 704 share company, supplier and operation and differ in situation (1, 2, 6, 5);
  // 705 differs in company, with the receivable situation 2. Order 2, number 702, also carries the
  // installments, the used credit and the items that the later checks read.
  Executa(B.Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
           "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOCOMPRA) values (1, 1, 'S')"
           " matching (PK)",
           "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (1, 1, 1, 'COMPRA', 'E')",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
           " values (1, 1, 10, 1, 701, 1)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
           " values (2, 1, 10, 1, 702, 2)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
           " values (3, 1, 10, 1, 703, 6)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
           " values (4, 1, 10, 1, 704, 5)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
           " values (5, 2, 10, 1, 705, 2)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, NUMEROPARCELAS) values (1, 2, 2)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 100, 11)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 50, 1)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 1)",
           "insert into NOTASPEDIDOCOMPRA (FK_NOTAFISCALENTRADA, FK_PEDIDOCOMPRA, CREDITOUTILIZADO) values (1, 2, 30.25)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, QUANTIDADE) values (21, 2, 1, 10)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, QUANTIDADE) values (22, 2, 2, 4)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, QUANTIDADE) values (23, 2, 3, 5)",
           "insert into ENTREGAPEDCOMPRAREALIZADO (FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE) values (21, 2.5)",
           "insert into ENTREGAPEDCOMPRAREALIZADO (FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE) values (22, 4)"});
  // Pk 0 asks by supplier 10 and operation 1; any other value asks for that one order. Each call
  // queries again, so it sees an update made between two calls.
  const auto Pedidos = [&](int Pk, int Empresa) {
    return PrimeiraColuna(ConsultaNaEntrada(B, "TRDMGeraNotaEntradaPedido", "QPedidos", "CODIGOPEDIDO",
                                            {{"Pk", I(Pk)}, {"FK_Empresas", I(Empresa)}, {"FK_Entidades", I(10)},
                                             {"FK_OpNotaFiscal", I(1)}},
                                            "CODIGOPEDIDO"));
  };
  // With approval on, 701 in situation 1 is held back. 704 is in situation 5 and 705 belongs to
  // company 2, so neither appears.
  EXPECT_EQ(Pedidos(0, 1), "702 703");
  // Nothing but the setting changes here, so 701 joining the list comes from the approval rule
  // alone.
  Executa(B.Banco, {"update CONFIGURACAOLOJA set APROVACAOPEDIDOCOMPRA = 'N' where PK = 1"});
  EXPECT_EQ(Pedidos(0, 1), "701 702 703");
  // Asked for by key, order 704 comes back although its situation 5 keeps it out of the list; the
  // company still applies, so the next check gets nothing for 705.
  EXPECT_EQ(Pedidos(4, 1), "704");
  EXPECT_EQ(Pedidos(5, 1), "");
  // The credit is 100 - 30.25 = 69.75: the second installment, of another payment type, is not
  // credit, or the answer would be 119.75. Supplier and operation are 0 and the order still comes,
  // so they do not narrow a search by key.
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMGeraNotaEntradaPedido", "QPedidos", "PK, SALDOCREDITO, NUMEROPARCELAS",
                              {{"Pk", I(2)}, {"FK_Empresas", I(1)}, {"FK_Entidades", I(0)}, {"FK_OpNotaFiscal", I(0)}},
                              "PK"),
            (TLinhas{{"2", "69,75", "2"}}));
  // Item 21 has 10 - 2.5 = 7.5 left, item 22 was received whole and is left out, and item 23, with
  // no receipt, keeps its 5.
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMGeraNotaEntradaPedido", "QItensPedido", "PK, QUANTIDADE", {{"Pk", I(2)}}, "PK"),
            (TLinhas{{"21", "7,5"}, {"23", "5"}}));
  // Here both installments are listed, whatever their payment type, unlike in the credit above.
  EXPECT_EQ(ConsultaNaEntrada(B, "TRDMGeraNotaEntradaPedido", "QDefParcelas", "NUMEROPARCELA, VALOR",
                              {{"FK_PedidoCompra", I(2)}}, "NUMEROPARCELA"),
            (TLinhas{{"1", "100"}, {"2", "50"}}));
}
