// Banco do Nordeste: the nosso-número digit, barcodes of published slips,
// printed fields, the CNAB 400 remittance, the return with its motive flags
// and a round trip.
#include <gtest/gtest.h>

#include <functional>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "boleto/banks/Nordeste.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The defaults are the beneficiary of the first published slip: agency 0016, account 0001193,
// digit 2. PreparaCedente runs first, so the three assignments after it stand.
// CabecalhoRetornoNordeste writes the same agency and account, so a boleto prepared with the
// defaults passes the beneficiary check when a return is read.
void PreparaNordeste(TVEZuBoleto& Boleto, const std::string& Agencia = "0016",
                     const std::string& Conta = "0001193", const std::string& Digito = "2") {
  PreparaCedente(Boleto, cobBancoDoNordeste);
  Boleto.Cedente.AtribuiAgencia(Agencia);
  Boleto.Cedente.AtribuiConta(Conta);
  Boleto.Cedente.ContaDigito = Digito;
}

// Adds a title to Boleto's list and returns a reference to it, so the caller can change fields
// before a record is built. Each call leaves one more title in the list, which matters to tests
// that count them. Valor is decimal text, so "150" means 150.00 and ends up as 15000 cents in the
// remittance.
TVEZuTitulo& NovoTituloNordeste(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                                TDateTime Vencimento = EncodeDate(2025, 3, 20),
                                const char* Valor = "150", const std::string& Carteira = "01") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF123";
  T.SeuNumero = "PED-1";
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(Vencimento);
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Complemento = "sala 3";
  T.Sacado.Cidade = "Fortaleza";
  T.Sacado.UF = "CE";
  T.Sacado.CEP = "60160-230";
  return T;
}

// Builds one detail record for field checks. The placeholder string takes the header's place at
// index 0, so the detail lands at index 1, as in a real remittance. at(1) throws if no record was
// appended.
std::string DetalheDeNordeste(TVEZuBoleto& Boleto, const TVEZuTitulo& T) {
  std::vector<std::string> Remessa{"cabecalho"};
  Boleto.Banco.BancoClass().MontaDetalheRemessa400(T, Remessa);
  return Remessa.at(1);
}

}  // namespace

// The expected digits follow modulo 11 with weights 2 to 8 from the right. For 0000053 the sum is
// 3*2 + 5*3 = 21, the remainder is 10 and the digit is 11 - 10 = 1. When the remainder is 1 the
// subtraction gives 10, which is written as 0: 0000006 sums to 12 and 1961005 to 122, both with
// remainder 1.
TEST(Nordeste, DigitoDoNossoNumero) {
  const struct {
    const char *NossoNumero, *Digito;
  } Casos[] = {
      {"0000001", "9"}, {"1234567", "9"}, {"0000005", "1"}, {"0000006", "0"}, {"9061138", "1"},
      {"0000010", "8"}, {"0020572", "9"}, {"1961005", "0"}, {"0000053", "1"}, {"1297105", "7"},
  };
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(NovoTituloNordeste(Boleto, C.NossoNumero)),
              C.Digito);
  }
}

