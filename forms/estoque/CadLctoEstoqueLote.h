#pragma once
// The batch stock posting: one header (operation, date, document, note,
// price table or cost price) whose items are stock movements with their lot
// and serial rows, all saved in one server transaction; and its express-exit
// mode for counter-like exits.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/net/SocketConnection.h"

class TCadLctoEstoqueLote : public TTelaGenerica {
public:
  TCadLctoEstoqueLote(TComponent* Dono, const DefinicaoTela& Definicao, bool SaidaExpressa);

  bool SaidaExpressa() const { return FSaidaExpressa; }
  TKvClientDataSet& Itens();
  TKvClientDataSet& Lotes();
  TKvClientDataSet& Series();

  // The header's operation: its first posting ("E" or "S") and first stock.
  std::string PrimeiroLancamento();
  int EstoqueLcto1();
  // The quantity decimals q of the settings, and a value rounded to them.
  static int Decimais();
  static TDecimal Arredonda(const TDecimal& Valor);
  TDecimal TotalLotes();
  int TotalSeries();

  // Whether the express mode lets a variant be repeated in the batch.
  bool AceitaRepetidos() const;
  // The display formats, the edits' masks and, in express mode, the hidden controls.
  void Prepara();
  // The read-only and enabled state of the controls, after every change of mode.
  void AplicaEstados();
  void NovoLote();
  void NovoItem();
  void OperacaoEscolhida();
  // The header's date, document, operation and note on every item; with
  // ComLotes every lot row also takes the operation's direction and stock.
  void CarregaCabecalho(bool ComLotes);
  void ProdutoEscolhido();
  void ProdutoTrocado();
  void UnidadePadrao();
  void QuantidadeValidada();
  void QuantidadeDeixada(bool Alterada);
  void Totaliza();
  void MostraSaldo();
  void AbreLotes();
  void AbreSeries();
  // The item's save: false stops it.
  bool ConfereItem();
  // The batch's save: false stops it.
  bool ConfereGravacao();
  void SelecaoGrade();
  void ConsultaEstoque();
  void Etiquetas();
  void Imprime();

  TKvEditNum* EdSaldoEstoque = nullptr;

private:
  bool Controla(const char* Campo);
  bool EmEdicaoItem();
  TKvClientDataSet& Procedimento(TKvClientDataSet& D);
  bool FSaidaExpressa;
  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsPrecoVendaProduto, cdsSaldoEstoqueProduto;
  std::string FProdutoAnterior;
  TDecimal FQuantidadeAnterior;
};

// Opens the batch Chave (0: the last); SaidaExpressa not 0 for the express exit.
void AbreCadLctoEstoqueLote(TComponent* Dono, int Chave, bool SaidaExpressa);
