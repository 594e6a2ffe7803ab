/*
 * Builds small forms in code and checks how check boxes, radio groups and a page control place,
 * colour and store what they show. Controls are created under a form, given their properties, and
 * then FinalizaCarga applies what depends on the finished set, such as the separate caption label
 * or the starting page. Steps that need focus, keys or clicks run inside ComFormAberto. The
 * data-aware tests bind a control to an in-memory dataset through a TDataSource and compare the
 * field with what the control shows.
 */
#include <gtest/gtest.h>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Teclado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"

namespace {
// The owner frees the component, so the returned pointer is borrowed and ends with Dono. Owner and
// parent are separate arguments because a control may sit in a toolbar and still belong to the
// form.
template <class T>
T* Cria(TComponent& Dono, TWinControl& Pai, const std::string& Nome) {
  auto* C = new T(&Dono);
  C->SetName(Nome);
  C->SetParent(&Pai);
  return C;
}

// Call it before FinalizaCarga: a test can still change the focus options afterwards, and they
// take effect at load. The spaces around the caption matter, since one test expects them trimmed
// and another expects them kept.
TKvCheckBox* Caixa(TForm& Form, TWinControl& Pai) {
  auto* C = Cria<TKvCheckBox>(Form, Pai, "ChkAtivo");
  C->SetCaption("  Cliente ativo para vendas a prazo e boletos  ");
  C->SetBounds(20, 40, 200, 30);
  C->Kovra()->SetUsaCorFoco(true);
  C->Kovra()->SetCorFoco(clRed);
  C->Kovra()->SetCorLabel(clBlue);
  C->SetWordWrap(true);
  return C;
}
}  // namespace

// With the focus colour on, loading shrinks the box to 14 by 14 and moves its text, trimmed, to a
// label on the same parent.
TEST(CheckBox, LegendaAParteEMolduraDeFoco) {
  TForm Form(nullptr);
  Form.SetColor(clWhite);
  auto* Check = Caixa(Form, Form);
  auto* Outro = Cria<TKvEditChar>(Form, Form, "EdtOutro");
  Form.FinalizaCarga();
  TLabel* Rotulo = Check->Rotulo();
  EXPECT_EQ(Check->Width(), 14);
  EXPECT_EQ(Check->Height(), 14);
  // The box is centred in its designed height: 40 + (30 - 14) / 2 = 48.
  EXPECT_EQ(Check->Top(), 40 + (30 - 14) / 2);
  EXPECT_EQ(Check->Caption(), "");
  EXPECT_EQ(Rotulo->Caption(), "Cliente ativo para vendas a prazo e boletos");
  EXPECT_EQ(Rotulo->Parent(), &Form);
  // The label starts at 20 + 14 + 5 = 39 and is 181 wide, so it ends at 220, the right edge of the
  // designed bounds (20 + 200).
  EXPECT_EQ(Rotulo->Left(), 39);
  EXPECT_EQ(Rotulo->Top(), 41);
  EXPECT_EQ(Rotulo->Width(), 181);
  EXPECT_EQ(Rotulo->Height(), 30);
  EXPECT_TRUE(Rotulo->WordWrap());
  ComFormAberto(Form, [&] {
    Form.FocusControl(Check);
    EXPECT_EQ(Rotulo->Font()->Color(), clBlue);
    Check->Paint();
    // The frame begins 2 pixels outside the box, at 20 - 2 = 18. Moldura is read after an explicit
    // Paint, here and after the focus has left.
    EXPECT_EQ(Check->Moldura(), (TMolduraFoco{18, Check->Top() - 2, 16, ColorToRGB(clRed)}));
    Form.FocusControl(Outro);
    EXPECT_EQ(Rotulo->Font()->Color(), clWindowText);
    Check->Paint();
    EXPECT_EQ(Check->Moldura().Cor, ColorToRGB(clWhite));  // erased in the parent's colour
    Check->SetTop(100);  // the label goes along
    EXPECT_EQ(Rotulo->Top(), 101);
    // The box is already 14 high, so centring now adds 0, where the designed height of 30 added 8.
    EXPECT_EQ(Check->Top(), 100 + (14 - 14) / 2);
    Check->SetVisible(false);
    EXPECT_FALSE(Rotulo->Visible());
  });
}

