/*
 * Sets up the per-company filter dialog for the outgoing invoice list by handing the shared base
 * its names, and keeps the dialog alive for one AbreFiltroNFSaida call.
 */
#include "forms/faturamento/FiltroNFSaida.h"

#include <memory>

KV_DEFINE_CLASSE(TFiltroNFSaida, TFiltroListaEmpresa, )

TFiltroNFSaida::TFiltroNFSaida(TComponent* AOwner, bool Ativo)
    : TFiltroListaEmpresa(AOwner, Ativo,
                          {"FiltroNFSaida", "Filtro da Tela de Nota Fiscal de Saída", NomeFiltroNFSaida, "iPkSerieNF",
                           "DBLCSerieNota", "SeriesNota", "Série", nullptr}) {}

bool AbreFiltroNFSaida(TComponent* Dono, bool& Ativo) {
  std::unique_ptr<TFiltroNFSaida> Dialogo(new TFiltroNFSaida(Dono, Ativo));
  return AbreFiltroListaEmpresa(*Dialogo, Ativo);
}
