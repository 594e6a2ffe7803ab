/*
 * Builds a form of two panels, one to pick a user and one to edit that user's rows, over a single
 * client dataset. Whether that dataset is open is the state the form turns on: closed, the user
 * panel works; open, the list does. Pesquisa opens it for the chosen key, Confirma saves it and
 * Desiste gives up changes, and the way back to the user panel runs through VoltaAoUsuario. The
 * key kept by Pesquisa is also stamped on inserted rows, so the user panel stays locked while the
 * list is open.
 */
#include "forms/balcao/CadTipoMovtoCaixaUsusario.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/SelecaoOperacaoOperacoesCaixa.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor hands the table to the base class, while its definition
// stands at the end, where the class can be named in it.
extern const DefinicaoTela CadTipoMovtoCaixaUsusario;

TCadTipoMovtoCaixaUsusario::TCadTipoMovtoCaixaUsusario(TComponent* Dono)
    : TTelaGenerica(Dono, CadTipoMovtoCaixaUsusario) {
  // Lets the form see keys before the focused control does, which Tecla needs to catch Esc
  // anywhere on the form.
  SetKeyPreview(true);
  ShTipoMovtoCaixaUsuario.ChildName = "DMCadTipoMvtoUsuarioCaixa";
  // Without a client module the connection is left with no parent and the form is still built.
  if (TDMClient* Cliente = DMClient()) ShTipoMovtoCaixaUsuario.ParentConnection = &Cliente->SCGeralLoja;
  cdsTipoMovtoCaixaUsuario.RemoteServer = &ShTipoMovtoCaixaUsuario;
  cdsTipoMovtoCaixaUsuario.ProviderName = "dspCadTipoMvtoCaixaUsuario";
  dsTipoMovtoCaixaUsuario.SetDataSet(&cdsTipoMovtoCaixaUsuario);
  // The key is read when a row is inserted, not when this handler is set, so each new row gets the
  // user of the latest Pesquisa.
  cdsTipoMovtoCaixaUsuario.AfterInsert = [this](TClientDataSet& D) {
    D.FieldByName("FK_USUARIOS").SetAsInteger(FPkUsuario);
  };
  const int Largura = 560;

  PanelUsuario = CriaEm<TPanel>(*this, PanelDados(), "PanelUsuario");
  TDisposicao Filtro(*PanelUsuario, 60, 8, 6);
  DBLCUsuario = CriaEm<TKvDbLookupComboBox>(*this, *PanelUsuario, "DBLCUsuario");
  ConfiguraLookup(*DBLCUsuario, ProcuraLookup("Usuarios"));
  // This is what makes ValidaCamposObrigatorios in Pesquisa refuse an empty user.
  DBLCUsuario->Kovra()->SetObrigatorio(true);
  Filtro.Linha().Campo("Usuário", *DBLCUsuario, 90)->SetName("LbUsuario");
  auto* NomeUsuario = CriaEm<TEdit>(*this, *PanelUsuario, "EdNomeUsuario");
  NomeUsuario->SetReadOnly(true);
  NomeUsuario->SetTabStop(false);
  Filtro.Campo("", *NomeUsuario, 300);
  // The lookup fills this edit with the user's name, which is why it is read only and outside the
  // tab order.
  DBLCUsuario->AtribuiEditAssociado(NomeUsuario);
  auto* BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa");
  // Moved into the user's panel so that it is disabled together with it while a list is open.
  BtnPesquisa->SetParent(PanelUsuario);
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  Filtro.Campo("", *BtnPesquisa, 90);
  // The height is known only once the filter's controls are placed, and PanelTipos is positioned
  // below by it.
  PanelUsuario->SetBounds(0, 0, Largura + 16, Filtro.Altura());

  PanelTipos = CriaEm<TPanel>(*this, PanelDados(), "PanelTipos");
  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PanelTipos, "GbTipoMovto");
  G->SetCaption("Tipos de Movimento");
  TBDTipoMovto = CriaEm<TKvToolBarDetalhe>(*this, *G, "TBDTipoMovto");
  TBDTipoMovto->SetAlign(alNone);
  CriaEm<TBtnGravaDetalhe>(*this, *TBDTipoMovto, "BtnGravaTBDTipoMovto");
  CriaEm<TBtnCancelaDetalhe>(*this, *TBDTipoMovto, "BtnCancelaTBDTipoMovto");
  CriaEm<TBtnInclueDetalhe>(*this, *TBDTipoMovto, "BtnInclueTBDTipoMovto");
  CriaEm<TBtnExclueDetalhe>(*this, *TBDTipoMovto, "BtnExclueTBDTipoMovto");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBDTipoMovto, "BtnPrimeiroTBDTipoMovto");
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBDTipoMovto, "BtnAnteriorTBDTipoMovto");
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBDTipoMovto, "BtnPosteriorTBDTipoMovto");
  CriaEm<TBtnUltimoDetalhe>(*this, *TBDTipoMovto, "BtnUltimoTBDTipoMovto");
  // Arranges the buttons, so it comes after all of them have been created.
  TBDTipoMovto->ArrumaBotoes();
  TBDTipoMovto->SetDataSet(&cdsTipoMovtoCaixaUsuario);
  // Repeats are judged by the key field given further down with SetCampoChave.
  TBDTipoMovto->SetAceitaRepetidos(false);
  TDisposicao D(*G, 0, 8, 6);
  D.Campo("", *TBDTipoMovto);
  // The whole list replaced by the kinds marked, only while browsing it.
  BtnSelecao = Botao(*this, "BtnSelecao", "Seleção", [this](TComponent*) {
    if (cdsTipoMovtoCaixaUsuario.Active() && !TBDTipoMovto->EditandoItem())
      AbreSelecaoOperacaoOperacoesCaixa(this, cdsTipoMovtoCaixaUsuario);
  });
  D.Campo("", *BtnSelecao, 90);
  // The button follows the toolbar's mode, so the list cannot be replaced while one of its rows is
  // half edited; the click handler checks the same again.
  TBDTipoMovto->OnAfterModoEdicao = [this](TComponent*) { BtnSelecao->SetEnabled(false); };
  TBDTipoMovto->OnAfterModoConsulta = [this](TComponent*) { BtnSelecao->SetEnabled(true); };
  DbLCBTipoMovimento = CriaEm<TKvDbLookupComboBox>(*this, *G, "DbLCBTipoMovimento");
  ConfiguraLookup(*DbLCBTipoMovimento, ProcuraLookup("TipoMovimentoCaixa"));
  DbLCBTipoMovimento->AtribuiDataSource(&dsTipoMovtoCaixaUsuario);
  DbLCBTipoMovimento->AtribuiDataField("FK_TIPOMOVIMENTO");
  DbLCBTipoMovimento->Kovra()->SetObrigatorio(true);
  auto* Descricao = CriaEm<TEdit>(*this, *G, "EdDescricaoTipoMovimento");
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  DbLCBTipoMovimento->AtribuiEditAssociado(Descricao);
  // The grid's description of a kind typed here.
  DbLCBTipoMovimento->OnExit = [this](TComponent*) {
    // Leaving the field while only browsing must not write to the dataset.
    if (!TBDTipoMovto->EditandoItem()) return;
    const TField& Tipo = cdsTipoMovtoCaixaUsuario.FieldByName("FK_TIPOMOVIMENTO");
    // DESCRICAO is what the grid shows, so it is looked up by the key just typed; a null key
    // clears it instead of keeping the text of the former kind.
    cdsTipoMovtoCaixaUsuario.FieldByName("DESCRICAO")
        .SetValue(Tipo.IsNull() ? TValor() : ValorCampoPorPk("TIPOMOVIMENTOCAIXA", "DESCRICAO", Tipo.AsInteger()));
  };
  D.Linha().Campo("Tipo de Movimento", *DbLCBTipoMovimento, 80)->SetName("LbTipoMovimento");
  D.Campo("", *Descricao, 300);
  TBDTipoMovto->SetCampoChave(DbLCBTipoMovimento);
  DBGTipoMovto = CriaEm<TKvDbGrid>(*this, *G, "DBGTipoMovto");
  DBGTipoMovto->SetDataSource(&dsTipoMovtoCaixaUsuario);
  DBGTipoMovto->SetHeight(280);
  PoeColunas(*DBGTipoMovto, {{.Campo = "DESCRICAO", .Titulo = "Tipo de Movimento", .Largura = 60}});
  D.Linha().Campo("", *DBGTipoMovto, Largura - 16);
  TBDTipoMovto->SetGrid(DBGTipoMovto);
  G->SetBounds(0, 0, Largura, D.Altura());
  // Widths all derive from Largura: with 560 the group is 560 wide, this panel 568 and the window
  // at least 584.
  PanelTipos->SetBounds(8, PanelUsuario->Height(), Largura + 8, D.Altura() + 8);

  TControl* BtnConfirma = &dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma->SetCaption("&Confirma");
  // Replaces the click of the button that the base form brings, so confirming saves the list and
  // does not by itself close the form.
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) { Desiste(); };
  SetClientWidth(std::max(ClientWidth(), Largura + 24));
  // The last term is the height the window needs outside the data panel. With a client height of
  // 400, a data panel of 350 and the kinds ending at 420, the result is 420 + 8 + 50 = 478.
  SetClientHeight(PanelTipos->Top() + PanelTipos->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) { VoltaAoUsuario(); };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // A closed list or one without changes lets the form close without a question.
    if (!cdsTipoMovtoCaixaUsuario.Active() || cdsTipoMovtoCaixaUsuario.ChangeCount() == 0) return;
    // Any answer but yes keeps the form open with its changes.
    if (Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) PodeFechar = false;
  };
}

