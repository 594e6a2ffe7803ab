#pragma once
// The user-defined field definition form's behaviour.
#include <vector>

class TComponent;
class TTelaGenerica;

namespace RegrasCampoMD {

// The registration on the key; the purpose given is the default of new
// definitions. Answers 0.
int AbreCadCampoMD(TComponent* Dono, const std::vector<int>& Valores);
// A new definition takes the purpose given or of the last one inserted.
void NovaDefinicao(TTelaGenerica& Tela);
void GuardaFinalidade(TTelaGenerica& Tela);
// The "Campo" list follows the purpose.
void MudaFinalidade(TTelaGenerica& Tela);
// A purpose value fed makes the field numeric, named after it and without position.
void MudaCampo(TTelaGenerica& Tela);
void GuardaDescricao(TTelaGenerica& Tela);
// Label and name follow the description while they still equal the old one.
void MudaDescricao(TTelaGenerica& Tela);
void ConfereNomeCampo(TTelaGenerica& Tela);
// "Tam.Máx." only for character fields.
void MudaTipoCampo(TTelaGenerica& Tela);
void ConfereFormula(TTelaGenerica& Tela);
// "Valida Fórmula": the check, the focus back on the formula.
void ValidaFormula(TTelaGenerica& Tela);
// The save's checks: the name, the mask of numeric and date fields, the formula.
void ConfereGravacao(TTelaGenerica& Tela);
// The "Campo" list and its rules when a definition is shown.
void MostraDefinicao(TTelaGenerica& Tela);
// "Duplica Campo Pai" only while browsing a parent of purpose 2.
void HabilitaDuplica(TTelaGenerica& Tela);
void DuplicaCampoPai(TTelaGenerica& Tela);

}  // namespace RegrasCampoMD
