#pragma once
// The totals under a grid: under a column, a label of a field of the grid's
// dataset (an aggregate field, usually), at the column's place and width.
#include <utility>
#include <vector>

#include "platform/ui/Controles.h"

class TColumn;
class TKvDbGrid;
class TKvDbLabel;

class TKvRodapeGrid : public TPanel {
  KV_CLASSE
public:
  explicit TKvRodapeGrid(TComponent* AOwner);
  void SetGrid(TKvDbGrid* Grid) { FGrid = Grid; }
  TKvDbGrid* Grid() const { return FGrid; }
  // The label, a child of the footer bound to the grid's data source, under the column.
  void AcrescentaTotal(const TColumn& Coluna, TKvDbLabel& Total);
  // Each label under its column again (the columns' widths or order changed); a hidden column's hidden.
  void PosicionaTotais();
  void Paint() override { PosicionaTotais(); }

private:
  TKvDbGrid* FGrid = nullptr;
  std::vector<std::pair<const TColumn*, TKvDbLabel*>> FTotais;
};
