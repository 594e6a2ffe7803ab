/*
 * Issues labels for the items of a production order, with the work done by the shared item label
 * screen TEmissaoEtiquetasItens. This class adds only settings: which provider and parameter fetch
 * the rows, which fields identify them and which columns are listed. The screen's definition
 * supplies the order lookup, the buttons and the factory. Opening goes through
 * AbreEmissaoEtiquetasOrdemProducao, which checks the user's right, hands over the order and shows
 * the screen.
 */
#include "forms/producao/EmissaoEtiquetasOrdemProducao.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "forms/comum/CamposTela.h"

// Declared early because the constructor passes it to the base, while its definition below needs
// the class for the factory.
extern const DefinicaoTela EmissaoEtiquetasOrdemProducao;

// Each origin row's position (CodItem) keeps its labels apart; a new label
// takes what the order quantity leaves after the row's labels, its weights 0.
TEmissaoEtiquetasOrdemProducao::TEmissaoEtiquetasOrdemProducao(TComponent* Dono)
    : TEmissaoEtiquetasItens(Dono, EmissaoEtiquetasOrdemProducao,
                             {.ProvedorItens = "dspEtiquetaOrdemProducao",
                              .ParametroDocumento = "iPkOrdemProducao",
                              .CampoDocumento = "FK_OrdemProducao",
                              .CampoInicial = "FK_OrdemProducao",
                              .CampoItem = "CodItem",
                              .CampoDescricao = "DescricaoProduto",
                              .LookupConfiguracao = "ConfiguracaoEtiquetasOrdemProducao",
                              .Pesos = TPesosNovaEtiqueta::Zero,
                              .QuantidadeDeEntrada = false,
                              .SemEtiquetas = "Não há registros selecionados",
                              .CampoQuantidade = "Quantidade",
                              .Colunas = {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 2},
                                          {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 12},
                                          {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 24},
                                          {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 18},
                                          {.Campo = "NumeroPedidoVenda", .Titulo = "P.Venda", .Largura = 8},
                                          {.Campo = "DataPrevista", .Titulo = "Dt.Prevista", .Largura = 10},
                                          {.Campo = "CalcTotalEtiquetas", .Titulo = "Tot.Etq", .Largura = 6}}}) {}

namespace {

// Takes the standard order lookup and changes only the control's name.
DefinicaoCampo OrdemEtiquetas() {
  DefinicaoCampo C = CamposTela::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao", true);
  C.Nome = "DbLCBOrdemProducao";
  return C;
}

}  // namespace

// Abertura accepts a list of values and uses the first as the order's key; an empty list opens the
// screen with 0.
extern const DefinicaoTela EmissaoEtiquetasOrdemProducao{
    .Classe = "TEmissaoEtiquetasOrdemProducao",
    .Caption = "Emissão de Etiquetas de Ordem de Producao",
    .Rotina = "AbreEmissaoEtiquetasOrdemProducao",
    .Modulo = "DMImpressaoEtiquetas",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {OrdemEtiquetas()},
    .Botoes = {{"BtnImprime", "&Imprime"}, {"BtnSair", "Sair"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TEmissaoEtiquetasOrdemProducao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          return AbreEmissaoEtiquetasOrdemProducao(Dono, Valores.empty() ? 0 : Valores.front());
        },
};

// The result is 0 both when the right is refused and after the screen closes, so callers learn
// nothing from it. OrdemInicial is set before the modal display, which returns only once the user
// has finished.
int AbreEmissaoEtiquetasOrdemProducao(TComponent* Dono, int PkOrdem) {
  if (!VerificaDireito("EmissaoEtiquetasOrdemProducao", 2)) return 0;
  auto Tela = std::make_unique<TEmissaoEtiquetasOrdemProducao>(Dono);
  Tela->OrdemInicial = PkOrdem;
  ExibeModal(*Tela);
  return 0;
}
