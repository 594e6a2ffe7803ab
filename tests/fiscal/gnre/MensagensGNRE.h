#pragma once
// Answers of the GNRE portal as the tests use them, with the portal's ns1:
// prefixes; each validates against its official schema.
#include <string>

// The UF configuration of PE: revenue 100099 with every list, revenue
// 100056 with calculation periods asked by reference only.
std::string RespostaConfigUf(const std::string& Uf = "PE");
// The reception answer of a lot.
std::string RespostaRecepcao(int Codigo, const std::string& Recibo = "1234567890");
// The lot result of layout 1.00 holding the positional Linhas, or of layout
// 2.00 holding the guia elements.
std::string RespostaResultadoTexto(int Codigo, const std::string& Linhas = "");
std::string RespostaResultadoXml(int Codigo, const std::string& Guias);
// A layout 2.00 result guide of situation 0 with nossoNumero and the typeable line.
std::string GuiaResultadoXml(const std::string& NossoNumero, const std::string& LinhaDigitavel);
