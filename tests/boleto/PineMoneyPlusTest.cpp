// Pine, Pine through Bradesco and Money Plus: the selector, nosso-número
// digits, barcodes, typeable lines and printed fields.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Agency 0278-5, account 39232-7, code 4567890, operation 1234567.
void Prepara(TVEZuBoleto& Boleto, TVEZuTipoCobranca Tipo) {
  // The agency, account and code quoted above come from this shared setup; the operation is the
  // one value added here. Pine's barcode needs it, as the seven digits after the carteira.
  PreparaCedente(Boleto, Tipo);
  Boleto.Cedente.Operacao = "1234567";
}

// Returns a reference to the title held in the boleto's own list, so what a test changes through
// it afterwards is what the remittance and the calculations see.
TVEZuTitulo& NovoTituloPineMoneyPlus(TVEZuBoleto& Boleto, const char* Carteira,
                                     const char* NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  return T;
}

// A title of 100,00 due on 10/05/2024 to a company in São Paulo.
TVEZuTitulo& TituloDaRemessa(TVEZuBoleto& Boleto) {
  TVEZuTitulo& T = NovoTituloPineMoneyPlus(Boleto, "101", "123");
  T.NumeroDocumento = "NF123";
  T.EspecieDoc = "DM";
  // The detail writes this date right after the species and acceptance, so its first digit is the
  // "0" that ends the expected "OUN0".
  T.DataDocumento = EncodeDate(2024, 4, 2);
  // The fine and protest dates of the optional-records test are counted from this day: 13 May
  // gives 03 and 15 May gives 05.
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  // One hundred whole units, not cents: a fine of 2 percent on it is 2,00, written as 200 cents.
  T.AtribuiValorDocumento(Currency(100));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Cidade = "Sao Paulo";
  T.Sacado.UF = "SP";
  // Seven digits instead of eight, so the detail has to show how a short CEP is filled: without
  // the hyphen it becomes " 1310100", with a blank in front and not a zero.
  T.Sacado.CEP = "1310-100";
  return T;
}

// Builds the whole remittance in file order: header, the details of the titles in list order,
// trailer. The list is taken by value, so a caller can pass lines left from before and see what
// the header does with them.
std::vector<std::string> RemessaDe(TVEZuBoleto& Boleto, std::vector<std::string> Remessa = {}) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  Banco.MontaCabecalhoRemessa400(5, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  // The trailer has to come last, because it takes its sequence number from the lines already
  // there: after six records it ends in 000007.
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

// Checks what holds for a whole remittance whatever its records: 400 positions a line, and in 395
// to 400 a number that counts lines, not titles. Optional records therefore push the later numbers
// up; the line at index 3 must end in 000004.
void ConfereSequenciasPineMoneyPlus(const std::vector<std::string>& Remessa) {
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (size_t I = 0; I < Remessa.size(); ++I)
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), ZerosEsquerda(static_cast<int64_t>(I) + 1, 6));
}

}  // namespace

TEST(PineMoneyPlus, SeletorDaIdentidadeDeCadaBanco) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    const char* Nome;
    // Zero when the bank issues in its own name. Pine through Bradesco shows Bradesco's 237 as its
    // number and keeps Pine's 643 here.
    int NumeroCorrespondente;
    const char* LocalPagamento;
  } Casos[] = {
      {cobBancoPine, 643, 2, "Pine", 0,
       "Canais eletrônicos, agências ou correspondentes bancários de todo o "
       "BRASIL"},
      {cobBancoPineBradesco, 237, 2, "Bradesco", 643,
       "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"},
      {cobMoneyPlus, 274, 7, "MONEYPLUS", 0, "Pagar preferencialmente nas agencias do MONEYPLUS"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    Prepara(Boleto, C.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), C.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), C.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), C.Nome);
    EXPECT_EQ(Boleto.Banco.NumeroCorrespondente(), C.NumeroCorrespondente);
    EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), C.LocalPagamento);
  }
}

