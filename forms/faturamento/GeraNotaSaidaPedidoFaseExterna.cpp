/*
 * Lets the user pick sales orders at an external phase and copies the marked ones, one row per
 * order, into a work dataset owned by the caller. The form alternates between two panels: the
 * criteria panel is enabled until Pesquisa loads cdsPedidos, then the order panel takes over until
 * the orders are confirmed or cancelled. Marks and edited texts live in the rows of cdsPedidos,
 * and ConfirmaPedidos is the step that carries them to the caller. The caller's dataset must
 * already have the columns RecriaPedidoFaseExterna builds, and AbreGeraNotaSaidaPedidoFaseExterna
 * must attach it before the form is shown.
 */
#include "forms/faturamento/GeraNotaSaidaPedidoFaseExterna.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/FaseExternaNota.h"

namespace {

constexpr uint16_t TeclaEspacoFaseExterna = 32, TeclaEscFaseExterna = 27;

// CamposTela::Lookup receives no control name, so the name is put on the finished definition
// afterwards.
DefinicaoCampo LookupFaseExterna(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                                 bool Obrigatorio) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, Lookup, Obrigatorio);
  C.Nome = Nome;
  return C;
}

// Tamanho matters for the string columns; the integer and float ones leave it at 0.
TFieldDef ColunaFaseExterna(const char* Nome, TFieldType Tipo, int Tamanho = 0) {
  return {.Name = Nome, .DataType = Tipo, .Size = Tamanho};
}

}  // namespace

// Drops any rows and structure Dados had and leaves it open and empty. Closing comes first because
// the columns of an open dataset cannot be redefined, and clearing the definitions keeps a second
// call from adding each column twice. ConfirmaPedidos fills these columns by name, so a column
// added here needs a matching value there.
void RecriaPedidoFaseExterna(TKvClientDataSet& Dados) {
  Dados.Close();
  Dados.FieldDefs.clear();
  for (const char* Inteiro :
       {"CalcPk", "CalcFK_OpNotaFiscal", "CalcFK_Entidades", "CalcFK_GradeProduto", "CalcCodigo", "CalcVolumes"})
    Dados.FieldDefs.push_back(ColunaFaseExterna(Inteiro, TFieldType::ftInteger));
  for (const char* Real : {"CalcPesoBruto", "CalcPesoLiquido", "CalcQuantidade", "CalcValorUnitario", "CalcValorFrete"})
    Dados.FieldDefs.push_back(ColunaFaseExterna(Real, TFieldType::ftFloat));
  Dados.FieldDefs.push_back(ColunaFaseExterna("CalcCodigoProduto", TFieldType::ftString, 60));
  Dados.FieldDefs.push_back(ColunaFaseExterna("CalcDescricaoProduto", TFieldType::ftString, 120));
  // The same 500 characters as the CalcInfAdicionais field of cdsPedidos, so the text fits when it
  // is copied.
  Dados.FieldDefs.push_back(ColunaFaseExterna("CalcInfAdicionais", TFieldType::ftString, 500));
  Dados.CreateDataSet();
}

// The constructor needs the screen definition before its initialiser at the end; extern gives the
// constant external linkage, which a const object would otherwise lack.
extern const DefinicaoTela GeraNotaSaidaPedidoFaseExterna;