// Slips the bank published: agency, account, nosso número, due date, value.
TEST(Nordeste, CodigoDeBarrasDeBoletosPublicados) {
  // The 44 positions are bank 004, currency 9, check digit, due-date factor (4), value in cents
  // (10), agency (4), account (7) and its digit, nosso número (7) and its digit, printed carteira
  // (2) and 000. In the first row 21/10/2009 is 4397 days after 07/10/1997, hence 4397, and
  // 1000.00 becomes 0000100000. The second row also covers a remainder of 0: 0002720 sums to 44
  // and its digit is 0.
  const struct {
    const char *Agencia, *Conta, *Digito, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *CodigoBarras, *Linha;
  } Casos[] = {
      {"0016", "0001193", "2", "0000053", EncodeDate(2009, 10, 21), "1000",
       "00491439700001000000016000119320000053121000",
       "00490.01605 00119.320000 00531.210003 1 43970000100000"},
      {"0016", "0001193", "2", "0002720", EncodeDate(2012, 9, 8), "54",
       "00497545000000054000016000119320002720021000", ""},
      {"0259", "0008549", "3", "0000001", EncodeDate(2017, 1, 17), "1.01",
       "00492704200000001010259000854930000001921000", ""},
      {"0275", "0000253", "5", "0000005", EncodeDate(2016, 7, 28), "2807.75",
       "00491686900002807750275000025350000005121000", ""},
  };
  // A new boleto for each row is needed because agency, account and digit differ between the
  // slips.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.CodigoBarras);
    TVEZuBoleto Boleto;
    PreparaNordeste(Boleto, C.Agencia, C.Conta, C.Digito);
    const TVEZuTitulo& T = NovoTituloNordeste(Boleto, C.NossoNumero, C.Vencimento, C.Valor);
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.CodigoBarras);
    // An empty Linha means the row has no typed line to compare, so only its barcode is checked.
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.BancoClass().MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(Nordeste, CamposImpressos) {
  const struct {
    const char *Carteira, *Impressa;
  } Casos[] = {
      {"01", "21"}, {"04", "21"}, {"02", "41"}, {"05", "41"},
      {"06", "31"}, {"I", "51"},  {"03", "03"},
  };
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Carteira);
    const TVEZuTitulo& T =
        NovoTituloNordeste(Boleto, "1", EncodeDate(2025, 3, 20), "150", C.Carteira);
    EXPECT_EQ(Boleto.Banco.BancoClass().PegaCarteiraImpressa(T), C.Impressa);
    // Offset 39 counts from zero, so this reads positions 40 and 41 of the barcode. The bars must
    // carry the printed code and not the carteira assigned to the title.
    EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T).substr(39, 2), C.Impressa);
  }
  const TVEZuTitulo& T = NovoTituloNordeste(Boleto, "1");
  // The assigned "1" is padded to seven digits before printing, and its digit is 11 - 1*2 = 9.
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "0000001-9");
  EXPECT_EQ(Boleto.Banco.BancoClass().PegaAgenciaContaImpressa(T), "0016 / 0001193-2");
}

