#pragma once
// One fiscal mode run through the dispatcher, to the report viewer, to a PDF
// file and to the printer (a local IPP service): checks when the printout is configured,
// the wait text it runs under and what it produced.
#include <cstdint>
#include <functional>
#include <string>

class TKvSaidaFiscal;

struct TModoFiscal {
  std::uint8_t Modo;
  const char* Espera;
  // The printer and the copies the printout holds, as "printer|copies".
  std::function<std::string()> Configurado;
  const char* Texto;  // in the PDF
};

void ConfereModoFiscal(TKvSaidaFiscal& Saida, const TModoFiscal& Caso, const std::string& Pasta);
