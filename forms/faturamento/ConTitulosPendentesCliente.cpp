// "Consulta de Títulos do Cliente": the open installments of one customer's
// receivable titles with the settlements of the current one; the marked ones
// are received through the settlement dialog.
#include "forms/faturamento/ConTitulosPendentesCliente.h"

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/BaixaTitulosPendentes.h"
#include "platform/base/Currency.h"
#include "platform/base/Decimal.h"
#include "platform/data/Conversao.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor passes this table to its base, while the table, defined
// at the end, needs the class for its factory and events. The extern also gives the const object
// external linkage.
extern const DefinicaoTela ConTitulosPendentesCliente;

namespace {


// The base class builds the filter fields from the definition table and holds them in DataSet().
// Pesquisa turns them into parameters of cdsTitulos, and the current row of that list selects what
// cdsBaixas shows. Marks live in the CalcMarcado column, and the totals and the receipt depend on
// them.
class TConTitulosPendentesCliente : public TTelaGenerica {
public:
  explicit TConTitulosPendentesCliente(TComponent* Dono) : TTelaGenerica(Dono, ConTitulosPendentesCliente) {
    ShCConTitulosPendentes.ChildName = "DMConTitulosPendente";
    if (TDMClient* Cliente = DMClient()) ShCConTitulosPendentes.ParentConnection = &Cliente->SCGeralLoja;
    for (TKvClientDataSet* D : {&cdsTitulos, &cdsBaixas}) D->RemoteServer = &ShCConTitulosPendentes;
    cdsTitulos.ProviderName = "dspConTitulosPendentes";
    // An internal calculated field is stored with the client's rows, so a mark can be written to
    // it and stays there while the cursor moves. It holds X or a blank and is lost when the list
    // is reopened.
    cdsTitulos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
    cdsTitulos.SetIndexFieldNames("DOCUMENTOPARCELA");
    cdsTitulos.BeforeOpen = [this](TClientDataSet&) { AtribuiParametros(); };
    cdsTitulos.AfterOpen = [this](TClientDataSet&) { MarcaIniciais(); };
    // Moving to another installment reloads its settlements. FCalculando holds this back while
    // code walks the list, which would otherwise open the settlements query once per row.
    cdsTitulos.AfterScroll = [this](TClientDataSet&) {
      if (!FCalculando) AbreBaixas();
    };
    // A single mark refreshes the totals at once; bulk marking suppresses this and totals once at
    // the end.
    cdsTitulos.OnAfterMarcaLinha = [this](TKvClientDataSet&, bool&) {
      if (!FMarcandoTodos) CalculaTotais();
    };
    cdsBaixas.ProviderName = "dspConBaixaTitulosPendentes";
    cdsBaixas.SetIndexFieldNames("DATABAIXA");
    cdsBaixas.BeforeOpen = [this](TClientDataSet&) {
      // The parameter list is fetched on the first opening and reused afterwards. The key comes
      // from the current installment, so cdsTitulos must be open and on a row, which AbreBaixas
      // checks.
      if (cdsBaixas.Params.Count() == 0) cdsBaixas.FetchParams();
      cdsBaixas.Params.ParamByName("FK_PARCELAPAGARRECEBER").Value =
          TValor::Inteiro32(cdsTitulos.FieldByName("PK").AsInteger());
    };
    CriaTitulos();
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  }
  // The grids belong to the form and are freed by the base destructor, after the datasets and data
  // sources, which are members of this class, are gone. Detaching them here keeps them from
  // reaching destroyed objects. The handlers are cleared so that closing a dataset during
  // destruction does not call back into a half-destroyed form.
  ~TConTitulosPendentesCliente() override {
    DBGTitulos->SetDataSource(nullptr);
    DBGBaixas->SetDataSource(nullptr);
    cdsTitulos.BeforeOpen = cdsTitulos.AfterOpen = cdsTitulos.AfterScroll = cdsBaixas.BeforeOpen = nullptr;
    cdsTitulos.OnAfterMarcaLinha = nullptr;
  }

  // Only stores the arguments, so it must run before the form is shown, when Mostra and the first
  // search read them. Without it the zero defaults mean no customer, no title and all installments
  // marked.
  void Prepara(std::string DescricaoCaixa, int PkLoteMovimento, int PkCliente, bool SomentePendentes, int PkTitulo) {
    FDescricaoCaixa = std::move(DescricaoCaixa);
    FPkLoteMovimento = PkLoteMovimento;
    FPkCliente = PkCliente;
    FSomentePendentes = SomentePendentes;
    FPkTitulo = PkTitulo;
  }

