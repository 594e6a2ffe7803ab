// BRB: the key and its two digits, the barcode and printed fields, the
// "DCB001" remittance, the return reader and a round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/BRB.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The modality opens the printed nosso número and sits at index 13 of the key, so it has to be in
// place before either is built. Some tests change it later on the same boleto, and the next build
// then uses the new value.
void PreparaBRB(TVEZuBoleto& Boleto, const std::string& Modalidade = "2") {
  PreparaCedente(Boleto, cobBRB);
  Boleto.Cedente.Modalidade = Modalidade;
}

// Agency, account and digit are all part of the base from which the key's two digits are worked
// out, so one nosso número ends differently under another account. Modality 1 with number 1 ends
// in 45 for agency 058 and account 600200-6, but in 96 for the beneficiary that PreparaCedente
// leaves, agency 278 and account 039232-7.
void ContaDoCedente(TVEZuBoleto& Boleto, const std::string& Agencia, const std::string& Conta,
                    const std::string& Digito) {
  Boleto.Cedente.AtribuiAgencia(Agencia);
  Boleto.Cedente.AtribuiConta(Conta);
  Boleto.Cedente.ContaDigito = Digito;
}

// Returns a reference into the boleto's own list, so a test can go on changing the title until the
// detail is built. The accents, the mixed case and the punctuation are input for the detail's
// conversions: CabecalhoEDetalhe expects capitals with their accents kept, and bare digits, such
// as 70040010 from 70040-010. Valor is decimal text with a point, as in "10.03".
TVEZuTitulo& NovoTituloBRB(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                           TDateTime Vencimento = EncodeDate(2025, 3, 20),
                           const char* Valor = "150") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.SeuNumero = "PED-1";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(Vencimento);
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Cidade = "Brasília";
  T.Sacado.UF = "DF";
  T.Sacado.CEP = "70040-010";
  return T;
}

// MontaChave is called on the derived class, hence the cast. On a reference, dynamic_cast throws
// std::bad_cast instead of giving null, so a boleto set up for another bank stops the test here.
TVEZuBancoBRB& BRB(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoBRB&>(Boleto.Banco.BancoClass());
}

// The list starts empty, so the detail is element 0 with no header before it. If the build adds
// nothing, at(0) throws; if the build itself throws, the exception reaches the caller, which
// Recusas relies on to read the message.
std::string DetalheDeBRB(TVEZuBoleto& Boleto, const TVEZuTitulo& T) {
  std::vector<std::string> Remessa;
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
  return Remessa.at(0);
}

}  // namespace

