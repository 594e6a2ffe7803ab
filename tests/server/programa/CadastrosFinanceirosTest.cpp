// The cost centre, history text, currency and payment terms modules over the
// protocol: the select kinds within the company scope, the history's display
// columns and nested accounts, the values of a currency by year or month, and
// the payment terms by key or all within the scope.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Group 1 (companies 1 and 2) and company 3 outside it; a classification
// and the two apportionments of group 1.
class CadastrosFinanceiros : public ::testing::Test {
protected:
  // The rows go in through the direct database connection before the administrator logs in.
  // Company 1 and group 1 are not inserted here, yet the rows refer to them, so the test database
  // must already hold them.
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'DO GRUPO', 1)",
             "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
             "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, TITULOGRUPO)"
             " values (1, 1, '1.01', 'VENDAS', 'N')",
             "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 7, 'AREAS')",
             "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 8, 'CENTROS')"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
  }

  // The order of the steps matters: the module is named before anything is asked of it,
  // FetchParams brings the provider's parameters so that ParamByName can find them, and the values
  // are set before the open that uses them. The returned dataset points to Sh, a member of the
  // fixture, so it must not outlive the test.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    Sh.ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  // Each select kind receives all four parameters, including those it does not need; the cases
  // pass 0 as the key when the kind does not look one up.
  std::unique_ptr<TKvClientDataSet> AbreTipo(const std::string& Modulo, const std::string& Provedor, int Tipo,
                                             int Pk, int Empresa, int Grupo) {
    return Abre(Modulo, Provedor,
                {{"TipoSelect", TValor::Inteiro32(Tipo)}, {"Pk", TValor::Inteiro32(Pk)},
                 {"FK_EMPRESAS", TValor::Inteiro32(Empresa)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(Grupo)}});
  }

  // The named columns of every row, separated by spaces; rows by "|".
  static std::string Colunas(TClientDataSet& D, const std::vector<std::string>& Nomes) {
    std::string Texto;
    // The walk leaves the cursor past the last row, so a caller that goes on to use a record must
    // position the dataset again. With no rows the result is an empty string, which is what the
    // out-of-scope cases expect.
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      for (size_t C = 0; C < Nomes.size(); ++C)
        Texto += (C ? " " : "") +
                 (D.FieldByName(Nomes[C]).IsNull() ? std::string("null") : D.FieldByName(Nomes[C]).AsString());
    }
    return Texto;
  }

  // Declaration order is construction order: the server comes first because the database opens its
  // file and the connection is made to it. Destruction runs backwards, so Sh goes before the
  // connection it points to, and the server goes last.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

TEST_F(CadastrosFinanceiros, CentrosDeCustoPeloTipoNoEscopo) {
  // Centres 5 and 9 belong to the group and centre 1 to company 3 alone. As 1 is the lowest code
  // of all, a first-record query that ignored the scope would answer 1 instead of 5.
  Executa(Banco.Banco,
          {"insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (1, 1, 5, 'B', 'S')",
           "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (2, 1, 9, 'C', 'S')",
           "insert into CENTROCUSTO (PK, FK_EMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (3, 3, 1, 'A', 'S')"});
  // Kind 1 gives the first centre, 2 the last, 3 the one with the given key and 4 all of them. For
  // company 1 that is 5, 9, 9 for key 2, and 5|9; company 3 with group 0 sees only its own code 1.
  const struct {
    int Tipo, Pk, Empresa, Grupo;
    const char* Esperado;
  } Casos[] = {
      {1, 0, 1, 1, "5"}, {2, 0, 1, 1, "9"}, {3, 2, 1, 1, "9"}, {4, 0, 1, 1, "5|9"}, {1, 0, 3, 0, "1"},
      {3, 3, 1, 1, ""},  // another company's key is out of the scope
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + "/" + std::to_string(C.Empresa));
    auto D = AbreTipo("DMCadCentroCustos", "dspCadCentroCustos", C.Tipo, C.Pk, C.Empresa, C.Grupo);
    // The index sorts on the client, so the expected text does not depend on the order in which
    // the server sends the rows.
    D->SetIndexFieldNames("CodigoCentroCusto");
    EXPECT_EQ(Colunas(*D, {"CodigoCentroCusto"}), C.Esperado);
  }
}

