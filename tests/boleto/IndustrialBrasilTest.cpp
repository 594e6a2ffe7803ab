// Industrial do Brasil: boleto fields, remittance records, return reading and
// a round trip through files.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/IndustrialBrasil.h"
#include "platform/base/Erros.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Forty-four digits, so the key fills the last 44 places of an 80-place invoice slot in a type 4
// record without any padding.
constexpr char ChaveNFeIndustrialBrasil[] = "35250311222333000181550010000001231000001234";

// GoogleTest builds a new fixture for each test, so a test starts with its own Boleto and shares
// no titles with the others. The helpers work on that one object: NovoTitulo adds to its list,
// Banco reaches its bank and Remessa turns a title into records.
class IndustrialBrasil : public ::testing::Test {
 protected:
  // The agency and Operacao are set after PreparaCedente, so these values are the ones that count.
  // Both show up in the expected strings: 1 becomes 0001 and 1234567 fills seven places of the
  // barcode's free field.
  IndustrialBrasil() {
    PreparaCedente(Boleto, cobBancoIndustrialBrasil);
    Boleto.Cedente.AtribuiAgencia("1");
    Boleto.Cedente.Operacao = "1234567";
  }

  // BancoClass hands out the general bank type. The static_cast makes no check at run time, so it
  // holds only while Boleto stays set to cobBancoIndustrialBrasil, as the constructor left it.
  TVEZuBancoIndustrialBrasil& Banco() {
    return static_cast<TVEZuBancoIndustrialBrasil&>(Boleto.Banco.BancoClass());
  }

  // Carteira 121, due 10/03/2025, 150,00, to a payer in São Paulo.
  TVEZuTitulo& NovoTitulo(const std::string& NossoNumero) {
    // The title lives in Boleto's list and the caller gets a reference to it. Changes a test makes
    // afterwards therefore reach the stored title, which can also be fetched by index with
    // PegaTitulo.
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("121");
    T.AtribuiNossoNumero(NossoNumero);
    T.NumeroDocumento = "1001";
    T.SeuNumero = "PED-1001";
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency(150));
    T.Sacado.Pessoa = pFisica;
    // The accents here and in the address are deliberate input: the remittance must write JOSE DA
    // SILVA and PRACA SAO JOSE, in capitals and without accents, at one byte per position.
    T.Sacado.NomeSacado = "José da Silva";
    T.Sacado.CNPJCPF = "123.456.789-09";
    T.Sacado.Logradouro = "Praça São José";
    T.Sacado.Numero = "10";
    T.Sacado.Complemento = "ap 1";
    T.Sacado.Bairro = "Sé";
    T.Sacado.Cidade = "São Paulo";
    T.Sacado.UF = "SP";
    T.Sacado.CEP = "01310-100";
    return T;
  }

  // The three calls must keep this order because records are numbered as they are added to Linhas.
  // One title may add several records, and the trailer takes the next number. Linhas is new on
  // each call, so numbering starts again at 000001 even for the same title.
  std::vector<std::string> Remessa(const TVEZuTitulo& Titulo) {
    std::vector<std::string> Linhas;
    Banco().MontaCabecalhoRemessa400(1, Linhas);
    Banco().MontaDetalheRemessa400(Titulo, Linhas);
    Banco().MontaRodapeRemessa400(Linhas);
    return Linhas;
  }

  TVEZuBoleto Boleto;
};

}  // namespace

