/*
 * Shows the cash movement kinds the server lists in a grid, lets the user mark some, and copies
 * the marked ones into the caller's list. The marks live in a client-side column of cdsOperacoes,
 * so the caller's list is untouched until the dialog is confirmed.
 * AbreSelecaoOperacaoOperacoesCaixa sets the order: Abre, then Carrega to read the kinds and set
 * the marks, then the modal loop, then Substitui. Grid, buttons and keys all end in the same
 * marking methods.
 */
#include "forms/balcao/SelecaoOperacaoOperacoesCaixa.h"

#include <algorithm>
#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela SelecaoOperacaoOperacoesCaixa;

namespace {

bool OperacaoMarcada(const TClientDataSet& D) { return D.FieldByName("CalcMarcado").AsString() == "X"; }

}  // namespace

TSelecaoOperacaoOperacoesCaixa::TSelecaoOperacaoOperacoesCaixa(TComponent* Dono)
    : TTelaGenerica(Dono, SelecaoOperacaoOperacoesCaixa) {
  SetKeyPreview(true);
  ShOperacoes.ChildName = "DMSelecaoOperacoesCaixa";
  // Without a client data module the connection simply gets no parent here.
  if (TDMClient* Cliente = DMClient()) ShOperacoes.ParentConnection = &Cliente->SCGeralLoja;
  cdsOperacoes.RemoteServer = &ShOperacoes;
  cdsOperacoes.ProviderName = "dspSelOperacoesCaixa";
  // An internally calculated field is stored with the client's rows and can be edited like data,
  // though the provider doesn't supply it. It is created before the dataset is opened by Carrega.
  cdsOperacoes.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsOperacoes.SetDataSet(&cdsOperacoes);

  TDisposicao D(PanelDados(), 0, 8, 6);
  DBGOperacoes = CriaEm<TKvDbGrid>(*this, PanelDados(), "DBGOperacoes");
  DBGOperacoes->SetDataSource(&dsOperacoes);
  DBGOperacoes->SetHeight(240);
  const int Largura = PoeColunas(*DBGOperacoes, {{.Campo = "CalcMarcado", .Titulo = "Marcado", .Largura = 7},
                                                  {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 30}});
  DBGOperacoes->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // The answer comes from the dataset's current row, so it counts on the dataset standing on the
  // row being painted.
  DBGOperacoes->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = OperacaoMarcada(cdsOperacoes); };
  D.Campo("", *DBGOperacoes, std::max(Largura, 440));
  auto* BtnMarca = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarca, 170);
  BotoesMarcaTodos(*this, D, "", [this](bool Valor) { MarcaTodos(Valor); });

  TControl* BtnConfirma = &dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma->SetCaption("&Confirma");
  // Confirming only ends the modal loop; the list is written afterwards, by the function that
  // opened the dialog.
  BtnConfirma->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
  dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) {
    SetModalResult(mrCancel);
  };
  // Key preview brings the keys here before the focused control. Space is left alone when BtnMarca
  // has the focus, because the button turns it into its own click and the row would be toggled
  // twice. Escape works even with the dataset closed; the marking keys don't.
  OnKeyDown = [this, BtnMarca](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (Key == Teclas::VK_ESCAPE) SetModalResult(mrCancel);
    else if (!cdsOperacoes.Active()) return;
    else if (Key == Teclas::VK_SPACE && ActiveControl() != BtnMarca) MarcaDesmarca();
    else if (Key == Teclas::VK_ADD) MarcaTodos(true);
    else if (Key == Teclas::VK_SUBTRACT) MarcaTodos(false);
    else return;
    // Reached only by keys handled above; zeroing the key stops the focused control from acting on
    // it too.
    Key = 0;
  };
  SetClientWidth(std::max(ClientWidth(), DBGOperacoes->Left() + DBGOperacoes->Width() + 8));
  // The difference is the height the window needs outside the panel. With a client height of 400
  // and a panel of 350, 50 is added to the height the layout used.
  SetClientHeight(D.Altura() + (ClientHeight() - PanelDados().Height()));
  SetActiveControl(DBGOperacoes);
}

// Members are destroyed before the base class part of the form, so the grid is detached while
// dsOperacoes still exists.
TSelecaoOperacaoOperacoesCaixa::~TSelecaoOperacaoOperacoesCaixa() { DBGOperacoes->SetDataSource(nullptr); }

