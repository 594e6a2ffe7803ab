#pragma once
// The behaviour of the NCM classification screen: the code and reduced-code
// checks, what the tax situations enable, the lines per pair of states (the
// company's state as origin, the abbreviations, the repeated line, the CEST
// search and the states' internal rate).
class TTelaGenerica;

namespace RegrasClassificacaoFiscal {

void ConfereCodigo(TTelaGenerica& Tela);
void ConfereReduzida(TTelaGenerica& Tela);
// The default rates the master's situations allow.
void AplicaSituacoes(TTelaGenerica& Tela);
// The line's values its ICMS situation and the average-load box allow.
void AplicaSituacaoLinha(TTelaGenerica& Tela);
void NovaLinha(TTelaGenerica& Tela);
void CopiaSiglas(TTelaGenerica& Tela);
// False, the refusal shown and the focus kept, for a repeated origin, destination and CEST.
bool ConfereLinhaRepetida(TTelaGenerica& Tela);
void BuscaCEST(TTelaGenerica& Tela);
// The ICMS rates opened on the line's destination, its internal rate read again.
void AbreAliquotasDestino(TTelaGenerica& Tela);

}  // namespace RegrasClassificacaoFiscal
