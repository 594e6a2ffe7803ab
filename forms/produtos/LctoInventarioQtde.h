#pragma once
// The inventory adjustment of one product's balance: the counted quantity
// against the balance posts the difference as one stock entry or exit.
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

struct TDadosInventario {
  std::string CodigoProduto, DescricaoProduto, Unidade;
  TDecimal Saldo;
  int Entidade = 0;  // 0: none
  int GradeProduto = 0, UnidadeMedida = 0;
  int OperacaoEntrada = 0, OperacaoSaida = 0;  // the physical operations of an increase and a decrease
  TDateTime Data = 0;
  std::string Observacao;
};

class TLctoInventarioQtde : public TForm {
  KV_CLASSE
public:
  TLctoInventarioQtde(TComponent* AOwner, const TDadosInventario& Dados);

  TKvEditNum* EdQtdeAtual;
  TKvEditNum* EdQtdeApurada;
  TEdit* EdTipo;
  TKvEditNum* EdQtdeLancar;
  TKvEditChar* EdObservacao;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The type and quantity to post from the counted quantity.
  void Calcula();
  void Confirma();
  bool Gravou() const { return FGravou; }

private:
  bool Grava();
  TDadosInventario FDados;
  TKvSharedConnection FModulo;
  TKvClientDataSet FLancamento;
  bool FGravou = false;
};

// True when an adjustment was saved.
bool AbreLctoInventarioQtde(TComponent* Dono, const TDadosInventario& Dados);
