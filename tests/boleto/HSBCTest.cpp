// HSBC: CNR check characters and CSB digits, barcodes of published slips,
// printed fields, lengths by carteira, the CNAB 400 remittance, the CNAB 400
// (CNR and CSB) and CNAB 240 returns, and a round trip.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/HSBC.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The tests' beneficiary with HSBC's own values: convênio, a numeric code
// and a two-digit account digit.
void PreparaHSBC(TVEZuBoleto& Boleto, TVEZuLayoutRemessa Layout = c400) {
  PreparaCedente(Boleto, cobHSBC, Layout);
  // These assignments come after PreparaCedente so that they have the last word over anything it
  // filled in.
  Boleto.Cedente.Convenio = "17160";
  Boleto.Cedente.ContaDigito = "52";
}

// Adds a fully filled title to the Boleto's own list and returns a reference into that list. Tests
// keep such references while creating more titles, so the list must not move its elements. Reading
// a return into the same Boleto empties the list and ends the life of these references.
TVEZuTitulo& NovoTituloHSBC(TVEZuBoleto& Boleto, const std::string& Carteira,
                            const std::string& NossoNumero,
                            TDateTime Vencimento = EncodeDate(2025, 3, 20),
                            const char* Valor = "150") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  // The carteira has to be set before the Nosso Número, because the number's maximum length
  // depends on it and the assignment throws when it is still missing.
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.SeuNumero = "PED-1";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(Vencimento);
  // The value is given as text so that cents stay exact: "2952.95" becomes 0000295295 in a
  // barcode, and "150" becomes 0000000015000 in a remittance record.
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

// Builds the detail record of one title without a full remittance. The placeholder stands where
// the header would be, so the detail lands at index 1 as in a real file, and at() throws if
// nothing was appended.
std::string DetalheDeHSBC(TVEZuBoleto& Boleto, const TVEZuTitulo& T) {
  std::vector<std::string> Remessa{"cabecalho"};
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
  return Remessa.at(1);
}

}  // namespace

// The example worked by hand and the slips of published test suites.
TEST(HSBC, CNR) {
  // An empty Digitos, CodigoBarras or Linha means that the row does not state that value and its
  // check is skipped. The second row repeats the first without a due date: the factor and the
  // Julian date in the barcode become 0000, and the last check character changes from 7 to 3.
  const struct {
    const char *CodigoCedente, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *Digitos, *CodigoBarras, *Linha;
  } Casos[] = {
      {"1234567", "0000000012345", EncodeDate(2024, 3, 15), "100", "547",
       "39999965600000100001234567000000001234507542", ""},
      {"1234567", "0000000012345", 0, "100", "543", "39998000000000100001234567000000001234500002",
       ""},
      {"3903036", "100010103120", EncodeDate(2009, 5, 25), "35", "947",
       "39993424800000035003903036010001010312014592",
       "39993.90309 36010.001018 03120.145929 3 42480000003500"},
      {"1122334", "12345678", EncodeDate(2009, 4, 8), "2952.95", "",
       "39998420100002952951122334000001234567809892",
       "39991.12232 34000.001239 45678.098927 8 42010000295295"},
      {"1122334", "12345678", EncodeDate(2000, 7, 9), "1", "942", "", ""},
      {"351202", "39104766", EncodeDate(2000, 7, 4), "1", "340", "", ""},
      {"351202", "39104766", EncodeDate(2009, 4, 3), "1", "346", "", ""},
      {"0016324", "07778899", EncodeDate(2004, 9, 3), "934.23", "",
       "39993252300000934230016324000000777889924742", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.CodigoCedente) + " " + C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto);
    // The code replaces the one from PreparaHSBC and is used as written, so the leading zeros of
    // "0016324" must reach both the barcode and the printed field.
    Boleto.Cedente.CodigoCedente = C.CodigoCedente;
    const TVEZuTitulo& T = NovoTituloHSBC(Boleto, "CNR", C.NossoNumero, C.Vencimento, C.Valor);
    // First row by hand: 12345 with weights 9, 8, 7, 6, 5 from the right gives 115, and 115 mod 11
    // is 5; then comes a 4. Next 1234554 + 1234567 + 150324 (the due date as ddmmyy) = 2619445,
    // whose weighted sum is 194, and 194 mod 11 is 7: "547". With a zero date, which is
    // 30/12/1899, 301299 is added instead: 2770420 gives 113, and 113 mod 11 is 3, hence "543".
    const std::string Digitos = Boleto.Banco.CalculaDigitoNossoNumero(T);
    if (*C.Digitos) {
      EXPECT_EQ(Digitos, C.Digitos);
    }
    // The printed form uses the number as stored, padded to 13 digits, so the first row prints
    // 0000000012345-547.
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), T.NossoNumero() + "-" + Digitos);
    EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T), C.CodigoCedente);
    if (*C.CodigoBarras) {
      const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
      // The first row splits as 399, 9, check digit 9, factor 9656, value 0000010000, beneficiary
      // 1234567, number 0000000012345, Julian date 0754 and a final 2, which makes 44 digits. The
      // three check characters are not part of it.
      EXPECT_EQ(Codigo, C.CodigoBarras);
      if (*C.Linha) {
        // The typed line is derived from the barcode just built, not from the title's fields. Its
        // last group repeats the factor and the value: 42480000003500 is factor 4248 and 35.00.
        EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T), C.Linha);
      }
    }
  }
}

