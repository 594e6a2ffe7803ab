#pragma once
// "Impressão de Guias de Nota Serviço": for one service invoice of the
// company (series of models 998 and 999, neither cancelled nor denied), the
// GPS of the INSS, the DARF of the IRRF and the DARF of the PIS, COFINS and
// CSLL its customer withheld, each checked with its due date and code,
// printed through TKvRelatorioGuias over DMImpressaoGuias.
#include <memory>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/net/SocketConnection.h"
#include "regras/servicos/GuiasNotaServico.h"

class TCheckBox;
class TKvEditDate;
class TKvEditNum;
class TKvRelatorioGuias;

class TSelEmissaoGuiasNotaSaida : public TTelaGenerica {
public:
  explicit TSelEmissaoGuiasNotaSaida(TComponent* Dono);
  ~TSelEmissaoGuiasNotaSaida() override;

  TKvSharedConnection ShCImpressaoGuias;
  TKvClientDataSet cdsEmissaoGuias;
  std::unique_ptr<TKvRelatorioGuias> KvRelEmissaoGuias;

  // The series and invoice given (0: none; with them the form closes after printing).
  void Prepara(int Serie, int Nota);
  // The due dates of the invoice chosen, each guide checked with its date.
  void CalculaVencimentos();
  void MarcaGuia(RegrasNotaServico::TTipoGuia Tipo);
  void Imprime();
  // The guides of the invoice read, as they would print.
  std::vector<RegrasNotaServico::TGuia> Guias();

private:
  struct TControlesGuia {
    TCheckBox* Marca;
    TKvEditDate* Vencimento;
    TKvEditNum* Codigo;
  };
  TControlesGuia& Controles(RegrasNotaServico::TTipoGuia Tipo);
  TDateTime Vencimento(RegrasNotaServico::TTipoGuia Tipo) const;
  TControlesGuia FGuias[3] = {};
  TDateTime FEmissao = 0;
  bool FFechaAoImprimir = false;
};

void AbreSelEmissaoGuiasNotaSaida(TComponent* Dono, int Serie, int Nota);
