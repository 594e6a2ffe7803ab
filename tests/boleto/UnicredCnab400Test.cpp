// Unicred RS and SC CNAB 400 remittances: header, detail and message records.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// "Ped-1" is in mixed case because the record must hold it in upper case. The nosso número is a
// parameter since its check digit is tested with several values.
TVEZuTitulo& NovoTituloUnicredCnab400(TVEZuBoleto& Boleto, const std::string& NossoNumero = "123") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("9");
  T.AtribuiNossoNumero(NossoNumero);
  T.SeuNumero = "Ped-1";
  T.NumeroDocumento = "NF-77";
  T.EspecieDoc = "DM";
  T.DataDocumento = EncodeDate(2024, 4, 2);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency::DeTexto("150.75"));
  T.Sacado.NomeSacado = "Pagadora Ação Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua das Flores";
  T.Sacado.Numero = "12";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Porto Alegre";
  T.Sacado.UF = "RS";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The builders append to the same list and number their records by position, so the order header,
// titles, trailer matters. A title can add a second record for its message, so the list may grow
// by more than one per title.
std::vector<std::string> RemessaDeUnicredCnab400(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  return Remessa;
}

}  // namespace

TEST(UnicredCnab400, RemessaDoRioGrandeDoSul) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredRS);
  TVEZuTitulo& ComMensagem = NovoTituloUnicredCnab400(Boleto);
  // The second entry goes to the message record, which explains why that record is expected to
  // start with it and not with "Primeira linha".
  ComMensagem.Mensagem = {"Primeira linha", "Não receber após o vencimento"};
  ComMensagem.DataDesconto = EncodeDate(2024, 5, 1);
  // A title without message or discount adds a single record and writes zeros as its discount
  // date. Its nosso número 6 also covers a check digit of 0, where 123 gives 7.
  NovoTituloUnicredCnab400(Boleto, "6");
  const std::vector<std::string> Remessa = RemessaDeUnicredCnab400(Boleto);
  ASSERT_EQ(Remessa.size(), 5u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  // Numbers run over every record, message records and trailer included. The fixed "00000" prefix
  // works only while there are fewer than ten records.
  for (size_t I = 0; I < Remessa.size(); ++I)
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), "00000" + std::to_string(I + 1));
  ConfereTrechos(Remessa[0], {{77, 94, "091UNICRED        "}, {108, 110, "113"}});
  ConfereTrechos(Remessa[1], {{1, 24, "100278" "5" "000000039232" "7" "0" "009"},
                              {25, 37, "0027800392327"},
                              {38, 62, PreencheDireita("PED-1", 25)},
                              {63, 82, "091" "00" "000000000001237"},
                              {109, 126, "01" "NF-77     " "100524"},
                              {127, 139, "0000000015075"},
                              {151, 156, "020424"},
                              {174, 179, "010524"},
                              {193, 205, "0000000123" "7" "00"},
                              {219, 234, "02" "11222333000181"},
                              {235, 274, PreencheDireita("PAGADORA AÇÃO LTDA", 40)},
                              {275, 314, PreencheDireita("RUA DAS FLORES 12", 40)},
                              {315, 356, PreencheDireita("CENTRO", 12) + "01310100" +
                                             PreencheDireita("PORTO ALEGRE", 20) + "RS"}});
  // Accents are removed in the message record ("NAO", "APOS"), while the detail record keeps them
  // ("AÇÃO").
  EXPECT_EQ(Posicoes(Remessa[2], 1, 1), "2");
  EXPECT_EQ(Posicoes(Remessa[2], 2, 81), PreencheDireita("NAO RECEBER APOS O VENCIMENTO", 80));
  ConfereTrechos(Remessa[3], {{68, 82, "000000000000060"}, {174, 179, "000000"},
                              {193, 203, "0000000006" "0"}});
}

TEST(UnicredCnab400, BancoEmiteComNossoNumeroZerado) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredRS);
  // When the bank issues the slip, the number and its check digit are sent as zeros, even though
  // the title holds 123.
  Boleto.Cedente.ResponEmissao = tbBancoEmite;
  NovoTituloUnicredCnab400(Boleto);
  const std::vector<std::string> Remessa = RemessaDeUnicredCnab400(Boleto);
  ASSERT_EQ(Remessa.size(), 3u);
  ConfereTrechos(Remessa[1], {{68, 82, Zeros(15)}, {193, 203, Zeros(11)}});
}

