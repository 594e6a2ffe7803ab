#include "server/modules/Modulos.h"

extern const DefinicaoModulo DMCadCamposMD;
extern const DefinicaoModulo DMCadEmpresas;
extern const DefinicaoModulo DMCadTipoCampoDinamico;
extern const DefinicaoModulo DMDataFaturamento;
extern const DefinicaoModulo DMLimpaMovimentoBase;
extern const DefinicaoModulo DMProcedures;
extern const DefinicaoModulo DMTabelasEstaticas;
extern const DefinicaoModulo RDMLib;

const TCatalogoModulos& CatalogoModulos() {
  static const TCatalogoModulos Catalogo(
      {&DMCadCamposMD, &DMCadEmpresas, &DMCadTipoCampoDinamico, &DMDataFaturamento, &DMLimpaMovimentoBase,
       &DMProcedures, &DMTabelasEstaticas, &RDMLib});
  return Catalogo;
}
