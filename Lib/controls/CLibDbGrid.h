#pragma once
// The data grid of the forms: alternate rows in a second colour, sort by a
// click on a column title (the title of the sort column in blue), and the
// form's events to highlight or strike a row.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Tabela.h"

enum TGridOrder { goAscending, goDescending, goNone };

// A column of the grid: the field it shows, its title, width in pixels and
// title's font colour.
class TColumn {
public:
  std::string FieldName;
  std::string Title;
  int Width = 0;
  TColor CorTitulo = clBlack;
  bool Visible = true;
};

class TDetailRow : public TPersistent {
  KV_CLASSE
};

// Sender, Column, SQL (by reference) and Sort (false cancels).
using TOnSortColumn = std::function<void(TComponent* Sender, TColumn* Column, std::string& SQL, bool& Sort)>;
using TOnGetDetailRows = std::function<void(TComponent* Sender, const std::string& FieldName, bool& IncludeField)>;
using TDestacaLinha = std::function<void(TComponent* Sender, bool& lDestaca)>;
using TRiscaLinha = std::function<void(TComponent* Sender, bool& lRisca)>;

class TKvDbGrid : public TWinControl, public ITabela {
  KV_CLASSE
public:
  explicit TKvDbGrid(TComponent* AOwner);
  ~TKvDbGrid() override;

  TDataSource* DataSource() const { return FDataSource; }
  void SetDataSource(TDataSource* Valor) { FDataSource = Valor; }
  std::vector<std::unique_ptr<TColumn>>& Columns() { return FColumns; }
  TColumn* AdicionaColuna(const std::string& FieldName);

  TGridOrder DefaultGridOrder = goAscending;
  bool GridZebrado = true;
  TColor ColorZebrado = 0x00FFEFD9;
  TOnSortColumn OnSortColumn;
  TOnGetDetailRows OnGetDetailRows;
  TDestacaLinha OnDestacaLinha;
  TRiscaLinha OnRiscaLinha;
  // The form's own format of a cell of the current record, after the grid's.
  std::function<void(const TColumn& Column, bool Selecionada, TFormatoCelula& Formato)> OnFormataCelula;
  // The form's own handlers, run after the grid's.
  std::function<void(TColumn* Column)> OnTitleClick;
  std::function<void(int FromIndex, int ToIndex)> OnColumnMoved;
  // The selected column changed (the Left and Right keys, a click on another column's cell).
  std::function<void()> OnColunaSelecionada;

  void OrdenaPorColuna(TColumn* Column);
  void OrdenaPorIndiceColuna(int Index);
  void OrdenaPelaProximaColuna();
  int ColunaOrdenada() const { return FColunaOrdenada; }
  // The selected column, an index of Columns().
  int SelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(int Valor) { FSelectedIndex = Valor; }
  bool Descendente() const { return FDescendente; }

  // A click on the title of the column; the click that ends a column drag is ignored.
  void ClicaTitulo(TColumn* Column);
  // A column dragged from one place to another.
  void MoveColuna(int FromIndex, int ToIndex);
  // The cell of the column in the dataset's current record.
  TFormatoCelula FormataCelula(const TColumn& Column, bool Selecionada);
  TDetailRow* DetailRow() const { return FDetailRow.get(); }
  // The arrows, Page Up/Down, Home and End move through the records; a
  // dataset read in packets then reads its next packet when less than a page
  // of rows lies below the current one.
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  bool QuerTecla(uint16_t Key) const override;
  int RowHeight() const { return FRowHeight; }

  // Takes the count of rows and the current one; the texts and formats of a
  // row's visible columns are read in place when the back end first asks for
  // them, so only the rows on screen are read; an edited record's row shows its
  // pending values.
  void Paint() override;
  int NumeroColunas() const override;
  std::string TituloColuna(int Coluna) const override;
  int LarguraColuna(int Coluna) const override;
  TColor CorTituloColuna(int Coluna) const override;
  int NumeroLinhas() const override { return FNumeroLinhas; }
  std::string TextoCelula(int Linha, int Coluna) const override;
  TFormatoCelula FormatoCelula(int Linha, int Coluna) const override;
  int AlturaLinha() const override { return FRowHeight; }
  int LinhaAtual() const override { return FLinhaAtual; }
  int ColunaAtual() const override;
  void ClicaTituloColuna(int Coluna) override;
  void ClicaLinha(int Linha, bool Duplo) override;
  void ClicaColuna(int Coluna) override;

private:
  struct TLinha {
    std::vector<std::string> Textos;
    std::vector<TFormatoCelula> Formatos;
  };
  std::vector<TColumn*> ColunasVisiveis() const;
  TLinha LeLinha(const std::vector<TColumn*>& Colunas, bool Selecionada);
  // Row Linha as read since the last paint; read now when it was not.
  const TLinha& Linha(int Linha) const;
  int IndiceDe(const TColumn* Column) const;
  void MarcaTitulo(TColumn* Column);
  void RestauraTitulo();
  TDataSource* FDataSource = nullptr;
  std::vector<std::unique_ptr<TColumn>> FColumns;
  std::unique_ptr<TDetailRow> FDetailRow;
  int FColunaOrdenada = -1;
  int FSelectedIndex = 0;
  bool FDescendente = false, FAcabouDeMover = false;
  int FRowHeight = 16;
  TColor FCorTituloAnterior = clBlack;
  mutable std::map<int, TLinha> FLinhas;  // the rows read since the last paint
  int FNumeroLinhas = 0;
  int FLinhaAtual = -1;
};
