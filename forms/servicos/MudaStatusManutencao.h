#pragma once
// What the maintenance quotation's and order's status changes share
// (MudaStatusManutencao.cpp): the document chosen in "PSelecao" and searched,
// its new status chosen in "PMudaStatus" with its total, date and current
// status shown, and only its history rows written, in one server
// transaction; each form's rule decides which status it takes and which rows.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/net/SocketConnection.h"

class TKvDbLookupComboBox;

struct THistoricoManutencao {
  const char* Form;            // MudaStatusOrcamentoManutencao, its right
  const char* Modulo;          // DMCadOrcamentoManutencao
  const char* Provedor;        // dspHistoricoOrcamento
  const char* Parametro;       // iFK_OrcamentoManutencao
  const char* CampoDocumento;  // FK_OrcamentoManutencao
  const char* CampoSituacao;   // FK_SituacaoOrcamentoManutencao
  const char* RotuloSituacao;  // "Stituação Orçamento"
};

class TMudaStatusManutencao : public TTelaGenerica {
public:
  TMudaStatusManutencao(TComponent* Dono, const DefinicaoTela& Definicao, const THistoricoManutencao& Historico);

  TKvSharedConnection ShCModulo;
  TKvClientDataSet cdsHistorico;

  // Opened on a document's key (0: none), shown in the selection.
  void Prepara(int Chave);
  void Pesquisa();
  void Confirma();
  void Cancela();
  // The history's highest status, the current one.
  int SituacaoAtual();
  // The new status typed: false refuses it with the form's message.
  virtual bool NovaSituacaoAceita(int Nova) = 0;

protected:
  // The history rows that take the document to the new status.
  virtual void MudaHistorico(int Nova) = 0;
  void AcrescentaSituacao(int Status);
  // The rows of the statuses from De down to Ate, where there are any.
  void ApagaSituacoes(int De, int Ate);
  const THistoricoManutencao& Historico() const { return FHistorico; }

private:
  void DocumentoMostrado();
  void Reinicia();
  TKvDbLookupComboBox& Combo(const char* Campo);
  THistoricoManutencao FHistorico;
  TEdit *FValor = nullptr, *FEmissao = nullptr, *FSituacao = nullptr;
};
