#pragma once
// XML validated against an XML Schema file; the schemas it includes and
// imports are read from beside it, never from the network.
#include <string>
#include <string_view>

// True when the text is valid. Otherwise false, with one line per problem in
// Erros ("Linha 3: Element 'cUF': ..."), naming the failing element. A text
// that is not XML fails the same way. A schema file that cannot be read or
// compiled raises EXmlInvalido.
bool ValidaXmlPorEsquema(std::string_view Xml, const std::string& ArquivoEsquema,
                         std::string& Erros);
