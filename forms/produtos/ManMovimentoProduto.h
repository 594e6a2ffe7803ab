#pragma once
// What the batch and serial pickers of a document line share: the caller's
// rows of the line edited in place by a row toolbar, with a grid, a
// "&Confirma" that checks the rows add up to the line, and a "C&ancela"
// that, after asking, returns the caller's dataset to where it was when the
// dialog opened. Read-only, the toolbar only moves and closing asks nothing.
#include <string>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

// A row toolbar of the nine buttons (save and cancel named as given) at the
// top left of Pai, over the rows.
TKvToolBarDetalhe* CriaBarraLinhas(TForm& Form, TWinControl& Pai, TKvClientDataSet& Linhas, const char* Grava,
                                   const char* Cancela);
// The row toolbar, the panel of the row's fields (laid out by Campos) and
// the grid of the rows, one under another in the toolbar's parent, which
// takes their height.
void EmpilhaLinhas(TKvToolBarDetalhe& Barra, TPanel& Painel, const TDisposicao& Campos, TKvDbGrid& Grade,
                   int AlturaGrade);

class TManMovimentoProduto : public TForm {
  KV_CLASSE
public:
  TManMovimentoProduto(TComponent* AOwner, TKvClientDataSet& Linhas, bool SomenteLeitura);
  ~TManMovimentoProduto() override;

  TKvClientDataSet& Linhas;
  TDataSource dsLinhas;
  TPanel *PnlLinha, *PnlCampos;
  TKvToolBarDetalhe* KvToolBarDetalhe;
  TKvDbGrid* DBGLinhas;
  TButton *BtnConfirma, *BtnCancela;
  const bool SomenteLeitura;

  // Closes with mrOk when the rows add up, else says why.
  void Confirma();
  // Asks (unless read-only), undoes the dialog's changes and closes.
  void Cancela();

protected:
  // The integer of the current row's field; 0 when empty.
  int ChaveLinha(const char* Campo) const;
  // Once the row fields are in D (over PnlCampos): the grid, the buttons
  // and the toolbar's first mode.
  void Monta(TDisposicao& D);
  virtual bool Completo() = 0;
  virtual std::string MensagemIncompleto() const = 0;
  // "Inclue" refused (its message shown) when nothing is left to add.
  virtual bool RecusaInclusao() = 0;
  // In browse, before the current row is edited.
  virtual void AntesDeAlterar() {}
  // Before a row is saved: false refuses it.
  virtual bool ConfereLinha() { return true; }

private:
  // True, after asking unless read-only, with the rows back at the opening.
  bool Desfaz();
  int FPontoSalvo = 0;
  bool FDesfeito = false;
};
