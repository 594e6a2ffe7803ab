// Banco Safra: the nosso-número digit, barcodes of published slips, printed
// fields and the CNAB 400 remittance.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Safra.h"
#include "tests/boleto/Cnab.h"

namespace {

void PreparaSafra(TVEZuBoleto& Boleto, const std::string& Agencia = "00400",
                  const std::string& Conta = "00027824", const std::string& Digito = "7") {
  PreparaCedente(Boleto, cobBancoSafra);
  Boleto.Cedente.AtribuiAgencia(Agencia);
  Boleto.Cedente.AtribuiConta(Conta);
  Boleto.Cedente.ContaDigito = Digito;
}

TVEZuTitulo& NovoTituloSafra(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                             TDateTime Vencimento = EncodeDate(2025, 2, 23),
                             const char* Valor = "180.84") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.SeuNumero = "ped-1";
  T.DataDocumento = EncodeDate(2025, 2, 1);
  T.AtribuiVencimento(Vencimento);
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Cidade = "Sao Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310100";
  return T;
}

TVEZuBancoSafra& Safra(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoSafra&>(Boleto.Banco.BancoClass());
}

}  // namespace

TEST(Safra, DigitoDoNossoNumero) {
  const struct {
    const char *NossoNumero, *Digito;
  } Casos[] = {
      {"94550200", "1"},  // remainder 10
      {"93199999", "5"},
      {"26173001", "1"},  // remainder 0
      {"6", "0"},         // remainder 1
      {"2", "7"},         // remainder 4
  };
  TVEZuBoleto Boleto;
  PreparaSafra(Boleto);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(NovoTituloSafra(Boleto, C.NossoNumero)),
              C.Digito);
  }
}

TEST(Safra, CodigoDeBarrasDeBoletosPublicados) {
  const struct {
    const char *Agencia, *Conta, *Digito, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *CodigoBarras, *Linha;
  } Casos[] = {
      {"00400", "00027824", "7", "261730011", EncodeDate(2025, 2, 23), "180.84",
       "42296100100000180847004000002782472617300112",
       "42297.00408 00002.782472 26173.001129 6 10010000018084"},
      {"11500", "00627672", "9", "501530045", EncodeDate(2016, 3, 30), "5543.05",
       "42291674900005543057115000062767295015300452", ""},
      // No due date: factor 0000.
      {"00400", "00027824", "7", "261730011", 0, "180.84",
       "42298000000000180847004000002782472617300112", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.CodigoBarras);
    TVEZuBoleto Boleto;
    PreparaSafra(Boleto, C.Agencia, C.Conta, C.Digito);
    const TVEZuTitulo& T = NovoTituloSafra(Boleto, C.NossoNumero, C.Vencimento, C.Valor);
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.CodigoBarras);
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(Safra, CamposImpressos) {
  const struct {
    const char *Agencia, *Conta, *Digito, *Impressa;
  } Casos[] = {
      {"40428", "61900", "7", "40428 / 000619007"},
      {"1234", "12345", "6", "01234 / 000123456"},
      {"00400", "00027824", "", "00400 / 000278240"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Impressa);
    TVEZuBoleto Boleto;
    PreparaSafra(Boleto, C.Agencia, C.Conta, C.Digito);
    const TVEZuTitulo& T = NovoTituloSafra(Boleto, "26173001");
    EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T), C.Impressa);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "026173001");
  }
}

TEST(Safra, MensagemDoSegmentoR) {
  TVEZuBoleto Boleto;
  PreparaSafra(Boleto);
  TVEZuTitulo& T = NovoTituloSafra(Boleto, "1");
  EXPECT_EQ(Safra(Boleto).MontaMensagemSegmentoR(T), std::string(80, ' '));
  T.Mensagem = {"Não receber após 30 dias do vencimento, por favor", "Juros de 1%", "três"};
  EXPECT_EQ(Safra(Boleto).MontaMensagemSegmentoR(T),
            "Não receber após 30 dias do vencimento, Juros de 1%                             ");
}

TEST(Safra, Remessa400) {
  TVEZuBoleto Boleto;
  PreparaSafra(Boleto);
  TVEZuTitulo& Multa = NovoTituloSafra(Boleto, "26173001", EncodeDate(2025, 2, 23), "100");
  Multa.PercentualMulta = Currency(2);
  Multa.Instrucao1 = "16";
  Multa.DataMulta = EncodeDate(2025, 2, 24);
  Multa.ValorAbatimento = Currency::DeTexto("1.5");
  Multa.EspecieDoc = "XY";
  TVEZuTitulo& Terceira = NovoTituloSafra(Boleto, "2", EncodeDate(2025, 3, 10), "50.50");
  Terceira.Instrucao2 = "07";
  Terceira.Instrucao3 = "5";
  Terceira.EspecieDoc = "D";

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(12, Remessa);
  Banco.MontaDetalheRemessa400(Multa, Remessa);
  Banco.MontaDetalheRemessa400(Terceira, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));

  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 40, "00400000278247"},
                              {47, 76, PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 94, "422BANCO SAFRA    "},
                              {392, 400, "012000001"}});
  ConfereTrechos(Remessa[1], {{1, 3, "102"},
                              {4, 31, "1122233300018100400000278247"},
                              {38, 62, PreencheDireita("ped-1", 25)},
                              {63, 71, "026173001"},
                              {106, 110, "00101"},
                              {148, 150, "XYN"},
                              {157, 160, "1600"},
                              {206, 218, "2402250200000"},
                              {235, 274, PreencheDireita("Pagadora Ação Ltda", 40)},
                              {389, 400, "422012000002"}});
  ConfereTrechos(Remessa[2], {{106, 107, "05"}, {148, 149, " D"}, {157, 160, "0010"},
                              {206, 218, "0000000000000"}, {395, 400, "000003"}});
  ConfereTrechos(Remessa[3], {{369, 391, "00000002000000000015050"}, {392, 400, "012000004"}});

  // Another command writes the rebate in the fine's place.
  Multa.Ocorrencia.Tipo = toRemessaBaixar;
  Banco.MontaDetalheRemessa400(Multa, Remessa);
  ConfereTrechos(Remessa[4], {{109, 110, "02"}, {206, 218, "0000000000150"}});

  // A new header starts the figures again; another component keeps its own.
  TVEZuBoleto Outro;
  PreparaSafra(Outro);
  std::vector<std::string> OutraRemessa;
  Outro.Banco.BancoClass().MontaCabecalhoRemessa400(1, OutraRemessa);
  Outro.Banco.BancoClass().MontaDetalheRemessa400(NovoTituloSafra(Outro, "9", 0, "7"),
                                                  OutraRemessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ConfereTrechos(Remessa.back(), {{369, 391, "00000003000000000025050"}});
  Banco.MontaCabecalhoRemessa400(13, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ConfereTrechos(Remessa.back(), {{369, 394, "00000000000000000000000013"}});
}

TEST(Safra, SeletorDoBanco) {
  TVEZuBoleto Boleto;
  PreparaSafra(Boleto);
  EXPECT_EQ(Boleto.Banco.Numero(), 422);
  EXPECT_EQ(Boleto.Banco.Digito(), 7);
  EXPECT_EQ(Boleto.Banco.Nome(), "Banco Safra");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 9);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagar preferencialmente nas agencias do Banco Safra");
}
