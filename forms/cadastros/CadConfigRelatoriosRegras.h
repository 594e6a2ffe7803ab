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
// On leaving an area's break entry: required by the break kinds (3 and 5),
// and then one of the layout's break sort entries; refused, and emptied, for
// any other kind.
void ConfereQuebra(TTelaGenerica& Tela);
// "Reposiciona": the shown area's items within the line and column ranges
// asked are moved by the lines (an item on line 999 stays) or columns asked,
// while the layout is being edited.
void Reposiciona(TTelaGenerica& Tela);

}  // namespace RegrasConfigRelatorios
