// The production of sales orders: the selection of sales orders with an
// item made in house by order, customer, product, product group and dates,
// then the orders, the current order's items by delivery, the production
// orders of the current delivery, the composition tree of the current
// production order through its sub-orders, and for the node chosen its
// phases and schedules with what they made and the phase's components with
// what they consumed.
#include <map>
#include <memory>
#include <string>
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
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/TreeView.h"
#include "regras/producao/ProducaoDosPedidos.h"

// Runs a chain of dependent reads in which each level takes its key from the current row of the
// one above. A sales order scroll runs LeItens, which leads to LeOrdens, MontaArvore, MostraNo and
// LeComponentes; a scroll or tree selection further down enters the chain at its own step. A
// missing key closes that level and still continues downwards, so stale rows disappear. Items and
// production data are read twice: a temporary set first fills FPrimeiras or FExibicao, and the
// visible set, whose calculated fields consult those maps, is opened afterwards.
extern const DefinicaoTela SelConProducaoDosPedidos;
extern const DefinicaoTela ConProducaoDosPedidos;

namespace {

namespace CT = CamposTela;
namespace PDP = ProducaoDosPedidos;

// The selection's filters in the master provider's order.
struct TFiltrosProducaoDosPedidos {
  // The zero defaults are also what an empty selection field is turned into. Initializers that
  // name the members must keep this declaration order.
  int PedidoVenda = 0, Entidade = 0, GradeProduto = 0, GrupoProduto = 0;
  TDateTime PedidoInicial = 0, PedidoFinal = 0, EntregaInicial = 0, EntregaFinal = 0;
};

// Holds the five detail sets, the tree and the two maps that decide which repeated values are
// blanked in the grids. Its handlers capture this, so they are tied to the life of the form, and
// the destructor disconnects those of the detail sets and the tree.
class TConProducaoDosPedidos : public TTelaGenerica {
public:
  // The order of the steps matters: the decimals come before the calculated fields that copy them,
  // and the tree and memo made by CriaDetalhes must exist before any set is opened, because the
  // scroll chain ends up using both.
  explicit TConProducaoDosPedidos(TComponent* Dono) : TTelaGenerica(Dono, ConProducaoDosPedidos) {
    Prepara({});
    FDecimais = DecimaisQuantidadesLoja();
    // Each set gets its provider here but stays closed. LeItens and MostraNo use the providers of
    // FItens and FDados again for their preliminary reads.
    for (auto [Conjunto, Provedor] : {std::pair{&FItens, "dsItensPedidos"},
                                      {&FOrdens, "dspOrdensProducaoPedido"},
                                      {&FArvoreOP, "dspArvoreComposicaoOP"},
                                      {&FDados, "dsDadosProducao"},
                                      {&FComponentes, "dspComposicaoFase"}}) {
      Conjunto->RemoteServer = &Modulo();
      Conjunto->ProviderName = Provedor;
    }
    // The display columns hold text, so a numeric DisplayFormat would not act on them and the
    // number has to be formatted here. A null quantity gives an empty text rather than a zero.
    const auto TextoQtde = [this](const TField& F) {
      return F.IsNull() ? std::string() : FormataNumero(FormatoDecimais(FDecimais), F.Value());
    };
    // An item with several deliveries comes as several rows. These columns repeat the item's data
    // on the row marked as its first and leave the others blank, while the delivery quantity and
    // date come from ordinary columns and appear on each row.
    CriaCamposCalculados(
        FItens,
        {{.Campo = "CodItemDisplay",
          .Tamanho = 10,
          .Calcula =
              [this](const TClientDataSet& L) {
                return TValor::Texto(PrimeiraDoItem(L) ? L.FieldByName("CODIGOITEM").AsString() : std::string());
              }},
         {.Campo = "DescricaoProdutoDisplay",
          .Tamanho = 2048,
          .Calcula =
              [this](const TClientDataSet& L) {
                return TValor::Texto(PrimeiraDoItem(L) ? L.FieldByName("DESCRICAOPRODUTO").AsString() : std::string());
              }},
         {.Campo = "CodigoProdutoDisplay",
          .Tamanho = 60,
          .Calcula =
              [this](const TClientDataSet& L) {
                return TValor::Texto(PrimeiraDoItem(L) ? L.FieldByName("CODIGOPRODUTO").AsString() : std::string());
              }},
         {.Campo = "QuantidadeDisplay",
          .Tamanho = 30,
          .Calcula =
              [this, TextoQtde](const TClientDataSet& L) {
                return TValor::Texto(PrimeiraDoItem(L) ? TextoQtde(L.FieldByName("QUANTIDADE")) : std::string());
              }}},
        {});
    // Looks up what the row may show by its phase key and schedule code together, since neither
    // identifies a row alone: a phase can have several schedules. A pair that is not in the map
    // gets a default TExibicaoProducao.
    const auto Exibe = [this](const TClientDataSet& L) {
      const auto It =
          FExibicao.find({InteiroDaLinhaAtual(L, "PKFASESORDEMPRODUCAO"), InteiroDaLinhaAtual(L, "CODPROGRAMACAO")});
      return It == FExibicao.end() ? PDP::TExibicaoProducao{} : It->second;
    };
    // DisplayText is used so that dates and codes appear with the format of their own field.
    const auto Texto = [](const TField& F) { return F.IsNull() ? std::string() : F.DisplayText(); };
    // The columns fall into three groups, governed by the flags Ordem, Fase and Programacao. If a
    // row has Ordem and Fase false but Programacao true, its order and phase cells are blank and
    // its status, schedule code, quantity and date are shown. The produced quantity is not among
    // them and appears on each row.
    CriaCamposCalculados(
        FDados,
        {{.Campo = "CodOrdemProdDisplay",
          .Tamanho = 12,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Ordem ? Texto(L.FieldByName("CODORDEMPRODUCAO")) : std::string());
              }},
         {.Campo = "DataEmissaoDisplay",
          .Tamanho = 10,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Ordem ? Texto(L.FieldByName("DATAEMISSAO")) : std::string());
              }},
         {.Campo = "DataLimiteDisplay",
          .Tamanho = 10,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Ordem ? Texto(L.FieldByName("DATALIMITEPRODUCAO")) : std::string());
              }},
         {.Campo = "CodFaseProducaoDisplay",
          .Tamanho = 10,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Fase ? Texto(L.FieldByName("CODFASEPRODUCAO")) : std::string());
              }},
         {.Campo = "DescricaoFaseDisplay",
          .Tamanho = 60,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Fase ? Texto(L.FieldByName("DESCRICAOFASE")) : std::string());
              }},
         {.Campo = "StatusDisplay",
          .Tamanho = 40,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Programacao ? Texto(L.FieldByName("DESCRICAOSTATUSPRODUCAO"))
                                                          : std::string());
              }},
         {.Campo = "CodProgramacaoDisplay",
          .Tamanho = 10,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Programacao ? Texto(L.FieldByName("CODPROGRAMACAO")) : std::string());
              }},
         {.Campo = "QuantidadePrevistaDisplay",
          .Tamanho = 30,
          .Calcula =
              [Exibe, TextoQtde](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Programacao ? TextoQtde(L.FieldByName("QUANTIDADEPREVISTA"))
                                                          : std::string());
              }},
         {.Campo = "DataPrevistaDisplay",
          .Tamanho = 10,
          .Calcula =
              [Exibe, Texto](const TClientDataSet& L) {
                return TValor::Texto(Exibe(L).Programacao ? Texto(L.FieldByName("DATAPREVISTAINICIO")) : std::string());
              }}},
        {});
    // The scale and the format are copied when the field is created, which is why FDecimais has to
    // be loaded beforehand.
    CriaCamposCalculados(FComponentes,
                         {{.Campo = "CalcQuantidadeProducao",
                           .Tipo = TFieldType::ftBCD,
                           .Tamanho = FDecimais,
                           .Formato = FormatoDecimais(FDecimais),
                           .Calcula =
                               [this](const TClientDataSet& L) {
                                 // The planned quantity belongs to the current row of another set,
                                 // FDados. The result therefore holds for that row alone, and the
                                 // components are read again whenever FDados scrolls. When FDados
                                 // is closed or empty, a default TDecimal stands in.
                                 const TDecimal Prevista = FDados.Active() && !FDados.IsEmpty()
                                                               ? FDados.FieldByName("QUANTIDADEPREVISTA").AsBCD()
                                                               : TDecimal();
                                 return TValor::Decimal(
                                     PDP::QuantidadeEstimada(L.FieldByName("QUANTIDADE").AsBCD(), Prevista, FDecimais));
                               }}},
                         {});
    // FOrdens and FArvoreOP are left out because no quantity of theirs is displayed. FindField
    // lets the three sets share one list of names although none needs to have them all.
    for (TKvClientDataSet* C : {&FItens, &FDados, &FComponentes})
      C->AfterOpen = [this](TClientDataSet& D) {
        for (const char* Campo : {"QUANTIDADE", "QUANTIDADEPREVISTA", "QUANTIDADEPRODUZIDA", "QUANTIDADECONSUMIDA"})
          if (TField* F = D.FindField(Campo)) F->DisplayFormat = FormatoDecimais(FDecimais);
      };
    // The master's earlier handler is kept and runs first; the detail sets below have their
    // handlers assigned outright.
    DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LeItens();
    };
    // From here each scroll starts the chain at the level just below the set that moved, so
    // choosing another delivery does not read the items again.
    FItens.AfterScroll = [this](TClientDataSet&) { LeOrdens(); };
    FOrdens.AfterScroll = [this](TClientDataSet&) { MontaArvore(); };
    FDados.AfterScroll = [this](TClientDataSet&) { LeComponentes(); };
    CriaDetalhes();
  }
  // Handlers are removed first, because a change event during the teardown would start the chain
  // and open sets that are about to be destroyed. FArvore is tested because it stays null until
  // CriaDetalhes has run. The sources are then detached while their sets still exist.
  ~TConProducaoDosPedidos() override {
    if (FArvore) FArvore->OnChange = nullptr;
    for (TKvClientDataSet* C : {&FItens, &FOrdens, &FDados}) C->AfterScroll = nullptr;
    for (TDataSource* F : {&FFonteItens, &FFonteOrdens, &FFonteDados, &FFonteComponentes}) F->SetDataSet(nullptr);
  }

  // The values go by position and must match the Filtros list of the definition: company, order,
  // customer, four dates, product, group. That is not the member order of the struct, where the
  // product keys precede the dates. The struct is also kept, since LeItens applies the delivery
  // dates, product and group to the items as well.
  void Prepara(const TFiltrosProducaoDosPedidos& F) {
    FFiltros = F;
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Inteiro32(F.PedidoVenda),
                    TValor::Inteiro32(F.Entidade), TValor::Data(F.PedidoInicial), TValor::Data(F.PedidoFinal),
                    TValor::Data(F.EntregaInicial), TValor::Data(F.EntregaFinal), TValor::Inteiro32(F.GradeProduto),
                    TValor::Inteiro32(F.GrupoProduto)});
  }

  // A key of 0 means there is no current sales order, and nothing is opened.
  void AbrePedido() {
    if (const int Pedido = InteiroDaLinhaAtual(DataSet(), "PK")) AbreRotinaNomeada("AbreCadPedidoVenda", this, Pedido);
  }
  // The order comes from FDados, which follows the tree, and not from the list of production
  // orders. With a sub-order selected in the tree, it is the sub-order that opens.
  void AbreOrdem() {
    if (const int Ordem = InteiroDaLinhaAtual(FDados, "PK")) AbreRotinaNomeada("AbreCadOrdemProducao", this, Ordem);
  }

