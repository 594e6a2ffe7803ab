#pragma once
// CNAB remittance and return files on disk: Windows-1252, each line ended by
// CR LF. In the program the lines are UTF-8, one character per position.
#include <string>
#include <vector>

class TVEZuBoleto;

// Writes the entries of a remittance (a CNAB 240 entry may hold several
// lines) to a new file; an existing file is never overwritten. An empty line
// (a record the layout did not build) is refused with EVEZuException before
// the file is created. Raises EInOutError.
void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa);
// The same for a remittance of the component: with its
// RemoveAcentosArqRemessa set, accented letters are written plain and other
// characters outside printable ASCII as blanks, so every field keeps its width.
void GravaArquivoRemessa(const TVEZuBoleto& Boleto, const std::string& Caminho,
                         const std::vector<std::string>& Remessa);
// The lines of a return file without their ends (CR LF or LF). Raises EInOutError.
std::vector<std::string> LeArquivoRetorno(const std::string& Caminho);
