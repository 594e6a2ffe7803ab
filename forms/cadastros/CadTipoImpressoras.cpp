/*
 * Maintains printer types and opens that maintenance on a printer name handed in by the caller.
 * The definition table describes the screen, and its factory builds a subclass that adds a menu of
 * ready-made cut commands and ties two fields to the chosen driver. HabilitaPorDriver holds that
 * rule and is called from three places: on a scroll to another row, after the driver lookup
 * refreshes, and after the toolbar changes the editing mode. The opening function looks the name
 * up first, then leaves the start of the edit or insert to the screen's first OnShow.
 */
#include "forms/cadastros/CadTipoImpressoras.h"

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Forms.h"

namespace {

// The cut commands of known printers, as formulas.
const struct {
  // Becomes the menu item's component name, so it must be unique within the form and a valid
  // identifier.
  const char* Nome;
  const char* Caption;
  // The formula is stored in the field as this text, not as the bytes it stands for: choosing
  // Bematech writes CHR(27) || "w" literally.
  const char* Comando;
} Predefinidos[] = {
    {"imCorteElgin", "Elgin", "CHR(27) || \"i\""},
    {"imCorteDieBold", "DieBold / Mecaf", "CHR(27) || \"i\""},
    {"imCorteTotal", "Genérico Corte Total", "CHR(27) || \"i\""},
    {"imCorteEpson", "Epson", "CHR(29) || \"V\" + CHR(0)"},
    {"imCorteDaruma", "Daruma", "CHR(27) || \"m\""},
    {"imCorteParcial", "Genérico Corte Parcial", "CHR(27) || \"m\""},
    {"imCorteBematech", "Bematech", "CHR(27) || \"w\""},
};

// The margin only for graphic printers (7), the cut command only for driver 1.
void HabilitaPorDriver(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // The driver rule can only narrow the editing state: while browsing, both fields stay disabled
  // whatever the driver.
  const bool Editando = D.State() == TDataSetState::dsInsert || D.State() == TDataSetState::dsEdit;
  const TField* Campo = D.FindField("FK_DRIVERIMPRESSORA");
  // A missing field counts as driver 0, as does a row with no driver yet if it reads as zero; 0
  // matches neither case, so both fields are disabled.
  const int Driver = Campo ? Campo->AsInteger() : 0;
  Tela.ControleDoCampo("AvancoEsquerda")->SetEnabled(Editando && Driver == 7);
  Tela.ControleDoCampo("ComandoCorte")->SetEnabled(Editando && Driver == 1);
}

// Exists for the parts the table can't express: the popup menu and the two hooks that need the
// screen's own controls. The rest comes from TTelaGenerica and the definition.
class TCadTipoImpressoras : public TTelaGenerica {
public:
  TCadTipoImpressoras(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    // The form owns the menu and its items and frees them with itself, so nothing here deletes
    // them.
    auto* Menu = new TPopupMenu(this);
    Menu->SetName("PMComandoCorte");
    for (const auto& P : Predefinidos) {
      auto* Item = new TMenuItem(this);
      Item->SetName(P.Nome);
      Item->SetCaption(P.Caption);
      const std::string Comando = P.Comando;
      // Each item captures its own copy of the command. A click while the dataset is browsing is
      // ignored, since the field can be written only in an insert or an edit.
      Item->OnClick = [this, Comando](TComponent*) {
        TKvClientDataSet& D = DataSet();
        if (D.State() == TDataSetState::dsInsert || D.State() == TDataSetState::dsEdit) D.FieldByName("COMANDOCORTE").SetAsString(Comando);
      };
      Menu->Items()->Add(Item);
    }
    ControleDoCampo("ComandoCorte")->SetPopupMenu(Menu);
    // Relies on Fk_DriverImpressora being declared as a Lookup in the definition below; the
    // field's name and type there must stay in step with this cast.
    auto* Driver = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("Fk_DriverImpressora"));
    // Applies the rule as soon as the lookup shows another driver, before the row is posted: going
    // from driver 7 to driver 1 disables the margin and enables the cut command.
    Driver->OnAfterDisplayEdits = [this](TComponent*) { HabilitaPorDriver(*this); };
    // After the toolbar enables the fields for an insert or an edit.
    const auto Edicao = Barra().OnAfterModoEdicao;
    // Wraps the handler already set instead of replacing it, so what was hooked there still runs.
    // The order matters: the driver rule has to come last, or the general enabling would undo it.
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      HabilitaPorDriver(*this);
    };
  }
};

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela CadTipoImpressoras{
    .Classe = "TCadTipoImpressoras",
    .Caption = "Tipo Impressora",
    .Rotina = "AbreCadTipoImpressoras",
    .Argumentos = "nome",
    .Modulo = "DMLib",
    .Provedor = "dspCadTipoImpressora",
    .DataSet = "cdsTipoImpressoras",
    .Barra = {.Tabela = "TIPOIMPRESSORA",
              .Generator = "G_TIPOIMPRESSORA",
              .Numeracao = "TIPOS IMPRESSORAS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Nome|Nome;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Obrigatorio = true,
                .Digitos = 6, .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Nome", .Caption = "Nome", .Tamanho = 60, .Obrigatorio = true},
               {.Campo = "Fk_DriverImpressora", .Caption = "Driver Impressora", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "DriverImpressora"},
               {.Campo = "AvancoEsquerda", .Caption = "Avanço Esquerda:", .Tipo = TTipoCampo::Numero, .Digitos = 2},
               {.Campo = "ComandoCorte", .Caption = "Comando Corte - Guilhotina", .Tamanho = 100,
                .TamanhoDigitado = 60}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Codigo"},
                {.Campo = "Nome", .Titulo = "Nome"},
                {.Campo = "Descricao", .Titulo = "Driver"}},
    .Padroes = {{"AvancoEsquerda", "6"}},
    .Eventos = {{"cdsTipoImpressoras", "AfterScroll", HabilitaPorDriver}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // The lambda names the very table it is stored in. That is no circle, because it only refers
      // to the table and runs later, when a screen is created.
      extern const DefinicaoTela CadTipoImpressoras;
      return new TCadTipoImpressoras(Dono, CadTipoImpressoras);
    },
};
#pragma GCC diagnostic pop

