/*
 * Lets the user filter purchase orders in a dialog and then browse the matching ones in a modal
 * form. The dialog copies its controls into a TFiltrosPedidosEntrada, and the query form keeps
 * that copy in Filtros, which both of its loading methods read, so it must be filled before
 * Carrega runs. Carrega opens the orders, and moving among them reloads the items through
 * AfterScroll. The planned deliveries and the invoices arrive nested in the items and need no
 * query of their own. From the grids or the buttons the user goes on to the order or the invoice
 * under the cursor.
 */
#include "forms/compras/ConNotasEntrada.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/Currency.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaPedidosEntrada, TForm, )
KV_DEFINE_CLASSE(TConPedidosEntrada, TForm, )

TSelConsultaPedidosEntrada::TSelConsultaPedidosEntrada(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaPedidosEntrada");
  SetCaption("Seleção para consulta de Pedidos de Compra");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  // The form is passed as the owner of the rights component, which is only created here; the
  // rights take effect when AplicaDireitos is called, once the controls exist.
  Seguranca = new TKvSeguranca(this);
  TDisposicao Disposicao(*this, 140, 16);
  DBLCPedido = CaixaComDescricao(*this, Disposicao, "DBLCPedido", "Pedido", "PedidosCompraEmpresa", 120,
                                 "Todos os Pedidos de Compra");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  // The layout returns the label it creates for the field, and the label is named here so that it
  // can be found by name like the edit beside it.
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  EdPedidoFornecedor = EditPedidoFornecedor(*this, Disposicao);
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  DBLCOrdemProducao = CaixaComDescricao(*this, Disposicao, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao",
                                        120, "Todas as Ordens de Produção");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  // The order type is chosen from the OpNotaEntrada list, and its key travels as Operacao in the
  // filters and as iFk_OpNotaFiscal to the server.
  DBLCTipoPedido = CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaEntrada", 120,
                                     "Todos os Tipos de Pedido");
  DBLCSituacao = CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação Pedido", "SituacaoPedido", 120,
                                   "TODAS SITUAÇÕES");
  // Both dates share one row, and the caption "a" of the second joins them into a single period,
  // read as "Emissão [date] a [date]".
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  // BtnConsulta and BtnCancela are handed over to be filled in by the helper, so neither may be
  // used before this call.
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Must run after the constructor and before the form is shown. The general rights are applied
// first and the particular rules after them, so that the company group and the store's settings
// have the last word on their own controls. A PkGrupoEmpresas of 0 means that the company belongs
// to no group, and there is then nothing to consolidate.
void TSelConsultaPedidosEntrada::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
  HabilitaCentroCustoLoja(*DBLCCentroCusto);
  HabilitaEdicao(DBLCOrdemProducao, ApropriaCompraPorOP());
}

// Takes a snapshot of the controls at the moment of the query. The result holds plain values only,
// so the query form never has to look back at this dialog. Nothing is checked here; Consulta
// validates before calling it.
TFiltrosPedidosEntrada TSelConsultaPedidosEntrada::Filtros() {
  TFiltrosPedidosEntrada F;
  F.Pedido = ChaveDaCaixa(*DBLCPedido);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.EmissaoInicial = EDEmissaoInicial->LeValorData();
  F.EmissaoFinal = EDEmissaoFinal->LeValorData();
  F.Situacao = ChaveDaCaixa(*DBLCSituacao);
  F.Operacao = ChaveDaCaixa(*DBLCTipoPedido);
  F.CentroCusto = ChaveDaCaixa(*DBLCCentroCusto);
  F.OrdemProducao = ChaveDaCaixa(*DBLCOrdemProducao);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.PedidoFornecedor = EdPedidoFornecedor->Text();
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.DescricaoProduto = EdDescricaoProduto->Text();
  return F;
}

// A failed validation leaves the dialog as it is, with no query made. Nothing in this method
// closes the selection, so the filters typed are still there when the modal query form returns.
void TSelConsultaPedidosEntrada::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConPedidosEntrada(this, Filtros());
}

