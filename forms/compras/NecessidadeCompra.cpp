/*
 * Reads the products in need of stock into cdsNecessidade, marks each row and computes its
 * quantities, and turns the marked rows into requisitions or production orders. The constructor
 * builds the whole screen in code; showing the form runs Calcula, and Confirma picks the generator
 * by FModo. The ListasNecessidade table drives both the creation of the detail grids and their
 * reading in LeListas, which happens on a tab change for the product then current.
 * CalculaLinhaNecessidade is the callback of the marking helpers, so each change of mark
 * recomputes the row.
 */
#include "forms/compras/NecessidadeCompra.h"

#include <map>

#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/compras/MarcacaoLinhas.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/compras/NecessidadeCompra.h"

KV_DEFINE_CLASSE(TNecessidadeCompra, TForm, )

namespace RNC = RegrasNecessidadeCompra;

namespace {

// The names must match those written in CalculaLinhaNecessidade: the constructor creates one
// column for each entry here.
const char* const CamposCalculadosNecessidade[] = {"CalcEntradas", "CalcSaidas", "CalcQtdeSugerida",
                                                   "CalcQtdeSelecionada"};

// A null balance counts as zero, with six decimals, so a missing column value never reaches the
// arithmetic or the comparisons of the generators.
TDecimal SaldoNecessidade(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDecimal(0, 6) : F.AsBCD();
}

// The row's values computed again, inside the row's edit.
void CalculaLinhaNecessidade(TClientDataSet& D, bool Marcada) {
  // Short reader bound to this row; a balance that is null enters the rule as zero.
  const auto S = [&D](const char* Campo) { return SaldoNecessidade(D, Campo); };
  const RNC::TValoresNecessidade V = RNC::ValoresNecessidade(
      {.Minimo = S("MINIMOESTOQUE"),
       .Fisico = S("SALDOFISICO"),
       .PedidoCompra = S("SALDOPEDIDOCOMPRA"),
       .RequisicaoCompra = S("SALDOREQUISICAOCOMPRA"),
       .CotacaoAprovada = S("SALDOCOTACAOAPROVADA"),
       .CotacaoAberto = S("SALDOCOTACAOABERTO"),
       .OrdemProducao = S("SALDOORDEMPRODUCAO"),
       .PedidoVenda = S("SALDOPEDIDOVENDA"),
       .Requisicao = S("SALDOREQUISICAO"),
       .ReservaOP = S("SALDORESERVAOP")},
      Marcada);
  D.FieldByName("CalcEntradas").SetAsBCD(V.Entradas);
  D.FieldByName("CalcSaidas").SetAsBCD(V.Saidas);
  D.FieldByName("CalcQtdeSugerida").SetAsBCD(V.Sugerida);
  // Overwrites a quantity typed in AlteraQuantidade. Whichever way the mark changes, the typed
  // figure is lost and the rule's own result takes its place.
  D.FieldByName("CalcQtdeSelecionada").SetAsBCD(V.Selecionada);
}

// A list of the tabs: its provider, columns, the button that opens the
// document of its line and the kind's flag that shows it.
struct TDefinicaoListaNecessidade {
  // Pagina is the component name of a tab created in the constructor. Grupo is the caption of a
  // group box, or "" when the list sits directly on its tab. Provedor must begin with a
  // three-letter prefix, because component names are built from what follows it.
  const char *Pagina, *Grupo, *Provedor;
  std::vector<DefinicaoColuna> Colunas;
  // Both null for a list without a document to open; otherwise Botao is the button's caption and
  // Rotina the name handed to AbreRotinaNomeada with the line's PK.
  const char *Botao, *Rotina;
  // Pointer to a bool member of the parameters, so the table can be static while each form tests
  // its own copy. Null means that the tab is shown whatever the parameters say.
  bool TParametrosNecessidade::*Flag;
};

// The order matters where entries share a Pagina: the constructor stacks them from top to bottom
// as they come. A new entry needs its tab created in the constructor, and its provider must be
// unique, since Lista searches by it.
const std::vector<TDefinicaoListaNecessidade>& ListasNecessidade() {
  static const std::vector<TDefinicaoListaNecessidade> Listas{
      {"TabSaldoEstoques", "", "dspSaldoEstoque",
       {{"CODIGOESTOQUE", "Estoque", 8}, {"DESCRICAO", "Descrição", 30}, {"NSALDOATUALFISICO", "Saldo Atual", 14}},
       nullptr, nullptr, nullptr},
      {"TabRequisicoesCompra", "", "dspRequisicaoCompra",
       {{"CODIGO", "Código", 8}, {"DATA", "Data", 10}, {"QUANTIDADE", "Quantidade", 14}, {"OBSERVACAO", "Observação", 40}},
       "Requisição de Compra", "AbreCadRequisicaoCompra", &TParametrosNecessidade::Cotacao},
      {"TabCotacoes", "Aprovadas", "dspCotacaoAprovada",
       {{"CODIGO", "Cotação", 8}, {"DATAEMISSAO", "Emissão", 10}, {"DATAAPROVACAO", "Aprovação", 10},
        {"QUANTIDADEAPROVADA", "Qtde Aprovada", 14}, {"NOME", "Fornecedor", 30}},
       "Cotação Aprovada", "AbreCadCotacao", &TParametrosNecessidade::Cotacao},
      {"TabCotacoes", "Em Aberto", "dspCotacaoAberto",
       {{"CODIGO", "Cotação", 8}, {"DATAEMISSAO", "Emissão", 10}, {"QUANTIDADE", "Quantidade", 14},
        {"OBSERVACAO", "Observação", 40}},
       "Cotação em Aberto", "AbreCadCotacao", &TParametrosNecessidade::Cotacao},
      {"TabPedidosCompra", "", "dspPedidoCompra",
       {{"CODIGOPEDIDO", "Pedido", 8}, {"DATAEMISSAO", "Emissão", 10}, {"NOME", "Fornecedor", 30},
        {"CODIGOUNIDADE", "Un.", 4}, {"QUANTIDADE", "Quantidade", 14}},
       "Pedido de Compra", "AbreCadPedidoCompra", &TParametrosNecessidade::PedidoCompra},
      {"TabOrdensProducao", "", "dspOrdemProducao",
       {{"CODIGO", "Código", 8}, {"DATAEMISSAO", "Emissão", 10}, {"DATALIMITEPRODUCAO", "Limite", 10},
        {"QUANTIDADE", "Quantidade", 14}},
       "Ordem de Produção", "AbreCadOrdemProducao", &TParametrosNecessidade::OrdemProducao},
      {"TabPedidosVenda", "", "dspPedidoVenda",
       {{"NUMEROPEDIDOVENDA", "Pedido", 8}, {"DATAEMISSAO", "Emissão", 10}, {"NOME", "Cliente", 30},
        {"CODIGOUNIDADE", "Un.", 4}, {"QUANTIDADE", "Quantidade", 14}},
       "Pedido de Venda", "AbreCadPedidoVenda", &TParametrosNecessidade::PedidoVenda},
      {"TabRequisicoes", "", "dspRequisicoes",
       {{"CODIGO", "Código", 8}, {"DATAEMISSAO", "Emissão", 10}, {"DESCRICAOPRIORIDADE", "Prioridade", 20},
        {"QUANTIDADEAENTREGAR", "Qtde a Entregar", 14}},
       "Requesição", "AbreCadRequisicao", &TParametrosNecessidade::Requisicao},
      {"TabReservaOP", "", "dspReservaOP",
       {{"CODIGO", "Ordem", 8}, {"DATAEMISSAO", "Emissão", 10}, {"DATALIMITEPRODUCAO", "Limite", 10},
        {"QUANTIDADE", "Quantidade", 14}, {"CODIGOPRODUTO", "Produto", 14}, {"DESCRICAOPRODUTO", "Descrição", 30}},
       "Ordem de Produção", "AbreCadOrdemProducao", &TParametrosNecessidade::ReservaOP},
  };
  return Listas;
}

TTabSheet* PaginaNecessidade(TComponent& Dono, TPageControl& Pc, const char* Nome, const char* Caption) {
  // The form, not the page control, is the owner, which lets FindComponent on the form find a tab
  // by name even when it is nested in an inner page control.
  auto* P = new TTabSheet(&Dono);
  P->SetName(Nome);
  P->SetPageControl(&Pc);
  P->SetCaption(Caption);
  return P;
}

}  // namespace

