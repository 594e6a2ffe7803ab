/*
 * Runs the modal screen that posts production against one phase of a production order. The
 * definition at the end lists fields, tabs, buttons and events, and the events forward to methods
 * of the form class. Choosing a phase sets FPkFase and opens four datasets that depend on it: the
 * postings, the phase itself, its planned inputs and the adjustments to them. An input's used
 * quantity is never typed into its row; it is worked out from the planned quantity and the
 * matching adjustment. Saving first checks lots and serial numbers, then writes the phase status
 * and the adjustments before the commit, and afterwards reopens the phase's data.
 */
#include "forms/producao/CadProducaoEfetuada.h"

#include <memory>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/producao/CadOrdemProducao.h"
#include "forms/producao/CadOrdemProducaoRegras.h"
#include "forms/producao/EscolhaFaseOrdem.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/producao/ApontamentoProducao.h"
#include "regras/producao/OrdemProducao.h"

// A const at namespace scope is local to its source file by default. Declaring it extern here
// gives it outside linkage and lets the constructor name it before its definition at the end.
extern const DefinicaoTela CadProducaoEfetuada;

namespace {

namespace CT = CamposTela;
namespace AP = ApontamentoProducao;

constexpr const char* MensagemSemOrdem = "Ordem de Produção não selecionada.";

// The cast is to a reference, so a screen of another class throws std::bad_cast instead of
// yielding a null pointer.
TCadProducaoEfetuada& Apontamento(TTelaGenerica& Tela) { return dynamic_cast<TCadProducaoEfetuada&>(Tela); }

// A null date becomes 0, and the date handlers below test for 0 to mean that no date was given.
TDateTime DataDoApontamento(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }
// A null quantity counts as zero, so sums and comparisons need no null test of their own.
TDecimal DecimalDoApontamento(const TField& F) { return F.IsNull() ? TDecimal(0, 0) : F.AsBCD(); }


// A reason or residue chosen: its code and description copied from its table.
void CopiaDoCadastro(TTelaGenerica& Tela, const char* DataSet, const char* Chave, const char* Tabela,
                     std::initializer_list<std::pair<const char*, const char*>> Campos) {
  // The name must belong to a dataset of the screen, because the result is dereferenced without a
  // test.
  TKvClientDataSet& D = *Tela.DataSetPorNome(DataSet);
  // This is called from the key's OnChange, which can also come when the row is not being edited;
  // writing a field in browse state would fail. With a null key nothing is copied and the fields
  // keep what they had.
  if (D.State() == TDataSetState::dsBrowse || D.FieldByName(Chave).IsNull()) return;
  const int Pk = D.FieldByName(Chave).AsInteger();
  for (const auto& [Campo, Coluna] : Campos) D.FieldByName(Campo).SetValue(ValorCampoPorPk(Tabela, Coluna, Pk));
}

// A time refused where typed unless "hh:nn" with hours up to 23, or empty
// (no time stored).
void ValidaHoraApontamento(TTelaGenerica& Tela, const char* Componente, const char* DataSet, const char* Campo) {
  // A missing control or dataset leaves the time without this check and raises no error.
  auto* Edit = dynamic_cast<TCustomEdit*>(Tela.FindComponent(Componente));
  TKovraProp* Kovra = Edit ? KovraDe(*Edit) : nullptr;
  TKvClientDataSet* Dados = Tela.DataSetPorNome(DataSet);
  if (!Kovra || !Dados) return;
  // The closure outlives this call and keeps the bare pointer Campo, so callers must pass text
  // that lives as long as the screen, as the constructor does with literals.
  Kovra->OnValida = [Edit, Dados, Campo](TComponent*, bool& Valido) {
    // An empty time is accepted: Valido stays as it arrived, and the field is cleared to null when
    // the dataset can be written.
    if (HoraVazia(Edit->Text())) {
      if (Dados->State() != TDataSetState::dsBrowse) Dados->FieldByName(Campo).Clear();
      return;
    }
    Valido = EhHoraValida(Edit->Text(), true);
    if (!Valido) Mensagem("Hora inválida.", 1);
  };
}

std::vector<DefinicaoDetalhe> DetalhesDaProducaoEfetuada() {
  // The loop below builds each page name from the detail's name, so "Refugos" goes to
  // "TabRefugos". These results must match the names under Paginas in the screen definition; a new
  // detail needs a page there too.
  std::vector<DefinicaoDetalhe> Detalhes = DetalhesDoApontamento("", false);
  // A tab of each list, so the form fits the screen.
  for (DefinicaoDetalhe& D : Detalhes) D.Pagina = "Tab" + D.Nome;
  for (DefinicaoDetalhe& D : Detalhes)
    if (D.Nome == "Refugos") {
      // The aggregate sums the column QUANTIDADE under the name CalcTotalRefugo, and the footer of
      // the quantity column shows it by that same name, so the two strings must change together.
      D.Agregados = {{.Campo = "CalcTotalRefugo", .Coluna = "QUANTIDADE"}};
      for (DefinicaoColuna& C : D.Colunas)
        if (C.Campo == "Quantidade") C.Rodape = "CalcTotalRefugo";
    }
  return Detalhes;
}

}  // namespace

// Builds the grid text for a start or an end. Without a date the blank mask is returned even if an
// hour is stored; with a date but no hour the text ends in " - 00:00", and with 14:30 it ends in "
// - 14:30".
std::string TextoDataHoraApontamento(const TClientDataSet& Linha, const char* Data, const char* Hora) {
  const TField& D = Linha.FieldByName(Data);
  const TField& H = Linha.FieldByName(Hora);
  if (D.IsNull()) return "  /  /   - 00:00";
  return FormatDateTime("dd/mm/yy", D.AsDateTime()) + " - " +
         (H.IsNull() ? std::string("00:00") : FormatDateTime("hh:nn", H.AsDateTime()));
}

