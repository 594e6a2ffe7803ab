// Caixa Econômica SICOB and Banco Mercantil remittances written to disk and
// read back, and the banks' matching returns read by the layouts.
#include <gtest/gtest.h>

#include "boleto/ArquivoCnab.h"
#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"

namespace {

// The boleto that writes and the one that reads both go through this setup, so the return is read
// under the same beneficiary as the remittance.
void PreparaSicobMercantilIdaEVolta(TVEZuBoleto& Boleto, TVEZuTipoCobranca Tipo,
                                    TVEZuLayoutRemessa Layout) {
  PreparaCedente(Boleto, Tipo, Layout);
  Boleto.Cedente.AtribuiAgencia("1234");
  Boleto.Cedente.CodigoCedente = Tipo == cobCaixaSicob ? "87000012345" : "123456789";
  Boleto.Cedente.Convenio = "123456";
}

// Due date and payer are the same for each title, and ConfereTitulo relies on that due date.
// SeuNumero is the document number with an S in front, so a reader that swaps the two columns
// gives a visible difference.
TVEZuTitulo& NovoTituloSicobMercantilIdaEVolta(TVEZuBoleto& Boleto, const std::string& Carteira,
                                               const std::string& NossoNumero,
                                               const std::string& Documento, const char* Valor) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  T.NumeroDocumento = Documento;
  T.SeuNumero = "S" + Documento;
  T.DataProcessamento = EncodeDate(2025, 3, 1);
  T.AtribuiVencimento(EncodeDate(2025, 3, 20));
  T.AtribuiValorDocumento(Currency::DeTexto(Valor));
  T.Sacado.NomeSacado = "Pagadora Ltda";
  T.Sacado.Pessoa = pJuridica;
  T.Sacado.CNPJCPF = "11.222.333/0001-81";
  return T;
}

// Sends the lines through a real file and returns what the reader sees. Comparing the result with
// Linhas shows that the file step keeps trailing blanks and record widths.
std::vector<std::string> GravaELe(const PastaTemporaria& Pasta, const std::string& Nome,
                                  const std::vector<std::string>& Linhas) {
  const std::string Arquivo = Pasta.Arquivo(Nome);
  GravaArquivoRemessa(Arquivo, Linhas);
  return LeArquivoRetorno(Arquivo);
}

// What one title should hold after the return is read. Valor and Recebido are decimal texts in
// reais, unlike the cents in the records, and Motivos and Textos run in parallel, one text for
// each motive.
struct TEsperado {
  const char *Carteira, *NossoNumero, *Documento, *Valor, *Recebido;
  TVEZuTipoOcorrencia Tipo;
  std::vector<std::string> Motivos, Textos;
};

// Due date 20/03/2025 comes from the title factory and occurrence date 21/03/2025 from the return
// lines, so a new return built for this check must carry both. The document number is trimmed
// because it comes from a padded column.
void ConfereTitulo(const TVEZuTitulo& T, const TEsperado& E) {
  EXPECT_EQ(T.Carteira(), E.Carteira);
  EXPECT_EQ(T.NossoNumero(), E.NossoNumero);
  EXPECT_EQ(Utf8::Apara(T.NumeroDocumento), E.Documento);
  EXPECT_EQ(T.Vencimento(), EncodeDate(2025, 3, 20));
  EXPECT_EQ(T.ValorDocumento(), Currency::DeTexto(E.Valor));
  EXPECT_EQ(T.ValorRecebido, Currency::DeTexto(E.Recebido));
  EXPECT_EQ(T.DataOcorrencia, EncodeDate(2025, 3, 21));
  EXPECT_EQ(T.Ocorrencia.Tipo, E.Tipo);
  EXPECT_EQ(T.MotivoRejeicaoComando, E.Motivos);
  EXPECT_EQ(T.DescricaoMotivoRejeicaoComando, E.Textos);
}

}  // namespace