// Builds the screen through the table's factory so that it gets the menu and the driver rule; the
// unique_ptr destroys it on each way out.
void AbreCadTipoImpressoras(TComponent* Dono, const std::string& NomeDriver) {
  std::unique_ptr<TTelaGenerica> Tela(CadTipoImpressoras.Fabrica(Dono));
  auto Consulta = ConsultaTela("Cadastros.TipoImpressoraPorNome");
  Consulta->Params.ParamByName("NOME").Value = TValor::Texto(NomeDriver);
  Consulta->Abre();
  // A key of 0 stands for "no printer type with this name" and decides below between editing and
  // inserting.
  const int Pk = Consulta->IsEmpty() ? 0 : Consulta->FieldByName("PK").AsInteger();
  if (!Tela->Abre(Pk)) return;
  // Once shown: the row of the name edited, or a new one with the name.
  TTelaGenerica& T = *Tela;
  // The lambda keeps its own Usado flag, hence mutable, so showing the form again does not start a
  // second edit or insert. It may hold the screen by reference because the screen outlives the
  // modal loop below.
  T.OnShow = [&T, Pk, NomeDriver, Usado = false](TComponent*) mutable {
    if (Usado) return;
    Usado = true;
    // With a name found under key 15 the row goes into edit; with an unknown name a new row
    // starts; with no match and an empty name the screen just opens for browsing.
    if (Pk) {
      // Pressing the toolbar's button, rather than calling the dataset, takes the same path as the
      // user, including the toolbar's own handling of the mode.
      T.Barra().BotaoAltera()->Click();
    } else if (!NomeDriver.empty()) {
      T.Barra().BotaoInclue()->Click();
      // Must follow the click on insert, which puts the dataset into a state where the field can
      // be written.
      T.DataSet().FieldByName("NOME").SetAsString(NomeDriver);
    }
  };
  Tela->ShowModal();
}
