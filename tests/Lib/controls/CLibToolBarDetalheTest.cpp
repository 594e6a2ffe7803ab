// The detail toolbar on a form of report layouts whose areas are items of the
// layout and whose fields are items of an area, against a real server on
// 127.0.0.1: numbering and order of the items, the save point (which takes
// back the item's own changes only), repeated items, the pending-changes
// question and the master's keys.
#include "Lib/controls/CLibToolBarDetalhe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/TelaLayoutsTeste.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

namespace {

using Driver = TDriverSemJanela;

using TB = TKvCustomToolBarDetalhe;

// Drives a form of layouts, areas and fields through its toolbars and keys, then compares the
// toolbar modes, the client datasets and the rows on the server. In the modes checked here 0 is
// browse, 1 insert and 2 edit. An answer is queued with Roteiro.Responde before the click or key
// that raises its question. An item saved on its own toolbar stays in the client dataset; the
// master's save is what sends it to the server. Tests with several cases reuse the one form and
// server, so a round has to leave the master out of edit before the next one opens it.
class BarraDetalhe : public ::testing::Test {
public:
  // The body runs after the members are built, so Tela is constructed before PreparaLayouts
  // touches the server.
  BarraDetalhe() { PreparaLayouts(Servidor); }
  // The leading :: is needed: inside the class the plain name finds this one-argument method,
  // which hides the free function that also takes the server.
  void CriaAreas(int Quantidade) { ::CriaAreas(Servidor, Quantidade); }
  void AbreEmEdicao() { Tela.AbreEmEdicao(); }
  // Calls the button's own Click; a test that wants the click to go through the window driver uses
  // Driver::Clica instead.
  void Clica(TKvToolBarDetalhe* B, TB::TBotao Qual) { B->Botao(Qual)->Click(); }

