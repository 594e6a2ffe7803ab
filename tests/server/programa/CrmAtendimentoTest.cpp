// The CRM and customer service modules over the protocol: the operations
// query's status flags and filters, the entity's latest other event, the
// company of an event read by key, the tasks saved with their event, and the
// chain of linked service records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Holds two ways into one database: Banco runs SQL on the file to prepare and check rows, while
// Abre goes through the server's modules as a client would. Rows written by Executa must be there
// before the dataset that reads them is opened.
class CrmAtendimento : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
             "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
             "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (11, 11, 'OUTRO', 'S', 1)"});
    EntraComoAdministrador(*Conexao);
  }

  // Opens a provider of a module with the given parameters and returns the dataset already filled.
  // A call makes its own shared connection, so one test can have several modules and datasets open
  // together.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::vector<std::pair<std::string, TValor>>& Parametros) {
    // The dataset gets just a plain pointer to this connection, so the fixture keeps it until the
    // test ends. The vector holds pointers, so the connections stay where they are when it grows.
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    // The parameters come from the server; ParamByName below needs them to be there already.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Parametros) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  // Joins one column's values with spaces in the dataset's own order, so a comparison checks rows
  // and order at once: keys 4, 1 and 3 give "4 1 3", and no rows give "". It starts from the first
  // row and leaves the dataset at its end.
  static std::string Coluna(TClientDataSet& D, const std::string& Nome) {
    std::string R;
    for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName(Nome).AsString();
    return R;
  }
  // Flags has four letters, 'S' or 'N', for to execute, in execution, cancelled and concluded, in
  // that order; a shorter string would make substr throw or send an empty flag. The company is
  // fixed at 1, so event 5 of company 2 must not show up in any case.
  std::string Operacoes(const std::string& Flags, int Usuario, int Entidade, int Tipo, TValor Inicial, TValor Final,
                        TValor RetInicial, TValor RetFinal) {
    auto D = Abre("DMCadEventosCRM", "dspOperacoesEventos",
                  {{"Fk_Empresas", I(1)},
                   {"IncluiStatusAExecutar", T(Flags.substr(0, 1))},
                   {"IncluiStatusEmExecucao", T(Flags.substr(1, 1))},
                   {"IncluiStatusCancelado", T(Flags.substr(2, 1))},
                   {"IncluiStatusConcluido", T(Flags.substr(3, 1))},
                   {"PkUsuarioFiltro", I(Usuario)},
                   {"PkEntidade", I(Entidade)},
                   {"PkTipoEventoCRM", I(Tipo)},
                   {"dInicial", Inicial},
                   {"dFinal", Final},
                   {"dRetornoInicial", RetInicial},
                   {"dRetornoFinal", RetFinal}});
    return Coluna(*D, "PK");
  }

  // The order of these members matters: Banco and Conexao are built from Servidor, and Modulos is
  // destroyed before the Conexao its connections point to.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
};

// Events 1-4 of company 1, one per status; 5 of company 2.
const std::vector<std::string> Eventos = {
    "insert into TIPOEVENTOCRM (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'VISITA', 1)",
    "insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM, FK_USUARIOS, FK_TIPOEVENTOCRM,"
    " DATAINICIAL, DATARETORNO) values (1, 1, 1, 10, 1, 1, 1, '2026-03-01', '2026-03-10')",
    "insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM, FK_USUARIOS,"
    " DATAINICIAL) values (2, 2, 1, 11, 2, 1, '2026-03-05')",
    "insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM,"
    " DATAINICIAL, DATARETORNO) values (3, 3, 1, 10, 3, '2026-04-01', '2026-04-20')",
    "insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM) values (4, 4, 1, 10, 4)",
    "insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM, DATAINICIAL)"
    " values (5, 5, 2, 10, 1, '2026-03-01')",
};

}  // namespace

