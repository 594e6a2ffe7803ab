#pragma once
// Structural checks of the state authorities' files as their published
// layouts define them, run on the bytes a test wrote; each answers the
// faults found, none when the file is sound.
#include <string>
#include <string_view>
#include <vector>

// Sintegra: lines of 126 characters closed by CR LF, types in the layout's
// order, numeric fields of digits only, register 90's counts and total.
std::vector<std::string> FalhasSintegra(std::string_view Bytes);
// Model 21: records of 254 characters closed by CR LF whose last 32 are the
// MD5 of the 222 before them; each master's first item line holds its first
// item, its items consecutive.
std::vector<std::string> FalhasModelo21(std::string_view Mestre, std::string_view Itens, std::string_view Cadastro);
// REDF: byte-order mark, CR LF, the fields of each record type, the counts of record 90.
std::vector<std::string> FalhasREDF(std::string_view Bytes);

std::string LeBytesArquivo(const std::string& Caminho);
