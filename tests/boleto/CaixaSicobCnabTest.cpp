// Caixa Econômica SICOB: CNAB 400 and CNAB 240 remittance records and the
// readers of both returns.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// The tests' beneficiary with agency 01234, code 87000012345 and account 00039232.
void PreparaCaixaSicobCnab(TVEZuBoleto& Boleto, TVEZuLayoutRemessa Layout,
                           const std::string& Convenio = "123456") {
  // The account comes from PreparaCedente; agency, code and agreement are assigned after it so
  // that they are the values used. The agency given as "1234" is kept as "01234".
  PreparaCedente(Boleto, cobCaixaSicob, Layout);
  Boleto.Cedente.CodigoCedente = "87000012345";
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.Convenio = Convenio;
}

// SeuNumero and the payer's kind of person are left unset, so a test that depends on them assigns
// them through the returned reference. That reference stays usable after a second title is added:
// Registros still reads A once B exists.
TVEZuTitulo& NovoTituloCaixaSicobCnab(TVEZuBoleto& Boleto, const std::string& Carteira = "SR",
                                      const std::string& NossoNumero = "12345678") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("1000"));
  T.DataProcessamento = EncodeDate(2024, 5, 1);
  T.NumeroDocumento = "NF1";
  T.Sacado.NomeSacado = "Pagador";
  return T;
}

