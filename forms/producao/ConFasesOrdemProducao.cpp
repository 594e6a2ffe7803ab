// The production phase query: the selection of orders by product, sales
// order, order, status, phase registration and dates, then the orders with,
// for the current one, its phases and their produced and scrapped
// quantities, and for the current phase its schedule and postings.
#include "forms/producao/ConFasesOrdemProducao.h"

#include <algorithm>
#include <memory>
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
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "regras/producao/OrdemProducao.h"

// Carries the user's selection into a modal master-detail form whose lower levels are read again
// as the current row changes. ConsultaSelecionada turns the selection's fields into a filter
// struct; AbreConFasesOrdemProducao builds the form, sets the filters, opens the master set and
// shows the form if that succeeded. A scroll in the master runs LeFases, which loads the order's
// phases and goes on to LeDaFase; a scroll in the phases runs LeDaFase directly for the schedule
// and postings. Each level hands its row's PK down, and a key of 0 closes what lies below it.
extern const DefinicaoTela SelConFasesOrdemProducao;
extern const DefinicaoTela ConFasesOrdemProducao;

namespace {

namespace CT = CamposTela;

// Height shared by the three detail grids. Grade adds 26 for the group box around a grid, so each
// box is 136 high.
constexpr int AlturaGradeFases = 110;

// The detail sets and their data sources are members, while the master set belongs to the base
// form and is reached through DataSet(). Handlers already present on the master are saved and
// called first, so the wiring here adds to them instead of replacing them.
class TConFasesOrdemProducao : public TTelaGenerica {
public:
  explicit TConFasesOrdemProducao(TComponent* Dono) : TTelaGenerica(Dono, ConFasesOrdemProducao) {
    // Fabrica builds the form without calling Prepara itself, so the constructor gives every
    // filter a neutral value. AbreConFasesOrdemProducao overwrites them before the open.
    Prepara({});
    const int Decimais = DecimaisQuantidadesLoja();
    // The decimal count is captured by value, once per form. The format is set on each open
    // because it belongs to the field objects found at that moment.
    DataSet().AfterOpen = [Decimais, Anterior = DataSet().AfterOpen](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      D.FieldByName("QUANTIDADE").DisplayFormat = FormatoDecimais(Decimais);
    };
    DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      LeFases();
    };
    // One handler can serve all three sets because FindField returns null for a column that a set
    // lacks; FieldByName would raise an error instead.
    for (auto [Conjunto, Provedor] : {std::pair{&FFases, "dspFasesOrdemProducao"},
                                      {&FProgramacao, "dspProgramacaoProducao"},
                                      {&FApontamentos, "dspApontamentoProducao"}}) {
      Conjunto->RemoteServer = &Modulo();
      Conjunto->ProviderName = Provedor;
      Conjunto->AfterOpen = [Decimais](TClientDataSet& D) {
        for (const char* Campo : {"QUANTIDADEPRODUZIDA", "QUANTIDADEREFUGO", "QUANTIDADEPREVISTA"})
          if (TField* F = D.FindField(Campo)) F->DisplayFormat = FormatoDecimais(Decimais);
      };
    }
    // The grid shows this text in place of the raw NOMESFUNCIONARIOS column. It is computed per
    // row, so nothing has to be refreshed when the postings are read again.
    CriaCamposCalculados(FApontamentos,
                         {{.Campo = "CalcNomesFuncionarios",
                           .Tamanho = 200,
                           .Calcula =
                               [](const TClientDataSet& L) {
                                 return TValor::Texto(OrdemProducao::NomesFuncionariosExibidos(
                                     L.FieldByName("NOMESFUNCIONARIOS").AsString()));
                               }}},
                         {});
    // Moving within the phases leaves the phase set itself alone and rereads just the two sets
    // that depend on it.
    FFases.AfterScroll = [this](TClientDataSet&) { LeDaFase(); };
    // This must come after the loop that installed the common AfterOpen: it wraps that handler,
    // and without the call to Anterior the produced and scrapped quantities would lose their
    // decimal format.
    FApontamentos.AfterOpen = [Anterior = FApontamentos.AfterOpen](TClientDataSet& D) {
      if (Anterior) Anterior(D);
      for (const char* Hora : {"HORAINICIO", "HORATERMINO"}) D.FieldByName(Hora).DisplayFormat = "hh:nn";
      // Sorts by date before hour, so a posting at 22:00 on the 4th precedes one at 07:00 on the
      // 5th; the hour alone would reverse them.
      D.SetIndexFieldNames("DataInicio;HoraInicio");
    };
    TWinControl& Painel = PanelDados();
    int Topo = 0;
    // Finds the lowest edge among the controls the base form has already placed, so the details
    // start beneath them. A control at 200 with a height of 110 gives 310, and the gap of 6 makes
    // 316.
    for (TControl* C : Painel.Controls()) Topo = std::max(Topo, C->Top() + C->Height());
    Topo += 6;
    // Builds a titled grid at the current Topo, which it reads by reference and does not advance;
    // the caller moves Topo on when a row of boxes is complete. The box takes its width from the
    // columns, plus 16 for the margins.
    auto Grade = [&](const char* Nome, const char* Caption, TDataSource& Fonte, int Esquerda,
                     const std::vector<DefinicaoColuna>& Colunas) {
      auto* Grupo = CriaEm<TGroupBox>(*this, Painel, std::string("Gb") + Nome);
      Grupo->SetCaption(Caption);
      auto* G = CriaEm<TKvDbGrid>(*this, *Grupo, std::string("Grd") + Nome);
      G->SetDataSource(&Fonte);
      const int Largura = PoeColunas(*G, Colunas);
      G->SetBounds(8, 18, Largura, AlturaGradeFases);
      Grupo->SetBounds(Esquerda, Topo, Largura + 16, AlturaGradeFases + 26);
      return Grupo;
    };
    TGroupBox* Fases = Grade("Fases", "Fases", FFonteFases, 8,
                             {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 6},
                              {.Campo = "DESCRICAO", .Titulo = "Fase", .Largura = 30},
                              {.Campo = "FASEEXTERNA", .Titulo = "Externa", .Largura = 7},
                              {.Campo = "DESCRICAOSTATUSFASEPRODUCAO", .Titulo = "Status", .Largura = 18},
                              {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Produzido", .Largura = 12},
                              {.Campo = "QUANTIDADEREFUGO", .Titulo = "Refugo", .Largura = 12}});
    Topo += Fases->Height() + 6;
    TGroupBox* Programacao = Grade("Programacao", "Programação", FFonteProgramacao, 8,
                                   {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 6},
                                    {.Campo = "DATAPREVISTA", .Titulo = "Previsão Ínicio", .Largura = 10},
                                    {.Campo = "PREVISAOTERMINO", .Titulo = "Previsão Término", .Largura = 10},
                                    {.Campo = "QUANTIDADEPREVISTA", .Titulo = "Quantidade", .Largura = 12}});
    // Topo has not moved since the schedule box, so this one lands on the same row, 6 to the right
    // of it.
    TGroupBox* Apontamentos =
        Grade("Apontamentos", "Apontamentos", FFonteApontamentos, Programacao->Left() + Programacao->Width() + 6,
              {{.Campo = "DATAINICIO", .Titulo = "Ínicio", .Largura = 10},
               {.Campo = "HORAINICIO", .Titulo = "Hora", .Largura = 6},
               {.Campo = "DATATERMINO", .Titulo = "Término", .Largura = 10},
               {.Campo = "HORATERMINO", .Titulo = "Hora", .Largura = 6},
               {.Campo = "QUANTIDADEPRODUZIDA", .Titulo = "Produzido", .Largura = 11},
               {.Campo = "QUANTIDADEREFUGO", .Titulo = "Refugo", .Largura = 11},
               {.Campo = "CalcNomesFuncionarios", .Titulo = "Funcionário", .Largura = 18},
               {.Campo = "OBSERVACAO", .Titulo = "Observação", .Largura = 18}});
    Topo += Apontamentos->Height() + 6;
    // The right edge is the wider of the two rows, because either the phases alone or the schedule
    // and postings together may reach further, depending on the column widths.
    const int Direita = std::max(Fases->Left() + Fases->Width(), Apontamentos->Left() + Apontamentos->Width()) + 8;
    // The form grows by what the panel lacks and is not shrunk: with Topo at 600 and a panel 450
    // high, 150 is added to the client height.
    const int Acrescimo = Topo - Painel.Height();
    SetClientWidth(std::max(ClientWidth(), Direita));
    if (Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
  }
  // The body of a destructor runs before the members are destroyed, so the sources let go of their
  // sets while both still exist.
  ~TConFasesOrdemProducao() override {
    for (TDataSource* F : {&FFonteFases, &FFonteProgramacao, &FFonteApontamentos}) F->SetDataSet(nullptr);
  }