// Agency 082, account 000052-8, modality 2, nosso número 1 of 30/04/2015 is
// the published example; the rest are the digit rules' edge cases.
TEST(BRB, ChaveCodigoDeBarrasENossoNumeroImpresso) {
  // The 25 characters of the key are three zeros, the agency (3), the account (6) with its digit,
  // the modality, the nosso número (6), 070 and the two digits. The first row reads 000 082 000052
  // 8 2 000001 070 13. An empty CodigoBarras or Linha means that the row doesn't check that text.
  const struct {
    const char *Agencia, *Conta, *Digito, *Modalidade, *NossoNumero, *Valor;
    const char *Chave, *CodigoBarras, *Linha, *Impresso;
  } Casos[] = {
      {"082", "000052", "8", "2", "000001", "10", "0000820000528200000107013",
       "07099641400000010000000820000528200000107013",
       "07090.00087 20000.528206 00001.070135 9 64140000001000", "200000107013"},
      {"082", "000052", "8", "2", "1", "10.03", "0000820000528200000107013",
       "07091641400000010030000820000528200000107013", "", "200000107013"},
      {"058", "600200", "6", "1", "1", "10", "0000586002006100000107045", "", "", "100000107045"},
      // First digit 5, raised to 6 by a second-digit remainder of 1.
      {"123", "012345", "6", "1", "13", "10", "0001230123456100001307068", "", "", "100001307068"},
      // First digit 9, raised, wraps to 0.
      {"123", "012345", "6", "1", "1", "10", "0001230123456100000107006", "", "", "100000107006"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Agencia) + " " + C.Conta + " " + C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaBRB(Boleto, C.Modalidade);
    ContaDoCedente(Boleto, C.Agencia, C.Conta, C.Digito);
    const TVEZuTitulo& T = NovoTituloBRB(Boleto, C.NossoNumero, EncodeDate(2015, 4, 30), C.Valor);
    EXPECT_EQ(BRB(Boleto).MontaChave(T), C.Chave);
    // The printed number is the key from index 13 to its end, without separators: modality, six
    // digits, 070 and the two key digits, as in 2 000001 070 13.
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    // The 19 characters before the key are the bank (070), the currency (9), the check digit, the
    // due-date factor (4) and the value in cents (10). For 30/04/2015 the factor is 6414, the days
    // since 07/10/1997. Going from 10 to 10.03 changes the value to 0000001003 and the check digit
    // from 9 to 1, while the key stays the same.
    EXPECT_EQ(Codigo.substr(19), C.Chave);
    if (*C.CodigoBarras) {
      EXPECT_EQ(Codigo, C.CodigoBarras);
    }
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(BRB, DigitosDaChave) {
  // The first digits agree with a modulo 10 that weighs the 23 characters 2, 1, 2, 1 from the
  // right and adds up the digits of each product. In the first row the sum is 45, so the digit is
  // 10 - 5 = 5; in the second it is 41, which gives 9.
  const struct {
    const char* Base;
    int Primeiro;  // before the remainder of the second
    int PrimeiroFinal, Segundo;
    const char* Resto;  // of the published key's 23 characters and its first digit
  } Casos[] = {
      {"00012301234561000013070", 5, 6, 8, ""},
      {"00012301234561000001070", 9, 0, 6, ""},
      {"00008200005282000001070", 1, 1, 3, "8"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Base);
    EXPECT_EQ(CalculaPrimeiroDigitoChave(C.Base), C.Primeiro);
    // CalculaSegundoDigitoChave takes the first digit by reference and may raise it, so it gets a
    // copy and the table keeps the starting value. With weights 2 to 7 from the right, the first
    // row and its 5 add up to 177, remainder 1, for which no single digit exists (11 - 1 = 10).
    // The first digit becomes 6, the sum 179 leaves 3, and the second digit is 11 - 3 = 8.
    int Primeiro = C.Primeiro;
    EXPECT_EQ(CalculaSegundoDigitoChave(C.Base, Primeiro), C.Segundo);
    EXPECT_EQ(Primeiro, C.PrimeiroFinal);
    if (*C.Resto) {
      // With true as its last argument the function returns the remainder as text, not the check
      // digit. The published key with its first digit 1 adds up to 151, and 151 modulo 11 is 8,
      // from which the second digit 11 - 8 = 3 follows.
      EXPECT_EQ(CalculaModulo11(std::string(C.Base) + std::to_string(C.Primeiro), 7, true),
                C.Resto);
    }
  }
  // A letter or a blank within the digits raises EConvertError; it is neither skipped nor counted
  // as zero.
  EXPECT_THROW(CalculaModulo11("12A4", 9, false), EConvertError);
  EXPECT_THROW(CalculaPrimeiroDigitoChave("12 4"), EConvertError);
}

TEST(BRB, Recusas) {
  // One text serves the barcode, the printed number and the detail, because each of the three
  // needs the modality and refuses to go on without it.
  const std::string SemModalidade = "Campo Modalidade não informado, impossivel continuar.";
  TVEZuBoleto Boleto;
  // A single blank counts as no modality, the same as leaving it out.
  PreparaBRB(Boleto, " ");
  const TVEZuTitulo& T = NovoTituloBRB(Boleto, "1");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), SemModalidade);
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.PegaNossoNumeroImpresso(T); }), SemModalidade);
  EXPECT_EQ(MensagemDe([&] { DetalheDeBRB(Boleto, T); }), SemModalidade);

  // Modality 3 is not refused: the detail goes out with zeros where the nosso número would be.
  // IdaEVolta shows the other half, where the number comes back from the bank in the return.
  Boleto.Cedente.Modalidade = "3";
  EXPECT_EQ(DetalheDeBRB(Boleto, T).substr(209, 12), std::string(12, '0'));

  Boleto.Cedente.Modalidade = "1";
  // The title itself accepts seven digits; the refusal comes only when the key is built. Cutting
  // the number to six would let two titles share one key, so the length is an error and the
  // message repeats the number.
  const TVEZuTitulo& Longo = NovoTituloBRB(Boleto, "1234567");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(Longo); }),
            "O Nosso Número do BRB tem no máximo 6 dígitos: 1234567 não cabe na chave.");
  // 999999 is the largest number that fits, and it fills indexes 14 to 19 of the key with no
  // padding.
  EXPECT_EQ(BRB(Boleto).MontaChave(NovoTituloBRB(Boleto, "999999")).substr(14, 6), "999999");
}

