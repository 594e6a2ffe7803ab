// Banco do Brasil remittances: CNAB 240 headers, segments and trailers, and
// the CNAB 400 header, detail forms, instructions and fine record.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/BancoBrasil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

void PreparaBancoBrasilRemessa(TVEZuBoleto& Boleto, const std::string& Convenio,
                               TVEZuLayoutRemessa Layout) {
  PreparaCedente(Boleto, cobBancoDoBrasil, Layout);
  Boleto.Cedente.Convenio = Convenio;
  Boleto.Cedente.Modalidade = "19";
}

TVEZuTitulo& NovoTituloBancoBrasilRemessa(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                                          const std::string& Carteira = "17") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("1234.56"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua São Bento";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

// A whole CNAB 240 remittance of the component's titles, as lines.
std::vector<std::string> Remessa240(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(7)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  return LinhasDaRemessa(Remessa);
}

std::vector<std::string> Detalhe400(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  std::vector<std::string> Remessa{"cabecalho"};
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(Titulo, Remessa);
  Remessa.erase(Remessa.begin());
  return Remessa;
}

}  // namespace

TEST(BancoBrasilRemessa240, ArquivoDeDoisTitulos) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRemessa(Boleto, "123456", c240);
  TVEZuTitulo& Um = NovoTituloBancoBrasilRemessa(Boleto, "12345");
  Um.ValorMoraJuros = Currency::DeTexto("0.5");
  Um.DataMoraJuros = EncodeDate(2025, 3, 21);
  Um.ValorDesconto = Currency::DeTexto("10");
  Um.DataDesconto = EncodeDate(2025, 3, 15);
  Um.ValorDesconto2 = Currency::DeTexto("5");
  Um.DataDesconto2 = EncodeDate(2025, 3, 18);
  Um.PercentualMulta = Currency(2);
  Um.DataMulta = EncodeDate(2025, 3, 21);
  Um.DiasDeProtesto = 5;
  Um.DataBaixa = EncodeDate(2025, 4, 19);
  Um.Mensagem = {"Não receber após 30 dias", "Segunda linha"};
  Um.Sacado.SacadoAvalista = {
      .Pessoa = pJuridica, .NomeAvalista = "Avalista Ltda", .CNPJCPF = "11.444.777/0001-61"};
  TVEZuTitulo& Dois = NovoTituloBancoBrasilRemessa(Boleto, "2");
  Dois.Ocorrencia.Tipo = toRemessaBaixar;
  Dois.Aceite = acSim;

  const std::vector<std::string> Linhas = Remessa240(Boleto);
  ASSERT_EQ(Linhas.size(), 10u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));

  ConfereTrechos(Linhas[0], {{1, 18, "00100000         2"},
                             {19, 52, "11222333000181000123456001417019  "},
                             {53, 72, "0027850000000392327 "},
                             {73, 102, "EMPRESA ACAO LTDA             "},
                             {103, 132, "BANCO DO BRASIL               "},
                             {133, 171, "          10303202514050900000703000000"},
                             {192, 211, std::string(20, '0')},
                             {223, 228, "CSP000"}});
  ConfereTrechos(Linhas[1], {{1, 18, "00100011R01  020 2"},
                             {19, 53, "011222333000181000123456001417019  "},
                             {54, 73, "0027850000000392327 "},
                             {74, 103, "Empresa Ação Ltda             "},
                             {184, 207,
                              "0000000703032025"
                              "00000000"}});

  const std::string& P = Linhas[2];
  ConfereTrechos(P, {{1, 17, "0010001300001P 01"},
                     {18, 37, "0027850000000392327 "},
                     {38, 57, "123456123453        "},
                     {58, 62, "71122"},
                     {63, 77, "NF12345        "},
                     {78, 100, "20032025000000000123456"},
                     {101, 117, "00000 02N01032025"},
                     {118, 141, "121032025000000000000050"},
                     {142, 165, "115032025000000000001000"},
                     {166, 195, std::string(30, '0')},
                     {196, 220, "PED-12345                "},
                     {221, 240, "1050030090000000000 "}});
  const std::string& Q = Linhas[3];
  ConfereTrechos(Q, {{1, 17, "0010001300002Q 01"},
                     {18, 33, "2011222333000181"},
                     {34, 73, PreencheDireita("Pagadora Ação Ltda", 40)},
                     {74, 113, PreencheDireita("Rua São Bento 12 sala 3", 40)},
                     {114, 153, "Centro         01310100São Paulo      SP"},
                     {154, 209, "2011444777000161" + PreencheDireita("Avalista Ltda", 40)},
                     {210, 212, "000"}});
  const std::string& R = Linhas[4];
  ConfereTrechos(R, {{1, 17, "0010001300003R 01"},
                     {18, 41, "118032025000000000000500"},
                     {42, 65, "1" + std::string(23, '0')},
                     {66, 89, "221032025000000000000200"},
                     {100, 139, PreencheDireita("Não receber após 30 dias", 40)},
                     {200, 231, std::string(32, '0')}});
  // The second title: segments 4 to 6, write-off command, no write-off days.
  ConfereTrechos(Linhas[5], {{9, 17, "00004P 02"},
                             {38, 57, "123456000025        "},
                             {107, 109, "02A"},
                             {118, 118, "3"},
                             {221, 227, "3000   "}});
  ConfereTrechos(Linhas[6], {{9, 14, "00005Q"}});
  ConfereTrechos(Linhas[7], {{9, 14, "00006R"}, {18, 18, "0"}});
  ConfereTrechos(Linhas[8], {{1, 23, "00100015         000008"}, {24, 115, std::string(92, '0')}});
  ConfereTrechos(Linhas[9], {{1, 35, "00199999         000001000010      "}});
  // The record's codes are the record's: the title keeps its own.
  EXPECT_EQ(Um.EspecieDoc, "DM");
  EXPECT_EQ(Um.CodigoMora(), "");
  EXPECT_EQ(Remessa240(Boleto), Linhas);
}