  // Stores the filters for the next open without reading anything. The values are matched by
  // position with the Filtros list in the definition below, so a change to either list must be
  // made in both. The phase is also kept in FFaseProducao, because it restricts the phases shown
  // as well as the orders.
  void Prepara(const TFiltrosFasesOrdemProducao& F) {
    FFaseProducao = F.FaseProducao;
    AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Data(F.EmissaoInicial),
                    TValor::Data(F.EmissaoFinal), TValor::Data(F.LimiteInicial), TValor::Data(F.LimiteFinal),
                    TValor::Inteiro32(F.StatusOP), TValor::Inteiro32(F.OrdemProducao),
                    TValor::Inteiro32(F.GradeProduto), TValor::Inteiro32(F.FaseProducao),
                    TValor::Inteiro32(F.PedidoVenda)});
  }

  // Does nothing when there is no current order, since the key is then 0.
  void AbreOrdem() {
    if (const int Ordem = InteiroDaLinhaAtual(DataSet(), "PK")) AbreRotinaNomeada("AbreCadOrdemProducao", this, Ordem);
  }

  TKvClientDataSet& Fases() { return FFases; }

private:
  // Rereads a detail set with new keys. The set is closed first, its parameters are fetched so
  // that ParamByName can find them, and the values go in before the open, which is what sends them
  // to the provider.
  static void LeCom(TKvClientDataSet& C, const std::vector<std::pair<const char*, int>>& Chaves) {
    C.Close();
    C.FetchParams();
    for (const auto& [Nome, Valor] : Chaves) C.Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor);
    C.Abre();
  }

  // Without a current order the three sets are closed, so the grids do not keep showing the phases
  // of an order that is no longer selected.
  void LeFases() {
    const int Ordem = InteiroDaLinhaAtual(DataSet(), "PK");
    if (Ordem == 0) {
      for (TKvClientDataSet* C : {&FFases, &FProgramacao, &FApontamentos}) C->Close();
      return;
    }
    LeCom(FFases, {{"iFK_OrdemProducao", Ordem}, {"iFK_FasesProducao", FFaseProducao}});
    // Called directly rather than left to AfterScroll, so that an order without phases also clears
    // the schedule and postings of the previous one.
    LeDaFase();
  }

  // Both sets hang on the key of the phase within the order, not on the phase registration that
  // FFaseProducao holds.
  void LeDaFase() {
    const int Fase = InteiroDaLinhaAtual(FFases, "PK");
    if (Fase == 0) {
      FProgramacao.Close();
      FApontamentos.Close();
      return;
    }
    LeCom(FProgramacao, {{"iFK_FasesOrdemProducao", Fase}});
    LeCom(FApontamentos, {{"iFK_FasesOrdemProducao", Fase}});
  }

  int FFaseProducao = 0;
  // Declared before the sources, which take their addresses: members are built in this order and
  // destroyed in the reverse one.
  TKvClientDataSet FFases, FProgramacao, FApontamentos;
  TDataSource FFonteFases{&FFases}, FFonteProgramacao{&FProgramacao}, FFonteApontamentos{&FApontamentos};
};

