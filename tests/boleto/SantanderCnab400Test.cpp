// Santander CNAB 400: header, type-1 and type-2 records, trailer and the
// return reader.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Santander.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Passes no layout, unlike the CNAB 240 tests, and so works with the default of PreparaCedente.
// The file name is set because the refusal messages of the reader begin with it.
void PreparaSantanderCnab400(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobSantander);
  Boleto.Cedente.CodigoTransmissao = "12345";
  Boleto.Cedente.Modalidade = "101";
  Boleto.NomeArqRetorno = "retorno.ret";
}

TVEZuTitulo& NovoTituloSantanderCnab400(TVEZuBoleto& Boleto) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("101");
  T.AtribuiNossoNumero("1234567");
  T.NumeroDocumento = "NF1234";
  T.SeuNumero = "PED1234";
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.DataProcessamento = EncodeDate(2025, 3, 3);
  T.AtribuiValorDocumento(Currency::DeTexto("150.25"));
  // The record is expected with JOãO: the ASCII letters are raised and ã is kept. The name takes 4
  // positions, because positions count characters and not bytes.
  T.Sacado.NomeSacado = "joão";
  T.Sacado.Pessoa = pFisica;
  T.Sacado.CNPJCPF = "123.456.789-09";
  T.Sacado.Cidade = "São Paulo";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The header, the title's two records and the trailer.
std::vector<std::string> RemessaSantanderCnab400(TVEZuBoleto& Boleto, const TVEZuTitulo& Titulo) {
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  std::vector<std::string> Linhas;
  // The three calls append to the same Linhas and must keep this order: the trailer takes its line
  // count and total from what is already there. A title adds two records, so one title makes four
  // lines.
  Layout.MontaCabecalhoRemessa400(1, Linhas);
  Layout.MontaDetalheRemessa400(Titulo, Linhas);
  Layout.MontaRodapeRemessa400(Linhas);
  return Linhas;
}

TEST(SantanderCnab400, UmTituloEmQuatroLinhas) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab400(Boleto);
  const std::vector<std::string> Linhas =
      RemessaSantanderCnab400(Boleto, NovoTituloSantanderCnab400(Boleto));
  ASSERT_EQ(Linhas.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  // The last six positions number the lines from 1: the header is 000001 and the trailer 000004.
  for (size_t I = 0; I < Linhas.size(); ++I)
    EXPECT_EQ(Posicoes(Linhas[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
  ConfereTrechos(Linhas[0], {{1, 26, "01REMESSA01COBRANCA       "},
                             {27, 46, "00000000000000012345"},
                             {77, 94, "033SANTANDER      "},
                             {95, 100, "030325"}});
  // At 18 the transmission code is filled with zeros on the right, but on the left in the type-2
  // record. From 121 come the due date and 13 digits of cents. The 27 at 384 joins the last digit
  // of account 39232 and its check digit 7.
  ConfereTrechos(Linhas[1], {{18, 37, "12345000000000000000"},
                             {38, 62, PreencheDireita("PED1234", 25)},
                             {63, 70, "12345679"},
                             {109, 110, "01"},
                             {121, 139, "2003250000000015025"},
                             {148, 150, "01N"},
                             {221, 238, "00012345678909JOãO"},
                             {382, 385, " I27"}});
  ConfereTrechos(Linhas[2], {{1, 1, "2"}, {18, 37, "00000000000000012345"}, {383, 385, "I27"}});
  // The count of 4 includes the trailer itself, and 15025 is the total of the titles in cents.
  ConfereTrechos(Linhas[3], {{1, 7, "9000004"}, {8, 20, "0000000015025"}});
}

TEST(SantanderCnab400, CarteiraEAgenciaCobradora) {
  struct Caso {
    TVEZuResponEmissao Emissao;
    std::string Carteira, Agencia;
  };
  // The issuer of the slip decides both fields: code 5 with agency 0278 and digit 5 when the
  // client issues it, code 1 with a zeroed agency when the bank does.
  const Caso Casos[] = {{tbCliEmite, "5", "02785"}, {tbBancoEmite, "1", "00000"}};
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Carteira);
    TVEZuBoleto Boleto;
    PreparaSantanderCnab400(Boleto);
    Boleto.Cedente.ResponEmissao = C.Emissao;
    const std::vector<std::string> Linhas =
        RemessaSantanderCnab400(Boleto, NovoTituloSantanderCnab400(Boleto));
    ConfereTrechos(Linhas[1], {{108, 108, C.Carteira}, {143, 147, C.Agencia}});
  }
}

TEST(SantanderCnab400, MultaEMensagens) {
  struct Caso {
    double Multa;
    std::vector<std::string> Mensagem;
    std::string CodigoMulta, Percentual, Primeira, Segunda, Terceira;
  };
  // The type-2 record takes three messages of 50 positions, so the fourth is dropped. They go out
  // in capitals and without accents. With no fine the code is 0 instead of 4, and with no messages
  // the numbers 01 and 02 stay in place before blank texts.
  const Caso Casos[] = {
      {2, {"Não receber após", "linha 2", "linha 3", "linha 4"}, "4", "0200",
       "NAO RECEBER APOS", "LINHA 2", "LINHA 3"},
      {0, {}, "0", "0000", "", "", ""},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.CodigoMulta);
    TVEZuBoleto Boleto;
    PreparaSantanderCnab400(Boleto);
    TVEZuTitulo& T = NovoTituloSantanderCnab400(Boleto);
    T.PercentualMulta = Currency::DeDuplo(C.Multa);
    T.Mensagem = C.Mensagem;
    const std::vector<std::string> Linhas = RemessaSantanderCnab400(Boleto, T);
    EXPECT_TRUE(LargurasCorretas(Linhas, 400));
    ConfereTrechos(Linhas[1], {{78, 78, C.CodigoMulta}, {79, 82, C.Percentual}});
    ConfereTrechos(Linhas[2], {{48, 49, "01"},
                               {50, 99, PreencheDireita(C.Primeira, 50)},
                               {100, 101, "02"},
                               {102, 151, PreencheDireita(C.Segunda, 50)},
                               {154, 203, PreencheDireita(C.Terceira, 50)}});
  }
}

