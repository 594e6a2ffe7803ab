// Caixa Econômica Federal: nosso número and beneficiary-code digits, the
// barcode with its free field, the printed fields and the bank selector.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/CaixaEconomica.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Compared as a whole, so the line break and the quotes are part of what the bank class has to
// produce.
const std::string CarteiraInvalidaCaixaEconomica = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";

// No layout is passed to PreparaCedente here; tests whose answers depend on it assign
// LayoutRemessa afterwards.
void PreparaCaixaEconomica(TVEZuBoleto& Boleto, const std::string& Codigo = "123456",
                           const std::string& Agencia = "1234") {
  PreparaCedente(Boleto, cobCaixaEconomica);
  Boleto.Cedente.CodigoCedente = Codigo;
  Boleto.Cedente.AtribuiAgencia(Agencia);
}

// Due date and amount are the same for each title, so positions 6 to 19 of the barcode are
// "97120000015075" unless a test changes them: due factor 9712, then 150.75 as ten digits of
// cents.
TVEZuTitulo& NovoTituloCaixaEconomica(TVEZuBoleto& Boleto, const std::string& Carteira,
                                      const std::string& NossoNumero,
                                      bool EmissaoPeloBanco = false) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.EmissaoPeloBanco = EmissaoPeloBanco;
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  return T;
}

// The general digit of a barcode, recomputed: modulus 11 with weights 2 to 9
// over the 43 other digits, "1" for 0, 10 and 11.
char DigitoGeral(const std::string& Barras) {
  // Index 4 is the general digit itself and has to stay out of its own sum.
  const std::string Resto = Barras.substr(0, 4) + Barras.substr(5);
  int Soma = 0, Peso = 2;
  // The weights run from the rightmost digit and start again at 2 after 9.
  for (auto I = Resto.rbegin(); I != Resto.rend(); ++I) {
    Soma += (*I - '0') * Peso;
    Peso = Peso == 9 ? 2 : Peso + 1;
  }
  // For the barcode of ExemploCompleto the sum is 488; 488 % 11 is 4 and 11 - 4 gives the digit 7.
  // A remainder of 1 or 0 gives 10 or 11, and both turn into '1'.
  const int Digito = 11 - Soma % 11;
  return Digito == 0 || Digito > 9 ? '1' : static_cast<char>('0' + Digito);
}

void ConfereBarras(const std::string& Barras) {
  // The length is asserted first because the digit is read by position. A failed ASSERT leaves
  // just this helper, not the test that called it.
  ASSERT_EQ(Barras.size(), 44u) << Barras;
  EXPECT_EQ(Barras.find_first_not_of("0123456789"), std::string::npos) << Barras;
  EXPECT_EQ(Barras[4], DigitoGeral(Barras)) << Barras;
}

}  // namespace