TGeraNotaSaidaPedidoFaseExterna::TGeraNotaSaidaPedidoFaseExterna(TComponent* Dono)
    : TTelaGenerica(Dono, GeraNotaSaidaPedidoFaseExterna) {
  ShCPedidoFaseExterna.ChildName = "DMCadPedidoFaseExterna";
  if (TDMClient* Cliente = DMClient()) ShCPedidoFaseExterna.ParentConnection = &Cliente->SCGeralLoja;
  cdsPedidos.RemoteServer = &ShCPedidoFaseExterna;
  cdsPedidos.ProviderName = "dspPedidosGerarNota";
  // Internal calculated fields are stored with the row and can be written, so a mark or a typed
  // text survives moving to another order. Both fields must exist before cdsPedidos is opened.
  cdsPedidos.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsPedidos.CriaCampo("CalcInfAdicionais", TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
  // Every change of a mark writes the additional information again.
  cdsPedidos.OnAfterMarcaLinha = [](TKvClientDataSet& P, bool&) {
    // Only the field is written here, with no Edit or Post, so this relies on the row still being
    // editable when the event fires. The text is rebuilt from the order, so one typed by hand is
    // replaced the next time its mark changes.
    P.FieldByName("CalcInfAdicionais")
        .SetAsString(RegrasFaseExternaNota::InfAdicionaisPedido(P.FieldByName("CODIGOOP").AsString(),
                                                                P.FieldByName("QUANTIDADE").AsFloat(),
                                                                P.FieldByName("VOLUMES").AsInteger()));
  };
  DbLCBOperacaoNota = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_OpNotaFiscal"));
  DBLCBEntidade = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  DBLCBPedido = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Pedido"));
  DBLCBEntidade->Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  TWinControl* Pedido = DBLCBPedido->Edit();
  // The handler the lookup already had is kept and run first, so its own exit work is done before
  // PedidoEscolhido reads the chosen key.
  auto SaiPedido = Pedido->OnExit;
  Pedido->OnExit = [this, SaiPedido](TComponent* S) {
    if (SaiPedido) SaiPedido(S);
    PedidoEscolhido();
  };
  TDisposicao D(PanelDados(), 100, 8);
  D.AbaixoDoConteudo();
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  PanelDados().SetAlign(alTop);
  PanelDados().SetHeight(D.Altura());
  // Comes after the criteria panel has its final height, because CriaGeracao adds that height into
  // the form's.
  CriaGeracao();
  // The form sees each key before the focused control does, which Tecla depends on.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
}

// The grid belongs to the form and is freed by the base class, after this class's own members are
// gone, so it must let go of dsPedidos first.
TGeraNotaSaidaPedidoFaseExterna::~TGeraNotaSaidaPedidoFaseExterna() { DBGPedidos->SetDataSource(nullptr); }

void TGeraNotaSaidaPedidoFaseExterna::CriaGeracao() {
  PGeracao = CriaEm<TPanel>(*this, *this, "PGeracao");
  PGeracao->SetAlign(alClient);
  // Stays disabled until Pesquisa has been run, so nothing can be marked or confirmed before that.
  PGeracao->SetEnabled(false);
  TDisposicao D(*PGeracao, 0);
  DBGPedidos = new TKvDbGrid(this);
  DBGPedidos->SetName("DBGPedidos");
  DBGPedidos->SetHeight(220);
  DBGPedidos->SetDataSource(&dsPedidos);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGO", "Pedido"},
                                      {"CODIGOOP", "Cód. OP"},
                                      {"CODIGOPRODUTO", "Produto"},
                                      {"DESCRICAOPRODUTO", "Descrição Produto"},
                                      {"PESOLIQUIDO", "Peso"},
                                      {"DESCRICAOFASE", "Fase"}})
    DBGPedidos->AdicionaColuna(Campo)->Title = Titulo;
  DBGPedidos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGPedidos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGPedidos, 880);
  BtnMarcaDesmarca =
      Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarcaDesmarca, 180);
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); });
  D.Campo("", *BtnMarcaTodos, 130);
  BtnDesmarcaTodos =
      Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); });
  D.Campo("", *BtnDesmarcaTodos, 140);
  DBMMDescricaoProduto = Cria<TDBMemo>(*this, "DBMMDescricaoProduto");
  DBMMInfAdicionais = Cria<TDBMemo>(*this, "DBMMInfAdicionais");
  for (const auto& [Memo, Campo] :
       {std::pair{DBMMDescricaoProduto, "DESCRICAOPRODUTO"}, {DBMMInfAdicionais, "CalcInfAdicionais"}}) {
    Memo->AtribuiDataSource(&dsPedidos);
    Memo->AtribuiDataField(Campo);
    Memo->SetHeight(60);
    Memo->SetEnabled(false);
    // The handler outlives the loop, whose Memo refers into a temporary list, so it captures its
    // own copy of the pointer.
    TDBMemo* Este = Memo;
    Memo->OnExit = [this, Este](TComponent*) { SaiDoMemo(*Este); };
  }
  BtnAlteraDescricao = Botao(*this, "BtnAlteraDescricao", "Altera Descrição do Produto",
                             [this](TComponent*) { AlteraMemo(*DBMMDescricaoProduto); });
  D.Linha().Campo("", *BtnAlteraDescricao, 200);
  BtnAlteraInfAdicionais = Botao(*this, "BtnAlteraInfAdicionais", "Altera Informações Adicionais",
                                 [this](TComponent*) { AlteraMemo(*DBMMInfAdicionais); });
  D.Campo("", *BtnAlteraInfAdicionais, 200);
  D.Linha().Campo("Descrição", *DBMMDescricaoProduto, 760);
  D.Linha().Campo("Inf. Adicionais", *DBMMInfAdicionais, 760);
  // These three buttons are not created here but found by name among the form's components, and
  // their clicks are then redirected. A renamed button would give a null pointer on the next
  // lines.
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnSair = dynamic_cast<TButton*>(FindComponent("BtnSair"));
  BtnConfirma->OnClick = [this](TComponent*) { ConfirmaPedidos(); };
  BtnCancela->OnClick = [this](TComponent*) { CancelaPedidos(); };
  // Esc must not trigger this button: Tecla uses that key to close the form, while the button only
  // returns to the criteria.
  BtnCancela->SetCancel(false);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetClientWidth(std::max(ClientWidth(), 900));
  SetClientHeight(PanelDados().Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// A typed order puts its party into "Fornecedor".
void TGeraNotaSaidaPedidoFaseExterna::PedidoEscolhido() {
  // A key of 0 means no order is chosen, and the party already selected is then left alone.
  if (ChaveEscolhida(*DBLCBPedido) == 0 || !DataSet().Active()) return;
  TKvClientDataSet& Pedido = DBLCBPedido->Dados();
  if (!Pedido.Active() || Pedido.IsEmpty()) return;
  const int Parte = Pedido.FieldByName("FK_ENTIDADES").AsInteger();
  // The same party needs no write, which avoids putting the parameters into edit state for
  // nothing.
  if (DataSet().FieldByName("FK_Entidades").AsInteger() == Parte) return;
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  DataSet().FieldByName("FK_Entidades").SetAsInteger(Parte);
  DBLCBEntidade->AtualizaExibicao();
}

// Only the operation is mandatory; an order or party left blank is sent to the server as 0. The
// criteria panel is locked because ConfirmaPedidos reads the operation and party from its lookups
// again, and they must still be the ones searched with.
void TGeraNotaSaidaPedidoFaseExterna::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  ExecutaAguardandoMetodo(this, "Lendo Pedido", [this] {
    PGeracao->SetEnabled(true);
    PanelDados().SetEnabled(false);
    cdsPedidos.Close();
    // The parameters are fetched from the provider once, before the first assignment by name;
    // later searches reuse them.
    if (cdsPedidos.Params.Count() == 0) cdsPedidos.FetchParams();
    cdsPedidos.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsPedidos.Params.ParamByName("iPkPedido").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBPedido));
    cdsPedidos.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBEntidade));
    cdsPedidos.Abre();
    // Every order found starts marked, so the user unmarks the exceptions. With no orders found
    // this does nothing, and the way back is to cancel.
    MarcaTodos(true);
  });
  FocusControl(DBGPedidos);
  DBMMDescricaoProduto->SetEnabled(false);
  DBMMInfAdicionais->SetEnabled(false);
}

