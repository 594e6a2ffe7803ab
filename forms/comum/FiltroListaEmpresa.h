#pragma once
// The filter dialog of a record's list kept per company in the client
// settings file (NomeFiltroEmpresa of its section: iUltimosDias and one key
// picked in a lookup), and whether it is on. "&Salvar" and "Ativa " store
// both and turn it on, "&Limpar" stores 0 and no key, "Desativa " turns it
// off, "&Fechar" and Esc leave it.
#include <functional>
#include <optional>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TKvDbLookupComboBox;
class TKvEditNum;
class TKvSeguranca;

struct TDefinicaoFiltroLista {
  const char* Nome;     // the form's name
  const char* Caption;
  const char* Secao;    // the settings section, before NomeFiltroEmpresa
  const char* Chave;    // the key's setting and field
  const char* NomeLookup;
  const char* Lookup;   // of the catalogue
  const char* Rotulo;
  // When it answers a key (0 for none), that one is shown and stored, not picked.
  std::function<std::optional<int>()> ChaveFixa;
};

class TFiltroListaEmpresa : public TForm {
  KV_CLASSE
public:
  TFiltroListaEmpresa(TComponent* AOwner, bool Ativo, TDefinicaoFiltroLista Definicao);

  TKvEditNum* EdUltimosDias = nullptr;
  TKvDbLookupComboBox* LookupChave = nullptr;
  TButton* BtnSalvar = nullptr;
  TButton* BtnLimpar = nullptr;
  TButton* BtnAtiva = nullptr;
  TButton* BtnDesativa = nullptr;
  TButton* BtnFechar = nullptr;
  TKvSeguranca* Seguranca = nullptr;
  // The filter's state as the dialog leaves it.
  bool Ativo;

private:
  void Salva();
  void Limpa();
  TDefinicaoFiltroLista FDefinicao;
  std::optional<int> FChaveFixa;
  TKvClientDataSet cdsFiltro;
  TDataSource dsFiltro{&cdsFiltro};
};

// Shows the dialog: true when it closed by "&Salvar", "&Limpar", "Ativa " or
// "Desativa ", Ativo then as the dialog set it; false for "&Fechar" or Esc.
bool AbreFiltroListaEmpresa(TFiltroListaEmpresa& Dialogo, bool& Ativo);