TEST(UnicredCnab400, RemessaDeSantaCatarina) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredSC);
  TVEZuTitulo& ComMulta = NovoTituloUnicredCnab400(Boleto, "2125525");
  ComMulta.PercentualMulta = Currency(2);
  // In this layout the first entry goes into the detail record, cut to 12 columns ("PRIMEIRA
  // LIN"), and the second into a message record. The other title has no message, so it leaves
  // those columns blank and adds no record, giving 5 in all.
  ComMulta.Mensagem = {"Primeira linha da mensagem", "Segunda"};
  TVEZuTitulo& SemMulta = NovoTituloUnicredCnab400(Boleto, "7");
  // A kind with no code in the layout is written as it stands, whereas "DM" is translated to "01".
  SemMulta.EspecieDoc = "XY";
  const std::vector<std::string> Remessa = RemessaDeUnicredCnab400(Boleto);
  ASSERT_EQ(Remessa.size(), 5u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  for (size_t I = 0; I < Remessa.size(); ++I)
    EXPECT_EQ(Posicoes(Remessa[I], 395, 400), "00000" + std::to_string(I + 1));
  ConfereTrechos(Remessa[0], {{77, 94, "237BRADESCO       "}, {108, 110, " MX"}});
  // A fine of 2 percent gives the flag "2" and "0200", with two implied decimals; the title
  // without a fine has "0" and "0000". The nosso número is padded to 11 digits and followed by its
  // check digit, 7 here.
  ConfereTrechos(Remessa[1], {{1, 37, "1" + Brancos(19) + "0" "009" "0" "0278" "0039232" "7"},
                              {63, 70, "000" "2" "0200"},
                              {71, 82, "00002125525" "7"},
                              {93, 110, "2" + Brancos(12) + "2" + Brancos(2) + "01"},
                              {140, 150, "00000000" "01" "N"},
                              {174, 179, "000000"},
                              {315, 326, "PRIMEIRA LIN"},
                              {327, 354, "01310100" + PreencheDireita("CENTRO", 20)},
                              {355, 394, PreencheDireita("PORTO ALEGRE", 38) + "RS"}});
  EXPECT_EQ(Posicoes(Remessa[2], 2, 81), PreencheDireita("SEGUNDA", 80));
  ConfereTrechos(Remessa[3], {{63, 70, "000" "0" "0000"},
                              {71, 82, "00000000007" "0"},
                              {148, 149, "XY"},
                              {315, 326, Brancos(12)}});
}

TEST(UnicredCnab400, EspecieQueDeslocariaORegistroERecusada) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredSC);
  // The field is two columns wide, so "DMI" would push everything after it one column to the
  // right. The build has to stop with an error; assigning the value raises nothing yet.
  NovoTituloUnicredCnab400(Boleto).EspecieDoc = "DMI";
  EXPECT_EQ(MensagemDe([&] { RemessaDeUnicredCnab400(Boleto); }),
            "Espécie de documento inválida para o leiaute do banco: DMI");
}

TEST(UnicredCnab400, CabecalhoDoEspiritoSantoPelaVersaoDoLote) {
  // The lot version picks the name in the header, which has 15 columns: version 44 gives "UNICRED
  // DO BRAS" and 944 the short "UNICRED".
  const struct {
    int Versao;
    const char* Nome;
  } Casos[] = {{44, "UNICRED DO BRASIL"}, {944, "UNICRED"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobUnicredES);
    Boleto.Banco.AtribuiLayoutVersaoLote(C.Versao);
    std::vector<std::string> Remessa;
    Boleto.Banco.BancoClass().MontaCabecalhoRemessa400(1, Remessa);
    ASSERT_EQ(Remessa.size(), 1u);
    ConfereTrechos(Remessa[0], {{77, 94, "136" + PreencheDireita(C.Nome, 15)}, {108, 110, "000"}});
    // The short name belongs to the header only; the bank's own name must be the same after both
    // versions.
    EXPECT_EQ(Boleto.Banco.Nome(), "UNICRED DO BRASIL");
  }
}
