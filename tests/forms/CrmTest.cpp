// The CRM screens over a real database: the code tables, the event form's
// defaults, dates, entity and contact rules and its tasks, the type form's
// priority question, the status dialogs, the families of events and the
// operations screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadEventosCRMRegras.h"
#include "forms/cadastros/EventosRelacionados.h"
#include "forms/cadastros/OperacoesCRM.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Fixture of the CRM tests: a fresh session, a driver that opens the forms without windows, and a
// script that answers the questions and keeps the texts shown. The helpers act on a form as a user
// would, and the tests then read the result from the dataset or straight from the database.
class Crm : public ::testing::Test {
protected:
  // Rows the tests count on by key. The sequence restarts at 100 to keep generated event keys away
  // from the small ones written by hand. The types differ on purpose in priority: VISITA has 3,
  // LIGAÇÃO 5 and PROPOSTA none.
  void SetUp() override {
    Sessao.Executa({"alter sequence G_EVENTOSCRM restart with 100","insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
                    "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (1, 10, 1, 'MARIA')",
                    "insert into CANALCONTATO (PK, CODIGO, DESCRICAO) values (901, 1, 'TELEFONE')",
                    "insert into FORMACONHECIMENTO (PK, CODIGO, DESCRICAO) values (901, 1, 'INDICAÇÃO')",
                    "insert into TIPOEVENTOCRM (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, FK_PRIORIDADEEXECUCAO)"
                    " values (1, 1, 'VISITA', 1, 3)",
                    "insert into TIPOEVENTOCRM (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, FK_PRIORIDADEEXECUCAO)"
                    " values (2, 2, 'LIGAÇÃO', 1, 5)",
                    "insert into TIPOEVENTOCRM (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (3, 3, 'PROPOSTA', 1)"});
  }
  // Opens the form of that class on the record of the key; the tests leave the key at 0 when they
  // go on to include a record or need none. A failed opening is reported but doesn't end the test.
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // The ASSERT leaves this helper alone, not the test that called it: after a missing button the
  // test goes on with its next line.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // Finds a grid column by its field, with the exact case of FieldName. An unknown field throws
  // with its name, so the test fails there instead of checking some other column.
  static const TColumn& Coluna(TKvDbGrid& Grade, const std::string& Campo) {
    for (const auto& C : Grade.Columns())
      if (C->FieldName == Campo) return *C;
    throw std::logic_error(Campo);
  }
  static TClientDataSet& Tarefas(TTelaGenerica& Tela) { return *Tela.DataSetPorNome("cdsCadEventosCRMRelacionadas"); }
  // Runs the control's OnEnter, whatever the name suggests, without moving the focus. Tests call
  // it before changing a field and Deixa after, the order in which a user enters, types and
  // leaves.
  static void Sai(TWinControl* C) {
    if (C->OnEnter) C->OnEnter(C);
  }
  // Runs the OnExit handler directly, where the rules on a changed field are expected to act. A
  // control without a handler is passed over.
  static void Deixa(TWinControl* C) {
    if (C->OnExit) C->OnExit(C);
  }
  // Texts shown since Antes, a count taken earlier from Roteiro.Textos().size(). It must not
  // exceed the present count, or the range would begin past the end.
  std::vector<std::string> NovasMensagens(size_t Antes) {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // An event of entity 10 on 01/03/2026 with status 1.
  void Evento(int Pk, const std::string& Extra = {}, const std::string& Valores = {}) {
    // Extra and Valores go on the ends of the column and value lists, so both start with a comma
    // and name the same number of items: ", FK_EVENTOSCRM" with ", 1" makes the event follow event
    // 1. CODIGO repeats the key.
    Sessao.Executa({"insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM, DATAINICIAL" +
                    Extra + ") values (" + std::to_string(Pk) + ", " + std::to_string(Pk) +
                    ", 1, 10, 1, '2026-03-01'" + Valores + ")"});
  }

  // Declared before the driver and the script, so it is built first and destroyed last, after both
  // of them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// The same steps over four code tables; they differ in the code field, NIVEL for the priorities,
// and so in the message for a repeated code.
TEST_F(Crm, TabelasDeCodigoComSuasMensagens) {
  const struct {
    const char *Classe, *Tabela, *Codigo, *Mensagem;
  } Casos[] = {{"TCadPrioridadeExecucao", "PRIORIDADEEXECUCAO", "NIVEL", "Nível já existe"},
               {"TCadCanalContato", "CANALCONTATO", "CODIGO", "Código já existe"},
               {"TCadTipoAtendimento", "TIPOATENDIMENTO", "CODIGO", "Código já existe"},
               {"TCadAssuntoAtendimento", "ASSUNTOATENDIMENTO", "CODIGO", "Código já existe"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    const std::string Tabela = C.Tabela;
    const std::string Antes = Sessao.Valor("select count(*) from " + Tabela);
    auto Tela = Abre(C.Classe);
    const size_t Mensagens = Roteiro.Textos().size();
    // The first 40 is saved, the second refused as a duplicate, and 41 saved: one message and two
    // new rows, which the checks after the loop expect.
    for (const char* Codigo : {"40", "40", "41"}) {
      // A record still being included is typed over instead of begun again, which lets 41 replace
      // the refused 40.
      if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
      Campo(*Tela, C.Codigo).SetAsString(Codigo);
      Campo(*Tela, "DESCRICAO").SetAsString(std::string("NOVO ") + Codigo);
      Clica(*Tela, "BtnGrava");
    }
    EXPECT_EQ(NovasMensagens(Mensagens), std::vector<std::string>{C.Mensagem});
    // Answers the question that cancelling asks, so the record still open is dropped and the count
    // stays at two more than before.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
    EXPECT_EQ(std::stoi(Sessao.Valor("select count(*) from " + Tabela)), std::stoi(Antes) + 2);
  }
}

// With nothing in the CRM section the five lookups start null, while user and start date are
// filled. The first save must write no row; once status 2 is given, the same record is saved for
// company 1.
TEST_F(Crm, NovoEventoSemPadroesNaoGravaSemStatus) {
  auto Tela = Abre("TCadEventosCRM");
  Clica(*Tela, "BtnInclue");
  for (const char* F : {"FK_CANALCONTATO", "FK_FORMACONHECIMENTO", "FK_TIPOEVENTOCRM", "FK_PRIORIDADEEXECUCAO",
                        "FK_STATUSEVENTOCRM"})
    EXPECT_TRUE(Campo(*Tela, F).IsNull()) << F;
  EXPECT_EQ(Campo(*Tela, "FK_USUARIOS").AsInteger(), 1);
  EXPECT_EQ(Campo(*Tela, "DATAINICIAL").AsDateTime(), Date());
  Campo(*Tela, "CODIGO").SetAsInteger(1);
  Campo(*Tela, "DESCRICAO").SetAsString("SEM STATUS");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from EVENTOSCRM"), "0");
  Campo(*Tela, "FK_STATUSEVENTOCRM").SetAsInteger(2);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_STATUSEVENTOCRM || ' ' || FK_EMPRESAS from EVENTOSCRM"), "2 1");
}

TEST_F(Crm, PadroesDaSecaoCrmESetaComoPadrao) {
  // Written before the form opens and the record is included, so that the new event can take them.
  // The keys belong to the rows made in SetUp and to the codes already in the database.
  for (const auto& [Chave, Valor] : {std::pair{"CanalContato", "901"}, {"FormaConhecimento", "901"}, {"TipoEvento", "2"},
                                     {"PrioridadeExecucao", "4"}, {"StatusEventoCRM", "2"}})
    GravaIniCliente("CRM", Chave, Valor);
  auto Tela = Abre("TCadEventosCRM");
  Clica(*Tela, "BtnInclue");
  // The first three values are joined without a space: 901, 901 and 2 give 9019012, then come
  // priority 4 and status 2.
  EXPECT_EQ(Campo(*Tela, "FK_CANALCONTATO").AsString() + Campo(*Tela, "FK_FORMACONHECIMENTO").AsString() +
                Campo(*Tela, "FK_TIPOEVENTOCRM").AsString() + " " + Campo(*Tela, "FK_PRIORIDADEEXECUCAO").AsString() +
                " " + Campo(*Tela, "FK_STATUSEVENTOCRM").AsString(),
            "9019012 4 2");
  // The values differ from those stored above (3 against 2, 1 against 2, 7 against 4), so a button
  // that wrote nothing would leave the old number and fail the check.
  const struct {
    const char *Botao, *Campo, *Chave;
    int Valor;
  } Casos[] = {{"BtnPadraoStatus", "FK_STATUSEVENTOCRM", "StatusEventoCRM", 3},
               {"BtnPadraoTipo", "FK_TIPOEVENTOCRM", "TipoEvento", 1},
               {"BtnPadraoPrioridade", "FK_PRIORIDADEEXECUCAO", "PrioridadeExecucao", 7}};
  for (const auto& C : Casos) {
    Campo(*Tela, C.Campo).SetAsInteger(C.Valor);
    Clica(*Tela, C.Botao);
    EXPECT_EQ(LeIniInteiro("CRM", C.Chave, 0), C.Valor) << C.Botao;
  }
}

TEST_F(Crm, AtualNoFimConcluiEHorasVazias) {
  Evento(1);
  // Starts the event as cancelled, so that the status 4 found at the end can come from neither the
  // fixture's 1 nor this 3.
  Sessao.Executa({"update EVENTOSCRM set FK_STATUSEVENTOCRM = 3 where PK = 1"});
  auto Tela = Abre("TCadEventosCRM", 1);
  Clica(*Tela, "BtnAltera");
  // Leaving the empty hour stores zero, that is midnight. The IsNull check is what shows that a
  // value was put in the field.
  Deixa(Tela->ControleDoCampo("HoraInicial"));
  EXPECT_EQ(Campo(*Tela, "HORAINICIAL").AsDateTime(), 0);
  EXPECT_FALSE(Campo(*Tela, "HORAINICIAL").IsNull());
  // One click sets both the concluded status and today's date as the end; the save then has to
  // carry the status to the database.
  Clica(*Tela, "BtnAtualFim");
  EXPECT_EQ(Campo(*Tela, "FK_STATUSEVENTOCRM").AsInteger(), RegrasCRM::StatusConcluido);
  EXPECT_EQ(Campo(*Tela, "DATAFINAL").AsDateTime(), Date());
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_STATUSEVENTOCRM from EVENTOSCRM where PK = 1"), "4");
  EXPECT_EQ(RegrasCRM::CorStatusEvento(4), 0x0086DD3E);
  EXPECT_EQ(RegrasCRM::CorStatusEvento(1), 0x008CEAFB);
}

// Event 3 has neither contact nor previous event, so its entity changes without a question. Event
// 2 has both: "Não" brings back entity 10 and keeps MARIA, "Sim" leaves 11 and empties the
// contact, its name and the previous event.
TEST_F(Crm, TrocaDeEntidadePerguntaSoComContatoOuEventoAnterior) {
  Evento(1);
  Evento(2, ", FK_ENTIDADESCONTATO, NOMECONTATO, FK_EVENTOSCRM", ", 1, 'MARIA', 1");
  Evento(3);
  const struct {
    int Pk;
    const char* Resposta;
    const char* Pergunta;
    int Entidade;
    const char* Nome;
  } Casos[] = {{3, nullptr, nullptr, 11, ""},
               {2, "Não", "Confirma troca de Entidade e eliminação:\n - Do Contato \n - Do Evento Anterior \n", 10,
                "MARIA"},
               {2, "Sim", "Confirma troca de Entidade e eliminação:\n - Do Contato \n - Do Evento Anterior \n", 11, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + (C.Resposta ? C.Resposta : ""));
    auto Tela = Abre("TCadEventosCRM", C.Pk);
    Clica(*Tela, "BtnAltera");
    TWinControl* Entidade = Tela->ControleDoCampo("Fk_Entidades");
    // The enter handler runs while the field still holds 10; the exit handler below then finds 11,
    // as after a user's choice.
    Sai(Entidade);
    Campo(*Tela, "FK_ENTIDADES").SetAsInteger(11);
    const size_t Antes = Roteiro.Textos().size();
    if (C.Resposta) Roteiro.Responde(C.Resposta);
    Deixa(Entidade);
    EXPECT_EQ(NovasMensagens(Antes), C.Pergunta ? std::vector<std::string>{C.Pergunta} : std::vector<std::string>{});
    EXPECT_EQ(Campo(*Tela, "FK_ENTIDADES").AsInteger(), C.Entidade);
    EXPECT_EQ(Campo(*Tela, "NOMECONTATO").AsString(), C.Nome);
    if (C.Resposta && std::string(C.Resposta) == "Sim") {
      EXPECT_TRUE(Campo(*Tela, "FK_ENTIDADESCONTATO").IsNull());
      EXPECT_TRUE(Campo(*Tela, "FK_EVENTOSCRM").IsNull());
    }
    // Cancelling leaves the row as it was, which the third case needs: it opens event 2 again and
    // expects its contact and previous event still there.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(Crm, ContatoCopiaONomeEUltimoEvento) {
  Evento(1);
  // Both events fall on 01/03/2026, so the hours set them apart: 09:00 makes event 2 the last one.
  Sessao.Executa({"update EVENTOSCRM set HORAINICIAL = '08:00' where PK = 1",
                  "insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM, DATAINICIAL,"
                  " HORAINICIAL) values (2, 2, 1, 10, 1, '2026-03-01', '09:00')"});
  auto Tela = Abre("TCadEventosCRM");
  Clica(*Tela, "BtnInclue");
  Campo(*Tela, "CODIGO").SetAsInteger(9);
  Campo(*Tela, "FK_STATUSEVENTOCRM").SetAsInteger(1);
  auto* Ultimo = Driver::Procura<TControl>(*Tela, "BtnUltimoEvento");
  // The button is enabled while no previous event is set and goes off once it has filled one in,
  // as checked after the click.
  EXPECT_TRUE(Ultimo->Enabled());
  Campo(*Tela, "FK_ENTIDADES").SetAsInteger(10);
  Clica(*Tela, "BtnUltimoEvento");
  EXPECT_EQ(Campo(*Tela, "FK_EVENTOSCRM").AsInteger(), 2);
  EXPECT_FALSE(Ultimo->Enabled());
  TWinControl* Contato = Tela->ControleDoCampo("Fk_EntidadesContato");
  // The name is copied when the contact field is left, not when its key is set: contact 1 gives
  // MARIA, which is then saved in the event's own NOMECONTATO.
  Sai(Contato);
  Campo(*Tela, "FK_ENTIDADESCONTATO").SetAsInteger(1);
  Deixa(Contato);
  EXPECT_EQ(Campo(*Tela, "NOMECONTATO").AsString(), "MARIA");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_EVENTOSCRM || ' ' || NOMECONTATO from EVENTOSCRM where CODIGO = 9"), "2 MARIA");
}

// Neither offered by the previous-event lookup nor saved.
TEST_F(Crm, EventoNaoSegueUmaDeSuasTarefas) {
  // Event 3 follows 2, and 2 follows 1. Letting 1 follow 3 would close the ring 1, 3, 2, 1, so the
  // save must leave the field null, read below as 0.
  Evento(1);
  Evento(2, ", FK_EVENTOSCRM", ", 1");
  Evento(3, ", FK_EVENTOSCRM", ", 2");
  auto Tela = Abre("TCadEventosCRM", 1);
  Clica(*Tela, "BtnAltera");
  Campo(*Tela, "FK_EVENTOSCRM").SetAsInteger(3);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select coalesce(FK_EVENTOSCRM, 0) from EVENTOSCRM where PK = 1"), "0");
}

TEST_F(Crm, TarefasPadraoDiasERetorno) {
  // Type 1 generates two tasks, type 2 with priority 4 and type 3 with priority 6. Event 1 is of
  // type 3, which generates none, and event 2 of type 1, so the two openings below cover both
  // cases.
  Sessao.Executa({"insert into TIPOEVENTOPADRAOCRM (PK, FK_TIPOEVENTOCRMORIGEM, FK_TIPOEVENTOCRMAGERAR,"
                  " FK_PRIORIDADEEXECUCAO) values (1, 1, 2, 4)",
                  "insert into TIPOEVENTOPADRAOCRM (PK, FK_TIPOEVENTOCRMORIGEM, FK_TIPOEVENTOCRMAGERAR,"
                  " FK_PRIORIDADEEXECUCAO) values (2, 1, 3, 6)"});
  Evento(1, ", FK_TIPOEVENTOCRM", ", 3");
  Evento(2, ", FK_TIPOEVENTOCRM", ", 1");
  {
    // A type without standard tasks: nothing added, nothing shown.
    auto Tela = Abre("TCadEventosCRM", 1);
    Clica(*Tela, "BtnAltera");
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnTarefasPadrao");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    EXPECT_TRUE(Tarefas(*Tela).IsEmpty());
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
  auto Tela = Abre("TCadEventosCRM", 2);
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnTarefasPadrao");
  ASSERT_EQ(Tarefas(*Tela).RecordCount(), 2);
  // The tasks' toolbar button "P" does the same.
  auto* P = dynamic_cast<TControl*>(Tela->FindComponent("BtnTarefasPadraoTarefas"));
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Parent()->Name(), "TbTarefas");
  // Tasks already exist from the first button, so the second one must answer with the message and
  // leave the two as they are instead of doubling them.
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnTarefasPadraoTarefas");
  EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{"Já existem Tarefas Relacionadas"});
  EXPECT_EQ(Tarefas(*Tela).RecordCount(), 2);

  // Dias on the first task: 0 keeps the return date, 10 sets the start plus 10.
  TClientDataSet& T = Tarefas(*Tela);
  T.First();
  Clica(*Tela, "BtnAlteraTarefas");
  // The event starts on 01/03, so leaving a return of 05/03 must work out 4 days. In the other
  // direction, 10 days give 11/03, and 0 leaves the date alone.
  T.FieldByName("DATARETORNO").SetAsDateTime(EncodeDate(2026, 3, 5));
  TTelaGenerica::TDetalhe* D = Tela->Detalhe("Tarefas");
  Deixa(D->Controles.at("DATARETORNO"));
  EXPECT_EQ(T.FieldByName("DIAS").AsInteger(), 4);
  T.FieldByName("DIAS").SetAsInteger(0);
  Deixa(D->Controles.at("DIAS"));
  EXPECT_EQ(T.FieldByName("DATARETORNO").AsDateTime(), EncodeDate(2026, 3, 5));
  T.FieldByName("DIAS").SetAsInteger(10);
  Deixa(D->Controles.at("DIAS"));
  EXPECT_EQ(T.FieldByName("DATARETORNO").AsDateTime(), EncodeDate(2026, 3, 11));
  // Before the start: refused.
  T.FieldByName("DATARETORNO").SetAsDateTime(EncodeDate(2026, 2, 27));
  // 27/02 lies before the start on 01/03. The refused task stays in edit, so the date can be put
  // right and the same task saved again.
  const size_t AntesRetorno = Roteiro.Textos().size();
  Clica(*Tela, "BtnGravaTarefas");
  EXPECT_EQ(NovasMensagens(AntesRetorno),
            std::vector<std::string>{"Data de Retorno não pode ser inferior à Data a Ocorrencia."});
  EXPECT_EQ(T.State(), TDataSetState::dsEdit);
  T.FieldByName("DATARETORNO").SetAsDateTime(EncodeDate(2026, 3, 11));
  // The task is saved into its list first and the event after it; the rows are read from the
  // database once both are done.
  Clica(*Tela, "BtnGravaTarefas");
  Clica(*Tela, "BtnGrava");
  // Each task reads type:priority:status:entity:return. The second has no return and ends in a
  // bare colon; without the coalesce its null would turn the whole text null and drop it from the
  // list.
  EXPECT_EQ(Sessao.Valor("select list(FK_TIPOEVENTOCRM || ':' || FK_PRIORIDADEEXECUCAO || ':' || FK_STATUSEVENTOCRM"
                         " || ':' || FK_ENTIDADES || ':' || coalesce(DATARETORNO, ''), ' ') from"
                         " (select * from EVENTOSCRM where FK_EVENTOSCRM = 2 order by FK_TIPOEVENTOCRM)"),
            "2:4:1:10:2026-03-11 3:6:1:10:");
  // Read again, Dias comes from the server.
  auto Outra = Abre("TCadEventosCRM", 2);
  // A second form has none of the values typed above, so the 10 must be worked out again from the
  // stored dates, 11/03 less 01/03.
  TClientDataSet& T2 = Tarefas(*Outra);
  ASSERT_TRUE(T2.Locate("FK_TIPOEVENTOCRM", {TValor::Inteiro32(2)}, 0));
  EXPECT_EQ(T2.FieldByName("DIAS").AsInteger(), 10);
}

TEST_F(Crm, NovaTarefaTemPrioridadeSeteEStatusAExecutar) {
  // This event is made without a priority, so the 7 expected on the task can't be a copy of the
  // event's; the entity 10 is the event's own.
  Evento(1);
  auto Tela = Abre("TCadEventosCRM", 1);
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnInclueTarefas");
  TClientDataSet& T = Tarefas(*Tela);
  EXPECT_EQ(T.FieldByName("FK_PRIORIDADEEXECUCAO").AsInteger(), 7);
  EXPECT_EQ(T.FieldByName("FK_STATUSEVENTOCRM").AsInteger(), 1);
  EXPECT_EQ(T.FieldByName("FK_ENTIDADES").AsInteger(), 10);
  EXPECT_EQ(T.FieldByName("DESCRICAOPRIORIDADEEXECUCAO").AsString(), "Normal");
}

TEST_F(Crm, TipoPerguntaPelaPrioridadeDoNovoTipo) {
  auto Tela = Abre("TCadTipoEventoCRM", 3);
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnIncluePadroes");
  TClientDataSet& P = *Tela->DataSetPorNome("cdsTipoEventoPadraoCRM");
  TWinControl* Tipo = Tela->Detalhe("Padroes")->Controles.at("FK_TIPOEVENTOCRMAGERAR");
  // Chooses a type as a user would: enter, change, leave. The priority rule is checked after the
  // exit handler has run.
  auto Escolhe = [&](int Pk) {
    Sai(Tipo);
    P.FieldByName("FK_TIPOEVENTOCRMAGERAR").SetAsInteger(Pk);
    Deixa(Tipo);
  };
  // Counted once, before the first choice, so the single question expected after the second choice
  // also shows that the first asked nothing.
  const size_t Antes = Roteiro.Textos().size();
  // The new row has no priority yet, so it takes VISITA's 3 without a question. From then on there
  // is one to lose: "Não" keeps 3 though the description becomes LIGAÇÃO, and "Sim" on the last
  // choice brings in its 5 and the matching level.
  Escolhe(1);
  EXPECT_TRUE(NovasMensagens(Antes).empty());
  EXPECT_EQ(P.FieldByName("FK_PRIORIDADEEXECUCAO").AsInteger(), 3);
  EXPECT_EQ(P.FieldByName("DESCRICAOTIPOEVENTO").AsString(), "VISITA");
  Roteiro.Responde("Não");
  Escolhe(2);
  EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{"Seta Prioridade do novo Tipo de Evento?"});
  EXPECT_EQ(P.FieldByName("FK_PRIORIDADEEXECUCAO").AsInteger(), 3);
  EXPECT_EQ(P.FieldByName("DESCRICAOTIPOEVENTO").AsString(), "LIGAÇÃO");
  Roteiro.Responde("Sim");
  Escolhe(1);
  EXPECT_EQ(P.FieldByName("FK_PRIORIDADEEXECUCAO").AsInteger(), 3);
  Roteiro.Responde("Sim");
  Escolhe(2);
  EXPECT_EQ(P.FieldByName("FK_PRIORIDADEEXECUCAO").AsInteger(), 5);
  EXPECT_EQ(P.FieldByName("NIVELPRIORIDADE").AsInteger(), 5);
  Clica(*Tela, "BtnGravaPadroes");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_TIPOEVENTOCRMAGERAR || ':' || FK_PRIORIDADEEXECUCAO from TIPOEVENTOPADRAOCRM"
                         " where FK_TIPOEVENTOCRMORIGEM = 3"),
            "2:5");
}

