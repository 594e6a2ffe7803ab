#pragma once
// The thermal label layout editor's behaviour (the rest is the text
// editor's, RegrasConfiguracaoEtiquetas).
class TTelaGenerica;

namespace RegrasConfigEtiquetasCodBarras {

// The layouts of both thermal standards are read.
void SoEtiquetasTermicas(TTelaGenerica& Tela);
// Eltron (3) shows its panel and the items; any other standard the Datamax
// panel, without the items.
void MostraPainelDoPadrao(TTelaGenerica& Tela);
// A new field: the text editor's, then a text of font 2 at 0, 0.
void NovoCampo(TTelaGenerica& Tela);
// While a field is edited: text formats (1 and 8) take the font's values,
// the others the barcode's.
void HabilitaPeloFormato(TTelaGenerica& Tela);
// On leaving another format: a text clears the barcode's sizes (font 2 for
// none), a barcode gets its default height and bar widths where 0.
void MudaFormato(TTelaGenerica& Tela);
// 0 to 15, on either panel.
void ConfereTemperatura(TTelaGenerica& Tela);
// While an item is edited: the values its kind uses; the others disabled.
void HabilitaPeloTipoImagem(TTelaGenerica& Tela);
// On leaving the kind: the values enabled, and the one it ignores zeroed.
void MudaTipoImagem(TTelaGenerica& Tela);
// A square's or box's thickness within its width and height.
void ConfereEspessura(TTelaGenerica& Tela);

}  // namespace RegrasConfigEtiquetasCodBarras
