// The positions, trainings and employees over a real database, driven by
// component names through their toolbars.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "Lib/printing/KvImagens.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/SelTransfereFuncionario.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// Fixture for the tests below. They open screens by class name, press buttons by component name
// and then read the result with SQL through Sessao, so both the screen and the stored rows are
// checked.
class RecursosHumanos : public ::testing::Test {
protected:
  // A key loads that record, as 31 does for the saved position. A failed open is recorded with
  // EXPECT because ASSERT cannot be used in a function that returns a value, so the test goes on
  // with the screen it gets.
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // The button must exist and be enabled, as it must for a user. A failed ASSERT here leaves this
  // helper only, not the test that called it, so the lines after the call still run.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  // A new item of the detail with its fields, saved to memory.
  static void IncluiItem(TTelaGenerica& Tela, const std::string& Detalhe,
                         const std::vector<std::pair<std::string, std::string>>& Valores) {
    // The detail is dereferenced at once, so Detalhe must be the name of a detail that the screen
    // has.
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
    // The include button is pressed only when no item is being edited. Several calls in a row
    // therefore work whether or not saving leaves the bar on another new item.
    if (!D.Barra->EditandoItem()) D.Barra->Botao(TB::bInclue)->Click();
    for (const auto& [Campo, Valor] : Valores) D.DataSet.FieldByName(Campo).SetAsString(Valor);
    D.Barra->Botao(TB::bGrava)->Click();
  }
  // Drops the item still being edited, if there is one, and does nothing otherwise. The tests call
  // it after their last IncluiItem and before saving the master, so that no half-filled row
  // remains.
  static void FechaItem(TTelaGenerica& Tela, const std::string& Detalhe) {
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
    if (D.Barra->EditandoItem()) D.Barra->Botao(TB::bCancela)->Click();
  }
  // Joins one field over all rows with a bar, so rows ANA and BRUNO give "ANA|BRUNO" and an empty
  // dataset gives an empty string. It leaves the cursor at the end, and the order is that of the
  // dataset's current index.
  static std::string Coluna(TKvClientDataSet& D, const std::string& Campo) {
    std::string Texto;
    for (D.First(); !D.Eof(); D.Next()) Texto += (Texto.empty() ? "" : "|") + D.FieldByName(Campo).AsString();
    return Texto;
  }