// The display columns are read, null without their rows, and never
// written; the accounts come nested and go with their history.
TEST_F(CadastrosFinanceiros, HistoricoComDescricoesEContas) {
  Executa(Banco.Banco,
          {"insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO) values (1, 1, 1, 'SEM NADA')",
           "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, FK_CLASSFINANCEIRA,"
           " FK_RATEIOAREASEMPRESA, FK_RATEIOCENTROCUSTO) values (2, 1, 2, 'COMPLETO', 1, 1, 1)",
           "insert into CONTACONTABILANALITICA (PK, FK_HISTORICO, FK_EMPRESAS, FK_TIPOCONTACONTABIL, CONTA)"
           " values (1, 2, 1, 1, '1.1.01')"});
  auto D = AbreTipo("DMCadHistoricos", "dspCadHistoricos", 4, 0, 1, 1);
  D->SetIndexFieldNames("CodigoHistorico");
  EXPECT_EQ(Colunas(*D, {"CodigoClassificacao", "DescricaoClassFinanceira", "CodigoRateioAreasEmpresa",
                         "DescricaoAreasEmpresa", "CodigoCentroCusto", "DescricaoCentroCusto"}),
            "null null null null null null|1.01 VENDAS 7 AREAS 8 CENTROS");

  // Colunas left the cursor at the end, and the nested accounts are those of the current record,
  // so history 2 has to be found first.
  ASSERT_TRUE(D->Locate("Pk", {TValor::Inteiro32(2)}, 0));
  // This dataset has no provider of its own: its rows come from the nested field of D. It is
  // declared after D and therefore destroyed before it.
  TKvClientDataSet Contas;
  Contas.SetDataSetField(&D->FieldByName("QContaContabil"));
  EXPECT_EQ(Colunas(Contas, {"FK_TipoContaContabil", "Conta"}), "1 1.1.01");
  // Only the description changes, but the record also carries the display columns of other tables.
  // The update must succeed with them present and leave the classification key at 1.
  D->Edit();
  D->FieldByName("Descricao").SetAsString("ALTERADO");
  D->Post();
  ASSERT_EQ(D->ApplyUpdates(0), 0);
  EXPECT_EQ(Linhas(Banco.Banco, "select DESCRICAO, FK_CLASSFINANCEIRA from HISTORICO where PK = 2"),
            (TLinhas{{"ALTERADO", "1"}}));

  // The cursor is still on history 2, since the edit did not touch the indexed code. Its account
  // is the only one inserted, so the whole table must count zero.
  D->Delete();
  ASSERT_EQ(D->ApplyUpdates(0), 0);
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from CONTACONTABILANALITICA"), TLinhas{{"0"}});
}

// A monthly index is read for the whole year whatever the month; a daily
// currency for the month only; a value inserted without a key gets one.
TEST_F(CadastrosFinanceiros, ValoresDaMoedaPorAnoOuMes) {
  // No insert names PK. The 2023 value checks the year filter, and 29 February and 1 March are
  // neighbouring days on either side of a month's end.
  Executa(Banco.Banco,
          {"insert into MOEDAS (PK, CODIGO, DESCRICAO, VALORMENSAL) values (1, 1, 'IGPM', 'S')",
           "insert into MOEDAS (PK, CODIGO, DESCRICAO, VALORMENSAL) values (2, 2, 'DOLAR', 'N')",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2024-01-31', 1.5)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2024-12-31', 2.5)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2023-12-31', 9)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (2, '2024-02-29', 5.1)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (2, '2024-03-01', 5.2)"});
  // Currency 1 gives both 2024 values even for month 6, which has none. Currency 2 gives 5,1 for
  // February, 5,2 for March and nothing for April. The decimal comma comes from the field's text
  // form; the SQL above uses a point.
  const struct {
    int Moeda, Mes;
    const char* Esperado;
  } Casos[] = {{1, 6, "1,5|2,5"}, {1, 1, "1,5|2,5"}, {2, 2, "5,1"}, {2, 3, "5,2"}, {2, 4, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Moeda) + "/" + std::to_string(C.Mes));
    auto D = Abre("DMCadMoedas", "dspValoresMoedas",
                  {{"iFK_Moedas", TValor::Inteiro32(C.Moeda)}, {"iAno", TValor::Inteiro32(2024)},
                   {"iMes", TValor::Inteiro32(C.Mes)}});
    D->SetIndexFieldNames("Data");
    EXPECT_EQ(Colunas(*D, {"Valor"}), C.Esperado);
  }
  // A distinct count skips nulls, so 5 and 5 together show that every row has a key and that no
  // two share one.
  EXPECT_EQ(Linhas(Banco.Banco, "select count(distinct PK), count(*) from VALORESMOEDA"), (TLinhas{{"5", "5"}}));
}

