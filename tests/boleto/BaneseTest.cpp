// Banese: the nosso-número digit, the free field and its two digits, the
// barcode, printed fields and the CNAB 400 remittance.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Banese.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBanese(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobBanese);
  Boleto.Cedente.AtribuiAgencia("12");
  Boleto.Cedente.AtribuiConta("1234567");
  Boleto.Cedente.ContaDigito = "8";
  Boleto.Cedente.Convenio = "1234567";
}

TVEZuTitulo& NovoTituloBanese(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                              TDateTime Vencimento = EncodeDate(2024, 5, 10),
                              const char* Valor = "150.75") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("1");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.SeuNumero = "PED-1";
  T.DataDocumento = EncodeDate(2024, 5, 1);
  T.AtribuiVencimento(Vencimento);
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Cidade = "Aracaju";
  T.Sacado.UF = "SE";
  T.Sacado.CEP = "49010000";
  return T;
}

TVEZuBancoBanese& Banese(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuBancoBanese&>(Boleto.Banco.BancoClass());
}

}  // namespace

TEST(Banese, DigitoECampoLivre) {
  const struct {
    const char *NossoNumero, *Digito, *Impresso, *CampoLivre;
  } Casos[] = {
      {"012345678", "2", "123456782", "1201234567812345678204793"},
      // The second digit's remainder 1: the first goes up by one, 9 wraps to 0.
      {"000000018", "7", "000000187", "1201234567800000018704758"},
      {"000000378", "0", "000003780", "1201234567800000378004706"},
      // Remainder 10: second digit 1, no repeat.
      {"000000001", "2", "000000012", "1201234567800000001204751"},
      // Nosso-número remainders 0 and 1.
      {"2", "0", "000000020", ""},
      {"8", "0", "000000080", ""},
  };
  TVEZuBoleto Boleto;
  PreparaBanese(Boleto);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    const TVEZuTitulo& T = NovoTituloBanese(Boleto, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    if (*C.CampoLivre) {
      EXPECT_EQ(Banese(Boleto).CalculaCampoLivre(T), C.CampoLivre);
    }
  }
}

TEST(Banese, CodigoDeBarrasELinha) {
  TVEZuBoleto Boleto;
  PreparaBanese(Boleto);
  const TVEZuTitulo& T = NovoTituloBanese(Boleto, "012345678");
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "04791971200000150751201234567812345678204793");
  EXPECT_EQ(Banese(Boleto).UltimoCampoLivre, "1201234567812345678204793");
  EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T),
            "04791.20123 34567.812341 56782.047932 1 97120000015075");
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T), "12/012345678");
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(NovoTituloBanese(Boleto, "012345678", 0)).substr(5, 4),
            "0000");
}

TEST(Banese, RecusasDaChave) {
  TVEZuBoleto Boleto;
  PreparaBanese(Boleto);
  const TVEZuTitulo& Longo = NovoTituloBanese(Boleto, "123456789");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(Longo); }),
            "O Nosso Número do Banese tem no máximo 8 dígitos significativos: 123456789 não cabe.");
  Boleto.Cedente.ContaDigito = "";
  const TVEZuTitulo& T = NovoTituloBanese(Boleto, "1");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
            "A agência 12 e a conta 001234567 sem dígito não formam a chave de 23 dígitos do Banese.");
}

TEST(Banese, Remessa400) {
  TVEZuBoleto Boleto;
  PreparaBanese(Boleto);
  TVEZuTitulo& Protesto = NovoTituloBanese(Boleto, "012345678");
  Protesto.DataProtesto = EncodeDate(2024, 5, 15);
  Protesto.ValorMoraJuros = Currency::DeTexto("0.25");
  Protesto.PercentualMulta = Currency(2);
  TVEZuTitulo& Instrucoes = NovoTituloBanese(Boleto, "1");
  Instrucoes.DataProtesto = EncodeDate(2024, 5, 10);
  Instrucoes.Instrucao1 = "3";
  Instrucoes.Instrucao2 = "12";
  Instrucoes.Ocorrencia.Tipo = toRemessaCancelarInstrucaoProtestoBaixa;

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  Banco.MontaDetalheRemessa400(Protesto, Remessa);
  Banco.MontaDetalheRemessa400(Instrucoes, Remessa);
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  Boleto.Cedente.TipoInscricao = pFisica;
  Boleto.Cedente.AtribuiCNPJCPF("123.456.789-09");
  Instrucoes.Ocorrencia.Tipo = toRemessaCancelarInstrucaoProtesto;
  Banco.MontaDetalheRemessa400(Instrucoes, Remessa);
  Instrucoes.Ocorrencia.Tipo = toRemessaOutrasOcorrencias;
  Banco.MontaDetalheRemessa400(Instrucoes, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 6u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));

  ConfereTrechos(Remessa[0], {{1, 37, "01REMESSA01COBRANCA       00001234567"},
                              {47, 87, PreencheDireita("EMPRESA AÇÃO LTDA", 30) + "047BANESE  "},
                              {395, 400, "000001"}});
  ConfereTrechos(Remessa[1], {{1, 28, "1021122233300018100001234567"},
                              {63, 82, "12345678201000000200"},
                              {108, 110, "101"},
                              {140, 160, "04700501" "01N010524P605"},
                              {161, 173, "0000000000025"},
                              {395, 400, "000002"}});
  ConfereTrechos(Remessa[2], {{63, 73, "00000001200"}, {109, 110, "20"}, {157, 161, "03129"}});
  ConfereTrechos(Remessa[3], {{1, 17, "10100012345678909"}, {109, 110, "18"},
                              {143, 149, "0000021"}});
  ConfereTrechos(Remessa[4], {{109, 110, "31"}});
  ConfereTrechos(Remessa[5], {{1, 1, "9"}, {395, 400, "000006"}});

  Boleto.Cedente.ResponEmissao = tbBancoPreEmite;
  EXPECT_EQ(MensagemDe([&] { Banco.MontaDetalheRemessa400(Instrucoes, Remessa); }),
            "O Banese não aceita na remessa CNAB 400 boletos pré-emitidos pelo banco "
            "(tbBancoPreEmite).");
}

TEST(Banese, SeletorDoBanco) {
  TVEZuBoleto Boleto;
  PreparaBanese(Boleto);
  EXPECT_EQ(Boleto.Banco.Numero(), 47);
  EXPECT_EQ(Boleto.Banco.Digito(), 7);
  EXPECT_EQ(Boleto.Banco.Nome(), "Banese");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 9);
}
