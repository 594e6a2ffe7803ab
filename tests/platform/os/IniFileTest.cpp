/*
 * Drives TIniFile against real files in a folder that each test makes for itself and removes
 * afterwards. Escreve puts exact bytes on disk and Conteudo reads the whole file back, so the
 * tests can check the values read as well as the text a write leaves behind. A TIniFile is opened
 * after Escreve, then read or changed through the same object.
 */
#include "platform/os/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name together keep runs going at the same time out of each other's
    // folder.
    Pasta = fs::temp_directory_path() / ("ini-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Pasta);
    Caminho = (Pasta / "KovraEmpresarial.ini").string();
  }
  void TearDown() override { fs::remove_all(Pasta); }
  // Binary mode keeps "\r\n" and single bytes as given; the temporary stream closes at the end of
  // the statement, so the text is on disk before a TIniFile opens it.
  void Escreve(const std::string& Conteudo) { std::ofstream(Caminho, std::ios::binary) << Conteudo; }
  std::string Conteudo() const {
    std::ifstream A(Caminho, std::ios::binary);
    std::stringstream S;
    S << A.rdbuf();
    return S.str();
  }
  fs::path Pasta;
  std::string Caminho;
};

TEST_F(IniFileTest, LeSemDiferencaDeCaixaComPadroes) {
  Escreve("; comentário\r\n[Server]\r\nIpServer = 10.0.0.1 \r\nPortaServer=abc\r\n"
          "[Atualização]\r\nPath=\"/srv/atual\"\r\nAtivo=s\r\n");
  TIniFile Ini(Caminho);
  EXPECT_EQ(Ini.ReadString("SERVER", "ipserver", ""), "10.0.0.1");
  EXPECT_EQ(Ini.ReadString("Server", "NomeServer", "padrão"), "padrão");
  // "abc" is no number, so the default 211 comes back.
  EXPECT_EQ(Ini.ReadInteger("Server", "PortaServer", 211), 211);
  // Matching ignores case for accented letters too (Ç with ç, Ã with ã), and the quotes around the
  // value are dropped.
  EXPECT_EQ(Ini.ReadString("ATUALIZAÇÃO", "Path", ""), "/srv/atual");
  EXPECT_TRUE(Ini.ReadBool("Atualização", "Ativo", false));
  EXPECT_FALSE(Ini.ReadBool("Atualização", "Falta", false));
  EXPECT_TRUE(Ini.SectionExists("server"));
  EXPECT_FALSE(Ini.ValueExists("Server", "NomeServer"));
  EXPECT_EQ(Ini.ReadSections(), (std::vector<std::string>{"Server", "Atualização"}));
  EXPECT_EQ(Ini.ReadSection("Server"), (std::vector<std::string>{"IpServer", "PortaServer"}));
}

TEST_F(IniFileTest, GravaMantendoOResto) {
  Escreve("[Server]\n; porta padrão\nPortaServer=211\n\n[Client]\nEmpresa=1\n");
  TIniFile Ini(Caminho);
  Ini.WriteInteger("server", "portaserver", 3050);
  Ini.WriteString("Server", "IpServer", "127.0.0.1");
  Ini.WriteBool("Client", "EnvioEmailOutLook", false);
  Ini.WriteString("eMail", "Host", "smtp");
  // A changed key keeps its line and spelling, a new key goes after the section's last key but
  // before the blank line, and a new section goes to the end.
  EXPECT_EQ(Conteudo(),
            "[Server]\n; porta padrão\nPortaServer=3050\nIpServer=127.0.0.1\n\n"
            "[Client]\nEmpresa=1\nEnvioEmailOutLook=N\n[eMail]\nHost=smtp\n");
  Ini.DeleteKey("Server", "IpServer");
  Ini.EraseSection("Client");
  EXPECT_EQ(Conteudo(), "[Server]\n; porta padrão\nPortaServer=3050\n\n[eMail]\nHost=smtp\n");
}

TEST_F(IniFileTest, ArquivoInexistenteEArquivoAntigoEm1252) {
  TIniFile Novo((Pasta / "novo.ini").string());
  EXPECT_EQ(Novo.ReadString("A", "B", "x"), "x");
  Novo.WriteString("A", "B", "ação");
  EXPECT_EQ(Novo.ReadString("a", "b", ""), "ação");

  // E7 and E3 are ç and ã as single bytes in Windows-1252 and do not form valid UTF-8 here; the
  // value is expected back in UTF-8.
  Escreve("[Diretorios]\nExporta=C:\\Exporta\xE7\xE3o\n");
  EXPECT_EQ(TIniFile(Caminho).ReadString("Diretorios", "Exporta", ""), "C:\\Exportação");
}

TEST_F(IniFileTest, FalhaDeGravacaoAvisaEPreservaOArquivo) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes in read-only folders";
  Escreve("[A]\nB=1\n");
  // Mode 0555 forbids creating files in the folder but leaves the existing file writable, so the
  // expected exception depends on the write needing a new file there.
  chmod(Pasta.c_str(), 0555);
  TIniFile Ini(Caminho);
  EXPECT_THROW(Ini.WriteString("A", "B", "2"), EIniFileException);
  // Restored before the test ends, or TearDown could not remove the file from the folder.
  chmod(Pasta.c_str(), 0755);
  EXPECT_EQ(Ini.ReadString("A", "B", ""), "1");
}
