#pragma once
// "Pedido de Venda Expresso": the counter clerk's sales order typed from the
// keyboard. CadPedidoVendaExpresso.cpp holds the form, its keys, opening and
// closing; CadPedidoVendaExpressoItens.cpp the products with their
// multiplier and scale labels, the customer, seller, quantity and unit
// value; CadPedidoVendaExpressoTotais.cpp the items' taxes, the totals with
// the withheld service taxes, the financial panel and the save in one
// transaction with its seller, commissions and installment.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/PedidoVendaRegistro.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"

class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvEditNum;
class TKvToolBarDetalhe;

inline const char* const MensagemPrecoIndefinido = "Preço de Venda não definido para o Produto.";
inline const char* const MensagemObrigatorio = "Campo Obrigatório";
inline const char* const PerguntaCancelaPedido = "Deseja Cancelar Operação ?";

class TCadPedidoVendaExpresso : public TTelaGenerica {
public:
  TCadPedidoVendaExpresso(TComponent* Dono, bool FechaAoGravar);
  ~TCadPedidoVendaExpresso() override;

  // The first missing default's message (price table, ICMS calculation type,
  // order type); false when one is missing.
  bool VerificaPadroesPedido();
  // The key of the order saved while the form was open, else 0.
  int Resposta() const { return FGravado ? FPkGravado : 0; }
  void FormShow();

  TKvClientDataSet cdsPedidoVenda;
  TRegistroPedidoVenda Registro{cdsPedidoVenda, Modulo()};
  TDataSource dsPedidoVenda{&cdsPedidoVenda}, dsItensPedidoVenda{&Registro.cdsItensPedidoVenda},
      dsDefTituloPedido{&Registro.cdsDefTituloPedido};

private:
  // CadPedidoVendaExpresso.cpp
  void CriaBotoes();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void FormClose(TCloseAction& Acao);
  void FocaProduto();
  TBitBtn& Botao(const char* Nome) const;

  // CadPedidoVendaExpressoItens.cpp
  void CriaEntrada();
  void ReabrePedido();
  void IniciaNovoPedido();
  void PesquisaClienteTelefone();
  void AbreCliente();
  void SaiCliente();
  void MudaCliente(int Cliente);
  void ClienteDoPedido();
  void AbreVendedor();
  void SaiVendedor();
  void AbreQuantidade();
  void SaiQuantidade();
  void SaiValorUnitario();
  void TeclaProduto(char32_t& Key);
  void LeEtiquetaBalanca();
  void ProdutoValido(bool& Valido);
  void AppendCabecalho();
  bool LePrecoProduto();
  void LancaItemPedido();
  void AtualizaValorUnitarioItem();
  void AlteraItem();
  void CarregaInformacoesProduto();
  TDecimal AjustaMultiploVenda(const TDecimal& Quantidade);
  int TipoCalculoIcmsPedido();

  // CadPedidoVendaExpressoTotais.cpp
  void CriaFinanceiro();
  void HabilitaFinanceiro(bool Habilita);
  void CalculaImpostosItem();
  void RecalculaItensPedido();
  void CalculaTotaisPedido();
  void CalculaTroco();
  void SaiFormaPagamento();
  void ValidaTrocoPara(bool& Valido);
  void BtnGravaClick();
  void GeraVendedorPedido();
  void GeraParcelaPedido();
  bool GravaPedido();
  void AtualizaBtnGrava();

  bool FFechaAoGravar = false;
  bool FGravado = false, FAdicionando = false, FGravando = false;
  int FPkGravado = 0;
  int FCliente = 0, FVendedor = 0;  // the keys of the customer and seller fields
  bool FEtiquetaBalanca = false;
  TDecimal FValorEtiqueta;
  LeiturasPedidoVenda::TTipoPedido FOperacao;
  TPanel *PPedido = nullptr, *PFinanceiro = nullptr;
  TEdit *ECDescricaoProduto = nullptr, *ECCliente = nullptr, *ECVendedorUnico = nullptr, *ENValorTroco = nullptr,
        *ENTotalLiquido = nullptr;
  TKvDbLookupComboBox *DBLCBCodProduto = nullptr, *DbLCBCliente = nullptr, *DBLCBVendedorUnico = nullptr,
                      *DBLCBFormaPagamento = nullptr;
  TKvEditNum *ENQuantidade = nullptr, *ENValorUnitario = nullptr;
  TKvDbEditNum *DbENPorcDesconto = nullptr, *DbENDesconto = nullptr, *DBENValorFrete = nullptr,
               *DBENTrocoPara = nullptr;
  TKvDbGrid* dbGItensPedido = nullptr;
  TKvToolBarDetalhe* TBarDItensPedido = nullptr;
};

// The express order shown modally; the key of the order saved (the first,
// closing at once, with FechaAoGravar), else 0.
int AbreCadPedidoVendaExpresso(TComponent* Dono, int Chave, bool FechaAoGravar);