TEST_F(Crm, DialogosDeStatusNumaTransacao) {
  Evento(1);
  // The cases run in turn on the same event, each from the status the last one left: refused, it
  // stays 1; confirmed, it becomes 3; then it goes back to 1. Their order matters.
  const struct {
    bool Cancela;
    const char* Resposta;
    bool Resultado;
    const char* Status;
  } Casos[] = {{true, "Não", false, "1"}, {true, "Sim", true, "3"}, {false, "Sim", true, "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Cancela ? "Cancelado " : "A Executar ") + C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde(C.Resposta);
    const bool R = C.Cancela ? RegrasCRM::AbreSetaEventoCRMCancelado(nullptr, 1)
                             : RegrasCRM::AbreSetaEventoCRMAExecutar(nullptr, 1);
    EXPECT_EQ(R, C.Resultado);
    // Checks the first new text alone, so a further message after the question would not fail the
    // case.
    EXPECT_EQ(NovasMensagens(Antes).at(0), std::string("Confirma mudança de Status do Evento para \"") +
                                                (C.Cancela ? "Cancelado" : "A Executar") + "\" ?");
    EXPECT_EQ(Sessao.Valor("select FK_STATUSEVENTOCRM from EVENTOSCRM where PK = 1"), C.Status);
  }
  // Requests 1 and 2 to the provider must both have been sent when a change goes through. The
  // failing change in the next test must show 3 in place of 2.
  const auto& P = Sessao.Pedidos();
  EXPECT_NE(std::find(P.begin(), P.end(), "DataRequest dspCadEventosCRM 1"), P.end());
  EXPECT_NE(std::find(P.begin(), P.end(), "DataRequest dspCadEventosCRM 2"), P.end());
}

// The server refuses the change (as it would a locked row): rolled back.
TEST_F(Crm, FalhaNoServidorMantemOStatus) {
  Evento(1);
  // The trigger fires before an update, so the event already inserted is untouched and the
  // dialog's own change is the one that fails.
  Sessao.Executa({"create exception E_TESTE_EVENTO 'Evento em uso'",
                  "create trigger T_TESTE_EVENTO for EVENTOSCRM before update as begin"
                  " exception E_TESTE_EVENTO; end"});
  Roteiro.Responde("Sim");
  // True comes back though the status stays 1: the result tells that the change was confirmed, not
  // that it was stored.
  EXPECT_TRUE(RegrasCRM::AbreSetaEventoCRMCancelado(nullptr, 1));
  EXPECT_EQ(Sessao.Valor("select FK_STATUSEVENTOCRM from EVENTOSCRM where PK = 1"), "1");
  const auto& P = Sessao.Pedidos();
  EXPECT_NE(std::find(P.begin(), P.end(), "DataRequest dspCadEventosCRM 3"), P.end());
  EXPECT_EQ(std::find(P.begin(), P.end(), "DataRequest dspCadEventosCRM 2"), P.end());
}

// 1 (no dates) with tasks 2 and 3; 4 under 2; 5 alone.
TEST_F(Crm, FamiliaEmOrdemComRecuo) {
  // Written out by hand because Evento would give it a start date, and the root's line has to show
  // the text without one.
  Sessao.Executa({"insert into EVENTOSCRM (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_STATUSEVENTOCRM,"
                  " FK_PRIORIDADEEXECUCAO, FK_TIPOEVENTOCRM) values (1, 1, 1, 10, 1, 7, 1)"});
  Evento(2, ", FK_EVENTOSCRM, FK_PRIORIDADEEXECUCAO, FK_TIPOEVENTOCRM", ", 1, 4, 2");
  Evento(3, ", FK_EVENTOSCRM, FK_PRIORIDADEEXECUCAO, FK_TIPOEVENTOCRM, DATARETORNO", ", 1, 4, 3, '2026-03-09'");
  // Takes away the start that Evento put in, which leaves the return date alone; its line then
  // begins with "Ret:".
  Sessao.Executa({"update EVENTOSCRM set DATAINICIAL = null where PK = 3"});
  Evento(4, ", FK_EVENTOSCRM, FK_PRIORIDADEEXECUCAO, FK_TIPOEVENTOCRM", ", 2, 7, 1");
  Evento(5, ", FK_PRIORIDADEEXECUCAO, FK_TIPOEVENTOCRM", ", 7, 1");
  std::string Erro;
  // One line per event, as order:key[indented type] text, so a wrong order, indent or description
  // shows up in a single comparison.
  auto Texto = [](const std::vector<RegrasCRM::TLinhaFamilia>& F) {
    std::string R;
    for (const auto& L : F) R += std::to_string(L.Ordem) + ":" + std::to_string(L.Pk) + "[" + L.DescricaoTipo + "] " + L.Texto + "\n";
    return R;
  };
  // Each level adds three spaces, and an event's tasks come right after it: 4 stands before 3
  // because it belongs to 2. Parts without a value are left out together with their separator.
  const std::string Familia = "1:1[VISITA] Normal | VISITA\n"
                              "2:2[   LIGAÇÃO] 01/03/26 | Alta | LIGAÇÃO\n"
                              "3:4[      VISITA] 01/03/26 | Normal | VISITA\n"
                              "4:3[   PROPOSTA] Ret: 09/03/26 | Alta | PROPOSTA\n";
  // With true the search climbs to the root first, so the root, a task and a task's task give the
  // same family.
  for (int Pk : {1, 3, 4}) EXPECT_EQ(Texto(RegrasCRM::MontaFamilia(Pk, true, Erro)), Familia) << Pk;
  EXPECT_EQ(Erro, "");
  EXPECT_EQ(Texto(RegrasCRM::MontaFamilia(5, true, Erro)), "1:5[VISITA] 01/03/26 | Normal | VISITA\n");
  // The structure starts at the event given.
  EXPECT_EQ(Texto(RegrasCRM::MontaFamilia(2, false, Erro)),
            "1:2[LIGAÇÃO] 01/03/26 | Alta | LIGAÇÃO\n2:4[   VISITA] 01/03/26 | Normal | VISITA\n");

  // The family of a task: from the root, the task selected and chosen.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    // The handler works inside the open dialog and closes it, so it has to be registered before
    // the call that opens it. Opened on event 4, the tree still holds the whole family from root
    // 1, with 4 selected.
    auto& Form = dynamic_cast<TEventosRelacionados&>(F);
    EXPECT_EQ(Form.Caption(), "Eventos Relacionados");
    ASSERT_NE(Form.TVEventos->Selected(), nullptr);
    EXPECT_EQ(Form.TVEventos->Selected()->Data(), 4);
    EXPECT_EQ(Form.TVEventos->Items().Count(), 4);
    EXPECT_EQ(Form.TVEventos->Items().GetFirstNode()->Data(), 1);
    Form.BtnFechaReposiciona->Click();
  });
  // Starts at -1, a value no event has, so the 4 must have been written by the call. Escape later
  // has to replace that 4 with 0, for no event chosen.
  int Escolhido = -1;
  EXPECT_EQ(RegrasCRM::AbreEventosRelacionados(nullptr, 4, Escolhido), 0);
  EXPECT_EQ(Escolhido, 4);
  Janelas.QuandoAbrir([](TCustomForm&) { Driver::Pressiona(Teclas::VK_ESCAPE); });
  RegrasCRM::AbreEventosRelacionados(nullptr, 4, Escolhido);
  EXPECT_EQ(Escolhido, 0);
}

