#pragma once
// The administrator's initial password for the database tool, never taken
// from the command line, where other users of the machine could read it:
// the first line of a file, else the environment variable KOVRA_SENHA_ADMIN,
// else asked twice on the terminal without echo.
#include <string>

// Arquivo empty: no file. Raises EAdministraBanco when the file cannot be
// read, when no source gives a password, when the two typed differ, or
// when the password is blank.
std::string LeSenhaAdministrador(const std::string& Arquivo);

// The first line of standard input, its line end cut (typed without echo on
// a terminal): the value of a secret of the settings.
std::string LeSegredoDaEntrada();

// A user's new password typed twice: on a terminal without echo, else the
// first two lines of standard input. Raises EAdministraBanco when they differ.
std::string LeNovaSenhaUsuario();
