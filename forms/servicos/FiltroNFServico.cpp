#include "forms/servicos/FiltroNFServico.h"

#include <memory>

KV_DEFINE_CLASSE(TFiltroNFServico, TFiltroListaEmpresa, )

TFiltroNFServico::TFiltroNFServico(TComponent* AOwner, bool Ativo)
    : TFiltroListaEmpresa(AOwner, Ativo,
                          {"FiltroNFServico", "Filtro da Tela de Nota Fiscal de Serviço", NomeFiltroNFServico,
                           "iPkSerieNF", "DbLCBSerieNF", "SeriesNotaServico", "Série", nullptr}) {}

bool AbreFiltroNFServico(TComponent* Dono, bool& Ativo) {
  std::unique_ptr<TFiltroNFServico> Dialogo(new TFiltroNFServico(Dono, Ativo));
  return AbreFiltroListaEmpresa(*Dialogo, Ativo);
}