TEST_F(Crm, FamiliasQueNaoSeMontam) {
  // Two steps make the ring: event 2 is inserted following 1, and 1 can follow 2 once 2 exists.
  Evento(1);
  Evento(2, ", FK_EVENTOSCRM", ", 1");
  Sessao.Executa({"update EVENTOSCRM set FK_EVENTOSCRM = 2 where PK = 1"});
  std::string Erro;
  const struct {
    int Pk;
    bool Sobe;
    const char* Erro;
  } Casos[] = {{99, true, "Registro de EventoCRM não localizado Pk=99"},
               {1, true, "Relacionamentos com referencia circular"},
               {2, false, "Referencia Circular em Pk: 1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    EXPECT_TRUE(RegrasCRM::MontaFamilia(C.Pk, C.Sobe, Erro).empty());
    EXPECT_EQ(Erro, C.Erro);
  }
  // The dialog shows the message instead and answers no event.
  const size_t Antes = Roteiro.Textos().size();
  // The same number of windows afterwards shows that the dialog was not opened at all. The chosen
  // event starts at -1, so its 0 was set by the call.
  const size_t Mostrados = Janelas.Mostrados().size();
  int Escolhido = -1;
  RegrasCRM::AbreEventosRelacionados(nullptr, 1, Escolhido);
  EXPECT_EQ(Escolhido, 0);
  EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{"Relacionamentos com referencia circular"});
  EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
}