// The nosso número digit is a modulus 11 with weights 9 down to 2 from the right, the remainder
// being the digit and 10 becoming 0. For 14000000000000123 that is 27 + 16 + 7 + 8 + 9 = 67, and
// 67 % 11 = 1. The beneficiary code and the free field end in digits found the same way.
TEST(CaixaEconomica, CamposDoBoleto) {
  const struct {
    const char* Nome;
    const char* Codigo;
    const char* Agencia;
    const char* Carteira;
    const char* NossoNumero;
    bool EmissaoPeloBanco;
    // The versions decide how much of the beneficiary code enters the free field. With 50 and 30
    // it is six digits plus a check digit; file version 7, or 107 with lot version 67, puts in
    // seven digits and no check digit. Both forms keep the field at 25 characters.
    int VersaoArquivo, VersaoLote;
    const char* Digito;
    const char* Impresso;
    // With a six-digit code the field reads code, its digit, then the 15-digit nosso número cut in
    // three, with the two leading digits of the printed number in between. For the first case:
    // 123456, 0, 000, 1, 000, 4, 000000123 and the closing digit 0.
    const char* CampoLivre;
    // The agency is printed with four digits ("12" gives "0012"). A seven-digit code under
    // versions 50 and 30 is printed whole, but its digit is that of the first six: "1234567-0",
    // against "1234567-9" under version 7.
    const char* AgenciaConta;
  } Casos[] = {
      // Full nosso número sums 67, code 154, free field digit 0.
      {"exemplo", "123456", "1234", "RG", "123", false, 50, 30, "1", "14000000000000123-1",
       "1234560000100040000001230", "1234/123456-0"},
      {"vetor publico", "245274", "1825", "RG", "1", false, 50, 30, "4", "14000000000000001-4",
       "2452740000100040000000017", "1825/245274-0"},
      {"codigo com digito 9", "654321", "2030", "RG", "1", false, 50, 30, "4",
       "14000000000000001-4", "6543219000100040000000017", "2030/654321-9"},
      // Sum 70, remainder 4; "2" and "1" at barcode positions 30 and 34.
      {"sem registro pelo banco", "123456", "1234", "SR", "123", true, 50, 30, "4",
       "21000000000000123-4", "1234560000200010000001232", "1234/123456-0"},
      {"tracos descartados", "123456", "1234", "RG", "12-3", false, 50, 30, "1",
       "14000000000000123-1", "1234560000100040000001230", "1234/123456-0"},
      // Sum 98, remainder 10.
      {"resto 10", "123456", "1234", "RG", "91", false, 50, 30, "0", "14000000000000091-0",
       "1234560000100040000000919", "1234/123456-0"},
      {"codigo de 7 pela versao 7", "1234567", "1234", "RG", "123", false, 7, 30, "1",
       "14000000000000123-1", "1234567000100040000001231", "1234/1234567-9"},
      {"codigo de 7 pelas versoes 107 e 67", "1234567", "1234", "RG", "123", false, 107, 67, "1",
       "14000000000000123-1", "1234567000100040000001231", "1234/1234567-9"},
      {"codigo longo cortado", "1234567", "1234", "RG", "123", false, 50, 30, "1",
       "14000000000000123-1", "1234560000100040000001230", "1234/1234567-0"},
      {"agencia curta", "123456", "12", "RG", "123", false, 50, 30, "1", "14000000000000123-1",
       "1234560000100040000001230", "0012/123456-0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaCaixaEconomica(Boleto, C.Codigo, C.Agencia);
    // The versions must be in place before anything is calculated, as the code's digit and the
    // free field depend on them.
    Boleto.Banco.AtribuiLayoutVersaoArquivo(C.VersaoArquivo);
    Boleto.Banco.AtribuiLayoutVersaoLote(C.VersaoLote);
    const TVEZuTitulo& T =
        NovoTituloCaixaEconomica(Boleto, C.Carteira, C.NossoNumero, C.EmissaoPeloBanco);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), C.AgenciaConta);
    const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
    ConfereBarras(Barras);
    // The free field is the last 25 of the 44 positions.
    EXPECT_EQ(Barras.substr(19), C.CampoLivre);
    EXPECT_EQ(Barras.substr(5, 14), "97120000015075");
  }
}

TEST(CaixaEconomica, ExemploCompleto) {
  TVEZuBoleto Boleto;
  PreparaCaixaEconomica(Boleto);
  EXPECT_EQ(Boleto.Cedente.Agencia(), "01234");
  TVEZuTitulo& T = NovoTituloCaixaEconomica(Boleto, "RG", "123");
  T.Aceite = acSim;
  const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Barras, "10497971200000150751234560000100040000001230");
  // The free field is spread over three groups, each closed by its own modulus 10 digit. The first
  // is 104, 9 and 12345 with digit 6; the others take ten digits each and end in 4 and 2. The
  // general digit 7, the due factor and the amount follow.
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Barras, T),
            "10491.23456 60000.100044 00000.012302 7 97120000015075");
  // An accepted title answers "A", not "S", in spite of the method's name.
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaAceiteSN(T), "A");
}