// The dataset and its source are members, destroyed after this body but before the base class
// part, so the grid and the lookup are detached while both still exist.
TCadTipoMovtoCaixaUsusario::~TCadTipoMovtoCaixaUsusario() {
  // The controls go before the dataset and its source.
  DBGTipoMovto->SetDataSource(nullptr);
  DbLCBTipoMovimento->AtribuiDataSource(nullptr);
}

// Returns false with the user panel still active when the user is missing, unknown or has key 0.
// Otherwise the list is open, empty or not.
bool TCadTipoMovtoCaixaUsusario::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PanelUsuario)) return false;
  if (Utf8::Apara(DBLCUsuario->LeText()).empty() || !DBLCUsuario->ValidaConteudo()) return false;
  FPkUsuario = DBLCUsuario->Dados().FieldByName("PK").AsInteger();
  if (FPkUsuario == 0) return false;
  cdsTipoMovtoCaixaUsuario.Close();
  // The parameters are fetched before the value is set, since a fetch rebuilds them, and the value
  // must be there before the dataset opens.
  cdsTipoMovtoCaixaUsuario.FetchParams();
  cdsTipoMovtoCaixaUsuario.Params.ParamByName("FK_USUARIOS").Value = TValor::Inteiro32(FPkUsuario);
  cdsTipoMovtoCaixaUsuario.Abre();
  // The key comes from the table's trigger on insert; the row toolbar's
  // copy takes its fields from the definitions.
  cdsTipoMovtoCaixaUsuario.FieldByName("PK").Required = false;
  for (TFieldDef& D : cdsTipoMovtoCaixaUsuario.FieldDefs)
    if (Utf8::Maiusculas(D.Name) == "PK") D.Required = false;
  // From here on the user cannot change, so the rows listed and the key stamped on new ones stay
  // the same user's.
  PanelUsuario->SetEnabled(false);
  PanelTipos->SetEnabled(true);
  TBDTipoMovto->ModoConsulta();
  if (DBGTipoMovto->CanFocus()) FocusControl(DBGTipoMovto);
  return true;
}

