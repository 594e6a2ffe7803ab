/*
 * Builds the selection dialogs that gather filters for the stock reports: movement, balances,
 * inventory register, serial numbers and the product summary. A constructor lays its boxes on the
 * panel through Disposicao and ends with Termina; Linhas then turns the boxes into name=value
 * parameter lines, and Titulo words the report heading through free functions that take plain
 * strings. The two balance screens share the filters of TSelRelSaldo, which their constructors
 * must create before Linhas or Titulo reads them. The definitions at the end tie a class name and
 * caption to the functions that create and open the dialog.
 */
#include "forms/estoque/SelRelatoriosEstoque.h"

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

// Declared ahead because the constructors below pass their definition to the base class, while the
// definitions need the complete classes and so come last. The extern also gives these const
// objects external linkage, which a namespace-scope const lacks by default.
extern const DefinicaoTela SelRelMovtoEstoque, SelRelMovtoEstoqueTerceiros, SelRelItensEstoqueTerceiros,
    SelRelSaldoEstoque, SelRelSaldoEstoquePorLote, SelRelRegistroInventario, SelRelEntradaSaidaProdutosNumeroSerie,
    SelConResumoMvtoProdutos;

// Appends a blank, the label, a colon and the value for the pairs that have a value, in the order
// given; an empty value drops its label too. With Marca "X" and Grupo "", "Saldo de Estoque"
// becomes "Saldo de Estoque Marca: X". Titulo is taken by value, so the caller's string is not
// changed.
std::string TituloComFiltros(std::string Titulo, const std::vector<std::pair<std::string, std::string>>& Filtros) {
  for (const auto& [Rotulo, Valor] : Filtros)
    if (!Valor.empty()) Titulo += " " + Rotulo + ": " + Valor;
  return Titulo;
}

// The period is part of the fixed text and shows even when a date is blank; only the operation is
// optional. Operation "12" adds " Op: 12" at the end.
std::string TituloMovtoEstoque(const std::string& Inicial, const std::string& Final, const std::string& Operacao) {
  return TituloComFiltros("Movimento de Estoque - " + Inicial + " a " + Final, {{"Op", Operacao}});
}

// Hoje blanks the date so that TituloComFiltros leaves it out: a balance of the current day
// carries no "Data:" in its heading.
std::string TituloSaldoEstoqueTerceiros(const std::string& Data, bool Hoje, const std::string& Marca,
                                        const std::string& Grupo) {
  return TituloComFiltros("Saldo de Estoque - Terceiros", {{"Data", Hoje ? "" : Data}, {"Marca", Marca}, {"Grupo", Grupo}});
}

// Follows the same rule for the date as the title for other parties' stock. The order of the pairs
// is the order of the heading, so date comes first and supplier last.
std::string TituloSaldoEstoque(const std::string& Data, bool Hoje, const std::string& Marca, const std::string& Grupo,
                               const std::string& Grade, const std::string& Fornecedor) {
  return TituloComFiltros("Saldo de Estoque", {{"Data", Hoje ? "" : Data},
                                               {"Marca", Marca},
                                               {"Grupo", Grupo},
                                               {"Grade", Grade},
                                               {"Forn.", Fornecedor}});
}

// Takes no date, as the screen by lot has no date box. The fixed text already ends in a colon, so
// brand "X" reads "Sd.Estoque por Lote: Marca: X".
std::string TituloSaldoEstoquePorLote(const std::string& Marca, const std::string& Grupo, const std::string& Grade,
                                      const std::string& Fornecedor) {
  return TituloComFiltros("Sd.Estoque por Lote:",
                          {{"Marca", Marca}, {"Grupo", Grupo}, {"Grade", Grade}, {"Forn.", Fornecedor}});
}

// Joins both values without testing for empty text; the screen that calls it marks the date and
// the stock as mandatory.
std::string TituloRegistroInventario(const std::string& Data, const std::string& Estoque) {
  return "Registro de Inventário Data: " + Data + " Estoque: " + Estoque;
}

// Blank dates leave the labels standing: with both empty the heading ends in "- de: ate:".
std::string TituloEntradaSaidaNumeroSerie(const std::string& Inicial, const std::string& Final) {
  return "Entradas/Saidas de Produtos por Números de Série - de:" + Inicial + " ate:" + Final;
}

// By operation "12" the heading starts "Resumo de Produtos Op: 12 - "; otherwise it starts "Resumo
// de Produtos - Entradas/Saidas - " and Operacao is ignored. The leading std::string makes the
// chain a string concatenation rather than an addition of literals.
std::string TituloResumoMvtoProdutos(bool PorOperacao, const std::string& Operacao, const std::string& Inicial,
                                     const std::string& Final) {
  return std::string("Resumo de Produtos ") + (PorOperacao ? "Op: " + Operacao : "- Entradas/Saidas") + " - " +
         Inicial + " a " + Final;
}

