#pragma once
// The correction letter registration's rules: the new letter's date and
// time, the numbering and the copy of the invoice's last letter, the checks
// of the invoice, of the letter's instant and of the save, the guards of a
// transmitted letter, the irregularity's description, the NF-e, e-mail and
// print buttons and the paper letter.

class TTelaGenerica;

namespace RegrasCadCartaCorrecao {

// Whether the chosen series is of model 55.
bool SerieNFe(TTelaGenerica& Tela);

void NovaCarta(TTelaGenerica& Tela);
// The sequence of the invoice's last letter plus 1 and, when the letter has
// no irregularities or the user agrees, that letter's irregularities.
void CopiaIrregularidadesUltimaCarta(TTelaGenerica& Tela);
// On leaving the invoice: another letter of a paper invoice refused.
void ConfereNota(TTelaGenerica& Tela);
// The letter not earlier than the NF-e's authorisation.
void ValidaDataHoraEmissao(TTelaGenerica& Tela);
// The code's description taken from the list up to 19; typed from 20 on.
void MudaCodigo(TTelaGenerica& Tela);
void HabilitaDescricao(TTelaGenerica& Tela);

void ConfereGravacao(TTelaGenerica& Tela);
void AposGravar(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
void HabilitaBotoes(TTelaGenerica& Tela, bool Edicao);

void ConsultaTransmite(TTelaGenerica& Tela);
void EnviaEmail(TTelaGenerica& Tela);

// The paper letter's report, made once with the screen; two copies unless
// the set-up says otherwise.
void CriaRelatorioCarta(TTelaGenerica& Tela);
void ImprimeCartaPapel(TTelaGenerica& Tela);
// The print button: the registered CC-e of an NF-e letter, else the paper letter.
void Imprime(TTelaGenerica& Tela);

}  // namespace RegrasCadCartaCorrecao
