// The lookup minimums over the server: a list edited in place through its
// detail toolbar, each saved row and each deletion sent in one server
// transaction, "Cancela" and Esc discarding the row's changes, a refused
// save keeping them with the error shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TB = TKvCustomToolBarDetalhe;

// Ordering by PK makes the result comparable, row by row, with the expected lists in the tests.
const char* const SqlLookups = "select PK, NOMECADASTRO, MINIMOSELECT from LOOKUPS order by PK";
// The two spaces before "não" count: the tests compare this with the whole of the last text shown.
const char* const Pergunta = "As informações  não foram salvas. Deseja salvá-las ?";

class CadLookups : public ::testing::Test {
protected:
  // Besides gtest's own call, the table-driven tests call this again at the start of each case, so
  // it has to work on a table that already has rows: it empties LOOKUPS before inserting and puts
  // the generator back. With the restart at 99 the next key handed out is 100, which is the PK
  // expected for MARCAS in the inclusion case.
  void SetUp() override {
    Sessao.Executa({"delete from LOOKUPS",
                    "insert into LOOKUPS (PK, NOMECADASTRO, MINIMOSELECT) values (1, 'CLIENTES', 3)",
                    "insert into LOOKUPS (PK, NOMECADASTRO, MINIMOSELECT) values (2, 'PRODUTOS', 2)",
                    "insert into LOOKUPS (PK, NOMECADASTRO, MINIMOSELECT) values (3, 'REGIAO', 0)",
                    "alter sequence G_LOOKUPS restart with 99"});
  }
  // The caller owns the form. A failed opening is only recorded by the EXPECT, so the form is
  // still shown and returned.
  std::unique_ptr<TTelaGenerica> Abre() {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadLookups"));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The ASSERTs leave only this helper, not the calling test, which goes on after a failure here.
  // Static, like VaiPara and Minimo, so that the capture-free lambdas in the case tables can call
  // it.
  static void Clica(TTelaGenerica& Tela, TB::TBotao Botao) {
    TKvCustomButtonDetalhe* B = Tela.BarraLista().Botao(Botao);
    ASSERT_NE(B, nullptr);
    ASSERT_TRUE(B->Enabled());
    TDriverSemJanela::Clica(*B);
  }
  static void VaiPara(TTelaGenerica& Tela, int Pk) {
    ASSERT_TRUE(Tela.DataSet().Locate("PK", {TValor::Inteiro32(Pk)}, 0));
  }
  // Writes straight to the dataset field instead of typing in the control, so each use comes after
  // bAltera or bInclue has put the row in edit.
  static void Minimo(TTelaGenerica& Tela, int Valor) {
    Tela.DataSet().FieldByName("MinimoSelect").SetAsInteger(Valor);
  }
  // Counts requests equal to the whole text of Pedido, from index Desde on. The log keeps growing
  // over the cases of a test, so callers pass the size it had just before the action.
  long Pedidos(size_t Desde, const std::string& Pedido) {
    return std::count(Sessao.Pedidos().begin() + static_cast<long>(Desde), Sessao.Pedidos().end(), Pedido);
  }

  // Declared first and so destroyed last: the session outlives the driver and the script. One set
  // of the three serves all cases of a test, so logged requests, shown texts and unused answers
  // carry over from one case to the next.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Local};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CadLookups, ListaComBarraDeDetalheECamposDaLinha) {
  auto Tela = Abre();
  EXPECT_EQ(Tela->DataSet().RecordCount(), 3);
  EXPECT_EQ(Tela->BarraLista().Name(), "KvToolBarDetalhe");
  EXPECT_EQ(Tela->BarraLista().Grid(), &Tela->Grid());
  EXPECT_EQ(Tela->BarraLista().ToolBarMaster(), nullptr);
  std::vector<std::string> Titulos;
  for (const auto& C : Tela->Grid().Columns()) Titulos.push_back(C->Title);
  EXPECT_EQ(Titulos, (std::vector<std::string>{"Lookup - Tipo de Cadastro", "Mínimo p/ Select"}));
  TWinControl* Nome = Tela->ControleDoCampo("NomeCadastro");
  // This local hides the fixture's Minimo helper for the rest of the test.
  TWinControl* Minimo = Tela->ControleDoCampo("MinimoSelect");
  ASSERT_TRUE(Nome && Minimo);
  const struct {
    const char* Caso;
    TB::TBotao Botao;
    bool NomeHabilitado;
  } Casos[] = {{"alteração: o nome só se lê", TB::bAltera, false}, {"inclusão: o nome se digita", TB::bInclue, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // On the second pass this also proves that bCancela disabled the fields again after the
    // alteration.
    EXPECT_FALSE(Nome->Enabled());
    EXPECT_FALSE(Minimo->Enabled());
    Clica(*Tela, C.Botao);
    EXPECT_EQ(Nome->Enabled(), C.NomeHabilitado);
    EXPECT_TRUE(Minimo->Enabled());
    // While a row is being edited the grid is locked, so the current row can't be changed from it.
    EXPECT_FALSE(Tela->Grid().Enabled());
    Clica(*Tela, TB::bCancela);
    EXPECT_EQ(Tela->BarraLista().Modo(), 0);
  }
  EXPECT_EQ(Tela->DataSet().ChangeCount(), 0);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(CadLookups, CadaGravacaoNumaTransacao) {
  const struct {
    const char* Caso;
    std::function<void(TTelaGenerica&, TRoteiroInteracao&)> Acao;
    // The whole table as it must stand after the action, so a change to a row that should have
    // been left alone fails too.
    TLinhas Depois;
  } Casos[] = {
      {"alteração",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         VaiPara(T, 2);
         Clica(T, TB::bAltera);
         Minimo(T, 5);
         Clica(T, TB::bGrava);
       },
       {{"1", "CLIENTES", "3"}, {"2", "PRODUTOS", "5"}, {"3", "REGIAO", "0"}}},
      {"inclusão, com a chave do gerador; a seguinte cancelada",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         Clica(T, TB::bInclue);
         T.DataSet().FieldByName("NomeCadastro").SetAsString("MARCAS");
         Minimo(T, 4);
         Clica(T, TB::bGrava);
         // Saving an inclusion starts another one at once, so the bar is still in mode 1. The
         // bCancela that follows drops that blank row; without it the checks for mode 0 and no
         // pending changes would fail.
         EXPECT_EQ(T.BarraLista().Modo(), 1);
         Clica(T, TB::bCancela);
       },
       {{"1", "CLIENTES", "3"}, {"2", "PRODUTOS", "2"}, {"3", "REGIAO", "0"}, {"100", "MARCAS", "4"}}},
      {"exclusão confirmada",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         VaiPara(T, 3);
         // The answer is queued before the click because the question comes up while the click is
         // being handled.
         R.Responde("Sim");
         Clica(T, TB::bExclue);
       },
       {{"1", "CLIENTES", "3"}, {"2", "PRODUTOS", "2"}}},
      {"Esc na alteração, as informações salvas",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         VaiPara(T, 1);
         Clica(T, TB::bAltera);
         Minimo(T, 9);
         R.Responde("&Sim");
         TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
         EXPECT_EQ(R.Textos().back(), Pergunta);
         EXPECT_TRUE(T.Visible());
       },
       {{"1", "CLIENTES", "9"}, {"2", "PRODUTOS", "2"}, {"3", "REGIAO", "0"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Undoes what the previous case saved, so that each expected list starts from the same three
    // rows.
    SetUp();
    auto Tela = Abre();
    // Taken after the form opens, so that the requests made by the opening are not counted.
    const size_t Inicio = Sessao.Pedidos().size();
    C.Acao(*Tela, Roteiro);
    EXPECT_EQ(Sessao.Linhas(SqlLookups), C.Depois);
    EXPECT_EQ(Pedidos(Inicio, "DataRequest dspLookups 1"), 1);
    // Exactly one send per case: in the inclusion case the cancelled second row must add none.
    EXPECT_EQ(Pedidos(Inicio, "ApplyUpdates dspLookups"), 1);
    EXPECT_EQ(Tela->BarraLista().Modo(), 0);
    EXPECT_EQ(Tela->DataSet().ChangeCount(), 0);
    // An answer left in the queue would mean a question was never asked, and it could answer one
    // in the next case.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

TEST_F(CadLookups, CancelaEEscDescartam) {
  const struct {
    const char* Caso;
    std::function<void(TTelaGenerica&, TRoteiroInteracao&)> Acao;
    // Whether the form is still visible after the action; only Esc outside editing closes it.
    bool Aberta;
  } Casos[] = {
      {"Cancela na alteração",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         Clica(T, TB::bAltera);
         Minimo(T, 8);
         Clica(T, TB::bCancela);
       },
       true},
      {"Esc na inclusão, as informações não salvas",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         Clica(T, TB::bInclue);
         T.DataSet().FieldByName("NomeCadastro").SetAsString("MARCAS");
         R.Responde("&Não");
         TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
         EXPECT_EQ(R.Textos().back(), Pergunta);
       },
       true},
      {"Esc na alteração, continua editando",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         Clica(T, TB::bAltera);
         Minimo(T, 8);
         R.Responde("&Cancela");
         TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
         // Answering "&Cancela" keeps the row in alteration (mode 2) with the 8 still typed. The
         // toolbar's bCancela then discards it, so this case ends in the same state as the others.
         EXPECT_EQ(T.BarraLista().Modo(), 2);
         EXPECT_EQ(T.DataSet().FieldByName("MinimoSelect").AsInteger(), 8);
         Clica(T, TB::bCancela);
       },
       true},
      {"Esc fora da edição fecha",
       [](TTelaGenerica&, TRoteiroInteracao&) { TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE); }, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    const TLinhas Antes = Sessao.Linhas(SqlLookups);
    auto Tela = Abre();
    const size_t Inicio = Sessao.Pedidos().size();
    C.Acao(*Tela, Roteiro);
    EXPECT_EQ(Tela->Visible(), C.Aberta);
    EXPECT_EQ(Tela->BarraLista().Modo(), 0);
    EXPECT_EQ(Tela->DataSet().ChangeCount(), 0);
    // Also checked after Esc has closed the form: Tela still owns it, and its dataset must keep
    // its rows.
    EXPECT_EQ(Tela->DataSet().RecordCount(), 3);
    VaiPara(*Tela, 1);
    EXPECT_EQ(Tela->DataSet().FieldByName("MinimoSelect").AsInteger(), 3);
    // Discarding is purely local, so nothing may be sent to the server.
    EXPECT_EQ(Pedidos(Inicio, "ApplyUpdates dspLookups"), 0);
    EXPECT_EQ(Sessao.Linhas(SqlLookups), Antes);
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

// Another session got there first: the save is refused and told; a row stays
// in edit as typed, and "Cancela" then discards it; a deletion comes back.
TEST_F(CadLookups, GravacaoRecusadaMantemAsAlteracoes) {
  const struct {
    const char* Caso;
    const char* Outra;  // the other session's change
    std::function<void(TTelaGenerica&, TRoteiroInteracao&)> Acao;
    const char* Erro;
    bool Editando;
  } Casos[] = {
      {"alteração de linha apagada", "delete from LOOKUPS where PK = 1",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         VaiPara(T, 1);
         Clica(T, TB::bAltera);
         Minimo(T, 7);
         Clica(T, TB::bGrava);
       },
       "Registro alterado por outro usuário", true},
      {"inclusão com chave já usada", "alter sequence G_LOOKUPS restart with 0",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         // With the generator restarted at 0 the next key is 1, already taken by CLIENTES, just as
         // 99 leads to 100 in SetUp.
         Clica(T, TB::bInclue);
         T.DataSet().FieldByName("NomeCadastro").SetAsString("MARCAS");
         Minimo(T, 7);
         Clica(T, TB::bGrava);
       },
       "Campo(s): PK já cadastrado.\rTabela: LOOKUPS", true},
      {"exclusão de linha já apagada", "delete from LOOKUPS where PK = 1",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         VaiPara(T, 1);
         R.Responde("Sim");
         Clica(T, TB::bExclue);
       },
       "Registro alterado por outro usuário", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    SetUp();
    auto Tela = Abre();
    // Runs after the form has loaded its rows, so the form works on a copy that no longer matches
    // the server.
    Sessao.Executa({C.Outra});
    // Read after the other session's change, so equality later shows that the refused save itself
    // altered nothing.
    const TLinhas Antes = Sessao.Linhas(SqlLookups);
    const size_t Textos = Roteiro.Textos().size();
    C.Acao(*Tela, Roteiro);
    EXPECT_EQ(Sessao.Linhas(SqlLookups), Antes);
    // Guards the next check: the text must be new, not one left by an earlier case. In the
    // deletion case the confirmation comes first, and the error must still be the last text.
    ASSERT_GT(Roteiro.Textos().size(), Textos);
    EXPECT_EQ(Roteiro.Textos().back(), C.Erro);
    TKvClientDataSet& D = Tela->DataSet();
    if (!C.Editando) {
      EXPECT_EQ(Tela->BarraLista().Modo(), 0);
      EXPECT_EQ(D.ChangeCount(), 0);
      // The refused deletion puts the row back in the form's copy: three rows there, while the
      // server has two.
      EXPECT_EQ(D.RecordCount(), 3);
      continue;
    }
    EXPECT_TRUE(Tela->BarraLista().EditandoItem());
    // dsEdit is expected for the refused inclusion as well, not an insert state.
    EXPECT_EQ(D.State(), TDataSetState::dsEdit);
    EXPECT_EQ(D.FieldByName("MinimoSelect").AsInteger(), 7);
    Clica(*Tela, TB::bCancela);
    EXPECT_EQ(D.ChangeCount(), 0);
    // Cancelling drops the typed MARCAS row in one case and restores row 1 in the other, where the
    // minimum goes from 3 to 7 and back to 3. Either way the copy returns to the three rows it
    // loaded.
    EXPECT_EQ(D.RecordCount(), 3);
    VaiPara(*Tela, 1);
    EXPECT_EQ(D.FieldByName("MinimoSelect").AsInteger(), 3);
  }
}

// A row another session holds: the retries end in the question, Não gives
// up and says so, the change stays in edit; once the other session is done
// it saves.
TEST_F(CadLookups, TravamentoRecusadoDizPorqueEMantemAAlteracao) {
  auto Tela = Abre();
  TKvTransaction Outra;
  Outra.SetDefaultDatabase(&Sessao.Banco());
  Outra.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Sessao.Banco());
  // Ties the update to Outra, which is left open so that row 1 stays held until the Rollback
  // below.
  Q.SetTransaction(&Outra);
  Q.SetSQLText("update LOOKUPS set MINIMOSELECT = 5 where PK = 1");
  Q.ExecutaSQL();
  VaiPara(*Tela, 1);
  Clica(*Tela, TB::bAltera);
  Minimo(*Tela, 7);
  // One answer is enough: the second text only informs and takes none from the script.
  Roteiro.Responde("Não");
  const size_t Textos = Roteiro.Textos().size();
  Clica(*Tela, TB::bGrava);
  const std::vector<std::string> T = Roteiro.Textos();
  EXPECT_EQ(std::vector<std::string>(T.begin() + static_cast<long>(Textos), T.end()),
            (std::vector<std::string>{"Erro no travamento das tabelas. Tentar novamente ?",
                                      "Erro no travamento das tabelas."}));
  EXPECT_TRUE(Tela->BarraLista().EditandoItem());
  EXPECT_EQ(Tela->DataSet().FieldByName("MinimoSelect").AsInteger(), 7);
  // Frees the row and drops the uncommitted 5. The 3 read next shows that neither that 5 nor the
  // form's 7 was stored, and the row is again as the form loaded it.
  Outra.Rollback();
  EXPECT_EQ(Sessao.Linhas("select MINIMOSELECT from LOOKUPS where PK = 1"), TLinhas{{"3"}});
  // Nothing is typed again: the 7 kept in edit is what gets saved.
  Clica(*Tela, TB::bGrava);
  EXPECT_EQ(Sessao.Linhas("select MINIMOSELECT from LOOKUPS where PK = 1"), TLinhas{{"7"}});
}

}  // namespace
