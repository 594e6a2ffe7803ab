/*
 * Checks the rules that TVEZuBancoClass applies when a bank adds nothing of its own, and the text,
 * date and rounding helpers used for bank files. The fixture gives each test a new boleto with one
 * title; a test sets fields on the title or the Cedente and compares the text that the bank object
 * makes from them. Where a rule depends on the layout row, a second TVEZuBancoClass is built over
 * the same Boleto.Banco with a row of its own. Several tests change the same title step by step,
 * so the order of their lines matters. The helpers are mostly compared with a plainer calculation
 * over many widths and values.
 */
#include "boleto/BancoClass.h"

#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/EspeciesCnab.h"
#include "platform/base/Codificacao.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Free field of a published boleto of bank 001 due 31/12/2007, R$ 1,00:
// 00193373700000001000500940144816060680935031.
constexpr char CampoLivreConhecido[] = "0500940144816060680935031";

// The free field is constant, whatever the title holds, so whole barcodes and lines can be
// compared with known text. Members not named here keep their defaults.
const LayoutBanco LayoutTeste{
    .Numero = 1,
    .Digito = 9,
    .Nome = "Banco Teste",
    .MontaCampoLivre = [](TVEZuBancoClass&, const TVEZuTitulo&) {
      return std::string(CampoLivreConhecido);
    },
};

class LayoutBase : public ::testing::Test {
protected:
  // Must be declared before Titulo and Base: members are initialised in order of declaration, and
  // both references are obtained from this object.
  TVEZuBoleto Boleto;
  TVEZuTitulo& Titulo = Boleto.CriaTituloNaLista();
  // No billing type is chosen, so this is the bank object of a boleto without a bank, with number
  // 0.
  TVEZuBancoClass& Base = Boleto.Banco.BancoClass();
};

}  // namespace

TEST_F(LayoutBase, FatorDeVencimentoEmTornoDoRecomecoDe2025) {
  // The factor counts days from 07/10/1997 in four digits. 21/02/2025 is day 9999; the next day
  // would be 10000 and starts again at 1000, so from there the factor is the count minus 9000.
  // Dates up to the base, the empty date 0 among them, give "0000" and not a negative count.
  const struct {
    TDateTime Data;
    const char* Fator;
  } Casos[] = {
      {EncodeDate(2000, 7, 3), "1000"},
      {EncodeDate(2007, 12, 31), "3737"},
      {EncodeDate(2024, 1, 1), "9582"},
      {EncodeDate(2025, 2, 20), "9998"},
      {EncodeDate(2025, 2, 21), "9999"},
      {EncodeDate(2025, 2, 22), "1000"},
      {EncodeDate(2025, 2, 23), "1001"},
      {EncodeDate(2025, 2, 21) + 0.75, "9999"},  // the time of day does not count
      {EncodeDate(2000, 7, 2), "0999"},
      {EncodeDate(1997, 10, 8), "0001"},
      {EncodeDate(1997, 10, 7), "0000"},
      {EncodeDate(1990, 1, 1), "0000"},
      {0, "0000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(FormatDateTime("dd/mm/yyyy hh:nn", C.Data));
    EXPECT_EQ(Base.CalculaFatorVencimento(C.Data), C.Fator);
  }
}

TEST_F(LayoutBase, DigitoGeralDoCodigoDeBarras) {
  // The argument has 43 digits, with the place of the digit itself left out: the first row is the
  // known barcode 00193373... without its fifth digit, 3. Remainders 0 and 1 both end in 1, and
  // remainder 2 gives 9, the highest digit.
  const struct {
    const char* Codigo;
    const char* Digito;
  } Casos[] = {
      {"0019373700000001000500940144816060680935031", "3"},
      {"7756190208794395556479588202439212690184134", "1"},  // remainder 0: digit 11
      {"0681241586834497869073662585178128657070499", "1"},  // remainder 1: digit 10
      {"2914177763170669074391500080636083778353374", "9"},  // remainder 2
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Base.CalculaDigitoCodigoBarras(C.Codigo), C.Digito);
  }
}