// The list needs at least one title beforehand, since the header refuses an empty one. Header,
// details and trailer append to one vector, and the 5 is the file number that the header must
// show.
std::vector<std::string> Remessa400(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  L.MontaCabecalhoRemessa400(5, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    L.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  L.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

// The header, detail and trailer calls can each return more than one record in a string.
// LinhasDaRemessa cuts them apart so that the tests can index one record per line.
std::vector<std::string> Remessa240(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{L.MontaCabecalhoRemessa240(5)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(L.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  // The trailer receives what was built before it, from which its record counts can be taken, so
  // it must be the last call.
  Remessa.push_back(L.MontaRodapeRemessa240(Remessa));
  return LinhasDaRemessa(Remessa);
}

// The detail of the only title of a CNAB 400 remittance.
std::string Detalhe400(TVEZuBoleto& Boleto) { return Remessa400(Boleto).at(1); }

// Column 27 packs agency 1234 with digit 5 and account 00039232 with digit 7. The file is dated 3
// March 2025 and numbered 12. Another value for Banco gives a header the reader must refuse.
std::string CabecalhoRetorno(const std::string& Banco = "104") {
  return MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                          {27, "12345000392327"},
                          {47, "EMPRESA SICOB"},
                          {77, Banco},
                          {95, "030325"},
                          {101, "0000012"},
                          {150, "8700001"}});
}

}  // namespace

// The nosso número gets a prefix and a modulus 11 digit, or is left for the bank to fill. For "SR"
// it is 82 before 12345678: the weighted sum is 184, 184 % 11 = 8 and 11 - 8 = 3. For "DE", and
// for "CR" issued by the client, it is 90 and the digit 4. Otherwise ten zeros and a blank digit
// go out.
TEST(CaixaSicobCnab400, NossoNumeroPorCarteira) {
  const struct {
    const char* Nome;
    const char* Convenio;
    const char* Carteira;
    TVEZuResponEmissao Emissao;
    const char *Inicio, *NossoNumero, *Carteira400;
  } Casos[] = {
      {"SR", "8700001", "SR", tbCliEmite, "7", "82123456783", "14"},
      {"CS", "123456", "CS", tbCliEmite, "1", "0000000000 ", "11"},
      {"CR do banco", "123456", "CR", tbBancoEmite, "1", "0000000000 ", "12"},
      {"CR do cliente", "123456", "CR", tbCliEmite, "1", "90123456784", "12"},
      {"DE", "123456", "DE", tbCliEmite, "1", "90123456784", "41"},
      {"outra", "123456", "XX", tbCliEmite, "1", "0000000000 ", "11"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TVEZuBoleto Boleto;
    PreparaCaixaSicobCnab(Boleto, c400, Caso.Convenio);
    // Who issues the slip matters for "CR": the same title goes out with zeros when the bank
    // issues it and with its own number when the client does.
    Boleto.Cedente.ResponEmissao = Caso.Emissao;
    NovoTituloCaixaSicobCnab(Boleto, Caso.Carteira);
    // Columns 18 to 33 do not vary with the case: agency 1234, code 87000012345 and the digit 2
    // over both.
    ConfereTrechos(Detalhe400(Boleto), {{1, 1, Caso.Inicio},
                                        {18, 33, "1234870000123452"},
                                        {63, 73, Caso.NossoNumero},
                                        {107, 108, Caso.Carteira400}});
  }
}

// A and B are opposites on purpose: A has a protest date and a discount amount without a date, B
// has a discount date without an amount and cancels a protest.
TEST(CaixaSicobCnab400, Registros) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c400);
  TVEZuTitulo& A = NovoTituloCaixaSicobCnab(Boleto);
  A.Instrucao1 = "06";
  // Ten days after the due date; the difference, not the date, is what the record carries.
  A.DataProtesto = A.Vencimento() + 10;
  A.ValorDesconto = Currency::DeTexto("5");
  A.PercentualMulta = Currency(2);
  A.Sacado.Pessoa = pOutras;
  A.Mensagem = {"pague em dia"};
  TVEZuTitulo& B = NovoTituloCaixaSicobCnab(Boleto, "CS", "1");
  B.Instrucao1 = "01";
  B.DataDesconto = EncodeDate(2024, 5, 5);
  B.Sacado.Pessoa = pNenhum;
  B.Ocorrencia.Tipo = toRemessaCancelarInstrucaoProtesto;

  const std::vector<std::string> Remessa = Remessa400(Boleto);
  ASSERT_EQ(Remessa.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{1, 46, "01REMESSA01COBRANCA       1234870000123452    "},
                              {77, 100, "104C ECON FEDERAL 030325"},
                              {390, 400, "00005000001"}});
  // The message goes in upper case into columns 77 to 106 of the detail, so no extra record is
  // made. The discount without a date sends "777777", and the protest days end the field before
  // the final "1" as 10. The instruction "06" is followed by an empty second one.
  ConfereTrechos(Remessa[1], {{77, 106, PreencheDireita("PAGUE EM DIA", 30)},
                              {109, 110, "01"},
                              {140, 150, "10400000" "01" "N"},
                              {157, 160, "0600"},
                              {174, 179, "777777"},
                              {219, 220, "02"},
                              {358, 367, "0000000020"},
                              {368, 389, PreencheDireita("PAGADOR", 22)},
                              {390, 400, "0010" "1" "000002"}});
  EXPECT_EQ(A.Instrucao1, "06");
  // Cancelling the protest writes command 10 and instruction 07 in place of the title's own "01".
  // The discount date is dropped because there is no amount. A payer of kind pNenhum goes out as
  // "02", the same as pOutras in the record above.
  ConfereTrechos(Remessa[2], {{109, 110, "10"},
                              {157, 158, "07"},
                              {174, 179, "000000"},
                              {219, 220, "02"},
                              {358, 367, "0000000000"},
                              {390, 400, "0000" "1" "000003"}});
  // The title keeps its own instruction.
  EXPECT_EQ(B.Instrucao1, "01");
  // One character, 393 blanks and the six-digit record number add up to 400.
  EXPECT_EQ(Remessa[3], "9" + std::string(393, ' ') + "000004");
}

// The header is where an empty list is refused, before any record is made.
TEST(CaixaSicobCnab400, SemTitulosNaoHaCabecalho) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c400);
  std::vector<std::string> Remessa;
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().MontaCabecalhoRemessa400(1, Remessa); }),
            "Nenhum título na lista: a remessa precisa de ao menos um título.");
}