  // Runs from OnShow. The pending-only choice is overwritten by the caller's value, while
  // IncluirQuitados gets a default only when it is still null. With a customer given, the search
  // starts right away; if it lists nothing, or none was given, focus goes to the customer field.
  void Mostra() {
    TKvClientDataSet& P = DataSet();
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    P.FieldByName("SomentePendentes").SetAsString(FSomentePendentes ? "S" : "N");
    if (P.FieldByName("IncluirQuitados").IsNull()) P.FieldByName("IncluirQuitados").SetAsString("N");
    if (FPkCliente != 0) {
      P.FieldByName("FK_Entidades").SetAsInteger(FPkCliente);
      // The field was set from code, so the lookup is told to refresh the text it shows before the
      // search starts.
      Cliente()->AtualizaExibicao();
      Pesquisa();
    }
    HabilitaPaineis();
    if (!Listando()) FocusControl(Cliente());
  }

  Currency Recebido() const { return FRecebido; }

  TKvSharedConnection ShCConTitulosPendentes;
  TKvClientDataSet cdsTitulos, cdsBaixas;
  TDataSource dsTitulos{&cdsTitulos}, dsBaixas{&cdsBaixas};

private:
  TKvDbLookupComboBox* Cliente() { return dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades")); }
  void CriaTitulos();
  TEdit* CriaTotal(TDisposicao& D, const char* Nome, const char* Caption);
  void AtribuiParametros();
  void HabilitaPaineis();
  void Pesquisa();
  void NovaPesquisa();
  void MarcaIniciais();
  void CalculaTotais();
  void AbreBaixas();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Receber();
  void Tecla(uint16_t& Key, TShiftState Shift);
  // The open state of the list is the form's mode; no separate flag has to be kept in step with
  // it.
  bool Listando() const { return cdsTitulos.Active(); }

  std::string FDescricaoCaixa;
  int FPkLoteMovimento = 0, FPkCliente = 0, FPkTitulo = 0;
  // FCalculando silences the scroll handler while code moves the cursor; FMarcandoTodos silences
  // the per-row totals during bulk marking. Code that raises either must lower it again, or the
  // settlements or totals stop following the list.
  bool FSomentePendentes = false, FCalculando = false, FMarcandoTodos = false;
  // FRecebido adds up the receipts made while the form is open and is what the caller gets.
  // FTotalSelecionado is the last marked total, handed to the settlement dialog.
  Currency FRecebido, FTotalSelecionado;
  TPanel* PnTitulos = nullptr;
  TKvDbGrid *DBGTitulos = nullptr, *DBGBaixas = nullptr;
  TEdit *EDTotalAberto = nullptr, *EDTotalSelecionado = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnMarcaDesmarca = nullptr;
};

// The search button goes into the filter panel the base has already filled, and the panel's height
// is taken after that so the button fits. The list panel then takes the remaining space. The
// base's buttons are looked up by name, so they must exist before this runs.
void TConTitulosPendentesCliente::CriaTitulos() {
  TWinControl& Painel = PanelDados();
  TDisposicao Filtros(Painel, 110, 8);
  Filtros.AbaixoDoConteudo();
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  Filtros.Campo("", *BtnPesquisa, 90);
  Painel.SetAlign(alTop);
  Painel.SetHeight(Filtros.Altura());

  PnTitulos = CriaEm<TPanel>(*this, *this, "PnTitulos");
  PnTitulos->SetAlign(alClient);
  TDisposicao D(*PnTitulos, 110, 8);
  DBGTitulos = new TKvDbGrid(this);
  DBGTitulos->SetName("DBGTitulos");
  DBGTitulos->SetHeight(220);
  DBGTitulos->SetDataSource(&dsTitulos);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"DOCUMENTOPARCELA", "Parcela"},
                                      {"DATAEMISSAO", "Emissão"},
                                      {"DOCUMENTO", "Documento"},
                                      {"CODIGOTIPODOCUMENTO", "Tipo"},
                                      {"VALORTOTAL", "Valor"},
                                      {"VALOREMABERTOPARCELA", "Em Aberto"},
                                      {"PEDIDOSNOTA", "Pedidos"}})
    DBGTitulos->AdicionaColuna(Campo)->Title = Titulo;
  // The grid may ask while the list is closed or empty, so both are tested before the field is
  // read.
  DBGTitulos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = Listando() && !cdsTitulos.IsEmpty() && cdsTitulos.FieldByName("CalcMarcado").AsString() == "X";
  };
  DBGTitulos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGTitulos, 760);
  DBGBaixas = new TKvDbGrid(this);
  DBGBaixas->SetName("DBGBaixas");
  DBGBaixas->SetHeight(120);
  DBGBaixas->SetDataSource(&dsBaixas);
  for (const auto& [Campo, Titulo] :
       {std::pair{"DATABAIXA", "Data"}, {"VALORBAIXA", "Valor"}, {"OBSERVACAO", "Observação"}})
    DBGBaixas->AdicionaColuna(Campo)->Title = Titulo;
  D.Linha().Campo("", *DBGBaixas, 460);
  D.Linha();
  EDTotalAberto = CriaTotal(D, "EDTotalAberto", "Total em Aberto");
  EDTotalSelecionado = CriaTotal(D, "EDTotalSelecionado", "Total Selecionado");
  BtnMarcaDesmarca =
      Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarcaDesmarca, 180);
  D.Campo("", *Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); }), 130);
  D.Campo("", *Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); }),
          140);
  D.Campo("", *Botao(*this, "BtnReceber", "&Receber", [this](TComponent*) { Receber(); }), 90);
  D.Campo("", *Botao(*this, "BtnNovaPesquisa", "&Nova Pesquisa", [this](TComponent*) { NovaPesquisa(); }), 110);
  for (TControl* C : PnTitulos->Controls()) C->FinalizaCarga();
  // A query: nothing to confirm or cancel.
  for (const char* Botao : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Botao)).SetVisible(false);
  dynamic_cast<TControl&>(*FindComponent("BtnSair")).OnClick = [this](TComponent*) { Close(); };
  // At least 780 wide, which leaves 20 beyond the 760 of the titles grid.
  SetClientWidth(std::max(ClientWidth(), 780));
  SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