TEST_F(CrmAtendimento, OperacoesPorStatusEFiltros) {
  Executa(Banco.Banco, Eventos);
  // Zero in user, entity or type, and an empty date, mean no filter. The expected keys follow the
  // initial date, with event 4, which has none, in front: "4 1 2 3". A date bound drops the events
  // without that date: from 5 March on, 2 and 3 remain. For returns from 10 March to 19 April only
  // 1 fits, since 3 returns on the 20th and 2 and 4 have no return date.
  const struct {
    const char* Flags;
    int Usuario, Entidade, Tipo;
    TValor Inicial, Final, RetInicial, RetFinal;
    const char* Pks;
  } Casos[] = {
      {"NNNN", 0, 0, 0, Vazia(), Vazia(), Vazia(), Vazia(), ""},
      {"SSSS", 0, 0, 0, Vazia(), Vazia(), Vazia(), Vazia(), "4 1 2 3"},
      {"SSNN", 0, 0, 0, Vazia(), Vazia(), Vazia(), Vazia(), "1 2"},
      {"NNSS", 0, 0, 0, Vazia(), Vazia(), Vazia(), Vazia(), "4 3"},
      {"SSSS", 1, 0, 0, Vazia(), Vazia(), Vazia(), Vazia(), "1 2"},
      {"SSSS", 0, 10, 0, Vazia(), Vazia(), Vazia(), Vazia(), "4 1 3"},
      {"SSSS", 0, 0, 1, Vazia(), Vazia(), Vazia(), Vazia(), "1"},
      // Each bound inclusive; an empty bound leaves its side open.
      {"SSSS", 0, 0, 0, Data(2026, 3, 5), Vazia(), Vazia(), Vazia(), "2 3"},
      {"SSSS", 0, 0, 0, Vazia(), Data(2026, 3, 5), Vazia(), Vazia(), "1 2"},
      {"SSSS", 0, 0, 0, Vazia(), Vazia(), Data(2026, 3, 10), Data(2026, 4, 19), "1"},
  };
  for (const auto& C : Casos) {
    // Tells which case failed, as the cases share one check.
    SCOPED_TRACE(std::string(C.Flags) + " " + C.Pks);
    EXPECT_EQ(Operacoes(C.Flags, C.Usuario, C.Entidade, C.Tipo, C.Inicial, C.Final, C.RetInicial, C.RetFinal), C.Pks);
  }
}

TEST_F(CrmAtendimento, UltimoEventoDaEntidadePorHoraFinalEChave) {
  Executa(Banco.Banco,
          {"insert into EVENTOSCRM (PK, FK_EMPRESAS, FK_ENTIDADES, DATAINICIAL, HORAINICIAL, HORAFINAL)"
           " values (1, 1, 10, '2026-05-01', '09:00', '10:00')",
           "insert into EVENTOSCRM (PK, FK_EMPRESAS, FK_ENTIDADES, DATAINICIAL, HORAINICIAL, HORAFINAL)"
           " values (2, 1, 10, '2026-05-01', '09:00', '11:00')",
           "insert into EVENTOSCRM (PK, FK_EMPRESAS, FK_ENTIDADES, DATAINICIAL, HORAINICIAL, HORAFINAL)"
           " values (3, 1, 10, '2026-05-01', '09:00', '10:00')",
           "insert into EVENTOSCRM (PK, FK_EMPRESAS, FK_ENTIDADES, DATAINICIAL, HORAINICIAL, HORAFINAL)"
           " values (4, 1, 10, '2026-04-30', '18:00', '19:00')",
           "insert into EVENTOSCRM (PK, FK_EMPRESAS, FK_ENTIDADES, DATAINICIAL, HORAINICIAL, HORAFINAL)"
           " values (5, 1, 11, '2026-06-01', '09:00', '10:00')"});
  // Latest first by date, then final hour, then key. Event 2 ends at 11:00 and leads; 1 and 3 tie
  // at 10:00 and the higher key wins; 4 ends at 19:00 but on the day before, so it is last. Atual
  // is the event left out, with 0 leaving out none. Event 5 is the latest of all but belongs to
  // entity 11.
  const struct {
    int Atual;
    const char* Pks;
  } Casos[] = {{0, "2 3 1 4"}, {2, "3 1 4"}, {3, "2 1 4"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Atual);
    auto D = Abre("DMCadEventosCRM", "dspUltimoEventoEntidade", {{"iPkEntidade", I(10)}, {"iPkAtual", I(C.Atual)}});
    EXPECT_EQ(Coluna(*D, "PK"), C.Pks);
  }
}

