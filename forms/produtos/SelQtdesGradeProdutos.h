#pragma once
// The quantities, and where allowed the unit prices, of many grid items of
// one product typed in one list: each launch is written at once into the
// caller's selection dataset (one row per grid item with a quantity), and
// "C&ancela" takes back every launch since the dialog opened.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

// The caller's selection dataset, created empty: CalcFK_GradeProduto,
// CalcQuantidade, CalcPrecoUnitario, CalcCodigoProduto,
// CalcDescricaoProduto, CalcFk_TipoCodigoBarras and CalcPercDesconto.
void CriaSelecaoGrade(TKvClientDataSet& Selecao);

// The grid items (dspSelGradeProduto) with the selection's quantities, and
// with ComPreco its prices, matched by product code.
void CarregaSelecaoNaGrade(TKvClientDataSet& Grade, TKvClientDataSet& Selecao, bool ComPreco);
// The current grid item's launch written into the selection: its row
// updated, even to 0, or appended when the quantity rounded to 2 decimals
// is not 0.
void LancaNaSelecaoGrade(TKvClientDataSet& Selecao, const TClientDataSet& Grade, long double Quantidade,
                         long double Preco);
// The sum of the grid items' quantities.
long double TotalDaGrade(TKvClientDataSet& Grade);

class TSelQtdesGradeProdutos : public TForm {
  KV_CLASSE
public:
  // FkOpNotaFiscal -1 or less: every product, -1 also no typed price;
  // EntradaSaida "E" or "S"; FkProduto not 0: that product searched at once,
  // without the price column.
  TSelQtdesGradeProdutos(TComponent* AOwner, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                         bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades,
                         TDateTime DataBase, bool UsaPrecoCusto, int FkProduto);
  ~TSelQtdesGradeProdutos() override;

  TKvSharedConnection ShCProdutos;
  TKvClientDataSet cdsSelQtdeGradeProduto;
  TDataSource dsSelQtdeGradeProduto;
  TPanel *PSelecao, *PGradeProduto;
  TKvDbLookupComboBox* DBLCBProduto;
  TEdit* ECProduto;
  TButton *BtnPesquisa, *BtnSair;
  TKvDbGrid* DBGSelQtdeGradeProduto;
  TKvEditNum* ENQuantidadeTotal;
  TButton *BtnQuantidade, *BtnConfirma, *BtnCancela;

  // A price is asked with the quantity.
  bool PermiteInformarPreco() const;
  // "&Pesquisa": the product's grid items with the selection's quantities.
  void Pesquisa();
  // "[ ENTER ] Lança Quantidade": the current grid item's quantity asked and
  // written into the selection.
  void LancaQuantidade();
  // "C&ancela": the selection as it came, another product may be chosen.
  void Cancela();

private:
  void CriaSelecao();
  void CriaGrade();
  void Mostra();
  void AtualizaTotal();
  TKvClientDataSet& FSelecao;
  int FPontoSalvo;
  int FFkOpNotaFiscal, FFkTabelaPrecoVenda;
  bool FPermitePrecoComTabela;
  std::string FEntradaSaida;
  int FFkEntidades;
  TDateTime FDataBase;
  bool FUsaPrecoCusto;
  int FFkProduto;
  int FDecimaisQuantidade, FDecimaisValor;
  long double FUltimoPreco = 0;
};

// True only when the user confirmed; Selecao (made by CriaSelecaoGrade)
// then holds the launches. DataBase 0: today.
bool AbreSelQtdesGradeProdutos(TComponent* Dono, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                               bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades,
                               TDateTime DataBase, bool UsaPrecoCusto, int FkProduto);
