// Sofisa through Santander (33/637), Inter (77) and Daycoval (707): the
// bank selector's rows and the boleto fields of each layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Daycoval.h"
#include "boleto/banks/Inter.h"
#include "boleto/banks/SofisaSantander.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Adds a new title to the boleto and fills in the fields that the barcode tests share. The
// returned reference points at the title the boleto created, so keep the boleto alive while using
// it. Callers here choose the bank through PreparaCedente first.
TVEZuTitulo& NovoTituloSofisaInterDaycoval(TVEZuBoleto& Boleto, const std::string& Carteira,
                                           const std::string& NossoNumero, TDateTime Vencimento,
                                           Currency Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(Vencimento);
  T.AtribuiValorDocumento(Valor);
  return T;
}

}  // namespace

TEST(SofisaInterDaycoval, Seletor) {
  struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    std::string Nome;
    // Sofisa issues under Santander's number 33 and keeps its own 637 here; 0 marks a bank without
    // a correspondent.
    int Correspondente;
  } const Casos[] = {
      {cobBancoSofisaSantander, 33, 7, "Banco Sofisa", 637},
      {cobBancoInter, 77, 9, "INTER", 0},
      {cobDaycoval, 707, 2, "Banco Daycoval", 0},
  };
  // A new boleto per row keeps one bank's selection from leaking into the next.
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TVEZuBoleto Boleto;
    Boleto.Banco.AtribuiTipoCobranca(Caso.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), Caso.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), Caso.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), Caso.Nome);
    EXPECT_EQ(Boleto.Banco.NumeroCorrespondente(), Caso.Correspondente);
  }
  // One boleto is switched from Daycoval to Inter on purpose: the payment-place text has to follow
  // the current selection, not the first one.
  TVEZuBoleto Boleto;
  Boleto.Banco.AtribuiTipoCobranca(cobDaycoval);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagavel em toda rede bancaria");
  Boleto.Banco.AtribuiTipoCobranca(cobBancoInter);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagavel em qualquer banco até o vencimento.");
}

// The worked example of a public boleto library's Santander tests.
TEST(SofisaSantander, CamposDoBoleto) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoSofisaSantander);
  Boleto.Cedente.CodigoCedente = "0707077";
  Boleto.Cedente.Modalidade = "102";
  TVEZuTitulo& T = NovoTituloSofisaInterDaycoval(Boleto, "102", "1234567", EncodeDate(2012, 7, 22),
                                                 Currency::DeReal(2952.95));
  EXPECT_EQ(T.NossoNumero(), "000001234567");
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "9");
  // The 44 digits read 033, currency 9, check digit 5, due-date factor 5402, value 0000295295,
  // then a 25-digit free field: 9, beneficiary 0707077, number plus its digit 0000012345679, 0,
  // and carteira 102.
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "03395540200002952959070707700000123456790102");
  // The typed line rearranges the same digits. The free field 9070707700000123456790102 is cut
  // into 5, 10 and 10 digits, and each piece gains a trailing check digit (3, 3 and 9); the
  // general digit 5, the factor and the value close the line.
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "03399.07073 07700.000123 34567.901029 5 54020000295295");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "000001234567 9");

  // Reusing the title shows that the digit is recomputed from the current number. Modulo 11 with
  // weights 2 to 6 from the right gives 50 for 12345; the remainder is 6, and 11 - 6 = 5.
  T.AtribuiNossoNumero("12345");
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "5");
  // Offset 27 skips the 19 leading digits, the fixed 9 and the 7-digit beneficiary code, landing
  // on the 13 digits of number plus check digit.
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T).substr(27, 13), "0000000123455");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "000000012345 5");

  // Carteira codes read from a return print back as the three-digit carteiras.
  struct {
    // Codes 4, 5 and 6 are translated, while 7 has no translation and is merely padded to 0007.
    // The stored carteira is four digits wide even though it is entered with three.
    std::string Codigo, Carteira;
  } const Carteiras[] = {{"4", "0101"}, {"5", "0102"}, {"6", "0201"}, {"7", "0007"}};
  for (const auto& Caso : Carteiras) {
    SCOPED_TRACE(Caso.Codigo);
    T.AtribuiCarteira(Caso.Codigo);
    // The printed text is discarded: what matters is the carteira the title holds once printing
    // has run.
    Boleto.Banco.PegaNossoNumeroImpresso(T);
    EXPECT_EQ(T.Carteira(), Caso.Carteira);
  }

  // Sofisa prints the beneficiary code after the agency, not the account number that Inter and
  // Daycoval print.
  Boleto.Cedente.CodigoCedente = "4567890";
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278-5/4567890");
  // Without an agency digit the whole agency part disappears, slash included, instead of leaving
  // "0278-/".
  Boleto.Cedente.AgenciaDigito = "";
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "4567890");
}

