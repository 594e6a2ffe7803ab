#pragma once
// The text form layout editor's behaviour.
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
// The area's line count stored with it.
void GravaArea(TTelaGenerica& Tela);
// The checks of lines and positions, each refusing the value with its message.
void ConfereLinhaPortCat(TTelaGenerica& Tela);
void ConfereLinhaFolha(TTelaGenerica& Tela);
void ConfereLinhaInicial(TTelaGenerica& Tela);
void ConfereLinhaFinal(TTelaGenerica& Tela);
void ConfereLinhaCampo(TTelaGenerica& Tela);
void ConfereQuebraLinha(TTelaGenerica& Tela);
void ConferePosicaoFinal(TTelaGenerica& Tela);
void ConfereOcorrencia(TTelaGenerica& Tela);

}  // namespace RegrasConfiguracaoFormularios
