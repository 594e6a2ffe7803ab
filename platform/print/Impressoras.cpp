#include "platform/print/Impressoras.h"

#include <strings.h>

#include <cups/cups.h>

namespace Imp {

namespace {

std::string Opcao(const cups_dest_t& Destino, const char* Nome) {
  const char* Valor = cupsGetOption(Nome, Destino.num_options, Destino.options);
  return Valor ? Valor : "";
}

}  // namespace

std::vector<TImpressora> ListaImpressoras(const TConfiguracao& Configuracao) {
  std::vector<TImpressora> Lista;
  for (const auto& F : Configuracao.Filas) Lista.push_back({F.Nome, F.Driver, F.Caminho});
  cups_dest_t* Destinos = nullptr;
  const int Quantidade = cupsGetDests2(CUPS_HTTP_DEFAULT, &Destinos);
  for (int I = 0; I < Quantidade; ++I) {
    if (Destinos[I].instance) continue;
    Lista.push_back(
        {Destinos[I].name, Opcao(Destinos[I], "printer-make-and-model"), Opcao(Destinos[I], "printer-location")});
  }
  cupsFreeDests(Quantidade, Destinos);
  return Lista;
}

std::string ImpressoraPadrao(const TConfiguracao& Configuracao) {
  if (!Configuracao.Padrao.empty()) return Configuracao.Padrao;
  const char* Padrao = cupsGetDefault2(CUPS_HTTP_DEFAULT);
  return Padrao ? Padrao : "";
}

const TFila* ProcuraFila(const TConfiguracao& Configuracao, const std::string& Nome) {
  for (const auto& F : Configuracao.Filas)
    if (strcasecmp(F.Nome.c_str(), Nome.c_str()) == 0) return &F;
  return nullptr;
}

}  // namespace Imp
