/*
 * Builds the filter window, fits it to its content and, on confirm, hands the mode and the filled
 * filters to the needs window. Abertura takes the mode from its first value, or 0 when there is
 * none, and frees the window once the modal run ends.
 */
#include "forms/compras/SelecaoNecessidadeCompra.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "forms/compras/NecessidadeCompra.h"
#include "platform/data/Recusas.h"
#include "platform/ui/Disposicao.h"

// A namespace-scope const is local to its file unless declared extern, and the constructor needs
// the name before the definition below.
extern const DefinicaoTela SelecaoNecessidadeCompra;

TSelecaoNecessidadeCompra::TSelecaoNecessidadeCompra(TComponent* Dono, int Modo)
    : TTelaGenerica(Dono, SelecaoNecessidadeCompra), FModo(Modo) {
  TDisposicao D(PanelDados(), 130, 8);
  CriaFiltros(*this, D, PanelDados(), Modo == 2 ? 0 : 1);
  if (Modo == 2) {
    SetCaption("Seleção de Necessidade de Produção");
    RGFabricacaoPropria->AtribuiItemIndex(0);
    RGFabricacaoPropria->SetVisible(false);
  }
  auto& BtnConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma.SetCaption("&Confirma");
  BtnConfirma.OnClick = [this](TComponent*) { Confirma(); };
  // Measured after the mode has hidden its group, which then does not widen the window. The width
  // only grows: a right edge of 600 asks for 616, while a client already 700 wide stays so.
  int Direita = 0;
  for (const TControl* C : PanelDados().Controls())
    if (C->Visible()) Direita = std::max(Direita, C->Left() + C->Width());
  SetClientWidth(std::max(ClientWidth(), Direita + 16));
  const auto& Botoes = dynamic_cast<const TControl&>(*FindComponent("PanelBotoes"));
  SetClientHeight(D.Altura() + Botoes.Height());
  FinalizaCarga();
}

void TSelecaoNecessidadeCompra::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  AbreNecessidadeCompra(this, FModo, ValoresFiltros());
}

extern const DefinicaoTela SelecaoNecessidadeCompra{
    .Classe = "TSelecaoNecessidadeCompra",
    .Caption = "Seleção de Necessidade de Compra",
    .Rotina = "AbreSelecaoNecessidadeCompra",
    .Argumentos = "modo",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelecaoNecessidadeCompra(Dono, 0); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          std::unique_ptr<TTelaGenerica> Tela(new TSelecaoNecessidadeCompra(Dono, Valores.empty() ? 0 : Valores[0]));
          // It writes requisitions or orders: the right to include besides the access.
          if (Tela->Abre(0) && VerificaDireito(Tela->Name(), TipoDireito::Inclui)) ExibeModal(*Tela);
          return 0;
        },
};