// The base class first builds the screen from the definition, which is why the body can look up
// buttons and controls by name. The extra datasets, the hooks and the hand-made controls are added
// after that.
TCadProducaoEfetuada::TCadProducaoEfetuada(TComponent* Dono)
    : TTelaGenerica(Dono, CadProducaoEfetuada), FDecimais(DecimaisQuantidadesLoja()) {
  Barra().SetOtimizaSelect(false);
  // A saved posting is shown, not followed by a new one.
  Barra().SetInclusaoEmLote(false);
  // The three side datasets use the same module as the screen's main dataset, each through its own
  // provider.
  FFase.RemoteServer = FInsumos.RemoteServer = FAjustes.RemoteServer = &Modulo();
  FFase.ProviderName = "dspFaseOrdemProducao";
  FInsumos.ProviderName = "dspInsumosConsumidos";
  FAjustes.ProviderName = "dspAjusteInsumos";
  // Being calculated, the used quantity holds no data of its own: it is derived by Utilizada from
  // FAjustes, so it is right only after the adjustments are open and the row has been calculated
  // again.
  CriaCamposCalculados(FInsumos,
                       {{.Campo = "CalcQtdeUtilizada",
                         .Tipo = TFieldType::ftBCD,
                         .Tamanho = 6,
                         .Calcula = [this](const TClientDataSet& L) { return TValor::Decimal(Utilizada(L)); }}},
                       {});
  FInsumos.AfterOpen = [this](TClientDataSet& D) {
    for (const char* Campo : {"QUANTIDADE", "CalcQtdeUtilizada"})
      D.FieldByName(Campo).DisplayFormat = FormatoDecimais(FDecimais);
  };
  // Whether the lot and serial number buttons apply depends on the current input, so they are
  // evaluated again on each move between rows.
  FInsumos.AfterScroll = [this](TClientDataSet&) { HabilitaControles(); };
  // The lots and serial numbers of an adjustment are nested inside its row. They can be bound only
  // once the dataset is open and its fields can be found, hence the binding at each opening.
  FAjustes.AfterOpen = [this](TClientDataSet& D) {
    FLotesAjuste.SetDataSetField(&D.FieldByName("QMovtoLoteAjusteInsumos"));
    FSeriesAjuste.SetDataSetField(&D.FieldByName("QNumeroSerieAjusteInsumos"));
  };
  TKvClientDataSet& A = DataSet();
  // The handler already installed is kept and called first. Assigning a new one without this chain
  // would drop whatever the base class does at opening; the same pattern is used for BeforeOpen
  // and the toolbar modes.
  const auto Abriu = A.AfterOpen;
  A.AfterOpen = [this, Abriu](TClientDataSet& D) {
    if (Abriu) Abriu(D);
    FSeriesProduzidas.SetDataSetField(&D.FieldByName("QMovtoNumeroSerie"));
    D.FieldByName("QUANTIDADEPRODUZIDA").DisplayFormat = FormatoDecimais(FDecimais);
  };
  const auto Antes = A.BeforeOpen;
  A.BeforeOpen = [this, Antes](TClientDataSet& D) {
    if (Antes) Antes(D);
    // The phase is read at the moment of opening, so FPkFase must be set before the postings are
    // opened. AbreDadosFase therefore sets no parameter for this dataset, unlike for the others.
    if (TParam* P = D.Params.FindParam("iFK_FasesOrdemProducao")) P->Value = TValor::Inteiro32(FPkFase);
  };
  // The save's other datasets follow the posting: kept until the commit, put back by a rollback.
  A.OnBeforeRollBack = [this](TKvClientDataSet& D, bool) {
    D.RestauraGravacoes();
    FAjustes.RestauraGravacoes();
    FFase.RestauraGravacoes();
    // The pending status is dropped because GravaStatusFase writes it again at the next attempt.
    // The adjustments are not cancelled here, since they hold quantities the user entered and
    // would have to enter again.
    FFase.CancelUpdates();
  };
  A.OnAfterCommit = [this](TKvClientDataSet& D) {
    D.LiberaGravacoes();
    FAjustes.LiberaGravacoes();
    FFase.LiberaGravacoes();
  };
  // Deleting a posting may also change the phase and erase its adjustments, and that work is
  // hooked in before the commit so that it goes with the deletion.
  if (auto* Exclue = dynamic_cast<TBtnExclue*>(FindComponent("BtnExclue"))) {
    Exclue->BeforeCommit = [this](TComponent*) { ExclusaoDaFase(); };
    // Here the adjustments are cancelled as well: ExclusaoDaFase may have erased them locally, and
    // after a failed deletion they must reappear.
    Exclue->AfterRollBack = [this](TComponent*) {
      FFase.CancelUpdates();
      FAjustes.CancelUpdates();
    };
  }
  // The status and the adjustments are sent before the posting is committed, so a refusal of
  // either can still stop the save.
  if (auto* Grava = dynamic_cast<TBtnGrava*>(FindComponent("BtnGrava")))
    Grava->BeforeCommit = [this](TComponent*) { GravaStatusFase(); };
  const auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* B) {
    if (Edicao) Edicao(B);
    HabilitaControles();
  };
  const auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* B) {
    if (Consulta) Consulta(B);
    HabilitaControles();
  };
  if (auto* Quantidade = dynamic_cast<TKvCustomEditNum*>(ControleDoCampo("QuantidadeProduzida")))
    Quantidade->AtribuiPicture(MascaraNumerica(14, FDecimais));
  // The lots offered are limited to the variant being produced. The parameter is filled each time
  // the list is about to be read, because the user can choose another phase while the screen is
  // open.
  if (auto* Lote = dynamic_cast<TKvDbLookupComboBox*>(ControleDaLinha("Lote", "FK_LoteProduto")))
    Lote->OnBeforeAtivaSelect = [this, Lote](TComponent*) {
      Lote->Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(FEscolha->Variante());
    };
  // Neither control is for typing: the employee names are a calculated field and the expiry date
  // is copied from the chosen lot by LoteEscolhido. They are also taken out of the tab order.
  for (TWinControl* C : {ControleDoCampo("CalcNomesFuncionarios"), ControleDaLinha("Lote", "Validade")})
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) {
      E->SetReadOnly(true);
      E->SetTabStop(false);
    }
  // Each entry ties a time control to the dataset and field it edits. The field is needed because
  // an emptied time is cleared there by the validation.
  for (const auto& [Nome, Dados, Campo] :
       {std::tuple{"DBEDHoraInicio", "cdsApontamentoProducao", "HoraInicio"},
        {"DBEDHoraTermino", "cdsApontamentoProducao", "HoraTermino"},
        {"DBEDTempoParadas", "cdsParadaProducao", "Tempo"},
        {"DBEDHoraInicioFuncionarios", "cdsFuncionariosApontamento", "HoraInicio"},
        {"DBEDHoraTerminoFuncionarios", "cdsFuncionariosApontamento", "HoraTermino"}})
    ValidaHoraApontamento(*this, Nome, Dados, Campo);
  CriaGridInsumos();
  AjustaPaginas();
  // This must come before HabilitaControles, which uses FEscolha, the total box and the finished
  // check box without testing that they exist.
  CriaSelecao();
  HabilitaControles();
}

