#pragma once
// "Confirma os dados  para Gerar a Nota Fiscal": the shipping data of the
// invoices a generation makes, summed over the source documents' rows and
// confirmed into the last of them.
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"

class TKvDbEditChar;
class TKvDbEditNum;
class TKvDbLookupComboBox;

class TConfirmaDadosNota : public TForm {
  KV_CLASSE
public:
  // Origem: the source rows (CalcFK_SerieNota and the same names as cdsConfirmaDados).
  TConfirmaDadosNota(TComponent* AOwner, TClientDataSet& Origem);

  TKvClientDataSet cdsConfirmaDados;
  TDataSource dsConfirmaDados{&cdsConfirmaDados};
  TKvDbLookupComboBox* DBLCSerie = nullptr;
  TKvDbEditChar* DBEdNumeroNota = nullptr;
  TKvDbLookupComboBox* DBLCTipoCalculoIcms = nullptr;
  TKvDbLookupComboBox* DBLCTipoFrete = nullptr;
  TKvDbLookupComboBox* DBLCTransportadora = nullptr;
  TKvDbEditNum* DBEdValorFrete = nullptr;
  TKvDbEditNum* DBEdValorSeguro = nullptr;
  TKvDbEditNum* DBEdValorDespAcessoria = nullptr;
  TKvDbEditNum* DBEdPesoBruto = nullptr;
  TKvDbEditNum* DBEdPesoLiquido = nullptr;
  TKvDbEditNum* DBEdTotalVolumes = nullptr;
  TKvDbEditChar* DBEdEspecie = nullptr;
  TKvDbEditChar* DBEdMarca = nullptr;
  TKvDbEditChar* DBEdNumero = nullptr;
  TKvDbEditChar* DBEdPlaca = nullptr;
  TKvDbLookupComboBox* DBLCUFPlaca = nullptr;
  TButton* BtnFretePadrao = nullptr;
  TButton* BtnConfirma = nullptr;
  TButton* BtnCancela = nullptr;

private:
  void Soma();
  // The number takes typing only for a series that is not sequential.
  void AjustaNumero();
  void Confirma();
  TClientDataSet& FOrigem;
};

// True when the user confirmed; the values are then in the last row of DataSet.
bool AbreConfirmaDadosNota(TComponent* Dono, TClientDataSet& DataSet);
