#pragma once
// "Seleção de RPS para envio": the service invoices (RPS) of one series
// chosen by emission dates and RPS numbers, checked, marked and written to a
// batch text file in the layout of the company's municipality (Barueri,
// 3505708, or São Paulo for every other), over DMEnvioRPS. Nothing in the
// database changes.
#include <string>
#include <vector>

#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "regras/servicos/ArquivoRps.h"

class TKvDbGrid;

class TSelRPSEnvio : public TTelaGenerica {
public:
  explicit TSelRPSEnvio(TComponent* Dono);
  ~TSelRPSEnvio() override;

  TKvSharedConnection ShcEnvioRPS;
  TKvClientDataSet cdsEmpresas, cdsEnvioRPS, cdsEnvioItensRPS, cdsParcPagarReceber;

  // The opener's series, invoice and dates (0: none).
  void Prepara(int Serie, int Nota, TDateTime EmissaoInicial, TDateTime EmissaoFinal);
  bool Barueri() const;
  // The RPS codes of the last file, each as 10 digits and ";".
  const std::string& CodigosGravados() const { return FCodigos; }

  void Pesquisa();
  void Cancela();
  void Confirma();
  void MarcaDesmarca();
  void MarcaTodas(bool Marca);
  // The current row as the layouts read it.
  TRpsArquivo RpsAtual();
  // The checks of the current row, each ended by CR LF.
  std::string Inconsistencias();

private:
  void CriaResultado();
  void AtivaResultado(bool Ativo);
  void Totaliza();
  TOpcoesArquivoRps Opcoes() const;
  std::string ChaveDiretorio() const;

  TDataSource FFonteRps{&cdsEnvioRPS};
  TKvDbGrid* FGrid = nullptr;
  TKvMemo* FInconsistencia = nullptr;
  TWinControl* FResultado = nullptr;
  TWinControl* FIdentificador = nullptr;
  TEdit *FQtde = nullptr, *FValor = nullptr;
  TButton* FIrNota = nullptr;
  bool FComSerie = false;
  std::string FCodigos;
};

// Shows the form modally for the series and invoice given (0: the store's
// series and no invoice) and the dates (0: today).
void AbreSelRPSEnvio(TComponent* Dono, int Serie, int Nota, TDateTime EmissaoInicial, TDateTime EmissaoFinal);
