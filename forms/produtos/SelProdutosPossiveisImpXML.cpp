// The candidate picker of a line of the NF-e import: the candidates of the
// line, one of them marked by a double-click or the space bar.
#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/produtos/ImportaProdutosPeloXML.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

// Works directly on the caller's dataset: a mark is the text "X" in CalcMarcado, so choosing a row
// edits Possiveis itself. The row is toggled by Marca, read back by Marcado and wiped by
// DesmarcaTodos.
class TSelProdutosPossiveisImpXML : public TForm {
  KV_CLASSE
public:
  TSelProdutosPossiveisImpXML(TComponent* AOwner, TKvClientDataSet& Possiveis);
  // FFonte is a member and is destroyed before the TForm base, which owns the grid, so the grid
  // must let go of it here.
  ~TSelProdutosPossiveisImpXML() override { DBGProdutos->SetDataSource(nullptr); }

  TKvDbGrid* DBGProdutos;
  TButton *BtnConfirma, *BtnCancela;
  // The current row marked alone.
  void Marca();
  // The key of the marked row; 0 when none.
  int Marcado();
  void DesmarcaTodos();

private:
  // Held by reference: the caller's dataset has to outlive the dialog.
  TKvClientDataSet& FPossiveis;
  TDataSource FFonte;
};

KV_DEFINE_CLASSE(TSelProdutosPossiveisImpXML, TForm, )

TSelProdutosPossiveisImpXML::TSelProdutosPossiveisImpXML(TComponent* AOwner, TKvClientDataSet& Possiveis)
    : TForm(AOwner), FPossiveis(Possiveis) {
  SetName("SelProdutosPossiveisImpXML");
  SetCaption("Produtos Possíveis");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  FFonte.SetDataSet(&FPossiveis);
  TDisposicao D(*this, 0);
  DBGProdutos = new TKvDbGrid(this);
  DBGProdutos->SetName("DBGProdutos");
  DBGProdutos->SetHeight(220);
  DBGProdutos->SetDataSource(&FFonte);
  DBGProdutos->AdicionaColuna("CalcMarcado")->Title = "X";
  DBGProdutos->AdicionaColuna("CodigoProduto")->Title = "Código";
  DBGProdutos->AdicionaColuna("CodigoBarra")->Title = "Código Barra";
  DBGProdutos->AdicionaColuna("Referencia")->Title = "Referência";
  DBGProdutos->AdicionaColuna("DescricaoAlternativa")->Title = "Descrição";
  DBGProdutos->OnDblClick = [this](TComponent*) { Marca(); };
  DBGProdutos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_SPACE) Marca();
  };
  // Reads the mark from the dataset's current record, so it answers for the row the dataset stands
  // on when the grid asks.
  DBGProdutos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = FPossiveis.FieldByName("CalcMarcado").AsString() == "X";
  };
  D.Campo("", *DBGProdutos, 640);
  D.Linha();
  BtnConfirma = new TButton(this);
  BtnConfirma->SetName("BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  D.Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  SetClientWidth(660);
  SetClientHeight(D.Altura());
  FinalizaCarga();
}

void TSelProdutosPossiveisImpXML::DesmarcaTodos() {
  // The loop moves the cursor, and Marca edits the current row right after this call, so the
  // position is remembered and restored. Without that the mark would land on another row.
  const int Linha = FPossiveis.RecNo();
  for (FPossiveis.First(); !FPossiveis.Eof(); FPossiveis.Next()) {
    if (FPossiveis.FieldByName("CalcMarcado").AsString() != "X") continue;
    FPossiveis.Edit();
    FPossiveis.FieldByName("CalcMarcado").SetAsString("");
    FPossiveis.Post();
  }
  // With no current record there is no position to go back to.
  if (Linha > 0) FPossiveis.SetRecNo(Linha);
}

void TSelProdutosPossiveisImpXML::Marca() {
  if (!FPossiveis.Active() || FPossiveis.IsEmpty()) return;
  // Read before DesmarcaTodos wipes it, which makes the action a toggle: a second double-click on
  // the marked row leaves no row marked, and a double-click on row 4 while row 2 is marked moves
  // the mark to row 4.
  const bool Marcada = FPossiveis.FieldByName("CalcMarcado").AsString() == "X";
  DesmarcaTodos();
  FPossiveis.Edit();
  FPossiveis.FieldByName("CalcMarcado").SetAsString(Marcada ? "" : "X");
  FPossiveis.Post();
}

int TSelProdutosPossiveisImpXML::Marcado() {
  // Moves the cursor: it stays on the marked row, or past the last one when the answer is 0.
  for (FPossiveis.First(); !FPossiveis.Eof(); FPossiveis.Next())
    if (FPossiveis.FieldByName("CalcMarcado").AsString() == "X") return FPossiveis.FieldByName("Pk").AsInteger();
  return 0;
}

int AbreSelProdutosPossiveisImpXML(TComponent* Dono, int Pk, TKvClientDataSet& Possiveis) {
  std::unique_ptr<TSelProdutosPossiveisImpXML> Form(new TSelProdutosPossiveisImpXML(Dono, Possiveis));
  // Marks left in the dataset are cleared first, so the toggle in Marca can only set the mark of
  // the row Locate finds. A Pk of 0, or one not among the candidates, opens the dialog with
  // nothing marked.
  Form->DesmarcaTodos();
  if (Pk != 0 && Possiveis.Locate("Pk", {TValor::Inteiro32(Pk)}, 0)) Form->Marca();
  const bool Confirmou = ExibeModal(*Form) == mrOk;
  // Has to be read before the marks are wiped below. Cancelling and confirming with no row marked
  // both answer 0.
  const int Escolhido = Confirmou ? Form->Marcado() : 0;
  Form->DesmarcaTodos();
  return Escolhido;
}