// Pine's digit covers agency, carteira and ten digits of the number; the other two cover only
// carteira and eleven digits. For agency 0278, carteira 101 and number 123 the modulo 10 products
// add up to 29, so the digit is 1. For 06 and 2125525 the modulo 11 sum is 126, remainder 5, so
// the digit is 6.
TEST(PineMoneyPlus, DigitoENossoNumeroImpresso) {
  const struct {
    TVEZuTipoCobranca Tipo;
    const char *Agencia, *Carteira, *NossoNumero, *Digito, *Impresso;
  } Casos[] = {
      // Modulo 10 over 00011010000000001: sum 7.
      {cobBancoPine, "0001", "101", "1", "3", "0000000001-3"},
      // Sum 10.
      {cobBancoPine, "0001", "101", "7", "0", "0000000007-0"},
      {cobBancoPine, "0278", "101", "123", "1", "0000000123-1"},
      // Modulo 11, weights 2 to 7: remainder 1 is "P", remainder 0 is "0".
      {cobBancoPineBradesco, "0278", "06", "2125525", "6", "06/00002125525-6"},
      {cobBancoPineBradesco, "0278", "09", "2", "P", "09/00000000002-P"},
      {cobBancoPineBradesco, "0278", "09", "7", "0", "09/00000000007-0"},
      // 0900000000123: sum 79, remainder 2.
      {cobMoneyPlus, "0278", "09", "123", "9", "09/00000000123-9"},
      {cobMoneyPlus, "0278", "09", "2", "P", "09/00000000002-P"},
      {cobMoneyPlus, "0278", "09", "7", "0", "09/00000000007-0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + C.Carteira + " " + C.NossoNumero);
    TVEZuBoleto Boleto;
    Prepara(Boleto, C.Tipo);
    // Replaces the agency of the shared setup, which matters only to Pine here: number 123 gets
    // its digit 1 with agency 0278 in the sum.
    Boleto.Cedente.AtribuiAgencia(C.Agencia);
    TVEZuTitulo& T = NovoTituloPineMoneyPlus(Boleto, C.Carteira, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
  }
}

// Pine's first code splits into 643, currency 9, check digit 1, due factor 1016, value 0000015075
// and the free field: agency 0278, carteira 101, operation 1234567, number 0000000123 and its
// digit 1. Bradesco's free field is agency 0278, carteira 06, number 00002125525, account 0039232
// and a final 0. The factor returned to 1000 on 22 February 2025, so 10 March is 1016, while 5
// February 2011 still counts from the older base as 4869.
TEST(PineMoneyPlus, CodigoDeBarrasLinhaDigitavelEImpressos) {
  const struct {
    TVEZuTipoCobranca Tipo;
    const char *Operacao, *Conta, *Carteira, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *Codigo, *Linha, *AgenciaConta, *CarteiraImpressa;
  } Casos[] = {
      {cobBancoPine, "1234567", "39232", "101", "123", EncodeDate(2025, 3, 10), "150.75",
       "64391101600000150750278101123456700000001231",
       "64390.27811 01123.456707 00000.012310 1 10160000015075", "0278/4567890", "101"},
      // An operation of nine characters gives its last seven.
      {cobBancoPine, "991234567", "39232", "101", "123", EncodeDate(2025, 3, 10), "150.75",
       "64391101600000150750278101123456700000001231",
       "64390.27811 01123.456707 00000.012310 1 10160000015075", "0278/4567890", "101"},
      // A boleto published with Bradesco's free field.
      {cobBancoPineBradesco, "1234567", "39232", "06", "2125525", EncodeDate(2011, 2, 5), "8280",
       "23794486900008280000278060000212552500392320",
       "23790.27804 60000.212559 25003.923205 4 48690000828000", "0278-5/039232-7", "06"},
      // The same free field under bank 274.
      {cobMoneyPlus, "", "0039232", "06", "2125525", EncodeDate(2011, 2, 5), "8280",
       "27499486900008280000278060000212552500392320",
       "27490.27807 60000.212559 25003.923205 9 48690000828000", "0278-5/0039232-7", "06"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + C.Operacao);
    TVEZuBoleto Boleto;
    Prepara(Boleto, C.Tipo);
    // Set again for the case at hand. It is empty for Money Plus, whose free field holds the
    // account and no operation.
    Boleto.Cedente.Operacao = C.Operacao;
    // The barcode fills the account to seven digits in both Bradesco-style cases, but the printed
    // text depends on what is given: "39232" prints as 039232 and "0039232" keeps its seven.
    Boleto.Cedente.AtribuiConta(C.Conta);
    TVEZuTitulo& T = NovoTituloPineMoneyPlus(Boleto, C.Carteira, C.NossoNumero);
    T.AtribuiVencimento(C.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    // The typeable line is built from this barcode, so a wrong code makes both expectations fail;
    // look at the first one before the second.
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.Codigo);
    EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T), C.Linha);
    EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), C.AgenciaConta);
    EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), C.CarteiraImpressa);
  }
}

