#pragma once
// Compressed content received from outside.
#include <cstddef>
#include <string>
#include <string_view>

// gzip (RFC 1952) or zlib (RFC 1950) data unpacked. Raises EVEZuDFeException
// when the data is neither or is cut short, and when the unpacked content
// would pass TamanhoMaximo bytes (a compressed bomb).
std::string Descompacta(std::string_view Dados, size_t TamanhoMaximo);
// The first file of a ZIP archive, with the same limit and errors.
std::string DescompactaZip(std::string_view Dados, size_t TamanhoMaximo);
// Dados packed as gzip (RFC 1952).
std::string Compacta(std::string_view Dados);