void AbreSelConsultaPedidosEntrada(TComponent* Dono) {
  std::unique_ptr<TSelConsultaPedidosEntrada> Form(new TSelConsultaPedidosEntrada(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

TConPedidosEntrada::TConPedidosEntrada(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConPedidosEntrada");
  SetCaption("Consulta Pedidos de Compra");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  // The child connection goes through the shared store connection. Without a client data module
  // the parent is simply left unset and the construction carries on.
  if (TDMClient* Cliente = DMClient()) ShCConPedidoCompra.ParentConnection = &Cliente->SCGeralLoja;
  ShCConPedidoCompra.ChildName = "DMConPedidoCompra";
  cdsConPedidoCompra.RemoteServer = &ShCConPedidoCompra;
  cdsConPedidoCompra.ProviderName = "dspConPedidoCompra";
  cdsConPedidoCompra.PacketRecords = PacoteConsulta;
  // Each move to another order reloads its items, including the moves made while the orders are
  // being opened. CarregaItens therefore has to cope with an order dataset that is closed or
  // empty.
  cdsConPedidoCompra.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  // The display formats are applied at every opening, to the fields which that opening brought.
  cdsConPedidoCompra.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"TOTALBRUTO", "#0.00"}, {"DESCONTOVALOR", "#0.00"},
                      {"TOTALLIQUIDO", "#0.00"}});
  };
  cdsConPedidoItens.RemoteServer = &ShCConPedidoCompra;
  cdsConPedidoItens.ProviderName = "dspConPedidoCompraItens";
  cdsConPedidoItens.AfterOpen = [this](TClientDataSet& D) {
    // The decimals of quantities and unit values are store settings, read again at each opening;
    // the IPI rate and the item total always show two.
    const std::string Quantidade = FormatoDecimais(DecimaisQtdeEntradaLoja());
    const std::string Valor = FormatoDecimais(DecimaisValoresLoja());
    FormataCampos(D, {{"QUANTIDADE", Quantidade}, {"VALORUNITARIO", Valor}, {"ALIQUOTAIPI", "#0.00"},
                      {"VALORTOTAL", "#0.00"}});
    // The deliveries and their invoices are dataset fields inside each item row. Binding them here
    // makes both detail grids follow the current item without another request to the server. The
    // binding has to come before the two formatting calls below, which work on the fields of the
    // bound datasets.
    cdsConPedidoEntrega.SetDataSetField(D.FindField("QConPedidoCompraEntrega"));
    cdsConPedidoEntregaDoc.SetDataSetField(D.FindField("QConPedidoCompraEntregaDoc"));
    FormataCampos(cdsConPedidoEntrega, {{"QUANTIDADEPREVISTA", Quantidade}, {"SALDOAENTREGAR", Quantidade},
                                        {"DATAPREVISTA", "dd/mm/yyyy"}});
    FormataCampos(cdsConPedidoEntregaDoc, {{"QUANTIDADEENTREGUE", Quantidade}, {"VALORUNITARIO", Valor},
                                           {"DATAEMISSAO", "dd/mm/yy"}});
  };

  GrdPedidos = Grade(*this, "GrdPedidos", dsPedidos,
                     {{"CODIGOPEDIDO", "Pedido", 70}, {"DATAEMISSAO", "Emissão", 80},
                      {"NOMEFORNECEDOR", "Fornecedor", 260}, {"TOTALBRUTO", "Total Bruto", 90},
                      {"DESCONTOVALOR", "Desconto", 80}, {"TOTALLIQUIDO", "Total Liquido", 90},
                      {"SITUACAO", "Situação", 110}});
  // Choosing a row does the same as BtnPedido; both end in AbrePedido, so a change there serves
  // the two.
  AoEscolher(*GrdPedidos, [this] { AbrePedido(); });
  LbTotalBruto = RotuloTotal(*this, "LbTotalBruto");
  LbTotalDescontos = RotuloTotal(*this, "LbTotalDescontos");
  LbTotalLiquido = RotuloTotal(*this, "LbTotalLiquido");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição Produto", 280},
                    {"QUANTIDADE", "Quantidade", 80}, {"CODIGOUNIDADE", "Un.", 40},
                    {"VALORUNITARIO", "Valor Unitário", 90}, {"ALIQUOTAIPI", "% IPI", 60},
                    {"VALORTOTAL", "Valor Total", 90}});
  GrdEntregas = Grade(*this, "GrdEntregas", dsEntregas,
                      {{"DATAPREVISTA", "Previsão", 80}, {"QUANTIDADEPREVISTA", "Quantidade", 80},
                       {"SALDOAENTREGAR", "Saldo", 80}});
  GrdDocumentos = Grade(*this, "GrdDocumentos", dsDocumentos,
                        {{"SERIENOTA", "Serie", 40}, {"CODIGONOTA", "Documento", 70}, {"DATAEMISSAO", "Emissão", 70},
                         {"QUANTIDADEENTREGUE", "Qtde Recebida", 90}, {"CODIGOUNIDADE", "Unid", 40},
                         {"VALORUNITARIO", "Preço", 80}});
  AoEscolher(*GrdDocumentos, [this] { AbreNota(); });
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // The cancel button also answers the Esc key.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  // The controls already exist at this point and are only placed here, from top to bottom. Each
  // Linha starts a new row, and a Campo without it continues the current one, which is how the
  // three totals come to stand side by side.
  TDisposicao Disposicao(*this, 0);
  GrdPedidos->SetHeight(200);
  Disposicao.Campo("", *GrdPedidos, 800);
  Disposicao.Linha().Campo("", *LbTotalBruto, 260);
  Disposicao.Campo("", *LbTotalDescontos, 260);
  Disposicao.Campo("", *LbTotalLiquido, 260);
  GrdItens->SetHeight(140);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  GrdEntregas->SetHeight(110);
  Disposicao.Linha().Campo("", *GrdEntregas, 260);
  GrdDocumentos->SetHeight(110);
  Disposicao.Campo("", *GrdDocumentos, 530);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  // The form's height is taken from the layout after the last control is placed; a new row must be
  // added above this line to be counted.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPedidos);
}