  // Declaration order matters: Tela is initialised from Servidor, so the server must come first,
  // and it is then also destroyed after the form.
  TServidorRegiao Servidor;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaLayouts Tela{Servidor};
};

TEST_F(BarraDetalhe, NumeraEOrdenaOsItens) {
  using TItens = std::vector<std::pair<int, int>>;
  // A case ends in one of two ways. With CodigoNovo set, the action leaves a new item open and its
  // number is checked before it is cancelled; with 0, the action has finished and the whole list
  // is compared with Depois.
  const struct {
    const char* Nome;
    int Quantidade;
    // A plain function pointer takes only lambdas without captures, which is why the fixture and
    // the form arrive as parameters.
    void (*Acao)(BarraDetalhe&, TTelaLayouts&);
    int CodigoNovo;  // the number a new item got; 0: none
    // Pairs of ALTURALINHA and CODIGO in list order. CriaAreas gives area n the height 10 * n, so
    // the height tells which area a row was at the start, whatever number it has now.
    TItens Depois;
  } Casos[] = {
      {"o primeiro item recebe 1", 0,
       [](BarraDetalhe& T, TTelaLayouts&) { T.Clica(T.Tela.Areas, TB::bInclue); }, 1, {}},
      {"depois de 1..3 vem 4", 3,
       [](BarraDetalhe& T, TTelaLayouts&) { T.Clica(T.Tela.Areas, TB::bInclue); }, 4, {}},
      {"o item 4 passa a 2", 4,
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(4);
         T.Clica(Tela.Areas, TB::bAltera);
         // Typing 2 over 4 moves the area of height 40 to second place and pushes the ones in
         // between down: 20 goes from 2 to 3, 30 from 3 to 4, and 10 keeps 1.
         Tela.cdsAreas.FieldByName("CODIGO").SetAsInteger(2);
         T.Clica(Tela.Areas, TB::bGrava);
       },
       0, {{10, 1}, {40, 2}, {20, 3}, {30, 4}}},
      {"excluir o 2 de 4", 4,
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(2);
         // Queued first because the question comes up inside the click. Removing number 2 closes
         // the gap: 30 goes from 3 to 2 and 40 from 4 to 3.
         T.Roteiro.Responde("Sim");
         T.Clica(Tela.Areas, TB::bExclue);
       },
       0, {{10, 1}, {30, 2}, {40, 3}}},
      {"cancelar a inclusão volta ao ponto salvo", 3,
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(2);
         T.Clica(Tela.Areas, TB::bAltera);
         // This height is saved before the insertion starts, so it belongs to the save point.
         // Cancelling the new item must drop its 70 and still leave 99; going back further would
         // show 20 again.
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(99);
         T.Clica(Tela.Areas, TB::bGrava);
         T.Clica(Tela.Areas, TB::bInclue);
         Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(7);
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(70);
         T.Clica(Tela.Areas, TB::bCancela);
       },
       0, {{10, 1}, {99, 2}, {30, 3}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The rounds share one server, so the table is emptied for CriaAreas to leave exactly
    // Quantidade areas.
    Servidor.Executa({"delete from AREASRELATORIO"});
    CriaAreas(C.Quantidade);
    AbreEmEdicao();
    C.Acao(*this, Tela);
    // The number and a positive PK are there as soon as the item is inserted, before any save, and
    // cancelling brings the count back to what it was.
    if (C.CodigoNovo) {
      EXPECT_EQ(Tela.Areas->Modo(), 1);
      EXPECT_EQ(Tela.cdsAreas.FieldByName("CODIGO").AsInteger(), C.CodigoNovo);
      EXPECT_GT(Tela.cdsAreas.FieldByName("PK").AsInteger(), 0);
      Clica(Tela.Areas, TB::bCancela);
      EXPECT_EQ(Tela.cdsAreas.RecordCount(), C.Quantidade);
    } else {
      EXPECT_EQ(Tela.Areas->Modo(), 0);
      EXPECT_EQ(Tela.Itens(), C.Depois);
    }
    Roteiro.Responde("Sim");
    Tela.BtnCancela->Click();
    // An unasked question would leave its answer in the queue. The deletion case queues two, one
    // for the item and one for the master's cancel, and both must be used up.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

// The toolbar's key field is the area type. CriaAreas(2) makes areas of types 1 and 2, so a new
// item of type 2 repeats the second one.
TEST_F(BarraDetalhe, ItemRepetidoSoComAceitaRepetidos) {
  CriaAreas(2);
  for (const bool Aceita : {false, true}) {
    SCOPED_TRACE(Aceita);
    AbreEmEdicao();
    Tela.Areas->SetAceitaRepetidos(Aceita);
    Clica(Tela.Areas, TB::bInclue);
    Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(2);
    // Roteiro keeps the messages of the earlier round and of the master's cancel, so the test
    // checks growth from here and not a total.
    const size_t Antes = Roteiro.Mostradas().size();
    Clica(Tela.Areas, TB::bGrava);
    const std::vector<std::string> Textos = Roteiro.Textos();
    if (Aceita) {
      EXPECT_EQ(Textos.size(), Antes);
      EXPECT_EQ(Tela.cdsAreas.RecordCount(), 3);
      Clica(Tela.Areas, TB::bCancela);  // the continuous insertion's next item
    } else {
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), "Código repetido !!!");
      // A refused item stays open in insert, so it has to be cancelled before the master is.
      EXPECT_EQ(Tela.Areas->Modo(), 1);
      Clica(Tela.Areas, TB::bCancela);
    }
    Roteiro.Responde("Sim");
    Tela.BtnCancela->Click();
  }
}

TEST_F(BarraDetalhe, ItensVaoComAGravacaoDoMestreNumaTransacao) {
  AbreEmEdicao();
  Clica(Tela.Areas, TB::bInclue);
  for (int Tipo : {5, 6}) {  // each save starts the next item
    Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(Tipo);
    Clica(Tela.Areas, TB::bGrava);
  }
  // The second save has already opened a third item; cancelling it leaves the two that were saved.
  Clica(Tela.Areas, TB::bCancela);
  EXPECT_EQ(Tela.cdsAreas.RecordCount(), 2);
  // The client dataset holds two rows at this point while the server table is still empty: saving
  // an item does not write to the server.
  EXPECT_TRUE(Servidor.Linhas("select PK from AREASRELATORIO").empty());
  const int Transacoes = Servidor.Biblioteca.Transacoes;
  Tela.BtnGrava->Click();
  EXPECT_EQ(Tela.Barra->Modo(), 0);
  // One transaction more for the layout and both items together; a separate one for each item
  // would raise the count further.
  EXPECT_EQ(Servidor.Biblioteca.Transacoes, Transacoes + 1);
  EXPECT_EQ(Servidor.Linhas("select FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO from AREASRELATORIO"
                            " order by CODIGO"),
            (TLinhas{{"1", "1", "5"}, {"1", "2", "6"}}));
}

