// Caixa Econômica Federal remittances written to disk and read back, and the
// bank's matching returns read by the layout.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

// Used for the sending and the reading side alike, so that both know the same bank, layout, agency
// and beneficiary code. The code and agency are assigned after PreparaCedente so that these values
// are the ones that stand.
void PreparaCaixaEconomicaIdaEVolta(TVEZuBoleto& Boleto, TVEZuTipoCobranca Tipo,
                                    TVEZuLayoutRemessa Layout) {
  PreparaCedente(Boleto, Tipo, Layout);
  Boleto.Cedente.CodigoCedente = "123456";
  Boleto.Cedente.AtribuiAgencia("1234");
}

// The title belongs to the list inside Boleto. The returned reference lets a test add a message or
// a guarantor to it afterwards. Vencimento is fixed at 20 March 2025 because ConfereTitulo expects
// that date for every title.
TVEZuTitulo& NovoTituloCaixaEconomicaIdaEVolta(TVEZuBoleto& Boleto, const std::string& Carteira,
                                               const std::string& NossoNumero,
                                               const std::string& Documento, const char* Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = Documento;
  // The prefix keeps this field different from the document number ("NF1" against "SNF1"), so a
  // reader that mixed up the two columns would fail the comparison.
  T.SeuNumero = "S" + Documento;
  T.DataProcessamento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  T.Sacado.Logradouro = "Rua X";
  T.Sacado.CEP = "01310-100";
  return T;
}

// Remittances and returns both go through here, so the tests look at lines that were really
// written to disk and split again by the return reader. The name must differ between the two files
// of one test, as they share the folder.
std::vector<std::string> GravaELe(const PastaTemporaria& Pasta, const std::string& Nome,
                                  const std::vector<std::string>& Linhas) {
  const std::string Arquivo = Pasta.Arquivo(Nome);
  GravaArquivoRemessa(Arquivo, Linhas);
  return LeArquivoRetorno(Arquivo);
}

// Amounts are decimal text for Currency::DeTexto, so "20" means 20.00 and not 20 cents. Empty
// Motivos and Textos are compared too: they demand that the title has no reasons at all.
struct TEsperado {
  const char *Carteira, *NossoNumero, *Documento, *SeuNumero, *Valor, *Recebido;
  TVEZuTipoOcorrencia Tipo;
  std::vector<std::string> Motivos, Textos;
};

void ConfereTitulo(const TVEZuTitulo& T, const TEsperado& E) {
  EXPECT_EQ(T.Carteira(), E.Carteira);
  EXPECT_EQ(T.NossoNumero(), E.NossoNumero);
  // The document number and SeuNumero come from fixed-width columns and may carry padding, hence
  // the trim. Carteira and NossoNumero are compared exactly as read.
  EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), E.Documento);
  EXPECT_EQ(Utf8::Apara(T.SeuNumero), E.SeuNumero);
  EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(E.Valor));
  EXPECT_EQ(T.ValorRecebido, Currency::DeTexto(E.Recebido));
  // Both returns write 21 March 2025 as the date of each occurrence, so it is fixed here and not
  // part of TEsperado.
  EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 21));
  EXPECT_EQ(T.Ocorrencia.Tipo, E.Tipo);
  EXPECT_EQ(T.MotivoRejeicaoComando, E.Motivos);
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, E.Textos);
}

}  // namespace

