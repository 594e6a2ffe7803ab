#pragma once
// The delivery schedule report selection (report type 179): customer,
// schedule code range, delivery dates and vehicle handed to the report
// generator with the layout chosen; opened from a schedule, both code
// filters show it.
#include <string>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TEdit;
class TKvEditDate;

class TSelRelProgramacaoEntrega : public TSelecaoRelatorioTela {
public:
  explicit TSelRelProgramacaoEntrega(TComponent* Dono);

  // The read-only details of a schedule code box's row.
  struct TDetalhesProgramacao {
    TEdit *Data, *Motorista, *HoraSaida, *DataSaida, *Placa, *Veiculo;
  };

  TKvDbLookupComboBox *DbLCBCliente, *DbLCBCodigoInicial, *DbLCBCodigoFinal, *DbLCBBVeiculo;
  TDetalhesProgramacao DetalhesInicial{}, DetalhesFinal{};
  TKvEditDate *EDEntregaInicial, *EDEntregaFinal;

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// With the schedule of that key in both code filters (0: none).
void AbreSelRelProgramacaoEntrega(TComponent* Dono, int PkProgramacao);
