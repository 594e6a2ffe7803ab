// Itaú CNAB 240 remittance: the header pieces, segments P, Q and R with their
// numbering and the trailers' counters.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Itau.h"
#include "tests/boleto/Cnab.h"

namespace {

// The number also feeds the other references: "1" gives NF1 and PED-1, which tells the titles
// apart in the records. Fine, discounts, interest and write-off date are left for the test to set,
// since they decide which segments and codes appear. The title belongs to Boleto's list, and the
// reference allows those later changes.
TVEZuTitulo& NovoTituloItauCnab240(TVEZuBoleto& Boleto, const std::string& NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("109");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED-" + NossoNumero;
  T.DataDocumento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto("150.25"));
  T.Sacado.NomeSacado = "Pagador Silva";
  T.Sacado.Pessoa = pFisica;
  T.Sacado.CNPJCPF = "123.456.789-09";
  T.Sacado.Logradouro = "Rua A";
  T.Sacado.Numero = "7";
  T.Sacado.Bairro = "Centro";
  T.Sacado.Cidade = "Santos";
  T.Sacado.UF = "SP";
  T.Sacado.CEP = "01310-100";
  return T;
}

}  // namespace

TEST(ItauCnab240, Cabecalhos) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau, c240);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // The call returns the file header and the batch header in one string, which LinhasDaRemessa
  // splits into two records.
  const std::vector<std::string> Linhas = LinhasDaRemessa({Banco.MontaCabecalhoRemessa240(7)});
  ASSERT_EQ(Linhas.size(), 2u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 8, "34100000"},
                             {18, 32, "211222333000181"},
                             {33, 52, Brancos(20)},
                             {53, 72, "00278 000000039232 7"},
                             {164, 166, "040"},
                             {172, 240, Brancos(54) + "000" + Brancos(12)}});
  // The batch header holds the same 20-place agency and account as the file header, one position
  // further right.
  ConfereTrechos(
      Linhas[1],
      {{1, 17, "34100011R01  030 "}, {34, 53, Brancos(20)}, {54, 73, "00278 000000039232 7"}});
}

