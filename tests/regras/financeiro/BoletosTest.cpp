// The boleto rules without a window: the layout of a bank code and the
// portfolio it prints, the document number, the message lines, the values
// and dates from the company's settings, the interest, the e-mail text, and
// the nosso número's check digit as the bank layouts compute it.
#include "regras/financeiro/Boletos.h"

#include <gtest/gtest.h>

#include "boleto/Boleto.h"

namespace RB = RegrasBoletos;

// Several bank codes can share one layout (8, 33 and 353), and an unknown code gives cobNenhum.
// The portfolio is translated for the Caixa and HSBC layouts; in the other rows it comes back as
// given, leading zero included ("09").
TEST(RegrasBoletos, LayoutECarteiraPeloBanco) {
  const struct {
    int Banco;
    const char* Carteira;
    TVEZuTipoCobranca Tipo;
    const char* Impressa;
  } Casos[] = {
      {104, "1", cobCaixaEconomica, "RG"}, {104, "2", cobCaixaEconomica, "SR"}, {399, "1", cobHSBC, "CSB"},
      {399, "2", cobHSBC, "CNR"},          {341, "109", cobItau, "109"},        {33, "9", cobSantander, "9"},
      {8, "9", cobSantander, "9"},         {353, "9", cobSantander, "9"},       {237, "09", cobBradesco, "09"},
      {1, "17", cobBancoDoBrasil, "17"},   {756, "1", cobBancoob, "1"},         {999, "1", cobNenhum, "1"},
      {0, "1", cobNenhum, "1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Banco) + " " + C.Carteira);
    EXPECT_EQ(RB::ConverteBancoTipoCobranca(C.Banco), C.Tipo);
    EXPECT_EQ(RB::ConverteTipoCarteiraBoleto(C.Tipo, C.Carteira), C.Impressa);
  }
  // Called with the type directly, since 104 maps to cobCaixaEconomica in the table above. The
  // code here is "01", with its zero, and still gives "RG".
  EXPECT_EQ(RB::ConverteTipoCarteiraBoleto(cobCaixaSicob, "01"), "RG");
}

// Zeros are dropped at the left end alone, so "10" keeps its own and "0000" becomes empty. The
// days go in with two digits (5 becomes "05") at every occurrence of the mark.
TEST(RegrasBoletos, DocumentoEMensagens) {
  EXPECT_EQ(RB::RemoveZerosEsquerda("000123-1/3"), "123-1/3");
  EXPECT_EQ(RB::RemoveZerosEsquerda("0000"), "");
  EXPECT_EQ(RB::RemoveZerosEsquerda("10"), "10");
  EXPECT_EQ(RB::MontaInstrucoesBoleto("Protestar após <<DiasParaProtesto>> dias", 5), "Protestar após 05 dias");
  EXPECT_EQ(RB::MontaInstrucoesBoleto("<<DiasParaProtesto>>/<<DiasParaProtesto>>", 12), "12/12");
  // The empty message leaves no blank line: the lines are joined by a carriage return, with none
  // after the last.
  EXPECT_EQ(RB::MensagensBoleto({"VENDA A PRAZO", "", "Protestar após <<DiasParaProtesto>> dias", "OBRIGADO"}, 5),
            "VENDA A PRAZO\rProtestar após 05 dias\rOBRIGADO");
}

TEST(RegrasBoletos, ValoresEDatasDasConfiguracoes) {
  const TDateTime Vencimento = EncodeDate(2026, 3, 10);
  // The settings left out of the braces keep their defaults. That matters for the last check: a
  // mora percentage is given but no days for it, and DataMora is expected to be 0.
  const RB::TValoresBoleto V = RB::ValoresBoleto(Currency(150), Vencimento,
                                                 {.PercDesconto = Currency(2),
                                                  .DiasLimiteDesconto = 5,
                                                  .PercMulta = Currency(2),
                                                  .DiasMulta = 1,
                                                  .PercMora = Currency(1)});
  // 2 % of 150 is 3. ParaTexto without an argument writes four decimals, hence "3.0000"; the limit
  // dates are the due date plus 5 days and plus 1 day.
  EXPECT_EQ(V.ValorDesconto.ParaTexto(), "3.0000");
  EXPECT_EQ(V.LimiteDesconto, EncodeDate(2026, 3, 15));
  EXPECT_EQ(V.DataMulta, EncodeDate(2026, 3, 11));
  EXPECT_EQ(V.DataMora, 0);
}

// Percent, value and rebate as typed; the amount worked out by hand.
TEST(RegrasBoletos, DescontoEMoraArredondadosUmaVezAosCentavos) {
  // Amounts are built from text, so no binary rounding gets in before the rule under test does its
  // own.
  const auto C = [](const char* Texto) { return Currency::DeTexto(Texto); };
  const TDateTime Vencimento = EncodeDate(2026, 3, 10);
  // The rebate comes off the value before the percentage is applied: 0.33 % of (150 - 50) is 0.33,
  // and 2.5 % of (333.34 - 0.14) = 333.20 is 8.33.
  const struct {
    const char *Percentual, *Valor, *Abatimento, *Esperado;
  } Casos[] = {
      {"1.5", "33.33", "0", "0.5000"},  // 0.49995
      {"1", "150", "0", "1.5000"},
      {"0.33", "150", "50", "0.3300"},
      {"2", "333.33", "0", "6.6700"},                    // 6.6666
      {"0.33", "1.50", "0", "0.0000"},                   // 0.00495: once to cents, not to 0.0050 first
      {"0.33", "1.52", "0", "0.0100"},                   // 0.005016
      {"2.5", "333.34", "0.14", "8.3300"},               // 8.33
      {"0.0333", "1000.00", "0", "0.3300"},              // 0.333
      {"1.0001", "0.50", "0", "0.0100"},                 // 0.0050005
      {"12.3456", "99999999.99", "0", "12345600.0000"},  // 12345599.99876544
  };
  for (const auto& K : Casos) {
    SCOPED_TRACE(std::string(K.Percentual) + "% de " + K.Valor);
    EXPECT_EQ(RB::ValorMoraBoleto(C(K.Percentual), C(K.Valor), C(K.Abatimento)).ParaTexto(), K.Esperado);
    // ValoresBoleto is given no rebate here, so its discount can be compared just in the rows
    // whose rebate is "0". In those rows discount and interest must round to the same cents.
    if (std::string(K.Abatimento) == "0") {
      EXPECT_EQ(RB::ValoresBoleto(C(K.Valor), Vencimento, {.PercDesconto = C(K.Percentual)}).ValorDesconto.ParaTexto(),
                K.Esperado);
    }
  }
}

TEST(RegrasBoletos, TextoDoEmail) {
  // Lines end in a carriage return alone, and two in a row make the blank line between paragraphs.
  // The date is written as dd/mm/yyyy.
  EXPECT_EQ(RB::TextoEmailBoleto({.NossoNumero = "00000000042",
                                  .NumeroDocumento = "123-1/3",
                                  .Vencimento = EncodeDate(2026, 3, 10),
                                  .Empresa = "EMPRESA TESTE LTDA",
                                  .Telefone = "(19) 3333-4444",
                                  .Site = "www.empresa.com.br"}),
            "Segue em anexo boleto 00000000042 referente ao documento 123-1/3 com vencimento em 10/03/2026.\r\r"
            "Favor confirmar o recebimento deste email.\r\rAtenciosamente,\r\rEMPRESA TESTE LTDA\r"
            "Fone: (19) 3333-4444\rwww.empresa.com.br");
}

// The digit answered equals the one the bank's layout computes for a title
// set up by hand, for Bradesco, Itaú and Banco do Brasil.
TEST(RegrasBoletos, DigitoDoNossoNumeroComoOLayout) {
  // The second row reaches Bradesco's special case while its branch and account still carry
  // punctuation. With modulus 11 and weights 2 to 7 from the right, portfolio 09 and number 2 give
  // 2 x 2 + 9 x 7 = 67, remainder 1.
  const struct {
    int Banco;
    TVEZuTipoCobranca Tipo;
    const char *Agencia, *DigitoAgencia, *Conta, *DigitoConta, *Carteira, *NossoNumero, *Cedente;
  } Casos[] = {
      {237, cobBradesco, "1234", "5", "0001234", "6", "09", "00000000042", "4321"},
      {237, cobBradesco, "(1234)", "", "000.1234", "6", "09", "00000000002", "4321"},
      {341, cobItau, "0057", "", "12345", "7", "109", "00000043", "12345"},
      {1, cobBancoDoBrasil, "3064", "3", "00006656", "0", "17", "44", "1234567"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Banco) + " " + C.NossoNumero);
    TVEZuBoleto Boleto;
    Boleto.Banco.AtribuiTipoCobranca(C.Tipo);
    Boleto.Cedente.AtribuiAgencia(RB::LimpaAgenciaConta(C.Agencia));
    // An empty branch digit is put into the title as "0", while the function below receives the
    // empty text. The two results agree only if the function treats an empty digit the same way.
    Boleto.Cedente.AgenciaDigito = *C.DigitoAgencia ? C.DigitoAgencia : "0";
    Boleto.Cedente.AtribuiConta(RB::LimpaAgenciaConta(C.Conta));
    Boleto.Cedente.ContaDigito = C.DigitoConta;
    Boleto.Cedente.CodigoCedente = C.Cedente;
    // Code and agreement get the same value because the function under test has a single argument
    // for both.
    Boleto.Cedente.Convenio = C.Cedente;
    // Taken by reference: with a copy, the portfolio and number set below would not reach the
    // title created in the list.
    TVEZuTitulo& Titulo = Boleto.CriaTituloNaLista();
    Titulo.AtribuiCarteira(C.Carteira);
    Titulo.AtribuiNossoNumero(C.NossoNumero);
    const std::string Esperado = Boleto.Banco.CalculaDigitoNossoNumero(Titulo);
    // Without this check, two empty answers would compare equal and the row would pass with no
    // digit computed.
    EXPECT_FALSE(Esperado.empty());
    EXPECT_EQ(RB::CalculaDigitoNossoNumero(C.Banco, C.Agencia, C.DigitoAgencia, C.Conta, C.DigitoConta, C.Carteira,
                                           C.NossoNumero, C.Cedente),
              Esperado);
  }
  // Bradesco's remainder 1 prints "P".
  EXPECT_EQ(RB::CalculaDigitoNossoNumero(237, "1234", "5", "0001234", "6", "9", "00000000002", "4321"), "P");
  EXPECT_EQ(RB::LimpaAgenciaConta("(12_3,4).-5"), "12345");
}