TEST_F(IndustrialBrasil, CamposDoBoleto) {
  TVEZuTitulo& T = NovoTitulo("1");
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "1");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "00015/121/0000000001-1");
  EXPECT_EQ(Banco().PegaAgenciaContaImpressa(T), "00015/4567890");
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Pagavel em qualquer banco até o vencimento.");
  // Reads as 604, currency 9, check digit 9, due factor 1016, value 0000015000, then the free
  // field: agency 0001, carteira 121, Operacao 1234567, number 0000000001 and its digit 1. The due
  // factor restarted at 1000 on 22/02/2025, and 10/03/2025 is 16 days later.
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  EXPECT_EQ(Codigo, "60499101600000150000001121123456700000000011");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "60490.00117 21123.456705 00000.000117 9 10160000015000");

  // The letter D stands for 110, and shorter numeric codes are filled with zeros to three places,
  // so 4 gives 004.
  const struct {
    const char* Carteira;
    const char* Codigo;
  } Carteiras[] = {{"D", "110"}, {"110", "110"}, {"4", "004"}, {"9", "009"}};
  for (const auto& C : Carteiras) {
    SCOPED_TRACE(C.Carteira);
    T.AtribuiCarteira(C.Carteira);
    EXPECT_EQ(Banco().PegaCodigoCarteira(T), C.Codigo);
  }
  T.AtribuiCarteira("D");
  // substr counts from zero, so this reads places 5 to 7 of the free field, straight after the
  // four-digit agency.
  EXPECT_EQ(Banco().MontaCampoLivre(T).substr(4, 3), "110");
  EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T).size(), 44u);
  // The barcode accepts D as 110, but the printed number refuses the same title with an error that
  // names the carteiras to use.
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.PegaNossoNumeroImpresso(T); }),
            "Carteira Inválida.\r\nUtilize \"121 ou 110\"");
}