namespace {

// A lookup of the screen with its description beside it, or its empty text.
TKvDbLookupComboBox* FiltroEstoque(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                                   const std::string& Lookup, const std::string& Vazio, int Minimo = -1) {
  // Vazio is the text for a box with nothing chosen, such as "Todas as Marcas"; mandatory boxes
  // pass "" because no choice is not an option there. The default Minimo of -1 leaves the
  // control's own minimum for running its select untouched, while 0 or more replaces it.
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  if (Minimo >= 0) Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

// Hoje fills in the current date at construction; without it the edit is left as EditData made it.
TKvEditDate* DataNaLinha(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                         bool Hoje = false) {
  TKvEditDate* Edit = EditData(Tela, D, Nome, Caption);
  if (Hoje) Edit->AtribuiValorData(Date());
  return Edit;
}

// A value of 0 means an empty edit, which is tested first so that it never counts as today. The
// balance titles use the result to leave the date out.
bool DataDeHoje(const TKvEditDate& Edit) { return Edit.LeValorData() != 0 && Edit.LeValorData() == Date(); }

// The texts of the two edits as a title's period shows them.
std::string TextoData(const TKvEditDate& Edit) { return Edit.LeValorData() == 0 ? std::string() : Edit.Text(); }

// The code typed in the box ("" when empty).
std::string CodigoDaCaixa(TKvDbLookupComboBox& Caixa) { return Utf8::Apara(Caixa.LeText()); }

// Shows the items side by side, with one column per item. The items are set before the index that
// points into them, and index 0 gives the group a choice from the start. The callers translate the
// index in Linhas, so the order of Itens must stay in step with that code.
TKvRadioGroup* Opcoes(TForm& Tela, TDisposicao& D, const char* Nome, const char* Caption,
                      const std::vector<std::string>& Itens, int Largura) {
  auto* Grupo = new TKvRadioGroup(&Tela);
  Grupo->SetName(Nome);
  Grupo->SetCaption(Caption);
  Grupo->SetColumns(static_cast<int>(Itens.size()));
  Grupo->SetItems(Itens);
  Grupo->AtribuiItemIndex(0);
  D.Linha().Campo("", *Grupo, Largura);
  Grupo->SetHeight(44);
  return Grupo;
}

// Only the exact value "S" turns grids on; an empty or different setting counts as no grids.
// CriaFiltros and ConfiguracaoSaldo both ask here, so the boxes shown and the layouts offered
// follow the same setting.
bool TrabalhaComGrade() { return CampoConfiguracaoLoja("GradeProduto").AsString() == "S"; }

}  // namespace

// ---- Movement ----

TSelRelMovtoEstoque::TSelRelMovtoEstoque(TComponent* Dono) : TSelecaoRelatorioTela(Dono, SelRelMovtoEstoque) {
  // The order of the calls is the order on the panel, and D.Linha() starts a new row. The fields
  // assigned here are dereferenced without a test by Linhas and Titulo, so a box taken out here
  // must also leave those two methods.
  TDisposicao& D = Disposicao();
  D.Linha();
  EDDataInicial = DataNaLinha(*this, D, "EDDataInicial", "Data Inicial");
  EDDataFinal = DataNaLinha(*this, D, "EDDataFinal", "Data Final");
  DBLCProduto = FiltroEstoque(*this, D, "DBLCProduto", "Produto", "ProdutosRelatorio", "Todos os Produtos", 3);
  DBLCEstoque = FiltroEstoque(*this, D, "DBLCEstoque", "Estoque", "EstoquesProprios", "TODOS OS ESTOQUES");
  D.Linha();
  // Provides the consolidation mark that Linhas reads through CKConsolidado. Screens that do not
  // make this call do not send sConsolidado either.
  CaixaConsolidado();
  DBLCGrupoProduto =
      FiltroEstoque(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  DBLCMarca = FiltroEstoque(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCFornecedor = FiltroEstoque(*this, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", "Todos os Fornecedores", 2);
  DBLCTipoProduto =
      FiltroEstoque(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  DBLCOpFisica = FiltroEstoque(*this, D, "DBLCOpFisica", "Operação Física de Estoque", "OpFisicaEstoque",
                               "Todas as Operações de Estoque");
  // The three items match the three entries of Origens in Linhas by position; adding or moving one
  // here requires the same change there.
  RGOrigem = Opcoes(*this, D, "RGOrigem", "Origem do Lançamento", {"Todos", "Normal", "Inventário"}, 330);
  D.Linha();
  CKEntradas = CaixaMarcacao(*this, D, "CKEntradas", "Entradas", true, 100);
  CKSaidas = CaixaMarcacao(*this, D, "CKSaidas", "Saídas", true, 100);
  // Both marks start on and the user may clear one of them. With neither marked there would be no
  // kind of entry to list, hence the message.
  AoMenosUmaMarcada({CKEntradas, CKSaidas}, "Nenhum Tipo de Lançamento definido.");
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 12);
  Termina();
}

// The product goes out as the code in the box under sCodigoFamilia, not as a key like the other
// lookups. The origin index picks a literal that already carries its SQL quotes: index 1,
// "Normal", gives sOrigemLcto='N'. A negative index, meaning no item chosen, falls back to entry
// 0, 'T', so the array is not read out of range.
std::vector<std::string> TSelRelMovtoEstoque::Linhas() {
  const char* const Origens[] = {"'T'", "'N'", "'S'"};
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dDataInicial", *EDDataInicial),
          LinhaData("dDataFinal", *EDDataFinal),
          "sCodigoFamilia=" + TextoSql(CodigoDaCaixa(*DBLCProduto)),
          LinhaMarcacao("sConsolidado", *CKConsolidado),
          LinhaMarcacao("sEntradas", *CKEntradas),
          LinhaMarcacao("sSaidas", *CKSaidas),
          std::string("sOrigemLcto=") + Origens[RGOrigem->ItemIndex() < 0 ? 0 : RGOrigem->ItemIndex()],
          LinhaChave("iFK_Estoque", *DBLCEstoque),
          LinhaChave("iFK_GrupoProduto", *DBLCGrupoProduto),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_Fornecedor", *DBLCFornecedor),
          LinhaChave("iFK_OpFisicaEstoque", *DBLCOpFisica)};
}

// The operation's code enters the heading only when the box holds a key. Text in the box with key
// 0 would otherwise name an operation that the parameters do not filter by.
std::string TSelRelMovtoEstoque::Titulo() {
  return TituloMovtoEstoque(EDDataInicial->Text(), EDDataFinal->Text(),
                            ChaveDaCaixa(*DBLCOpFisica) ? CodigoDaCaixa(*DBLCOpFisica) : "");
}

// ---- Movement of other parties' stock ----

TSelRelMovtoEstoqueTerceiros::TSelRelMovtoEstoqueTerceiros(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelMovtoEstoqueTerceiros) {
  // Only the final date is made mandatory here; the initial date may stay empty. The product box
  // lists from GradeProdutos and its key goes out as iFK_GradeProduto, whereas the movement screen
  // above sends a product code.
  TDisposicao& D = Disposicao();
  D.Linha();
  EDDataInicial = DataNaLinha(*this, D, "EDDataInicial", "Data Inicial");
  EDDataFinal = DataNaLinha(*this, D, "EDDataFinal", "Data Final");
  EDDataFinal->Kovra()->SetObrigatorio(true);
  DBLCGrupoProduto =
      FiltroEstoque(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "TODOS GRUPOS DE PRODUTOS");
  DBLCProduto = FiltroEstoque(*this, D, "DBLCProduto", "Produto", "GradeProdutos", "Todos os Produtos", 3);
  DBLCEstoque = FiltroEstoque(*this, D, "DBLCEstoque", "Estoque", "EstoquesTerceiros", "TODOS OS ESTOQUES");
  DBLCMarca = FiltroEstoque(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroEstoque(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  DBLCEntidade = FiltroEstoque(*this, D, "DBLCEntidade", "Cliente / Fornecedor", "ClientesFornecedores",
                               "Todos os Clientes / Fornecedores");
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 219);
  Termina();
}

// The parameter names belong to this report: the period is dInicial and dFinal here but
// dDataInicial and dDataFinal in the movement screen, so lines cannot be moved between screens
// unchanged.
std::vector<std::string> TSelRelMovtoEstoqueTerceiros::Linhas() {
  return {LinhaChave("iFK_Estoque", *DBLCEstoque),         LinhaEmpresa(),
          LinhaChave("iFK_Entidades", *DBLCEntidade),      LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto), LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProduto", *DBLCGrupoProduto), LinhaData("dInicial", *EDDataInicial),
          LinhaData("dFinal", *EDDataFinal)};
}

// A fixed heading: neither the period nor the chosen filters appear in it.
std::string TSelRelMovtoEstoqueTerceiros::Titulo() { return "Movimento de Estoque dos Produtos - Terceiros"; }

// ---- Balance of other parties' stock ----

TSelRelItensEstoqueTerceiros::TSelRelItensEstoqueTerceiros(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelItensEstoqueTerceiros) {
  // The stock box has "" as its empty text because it is mandatory, so there is no "all stocks"
  // choice to announce. The base date starts as today, and the marks start with available and
  // negative balances on, zero balances and inactive products off.
  TDisposicao& D = Disposicao();
  DBLCProduto = FiltroEstoque(*this, D, "DBLCProduto", "Produto", "GradeProdutos", "Todos os Produtos", 3);
  DBLCEstoque = FiltroEstoque(*this, D, "DBLCEstoque", "Estoque", "EstoquesTerceiros", "");
  DBLCEstoque->Kovra()->SetObrigatorio(true);
  DBLCGrupoProduto =
      FiltroEstoque(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  DBLCEntidade = FiltroEstoque(*this, D, "DBLCEntidade", "Cliente / Fornecedor", "ClientesFornecedores",
                               "Todos os Clientes / Fornecedores");
  DBLCMarca = FiltroEstoque(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroEstoque(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  D.Linha();
  EDDataBase = DataNaLinha(*this, D, "EDDataBase", "Data Base", true);
  D.Linha();
  CKSaldoDisponivel = CaixaMarcacao(*this, D, "CKSaldoDisponivel", "Saldo Disponivel", true, 130);
  CKSaldoZero = CaixaMarcacao(*this, D, "CKSaldoZero", "Saldo Zero", false, 100);
  CKSaldoNegativo = CaixaMarcacao(*this, D, "CKSaldoNegativo", "Saldo Negativo", true, 120);
  CKInativos = CaixaMarcacao(*this, D, "CKInativos", "Inclui Inativos", false, 120);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 218);
  Termina();
}

// The three balance marks go out as separate parameters, so they combine freely: the starting
// state asks for available and negative balances together.
std::vector<std::string> TSelRelItensEstoqueTerceiros::Linhas() {
  return {LinhaEmpresa(),
          LinhaChave("iFK_Estoque", *DBLCEstoque),
          LinhaChave("iFK_Entidades", *DBLCEntidade),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFk_GrupoProduto", *DBLCGrupoProduto),
          LinhaMarcacao("sIncluiInativos", *CKInativos),
          LinhaMarcacao("sSaldoDisp", *CKSaldoDisponivel),
          LinhaMarcacao("sSaldoZero", *CKSaldoZero),
          LinhaMarcacao("sSaldoNegativo", *CKSaldoNegativo),
          LinhaData("dDataBase", *EDDataBase)};
}

// With today's date and no brand or group chosen the heading is just "Saldo de Estoque -
// Terceiros"; the date appears once the user moves it to another day.
std::string TSelRelItensEstoqueTerceiros::Titulo() {
  return TituloSaldoEstoqueTerceiros(EDDataBase->Text(), DataDeHoje(*EDDataBase), DescricaoDaCaixa(*DBLCMarca),
                                     DescricaoDaCaixa(*DBLCGrupoProduto));
}

// ---- Balances ----

TSelRelSaldo::TSelRelSaldo(TComponent* Dono, const DefinicaoTela& Definicao)
    : TSelecaoRelatorioTela(Dono, Definicao) {}

// Creates the filters shared by the two balance screens and must run before CriaSaldos, whose
// marks go on a row below. LookupProduto decides which key the product box yields. DBLCTipoGrupo,
// DBLCFornecedor and the other fields set here are read later by the derived Linhas and Titulo.
// ComConsolidado has to be true for a screen whose Linhas sends sConsolidado.
void TSelRelSaldo::CriaFiltros(const char* LookupProduto, bool EstoqueObrigatorio, const std::string& EstoqueVazio,
                               bool ComConsolidado) {
  TDisposicao& D = Disposicao();
  DBLCProduto = FiltroEstoque(*this, D, "DBLCProduto", "Produto", LookupProduto, "Todos os Produtos", 3);
  DBLCEstoque = FiltroEstoque(*this, D, "DBLCEstoque", "Estoque", "Estoques", EstoqueVazio);
  DBLCEstoque->Kovra()->SetObrigatorio(EstoqueObrigatorio);
  if (ComConsolidado) {
    D.Linha();
    CaixaConsolidado();
  }
  DBLCTipoGrupo = FiltroEstoque(*this, D, "DBLCTipoGrupo", "Tipo de Grupo de Produto", "TiposGrupoProduto",
                                "Todos os Tipos de Grupo");
  DBLCGrupoProduto =
      FiltroEstoque(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  // Without grids the two boxes are not made visible nor placed: the rows below move up.
  const bool Grade = TrabalhaComGrade();
  // A second layout over the same panel takes the grid boxes when grids are off, so they use up no
  // rows of D. The boxes are created either way because Grade() and LinhaAtributo dereference
  // DBLCAtributoGrade without a null test. The local flag Grade hides the method Grade() within
  // this function.
  TDisposicao Oculta(PanelDados(), 130, 8);
  TDisposicao& G = Grade ? D : Oculta;
  DBLCTipoGrade =
      FiltroEstoque(*this, G, "DBLCTipoGrade", "Tipo de Grade Produtos", "TiposGrade", "Todos os Tipos de Grade");
  DBLCAtributoGrade = FiltroEstoque(*this, G, "DBLCAtributoGrade", "Atributos Grade Produto", "AtributosTipoGrade",
                                    "Todos os Atributos");
  // Runs just before the attribute box selects, so the list follows the grid type chosen at that
  // moment. Setting the parameter once in the constructor would freeze it at the initial type. The
  // grid type serves only this purpose: neither balance screen sends it as a parameter, just the
  // attribute.
  DBLCAtributoGrade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCAtributoGrade->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCTipoGrade));
  };
  // Matches on part of the name so that companion controls named after a box are hidden along with
  // it. It has to run after both boxes exist. "DBLCTipoGrupo" and "DBLCTipoProduto" contain
  // neither text and stay visible; a new control with "TipoGrade" in its name, created above this
  // loop, would vanish too. With grids on, the loop changes nothing.
  for (TControl* C : PanelDados().Controls())
    if (!Grade && (C->Name().find("TipoGrade") != std::string::npos ||
                   C->Name().find("AtributoGrade") != std::string::npos))
      C->SetVisible(false);
  DBLCFornecedor = FiltroEstoque(*this, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", "Todos os Fornecedores", 2);
  DBLCMarca = FiltroEstoque(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroEstoque(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
}

// Separate from CriaFiltros so that a screen can put its own boxes in between, as the date and the
// lot are. At least one of the three marks must remain on, since clearing them all would leave no
// balance to report.
void TSelRelSaldo::CriaSaldos() {
  TDisposicao& D = Disposicao();
  D.Linha();
  CKSaldoDisponivel = CaixaMarcacao(*this, D, "CKSaldoDisponivel", "Saldo Disponivel", true, 130);
  CKSaldoZero = CaixaMarcacao(*this, D, "CKSaldoZero", "Saldo Zero", false, 100);
  CKSaldoNegativo = CaixaMarcacao(*this, D, "CKSaldoNegativo", "Saldo Negativo", true, 120);
  AoMenosUmaMarcada({CKSaldoDisponivel, CKSaldoZero, CKSaldoNegativo}, "Nenhum tipo de saldo especificado.");
}

// Empty while the box is hidden, which makes TituloComFiltros drop the "Grade" label.
std::string TSelRelSaldo::Grade() { return DBLCAtributoGrade->Visible() ? DescricaoDaCaixa(*DBLCAtributoGrade) : ""; }

namespace {

// Narrows the layouts by report group and by whether the shop works with grids, "S" or "N". Both
// values are fixed while the dialog is open, so they are set once here instead of before each
// select. A layout must be chosen.
TKvDbLookupComboBox* ConfiguracaoSaldo(TForm& Tela, TDisposicao& D, int Grupo) {
  TKvDbLookupComboBox* Caixa = CaixaLookup(Tela, D, "DBLCConfiguracao", "Configuração", "LayoutsSaldoEstoque");
  Caixa->Params.ParamByName("FK_GRUPOSRELATORIOS").Value = TValor::Inteiro32(Grupo);
  Caixa->Params.ParamByName("CPORGRADE").Value = TValor::Texto(TrabalhaComGrade() ? "S" : "N");
  Caixa->Kovra()->SetObrigatorio(true);
  return Caixa;
}

// The grid attribute's key, 0 while its box is hidden.
std::string LinhaAtributo(TKvDbLookupComboBox& Caixa) {
  // The parameter is sent even without grids, with key 0 for no attribute, so the list of names
  // stays the same in both cases.
  return Caixa.Visible() ? LinhaChave("iFK_AtributoGrade", Caixa) : "iFK_AtributoGrade=0";
}

}  // namespace

TSelRelSaldoEstoque::TSelRelSaldoEstoque(TComponent* Dono) : TSelRelSaldo(Dono, SelRelSaldoEstoque) {
  // Lists active products, makes the stock mandatory with no "all" text, and asks for the
  // consolidation mark that Linhas reads.
  CriaFiltros("ProdutosAtivosRelatorio", true, "", true);
  TDisposicao& D = Disposicao();
  D.Linha();
  // Starts as today, in which case Titulo leaves the date out of the heading.
  EDDataBase = DataNaLinha(*this, D, "EDDataBase", "Data Base", true);
  CriaSaldos();
  CKInativos = CaixaMarcacao(*this, D, "CKInativos", "Inclui Inativos", false, 120);
  DBLCConfiguracao = ConfiguracaoSaldo(*this, D, 11);
  Termina();
}

// Reads boxes made in three places: CriaFiltros, CriaSaldos and the constructor. The names differ
// from the movement screen's for the same filters: the group is iFK_Grupo instead of
// iFK_GrupoProduto, and the supplier goes as iFK_Entidades instead of iFK_Fornecedor.
std::vector<std::string> TSelRelSaldoEstoque::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_Produto", *DBLCProduto),
          LinhaMarcacao("sConsolidado", *CKConsolidado),
          LinhaMarcacao("sSaldoDisp", *CKSaldoDisponivel),
          LinhaMarcacao("sSaldoZero", *CKSaldoZero),
          LinhaMarcacao("sSaldoNegativo", *CKSaldoNegativo),
          LinhaMarcacao("sIncluiInativos", *CKInativos),
          LinhaChave("iFK_Estoque", *DBLCEstoque),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFk_TipoGrupo", *DBLCTipoGrupo),
          LinhaChave("iFK_Grupo", *DBLCGrupoProduto),
          LinhaAtributo(*DBLCAtributoGrade),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaData("dDataBase", *EDDataBase)};
}

// Grade() already returns "" without grids, so no separate case is needed here. Brand, group and
// supplier show their descriptions, not their codes.
std::string TSelRelSaldoEstoque::Titulo() {
  return TituloSaldoEstoque(EDDataBase->Text(), DataDeHoje(*EDDataBase), DescricaoDaCaixa(*DBLCMarca),
                            DescricaoDaCaixa(*DBLCGrupoProduto), Grade(), DescricaoDaCaixa(*DBLCFornecedor));
}

TSelRelSaldoEstoquePorLote::TSelRelSaldoEstoquePorLote(TComponent* Dono)
    : TSelRelSaldo(Dono, SelRelSaldoEstoquePorLote) {
  // Here the stock is optional and there is no consolidation mark; accordingly Linhas does not
  // touch CKConsolidado, which this screen does not create.
  CriaFiltros("GradeProdutosAtivos", false, "Todos os Estoques", false);
  TDisposicao& D = Disposicao();
  DBLCLote = FiltroEstoque(*this, D, "DBLCLote", "Lote", "LotesProdutoEmpresa", "Todos os Lotes");
  // The lots offered depend on the product, so its key is read each time the box is about to
  // select. A product changed after the lot was picked affects the next select; this handler does
  // not clear the lot.
  DBLCLote->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCLote->Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCProduto));
  };
  CriaSaldos();
  DBLCConfiguracao = ConfiguracaoSaldo(*this, D, 29);
  Termina();
}

// Sends no base date and no inactive mark, as the screen has neither box. The product key sent as
// iFK_Produto is the same one that narrows the lots.
std::vector<std::string> TSelRelSaldoEstoquePorLote::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_Produto", *DBLCProduto),
          LinhaChave("iFk_TipoGrupo", *DBLCTipoGrupo),
          LinhaChave("iFK_Grupo", *DBLCGrupoProduto),
          LinhaAtributo(*DBLCAtributoGrade),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaMarcacao("sSaldoDisp", *CKSaldoDisponivel),
          LinhaMarcacao("sSaldoZero", *CKSaldoZero),
          LinhaMarcacao("sSaldoNegativo", *CKSaldoNegativo),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_LoteProduto", *DBLCLote),
          LinhaChave("iFK_Estoque", *DBLCEstoque)};
}

