/*
 * Queries the stock held in third-party stocks through two modal forms, a selection of filters and
 * a query with three linked grids. The chain goes from the entities to the products of the current
 * entity and then to the movements of the current product. Each level sets its parameters, reopens
 * its data set and calls the next, and the scroll events of the first two repeat this as the user
 * moves. The filters are copied into the query form before Carrega, and each is applied at the
 * level where it belongs. From a movement the user can open its stock entry.
 */
#include "forms/estoque/ConItensEstoqueTerceiros.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"

KV_DEFINE_CLASSE(TSelConItensEstoqueTerceiros, TForm, )
KV_DEFINE_CLASSE(TConItensEstoqueTerceiros, TForm, )

TSelConItensEstoqueTerceiros::TSelConItensEstoqueTerceiros(TComponent* AOwner) : TForm(AOwner) {
  // The creation order below is also the order on the screen, as Disposicao places each control
  // after the one before it.
  SetName("SelConItensEstoqueTerceiros");
  SetCaption("Seleção Consulta Itens Estoque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  DBLCProduto = CaixaFamiliaProduto(*this, Disposicao, "Todos os Produtos");
  // The text for "all" is empty here, unlike in the other boxes, because one stock has to be
  // chosen: its key goes to the queries of all three levels.
  DBLCEstoque = CaixaComDescricao(*this, Disposicao, "DBLCEstoque", "Estoque", "EstoquesTerceiros", 120, "");
  // Marks the box for ValidaCamposObrigatorios, which Consulta calls before it opens the query.
  DBLCEstoque->Kovra()->SetObrigatorio(true);
  EDDataInicial = EditData(*this, Disposicao, "EDDataInicial", "Periodo");
  EDDataFinal = EditData(*this, Disposicao, "EDDataFinal", "a");
  // Gives an early warning only. The user may still go back and alter the initial date, so
  // Consulta repeats the check.
  EDDataFinal->OnExit = [this](TComponent*) { ConfereDatasConsulta(*EDDataInicial, *EDDataFinal); };
  Disposicao.Linha();
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos");
  DBLCEntidade = CaixaComDescricao(*this, Disposicao, "DBLCEntidade", "Cliente / Fornecedor", "ClientesFornecedores",
                                   120, "Todos");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos");
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Reads the controls once, when the user asks for the query; the form that opens works on this
// copy.
TFiltrosItensEstoqueTerceiros TSelConItensEstoqueTerceiros::Filtros() {
  TFiltrosItensEstoqueTerceiros F;
  F.Familia = FamiliaDaCaixa(*DBLCProduto);
  F.Estoque = ChaveDaCaixa(*DBLCEstoque);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Entidade = ChaveDaCaixa(*DBLCEntidade);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.DataInicial = EDDataInicial->LeValorData();
  F.DataFinal = EDDataFinal->LeValorData();
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  return F;
}

void TSelConItensEstoqueTerceiros::Consulta() {
  // Required fields come first, so a missing stock stops the query before the dates are compared.
  if (!ValidaCamposObrigatorios(*this) || !ConfereDatasConsulta(*EDDataInicial, *EDDataFinal)) return;
  AbreConItensEstoqueTerceiros(this, Filtros());
}

// Prepares connection, events, grids and layout but opens no data set; that is left to Carrega,
// once the filters are known.
TConItensEstoqueTerceiros::TConItensEstoqueTerceiros(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConItensEstoqueTerceiros");
  SetCaption("Consulta Itens Estoque - Terceiros");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // The parent connection is set only if the client module exists. The child name selects the
  // remote module that holds the three providers used below.
  if (TDMClient* Cliente = DMClient()) ShCConItensEstoqueTerceiros.ParentConnection = &Cliente->SCGeralLoja;
  ShCConItensEstoqueTerceiros.ChildName = "DMConItensEstoqueTerceiros";
  for (auto [D, Provedor] : {std::pair{&cdsEntidades, "dspEntidades"}, std::pair{&cdsProdutos, "dspProdutos"},
                             std::pair{&cdsMovimento, "dspMovimentoEstoque"}}) {
    D->RemoteServer = &ShCConItensEstoqueTerceiros;
    D->ProviderName = Provedor;
  }
  // Moving to another entity reloads its products, and moving to another product reloads its
  // movements.
  cdsEntidades.AfterScroll = [this](TClientDataSet&) { CarregaProdutos(); };
  cdsProdutos.AfterScroll = [this](TClientDataSet&) { CarregaMovimento(); };
  cdsProdutos.AfterOpen = [](TClientDataSet& D) { FormataCampos(D, {{"SALDOATUAL", FormatoQuantidadeConsulta()}}); };
  // Formats are set on each opening because the data set is reopened whenever the current product
  // changes. The stock total and balance always show 2 decimals and the average price 6, while
  // quantity and unit price follow the general query formats.
  cdsMovimento.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATALANCAMENTO", "dd/mm/yyyy"}, {"QUANTIDADE", FormatoQuantidadeConsulta()},
                      {"VALORUNITARIO", FormatoValorConsulta()}, {"VALORTOTALESTOQUE", "#0.00"},
                      {"SALDOATUAL", "#0.00"}, {"PRECOMEDIO", "#0.000000"}});
  };
  GrdEntidades = Grade(*this, "GrdEntidades", dsEntidades,
                       {{"CODIGO", "Código", 70}, {"NOME", "Nome", 400}, {"NOMEREDUZIDO", "Nome Fantasia", 250}});
  GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos,
                      {{"CODIGOPRODUTO", "Código", 130}, {"DESCRICAO", "Descrição", 480}, {"SALDOATUAL", "Saldo", 100}});
  GrdMovimento = Grade(*this, "GrdMovimento", dsMovimento,
                       {{"DATALANCAMENTO", "Data", 80}, {"LANCAMENTO", "Lançamento", 80}, {"DOCUMENTO", "Documento", 100},
                        {"TIPOENTRADASAIDA", "Tp", 30}, {"QUANTIDADE", "Quantidade", 90},
                        {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORTOTALESTOQUE", "Vlr.Total Estoque", 100},
                        {"SALDOATUAL", "Saldo Atual", 90}, {"PRECOMEDIO", "Preço Médio", 90}});
  // A double click in the grid and the button below lead to the same method, so both obey its
  // check for an empty grid.
  GrdMovimento->OnDblClick = [this](TComponent*) { AbreLancamento(); };
  BtnLancamento = Botao(*this, "BtnLancamento", "Lançamento");
  BtnLancamento->OnClick = [this](TComponent*) { AbreLancamento(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  // The heights are set before each grid is placed, so that the next row starts below its final
  // size.
  GrdEntidades->SetHeight(130);
  Disposicao.Campo("", *GrdEntidades, 840);
  GrdProdutos->SetHeight(150);
  Disposicao.Linha().Campo("", *GrdProdutos, 840);
  GrdMovimento->SetHeight(180);
  Disposicao.Linha().Campo("", *GrdMovimento, 840);
  Disposicao.Linha().Campo("", *BtnLancamento, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientWidth(860);
  // Takes the height reached by the layout, so it has to follow the last control placed.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdEntidades);
}

// Loads the first level. Only company, stock and entity narrow the entities; family, type, brand
// and group are sent with the products, so an entity can be listed and still show no product under
// these filters.
void TConItensEstoqueTerceiros::Carrega() {
  AtribuiParametros(cdsEntidades, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                   {"iFK_Estoque", TValor::Inteiro32(Filtros.Estoque)},
                                   {"iFK_Entidades", TValor::Inteiro32(Filtros.Entidade)},
                                   {"iFK_GradeProduto", TValor::Inteiro32(0)}});
  cdsEntidades.Reabre();
  // The direct call also covers an empty entity list, where the lower grids must be closed.
  CarregaProdutos();
}

void TConItensEstoqueTerceiros::CarregaProdutos() {
  // Both lower levels are closed here, because the method returns before CarregaMovimento could
  // close the last one.
  if (!cdsEntidades.Active() || cdsEntidades.IsEmpty()) {
    cdsProdutos.Close();
    cdsMovimento.Close();
    return;
  }
  // The entity is the current row of the first grid, not Filtros.Entidade, which has already
  // served to narrow that grid. With no entity chosen and the cursor on the one with key 7, the
  // products are those of 7.
  AtribuiParametros(cdsProdutos, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                  {"iFK_Estoque", TValor::Inteiro32(Filtros.Estoque)},
                                  {"iFK_Entidades", TValor::Inteiro32(cdsEntidades.FieldByName("PK").AsInteger())},
                                  {"iFK_GradeProduto", TValor::Inteiro32(0)},
                                  {"sCodigoFamilia", TValor::Texto(Filtros.Familia)},
                                  {"iFK_TipoProduto", TValor::Inteiro32(Filtros.TipoProduto)},
                                  {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                                  {"iFk_GrupoProduto", TValor::Inteiro32(Filtros.GrupoProduto)}});
  cdsProdutos.Reabre();
  CarregaMovimento();
}

void TConItensEstoqueTerceiros::CarregaMovimento() {
  // Products are open with rows only while there is a current entity, so past this check both keys
  // read below have a row to come from.
  if (!cdsProdutos.Active() || cdsProdutos.IsEmpty()) {
    cdsMovimento.Close();
    return;
  }
  // The period is applied at this level alone; entities and products are listed whatever the dates
  // are.
  AtribuiParametros(cdsMovimento, {{"iFk_GradeProduto", TValor::Inteiro32(cdsProdutos.FieldByName("PK").AsInteger())},
                                   {"iFk_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                   {"iFk_Estoque", TValor::Inteiro32(Filtros.Estoque)},
                                   {"iFk_Entidades", TValor::Inteiro32(cdsEntidades.FieldByName("PK").AsInteger())},
                                   {"dInicial", TValor::Data(Filtros.DataInicial)},
                                   {"dFinal", TValor::Data(Filtros.DataFinal)}});
  cdsMovimento.Reabre();
}

void TConItensEstoqueTerceiros::AbreLancamento() {
  // A double click can happen on an empty grid, where there is no movement key to pass on.
  if (!cdsMovimento.Active() || cdsMovimento.IsEmpty()) return;
  // The routine is opened by name with the key of the current movement, so this form does not
  // depend on the other form's class.
  AbreRotinaNomeada("AbreCadLancamentoEstoque", this, cdsMovimento.FieldByName("PK").AsInteger());
  // Reads the movements again once the call returns, so that a change made to the entry shows in
  // the grid.
  CarregaMovimento();
}

// Rights are applied between construction and display, as the controls must exist first and should
// not appear before that.
void AbreSelConItensEstoqueTerceiros(TComponent* Dono) {
  std::unique_ptr<TSelConItensEstoqueTerceiros> Form(new TSelConItensEstoqueTerceiros(Dono));
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}

// The order matters: filters, then load, then display. Carrega reads Filtros, and the form is
// shown with its three grids already loaded. The local pointer destroys the form on return.
void AbreConItensEstoqueTerceiros(TComponent* Dono, const TFiltrosItensEstoqueTerceiros& Filtros) {
  std::unique_ptr<TConItensEstoqueTerceiros> Form(new TConItensEstoqueTerceiros(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
