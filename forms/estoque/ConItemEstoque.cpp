/*
 * Shows the stock items in two modal forms: one collects the filters, the other lists products,
 * balances and movements. The filters travel as a TFiltrosItemEstoque copied into the query form
 * before it loads, so the query does not read the selection's controls. Loading is a cascade: the
 * current product decides the balances, and the current balance row decides the movements and the
 * last entry and exit. Each level sets its parameters, reopens its data sets and calls the next,
 * and moving in a grid restarts the cascade from that level. When a level is empty, the levels
 * below it are closed.
 */
#include "forms/estoque/ConItemEstoque.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"

KV_DEFINE_CLASSE(TSelConsultaItensEstoque, TForm, )
KV_DEFINE_CLASSE(TConItemEstoque, TForm, )

TSelConsultaItensEstoque::TSelConsultaItensEstoque(TComponent* AOwner) : TForm(AOwner) {
  // The controls are laid out in the order in which they are created here, so moving a line also
  // moves the field on the screen; Linha starts a new row.
  SetName("SelConsultaItensEstoque");
  SetCaption("Seleção Consulta Itens Estoque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  DBLCProduto = CaixaFamiliaProduto(*this, Disposicao, "Todos os Produtos");
  DBLCEstoque =
      CaixaComDescricao(*this, Disposicao, "DBLCEstoque", "Estoque", "EstoquesProprios", 120, "Todos os Estoques");
  EDDataInicial = EditData(*this, Disposicao, "EDDataInicial", "Periodo");
  EDDataFinal = EditData(*this, Disposicao, "EDDataFinal", "a");
  // Warns as soon as the user leaves the final date. The result is not used here, and the initial
  // date has no such handler, so Consulta checks the pair again.
  EDDataFinal->OnExit = [this](TComponent*) { ConfereDatasConsulta(*EDDataInicial, *EDDataFinal); };
  Disposicao.Linha();
  CKDisponivelVendas = CaixaMarcacao(*this, Disposicao, "CKDisponivelVendas",
                                     "Somente estoque disponível para vendas", false, 300);
  Disposicao.Linha();
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos");
  DBLCFornecedor =
      CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Must be called after construction and before the form is shown. The consolidated box is handled
// last, so what MostraConsolidadoConsulta decides comes after the user's rights.
void TSelConsultaItensEstoque::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  MostraConsolidadoConsulta(*CKConsolidado);
}

// Takes a snapshot of the controls. Later changes in the selection have no effect on a query that
// is already open.
TFiltrosItemEstoque TSelConsultaItensEstoque::Filtros() {
  TFiltrosItemEstoque F;
  F.Familia = FamiliaDaCaixa(*DBLCProduto);
  F.Estoque = ChaveDaCaixa(*DBLCEstoque);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.DataInicial = EDDataInicial->LeValorData();
  F.DataFinal = EDDataFinal->LeValorData();
  // The choice goes on as the text "S" or "N" because it is sent unchanged in the text parameter
  // sDisponivelVendas.
  F.DisponivelVendas = CKDisponivelVendas->Checked() ? "S" : "N";
  F.Consolidado = MarcadoConsulta(*CKConsolidado);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  return F;
}

void TSelConsultaItensEstoque::Consulta() {
  // The dates are compared only once the required fields have passed. If either check fails the
  // selection stays open with what was typed.
  if (!ValidaCamposObrigatorios(*this) || !ConfereDatasConsulta(*EDDataInicial, *EDDataFinal)) return;
  // The query opens over this form, which remains open behind it, so the user can return, change a
  // filter and query again.
  AbreConItemEstoque(this, Filtros());
}

namespace {

// Creates an edit that only displays text and is left out of the tab order. The form owns it; its
// position is given later, when it is passed to Disposicao.
TEdit* EditItemEstoque(TForm& Form, const char* Nome) {
  auto* E = new TEdit(&Form);
  E->SetName(Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

// Date, unit price, unit and quantity of the last movement; empty without one.
std::string UltimoMovimentoItem(TClientDataSet& D) {
  // Covers both a query that found no movement and a data set closed by CarregaMovimentos, before
  // any field is read.
  if (!D.Active() || D.IsEmpty()) return "";
  // DisplayText carries the formats set in AfterOpen, so the date, price and quantity look the
  // same here as in the movement grid.
  return D.FieldByName("DATALANCAMENTO").DisplayText() + "  " + D.FieldByName("VALORUNITARIO").DisplayText() + "  " +
         D.FieldByName("CODIGOUNIDADE").DisplayText() + "  " + D.FieldByName("QUANTIDADE").DisplayText();
}

}  // namespace

TConItemEstoque::TConItemEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConItemEstoque");
  SetCaption("Consulta Itens de Estoque");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // Shares the application's connection when there is a client module; without one the form is
  // still built, but with no parent connection.
  if (TDMClient* Cliente = DMClient()) ShCConItensEstoque.ParentConnection = &Cliente->SCGeralLoja;
  ShCConItensEstoque.ChildName = "DMConItensEstoque";
  // Ties each data set to its provider in the same remote module. This must be done before
  // Carrega, as nothing can be opened without a provider.
  for (auto [D, Provedor] :
       {std::pair{&cdsProdutos, "dspProdutos"}, std::pair{&cdsSaldosEstoque, "dspSaldosEstoque"},
        std::pair{&cdsMovimentoEstoque, "dspMovimentoEstoque"},
        std::pair{&cdsUltimoMovtoEstoqueEntrada, "dsUltimoMovtoEstoqueEntrada"},
        std::pair{&cdsUltimoMovtoEstoqueSaida, "dspUltimoMovtoEstoqueSaida"}}) {
    D->RemoteServer = &ShCConItensEstoque;
    D->ProviderName = Provedor;
  }
  // Both formats are read once and copied into the handlers, which run long after the constructor
  // has ended.
  const std::string Quantidade = FormatoQuantidadeConsulta(), Valor = FormatoValorConsulta();
  // Works on the form's own balance data set. It is declared after the data sets in the class, so
  // it is destroyed before them.
  FSaldos = std::make_unique<TSaldosPorEstoque>(*this, cdsSaldosEstoque);
  // These two events drive the cascade while the user moves: another product reloads its balances,
  // another balance row reloads its movements.
  cdsProdutos.AfterScroll = [this](TClientDataSet&) { CarregaSaldos(); };
  cdsSaldosEstoque.AfterScroll = [this](TClientDataSet&) { CarregaMovimentos(); };
  cdsSaldosEstoque.AfterOpen = [Quantidade, Valor](TClientDataSet& D) {
    FormataCampos(D, {{"NSALDOATUALFISICO", Quantidade}, {"CalcSaldoEmpenho", Quantidade},
                      {"NSALDOCOMEMPENHO", Quantidade}, {"NPRECOMEDIO", Valor}});
  };
  // One handler serves the movements and both last-movement sets, which have these three fields in
  // common.
  const auto FormataMovimento = [Quantidade, Valor](TClientDataSet& D) {
    FormataCampos(D, {{"DATALANCAMENTO", "dd/mm/yyyy"}, {"QUANTIDADE", Quantidade}, {"VALORUNITARIO", Valor}});
  };
  cdsMovimentoEstoque.AfterOpen = FormataMovimento;
  cdsUltimoMovtoEstoqueEntrada.AfterOpen = FormataMovimento;
  cdsUltimoMovtoEstoqueSaida.AfterOpen = FormataMovimento;

  GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos,
                      {{"CODIGOPRODUTO", "Código Produto", 130}, {"DESCRICAO", "Descrição", 470}});
  GrdSaldos = Grade(*this, "GrdSaldos", dsSaldosEstoque,
                    {{"DESCRICAOESTOQUE", "Estoque", 180}, {"NSALDOATUALFISICO", "Saldo Físico", 90},
                     {"CalcSaldoEmpenho", "Empenhado", 90}, {"NSALDOCOMEMPENHO", "Saldo Líquido", 90},
                     {"NPRECOMEDIO", "Preco Médio", 90}, {"CUNIDADE", "Un.", 40}, {"CNOMEEMPRESA", "Empresa", 200}});
  GrdMovimento = Grade(*this, "GrdMovimento", dsMovimentoEstoque,
                       {{"DATALANCAMENTO", "Data", 80}, {"DESCRICAO", "Oper.Física", 260},
                        {"QUANTIDADE", "Quantidade", 90}, {"CODIGOUNIDADE", "Unidade", 60},
                        {"VALORUNITARIO", "Valor Unitário", 90}});
  EdPrecoCusto = EditItemEstoque(*this, "EdPrecoCusto");
  EdMinimoEstoque = EditItemEstoque(*this, "EdMinimoEstoque");
  EdMaximoEstoque = EditItemEstoque(*this, "EdMaximoEstoque");
  EdUltimaEntrada = EditItemEstoque(*this, "EdUltimaEntrada");
  EdUltimaSaida = EditItemEstoque(*this, "EdUltimaSaida");
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  // Closes the modal form with mrCancel; since the button is also the cancel button, Esc has the
  // same effect.
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  GrdProdutos->SetHeight(150);
  // The grids are 840 wide in a client area of 860, which leaves 20 for the margins.
  Disposicao.Campo("", *GrdProdutos, 840);
  Disposicao.Linha().Campo("Preço Custo", *EdPrecoCusto, 100);
  Disposicao.Campo("Mínimo", *EdMinimoEstoque, 100);
  Disposicao.Campo("Máximo", *EdMaximoEstoque, 100);
  GrdSaldos->SetHeight(110);
  Disposicao.Linha().Campo("", *GrdSaldos, 840);
  // Puts the totals directly below the balance grid; called elsewhere in this sequence, they would
  // land in another row.
  FSaldos->PoeTotais(Disposicao);
  GrdMovimento->SetHeight(170);
  Disposicao.Linha().Campo("", *GrdMovimento, 840);
  Disposicao.Linha().Campo("Última Entrada", *EdUltimaEntrada, 300);
  Disposicao.Campo("Última Saida", *EdUltimaSaida, 300);
  Disposicao.Linha().Campo("", *BtnSair, 100);
  SetClientWidth(860);
  // The height is known only after the last control has been placed, so this has to stay below the
  // layout calls.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

// Starts the cascade. Only the product filters are used here: the stock, availability and
// consolidation go to the balances, and the period to the movements.
void TConItemEstoque::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  AtribuiParametros(cdsProdutos, {{"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                  {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                  {"sCodigoFamilia", TValor::Texto(Filtros.Familia)},
                                  {"iFK_TipoProduto", TValor::Inteiro32(Filtros.TipoProduto)},
                                  {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                                  {"iFk_Fornecedor", TValor::Inteiro32(Filtros.Fornecedor)},
                                  {"iFk_GrupoProduto", TValor::Inteiro32(Filtros.GrupoProduto)}});
  cdsProdutos.Reabre();
  // Called directly so that the lower levels and the edits are also brought up to date when no
  // product was found, without relying on a scroll event.
  CarregaSaldos();
}

void TConItemEstoque::MostraProduto() {
  const bool Vazio = !cdsProdutos.Active() || cdsProdutos.IsEmpty();
  const std::string Valor = FormatoValorConsulta(), Quantidade = FormatoQuantidadeConsulta();
  // The formats have to be in place before DisplayText is read below, or the edits would show
  // unformatted numbers.
  FormataCampos(cdsProdutos, {{"PRECOCUSTO", Valor}, {"MINIMOESTOQUE", Quantidade}, {"MAXIMOESTOQUE", Quantidade}});
  // With no product the edits are blanked, so they do not keep the figures of an earlier one.
  EdPrecoCusto->SetText(Vazio ? "" : cdsProdutos.FieldByName("PRECOCUSTO").DisplayText());
  EdMinimoEstoque->SetText(Vazio ? "" : cdsProdutos.FieldByName("MINIMOESTOQUE").DisplayText());
  EdMaximoEstoque->SetText(Vazio ? "" : cdsProdutos.FieldByName("MAXIMOESTOQUE").DisplayText());
}

void TConItemEstoque::CarregaSaldos() {
  MostraProduto();
  // Without a product the balances are closed, and CarregaMovimentos, finding them closed, closes
  // the rest and blanks the last entry and exit.
  if (!cdsProdutos.Active() || cdsProdutos.IsEmpty()) {
    cdsSaldosEstoque.Close();
    CarregaMovimentos();
    return;
  }
  const TKvAmbiente& A = KvAmbiente();
  // The balances are asked for as of today, not as of the end of the period, so a query about a
  // past month still shows today's balance.
  AtribuiParametros(cdsSaldosEstoque, {{"iPkEmpresas", TValor::Inteiro32(A.PkEmpresa())},
                                       {"iPkGrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                       {"iPkEstoque", TValor::Inteiro32(Filtros.Estoque)},
                                       {"iPkGradeProduto", TValor::Inteiro32(cdsProdutos.FieldByName("PK").AsInteger())},
                                       {"dLancamento", TValor::Data(Date())},
                                       {"sDisponivelVendas", TValor::Texto(Filtros.DisponivelVendas)},
                                       {"sConsolidado", TValor::Texto(Filtros.Consolidado)}});
  cdsSaldosEstoque.Reabre();
  CarregaMovimentos();
}

void TConItemEstoque::CarregaMovimentos() {
  // Without a balance row there is no stock and company to ask about, so the three data sets are
  // closed and keep no rows of another product.
  if (!cdsSaldosEstoque.Active() || cdsSaldosEstoque.IsEmpty()) {
    for (TKvClientDataSet* D : {&cdsMovimentoEstoque, &cdsUltimoMovtoEstoqueEntrada, &cdsUltimoMovtoEstoqueSaida})
      D->Close();
  } else {
    const TValor Grade = TValor::Inteiro32(cdsProdutos.FieldByName("PK").AsInteger());
    // Stock and company come from the current balance row, not from the filters, since the list
    // may hold several stocks. On a row of stock 4 and company 2, the movements are those of 4 and
    // 2, even with no stock chosen in the selection.
    const TValor Estoque = TValor::Inteiro32(cdsSaldosEstoque.FieldByName("IFK_ESTOQUE").AsInteger());
    const TValor Empresa = TValor::Inteiro32(cdsSaldosEstoque.FieldByName("IFK_EMPRESA").AsInteger());
    AtribuiParametros(cdsMovimentoEstoque, {{"Fk_GradeProduto", Grade}, {"Fk_Empresa", Empresa}, {"Fk_Estoque", Estoque},
                                            {"DataInicial", TValor::Data(Filtros.DataInicial)},
                                            {"DataFinal", TValor::Data(Filtros.DataFinal)}});
    cdsMovimentoEstoque.Reabre();
    for (TKvClientDataSet* D : {&cdsUltimoMovtoEstoqueEntrada, &cdsUltimoMovtoEstoqueSaida}) {
      // The last entry and exit are searched up to today and ignore the period, so they may show a
      // movement that the grid above does not list.
      AtribuiParametros(*D, {{"dDataLcto", TValor::Data(Date())}, {"Fk_GradeProduto", Grade}, {"Fk_Estoque", Estoque},
                             {"Fk_Empresa", Empresa}});
      D->Reabre();
    }
  }
  // Runs for both branches: after a close the function returns an empty text, which clears the
  // edits.
  EdUltimaEntrada->SetText(UltimoMovimentoItem(cdsUltimoMovtoEstoqueEntrada));
  EdUltimaSaida->SetText(UltimoMovimentoItem(cdsUltimoMovtoEstoqueSaida));
}

void AbreSelConsultaItensEstoque(TComponent* Dono) {
  // The pointer destroys the form when the function ends, also if an exception leaves it.
  std::unique_ptr<TSelConsultaItensEstoque> Form(new TSelConsultaItensEstoque(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConItemEstoque(TComponent* Dono, const TFiltrosItemEstoque& Filtros) {
  std::unique_ptr<TConItemEstoque> Form(new TConItemEstoque(Dono));
  // The filters must be in place before Carrega, which sends them as parameters; the defaults
  // would query another selection.
  Form->Filtros = Filtros;
  // The data are loaded under the waiting message before the form is shown, so it appears already
  // filled.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
