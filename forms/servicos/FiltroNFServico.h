#pragma once
// "Filtro da Tela de Nota Fiscal de Serviço": the filter of the service
// invoice list kept per company in the client settings file
// (NomeFiltroEmpresa "FiltroNFServico": iUltimosDias and iPkSerieNF, a
// series of models 22, 998 or 999), and whether it is on.
#include "forms/comum/FiltroListaEmpresa.h"

class TFiltroNFServico : public TFiltroListaEmpresa {
  KV_CLASSE
public:
  TFiltroNFServico(TComponent* AOwner, bool Ativo);

  TKvDbLookupComboBox* const DbLCBSerieNF = LookupChave;
};

// The section's name of the saved filter.
inline constexpr const char* NomeFiltroNFServico = "FiltroNFServico";

// True when the dialog closed by "&Salvar", "&Limpar", "Ativa " or
// "Desativa ", Ativo then as the dialog set it; false for "&Fechar" or Esc.
bool AbreFiltroNFServico(TComponent* Dono, bool& Ativo);