// The result is the day of the year in three digits followed by the last digit of the year. 15
// March 2024 is day 31 + 29 + 15 = 75, giving 0754, and 31 December of that leap year is day 366,
// giving 3664. A zero date gives 0000 instead of a day counted from 1899.
TEST(HSBC, DataJuliana) {
  const struct {
    TDateTime Data;
    const char* Juliana;
  } Casos[] = {
      {EncodeDate(2024, 3, 15), "0754"},
      {EncodeDate(2009, 5, 25), "1459"},
      {EncodeDate(2024, 12, 31), "3664"},
      {EncodeDate(2023, 1, 1), "0013"},
      {0, "0000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Juliana);
    EXPECT_EQ(TVEZuBancoHSBC::FormataDataJuliana(C.Data), C.Juliana);
  }
}

// In a CSB title the number is the convênio, five digits and one modulo 11 digit. For 1234500002,
// weights 2 to 7 repeating from the right sum to 69; 69 mod 11 is 3 and 11 - 3 = 8, so
// 12345000028. For 1716057195 the sum is 154, an exact multiple of 11, and the digit is 0.
TEST(HSBC, CSB) {
  const struct {
    const char *Convenio, *NossoNumero, *Agencia, *Conta, *Digito;
    TDateTime Vencimento;
    const char *Valor, *Impresso, *CodigoBarras, *Linha;
  } Casos[] = {
      {"12345", "00002", "1234", "12345", "67", EncodeDate(2024, 3, 15), "100", "12345000028",
       "39991965600000100001234500002812341234567001", ""},
      {"17160", "57195", "0141", "50002", "52", EncodeDate(2010, 11, 6), "335.85", "17160571950",
       "39991477800000335851716057195001415000252001",
       "39991.71600 57195.001417 50002.520018 1 47780000033585"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Impresso);
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto);
    // The convênio is part of the number and the agência, conta and digit are part of the barcode,
    // so each row needs all of them set before the title is printed.
    Boleto.Cedente.Convenio = C.Convenio;
    Boleto.Cedente.AtribuiAgencia(C.Agencia);
    Boleto.Cedente.AtribuiConta(C.Conta);
    Boleto.Cedente.ContaDigito = C.Digito;
    const TVEZuTitulo& T = NovoTituloHSBC(Boleto, "CSB", C.NossoNumero, C.Vencimento, C.Valor);
    // The CSB number is printed without a dash, unlike the CNR one, and includes the convênio that
    // the title itself does not store.
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    // The printed field joins the agência to the beneficiary code left by PreparaHSBC. The conta
    // appears in the barcode but not here.
    EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T),
              std::string(C.Agencia) + "-4567890");
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    // After the 19 digits of bank, currency, check digit, factor and value, the first row
    // continues with 12345000028, agência 1234, conta and digit 1234567, and a closing 001.
    EXPECT_EQ(Codigo, C.CodigoBarras);
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(HSBC, TamanhoDoNossoNumeroECarteiras) {
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto);
  TVEZuTitulo& SemCarteira = Boleto.CriaTituloNaLista();
  // Without a carteira the length limit is unknown, so the number is refused and the title keeps
  // its empty one.
  EXPECT_EQ(MensagemDe([&] { SemCarteira.AtribuiNossoNumero("123"); }),
            "Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  EXPECT_EQ(SemCarteira.NossoNumero(), "");

  TVEZuTitulo& Csb = NovoTituloHSBC(Boleto, "CSB", "12345");
  // Five digits is the whole CSB number here: it is stored without the convênio and without
  // padding, while a short CNR number is padded to 13.
  EXPECT_EQ(Csb.NossoNumero(), "12345");
  EXPECT_EQ(MensagemDe([&] { Csb.AtribuiNossoNumero("123456"); }),
            "Tamanho Máximo do Nosso Número é: 5");
  // A CNR title after a CSB one keeps its 13 digits.
  EXPECT_EQ(NovoTituloHSBC(Boleto, "CNR", "1234567890123").NossoNumero(), "1234567890123");
  // The limit sits on the bank object shared by the Boleto's titles, yet it varies with the
  // carteira. It was 5 for the CSB title above, so it has to be set again for each title's
  // carteira before a number is checked.
  EXPECT_EQ(Boleto.Banco.BancoClass().TamanhoMaximoNossoNum, 13);

  const std::string Invalida = "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"";
  // Creating these titles succeeds; the refusal comes when the barcode is built. Code that accepts
  // a title therefore cannot take its carteira as valid for a slip.
  for (const char* Carteira : {"XYZ", "1", "2"}) {
    SCOPED_TRACE(Carteira);
    const TVEZuTitulo& T = NovoTituloHSBC(Boleto, Carteira, "1");
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), Invalida);
  }
  // The beneficiary code takes part in the check digits as a number added to a sum, so a letter in
  // it raises a conversion error instead of yielding digits.
  Boleto.Cedente.CodigoCedente = "45A";
  EXPECT_THROW(Boleto.Banco.CalculaDigitoNossoNumero(NovoTituloHSBC(Boleto, "CNR", "1")),
               EConvertError);
}

// The header, detail and trailer calls append to one vector and must run in file order, because
// each record ends with its position in the file. The expected pieces of the header and of the
// first detail cover the whole record, so a shifted field shows up here.
TEST(HSBC, Remessa) {
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto);
  TVEZuTitulo& Primeiro = NovoTituloHSBC(Boleto, "CSB", "57195");
  TVEZuTitulo& Segundo = NovoTituloHSBC(Boleto, "CSB", "57196");
  // The second title differs just in guarantor and protest date, so its check can be limited to
  // the tail of the record.
  Segundo.Sacado.SacadoAvalista.NomeAvalista = "Avalista São Jorge";
  Segundo.DataProtesto = Segundo.Vencimento() + 5;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(7, Remessa);
  Banco.MontaDetalheRemessa400(Primeiro, Remessa);
  Banco.MontaDetalheRemessa400(Segundo, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 4u);
  // Widths are counted in characters, not bytes: the accented letters in these records take two
  // bytes each in UTF-8, so size() would exceed 400.
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (size_t I = 0; I < Remessa.size(); ++I) {
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
  }
  // These pieces and the sequence number account for all 400 columns. The 7 passed as the file
  // number appears in none of them.
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46,
                               "0"
                               "0278"
                               "55"
                               "0278"
                               "3923252"
                               "  "},
                              {47, 76, PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 117, "399HSBC           03032501600BPI  LANCV08"},
                              {118, 394, Brancos(277)}});
  // Some fields are easy to misread. 17160571950 is convênio, number and check digit; the "101"
  // before NF123 is a 1 followed by command 01; street and number are joined with no space, as in
  // RUA DAS FLORES12. Text is written in capitals with its accents kept, and the CEP loses its
  // dash.
  ConfereTrechos(Remessa[1],
                 {{1, 37,
                   "10211222333000181"
                   "0"
                   "0278"
                   "55"
                   "0278"
                   "3923252"
                   "  "},
                  {38, 62, PreencheDireita("PED-1", 25)},
                  {63, 107, "17160571950" + Zeros(6) + Zeros(11) + Zeros(6) + Zeros(11)},
                  {108, 126, "101NF123     200325"},
                  {127, 160,
                   "0000000015000"
                   "399"
                   "00000"
                   "DM"
                   "N"
                   "010325"
                   "0000"},
                  {161, 218, Zeros(13) + Zeros(6) + Zeros(13) + Zeros(13) + Zeros(13)},
                  {219, 234,
                   "02"
                   "11222333000181"},
                  {235, 274, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                  {275, 314, PreencheDireita("RUA DAS FLORES12", 38) + "  "},
                  {315, 351,
                   PreencheDireita("CENTRO", 12) +
                       "01310"
                       "100" +
                       PreencheDireita("SÃO PAULO", 15) + "SP"},
                  {352, 394, Brancos(39) + " " + "  " + "9"}});
  // The last columns are the guarantor's name in 39 places, a blank, the days to protest and a 9.
  // The protest date lies 5 days after the due date, so "05" is written; the first title has no
  // protest date and leaves those two places blank.
  ConfereTrechos(Remessa[2], {{352, 394, PreencheDireita("AVALISTA SÃO JORGE", 39) + " 059"}});
  EXPECT_EQ(Remessa[3], "9" + Brancos(393) + "000004");
}

