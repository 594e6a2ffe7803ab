#pragma once
// A raw print job: the bytes go to the printer as they are (escape codes,
// cut and label-printer commands). To a queue of the settings, or to a CUPS
// printer as a job of raw data.
#include <string>
#include <string_view>

#include "platform/print/Impressoras.h"

namespace Imp {

class TTrabalhoBruto {
public:
  explicit TTrabalhoBruto(TConfiguracao Configuracao) : FConfiguracao(std::move(Configuracao)) {}
  ~TTrabalhoBruto();
  TTrabalhoBruto(const TTrabalhoBruto&) = delete;
  TTrabalhoBruto& operator=(const TTrabalhoBruto&) = delete;

  // Each step answers false when it fails; a failed step may be tried again.
  bool Abre(const std::string& Impressora);
  bool IniciaDocumento(const std::string& Titulo);
  bool IniciaPagina();
  // The number of bytes written.
  size_t Escreve(std::string_view Bytes);
  bool FimPagina();
  bool FimDocumento();
  // Cancels a document that was not ended.
  void Fecha();

private:
  TConfiguracao FConfiguracao;
  std::string FImpressora;
  const TFila* FFila = nullptr;
  bool FAberta = false;
  int FArquivo = -1;  // the queue's file while a document is open
  int FTrabalho = 0;  // the CUPS job while a document is open
};

}  // namespace Imp
