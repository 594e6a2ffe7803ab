/*
 * Drives entry controls with typed keys and mouse clicks on forms built in code, then checks
 * values, colours, focus, captions and the messages shown. CriaEntrada puts a control on a form,
 * and properties and handlers are set while the form is still loading. FinalizaCarga then ends the
 * loading, and ComFormAberto runs the steps with the form open. TRoteiroInteracao collects the
 * message texts, so a test can compare them after its last step. The CNPJ/CPF tests share two
 * small screen structs, one with a plain edit and one bound to a dataset of four records.
 */
#include <gtest/gtest.h>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditCnpjCpf.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoesData.h"
#include "Teclado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/interacao/Interacao.h"

namespace {

// Builds a control of type T with the form as both owner and parent, so the tests keep plain
// pointers and never delete them. Tab order follows the order of these calls, which the {TAB} and
// {ENTER} steps rely on. The focus colour is switched on so that a test can read from Color()
// whether the entry code has run.
template <class T>
T* CriaEntrada(TForm& Form, const std::string& Nome) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->SetParent(&Form);
  C->Kovra()->SetTabEnter(true);
  C->Kovra()->SetUsaCorFoco(true);
  C->Kovra()->SetCorFoco(clInfoBk);
  return C;
}

// The record toolbar as the key-field check finds it: its published CampoChave.
namespace BarraChave {
// The nested namespace keeps this class apart from any other TKvToolBar, while the class name
// itself stays the same.
class TKvToolBar : public TToolBar {
  KV_CLASSE
public:
  using TToolBar::TToolBar;
  TWinControl* CampoChave() const { return FCampoChave; }
  // Public so that a test can point it at a control after creation; null means that the toolbar
  // has no key field.
  TWinControl* FCampoChave = nullptr;
};
KV_DEFINE_CLASSE(TKvToolBar, TToolBar, Objeto("CampoChave", &TKvToolBar::CampoChave))
}  // namespace BarraChave

}  // namespace

// During OnExit the entry text is still the one found on entering, while Text() is already the
// typed one. Once the exit is over, the entry text has caught up: "Ana" inside the handler, "Ana
// Maria" after the {TAB}.
TEST(ControlesEntrada, TextoEntradaVistoPeloOnExit) {
  TForm Form(nullptr);
  auto* Nome = CriaEntrada<TKvEditChar>(Form, "EdtNome");
  auto* Valor = CriaEntrada<TKvEditNum>(Form, "EdtValor");
  Valor->AtribuiPicture("9.999,99");
  auto* Data = CriaEntrada<TKvEditDate>(Form, "EdtData");
  CriaEntrada<TKvEditChar>(Form, "EdtFim");
  Nome->SetText("Ana");
  std::vector<std::string> Vistos;
  Nome->OnExit = [&](TComponent*) { Vistos.push_back(Nome->TextoEntrada() + "|" + Nome->Text()); };
  // Starts at -1 so that the 0 expected below can come only from the handler having run.
  long double ValorNaSaida = -1;
  Valor->OnExit = [&](TComponent*) { ValorNaSaida = Valor->ValorEntrada(); };
  Form.FinalizaCarga();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Nome);
    // {END} puts the caret after "Ana"; the typed text is then appended instead of landing
    // elsewhere in the box.
    Tecla("{END} Maria{TAB}");
    EXPECT_EQ(Nome->TextoEntrada(), "Ana Maria");
    Tecla("12,5{TAB}");
    EXPECT_EQ(ValorNaSaida, 0);
    EXPECT_EQ(Valor->ValorEntrada(), 12.5L);
    // Day, month and two-digit year without separators: 01, 02, 24 gives 1 February 2024.
    Tecla("010224{TAB}");
    EXPECT_EQ(Data->ValorEntrada(), EncodeDate(2024, 2, 1));
  });
  // A single entry also proves that the name box fired OnExit just once.
  EXPECT_EQ(Vistos, std::vector<std::string>{"Ana|Ana Maria"});
}

