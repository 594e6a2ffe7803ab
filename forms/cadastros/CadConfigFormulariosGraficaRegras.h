#pragma once
// The graphic form layout editor's behaviour (the rest is the text
// editor's, RegrasConfiguracaoFormularios).
class TTelaGenerica;

namespace RegrasConfigFormulariosGrafica {

// A new field: the text editor's defaults, then the format reset.
void NovoCampo(TTelaGenerica& Tela);
// The format reset: the text editor's, and black Arial 9 without styles.
void PadroesCampo(TTelaGenerica& Tela);
// A new picture or shape is drawn in black.
void NovaImagem(TTelaGenerica& Tela);
// On leaving the area kind: the fixed area (key 1) has no coordinates
// (asked before they are dropped, the previous kind back on Não); the item
// kinds have them.
void ConfereTipoLoop(TTelaGenerica& Tela);
// As a field's editing starts: its format kept, to tell a change on leaving
// it, and the format's required sizes and the print area's enabling set.
void EditaCampo(TTelaGenerica& Tela);
// On leaving the format: format 8 (multi-line text) needs the height and
// the length; a change to it drops the size and the line wrap.
void MudaFormato(TTelaGenerica& Tela);
// While a picture or shape is edited: the inputs its kind (1 to 8) uses.
void HabilitaPeloTipoImagem(TTelaGenerica& Tela);

// A kind chosen: its description shown in the grid, then the inputs it uses.
void EscolheTipoImagem(TTelaGenerica& Tela);

}  // namespace RegrasConfigFormulariosGrafica
