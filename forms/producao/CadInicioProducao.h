#pragma once
// The issue of a phase's inputs at the start of its production: the order
// and phase chosen, the input lines generated from the composition (or the
// phase's lines shown again) with their lots and serial numbers, saved with
// the phase put in production in one transaction.
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"

class TCadInicioProducao : public TTelaGenerica {
public:
  explicit TCadInicioProducao(TComponent* Dono);
  ~TCadInicioProducao() override;

  // The order and then the phase chosen, as the open routine does.
  void Seleciona(int Ordem, int Fase);
  void Pesquisa();
  void Confirma();
  // The lines closed and the selection free again.
  void Reinicia();
  bool Baixando() const { return FInsumos.Active(); }

  void OrdemEscolhida();
  void DataMudou();
  void AlteraQuantidade();
  void ExcluiInsumo();
  void Lotes();
  void NumerosSerie();
  void HabilitaBotoesLinha();
  TKvClientDataSet& Insumos() { return FInsumos; }
  TKvClientDataSet& Fase() { return FFase; }

private:
  bool UsaLote() const;
  bool UsaSerie() const;
  void GeraLinhas(TDateTime Data);
  // The order and phase editable while selecting, the date and the box while issuing.
  void HabilitaSelecao(bool Habilita);

  TKvClientDataSet FFase, FInsumos, FLotes, FSeries, FComposicao;
  TDataSource FFonteInsumos{&FInsumos};
  TKvDbGrid* FGrid = nullptr;
  TPanel* FPanelInsumos = nullptr;
  TDecimal FQuantidade;
  TDateTime FEmissao = 0, FDataAnterior = 0;
  int FDecimais;
  bool FTrocandoData = false;
  bool FTinhaLinhas = false;
  int FOrdem = 0;
};