// The grid is owned by the form and is destroyed by the base class, after the members of this
// class, including FFonteInsumos, are gone. Detaching it first keeps the grid from touching a
// destroyed data source.
TCadProducaoEfetuada::~TCadProducaoEfetuada() { FGridInsumos->SetDataSource(nullptr); }

void TCadProducaoEfetuada::CriaSelecao() {
  // The chooser reports a choice through the callback, so both a pick by the user and one made by
  // Inicia lead into FaseEscolhida.
  FEscolha = std::make_unique<TEscolhaFaseOrdem>(*this, FDecimais, [this] { FaseEscolhida(); });
  // The total and the check box join the chooser's own layout, so they must be added before
  // Termina is called on it.
  TDisposicao& D = FEscolha->Disposicao();
  FTotalProduzido = CriaEm<TEdit>(*this, *dynamic_cast<TPanel*>(FindComponent("PSelecao")), "EdTotalProduzido");
  D.Campo("Total Produzido", *FTotalProduzido, 120);
  FTotalProduzido->SetReadOnly(true);
  FTotalProduzido->SetTabStop(false);
  FFinalizada = CriaEm<TKvCheckBox>(*this, *dynamic_cast<TPanel*>(FindComponent("PSelecao")), "CKProducaoFinalizada");
  FFinalizada->SetCaption("Produção Finalizada");
  D.Campo("", *FFinalizada, LarguraMarcado("Produção Finalizada"));
  FFinalizada->OnClick = [this](TComponent*) { ProducaoFinalizadaClicada(); };
  FEscolha->Termina();
}

void TCadProducaoEfetuada::CriaGridInsumos() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabInsumos"));
  FGridInsumos = new TKvDbGrid(this);
  FGridInsumos->SetName("DBGInsumos");
  FGridInsumos->SetParent(Pagina);
  FGridInsumos->SetDataSource(&FFonteInsumos);
  // The call returns the width taken by the columns, and the grid is sized from it, so a wider
  // column widens the grid without another change.
  const int Largura = PoeColunas(*FGridInsumos, {{.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                                                 {.Campo = "DESCRICAOALTERNATIVA", .Titulo = "Descrição", .Largura = 36},
                                                 {.Campo = "QUANTIDADE", .Titulo = "Ins.Previsto", .Largura = 12},
                                                 {.Campo = "CalcQtdeUtilizada", .Titulo = "Ins.Utilizado", .Largura = 12}});
  FGridInsumos->SetBounds(8, 8, Largura, 160);
  FGridInsumos->OnDblClick = [this](TComponent*) { AlteraQtdeUtilizada(); };
  FGridInsumos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_RETURN) return;
    // Clearing the key marks Enter as handled, so the grid does not act on it as well after the
    // dialog closes.
    Key = 0;
    AlteraQtdeUtilizada();
  };
}

// Toolbar modes 1 and 2 both count as editing. The result decides whether the handlers may change
// data and whether the lot and serial number dialogs open for viewing.
bool TCadProducaoEfetuada::Editando() const { return Barra().Modo() == 1 || Barra().Modo() == 2; }

// The arguments are only stored here. Inicia moves the focus and clicks a button, which needs the
// window on screen, so Mostrada uses them when the form is shown.
void TCadProducaoEfetuada::IniciaAoMostrar(int Ordem, int Fase, int Funcionario) {
  FAoMostrar = {Ordem, Fase, Funcionario};
}

void TCadProducaoEfetuada::Mostrada() {
  if (!FAoMostrar) return;
  const auto [Ordem, Fase, Funcionario] = *FAoMostrar;
  // The values are copied out and the request is cleared before Inicia runs, so a later or nested
  // OnShow cannot start a second posting.
  FAoMostrar.reset();
  Inicia(Ordem, Fase, Funcionario);
}

// Zero means that an argument was not given. Without an order the focus goes to the order box;
// with an order alone the phase is left to the user; with both, a new posting is begun if the
// phase has none.
void TCadProducaoEfetuada::Inicia(int Ordem, int Fase, int Funcionario) {
  FFuncionario = Funcionario;
  FComOrdem = Ordem != 0;
  if (!FComOrdem) {
    FEscolha->CaixaOrdem().SetFocus();
    return HabilitaControles();
  }
  FEscolha->AtribuiOrdem(Ordem);
  if (Fase != 0) FEscolha->AtribuiFase(Fase);
  // A phase that already has postings is just shown. The test reads the postings of the chosen
  // phase, so AtribuiFase must have opened them by now through FaseEscolhida.
  if (Fase == 0 || !DataSet().IsEmpty()) return;
  Barra().BotaoInclue()->Click();
  if (TWinControl* C = ControleDoCampo("DataInicio")) C->SetFocus();
}

void TCadProducaoEfetuada::FaseEscolhida() {
  FPkFase = FEscolha->Fase();
  if (FPkFase == 0) {
    // Without a phase the four datasets are closed instead of being left with the rows of the
    // previous one. RecusaSemOrdem relies on the closed phase dataset to refuse the buttons.
    for (TKvClientDataSet* D : {&DataSet(), &FFase, &FInsumos, &FAjustes}) D->Close();
    return HabilitaControles();
  }
  AbreDadosFase();
}

// Reloads what depends on the phase. It serves a new choice and also the end of a save or
// deletion, so the screen shows what the server holds.
void TCadProducaoEfetuada::AbreDadosFase() {
  TKvClientDataSet& A = DataSet();
  // The key of the current posting is kept so that a reload returns to the same row. Zero means
  // there was none, and after a deletion the search simply finds nothing.
  const int Posicao = A.Active() && !A.IsEmpty() ? A.Pk() : 0;
  A.Close();
  A.FetchParams();
  A.Abre();
  if (Posicao != 0) A.Locate("PK", {TValor::Inteiro32(Posicao)}, 0);
  FFase.Close();
  // The parameter list is fetched before a value is assigned, since fetching it afterwards would
  // replace the value with the one from the provider.
  FFase.FetchParams();
  FFase.Params.ParamByName("iFK_FaseOrdemProducao").Value = TValor::Inteiro32(FPkFase);
  FFase.Abre();
  // The adjustments open before the inputs on purpose: the used quantity is calculated as the
  // inputs load, and Utilizada falls back to the planned quantity while FAjustes is closed.
  for (TKvClientDataSet* D : {&FAjustes, &FInsumos}) {
    D->Close();
    D->FetchParams();
    D->Params.ParamByName("iFk_FasesOrdemProducao").Value = TValor::Inteiro32(FPkFase);
    D->Abre();
  }
  // The finished mark belongs to the phase and not to a posting, so it is taken from the phase
  // status. An empty phase dataset counts as not finished.
  MarcaFinalizada(!FFase.IsEmpty() && FFase.FieldByName("FK_STATUSFASEPRODUCAO").AsInteger() == AP::FaseFinalizada);
  FInsumos.First();
  HabilitaControles();
}

