/*
 * Opens the area selection dialog, plays the user through a driver and checks the tree it shows,
 * the node selected at the start and the key it answers with. The database session and its rows
 * are made once and shared by the tests, while the company and group in KvAmbiente decide which
 * areas appear. Each test hands Abre an action that runs on the opened dialog: it reads the tree
 * first, then clicks or presses keys until the dialog is confirmed or cancelled. The answer is the
 * key of the chosen area, or 0 for none.
 */
#include "Lib/core/forms/SelAreaEmpresa.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

using TNos = std::vector<std::string>;

// The nodes in tree order, each indented by its level.
TNos Linhas(const TTreeView& Arvore) {
  TNos L;
  for (const TTreeNode* No = Arvore.Items().GetFirstNode(); No; No = No->GetNext())
    L.push_back(std::string(2 * No->Level(), ' ') + No->Text());
  return L;
}

// An empty text stands for no selected node, so the tests can compare it without a null check.
std::string Selecionado(const TTreeView& Arvore) { return Arvore.Selected() ? Arvore.Selected()->Text() : ""; }

// Gives the first node in tree order with exactly this text, or null. The test areas have distinct
// descriptions, so the first match is the only one.
TTreeNode* NoDeTexto(const TTreeView& Arvore, const std::string& Texto) {
  for (TTreeNode* No = Arvore.Items().GetFirstNode(); No; No = No->GetNext())
    if (No->Text() == Texto) return No;
  return nullptr;
}

// Areas of group 1 (company 1's group), one of company 1 alone, an inactive
// one and one of another group. Codes follow the keys, so that the order by
// description differs from the order by code.
class SelAreaEmpresa : public ::testing::Test {
protected:
  // Runs once for the suite. The rows refer to company 1 and group 1 without inserting them, so
  // the session's database must already have both. Parent areas come before their children: 1
  // before 3, 4 and 5, and 4 before 9.
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO')",
        "insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'DIRETORIA')",
        "insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'SETOR')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (1, null, null, 1, 1, 'S', 1, 'Vendas')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (2, null, null, 1, 1, 'S', 2, 'Administração')",
        // Without a level though its parent is Vendas: at the top.
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (4, 1, null, 1, null, 'S', 4, 'Externa')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (3, 1, null, 1, 2, 'S', 3, 'Loja Centro')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (5, 1, null, 1, 2, 'S', 5, 'Loja Bairro')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (6, null, null, 1, 1, 'N', 6, 'Inativa')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (7, null, 1, null, 1, 'S', 7, 'Compras')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (8, null, null, 2, 1, 'S', 8, 'Outro Grupo')",
        "insert into AREAS (PK, FK_AREASEMPRESA, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_NIVELAREAS, ATIVO, CODIGO, DESCRICAO)"
        " values (9, 4, null, 1, 2, 'S', 9, 'Representantes')",
    });
  }
  // Ends the session as soon as the suite is over; the static pointer would otherwise hold it
  // until the program exits.
  static void TearDownTestSuite() { Sessao.reset(); }

  // The tree test leaves KvAmbiente with the company and group of its last case, both 0. Without
  // this reset, a test that runs after it and expects the tree of group 1 would find no areas.
  void TearDown() override {
    KvAmbiente().SelecionaEmpresa(1);
    KvAmbiente().CarregaEmpresa();
  }

  // Opens the dialog with the preselected area; Acao is what the user does.
  int Abre(int Preselecionada, std::function<void(TSelAreaEmpresa&)> Acao) {
    // The action has to be registered before the dialog opens, because the next call returns only
    // with the dialog's answer. The cast to a reference throws if another form opens.
    Driver.QuandoAbrir([Acao](TCustomForm& Form) { Acao(dynamic_cast<TSelAreaEmpresa&>(Form)); });
    return AbreSelAreaEmpresa(nullptr, Preselecionada);
  }

  static std::unique_ptr<TSessaoCliente> Sessao;
  TDriverSemJanela Driver;
};
std::unique_ptr<TSessaoCliente> SelAreaEmpresa::Sessao;

// Siblings are sorted by description, so Loja Bairro (code 5) precedes Loja Centro (code 3).
// Compras comes in through company 1, and Inativa and Outro Grupo are left out.
const TNos ArvoreGrupo1 = {"Administração", "Compras", "Externa", "  Representantes",
                              "Vendas",        "  Loja Bairro", "  Loja Centro"};

