// Unicred RS and SC CNAB 240 remittances: the base headers with the
// beneficiary's code, segments P, Q and R numbered one after the other.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

// The fine is a parameter because it decides the number of segments: a zero fine gives P and Q,
// any of the others used here adds an R. CodigoMulta starts as a percentage, and a test can change
// it before the remittance is built.
TVEZuTitulo& NovoTituloUnicredCnab240(TVEZuBoleto& Boleto, Currency PercentualMulta) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("9");
  T.AtribuiNossoNumero("123");
  T.SeuNumero = "PED-1";
  T.NumeroDocumento = "NF-77";
  T.DataDocumento = EncodeDate(2024, 4, 2);
  T.AtribuiVencimento(EncodeDate(2024, 5, 10));
  T.AtribuiValorDocumento(Currency(1000));
  T.PercentualMulta = PercentualMulta;
  T.CodigoMulta = cmPercentual;
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The trailer is built last because it receives the records so far and has to count them. One
// entry can hold several records, such as both headers or all segments of a title, so
// LinhasDaRemessa splits them: three titles make 5 entries but 12 lines.
std::vector<std::string> RemessaDeUnicredCnab240(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa = {Banco.MontaCabecalhoRemessa240(1)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  return LinhasDaRemessa(Remessa);
}

}  // namespace

TEST(UnicredCnab240, SegmentosNumeradosEmSequencia) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredRS, c240);
  NovoTituloUnicredCnab240(Boleto, Currency::DeTexto("2.5"));
  // This title has no fine, so it gets no R, which makes the eight segments PQR, PQ and PQR. It is
  // also the one with a guarantor, to compare with the zeros in the first title's segment Q.
  TVEZuTitulo& SemMulta = NovoTituloUnicredCnab240(Boleto, Currency());
  SemMulta.Sacado.Pessoa = pFisica;
  SemMulta.Sacado.SacadoAvalista.CNPJCPF = "123.456.789-09";
  SemMulta.Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  TVEZuTitulo& MultaEmValor = NovoTituloUnicredCnab240(Boleto, Currency::DeTexto("2.5"));
  MultaEmValor.CodigoMulta = cmValorFixo;
  const std::vector<std::string> Linhas = RemessaDeUnicredCnab240(Boleto);
  ASSERT_EQ(Linhas.size(), 12u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[0], {{1, 3, "091"}, {59, 72, "00000004567890"}});
  ConfereTrechos(Linhas[1], {{1, 3, "091"}, {60, 73, "00000004567890"}});
  const char* Segmentos = "PQRPQPQR";
  // Numbering runs on across titles, from 00001 to 00008, instead of restarting with each P. The
  // two header lines come first, hence the offset of 2.
  for (size_t I = 0; I < 8; ++I) {
    SCOPED_TRACE(I);
    ConfereTrechos(Linhas[I + 2], {{1, 8, "09100013"},
                                   {9, 17, ZerosEsquerda(static_cast<int>(I) + 1, 5) +
                                               Segmentos[I] + " 01"}});
  }
  ConfereTrechos(Linhas[2], {{18, 37, "00278" "5" "000000039232" "7" "0"},
                             {38, 48, "00000001237"},
                             {57, 58, "00"},  // the stored "009" cut to its first two
                             {63, 77, PreencheDireita("NF-77", 15)},
                             {78, 100, "10052024" "000000000100000"},
                             {196, 220, PreencheDireita("PED-1", 25)},
                             {221, 240, "3" "00" "    " "09" + Zeros(10) + " "}});
  ConfereTrechos(Linhas[3], {{18, 33, "2" "011222333000181"},
                             {129, 136, "01310100"},
                             {154, 169, "0" + Zeros(15)}});
  // The percentage has two implied decimals: 2.5 becomes 250.
  ConfereTrechos(Linhas[4], {{66, 66, "2"}, {75, 89, ZerosEsquerda(250, 15)}});
  ConfereTrechos(Linhas[6], {{18, 18, "1"},
                             {154, 169, "1" "000012345678909"},
                             {170, 209, PreencheDireita("Avalista", 40)}});
  ConfereTrechos(Linhas[9], {{66, 66, "1"}, {75, 89, ZerosEsquerda(2500, 15)}});
  // The lot trailer counts its own header and itself: 8 segments plus 2 is 10. The file trailer
  // counts one lot and all 12 lines.
  ConfereTrechos(Linhas[10], {{1, 8, "09100015"}, {18, 23, "000010"}});
  ConfereTrechos(Linhas[11], {{1, 8, "09199999"}, {18, 29, "000001" "000012"}});
}

TEST(UnicredCnab240, SantaCatarinaComONossoNumeroSemDigito) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobUnicredSC, c240);
  NovoTituloUnicredCnab240(Boleto, Currency());
  const std::vector<std::string> Linhas = RemessaDeUnicredCnab240(Boleto);
  // Two headers, segments P and Q and two trailers make 6, as there is no fine. The lines carry
  // bank 237, and the nosso número 123 appears without the check digit 7 that Rio Grande do Sul
  // appends.
  ASSERT_EQ(Linhas.size(), 6u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  ConfereTrechos(Linhas[2], {{1, 14, "2370001300001P"}, {38, 48, "00000000123"}});
  ConfereTrechos(Linhas[3], {{1, 14, "2370001300002Q"}});
}