  // Declared first, so the session is built before the dialog driver and the message script and is
  // destroyed after them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each list of a position keeps its own attribute type: rows typed in a list
// are stored with its type and read back only by that list.
TEST_F(RecursosHumanos, CargoComQualificacoesEAtributosPorTipo) {
  // The sequence is restarted so that the new position's key is known: the queries below expect
  // 31. Qualification 7 must exist before the detail refers to it.
  Sessao.Executa({"insert into QUALIFICACAOPROFISSIONAL (PK, CODIGO, DESCRICAO) values (7, 1, 'SOLDADOR')",
                  "alter sequence G_CARGOS restart with 30"});
  // Ties each detail to its dataset and to the number expected in FK_TIPOATRIBUTOCARGO.
  const struct {
    const char* Detalhe;
    const char* DataSet;
    int Tipo;
  } Listas[] = {{"Competencias", "cdsCompetencias", 1},
                {"Habilidades", "cdsHabilidades", 2},
                {"Experiencias", "cdsExperiencias", 3},
                {"Conhecimentos", "cdsConhecimentos", 4}};
  {
    // This form lives only inside the block. It is destroyed before the position is opened again
    // by key, so the later checks read what was stored and not what was left in memory.
    auto Tela = Abre("TCadCargos");
    Clica(*Tela, "BtnInclue");
    Tela->DataSet().FieldByName("CODIGO").SetAsString("4");
    Tela->DataSet().FieldByName("DESCRICAO").SetAsString("SOLDADOR II");
    IncluiItem(*Tela, "Qualificacoes", {{"FK_QUALIFICACAOPROFISSIONAL", "7"}});
    FechaItem(*Tela, "Qualificacoes");
    // The test set the key alone, so this description has to come from the qualification that key
    // 7 points to.
    EXPECT_EQ(Tela->Detalhe("Qualificacoes")->DataSet.FieldByName("DESCRICAOQUALIFICACAO").AsString(), "SOLDADOR");
    for (const auto& L : Listas) {
      IncluiItem(*Tela, L.Detalhe, {{"DESCRICAO", std::string(L.Detalhe) + " A"}});
      IncluiItem(*Tela, L.Detalhe, {{"DESCRICAO", std::string(L.Detalhe) + " B"}});
      FechaItem(*Tela, L.Detalhe);
    }
    Clica(*Tela, "BtnGrava");
    // The answer is set before the press because a question raised by BtnCancela is answered while
    // the click is still running. Mode 1 is insertion, which may still be on after the save.
    Roteiro.Responde("Sim");
    if (Tela->Barra().Modo() == 1) Clica(*Tela, "BtnCancela");
  }
  EXPECT_EQ(Sessao.Valor("select PK || ':' || CODIGO from CARGOS"), "31:4");
  EXPECT_EQ(Sessao.Valor("select FK_QUALIFICACAOPROFISSIONAL from QUALIFICACOESCARGO where FK_CARGOS = 31"), "7");
  // A row of type 2 put in by hand belongs to the skills only.
  Sessao.Executa({"insert into ATRIBUTOSCARGO (FK_CARGOS, DESCRICAO, FK_TIPOATRIBUTOCARGO) values (31, 'Solda TIG', 2)"});
  auto Tela = Abre("TCadCargos", 31);
  for (const auto& L : Listas) {
    SCOPED_TRACE(L.Detalhe);
    // The prefix filter leaves out 'Solda TIG', which also has type 2, so the same expected pair
    // fits the four lists. The inner query sorts the rows to give the joined text a fixed order.
    EXPECT_EQ(Sessao.Valor("select list(DESCRICAO, '|') from (select DESCRICAO from ATRIBUTOSCARGO where FK_CARGOS = 31"
                           " and FK_TIPOATRIBUTOCARGO = " + std::to_string(L.Tipo) + " and DESCRICAO starting with '" +
                           L.Detalhe + "' order by DESCRICAO)"),
              std::string(L.Detalhe) + " A|" + L.Detalhe + " B");
    // Here the row put in by hand does count: the list of type 2 must show "Habilidades
    // A|Habilidades B|Solda TIG", while in another list that row would break the comparison.
    const std::string Esperado = std::string(L.Detalhe) + " A|" + L.Detalhe + " B" + (L.Tipo == 2 ? "|Solda TIG" : "");
    TKvClientDataSet& D = *Tela->DataSetPorNome(L.DataSet);
    // Sorted by description so that the comparison does not depend on the order in which the rows
    // were fetched.
    D.SetIndexFieldNames("DESCRICAO");
    EXPECT_EQ(Coluna(D, "DESCRICAO"), Esperado);
  }
  EXPECT_EQ(Coluna(Tela->Detalhe("Qualificacoes")->DataSet, "DESCRICAOQUALIFICACAO"), "SOLDADOR");
}

// A training's participants, one row each with its own employee's name.
TEST_F(RecursosHumanos, TreinamentoComTresParticipantes) {
  // Employees 11 to 13 become participants, while 14, of company 2, stays out. The restart at 50
  // makes the new training's key the 51 used below.
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 1)",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (11, 1, 1, 'ANA')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (12, 1, 2, 'BRUNO')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (13, 1, 3, 'CARLA')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (14, 2, 4, 'DA FILIAL')",
                  "alter sequence G_TREINAMENTOS restart with 50"});
  {
    auto Tela = Abre("TCadTreinamentos");
    Clica(*Tela, "BtnInclue");
    TKvClientDataSet& T = Tela->DataSet();
    // Read before any field is typed, so these are the defaults of a new record: N, N and S in the
    // order of the three fields.
    EXPECT_EQ(T.FieldByName("GESTAOQUALIDADE").AsString() + T.FieldByName("REALIZADO").AsString() +
                  T.FieldByName("INTERNO").AsString(),
              "NNS");
    T.FieldByName("CODIGO").SetAsString("1");
    T.FieldByName("DESCRICAO").SetAsString("NR-10");
    for (const char* Funcionario : {"11", "12", "13"}) IncluiItem(*Tela, "Participantes", {{"FK_FUNCIONARIOS", Funcionario}});
    FechaItem(*Tela, "Participantes");
    Clica(*Tela, "BtnGrava");
    Roteiro.Responde("Sim");
    if (Tela->Barra().Modo() == 1) Clica(*Tela, "BtnCancela");
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from TREINAMENTOSFUNCIONARIO where FK_TREINAMENTOS = 51"), "3");
  auto Tela = Abre("TCadTreinamentos", 51);
  TKvClientDataSet& P = Tela->Detalhe("Participantes")->DataSet;
  // Ordering by employee key makes the names follow 11, 12 and 13. A lookup that repeated one
  // employee's name over the rows would fail the comparison.
  P.SetIndexFieldNames("FK_FUNCIONARIOS");
  EXPECT_EQ(P.RecordCount(), 3);
  EXPECT_EQ(Coluna(P, "NOME"), "ANA|BRUNO|CARLA");
}