TEST(SantanderCnab400, ProtestoNasInstrucoes) {
  struct Caso {
    std::string Instrucao1, Instrucoes;
  };
  // Protest instruction 06 takes the first free slot of the two: 0600 when both are empty, 0206
  // when 02 already holds the first.
  const Caso Casos[] = {{"", "0600"}, {"02", "0206"}};
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Instrucoes);
    TVEZuBoleto Boleto;
    PreparaSantanderCnab400(Boleto);
    TVEZuTitulo& T = NovoTituloSantanderCnab400(Boleto);
    // The distance from the due date is what the record carries, here 10 at 392.
    T.DataProtesto = T.Vencimento() + 10;
    T.Instrucao1 = C.Instrucao1;
    const std::vector<std::string> Linhas = RemessaSantanderCnab400(Boleto, T);
    ConfereTrechos(Linhas[1], {{157, 160, C.Instrucoes}, {392, 393, "10"}});
    // The slot is chosen for the record alone. The title keeps its own instructions, so building
    // the record again gives the same result.
    EXPECT_EQ(T.Instrucao1, C.Instrucao1);
    EXPECT_EQ(T.Instrucao2, "");
  }
}

TEST(SantanderCnab400, RodapeDeRemessaVazia) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab400(Boleto);
  std::vector<std::string> Linhas;
  // The trailer depends on the lines before it, so an empty list is refused instead of producing a
  // trailer of zeros.
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaRodapeRemessa400(Linhas); }),
            "Remessa sem registros: o rodapé vem depois do cabeçalho e dos títulos.");
}

// A return detail of the tests' beneficiary with the code, the count of
// motives and their codes.
std::string DetalheRetorno(const std::string& Codigo, const std::string& Quantidade = "00",
                           const std::string& Motivos = "",
                           const std::string& Documento = "11222333000181") {
  // The account is split in this layout: 00003923 at 22 and, at 384, its last digit 2 and check
  // digit 7. Interest is in two parts as well, 1.50 at 202 and 2.00 at 267, which the reader adds
  // up to 3.50. With the title's 150.25 that makes the 153.75 at 254.
  return MontaLinha(400, {{1, "102" + Documento + "0278" + "00003923"},
                          {38, "PED1234"},
                          {63, "1234567"},
                          {108, "5"},
                          {109, Codigo},
                          {111, "050325"},
                          {117, "NF1234"},
                          {135, Quantidade + Motivos},
                          {147, "200325"},
                          {153, "0000000015025"},
                          {174, "01"},
                          {202, "0000000000150"},
                          {254, "0000000015375"},
                          {267, "0000000000200"},
                          {294, "N"},
                          {296, "060325"},
                          {302, "JOAO"},
                          {384, "27"}});
}