// The reference cast throws std::bad_cast for another form type. The definition's Fabrica builds
// the right one, which is what the button event relies on.
TConFasesOrdemProducao& ConsultaFases(TTelaGenerica& Tela) { return dynamic_cast<TConFasesOrdemProducao&>(Tela); }

// An empty field becomes 0, the value that filters nothing.
int ChaveDoFiltro(const TField& F) { return F.IsNull() ? 0 : F.AsInteger(); }
TDateTime DataDoFiltro(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }

// The selection's values handed to the query.
void ConsultaSelecionada(TTelaGenerica& Tela) {
  TKvClientDataSet& S = Tela.DataSet();
  // Designated initializers must follow the order in which the struct declares its members, so the
  // dates come before the keys here.
  AbreConFasesOrdemProducao(&Tela, {.EmissaoInicial = DataDoFiltro(S.FieldByName("EmissaoInicial")),
                                    .EmissaoFinal = DataDoFiltro(S.FieldByName("EmissaoFinal")),
                                    .LimiteInicial = DataDoFiltro(S.FieldByName("LimiteInicial")),
                                    .LimiteFinal = DataDoFiltro(S.FieldByName("LimiteFinal")),
                                    .StatusOP = ChaveDoFiltro(S.FieldByName("FK_StatusOrdemProducao")),
                                    .OrdemProducao = ChaveDoFiltro(S.FieldByName("FK_OrdemProducao")),
                                    .GradeProduto = ChaveDoFiltro(S.FieldByName("FK_GradeProduto")),
                                    .FaseProducao = ChaveDoFiltro(S.FieldByName("FK_FasesProducao")),
                                    .PedidoVenda = ChaveDoFiltro(S.FieldByName("FK_PedidoVenda"))});
}