// Leading zeros in the nosso número carry no meaning: both forms are brought to six digits before
// the check digits are computed, so "000123" and "123" give the same 25 characters. The 070 that
// follows in the compared piece shows that the number ends where it should.
TEST(BRB, NossoNumeroComZerosOuSemEles) {
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto);
  EXPECT_EQ(BRB(Boleto).MontaChave(NovoTituloBRB(Boleto, "000123")),
            BRB(Boleto).MontaChave(NovoTituloBRB(Boleto, "123")));
  EXPECT_EQ(BRB(Boleto).MontaChave(NovoTituloBRB(Boleto, "123")).substr(14, 9), "000123070");
}

TEST(BRB, AgenciaContaImpressa) {
  // The account is padded on the left to six digits and split in threes, so 12345 prints as
  // 012.345 and 000052 as 000.052. The agency follows three zeros and a hyphen.
  const struct {
    const char *Conta, *Impressa;
  } Casos[] = {
      {"000052", "000-082.000.052-8"},
      {"12345", "000-082.012.345-8"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Conta);
    TVEZuBoleto Boleto;
    PreparaBRB(Boleto);
    ContaDoCedente(Boleto, "082", C.Conta, "8");
    EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(NovoTituloBRB(Boleto, "1")),
              C.Impressa);
  }
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto);
  // The setter lets "52-X" through, so the error appears only when the printed form needs the
  // account as a number.
  Boleto.Cedente.AtribuiConta("52-X");
  EXPECT_THROW(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(NovoTituloBRB(Boleto, "1")),
               EConvertError);
}

TEST(BRB, CabecalhoEDetalhe) {
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto);
  const TVEZuTitulo& T = NovoTituloBRB(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  // The three builders append to the same list and must run in this order. The trailer's 000003
  // matches its place as the third line, after the header and a single detail.
  Banco.MontaCabecalhoRemessa400(7, Remessa);
  Banco.MontaDetalheRemessa400(T, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 3u);
  EXPECT_EQ(Remessa[0],
            "DCB001075"
            "278"
            "039232"
            "7"
            "20250303"
            "140509"
            "000002");
  // The header is left out because it is only 39 characters long, as the text above it shows; the
  // detail and the trailer have the full 400.
  EXPECT_TRUE(LargurasCorretas({Remessa[1], Remessa[2]}, 400));
  const std::string Impresso = Boleto.Banco.PegaNossoNumeroImpresso(T);
  // Positions start at 1, include both ends and count characters, not bytes; otherwise the Ç and Ã
  // of the payer's name would shift every field after it. Dates are ddmmyyyy here, against
  // yyyymmdd in the header, and 150 becomes 00000000015000, fourteen digits in cents. Position 122
  // is the kind of payer (2 for a company) and 136 the modality. Positions 238 to 251 are not
  // compared here; CamposDoDetalhe covers them.
  ConfereTrechos(Remessa[1], {{1, 12, "012780392327"},
                              {13, 26, "11222333000181"},
                              {27, 61, PreencheDireita("PAGADORA AÇÃO LTDA", 35)},
                              {62, 96, PreencheDireita("RUA DAS FLORES, 12 SALA 3", 35)},
                              {97, 113, PreencheDireita("BRASÍLIA", 15) + "DF"},
                              {114, 122, "700400102"},
                              {123, 136, PreencheDireita("PED-1", 13) + "2"},
                              {137, 157,
                               "01032025"
                               "21"
                               "0002070"
                               "0050"},
                              {158, 187, Brancos(30)},
                              {188, 209,
                               "20032025"
                               "00000000015000"},
                              {210, 221, Impresso},
                              {222, 237, "00" + Zeros(14)},
                              {252, 275, "00" + Zeros(8) + Zeros(14)},
                              {276, 288,
                               "00000000"
                               "00000"},
                              {289, 328, PreencheDireita("EMPRESA AÇÃO LTDA", 40)},
                              {329, 400, Brancos(72)}});
  EXPECT_EQ(Remessa[2], "9" + Brancos(393) + "000003");
}