void TSelecaoOperacaoOperacoesCaixa::Carrega(TClientDataSet& Lista) {
  cdsOperacoes.Close();
  cdsOperacoes.Abre();
  // Each kind is looked up in the caller's list by a linear scan that stops at the first match, so
  // a kind listed twice is still just marked. With kinds 1, 2, 3 and a list holding 3, the marks
  // become blank, blank, "X". An empty list leaves every kind blank.
  for (cdsOperacoes.First(); !cdsOperacoes.Eof(); cdsOperacoes.Next()) {
    bool Tem = false;
    const int Pk = cdsOperacoes.FieldByName("PK").AsInteger();
    for (int I = 1; I <= Lista.RecordCount() && !Tem; ++I)
      Lista.LeRegistro(I, [&] { Tem = Lista.FieldByName("FK_TIPOMOVIMENTO").AsInteger() == Pk; });
    Marca(Tem);
  }
  cdsOperacoes.First();
}

// Writes the mark on the current row, with no check of its own: callers make sure the dataset is
// open and has a row.
void TSelecaoOperacaoOperacoesCaixa::Marca(bool Valor) {
  cdsOperacoes.Edit();
  cdsOperacoes.FieldByName("CalcMarcado").SetAsString(Valor ? "X" : " ");
  cdsOperacoes.Post();
}

void TSelecaoOperacaoOperacoesCaixa::MarcaDesmarca() {
  if (!cdsOperacoes.Active() || cdsOperacoes.IsEmpty()) return;
  Marca(!OperacaoMarcada(cdsOperacoes));
}

void TSelecaoOperacaoOperacoesCaixa::MarcaTodos(bool Valor) {
  if (!cdsOperacoes.Active() || cdsOperacoes.IsEmpty()) return;
  cdsOperacoes.DisableControls();
  // The row number is kept and restored before the controls are enabled again, so the grid neither
  // follows the walk nor loses the user's place.
  const int Linha = cdsOperacoes.RecNo();
  for (cdsOperacoes.First(); !cdsOperacoes.Eof(); cdsOperacoes.Next()) Marca(Valor);
  cdsOperacoes.SetRecNo(Linha);
  cdsOperacoes.EnableControls();
}

void TSelecaoOperacaoOperacoesCaixa::Substitui(TClientDataSet& Lista) {
  // The old rows go first, so confirming with nothing marked leaves the list empty. Rows are then
  // added in the order cdsOperacoes holds them, with just the kind's key and description filled
  // in.
  ApagaTodosRegistros(Lista);
  for (cdsOperacoes.First(); !cdsOperacoes.Eof(); cdsOperacoes.Next()) {
    if (!OperacaoMarcada(cdsOperacoes)) continue;
    Lista.Append();
    Lista.FieldByName("FK_TIPOMOVIMENTO").SetAsInteger(cdsOperacoes.FieldByName("PK").AsInteger());
    Lista.FieldByName("DESCRICAO").SetAsString(cdsOperacoes.FieldByName("DESCRICAO").AsString());
    Lista.Post();
  }
  Lista.First();
}

// False means the list was left alone, whether the screen could not be opened or the user
// cancelled. The order matters: Carrega reads the list to set the marks, and Substitui later
// erases it.
bool AbreSelecaoOperacaoOperacoesCaixa(TComponent* Dono, TClientDataSet& Lista) {
  std::unique_ptr<TSelecaoOperacaoOperacoesCaixa> Tela(new TSelecaoOperacaoOperacoesCaixa(Dono));
  if (!Tela->Abre(0)) return false;
  Tela->Carrega(Lista);
  if (Tela->ShowModal() != mrOk) return false;
  Tela->Substitui(Lista);
  return true;
}

extern const DefinicaoTela SelecaoOperacaoOperacoesCaixa{
    .Classe = "TSelecaoOperacaoOperacoesCaixa",
    .Caption = "Seleção de Operações de Caixa",
    .Rotina = "AbreSelecaoOperacaoOperacoesCaixa",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelecaoOperacaoOperacoesCaixa(Dono); },
    // Opened by a user's list; from the catalogue, over an empty one.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // This list lives only for the call: what the user confirms is dropped with it, and the
          // result is 0 either way. Its two columns are the ones Carrega and Substitui use.
          TKvClientDataSet Lista;
          Lista.FieldDefs = {{.Name = "FK_TIPOMOVIMENTO", .DataType = TFieldType::ftInteger},
                             {.Name = "DESCRICAO", .DataType = TFieldType::ftString, .Size = 20}};
          Lista.CreateDataSet();
          AbreSelecaoOperacaoOperacoesCaixa(Dono, Lista);
          return 0;
        },
};
