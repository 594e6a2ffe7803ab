/*
 * Checks reading and writing INI values, both in the client's default file and in a file and
 * folder named by the caller. The fixture points the shared environment at a test file and removes
 * what was written after each test.
 */
#include "Lib/core/LibFuncoesIni.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "Lib/core/KvAmbiente.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"

namespace {

struct LibFuncoesIni : ::testing::Test {
  void SetUp() override {
    // Set before any read or write, because calls without a file name go to this one.
    KvAmbiente().ArquivoIni = "IniTeste.ini";
    std::filesystem::create_directories(Pasta);
  }
  void TearDown() override {
    // Otherwise a value saved by one test would be found by the next.
    std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
    std::filesystem::remove_all(Pasta);
  }
  // The process id keeps test programs running at the same time apart.
  std::string Pasta = std::filesystem::temp_directory_path() / ("kv-ini-" + std::to_string(::getpid()));
};

TEST_F(LibFuncoesIni, SemArquivoNemPastaUsaOArquivoDoCliente) {
  GravaIni("Client", "Impressora", "HP");
  // Read through a separate TIniFile, which proves where the value was stored.
  EXPECT_EQ(TIniFile(PastaDoPrograma() + "IniTeste.ini").ReadString("Client", "Impressora", ""), "HP");
  EXPECT_EQ(LeIni("Client", "Impressora", "nenhuma"), "HP");
  EXPECT_EQ(LeIni("Client", "Falta", "nenhuma"), "nenhuma");
}

TEST_F(LibFuncoesIni, PastaComOuSemBarraFinal) {
  GravaIniInteiro("Etiquetas", "Colunas", 3, "Outro.ini", Pasta);
  EXPECT_EQ(LeIniInteiro("Etiquetas", "Colunas", 0, "Outro.ini", Pasta + "/"), 3);
  EXPECT_TRUE(std::filesystem::exists(Pasta + "/Outro.ini"));
  EXPECT_EQ(LeIniInteiro("Etiquetas", "Linhas", 9, "Outro.ini", Pasta), 9);
}

TEST_F(LibFuncoesIni, DataHoraLidaDiaPrimeiro) {
  const struct {
    const char* Texto;
    // 05/04 is 5 April, and 12:00 adds half a day. Empty or unreadable text gives the caller's
    // default, here -1.
    TDateTime Esperado;
  } Casos[] = {
      {"05/04/2027", EncodeDate(2027, 4, 5)},
      {"05/04/2027 12:00", EncodeDate(2027, 4, 5) + 0.5},
      {"", -1},
      {"ontem", -1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    GravaIni("Client", "Ultima", C.Texto);
    EXPECT_DOUBLE_EQ(LeIniDataHora("Client", "Ultima", -1), C.Esperado);
  }
}

}  // namespace