TEST(HSBC, CamposDoDetalhe) {
  // Each row changes one aspect of a standard CSB title and names the columns where the effect
  // must appear. Species codes are trimmed and translated, so " PD " gives 98, while DM is written
  // as the letters themselves. Inicio and Fim count from 1 and both are included.
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Altera;
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"espécie DP", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "DP"; }, 148, 149, "01"},
      {"espécie PD", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = " PD "; }, 148, 149, "98"},
      {"espécie DM", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "DM"; }, 148, 149, "DM"},
      {"multa com instrução 15",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // The instruction code decides how the 13 columns from 206 are laid out. With 15 they
         // hold a date, the percentage with two decimals and three blanks: 210325, 0200, blanks.
         T.Instrucao1 = "15";
         T.PercentualMulta = Currency(2);
         T.DataMoraJuros = EncodeDate(2025, 3, 21);
       },
       157, 218,
       "1500" + Zeros(13) + Zeros(6) + Zeros(13) + Zeros(13) +
           "210325"
           "0200   "},
      {"abatimento com comando 04",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // Columns 206 to 218 are shared by the penalty and the rebate. This row sets both, and
         // under command 04 the rebate wins: 10.00 is written as 0000000001000 and the penalty is
         // left out.
         T.Ocorrencia.Tipo = toRemessaConcederAbatimento;
         T.Instrucao1 = "15";
         T.PercentualMulta = Currency(2);
         T.ValorAbatimento = Currency::DeTexto("10");
       },
       206, 218, "0000000001000"},
      {"multa com instrução 22",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // With 22 the field holds an amount, not a rate, then the days after the due date: 2% of
         // 150.00 is 3.00, so 0000000300, and three days give 003.
         T.Instrucao1 = "22";
         T.PercentualMulta = Currency(2);
         T.DataMoraJuros = T.Vencimento() + 3;
       },
       206, 218,
       "0000000300"
       "003"},
      {"multa fixa com instrução 22",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Instrucao1 = "22";
         T.PercentualMulta = Currency(3);
         // With the fixed-value flag the 3 is taken as money rather than as a percentage, so it
         // yields the same 3.00 that 2% gave in the row before. Treated as a rate it would give
         // 4.50.
         T.MultaValorFixo = true;
         T.DataMoraJuros = T.Vencimento() + 3;
       },
       206, 218,
       "0000000300"
       "003"},
      {"multa com instrução 24",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // No penalty date is set in this row, and the days are then written as 000 rather than as
         // a difference from a zero date.
         T.Instrucao1 = "24";
         T.PercentualMulta = Currency(2);
       },
       206, 218,
       "0000000300"
       "000"},
      {"multa com instrução 73",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // With 73 the rate itself is sent: six blanks, 2.5% as 0250, and two days as 002.
         T.Instrucao1 = "73";
         T.PercentualMulta = Currency::DeTexto("2.5");
         T.DataMoraJuros = T.Vencimento() + 2;
       },
       206, 218,
       Brancos(6) + "0250"
                    "002"},
      {"instrução sem multa", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Instrucao1 = "22"; }, 206, 218,
       Zeros(13)},
      {"CEP sem traço", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.CEP = "01310100"; }, 327, 334,
       "01310100"},
      {"banco emite", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.ResponEmissao = tbBancoEmite; },
       391, 391, "S"},
      {"pessoa física", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.Pessoa = pFisica; }, 219, 220,
       "01"},
      {"desconto",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // A single discount fills both date and value slots of the record, so the same 150325 and
         // 00000000500 appear twice. Without a discount these columns are all zeros, as the
         // Remessa test shows.
         T.ValorDesconto = Currency::DeTexto("5");
         T.DataDesconto = EncodeDate(2025, 3, 15);
       },
       74, 107,
       "150325"
       "00000000500"
       "150325"
       "00000000500"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new Boleto for each row keeps one row's changes, such as the issuer setting on the
    // beneficiary, out of the next.
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto);
    TVEZuTitulo& T = NovoTituloHSBC(Boleto, "CSB", "57195");
    // The change has to be applied before the record is built, since the record is a plain string
    // that does not follow later edits of the title.
    C.Altera(Boleto, T);
    const std::string Detalhe = DetalheDeHSBC(Boleto, T);
    EXPECT_EQ(Utf8::Tamanho(Detalhe), 400u);
    EXPECT_EQ(Posicoes(Detalhe, C.Inicio, C.Fim), C.Esperado);
  }
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto);
  const TVEZuTitulo& Cnr = NovoTituloHSBC(Boleto, "CNR", "12345");
  // The CNR title is created normally and refused when its detail is built. The message quotes the
  // padded number, so 12345 appears with 13 digits.
  EXPECT_EQ(MensagemDe([&] { DetalheDeHSBC(Boleto, Cnr); }),
            "A remessa do HSBC leva só títulos da carteira CSB: o Nosso Número 0000000012345 é da "
            "carteira CNR.");
}

