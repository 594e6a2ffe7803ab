// A dialog over its caller's rows, built from a definition: the heights of
// a layout's areas read from a real database by the caller, typed in the
// dialog's field (by its button or Enter in the grid), summed under its grid as they are posted, kept by "&Confirma", returned to
// the rows' save point by "C&ancela" and Esc, and only shown when read-only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/comum/TelaDadosChamador.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

using Driver = TDriverSemJanela;

// Drives a data dialog over a dataset that belongs to the caller and checks what the dataset holds
// after each way out. The definition here names the grid's columns, the edit field, the button and
// the total; the fixture supplies the rows and the helpers that type into the dialog. A callback
// registered before the dialog is opened does the typing and closes it, and the value returned by
// the opening call and the caller's rows are checked afterwards. The function-local static keeps
// one definition alive for all the calls, which matters because a reference is returned.
const DefinicaoTela& DialogoAlturas() {
  static const DefinicaoTela Tela{
      .Classe = "TLancaAlturasTeste",
      .Caption = "Lançamento de Alturas",
      .DataSet = "cdsAlturas",
      .Tipo = TTipoTela::Dialogo,
      .Campos = {{.Campo = "AlturaLinha", .Caption = "Altura", .Tipo = TTipoCampo::Numero, .Digitos = 3}},
      .Colunas = {{.Campo = "Codigo", .Titulo = "Ordem", .Largura = 5},
                  {.Campo = "Fk_TipoAreaRelatorio", .Titulo = "Tipo", .Largura = 5},
                  {.Campo = "AlturaLinha", .Titulo = "Altura", .Largura = 8}},
      .Botoes = {{"BtnQuantidade", "[ ENTER ] Quantidade"}},
      .Eventos = {{"BtnQuantidade", "OnClick",
                   [](TTelaGenerica& T) { T.FocusControl(T.ControleDoCampo("AlturaLinha")); }},
                  {"GrdAlturas", "OnKeyDown",
                   [](TTelaGenerica& T) { T.FocusControl(T.ControleDoCampo("AlturaLinha")); }, Teclas::VK_RETURN}},
      .Totais = {{.Nome = "TotalLancado", .Campo = "AlturaLinha", .Titulo = "Total Lançado", .Formato = "0"}},
  };
  return Tela;
}

class TelaDadosChamador : public ::testing::Test {
protected:
  void SetUp() override { PreparaItens(Sessao, 3); }

