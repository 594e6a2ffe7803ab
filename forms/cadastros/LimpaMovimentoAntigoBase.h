#pragma once
// The purge of the current company's old movements up to a date, in nine
// steps, each a provider of DMLimpaMovimentoBase over its stored procedure,
// after the installation's purge password was verified by the server.
#include <array>

#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TLimpaMovimentoAntigoBase : public TForm {
  KV_CLASSE
public:
  explicit TLimpaMovimentoAntigoBase(TComponent* AOwner);

  static constexpr size_t QuantidadeEtapas = 9;

  TKvSharedConnection ShCLimpaMovimentoBase;
  TKvClientDataSet cdsLimpaMovimento;

  TLabel* LbAtencao;
  TLabel* LbRecomendacao;
  TLabel* LbDataLimite;
  TKvEditDate* EDDataLimite;
  TCheckBox* CkLimpaControles;
  std::array<TLabel*, QuantidadeEtapas> LbEtapas{};  // LbEtapa1..9, in the order of the steps
  TButton* BtnConfirma;
  TButton* BtnCancela;

private:
  void Confirma();
  // The steps in order, until the first that fails.
  void Executa();
  bool ConfereSenha(const std::string& Senha);
};

// Opens the form when the user has the access right to it.
void AbreLimpaMovimentoAntigoBase(TComponent* Dono);