// The search of each table finds a code or a description by its exact value.
TEST_F(RecursosHumanos, PesquisaExataPorCodigoEDescricao) {
  const struct {
    const char* Classe;
    const char* Tabela;
  } Casos[] = {{"TCadSindicatos", "SINDICATOS"}, {"TCadHorarios", "HORARIOS"},
               {"TCadQualificacaoProfissonal", "QUALIFICACAOPROFISSIONAL"}, {"TCadBeneficios", "BENEFICIOS"},
               {"TCadCargos", "CARGOS"}, {"TCadTreinamentos", "TREINAMENTOS"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    const std::string Tabela = C.Tabela;
    // SINDICATOS alone is given a SIGLA. For the other tables both strings are empty and the
    // insert keeps its three columns.
    const std::string Sigla = Tabela == "SINDICATOS" ? ", SIGLA" : "";
    const std::string Valor = Tabela == "SINDICATOS" ? ", 'S'" : "";
    // The values overlap on purpose: 1 begins 12 and SOLDA begins SOLDA II. A search by prefix
    // would bring both rows where the exact one must bring a single key.
    Sessao.Executa({"insert into " + Tabela + " (PK, CODIGO, DESCRICAO" + Sigla + ") values (801, 1, 'SOLDA'" + Valor + ")",
                    "insert into " + Tabela + " (PK, CODIGO, DESCRICAO" + Sigla + ") values (802, 12, 'SOLDA II'" + Valor +
                        ")"});
    auto Tela = Abre(C.Classe);
    // The last search, SOLDA I, is the start of SOLDA II but equal to neither description, so it
    // must find nothing.
    const struct {
      int Campo;  // in the search's list: 0 the code, 1 the description
      const char* Valor;
      const char* Chaves;
    } Pesquisas[] = {{1, "SOLDA", "801"}, {0, "1", "801"}, {0, "12", "802"}, {1, "SOLDA I", ""}};
    for (const auto& P : Pesquisas) {
      SCOPED_TRACE(P.Valor);
      // No search gives "-" and no list has -1 as the expected mode, so the checks fail if the
      // dialog never opens. An empty start would pass for the search that finds nothing.
      std::string Chaves = "-";
      int Modo = -1;
      // Registered before the click, because the handler works the dialog while the click is still
      // running. The cast to a reference throws if some other form opens.
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        auto& Dialogo = dynamic_cast<TLibPesquisa&>(F);
        // Read before anything is changed, to show that the dialog opens in mode 0 by itself; the
        // test never selects a mode.
        Modo = Dialogo.RGModoPesquisa->ItemIndex();
        Dialogo.LBCampos->SetItemIndex(P.Campo);
        Dialogo.ECPesquisa->SetText(P.Valor);
        Dialogo.BtnPesquisa->Click();
        Chaves = Coluna(Dialogo.cdsPesquisa, "PK");
        Dialogo.BtnCancelar->Click();
      });
      Clica(*Tela, "BtnPesquisa");
      EXPECT_EQ(Modo, 0);
      EXPECT_EQ(Chaves, P.Chaves);
    }
    Sessao.Executa({"delete from " + Tabela});
  }
}

