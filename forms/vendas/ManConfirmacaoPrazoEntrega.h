#pragma once
// "Programação de Entrega dos Produtos": the company's pending deliveries of
// sales orders not cancelled, picked by order, customer, product and emission
// period, marked as delivered on a confirmation date (a part delivery keeps
// its rest pending on the same planned date) and confirmed for the chosen
// seller with one commission record per order and a row per confirmed
// delivery, in one server transaction of DMManPrazoEntraga. The split and the
// commissions are regras/vendas' ConfirmacaoEntrega.
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TKvDbEditChar;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvEditDate;

class TManConfirmacaoPrazoEntrega : public TTelaGenerica {
public:
  TManConfirmacaoPrazoEntrega(TComponent* Dono, const DefinicaoTela& Definicao);
  ~TManConfirmacaoPrazoEntrega() override;

  TKvSharedConnection ShCManPrazoEntrega;
  TKvClientDataSet cdsConfirmaPrazo, cdsVendedor, cdsVendedorPorItem;
  TDataSource dsConfirmaPrazo{&cdsConfirmaPrazo};
  TPanel *PSelecao, *PDados;
  TKvDbLookupComboBox *DbLCBPedidoVenda, *DbLCBCliente, *DBLCBCodProduto, *DBLCBVendedor;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDConfirmacao;
  TKvDbGrid* DBGItens;
  TKvDbEditChar *DBEDescricaoProduto, *DBEUnidade;
  TKvDbEditNum *DBENQuantidadePrevista, *DBENQuantidadeEntregar;
  TButton *BtnPesquisa, *BtnSair, *BtnConfEntrega, *BtnConfirmaTodos, *BtnNaoConfirmaTodos;
  TButton *BtnQuantidadeEntregar, *BtnAlteraPercComissao, *BtnConfirma, *BtnCancela;

  // What the open routine gives before showing: whether a confirmation
  // closes the form, and the order the lookup starts on (0: none).
  void Prepara(bool FechaAposConfirmar, int PkPedidoInicial);
  // The pending deliveries of the filters read, the data panel unlocked;
  // none: "Não existem itens a serem entreges." and back to selection.
  void Pesquisa();
  // The current row marked (or unmarked) on the confirmation date; a date
  // before the order's emission is refused with its message (false).
  bool MarcaEntrega(bool Marca);
  // Every row from the first, stopping after the first refusal.
  void MarcaTodasEntregas(bool Marca);
  void QuantidadeEntregar();
  void AlteraPercComissao();
  // The new date kept by the marked rows of orders issued on or before it,
  // the others unmarked.
  void AplicaNovaDataConfirmacao();
  // The marked rows split, their commission records built and everything
  // saved in one server transaction; a failure leaves the screen as it was.
  void Confirma();
  // Back to choosing the filters, nothing saved.
  void VoltaParaSelecao();

private:
  void CriaSelecao(int Largura);
  void CriaDados(int Largura);
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool ExisteEntregaMarcada();
  // Steps 4 and 5 of a confirmation: the rests of part deliveries appended
  // and one seller record per order with its item rows.
  void PreparaConfirmacoes();
  bool FFechaAposConfirmar = false;
  int FDecimais = 0;
};

void AbreManConfirmacaoPrazoEntrega(TComponent* Dono, bool FechaAposConfirmar, int PkPedidoInicial);