TNecessidadeCompra::TNecessidadeCompra(TComponent* AOwner, int Modo, const TParametrosNecessidade& Parametros)
    : TForm(AOwner), FModo(Modo), FParametros(Parametros) {
  SetName("NecessidadeCompra");
  // A Limite of 0 stands for no limit date and leaves the caption without its suffix.
  SetCaption(std::string("Necessidade de Compra") +
             (Parametros.Limite == 0 ? "" : " - Data Limite: " + FormatDateTime("dd.mm.yyyy", Parametros.Limite)));
  SetPosition(poScreenCenter);
  // The form sees each key before the focused control does; Tecla depends on this to take Space,
  // Enter and Escape from the grid.
  SetKeyPreview(true);
  const int Largura = 1000;
  SetClientWidth(Largura);
  TDMClient* Cliente = DMClient();
  // Each connection is bound to its own server module, all over the client's main connection.
  // Without a DMClient the parent is simply left unset.
  for (auto [Conexao, Modulo] : {std::pair{&ShCNecessidade, "DMConNecessidadeCompra"},
                                 std::pair{&ShCRequisicao, "DMCadRequisicaoCompra"},
                                 std::pair{&ShCOrdemProducao, "DMCadOrdemProducao"}}) {
    Conexao->ChildName = Modulo;
    if (Cliente) Conexao->ParentConnection = &Cliente->SCGeralLoja;
  }
  cdsNecessidade.RemoteServer = &ShCNecessidade;
  cdsNecessidade.ProviderName = "dspSelNecessidadeCompra";
  cdsRequisicaoCompra.RemoteServer = &ShCRequisicao;
  cdsRequisicaoCompra.ProviderName = "dspRequisicaoCompra";
  cdsOrdemProducao.RemoteServer = &ShCOrdemProducao;
  cdsOrdemProducao.ProviderName = "dspOrdemProducao";
  // The nested sets hang on dataset fields that can be found only once the order set is open, so
  // they are bound here on each opening. The phases must be bound before the schedule, which is a
  // field of the phases and not of the order.
  cdsOrdemProducao.AfterOpen = [this](TClientDataSet& O) {
    cdsFasesOrdem.SetDataSetField(&O.FieldByName("QFasesOrdemProducao"));
    cdsProgramacao.SetDataSetField(&cdsFasesOrdem.FieldByName("QProgramacaoProducao"));
    cdsComposicaoOrdem.SetDataSetField(&O.FieldByName("QComposicaoOrdemProducao"));
    cdsFerramentasOrdem.SetDataSetField(&O.FieldByName("QFerramentasOrdemProducao"));
  };
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  // Three decimals when the store's setting is null; AlteraQuantidade uses the same fallback, so
  // the grid shows as many places as can be typed.
  const std::string Formato = FormatoDecimais(Casas.IsNull() ? 3 : Casas.AsInteger());
  // Internal calculated fields are stored with the client's rows, so marks and quantities survive
  // scrolling and can be edited like data. They are created before the first opening, as the
  // structure is fixed by then.
  cdsNecessidade.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  for (const char* Campo : CamposCalculadosNecessidade)
    cdsNecessidade.CriaCampo(Campo, TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6).DisplayFormat = Formato;
  // These columns come from the server and exist only after the opening; one that the provider
  // does not deliver is passed over.
  cdsNecessidade.AfterOpen = [Formato](TClientDataSet& D) {
    for (const char* Campo : {"MINIMOESTOQUE", "MAXIMOESTOQUE", "SALDOFISICO"})
      if (TField* F = D.FindField(Campo)) F->DisplayFormat = Formato;
  };
  dsNecessidade.SetDataSet(&cdsNecessidade);

  auto* Topo = CriaEm<TPanel>(*this, *this, "PnlDescricao");
  Topo->SetAlign(alTop);
  TDisposicao T(*Topo, 0, 8, 6);
  EdDescricao = CriaEm<TEdit>(*this, *Topo, "EdDescricao");
  EdDescricao->SetReadOnly(true);
  EdDescricao->SetTabStop(false);
  T.Campo("", *EdDescricao, Largura - 16);
  Topo->SetHeight(T.Altura());
  // Keeps the full description of the current row above the tabs, visible from each of them. The
  // loops of the generators scroll too, so it also runs for their steps.
  cdsNecessidade.AfterScroll = [this](TClientDataSet& D) {
    EdDescricao->SetText(D.IsEmpty() ? std::string() : D.FieldByName("DESCRICAO").AsString());
  };

  PCNecessidade = CriaEm<TPageControl>(*this, *this, "PCNecessidade");
  PCNecessidade->SetBounds(0, Topo->Height(), Largura, 470);
  TTabSheet* Selecao = PaginaNecessidade(*this, *PCNecessidade, "TabSelecao", "&Seleção");
  PaginaNecessidade(*this, *PCNecessidade, "TabSaldoEstoques", "Saldo &Estoques");
  TTabSheet* Entradas = PaginaNecessidade(*this, *PCNecessidade, "TabEntradas", "(+) Entradas");
  TTabSheet* Saidas = PaginaNecessidade(*this, *PCNecessidade, "TabSaidas", "(-) Saidas");
  DBGNecessidade = CriaEm<TKvDbGrid>(*this, *Selecao, "DBGNecessidade");
  DBGNecessidade->SetDataSource(&dsNecessidade);
  DBGNecessidade->SetBounds(4, 4, Largura - 16, 430);
  TTelaGenerica::PoeColunas(*DBGNecessidade, {{"CalcMarcado", "X", 1},
                                               {"CODIGOPRODUTO", "Produto", 12},
                                               {"DESCRICAO", "Descrição Produto", 26},
                                               {"CODIGOUNIDADEMEDIDA", "Un.", 4},
                                               {"MINIMOESTOQUE", "Mín.Estoque", 9},
                                               {"MAXIMOESTOQUE", "Máx.Estoque", 9},
                                               {"SALDOFISICO", "Saldo Físico", 9},
                                               {"CalcEntradas", "(+) Entradas", 9},
                                               {"CalcSaidas", "(-) Saidas", 9},
                                               {"CalcQtdeSugerida", "Qtd.Sugerida", 9},
                                               {"CalcQtdeSelecionada", "Qtde Selecionada", 10}});
  // Highlighting reads the dataset's current record, so it relies on the grid being positioned on
  // the row it is drawing.
  DBGNecessidade->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = LinhaMarcada(cdsNecessidade); };
  DBGNecessidade->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };

  // The inflows' and outflows' own tabs.
  auto* PcEntradas = CriaEm<TPageControl>(*this, *Entradas, "PCEntradas");
  PcEntradas->SetBounds(4, 4, Largura - 16, 430);
  auto* PcSaidas = CriaEm<TPageControl>(*this, *Saidas, "PCSaidas");
  PcSaidas->SetBounds(4, 4, Largura - 16, 430);
  const std::pair<const char*, const char*> SubEntradas[] = {{"TabRequisicoesCompra", "Requisições de Compra"},
                                                             {"TabCotacoes", "Cotações"},
                                                             {"TabPedidosCompra", "&Pedidos de Compra"},
                                                             {"TabOrdensProducao", "Ordens de Produção"}};
  const std::pair<const char*, const char*> SubSaidas[] = {
      {"TabPedidosVenda", "Pedidos de &Venda"}, {"TabRequisicoes", "&Requisições"}, {"TabReservaOP", "Reserva OP"}};
  for (const auto& [Nome, Caption] : SubEntradas) PaginaNecessidade(*this, *PcEntradas, Nome, Caption);
  for (const auto& [Nome, Caption] : SubSaidas) PaginaNecessidade(*this, *PcSaidas, Nome, Caption);
  // Next free top on each tab, starting at 0 for a tab not met before. For "TabCotacoes" the first
  // box starts at 4 with height 220 (150 + 70); Topo then grows by 150 + 80 to 230, and the second
  // box starts at 234.
  std::map<std::string, int> Topos;
  for (const TDefinicaoListaNecessidade& L : ListasNecessidade()) {
    auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent(L.Pagina));
    // The lookup result is used unchecked, so each Pagina of the table must already exist here. A
    // tab whose flag is off is only hidden: its list and grid are still created, which keeps Lista
    // able to answer for each provider of the table.
    if (L.Flag && !(FParametros.*L.Flag)) Pagina->SetTabVisible(false);
    // Held by pointer so that the address stays the same while the vector grows. The grid, the
    // data source and the opening lambda all keep pointers into this object.
    auto Lista = std::make_unique<TLista>();
    Lista->Provedor = L.Provedor;
    // A std::string cannot be built from a null pointer, hence the empty text for a list without a
    // routine.
    Lista->Rotina = L.Rotina ? L.Rotina : "";
    Lista->Dados.RemoteServer = &ShCNecessidade;
    Lista->Dados.ProviderName = L.Provedor;
    Lista->Fonte.SetDataSet(&Lista->Dados);
    // Two lists share the quotations' tab, half its height each.
    const int Altura = std::string(L.Pagina) == "TabCotacoes" ? 150 : 340;
    int& Topo = Topos[L.Pagina];
    TWinControl* Pai = Pagina;
    if (*L.Grupo) {
      auto* G = CriaEm<TGroupBox>(*this, *Pagina, std::string("Gb") + L.Provedor);
      G->SetCaption(L.Grupo);
      G->SetBounds(4, Topo + 4, Largura - 32, Altura + 70);
      Pai = G;
    }
    // Skips the first three letters of the provider: "dspCotacaoAberto" gives the grid
    // "DBGCotacaoAberto" and the button "BtnCotacaoAberto".
    Lista->Grade = CriaEm<TKvDbGrid>(*this, *Pai, std::string("DBG") + (L.Provedor + 3));
    Lista->Grade->SetDataSource(&Lista->Fonte);
    Lista->Grade->SetBounds(8, *L.Grupo ? 18 : Topo + 8, Largura - 48, Altura);
    TTelaGenerica::PoeColunas(*Lista->Grade, L.Colunas);
    if (L.Botao) {
      // Plain pointer for the lambda, since the unique_ptr is moved into Listas below. The object
      // itself does not move and lives as long as the form.
      TLista* Dono = Lista.get();
      // Shared by the button and the grid's double click. It does nothing before the tab was read
      // or when it has no rows, as there would be no PK to open.
      auto Abre = [this, Dono](TComponent*) {
        if (Dono->Dados.Active() && !Dono->Dados.IsEmpty())
          AbreRotinaNomeada(Dono->Rotina, this, Dono->Dados.FieldByName("PK").AsInteger());
      };
      auto* B = Botao(*this, std::string("Btn") + (L.Provedor + 3), L.Botao, Abre);
      B->SetParent(Pai);
      B->SetBounds(8, Lista->Grade->Top() + Altura + 6, 160, 25);
      Lista->Grade->OnDblClick = Abre;
    }
    // Leaves room for the button under the grid, and for the box's frame when there is one.
    Topo += Altura + (*L.Grupo ? 80 : 40);
    Listas.push_back(std::move(Lista));
  }
  // The selection tab has no entry in the table, so returning to it reads nothing. Switching among
  // the inner tabs passes the outer one, which rereads all the lists beneath it.
  PCNecessidade->OnChange = [this](TComponent*) { LeListas(PCNecessidade->ActivePage()); };
  PcEntradas->OnChange = [this, Entradas](TComponent*) { LeListas(Entradas); };
  PcSaidas->OnChange = [this, Saidas](TComponent*) { LeListas(Saidas); };

  auto* Botoes = CriaEm<TPanel>(*this, *this, "PnlBotoes");
  Botoes->SetBounds(0, PCNecessidade->Top() + PCNecessidade->Height(), Largura, 41);
  TDisposicao B(*Botoes, 0, 8, 6);
  B.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          170);
  B.Campo("", *Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); }), 130);
  B.Campo("", *Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); }),
          140);
  B.Campo("", *Botao(*this, "BtnAlteraQuantidade", "[ ENTER ] Altera Quantidade",
                     [this](TComponent*) { AlteraQuantidade(); }),
          190);
  B.Campo("", *Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); }), 90);
  B.Campo("", *Botao(*this, "BtnCancela", "C&ancelar", [this](TComponent*) { SetModalResult(mrCancel); }), 90);
  SetClientHeight(Botoes->Top() + Botoes->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // The rows are read when the form shows, not in the constructor, because Calcula opens a wait
  // window and moves the focus.
  OnShow = [this](TComponent*) { Calcula(); };
  FinalizaCarga();
}