// The remittance commands in the first table map both ways, from type to code and back. Return
// codes do not: several codes share one type, so a description made from the type may show a
// different code from the one in the file.
TEST(HSBC, ComandosEOcorrencias) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
  } Comandos[] = {
      {toRemessaBaixar, "02"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaProtestar, "09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {toRemessaCancelarInstrucaoProtesto, "19"},
      {toRemessaAlterarNumeroControle, "08"},
      {toRemessaOutrasOcorrencias, "31"},
  };
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    TVEZuTitulo& T = NovoTituloHSBC(Boleto, "CSB", "1");
    T.Ocorrencia.Tipo = C.Tipo;
    // Columns 109 and 110 hold the command, so the type is checked through a real record and not
    // just through the conversion function.
    EXPECT_EQ(Posicoes(DetalheDeHSBC(Boleto, T), 109, 110), C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(std::stoi(C.Codigo)), C.Tipo);
  }
  TVEZuTitulo& Outro = NovoTituloHSBC(Boleto, "CSB", "1");
  // A type with no command of its own is sent as 01, a plain registration. Code 1 then reads back
  // as toRemessaRegistrar, so this case does not survive the trip.
  Outro.Ocorrencia.Tipo = toRemessaConcederDesconto;
  EXPECT_EQ(Posicoes(DetalheDeHSBC(Boleto, Outro), 109, 110), "01");
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(1), toRemessaRegistrar);

  // Codes 6 and 16 both become toRetornoLiquidado and are described as "06-"; 22 and 33 likewise
  // share the text of 22. An unlisted code such as 77 falls into toRetornoOutrasOcorrencias, whose
  // description is empty.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Ocorrencias[] = {
      {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
      {6, toRetornoLiquidado, "06-Liquidação normal"},
      {16, toRetornoLiquidado, "06-Liquidação normal"},
      {22, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
      {33, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
      {99, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
      {38, toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
      {77, toRetornoOutrasOcorrencias, ""},
  };
  for (const auto& C : Ocorrencias) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // The cheque type has a code and a text of its own, although reading code 16 yields
  // toRetornoLiquidado, as the table above shows.
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoTituloPagoEmCheque), "16");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoTituloPagoEmCheque),
            "16-Titulo Pago em Cheque - Vinculado");
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoOutrasOcorrencias), "02");
  // The same motive number means different things by occurrence type, so the type must be passed
  // along. Code 0 is "pago com dinheiro" for a payment but "Ocorrencia aceita" for a confirmed
  // entry, and a number with no text for its type falls back to "Outros Motivos".
  EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(toRetornoRegistroConfirmado, 76),
            "76 - Outros Motivos");
  EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(toRetornoLiquidado, 0),
            "00-Titulo pago com dinheiro");
}

namespace {

// Builds a CNAB 400 return header from pairs of column and text. Servico separates the two
// products: "COBRANCA CNR" or plain "COBRANCA". The defaults match PreparaHSBC, and a test alters
// one argument to get a refusal. The fixed values are read back as file date 3 March 2025, credit
// date 5 March and file number 42.
std::string CabecalhoRetornoHSBC(const std::string& Servico,
                                 const std::string& Codigo = "00004567890",
                                 const std::string& Banco = "399") {
  return MontaLinha(400, {{1, "02RETORNO01" + Servico},
                          {28, "0278"},
                          {38,
                           "39232"
                           "52"},
                          {47, "EMPRESA ACAO LTDA"},
                          {77, Banco},
                          {95, "030325"},
                          {109, Codigo},
                          {120, "050325"},
                          {389, "00042"}});
}

// Fields of one return detail as raw text, with defaults for a confirmed entry. Tests name just
// the fields they change, and C++ requires those names in the order declared here, so moving a
// member breaks the callers. Values are in cents, dates are ddmmyy, and Motivos is a run of
// two-character codes.
struct TDetalheHSBC {
  std::string Codigo = "02", NossoNumeroCNR, NossoNumeroCSB, SeuNumero = "PED-1",
              Documento = "NF123", Vencimento = "200325", Valor = "15000", Recebido = "0",
              DataCredito = "      ", Motivos, Resposta = " ", Carteira = "1";
};

// Both products' numbers have their own columns, 63 for CNR and 127 for CSB, so one record can
// carry both and show which one the reader picks. The document in columns 4 to 17, the occurrence
// date and the 2.50 fee are the same in every record.
std::string DetalheRetornoHSBC(const TDetalheHSBC& D) {
  return MontaLinha(400, {{1,
                           "114"
                           "11222333000181"},
                          {38, D.SeuNumero},
                          {63, D.NossoNumeroCNR},
                          {83, D.DataCredito},
                          {108, D.Carteira},
                          {109, D.Codigo},
                          {111, "040325"},
                          {117, D.Documento},
                          {127, D.NossoNumeroCSB},
                          {147, D.Vencimento},
                          {153, PreencheEsquerda(D.Valor, 13)},
                          {176, "0000000000250"},
                          {254, PreencheEsquerda(D.Recebido, 13)},
                          {295, D.Resposta},
                          {319, D.Motivos}});
}

// The trailer holds nothing but its record type. The reads below accept it without totals or a
// sequence number.
const std::string Rodape400 = MontaLinha(400, {{1, "9"}});

}  // namespace

