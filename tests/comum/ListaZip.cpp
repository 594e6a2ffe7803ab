/*
 * Runs Python's zipfile listing through a shell and picks the entry names out of its output with a
 * regular expression.
 */
#include "tests/comum/ListaZip.h"

#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

std::vector<std::string> ListaZip(const std::string& Arquivo) {
  std::string Aspas;
  // A single quote closes the quoted argument, adds an escaped quote and opens it again, so the
  // shell sees the path as one word.
  for (char C : Arquivo) Aspas += C == '\'' ? std::string("'\\''") : std::string(1, C);
  const std::string Comando = "/usr/bin/python3 -m zipfile -l '" + Aspas + "' 2>/dev/null";
  std::string Saida;
  const std::unique_ptr<FILE, int (*)(FILE*)> Processo(popen(Comando.c_str(), "r"), pclose);
  char Bloco[512];
  while (Processo && fgets(Bloco, sizeof Bloco, Processo.get())) Saida += Bloco;
  // "name   yyyy-mm-dd hh:mm:ss   size" under the header line.
  const std::regex Linha(R"(^(.*\S)\s+\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\s+\d+$)");
  std::vector<std::string> Nomes;
  std::istringstream Linhas(Saida);
  std::smatch M;
  // The header line carries no date, so it does not match and is dropped.
  for (std::string L; std::getline(Linhas, L);)
    if (std::regex_match(L, M, Linha)) Nomes.push_back(M[1]);
  return Nomes;
}