TEST(BRB, InstrucoesDoDetalhe) {
  constexpr int Nenhum = -1;
  // Positions 276 to 283 hold two pairs of instruction and days. Protest (09) takes the first
  // pair, then interest (01), then the limit date (94), while the fine (03) goes in the second.
  // With all four present, 09 05 01 00 leaves out the fine and the limit, though the fine's 00200
  // is still written at 284. A fixed fine is turned into a percentage: 3.00 of 150.00 is 2%, so
  // 00200.
  const struct {
    const char* Caso;
    const char* Juros;
    double Multa;
    bool MultaValorFixo;
    int DiasLimite, DiasProtesto;  // after the due date; Nenhum for none
    TVEZuTipoContagemDias TipoDiasProtesto;
    const char *Instrucoes, *CodigoJuros, *Multa5, *Instrucao1, *Instrucao2;
  } Casos[] = {
      {"juros, multa, limite no vencimento e protesto", "0.05", 2, false, 0, 5, tcdCorridos,
       "09050100", "50", "00200", "09", "01"},
      {"só limite", "0", 0, false, 10, Nenhum, tcdCorridos, "94100000", "00", "00000", "94", "00"},
      {"juros e limite", "0.05", 0, false, 10, Nenhum, tcdCorridos, "01009410", "50", "00000", "01",
       "94"},
      {"multa fixa de 3,00 em 150,00", "0", 3, true, Nenhum, Nenhum, tcdCorridos, "00000300", "00",
       "00200", "00", "03"},
      {"protesto em dias úteis", "0", 0, false, Nenhum, 5, tcdUteis, "09030000", "00", "00000",
       "09", "00"},
      {"multa e protesto", "0", 2, false, Nenhum, 5, tcdCorridos, "09050300", "00", "00200", "09",
       "03"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaBRB(Boleto);
    TVEZuTitulo& T = NovoTituloBRB(Boleto, "1");
    T.ValorMoraJuros = Currency::DeTexto(C.Juros);
    T.PercentualMulta = Currency::DeDuplo(C.Multa);
    T.MultaValorFixo = C.MultaValorFixo;
    // An offset of 0 is a real limit on the due date itself, so absence needs its own value, -1,
    // and leaves the title's date untouched.
    if (C.DiasLimite != Nenhum) T.DataLimitePagto = T.Vencimento() + C.DiasLimite;
    if (C.DiasProtesto != Nenhum) {
      T.DataProtesto = T.Vencimento() + C.DiasProtesto;
      // The 3 differs from the five-day gap between the dates on purpose, so the result tells
      // which source was used: calendar days come from the dates (0905), business days from this
      // field (0903).
      T.DiasDeProtesto = 3;
      T.TipoDiasProtesto = C.TipoDiasProtesto;
    }
    const std::string Detalhe = DetalheDeBRB(Boleto, T);
    EXPECT_EQ(Posicoes(Detalhe, 276, 283), C.Instrucoes);
    EXPECT_EQ(Posicoes(Detalhe, 222, 223), C.CodigoJuros);
    EXPECT_EQ(Posicoes(Detalhe, 284, 288), C.Multa5);
    // The test never fills these two fields, so what they hold here was put there while the detail
    // was built: the codes of the two pairs, without their days. They have to be read after
    // DetalheDeBRB.
    EXPECT_EQ(T.Instrucao1, C.Instrucao1);
    EXPECT_EQ(T.Instrucao2, C.Instrucao2);
  }
}

TEST(BRB, CamposDoDetalhe) {
  // Each row changes one thing in an otherwise complete title and looks at a single field. A short
  // CEP is filled with zeros on the right, but a short convênio on the left; a blank convênio
  // becomes 0050, and a long one keeps its first four characters. The espécie is matched
  // regardless of case, and an unknown one falls to 39.
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Altera;
    size_t Inicio, Fim;
    const char* Esperado;
  } Casos[] = {
      {"CEP de cinco dígitos", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.CEP = "70040"; }, 114,
       121, "70040000"},
      {"convênio vazio", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.Convenio = "  "; }, 154, 157,
       "0050"},
      {"convênio de dois caracteres",
       [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.Convenio = "12"; }, 154, 157, "0012"},
      {"convênio longo", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.Convenio = "123456"; }, 154,
       157, "1234"},
      {"espécie DM", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "DM"; }, 145, 146, "21"},
      {"espécie dp", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "dp"; }, 145, 146, "31"},
      {"espécie NP", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "NP"; }, 145, 146, "22"},
      {"espécie RC", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "RC"; }, 145, 146, "25"},
      {"outra espécie", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "XX"; }, 145, 146, "39"},
      {"modalidade 3", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.Modalidade = "3"; }, 210, 221,
       "000000000000"},
      {"modalidade 1", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.Modalidade = "1"; }, 210, 221,
       "100000107096"},
      {"pessoa física", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.Pessoa = pFisica; }, 122, 122,
       "1"},
      {"outra pessoa", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.Pessoa = pOutras; }, 122, 122,
       "9"},
      {"desconto",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.ValorDesconto = Currency::DeTexto("5");
         T.DataDesconto = EncodeDate(2025, 3, 15);
       },
       252, 275,
       "53"
       "15032025"
       "00000000000500"},
      {"abatimento",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.ValorAbatimento = Currency::DeTexto("2.5"); }, 238, 251,
       "00000000000250"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaBRB(Boleto);
    TVEZuTitulo& T = NovoTituloBRB(Boleto, "1");
    // The change must come before the detail is built, since the line is a snapshot of the boleto
    // and the title at that moment.
    C.Altera(Boleto, T);
    const std::string Detalhe = DetalheDeBRB(Boleto, T);
    // The width is checked on each row as well, because a field of the wrong length would push the
    // following ones out of place even if its own piece looked right.
    EXPECT_EQ(Utf8::Tamanho(Detalhe), 400u);
    EXPECT_EQ(Posicoes(Detalhe, C.Inicio, C.Fim), C.Esperado);
  }
}