// The same detail is read under both services with both numbers filled in, so any difference in
// the result comes from the service and carteira, not from the data.
TEST(HSBC, RetornoCNRECSB) {
  for (const bool CNR : {true, false}) {
    SCOPED_TRACE(CNR ? "CNR" : "CSB");
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto);
    // With this flag the beneficiary is filled from the file instead of being compared with it.
    // That is why the different document set on the next line causes no refusal.
    Boleto.LeCedenteRetorno = true;
    Boleto.Cedente.AtribuiCNPJCPF("529.982.247-25");
    Boleto.Banco.BancoClass().LeRetorno400({CabecalhoRetornoHSBC(CNR ? "COBRANCA CNR" : "COBRANCA"),
                                            DetalheRetornoHSBC({.Codigo = "06",
                                                                .NossoNumeroCNR = "0000000012345",
                                                                .NossoNumeroCSB = "17160571950",
                                                                .SeuNumero = "PED-1",
                                                                .Documento = "DOC-987654",
                                                                .Recebido = "15000",
                                                                .DataCredito = "060325",
                                                                .Carteira = CNR ? "2" : "1"}),
                                            Rodape400});
    EXPECT_EQ(Boleto.NumeroArquivo, 42);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
    // Each product has its credit date in one place: CSB in the header, for the whole file, and
    // CNR in each detail. The detail carries 060325 in both runs, but a CSB title leaves it
    // unread.
    EXPECT_EQ(Boleto.DataCreditoLanc, CNR ? 0 : EncodeDate(2025, 3, 5));
    // The detail's document replaces the beneficiary's for CSB. A CNR return leaves the earlier
    // one in place.
    EXPECT_EQ(SoDigitos(Boleto.Cedente.CNPJCPF()), CNR ? "52998224725" : "11222333000181");
    EXPECT_EQ(Boleto.Cedente.Nome, "EMPRESA ACAO LTDA");
    EXPECT_EQ(Boleto.Cedente.AgenciaDigito, "");
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    // The CSB number comes back with convênio and check digit, padded from 11 to 13 digits, so it
    // is not equal to the five digits given to a title when it was created.
    EXPECT_EQ(T.NossoNumero(), CNR ? "0000000012345" : "0017160571950");
    // A CNR title takes SeuNumero from the first six characters of the document field, so
    // DOC-987654 becomes DOC-98. The PED-1 in column 38 counts for CSB alone.
    EXPECT_EQ(T.SeuNumero, CNR ? "DOC-98" : "PED-1");
    EXPECT_EQ(T.NumeroDocumento, "DOC-987654");
    EXPECT_EQ(T.DataCredito, CNR ? EncodeDate(2025, 3, 6) : 0);
    EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoLiquidado);
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("150"));
    EXPECT_EQ(T.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  }
}

// Motives are cut into pairs. In "  08  10" the leading blank pair counts as 00, while the later
// blank pair is dropped, giving 00, 08 and 10. Occurrence 19 uses the one-letter answer in column
// 295 instead: the letter is stored as read, and X gets the text for D.
TEST(HSBC, MotivosDoRetorno400) {
  const struct {
    const char *Codigo, *Resposta, *Motivos;
    std::vector<std::string> Codigos, Textos;
  } Casos[] = {
      {"19", "A", "", {"A"}, {"A - Aceito"}},
      {"19", "X", "", {"X"}, {"D - Desprezado"}},
      {"03", " ", "00", {"00"}, {"Sem Motivo"}},
      {"03",
       " ",
       "  08  10",
       {"00", "08", "10"},
       {"Sem Motivo", "Nosso numero invalido", "Carteira invalida"}},
      {"06", " ", "00", {"00"}, {"00-Titulo pago com dinheiro"}},
      {"02", " ", "0076", {"00", "76"}, {"00-Ocorrencia aceita", "76 - Outros Motivos"}},
      {"12", " ", "05", {"05"}, {"05 - Outros Motivos"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Codigo) + " [" + C.Motivos + "]");
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto);
    Boleto.Banco.BancoClass().LeRetorno400({CabecalhoRetornoHSBC("COBRANCA"),
                                            DetalheRetornoHSBC({.Codigo = C.Codigo,
                                                                .NossoNumeroCSB = "17160571950",
                                                                .Motivos = C.Motivos,
                                                                .Resposta = C.Resposta}),
                                            Rodape400});
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.MotivoRejeicaoComando, C.Codigos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, C.Textos);
  }
}

// A refused file must leave the Boleto as it was, so the checks have to run before the list is
// emptied or any header value is stored. In the messages "Informado" is the beneficiary's own
// value and "Esperado" the file's: 4567890 against 00001234567.
TEST(HSBC, RetornosRecusados) {
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&)> Altera;
    std::string Cabecalho, Mensagem;
  } Casos[] = {
      {"outro banco", [](TVEZuBoleto&) {}, CabecalhoRetornoHSBC("COBRANCA", "00004567890", "237"),
       "ret.txt não é um arquivo de retorno do HSBC"},
      {"outro documento", [](TVEZuBoleto& B) { B.Cedente.AtribuiCNPJCPF("529.982.247-25"); },
       CabecalhoRetornoHSBC("COBRANCA"), "CNPJ\\CPF do arquivo inválido"},
      {"outro código", [](TVEZuBoleto&) {}, CabecalhoRetornoHSBC("COBRANCA", "00001234567"),
       "Cedente do arquivo inválido\r\rInformado = 4567890\rEsperado = 00001234567"},
      {"outra agência", [](TVEZuBoleto& B) { B.Cedente.AtribuiAgencia("141"); },
       CabecalhoRetornoHSBC("COBRANCA"),
       "Agencia do arquivo inválido\r\rInformado = 0141\rEsperado = 0278"},
      {"outra conta", [](TVEZuBoleto& B) { B.Cedente.AtribuiConta("50002"); },
       CabecalhoRetornoHSBC("COBRANCA"),
       "Conta do arquivo inválido\r\rInformado = 50002\rEsperado = 39232"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto);
    // The trailing space is deliberate: the message must show the name trimmed.
    Boleto.NomeArqRetorno = "ret.txt ";
    NovoTituloHSBC(Boleto, "CSB", "1");
    // The change is made after the title exists, just before reading, so it affects the comparison
    // with the file and nothing else. The document compared is in the detail record, as the header
    // built here has none.
    C.Altera(Boleto);
    EXPECT_EQ(
        MensagemDe([&] {
          Boleto.Banco.BancoClass().LeRetorno400(
              {C.Cabecalho, DetalheRetornoHSBC({.NossoNumeroCSB = "17160571950"}), Rodape400});
        }),
        C.Mensagem);
    // The title created beforehand is still there and the file date is still zero, which shows
    // that nothing was taken from the refused file.
    EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    EXPECT_EQ(Boleto.DataArquivo, 0);
  }
}

