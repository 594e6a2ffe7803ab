#pragma once
#include <string>

// The folder of the running program's file, with its trailing "/".
std::string PastaDoPrograma();