TEST_F(LayoutBase, CodigoDeBarrasELinhaDigitavelDeUmCampoLivreConhecido) {
  TVEZuBancoClass Layout(Boleto.Banco, LayoutTeste);
  // The free field is the same in all rows, so the first three fields of the line do not change,
  // and the general digit, factor and value do. Field 1 is 001905009: from the right with weights
  // 2 and 1, 18 counts as 9, then 5 + 9 + 2, which makes 25, and 5 is missing to 30. The last two
  // rows are one day apart, on both sides of the factor's restart.
  const struct {
    TDateTime Vencimento;
    const char* Valor;
    const char* CodigoBarras;
    const char* LinhaDigitavel;
  } Casos[] = {
      {EncodeDate(2007, 12, 31), "1", "00193373700000001000500940144816060680935031",
       "00190.50095 40144.816069 06809.350314 3 37370000000100"},
      {EncodeDate(2025, 2, 21), "1234.56", "00191999900001234560500940144816060680935031",
       "00190.50095 40144.816069 06809.350314 1 99990000123456"},
      {EncodeDate(2025, 2, 22), "1234.56", "00196100000001234560500940144816060680935031",
       "00190.50095 40144.816069 06809.350314 6 10000000123456"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.CodigoBarras);
    Titulo.AtribuiVencimento(C.Vencimento);
    Titulo.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    // The line is made from this barcode, so a wrong barcode makes both checks fail; look at the
    // first failure first.
    const std::string CodigoBarras = Layout.MontaCodigoBarras(Titulo);
    EXPECT_EQ(CodigoBarras, C.CodigoBarras);
    EXPECT_EQ(Layout.MontaLinhaDigitavel(CodigoBarras, Titulo), C.LinhaDigitavel);
  }
}

TEST_F(LayoutBase, ValorNoCodigoDeBarras) {
  TVEZuBancoClass Layout(Boleto.Banco, LayoutTeste);
  Titulo.AtribuiVencimento(EncodeDate(2007, 12, 31));
  // The cents are rounded before they are written: 0.015 lies between 1 and 2 cents and goes to 2.
  // The last row has 14 digits in cents, 12345678901234, and loses the last four without an error.
  const struct {
    const char* Valor;
    const char* Posicoes10a19;
  } Casos[] = {
      {"0", "0000000000"},
      {"0.005", "0000000000"},  // ABNT: an exact half goes to the even cent
      {"0.015", "0000000002"},
      {"123456789012.34", "1234567890"},  // more than 10 digits keep the first 10
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    Titulo.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    // Index 9 is the tenth position, counted from one.
    EXPECT_EQ(Layout.MontaCodigoBarras(Titulo).substr(9, 10), C.Posicoes10a19);
  }
}

TEST_F(LayoutBase, LinhaDigitavelComProdutoAcimaDeNove) {
  // Field 3 "0000000009": 9 x 2 = 18 counts 1 + 8 = 9, so its digit is 1.
  const std::string CodigoBarras =
      "0019" "1" "00000000000000" "00000" "0000000000" "0000000009";
  // Field 1 is 001900000: 9 x 1 + 1 x 2 = 11, and 9 is missing to 20. The field of zeros needs
  // nothing to reach a multiple of ten and gets 0, not 10. The general digit 1 is copied from the
  // barcode and not calculated again.
  EXPECT_EQ(Base.MontaLinhaDigitavel(CodigoBarras, Titulo),
            "00190.00009 00000.000000 00000.000091 1 00000000000000");
}

TEST_F(LayoutBase, CobNenhumMontaOCodigoSemCampoLivre) {
  EXPECT_EQ(Boleto.Banco.Numero(), 0);
  EXPECT_EQ(Boleto.Banco.Nome(), "Não definido");
  Titulo.AtribuiVencimento(EncodeDate(2007, 12, 31));
  Titulo.AtribuiValorDocumento(Currency(1));
  const std::string CodigoBarras = Boleto.Banco.MontaCodigoBarras(Titulo);
  // Bank and currency take 4 digits, the general digit 1, the factor 4 and the value 10. The free
  // field adds nothing, so the barcode stops at 19 of its usual 44 digits.
  EXPECT_EQ(CodigoBarras.size(), 19u);
  EXPECT_EQ(CodigoBarras.substr(0, 3), "000");
  EXPECT_EQ(CodigoBarras.substr(5), "37370000000100");
  // A short barcode gives a shorter line; nothing fails.
  EXPECT_FALSE(Boleto.Banco.MontaLinhaDigitavel(CodigoBarras, Titulo).empty());
}

TEST_F(LayoutBase, DigitoDoNossoNumero) {
  Titulo.AtribuiNossoNumero("12345");
  // "0000012345" weighed 2..9 from the right: 5x2+4x3+3x4+2x5+1x6 = 50, 50 mod 11 = 6.
  EXPECT_EQ(Base.MontaTextoDigitoNossoNumero(Titulo), "0000012345");
  // 11 - 6 = 5.
  EXPECT_EQ(Base.CalculaDigitoNossoNumero(Titulo), "5");
  // Weights 2 to 7 starting at 7 (the layout's multipliers).
  TVEZuBancoClass Layout(Boleto.Banco, LayoutBanco{.ModuloMultiplicadorInicial = 2,
                                                   .ModuloMultiplicadorFinal = 7,
                                                   .ModuloMultiplicadorAtual = 7});
  // 5x7 + 4x2 + 3x3 + 2x4 + 1x5 = 65, 65 mod 11 = 10: digit 1.
  EXPECT_EQ(Layout.CalculaDigitoNossoNumero(Titulo), "1");
}

