#pragma once
// Rules of the registrations' automatic numbering parameters.

// The owner of a numbering parameter: a company, a company group, or
// neither (both 0).
struct TEscopoNumeracao {
  int Empresa = 0;
  int Grupo = 0;
};

// The scope a parameter takes when it is saved, from its registration
// type's use of companies and groups: neither gets neither; a type used by
// groups gets the current company's group when it has one; any other the
// current company.
TEscopoNumeracao EscopoParametroNumeracao(bool UtilizaEmpresa, bool UtilizaGrupoEmpresa, int PkEmpresa,
                                          int PkGrupoEmpresas);