std::string TSelRelSaldoEstoquePorLote::Titulo() {
  return TituloSaldoEstoquePorLote(DescricaoDaCaixa(*DBLCMarca), DescricaoDaCaixa(*DBLCGrupoProduto), Grade(),
                                   DescricaoDaCaixa(*DBLCFornecedor));
}

// ---- Inventory register ----

TSelRelRegistroInventario::TSelRelRegistroInventario(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelRegistroInventario) {
  // Stock and date are both mandatory, which lets the title print them without a test for empty
  // values. The date is filled with today, so the user has only to choose the stock and the
  // layout.
  TDisposicao& D = Disposicao();
  DBLCEstoque = FiltroEstoque(*this, D, "DBLCEstoque", "Estoque", "Estoques", "");
  DBLCEstoque->Kovra()->SetObrigatorio(true);
  D.Linha();
  EDApuracao = DataNaLinha(*this, D, "EDApuracao", "Data Apuração", true);
  EDApuracao->Kovra()->SetObrigatorio(true);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 141);
  Termina();
}

std::vector<std::string> TSelRelRegistroInventario::Linhas() {
  return {LinhaEmpresa(), LinhaGrupo(), LinhaChave("iFK_Estoque", *DBLCEstoque), LinhaData("dApuracao", *EDApuracao)};
}

