// The production cost query: the selection of orders by order, product made
// in house, sales order, customer and dates, then the orders with their
// cost split into indirect cost, inputs, direct phase cost, labour and other
// expenses, the current order's phases split the same way, and the current
// phase's postings with their employees, input lines, other expenses, and
// the sales orders behind the order.
#include "forms/producao/ConCustoProducao.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "regras/producao/CustoOrdemProducao.h"
#include "regras/producao/OrdemProducao.h"

// Turns a set of filters into a modal cost screen whose money columns are worked out in memory,
// not read from the query. The selection form's action copies its fields into the filters and
// calls AbreConCustoProducao, which builds the form, assigns the filters and opens the main data
// set. Opening it links the nested sets and then walks the whole tree once, filling two maps of
// costs keyed by PK, one for orders and one for phases. The calculated fields look their row up in
// those maps, so they show zero until the walk has run. Parameters must therefore be assigned
// before opening, and linking must come before calculating.
extern const DefinicaoTela SelConCustoProducao;
// Declared ahead because the constructors below name these definitions, while the definitions at
// the end need the classes complete for their factories. The extern also matters for linkage: a
// namespace-scope const would otherwise be private to this translation unit.
extern const DefinicaoTela ConCustoProducao;

namespace {

namespace CT = CamposTela;
namespace COP = CustoOrdemProducao;

const char* const FormatoCusto = "#0.00";

// Builds the same six cost columns for orders and for phases; only the lookup passed in differs.
// It returns null for a row with no costs yet, and the columns then give 0.00 instead of failing.
std::vector<DefinicaoCalculado> CamposDeCusto(const std::function<const COP::TCustos*(const TClientDataSet&)>& Custos) {
  const auto Campo = [&Custos](const char* Nome, TDecimal COP::TCustos::*Parte) {
    // The inner lambda copies Custos although Campo holds it by reference: the definitions outlive
    // this call, so a reference kept in them would dangle.
    return DefinicaoCalculado{.Campo = Nome,
                              .Tipo = TFieldType::ftBCD,
                              .Tamanho = 2,
                              .Formato = FormatoCusto,
                              .Calcula = [Custos, Parte](const TClientDataSet& L) {
                                const COP::TCustos* C = Custos(L);
                                return C ? TValor::Decimal(C->*Parte) : TValor::Decimal(TDecimal(0, 2));
                              }};
  };
  // The total comes from TCustos::Total() on the same entry as the parts, so a row's parts and its
  // total are read from one calculation.
  return {Campo("CalcCustoIndireto", &COP::TCustos::Indireto),
          Campo("CalcCustoInsumos", &COP::TCustos::Insumos),
          Campo("CalcCustoDiretoFase", &COP::TCustos::DiretoFase),
          Campo("CalcCustoMO", &COP::TCustos::MO),
          Campo("CalcOutrasDespesas", &COP::TCustos::OutrasDespesas),
          {.Campo = "CalcCustoTotal",
           .Tipo = TFieldType::ftBCD,
           .Tamanho = 2,
           .Formato = FormatoCusto,
           .Calcula = [Custos](const TClientDataSet& L) {
             const COP::TCustos* C = Custos(L);
             return TValor::Decimal(C ? C->Total() : TDecimal(0, 2));
           }}};
}

// Keeps only the time of day, dropping the whole days of the value: 07:30 is the fraction 0.3125,
// and 0.3125 * 86400 = 27000 seconds. Rounding is needed because most times have no exact binary
// fraction, and truncating could lose a second. A null field stays distinct from midnight, which
// is 0.
std::optional<int> SegundosDaHora(const TField& F) {
  if (F.IsNull()) return std::nullopt;
  const TDateTime H = F.AsDateTime();
  return static_cast<int>(std::lround((H - std::trunc(H)) * 86400.0));
}

// A null date or time becomes 0, which is the form in which SegundosEntre receives a missing one.
TDateTime DataDoCampo(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }

// Gross time of a posting, stoppages included. When SegundosEntre yields no span, the text is that
// of 0 seconds.
std::string HorasApontadas(const TClientDataSet& L) {
  return COP::TextoHoras(
      COP::SegundosEntre(DataDoCampo(L.FieldByName("DATAINICIO")), DataDoCampo(L.FieldByName("HORAINICIO")),
                         DataDoCampo(L.FieldByName("DATATERMINO")), DataDoCampo(L.FieldByName("HORATERMINO")))
          .value_or(0));
}

// The nested sets form a tree: orders hold phases and sales orders, phases hold postings, inputs
// and other expenses, and postings hold employees. Moving a parent's row changes the rows its
// children show, and both the grids and the cost walk rely on that.
class TConCustoProducao : public TTelaGenerica {
public:
  explicit TConCustoProducao(TComponent* Dono) : TTelaGenerica(Dono, ConCustoProducao) {
    // The definition's factory builds this form without filters, so the parameters start with the
    // current company and zeros. AbreConCustoProducao assigns the real ones before opening.
    Prepara({});
    // Must precede the field definitions, since FormatoDecimais(FDecimais) is evaluated while they
    // are being built.
    FDecimais = DecimaisQuantidadesLoja();
    CriaCamposCalculados(DataSet(),
                         [this] {
                           // The lambda captures this and reads the map on each calculation, so
                           // the map may still be empty here and be refilled on a later open.
                           std::vector<DefinicaoCalculado> C =
                               CamposDeCusto([this](const TClientDataSet& L) { return Custos(FCustosOrdens, L); });
                           C.push_back({.Campo = "CalcQtdeProduzida",
                                        .Tipo = TFieldType::ftBCD,
                                        .Tamanho = 6,
                                        .Formato = FormatoDecimais(FDecimais),
                                        .Calcula = [](const TClientDataSet& L) {
                                          return TValor::Decimal(L.FieldByName("QTDEPRODUZIDA").AsBCD());
                                        }});
                           return C;
                         }(),
                         {});
    std::vector<DefinicaoCalculado> DaFase =
        CamposDeCusto([this](const TClientDataSet& L) { return Custos(FCustosFases, L); });
    // A phase row with an empty description gets a fixed text, so its costs don't stand beside a
    // blank name.
    DaFase.push_back({.Campo = "CalcDescricaoFase", .Tamanho = 60, .Calcula = [](const TClientDataSet& L) {
                        const std::string D = L.FieldByName("DESCRICAO").AsString();
                        return TValor::Texto(D.empty() ? "Sem Controle de Fases" : D);
                      }});
    // Uses ITOTALSEGUNDOS, the same field CalculaCustos gives to CustoDiretoFase, so the hours
    // shown are the ones the direct cost is based on.
    DaFase.push_back({.Campo = "CalcHorasEfetivas", .Tamanho = 12, .Calcula = [](const TClientDataSet& L) {
                        return TValor::Texto(COP::TextoHoras(L.FieldByName("ITOTALSEGUNDOS").AsInteger()));
                      }});
    CriaCamposCalculados(FFases, DaFase, {});
    CriaCamposCalculados(FApontamentos,
                         {{.Campo = "CalcHorasApontadas",
                           .Tamanho = 12,
                           .Calcula = [](const TClientDataSet& L) { return TValor::Texto(HorasApontadas(L)); }},
                          {.Campo = "CalcHorasEfetivas",
                           .Tamanho = 12,
                           .Calcula =
                               [](const TClientDataSet& L) {
                                 // Net time is the posted span less the stoppages, both in
                                 // seconds: a span of 14400 with stoppages of 1800 gives 12600, or
                                 // three and a half hours.
                                 const int64_t Span = COP::SegundosEntre(DataDoCampo(L.FieldByName("DATAINICIO")),
                                                                         DataDoCampo(L.FieldByName("HORAINICIO")),
                                                                         DataDoCampo(L.FieldByName("DATATERMINO")),
                                                                         DataDoCampo(L.FieldByName("HORATERMINO")))
                                                          .value_or(0);
                                 return TValor::Texto(COP::TextoHoras(
                                     Span - COP::SegundosDoTexto(L.FieldByName("TEMPOPARADA").AsString())));
                               }},
                          {.Campo = "CalcNomesFuncionarios",
                           .Tamanho = 200,
                           .Calcula =
                               [](const TClientDataSet& L) {
                                 return TValor::Texto(OrdemProducao::NomesFuncionariosExibidos(
                                     L.FieldByName("NOMESFUNCIONARIOS").AsString()));
                               }}},
                         {});
    CriaCamposCalculados(
        FFuncionarios,
        {{.Campo = "CalcHoras",
          .Tamanho = 12,
          .Calcula =
              [](const TClientDataSet& L) {
                // An employee row has a single date, so only the times of day are compared. They
                // go in as optionals, which lets HorasFuncionario tell a missing time from
                // midnight.
                return TValor::Texto(COP::HorasFuncionario(SegundosDaHora(L.FieldByName("HORAINICIO")),
                                                           SegundosDaHora(L.FieldByName("HORATERMINO"))));
              }}},
        {});
    CriaCamposCalculados(
        FInsumos,
        {{.Campo = "CalcValorTotalItem",
          .Tipo = TFieldType::ftBCD,
          .Tamanho = 2,
          .Formato = FormatoCusto,
          .Calcula = [](const TClientDataSet& L) { return TValor::Decimal(ValorDoInsumo(L)); }},
         {.Campo = "CalcDescricaoProduto",
          .Tamanho = 240,
          .Calcula =
              [](const TClientDataSet& L) {
                // The invoice description wins when anything is left of it after trimming;
                // otherwise the product's own is used. The copy is cut at 240 to fit the size
                // declared for the field.
                const std::string NF = Utf8::Apara(L.FieldByName("DESCRICAOPRODUTONF").AsString());
                return TValor::Texto(Utf8::Copia(NF.empty() ? L.FieldByName("DESCRICAO").AsString() : NF, 0, 240));
              }}},
        {});
    // The handler already installed is captured first and still runs first. LigaAninhados has to
    // come before CalculaCustos, which walks the nested sets.
    DataSet().AfterOpen = [this, Anterior = DataSet().AfterOpen](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LigaAninhados();
      CalculaCustos();
    };
    Grid().OnDblClick = [this](TComponent*) { AbreOrdem(); };
    CriaDetalhes();
  }
  // A destructor's body runs before its members are destroyed, so the six sources let go of their
  // data sets while both still exist. The base class, and with it the form's components, goes only
  // after the members. A new detail source belongs in this list too.
  ~TConCustoProducao() override {
    for (TDataSource* F :
         {&FFonteFases, &FFonteApontamentos, &FFonteFuncionarios, &FFonteInsumos, &FFonteOutras, &FFonteOrigens})
      F->SetDataSet(nullptr);
  }

