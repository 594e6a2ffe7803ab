#pragma once
// Writers set up as the SPED file components set them up, the bytes of a
// file, folders of the tests, and participants for register 0150 of either
// family.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fiscal/sped/SPED.h"

// An exact decimal of the model, from its text: Exato("1.65").
inline TDecimal Exato(const char* Texto) { return TDecimal::DeTexto(Texto); }

inline void ConfiguraComoComponente(TVEZuTXTClass& T) {
  T.Delimitador = "|";
  T.TrimString = true;
  T.CurMascara = "#0.00";
  T.ReplaceDelimitador = false;
}

inline void ConfiguraBloco(TVEZuSPED& Bloco, TDateTime Inicio, TDateTime Fim) {
  ConfiguraComoComponente(Bloco);
  Bloco.DT_INI = Inicio;
  Bloco.DT_FIN = Fim;
}

inline std::string LeBytes(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  std::stringstream Conteudo;
  Conteudo << Arquivo.rdbuf();
  return Conteudo.str();
}

// The text with the first De made Para; fails the test when there is none.
inline std::string Troca(std::string Texto, const std::string& De, const std::string& Para) {
  const size_t P = Texto.find(De);
  EXPECT_NE(P, std::string::npos) << De;
  if (P != std::string::npos) Texto.replace(P, De.size(), Para);
  return Texto;
}

// A new empty folder of its own, ending with "/".
inline std::string NovaPasta(const std::string& Nome) {
  const std::string Pasta =
      testing::TempDir() + "efd_" + Nome + "_" + std::to_string(getpid()) + "/";
  std::filesystem::remove_all(Pasta);
  std::filesystem::create_directories(Pasta);
  return Pasta;
}

// The names of the files in a folder, sorted.
inline std::vector<std::string> ArquivosDa(const std::string& Pasta) {
  std::vector<std::string> Nomes;
  for (const std::filesystem::directory_entry& E : std::filesystem::directory_iterator(Pasta))
    Nomes.push_back(E.path().filename().string());
  std::sort(Nomes.begin(), Nomes.end());
  return Nomes;
}

// The bytes of a file of tests/fixtures/fiscal/sped.
inline std::string LeFixtureSPED(const std::string& Caminho) {
  return LeBytes(std::string(KV_PASTA_FIXTURES) + "/fiscal/sped/" + Caminho);
}

// Three participants whose every check passes: one with a CNPJ, one with a
// CPF, one abroad (COD_PAIS "0249"); Cria appends a register 0150.
template <class FCria>
void CriaParticipantes(FCria Cria) {
  const struct {
    const char* Codigo;
    const char* Nome;
    const char* Pais;
    const char* Cnpj;
    const char* Cpf;
  } Participantes[] = {
      {"P1", "Cliente", "1058", "11222333000181", ""},
      {"P2", "Cliente Dois", "01058", "", "11144477735"},
      {"P3", "Foreign Ltd", "0249", "", ""},
  };
  for (const auto& P : Participantes) {
    auto& R = Cria();
    R.COD_PART = P.Codigo;
    R.NOME = P.Nome;
    R.COD_PAIS = P.Pais;
    R.CNPJ = P.Cnpj;
    R.CPF = P.Cpf;
    R.COD_MUN = 3304557;
    R.END = "Rua A";
  }
}