TEST(HSBC, RetornoSemTitulosOuIlegivel) {
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto);
  NovoTituloHSBC(Boleto, "CSB", "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  Banco.LeRetorno400({CabecalhoRetornoHSBC("COBRANCA"), Rodape400});
  // An accepted return replaces the list even when it brings no titles, so the title created above
  // is gone.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 0u);

  try {
    Banco.LeRetorno400(
        {CabecalhoRetornoHSBC("COBRANCA"), DetalheRetornoHSBC({.NossoNumeroCSB = "17160571950"}),
         DetalheRetornoHSBC({.NossoNumeroCSB = "17160571950", .Motivos = "0X"}), Rodape400});
    // Without this line a read that wrongly succeeded would pass unnoticed, since the count
    // checked after the block would be 2 in that case as well.
    ADD_FAILURE() << "a motive that is no number was read";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(),
                 "Linha 3 do arquivo de retorno: \"0X\" na posição 319 não é um número válido.");
  }
  // A conversion error does not undo the read, unlike a refusal: the good title stays, and so does
  // the one being filled when the error arose. Callers that catch it hold a partial list.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
}

namespace {

// Builds the CNAB 240 file header. The columns from 59 hold the beneficiary code 4567890 with
// zeros on the left, not the conta 39232, and the refusal message quotes these digits under
// "Conta". Dates here have four-digit years.
std::string CabecalhoRetorno240HSBC(const std::string& Banco = "399") {
  return MontaLinha(240, {{1, Banco + "00000"},
                          {53, "00278"},
                          {59,
                           "000000456789"
                           "0"},
                          {73, "EMPRESA ACAO LTDA"},
                          {144, "03032025"},
                          {158, "000042"}});
}

// The batch header carries two things the reader needs: the document, padded to 15 digits with a
// leading zero, and the credit date for the whole file.
std::string LoteRetorno240HSBC(const std::string& Documento = "011222333000181") {
  return MontaLinha(240, {{1, "39900011R01"}, {18, "2"}, {19, Documento}, {200, "05032025"}});
}

// Raw fields of a T segment, with defaults for a paid CSB title. As with TDetalheHSBC, callers
// must name members in declaration order. Liquidacao is a run of two-digit motives.
struct TSegmentoT {
  std::string Codigo = "06", NossoNumero = "0017160571950", Carteira = "1", SeuNumero = "PED-1",
              Vencimento = "20032025", Valor = "15000", Banco = "000", Liquidacao = "0102030405";
};

// SeuNumero starts at column 59 and the due date at 74, so a value longer than 15 characters would
// run into the date.
std::string SegmentoT(const TSegmentoT& T) {
  return MontaLinha(240, {{1, "3990001300001T " + T.Codigo},
                          {38, T.NossoNumero},
                          {58, T.Carteira},
                          {59, T.SeuNumero},
                          {74, T.Vencimento},
                          {82, PreencheEsquerda(T.Valor, 15)},
                          {97, T.Banco},
                          {100, "01234"},
                          {199, PreencheEsquerda("250", 15)},
                          {214, T.Liquidacao}});
}

// A U segment names no title, so it belongs to the T before it. The received value is written in
// two columns, 78 and 93, with interest of 1.10 and a credit date that are fixed. The 06 in its
// prefix is fixed too, even after a T that says 02.
std::string SegmentoU(const std::string& Recebido, const std::string& DataOcorrencia) {
  return MontaLinha(240, {{1, "3990001300002U 06"},
                          {18, PreencheEsquerda("110", 15)},
                          {78, PreencheEsquerda(Recebido, 15)},
                          {93, PreencheEsquerda(Recebido, 15)},
                          {138, DataOcorrencia},
                          {146, "06032025"}});
}

// Batch trailer first (record type 5), then file trailer (type 9), in the order in which they must
// close a file.
const std::string RodapesRetorno240[] = {MontaLinha(240, {{1, "39900015"}}),
                                         MontaLinha(240, {{1, "39999999"}})};

}  // namespace

