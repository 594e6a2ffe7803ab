#pragma once
// Validation of GNRE XML in the tests against the schemas the program
// carries in fiscal/Schemas/GNRE, each in the folder of its version.
#include <string>

// Empty when Xml is valid against the schema file Esquema (a name such as
// "lote_gnre_v1.00.xsd"); else the errors.
std::string ValidaGNRE(const std::string& Xml, const std::string& Esquema);
// A lot message as the reception service builds it around guide XML.
std::string LoteGNRE(const std::string& Guias, bool Versao200);
