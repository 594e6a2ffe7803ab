#pragma once
// The dialog that moves one order or one quotation to another situation and
// records why it was cancelled (the purchase order's keeps no reason): the document chosen and searched in the top
// panel, its situation changed in the bottom one and applied in one server
// transaction. The order's and the quotation's dialogs differ only in the
// data of TDocumentoSituacao.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

struct TDocumentoSituacao {
  std::string Form, Caption;     // the form's name (its right) and caption
  std::string Modulo, Provedor, Parametro;
  // The document lookup: label, control and edit beside it, the named
  // lookup of the company's documents and the column shown beside the code.
  std::string RotuloDocumento, NomeDocumento, NomeEditDocumento, LookupDocumentos, DescricaoDocumento;
  // The row's fields and the situation lookup.
  std::string CampoSituacao, CampoDescricaoSituacao, CampoValor;
  std::string RotuloSituacaoAtual, NomeSituacaoAtual, NomeNovaSituacao, NomeEditNovaSituacao, LookupSituacao;
  // The document read in that situation (key) and changed to the
  // cancellation asks this; empty: never asked.
  int SituacaoQuestionada = 0;
  std::string Questao;
  // A cancellation's reason is asked (FK_MOTIVOCANCELAMENTOVENDA).
  bool MotivoCancelamento = true;
};

class TMudaStatusVenda : public TForm {
  KV_CLASSE
public:
  TMudaStatusVenda(TComponent* AOwner, const TDocumentoSituacao& Documento);
  ~TMudaStatusVenda() override;

  TKvSharedConnection ShCMudaStatus;
  TKvClientDataSet cdsMudaStatus;
  TDataSource dsMudaStatus{&cdsMudaStatus};

  TPanel *PSelecao, *PMudaStatus;
  TKvDbLookupComboBox *DbLCBDocumento = nullptr, *DBLCBNovaSituacao = nullptr, *DBLCBLbMotivoCancelamento = nullptr;
  TEdit* ECDocumento;
  TButton *BtnPesquisa, *BtnSair, *BtnConfirma, *BtnCancela;

  // Opened with a document's key, the dialog closes after a confirmed change.
  void Prepara(int Chave);
  void Pesquisa();
  void Confirma();
  void Cancela();

private:
  void CriaSelecao();
  void CriaMudanca();
  void MostrouSituacao();
  void SaiuDaSituacao();
  void Reinicia();

  const TDocumentoSituacao& FDocumento;
  bool FFechaAoConfirmar = false;
  std::string FTextoAoEntrar;
};

class TMudaStatusPedidoVenda : public TMudaStatusVenda {
  KV_CLASSE
public:
  explicit TMudaStatusPedidoVenda(TComponent* AOwner);
};

class TMudaStatusOrcamento : public TMudaStatusVenda {
  KV_CLASSE
public:
  explicit TMudaStatusOrcamento(TComponent* AOwner);
};

// The right of the form NomeForm checked (kind 2) and, when given, the
// document of Chave searchable at once; the dialog shown modally.
void AbreMudaStatus(std::unique_ptr<TMudaStatusVenda> Form, const std::string& NomeForm, int Chave);
// The same for the sales order and the quotation.
void AbreMudaStatusPedidoVenda(TComponent* Dono, int PkPedido);
void AbreMudaStatusOrcamento(TComponent* Dono, int PkOrcamento);
