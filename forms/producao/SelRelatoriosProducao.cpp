/*
 * Builds the six filter screens of the production reports and the definitions that open them. Each
 * constructor asks the base for its layout object, adds the filters row by row and ends with
 * Termina. Linhas then reads those same controls into the query's lines, and Titulo reads them
 * into the heading, so both depend on the constructor having filled every control pointer. The
 * helpers in the first anonymous namespace keep the filters alike across screens, and the template
 * near the end ties each class to its definition.
 */
#include "forms/producao/SelRelatoriosProducao.h"

#include "platform/base/DataHora.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"

// The constructors pass these definitions to the base before the point where they are defined,
// hence the declarations here. A const at namespace scope would otherwise have internal linkage;
// extern gives them external linkage.
extern const DefinicaoTela SelRelInsumosConsumidosProducao, SelRelProducaoEfetuada, SelRelCustoProducao,
    SelRelIncidenciasDoComponente, SelRelEstimativaProducao, SelRelOrdemProducao;

// The title builders take ready texts instead of controls, so a title can be composed without
// creating a screen.
std::string TituloInsumosConsumidos(const std::string& Periodo) { return "Insumos Consumidos " + Periodo; }

std::string TituloApontamentoProducao(const std::string& Periodo) { return "Apontamento " + Periodo; }

std::string TituloCustoProducao(const std::string& Mes) { return "Custo de Produção - Mês: " + Mes; }

std::string TituloIncidenciasComponente(const std::string& Estoque) {
  return "Incidências do Componente - Estoque: " + Estoque;
}

// An empty period drops its whole piece, label included, while the status is written in every
// case. With Emissao "X", Limite empty and Status "Y", the pieces are "Ordem de Produção - ", "
// Emissão: X" and " - Status: Y".
std::string TituloOrdensProducao(const std::string& Emissao, const std::string& Limite, const std::string& Status) {
  return "Ordem de Produção - " + (Emissao.empty() ? std::string() : " Emissão: " + Emissao) +
         (Limite.empty() ? std::string() : " Limite: " + Limite) + " - Status: " + Status;
}

std::string TituloEstimativaProducao(const std::string& Estoque) {
  return "Estimativa de Produção - Estoque: " + Estoque;
}

namespace {

// Vazio is the text for a box with no choice made, such as "Todas as Marcas"; the required boxes
// pass an empty one because they have no "all" case.
TKvDbLookupComboBox* FiltroProducao(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                                    const std::string& Lookup, const std::string& Vazio, int Minimo = -1) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  // The default of -1 leaves the box's own minimum untouched, while 0 or more replaces it. Most
  // product filters pass 3.
  if (Minimo >= 0) Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

// An initial and a final date in one row, of two-digit years when asked.
void PeriodoProducao(TForm& Tela, TDisposicao& D, const std::string& Nome, const std::string& Caption,
                     TKvEditDate*& Inicial, TKvEditDate*& Final, bool AnoDoisDigitos) {
  // The row is started once, before both dates, which keeps them side by side. Nome builds the
  // control names and Caption the labels: "Consumo" for both gives EDConsumoInicial labelled
  // "Consumo Inicial" and EDConsumoFinal labelled just "Final". The pointers come in by reference,
  // so the screen's own members are filled here.
  D.Linha();
  Inicial = EditData(Tela, D, "ED" + Nome + "Inicial", Caption + " Inicial");
  Final = EditData(Tela, D, "ED" + Nome + "Final", "Final");
  // False leaves the year setting that EditData gave; only true changes it, and for both dates
  // alike.
  if (!AnoDoisDigitos) return;
  Inicial->SetAnoQuatroCasa(false);
  Final->SetAnoQuatroCasa(false);
}

// Leaving the final date before the initial one (an empty date counts as the
// empty date) shows the error and keeps the focus on it.
void ConfereFinal(TKvEditDate& Inicial, TKvEditDate& Final) {
  // The handler already on the control is copied before being replaced, so that it still runs
  // first.
  const auto Sai = Final.OnExit;
  // The captured references stand for the two controls and not for this function's locals, so the
  // handler stays valid after the return for as long as both controls exist.
  Final.OnExit = [&Inicial, &Final, Sai](TComponent* S) {
    if (Sai) Sai(S);
    // Equal dates pass, making a one-day period valid. An empty date reads as 0: an empty final
    // date after a filled initial one is refused, while a filled final date with an empty initial
    // one passes.
    if (Final.LeValorData() >= Inicial.LeValorData()) return;
    Mensagem("Data Inicial maior que Data Final", 1);
    // The control may have no parent form, in which case only the message is shown.
    if (TCustomForm* Form = GetParentForm(&Final)) Form->MantemFoco();
  };
}

// The result is empty only when both dates are 0. With just one filled, both texts still go to
// PeriodoDoTitulo, so a half-open period also appears in the title.
std::string PeriodoDasDatas(const TKvEditDate& Inicial, const TKvEditDate& Final) {
  return Inicial.LeValorData() == 0 && Final.LeValorData() == 0 ? std::string() : PeriodoDoTitulo(Inicial.Text(), Final.Text());
}

// The stock box with its description, whose text the titles show.
TKvDbLookupComboBox* EstoqueProducao(TForm& Tela, TDisposicao& D, TEdit*& Descricao) {
  // Two controls come out of one call: the box is returned for the query's key, and its
  // description goes out through Descricao for the title.
  TKvDbLookupComboBox* Caixa = CaixaLookup(Tela, D, "DBLCEstoque", "Estoque", "Estoques", 120);
  Descricao = DescricaoLookup(Tela, D, *Caixa, "Considera Todos os Estoques");
  return Caixa;
}

}  // namespace