std::vector<std::string> RetornoSantanderCnab400(int Banco, const std::string& Detalhe) {
  return {CabecalhoRetorno400(Banco), Detalhe, MontaLinha(400, {{1, "9"}})};
}

TEST(SantanderCnab400, LeituraDoRetorno) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab400(Boleto);
  // Bank code 353 is accepted here as well as 33. The count 03 tells the reader to cut three
  // motives of three digits out of 001003023.
  Boleto.Banco.BancoClass().LeRetorno400(
      RetornoSantanderCnab400(353, DetalheRetorno("03", "03", "001003023")));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.NossoNumero(), "000001234567");
  // The single digit 5 at position 108, filled with zeros to three.
  EXPECT_EQ(T.Carteira(), "005");
  EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoRegistroRecusado);
  EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto("150.25"));
  EXPECT_EQ(T.ValorMoraJuros, Currency::DeTexto("3.50"));
  EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("153.75"));
  EXPECT_EQ(T.DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(T.EspecieDoc, "DM");
  EXPECT_EQ(T.Aceite, acNao);
  EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"001", "003", "023"}));
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"001-NOSSO NUMERO NAO NUMERICO",
                                      "003-DATA VENCIMENTO NAO NUMERICA",
                                      "023 - Outros Motivos"}));
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "4567890");  // checked, not taken
}

TEST(SantanderCnab400, MotivosSoComQuantidade) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab400(Boleto);
  // The motive codes are in the line, but the count before them is 00 and the count decides.
  Boleto.Banco.BancoClass().LeRetorno400(
      RetornoSantanderCnab400(33, DetalheRetorno("02", "00", "001003023")));
  EXPECT_TRUE(Boleto.ListadeBoletos.PegaTitulo(0).MotivoRejeicaoComando.empty());
}

TEST(SantanderCnab400, RetornosRecusados) {
  struct Caso {
    const char* Nome;
    std::vector<std::string> Linhas;
    std::string Mensagem;
  };
  // Bank, document and account are each checked. In the third case 00001234 joined to the 2 at 384
  // gives account 12342, shown with 11 digits. A header alone is refused because the beneficiary
  // is read from a detail.
  const Caso Casos[] = {
      {"outro banco", RetornoSantanderCnab400(341, DetalheRetorno("02")),
       "retorno.retnão é um arquivo de retorno do BANCO SANTANDER"},
      {"outro CNPJ", RetornoSantanderCnab400(33, DetalheRetorno("02", "00", "", "99888777000166")),
       "CNPJ\\CPF: 99888777000166 do arquivo não corresponde aos dados do Cedente!"},
      {"outra conta",
       RetornoSantanderCnab400(
           33, MontaLinha(400, {{1, "10211222333000181027800001234"}, {384, "27"}})),
       "Agencia: 0278 \\ Conta: 00000012342 do arquivo não correspondem aos dados do Cedente!"},
      {"só o cabeçalho",
       {CabecalhoRetorno400(33)},
       "retorno.ret: retorno sem registro de detalhe de onde ler o cedente."},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaSantanderCnab400(Boleto);
    NovoTituloSantanderCnab400(Boleto);
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400(C.Linhas); }), C.Mensagem);
    // A refused return leaves the data as it was: the title added above is still listed and the
    // name has not become the file's.
    EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    EXPECT_EQ(Boleto.Cedente.Nome, "Empresa Ação Ltda");
  }
}

TEST(SantanderCnab400, CedenteDoArquivo) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab400(Boleto);
  Boleto.LeCedenteRetorno = true;
  // This account does not match the file's. With LeCedenteRetorno on, that is no reason to refuse:
  // the file's account takes its place.
  Boleto.Cedente.AtribuiConta("1");
  Boleto.Banco.BancoClass().LeRetorno400(RetornoSantanderCnab400(33, DetalheRetorno("06")));
  EXPECT_EQ(Boleto.Cedente.Nome, "EMPRESA ACAO LTDA");
  EXPECT_EQ(Boleto.Cedente.Conta(), "00000039232");
  EXPECT_EQ(Boleto.Cedente.ContaDigito, "7");
  // DetalheRetorno writes no agency digit, and the beneficiary ends with 0 instead of the 5 that
  // the remittances show.
  EXPECT_EQ(Boleto.Cedente.AgenciaDigito, "0");
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "00001    ");
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).Ocorrencia.Tipo, toRetornoLiquidado);
}

}  // namespace