TEST(CaixaSicobCnab400, LeituraDoRetorno) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c400);
  // The trailing blank must not show up in the refusal messages below, which name "ret.txt".
  Boleto.NomeArqRetorno = "ret.txt ";
  // This title is there to be removed: the read has to leave just the two from the file.
  NovoTituloCaixaSicobCnab(Boleto);
  // The first "9" line stands between the two details and must not stop the reading. Both detail
  // types, "7" and "1", have to give a title.
  const std::vector<std::string> Linhas{
      CabecalhoRetorno(),
      MontaLinha(400, {{1, "7"},
                       {39, "SEU1"},
                       {63, "8212345678"},
                       {87, "77"},
                       {107, "14"},
                       {109, "01"},
                       {111, "040325"},
                       {117, "NF1"},
                       {147, "100524"},
                       {153, "0000000100000"},
                       {176, "000000"},
                       {254, "0000000100000"}}),
      MontaLinha(400, {{1, "9"}}),
      MontaLinha(400, {{1, "1"},
                       {63, "0000000006"},
                       {87, "03"},
                       {107, "11"},
                       {109, "02"},
                       {176, "050325"},
                       {182, "0000250"},
                       {294, "060325"}}),
      MontaLinha(400, {{1, "9"}}),
  };
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  L.LeRetorno400(Linhas);
  EXPECT_EQ(Boleto.NumeroArquivo, 12);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  // The beneficiary stays as configured without LeCedenteRetorno.
  EXPECT_EQ(Boleto.Cedente.Nome, "Empresa Ação Ltda");
  // The read leaves the limit at ten digits, the length of the nosso número without its check
  // digit.
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& A = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(A.Carteira(), "SR");
  EXPECT_EQ(A.NossoNumero(), "8212345678");
  // 39-63 ends on the nosso número's first digit.
  EXPECT_EQ(A.SeuNumero, PreencheDireita("SEU1", 24) + "8");
  EXPECT_EQ(A.Ocorrencia.Tipo, toRetornoRegistroConfirmado);
  // The record has "77" in the reason columns, but a confirmed entry takes no reasons from them.
  EXPECT_TRUE(A.MotivoRejeicaoComando.empty());
  EXPECT_EQ(A.Vencimento(), EncodeDate(2024, 5, 10));
  EXPECT_EQ(A.ValorDocumento(), Currency::DeTexto("1000"));
  EXPECT_EQ(A.ValorRecebido, Currency::DeTexto("1000"));
  // Column 294 is blank for this title and 176 holds zeros, so no credit date is set.
  EXPECT_EQ(A.DataCredito, 0);
  const TVEZuTitulo& B = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(B.Carteira(), "CS");
  EXPECT_EQ(B.Ocorrencia.Tipo, toRetornoBaixado);
  // Here the same columns do count, because the occurrence is a write-off.
  EXPECT_EQ(B.MotivoRejeicaoComando, std::vector<std::string>{"03"});
  EXPECT_EQ(B.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"03-Liquidação no próprio Banco."});
  // "0000250" has two implied decimals.
  EXPECT_EQ(B.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  // The credit date is the one at column 294, 6 March, and not the 5 March at column 176.
  EXPECT_EQ(B.DataCredito, EncodeDate(2025, 3, 6));

  // A second read on the same object starts over: a file without details empties the list.
  L.LeRetorno400({CabecalhoRetorno(), MontaLinha(400, {{1, "9"}})});
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 0u);

  // The header alone is enough for the refusal, as the bank code is in it.
  EXPECT_EQ(MensagemDe([&] { L.LeRetorno400({CabecalhoRetorno("237")}); }),
            "ret.txt não é um arquivo de retorno do Caixa Economica Federal");
  EXPECT_EQ(MensagemDe([&] {
              L.LeRetorno400({CabecalhoRetorno(),
                              MontaLinha(400, {{1, "1"}, {87, "X1"}, {107, "14"}, {109, "02"}}),
                              MontaLinha(400, {{1, "9"}})});
            }),
            "Motivo inválido na linha 2 do retorno: \"X1\"");
}

