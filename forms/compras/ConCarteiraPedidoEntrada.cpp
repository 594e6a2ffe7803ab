/*
 * Collects filters for purchase orders in one dialog and shows the matching orders in a second
 * one, with the items of the current order and the deliveries of the current item below them. The
 * filters travel as one TFiltrosCarteiraCompras, which serves both the query of orders and that of
 * items. Moving through the orders queries the items again, while the deliveries arrive nested
 * inside the items' dataset. The result window needs its Filtros set before Carrega, because the
 * loading and each later scroll read them.
 */
#include "forms/compras/ConCarteiraPedidoEntrada.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelPedidosCompraPorSituacao, TForm, )
KV_DEFINE_CLASSE(TSelConCarteiraPedidosEntrada, TSelPedidosCompraPorSituacao, )
KV_DEFINE_CLASSE(TConCarteiraPedidoEntrada, TForm, )

TSelPedidosCompraPorSituacao::TSelPedidosCompraPorSituacao(TComponent* AOwner, const char* Nome, const char* Caption,
                                                           const char* SemProduto)
    : TForm(AOwner) {
  // The whole dialog is built here; a derived selection supplies its name, its caption, the text
  // shown for no product and its own Consulta.
  SetName(Nome);
  SetCaption(Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  Seguranca = new TKvSeguranca(this);
  TDisposicao Disposicao(*this, 140, 16);
  DBLCPedido = CaixaComDescricao(*this, Disposicao, "DBLCPedido", "Pedido", "PedidosCompraEmpresa", 120,
                                 "Todos os Pedidos de Compra");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCTipoPedido = CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaEntrada", 120,
                                     "TODAS OPERAÇÕES DE NOTAS");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  DBLCSituacao = CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação Pedido", "SituacaoPedido", 120,
                                   "TODAS SITUAÇÕES");
  EdPedidoFornecedor = EditPedidoFornecedor(*this, Disposicao);
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "ProdutosRelatorio", 120, SemProduto);
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  // The lambda calls Consulta on the click, long after construction, so the derived class's
  // version is the one that runs.
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelPedidosCompraPorSituacao::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  // The box depends on the company belonging to a group: with PkGrupoEmpresas at 0 there is
  // nothing to consolidate.
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
  HabilitaCentroCustoLoja(*DBLCCentroCusto);
}

// Takes a snapshot of the controls, so the query no longer depends on the dialog. GradeProduto is
// not filled from any control and keeps the initial value the structure gives it; the product
// chosen goes in Produto.
TFiltrosCarteiraCompras TSelPedidosCompraPorSituacao::Filtros() {
  TFiltrosCarteiraCompras F;
  F.Pedido = ChaveDaCaixa(*DBLCPedido);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.EmissaoInicial = EDEmissaoInicial->LeValorData();
  F.EmissaoFinal = EDEmissaoFinal->LeValorData();
  F.Situacao = ChaveDaCaixa(*DBLCSituacao);
  F.Operacao = ChaveDaCaixa(*DBLCTipoPedido);
  F.CentroCusto = ChaveDaCaixa(*DBLCCentroCusto);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.PedidoFornecedor = EdPedidoFornecedor->Text();
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.DescricaoProduto = EdDescricaoProduto->Text();
  return F;
}

TSelConCarteiraPedidosEntrada::TSelConCarteiraPedidosEntrada(TComponent* AOwner)
    : TSelPedidosCompraPorSituacao(AOwner, "SelConCarteiraPedidosEntrada",
                                   "Seleção para Consulta a carteira de Pedidos de Compra", "TODOS OS PRODUTOS") {}

// A required field left invalid stops here, before any query. Nothing in this method closes the
// selection, so after the result window is dismissed the user can change a filter and query again.
void TSelConCarteiraPedidosEntrada::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConCarteiraPedidoEntrada(this, Filtros());
}

// The parameter names must match those of the server's provider. Company and group are both sent
// whether or not consolidation is marked, with sConsolidado beside them. The supplier's order
// number goes through PedidoFornecedorDaConsulta first, unlike the product description, which is
// sent as typed.
void AtribuiFiltrosCarteiraCompras(TKvClientDataSet& Pedidos, const TFiltrosCarteiraCompras& F) {
  const TKvAmbiente& A = KvAmbiente();
  AtribuiParametros(Pedidos, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                              {"sConsolidado", TValor::Texto(F.Consolidado)},
                              {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                              {"dDataIni", TValor::Data(F.EmissaoInicial)},
                              {"dDataFim", TValor::Data(F.EmissaoFinal)},
                              {"iFK_PedidoCompra", TValor::Inteiro32(F.Pedido)},
                              {"sPedidoFornecedor", TValor::Texto(PedidoFornecedorDaConsulta(F.PedidoFornecedor))},
                              {"iFK_SituacaoPedido", TValor::Inteiro32(F.Situacao)},
                              {"iFK_Entidades", TValor::Inteiro32(F.Fornecedor)},
                              {"iFk_OpNotaFiscal", TValor::Inteiro32(F.Operacao)},
                              {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)},
                              {"iFK_GradeProdutos", TValor::Inteiro32(F.GradeProduto)},
                              {"iFK_Produtos", TValor::Inteiro32(F.Produto)},
                              {"iFK_CentroCusto", TValor::Inteiro32(F.CentroCusto)}});
}

