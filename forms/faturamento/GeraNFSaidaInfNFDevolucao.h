#pragma once
// "Gera NF de Saída pelas Informações para Nota Fiscal de Devolução"
// (GeraNFSaidaInfNFDevolucao.cpp): the quotations or sales orders of one
// customer (or one document) with the return information of their items,
// marked with the quantity to invoice and written, when confirmed, into the
// header and items of the invoice form's order work data.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;
class TKvDbLookupComboBox;

class TGeraNFSaidaInfNFDevolucao : public TTelaGenerica {
public:
  explicit TGeraNFSaidaInfNFDevolucao(TComponent* Dono);
  ~TGeraNFSaidaInfNFDevolucao() override;

  TKvSharedConnection ShCGeraNotaSaidaPedido;
  // The documents and, nested under each, its return information.
  TKvClientDataSet cdsGeraNFInfDevolucao, cdsInformacoesNFDevolucao;
  TDataSource dsGeraNFInfDevolucao{&cdsGeraNFInfDevolucao}, dsInformacoesNFDevolucao{&cdsInformacoesNFDevolucao};
  TKvDbLookupComboBox *DBLCBOrcamento = nullptr, *DBLCBPedidoVenda = nullptr, *DBLCBEntidade = nullptr;
  TPanel* PGeracao = nullptr;
  TKvDbGrid *DBGPedidos = nullptr, *DBGItens = nullptr;
  TCheckBox* CBAgrupaProdutos = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnMarcaDesmarcaPedido = nullptr, *BtnMarcaTodosPedido = nullptr,
          *BtnDesmarcaTodosPedido = nullptr, *BtnMarcaDesmarcaItens = nullptr, *BtnMarcaTodosItens = nullptr,
          *BtnDesmarcaTodosItens = nullptr, *BtnAlteraQtdeItens = nullptr, *BtnConfirma = nullptr,
          *BtnCancela = nullptr, *BtnSair = nullptr;
  // The work data filled when confirmed: one header row and the item rows.
  TKvClientDataSet *DadosPedido = nullptr, *ItensPedido = nullptr;

  // "O" quotations, "P" sales orders.
  std::string Origem();
  // The lookup of the origin shown, the other's choice cleared.
  void MostraOrigem();
  void Pesquisa();
  void MarcaPedido(bool Marca);
  void MarcaTodosPedidos(bool Marca);
  void MarcaItem(bool Marca);
  void MarcaTodosItens(bool Marca);
  void AlteraQuantidade();
  void Confirma();
  void Cancela();
  bool PedidoMarcado() const;
  bool ItemMarcado() const;
  bool Confirmado() const { return FConfirmado; }
  // When shown: the decimals, the lower panel disabled, the origin.
  void Mostra();

private:
  void CriaGeracao();
  void GravaCabecalho(bool Primeiro);
  void GravaItem();
  void HabilitaPaineis(bool Selecao);
  void Tecla(uint16_t& Key, TShiftState Shift);
  int FDecimaisQtde = 0;
  bool FConfirmado = false;
};

// The dialog over the caller's header and items work datasets (the order
// work data's), after its access right; without the store's return
// operation it says so and answers false without showing. True when the
// user confirmed; AgrupaProdutos then takes "Agrupa Produtos".
bool AbreGeraNFSaidaInfNFDevolucao(TComponent* Dono, bool& AgrupaProdutos, TKvClientDataSet& DadosPedido,
                                   TKvClientDataSet& ItensPedido);