TEST(CaixaEconomica, ValorVencimentoEAceite) {
  TVEZuBoleto Boleto;
  PreparaCaixaEconomica(Boleto);
  TVEZuTitulo& T = NovoTituloCaixaEconomica(Boleto, "SR", "123", true);
  T.AtribuiValorDocumento(Currency::DeTexto("0.01"));
  // A title without a due date gets the factor "0000". The amount of one cent checks that the
  // value is still filled up to ten digits.
  T.AtribuiVencimento(0);
  T.Aceite = acNao;
  const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
  ConfereBarras(Barras);
  EXPECT_EQ(Barras.substr(5, 4), "0000");
  EXPECT_EQ(Barras.substr(9, 10), "0000000001");
  // Offsets 29 and 33 are positions 30 and 34, where the two leading digits of the nosso número
  // sit: 2 and 1 for "SR" issued by the bank.
  EXPECT_EQ(Barras.substr(29, 1), "2");
  EXPECT_EQ(Barras.substr(33, 1), "1");
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaAceiteSN(T), "N");
}

TEST(CaixaEconomica, CarteiraInvalidaCaixaEconomica) {
  // The match is exact: lower case and a trailing space are refused just like an unknown code.
  for (const char* Carteira : {"rg", "RG ", "sr", "11"}) {
    SCOPED_TRACE(std::string("[") + Carteira + "]");
    TVEZuBoleto Boleto;
    PreparaCaixaEconomica(Boleto);
    TVEZuTitulo& T = NovoTituloCaixaEconomica(Boleto, "RG", "123");
    // Assigning a bad code raises nothing; the refusal comes later, from the methods that need the
    // code.
    T.AtribuiCarteira(Carteira);
    // Saved to show that three refused calls leave the title's code as it was.
    const std::string Antes = T.Carteira();
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.CalculaDigitoNossoNumero(T); }),
              CarteiraInvalidaCaixaEconomica);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
              CarteiraInvalidaCaixaEconomica);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.PegaNossoNumeroImpresso(T); }),
              CarteiraInvalidaCaixaEconomica);
    EXPECT_EQ(T.Carteira(), Antes);
  }
}

TEST(CaixaEconomica, SeletorDoBanco) {
  TVEZuBoleto Boleto;
  PreparaCaixaEconomica(Boleto);
  EXPECT_EQ(Boleto.Banco.Numero(), 104);
  EXPECT_EQ(Boleto.Banco.Digito(), 0);
  EXPECT_EQ(Boleto.Banco.Nome(), "Caixa Economica Federal");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Preferencialmente nas Casas Lotéricas até o valor limite");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 15);
  // These are the defaults that go with the six-digit form of the beneficiary code.
  EXPECT_EQ(Boleto.Banco.LayoutVersaoArquivo(), 50);
  EXPECT_EQ(Boleto.Banco.LayoutVersaoLote(), 30);
  ASSERT_EQ(Boleto.Banco.OrientacoesBanco().size(), 1u);
  EXPECT_EQ(Boleto.Banco.OrientacoesBanco()[0],
            "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
            "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
            "Ouvidoria: 0800 725 7474 - caixa.gov.br");
  // The site setter belongs to this bank's class alone. The cast to a reference throws if the
  // selector holds another class, so it also checks the selection.
  dynamic_cast<TVEZuCaixaEconomica&>(Boleto.Banco.BancoClass()).AtribuiSiteCaixa("caixa.br");
  ASSERT_EQ(Boleto.Banco.OrientacoesBanco().size(), 1u);
  // Changing the site replaces just the end of the text; the list still has one entry.
  EXPECT_TRUE(Boleto.Banco.OrientacoesBanco()[0].ends_with(
      "\r\nOuvidoria: 0800 725 7474 - caixa.br"));
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(NovoTituloCaixaEconomica(Boleto, "RG", "123")),
            "10497971200000150751234560000100040000001230");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().ValidaDigitoAgencia(); }), "(nada)");
}

// The same number can mean different things in the two layouts: 21 is a payment in CNAB 400 and
// unknown in CNAB 240, where a payment is 6.
TEST(CaixaEconomica, TabelasDeOcorrencias) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Casos[] = {
      {c240, 17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
      {c240, 15, toTipoOcorrenciaNenhum, ""},
      {c400, 24, toTipoOcorrenciaNenhum, ""},
      {c240, 21, toTipoOcorrenciaNenhum, ""},
      {c400, 21, toRetornoLiquidado, "21-Liquidação"},
      {c240, 6, toRetornoLiquidado, "06-Liquidação"},
      {c240, 2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
      {c400, 1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
      {c400, 99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + " " + std::to_string(C.Codigo));
    TVEZuBoleto Boleto;
    PreparaCaixaEconomica(Boleto);
    // The layout has to be set before converting, because it selects which table answers.
    Boleto.LayoutRemessa = C.Layout;
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
    // An empty text marks a type that cannot be turned back into a code. Code 17 is one: it is
    // recognised when read, yet has neither description nor code. For the rest, stoi makes "06"
    // and 6 equal, so padding is not compared.
    if (*C.Texto) {
      EXPECT_EQ(std::stoi(Banco.ConverteOcorrenciaParaCodigo(C.Tipo)), C.Codigo);
    } else {
      EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), "");
    }
  }
}