TEST(HSBC, Retorno240) {
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto, c240);
  // The order of lines is the point of this case: a U with no T before it, a T followed by two U
  // segments, and two T segments with no U. The first U must be ignored, and its 99999 must not
  // reach a title.
  Boleto.Banco.BancoClass().LeRetorno240(
      {CabecalhoRetorno240HSBC(), LoteRetorno240HSBC(), SegmentoU("99999", "01032025"),
       SegmentoT({}), SegmentoU("15110", "04032025"), SegmentoU("15110", "00000000"),
       SegmentoT({.Codigo = "02",
                  .NossoNumero = "0000000012345",
                  .Carteira = "2",
                  .Banco = "237",
                  .Liquidacao = "  "}),
       SegmentoT({.Codigo = "03", .Banco = "x12", .Liquidacao = "08"}), RodapesRetorno240[0],
       RodapesRetorno240[1]});
  EXPECT_EQ(Boleto.NumeroArquivo, 42);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 5));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);

  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(Pago.NossoNumero(), "0017160571950");
  EXPECT_EQ(Pago.SeuNumero, "PED-1");
  // SeuNumero is trimmed, but NumeroDocumento keeps the full 15 columns with their blanks, so the
  // two differ although they come from the same field.
  EXPECT_EQ(Pago.NumeroDocumento, PreencheDireita("PED-1", 15));
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(Pago.ValorDocumento(), Currency::DeTexto("150"));
  // A bank field of 000 is read as 399, the return's own bank. Another number is kept, as 237 is
  // below, and text that is no number gives -1 instead of an error.
  EXPECT_EQ(Pago.Liquidacao.Banco, 399);
  EXPECT_EQ(Pago.Liquidacao.Agencia, "01234");
  EXPECT_EQ(Pago.Liquidacao.Origem, "");
  EXPECT_EQ(Pago.Liquidacao.FormaPagamento, "");
  EXPECT_EQ(Pago.CodigoLiquidacao, "0102030405");
  EXPECT_EQ(Pago.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("151.1"));
  EXPECT_EQ(Pago.ValorMoraJuros, Currency::DeTexto("1.1"));
  // The second U has no date: the first one's stays.
  EXPECT_EQ(Pago.DataOcorrencia, EncodeDate(2025, 3, 4));
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2025, 3, 6));
  // The ten digits are cut into five motives. The first has no text of its own for a payment and
  // gets the fallback.
  EXPECT_EQ(Pago.MotivoRejeicaoComando, (std::vector<std::string>{"01", "02", "03", "04", "05"}));
  EXPECT_EQ(Pago.DescricaoMotivoRejeicaoComando.at(0), "01 - Outros Motivos");

  const TVEZuTitulo& Entrada = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Entrada.Ocorrencia.Tipo, toRetornoRegistroConfirmado);
  EXPECT_EQ(Entrada.Liquidacao.Banco, 237);
  // Blank motives add nothing here, not even the 00 that a leading blank pair yields in a CNAB 400
  // return.
  EXPECT_TRUE(Entrada.MotivoRejeicaoComando.empty());
  // This title had no U segment, and the dates of the previous title must not carry over to it.
  EXPECT_EQ(Entrada.DataOcorrencia, 0);

  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(2);
  EXPECT_EQ(Recusado.Liquidacao.Banco, -1);
  EXPECT_EQ(Recusado.MotivoRejeicaoComando, (std::vector<std::string>{"08"}));
  EXPECT_EQ(Recusado.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Nosso numero invalido"}));
}

TEST(HSBC, Retorno240Recusado) {
  const struct {
    const char* Caso;
    // Altera receives the beneficiary alone. In the first two rows the file keeps its default data
    // and the beneficiary changes; in the last it is the bank code in the file that differs.
    std::function<void(TVEZuCedente&)> Altera;
    std::string Banco, Mensagem;
  } Casos[] = {
      {"outro documento", [](TVEZuCedente& C) { C.AtribuiCNPJCPF("11.444.777/0001-61"); }, "399",
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
      {"outro código", [](TVEZuCedente& C) { C.CodigoCedente = "1234567"; }, "399",
       "Agencia: 00278 \\ Conta: 0000004567890 do arquivo não correspondem aos dados do "
       "Cedente!"},
      {"outro banco", [](TVEZuCedente&) {}, "237", "ret.txt não é um arquivo de retorno do HSBC"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaHSBC(Boleto, c240);
    Boleto.NomeArqRetorno = "ret.txt ";
    NovoTituloHSBC(Boleto, "CSB", "1");
    C.Altera(Boleto.Cedente);
    const std::vector<std::string> Linhas{CabecalhoRetorno240HSBC(C.Banco), LoteRetorno240HSBC(),
                                          SegmentoT({}), RodapesRetorno240[1]};
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno240(Linhas); }), C.Mensagem);
    // As with CNAB 400, the title created before the read must survive a refusal.
    EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  }
}

