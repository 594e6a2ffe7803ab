#pragma once
// The boletos of an invoice's receivable installments, without a window:
// their generation on a portfolio (numbered by the portfolio's counter,
// stored with their history and installment links in one transaction) and
// their emission: the invoice's valid boletos loaded into the boleto
// component, grouped by their own portfolio, each group with its bank,
// beneficiary and issuer, printed through the dispatcher's boleto mode.
// Two shared connections to DMCadBoletos: one for the boletos, one only for
// the counter, whose draws commit on their own.
#include <memory>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "boleto/Boleto.h"
#include "boleto/impressao/BoletoFCFortes.h"
#include "platform/net/SocketConnection.h"

class TComponent;
class TKvRelatorio;

class TDMBoletos {
public:
  explicit TDMBoletos(TComponent* Dono = nullptr);
  ~TDMBoletos();

  TKvSharedConnection ShCBoletos, ShCProxNumBoleto;
  TKvClientDataSet cdsBoletos, cdsHistoricoBoleto, cdsBoletoParcPagarReceber;
  TKvClientDataSet cdsParcPagarReceber, cdsDadosCarteira, cdsProxNumBoleto;

  // One boleto per installment of the invoice that may get one, on the
  // portfolio; false (after "Erro na gravação dos Boletos.") when the save
  // fails. The numbers drawn meanwhile stay used.
  bool GeraBoletos(int NotaFiscal, int Carteira);

  // Emission.
  TKvClientDataSet cdsBoletosEmitir, cdsEmailsBoleto, cdsParcelasBoleto, cdsDadosEmitente;
  TVEZuBoleto VeZuBoletos;
  TVEZuBoletoFCFortes VeZuBoletoFortes;
  TKvRelatorio* KvRelBoleto;
  // The invoice's boletos of status 1 to 3 and the portfolios they are on,
  // in their order.
  std::vector<int> AbreBoletosEmitir(int NotaFiscal);
  // The company's issuer data with the portfolio's account, agency and bank.
  void AbreDadosEmitente(int Carteira);
  // The layout, bank, beneficiary and account of the portfolio's boletos.
  void ConfiguraBancoBeneficiario(int Carteira);
  void ConfiguraLegendas();
  // The current boleto to emit as a title of the component.
  void AdicionaTituloBoleto(bool Limpa);
  // The titles of the portfolio's boletos, each once, in their order.
  void CarregaTitulos(int Carteira);
  // Every group of the invoice's boletos printed with its portfolio.
  void ImprimeBoletos(const std::vector<int>& Carteiras);
  // Each boleto in a PDF of its own e-mailed to its addresses.
  void EnviaBoletosEmail(const std::vector<int>& Carteiras);

private:
  void CriaEmissao(TComponent* Dono);
  std::unique_ptr<TComponent> FDono;  // the report's owner when no form is given
  bool PosicionaNaCarteira(int Carteira);
  TKvSaidaBoleto FSaida{VeZuBoletoFortes};

  int ProximoNumero(int Carteira);
  void NovoBoleto(int Carteira);
};

// The invoice's boletos generated on the portfolio; a portfolio 0 is asked
// for (AbreSelCarteiraContaCorrente), and a cancelled choice answers false.
bool GeraBoletosNotaFiscal(int NotaFiscal, int Carteira);
// The invoice's boletos printed, each group with its own portfolio.
void EmiteBoletosNotaFiscal(TComponent* Dono, int NotaFiscal, bool PorEmail = false);
