/*
 * Takes a TConfiguracoesGNRE through an ini file: reading a file without keys must give the
 * defaults, and values written by one object must come back in another.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fiscal/gnre/ConfiguracoesGNRE.h"
#include "platform/os/IniFile.h"

namespace fs = std::filesystem;

TEST(ConfiguracoesGNRE, PadroesEIdaEVoltaNoIni) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path Pasta = fs::temp_directory_path() / ("kv_gnre_ini_" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const std::string Arquivo = (Pasta / "gnre.ini").string();
  TIniFile Ini(Arquivo);

  TConfiguracoesGNRE Lida(nullptr);
  // Nothing has been written yet, so each value checked below is a default for a missing key.
  Lida.LeDoIni(Ini);
  EXPECT_EQ(Lida.SessaoIni, "GNRe");
  EXPECT_EQ(Lida.WebServices().NomeRecursoServicos, "VEZuGNREServicos");
  EXPECT_EQ(Lida.Geral().VersaoDF(), ve100);
  EXPECT_FALSE(Lida.Arquivos().EmissaoPathGNRE);
  EXPECT_FALSE(Lida.Arquivos().SalvarApenasGNREProcessadas);
  EXPECT_FALSE(Lida.Arquivos().SalvarTXT);
  EXPECT_EQ(Lida.Arquivos().PathGNRE, "");
  EXPECT_EQ(Lida.Arquivos().PathArqTXT, "");

  TConfiguracoesGNRE Gravada(nullptr);
  Gravada.Geral().AtribuiVersaoDF(ve200);
  Gravada.Arquivos().EmissaoPathGNRE = true;
  Gravada.Arquivos().SalvarApenasGNREProcessadas = true;
  Gravada.Arquivos().SalvarTXT = true;
  Gravada.Arquivos().PathGNRE = "/dados/gnre";
  Gravada.Arquivos().PathArqTXT = "/dados/gnre/txt";
  Gravada.GravaNoIni(Ini);
  // Pins the stored form, which existing files depend on: version 2.00 is saved as "1" and a true
  // flag as "S".
  EXPECT_EQ(Ini.ReadString("GNRe", "VersaoDF", ""), "1");
  EXPECT_EQ(Ini.ReadString("GNRe", "SalvarTXT", ""), "S");

  // Lida still holds the defaults, so the new values can only come from the file.
  Lida.LeDoIni(Ini);
  EXPECT_EQ(Lida.Geral().VersaoDF(), ve200);
  EXPECT_TRUE(Lida.Arquivos().EmissaoPathGNRE);
  EXPECT_TRUE(Lida.Arquivos().SalvarApenasGNREProcessadas);
  EXPECT_TRUE(Lida.Arquivos().SalvarTXT);
  EXPECT_EQ(Lida.Arquivos().PathGNRE, "/dados/gnre");
  EXPECT_EQ(Lida.Arquivos().PathArqTXT, "/dados/gnre/txt");
  fs::remove_all(Pasta);
}