TEST(SicobMercantilIdaEVolta, SicobCnab400) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaSicobMercantilIdaEVolta(Boleto, cobCaixaSicob, c400);
  NovoTituloSicobMercantilIdaEVolta(Boleto, "SR", "12345678", "NF1", "150.75");
  NovoTituloSicobMercantilIdaEVolta(Boleto, "CS", "124", "NF2", "20");
  NovoTituloSicobMercantilIdaEVolta(Boleto, "CR", "125", "NF3", "30");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  // The calls append to one vector, so their order is the order of the file: header, one record
  // for each title, trailer.
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const std::vector<std::string> Linhas = GravaELe(Pasta, "remessa.rem", Remessa);
  // Header, three details and trailer. The loop below indexes Linhas, so a different count has to
  // stop the test.
  ASSERT_EQ(Linhas.size(), 5u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  EXPECT_EQ(Linhas, Remessa);

  // The bank's answer to each detail, its own fields copied back.
  const char* Codigos[] = {"01", "21", "02"};
  const char* Motivos[] = {"00", "04", "09"};
  const char* Recebidos[] = {"0", "2000", "0"};
  std::vector<std::string> Retorno{MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                                                    {27, "1234500039232"},
                                                    {77, "104"},
                                                    {95, "210325"},
                                                    {101, "0000003"}})};
  // Details start at index 1, after the header. Most fields change column between the two records:
  // the document goes from 111 to 117, the due date from 121 to 147 and the value from 127 to 153,
  // while the ten digits of the nosso número stay at 63. The received value is 13 digits of cents,
  // so 2000 is R$ 20,00.
  for (size_t I = 0; I < 3; ++I) {
    const std::string& D = Linhas[I + 1];
    Retorno.push_back(MontaLinha(400, {{1, Posicoes(D, 1, 1)},
                                       {39, Posicoes(D, 38, 61)},
                                       {63, Posicoes(D, 63, 72)},
                                       {87, Motivos[I]},
                                       {107, Posicoes(D, 107, 108)},
                                       {109, Codigos[I]},
                                       {111, "210325"},
                                       {117, Posicoes(D, 111, 120)},
                                       {147, Posicoes(D, 121, 126)},
                                       {153, Posicoes(D, 127, 139)},
                                       {254, PreencheEsquerda(Recebidos[I], 13)}}));
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));

  // Reading into a new boleto means that whatever is found below came from the file and not from
  // the titles that were written.
  TVEZuBoleto Leitura;
  PreparaSicobMercantilIdaEVolta(Leitura, cobCaixaSicob, c400);
  Leitura.Banco.BancoClass().LeRetorno400(GravaELe(Pasta, "retorno.ret", Retorno));
  // The file number is the 3 given to the remittance header, here returned in the header at column
  // 101.
  EXPECT_EQ(Leitura.NumeroArquivo, 3);
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 3u);
  // The carteira shapes the ten digits at 63: SR puts 82 before 12345678, CR turns 125 into
  // 9000000125, and the CS title is expected back as zeros. Of the motives sent, 00 on the entry
  // and 04 on the settlement leave the lists empty; 09 on the write-off is kept with its text.
  const TEsperado Esperados[] = {
      {"SR", "8212345678", "NF1", "150.75", "0", toRetornoRegistroConfirmado, {}, {}},
      {"CS", "0000000000", "NF2", "20", "20", toRetornoLiquidado, {}, {}},
      {"CR",
       "9000000125",
       "NF3",
       "30",
       "0",
       toRetornoBaixado,
       {"09"},
       {"09-Comandada Banco."}},
  };
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    ConfereTitulo(Leitura.ListadeBoletos.PegaTitulo(I), Esperados[I]);
    // SeuNumero returns in a column of 24 characters, so the first four are compared.
    EXPECT_EQ(Utf8::Copia(Leitura.ListadeBoletos.PegaTitulo(I).SeuNumero, 0, 4),
              "SNF" + std::to_string(I + 1));
  }
}

