#pragma once
// Folder queues of the case's own settings file standing for printers: each
// job a new file of the folder.
#include <string>

#include "Ferramentas.h"

class TFilasTeste {
public:
  // "Texto" a folder queue; "Cheia" a device that takes nothing; "Ausente" a
  // folder that does not exist.
  TFilasTeste();
  // The bytes of the job, from 1; empty when there is none.
  std::string Trabalho(int Numero = 1) const;
  std::string operator/(const std::string& Nome) const { return FPasta / Nome; }

private:
  TPastaTemporaria FPasta;
};

std::string LeArquivo(const std::string& Arquivo);