TEST(ControlesEntrada, DataImpossivelEsvaziadaAntesDoOnExit) {
  TForm Form(nullptr);
  auto* Data = CriaEntrada<TKvEditDate>(Form, "EdtData");
  auto* Outro = CriaEntrada<TKvEditChar>(Form, "EdtOutro");
  std::string VistoNoOnExit;
  Data->OnExit = [&](TComponent*) { VistoNoOnExit = Data->Text(); };
  Form.FinalizaCarga();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Data);
    // 31 February 2024 has all six digits but does not exist, so the date cannot be completed and
    // is emptied.
    Tecla("310224");
    TDriverSemJanela::Clica(*Outro);  // the mouse leaves without validating
    // The separators of the picture stay, so an emptied date reads as blanks between slashes and
    // not as an empty string.
    EXPECT_EQ(VistoNoOnExit, "  /  /  ");
    EXPECT_EQ(Data->ValorEntrada(), DataNula());
    TDriverSemJanela::Clica(*Data);
    Tecla("7");  // a part only is completed, not emptied
    TDriverSemJanela::Clica(*Outro);
    // Compares the day and its separator alone, leaving open which month and year complete the
    // date.
    EXPECT_EQ(Utf8::Copia(Data->Text(), 0, 3), "07/");
  });
}

TEST(ControlesEntrada, OrdemDaEntradaEDesabilitadoNaSaida) {
  TForm Form(nullptr);
  auto* Nome = CriaEntrada<TKvEditChar>(Form, "EdtNome");
  auto* Documento = CriaEntrada<TKvEditCnpjCpf>(Form, "EdtDocumento");
  auto* Fim = CriaEntrada<TKvEditChar>(Form, "EdtFim");
  std::vector<std::string> CorNoOnEnter;
  // The casts give the list one element type. Both controls share a handler that reads the colour
  // from the sender, so it records whether the focus colour was there when OnEnter fired.
  for (TWinControl* C : {static_cast<TWinControl*>(Nome), static_cast<TWinControl*>(Documento)})
    C->OnEnter = [&](TComponent* S) {
      CorNoOnEnter.push_back(static_cast<TControl*>(S)->Color() == clInfoBk ? "foco" : "antes");
    };
  int Saidas = 0;
  Nome->OnExit = [&](TComponent*) { ++Saidas; };
  Form.FinalizaCarga();
  ComFormAberto(Form, [&] {
    Form.FocusControl(Nome);
    Form.FocusControl(Documento);
    Form.FocusControl(Nome);
    Nome->SetEnabled(false);  // disabled while it has the focus
    Form.FocusControl(Fim);
    // Two departures, one count: the move to the document box fires OnExit, the move away while
    // disabled does not. The colour must still go back to clWindow, or the box would look focused.
    EXPECT_EQ(Saidas, 1);
    EXPECT_EQ(Nome->Color(), clWindow);
    Form.SetActiveControl(Nome);
    Nome->SetFocus();  // the active control, but disabled: the next one takes the focus
    EXPECT_EQ(Focado(Form), "EdtDocumento");
  });
  // The character edit colours itself before the form's OnEnter, the CNPJ/CPF edit after it.
  CorNoOnEnter.resize(3);
  // The entries compared are name, document, name. The SetFocus at the end can add a further entry
  // for the document box, which is why the list is cut to three first.
  EXPECT_EQ(CorNoOnEnter, (std::vector<std::string>{"foco", "antes", "foco"}));
}

// A key field numbered automatically cannot have decimals, so its picture loses them and the user
// is told. The third case has decimals too, but keeps them because its edit is not the toolbar's
// CampoChave.
TEST(ControlesEntrada, PictureDoCampoChaveSemDecimais) {
  const struct {
    const char* Nome;
    const char* Picture;
    const char* Resultado;
    bool Mensagem;
  } Casos[] = {
      {"DbEPk", "999.999,99", "999.999", true},
      {"DbEPk", "999.999", "999.999", false},
      {"DbEOutro", "999,99", "999,99", false},  // not the toolbar's key field
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Nome) + " " + C.Picture);
    TRoteiroInteracao Roteiro;
    TForm Form(nullptr);
    auto* Barra = new BarraChave::TKvToolBar(&Form);
    Barra->SetParent(&Form);
    auto* Pk = CriaEntrada<TKvDbEditNum>(Form, "DbEPk");
    auto* Outro = CriaEntrada<TKvDbEditNum>(Form, "DbEOutro");
    // Both edits use the same column, so the toolbar's CampoChave is what tells them apart.
    Pk->AtribuiDataField("PK");
    Outro->AtribuiDataField("PK");
    // Must be set before AtribuiPicture, since the corrected picture and the message are expected
    // right after that call.
    Barra->FCampoChave = Pk;
    auto* Edit = std::string(C.Nome) == "DbEPk" ? Pk : Outro;
    Edit->AtribuiPicture(C.Picture);
    EXPECT_EQ(Edit->Picture(), C.Resultado);
    if (C.Mensagem)
      EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{
                                      "Como o campo:PK é um campo de numeração automática,\nsua picture não pode ter "
                                      "decimais. Redefinindo a picture deste\nEdit de:999.999,99 para:999.999"});
    else
      EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

