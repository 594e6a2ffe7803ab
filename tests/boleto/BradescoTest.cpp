// The Bradesco family's boleto fields and remittance records.
#include "boleto/banks/Bradesco.h"

#include <gtest/gtest.h>

#include <functional>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// GoogleTest builds a new fixture for each TEST_F, so titles, counters and changed weights never
// pass from one test to the next. Within one test they do: titles gather in Boleto's list and the
// bank object keeps its state between calls.
class Bradesco : public ::testing::Test {
protected:
  // The kind of collection is a parameter so that a derived fixture can pick another bank of the
  // family. The default lets TEST_F construct this fixture without arguments.
  explicit Bradesco(TVEZuTipoCobranca Tipo = cobBradesco) { PreparaCedente(Boleto, Tipo); }

  // The downcast is unchecked. It holds only while the collection type given to the constructor
  // selects a class derived from TVEZuBancoBradesco; any other type would make each use undefined
  // behaviour.
  TVEZuBancoBradesco& Banco() {
    return static_cast<TVEZuBancoBradesco&>(Boleto.Banco.BancoClass());
  }

  // A title of carteira 09 due 10/03/2025, 150,00, to a payer in São Paulo.
  TVEZuTitulo& NovoTitulo(const std::string& NossoNumero) {
    // Every call appends another title. Tests keep using a reference after asking for a second
    // title, so the list must not move titles it already holds.
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("9");
    T.AtribuiNossoNumero(NossoNumero);
    T.NumeroDocumento = "1001";
    T.SeuNumero = "PED-1001";
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency(150));
    T.Sacado.Pessoa = pFisica;
    T.Sacado.NomeSacado = "José da Silva";
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Av. Paulista";
    T.Sacado.Numero = "1000";
    T.Sacado.Complemento = "ap 12";
    T.Sacado.Bairro = "Bela Vista";
    T.Sacado.Cidade = "São Paulo";
    T.Sacado.UF = "SP";
    T.Sacado.CEP = "01310-100";
    return T;
  }

  TVEZuBoleto Boleto;
};

// Runs the same helpers against another member of the family, whose header and details differ from
// Bradesco's.
class AthenaBradesco : public Bradesco {
protected:
  AthenaBradesco() : Bradesco(cobBancoAthenaBradesco) {}
};

}  // namespace

// The digit covers carteira 09 and the eleven-digit number, with weights 2 to 7 repeating from the
// right, so the 9 always weighs 7 and adds 63. Number 1 gives 65, remainder 10, digit 11 - 10 = 1.
// Number 2 gives 67, remainder 1, and the resulting 10 is written as P. Number 7 gives 77,
// remainder 0, digit 0.
TEST_F(Bradesco, DigitoDoNossoNumeroPodeSerP) {
  const struct {
    const char* NossoNumero;
    const char* Digito;
    const char* Impresso;
  } Casos[] = {
      {"00000000001", "1", "09/00000000001-1"},  // remainder 10
      {"00000000002", "P", "09/00000000002-P"},  // remainder 1
      {"00000000007", "0", "09/00000000007-0"},  // remainder 0
  };
  TVEZuTitulo& Titulo = NovoTitulo("");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    Titulo.AtribuiNossoNumero(C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(Titulo), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(Titulo), C.Impresso);
  }
}

// The code reads 237, 9, check digit 4, due factor 4869, value 0000828000, then the free field:
// agency 0278, carteira 06, number 00002125525, account 0039232 and a final 0. The factor is the
// count of days from 7 October 1997 to 5 February 2011.
TEST_F(Bradesco, CodigoDeBarrasELinhaDigitavelDeUmBoletoPublicado) {
  Boleto.Cedente.AtribuiConta("0039232");
  TVEZuTitulo& Titulo = NovoTitulo("2125525");
  Titulo.AtribuiCarteira("06");
  Titulo.AtribuiVencimento(EncodeDate(2011, 2, 5));
  Titulo.AtribuiValorDocumento(Currency(8280));
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(Titulo);
  EXPECT_EQ(Codigo, "23794486900008280000278060000212552500392320");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, Titulo),
            "23790.27804 60000.212559 25003.923205 4 48690000828000");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(Titulo), "06/00002125525-6");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagar preferencialmente nas agencias do BRADESCO");
}

