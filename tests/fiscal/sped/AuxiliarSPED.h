#pragma once
// Writers set up as the SPED file components set them up, and the bytes of a file.
#include <fstream>
#include <sstream>
#include <string>

#include "fiscal/sped/SPED.h"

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