// A row with DigitoNossoNumeroComP writes "P" for a remainder of 1 and "0" for 0.
TEST_F(LayoutBase, DigitoDoNossoNumeroComP) {
  TVEZuBancoClass ComP(Boleto.Banco, LayoutBanco{.DigitoNossoNumeroComP = true});
  // Remainders 0 and 1 would give 11 and 10, which have no single digit; the plain layout writes
  // "0" for both, and the other one keeps them apart. C.Base is the expected text, while Base
  // alone is the fixture's bank.
  const struct {
    const char *NossoNumero, *Base, *ComP;
  } Casos[] = {
      {"6", "0", "P"},      // 6x2 = 12, remainder 1
      {"14", "0", "0"},     // 1x3 + 4x2 = 11, remainder 0
      {"12345", "5", "5"},  // remainder 6
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    Titulo.AtribuiNossoNumero(C.NossoNumero);
    EXPECT_EQ(Base.CalculaDigitoNossoNumero(Titulo), C.Base);
    EXPECT_EQ(ComP.CalculaDigitoNossoNumero(Titulo), C.ComP);
  }
}

TEST_F(LayoutBase, NossoNumeroDaRemessa) {
  Titulo.AtribuiNossoNumero("12345");
  auto R = Base.PegaNossoNumeroRemessa(Titulo);
  EXPECT_EQ(R.NossoNumero, "0000012345");
  EXPECT_EQ(R.Digito, "5");
  // When the bank issues the boleto, number and digit go out as zeros even though the title has a
  // number. The setting belongs to the Cedente, not to the title.
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  R = Base.PegaNossoNumeroRemessa(Titulo);
  EXPECT_EQ(R.NossoNumero, "0000000000");
  EXPECT_EQ(R.Digito, "0");
}

TEST_F(LayoutBase, EspecieDoDocumento) {
  // The letter case does not matter, but the text must match whole: "DM " with its blank and "D"
  // are unknown. An unknown kind passes through unchanged in the 400 layout, even when empty, and
  // becomes "99" in the 240 one. The two layouts have different tables: DM is 01 in one and 02 in
  // the other, and BDP is known to the 400 table but not to the 240 one.
  const struct {
    TVEZuLayoutRemessa Layout;
    const char* Especie;
    const char* Codigo;
  } Casos[] = {
      {c400, "dm", "01"}, {c400, "BDP", "32"}, {c400, "XYZ", "XYZ"}, {c400, "CH", "CH"},
      {c240, "dm", "02"}, {c240, "CPR", "25"}, {c240, "XYZ", "99"}, {c240, "BDP", "99"},
      {c400, "rEc", "05"}, {c400, "DM ", "DM "}, {c400, "D", "D"},     {c400, "", ""},
      {c400, "ou", "99"},  {c240, "nCe", "09"}, {c240, "DMIX", "99"}, {c240, "DMÍ", "99"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Especie) + (C.Layout == c400 ? " 400" : " 240"));
    Boleto.LayoutRemessa = C.Layout;
    Titulo.EspecieDoc = C.Especie;
    EXPECT_EQ(Base.PegaCodigoEspecieDoc(Titulo), C.Codigo);
  }
}

TEST_F(LayoutBase, InstrucoesDoCnab400) {
  const TDateTime Vencimento = EncodeDate(2024, 3, 1);
  // The result is a pair of two-digit fields. With a protest date it is Instrucao1 and the days
  // after the due date, where "00" is replaced by 06: five days give "0605". With a write-off date
  // it is Instrucao2 and the days: "0430". With neither, both instructions are written, the second
  // one first: "7" and "3" give "0307".
  const struct {
    const char* Nome;
    const char* Instrucao1;
    const char* Instrucao2;
    int DiasProtesto;
    int DiasBaixa;
    const char* Esperado;
  } Casos[] = {
      {"protesto com instrução 00", "00", "", 5, 0, "0605"},
      {"protesto com instrução 9", " 9 ", "", 12, 0, "0912"},
      {"baixa", "", "4", 0, 30, "0430"},
      {"instruções", "7", "3", 0, 0, "0307"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Titulo.AtribuiVencimento(Vencimento);
    Titulo.Instrucao1 = C.Instrucao1;
    Titulo.Instrucao2 = C.Instrucao2;
    // A row without days writes 0, which also removes the date left by the row before it. The bank
    // class has to get the days back from the difference between the two dates.
    Titulo.DataProtesto = C.DiasProtesto ? Vencimento + C.DiasProtesto : 0;
    Titulo.DataBaixa = C.DiasBaixa ? Vencimento + C.DiasBaixa : 0;
    EXPECT_EQ(Base.MontaInstrucoes400(Titulo), C.Esperado);
  }
}

namespace {

// A bank whose command code of "other occurrences" is 31.
class TLayoutComando31 : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;
  // The other occurrence types get "01", so the special case below depends on the title's
  // occurrence alone.
  std::string ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) override {
    return Tipo == toRemessaOutrasOcorrencias ? "31" : "01";
  }
};

}  // namespace

