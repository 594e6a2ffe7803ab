#pragma once
// The rows of the manifest the MDF-e tests read: the company, series 1 of
// model 58, manifest 77 of 2024-05-20 from SP to SC through PR with two
// loading and two unloading municipalities, a document of model 55 and one
// of model 57 (typed with separators), a transport unit with load units of
// types 1 and 3, two vehicles and two drivers.
#include <string>
#include <vector>

extern const char* const ChaveNFeModelo55;
extern const char* const ChaveCTeModelo57;
extern const std::vector<std::string> ManifestoBase;
// The key manifest 77 gets with its numeric code 12345678 under that
// emission code (1 normal, 2 contingency).
std::string ChaveManifestoTeste(int TipoEmissao);
