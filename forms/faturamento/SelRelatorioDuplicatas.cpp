// "Seleção para Impressão de Duplicatas": the trade bills of a range of an
// invoice series' invoices, customers and dates, marked and printed through a
// layout of report type 60 with the marked keys as "PksParcelas".
#include <string>
#include <vector>

#include "Lib/core/ConsultaTela.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ManParcPagarReceber.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the class constructor passes the definition to its base, while the
// definition at the end of the file in turn refers to the class. The extern also gives the
// constant external linkage, which a const at namespace scope would not have otherwise.
extern const DefinicaoTela SelRelatorioDuplicatas;

namespace {


// Works in two modes, told apart by whether cdsSelecaoDuplicatas is open. Closed, the filter panel
// is enabled and edits the one-record parameter dataset of the base screen; open, that panel is
// locked and the list, its marks and the print controls are enabled. Pesquisa moves to the list
// and VoltaAosFiltros back. Opening the list fires BeforeOpen, where AtribuiFiltros turns the
// filters into provider parameters. Imprime then collects the keys of the marked rows.
class TSelRelatorioDuplicatas : public TTelaGenerica {
public:
  explicit TSelRelatorioDuplicatas(TComponent* Dono) : TTelaGenerica(Dono, SelRelatorioDuplicatas) {
    ShcSelDuplicatas.ChildName = "dmSelDuplicatas";
    // Without a client module the parent connection is left as it was and the screen is still
    // built.
    if (TDMClient* Cliente = DMClient()) ShcSelDuplicatas.ParentConnection = &Cliente->SCGeralLoja;
    cdsSelecaoDuplicatas.RemoteServer = &ShcSelDuplicatas;
    cdsSelecaoDuplicatas.ProviderName = "dspSelDuplicatas";
    // The mark is a field of the client dataset, not a column asked of the provider: "X" means
    // marked and a blank unmarked. It has to be created before the dataset opens.
    cdsSelecaoDuplicatas.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    // Hooked to the opening itself, so the parameters are filled from the current filters
    // whichever call opens the list.
    cdsSelecaoDuplicatas.BeforeOpen = [this](TClientDataSet&) { AtribuiFiltros(); };
    Serie = Combo("FK_SerieNota");
    CriaDuplicatas();
    for (const auto& [Inicial, Final] : {std::pair{"DataEmissaoInicial", "DataEmissaoFinal"},
                                         std::pair{"DataVencimentoInicial", "DataVencimentoFinal"}}) {
      auto* Edit = ControleDoCampo(Inicial);
      auto Sai = Edit->OnExit;
      // The handler already on the edit is copied before being replaced and runs first, so its
      // work on leaving the control is done when HabilitaFinal reads the field. The two names are
      // string literals, so the captured pointers stay valid.
      Edit->OnExit = [this, Sai, Inicial, Final](TComponent* S) {
        if (Sai) Sai(S);
        HabilitaFinal(Inicial, Final);
      };
    }
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  }
  // The dataset and data source are members and die before the base class, which still holds the
  // grid as an owned component. The grid is therefore detached first, and the handler that
  // captured this is cleared so that it cannot run on a half-destroyed object.
  ~TSelRelatorioDuplicatas() override {
    DBGSelecaoDuplicatas->SetDataSource(nullptr);
    cdsSelecaoDuplicatas.BeforeOpen = nullptr;
  }

  // Only stores the keys; Mostra uses them when the form is shown, so this must be called before
  // ShowModal. An invoice key of 0 means that nothing is preset.
  void Prepara(int PkSerieNota, int PkNota) {
    FPkSerieNota = PkSerieNota;
    FPkNota = PkNota;
  }