// Both refused values are exactly as wide as their fields, "RG" for the carteira and "39232-7" for
// the account, so the code would still have 44 characters. A check of length alone would accept
// them; the characters have to be digits.
TEST_F(Bradesco, CodigoDeBarrasQueNaoTem44DigitosERecusado) {
  TVEZuTitulo& Titulo = NovoTitulo("123");
  Titulo.AtribuiCarteira("RG");  // kept as written: letters in the free field
  const std::string Mensagem =
      "O código de barras montado pelo leiaute do banco BRADESCO não tem 44 dígitos: confira a "
      "carteira, a agência, a conta e o nosso número do título.";
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(Titulo); }), Mensagem);
  Titulo.AtribuiCarteira("9");
  // "(nada)" is what MensagemDe returns when nothing is thrown. Checking the good carteira in
  // between shows that the second refusal comes from the account alone.
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(Titulo); }), "(nada)");
  Boleto.Cedente.AtribuiConta("39232-7");  // kept as written, hyphen and all
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(Titulo); }), Mensagem);
}

// An empty or all-zero number that the bank is to issue is written as twelve zeros, check digit
// included. Calculating the digit would give 3 instead: carteira 09 adds 63, remainder 8. Number
// 123 sums to 79, remainder 2, digit 9, whoever issues the boleto.
TEST_F(Bradesco, NossoNumeroDaRemessa) {
  const struct {
    TVEZuResponEmissao Emissao;
    const char* NossoNumero;
    const char* Posicoes71a82;
  } Casos[] = {
      {tbBancoEmite, "", "000000000000"},    {tbBancoEmite, "00000000000", "000000000000"},
      {tbBancoEmite, "123", "000000001239"},  // a number the title carries stays
      {tbCliEmite, "123", "000000001239"},   {tbCliEmite, "2", "00000000002P"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.NossoNumero) + "/" + std::to_string(C.Emissao));
    Boleto.Cedente.ResponEmissao = C.Emissao;
    const TVEZuTitulo& Titulo = NovoTitulo(C.NossoNumero);
    EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, {}), 71, 82), C.Posicoes71a82);
  }
  // A title whose nosso número was never set.
  Boleto.Cedente.ResponEmissao = tbCliEmite;
  // This title comes straight from the list, without NovoTitulo, so it has no carteira, dates or
  // payer either. The record must still be built, with zeros for the number even though the client
  // issues it.
  const TVEZuTitulo& SemNumero = Boleto.CriaTituloNaLista();
  EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(SemNumero, {}), 71, 82), "000000000000");
}

// The record's check digit follows each title's carteira and the layout's
// weights, as the digit of the boleto does; a bank-issued number of eleven
// digits is written with its digit too.
TEST_F(Bradesco, DigitoDaRemessaSegueCarteiraEPesos) {
  // The cases build on one another: each changes the same title, bank or beneficiary and keeps
  // what came before, so neither their order nor a single row can change without recalculating the
  // rows that follow. A digit remembered from an earlier state would fail here.
  TVEZuTitulo& Titulo = NovoTitulo("12345678901");
  TVEZuBancoBradesco& B = Banco();
  // A long carteira counts by its first two characters. Number 12345678901 adds 212, and "12" adds
  // 2x7 + 1x2, which makes 228, remainder 8, digit 3. With weights up to 9, carteira "87" and
  // number 98765432109 add 329, remainder 10, digit 1. Starting the weights at 3 makes it 350,
  // remainder 9, digit 2.
  const struct {
    const char* Mudanca;
    std::function<void()> Muda;
    const char* Posicoes71a82;
  } Casos[] = {
      {"nada", [] {}, "123456789010"},
      {"carteira", [&] { Titulo.AtribuiCarteira("6"); }, "12345678901P"},
      {"carteira longa", [&] { Titulo.AtribuiCarteira("12345678"); }, "123456789013"},
      {"outra carteira longa", [&] { Titulo.AtribuiCarteira("87654329"); }, "123456789019"},
      {"número", [&] { Titulo.AtribuiNossoNumero("98765432109"); }, "987654321094"},
      {"pesos até 9", [&] { B.ModuloMultiplicadorFinal = 9; }, "987654321091"},
      {"peso atual", [&] { B.ModuloMultiplicadorAtual = 3; }, "987654321092"},
      {"emitido pelo banco", [&] { Boleto.Cedente.ResponEmissao = tbBancoEmite; }, "987654321092"},
      {"de volta",
       [&] {
         // Putting carteira and weights back, with 0 making the weights start from 2 again, does
         // not bring back the first digit, because the number stays 98765432109: the sum is 291,
         // the remainder 5 and the digit 6.
         Titulo.AtribuiCarteira("9");
         B.ModuloMultiplicadorFinal = 7;
         B.ModuloMultiplicadorAtual = 0;
         Boleto.Cedente.ResponEmissao = tbCliEmite;
       },
       "987654321096"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mudanca);
    Caso.Muda();
    EXPECT_EQ(Posicoes(B.MontaRegistroTipo1(Titulo, {}), 71, 82), Caso.Posicoes71a82);
    // Adding 11 to the pointer leaves just the twelfth character, the digit. PegaDigitoNossoNumero
    // takes no title, so it is read right after the record is built and before another digit is
    // calculated.
    EXPECT_EQ(B.PegaDigitoNossoNumero(), std::string(Caso.Posicoes71a82 + 11));
    EXPECT_EQ(B.CalculaDigitoNossoNumero(Titulo), std::string(Caso.Posicoes71a82 + 11));
  }
}