TEdit* TConTitulosPendentesCliente::CriaTotal(TDisposicao& D, const char* Nome, const char* Caption) {
  auto* Edit = Cria<TEdit>(*this, Nome);
  Edit->SetReadOnly(true);
  Edit->SetTabStop(false);
  D.Campo(Caption, *Edit, 100);
  return Edit;
}

// Runs before each opening of the list, including the reload after a receipt, so the current
// filters are used. Anything but S in a checkbox field, null included, is sent as N.
void TConTitulosPendentesCliente::AtribuiParametros() {
  TKvClientDataSet& P = DataSet();
  if (cdsTitulos.Params.Count() == 0) cdsTitulos.FetchParams();
  TParams& Params = cdsTitulos.Params;
  Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Params.ParamByName("FK_Entidades").Value = TValor::Inteiro32(P.FieldByName("FK_Entidades").AsInteger());
  Params.ParamByName("Liquidados").Value =
      TValor::Texto(P.FieldByName("IncluirQuitados").AsString() == "S" ? "S" : "N");
  Params.ParamByName("sSomentePendentes").Value =
      TValor::Texto(P.FieldByName("SomentePendentes").AsString() == "S" ? "S" : "N");
}

// One panel is enabled at a time: filters while the list is closed, the list while it is open.
// Call it after opening or closing cdsTitulos.
void TConTitulosPendentesCliente::HabilitaPaineis() {
  PanelDados().SetEnabled(!Listando());
  PnTitulos->SetEnabled(Listando());
}

// The filters are posted before they are read as parameters, and put back into edit afterwards so
// the user can change them. Opening the list also marks rows, totals them and loads settlements
// through the AfterOpen handler.
void TConTitulosPendentesCliente::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  ExecutaAguardandoMetodo(this, "Aguarde verificando Títulos Pendentes", [this] {
    cdsBaixas.Close();
    cdsTitulos.Close();
    cdsTitulos.Abre();
  });
  // An empty result is closed again, so Listando() is false and HabilitaPaineis leaves the filters
  // available for another try.
  if (cdsTitulos.Active() && cdsTitulos.IsEmpty()) {
    cdsBaixas.Close();
    cdsTitulos.Close();
    Mensagem("Não existem Titulos", 2);
  }
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  HabilitaPaineis();
  if (Listando()) FocusControl(DBGTitulos);
}

// The filter values are kept; only the list, the settlements and the totals are cleared.
void TConTitulosPendentesCliente::NovaPesquisa() {
  cdsBaixas.Close();
  cdsTitulos.Close();
  HabilitaPaineis();
  EDTotalAberto->SetText("");
  EDTotalSelecionado->SetText("");
  FocusControl(Cliente());
}

