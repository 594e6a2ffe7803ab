#pragma once
// The entries of a ZIP archive as "python3 -m zipfile -l" lists them.
#include <string>
#include <vector>

// The names in the listing's order; empty when the archive does not read.
std::vector<std::string> ListaZip(const std::string& Arquivo);