// A click on the label counts as a click on the box: it checks it and brings it the focus. When
// the box is disabled neither happens, and the focus stays on the edit, the first control of the
// form.
TEST(CheckBox, CliqueNaLegenda) {
  for (const bool Habilitado : {true, false}) {
    SCOPED_TRACE(Habilitado);
    TForm Form(nullptr);
    Cria<TKvEditChar>(Form, Form, "EdtPrimeiro");
    auto* Check = Caixa(Form, Form);
    Check->SetEnabled(Habilitado);
    Form.FinalizaCarga();
    ComFormAberto(Form, [&] {
      TDriverSemJanela::Clica(*Check->Rotulo());
      EXPECT_EQ(Check->Checked(), Habilitado);
      EXPECT_EQ(Focado(Form), Habilitado ? "ChkAtivo" : "EdtPrimeiro");
    });
  }
}

// Without the focus colour the box keeps its own caption, spaces included, and its designed width.
// The label object still exists but has no parent, so Rotulo() can be called either way.
TEST(CheckBox, LegendaPropriaSemCorDeFoco) {
  TForm Form(nullptr);
  auto* Check = Caixa(Form, Form);
  Check->Kovra()->SetUsaCorFoco(false);
  Form.FinalizaCarga();
  EXPECT_EQ(Check->Rotulo()->Parent(), nullptr);
  EXPECT_EQ(Check->Caption(), "  Cliente ativo para vendas a prazo e boletos  ");
  EXPECT_EQ(Check->Width(), 200);
}

// A toolbar is a parent whose background colour the check box can't work out. It then reports the
// class name and uses 255. The list comparison also requires that loading and painting together
// give exactly one message.
TEST(CheckBox, CorDeFundoDeContainerDesconhecido) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Barra = Cria<TToolBar>(Form, Form, "Barra");
  auto* Check = Caixa(Form, *Barra);
  Form.FinalizaCarga();
  Check->Paint();
  EXPECT_EQ(Check->Moldura().Cor, 255);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Erro de Conversao de cor na classe: TToolBar"});
}

// "S" in the field shows as checked, and unchecking stores "N". The space key already puts the
// dataset in edit state; the field is read after Tab has moved the focus away.
TEST(CheckBox, DadosGravaSouN) {
  TClientDataSet Dados;
  Dados.FieldDefs = {{.Name = "Ativo", .DataType = TFieldType::ftString, .Size = 1}};
  Dados.CreateDataSet();
  Dados.Append();
  Dados.FieldByName("Ativo").SetAsString("S");
  Dados.Post();
  TDataSource Fonte(&Dados);
  {
    // The inner block destroys the form and its bound check box before the source is detached from
    // the dataset.
    TForm Form(nullptr);
    auto* Check = Cria<TKvDbCheckBox>(Form, Form, "DbChkAtivo");
    Check->AtribuiDataSource(&Fonte);
    Check->AtribuiDataField("Ativo");
    Cria<TKvEditChar>(Form, Form, "EdtOutro");
    Form.FinalizaCarga();
    EXPECT_TRUE(Check->Checked());
    ComFormAberto(Form, [&] {
      Tecla(" ");
      EXPECT_FALSE(Check->Checked());
      EXPECT_EQ(Dados.State(), TDataSetState::dsEdit);
      Tecla("{TAB}");
    });
    EXPECT_EQ(Dados.FieldByName("Ativo").AsString(), "N");
  }
  Fonte.SetDataSet(nullptr);
}

