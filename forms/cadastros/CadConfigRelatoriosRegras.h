#pragma once
// The report layout editor's behaviour.
class TTelaGenerica;

namespace RegrasConfigRelatorios {

// Whether the session's user is the system maintainer, asked of the server
// when the form opens.
void LeMantenedor(TTelaGenerica& Tela);
// Built-in layouts are only the maintainer's to change or delete.
void RecusaAlteracao(TTelaGenerica& Tela);
void RecusaExclusao(TTelaGenerica& Tela);
// A new layout is built-in when the maintainer makes it.
void NovoLayout(TTelaGenerica& Tela);
// The defaults of a new sort entry, area and item.
void NovaOrdem(TTelaGenerica& Tela);
void NovaArea(TTelaGenerica& Tela);
void NovoItem(TTelaGenerica& Tela);
// The report type's names offered by the sort entry's and the item's
// column choices and accepted by the formulas.
void CarregaCamposSelect(TTelaGenerica& Tela);
// The list of the layout's accumulators read anew from every area, and
// kept in step with each accumulator posted.
void CarregaAcumuladores(TTelaGenerica& Tela);
void AcumuladorGravado(TTelaGenerica& Tela);
// The read-only page width of the orientation and compression shown.
void MostraColunas(TTelaGenerica& Tela);
// On leaving a formula: only names of the select (and, but for a sort
// entry, of the layout's accumulators), else "Expressão Inválida.".
void ConfereCalculadoItem(TTelaGenerica& Tela);
void ConfereExpressaoAcumulador(TTelaGenerica& Tela);
// A sort entry has either a column or a formula: on leaving one while the
// other is filled, the user drops the other or stays.
void ConfereCampoOrdenacao(TTelaGenerica& Tela);
void ConfereOrdenacaoCalculada(TTelaGenerica& Tela);
// An item's line within its area's height.
void ConfereLinha(TTelaGenerica& Tela);
// A sort entry that an area breaks on is not deleted.
void ExclueOrdem(TTelaGenerica& Tela);
// On leaving an area's break entry: required by the break kinds (3 and 5),
// and then one of the layout's break sort entries; refused, and emptied, for
// any other kind.
void ConfereQuebra(TTelaGenerica& Tela);
// "Reposiciona": the shown area's items within the line and column ranges
// asked are moved by the lines (an item on line 999 stays) or columns asked,
// while the layout is being edited.
void Reposiciona(TTelaGenerica& Tela);
// "Duplica Configuração": a copy of the layout, built-in when the
// maintainer makes it, then shown.
void Duplica(TTelaGenerica& Tela);
// "E&xporta": the layout, its sort entries and each area with its items
// and accumulators written to a transfer text; a user layout's keys left
// for the import's generators, a built-in layout's kept.
void Exporta(TTelaGenerica& Tela);
// "Importa": a transfer text read as a new layout; a built-in layout's
// break links written after it, a user layout's links cleared and told.
void Importa(TTelaGenerica& Tela);
// The save's second step, in its transaction: every area's break link.
void GravaQuebras(TTelaGenerica& Tela);
// Before a layout's deletion: its areas' break links cleared.
void LimpaQuebras(TTelaGenerica& Tela);

}  // namespace RegrasConfigRelatorios
