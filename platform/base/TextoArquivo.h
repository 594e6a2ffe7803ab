#pragma once
// The text of files written outside the program: their encoding and lines.
#include <string>
#include <string_view>
#include <vector>

// The text of a file's bytes: UTF-8 or UTF-16 (either order) when a
// byte-order mark names it, else Windows-1252.
std::string TextoDoArquivo(std::string_view Bytes);
// The lines of a text, split at CR LF, LF or CR.
std::vector<std::string> LinhasDoTexto(std::string_view Texto);
