#pragma once
// "Filtro da Tela de Nota Fiscal de Saída": the filter of the outgoing
// invoice list kept per company in the client settings file
// (NomeFiltroEmpresa "FiltroNFSaida": iUltimosDias and iPkSerieNF), and
// whether it is on.
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TKvDbLookupComboBox;
class TKvEditNum;
class TKvSeguranca;

class TFiltroNFSaida : public TForm {
  KV_CLASSE
public:
  TFiltroNFSaida(TComponent* AOwner, bool Ativo);

  TKvEditNum* EdUltimosDias = nullptr;
  TKvDbLookupComboBox* DBLCSerieNota = nullptr;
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
};

// The section's name of the saved filter.
inline constexpr const char* NomeFiltroNFSaida = "FiltroNFSaida";

// True when the dialog closed by "&Salvar", "&Limpar", "Ativa " or
// "Desativa ", Ativo then as the dialog set it; false for "&Fechar" or Esc.
bool AbreFiltroNFSaida(TComponent* Dono, bool& Ativo);
