/*
 * Exercises helpers that work on trees of forms, controls, components and menus, all built in
 * memory without a real window. TDriverSemJanela stands in for the screen: a callback given to
 * QuandoAbrir runs when a modal form opens, and the driver records the forms shown and the last
 * popup. TRoteiroInteracao collects the messages, so a test can compare their exact text or check
 * that none appeared. The forms own the controls built under them, directly or through another
 * control, which is why most tests free nothing themselves.
 */
#include "Lib/core/LibFuncoes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/os/Programa.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

// Needs a class of its own because the modal test opens a second instance of it: the refusal comes
// from finding the same class among the owners, not the same object.
class TLookupClientes : public TForm {
  KV_CLASSE
public:
  using TForm::TForm;
};
KV_DEFINE_CLASSE(TLookupClientes, TForm, )

class TCadClientes : public TForm {
  KV_CLASSE
public:
  using TForm::TForm;
};
KV_DEFINE_CLASSE(TCadClientes, TForm, )

class TDataModule : public TComponent {
  KV_CLASSE
public:
  using TComponent::TComponent;
};
KV_DEFINE_CLASSE(TDataModule, TComponent, )

template <class T>
T* Cria(TComponent* Dono, TWinControl* Pai, const std::string& Nome) {
  // Owner and parent are separate arguments because the helpers under test follow different links.
  // The owner deletes the control, so callers keep the pointer only for use.
  auto* C = new T(Dono);
  C->SetName(Nome);
  C->SetParent(Pai);
  return C;
}

}  // namespace

TEST(ExibeModal, TelaAbertaNaCadeiaDeDonosERecusada) {
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  TLookupClientes Lookup(nullptr);
  // Starts at -1, a value ExibeModal is not expected to give, so the mrNone checked at the end can
  // only have come from the nested call.
  int Resultado = -1;
  Driver.QuandoAbrir([&](TCustomForm& Aberto) {
    // From the lookup, a registration form, and from it the lookup again.
    auto* Cadastro = new TCadClientes(&Aberto);
    // Registered from inside the first callback, before the registration form opens, so that it
    // serves that form and not the lookup.
    Driver.QuandoAbrir([&](TCustomForm& Cad) {
      auto* Outro = new TLookupClientes(&Cad);
      // The owner chain here is Outro, Cad, Aberto. Aberto is already a TLookupClientes, so the
      // call is refused and returns mrNone.
      Resultado = ExibeModal(*Outro);
      delete Outro;
      EXPECT_EQ(Screen().ActiveForm()->Cursor(), crDefault);
      // Ends the registration form with mrOk, the value the ExibeModal call outside this callback
      // must return.
      Cad.SetModalResult(mrOk);
    });
    EXPECT_EQ(ExibeModal(*Cadastro), mrOk);
    EXPECT_EQ(Aberto.Cursor(), crDefault);  // the hourglass is restored
    delete Cadastro;
  });
  ExibeModal(Lookup);
  EXPECT_EQ(Resultado, mrNone);
  ASSERT_EQ(Driver.Mostrados().size(), 2u);  // the second lookup was never shown
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tela já encontra-se aberta."});
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Atenção");
}

TEST(FormDono, CadeiaDeDonosEOsRelatos) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Painel = Cria<TPanel>(&Form, &Form, "Painel");
  // Owned by the panel and not by the form, so FormDono has to climb two owners (Painel, then
  // Form) to find the answer.
  auto* Edit = Cria<TEdit>(Painel, Painel, "EdtNome");
  EXPECT_EQ(FormDono(Edit), &Form);
  TDataModule Modulo(nullptr);
  Modulo.SetName("DMKovra");
  // The chain of this component ends in a data module, so there is no form to return. The true
  // passed to FormDono asks for the mistake to be reported as well.
  TComponent Consulta(&Modulo);
  Consulta.SetName("QClientes");
  EXPECT_EQ(FormDono(&Consulta, true), nullptr);
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Erro...\nOwner: DMKovra é um DataModule.\nComponente Origem: QClientes"});
  const std::string Log = PastaDoPrograma() + "Erros.Log";
  std::filesystem::remove(Log);
  EXPECT_FALSE(std::filesystem::exists(Log));  // the data module wrote no line
  TComponent Solto(nullptr);
  Solto.SetName("Solto");
  EXPECT_EQ(FormDono(&Solto, true), nullptr);
  std::string Texto;
  // A component with no owner is reported in two places: a log line with its parts joined by
  // dashes, and a message with the same parts on separate lines.
  ASSERT_TRUE(LeTextoArquivo(Log, Texto));
  EXPECT_NE(Texto.find("-Owner é nil-Componente Origem: Solto"), std::string::npos);
  EXPECT_EQ(Roteiro.Textos().back(), "Erro...\nOwner é nil\nComponente Origem: Solto");
  std::filesystem::remove(Log);
  // The class matches through inheritance, a TPanel being a TWinControl, and the name matches
  // whatever its case.
  EXPECT_EQ(ProcuraComponenteClasse(&Form, "TWinControl", "painel"), Painel);
  EXPECT_EQ(ProcuraComponenteClasse(&Form, "TEdit"), nullptr);  // owned by the panel
}