// Status 4 with a task of status 3 returning on 09/03/2026.
TEST_F(Crm, CoresDasFamilias) {
  Evento(1);
  Evento(2, ", FK_EVENTOSCRM, DATARETORNO", ", 1, '2026-03-09'");
  Sessao.Executa({"update EVENTOSCRM set FK_STATUSEVENTOCRM = 4 where PK = 1",
                  "update EVENTOSCRM set FK_STATUSEVENTOCRM = 3 where PK = 2"});
  // Concluded event 1 is the green root and its cancelled task the red node. The checks run while
  // the dialog is open, on the grid's current row, the task it was opened with.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TEventosRelacionados&>(F);
    TTreeNode* Raiz = Form.TVEventos->Items().GetFirstNode();
    EXPECT_EQ(Raiz->Color(), clGreen);
    EXPECT_EQ(Raiz->Item(0)->Color(), clRed);
    // On the task: its status cell black on pink, its return left as the others.
    TKvDbGrid& G = *Form.GrdEventos;
    // The flag tells whether the cell is selected: the cancelled status is pink when it is not and
    // red when it is. The return date keeps the font of the start date beside it.
    const TFormatoCelula Status = G.FormataCelula(Coluna(G, "DescricaoStatusEventoCRM"), false);
    EXPECT_EQ(Status.CorFonte, clBlack);
    EXPECT_EQ(Status.Fundo, 0x00B7B7FF);
    EXPECT_EQ(G.FormataCelula(Coluna(G, "DescricaoStatusEventoCRM"), true).Fundo, clRed);
    EXPECT_EQ(G.FormataCelula(Coluna(G, "DataRetorno"), false).CorFonte,
              G.FormataCelula(Coluna(G, "Data"), false).CorFonte);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  int Escolhido = 0;
  RegrasCRM::AbreEventosRelacionados(nullptr, 2, Escolhido);
  // The structure colours whole rows.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    TKvDbGrid& G = *dynamic_cast<TEventosRelacionados&>(F).GrdEventos;
    for (const char* Campo : {"Data", "DescricaoTipoEventoCRM"})
      EXPECT_EQ(G.FormataCelula(Coluna(G, Campo), false).CorFonte, clGreen) << Campo;
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  RegrasCRM::AbreEstruturaEventos(nullptr, 1, Escolhido);
}

