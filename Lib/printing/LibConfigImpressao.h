#pragma once
// The print set-up dialog of a report run (printer, pages, compression,
// copies and destination), the smaller printer choice of report files, the
// wait window shown while the printers are read, and the printer type of a
// printer's driver name.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class TKvPrinter;
class TKvEditNum;

// The row of TIPOIMPRESSORA for a driver name (case ignored); Driver 0 when
// there is none or no server is reached.
struct TTipoImpressora {
  int Driver = 0;
  std::string Descricao;
  int AvancoEsquerda = 0;
  std::string ComandoCorte;
};
TTipoImpressora ConsultaTipoImpressora(const std::string& NomeDriver);

// The printer-type registration opened on a driver name, put in use by the
// forms layer (empty: none, and "&Define Driver" is disabled).
using TAbreCadTipoImpressoras = std::function<void(TComponent* Dono, const std::string& NomeDriver)>;
TAbreCadTipoImpressoras InstalaAbreCadTipoImpressoras(TAbreCadTipoImpressoras Rotina);

class TLibAguardeLendoPrinters : public TForm {
  KV_CLASSE
public:
  explicit TLibAguardeLendoPrinters(TComponent* AOwner);
  TLabel* LbAguarde;
  TLabel* LbMensagem;
};

// The printer group shared by both set-up dialogs.
class TLibEscolhaImpressora : public TForm {
  KV_CLASSE
public:
  TLibEscolhaImpressora(TComponent* AOwner, TKvPrinter& Impressora, bool ComDriver);

  TGroupBox* GBImpressora;
  TComboBox* CBImpressoras;
  TLabel* LbTipo;
  TLabel* LbOnde;
  TLabel* LbStatus;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // Driver name and place of each printer, beside the list.
  const std::vector<std::string>& Tipos() const { return FTipos; }
  const std::vector<std::string>& Locais() const { return FLocais; }
  void CarregaImpressoras();
  virtual void AtualizaImpressora();
  bool Confirmado() const { return FConfirmado; }
  std::string ImpressoraEscolhida() const;

protected:
  void DoShow() override;
  // The checks of "&Confirma" after the printer list's.
  virtual bool PodeConfirmar() { return true; }
  void BtnConfirmaClick(TComponent* Sender);
  TKvPrinter& FImpressora;
  int FPadrao = -1;

private:
  std::vector<std::string> FTipos, FLocais;
  bool FConfirmado = false;
  bool FAtivado = false;
};

class TLibConfigImpressao : public TLibEscolhaImpressora {
  KV_CLASSE
public:
  TLibConfigImpressao(TComponent* AOwner, TKvPrinter& Impressora);

  TLabel* LbDriver;
  TButton* BtnPropriedades;
  TGroupBox* GBPaginas;
  TRadioButton* RBTudo;
  TRadioButton* RBPaginas;
  TKvEditNum* EDPaginaInicial;
  TKvEditNum* EDPaginaFinal;
  TKvEditNum* EDPrimeiraPagina;
  TGroupBox* GBCompacta;
  TRadioButton* RBCompactaSim;
  TRadioButton* RBCompactaNao;
  TGroupBox* GBCopias;
  TKvEditNum* EDCopias;
  TGroupBox* GBDestino;
  TCheckBox* CKVisualizar;
  TCheckBox* CKEmail;
  TCheckBox* CKImpressora;
  TCheckBox* CKArquivo;
  TButton* BtnDefineDriver;

  // The printer type found for the shown printer.
  const TTipoImpressora& TipoImpressora() const { return FTipo; }
  void AtualizaImpressora() override;

protected:
  bool PodeConfirmar() override;

private:
  void MarcaDestino(TCheckBox* Caixa);
  void ValidaPagina(TComponent* Sender, bool& lValido);
  TTipoImpressora FTipo;
  bool FMarcando = false;
};

class TLibConfigImpressaoRave : public TLibEscolhaImpressora {
  KV_CLASSE
public:
  TLibConfigImpressaoRave(TComponent* AOwner, TKvPrinter& Impressora);
};

// The printer for a report file; the chosen name also becomes the
// dispatcher's NomeImpressora.
bool SelecionaImpressoraMotor(std::string& NomeImpressora);