// The title's installments when the query was opened for one, else all.
void TConTitulosPendentesCliente::MarcaIniciais() {
  FCalculando = true;
  cdsTitulos.DisableControls();
  FMarcandoTodos = true;
  // With no title given, every row is marked. With title 7, rows whose FK_TITULOPAGARRECEBER is 7
  // get X and the others a blank.
  for (cdsTitulos.First(); !cdsTitulos.Eof(); cdsTitulos.Next())
    cdsTitulos.MarcaLinha(FPkTitulo == 0 || cdsTitulos.FieldByName("FK_TITULOPAGARRECEBER").AsInteger() == FPkTitulo,
                          "CalcMarcado", "X", " ");
  FMarcandoTodos = false;
  cdsTitulos.First();
  cdsTitulos.EnableControls();
  FCalculando = false;
  // The provider's fields exist only once the dataset is open, so their formats are set here,
  // after each opening.
  for (const char* Campo : {"VALORTOTAL", "VALOREMABERTOPARCELA"})
    cdsTitulos.FieldByName(Campo).DisplayFormat = "#0.00";
  cdsTitulos.FieldByName("DATAEMISSAO").DisplayFormat = "dd/mm/yy";
  // Both handlers were silenced during the loop, so the totals and the first row's settlements are
  // brought up to date here.
  CalculaTotais();
}

void TConTitulosPendentesCliente::CalculaTotais() {
  FCalculando = true;
  const int Posicao = cdsTitulos.RecNo();
  cdsTitulos.DisableControls();
  Currency Aberto, Selecionado;
  for (cdsTitulos.First(); !cdsTitulos.Eof(); cdsTitulos.Next()) {
    // Each amount is converted before adding, so the sum is made in Currency and does not gather
    // floating-point error.
    const Currency Valor = Currency::DeDuplo(cdsTitulos.FieldByName("VALOREMABERTOPARCELA").AsFloat());
    Aberto += Valor;
    if (cdsTitulos.FieldByName("CalcMarcado").AsString() == "X") Selecionado += Valor;
  }
  cdsTitulos.SetRecNo(Posicao);
  cdsTitulos.EnableControls();
  FCalculando = false;
  FTotalSelecionado = Selecionado;
  EDTotalAberto->SetText(FormataNumero("#,##0.00", TValor::Decimal(TDecimal::DeCurrency(Aberto))));
  EDTotalSelecionado->SetText(FormataNumero("#,##0.00", TValor::Decimal(TDecimal::DeCurrency(Selecionado))));
  // The scroll handler was silent when the row was restored, so the settlements are reloaded
  // explicitly.
  AbreBaixas();
}

// Closing first means a closed or empty list leaves no settlements of an earlier installment on
// screen.
void TConTitulosPendentesCliente::AbreBaixas() {
  cdsBaixas.Close();
  if (!Listando() || cdsTitulos.IsEmpty()) return;
  cdsBaixas.Abre();
  cdsBaixas.FieldByName("VALORBAIXA").DisplayFormat = "#0.00";
}