void TCadTipoMovtoCaixaUsusario::Confirma() {
  if (!cdsTipoMovtoCaixaUsuario.Active()) return;
  // A row still in edit is settled first; if that fails nothing is saved and the user stays on the
  // row.
  if (TBDTipoMovto->EditandoItem() && !TBDTipoMovto->ConfirmaAlteracoesPendentes(false, true)) return;
  // A failed save returns with the list open and its changes kept, so it can be confirmed again.
  if (!cdsTipoMovtoCaixaUsuario.GravaComTransacao()) return;
  VoltaAoUsuario();
}

// Also runs on show, when the dataset is still closed and only the panels and the focus need
// setting.
void TCadTipoMovtoCaixaUsusario::VoltaAoUsuario() {
  if (cdsTipoMovtoCaixaUsuario.Active()) {
    // The row in edit goes first, then the changes already posted but not saved, then the dataset,
    // so nothing carries over to the next user.
    if (cdsTipoMovtoCaixaUsuario.EmEdicao()) cdsTipoMovtoCaixaUsuario.Cancel();
    cdsTipoMovtoCaixaUsuario.CancelUpdates();
    cdsTipoMovtoCaixaUsuario.Close();
  }
  PanelTipos->SetEnabled(false);
  PanelUsuario->SetEnabled(true);
  if (DBLCUsuario->CanFocus()) FocusControl(DBLCUsuario);
}

void TCadTipoMovtoCaixaUsusario::Tecla(uint16_t& Key, TShiftState Shift) {
  // Esc counts only without Shift, Ctrl or Alt; other keys reach the focused control untouched.
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  // Zeroing the key consumes it, so the control does not react to the same Esc.
  Key = 0;
  Desiste();
}

// Steps back one level per call: out of the row, then out of the list, then out of the form.
void TCadTipoMovtoCaixaUsusario::Desiste() {
  if (TBDTipoMovto->EditandoItem()) {
    TBDTipoMovto->ConfirmaAlteracoesPendentes(true);
    return;
  }
  if (!cdsTipoMovtoCaixaUsuario.Active()) return Close();
  // The count is tested first, so an unchanged list closes without a question.
  if (cdsTipoMovtoCaixaUsuario.ChangeCount() == 0 ||
      Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes)
    VoltaAoUsuario();
}

// The table lists no fields, since the constructor creates the controls itself.
extern const DefinicaoTela CadTipoMovtoCaixaUsusario{
    .Classe = "TCadTipoMovtoCaixaUsusario",
    .Caption = "Definição de Movimento de Caixa por Usuários",
    .Rotina = "AbreCadTipoMovtoCaixaUsusario",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadTipoMovtoCaixaUsusario(Dono); },
    .Abertura = AbreModal<TCadTipoMovtoCaixaUsusario>,
};