void TCadProducaoEfetuada::MarcaFinalizada(bool Marcada) {
  // The flag is set before the box, so that if changing the box raises its click event, the
  // handler finds both in agreement.
  FProducaoFinalizada = Marcada;
  FFinalizada->SetChecked(Marcada);
}

// Gives the quantity of an input really used. It starts from the planned quantity and lets the
// rule apply the adjustment with the same product variant; with no adjustment the rule receives an
// empty optional.
TDecimal TCadProducaoEfetuada::Utilizada(const TClientDataSet& Insumo) const {
  const TDecimal Prevista = DecimalDoApontamento(Insumo.FieldByName("QUANTIDADE"));
  if (!FAjustes.Active()) return Prevista;
  const int Variante = Insumo.FieldByName("FK_GRADEPRODUTO").AsInteger();
  std::optional<AP::TAjusteInsumo> Ajuste;
  auto& Ajustes = const_cast<TKvClientDataSet&>(FAjustes);
  // Record numbers start at 1. The scan stops at the first match, which suffices because
  // AjustaInsumo edits an existing adjustment for a variant instead of adding another.
  for (int I = 1; I <= Ajustes.RecordCount() && !Ajuste; ++I)
    Ajustes.LeRegistro(I, [&] {
      if (Ajustes.FieldByName("FK_GRADEPRODUTO").AsInteger() == Variante)
        Ajuste = AP::TAjusteInsumo{Ajustes.FieldByName("ENTRADASAIDA").AsString(),
                                   DecimalDoApontamento(Ajustes.FieldByName("QUANTIDADE"))};
    });
  return AP::QuantidadeUtilizada(Prevista, Ajuste);
}

// Besides answering, this leaves FAjustes on the adjustment of the current input. Callers then
// read its fields and its nested lots and serial numbers directly, so they must not move FInsumos
// or FAjustes in between.
bool TCadProducaoEfetuada::LocalizaAjuste() {
  if (!FInsumos.Active() || FInsumos.IsEmpty() || !FAjustes.Active()) return false;
  return FAjustes.Locate("FK_GRADEPRODUTO", {FInsumos.FieldByName("FK_GRADEPRODUTO").Value()}, 0);
}

// Controle is the name of the "S" flag column to test, for lots or for serial numbers. The answer
// also depends on the finished mark, on the product controlling stock and on the stock configured
// for the row's direction.
bool TCadProducaoEfetuada::InsumoUsa(const char* Controle) const {
  const TKvClientDataSet& I = FInsumos;
  if (!I.Active() || I.IsEmpty()) return false;
  const int Estoque =
      AP::EstoqueDaDirecao(I.FieldByName("ENTRADASAIDA").AsString(), CampoConfiguracaoLoja("FK_EstoqueSaidaMP").AsInteger(),
                           CampoConfiguracaoLoja("FK_EstoqueEntradaMP").AsInteger());
  return AP::InsumoUsaControle(FProducaoFinalizada, I.FieldByName("CONTROLAESTOQUE").AsString() == "S",
                               I.FieldByName(Controle).AsString() == "S", Estoque);
}

void TCadProducaoEfetuada::MostraTotalProduzido() {
  TKvClientDataSet& A = DataSet();
  // The total covers the loaded postings of the phase, not just the current one: rows of 10 and
  // 5.5 give 15.5. A closed dataset shows an empty box instead of zero.
  TDecimal Total(0, FDecimais);
  for (int I = 1; A.Active() && I <= A.RecordCount(); ++I)
    A.LeRegistro(I, [&] { Total += DecimalDoApontamento(A.FieldByName("QUANTIDADEPRODUZIDA")); });
  FTotalProduzido->SetText(A.Active() ? FormataNumero(FormatoDecimais(FDecimais), TValor::Decimal(Total)) : "");
}

// The single place where control states are derived. It holds no state of its own, so any code
// that changes the mode, the phase, the finished mark or the current row can just call it again.
void TCadProducaoEfetuada::HabilitaControles() {
  MostraTotalProduzido();
  const bool Edicao = Editando();
  FEscolha->Habilita(Edicao);
  FFinalizada->SetEnabled(Edicao);
  if (TWinControl* Lote = ControleDaLinha("Lote", "FK_LoteProduto")) Lote->SetEnabled(Edicao && FEscolha->ControlaLote());
  // Changing a used quantity needs edit mode and a finished phase. The other three buttons do not
  // depend on edit mode, because their dialogs can also be opened just to look.
  for (const auto& [Nome, Habilita] :
       {std::pair{"BtnAlteraQtdeUtilizada", Edicao && FProducaoFinalizada && FInsumos.Active() && !FInsumos.IsEmpty()},
        {"BtnLotes", InsumoUsa("CONTROLALOTEPRODUTO")},
        {"BtnNumeroSerie", InsumoUsa("CONTROLANUMEROSERIE")},
        {"BtnNumerosSerieProduzidos", FEscolha->ControlaSerie() && DataSet().Active() && !DataSet().IsEmpty()}})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilita);
}

// Stops the processing of the named button, which is how a check or a failed write keeps a save or
// deletion from going on. An unknown name does nothing.
void TCadProducaoEfetuada::InterrompeBotao(const char* Nome) {
  if (auto* B = dynamic_cast<TCustomButton*>(FindComponent(Nome))) B->InterrompeProcesso();
}

// Runs after a row is inserted and links it to the phase and the current user, with today as both
// start and end.
void TCadProducaoEfetuada::NovoApontamento() {
  TKvClientDataSet& A = DataSet();
  A.FieldByName("FK_FASESORDEMPRODUCAO").SetAsInteger(FPkFase);
  A.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  A.FieldByName("NOMEUSUARIO").SetAsString(KvAmbiente().NomeUsuario);
  A.FieldByName("DATAINICIO").SetAsDateTime(Date());
  A.FieldByName("DATATERMINO").SetAsDateTime(Date());
  // A new posting starts as not finished whatever the phase status is; the user must tick the box
  // again.
  MarcaFinalizada(false);
}