// The selection's lookups show what an empty one means.
class TSelConFasesOrdemProducao : public TTelaGenerica {
public:
  // Sets the text for an empty lookup on the combo box and on the description edit beside it,
  // which is looked up as "Ed" plus the field name, such as EdFK_PedidoVenda. A control that is
  // missing or of another type is passed over.
  explicit TSelConFasesOrdemProducao(TComponent* Dono) : TTelaGenerica(Dono, SelConFasesOrdemProducao) {
    for (const auto& [Campo, Vazio] : {std::pair{"FK_GradeProduto", "Todos os Produtos"},
                                       {"FK_PedidoVenda", "Todos os Pedidos de Venda"},
                                       {"FK_OrdemProducao", "Todas as Ordens de Produção"},
                                       {"FK_StatusOrdemProducao", "Todos os Status"},
                                       {"FK_FasesProducao", "Todas as Fase de Produção"}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        if (auto* Descricao = dynamic_cast<TCustomEdit*>(FindComponent(std::string("Ed") + Campo)))
          Descricao->SetText(Vazio);
      }
    if (auto* Consulta = dynamic_cast<TButton*>(FindComponent("BtnConfirma"))) Consulta->SetCaption("&Consulta");
  }
};

}  // namespace

// The configuration is reloaded before the form is built because the constructor reads the
// quantity decimals. The form lives until the modal display returns and is then freed by the
// unique_ptr.
void AbreConFasesOrdemProducao(TComponent* Dono, const TFiltrosFasesOrdemProducao& Filtros) {
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TConFasesOrdemProducao> Tela(new TConFasesOrdemProducao(Dono));
  Tela->Prepara(Filtros);
  bool Aberta = false;
  // Aberta is written through a reference and tested right after the call, so the work must be
  // finished when ExecutaAguardandoMetodo returns. If the open reports failure, the form is freed
  // without being shown.
  ExecutaAguardandoMetodo(Tela.get(), "Preparando Consulta.", [&] { Aberta = Tela->Abre(0); });
  if (Aberta) ExibeModal(*Tela);
}

// The extern keyword gives this constant external linkage, which a const at namespace scope would
// otherwise lack. Filtros names the provider's parameters in the order in which Prepara supplies
// their values.
extern const DefinicaoTela ConFasesOrdemProducao{
    .Classe = "TConFasesOrdemProducao",
    .Caption = "Consulta da Produção dos Pedidos de Venda",
    .Rotina = "AbreConFasesOrdemProducao",
    .Argumentos = "",
    .Modulo = "DMConFasesOrdemProducao",
    .Provedor = "dspOrdemProducao",
    .DataSet = "cdsOrdemProducao",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "DATALIMITEPRODUCAO", .Titulo = "Limite", .Largura = 10},
                {.Campo = "DESCRICAOSTATUSORDEMPRODUCAO", .Titulo = "Status", .Largura = 12},
                {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 12},
                {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 16},
                {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 40}},
    .Botoes = {{"BtnOrdemProducao", "&Ordem de Produção"}},
    .Eventos = {{"BtnOrdemProducao", "OnClick", [](TTelaGenerica& T) { ConsultaFases(T).AbreOrdem(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConFasesOrdemProducao(Dono); },
    .Consulta = {.Filtros = {"iFK_Empresas", "dEmissaoInicial", "dEmissaoFinal", "dLimiteInicial", "dLimiteFinal",
                             "iFK_StatusOP", "iFK_OrdemProducao", "iFK_GradeProduto", "iFK_FaseProducao",
                             "iFK_PedidoVenda"}},
};

// The names in Campos are the ones ConsultaSelecionada reads and, for the lookups, the ones the
// constructor searches for; renaming one means changing it there too. Confirming runs Executa,
// which opens the query on top of the selection.
extern const DefinicaoTela SelConFasesOrdemProducao{
    .Classe = "TSelConFasesOrdemProducao",
    .Caption = "Seleção para Consulta de Fases da Ordem de Produção",
    .Rotina = "AbreSelConFasesOrdemProducao",
    .Argumentos = "",
    .Modulo = "DMConFasesOrdemProducao",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosFabricacaoPropria"),
               CT::Lookup("FK_PedidoVenda", "Pedido de Venda", "PedidosVendaEmpresa"),
               CT::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao"),
               CT::Lookup("FK_StatusOrdemProducao", "Status", "StatusOrdemProducao"),
               CT::Lookup("FK_FasesProducao", "Fase de Produção", "FasesProducao"),
               CT::Data("EmissaoInicial", "Emissão Ordem Produção"),
               CT::Data("EmissaoFinal", "a", true),
               CT::Data("LimiteInicial", "Data Limite Produção"),
               CT::Data("LimiteFinal", "a", true)},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelConFasesOrdemProducao(Dono); },
    .Abertura = AbreModal<TSelConFasesOrdemProducao>,
    .Execucao = {.Executa = ConsultaSelecionada},
};
