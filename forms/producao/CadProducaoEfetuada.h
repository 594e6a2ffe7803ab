#pragma once
// The production posted in one phase of an order: the postings with their
// produced lot, serial numbers, stoppages, scrap, employees and residues;
// the phase's inputs with the quantity actually used, whose differences are
// the adjustment rows (with their lots and serial numbers) kept while the
// phase is finished; the phase's status written with each save.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TEscolhaFaseOrdem;

// A posting's date and time as its lists show them: "dd/mm/yy - hh:nn", or
// "  /  /   - 00:00" without a date.
std::string TextoDataHoraApontamento(const TClientDataSet& Linha, const char* Data, const char* Hora);

class TCadProducaoEfetuada : public TTelaGenerica {
public:
  explicit TCadProducaoEfetuada(TComponent* Dono);
  ~TCadProducaoEfetuada() override;

  // What the open routine was given: the order, its phase and an employee (0: none).
  void Inicia(int Ordem, int Fase, int Funcionario);
  // The same once the form shows (its toolbar first browsing).
  void IniciaAoMostrar(int Ordem, int Fase, int Funcionario);
  void Mostrada();
  void FaseEscolhida();
  // The postings, the phase, its inputs and adjustments read again, on the same posting.
  void AbreDadosFase();

  void AlteraQtdeUtilizada();
  void LotesInsumo();
  void NumerosSerieInsumo();
  void NumerosSerieProduzidos();
  void ProducaoFinalizadaClicada();
  bool ProducaoFinalizada() const { return FProducaoFinalizada; }

  TKvClientDataSet& Insumos() { return FInsumos; }
  TKvClientDataSet& Ajustes() { return FAjustes; }
  TKvClientDataSet& Fase() { return FFase; }
  TKvClientDataSet& LotesAjuste() { return FLotesAjuste; }

  // The hooks of the definition.
  void NovoApontamento();
  void InclusaoIniciada();
  void AlteracaoIniciada();
  void ConfereGravacao();
  void GravaStatusFase();
  void ExclusaoDaFase();
  void DataInicioEntrou();
  void DataInicioSaiu();
  void DataTerminoEntrou();
  void DataTerminoSaiu();
  void QuantidadeProduzidaEntrou();
  void QuantidadeProduzidaSaiu();
  void LoteEscolhido();
  void HabilitaControles();

private:
  bool Editando() const;
  bool TemFase() const { return FPkFase != 0; }
  // The current input's adjustment made current in Ajustes; false when it has none.
  bool LocalizaAjuste();
  bool InsumoUsa(const char* Controle) const;
  TDecimal Utilizada(const TClientDataSet& Insumo) const;
  // The current input's adjustment kept in step with its used quantity.
  void AjustaInsumo(const TDecimal& Usada);
  void TrocaTermino(TDateTime Anterior, TDateTime Novo);
  void MarcaFinalizada(bool Marcada);
  void InterrompeBotao(const char* Nome);
  // The postings' quantities added up, as saved.
  void MostraTotalProduzido();
  void CriaSelecao();
  void CriaGridInsumos();

  TKvClientDataSet FFase, FInsumos, FAjustes, FLotesAjuste, FSeriesAjuste, FSeriesProduzidas;
  TDataSource FFonteInsumos{&FInsumos};
  TKvDbGrid* FGridInsumos = nullptr;
  std::unique_ptr<TEscolhaFaseOrdem> FEscolha;
  TEdit* FTotalProduzido = nullptr;
  TKvCheckBox* FFinalizada = nullptr;
  int FDecimais;
  int FPkFase = 0, FFuncionario = 0;
  bool FComOrdem = false, FProducaoFinalizada = false;
  TDateTime FInicioNaEntrada = 0, FTerminoNaEntrada = 0;
  std::string FQuantidadeNaEntrada;
  std::optional<std::tuple<int, int, int>> FAoMostrar;
};
