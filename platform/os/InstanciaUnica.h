#pragma once
#include <string>

// Takes the lock of the name for the rest of the run and answers true, or
// answers false when another process (or an earlier call of this one) holds
// it. The lock is a file locked with flock in $XDG_RUNTIME_DIR (else in the
// temporary folder, with the user's id in its name); the system frees it when
// the process ends, however it ends.
bool TravaInstanciaUnica(const std::string& Nome);