// Answers false for a closed or empty dataset, so the grid's highlighting can call it at any time.
bool TGeraNotaSaidaPedidoFaseExterna::Marcado() const {
  return cdsPedidos.Active() && !cdsPedidos.IsEmpty() && cdsPedidos.FieldByName("CalcMarcado").AsString() == "X";
}

void TGeraNotaSaidaPedidoFaseExterna::MarcaDesmarca() {
  if (cdsPedidos.Active() && !cdsPedidos.IsEmpty()) cdsPedidos.MarcaLinha(!Marcado(), "CalcMarcado", "X", " ");
}

void TGeraNotaSaidaPedidoFaseExterna::MarcaTodos(bool Marca) {
  if (!cdsPedidos.Active() || cdsPedidos.IsEmpty()) return;
  // Marking goes through all the rows, so the current one is remembered and restored for the user.
  const int Linha = cdsPedidos.RecNo();
  cdsPedidos.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  cdsPedidos.SetRecNo(Linha);
}

// The memo is enabled before it gets the focus, since a disabled control cannot receive it.
// SaiDoMemo undoes this on leaving: it posts the row and disables the memo again.
void TGeraNotaSaidaPedidoFaseExterna::AlteraMemo(TDBMemo& Memo) {
  if (!cdsPedidos.Active() || cdsPedidos.IsEmpty()) return;
  Memo.SetEnabled(true);
  cdsPedidos.Edit();
  FocusControl(&Memo);
}

void TGeraNotaSaidaPedidoFaseExterna::SaiDoMemo(TDBMemo& Memo) {
  // The dataset may already be closed or back in browse state when the focus leaves, and then
  // there is nothing to post.
  if (cdsPedidos.Active() && cdsPedidos.State() != TDataSetState::dsBrowse) cdsPedidos.Post();
  Memo.SetEnabled(false);
  FocusControl(DBGPedidos);
}