namespace {

// The reader recognises the file by the word after "02", so Tipo lets a test pass off a remittance
// as a return. The file date sits at position 95 as ddmmyyyy.
std::string CabecalhoRetornoBRB(const std::string& Tipo = "RETORNO") {
  return MontaLinha(400, {{1, "02" + Tipo}, {95, "03032025"}});
}

// The defaults describe an unpaid title: nothing received and a zero write-off date. The first
// three fields start empty, so a case names just the values it cares about.
struct TDetalheBRB {
  std::string NossoNumero, SeuNumero, Codigo, Ocorrencia = "05032025", Documento = "NF123",
                                              Vencimento = "20032025", Valor = "15000",
                                              Recebido = "0", Baixa = "00000000";
};

// Amounts are in cents and thirteen wide. The fixed ones all differ (250, 110, 1, 300, 400 and
// 12), so a reader that took a neighbouring column would give a wrong value in LeRetorno.
std::string DetalheRetornoBRB(const TDetalheBRB& D) {
  return MontaLinha(400, {{1, "1"},
                          {71, D.NossoNumero},
                          {93, D.SeuNumero},
                          {109, D.Codigo},
                          {111, D.Ocorrencia},
                          {129, D.Documento},
                          {149, D.Vencimento},
                          {157, PreencheEsquerda(D.Valor, 13)},
                          {180, "0000000000250"},
                          {206, "0000000000110"},
                          {219, "0000000000001"},
                          {232, "0000000000300"},
                          {245, "0000000000400"},
                          {258, PreencheEsquerda(D.Recebido, 13)},
                          {284, "0000000000012"},
                          {300, D.Baixa}});
}

}  // namespace

