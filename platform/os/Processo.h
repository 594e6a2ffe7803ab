#pragma once
// Programs started by the client for the user: always with an argument
// vector, never through a shell.
#include <string>
#include <vector>

// Starts the program (looked up in PATH when the first argument has no "/")
// without waiting for it; answers whether it started.
bool IniciaPrograma(const std::vector<std::string>& Argumentos);

// Runs the program (looked up in PATH as above) and waits for its end:
// its exit status, or -1 when it could not start or did not exit.
int ExecutaEAguarda(const std::vector<std::string>& Argumentos);

// Whether the address begins with "http://", "https://" or "mailto:", in any case.
bool EhEnderecoWeb(const std::string& Endereco);

// Hands such an address, or an existing regular file that is neither
// executable nor a ".desktop" launcher, to the desktop's opener (xdg-open).
// Anything else is refused with false.
bool AbreComProgramaDoSistema(const std::string& Alvo);