  // Runs on show. Without a preset invoice it leaves the user at the series box. With series 3 and
  // invoice 900 it sets the series to 3 and both ends of the invoice range to 900, searches at
  // once and marks each row found.
  void Mostra() {
    HabilitaFinal("DataEmissaoInicial", "DataEmissaoFinal");
    HabilitaFinal("DataVencimentoInicial", "DataVencimentoFinal");
    HabilitaSelecao();
    if (FPkNota == 0) return FocusControl(Serie);
    TKvClientDataSet& P = DataSet();
    // The fields accept values only in an editing state; a dataset already being edited or
    // inserted is left as it is.
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    P.FieldByName("FK_SerieNota").SetAsInteger(FPkSerieNota);
    P.FieldByName("FK_NotaInicial").SetAsInteger(FPkNota);
    P.FieldByName("FK_NotaFinal").SetAsInteger(FPkNota);
    // The values were set on the fields, not typed, so each box is told to refresh its text. The
    // series comes first because the invoice lookups take it as a parameter.
    for (const char* Campo : {"FK_SerieNota", "FK_NotaInicial", "FK_NotaFinal"}) Combo(Campo)->AtualizaExibicao();
    Pesquisa();
    // Pesquisa may return without opening the list when a required filter is missing, hence the
    // test.
    if (cdsSelecaoDuplicatas.Active()) cdsSelecaoDuplicatas.MarcaTodas(true, "CalcMarcado", "X", " ");
  }

  // The order of these three members matters: each later one holds the address of an earlier one,
  // and members are destroyed in reverse, so no pointer outlives its target.
  TKvSharedConnection ShcSelDuplicatas;
  TKvClientDataSet cdsSelecaoDuplicatas;
  TDataSource dsSelecaoDuplicatas{&cdsSelecaoDuplicatas};

private:
  // Gives null when the field's control is not a lookup box; the callers here use it only for
  // fields defined as lookups.
  TKvDbLookupComboBox* Combo(const char* Campo) { return dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo)); }
  void CriaDuplicatas();
  void HabilitaFinal(const char* Inicial, const char* Final);
  void HabilitaSelecao();
  void AtribuiFiltros();
  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void AlteraParcela();
  void Imprime();
  void VoltaAosFiltros();
  void Tecla(uint16_t& Key, TShiftState Shift);
  // The open dataset is itself the mode flag, so there is no separate variable to keep in step. A
  // search that finds nothing still counts as listing.
  bool Listando() const { return cdsSelecaoDuplicatas.Active(); }

  int FPkSerieNota = 0, FPkNota = 0;
  TKvDbLookupComboBox *Serie = nullptr, *DbLCBLayOutCustomizado = nullptr;
  TPanel* PnDuplicatas = nullptr;
  TKvDbGrid* DBGSelecaoDuplicatas = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnMarcaDesmarca = nullptr, *BtnMarcaTodos = nullptr, *BtnDesmarcaTodos = nullptr,
          *BtnAlteraParcela = nullptr, *BtnConfirma = nullptr, *BtnCancela = nullptr;
  // Holds the layout choice in memory, apart from the filter parameters, because it belongs to the
  // list panel and is validated with it.
  TKvClientDataSet cdsLayout;
  TDataSource dsLayout{&cdsLayout};
};