TEST_F(Crm, OperacoesAbremComOFiltro) {
  // The screen opens with the filter usable and the operations locked until a search. SSNN reads
  // to execute and in execution checked, cancelled and concluded not.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    auto& Form = dynamic_cast<TOperacoesCRM&>(F);
    EXPECT_EQ(Form.Caption(), "Eventos Relacionados");
    EXPECT_TRUE(Form.PnFiltro->Enabled());
    EXPECT_FALSE(Form.PnOperacoes->Enabled());
    EXPECT_EQ(std::string(Form.CkAExecutar->Checked() ? "S" : "N") + (Form.CkEmExecucao->Checked() ? "S" : "N") +
                  (Form.CkCancelado->Checked() ? "S" : "N") + (Form.CkConcluido->Checked() ? "S" : "N"),
              "SSNN");
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreOperacoesCRM", nullptr, {});
  EXPECT_EQ(Janelas.Mostrados().size(), 1u);
}

TEST_F(Crm, OperacoesConferemAsDatasPreenchidas) {
  // A 0 stands for a date left empty. A pair is compared when both ends are filled, and equal
  // dates pass: 02/03 to 01/03 is refused, 01/03 to 01/03 and a lone 02/03 are accepted.
  const TDateTime Dia1 = EncodeDate(2026, 3, 1), Dia2 = EncodeDate(2026, 3, 2);
  const struct {
    TDateTime Inicial, Final, RetornoInicial, RetornoFinal;
    const char* Mensagem;
  } Casos[] = {{Dia2, Dia1, 0, 0, "Data Inicial maior que Data Final"},
               {0, Dia1, 0, 0, ""},
               {Dia2, 0, 0, 0, ""},
               {Dia1, Dia1, Dia1, Dia1, ""},
               {0, 0, Dia2, Dia1, "Data Retorno Inicial maior que Data Retorno Final"},
               {0, 0, 0, Dia1, ""},
               {0, 0, Dia2, 0, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    // A new form for each case, so neither dates nor enabled panels carry over from the one
    // before.
    TOperacoesCRM Form(nullptr);
    Form.Show();
    Form.EdDataInicial->AtribuiValorData(C.Inicial);
    Form.EdDataFinal->AtribuiValorData(C.Final);
    Form.EdRetornoInicial->AtribuiValorData(C.RetornoInicial);
    Form.EdRetornoFinal->AtribuiValorData(C.RetornoFinal);
    const size_t Antes = Roteiro.Textos().size();
    Form.BtnPesquisa->Click();
    const std::string Esperada = C.Mensagem;
    EXPECT_EQ(NovasMensagens(Antes), Esperada.empty() ? std::vector<std::string>{} : std::vector{Esperada});
    // An accepted search hands over from the filter to the operations; a refused one leaves the
    // filter open for correction.
    EXPECT_EQ(Form.PnOperacoes->Enabled(), Esperada.empty());
    EXPECT_EQ(Form.PnFiltro->Enabled(), !Esperada.empty());
  }
}

// 1 to do returning 09/03/2026 14:30, 2 in execution, 3 cancelled, 4 done, 5 of another entity.
class OperacoesCrm : public Crm {
protected:
  // The base rows come first, as the events refer to their entities and statuses. The form is made
  // last, with the events already stored.
  void SetUp() override {
    Crm::SetUp();
    Evento(1, ", DATARETORNO, HORARETORNO", ", '2026-03-09', '14:30:00'");
    for (int Pk : {2, 3, 4}) {
      // The key doubles as the status, so event 2 gets 2, 3 gets 3 and 4 gets 4, while 1 and 5
      // keep the 1 that Evento writes.
      Evento(Pk);
      Sessao.Executa({"update EVENTOSCRM set FK_STATUSEVENTOCRM = " + std::to_string(Pk) +
                      " where PK = " + std::to_string(Pk)});
    }
    Evento(5);
    Sessao.Executa({"update EVENTOSCRM set FK_ENTIDADES = 11 where PK = 5"});
    Form = std::make_unique<TOperacoesCRM>(nullptr);
    Form->Show();
  }
  // Writes the list as key:return pairs, such as "1:09/03/26-14:30 2: " where event 2 has no
  // return. It walks to the end of the dataset, so the current event is lost, and the list must be
  // open.
  std::string Lista() {
    std::string R;
    TClientDataSet& D = Form->cdsOperacoes;
    for (D.First(); !D.Eof(); D.Next())
      R += D.FieldByName("PK").AsString() + ":" + D.FieldByName("DataHoraRetorno").AsString() + " ";
    return R;
  }
  int Atual() { return Form->cdsOperacoes.FieldByName("PK").AsInteger(); }
  std::string StatusAtual() { return Form->cdsOperacoes.FieldByName("DESCRICAOSTATUSEVENTOCRM").AsString(); }
  // Belongs to the derived fixture, so it is destroyed before the session and the driver in the
  // base.
  std::unique_ptr<TOperacoesCRM> Form;
};

TEST_F(OperacoesCrm, FiltrosDaLista) {
  // The default statuses let in 1, 2 and 5. Entity 10 then takes out 5, and the concluded box
  // brings in 4. A new filter closes the list and unlocks the filter panel again.
  Form->BtnPesquisa->Click();
  EXPECT_EQ(Lista(), "1:09/03/26-14:30 2: 5: ");
  Form->BtnNovoFiltro->Click();
  EXPECT_FALSE(Form->cdsOperacoes.Active());
  EXPECT_TRUE(Form->PnFiltro->Enabled());
  EXPECT_FALSE(Form->PnOperacoes->Enabled());
  Form->DBLCEntidade->AtribuiValorChave(TValor::Inteiro32(10));
  Form->CkConcluido->SetChecked(true);
  Form->BtnPesquisa->Click();
  EXPECT_EQ(Lista(), "1:09/03/26-14:30 2: 4: ");
  Form->BtnNovoFiltro->Click();
  // With no status checked the search must bring nothing, rather than take it as no restriction.
  for (TCheckBox* C : {Form->CkAExecutar, Form->CkEmExecucao, Form->CkCancelado, Form->CkConcluido})
    C->SetChecked(false);
  Form->BtnPesquisa->Click();
  EXPECT_TRUE(Form->cdsOperacoes.IsEmpty());
}

TEST_F(OperacoesCrm, CoresDaLista) {
  // Event 3 is cancelled and would be absent by default, so its cases could not be located.
  Form->CkCancelado->SetChecked(true);
  Form->BtnPesquisa->Click();
  TKvDbGrid& G = *Form->GrdOperacoes;
  // The font of a column without a colour of its own, taken as the reference for event 2, whose
  // empty return must not be highlighted.
  const TColor Normal = G.FormataCelula(Coluna(G, "CODIGO"), false).CorFonte;
  const struct {
    int Pk;
    const char* Campo;
    bool Selecionada;
    TColor Fonte, Fundo;
  } Casos[] = {{1, "DESCRICAOSTATUSEVENTOCRM", false, clBlue, 0x008CEAFB},
               {1, "DESCRICAOSTATUSEVENTOCRM", true, clWhite, 0x0033AFC6},
               {1, "DataHoraRetorno", false, clRed, -1},
               {1, "DataHoraRetorno", true, clWhite, clRed},
               {2, "DESCRICAOSTATUSEVENTOCRM", false, clBlue, -1},
               {2, "DESCRICAOSTATUSEVENTOCRM", true, clWhite, clBlue},
               {2, "DataHoraRetorno", false, Normal, -1},
               {3, "DESCRICAOSTATUSEVENTOCRM", false, clBlack, 0x00B7B7FF},
               {3, "DESCRICAOSTATUSEVENTOCRM", true, clWhite, clRed}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + C.Campo + (C.Selecionada ? " selecionada" : ""));
    ASSERT_TRUE(Form->cdsOperacoes.Locate("PK", {TValor::Inteiro32(C.Pk)}, 0));
    const TFormatoCelula F = G.FormataCelula(Coluna(G, C.Campo), C.Selecionada);
    EXPECT_EQ(F.CorFonte, C.Fonte);
    // A background of -1 in the table means that it is not checked, just the font.
    if (C.Fundo != -1) {
      EXPECT_EQ(F.Fundo, C.Fundo);
    }
  }
}