// Unlike the balance titles, this one shows the date even when it is today.
std::string TSelRelRegistroInventario::Titulo() {
  return TituloRegistroInventario(EDApuracao->Text(), DescricaoDaCaixa(*DBLCEstoque));
}

// ---- Serial-number entries and exits ----

TSelRelEntradaSaidaProdutosNumeroSerie::TSelRelEntradaSaidaProdutosNumeroSerie(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelEntradaSaidaProdutosNumeroSerie) {
  TDisposicao& D = Disposicao();
  D.Linha();
  EDInicial = DataNaLinha(*this, D, "EDInicial", "Data Inicial");
  EDFinal = DataNaLinha(*this, D, "EDFinal", "Final");
  // A plain edit rather than a lookup: the serial number is free text with no key behind it. The
  // form is passed as owner, while D.Linha().Campo places the edit on a row with its label.
  EDNumeroSerie = new TEdit(this);
  EDNumeroSerie->SetName("EDNumeroSerie");
  D.Linha().Campo("Número de Série", *EDNumeroSerie, 220);
  DBLCProduto = FiltroEstoque(*this, D, "DBLCProduto", "Produto", "ProdutosNumeroSerie", "Todos os Produtos", 3);
  DBLCMarca = FiltroEstoque(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  RGTipoEstoque = Opcoes(*this, D, "RGTipoEstoque", "Tipo Estoque", {"De Terceiros", "Com Terceiros"}, 300);
  DBLCEntidade = FiltroEstoque(*this, D, "DBLCEntidade", "Entidade", "Entidades", "Todas as Entidades");
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 30);
  Termina();
}