// Writes a remittance, reads it back and cuts its columns to build returns in three forms, which
// are then read into fresh Boletos. A field written in the wrong columns therefore fails to match
// the title it came from.
TEST(HSBC, IdaEVolta) {
  TVEZuBoleto Boleto;
  PreparaHSBC(Boleto);
  TVEZuTitulo& Primeiro = NovoTituloHSBC(Boleto, "CSB", "57195");
  TVEZuTitulo& Segundo = NovoTituloHSBC(Boleto, "CSB", "57196", EncodeDate(2025, 4, 10), "99.90");
  Segundo.SeuNumero = "PED-2";
  Segundo.NumeroDocumento = "NF124";
  Segundo.Sacado.SacadoAvalista.NomeAvalista = "Avalista São Jorge";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  Banco.MontaDetalheRemessa400(Primeiro, Remessa);
  Banco.MontaDetalheRemessa400(Segundo, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  // The folder object must outlive the files written and read below, and PeloArquivo captures it
  // by reference.
  const PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Caminho = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Boleto, Caminho, Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Caminho);
  // The lines contain accented letters, so equality also proves that the encoding used on disk is
  // undone on reading.
  ASSERT_EQ(Gravada, Remessa);
  EXPECT_EQ(Posicoes(Gravada[2], 352, 370), "AVALISTA SÃO JORGE ");

  const auto PeloArquivo = [&](const std::string& Nome, const std::vector<std::string>& Linhas) {
    const std::string CaminhoRetorno = Pasta.Arquivo(Nome);
    GravaArquivoRemessa(CaminhoRetorno, Linhas);
    return LeArquivoRetorno(CaminhoRetorno);
  };
  // These point into the list of Boleto. They stay valid because the returns are read into other
  // objects; reading one into Boleto would empty that list.
  const TVEZuTitulo* Titulos[] = {&Primeiro, &Segundo};

  // CSB, CNAB 400: the first entered, the second paid; credited on the header's date.
  std::vector<std::string> Retorno400{CabecalhoRetornoHSBC("COBRANCA")};
  const char* Codigos[] = {"02", "06"};
  for (size_t I = 0; I < 2; ++I) {
    const std::string& Linha = Gravada[I + 1];
    // Fields move between columns on the way back: the number goes from 63 to 127, the document
    // from 111 to 117 and the due date from 121 to 147. Just the second title, with code 06, gets
    // a received value.
    Retorno400.push_back(DetalheRetornoHSBC({.Codigo = Codigos[I],
                                             .NossoNumeroCSB = Posicoes(Linha, 63, 73),
                                             .SeuNumero = Posicoes(Linha, 38, 62),
                                             .Documento = Posicoes(Linha, 111, 120),
                                             .Vencimento = Posicoes(Linha, 121, 126),
                                             .Valor = Posicoes(Linha, 127, 139),
                                             .Recebido = I == 1 ? Posicoes(Linha, 127, 139) : "0",
                                             .Motivos = "00"}));
  }
  Retorno400.push_back(Rodape400);
  TVEZuBoleto Lido;
  PreparaHSBC(Lido);
  Lido.Banco.BancoClass().LeRetorno400(PeloArquivo("csb.ret", Retorno400));
  EXPECT_EQ(Lido.DataCreditoLanc, EncodeDate(2025, 3, 5));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 2u);
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Motivo;
  } Esperados[] = {{toRetornoRegistroConfirmado, "00-Ocorrencia aceita"},
                   {toRetornoLiquidado, "00-Titulo pago com dinheiro"}};
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = *Titulos[I];
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    // The return carries the full CSB number, which is the printed form, padded to 13 digits.
    // Title 57195 thus comes back as 0017160571950.
    EXPECT_EQ(Depois.NossoNumero(), "00" + Boleto.Banco.PegaNossoNumeroImpresso(Antes));
    // The one-character carteira of the record is padded to three digits, so it no longer reads
    // "CSB" as in the title sent.
    EXPECT_EQ(Depois.Carteira(), "001");
    EXPECT_EQ(Depois.SeuNumero, Antes.SeuNumero);
    EXPECT_EQ(Depois.NumeroDocumento, Antes.NumeroDocumento);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.ValorRecebido, I == 1 ? Antes.ValorDocumento() : Currency());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Esperados[I].Tipo);
    EXPECT_EQ(Depois.MotivoRejeicaoComando, std::vector<std::string>{"00"});
    EXPECT_EQ(Depois.DescricaoMotivoRejeicaoComando, std::vector<std::string>{Esperados[I].Motivo});
  }

  // CSB, CNAB 240: the same titles in segments T and U.
  std::vector<std::string> Retorno240{CabecalhoRetorno240HSBC(), LoteRetorno240HSBC()};
  for (size_t I = 0; I < 2; ++I) {
    const std::string& Linha = Gravada[I + 1];
    // CNAB 240 needs a four-digit year, so 200325 is split into 2003, 20 and 25 to give 20032025.
    const std::string Vencimento = Posicoes(Linha, 121, 124) + "20" + Posicoes(Linha, 125, 126);
    Retorno240.push_back(SegmentoT({.Codigo = Codigos[I],
                                    .NossoNumero = "00" + Posicoes(Linha, 63, 73),
                                    .SeuNumero = Posicoes(Linha, 38, 52),
                                    .Vencimento = Vencimento,
                                    .Valor = Posicoes(Linha, 127, 139),
                                    .Liquidacao = "  "}));
    // The U directly follows its T, which is what ties the two together. Both U segments carry the
    // same dates, so the unpaid title is given an occurrence and a credit date as well.
    Retorno240.push_back(SegmentoU(I == 1 ? Posicoes(Linha, 127, 139) : "0", "04032025"));
  }
  Retorno240.push_back(RodapesRetorno240[0]);
  Retorno240.push_back(RodapesRetorno240[1]);
  TVEZuBoleto Lido240;
  PreparaHSBC(Lido240, c240);
  Lido240.Banco.BancoClass().LeRetorno240(PeloArquivo("csb240.ret", Retorno240));
  ASSERT_EQ(Lido240.ListadeBoletos.Quantidade(), 2u);
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = *Titulos[I];
    const TVEZuTitulo& Depois = Lido240.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), "00" + Boleto.Banco.PegaNossoNumeroImpresso(Antes));
    EXPECT_EQ(Depois.SeuNumero, Antes.SeuNumero);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.ValorRecebido, I == 1 ? Antes.ValorDocumento() : Currency());
    // The first title stays a confirmed entry although its U segment says 06, so the occurrence
    // comes from the T segment.
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Esperados[I].Tipo);
    EXPECT_EQ(Depois.DataOcorrencia, EncodeDate(2025, 3, 4));
    EXPECT_EQ(Depois.DataCredito, EncodeDate(2025, 3, 6));
  }

  // CNR, CNAB 400: titles of the other product, each with its credit date.
  TVEZuTitulo& Cnr = NovoTituloHSBC(Boleto, "CNR", "12345", EncodeDate(2025, 5, 2), "310");
  // No CSB number is given, and the service and carteira are set for CNR. SeuNumero keeps its
  // default PED-1 in column 38, which a CNR read must pass over in favour of the document field.
  const std::vector<std::string> RetornoCnr{CabecalhoRetornoHSBC("COBRANCA CNR"),
                                            DetalheRetornoHSBC({.Codigo = "06",
                                                                .NossoNumeroCNR = Cnr.NossoNumero(),
                                                                .Documento = "NF999",
                                                                .Vencimento = "020525",
                                                                .Valor = "31000",
                                                                .Recebido = "31000",
                                                                .DataCredito = "050525",
                                                                .Motivos = "00",
                                                                .Carteira = "2"}),
                                            Rodape400};
  TVEZuBoleto LidoCnr;
  PreparaHSBC(LidoCnr);
  LidoCnr.Banco.BancoClass().LeRetorno400(PeloArquivo("cnr.ret", RetornoCnr));
  ASSERT_EQ(LidoCnr.ListadeBoletos.Quantidade(), 1u);
  const TVEZuTitulo& Pago = LidoCnr.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.NossoNumero(), Cnr.NossoNumero());
  // NF999 has five characters and so fits whole in the six that a CNR read takes from the document
  // field.
  EXPECT_EQ(Pago.SeuNumero, "NF999");
  EXPECT_EQ(Pago.Vencimento(), Cnr.Vencimento());
  EXPECT_EQ(Pago.ValorDocumento(), Cnr.ValorDocumento());
  EXPECT_EQ(Pago.ValorRecebido, Cnr.ValorDocumento());
  // The date comes from the title's own record, 050525, and not from the header's 050325.
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2025, 5, 5));
  EXPECT_EQ(LidoCnr.Banco.BancoClass().DescreveTipoOcorrencia(Pago.Ocorrencia.Tipo),
            "06-Liquidação normal");
}
