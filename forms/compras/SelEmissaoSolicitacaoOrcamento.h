#pragma once
// "Emissão de Solicitação de Orçamento" (TSelEmissaoSolicitacaoOrcamento):
// the request for quote of a quotation to each of its suppliers, or to the
// one chosen, one document per supplier row on a request print form,
// printed or e-mailed to the supplier; the print set-up offered once.
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelEmissaoSolicitacaoOrcamento : public TForm {
  KV_CLASSE
public:
  TSelEmissaoSolicitacaoOrcamento(TComponent* AOwner, bool FechaAposImprimir);

  TKvSharedConnection ShCEmissao;
  TKvClientDataSet cdsSelecionados;
  TKvDbLookupComboBox *DbLCBCotacao = nullptr, *DbLCBFornecedor = nullptr, *DbLCBConfiguracao = nullptr;
  TKvCheckBox *CBFormularioGrafico = nullptr, *CBEmiteSequencia = nullptr;
  TButton *BtnImprime = nullptr, *BtnEMail = nullptr, *BtnSair = nullptr;

  // "&Imprime" (PorEmail false) and "&e-mail".
  void Imprime(bool PorEmail);
  // The print-queue name of the current row.
  std::string Titulo();

private:
  bool FFechaAposImprimir;
};

// The quotation and the supplier (0: every supplier of the quotation) preset.
void AbreSelEmissaoSolicitacaoOrcamento(TComponent* Dono, int PkCotacao, int PkFornecedor, bool FechaAposImprimir);
