#pragma once
// The bank remittance and return of a portfolio's boletos, without a window,
// through DMCobrancaBoletos. A remittance writes the marked boletos still to
// send and instructions pending in the portfolio's CNAB layout, under the
// bank's file name, with the portfolio's next sequence, and stores the file
// with what it carried (the database marks each boleto sent) in one
// transaction. A sent boleto takes instructions (write-off, due-date
// change, rebate, protest) that the next remittance carries. A return is
// read by the layout against the portfolio's
// beneficiary, refused when imported before, each record matched to its
// boleto by nosso número and portfolio; confirming stores it with its
// records (the database records each occurrence on its boleto) and settles
// the installments paid, each payment's bank fee booked as an expense of the
// account where the portfolio names the history of its fees, in one
// transaction.
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/net/SocketConnection.h"

class TComponent;
class TVEZuBoleto;

// One title of a remittance as its report lists it.
struct TItemRemessa {
  std::string NossoNumero, Documento, Cliente, Instrucao;
  TDateTime Vencimento = 0;
  Currency Valor;
};

// One record of a return as the screen shows it and the confirmation stores it.
struct TRegistroRetorno {
  std::string NossoNumero, Carteira;
  int PkBoleto = 0, PkParcela = 0, PkEntidade = 0;
  std::string Parcela, Cliente;
  char Situacao = 'O';  // RegrasRetorno::TSituacao
  std::string Codigo, Ocorrencia, Motivos;
  TDateTime DataOcorrencia = 0, DataCredito = 0;
  Currency ValorDocumento, ValorPago, Juros, Multa, Desconto, Abatimento, Tarifa;
  Currency Aberto;  // the installment's open value when read
  // What keeps it from settling: no boleto, an installment settled already.
  std::string Observacao;
  bool Liquida = false;  // a payment that settles its installment
};

class TCobrancaBoletos {
public:
  TCobrancaBoletos();
  ~TCobrancaBoletos();

  TKvSharedConnection ShCCobranca;
  TKvClientDataSet cdsDadosCarteira, cdsBoletosRemessa, cdsRemessa, cdsRemessaTitulos, cdsBoletosEnviados,
      cdsInstrucoes;
  TKvClientDataSet cdsBoletosRetorno, cdsRetornoImportado, cdsRetorno, cdsRetornoTitulos, cdsBaixa, cdsParcelasPagas;
  TVEZuBoleto& Boleto() { return *FBoleto; }

  // The portfolio's data and layout with the boletos not yet sent and the
  // instructions pending on sent ones (cdsBoletosRemessa), each marked "X"
  // in CalcMarcado.
  void AbreRemessa(int Carteira);
  // The marked rows written to a new file in Pasta and stored; the file's
  // path, or empty after the message when nothing was marked, the layout
  // refused it (nothing is marked sent) or the save failed.
  std::string GeraRemessa(const std::string& Pasta);
  // The boletos of the remittance's portfolio sent to the bank (cdsBoletosEnviados).
  void AbreEnviados();
  // An instruction of kind Tipo (INSTRUCOESBOLETOS.TIPO) on the current row
  // of cdsBoletosEnviados, with its new due date or rebate, stored to wait
  // for the next remittance; false after the message when it is incomplete
  // or the save failed.
  bool RegistraInstrucao(int Tipo, TDateTime NovoVencimento, Currency Abatimento);
  int SequenciaRemessa() const { return FSequencia; }
  const std::vector<TItemRemessa>& ItensRemessa() const { return FItensRemessa; }

  // The return file of the portfolio's bank read; false after the message
  // when the layout refuses it or it was imported already.
  bool LeRetorno(int Carteira, const std::string& Arquivo);
  const std::vector<TRegistroRetorno>& Registros() const { return FRegistros; }
  // The records read stored and the payments settled; false after the
  // message when the save failed.
  bool ConfirmaRetorno();

  // The report of the last remittance written or return read: its titles,
  // values and occurrences with their totals, through the print dispatcher
  // (printer, viewer, text file or PDF, as its set-up dialog chooses).
  void ImprimeRemessa(TComponent* Dono);
  void ImprimeRetorno(TComponent* Dono);

private:
  void AbreCarteira(int Carteira);
  void ConfiguraBoleto();
  void AdicionaTitulo();
  void CasaRegistros();
  // The settlement of a payment under the key ProximaBaixa, and its fee's under the next; the keys taken.
  void GravaBaixa(const TRegistroRetorno& R, int& ProximaBaixa);
  void GravaTarifa(const TRegistroRetorno& R, int Pk);
  bool TarifaComoDespesa(const TRegistroRetorno& R);

  std::unique_ptr<TVEZuBoleto> FBoleto;
  int FCarteira = 0, FSequencia = 0;
  std::string FArquivoRemessa, FArquivoRetorno, FConteudoRetorno, FHashRetorno;
  std::vector<TItemRemessa> FItensRemessa;
  std::vector<TRegistroRetorno> FRegistros;
};
