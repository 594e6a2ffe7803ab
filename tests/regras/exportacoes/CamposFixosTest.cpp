// The fixed-width fields, counted in characters, and the files of a run
// written under temporary names and renamed when it completes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "regras/exportacoes/CamposFixos.h"
#include "regras/exportacoes/GravacaoArquivos.h"

namespace teste_campos_fixos {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(CamposFixos, NumerosComDecimaisImplicitos) {
  const struct {
    const char* Valor;
    int Largura, Decimais;
    const char* Esperado;
  } Casos[] = {
      {"12.5", 6, 2, "001250"},         {"-12.34", 7, 2, "00-1234"}, {"1000", 13, 2, "0000000100000"},
      {"0.005", 4, 2, "0001"},          {"0.0049", 4, 2, "0000"},    {"123", 6, 0, "000123"},
      {"1.0005", 11, 3, "00000001001"}, {"18", 4, 2, "1800"},        {"0", 12, 2, "000000000000"},
  };
  for (const auto& C : Casos) EXPECT_EQ(NumeroFixo(D(C.Valor), C.Largura, C.Decimais, "Campo"), C.Esperado) << C.Valor;
}

TEST(CamposFixos, ValorMaiorQueOCampoRecusadoComSeuNome) {
  try {
    NumeroFixo(D("100.00"), 4, 2, "Alíquota do ICMS");
    FAIL();
  } catch (const ECampoExportacao& E) {
    EXPECT_EQ(E.Campo, "Alíquota do ICMS");
    EXPECT_STREQ(E.what(), "O valor do campo Alíquota do ICMS não cabe em 4 posições.");
  }
  EXPECT_THROW(NumeroVirgula(D("1234567890123.5"), 15, 2, "Total"), ECampoExportacao);
  EXPECT_EQ(NumeroVirgula(D("1234567890.5"), 15, 4, "Total"), "1234567890,5000");
  try {
    NoRegistro("50", 123, [] { return InteiroFixo(1234567, 6, "Número"); });
    FAIL();
  } catch (const ECampoExportacao& E) {
    EXPECT_STREQ(E.what(), "Registro 50, nota 123: O valor do campo Número não cabe em 6 posições.");
  }
}

TEST(CamposFixos, TextosContamCaracteresEOSemLugarViraInterrogacao) {
  EXPECT_EQ(TextoFixo("AÇÃO", 6), "AÇÃO  ");
  EXPECT_EQ(TextoFixo("CAFÉ TORRADO", 4), "CAFÉ");
  EXPECT_EQ(TextoFixo("A\u4E2DB", 4), "A?B ");
  EXPECT_EQ(ZerosEsquerda("12345678", 5), "45678");
  EXPECT_EQ(ZerosEsquerda("n", 5), "0000n");
  EXPECT_EQ(NumeroVirgula(D("12.5"), 15, 2, "V"), "12,50");
  EXPECT_EQ(NumeroVirgula(D("-3"), 15, 2, "V"), "-3,00");
}

class GravacaoArquivosTest : public testing::Test {
protected:
  void SetUp() override {
    Pasta = std::filesystem::temp_directory_path() / ("gravacao-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Pasta);
    std::filesystem::create_directories(Pasta);
  }
  void TearDown() override { std::filesystem::remove_all(Pasta); }
  std::string Le(const std::string& Nome) {
    std::ifstream F(Pasta / Nome, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
  }
  std::filesystem::path Pasta;
};

TEST_F(GravacaoArquivosTest, ArquivosSoAparecemAoConcluir) {
  {
    TGravacaoArquivos G(Pasta);
    const size_t A = G.Abre("a.txt", TCodificacaoArquivo::Windows1252);
    const size_t B = G.Abre("b.txt", TCodificacaoArquivo::Utf8ComBom);
    G.Linha(A, "AÇÃO");
    G.Linha(B, "AÇÃO");
    EXPECT_FALSE(std::filesystem::exists(Pasta / "a.txt"));
    G.Conclui();
  }
  EXPECT_EQ(Le("a.txt"), "A\xC7\xC3O\r\n");
  EXPECT_EQ(Le("b.txt"),
            "\xEF\xBB\xBF"
            "A\xC3\x87\xC3\x83O\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Pasta), {}), 2);
}

TEST_F(GravacaoArquivosTest, FalhaNoMeioNaoDeixaArquivoEMantemOAnterior) {
  std::ofstream(Pasta / "a.txt") << "anterior";
  try {
    TGravacaoArquivos G(Pasta);
    G.Linha(G.Abre("a.txt", TCodificacaoArquivo::Windows1252), "novo");
    G.Abre("b.txt", TCodificacaoArquivo::Windows1252);
    throw ECampoExportacao("X", "falhou");
  } catch (const ECampoExportacao&) {
  }
  EXPECT_EQ(Le("a.txt"), "anterior");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Pasta), {}), 1);
}

TEST_F(GravacaoArquivosTest, PastaInexistenteRecusada) {
  TGravacaoArquivos G(Pasta / "nao-existe");
  EXPECT_THROW(G.Abre("a.txt", TCodificacaoArquivo::Windows1252), std::runtime_error);
}

}  // namespace teste_campos_fixos