TEST(Inter, CamposDoBoleto) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoInter);
  Boleto.Cedente.CodigoCedente = "1234567";
  TVEZuTitulo& T = NovoTituloSofisaInterDaycoval(Boleto, "112", "19", EncodeDate(2025, 3, 10),
                                                 Currency::DeReal(150.75));
  // Inter's free field is agency 0278, carteira 112, operation code 1234567 and the number padded
  // to 11 digits. Factor 1016 for 10 March 2025 belongs to the cycle that restarted at 1000 on 22
  // February 2025.
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "07791101600000150750278112123456700000000019");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "07790.27812 12123.456704 00000.000190 1 10160000015075");
  // The last digit of the stored number is its check digit, so 00000000019 prints as 0000000001-9.
  // No separate digit is computed for it here.
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "02785/112/0000000001-9");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "02785/000039232");

  // Zeros, an empty number and one without digits must all stop the barcode with the same message,
  // because they leave no usable number.
  for (const std::string NossoNumero : {"00000000000", "", "ABC"}) {
    SCOPED_TRACE(NossoNumero);
    T.AtribuiNossoNumero(NossoNumero);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
              "Banco INTER Nosso Número não Informado");
  }
  // The boundary case: a single nonzero digit in the last place is enough to count as informed,
  // and "(nada)" stands for no error message.
  T.AtribuiNossoNumero("00000000001");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), "(nada)");
}

TEST(Inter, NomeDoArquivoDeRemessa) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBancoInter);
  PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  // The earlier name must not survive: the name is built from NumeroArquivo, padded to seven
  // digits, and written back to this field. The method returns the full path, while the field
  // receives the bare file name.
  Boleto.NomeArqRemessa = "anterior.rem";
  Boleto.NumeroArquivo = 15;
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaNomeArquivoRemessa(),
            Pasta.Arquivo("CI400_001_0000015.rem"));
  EXPECT_EQ(Boleto.NomeArqRemessa, "CI400_001_0000015.rem");
  // Inter works with the 400-column layout here, so both writing and reading 240-column files are
  // refused with the same text.
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaCabecalhoRemessa240(1); }),
            "Não permitido para o layout deste banco.");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno240({}); }),
            "Não permitido para o layout deste banco.");
}

TEST(Daycoval, CamposDoBoleto) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobDaycoval);
  Boleto.Cedente.Operacao = "1234567";
  TVEZuTitulo& T = NovoTituloSofisaInterDaycoval(Boleto, "116", "123", EncodeDate(2025, 3, 10),
                                                 Currency::DeReal(150.75));

  // Texto is the input to the modulo 10 digit. Carteiras 116 and 168 use carteira plus the
  // ten-digit number, while 112 puts agency 0278 in front. For 1160000000123 the weighted digits,
  // alternating 2 and 1 from the right, add up to 16, so the digit is 4.
  struct {
    std::string Carteira, Texto, Digito, Impresso;
  } const Casos[] = {
      {"116", "1160000000123", "4", "116/0000000123-4"},
      {"168", "1680000000123", "5", "168/0000000123-5"},
      {"112", "02781120000000123", "8", "112/0000000123-8"},
  };
  // Row order matters: the last row leaves carteira 112 on the title, and the barcode expected
  // after the loop is built from it.
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Carteira);
    T.AtribuiCarteira(Caso.Carteira);
    EXPECT_EQ(Boleto.Banco.BancoClass().MontaTextoDigitoNossoNumero(T), Caso.Texto);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), Caso.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), Caso.Impresso);
  }

  // The free field is agency 0278, carteira 112, operation 1234567, number 0000000123 and digit 8.
  // Unlike Inter, the check digit is computed and appended rather than being part of the stored
  // number.
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "70791101600000150750278112123456700000001238");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "70790.27814 12123.456704 00000.012385 1 10160000015075");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278-5/0039232-7");

  // One digit short of the seven that the free field reserves for the operation code. The test
  // requires an error but does not pin its wording.
  Boleto.Cedente.Operacao = "123456";
  EXPECT_NE(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), "(nada)");
}