// Members such as dsNecessidade and Listas are destroyed before the TForm base. Detaching the
// grids first keeps one that is still alive from pointing to a data source already gone.
TNecessidadeCompra::~TNecessidadeCompra() {
  if (DBGNecessidade) DBGNecessidade->SetDataSource(nullptr);
  for (auto& L : Listas)
    if (L->Grade) L->Grade->SetDataSource(nullptr);
}

// Linear search by provider name; null for a name outside the table. LeListas uses the result
// unchecked, which holds because the constructor adds one list for each table entry.
TNecessidadeCompra::TLista* TNecessidadeCompra::Lista(const std::string& Provedor) {
  for (auto& L : Listas)
    if (L->Provedor == Provedor) return L.get();
  return nullptr;
}

// The rows read under the wait window, every one marked.
void TNecessidadeCompra::Calcula() {
  TKvClientDataSet& D = cdsNecessidade;
  // Closed first so that the opening below asks the server again with the current parameters. The
  // parameter list itself is fetched once and then reused.
  D.Close();
  if (D.Params.Count() == 0) D.FetchParams();
  PoeParametrosNecessidade(D.Params, FParametros);
  ExecutaAguardandoMetodo(this, "Calculando Necessidade de Compra", [&D] { D.Abre(); });
  // Marking is also what fills the calculated columns: the callback runs on each row, and without
  // this pass the entries, outflows and quantities would stay empty.
  MarcaTodos(true);
  D.First();
  // Reading starts over on the selection tab, where the focused grid can receive the marking keys.
  PCNecessidade->SetActivePageIndex(0);
  if (DBGNecessidade->CanFocus()) FocusControl(DBGNecessidade);
}