// The record takes a flag 2 and a percentage with two decimals. A fixed fine is first turned into
// a share of the title's value: 10 on 200 is 5%, written 20500. With a value of zero there is
// nothing to divide by, so the percentage is 0, yet the flag stays because a fine was set. Without
// a fine even the flag is 0.
TEST_F(Bradesco, Multa) {
  const struct {
    double Multa;
    bool ValorFixo;
    const char* Valor;
    double Percentual;
    const char* Posicoes66a70;
  } Casos[] = {
      {10, true, "200", 5, "20500"},
      {2.5, false, "200", 2.5, "20250"},
      {10, true, "0", 0, "20000"},
      {0, false, "200", 0, "00000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Posicoes66a70);
    TVEZuTitulo& Titulo = NovoTitulo("1");
    Titulo.PercentualMulta = Currency::DeDuplo(C.Multa);
    Titulo.MultaValorFixo = C.ValorFixo;
    Titulo.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    EXPECT_EQ(Banco().PegaPercentualMulta(Titulo), Currency::DeDuplo(C.Percentual));
    EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, {}), 66, 70), C.Posicoes66a70);
  }
}

// Positions 157 to 160: the title's own codes, zeros for an empty one, or
// the instructions of a protest, a command "31" or a write-off.
TEST_F(Bradesco, InstrucoesDoRegistroTipo1) {
  TVEZuTitulo& Titulo = NovoTitulo("123");
  const TDateTime Vencimento = Titulo.Vencimento();
  // Instrucao2 fills 157 and 158 and Instrucao1 fills 159 and 160, trimmed and zero-filled, so "7"
  // and "3" give 0307 and " 8 " gives 0800. A protest writes 06 and its days, and wins over
  // command 31 and a write-off. A write-off puts its days in the second pair and leaves the first
  // to Instrucao2, as in 0430.
  const struct {
    const char* Nome;
    const char* Instrucao1;
    const char* Instrucao2;
    TVEZuTipoOcorrencia Tipo;
    int DiasProtesto, DiasBaixa;
    const char* Posicoes157a160;
  } Casos[] = {
      {"nenhuma", "", "", toRemessaRegistrar, 0, 0, "0000"},
      {"só a primeira", "6", "", toRemessaRegistrar, 0, 0, "0006"},
      {"só a segunda", "", " 8 ", toRemessaRegistrar, 0, 0, "0800"},
      {"as duas", "7", "3", toRemessaRegistrar, 0, 0, "0307"},
      {"protesto", "", "", toRemessaRegistrar, 5, 0, "0605"},
      {"comando 31", "7", "3", toRemessaOutrasOcorrencias, 0, 0, "9999"},
      {"baixa", "", "4", toRemessaRegistrar, 0, 30, "0430"},
      // Without codes of the title's own.
      {"comando 31 sem códigos", "", "", toRemessaOutrasOcorrencias, 0, 0, "9999"},
      {"protesto antes do comando 31", "", "", toRemessaOutrasOcorrencias, 5, 30, "0605"},
      {"baixa sem códigos", "", "", toRemessaRegistrar, 0, 30, "0030"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // One title serves all the cases, so each of these fields is set again every time, including
    // to empty or zero; otherwise a code or date from an earlier row would carry over.
    Titulo.Instrucao1 = C.Instrucao1;
    Titulo.Instrucao2 = C.Instrucao2;
    Titulo.Ocorrencia.Tipo = C.Tipo;
    // Zero stands for no date. The record shows the distance from the due date and not the date
    // itself, so the table holds days.
    Titulo.DataProtesto = C.DiasProtesto ? Vencimento + C.DiasProtesto : 0;
    Titulo.DataBaixa = C.DiasBaixa ? Vencimento + C.DiasBaixa : 0;
    EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, {}), 157, 160), C.Posicoes157a160);
  }
}

