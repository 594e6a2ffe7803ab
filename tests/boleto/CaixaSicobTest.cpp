// Caixa Econômica SICOB: the full nosso número and its digit, the
// beneficiary-code digits, the barcode and printed fields, the code tables
// and the bank selector.
#include <gtest/gtest.h>

#include <algorithm>

#include "boleto/Boleto.h"
#include "boleto/banks/CaixaSicob.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The tests' beneficiary with agency 01234 and code 87000012345.
void PreparaCaixaSicob(TVEZuBoleto& Boleto, const std::string& Convenio = "123456",
                       TVEZuTipoCarteira TipoCarteira = tctSimples,
                       TVEZuLayoutRemessa Layout = c400) {
  PreparaCedente(Boleto, cobCaixaSicob, Layout);
  Boleto.Cedente.CodigoCedente = "87000012345";
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.Convenio = Convenio;
  Boleto.Cedente.TipoCarteira = TipoCarteira;
}

TVEZuTitulo& NovoTituloCaixaSicob(TVEZuBoleto& Boleto, const std::string& Carteira,
                                  const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  return T;
}

TVEZuCaixaEconomicaSICOB& Layout(TVEZuBoleto& Boleto) {
  return dynamic_cast<TVEZuCaixaEconomicaSICOB&>(Boleto.Banco.BancoClass());
}

}  // namespace

TEST(CaixaSicob, NossoNumeroPorCarteiraEConvenio) {
  const struct {
    const char* Nome;
    const char* Convenio;
    TVEZuTipoCarteira TipoCarteira;
    const char* Carteira;
    const char* NossoNumero;
    int Maximo;
    const char* Guardado;
    const char* Impresso;
  } Casos[] = {
      {"SR", "123456", tctSimples, "SR", "12345678", 10, "0012345678", "8212345678-3"},
      {"CS", "123456", tctSimples, "CS", "12345678", 10, "0012345678", "0012345678-9"},
      {"CR", "123456", tctSimples, "CR", "12345678", 10, "0012345678", "9012345678-4"},
      {"DE", "123456", tctSimples, "DE", "12345678", 10, "0012345678", "9012345678-4"},
      {"sem carteira", "123456", tctSimples, "", "12345678", 10, "0012345678", "9012345678-4"},
      {"870 eletronica", "8700001", tctEletronica, "SR", "123", 15, "000000000000123",
       "800000000000123-8"},
      // The first 7 digits appear nowhere; 8289012345 sums 163, remainder 9.
      {"870 sem eletronica", "8700001", tctSimples, "SR", "123456789012345", 15,
       "123456789012345", "8289012345-9"},
      {"870 em CS", "8700001", tctEletronica, "CS", "12345678", 10, "0012345678", "0012345678-9"},
      {"resto 0", "123456", tctSimples, "CR", "12345", 10, "0000012345", "9000012345-0"},
      {"resto 10", "123456", tctSimples, "CS", "6", 10, "0000000006", "0000000006-0"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TVEZuBoleto Boleto;
    PreparaCaixaSicob(Boleto, Caso.Convenio, Caso.TipoCarteira);
    TVEZuTitulo& T = NovoTituloCaixaSicob(Boleto, Caso.Carteira, Caso.NossoNumero);
    EXPECT_EQ(Layout(Boleto).CalculaTamanhoMaximoNossoNumero(Caso.Carteira, "", Caso.Convenio),
              Caso.Maximo);
    EXPECT_EQ(T.NossoNumero(), Caso.Guardado);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), Caso.Impresso);
    const std::string Impresso = Caso.Impresso;
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), Impresso.substr(Impresso.size() - 1));
  }

  TVEZuBoleto Boleto;
  PreparaCaixaSicob(Boleto, "8700001", tctEletronica);
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("SR");
  EXPECT_EQ(MensagemDe([&] { T.AtribuiNossoNumero("1234567890123456"); }),
            "Tamanho Máximo do Nosso Número é: 15");
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 0);
}

TEST(CaixaSicob, CodigoDeBarrasELinhaDigitavel) {
  const struct {
    const char* Nome;
    const char* Convenio;
    TVEZuTipoCarteira TipoCarteira;
    const char* NossoNumero;
    const char* Barras;
    const char* Linha;
  } Casos[] = {
      {"dez digitos", "123456", tctSimples, "12345678",
       "10492971200000150758212345678123487000012345",
       "10498.21232 45678.123485 70000.123458 2 97120000015075"},
      {"quinze digitos", "8700001", tctEletronica, "123",
       "10498971200000150751234512348700000000000123",
       "10491.23456 12348.700001 00000.001230 8 97120000015075"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TVEZuBoleto Boleto;
    PreparaCaixaSicob(Boleto, Caso.Convenio, Caso.TipoCarteira);
    TVEZuTitulo& T = NovoTituloCaixaSicob(Boleto, "SR", Caso.NossoNumero);
    const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Barras, Caso.Barras);
    EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Barras, T), Caso.Linha);
  }
}