private:
  // A delivery that is not in the map counts as first, so an unexpected row shows its item data
  // instead of appearing blank.
  bool PrimeiraDoItem(const TClientDataSet& L) const {
    const auto It = FPrimeiras.find(InteiroDaLinhaAtual(L, "PKENTREGAPEDIDOVENDA"));
    return It == FPrimeiras.end() || It->second;
  }

  // Takes TValor rather than plain integers because the items need dates among their parameters.
  // Fetching the parameters has to precede ParamByName, and the values have to be set before the
  // open.
  static void LeCom(TKvClientDataSet& C, const std::vector<std::pair<const char*, TValor>>& Valores) {
    C.Close();
    C.FetchParams();
    for (const auto& [Nome, Valor] : Valores) C.Params.ParamByName(Nome).Value = Valor;
    C.Abre();
  }

  // The map is emptied even when there is no order, so marks from the previous order cannot reach
  // the next one.
  void LeItens() {
    const int Pedido = InteiroDaLinhaAtual(DataSet(), "PK");
    FPrimeiras.clear();
    if (Pedido == 0) {
      FItens.Close();
      return LeOrdens();
    }
    // The first rows of each item are known before the rows are shown.
    TKvClientDataSet Leitura;
    // A local set has none of the form's handlers, so walking through it with Next does not set
    // off the chain for every row.
    Leitura.RemoteServer = &Modulo();
    Leitura.ProviderName = "dsItensPedidos";
    // Both reads get this same list; with different filters the visible set could hold deliveries
    // for which the map has no mark.
    const std::vector<std::pair<const char*, TValor>> Valores{
        {"iPkPedidoVenda", TValor::Inteiro32(Pedido)},
        {"DataInicialEntrega", TValor::Data(FFiltros.EntregaInicial)},
        {"DataFinalEntrega", TValor::Data(FFiltros.EntregaFinal)},
        {"iPkGradeProduto", TValor::Inteiro32(FFiltros.GradeProduto)},
        {"iPkGrupoProduto", TValor::Inteiro32(FFiltros.GrupoProduto)}};
    LeCom(Leitura, Valores);
    // Parallel lists: the position of a delivery is also that of its item code, and
    // PrimeirasDoItem answers by position.
    std::vector<int> Itens, Entregas;
    for (Leitura.First(); !Leitura.Eof(); Leitura.Next()) {
      Itens.push_back(Leitura.FieldByName("CODIGOITEM").AsInteger());
      Entregas.push_back(Leitura.FieldByName("PKENTREGAPEDIDOVENDA").AsInteger());
    }
    const std::vector<bool> Primeiras = PDP::PrimeirasDoItem(Itens);
    // With items 1, 1, 2 on deliveries 501, 502, 503 and the marks true, false, true, the item
    // columns are filled for 501 and 503 and blank for 502.
    for (size_t I = 0; I < Entregas.size(); ++I) FPrimeiras[Entregas[I]] = Primeiras[I];
    // Opened after the map is complete, because the calculated fields read it as rows are
    // computed.
    LeCom(FItens, Valores);
    // The direct call covers an order whose items are all filtered out, where there may be no row
    // to scroll to.
    LeOrdens();
  }

  // A delivery without a key closes the production orders but still goes on to MontaArvore, which
  // empties the tree and everything under it.
  void LeOrdens() {
    const int Entrega = InteiroDaLinhaAtual(FItens, "PKENTREGAPEDIDOVENDA");
    if (Entrega == 0) {
      FOrdens.Close();
      return MontaArvore();
    }
    LeCom(FOrdens, {{"iPkEntregaPedidoVenda", TValor::Inteiro32(Entrega)}});
    MontaArvore();
  }

  // The tree of the current production order, fully expanded, the root selected.
  void MontaArvore() {
    // The old nodes go before the key is tested, so a delivery without production orders leaves an
    // empty tree. If clearing raises a change event without a node, MostraNo accepts the null.
    FArvore->Items().Clear();
    const int Ordem = InteiroDaLinhaAtual(FOrdens, "PK");
    if (Ordem == 0) return MostraNo(nullptr);
    LeCom(FArvoreOP, {{"iPkOP", TValor::Inteiro32(Ordem)}});
    // The rows are copied to plain structures and the set is closed again; from then on the tree
    // depends on the nodes alone.
    std::vector<PDP::TComponenteArvore> Linhas;
    for (FArvoreOP.First(); !FArvoreOP.Eof(); FArvoreOP.Next())
      Linhas.push_back({.PkOP = FArvoreOP.FieldByName("IPKOP").AsInteger(),
                        .CodigoProduto = FArvoreOP.FieldByName("SCODIGOPRODUTO").AsString(),
                        .DescricaoProduto = FArvoreOP.FieldByName("SDESCRICAOPRODUTO").AsString(),
                        .PkSubOP = FArvoreOP.FieldByName("IPKSUBOP").AsInteger(),
                        .CodigoSubOP = FArvoreOP.FieldByName("ICODIGOSUBOP").AsInteger()});
    FArvoreOP.Close();
    // The root's text comes from the stored description, not from DescricaoProdutoDisplay, which
    // is blank on an item's later deliveries. FItens has a current row here because a production
    // order was found through its delivery.
    const PDP::TNoArvore Raiz = PDP::Arvore(Ordem, FItens.FieldByName("DESCRICAOPRODUTO").AsString(), Linhas);
    // A std::function is used because the lambda calls itself for the children. Each node carries
    // its order key as data, which MostraNo reads back. Expansion comes after the children are
    // added, since a node without children has nothing to expand.
    const std::function<void(TTreeNode*, const PDP::TNoArvore&)> Poe = [&](TTreeNode* Pai, const PDP::TNoArvore& No) {
      TTreeNode* Novo = FArvore->Items().AddChildObject(Pai, No.Texto, No.PkOP);
      for (const PDP::TNoArvore& F : No.Filhos) Poe(Novo, F);
      Novo->SetExpanded(true);
    };
    Poe(nullptr, Raiz);
    FArvore->SetSelected(FArvore->Items().GetFirstNode());
    // Shown explicitly, so the details are loaded whether or not selecting by code raises
    // OnChange.
    MostraNo(FArvore->Selected());
  }

  // Fills the memo with the node's full text and loads the production data of the order stored in
  // it. A null node, or one whose key is 0, empties the data and components.
  void MostraNo(TTreeNode* No) {
    FMemo->SetText(No ? No->Text() : std::string());
    const int Ordem = No ? static_cast<int>(No->Data()) : 0;
    // Marks are keyed by phase and schedule of the node shown before, so they are dropped ahead of
    // either outcome.
    FExibicao.clear();
    if (Ordem == 0) {
      FDados.Close();
      return LeComponentes();
    }
    // A separate read, as for the items: the display flags depend on the whole sequence of rows
    // and must be known before FDados computes its first one.
    TKvClientDataSet Leitura;
    Leitura.RemoteServer = &Modulo();
    Leitura.ProviderName = "dsDadosProducao";
    LeCom(Leitura, {{"iPkOP", TValor::Inteiro32(Ordem)}});
    std::vector<PDP::TChavesProducao> Chaves;
    for (Leitura.First(); !Leitura.Eof(); Leitura.Next())
      Chaves.push_back({.Ordem = Leitura.FieldByName("PK").AsInteger(),
                        .Fase = Leitura.FieldByName("PKFASESORDEMPRODUCAO").AsInteger(),
                        .Programacao = Leitura.FieldByName("CODPROGRAMACAO").AsInteger()});
    const std::vector<PDP::TExibicaoProducao> Exibicao = PDP::ExibicaoProducao(Chaves);
    // Flags and keys correspond by position. Because emplace does not overwrite, a repeated pair
    // of phase and schedule keeps the flags of its first row: a second (40, 1) changes nothing and
    // is displayed with the flags of the first.
    for (size_t I = 0; I < Chaves.size(); ++I)
      FExibicao.emplace(std::pair{Chaves[I].Fase, Chaves[I].Programacao}, Exibicao[I]);
    // The visible read comes after FExibicao is filled; opened earlier, its rows would find no
    // entry and fall back to the default flags.
    LeCom(FDados, {{"iPkOP", TValor::Inteiro32(Ordem)}});
    LeComponentes();
  }

  // Last step of the chain, reached from MostraNo and from a scroll in FDados. Without a phase on
  // the current row the component list is closed.
  void LeComponentes() {
    const int Fase = InteiroDaLinhaAtual(FDados, "PKFASESORDEMPRODUCAO");
    if (Fase == 0) return FComponentes.Close();
    // The three keys are taken from the same FDados row, so phase, phase code and order belong
    // together.
    LeCom(FComponentes, {{"iFK_FasesOrdemProducao", TValor::Inteiro32(Fase)},
                         {"iCodigoFase", TValor::Inteiro32(FDados.FieldByName("CODFASEPRODUCAO").AsInteger())},
                         {"iFK_OrdemProducao", TValor::Inteiro32(FDados.FieldByName("PK").AsInteger())}});
  }

  // Stacks the details under the master grid, with Topo as the running top edge. If the grid
  // starts at 8, the items go at 124, the tree at 256, the production data at 382, the components
  // at 504 and the buttons at 626, and the layout ends at 659.
  void CriaDetalhes() {
    TWinControl& Painel = PanelDados();
    TKvDbGrid& G = Grid();
    G.SetHeight(110);
    int Topo = G.Top() + G.Height() + 6;
    // Topo is captured by reference, so a box is placed wherever it stands at the call. Unlike the
    // width, which follows from the columns, the grid height is passed in: 100 gives a box 126
    // high.
    const auto Grade = [&](const char* Nome, const char* Caption, TDataSource& Fonte, int Esquerda, int Altura,
                           const std::vector<DefinicaoColuna>& Colunas) {
      auto* Grupo = CriaEm<TGroupBox>(*this, Painel, std::string("Gb") + Nome);
      Grupo->SetCaption(Caption);
      auto* Lista = CriaEm<TKvDbGrid>(*this, *Grupo, std::string("Grd") + Nome);
      Lista->SetDataSource(&Fonte);
      const int Largura = PoeColunas(*Lista, Colunas);
      Lista->SetBounds(8, 18, Largura, Altura);
      Grupo->SetBounds(Esquerda, Topo, Largura + 16, Altura + 26);
      return Grupo;
    };
    TGroupBox* Itens = Grade("Itens", "Itens e Entregas", FFonteItens, 8, 100,
                             {{.Campo = "CodItemDisplay", .Titulo = "It.", .Largura = 4},
                              {.Campo = "CodigoProdutoDisplay", .Titulo = "Cód.Produto", .Largura = 12},
                              {.Campo = "DescricaoProdutoDisplay", .Titulo = "Descrição Produto", .Largura = 28},
                              {.Campo = "QuantidadeDisplay", .Titulo = "Quantidade", .Largura = 10},
                              {.Campo = "QUANTIDADEPREVISTA", .Titulo = "Qtd.Entr.", .Largura = 10},
                              {.Campo = "DATAPREVISTAENTREGA", .Titulo = "Entrega", .Largura = 10}});
    // Shares the row of the items, because Topo advances after both boxes are in place.
    TGroupBox* Ordens = Grade("Ordens", "Ordens de Produção", FFonteOrdens, Itens->Left() + Itens->Width() + 8, 100,
                              {{.Campo = "CODORDEMPRODUCAO", .Titulo = "Nro.OP", .Largura = 7},
                               {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                               {.Campo = "DATALIMITEPRODUCAO", .Titulo = "Limite", .Largura = 10},
                               {.Campo = "DESCRICAOSTATUSORDEMPRODUCAO", .Titulo = "Status", .Largura = 12}});
    Topo += Itens->Height() + 6;
    FArvore = CriaEm<TTreeView>(*this, Painel, "TVComposicaoOP");
    FArvore->SetBounds(8, Topo, 520, 120);
    // Connected when the tree is still empty. From then on, a node picked by the user reloads the
    // data without rebuilding the tree.
    FArvore->OnChange = [this](TComponent*, TTreeNode* No) { MostraNo(No); };
    FMemo = CriaEm<TMemo>(*this, Painel, "MMNoArvore");
    FMemo->SetBounds(536, Topo, 464, 120);
    // The memo merely repeats the selected node's text, so it accepts no typing and is skipped by
    // the Tab key.
    FMemo->SetReadOnly(true);
    FMemo->SetTabStop(false);
    Topo += 126;
    TGroupBox* Dados = Grade("DadosProducao", "Dados da Produção", FFonteDados, 8, 90,
                             {{.Campo = "CodOrdemProdDisplay", .Titulo = "O.Prod", .Largura = 7},
                              {.Campo = "DataEmissaoDisplay", .Titulo = "Dt.Emissão", .Largura = 10},
                              {.Campo = "DataLimiteDisplay", .Titulo = "Limite Prod.", .Largura = 10},
                              {.Campo = "CodFaseProducaoDisplay", .Titulo = "Ord", .Largura = 4},
                              {.Campo = "DescricaoFaseDisplay", .Titulo = "Fase", .Largura = 18},
                              {.Campo = "StatusDisplay", .Titulo = "Status", .Largura = 12},
                              {.Campo = "CodProgramacaoDisplay", .Titulo = "Progr", .Largura = 5},
                              {.Campo = "QuantidadePrevistaDisplay", .Titulo = "Qtde", .Largura = 10},
                              {.Campo = "DataPrevistaDisplay", .Titulo = "Prev.Inicio", .Largura = 10},
                              {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Qtde.Produzida", .Largura = 11}});
    Topo += Dados->Height() + 6;
    TGroupBox* Componentes = Grade("Componentes", "Componentes", FFonteComponentes, 8, 90,
                                   {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 4},
                                    {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 12},
                                    {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 24},
                                    {.Campo = "QUANTIDADE", .Titulo = "Qt.Unit.", .Largura = 9},
                                    {.Campo = "CODIGOUNIDADE", .Titulo = "Un.", .Largura = 4},
                                    {.Campo = "CalcQuantidadeProducao", .Titulo = "Qt.Estim.", .Largura = 10},
                                    {.Campo = "QUANTIDADECONSUMIDA", .Titulo = "Qt.Consumo", .Largura = 10},
                                    {.Campo = "CODIGOSUBOP", .Titulo = "Sub OP", .Largura = 6},
                                    {.Campo = "DESCRICAOSTATUSORDEMPRODUCAO", .Titulo = "Status", .Largura = 12}});
    Topo += Componentes->Height() + 6;
    // Moves the buttons below the new details. They are found by name, and one that does not exist
    // is skipped.
    for (const char* Nome : {"BtnPedidoVenda", "BtnOrdemProducao", "BtnAtualiza", "BtnSair"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetTop(Topo);
    Topo += 25 + 8;
    // The minimum of 1016 leaves 16 beyond the memo, which ends at 536 + 464 = 1000. A wider form
    // or a wider row of orders prevails.
    SetClientWidth(std::max({ClientWidth(), Ordens->Left() + Ordens->Width() + 8, 1016}));
    // Only a shortfall changes the height: an end at 659 in a panel of 400 adds 259 to the form.
    const int Acrescimo = Topo - Painel.Height();
    if (Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
  }

  // The 3 holds until the constructor has read the configured number of decimals.
  int FDecimais = 3;
  TFiltrosProducaoDosPedidos FFiltros;
  std::map<int, bool> FPrimeiras;                                   // by delivery: the first row of its item
  std::map<std::pair<int, int>, PDP::TExibicaoProducao> FExibicao;  // by phase and schedule
  // Owned by the form's component tree rather than by this pointer; null until CriaDetalhes runs.
  TTreeView* FArvore = nullptr;
  TMemo* FMemo = nullptr;
  // The sources below store pointers to these sets, so the sets are declared first and outlive
  // them.
  TKvClientDataSet FItens, FOrdens, FArvoreOP, FDados, FComponentes;
  TDataSource FFonteItens{&FItens}, FFonteOrdens{&FOrdens}, FFonteDados{&FDados}, FFonteComponentes{&FComponentes};
};

// Lets the definition's button events, which receive the generic form, reach this class. A form of
// another type would raise std::bad_cast.
TConProducaoDosPedidos& ProducaoPedidos(TTelaGenerica& Tela) { return dynamic_cast<TConProducaoDosPedidos&>(Tela); }

// A lookup left empty gives 0, the neutral value used by the filter struct.
int ChaveFiltroPedidos(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }
TDateTime DataFiltroPedidos(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }

// Reloads the configuration before building the form, whose constructor reads the decimals, and
// sets the filters before the open that uses them. When the open fails, the function returns and
// the form is released unseen.
void AbreConProducaoDosPedidos(TComponent* Dono, const TFiltrosProducaoDosPedidos& Filtros) {
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConProducaoDosPedidos> Tela(new TConProducaoDosPedidos(Dono));
  Tela->Prepara(Filtros);
  bool Aberta = false;
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta.", [&] { Aberta = Tela->Abre(0); });
  if (!Aberta) return;
  // Focus starts on the sales orders, so the arrow keys move through the level that drives all the
  // others.
  Tela->FocusControl(&Tela->Grid());
  ExibeModal(*Tela);
}

// Runs when the selection is confirmed. The selection form becomes the owner passed to the query.
void ConsultaPedidosSelecionada(TTelaGenerica& Tela) {
  TKvClientDataSet& S = Tela.DataSet();
  AbreConProducaoDosPedidos(&Tela, {.PedidoVenda = ChaveFiltroPedidos(S.FieldByName("FK_PedidoVenda")),
                                    .Entidade = ChaveFiltroPedidos(S.FieldByName("FK_Entidades")),
                                    .GradeProduto = ChaveFiltroPedidos(S.FieldByName("FK_GradeProduto")),
                                    .GrupoProduto = ChaveFiltroPedidos(S.FieldByName("FK_GrupoProdutos")),
                                    .PedidoInicial = DataFiltroPedidos(S.FieldByName("PedidoInicial")),
                                    .PedidoFinal = DataFiltroPedidos(S.FieldByName("PedidoFinal")),
                                    .EntregaInicial = DataFiltroPedidos(S.FieldByName("EntregaInicial")),
                                    .EntregaFinal = DataFiltroPedidos(S.FieldByName("EntregaFinal"))});
}

// The selection's lookups show what an empty one means.
class TSelConProducaoDosPedidos : public TTelaGenerica {
public:
  // Writes the wording for an empty filter both in the combo box and in its description edit, for
  // example EdFK_Entidades. The casts yield null for an absent or different control, which then
  // keeps its usual appearance.
  explicit TSelConProducaoDosPedidos(TComponent* Dono) : TTelaGenerica(Dono, SelConProducaoDosPedidos) {
    for (const auto& [Campo, Vazio] : {std::pair{"FK_PedidoVenda", "Todos os Pedidos de Venda"},
                                       {"FK_Entidades", "Todos os Clientes"},
                                       {"FK_GradeProduto", "Todos os Produtos"},
                                       {"FK_GrupoProdutos", "Todos os Grupos"}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        if (auto* Descricao = dynamic_cast<TCustomEdit*>(FindComponent(std::string("Ed") + Campo)))
          Descricao->SetText(Vazio);
      }
    // The ampersand makes C the button's access key.
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }
};

}  // namespace

// Filtros is the counterpart of the value list in Prepara and has to keep its order and length.
// The two events go through ProducaoPedidos, so Fabrica must go on building a
// TConProducaoDosPedidos.
extern const DefinicaoTela ConProducaoDosPedidos{
    .Classe = "TConProducaoDosPedidos",
    .Caption = "Consulta da Produção dos Pedidos de Venda",
    .Rotina = "AbreConProducaoDosPedidos",
    .Argumentos = "",
    .Modulo = "DmConProducaoDosPedidos",
    .Provedor = "dspPedidos",
    .DataSet = "cdsPedidos",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Código", .Largura = 8},
                {.Campo = "NUMEROPEDIDOCLIENTE", .Titulo = "Pedido do Cliente", .Largura = 14},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "NOMEENTIDADE", .Titulo = "Nome Cliente", .Largura = 36},
                {.Campo = "DESCRICAOSITUACAOPEDIDO", .Titulo = "Situação", .Largura = 16}},
    .Botoes = {{"BtnPedidoVenda", "Pedido de Venda"}, {"BtnOrdemProducao", "Ordem de Produção"}},
    .Eventos = {{"BtnPedidoVenda", "OnClick", [](TTelaGenerica& T) { ProducaoPedidos(T).AbrePedido(); }},
                {"BtnOrdemProducao", "OnClick", [](TTelaGenerica& T) { ProducaoPedidos(T).AbreOrdem(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConProducaoDosPedidos(Dono); },
    .Consulta = {.Filtros = {"iPkEmpresas", "iPkPedidoVenda", "iPkEntidades", "DataInicialPedido", "DataFinalPedido",
                             "DataInicialEntrega", "DataFinalEntrega", "iPkGradeProduto", "iPkGrupoProduto"}},
};

// The field names tie three places together: this list, the constructor's loop over the lookups
// and ConsultaPedidosSelecionada, which reads each value by name. Abertura shows the selection,
// and Executa passes its values on to the query.
extern const DefinicaoTela SelConProducaoDosPedidos{
    .Classe = "TSelConProducaoDosPedidos",
    .Caption = "Seleção de Filtro para Consulta de Produção dos Pedidos",
    .Rotina = "AbreSelConProducaoDosPedidos",
    .Argumentos = "",
    .Modulo = "DmConProducaoDosPedidos",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_PedidoVenda", "Pedido de Venda", "PedidosVendaEmpresa"),
               CT::Lookup("FK_Entidades", "Cliente", "Clientes"),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosFabricacaoPropria"),
               CT::Lookup("FK_GrupoProdutos", "Grupo Produto", "GrupoProdutos"),
               CT::Data("PedidoInicial", "Período Pedido"), CT::Data("PedidoFinal", "a", true),
               CT::Data("EntregaInicial", "Período Entrega"), CT::Data("EntregaFinal", "a", true)},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConProducaoDosPedidos(Dono); },
    .Abertura = AbreModal<TSelConProducaoDosPedidos>,
    .Execucao = {.Executa = ConsultaPedidosSelecionada},
};