TEST(BancoBrasilRemessa240, VersaoDoLeiaute) {
  const struct {
    int Versao;
    const char* Arquivo;
    const char* Lote;
    const char* Final;
  } Casos[] = {
      {0, "030", "020", "CSP000"},
      {84, "084", "043", "      "},
      {87, "087", "045", "      "},
      {31, "030", "020", "CSP000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRemessa(Boleto, "1234567", c240);
    Boleto.Homologacao = true;
    Boleto.Banco.AtribuiLayoutVersaoArquivo(C.Versao);
    const std::vector<std::string> Linhas =
        LinhasDaRemessa({Boleto.Banco.BancoClass().MontaCabecalhoRemessa240(1)});
    ASSERT_EQ(Linhas.size(), 2u);
    EXPECT_TRUE(LargurasCorretas(Linhas, 240));
    ConfereTrechos(Linhas[0], {{164, 166, C.Arquivo}, {223, 228, C.Final}});
    ConfereTrechos(Linhas[1], {{14, 16, C.Lote}, {52, 53, "TS"}});
  }
}

TEST(BancoBrasilRemessa240, NossoNumeroEDigitoDoRegistro) {
  const struct {
    const char* Convenio;
    const char* Carteira;
    const char* NossoNumero;
    TVEZuResponEmissao Emissao;
    const char* Campo;  // 38-58: nosso número, digit and carteira code
  } Casos[] = {
      {"1234567", "17", "1", tbCliEmite, "12345670000000001   7"},
      {"123456", "16", "12345678901234567", tbCliEmite, "12345678901234567   7"},
      {"1234", "18", "2", tbCliEmite, "12340000002X        7"},
      {"1234567", "11", "0", tbBancoEmite, "000000000000000000001"},
      {"1234567", "11", "1", tbBancoEmite, "12345670000000001   1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Convenio) + " " + C.Carteira);
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRemessa(Boleto, C.Convenio, c240);
    Boleto.Cedente.ResponEmissao = C.Emissao;
    TVEZuTitulo& T = NovoTituloBancoBrasilRemessa(Boleto, C.NossoNumero, C.Carteira);
    const std::string P =
        LinhasDaRemessa({Boleto.Banco.BancoClass().MontaDetalheRemessa240(T)}).front();
    EXPECT_EQ(Posicoes(P, 38, 58), C.Campo);
  }
}

TEST(BancoBrasilRemessa400, FormasDoDetalhe) {
  TVEZuBoleto Sete;
  PreparaBancoBrasilRemessa(Sete, "1234567", c400);
  const std::vector<std::string> Tipo7 = Detalhe400(Sete, NovoTituloBancoBrasilRemessa(Sete, "1"));
  ASSERT_EQ(Tipo7.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Tipo7, 400));
  ConfereTrechos(Tipo7[0], {{1, 31, "7021122233300018102785000392327"},
                            {32, 63, "1234567PED-1                    "},
                            {64, 91,
                             "12345670000000001"
                             "0000"
                             "       "},
                            {92, 110,
                             "019"
                             "0000000"
                             "     "
                             "1701"},
                            {111, 160, "NF1       20032500000001234560010000 01N0103250000"},
                            {174, 179, "000000"},
                            {219, 234, "0211222333000181"},
                            {235, 274, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                            {275, 351,
                             PreencheDireita("RUA SÃO BENTO, 12, SALA 3", 40) + "CENTRO      " +
                                 "01310100SÃO PAULO      SP"},
                            {392, 400, "   000002"}});

  TVEZuBoleto Seis;
  PreparaBancoBrasilRemessa(Seis, "123456", c400);
  const std::vector<std::string> Tipo1 =
      Detalhe400(Seis, NovoTituloBancoBrasilRemessa(Seis, "12345"));
  ASSERT_EQ(Tipo1.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Tipo1, 400));
  ConfereTrechos(Tipo1[0], {{1, 1, "1"},
                            {32, 62, "123456PED-12345                "},
                            {63, 74, "123456123453"},
                            {75, 110,
                             "0000"
                             "       "
                             "019"
                             "0000000000000"
                             "     "
                             "1701"}});
}

TEST(BancoBrasilRemessa400, InstrucoesEDiasDeProtesto) {
  const struct {
    const char* Nome;
    int DiasProtesto;
    TVEZuTipoContagemDias Tipo;
    const char *Instrucao1, *Instrucao2;
    TVEZuTipoOcorrencia Ocorrencia;
    const char *Campo, *Dias, *Gravada1, *Gravada2;
  } Casos[] = {
      {"5 corridos", 5, tcdCorridos, "", "", toRemessaRegistrar, "0500", "  ", "", ""},
      {"10 corridos", 10, tcdCorridos, "", "", toRemessaRegistrar, "0006", "10", "", ""},
      {"4 com a instrução 07", 4, tcdCorridos, "07", "", toRemessaRegistrar, "0704", "  ", "07",
       ""},
      {"instrução 10", 0, tcdCorridos, "10", "06", toRemessaRegistrar, "1000", "  ", "10", "00"},
      {"instrução 00", 0, tcdCorridos, "00", " 07 ", toRemessaRegistrar, "0007", "  ", "", "07"},
      {"baixa", 0, tcdCorridos, "", "", toRemessaBaixar, "0000", "00", "", ""},
      {"88", 0, tcdCorridos, "88", "06", toRemessaRegistrar, "8800", "00", "88", "00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRemessa(Boleto, "1234567", c400);
    TVEZuTitulo& T = NovoTituloBancoBrasilRemessa(Boleto, "1");
    T.TipoDiasProtesto = C.Tipo;
    if (C.DiasProtesto > 0) T.DataProtesto = T.Vencimento() + C.DiasProtesto;
    T.Instrucao1 = C.Instrucao1;
    T.Instrucao2 = C.Instrucao2;
    T.Ocorrencia.Tipo = C.Ocorrencia;
    const std::string D = Detalhe400(Boleto, T).front();
    EXPECT_EQ(Posicoes(D, 157, 160), C.Campo);
    EXPECT_EQ(Posicoes(D, 392, 393), C.Dias);
    EXPECT_EQ(T.Instrucao1, C.Gravada1);
    EXPECT_EQ(T.Instrucao2, C.Gravada2);
  }
}

TEST(BancoBrasilRemessa400, InstrucoesIguaisRecusadas) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRemessa(Boleto, "1234567", c400);
  TVEZuTitulo& T = NovoTituloBancoBrasilRemessa(Boleto, "1");
  T.Instrucao1 = " 07";
  T.Instrucao2 = "07 ";
  std::vector<std::string> Remessa;
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa); }),
            "A Instrução1 não pode ser igual a Instrução2.");
  EXPECT_TRUE(Remessa.empty());
  EXPECT_EQ(T.Instrucao1, "07");
  EXPECT_EQ(T.Instrucao2, "07");
}

