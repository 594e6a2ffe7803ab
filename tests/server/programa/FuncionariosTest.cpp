// The employee modules over the protocol: the employees of one company with
// their details, the position's attribute lists by type, the participants of
// a training, the benefit's observation, and the transfer of an employee to
// another company of the group.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Companies 1 and 2 of group 1, company 3 of no group; employee 10 of
// company 1 (code 7, admitted 2024-03-01) with one detail row of each kind
// it copies (keyed by the tables' triggers); employee 20 of company 2 with
// the same code.
const std::vector<std::string> CadastroFuncionarios = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'SEM GRUPO')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO, PIS)"
    " values (10, 1, 7, 'ANA', '2024-03-01', '12345678919')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO) values (20, 2, 7, 'BRUNO', '2023-01-01')",
    "insert into QUALIFICACAOPROFISSIONAL (PK, CODIGO, DESCRICAO) values (1, 1, 'SOLDADOR')",
    "insert into TREINAMENTOS (PK, CODIGO, DESCRICAO) values (1, 1, 'NR-10')",
    "insert into BENEFICIOS (PK, CODIGO, DESCRICAO) values (1, 1, 'VALE')",
    "insert into DEPENDENTES (FK_FUNCIONARIOS, CODIGO, NOME) values (10, 1, 'FILHO')",
    "insert into EXPERIENCIAFUNCIONARIO (FK_FUNCIONARIOS, EMPRESA) values (10, 'ANTERIOR')",
    "insert into QUALIFICACOESFUNCIONARIO (FK_FUNCIONARIOS, FK_QUALIFICACAOPROFISSIONAL) values (10, 1)",
    "insert into TREINAMENTOSFUNCIONARIO (FK_FUNCIONARIOS, FK_TREINAMENTOS) values (10, 1)",
    "insert into BENEFICIOSFUNCIONARIOS (FK_FUNCIONARIOS, FK_BENEFICIOS) values (10, 1)",
};

// Each test gets a fresh fixture. Rows are written and checked by SQL through Banco, while the
// modules are reached only through Conexao, so an expectation compares the two routes.
class Funcionarios : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastroFuncionarios);
    EntraComoAdministrador(*Conexao);
  }

  // Opens one provider of one module with the given parameter values, over a shared connection of
  // its own. The returned dataset holds only a raw pointer to that connection, so Modulos owns it
  // until the fixture ends. Parameters not named in Valores stay as FetchParams left them.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::vector<std::pair<std::string, TValor>>& Valores) {
    // Sh refers to the vector's element and is used only within this call. A later call may
    // reallocate the vector, but the connection itself does not move, so datasets opened earlier
    // keep a valid RemoteServer.
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    // The parameter list must be fetched first, because the loop below looks the names up in it.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  // Gives the rows nested in the field Query of the master's current packet, with no connection of
  // its own. It keeps the address of the master's field, so Mestre must outlive the result.
  static std::unique_ptr<TKvClientDataSet> Detalhe(TClientDataSet& Mestre, const std::string& Query) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->SetDataSetField(&Mestre.FieldByName(Query));
    return D;
  }
  // First column of the first row. A query without rows gives "nenhuma", so a missing row shows up
  // as a failed comparison rather than an index past the end.
  std::string Valor(const std::string& Sql) {
    const TLinhas L = Linhas(Banco.Banco, Sql);
    return L.empty() ? "nenhuma" : L[0][0];
  }
  // The transfer's answer, or the text of its refusal.
  std::string Transfere(int Funcionario, int Empresa, const std::string& Data) {
    // Data must be in the form 2024-03-01, since year, month and day are cut at positions 0, 5 and
    // 8. Every std::exception becomes the returned text, so callers must tell a key from a refusal
    // by its content.
    try {
      auto D = Abre("DMCadFuncionarios", "dspTransfereFuncionario",
                    {{"iPkFuncOri", TValor::Inteiro32(Funcionario)},
                     {"IFK_Empresas", TValor::Inteiro32(Empresa)},
                     {"dTransferencia", TValor::Data(EncodeDate(std::stoi(Data.substr(0, 4)),
                                                               std::stoi(Data.substr(5, 2)),
                                                               std::stoi(Data.substr(8, 2))))}});
      return D->FieldByName("IRESULT").AsString();
    } catch (const std::exception& E) {
      return E.what();
    }
  }

  // The declaration order matters: Banco and Conexao are initialised from Servidor. Destruction
  // runs backwards, so the shared connections in Modulos go before the Conexao they point to, and
  // the server goes last.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
};

