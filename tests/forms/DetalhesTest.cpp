// The items of a screen built from a definition, over the report layouts of
// the library module on a real database: the detail group box with its
// toolbar, fields and grid, and the items' cycle through the detail toolbar,
// kept in memory until the master's save sends them in one transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

using Driver = TDriverSemJanela;
using TB = TKvCustomToolBarDetalhe;

// Each test creates its screens as locals, so they are destroyed before the session and the
// interaction script held here. There is no common seeding: a test calls PreparaItens with the
// number of areas it wants.
class Detalhes : public ::testing::Test {
protected:
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Climbs the chain of parents, so any depth of nesting counts. It starts at the parent, so a
// control is not inside itself, and a null Pai gives false.
bool Dentro(const TControl* Controle, const TWinControl* Pai) {
  for (const TWinControl* P = Controle->Parent(); P; P = P->Parent())
    if (P == Pai) return true;
  return false;
}

TEST_F(Detalhes, GrupoComBarraCamposEGridDoItem) {
  PreparaItens(Sessao, 3);
  // Definition and screen are built anew in each pass, so the vertical layout inherits nothing
  // from the horizontal one.
  for (const bool Vertical : {false, true}) {
    SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
    DefinicaoTela Definicao = TelaItensTeste();
    Definicao.Detalhes[0].Vertical = Vertical;
    TTelaGenerica Tela(nullptr, Definicao);
    ASSERT_TRUE(Tela.Abre(1));
    // The names looked up join a prefix, and for inputs also the column, to the detail's name:
    // DBED + Codigo + Areas. Renaming the detail changes them all.
    auto* Grupo = Driver::Procura<TKvGroupBoxDetalhe>(Tela, "GbAreas");
    auto* Barra = Driver::Procura<TKvToolBarDetalhe>(Tela, "TbAreas");
    auto* Grid = Driver::Procura<TKvDbGrid>(Tela, "GrdAreas");
    auto* Tipo = Driver::Procura<TKvDbEditNum>(Tela, "DBEDFk_TipoAreaRelatorioAreas");
    auto* Ordem = Driver::Procura<TKvDbEditNum>(Tela, "DBEDCodigoAreas");
    // Stops here if a control is missing, since the checks below dereference these pointers.
    ASSERT_TRUE(Grupo && Barra && Grid && Tipo && Ordem);
    EXPECT_EQ(Grupo->Caption(), "Áreas");
    EXPECT_TRUE(Dentro(Grupo, &Tela.PanelDados()));
    // Any depth is accepted because the inputs may sit in a container of their own inside the
    // group; the buttons below must be direct children of the toolbar.
    for (const TControl* C : std::initializer_list<const TControl*>{Barra, Grid, Tipo, Ordem}) EXPECT_TRUE(Dentro(C, Grupo));
    for (const char* Botao : {"BtnGravaAreas", "BtnCancelaAreas", "BtnInclueAreas", "BtnAlteraAreas",
                              "BtnExclueAreas", "BtnPrimeiroAreas", "BtnAnteriorAreas", "BtnPosteriorAreas",
                              "BtnUltimoAreas"}) {
      SCOPED_TRACE(Botao);
      const auto* B = Driver::Procura<TControl>(Tela, Botao);
      ASSERT_NE(B, nullptr);
      EXPECT_EQ(B->Parent(), Barra);
    }
    EXPECT_EQ(Barra->Designing(), Vertical ? tbVertical : tbHorizontal);
    EXPECT_EQ(Barra->ToolBarMaster(), &Tela.Barra());
    EXPECT_EQ(Barra->CampoChave(), Tipo);
    EXPECT_EQ(Barra->FieldCodigoItem(), "Codigo");
    EXPECT_EQ(Barra->Grid(), Grid);
    EXPECT_FALSE(Barra->AceitaRepetidos());
    // The order number is not for typing: in the items' cycle, new items get codes 3 and 4 without
    // anything setting CODIGO.
    EXPECT_TRUE(Ordem->LeReadOnly());
    EXPECT_FALSE(Tipo->LeReadOnly());
    // The toolbar under the caption, the fields under a horizontal toolbar or right of a
    // vertical one, the grid under the fields.
    EXPECT_GT(Barra->Top(), 0);
    // Positions are relative to the parent, so the inputs' container is compared with the toolbar,
    // and not the input itself.
    if (Vertical) EXPECT_GE(Tipo->Parent()->Left(), Barra->Left() + Barra->Width());
    else EXPECT_GE(Tipo->Parent()->Top(), Barra->Top() + Barra->Height());
    EXPECT_GE(Grid->Top(), Tipo->Parent()->Top() + Tipo->Parent()->Height());
    EXPECT_LE(Grid->Left() + Grid->Width(), Grupo->Width());

    std::vector<std::string> Titulos;
    for (const auto& C : Grid->Columns()) Titulos.push_back(C->Title);
    EXPECT_EQ(Titulos, (std::vector<std::string>{"Ordem", "Tipo de área", "Altura"}));
    TKvClientDataSet* Areas = Tela.DataSetPorNome("cdsAreas");
    // Compares addresses: the lookup by name must hand back the detail's own dataset, not another
    // one with the same rows.
    ASSERT_EQ(Areas, &Tela.Detalhe("Areas")->DataSet);
    EXPECT_EQ(Areas->RecordCount(), 3);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// A detail of its own grid height has its grid that high and its group
// closing under it; without one the grid is 120 pixels high.
TEST_F(Detalhes, GridComAlturaPropria) {
  PreparaItens(Sessao, 1);
  // A height of 0 stands for none defined and gives 120; 60 is used as it is.
  for (const auto& [Definida, Esperada] : {std::pair{0, 120}, std::pair{60, 60}}) {
    SCOPED_TRACE(Definida);
    DefinicaoTela Definicao = TelaItensTeste();
    Definicao.Detalhes[0].AlturaGrid = Definida;
    // The screen is neither opened nor shown, so these sizes must already be settled when the
    // constructor ends.
    TTelaGenerica Tela(nullptr, Definicao);
    auto* Grupo = Driver::Procura<TKvGroupBoxDetalhe>(Tela, "GbAreas");
    auto* Grid = Driver::Procura<TKvDbGrid>(Tela, "GrdAreas");
    ASSERT_TRUE(Grupo && Grid);
    EXPECT_EQ(Grid->Height(), Esperada);
    // The group closes 8 pixels below the grid: with a grid of 60 its height is the grid's top
    // plus 68.
    EXPECT_EQ(Grupo->Height(), Grid->Top() + Grid->Height() + 8);
  }
}

TEST_F(Detalhes, ItensSoChegamAoBancoComAGravacaoDoMestre) {
  // Acao is a plain function pointer, so the lambdas capture nothing and get the screen and the
  // script as arguments. Grava tells whether the master is saved afterwards; Depois is what the
  // table must then hold, as text.
  const struct {
    const char* Nome;
    void (*Acao)(TTelaGenerica&, TRoteiroInteracao&);
    bool Grava;
    TLinhas Depois;  // (CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA) by CODIGO
  } Casos[] = {
      {"dois itens incluídos",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         TKvClientDataSet& A = T.Detalhe("Areas")->DataSet;
         T.Detalhe("Areas")->Barra->Botao(TB::bInclue)->Click();
         // Types 5 and 6 give heights 55 and 66, and the items follow the two seeded ones as codes
         // 3 and 4.
         for (int Tipo : {5, 6}) {  // each save starts the next item
           A.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(Tipo);
           A.FieldByName("ALTURALINHA").SetAsInteger(Tipo * 11);
           T.Detalhe("Areas")->Barra->Botao(TB::bGrava)->Click();
         }
         // The last save has already begun a third item; it is cancelled so that no blank item is
         // left open when the master is saved.
         T.Detalhe("Areas")->Barra->Botao(TB::bCancela)->Click();
       },
       true, {{"1", "1", "10"}, {"2", "2", "20"}, {"3", "5", "55"}, {"4", "6", "66"}}},
      {"a altura do item novo dada pelo gancho",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         T.Detalhe("Areas")->Barra->Botao(TB::bInclue)->Click();
         // Only the type is set. The height of 12 expected below comes from the hook, whereas the
         // case above keeps the heights it typed.
         T.Detalhe("Areas")->DataSet.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(3);
         T.Detalhe("Areas")->Barra->Botao(TB::bGrava)->Click();
         T.Detalhe("Areas")->Barra->Botao(TB::bCancela)->Click();
       },
       true, {{"1", "1", "10"}, {"2", "2", "20"}, {"3", "3", "12"}}},
      {"o item 2 alterado",
       [](TTelaGenerica& T, TRoteiroInteracao&) {
         TKvClientDataSet& A = T.Detalhe("Areas")->DataSet;
         // The toolbar acts on the current record, so the item must be located first. ASSERT_TRUE
         // leaves only this lambda, not the test.
         ASSERT_TRUE(A.Locate("CODIGO", {TValor::Inteiro32(2)}, 0));
         T.Detalhe("Areas")->Barra->Botao(TB::bAltera)->Click();
         A.FieldByName("ALTURALINHA").SetAsInteger(99);
         // No cancel follows: unlike an insertion, saving a change does not start another item.
         T.Detalhe("Areas")->Barra->Botao(TB::bGrava)->Click();
       },
       true, {{"1", "1", "10"}, {"2", "2", "99"}}},
      {"o item 1 excluído, o 2 passa a 1",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         ASSERT_TRUE(T.Detalhe("Areas")->DataSet.Locate("CODIGO", {TValor::Inteiro32(1)}, 0));
         // The answer is queued before the click, because the question is asked while the click is
         // being handled.
         R.Responde("Sim");
         // The remaining item keeps its type 2 and height 20, but its code drops from 2 to 1 to
         // close the gap.
         T.Detalhe("Areas")->Barra->Botao(TB::bExclue)->Click();
       },
       true, {{"1", "2", "20"}}},
      {"a inclusão cancelada com o mestre",
       [](TTelaGenerica& T, TRoteiroInteracao& R) {
         T.Detalhe("Areas")->Barra->Botao(TB::bInclue)->Click();
         T.Detalhe("Areas")->DataSet.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(7);
         // This save reaches only the detail's memory, so cancelling the master below is enough to
         // discard the item.
         T.Detalhe("Areas")->Barra->Botao(TB::bGrava)->Click();
         T.Detalhe("Areas")->Barra->Botao(TB::bCancela)->Click();
         R.Responde("Sim");
         T.Barra().BotaoCancela()->Click();
       },
       false, {{"1", "1", "10"}, {"2", "2", "20"}}},
  };
  // No areas are asked for here, as every case clears the table and inserts its own two.
  PreparaItens(Sessao, 0);
  const std::string Areas = "select CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA from AREASRELATORIO order by CODIGO";
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The cases share one database, and this reset keeps the rows saved by one from reaching the
    // next.
    Sessao.Executa({"delete from AREASRELATORIO",
                    "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                    " values (101, 1, 1, 1, 10)",
                    "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                    " values (102, 1, 2, 2, 20)"});
    const TLinhas Antes = Sessao.Linhas(Areas);
    TTelaGenerica Tela(nullptr, TelaItensTeste());
    ASSERT_TRUE(Tela.Abre(1));
    Tela.Show();
    Tela.Barra().BotaoAltera()->Click();
    // Mode 2 is the master being changed; 0, checked at the end, is the idle state after a save or
    // a cancel.
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    // Marks the place in the request log, so requests made while opening the screen are not
    // counted.
    const size_t Inicio = Sessao.Pedidos().size();
    C.Acao(Tela, Roteiro);
    // Whatever the action did to the items, the table must still read as it did before the
    // master's save.
    EXPECT_EQ(Sessao.Linhas(Areas), Antes);
    // Recounts the log on every call, so it serves both before and after the save. rfind with
    // position 0 is a prefix test, which accepts any arguments after ApplyUpdates.
    const auto Gravacoes = [&] {
      return std::count_if(Sessao.Pedidos().begin() + static_cast<long>(Inicio), Sessao.Pedidos().end(),
                           [](const std::string& P) { return P.rfind("ApplyUpdates", 0) == 0; });
    };
    EXPECT_EQ(Gravacoes(), 0);
    if (C.Grava) {
      Tela.Barra().BotaoGrava()->Click();
      EXPECT_EQ(Tela.Barra().Modo(), 0);
      const std::vector<std::string> Depois(Sessao.Pedidos().begin() + static_cast<long>(Inicio),
                                            Sessao.Pedidos().end());
      // One request however many items changed: the case with two new items also sends a single
      // ApplyUpdates.
      EXPECT_EQ(Gravacoes(), 1);
      // From the start of the log slice, record 1 is requested from the provider exactly once.
      EXPECT_EQ(std::count(Depois.begin(), Depois.end(), "DataRequest dspCadConfigRelatorios 1"), 1);
    }
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Sessao.Linhas(Areas), C.Depois);
    EXPECT_EQ(Sessao.Linhas("select count(*) from AREASRELATORIO where FK_LAYOUTSCUSTOMIZADOS <> 1"),
              (TLinhas{{"0"}}));
    // The script is shared by the cases, so an answer left unused would show a question that was
    // not asked and could answer one in the next case.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

// The items of an area (its fields) under the areas: they follow the area
// being shown, take typing only while that area is edited, and reach the
// database with the master's save under the area that holds them.
TEST_F(Detalhes, ItensDeUmItem) {
  PreparaItens(Sessao, 2);
  // This row hangs from key 102, the area with code 2; area 1 starts without fields, which lets
  // the test tell the two apart.
  Sessao.Executa({"insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA, TEXTOFIXO)"
                  " values (201, 102, 1, 7, 'Total')"});
  DefinicaoTela Definicao = TelaItensTeste();
  // Mestre is what nests this detail under Areas rather than directly under the screen. The
  // designated initializers must follow the order in which the members are declared.
  Definicao.Detalhes.push_back({.Nome = "Campos",
                                .Caption = "Campos",
                                .DataSet = "cdsCampos",
                                .CampoAninhado = "qCamposRelatorio",
                                .Mestre = "Areas",
                                .Generator = "G_CAMPOSRELATORIO",
                                .AceitaRepetidos = true,
                                .Campos = {{.Campo = "Linha", .Caption = "Linha", .Tipo = TTipoCampo::Numero, .Digitos = 3},
                                           {.Campo = "Coluna", .Caption = "Coluna", .Tipo = TTipoCampo::Numero,
                                            .Digitos = 3, .MesmaLinha = true},
                                           {.Campo = "TextoFixo", .Caption = "Texto", .Tamanho = 30}},
                                .Colunas = {{.Campo = "Linha", .Titulo = "Linha", .Largura = 5},
                                            {.Campo = "Coluna", .Titulo = "Coluna", .Largura = 6},
                                            {.Campo = "TextoFixo", .Titulo = "Texto", .Largura = 30}}});
  TTelaGenerica Tela(nullptr, Definicao);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  TTelaGenerica::TDetalhe& Areas = *Tela.Detalhe("Areas");
  TTelaGenerica::TDetalhe& Campos = *Tela.Detalhe("Campos");
  // The chain of command has one more link here: the fields' toolbar answers to the areas'
  // toolbar, which in turn answers to the screen's.
  EXPECT_EQ(Campos.Barra->ToolBarMaster(), Areas.Barra);
  ASSERT_EQ(Tela.DataSetPorNome("cdsCampos"), &Campos.DataSet);
  // Area 1 is visited again after area 2 to prove that the list empties, and does not keep "Total"
  // from the area left behind. The loop also leaves area 1 current for the editing below.
  for (const auto& [Area, Textos] : std::initializer_list<std::pair<int, std::vector<std::string>>>{
           {1, {}}, {2, {"Total"}}, {1, {}}}) {
    SCOPED_TRACE(Area);
    ASSERT_TRUE(Areas.DataSet.Locate("CODIGO", {TValor::Inteiro32(Area)}, 0));
    std::vector<std::string> Lidos;
    for (Campos.DataSet.First(); !Campos.DataSet.Eof(); Campos.DataSet.Next())
      Lidos.push_back(Campos.DataSet.FieldByName("TEXTOFIXO").AsString());
    EXPECT_EQ(Lidos, Textos);
  }

  const size_t Inicio = Sessao.Pedidos().size();
  Tela.Barra().BotaoAltera()->Click();
  // Having the master in edit is not enough: the fields open only once their own area is being
  // changed.
  EXPECT_FALSE(Campos.Barra->Botao(TB::bInclue)->Enabled());
  // Changes area 1, the current one, so the new field must end up under key 101.
  Areas.Barra->Botao(TB::bAltera)->Click();
  ASSERT_TRUE(Campos.Barra->Botao(TB::bInclue)->Enabled());
  Campos.Barra->Botao(TB::bInclue)->Click();
  Campos.DataSet.FieldByName("LINHA").SetAsInteger(2);
  Campos.DataSet.FieldByName("COLUNA").SetAsInteger(40);
  Campos.DataSet.FieldByName("TEXTOFIXO").SetAsString("Subtotal");
  Campos.Barra->Botao(TB::bGrava)->Click();
  // Ends the next insertion begun by the save, so the fields are at rest before their area is
  // saved.
  Campos.Barra->Botao(TB::bCancela)->Click();
  Areas.Barra->Botao(TB::bGrava)->Click();
  const std::string Sql = "select FK_AREASRELATORIO, LINHA, COLUNA, TEXTOFIXO from CAMPOSRELATORIO order by TEXTOFIXO";
  // Both inner saves are done and the table still holds only the seeded row.
  EXPECT_EQ(Sessao.Linhas(Sql), (TLinhas{{"102", "1", "7", "Total"}}));
  Tela.Barra().BotaoGrava()->Click();
  EXPECT_EQ(Tela.Barra().Modo(), 0);
  // The area and its new field travel in the same single ApplyUpdates.
  EXPECT_EQ(std::count_if(Sessao.Pedidos().begin() + static_cast<long>(Inicio), Sessao.Pedidos().end(),
                          [](const std::string& P) { return P.rfind("ApplyUpdates", 0) == 0; }),
            1);
  // Sorted by text, so "Subtotal" comes first. It carries 101, the key of the area edited, and the
  // row of area 102 is untouched.
  EXPECT_EQ(Sessao.Linhas(Sql), (TLinhas{{"101", "2", "40", "Subtotal"}, {"102", "1", "7", "Total"}}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
