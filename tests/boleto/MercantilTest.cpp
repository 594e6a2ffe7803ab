// Banco Mercantil: the nosso-número field and its digit, the barcode and
// printed fields, and the CNAB 400 remittance.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Mercantil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The tests' beneficiary with agency 1234-5 and code 123456789.
void PreparaMercantil(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBancoMercantil);
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.CodigoCedente = "123456789";
}

TVEZuTitulo& NovoTituloMercantil(TVEZuBoleto& Boleto, const std::string& NossoNumero = "123",
                                 const std::string& Carteira = "1") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  T.DataProcessamento = EncodeDate(2024, 5, 1);
  return T;
}

}  // namespace

TEST(Mercantil, ExemploDoBoleto) {
  TVEZuBoleto Boleto;
  PreparaMercantil(Boleto);
  TVEZuTitulo& T = NovoTituloMercantil(Boleto);
  EXPECT_EQ(T.Carteira(), "01");
  EXPECT_EQ(T.NossoNumero(), "000123");
  // 12342201000123 sums 84, remainder 7.
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "4");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "22010001234");
  const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Barras, "38993971200000150751234220100012341234567892");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Barras, T),
            "38991.23420 20100.012341 12345.678929 3 97120000015075");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "1234-5/123456789");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagar preferencialmente nas agencias do Banco Mercantil");
  EXPECT_EQ(Boleto.Banco.Numero(), 389);
  EXPECT_EQ(Boleto.Banco.Digito(), 1);
  EXPECT_EQ(Boleto.Banco.Nome(), "Banco Mercantil");
  EXPECT_EQ(MensagemDe([&] { T.AtribuiNossoNumero("1234567"); }),
            "Tamanho Máximo do Nosso Número é: 6");
}

TEST(Mercantil, CampoLivrePorModalidadeCodigoEDesconto) {
  const struct {
    const char* Nome;
    const char* Modalidade;
    const char* Codigo;
    const char* NossoNumero;
    bool Desconto;
    const char* CampoLivre;
  } Casos[] = {
      {"modalidade de um caractere", "1", "123456789", "123", false, "1234220100012341234567892"},
      {"modalidade de tres", "123", "123456789", "123", false, "1234220100012341234567892"},
      // 12343301000123 sums 89, remainder 1.
      {"modalidade propria", "33", "123456789", "123", false, "1234330100012301234567892"},
      {"modalidade com branco", " 33", "123456789", "123", false, "1234330100012301234567892"},
      {"codigo longo", "", "1234567890", "123", false, "1234220100012341234567892"},
      {"codigo curto", "", "12345", "123", false, "1234220100012341234500002"},
      {"com desconto", "", "123456789", "123", true, "1234220100012341234567890"},
      {"resto 1", "", "123456789", "5", false, "1234220100000501234567892"},
      {"resto 0", "", "123456789", "13", false, "1234220100001301234567892"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TVEZuBoleto Boleto;
    PreparaMercantil(Boleto);
    Boleto.Cedente.Modalidade = Caso.Modalidade;
    Boleto.Cedente.CodigoCedente = Caso.Codigo;
    TVEZuTitulo& T = NovoTituloMercantil(Boleto, Caso.NossoNumero);
    if (Caso.Desconto) T.ValorDesconto = Currency::DeTexto("1.00");
    const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
    ASSERT_EQ(Barras.size(), 44u);
    EXPECT_EQ(Barras.substr(19), Caso.CampoLivre);
  }
}

TEST(Mercantil, CarteiraDeUmaLetraNaoDaCodigo) {
  TVEZuBoleto Boleto;
  PreparaMercantil(Boleto);
  TVEZuTitulo& T = NovoTituloMercantil(Boleto, "123", "A");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
            "O código de barras montado pelo leiaute do banco Banco Mercantil não tem 44 "
            "dígitos: confira a carteira, a agência, a conta e o nosso número do título.");
}

TEST(Mercantil, ComandosDeRemessa) {
  TVEZuBoleto Boleto;
  PreparaMercantil(Boleto);
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  const struct {
    int Codigo, Tipo;
  } Casos[] = {{2, 1}, {4, 3}, {5, 4}, {6, 7}, {8, 15}, {9, 9}, {18, 11}, {19, 12}, {31, 16},
               {1, 0}, {10, 0}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    EXPECT_EQ(static_cast<int>(L.ConverteCodigoParaOcorrenciaRemessa(Caso.Codigo)), Caso.Tipo);
  }
  EXPECT_EQ(L.ConverteCodigoParaOcorrencia(6), 0);
  EXPECT_EQ(MensagemDe([&] { L.MontaCabecalhoRemessa240(1); }), "CNAB 240 não implementado.");
  EXPECT_EQ(MensagemDe([&] { L.MontaRodapeRemessa240({}); }), "CNAB 240 não implementado.");
}

TEST(Mercantil, RemessaCnab400) {
  TVEZuBoleto Boleto;
  PreparaMercantil(Boleto);
  TVEZuTitulo& A = NovoTituloMercantil(Boleto);
  A.SeuNumero = "abc";
  A.NumeroDocumento = "doc1";
  A.PercentualMulta = Currency(2);
  A.Sacado.Pessoa = pOutras;
  A.Sacado.NomeSacado = "João da Silva";
  A.Sacado.Logradouro = "Rua A";
  A.Sacado.Numero = "10";
  A.Sacado.CEP = "01310-100";
  A.ValorDesconto = Currency::DeTexto("5.00");
  // A one-letter carteira is zero-filled to keep the record at 400.
  TVEZuTitulo& B = NovoTituloMercantil(Boleto, "124", "A");
  B.AtribuiVencimento(EncodeDate(2024, 12, 31));
  B.Sacado.Pessoa = pNenhum;
  B.DataDesconto = EncodeDate(2024, 12, 20);
  B.Instrucao1 = "6";
  B.Ocorrencia.Tipo = toRemessaCancelarInstrucaoProtestoBaixa;

  std::vector<std::string> Remessa;
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  L.MontaCabecalhoRemessa400(7, Remessa);
  L.MontaDetalheRemessa400(A, Remessa);
  L.MontaDetalheRemessa400(B, Remessa);
  L.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));

  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "1234011222333000181 "},
                              {47, 76, PreencheDireita("EMPRESA AçãO LTDA", 30)},
                              {77, 100, "389BANCO MERCANTIL030325"},
                              {382, 400, "01600   00007000001"}});
  ConfereTrechos(Remessa[1], {{1, 23, "10920000000000200110524"},
                              {29, 37, "123456789"},
                              {38, 62, PreencheEsquerda("ABC", 25)},
                              {63, 77, "123422010001234"},
                              {83, 97, "011222333000181"},
                              {98, 110, "0000015075101"},
                              {111, 120, "DOC1      "},
                              {148, 156, "01N010524"},
                              {157, 160, "0000"},
                              {174, 192, "0000000000000000500"},
                              {219, 220, "99"},
                              {235, 244, "JOãO DA SI"},
                              {275, 281, "RUA A10"},
                              {327, 334, "01310100"},
                              {394, 400, "1000002"}});
  ConfereTrechos(Remessa[2], {{1, 23, "10000000000000000010125"},
                              {63, 77, "1234220A0001248"},
                              {109, 110, "18"},
                              {157, 160, "6000"},
                              {174, 179, "201224"},
                              {219, 220, "99"},
                              {394, 400, "1000003"}});
  EXPECT_EQ(Remessa[3], "9" + std::string(393, ' ') + "000004");
}