TEST_F(CrmAtendimento, EventoDaEmpresaComTarefasEDescricoes) {
  Executa(Banco.Banco, Eventos);
  // Priority 7 isn't inserted here: it is among the rows the database starts with, as
  // StatusETabelasIniciais checks.
  Executa(Banco.Banco, {"insert into CANALCONTATO (PK, CODIGO, DESCRICAO) values (1, 1, 'TELEFONE')",
                        "update EVENTOSCRM set FK_CANALCONTATO = 1, FK_PRIORIDADEEXECUCAO = 7 where PK = 1"});
  // The key alone isn't enough: event 5 exists, but in company 2, so asking for it as company 1
  // brings no row.
  EXPECT_EQ(Coluna(*Abre("DMCadEventosCRM", "dspCadEventosCRM", {{"Pk", I(5)}, {"Fk_Empresas", I(1)}}), "PK"), "");
  // Key 0 asks for the company's events without choosing one, and company 2 has just event 5.
  EXPECT_EQ(Coluna(*Abre("DMCadEventosCRM", "dspCadEventosCRM", {{"Pk", I(0)}, {"Fk_Empresas", I(2)}}), "PK"), "5");
  auto M = Abre("DMCadEventosCRM", "dspCadEventosCRM", {{"Pk", I(1)}, {"Fk_Empresas", I(1)}});
  ASSERT_EQ(M->RecordCount(), 1);
  // The four descriptions come from other tables through the event's keys; joined, one comparison
  // covers them all.
  EXPECT_EQ(M->FieldByName("DESCRICAOCANALCONTATO").AsString() + "|" +
                M->FieldByName("DESCRICAOPRIORIDADEEXECUCAO").AsString() + "|" +
                M->FieldByName("DESCRICAOSTATUSEVENTOCRM").AsString() + "|" +
                M->FieldByName("DESCRICAOTIPOEVENTOCRM").AsString(),
            "TELEFONE|Normal|A Executar|VISITA");
  // Edits the event's nested rows, so the task becomes part of M's pending changes and is saved by
  // M. Its FK_EVENTOSCRM is left unset on purpose for the check after the save.
  TKvClientDataSet Tarefas;
  Tarefas.SetDataSetField(&M->FieldByName("qCadEventosCRMRelacionadas"));
  Tarefas.Append();
  Tarefas.FieldByName("PK").SetAsInteger(20);
  Tarefas.FieldByName("FK_EMPRESAS").SetAsInteger(1);
  Tarefas.FieldByName("FK_STATUSEVENTOCRM").SetAsInteger(1);
  Tarefas.Post();
  ASSERT_TRUE(M->GravaComTransacao());
  // The task was sent without its parent's key, so the link to event 1 was filled in by the save.
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_EVENTOSCRM from EVENTOSCRM where PK = 20").at(0).at(0), "1");
  // The same link read both ways: from event 1 down to its task 20, then from task 20 up to its
  // parent 1.
  auto Filhos = Abre("DMCadEventosCRM", "dsConsutaEventos", {{"iPkLocalizaEventosFilhos", I(1)}, {"iPkLocalizaEvento", I(0)}});
  EXPECT_EQ(Coluna(*Filhos, "PK"), "20");
  auto Pai = Abre("DMCadEventosCRM", "dspEventoPai", {{"iPkEvento", I(20)}});
  EXPECT_EQ(Coluna(*Pai, "FK_EVENTOSCRM"), "1");
}

