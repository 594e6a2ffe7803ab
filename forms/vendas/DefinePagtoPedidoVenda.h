#pragma once
// "Definição Pagamento do Pedido de Venda": the order's installments as rows
// of edits ("Parc.", "Dias", "Data", "Valor") over the order's net total,
// driving the rows of TParcelasDefinePagto; "&Confirma" writes them back
// when they add up to the total.
#include <memory>

#include "platform/ui/Forms.h"
#include "regras/vendas/ParcelasPedido.h"

class TClientDataSet;
class TRepeticao;

// The dialog's name, caption and whether a row's date is typed (its days
// then follow it).
struct TFormatoDefinePagto {
  const char* Nome = "DefinePagtoPedidoVenda";
  const char* Caption = "Definição Pagamento do Pedido de Venda";
  bool DataDigitada = false;
};

class TDefinePagtoPedidoVenda : public TForm {
  KV_CLASSE
public:
  // Pedido gives TotalLiquido, DataEmissao and DataEntrega; Parcelas are loaded.
  TDefinePagtoPedidoVenda(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Parcelas,
                          const TFormatoDefinePagto& Formato = {});
  ~TDefinePagtoPedidoVenda() override;

  TRepeticao& Linhas() const { return *FRepeticao; }
  const TParcelasDefinePagto& Modelo() const { return FModelo; }
  // The rows written to the definition and its installments.
  void Grava(TClientDataSet& Cabecalho, TClientDataSet& Parcelas) const;

private:
  // The model's rows shown in the edits; rows beyond them hidden.
  void Mostra();
  void LigaLinha(int Indice);
  void SaiDias(size_t Indice);
  void SaiData(size_t Indice);
  void SaiValor(size_t Indice);
  void FocaLinha(size_t Indice, const char* Coluna);
  void Confirma();

  TFormatoDefinePagto FFormato;
  TParcelasDefinePagto FModelo;
  std::unique_ptr<TRepeticao> FRepeticao;
  bool FMostrando = false;
};

// Opens the dialog over the order, its payment definition and installments;
// true when confirmed, the rows then written back.
bool AbreDefinePagtoPedidoVenda(TComponent* Dono, TClientDataSet& Pedido, TClientDataSet& Cabecalho,
                                TClientDataSet& Parcelas);