// One title that brings out the record types 2, 5 and 4 together. Seven lines come out: header,
// detail, second message line, guarantor, two records of invoices and trailer.
TEST(PineMoneyPlus, RemessaPineComRegistrosOpcionais) {
  TVEZuBoleto Boleto;
  Prepara(Boleto, cobBancoPine);
  Boleto.Cedente.Nome = "Empresa de Nome Bem Comprido Ltda ME";
  TVEZuTitulo& T = TituloDaRemessa(Boleto);
  // With instruction 94 the first message line takes positions 352 to 391 of the detail and only
  // the second goes to a record 2. Without it the guarantor's name sits there and the message
  // moves to the record 2.
  T.Instrucao2 = "94";
  T.Mensagem = {"Primeira linha", "Segunda linha"};
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista Um";
  T.Sacado.SacadoAvalista.Pessoa = pJuridica;
  T.Sacado.SacadoAvalista.CEP = "01310-100";
  // No fine code is chosen, so the percentage is turned into money: 2 percent of 100,00 gives code
  // 1, then 0000000000200 and, for the three days after the due date, 03.
  T.PercentualMulta = Currency(2);
  T.DataMulta = EncodeDate(2024, 5, 13);
  T.DataProtesto = EncodeDate(2024, 5, 15);
  // A record 4 has three slots of 80 positions: number 15, value 13, date 8 and key 44. Four
  // invoices therefore need two records, and the second one leaves two slots empty, blanks for the
  // number and 65 zeros for the rest.
  for (int I = 1; I <= 4; ++I)
    T.ListaDadosNFe.push_back(
        {std::string(44, '1'), EncodeDate(2024, 4, 1), "nf" + std::to_string(I), Currency(I)});
  // The old line must be gone from the result: the header starts the list afresh, otherwise there
  // would be eight lines and the first would not be the header.
  const std::vector<std::string> Remessa = RemessaDe(Boleto, {"linha antiga"});
  ASSERT_EQ(Remessa.size(), 7u);
  ConfereSequenciasPineMoneyPlus(Remessa);
  ConfereTrechos(Remessa[0], {{1, 26, "01REMESSA01COBRANCA       "},
                              {27, 46, "4567890             "},
                              {47, 76, "EMPRESA DE NOME BEM COMPRIDO L"},
                              {77, 94, "643BANCO PINE     "}});
  ConfereTrechos(Remessa[1], {{63, 89, "00000001231" + std::string(16, ' ')},
                              {90, 105, "1000000000020003"},
                              {108, 110, "D01"},
                              {140, 149, "6430000001"},
                              {327, 334, " 1310100"},
                              {352, 391, "PRIMEIRA LINHA" + std::string(26, ' ')},
                              {392, 394, "050"}});
  EXPECT_EQ(Posicoes(Remessa[2], 1, 16), "20SEGUNDA LINHA ");
  EXPECT_EQ(Posicoes(Remessa[2], 72, 80), std::string(9, ' '));
  ConfereTrechos(Remessa[3], {{1, 1, "5"}, {122, 123, "02"}, {190, 197, "01310100"}});
  ConfereTrechos(Remessa[4], {{1, 16, "4nf1            "},
                              {17, 29, "0000000000100"},
                              {30, 37, "01042024"},
                              {162, 176, "nf3            "}});
  ConfereTrechos(Remessa[5], {{2, 16, "nf4            "},
                              {82, 96, std::string(15, ' ')},
                              {97, 161, std::string(65, '0')},
                              {162, 241, std::string(15, ' ') + std::string(65, '0')}});
  EXPECT_EQ(Remessa[6], "9" + std::string(393, ' ') + "000007");
}