// Adds what the generic screen does not provide: the search button under the filters, and below
// them a panel with the grid, the marking buttons and the layout box. Called from the constructor,
// after the base has built the filter controls and the button bar.
void TSelRelatorioDuplicatas::CriaDuplicatas() {
  TWinControl& Painel = PanelDados();
  TDisposicao Filtros(Painel, 90, 8);
  // Starts below the fields the base class has already put on this panel, so the button does not
  // cover them.
  Filtros.AbaixoDoConteudo();
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  Filtros.Campo("", *BtnPesquisa, 90);
  Painel.SetAlign(alTop);
  Painel.SetHeight(Filtros.Altura());

  PnDuplicatas = CriaEm<TPanel>(*this, *this, "PnDuplicatas");
  PnDuplicatas->SetAlign(alClient);
  TDisposicao D(*PnDuplicatas, 90, 8);
  DBGSelecaoDuplicatas = new TKvDbGrid(this);
  DBGSelecaoDuplicatas->SetName("DBGSelecaoDuplicatas");
  DBGSelecaoDuplicatas->SetHeight(220);
  DBGSelecaoDuplicatas->SetDataSource(&dsSelecaoDuplicatas);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"DOCUMENTOPARCELA", "Duplicata"},
                                      {"DATAEMISSAO", "Emissão"},
                                      {"DATAVENCIMENTO", "Vencimento"},
                                      {"VALORTOTAL", "Valor"},
                                      {"CODIGOCLIENTE", "Cliente"},
                                      {"NOMECLIENTE", "Nome"}})
    DBGSelecaoDuplicatas->AdicionaColuna(Campo)->Title = Titulo;
  // Highlights marked rows. The open and empty tests precede the field read, since the grid may be
  // drawn while no list is loaded.
  DBGSelecaoDuplicatas->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = Listando() && !cdsSelecaoDuplicatas.IsEmpty() &&
              cdsSelecaoDuplicatas.FieldByName("CalcMarcado").AsString() == "X";
  };
  DBGSelecaoDuplicatas->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGSelecaoDuplicatas, 700);
  BtnMarcaDesmarca =
      Botao(*this, "BtnMarcaDesmarca", "[ &Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarcaDesmarca, 180);
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca &Todos", [this](TComponent*) { MarcaTodos(true); });
  D.Campo("", *BtnMarcaTodos, 130);
  BtnDesmarcaTodos =
      Botao(*this, "BtnDesmarcaTodos", "[ - ] &Desmarca Todos", [this](TComponent*) { MarcaTodos(false); });
  D.Campo("", *BtnDesmarcaTodos, 140);
  BtnAlteraParcela =
      Botao(*this, "BtnAlteraParcela", "Altera Dados &Parcela", [this](TComponent*) { AlteraParcela(); });
  D.Campo("", *BtnAlteraParcela, 150);
  // A single record that exists only to give the lookup box a field to write to. Append leaves it
  // in insert state, so a layout can be chosen straight away.
  cdsLayout.FieldDefs = {{.Name = "FK_LayoutsCustomizados", .DataType = TFieldType::ftInteger}};
  cdsLayout.CreateDataSet();
  cdsLayout.Append();
  DbLCBLayOutCustomizado =
      CriaLookup(this, "DbLCBLayOutCustomizado", "LayoutsDuplicatas", dsLayout, "FK_LayoutsCustomizados");
  // Checked in Imprime, which validates this panel; Pesquisa validates only the filter panel and
  // so does not ask for a layout.
  DbLCBLayOutCustomizado->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Configuração", *DbLCBLayOutCustomizado, 90);
  // Runs when the controls are all on the panel; one added after this loop would not be finalised.
  for (TControl* C : PnDuplicatas->Controls()) C->FinalizaCarga();
  // These two buttons are found by name among those the base screen created, and are used below
  // without a null test, so the names must stay in agreement.
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnConfirma->OnClick = [this](TComponent*) { Imprime(); };
  BtnCancela->OnClick = [this](TComponent*) { VoltaAosFiltros(); };
  // The button now returns to the filters instead of closing, and Escape is left to Tecla, which
  // picks between going back and closing.
  BtnCancela->SetCancel(false);
  // A cast to a reference throws if the component is of another type. The button comes from the
  // Botoes entry of the screen definition, so both must use the same name.
  dynamic_cast<TControl&>(*FindComponent("BtnSair")).OnClick = [this](TComponent*) { Close(); };
  // Widens the form to at least 720 to hold the 700-wide grid: 600 becomes 720, while 800 stays
  // 800.
  SetClientWidth(std::max(ClientWidth(), 720));
  // The list panel fills what the other two leave, so the height is the sum of the filter panel,
  // the laid-out list and the button bar.
  SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// A final date only while its initial is set, emptied with it.
void TSelRelatorioDuplicatas::HabilitaFinal(const char* Inicial, const char* Final) {
  TKvClientDataSet& P = DataSet();
  // With no parameter record open there is no initial date to judge by, so the controls keep their
  // state.
  if (!P.Active()) return;
  const bool Com = !P.FieldByName(Inicial).IsNull();
  // If the initial date is erased while the final one still holds a value, the final is cleared
  // too; otherwise a disabled edit would go on filtering the search.
  if (!Com && !P.FieldByName(Final).IsNull()) {
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    P.FieldByName(Final).Clear();
  }
  auto* Edit = dynamic_cast<TKvDbEditDate*>(ControleDoCampo(Final));
  // Enabled needs both an initial date and the filter mode, whereas required depends on the date
  // alone. An initial date therefore obliges the user to give the final one before Pesquisa goes
  // on.
  Edit->SetEnabled(Com && !Listando());
  Edit->Kovra()->SetObrigatorio(Com);
}

// Derives the enabled state of both panels from Listando, so it has to be called after each
// opening or closing of the list. Locking the filters, with the search button among them, keeps
// them equal to those that produced the rows on screen.
void TSelRelatorioDuplicatas::HabilitaSelecao() {
  const bool Lista = Listando();
  PanelDados().SetEnabled(!Lista);
  PnDuplicatas->SetEnabled(Lista);
  for (TControl* C :
       std::initializer_list<TControl*>{BtnMarcaDesmarca, BtnMarcaTodos, BtnDesmarcaTodos, BtnAlteraParcela,
                                        BtnConfirma, BtnCancela, DbLCBLayOutCustomizado})
    C->SetEnabled(Lista);
}

// The customers' and invoices' codes of the keys chosen; no customer: all.
void TSelRelatorioDuplicatas::AtribuiFiltros() {
  TKvClientDataSet& P = DataSet();
  // Looks up the CODIGO of a chosen record, since the provider filters by code ranges and the
  // screen stores keys. SemValor stands in both for an empty field and for a key that finds no
  // record.
  const auto Codigo = [&P](const char* Campo, const char* Consulta, int SemValor) {
    if (P.FieldByName(Campo).IsNull()) return SemValor;
    auto Q = ConsultaTela(Consulta);
    Q->Params.ParamByName("PK").Value = TValor::Inteiro32(P.FieldByName(Campo).AsInteger());
    Q->Abre();
    return Q->IsEmpty() ? SemValor : Q->FieldByName("CODIGO").AsInteger();
  };
  constexpr const char* ConsultaCliente = "Faturamento.CodigoDaEntidade";
  constexpr const char* ConsultaNota = "Faturamento.CodigoDaNota";
  // The parameter list is fetched from the provider once; later searches reuse it and only
  // overwrite the values.
  if (cdsSelecaoDuplicatas.Params.Count() == 0) cdsSelecaoDuplicatas.FetchParams();
  TParams& Params = cdsSelecaoDuplicatas.Params;
  Params.ParamByName("Fk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Params.ParamByName("iPkSerieNota").Value = TValor::Inteiro32(P.FieldByName("FK_SerieNota").AsInteger());
  Params.ParamByName("iNotaInicial").Value = TValor::Inteiro32(Codigo("FK_NotaInicial", ConsultaNota, 0));
  Params.ParamByName("iNotaFinal").Value = TValor::Inteiro32(Codigo("FK_NotaFinal", ConsultaNota, 0));
  Params.ParamByName("iCodigoClienteInicial").Value = TValor::Inteiro32(Codigo("FK_ClienteInicial", ConsultaCliente, 0));
  // The largest 32-bit integer leaves the range open at the top. With an initial customer of code
  // 50 and no final one, the range is 50 to 2147483647; with neither, it starts at 0.
  Params.ParamByName("iCodigoClienteFinal").Value =
      TValor::Inteiro32(Codigo("FK_ClienteFinal", ConsultaCliente, 2147483647));
  // An empty date goes as TDateTime(0), not as null.
  for (const char* Data : {"DataEmissaoInicial", "DataEmissaoFinal", "DataVencimentoInicial", "DataVencimentoFinal"})
    Params.ParamByName(Data).Value =
        TValor::Data(P.FieldByName(Data).IsNull() ? TDateTime(0) : P.FieldByName(Data).AsDateTime());
}

// Validates, commits the filters and reopens the list, then moves the focus to the grid. A failed
// validation leaves the screen in filter mode.
void TSelRelatorioDuplicatas::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& P = DataSet();
  // Stores pending edits in the parameter record before AtribuiFiltros reads it. The record is
  // then in browse state, which is why Mostra and VoltaAosFiltros call Edit before it is changed
  // again.
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  // Closing first makes the next line a real opening, with BeforeOpen and fresh parameters. Marks
  // from an earlier search are lost with the old rows.
  cdsSelecaoDuplicatas.Close();
  cdsSelecaoDuplicatas.Abre();
  HabilitaSelecao();
  FocusControl(DBGSelecaoDuplicatas);
}

void TSelRelatorioDuplicatas::MarcaDesmarca() {
  if (!Listando() || cdsSelecaoDuplicatas.IsEmpty()) return;
  // Toggles the current row: anything other than "X", a blank included, counts as unmarked and
  // becomes "X".
  cdsSelecaoDuplicatas.MarcaLinha(cdsSelecaoDuplicatas.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X",
                                  " ");
}

void TSelRelatorioDuplicatas::MarcaTodos(bool Marca) {
  if (Listando()) cdsSelecaoDuplicatas.MarcaTodas(Marca, "CalcMarcado", "X", " ");
}

// Opens the instalment's own screen for the current row and copies the amount it returns into
// VALORTOTAL, so the grid shows it without another search. The other columns are not refreshed
// here.
void TSelRelatorioDuplicatas::AlteraParcela() {
  if (!Listando() || cdsSelecaoDuplicatas.IsEmpty()) return;
  cdsSelecaoDuplicatas.Edit();
  const double Valor = AbreManParcPagarReceber(this, "R", cdsSelecaoDuplicatas.FieldByName("PK").AsInteger());
  cdsSelecaoDuplicatas.FieldByName("VALORTOTAL").SetAsFloat(Valor);
  cdsSelecaoDuplicatas.Post();
}

// Walks the whole list and joins the keys of the marked rows with commas: marked rows 11 and 15
// give "PksParcelas=11,15". Nothing is printed while the list is closed or no layout has been
// chosen.
void TSelRelatorioDuplicatas::Imprime() {
  if (!Listando() || !ValidaCamposObrigatorios(*PnDuplicatas)) return;
  std::string Chaves;
  // The loop moves the cursor to the end, so the position is kept and restored before either the
  // message or the report.
  const int Posicao = cdsSelecaoDuplicatas.RecNo();
  for (cdsSelecaoDuplicatas.First(); !cdsSelecaoDuplicatas.Eof(); cdsSelecaoDuplicatas.Next())
    if (cdsSelecaoDuplicatas.FieldByName("CalcMarcado").AsString() == "X")
      Chaves += (Chaves.empty() ? "" : ",") + cdsSelecaoDuplicatas.FieldByName("PK").AsString();
  cdsSelecaoDuplicatas.SetRecNo(Posicao);
  // Stops here so that the report is never asked for with an empty key list.
  if (Chaves.empty()) {
    Mensagem("Não há parcelas selecionadas.", 1);
    return;
  }
  ImprimeLayoutCustomizado(this, ChaveEscolhida(*DbLCBLayOutCustomizado), "Duplicatas", {"PksParcelas=" + Chaves});
}

// The list is closed first because HabilitaSelecao and HabilitaFinal both look at Listando; called
// earlier, they would keep the filters locked. The focus goes last, when the series box is enabled
// again.
void TSelRelatorioDuplicatas::VoltaAosFiltros() {
  cdsSelecaoDuplicatas.Close();
  HabilitaSelecao();
  HabilitaFinal("DataEmissaoInicial", "DataEmissaoFinal");
  HabilitaFinal("DataVencimentoInicial", "DataVencimentoFinal");
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  FocusControl(Serie);
}

void TSelRelatorioDuplicatas::Tecla(uint16_t& Key, TShiftState Shift) {
  // Combinations with Shift, Ctrl or Alt are left to the controls.
  if (Shift != 0) return;
  // Escape goes back one level: from the list to the filters, and from the filters out of the
  // form. Setting Key to 0 marks the key as handled, so that no control acts on it again.
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    if (Listando())
      VoltaAosFiltros();
    else
      Close();
    return;
  }
  if (!Listando()) return;
  // The plus and minus keys of the numeric pad. Key is compared before it is zeroed, as it decides
  // between marking and unmarking.
  if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT) {
    MarcaTodos(Key == Teclas::VK_ADD);
    Key = 0;
  } else if (Key == ' ' && ActiveControl() != BtnMarcaDesmarca) {
    MarcaDesmarca();
    Key = 0;
  }
}