namespace {

// Inter remittance fixture. The bank is chosen in the constructor, before a title exists, and
// googletest builds a new fixture per test, so titles do not accumulate across tests.
class InterRemessa : public ::testing::Test {
 protected:
  InterRemessa() { PreparaCedente(Boleto, cobBancoInter); }

  // Adds another title to Boleto on each call, so calling it twice yields two titles with equal
  // data.
  TVEZuTitulo& Titulo() {
    TVEZuTitulo& T = NovoTituloSofisaInterDaycoval(Boleto, "112", "19", EncodeDate(2025, 3, 10),
                                                   Currency::DeReal(150.75));
    T.NumeroDocumento = "1001";
    T.SeuNumero = "PED-1";
    T.EspecieDoc = "DM";
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.NomeSacado = "Pagadora Ação Ltda";
    T.Sacado.CNPJCPF = "11.444.777/0001-61";
    // The accents, the double space and the trailing comma are deliberate; the detail test checks
    // how they are normalised.
    T.Sacado.Logradouro = "Rua  Ação,";
    T.Sacado.Numero = "10";
    T.Sacado.Bairro = "Centro";
    T.Sacado.UF = "SP";
    T.Sacado.CEP = "01010-000";
    return T;
  }

  // Builds one detail after a placeholder that takes the header's place. Only the last line is
  // measured, since the placeholder is not 400 columns wide. EXPECT is used because ASSERT cannot
  // appear in a function that returns a value.
  std::string Detalhe(const TVEZuTitulo& T) {
    std::vector<std::string> Remessa{"cabecalho"};
    Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
    EXPECT_TRUE(LargurasCorretas({Remessa.back()}, 400));
    return Remessa.back();
  }

  TVEZuBoleto Boleto;
};

}  // namespace

TEST_F(InterRemessa, CabecalhoERodape) {
  std::vector<std::string> Remessa;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  Banco.MontaCabecalhoRemessa400(15, Remessa);
  Banco.MontaDetalheRemessa400(Titulo(), Remessa);
  Banco.MontaDetalheRemessa400(Titulo(), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  // Stops the test on a wrong width, as the position checks below would then compare shifted
  // columns.
  ASSERT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {47, 76, "EMPRESA AÇÃO LTDA             "},
                              {77, 94, "077INTER          "},
                              {95, 100, "030325"},
                              {111, 117, "0000015"},
                              {395, 400, "000001"}});
  // Positions are 1-based and inclusive. 21-27 holds carteira 112 followed by 0001, not agency
  // 0278, and 28-37 holds account 39232 with its digit 7, padded to ten.
  ConfereTrechos(Remessa[1], {{21, 27, "1120001"}, {28, 37, "0000392327"}, {109, 110, "01"},
                              {148, 150, "01N"}, {395, 400, "000002"}});
  // The trailer counts two titles after its type 9, whereas its own sequence number, 4, counts the
  // records including header and trailer.
  ConfereTrechos(Remessa[3], {{1, 7, "9000002"}, {395, 400, "000004"}});
}

