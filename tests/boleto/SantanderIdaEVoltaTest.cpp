// Santander remittances written to disk and the bank's returns of them read
// back, in CNAB 400 and CNAB 240.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

// Takes the layout as a parameter so that both tests start from the same beneficiary. No return
// file name is set, since no refusal is tested here.
void PreparaSantanderIdaEVolta(TVEZuBoleto& Boleto, TVEZuLayoutRemessa LayoutRemessa) {
  PreparaCedente(Boleto, cobSantander, LayoutRemessa);
  Boleto.Cedente.CodigoTransmissao = "12345";
  Boleto.Cedente.Modalidade = "101";
}

// NossoNumero runs through the title's other texts: "1001" gives NF1001, PED1001 and Cliente 1001.
// The tests rebuild these texts from the number to tell whether the returned title is the one that
// was sent.
TVEZuTitulo& NovoTituloSantanderIdaEVolta(TVEZuBoleto& Boleto, const std::string& NossoNumero,
                                          const std::string& Carteira, const std::string& Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = "NF" + NossoNumero;
  T.SeuNumero = "PED" + NossoNumero;
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.DataProcessamento = EncodeDate(2025, 3, 3);
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Cliente " + NossoNumero;
  T.Sacado.Pessoa = pFisica;
  T.Sacado.CNPJCPF = "123.456.789-09";
  T.Sacado.CEP = "01310-100";
  return T;
}

// The remittance through a file, as the bank receives it.
std::vector<std::string> PeloDisco(const TVEZuBoleto& Boleto, const PastaTemporaria& Pasta,
                                   const std::string& Nome,
                                   const std::vector<std::string>& Entradas) {
  // An entry may hold several lines, as the CNAB 240 ones do. After the write and the read each
  // line is an element of its own, so the indices used on the result count lines, not entries.
  GravaArquivoRemessa(Boleto, Pasta.Arquivo(Nome), Entradas);
  return LeArquivoRetorno(Pasta.Arquivo(Nome));
}

// What a title should hold after the CNAB 400 return is read. The tests fill it by position, so
// the order of the fields matters. Motivos and Textos run in parallel: a code and its description
// share an index.
struct Esperado {
  std::string NossoNumero, Carteira, NumeroDocumento;
  TVEZuTipoOcorrencia Tipo;
  Currency Valor;
  std::vector<std::string> Motivos, Textos;
};