// Runs the main query from Filtros, fills the total labels and loads the items of the current
// order. Filters left at 0 or empty are still sent, since the server receives the full parameter
// list each time.
void TConPedidosEntrada::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosPedidosEntrada& F = Filtros;
  // The company, the group and the consolidation flag go together, leaving the choice of scope to
  // the server. The supplier's order is the only text converted on the way, because this query
  // takes a blank rather than an empty text as no filter; the description goes as typed.
  AtribuiParametros(cdsConPedidoCompra, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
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
                                         {"iFK_GradeProdutos", TValor::Inteiro32(F.Produto)},
                                         {"iFK_CentroCusto", TValor::Inteiro32(F.CentroCusto)},
                                         {"iFK_OrdemProducao", TValor::Inteiro32(F.OrdemProducao)}});
  // The parameters must be set before this, as reopening is what runs the query with them.
  cdsConPedidoCompra.Reabre();
  // The totals are read from columns of the result instead of being added up here, because only
  // the first packet has arrived and a local sum would leave out the orders not yet fetched.
  const auto Soma = [this](const char* Campo) { return TotalDaConsulta(cdsConPedidoCompra, Campo); };
  LbTotalBruto->SetCaption(TextoTotal("Total Bruto", Soma("BRUTODACONSULTA")));
  LbTotalDescontos->SetCaption(TextoTotal("Valor Total Descontos", Soma("DESCONTODACONSULTA")));
  LbTotalLiquido->SetCaption(TextoTotal("Total Liquido", Soma("LIQUIDODACONSULTA")));
  // Called explicitly so that the outcome does not depend on the opening having raised
  // AfterScroll: a result without orders also reaches the branch that closes the items.
  CarregaItens();
}

// Sends the current order's key along with the filters that concern an item: product, description,
// cost centre and production order. Those that concern the order as a whole, such as the supplier
// or the period, have already done their work in Carrega.
void TConPedidosEntrada::CarregaItens() {
  // Without a current order there is no PK to ask for. Closing the items keeps those of an earlier
  // order from staying on the screen.
  if (!cdsConPedidoCompra.Active() || cdsConPedidoCompra.IsEmpty()) {
    cdsConPedidoItens.Close();
    return;
  }
  const TFiltrosPedidosEntrada& F = Filtros;
  AtribuiParametros(cdsConPedidoItens,
                    {{"Fk_PedidoCompra", TValor::Inteiro32(cdsConPedidoCompra.FieldByName("PK").AsInteger())},
                     {"iFK_CentroCusto", TValor::Inteiro32(F.CentroCusto)},
                     {"iFK_GradeProdutos", TValor::Inteiro32(F.Produto)},
                     {"iFK_OrdemProducao", TValor::Inteiro32(F.OrdemProducao)},
                     {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)}});
  cdsConPedidoItens.Reabre();
}

// The routine is chosen by a text name, which the compiler cannot check; it must match the
// registered one exactly.
void TConPedidosEntrada::AbrePedido() {
  AbreRotinaNomeada("AbreCadPedidoCompra", this, ChaveAtual(cdsConPedidoCompra, "PK"));
}

// The key comes from the invoice row under the cursor in the documents grid, not from the order or
// the item.
void TConPedidosEntrada::AbreNota() {
  AbreRotinaNomeada("AbreCadNotaFiscalEntrada", this, ChaveAtual(cdsConPedidoEntregaDoc, "FK_NOTAFISCALENTRADA"));
}

// The filters are copied into the form before the load, because Carrega reads them from there. The
// query runs under the waiting message and finishes before the form is shown, and the unique_ptr
// destroys the form on return or if the load throws.
void AbreConPedidosEntrada(TComponent* Dono, const TFiltrosPedidosEntrada& Filtros) {
  std::unique_ptr<TConPedidosEntrada> Form(new TConPedidosEntrada(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

void AbreConPedidosEntradaFornecedor(TComponent* Dono, int Fornecedor) {
  // The members not named keep their initial values, keys and dates at 0 and texts empty, so only
  // the supplier restricts the query; "S" replaces the default "N". Designated initializers must
  // follow the order of declaration, here Fornecedor before Consolidado.
  AbreConPedidosEntrada(Dono, {.Fornecedor = Fornecedor, .Consolidado = "S"});
}