namespace {
// A document edit linked to a label whose caption follows the CNPJ or CPF mode, plus a second box
// that could take the focus if {ENTER} were accepted.
struct TTelaCnpjCpf {
  TForm Form{nullptr};
  TLabel* Rotulo;
  TKvEditCnpjCpf* Edit;
  TTelaCnpjCpf(bool PermiteTroca) {
    Rotulo = new TLabel(&Form);
    Rotulo->SetName("LblDocumento");
    Edit = CriaEntrada<TKvEditCnpjCpf>(Form, "EdtDocumento");
    Edit->Kovra()->AtribuiLabelAssociado(Rotulo);
    Edit->AtribuiPermiteTroca(PermiteTroca);
    CriaEntrada<TKvEditChar>(Form, "EdtOutro");
    Form.FinalizaCarga();
  }
};
}  // namespace

// A required control counts as empty by its kind: a number at zero, a
// picture with only its literals, a blank date; the whole validation runs.
TEST(ControlesEntrada, ObrigatoriosVaziosPeloTipo) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Valor = CriaEntrada<TKvEditNum>(Form, "EdtValor");
  Valor->AtribuiPicture("9.999,99");
  auto* Codigo = CriaEntrada<TKvEditChar>(Form, "EdtCodigo");
  Codigo->AtribuiPicture("99.999");
  auto* Data = CriaEntrada<TKvEditDate>(Form, "EdtData");
  auto* Nome = CriaEntrada<TKvEditChar>(Form, "EdtNome");
  for (TKovraProp* K : {Valor->Kovra(), Codigo->Kovra(), Data->Kovra(), Nome->Kovra()}) K->SetObrigatorio(true);
  // Makes the name's OnValida refuse even a filled box, until the test sets it to false.
  bool Recusa = true;
  Nome->Kovra()->OnValida = [&](TComponent*, bool& lValido) { lValido = !Recusa; };
  Form.FinalizaCarga();
  ComFormAberto(Form, [&] {
    // The steps build on each other: each fills the control refused before, so the refusal moves
    // on to the next one. In the last step the name is filled, yet OnValida still refuses it and
    // the focus stays there.
    const struct {
      const char* Preenche;
      const char* Recusado;
    } Passos[] = {{"", "EdtValor"},
                  {"EdtValor", "EdtCodigo"},
                  {"EdtCodigo", "EdtData"},
                  {"EdtData", "EdtNome"},
                  {"EdtNome", "EdtNome"}};
    for (const auto& P : Passos) {
      SCOPED_TRACE(P.Recusado);
      const std::string Preenche = P.Preenche;
      if (Preenche == "EdtValor") Valor->AtribuiAsFloat(1);
      // Five digits fill the picture "99.999"; its point is a literal and is not part of the value
      // given.
      if (Preenche == "EdtCodigo") Codigo->AtribuiAsTextSemLiterais("12345");
      if (Preenche == "EdtData") Data->AtribuiValorData(EncodeDate(2024, 2, 1));
      if (Preenche == "EdtNome") Nome->SetText("Ana");
      EXPECT_FALSE(ValidaCamposObrigatorios(Form));
      EXPECT_EQ(Focado(Form), P.Recusado);
    }
    Recusa = false;
    EXPECT_TRUE(ValidaCamposObrigatorios(Form));
  });
  // Five refusals but four messages: the one that comes from OnValida shows no required-field
  // text.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>(4, "Campo de preenchimento Obrigatório."));
}