// Checks nearly the whole record, with a different value in each amount field so that two swapped
// fields would be noticed. Names keep their lower case here: capitals come later, when
// MontaDetalheRemessa400 or the file writer takes the record.
TEST_F(Bradesco, RegistroTipo1) {
  TVEZuTitulo& Titulo = NovoTitulo("123");
  Titulo.Ocorrencia.Tipo = toRemessaBaixar;
  Titulo.ValorDescontoDiaAntecipacao = Currency::DeTexto("0.10");
  Titulo.ValorMoraJuros = Currency::DeTexto("0.05");
  Titulo.DataDesconto = EncodeDate(2025, 3, 5);
  Titulo.ValorDesconto = Currency(3);
  Titulo.ValorAbatimento = Currency(2);
  Titulo.Instrucao1 = "6";
  // The payer's own message goes to 315 to 326, cut to 12 characters, and the title's first
  // message line to 335 to 394. Setting both shows that they do not share a field.
  Titulo.Sacado.Mensagem = "Cliente desde 2010";
  Titulo.Mensagem = {"Não receber após 30 dias"};
  // Three empty lines stand for what is already in the file. The builder uses only their count for
  // the record's own number, here 000004.
  const std::vector<std::string> Remessa(3);
  const std::string Registro = Banco().MontaRegistroTipo1(Titulo, Remessa);
  EXPECT_TRUE(LargurasCorretas({Registro}, 400));
  // Positions 22 to 37 join carteira 009, agency 00278, account 0039232 and digit 7, each
  // zero-filled to its own width. Amounts are in cents, so 150.00 becomes 0000000015000 and
  // interest of 0.05 becomes 0000000000005.
  ConfereTrechos(Registro, {
                               {1, 21, "1" + Zeros(20)},
                               {22, 37, "0090027800392327"},
                               {38, 62, "PED-1001" + Brancos(17)},
                               {63, 70, "00000000"},
                               {71, 82, "000000001239"},
                               {83, 92, "0000000010"},
                               {93, 108, "2" + Brancos(12) + "2  "},
                               {109, 110, "02"},
                               {111, 120, "1001      "},
                               {121, 126, "100325"},
                               {127, 139, "0000000015000"},
                               {140, 147, "00000000"},
                               {148, 150, "01N"},
                               {151, 156, "010325"},
                               {157, 160, "0006"},
                               {161, 173, "0000000000005"},
                               {174, 179, "050325"},
                               {180, 192, "0000000000300"},
                               {193, 205, "0000000000000"},
                               {206, 218, "0000000000200"},
                               {219, 234, "0100012345678909"},
                               {235, 274, "José da Silva" + Brancos(27)},
                               {275, 314, "Av. Paulista 1000 ap 12 Bela Vista" + Brancos(6)},
                               {315, 326, "Cliente desd"},
                               {327, 334, "01310100"},  // the CEP's digits
                               {335, 394, "Não receber após 30 dias" + Brancos(36)},
                               {395, 400, "000004"},
                           });
  // A discount date before 2000 is not written.
  Titulo.DataDesconto = EncodeDate(1999, 12, 31);
  EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, Remessa), 174, 179), "000000");
}

// Street, number, complement and district, a blank between each, in 40
// positions, however long the parts are.
TEST_F(Bradesco, EnderecoDoRegistroTipo1) {
  // Separators are written even around an empty part, so a missing complement leaves two blanks,
  // as in "Rua Ó 7  Sé". Width is counted in characters: Ó takes one position although it has two
  // bytes. In the row of 39 letters the first separator is the fortieth character and everything
  // after it is dropped.
  const struct {
    std::string Logradouro, Numero, Complemento, Bairro;
    std::string Posicoes275a314;
  } Casos[] = {
      {"", "", "", "", Brancos(40)},
      {"Rua Ó", "7", "", "Sé", "Rua Ó 7  Sé" + Brancos(29)},
      {std::string(39, 'r'), "1", "c", "b", std::string(39, 'r') + " "},
      {std::string(150, 'r'), "12", "c", "b", std::string(40, 'r')},
      {"R", std::string(200, '9'), "c", "b", "R " + std::string(38, '9')},
      {std::string(100, 'r'), std::string(30, 'n'), std::string(20, 'c'), "Bairro",
       std::string(40, 'r')},
  };
  TVEZuTitulo& Titulo = NovoTitulo("123");
  for (const auto& C : Casos) {
    // The total length in bytes names the case, since the texts themselves are too long to be
    // readable in a trace; it is different for each row.
    SCOPED_TRACE(C.Logradouro.size() + C.Numero.size() + C.Complemento.size() + C.Bairro.size());
    Titulo.Sacado.Logradouro = C.Logradouro;
    Titulo.Sacado.Numero = C.Numero;
    Titulo.Sacado.Complemento = C.Complemento;
    Titulo.Sacado.Bairro = C.Bairro;
    EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, {}), 275, 314), C.Posicoes275a314);
  }
}