void TNecessidadeCompra::MarcaDesmarca() { InverteMarcaLinha(cdsNecessidade, CalculaLinhaNecessidade); }

void TNecessidadeCompra::MarcaTodos(bool Marca) { MarcaTodasLinhas(cdsNecessidade, Marca, CalculaLinhaNecessidade); }

void TNecessidadeCompra::AlteraQuantidade() {
  TKvClientDataSet& D = cdsNecessidade;
  // Only a marked row takes a typed quantity; an unmarked, closed or empty list makes Enter and
  // the button do nothing.
  if (!D.Active() || D.IsEmpty() || !LinhaMarcada(D)) return;
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  const int Decimais = Casas.IsNull() ? 3 : Casas.AsInteger();
  long double Valor = D.FieldByName("CalcQtdeSelecionada").AsFloat();
  // Leaving the dialog without confirming returns before Edit, so the row stays as it was.
  if (!AbreAlteraValor(this, Valor, Decimais, 0, "Quantidade")) return;
  // Edited directly, without CalculaLinhaNecessidade, which would replace the typed quantity with
  // the computed one.
  D.Edit();
  // Goes back to decimal with the number of places given to the dialog, so binary noise from the
  // floating value is not stored: with 3 places, 2.4999999 becomes 2.500.
  D.FieldByName("CalcQtdeSelecionada").SetAsBCD(TDecimal::DeReal(Valor, Decimais));
  D.Post();
}

