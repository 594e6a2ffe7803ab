#pragma once
// The tax summary of the current company over a period: the selection of
// the dates, and the summary with the computed balances and its own text
// report.
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvRelatorio;
class TKvSeguranca;

class TSelConResumoImpostos : public TForm {
  KV_CLASSE
public:
  explicit TSelConResumoImpostos(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void Consulta();
};

class TConResumoImpostos : public TForm {
  KV_CLASSE
public:
  explicit TConResumoImpostos(TComponent* AOwner);

  TKvSharedConnection ShCResumoImpostos;
  TKvClientDataSet cdsResumoImpostos;
  TDataSource dsResumoImpostos{&cdsResumoImpostos};
  TKvDbEditNum* EdValorSimples;
  TLabel* LbValorSimples;
  TButton* BtnImprimir;
  TButton* BtnSair;
  TKvRelatorio* Relatorio;
  TDateTime DataInicial = 0, DataFinal = 0;

  // The caption with the period, the row read and "Valor Simples" shown by the store setting.
  void Carrega();
  void Imprime();

private:
  void CalculaCampos();
  void ImprimeCorpo();
};

void AbreSelConResumoImpostos(TComponent* Dono);
