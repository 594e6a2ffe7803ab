#pragma once
// Checks of remittance and return files for the tests of every bank layout:
// widths of lines, positions, a temporary folder and the fixture files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "boleto/ArquivoCnab.h"
#include "platform/base/Texto.h"
#include "tests/boleto/LinhasCnab.h"

// Every line has the width that Largura gives for it, counted in characters
// (never UTF-8 bytes), and no line break inside.
inline ::testing::AssertionResult LargurasCorretas(
    const std::vector<std::string>& Linhas,
    const std::function<size_t(const std::string& Linha)>& Largura) {
  for (size_t I = 0; I < Linhas.size(); ++I) {
    const size_t Tamanho = Utf8::Tamanho(Linhas[I]);
    if (Tamanho != Largura(Linhas[I]) || Linhas[I].find_first_of("\r\n") != std::string::npos)
      return ::testing::AssertionFailure()
             << "line " << I + 1 << " has " << Tamanho << " characters, not " << Largura(Linhas[I])
             << ": [" << Linhas[I] << "]";
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult LargurasCorretas(const std::vector<std::string>& Linhas,
                                                   size_t Largura) {
  return LargurasCorretas(Linhas, [Largura](const std::string&) { return Largura; });
}

// Positions of a line and what they must hold.
struct TTrecho {
  size_t Inicio, Fim;
  std::string Esperado;
};

inline void ConfereTrechos(const std::string& Linha, std::initializer_list<TTrecho> Trechos) {
  for (const TTrecho& T : Trechos) {
    SCOPED_TRACE(std::to_string(T.Inicio) + "-" + std::to_string(T.Fim));
    EXPECT_EQ(Posicoes(Linha, T.Inicio, T.Fim), T.Esperado);
  }
}

// A folder of its own under the system's temporary folder, removed at the end.
class PastaTemporaria {
public:
  PastaTemporaria() {
    std::string Modelo = (std::filesystem::temp_directory_path() / "boletoXXXXXX").string();
    FCaminho = ::mkdtemp(Modelo.data());
  }
  ~PastaTemporaria() { std::filesystem::remove_all(FCaminho); }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::filesystem::path& Caminho() const { return FCaminho; }
  std::string Arquivo(const std::string& Nome) const { return (FCaminho / Nome).string(); }
  void Cria(const std::string& Nome) const { std::ofstream(FCaminho / Nome) << "x"; }

private:
  std::filesystem::path FCaminho;
};

// The lines after a trip through a new file of the folder: written as a
// remittance (GravaArquivoRemessa) and read as a return (LeArquivoRetorno).
inline std::vector<std::string> PeloDisco(const PastaTemporaria& Pasta, const std::string& Nome,
                                          const std::vector<std::string>& Linhas) {
  GravaArquivoRemessa(Pasta.Arquivo(Nome), Linhas);
  return LeArquivoRetorno(Pasta.Arquivo(Nome));
}

// A file of tests/fixtures/boleto.
inline std::string ArquivoDeTeste(const std::string& Nome) {
  return std::string(KV_PASTA_FIXTURES) + "/boleto/" + Nome;
}
