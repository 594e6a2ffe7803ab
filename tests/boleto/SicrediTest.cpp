// Sicredi: nosso-número digit, printed fields, barcode and typeable line,
// discount codes and complementary instructions.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Sicredi.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"
#include "tests/boleto/SicrediDoSeletor.h"

namespace {

struct TDadosSicredi {
  const char* Agencia = "0710";
  const char* AgenciaDigito = "03";
  const char* CodigoCedente = "12345";
  const char* Modalidade = "1";
  int Ano = 2024;
  const char* CodigoGeracao = "2";
  const char* NossoNumero = "00123";
  TDateTime Vencimento = EncodeDate(2024, 6, 10);
  const char* Valor = "150.75";
};

// A component with the beneficiary of the data and its layout object.
class Sicredi {
public:
  explicit Sicredi(const TDadosSicredi& Dados = {}, TVEZuLayoutRemessa Layout = c400) {
    PreparaCedente(Boleto, cobSicred, Layout);
    Boleto.Cedente.AtribuiAgencia(Dados.Agencia);
    Boleto.Cedente.AgenciaDigito = Dados.AgenciaDigito;
    Boleto.Cedente.CodigoCedente = Dados.CodigoCedente;
    Boleto.Cedente.Modalidade = Dados.Modalidade;
  }

  TVEZuTitulo& NovoTitulo(const TDadosSicredi& Dados = {}) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.DataProcessamento = EncodeDate(Dados.Ano, 1, 2);
    T.CodigoGeracao = Dados.CodigoGeracao;
    T.AtribuiNossoNumero(Dados.NossoNumero);
    T.AtribuiVencimento(Dados.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(Dados.Valor));
    return T;
  }

  TVEZuBoleto Boleto;
  TVEZuBancoSicredi& Layout{SicrediDoSeletor(Boleto)};
};

}  // namespace

TEST(Sicredi, ExemplosDoBanco) {
  const struct {
    TDadosSicredi Dados;
    const char* TextoDigito;
    const char* Impresso;
    const char* AgenciaConta;
    const char* CodigoBarras;
    const char* LinhaDigitavel;
  } Casos[] = {
      {{}, "0710031234524200123", "24/200123-2", "0710.03.12345",
       "74898974300000150751124200123207100312345103",
       "74891.12420 00123.207102 03123.451035 8 97430000015075"},
      {{.Agencia = "0434", .AgenciaDigito = "08", .CodigoCedente = "36699", .Ano = 2018,
        .CodigoGeracao = "3", .NossoNumero = "24121", .Vencimento = EncodeDate(2018, 1, 25),
        .Valor = "90.75"},
       "0434083669918324121", "18/324121-9", "0434.08.36699",
       "74891741500000090751118324121904340836699106",
       "74891.11836 24121.904346 08366.991068 1 74150000009075"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Impresso);
    Sicredi S(C.Dados);
    const TVEZuTitulo& T = S.NovoTitulo(C.Dados);
    EXPECT_EQ(S.Layout.MontaTextoDigitoNossoNumero(T), C.TextoDigito);
    EXPECT_EQ(S.Layout.PegaNossoNumeroImpresso(T), C.Impresso);
    EXPECT_EQ(S.Layout.PegaAgenciaContaImpressa(T), C.AgenciaConta);
    const std::string Codigo = S.Layout.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.CodigoBarras);
    EXPECT_EQ(S.Layout.MontaLinhaDigitavel(Codigo, T), C.LinhaDigitavel);
  }
}

