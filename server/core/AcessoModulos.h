#pragma once
// Who may open each module property of the server object: the users with
// the access right to one of the forms that use it (by the internal names
// of table FORMS), or every logged-in user for a module the whole client
// needs. A property not listed opens for supervisors alone.
#include <string_view>
#include <vector>

struct TAcessoModulo {
  const char* Propriedade;  // DMCadEmpresas
  bool TodosUsuarios = false;
  std::vector<const char*> Forms;  // CadEmpresa
};

const std::vector<TAcessoModulo>& AcessoModulos();
// The entry of the property, compared without regard to case; nullptr when none.
const TAcessoModulo* ProcuraAcessoModulo(std::string_view Propriedade);
