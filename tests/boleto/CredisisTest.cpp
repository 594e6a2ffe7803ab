// CrediSIS: the nosso-número digit and key, barcode, printed fields, code
// tables, and the CNAB 400 and CNAB 240 remittances and returns.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaCredisis(TVEZuBoleto& Boleto, const std::string& Convenio = "100000",
                     TVEZuLayoutRemessa Layout = c400) {
  PreparaCedente(Boleto, cobCrediSIS, Layout);
  Boleto.Cedente.Convenio = Convenio;
}

// 135,00 due on 10/03/2025, carteira 18.
TVEZuTitulo& NovoTituloCredisis(TVEZuBoleto& Boleto, const std::string& NossoNumero = "95") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("18");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF95";
  T.SeuNumero = "PED-95";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 10));
  T.AtribuiValorDocumento(Currency(135));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua X";
  T.Sacado.Numero = "10";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Cuiaba";
  T.Sacado.UF = "MT";
  T.Sacado.CEP = "12345-678";
  return T;
}

std::vector<std::string> Remessa400Credisis(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(5, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

std::vector<std::string> Remessa240Credisis(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(5)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  return LinhasDaRemessa(Remessa);
}

void ConfereTrechos(const std::string& Linha, const std::vector<TTrecho>& Trechos) {
  for (const TTrecho& T : Trechos) {
    SCOPED_TRACE(std::to_string(T.Inicio) + "-" + std::to_string(T.Fim));
    EXPECT_EQ(Posicoes(Linha, T.Inicio, T.Fim), T.Esperado);
  }
}

}  // namespace

TEST(Credisis, DigitoChaveCodigoDeBarrasEImpressos) {
  const struct {
    const char *NossoNumero, *Digito;
  } Digitos[] = {{"95", "7"}, {"14", "1"}, {"6", "0"}, {"1", "9"}};
  for (const auto& C : Digitos) {
    SCOPED_TRACE(C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaCredisis(Boleto);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(NovoTituloCredisis(Boleto, C.NossoNumero)),
              C.Digito);
  }
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto);
  Boleto.Cedente.AtribuiAgencia("0278");
  TVEZuTitulo& T = NovoTituloCredisis(Boleto);
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "09770278100000000095");
  const std::string Barras = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Barras, "09799101600000135000000009770278100000000095");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Barras, T),
            "09790.00007 09770.278100 00000.000950 9 10160000013500");
  EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "0278-5/39232-7");
  EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), "18");
  Boleto.Cedente.Modalidade = "019";
  EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), "18/019");
  T.AtribuiNossoNumero("");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
            "Nosso número não informado: informe o nosso número do título.");
}

TEST(Credisis, Seletor) {
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto);
  EXPECT_EQ(Boleto.Banco.Numero(), 97);
  EXPECT_EQ(Boleto.Banco.Digito(), 3);
  EXPECT_EQ(Boleto.Banco.Nome(), "CrediSIS");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagar preferencialmente nas agencias do CrediSIS");
}

TEST(Credisis, TabelasPorLeiaute) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char *CodigoEscrito, *Texto;
  } Ocorrencias[] = {
      {c400, 3, toRetornoComandoRecusado, "03", "03-Comando recusado"},
      {c400, 99, toRetornoOutrasOcorrencias, "02", ""},
      {c400, 24, toRetornoProtestoSustado, "24", "24-Sustar Protesto"},
      {c400, 97, toRetornoProtestoSustado, "24", "24-Sustar Protesto"},
      {c240, 3, toRetornoRegistroRecusado, "03", "03 – Entrada Rejeitada"},
      {c240, 99, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const auto& C : Ocorrencias) {
    SCOPED_TRACE(std::to_string(C.Layout) + " " + std::to_string(C.Codigo));
    TVEZuBoleto Boleto;
    PreparaCredisis(Boleto, "100000", C.Layout);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoEscrito);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(toRetornoDespesasSustacaoProtesto), "97");
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoDespesasSustacaoProtesto),
            "97-Despesas de Sustação de Protesto");

  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    int Motivo;
    const char* Texto;
  } Motivos[] = {
      {c240, toRetornoRegistroRecusado, 29, "Valor do desconto maior ou igual ao valor do titulo "},
      {c240, toRetornoDebitoTarifas, 14, "14-Tarifa Sobre Reapresentação Automática"},
      {c240, toRetornoBaixaAutomatica, 15, "15-Título Excluído"},
      {c240, toRetornoBaixaAutomatica, 1, "Por saldo"},
      {c400, toRetornoBaixaAutomatica, 15, "15-Protestado"},
      {c400, toRetornoComandoRecusado, 67, "66-Título/carne rejeitado"},
      {c400, toRetornoComandoRecusado, 21, "21-Carteira inválida"},
      {c400, toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
      {c400, toRetornoRegistroConfirmado, 12, ""},
  };
  for (const auto& C : Motivos) {
    SCOPED_TRACE(C.Texto);
    TVEZuBoleto B;
    PreparaCredisis(B, "100000", C.Layout);
    EXPECT_EQ(B.Banco.BancoClass().DescreveMotivoRejeicao(C.Tipo, C.Motivo), C.Texto);
  }
}

