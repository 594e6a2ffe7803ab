#pragma once
// Writers set up as the SPED file components set them up, the bytes of a
// file, and participants for register 0150 of either family.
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
