// Original (212): boleto fields, remittance records, return reading and a
// round trip through files.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/banks/IndustrialBrasil.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Gives each test a fresh Boleto already set to this bank, with agency 1 and operation 1234567.
// NovoTitulo adds titles to that shared Boleto, and Banco() exposes its bank object, so changes a
// test makes to Boleto.Cedente affect the records it builds afterwards.
class Original : public ::testing::Test {
 protected:
  Original() {
    PreparaCedente(Boleto, cobBancoOriginal);
    Boleto.Cedente.AtribuiAgencia("1");
    Boleto.Cedente.Operacao = "1234567";
  }

  // The cast is unchecked. It holds because the constructor selected cobBancoOriginal, so a test
  // must not switch Boleto to another bank and then call this.
  TVEZuBancoOriginal& Banco() {
    return static_cast<TVEZuBancoOriginal&>(Boleto.Banco.BancoClass());
  }

  // Carteira 109, due 10/03/2025, 150,00.
  TVEZuTitulo& NovoTitulo(const std::string& NossoNumero) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("109");
    T.AtribuiNossoNumero(NossoNumero);
    T.NumeroDocumento = "1001";
    T.SeuNumero = "PED-" + NossoNumero;
    T.DataDocumento = EncodeDate(2025, 3, 1);
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency(150));
    T.Sacado.Pessoa = pJuridica;
    T.Sacado.NomeSacado = "Pagadora Ação Ltda";
    T.Sacado.CNPJCPF = "11.444.777/0001-61";
    T.Sacado.Logradouro = "Rua São Bento";
    T.Sacado.Numero = "7";
    T.Sacado.Cidade = "São Paulo";
    T.Sacado.UF = "SP";
    T.Sacado.CEP = "01010-000";
    return T;
  }

  TVEZuBoleto Boleto;
};

}  // namespace

TEST_F(Original, CamposDoBoleto) {
  TVEZuTitulo& T = NovoTitulo("1234567890");
  // The digit is modulo 10 over agency, carteira and nosso número, 0001 109 1234567890, with
  // weights 2 and 1 from the right and the digits of each product added. The sum is 59, and 60 -
  // 59 = 1.
  EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), "1");
  EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), "00015/109/1234567890-1");
  EXPECT_EQ(Banco().PegaAgenciaContaImpressa(T), "00015/4567890");
  EXPECT_EQ(Banco().MontaCodigoEmpresa(), "090000151234567");
  const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
  // After the bank, currency and check digit come factor 1016 and 15000 cents, then agency 0001,
  // carteira 109, operation 1234567, the nosso número and its digit. The due-date factor went back
  // to 1000 on 22/02/2025 after reaching 9999, so 10/03/2025, 16 days later, is 1016.
  EXPECT_EQ(Codigo, "21298101600000150000001109123456712345678901");
  EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T),
            "21290.00119 09123.456718 23456.789017 8 10160000015000");

  // A nosso número of zero counts as not informed and must raise an error before any barcode is
  // returned. It is set back below, so that the short operation is the only cause of the next
  // error.
  T.AtribuiNossoNumero("0");
  EXPECT_EQ(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }),
            "Banco ORIGINAL:: Nosso Número não Informado");
  // A short operation gives a short code, which the bank selector refuses.
  T.AtribuiNossoNumero("1234567890");
  Boleto.Cedente.Operacao = "123";
  EXPECT_NE(MensagemDe([&] { Boleto.Banco.MontaCodigoBarras(T); }), "(nada)");
}

