#pragma once
// The start of the client program, in its fixed order: the environment
// record, the refusal of a second copy, the program's identity, the update
// check, the settings file; then the main block with the main form, whose
// first show runs the session (splash, connection, login).
class TFMenuPrincipalKovarLoja;

// The steps before the main block; the environment record's closing flag
// tells whether the program ends here.
void IniciaUnidades();
// When the update folder holds a newer copy of the program, starts the
// launcher with the program's name and ends the run.
void VerificaAtualizacao();
// The splash, the settings-and-connection loop and the login of the first
// show; true when a user logged in.
bool IniciaSessao(TFMenuPrincipalKovarLoja& Principal);
// The main block: the main form shown until the run ends; the exit code.
int ExecutaCliente();
