/*
 * Sets up the label dialog for purchase order items by describing it as data: the constructor
 * gives the base class its provider, parameter and field names, and the screen definition gives
 * the caption, the single filter field and the buttons. The definition also carries the functions
 * that create and open the screen, and its opener ends in the same function that direct callers
 * use.
 */
#include "forms/compras/EmissaoEtiquetasPedidoCompra.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "forms/comum/CamposTela.h"

// Declared ahead because the constructor refers to it before its definition below. The extern also
// gives the const object external linkage, which it would not have by default.
extern const DefinicaoTela EmissaoEtiquetasPedidoCompra;

TEmissaoEtiquetasPedidoCompra::TEmissaoEtiquetasPedidoCompra(TComponent* Dono)
    : TEmissaoEtiquetasItens(Dono, EmissaoEtiquetasPedidoCompra,
                             {.ProvedorItens = "dspEtiquetaItensPedidoCompra",
                              .ParametroDocumento = "iPkPedidoCompra",
                              .CampoDocumento = "FK_PedidoCompra",
                              .CampoInicial = "FK_PedidoCompra",
                              .CampoItem = "CodigoItem",
                              .CampoDescricao = "DescricaoProdutoPedido",
                              .LookupConfiguracao = "ConfiguracaoEtiquetasPedidoCompra",
                              .Pesos = TPesosNovaEtiqueta::Lancados,
                              .QuantidadeDeEntrada = true,
                              .SemEtiquetas = "Não há registros selecionados"}) {}

namespace {

DefinicaoCampo PedidoEtiquetas() {
  // The field keeps FK_PedidoCompra as its data name, the one the constructor refers to; only the
  // control's name is replaced.
  DefinicaoCampo C = CamposTela::Lookup("FK_PedidoCompra", "Pedido de Compra", "PedidosCompraSituacao", true);
  C.Nome = "DbLCBPedidoCompra";
  return C;
}

}  // namespace

extern const DefinicaoTela EmissaoEtiquetasPedidoCompra{
    .Classe = "TEmissaoEtiquetasPedidoCompra",
    .Caption = "Emissão de Etiquetas de Pedido de Compra",
    .Rotina = "AbreEmissaoEtiquetasPedidoCompra",
    .Modulo = "DMImpressaoEtiquetas",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {PedidoEtiquetas()},
    .Botoes = {{"BtnImprime", "&Imprime"}, {"BtnSair", "Sair"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TEmissaoEtiquetasPedidoCompra(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Only the first value counts: {57, 3} opens with order 57, and an empty list gives 0,
          // no order.
          return AbreEmissaoEtiquetasPedidoCompra(Dono, Valores.empty() ? 0 : Valores.front());
        },
};

// The right is checked before anything is built. PedidoInicial must be set before the dialog is
// shown, since ValorInicial hands it to the base class. A refusal and a finished dialog both
// return 0, so the result tells the caller nothing.
int AbreEmissaoEtiquetasPedidoCompra(TComponent* Dono, int PkPedido) {
  if (!VerificaDireito("EmissaoEtiquetasPedidoCompra", 2)) return 0;
  auto Tela = std::make_unique<TEmissaoEtiquetasPedidoCompra>(Dono);
  Tela->PedidoInicial = PkPedido;
  ExibeModal(*Tela);
  return 0;
}