TEST(CredisisCnab400, CabecalhoDetalheMultaERodape) {
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto, "1234");
  NovoTituloCredisis(Boleto, "123");
  const std::vector<std::string> Remessa = Remessa400Credisis(Boleto);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (size_t I = 0; I < Remessa.size(); ++I)
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
  ConfereTrechos(Remessa[0], {{1, 46, "01REMESSA01COBRANCA       02785000392327001234"},
                              {47, 107,
                               "EMPRESA AÇÃO LTDA             097097CENTRALCRED " +
                                   std::string("030325") + "0000005"}});
  ConfereTrechos(Remessa[1], {{1, 37,
                               "10211222333000181"
                               "02785"
                               "00039232"
                               "7"
                               "  1234"},
                              {38, 74,
                               "PED-95" + std::string(19, ' ') +
                                   "12340000123"
                                   "6"},
                              {75, 110,
                               "0000" + std::string(7, ' ') + "000" + std::string(13, '0') +
                                   "     "
                                   "18"
                                   "01"},
                              {111, 160,
                               "NF95      "
                               "100325"
                               "0000000013500"
                               "001"
                               "0000"
                               " "
                               "DM"
                               "N"
                               "010325"
                               "0700"},
                              {219, 274,
                               "02"
                               "11222333000181"
                               "PAGADORA AÇÃO LTDA" +
                                   std::string(19, ' ') + "   "},
                              {275, 351,
                               "RUA X, 10, " + std::string(29, ' ') +
                                   "CENTRO      "
                                   "12345678"
                                   "CUIABA         "
                                   "MT"},
                              {392, 394, "   "}});
  ConfereTrechos(Remessa[2], {{1, 22, "5999000000000000000000"}, {23, 394, std::string(372, ' ')}});
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).Instrucao1, "");
}

