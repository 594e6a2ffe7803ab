#pragma once
// Programs run by the tests: with their arguments (no shell), the tests'
// environment less KOVRA_SENHA_ADMIN plus the given variables (replacing
// those of the same name), input from a file, output and errors to a file.
#include <sys/types.h>

#include <string>
#include <vector>

pid_t IniciaPrograma(std::vector<std::string> Argumentos, const std::string& Saida,
                     std::vector<std::string> Ambiente = {}, const std::string& Entrada = "/dev/null");

// Waits for the program: its exit code, -1 when it did not exit by itself.
int EsperaPrograma(pid_t Processo);

// Runs the program to its end: its exit code (-1 when it did not start).
int RodaPrograma(std::vector<std::string> Argumentos, const std::string& Saida, std::vector<std::string> Ambiente = {},
                 const std::string& Entrada = "/dev/null");

// Asks the program to stop (SIGTERM), killing it after 20 s; answers its exit code.
int ParaPrograma(pid_t Processo);