// The totals are not touched here; OnAfterMarcaLinha recalculates them.
void TConTitulosPendentesCliente::MarcaDesmarca() {
  if (!Listando() || cdsTitulos.IsEmpty()) return;
  cdsTitulos.MarcaLinha(cdsTitulos.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X", " ");
}

// Both flags are raised so that a list of 200 rows costs one recalculation rather than 200.
void TConTitulosPendentesCliente::MarcaTodos(bool Marca) {
  if (!Listando()) return;
  FCalculando = FMarcandoTodos = true;
  cdsTitulos.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  FCalculando = FMarcandoTodos = false;
  CalculaTotais();
}

// The marked installments received through the settlement, the lists' updates
// held until it ends.
void TConTitulosPendentesCliente::Receber() {
  if (!Listando() || cdsTitulos.IsEmpty()) return;
  const int PkCliente = DataSet().FieldByName("FK_Entidades").AsInteger();
  // The name is read before the controls are disabled, so a failure here leaves the form as it
  // was.
  auto Nome = ConsultaTela("Faturamento.NomeDaEntidade");
  Nome->Params.ParamByName("PK").Value = TValor::Inteiro32(PkCliente);
  Nome->Abre();
  // The dialog receives cdsTitulos itself and may move its cursor, so the scroll handler and both
  // grids are kept still until it ends.
  FCalculando = true;
  cdsTitulos.DisableControls();
  cdsBaixas.DisableControls();
  // Undoes the three steps above. Each DisableControls needs its EnableControls, so the error path
  // calls this as well before passing the exception on.
  const auto Libera = [this] {
    FCalculando = false;
    cdsBaixas.EnableControls();
    cdsTitulos.EnableControls();
  };
  Currency Resposta;
  try {
    Resposta = AbreBaixaTitulosPendentes(this, FPkLoteMovimento, PkCliente, Nome->FieldByName("NOME").AsString(),
                                         FDescricaoCaixa, FTotalSelecionado, cdsTitulos);
  } catch (...) {
    Libera();
    throw;
  }
  FRecebido += Resposta;
  // The lists are read again to show the new balances. FCalculando is lowered before the opening,
  // while the grids stay disabled until Libera. The reopening applies the initial marks again, so
  // the user's own choice of rows is not kept.
  cdsBaixas.Close();
  cdsTitulos.Close();
  FCalculando = false;
  cdsTitulos.Abre();
  Libera();
  // Opened for one title, the form has done its job once something is received. A zero answer
  // keeps it open.
  if (FPkTitulo != 0 && Resposta != Currency()) Close();
}

// Combinations with Shift, Ctrl or Alt are left alone. Escape works in both modes, the marking
// keys only while listing. Setting Key to 0 keeps the focused control from handling it a second
// time.
void TConTitulosPendentesCliente::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Close();
    return;
  }
  if (!Listando()) return;
  if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT) {
    MarcaTodos(Key == Teclas::VK_ADD);
    Key = 0;
  } else if (Key == ' ' && ActiveControl() != BtnMarcaDesmarca) {
    MarcaDesmarca();
    Key = 0;
  }
}

DefinicaoCampo ClienteTitulos() {
  DefinicaoCampo C = CamposTela::Lookup("FK_Entidades", "Cliente", "Clientes", true);
  C.Nome = "DBLCBCliente";
  return C;
}

DefinicaoCampo MarcadoTitulos(const char* Campo, const char* Caption, const char* Nome) {
  DefinicaoCampo C = CamposTela::SimNao(Campo, Caption, true);
  C.Nome = Nome;
  return C;
}

// The table's events receive the base type; a form of another class makes this cast throw.
TConTitulosPendentesCliente& Consulta(TTelaGenerica& Tela) { return dynamic_cast<TConTitulosPendentesCliente&>(Tela); }

}  // namespace

// A form that does not open answers zero, the same as one closed without a receipt.
Currency AbreConTitulosPendentesCliente(TComponent* Dono, const std::string& DescricaoCaixa, int PkLoteMovimento,
                                        int PkCliente, bool SomentePendentes, int PkTitulo) {
  TConTitulosPendentesCliente Tela(Dono);
  Tela.Prepara(DescricaoCaixa, PkLoteMovimento, PkCliente, SomentePendentes, PkTitulo);
  if (!Tela.Abre(0)) return Currency();
  Tela.ShowModal();
  return Tela.Recebido();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela ConTitulosPendentesCliente{
    .Classe = "TConTitulosPendentesCliente",
    .Caption = "Consulta de Títulos do Cliente",
    .Rotina = "AbreConTitulosPendentesCliente",
    .Argumentos = "cliente, título",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {ClienteTitulos(), MarcadoTitulos("SomentePendentes", "Somente Pendentes", "CKSomentePendentes"),
               MarcadoTitulos("IncluirQuitados", "Incluir Quitados", "CKIncluirQuitados")},
    .Botoes = {{"BtnSair", "&Sair"}},
    .Eventos = {{"TConTitulosPendentesCliente", "OnShow", [](TTelaGenerica& Tela) { Consulta(Tela).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConTitulosPendentesCliente(Dono); },
    // The invoice's receipt: its customer and title.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Missing arguments count as 0: {12, 7} searches customer 12 and marks title 7, while
          // {12} marks all of that customer's installments.
          const Currency Recebido = AbreConTitulosPendentesCliente(Dono, "", 0, Valores.size() > 0 ? Valores[0] : 0,
                                                                   false, Valores.size() > 1 ? Valores[1] : 0);
          // The table's answer is an int, so the integer division drops the cents: 150.75 received
          // gives 150.
          return static_cast<int>(Recebido.Unidades() / Currency::Escala);
        },
};
#pragma GCC diagnostic pop