void TCadProducaoEfetuada::InclusaoIniciada() {
  HabilitaControles();
  // The employee passed when the screen was opened stays in FFuncionario, so each posting included
  // during this visit starts with that person. Zero leaves the list empty.
  if (FFuncionario == 0) return;
  TKvClientDataSet& E = *DataSetPorNome("cdsFuncionariosApontamento");
  E.Append();
  E.FieldByName("FK_Funcionarios").SetAsInteger(FFuncionario);
  E.Post();
  // The row was added by code and already posted, so the tab's own toolbar is put back in
  // consultation mode to match.
  if (TDetalhe* D = Detalhe("Funcionarios")) D->Barra->ModoConsulta();
  RegrasCadOrdemProducao::FuncionarioGravado(*this);
}

void TCadProducaoEfetuada::AlteracaoIniciada() {
  // The mark is read again from the phase, because NovoApontamento or an earlier click may have
  // changed it since the data was opened.
  MarcaFinalizada(FFase.FieldByName("FK_STATUSFASEPRODUCAO").AsInteger() == AP::FaseFinalizada);
  HabilitaControles();
}

void TCadProducaoEfetuada::ProducaoFinalizadaClicada() {
  // Outside edit mode a click must change nothing, so the box is set back to the stored flag.
  if (!Editando()) return MarcaFinalizada(FProducaoFinalizada);
  FProducaoFinalizada = FFinalizada->Checked();
  // Adjustments exist only for a finished phase. Unticking the box erases them locally, and the
  // server learns of it when the posting is saved.
  if (!FProducaoFinalizada) ApagaTodosRegistros(FAjustes);
  HabilitaControles();
}

void TCadProducaoEfetuada::AlteraQtdeUtilizada() {
  if (!Editando() || !FProducaoFinalizada || !FInsumos.Active() || FInsumos.IsEmpty()) return;
  const TDecimal Atual = FInsumos.FieldByName("CalcQtdeUtilizada").AsBCD();
  long double Valor = Atual.ParaReal();
  if (!AbreAlteraValor(this, Valor, FDecimais, 0, "Quantidade Utilizada")) return;
  const TDecimal Nova = TDecimal::DeReal(Valor, FDecimais);
  // Both values are brought to the screen's number of decimals before comparing, because the
  // dialog works with a floating number. With two decimals, 1.23 stored as 1.230000 is equal to a
  // returned 1.23, and no adjustment is touched.
  if (Nova.ComEscala(FDecimais) == Atual.ComEscala(FDecimais)) return;
  AjustaInsumo(Nova);
  // A new quantity makes the earlier lots or serial numbers out of date, so the dialogs that apply
  // open at once. If the adjustment has been removed, they return without opening.
  if (InsumoUsa("CONTROLALOTEPRODUTO")) LotesInsumo();
  if (InsumoUsa("CONTROLANUMEROSERIE")) NumerosSerieInsumo();
}

// Records a used quantity by creating, changing or deleting the adjustment of the current input;
// the planned row itself is not altered.
void TCadProducaoEfetuada::AjustaInsumo(const TDecimal& Usada) {
  const TDecimal Prevista = DecimalDoApontamento(FInsumos.FieldByName("QUANTIDADE"));
  const std::optional<AP::TAjusteInsumo> Ajuste = AP::AjusteDoInsumo(Prevista, Usada);
  const bool Existe = LocalizaAjuste();
  // The row number is taken before the dataset is moved below, so the user ends on the same input.
  const int Posicao = FInsumos.RecNo();
  if (!Ajuste) {
    // When the rule yields no adjustment, one left from an earlier change must go, or the old
    // quantity would still be applied.
    if (Existe) FAjustes.Delete();
  } else {
    if (Existe) {
      FAjustes.Edit();
    } else {
      FAjustes.Append();
      // The key is drawn now and not at the save, because the lot and serial number dialogs
      // receive it as the parent key while the adjustment is still only local.
      FAjustes.FieldByName("PK").SetAsInteger(LeGenerator("G_InsumosConsumidos"));
      FAjustes.FieldByName("FK_FASESORDEMPRODUCAO").SetAsInteger(FPkFase);
      FAjustes.FieldByName("AJUSTE").SetAsString("S");
      for (const char* Campo : {"FK_GRADEPRODUTO", "CONTROLAESTOQUE", "CONTROLALOTEPRODUTO", "CONTROLANUMEROSERIE"})
        FAjustes.FieldByName(Campo).SetValue(FInsumos.FieldByName(Campo).Value());
    }
    TKvClientDataSet& A = DataSet();
    // The adjustment takes its date from those of the posting, so a later change of the end date
    // has to be carried over by TrocaTermino.
    FAjustes.FieldByName("DATA").SetAsDateTime(
        AP::DataDoAjuste(DataDoApontamento(A.FieldByName("DATAINICIO")), DataDoApontamento(A.FieldByName("DATATERMINO"))));
    FAjustes.FieldByName("ENTRADASAIDA").SetAsString(Ajuste->EntradaSaida);
    FAjustes.FieldByName("QUANTIDADE").SetAsBCD(Ajuste->Quantidade);
    FAjustes.Post();
  }
  // The used quantities are worked out again from the adjustments.
  FInsumos.First();
  FInsumos.SetRecNo(Posicao);
  HabilitaControles();
}

void TCadProducaoEfetuada::LotesInsumo() {
  if (!LocalizaAjuste()) return;
  const std::string Direcao = FAjustes.FieldByName("ENTRADASAIDA").AsString();
  // The lots are matched against the quantity of the adjustment, not the whole quantity used, and
  // the stock follows its direction. The second argument makes the dialog read-only outside edit
  // mode.
  AbreManLoteProduto(this, !Editando(), FLotesAjuste, FAjustes.FieldByName("QUANTIDADE").AsBCD().ParaReal(), Direcao,
                     FAjustes.Pk(), "FK_InsumosConsumidos",
                     AP::EstoqueDaDirecao(Direcao, CampoConfiguracaoLoja("FK_EstoqueSaidaMP").AsInteger(),
                                          CampoConfiguracaoLoja("FK_EstoqueEntradaMP").AsInteger()),
                     FAjustes.FieldByName("FK_GRADEPRODUTO").AsInteger());
}

void TCadProducaoEfetuada::NumerosSerieInsumo() {
  if (!LocalizaAjuste()) return;
  // As with the lots, the numbers belong to the adjustment and its quantity, and the dialog is
  // read-only outside edit mode.
  AbreManNumeroSerieProduto(this, !Editando(), FSeriesAjuste, FAjustes.FieldByName("QUANTIDADE").AsBCD().ParaReal(),
                            FAjustes.Pk(), "FK_InsumosConsumidos", FAjustes.FieldByName("FK_GRADEPRODUTO").AsInteger());
}

