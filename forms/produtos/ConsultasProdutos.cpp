/*
 * Runs the price and product queries, each as a filter dialog followed by a master grid with a
 * detail grid. A dialog's Consulta checks the input, gathers it into a filter structure and hands
 * it to AbreConsulta, which picks the query form by Modo. Exibe creates that form, stores the
 * filters and only then calls Carrega, because the parameter methods read them. TConMestreDetalhe
 * holds the shared mechanics, while the derived classes supply providers, columns, parameters and
 * what the buttons open. The filters stay in use after loading, as each move in the master queries
 * the detail again with them.
 */
#include "forms/produtos/ConsultasProdutos.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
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
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaPrecos, TForm, )
KV_DEFINE_CLASSE(TSelConProdutos, TForm, )
KV_DEFINE_CLASSE(TConMestreDetalhe, TForm, )
KV_DEFINE_CLASSE(TConPrecosTabela, TConMestreDetalhe, )
KV_DEFINE_CLASSE(TConPrecosProdutos, TConMestreDetalhe, )
KV_DEFINE_CLASSE(TConFornecedoresProduto, TConMestreDetalhe, )
KV_DEFINE_CLASSE(TConProdutosFornecedor, TConMestreDetalhe, )
KV_DEFINE_CLASSE(TConProdutosMarca, TConMestreDetalhe, )
KV_DEFINE_CLASSE(TConProdutosGrupoProdutos, TConMestreDetalhe, )