// The company's value is taken from LinhaEmpresa and put under this report's own name: a line
// ending in "=7" becomes "iFk_Empresas=7". The stock type is 3 for the second option, "Com
// Terceiros", and 2 otherwise, which also covers no option chosen. Changing the order of the
// options in the constructor would swap the two.
std::vector<std::string> TSelRelEntradaSaidaProdutosNumeroSerie::Linhas() {
  return {"iFk_Empresas=" + LinhaEmpresa().substr(LinhaEmpresa().find('=') + 1),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          "sNumeroSerie=" + TextoSql(EDNumeroSerie->Text()),
          LinhaChave("iFk_Produto", *DBLCProduto),
          LinhaChave("iFk_Marca", *DBLCMarca),
          std::string("iFk_TipoEstoque=") + (RGTipoEstoque->ItemIndex() == 1 ? "3" : "2"),
          LinhaChave("iFk_Entidade", *DBLCEntidade)};
}

// TextoData serves only to detect an empty edit, so that no date is formatted from the value 0.
// The heading uses two-digit years, unlike the other titles, which take the edit's text as it
// stands.
std::string TSelRelEntradaSaidaProdutosNumeroSerie::Titulo() {
  return TituloEntradaSaidaNumeroSerie(TextoData(*EDInicial).empty() ? "" : EDInicial->FormataData("dd.mm.yy"),
                                       TextoData(*EDFinal).empty() ? "" : EDFinal->FormataData("dd.mm.yy"));
}