void TCadProducaoEfetuada::NumerosSerieProduzidos() {
  TKvClientDataSet& A = DataSet();
  if (!FEscolha->ControlaSerie() || !A.Active() || A.IsEmpty()) return;
  // These numbers belong to the posting itself, so the parent key is that of the posting and the
  // quantity is the one produced.
  AbreManNumeroSerieProduto(this, !Editando(), FSeriesProduzidas,
                            DecimalDoApontamento(A.FieldByName("QUANTIDADEPRODUZIDA")).ParaReal(), A.Pk(),
                            "FK_ApontamentoProducao", FEscolha->Variante());
}

// Runs on the save button's click, before the save itself. A wrong set of produced serial numbers
// does not end the checks, so the user may get a second message about the inputs in the same
// attempt.
void TCadProducaoEfetuada::ConfereGravacao() {
  TKvClientDataSet& A = DataSet();
  bool Grava = true;
  if (FEscolha->ControlaSerie() && !AP::NumerosSerieConferem(static_cast<size_t>(FSeriesProduzidas.RecordCount()),
                                                   DecimalDoApontamento(A.FieldByName("QUANTIDADEPRODUZIDA")))) {
    Mensagem(AP::MensagemSeriesProduzidas, 1);
    Grava = false;
  }
  const int Posicao = FInsumos.RecNo();
  // Walks the inputs and applies the given check to those that use the control and have an
  // adjustment other than zero. LocalizaAjuste must come before the quantity test and the check,
  // as both read the adjustment it has found.
  const auto Confere = [this](const char* Controle, const std::function<bool()>& Confere) {
    for (FInsumos.First(); !FInsumos.Eof(); FInsumos.Next()) {
      if (!InsumoUsa(Controle) || !LocalizaAjuste() || DecimalDoApontamento(FAjustes.FieldByName("QUANTIDADE")).EhZero())
        continue;
      if (!Confere()) return false;
    }
    return true;
  };
  const bool Lotes = Confere("CONTROLALOTEPRODUTO", [this] {
    std::vector<TDecimal> Quantidades;
    // Collects the lots nested in the adjustment just located. An adjustment of 5 with lots of 2
    // and 3 hands the rule 5 and the list 2, 3, to be compared with the configured decimals.
    for (FLotesAjuste.First(); !FLotesAjuste.Eof(); FLotesAjuste.Next())
      Quantidades.push_back(DecimalDoApontamento(FLotesAjuste.FieldByName("QUANTIDADE")));
    return AP::LotesConferem(FAjustes.FieldByName("QUANTIDADE").AsBCD(), Quantidades, FDecimais);
  });
  if (!Lotes) {
    Mensagem(AP::MensagemLotesInsumo, 1);
    Grava = false;
  } else if (!Confere("CONTROLANUMEROSERIE", [this] {
               return AP::NumerosSerieConferem(static_cast<size_t>(FSeriesAjuste.RecordCount()),
                                               FAjustes.FieldByName("QUANTIDADE").AsBCD());
             })) {
    Mensagem(AP::MensagemSeriesInsumo, 1);
    Grava = false;
  }
  // The checks moved the cursor through the inputs, so the user's row is restored whether or not
  // the save goes on.
  if (Posicao > 0 && FInsumos.Active() && !FInsumos.IsEmpty()) FInsumos.SetRecNo(Posicao);
  if (!Grava) return InterrompeBotao("BtnGrava");
  // Reached only when the checks pass. The posting's changes are held from here until the commit
  // releases them or a rollback restores them, in the handlers set by the constructor.
  A.RetemGravacoes();
}

void TCadProducaoEfetuada::GravaStatusFase() {
  FFase.Edit();
  FFase.FieldByName("FK_STATUSFASEPRODUCAO").SetAsInteger(AP::StatusAoGravar(FProducaoFinalizada));
  FFase.Post();
  // Both datasets are put on hold before they are applied, since a successful apply would
  // otherwise clear the pending changes that a later rollback needs back.
  FFase.RetemGravacoes();
  FAjustes.RetemGravacoes();
  // The phase goes first and then the adjustments. Zero tolerates no error, and any refused row
  // shows its message and interrupts the save, so the second dataset is not sent after the first
  // has failed.
  for (TKvClientDataSet* D : {&FFase, &FAjustes})
    if (D->ApplyUpdates(0) != 0) {
      Mensagem(MensagemGravacaoRecusada(*D), 1);
      return InterrompeBotao("BtnGrava");
    }
}

void TCadProducaoEfetuada::ExclusaoDaFase() {
  // The rule decides from the current phase status. When it does not call for erasing the
  // adjustments, the phase keeps its status too and only the posting is deleted.
  const AP::TExclusao Exclusao = AP::AoExcluir(FFase.FieldByName("FK_STATUSFASEPRODUCAO").AsInteger());
  if (!Exclusao.ApagaAjustes) return;
  ApagaTodosRegistros(FAjustes);
  FFase.Edit();
  FFase.FieldByName("FK_STATUSFASEPRODUCAO").SetAsInteger(Exclusao.Status);
  FFase.Post();
  // As in the save, one refused row is enough to show the message and interrupt the deletion.
  for (TKvClientDataSet* D : {&FFase, &FAjustes})
    if (D->ApplyUpdates(0) != 0) {
      Mensagem(MensagemGravacaoRecusada(*D), 1);
      return InterrompeBotao("BtnExclue");
    }
}

void TCadProducaoEfetuada::DataInicioEntrou() { FInicioNaEntrada = DataDoApontamento(DataSet().FieldByName("DATAINICIO")); }

// A changed start date pulls the end date to the same day, also when a later end was set: with
// start 1 and end 5, a start of 3 gives an end of 3. An unchanged or empty start leaves the end
// alone.
void TCadProducaoEfetuada::DataInicioSaiu() {
  TKvClientDataSet& A = DataSet();
  if (!Editando()) return;
  const TDateTime Inicio = DataDoApontamento(A.FieldByName("DATAINICIO"));
  if (Inicio == FInicioNaEntrada && FInicioNaEntrada != 0) return;
  const TDateTime Termino = DataDoApontamento(A.FieldByName("DATATERMINO"));
  if (Inicio == 0 || Termino == Inicio) return;
  A.FieldByName("DATATERMINO").SetAsDateTime(Inicio);
  // Uses the end date read before it was overwritten, since that is the date the adjustments still
  // carry.
  TrocaTermino(Termino, Inicio);
}

void TCadProducaoEfetuada::DataTerminoEntrou() {
  FTerminoNaEntrada = DataDoApontamento(DataSet().FieldByName("DATATERMINO"));
}