// The carteira, agency, account and digit follow each title and every change
// of the beneficiary, in the lines and in a file written remittance after remittance.
TEST_F(Bradesco, ContaDoRegistroTipo1SegueTituloECedente) {
  // A reference, so the changes made in the table reach the very beneficiary the bank reads. The
  // cases accumulate as they run, down to the last one, which puts all four values back.
  TVEZuCedente& C = Boleto.Cedente;
  TVEZuTitulo& Titulo = NovoTitulo("123");
  // The sixteen positions are carteira (3), agency (5), account (7) and digit (1). Agency 1234
  // becomes 01234; an empty digit becomes 0; a carteira of letters becomes 000; a long carteira
  // keeps two characters, 012; and a long account digit keeps its first character.
  const struct {
    const char* Mudanca;
    std::function<void()> Muda;
    const char* Posicoes22a37;
  } Casos[] = {
      {"nada", [] {}, "0090027800392327"},
      {"carteira", [&] { Titulo.AtribuiCarteira("6"); }, "0060027800392327"},
      {"agência", [&] { C.AtribuiAgencia("1234"); }, "0060123400392327"},
      {"conta", [&] { C.AtribuiConta("7654321"); }, "0060123476543217"},
      {"dígito", [&] { C.ContaDigito = "x"; }, "006012347654321x"},
      {"dígito aparado", [&] { C.ContaDigito = " 5 "; }, "0060123476543215"},
      {"dígito vazio", [&] { C.ContaDigito.clear(); }, "0060123476543210"},
      {"carteira de letras", [&] { Titulo.AtribuiCarteira("RG"); }, "0000123476543210"},
      // Texts of eight bytes or more, each one after another of its length.
      {"carteira longa", [&] { Titulo.AtribuiCarteira("12345678"); }, "0120123476543210"},
      {"outra carteira longa", [&] { Titulo.AtribuiCarteira("87654329"); }, "0870123476543210"},
      {"dígito longo", [&] { C.ContaDigito = "ABCDEFGH"; }, "087012347654321A"},
      {"outro dígito longo", [&] { C.ContaDigito = "HGFEDCBA"; }, "087012347654321H"},
      {"tudo de volta",
       [&] {
         Titulo.AtribuiCarteira("9");
         C.AtribuiAgencia("278");
         C.AtribuiConta("39232");
         C.ContaDigito = "7";
       },
       "0090027800392327"},
  };
  // Declared outside the loop so that the folder outlives every file written in it. Each case has
  // its own name in the table, which gives each its own file.
  const PastaTemporaria Pasta;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Mudanca);
    Caso.Muda();
    EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, {}), 22, 37), Caso.Posicoes22a37);
    const std::string Caminho = Pasta.Arquivo(std::string(Caso.Mudanca) + ".rem");
    // The remittance functions accept this writer in place of a vector of lines, so the same three
    // calls produce a file. It is a new one for each case, while the bank object carries on from
    // the previous remittance.
    TVEZuArquivoRemessa Arquivo(Boleto, Caminho);
    Banco().MontaCabecalhoRemessa400(1, Arquivo);
    Banco().MontaDetalheRemessa400(Titulo, Arquivo);
    Banco().MontaRodapeRemessa400(Arquivo);
    // The writer is still in scope when the file is read back, so its destructor cannot be what
    // completes the file; Conclui has to come first.
    Arquivo.Conclui();
    const std::vector<std::string> Linhas = LeArquivoRetorno(Caminho);
    ASSERT_EQ(Linhas.size(), 3u);
    // The file holds the record in capitals, so the "x" that MontaRegistroTipo1 leaves as it is
    // appears there as "X".
    EXPECT_EQ(Posicoes(Linhas[1], 22, 37), Utf8::Maiusculas(Caso.Posicoes22a37));
  }
}