void TNecessidadeCompra::LeListas(TTabSheet* Pagina) {
  // Without a current product there is no grade to ask for, and the lists keep what they had.
  if (!Pagina || !cdsNecessidade.Active() || cdsNecessidade.IsEmpty()) return;
  for (const TDefinicaoListaNecessidade& L : ListasNecessidade()) {
    const auto* Folha = dynamic_cast<TTabSheet*>(FindComponent(L.Pagina));
    // A list belongs to Pagina when it sits on that tab or on an inner tab of it.
    // "TabSaldoEstoques" matches directly; "TabPedidosVenda" matches "TabSaidas" because the page
    // control holding it has that tab as parent.
    if (Folha != Pagina && !(Folha && Folha->PageControl() && Folha->PageControl()->Parent() == Pagina)) continue;
    TKvClientDataSet& D = Lista(L.Provedor)->Dados;
    // Reopened on each visit, since the current product may have changed since the last one.
    D.Close();
    if (D.Params.Count() == 0) D.FetchParams();
    // Sets a parameter only where the provider has it, so one set of values serves all the lists.
    const auto Poe = [&D](const char* Nome, TValor Valor) {
      if (TParam* P = D.Params.FindParam(Nome)) P->Value = std::move(Valor);
    };
    Poe("iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
    Poe("iFK_GrupoEmpresas", TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas));
    Poe("iPkGrade", cdsNecessidade.FieldByName("PKGRADE").Value());
    // No limit is sent as 30 December 1899, the zero of Delphi dates, and not as null.
    Poe("dLimite", TValor::Data(FParametros.Limite == 0 ? EncodeDate(1899, 12, 30) : FParametros.Limite));
    D.Abre();
  }
}

