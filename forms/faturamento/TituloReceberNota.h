#pragma once
// The receivable title of an outgoing invoice (of goods or of services) and
// its installments, on the form's row "TitulosReceber" and detail
// "ParcelasReceber": when it exists, its value, document, dates, payment type
// and terms, discount and credit, account and portfolio, the installments
// through the installment routines, and the apportionment lists' checks at
// saving.
#include <functional>
#include <string>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "forms/faturamento/ApropriacoesTitulo.h"
#include "platform/base/Decimal.h"

class TTelaGenerica;
class TKvClientDataSet;

// The title's fields ("TitulosReceber") of the "Financeiro" tab.
std::vector<DefinicaoCampo> CamposTituloReceber();
// The installments' list of the title, shown on that tab.
DefinicaoDetalhe DetalheParcelasReceber(const char* Pagina);
// The title's row.
DefinicaoLinha LinhaTituloReceber();

class TTituloReceberNota {
public:
  // What the invoices differ in.
  struct TNota {
    // The amount the title finances.
    std::function<TDecimal()> ValorFinanciado;
    // Whether the invoice has a title at all.
    std::function<bool()> GeraFinanceiro;
    // The operation's history (0: none).
    std::function<int()> HistoricoOperacao;
    // The button of the installments' dialog.
    const char* BotaoParcelas = "BtnParcelas";
    // An invoice without number takes its RPS number on the title's document.
    bool DocumentoPeloRps = false;
  };
  TTituloReceberNota(TTelaGenerica& Tela, TApropriacoesTitulo& Apropriacoes, TNota Nota);

  // The events of the title's controls after the form's.
  static std::vector<DefinicaoEvento> ComEventos(std::vector<DefinicaoEvento> Eventos,
                                                 std::function<TTituloReceberNota&(TTelaGenerica&)> Do);
  // The discount, credit and portfolio checks; once the form is built.
  void Liga();

  TKvClientDataSet& Titulo();
  TKvClientDataSet& Parcelas();
  // The title's row, also while its first insert is not posted.
  bool Existe();
  void Edita();
  // A new title: its key, invoice, company and "R".
  void NovoTitulo();

  // Builds or refreshes the title; Forca regenerates the installments,
  // ValorAnterior is the title's value before the change (0: unknown).
  void GeraParcelasCondicao(bool Forca, const TDecimal& ValorAnterior = TDecimal());
  void CriaTituloReceber(const TDecimal& Valor);
  void AtualizaDadosTitulo();
  void AtualizaDocumentoTitulo();
  void SugereTipoECondicaoPagamento();
  void HabilitaCamposTitulo();
  // The installments' grid and button.
  void HabilitaFinanceiro(bool Habilitado);
  // The checks at saving: each list required or equal to the title's value.
  bool ConfereApropriacoes();
  // The customer's own cost centre (0: none) as the one line of an empty
  // cost-centre list.
  void AplicaCentroCustoCliente(int CentroCusto);

  // The title's fields on entering and on leaving them.
  void EntraCampoTitulo();
  void SaiCondicaoPagamento();
  void SaiQuantidadeParcelas();
  void SaiValorTitulo();
  // The installments of the payment type chosen before follow the new one.
  void EntraTipoPagamento();
  void SaiTipoPagamento();
  // The history and its description left after a change.
  void EntraHistorico();
  void SaiHistorico();
  void SaiDescricaoHistorico();
  // The bank account left after a change asks for the portfolio again.
  void EntraContaCorrente();
  void SaiContaCorrente();
  // The installment dialog over the title's installments from its issue date.
  void AbreParcelasTitulo();
  // An installment posted with a value other than its open value opens it whole.
  void AjustaEmAbertoParcela();

private:
  TTelaGenerica& FTela;
  TApropriacoesTitulo& FApropriacoes;
  TNota FNota;
  int FCondicaoNaEntrada = 0;
  int FParcelasNaEntrada = 0;
  TDecimal FAbatimentosNaEntrada;
  int FTipoPagamentoNaEntrada = 0;
  int FHistoricoNaEntrada = 0;
  std::string FDescricaoHistoricoNaEntrada;
  int FContaNaEntrada = 0;
};