TEST_F(CrmAtendimento, StatusETabelasIniciais) {
  // No test inserts these rows; they come with the database. Their order by key is the order of
  // the four flags in Operacoes.
  EXPECT_EQ(Linhas(Banco.Banco, "select list(DESCRICAO, '|') from (select DESCRICAO from STATUSEVENTOCRM order by PK)")
                .at(0).at(0),
            "A Executar|Em Execução|Cancelado|Concluído");
  // EventoDaEmpresaComTarefasEDescricoes depends on this row and expects its description to be
  // 'Normal'.
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from PRIORIDADEEXECUCAO where PK = 7").at(0).at(0), "1");
  EXPECT_EQ(Linhas(Banco.Banco, "select DESCRICAO from TIPORETORNOATENDIMENTO where CODIGO = 1").at(0).at(0),
            "Sem Retorno");
}

// Records 1 <- 2 <- 3 and 1 <- 4 form one chain; 5 stands alone.
TEST_F(CrmAtendimento, AtendimentosVinculadosDeQualquerUmDaCadeia) {
  Executa(Banco.Banco,
          {"insert into ATENDIMENTOCLIENTE (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, DATA, DESCRICAO)"
           " values (1, 1, 1, 10, '2026-01-01', 'PRIMEIRO')",
           "insert into ATENDIMENTOCLIENTE (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_ATENDIMENTOCLIENTE, DATA, DESCRICAO)"
           " values (2, 2, 1, 10, 1, '2026-01-02', 'SEGUNDO')",
           "insert into ATENDIMENTOCLIENTE (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_ATENDIMENTOCLIENTE, DATA, DESCRICAO)"
           " values (3, 3, 1, 10, 2, '2026-01-03', 'TERCEIRO')",
           "insert into ATENDIMENTOCLIENTE (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_ATENDIMENTOCLIENTE, DATA, DESCRICAO)"
           " values (4, 4, 1, 10, 1, '2026-01-04', 'QUARTO')",
           "insert into ATENDIMENTOCLIENTE (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, DATA, DESCRICAO)"
           " values (5, 5, 1, 10, '2026-01-05', 'SOZINHO')"});
  // Writes the procedure's rows as key:parent, with 0 for a record without a parent. LIST gives
  // null when there are no rows, and the outer coalesce turns that into an empty string.
  auto Cadeia = [&](int Pk) {
    return Linhas(Banco.Banco, "select coalesce(list(IPK || ':' || coalesce(IFK_ATENDIMENTOCLIENTE, 0), ' '), '')"
                               " from P_ATENDIMENTOSVINCULADOS(" + std::to_string(Pk) + ")")
        .at(0).at(0);
  };
  // Whichever record is asked for, the whole chain comes from its root, level by level: 4 comes
  // before 3 because it hangs directly on 1, while 3 hangs on 2.
  for (int Pk : {1, 2, 3, 4}) EXPECT_EQ(Cadeia(Pk), "1:0 2:1 4:1 3:2") << Pk;
  EXPECT_EQ(Cadeia(5), "5:0");
  EXPECT_EQ(Cadeia(99), "");
  // A chain that comes back on itself: each record once.
  Executa(Banco.Banco, {"update ATENDIMENTOCLIENTE set FK_ATENDIMENTOCLIENTE = 3 where PK = 1"});
  // Now 1 points to 3, 3 to 2 and 2 to 1. Going up from 2 passes 1 and reaches 3, whose parent is
  // 2 again, so 3 is taken as the root and shown with 0 in place of its stored parent. Going down
  // from it gives 1, then 2 and 4.
  EXPECT_EQ(Cadeia(2), "3:0 1:3 2:1 4:1");
  // The module's nested rows, from the record's key.
  auto M = Abre("DMCadAtendimentoCliente", "dspCadAtendimentoCliente", {{"Pk", I(5)}, {"FK_EMPRESAS", I(1)}});
  ASSERT_EQ(M->RecordCount(), 1);
  EXPECT_EQ(M->FieldByName("NOMECLIENTE").AsString(), "CLIENTE");
  // Record 5 has no links, so its nested rows are just itself. Coluna goes back to the first row
  // on each call, so V can be read twice in one expression.
  TKvClientDataSet V;
  V.SetDataSetField(&M->FieldByName("QAtendimentosVinculados"));
  EXPECT_EQ(Coluna(V, "ICODIGO") + "|" + Coluna(V, "SDESCRICAO"), "5|SOZINHO");
}