// The three answers give three outcomes. "Sim" posts the 55 and goes to browse, "Não" restores the
// 10 of area 1, and "Cancela" keeps both the typed 55 and edit mode and holds the focus in the
// group.
TEST_F(BarraDetalhe, SairDoGroupBoxComItemEditadoPergunta) {
  CriaAreas(2);
  const struct {
    const char* Resposta;
    int Altura, Modo;
    bool FocoNoGrupo;
  } Casos[] = {
      {"&Sim", 55, 0, false},
      {"&Não", 10, 0, false},
      {"&Cancela", 55, 2, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    AbreEmEdicao();
    Tela.VaiParaArea(1);
    Clica(Tela.Areas, TB::bAltera);
    Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(55);
    Roteiro.Responde(C.Resposta);
    // DoExit is called directly, so the question is raised without having to move the focus to
    // another control.
    Tela.GbAreas->DoExit();
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "As informações de Áreas não foram salvas. Deseja salvá-las ?");
    EXPECT_EQ(Tela.cdsAreas.FieldByName("ALTURALINHA").AsInteger(), C.Altura);
    EXPECT_EQ(Tela.Areas->Modo(), C.Modo);
    if (C.FocoNoGrupo) {
      // The focus must be inside the group box but not in the toolbar, which is itself a child of
      // that group.
      EXPECT_TRUE(EhControleFilho(Tela.Form.ActiveControl(), Tela.GbAreas) &&
                  !EhControleFilho(Tela.Form.ActiveControl(), Tela.Areas));
    }
    // After "Cancela" the area is still in edit; it is taken back here, so that the "Sim" queued
    // next is for the master's cancel.
    if (C.Modo != 0) Clica(Tela.Areas, TB::bCancela);
    Roteiro.Responde("Sim");
    Tela.BtnCancela->Click();
  }
}

// An area changed (edited, inserted, or edited with its field deleted and
// another added), then the layout's description changed and an order of the
// layout, another detail, added: the save by Alt+G asks about the area and
// "Não" takes back only the area's changes; the layout is stored with the
// description and the order typed after them.
TEST_F(BarraDetalhe, NaoDesfazSoOItemENaoOQueVeioDepois) {
  const struct {
    const char* Nome;
    // Whatever it does to the area, the action must end with that area still in edit or insert and
    // the fields' toolbar in browse, as the ASSERT after the call and the later save rely on.
    void (*Altera)(BarraDetalhe&, TTelaLayouts&);
  } Casos[] = {
      {"área alterada",
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(1);
         T.Clica(Tela.Areas, TB::bAltera);
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(55);
       }},
      {"área incluída",
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         T.Clica(Tela.Areas, TB::bInclue);
         Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(7);
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(70);
       }},
      {"área alterada com seu campo excluído e outro incluído",
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(1);
         T.Clica(Tela.Areas, TB::bAltera);
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(55);
         T.Roteiro.Responde("Sim");
         T.Clica(Tela.Campos, TB::bExclue);
         // An ASSERT inside this lambda leaves only the lambda; the test itself goes on after the
         // call.
         ASSERT_TRUE(Tela.cdsCampos.IsEmpty());
         T.Clica(Tela.Campos, TB::bInclue);
         Tela.cdsCampos.FieldByName("NOMECAMPO").SetAsString("NOVO");
         T.Clica(Tela.Campos, TB::bGrava);
         // Saving a field may open the next one. That one is cancelled, so the count below sees
         // only NOVO.
         if (Tela.Campos->Modo() != 0) T.Clica(Tela.Campos, TB::bCancela);
         ASSERT_EQ(Tela.cdsCampos.RecordCount(), 1);
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Each round stores a new description and an order. Without the reset, the second round would
    // find "Layout novo" already on the server and pass even if nothing had been saved.
    Servidor.Executa({"delete from CAMPOSRELATORIO", "delete from ORDEMRELATORIO", "delete from AREASRELATORIO",
                      "update LAYOUTSCUSTOMIZADOS set DESCRICAO = 'Layout' where PK = 1"});
    CriaAreas(2);
    // Field 1 of area 1 is what the third case deletes and replaces with NOVO; the last check of
    // the round wants this row back under its own key.
    Servidor.Executa({"insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, NOMECAMPO) values (1, 1, 'CAMPO')"});
    AbreEmEdicao();
    TKvClientDataSet Ordens;
    // Bound to the layout's nested dataset field, so a row posted here becomes part of the layout
    // without any detail toolbar taking part.
    Ordens.SetDataSetField(&Tela.cdsLayout.FieldByName("qOrdemRelatorio"));
    C.Altera(*this, Tela);
    ASSERT_TRUE(Tela.Areas->EditandoItem());
    // From here on the changes are later than the area's. An undo that put the whole layout back
    // to where the area's edit began would lose this text and the order below.
    Tela.cdsLayout.FieldByName("DESCRICAO").SetAsString("Layout novo");
    Ordens.Append();
    Ordens.FieldByName("PK").SetAsInteger(5);
    Ordens.FieldByName("NOMECAMPO").SetAsString("CODIGO");
    Ordens.FieldByName("ORDEM").SetAsInteger(1);
    Ordens.Post();
    const size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde("&Não");
    // The key goes to the master's save, which has to settle the open area first: "Não" drops the
    // area's changes and the save still goes through.
    Driver::Pressiona('G', ssAlt);
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "As informações de Áreas não foram salvas. Deseja salvá-las ?");
    EXPECT_EQ(Tela.Areas->Modo(), 0);
    EXPECT_EQ(Tela.Barra->Modo(), 0);
    EXPECT_EQ(Servidor.Linhas("select DESCRICAO from LAYOUTSCUSTOMIZADOS where PK = 1"), (TLinhas{{"Layout novo"}}));
    EXPECT_EQ(Servidor.Linhas("select FK_LAYOUTSCUSTOMIZADOS, NOMECAMPO, ORDEM from ORDEMRELATORIO"),
              (TLinhas{{"1", "CODIGO", "1"}}));
    // Both areas are as created: neither the 55 typed over area 1 nor the inserted area of height
    // 70 reached the server.
    EXPECT_EQ(Servidor.Linhas("select CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA from AREASRELATORIO order by CODIGO"),
              (TLinhas{{"1", "1", "10"}, {"2", "2", "20"}}));
    EXPECT_EQ(Servidor.Linhas("select PK, FK_AREASRELATORIO, NOMECAMPO from CAMPOSRELATORIO"),
              (TLinhas{{"1", "1", "CAMPO"}}));
  }
}