// The caller names the order's parameter, as it may differ between providers. Dates, supplier and
// situation are left out because the order is already chosen, but product and cost centre are
// repeated: with order 10 and product 5 in the filter, the query receives both 10 and 5.
void AtribuiFiltrosItensCarteira(TKvClientDataSet& Itens, const char* ParametroPedido, int Pedido,
                                 const TFiltrosCarteiraCompras& F) {
  AtribuiParametros(Itens, {{ParametroPedido, TValor::Inteiro32(Pedido)},
                            {"iFK_CentroCusto", TValor::Inteiro32(F.CentroCusto)},
                            {"iFK_GradeProdutos", TValor::Inteiro32(F.GradeProduto)},
                            {"iFK_Produtos", TValor::Inteiro32(F.Produto)},
                            {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)}});
}

TConCarteiraPedidoEntrada::TConCarteiraPedidoEntrada(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConCarteiraPedidoEntrada");
  SetCaption("Carteira dos Pedidos de Compra");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  // Without a client module the connection gets no parent, yet the form can still be built.
  if (TDMClient* Cliente = DMClient()) ShCCarteiraPedidosEntrada.ParentConnection = &Cliente->SCGeralLoja;
  ShCCarteiraPedidosEntrada.ChildName = "DMConCarteiraPedidoEntrada";
  cdsCarteiraPedidosEntrada.RemoteServer = &ShCCarteiraPedidosEntrada;
  cdsCarteiraPedidosEntrada.ProviderName = "dspConCarteiraPedidosEntrada";
  // Opening the orders may already fire this, so the items can be queried before Carrega reaches
  // its own call.
  cdsCarteiraPedidosEntrada.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsCarteiraPedidosEntrada.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"TOTALLIQUIDO", "#0.00"}});
  };
  cdsCarteiraPedidosItens.RemoteServer = &ShCCarteiraPedidosEntrada;
  cdsCarteiraPedidosItens.ProviderName = "dspConCarteiraPedidosItens";
  // Both quantities at the entry decimals, each rounded once half-up.
  cdsCarteiraPedidosItens.CriaCampo("Saldo", TFieldType::ftBCD, TFieldKind::fkCalculated, 6);
  // Rounding comes before the subtraction, so the balance agrees with the two quantities shown. At
  // 2 decimals, 10.005 ordered and 3.004 delivered give 10.01 - 3.00 = 7.01, where rounding the
  // difference 7.001 would give 7.00.
  cdsCarteiraPedidosItens.OnCalcFields = [](TClientDataSet& D) {
    const int Decimais = DecimaisQtdeEntradaLoja();
    D.FieldByName("Saldo").SetAsBCD(D.FieldByName("QUANTIDADE").AsBCD().ComEscala(Decimais) -
                                    D.FieldByName("QTDEENTREGUE").AsBCD().ComEscala(Decimais));
  };
  cdsCarteiraPedidosItens.AfterOpen = [this](TClientDataSet& D) {
    const std::string Quantidade = FormatoDecimais(DecimaisQtdeEntradaLoja());
    FormataCampos(D, {{"QUANTIDADE", Quantidade}, {"QTDEENTREGUE", Quantidade}, {"Saldo", Quantidade}});
    // The deliveries are tied to the nested field once the items are open, and before their own
    // fields are formatted. It is repeated at each opening, since the items are reopened for each
    // order.
    cdsCarteitaPedidosEntrega.SetDataSetField(D.FindField("QCarteitaPedidosEntrega"));
    FormataCampos(cdsCarteitaPedidosEntrega, {{"QUANTIDADEENTREGUE", Quantidade},
                                              {"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())},
                                              {"VALORIPI", "#0.00"}, {"VALORTOTAL", "#0.00"},
                                              {"DATAEMISSAO", "dd/mm/yyyy"}});
  };

  // The click handler below tests columns by position, 0 for the order and 2 for the supplier, so
  // reordering these columns means changing it too.
  GrdPedidos = Grade(*this, "GrdPedidos", dsPedidos,
                     {{"CODIGOPEDIDO", "Pedido", 70}, {"DATAEMISSAO", "Emissão", 80}, {"NOME", "Fornecedor", 320},
                      {"TOTALLIQUIDO", "Valor", 100}});
  AoEscolher(*GrdPedidos, [this] { AbrePedido(); });
  GrdPedidos->OnClick = [this](TComponent*) {
    // Column 0 hints the company's name, which has no column of its own, and column 2 the
    // supplier's full name. Columns 1 and 3 give an empty text, which clears the earlier hint; so
    // does an empty list, where there is no record to read.
    const char* Campo = GrdPedidos->SelectedIndex() == 0 ? "NOMEEMPRESA" : GrdPedidos->SelectedIndex() == 2 ? "NOME" : "";
    GrdPedidos->SetHint(*Campo && !cdsCarteiraPedidosEntrada.IsEmpty()
                            ? cdsCarteiraPedidosEntrada.FieldByName(Campo).AsString() : std::string());
  };
  LbTotalPedidos = new TLabel(this);
  LbTotalPedidos->SetName("LbTotalPedidos");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição", 300},
                    {"QUANTIDADE", "Quant. Pedida", 90}, {"CODIGOUNIDADE", "Un", 40},
                    {"QTDEENTREGUE", "Qtde.Entregue", 90}, {"Saldo", "Saldo", 90}});
  MemoDescricao = new TDBMemo(this);
  MemoDescricao->SetName("MemoDescricao");
  MemoDescricao->SetReadOnly(true);
  // Bound to the same source as the items' grid, so it follows the current item and shows a
  // description too long for its column.
  MemoDescricao->AtribuiDataSource(&dsItens);
  MemoDescricao->AtribuiDataField("DESCRICAO");
  GrdEntregas = Grade(*this, "GrdEntregas", dsEntregas,
                      {{"CODIGONOTA", "Nº Nota", 70}, {"DATAEMISSAO", "Emissão", 80},
                       {"QUANTIDADEENTREGUE", "Qtde do Item", 90}, {"CODIGOUNIDADE", "Unid.", 40},
                       {"VALORUNITARIO", "Preço Unit.", 90}, {"VALORIPI", "Valor IPI", 80},
                       {"VALORTOTAL", "Preço Total", 90}});
  AoEscolher(*GrdEntregas, [this] { AbreNota(); });
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // Makes Esc act as this button.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  // Placed only after all controls exist. Each height is set before its control is handed over,
  // and the sum of the rows then gives the window's height.
  TDisposicao Disposicao(*this, 0);
  GrdPedidos->SetHeight(200);
  Disposicao.Campo("", *GrdPedidos, 800);
  Disposicao.Linha().Campo("Total Pedidos", *LbTotalPedidos, 300);
  GrdItens->SetHeight(130);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  MemoDescricao->SetHeight(40);
  Disposicao.Linha().Campo("", *MemoDescricao, 800);
  GrdEntregas->SetHeight(110);
  Disposicao.Linha().Campo("", *GrdEntregas, 800);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPedidos);
}

