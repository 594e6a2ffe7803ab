/*
 * Adapts the generic item-label form to outgoing invoices. TEmissaoEtiquetasItens does the work,
 * and this code gives it the provider, parameter and field names to use, the initial series and
 * the screen definition. The user picks a series and then one of its invoices, and that invoice is
 * the document whose items are labelled.
 */
#include "forms/fiscal/EmissaoEtiquetasNotaFiscal.h"

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"

extern const DefinicaoTela EmissaoEtiquetasNotaFiscal;

// CampoInicial and CampoDocumento name the same fields as the two lookups below, so a field
// renamed in one place must be renamed in the other.
TEmissaoEtiquetasNotaFiscal::TEmissaoEtiquetasNotaFiscal(TComponent* Dono)
    : TEmissaoEtiquetasItens(Dono, EmissaoEtiquetasNotaFiscal,
                             {.ProvedorItens = "dspEtiquetaItensNotaFiscal",
                              .ParametroDocumento = "iPkNota",
                              .CampoDocumento = "FK_NotaFiscalSaida",
                              .CampoInicial = "FK_SerieNota",
                              .CampoItem = "CodItem",
                              .CampoDescricao = "DescricaoProdutoNota",
                              .LookupConfiguracao = "ConfiguracaoEtiquetasItensNotaFiscal",
                              .Pesos = TPesosNovaEtiqueta::DoItem,
                              .QuantidadeDeEntrada = false,
                              .SemEtiquetas = "Não existem etiquetas para imprimir"}) {}

int TEmissaoEtiquetasNotaFiscal::ValorInicial() { return LeSerieNota(); }

namespace {

// The chosen FK_SerieNota is passed as the lookup's parameter, so the invoice list depends on the
// series.
DefinicaoCampo NotaEtiquetas() {
  DefinicaoCampo C = CamposTela::Lookup("FK_NotaFiscalSaida", "Nota Fiscal", "NotasSerieNaoCanceladas", true);
  C.Nome = "DbLCBNotaFiscal";
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

DefinicaoCampo SerieEtiquetas() {
  DefinicaoCampo C = CamposTela::Lookup("FK_SerieNota", "Série", "SerieNotaProdutos", true);
  C.Nome = "DbLCBSerieNota";
  return C;
}

}  // namespace

// The series comes before the invoice in Campos because the invoice lookup needs its value.
extern const DefinicaoTela EmissaoEtiquetasNotaFiscal{
    .Classe = "TEmissaoEtiquetasNotaFiscal",
    .Caption = "Emissão de Etiquetas da Nota Fiscal por ítens",
    .Rotina = "AbreEmissaoEtiquetasNotaFiscal",
    .Argumentos = "",
    .Modulo = "DMImpressaoEtiquetas",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {SerieEtiquetas(), NotaEtiquetas()},
    .Botoes = {{"BtnImprime", "&Imprime"}, {"BtnSair", "Sair"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TEmissaoEtiquetasNotaFiscal(Dono); },
};