TEST(BancoBrasilRemessa400, DescontoMultaEBaixa) {
  TVEZuBoleto Boleto;
  PreparaBancoBrasilRemessa(Boleto, "1234567", c400);
  TVEZuTitulo& T = NovoTituloBancoBrasilRemessa(Boleto, "1");
  T.ValorDesconto = Currency::DeTexto("10");
  T.DataDesconto = EncodeDate(1999, 12, 31);
  T.PercentualMulta = Currency::DeTexto("2.5");
  T.DataMulta = EncodeDate(2025, 3, 21);
  T.DataLimitePagto = EncodeDate(2025, 4, 19);
  T.Sacado.SacadoAvalista = {
      .Pessoa = pFisica, .NomeAvalista = "Avalista de Nome Comprido", .CNPJCPF = "52998224725"};
  std::vector<std::string> Remessa{"cabecalho", "detalhe anterior"};
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas({Remessa[2], Remessa[3]}, 400));
  ConfereTrechos(Remessa[2], {{88, 88, "A"},
                              {174, 192,
                               "777777"
                               "0000000001000"},
                              {352, 391, "AVALISTA DE NOME COMPRIDO CPF52998224725"},
                              {395, 400, "000003"}});
  ConfereTrechos(Remessa[3], {{1, 25, "5992210325000000000250030"},
                              {26, 394, std::string(369, ' ')},
                              {395, 400, "000004"}});

  // Command "39": the discount date carries the write-off days.
  T.Ocorrencia.Tipo = toRemessaAlterarPrazoLimiteDeRecebimento;
  T.Instrucao1 = "07";
  const std::vector<std::string> Alteracao = Detalhe400(Boleto, T);
  ASSERT_EQ(Alteracao.size(), 1u);
  ConfereTrechos(Alteracao[0], {{109, 110, "39"}, {157, 160, "0000"}, {174, 179, "030000"}});
  EXPECT_EQ(T.Instrucao1, "00");
  EXPECT_EQ(T.Instrucao2, "00");
}

