#pragma once
// The 8-bit code pages of fixed-width and tax files. Characters that the
// code page cannot hold are written as "?".
#include <string>
#include <string_view>

std::string Utf8ParaWindows1252(std::string_view Texto);
std::string Windows1252ParaUtf8(std::string_view Texto);
std::string Utf8ParaLatin1(std::string_view Texto);
std::string Latin1ParaUtf8(std::string_view Texto);
