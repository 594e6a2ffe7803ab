/*
 * Asks for filters in a dialog, then shows three linked grids in which a customer, a product and
 * their invoice lines narrow one another down. The two consultations differ in which of the upper
 * grids is the master, in their columns and in the remote module they read. One base class serves
 * both through references to the master and middle datasets, reading downward from Carrega to
 * CarregaMeio to CarregaNotas. Scroll events enter that chain one level below the grid that moved.
 * Filtros must be filled before Carrega, because each read takes its parameters from it.
 */
#include "forms/faturamento/ConProdutosPorCliente.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConProdutosPorCliente, TForm, )
KV_DEFINE_CLASSE(TConClientesProdutos, TForm, )
KV_DEFINE_CLASSE(TConProdutosPorCliente, TConClientesProdutos, )
KV_DEFINE_CLASSE(TConClientesPorProdutos, TConClientesProdutos, )

namespace {

// Asks the store for its decimals on each call, so the format is settled when a dataset opens, not
// when the form is built.
std::string FormatoValores() { return FormatoDecimais(DecimaisValoresLoja()); }
std::string FormatoQuantidade() { return FormatoDecimais(DecimaisQtdeSaidaLoja()); }

}  // namespace

// Modo must be 0 or 1. The caption tests only for 1, while Consulta opens a form for exactly these
// two values, so a new mode needs a branch in both places.
TSelConProdutosPorCliente::TSelConProdutosPorCliente(TComponent* AOwner, int Modo) : TForm(AOwner), Modo(Modo) {
  SetName("SelConProdutosPorCliente");
  SetCaption(std::string("Seleção Consulta de ") + (Modo == 1 ? "Clientes por Produto" : "Produtos por Cliente"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(440);

  TDisposicao Disposicao(*this, 110, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Final");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCFornecedor = CaixaLookup(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores");
  DBLCConceito = CaixaLookup(*this, Disposicao, "DBLCConceito", "Conceito", "TipoConceitoEntidades");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes");
  DBLCTipoProduto = CaixaLookup(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto");

  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Returns without opening anything when the required-field check fails. Otherwise it fills a fresh
// filter set from the controls on each press, so nothing carries over from an earlier run.
void TSelConProdutosPorCliente::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  TFiltrosProdutosCliente F;
  F.Cliente = ChaveDaCaixa(*DBLCCliente);
  F.Conceito = ChaveDaCaixa(*DBLCConceito);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.GrupoCliente = ChaveDaCaixa(*DBLCGrupoCliente);
  F.Inicial = EDInicial->LeValorData();
  F.Final = EDFinal->LeValorData();
  if (Modo == 0) AbreConProdutosPorCliente(this, F);
  if (Modo == 1) AbreConClientesPorProdutos(this, F);
}

// FMestre and FMeio are bound here for the life of the form: with PorCliente true the master is
// cdsClientes and the middle one cdsProdutos, with false they swap. The datasets are declared
// before the references in the class, so they already exist when bound.
TConClientesProdutos::TConClientesProdutos(TComponent* AOwner, bool PorCliente)
    : TForm(AOwner),
      FPorCliente(PorCliente),
      FMestre(PorCliente ? cdsClientes : cdsProdutos),
      FMeio(PorCliente ? cdsProdutos : cdsClientes) {
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(780);
  // Without a client data module the connection gets no parent here, and the form is still built.
  if (TDMClient* Cliente = DMClient()) ShCConsulta.ParentConnection = &Cliente->SCGeralLoja;
  ShCConsulta.ChildName = PorCliente ? "DMConProdutosPorCliente" : "DMConClientesPorProduto";
  for (auto [D, Provedor] : {std::pair{&cdsClientes, "dspClientes"}, std::pair{&cdsProdutos, "dspProdutos"},
                             std::pair{&cdsNotas, "dspProdutosPorNota"}}) {
    D->RemoteServer = &ShCConsulta;
    D->ProviderName = Provedor;
  }
  // The handlers hang on the roles, not on cdsClientes or cdsProdutos, so one wiring serves both
  // directions. cdsNotas is the last level and needs no scroll handler.
  FMestre.AfterScroll = [this](TClientDataSet&) { CarregaMeio(); };
  FMeio.AfterScroll = [this](TClientDataSet&) { CarregaNotas(); };
  // Formats are applied after opening because the fields must exist by then, and they are applied
  // again whenever the dataset is reopened.
  cdsProdutos.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"PRECOCUSTO", FormatoValores()}, {"QUANTIDADEITEM", FormatoQuantidade()}, {"VALORTOTAL", "#0.00"}});
  };
  cdsClientes.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"QUANTIDADEITEM", FormatoQuantidade()}, {"VALORTOTAL", "#0.00"}});
  };
  cdsNotas.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yy"}, {"QUANTIDADEITEM", FormatoQuantidade()},
                      {"VALORUNITARIO", FormatoValores()}, {"ALIQUOTAICMS", "#0.00"}, {"VALORICMS", "#0.00"},
                      {"ALIQUOTAIPI", "#0.00"}, {"VALORIPI", "#0.00"}, {"VALORTOTAL", "#0.00"}});
  };

  // Quantity and total value sit on the middle grid in either layout, since they belong to the
  // pair formed by the master's row and the row below it. The master shows what identifies it,
  // plus the cost price when it holds products.
  if (PorCliente) {
    GrdClientes = Grade(*this, "GrdClientes", dsClientes, {{"CODIGO", "Código", 70}, {"NOME", "Cliente", 400}});
    GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos,
                        {{"CODIGOPRODUTO", "Produto", 110}, {"DESCRICAO", "Descrição", 300},
                         {"PRECOCUSTO", "Preço Custo", 90}, {"QUANTIDADEITEM", "Quantidade", 90},
                         {"VALORTOTAL", "Valor Total", 100}});
  } else {
    GrdProdutos = Grade(*this, "GrdProdutos", dsProdutos,
                        {{"CODIGOPRODUTO", "Produto", 110}, {"DESCRICAO", "Descrição", 300},
                         {"PRECOCUSTO", "Preço Custo", 90}});
    GrdClientes = Grade(*this, "GrdClientes", dsClientes,
                        {{"NOME", "Cliente", 400}, {"QUANTIDADEITEM", "Quantidade", 90}, {"VALORTOTAL", "Valor Total", 100}});
  }
  GrdNotas = Grade(*this, "GrdNotas", dsNotas,
                   {{"CODIGONOTA", "Nota", 70}, {"CODSERIENOTA", "Série", 45}, {"DATAEMISSAO", "Emissão", 70},
                    {"QUANTIDADEITEM", "Quantidade", 80}, {"VALORUNITARIO", "Valor Unitário", 90},
                    {"ALIQUOTAICMS", "% ICMS", 55}, {"VALORICMS", "Valor ICMS", 80}, {"ALIQUOTAIPI", "% IPI", 55},
                    {"VALORIPI", "Valor IPI", 80}, {"VALORTOTAL", "Valor Total", 90}});
  BtnCliente = Botao(*this, "BtnCliente", "&Cliente");
  BtnProduto = Botao(*this, "BtnProduto", "&Produto");
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnCliente->OnClick = [this](TComponent*) { AbreCliente(); };
  BtnProduto->OnClick = [this](TComponent*) { AbreProduto(); };
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  GrdClientes->OnDblClick = [this](TComponent*) { AbreCliente(); };
  GrdProdutos->OnDblClick = [this](TComponent*) { AbreProduto(); };
  GrdNotas->OnDblClick = [this](TComponent*) { AbreNota(); };

  TDisposicao Disposicao(*this, 0);
  // The stacking order repeats the reading order, so each grid stands above the one it feeds.
  const std::vector<TKvDbGrid*> Grades = PorCliente ? std::vector<TKvDbGrid*>{GrdClientes, GrdProdutos, GrdNotas}
                                                    : std::vector<TKvDbGrid*>{GrdProdutos, GrdClientes, GrdNotas};
  for (TKvDbGrid* G : Grades) {
    Disposicao.Campo("", *G, 760);
    G->SetHeight(150);
    Disposicao.Linha();
  }
  Disposicao.Campo("", *BtnCliente, 100);
  Disposicao.Campo("", *BtnProduto, 100);
  Disposicao.Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
}

