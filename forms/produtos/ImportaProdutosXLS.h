#pragma once
// The products of a delimited text file: its rows read into a sheet for
// review, the marked ones creating or updating the company's products with
// their grid item, group link and the prices of two tables (units, brands,
// NCM rows and groups created on the way), in one server transaction; the
// sheet written back to a file, or, empty, filled with the products.
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Valor.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TImportaProdutosXLS : public TForm {
  KV_CLASSE
public:
  explicit TImportaProdutosXLS(TComponent* AOwner);
  ~TImportaProdutosXLS() override;

  // The selection panel.
  TPanel* PnlSelecao;
  TKvEditChar *ECArquivo, *ECDelimitadorCampo, *ECDelimitadorTexto;
  TKvDbLookupComboBox *DBLCTabelaPreco1, *DBLCTabelaPreco2, *DBLCMarcas;
  TKvCheckBox *CBAtualizaDescricao, *CBExportaProdutos;
  TButton *BtnArquivo, *BtnAbrir, *BtnSairSelecao;
  // The sheet.
  TPanel* PnlDados;
  TKvDbGrid* DBGPlanilha;
  TPopupMenu* PMColunas;
  TLabel *LbErros, *LbErro;
  TButton *BtnConfirma, *BtnCancela, *BtnGravaPlanilha, *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos;

  TKvSharedConnection SHCImportaProduto;
  TKvClientDataSet cdsPlanilha, cdsSelecao;
  TKvClientDataSet cdsProdutos, cdsGradeProduto, cdsGrupoPorProdutos, cdsPrecoVenda;
  TKvClientDataSet cdsMarcas, cdsGrupoProdutos, cdsUnidadeMedida, cdsClassificacaoFiscalIPI;
  TDataSource dsPlanilha, dsSelecao;

  // "Abrir": the file read into the sheet; false when it was not.
  bool Abre();
  // The sheet from a file's text (read as the file's bytes).
  void LeTexto(const std::string& Bytes);
  // "&Confirma": the marked rows saved; false, the sheet kept, when not.
  bool Importa();
  // Back to the selection: server datasets closed, the sheet empty.
  void Cancela();
  // The visible columns of the sheet written to the file.
  void GravaArquivo(const std::string& Arquivo);
  // "Grava Planilha": the file chosen, replaced after asking.
  void GravaPlanilha();
  void MarcaLinha();
  void MarcaTodas(bool Marca);
  // Whether the column takes part (its grid column is visible).
  bool Participa(const std::string& Campo) const;
  void MostraColuna(const std::string& Campo, bool Visivel);

private:
  void CriaDataSets();
  void CriaSelecao();
  void CriaDados();
  void Estado(bool Dados);
  void AbreTabelas();
  void RecriaPlanilha();
  void Exporta();
  // What one import keeps from row to row: its choices, the new product's
  // defaults and the keys read in blocks.
  struct TImportacao;
  void ImportaLinha(TImportacao& Importacao);
  int Unidade(const std::string& Codigo);
  TColumn* Coluna(const std::string& Campo) const;

  bool FVendaPorMarca = false;
};

void AbreImportaProdutosXLS(TComponent* Dono);
