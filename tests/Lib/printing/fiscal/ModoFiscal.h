#pragma once
// One fiscal mode run through the dispatcher, to a PDF file and to the
// printer (a local IPP service): checks when the printout is configured,
// the wait text it runs under and what it produced.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class TKvSaidaFiscal;

struct TModoFiscal {
  std::uint8_t Modo;
  const char* Espera;
  // The printer and the PDF file the printout holds.
  std::function<std::pair<std::string, std::string>()> Configurado;
  const char* Texto;  // in the PDF
};

void ConfereModoFiscal(TKvSaidaFiscal& Saida, const TModoFiscal& Caso, const std::string& Pasta);