TEST(CaixaEconomica, MotivosECanais) {
  const std::string Motivo60 =
      "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
      "\"Cedente não cadastrado\" ou\r\n\"Agência Cedente não cadastrada ou desativada\"";
  // An unknown reason falls back to its first two digits and "Outros Motivos", so 123 gives "12".
  // Reason 0 of a refusal gets that text in CNAB 240 but an empty one in CNAB 400. The same number
  // also changes meaning with the type: 3 under a payment is a channel.
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    std::string Texto;
  } Casos[] = {
      {c240, toRetornoRegistroRecusado, 0, "00 - Outros Motivos"},
      {c240, toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
      {c240, toRetornoRegistroRecusado, 8, "08-Nosso Número Inválido"},
      {c240, toRetornoInstrucaoRejeitada, 60, Motivo60},
      {c240, toRetornoLiquidado, 3, "03-Agências CAIXA"},
      {c240, toRetornoLiquidado, 1, "01 - Outros Motivos"},
      {c240, toRetornoDebitoTarifas, 45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
      {c240, toRetornoTituloEmSer, 1, ""},
      {c400, toRetornoRegistroRecusado, 0, ""},
      {c400, toRetornoRegistroRecusado, 5, "Código da Remessa Inválido"},
      {c400, toRetornoLiquidado, 5, "05 - Outros Motivos"},
      {c400, toRetornoLiquidado, 7, "07-Correspondente CAIXAqui"},
      {c400, toRetornoTarifaDeManutencaoDeTitulosVencidos, 13, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + " " + std::to_string(C.Tipo) + " " +
                 std::to_string(C.Motivo));
    TVEZuBoleto Boleto;
    PreparaCaixaEconomica(Boleto);
    Boleto.LayoutRemessa = C.Layout;
    EXPECT_EQ(Boleto.Banco.BancoClass().DescreveMotivoRejeicao(C.Tipo, C.Motivo), C.Texto);
  }
  TVEZuBoleto Boleto;
  PreparaCaixaEconomica(Boleto);
  auto& Caixa = dynamic_cast<TVEZuCaixaEconomica&>(Boleto.Banco.BancoClass());
  // Here the channel comes without the "03-" that DescreveMotivoRejeicao puts in front, and an
  // unknown channel gives an empty text.
  EXPECT_EQ(Caixa.DescreveCanalLiquidacao(3), "Agências CAIXA");
  EXPECT_EQ(Caixa.DescreveCanalLiquidacao(2), "Casa Lotérica");
  EXPECT_EQ(Caixa.DescreveCanalLiquidacao(15), "");
}

// Reading a command and writing it back need not return the same code. Unlisted 3 is read as a
// registration and goes out as "01", and 48 has a type of its own that is also written as "01".
TEST(CaixaEconomica, ComandosDeRemessa) {
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Volta;
  } Casos[] = {
      {48, toRemessaAlterarValorMinimo, "01"},
      {1, toRemessaRegistrar, "01"},
      {3, toRemessaRegistrar, "01"},
      {2, toRemessaBaixar, "02"},
      {12, toRemessaAlterarJurosEMora, "12"},
      {47, toRemessaAlterarValorTitulo, "47"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    // Unlike the return codes, the commands have to answer alike in both layouts.
    for (TVEZuLayoutRemessa Layout : {c240, c400}) {
      TVEZuBoleto Boleto;
      PreparaCaixaEconomica(Boleto);
      Boleto.LayoutRemessa = Layout;
      TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
      EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
      EXPECT_EQ(Banco.ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Volta);
    }
  }
}
