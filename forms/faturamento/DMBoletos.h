#pragma once
// The boletos of an invoice's receivable installments, without a window:
// their generation on a portfolio (numbered by the portfolio's counter,
// stored with their history and installment links in one transaction).
// Two shared connections to DMCadBoletos: one for the boletos, one only for
// the counter, whose draws commit on their own.
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"

class TDMBoletos {
public:
  TDMBoletos();

  TKvSharedConnection ShCBoletos, ShCProxNumBoleto;
  TKvClientDataSet cdsBoletos, cdsHistoricoBoleto, cdsBoletoParcPagarReceber;
  TKvClientDataSet cdsParcPagarReceber, cdsDadosCarteira, cdsProxNumBoleto;

  // One boleto per installment of the invoice that may get one, on the
  // portfolio; false (after "Erro na gravação dos Boletos.") when the save
  // fails. The numbers drawn meanwhile stay used.
  bool GeraBoletos(int NotaFiscal, int Carteira);

private:
  int ProximoNumero(int Carteira);
  void NovoBoleto(int Carteira);
};

// The invoice's boletos generated on the portfolio; a portfolio 0 is asked
// for (AbreSelCarteiraContaCorrente), and a cancelled choice answers false.
bool GeraBoletosNotaFiscal(int NotaFiscal, int Carteira);