TEST(CredisisCnab400, CamposDoDetalhe) {
  const struct {
    const char* Caso;
    const char* Convenio;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Ajusta;
    std::vector<TTrecho> Trechos;
  } Casos[] = {
      {"convenio de seis",
       "100000",
       [](TVEZuBoleto&, TVEZuTitulo&) {},
       {{32, 37, "100000"},
        {63, 74,
         "10000000123"
         "6"}}},
      {"convenio de sete",
       "1234567",
       [](TVEZuBoleto&, TVEZuTitulo&) {},
       {{1, 1, "7"},
        {32, 38, "1234567"},
        {64, 84,
         "00001234567000123"
         "0000"},
        {92, 101, "000" + std::string(7, '0')}}},
      {"carteira 11",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.AtribuiCarteira("11"); },
       {{63, 74, std::string(11, '0') + " "}}},
      {"carteira 17 vinculada",
       "1234",
       [](TVEZuBoleto& B, TVEZuTitulo& T) {
         T.AtribuiCarteira("17");
         B.Cedente.CaracTitulo = tcVinculada;
       },
       {{102, 108, "02VIN17"}}},
      {"protesto em 4 dias",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.DataProtesto = T.Vencimento() + 4;
         T.Instrucao2 = "5";
       },
       {{157, 160, "0405"}, {392, 393, "  "}}},
      {"protesto em 10 dias",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.DataProtesto = T.Vencimento() + 10; },
       {{157, 160, "0600"}, {392, 393, "10"}}},
      {"protesto em 4 dias com outra instrucao",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.DataProtesto = T.Vencimento() + 4;
         T.Instrucao1 = "09";
         T.Instrucao2 = "12";
       },
       {{157, 160, "0912"}}},
      {"desconto em 01/01/2000",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.ValorDesconto = Currency(1);
         T.DataDesconto = EncodeDate(2000, 1, 1);
       },
       {{174, 179, "777777"}}},
      {"multa",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency::DeTexto("2.5");
         T.DataMoraJuros = EncodeDate(2025, 3, 11);
       },
       {}},
      {"especie DMI",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "DMI"; },
       {{148, 149, "03"}}},
      {"baixa",
       "1234",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; },
       {{109, 110, "02"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaCredisis(Boleto, C.Convenio);
    TVEZuTitulo& T = NovoTituloCredisis(Boleto, "123");
    C.Ajusta(Boleto, T);
    const std::vector<std::string> Remessa = Remessa400Credisis(Boleto);
    ASSERT_EQ(Remessa.size(), 4u);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    ConfereTrechos(Remessa[1], C.Trechos);
    if (std::string(C.Caso) == "convenio de sete")
      ConfereTrechos(Remessa[0], {{41, 46, "000000"}, {130, 136, "1234567"}});
    if (std::string(C.Caso) == "multa") {
      EXPECT_EQ(Posicoes(Remessa[2], 1, 22), "5992110325000000000250");
    }
  }
}

TEST(CredisisCnab400, CarteiraENossoNumeroRecusados) {
  const struct {
    const char *Convenio, *Carteira, *NossoNumero, *Mensagem;
  } Casos[] = {
      {"1234", "AB", "123", "Carteira \"AB\" inválida: a CrediSIS usa carteiras numéricas."},
      {"100000", "18", "100000",
       "Nosso número 100000 excede o limite de 5 dígitos para convênio de 6 caracteres."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TVEZuBoleto Boleto;
    PreparaCredisis(Boleto, C.Convenio);
    TVEZuTitulo& T = NovoTituloCredisis(Boleto, C.NossoNumero);
    T.AtribuiCarteira(C.Carteira);
    std::vector<std::string> Remessa{"cabecalho"};
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa); }),
              C.Mensagem);
    EXPECT_EQ(Remessa.size(), 1u);
  }
}

namespace {

std::string Cabecalho400(const std::string& Banco = "097") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27,
                           "0278"
                           "5"
                           "00039232"
                           "7"
                           "100000"},
                          {47, "EMPRESA"},
                          {77, Banco},
                          {95,
                           "030325"
                           "0000012"},
                          {150, "1234567"}});
}

std::string Detalhe400Curto(const std::string& Codigo, const std::string& Motivo = "00") {
  return MontaLinha(400, {{1, "1"},
                          {38, "PED-1"},
                          {63, "10000000123"},
                          {81, Motivo},
                          {107, "18" + Codigo +
                                    "040325"
                                    "NF1"},
                          {147,
                           "100325"
                           "0000000013500"},
                          {254, "0000000013500"}});
}

}  // namespace