// A mode other than 0 and 2 makes nothing and leaves the screen open.
void TNecessidadeCompra::Confirma() {
  if (!cdsNecessidade.Active()) return;
  if (FModo == 0) GeraRequisicoesCompra();
  if (FModo == 2) GeraOrdensProducao();
}

// A pending requisition of each marked row with a quantity, in grid order,
// saved in one transaction; the screen closes once saved.
void TNecessidadeCompra::GeraRequisicoesCompra() {
  TKvClientDataSet& R = cdsRequisicaoCompra;
  R.Close();
  if (R.Params.Count() == 0) R.FetchParams();
  // The set is meant to open without rows, so that it holds just the requisitions appended below
  // and IsEmpty can tell whether there were any.
  R.Params.ParamByName("Pk").Value = TValor::Inteiro32(-1);
  R.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  R.Abre();
  TKvClientDataSet& D = cdsNecessidade;
  // The loop moves the grid's own dataset, so the row the user was on is noted and restored
  // afterwards.
  const int Linha = D.RecNo();
  for (D.First(); !D.Eof(); D.Next()) {
    // A null quantity reads as zero and is skipped like a zero or negative one, even on a marked
    // row.
    if (!LinhaMarcada(D) || SaldoNecessidade(D, "CalcQtdeSelecionada") <= TDecimal()) continue;
    R.Append();
    // Each key is taken from the server's generator while the row is still only in memory; a save
    // that fails leaves those numbers unused.
    R.FieldByName("PK").SetAsInteger(LeGenerator("G_REQUISICAOCOMPRA"));
    R.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    R.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
    R.FieldByName("FK_GRADEPRODUTO").SetValue(D.FieldByName("PKGRADE").Value());
    R.FieldByName("DATA").SetAsDateTime(Date());
    R.FieldByName("DESCRICAOPRODUTO").SetValue(D.FieldByName("DESCRICAO").Value());
    R.FieldByName("QUANTIDADE").SetAsBCD(SaldoNecessidade(D, "CalcQtdeSelecionada"));
    R.Post();
  }
  if (!D.IsEmpty()) D.SetRecNo(Linha);
  // With nothing to save the screen stays open, so the user can mark rows and confirm again.
  if (R.IsEmpty()) return R.Close();
  // On a failed save the modal result is not set, so the screen stays open with the marks and
  // quantities in place.
  if (!R.GravaComTransacao()) return;
  SetModalResult(mrOk);
}

