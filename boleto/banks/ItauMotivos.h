#pragma once
// Itaú's texts of the motives of return occurrences, by kind and code; the
// layouts that take Itaú's return codes read the same table.
#include <string>

#include "boleto/TipoOcorrencia.h"

// The text of the motive; a code that its kind does not list gives the code
// in two digits (a longer code keeps its first two) and " - Outros Motivos".
std::string DescreveMotivoItau(TVEZuTipoOcorrencia Tipo, int Codigo);