// Company 2 of the same group, 3 of another; the static types the details name.
void PreparaEmpresas(TSessaoTelas& Sessao) {
  // Group 2 goes in before company 3, which refers to it. Company 1 and group 1 are not created
  // here, so the session's database must already have them.
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'FILIAL', 1)",
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (3, 3, 'Outra', 'OUTRA', 2)",
      "insert into TIPOAFASTAMENTO (PK, CODIGO, DESCRICAO) values (1, 1, 'DOENCA')",
      "insert into TIPOAFASTAMENTO (PK, CODIGO, DESCRICAO) values (2, 2, 'LICENCA')",
      "insert into TIPOOCORRENCIAFUNCIONARIO (PK, CODIGO, DESCRICAO) values (1, 1, 'ATRASO')",
      "insert into TIPOOCORRENCIAFUNCIONARIO (PK, CODIGO, DESCRICAO) values (3, 3, 'FALTA')",
      "insert into PARENTESCO (PK, CODIGO, DESCRICAO) values (1, 1, 'FILHO')",
  });
}

// A code is unique within the company only; the other companies' employees
// are not read; a new employee takes the defaults and a blank photo.
TEST_F(RecursosHumanos, FuncionarioCodigoUnicoNaEmpresa) {
  PreparaEmpresas(Sessao);
  // Code 5 is taken in company 2 and code 6 in company 1, the one the screens work in. Typing 6
  // must therefore be refused and typing 5 accepted.
  Sessao.Executa({"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (21, 2, 5, 'DA FILIAL')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (22, 1, 6, 'DA MATRIZ')"});
  for (const char* Classe : {"TCadFuncionarios", "TCadFuncionariosCompleto"}) {
    SCOPED_TRACE(Classe);
    // Removes the employee saved by the previous form. Without this, code 5 would already be taken
    // in company 1 on the second round and the accepted case would fail.
    Sessao.Executa({"delete from FUNCIONARIOS where PK not in (21, 22)"});
    auto Tela = Abre(Classe);
    Tela->Barra().CarregaListaPesquisa();
    EXPECT_EQ(Coluna(Tela->Barra().ListaPesquisa(), "PK"), "22");
    const struct {
      const char* Codigo;
      bool Recusado;
    } Casos[] = {{"6", true}, {"5", false}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Codigo);
      // A refused save can leave the form inserting, in which case the next code is typed over the
      // same new record.
      if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
      TKvClientDataSet& F = Tela->DataSet();
      F.FieldByName("CODIGO").SetAsString(C.Codigo);
      F.FieldByName("NOME").SetAsString("NOVO");
      F.FieldByName("DATAADMISSAO").SetAsString("01/02/2024");
      // The script keeps the messages of the whole test, so only those after this count belong to
      // the present save. With one text before and two after, just the second is compared.
      const size_t Antes = Roteiro.Textos().size();
      Clica(*Tela, "BtnGrava");
      const std::vector<std::string> Textos = Roteiro.Textos();
      const std::vector<std::string> Novos(Textos.begin() + static_cast<long>(Antes), Textos.end());
      EXPECT_EQ(Novos, C.Recusado ? std::vector<std::string>{"Código já existe"} : std::vector<std::string>{});
    }
    Roteiro.Responde("Sim");
    if (Tela->Barra().Modo() == 1) Clica(*Tela, "BtnCancela");
    // Joining with a null gives null in SQL, so one default left unfilled would spoil the whole
    // text. The brackets make the single blank stored as the photo visible.
    EXPECT_EQ(Sessao.Valor("select FK_EMPRESAS || FK_NACIONALIDADE || FK_TIPOSALARIO || PRIMEIROEMPREGO || SEXO ||"
                           " '[' || cast(FOTO as varchar(10)) || ']' from FUNCIONARIOS where NOME = 'NOVO'"),
              "1101NM[ ]");
  }
}

