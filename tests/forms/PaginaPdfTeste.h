#pragma once
// A page of a PDF the print tests made, read back as its text.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Ferramentas.h"

// The page's lines as pdftotext lays them out, blanks collapsed, empty ones left out.
inline std::vector<std::string> LinhasPaginaPdf(const std::string& Pdf, int Pagina) {
  std::string Texto;
  if (Executa({"pdftotext", "-layout", "-f", std::to_string(Pagina), "-l", std::to_string(Pagina), Pdf, "-"}, &Texto) !=
      0)
    return {"pdftotext falhou"};
  std::vector<std::string> Linhas;
  std::istringstream Entrada(Texto);
  for (std::string Linha; std::getline(Entrada, Linha);) {
    std::istringstream Palavras(Linha);
    std::string Junta;
    for (std::string P; Palavras >> P;) Junta += (Junta.empty() ? "" : " ") + P;
    if (!Junta.empty()) Linhas.push_back(Junta);
  }
  return Linhas;
}

// The page's lines, each ended by a line feed, as an expected page file holds them.
inline std::string TextoPaginaPdf(const std::string& Pdf, int Pagina) {
  std::string R;
  for (const std::string& Linha : LinhasPaginaPdf(Pdf, Pagina)) R += Linha + "\n";
  return R;
}

// The page of a report generator's PDF, as TextoPaginaPdf reads it, the
// printing's date and time masked.
inline std::string PaginaRelatorioPdf(const std::string& Pdf, int Pagina = 1) {
  return std::regex_replace(TextoPaginaPdf(Pdf, Pagina), std::regex("Dt:[0-9/]+ Hr:[0-9:]+"), "Dt:<data> Hr:<hora>");
}
