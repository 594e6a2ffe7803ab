#pragma once
// Secrets of the server's settings written in their encrypted form, under
// the key file beside the settings file ("Kovra.chave", made when missing).
#include <string>

// Writes the value of the key in the section encrypted; the settings file
// (created when missing) is left readable and writable by its owner only.
// Raises ECriptografia or EIniFileException when a file cannot be written.
void GravaSegredoIni(const std::string& ArquivoIni, const std::string& Secao, const std::string& Chave,
                     const std::string& Valor);