void TCadProducaoEfetuada::DataTerminoSaiu() {
  if (!Editando()) return;
  const TDateTime Termino = DataDoApontamento(DataSet().FieldByName("DATATERMINO"));
  // The date noted on entry is the one to look for in the adjustments; leaving the field without a
  // change does nothing.
  if (Termino != FTerminoNaEntrada) TrocaTermino(FTerminoNaEntrada, Termino);
}

void TCadProducaoEfetuada::TrocaTermino(TDateTime Anterior, TDateTime Novo) {
  // Clearing the end date leaves the adjustments with the date they had, so they are never moved
  // to an empty date.
  if (!FAjustes.Active() || FAjustes.IsEmpty() || Novo == 0) return;
  FAjustes.TrocaValorData("DATA", Anterior, Novo);
}

void TCadProducaoEfetuada::QuantidadeProduzidaEntrou() {
  FQuantidadeNaEntrada = DataSet().FieldByName("QUANTIDADEPRODUZIDA").AsString();
}

// Carries a changed produced quantity to the posting's lot, when the product controls lots.
// Leaving the field without a change keeps a lot quantity that was set by hand.
void TCadProducaoEfetuada::QuantidadeProduzidaSaiu() {
  TKvClientDataSet& A = DataSet();
  if (!Editando() || !FEscolha->ControlaLote() || A.FieldByName("QUANTIDADEPRODUZIDA").AsString() == FQuantidadeNaEntrada) return;
  TKvClientDataSet& L = *DataSetPorNome("cdsMovtoLoteProduto");
  // The lot row must be open for writing: a missing one is added with direction "E", one at rest
  // is put in edit mode, and one already being edited is used as it is.
  if (L.IsEmpty()) {
    L.Append();
    L.FieldByName("ENTRADASAIDA").SetAsString("E");
  } else if (L.State() == TDataSetState::dsBrowse) {
    L.Edit();
  }
  L.FieldByName("QUANTIDADE").SetValue(A.FieldByName("QUANTIDADEPRODUZIDA").Value());
}

void TCadProducaoEfetuada::LoteEscolhido() {
  TKvClientDataSet& L = *DataSetPorNome("cdsMovtoLoteProduto");
  if (L.State() == TDataSetState::dsBrowse || L.FieldByName("FK_LOTEPRODUTO").IsNull()) return;
  const int Lote = L.FieldByName("FK_LOTEPRODUTO").AsInteger();
  // The number and expiry date are copied from the lot's own record, so the row shows them without
  // a further lookup.
  for (const char* Campo : {"NUMERO", "VALIDADE"}) L.FieldByName(Campo).SetValue(ValorCampoPorPk("LOTEPRODUTO", Campo, Lote));
  if (L.FieldByName("ENTRADASAIDA").IsNull()) L.FieldByName("ENTRADASAIDA").SetAsString("E");
  // The produced quantity fills only an empty field, so choosing another lot does not overwrite a
  // quantity already there.
  if (L.FieldByName("QUANTIDADE").IsNull())
    L.FieldByName("QUANTIDADE").SetValue(DataSet().FieldByName("QUANTIDADEPRODUZIDA").Value());
}

namespace {

void RecusaSemOrdem(TTelaGenerica& Tela, const char* Botao) {
  auto& A = Apontamento(Tela);
  // An open phase dataset stands for a chosen phase, because FaseEscolhida closes it when the
  // choice is empty. Interrupting the button keeps its own action from starting.
  if (!A.Fase().Active()) {
    Mensagem(MensagemSemOrdem, 1);
    if (auto* B = dynamic_cast<TCustomButton*>(Tela.FindComponent(Botao))) B->InterrompeProcesso();
  }
}

std::vector<DefinicaoEvento> EventosDaProducaoEfetuada() {
  using T = TTelaGenerica;
  // The shared events for the employees come first and this screen's own are appended to them.
  std::vector<DefinicaoEvento> Eventos = EventosDosFuncionarios();
  // For the toolbar buttons, OnClick serves to check and possibly stop the action, while
  // OnAfterClick continues once it is done. Moving a handler from one to the other would change
  // what it finds in the datasets.
  const std::vector<DefinicaoEvento> Proprios{
      {"cdsApontamentoProducao", "AfterInsert", [](T& Tela) { Apontamento(Tela).NovoApontamento(); }},
      {"BtnInclue", "OnClick", [](T& Tela) { RecusaSemOrdem(Tela, "BtnInclue"); }},
      {"BtnAltera", "OnClick", [](T& Tela) { RecusaSemOrdem(Tela, "BtnAltera"); }},
      {"BtnExclue", "OnClick", [](T& Tela) { RecusaSemOrdem(Tela, "BtnExclue"); }},
      {"BtnInclue", "OnAfterClick", [](T& Tela) { Apontamento(Tela).InclusaoIniciada(); }},
      {"BtnAltera", "OnAfterClick", [](T& Tela) { Apontamento(Tela).AlteracaoIniciada(); }},
      {"BtnGrava", "OnClick", [](T& Tela) { Apontamento(Tela).ConfereGravacao(); }},
      {"BtnGrava", "OnAfterClick", [](T& Tela) { Apontamento(Tela).AbreDadosFase(); }},
      {"BtnExclue", "OnAfterClick", [](T& Tela) { Apontamento(Tela).AbreDadosFase(); }},
      {"DBEDDataInicio", "OnEnter", [](T& Tela) { Apontamento(Tela).DataInicioEntrou(); }},
      {"DBEDDataInicio", "OnExit", [](T& Tela) { Apontamento(Tela).DataInicioSaiu(); }},
      {"DBEDDataTermino", "OnEnter", [](T& Tela) { Apontamento(Tela).DataTerminoEntrou(); }},
      {"DBEDDataTermino", "OnExit", [](T& Tela) { Apontamento(Tela).DataTerminoSaiu(); }},
      {"DBEDQuantidadeProduzida", "OnEnter", [](T& Tela) { Apontamento(Tela).QuantidadeProduzidaEntrou(); }},
      {"DBEDQuantidadeProduzida", "OnExit", [](T& Tela) { Apontamento(Tela).QuantidadeProduzidaSaiu(); }},
      {"cdsMovtoLoteProduto", "FK_LoteProduto.OnChange", [](T& Tela) { Apontamento(Tela).LoteEscolhido(); }},
      {"cdsParadaProducao", "FK_MotivoParadaProducao.OnChange",
       [](T& Tela) {
         CopiaDoCadastro(Tela, "cdsParadaProducao", "FK_MotivoParadaProducao", "MOTIVOPARADAPRODUCAO",
                         {{"CodigoParadaProducao", "CODIGO"}, {"DescricaoParadaProducao", "DESCRICAO"}});
       }},
      {"cdsRefugoProducao", "FK_MotivoRefugo.OnChange",
       [](T& Tela) {
         CopiaDoCadastro(Tela, "cdsRefugoProducao", "FK_MotivoRefugo", "MOTIVOREFUGO",
                         {{"CodigoMotivoRefugo", "CODIGO"}, {"DescricaoMotivoRefugo", "DESCRICAO"}});
       }},
      {"cdsResiduosProducao", "FK_GradeProduto.OnChange",
       [](T& Tela) {
         // For residues the key is a product variant, so the code and description come from
         // GRADEPRODUTO and not from a table of reasons.
         CopiaDoCadastro(Tela, "cdsResiduosProducao", "FK_GradeProduto", "GRADEPRODUTO",
                         {{"CodigoProduto", "CODIGOPRODUTO"}, {"Descricao", "DESCRICAO"}});
       }},
      {"BtnAlteraQtdeUtilizada", "OnClick", [](T& Tela) { Apontamento(Tela).AlteraQtdeUtilizada(); }},
      {"BtnLotes", "OnClick", [](T& Tela) { Apontamento(Tela).LotesInsumo(); }},
      {"BtnNumeroSerie", "OnClick", [](T& Tela) { Apontamento(Tela).NumerosSerieInsumo(); }},
      {"BtnNumerosSerieProduzidos", "OnClick", [](T& Tela) { Apontamento(Tela).NumerosSerieProduzidos(); }},
      {"cdsApontamentoProducao", "AfterScroll", [](T& Tela) { Apontamento(Tela).HabilitaControles(); }},
      {"TCadProducaoEfetuada", "OnShow", [](T& Tela) { Apontamento(Tela).Mostrada(); }}};
  Eventos.insert(Eventos.end(), Proprios.begin(), Proprios.end());
  return Eventos;
}

}  // namespace

