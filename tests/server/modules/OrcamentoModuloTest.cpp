// The quotation module DMCadOrcamento: the fields of its nests level by
// level (those its update statements write and the read-only ones), its
// providers, and the quotation selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Fixes the module name, so the tests below look a query up by its own name only.
const DefinicaoQuery& QueryDoOrcamento(const std::string& Nome) { return QueryDoModulo("TRDMCadOrcamento", Nome); }

// Each level, the level it hangs from (empty: none), its table, the columns
// its statements write and the read-only fields. The keys of the rows the
// client inserts without one are read as expressions (the table's trigger
// keys them).
const struct {
  // Name the query is looked up by; it also labels a failure through SCOPED_TRACE. Two rows may
  // share a table but not this name.
  const char* Query;
  // Compared with the master in the query's definition. It is empty for the three queries that
  // start a nest of their own: QOrcamento, QCustoItemOrcamento and QCopiaComposicaoItem.
  const char* Mestre;
  // Tells CamposDoNivel which table counts as written. COMPOSICAOITEMORCAMENTO stands in two rows
  // with different written columns: QComposicaoItemOrcamento has GeraOrdemProducao and
  // QCopiaComposicaoItem does not.
  const char* Tabela;
  // Names separated by spaces, in free order because NomesOrdenados sorts them. The lists are
  // split over adjacent literals, which C++ joins with nothing between them, so a literal that is
  // continued must end in a space or two names would merge into one.
  const char* Escritas;
  // The same form as the written list; empty when the query has no read-only field. Pk stands
  // here, and not among the written columns, for rows that the client inserts without a key, as in
  // QDesmembroItens.
  const char* SoLeitura;
} NiveisDoOrcamento[] = {
    {"QOrcamento", "", "ORCAMENTO",
     "Pk Fk_Vendedores Fk_Empresas Fk_Entidades Fk_EntidadesTransportadora Fk_Tabelapreco Fk_CondicaoPagamento "
     "FK_MotivoCancelamentoVenda FK_Marcas Codigo DataEmissao DataValidade ValorBruto PercDesconto ValorDesconto "
     "TotalPagar Mensagem Fk_OpNotaFiscal Fk_SituacaoOrcamento FK_Usuarios Observacao Referencia LocalExpedicao "
     "NumeroParcelas Fk_TipoPagamentoRecebimento FK_EntidadesContato Contato QuantidadeDiasEntrega Arquivo BaseIcms "
     "ValorIcms BaseIpi ValorIpi Fk_TipoFrete Referente ValorFrete ValorSeguro DepartamentoContato ObsPrazoEntrega "
     "Garantia Fk_TipoOrcamento CodigoOrcamentoVendedor BaseIcmsSubstTrib ValorIcmsSubstTrib BaseFCPST ValorFCPST "
     "PesoLiquido PesoBruto Volumes Especie",
     "CodigoCliente NomeCliente CNPJCliente DescricaoSituacaoOrcamento NomeVendedor NomeUsuarios PedidosOrcamento"},
    {"QItensOrcamento", "QOrcamento", "ITENSORCAMENTO",
     "Pk FK_Orcamento Quantidade ValorUnitario ValorUnitarioBruto ValorTotalItem PercDescontoItem FK_GradeProduto "
     "FK_UnidadeMedida CodigoItem DescricaoProduto BaseIpi AliquotaIpi ValorIpi BaseIcms AliquotaIcms ValorIcms "
     "QuantidadeDiasEntrega ValorUnitarioMoeda ValorTotalMoeda ReducaoIcms BaseIcmsSubstTrib ValorIcmsSubstTrib "
     "IvaSubstTrib AliquotaIcmsSubstTrib ReducaoIcmsSubstTrib FK_SituacaoTributariaIpi FK_SituacaoTributariaIcms "
     "Detalhamento DescontoProporcional FreteProporcional SeguroProporcional CalculaSTPorCargaMedia BaseFCPST "
     "PercFCPST ValorFCPST",
     "CodigoUnidade CodigoProduto FK_TipoProduto ControlaNumeroSerie PercDescontoMaximo QtdeEmbalagem "
     "FK_UnidadeEmbalagem AliquotaIcmsOpPropria ReducaoIcmsOpPropria"},
    {"QMovtoNumeroSerie", "QItensOrcamento", "MOVTONUMEROSERIEPRODUTO",
     "FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
     "FK_ItensOrcamento FK_NumeroSerieProduto",
     "Pk NumeroSerie Identificador"},
    {"QMD_ItensOrcamento", "QItensOrcamento", "MD_ITENSORCAMENTO", "FK_ItensOrcamento FK_CamposMD Numerico Caracter Data",
     "Pk"},
    {"QDesmembroItens", "QItensOrcamento", "DESMEMBROITENSORCAMENTO",
     "FK_GradeProduto FK_ItensOrcamento Descricao Percentual ValorUnitarioBruto ValorUnitario ValorTotal",
     "Pk CodigoProduto"},
    {"QDefinicaoPagto", "QOrcamento", "DEFINICAOPAGTOORCAMENTO",
     "FK_Orcamento FK_TipoPagamentoRecebimento NumeroParcela Valor QtdeDias", "Pk Descricao"},
    {"QCustoItemOrcamento", "", "CUSTOITEMORCAMENTO",
     "Pk FK_ItensOrcamento PercentualAcrescimo ValorAcrescimo PercentualImpostos ValorImpostos ValorTotal "
     "ValorFechado ValorMercadorias CustoMercadorias ValorFases",
     "DescricaoProduto CodigoItem Quantidade DataEmissao Codigo Nome"},
    {"QComposicaoItemOrcamento", "QCustoItemOrcamento", "COMPOSICAOITEMORCAMENTO",
     "Pk FK_GradeProduto FK_UnidadeMedida FK_CustoItemOrcamento DescricaoProduto Quantidade ValorCustoUnitario "
     "ValorCustoTotal GeraOrdemProducao",
     "CodigoUnidade CodigoProduto"},
    {"QMD_ComposicaoItem", "QComposicaoItemOrcamento", "MD_COMPOSICAOITENSORCAMENTO",
     "Pk FK_CamposMD FK_ComposicaoItensOrcamento Numerico Data Caracter", ""},
    {"QFasesCustoItensOrcamento", "QComposicaoItemOrcamento", "FASESCOMPOSICAOITENSORCAMENTO",
     "Pk FK_ComposicaoItemOrcamento FK_FasesProducao Codigo Quantidade ValorUnitario ValorTotal Observacao",
     "DescricaoFase ValorCustoFase"},
    {"QMD_CustoItemOrcamento", "QCustoItemOrcamento", "MD_CUSTOITEMORCAMENTO",
     "Pk FK_CamposMD FK_CustoItemOrcamento Numerico Data Caracter", ""},
    {"QCopiaComposicaoItem", "", "COMPOSICAOITEMORCAMENTO",
     "Pk FK_GradeProduto FK_UnidadeMedida FK_CustoItemOrcamento DescricaoProduto Quantidade ValorCustoUnitario "
     "ValorCustoTotal",
     "CodigoUnidade CodigoProduto"},
    {"QCopiaMD_ComposicaoItem", "QCopiaComposicaoItem", "MD_COMPOSICAOITENSORCAMENTO",
     "Pk FK_CamposMD FK_ComposicaoItensOrcamento Numerico Data Caracter", ""},
    {"QCopiaFases", "QCopiaComposicaoItem", "FASESCOMPOSICAOITENSORCAMENTO",
     "Pk FK_ComposicaoItemOrcamento FK_FasesProducao Codigo Quantidade ValorUnitario ValorTotal Observacao",
     "DescricaoFase ValorCustoFase"},
};