// Gives any of the three datasets the same eleven parameters: the company, the two dates and eight
// keys. For the lower levels the customer and product keys set here are only a starting value,
// which the callers then replace with the current row's.
void TConClientesProdutos::AtribuiFiltros(TKvClientDataSet& DataSet) {
  AtribuiParametros(DataSet, {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                              {"dEmissaoInicial", TValor::Data(Filtros.Inicial)},
                              {"dEmissaoFinal", TValor::Data(Filtros.Final)},
                              {"iFK_Entidades", TValor::Inteiro32(Filtros.Cliente)},
                              {"iFK_GrupoClientes", TValor::Inteiro32(Filtros.GrupoCliente)},
                              {"iFK_TipoConceito", TValor::Inteiro32(Filtros.Conceito)},
                              {"iFK_GradeProdutos", TValor::Inteiro32(Filtros.Produto)},
                              {"iFK_Marcas", TValor::Inteiro32(Filtros.Marca)},
                              {"iFK_TipoProduto", TValor::Inteiro32(Filtros.TipoProduto)},
                              {"iFK_Grupo", TValor::Inteiro32(Filtros.GrupoProduto)},
                              {"iFK_Fornecedor", TValor::Inteiro32(Filtros.Fornecedor)}});
}

void TConClientesProdutos::Carrega() {
  AtribuiFiltros(FMestre);
  FMestre.Reabre();
  // Called outright so the lower grids are filled, or closed when nothing was found, without
  // relying on a scroll event at opening.
  CarregaMeio();
}

