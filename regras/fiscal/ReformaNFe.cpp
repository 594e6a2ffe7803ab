#include "regras/fiscal/ReformaNFe.h"

#include <vector>

#include "regras/impostos/ParametrosReforma.h"
#include "regras/impostos/TributosReforma.h"

TAliquotasReforma AliquotasReformaDoAno(TClientDataSet& Linhas, int Ano) {
  const std::vector<TAliquotaReforma> Aliquotas = LeAliquotasReforma(Linhas);
  return {.IBSUF = AliquotaReformaVigente(Aliquotas, Ano, "IBSUF"),
          .IBSMun = AliquotaReformaVigente(Aliquotas, Ano, "IBSMUN"),
          .CBS = AliquotaReformaVigente(Aliquotas, Ano, "CBS")};
}

bool CstComGrupoIBSCBS(std::string_view CST) { return CstTemGrupoIBSCBS(CST); }