// ---- Movement summary ----

TSelConResumoMvtoProdutos::TSelConResumoMvtoProdutos(TComponent* Dono, bool PorOperacao)
    : TSelecaoRelatorioTela(Dono, SelConResumoMvtoProdutos), PorOperacao(PorOperacao) {
  // One class serves two consultations, told apart by PorOperacao. The shared caption is completed
  // here to end in "e Operação" or "Entradas/Saida".
  SetCaption(SelConResumoMvtoProdutos.Caption + (PorOperacao ? " e Operação" : " Entradas/Saida"));
  TDisposicao& D = Disposicao();
  DBLCEstoque = FiltroEstoque(*this, D, "DBLCEstoque", "Estoque", "Estoques", "");
  DBLCEstoque->Kovra()->SetObrigatorio(true);
  DBLCProduto = FiltroEstoque(*this, D, "DBLCProduto", "Produto", "GradeProdutos", "TODOS OS PRODUTOS", 3);
  DBLCGrupoProduto =
      FiltroEstoque(*this, D, "DBLCGrupoProduto", "Grupo de Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  DBLCFornecedor = FiltroEstoque(*this, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", "Todos os Fornecedores", 2);
  DBLCMarca = FiltroEstoque(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroEstoque(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  // The operation box is created in both modes because Titulo dereferences it even when
  // PorOperacao is false. Outside that mode it goes to a separate layout, leaving no gap in the
  // visible rows, and is then hidden.
  TDisposicao Oculta(PanelDados(), 130, 8);
  DBLCOpFisica = FiltroEstoque(*this, PorOperacao ? D : Oculta, "DBLCOpFisica", "Operação Física de Estoque",
                               "OpFisicaEstoque", "Todas as Operações de Estoque");
  // Hides by part of the name, as CriaFiltros does, so that controls named after the box go with
  // it.
  if (!PorOperacao)
    for (TControl* C : PanelDados().Controls())
      if (C->Name().find("OpFisica") != std::string::npos) C->SetVisible(false);
  D.Linha();
  EDInicial = DataNaLinha(*this, D, "EDInicial", "Período");
  EDFinal = DataNaLinha(*this, D, "EDFinal", "a");
  D.Linha();
  CaixaConsolidado();
  CKInativos = CaixaMarcacao(*this, D, "CKInativos", "Inclui Produtos Inativos", false, 180);
  // By operation, the layouts come from a single type. Otherwise the list accepts two types, 99
  // and 100, through a lookup with two parameters, and the box has to be marked mandatory by hand.
  if (PorOperacao) {
    DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 87);
  } else {
    DBLCConfiguracao = CaixaLookup(*this, D, "DBLCConfiguracao", "Configuração", "LayoutsDoisTiposRelatorio");
    DBLCConfiguracao->Params.ParamByName("ITIPO1").Value = TValor::Inteiro32(99);
    DBLCConfiguracao->Params.ParamByName("ITIPO2").Value = TValor::Inteiro32(100);
    DBLCConfiguracao->Kovra()->SetObrigatorio(true);
  }
  Termina();
}

// Only the text up to the first blank of the product box is sent as the family code: "ABC 10"
// gives "ABC". Without a blank, find returns npos and substr keeps the whole text; an empty box
// gives an empty code. Outside the mode by operation the hidden box is not consulted and key 0 is
// sent.
std::vector<std::string> TSelConResumoMvtoProdutos::Linhas() {
  const std::string Produto = CodigoDaCaixa(*DBLCProduto);
  return {LinhaChave("iFk_Estoque", *DBLCEstoque),
          LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          "sCodigoFamilia=" + TextoSql(Produto.substr(0, Produto.find(' '))),
          LinhaMarcacao("sConsolidado", *CKConsolidado),
          LinhaMarcacao("sIncluiInativos", *CKInativos),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_Marca", *DBLCMarca),
          LinhaChave("iFK_Fornecedor", *DBLCFornecedor),
          LinhaChave("iFk_GrupoProdutos", *DBLCGrupoProduto),
          PorOperacao ? LinhaChave("iFk_OpFisicaEstoque", *DBLCOpFisica) : "iFk_OpFisicaEstoque=0"};
}

// The code is passed on only when a key stands behind it. Outside the mode by operation
// TituloResumoMvtoProdutos ignores this argument.
std::string TSelConResumoMvtoProdutos::Titulo() {
  return TituloResumoMvtoProdutos(PorOperacao, ChaveDaCaixa(*DBLCOpFisica) ? CodigoDaCaixa(*DBLCOpFisica) : "",
                                  EDInicial->Text(), EDFinal->Text());
}

// ---- The definitions ----

namespace {

// Derives the routine's name from the class by skipping its first letter: "TSelRelSaldoEstoque"
// gives "AbreSelRelSaldoEstoque". Classe must therefore start with the T and match the opening
// function's name.
DefinicaoTela SelecaoEstoque(const char* Classe, const char* Caption, TFabricaTela Fabrica, TAberturaTela Abertura,
                             const char* Argumentos = "") {
  return {.Classe = Classe,
          .Caption = Caption,
          .Rotina = std::string("Abre") + (Classe + 1),
          .Argumentos = Argumentos,
          .Tipo = TTipoTela::Parametros,
          .Fabrica = std::move(Fabrica),
          .Abertura = std::move(Abertura)};
}

// T must be constructible from the owner alone. ComDireitos is a template argument, so the lambda
// can use it without a capture and the choice is fixed per screen. The opening ignores its list of
// integers, as these dialogs take no arguments.
template <class T, bool ComDireitos>
DefinicaoTela Selecao(const char* Classe, const char* Caption) {
  return SelecaoEstoque(
      Classe, Caption, [](TComponent* Dono) -> TTelaGenerica* { return new T(Dono); },
      [](TComponent* Dono, const std::vector<int>&) { return AbreSelecaoRelatorio<T>(Dono, ComDireitos); });
}

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela SelRelMovtoEstoque =
    Selecao<TSelRelMovtoEstoque, true>("TSelRelMovtoEstoque", "Seleção Relatório de Movimento de Estoque");
// Has the same caption as the movement screen above; the class name is what tells the two
// definitions apart. This one and the next pass false for ComDireitos, the other uses of Selecao
// pass true.
extern const DefinicaoTela SelRelMovtoEstoqueTerceiros = Selecao<TSelRelMovtoEstoqueTerceiros, false>(
    "TSelRelMovtoEstoqueTerceiros", "Seleção Relatório de Movimento de Estoque");
extern const DefinicaoTela SelRelItensEstoqueTerceiros =
    Selecao<TSelRelItensEstoqueTerceiros, false>("TSelRelItensEstoqueTerceiros", "Seleção Relatório Itens Estoque");
extern const DefinicaoTela SelRelSaldoEstoque =
    Selecao<TSelRelSaldoEstoque, true>("TSelRelSaldoEstoque", "Seleção Relatório de Saldo de Estoque");
extern const DefinicaoTela SelRelSaldoEstoquePorLote = Selecao<TSelRelSaldoEstoquePorLote, true>(
    "TSelRelSaldoEstoquePorLote", "Seleção Relatório de Saldo de Estoque por Lote de Produtos");
extern const DefinicaoTela SelRelRegistroInventario = Selecao<TSelRelRegistroInventario, true>(
    "TSelRelRegistroInventario", "Seleção Relatório de Registro de Inventário");
extern const DefinicaoTela SelRelEntradaSaidaProdutosNumeroSerie =
    Selecao<TSelRelEntradaSaidaProdutosNumeroSerie, true>(
        "TSelRelEntradaSaidaProdutosNumeroSerie",
        "Seleção para Relatório de Entrada / Saida de Produtos por Número de Serie");
// Listed by no area: its caption follows the routine's value.
extern const DefinicaoTela SelConResumoMvtoProdutos =
    SelecaoEstoque("TSelConResumoMvtoProdutos", "Seleção Consulta Resumo de Produtos", nullptr, nullptr, "por operação");
#pragma GCC diagnostic pop

// Does by hand what the other screens get from AbreSelecaoRelatorio, because the constructor needs
// PorOperacao and the definition has null functions. If Abre returns false, nothing is shown.
// Rights are applied after opening and before the dialog appears. The form is a local object, so
// it lives only until the modal display ends.
void AbreSelConResumoMvtoProdutos(TComponent* Dono, bool PorOperacao) {
  TSelConResumoMvtoProdutos Tela(Dono, PorOperacao);
  if (!Tela.Abre(0)) return;
  Tela.AplicaDireitos();
  ExibeModal(Tela);
}