// Each change read back from the server with the list on the event.
TEST_F(OperacoesCrm, StatusMudadoRecarregaNoEvento) {
  // Without the cancelled status the list read again after the first case would leave out event 2,
  // and neither the position nor the later cases could be checked.
  Form->CkCancelado->SetChecked(true);
  Form->BtnPesquisa->Click();
  // Pointers to members let the table name the button to press. The cases follow one another on
  // event 2: cancelled, kept at 3 by "Não", then back to 1 by "Sim".
  const struct {
    TButton* TOperacoesCRM::*Botao;
    const char *Resposta, *Status, *Descricao;
  } Casos[] = {{&TOperacoesCRM::BtnCancelar, "Sim", "3", "Cancelado"},
               {&TOperacoesCRM::BtnAExecutar, "Não", "3", "Cancelado"},
               {&TOperacoesCRM::BtnAExecutar, "Sim", "1", "A Executar"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Descricao) + " " + C.Resposta);
    ASSERT_TRUE(Form->cdsOperacoes.Locate("PK", {TValor::Inteiro32(2)}, 0));
    Roteiro.Responde(C.Resposta);
    (Form.get()->*C.Botao)->Click();
    EXPECT_EQ(Sessao.Valor("select FK_STATUSEVENTOCRM from EVENTOSCRM where PK = 2"), C.Status);
    EXPECT_EQ(Atual(), 2);
    EXPECT_EQ(StatusAtual(), C.Descricao);
  }
}