// One title is changed step by step and its record rebuilt after each change, so values set in an
// earlier block stay in force later.
TEST_F(InterRemessa, CamposDoDetalhe) {
  TVEZuTitulo& T = Titulo();
  // The address is joined into one 40-column field, upper-cased and without accents, with the
  // double space collapsed to one.
  EXPECT_EQ(Posicoes(Detalhe(T), 277, 316), PreencheDireita("RUA ACAO, 10 CENTRO SP", 40));
  EXPECT_EQ(Posicoes(Detalhe(T), 237, 276), PreencheDireita("PAGADORA ACAO LTDA", 40));

  struct {
    int Dias;
    std::string Esperado;
  } const Limites[] = {{30, "30"}, {60, "60"}, {31, "00"}, {0, "00"}};
  for (const auto& Caso : Limites) {
    SCOPED_TRACE(Caso.Dias);
    // Zero days stores 0, meaning no limit date, rather than a limit equal to the due date. Limits
    // of 30 and 60 days reach the record; 31 comes out as 00.
    T.DataLimitePagto = Caso.Dias ? T.Vencimento() + Caso.Dias : 0;
    EXPECT_EQ(Posicoes(Detalhe(T), 140, 141), Caso.Esperado);
  }

  // The 18 columns are a code, a 13-digit amount and a 4-digit rate. A fixed 10.00 gives 1,
  // 0000000001000, 0000; a rate of 2% gives 2, thirteen zeros, 0200. With no fine the code is 0
  // too.
  struct {
    double Multa;
    bool Fixa;
    std::string Esperado;  // 66-83
  } const Multas[] = {
      {10, true, "100000000010000000"},
      {2, false, "200000000000000200"},
      {0, false, "000000000000000000"},
  };
  for (const auto& Caso : Multas) {
    SCOPED_TRACE(Caso.Multa);
    T.PercentualMulta = Currency::DeDuplo(Caso.Multa);
    T.MultaValorFixo = Caso.Fixa;
    EXPECT_EQ(Posicoes(Detalhe(T), 66, 83), Caso.Esperado);
  }

  // Interest uses the same shape as the fine: 1.50 per day becomes code 1 and 150 cents, and 2%
  // per month becomes code 2 and rate 0200. A zero amount clears the code even though cjValorDia
  // is set.
  struct {
    double Mora;
    TVEZuCodigoMoraJuros Codigo;
    std::string Esperado;  // 160-177
  } const Moras[] = {
      {1.5, cjValorDia, "100000000001500000"},
      {2, cjTaxaMensal, "200000000000000200"},
      {0, cjValorDia, "000000000000000000"},
  };
  for (const auto& Caso : Moras) {
    SCOPED_TRACE(Caso.Mora);
    T.ValorMoraJuros = Currency::DeReal(Caso.Mora);
    T.CodigoMoraJuros = Caso.Codigo;
    EXPECT_EQ(Posicoes(Detalhe(T), 160, 177), Caso.Esperado);
  }

  struct {
    TVEZuTipoDesconto Tipo;
    std::string Codigo;
  } const Descontos[] = {{tdPercentualAteDataInformada, "4"}, {tdValorAntecipacaoDiaCorrido, "2"}};
  for (const auto& Caso : Descontos) {
    SCOPED_TRACE(Caso.Codigo);
    T.TipoDesconto = Caso.Tipo;
    EXPECT_EQ(Posicoes(Detalhe(T), 184, 184), Caso.Codigo);
  }

  // Message lines are joined with one space and upper-cased; text beyond the 70 columns is cut, as
  // the 80-letter case shows.
  T.Mensagem = {"Primeira linha", "Segunda"};
  EXPECT_EQ(Posicoes(Detalhe(T), 325, 394), PreencheDireita("PRIMEIRA LINHA SEGUNDA", 70));
  T.Mensagem = {std::string(80, 'x')};
  EXPECT_EQ(Posicoes(Detalhe(T), 325, 394), std::string(70, 'X'));
  // Inter's detail keeps command 01 even for a write-off request, unlike Sofisa's, where the
  // occurrence changes the code.
  T.Ocorrencia.Tipo = toRemessaBaixar;
  EXPECT_EQ(Posicoes(Detalhe(T), 109, 110), "01");
}

namespace {

class SofisaRemessa : public ::testing::Test {
 protected:
  SofisaRemessa() {
    PreparaCedente(Boleto, cobBancoSofisaSantander);
    Boleto.Cedente.CodigoTransmissao = "TRANSM0001";
  }

  // The carteira is a parameter so that a test can mix accepted ones in a single file and also try
  // a rejected one.
  TVEZuTitulo& Titulo(const std::string& Carteira = "101") {
    TVEZuTitulo& T = NovoTituloSofisaInterDaycoval(
        Boleto, Carteira, "12345", EncodeDate(2025, 3, 10), Currency::DeReal(150.75));
    T.NumeroDocumento = "1001";
    T.SeuNumero = "PED-1";
    T.EspecieDoc = "DM";
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.NomeSacado = "Pagadora Ltda";
    T.Sacado.CNPJCPF = "11.444.777/0001-61";
    return T;
  }