TEST_F(IndustrialBrasil, RegistrosDaRemessa) {
  TVEZuTitulo& T = NovoTitulo("1");
  T.EspecieDoc = "NP";
  // Occurrence type drives places 109-110 of the detail: this one is written as 06, the last two
  // digits of the 606 expected at 108.
  T.Ocorrencia.Tipo = toRemessaAlterarVencimento;
  const std::vector<std::string> Sem = Remessa(T);
  ASSERT_EQ(Sem.size(), 3u);
  EXPECT_TRUE(LargurasCorretas(Sem, 400));
  // Positions in these checks count from 1 and include both ends, so {1, 26} covers 26 characters.
  ConfereTrechos(Sem[0], {{1, 26, "01REMESSA01COBRANCA       "},
                          {27, 46, "4567890             "},
                          {47, 76, "EMPRESA AÇÃO LTDA             "},
                          {77, 94, "604BCO INDUSTRIAL "},
                          {95, 100, "030325"},
                          {101, 394, std::string(294, ' ')},
                          {395, 400, "000001"}});
  // Without a guarantor, places 2-17 hold 02 and the cedente's CNPJ. The payer's CPF is filled to
  // 14 digits after its own 01. NP is written as 02 in 148-149, and with no fine 90-105 is all
  // zeros.
  ConfereTrechos(Sem[1], {{1, 17, "10211222333000181"},
                          {63, 73, "00000000011"},
                          {90, 105, "0000000000000000"},
                          {108, 110, "606"},
                          {111, 120, "1001      "},
                          {140, 149, "6040000002"},
                          {157, 160, "1000"},
                          {219, 234, "0100012345678909"},
                          {235, 264, "JOSE DA SILVA                 "},
                          {275, 314, "PRACA SAO JOSE 10 AP 1                  "},
                          {315, 351, "SE          01310100SAO PAULO      SP"},
                          {392, 400, "000000002"}});
  // One type digit, 393 blanks and a six-digit sequence number make up the 400 places.
  EXPECT_EQ(Sem[2], "9" + std::string(393, ' ') + "000003");

  // A guarantor, four NF-e, a fixed fine and a protest date.
  T.Sacado.SacadoAvalista = {.Pessoa = pJuridica,
                             .NomeAvalista = "Avalista SA",
                             .CNPJCPF = "11.444.777/0001-61",
                             .Logradouro = "Rua Três",
                             .Numero = "5",
                             .Bairro = "Centro",
                             .Cidade = "Santos",
                             .UF = "SP",
                             .CEP = "11010-000"};
  // A type 4 record has three invoice slots, so four invoices are the smallest number that forces
  // a second record and leaves slots unused in it.
  for (int I = 1; I <= 4; ++I)
    T.ListaDadosNFe.push_back({.ChaveNFe = ChaveNFeIndustrialBrasil,
                               .EmissaoNFe = EncodeDate(2025, 3, I),
                               .NumNFe = std::to_string(I),
                               .ValorNFe = Currency(100)});
  // With this flag the fine is an amount: code 1, then 10,00 as 0000000001000 in 13 places with
  // two decimals, then 01.
  T.MultaValorFixo = true;
  T.PercentualMulta = Currency(10);
  // Five days after the due date of 10/03, which gives the 05 expected at 392-393. A protest date
  // also turns 157-158 from 10 into 00.
  T.DataProtesto = EncodeDate(2025, 3, 15);
  T.EspecieDoc = "DMI";
  const std::vector<std::string> Com = Remessa(T);
  ASSERT_EQ(Com.size(), 6u);  // header, types 1, 5, 4, 4, trailer
  EXPECT_TRUE(LargurasCorretas(Com, 400));
  // The guarantor now takes places 2-17, with 04 and its CNPJ in place of 02 and the cedente's.
  // Its name goes to the end of the record and its address to the type 5 record that follows.
  ConfereTrechos(Com[1], {{2, 17, "0411444777000161"},
                          {90, 105, "1000000000100001"},
                          {148, 149, "DM"},
                          {157, 158, "00"},
                          {352, 381, std::string(19, ' ') + "AVALISTA SA"},
                          {392, 393, "05"}});
  ConfereTrechos(Com[2], {{1, 1, "5"},
                          {122, 137, "0411444777000161"},
                          {138, 177, "RUA TRES 5                              "},
                          {178, 214, "CENTRO      11010000SANTOS         SP"},
                          {395, 400, "000003"}});
  // Each slot has 80 places: number in 15, value in 13, date in 8 and key in 44. The slots start
  // at 2, 82 and 162, so the third one holds invoice 3, dated 03/03/2025.
  ConfereTrechos(
      Com[3],
      {{1, 1, "4"},
       {2, 81, "1              00000000100000103202535250311222333000181550010000001231000001234"},
       {162, 241, "3              000000001000003032025" + std::string(ChaveNFeIndustrialBrasil)},
       {395, 400, "000004"}});
  // An unused slot is not left blank throughout: its number is 15 spaces, but value, date and key
  // are 65 zeros.
  ConfereTrechos(Com[4], {{2, 16, "4              "},
                          {82, 161, std::string(15, ' ') + std::string(65, '0')},
                          {162, 241, std::string(15, ' ') + std::string(65, '0')},
                          {242, 394, std::string(153, ' ')},
                          {395, 400, "000005"}});

  // A percentage: 2 % is written with four decimals.
  T.MultaValorFixo = false;
  // Same 13 places as the fixed fine, but after code 2 the number is 0000000020000.
  T.PercentualMulta = Currency(2);
  ConfereTrechos(Remessa(T)[1], {{90, 105, "2000000002000001"}});
}

namespace {

// A return detail of Industrial do Brasil or Original.
std::string DetalheIndustrialBrasil(const std::string& Codigo, const std::string& Motivos = "",
                                    const std::string& Caracteristica = "1") {
  // Each piece is placed at its 1-based start and the gaps stay blank. Caracteristica must be one
  // character, or the occurrence code slips from 109-110. Motivos may have at most eight before it
  // reaches the credit date at 386.
  return MontaLinha(400, {{1, "10211222333000181"},
                          {18, "4567890"},
                          {38, "PED-1001"},
                          {63, "0000000001"},
                          {83, "121"},
                          {108, Caracteristica + Codigo + "030325"},
                          {117, "1001"},
                          {147, "100325" + std::string("0000000015000")},
                          {174, "02"},
                          {215, "0000000000150"},
                          {254, "0000000014850"},
                          {378, Motivos},
                          {386, "060325"}});
}

}  // namespace