  // The caller's areas of layout 1, the third already changed to 33 by the caller.
  std::unique_ptr<TKvClientDataSet> AreasDoChamador() {
    auto D = std::make_unique<TKvClientDataSet>();
    // The aggregate carries the same name as the definition's total, and the dialog shows it in
    // the edit named "Ed" plus that name. It sums the rows in memory, so it follows edits that
    // never reach the database.
    D->CriaAgregado("TotalLancado", {TFuncaoAgregado::Soma, "ALTURALINHA", ""});
    Sessao.LeDataSet(*D,
                     "select PK, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA from AREASRELATORIO"
                     " where FK_LAYOUTSCUSTOMIZADOS = 1 order by CODIGO");
    // The third row is edited and posted before the dialog exists. A cancel must therefore keep
    // this 33: going back further than the dialog's own start would lose the caller's work.
    D->Last();
    D->Edit();
    D->FieldByName("ALTURALINHA").SetAsInteger(33);
    D->Post();
    D->First();
    return D;
  }
  static std::string Alturas(TClientDataSet& D) {
    std::string R;
    // Record numbers run from 1 to RecordCount. The heights are joined by single spaces, as in "10
    // 20 33", and an empty dataset gives an empty string.
    for (int I = 1; I <= D.RecordCount(); ++I)
      D.LeRegistro(I, [&] { R += (R.empty() ? "" : " ") + D.FieldByName("ALTURALINHA").AsString(); });
    return R;
  }
  // "[ ENTER ] Quantidade", or Enter in the grid, and the height typed, on the current area.
  static void DigitaAltura(TCustomForm& F, bool PeloBotao, const std::string& Altura) {
    // Both branches end with the focus in the height field, through the definition's hooks: the
    // button's OnClick, or the grid's OnKeyDown for Enter. The grid is clicked first because the
    // key goes to the focused control.
    if (PeloBotao) {
      Driver::Clica(*Driver::Procura<TControl>(F, "BtnQuantidade"));
    } else {
      Driver::Clica(*Driver::Procura<TControl>(F, "GrdAlturas"));
      Driver::Pressiona(Teclas::VK_RETURN);
    }
    // Selecting the whole text makes the typed digits replace the old height instead of joining
    // it.
    Driver::Procura<TKvDbEditNum>(F, "DBEDAlturaLinha")->SelectAll();
    Driver::Digita(Altura);
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  static std::string Total(TCustomForm& F) { return Driver::Procura<TEdit>(F, "EdTotalLancado")->Text(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(TelaDadosChamador, ConfirmaGuardaCancelaVoltaAoPontoSalvo) {
  const struct {
    const char* Saida;
    void (*Sai)(TCustomForm&);
    bool Confirmado;
    const char* Depois;
  } Casos[] = {
      {"C&ancela", [](TCustomForm& F) { Driver::Clica(*Driver::Procura<TControl>(F, "BtnCancela")); }, false,
       "10 20 33"},
      {"Esc", [](TCustomForm&) { Driver::Pressiona(Teclas::VK_ESCAPE); }, false, "10 20 33"},
      {"&Confirma", [](TCustomForm& F) { Driver::Clica(*Driver::Procura<TControl>(F, "BtnConfirma")); }, true,
       "45 7 33"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Saida);
    // Each case reads its own dataset again, so the heights left by one exit cannot reach the
    // next. The same starting total of 63 in every case also shows that the dialog left the
    // database rows alone.
    auto Areas = AreasDoChamador();
    std::string TotalInicial, TotalDigitado;
    // The callback has to be registered before the dialog opens, since it is what closes it. It
    // captures locals by reference, which is valid because it runs while the opening call below is
    // still in progress.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TotalInicial = Total(F);
      DigitaAltura(F, true, "45");
      auto& Grid = *Driver::Procura<TKvDbGrid>(F, "GrdAlturas");
      Driver::Clica(Grid);
      Driver::Pressiona(Teclas::VK_DOWN);
      DigitaAltura(F, false, "7");
      Driver::Clica(Grid);
      Driver::Pressiona(Teclas::VK_DOWN);
      // Read after moving off the second row. The total starts at 10 + 20 + 33 = 63 and becomes 45
      // + 7 + 33 = 85.
      TotalDigitado = Total(F);
      C.Sai(F);
    });
    EXPECT_EQ(AbreDialogoDados(DialogoAlturas(), nullptr, *Areas, false), C.Confirmado);
    EXPECT_EQ(TotalInicial, "63");
    EXPECT_EQ(TotalDigitado, "85");
    // Both cancelling exits must undo two rows already posted, not just the one being edited.
    EXPECT_EQ(Alturas(*Areas), C.Depois);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(TelaDadosChamador, SomenteConsultaSoOfereceSair) {
  auto Areas = AreasDoChamador();
  Janelas.QuandoAbrir([](TCustomForm& F) {
    // The buttons are looked up and dereferenced, so they must exist and be hidden rather than be
    // left out of the dialog.
    for (const char* Nome : {"BtnConfirma", "BtnQuantidade"})
      EXPECT_FALSE(Driver::Procura<TControl>(F, Nome)->Visible()) << Nome;
    auto* Sair = Driver::Procura<TControl>(F, "BtnCancela");
    EXPECT_TRUE(Sair->Visible());
    EXPECT_EQ(Sair->Caption(), "&Sair");
    EXPECT_FALSE(Driver::Procura<TControl>(F, "DBEDAlturaLinha")->Enabled());
    Driver::Clica(*Sair);
  });
  // Leaving a read-only dialog counts as not confirmed.
  EXPECT_FALSE(AbreDialogoDados(DialogoAlturas(), nullptr, *Areas, true));
  EXPECT_EQ(Alturas(*Areas), "10 20 33");
}

}  // namespace