// ---- Inputs consumed ----

TSelRelInsumosConsumidosProducao::TSelRelInsumosConsumidosProducao(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelInsumosConsumidosProducao) {
  TDisposicao& D = Disposicao();
  PeriodoProducao(*this, D, "Consumo", "Consumo", EDConsumoInicial, EDConsumoFinal, true);
  // The check goes on after PeriodoProducao, which creates the two controls that it dereferences.
  ConfereFinal(*EDConsumoInicial, *EDConsumoFinal);
  PeriodoProducao(*this, D, "Emissao", "Emissão", EDEmissaoInicial, EDEmissaoFinal, true);
  DBLCStatus = FiltroProducao(*this, D, "DBLCStatus", "Status", "StatusOrdemProducao", "Todos os Status");
  DBLCProduto = FiltroProducao(*this, D, "DBLCProduto", "Produto", "GradeProdutos", "Todos os Produtos", 3);
  // Product and input search the same lookup; only their control names and the key names in Linhas
  // keep them apart.
  DBLCInsumo = FiltroProducao(*this, D, "DBLCInsumo", "Insumo", "GradeProdutos", "Todos os Insumos", 3);
  DBLCOrdemProducao = FiltroProducao(*this, D, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao",
                                     "Todas as Ordem de Produção");
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 205);
  // Termina follows the last control in each of these constructors, so a new filter belongs above
  // it.
  Termina();
}

// The text before each "=" is the name the layout's query binds, so renaming one here means
// changing the layouts too. The produced item goes out as iFK_GPProduzido and the consumed one as
// iFK_GPConsumido; swapping them would still run but answer another question.
std::vector<std::string> TSelRelInsumosConsumidosProducao::Linhas() {
  return {LinhaEmpresa(),
          LinhaData("dConsumoInicial", *EDConsumoInicial),
          LinhaData("dConsumoFinal", *EDConsumoFinal),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaChave("iFK_OrdemProducao", *DBLCOrdemProducao),
          LinhaChave("iFK_StatusOP", *DBLCStatus),
          LinhaChave("iFK_GPProduzido", *DBLCProduto),
          LinhaChave("iFK_GPConsumido", *DBLCInsumo)};
}

// Only the consumption period reaches the title; the emission dates filter the report without
// being shown in it.
std::string TSelRelInsumosConsumidosProducao::Titulo() {
  return TituloInsumosConsumidos(PeriodoDasDatas(*EDConsumoInicial, *EDConsumoFinal));
}

