// The municipality's return files of an RPS batch, São Paulo and Barueri,
// written by hand at the layouts' positions, and the NFS-e's print link.
#include "regras/servicos/RetornoRps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text padded with blanks to end at position Fim.
std::string AteRetorno(std::string Texto, size_t Fim) {
  // resize also cuts a text longer than Fim, so the fields joined before it must fit. What is
  // appended next lands at position Fim + 1.
  Texto.resize(Fim, ' ');
  return Texto;
}

// A São Paulo return line: NFS-e, its date, time, code, RPS kind, series,
// number and date, and the situation at position 419.
std::string LinhaSP(const char* Nota, const char* Data, const char* Codigo, const char* Serie, const char* Rps,
                    const char* DataRps, char Situacao) {
  // Nothing here pads the single fields, so each argument must come at full width: 8 for the note,
  // date and code, 5 for the series, 12 for the RPS number. They fill positions 1 to 61, blanks
  // run to 418, and the situation falls on 419. One character short in any field shifts all those
  // after it.
  return AteRetorno(std::string("2") + Nota + Data + "093000" + Codigo + "RPS  " + Serie + Rps + DataRps, 418) +
         Situacao + "\r\n";
}

// The registration follows the type and "001", at positions 5 to 12. It must match the company's
// once that is stripped of punctuation: "1.234.567-8" becomes 12345678.
const std::string CabecalhoSP = "1" "001" "12345678" "20240301" "20240331" "\r\n";

TEST(RetornoRpsSaoPaulo, LinhasNasPosicoes) {
  const std::string Texto = CabecalhoSP +
                            LinhaSP("00000321", "20240306", "XPTO4321", "A    ", "000000000001", "20240305", 'N') +
                            LinhaSP("00000322", "20240307", "ABCD0001", "B    ", "000000000009", "20240306", 'C') +
                            "9" "0000002" "\r\n";
  const TLeituraRetornoRps L = LeRetornoRpsSaoPaulo(Texto, "1.234.567-8");
  // The streamed front() is evaluated only when the assertion fails, that is, when there is at
  // least one error to show. Both ASSERTs end the test before the indexing below could run past
  // the list.
  ASSERT_TRUE(L.Erros.empty()) << L.Erros.front();
  ASSERT_EQ(L.Notas.size(), 2u);
  const TNFSeRetornoRps& A = L.Notas[0];
  EXPECT_EQ(A.NumeroNota, 321);
  EXPECT_EQ(A.Data, EncodeDate(2024, 3, 6));
  EXPECT_EQ(A.CodigoVerificacaoNFS, "XPTO4321");
  EXPECT_EQ(A.TipoRPS, "RPS");
  // Text fields come back without their trailing blanks, "A    " as "A", and numbers without
  // leading zeros, 000000000001 as 1.
  EXPECT_EQ(A.SerieRPS, "A");
  EXPECT_EQ(A.NumeroRPS, 1);
  EXPECT_EQ(A.DataEmissaoRPS, EncodeDate(2024, 3, 5));
  EXPECT_EQ(A.SituacaoNF, "N");
  EXPECT_EQ(L.Notas[1].SerieRPS, "B");
  EXPECT_EQ(L.Notas[1].NumeroRPS, 9);
  EXPECT_EQ(L.Notas[1].SituacaoNF, "C");
}

// An error anywhere discards the whole file: Notas must be empty although each text holds a
// well-formed detail line. The first case ends in a type 9 line and still expects the footer
// message after the registration one, in that order.
TEST(RetornoRpsSaoPaulo, ArquivosRecusados) {
  const std::string Linha = LinhaSP("00000321", "20240306", "XPTO4321", "A    ", "000000000001", "20240305", 'N');
  const struct {
    const char* Caso;
    std::string Texto;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"outra empresa", "1" "001" "87654321" "20240301" "20240331" "\r\n" + Linha + "9\r\n",
       {"Inscrição municipal do arquivo:87654321 não corresponde a esta empresa.", "Rodapé do arquivo não encontrado."}},
      {"sem rodapé", CabecalhoSP + Linha, {"Rodapé do arquivo não encontrado."}},
      {"linha sem fim", CabecalhoSP + Linha.substr(0, Linha.size() - 2), {"Rodapé do arquivo não encontrado."}},
      {"rodapé de outro tipo", CabecalhoSP + Linha + "3\r\n", {"Rodapé do arquivo não encontrado."}},
  };
  for (const auto& C : Casos) {
    const TLeituraRetornoRps L = LeRetornoRpsSaoPaulo(C.Texto, "12.345.678");
    EXPECT_EQ(L.Erros, C.Erros) << C.Caso;
    EXPECT_TRUE(L.Notas.empty()) << C.Caso;
  }
}