TEST(ItauCnab240, SegmentosENumeracao) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobItau, c240);
  TVEZuTitulo& ComMulta = NovoTituloItauCnab240(Boleto, "1");
  ComMulta.PercentualMulta = Currency::DeTexto("2.5");
  ComMulta.DataMulta = EncodeDate(2025, 3, 21);
  // A write-off date equal to the due date leaves zero days, so segment P must show no write-off,
  // unlike the second title with its ten days.
  ComMulta.DataBaixa = ComMulta.Vencimento();
  ComMulta.Sacado.SacadoAvalista.Pessoa = pJuridica;
  ComMulta.Sacado.SacadoAvalista.CNPJCPF = "44.555.666/0001-99";
  ComMulta.Sacado.SacadoAvalista.NomeAvalista = "Avalista SA";
  TVEZuTitulo& Baixa = NovoTituloItauCnab240(Boleto, "2");
  Baixa.Ocorrencia.Tipo = toRemessaBaixar;
  // This discount would belong in segment R, but the title carries a write-off command, so only P
  // and Q are expected.
  Baixa.ValorDesconto2 = Currency::DeTexto("3");
  Baixa.DataDesconto2 = EncodeDate(2025, 3, 10);
  Baixa.DataBaixa = Baixa.Vencimento() + 10;
  TVEZuTitulo& Desconto = NovoTituloItauCnab240(Boleto, "3");
  // Only the third discount is set, to check that it lands in its own group of segment R while the
  // second discount's group stays zero.
  Desconto.ValorDesconto3 = Currency::DeTexto("1.5");
  Desconto.DataDesconto3 = EncodeDate(2025, 3, 15);
  Desconto.ValorMoraJuros = Currency::DeTexto("0.1");
  Desconto.DataMoraJuros = EncodeDate(2025, 3, 21);

  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(1)};
  // The bank object keeps the running counts between calls, so details must follow the header and
  // come before the trailer.
  for (size_t I = 0; I < 3; ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  // Building the trailer sets the batch counters back to zero, so the next remittance from this
  // object does not continue the old numbering.
  EXPECT_EQ(Banco.QtdRegistrosLote, 0);
  EXPECT_EQ(Banco.QtdTitulosLote, 0);

  const std::vector<std::string> Linhas = LinhasDaRemessa(Remessa);
  // Two headers, 3 + 2 + 3 segments and two trailers.
  ASSERT_EQ(Linhas.size(), 12u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  std::vector<std::string> Segmentos;
  // Places 9-17 hold a five-digit sequence, the segment letter, a blank and the two-digit command.
  // The sequence runs on through the batch and does not restart with each title: the second one
  // begins at 00004.
  for (size_t I = 2; I < 10; ++I) Segmentos.push_back(Posicoes(Linhas[I], 9, 17));
  EXPECT_EQ(Segmentos,
            (std::vector<std::string>{"00001P 01", "00002Q 01", "00003R 01", "00004P 02",
                                      "00005Q 02", "00006P 01", "00007Q 01", "00008R 01"}));

  const std::string& P = Linhas[2];
  // The value 150,25 is written in cents over 15 places. Interest was not set, so its code and
  // date are zeros too.
  ConfereTrechos(P, {{1, 8, "34100013"},
                     {18, 37, "00278 000000039232 7"},
                     {38, 49, "109000000017"},  // DAC of 0278 39232 109 00000001
                     {50, 62, Brancos(8) + "00000"},
                     {63, 85, "NF1       " + Brancos(5) + "20032025"},
                     {86, 109,
                      "000000000015025"
                      "00000"
                      "0"
                      "01"
                      "N"},
                     {110, 142,
                      "01032025"
                      "0"
                      "00000000" +
                          Zeros(15) + "0"},
                     {143, 195, "00000000" + Zeros(45)},
                     {196, 220, PreencheDireita("PED-1", 25)},
                     {221, 226,
                      "000"
                      "0"
                      "00"},  // DataBaixa on the due date
                     {227, 240, Zeros(13) + " "}});
  // Names keep their small letters here. The CPF is filled with zeros to 15 digits, and the
  // guarantor follows the same pattern after its own type digit, 2.
  ConfereTrechos(Linhas[3], {{18, 33,
                              "1"
                              "000012345678909"},
                             {34, 73, PreencheDireita("Pagador Silva", 30) + Brancos(10)},
                             {74, 113, PreencheDireita("Rua A 7 ", 40)},
                             {114, 153,
                              PreencheDireita("Centro", 15) + "01310100" +
                                  PreencheDireita("Santos", 15) + "SP"},
                             {154, 199,
                              "2"
                              "044555666000199" +
                                  PreencheDireita("Avalista SA", 30)},
                             {200, 240, Brancos(10) + "000" + Brancos(28)}});
  // Two groups of 24 places, for discounts 2 and 3, come before the fine. Each has one code digit,
  // an 8-digit date and 15 digits of value, so 2,5 % is written as 250, with two decimals.
  ConfereTrechos(Linhas[4], {{18, 65, "0" + Zeros(23) + "0" + Zeros(23)},
                             {66, 89,
                              "2"
                              "21032025"
                              "000000000000250"},
                             {90, 199, Brancos(110)},
                             {200, 240, Zeros(16) + " " + Zeros(12) + "  0" + Brancos(9)}});
  // A command other than "01" gets no R, whatever its discounts.
  ConfereTrechos(Linhas[5], {{221, 226,
                              "000"
                              "1"
                              "10"}});
  // Segment P of the third title: the interest date, then 0,10 as 10 cents.
  ConfereTrechos(Linhas[7], {{119, 141,
                              "21032025"
                              "000000000000010"}});
  // The third discount fills 42-65 with its date and 150 cents. Without a fine, 66-89 is all
  // zeros.
  ConfereTrechos(Linhas[9], {{18, 65,
                              "0" + Zeros(23) +
                                  "0"
                                  "15032025"
                                  "000000000000150"},
                             {66, 89, "0" + Zeros(23)}});

  // Batch trailer: 8 segments and the 2 batch records, 3 titles, their total.
  ConfereTrechos(Linhas[10], {{1, 9, "34100015 "}, {18, 29, "000010000003"}});
  // Three titles of 150,25 make 450,75, written in cents over 17 places.
  EXPECT_EQ(Posicoes(Linhas[10], 30, 46), "00000000000045075");
  // One batch and 12 records: unlike the batch trailer's 10, this count includes the file header
  // and this trailer itself.
  ConfereTrechos(Linhas[11], {{18, 29, "000001000012"}});
}