TEST(CredisisRetorno400, ConvenioCurto) {
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  Banco.LeRetorno400({Cabecalho400(), Detalhe400Curto("03", "21"), Detalhe400Curto("06"),
                      MontaLinha(400, {{1, "9"}})});
  EXPECT_EQ(Banco.TamanhoMaximoNossoNum, 6);
  EXPECT_EQ(Boleto.NumeroArquivo, 12);
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& Recusado = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Recusado.NossoNumero(), "10000000123");
  EXPECT_EQ(Recusado.Ocorrencia.Tipo, toRetornoComandoRecusado);
  EXPECT_EQ(Recusado.MotivoRejeicaoComando, std::vector<std::string>{"21"});
  EXPECT_EQ(Recusado.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"21-Carteira inválida"});
  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Pago.CodigoLiquidacao, "6");
  EXPECT_EQ(Pago.DescricaoLiquidacao, "06-Liquidação Normal");
  EXPECT_EQ(Pago.ValorRecebido, Currency(135));
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2025, 3, 10));

  Boleto.NomeArqRetorno = "ret.txt";
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({Cabecalho400("001"), MontaLinha(400, {})});
            }),
            "ret.txtnão é um arquivo de retorno do CrediSIS");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  try {
    Banco.LeRetorno400({Cabecalho400(), Detalhe400Curto("06"), Detalhe400Curto("03", "AB"),
                        MontaLinha(400, {{1, "9"}})});
    ADD_FAILURE() << "motivo AB aceito";
  } catch (const EConvertError& E) {
    EXPECT_EQ(std::string(E.what()),
              "Linha 3 do arquivo de retorno: motivo \"AB\" não é um número válido.");
  }
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  EXPECT_EQ(Banco.TamanhoMaximoNossoNum, 6);
}

TEST(CredisisRetorno400, ConvenioLongo) {
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto, "1234567");
  Boleto.LeCedenteRetorno = true;
  Boleto.Banco.BancoClass().LeRetorno400({Cabecalho400(),
                                          MontaLinha(400, {{1, "7"},
                                                           {39, "PED-7"},
                                                           {71, "0000000123"},
                                                           {87, "X1"},
                                                           {107,
                                                            "18"
                                                            "05"
                                                            "040325"}}),
                                          MontaLinha(400, {{1, "1"},
                                                           {71, "0000000124"},
                                                           {107,
                                                            "18"
                                                            "02"}}),
                                          MontaLinha(400, {{1, "9"}})});
  EXPECT_EQ(Boleto.Cedente.Convenio, "1234567");
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "1234567");
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.SeuNumero, "PED-7" + std::string(20, ' '));
  EXPECT_EQ(T.NossoNumero(), "00000000000000000123");
  EXPECT_EQ(T.CodigoLiquidacao, "05");
  EXPECT_EQ(T.MotivoRejeicaoComando, std::vector<std::string>{"X1"});
  EXPECT_EQ(Boleto.Banco.BancoClass().TamanhoMaximoNossoNum, 6);
}

TEST(CredisisCnab240, RemessaDeDoisTitulos) {
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto, "100000", c240);
  Boleto.Cedente.AtribuiAgencia("0278");
  TVEZuTitulo& Primeiro = NovoTituloCredisis(Boleto);
  Primeiro.ValorMoraJuros = Currency::DeTexto("1.50");
  Primeiro.EspecieDoc = "DMI";
  Primeiro.CodigoProtestoNegativacao = cpnNegativar;
  Primeiro.TipoDiasNegativacao = tcdUteis;
  NovoTituloCredisis(Boleto, "96");
  const std::vector<std::string> Linhas = Remessa240Credisis(Boleto);
  ASSERT_EQ(Linhas.size(), 10u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 18, "09700000         2"},
                             {33, 72,
                              std::string(14, '0') + "100000"
                                                     "00278 000000039232"
                                                     "7 "},
                             {73, 102, "EMPRESA ACAO LTDA" + std::string(13, ' ')},
                             {103, 117, "097CENTRALCREDI"},
                             {158, 166, "000005101"},
                             {223, 225, "CSP"}});
  ConfereTrechos(Linhas[1], {{1, 17,
                              "0970001"
                              "1R01  060 "},
                             {74, 90, "Empresa Ação Ltda"}});
  for (size_t I = 0; I < 6; ++I)
    EXPECT_EQ(Posicoes(Linhas[2 + I], 9, 17),
              ZerosEsquerda(static_cast<int64_t>(I) + 1, 5) + "PQR"[I % 3] + " 01");
  ConfereTrechos(Linhas[2], {{18, 62,
                              "00278 000000039232"
                              "7 "
                              "09770278100000000095"
                              "11 22"},
                             {107, 109, "03N"},
                             {118, 165,
                              "1"
                              "00000000"
                              "000000000015000"
                              "0"
                              "00000000" +
                                  std::string(15, '0')},
                             {221, 223, "500"}});
  EXPECT_EQ(Primeiro.EspecieDoc, "DMI");
  ConfereTrechos(Linhas[3], {{129, 136, "12345678"},
                             {210, 232,
                              "097"
                              "09770278100000000095"}});
  ConfereTrechos(Linhas[4], {{18, 26, "000000000"},
                             {66, 89, "1" + std::string(8, ' ') + std::string(15, '0')}});
  ConfereTrechos(Linhas[5], {{221, 223, "300"}});
  EXPECT_EQ(Posicoes(Linhas[8], 18, 23), "000008");
  EXPECT_EQ(Posicoes(Linhas[9], 24, 29), "000010");
  // A second build writes the same species code.
  EXPECT_EQ(
      Posicoes(LinhasDaRemessa({Boleto.Banco.BancoClass().MontaDetalheRemessa240(Primeiro)})[0],
               107, 108),
      "03");
}

