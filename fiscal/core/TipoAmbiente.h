#pragma once
#include <cstdint>

// The environment of a document and of a web service: "1" production, "2" homologation.
enum TdfTipoAmbiente : uint8_t { taProducao, taHomologacao };
