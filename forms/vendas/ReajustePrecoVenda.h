#pragma once
// Many sale prices readjusted at once by a percentage, a rounding step and
// a deduction (regras/precos): "Calcula" lists the chosen prices with the
// new price, rows are marked or unmarked and a marked row's price typed
// over, "&Confirma" writes the marked rows in one server transaction. The
// table form ("Reajuste de preços") lists a table's product or grid prices
// in memory; the customer form ("Reajuste de Preços do Produtos do Cliente")
// marks the customer's products themselves and writes their price in the
// working company.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"

class TKvDbGrid;

// What both forms share: the rule's edits in the selection, the list panel
// with its grid and buttons, the keys and the close question.
class TReajustePreco : public TTelaGenerica {
public:
  TReajustePreco(TComponent* Dono, const DefinicaoTela& Definicao, const char* Marca, const char* ValorNovo,
                 const char* FocoInicial);
  ~TReajustePreco() override;

  // The list.
  TKvClientDataSet cdsReajustePreco;
  TDataSource dsReajustePreco;

  TPanel* PReajuste;
  TKvDbGrid* DbGPrecoVenda;
  TButton *BtnCalcula, *BtnMarcaDesmarca, *BtnDesmarcaTodos, *BtnMarcaTodos, *BtnAlteraPreco, *BtnConfirma,
      *BtnCancela;

  // Under the wait window: the list built and shown, every row marked.
  void Calcula();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // The marked row's new price typed in the "Preço de Venda" dialog.
  void AlteraPreco();
  void Confirma();
  // Back to the selection: the list and its source closed.
  void LimpaTela();

protected:
  // The readjusted price of P by the selection's rule, at the store's decimals.
  TDecimal NovoPreco(const TDecimal& Preco);
  bool Marcado();
  virtual void CalculaReajuste() = 0;
  virtual void Marca(bool Marca) = 0;
  // The marked rows written; false when the save failed.
  virtual bool GravaReajuste() = 0;
  virtual void FechaFonte() = 0;
  int FCasas;

private:
  void CriaLista();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void AtualizaBotoes();
  void ListaAtiva(bool Ativa);
  std::string FMarca, FValorNovo, FFocoInicial;
};

// The table's prices in memory, per product or per grid item.
class TCadReajustePrecoVenda : public TReajustePreco {
public:
  explicit TCadReajustePrecoVenda(TComponent* Dono);
  TKvClientDataSet cdsReajusteProduto, cdsReajusteGrade;

protected:
  void CalculaReajuste() override;
  void Marca(bool Marca) override;
  bool GravaReajuste() override;
  void FechaFonte() override;

private:
  TKvClientDataSet* FFonte = nullptr;
};

// The customer's products with the company's price.
class TReajusteProdutosCliente : public TReajustePreco {
public:
  explicit TReajusteProdutosCliente(TComponent* Dono);
  ~TReajusteProdutosCliente() override;
  TKvClientDataSet cdsPrecoVendaPorCliente;

protected:
  void CalculaReajuste() override;
  void Marca(bool Marca) override;
  bool GravaReajuste() override;
  void FechaFonte() override;
};

void AbreCadReajustePrecoVenda(TComponent* Dono);
void AbreReajusteProdutosCliente(TComponent* Dono);