// Every parameter of that name (a name may stand more than once).
void AtribuiNoOrcamento(TKvQuery& Q, const std::string& Nome, int Valor) {
  // The loop goes on after a match because the name may come again. Names are compared without
  // regard to case, so "FK_Empresas" also reaches a parameter spelled in capitals. A name that no
  // parameter has changes nothing and raises nothing, so a misspelled one shows only in the rows
  // read.
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(TValor::Inteiro32(Valor));
}

}  // namespace

// Walks the table of levels and holds both field lists against what CamposDoNivel derives from the
// query's SQL. The test inserts no rows, and opens BancoModelo() where the tests that do insert
// open CopiaBancoModelo().
TEST(CadOrcamento, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  for (const auto& N : NiveisDoOrcamento) {
    SCOPED_TRACE(N.Query);
    // The definition gives both things checked here, the master's name and the SQL that the fields
    // are taken from.
    const DefinicaoQuery& D = QueryDoOrcamento(N.Query);
    EXPECT_EQ(D.Mestre, N.Mestre);
    const TCamposDoNivel Campos = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    // Whole lists are compared, so a field added to the query fails the test until it is listed
    // here. A field that passes from read-only to written fails both this check and the next.
    EXPECT_EQ(Campos.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(Campos.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
}

// Turns each provider into one line of text, "name dataset transaction", with " leitura" added
// when it is read-only, and compares the lines in catalogue order. Reordering the providers
// therefore fails the test too.
TEST(CadOrcamento, ProvedoresDoModulo) {
  const DefinicaoModulo& Modulo = *CatalogoModulos().Procura("TRDMCadOrcamento");
  std::vector<std::string> Provedores;
  // The transaction is read from the provider's dataset, not from the provider, so the check also
  // proves that each provider names a query the module has. dspCustoItemOrcamento and
  // dspCopiaComposicaoItem come out with the same transaction, TrCustoItemOrcamento.
  for (const DefinicaoProvedor& P : Modulo.Provedores)
    Provedores.push_back(P.Nome + " " + P.DataSet + " " + QueryDoOrcamento(P.DataSet).Transacao +
                         (P.SomenteLeitura ? " leitura" : ""));
  EXPECT_EQ(Provedores, (std::vector<std::string>{
                            "dspCadOrcamento QOrcamento TrOrcamento",
                            "dspCustoItemOrcamento QCustoItemOrcamento TrCustoItemOrcamento",
                            "dspCopiaComposicaoItem QCopiaComposicaoItem TrCustoItemOrcamento leitura",
                            "dspDuplicaOrcamento QDuplicaOrcamento TrDuplicaOrcamento",
                        }));
}

// Companies 1 and 2; supervisor 41 and user 40, who may reach company 1
// only; sellers 1 and 2. Quotations of company 1: 1 and 2 of seller 1, 3 of
// seller 2, 4 of none; quotation 5 of company 2, seller 1. The parameters as
// the session fills them (system 2 and the user's key) and as the quotation
// form sends them.
TEST(CadOrcamento, SelecaoDosOrcamentos) {
  // The test inserts rows, so it works on a copy.
  TBancoTeste B(CopiaBancoModelo());
  // Companies, users and sellers go in before the quotations that refer to them. Quotation codes
  // 11 to 15 differ from keys 1 to 5, so a selection by code instead of key would not match the
  // expected lists. User 41 has no row in USUARIOSPOREMPRESA and reaches both companies by
  // SUPERVISORGERAL 'S'.
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (40, 140, 'RESTRITO', 'N')",
           "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (41, 141, 'SUPERVISOR', 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (140, 1, 40)",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES) values (1, 1, 11, 1)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES) values (2, 1, 12, 1)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES) values (3, 1, 13, 2)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (4, 1, 14)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES) values (5, 2, 15, 1)"});
  const struct {
    // Zero in Pk or Vendedor leaves that filter out: Pk 0 lists the quotations, and Vendedor 0
    // also keeps quotation 4, which has no seller. Filters that are given apply together, with the
    // company and the user's right to it.
    int Pk, Empresa, Vendedor, Usuario;
    // The expected keys in ascending order with one space between them; empty when the selection
    // must give no row.
    const char* Orcamentos;
  } Casos[] = {
      {0, 1, 0, 41, "1 2 3 4"},  // every seller's
      {2, 1, 0, 41, "2"},
      {5, 1, 0, 41, ""},  // the key of another company's quotation
      {5, 1, 1, 41, ""},
      {5, 2, 0, 41, "5"},
      {0, 1, 1, 41, "1 2"},  // seller 1 has quotations in both companies
      {0, 2, 1, 41, "5"},
      {0, 1, 2, 41, "3"},
      {3, 1, 1, 41, ""},  // another seller's
      {0, 1, 0, 40, "1 2 3 4"},
      {0, 2, 0, 40, ""},  // a company the user has no right to
      {5, 2, 0, 40, ""},
  };
  for (const auto& C : Casos) {
    // The case's numbers in the order of the struct, so a failure in the third case is labelled "5
    // 1 0 41".
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa) + " " + std::to_string(C.Vendedor) + " " +
                 std::to_string(C.Usuario));
    // A new query for each case, so no parameter value is carried over from the case before.
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    // The text must be set before the parameters are filled, since AtribuiNoOrcamento walks the
    // parameters that belong to it.
    Q.SetSQLText(QueryDoOrcamento("QOrcamento").Sql);
    // Only the first pair spells out its type: the list's element type is deduced from it, and the
    // other braces convert to it. PkSistema stays 2 in all the cases.
    for (const auto& [Nome, Valor] : {std::pair<const char*, int>{"Pk", C.Pk}, {"FK_Empresas", C.Empresa},
                                      {"Fk_Vendedor", C.Vendedor}, {"PkSistema", 2}, {"PKUsuario", C.Usuario}})
      AtribuiNoOrcamento(Q, Nome, Valor);
    std::vector<int> Orcamentos;
    for (Q.Open(); !Q.Eof(); Q.Next()) Orcamentos.push_back(static_cast<int>(Q.FieldByName("PK").ComoInteiro()));
    // Sorting takes the query's own row order out of the comparison; only which quotations are
    // selected is checked here.
    std::sort(Orcamentos.begin(), Orcamentos.end());
    std::string Lista;
    // The space goes in only when something is already there, so keys 1 and 2 give "1 2" and no
    // rows give "", the same form as the expected text.
    for (int O : Orcamentos) Lista += (Lista.empty() ? "" : " ") + std::to_string(O);
    EXPECT_EQ(Lista, C.Orcamentos);
  }
}
