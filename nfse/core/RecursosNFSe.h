#pragma once
// The tables the NFS-e component carries: "VEZuNFSeXServicos" (the
// municipalities with their providers and addresses) and "TabServicos" (the
// descriptions of the service-list items), both INI text in UTF-8.
#include <string>
#include <string_view>
#include <vector>

class TTabelaServicos;

namespace NFSe {

// Letter case aside; empty for a name the program does not carry.
std::string_view RecursoNFSe(std::string_view Nome);

// The lines of the file Arquivo when it exists and is not empty (read as
// Windows-1252 when not valid UTF-8), else those of the built-in table.
std::vector<std::string> LinhasTabela(const std::string& Arquivo, std::string_view Recurso);

// The service table of LinhasTabela(Arquivo, "TabServicos"), read the first
// time the file is named and shared from then on.
const TTabelaServicos& TabelaServicos(const std::string& Arquivo);

// The description of a service-list item ("01.01" is the section "0101"),
// from the file IniTabServicos when TabServicosExt is on and the file exists
// and is not empty (read as Windows-1252 when not valid UTF-8), else from the
// built-in table; empty for an item without a section.
std::string BuscaDescricaoServico(std::string_view Codigo, bool TabServicosExt,
                                  const std::string& IniTabServicos);

}  // namespace NFSe