// A Barueri return line: NFS-e, date and time, code, series, RPS and the situation at 67.
std::string LinhaBarueri(const char* Nota, const char* Data, const char* Serie, const char* Rps, char Situacao) {
  // The fields before the padding take 31 characters, so blanks fill 32 to 50. The series then
  // starts at 51, the RPS number at 55, and "T" and "0" take 65 and 66, which puts the situation
  // at 67.
  return AteRetorno(std::string("2") + "RPS  " + Nota + Data + "101500" + "RPS  ", 50) + Serie + Rps + "T" + "0" +
         Situacao + std::string(20, ' ') + "\r\n";
}

TEST(RetornoRpsBarueri, LinhasNasPosicoes) {
  // The type 3 line between the two details must be passed over without an error and without
  // ending the reading, so the second note is still found.
  const std::string Texto = "1" "1234567" "PMB002" "20240308012" "\r\n" +
                            LinhaBarueri("000451", "20240309", "1   ", "0000000015", 'E') +
                            "3" "01" "000000000001500" "\r\n" +
                            LinhaBarueri("000452", "20240310", "1   ", "0000000016", 'C') + "9" "0000005" "\r\n";
  const TLeituraRetornoRps L = LeRetornoRpsBarueri(Texto, "1234567");
  ASSERT_TRUE(L.Erros.empty()) << L.Erros.front();
  ASSERT_EQ(L.Notas.size(), 2u);
  EXPECT_EQ(L.Notas[0].NumeroNota, 451);
  EXPECT_EQ(L.Notas[0].Data, EncodeDate(2024, 3, 9));
  // The line carries a single date, which is expected both as the note's and as the RPS's.
  EXPECT_EQ(L.Notas[0].DataEmissaoRPS, EncodeDate(2024, 3, 9));
  EXPECT_EQ(L.Notas[0].SerieRPS, "1");
  EXPECT_EQ(L.Notas[0].NumeroRPS, 15);
  EXPECT_EQ(L.Notas[0].SituacaoNF, "E");
  EXPECT_EQ(L.Notas[0].CodigoVerificacaoNFS, "");
  EXPECT_EQ(L.Notas[1].NumeroRPS, 16);
  EXPECT_EQ(L.Notas[1].SituacaoNF, "C");
  // Only the first message is compared here; the check after it compares the full list.
  EXPECT_EQ(LeRetornoRpsBarueri("1" "7654321" "PMB002\r\n9\r\n", "1234567").Erros.front(),
            "Inscrição municipal do arquivo:7654321 não corresponde a esta empresa.");
  EXPECT_EQ(LeRetornoRpsBarueri("1" "1234567" "PMB002\r\n" + LinhaBarueri("000451", "20240309", "1   ",
                                                                           "0000000015", 'E'),
                                "1234567")
                .Erros,
            std::vector<std::string>{"Rodapé do arquivo não encontrado."});
}

TEST(RetornoRpsBarueri, ArquivoDeErros) {
  const std::string Texto = "1" "1234567" "PMB002" "20240308012" "100;" "\r\n"
                            "2RPS  " "1   " "     " "0000000015" "resto" "101;999;" "\r\n"
                            "3" "01" "000000000001500" "\r\n"
                            "9" "0000004";
  // The RPS number is shown as text with its leading zeros, 0000000015, while LeRetornoRpsBarueri
  // returns such a field as the number 15.
  EXPECT_EQ(ErrosRetornoBarueri(Texto),
            "Linha do Texto: 1      Tipo Registro: 1   Erro: 100\r\n"
            "Mensagem: Tipo de Registro Inválido\r\nSolução.: Informar Tipo Especificado: 1\r\n\r\n"
            "Linha do Texto: 2      Tipo Registro: 2   Erro: 101   RPS: 0000000015   Série: 1\r\n"
            "Mensagem: Inscrição do Prestador de Serviços não encontrada na base de dados da PMB\r\n"
            "Solução.: Informar uma Inscrição do Prestador Válida\r\n\r\n"
            "Linha do Texto: 2      Tipo Registro: 2   Erro: 999   RPS: 0000000015   Série: 1\r\n\r\n");
}

TEST(RetornoRps, LinkDeImpressao) {
  // The registration goes in as digits only and the code is percent-encoded: "/" becomes %2F, the
  // blank %20 and "+" %2B. Left raw, a "+" in a query may be read as a blank and change the code.
  EXPECT_EQ(LinkImpressaoNFSe("https://nfe.prefeitura.sp.gov.br", "1.234.567-8", 321, "AB/C D+1"),
            "https://nfe.prefeitura.sp.gov.br/contribuinte/notaprint.aspx?inscricao=12345678&nf=321"
            "&verificacao=AB%2FC%20D%2B1");
}

}  // namespace
