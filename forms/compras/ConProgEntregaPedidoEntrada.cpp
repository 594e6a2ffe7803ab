/*
 * Runs a filter dialog and then a modal view of purchase orders over the items and delivery dates
 * of the current one. The chosen filters are copied into the view before it loads, and both
 * queries take them from there. The order dataset drives the rest: a scroll reopens the item
 * dataset for the order under the cursor, and the memo follows the item row. Both datasets share
 * one connection, which the constructor sets up before anything is opened.
 */
#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/ConCarteiraPedidoEntrada.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConProgEntregaPedidoEntrada, TSelPedidosCompraPorSituacao, )
KV_DEFINE_CLASSE(TConProgEntregaPedidoEntrada, TForm, )

TSelConProgEntregaPedidoEntrada::TSelConProgEntregaPedidoEntrada(TComponent* AOwner)
    : TSelPedidosCompraPorSituacao(AOwner, "SelConProgEntregaPedidoEntrada",
                                   "Seleção da programação de entrega de Pedidos de entrada", "TODOS PRODUTOS") {}

// Returns only once the modal view is closed, so the dialog keeps its choices for another query.
void TSelConProgEntregaPedidoEntrada::Consulta() { AbreConProgEntregaPedidoEntrada(this, Filtros()); }

TConProgEntregaPedidoEntrada::TConProgEntregaPedidoEntrada(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConProgEntregaPedidoEntrada");
  SetCaption("Programação de Entrega Pedidos Entrada");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCProgramacaoPedEntrada.ParentConnection = &Cliente->SCGeralLoja;
  ShCProgramacaoPedEntrada.ChildName = "DMConEntregaPedidoCompra";
  cdsConsultaEntregaPedidoCompra.RemoteServer = &ShCProgramacaoPedEntrada;
  cdsConsultaEntregaPedidoCompra.ProviderName = "dspConEntregaPedidoCompra";
  // Ties the lower grid to the upper one: there is no master link between the datasets, so without
  // this handler the items of the first order would stay while the cursor moves.
  cdsConsultaEntregaPedidoCompra.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsConsultaEntregaPedidoCompra.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}});
  };
  cdsConsultaEntregaPedidoCompraItens.RemoteServer = &ShCProgramacaoPedEntrada;
  cdsConsultaEntregaPedidoCompraItens.ProviderName = "dspConEntregaPedComItens";
  cdsConsultaEntregaPedidoCompraItens.AfterOpen = [](TClientDataSet& D) {
    // The number of decimals is asked for at each open, not once in the constructor, and both
    // quantities share it so that scheduled and delivered can be compared digit by digit.
    const std::string Quantidade = FormatoDecimais(DecimaisQuantidadesLoja());
    FormataCampos(D, {{"DATAPREVISTA", "dd/mm/yyyy"}, {"QUANTIDADEPREVISTA", Quantidade},
                      {"QUANTIDADEENTREGUE", Quantidade}});
  };
  GrdPedidos = Grade(*this, "GrdPedidos", dsPedidos,
                     {{"CODIGOPEDIDO", "Pedido", 70}, {"DATAEMISSAO", "Emissão", 80}, {"NOME", "Fornecedor", 300},
                      {"SITUACAOPEDIDO", "Situação", 120}, {"NOMEEMPRESA", "Empresa", 200}});
  AoEscolher(*GrdPedidos, [this] { AbrePedido(); });
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição", 330},
                    {"DATAPREVISTA", "Data Prevista", 90}, {"QUANTIDADEPREVISTA", "Qtde.Prevista", 100},
                    {"QUANTIDADEENTREGUE", "Qtde Entregue", 100}});
  MemoCentroCusto = new TDBMemo(this);
  MemoCentroCusto->SetName("MemoCentroCusto");
  MemoCentroCusto->SetReadOnly(true);
  // Bound to the item source, not to the order source: the memo shows the cost centre text of the
  // current item row and changes with it.
  MemoCentroCusto->AtribuiDataSource(&dsItens);
  MemoCentroCusto->AtribuiDataField("DESCRICAOCENTROCUSTO");
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  GrdPedidos->SetHeight(220);
  Disposicao.Campo("", *GrdPedidos, 800);
  GrdItens->SetHeight(200);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  MemoCentroCusto->SetHeight(40);
  Disposicao.Linha().Campo("", *MemoCentroCusto, 800);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnSair, 100);
  // The height is known only after the last row has been placed, so this follows all the layout
  // calls.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPedidos);
}

// Filtros must be filled before this call. The items are also loaded explicitly, so the lower grid
// is right even when opening the orders raises no scroll event.
void TConProgEntregaPedidoEntrada::Carrega() {
  AtribuiFiltrosCarteiraCompras(cdsConsultaEntregaPedidoCompra, Filtros);
  cdsConsultaEntregaPedidoCompra.Reabre();
  CarregaItens();
}

void TConProgEntregaPedidoEntrada::CarregaItens() {
  // With no current order there is no PK to read. Closing the items empties the lower grid and the
  // memo instead of leaving the rows of an earlier order on show.
  if (!cdsConsultaEntregaPedidoCompra.Active() || cdsConsultaEntregaPedidoCompra.IsEmpty()) {
    cdsConsultaEntregaPedidoCompraItens.Close();
    return;
  }
  AtribuiFiltrosItensCarteira(cdsConsultaEntregaPedidoCompraItens, "iFK_PedidoCompra",
                              cdsConsultaEntregaPedidoCompra.FieldByName("PK").AsInteger(), Filtros);
  // New parameters count only when the query runs again, hence a reopen for each order.
  cdsConsultaEntregaPedidoCompraItens.Reabre();
}

// The order form is reached by its routine name, so this unit needs no header of it. The grid's
// choice and the button both end here.
void TConProgEntregaPedidoEntrada::AbrePedido() {
  AbreRotinaNomeada("AbreCadPedidoCompra", this, ChaveAtual(cdsConsultaEntregaPedidoCompra, "PK"));
}

void AbreSelConProgEntregaPedidoEntrada(TComponent* Dono) {
  // The form also has an owner, but the unique_ptr frees it on return instead of leaving it until
  // the owner goes.
  std::unique_ptr<TSelConProgEntregaPedidoEntrada> Form(new TSelConProgEntregaPedidoEntrada(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConProgEntregaPedidoEntrada(TComponent* Dono, const TFiltrosCarteiraCompras& Filtros) {
  std::unique_ptr<TConProgEntregaPedidoEntrada> Form(new TConProgEntregaPedidoEntrada(Dono));
  Form->Filtros = Filtros;
  // Loading runs under the wait message and before the form is shown, so it appears already
  // filled. Filtros is assigned first because Carrega reads it.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
