// Santander CNAB 240: headers, segments P, Q, R, Y and S, trailers and the
// return reader of segments T, U and Y.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Santander.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// Gives the beneficiary what the layout cannot do without: a blank CodigoTransmissao is refused.
// NomeArqRetorno opens the message expected for another bank's return. A test changes what it
// needs after this call.
void PreparaSantanderCnab240(TVEZuBoleto& Boleto) {
  PreparaCedente(Boleto, cobSantander, c240);
  Boleto.Cedente.CodigoTransmissao = "12345";
  Boleto.Cedente.Modalidade = "101";
  Boleto.NomeArqRetorno = "retorno.ret";
}

// Adds a complete title to the list and returns a reference, so that a test can alter it before
// the remittance is built. NossoNumero also feeds the other two numbers: "2" gives NF2 and PED2.
// The default 1234567 is expected with check digit 9, as in 0000012345679.
TVEZuTitulo& NovoTituloSantanderCnab240(TVEZuBoleto& Boleto,
                                        const std::string& NossoNumero = "1234567") {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira("101");
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED" + NossoNumero;
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.DataProcessamento = EncodeDate(2025, 3, 3);
  T.AtribuiValorDocumento(Currency::DeTexto("150.25"));
  T.Sacado.NomeSacado = "João";
  T.Sacado.Pessoa = pFisica;
  T.Sacado.CNPJCPF = "123.456.789-09";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The remittance of the titles: header, one entry per title and trailer.
std::vector<std::string> RemessaSantanderCnab240(TVEZuBoleto& Boleto) {
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  std::vector<std::string> Entradas{Layout.MontaCabecalhoRemessa240(7)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Entradas.push_back(Layout.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  // The trailer comes last because it takes the entries built so far. The header entry and this
  // one hold two lines each, for the file and for the lot, so one title of three segments turns 3
  // entries into 7 lines.
  Entradas.push_back(Layout.MontaRodapeRemessa240(Entradas));
  return LinhasDaRemessa(Entradas);
}

// Segment letters and sequence numbers of the detail lines.
std::vector<std::string> Segmentos(const std::vector<std::string>& Linhas) {
  std::vector<std::string> Lidos;
  // Position 8 is 3 in detail lines; the headers carry 0 and 1 there and the trailers 5 and 9, so
  // they are left out. The letter goes before the number: P00001.
  for (const std::string& L : Linhas)
    if (Posicoes(L, 8, 8) == "3") Lidos.push_back(Posicoes(L, 14, 14) + Posicoes(L, 9, 13));
  return Lidos;
}

TEST(SantanderCnab240, UmTituloDeTresSegmentos) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab240(Boleto);
  TVEZuTitulo& T = NovoTituloSantanderCnab240(Boleto);
  // Twenty digits for the 15 positions from 63 to 77: the first 15 are expected and the rest is
  // cut.
  T.NumeroDocumento = "12345678901234567890";
  T.CodigoMoraJuros = cjTaxaMensal;
  T.ValorMoraJuros = Currency::DeTexto("2.5");
  const std::vector<std::string> Linhas = RemessaSantanderCnab240(Boleto);
  ASSERT_EQ(Linhas.size(), 7u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  EXPECT_EQ(Segmentos(Linhas), (std::vector<std::string>{"P00001", "Q00002", "S00003"}));
  ConfereTrechos(Linhas[0], {{1, 8, "03300000"},
                             {17, 32, "2011222333000181"},
                             {33, 47, "          12345"},
                             {103, 132, PreencheDireita("BANCO SANTANDER", 30)},
                             {144, 151, "03032025"},
                             {158, 166, "000007040"}});
  ConfereTrechos(Linhas[1], {{1, 17, "03300011R01  030 "}, {184, 199, "0000000703032025"}});
  // The 25 digits at 18 are agency 0278 and its digit 5, then account 000039232 and its digit 7,
  // twice.
  ConfereTrechos(Linhas[2], {{16, 17, "01"},
                             {18, 42, "027850000392327000039232" "7"},
                             {45, 57, "0000012345679"},
                             {63, 77, "123456789012345"},
                             {107, 109, "02N"},
                             {118, 118, "2"},
                             {127, 141, "000000000000250"},
                             {221, 224, "0002"}});
  ConfereTrechos(Linhas[3], {{18, 33, "1000012345678909"}, {129, 136, "01310100"}});
  // The lot count includes its own header and trailer: 1 + 3 segments + 1 = 5. The file trailer
  // counts 1 lot and all 7 lines.
  ConfereTrechos(Linhas[5], {{1, 8, "03300015"}, {18, 23, "000005"}});
  ConfereTrechos(Linhas[6], {{1, 8, "03399999"}, {18, 29, "000001000007"}});
}

// The transmission code identifies the beneficiary in both headers: the
// bank refuses a file whose code is blank.
TEST(SantanderCnab240, SemCodigoDeTransmissaoRecusada) {
  // Blanks must fail like an empty code, so a test for emptiness without trimming would not be
  // enough.
  for (const char* Codigo : {"", "   "}) {
    SCOPED_TRACE(std::string("[") + Codigo + "]");
    TVEZuBoleto Boleto;
    PreparaSantanderCnab240(Boleto);
    Boleto.Cedente.CodigoTransmissao = Codigo;
    NovoTituloSantanderCnab240(Boleto);
    EXPECT_EQ(MensagemDe([&] { RemessaSantanderCnab240(Boleto); }),
              "Informe o código de transmissão do beneficiário: a remessa CNAB 240 do Santander "
              "não é aceita sem ele.");
  }
}

// Shows what decides a title's segments. With a PIX key, title 1 gives P, Q, Y and S; title 2 adds
// R for its fine; title 3, a write-off request, gives P alone; title 4 is like the first. That is
// 4 + 5 + 1 + 4 = 14 details, numbered without a gap from one title to the next.
TEST(SantanderCnab240, SegmentosConformeMultaChavePixEComando) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab240(Boleto);
  Boleto.Cedente.PIX.TipoChavePIX = tchEmail;
  Boleto.Cedente.PIX.Chave = "pix@empresa.com.br";
  NovoTituloSantanderCnab240(Boleto, "1");
  TVEZuTitulo& ComMulta = NovoTituloSantanderCnab240(Boleto, "2");
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.RetornoWeb.DadosRet.TituloRet.TxIdPix = "TX0002";
  // The first two messages go to segment R, 40 positions each from 100, and the third to segment S
  // at 19.
  ComMulta.Mensagem = {"Linha um", "Linha dois", "Linha três"};
  NovoTituloSantanderCnab240(Boleto, "3").Ocorrencia.Tipo = toRemessaBaixar;
  NovoTituloSantanderCnab240(Boleto, "4");
  const std::vector<std::string> Linhas = RemessaSantanderCnab240(Boleto);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  EXPECT_EQ(Segmentos(Linhas),
            (std::vector<std::string>{"P00001", "Q00002", "Y00003", "S00004", "P00005", "Q00006",
                                      "R00007", "Y00008", "S00009", "P00010", "P00011", "Q00012",
                                      "Y00013", "S00014"}));
  ConfereTrechos(Linhas[8], {{66, 66, "2"},
                             {75, 89, "000000000000200"},
                             {100, 179, PreencheDireita("Linha um", 40) +
                                            PreencheDireita("Linha dois", 40)}});
  ConfereTrechos(Linhas[9], {{18, 19, "03"},
                             {81, 81, "4"},
                             {82, 158, PreencheDireita("pix@empresa.com.br", 77)},
                             {159, 193, PreencheDireita("TX0002", 35)}});
  ConfereTrechos(Linhas[10], {{19, 58, PreencheDireita("Linha três", 40)}});
  ConfereTrechos(Linhas[11], {{14, 17, "P 02"}});
  // The 14 details and the lot's header and trailer give 16; with the file's own two lines the
  // last count is 18.
  ConfereTrechos(Linhas[Linhas.size() - 2], {{18, 23, "000016"}});
  ConfereTrechos(Linhas.back(), {{24, 29, "000018"}});
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  // The lot count is back at zero after the trailer, so the same Layout can number another
  // remittance from 1.
  EXPECT_EQ(Layout.QtdRegistrosLote, 0);
}

TEST(SantanderCnab240, AvalistaSoComDigitosEEspecieRecusada) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab240(Boleto);
  TVEZuTitulo& T = NovoTituloSantanderCnab240(Boleto);
  T.Sacado.SacadoAvalista.Pessoa = pJuridica;
  T.Sacado.SacadoAvalista.CNPJCPF = "44.555.666/0001-99";
  T.Sacado.SacadoAvalista.NomeAvalista = "Avalista SA";
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  Layout.MontaCabecalhoRemessa240(1);
  const std::vector<std::string> Linhas = LinhasDaRemessa({Layout.MontaDetalheRemessa240(T)});
  ConfereTrechos(Linhas[1], {{154, 169, "2044555666000199"}, {170, 180, "Avalista SA"}});
  T.EspecieDoc = "XX";
  EXPECT_EQ(MensagemDe([&] { Layout.MontaDetalheRemessa240(T); }),
            "Espécie de documento informada incorretamente!");
  // Still the 3 of P, Q and S from the accepted call: a refused title must not use up sequence
  // numbers, or the next title would follow a gap.
  EXPECT_EQ(Layout.QtdRegistrosLote, 3);
}

std::string CabecalhoRetorno240(const std::string& Banco) {
  return MontaLinha(240, {{1, Banco + "00000"},
                          {17, "2"},
                          {19, "11222333000181"},
                          {33, "0278"},
                          {37, "5"},
                          {38, "000039232"},
                          {47, "7"},
                          {53, "4567890"},
                          {73, "EMPRESA ACAO LTDA"},
                          {144, "03032025"},
                          {158, "000007"}});
}

// Builds the segment that opens a title in the return. Position 41 takes 13 digits, the last being
// the check digit, and amounts are in cents, so 15025 is 150.25. Motivos is a run of two-digit
// codes from 209.
std::string SegmentoT(const std::string& Codigo, const std::string& Motivos = "") {
  return MontaLinha(240, {{1, "03300013"},
                          {14, "T"},
                          {16, Codigo},
                          {41, "0000012345679"},
                          {54, "5"},
                          {55, "NF1234"},
                          {70, "20032025"},
                          {78, "000000000015025"},
                          {101, "PED1234"},
                          {128, "1"},
                          {133, "12345678909"},
                          {144, "JOAO"},
                          {194, "000000000000250"},
                          {209, Motivos}});
}

// Carries the payment: 1.00 of interest, 151.25 paid, 148.75 received and, at 138, two dates in a
// row, of which the second is the credit date.
std::string SegmentoU() {
  return MontaLinha(240, {{1, "03300013"},
                          {14, "U"},
                          {18, "000000000000100"},
                          {78, "000000000015125"},
                          {93, "000000000014875"},
                          {138, "0503202506032025"}});
}

std::string SegmentoY(const std::string& TxId) {
  return MontaLinha(240, {{1, "03300013"},
                          {14, "Y"},
                          {18, "03"},
                          {82, "qr.santander.com.br/pix/v2/cobv/abc"},
                          {159, TxId.empty() ? " " : TxId}});
}

std::vector<std::string> RetornoSantanderCnab240(std::initializer_list<std::string> Detalhes) {
  // No lot lines are needed between header and trailer. The order of Detalhes matters, since U and
  // Y belong to the T before them.
  std::vector<std::string> Linhas{CabecalhoRetorno240("033")};
  Linhas.insert(Linhas.end(), Detalhes);
  Linhas.push_back(MontaLinha(240, {{1, "03399999"}}));
  return Linhas;
}

TEST(SantanderCnab240, CodigosDoSegmentoT) {
  struct Caso {
    std::string Codigo;
    TVEZuTipoOcorrencia Tipo;
    std::vector<std::string> Motivos, Textos;
  };
  // All cases are read with the motives 0800000000. Code 03 takes 08 as a rejection and 06 gives
  // the same 08 another meaning, hence the two texts. The zeros yield nothing, and the other five
  // codes ignore the motives.
  const Caso Casos[] = {
      {"03", toRetornoRegistroRecusado, {"08"}, {"Nosso numero invalido"}},
      {"02", toRetornoRegistroConfirmado, {}, {}},
      {"06", toRetornoLiquidado, {"08"}, {"08-Em cartório"}},
      {"07", toRetornoLiquidadoPorConta, {}, {}},
      {"01", toRetornoTituloNaoExiste, {}, {}},
      {"35", toRetornoOutrasOcorrencias, {}, {}},
      {"51", toRetornoTituloDDAReconhecidoPagador, {}, {}},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    TVEZuBoleto Boleto;
    PreparaSantanderCnab240(Boleto);
    Boleto.Banco.BancoClass().LeRetorno240(
        RetornoSantanderCnab240({SegmentoT(C.Codigo, "0800000000")}));
    ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
    const TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(0);
    EXPECT_EQ(T.Ocorrencia.Tipo, C.Tipo);
    EXPECT_EQ(T.MotivoRejeicaoComando, C.Motivos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, C.Textos);
  }
}

TEST(SantanderCnab240, NossoNumeroCompleto) {
  for (const bool Completo : {false, true}) {
    SCOPED_TRACE(Completo);
    TVEZuBoleto Boleto;
    PreparaSantanderCnab240(Boleto);
    Boleto.LerNossoNumeroCompleto = Completo;
    Boleto.Banco.BancoClass().LeRetorno240(RetornoSantanderCnab240({SegmentoT("02")}));
    // The complete form keeps the 13 digits of the field; the other drops check digit 9 and leaves
    // 12.
    EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).NossoNumero(),
              Completo ? "0000012345679" : "000001234567");
    EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 12);
  }
}

