#pragma once
// The dialogs that ask how to shift a layout's fields: by lines or columns
// in whole numbers (text layouts), or by top or left in millimetres with
// one decimal (graphic layouts). The caller does the shifting.
#include "platform/ui/Forms.h"

class TKvEditNum;

class TLibReposicionaLinhaColuna : public TForm {
  KV_CLASSE
public:
  // Milimetros: the graphic variant (top and left, one decimal).
  TLibReposicionaLinhaColuna(TComponent* AOwner, bool Milimetros);

  TRadioButton* RBAcrescer;
  TRadioButton* RBReduzir;
  TKvEditNum* EDQuantidade;
  TRadioButton* RBVertical;    // "Linhas" or "Topo"
  TRadioButton* RBHorizontal;  // "Colunas" or "Esquerda"
  TKvEditNum* EDVerticalDe;
  TKvEditNum* EDVerticalAte;
  TKvEditNum* EDHorizontalDe;
  TKvEditNum* EDHorizontalAte;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The amount typed, negative for "Reduzir".
  long double Quantidade() const;
};

// Lines (true) or columns, the signed amount, the line range and the column
// range; true when confirmed.
bool AbreLibReposicionaLinhaColuna2(TComponent* Owner, bool& Linhas, int& Quantidade, int& LinhaDe, int& LinhaAte,
                                    int& ColunaDe, int& ColunaAte);
// Top (true) or left, the signed amount in millimetres and the two ranges;
// the answers are read whatever closed the dialog.
bool AbreLibReposicionaLinhaColuna(TComponent* Owner, bool& Topo, long double& Quantidade, long double& TopoDe,
                                   long double& TopoAte, long double& EsquerdaDe, long double& EsquerdaAte);