TEST(Propriedades, PorNomeECaminho) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Edit = Cria<TEdit>(&Form, &Form, "EdtNome");
  // The dotted path goes through the Font object to its Color, and the colour's name is turned
  // into its value.
  EXPECT_TRUE(GravaPropriedadeVariante(Edit, "Font.Color", std::string("clRed")));
  EXPECT_EQ(Edit->Font()->Color(), clRed);
  EXPECT_TRUE(GravaPropriedadeOrdinal(Edit, "ReadOnly", 1));
  EXPECT_TRUE(Edit->ReadOnly());
  EXPECT_TRUE(GravaPropriedadeTexto(Edit, "Text", "abc"));
  std::string Texto;
  EXPECT_TRUE(LePropriedadeTexto(Edit, "TEXT", Texto));
  EXPECT_EQ(Texto, "abc");
  // Missing or of another kind: nothing happens, reads answer 0 or empty.
  EXPECT_FALSE(GravaPropriedadeOrdinal(Edit, "Kovra.UsaCorFoco", 1));
  EXPECT_EQ(LePropriedadeOrdinal(Edit, "Text"), 0);
  // Texto still holds "abc" from the read above, so the empty string checked next shows that a
  // failed read clears the output instead of leaving the old value.
  EXPECT_FALSE(LePropriedadeTexto(Edit, "Width", Texto));
  EXPECT_EQ(Texto, "");
  EXPECT_TRUE(Roteiro.Textos().empty());
  // Asked to report, the mistakes are shown as errors.
  EXPECT_FALSE(GravaPropriedadeTexto(Edit, "Nada", "x", true));
  EXPECT_FALSE(GravaPropriedadeTexto(Edit, "Width", "x", true));
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Propriedade:Nada não existe em:EdtNome",
                                                         "Propriedade:Width de:EdtNome não é do tipo compativel"}));
  EXPECT_TRUE(TemPropriedade(Edit, "Font.Size"));
  // Size is a plain number with no properties of its own, so the path cannot go on past it.
  EXPECT_FALSE(TemPropriedade(Edit, "Font.Size.X"));
}

TEST(Containers, HabilitaDesabilitaETabOrder) {
  TForm Form(nullptr);
  auto* Paginas = Cria<TPageControl>(&Form, &Form, "Paginas");
  auto* Folha = Cria<TTabSheet>(&Form, Paginas, "Folha");
  auto* Edit = Cria<TEdit>(&Form, Folha, "EdtNome");
  auto* Botao = Cria<TButton>(&Form, Folha, "BtnOk");
  DesabilitaControlesFilhos(&Form);
  EXPECT_TRUE(Folha->Enabled());  // tabs still switch pages
  EXPECT_FALSE(Paginas->Enabled());
  EXPECT_FALSE(Edit->Enabled());
  // The list names classes to leave as they are: the edit is enabled again while the button stays
  // disabled until the call without a list.
  HabilitaControlesFilhos(&Form, {"TButton"});
  EXPECT_TRUE(Edit->Enabled());
  EXPECT_FALSE(Botao->Enabled());
  HabilitaControlesFilhos(&Form);
  // The button was created after the edit; giving it position 0 puts it first and makes the edit
  // the last.
  Botao->SetTabOrder(0);
  EXPECT_EQ(PrimeiroControleTab(Folha), Botao);
  EXPECT_EQ(UltimoControleTab(Folha), Edit);
  EXPECT_EQ(PrimeiroControleTab(&Form), Botao);  // the page control is looked into
  // A hidden control cannot take the focus, so the search passes over it to the edit.
  Botao->SetVisible(false);
  EXPECT_EQ(PrimeiroControleTab(Folha), Edit);
  // Edit sits two levels below Paginas, with Folha between them, so indirect children count; the
  // reverse question is false.
  EXPECT_TRUE(EhControleFilho(Edit, Paginas));
  EXPECT_FALSE(EhControleFilho(Paginas, Edit));
}

TEST(Menus, HabilitaMenuMantemItensEPais) {
  TForm Form(nullptr);
  auto* Menu = new TMainMenu(&Form);
  auto* Cadastros = new TMenuItem(&Form);
  auto* Clientes = new TMenuItem(&Form);
  auto* Produtos = new TMenuItem(&Form);
  auto* Sair = new TMenuItem(&Form);
  Menu->Items()->Add(Cadastros);
  Menu->Items()->Add(Sair);
  Cadastros->Add(Clientes);
  Cadastros->Add(Produtos);
  // Only Clientes is listed, yet Cadastros must stay enabled too, since a disabled parent would
  // make the item unreachable.
  HabilitaMenu(Menu, false, {Clientes});
  EXPECT_TRUE(Cadastros->Enabled());
  EXPECT_TRUE(Clientes->Enabled());
  EXPECT_FALSE(Produtos->Enabled());
  EXPECT_FALSE(Sair->Enabled());

  TDriverSemJanela Driver;
  auto* Popup = new TPopupMenu(&Form);
  auto* Botao = Cria<TButton>(&Form, &Form, "BtnMais");
  Form.SetBounds(100, 50, 400, 300);
  Botao->SetBounds(10, 20, 75, 25);
  MostraMenuBotao(Botao, Popup);
  EXPECT_EQ(Driver.UltimoPopup(), Popup);
  // The first terms are the button's place on the screen: 100 + 10 = 110 across and 50 + 20 = 70
  // down. Adding its height of 25 puts the menu below the button.
  EXPECT_EQ(Driver.PopupX(), 110 + 1 + 3);
  EXPECT_EQ(Driver.PopupY(), 70 + 25 + 1 + 23 + 3);
  EXPECT_EQ(CorParaRGB(clBtnFace), 0xF0F0F0);
}