  // Returns the records produced for one title, minus the header placeholder. Width is left to the
  // callers because an invoice key makes the detail longer than 400.
  std::vector<std::string> Registros(const TVEZuTitulo& T) {
    std::vector<std::string> Remessa{"cabecalho"};
    Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
    Remessa.erase(Remessa.begin());
    return Remessa;
  }

  TVEZuBoleto Boleto;
};

}  // namespace

TEST_F(SofisaRemessa, CabecalhoDetalheMensagemERodape) {
  std::vector<std::string> Remessa;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  TVEZuTitulo& A = Titulo();
  // Seven lines against room for five: the message record has 345 columns, 3 to 347, or five slots
  // of 69, so L6 and L7 are dropped.
  A.Mensagem = {"L1", "L2", "L3", "L4", "L5", "L6", "L7"};
  Banco.MontaDetalheRemessa400(A, Remessa);
  Banco.MontaDetalheRemessa400(Titulo("102"), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_TRUE(LargurasCorretas(Remessa, 400));
  ASSERT_EQ(Remessa.size(), 5u);
  ConfereTrechos(Remessa[0], {{27, 46, "TRANSM0001          "},
                              {77, 94, "637BANCO SOFISA SA"},
                              {395, 400, "000001"}});
  // Column 108 carries the one-digit code for the carteira, 4 for 101 and 5 for 102, the reverse
  // of the translation used when printing. Columns 143-147 are zeros for 101 but hold agency 02785
  // for 102.
  ConfereTrechos(Remessa[1], {{2, 17, "0211222333000181"},
                              {74, 86, "0000000123455"},
                              {108, 110, "401"},
                              {140, 147, "03300000"},
                              {148, 150, "01N"},
                              {395, 400, "000002"}});
  std::string Mensagens;
  for (const char* L : {"L1", "L2", "L3", "L4", "L5"}) Mensagens += PreencheDireita(L, 69);
  ConfereTrechos(Remessa[2], {{1, 2, "20"}, {3, 347, Mensagens}, {395, 400, "000003"}});
  ConfereTrechos(Remessa[3], {{1, 1, "1"}, {108, 108, "5"}, {143, 147, "02785"},
                              {395, 400, "000004"}});
  ConfereTrechos(Remessa[4], {{1, 1, "9"}, {395, 400, "000005"}});

  // The refused carteira is reported in its padded form, 0301, although it was set as 301.
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa400(Titulo("301"), Remessa); }),
            "Carteira 0301 não aceita pelo Banco Sofisa: use 101, 102 ou 201.");
  EXPECT_EQ(MensagemDe([&] { Banco.MontaCabecalhoRemessa240(1); }),
            "Não permitido para o layout deste banco.");
}