// The same header that leaves the beneficiary alone in the previous test replaces it once
// LeCedenteRetorno is set. The code changes from 87000012345 to the 8700001 found at column 150.
TEST(CaixaSicobCnab400, LeituraTomaOCedenteSoComLeCedenteRetorno) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c400);
  Boleto.LeCedenteRetorno = true;
  Boleto.Banco.BancoClass().LeRetorno400({CabecalhoRetorno(), MontaLinha(400, {{1, "9"}})});
  EXPECT_EQ(Boleto.Cedente.Nome, "EMPRESA SICOB");
  EXPECT_EQ(Boleto.Cedente.Agencia(), "01234");
  EXPECT_EQ(Boleto.Cedente.AgenciaDigito, "5");
  EXPECT_EQ(Boleto.Cedente.Conta(), "00039232");
  EXPECT_EQ(Boleto.Cedente.ContaDigito, "7");
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "8700001");
}

TEST(CaixaSicobCnab240, Cabecalhos) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c240);
  // An individual with an 11-digit number checks the type "1" and the zeros on the left: 14 digits
  // in the file header, 15 in the lot header.
  Boleto.Cedente.TipoInscricao = pFisica;
  Boleto.Cedente.AtribuiCNPJCPF("12345678909");
  Boleto.Homologacao = true;
  NovoTituloCaixaSicobCnab(Boleto);
  const std::vector<std::string> Linhas = Remessa240(Boleto);
  // Two headers, three segments and two trailers.
  ASSERT_EQ(Linhas.size(), 7u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  // Code digits: with the agency 2, without it 5, agency and code in 8 digits 8.
  ConfereTrechos(Linhas[0], {{1, 18, "10400000         1"},
                             {19, 32, "00012345678909"},
                             {33, 72, "1234" "87000012345" "2    " "01234" "5" "000000012345" "58"},
                             {103, 143, PreencheDireita("CAIXA ECONOMICA FEDERAL", 40) + "1"},
                             {144, 171, "03032025140509000005" "030" "00000"},
                             {192, 211, "REMESSA-TESTE       "}});
  // The beneficiary block is the same 40 characters as in the file header, one column further
  // right because the registration number before it has a digit more.
  ConfereTrechos(Linhas[1], {{1, 18, "10400011R0100020 1"},
                             {19, 33, "000012345678909"},
                             {34, 73, "1234" "87000012345" "2    " "01234" "5" "000000012345" "58"},
                             {184, 207, "000000050303202500000000"}});
}

