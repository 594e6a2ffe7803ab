#pragma once
// Base64 (RFC 4648, with "=" padding) of bytes held in a std::string.
#include <optional>
#include <string>
#include <string_view>

std::string CodificaBase64(std::string_view Dados);
// Blanks and line breaks are skipped; nothing when the text is not Base64.
std::optional<std::string> DecodificaBase64(std::string_view Texto);
