/*
 * Asks for quotation filters and shows the quotations found, with their items, suppliers and
 * answers on two tabs. The selection dialog turns its fields into one filter record and hands it
 * to the result form, which needs it before the first load. There five datasets share one server
 * connection, with the quotations as the master. A move to another row reloads what depends on it:
 * an item leads to the suppliers' answers for it, a supplier row to that supplier's answers per
 * item. The keys of the current rows also decide which register the buttons open.
 */
#include "forms/compras/ConCotacao.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConCotacao, TForm, )
KV_DEFINE_CLASSE(TConCotacao, TForm, )

namespace {

// Form owns the page, while Paginas shows it. Pages take their index from the order of the calls,
// so the first one created is the page that SetActivePageIndex(0) selects.
TTabSheet* PaginaCotacao(TKvPageControl& Paginas, TForm& Form, const char* Nome, const char* Caption) {
  auto* P = new TTabSheet(&Form);
  P->SetName(Nome);
  P->SetCaption(Caption);
  P->SetPageControl(&Paginas);
  return P;
}

// Moves a grid from the form to a tab page. Topo and Altura count from the top of the page, and
// the caller must keep the grids of one page from overlapping.
void NaPagina(TKvDbGrid& Grade, TTabSheet& Pagina, int Topo, int Altura) {
  Grade.SetParent(&Pagina);
  Grade.SetBounds(4, Topo, 784, Altura);
}

// Quantities at the entry decimals and unit prices at the value decimals.
void FormataRespostas(TClientDataSet& D) {
  // One list serves the four detail datasets, although their grids show different columns;
  // DATAVALIDADE, for instance, appears in the grid of the supplier rows. The decimals are read
  // again at each opening.
  const std::string Quantidade = FormatoDecimais(DecimaisQtdeEntradaLoja());
  FormataCampos(D, {{"QUANTIDADE", Quantidade}, {"QUANTIDADEAPROVADA", Quantidade},
                    {"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())}, {"ALIQUOTAIPI", "#0.00"},
                    {"VALORTOTAL", "#0.00"}, {"DATAVALIDADE", "dd/mm/yyyy"}});
}

}  // namespace

TSelConCotacao::TSelConCotacao(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConCotacao");
  SetCaption("Seleção para Consulta de Cotação");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  Seguranca = new TKvSeguranca(this);
  // The order of the calls below is the order on the screen. Linha() starts a new row, so a final
  // date stays beside its initial date because no Linha() stands between them.
  TDisposicao Disposicao(*this, 140, 16);
  DBLCCotacao = CaixaComDescricao(*this, Disposicao, "DBLCCotacao", "Cotação", "CotacoesEmissao", 120,
                                  "Todas as Cotações");
  DBLCComprador =
      CaixaComDescricao(*this, Disposicao, "DBLCComprador", "Comprador", "Usuarios", 120, "Todos os Compradores");
  DBLCFornecedor = CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120,
                                     "Todos os Fornecedores");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivosVenda", 120,
                                  "Todos os Produtos");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  EDLimiteInicial = EditData(*this, Disposicao, "EDLimiteInicial", "Limite");
  EDLimiteFinal = EditData(*this, Disposicao, "EDLimiteFinal", "a");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// The constructor does not call this, so whoever creates the dialog must do so before showing it.
// The consolidation box depends on the company having a group, that is, a group key other than 0.
void TSelConCotacao::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

// Takes a copy of the fields at the moment of the call. The result form works on that copy, so
// what is typed here later does not change a query already open.
TFiltrosCotacao TSelConCotacao::Filtros() {
  TFiltrosCotacao F;
  F.Cotacao = ChaveDaCaixa(*DBLCCotacao);
  F.Comprador = ChaveDaCaixa(*DBLCComprador);
  F.EmissaoInicial = EDEmissaoInicial->LeValorData();
  F.EmissaoFinal = EDEmissaoFinal->LeValorData();
  F.LimiteInicial = EDLimiteInicial->LeValorData();
  F.LimiteFinal = EDLimiteFinal->LeValorData();
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.DescricaoProduto = EdDescricaoProduto->Text();
  return F;
}