// The empty required field refused by Enter keeps the message's text, shows
// in its own colour and is named by its caption in the status bar until filled.
TEST(ControlesEntrada, ObrigatorioVazioMarcadoENomeadoNaBarra) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Barra = new TKvStatusBar(&Form);
  Barra->SetName("StatusBar");
  Barra->SetParent(&Form);
  auto* Rotulo = new TLabel(&Form);
  Rotulo->SetName("LblNome");
  // The status bar is expected to show "Nome", without the accelerator mark and the colon.
  Rotulo->SetCaption("&Nome:");
  auto* Nome = CriaEntrada<TKvEditChar>(Form, "EdtNome");
  Nome->Kovra()->AtribuiLabelAssociado(Rotulo);
  Nome->Kovra()->SetObrigatorio(true);
  // With the focus colour off, a change of colour can come only from the empty mark.
  Nome->Kovra()->SetUsaCorFoco(false);
  CriaEntrada<TKvEditChar>(Form, "EdtOutro");
  Form.FinalizaCarga();
  const TColor Original = Nome->Color();
  ComFormAberto(Form, [&] {
    // The second {ENTER} checks that a repeated refusal keeps the mark and shows the message
    // again. Typing "Ana" then clears the mark and lets the focus move on.
    const struct {
      const char* Teclas;
      bool Marcado;
      const char* Focado;
    } Passos[] = {{"{ENTER}", true, "EdtNome"}, {"{ENTER}", true, "EdtNome"}, {"Ana{ENTER}", false, "EdtOutro"}};
    for (const auto& P : Passos) {
      SCOPED_TRACE(P.Teclas);
      Tecla(P.Teclas);
      EXPECT_EQ(Focado(Form), P.Focado);
      EXPECT_EQ(Nome->Kovra()->MarcadoVazio(), P.Marcado);
      EXPECT_EQ(Nome->Color() != Original, P.Marcado);
      if (P.Marcado) {
        EXPECT_EQ(Barra->Mensagem(), "Campo de preenchimento Obrigatório: Nome");
      }
    }
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>(2, "Campo de preenchimento Obrigatório."));
}

TEST(EditCnpjCpf, PadraoPermiteTrocaESemTrocaConfereONove) {
  {
    TTelaCnpjCpf T(true);  // as created
    ComFormAberto(T.Form, [&] {
      // A lone 9 is not a valid CNPJ. With switching allowed, the edit goes over to CPF and keeps
      // the focus; default and label follow.
      Tecla("9{ENTER}");
      EXPECT_EQ(Focado(T.Form), "EdtDocumento");
      EXPECT_EQ(T.Edit->Default(), ecCpf);
      EXPECT_EQ(T.Rotulo->Caption(), "C.P.F.");
    });
  }
  // Created after the first screen is gone, so it holds the messages of the screen without
  // switching alone.
  TRoteiroInteracao Roteiro;
  TTelaCnpjCpf T(false);
  ComFormAberto(T.Form, [&] {
    Tecla("9{ENTER}");
    EXPECT_EQ(Focado(T.Form), "EdtDocumento");
    EXPECT_EQ(T.Edit->Picture(), "NN.NNN.NNN/NNNN-99");
    T.Edit->AtribuiDefault(ecCpf);  // without switching: only the mode of the check changes
    EXPECT_EQ(T.Edit->Picture(), "NN.NNN.NNN/NNNN-99");
    EXPECT_EQ(T.Edit->ModoCnpjCpf(), ecCpf);
    EXPECT_EQ(T.Edit->Default(), ecCnpj);
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"C.N.P.J. inválido . . ."});
}

namespace {
// The members are destroyed in reverse order: the form with its controls first, then the data
// source, then the dataset they read from.
struct TTelaDbCnpjCpf {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TLabel* Rotulo;
  TKvDbEditCnpjCpf* Edit;
  // Records: CNPJ only, CPF only, neither, both.
  TTelaDbCnpjCpf() {
    // The sizes fit the formatted numbers: 18 characters for "11.222.333/0001-81" and 14 for
    // "529.982.247-25".
    Dados.FieldDefs = {{.Name = "Cnpj", .DataType = TFieldType::ftString, .Size = 18},
                       {.Name = "Cpf", .DataType = TFieldType::ftString, .Size = 14}};
    Dados.CreateDataSet();
    const std::pair<const char*, const char*> Linhas[] = {{"11.222.333/0001-81", nullptr},
                                                          {nullptr, "529.982.247-25"},
                                                          {nullptr, nullptr},
                                                          {"11.222.333/0001-81", "529.982.247-25"}};
    for (const auto& [Cnpj, Cpf] : Linhas) {
      Dados.Append();
      // A null entry is skipped, so the column stays null instead of holding an empty text.
      if (Cnpj) Dados.FieldByName("Cnpj").SetAsString(Cnpj);
      if (Cpf) Dados.FieldByName("Cpf").SetAsString(Cpf);
      Dados.Post();
    }
    Dados.First();
    Fonte.SetDataSet(&Dados);
    Rotulo = new TLabel(&Form);
    Rotulo->SetName("LblDocumento");
    Edit = CriaEntrada<TKvDbEditCnpjCpf>(Form, "DbEDocumento");
    Edit->Kovra()->AtribuiLabelAssociado(Rotulo);
    Edit->AtribuiDataSource(&Fonte);
    Edit->AtribuiDataFieldCnpj("Cnpj");
    Edit->AtribuiDataFieldCpf("Cpf");
    CriaEntrada<TKvEditChar>(Form, "EdtOutro");
    Form.FinalizaCarga();
  }
  // Detaches the source from the dataset while the form, the edit and the dataset all still exist.
  ~TTelaDbCnpjCpf() { Fonte.SetDataSet(nullptr); }
};
}  // namespace

