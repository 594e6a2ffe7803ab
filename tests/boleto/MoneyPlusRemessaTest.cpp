// Money Plus remittances: the CNAB 400 detail in both file versions with its
// message and guarantor records, the CNAB 240 segments and the commands.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

// A title of 100,00 due on 10/05/2024, carteira 09, nosso número 123.
TVEZuTitulo& TituloMoneyPlus(TVEZuBoleto& Boleto) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("09");
  T.AtribuiNossoNumero("123");
  T.NumeroDocumento = "NF123";
  T.SeuNumero = "PED-1";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2024, 4, 2);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency(100));
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Sao Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

std::vector<std::string> Remessa400(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(5, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

void ConfereSequenciasMoneyPlusRemessa(const std::vector<std::string>& Remessa) {
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (size_t I = 0; I < Remessa.size(); ++I)
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
}

}  // namespace

TEST(MoneyPlusRemessa, Cnab400CamposDoDetalhe) {
  const std::string Brancos60(60, ' ');
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Ajusta;
    std::vector<TTrecho> Trechos;
  } Casos[] = {
      {"sem multa",
       [](TVEZuBoleto&, TVEZuTitulo&) {},
       {{1, 37, "1" + std::string(20, '0') + "009002780039232" + "7"},
        {38, 62, "PED-1" + std::string(20, ' ')},
        {63, 82,
         "000"
         "0"
         "0000"
         "00000000123"
         "9"},
        {93, 110, "2" + std::string(12, ' ') + "2  01"},
        {111, 156,
         "NF123     "
         "100524"
         "0000000010000"
         "00000000"
         "01"
         "N"
         "020424"},
        {174, 179, "000000"},
        {219, 234,
         "02"
         "11222333000181"},
        {275, 314, "RUA DAS FLORES 12 SALA 3" + std::string(16, ' ')},
        {327, 334, "01310100"}}},
      {"multa de valor fixo",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency(2);
         T.MultaValorFixo = true;
       },
       {{66, 70, "20200"}}},
      {"multa fixa sobre valor zero",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency(2);
         T.MultaValorFixo = true;
         T.AtribuiValorDocumento(Currency());
       },
       {{66, 70, "20000"}}},
      {"multa percentual",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.PercentualMulta = Currency::DeTexto("2.5"); },
       {{66, 70, "20250"}}},
      {"desconto datado",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.DataDesconto = EncodeDate(2024, 5, 1);
         T.ValorDesconto = Currency(3);
       },
       {{174, 192,
         "010524"
         "0000000000300"}}},
      {"versao 84 com mensagem e protesto",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Mensagem = {"Primeira linha"};
         T.DataProtesto = EncodeDate(2024, 5, 15);
         T.EmissaoPeloBanco = true;
       },
       {{63, 65, "000"},
        {93, 93, "1"},
        {106, 108, "2  "},
        {157, 160, "0605"},
        {335, 394, "PRIMEIRA LINHA" + std::string(46, ' ')}}},
      {"versao 2",
       [](TVEZuBoleto& B, TVEZuTitulo& T) {
         B.Banco.BancoClass().LayoutVersaoArquivo = 2;
         T.Mensagem = {"Primeira linha"};
         T.DataProtesto = EncodeDate(2024, 5, 15);
       },
       {{63, 65, "274"},
        {93, 93, " "},
        {106, 108, " 01"},
        {157, 160, "    "},
        {335, 394, Brancos60}}},
      {"maiusculas so de a a z",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.NomeSacado = "José da Silva"; },
       {{235, 274, "JOSé DA SILVA" + std::string(27, ' ')}}},
      {"CEP sem zero a esquerda",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.CEP = "1310-100"; },
       {{327, 334, "01310100"}}},
      {"valor do titulo",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaAlterarValorTitulo; },
       {{109, 110, "20"}}},
      {"conceder desconto",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaConcederDesconto; },
       {{109, 110, "01"}}},
      {"banco emite",
       [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.ResponEmissao = tbBancoEmite; },
       {{71, 82, std::string(12, '0')}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobMoneyPlus);
    C.Ajusta(Boleto, TituloMoneyPlus(Boleto));
    const std::vector<std::string> Remessa = Remessa400(Boleto);
    ASSERT_EQ(Remessa.size(), 3u);
    ConfereSequenciasMoneyPlusRemessa(Remessa);
    ConfereTrechos(Remessa[0], {{77, 79, "274"}, {108, 110, " MX"}});
    for (const TTrecho& T : C.Trechos) {
      SCOPED_TRACE(std::to_string(T.Inicio) + "-" + std::to_string(T.Fim));
      EXPECT_EQ(Posicoes(Remessa[1], T.Inicio, T.Fim), T.Esperado);
    }
  }
}