TEST_F(OperacoesCrm, EventoEArvoreReposicionam) {
  // Makes 2 a task of 1, so the tree has a child to choose; the search leaves the list elsewhere,
  // and the choice must bring it to 2.
  Sessao.Executa({"update EVENTOSCRM set FK_EVENTOSCRM = 1 where PK = 2"});
  Form->BtnPesquisa->Click();
  // The family chosen on the task.
  Janelas.QuandoAbrir([](TCustomForm& F) {
    auto& Form = dynamic_cast<TEventosRelacionados&>(F);
    Form.TVEventos->SetSelected(Form.TVEventos->Items().GetFirstNode()->Item(0));
    Form.BtnFechaArmazena->Click();
  });
  Form->BtnArvore->Click();
  EXPECT_EQ(Atual(), 2);
  // The event form on the current event, its description changed and another event answered.
  int Aberto = 0;
  // Runs inside the event form opened by the button. It notes the event it was opened on, changes
  // event 5 directly in the database, moves the form there and answers with it.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    Aberto = Tela.DataSet().Pk();
    Sessao.Executa({"update EVENTOSCRM set DESCRICAO = 'ALTERADO' where PK = 5"});
    Tela.Barra().VaiParaRegistro(5, true);
    Driver::Procura<TCustomButton>(F, "BtnRetornaRegistro")->Click();
  });
  Form->BtnEventoCRM->Click();
  // Opened on 2 and returned on 5. The new description could not come from the list read earlier,
  // so the list must have been read again as well as moved.
  EXPECT_EQ(Aberto, 2);
  EXPECT_EQ(Atual(), 5);
  EXPECT_EQ(Form->cdsOperacoes.FieldByName("DESCRICAO").AsString(), "ALTERADO");
}