// The reduced form's CPF takes typing only when the caller asks for it.
TEST_F(RecursosHumanos, CpfDoFormularioReduzidoConformeOChamador) {
  for (const int Habilitado : {0, 1}) {
    SCOPED_TRACE(Habilitado);
    // Starts as the opposite of what is expected, so the check fails if the form never opens and
    // the handler never runs.
    bool Cpf = !Habilitado;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      Driver::Procura<TCustomButton>(Form, "BtnInclue")->Click();
      Cpf = Driver::Procura<TWinControl>(Form, "DBEDCPF")->Enabled();
      // The insertion has to be cancelled, with its question answered, before the form is closed
      // and the routine can return.
      Roteiro.Responde("Sim");
      Driver::Procura<TCustomButton>(Form, "BtnCancela")->Click();
      Form.Close();
    });
    AbreRotinaPorNome("AbreCadFuncionarios", nullptr, {0, Habilitado});
    EXPECT_EQ(Cpf, Habilitado != 0);
  }
}

// The full form's checks on leaving the PIS and the dismissal date.
TEST_F(RecursosHumanos, PisEDemissaoConferidos) {
  // The two PIS numbers differ in the check digit alone. Weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 over
  // 1205678901 add up to 209, which is 19 times 11, so the digit is 0 and the one ending in 1 is
  // refused. The dates are the day before admission and admission day itself.
  const struct {
    const char* Campo;
    const char* Controle;
    const char* Valor;
    const char* Mensagem;  // empty: accepted
  } Casos[] = {
      {"PIS", "DBEDPIS", "120.56789.01-1", "Pis inválido."},
      {"PIS", "DBEDPIS", "120.56789.01-0", ""},
      {"PIS", "DBEDPIS", "", ""},
      {"DATADEMISSAO", "DBEDDataDemissao", "31/01/2024", "A Data de Demissão não pode ser menor que a Data de Admissão"},
      {"DATADEMISSAO", "DBEDDataDemissao", "01/02/2024", ""},
  };
  auto Tela = Abre("TCadFuncionariosCompleto");
  Clica(*Tela, "BtnInclue");
  // Set before the loop because the dismissal cases are compared with it.
  Tela->DataSet().FieldByName("DATAADMISSAO").SetAsString("01/02/2024");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Campo) + " " + C.Valor);
    const size_t Antes = Roteiro.Textos().size();
    Tela->DataSet().FieldByName(C.Campo).SetAsString(C.Valor);
    auto* Controle = Driver::Procura<TWinControl>(*Tela, C.Controle);
    ASSERT_NE(Controle, nullptr);
    // Setting the field from code moves no focus, so the exit event that holds the check is raised
    // by hand.
    Controle->OnExit(Controle);
    const std::vector<std::string> Textos = Roteiro.Textos();
    const std::vector<std::string> Novos(Textos.begin() + static_cast<long>(Antes), Textos.end());
    EXPECT_EQ(Novos, *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
  }
}