TEST(MoneyPlusRemessa, Cnab400MensagemEAvalistaPorVersao) {
  const struct {
    int Versao;
    size_t Linhas;
  } Casos[] = {{84, 4}, {2, 5}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobMoneyPlus);
    Boleto.Banco.BancoClass().LayoutVersaoArquivo = C.Versao;
    TVEZuTitulo& T = TituloMoneyPlus(Boleto);
    T.Mensagem = {"Linha um", "Linha dois", "Linha três"};
    TVEZuSacadoAvalista& Avalista = T.Sacado.SacadoAvalista;
    Avalista.NomeAvalista = "Fiador";
    Avalista.Logradouro = "Av. Paulista 1000";
    Avalista.CEP = "1310-100";
    Avalista.Cidade = "São Paulo";
    Avalista.UF = "sp";
    const std::vector<std::string> Remessa = Remessa400(Boleto);
    ASSERT_EQ(Remessa.size(), C.Linhas);
    ConfereSequenciasMoneyPlusRemessa(Remessa);
    ConfereTrechos(Remessa[2], {{1, 21, "2LINHA DOIS          "},
                                {82, 92, "LINHA TRES "},
                                {382, 394,
                                 "7"
                                 "000000001239"}});
    if (C.Versao != 2) continue;
    ConfereTrechos(Remessa[3], {{1, 18, "7AV. PAULISTA 1000"},
                                {47, 76,
                                 "01310100"
                                 "SãO PAULO           "
                                 "SP"},
                                {77, 366, std::string(290, ' ')},
                                {367, 400,
                                 "009"
                                 "00278"
                                 "0039232"
                                 "7"
                                 "00000000123"
                                 "9"
                                 "000004"}});
  }
}

TEST(MoneyPlusRemessa, Comandos) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char *Cnab240, *Cnab400;
  } Tipos[] = {
      {toRemessaConcederDesconto, "07", "01"},
      {toRemessaAlterarValorTitulo, "01", "20"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
      {toRemessaRegistrar, "01", "01"},
  };
  for (const auto& C : Tipos) {
    SCOPED_TRACE(C.Tipo);
    for (const TVEZuLayoutRemessa Layout : {c240, c400}) {
      TVEZuBoleto Boleto;
      PreparaCedente(Boleto, cobMoneyPlus, Layout);
      EXPECT_EQ(Boleto.Banco.BancoClass().ConverteOcorrenciaRemessaParaCodigo(C.Tipo),
                Layout == c240 ? C.Cnab240 : C.Cnab400);
    }
  }
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Codigos[] = {
      {3, toRemessaProtestoFinsFalimentares},
      {22, toRemessaTransfCessaoCreditoIDProd10},
      {31, toRemessaOutrasOcorrencias},
      {99, toRemessaRegistrar},
  };
  for (const TVEZuLayoutRemessa Layout : {c240, c400}) {
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobMoneyPlus, Layout);
    for (const auto& C : Codigos) {
      SCOPED_TRACE(C.Codigo);
      EXPECT_EQ(Boleto.Banco.BancoClass().ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
    }
  }
}

TEST(MoneyPlusRemessa, Cnab240Segmentos) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobMoneyPlus, c240);
  TVEZuTitulo& Primeiro = TituloMoneyPlus(Boleto);
  Primeiro.DataBaixa = Primeiro.Vencimento();
  TituloMoneyPlus(Boleto).Ocorrencia.Tipo = toRemessaConcederDesconto;
  TVEZuTitulo& Terceiro = TituloMoneyPlus(Boleto);
  Terceiro.DataBaixa = Terceiro.Vencimento() + 10;
  Terceiro.DataProtesto = Terceiro.Vencimento() + 5;
  Terceiro.DiasDeProtesto = 5;
  Terceiro.PercentualMulta = Currency::DeTexto("2.5");
  Terceiro.DataMulta = EncodeDate(2024, 5, 11);

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(5)};
  for (size_t I = 0; I < 3; ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = LinhasDaRemessa(Remessa);
  ASSERT_EQ(Linhas.size(), 13u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 3, "274"}, {164, 171, "08406250"}});
  ConfereTrechos(Linhas[1], {{14, 16, "042"}});
  for (size_t I = 0; I < 9; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Posicoes(Linhas[2 + I], 1, 17), "27400013" +
                                                  ZerosEsquerda(static_cast<int64_t>(I) + 1, 5) +
                                                  "PQR"[I % 3] + (I / 3 == 1 ? " 07" : " 01"));
  }
  // The first title: dropped on its due date, no protest, no fine.
  ConfereTrechos(Linhas[2], {{18, 62,
                              "002785"
                              "000000039232"
                              "7"
                              " "
                              "009"
                              "00000"
                              "00000000123"
                              "9"
                              "1"
                              "1"
                              "1"
                              "22"},
                             {221, 240,
                              "300"
                              "2000"
                              "09"
                              "0000000000"
                              " "}});
  ConfereTrechos(Linhas[4], {{66, 89,
                              "0"
                              "00000000" +
                                  std::string(15, '0')},
                             {231, 231, "3"}});
  // The third: dropped 10 days after its due date, protested after 5 days, a fine of 2,5 %.
  ConfereTrechos(Linhas[8], {{63, 100,
                              "NF123          "
                              "10052024"
                              "000000000010000"},
                             {221, 227, "1051010"}});
  ConfereTrechos(Linhas[9], {{18, 33,
                              "2"
                              "011222333000181"},
                             {34, 47, "Pagadora Ltda "},
                             {74, 113, "Rua das Flores 12 sala 3" + std::string(16, ' ')},
                             {114, 153,
                              "Centro         "
                              "01310"
                              "100"
                              "Sao Paulo      "
                              "SP"},
                             {154, 169, std::string(16, '0')}});
  ConfereTrechos(Linhas[10], {{66, 89,
                               "2"
                               "11052024"
                               "000000000000250"},
                              {231, 240, "3" + std::string(9, ' ')}});
  ConfereTrechos(Linhas[11], {{18, 23, "000011"}});
}
