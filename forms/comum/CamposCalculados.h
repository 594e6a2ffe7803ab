#pragma once
// What a screen's datasets work out on the client: calculated fields (a
// function of the row, worked out each time the row is read, never sent to
// the server), aggregate fields (a sum, count, minimum or maximum over the
// dataset's rows or the nested rows of its current row) and the screen's
// in-memory datasets.
#include <functional>
#include <string>
#include <vector>

#include "platform/data/Agregados.h"
#include "platform/data/DataLink.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

class TClientDataSet;

struct DefinicaoCalculado {
  std::string Campo;  // CalcFaturados
  TFieldType Tipo = TFieldType::ftString;
  int Tamanho = 0;      // characters of a string, decimals of a BCD
  std::string Formato;  // the field's DisplayFormat
  // The value from the row's other fields, read through the dataset.
  std::function<TValor(const TClientDataSet& Linha)> Calcula;
};

struct DefinicaoAgregado {
  std::string Campo;  // CalcQtdeTotal
  TFuncaoAgregado Funcao = TFuncaoAgregado::Soma;
  std::string Coluna;    // QUANTIDADE; empty: a count of rows
  std::string Aninhado;  // the nested field of the current row whose rows; empty: the dataset's rows
  std::string Formato;   // the field's DisplayFormat
};

// A dataset of the screen's own, never read from the server: created empty
// when the screen opens, emptied again by RecriaVazio.
struct DefinicaoMemoria {
  std::string DataSet;  // cdsSelecaoGrade
  TFieldDefs Campos;
  std::string Indice;  // IndexFieldNames
  std::vector<DefinicaoCalculado> Calculados;
  std::vector<DefinicaoAgregado> Agregados;
};

// The fields made on the closed dataset; its OnCalcFields works the
// calculated ones out after whatever it did before.
void CriaCamposCalculados(TClientDataSet& DataSet, const std::vector<DefinicaoCalculado>& Calculados,
                          const std::vector<DefinicaoAgregado>& Agregados);
// The in-memory dataset's columns, index and fields, before it is created.
void PreparaMemoria(TClientDataSet& DataSet, const DefinicaoMemoria& Memoria);

// A total under a grid: the aggregate field Nome of the dataset, the sum of
// the field over its rows, in the read-only edit Ed<Nome> beside its
// caption, kept current as the rows change.
struct DefinicaoTotal {
  std::string Nome;     // SomaLiquido
  std::string DataSet;  // cdsConPedidoVenda
  std::string Campo;    // TotalLiquido
  std::string Titulo;   // "Total Liquido"
  std::string Formato = "#,##0.00";
};

class TCustomEdit;

// The total's aggregate written into the edit each time the rows change; a
// row being edited counts once posted.
class TTotalGrade : public TDataLink {
public:
  TTotalGrade(const DefinicaoTotal& Definicao, TClientDataSet& DataSet, TCustomEdit& Edit);
  ~TTotalGrade() override;
  TTotalGrade(const TTotalGrade&) = delete;
  TTotalGrade& operator=(const TTotalGrade&) = delete;

  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  void Mostra();
  const DefinicaoTotal& FDefinicao;
  TClientDataSet& FDataSet;
  TCustomEdit& FEdit;
};

struct DefinicaoColuna;
class TComponent;
class TKvDbGrid;
class TKvRodapeGrid;

// The footer Nome under the grid, in its parent, with a label (Lb<field>)
// under each column that names one (DefinicaoColuna::Rodape): it takes the
// bottom of the grid's place, or of the parent under a grid that fills it.
// None when no column names a field.
TKvRodapeGrid* CriaRodapeGrid(TComponent& Dono, TKvDbGrid& Grid, const std::vector<DefinicaoColuna>& Colunas,
                              const std::string& Nome);