// Builds header, detail and trailer in file order, because the last six positions of each record
// hold its sequence number: 000001, 000002, 000003. Positions passed to ConfereTrechos count from
// 1 and include both ends.
TEST(Nordeste, Remessa) {
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  TVEZuTitulo& T = NovoTituloNordeste(Boleto, "53");
  T.Mensagem = {"Não receber após o vencimento"};
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  // The 7 appears nowhere in the expected header, although the four ranges checked below cover all
  // of its 400 positions.
  Banco.MontaCabecalhoRemessa400(7, Remessa);
  Banco.MontaDetalheRemessa400(T, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 3u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  // Agency and account are separated by two zeros: 0016, 00, 0001193, then the digit 2 at position
  // 40. The company name is in capitals but keeps its accents.
  ConfereTrechos(Remessa[0], {{1, 46,
                               "01REMESSA01COBRANCA       0016000001193"
                               "2" +
                                   Brancos(6)},
                              {47, 76, PreencheDireita("EMPRESA AÇÃO LTDA", 30)},
                              {77, 100, "004B. DO NORDESTE 030325"},
                              {101, 400, Brancos(294) + "000001"}});
  // Position 70 holds the nosso número digit, 108 the code for who issues the slip under which
  // kind of title, 109-110 the command, and 127-139 the value in cents. Street and number share 40
  // positions, and the complement has its own 12. The 99 at 392-393 is what a title without
  // protest days gets.
  ConfereTrechos(
      Remessa[1],
      {{1, 37,
        "1" + Brancos(16) +
            "0016000001193"
            "2"
            "00" +
            Brancos(4)},
       {38, 70,
        PreencheDireita("PED-1", 25) + "0000053"
                                       "1"},
       {71, 107, Zeros(29) + Brancos(8)},
       {108, 126,
        "4"
        "01"
        "NF123     "
        "200325"},
       {127, 160,
        "0000000015000" + Zeros(7) +
            " 01N010325"
            "0000"},
       {219, 234,
        "02"
        "11222333000181"},
       {235, 274, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
       {275, 326, PreencheDireita("RUA DAS FLORES 12", 40) + PreencheDireita("SALA 3", 12)},
       {327, 351, "60160230" + PreencheDireita("FORTALEZA", 15) + "CE"},
       {352, 391, PreencheDireita("NÃO RECEBER APÓS O VENCIMENTO", 40)},
       {392, 400, "990000002"}});
  EXPECT_EQ(Remessa[2], "9" + Brancos(393) + "000003");
}

// Each row changes one aspect of an otherwise standard boleto and title, then compares only the
// positions it affects. Inicio and Fim count from 1 and are both included.
TEST(Nordeste, CamposDoDetalhe) {
  const struct {
    const char* Caso;
    // The callback gets both objects because some fields come from the title and others, such as
    // the account or who issues the slip, from the beneficiary.
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Altera;
    size_t Inicio, Fim;
    const char* Esperado;
  } Casos[] = {
      {"só a segunda instrução",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // A blank first instruction must become 00 and leave the second in its own place, so " "
         // and "5" give 0005 and not 0500.
         T.Instrucao1 = " ";
         T.Instrucao2 = "5";
       },
       157, 160, "0005"},
      {"duas instruções",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // Each instruction fills two positions with a leading zero, so "1" and "12" become 01 and
         // 12.
         T.Instrucao1 = "1";
         T.Instrucao2 = "12";
       },
       157, 160, "0112"},
      {"multa de 2,5%", [](TVEZuBoleto&, TVEZuTitulo& T) { T.PercentualMulta = Currency::DeTexto("2.5"); }, 32, 33,
       "02"},
      {"multa fixa de 3,00 em 150,00",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // The record has room only for a whole percentage, so a fixed fine is converted against
         // the title value: 3.00 of 150.00 is 2%, written 02. The row before it shows the fraction
         // being dropped, with 2.5% also written as 02.
         T.PercentualMulta = Currency(3);
         T.MultaValorFixo = true;
       },
       32, 33, "02"},
      {"multa fixa em título de valor 0",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency(3);
         T.MultaValorFixo = true;
         // With a value of zero there is nothing to take a percentage of, so the field must be 00
         // instead of the result of a division by zero.
         T.AtribuiValorDocumento(Currency());
       },
       32, 33, "00"},
      {"protesto em 5 dias", [](TVEZuBoleto&, TVEZuTitulo& T) { T.DiasDeProtesto = 5; }, 392, 393,
       "05"},
      {"conta com pontuação",
       [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.AtribuiConta("12.345-6"); }, 24, 30, "0123456"},
      {"simples, banco emite",
       [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.ResponEmissao = tbBancoEmite; }, 108, 108, "1"},
      {"vinculada, banco emite",
       [](TVEZuBoleto& B, TVEZuTitulo&) {
         // Position 108 combines two settings. When the bank issues, a simple title gives 1 and a
         // linked one 2; when the client issues, they give 4 and 5. The caucionada row gives the
         // letter I, so the field is not always numeric.
         B.Cedente.CaracTitulo = tcVinculada;
         B.Cedente.ResponEmissao = tbBancoEmite;
       },
       108, 108, "2"},
      {"vinculada, cliente emite",
       [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.CaracTitulo = tcVinculada; }, 108, 108, "5"},
      {"caucionada", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.CaracTitulo = tcCaucionada; },
       108, 108, "I"},
      {"CEP sem traço", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.CEP = "1310100"; }, 327, 334,
       "01310100"},
      {"espécie DS", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = " DS "; }, 148, 150, "12N"},
      {"espécie própria", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "DP"; }, 148, 149,
       "DP"},
      {"aceite", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Aceite = acSim; }, 150, 150, "S"},
      {"pessoa física", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.Pessoa = pFisica; }, 219, 220,
       "01"},
      {"outra pessoa", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Sacado.Pessoa = pOutras; }, 219, 220,
       "99"},
      {"baixa", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; }, 109, 110,
       "02"},
      {"desconto",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // Date and value are neighbours, 174-179 and 180-192, so one range checks both. 5.00 is
         // written as 500 cents in 13 digits.
         T.ValorDesconto = Currency::DeTexto("5");
         T.DataDesconto = EncodeDate(2025, 3, 15);
       },
       174, 192,
       "150325"
       "0000000000500"},
      {"data de desconto antiga",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.DataDesconto = EncodeDate(1999, 12, 31); }, 174, 179,
       "000000"},
  };
  // Rows must not affect each other, so every one gets its own boleto and title before Altera
  // runs.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaNordeste(Boleto);
    TVEZuTitulo& T = NovoTituloNordeste(Boleto, "1");
    C.Altera(Boleto, T);
    const std::string Detalhe = DetalheDeNordeste(Boleto, T);
    // The record contains accented letters, which take more than one byte in UTF-8. The width is
    // therefore counted in characters; size() would give more than 400.
    EXPECT_EQ(Utf8::Tamanho(Detalhe), 400u);
    EXPECT_EQ(Posicoes(Detalhe, C.Inicio, C.Fim), C.Esperado);
  }
}

