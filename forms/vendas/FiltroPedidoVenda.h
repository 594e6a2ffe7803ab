#pragma once
// "Filtro da Tela de Pedido de Venda ": the filter of the order lists kept
// per company in the client settings file (NomeFiltroEmpresa
// "FiltroPedidoVenda": iUltimosDias and iPkVendedor), and whether it is on.
// With FiltraVendasDoVendedor "S" the seller is the user's, not picked.
#include "forms/comum/FiltroListaEmpresa.h"

class TFiltroPedidoVenda : public TFiltroListaEmpresa {
  KV_CLASSE
public:
  TFiltroPedidoVenda(TComponent* AOwner, bool Ativo);

  TKvDbLookupComboBox* const DBLCVendedor = LookupChave;
};

// True when the dialog closed by "&Salvar", "&Limpar", "Ativa " or
// "Desativa ", Ativo then as the dialog set it; false for "&Fechar" or Esc.
bool AbreFiltroPedidoVenda(TComponent* Dono, bool& Ativo);