namespace {

// The providers take these switches as text parameters, so the filters carry "S" or "N" instead of
// a bool.
std::string Flag(const TKvCheckBox& Caixa) { return Caixa.Checked() ? "S" : "N"; }

// The typed beginning of a product code; the box takes any text.
TKvDbLookupComboBox* CaixaFamilia(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption,
                                  const char* Lookup) {
  TKvDbLookupComboBox* Caixa = CaixaLookup(Form, Disposicao, Nome, Caption, Lookup);
  // The text need not match a row of the lookup, because Familia reads what was typed and not a
  // key.
  Caixa->RelacionamentoObrigatorio = false;
  Caixa->ConfirmaNaoRelacionamento = false;
  return Caixa;
}

// An empty box gives an empty text, which goes to the provider as it is.
std::string Familia(TKvDbLookupComboBox& Caixa) { return Utf8::Apara(Caixa.LeText()); }

// The grid is created with the form as its owner and is not yet placed; the caller gives it its
// position and height. Columns appear in the order of the list.
TKvDbGrid* GradeConsulta(TForm& Form, const char* Nome, TDataSource& Fonte, const std::vector<TColunaConsulta>& Colunas) {
  auto* G = new TKvDbGrid(&Form);
  G->SetName(Nome);
  G->SetDataSource(&Fonte);
  for (const TColunaConsulta& C : Colunas) {
    TColumn* Coluna = G->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  return G;
}

std::string FormatoValores() { return FormatoDecimais(DecimaisValoresLoja()); }

// The list has two spellings of the commission because this function serves two queries: the
// detail by table brings PERCOMISSAO and the detail by product PERCCOMISSAO. Dropping either one
// leaves that query's percentage without its four decimals.
void FormataPrecos(TClientDataSet& D) {
  FormataCampos(D, {{"PRECOPRODUTO", FormatoValores()}, {"ATUALIZACAO", "dd/mm/yy"}, {"PERCOMISSAO", "#0.0000"},
                    {"PERCCOMISSAO", "#0.0000"}});
}

// Shared by the two queries that relate products and suppliers, whose details both bring the last
// purchase.
void FormataFornecimento(TClientDataSet& D) {
  FormataCampos(D, {{"DATAULTIMACOMPRA", "dd/mm/yy"}, {"PRECOULTIMACOMPRA", FormatoValores()}});
}

// Indexed by Modo, so the order has to match the cases of AbreConProdutos: 0 suppliers of
// products, 1 products of suppliers, 2 brands, 3 product groups.
const char* const TitulosConProdutos[] = {"Fornecedores dos Produtos", "Produtos dos Fornecedores",
                                          "Produtos das Marcas", "Produtos dos Grupos de Produtos"};

TValor Inteiro(int Valor) { return TValor::Inteiro32(Valor); }
TValor Texto(const std::string& Valor) { return TValor::Texto(Valor); }

}  // namespace

TSelConsultaPrecos::TSelConsultaPrecos(TComponent* AOwner, int Modo) : TForm(AOwner), Modo(Modo) {
  SetName("SelConsultaPrecos");
  SetCaption("Seleção Consulta Preços");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(440);
  TDisposicao Disposicao(*this, 130, 16);
  DBLCFamilia = CaixaFamilia(*this, Disposicao, "DBLCFamilia", "Família", "ProdutosAtivos");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCTabelaInicial = CaixaLookup(*this, Disposicao, "DBLCTabelaInicial", "Tabela Preço Inicial", "TabelaPrecoVenda");
  DBLCTabelaFinal = CaixaLookup(*this, Disposicao, "DBLCTabelaFinal", "Tabela Preço  Final", "TabelaPrecoVenda");
  DBLCFornecedor = CaixaLookup(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  Disposicao.Linha();
  CKInativos = CaixaMarcacao(*this, Disposicao, "CKInativos", "Inclui Inativos", false, 130);
  CKComercializado = CaixaMarcacao(*this, Disposicao, "CKComercializado", "Comercializado", true, 130);
  CKServico = CaixaMarcacao(*this, Disposicao, "CKServico", "Serviço", true, 130);
  // Inside the lambda a bare Modo would name the constructor's parameter, which is not captured
  // and is gone when the button is pressed; this->Modo reads the member. A value other than 0 or 1
  // opens nothing.
  AbreConsulta = [this](const TFiltrosConsultaPrecos& F) {
    if (this->Modo == 0) AbreConPrecosTabela(this, F);
    if (this->Modo == 1) AbreConPrecosProdutos(this, F);
  };
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConsultaPrecos::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // At least one of the two product types has to be marked. Otherwise the user gets a message, the
  // focus goes to the first box and no query is opened.
  if (!CKComercializado->Checked() && !CKServico->Checked()) {
    Mensagem("Tipo de Produto não definido.", 1);
    FocusControl(CKComercializado);
    return;
  }
  TFiltrosConsultaPrecos F;
  // The table range is sent by code, as the providers take a first and a last code (iCodTabIni,
  // iCodTabFim). The group, supplier and brand below are sent by key.
  F.TabelaInicial = CodigoDigitado(*DBLCTabelaInicial);
  F.TabelaFinal = CodigoDigitado(*DBLCTabelaFinal);
  F.Familia = Familia(*DBLCFamilia);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.IncluiInativos = Flag(*CKInativos);
  F.Comercializado = Flag(*CKComercializado);
  F.Servico = Flag(*CKServico);
  AbreConsulta(F);
}

TSelConProdutos::TSelConProdutos(TComponent* AOwner, int Modo) : TForm(AOwner), Modo(Modo) {
  SetName("SelConProdutos");
  // A Modo outside 0 to 3 takes the first title instead of reading past the array: 5 is titled
  // like 0.
  SetCaption(std::string("Seleção Consulta ") + TitulosConProdutos[Modo >= 0 && Modo <= 3 ? Modo : 0]);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(440);
  TDisposicao Disposicao(*this, 130, 16);
  DBLCProduto = CaixaFamilia(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCFornecedor = CaixaLookup(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  // The queries by brand and by product group have no supplier group parameter, so in modes 2 and
  // 3 the box is created without a lookup and hidden. The member still points to a control in
  // every mode.
  if (Modo == 2 || Modo == 3) {
    // No row of its own: the boxes below close the gap.
    DBLCGrupoFornecedor = new TKvDbLookupComboBox(this);
    DBLCGrupoFornecedor->SetName("DBLCGrupoFornecedor");
    DBLCGrupoFornecedor->SetVisible(false);
  } else {
    DBLCGrupoFornecedor =
        CaixaLookup(*this, Disposicao, "DBLCGrupoFornecedor", "Grupo de Fornecedor", "GrupoFornecedores");
  }
  DBLCTipoProduto = CaixaLookup(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto");
  Disposicao.Linha();
  CKInativos = CaixaMarcacao(*this, Disposicao, "CKInativos", "Incluir Inativos", false, 130);
  // The dialog passes itself as the owner of the query form, and this->Modo is needed here for the
  // same reason as in TSelConsultaPrecos.
  AbreConsulta = [this](const TFiltrosConProdutos& F) { AbreConProdutos(this, this->Modo, F); };
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConProdutos::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  TFiltrosConProdutos F;
  F.Familia = Familia(*DBLCProduto);
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  // The hidden box has no lookup behind it, so it is not read and the filter gets 0, the key that
  // stands for no choice.
  F.GrupoFornecedor = Modo == 2 || Modo == 3 ? 0 : ChaveDaCaixa(*DBLCGrupoFornecedor);
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.Inativos = Flag(*CKInativos);
  AbreConsulta(F);
}

// Only builds the form and opens no dataset. During this constructor the derived part does not
// exist yet, so its parameter methods could not be reached, and the filters are assigned even
// later. That is why loading is a separate step, Carrega.
TConMestreDetalhe::TConMestreDetalhe(TComponent* AOwner, const Definicao& D) : TForm(AOwner) {
  SetName(D.Nome);
  SetCaption(D.Caption);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(720);
  if (TDMClient* Cliente = DMClient()) ShCConsulta.ParentConnection = &Cliente->SCGeralLoja;
  ShCConsulta.ChildName = D.Modulo;
  cdsMestre.RemoteServer = &ShCConsulta;
  cdsMestre.ProviderName = D.ProvedorMestre;
  cdsDetalhe.RemoteServer = &ShCConsulta;
  cdsDetalhe.ProviderName = D.ProvedorDetalhe;
  // Every move in the master grid queries the server for the new row's detail.
  cdsMestre.AfterScroll = [this](TClientDataSet&) { CarregaDetalhe(); };

  GrdMestre = GradeConsulta(*this, "GrdMestre", dsMestre, D.ColunasMestre);
  GrdDetalhe = GradeConsulta(*this, "GrdDetalhe", dsDetalhe, D.ColunasDetalhe);
  // Gives a grid and its button the same action, so the button, a double click and Enter all open
  // the registration of the current row.
  const auto Liga = [this](TKvDbGrid& Grade, TButton*& Saida, const char* Nome, const char* Caption, bool Mestre) {
    // Without a caption there is no button and the grid does not react to a double click or Enter,
    // as in the two price queries. Saida is then left untouched and has to be null already for the
    // layout below.
    if (!Caption) return;
    Saida = Botao(*this, Nome, Caption);
    // Captures by value because the handlers run long after Liga has returned and its parameters
    // are gone. AbreMestre and AbreDetalhe are looked up at the click, when the derived form is
    // complete.
    const auto Pressiona = [this, Mestre] {
      if (Mestre) AbreMestre();
      else AbreDetalhe();
    };
    Saida->OnClick = [Pressiona](TComponent*) { Pressiona(); };
    Grade.OnDblClick = [Pressiona](TComponent*) { Pressiona(); };
    Grade.OnKeyDown = [Pressiona](TComponent*, uint16_t& Key, TShiftState) {
      if (Key == Teclas::VK_RETURN) Pressiona();
    };
  };
  Liga(*GrdMestre, BtnMestre, "BtnMestre", D.BotaoMestre, true);
  Liga(*GrdDetalhe, BtnDetalhe, "BtnDetalhe", D.BotaoDetalhe, false);
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  for (TKvDbGrid* G : {GrdMestre, GrdDetalhe}) {
    Disposicao.Campo("", *G, 700);
    G->SetHeight(180);
    Disposicao.Linha();
  }
  // Skips the buttons that Liga did not create, so the remaining ones close up.
  for (TButton* B : {BtnMestre, BtnDetalhe, BtnSair})
    if (B) Disposicao.Campo("", *B, 100);
  SetClientHeight(Disposicao.Altura());
}

void TConMestreDetalhe::Parametros(TKvClientDataSet& DataSet,
                                   std::initializer_list<std::pair<const char*, TValor>> Valores) {
  AtribuiParametros(DataSet, Valores);
}

// Needs the filters to be assigned already. The master comes first, because the detail's
// parameters are taken from its current row.
void TConMestreDetalhe::Carrega() {
  ParametrosMestre();
  cdsMestre.Reabre();
  // Called directly so that the detail does not depend on the reopening to report a scroll; with
  // an empty master it also closes a detail left from an earlier load.
  CarregaDetalhe();
}

void TConMestreDetalhe::CarregaDetalhe() {
  // Without a master row there is no key to query by, and closing the detail keeps rows of a
  // previous master off the screen.
  if (!cdsMestre.Active() || cdsMestre.IsEmpty()) {
    cdsDetalhe.Close();
    return;
  }
  // Set again on each load, since ChaveMestre reads the row the master is on now.
  ParametrosDetalhe();
  cdsDetalhe.Reabre();
}

// Returns 0 when there is no current row, which the opening functions below take as nothing to
// open. Each master provider therefore has to bring its key in a column called PK.
int TConMestreDetalhe::ChaveMestre() const {
  if (!cdsMestre.Active() || cdsMestre.IsEmpty()) return 0;
  return cdsMestre.FieldByName("PK").AsInteger();
}

// The detail's counterpart of ChaveMestre, with the same 0 for no row. The key column can be
// named, and the forms below rely on the declared default.
int TConMestreDetalhe::ChaveDetalhe(const char* Campo) const {
  if (!cdsDetalhe.Active() || cdsDetalhe.IsEmpty()) return 0;
  return cdsDetalhe.FieldByName(Campo).AsInteger();
}

namespace {

int Empresa() { return KvAmbiente().PkEmpresa(); }
int GrupoEmpresas() { return KvAmbiente().PkGrupoEmpresas; }

// Key 0 comes from an empty grid, so pressing the button there does nothing.
void AbreProduto(TComponent* Dono, int Chave) {
  if (Chave) AbreRotinaNomeada("AbreCadProdutos", Dono, {Chave, 1});
}

// Same rule for key 0, for the routines that take the key alone.
void AbreNaRotina(const char* Rotina, TComponent* Dono, int Chave) {
  if (Chave) AbreRotinaNomeada(Rotina, Dono, Chave);
}

const std::vector<TColunaConsulta> ColunasFornecimento{{"CODIGO", "Código", 70},
                                                       {"NOME", "Nome Fornecedor", 250},
                                                       {"REFERENCIA", "Referência", 110},
                                                       {"DATAULTIMACOMPRA", "Data Compra", 80},
                                                       {"PRECOULTIMACOMPRA", "Último Preço", 90},
                                                       {"MINIMOFORNECIDO", "Mín.Fornec.", 80}};
// Used as the master where products come first and as the detail of the queries by brand and by
// product group, so a change here shows in four forms.
const std::vector<TColunaConsulta> ColunasProdutos{{"CODIGOPRODUTO", "Código Produto", 130},
                                                   {"DESCRICAO", "Descrição Produto", 400}};

}  // namespace

// Lists price tables above and the products of the selected table with their prices below. No
// button captions are given, so nothing can be opened from the grids. The designated initializers,
// here and in the other forms, must keep the order in which Definicao declares its fields.
TConPrecosTabela::TConPrecosTabela(TComponent* AOwner)
    : TConMestreDetalhe(AOwner, {.Nome = "ConPrecosTabela",
                                 .Caption = "Consulta Preços Por Tabela",
                                 .Modulo = "DMConPrecoPorTabela",
                                 .ProvedorMestre = "dspConTabelasPreco",
                                 .ProvedorDetalhe = "dspConTabPrecoProdutos",
                                 .ColunasMestre = {{"CODIGOTABELAPRECO", "Código Tabela", 90},
                                                   {"DESCRICAO", "Descrição Tabela", 300}},
                                 .ColunasDetalhe = {{"CODIGOPRODUTO", "Código Produto", 120},
                                                    {"DESCRICAO", "Descrição Produto", 280},
                                                    {"PRECOPRODUTO", "Preço", 90},
                                                    {"ATUALIZACAO", "Atualização", 75},
                                                    {"PERCOMISSAO", "% Comissão", 75}}}) {
  // Runs at every opening, so the formats are applied again for each table the user moves to.
  cdsDetalhe.AfterOpen = FormataPrecos;
}

// Only the range of table codes narrows the master; the product filters act on the detail.
void TConPrecosTabela::ParametrosMestre() {
  Parametros(cdsMestre, {{"iFK_Empresas", Inteiro(Empresa())},
                         {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                         {"iCodTabIni", Inteiro(Filtros.TabelaInicial)},
                         {"iCodTabFim", Inteiro(Filtros.TabelaFinal)}});
}

// Links the detail to the master through iFk_Tabela, the key of the current table. Parameter names
// belong to each provider and are not uniform: this one has sComercializados, while the query by
// product has sComercializado.
void TConPrecosTabela::ParametrosDetalhe() {
  Parametros(cdsDetalhe, {{"iFK_Empresas", Inteiro(Empresa())},
                          {"iFk_Tabela", Inteiro(ChaveMestre())},
                          {"sCodigoFamilia", Texto(Filtros.Familia)},
                          {"iFk_GrupoProdutos", Inteiro(Filtros.GrupoProduto)},
                          {"iFK_Fornecedor", Inteiro(Filtros.Fornecedor)},
                          {"iFk_Marca", Inteiro(Filtros.Marca)},
                          {"sIncluiInativos", Texto(Filtros.IncluiInativos)},
                          {"sComercializados", Texto(Filtros.Comercializado)},
                          {"sServico", Texto(Filtros.Servico)}});
}

// The reverse of TConPrecosTabela: products above, and below them the tables that hold a price for
// the selected product.
TConPrecosProdutos::TConPrecosProdutos(TComponent* AOwner)
    : TConMestreDetalhe(AOwner, {.Nome = "ConPrecosProdutos",
                                 .Caption = "Consulta Precos do produto",
                                 .Modulo = "DMConPrecosPrduto",
                                 .ProvedorMestre = "dspConPrecoProdutos",
                                 .ProvedorDetalhe = "dspConPrecoProdutosTabelas",
                                 .ColunasMestre = ColunasProdutos,
                                 .ColunasDetalhe = {{"CODIGOTABELAPRECO", "Codigo", 70},
                                                    {"DESCRICAO", "Descrição Tabela", 280},
                                                    {"PRECOPRODUTO", "Preço", 90},
                                                    {"ATUALIZACAO", "Atualização", 75},
                                                    {"PERCCOMISSAO", "% Comissão", 75}}}) {
  cdsDetalhe.AfterOpen = FormataPrecos;
}

// Here the product filters choose the master rows, and the range of table codes is left to the
// detail.
void TConPrecosProdutos::ParametrosMestre() {
  Parametros(cdsMestre, {{"iFK_Empresas", Inteiro(Empresa())},
                         {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                         {"sCodigoFamilia", Texto(Filtros.Familia)},
                         {"sComercializado", Texto(Filtros.Comercializado)},
                         {"sServico", Texto(Filtros.Servico)},
                         {"iFK_Marca", Inteiro(Filtros.Marca)},
                         {"iFk_Fornecedor", Inteiro(Filtros.Fornecedor)},
                         {"iFk_GrupoProdutos", Inteiro(Filtros.GrupoProduto)},
                         {"sIncluiInativos", Texto(Filtros.IncluiInativos)}});
}

// The selected product goes in IFK_GradeProduto, and the table range limits which of its prices
// are listed.
void TConPrecosProdutos::ParametrosDetalhe() {
  Parametros(cdsDetalhe, {{"iFK_Empresas", Inteiro(Empresa())},
                          {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                          {"iCodTabIni", Inteiro(Filtros.TabelaInicial)},
                          {"iCodTabFim", Inteiro(Filtros.TabelaFinal)},
                          {"IFK_GradeProduto", Inteiro(ChaveMestre())}});
}

// Lists products above and the suppliers of the selected one below, with their last purchase.
TConFornecedoresProduto::TConFornecedoresProduto(TComponent* AOwner)
    : TConMestreDetalhe(AOwner, {.Nome = "ConFornecedoresProduto",
                                 .Caption = "Fornecedores do Produto",
                                 .Modulo = "DMConProdutos",
                                 .ProvedorMestre = "dspConProdutos",
                                 .ProvedorDetalhe = "dspConFornecedorProduto",
                                 .ColunasMestre = ColunasProdutos,
                                 .ColunasDetalhe = ColunasFornecimento,
                                 .BotaoMestre = "&Produto",
                                 .BotaoDetalhe = "&Fornecedor"}) {
  cdsDetalhe.AfterOpen = FormataFornecimento;
}

// The supplier filter is sent to both levels, here as iFk_Entidades and below as iFK_Entidades.
// The supplier group is sent to the detail only.
void TConFornecedoresProduto::ParametrosMestre() {
  Parametros(cdsMestre, {{"sInativo", Texto(Filtros.Inativos)},
                         {"iFK_Empresas", Inteiro(Empresa())},
                         {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                         {"sCodigoFamilia", Texto(Filtros.Familia)},
                         {"iFK_TipoProduto", Inteiro(Filtros.TipoProduto)},
                         {"iFK_Marcas", Inteiro(Filtros.Marca)},
                         {"iFK_GrupoProdutos", Inteiro(Filtros.GrupoProduto)},
                         {"iFk_Entidades", Inteiro(Filtros.Fornecedor)}});
}

void TConFornecedoresProduto::ParametrosDetalhe() {
  Parametros(cdsDetalhe, {{"iPk_Produto", Inteiro(ChaveMestre())},
                          {"iFK_Entidades", Inteiro(Filtros.Fornecedor)},
                          {"iFk_GrupoFornecedor", Inteiro(Filtros.GrupoFornecedor)}});
}

// The master rows are products and the detail rows suppliers, so the two routines are swapped in
// TConProdutosFornecedor.
void TConFornecedoresProduto::AbreMestre() { AbreProduto(this, ChaveMestre()); }
void TConFornecedoresProduto::AbreDetalhe() { AbreNaRotina("AbreCadFornecedores", this, ChaveDetalhe()); }

// Lists suppliers above and the products of the selected one below. Its detail has the same
// purchase columns as TConFornecedoresProduto, hence the same formatting.
TConProdutosFornecedor::TConProdutosFornecedor(TComponent* AOwner)
    : TConMestreDetalhe(AOwner, {.Nome = "ConProdutosFornecedor",
                                 .Caption = "Produtos do Fornecedor",
                                 .Modulo = "DMConProdutos",
                                 .ProvedorMestre = "dspConFornecedor",
                                 .ProvedorDetalhe = "dspConProdutosFornecedor",
                                 .ColunasMestre = {{"CODIGO", "Código", 80}, {"NOME", "Nome Fornecedor", 400}},
                                 .ColunasDetalhe = {{"CODIGOPRODUTO", "Código", 110},
                                                    {"DESCRICAO", "Descrição Produto", 230},
                                                    {"REFERENCIA", "Referência", 100},
                                                    {"DATAULTIMACOMPRA", "Data Compra", 80},
                                                    {"PRECOULTIMACOMPRA", "Último Preço", 90},
                                                    {"MINIMOFORNECIDO", "Mín.Fornec.", 80}},
                                 .BotaoMestre = "&Fornecedor",
                                 .BotaoDetalhe = "&Produto"}) {
  cdsDetalhe.AfterOpen = FormataFornecimento;
}

// Supplier and supplier group choose the master rows. This provider names the company parameters
// without the leading "i" that the others use.
void TConProdutosFornecedor::ParametrosMestre() {
  Parametros(cdsMestre, {{"FK_Empresas", Inteiro(Empresa())},
                         {"FK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                         {"iFk_Entidades", Inteiro(Filtros.Fornecedor)},
                         {"iFk_GrupoFornecedor", Inteiro(Filtros.GrupoFornecedor)}});
}

// iFk_Entidades takes the key of the selected supplier and not the filter, which has already been
// applied to the master. The product filters apply here.
void TConProdutosFornecedor::ParametrosDetalhe() {
  Parametros(cdsDetalhe, {{"iFk_Entidades", Inteiro(ChaveMestre())},
                          {"iFK_Empresas", Inteiro(Empresa())},
                          {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                          {"sInativos", Texto(Filtros.Inativos)},
                          {"sCodigoFamilia", Texto(Filtros.Familia)},
                          {"iFK_TipoProduto", Inteiro(Filtros.TipoProduto)},
                          {"iFK_Marcas", Inteiro(Filtros.Marca)},
                          {"iFK_GrupoProdutos", Inteiro(Filtros.GrupoProduto)}});
}

void TConProdutosFornecedor::AbreMestre() { AbreNaRotina("AbreCadFornecedores", this, ChaveMestre()); }
void TConProdutosFornecedor::AbreDetalhe() { AbreProduto(this, ChaveDetalhe()); }

// Lists brands above and the products of the selected one below. The detail shows only code and
// description, so there is no formatting to attach after opening.
TConProdutosMarca::TConProdutosMarca(TComponent* AOwner)
    : TConMestreDetalhe(AOwner, {.Nome = "ConProdutosMarca",
                                 .Caption = "Produtos da Marca",
                                 .Modulo = "DMConProdutos",
                                 .ProvedorMestre = "dspConMarcas",
                                 .ProvedorDetalhe = "dspConProdutosPorMarca",
                                 .ColunasMestre = {{"CODIGO", "Código", 80}, {"DESCRICAO", "Descrição", 400}},
                                 .ColunasDetalhe = ColunasProdutos,
                                 .BotaoMestre = "&Marca",
                                 .BotaoDetalhe = "&Produto"}) {}

// Brands are queried by the brand filter alone, without company or group of companies.
void TConProdutosMarca::ParametrosMestre() { Parametros(cdsMestre, {{"iFK_Marcas", Inteiro(Filtros.Marca)}}); }

// The brand comes from the selected row, and the other product filters and the supplier apply to
// its products. A brand can therefore be listed with an empty detail.
void TConProdutosMarca::ParametrosDetalhe() {
  Parametros(cdsDetalhe, {{"iFK_Marcas", Inteiro(ChaveMestre())},
                          {"iFK_Empresas", Inteiro(Empresa())},
                          {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                          {"sInativos", Texto(Filtros.Inativos)},
                          {"sCodigoFamilia", Texto(Filtros.Familia)},
                          {"iFK_TipoProduto", Inteiro(Filtros.TipoProduto)},
                          {"iFK_GrupoProdutos", Inteiro(Filtros.GrupoProduto)},
                          {"iFk_Entidades", Inteiro(Filtros.Fornecedor)}});
}

void TConProdutosMarca::AbreMestre() { AbreNaRotina("AbreCadMarcas", this, ChaveMestre()); }
void TConProdutosMarca::AbreDetalhe() { AbreProduto(this, ChaveDetalhe()); }

// Lists product groups above and the products of the selected one below, again with no fields to
// format.
TConProdutosGrupoProdutos::TConProdutosGrupoProdutos(TComponent* AOwner)
    : TConMestreDetalhe(AOwner, {.Nome = "ConProdutosGrupoProdutos",
                                 .Caption = "Produtos do Grupo de Produtos",
                                 .Modulo = "DMConProdutos",
                                 .ProvedorMestre = "dspConGrupoProdutos",
                                 .ProvedorDetalhe = "dspConProdutosPorGrupo",
                                 .ColunasMestre = {{"CODIGO", "Código", 80},
                                                   {"DESCRICAO", "Descrição", 300},
                                                   {"NOMETIPOGRUPO", "Tipo do Grupo", 200}},
                                 .ColunasDetalhe = ColunasProdutos,
                                 .BotaoMestre = "&Grupos",
                                 .BotaoDetalhe = "&Produto"}) {}

// Unlike the brands, the groups are also queried by company and group of companies.
void TConProdutosGrupoProdutos::ParametrosMestre() {
  Parametros(cdsMestre, {{"iFK_GrupoProdutos", Inteiro(Filtros.GrupoProduto)},
                         {"iFK_Empresas", Inteiro(Empresa())},
                         {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())}});
}

// The group comes from the selected row; the brand, which the master does not receive, is a filter
// here.
void TConProdutosGrupoProdutos::ParametrosDetalhe() {
  Parametros(cdsDetalhe, {{"iFK_GrupoProdutos", Inteiro(ChaveMestre())},
                          {"iFK_Empresas", Inteiro(Empresa())},
                          {"iFK_GrupoEmpresas", Inteiro(GrupoEmpresas())},
                          {"sInativos", Texto(Filtros.Inativos)},
                          {"sCodigoFamilia", Texto(Filtros.Familia)},
                          {"iFK_TipoProduto", Inteiro(Filtros.TipoProduto)},
                          {"iFK_Marcas", Inteiro(Filtros.Marca)},
                          {"iFk_Entidades", Inteiro(Filtros.Fornecedor)}});
}

void TConProdutosGrupoProdutos::AbreMestre() { AbreNaRotina("AbreCadGrupoProdutos", this, ChaveMestre()); }
void TConProdutosGrupoProdutos::AbreDetalhe() { AbreProduto(this, ChaveDetalhe()); }

namespace {

// The common path of all the query forms: create, assign filters, load, show. TConsulta needs a
// Filtros member of the type passed in, which ties each form to its filter structure at compile
// time.
template <class TConsulta, class TFiltros>
void Exibe(TComponent* Dono, const TFiltros& Filtros) {
  auto Form = std::make_unique<TConsulta>(Dono);
  Form->Filtros = Filtros;
  // Loads before the form is shown, with a wait message, so the grids appear already filled. The
  // lambda refers to the local Form and must not be kept beyond this function.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

}  // namespace

// The dialog also becomes the owner of the query forms it opens, so it has to outlive them; they
// are shown modally from within its own modal display.
void AbreSelConsultaPrecos(TComponent* Dono, int Modo) {
  std::unique_ptr<TSelConsultaPrecos> Form(new TSelConsultaPrecos(Dono, Modo));
  ExibeModal(*Form);
}

void AbreConPrecosTabela(TComponent* Dono, const TFiltrosConsultaPrecos& Filtros) {
  Exibe<TConPrecosTabela>(Dono, Filtros);
}

void AbreConPrecosProdutos(TComponent* Dono, const TFiltrosConsultaPrecos& Filtros) {
  Exibe<TConPrecosProdutos>(Dono, Filtros);
}

void AbreSelConProdutos(TComponent* Dono, int Modo) {
  std::unique_ptr<TSelConProdutos> Form(new TSelConProdutos(Dono, Modo));
  ExibeModal(*Form);
}

// Maps Modo to the query form in the order of TitulosConProdutos, so a new mode needs a case here
// and a title there. Any other value opens nothing.
void AbreConProdutos(TComponent* Dono, int Modo, const TFiltrosConProdutos& Filtros) {
  switch (Modo) {
    case 0: Exibe<TConFornecedoresProduto>(Dono, Filtros); break;
    case 1: Exibe<TConProdutosFornecedor>(Dono, Filtros); break;
    case 2: Exibe<TConProdutosMarca>(Dono, Filtros); break;
    case 3: Exibe<TConProdutosGrupoProdutos>(Dono, Filtros); break;
    default: break;
  }
}