// The entity typed as its code, CNPJ or CPF (as stored).
TEST_F(OperacoesCrm, EntidadePeloCnpjOuCpf) {
  Sessao.Executa({"update ENTIDADES set CNPJ = '11.222.333/0001-81' where PK = 10",
                  "update ENTIDADES set CPF = '123.456.789-09' where PK = 11"});
  // Code 10 and the CNPJ both lead to entity 10 with events 1 and 2, the CPF to entity 11 with
  // event 5. An unknown number before and after them gives the message and no list.
  const struct {
    const char *Texto, *Lista, *Mensagem;
  } Casos[] = {{"99.999.999/9999-99", "", "Valor inválido para o campo."},
               {"10", "1:09/03/26-14:30 2: ", ""},
               {"11.222.333/0001-81", "1:09/03/26-14:30 2: ", ""},
               {"123.456.789-09", "5: ", ""},
               {"98.999.999/9999-99", "", "Valor inválido para o campo."}};
  EXPECT_EQ(Form->DBLCEntidade->MinimoParaSelect(), 2);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    // Closes the list of the previous case, so that an open one below can come from this search
    // alone, and unlocks the filter for typing.
    Form->BtnNovoFiltro->Click();
    Form->DBLCEntidade->Edit()->SetFocus();
    Form->DBLCEntidade->Edit()->SetText("");
    Driver::Digita(C.Texto);
    const size_t Antes = Roteiro.Textos().size();
    Form->BtnPesquisa->Click();
    const std::string Mensagem = C.Mensagem;
    EXPECT_EQ(NovasMensagens(Antes), Mensagem.empty() ? std::vector<std::string>{} : std::vector{Mensagem});
    // After a refused entity the list stays closed and can't be walked, so it counts as empty.
    EXPECT_EQ(Form->cdsOperacoes.Active() ? Lista() : "", C.Lista);
  }
}

// The event's entity typed as its CPF; the list asks for two characters.
TEST_F(Crm, EntidadeDoEventoPeloCpf) {
  Sessao.Executa({"update ENTIDADES set CPF = '123.456.789-09' where PK = 11"});
  auto Tela = Abre("TCadEventosCRM");
  Clica(*Tela, "BtnInclue");
  auto* Entidade = dynamic_cast<TKvDbLookupComboBox*>(Tela->ControleDoCampo("Fk_Entidades"));
  ASSERT_NE(Entidade, nullptr);
  EXPECT_EQ(Entidade->MinimoParaSelect(), 2);
  // The number is typed with the focus in the lookup; moving the focus to the description is what
  // makes it settle on key 11. This is a real change of focus, not a direct call of the exit
  // handler.
  Entidade->Edit()->SetFocus();
  Driver::Digita("123.456.789-09");
  Tela->ControleDoCampo("Descricao")->SetFocus();
  EXPECT_EQ(Campo(*Tela, "FK_ENTIDADES").AsInteger(), 11);
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnCancela");
}
