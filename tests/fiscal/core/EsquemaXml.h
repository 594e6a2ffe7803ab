#pragma once
// Schema validation of written XML in the tests, with the official schemas
// the program carries in fiscal/Schemas/NFe.
#include <string>

// The attribute of the NF-e namespace.
inline const char* const AtributoNamespaceNFe = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
// A number invalidation request, valid by its schema once signed.
inline const char* const Inutilizacao =
    "<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
    "<infInut Id=\"ID35249988877700016655001000000001000000010\"><tpAmb>2</tpAmb>"
    "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>24</ano><CNPJ>99888777000166</CNPJ>"
    "<mod>55</mod><serie>1</serie><nNFIni>1</nNFIni><nNFFin>10</nNFFin>"
    "<xJust>Numeracao pulada por falha do sistema</xJust></infInut></inutNFe>";

// The text of a fixture file under tests/fixtures.
std::string LeFixture(const std::string& Caminho);
// Empty when Xml is valid against the schema file Esquema; else the errors.
std::string ValidaContraEsquema(const std::string& Xml, const std::string& Esquema);