TEST(CaixaEconomicaIdaEVolta, Cnab400) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCaixaEconomicaIdaEVolta(Boleto, cobCaixaEconomica, c400);
  // The message adds a type-2 record right after this title's detail, which shifts the later
  // details down by one line.
  NovoTituloCaixaEconomicaIdaEVolta(Boleto, "RG", "123", "NF1", "150.75").Mensagem = {"Linha 1",
                                                                                      "Linha 2"};
  NovoTituloCaixaEconomicaIdaEVolta(Boleto, "SR", "124", "NF2", "20")
      .Sacado.SacadoAvalista.NomeAvalista = "Avalista";
  NovoTituloCaixaEconomicaIdaEVolta(Boleto, "RG", "125", "NF3", "30");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  // The three calls append to the same vector, so header, details and trailer must be made in this
  // order for the record numbers to follow the lines.
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const std::vector<std::string> Linhas = GravaELe(Pasta, "remessa.rem", Remessa);
  // Header, three details, one message record and trailer make 6. The guarantor of the second
  // title adds no record. The check is an ASSERT because the lines up to index 5 are read below.
  ASSERT_EQ(Linhas.size(), 6u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  EXPECT_EQ(Posicoes(Linhas[2], 1, 1), "2");
  EXPECT_EQ(Posicoes(Linhas[5], 395, 400), "000006");
  // Index 2 is left out because it holds the message record of the first title.
  const std::string Detalhes[] = {Linhas[1], Linhas[3], Linhas[4]};

  // The bank's answer to each type-1 record, its own fields copied back.
  const char* Codigos[] = {"01", "21", "99"};
  // Amounts in cents: "2000" is read back as 20.00, the full value of the second title.
  const char* Recebidos[] = {"0", "2000", "0"};
  // The number 3 at column 390 is what NumeroArquivo must show after the read.
  std::vector<std::string> Retorno{MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                                                    {27, Posicoes(Linhas[0], 27, 37)},
                                                    {77, "104"},
                                                    {95, "210325"},
                                                    {390, "00003"}})};
  // The return keeps some fields in other columns than the remittance. The document moves from 111
  // to 117, the due date from 121 to 147 and the amount from 127 to 153; columns 32 to 73 stay in
  // place. The reason at 80 is "05" for the refused title alone.
  for (size_t I = 0; I < 3; ++I)
    Retorno.push_back(MontaLinha(400, {{1, "1"},
                                       {32, Posicoes(Detalhes[I], 32, 73)},
                                       {80, I == 2 ? "05" : "00"},
                                       {109, Codigos[I]},
                                       {111, "210325"},
                                       {117, Posicoes(Detalhes[I], 111, 120)},
                                       {147, Posicoes(Detalhes[I], 121, 126)},
                                       {153, Posicoes(Detalhes[I], 127, 139)},
                                       {254, PreencheEsquerda(Recebidos[I], 13)}}));
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));

  // A fresh object, so that whatever is checked below can come from the return file and not from
  // the titles that were sent.
  TVEZuBoleto Leitura;
  PreparaCaixaEconomicaIdaEVolta(Leitura, cobCaixaEconomica, c400);
  Leitura.Banco.BancoClass().LeRetorno400(GravaELe(Pasta, "retorno.ret", Retorno));
  EXPECT_EQ(Leitura.NumeroArquivo, 3);
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 3u);
  // The nosso número sent as "123" comes back with 15 digits. The reason written as "05" is kept
  // as "5", without its leading zero.
  const TEsperado Esperados[] = {
      {"RG", "000000000000123", "NF1", "SNF1", "150.75", "0", toRetornoRegistroConfirmado, {}, {}},
      {"SR", "000000000000124", "NF2", "SNF2", "20", "20", toRetornoLiquidado, {}, {}},
      {"RG",
       "000000000000125",
       "NF3",
       "SNF3",
       "30",
       "0",
       toRetornoRegistroRecusado,
       {"5"},
       {"Código da Remessa Inválido"}},
  };
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    ConfereTitulo(Leitura.ListadeBoletos.PegaTitulo(I), Esperados[I]);
  }
  EXPECT_EQ(Leitura.Banco.BancoClass().DescreveTipoOcorrencia(toRetornoLiquidado), "21-Liquidação");
}

