#include "Lib/controls/CLibRodapeGrid.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbLabel.h"

KV_DEFINE_CLASSE(TKvRodapeGrid, TPanel)

TKvRodapeGrid::TKvRodapeGrid(TComponent* AOwner) : TPanel(AOwner) { SetBevelOuter(bvNone); }

void TKvRodapeGrid::AcrescentaTotal(const TColumn& Coluna, TKvDbLabel& Total) {
  Total.SetParent(this);
  Total.AtribuiDataSource(FGrid->DataSource());
  Total.SetAutoSize(false);
  FTotais.emplace_back(&Coluna, &Total);
  PosicionaTotais();
}

// Under a footer as wide as the grid and at its left; the grid's frame takes a pixel left of the first column.
void TKvRodapeGrid::PosicionaTotais() {
  if (!FGrid) return;
  for (const auto& [Coluna, Total] : FTotais) {
    int Esquerda = 1, Visivel = 0;
    for (const auto& C : FGrid->Columns()) {
      if (C.get() == Coluna) break;
      if (C->Visible) Esquerda += FGrid->LarguraColuna(Visivel++);
    }
    Total->SetVisible(Coluna->Visible);
    if (Coluna->Visible) Total->SetBounds(Esquerda + 2, 2, FGrid->LarguraColuna(Visivel) - 4, Height() - 4);
  }
}
