#pragma once
// The services tables the program carries, by resource name
// ("VEZuNFeServicos", "VEZuMDFeServicos"): INI text of each document kind's
// web-service addresses by model, state, environment, service and version.
#include <string_view>

// Empty for a name the program does not carry.
std::string_view RecursoServicos(std::string_view Nome);
