#pragma once
// The products available for sale: the general list by filters and search
// and the list of a customer's products, each answering the grid item
// picked; the stock of one grid item and the balances of a product's grid.
#include <string>

#include "Lib/controls/CLibComboBox.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;
class TDBMemo;

// What both product lists share: the rows with the two derived balances,
// the grid, the description and balances below it, the product
// registration and the documents pop-up.
class TConProdutosDisponiveis : public TForm {
  KV_CLASSE
public:
  TKvSharedConnection ShCDisponivelVendas;
  TKvClientDataSet cdsConProdutosDisponivelVendas, cdsDocumentosProduto;
  TDataSource dsConProdutosDisponivelVendas{&cdsConProdutosDisponivelVendas};
  TKvDbGrid* DBGProdutos;
  TDBMemo* DBMDescricao;
  TKvDbEditNum* DBENSaldoFisico;
  TKvDbEditNum* DBENSaldoEmpenhado;
  TKvDbEditNum* DBENSaldo;
  TButton* BtnProduto;
  TPopupMenu* PmProdutos;
  TKvSeguranca* Seguranca;
  // Whether Enter or a double click on the grid picks its row.
  bool PermiteSelecao = true;
  bool Selecionado = false;

  // The PK of the row picked, 0 when none was.
  int Escolhido() const;
  // The pop-up's document items after "Cadastro do Produto" and its
  // separator, made again for the current row's product.
  void MontaDocumentos();

protected:
  TConProdutosDisponiveis(TComponent* AOwner, const char* Provedor);
  // The grid, memo, balances and button in rows after the filters.
  void MontaLista(TDisposicao& Disposicao, TKvDbGrid& Grade, const char* CaptionSaldo);
  // Reopened with its parameters set; the grid takes the focus when rows came.
  void Reabre();
  // The control that takes the focus back when the list is empty.
  virtual TWinControl* FocoSemLinhas() = 0;
  virtual void AtribuiParametrosLista() = 0;

private:
  void Escolhe();
  void AbreProduto();
  void AbreDocumento(int Pk);
  void CalculaSaldos();
};

class TConProdutosDisponivelVendas : public TConProdutosDisponiveis {
  KV_CLASSE
public:
  explicit TConProdutosDisponivelVendas(TComponent* AOwner);

  TKvDbLookupComboBox* DBLCTabelaPreco;
  TKvDbLookupComboBox* DBLCTipoGrupoProduto;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCMarca;
  TKvComboBox* CBTipoPesquisa;
  TKvEditChar* EDExpressaoPesquisa;
  TButton* BtnPesquisa;

  // The price table fixed and read-only when not 0, else the station's.
  void FixaTabelaPreco(int Tabela);
  void Pesquisa();

protected:
  TWinControl* FocoSemLinhas() override;
  void AtribuiParametrosLista() override;

private:
  std::string FExpressaoNaEntrada, FTabelaNaEntrada;
};

class TConProdutosDisponivelCliente : public TConProdutosDisponiveis {
  KV_CLASSE
public:
  explicit TConProdutosDisponivelCliente(TComponent* AOwner);

  TKvDbLookupComboBox* DBLCCliente;
  // The list reopened when the combo shows another customer than the one read.
  void ConfereCliente();

protected:
  TWinControl* FocoSemLinhas() override;
  void AtribuiParametrosLista() override;

private:
  int FClienteLido = 0;
};

// The stock of one grid item available for sale and its price.
class TConEstoqueDisponivelVendas : public TForm {
  KV_CLASSE
public:
  TConEstoqueDisponivelVendas(TComponent* AOwner, bool PedeSenhaAoFechar, int Produto, int TabelaPreco);

  TKvSharedConnection ShCDisponivelVendas;
  TKvClientDataSet cdsConDisponivelVenda;
  TKvDbLookupComboBox* DBLCProduto;
  TMemo* MDescricao;
  TKvEditNum* ENSaldoEstoque;
  TKvEditNum* ENPreco;
  TButton* BtnGrade;
  TButton* BtnSair;
  TKvSeguranca* Seguranca;

  // The balance read again when the combo shows another grid item.
  void ConfereProduto();
  void AbreGrade();

private:
  bool FPedeSenhaAoFechar;
  int FProduto, FTabelaPreco, FProdutoLido = 0;
};

// The grid items of a product with their balances for sale and prices.
class TConGradeDisponivelVenda : public TForm {
  KV_CLASSE
public:
  TConGradeDisponivelVenda(TComponent* AOwner, TKvSharedConnection& Conexao);

  TKvClientDataSet cdsGradeDisponivelVenda;
  TDataSource dsGradeDisponivelVenda{&cdsGradeDisponivelVenda};
  TKvDbGrid* DBGGrade;
  TButton* BtnFechar;
};

int AbreConProdutosDisponivelVendas(TComponent* Dono, bool PermiteSelecao, int TabelaPreco);
int AbreConProdutosDisponivelCliente(TComponent* Dono, int Cliente);
void AbreConEstoqueDisponivelVendas(TComponent* Dono, bool PedeSenhaAoFechar, int Produto, int TabelaPreco);
// Owned by the stock form, over its connection.
void AbreConGradeDisponivelVenda(TConEstoqueDisponivelVendas& Dono, int Produto, int DecimaisQtde, int DecimaisValor);
