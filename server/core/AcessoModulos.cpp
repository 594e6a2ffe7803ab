/*
 * Holds a fixed table that pairs each listed module property with its access rule, and looks a
 * property up in it. The table is built at its first use, is never changed afterwards and is
 * shared by every caller. The lookup walks it from the top and hands back a pointer to the entry
 * itself, so nothing is copied. No access decision is taken here: the caller gets the rule and has
 * to apply it.
 */
#include "server/core/AcessoModulos.h"

#include "platform/base/Texto.h"

// The list is a function-local static: the language builds it once, at the first call, even when
// several threads arrive together. The reference stays valid until the program ends, so callers
// may keep it.
const std::vector<TAcessoModulo>& AcessoModulos() {
  // An entry either is open to every user and names no form, or leaves that flag off and names at
  // least one form. Keep to one of the two when adding a row. The form need not be named after the
  // property: DMCadAliquotaIcms goes with ICMSPorEstado.
  static const std::vector<TAcessoModulo> Acessos{
      // The library, the store data module's tables, the main menu's
      // procedures and the print dispatcher's forms.
      {"DMLib", true},
      {"DMTabelasEstaticas", true},
      {"DMProcedures", true},
      {"DMImpressaoFormularios", true},
      {"DMCadAliquotaIcms", false, {"ICMSPorEstado"}},
      {"DMCadAssuntoAtendimento", false, {"CadAssuntoAtendimento"}},
      {"DMCadAtendimentoCliente", false, {"CadAtendimentoCliente"}},
      {"DMCadBeneficios", false, {"CadBeneficios"}},
      {"DMCadCamposMD", false, {"CadCampoMD"}},
      {"DmCadCanalContato", false, {"CadCanalContato"}},
      {"DMCadCargos", false, {"CadCargos"}},
      {"DMCadCentroCustos", false, {"CadCentroCusto"}},
      {"DMCadCEST", false, {"CadCEST"}},
      {"DMCadClassificacaoFiscalIPI", false, {"CadClassificacaoFiscalIPI"}},
      {"DMCadClientes", false, {"CadClientes"}},
      {"DMCadConfiguracaoFormularios", false, {"CadConfiguracaoFormularios", "CadConfigFormulariosGrafica"}},
      {"DmCadContasIntegracaoContabil", false, {"CadConfigContasIntegracaoContabil"}},
      {"DMCadEmpresas", false, {"CadEmpresa"}},
      {"DMCadEstoques", false, {"CadEstoques"}},
      {"DMCadEventosCRM", false, {"CadEventosCRM"}},
      {"DMCadFasesProducao", false, {"CadFasesProducao"}},
      {"DMCadFerramentas", false, {"CadFerramentas"}},
      {"DMCadFormaConhecimento", false, {"CadFormaConhecimento"}},
      {"DMCadFornecedores", false, {"CadFornecedores", "AtributosEntidades"}},
      {"DMCadFuncionarios", false, {"CadFuncionarios", "CadFuncionariosCompleto"}},
      {"DMCadGrupoEmpresas", false, {"CadGrupoEmpresas"}},
      {"DMCadGrupoEntidade", false, {"CadGrupoEntidades"}},
      {"DMCadGrupoProdutos", false, {"CadGrupoProdutos"}},
      {"DMCadHistoricos", false, {"CadHistorico"}},
      {"DMCadHorarios", false, {"CadHorarios"}},
      {"DMCadIntegradorMarketplace", false, {"CadIntegradorMarketplace"}},
      {"DMCadMarcas", false, {"CadMarcas"}},
      {"DMCadMedidas", false, {"CadMedidas"}},
      {"DMCadMensagemPadrao", false, {"CadMensagemPadrao"}},
      {"DMCadMoedas", false, {"CadMoedas"}},
      {"DMCadNaturezaFiscal", false, {"CadNaturezaFiscal"}},
      {"DMCadOpFisicaEstoque", false, {"CadOpFisicaEstoque"}},
      {"DMCadOpNotaFiscal", false, {"CadOpNotaFiscal"}},
      {"DMCadPaises", false, {"CadPaises"}},
      {"DMCadParametrosCodigosCadastros", false, {"CadParametrosCodigosCadastros"}},
      {"DMCadPrioridadeExecucao", false, {"CadPrioridadeExecucao"}},
      {"DMCadProdutos", false, {"CadProdutos", "CadProdutosReduzido", "CadProdutosECF"}},
      {"DMCadQualificacaoProfissional", false, {"CadQualificacaoProfissonal"}},
      {"DMCadRegiao", false, {"CadRegiao"}},
      {"DMCadSindicatos", false, {"CadSindicatos"}},
      {"DMCadTabelaPreco", false, {"CadTabelaPrecoVenda"}},
      {"DMCadTipoAtendimento", false, {"CadTipoAtendimento"}},
      {"DMCadTipoCampoDinamico", false, {"CadTipoCamposDinamico"}},
      {"DMCadTipoContato", false, {"CadTipoContato"}},
      {"DMCadTipoEventoCRM", false, {"CadTipoEventoCRM"}},
      {"DMCadTiposGrade", false, {"CadTiposGrade"}},
      {"DMCadTiposGrupoProduto", false, {"CadTiposGrupoProdutos"}},
      {"DMCadTransportadoras", false, {"CadTransportadoras"}},
      {"DMCadTreinamentos", false, {"CadTreinamentos"}},
      {"DMCadUnidadeFisica", false, {"CadUnidadeFisica"}},
      {"DMCadValorizacaoEstoque", false, {"CadValorizacaoEstoque"}},
      {"DMCadVendedores", false, {"CadVendedores"}},
      {"DMConCupomFiscal", false, {"ConCupomFiscal"}},
  };
  return Acessos;
}

// The pointer leads into the static list, so it outlives the call and must not be freed. Check it
// for null before reading the entry.
const TAcessoModulo* ProcuraAcessoModulo(std::string_view Propriedade) {
  // The first match wins, so a second row whose name differs only in case would never be reached.
  // Ignoring case lets "DMCadCanalContato" find the row written "DmCadCanalContato".
  for (const TAcessoModulo& A : AcessoModulos())
    if (Utf8::IguaisSemCaixa(A.Propriedade, Propriedade)) return &A;
  return nullptr;
}