// Checks the code tables in both directions. The two directions do not mirror each other
// everywhere: some inputs fall back to a default code.
TEST(Nordeste, ComandosEOcorrencias) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    int Codigo;
  } Comandos[] = {
      {toRemessaBaixar, 2},
      {toRemessaConcederAbatimento, 4},
      {toRemessaCancelarAbatimento, 5},
      {toRemessaAlterarVencimento, 6},
      {toRemessaProtestar, 9},
      {toRemessaCancelarInstrucaoProtestoBaixa, 18},
      {toRemessaCancelarInstrucaoProtesto, 19},
      {toRemessaAlterarNumeroControle, 8},
      {toRemessaOutrasOcorrencias, 31},
      {toRemessaRegistrar, 1},
  };
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  for (const auto& C : Comandos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(CodigoComandoRemessa400(C.Tipo), ZerosEsquerda(C.Codigo, 2));
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrenciaRemessa(C.Codigo),
              C.Codigo == 1 ? toRemessaRegistrar : C.Tipo);
  }
  // A command without a code of its own in this table falls back to 01, the same code as
  // registering a title.
  EXPECT_EQ(CodigoComandoRemessa400(toRemessaConcederDesconto), "01");

  // The last row shows the fallback: code 99 is read as toRetornoOutrasOcorrencias, but turning
  // that type back into a code gives 02, and its description is empty.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char *CodigoDoTipo, *Texto;
  } Ocorrencias[] = {
      {2, toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {4, toRetornoAlteracaoUsoCedente, "04", "04-Alteraçao"},
      {6, toRetornoLiquidado, "06", "06-Liquidação normal"},
      {10, toRetornoBaixaPorProtesto, "10", "10-Devolvido/Protestado"},
      {22, toRetornoAlteracaoSeuNumero, "22", "22-Alteração de Seu Número"},
      {51, toRetornoRegistroRecusado, "51", "51-Entrada Rejeitada"},
      {99, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const auto& C : Ocorrencias) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoDoTipo);
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // Numeric motives use other texts than the positional flags: 76 here gives "76 - Outros
  // Motivos", while flag 76 in MotivosPorPosicao describes a wrong nosso número. The two lookups
  // cannot replace each other.
  EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(toRetornoRegistroConfirmado, 76),
            "76 - Outros Motivos");
  EXPECT_EQ(Boleto.Banco.DescreveMotivoRejeicao(toRetornoRegistroRecusado, 8),
            "Nosso numero invalido");
}

namespace {

// Positions count from 1. LeRetorno shows where these fields go: 95 is the file date, 109 the file
// number (00042 is read as 42) and 120 the credit date of the launch. Passing another bank code
// yields a file that the reader must refuse.
std::string CabecalhoRetornoNordeste(const std::string& Banco = "004") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27,
                           "0016000001193"
                           "2"},
                          {47, "EMPRESA ACAO LTDA"},
                          {77, Banco},
                          {95, "030325"},
                          {109, "00042"},
                          {120, "050325"}});
}

// Tests name only the fields they change and inherit the rest. Designated initializers must follow
// declaration order, so moving a member here can stop the calls below from compiling. Values are
// digits in cents: 15000 is 150.00.
struct TDetalheNordeste {
  std::string NossoNumero = "0000053", Codigo = "02", Ocorrencia = "040325", Seu = "PED-1",
              Documento = "NF123", Carteira = "4", Vencimento = "200325", Valor = "15000",
              Recebido = "0", Inscricao = "02";
  std::vector<TCampoLinha> Flags;
};