// Each case changes one thing in the same title and checks a single stretch of the detail, plus
// the number of lines, which tells whether an optional record appeared.
TEST(PineMoneyPlus, RemessaPineCamposDoDetalhe) {
  const struct {
    const char* Caso;
    std::function<void(TVEZuBoleto&, TVEZuTitulo&)> Ajusta;
    size_t Inicio, Fim;
    std::string Esperado;
    // Three is the bare minimum of header, detail and trailer. A guarantor with a message and no
    // 94 adds a record 5 and a record 2, which makes five.
    size_t Linhas;
  } Casos[] = {
      {"banco emite", [](TVEZuBoleto& B, TVEZuTitulo&) { B.Cedente.ResponEmissao = tbBancoEmite; },
       63, 108, std::string(11, '0') + std::string(16, ' ') + "0" + std::string(13, '0') + "00  1",
       3},
      {"multa percentual",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.PercentualMulta = Currency(2);
         // With the percentage code the field carries the rate and not an amount: code 2 followed
         // by 0000000020000, which is 2 with four decimals.
         T.CodigoMulta = cmPercentual;
       },
       90, 103, "20000000020000", 3},
      {"uma linha com 94",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // The code works from the first instruction too; the test above puts it in the second. A
         // single message line then fits in the detail, so no record 2 is written.
         T.Instrucao1 = "94";
         T.Mensagem = {"So esta"};
       },
       352, 359, "SO ESTA ", 3},
      {"avalista sem 94",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         T.Mensagem = {"Linha um"};
         T.Sacado.SacadoAvalista.NomeAvalista = "Fiador";
       },
       352, 359, "FIADOR  ", 5},
      {"tres notas",
       [](TVEZuBoleto&, TVEZuTitulo& T) {
         // Three invoices fill exactly one record 4, the upper edge before a second record is
         // needed.
         for (int I = 0; I < 3; ++I) T.ListaDadosNFe.push_back({"", 0, "a", Currency(1)});
       },
       158, 160, "000", 4},
      {"baixa", [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaBaixar; }, 109, 110,
       "02", 3},
      {"sustar protesto",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaSustarProtesto; }, 109, 110,
       "18", 3},
      {"valor do titulo",
       [](TVEZuBoleto&, TVEZuTitulo& T) { T.Ocorrencia.Tipo = toRemessaAlterarValorTitulo; }, 109,
       110, "47", 3},
      {"recibo", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "RE"; }, 148, 149, "05", 3},
      {"especie sem codigo", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "XY"; }, 148, 149,
       "XY", 3},
      {"especie longa sem codigo", [](TVEZuBoleto&, TVEZuTitulo& T) { T.EspecieDoc = "OUTROS"; },
       148, 151, "OUN0", 3},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TVEZuBoleto Boleto;
    Prepara(Boleto, cobBancoPine);
    // The title is created first and then adjusted in place, before the remittance is built from
    // the list it belongs to.
    C.Ajusta(Boleto, TituloDaRemessa(Boleto));
    const std::vector<std::string> Remessa = RemessaDe(Boleto);
    ASSERT_EQ(Remessa.size(), C.Linhas);
    ConfereSequenciasPineMoneyPlus(Remessa);
    EXPECT_EQ(Posicoes(Remessa[1], C.Inicio, C.Fim), C.Esperado);
  }
}

// The header still names Pine, but the detail carries Bradesco's 237 and a number of twelve digits
// with Bradesco's digit: 123 in carteira 09 gives 9. When the bank issues, the number goes as
// zeros. The guarantor adds no record 5 here, so three lines are expected, unlike in Pine's own
// remittance.
TEST(PineMoneyPlus, RemessaPinePeloBradesco) {
  const struct {
    TVEZuResponEmissao Emissao;
    std::string NossoNumero;
    const char* Emissor;
  } Casos[] = {
      {tbCliEmite, std::string(11, '0') + "0000000001239   ", "4"},
      {tbBancoEmite, std::string(24, '0') + "   ", "7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Emissor);
    TVEZuBoleto Boleto;
    Prepara(Boleto, cobBancoPineBradesco);
    Boleto.Cedente.ResponEmissao = C.Emissao;
    TVEZuTitulo& T = TituloDaRemessa(Boleto);
    // Replaces the carteira 101 of the shared title; the expected digit 9 depends on it, because
    // 09 enters the modulo 11 sum.
    T.AtribuiCarteira("09");
    T.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
    const std::vector<std::string> Remessa = RemessaDe(Boleto);
    ASSERT_EQ(Remessa.size(), 3u);
    ConfereSequenciasPineMoneyPlus(Remessa);
    EXPECT_EQ(Posicoes(Remessa[0], 77, 89), "643BANCO PINE");
    ConfereTrechos(Remessa[1], {{63, 89, C.NossoNumero}, {108, 108, C.Emissor}, {140, 142, "237"}});
  }
}

namespace {

// The defaults give a header that Pine's reader accepts; a refusal test changes one argument only.
// The 00012 at position 109 is read back as file number 12.
std::string CabecalhoPine(const std::string& Banco = "643", const std::string& Codigo = "4567890") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27, Codigo},
                          {47, "EMPRESA"},
                          {77, Banco},
                          {95, "030325"},
                          {109, "00012"}});
}

