#pragma once
// The printers a program can reach: CUPS's printers and the queues of its own
// settings. A queue is a folder (every job a new file in it) or a device
// file; text and thermal printers are reached this way, and tests use folder
// queues as printers.
#include <string>
#include <vector>

namespace Imp {

struct TFila {
  std::string Nome;
  std::string Caminho;  // a folder or a device file
  std::string Driver;   // the driver name printer types match; may be empty
};

struct TConfiguracao {
  std::vector<TFila> Filas;
  std::string Padrao;  // the default printer; empty: CUPS's default
};

struct TImpressora {
  std::string Nome;
  std::string Driver;  // CUPS's make and model
  std::string Local;
};

// The queues of the settings first, then CUPS's printers.
std::vector<TImpressora> ListaImpressoras(const TConfiguracao& Configuracao);
// Empty when neither the settings nor CUPS name one.
std::string ImpressoraPadrao(const TConfiguracao& Configuracao);
// The queue of that name (case ignored); null when it is not one.
const TFila* ProcuraFila(const TConfiguracao& Configuracao, const std::string& Nome);

}  // namespace Imp