// ---- Production postings ----

TSelRelProducaoEfetuada::TSelRelProducaoEfetuada(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelProducaoEfetuada) {
  TDisposicao& D = Disposicao();
  // Unlike the inputs screen, the three periods here keep the year setting of the date boxes.
  PeriodoProducao(*this, D, "Producao", "Produção", EDProducaoInicial, EDProducaoFinal, false);
  ConfereFinal(*EDProducaoInicial, *EDProducaoFinal);
  PeriodoProducao(*this, D, "Emissao", "Emissão", EDEmissaoInicial, EDEmissaoFinal, false);
  PeriodoProducao(*this, D, "Limite", "Limite de Produção", EDLimiteInicial, EDLimiteFinal, false);
  DBLCProduto = FiltroProducao(*this, D, "DBLCProduto", "Produto", "GradeProdutosAtivos", "Todos os Produtos", 3);
  DBLCGrupoProduto =
      FiltroProducao(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  DBLCMarca = FiltroProducao(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroProducao(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  DBLCStatus = FiltroProducao(*this, D, "DBLCStatus", "Status", "StatusOrdemProducao", "Todos os Status");
  DBLCFuncionario =
      FiltroProducao(*this, D, "DBLCFuncionario", "Funcionário", "Funcionarios", "Todos os Funcionários");
  DBLCFaseProducao =
      FiltroProducao(*this, D, "DBLCFaseProducao", "Fase de Produção", "FasesProducao", "Todas as Fase de Produção");
  DBLCOrdemProducao = FiltroProducao(*this, D, "DBLCOrdemProducao", "Ordem de Produção", "OrdensProducao",
                                     "Todas as Ordem de Produção");
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 31);
  Termina();
}

// Key names differ between reports even for similar filters: the product group is iFK_Grupo here
// and iFK_GrupoProdutos in the cost report. Lines copied from one screen to another must take the
// names of the target's query.
std::vector<std::string> TSelRelProducaoEfetuada::Linhas() {
  return {LinhaEmpresa(),
          LinhaData("dProducaoInicial", *EDProducaoInicial),
          LinhaData("dProducaoFinal", *EDProducaoFinal),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaData("dLimiteInicial", *EDLimiteInicial),
          LinhaData("dLimiteFinal", *EDLimiteFinal),
          LinhaChave("iFK_OrdemProducao", *DBLCOrdemProducao),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_Grupo", *DBLCGrupoProduto),
          LinhaChave("iFK_Funcionario", *DBLCFuncionario),
          LinhaChave("iFK_FaseProducao", *DBLCFaseProducao),
          LinhaChave("iFK_StatusOP", *DBLCStatus)};
}

std::string TSelRelProducaoEfetuada::Titulo() {
  return TituloApontamentoProducao(PeriodoDasDatas(*EDProducaoInicial, *EDProducaoFinal));
}

// ---- Production cost ----

TSelRelCustoProducao::TSelRelCustoProducao(TComponent* Dono) : TSelecaoRelatorioTela(Dono, SelRelCustoProducao) {
  TDisposicao& D = Disposicao();
  D.Linha();
  EDMes = EditData(*this, D, "EDMes", "Mês de Processamento");
  EDMes->SetTipoPictureDate(dtMMAA);
  // The screen opens on the current month, taken from today's date.
  EDMes->AtribuiValorData(Date());
  // The month is required because Linhas builds a complete date from it.
  EDMes->Kovra()->SetObrigatorio(true);
  DBLCProduto = FiltroProducao(*this, D, "DBLCProduto", "Produto", "ProdutosRelatorio", "Todos os Produtos", 3);
  DBLCMarca = FiltroProducao(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCGrupoProduto =
      FiltroProducao(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 35);
  Termina();
}

std::vector<std::string> TSelRelCustoProducao::Linhas() {
  // The box holds a month and a year, so the first day is written in by hand: March 2024 becomes
  // dData='01.03.2024', with the quotes as part of the line.
  return {LinhaEmpresa(), "dData='01." + EDMes->FormataData("mm.yyyy") + "'", LinhaChave("iFK_Produtos", *DBLCProduto),
          LinhaChave("iFK_Marcas", *DBLCMarca), LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto)};
}

// The title takes the month as the box displays it, not the mm.yyyy form sent to the query.
std::string TSelRelCustoProducao::Titulo() { return TituloCustoProducao(EDMes->Text()); }

// ---- A component's incidences ----

TSelRelIncidenciasDoComponente::TSelRelIncidenciasDoComponente(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelIncidenciasDoComponente) {
  TDisposicao& D = Disposicao();
  DBLCComponente = FiltroProducao(*this, D, "DBLCComponente", "Componente", "GradeProdutosComponentes", "");
  // The report is about one component, so there is no "all" choice; the stock below may stay empty
  // and then stands for all stocks.
  DBLCComponente->Kovra()->SetObrigatorio(true);
  DBLCEstoque = EstoqueProducao(*this, D, EdEstoque);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 137);
  Termina();
}

std::vector<std::string> TSelRelIncidenciasDoComponente::Linhas() {
  return {LinhaEmpresa(), LinhaChave("iFK_Estoque", *DBLCEstoque), LinhaChave("iPkComponente", *DBLCComponente)};
}

std::string TSelRelIncidenciasDoComponente::Titulo() { return TituloIncidenciasComponente(EdEstoque->Text()); }

// ---- Production estimate ----

TSelRelEstimativaProducao::TSelRelEstimativaProducao(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelEstimativaProducao) {
  TDisposicao& D = Disposicao();
  DBLCProduto = FiltroProducao(*this, D, "DBLCProduto", "Produto", "ProdutosComComposicao", "");
  DBLCProduto->Kovra()->SetObrigatorio(true);
  DBLCEstoque = EstoqueProducao(*this, D, EdEstoque);
  // The quantity box is created by hand, with this screen as its owner, and enters the layout only
  // at the Campo call below.
  ENQuantidade = new TKvEditNum(this);
  ENQuantidade->SetName("ENQuantidade");
  ENQuantidade->AtribuiPicture("999.999.999.999,99");
  ENQuantidade->SetAceitaNegativos(false);
  ENQuantidade->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Qtde. a Produzir", *ENQuantidade, 140)->SetName("LbQuantidade");
  // This box takes layouts of two report kinds, so it is built from a lookup with two parameters
  // instead of the one-kind helpers the other screens use. Both parameters are set here, and the
  // choice is made required explicitly.
  DBLCConfiguracao = CaixaLookup(*this, D, "DBLCConfiguracao", "Configuração", "LayoutsDoisTiposRelatorio");
  DBLCConfiguracao->Params.ParamByName("ITIPO1").Value = TValor::Inteiro32(127);
  DBLCConfiguracao->Params.ParamByName("ITIPO2").Value = TValor::Inteiro32(136);
  DBLCConfiguracao->Kovra()->SetObrigatorio(true);
  Termina();
}

std::vector<std::string> TSelRelEstimativaProducao::Linhas() {
  // The quantity is read as a number and turned into text again, because the box's own text
  // follows its picture, with points between thousands and a comma before the decimals.
  return {LinhaEmpresa(), LinhaChave("iFK_Estoque", *DBLCEstoque), LinhaChave("iPkProduto", *DBLCProduto),
          "nQtdeAProduzir=" + FloatToTextoPonto(ENQuantidade->LeAsFloat())};
}

std::string TSelRelEstimativaProducao::Titulo() { return TituloEstimativaProducao(EdEstoque->Text()); }

// ---- Production orders ----

TSelRelOrdemProducao::TSelRelOrdemProducao(TComponent* Dono) : TSelecaoRelatorioTela(Dono, SelRelOrdemProducao) {
  TDisposicao& D = Disposicao();
  DBLCProduto = FiltroProducao(*this, D, "DBLCProduto", "Produto", "GradeProdutosAtivos", "Todos os Produtos", 3);
  DBLCGrupoProduto =
      FiltroProducao(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "Todos os Grupos de Produto");
  DBLCMarca = FiltroProducao(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroProducao(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  DBLCStatus = FiltroProducao(*this, D, "DBLCStatus", "Status", "StatusOrdemProducao", "Todos os Status");
  PeriodoProducao(*this, D, "Emissao", "Emissão", EDEmissaoInicial, EDEmissaoFinal, false);
  PeriodoProducao(*this, D, "Limite", "Limite de Produção", EDLimiteInicial, EDLimiteFinal, false);
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 34);
  Termina();
}

// Emission and limit dates go out as four separate lines, one per end, so either end of a period
// can be given alone.
std::vector<std::string> TSelRelOrdemProducao::Linhas() {
  return {LinhaEmpresa(),
          LinhaData("dEmissaoInicial", *EDEmissaoInicial),
          LinhaData("dEmissaoFinal", *EDEmissaoFinal),
          LinhaData("dLimiteInicial", *EDLimiteInicial),
          LinhaData("dLimiteFinal", *EDLimiteFinal),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_Grupo", *DBLCGrupoProduto),
          LinhaChave("iFK_StatusOP", *DBLCStatus)};
}

std::string TSelRelOrdemProducao::Titulo() {
  // Each period is reduced to an empty string when both its dates are empty, which is what makes
  // TituloOrdensProducao leave out its label.
  return TituloOrdensProducao(PeriodoDasDatas(*EDEmissaoInicial, *EDEmissaoFinal),
                              PeriodoDasDatas(*EDLimiteInicial, *EDLimiteFinal), DescricaoDaCaixa(*DBLCStatus));
}

// ---- The definitions ----

namespace {

// The screen class and the rights flag are template arguments, so the two lambdas below use them
// without capturing anything. Classe is typed by hand at each use and has to match T.
template <class T, bool ComDireitos>
DefinicaoTela SelecaoProducao(const char* Classe, const char* Caption) {
  // Rotina is formed by skipping the first letter of Classe: "TSelRelCustoProducao" gives
  // "AbreSelRelCustoProducao". Classe must therefore begin with its one-letter prefix and not be
  // empty.
  return {.Classe = Classe,
          .Caption = Caption,
          .Rotina = std::string("Abre") + (Classe + 1),
          .Argumentos = "",
          .Tipo = TTipoTela::Parametros,
          .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new T(Dono); },
          .Abertura = [](TComponent* Dono, const std::vector<int>&) {
            // The integer arguments are ignored, in keeping with the empty Argumentos: these
            // screens open without a starting key.
            return AbreSelecaoRelatorio<T>(Dono, ComDireitos);
          }};
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// This definition and the next one pass true for ComDireitos; the four after them pass false. The
// flag reaches AbreSelecaoRelatorio only through Abertura, so a screen made by Fabrica does not
// receive it.
extern const DefinicaoTela SelRelInsumosConsumidosProducao = SelecaoProducao<TSelRelInsumosConsumidosProducao, true>(
    "TSelRelInsumosConsumidosProducao", "Seleção Relatório de Insumos Consumidos na Produção");
extern const DefinicaoTela SelRelProducaoEfetuada = SelecaoProducao<TSelRelProducaoEfetuada, true>(
    "TSelRelProducaoEfetuada", "Seleção Relatório de Apontamento de Produção");
extern const DefinicaoTela SelRelCustoProducao = SelecaoProducao<TSelRelCustoProducao, false>(
    "TSelRelCustoProducao", "Seleção para Relatório do Custo da Produção");
extern const DefinicaoTela SelRelIncidenciasDoComponente = SelecaoProducao<TSelRelIncidenciasDoComponente, false>(
    "TSelRelIncidenciasDoComponente", "Seleção Relatório de Incidências do Componente");
extern const DefinicaoTela SelRelEstimativaProducao = SelecaoProducao<TSelRelEstimativaProducao, false>(
    "TSelRelEstimativaProducao", "Seleção Relatório Estimativa de Produção");
extern const DefinicaoTela SelRelOrdemProducao =
    SelecaoProducao<TSelRelOrdemProducao, false>("TSelRelOrdemProducao", "Relatório de Ordens de Produção");
#pragma GCC diagnostic pop
