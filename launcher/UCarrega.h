#pragma once
// The launcher: brings the client's program file up to date from the update
// folder or the FTP server named in the client's settings file, keeping a
// dated backup, and starts it.
#include <chrono>
#include <functional>
#include <string>

#include "platform/base/DataHora.h"
#include "platform/os/Programa.h"

// The whole run for the program named by the argument (a bare file name,
// resolved in the launcher's folder); Agora dates the backup. Answers whether
// the client's start was asked for.
bool CarregaSistema(const std::string& Argumento, const std::string& Pasta = PastaDoPrograma(),
                    TDateTime Agora = Now());

// The routine runs under the client core's wait window, with the text and no
// owner form; an error it raises is shown once the window has closed, and
// the run goes on. The function's form answers its result (true when it
// raised); the procedure's discards the window's answer.
bool ExecutaAguardandoFuncao(const std::string& Texto, const std::function<bool()>& Funcao);
void ExecutaAguardandoProcedimento(const std::string& Texto, const std::function<void()>& Procedimento);

// Ends the running processes of this user whose program is the given file
// (the same file, not merely the same name): asks them to terminate, waits
// up to Espera, then kills those still running. Answers whether it ended any.
bool FinalizaProcessoPorNome(const std::string& Programa,
                             std::chrono::milliseconds Espera = std::chrono::seconds(10));