// A lookup field whose control gets an explicit component name in place of the default one.
DefinicaoCampo FiltroDuplicatas(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                                bool Obrigatorio, bool MesmaLinha) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup, Obrigatorio, MesmaLinha);
  C.Nome = Nome;
  return C;
}

// A required invoice lookup restricted to the series chosen: the FK_SERIENOTA parameter of its
// query is fed from the screen's FK_SerieNota field.
DefinicaoCampo NotaDaSerie(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  DefinicaoCampo C = FiltroDuplicatas(Campo, Caption, "NotasSerieNaoCanceladas", Nome, true, MesmaLinha);
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

// Not marked as required here; HabilitaFinal changes that at run time for the final dates.
DefinicaoCampo DataDuplicatas(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Data, .Nome = Nome, .MesmaLinha = MesmaLinha};
}

// The event table passes the generic screen type. The reference cast throws on a screen of another
// class instead of giving a null pointer.
TSelRelatorioDuplicatas& Selecao(TTelaGenerica& Tela) { return dynamic_cast<TSelRelatorioDuplicatas&>(Tela); }

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela SelRelatorioDuplicatas{
    .Classe = "TSelRelatorioDuplicatas",
    .Caption = "Seleção para Impressão de Duplicatas",
    .Rotina = "AbreSelRelatorioDuplicatas",
    .Argumentos = "série, nota",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {FiltroDuplicatas("FK_ClienteInicial", "Cliente Inicial", "Clientes", "DbLCBClienteInicial", false,
                                false),
               FiltroDuplicatas("FK_ClienteFinal", "Cliente Final", "Clientes", "DbLCBClienteFinal", false, false),
               FiltroDuplicatas("FK_SerieNota", "Série Nota", "SeriesNota", "DbLCBSerieNota", true, false),
               NotaDaSerie("FK_NotaInicial", "Nota Inicial", "DbLCBCodigoInicial", false),
               NotaDaSerie("FK_NotaFinal", "Nota Final", "DbLCBCodigoFinal", true),
               DataDuplicatas("DataEmissaoInicial", "Emis. Inicial", "EDEmissaoInicial", false),
               DataDuplicatas("DataEmissaoFinal", "Emis. Final", "EDEmissaoFinal", true),
               DataDuplicatas("DataVencimentoInicial", "Vcto Inicial", "EDVencimentoInicial", false),
               DataDuplicatas("DataVencimentoFinal", "Vcto Final", "EDVencimentoFinal", true)},
    .Botoes = {{"BtnSair", "&Sair"}},
    .Eventos = {{"TSelRelatorioDuplicatas", "OnShow", [](TTelaGenerica& Tela) { Selecao(Tela).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelatorioDuplicatas(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The screen lives on the stack for the duration of the modal call. Missing arguments
          // become 0, so an empty list opens the screen with blank filters, while {3, 900} presets
          // series 3 and invoice 900. If Abre fails, nothing is shown; the result is 0 either way.
          TSelRelatorioDuplicatas Tela(Dono);
          Tela.Prepara(Valores.size() > 0 ? Valores[0] : 0, Valores.size() > 1 ? Valores[1] : 0);
          if (!Tela.Abre(0)) return 0;
          Tela.ShowModal();
          return 0;
        },
};
#pragma GCC diagnostic pop
