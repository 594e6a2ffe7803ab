/*
 * Chooses the one owner of a numbering parameter, so company and group are not both filled.
 */
#include "regras/cadastros/NumeracaoCadastros.h"

TEscopoNumeracao EscopoParametroNumeracao(bool UtilizaEmpresa, bool UtilizaGrupoEmpresa, int PkEmpresa,
                                          int PkGrupoEmpresas) {
  if (!UtilizaEmpresa && !UtilizaGrupoEmpresa) return {};
  // A company without a group falls through to the company scope.
  if (UtilizaGrupoEmpresa && PkGrupoEmpresas != 0) return {.Grupo = PkGrupoEmpresas};
  return {.Empresa = PkEmpresa};
}
