#pragma once
// The window shown while a report runs: the report's name, the copy, page
// and line being printed, and the button that cancels the run.
#include "platform/ui/Forms.h"

class TLibCancelaImpressao : public TForm {
  KV_CLASSE
public:
  explicit TLibCancelaImpressao(TComponent* AOwner);

  TLabel* LbTitulo;
  TLabel* LbNomeRelatorio;
  TLabel* LbAguarde;
  TLabel* LbCopiaTitulo;
  TLabel* LbCopia;
  TLabel* LbPaginaTitulo;
  TLabel* LbPagina;
  TLabel* LbLinhaTitulo;
  TLabel* LbLinha;
  TButton* BtnCancela;

  // An export shows neither copy nor page.
  void DefineExportacao(bool Valor);
  bool Exportacao() const { return FExportacao; }
  void MostraCopia(int Copia, int Copias);
  void MostraPagina(int Pagina);
  void MostraLinha(int Linha);

  void BtnCancelaClick(TComponent* Sender);

private:
  bool FExportacao = false;
  bool FTeclaPressionada = false;
};