// The names here are looked up as text by the constructor and the event table, so renaming a
// button, page, line or dataset must be followed there. The details and events are built by
// function calls when this object is initialised.
extern const DefinicaoTela CadProducaoEfetuada{
    .Classe = "TCadProducaoEfetuada",
    .Caption = "Apontamento da Produção",
    .Rotina = "AbreCadProducaoEfetuada",
    .Argumentos = "ordem, fase, funcionario",
    .Modulo = "DMLctoProducaoEfetuada",
    .Provedor = "dspApontamentoPeoducao",
    .DataSet = "cdsApontamentoProducao",
    .Barra = {.Nome = "TBarProducaoEfetuada", .Generator = "G_ApontamentoProducao"},
    .Campos = {CT::Data("DataInicio", "Data Início"),
               CT::Mascara("HoraInicio", "Hora", 5, "99:99", true),
               CT::Data("DataTermino", "Data Término", true),
               CT::Mascara("HoraTermino", "Hora", 5, "99:99", true),
               CT::Numero("QuantidadeProduzida", "Quantidade Produzida", PictureQuantidadeOP),
               CT::NaLinha("Lote", CT::Lookup("FK_LoteProduto", "Número do Lote Produzido", "LotesProdutoEmpresa",
                                              false, true)),
               CT::NaLinha("Lote", CT::Data("Validade", "Validade", true)),
               CT::Texto("Observacao", "Observação", 200, false, 50),
               CT::Texto("CalcNomesFuncionarios", "Funcionários", 500, true, 40)},
    .Paginas = {{.Nome = "TabInsumos", .Caption = "Insumos Consumidos"},
                {.Nome = "TabParadas", .Caption = "Paradas"},
                {.Nome = "TabRefugos", .Caption = "Refugos"},
                {.Nome = "TabFuncionarios", .Caption = "Funcionários"},
                {.Nome = "TabResiduos", .Caption = "Resíduos"}},
    .Colunas = {{.Campo = "CalcDataHoraInicio", .Titulo = "Ínicio", .Largura = 16},
                {.Campo = "CalcDataHoraTermino", .Titulo = "Término", .Largura = 16},
                {.Campo = "QuantidadeProduzida", .Titulo = "Produção", .Largura = 12},
                {.Campo = "TotalRefugo", .Titulo = "Refugo", .Largura = 12},
                {.Campo = "CalcNomesFuncionarios", .Titulo = "Funcionário", .Largura = 40}},
    .Detalhes = DetalhesDaProducaoEfetuada(),
    .Linhas = {{.Nome = "Lote", .DataSet = "cdsMovtoLoteProduto", .CampoAninhado = "QMovtoLoteProduto",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnAlteraQtdeUtilizada", "Altera Qtde Utilizada"},
               {"BtnLotes", "Lotes"},
               {"BtnNumeroSerie", "Nº Série"},
               {"BtnNumerosSerieProduzidos", "Nºs Série Produzidos"}},
    .Eventos = EventosDaProducaoEfetuada(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadProducaoEfetuada(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The store settings are reloaded before the screen is built, so the stock settings it
          // consults are current.
          RecarregaConfiguracaoLoja();
          // The pointer owns the screen, which is destroyed on return, both after the modal
          // display ends and when opening fails.
          std::unique_ptr<TCadProducaoEfetuada> Tela(new TCadProducaoEfetuada(Dono));
          if (!Tela->Abre(0)) return 0;
          // Arguments that were not passed count as zero: a call with just 7 opens order 7 with no
          // phase and no employee.
          const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
          // Must precede the modal display, because the stored values are consumed by the OnShow
          // event that it raises.
          Tela->IniciaAoMostrar(Valor(0), Valor(1), Valor(2));
          ExibeModal(*Tela);
          return 0;
        },
    .Calculados = {{.Campo = "CalcNomesFuncionarios",
                    .Tamanho = 500,
                    .Calcula =
                        [](const TClientDataSet& L) {
                          return TValor::Texto(
                              OrdemProducao::NomesFuncionariosExibidos(L.FieldByName("NomesFuncionarios").AsString()));
                        }},
                   {.Campo = "CalcDataHoraInicio",
                    .Tamanho = 30,
                    .Calcula = [](const TClientDataSet& L) { return TValor::Texto(TextoDataHoraApontamento(L, "DataInicio", "HoraInicio")); }},
                   {.Campo = "CalcDataHoraTermino",
                    .Tamanho = 30,
                    .Calcula = [](const TClientDataSet& L) { return TValor::Texto(TextoDataHoraApontamento(L, "DataTermino", "HoraTermino")); }}},
};