TEST(BRB, CodigosDeRetorno) {
  // Codes 6 and 9 both mean paid, while 5 is kept apart as paid without registration. A code with
  // no entry of its own, such as 3 or 7, becomes "other occurrences" and raises no error.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Casos[] = {
      {0, toRetornoBaixadoPorDevolucao},
      {2, toRetornoRegistroConfirmado},
      {5, toRetornoLiquidadoSemRegistro},
      {6, toRetornoLiquidado},
      {9, toRetornoLiquidado},
      {7, toRetornoOutrasOcorrencias},
      {3, toRetornoOutrasOcorrencias},
  };
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Boleto.Banco.BancoClass().ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
  }
}

TEST(BRB, RetornoDeOutroArquivoNadaMuda) {
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto);
  // The trailing blank is there to show that the message trims the file name.
  Boleto.NomeArqRetorno = "ret.txt ";
  NovoTituloBRB(Boleto, "1");
  const std::vector<std::string> Linhas{
      CabecalhoRetornoBRB("REMESSA"),
      DetalheRetornoBRB({.NossoNumero = "200000107013", .Codigo = "02"}), "9"};
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400(Linhas); }),
            "ret.txt não é um arquivo de retorno do BRB");
  // The refusal comes before anything is stored: the title added above is still the only one, and
  // the file date is still 0. An empty list of lines is refused with the same message.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  EXPECT_EQ(Boleto.DataArquivo, 0);
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400({}); }),
            "ret.txt não é um arquivo de retorno do BRB");
}

