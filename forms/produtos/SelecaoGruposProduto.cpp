/*
 * Shows the available product groups in a modal grid and lets the user mark the ones the product
 * has. AbreSelecaoGruposProduto drives it: Carrega opens the list and marks the groups found in
 * the caller's dataset, the dialog runs, and only an mrOk result leads to Grava, which rewrites
 * that dataset. The mark lives in the list's own CalcMarcado field, so the buttons, keys, double
 * click and row highlight all work on the same state. Nothing here applies the caller's dataset to
 * the server; its rows are changed only in memory.
 */
#include "forms/produtos/SelecaoGruposProduto.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelecaoGruposProduto, TForm, )

namespace {

// The numeric keypad's plus and minus.

bool GrupoMarcado(const TClientDataSet& D) { return D.FieldByName("CalcMarcado").AsString() == "X"; }

}  // namespace

TSelecaoGruposProduto::TSelecaoGruposProduto(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelecaoGruposProduto");
  SetCaption("Seleção de Grupos do Produto");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);

  FModulo.ChildName = "DMSelecaoGruposProduto";
  if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
  cdsGrupos.RemoteServer = &FModulo;
  cdsGrupos.ProviderName = "dspGruposProduto";
  // The mark is a local field kept with each row and not supplied by the provider. It has to be
  // created before Carrega opens the dataset, since the grid, GrupoMarcado and Marca all look it
  // up by name.
  cdsGrupos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsGrupos.SetDataSet(&cdsGrupos);

  DBGGrupos = new TKvDbGrid(this);
  DBGGrupos->SetName("DBGGrupos");
  DBGGrupos->SetHeight(240);
  DBGGrupos->SetDataSource(&dsGrupos);
  DBGGrupos->AdicionaColuna("CalcMarcado")->Title = "X";
  DBGGrupos->AdicionaColuna("Codigo")->Title = "Código";
  DBGGrupos->AdicionaColuna("Descricao")->Title = "Descrição";
  DBGGrupos->AdicionaColuna("DescricaoTipoGrupo")->Title = "Tipo de Grupo";
  DBGGrupos->AdicionaColuna("Totalizador")->Title = "Totalizador";
  DBGGrupos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  DBGGrupos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = GrupoMarcado(cdsGrupos); };

  BtnMarca = Botao(*this, "BtnMarca", "[ Espaço ] Marca/Desmarca");
  BtnMarca->OnClick = [this](TComponent*) { MarcaDesmarca(); };
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos");
  BtnMarcaTodos->OnClick = [this](TComponent*) { MarcaTodos(true); };
  BtnDesmarcaTodos = Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos");
  BtnDesmarcaTodos->OnClick = [this](TComponent*) { MarcaTodos(false); };
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  BtnCadastro = Botao(*this, "BtnCadastro", "Cadastro de &Grupos");
  BtnCadastro->OnClick = [this](TComponent*) { AbreRotinaNomeada("AbreCadGrupoProdutos", this, 0); };
  // The form sees keys before the focused control does because of SetKeyPreview. Setting Key to 0
  // consumes a handled key; the plain returns leave it for the control.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift == ssCtrl && Key == 'O') {
      DBGGrupos->OrdenaPelaProximaColuna();
      Key = 0;
      return;
    }
    if (Shift != 0) return;
    // Space on the focused BtnMarca already clicks it. Toggling here as well would mark and unmark
    // the row with one key press.
    if (Key == Teclas::VK_SPACE && ActiveControl() != BtnMarca) MarcaDesmarca();
    else if (Key == Teclas::VK_ADD) MarcaTodos(true);
    else if (Key == Teclas::VK_SUBTRACT) MarcaTodos(false);
    else return;
    Key = 0;
  };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *DBGGrupos, 560);
  Disposicao.Linha().Campo("", *BtnMarca, 170);
  Disposicao.Campo("", *BtnMarcaTodos, 130);
  Disposicao.Campo("", *BtnDesmarcaTodos, 140);
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  Disposicao.Campo("", *BtnCadastro, 140);
  SetClientWidth(576);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(DBGGrupos);
  FinalizaCarga();
}

// The grid and the data source are detached by hand because the member datasets are destroyed
// before the base class destructor runs, while the grid, owned by the form, lasts longer.
TSelecaoGruposProduto::~TSelecaoGruposProduto() {
  DBGGrupos->SetDataSource(nullptr);
  dsGrupos.SetDataSet(nullptr);
}

void TSelecaoGruposProduto::Carrega(TClientDataSet& GruposDoProduto) {
  cdsGrupos.Close();
  cdsGrupos.FetchParams();
  // The scope parameters are filled after FetchParams, which brings the parameter list, and before
  // Abre, which sends it.
  AtribuiParamsEscopo(cdsGrupos.Params, TEscopoEmpresa::Grupo);
  cdsGrupos.Abre();
  // Walks the caller's rows to their end, so its cursor moves. Locate puts the list on the
  // matching group for Marca, which works on the current row; a group absent from the list is
  // skipped.
  for (GruposDoProduto.First(); !GruposDoProduto.Eof(); GruposDoProduto.Next())
    if (cdsGrupos.Locate("Pk", {GruposDoProduto.FieldByName("FK_GrupoProdutos").Value()}, 0)) Marca(true);
  DBGGrupos->OrdenaPorIndiceColuna(1);
}

