#pragma once
// Small helpers of the provider tests: a fixture's bytes, a text inside
// another, a text escaped as XML escapes it.
#include <fstream>
#include <sstream>
#include <string>

// The bytes of tests/fixtures/nfse/<Caminho>.
inline std::string LeFixtureNFSe(const std::string& Caminho) {
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/" + Caminho, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

inline bool Tem(const std::string& Texto, const std::string& Trecho) {
  return Texto.find(Trecho) != std::string::npos;
}

// "<", ">" and "&" as entities.
inline std::string Escapa(const std::string& Texto) {
  std::string R;
  for (char Letra : Texto)
    R += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : Letra == '&' ? "&amp;" : std::string(1, Letra);
  return R;
}