TEST(Sicredi, CasosDeBorda) {
  const struct {
    const char* Caso;
    TDadosSicredi Dados;
    const char* TextoDigito;
    const char* Impresso;
    const char* CodigoBarras;
  } Casos[] = {
      // Remainder 0 in the nosso número and in the free field.
      {"restos zero", {.NossoNumero = "00009"}, "0710031234524200009", "24/200009-0",
       "74895974300000150751124200009007100312345100"},
      // Remainder 0 of the 43 digits: general digit 1.
      {"digito geral", {.Valor = "150.06"}, "0710031234524200123", "24/200123-2",
       "74891974300000150061124200123207100312345103"},
      {"sem digito da agencia", {.AgenciaDigito = ""}, "0710001234524200123", "24/200123-1",
       "74899974300000150751124200123107100012345104"},
      {"modalidade em branco", {.Modalidade = "  "}, "0710031234524200123", "24/200123-2",
       "74898974300000150751124200123207100312345103"},
      {"modalidade 3", {.Modalidade = "3"}, "0710031234524200123", "24/200123-2",
       "74897974300000150753124200123207100312345107"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sicredi S(C.Dados);
    const TVEZuTitulo& T = S.NovoTitulo(C.Dados);
    EXPECT_EQ(S.Layout.MontaTextoDigitoNossoNumero(T), C.TextoDigito);
    EXPECT_EQ(S.Layout.PegaNossoNumeroImpresso(T), C.Impresso);
    EXPECT_EQ(S.Layout.MontaCodigoBarras(T), C.CodigoBarras);
  }
}

TEST(Sicredi, AgenciaGuardadaComTresDigitos) {
  // An agency kept from a bank of three-digit agencies enters the digit text
  // as stored, and the barcode with four digits.
  Sicredi S;
  S.Boleto.Banco.AtribuiTipoCobranca(cobBancoDaAmazonia);
  S.Boleto.Cedente.AtribuiAgencia("710");
  S.Boleto.Banco.AtribuiTipoCobranca(cobSicred);
  ASSERT_EQ(S.Boleto.Cedente.Agencia(), "710");
  // Changing the bank made a new layout object.
  auto& Layout = SicrediDoSeletor(S.Boleto);
  const TVEZuTitulo& T = S.NovoTitulo();
  EXPECT_EQ(Layout.MontaTextoDigitoNossoNumero(T), "710031234524200123");
  EXPECT_EQ(Layout.PegaAgenciaContaImpressa(T), "710.03.12345");
  EXPECT_EQ(Layout.MontaCodigoBarras(T), "74898974300000150751124200123207100312345103");
}

TEST(Sicredi, PeloSeletorDeBancos) {
  Sicredi S;
  TVEZuBanco& Banco = S.Boleto.Banco;
  EXPECT_EQ(Banco.Numero(), 748);
  EXPECT_EQ(Banco.Nome(), "Sicredi");
  EXPECT_EQ(Banco.Digito(), 10);
  const TVEZuTitulo& T = S.NovoTitulo();
  EXPECT_EQ(Banco.MontaCodigoBarras(T), "74898974300000150751124200123207100312345103");
}

TEST(Sicredi, NossoNumeroDeTituloEmitidoPeloBanco) {
  const struct {
    TVEZuResponEmissao Emissao;
    const char* NossoNumero;
    const char* Impresso;
  } Casos[] = {
      {tbBancoEmite, "00000", ""},
      {tbBancoEmite, "", ""},
      {tbBancoEmite, "00123", "24/200123-2"},
      {tbCliEmite, "00000", "24/200000-7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Emissao) + " [" + C.NossoNumero + "]");
    Sicredi S;
    S.Boleto.Cedente.ResponEmissao = C.Emissao;
    const TVEZuTitulo& T = S.NovoTitulo({.NossoNumero = C.NossoNumero});
    EXPECT_EQ(S.Layout.PegaNossoNumeroImpresso(T), C.Impresso);
  }
  // Without its nine nosso-número digits the barcode is short.
  Sicredi S;
  S.Boleto.Cedente.ResponEmissao = tbBancoEmite;
  const TVEZuTitulo& T = S.NovoTitulo({.NossoNumero = "00000"});
  EXPECT_EQ(S.Layout.MontaCodigoBarras(T).size(), 35u);
  EXPECT_EQ(MensagemDe([&] { S.Boleto.Banco.MontaCodigoBarras(T); }),
            "O código de barras montado pelo leiaute do banco Sicredi não tem 44 dígitos: confira "
            "a carteira, a agência, a conta e o nosso número do título.");
}

TEST(Sicredi, DescontosEInstrucoesComplementares) {
  Sicredi S;
  TVEZuTitulo& T = S.NovoTitulo();
  T.ValorDesconto = Currency::DeTexto("5");
  T.DataDesconto = EncodeDate(2024, 6, 1);
  const struct {
    TVEZuTipoDesconto Tipo;
    const char* Data;
  } Datas[] = {
      {tdValorFixoAteDataInformada, "01062024"},
      {tdPercentualAteDataInformada, "01062024"},
      {tdValorAntecipacaoDiaCorrido, "00000000"},
      {tdNaoConcederDesconto, "00000000"},
  };
  for (const auto& C : Datas) {
    SCOPED_TRACE(static_cast<int>(C.Tipo));
    T.TipoDesconto = C.Tipo;
    EXPECT_EQ(S.Layout.FormataDataDesconto(T, "ddmmyyyy"), C.Data);
  }

  const struct {
    int Tipo;
    const char* Cnab400;
    const char* Cnab240;
  } Codigos[] = {{0, "A", "0"}, {1, "A", "1"}, {2, "B", "2"}, {5, "B", "5"},
                 {6, "B", "6"}, {7, "A", "7"}, {9, "A", "0"}};
  for (const auto& C : Codigos) {
    SCOPED_TRACE(C.Tipo);
    const auto Tipo = static_cast<TVEZuTipoDesconto>(C.Tipo);
    S.Boleto.LayoutRemessa = c400;
    EXPECT_EQ(S.Layout.PegaCodigoTipoDesconto(Tipo), C.Cnab400);
    S.Boleto.LayoutRemessa = c240;
    EXPECT_EQ(S.Layout.PegaCodigoTipoDesconto(Tipo), C.Cnab240);
  }

  const struct {
    uint8_t Tipo;
    const char* Codigo;
    const char* Texto;
  } Instrucoes[] = {
      {0, "A", "Desconto"},
      {2, "C", "Desconto por dia de antecipação "},
      {4, "E", "Cancelamento de protesto automático "},
      {6, "G", "Cancelamento de negativação automática"},
      {7, " ", ""},
  };
  for (const auto& C : Instrucoes) {
    SCOPED_TRACE(C.Tipo);
    EXPECT_EQ(S.Layout.PegaCodigoInstrucaoComplementar(C.Tipo), C.Codigo);
    EXPECT_EQ(S.Layout.DescreveInstrucaoComplementar(C.Tipo), C.Texto);
    EXPECT_EQ(S.Boleto.Banco.PegaCodigoInstrucaoComplementar(C.Tipo), C.Codigo);
    EXPECT_EQ(S.Boleto.Banco.DescreveInstrucaoComplementar(C.Tipo), C.Texto);
  }
  EXPECT_EQ(S.Layout.PegaLocalPagamento(),
            "Pagável preferencialmente nas cooperativas de crédito do Sicredi");
}