TEST(DbEditCnpjCpf, NavegacaoMostraAColunaComNumero) {
  TTelaDbCnpjCpf T;
  T.Edit->AtribuiDefault(ecCpf);
  // The order of the records matters. Record 3 falls back to the CPF default, so record 4, which
  // has both numbers, is reached in CPF mode and stays in it.
  const struct {
    int Registro;
    const char* Campo;
    const char* Caption;
    const char* Texto;
  } Casos[] = {
      {2, "Cpf", "C.P.F.", "529.982.247-25"},
      {1, "Cnpj", "C.N.P.J.", "11.222.333/0001-81"},
      {3, "Cpf", "C.P.F.", "   .   .   -  "},          // neither: the default
      {4, "Cpf", "C.P.F.", "529.982.247-25"},          // both: the mode stays
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Registro);
    T.Dados.SetRecNo(C.Registro);
    EXPECT_EQ(T.Edit->DataField(), C.Campo);
    EXPECT_EQ(T.Rotulo->Caption(), C.Caption);
    EXPECT_EQ(T.Edit->Text(), C.Texto);
  }
}

TEST(DbEditCnpjCpf, TrocaEmEdicaoLimpaAOutraColuna) {
  TTelaDbCnpjCpf T;
  // Reached from record 1 in CNPJ mode, so with both columns filled the edit starts on the CNPJ.
  T.Dados.SetRecNo(4);
  EXPECT_EQ(T.Edit->DataField(), "Cnpj");
  ComFormAberto(T.Form, [&] {
    T.Dados.Edit();
    T.Edit->SelectAll();
    // The 9 replaces the whole CNPJ and fails as one, which switches the edit to CPF. The CNPJ
    // column becomes null, and the text shown is the CPF already stored in the record.
    Tecla("{DEL}9{ENTER}");
    EXPECT_EQ(Focado(T.Form), "DbEDocumento");
    EXPECT_EQ(T.Edit->DataField(), "Cpf");
    EXPECT_TRUE(T.Dados.FieldByName("Cnpj").IsNull());
    EXPECT_EQ(T.Edit->Text(), "529.982.247-25");
    EXPECT_EQ(T.Rotulo->Caption(), "C.P.F.");
  });
}

TEST(DbEditCnpjCpf, ColunasDeUmModoSo) {
  {
    // FinalizaCarga is not called here, so the edit is still loading when its columns are
    // assigned.
    TForm Form(nullptr);
    auto* Edit = CriaEntrada<TKvDbEditCnpjCpf>(Form, "DbECpf");
    Edit->AtribuiDataFieldCpf("Cpf");
    Edit->AtribuiDataFieldCnpj("");  // while loading, only a CPF column: CPF becomes the default
    EXPECT_EQ(Edit->Default(), ecCpf);
    EXPECT_EQ(Edit->ModoDocumento(), ecCpf);
    EXPECT_EQ(Edit->DataField(), "Cpf");
  }
  TTelaDbCnpjCpf T;
  // The default is CNPJ at this point, so the CPF column is the one that goes.
  T.Edit->AtribuiPermiteTroca(false);  // no switching: the other mode's column is dropped
  EXPECT_EQ(T.Edit->DataFieldCpf(), "");
  EXPECT_EQ(T.Edit->DataField(), "Cnpj");
  EXPECT_FALSE(T.Edit->CamposConsistentes());
  T.Dados.SetRecNo(2);  // a CPF record does not switch any more
  EXPECT_EQ(T.Edit->DataField(), "Cnpj");
  EXPECT_EQ(T.Rotulo->Caption(), "C.N.P.J.");
}
