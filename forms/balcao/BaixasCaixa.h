#pragma once
// The settlement packet a cash form writes over its module's
// dspBaixaPagarReceber: each settlement with its paid installments, the
// cheque's control with its two histories and the card's control with its
// administrator's fee and repasse installments. The database keys the paid
// installments, the cheque histories and the repasses.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/data/Valor.h"

class IAppServer;

// What a payment row of a cash form holds for its settlement's control.
struct TPagamentoCaixa {
  int Tipo = 0;
  TDecimal Valor;
  TValor Banco, Entidade, Agencia, Conta, Cheque, DataEmissao, BomPara, Emitente;
  std::string Observacao;
  int AdmCartao = 0, ParcelasCartao = 0;
  std::string Aprovacao, ParcPelaAdministradora;
};

class TBaixasCaixa {
public:
  explicit TBaixasCaixa(IAppServer& Modulo);

  // Opened empty (nothing is read).
  void Abre();
  void Fecha();
  // A settlement of the receipt of the logged-in user in the current company; answers its key.
  int NovaBaixa(int TipoPagamento, const TDecimal& Valor, TDateTime Data, const std::string& Historico);
  // One paid installment of the current settlement.
  void ParcelaPaga(int Parcela, int Entidade, const TValor& Devolucao, const TDecimal& ValorBaixa,
                   const TDecimal& ValorParcela, bool BaixaTotal);
  // The current settlement's cheque: its control, the history of status 1
  // with the payment's observation and of status 2 "Recebido no Caixa: " and the desk.
  void ControleCheque(const TPagamentoCaixa& Pagamento, const std::string& DescricaoCaixa, TDateTime Data);
  // The current settlement's card in the desk: credit ("C") for kind 3 else
  // debit, the administrator's fee and days for its installments, its repasses.
  void ControleCartao(const TPagamentoCaixa& Pagamento, TDateTime Data);

  TKvClientDataSet cdsBaixaPagarReceber, cdsParcelasPagasBaixa, cdsControleCheque, cdsHistoricoCheque,
      cdsControleCartao, cdsParcelasControleCartao;
};
