#pragma once
// Behaviour shared by the human-resources screens.
#include <string>

#include "forms/comum/DefinicaoTela.h"

namespace RegrasRecursosHumanos {

// An item's dataset event that copies, into the item being posted, the
// column of the table's row whose key the item's CampoChave holds.
DefinicaoEvento CopiaDescricao(std::string DataSet, std::string CampoChave, std::string Tabela,
                               std::string Coluna, std::string Destino);
// An item's AfterInsert that gives the new row the value.
DefinicaoEvento PadraoDoItem(std::string DataSet, std::string Campo, int Valor);

}  // namespace RegrasRecursosHumanos
