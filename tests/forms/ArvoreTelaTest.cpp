// The tree of a screen's records beside its record panel, over the
// user-defined fields' module on a real database: nodes by the parent key in
// the order of their texts, their colours by row, a node's selection moving
// the record, the tree disabled while editing, read again after a save and a
// deletion, hidden in the grid view.
#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaArvore.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/TreeView.h"
#include "tests/forms/TelasCoresTeste.h"

namespace {

using Driver = TDriverSemJanela;

// Each node as its level, its text and, in a colour of its own, that colour's name.
std::vector<std::string> NosDaArvore(const TTreeView& Arvore) {
  std::vector<std::string> Linhas;
  for (TTreeNode* N = Arvore.Items().GetFirstNode(); N; N = N->GetNext())
    Linhas.push_back(std::to_string(N->Level()) + " " + N->Text() +
                     (N->Color() == clDefault ? "" : " " + ColorToString(N->Color())));
  return Linhas;
}

TTreeNode* NoDoTexto(const TTreeView& Arvore, const std::string& Texto) {
  for (TTreeNode* N = Arvore.Items().GetFirstNode(); N; N = N->GetNext())
    if (N->Text() == Texto) return N;
  return nullptr;
}

class ArvoreTela : public ::testing::Test {
protected:
  void SetUp() override { PreparaCamposTeste(Sessao); }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ArvoreTela, NosPelaChaveDoPaiComSuasCores) {
  TTelaGenerica Tela(nullptr, CamposArvoreTeste);
  auto* Arvore = Driver::Procura<TTreeView>(Tela, "TVCampos");
  ASSERT_NE(Arvore, nullptr);
  ASSERT_EQ(&Tela.Arvore()->Arvore(), Arvore);
  ASSERT_TRUE(Tela.Abre(12));
  Tela.Show();
  EXPECT_EQ(NosDaArvore(*Arvore), (std::vector<std::string>{"0 Avulso", "0 Contato", "0 Endereço clBlue", "1 Bairro",
                                                    "1 Número", "2 Complemento clBlue", "0 Zona clBlue"}));
  for (TTreeNode* N = Arvore->Items().GetFirstNode(); N; N = N->GetNext()) EXPECT_TRUE(N->Expanded() || !N->Count());
  ASSERT_NE(Arvore->Selected(), nullptr);
  EXPECT_EQ(Arvore->Selected()->Text(), "Complemento");
  // Beside the record panel, the form widened by it.
  EXPECT_EQ(Arvore->Left(), 0);
  EXPECT_EQ(Tela.PanelDados().Left(), Arvore->Width());
  EXPECT_EQ(Arvore->Top(), Tela.PanelDados().Top());
}

TEST_F(ArvoreTela, SelecionarNoMoveORegistro) {
  TTelaGenerica Tela(nullptr, CamposArvoreTeste);
  ASSERT_TRUE(Tela.Abre(12));
  Tela.Show();
  auto& Arvore = Tela.Arvore()->Arvore();
  auto* Descricao = dynamic_cast<TKvDbEditChar*>(Tela.ControleDoCampo("Descricao"));
  const struct {
    const char* No;
    int Pk;
  } Casos[] = {{"Contato", 13}, {"Bairro", 14}, {"Endereço", 10}, {"Zona", 16}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.No);
    Driver::Clica(Arvore);
    Arvore.ClicaNo(NoDoTexto(Arvore, C.No), false);
    EXPECT_EQ(Tela.DataSet().Pk(), C.Pk);
    EXPECT_EQ(Descricao->Text(), C.No);
  }
  // Up moves to the node shown before, and the record with it.
  Driver::Pressiona(Teclas::VK_UP);
  EXPECT_EQ(Arvore.Selected()->Text(), "Complemento");
  EXPECT_EQ(Tela.DataSet().Pk(), 12);
}

TEST_F(ArvoreTela, DesabilitadaNaEdicaoELidaDeNovoAoGravarEExcluir) {
  TTelaGenerica Tela(nullptr, CamposArvoreTeste);
  ASSERT_TRUE(Tela.Abre(13));
  Tela.Show();
  auto& Arvore = Tela.Arvore()->Arvore();
  EXPECT_TRUE(Arvore.Enabled());
  Driver::Clica(*Tela.Barra().BotaoAltera());
  EXPECT_FALSE(Arvore.Enabled());
  auto* Descricao = dynamic_cast<TKvDbEditChar*>(Tela.ControleDoCampo("Descricao"));
  Tela.FocusControl(Descricao);
  Descricao->SelectAll();
  Driver::Digita("Telefone");
  Driver::Clica(*Tela.Barra().BotaoGrava());
  EXPECT_EQ(Sessao.Valor("select DESCRICAO from CAMPOSMD where PK = 13"), "Telefone");
  EXPECT_TRUE(Arvore.Enabled());
  EXPECT_EQ(NosDaArvore(Arvore), (std::vector<std::string>{"0 Avulso", "0 Endereço clBlue", "1 Bairro", "1 Número",
                                                   "2 Complemento clBlue", "0 Telefone", "0 Zona clBlue"}));
  EXPECT_EQ(Arvore.Selected()->Text(), "Telefone");

  Arvore.ClicaNo(NoDoTexto(Arvore, "Avulso"), false);
  Roteiro.Responde("Sim");
  Driver::Clica(*Tela.Barra().BotaoExclue());
  EXPECT_EQ(Sessao.Valor("select count(*) from CAMPOSMD where PK = 15"), "0");
  EXPECT_EQ(NoDoTexto(Arvore, "Avulso"), nullptr);
  EXPECT_EQ(Arvore.Items().Count(), 6);
}

TEST_F(ArvoreTela, EscondidaNaVisaoGrid) {
  TTelaGenerica Tela(nullptr, CamposArvoreTeste);
  ASSERT_TRUE(Tela.Abre(10));
  Tela.Show();
  auto& Arvore = Tela.Arvore()->Arvore();
  Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Driver::Clica(*Tela.Barra().BotaoGrid());
  EXPECT_FALSE(Arvore.Visible());
  EXPECT_EQ(Tela.Grid().Left(), 0);
  Driver::Clica(*Tela.Barra().BotaoEdit());
  EXPECT_TRUE(Arvore.Visible());
  EXPECT_EQ(Tela.PanelDados().Left(), Arvore.Width());
}

}  // namespace
