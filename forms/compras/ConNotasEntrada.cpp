/*
 * Asks for filters on entry invoices and shows the invoices found, their totals and the items of
 * the current one. The selection dialog gathers its fields in a filter record and passes it to the
 * result form, which keeps it for its whole life because every load of items needs it again.
 * Invoices and items come from two providers of one server connection, and moving to another
 * invoice reopens the items with its key. Small helpers prepare the caption of a total, the
 * supplier's order as the server receives it and the store's setting on production orders.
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

KV_DEFINE_CLASSE(TSelConNotasEntrada, TForm, )
KV_DEFINE_CLASSE(TConNotasEntrada, TForm, )

bool ApropriaCompraPorOP() { return CampoConfiguracaoLoja("ApropriaCompraPorOP").AsString() == "S"; }

// Formats with 16 positions and two decimals, then trims, so that just a colon and one blank stand
// between the label and the number. The Currency becomes a real for display alone; no sum is made
// from it.
std::string TextoTotal(const char* Rotulo, const Currency& Valor) {
  return std::string(Rotulo) + ": " + Utf8::Apara(StrPicture(16, 2, Valor.ParaReal()));
}

// The label has no caption until Carrega writes the total into it, and the form owns it.
TLabel* RotuloTotal(TForm& Form, const char* Nome) {
  auto* L = new TLabel(&Form);
  L->SetName(Nome);
  return L;
}


// A supplier's order left empty goes to the server as one blank, while a typed "A15" goes
// unchanged. The change is made when the parameter is set, so the filter record itself keeps the
// empty text.
std::string PedidoFornecedorDaConsulta(const std::string& Digitado) { return Digitado.empty() ? " " : Digitado; }

TSelConNotasEntrada::TSelConNotasEntrada(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConNotasEntrada");
  SetCaption("Seleção para Consulta de Notas de Entrada");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  Seguranca = new TKvSeguranca(this);

  // Each Linha() opens a new row and the fields follow in the order of the calls, which keeps the
  // two dates of a period side by side.
  TDisposicao Disposicao(*this, 140, 16);
  DBLCTipoNota =
      CaixaComDescricao(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaEntrada", 120, "Todos os Tipos de Nota");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCNota = CaixaComDescricao(*this, Disposicao, "DBLCNota", "Nota Fiscal", "NotasEntradaEmpresa", 120,
                               "Todas as Notas Fiscais");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  EDEntradaInicial = EditData(*this, Disposicao, "EDEntradaInicial", "Entrada");
  EDEntradaFinal = EditData(*this, Disposicao, "EDEntradaFinal", "a");
  DBLCCentroCusto = CaixaComDescricao(*this, Disposicao, "DBLCCentroCusto", "Centro de Custo", "CentroCusto", 120,
                                      "Todos os Centros de Custo");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  EdPedidoFornecedor = EditPedidoFornecedor(*this, Disposicao);
  DBLCOrdemProducao = CaixaComDescricao(*this, Disposicao, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao",
                                        120, "Todas as Ordens de Produção");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// The user's rights come first and the conditions of the company and the store after them, so the
// latter have the last word on the controls they touch. The constructor leaves this call to
// whoever opens the dialog.
void TSelConNotasEntrada::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
  HabilitaCentroCustoLoja(*DBLCCentroCusto);
  // The production order can be edited just when the store's setting is exactly "S"; an empty
  // setting or "N" gives false. The field's value is still read by Filtros in either case.
  HabilitaEdicao(DBLCOrdemProducao, ApropriaCompraPorOP());
}

// Collects the filters in a record independent of the dialog. PedidoFornecedor is kept as typed
// here, even when empty, and gets its blank later in Carrega.
TFiltrosNotasEntrada TSelConNotasEntrada::Filtros() {
  TFiltrosNotasEntrada F;
  F.Nota = ChaveDaCaixa(*DBLCNota);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.EmissaoInicial = EDEmissaoInicial->LeValorData();
  F.EmissaoFinal = EDEmissaoFinal->LeValorData();
  F.EntradaInicial = EDEntradaInicial->LeValorData();
  F.EntradaFinal = EDEntradaFinal->LeValorData();
  F.Operacao = ChaveDaCaixa(*DBLCTipoNota);
  F.CentroCusto = ChaveDaCaixa(*DBLCCentroCusto);
  F.OrdemProducao = ChaveDaCaixa(*DBLCOrdemProducao);
  F.PedidoFornecedor = EdPedidoFornecedor->Text();
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.DescricaoProduto = EdDescricaoProduto->Text();
  return F;
}

// Nothing is opened if a required field fails the check. Otherwise the filters are read once and
// the dialog serves as owner of the result form.
void TSelConNotasEntrada::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConNotasEntrada(this, Filtros());
}

TConNotasEntrada::TConNotasEntrada(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConNotasEntrada");
  SetCaption("Consulta de Notas de Entrada");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  // The parent connection is set when there is a client module; without one the form is still
  // built. Both datasets below go through this one connection.
  if (TDMClient* Cliente = DMClient()) ShCConNotaEntrada.ParentConnection = &Cliente->SCGeralLoja;
  ShCConNotaEntrada.ChildName = "DMConNotaEntrada";
  cdsConNotaEntrada.RemoteServer = &ShCConNotaEntrada;
  cdsConNotaEntrada.ProviderName = "dspConNotaEntrada";
  // The invoices are fetched in packets, so the client may hold just part of the result at a given
  // moment. Code that adds up the loaded rows would then give too small a total.
  cdsConNotaEntrada.PacketRecords = PacoteConsulta;
  // Keeps the item grid in step with the invoice grid: each move to another row runs a new item
  // query.
  cdsConNotaEntrada.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsConNotaEntrada.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"VALORMERCADORIAS", "#0.00"}, {"TOTALIPI", "#0.00"},
                      {"TOTALICMS", "#0.00"}, {"VALORTOTAL", "#0.00"}});
  };
  cdsConNotaEntradaItens.RemoteServer = &ShCConNotaEntrada;
  cdsConNotaEntradaItens.ProviderName = "dspConNotaEntradaItens";
  // Quantities and unit prices follow the store's numbers of decimals, read at each opening, while
  // IPI and totals are fixed at two. With three decimals for entry quantities, for instance, just
  // QUANTIDADEITEM changes.
  cdsConNotaEntradaItens.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"QUANTIDADEITEM", FormatoDecimais(DecimaisQtdeEntradaLoja())},
                      {"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())},
                      {"VALORIPI", "#0.00"},
                      {"VALORTOTAL", "#0.00"}});
  };

  GrdNotas = Grade(*this, "GrdNotas", dsNotas,
                   {{"SERIENOTA", "Série", 40}, {"CODIGONOTA", "Nº Nota", 70}, {"NOMEFORNECEDOR", "Fornecedor", 260},
                    {"DATAEMISSAO", "Emissão", 80}, {"VALORMERCADORIAS", "Valor Mercadorias", 110},
                    {"TOTALIPI", "Valor IPI", 90}, {"VALORTOTAL", "Valor Total  N.F.", 110}});
  AoEscolher(*GrdNotas, [this] { AbreNota(); });
  // The four labels are created empty here and placed between the two grids below, in the order in
  // which Carrega fills them.
  LbTotalMercadorias = RotuloTotal(*this, "LbTotalMercadorias");
  LbTotalIpi = RotuloTotal(*this, "LbTotalIpi");
  LbTotalIcms = RotuloTotal(*this, "LbTotalIcms");
  LbTotalNota = RotuloTotal(*this, "LbTotalNota");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição Produto", 250},
                    {"QUANTIDADEITEM", "Quantidade", 80}, {"CODIGOUNIDADE", "Un", 40},
                    {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORIPI", "Valor IPI", 70},
                    {"VALORTOTAL", "Valor Total", 90}, {"DESCRICAOCENTROCUSTO", "Centro de Custo", 150}});
  // Choosing an item also opens the invoice it belongs to, since AbreNota looks at the current row
  // of the invoices and not at the item.
  AoEscolher(*GrdItens, [this] { AbreNota(); });
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  // Each grid gets its height before it is placed, and the form's height is read from the layout
  // after the last button, so a control added later must come before that line.
  TDisposicao Disposicao(*this, 0);
  GrdNotas->SetHeight(230);
  Disposicao.Campo("", *GrdNotas, 800);
  Disposicao.Linha().Campo("", *LbTotalMercadorias, 200);
  Disposicao.Campo("", *LbTotalIpi, 190);
  Disposicao.Campo("", *LbTotalIcms, 190);
  Disposicao.Campo("", *LbTotalNota, 200);
  GrdItens->SetHeight(200);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  Disposicao.Linha().Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdNotas);
}

// Runs the invoice query and then everything that depends on it: totals first, items last. Filtros
// must be set before, and a second call repeats the query with the filters the form holds at that
// time.
void TConNotasEntrada::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosNotasEntrada& F = Filtros;
  AtribuiParametros(cdsConNotaEntrada, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                        {"sConsolidado", TValor::Texto(F.Consolidado)},
                                        {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                        {"dEmissaoInicial", TValor::Data(F.EmissaoInicial)},
                                        {"dEmissaoFinal", TValor::Data(F.EmissaoFinal)},
                                        {"dEntradaInicial", TValor::Data(F.EntradaInicial)},
                                        {"dEntradaFinal", TValor::Data(F.EntradaFinal)},
                                        {"sPedidoFornecedor", TValor::Texto(PedidoFornecedorDaConsulta(F.PedidoFornecedor))},
                                        {"iFK_NotaFiscal", TValor::Inteiro32(F.Nota)},
                                        {"iFK_Entidades", TValor::Inteiro32(F.Fornecedor)},
                                        {"iFk_OpNotaFiscal", TValor::Inteiro32(F.Operacao)},
                                        {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)},
                                        {"iFK_GradeProdutos", TValor::Inteiro32(F.Produto)},
                                        {"iFK_CentroCusto", TValor::Inteiro32(F.CentroCusto)},
                                        {"iFK_OrdemProducao", TValor::Inteiro32(F.OrdemProducao)}});
  cdsConNotaEntrada.Reabre();
  // The totals are taken from fields of their own, ending in DACONSULTA, and not from the columns
  // shown in the grid, which belong to one invoice each. They can be read just after the reopening
  // above.
  const auto Soma = [this](const char* Campo) { return TotalDaConsulta(cdsConNotaEntrada, Campo); };
  LbTotalMercadorias->SetCaption(TextoTotal("Valor Total Mercadorias", Soma("MERCADORIASDACONSULTA")));
  LbTotalIpi->SetCaption(TextoTotal("Valor Total IPI", Soma("IPIDACONSULTA")));
  LbTotalIcms->SetCaption(TextoTotal("Valor Total ICMS", Soma("ICMSDACONSULTA")));
  LbTotalNota->SetCaption(TextoTotal("Valor Total Nota", Soma("TOTALDACONSULTA")));
  // Called directly so that the first invoice's items are loaded even if the reopening raised no
  // scroll event.
  CarregaItens();
}

// Serves both the scroll event and Carrega. It finds the invoice through the current row, so it
// takes no argument and can be called at any time, even before the first query.
void TConNotasEntrada::CarregaItens() {
  // Without this test the key would be read from a dataset that is closed or has no row. Closing
  // the items also clears what an earlier invoice left in the grid.
  if (!cdsConNotaEntrada.Active() || cdsConNotaEntrada.IsEmpty()) {
    cdsConNotaEntradaItens.Close();
    return;
  }
  const TFiltrosNotasEntrada& F = Filtros;
  // The filters on items are sent again beside the invoice key: with cost centre 5, the items of
  // the invoice are asked for with 5 as well. Dates, supplier and operation are left out, because
  // the key already fixes the invoice.
  AtribuiParametros(cdsConNotaEntradaItens,
                    {{"iFK_NotaFiscalEntrada", TValor::Inteiro32(cdsConNotaEntrada.FieldByName("PK").AsInteger())},
                     {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)},
                     {"iFK_GradeProdutos", TValor::Inteiro32(F.Produto)},
                     {"iFK_CentroCusto", TValor::Inteiro32(F.CentroCusto)},
                     {"iFK_OrdemProducao", TValor::Inteiro32(F.OrdemProducao)}});
  cdsConNotaEntradaItens.Reabre();
}

// Shared by the button and both grids. The key passed on is that of the current invoice, read at
// the moment of the call.
void TConNotasEntrada::AbreNota() {
  AbreRotinaNomeada("AbreCadNotaFiscalEntrada", this, ChaveAtual(cdsConNotaEntrada, "PK"));
}

// AplicaDireitos has to run between creation and display, or the dialog would appear without the
// user's rights and the store's settings applied.
void AbreSelConNotasEntrada(TComponent* Dono) {
  std::unique_ptr<TSelConNotasEntrada> Form(new TSelConNotasEntrada(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// The form receives its own copy of the filters before Carrega uses them, and the load is started
// before the modal display. The form is released when the function ends, which closes the query's
// datasets with it.
void AbreConNotasEntrada(TComponent* Dono, const TFiltrosNotasEntrada& Filtros) {
  std::unique_ptr<TConNotasEntrada> Form(new TConNotasEntrada(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

