#pragma once
// The text label layout editor's behaviour.
#include <string>
#include <vector>

class TTelaGenerica;

namespace RegrasConfiguracaoEtiquetas {

// The names a formula may use: the select list of the label type's select
// and "MD_" with the name of each user field offered for its purpose.
std::vector<std::string> NomesDoTipo(int TipoEtiqueta);

// Only the layouts of text labels are read.
void SoEtiquetasDeTexto(TTelaGenerica& Tela);
// Adding a field needs the label type: without it the adding stops and the
// type gets the focus.
void ConfereTipoEtiqueta(TTelaGenerica& Tela);
// A new field is a column of the record, of characters, with the number
// settings reset.
void NovoCampo(TTelaGenerica& Tela);
// On leaving each value: refused (message and focus kept) when the page or
// the label has no room for it.
void ConfereAltura(TTelaGenerica& Tela);
void ConfereLargura(TTelaGenerica& Tela);
void ConfereMargemSuperior(TTelaGenerica& Tela);
void ConfereMargemInferior(TTelaGenerica& Tela);
void ConfereLinha(TTelaGenerica& Tela);
void ConfereColuna(TTelaGenerica& Tela);
void ConferePosicaoFinal(TTelaGenerica& Tela);
// Every name of the formula a column of the label type's select, a user
// field of its purpose ("MD_" and the name), TOTALETIQUETAS or NUMEROETIQUETA.
void ConfereExpressao(TTelaGenerica& Tela);
// "R": the fields within the line and column ranges asked move, each once,
// by the lines (a field on line 999 stays) or columns asked.
void Reposiciona(TTelaGenerica& Tela);
// "Duplica Configuração": the server copies the layout, and the toolbar
// goes to the copy.
void Duplica(TTelaGenerica& Tela);

// "Tipo Dado:" while a field is edited: characters take neither the number
// nor the date settings, numbers not the year's, dates not the number's;
// those not taken are reset and disabled.
void HabilitaPeloTipoDado(TTelaGenerica& Tela);
void MudaTipoDado(TTelaGenerica& Tela);
// "E&xporta": the layout read again, with its fields and items, written to
// the file asked as the transfer text, without its key and code.
void Exporta(TTelaGenerica& Tela);
// "Importa": a transfer text of any of the label editors read as a new
// layout, saved, and shown.
void Importa(TTelaGenerica& Tela);

}  // namespace RegrasConfiguracaoEtiquetas
