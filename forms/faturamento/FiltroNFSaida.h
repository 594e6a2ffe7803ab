#pragma once
// "Filtro da Tela de Nota Fiscal de Saída": the filter of the outgoing
// invoice list kept per company in the client settings file
// (NomeFiltroEmpresa "FiltroNFSaida": iUltimosDias and iPkSerieNF), and
// whether it is on.
#include "forms/comum/FiltroListaEmpresa.h"

class TFiltroNFSaida : public TFiltroListaEmpresa {
  KV_CLASSE
public:
  TFiltroNFSaida(TComponent* AOwner, bool Ativo);

  TKvDbLookupComboBox* const DBLCSerieNota = LookupChave;
};

// The section's name of the saved filter.
inline constexpr const char* NomeFiltroNFSaida = "FiltroNFSaida";

// True when the dialog closed by "&Salvar", "&Limpar", "Ativa " or
// "Desativa ", Ativo then as the dialog set it; false for "&Fechar" or Esc.
bool AbreFiltroNFSaida(TComponent* Dono, bool& Ativo);