TEST_F(LayoutBase, InstrucoesDoComando31) {
  TLayoutComando31 Layout(Boleto.Banco, LayoutBanco{});
  Titulo.AtribuiVencimento(EncodeDate(2024, 3, 1));
  Titulo.Instrucao1 = "1";
  // With command 31 and no protest date the result is "9999", and Instrucao1 is ignored.
  Titulo.Ocorrencia.Tipo = toRemessaOutrasOcorrencias;
  EXPECT_EQ(Layout.MontaInstrucoes400(Titulo), "9999");
  // Three days after the due date: the pair is Instrucao1 as "01" and the days as "03", although
  // the occurrence is still the one of command 31.
  Titulo.DataProtesto = EncodeDate(2024, 3, 4);  // a protest comes first
  EXPECT_EQ(Layout.MontaInstrucoes400(Titulo), "0103");
}

TEST_F(LayoutBase, CodigosDeUmCampo) {
  // Prepara sets one field and Codigo reads it back through the bank. The rows share one title and
  // Cedente, so earlier settings remain; each row therefore sets the field on which its own code
  // depends. The debtor's code has two digits and the guarantor's one, hence "99" and "9" for the
  // same kind of person.
  const struct {
    const char* Nome;
    std::function<void()> Prepara;
    std::function<std::string()> Codigo;
    const char* Esperado;
  } Casos[] = {
      {"sacado pessoa física", [&] { Titulo.Sacado.Pessoa = pFisica; },
       [&] { return Base.PegaTipoInscricaoSacado(Titulo); }, "01"},
      {"sacado pessoa jurídica", [&] { Titulo.Sacado.Pessoa = pJuridica; },
       [&] { return Base.PegaTipoInscricaoSacado(Titulo); }, "02"},
      {"sacado outras", [&] { Titulo.Sacado.Pessoa = pOutras; },
       [&] { return Base.PegaTipoInscricaoSacado(Titulo); }, "99"},
      {"avalista outras", [&] { Titulo.Sacado.SacadoAvalista.Pessoa = pOutras; },
       [&] { return Base.PegaTipoInscricaoAvalista(Titulo); }, "9"},
      {"avalista nenhum", [&] { Titulo.Sacado.SacadoAvalista.Pessoa = pNenhum; },
       [&] { return Base.PegaTipoInscricaoAvalista(Titulo); }, "0"},
      {"emissão pelo banco", [&] { Titulo.EmissaoPeloBanco = true; },
       [&] { return Base.PegaCodigoEmissaoBoleto(Titulo); }, "1"},
      {"emissão pelo cliente", [&] { Titulo.EmissaoPeloBanco = false; },
       [&] { return Base.PegaCodigoEmissaoBoleto(Titulo); }, "2"},
      {"título vendor", [&] { Titulo.CaracTitulo = tcVendor; },
       [&] { return Base.PegaCodigoCaracteristicaTitulo(Titulo); }, "5"},
      {"título direto", [&] { Titulo.CaracTitulo = tcDireta; },
       [&] { return Base.PegaCodigoCaracteristicaTitulo(Titulo); }, "1"},
      {"negativar", [&] { Titulo.CodigoProtestoNegativacao = cpnNegativar; },
       [&] { return Base.PegaCodigoProtestoNegativacao(Titulo); }, "7"},
      {"negativar sem protesto",
       [&] { Titulo.CodigoProtestoNegativacao = cpnNegativarSemProtesto; },
       [&] { return Base.PegaCodigoProtestoNegativacao(Titulo); }, "8"},
      {"protesto em dias úteis", [&] { Titulo.TipoDiasProtesto = tcdUteis; },
       [&] { return Base.PegaCodigoTipoDiasProtesto(Titulo); }, "2"},
      {"aceite A", [&] { Titulo.Aceite = acSim; }, [&] { return Base.PegaAceiteAN(Titulo); }, "A"},
      {"aceite S", [&] { Titulo.Aceite = acSim; }, [&] { return Base.PegaAceiteSN(Titulo); }, "S"},
      {"sem aceite", [&] { Titulo.Aceite = acNao; }, [&] { return Base.PegaAceiteAN(Titulo); },
       "N"},
      {"banco reemite", [&] { Boleto.Cedente.ResponEmissao = tbBancoReemite; },
       [&] { return Base.PegaCodigoResponsavelEmissao(); }, "4"},
      {"cedente pessoa física", [&] { Boleto.Cedente.TipoInscricao = pFisica; },
       [&] { return Base.PegaTipoInscricaoCedente(); }, "1"},
      {"cedente escritural", [&] { Boleto.Cedente.TipoDocumento = 2; },
       [&] { return Base.PegaCodigoDocumentoCedente(); }, "2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Has to run before C.Codigo(), which reads the fields at the moment of the call.
    C.Prepara();
    EXPECT_EQ(C.Codigo(), C.Esperado);
  }
}

TEST_F(LayoutBase, CodigosDaRemessa) {
  // A new title has no interest, which is code 3. The steps below build on each other: an amount
  // makes it 1, a monthly rate makes it 2, and a code assigned directly wins over the rate.
  EXPECT_EQ(Base.PegaCodigoMora(Titulo), "3");
  Titulo.ValorMoraJuros = Currency::DeTexto("0.33");
  EXPECT_EQ(Base.PegaCodigoMora(Titulo), "1");
  Titulo.CodigoMoraJuros = cjTaxaMensal;
  EXPECT_EQ(Base.PegaCodigoMora(Titulo), "2");
  Titulo.AtribuiCodigoMora("1");
  EXPECT_EQ(Base.PegaCodigoMora(Titulo), "1");

  // With two decimal places, 0.33 is written as 33 and padded to the 13 positions.
  Boleto.Banco.AtribuiCasasDecimaisMoraJuros(2);
  EXPECT_EQ(Base.FormataValorMoraJuros(Titulo, 13), "0000000000033");

  // An empty date fills its field with zeros instead of printing the day that the number 0 stands
  // for.
  EXPECT_EQ(Base.FormataDataMora(Titulo, "ddmmyy"), "000000");
  Titulo.DataMoraJuros = EncodeDate(2024, 3, 2);
  EXPECT_EQ(Base.FormataDataMora(Titulo, "ddmmyyyy"), "02032024");

  EXPECT_EQ(Base.PegaCodigoMulta(Titulo), "0");
  EXPECT_EQ(Base.FormataDataMulta(Titulo, "ddmmyy"), "000000");
  Titulo.PercentualMulta = Currency(2);
  // 29/02/2024 makes the following day cross the end of a leap February.
  Titulo.AtribuiVencimento(EncodeDate(2024, 2, 29));
  EXPECT_EQ(Base.PegaCodigoMulta(Titulo), "2");
  EXPECT_EQ(Base.FormataDataMulta(Titulo, "ddmmyy"), "010324");  // the day after the due date

  EXPECT_EQ(Base.PegaCodigoDesconto(Titulo), "0");
  Titulo.ValorDesconto = Currency(5);
  Titulo.TipoDesconto = tdPercentualAteDataInformada;
  EXPECT_EQ(Base.PegaCodigoDesconto(Titulo), "2");
  // The discount has an amount and a type but no date yet, so the field stays at zeros.
  EXPECT_EQ(Base.FormataDataDesconto(Titulo, "ddmmyy"), "000000");

  EXPECT_EQ(Base.PegaCodigoTipoDesconto(tdCancelamentoDesconto), "7");
  // The cast makes a discount type from a bare number; it falls back to "0", the code for no
  // discount, instead of failing.
  EXPECT_EQ(Base.PegaCodigoTipoDesconto(static_cast<TVEZuTipoDesconto>(8)), "0");
  // The ending has 69 positions: 20 blanks, the text padded to 20, and 29 blanks.
  EXPECT_EQ(Base.MontaFinalCabecalho240(),
            std::string(20, ' ') + "REMESSA-PRODUCAO    " + std::string(29, ' '));
}

TEST_F(LayoutBase, ValoresDeJurosEMulta) {
  Titulo.AtribuiValorDocumento(Currency::DeTexto("1000.50"));
  Titulo.ValorMoraJuros = Currency::DeTexto("0.033");
  // 0.033% of 1000.50 = 0.3301650: 0.33.
  EXPECT_EQ(Base.CalculaValorMoraJuros(Titulo), Currency::DeTexto("0.33"));
  Titulo.AtribuiValorDocumento(Currency(150));
  Titulo.ValorMoraJuros = Currency::DeTexto("0.01");
  // 0.01% of 150 = 0.015, an exact half: the even cent.
  EXPECT_EQ(Base.CalculaValorMoraJuros(Titulo), Currency::DeTexto("0.02"));
  // A monthly amount is money already and comes back unchanged, where the same 0.01 read as a rate
  // gave 0.02 above.
  Titulo.CodigoMoraJuros = cjValorMensal;
  EXPECT_EQ(Base.CalculaValorMoraJuros(Titulo), Currency::DeTexto("0.01"));

  Titulo.PercentualMulta = Currency::DeTexto("2.5");
  EXPECT_EQ(Base.CalculaValorMulta(Titulo), Currency::DeTexto("2.5"));
  // Without this flag the percentage is returned as it stands. With it the number is multiplied by
  // 100: 2.5 becomes 250. The document's 150 does not enter: 2.5% of it would be 3.75.
  Titulo.MultaValorFixo = true;
  EXPECT_EQ(Base.CalculaValorMulta(Titulo), Currency(250));
}

TEST_F(LayoutBase, CamposDoCedente) {
  Boleto.Cedente.AtribuiAgencia("123");
  Boleto.Cedente.AgenciaDigito = "";
  Boleto.Cedente.AtribuiConta("4567");
  Boleto.Cedente.ContaDigito = "89";
  Boleto.Cedente.Convenio = "1234567";
  // The agency is padded to 4 digits and the account to 10, but the digits are printed as given:
  // an empty one leaves the bare dash and a double one stays whole. The one-character fields below
  // differ: empty becomes "0", and "89" keeps its first character.
  EXPECT_EQ(Base.PegaAgenciaContaImpressa(Titulo), "0123-/0000004567-89");
  EXPECT_EQ(Base.FormataDigitoAgencia(), "0");
  EXPECT_EQ(Base.FormataDigitoConta(), "8");
  EXPECT_EQ(Base.FormataDigitoAgenciaConta(), " ");
  EXPECT_EQ(Base.FormataConvenio(9), "001234567");
  // Too narrow a width keeps the left end of the convênio, while a wide one adds zeros on the
  // left.
  EXPECT_EQ(Base.FormataConvenio(4), "1234");
  EXPECT_EQ(Base.PegaTipoInscricaoCedente(), "2");
  EXPECT_EQ(Base.PegaCodigoResponsavelEmissao(), "2");
  EXPECT_EQ(Base.PegaCodigoDocumentoCedente(), "1");
}

TEST_F(LayoutBase, ValidacoesDoCedente) {
  // Pointers to the methods let the same table run twice: on the empty Cedente, where each check
  // must fail with its own message, and on a filled one, where none may throw.
  const struct {
    void (TVEZuBancoClass::*Valida)();
    const char* Mensagem;
  } Casos[] = {
      {&TVEZuBancoClass::ValidaAgencia, "Agência não informada"},
      {&TVEZuBancoClass::ValidaDigitoAgencia, "Dígito da agência não informado"},
      {&TVEZuBancoClass::ValidaConta, "Conta não informada"},
      {&TVEZuBancoClass::ValidaDigitoConta, "Dígito da conta não informado"},
      {&TVEZuBancoClass::ValidaNomeCedente, "Nome do cedente não informado"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    EXPECT_EQ(MensagemDe([&] { (Base.*C.Valida)(); }), C.Mensagem);
  }
  Boleto.Cedente.AtribuiAgencia("1");
  // "0" here and "X" below count as informed; the checks refuse an empty digit, not a particular
  // one.
  Boleto.Cedente.AgenciaDigito = "0";
  Boleto.Cedente.AtribuiConta("2");
  Boleto.Cedente.ContaDigito = "X";
  Boleto.Cedente.Nome = "Empresa";
  for (const auto& C : Casos) EXPECT_NO_THROW((Base.*C.Valida)());
}

// Letters a to z become capitals in every position of a long line, whatever
// surrounds them; the neighbours of the range and accented letters stay.
TEST(FuncoesBoleto, MaiusculasAsciiSoDeAaZ) {
  // The backquote, "{", "@" and "[" are the characters next to the two ranges of letters. The last
  // row puts bytes above 0x7F beside letters, because those are negative where char is signed and
  // could slip through a careless comparison.
  const struct {
    const char* Texto;
    const char* Esperado;
  } Casos[] = {
      {"", ""},
      {"abc", "ABC"},
      {"`az{@AZ[", "`AZ{@AZ["},
      {"pagador número 12 são paulo-sp", "PAGADOR NúMERO 12 SãO PAULO-SP"},
      {"\x7f\x80\xff\x61ç\x7a~0123456789z", "\x7f\x80\xff\x41ç\x5a~0123456789Z"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(MaiusculasAscii(C.Texto), C.Esperado);
  }
}

// Numbers written with zeros on the left are the padding of their decimal
// text, over widths shorter and longer than the number and negative values.
TEST(FuncoesBoleto, AcrescentaZerosComoOTextoPreenchido) {
  // INT64_MIN has no positive counterpart in 64 bits, so it cannot simply be negated to write its
  // digits. 4000000000 passes 32 bits.
  const int64_t Numeros[] = {0,      1,       9,          10,         99,        12345,
                             -1,     -42,     999999999,  1000000000, INT64_MAX, INT64_MIN,
                             123456, -987654, 4000000000, 7};
  for (const int64_t N : Numeros)
    for (int Largura = -1; Largura <= 22; ++Largura) {
      SCOPED_TRACE(std::to_string(N) + " em " + std::to_string(Largura));
      // The text already in the line shows that the function appends and leaves what was there
      // alone.
      std::string Linha = "ab";
      AcrescentaZeros(Linha, N, Largura);
      EXPECT_EQ(Linha, "ab" + PreencheEsquerda(std::to_string(N), Largura));
    }
}

// A field of the digits of a text is the zero padding of those digits
// alone, whatever surrounds them, with more digits than fit and none.
TEST(FuncoesBoleto, AcrescentaDigitosComoOsDigitosPreenchidos) {
  // "/" and ":" are the neighbours of "0" and "9". The last text has 23 digits, too many for a
  // 64-bit number, so the digits must be handled as text. The literals with \xFF and \xC3 are
  // split because a hexadecimal escape would otherwise take in the digit that follows it.
  const char* const Textos[] = {"",          "abc",         "7",           "01310-100",
                                "123.456.789-09", "12.345.678/0001-95", "/0:9", "nº 12 ção 3",
                                "\xFF" "1\xC3" "2", "12345678901234567890123"};
  for (const char* Texto : Textos)
    for (int Largura = -1; Largura <= 25; ++Largura) {
      SCOPED_TRACE(std::string(Texto) + " em " + std::to_string(Largura));
      std::string Digitos;
      for (const char C : std::string_view(Texto))
        if (C >= '0' && C <= '9') Digitos += C;
      std::string Linha = "ab";
      AcrescentaDigitos(Linha, Texto, Largura);
      EXPECT_EQ(Linha, "ab" + PreencheEsquerda(Digitos, Largura));
    }
}

// Padded fields count characters: texts with letters outside ASCII (and
// bytes that are no UTF-8) anywhere, cut or padded to every width, as a walk
// of one character at a time gives them.
TEST(FuncoesBoleto, PreenchimentoContaCaracteres) {
  // Walks up to Largura characters and keeps the byte position reached. A text with enough
  // characters is cut there, on a character boundary and on the right for both alignments: "ção"
  // in width 2 gives "çã", which is four bytes. A shorter text gets one "*" for each missing
  // character, not for each missing byte.
  const auto Referencia = [](std::string_view Texto, size_t Largura, bool AEsquerda) {
    size_t Pos = 0, Tamanho = 0;
    for (; Tamanho < Largura && Pos < Texto.size(); ++Tamanho) Utf8::Proximo(Texto, Pos);
    if (Tamanho == Largura) return std::string(Texto.substr(0, Pos));
    const std::string Preenchimento(Largura - Tamanho, '*');
    return AEsquerda ? Preenchimento + std::string(Texto) : std::string(Texto) + Preenchimento;
  };
  // The tail has broken sequences: \xC3 before a blank, \xFF, which UTF-8 never uses, the overlong
  // \xC1\xA1, and a final \xC2 with nothing after it.
  const std::string Base = "Não receber após 30 dias do vencimento, Pagador Nº 12 \xC3 \xFF ção \xC2\x81\xC1\xA1ß\xDF\xBF\xC2";
  // Steps of five bytes, not characters, so a start may fall inside a letter such as "ã" and leave
  // a stray continuation byte in front.
  for (size_t Inicio = 0; Inicio < Base.size(); Inicio += 5)
    for (int Largura = 0; Largura <= 75; ++Largura) {
      const std::string_view Texto = std::string_view(Base).substr(Inicio);
      SCOPED_TRACE(std::string(Texto) + " em " + std::to_string(Largura));
      std::string Direita = "ab", Esquerda = "ab";
      AcrescentaDireita(Direita, Texto, Largura, U'*');
      AcrescentaEsquerda(Esquerda, Texto, Largura, U'*');
      EXPECT_EQ(Direita, "ab" + Referencia(Texto, static_cast<size_t>(Largura), false));
      EXPECT_EQ(Esquerda, "ab" + Referencia(Texto, static_cast<size_t>(Largura), true));
    }
}

// Dates in the day-month-year fields are what FormatDateTime writes, also
// with a time of day, before 1900, and for years without four digits.
TEST(FuncoesBoleto, AcrescentaDataComoAMascara) {
  // The fractions just below a whole day would move to the next day if they were rounded, and
  // -0.25 has a time of day on a date before day 0. 2958465 is 31/12/9999 and the next number
  // passes into a fifth year digit; -657435 is the last day of the year 99, and -700000 lies
  // before the year 1.
  const TDateTime Datas[] = {0,       1,       -1,        -0.25,    0.9999999, 36526,
                             45726.5, 45726.9999999999, 2958465, 2958466, -657434,
                             -657435, -693593, -700000,   EncodeDate(2025, 2, 28)};
  for (const TDateTime Data : Datas) {
    SCOPED_TRACE(std::to_string(Data));
    std::string Curta = "ab", Longa = "ab";
    AcrescentaData(Curta, Data);
    AcrescentaData(Longa, Data, true);
    EXPECT_EQ(Curta, "ab" + FormatDateTime("ddmmyy", Data));
    EXPECT_EQ(Longa, "ab" + FormatDateTime("ddmmyyyy", Data));
  }
}

TEST(FuncoesBoleto, Data6SoDesde2000) {
  // A date before 2000 returns the text given for an empty date, whether zeros or nothing.
  // 01/01/2000 is the first one written, and the time of day is dropped.
  const struct {
    TDateTime Data;
    const char *Vazia, *Esperado;
  } Casos[] = {
      {0, "000000", "000000"},
      {EncodeDate(1999, 12, 31), "000000", "000000"},
      {EncodeDate(1999, 12, 31), "", ""},
      {EncodeDate(2000, 1, 1), "", "010100"},
      {EncodeDate(2025, 3, 20) + 0.5, "000000", "200325"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    EXPECT_EQ(Data6Desde2000(C.Data, C.Vazia), C.Esperado);
  }
}

// The first table that lists the kind answers; a kind is compared whole.
TEST(EspeciesCnab, CodigoDaPrimeiraTabelaComAEspecie) {
  // Lower case is not found here, whereas PegaCodigoEspecieDoc accepts "dm".
  const struct {
    const char *Especie, *Codigo;
  } Casos[] = {
      {"DM", "01"}, {"OU", "99"}, {"NS", "03"}, {"dm", nullptr}, {"DM ", nullptr}, {"", nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Especie);
    const char* Codigo = CodigoDaEspecie({EspeciesEstiloBradesco400, EspecieOutrasOU}, C.Especie);
    // A kind that no table lists gives a null pointer, from which no std::string may be built, so
    // both sides use "(none)" in its place.
    EXPECT_EQ(Codigo ? std::string(Codigo) : "(none)", C.Codigo ? C.Codigo : "(none)");
  }
  // The first table does not know DM, so the search goes on to the second. Below, both tables list
  // it and the earlier one wins, which lets a bank put its own codes in front of a shared table.
  EXPECT_STREQ(CodigoDaEspecie({EspecieOutrasOU, EspeciesSantander400}, "DM"), "01");
  constexpr TEspecieCnab Propria[] = {{"DM", "77"}};
  EXPECT_STREQ(CodigoDaEspecie({Propria, EspeciesSantander400}, "DM"), "77");
}

// Rounding half to even on the exact quotient, for small amounts and for
// those whose scaled value passes 64 bits, of either sign.
TEST(FuncoesBoleto, ArredondamentoMeioParaOPar) {
  // Works on the magnitude and restores the sign at the end, so both signs round alike. Twice the
  // remainder is compared with the divisor, which finds an exact half without fractions: 150 / 100
  // leaves 50, a half, and the odd 1 goes up to 2; 250 / 100 stays at 2.
  const auto Referencia = [](__int128 N, __int128 D) {
    __int128 Q = (N < 0 ? -N : N) / D;
    const __int128 R2 = (N < 0 ? -N : N) % D * 2;
    if (R2 > D || (R2 == D && Q % 2 != 0)) ++Q;
    return N < 0 ? -Q : Q;
  };
  // A cent is 100 of these units, so 49, 50 and 51 surround half a cent, while 15000 and 25000 are
  // 1.5 and 2.5 whole units of money.
  const int64_t Unidades[] = {0,         1,        49,      50,        51,        150,
                              250,       5000,     15000,   25000,     -50,       -150,
                              -25000,    -15001,   123456789, INT64_MAX, INT64_MIN + 1,
                              INT64_MAX / 100 + 7, -(INT64_MAX / 1000) - 5};
  for (const int64_t U : Unidades) {
    SCOPED_TRACE(std::to_string(U));
    const Currency Valor = Currency::DeUnidades(U);
    for (int Casas = 0; Casas <= 4; ++Casas) {
      // Needs 128 bits because U times 10000 passes 64 bits for the large values. The quotient
      // fits again, since the scale divides by at least as much.
      __int128 Potencia = 1;
      for (int I = 0; I < Casas; ++I) Potencia *= 10;
      EXPECT_EQ(InteiroArredondado(Valor, Casas),
                static_cast<int64_t>(Referencia(U * Potencia, Currency::Escala)));
    }
    // Leaves out the two extreme values, so that the rounded cents, multiplied back by 100, stay
    // within 64 bits.
    if (U > INT64_MIN / 2 && U < INT64_MAX / 2) {
      EXPECT_EQ(ArredondaABNT(Valor).Unidades(), static_cast<int64_t>(Referencia(U, 100) * 100));
    }
  }
}

// The number of the digits of a text, 0 past the largest 64-bit number.
TEST(FuncoesBoleto, NumeroDosDigitosAteOLimite) {
  // The limit is on the value and not on the length: leading zeros do not count, so 23 digits can
  // still give INT64_MAX, while one more than INT64_MAX gives 0. A caller cannot tell that 0 from
  // the one for a text without digits.
  const struct {
    const char* Texto;
    int64_t Numero;
  } Casos[] = {{"", 0},
               {"ag. 0123-4", 1234},
               {"9223372036854775807", INT64_MAX},
               {"9.223.372.036.854.775.808", 0},
               {"92233720368547758070", 0},
               {"00009223372036854775807", INT64_MAX}};
  for (const auto& C : Casos) EXPECT_EQ(NumeroDosDigitos(C.Texto), C.Numero) << C.Texto;
}
