#pragma once
// The text form layout editor's behaviour.
#include <string>

class TClientDataSet;
class TTelaGenerica;

namespace RegrasConfiguracaoFormularios {

// "Altera" and "Exclue" are the supervisors'.
void RecusaAlteracao(TTelaGenerica& Tela);
void RecusaExclusao(TTelaGenerica& Tela);
// The kind's layouts of the current company in text mode.
void ParametrosLayouts(TTelaGenerica& Tela);
// The kind of a new layout.
void NovoLayout(TTelaGenerica& Tela);
// The defaults of a new field placed in an area.
void NovoCampo(TTelaGenerica& Tela);
// A field's source and print settings back to their defaults.
void PadroesCampo(TTelaGenerica& Tela);
// "Caracter", "Numérico" or "Data" for the field types 1, 2 and 3; empty otherwise.
std::string NomeTipoCampo(int Tipo);
// A placed field's CalcNomeCampo and CalcTipoCampo: its catalogue field's
// name and type, else its user-defined field's; empty for a fixed text.
void CalculaNomeTipoCampo(TClientDataSet& Campos);
// A field without a catalogue or user-defined field and without data:
// positions, size and digits 0 and occurrence 1.
bool CampoVazio(const TClientDataSet& Campos);
// The settings of the character (size, wrap), numeric and date types, each
// cleared when asked.
void LimpaTipos(TClientDataSet& Campos, bool Caracter, bool Numerico, bool Data);
// The area's line count stored with it.
void GravaArea(TTelaGenerica& Tela);
// The checks of lines and positions, each refusing the value with its message.
void ConfereLinhaPortCat(TTelaGenerica& Tela);
void ConfereLinhaFolha(TTelaGenerica& Tela);
void ConfereLinhaInicial(TTelaGenerica& Tela);
void ConfereLinhaFinal(TTelaGenerica& Tela);
void ConfereLinhaCampo(TTelaGenerica& Tela);
// The wrap: line 999 refused with it in an item area; the print area is
// the field's own area unless it wraps in the header area.
void ConfereQuebraLinha(TTelaGenerica& Tela);
// "R" only while no field is edited.
void HabilitaReposiciona(TTelaGenerica& Tela);
// "Área para Impressão" enabled only for a field that wraps in the header area.
void HabilitaAreaImpressao(TTelaGenerica& Tela);
void ConferePosicaoFinal(TTelaGenerica& Tela);
void ConfereOcorrencia(TTelaGenerica& Tela);

// On leaving the area kind: a header kind has no lines (asked before they
// are dropped, the previous kind back on Não), an item kind has them, the
// last one unless the layout's loop is variable.
void ConfereTipoLoop(TTelaGenerica& Tela);
// "R": the area's fields within the line and column ranges asked moved by
// the lines or columns asked, each once; a field on line 999 keeps its line.
void Reposiciona(TTelaGenerica& Tela);
// "C": the area's fields brought to the compressed pitch (columns and,
// when asked, sizes × 1.65) or back (÷ 1.65); fields already there stay.
void CompactaCampos(TTelaGenerica& Tela);

// "Duplica Config.": the layout, refreshed, copied into the company chosen;
// a copy in the current company is then shown.
void Duplica(TTelaGenerica& Tela);

// While the detail's row is edited, the description of the lookup's row
// chosen in Campo copied into Destino (shown in the grid; not saved).
void CopiaDescricao(TTelaGenerica& Tela, const char* Detalhe, const char* Campo, const char* Destino);
// A filter's table chosen: its path shown in the filters' grid.
void EscolheTabelaFiltro(TTelaGenerica& Tela);

// "E&xporta": the layout, refreshed, written to a transfer text: the
// layout, its pictures and each area with its fields (no filters, picture
// links, follow-on layout, keys or code). "Importa": such a text read as a
// new layout of the current company, saved in one transaction.
void Exporta(TTelaGenerica& Tela);
void Importa(TTelaGenerica& Tela);

}  // namespace RegrasConfiguracaoFormularios