// The key field was never filled in, so there is nothing to offer for saving: leaving the group
// drops the new item, shows no message and keeps the one area.
TEST_F(BarraDetalhe, ItemSemChaveSaiSemPergunta) {
  CriaAreas(1);
  AbreEmEdicao();
  Clica(Tela.Areas, TB::bInclue);
  const size_t Antes = Roteiro.Mostradas().size();
  Tela.GbAreas->DoExit();
  EXPECT_EQ(Roteiro.Mostradas().size(), Antes);
  EXPECT_EQ(Tela.Areas->Modo(), 0);
  EXPECT_EQ(Tela.cdsAreas.RecordCount(), 1);
}

TEST_F(BarraDetalhe, TeclasDoMestreComItemEditado) {
  CriaAreas(1);
  AbreEmEdicao();
  Clica(Tela.Areas, TB::bAltera);
  Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(77);

  // "Cancela" stops the master's save as well: master and area both stay in edit, with the 77
  // still typed.
  Roteiro.Responde("&Cancela");
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Roteiro.Textos().back(), "As informações de Áreas não foram salvas. Deseja salvá-las ?");
  EXPECT_EQ(Tela.Barra->Modo(), 2);
  EXPECT_EQ(Tela.Areas->Modo(), 2);

  // Esc meets the same open item; refusing there keeps the form on screen and the master in edit.
  Roteiro.Responde("&Cancela");
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_TRUE(Tela.Form.Visible());
  EXPECT_EQ(Tela.Barra->Modo(), 2);

  // Now the same key posts the area and then saves the layout, which is how the 77 gets to the
  // server.
  Roteiro.Responde("&Sim");
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Tela.Barra->Modo(), 0);
  EXPECT_EQ(Servidor.Linhas("select ALTURALINHA from AREASRELATORIO"), (TLinhas{{"77"}}));
}

// A new item typed and left in insert: Alt+G asks, "Sim" posts it without
// opening the next one and the layout is stored with it, although another
// detail toolbar of the layout went to browse meanwhile.
TEST_F(BarraDetalhe, GravacaoDoMestreComItemNovoDigitado) {
  CriaAreas(1);
  // The keys generated from here on lie past 100, clear of key 1 that the existing area has.
  Servidor.Executa({"set generator G_AREASRELATORIO to 100"});
  AbreEmEdicao();
  auto* Grupo = Cria<TKvGroupBoxDetalhe>(&Tela.Form, Tela.PanelDados, "GbOutra");
  auto* Outra = Cria<TKvToolBarDetalhe>(&Tela.Form, Grupo, "TbOutra");
  // Tied to the same master as Areas, so the master now has two detail toolbars to ask.
  Outra->SetToolBarMaster(Tela.Barra);
  Clica(Tela.Areas, TB::bInclue);
  Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(2);
  Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(70);
  // This toolbar reports browse last, while Areas is still inserting. DetalheEditando must go on
  // answering for Areas, or the save would leave the typed item out without asking.
  Outra->ModoConsulta();
  EXPECT_TRUE(Tela.Barra->DetalheEditando());
  const size_t Antes = Roteiro.Textos().size();
  Roteiro.Responde("&Sim");
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "As informações de Áreas não foram salvas. Deseja salvá-las ?");
  EXPECT_EQ(Tela.Areas->Modo(), 0);
  EXPECT_EQ(Tela.Barra->Modo(), 0);
  EXPECT_EQ(Servidor.Linhas("select CODIGO, ALTURALINHA from AREASRELATORIO order by CODIGO"),
            (TLinhas{{"1", "10"}, {"2", "70"}}));
}

