#pragma once
// The client's e-mail routine (EnviaEmail of the forms), which the program
// installs at start; the layers below the forms send through here.
#include <functional>
#include <string>

// To, CC and BCC (";" between addresses), subject, body, attachments (";"
// or line breaks between paths) and the silent flag.
using TRotinaEnviaEmail =
    std::function<void(const std::string& Para, const std::string& CC, const std::string& CCO,
                       const std::string& Assunto, const std::string& Corpo, const std::string& Anexos,
                       bool Silencioso)>;

// Puts the routine in use (empty: none); answers the one it replaces.
TRotinaEnviaEmail InstalaRotinaEnviaEmail(TRotinaEnviaEmail Rotina);
bool RotinaEnviaEmailInstalada();
// Sends through the installed routine; without one says that e-mail is not
// available.
void ChamaEnviaEmail(const std::string& Para, const std::string& CC, const std::string& CCO,
                     const std::string& Assunto, const std::string& Corpo, const std::string& Anexos,
                     bool Silencioso);