// One key or all (0) within the company and its group; the thirteen
// columns written by a new record keyed from its generator.
TEST_F(CadastrosFinanceiros, CondicoesPagamentoPorChaveNoEscopo) {
  Executa(Banco.Banco,
          {"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS) values (101, 1, 1, 'A VISTA', 1)",
           "insert into CONDICAOPAGAMENTO (PK, FK_EMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS) values (102, 1, 2, '30 DIAS', 1)",
           "insert into CONDICAOPAGAMENTO (PK, FK_EMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS) values (103, 3, 3, 'FORA', 1)"});
  // Company 2 sees term 1 through the group but not term 2, which belongs to company 1 alone. Key
  // 103 exists but is company 3's, so company 1 gets no row.
  const struct {
    int Pk, Empresa, Grupo;
    const char* Esperado;
  } Casos[] = {{0, 1, 1, "1|2"}, {102, 1, 1, "2"}, {0, 3, 0, "3"}, {103, 1, 1, ""}, {0, 2, 1, "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + "/" + std::to_string(C.Empresa));
    auto D = Abre("DMCadCondicaoPagamento", "dspCadCondicaoPagamento",
                  {{"Pk", TValor::Inteiro32(C.Pk)}, {"FK_Empresas", TValor::Inteiro32(C.Empresa)},
                   {"FK_GrupoEmpresas", TValor::Inteiro32(C.Grupo)}});
    D->SetIndexFieldNames("Codigo");
    EXPECT_EQ(Colunas(*D, {"Codigo"}), C.Esperado);
  }

  auto D = Abre("DMCadCondicaoPagamento", "dspCadCondicaoPagamento",
                {{"Pk", TValor::Inteiro32(0)}, {"FK_Empresas", TValor::Inteiro32(1)},
                 {"FK_GrupoEmpresas", TValor::Inteiro32(1)}});
  // Asking for a step of 1 advances the generator and returns the new value, so the key is taken
  // before the record is built and can be compared exactly afterwards.
  const std::string Chave = Linhas(Banco.Banco, "select gen_id(G_CONDICAOPAGAMENTO, 1) from RDB$DATABASE")[0][0];
  D->Append();
  // Twelve columns are set from text here, and the company cleared below is the thirteenth.
  const std::map<std::string, std::string> Valores{
      {"Pk", Chave}, {"Codigo", "4"}, {"FK_GrupoEmpresas", "1"}, {"UtilizaTitulosPagar", "N"},
      {"UtilizaTitulosReceber", "S"}, {"Descricao", "30/60"}, {"NumeroParcelas", "2"}, {"PercentualDesconto", "1,5"},
      {"Parcelamento", "30-50,000000;60-50,000000;"}, {"FK_TipoPagamentoRecebimento", "6"},
      {"IcmsST1aParcela", "S"}, {"Ipi1aParcela", "N"}};
  for (const auto& [Campo, Valor] : Valores) D->FieldByName(Campo).SetAsString(Valor);
  // A null company leaves the term to the group alone, and the query below must read it back as
  // null.
  D->FieldByName("FK_Empresas").Clear();
  D->Post();
  ASSERT_EQ(D->ApplyUpdates(0), 0);
  // The read goes straight to the table, not through the dataset. The discount entered as 1,5
  // comes back as 1.50, while the instalment text must return character for character, commas
  // included.
  EXPECT_EQ(Linhas(Banco.Banco,
                   "select PK, CODIGO, FK_GRUPOEMPRESAS, FK_EMPRESAS, UTILIZATITULOSPAGAR, UTILIZATITULOSRECEBER,"
                   " DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO, PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                   " ICMSST1APARCELA, IPI1APARCELA from CONDICAOPAGAMENTO where CODIGO = 4"),
            (TLinhas{{Chave, "4", "1", "null", "N", "S", "30/60", "2", "1.50", "30-50,000000;60-50,000000;", "6", "S",
                      "N"}}));
}

}  // namespace
