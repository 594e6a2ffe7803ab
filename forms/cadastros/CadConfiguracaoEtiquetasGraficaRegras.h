#pragma once
// The graphic label layout editor's behaviour (the rest is the text
// editor's, RegrasConfiguracaoEtiquetas).
class TTelaGenerica;

namespace RegrasConfiguracaoEtiquetasGrafica {

// Only the layouts of graphic labels are read.
void SoEtiquetasGraficas(TTelaGenerica& Tela);
// The bottom margin is saved equal to the top one.
void MargemInferiorComoSuperior(TTelaGenerica& Tela);
// A new field: the text editor's, then left aligned in black Arial 9 as text.
void NovoCampo(TTelaGenerica& Tela);
// A new item is drawn in black.
void NovaImagem(TTelaGenerica& Tela);
// The field's format as its editing starts, to tell a change on leaving it.
void GuardaFormato(TTelaGenerica& Tela);
// A text format (1 or 8) changed into a barcode gets the narrow bar's
// 0.254 mm as its length.
void MudaFormato(TTelaGenerica& Tela);
// A field's top within the label's height, its left within its width.
void ConfereLinha(TTelaGenerica& Tela);
void ConfereColuna(TTelaGenerica& Tela);
// While an item is edited: the values its kind uses; the others disabled.
void HabilitaPeloTipoImagem(TTelaGenerica& Tela);
// "R" in millimetres: the fields within both ranges move, each once, by the
// amount asked (a field at a top of 999 or more keeps its top).
void Reposiciona(TTelaGenerica& Tela);

}  // namespace RegrasConfiguracaoEtiquetasGrafica
