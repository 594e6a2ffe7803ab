#pragma once
// What a text printer is sent of a stored text: accents plain and control
// characters as blanks, so that no data can send printer commands.
#include <string>
#include <string_view>

std::string TextoParaImpressora(std::string_view Texto);