TEST(RadioGroup, ColunasEItemIndex) {
  TForm Form(nullptr);
  auto* Grupo = Cria<TKvRadioGroup>(Form, Form, "RgTipo");
  Grupo->SetBounds(10, 10, 210, 100);
  Grupo->SetItems({"Um", "Dois", "Três", "Quatro", "Cinco"});
  Grupo->SetColumns(2);
  // Each column is (210 - 10) / 2 = 100 wide. Five items in two columns fill downwards, three then
  // two, so buttons 0 to 2 are at left 8 and buttons 3 and 4 at 108.
  const int Largura = (210 - 10) / 2;
  for (int I = 0; I < 5; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Grupo->Botao(I)->Left(), (I < 3 ? 0 : Largura) + 8);
    EXPECT_EQ(Grupo->Botao(I)->Caption(), Grupo->Items()[I]);
    EXPECT_TRUE(Grupo->Botao(I)->Visible());
  }
  EXPECT_EQ(Grupo->Botao(0)->Top() < Grupo->Botao(1)->Top(), true);
  EXPECT_EQ(Grupo->Botao(3)->Top(), Grupo->Botao(0)->Top());
  // The column count is held within 1 to 16 instead of being refused.
  Grupo->SetColumns(0);
  EXPECT_EQ(Grupo->Columns(), 1);
  Grupo->SetColumns(17);
  EXPECT_EQ(Grupo->Columns(), 16);

  // An index past the end becomes the last one (7 gives 4), and one below -1 becomes -1. With -1
  // the inner loop expects every button unchecked.
  const struct {
    int Valor, Resultado;
  } Casos[] = {{7, 4}, {-5, -1}, {1, 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    Grupo->AtribuiItemIndex(C.Valor);
    EXPECT_EQ(Grupo->ItemIndex(), C.Resultado);
    for (int I = 0; I < Grupo->ContaBotoes(); ++I) EXPECT_EQ(Grupo->Botao(I)->Checked(), I == C.Resultado);
  }
  EXPECT_EQ(Grupo->LeTextoItemSelecionado(), "Dois");
  Grupo->AtribuiItemIndex(4);
  Grupo->SetItems({"Um", "Dois"});  // the selection falls to the last item left
  EXPECT_EQ(Grupo->ItemIndex(), 1);
  EXPECT_EQ(Grupo->ContaBotoes(), 2);
  EXPECT_TRUE(Grupo->Botao(1)->Checked());
}

// Focusing the group lands on its checked button, whose name is the group's name, an underscore
// and the index. The focus colour applies to both the group's caption and the button, and both go
// back when the focus leaves.
TEST(RadioGroup, CliqueFocoECorDaLegenda) {
  TForm Form(nullptr);
  Cria<TKvEditChar>(Form, Form, "EdtPrimeiro");
  auto* Grupo = Cria<TKvRadioGroup>(Form, Form, "RgTipo");
  Grupo->SetBounds(10, 40, 200, 80);
  Grupo->SetItems({"Física", "Jurídica"});
  Grupo->AtribuiItemIndex(1);
  int Cliques = 0;
  Grupo->OnClick = [&](TComponent*) { ++Cliques; };
  Form.FinalizaCarga();
  ComFormAberto(Form, [&] {
    Grupo->SetFocus();
    EXPECT_EQ(Focado(Form), "RgTipo_1");
    EXPECT_EQ(Grupo->Botao(1)->Font()->Color(), clBlue);
    EXPECT_EQ(Grupo->Font()->Color(), clBlue);
    TDriverSemJanela::Clica(*Grupo->Botao(0));
    EXPECT_EQ(Grupo->ItemIndex(), 0);
    EXPECT_EQ(Cliques, 1);
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(Form, "EdtPrimeiro"));
    EXPECT_EQ(Grupo->Botao(0)->Font()->Color(), clWindowText);
    EXPECT_EQ(Grupo->Font()->Color(), clWindowText);
  });
}

namespace {
// Members are destroyed in reverse order, so Form goes before Fonte and Dados. The destructor body
// runs ahead of that, and detaches the source while Mudancas, which OnChange writes to, is still
// alive. OnChange holds this, so an instance must stay where it was built.
struct TTelaPessoa {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TKvDbRadioGroup* Grupo;
  std::vector<std::string> Mudancas;
  explicit TTelaPessoa(std::initializer_list<const char*> Valores) {
    Dados.FieldDefs = {{.Name = "Juridica", .DataType = TFieldType::ftString, .Size = 1}};
    Dados.CreateDataSet();
    for (const char* V : Valores) {
      Dados.Append();
      Dados.FieldByName("Juridica").SetAsString(V);
      Dados.Post();
    }
    Dados.First();
    Fonte.SetDataSet(&Dados);
    Cria<TKvEditChar>(Form, Form, "EdtPrimeiro");
    Grupo = Cria<TKvDbRadioGroup>(Form, Form, "DbRgPessoa");
    Grupo->SetBounds(10, 40, 200, 80);
    Grupo->SetItems({"Física", "Jurídica"});
    Grupo->SetValues({"N", "S"});
    // Set before the group is bound, so the value read on binding is recorded as the first change.
    Grupo->OnChange = [this](TComponent*) { Mudancas.push_back(Grupo->Valor()); };
    Grupo->AtribuiDataSource(&Fonte);
    Grupo->AtribuiDataField("Juridica");
    Form.FinalizaCarga();
  }
  ~TTelaPessoa() { Fonte.SetDataSet(nullptr); }
};
}  // namespace