TEST(BRB, LeRetorno) {
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto);
  // Another beneficiary: the reader neither reads nor checks it.
  Boleto.Cedente.AtribuiAgencia("999");
  // The header word is accepted in lower case too. The record that starts with 4 lies between two
  // details and must not create a title, even though it carries a valid code at position 109;
  // hence the count of two.
  const std::vector<std::string> Linhas{CabecalhoRetornoBRB("retorno"),
                                        DetalheRetornoBRB({.NossoNumero = "200000107013",
                                                           .SeuNumero = "PED-1",
                                                           .Codigo = "06",
                                                           .Recebido = "15110",
                                                           .Baixa = "06032025"}),
                                        MontaLinha(400, {{1, "4"}, {109, "02"}}),
                                        DetalheRetornoBRB({.NossoNumero = "200000207010",
                                                           .Codigo = "02",
                                                           .Ocorrencia = "xx",
                                                           .Vencimento = "00000000"}),
                                        MontaLinha(400, {{1, "9"}})};
  Boleto.Banco.BancoClass().LeRetorno400(Linhas);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.Cedente.Agencia(), "999");
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);

  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.NossoNumero(), "200000107013");
  EXPECT_EQ(Pago.SeuNumero, "PED-1");
  EXPECT_EQ(Pago.NumeroDocumento, "NF123");
  EXPECT_EQ(Pago.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(Pago.DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(Pago.ValorDocumento(), Currency::DeTexto("150"));
  EXPECT_EQ(Pago.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  EXPECT_EQ(Pago.ValorMoraJuros, Currency::DeTexto("1.1"));
  EXPECT_EQ(Pago.ValorIOF, Currency::DeTexto("0.01"));
  EXPECT_EQ(Pago.ValorAbatimento, Currency::DeTexto("3"));
  EXPECT_EQ(Pago.ValorDesconto, Currency::DeTexto("4"));
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("151.1"));
  EXPECT_EQ(Pago.ValorOutrosCreditos, Currency::DeTexto("0.12"));
  EXPECT_EQ(Pago.DataBaixa, EncodeDate(2025, 3, 6));
  EXPECT_TRUE(Pago.MotivoRejeicaoComando.empty());

  const TVEZuTitulo& Confirmado = Boleto.ListadeBoletos.PegaTitulo(1);
  // A fresh title supplies the default due date, so the test doesn't assume what that default is.
  // A due date of zeros leaves it as it was, and the unreadable occurrence date "xx" becomes 0
  // without an error. Confirmado is used after this call, so references to titles must survive the
  // list growing.
  const TVEZuTitulo& Novo = Boleto.CriaTituloNaLista();
  EXPECT_EQ(Confirmado.Ocorrencia.Tipo, toRetornoRegistroConfirmado);
  EXPECT_EQ(Confirmado.DataOcorrencia, 0);
  EXPECT_EQ(Confirmado.Vencimento(), Novo.Vencimento());
  EXPECT_EQ(Confirmado.DataBaixa, 0);
}

TEST(BRB, IdaEVolta) {
  TVEZuBoleto Boleto;
  PreparaBRB(Boleto, "1");
  TVEZuTitulo& Primeiro = NovoTituloBRB(Boleto, "1");
  Primeiro.ValorMoraJuros = Currency::DeTexto("0.05");
  Primeiro.PercentualMulta = Currency(2);
  Primeiro.DataLimitePagto = Primeiro.Vencimento();
  Primeiro.DataProtesto = Primeiro.Vencimento() + 5;
  TVEZuTitulo& Segundo = NovoTituloBRB(Boleto, "2", EncodeDate(2025, 4, 10), "99.90");
  Segundo.SeuNumero = "PED-2";
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();

  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  Banco.MontaDetalheRemessa400(Primeiro, Remessa);
  // The modality is read as each detail is built, so one file can carry both kinds: the first
  // title has its full number and the second has zeros. Moving this line above the first detail
  // would blank both.
  Boleto.Cedente.Modalidade = "3";
  Banco.MontaDetalheRemessa400(Segundo, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Caminho = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Boleto, Caminho, Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Caminho);
  // The lines must survive the trip to disk unchanged, accents and trailing blanks included,
  // because the positions below are read from the file's copy.
  ASSERT_EQ(Gravada, Remessa);
  EXPECT_EQ(Posicoes(Gravada[1], 276, 283), "09050100");
  EXPECT_EQ(Posicoes(Gravada[2], 210, 221), Zeros(12));

  // The bank's answer: the first entered, the second, numbered by the bank, paid.
  const char* Codigos[] = {"02", "06"};
  // An empty entry means that the bank returns the number it was sent. The second title was sent
  // with zeros, so its number can only come from here.
  const char* NumerosDoBanco[] = {"", "300000207019"};
  std::vector<std::string> Retorno{CabecalhoRetornoBRB()};
  for (size_t I = 1; I <= 2; ++I) {
    const std::string& Linha = Gravada[I];
    const std::string Numero = Posicoes(Linha, 210, 221);
    Retorno.push_back(
        DetalheRetornoBRB({.NossoNumero = *NumerosDoBanco[I - 1] ? NumerosDoBanco[I - 1] : Numero,
                           .SeuNumero = Posicoes(Linha, 123, 135),
                           .Codigo = Codigos[I - 1],
                           .Vencimento = Posicoes(Linha, 188, 195),
                           .Valor = Posicoes(Linha, 197, 209),
                           .Recebido = I == 2 ? "9990" : "0",
                           .Baixa = I == 2 ? "10042025" : "00000000"}));
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  const std::string CaminhoRetorno = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(CaminhoRetorno, Retorno);

  // The reading boleto has modality 2, which neither title was sent with. Their numbers still come
  // back starting with 1 and 3, so the reader keeps the twelve characters from the file instead of
  // rebuilding them.
  TVEZuBoleto Lido;
  PreparaBRB(Lido);
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(CaminhoRetorno));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& Entrada = Lido.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Entrada.NossoNumero(), "100000107096");
  EXPECT_EQ(Entrada.NossoNumero(), Posicoes(Gravada[1], 210, 221));
  EXPECT_EQ(Entrada.SeuNumero, "PED-1");
  EXPECT_EQ(Entrada.Vencimento(), Primeiro.Vencimento());
  EXPECT_EQ(Entrada.ValorDocumento(), Primeiro.ValorDocumento());
  EXPECT_EQ(Entrada.Ocorrencia.Tipo, toRetornoRegistroConfirmado);
  const TVEZuTitulo& Pago = Lido.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Pago.NossoNumero(), "300000207019");
  EXPECT_EQ(Pago.SeuNumero, "PED-2");
  EXPECT_EQ(Pago.Vencimento(), Segundo.Vencimento());
  EXPECT_EQ(Pago.ValorDocumento(), Segundo.ValorDocumento());
  EXPECT_EQ(Pago.ValorRecebido, Segundo.ValorDocumento());
  EXPECT_EQ(Pago.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(Pago.DataBaixa, EncodeDate(2025, 4, 10));
}
