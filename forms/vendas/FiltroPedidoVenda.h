#pragma once
// "Filtro da Tela de Pedido de Venda ": the filter of the order lists kept
// per company in the client settings file (NomeFiltroEmpresa
// "FiltroPedidoVenda": iUltimosDias and iPkVendedor), and whether it is on.
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TKvDbLookupComboBox;
class TKvEditNum;
class TKvSeguranca;

class TFiltroPedidoVenda : public TForm {
  KV_CLASSE
public:
  TFiltroPedidoVenda(TComponent* AOwner, bool Ativo);

  TKvEditNum* EdUltimosDias = nullptr;
  TKvDbLookupComboBox* DBLCVendedor = nullptr;
  TButton* BtnSalvar = nullptr;
  TButton* BtnLimpar = nullptr;
  TButton* BtnAtiva = nullptr;
  TButton* BtnDesativa = nullptr;
  TButton* BtnFechar = nullptr;
  TKvSeguranca* Seguranca = nullptr;
  // The filter's state as the dialog leaves it.
  bool Ativo;

private:
  // Both values stored, the filter on and the dialog closed.
  void Salva();
  void Limpa();

  TKvClientDataSet cdsFiltro;
  TDataSource dsFiltro{&cdsFiltro};
  bool FVendedorDoUsuario;
};

// True when the dialog closed by "&Salvar", "&Limpar", "Ativa " or
// "Desativa ", Ativo then as the dialog set it; false for "&Fechar" or Esc.
bool AbreFiltroPedidoVenda(TComponent* Dono, bool& Ativo);
