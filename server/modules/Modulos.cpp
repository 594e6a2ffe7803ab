#include "server/modules/Modulos.h"

extern const DefinicaoModulo DMCadCamposMD;
extern const DefinicaoModulo DMCadEmpresas;
extern const DefinicaoModulo DMCadFornecedores;
extern const DefinicaoModulo DMCadFormaConhecimento;
extern const DefinicaoModulo DMCadGrupoEntidade;
extern const DefinicaoModulo DMCadIntegradorMarketplace;
extern const DefinicaoModulo DMCadPaises;
extern const DefinicaoModulo DMCadProdutos;
extern const DefinicaoModulo DMCadParametrosCodigosCadastros;
extern const DefinicaoModulo DMCadRegiao;
extern const DefinicaoModulo DMCadTipoCampoDinamico;
extern const DefinicaoModulo DMCadTipoContato;
extern const DefinicaoModulo DMConfiguracaoLoja;
extern const DefinicaoModulo DMDataFaturamento;
extern const DefinicaoModulo DMImpressaoFormularios;
extern const DefinicaoModulo DMLimpaMovimentoBase;
extern const DefinicaoModulo DMProcedures;
extern const DefinicaoModulo DMTabelasEstaticas;
extern const DefinicaoModulo DmCadContasIntegracaoContabil;
extern const DefinicaoModulo RDMLib;

const TCatalogoModulos& CatalogoModulos() {
  static const TCatalogoModulos Catalogo(
      {&DMCadCamposMD, &DMCadEmpresas, &DMCadFornecedores, &DMCadFormaConhecimento, &DMCadGrupoEntidade,
       &DMCadIntegradorMarketplace, &DMCadPaises, &DMCadProdutos, &DMCadParametrosCodigosCadastros, &DMCadRegiao,
       &DMCadTipoCampoDinamico, &DMCadTipoContato, &DMConfiguracaoLoja, &DMDataFaturamento, &DMImpressaoFormularios,
       &DMLimpaMovimentoBase,
       &DMProcedures, &DMTabelasEstaticas, &DmCadContasIntegracaoContabil, &RDMLib});
  return Catalogo;
}