TEST(SantanderIdaEVolta, Cnab400) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaSantanderIdaEVolta(Boleto, c400);
  NovoTituloSantanderIdaEVolta(Boleto, "1001", "101", "100.00");
  TVEZuTitulo& ComMulta = NovoTituloSantanderIdaEVolta(Boleto, "1002", "102", "200.50");
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.Mensagem = {"Um", "Dois", "Três", "Quatro"};
  ComMulta.Sacado.SacadoAvalista.NomeAvalista = "Avalista SA";
  NovoTituloSantanderIdaEVolta(Boleto, "1003", "101", "300.25");
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  std::vector<std::string> Entradas;
  Layout.MontaCabecalhoRemessa400(1, Entradas);
  for (size_t I = 0; I < 3; ++I)
    Layout.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Entradas);
  Layout.MontaRodapeRemessa400(Entradas);
  const std::vector<std::string> Remessa = PeloDisco(Boleto, Pasta, "remessa.rem", Entradas);
  // One header, two records for each of the 3 titles and one trailer.
  ASSERT_EQ(Remessa.size(), 8u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 400));
  // The total is 100.00 + 200.50 + 300.25 = 600.75, in cents.
  EXPECT_EQ(Posicoes(Remessa[7], 8, 20), "0000000060075");
  // The second title's records are at 3 and 4: type 1 with the guarantor, then type 2 with the
  // messages, the third without its accent and the fourth left out.
  EXPECT_EQ(Posicoes(Remessa[3], 352, 362), "AVALISTA SA");
  EXPECT_EQ(Posicoes(Remessa[4], 154, 157), "TRES");
  EXPECT_EQ(Remessa[4].find("QUATRO"), std::string::npos);

  const std::string Codigos[] = {"02", "06", "03"};
  // The count of motives, then the codes: 00 has none, and 03001003023 is 03 followed by 001, 003
  // and 023.
  const std::string Motivos[] = {"00", "00", "03001003023"};
  std::vector<std::string> Linhas{CabecalhoRetorno400(33)};
  for (size_t I = 0; I < 3; ++I) {
    // Type-1 records sit at 1, 3 and 5, since a type-2 record follows each of them.
    const std::string& Tipo1 = Remessa[1 + 2 * I];
    // The return is made of columns cut from the remittance, so a field written in the wrong place
    // would come back wrong. The number is copied without its check digit, 63 to 69. The account
    // is given as 00003923, and the rest of it comes from the remittance's 384 to 385.
    Linhas.push_back(MontaLinha(400, {{1, "102" + Posicoes(Tipo1, 4, 17) + "0278" + "00003923"},
                                      {38, Posicoes(Tipo1, 38, 62)},
                                      {63, Posicoes(Tipo1, 63, 69)},
                                      {108, Posicoes(Tipo1, 108, 110)},
                                      {109, Codigos[I]},
                                      {111, "050325"},
                                      {117, Posicoes(Tipo1, 111, 120)},
                                      {135, Motivos[I]},
                                      {147, Posicoes(Tipo1, 121, 126)},
                                      {153, Posicoes(Tipo1, 127, 139)},
                                      {254, Posicoes(Tipo1, 127, 139)},
                                      {384, Posicoes(Tipo1, 384, 385)}}));
  }
  Linhas.push_back(MontaLinha(400, {{1, "9"}}));
  GravaArquivoRemessa(Pasta.Arquivo("retorno.ret"), Linhas);
  // The same Boleto reads the return while its list still holds the remitted titles.
  Layout.LeRetorno400(LeArquivoRetorno(Pasta.Arquivo("retorno.ret")));

  const Esperado Titulos[] = {
      {"000000001001", "101", "NF1001", toRetornoRegistroConfirmado,
       Currency::DeTexto("100.00"), {}, {}},
      {"000000001002", "102", "NF1002", toRetornoLiquidado, Currency::DeTexto("200.50"), {}, {}},
      {"000000001003", "101", "NF1003", toRetornoRegistroRecusado, Currency::DeTexto("300.25"),
       {"001", "003", "023"},
       {"001-NOSSO NUMERO NAO NUMERICO", "003-DATA VENCIMENTO NAO NUMERICA",
        "023 - Outros Motivos"}},
  };
  // Three and not six: the titles that were sent do not stay beside the ones read.
  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I);
    const Esperado& E = Titulos[I];
    EXPECT_EQ(T.NossoNumero(), E.NossoNumero);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T).substr(0, 12), E.NossoNumero);
    EXPECT_EQ(T.Carteira(), E.Carteira);  // rewritten from the record's code
    // The fields have a fixed width and may come back with their padding, so they are trimmed
    // before the comparison.
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), E.NumeroDocumento);
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), "PED" + E.NumeroDocumento.substr(2));
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
    EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 5));
    EXPECT_EQ(T.ValorDocumento(), E.Valor);
    EXPECT_EQ(T.ValorRecebido, E.Valor);
    EXPECT_EQ(T.Ocorrencia.Tipo, E.Tipo);
    EXPECT_EQ(T.MotivoRejeicaoComando, E.Motivos);
    EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, E.Textos);
  }
  EXPECT_EQ(Layout.DescreveTipoOcorrencia(Boleto.ListadeBoletos.PegaTitulo(1).Ocorrencia.Tipo),
            "06-Liquidação");
}