// The type of an absence or occurrence decides which quantities it takes.
TEST_F(RecursosHumanos, TiposDeAfastamentoEOcorrencia) {
  PreparaEmpresas(Sessao);
  Sessao.Executa({"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (22, 1, 6, 'DA MATRIZ')"});
  // Antes is the quantity before the type is left and Depois the one after it. Occurrence type 3
  // keeps the days and clears the hours, and type 1 does the reverse. Cleared days read "0" and
  // cleared hours read empty, while kept hours come back with seconds, from 01:30 to 01:30:00.
  const struct {
    const char* Detalhe;
    const char* CampoTipo;
    int Tipo;
    const char* Campo;
    const char* Antes;
    const char* Depois;  // empty: cleared
    bool Habilitado;
  } Casos[] = {
      {"Afastamentos", "FK_TIPOAFASTAMENTO", 2, "DIASABONO", "5", "0", false},
      {"Afastamentos", "FK_TIPOAFASTAMENTO", 1, "DIASABONO", "0", "0", true},
      {"Ocorrencias", "FK_TIPOOCORRENCIAFUNCIONARIO", 3, "QUANTIDADEHORAS", "01:30", "", false},
      {"Ocorrencias", "FK_TIPOOCORRENCIAFUNCIONARIO", 3, "QUANTIDADEDIAS", "2", "2", true},
      {"Ocorrencias", "FK_TIPOOCORRENCIAFUNCIONARIO", 1, "QUANTIDADEDIAS", "2", "0", false},
      {"Ocorrencias", "FK_TIPOOCORRENCIAFUNCIONARIO", 1, "QUANTIDADEHORAS", "01:30", "01:30:00", true},
  };
  auto Tela = Abre("TCadFuncionariosCompleto", 22);
  Clica(*Tela, "BtnAltera");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Detalhe) + " " + std::to_string(C.Tipo) + " " + C.Campo);
    // One item edited at a time.
    FechaItem(*Tela, std::string(C.Detalhe) == "Afastamentos" ? "Ocorrencias" : "Afastamentos");
    TTelaGenerica::TDetalhe& D = *Tela->Detalhe(C.Detalhe);
    if (!D.Barra->EditandoItem()) D.Barra->Botao(TB::bInclue)->Click();
    // The quantity goes in before the type, so that leaving the type has something to clear or
    // keep.
    D.DataSet.FieldByName(C.Campo).SetAsString(C.Antes);
    D.DataSet.FieldByName(C.CampoTipo).SetAsInteger(C.Tipo);
    auto* Tipo = D.Controles.at(C.CampoTipo);
    ASSERT_NE(Tipo, nullptr);
    Tipo->OnExit(Tipo);
    EXPECT_EQ(D.DataSet.FieldByName(C.Campo).AsString(), C.Depois);
    EXPECT_EQ(D.Controles.at(C.Campo)->Enabled(), C.Habilitado);
  }
}

// The area's search button picks from the tree of the company's areas.
TEST_F(RecursosHumanos, AreaEscolhidaNaArvore) {
  Sessao.Executa({"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (22, 1, 6, 'DA MATRIZ')",
                  "insert into AREAS (PK, FK_GRUPOEMPRESAS, ATIVO, CODIGO, DESCRICAO) values (5, 1, 'S', 1, 'Vendas')"});
  auto Tela = Abre("TCadFuncionariosCompleto", 22);
  Clica(*Tela, "BtnAltera");
  auto* Paginas = dynamic_cast<TPageControl*>(Tela->FindComponent("PageControl"));
  Paginas->SetActivePage(dynamic_cast<TTabSheet*>(Tela->FindComponent("TabFolha")));
  std::string Arvore;
  // The handler must be in place before ClickBtnConsulta opens the tree. It selects a node before
  // confirming and keeps its text for the check made after the dialog.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Selecao = dynamic_cast<TSelAreaEmpresa&>(F);
    Selecao.TVAreasEmpresa->SetSelected(Selecao.TVAreasEmpresa->Items().GetFirstNode());
    Arvore = Selecao.TVAreasEmpresa->Selected()->Text();
    Driver::Clica(*Selecao.BtnConfirma);
  });
  dynamic_cast<TKvDbLookupComboBox&>(*Tela->ControleDoCampo("FK_AREAS")).ClickBtnConsulta();
  EXPECT_EQ(Arvore, "Vendas");
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_AREAS").AsInteger(), 5);
}