// A failed check of the required fields ends the call before any query runs. The dialog becomes
// the owner of the result form and sets no modal result of its own here.
void TSelConCotacao::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConCotacao(this, Filtros());
}

TConCotacao::TConCotacao(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConCotacao");
  SetCaption("Consulta Cotação");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  // Without a client module the form is still built, but its connection gets no parent. ChildName
  // selects the server module whose providers are named in the loop below.
  if (TDMClient* Cliente = DMClient()) ShCConCotacao.ParentConnection = &Cliente->SCGeralLoja;
  ShCConCotacao.ChildName = "DMConCotacao";
  // The datasets differ in provider alone; the connection and the formatting are common. A new
  // detail dataset belongs in this list, or it has no server to open from.
  for (auto [D, Provedor] : {std::pair{&cdsCotacao, "dspCotacao"}, std::pair{&cdsItensCotacao, "dspItensCotacao"},
                             std::pair{&cdsFornecedorItens, "dspFornecedorItens"},
                             std::pair{&cdsFornecedorCotacao, "dspFornecedorCotacao"},
                             std::pair{&cdsItensFornecedor, "dspItensFornecedor"}}) {
    D->RemoteServer = &ShCConCotacao;
    D->ProviderName = Provedor;
    D->AfterOpen = FormataRespostas;
  }
  // This must stay after the loop: it replaces FormataRespostas for the quotations, which show two
  // dates and no quantities or prices.
  cdsCotacao.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"DATALIMITE", "dd/mm/yyyy"}});
  };
  // The three handlers form the chain of reloads. A new quotation refreshes all four details, a
  // new item just the answers below it, and a new supplier row just that supplier's items, so
  // moving on one tab leaves the other as it was.
  cdsCotacao.AfterScroll = [this](TClientDataSet&) { CarregaDetalhes(); };
  cdsItensCotacao.AfterScroll = [this](TClientDataSet&) { CarregaRespostasDoItem(); };
  cdsFornecedorCotacao.AfterScroll = [this](TClientDataSet&) { CarregaItensDoFornecedor(); };

  GrdCotacao = Grade(*this, "GrdCotacao", dsCotacao,
                     {{"CODIGO", "Código", 80}, {"DATAEMISSAO", "Emissão", 90}, {"DATALIMITE", "Limite", 90},
                      {"USUARIOCOTACAO", "Usuário", 200}, {"OBSERVACAO", "Observação", 320}});
  // The height has to hold both grids of a page plus the tab captions. On the products page they
  // end at 4 + 140 = 144 and 150 + 150 = 300, on the suppliers page at 4 + 120 = 124 and 130 + 170
  // = 300, which leaves 30 of the 330.
  PCCotacao = new TKvPageControl(this);
  PCCotacao->SetName("PCCotacao");
  PCCotacao->SetHeight(330);
  TabProdutos = PaginaCotacao(*PCCotacao, *this, "TabProdutos", "Produtos");
  TabFornecedores = PaginaCotacao(*PCCotacao, *this, "TabFornecedores", "Fornecedores");
  GrdItens = Grade(*this, "GrdItens", dsItensCotacao,
                   {{"CODIGOITEM", "Item", 40}, {"CODIGOPRODUTO", "Produto", 120}, {"DESCRICAOPRODUTO", "Descrição", 420},
                    {"QUANTIDADE", "Quantidade", 100}});
  NaPagina(*GrdItens, *TabProdutos, 4, 140);
  // Choosing an item opens the whole quotation, as the button does, not the product. The other
  // grids of this form have no such action.
  AoEscolher(*GrdItens, [this] { AbreCotacao(); });
  GrdFornecedorItens = Grade(*this, "GrdFornecedorItens", dsFornecedorItens,
                             {{"FORNECEDOR", "Fornecedor", 230}, {"QUANTIDADE", "Quantidade", 90},
                              {"QUANTIDADEAPROVADA", "Aprovado", 90}, {"VALORUNITARIO", "Valor Unitário", 100},
                              {"ALIQUOTAIPI", "% Ipi", 60}, {"VALORTOTAL", "Valor Total", 90},
                              {"DESCRICAOSTATUSCOTACAO", "Status", 100}});
  NaPagina(*GrdFornecedorItens, *TabProdutos, 150, 150);
  GrdFornecedores = Grade(*this, "GrdFornecedores", dsFornecedorCotacao,
                          {{"FORNECEDOR", "Fornecedor", 330}, {"CONTATO", "Contato", 200},
                           {"NUMEROORCAMENTO", "Nro.Orçamento", 120}, {"DATAVALIDADE", "Validade", 90}});
  NaPagina(*GrdFornecedores, *TabFornecedores, 4, 120);
  GrdItensFornecedor = Grade(*this, "GrdItensFornecedor", dsItensFornecedor,
                             {{"CODIGOITEM", "Item", 40}, {"CODIGOPRODUTO", "Produto", 110},
                              {"DESCRICAOPRODUTO", "Descrição", 200}, {"QUANTIDADE", "Quantidade", 80},
                              {"QUANTIDADEAPROVADA", "Aprovada", 80}, {"VALORUNITARIO", "Valor Unitário", 90},
                              {"ALIQUOTAIPI", "% Ipi", 50}, {"VALORTOTAL", "Valor Total", 80},
                              {"DESCRICAOSTATUSCOTACAO", "Status", 80}});
  NaPagina(*GrdItensFornecedor, *TabFornecedores, 130, 170);
  BtnCotacao = Botao(*this, "BtnCotacao", "Cotação");
  BtnCotacao->OnClick = [this](TComponent*) { AbreCotacao(); };
  BtnFornecedor = Botao(*this, "BtnFornecedor", "Fornecedor");
  BtnFornecedor->OnClick = [this](TComponent*) { AbreFornecedor(); };
  BtnProduto = Botao(*this, "BtnProduto", "Produto");
  BtnProduto->OnClick = [this](TComponent*) { AbreProduto(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  // Only the quotation grid, the page control and the buttons are laid out here, since the detail
  // grids already have their place on the pages. Heights are set before Campo receives the
  // control, and the form's height is taken after the last one is placed.
  TDisposicao Disposicao(*this, 0);
  GrdCotacao->SetHeight(160);
  Disposicao.Campo("", *GrdCotacao, 800);
  Disposicao.Linha().Campo("", *PCCotacao, 800);
  Disposicao.Linha().Campo("", *BtnCotacao, 100);
  Disposicao.Campo("", *BtnFornecedor, 100);
  Disposicao.Campo("", *BtnProduto, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
  PCCotacao->SetActivePageIndex(0);
  SetActiveControl(GrdCotacao);
}

// Filtros must be filled before this call. The company, the group and the consolidation flag go to
// the server together, whatever the flag's value, and the parameters are set before Reabre so that
// the query runs with them.
void TConCotacao::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosCotacao& F = Filtros;
  AtribuiParametros(cdsCotacao, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                 {"sConsolidado", TValor::Texto(F.Consolidado)},
                                 {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                 {"iFK_Cotacao", TValor::Inteiro32(F.Cotacao)},
                                 {"iFK_Usuarios", TValor::Inteiro32(F.Comprador)},
                                 {"dEmissaoIni", TValor::Data(F.EmissaoInicial)},
                                 {"dEmissaoFim", TValor::Data(F.EmissaoFinal)},
                                 {"dLimiteIni", TValor::Data(F.LimiteInicial)},
                                 {"dLimiteFim", TValor::Data(F.LimiteFinal)},
                                 {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                 {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)},
                                 {"iFK_Entidades", TValor::Inteiro32(F.Fornecedor)}});
  cdsCotacao.Reabre();
  // Loads the details by a direct call, so the first quotation's rows do not depend on the
  // reopening having raised AfterScroll.
  CarregaDetalhes();
}

// Each filter goes just to the queries it concerns. With quotation 42 and supplier 7, the items
// are asked for by 42 alone, without the supplier; the answers by 42, 7 and the current item; the
// supplier rows by 42 and 7. Both tabs are loaded whichever is active, so changing tabs needs no
// query.
void TConCotacao::CarregaDetalhes() {
  const int Cotacao = ChaveAtual(cdsCotacao, "PK");
  // Key 0 means there is no current quotation. Closing the four details keeps rows of an earlier
  // quotation from staying on the screen under an empty list.
  if (Cotacao == 0) {
    for (TKvClientDataSet* D : {&cdsItensCotacao, &cdsFornecedorItens, &cdsFornecedorCotacao, &cdsItensFornecedor})
      D->Close();
    return;
  }
  AtribuiParametros(cdsItensCotacao, {{"iFK_Cotacao", TValor::Inteiro32(Cotacao)},
                                      {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                                      {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)}});
  cdsItensCotacao.Reabre();
  // Must follow the reopening of the items, because it reads the key of the current item. The
  // supplier rows and their items below keep the same order for the same reason.
  CarregaRespostasDoItem();
  AtribuiParametros(cdsFornecedorCotacao,
                    {{"iFK_Cotacao", TValor::Inteiro32(Cotacao)}, {"iFK_Entidades", TValor::Inteiro32(Filtros.Fornecedor)}});
  cdsFornecedorCotacao.Reabre();
  CarregaItensDoFornecedor();
}

// Reads the quotation and item keys from the current rows instead of taking them as arguments, so
// the scroll handler and CarregaDetalhes can share it. The product filter is not needed here, as
// the item key already fixes the product.
void TConCotacao::CarregaRespostasDoItem() {
  AtribuiParametros(cdsFornecedorItens, {{"iFK_Cotacao", TValor::Inteiro32(ChaveAtual(cdsCotacao, "PK"))},
                                         {"iFK_Entidades", TValor::Inteiro32(Filtros.Fornecedor)},
                                         {"iFK_ItensCotacao", TValor::Inteiro32(ChaveAtual(cdsItensCotacao, "PK"))}});
  cdsFornecedorItens.Reabre();
}

// The counterpart for the suppliers tab: the supplier row's own key narrows the query, not the
// supplier filter, while the product and description filters apply again to the items listed.
void TConCotacao::CarregaItensDoFornecedor() {
  AtribuiParametros(cdsItensFornecedor,
                    {{"iFK_Cotacao", TValor::Inteiro32(ChaveAtual(cdsCotacao, "PK"))},
                     {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                     {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)},
                     {"iFK_FornecedorCotacao", TValor::Inteiro32(ChaveAtual(cdsFornecedorCotacao, "PK"))}});
  cdsItensFornecedor.Reabre();
}

void TConCotacao::AbreCotacao() { AbreRotinaNomeada("AbreCadCotacao", this, ChaveAtual(cdsCotacao, "PK")); }

// The active tab decides whose supplier is opened: on the products tab the one of the current
// answer, on the other the one of the current supplier row. Both datasets must therefore carry
// FK_ENTIDADES.
void TConCotacao::AbreFornecedor() {
  const bool Produtos = PCCotacao->ActivePage() == TabProdutos;
  AbreRotinaNomeada("AbreCadFornecedores", this,
                    ChaveAtual(Produtos ? cdsFornecedorItens : cdsFornecedorCotacao, "FK_ENTIDADES"));
}

// The same choice by tab for the product: the current item of the quotation, or the current item
// in the supplier's answers. FK_PRODUTOS is the product's key, not the grid item key used by the
// filter.
void TConCotacao::AbreProduto() {
  const bool Produtos = PCCotacao->ActivePage() == TabProdutos;
  AbreRotinaNomeada("AbreCadProdutos", this,
                    {ChaveAtual(Produtos ? cdsItensCotacao : cdsItensFornecedor, "FK_PRODUTOS"), 1});
}

// The rights are applied before the dialog is shown. The unique_ptr releases the form when the
// function ends, without waiting for Dono to go.
void AbreSelConCotacao(TComponent* Dono) {
  std::unique_ptr<TSelConCotacao> Form(new TSelConCotacao(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// The order counts: the filters first, since Carrega reads them from the form, then the load under
// the wait message, and last the modal display. Without the assignment the query would run with
// the default filters.
void AbreConCotacao(TComponent* Dono, const TFiltrosCotacao& Filtros) {
  std::unique_ptr<TConCotacao> Form(new TConCotacao(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