TEST(SantanderCnab240, SegmentosUEY) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab240(Boleto);
  // The U and Y ahead of the first T have no title to go to and must be passed over, not create
  // one. T 06 then gets its own U and Y, while T 02 has no U and a Y with a blank TxId.
  Boleto.Banco.BancoClass().LeRetorno240(
      RetornoSantanderCnab240({SegmentoU(), SegmentoY("TX9"), SegmentoT("06"), SegmentoU(),
                               SegmentoY("TX9"), SegmentoT("02"), SegmentoY("")}));
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  TVEZuTitulo& Pago = Boleto.ListadeBoletos.PegaTitulo(0);
  EXPECT_EQ(Pago.ValorPago, Currency::DeTexto("151.25"));
  EXPECT_EQ(Pago.ValorRecebido, Currency::DeTexto("148.75"));
  EXPECT_EQ(Pago.ValorMoraJuros, Currency::DeTexto("1"));
  EXPECT_EQ(Pago.DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(Pago.PegaQrCodePix().TxId(), "TX9");
  EXPECT_EQ(Pago.PegaQrCodePix().Url(), "qr.santander.com.br/pix/v2/cobv/abc");
  // None of the return's lines carries the Emv text, so it has to be made while reading; the title
  // with a blank TxId gets none.
  EXPECT_FALSE(Pago.PegaQrCodePix().Emv().empty());
  TVEZuTitulo& SemTxId = Boleto.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(SemTxId.ValorPago, Currency());
  EXPECT_TRUE(SemTxId.PegaQrCodePix().Emv().empty());
}