TEST(SantanderIdaEVolta, Cnab240ComPix) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaSantanderIdaEVolta(Boleto, c240);
  Boleto.Cedente.PIX.TipoChavePIX = tchCNPJ;
  Boleto.Cedente.PIX.Chave = "11222333000181";
  // The fine adds segment R, so this title has P, Q, R, Y and S, while the second has P, Q, Y and
  // S. The TxId differs between them, which shows whether each Y reaches its own title.
  TVEZuTitulo& ComMulta = NovoTituloSantanderIdaEVolta(Boleto, "2001", "101", "120.00");
  ComMulta.PercentualMulta = Currency(2);
  ComMulta.RetornoWeb.DadosRet.TituloRet.TxIdPix = "TXA2001";
  NovoTituloSantanderIdaEVolta(Boleto, "2002", "101", "80.40")
      .RetornoWeb.DadosRet.TituloRet.TxIdPix = "TXB2002";
  TVEZuBancoClass& Layout = Boleto.Banco.BancoClass();
  std::vector<std::string> Entradas{Layout.MontaCabecalhoRemessa240(3)};
  for (size_t I = 0; I < 2; ++I)
    Entradas.push_back(Layout.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Entradas.push_back(Layout.MontaRodapeRemessa240(Entradas));
  const std::vector<std::string> Remessa = PeloDisco(Boleto, Pasta, "remessa.rem", Entradas);
  // Two headers, 5 + 4 details and two trailers. The lot trailer at index 11 counts the 9 details
  // and the lot's own two lines.
  ASSERT_EQ(Remessa.size(), 13u);
  EXPECT_TRUE(LargurasCorretas(Remessa, 240));
  EXPECT_EQ(Posicoes(Remessa[11], 18, 23), "000011");

  const std::string Codigos[] = {"06", "02"};
  std::vector<std::string> Linhas{MontaLinha(240, {{1, "03300000"},
                                                   {17, "2"},
                                                   {19, "11222333000181"},
                                                   {33, "0278"},
                                                   {37, "5"},
                                                   {38, "000039232"},
                                                   {47, "7"},
                                                   {144, "06032025"},
                                                   {158, "000003"}})};
  size_t Titulo = 0;
  for (size_t I = 0; I < Remessa.size(); ++I) {
    if (Posicoes(Remessa[I], 14, 14) != "P") continue;
    const std::string& P = Remessa[I];
    // Q comes right after P for both titles. That would not hold for a write-off request, which
    // has P alone.
    const std::string& Q = Remessa[I + 1];
    std::string TxId;
    // Segment R may stand between Q and Y, so Y is looked for up to the next P. For the last title
    // the search ends with the file.
    for (size_t J = I + 1; J < Remessa.size() && Posicoes(Remessa[J], 14, 14) != "P"; ++J)
      if (Posicoes(Remessa[J], 14, 14) == "Y") TxId = Posicoes(Remessa[J], 159, 193);
    // Due date and amount are neighbours in both segments, so the 23 positions from 78 are copied
    // in one piece to 70. From Q, 23 to 33 are the last 11 of the 15 document digits, which are
    // the whole CPF.
    Linhas.push_back(MontaLinha(240, {{1, "03300013"},
                                      {14, "T"},
                                      {16, Codigos[Titulo]},
                                      {41, Posicoes(P, 45, 57)},
                                      {54, "5"},
                                      {55, Posicoes(P, 63, 77)},
                                      {70, Posicoes(P, 78, 100)},
                                      {101, Posicoes(P, 196, 220)},
                                      {128, "1"},
                                      {133, Posicoes(Q, 23, 33)},
                                      {144, Posicoes(Q, 34, 73)}}));
    // Paid and received are both the title's own amount, so the checks below can compare ValorPago
    // with the amount that was sent.
    Linhas.push_back(MontaLinha(240, {{1, "03300013"},
                                      {14, "U"},
                                      {78, Posicoes(P, 86, 100)},
                                      {93, Posicoes(P, 86, 100)},
                                      {138, "0503202506032025"}}));
    // The six characters from 63 are the document number, as in NF2001, which gives each title an
    // address of its own.
    Linhas.push_back(MontaLinha(240, {{1, "03300013"},
                                      {14, "Y"},
                                      {18, "03"},
                                      {82, "qr.santander.com.br/pix/v2/cobv/" + Posicoes(P, 63, 68)},
                                      {159, TxId}}));
    ++Titulo;
  }
  Linhas.push_back(MontaLinha(240, {{1, "03399999"}}));
  GravaArquivoRemessa(Pasta.Arquivo("retorno.ret"), Linhas);
  Layout.LeRetorno240(LeArquivoRetorno(Pasta.Arquivo("retorno.ret")));

  ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 2u);
  const struct {
    std::string NossoNumero, TxId;
    TVEZuTipoOcorrencia Tipo;
    Currency Valor;
  } Titulos[] = {
      {"000000002001", "TXA2001", toRetornoLiquidado, Currency::DeTexto("120.00")},
      {"000000002002", "TXB2002", toRetornoRegistroConfirmado, Currency::DeTexto("80.40")},
  };
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    TVEZuTitulo& T = Boleto.ListadeBoletos.PegaTitulo(I);
    EXPECT_EQ(T.NossoNumero(), Titulos[I].NossoNumero);
    // Both titles were sent with 101; after the return the value comes from the 5 that segment T
    // has at 54.
    EXPECT_EQ(T.Carteira(), "005");
    // From index 8 the number loses its leading zeros: 000000002001 gives 2001.
    EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), "NF" + Titulos[I].NossoNumero.substr(8));
    EXPECT_EQ(Utf8::Apara(T.SeuNumero), "PED" + Titulos[I].NossoNumero.substr(8));
    EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
    EXPECT_EQ(T.ValorDocumento(), Titulos[I].Valor);
    // Holds for the title with code 02 too, because a segment U was written for each.
    EXPECT_EQ(T.ValorPago, Titulos[I].Valor);
    EXPECT_EQ(T.DataCredito, EncodeDate(2025, 3, 6));
    EXPECT_EQ(T.Ocorrencia.Tipo, Titulos[I].Tipo);
    EXPECT_EQ(T.Sacado.CNPJCPF, "12345678909");
    EXPECT_EQ(T.Sacado.NomeSacado, "Cliente " + Titulos[I].NossoNumero.substr(8));
    EXPECT_EQ(T.PegaQrCodePix().TxId(), Titulos[I].TxId);
    EXPECT_FALSE(T.PegaQrCodePix().Emv().empty());
  }
  // Date and number are those of the return's header, at 144 and 158.
  EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2025, 3, 6));
  EXPECT_EQ(Boleto.NumeroArquivo, 3);
}

}  // namespace
