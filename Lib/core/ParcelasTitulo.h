#pragma once
// The installments of a receivable or payable title, over the caller's client
// datasets by field name: the title (Pk, DataEmissao, ValorTotal,
// FK_Entidades, Documento, FK_TipoPagamentoRecebimento, FK_ContaCorrente,
// optionally FK_Bancos, FK_TipoCobranca, CalcParcelasDiasFixo) and its
// installments (FK_TituloPagarReceber, NumeroDaParcela, DocumentoParcela,
// the four dates, ValorParcela, ValorTotal, ValorEmAbertoParcela,
// ValorAbatimento, optionally StatusAtual). Money is rounded to 2 decimals and
// the last installment takes the rest. The customer's payment-day row
// (Clientes of the entity) is read once per call through the generic provider.
//
// Decisions of this unit:
// - the holiday test of the payment-day search is the title's entity's;
// - a day list without a valid entry, or weekday flags not all equal with
//   none "S", admit no due date: the search stops after 366 days and answers
//   the date it started from;
// - with a starting number P > 0, installments 1 to P are kept; the value less
//   their sum is split over P+1 to N, with a plan by its entries P+1 to N.
#include <string>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TClientDataSet;

TDateTime AjustaVencimentoDiasPagamento(const std::string& Paga2a, const std::string& Paga3a,
                                        const std::string& Paga4a, TDateTime Data, const std::string& Paga5a,
                                        const std::string& Paga6a, const std::string& PagaNosDias, int Chave);

// The date moved to the customer's payment days (weekdays and days of the month).
TDateTime AjustaVencimentoCliente(TDateTime Data, int Entidade);
// The current company's next business day, weekends never worked.
TDateTime ProximoDiaUtilEmpresa(TDateTime Data);

// Rule 2 next Monday, 3 next ten-day boundary, 4 next fortnight, 5 next month;
// any other the date itself.
TDateTime CalculaInicioCobranca(int Regra, TDateTime Data);

// An extra flagged "S" belongs wholly to installment 1.
void GeraParcelasTitulo(int ParcelaInicial, int NumeroParcelas, TClientDataSet& Titulo, TClientDataSet& Parcelas,
                        std::string Plano, const std::string& Flag1, const TDecimal& Valor1, const std::string& Flag2,
                        const TDecimal& Valor2);

// Proportional to the previous values when TotalAnterior is not 0, else in
// equal parts with the flagged extras on installment 1.
void RecalculaValoresParcelas(TClientDataSet& Parcelas, int NumeroParcelas, const std::string& Flag1,
                              const TDecimal& TotalAnterior, const TDecimal& NovoTotal, const TDecimal& Valor1,
                              const std::string& Flag2, const TDecimal& Valor2);

void DeslocaVencimentosDataEmissao(TClientDataSet& Parcelas, int Entidade, TDateTime DataAnterior,
                                   TDateTime NovaData);
void DeslocaVencimentosParcelas(TClientDataSet& Parcelas, int Dias);

// An installment follows when its document begins with the trimmed previous
// text and "-".
void AtualizaDocumentoParcelas(TClientDataSet& Parcelas, const std::string& Anterior, const std::string& Novo);

// The transfers the card administrator makes for one card sale.
void GeraParcelasRepasseCartao(TClientDataSet& Controle, TClientDataSet& Repasses);