TEST_F(IndustrialBrasil, Retorno) {
  Boleto.NomeArqRetorno = "ret.txt";
  // Six lines give four titles, since the header and the trailer add none.
  Banco().LeRetorno400({CabecalhoRetorno400(604), DetalheIndustrialBrasil("15", "050000"),
                        DetalheIndustrialBrasil("03", "ZZ2300"),
                        DetalheIndustrialBrasil("16", "14AA04"), DetalheIndustrialBrasil("07"),
                        MontaLinha(400, {{1, "9"}})});
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 4u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(T.NossoNumero(), "0000000001");
  // Text fields come back at full width, 25 places here and 10 for the document number, so callers
  // must trim them before comparing.
  EXPECT_EQ(T.SeuNumero, "PED-1001" + std::string(17, ' '));
  EXPECT_EQ(T.NumeroDocumento, "1001      ");
  EXPECT_EQ(T.EspecieDoc, "NP");
  EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 10));
  EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 3));
  EXPECT_EQ(T.DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(T.ValorDocumento(), Currency(150));
  EXPECT_EQ(T.ValorIOF, Currency::DeTexto("1.5"));
  EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("148.5"));
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 3));
  // Reasons are read two characters at a time and 00 means none, so 050000 yields a single entry.
  EXPECT_EQ(
      T.DescricaoMotivoRejeicaoComando,
      std::vector<std::string>{"05 - Solicitação de baixa para título já baixado ou liquidado"});
  EXPECT_EQ(
      Boleto.ListadeBoletos.PegaTitulo(1).DescricaoMotivoRejeicaoComando,
      (std::vector<std::string>{"ZZ - Outros motivos",
                                "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"}));
  EXPECT_EQ(
      Boleto.ListadeBoletos.PegaTitulo(2).DescricaoMotivoRejeicaoComando,
      (std::vector<std::string>{"14 - Registro em duplicidade", "AA - Serviço de cobrança inválido",
                                "04 - Data de vencimento não numérica ou inválida"}));
  // Code 07 has no type of its own here, yet the title stays in the list with
  // toTipoOcorrenciaNenhum.
  const TVEZuTipoOcorrencia Outra = Boleto.ListadeBoletos.PegaTitulo(3).Ocorrencia.Tipo;
  EXPECT_EQ(Outra, toTipoOcorrenciaNenhum);
  EXPECT_EQ(Banco().DescreveTipoOcorrencia(Outra), "Outras ocorrências");
  // Two codes share one type, so the type alone cannot give back the code that was in the file.
  EXPECT_EQ(Banco().ConverteCodigoParaOcorrencia(19), Banco().ConverteCodigoParaOcorrencia(20));
  // A one-character reason is filled to two places before the lookup, so 5 finds 05. The text also
  // depends on the occurrence: the same 05 means nothing for a settled title.
  EXPECT_EQ(Banco().DescreveMotivoRejeicaoTexto(toRetornoBaixaRejeitada, "5"),
            "05 - Solicitação de baixa para título já baixado ou liquidado");
  EXPECT_EQ(Banco().DescreveMotivoRejeicaoTexto(toRetornoLiquidado, "05"), "");
}

TEST_F(IndustrialBrasil, RetornoRecusado) {
  Boleto.NomeArqRetorno = "ret.txt";
  const std::string Trailer = MontaLinha(400, {{1, "9"}});
  EXPECT_EQ(MensagemDe([&] {
              Banco().LeRetorno400({CabecalhoRetorno400(237), Trailer});
            }),
            "ret.txtnão é um arquivo de retorno do BCO INDUSTRIAL");
  // The file carries 4567890, so the codes differ and reading stops. The message quotes the field
  // with its padding.
  Boleto.Cedente.CodigoCedente = "999";
  EXPECT_EQ(
      MensagemDe([&] {
        Banco().LeRetorno400({CabecalhoRetorno400(604), DetalheIndustrialBrasil("02"), Trailer});
      }),
      "O Código de cedente do arquivo 4567890              não é o mesmo do componente 999.");
  // With this flag the file's code is no longer compared but copied, trimmed, into the cedente.
  Boleto.LeCedenteRetorno = true;
  Banco().LeRetorno400({CabecalhoRetorno400(604), DetalheIndustrialBrasil("02"), Trailer});
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "4567890");

  try {
    Banco().LeRetorno400({CabecalhoRetorno400(604), DetalheIndustrialBrasil("02"),
                          DetalheIndustrialBrasil("02", "", "X"), Trailer});
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(std::string(E.what()), "'X' não é um valor inteiro válido (linha 3 do retorno)");
  }
  // A failed read does not empty the list, so code that catches the error must not take the titles
  // found there as a complete file.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
}

