#pragma once
// CNAB remittance and return files on disk: Windows-1252, each line ended by
// CR LF. In the program the lines are UTF-8, one character per position.
#include <string>
#include <vector>

// Writes the entries of a remittance (a CNAB 240 entry may hold several
// lines) to a new file; an existing file is never overwritten. Raises
// EInOutError.
void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa);
// The lines of a return file without their ends (CR LF or LF). Raises EInOutError.
std::vector<std::string> LeArquivoRetorno(const std::string& Caminho);