  // The values are matched by position with Consulta.Filtros in ConCustoProducao: company, order,
  // two issue dates, two limit dates, product, customer, sales order. Changing the order in one
  // place means changing it in the other. The company comes from the environment and not from the
  // caller, and a filter left out travels as 0.
  void Prepara(const TFiltrosCustoProducao& F) {
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Inteiro32(F.OrdemProducao),
                    TValor::Data(F.EmissaoInicial), TValor::Data(F.EmissaoFinal), TValor::Data(F.LimiteInicial),
                    TValor::Data(F.LimiteFinal), TValor::Inteiro32(F.GradeProduto), TValor::Inteiro32(F.Entidade),
                    TValor::Inteiro32(F.PedidoVenda)});
  }

  // Does nothing without a current row. The routine is given the order's PK, not the CODIGO shown
  // in the grid.
  void AbreOrdem() {
    if (!DataSet().Active() || DataSet().IsEmpty()) return;
    AbreRotinaNomeada("AbreCadOrdemProducao", this, DataSet().FieldByName("PK").AsInteger());
  }

  // Input lines with PKNOTA 0 have no entry invoice to show, so a double click on them does
  // nothing.
  void AbreNota() {
    if (!FInsumos.Active() || FInsumos.IsEmpty() || FInsumos.FieldByName("PKNOTA").AsInteger() == 0) return;
    AbreRotinaNomeada("AbreCadNotaFiscalEntrada", this, FInsumos.FieldByName("PKNOTA").AsInteger());
  }

