#pragma once
// The company areas' level and link.

class TTelaGenerica;

namespace RegrasAreas {

// The level chosen while editing: its code and description copied into the
// row, then the link adjusted.
void NivelEscolhido(TTelaGenerica& Tela);
// While editing, the link is enabled and required below level 1, disabled
// and not required at level 1 or without a level.
void AjustaVinculo(TTelaGenerica& Tela);
// The link's query button: the area tree dialog on the current parent.
void LigaPesquisaVinculo(TTelaGenerica& Tela);

}  // namespace RegrasAreas
