// The IBPT archive unpacked into a folder of the test's own: the state
// tables written, other members left out, and an archive with a member
// outside the folder, a table above its cap, tables above the total or a
// broken archive refused with nothing written.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "regras/exportacoes/ArquivoIBPT.h"

namespace teste_arquivo_ibpt {

namespace fs = std::filesystem;

class ArquivoIBPT : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("ibpt-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Pasta);
    fs::create_directories(Pasta / "IBPT");
  }
  void TearDown() override { fs::remove_all(Pasta); }

  fs::path Zip(const std::vector<std::pair<std::string, std::string>>& Membros) {
    const fs::path Arquivo = Pasta / "IBPT.zip";
    int Erro = 0;
    zip_t* Z = zip_open(Arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Erro);
    EXPECT_NE(Z, nullptr);
    for (const auto& [Nome, Texto] : Membros) {
      Conteudos.push_back(Texto);
      zip_source_t* Fonte = zip_source_buffer(Z, Conteudos.back().data(), Conteudos.back().size(), 0);
      EXPECT_GE(zip_file_add(Z, Nome.c_str(), Fonte, ZIP_FL_ENC_UTF_8), 0) << Nome;
    }
    EXPECT_EQ(zip_close(Z), 0);
    return Arquivo;
  }
  std::vector<std::string> NaPasta() {
    std::vector<std::string> R;
    for (const auto& E : fs::recursive_directory_iterator(Pasta / "IBPT")) R.push_back(E.path().filename().string());
    std::sort(R.begin(), R.end());
    return R;
  }
  static std::string Le(const fs::path& P) {
    std::ifstream S(P, std::ios::binary);
    return {std::istreambuf_iterator<char>(S), {}};
  }

  fs::path Pasta;
  std::vector<std::string> Conteudos;
};

TEST_F(ArquivoIBPT, TabelasExtraidasOutrosIgnorados) {
  const TExtracaoIBPT R = ExtraiTabelasIBPT(
      Zip({{"TabelaIBPTaxSP.csv", "cabecalho\r\n84713012;;0;M;1;1;1;1;;;;;\r\n"}, {"Leiame.txt", "x"},
           {"TabelaIBPTaxMG.csv", "cabecalho\r\n"}}),
      Pasta / "IBPT");
  EXPECT_EQ(R.Recusa, "");
  EXPECT_EQ(R.Extraidas, (std::vector<std::string>{"TabelaIBPTaxSP.csv", "TabelaIBPTaxMG.csv"}));
  EXPECT_EQ(R.Ignorados, std::vector<std::string>{"Leiame.txt"});
  EXPECT_EQ(NaPasta(), (std::vector<std::string>{"TabelaIBPTaxMG.csv", "TabelaIBPTaxSP.csv"}));
  EXPECT_EQ(Le(Pasta / "IBPT" / "TabelaIBPTaxSP.csv"), "cabecalho\r\n84713012;;0;M;1;1;1;1;;;;;\r\n");
}

TEST_F(ArquivoIBPT, ArquivosRecusadosNadaGravam) {
  const std::string Grande(2000, 'x'), Medio(600, 'y');
  const TLimitesArquivoIBPT Limites{.PorTabela = 1000, .Total = 1000};
  const struct {
    const char* Caso;
    std::vector<std::pair<std::string, std::string>> Membros;
    const char* Recusa;
  } Casos[] = {
      {"fora da pasta", {{"TabelaIBPTaxSP.csv", "a"}, {"../x.csv", "b"}},
       "Arquivo do IBPT recusado: ../x.csv fora da pasta do IBPT."},
      {"numa pasta", {{"sub/TabelaIBPTaxSP.csv", "a"}},
       "Arquivo do IBPT recusado: sub/TabelaIBPTaxSP.csv fora da pasta do IBPT."},
      {"acima do limite", {{"TabelaIBPTaxMG.csv", "a"}, {"TabelaIBPTaxSP.csv", Grande}},
       "Arquivo do IBPT recusado: TabelaIBPTaxSP.csv maior que o permitido."},
      {"acima do total", {{"TabelaIBPTaxMG.csv", Medio}, {"TabelaIBPTaxSP.csv", Medio}},
       "Arquivo do IBPT recusado: TabelaIBPTaxSP.csv maior que o permitido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TExtracaoIBPT R = ExtraiTabelasIBPT(Zip(C.Membros), Pasta / "IBPT", Limites);
    EXPECT_EQ(R.Recusa, C.Recusa);
    EXPECT_TRUE(R.Extraidas.empty());
    EXPECT_TRUE(NaPasta().empty());
    EXPECT_FALSE(fs::exists(Pasta / "x.csv"));
  }
}

TEST_F(ArquivoIBPT, ArquivoQuebradoRecusado) {
  {
    std::ofstream S(Pasta / "IBPT.zip", std::ios::binary);
    S << "PK\x03\x04 isto nao e um zip";
  }
  const TExtracaoIBPT R = ExtraiTabelasIBPT(Pasta / "IBPT.zip", Pasta / "IBPT");
  EXPECT_EQ(R.Recusa, "Arquivo do IBPT inválido.");
  EXPECT_TRUE(NaPasta().empty());
  EXPECT_EQ(ExtraiTabelasIBPT(Pasta / "nenhum.zip", Pasta / "IBPT").Recusa, "Arquivo do IBPT inválido.");
}

}  // namespace teste_arquivo_ibpt
