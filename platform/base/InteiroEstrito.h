#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The whole text as a 64-bit integer: leading blanks, one sign and leading
// zeros are accepted, and "$", "x" or "0x" in front of the digits mean
// hexadecimal. Anything else (empty text, a trailing blank, a letter among
// the digits, a number beyond 64 bits) is no integer.
std::optional<int64_t> TentaLeInteiroEstrito(std::string_view Texto);

// As above; no integer raises EConvertError "'<text>' is not a valid integer value".
int64_t LeInteiroEstrito(std::string_view Texto);