// Builds the base record first and then lays the flags over it. The amounts at 176 and 189 are
// fixed at 2.50 and 1.00, which LeRetorno expects as collection cost and other expenses.
std::string DetalheRetornoNordeste(const TDetalheNordeste& D) {
  std::string Linha = MontaLinha(400, {{1, "1" + D.Inscricao + "11222333000181"},
                                       {38, D.Seu},
                                       {63, D.NossoNumero},
                                       {108, D.Carteira},
                                       {109, D.Codigo},
                                       {111, D.Ocorrencia},
                                       {117, D.Documento},
                                       {147, D.Vencimento},
                                       {153, PreencheEsquerda(D.Valor, 13)},
                                       {176, "0000000000250"},
                                       {189, "0000000000100"},
                                       {254, PreencheEsquerda(D.Recebido, 13)}});
  // Overwrites as many bytes as the flag text has, so the line keeps its 400 positions. Flag
  // positions count from 1, hence the - 1.
  for (const TCampoLinha& Flag : D.Flags)
    Linha.replace(Flag.Posicao - 1, Flag.Texto.size(), Flag.Texto);
  return Linha;
}

const std::string Rodape = MontaLinha(400, {{1, "9"}});

}  // namespace

// A motive's number is its position minus 279: position 280 is motive 01 and 355 is motive 76.
// Only the character 1 counts as a flag. "110325" at 296 sets motives 17 and 18, while its 0, 3, 2
// and 5 set nothing. For a paid title (06), positions 296-301 hold the credit date instead and
// must not yield motives, yet flags outside that range still count.
TEST(Nordeste, MotivosPorPosicao) {
  const struct {
    const char* Caso;
    std::string Codigo;
    std::vector<TCampoLinha> Flags;
    std::vector<std::string> Textos;
    TDateTime DataCredito;
  } Casos[] = {
      {"entrada rejeitada",
       "51",
       {{280, "1"}, {355, "1"}},
       {"01-Falta valor do IOC.", "76-Nosso número/ dígito com erro."},
       0},
      {"liquidado: a data de crédito não é motivo",
       "06",
       {{296, "110325"}},
       {},
       EncodeDate(2025, 3, 11)},
      {"entrada confirmada com os mesmos caracteres",
       "02",
       {{296, "110325"}},
       {"17-Falta Valor do Título.", "18-Vencimento Inválido."},
       0},
      {"liquidado com motivo fora da data",
       "06",
       {{302, "1"}, {356, "1"}},
       {"23-Falta Valor Desconto.", "77-Dias vencidos superior ao prazo de devolução."},
       0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    PreparaNordeste(Boleto);
    Boleto.Banco.BancoClass().LeRetorno400(
        {CabecalhoRetornoNordeste(), DetalheRetornoNordeste({.Codigo = C.Codigo, .Flags = C.Flags}),
         Rodape});
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, C.Textos);
    // Positional motives fill only the description list; the list of codes stays empty.
    EXPECT_TRUE(T.MotivoRejeicaoComando.empty());
    EXPECT_EQ(T.DataCredito, C.DataCredito);
  }
  // 279 and 357 lie just outside the flag range 280-356, and both must give an empty text.
  EXPECT_EQ(TVEZuBancoNordeste::DescreveMotivoPosicao(279), "");
  EXPECT_EQ(TVEZuBancoNordeste::DescreveMotivoPosicao(357), "");
}