// The received amount is not written whole: 150,00 at position 254 and 0,75 at 267 add up to the
// 150,75 expected. The reasons take positions 378 to 387, so their last pair stands right before
// the "0325" at 388. With "03" in it, the two read together as 030325, the credit date.
std::string DetalhePine(const std::string& Codigo, const std::string& Motivos = "0000000000",
                        const std::string& Especie = "01", const std::string& Carac = "1") {
  return MontaLinha(400, {{1, "10211222333000181"},
                          {38, "NF123"},
                          {63, "0000000123"},
                          {83, "101"},
                          {95, "ABC 4567   "},
                          {108, Carac},
                          {109, Codigo},
                          {111, "040325"},
                          {117, "PED-1"},
                          {147, "100325"},
                          {153, "0000000015075"},
                          {174, Especie},
                          {254, "0000000015000"},
                          {267, "0000000000075"},
                          {378, Motivos},
                          {388, "0325"}});
}

}  // namespace

// Each header has one wrong value, so the message shows which check refused it. The first message
// starts with the file name, without a space after it, and so needs the name set beforehand; the
// second quotes the code read and the one expected.
TEST(PineMoneyPlus, RetornoPineRecusaOutroBancoOuEmpresa) {
  const struct {
    std::string Cabecalho, Mensagem;
  } Casos[] = {
      {CabecalhoPine("237"), "ret.txtnão é um arquivo de retorno do Banco Pine"},
      {CabecalhoPine("643", "999"), "Código da Empresa do arquivo inválido 999 c:4567890"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TVEZuBoleto Boleto;
    Prepara(Boleto, cobBancoPine);
    Boleto.NomeArqRetorno = "ret.txt";
    const std::vector<std::string> Linhas = {C.Cabecalho, DetalhePine("02"),
                                             MontaLinha(400, {{1, "9"}})};
    // The reader reports a refusal by throwing, and the helper hands back the exception's text for
    // the comparison.
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400(Linhas); }), C.Mensagem);
  }
}