TEST_F(SofisaRemessa, CamposDoDetalhe) {
  TVEZuTitulo& T = Titulo();
  // Protest days add instruction 06 in the first free slot: alone it gives 0600, after 02 it gives
  // 0206, and an existing 06 is not repeated. With zero days both given instructions pass through
  // as 0203.
  struct {
    int DiasProtesto;
    std::string Instrucao1, Instrucao2, Dias, Instrucoes;
  } const Protestos[] = {
      {10, "", "", "10", "0600"},
      {10, "02", "", "10", "0206"},
      {10, "06", "", "10", "0600"},
      {0, "02", "03", "00", "0203"},
  };
  for (const auto& Caso : Protestos) {
    SCOPED_TRACE(Caso.Instrucao1 + "/" + Caso.Instrucao2);
    T.DataProtesto = T.Vencimento() + Caso.DiasProtesto;
    T.Instrucao1 = Caso.Instrucao1;
    T.Instrucao2 = Caso.Instrucao2;
    const std::string Detalhe = Registros(T)[0];
    ConfereTrechos(Detalhe, {{392, 393, Caso.Dias}, {157, 160, Caso.Instrucoes}});
    // The added 06 belongs to the record alone. If it were written back to the title, a rebuilt
    // record would start from altered instructions.
    EXPECT_EQ(T.Instrucao1, Caso.Instrucao1);
    EXPECT_EQ(T.Instrucao2, Caso.Instrucao2);
  }

  // The 16 columns are a code, a 13-digit value and two digits of days. Code 2 serves both kinds,
  // but the scale differs: 2% is written 20000, with four decimals, and a fixed 10.00 is written
  // 1000, in cents. The three days after the due date close the second row as 03.
  struct {
    double Multa;
    bool Fixa;
    int DiasMulta;
    std::string Esperado;  // 90-105
  } const Multas[] = {
      {2, false, 0, "2000000002000000"},
      {10, true, 3, "2000000000100003"},
      {0, false, 0, "0000000000000000"},
  };
  for (const auto& Caso : Multas) {
    SCOPED_TRACE(Caso.Multa);
    T.PercentualMulta = Currency::DeDuplo(Caso.Multa);
    T.MultaValorFixo = Caso.Fixa;
    T.DataMulta = Caso.DiasMulta ? T.Vencimento() + Caso.DiasMulta : 0;
    EXPECT_EQ(Posicoes(Registros(T)[0], 90, 105), Caso.Esperado);
  }
  EXPECT_EQ(Posicoes(Registros(T)[0], 174, 179), "000000");

  // Changing the control number yields 01, the same command an untouched title sends, while the
  // two protest occurrences have codes of their own.
  struct {
    TVEZuTipoOcorrencia Tipo;
    std::string Codigo;
  } const Comandos[] = {{toRemessaCancelarInstrucaoProtesto, "18"},
                        {toRemessaNaoProtestar, "10"},
                        {toRemessaAlterarNumeroControle, "01"}};
  for (const auto& Caso : Comandos) {
    SCOPED_TRACE(Caso.Codigo);
    T.Ocorrencia.Tipo = Caso.Tipo;
    EXPECT_EQ(Posicoes(Registros(T)[0], 109, 110), Caso.Codigo);
  }

  // A key shorter than 44 digits is padded with zeros on the left, and the key is appended after
  // column 400, giving a 444-column detail.
  T.ListaDadosNFe = {TVEZuDadosNFe{.ChaveNFe = std::string(40, '3')}};
  const std::string ComChave = Registros(T)[0];
  EXPECT_TRUE(LargurasCorretas({ComChave}, 444));
  EXPECT_EQ(Posicoes(ComChave, 401, 444), "0000" + std::string(40, '3'));
}

namespace {

// Daycoval remittance fixture; it supplies a seven-digit Operacao, the length the barcode test for
// this bank uses.
class DaycovalRemessa : public ::testing::Test {
 protected:
  DaycovalRemessa() {
    PreparaCedente(Boleto, cobDaycoval);
    Boleto.Cedente.Operacao = "1234567";
  }

  TVEZuTitulo& Titulo() {
    TVEZuTitulo& T = NovoTituloSofisaInterDaycoval(Boleto, "112", "123", EncodeDate(2025, 3, 10),
                                                   Currency::DeReal(150.75));
    T.NumeroDocumento = "1001";
    // Lower case on purpose: the record must still carry 01 in 148-149.
    T.EspecieDoc = "dm";
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.NomeSacado = "Pagadora Ltda";
    return T;
  }

  std::vector<std::string> Registros(const TVEZuTitulo& T) {
    std::vector<std::string> Remessa{"cabecalho"};
    Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
    // The predicate gives the expected width for each line: 9 for the placeholder, which has nine
    // letters, and 400 for real records.
    EXPECT_TRUE(LargurasCorretas(Remessa, [](const std::string& Linha) {
      return Linha == "cabecalho" ? 9u : 400u;
    }));
    Remessa.erase(Remessa.begin());
    return Remessa;
  }

  TVEZuBoleto Boleto;
};

}  // namespace

