#pragma once
// Mailing labels of entities in two steps: the filters, then the list of
// the entities that match with one address each, marked for the label
// generator with a label layout.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TDMGeradorEtiquetas;

// The list's filters, as the label provider takes them (0 or empty: none).
struct TFiltroEtiquetas {
  int TipoEndereco = 2, GrupoCliente = 0, GrupoFornecedor = 0, Situacao = 0, Conceito = 0, Bloqueio = 0, Pais = 0,
      Regiao = 0, Estado = 0, Municipio = 0;
  bool Juridica = true, Fisica = true, Cliente = true, Fornecedor = true, Transportadora = false;
  int CodigoInicial = 0, CodigoFinal = 0;
  TDateTime CadastroInicial = 0, CadastroFinal = 0;
  int DiaInicial = 1, MesInicial = 1, DiaFinal = 31, MesFinal = 12;
  std::string CepInicial = "00000-000", CepFinal = "99999-999";
};

class TSelImpressaoEtiquetasEntidades : public TForm {
  KV_CLASSE
public:
  explicit TSelImpressaoEtiquetasEntidades(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCInicial, *DBLCFinal, *DBLCSituacao, *DBLCTipoBloqueio, *DBLCConceito, *DBLCRegiao,
      *DBLCEstado, *DBLCCidade, *DBLCPais, *DBLCGrupoCliente, *DBLCGrupoFornecedor, *DBLCTipoEndereco;
  TKvEditChar *EdCepInicial, *EdCepFinal, *EdNascInicial, *EdNascFinal;
  TKvEditDate *EdCadastroInicial, *EdCadastroFinal;
  TCheckBox *CkCliente, *CkFornecedor, *CkTransportadora, *CkPessoaFisica, *CkPessoaJuridica;
  TButton *BtnPesquisa, *BtnCancela;
  // Where "&Pesquisa" hands the filters; the list by default.
  std::function<void(const TFiltroEtiquetas&)> Lista;

  // A group filter follows its role's box: unchecked, emptied and locked.
  void TravaGrupos();
  // The birth bounds both filled or both empty, the initial not after the
  // final; the company address type while "Pessoa Jurídica" is checked.
  bool ConfereFiltros();
  void BtnPesquisaClick(TComponent* Sender);
  TFiltroEtiquetas Filtro();
};

class TSelEtiquetasEntidades : public TForm {
  KV_CLASSE
public:
  TSelEtiquetasEntidades(TComponent* AOwner, const TFiltroEtiquetas& Filtro);
  ~TSelEtiquetasEntidades() override;

  TKvSharedConnection ShCEtiquetas;
  TKvClientDataSet cdsEtiquetas;
  TDataSource dsEtiquetas;
  TKvDbGrid* DBGEtiquetas;
  TButton *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos;
  TKvDbLookupComboBox* DBLCConfiguracao;
  TKvEditNum* EdSaltar;
  TButton *BtnConfirma, *BtnCancela;
  // What "&Confirma" does with the marked rows' keys, in list order, once the
  // generator has its layout: one label each, then printed.
  std::function<void(TDMGeradorEtiquetas&, const std::vector<int>& Chaves)> Gera;

  // The entities of the filters, every row marked.
  void Abre();
  bool Marcado() const;
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // A text or graphic layout skips no label at the start.
  void ConfiguracaoEscolhida();
  void BtnConfirmaClick(TComponent* Sender);

private:
  void Reexibe();
  void TeclaLista(uint16_t& Key, TShiftState Shift);
  TFiltroEtiquetas FFiltro;
  std::set<int> FMarcados;
};

void AbreSelImpressaoEtiquetasEntidades(TComponent* Dono);
void AbreSelEtiquetasEntidades(TComponent* Dono, const TFiltroEtiquetas& Filtro);
