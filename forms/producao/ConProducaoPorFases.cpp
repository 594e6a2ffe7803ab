// The production by phase board: the selection of orders by order, product,
// customer, sales order and dates (and the concluded ones when asked), then
// a row per order with a column per phase holding the phase's net
// production in whole units, each cell in its phase status' colour, and
// for the phase under the cursor its figures, postings and the sales
// orders behind the order.
#include "forms/producao/ConProducaoPorFases.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaCores.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/producao/OrdemProducao.h"
#include "regras/producao/ProducaoPorFase.h"

// Declared ahead of their definitions at the end because the two form classes pass them to the
// base constructor, while the definitions in turn need the complete classes for their factories.
extern const DefinicaoTela SelConProducaoPorFases;
extern const DefinicaoTela ConProducaoPorFases;

namespace {

namespace CT = CamposTela;

// Not started, stopped or cancelled; in execution; finished ($00BBGGRR).
constexpr TColor CorFaseParada = 0x00B7B7FF, CorFaseFinalizada = 0x00C0DCC0;

// Shared by the board's cells and the status edit, so both show a phase in the same colour. A
// status outside 1 to 5 gives clDefault, which each caller treats as "no colour of its own".
TColor CorStatusFase(int Status) {
  switch (Status) {
    case 1:
    case 3:
    case 5: return CorFaseParada;
    case 2: return clInfoBk;
    case 4: return CorFaseFinalizada;
    default: return clDefault;
  }
}

// Board fields are named by prefix and phase number, so phase 3 has "ProducaoFase3" for its figure
// and "FK_StatusFase3" for its status. MontaQuadro builds the names and NumeroFaseDoCampo reads
// the number back; a change to the scheme must reach both.
const char* const PrefixoProducao = "ProducaoFase";
const char* const PrefixoStatus = "FK_StatusFase";

// The phase number of a board column's field (any case); 0 for the order's own columns.
int NumeroFaseDoCampo(const std::string& Campo) {
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  // "PRODUCAOFASE12" passes and leaves the suffix "12", while "CODIGO" returns 0.
  const std::string Prefixo = Utf8::Maiusculas(PrefixoProducao);
  if (Utf8::Maiusculas(Campo).rfind(Prefixo, 0) != 0) return 0;
  // A suffix that cannot be read as a number also ends as 0, so the column counts as one of the
  // order's own.
  return static_cast<int>(TentaLeInteiro64(Campo.substr(Prefixo.size())).value_or(0));
}

// The phase a board column shows: its number, 1 for the order's own columns.
int FaseDaColuna(const std::string& Campo) { return std::max(1, NumeroFaseDoCampo(Campo)); }

// Used twice: as the columns of the screen's definition and as the start of the list MontaQuadro
// extends with the phases. It has to stay above ConProducaoPorFases, whose initializer reads it,
// since objects in one source file are initialized in order of definition.
const std::vector<DefinicaoColuna> ColunasOrdemPorFases{
    {.Campo = "CODIGO", .Titulo = "Código", .Largura = 7},
    {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
    {.Campo = "DATALIMITEPRODUCAO", .Titulo = "Limite", .Largura = 10},
    {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
    {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 28},
    {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10}};

// Works on two copies of the data. The query's dataset holds the orders with their phases nested
// inside, and the phases hold their postings; FQuadro is a flat in-memory table with one row per
// order, built from it for the grid. MostraFase keeps the two together by locating in the query
// the order and phase under the grid's cursor.
class TConProducaoPorFases : public TTelaGenerica {
public:
  explicit TConProducaoPorFases(TComponent* Dono) : TTelaGenerica(Dono, ConProducaoPorFases) {
    // Gives the query a complete set of parameters even when the screen is built by its factory
    // alone; AbreConProducaoPorFases later replaces them with the user's filters.
    Prepara({});
    FDecimais = DecimaisQuantidadesLoja();
    // The handler already in place is captured and run first, so the base screen's own work on
    // opening is kept. The nested datasets are linked before the board is built, as MontaQuadro
    // walks FFases. Every opening of the query goes through here and rebuilds the board.
    DataSet().AfterOpen = [this, Anterior = DataSet().AfterOpen](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LigaAninhados();
      MontaQuadro();
    };
    // The formats are set on opening, when the fields are there to receive them. The three names
    // cover all three datasets together, and FindField lets a dataset pass over a name it does not
    // have.
    for (TKvClientDataSet* C : {&FFases, &FApontamentos, &FOrigens})
      C->AfterOpen = [this](TClientDataSet& D) {
        for (const char* Campo : {"QUANTIDADEPRODUZIDA", "QUANTIDADEREFUGO", "QUANTIDADE"})
          if (TField* F = D.FindField(Campo)) F->DisplayFormat = FormatoDecimais(FDecimais);
      };
    CriaCamposCalculados(FApontamentos,
                         {{.Campo = "CalcNomesFuncionarios",
                           .Tamanho = 200,
                           .Calcula =
                               [](const TClientDataSet& L) {
                                 return TValor::Texto(OrdemProducao::NomesFuncionariosExibidos(
                                     L.FieldByName("NOMESFUNCIONARIOS").AsString()));
                               }}},
                         {});
    // A change of row arrives through AfterScroll and a change of column through
    // OnColunaSelecionada; both lead to MostraFase because the phase shown depends on the two
    // together.
    FQuadro.AfterScroll = [this](TClientDataSet&) { MostraFase(); };
    TKvDbGrid& G = Grid();
    G.SetDataSource(&FFonteQuadro);
    G.OnColunaSelecionada = [this] { MostraFase(); };
    G.OnDblClick = [this](TComponent*) { AbreOrdem(); };
    // The colour of a phase cell comes from the status field with the same number in the same row.
    // An order with fewer phases than the board has columns leaves that status null, and the cell
    // keeps the grid's colour.
    PintaCelulasPorLinha(G, [](const TClientDataSet& L, const std::string& Campo, bool Selecionada) {
      TCoresLinha Cores;
      if (const int Fase = NumeroFaseDoCampo(Campo); Fase != 0) {
        const TField* Status = L.FindField(PrefixoStatus + std::to_string(Fase));
        if (Status && !Status->IsNull()) Cores.Cor = CorStatusFase(Status->AsInteger());
        if (Selecionada) Cores.CorFonte = clBlue;
      } else if (Utf8::Maiusculas(Campo) == "DATALIMITEPRODUCAO") {
        const TField& Limite = L.FieldByName("DATALIMITEPRODUCAO");
        // Date() is today without a time, so an order whose limit is today is not yet red; it
        // turns red from the next day on, unless its status is 2.
        if (!Limite.IsNull() && Limite.AsDateTime() < Date() &&
            L.FieldByName("FK_STATUSORDEMPRODUCAO").AsInteger() != 2)
          Cores.CorFonte = clRed;
      }
      return Cores;
    });
    CriaDetalhe();
  }
  // The board and the data sources are members of this class and are destroyed before the base
  // part, which still holds the grid. The grid is therefore released first, and the scroll handler
  // removed so that nothing calls MostraFase on a half-destroyed screen.
  ~TConProducaoPorFases() override {
    Grid().SetDataSource(nullptr);
    FQuadro.AfterScroll = nullptr;
    for (TDataSource* F : {&FFonteApontamentos, &FFonteOrigens}) F->SetDataSet(nullptr);
  }

  void Prepara(const TFiltrosProducaoPorFases& F) {
    // The values are matched by position with the Filtros list in ConProducaoPorFases: company
    // first, then order, issue dates, limit dates, product, customer, sales order and the "S"/"N"
    // flag. Adding or moving one means changing both lists alike.
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Inteiro32(F.OrdemProducao),
                    TValor::Data(F.EmissaoInicial), TValor::Data(F.EmissaoFinal), TValor::Data(F.LimiteInicial),
                    TValor::Data(F.LimiteFinal), TValor::Inteiro32(F.GradeProduto), TValor::Inteiro32(F.Entidade),
                    TValor::Inteiro32(F.PedidoVenda), TValor::Texto(F.IncluiConcluidas ? "S" : "N")});
  }

  // Reached from a double click on the grid and from the BtnOrdemProducao button. Without a
  // current row there is no key to pass, so it returns quietly.
  void AbreOrdem() {
    if (!FQuadro.Active() || FQuadro.IsEmpty()) return;
    AbreRotinaNomeada("AbreCadOrdemProducao", this, FQuadro.FieldByName("PK").AsInteger());
  }

  TKvClientDataSet& Quadro() { return FQuadro; }
  TKvClientDataSet& Fases() { return FFases; }
  // The shown text of the phase figure's edit (EdQuantidadeFase ...).
  std::string Figura(const std::string& Nome) {
    auto* E = dynamic_cast<TEdit*>(FindComponent(Nome));
    return E ? E->Text() : std::string();
  }

private:
  // Attaches each detail dataset to the field that nests it, after which it follows its master's
  // current record. The pointer comparison leaves a link alone when it already points to the same
  // field object. Postings come last because their field belongs to FFases, which must be linked
  // first.
  void LigaAninhados() {
    const auto Liga = [](TKvClientDataSet& D, TClientDataSet& Mestre, const char* Campo) {
      if (D.DataSetField() != &Mestre.FieldByName(Campo)) D.SetDataSetField(&Mestre.FieldByName(Campo));
    };
    Liga(FFases, DataSet(), "QFasesOrdemProducao");
    Liga(FOrigens, DataSet(), "QOrigemProducao");
    Liga(FApontamentos, FFases, "QApontamentoProducao");
  }

  // The board: the order's columns, then a production and a status field per
  // phase number up to the most phases of an order, with the whole units of
  // each phase's net production.
  void MontaQuadro() {
    // A first pass finds the highest phase count, which decides how many columns are made: orders
    // with 2, 5 and 3 phases give five. With no orders the count stays 0 and only the order's own
    // columns remain.
    TKvClientDataSet& O = DataSet();
    int Fases = 0;
    for (O.First(); !O.Eof(); O.Next()) Fases = std::max(Fases, O.FieldByName("NUMERODEFASES").AsInteger());
    // The table is closed and its fields defined afresh since the number of phases can differ from
    // one opening to the next.
    FQuadro.Close();
    FQuadro.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                         {.Name = "CODIGO", .DataType = TFieldType::ftInteger},
                         {.Name = "DATAEMISSAO", .DataType = TFieldType::ftDate},
                         {.Name = "DATALIMITEPRODUCAO", .DataType = TFieldType::ftDate},
                         {.Name = "CODIGOPRODUTO", .DataType = TFieldType::ftString, .Size = 60},
                         {.Name = "DESCRICAOPRODUTO", .DataType = TFieldType::ftString, .Size = 2048},
                         {.Name = "QUANTIDADE", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                         {.Name = "FK_STATUSORDEMPRODUCAO", .DataType = TFieldType::ftInteger}};
    std::vector<DefinicaoColuna> Colunas = ColunasOrdemPorFases;
    for (int N = 1; N <= Fases; ++N) {
      const std::string Numero = std::to_string(N);
      FQuadro.FieldDefs.push_back(
          {.Name = PrefixoProducao + Numero, .DataType = TFieldType::ftBCD, .Size = FDecimais, .Precision = 18});
      // The status gets a field but no grid column: it travels in the row only so that the cell
      // painter can find it.
      FQuadro.FieldDefs.push_back({.Name = PrefixoStatus + Numero, .DataType = TFieldType::ftInteger});
      Colunas.push_back({.Campo = PrefixoProducao + Numero, .Titulo = "Produção Fase " + Numero, .Largura = 10});
    }
    FQuadro.CreateDataSet();
    FQuadro.FieldByName("QUANTIDADE").DisplayFormat = FormatoDecimais(FDecimais);
    for (int N = 1; N <= Fases; ++N)
      FQuadro.FieldByName(PrefixoProducao + std::to_string(N)).DisplayFormat = FormatoDecimais(FDecimais);
    // Scrolling is silenced while the rows are filled. Otherwise an Append could run MostraFase,
    // whose Locate calls move the very order and phase cursors these loops are walking.
    const auto Rolagem = FQuadro.AfterScroll;
    FQuadro.AfterScroll = nullptr;
    for (O.First(); !O.Eof(); O.Next()) {
      FQuadro.Append();
      for (const char* Campo : {"PK", "CODIGO", "DATAEMISSAO", "DATALIMITEPRODUCAO", "CODIGOPRODUTO",
                                "DESCRICAOPRODUTO", "QUANTIDADE", "FK_STATUSORDEMPRODUCAO"})
        FQuadro.FieldByName(Campo).SetValue(O.FieldByName(Campo).Value());
      // FFases is nested in the order, so moving O has already brought it to this order's phases;
      // no filter is needed.
      for (FFases.First(); !FFases.Eof(); FFases.Next()) {
        const std::string Numero = FFases.FieldByName("CODIGO").AsString();
        // The phase's own CODIGO picks the column, not its position in the list. If the widest
        // order has 3 phases, a phase with code 4 finds no field and is left out of the board.
        TField* Producao = FQuadro.FindField(PrefixoProducao + Numero);
        if (!Producao) continue;
        // The scale of 0 drops the decimals here only. MostraFase reads the quantities again from
        // FFases, so the figures below the grid can show fractions the cell does not.
        Producao->SetAsBCD(TDecimal(ProducaoPorFase::ProducaoLiquida(FFases.FieldByName("QUANTIDADEPRODUZIDA").AsBCD(),
                                                                     FFases.FieldByName("QUANTIDADEREFUGO").AsBCD()),
                                    0));
        FQuadro.FieldByName(PrefixoStatus + Numero)
            .SetAsInteger(FFases.FieldByName("FK_STATUSFASEPRODUCAO").AsInteger());
      }
      FQuadro.Post();
    }
    FQuadro.AfterScroll = Rolagem;
    // The old columns go first, or those of a previous opening would remain beside the new ones.
    // Index 0 is an order column, so the panel starts on phase 1 of the first order.
    Grid().Columns().clear();
    PoeColunas(Grid(), Colunas);
    Grid().SetSelectedIndex(0);
    FQuadro.First();
    // Called outright so that the panel is filled, or blanked for an empty board, without
    // depending on First to fire the scroll handler.
    MostraFase();
  }

  // Builds everything below the grid in code, from top to bottom: the phase's figures beside its
  // postings, then the sales orders beside the colour legend, then the buttons. Topo carries the
  // next free height, so the order of the steps matters.
  void CriaDetalhe() {
    TWinControl& Painel = PanelDados();
    TKvDbGrid& G = Grid();
    G.SetWidth(std::max(G.Width(), 1000));
    int Topo = G.Top() + G.Height() + 6;
    auto* Fase = CriaEm<TGroupBox>(*this, Painel, "GbFase");
    Fase->SetCaption("Fase");
    TDisposicao D(*Fase, 110);
    // Ten edits are laid out in five rows of two, MesmaLinha telling whether one continues the
    // current row. MostraFase finds them by name, so a renamed edit would silently stop being
    // filled; only the status edit is also kept as a pointer, because its colour changes.
    const auto Figura = [&](const char* Nome, const char* Caption, int Largura, bool MesmaLinha) {
      auto* E = Cria<TEdit>(*this, Nome);
      E->SetReadOnly(true);
      E->SetTabStop(false);
      if (!MesmaLinha) D.Linha();
      D.Campo(Caption, *E, Largura);
      return E;
    };
    Figura("EdDescricaoFase", "Fase", 150, false);
    EdStatusFase = Figura("EdStatusFase", "Status", 110, true);
    Figura("EdProducaoHora", "Produção Hora", 100, false);
    Figura("EdQuantidadeFase", "Qtde Fase", 100, true);
    Figura("EdQuantidadeProduzida", "Produzido", 100, false);
    Figura("EdQuantidadeRefugo", "Refugo", 100, true);
    Figura("EdSaldoAProduzir", "Saldo a Produzir", 100, false);
    Figura("EdHorasParaTermino", "Horas p/ Término", 100, true);
    Figura("EdPercentualProduzido", "% Produzido", 100, false);
    Figura("EdPercentualRefugo", "% Refugo", 100, true);
    // The group is made as wide as its rightmost control requires, since the widths of the
    // captions and edits are settled by the layout helper.
    int DireitaFase = 0;
    for (const TControl* C : Fase->Controls()) DireitaFase = std::max(DireitaFase, C->Left() + C->Width());
    Fase->SetBounds(8, Topo, DireitaFase + 8, D.Altura() + 4);
    const auto Grade = [&](const char* Nome, const char* Caption, TDataSource& Fonte, int Esquerda, int Largura,
                           const std::vector<DefinicaoColuna>& Colunas) {
      auto* Grupo = CriaEm<TGroupBox>(*this, Painel, std::string("Gb") + Nome);
      Grupo->SetCaption(Caption);
      auto* Lista = CriaEm<TKvDbGrid>(*this, *Grupo, std::string("Grd") + Nome);
      Lista->SetDataSource(&Fonte);
      PoeColunas(*Lista, Colunas);
      Lista->SetBounds(8, 18, Largura - 16, Fase->Height() - 26);
      Grupo->SetBounds(Esquerda, Topo, Largura, Fase->Height());
      return Grupo;
    };
    // The postings take the width the figures leave. With a figures group W wide, this one starts
    // at W + 16 and is 1000 - W wide, so its right edge falls at 1016, the least client width set
    // below.
    TGroupBox* Apontamentos = Grade("Apontamentos", "Apontamentos", FFonteApontamentos,
                                    Fase->Left() + Fase->Width() + 8, 1000 - Fase->Width(),
                                    {{.Campo = "DATAINICIO", .Titulo = "Ínicio", .Largura = 10},
                                     {.Campo = "DATATERMINO", .Titulo = "Término", .Largura = 10},
                                     {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Produzido", .Largura = 10},
                                     {.Campo = "QUANTIDADEREFUGO", .Titulo = "Refugo", .Largura = 10},
                                     {.Campo = "CalcNomesFuncionarios", .Titulo = "Funcionário", .Largura = 20}});
    Topo += Apontamentos->Height() + 6;
    TGroupBox* Origens = Grade("Origens", "Pedidos / Entregas", FFonteOrigens, 8, 660,
                               {{.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Pedido", .Largura = 8},
                                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                                {.Campo = "CODIGOITEM", .Titulo = "Ítem", .Largura = 5},
                                {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10},
                                {.Campo = "DATAPREVISTA", .Titulo = "Entrega", .Largura = 10},
                                {.Campo = "NOME", .Titulo = "Cliente", .Largura = 24}});
    // Grade made this group as tall as the phase's; it is cut to 110 and its grid, the only
    // control inside, to 84, keeping the same 26 of difference Grade uses.
    Origens->SetHeight(110);
    Origens->Controls().front()->SetHeight(84);
    int Esquerda = 676;
    // The legend takes its colours from the same constants as CorStatusFase, so it cannot drift
    // from the cells. Three panels at steps of 36 use 108 in height, just under the 110 of the
    // group at their left.
    for (const auto& [Nome, Caption, Cor] :
         {std::tuple{"PnlNaoIniciado", "Não Iniciado, Parado ou Cancelado", CorFaseParada},
          std::tuple{"PnlEmExecucao", "Em Execução", clInfoBk},
          std::tuple{"PnlFinalizado", "Finalizado", CorFaseFinalizada}}) {
      auto* P = CriaEm<TPanel>(*this, Painel, Nome);
      P->SetColor(Cor);
      P->SetBounds(Esquerda, Topo, 324, 30);
      auto* Legenda = CriaEm<TLabel>(*this, *P, std::string("Lb") + Nome);
      Legenda->SetCaption(Caption);
      Legenda->SetBounds(8, 7, 308, 16);
      Topo += 36;
      Esquerda = 676;
    }
    // The taller of the two sides decides where the buttons go: here 110 against 108, so they
    // start 116 below the top of this row.
    int Fim = std::max(Origens->Top() + Origens->Height(), Topo) + 6;
    // The query's buttons under the phase's panels.
    for (const char* Nome : {"BtnOrdemProducao", "BtnAtualiza", "BtnSair"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetTop(Fim);
    Fim += 25 + 8;
    SetClientWidth(std::max(ClientWidth(), 1016));
    // The form only grows, by what the panel lacks. If the buttons end at 620 and the panel is 500
    // high, 120 is added; a panel already tall enough is left as it is.
    const int Acrescimo = Fim - Painel.Height();
    if (Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
  }

  // The order of the board's row and the phase of the column's number.
  void MostraFase() {
    const bool TemOrdem = FQuadro.Active() && !FQuadro.IsEmpty();
    // The board is a separate copy, so its row has to be found again in the query by key. This
    // also brings the nested phases and sales orders to the same order.
    if (TemOrdem) DataSet().Locate("PK", {TValor::Inteiro32(FQuadro.FieldByName("PK").AsInteger())}, 0);
    TKvDbGrid& G = Grid();
    const int Indice = G.SelectedIndex();
    // An index outside the columns gives an empty name, which FaseDaColuna turns into phase 1, as
    // it does for the order's own columns.
    const std::string Campo = Indice >= 0 && Indice < static_cast<int>(G.Columns().size())
                                  ? G.Columns()[static_cast<size_t>(Indice)]->FieldName
                                  : std::string();
    // Locate runs only with an order present and the phases open. It fails when the order lacks
    // the phase: with the cursor on the fourth phase of an order that has two, the panel is
    // blanked.
    const bool TemFase =
        TemOrdem && FFases.Active() && FFases.Locate("CODIGO", {TValor::Inteiro32(FaseDaColuna(Campo))}, 0);
    const auto Mostra = [this](const char* Nome, const std::string& Texto) {
      if (auto* E = dynamic_cast<TEdit*>(FindComponent(Nome))) E->SetText(Texto);
    };
    if (!TemFase) {
      for (const char* Nome : {"EdDescricaoFase", "EdStatusFase", "EdProducaoHora", "EdQuantidadeFase",
                               "EdQuantidadeProduzida", "EdQuantidadeRefugo", "EdSaldoAProduzir", "EdHorasParaTermino",
                               "EdPercentualProduzido", "EdPercentualRefugo"})
        Mostra(Nome, "");
      EdStatusFase->SetColor(clWindow);
      // After a failed Locate the phase cursor may still rest on some other phase; detaching the
      // source keeps its postings from being shown as if they belonged here. The sales orders
      // stay, since they depend on the order alone.
      FFonteApontamentos.SetDataSet(nullptr);
      return;
    }
    FFonteApontamentos.SetDataSet(&FApontamentos);
    const TDecimal Produzida = FFases.FieldByName("QUANTIDADEPRODUZIDA").AsBCD();
    const TDecimal Refugo = FFases.FieldByName("QUANTIDADEREFUGO").AsBCD();
    const TDecimal PorHora = FFases.FieldByName("PRODUCAOHORA").AsBCD();
    const int Status = FFases.FieldByName("FK_STATUSFASEPRODUCAO").AsInteger();
    // The order's quantity is brought to the phase's terms by its conversion factor, and the
    // balance and the produced percentage are taken from that result, not from the order's
    // quantity.
    const TDecimal Quantidade = OrdemProducao::QuantidadeFase(DataSet().FieldByName("QUANTIDADE").AsBCD(),
                                                              FFases.FieldByName("FATORCONVERSAO").AsBCD(), FDecimais);
    const TDecimal Saldo = ProducaoPorFase::SaldoAProduzir(Quantidade, Produzida, Refugo);
    const auto Qtde = [this](const TDecimal& V) {
      return FormataNumero(FormatoDecimais(FDecimais), TValor::Decimal(V));
    };
    Mostra("EdDescricaoFase",
           FFases.FieldByName("CODIGO").AsString() + " - " + FFases.FieldByName("DESCRICAO").AsString());
    Mostra("EdStatusFase", FFases.FieldByName("DESCRICAOSTATUSFASEPRODUCAO").AsString());
    Mostra("EdProducaoHora", Qtde(PorHora));
    Mostra("EdQuantidadeFase", Qtde(Quantidade));
    Mostra("EdQuantidadeProduzida", Qtde(Produzida));
    Mostra("EdQuantidadeRefugo", Qtde(Refugo));
    Mostra("EdSaldoAProduzir", Qtde(Saldo));
    Mostra("EdHorasParaTermino", ProducaoPorFase::HorasParaTermino(Saldo, PorHora, Status));
    // The percentages have two decimals whatever the shop's quantity decimals. The produced one is
    // given the phase's quantity; the refuse one only the refuse and the produced quantity.
    Mostra("EdPercentualProduzido",
           FormataNumero(FormatoDecimais(2),
                         TValor::Decimal(ProducaoPorFase::PercentualProduzido(Produzida, Refugo, Quantidade))));
    Mostra("EdPercentualRefugo",
           FormataNumero(FormatoDecimais(2), TValor::Decimal(ProducaoPorFase::PercentualRefugo(Refugo, Produzida))));
    const TColor Cor = CorStatusFase(Status);
    // An edit needs a concrete background, so a status without a colour returns to the normal
    // window colour and does not keep that of the phase shown before.
    EdStatusFase->SetColor(Cor == clDefault ? clWindow : Cor);
  }

  int FDecimais = 3;
  TEdit* EdStatusFase = nullptr;
  // The datasets are declared before the sources that take their addresses, and so are destroyed
  // after them. None of them exists yet while the base constructor runs, which is why they are
  // connected in this class's constructor body.
  TKvClientDataSet FQuadro, FFases, FApontamentos, FOrigens;
  TDataSource FFonteQuadro{&FQuadro}, FFonteApontamentos{&FApontamentos}, FFonteOrigens{&FOrigens};
};

// The reference cast throws std::bad_cast if the button's event ever came from a screen of another
// class.
TConProducaoPorFases& QuadroFases(TTelaGenerica& Tela) { return dynamic_cast<TConProducaoPorFases&>(Tela); }

// An empty selection field becomes 0, the value that filters nothing in TFiltrosProducaoPorFases;
// the date version below does the same.
int ChaveFiltroPorFases(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }
TDateTime DataFiltroPorFases(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }

// Runs when the selection is confirmed and turns its current record into the filter structure. The
// designated initializers have to follow the order in which the structure declares its members.
void ConsultaPorFasesSelecionada(TTelaGenerica& Tela) {
  TKvClientDataSet& S = Tela.DataSet();
  AbreConProducaoPorFases(&Tela, {.OrdemProducao = ChaveFiltroPorFases(S.FieldByName("FK_OrdemProducao")),
                                  .GradeProduto = ChaveFiltroPorFases(S.FieldByName("FK_GradeProduto")),
                                  .Entidade = ChaveFiltroPorFases(S.FieldByName("FK_Entidades")),
                                  .PedidoVenda = ChaveFiltroPorFases(S.FieldByName("FK_PedidoVenda")),
                                  .IncluiConcluidas = S.FieldByName("IncluiConcluidas").AsString() == "S",
                                  .EmissaoInicial = DataFiltroPorFases(S.FieldByName("EmissaoInicial")),
                                  .EmissaoFinal = DataFiltroPorFases(S.FieldByName("EmissaoFinal")),
                                  .LimiteInicial = DataFiltroPorFases(S.FieldByName("LimiteInicial")),
                                  .LimiteFinal = DataFiltroPorFases(S.FieldByName("LimiteFinal"))});
}

// The selection's lookups show what an empty one means.
class TSelConProducaoPorFases : public TTelaGenerica {
public:
  explicit TSelConProducaoPorFases(TComponent* Dono) : TTelaGenerica(Dono, SelConProducaoPorFases) {
    // The first element is spelled out as std::pair to fix the type of the list; the others are
    // converted to it.
    for (const auto& [Campo, Vazio] : {std::pair{"FK_OrdemProducao", "Todas as Ordens de Produção"},
                                       {"FK_GradeProduto", "Todos os Produtos"},
                                       {"FK_PedidoVenda", "Todos os Pedidos de Venda"},
                                       {"FK_Entidades", "Todos os Clientes"}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        // The text is also put in the description edit named "Ed" plus the field, when there is
        // one, so that it already shows before the user touches the lookup.
        if (auto* Descricao = dynamic_cast<TCustomEdit*>(FindComponent(std::string("Ed") + Campo)))
          Descricao->SetText(Vazio);
      }
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }
};

}  // namespace

void AbreConProducaoPorFases(TComponent* Dono, const TFiltrosProducaoPorFases& Filtros) {
  // Done before the screen is built, because its constructor reads the shop's quantity decimals
  // and keeps them.
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConProducaoPorFases> Tela(new TConProducaoPorFases(Dono));
  Tela->Prepara(Filtros);
  bool Aberta = false;
  // The query opens, and the board is built, inside the waiting message. The result comes back
  // through Aberta; if the opening fails, the screen is destroyed without having been shown.
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta.", [&] { Aberta = Tela->Abre(0); });
  if (!Aberta) return;
  Tela->FocusControl(&Tela->Grid());
  ExibeModal(*Tela);
}

// Ties the screen to its provider and query. The names in Filtros stand in the order in which
// Prepara supplies the values.
extern const DefinicaoTela ConProducaoPorFases{
    .Classe = "TConProducaoPorFases",
    .Caption = "Consulta de Producção por Fase",
    .Rotina = "AbreConProducaoPorFases",
    .Argumentos = "",
    .Modulo = "DMConProducaoPorFase",
    .Provedor = "dspOrdemProducao",
    .DataSet = "cdsOrdemProducao",
    .Tipo = TTipoTela::Consulta,
    .Colunas = ColunasOrdemPorFases,
    .Botoes = {{"BtnOrdemProducao", "&Ordem de Produção"}},
    .Eventos = {{"BtnOrdemProducao", "OnClick", [](TTelaGenerica& T) { QuadroFases(T).AbreOrdem(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConProducaoPorFases(Dono); },
    .Consulta = {.Filtros = {"iFK_Empresas", "iFK_OrdemProducao", "dEmissaoInicial", "dEmissaoFinal", "dLimiteInicial",
                             "dLimiteFinal", "iFK_GradeProduto", "iFK_Entidades", "iFK_PedidoVenda",
                             "sIncluiConcluidas"}},
};

// The field names here are those ConsultaPorFasesSelecionada and the constructor's lookup texts
// refer to, so renaming one means changing it there too. The default "N" leaves concluded orders
// out until the user asks for them.
extern const DefinicaoTela SelConProducaoPorFases{
    .Classe = "TSelConProducaoPorFases",
    .Caption = "Seleção para Consulta de Produção por Fases",
    .Rotina = "AbreSelConProducaoPorFases",
    .Argumentos = "",
    .Modulo = "DMConProducaoPorFase",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao"),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosFabricacaoPropria"),
               CT::Lookup("FK_PedidoVenda", "Pedido de Venda", "PedidosVendaEmpresa"),
               CT::Lookup("FK_Entidades", "Cliente", "Clientes"), CT::Data("EmissaoInicial", "Emissão Ordem Produção"),
               CT::Data("EmissaoFinal", "a", true), CT::Data("LimiteInicial", "Data Limite Produção"),
               CT::Data("LimiteFinal", "a", true), CT::SimNao("IncluiConcluidas", "Incluir Conluídas")},
    .Padroes = {{"IncluiConcluidas", "N"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConProducaoPorFases(Dono); },
    .Abertura = AbreModal<TSelConProducaoPorFases>,
    .Execucao = {.Executa = ConsultaPorFasesSelecionada},
};
