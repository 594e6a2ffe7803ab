#pragma once
// What the maintenance quotation and order forms share (CadManutencao.cpp):
// the product under maintenance (a one-row detail) with its customer,
// contact, seller and serial number; the items with their product, price,
// unit, F11 quantity and repeated-product merge; the item and document
// totals; the invoices' buttons; and the status row of "Em Aberto" written
// in the save's transaction.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/net/SocketConnection.h"

// The document's names in its history and product rows.
struct TLigacoesManutencao {
  const char* ProvedorHistorico;  // dspHistoricoPedido
  const char* ParamHistorico;     // iFK_PedidoManutencao
  const char* CampoDocumento;     // FK_PedidoManutencao, of the history and the product row
  const char* CampoSituacao;      // FK_SituacaoPedidoManutencao
  // A status row 1 already written takes the document's date again.
  bool MoveDataHistorico;
  // The serial number of an entry invoice stands only for a product that also controls its stock.
  bool SerieDaNotaExigeEstoque;
};

class TCadManutencao : public TTelaGenerica {
public:
  TCadManutencao(TComponent* Dono, const DefinicaoTela& Definicao, const TLigacoesManutencao& Ligacoes);

  TKvClientDataSet& Produto();
  TKvClientDataSet& Itens();
  const TLigacoesManutencao& Ligacoes() const { return FLigacoes; }
  // The status history, applied before the save commits.
  TKvClientDataSet cdsHistorico;

  void Prepara();
  void AjustaEdicaoItens();
  // Company, today, "Em Aberto", and the seller typed only by a user without one.
  void NovoDocumento();
  void NovoProduto();
  void NovoHistorico();
  // The customer typed: false refuses it (blocked or inactive).
  bool ConfereCliente();
  void ClienteMostrado();
  void ClienteDeixado();
  void ContatoDeixado();
  void ProdutoManutencaoDeixado();
  // The serial number of the product under maintenance is typed while the
  // document is edited, but for a product controlling serial numbers that
  // came in by an entry invoice, whose serial stands.
  void AjustaNumeroSerieProduto();
  // The item's product typed: false refuses it (no price).
  bool ConfereProdutoItem();
  void ProdutoItemMostrado();
  void ProdutoItemDeixado();
  void BuscaPrecoProduto();
  void QuantidadeDeixada();
  void TotalizaItem();
  void TotalizaDocumento();
  // In the save's transaction: the history row of status 1 dated with the document's date.
  virtual void GravaHistorico();
  // A repeated variant merged into its line: the entry's quantity (1 when not above 1) added.
  void AgrupaItem(const TDecimal& Quantidade);
  // The invoice of the product row's field opened by its routine (none when 0).
  void AbreNota(const char* Campo, const char* Rotina);

protected:
  bool EmEdicaoItem();
  int VendedorDoUsuario();
  // The form's own steps around the shared ones.
  virtual void AjustaBotoesItem() {}
  virtual void ProdutoItemLido(const TClientDataSet& Grade) { (void)Grade; }
  virtual void ProdutoItemTrocado() {}
  virtual void ProdutoItemConcluido() {}
  virtual void QuantidadeItemDeixada() {}
  TKvSharedConnection ShCProcedures;
  TKvClientDataSet cdsDadosProduto, cdsPrecoVendaProduto;

private:
  TLigacoesManutencao FLigacoes;
  std::string FClienteAoEntrar, FContatoAoEntrar, FProdutoManutencaoAoEntrar, FProdutoItemAoEntrar;
  // F11 in the item's product: its quantity typed once, and what leaving the product does after it skipped.
  bool FQuantidadePorF11 = false, FPulaAposProduto = false;
};

// The store's flag "S", and its key (0 when none).
bool ConfiguracaoManutencao(const char* Nome);
int ChaveConfiguracaoManutencao(const char* Nome);
// The key in the dataset's field, 0 when closed, missing or null.
int ChaveManutencao(const TClientDataSet& D, const char* Campo);
TDecimal DecimalManutencao(const TField& F);

// The definitions' fields: the control's name, on the product row, shown only.
DefinicaoCampo NomeadoManutencao(DefinicaoCampo C, const char* Nome);
DefinicaoCampo DoProdutoManutencao(DefinicaoCampo C, const char* Nome = nullptr);
DefinicaoCampo SoMostraManutencao(DefinicaoCampo C);
