#pragma once
// The invoice series' behaviour: a new series' document model, the print
// form a model printed on pre-printed forms requires, the RPS start that
// only the RPS model edits, and the layout lookup's add button.

class TTelaGenerica;

namespace RegrasSerieNota {

// The key of the document model of that code; 0 when none.
int ModeloPorCodigo(const char* Codigo);
// A new series is an NF-e series.
void NovaSerie(TTelaGenerica& Tela);
// The save refused for a model "01" or "998" series without a print form.
void ConfereGravacao(TTelaGenerica& Tela);
// While editing, the RPS start is editable only for model "999"; the current
// counters are never.
void HabilitaCampos(TTelaGenerica& Tela);
// The layout's add button: the graphic layouts when the current one is
// graphic, else the text ones; the key chosen there back into the lookup.
void LigaLayout(TTelaGenerica& Tela);

}  // namespace RegrasSerieNota
