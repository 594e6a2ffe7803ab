/*
 * Checks what a title and a cedente do to values as they are assigned: they strip, pad or cut them
 * to the lengths of the layout in force, round amounts, and refuse bad input with a message while
 * keeping the previous value. The title tests share a fixture whose slip uses the default layout,
 * and some change that layout's settings before assigning. Most tables run their rows on a single
 * object, so a row can depend on the value left by the one before it; keep their order.
 */
#include "boleto/Titulo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boleto/Boleto.h"
#include "tests/boleto/MensagemDe.h"

namespace {

class Titulo : public ::testing::Test {
protected:
  TVEZuBoleto Boleto;
  // Boleto must stay declared above T: members are initialised in declaration order, and T refers
  // to a title created in Boleto's list.
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
};

}  // namespace

TEST_F(Titulo, ValoresDeUmTituloNovo) {
  EXPECT_EQ(&T.VEZuBoleto, &Boleto);
  EXPECT_EQ(&Boleto.ListadeBoletos.PegaTitulo(0), &T);
  EXPECT_EQ(T.Ocorrencia.Tipo, toRemessaRegistrar);
  EXPECT_EQ(&T.Ocorrencia.Titulo, &T);
  EXPECT_EQ(T.EspecieDoc, "DM");
  EXPECT_EQ(T.Aceite, acNao);
  EXPECT_EQ(T.CodigoGeracao, "2");
  EXPECT_EQ(T.TipoImpressao, tiNormal);
  EXPECT_EQ(T.TipoDesconto3, tdNaoConcederDesconto);
  EXPECT_EQ(T.CodigoMoraJuros, cjValorDia);
  EXPECT_FALSE(T.EmissaoPeloBanco);
  // TDateTime counts in days, so 1.0 / 24 allows one hour between creating the title and this
  // check.
  EXPECT_LT(std::fabs(T.DataProcessamento - Now()), 1.0 / 24);
  EXPECT_EQ(T.Vencimento(), 0);

  // A title takes these settings from the cedente when it is created, so they are set before the
  // second title is added.
  Boleto.Cedente.ResponEmissao = tbBancoReemite;
  Boleto.Cedente.CaracTitulo = tcVendor;
  TVEZuTitulo& Outro = Boleto.CriaTituloNaLista();
  EXPECT_TRUE(Outro.EmissaoPeloBanco);
  EXPECT_EQ(Outro.CaracTitulo, tcVendor);
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  EXPECT_THROW(Boleto.ListadeBoletos.PegaTitulo(2), std::out_of_range);
  Boleto.ListadeBoletos.Limpa();
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 0u);
}

TEST_F(Titulo, NossoNumeroNoTamanhoDoLayout) {
  // Punctuation is removed before the length is checked: "12.345-6" leaves six digits, padded to
  // ten. Below, "123-4567-8901" leaves eleven and is refused, and the last good number stays.
  const struct {
    const char* Valor;
    const char* Guardado;
  } Casos[] = {
      {"", "0000000000"},
      {"12.345-6", "0000123456"},
      {"9876543210", "9876543210"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    T.AtribuiNossoNumero(C.Valor);
    EXPECT_EQ(T.NossoNumero(), C.Guardado);
  }
  EXPECT_EQ(MensagemDe([&] { T.AtribuiNossoNumero("123-4567-8901"); }),
            "Tamanho Máximo do Nosso Número é: 10");
  EXPECT_EQ(T.NossoNumero(), "9876543210");
}

TEST_F(Titulo, CarteiraNoTamanhoDoLayout) {
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  // Numbers are trimmed, then padded or cut to the first digits, while "0" and non-numeric text
  // stay as given. The row with length 1 has to come just before the repeated "7": it stores "7",
  // so assigning "7" again at length 3 changes nothing, whereas "07" differs and becomes "007".
  const struct {
    int Tamanho;
    const char* Valor;
    const char* Guardado;
  } Casos[] = {
      {0, "7", ""},       // no carteira length in the base layout
      {3, "7", "007"},
      {3, " 12 ", "012"},
      {3, "12345", "123"},
      {3, "0", "0"},
      {3, "RG", "RG"},
      {1, "7", "7"},
      {3, "7", "7"},      // the current value again is not re-padded
      {3, "07", "007"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor) + " em " + std::to_string(C.Tamanho));
    Layout.TamanhoCarteira = C.Tamanho;
    T.AtribuiCarteira(C.Valor);
    EXPECT_EQ(T.Carteira(), C.Guardado);
  }
}

TEST_F(Titulo, CodigoDeMoraAceitoPeloLayout) {
  const char* const Recusa = "Código de Mora/Juros informado não é permitido para este banco!";
  EXPECT_EQ(MensagemDe([&] { T.AtribuiCodigoMora("1"); }), "(nada)");
  EXPECT_EQ(MensagemDe([&] { T.AtribuiCodigoMora("2"); }), "(nada)");
  EXPECT_EQ(MensagemDe([&] { T.AtribuiCodigoMora("3"); }), Recusa);
  EXPECT_EQ(T.CodigoMora(), "2");
  // An empty code needs a refusal of its own, because a plain substring search would find it in
  // any list of accepted codes.
  EXPECT_EQ(MensagemDe([&] { T.AtribuiCodigoMora(""); }), Recusa);
  EXPECT_EQ(T.CodigoMora(), "2");
  Boleto.Banco.BancoClass().CodigosMoraAceitos = "ABC";
  EXPECT_EQ(MensagemDe([&] { T.AtribuiCodigoMora("B"); }), "(nada)");
  EXPECT_EQ(T.CodigoMora(), "B");
}