TEST(Nordeste, LeRetorno) {
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  // The record that starts with 4 must be skipped, so four records after the header give only two
  // titles. Each detail also has one zeroed date: the occurrence in the first, the due date in the
  // second.
  Boleto.Banco.BancoClass().LeRetorno400(
      {CabecalhoRetornoNordeste(),
       DetalheRetornoNordeste({.Codigo = "06", .Ocorrencia = "000000", .Recebido = "15110"}),
       MontaLinha(400, {{1, "4"}}), DetalheRetornoNordeste({.Vencimento = "000000"}), Rodape});
  EXPECT_EQ(Boleto.NumeroArquivo, 42);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 5));
  // Without LeCedenteRetorno the beneficiary is checked, not taken.
  EXPECT_EQ(Boleto.Cedente.AgenciaDigito, "5");
  EXPECT_EQ(Boleto.Cedente.Nome, "Empresa Ação Ltda");
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.NossoNumero(), "0000053");
  // The file has the one-digit code 4 at position 108, which is read as carteira 04.
  EXPECT_EQ(Pago.Carteira(), "04");
  EXPECT_EQ(Pago.SeuNumero, "PED-1");
  EXPECT_EQ(Pago.NumeroDocumento, "NF123");
  EXPECT_EQ(Pago.Ocorrencia.Tipo, toRetornoLiquidado);
  // A date of 000000 is read as 0 and does not raise an error.
  EXPECT_EQ(Pago.DataOcorrencia, 0);
  EXPECT_EQ(Pago.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(Pago.ValorDocumento(), Currency::DeTexto("150"));
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("151.1"));
  EXPECT_EQ(Pago.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  EXPECT_EQ(Pago.ValorOutrasDespesas, Currency::DeTexto("1"));
  const TVEZuTitulo& Entrada = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Entrada.DataOcorrencia, EncodeDate(2025, 3, 4));
  // A zeroed due date leaves the title with the value it had when created. The comparison itself
  // adds a title to the list, so it has to come after the count of 2.
  EXPECT_EQ(Entrada.Vencimento(), Boleto.CriaTituloNaLista().Vencimento());
}

TEST(Nordeste, RetornoSemTitulosOuDeOutros) {
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  // The name ends in a space, and the expected message has exactly one space between name and
  // text.
  Boleto.NomeArqRetorno = "ret.txt ";
  NovoTituloNordeste(Boleto, "1");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoRetornoNordeste("237"), Rodape});
            }),
            "ret.txt não é um arquivo de retorno do Banco do Nordeste");
  // A refused file must leave the titles already in the list alone. The same holds for the account
  // mismatch below, so the reader may clear the list only after these checks have passed.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  Boleto.Cedente.AtribuiConta("77777");
  EXPECT_EQ(MensagemDe([&] {
              Banco.LeRetorno400({CabecalhoRetornoNordeste(), DetalheRetornoNordeste({}), Rodape});
            }),
            "Agencia: 0016 \\ Conta: 0001193 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);

  // Restoring the account makes the header acceptable again. A valid return without details
  // succeeds and empties the list, removing the title created above.
  Boleto.Cedente.AtribuiConta("0001193");
  Banco.LeRetorno400({CabecalhoRetornoNordeste(), Rodape});
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 0u);
}

TEST(Nordeste, RetornoComCedenteDoArquivo) {
  TVEZuBoleto Boleto;
  // Agency and account differ from the file on purpose. With LeCedenteRetorno set, the reader
  // replaces them instead of raising the mismatch seen in RetornoSemTitulosOuDeOutros.
  PreparaNordeste(Boleto, "0099", "0000077", "1");
  Boleto.LeCedenteRetorno = true;
  Boleto.Cedente.TipoInscricao = pFisica;
  Boleto.Banco.BancoClass().LeRetorno400(
      {CabecalhoRetornoNordeste(), DetalheRetornoNordeste({}), Rodape});
  const TVEZuCedente& C = Boleto.Cedente;
  EXPECT_EQ(C.Nome, "EMPRESA ACAO LTDA");
  EXPECT_EQ(C.Agencia(), "0016");
  EXPECT_EQ(C.AgenciaDigito, "0");
  EXPECT_EQ(C.Conta(), "0001193");
  EXPECT_EQ(C.ContaDigito, "2");
  // Registration type and number come from the detail record, where 02 means a company; the header
  // built here has neither. Without a detail, this test would have no source for them.
  EXPECT_EQ(C.TipoInscricao, pJuridica);
  EXPECT_EQ(SoDigitos(C.CNPJCPF()), "11222333000181");
}