// Works on the current order of cdsOrdemProducao, so it must be called right after that order is
// posted and before another is appended. With three phases and a quantity of 50 it writes three
// phases, each with one schedule row of 50, and returns the third row's key.
int TNecessidadeCompra::CopiaFasesProduto(int Produto, const TDecimal& Quantidade) {
  // The phases are nested in the order, so emptying them touches the current order alone.
  TKvClientDataSet& F = cdsFasesOrdem;
  TKvClientDataSet& P = cdsProgramacao;
  while (!F.IsEmpty()) F.Delete();
  TKvClientDataSet Fases;
  Fases.RemoteServer = &ShCOrdemProducao;
  Fases.ProviderName = "dspFasesProduto";
  Fases.FetchParams();
  Fases.Params.ParamByName("FK_Produtos").Value = TValor::Inteiro32(Produto);
  Fases.Abre();
  int Programacao = 0;
  // Adds one phase and its schedule row. With a null source it writes the single default phase of
  // code 1, without description or times.
  const auto Fase = [&](const TClientDataSet* Origem) {
    F.Append();
    F.FieldByName("PK").SetAsInteger(LeGenerator("G_FASESORDEMPRODUCAO"));
    F.FieldByName("FK_ORDEMPRODUCAO").SetValue(cdsOrdemProducao.FieldByName("PK").Value());
    F.FieldByName("FK_STATUSFASEPRODUCAO").SetAsInteger(1);
    F.FieldByName("QUANTIDADEOPERACOES").SetAsInteger(1);
    if (Origem)
      for (const char* Campo : {"FK_FASESPRODUCAO", "CODIGO", "OBSERVACAO", "PROCEDIMENTO", "FASEEXTERNA", "TEMPOSETUP",
                                "PRODUCAOHORA", "FATORCONVERSAO"})
        F.FieldByName(Campo).SetValue(Origem->FieldByName(Campo).Value());
    else
      F.FieldByName("CODIGO").SetAsInteger(1);
    // Kept apart from the copied fields because the source has another name for it, DESCRICAOFASE.
    if (Origem) F.FieldByName("DESCRICAO").SetValue(Origem->FieldByName("DESCRICAOFASE").Value());
    // The phase must be posted before its schedule row is appended, since the schedule is nested
    // in it and takes its key.
    F.Post();
    Programacao = LeGenerator("G_PROGRAMACAOPRODUCAO");
    P.Append();
    P.FieldByName("PK").SetAsInteger(Programacao);
    P.FieldByName("FK_FASESORDEMPRODUCAO").SetValue(F.FieldByName("PK").Value());
    P.FieldByName("CODIGO").SetAsInteger(1);
    // The full quantity of the order goes to each phase; it is not divided among them.
    P.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(Quantidade);
    P.Post();
  };
  for (Fases.First(); !Fases.Eof(); Fases.Next()) Fase(&Fases);
  // Guarantees at least one phase, so Programacao is always set by the time it is returned.
  if (Fases.IsEmpty()) Fase(nullptr);
  return Programacao;
}