TEST_F(Bradesco, DetalheCnab400ComMensagemAvalistaENFe) {
  TVEZuTitulo& Titulo = NovoTitulo("1");
  // One blank line takes the header's place, so the first detail becomes record 2.
  std::vector<std::string> Remessa(1, std::string(400, ' '));

  Titulo.Mensagem = {"Linha um"};
  Banco().MontaDetalheRemessa400(Titulo, Remessa);
  ASSERT_EQ(Remessa.size(), 2u);  // one message line: no type-2 record
  EXPECT_EQ(Posicoes(Remessa[1], 235, 274), "JOSé DA SILVA" + Brancos(27));  // a to z only

  // This one title needs three records. The second message line and second discount call for type
  // 2, and the guarantor's name and address for type 7. The first message line stays out of type
  // 2, which starts with "LINHA DOIS".
  Titulo.Mensagem = {"Linha um", "Linha dois"};
  Titulo.DataDesconto2 = EncodeDate(2025, 3, 6);
  Titulo.ValorDesconto2 = Currency(2);
  Titulo.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  Titulo.Sacado.SacadoAvalista.Logradouro = "Rua B";
  Titulo.Sacado.SacadoAvalista.Numero = "5";
  Titulo.Sacado.SacadoAvalista.Bairro = "Centro";
  Titulo.Sacado.SacadoAvalista.CEP = "20040-002";
  Titulo.Sacado.SacadoAvalista.Cidade = "Rio de Janeiro";
  Titulo.Sacado.SacadoAvalista.UF = "RJ";
  Titulo.ListaDadosNFe.push_back({.ChaveNFe = "3525031122233300018155001000000123100000123"});
  Banco().MontaDetalheRemessa400(Titulo, Remessa);
  ASSERT_EQ(Remessa.size(), 5u);
  // These references point into the vector, so they may be taken only after the last record is
  // added: a later append could move the lines.
  const std::string& Tipo1 = Remessa[2];
  const std::string& Tipo2 = Remessa[3];
  const std::string& Tipo7 = Remessa[4];
  // The fiscal note's key follows the record number and takes the type 1 record from 400 to 444
  // characters. Types 2 and 7 have no such field and keep 400.
  EXPECT_TRUE(LargurasCorretas({Tipo1}, 444));
  EXPECT_TRUE(LargurasCorretas({Tipo2, Tipo7}, 400));
  // A key shorter than 44 is zero-filled on the left.
  EXPECT_EQ(Posicoes(Tipo1, 395, 444), "00000303525031122233300018155001000000123100000123");
  ConfereTrechos(Tipo2,
                 {
                     {1, 81, "2LINHA DOIS" + Brancos(70)},
                     {322, 359, "06032500000000002000000000000000000000"},  // discounts 2 and 3
                     // Carteira, agency, account, nosso número and digits.
                     {360, 394, Brancos(7) + "0090027800392327000000000011"},
                     {395, 400, "000004"},
                 });
  EXPECT_EQ(Posicoes(Tipo2, 82, 321), Brancos(240));
  // Types 2 and 7 end with the same 28 characters before the record number: carteira, agency,
  // account and digit, then the nosso número 00000000001 with its digit 1. The address is 14
  // characters long and is filled out to 45.
  ConfereTrechos(Tipo7, {
                            {1, 46, "7RUA B 5 CENTRO" + Brancos(31)},
                            {47, 76, "20040002RIO DE JANEIRO      RJ"},
                            {367, 394, "0090027800392327000000000011"},
                            {395, 400, "000005"},
                        });
  EXPECT_EQ(Posicoes(Tipo7, 77, 366), Brancos(290));
}

// A command the chosen layout lacks is written as 01, the same code as a registration. Granting a
// discount is 07 in CNAB 240 but 01 in CNAB 400, so the written code alone does not always tell
// the command.
TEST_F(Bradesco, CodigosDeComandoDaRemessa) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Cnab240;
    const char* Cnab400;
  } Casos[] = {
      {toRemessaRegistrar, "01", "01"},
      {toRemessaBaixar, "02", "02"},
      {toRemessaConcederDesconto, "07", "01"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
      {toRemessaAlterarNomeEnderecoSacado, "31", "01"},
      {toRemessaOutrasOcorrencias, "01", "31"},
      {toRemessaTransferenciaCarteira, "01", "23"},
      {toRemessaDispensarCobrancaDeMulta, "15", "01"},
      {toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Banco().ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Cnab240);
    Boleto.LayoutRemessa = c400;
    EXPECT_EQ(Banco().ConverteOcorrenciaRemessaParaCodigo(C.Tipo), C.Cnab400);
  }
  // Reading a code back ignores the layout, and an unknown code such as 45 becomes a registration.
  // The two directions are therefore not inverses: cancelling a protest is written as 10 in CNAB
  // 240 but recognised here from 18.
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } DeVolta[] = {
      {2, toRemessaBaixar},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {22, toRemessaTransfCessaoCreditoIDProd10},
      {31, toRemessaOutrasOcorrencias},
      {69, toRemessaCancelarRateioCredito},
      {1, toRemessaRegistrar},
      {45, toRemessaRegistrar},
  };
  for (const auto& C : DeVolta) {
    SCOPED_TRACE(C.Codigo);
    for (const TVEZuLayoutRemessa Layout : {c240, c400}) {
      Boleto.LayoutRemessa = Layout;
      EXPECT_EQ(Banco().ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
    }
  }
  // Instruction field of a title sent with command 31.
  TVEZuTitulo& Titulo = NovoTitulo("1");
  Titulo.Ocorrencia.Tipo = toRemessaOutrasOcorrencias;
  EXPECT_EQ(Posicoes(Banco().MontaRegistroTipo1(Titulo, {}), 157, 160), "9999");
}