TEST_F(SelAreaEmpresa, ArvoreDasAreasAtivasDoGrupoOuDaEmpresa) {
  const struct {
    const char* Caso;
    int Empresa, Grupo;
    TNos Arvore;
    int Resposta;  // confirming the first node
  } Casos[] = {
      {"empresa do grupo 1", 1, 1, ArvoreGrupo1, 2},
      {"empresa sem grupo", 1, 0, {"Compras"}, 7},
      {"só o grupo 2", 0, 2, {"Outro Grupo"}, 8},
      {"sem áreas", 0, 0, {}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    KvAmbiente().SelecionaEmpresa(C.Empresa);
    // Set directly, after the company, to get pairs that the rows do not hold, such as company 1
    // with no group, where only Compras (7) remains.
    KvAmbiente().PkGrupoEmpresas = C.Grupo;
    TNos Vista;
    // The dash differs from both a node's text and the empty text of no selection, so an action
    // that never ran fails the check.
    std::string Atual = "-";
    const int Resposta = Abre(0, [&](TSelAreaEmpresa& F) {
      EXPECT_EQ(F.Caption(), "Seleção de Áreas");
      Vista = Linhas(*F.TVAreasEmpresa);
      Atual = Selecionado(*F.TVAreasEmpresa);
      TDriverSemJanela::Clica(*F.BtnConfirma);
    });
    EXPECT_EQ(Vista, C.Arvore);
    EXPECT_EQ(Atual, C.Arvore.empty() ? "" : C.Arvore[0]);
    EXPECT_EQ(Resposta, C.Resposta);
  }
}

// Each case checks two things: the node selected when the dialog opens and, after the user's
// action, the key returned. The inactive area 6 has no node, so nothing is selected and even
// confirming answers 0.
TEST_F(SelAreaEmpresa, PreselecaoEAsFormasDeConfirmarOuCancelar) {
  using TAcao = std::function<void(TSelAreaEmpresa&)>;
  // Names no control, so the key goes to whatever has the focus when the dialog opens. The Enter
  // cases rely on that being the tree.
  const auto Tecla = [](uint16_t K) { return [K](TSelAreaEmpresa&) { TDriverSemJanela::Pressiona(K); }; };
  const TAcao Confirma = [](TSelAreaEmpresa& F) { TDriverSemJanela::Clica(*F.BtnConfirma); };
  const struct {
    const char* Caso;
    int Preselecionada;
    const char* Selecionado;
    TAcao Acao;
    int Resposta;
  } Casos[] = {
      {"0: o primeiro nó", 0, "Administração", Confirma, 2},
      {"área de nível 2", 5, "Loja Bairro", Confirma, 5},
      {"área inativa: nenhum nó", 6, "", Confirma, 0},
      {"Enter na árvore", 9, "Representantes", Tecla(Teclas::VK_RETURN), 9},
      {"seta e Enter", 9, "Representantes",
       [](TSelAreaEmpresa&) {
         // Down from Representantes (9) leaves the branch of Externa and reaches the next node,
         // Vendas, hence the answer 1.
         TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
         TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
       },
       1},
      {"clique em outro nó", 2, "Administração",
       [](TSelAreaEmpresa& F) {
         // A single click only moves the selection, so the button must confirm it; the double
         // click of the next case answers by itself.
         F.TVAreasEmpresa->ClicaNo(NoDeTexto(*F.TVAreasEmpresa, "Loja Centro"), false);
         TDriverSemJanela::Clica(*F.BtnConfirma);
       },
       3},
      {"duplo clique", 2, "Administração",
       [](TSelAreaEmpresa& F) { F.TVAreasEmpresa->ClicaNo(NoDeTexto(*F.TVAreasEmpresa, "Externa"), true); }, 4},
      {"Cancela", 5, "Loja Bairro", [](TSelAreaEmpresa& F) { TDriverSemJanela::Clica(*F.BtnCancela); }, 0},
      {"Esc", 5, "Loja Bairro", Tecla(Teclas::VK_ESCAPE), 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Atual = "-";
    const int Resposta = Abre(C.Preselecionada, [&](TSelAreaEmpresa& F) {
      // Read before the action, which may move the selection or close the dialog.
      Atual = Selecionado(*F.TVAreasEmpresa);
      C.Acao(F);
    });
    EXPECT_EQ(Atual, C.Selecionado);
    EXPECT_EQ(Resposta, C.Resposta);
  }
}

// The same text searches on from the selected node; a changed text from the
// first; an empty one searches nothing. The node found moves the areas.
TEST_F(SelAreaEmpresa, PesquisaPelaDescricao) {
  // The steps share one open dialog, as each depends on the text and node left by the one before.
  // LOJA finds Loja Bairro, the same text goes on to Loja Centro and then stays there; LOJ, being
  // a changed text, starts over and is back at Loja Bairro. The capitals also show that case is
  // ignored.
  const struct {
    const char* Texto;  // typed over the field's text; null: left as it is
    bool Enter;         // Enter in the field, else the search button
    const char* Selecionado;
  } Passos[] = {
      {"LOJA", false, "Loja Bairro"},
      {nullptr, true, "Loja Centro"},
      {nullptr, false, "Loja Centro"},  // no node after it matches
      {"LOJ", false, "Loja Bairro"},
      {"ADM", true, "Administração"},
      {"XYZ", false, "Administração"},
      {"", false, "Administração"},
  };
  const int Resposta = Abre(0, [&](TSelAreaEmpresa& F) {
    for (const auto& P : Passos) {
      SCOPED_TRACE(P.Texto ? P.Texto : "(mesmo texto)");
      // Every search leaves the focus on the tree, as checked below, so the field needs a click
      // before typing or Enter.
      TDriverSemJanela::Clica(*F.ECPesquisa);
      if (P.Texto && *P.Texto) {
        // Selecting the old text makes the typing replace it instead of adding to it.
        F.ECPesquisa->SelectAll();
        TDriverSemJanela::Digita(P.Texto);
      } else if (P.Texto) {
        // Typing an empty text would leave the old one in place, so the clear button empties the
        // field.
        TDriverSemJanela::Clica(*F.BtnLimpa);
        EXPECT_EQ(F.ECPesquisa->Text(), "");
      }
      if (P.Enter) TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
      else TDriverSemJanela::Clica(*F.BtnPesquisa);
      EXPECT_EQ(Selecionado(*F.TVAreasEmpresa), P.Selecionado);
      EXPECT_EQ(F.ActiveControl(), F.TVAreasEmpresa);
    }
    // The last two searches left Administração selected, so confirming answers 2.
    TDriverSemJanela::Clica(*F.BtnConfirma);
  });
  EXPECT_EQ(Resposta, 2);
}

}  // namespace
