#pragma once
// The count dialogs of one product: the counted quantity and value against
// the balance and stock value at the inventory date post the adjusting
// movements at once. The quantity-and-value and the valuation dialogs live
// here with the frame every count dialog shares.
#include <string>
#include <vector>

#include "platform/data/Field.h"

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/LctoInventarioQtde.h"
#include "platform/base/Decimal.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"
#include "regras/estoque/ContagemInventario.h"

// What a count dialog receives: the product's figures at the date, and the
// stock key for the lot dialogs.
struct TDadosContagem {
  TDadosInventario Produto;
  TDecimal PrecoMedio, ValorEstoque;
  int Estoque = 0;
};

// The frame: balance, counted quantity, its type and quantity to post; with
// value, the average and unit prices, current and counted value, its type
// and adjustment; the observation, the notice and "&Confirma"/"C&ancela".
class TLctoInventarioContagem : public TForm {
  KV_CLASSE
public:
  TKvEditNum* ENSaldoEstoque = nullptr;
  TKvEditNum* ENQtdeApurada = nullptr;  // none in the valuation dialog
  TEdit* ECTipoLctoQtde = nullptr;
  TKvEditNum* ENQtdeAjusteEstoque = nullptr;
  TKvEditNum* ENPrecoMedio = nullptr;  // these six only with value
  TKvEditNum* ENPrecoUnitario = nullptr;
  TKvEditNum* ENValorEstoqueAtual = nullptr;
  TKvEditNum* ENValorEstoqueApurado = nullptr;
  TEdit* ECTipoLctoValor = nullptr;
  TKvEditNum* ENValorAjusteEstoque = nullptr;
  TKvEditChar* ECObservacao = nullptr;
  TButton* BtnConfirma = nullptr;
  TButton* BtnCancela = nullptr;

  bool Gravou() const { return FGravou; }
  const ContagemInventario::TContagem& Contagem() const { return FContagem; }

protected:
  struct TPartes {
    bool Quantidade = true;          // the counted quantity's edits
    bool QuantidadeDigitada = true;  // typed, not summed from lots or serials
    bool Valor = true;
    const char* CaptionSaldo = "Saldo Atual Estoque";
  };
  TLctoInventarioContagem(TComponent* AOwner, const TDadosContagem& Dados, const std::string& Nome,
                          const std::string& Caption, const TPartes& Partes);

  // The observation, the notice and the buttons under what the dialog added.
  void Termina();
  // A counted quantity summed by the dialog: its value recomputed.
  void QuantidadeSomada(const TDecimal& Apurada);
  // The edits of type and adjustment from the figures.
  void MostraAjustes();
  // Runs the inventory procedure: with value, the counted value is sent,
  // else none. Answers the movement key, 0 when it made none.
  int InsereLancamento(bool ComValor);
  // Saves the procedure's run with the rows, in one server transaction.
  bool GravaComLinhas(const std::vector<TKvClientDataSet*>& Linhas);
  // Closes answering true.
  void Encerra();
  virtual void Confirma() = 0;

  TDadosContagem FDados;
  int FDecimais;
  TKvSharedConnection FModulo;
  TKvClientDataSet cdsLctoInventario;
  TDisposicao FDisposicao;
  ContagemInventario::TContagem FContagem;
  bool FGravou = false;
};

// The product's counted quantity and value (mode 2).
class TLctoInventario : public TLctoInventarioContagem {
  KV_CLASSE
public:
  TLctoInventario(TComponent* AOwner, const TDadosContagem& Dados);

private:
  void Confirma() override;
};

// The stock value of the balance at a unit price (mode 1).
class TLctoInventarioValorizacao : public TLctoInventarioContagem {
  KV_CLASSE
public:
  TLctoInventarioValorizacao(TComponent* AOwner, const TDadosContagem& Dados);

private:
  void Confirma() override;
};

// The values of a count dialog's open routine after the owner, in their
// order: product code, description, unit code, balance, [average price,
// stock value,] entity, variant, stock unit, [stock,] entry and exit
// operations, date ("dd/mm/yyyy") and observation; the numbers as texts with
// "." as decimal point. Reading raises EConvertError on a value out of place.
std::vector<TValorRotina> ValoresContagem(const TDadosContagem& D, bool ComValores, bool ComEstoque);
TDadosContagem DadosContagem(const std::vector<TValorRotina>& V, bool ComValores, bool ComEstoque);

// A number field's value; 0 when empty.
TDecimal ValorDecimal(const TField& F);

// True when a movement was posted.
bool AbreLctoInventario(TComponent* Dono, const TDadosContagem& Dados);
bool AbreLctoInventarioValorizacao(TComponent* Dono, const TDadosContagem& Dados);