TEST_F(Original, RegistrosDaRemessa) {
  TVEZuTitulo& A = NovoTitulo("1");
  A.EspecieDoc = "DMI";
  A.DataProtesto = EncodeDate(2025, 3, 15);
  A.Informativo = {"Linha 1", "Linha 2", "Linha 3", "Linha 4", "Linha 5", "Linha 6", "Linha 7"};
  A.MultaValorFixo = true;
  A.PercentualMulta = Currency(10);
  TVEZuTitulo& B = NovoTitulo("2");
  B.PercentualMulta = Currency(2);
  std::vector<std::string> Remessa;
  Banco().MontaCabecalhoRemessa400(1, Remessa);
  Banco().MontaDetalheRemessa400(A, Remessa);
  Banco().MontaDetalheRemessa400(B, Remessa);
  Banco().MontaRodapeRemessa400(Remessa);
  // Header, A, A's message record, B and trailer. B has no Informativo and so adds only one
  // record.
  ASSERT_EQ(Remessa.size(), 5u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  ConfereTrechos(Remessa[0], {{27, 46, "090000151234567     "},
                              {77, 100, "212BANCO ORIGINAL 030325"},
                              {395, 400, "000001"}});
  // At 63-73 the nosso número is followed by its digit 6. Position 90 is 1 for a fixed fine,
  // followed by 10.00 as 1000 cents. "DMI" has no code here and becomes 99. The 05 at 392 is the
  // number of days from the due date, 10/03, to DataProtesto, 15/03. Unlike Nordeste, the payer's
  // name loses its accents.
  ConfereTrechos(Remessa[1], {{1, 37, "10211222333000181090000151234567     "},
                              {63, 73, "00000000016"},
                              {74, 89, std::string(16, ' ')},
                              {90, 105, "1000000000100001"},
                              {108, 120, "D01PED-1     "},
                              {140, 149, "2120000099"},
                              {157, 160, "0000"},
                              {193, 205, Zeros(13)},
                              {235, 264, "PAGADORA ACAO LTDA            "},
                              {275, 314, "RUA SAO BENTO 7                         "},
                              {352, 391, std::string(40, ' ')},
                              {392, 400, "050000002"}});
  ConfereTrechos(Remessa[2], {{1, 2, "20"},
                              {3, 71, PreencheDireita("LINHA 1", 69)},
                              {279, 347, PreencheDireita("LINHA 5", 69)},
                              {348, 394, std::string(47, ' ')},
                              {395, 400, "000003"}});
  // Position 90 is 2 for a percentage fine, with 2% written as 200. B has no protest date, so
  // 157-160 holds 1000 where A has 0000, and the protest days are 00.
  ConfereTrechos(Remessa[3], {{90, 105, "2000000000020001"},
                              {148, 149, "01"},
                              {157, 160, "1000"},
                              {392, 400, "000000004"}});
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  std::vector<std::string> Outra;
  // Outra starts empty, so this detail is at index 0. With the bank issuing, position 108 changes
  // from D to 1.
  Banco().MontaDetalheRemessa400(B, Outra);
  EXPECT_EQ(Posicoes(Outra[0], 108, 108), "1");
}

namespace {

// Motivos holds two-character codes side by side from position 378. At most four fit before the
// date at 386. The 2 at position 108 is what makes the reader set tcVinculada, and the 99 at 174
// is read as "Outros".
std::string DetalheOriginal(const std::string& Codigo, const std::string& Motivos = "") {
  return MontaLinha(400, {{1, "10211222333000181"},
                          {26, "000001234567"},
                          {38, "1001"},
                          {63, "0000000001"},
                          {83, "109"},
                          {108, "2" + Codigo + "030325"},
                          {117, "PED-1"},
                          {147, "100325" + std::string("0000000015000")},
                          {174, "99"},
                          {254, "0000000014850"},
                          {378, Motivos},
                          {386, "060325"}});
}

}  // namespace

TEST_F(Original, Retorno) {
  Boleto.NomeArqRetorno = "ret.txt";
  Boleto.Cedente.CodigoCedente = "outro";  // not compared
  const std::string Trailer = MontaLinha(400, {{1, "9"}});
  // The motive field is cut into pairs and 00 is skipped: "0014AA" gives 14 and AA, so a leading
  // 00 does not end the list and codes may be letters.
  Banco().LeRetorno400({CabecalhoRetorno400(212), DetalheOriginal("16", "0014AA"),
                        DetalheOriginal("03", "232500"), DetalheOriginal("07"), Trailer});
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
  // This reader keeps the trailing spaces of the 25-position and 10-position text fields, which is
  // why IdaEVolta trims before comparing.
  EXPECT_EQ(T.NumeroDocumento, "1001" + std::string(21, ' '));
  EXPECT_EQ(T.SeuNumero, "PED-1     ");
  EXPECT_EQ(T.EspecieDoc, "Outros");
  EXPECT_EQ(T.CaracTitulo, tcVinculada);
  EXPECT_EQ(T.Carteira(), "109");
  EXPECT_EQ(T.ValorRecebido, Currency::DeTexto("148.5"));
  // Operation and name are taken from the file, although this test does not set LeCedenteRetorno.
  EXPECT_EQ(Boleto.Cedente.Operacao, "000001234567");
  EXPECT_EQ(Boleto.Cedente.Nome, "EMPRESA ACAO LTDA");
  EXPECT_EQ(T.MotivoRejeicaoComando, (std::vector<std::string>{"14", "AA"}));
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"14 - Registro em duplicidade",
                                      "AA - Serviço de cobrança inválido"}));
  EXPECT_EQ(
      Boleto.ListadeBoletos.PegaTitulo(1).DescricaoMotivoRejeicaoComando,
      (std::vector<std::string>{"23 - Outros motivos",
                                "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"}));
  // Occurrence code 07 has no type for this bank. The title is still added to the list, with
  // toTipoOcorrenciaNenhum.
  EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(2).Ocorrencia.Tipo, toTipoOcorrenciaNenhum);
  // The expected text has an en dash after 02, not the plain hyphen used in the motive texts.
  EXPECT_EQ(Banco().DescreveTipoOcorrencia(toRetornoRegistroConfirmado), "02–Entrada Confirmada");
  EXPECT_EQ(MensagemDe([&] {
              Banco().LeRetorno400({CabecalhoRetorno400(604), Trailer});
            }),
            "ret.txtnão é um arquivo de retorno do ORIGINAL");
}

