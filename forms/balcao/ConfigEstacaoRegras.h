#pragma once
// The behaviour of TConfigEstacao (ConfigEstacao.cpp): the station's keys of
// the client settings file read into the dialog and written back.
class TTelaGenerica;

namespace RegrasConfigEstacao {
// The layouts' kinds and extra buttons, then every key read (0 leaves a
// lookup empty, a box checked by "S" in either case).
void Carrega(TTelaGenerica& Tela);
// Every key written in its order, changed or not, and the dialog closed.
void Grava(TTelaGenerica& Tela);
// The certificate file chosen on the file dialog.
void EscolheCertificado(TTelaGenerica& Tela);
// A folder chosen from the one in the field named.
void EscolhePasta(TTelaGenerica& Tela, const char* Campo);
}  // namespace RegrasConfigEstacao
