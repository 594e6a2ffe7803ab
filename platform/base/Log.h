#pragma once
#include <string>
#include <string>
#include <string_view>

// One line to the program's log (standard error, or the file set by
// DefineArquivoLog), stamped with the date and time, the text as
// TextoDeLog writes it. Never pass secrets.
void RegistraLog(std::string_view Texto);
// The text on one line: control characters (line ends and terminal escapes
// included) as "\xNN", a backslash doubled.
std::string TextoDeLog(std::string_view Texto);
void DefineArquivoLog(const std::string& Caminho);