TEST(SicobMercantilIdaEVolta, SicobCnab240) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaSicobMercantilIdaEVolta(Boleto, cobCaixaSicob, c240);
  NovoTituloSicobMercantilIdaEVolta(Boleto, "SR", "12345678", "NF1", "150.75");
  NovoTituloSicobMercantilIdaEVolta(Boleto, "CR", "125", "NF2", "20");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  // In CNAB 240 a single string may hold several records. The header, the two details and the
  // trailer make four strings but ten lines, which is why the comparison below goes through
  // LinhasDaRemessa.
  std::vector<std::string> Remessa{Banco.MontaCabecalhoRemessa240(3)};
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Remessa.push_back(Banco.MontaDetalheRemessa240(Boleto.ListadeBoletos.PegaTitulo(I)));
  Remessa.push_back(Banco.MontaRodapeRemessa240(Remessa));
  const std::vector<std::string> Linhas = GravaELe(Pasta, "remessa.rem", Remessa);
  // File header, batch header, three segments for each of two titles, batch trailer and file
  // trailer: 2+6+2 = 10.
  ASSERT_EQ(Linhas.size(), 10u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 240));
  EXPECT_EQ(Linhas, LinhasDaRemessa(Remessa));

  const char* Codigos[] = {"06", "03"};
  const char* Motivos[] = {"02", "08"};
  const char* Recebidos[] = {"15075", "0"};
  std::vector<std::string> Retorno{
      MontaLinha(240, {{1, "10400000"},
                       {53, Posicoes(Linhas[0], 53, 57)},
                       {63, "00039232"},
                       {73, Posicoes(Linhas[0], 73, 102)},
                       {143, "221032025"},
                       {158, "000003"}}),
      MontaLinha(240, {{1, "10400011T"}, {18, Posicoes(Linhas[1], 18, 33)}})};
  for (size_t I = 0; I < 2; ++I) {
    // The first segment of title I, after the two headers: index 2 for the first title and 5 for
    // the second.
    const std::string& P = Linhas[2 + 3 * I];
    // Segment T identifies the title and carries code and motive; the U after it brings the
    // received value and the occurrence date. The two must stay adjacent and in this order, as the
    // reader joins them into one title. The slice from 78 to 100 moves due date and value
    // together, 8+15 characters.
    Retorno.push_back(MontaLinha(240, {{1, "10400013"},
                                       {14, "T " + std::string(Codigos[I])},
                                       {47, Posicoes(P, 47, 56)},
                                       {59, Posicoes(P, 63, 73)},
                                       {74, Posicoes(P, 78, 100)},
                                       {106, Posicoes(P, 196, 220)},
                                       {214, Motivos[I]}}));
    Retorno.push_back(MontaLinha(240, {{1, "10400013"},
                                       {14, "U"},
                                       {78, PreencheEsquerda(Recebidos[I], 15)},
                                       {138, "21032025"}}));
  }
  Retorno.push_back(MontaLinha(240, {{1, "10400015"}}));
  Retorno.push_back(MontaLinha(240, {{1, "10499999"}}));

  TVEZuBoleto Leitura;
  PreparaSicobMercantilIdaEVolta(Leitura, cobCaixaSicob, c240);
  Leitura.Banco.BancoClass().LeRetorno240(GravaELe(Pasta, "retorno.ret", Retorno));
  EXPECT_EQ(Leitura.NumeroArquivo, 3);
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 2u);
  // Four segments give two titles. The T lines built above set no carteira, so it is expected
  // empty. Here both motives are kept, and their texts belong to the occurrence: 02 on a
  // settlement and 08 on a refusal.
  const TEsperado Esperados[] = {
      {"", "8212345678", "NF1", "150.75", "150.75", toRetornoLiquidado, {"02"},
       {"02-Casas Lotéricas."}},
      {"", "9000000125", "NF2", "20", "0", toRetornoRegistroRecusado, {"08"},
       {"08-Nosso número inválido."}},
  };
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    ConfereTitulo(Leitura.ListadeBoletos.PegaTitulo(I), Esperados[I]);
    EXPECT_EQ(Utf8::Apara(Leitura.ListadeBoletos.PegaTitulo(I).SeuNumero),
              "SNF" + std::to_string(I + 1));
  }
}