// Parameters first, as the reopening sends them to the server; the total comes last but one
// because it is read from the opened orders.
void TConCarteiraPedidoEntrada::Carrega() {
  AtribuiFiltrosCarteiraCompras(cdsCarteiraPedidosEntrada, Filtros);
  cdsCarteiraPedidosEntrada.Reabre();
  // Apara drops the blanks that padding to 16 positions leaves around the number.
  LbTotalPedidos->SetCaption(
      Utf8::Apara(StrPicture(16, 2, TotalDaConsulta(cdsCarteiraPedidosEntrada, "SOMAPEDIDOS").ParaReal())));
  // Called even though scrolling also does it, so that the items match the orders without relying
  // on a scroll event, above all when no order was found.
  CarregaItens();
}

void TConCarteiraPedidoEntrada::CarregaItens() {
  // With no current order there is no key to read. Closing the items keeps those of an earlier
  // order from staying on screen.
  if (!cdsCarteiraPedidosEntrada.Active() || cdsCarteiraPedidosEntrada.IsEmpty()) {
    cdsCarteiraPedidosItens.Close();
    return;
  }
  // The order's key changes with each scroll while the filters stay the same. This provider's
  // parameter is FK_PedidoCompra, without the leading i used in the query of orders.
  AtribuiFiltrosItensCarteira(cdsCarteiraPedidosItens, "FK_PedidoCompra",
                              cdsCarteiraPedidosEntrada.FieldByName("PK").AsInteger(), Filtros);
  cdsCarteiraPedidosItens.Reabre();
}

void TConCarteiraPedidoEntrada::AbrePedido() {
  // Serves both the grid and the button. The routine is reached by its name, so this form needs no
  // header of the order's screen.
  AbreRotinaNomeada("AbreCadPedidoCompra", this, ChaveAtual(cdsCarteiraPedidosEntrada, "PK"));
}

void TConCarteiraPedidoEntrada::AbreNota() {
  // The key comes from the current row of the deliveries, not from the item, so an item delivered
  // in two notes opens the one selected in the grid.
  AbreRotinaNomeada("AbreCadNotaFiscalEntrada", this, ChaveAtual(cdsCarteitaPedidosEntrega, "FK_NOTAFISCALENTRADA"));
}

void AbreSelConCarteiraPedidosEntrada(TComponent* Dono) {
  std::unique_ptr<TSelConCarteiraPedidosEntrada> Form(new TSelConCarteiraPedidosEntrada(Dono));
  // Must precede the display, because the constructor leaves the rights and the consolidation box
  // unadjusted.
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConCarteiraPedidoEntrada(TComponent* Dono, const TFiltrosCarteiraCompras& Filtros) {
  std::unique_ptr<TConCarteiraPedidoEntrada> Form(new TConCarteiraPedidoEntrada(Dono));
  Form->Filtros = Filtros;
  // The window is filled before it is shown, with the waiting message up meanwhile. The lambda
  // holds Form by reference, so the loading has to end before this function returns.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