TEST_F(Original, IdaEVolta) {
  // The message adds a record of its own, which brings the remittance to six records for three
  // titles.
  NovoTitulo("1").Informativo = {"Não receber após o vencimento"};
  NovoTitulo("2").DiasDeProtesto = 5;
  TVEZuTitulo& C = NovoTitulo("3");
  C.PercentualMulta = Currency(2);
  // A different due date on the third title lets the final comparison notice titles that were
  // swapped.
  C.AtribuiVencimento(EncodeDate(2025, 4, 2));
  std::vector<std::string> Remessa;
  Banco().MontaCabecalhoRemessa400(1, Remessa);
  for (size_t I = 0; I < 3; ++I)
    Banco().MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco().MontaRodapeRemessa400(Remessa);
  ASSERT_EQ(Remessa.size(), 6u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  const PastaTemporaria Pasta;
  GravaArquivoRemessa(Pasta.Arquivo("r.rem"), Remessa);
  const std::vector<std::string> Gravada = LeArquivoRetorno(Pasta.Arquivo("r.rem"));
  EXPECT_EQ(Gravada, Remessa);

  const char* Codigos[] = {"02", "06", "16"};
  std::vector<std::string> Retorno{CabecalhoRetorno400(212)};
  size_t N = 0;
  for (const std::string& L : Gravada) {
    // Only records starting with 1 get a reply; header, message record and trailer are passed
    // over. N advances only for answered records, so it stays within the three entries of Codigos.
    if (!L.starts_with('1')) continue;
    // Positions 1-73 are copied whole, including the nosso número and its digit. The due date and
    // value, 121-139 in the remittance, move together to 147 in the return. Only the second reply
    // is paid, and only the third has a motive, 29 followed by a 00 that is skipped.
    Retorno.push_back(MontaLinha(400, {{1, Posicoes(L, 1, 73)},
                                       {83, "109"},
                                       {108, "1" + std::string(Codigos[N]) + "030325"},
                                       {117, Posicoes(L, 111, 120)},
                                       {147, Posicoes(L, 121, 139)},
                                       {174, "01"},
                                       {254, N == 1 ? Posicoes(L, 127, 139) : Zeros(13)},
                                       {378, N == 2 ? "2900" : "00"}}));
    ++N;
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));
  GravaArquivoRemessa(Pasta.Arquivo("r.ret"), Retorno);

  TVEZuBoleto Lido;
  // Agency and operation are not set here, unlike in the fixture, and the return is still
  // accepted.
  PreparaCedente(Lido, cobBancoOriginal);
  Lido.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(Pasta.Arquivo("r.ret")));
  ASSERT_EQ(Lido.ListadeBoletos.Quantidade(), 3u);
  const TVEZuTipoOcorrencia Tipos[] = {toRetornoRegistroConfirmado, toRetornoLiquidado,
                                       toRetornoInstrucaoRejeitada};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TVEZuTitulo& Antes = Boleto.ListadeBoletos.PegaTitulo(I);
    const TVEZuTitulo& Depois = Lido.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(Depois.NossoNumero(), Antes.NossoNumero());
    EXPECT_EQ(Utf8::Apara(Depois.SeuNumero), Antes.SeuNumero);
    // The comparison with SeuNumero is intended: the remittance writes it both at position 38 and
    // at 111, so the document number 1001 never reaches the file.
    EXPECT_EQ(Utf8::Apara(Depois.NumeroDocumento), Antes.SeuNumero);
    EXPECT_EQ(Depois.Vencimento(), Antes.Vencimento());
    EXPECT_EQ(Depois.ValorDocumento(), Antes.ValorDocumento());
    EXPECT_EQ(Depois.EspecieDoc, "DM");
    EXPECT_EQ(Depois.Ocorrencia.Tipo, Tipos[I]);
  }
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(1).ValorRecebido, Currency(150));
  EXPECT_EQ(Lido.ListadeBoletos.PegaTitulo(2).DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"29 - Título não tem instrução de carteira ativa"});
}
