#pragma once
// The open routines of the catalogue as the screens reach them by name (a
// print button, a lookup's extra button): the client's start-up installs the
// catalogue's; without one nothing opens.
#include <functional>
#include <string>
#include <variant>
#include <vector>

class TComponent;

// A value passed to a routine: an integer (a key, a flag) or a text (a code picture).
using TValorRotina = std::variant<int, std::string>;

// Opens the routine with its values after the owner (the key first, 0
// none); answers the key picked (0 none).
using TAbreRotinaNomeada =
    std::function<int(const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores)>;

void DefineAberturaRotinas(TAbreRotinaNomeada Abre);
int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, int Chave);
int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores);

// Opens a routine that answers several values: Valores holds the places of
// its values after the owner, each of the kind the routine names, and comes
// back with what it answered in them; answers the routine's own answer (0
// when cancelled). Installed apart, by the same start-up.
using TAbreRotinaNomeadaValores =
    std::function<int(const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& Valores)>;

void DefineAberturaRotinasValores(TAbreRotinaNomeadaValores Abre);
int AbreRotinaNomeadaValores(const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& Valores);
