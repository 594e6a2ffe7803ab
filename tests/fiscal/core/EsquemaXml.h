#pragma once
// Schema validation of written XML in the tests, with the official schemas
// the program carries in fiscal/Schemas/NFe.
#include <string>

// The text of a fixture file under tests/fixtures.
std::string LeFixture(const std::string& Caminho);
// Empty when Xml is valid against the schema file Esquema; else the errors.
std::string ValidaContraEsquema(const std::string& Xml, const std::string& Esquema);