TEST(Nordeste, IdaEVolta) {
  TVEZuBoleto Boleto;
  PreparaNordeste(Boleto);
  TVEZuTitulo& T = NovoTituloNordeste(Boleto, "53");
  T.Mensagem = {"Não receber após o vencimento"};
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(1, Remessa);
  Banco.MontaDetalheRemessa400(T, Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const PastaTemporaria Pasta;
  // Must be set before MontaNomeArquivoRemessa is called, so that the generated name points into
  // the temporary folder.
  Boleto.DirArqRemessa = Pasta.Caminho().string();
  const std::string Caminho = Banco.MontaNomeArquivoRemessa();
  GravaArquivoRemessa(Boleto, Caminho, Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Caminho);
  // Accented text must survive writing and reading unchanged. ASSERT stops the test here, because
  // the replies below are cut out of Gravada.
  ASSERT_EQ(Gravada, Remessa);

  // Entered, paid and, in another answer, rejected: from the remittance's own fields.
  const std::string& Linha = Gravada[1];
  // Copies the identifying fields from the remittance record into a reply, so a shifted column on
  // either side breaks the comparison at the end. It captures Linha by reference and is used only
  // while Gravada is alive.
  const auto Resposta = [&](const std::string& Codigo, std::vector<TCampoLinha> Flags,
                            const std::string& Recebido) {
    return DetalheRetornoNordeste({.NossoNumero = Posicoes(Linha, 63, 69),
                                   .Codigo = Codigo,
                                   .Seu = Posicoes(Linha, 38, 62),
                                   .Documento = Posicoes(Linha, 111, 120),
                                   .Carteira = Posicoes(Linha, 108, 108),
                                   .Vencimento = Posicoes(Linha, 121, 126),
                                   .Valor = Posicoes(Linha, 127, 139),
                                   .Recebido = Recebido,
                                   .Flags = std::move(Flags)});
  };
  // Three answers to one and the same title. The reader must keep them as three entries, in file
  // order, and not merge them by nosso número.
  const std::vector<std::string> Retorno{CabecalhoRetornoNordeste(), Resposta("02", {}, "0"),
                                         Resposta("06", {{296, "060325"}}, "15000"),
                                         Resposta("51", {{280, "1"}, {355, "1"}}, "0"), Rodape};
  const std::string CaminhoRetorno = Pasta.Arquivo("retorno.ret");
  GravaArquivoRemessa(CaminhoRetorno, Retorno);

  TVEZuBoleto Lido;
  PreparaNordeste(Lido);
  TVEZuBancoClass& Leitor = Lido.Banco.BancoClass();
  Leitor.LeRetorno400(LeArquivoRetorno(CaminhoRetorno));
  // ASSERT protects the loop below, which reads indexes 0 to 2 of both the list and Esperados.
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
    Currency Recebido;
    TDateTime DataCredito;
    std::vector<std::string> Motivos;
  } Esperados[] = {
      {toRetornoRegistroConfirmado, "02-Entrada Confirmada", Currency(), 0, {}},
      {toRetornoLiquidado,
       "06-Liquidação normal",
       Currency::DeTexto("150"),
       EncodeDate(2025, 3, 6),
       {}},
      {toRetornoRegistroRecusado,
       "51-Entrada Rejeitada",
       Currency(),
       0,
       {"01-Falta valor do IOC.", "76-Nosso número/ dígito com erro."}},
  };
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Lida = Lido.ListadeBoletos.PegaTitulo(I);
    const auto& E = Esperados[I];
    EXPECT_EQ(Lida.NossoNumero(), T.NossoNumero());
    // The carteira does not come back as it was sent: the title has 01, the remittance writes 4 at
    // position 108, and the reader turns that into 04.
    EXPECT_EQ(Lida.Carteira(), "04");
    EXPECT_EQ(Lida.SeuNumero, T.SeuNumero);
    EXPECT_EQ(Lida.NumeroDocumento, T.NumeroDocumento);
    EXPECT_EQ(Lida.Vencimento(), T.Vencimento());
    EXPECT_EQ(Lida.ValorDocumento(), T.ValorDocumento());
    EXPECT_EQ(Lida.Ocorrencia.Tipo, E.Tipo);
    EXPECT_EQ(Leitor.DescreveTipoOcorrencia(Lida.Ocorrencia.Tipo), E.Texto);
    EXPECT_EQ(Lida.ValorRecebido, E.Recebido);
    EXPECT_EQ(Lida.DataCredito, E.DataCredito);
    EXPECT_EQ(Lida.DescricaoMotivoRejeicaoComando, E.Motivos);
  }
}