TEST(SantanderCnab240, CabecalhoDeOutroBancoOuCedente) {
  TVEZuBoleto Boleto;
  PreparaSantanderCnab240(Boleto);
  NovoTituloSantanderCnab240(Boleto);
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  std::vector<std::string> Linhas = RetornoSantanderCnab240({SegmentoT("02")});
  Linhas[0] = CabecalhoRetorno240("353");
  EXPECT_EQ(MensagemDe([&] { Layout.LeRetorno240(Linhas); }),
            "retorno.retnão é um arquivo de retorno do banco\r\nBANCO SANTANDER");
  Boleto.Cedente.AtribuiConta("12345");
  EXPECT_EQ(
      MensagemDe([&] { Layout.LeRetorno240(RetornoSantanderCnab240({SegmentoT("02")})); }),
      "Agencia: 0278 \\ Conta: 00000039232 do arquivo não correspondem aos dados do Cedente!");
  // Both refusals leave the list alone: the title added at the start is still there.
  EXPECT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
  // With this flag the file's data replaces the beneficiary's instead of being compared with it,
  // so the return refused above is now accepted.
  Boleto.LeCedenteRetorno = true;
  Layout.LeRetorno240(RetornoSantanderCnab240({SegmentoT("02")}));
  EXPECT_EQ(Boleto.Cedente.Conta(), "00000039232");
  EXPECT_EQ(Boleto.Cedente.CodigoCedente, "4567890");
  EXPECT_EQ(Boleto.NumeroArquivo, 7);
}

}  // namespace