// Valor() follows the field even when no button matches: for "X" the index is -1, but "X" is still
// recorded as a change.
TEST(DbRadioGroup, ValoresDosBotoes) {
  TTelaPessoa T({"S", "X"});
  EXPECT_EQ(T.Grupo->ItemIndex(), 1);
  EXPECT_EQ(T.Grupo->LeTextoItemSelecionado(), "Jurídica");
  T.Dados.Next();  // a value of no button
  EXPECT_EQ(T.Grupo->ItemIndex(), -1);
  T.Dados.First();
  ComFormAberto(T.Form, [&] {
    T.Grupo->SetFocus();
    EXPECT_EQ(Focado(T.Form), "DbRgPessoa_1");
    TDriverSemJanela::Clica(*T.Grupo->Botao(0));
    EXPECT_EQ(T.Dados.State(), TDataSetState::dsEdit);
    Tecla("{TAB}");
  });
  EXPECT_EQ(T.Dados.FieldByName("Juridica").AsString(), "N");
  // The entries come from the binding, Next, First and the click on button 0, in that order.
  EXPECT_EQ(T.Mudancas, (std::vector<std::string>{"S", "X", "S", "N"}));
}

// Esc drops a choice that is not yet posted: the click moves the index to 0, and Esc brings back 1
// and "S" from the record.
TEST(DbRadioGroup, EscVoltaOValorDoRegistro) {
  TTelaPessoa T({"S"});
  ComFormAberto(T.Form, [&] {
    T.Grupo->SetFocus();
    TDriverSemJanela::Clica(*T.Grupo->Botao(0));
    EXPECT_EQ(T.Grupo->ItemIndex(), 0);
    Tecla("{ESC}");
    EXPECT_EQ(T.Grupo->ItemIndex(), 1);
    EXPECT_EQ(T.Grupo->Valor(), "S");
  });
}

// Focus on a button is focus in the group: Tab reaches the group, and the
// group is left once, with the chosen value in the record, when the focus
// leaves its buttons.
TEST(DbRadioGroup, SaiDoGrupoAoDeixarOsBotoes) {
  TTelaPessoa T({"S"});
  std::vector<std::string> Saidas;
  // Reads the field at the moment of the exit, so "N" shows that the value is stored before OnExit
  // runs.
  T.Grupo->OnExit = [&](TComponent*) { Saidas.push_back(T.Dados.FieldByName("Juridica").AsString()); };
  ComFormAberto(T.Form, [&] {
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(T.Form, "EdtPrimeiro"));
    Tecla("{TAB}");
    EXPECT_EQ(Focado(T.Form), "DbRgPessoa_1");
    TDriverSemJanela::Clica(*T.Grupo->Botao(0));
    EXPECT_TRUE(Saidas.empty());
    Tecla("{TAB}");
    EXPECT_EQ(Focado(T.Form), "EdtPrimeiro");
  });
  EXPECT_EQ(Saidas, std::vector<std::string>{"N"});
}

// InitPage decides which page opens at load, whatever page was active before: -3 is raised to 0,
// and loading moves from page 2 to page 0.
TEST(PageControl, InitPageAoCarregar) {
  TForm Form(nullptr);
  auto* Paginas = Cria<TKvPageControl>(Form, Form, "PgcDados");
  for (const char* Nome : {"TsGeral", "TsEndereco", "TsObservacao"}) {
    auto* Folha = new TTabSheet(&Form);
    Folha->SetName(Nome);
    Folha->SetPageControl(Paginas);
  }
  Paginas->SetActivePageIndex(2);
  Paginas->SetInitPage(-3);
  EXPECT_EQ(Paginas->InitPage(), 0);
  EXPECT_TRUE(Paginas->Font()->Bold());
  Form.FinalizaCarga();
  EXPECT_EQ(Paginas->ActivePageIndex(), 0);
}
