/*
 * Sets up three print queues in the case's own INI file and reads back the job files that printing
 * leaves in the working one.
 */
#include "Filas.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Lib/core/KvAmbiente.h"
#include "platform/os/IniFile.h"

std::string LeArquivo(const std::string& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
}

TFilasTeste::TFilasTeste() {
  std::filesystem::create_directory(FPasta / "fila");
  KvAmbiente().ArquivoIni = "KovraEmpresarial.ini";
  TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
  Ini.WriteString("FilasImpressao", "Texto", FPasta / "fila");
  Ini.WriteString("FilasImpressao", "Cheia", "/dev/full");
  Ini.WriteString("FilasImpressao", "Ausente", FPasta / "ausente");
}

std::string TFilasTeste::Trabalho(int Numero) const {
  // Job 1 is fila/000001.prn; 16 bytes hold even the longest negative int, ".prn" and the
  // terminator.
  char Nome[16];
  std::snprintf(Nome, sizeof Nome, "%06d.prn", Numero);
  return LeArquivo(FPasta / ("fila/" + std::string(Nome)));
}
