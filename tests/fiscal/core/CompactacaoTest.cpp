// The ZIP archives of files, read back by Python's zipfile module.
#include "fiscal/core/Compactacao.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/comum/ListaZip.h"

namespace fs = std::filesystem;

TEST(ArquivoZip, EntradasComONomeSoloSubstituidasAcadaGravacao) {
  using TNomes = std::vector<std::string>;
  // The process id in the folder name keeps test runs going on at the same time from sharing
  // files.
  const fs::path Pasta = fs::temp_directory_path() / ("kv_zip_" + std::to_string(::getpid()));
  fs::create_directories(Pasta / "2024-03");
  for (const char* Nome : {"a-nfe.xml", "b-nfe.xml", "c-nfe.xml"}) std::ofstream(Pasta / "2024-03" / Nome) << Nome;
  const std::string Zip = (Pasta / "XML NF-e - 03_2024.zip").string();
  const auto Em = [&](const char* Nome) { return (Pasta / "2024-03" / Nome).string(); };

  // A listed file that does not exist is skipped: the call still succeeds, and the entries keep
  // the order of the list without their folder.
  EXPECT_TRUE(GravaArquivoZip(Zip, {Em("a-nfe.xml"), Em("falta-nfe.xml"), Em("b-nfe.xml")}));
  EXPECT_EQ(ListaZip(Zip), (TNomes{"a-nfe.xml", "b-nfe.xml"}));
  EXPECT_TRUE(GravaArquivoZip(Zip, {Em("c-nfe.xml")}));
  EXPECT_EQ(ListaZip(Zip), TNomes{"c-nfe.xml"});
  // With no file left to store, the call fails and the archive written before stays as it was,
  // still holding c-nfe.xml.
  EXPECT_FALSE(GravaArquivoZip(Zip, {Em("falta-nfe.xml")}));
  EXPECT_EQ(ListaZip(Zip), TNomes{"c-nfe.xml"});
  const std::string Nenhum = (Pasta / "vazio.zip").string();
  EXPECT_FALSE(GravaArquivoZip(Nenhum, {}));
  EXPECT_FALSE(fs::exists(Nenhum));
  fs::remove_all(Pasta);
}