// An employee of the other company of the group transferred on its
// admission date: dismissed there, copied with its dependant into the
// current company and opened in edit.
TEST_F(RecursosHumanos, TransferenciaNaDataDaAdmissao) {
  PreparaEmpresas(Sessao);
  // Only employee 21 can be offered: 23 is already dismissed and 24 belongs to a company of
  // another group. The exact lists compared below prove that both are left out.
  Sessao.Executa({"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO) values (21, 2, 5, 'ANA', '2024-03-01')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO, DATADEMISSAO)"
                  " values (23, 2, 7, 'DEMITIDO', '2020-01-01', '2021-01-01')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO) values (24, 3, 8, 'OUTRO GRUPO', '2020-01-01')",
                  "insert into DEPENDENTES (PK, FK_FUNCIONARIOS, FK_PARENTESCO, CODIGO, NOME) values (901, 21, 1, 1, 'FILHO')"});
  auto Tela = Abre("TCadFuncionariosCompleto");
  std::vector<std::string> Empresas, Funcionarios;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TSelTransfereFuncionario&>(Form);
    Empresas = Dialogo.CBEmpresaOrigem->Items();
    Dialogo.CBEmpresaOrigem->SetItemIndex(0);
    // The change event is raised by hand after the company is selected from code, and the
    // employees are read only after it, since their list depends on the company.
    Dialogo.CBEmpresaOrigem->OnChange(Dialogo.CBEmpresaOrigem);
    Funcionarios = Dialogo.CBFuncionario->Items();
    Dialogo.CBFuncionario->SetItemIndex(0);
    // The same day as the admission, which is the earliest date accepted; the next test has the
    // day before it refused.
    Dialogo.EDTransferencia->AtribuiValorData(EncodeDate(2024, 3, 1));
    Dialogo.BtnConfirma->Click();
  });
  Driver::Procura<TBitBtn>(*Tela, "BtnTransfereFuncionario")->Click();
  EXPECT_EQ(Empresas, std::vector<std::string>{"2 - FILIAL"});
  EXPECT_EQ(Funcionarios, std::vector<std::string>{"5 - ANA (Admissão: 01/03/2024)"});
  EXPECT_EQ(Sessao.Valor("select DATADEMISSAO from FUNCIONARIOS where PK = 21"), "01/03/2024");
  // The copy gets a new key, so it is found by company and name and then compared with the record
  // the screen is showing.
  const std::string Novo = Sessao.Valor("select PK from FUNCIONARIOS where FK_EMPRESAS = 1 and NOME = 'ANA'");
  EXPECT_EQ(Tela->DataSet().FieldByName("PK").AsString(), Novo);
  EXPECT_EQ(Tela->Barra().Modo(), 2);
  EXPECT_EQ(Tela->Detalhe("Dependentes")->DataSet.FieldByName("NOME").AsString(), "FILHO");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// A transfer refused by the dialog or by the server's procedure keeps the
// dialog open and changes neither company.
TEST_F(RecursosHumanos, TransferenciaRecusadaNadaMuda) {
  PreparaEmpresas(Sessao);
  Sessao.Executa({"insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, DATAADMISSAO) values (21, 2, 5, 'ANA', '2024-03-01')"});
  // The first case fails on its date, 29 February being the day before admission in a leap year.
  // The other two change the database after the lists were filled, so the dialog still shows a
  // valid choice and the refusal can come only on confirming.
  const struct {
    const char* Nome;
    TDateTime Data;
    const char* Antes;  // run after the employees were listed
    const char* Mensagem;
  } Casos[] = {
      {"antes da admissão", EncodeDate(2024, 2, 29), "", "A Data de Demissão não pode ser menor que a Data de Admissão"},
      {"demitido depois de listado", EncodeDate(2024, 3, 1), "update FUNCIONARIOS set DATADEMISSAO = '2024-03-02' where PK = 21",
       "Funcionário já demitido."},
      {"empresa mudou de grupo", EncodeDate(2024, 3, 1), "update EMPRESAS set FK_GRUPOEMPRESAS = 2 where PK = 2",
       "A empresa de destino não é do grupo do funcionário."},
  };
  // Sums up the employees in one text of key, company and dismissal date, with a dash for none, as
  // in "21:2:-". Sorting by key makes two readings comparable.
  const char* const Estado = "select list(PK || ':' || FK_EMPRESAS || ':' || coalesce(DATADEMISSAO, '-'), ' ')"
                             " from (select * from FUNCIONARIOS order by PK)";
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Undoes the change made by the previous case, so that employee 21 is listed again under a
    // company of group 1.
    Sessao.Executa({"update FUNCIONARIOS set DATADEMISSAO = null", "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 2"});
    // The dialog is worked without being shown as modal, so its result can be read directly after
    // the click: mrNone means that confirming did not close it.
    TSelTransfereFuncionario Dialogo(nullptr);
    Dialogo.CarregaEmpresas();
    Dialogo.CBEmpresaOrigem->SetItemIndex(0);
    Dialogo.CBEmpresaOrigem->OnChange(Dialogo.CBEmpresaOrigem);
    Dialogo.CBFuncionario->SetItemIndex(0);
    Dialogo.EDTransferencia->AtribuiValorData(C.Data);
    if (*C.Antes) Sessao.Executa({C.Antes});
    // Taken after the case's own update and before the confirmation, so a difference found later
    // could come only from the refused transfer.
    const std::string Depois = Sessao.Valor(Estado);
    const size_t Antes = Roteiro.Textos().size();
    Dialogo.BtnConfirma->Click();
    // Stops the test here if no message came, since the next line reads the last one.
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_NE(Roteiro.Textos().back().find(C.Mensagem), std::string::npos) << Roteiro.Textos().back();
    EXPECT_EQ(Dialogo.ModalResult(), mrNone);
    EXPECT_EQ(Dialogo.Resultado(), 0);
    EXPECT_EQ(Sessao.Valor(Estado), Depois);
    EXPECT_EQ(Sessao.Valor("select count(*) from FUNCIONARIOS where FK_EMPRESAS = 1"), "0");
  }
}