TEST(CaixaSicob, CamposImpressosEDigitosDoCodigo) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicob(Boleto);
  TVEZuTitulo& T = NovoTituloCaixaSicob(Boleto, "SR", "12345678");
  EXPECT_EQ(Boleto.Cedente.Agencia(), "01234");
  // 123487000012345 gives the digit 2; 00012345 alone 5.
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "1234.870.00012345-2");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Preferencialmente nas Casas Lotéricas até o valor limite");
  EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), "SR");

  // The short code: zeros ahead in the barcode, the middle group from its start.
  Boleto.Cedente.CodigoCedente = "12345678";
  EXPECT_EQ(Posicoes(Boleto.Banco.MontaCodigoBarras(T), 20, 44), "8212345678123400012345678");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T).substr(0, 18), "1234.123.12345678-");

  ASSERT_EQ(Boleto.Banco.OrientacoesBanco().size(), 1u);
  const std::string Orientacao = Boleto.Banco.OrientacoesBanco()[0];
  const size_t Ultima = Orientacao.rfind("\r\n");
  EXPECT_EQ(Orientacao.substr(Ultima + 2), "     caixa.gov.br      ");
  EXPECT_EQ(std::count(Orientacao.begin(), Orientacao.end(), '\n'), 3);
  EXPECT_NE(Orientacao.find("elogios) \r\n"), std::string::npos);
}

TEST(CaixaSicob, SeletorDoBanco) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicob(Boleto);
  EXPECT_EQ(Boleto.Banco.Numero(), 104);
  EXPECT_EQ(Boleto.Banco.Digito(), 0);
  EXPECT_EQ(Boleto.Banco.Nome(), "Caixa Economica Federal");
  EXPECT_EQ(Boleto.Banco.PegaTamanhoAgencia(), 5);
  EXPECT_EQ(Boleto.Banco.PegaTamanhoConta(), 8);
  // An empty agency digit is accepted.
  Boleto.Cedente.AgenciaDigito.clear();
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().ValidaDigitoAgencia(); }), "(nada)");
}

TEST(CaixaSicob, TabelasDeOcorrencias) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicob(Boleto);
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
    const char* CodigoDeVolta;
  } Codigos[] = {
      {c400, 2, toRetornoBaixado, "02-Baixa Confirmada", "02"},
      {c240, 2, toRetornoRegistroConfirmado, "02-Entrada Confirmada", "02"},
      {c240, 9, toRetornoBaixado, "09-Baixa", "09"},
      {c400, 7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado", "07"},
      {c240, 7, toTipoOcorrenciaNenhum, "", ""},
      {c400, 99, toRetornoRegistroRecusado, "99-Rejeição do Título", "99"},
  };
  for (const auto& Caso : Codigos) {
    SCOPED_TRACE(std::to_string(Caso.Codigo) + (Caso.Layout == c240 ? " c240" : " c400"));
    Boleto.LayoutRemessa = Caso.Layout;
    EXPECT_EQ(L.ConverteCodigoParaOcorrencia(Caso.Codigo), Caso.Tipo);
    EXPECT_EQ(L.DescreveTipoOcorrencia(Caso.Tipo), Caso.Texto);
    EXPECT_EQ(L.ConverteOcorrenciaParaCodigo(Caso.Tipo), Caso.CodigoDeVolta);
  }
  EXPECT_EQ(static_cast<int>(toRetornoPrazoProtestoAlterado), 222);

  const struct {
    int Tipo, Motivo;
    const char* Texto;
  } Motivos[] = {
      {246, 8, "08-Nosso número inválido."}, {205, 2, "02-Casas Lotéricas."},
      {173, 11, "11-Custas de Edital"},      {246, 17, ""},
      {205, 1, ""},                          {92, 8, ""},
      {92, 2, ""},
  };
  for (const TVEZuLayoutRemessa Layout : {c400, c240}) {
    Boleto.LayoutRemessa = Layout;
    for (const auto& Caso : Motivos) {
      SCOPED_TRACE(std::to_string(Caso.Tipo) + "/" + std::to_string(Caso.Motivo));
      EXPECT_EQ(L.DescreveMotivoRejeicao(static_cast<TVEZuTipoOcorrencia>(Caso.Tipo), Caso.Motivo),
                Caso.Texto);
    }
  }
  EXPECT_EQ(L.DescreveMotivoRejeicao(toRetornoRegistroRecusado, 60),
            "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
            "“Cedente não cadastrado” ou\r\n"
            "“Agência Cedente não cadastrada ou desativada”.");

  const struct {
    int Codigo, Tipo;
  } Comandos[] = {{10, 11}, {3, 0}, {2, 1}, {7, 17}, {32, 6}, {31, 16}, {99, 0}};
  for (const auto& Caso : Comandos) {
    SCOPED_TRACE(Caso.Codigo);
    EXPECT_EQ(static_cast<int>(L.ConverteCodigoParaOcorrenciaRemessa(Caso.Codigo)), Caso.Tipo);
  }
}
