#pragma once
// The behaviour of TCadParametrosCodigosCadastros (CadParametrosCodigosCadastros.cpp).
class TTelaGenerica;

namespace RegrasParametrosCodigos {
// The list's parameters: the current company and its group.
void AtribuiEmpresaEGrupo(TTelaGenerica& Tela);
// "Ínicio Sequência" enabled only for an automatic code; unchecking sets it to 0.
void AplicaSequencial(TTelaGenerica& Tela);
// On "Grava": the type's description, the check for another parameter of
// the type visible to the company, and the scope the row takes.
void AntesDeGravar(TTelaGenerica& Tela);
}  // namespace RegrasParametrosCodigos