// The first title has a fine and a second discount, so it gets a segment R after P and Q; the
// second has neither and gets only P and Q.
TEST_F(Bradesco, SegmentosCnab240) {
  Boleto.LayoutRemessa = c240;
  TVEZuTitulo& ComR = NovoTitulo("1");
  ComR.PercentualMulta = Currency(2);
  ComR.DataMulta = EncodeDate(2025, 3, 11);
  ComR.TipoDesconto2 = tdValorFixoAteDataInformada;
  ComR.DataDesconto2 = EncodeDate(2025, 3, 8);
  ComR.ValorDesconto2 = Currency(5);
  // Ten days after the due date, written in segment P as 1 and 010. The title without this date
  // gets 2 and 000.
  ComR.DataBaixa = EncodeDate(2025, 3, 20);
  ComR.ValorMoraJuros = Currency::DeTexto("0.15");
  ComR.DataMoraJuros = EncodeDate(2025, 3, 11);
  ComR.Sacado.SacadoAvalista.NomeAvalista = "Avalista Ltda";
  ComR.Sacado.SacadoAvalista.CNPJCPF = "11.222.333/0001-81";
  TVEZuTitulo& SemR = NovoTitulo("2");
  // With this field empty, the record falls back to the document number, so positions 196 to 220
  // show 1001.
  SemR.SeuNumero = "";

  // MontaDetalheRemessa240 returns all of a title's segments in one string, which LinhasDaRemessa
  // splits. The two calls must keep this order, because the bank numbers segments as it builds
  // them: 1 to 3 go to the first title, 4 and 5 to the second.
  const std::vector<std::string> Primeiro = LinhasDaRemessa({Banco().MontaDetalheRemessa240(ComR)});
  const std::vector<std::string> Segundo = LinhasDaRemessa({Banco().MontaDetalheRemessa240(SemR)});
  ASSERT_EQ(Primeiro.size(), 3u);
  ASSERT_EQ(Segundo.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Primeiro, 240));
  EXPECT_TRUE(LargurasCorretas(Segundo, 240));
  const struct {
    const std::string& Linha;
    const char* Inicio;
  } Numeracao[] = {
      {Primeiro[0], "2370001300001P 01"}, {Primeiro[1], "2370001300002Q 01"},
      {Primeiro[2], "2370001300003R 01"}, {Segundo[0], "2370001300004P 01"},
      {Segundo[1], "2370001300005Q 01"},
  };
  for (const auto& N : Numeracao) {
    SCOPED_TRACE(N.Inicio);
    EXPECT_EQ(Posicoes(N.Linha, 1, 17), N.Inicio);
  }
  // The count runs over segments and not titles: three plus two.
  EXPECT_EQ(Banco().QtdRegistrosLote, 5);
  EXPECT_EQ(Banco().QtdTitulosLote, 0);

  // Interest of 0.15 appears as kind 1, date 11032025 and 15 digits of cents, the same shape of 24
  // characters that segment R uses for discount and fine.
  ConfereTrechos(Primeiro[0], {
                                  {18, 37, "0027850000000392327 "},  // agency, account
                                  {38, 57, "00900000000000000011"},  // carteira, nosso número
                                  {58, 62, "11122"},
                                  {63, 77, "1001" + Brancos(11)},
                                  {78, 100, "10032025000000000015000"},
                                  {101, 117, "00000002N01032025"},         // kind 02, not accepted
                                  {118, 141, "111032025000000000000015"},  // interest
                                  {142, 165, "000000000" + Zeros(15)},
                                  {196, 220, "PED-1001" + Brancos(17)},
                                  {221, 223, "300"},
                                  {224, 227, "1010"},  // write-off ten days after the due date
                                  {228, 240, "09" + Zeros(10) + " "},
                              });
  EXPECT_EQ(Posicoes(Segundo[0], 196, 220), "1001" + Brancos(21));
  EXPECT_EQ(Posicoes(Segundo[0], 224, 227), "2000");
  ConfereTrechos(Primeiro[1], {
                                  {18, 33, "1000012345678909"},
                                  {34, 73, "José da Silva" + Brancos(27)},
                                  {114, 128, "Bela Vista     "},
                                  {129, 136, "01310100"},
                                  {137, 154, "São Paulo      SP0"},
                                  {155, 169, "011222333000181"},
                                  {170, 209, "Avalista Ltda" + Brancos(27)},
                                  {210, 240, "000" + Brancos(28)},
                              });
  // The second discount is kind 1, 8 March and 5.00; the fine is kind 2, 11 March and 2.00. The
  // third discount was never set, so its 24 positions are zeros.
  ConfereTrechos(Primeiro[2], {
                                  {18, 41, "108032025000000000000500"},  // second discount
                                  {42, 65, "000000000" + Zeros(15)},
                                  {66, 89, "211032025000000000000200"},  // fine of 2%
                                  {128, 135, Zeros(8)},
                                  {200, 240, Zeros(16) + " " + Zeros(12) + "  3" + Brancos(9)},
                              });
}