// Replaces whatever the caller's dataset held with the marked orders. If none is marked, the
// dataset ends up empty, the form stays open and nothing is confirmed.
void TGeraNotaSaidaPedidoFaseExterna::ConfirmaPedidos() {
  if (!cdsPedidos.Active() || !PedidoFaseExterna) return;
  TKvClientDataSet& W = *PedidoFaseExterna;
  W.ApagaTodos();
  const int Operacao = ChaveEscolhida(*DbLCBOperacaoNota);
  const int Parte = ChaveEscolhida(*DBLCBEntidade);
  const int Linha = cdsPedidos.RecNo();
  cdsPedidos.PercorreRegistros(true, [&](bool&) {
    if (!Marcado()) return;
    const auto P = [this](const char* Campo) -> const TField& { return cdsPedidos.FieldByName(Campo); };
    W.Append();
    W.FieldByName("CalcPk").SetAsInteger(P("PK").AsInteger());
    W.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(Operacao);
    // Without a party chosen, the order's own.
    W.FieldByName("CalcFK_Entidades").SetAsInteger(Parte != 0 ? Parte : P("FK_ENTIDADES").AsInteger());
    // Each name gives the target by adding the prefix: Quantidade is read from the order and
    // written to CalcQuantidade. InfAdicionais is the exception, read from CalcInfAdicionais
    // because that text exists only as a calculated field of cdsPedidos. These eleven and the
    // three set above make up the fourteen columns of the work dataset.
    for (const char* Campo : {"PesoBruto", "PesoLiquido", "Quantidade", "ValorUnitario", "ValorFrete", "CodigoProduto",
                              "DescricaoProduto", "Volumes", "FK_GradeProduto", "Codigo", "InfAdicionais"})
      W.FieldByName(std::string("Calc") + Campo)
          .SetValue(P(std::string(Campo) == "InfAdicionais" ? "CalcInfAdicionais" : Campo).Value());
    W.Post();
  });
  cdsPedidos.SetRecNo(Linha);
  if (W.IsEmpty()) return;
  PanelDados().SetEnabled(true);
  PGeracao->SetEnabled(false);
  FConfirmado = true;
  SetModalResult(mrOk);
}

// Reverses Pesquisa without closing the form, so other criteria can be tried. The caller's dataset
// is not touched.
void TGeraNotaSaidaPedidoFaseExterna::CancelaPedidos() {
  PanelDados().SetEnabled(true);
  PGeracao->SetEnabled(false);
  cdsPedidos.Close();
}

void TGeraNotaSaidaPedidoFaseExterna::Tecla(uint16_t& Key, TShiftState Shift) {
  // Esc closes the form from any control and with any modifier, so it is tested before the limits
  // below.
  if (Key == TeclaEscFaseExterna) {
    Key = 0;
    SetModalResult(mrCancel);
    return;
  }
  // The marking keys work only in the grid and without modifiers, so a space or plus typed in a
  // memo remains text. VK_ADD and VK_SUBTRACT are the numeric keypad's keys.
  if (Shift != TShiftState{} || ActiveControl() != DBGPedidos) return;
  if (Key == TeclaEspacoFaseExterna)
    MarcaDesmarca();
  else if (Key == Teclas::VK_ADD)
    MarcaTodos(true);
  else if (Key == Teclas::VK_SUBTRACT)
    MarcaTodos(false);
  else
    return;
  // Zero marks the key as used, so the grid does not act on it too; unhandled keys returned above
  // unchanged.
  Key = 0;
}

// The dataset stays the caller's and must outlive the call. False covers both a form that could
// not be opened and one closed without confirming.
bool AbreGeraNotaSaidaPedidoFaseExterna(TComponent* Dono, TKvClientDataSet& PedidoFaseExterna) {
  TGeraNotaSaidaPedidoFaseExterna Tela(Dono);
  Tela.PedidoFaseExterna = &PedidoFaseExterna;
  if (!Tela.Abre(0)) return false;
  Tela.ShowModal();
  return Tela.Confirmado();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela GeraNotaSaidaPedidoFaseExterna{
    .Classe = "TGeraNotaSaidaPedidoFaseExterna",
    .Caption = "Gera Nota Fiscal Saída pelos Pedidos de Fase Externa",
    .Rotina = "AbreGeraNotaSaidaPedidoFaseExterna",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {LookupFaseExterna("FK_OpNotaFiscal", "Operação Nota", "OpNotaSaida", "DbLCBOperacaoNota", true),
               LookupFaseExterna("FK_Entidades", "Fornecedor", "FornecedoresPedidoFaseExterna", "DBLCBEntidade", false),
               LookupFaseExterna("FK_Pedido", "Pedido de (Único)", "PedidosFaseExternaPendentes", "DBLCBPedido",
                                 false)},
    .Botoes = {{"BtnSair", "&Sair"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraNotaSaidaPedidoFaseExterna(Dono); },
    // Over a work dataset of its own; answers 1 when confirmed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // These rows vanish when the call returns, so opening the screen this way yields only
          // the 1 or 0.
          TKvClientDataSet Pedidos;
          RecriaPedidoFaseExterna(Pedidos);
          return AbreGeraNotaSaidaPedidoFaseExterna(Dono, Pedidos) ? 1 : 0;
        },
};
#pragma GCC diagnostic pop
