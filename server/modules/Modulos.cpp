#include "server/modules/Modulos.h"

extern const DefinicaoModulo DMCadCamposMD;
extern const DefinicaoModulo DMCadEmpresas;
extern const DefinicaoModulo DMCadFormaConhecimento;
extern const DefinicaoModulo DMCadGrupoEntidade;
extern const DefinicaoModulo DMCadIntegradorMarketplace;
extern const DefinicaoModulo DMCadPaises;
extern const DefinicaoModulo DMCadRegiao;
extern const DefinicaoModulo DMCadTipoCampoDinamico;
extern const DefinicaoModulo DMCadTipoContato;
extern const DefinicaoModulo DMDataFaturamento;
extern const DefinicaoModulo DMLimpaMovimentoBase;
extern const DefinicaoModulo DMProcedures;
extern const DefinicaoModulo DMTabelasEstaticas;
extern const DefinicaoModulo RDMLib;

const TCatalogoModulos& CatalogoModulos() {
  static const TCatalogoModulos Catalogo(
      {&DMCadCamposMD, &DMCadEmpresas, &DMCadFormaConhecimento, &DMCadGrupoEntidade, &DMCadIntegradorMarketplace,
       &DMCadPaises, &DMCadRegiao, &DMCadTipoCampoDinamico, &DMCadTipoContato, &DMDataFaturamento,
       &DMLimpaMovimentoBase, &DMProcedures, &DMTabelasEstaticas, &RDMLib});
  return Catalogo;
}