void TConClientesProdutos::CarregaMeio() {
  // cdsNotas is closed here too because the early return skips CarregaNotas, and its old rows
  // would otherwise stay on screen under an empty master.
  if (!FMestre.Active() || FMestre.IsEmpty()) {
    FMeio.Close();
    cdsNotas.Close();
    return;
  }
  // The general filters go first and the row's key second; reversed, the filter would overwrite
  // the key. With Filtros.Cliente 0 and the master on customer 57, iFK_Entidades is set to 0 and
  // then to 57, so the products asked for are that customer's.
  AtribuiFiltros(FMeio);
  if (FPorCliente)
    AtribuiParametros(FMeio, {{"iFK_Entidades", TValor::Inteiro32(cdsClientes.FieldByName("PK").AsInteger())}});
  else
    AtribuiParametros(FMeio, {{"iFK_GradeProdutos", TValor::Inteiro32(cdsProdutos.FieldByName("PKGRADE").AsInteger())}});
  FMeio.Reabre();
  CarregaNotas();
}

// Both keys are read by dataset name, since an invoice read needs one customer and one product
// whichever is on top. A middle dataset with rows implies a master row, because CarregaMeio closes
// it otherwise.
void TConClientesProdutos::CarregaNotas() {
  if (!FMeio.Active() || FMeio.IsEmpty()) {
    cdsNotas.Close();
    return;
  }
  AtribuiFiltros(cdsNotas);
  AtribuiParametros(cdsNotas, {{"iFK_Entidades", TValor::Inteiro32(cdsClientes.FieldByName("PK").AsInteger())},
                               {"iFK_GradeProdutos", TValor::Inteiro32(cdsProdutos.FieldByName("PKGRADE").AsInteger())}});
  cdsNotas.Reabre();
}

void TConClientesProdutos::AbreCliente() {
  if (cdsClientes.Active() && !cdsClientes.IsEmpty())
    AbreRotinaNomeada("AbreCadClientes", this, cdsClientes.FieldByName("PK").AsInteger());
}

// Passes PKPRODUTO, the product, and not PKGRADE, the grid item on which the queries filter.
void TConClientesProdutos::AbreProduto() {
  if (cdsProdutos.Active() && !cdsProdutos.IsEmpty())
    AbreRotinaNomeada("AbreCadProdutos", this, {cdsProdutos.FieldByName("PKPRODUTO").AsInteger(), 1});
}

// The rows here reach their invoice through FK_NOTAFISCALSAIDA, so that key is passed and not one
// of the row itself.
void TConClientesProdutos::AbreNota() {
  if (cdsNotas.Active() && !cdsNotas.IsEmpty())
    AbreRotinaNomeada("AbreCadNotaFiscalSaida", this, {cdsNotas.FieldByName("FK_NOTAFISCALSAIDA").AsInteger(), 0, 0});
}

TConProdutosPorCliente::TConProdutosPorCliente(TComponent* AOwner) : TConClientesProdutos(AOwner, true) {
  SetName("ConProdutosPorCliente");
  SetCaption("Consulta de Produtos Por Cliente");
}

TConClientesPorProdutos::TConClientesPorProdutos(TComponent* AOwner) : TConClientesProdutos(AOwner, false) {
  SetName("ConClientesPorProdutos");
  SetCaption("Consulta de Clientes Por Produtos");
}

namespace {

// Takes ownership of the form and destroys it on return. The filters go in before Carrega reads
// them, and the load precedes the modal display so the form appears with its grids filled. The
// lambda holds Form by reference, so it must not be kept beyond this call.
void AbreConsulta(std::unique_ptr<TConClientesProdutos> Form, const TFiltrosProdutosCliente& Filtros) {
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Preparando Consulta.", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

}  // namespace

void AbreSelConProdutosPorCliente(TComponent* Dono, int Modo) {
  std::unique_ptr<TSelConProdutosPorCliente> Form(new TSelConProdutosPorCliente(Dono, Modo));
  ExibeModal(*Form);
}

void AbreConProdutosPorCliente(TComponent* Dono, const TFiltrosProdutosCliente& Filtros) {
  AbreConsulta(std::make_unique<TConProdutosPorCliente>(Dono), Filtros);
}

void AbreConClientesPorProdutos(TComponent* Dono, const TFiltrosProdutosCliente& Filtros) {
  AbreConsulta(std::make_unique<TConClientesPorProdutos>(Dono), Filtros);
}