// Pk 0 lists the whole company, and another Pk narrows that list without lifting the company
// filter: employee 20 belongs to company 2, so company 1 with Pk 20 gives nothing.
TEST_F(Funcionarios, SoOsDaEmpresaComDescricoesDosDetalhes) {
  const struct {
    int Empresa, Pk;
    std::string Nomes;
  } Casos[] = {
      {1, 0, "ANA"}, {2, 0, "BRUNO"}, {1, 20, ""}, {2, 20, "BRUNO"}, {3, 0, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + std::to_string(C.Pk));
    auto D = Abre("DMCadFuncionarios", "dspFuncionarios",
                  {{"FK_Empresas", TValor::Inteiro32(C.Empresa)}, {"Pk", TValor::Inteiro32(C.Pk)}});
    std::string Nomes;
    for (D->First(); !D->Eof(); D->Next()) Nomes += D->FieldByName("NOME").AsString();
    EXPECT_EQ(Nomes, C.Nomes);
  }
  // Pk is not set here, and the details are read at the master's first row, which is expected to
  // be ANA's.
  auto D = Abre("DMCadFuncionarios", "dspFuncionarios", {{"FK_Empresas", TValor::Inteiro32(1)}});
  EXPECT_EQ(Detalhe(*D, "QQualificacoes")->FieldByName("DESCRICAO").AsString(), "SOLDADOR");
  EXPECT_EQ(Detalhe(*D, "QTreinamentos")->FieldByName("DESCRICAOTREINAMENTO").AsString(), "NR-10");
  EXPECT_EQ(Detalhe(*D, "QBeneficios")->FieldByName("DESCRICAO").AsString(), "VALE");
  EXPECT_EQ(Detalhe(*D, "QDependentes")->FieldByName("NOME").AsString(), "FILHO");
}

// Both cases append through QCompetencias, so only FK_TIPOATRIBUTOCARGO can decide where the row
// is read back: type 1 there, type 2 in QHabilidades.
TEST_F(Funcionarios, AtributosDoCargoPorTipo) {
  Executa(Banco.Banco, {"insert into CARGOS (PK, CODIGO, DESCRICAO) values (1, 1, 'ELETRICISTA')"});
  const struct {
    int Tipo;
    int NaCompetencia;
  } Casos[] = {{1, 1}, {2, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    // Without this the row saved by the first case would still be counted in the second.
    Executa(Banco.Banco, {"delete from ATRIBUTOSCARGO"});
    auto Cargos = Abre("DMCadCargos", "dspCargos", {{"Pk", TValor::Inteiro32(1)}});
    auto Competencias = Detalhe(*Cargos, "QCompetencias");
    Competencias->Append();
    Competencias->FieldByName("PK").SetAsInteger(C.Tipo);
    Competencias->FieldByName("DESCRICAO").SetAsString("LIDERANÇA");
    Competencias->FieldByName("FK_TIPOATRIBUTOCARGO").SetAsInteger(C.Tipo);
    Competencias->Post();
    // Post changes only the client's copy; saving the master is what sends the nested row to the
    // server.
    ASSERT_TRUE(Cargos->GravaComTransacao());
    // A second dataset is opened so that the counts come from the database and not from the edited
    // copy.
    auto Lido = Abre("DMCadCargos", "dspCargos", {{"Pk", TValor::Inteiro32(1)}});
    EXPECT_EQ(Detalhe(*Lido, "QCompetencias")->RecordCount(), C.NaCompetencia);
    EXPECT_EQ(Detalhe(*Lido, "QHabilidades")->RecordCount(), 1 - C.NaCompetencia);
  }
}

// The participants include BRUNO of company 2, so the list is not limited to one company. ANA's
// row in training 1 must not add a fourth.
TEST_F(Funcionarios, TreinamentoComTresParticipantes) {
  Executa(Banco.Banco, {"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (11, 1, 8, 'CARLA')",
                        "insert into TREINAMENTOS (PK, CODIGO, DESCRICAO) values (2, 2, 'NR-35')",
                        "insert into TREINAMENTOSFUNCIONARIO (FK_FUNCIONARIOS, FK_TREINAMENTOS) values (10, 2)",
                        "insert into TREINAMENTOSFUNCIONARIO (FK_FUNCIONARIOS, FK_TREINAMENTOS) values (11, 2)",
                        "insert into TREINAMENTOSFUNCIONARIO (FK_FUNCIONARIOS, FK_TREINAMENTOS) values (20, 2)"});
  auto T = Abre("DMCadTreinamentos", "dspTreinamentos", {{"Pk", TValor::Inteiro32(2)}});
  auto P = Detalhe(*T, "QFuncionarios");
  // The set below would hide a repeated name, so the count is checked first. The set leaves the
  // row order free.
  ASSERT_EQ(P->RecordCount(), 3);
  std::set<std::string> Nomes;
  for (P->First(); !P->Eof(); P->Next()) Nomes.insert(P->FieldByName("NOME").AsString());
  EXPECT_EQ(Nomes, (std::set<std::string>{"ANA", "BRUNO", "CARLA"}));
}

TEST_F(Funcionarios, ObservacaoDoBeneficioGravadaELida) {
  auto B = Abre("DMCadBeneficios", "dspBeneficios", {{"Pk", TValor::Inteiro32(1)}});
  B->Edit();
  B->FieldByName("OBSERVACAO").SetAsString("Desconto em folha.");
  B->Post();
  ASSERT_TRUE(B->GravaComTransacao());
  EXPECT_EQ(Abre("DMCadBeneficios", "dspBeneficios", {{"Pk", TValor::Inteiro32(1)}})
                ->FieldByName("OBSERVACAO")
                .AsString(),
            "Desconto em folha.");
}

// The admission day itself is the earliest date accepted; the refusal test tries the day before.
TEST_F(Funcionarios, TransferenciaNaDataDaAdmissao) {
  const std::string Nova = Transfere(10, 2, "2024-03-01");
  // Success answers the new employee's key, digits only, while a refusal contains letters and is
  // printed here.
  ASSERT_EQ(Nova.find_first_not_of("0123456789"), std::string::npos) << Nova;
  // A date column read alone comes as 01/03/2024, but joined with || inside the SQL it comes as
  // 2024-03-01, as in the next check.
  EXPECT_EQ(Valor("select DATADEMISSAO from FUNCIONARIOS where PK = 10"), "01/03/2024");
  // Code 7 is taken in company 2: the next free one.
  EXPECT_EQ(Valor("select FK_EMPRESAS || ' ' || CODIGO || ' ' || NOME || ' ' || DATAADMISSAO || ' ' ||"
                  " coalesce(DATADEMISSAO, '-') || ' ' || PIS from FUNCIONARIOS where PK = " + Nova),
            "2 8 ANA 2024-03-01 - 12345678919");
  // Each table began with one row for employee 10. One row under each key proves the details were
  // copied, not moved.
  for (const char* Tabela : {"DEPENDENTES", "EXPERIENCIAFUNCIONARIO", "QUALIFICACOESFUNCIONARIO",
                             "TREINAMENTOSFUNCIONARIO", "BENEFICIOSFUNCIONARIOS"}) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Valor(std::string("select count(*) from ") + Tabela + " where FK_FUNCIONARIOS = " + Nova), "1");
    EXPECT_EQ(Valor(std::string("select count(*) from ") + Tabela + " where FK_FUNCIONARIOS = 10"), "1");
  }
  // The original keeps its code in its own company.
  EXPECT_EQ(Valor("select count(*) from FUNCIONARIOS where FK_EMPRESAS = 1 and CODIGO = 7"), "1");
}

