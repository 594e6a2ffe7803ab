// The pre-invoice modules over the protocol: a pre-invoice typed with two
// services, its withheld taxes and its receivable title with its installment
// and apportionments saved in one apply and read back; once received it is
// listed for invoicing, and two invoiced together make two service
// invoices of their totals and leave the list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Fixture with two ways into the same database: Banco runs SQL directly, to plant rows and check
// results, while Sh reaches the module over the protocol through Conexao. gtest builds a new
// fixture for each test, so neither test sees objects left by the other.
class PreNotaServidor : public ::testing::Test {
protected:
  // Company 1's service series 60 and operation 21 (ISS 2 % withheld);
  // customer 10; services S1 (51) and S2 (52).
  void SetUp() override {
    // Rows go in before those that carry their key: series and operation before the settings, each
    // product before its grid item. The settings row uses "update or insert ... matching
    // (FK_EMPRESAS)", so a row company 1 already has is changed instead of doubled. Product and
    // grid item share the key (51, 52), so either key reads the same in the tests.
    Executa(Banco.Banco,
            {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, PESSOAJURIDICA)"
             " values (10, 10, 'ENGENHARIA', 'S', 1, 'S')",
             "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
             " values (60, 1, 6, 'SERVICOS', 'S', 20)",
             "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, PERCENTUALISS, RETEMISS)"
             " values (21, 21, 'SERVICOS', 'S', 1, 2, 'S')",
             "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTASERVICO, FK_OPNOTAFISCALSERVICO)"
             " values (1, 1, 60, 21) matching (FK_EMPRESAS)",
             "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (51, 1, 'S1', 'MONTAGEM')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (51, 51, 'S1', 'MONTAGEM')",
             "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (52, 1, 'S2', 'MANUTENCAO')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (52, 52, 'S2', 'MANUTENCAO')"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadPreNota";
  }

  // Returns the dataset still closed, so that the caller decides when to open it. It keeps a
  // pointer to Sh and must not outlive the fixture.
  std::unique_ptr<TKvClientDataSet> Provedor(const std::string& Nome, const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Nome;
    // The parameter list comes from the server, so it has to be fetched before ParamByName can
    // find a name in it.
    D->FetchParams();
    for (const auto& [Param, Valor] : Valores) D->Params.ParamByName(Param).Value = Valor;
    return D;
  }
  // Adds one posted row to D from text values. The map sets the fields in order of their names,
  // not in the order written at the call. For a nested dataset the master must already stand on
  // the row that is to own the new one.
  static void Preenche(TKvClientDataSet& D, const std::map<std::string, std::string>& Valores) {
    D.Append();
    for (const auto& [Campo, Texto] : Valores) D.FieldByName(Campo).SetAsString(Texto);
    D.Post();
  }
  // Answers the listed codes in the order the server gives them, each followed by ";": "1;2;" for
  // two rows, an empty string for none.
  std::string Quitadas() {
    auto Q = Provedor("dspPreNotasQuitadas", {{"iFK_Empresas", I(1)}});
    std::string Lista;
    for (Q->Abre(); !Q->Eof(); Q->Next()) Lista += Q->FieldByName("CODIGO").AsString() + ";";
    return Lista;
  }

  // The order of these members matters: Banco and Conexao are initialised from Servidor, and
  // destruction runs backwards, so Sh goes before the connection it points to and the server goes
  // last.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

// S1 2 x 300.00 and S2 400.00: services 1,000.00, ISS 2 % 20.00 withheld,
// IR 1.5 % 15.00, PIS 6.50, COFINS 30.00, CSLL 10.00 (46.50): 1,000.00 -
// 20.00 - 15.00 - 46.50 = 918.50, the title's one installment, apportioned
// 60 / 30 / 10 % by class, area and cost centre.
TEST_F(PreNotaServidor, PreNotaComItensTituloEApropriacoesNumaGravacao) {
  // Key 0 is opened for its columns and nested dataset fields; the row itself comes from the
  // Append below.
  auto P = Provedor("dspCadPreNota", {{"Pk", I(0)}, {"FK_Empresas", I(1)}});
  P->Abre();
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> D;
  // Each pair is a nested field and the level that holds it, "" being the pre-invoice itself. A
  // master must stand before its details: D[Mestre] on a level not yet created would insert a null
  // pointer and dereference it.
  const std::pair<const char*, const char*> Niveis[] = {{"QItensPreNota", ""},
                                                        {"QTitulosReceber", ""},
                                                        {"QParcelasReceber", "QTitulosReceber"},
                                                        {"QApropriacaoClassFinanceira", "QTitulosReceber"},
                                                        {"QApropriacaoAreas", "QTitulosReceber"},
                                                        {"QApropriacaoCentroCustos", "QTitulosReceber"}};
  for (const auto& [Nivel, Mestre] : Niveis) {
    D[Nivel] = std::make_unique<TKvClientDataSet>();
    TClientDataSet& M = *Mestre ? static_cast<TClientDataSet&>(*D[Mestre]) : *P;
    D[Nivel]->SetDataSetField(&M.FieldByName(Nivel));
  }
  // The pre-invoice stays in insertion until all its nested rows are filled, since they belong to
  // its current row.
  P->Append();
  for (const auto& [Campo, Texto] :
       std::map<std::string, std::string>{{"PK", "500"},          {"CODIGO", "7"},           {"FK_EMPRESAS", "1"},
                                          {"FK_ENTIDADES", "10"},   {"FK_OPNOTAFISCAL", "21"}, {"CANCELADO", "N"},
                                          {"PERCENTUALISS", "2"},   {"VALORSERVICO", "1000"},  {"VALORISS", "20"},
                                          {"VALORIR", "15"},        {"VALORINSS", "0"},        {"VALORPIS", "6.5"},
                                          {"VALORCOFINS", "30"},    {"VALORCSLL", "10"},       {"VALOROUTROSIMP", "46.5"},
                                          {"VALORDESCONTO", "0"},   {"VALORTOTAL", "918.5"},   {"SERVICONOMUNICIPIO", "S"}})
    P->FieldByName(Campo).SetAsString(Texto);
  P->FieldByName("DATA").SetValue(Data(2026, 3, 10));
  // The items add up to VALORSERVICO: 2 x 300 + 1 x 400 = 1000. No FK_PRENOTA is given here, yet
  // the query further down finds both items by FK_PRENOTA = 500.
  Preenche(*D["QItensPreNota"], {{"PK", "1"}, {"CODIGOITEM", "1"}, {"FK_GRADEPRODUTOS", "51"},
                                 {"DESCRICAOPRODUTO", "MONTAGEM DA ESTRUTURA"}, {"QUANTIDADE", "2"},
                                 {"VALORUNITARIO", "300"}, {"VALORTOTAL", "600"}});
  Preenche(*D["QItensPreNota"], {{"PK", "2"}, {"CODIGOITEM", "2"}, {"FK_GRADEPRODUTOS", "52"},
                                 {"DESCRICAOPRODUTO", "MANUTENCAO MENSAL"}, {"QUANTIDADE", "1"},
                                 {"VALORUNITARIO", "400"}, {"VALORTOTAL", "400"}});
  // The title comes before its installment and apportionments, which are nested in its current
  // row. Its key 600 is fixed because the sums below look for it.
  Preenche(*D["QTitulosReceber"], {{"PK", "600"}, {"PAGARRECEBER", "R"}, {"FK_EMPRESAS", "1"}, {"FK_ENTIDADES", "10"},
                                   {"VALORTOTAL", "918.5"}, {"VALORORIGINAL", "918.5"}, {"QUANTIDADEPARCELAS", "1"}});
  Preenche(*D["QParcelasReceber"], {{"NUMERODAPARCELA", "1"}, {"VALORPARCELA", "918.5"}, {"VALORTOTAL", "918.5"},
                                    {"VALOREMABERTOPARCELA", "918.5"}});
  // The three shares make up the whole title: 918.50 x 60 % = 551.10, x 30 % = 275.55 and x 10 % =
  // 91.85.
  Preenche(*D["QApropriacaoClassFinanceira"], {{"FK_EMPRESAS", "1"}, {"PERCENTUAL", "60"}, {"VALOR", "551.1"}});
  Preenche(*D["QApropriacaoAreas"], {{"FK_EMPRESAS", "1"}, {"PERCENTUAL", "30"}, {"VALOR", "275.55"}});
  Preenche(*D["QApropriacaoCentroCustos"], {{"FK_EMPRESAS", "1"}, {"PERCENTUAL", "10"}, {"VALOR", "91.85"}});
  P->Post();
  // Everything up to here is held in the client datasets; this one call sends the master and all
  // nested levels. A failure ends the test, as the checks below need the rows.
  ASSERT_TRUE(P->GravaComTransacao()) << P->UltimoErro();

  EXPECT_EQ(Linhas(Banco.Banco, "select CODIGO, VALORSERVICO, VALORISS, VALORIR, VALOROUTROSIMP, VALORTOTAL"
                                " from PRENOTA where PK = 500"),
            (TLinhas{{"7", "1000.00", "20.00", "15.00", "46.50", "918.50"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select CODIGOITEM, FK_GRADEPRODUTOS, VALORTOTAL from ITENSPRENOTA"
                                " where FK_PRENOTA = 500 order by CODIGOITEM"),
            (TLinhas{{"1", "51", "600.00"}, {"2", "52", "400.00"}}));
  // The join gives no row if the installment is missing, and a second installment would raise the
  // sum above 918.50.
  EXPECT_EQ(Linhas(Banco.Banco, "select T.VALORTOTAL, sum(P.VALORPARCELA) from TITULOPAGARRECEBER T"
                                " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK where T.FK_PRENOTA = 500"
                                " group by T.VALORTOTAL"),
            (TLinhas{{"918.50", "918.50"}}));
  // RDB$DATABASE is Firebird's one-row table, used to get three independent sums in one row. A sum
  // over no rows is null, so a lost apportionment fails the comparison.
  EXPECT_EQ(Linhas(Banco.Banco, "select (select sum(VALOR) from APROPRIACAOCLASSFINANCEIRA where FK_TITULOPAGARRECEBER = 600),"
                                " (select sum(VALOR) from APROPRIACAOAREAS where FK_TITULOPAGARRECEBER = 600),"
                                " (select sum(VALOR) from APROPRIACAOCENTROCUSTO where FK_TITULOPAGARRECEBER = 600)"
                                " from RDB$DATABASE"),
            (TLinhas{{"551.10", "275.55", "91.85"}}));

  // A new dataset is opened so that the values come from the server and not from what P still
  // holds. NOMECLIENTE and STATUSATUAL were never filled in by the test.
  auto Lida = Provedor("dspCadPreNota", {{"Pk", I(500)}, {"FK_Empresas", I(1)}});
  Lida->Abre();
  EXPECT_EQ(Lida->FieldByName("NOMECLIENTE").AsString(), "ENGENHARIA");
  TKvClientDataSet Parcelas, Titulos;
  Titulos.SetDataSetField(&Lida->FieldByName("QTitulosReceber"));
  Parcelas.SetDataSetField(&Titulos.FieldByName("QParcelasReceber"));
  EXPECT_EQ(Parcelas.FieldByName("STATUSATUAL").AsString(), "Em Aberto");
  // The installment still has 918.50 open, so the pre-invoice is not listed.
  EXPECT_EQ(Quitadas(), "");
}

// Two received pre-invoices (their one installment settled) invoiced
// together: two service invoices of their totals, and the list empties.
TEST_F(PreNotaServidor, DuasRecebidasFaturadasViramDuasNotas) {
  // The totals are text because they are spliced into the SQL as they stand. K is key and code at
  // once, so the codes Quitadas answers can be compared with the list handed to the invoicing
  // provider. The installment's open value of 0 is what makes these count as received.
  for (const auto& [Pk, Total] : {std::pair{1, "918.50"}, std::pair{2, "100.00"}}) {
    const std::string K = std::to_string(Pk);
    Executa(Banco.Banco,
            {"insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, CANCELADO,"
             " VALORSERVICO, VALORTOTAL) values (" + K + ", 1, 10, 21, " + K + ", current_date, 'N', " + Total + ", " +
                 Total + ")",
             "insert into ITENSPRENOTA (PK, FK_PRENOTA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
             " VALORUNITARIO, VALORTOTAL) values (" + K + ", " + K + ", 1, 51, 'MONTAGEM', 1, " + Total + ", " + Total +
                 ")",
             "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PRENOTA, PAGARRECEBER, VALORTOTAL,"
             " QUANTIDADEPARCELAS) values (" + K + ", 1, 10, " + K + ", 'R', " + Total + ", 1)",
             "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
             " VALOREMABERTOPARCELA) values (" + K + ", " + K + ", 1, " + Total + ", " + Total + ", 0)"});
  }
  EXPECT_EQ(Quitadas(), "1;2;");
  auto Fatura = Provedor("dspFaturaPreNotas", {{"sFk_PreNotas", T("1;2;")}, {"iFK_Empresas", I(1)}});
  // Opening the dataset is what does the invoicing: no apply follows, and the query below already
  // finds the invoices.
  Fatura->Abre();
  EXPECT_EQ(Fatura->RecordCount(), 2);
  // The inner join drops a pre-invoice without an invoice, and one invoice shared by both would
  // show the same total twice.
  EXPECT_EQ(Linhas(Banco.Banco, "select P.CODIGO, N.TOTALNOTASAIDA from PRENOTA P"
                                " join NOTAFISCALSAIDA N on N.PK = P.FK_NOTAFISCALSAIDA order by P.CODIGO"),
            (TLinhas{{"1", "918.50"}, {"2", "100.00"}}));
  EXPECT_EQ(Quitadas(), "");
}

}  // namespace
