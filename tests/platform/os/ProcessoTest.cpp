/*
 * Checks how other programs are started and what is reported back. The AbreComProgramaDoSistema
 * tests put a fake xdg-open first in PATH and compare the result with what the fake received; the
 * tests of ExecutaEAguarda and IniciaPrograma look at the returned value alone.
 */
#include "platform/os/Processo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/os/AbridorFalso.h"

TEST(AbreComProgramaDoSistema, SoEnderecosWebEArquivosComuns) {
  TAbridorFalso Abridor;
  // The leading "1" is the argument count: a target with a space and a semicolon must arrive
  // whole, neither split nor read by a shell.
  const struct {
    std::string Alvo;
    const char* Recebido;  // null: refused
  } Casos[] = {
      {"https://kovra.com.br/a b;ls", "1\nhttps://kovra.com.br/a b;ls\n"},
      {"HTTP://kovra.com.br", "1\nHTTP://kovra.com.br\n"},
      {"mailto:fiscal@kovra.com.br", "1\nmailto:fiscal@kovra.com.br\n"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"ftp://kovra.com.br", nullptr},
      {"", nullptr},
      {"-h", nullptr},
      {Abridor.Pasta().string(), nullptr},  // a folder
      {(Abridor.Pasta() / "falta.pdf").string(), nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Alvo);
    EXPECT_EQ(AbreComProgramaDoSistema(C.Alvo), C.Recebido != nullptr);
    if (C.Recebido) {
      // Recebido also deletes the fake's output, so the next case cannot read this one's.
      EXPECT_EQ(Abridor.Recebido(), C.Recebido);
    }
  }
  // The refused targets come after the accepted ones, whose output is already consumed; a run
  // started by a refused one would still show here.
  EXPECT_FALSE(Abridor.Rodou());
}

TEST(AbreComProgramaDoSistema, ArquivoVaiComCaminhoAbsoluto) {
  TAbridorFalso Abridor;
  const auto Anterior = std::filesystem::current_path();
  // The name has to be relative and start with a dash: passed on unchanged, it would look like an
  // option to the opener.
  std::filesystem::current_path(Abridor.Pasta());
  std::ofstream("-nota.pdf") << "%PDF";
  EXPECT_TRUE(AbreComProgramaDoSistema("-nota.pdf"));
  // Put back before Abridor is destroyed, since its destructor removes the folder that is current
  // until here.
  std::filesystem::current_path(Anterior);
  EXPECT_EQ(Abridor.Recebido(), "1\n" + (Abridor.Pasta() / "-nota.pdf").string() + "\n");
}

// An execute bit for the group alone is enough to refuse a file, and a launcher is refused by its
// extension in capitals even without such a bit.
TEST(AbreComProgramaDoSistema, RecusaProgramasELancadores) {
  TAbridorFalso Abridor;
  const struct {
    const char* Nome;
    std::filesystem::perms Permissoes;
    bool Aberto;
  } Casos[] = {
      {"nota.pdf", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, true},
      {"nota.sh", std::filesystem::perms::owner_all, false},
      {"grupo.pdf", std::filesystem::perms::owner_read | std::filesystem::perms::group_exec, false},
      {"atalho.DESKTOP", std::filesystem::perms::owner_read, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const auto Arquivo = Abridor.Pasta() / C.Nome;
    std::ofstream(Arquivo) << "conteúdo";
    std::filesystem::permissions(Arquivo, C.Permissoes);
    EXPECT_EQ(AbreComProgramaDoSistema(Arquivo.string()), C.Aberto);
  }
}

TEST(ExecutaEAguarda, StatusDoPrograma) {
  EXPECT_EQ(ExecutaEAguarda({"sh", "-c", "exit 5"}), 5);
  EXPECT_EQ(ExecutaEAguarda({"true"}), 0);
  // -1 means that nothing ran, which keeps it apart from the exit statuses a program can return;
  // an empty command gives the same.
  EXPECT_EQ(ExecutaEAguarda({"programa-que-nao-existe-kovra"}), -1);
  EXPECT_EQ(ExecutaEAguarda({}), -1);
}

TEST(IniciaPrograma, ProgramaInexistente) {
  EXPECT_FALSE(IniciaPrograma({"programa-que-nao-existe-kovra"}));
  EXPECT_FALSE(IniciaPrograma({}));
}
