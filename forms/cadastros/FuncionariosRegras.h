#pragma once
// The employee forms' behaviour.
#include <vector>

class TComponent;
class TTelaGenerica;

namespace RegrasFuncionarios {

// A photo left empty is stored as a single blank.
void FotoVazia(TTelaGenerica& Tela);
// The reduced form opened on the key, its CPF label and edit enabled by
// the second value (left out: disabled); answers the key picked.
int AbreCadFuncionarios(TComponent* Dono, const std::vector<int>& Valores);

// The postal code as it was on entering its edit.
void GuardaCep(TTelaGenerica& Tela);
// On leaving a postal code changed: refused when partly blank ("CEP
// incompleto."), else the address filled from the postal-code table.
void ConfereCep(TTelaGenerica& Tela);
// "Pis inválido." for a PIS whose check digit fails.
void ConferePis(TTelaGenerica& Tela);
// A dismissal before the admission is refused.
void ConfereDemissao(TTelaGenerica& Tela);
// An absence of type code 1 takes allowance days; any other has none.
void TipoAfastamento(TTelaGenerica& Tela);
// An occurrence of type codes 1 and 2 takes hours, of 3 and 4 days; the
// others have them cleared.
void TipoOcorrencia(TTelaGenerica& Tela);
// The area's search button chooses from the tree of the company's areas.
void LigaPesquisaArea(TTelaGenerica& Tela);
// The transfer dialog; the new employee opened in edit.
void TransfereFuncionario(TTelaGenerica& Tela);
// While editing, the photo from a chosen ".bmp", or a ".jpg"/".jpeg" turned
// into a bitmap; a file that is no picture leaves the photo empty.
void CarregaFoto(TTelaGenerica& Tela);

}  // namespace RegrasFuncionarios
