#pragma once
#include <string>
#include <string_view>

// One line to the program's log (standard error, or the file set by
// DefineArquivoLog), stamped with the date and time. Never pass secrets.
void RegistraLog(std::string_view Texto);
void DefineArquivoLog(const std::string& Caminho);
