#pragma once
// What the users' and groups' modules share: their writes are the general
// supervisor's alone.
#include <stdexcept>

#include "server/core/DefinicaoModulo.h"

inline constexpr const char* MensagemSoSupervisorUsuarios = "Somente o supervisor geral pode alterar usuários e grupos.";

inline void RecusaDeltaUsuariosGrupos(const TDelta&, TKvDataBase&) {
  throw std::runtime_error(MensagemSoSupervisorUsuarios);
}