TEST(CredisisCnab240, EmissaoPorResponsavel) {
  const struct {
    TVEZuResponEmissao Emissao;
    const char* Codigo;
  } Casos[] = {{tbCliEmite, "22"},
               {tbBancoEmite, "11"},
               {tbBancoReemite, "41"},
               {tbBancoNaoReemite, "52"},
               {tbBancoPreEmite, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Emissao);
    TVEZuBoleto Boleto;
    PreparaCredisis(Boleto, "100000", c240);
    Boleto.Cedente.ResponEmissao = C.Emissao;
    TVEZuTitulo& T = NovoTituloCredisis(Boleto);
    if (*C.Codigo) {
      EXPECT_EQ(Posicoes(Boleto.Banco.BancoClass().MontaDetalheRemessa240(T), 61, 62), C.Codigo);
    } else {
      EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaDetalheRemessa240(T); }),
                "Emissão tbBancoPreEmite não é aceita pela CrediSIS no CNAB 240: escolha quem "
                "emite o boleto.");
    }
  }
}

TEST(CredisisRetorno240, SegmentosTEU) {
  const std::string Cabecalho = MontaLinha(240, {{1, "097"},
                                                 {18,
                                                  "2"
                                                  "11222333000181"
                                                  "000000100000"},
                                                 {144, "03032025"},
                                                 {158, "000012"}});
  const std::vector<std::string> Linhas = {
      Cabecalho,
      MontaLinha(240, {{1, "09700011"}}),
      MontaLinha(240, {{1, "09700013"}, {14, "U"}, {78, "000000000099999"}}),
      MontaLinha(240, {{1, "09700013"},
                       {14, "T"},
                       {16, "03"},
                       {52,
                        "000123"
                        "1"},
                       {74,
                        "10032025"
                        "000000000013500"},
                       {106, "PED-1"},
                       {214, "08  12"}}),
      MontaLinha(240, {{1, "09700013"},
                       {14, "U"},
                       {78, "000000000013500"},
                       {138,
                        "04032025"
                        "05032025"}}),
      MontaLinha(240, {{1, "09700015"}}),
      MontaLinha(240, {{1, "09799999"}})};
  TVEZuBoleto Boleto;
  PreparaCredisis(Boleto, "100000", c240);
  Boleto.Banco.BancoClass().LeRetorno240(Linhas);
  EXPECT_EQ(Boleto.NumeroArquivo, 12);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(T.NossoNumero(), "000123");
  EXPECT_EQ(T.NumeroDocumento, "000123");
  EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"08", "12"}));
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Nosso numero invalido", "Tipo de documento invalido"}));
  EXPECT_EQ(T.ValorRecebido, Currency(135));
  EXPECT_EQ(T.DataCredito, EncodeDate(2025, 3, 5));

  Boleto.NomeArqRetorno = "ret.txt";
  std::vector<std::string> OutroBanco = Linhas;
  OutroBanco[0] = MontaLinha(240, {{1, "001"}});
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno240(OutroBanco); }),
            "ret.txtnão é um arquivo de retorno do CrediSIS");
  std::vector<std::string> OutroCnpj = Linhas;
  OutroCnpj[0] = MontaLinha(240, {{1, "097"},
                                  {18,
                                   "2"
                                   "99888777000166"}});
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno240(OutroCnpj); }),
            "CNPJ\\CPF do arquivo inválido");
}