// Reading and writing codes are not exact opposites: 01 and 02 are both read as a confirmed entry,
// which is written as 02. An unknown code such as 99 gives no occurrence, an empty code and an
// empty text.
TEST(PineMoneyPlus, RetornoPineOcorrenciasMotivosECampos) {
  const struct {
    std::string Codigo, Motivos, Especie, Carac;
    TVEZuTipoOcorrencia Tipo;
    const char *CodigoEscrito, *Texto, *EspecieLida;
    // The two lists run in parallel. In "0300AA12  " the pair 00 and the blanks are skipped, and
    // AA, which has no text, still gets an empty entry so that 12 keeps its place.
    std::vector<std::string> MotivosLidos, Textos;
    TVEZuCaracTitulo CaracLida;
    // True only for the case whose reasons end in 03, which completes a valid credit date; the
    // others leave the date at zero.
    bool ComCredito;
  } Casos[] = {
      {"01",
       "0000000000",
       "01",
       "1",
       toRetornoRegistroConfirmado,
       "02",
       "Entrada Confirmada",
       "DM",
       {},
       {},
       tcSimples,
       false},
      {"02",
       "0000000003",
       "31",
       "4",
       toRetornoRegistroConfirmado,
       "02",
       "Entrada Confirmada",
       "CD",
       {},
       {},
       tcDireta,
       true},
      {"99",
       "0000000000",
       "07",
       "2",
       toTipoOcorrenciaNenhum,
       "",
       "",
       "OU",
       {},
       {},
       tcVinculada,
       false},
      {"03",
       "0300AA12  ",
       "01",
       "3",
       toRetornoRegistroRecusado,
       "03",
       "Entrada Rejeitada",
       "DM",
       {"03", "AA", "12"},
       {"03-CEP inválido – Não temos cobrador – Cobrador não Localizado ", "",
        "12 - Outros Motivos"},
       tcCaucionada,
       false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo + " " + C.Motivos);
    TVEZuBoleto Boleto;
    Prepara(Boleto, cobBancoPine);
    Boleto.Banco.BancoClass().LeRetorno400({CabecalhoPine(),
                                            DetalhePine(C.Codigo, C.Motivos, C.Especie, C.Carac),
                                            MontaLinha(400, {{1, "9"}})});
    EXPECT_EQ(Boleto.NumeroArquivo, 12);
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.Ocorrencia.Tipo, C.Tipo);
    EXPECT_EQ(Boleto.Banco.BancoClass().ConverteOcorrenciaParaCodigo(T.Ocorrencia.Tipo),
              C.CodigoEscrito);
    EXPECT_EQ(Boleto.Banco.BancoClass().DescreveTipoOcorrencia(T.Ocorrencia.Tipo), C.Texto);
    EXPECT_EQ(T.MotivoRejeicaoComando, C.MotivosLidos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, C.Textos);
    EXPECT_EQ(T.EspecieDoc, C.EspecieLida);
    EXPECT_EQ(T.CaracTitulo, C.CaracLida);
    EXPECT_EQ(T.NossoNumero(), "0000000123");
    EXPECT_EQ(T.Carteira(), "101");
    // Text fields keep the blanks that fill their width, here 25 positions, and 10 for the title's
    // own number below. Code that compares them has to allow for that.
    EXPECT_EQ(T.NumeroDocumento, "NF123" + std::string(20, ' '));
    EXPECT_EQ(T.SeuNumero, "PED-1     ");
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 10));
    EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto("150.75"));
    EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("150.75"));
    EXPECT_EQ(T.DataCredito, C.ComCredito ? EncodeDate(2025, 3, 3) : TDateTime(0));
    // The detail does hold a text at position 95, but Pine on its own ignores it; the next test
    // reads the same detail through Bradesco and keeps it.
    EXPECT_EQ(T.NossoNumeroCorrespondente, "");
  }
}

// The file is Pine's, with 643 in its header, and is accepted although the bank's number is 237.
// The ten digits of the number come out as eleven, Bradesco's width.
TEST(PineMoneyPlus, RetornoPinePeloBradescoGuardaNossoNumeroDoCorrespondente) {
  TVEZuBoleto Boleto;
  Prepara(Boleto, cobBancoPineBradesco);
  Boleto.Banco.BancoClass().LeRetorno400(
      {CabecalhoPine(), DetalhePine("06"), MontaLinha(400, {{1, "9"}})});
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.NossoNumero(), "00000000123");
  EXPECT_EQ(T.NossoNumeroCorrespondente, "ABC 4567   ");
  EXPECT_EQ(T.Ocorrencia.Tipo, toRetornoLiquidado);
}

// The same code 15 means different things in the two layouts, so the layout has to be set before
// any conversion. Code to type, type to code and type to text must agree within a layout.
TEST(PineMoneyPlus, MoneyPlusUsaAsTabelasDoBradescoPorLeiaute) {
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    const char* Texto;
  } Casos[] = {
      {c240, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
      {c400, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobMoneyPlus, C.Layout);
    TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
    EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(15), C.Tipo);
    EXPECT_EQ(Banco.ConverteOcorrenciaParaCodigo(C.Tipo), "15");
    EXPECT_EQ(Banco.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
}

// Sharing Bradesco's tables does not make its files acceptable: a header with 237 is refused. The
// bank is checked from the header, so a file without details is enough.
TEST(PineMoneyPlus, RetornoMoneyPlusDeOutroBanco) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobMoneyPlus);
  Boleto.NomeArqRetorno = "ret.txt";
  const std::vector<std::string> Linhas = {
      MontaLinha(400, {{1, "02RETORNO01COBRANCA"}, {77, "237"}}), MontaLinha(400, {{1, "9"}})};
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400(Linhas); }),
            "ret.txtnão é um arquivo de retorno do MONEYPLUS");
}