TEST_F(Titulo, VencimentoRecalculaProtestoENegativacao) {
  const TDateTime Quinta = EncodeDate(2024, 3, 7);
  ASSERT_EQ(DayOfWeek(Quinta), 5);

  // The counts are set first because assigning the due date is what turns them into dates. Protest
  // counts business days here and negativação calendar days, so 10 days from 7 March is 17 March.
  T.DiasDeProtesto = 5;
  T.TipoDiasProtesto = tcdUteis;
  T.DiasDeNegativacao = 10;
  T.AtribuiVencimento(Quinta);
  EXPECT_EQ(T.DataProtesto, EncodeDate(2024, 3, 14));  // 5 business days: the next Thursday
  EXPECT_EQ(T.DataNegativacao, EncodeDate(2024, 3, 17));

  // Now that the dates are set, a new due date recomputes the counts.
  T.AtribuiVencimento(EncodeDate(2024, 3, 8));  // a Friday
  EXPECT_EQ(T.DiasDeProtesto, 4);                // Mon, Tue, Wed, Thu
  EXPECT_EQ(T.DiasDeNegativacao, 9);
  EXPECT_EQ(T.DataProtesto, EncodeDate(2024, 3, 14));

  // Clearing the due date must not recompute anything: counts and dates stay as they were.
  T.AtribuiVencimento(0);
  EXPECT_EQ(T.DiasDeProtesto, 4);
  EXPECT_EQ(T.DataProtesto, EncodeDate(2024, 3, 14));
}

TEST_F(Titulo, ValorDoDocumentoComDuasCasasPelaABNT) {
  // Only an exact half goes to the even digit; 10.1251 is above the half and rounds up.
  // 99999999.995 has an odd last cent, so it carries all the way to 100000000. The values come
  // from text because 10.135 has no exact double, and the tie would be lost.
  const struct {
    const char* Valor;
    const char* Guardado;
  } Casos[] = {
      {"10.125", "10.12"},  // a discarded half goes to the even digit
      {"10.135", "10.14"},
      {"10.1251", "10.13"},
      {"10.1249", "10.12"},
      {"-10.125", "-10.12"},
      {"99999999.995", "100000000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(C.Guardado));
  }
}

TEST_F(Titulo, QrCodePixDaRespostaDoServico) {
  TVEZuBoletoTituloRet& Retornado = T.RetornoWeb.DadosRet.TituloRet;
  Retornado.EmvPix = "00020101021226";
  Retornado.UrlPix = "pix.banco.com.br/qr/v2/abc";
  Retornado.TxIdPix = "TX1";
  const TVEZuBoletoPIXQRCode& Pix = T.PegaQrCodePix();
  EXPECT_EQ(Pix.Emv(), "00020101021226");
  EXPECT_EQ(Pix.Url(), "pix.banco.com.br/qr/v2/abc");
  EXPECT_EQ(Pix.TxId(), "TX1");

  // The title's own code stays.
  Retornado.EmvPix = "outro";
  EXPECT_EQ(T.PegaQrCodePix().Emv(), "00020101021226");
}

TEST(Cedente, DocumentoValidadoEFormatado) {
  TVEZuBoleto Boleto;
  TVEZuCedente& C = Boleto.Cedente;
  // The number of digits can override the declared type, as 11 digits are taken as a CPF even for
  // pJuridica. The refused rows expect the CPF left by the third row, so they must follow it.
  // Input without digits clears the document instead of failing.
  const struct {
    TVEZuPessoa Tipo;
    const char* Valor;
    const char* Guardado;
    const char* Erro;
  } Casos[] = {
      {pJuridica, "11222333000181", "11.222.333/0001-81", nullptr},
      {pJuridica, "52998224725", "529.982.247-25", nullptr},  // 11 digits: a CPF
      {pFisica, "00052998224725", "529.982.247-25", nullptr},  // the last 11 digits
      {pJuridica, "11.222.333/0001-91", "529.982.247-25", "CNPJ inválido."},
      {pFisica, "529.982.247-26", "529.982.247-25", "CPF inválido."},
      {pJuridica, "1234", "529.982.247-25", "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pJuridica, "-./", "", nullptr},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Valor);
    C.TipoInscricao = Caso.Tipo;
    EXPECT_EQ(MensagemDe([&] { C.AtribuiCNPJCPF(Caso.Valor); }), Caso.Erro ? Caso.Erro : "(nada)");
    EXPECT_EQ(C.CNPJCPF(), Caso.Guardado);
  }
}

TEST(Cedente, AgenciaEContaNoTamanhoDoLayout) {
  TVEZuBoleto Boleto;
  TVEZuCedente& C = Boleto.Cedente;
  // The agency is 4 wide and the account 10, so "123456" is cut to its first four digits in one
  // and padded in the other. "0" and values that are not plain numbers are kept unpadded.
  const struct {
    const char* Valor;
    const char* Agencia;
    const char* Conta;
  } Casos[] = {
      {"12", "0012", "0000000012"},
      {" 345 ", "0345", "0000000345"},
      {"0", "0", "0"},
      {"12-3", "12-3", "12-3"},
      {"123456", "1234", "0000123456"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Valor);
    C.AtribuiAgencia(Caso.Valor);
    C.AtribuiConta(Caso.Valor);
    EXPECT_EQ(C.Agencia(), Caso.Agencia);
    EXPECT_EQ(C.Conta(), Caso.Conta);
  }
}