// A fills the optional fields and B leaves most of them out, so the two sets of P, Q and R show
// both the values and their defaults.
TEST(CaixaSicobCnab240, Segmentos) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c240);
  TVEZuTitulo& A = NovoTituloCaixaSicobCnab(Boleto);
  A.SeuNumero = "S1";
  A.ValorMoraJuros = Currency::DeTexto("0.50");
  A.PercentualMulta = Currency::DeTexto("2.5");
  A.DataProtesto = A.Vencimento() + 10;
  A.DataBaixa = A.Vencimento() + 120;
  A.Sacado.Pessoa = pJuridica;
  A.Sacado.SacadoAvalista.Pessoa = pFisica;
  TVEZuTitulo& B = NovoTituloCaixaSicobCnab(Boleto, "CS", "1");
  // A SeuNumero made of blanks counts as empty, so the document number is expected in its columns.
  B.SeuNumero = "  ";
  B.NumeroDocumento = "DOC2";
  B.Sacado.Pessoa = pNenhum;
  B.Sacado.SacadoAvalista.Pessoa = pNenhum;
  // A has no fine date and gets the day after its due date; B checks that a given date is used as
  // it is.
  B.DataMulta = EncodeDate(2024, 5, 20);
  B.PercentualMulta = Currency(1);
  B.Ocorrencia.Tipo = toRemessaBaixar;

  const std::vector<std::string> Linhas = Remessa240(Boleto);
  ASSERT_EQ(Linhas.size(), 10u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  // The number runs on through the lot and does not restart with the second title. The last two
  // digits are the title's command, 01 to register and 02 to write off, repeated in its three
  // segments.
  const char* Numeros[] = {"00001P 01", "00002Q 01", "00003R 01",
                           "00004P 02", "00005Q 02", "00006R 02"};
  for (size_t I = 0; I < 6; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Posicoes(Linhas[2 + I], 1, 17), std::string("10400013") + Numeros[I]);
  }
  // Interest starts on 11 May, the day after the due date, with 0.50 as 15 digits of cents. From
  // 221 on come protest code 1 with 10 days and write-off code 1 with 120 days, both counted from
  // the due date.
  ConfereTrechos(Linhas[2], {{18, 37, "012345000000012345" "51"},
                             {47, 62, "82123456783" "11222"},
                             {118, 141, "111052024000000000000050"},
                             {196, 198, "S1 "},
                             {221, 240, "110" "1120" "09" + std::string(11, ' ')}});
  ConfereTrechos(Linhas[3], {{18, 18, "2"}, {154, 154, "1"}});
  // Fine code 2, then the date and 2.5 percent with two implied decimals.
  ConfereTrechos(Linhas[4], {{66, 89, "211052024000000000000250"}});
  // "CS" sends its own number in this layout: 1 filled up to ten digits, with the digit 11 - 2 =
  // 9. Without protest and write-off dates the codes become 3 and 2 with zero days.
  ConfereTrechos(Linhas[5], {{47, 57, "00000000019"},
                             {118, 126, "000000000"},
                             {196, 220, PreencheDireita("DOC2", 25)},
                             {221, 227, "3002000"}});
  // A payer of no kind is "0", while a guarantor of no kind leaves the column blank.
  ConfereTrechos(Linhas[6], {{18, 18, "0"}, {154, 154, " "}});
  ConfereTrechos(Linhas[7], {{66, 89, "220052024000000000000100"}});
  // Eight records: the lot's header, six segments and this trailer.
  EXPECT_EQ(Posicoes(Linhas[8], 1, 23), "10400015         000008");
  // One lot and ten records, with both file records included in the count.
  EXPECT_EQ(Posicoes(Linhas[9], 1, 29), "10499999         000001000010");
}

// Two refusals at different stages: the header needs a title in the list, and the detail looks at
// who issues the slip.
TEST(CaixaSicobCnab240, RecusasDaRemessa) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c240);
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  EXPECT_EQ(MensagemDe([&] { L.MontaCabecalhoRemessa240(1); }),
            "Nenhum título na lista: a remessa precisa de ao menos um título.");
  TVEZuTitulo& T = NovoTituloCaixaSicobCnab(Boleto);
  // Set after the first check, so each call has one single reason to refuse.
  Boleto.Cedente.ResponEmissao = tbBancoPreEmite;
  EXPECT_EQ(MensagemDe([&] { L.MontaDetalheRemessa240(T); }),
            "Emissão tbBancoPreEmite não é aceita pela Caixa Economica Federal (SICOB)");
}