TEST_F(Funcionarios, TransferenciaMantemOCodigoLivre) {
  // BRUNO gives up code 7, so the copy can keep it in company 2 instead of taking 8.
  Executa(Banco.Banco, {"update FUNCIONARIOS set CODIGO = 9 where PK = 20"});
  const std::string Nova = Transfere(10, 2, "2024-04-01");
  EXPECT_EQ(Valor("select CODIGO from FUNCIONARIOS where PK = " + Nova), "7");
}

TEST_F(Funcionarios, TransferenciaRecusadaNadaMuda) {
  Executa(Banco.Banco, {"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO, DATADEMISSAO)"
                        " values (12, 1, 9, 'DIEGO', '2020-01-01', '2021-01-01')"});
  // Each case breaks one rule: employee 12 left in 2021, 2024-02-29 is one day before ANA's
  // admission, company 1 is her own, and company 3 has no group.
  const struct {
    int Funcionario, Empresa;
    const char* Data;
    const char* Erro;
  } Casos[] = {
      {12, 2, "2024-05-01", "Funcionário já demitido."},
      {10, 2, "2024-02-29", "Data de transferência anterior à admissão."},
      {10, 1, "2024-05-01", "A empresa de destino é a própria empresa do funcionário."},
      {10, 3, "2024-05-01", "A empresa de destino não é do grupo do funcionário."},
  };
  // Puts every employee into one text, such as 10:1:- for ANA, ordered by key so that two readings
  // can be compared. An added row, a changed company or a new dismissal date alters it.
  const char* const Estado = "select list(PK || ':' || FK_EMPRESAS || ':' || coalesce(DATADEMISSAO, '-'), ' ')"
                             " from (select * from FUNCIONARIOS order by PK)";
  const std::string Antes = Valor(Estado);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Erro);
    const std::string Resposta = Transfere(C.Funcionario, C.Empresa, C.Data);
    // The rule's message is searched for within the answer, which may carry other text around it.
    EXPECT_NE(Resposta.find(C.Erro), std::string::npos) << Resposta;
    EXPECT_EQ(Valor(Estado), Antes);
    // Estado covers only FUNCIONARIOS, so this count shows that no copied dependant was left
    // behind.
    EXPECT_EQ(Valor("select count(*) from DEPENDENTES"), "1");
  }
}

}  // namespace