TEST(SicobMercantilIdaEVolta, MercantilCnab400) {
  PastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  PreparaSicobMercantilIdaEVolta(Boleto, cobBancoMercantil, c400);
  NovoTituloSicobMercantilIdaEVolta(Boleto, "1", "123", "NF1", "150.75");
  NovoTituloSicobMercantilIdaEVolta(Boleto, "2", "124", "NF2", "20");
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  std::vector<std::string> Remessa;
  Banco.MontaCabecalhoRemessa400(3, Remessa);
  for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
    Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  Banco.MontaRodapeRemessa400(Remessa);
  const std::vector<std::string> Linhas = GravaELe(Pasta, "remessa.rem", Remessa);
  // Header, two details and trailer, one record for each title as in the SICOB CNAB 400 file.
  ASSERT_EQ(Linhas.size(), 4u);
  EXPECT_TRUE(LargurasCorretas(Linhas, 400));
  EXPECT_EQ(Linhas, Remessa);

  // A return as the base reader takes it: the carteira at 22, agency and
  // account at 26, the nosso número at 71 inside the remitted field.
  const char* Recebidos[] = {"15075", "0"};
  std::vector<std::string> Retorno{MontaLinha(400, {{1, "02RETORNO01COBRANCA"},
                                                    {27, PreencheEsquerda("123456789", 20)},
                                                    {77, "389"},
                                                    {95, "210325"},
                                                    {109, "00003"}})};
  for (size_t I = 0; I < 2; ++I) {
    const std::string& D = Linhas[I + 1];
    // Columns 63 to 77 are copied to the same place, so the number keeps its position at 71. The
    // carteira is rebuilt at 22 as a zero plus the two remitted digits, and is expected back as 01
    // or 02.
    Retorno.push_back(MontaLinha(400, {{1, "1"},
                                       {22, "0" + Posicoes(D, 69, 70)},
                                       {26, "123400000392327"},
                                       {63, Posicoes(D, 63, 77)},
                                       {109, I == 0 ? "06" : "02"},
                                       {111, "210325"},
                                       {117, Posicoes(D, 111, 120)},
                                       {147, Posicoes(D, 121, 126)},
                                       {153, Posicoes(D, 127, 139)},
                                       {254, PreencheEsquerda(Recebidos[I], 13)}}));
  }
  Retorno.push_back(MontaLinha(400, {{1, "9"}}));

  TVEZuBoleto Leitura;
  PreparaSicobMercantilIdaEVolta(Leitura, cobBancoMercantil, c400);
  Leitura.Banco.BancoClass().LeRetorno400(GravaELe(Pasta, "retorno.ret", Retorno));
  // The file number sits at column 109 of this header, not at 101 as in the SICOB return.
  EXPECT_EQ(Leitura.NumeroArquivo, 3);
  ASSERT_EQ(Leitura.ListadeBoletos.Quantidade(), 2u);
  // Every code is kind 0 and the motives have no text, as the base gives.
  const TEsperado Esperados[] = {
      {"01", "000123", "NF1", "150.75", "150.75", toRemessaRegistrar, {"00"}, {""}},
      {"02", "000124", "NF2", "20", "0", toRemessaRegistrar, {"00"}, {""}},
  };
  for (size_t I = 0; I < 2; ++I) {
    SCOPED_TRACE(I);
    ConfereTitulo(Leitura.ListadeBoletos.PegaTitulo(I), Esperados[I]);
  }
}