TEST_F(DaycovalRemessa, CabecalhoEDetalhe) {
  std::vector<std::string> Remessa;
  Boleto.Banco.BancoClass().MontaCabecalhoRemessa400(1, Remessa);
  ASSERT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{27, 46, "4567890             "}, {77, 94, "707BANCO DAYCOVAL "}});

  TVEZuTitulo& T = Titulo();
  // Layout version 4 writes modality 4 and repeats the number in 71-83. Version 0, the unset
  // value, behaves like 6: modality 6 and blanks there.
  struct {
    int Versao;
    std::string Modalidade, Complemento;
  } const Versoes[] = {{4, "4", "0000000000123"}, {0, "6", Brancos(13)}, {6, "6", Brancos(13)}};
  for (const auto& Caso : Versoes) {
    SCOPED_TRACE(Caso.Versao);
    Boleto.Banco.AtribuiLayoutVersaoLote(Caso.Versao);
    ConfereTrechos(Registros(T)[0], {{63, 70, "00000123"},
                                     {71, 83, Caso.Complemento},
                                     {108, 110, Caso.Modalidade + "01"},
                                     {148, 150, "01N"}});
  }
  // A species code without a translation is copied as it is instead of being rejected.
  T.EspecieDoc = "XY";
  EXPECT_EQ(Posicoes(Registros(T)[0], 148, 149), "XY");

  EXPECT_EQ(Registros(T).size(), 1u);
  // Daycoval's message record has four slots of 69 columns, so the fourth line starts at 3 + 3 *
  // 69 = 210 and "Cinco" is dropped. Its sequence number is 3, after the placeholder and the
  // detail.
  T.Mensagem = {"Um", "Dois", "Tres", "Quatro", "Cinco"};
  const std::vector<std::string> ComMensagem = Registros(T);
  ASSERT_EQ(ComMensagem.size(), 2u);
  ConfereTrechos(ComMensagem[1], {{1, 2, "20"},
                                  {3, 71, PreencheDireita("UM", 69)},
                                  {210, 278, PreencheDireita("QUATRO", 69)},
                                  {279, 394, Brancos(116)},
                                  {395, 400, "000003"}});
}

TEST_F(DaycovalRemessa, RegistrosDeNotasFiscais) {
  TVEZuTitulo& T = Titulo();
  // Four invoices are one more than a record holds, which forces a second one. N also builds the
  // key as a repeated character, so this works for single digits only.
  for (int N = 1; N <= 4; ++N)
    T.ListaDadosNFe.push_back(TVEZuDadosNFe{.ChaveNFe = std::string(44, char('0' + N)),
                                            .EmissaoNFe = EncodeDate(2025, 3, N),
                                            .NumNFe = std::to_string(N),
                                            .ValorNFe = Currency(N)});
  const std::vector<std::string> R = Registros(T);
  ASSERT_EQ(R.size(), 3u);
  // Each invoice block has 80 columns: number 15, value 13, date 8 and key 44. An unused block
  // keeps the number blank and fills the remaining 65 columns with zeros.
  const std::string Vazia = Brancos(15) + Zeros(65);
  ConfereTrechos(R[1], {{1, 1, "4"},
                        {2, 81, PreencheDireita("1", 15) + "0000000000100" + "01032025" +
                                    std::string(44, '1')},
                        {162, 176, PreencheDireita("3", 15)},
                        {395, 400, "000003"}});
  ConfereTrechos(R[2], {{2, 16, PreencheDireita("4", 15)},
                        {82, 161, Vazia},
                        {162, 241, Vazia},
                        {242, 394, Brancos(153)},
                        {395, 400, "000004"}});
}

TEST_F(DaycovalRemessa, NomeDoArquivo) {
  PastaTemporaria Pasta;
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), Pasta.Arquivo("2HQ03031.txt"));
  // The name ends in a daily counter; once 2HQ03031.txt exists in the folder, the next free number
  // is 2.
  Pasta.Cria("2HQ03031.txt");
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), Pasta.Arquivo("2HQ03032.txt"));
  // A custom prefix replaces 2HQ, and the counter is back at 1 because no ABC file exists yet.
  Boleto.PrefixArqRemessa = "ABC";
  EXPECT_EQ(Banco.MontaNomeArquivoRemessa(), Pasta.Arquivo("ABC03031.txt"));
  // An explicitly chosen name gets no counter: since that file already exists, the call fails
  // instead of moving to the next number.
  Boleto.NomeArqRemessa = "2HQ03031.txt";
  EXPECT_NE(MensagemDe([&] { Banco.MontaNomeArquivoRemessa(); }), "(nada)");
}
