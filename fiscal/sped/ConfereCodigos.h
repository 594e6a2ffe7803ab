#pragma once
// The code-list checks of the SPED registers: each answers true when the value passes.
#include <cstdint>
#include <string>

bool ConfereUF(const std::string& UF);  // the 27 states or "EX"
bool ConfereCNPJ(const std::string& CNPJ);  // an empty value passes
bool ConfereCPF(const std::string& CPF);    // an empty value passes
bool ConfereIE(const std::string& IE, const std::string& UF);  // "ISENTO" passes
bool ConfereCEP(const std::string& CEP, const std::string& UF);
// An IBGE municipality code, or 9999999 (abroad).
bool ConfereCodMunicipio(int64_t Codigo);
bool ConfereCodGenero(const std::string& Codigo);  // "00" to "99"

// The text filled on the left with "0" up to Tamanho characters.
std::string CompletaZerosEsquerda(const std::string& Texto, int Tamanho);