TEST_F(IndustrialBrasil, IdaEVolta) {
  // The three titles differ in the records they need: A adds a type 5 for its guarantor, B a type
  // 4 for its invoice, C nothing. With header and trailer that is 1 + 2 + 2 + 1 + 1 = 7 lines.
  TVEZuTitulo& A = NovoTitulo("1");
  A.Sacado.SacadoAvalista.CNPJCPF = "11.444.777/0001-61";
  A.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  TVEZuTitulo& B = NovoTitulo("2");
  B.ListaDadosNFe.push_back({.ChaveNFe = ChaveNFeIndustrialBrasil, .NumNFe = "9"});
  B.AtribuiVencimento(EncodeDate(2025, 4, 2));
  TVEZuTitulo& C = NovoTitulo("3");
  C.PercentualMulta = Currency(2);
  C.AtribuiValorDocumento(Currency::DeTexto("99.9"));
  // This local list hides the fixture's Remessa helper, which handles a single title.
  std::vector<std::string> Remessa;
  Banco().MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco().MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco().MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 7u);
  const PastaTemporaria Pasta;
  GravaArquivoRemessa(Pasta.Arquivo("r.rem"), Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Pasta.Arquivo("r.rem"));
  EXPECT_EQ(Gravada, Remessa);

  // Indexed by title, in the same order as Tipos below. A fourth title would need an entry in
  // both.
  const char* Codigos[] = {"02", "06", "03"};
  std::vector<std::string> Retorno{CabecalhoRetorno400(604)};
  size_t N = 0;
  for (const std::string& L : Gravada) {
    // Types 4 and 5, the header and the trailer are skipped, so N counts titles and not lines.
    if (!L.starts_with('1')) continue;
    // The first 73 places match in both layouts and are copied whole. Further on the fields shift:
    // the document number moves from 111 to 117, and due date plus value, 6 + 13 places, from 121
    // to 147.
    Retorno.push_back(MontaLinha(400, {{1, Posicoes(L, 1, 73)},
                                       {83, "121"},
                                       {108, "1" + std::string(Codigos[N]) + "030325"},
                                       {117, Posicoes(L, 111, 120)},
                                       {147, Posicoes(L, 121, 139)},
                                       {174, "01"},
                                       {254, N == 1 ? Posicoes(L, 127, 139) : Zeros(13)},
                                       {378, N == 2 ? "0800" : "00"}}));
    ++N;
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  GravaArquivoRemessa(Pasta.Arquivo("r.ret"), Retorno);

  // A separate object does the reading, so whatever matches below must have come through the file.
  TVEZuBoleto Lido;
  PreparaCedente(Lido, cobBancoIndustrialBrasil);
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Pasta.Arquivo("r.ret")));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTipoOcorrencia Tipos[] = {toRetornoRegistroConfirmado, toRetornoLiquidado,
                                       toRetornoRegistroRecusado};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Boleto.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Utf8::Apara(Depois.SeuNumero), Antes.SeuNumero);
    EXPECT_EQ(Utf8::Apara(Depois.NumeroDocumento), Antes.NumeroDocumento);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Tipos[I]);
  }
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(1).ValorRecebido, Currency(150));
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(2).DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"08 - Nome do sacado não informado"});
  EXPECT_EQ(Lido.Banco.BancoClass().DescreveTipoOcorrencia(toRetornoLiquidado),
            "06-Liquidação Normal");
}
