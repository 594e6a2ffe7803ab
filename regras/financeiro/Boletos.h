#pragma once
// The rules of the boletos of receivable installments that need no window:
// the bank layout of a bank code and the portfolio text it prints, the
// document number, the message lines, the values and dates a boleto takes
// from the company's boleto settings, the interest amount, the e-mail text
// and the check digit of a nosso número as the bank layout computes it.
#include <string>
#include <vector>

#include "boleto/Enumerados.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

namespace RegrasBoletos {

// The layout kind of the bank of that code; cobNenhum for a bank without one.
TVEZuTipoCobranca ConverteBancoTipoCobranca(int CodigoBanco);
// The portfolio as the layout prints it: "RG" (code 1) or "SR" for the
// Caixa layouts, "CSB" (code 1) or "CNR" for HSBC, the code unchanged for
// the others.
std::string ConverteTipoCarteiraBoleto(TVEZuTipoCobranca Tipo, const std::string& Carteira);
// The text without its leading "0" characters.
std::string RemoveZerosEsquerda(const std::string& Texto);
// The text with every "<<DiasParaProtesto>>" replaced by the protest days
// as 2 digits.
std::string MontaInstrucoesBoleto(const std::string& Texto, int DiasParaProtesto);
// The message lines in their order, each through MontaInstrucoesBoleto,
// the empty ones left out, joined by a carriage return.
std::string MensagensBoleto(const std::vector<std::string>& Textos, int DiasParaProtesto);

// The company's boleto settings as a portfolio's data carries them.
struct TConfiguracaoBoletos {
  Currency PercDesconto;
  int DiasLimiteDesconto = 0;
  Currency PercMulta;
  int DiasMulta = 0;
  Currency PercMora;
  int DiasMora = 0;
};
// What a boleto of that value and due date takes from them: the discount is
// PercDesconto % of the value rounded to 2 decimals; a date is 0 when its
// days are 0.
struct TValoresBoleto {
  Currency ValorDesconto;
  TDateTime LimiteDesconto = 0, DataMulta = 0, DataMora = 0;
};
TValoresBoleto ValoresBoleto(Currency Valor, TDateTime Vencimento, const TConfiguracaoBoletos& Configuracao);
// The interest amount of a boleto: PercMora x (Valor - Abatimento) / 100,
// rounded once to 2 decimals, half away from zero.
Currency ValorMoraBoleto(Currency PercMora, Currency Valor, Currency Abatimento);

// The body of a boleto's e-mail, lines broken by carriage returns.
struct TEmailBoleto {
  std::string NossoNumero, NumeroDocumento;
  TDateTime Vencimento = 0;
  std::string Empresa, Telefone, Site;
};
std::string TextoEmailBoleto(const TEmailBoleto& Email);

// The check digit of the nosso número that the layout of the bank computes
// for a title of that portfolio, with the beneficiary's agency and account
// ("()-_,." left out, an empty agency digit as "0") and code.
std::string CalculaDigitoNossoNumero(int CodigoBanco, const std::string& Agencia, const std::string& DigitoAgencia,
                                     const std::string& Conta, const std::string& DigitoConta,
                                     const std::string& Carteira, const std::string& NossoNumero,
                                     const std::string& CodigoCedente);
// The agency or account as the beneficiary takes it: without "()-_,.".
std::string LimpaAgenciaConta(const std::string& Texto);

}  // namespace RegrasBoletos