private:
  // Shared by the Valor Total column and the phase's input sum, so both value a line by the same
  // rule. ENTRADASAIDA goes along because the line's direction is part of that rule.
  static TDecimal ValorDoInsumo(const TClientDataSet& L) {
    return COP::ValorInsumo(L.FieldByName("QUANTIDADE").AsBCD(), L.FieldByName("PRECOCUSTO").AsBCD(),
                            L.FieldByName("ENTRADASAIDA").AsString());
  }

  // Uses find and not the index operator, so asking for an unknown PK doesn't insert an empty
  // entry. The pointer leads into the map and is good only until CalculaCustos clears it.
  static const COP::TCustos* Custos(const std::map<int, COP::TCustos>& Mapa, const TClientDataSet& L) {
    const auto It = Mapa.find(L.FieldByName("PK").AsInteger());
    return It == Mapa.end() ? nullptr : &It->second;
  }

  // Runs after each open of the main set. A parent is linked before its children, because FFases
  // must have its fields before FApontamentos, FInsumos and FOutras can be attached to them, and
  // FApontamentos before FFuncionarios.
  void LigaAninhados() {
    const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
      // Compares the field's address first, so a set already attached to that field isn't attached
      // again on a refresh.
      if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
    };
    Liga(FFases, DataSet(), "QFasesOrdemProducao");
    Liga(FOrigens, DataSet(), "QOrigemProducao");
    Liga(FApontamentos, FFases, "QApontamentoProducao");
    Liga(FFuncionarios, FApontamentos, "QFuncionariosApontamento");
    Liga(FInsumos, FFases, "QInsumosConsumidos");
    Liga(FOutras, FFases, "QOutrasDespesas");
  }

  // Each phase's inputs, direct cost, labour and other expenses, and each
  // order's their sums with its indirect cost by the quantity made.
  void CalculaCustos() {
    // A refresh may bring other orders, so nothing from the previous result may stay behind.
    FCustosOrdens.clear();
    FCustosFases.clear();
    TKvClientDataSet& O = DataSet();
    // Each Next on an order changes the rows of FFases, and each Next on a phase those of its
    // inputs, postings and other expenses. That is why the inner loops start with First and need
    // no filter of their own.
    for (O.First(); !O.Eof(); O.Next()) {
      COP::TCustos Ordem;
      for (FFases.First(); !FFases.Eof(); FFases.Next()) {
        COP::TCustos Fase;
        for (FInsumos.First(); !FInsumos.Eof(); FInsumos.Next()) Fase.Insumos += ValorDoInsumo(FInsumos);
        for (FApontamentos.First(); !FApontamentos.Eof(); FApontamentos.Next())
          Fase.MO += FApontamentos.FieldByName("VALORCUSTOTOTAL").AsBCD();
        // Assigned once per phase and not added up per posting: the seconds are already the
        // phase's total.
        Fase.DiretoFase = COP::CustoDiretoFase(FFases.FieldByName("ITOTALSEGUNDOS").AsInteger(),
                                               FFases.FieldByName("CUSTOHORA").AsBCD());
        for (FOutras.First(); !FOutras.Eof(); FOutras.Next())
          Fase.OutrasDespesas += FOutras.FieldByName("VALORTOTAL").AsBCD();
        // With two phases whose inputs are 100.00 and 50.00 and whose labour is 20.00 and 10.00,
        // the order ends with 150.00 of inputs and 30.00 of labour.
        Ordem += Fase;
        // One map serves the phases of all orders, so PK alone tells them apart; a repeated PK
        // would keep only the last phase's costs.
        FCustosFases[FFases.FieldByName("PK").AsInteger()] = Fase;
      }
      // Indirect cost exists only at order level, so it is set after the phases are summed, and
      // the phase grid has no column for it. It depends on the quantity produced, not on the
      // planned one.
      Ordem.Indireto =
          COP::CustoIndireto(O.FieldByName("CUSTOINDIRETO").AsBCD(), O.FieldByName("QTDEPRODUZIDA").AsBCD());
      FCustosOrdens[O.FieldByName("PK").AsInteger()] = Ordem;
    }
    // The walk leaves the cursor past the last order; this puts the grid, and the details that
    // follow it, back on the first.
    O.First();
    for (const char* Campo : {"QUANTIDADE", "CalcQtdeProduzida"})
      O.FieldByName(Campo).DisplayFormat = FormatoDecimais(FDecimais);
  }

  // Places the detail controls from top to bottom with Topo as the running position, so a new
  // block must advance Topo before the next one is placed. With the main grid at top 8, the phases
  // box lands at 164, the pages at 296 and the buttons at 502.
  void CriaDetalhes() {
    TWinControl& Painel = PanelDados();
    TKvDbGrid& G = Grid();
    G.SetHeight(150);
    int Topo = G.Top() + G.Height() + 6;
    auto* Fases = CriaEm<TGroupBox>(*this, Painel, "GbFases");
    Fases->SetCaption("Fases");
    auto* GradeFases = CriaEm<TKvDbGrid>(*this, *Fases, "GrdFases");
    GradeFases->SetDataSource(&FFonteFases);
    // PoeColunas returns the width the columns take, which sizes both the grid and its box; adding
    // or widening a column needs no change to the bounds.
    const int LarguraFases =
        PoeColunas(*GradeFases, {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 6},
                                 {.Campo = "CalcDescricaoFase", .Titulo = "Fase", .Largura = 24},
                                 {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Qtde Produzida", .Largura = 12},
                                 {.Campo = "QUANTIDADEREFUGO", .Titulo = "Qtde Refugo", .Largura = 11},
                                 {.Campo = "CalcHorasEfetivas", .Titulo = "Horas Efetivas", .Largura = 11},
                                 {.Campo = "CalcCustoInsumos", .Titulo = "Custo Insumos", .Largura = 11},
                                 {.Campo = "CalcCustoDiretoFase", .Titulo = "Custo Direto", .Largura = 11},
                                 {.Campo = "CalcOutrasDespesas", .Titulo = "Outras Despesas", .Largura = 12},
                                 {.Campo = "CalcCustoMO", .Titulo = "Custo M.O.", .Largura = 11},
                                 {.Campo = "CalcCustoTotal", .Titulo = "Custo Total", .Largura = 11}});
    GradeFases->SetBounds(8, 18, LarguraFases, 100);
    Fases->SetBounds(8, Topo, LarguraFases + 16, 126);
    Topo += Fases->Height() + 6;
    auto* Paginas = CriaEm<TKvPageControl>(*this, Painel, "PgcDetalhes");
    Paginas->SetBounds(8, Topo, 1000, 200);
    // Creates a tab sheet owned by the form and attaches it to the page control. Tabs appear in
    // the order of these calls, which page index 0 below depends on.
    const auto Pagina = [&](const char* Nome, const char* Caption) {
      auto* P = new TTabSheet(this);
      P->SetName(Nome);
      P->SetCaption(Caption);
      P->SetPageControl(Paginas);
      return P;
    };
    // The widths here are fixed, unlike the phase grid's, so new columns may need a wider grid.
    // The page control is 1000 wide, and the grids end at 990 or before.
    const auto Grade = [&](TTabSheet& P, const char* Nome, TDataSource& Fonte, int Esquerda, int Largura,
                           const std::vector<DefinicaoColuna>& Colunas) {
      auto* Lista = CriaEm<TKvDbGrid>(*this, P, Nome);
      Lista->SetDataSource(&Fonte);
      PoeColunas(*Lista, Colunas);
      Lista->SetBounds(Esquerda, 4, Largura, 160);
      return Lista;
    };
    TTabSheet* Apontamentos = Pagina("TabApontamentos", "Apontamentos");
    Grade(*Apontamentos, "GrdApontamentos", FFonteApontamentos, 4, 620,
          {{.Campo = "DATAINICIO", .Titulo = "Ínicio", .Largura = 10},
           {.Campo = "HORAINICIO", .Titulo = "Hora", .Largura = 6},
           {.Campo = "DATATERMINO", .Titulo = "Término", .Largura = 10},
           {.Campo = "HORATERMINO", .Titulo = "Hora", .Largura = 6},
           {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Produzido", .Largura = 10},
           {.Campo = "QUANTIDADEREFUGO", .Titulo = "Refugo", .Largura = 9},
           {.Campo = "CalcNomesFuncionarios", .Titulo = "Funcionário", .Largura = 16},
           {.Campo = "CalcHorasApontadas", .Titulo = "Horas Apontadas", .Largura = 11},
           {.Campo = "TEMPOPARADA", .Titulo = "Paradas", .Largura = 8},
           {.Campo = "CalcHorasEfetivas", .Titulo = "Horas Efetivas", .Largura = 11},
           {.Campo = "VALORCUSTOTOTAL", .Titulo = "Custo M.O.", .Largura = 10}});
    // Shares the tab with the postings, starting at 630 because the grid beside it ends at 4 + 620
    // = 624. Its rows are the employees of the posting selected there.
    Grade(*Apontamentos, "GrdFuncionarios", FFonteFuncionarios, 630, 360,
          {{.Campo = "DATA", .Titulo = "Data", .Largura = 10},
           {.Campo = "NOMEFUNCIONARIO", .Titulo = "Funcionário", .Largura = 14},
           {.Campo = "HORAINICIO", .Titulo = "Inicio", .Largura = 6},
           {.Campo = "HORATERMINO", .Titulo = "Término", .Largura = 6},
           {.Campo = "CalcHoras", .Titulo = "Horas", .Largura = 8},
           {.Campo = "VALORCUSTOHORA", .Titulo = "Custo Hora", .Largura = 9},
           {.Campo = "VALORCUSTOTOTAL", .Titulo = "Custo Total", .Largura = 9}});
    TTabSheet* Insumos = Pagina("TabInsumos", "Insumos Consumidos");
    TKvDbGrid* GradeInsumos = Grade(*Insumos, "GrdInsumos", FFonteInsumos, 4, 986,
                                    {{.Campo = "DATA", .Titulo = "Data", .Largura = 10},
                                     {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                                     {.Campo = "CalcDescricaoProduto", .Titulo = "Descrição", .Largura = 36},
                                     {.Campo = "ENTRADASAIDA", .Titulo = "E/S", .Largura = 4},
                                     {.Campo = "CODIGOUNIDADE", .Titulo = "Unid", .Largura = 5},
                                     {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10},
                                     {.Campo = "PRECOCUSTO", .Titulo = "Preço Custo", .Largura = 10},
                                     {.Campo = "CalcValorTotalItem", .Titulo = "Valor Total", .Largura = 10},
                                     {.Campo = "CODIGONOTA", .Titulo = "NF Entrada", .Largura = 9}});
    // This is why Grade returns the grid: the input list is the one that gets an event of its own.
    GradeInsumos->OnDblClick = [this](TComponent*) { AbreNota(); };
    TTabSheet* Outras = Pagina("TabOutrasDespesas", "Outras Despesas");
    Grade(*Outras, "GrdOutrasDespesas", FFonteOutras, 4, 700,
          {{.Campo = "DATA", .Titulo = "Data", .Largura = 10},
           {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 30},
           {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 12},
           {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10},
           {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 11},
           {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 11}});
    TTabSheet* Origens = Pagina("TabPedidos", "Pedidos / Entregas");
    Grade(*Origens, "GrdOrigens", FFonteOrigens, 4, 900,
          {{.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Pedido", .Largura = 8},
           {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
           {.Campo = "NUMEROPEDIDOCLIENTE", .Titulo = "Número Pedido Cliente", .Largura = 16},
           {.Campo = "CODIGOITEM", .Titulo = "Ítem", .Largura = 5},
           {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10},
           {.Campo = "DATAPREVISTA", .Titulo = "Entrega", .Largura = 10},
           {.Campo = "NOME", .Titulo = "Cliente", .Largura = 24},
           {.Campo = "CODIGOPRODUTOCLIENTE", .Titulo = "Código Produto Cliente", .Largura = 16}});
    Paginas->SetActivePageIndex(0);
    Topo += Paginas->Height() + 6;
    // The buttons were placed for a shorter form, so they move below the pages. A name that isn't
    // found, or isn't a control, is skipped.
    for (const char* Nome : {"BtnOrdemProducao", "BtnAtualiza", "BtnSair"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetTop(Topo);
    Topo += 25 + 8;
    // 1016 is the 1000 of the pages plus a margin of 8 on both sides; a form that is already wider
    // keeps its width.
    SetClientWidth(std::max(ClientWidth(), 1016));
    // The form only ever grows. If Topo ends at 535 and the panel is 300 high, the client height
    // increases by 235; if the panel is already high enough, nothing changes.
    const int Acrescimo = Topo - Painel.Height();
    if (Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
    // One handler serves all six sets: FindField gives null for a field a set doesn't have, so
    // each takes just the formats that apply to it. It is installed in the constructor because the
    // sets first open when LigaAninhados attaches them.
    for (TKvClientDataSet* C : {&FFases, &FApontamentos, &FFuncionarios, &FInsumos, &FOutras, &FOrigens})
      C->AfterOpen = [this](TClientDataSet& D) {
        for (const char* Campo : {"QUANTIDADEPRODUZIDA", "QUANTIDADEREFUGO", "QUANTIDADE"})
          if (TField* F = D.FindField(Campo)) F->DisplayFormat = FormatoDecimais(FDecimais);
        for (const char* Hora : {"HORAINICIO", "HORATERMINO"})
          if (TField* F = D.FindField(Hora)) F->DisplayFormat = "hh:nn";
        // Cost prices follow the decimals configured for values, not those for quantities held in
        // FDecimais.
        if (TField* F = D.FindField("PRECOCUSTO")) F->DisplayFormat = FormatoDecimais(DecimaisValoresLoja());
      };
  }

  int FDecimais = 3;
  std::map<int, COP::TCustos> FCustosOrdens, FCustosFases;
  TKvClientDataSet FFases, FApontamentos, FFuncionarios, FInsumos, FOutras, FOrigens;
  // Declared after the data sets because members are built in declaration order and each source
  // receives its set's address.
  TDataSource FFonteFases{&FFases}, FFonteApontamentos{&FApontamentos}, FFonteFuncionarios{&FFuncionarios},
      FFonteInsumos{&FInsumos}, FFonteOutras{&FOutras}, FFonteOrigens{&FOrigens};
};

// Events hand over the base class. The reference cast throws if the form is of another class, so
// this is only for events of ConCustoProducao.
TConCustoProducao& ConsultaCusto(TTelaGenerica& Tela) { return dynamic_cast<TConCustoProducao&>(Tela); }

// An empty lookup is null in the selection and becomes 0, the value the filters use for not
// chosen. DataFiltroCusto does the same for dates.
int ChaveFiltroCusto(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }
TDateTime DataFiltroCusto(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }

// The selection form becomes the owner of the query form and stays open behind it, so the user
// returns to the same choices. The field names must match those declared in SelConCustoProducao.
void ConsultaCustoSelecionada(TTelaGenerica& Tela) {
  TKvClientDataSet& S = Tela.DataSet();
  AbreConCustoProducao(&Tela, {.OrdemProducao = ChaveFiltroCusto(S.FieldByName("FK_OrdemProducao")),
                               .GradeProduto = ChaveFiltroCusto(S.FieldByName("FK_GradeProduto")),
                               .PedidoVenda = ChaveFiltroCusto(S.FieldByName("FK_PedidoVenda")),
                               .Entidade = ChaveFiltroCusto(S.FieldByName("FK_Entidades")),
                               .EmissaoInicial = DataFiltroCusto(S.FieldByName("EmissaoInicial")),
                               .EmissaoFinal = DataFiltroCusto(S.FieldByName("EmissaoFinal")),
                               .LimiteInicial = DataFiltroCusto(S.FieldByName("LimiteInicial")),
                               .LimiteFinal = DataFiltroCusto(S.FieldByName("LimiteFinal"))});
}

// The selection's lookups show what an empty one means.
class TSelConCustoProducao : public TTelaGenerica {
public:
  explicit TSelConCustoProducao(TComponent* Dono) : TTelaGenerica(Dono, SelConCustoProducao) {
    // These names must be fields of SelConCustoProducao. An entry whose control isn't a lookup
    // combo is skipped silently, leaving its empty state without a text.
    for (const auto& [Campo, Vazio] : {std::pair{"FK_OrdemProducao", "Todas as Ordens de Produção"},
                                       {"FK_GradeProduto", "Todos os Produtos"},
                                       {"FK_PedidoVenda", "Todos os Pedidos de Venda"},
                                       {"FK_Entidades", "Todos os Clientes"}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        // The description box beside the lookup is a separate control named "Ed" plus the field,
        // so it needs the text set as well; nothing is chosen yet when the form is built.
        if (auto* Descricao = dynamic_cast<TCustomEdit*>(FindComponent(std::string("Ed") + Campo)))
          Descricao->SetText(Vazio);
      }
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }
};

}  // namespace

// The settings are reloaded before the form is built, because its constructor reads the decimals
// from them.
void AbreConCustoProducao(TComponent* Dono, const TFiltrosCustoProducao& Filtros) {
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConCustoProducao> Tela(new TConCustoProducao(Dono));
  Tela->Prepara(Filtros);
  bool Aberta = false;
  // The panel is disabled while the data loads, so a click can't reach the grids or buttons before
  // the costs are ready.
  Tela->PanelDados().SetEnabled(false);
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta.", [&] { Aberta = Tela->Abre(0); });
  Tela->PanelDados().SetEnabled(true);
  // When opening fails, the form is never shown and the unique_ptr destroys it on return.
  if (!Aberta) return;
  // Comes after the panel is enabled again, since a control inside a disabled parent can't take
  // the focus.
  Tela->FocusControl(&Tela->Grid());
  ExibeModal(*Tela);
}

// The Calc columns aren't fields of the query: the constructor of TConCustoProducao creates them,
// and the names must agree. Detail grids aren't described here either, as CriaDetalhes builds
// them.
extern const DefinicaoTela ConCustoProducao{
    .Classe = "TConCustoProducao",
    .Caption = "Consulta de Producção por Fase",
    .Rotina = "AbreConCustoProducao",
    .Argumentos = "",
    .Modulo = "DMConCustoProducao",
    .Provedor = "dspOrdemProducao",
    .DataSet = "cdsOrdemProducao",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 6},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 12},
                {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 20},
                {.Campo = "QUANTIDADE", .Titulo = "Qtd.Prevista", .Largura = 10},
                {.Campo = "CalcQtdeProduzida", .Titulo = "Qtd.Produzida", .Largura = 10},
                {.Campo = "STATUSOP", .Titulo = "Status", .Largura = 10},
                {.Campo = "CalcCustoIndireto", .Titulo = "Custo Indireto", .Largura = 10},
                {.Campo = "CalcCustoInsumos", .Titulo = "Custo Insumos", .Largura = 10},
                {.Campo = "CalcCustoDiretoFase", .Titulo = "Custo Direto Fase", .Largura = 10},
                {.Campo = "CalcCustoMO", .Titulo = "Custo M.O.", .Largura = 9},
                {.Campo = "CalcOutrasDespesas", .Titulo = "Outras Despesas", .Largura = 10},
                {.Campo = "CalcCustoTotal", .Titulo = "Custo Total", .Largura = 10}},
    .Botoes = {{"BtnOrdemProducao", "&Ordem de Produção"}},
    .Eventos = {{"BtnOrdemProducao", "OnClick", [](TTelaGenerica& T) { ConsultaCusto(T).AbreOrdem(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConCustoProducao(Dono); },
    .Consulta = {.Filtros = {"iFK_Empresas", "iFK_OrdemProducao", "dEmissaoInicial", "dEmissaoFinal", "dLimiteInicial",
                             "dLimiteFinal", "iFK_GradeProduto", "iFK_Entidades", "iFK_PedidoVenda"}},
};

// The two ends of each date range are independent fields, and either may be left empty. Confirming
// runs ConsultaCustoSelecionada, which reads the fields by the names given here.
extern const DefinicaoTela SelConCustoProducao{
    .Classe = "TSelConCustoProducao",
    .Caption = "Seleção para Consulta de Produção por Fases",
    .Rotina = "AbreSelConCustoProducao",
    .Argumentos = "",
    .Modulo = "DMConCustoProducao",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao"),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosFabricacaoPropria"),
               CT::Lookup("FK_PedidoVenda", "Pedido de Venda", "PedidosVendaEmpresa"),
               CT::Lookup("FK_Entidades", "Cliente", "Clientes"), CT::Data("EmissaoInicial", "Emissão Ordem Produção"),
               CT::Data("EmissaoFinal", "a", true), CT::Data("LimiteInicial", "Data Limite Produção"),
               CT::Data("LimiteFinal", "a", true)},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConCustoProducao(Dono); },
    .Abertura = AbreModal<TSelConCustoProducao>,
    .Execucao = {.Executa = ConsultaCustoSelecionada},
};
