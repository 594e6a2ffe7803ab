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

// Contmatic: R1 records of 595 characters, each followed by its R2 records of
// 131 or 95, joined by CR LF with no line break after the last.
std::vector<std::string> FalhasContmatic(std::string_view Bytes);
// Folli, lines closed by CR LF: the invoice files (a header of 53 or 52
// characters in the exit file, 47 or 46 in the entry file, then lines of
// 311), the product file ("598," lines of 602) and the entity files ("275,"
// lines of 279).
enum class TArquivoFolliVerificado { Entradas, Saidas, Produtos, Entidades };
std::vector<std::string> FalhasFolli(std::string_view Bytes, TArquivoFolliVerificado Arquivo);

std::string LeBytesArquivo(const std::string& Caminho);