// Runs the calls in the order of a real file: header, details, trailer. Four strings come out as
// eight lines, since header and trailer bring two each and each title two segments.
TEST_F(Bradesco, RemessaCnab240CompletaNumeraOLote) {
  Boleto.LayoutRemessa = c240;
  std::vector<std::string> Remessa{Banco().MontaCabecalhoRemessa240(1)};
  Remessa.push_back(Banco().MontaDetalheRemessa240(NovoTitulo("1")));
  Remessa.push_back(Banco().MontaDetalheRemessa240(NovoTitulo("2")));
  // The trailer needs the strings gathered so far, so it is built last. Its file total counts
  // lines, its own included, and not entries of the vector.
  Remessa.push_back(Banco().MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = LinhasDaRemessa(Remessa);
  ASSERT_EQ(Linhas.size(), 8u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  EXPECT_EQ(Posicoes(Linhas[0], 164, 171), "08406250");
  EXPECT_EQ(Posicoes(Linhas[1], 14, 16), "042");
  EXPECT_EQ(Posicoes(Linhas[6], 18, 29), "000006000000");  // 4 segments, 2 headers/trailers
  EXPECT_EQ(Posicoes(Linhas[7], 24, 29), "000008");
  // Building the trailer brings the counter back to 0, so the next remittance from the same bank
  // object starts numbering at 1.
  EXPECT_EQ(Banco().QtdRegistrosLote, 0);
}

TEST_F(AthenaBradesco, CabecalhoEDetalhesProprios) {
  Boleto.DataArquivo = EncodeDate(2025, 1, 15);  // the header takes today's date anyway
  std::vector<std::string> Remessa;
  Banco().MontaCabecalhoRemessa400(9, Remessa);
  TVEZuTitulo& SemNFe = NovoTitulo("1");
  // A second message line and a guarantor are what produce types 2 and 7 for Bradesco; here they
  // must add nothing.
  SemNFe.Mensagem = {"Linha um", "Linha dois"};
  SemNFe.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  Banco().MontaDetalheRemessa400(SemNFe, Remessa);
  TVEZuTitulo& ComNFe = NovoTitulo("2");
  ComNFe.ListaDadosNFe.push_back({.ChaveNFe = "35250311222333000181550010000001231000001234"});
  Banco().MontaDetalheRemessa400(ComNFe, Remessa);
  Banco().MontaRodapeRemessa400(Remessa);

  ASSERT_EQ(Remessa.size(), 4u);  // one record per title: no type 2 nor 7
  EXPECT_TRUE(LargurasCorretas({Remessa[0], Remessa[3]}, 400));
  // The details have 444 characters whether or not there is a fiscal note: without one the key's
  // 44 positions are zeros. The key of the second title already has 44 digits, so it needs no
  // filling.
  EXPECT_TRUE(LargurasCorretas({Remessa[1], Remessa[2]}, 444));
  // Positions 95 to 100 expect 030325, not the 150125 that the date set above would give.
  ConfereTrechos(Remessa[0], {
                                 {1, 46, "01REMESSA01COBRANCA       00000000000004567890"},
                                 {77, 100, "000ATHENABANCO    030325"},
                                 {108, 117, " MX0000009"},
                             });
  // Where Bradesco writes carteira, agency and account, this record has only zeros after its type;
  // the nosso número and its digit are still filled in.
  ConfereTrechos(Remessa[1], {
                                 {1, 37, "1" + Zeros(36)},
                                 {38, 62, "PED-1001" + Brancos(17)},
                                 {71, 82, "000000000011"},
                                 {395, 444, "000002" + Zeros(44)},
                             });
  EXPECT_EQ(Posicoes(Remessa[2], 395, 444), "00000335250311222333000181550010000001231000001234");
  // substr counts from 0, so 394 is position 395, where the record number starts. Two details and
  // the header put the trailer fourth.
  EXPECT_EQ(Remessa[3].substr(394), "000004");
}