// The photo comes from the chosen file while editing: a bitmap is stored
// whole, a file that is no picture leaves the single blank; browsing opens
// no dialog.
TEST_F(RecursosHumanos, FotoCarregadaDeArquivo) {
  // The process number in the folder's name keeps test runs going on at the same time out of each
  // other's files.
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("fotos-" + std::to_string(getpid()));
  std::filesystem::create_directories(Pasta);
  std::ofstream(Pasta / "rosto.bmp", std::ios::binary) << ArquivoBmp(TBitmap(4, 5, 0xFF3366CCu));
  std::ofstream(Pasta / "texto.jpg") << "não é uma imagem";
  auto Tela = Abre("TCadFuncionariosCompleto");
  const struct {
    const char* Arquivo;
    const char* Codigo;
    bool Imagem;
  } Casos[] = {{"rosto.bmp", "11", true}, {"texto.jpg", "12", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    TKvClientDataSet& F = Tela->DataSet();
    F.FieldByName("CODIGO").SetAsString(C.Codigo);
    F.FieldByName("NOME").SetAsString(std::string("FOTO ") + C.Codigo);
    F.FieldByName("DATAADMISSAO").SetAsString("01/02/2024");
    const std::string Arquivo = (Pasta / C.Arquivo).string();
    // The file is handed over before the click, because the open dialog takes its answer while the
    // click is running.
    Janelas.RespondeArquivo(Arquivo);
    Driver::Procura<TButton>(*Tela, "BtnCarregaFoto")->Click();
    EXPECT_EQ(Janelas.Mostrados().back().Classe + " " + Janelas.Mostrados().back().Caption,
              "TOpenDialog Carrega Imagem");
    Clica(*Tela, "BtnGrava");
    const std::string Onde = std::string(" from FUNCIONARIOS where FK_EMPRESAS = 1 and CODIGO = ") + C.Codigo;
    if (C.Imagem) {
      // The stored photo must be as long as the same bitmap loaded and written again, and must
      // begin with BM, the signature of a bitmap file.
      EXPECT_EQ(Sessao.Valor("select octet_length(FOTO) || ':' || substring(FOTO from 1 for 2)" + Onde),
                std::to_string(ArquivoBmp(*CarregaBitmapArquivo(Arquivo)).size()) + ":BM");
    } else {
      EXPECT_EQ(Sessao.Valor("select '[' || cast(FOTO as varchar(10)) || ']'" + Onde), "[ ]");
    }
  }
  // Leaves the insertion, if one is on, so that the last press of BtnCarregaFoto happens while
  // browsing.
  Roteiro.Responde("Sim");
  if (Tela->Barra().Modo() == 1) Clica(*Tela, "BtnCancela");
  // An unchanged count of shown dialogs proves that the press opened none.
  const size_t Dialogos = Janelas.Mostrados().size();
  Driver::Procura<TButton>(*Tela, "BtnCarregaFoto")->Click();
  EXPECT_EQ(Janelas.Mostrados().size(), Dialogos);
  std::filesystem::remove_all(Pasta);
}

}  // namespace