TEST(BancoBrasilRemessa400, CabecalhoERodape) {
  const struct {
    const char* Convenio;
    const char* Campo41;
    const char* Final;
  } Casos[] = {
      {"1234567", "000000", "1234567"},
      {"123456", "123456", "       "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Convenio);
    TVEZuBoleto Boleto;
    PreparaBancoBrasilRemessa(Boleto, C.Convenio, c400);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    std::vector<std::string> Remessa;
    Banco.MontaCabecalhoRemessa400(12, Remessa);
    Banco.MontaDetalheRemessa400(NovoTituloBancoBrasilRemessa(Boleto, "1"), Remessa);
    Banco.MontaRodapeRemessa400(Remessa);
    ASSERT_EQ(Remessa.size(), 4u);
    EXPECT_TRUE(LargurasCorretas(Remessa, 400));
    ConfereTrechos(Remessa[0],
                   {{1, 26, "01REMESSA01COBRANCA       "},
                    {27, 46, std::string("0278500039232") + "7" + C.Campo41},
                    {47, 94, PreencheDireita("EMPRESA AÇÃO LTDA", 30) + "001BANCO DO BRASIL"},
                    {95, 107, "0303250000012"},
                    {130, 136, C.Final},
                    {395, 400, "000001"}});
    ConfereTrechos(Remessa[3], {{1, 1, "9"}, {395, 400, "000004"}});
  }
}