// Acts on the current row of the list. A row already in the wanted state is left alone, which
// spares an Edit and Post; a null mark and " " both count as unmarked.
void TSelecaoGruposProduto::Marca(bool Valor) {
  if (GrupoMarcado(cdsGrupos) == Valor) return;
  cdsGrupos.Edit();
  cdsGrupos.FieldByName("CalcMarcado").SetAsString(Valor ? "X" : " ");
  cdsGrupos.Post();
}

void TSelecaoGruposProduto::MarcaDesmarca() {
  if (!cdsGrupos.Active() || cdsGrupos.IsEmpty()) return;
  // Position, key and type are taken before the scan, because inside LeRegistro the same fields
  // answer for the row being read.
  const int Linha = cdsGrupos.RecNo();
  const int Pk = cdsGrupos.FieldByName("Pk").AsInteger();
  const int Tipo = cdsGrupos.FieldByName("FK_TiposGrupoProdutos").AsInteger();
  bool Repetido = false;
  for (int I = 1; I <= cdsGrupos.RecordCount() && !Repetido; ++I)
    cdsGrupos.LeRegistro(I, [&] {
      // The row itself is left out by its Pk, so it can be unmarked. With the cursor on Pk 7 of
      // type 2 and Pk 9 of type 2 already marked, the scan stops at Pk 9 and the toggle is
      // refused.
      Repetido = GrupoMarcado(cdsGrupos) && cdsGrupos.FieldByName("Pk").AsInteger() != Pk &&
                 cdsGrupos.FieldByName("FK_TiposGrupoProdutos").AsInteger() == Tipo;
    });
  cdsGrupos.SetRecNo(Linha);
  if (Repetido) {
    Mensagem("Já existe um Grupo pertencente a este tipo de Grupo.", 1);
    return;
  }
  Marca(!GrupoMarcado(cdsGrupos));
}

void TSelecaoGruposProduto::MarcaTodos(bool Valor) {
  if (!cdsGrupos.Active() || cdsGrupos.IsEmpty()) return;
  // The loop runs the cursor to the end, so the row the user was on is remembered and restored.
  const int Linha = cdsGrupos.RecNo();
  for (cdsGrupos.First(); !cdsGrupos.Eof(); cdsGrupos.Next()) Marca(Valor);
  cdsGrupos.SetRecNo(Linha);
}

// Counts the marked rows whose Totalizador is "S": none or one closes the dialog with mrOk, two or
// more keep it open. It writes nothing itself; the rows are replaced by Grava after the dialog
// returns.
void TSelecaoGruposProduto::Confirma() {
  int Totalizadores = 0;
  for (int I = 1; I <= cdsGrupos.RecordCount(); ++I)
    cdsGrupos.LeRegistro(I, [&] {
      if (GrupoMarcado(cdsGrupos) && cdsGrupos.FieldByName("Totalizador").AsString() == "S") ++Totalizadores;
    });
  if (Totalizadores >= 2) {
    Mensagem("Selecionado mais de um Totalizador.", 1);
    return;
  }
  SetModalResult(mrOk);
}

void TSelecaoGruposProduto::Grava(TClientDataSet& GruposDoProduto) {
  GruposDoProduto.First();
  while (!GruposDoProduto.IsEmpty()) GruposDoProduto.Delete();
  // Whatever order the list was shown in, the rows go in code order.
  cdsGrupos.SetIndexFieldNames("Codigo");
  // The index is set before First so that the walk, and with it the order of the appended rows,
  // follows the code.
  for (cdsGrupos.First(); !cdsGrupos.Eof(); cdsGrupos.Next()) {
    if (!GrupoMarcado(cdsGrupos)) continue;
    GruposDoProduto.Append();
    GruposDoProduto.FieldByName("FK_GrupoProdutos").SetValue(cdsGrupos.FieldByName("Pk").Value());
    GruposDoProduto.FieldByName("CodigoGrupoProdutos").SetValue(cdsGrupos.FieldByName("Codigo").Value());
    GruposDoProduto.FieldByName("DescricaoGrupoProdutos").SetValue(cdsGrupos.FieldByName("Descricao").Value());
    GruposDoProduto.FieldByName("Totalizador").SetValue(cdsGrupos.FieldByName("Totalizador").Value());
    GruposDoProduto.Post();
  }
}

// The form must outlive ExibeModal, since Grava still reads the marks from its dataset. After any
// result but mrOk the caller's rows stay as they were.
bool AbreSelecaoGruposProduto(TComponent* Dono, TClientDataSet& GruposDoProduto) {
  std::unique_ptr<TSelecaoGruposProduto> Form(new TSelecaoGruposProduto(Dono));
  Form->Carrega(GruposDoProduto);
  if (ExibeModal(*Form) != mrOk) return false;
  Form->Grava(GruposDoProduto);
  return true;
}