TEST(CaixaSicobCnab240, LeituraDoRetorno) {
  TVEZuBoleto Boleto;
  PreparaCaixaSicobCnab(Boleto, c240);
  Boleto.NomeArqRetorno = "ret.txt ";
  TVEZuBancoClass& L = Boleto.Banco.BancoClass();
  // The "2" at column 143 marks a return, and the date 4 March 2025 comes right after it. Column
  // 158 holds the file number 12.
  const std::string Arquivo = MontaLinha(240, {{1, "10400000"},
                                               {53, "01234"},
                                               {63, "00039232"},
                                               {72, "7"},
                                               {73, "EMPRESA SICOB"},
                                               {143, "204032025"},
                                               {158, "000012"}});
  const std::string Lote =
      MontaLinha(240, {{1, "10400011T"}, {18, "2011222333000181"}, {200, "05032025"}});
  const std::string Fim = MontaLinha(240, {{1, "10499999"}});
  // Amounts have two implied decimals: interest 1.50 at column 18 and 1001.50 received at 78.
  // Column 138 joins the occurrence date, 6 March, with the credit date, 7 March.
  const std::string U = MontaLinha(240, {{1, "10400013"},
                                         {14, "U"},
                                         {18, "000000000000150"},
                                         {78, "000000000100150"},
                                         {138, "0603202507032025"}});
  // A U adds to the title of the T before it. The first one here has no T ahead of it and must be
  // passed over without making a title, so two T records give two titles. The last T has no U at
  // all and still counts.
  const std::vector<std::string> Linhas{
      Arquivo,
      Lote,
      U,
      MontaLinha(240, {{1, "10400013"},
                       {14, "T 06"},
                       {47, "8212345678"},
                       {59, "NF1"},
                       {74, "10052024000000000100000"},
                       {106, "SEU1"},
                       {199, "000000000000250"},
                       {214, "03"}}),
      U,
      MontaLinha(240, {{1, "10400013"}, {14, "T 02"}, {47, "0000000006"}, {214, "  "}}),
      MontaLinha(240, {{1, "10400015"}}),
      Fim,
  };
  L.LeRetorno240(Linhas);
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 4));
  EXPECT_EQ(Boleto.NumeroArquivo, 12);
  // Taken from column 200 of the lot header; the credit date of a title comes from its own U.
  EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2025, 3, 5));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const TVEZuTitulo& A = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(A.NossoNumero(), "8212345678");
  EXPECT_EQ(Utf8::Apara(A.NumeroDocumento), "NF1");
  EXPECT_EQ(Utf8::Apara(A.SeuNumero), "SEU1");
  // Occurrence 06 is a payment here, and 02 in the next title is a confirmed entry, whereas 02 in
  // the CNAB 400 return is a write-off.
  EXPECT_EQ(A.Ocorrencia.Tipo, toRetornoLiquidado);
  EXPECT_EQ(A.MotivoRejeicaoComando, std::vector<std::string>{"03"});
  EXPECT_EQ(A.DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"03-Liquidação no próprio Banco."});
  EXPECT_EQ(A.Vencimento(), EncodeDate(2024, 5, 10));
  EXPECT_EQ(A.ValorDocumento(), Currency::DeTexto("1000"));
  EXPECT_EQ(A.ValorDespesaCobranca, Currency::DeTexto("2.5"));
  EXPECT_EQ(A.ValorMoraJuros, Currency::DeTexto("1.5"));
  EXPECT_EQ(A.ValorRecebido, Currency::DeTexto("1001.5"));
  EXPECT_EQ(A.DataOcorrencia, EncodeDate(2025, 3, 6));
  EXPECT_EQ(A.DataCredito, EncodeDate(2025, 3, 7));
  const TVEZuTitulo& B = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(B.Ocorrencia.Tipo, toRetornoRegistroConfirmado);
  // Blank reason columns are kept as a reason of two spaces with an empty description, so the two
  // lists stay the same length.
  EXPECT_EQ(B.MotivoRejeicaoComando, std::vector<std::string>{"  "});
  EXPECT_EQ(B.DescricaoMotivoRejeicaoComando, std::vector<std::string>{""});
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 10);

  std::string OutroBanco = Arquivo;
  OutroBanco.replace(0, 3, "237");
  EXPECT_EQ(MensagemDe([&] { L.LeRetorno240({OutroBanco, Lote, Fim}); }),
            "ret.txt não é um arquivo de retorno do Caixa Economica Federal");
  std::string Remessa = Arquivo;
  // Index 142 is column 143. With "1" there the bank code is still right, but the file is a
  // remittance, and the reader refuses it with the same message as another bank's file.
  Remessa[142] = '1';
  EXPECT_EQ(MensagemDe([&] { L.LeRetorno240({Remessa, Lote, Fim}); }),
            "ret.txt não é um arquivo de retorno do Caixa Economica Federal");
}