TEST(CaixaEconomicaIdaEVolta, Cnab240) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaCaixaEconomicaIdaEVolta(Boleto, cobCaixaEconomica, c240);
  // Three message lines cost this title a fourth record, where the two titles without a message
  // take three each.
  NovoTituloCaixaEconomicaIdaEVolta(Boleto, "RG", "123", "NF1", "150.75").Mensagem = {"Um", "Dois",
                                                                                      "Tres"};
  NovoTituloCaixaEconomicaIdaEVolta(Boleto, "SR", "124", "NF2", "20");
  NovoTituloCaixaEconomicaIdaEVolta(Boleto, "RG", "125", "NF3", "30");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // One string can hold several records: the five elements collected here become 14 lines once the
  // file is read back.
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(3)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  // The trailer is built from the records gathered so far, so it has to come last.
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = GravaELe(Pasta, "remessa.rem", Remessa);
  ASSERT_EQ(Linhas.size(), 14u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  // The lot has 12 records, from its own header at index 1 to its trailer at index 12, followed by
  // the count of 3 titles.
  EXPECT_EQ(Posicoes(Linhas[12], 18, 29), "000012000003");
  // The first title fills indices 2 to 5, the second 6 to 8 and the third 9 to 11; these are the
  // first record of each.
  const std::string Ps[] = {Linhas[2], Linhas[6], Linhas[9]};

  // A T and a U per title, the P's own fields copied back; a W for the third.
  const char* Codigos[] = {"02", "06", "03"};
  // "0301" is read in two halves: 03 becomes the channel "Agências CAIXA" and 01 the payment form
  // "Dinheiro". For the refused title "08" is a refusal reason instead.
  const char* Canais[] = {"", "0301", "08"};
  const char* Recebidos[] = {"0", "2000", "0"};
  std::vector<std::string> Retorno{
      MontaLinha(240, {{1, Posicoes(Linhas[0], 1, 72)}, {158, "000003050"}}),
      MontaLinha(240, {{1, Posicoes(Linhas[1], 1, 33)}, {192, "21032025"}})};
  for (size_t I = 0; I < 3; ++I) {
    const std::string& P = Ps[I];
    // The P's fields move a little to the left: 41 goes to 40, 63 to 59 and 78 to 74. The piece
    // from 78 to 100 holds the due date in 8 digits and the amount in 15.
    Retorno.push_back(MontaLinha(240, {{1, "10400013"},
                                       {14, "T"},
                                       {16, Codigos[I]},
                                       {40, Posicoes(P, 41, 57)},
                                       {59, Posicoes(P, 63, 73)},
                                       {74, Posicoes(P, 78, 100)},
                                       {106, Posicoes(P, 196, 220)},
                                       {214, Canais[I]}}));
    Retorno.push_back(MontaLinha(
        240,
        {{1, "10400013"}, {14, "U"}, {93, PreencheEsquerda(Recebidos[I], 15)}, {138, "21032025"}}));
  }
  // It stands after the third title's records, so its "09" joins the "08" that title already has
  // from its T.
  Retorno.push_back(MontaLinha(240, {{1, "10400013"}, {14, "W"}, {16, "03"}, {29, "09"}}));
  Retorno.push_back(MontaLinha(240, {{1, "10400015"}}));
  Retorno.push_back(MontaLinha(240, {{1, "10499999"}}));

  TVEZuBoleto Leitura;
  PreparaCaixaEconomicaIdaEVolta(Leitura, cobCaixaEconomica, c240);
  Leitura.Banco.BancoClass().LeRetorno240(GravaELe(Pasta, "retorno.ret", Retorno));
  EXPECT_EQ(Leitura.NumeroArquivo, 3);
  EXPECT_EQ(Leitura.DataArquivo, EncodeDate(2025, 3, 21));
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 3u);
  // The third title gathers reasons from two records, in file order. The one from the T loses its
  // leading zero ("8"), the one from the W keeps it ("09").
  const TEsperado Esperados[] = {
      {"RG", "000000000000123", "NF1", "SNF1", "150.75", "0", toRetornoRegistroConfirmado, {}, {}},
      {"SR", "000000000000124", "NF2", "SNF2", "20", "20", toRetornoLiquidado, {}, {}},
      {"RG",
       "000000000000125",
       "NF3",
       "SNF3",
       "30",
       "0",
       toRetornoRegistroRecusado,
       {"8", "09"},
       {"08-Nosso Número Inválido", "09-Nosso Número Duplicado"}},
  };
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    ConfereTitulo(Leitura.ListadeBoletos.PegaTitulo(I), Esperados[I]);
  }
  // The second title is the one paid, and the one whose T carries a channel and a payment form.
  const TVEZuTitulo& Pago = Leitura.ListadeBoletos.PegaTitulo(1);
  EXPECT_EQ(Pago.DescricaoMotivoLiquidacao, "Agências CAIXA");
  EXPECT_EQ(Pago.Liquidacao.FormaPagamento, "Dinheiro");
}
