#pragma once
// Compressed content received from outside, and the ZIP archives of files.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// gzip (RFC 1952) or zlib (RFC 1950) data unpacked. Raises EVEZuDFeException
// when the data is neither or is cut short, and when the unpacked content
// would pass TamanhoMaximo bytes (a compressed bomb).
std::string Descompacta(std::string_view Dados, size_t TamanhoMaximo);
// The first file of a ZIP archive, with the same limit and errors.
std::string DescompactaZip(std::string_view Dados, size_t TamanhoMaximo);
// Dados packed as gzip (RFC 1952).
std::string Compacta(std::string_view Dados);
// The archive (made when missing) emptied and given the files of the list
// that exist, each under its bare name; saved only with one entry or more,
// else left as it was. True when saved; raises EVEZuDFeException when it
// cannot be opened or written.
bool GravaArquivoZip(const std::string& Arquivo, const std::vector<std::string>& Arquivos);