// A production order of each marked row with a quantity, with the product's
// phases, inputs and tools, saved in one transaction; then the orders'
// printout selection on the last schedule rows, and the screen closes.
void TNecessidadeCompra::GeraOrdensProducao() {
  TKvClientDataSet& O = cdsOrdemProducao;
  O.Close();
  if (O.Params.Count() == 0) O.FetchParams();
  O.Params.ParamByName("Pk").Value = TValor::Inteiro32(-1);
  O.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  O.Abre();
  // Opens a new dataset for one product and hands its ownership to the caller, so it is released
  // at the end of that row's pass.
  const auto DoProduto = [this](const char* Provedor, int Produto) {
    auto L = std::make_unique<TKvClientDataSet>();
    L->RemoteServer = &ShCOrdemProducao;
    L->ProviderName = Provedor;
    L->FetchParams();
    L->Params.ParamByName("FK_Produtos").Value = TValor::Inteiro32(Produto);
    // Only some of these providers have a phase parameter; where present it is sent as 0.
    if (TParam* Fase = L->Params.FindParam("FK_FaseProducao")) Fase->Value = TValor::Inteiro32(0);
    L->Abre();
    return L;
  };
  std::string Chaves;
  TKvClientDataSet& D = cdsNecessidade;
  const int Linha = D.RecNo();
  for (D.First(); !D.Eof(); D.Next()) {
    const TDecimal Quantidade = SaldoNecessidade(D, "CalcQtdeSelecionada");
    if (!LinhaMarcada(D) || Quantidade <= TDecimal()) continue;
    const int Produto = D.FieldByName("FK_PRODUTOS").AsInteger();
    O.Append();
    O.FieldByName("PK").SetAsInteger(LeGenerator("G_ORDEMPRODUCAO"));
    O.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
    O.FieldByName("DATAEMISSAO").SetAsDateTime(Date());
    O.FieldByName("FK_GRADEPRODUTO").SetValue(D.FieldByName("PKGRADE").Value());
    O.FieldByName("DESCRICAOPRODUTO").SetValue(D.FieldByName("DESCRICAO").Value());
    O.FieldByName("FK_STATUSORDEMPRODUCAO").SetAsInteger(1);
    O.FieldByName("QUANTIDADE").SetAsBCD(Quantidade);
    // Posted before its phases, inputs and tools are added, because these are nested sets and
    // attach to the current order.
    O.Post();
    const int Programacao = CopiaFasesProduto(Produto, Quantidade);
    const auto Componentes = DoProduto("dspComposicaoProduto", Produto);
    for (Componentes->First(); !Componentes->Eof(); Componentes->Next()) {
      cdsComposicaoOrdem.Append();
      cdsComposicaoOrdem.FieldByName("FK_ORDEMPRODUCAO").SetValue(O.FieldByName("PK").Value());
      for (const char* Campo : {"FK_GRADEPRODUTO", "FK_UNIDADEMEDIDA", "QUANTIDADE", "CODIGOPRODUTO", "CODIGOUNIDADE",
                                "OBSERVACAO"})
        cdsComposicaoOrdem.FieldByName(Campo).SetValue(Componentes->FieldByName(Campo).Value());
      // The source calls it DESCRICAO and the order DESCRICAOPRODUTO, so it cannot go through the
      // loop above.
      cdsComposicaoOrdem.FieldByName("DESCRICAOPRODUTO").SetValue(Componentes->FieldByName("DESCRICAO").Value());
      cdsComposicaoOrdem.Post();
    }
    const auto Ferramentas = DoProduto("dspFerramentasProduto", Produto);
    for (Ferramentas->First(); !Ferramentas->Eof(); Ferramentas->Next()) {
      cdsFerramentasOrdem.Append();
      cdsFerramentasOrdem.FieldByName("FK_ORDEMPRODUCAO").SetValue(O.FieldByName("PK").Value());
      for (const char* Campo : {"FK_FERRAMENTAS", "OBSERVACAO", "CODIGO", "DESCRICAO", "CODIGOINTERNO"})
        cdsFerramentasOrdem.FieldByName(Campo).SetValue(Ferramentas->FieldByName(Campo).Value());
      cdsFerramentasOrdem.Post();
    }
    // One key for each order, that of its last schedule row, each closed by a semicolon: keys 15
    // and 18 give "15;18;".
    Chaves += std::to_string(Programacao) + ";";
  }
  if (!D.IsEmpty()) D.SetRecNo(Linha);
  if (O.IsEmpty()) return O.Close();
  // The nested rows go to the server along with their orders; on failure neither the printout nor
  // the closing happens.
  if (!O.GravaComTransacao()) return;
  // Comes after the save because the keys in Chaves belong to rows that did not exist on the
  // server until then.
  AbreRotinaNomeada("AbreSelEmissaoOrdemProducao", this, std::vector<TValorRotina>{0, Chaves, 0});
  SetModalResult(mrOk);
}

void TNecessidadeCompra::Tecla(uint16_t& Key, TShiftState Shift) {
  // Keys pressed with a modifier are left untouched for the focused control and the shortcuts.
  if (Shift != 0) return;
  // Escape is tested before the focus, so it cancels from anywhere on the form.
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  // Enter and the marking keys act only with the main grid focused; elsewhere Space and Enter keep
  // their usual effect, such as pressing a button.
  if (!cdsNecessidade.Active() || ActiveControl() != DBGNecessidade) return;
  if (Key == Teclas::VK_RETURN) {
    Key = 0;
    return AlteraQuantidade();
  }
  // The key is consumed only when the helper used it, so the arrows and the rest still reach the
  // grid.
  if (TeclaMarcacaoLinhas(cdsNecessidade, Key, CalculaLinhaNecessidade)) Key = 0;
}

void AbreNecessidadeCompra(TComponent* Dono, int Modo, const TParametrosNecessidade& Parametros) {
  // The form lives until the modal call returns and is then destroyed; the caller is not told
  // whether it was confirmed.
  auto Form = std::make_unique<TNecessidadeCompra>(Dono, Modo, Parametros);
  ExibeModal(*Form);
}