// A new item nothing was typed into is dropped without a question and the
// save goes on, by the key and by the button.
TEST_F(BarraDetalhe, GravacaoDoMestreDescartaItemNovoVazio) {
  CriaAreas(1);
  // No cancel is needed between the rounds: the save itself brings the master back to browse, and
  // the server keeps its single area.
  for (const bool PorTecla : {true, false}) {
    SCOPED_TRACE(PorTecla);
    AbreEmEdicao();
    Clica(Tela.Areas, TB::bInclue);
    const size_t Antes = Roteiro.Textos().size();
    if (PorTecla)
      Driver::Pressiona('G', ssAlt);
    else
      Driver::Clica(*Tela.BtnGrava);
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    EXPECT_EQ(Tela.Areas->Modo(), 0);
    EXPECT_EQ(Tela.Barra->Modo(), 0);
    EXPECT_EQ(Servidor.Linhas("select CODIGO from AREASRELATORIO"), (TLinhas{{"1"}}));
  }
}

// The fields' toolbar hangs from the areas' one. Its insert button works only while an area is in
// edit and goes off again on cancel, but moving through the fields is possible at any of these
// points.
TEST_F(BarraDetalhe, DetalheDoDetalheSoLeituraForaDaEdicaoDoItem) {
  CriaAreas(1);
  AbreEmEdicao();
  TKvCustomButtonDetalhe* Inclue = Tela.Campos->Botao(TB::bInclue);
  EXPECT_FALSE(Inclue->Enabled());
  EXPECT_TRUE(Tela.Campos->Botao(TB::bPrimeiro)->Enabled());
  Clica(Tela.Areas, TB::bAltera);
  EXPECT_TRUE(Inclue->Enabled());
  Clica(Tela.Areas, TB::bCancela);
  EXPECT_FALSE(Inclue->Enabled());
}

// A refused value shows a message and leaves the property as it was; the two checks after the loop
// confirm that the old master and the old key field are still set.
TEST_F(BarraDetalhe, PropriedadesRecusadas) {
  auto* Solto = Cria<TPanel>(&Tela.Form, &Tela.Form, "PnlSolto");
  const struct {
    const char* Nome;
    void (*Acao)(TTelaLayouts&, TPanel*);
    const char* Texto;
  } Casos[] = {
      {"a própria barra", [](TTelaLayouts& T, TPanel*) { T.Areas->SetToolBarMaster(T.Areas); },
       "A ToolBar Master não pode ser ela mesma"},
      {"sem OnValida", [](TTelaLayouts& T, TPanel* P) { T.Areas->SetCampoChave(P); },
       "Este Componente não possui o Evento OnValida"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    C.Acao(Tela, Solto);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), C.Texto);
  }
  EXPECT_EQ(Tela.Areas->ToolBarMaster(), Tela.Barra);
  EXPECT_EQ(Tela.Areas->CampoChave(), Tela.DbETipoArea);
}

// The bar starts out vertical. Its last button is at 2 + 8 * 21 = 170 from the top, and after the
// change at the same 170 from the left, while the 30 passes from width to height.
TEST_F(BarraDetalhe, OrientacaoTrocaLarguraEAltura) {
  EXPECT_EQ(Tela.Campos->Width(), 30);
  EXPECT_EQ(Tela.Campos->Botao(TB::bUltimo)->Top(), 2 + 8 * 21);
  Tela.Campos->SetDesigning(tbHorizontal);
  EXPECT_EQ(Tela.Campos->Width(), 190);
  EXPECT_EQ(Tela.Campos->Height(), 30);
  EXPECT_EQ(Tela.Campos->Botao(TB::bUltimo)->Left(), 2 + 8 * 21);
}

}  // namespace
