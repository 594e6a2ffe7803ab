#pragma once
// "Gerar Nota através dos Pedidos de Venda": the operation, one customer's
// sales orders (or one order typed) with the items still to invoice; the
// orders and items marked with their quantities, prices, batches, serial
// numbers, grid quantities, credit and texts, then copied into the caller's
// six work datasets (regras/faturamento/TransferePedidoNota). Nothing here
// writes to the database.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/MarcasPedidosNota.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"
#include "regras/faturamento/TransferePedidoNota.h"

// The six work datasets of a generation from orders, each open and empty
// with the order work data's columns.
struct TDadosTrabalhoPedido {
  TKvClientDataSet cdsDadosPedido, cdsDadosItensPedido, cdsDadosVendedoresPedido, cdsDadosDefParcelasPedido,
      cdsDadosLotesItemPedido, cdsDadosNuneroSerieItemPedido;
  TDadosTrabalhoPedido();
  DadosGeracaoPedido::TDadosGeracao Dados();
};

class TGeraNotaSaidaPedido : public TForm {
  KV_CLASSE
public:
  TGeraNotaSaidaPedido(TComponent* AOwner, bool Servico, DadosGeracaoPedido::TDadosGeracao& Dados);
  ~TGeraNotaSaidaPedido() override;

  TKvSharedConnection ShCGeraNotaSaidaPedido, ShCNotaSaida;
  TKvClientDataSet cdsPedidos, cdsItensPedidos, cdsItensPorGrade, cdsMovtoNumeroSerie, cdsInformacoesNFDevolucao,
      cdsLotesItem, cdsNuneroSerieItem, cdsLotesComSaldoProduto, cdsItensVendedores, cdsDefParcelas;
  TDataSource dsPedidos, dsItensPedidos;
  TPanel *PSelecao, *PGeraNota;
  TKvDbLookupComboBox *DbLCBOperacaoNota, *DBLCBEntidade, *DBLCBPedidoVenda;
  TKvDbGrid *DBGPedidos, *DBGItensPedido;
  TKvDbMemo *DBMDescricaoProduto, *DBMInfAdicionais, *DBMInfCalculada;
  TCheckBox *CBAgrupaProdutos, *CBLancaRetorno, *CBRetornoSelecionados, *CBRetornaMesmaQtde;
  TButton *BtnPesquisa, *BtnSair, *BtnMarcaPedido, *BtnMarcaTodosPedidos, *BtnDesmarcaTodosPedidos,
      *BtnCreditoUtilizado, *BtnMarcaItem, *BtnMarcaTodosItens, *BtnDesmarcaTodosItens, *BtnAlteraQtde,
      *BtnAlteraValor, *BtnPorGrade, *BtnLotes, *BtnNumeroSerie, *BtnAlteraDescricao, *BtnAlteraInfAdicionais,
      *BtnConfirma, *BtnCancela;
  bool Confirmado = false;

  void Pesquisa();
  void AlteraQuantidade();
  void AlteraValor();
  void QuantidadePorGrade();
  void LotesDoProduto();
  void NumerosSerieDoProduto();
  void Confirma();
  void Cancela();

  // The current item's batches suggested from the balances, oldest validity first.
  void SugereLotes();
  // The order item's serial numbers, when the item has none yet.
  void CarregaNumerosSerie();
  // The formula's answer for a name of the current item and order.
  std::string MontaDescricaoProduto(const std::string& Nome);
  std::string MontaTextoLotes();
  std::string MontaTextoNumerosSerie();
  // CalcInfCalculada (and CalcInfAdicionais by RepassaDetalhamentoInfAdic) of the current item.
  void CalculaInformacoes();
  bool ControlaLote() const;
  bool ControlaNumeroSerie() const;
  // Batches or serial numbers that do not make the quantity to invoice.
  bool ItemRiscado();

private:
  void CriaSelecao();
  void CriaGeracao();
  void PedidoDigitado();
  bool ClienteAceito();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void ItemMarcadoMudou();
  void FiltraItem();
  void AtualizaBotoesItem();
  void ApagaLotesESeries();
  void EditaTexto(TKvDbMemo& Memo);
  void CalculaTodos();
  // The current item's rows of D (batches or serial numbers): their
  // quantities, or their count.
  double TotalDoItem(TKvClientDataSet& D, bool Quantidades);
  int DecimaisQtde() const { return FDecimaisQtde; }
  bool FServico;
  DadosGeracaoPedido::TDadosGeracao& FDados;
  int FDecimaisQtde = 0, FDecimaisValores = 2;
  bool FPesquisando = false;
  TMarcasPedidosNota FMarcas;
};

// The form over the caller's six work datasets (empty, of the order work
// data's columns); AgrupaProdutos takes the check box "Agrupa Produtos"
// when the form closes. True when confirmed: the work datasets then hold
// the marked orders. False without showing the form when the user lacks
// the right.
bool AbreGeraNotaSaidaPedido(TComponent* Dono, bool Servico, bool& AgrupaProdutos,
                             DadosGeracaoPedido::TDadosGeracao& Dados);
