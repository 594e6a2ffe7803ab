/*
 * Runs the main window: it builds the menu and shortcut buttons, starts the session on first show,
 * and keeps both in step with the selected company, its settings and the user's rights. A chosen
 * menu entry goes through EscolheItem, which resolves its values, opens the routine and then lets
 * DepoisDaAbertura refresh whatever that routine may have changed. Company, user and closing flag
 * are read from KvAmbiente() at the moment of use, because a login or a company change replaces
 * them while the window stays open. Alerts are queried after login and then on a timer.
 */
#include "client/MenuPrincipalKovraEmpresarial.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "client/InicioCliente.h"
#include "client/LibSenhaEntrada.h"
#include "client/RotinasAbertura.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/net/SocketConnection.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TFMenuPrincipalKovarLoja, TForm)

namespace {

// The items that stay enabled without a company.
const char* const ItensSemEmpresa[] = {"imCadEmpresas",         "imSelecaoEmpresas",         "imCadAliquotadeICMSporEstado",
                                       "imCadGrupoEmpresas",    "imCadBancos",               "imSair",
                                       "imConfiguradorRelatorios", "imTabelaFeriados",       "imTrocaUsuario"};

// The items enabled by a company setting being "S".
const struct {
  // The setting's column name, as ConfiguracaoSim takes it; one value governs the whole list of
  // items beside it.
  const char* Configuracao;
  std::vector<const char*> Itens;
} ItensPorConfiguracao[] = {
    {"AprovacaoPedidoCompra", {"imAprovacaoPedidoCompra"}},
    {"AprovacaoPedidoVenda", {"imAprovacaoPedidoVenda"}},
    {"UtilizaRateioCentroCusto", {"imCadCentroCusto", "imCadRateioCentroCusto", "imExportaCentroCustos"}},
    {"UtilizaRateioAreas", {"imCadNivelAreas", "imCadAreas", "imCadRateioAreas"}},
    {"UtilizaClassFinanceira", {"imCadClassificacaoFinanceira", "imExportaClassificacaoFinanceira"}},
    {"GradeProduto", {"imLctoPrecoPorGrade"}},
    {"UsaConfirmacaoEntrega",
     {"imPrazoEntregaPedido", "imConfirmcaoPrazoEntregaPedido", "imCancelaConfirmacaoPrazoEntrega",
      "imFaturaEntregasConfirmadas"}},
};

// Anything other than exactly "S", an empty field included, counts as no.
bool ConfiguracaoSim(const std::string& Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// A whole number up to the first ";" of Texto, which loses that part; an
// empty part gives 0.
int CortaNumero(std::string& Texto) {
  // With "12; 15" the first call gives 12 and leaves " 15"; the second trims that to 15 and leaves
  // "". Without a semicolon the whole text is the number, and a further call gives 0.
  const size_t Fim = Texto.find(';');
  const std::string Parte = Utf8::Apara(Texto.substr(0, Fim));
  Texto = Fim == std::string::npos ? "" : Texto.substr(Fim + 1);
  return Parte.empty() ? 0 : static_cast<int>(LeInteiro64(Parte));
}

}  // namespace

TFMenuPrincipalKovarLoja::TFMenuPrincipalKovarLoja(TComponent* AOwner)
    : TForm(AOwner),
      FLogoPadrao(std::make_unique<TBitmap>()),
      ShCProcedure(std::make_unique<TKvSharedConnection>()),
      FAlertasSistema(std::make_unique<TKvClientDataSet>()),
      dsAlertasSistema(std::make_unique<TDataSource>()) {
  SetName("FMenuPrincipalKovarLoja");
  SetCaption("KovraEmpresarial");
  SetClientWidth(800);
  SetClientHeight(560);
  SetWindowState(wsMaximized);
  SetColor(clInfoBk);
  SetKeyPreview(true);
  MenuPrincipal = new TMainMenu(this);
  MenuPrincipal->SetName("MenuPrincipal");
  SetMenu(MenuPrincipal);
  CriaMenu();
  TBAtalhos = new TToolBar(this);
  TBAtalhos->SetName("TBAtalhos");
  TBAtalhos->SetParent(this);
  TBAtalhos->SetAlign(alTop);
  TBAtalhos->SetHeight(54);
  CriaAtalhos();
  KvStatusBar = new TKvStatusBar(this);
  KvStatusBar->SetName("KvStatusBar");
  KvStatusBar->SetParent(this);
  KvStatusBar->SetAlign(alBottom);
  KvStatusBar->SetControleFoco(true);
  imgLogo = new TImage(this);
  imgLogo->SetName("imgLogo");
  imgLogo->SetParent(this);
  imgLogo->SetBounds(250, 130, 300, 300);
  imgLogo->SetVisible(false);  // until it has a picture
  ShCProcedure->ChildName = "DMProcedures";
  FAlertasSistema->RemoteServer = ShCProcedure.get();
  FAlertasSistema->ProviderName = "dspAlertasSistema";
  FAlertasSistema->Params.CreateParam(TFieldType::ftInteger, "iPkSistema");
  FAlertasSistema->Params.CreateParam(TFieldType::ftInteger, "iPkUsuario");
  // The parameters are filled at each opening, so after a logoff the query runs for the new user.
  // The 2 is the same value IniciaUnidades puts in NumeroSistema.
  FAlertasSistema->BeforeOpen = [](TClientDataSet& D) {
    D.Params.ParamByName("iPkSistema").Value = TValor::Inteiro32(2);
    D.Params.ParamByName("iPkUsuario").Value = TValor::Inteiro32(KvAmbiente().iPkUsuario);
  };
  dsAlertasSistema->SetDataSet(FAlertasSistema.get());
  DBGAlertasSistema = new TKvDbGrid(this);
  DBGAlertasSistema->SetName("DBGAlertasSistema");
  DBGAlertasSistema->SetParent(this);
  DBGAlertasSistema->SetAlign(alTop);
  DBGAlertasSistema->SetVisible(false);
  DBGAlertasSistema->SetDataSource(dsAlertasSistema.get());
  DBGAlertasSistema->AdicionaColuna("SALERTA")->Title = "Alerta";
  DBGAlertasSistema->AdicionaColuna("SNOMEEMPRESA")->Title = "Empresa";
  DBGAlertasSistema->OnDblClick = [this](TComponent*) { AbreAlerta(); };
  TmAlertasSistema = new TTimer(this);
  TmAlertasSistema->SetName("TmAlertasSistema");
  // Stays off until DoShow has a session; from then on it fires every 300000 ms, five minutes.
  TmAlertasSistema->SetEnabled(false);
  TmAlertasSistema->SetInterval(300000);
  TmAlertasSistema->OnTimer = [this](TComponent*) {
    // A failed refresh becomes a message here instead of leaving the timer's handler as an
    // exception.
    try {
      AtualizaAlertas();
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
    }
  };
  KvSeguranca = new TKvSeguranca(this);
  KvSeguranca->SetName("KvSeguranca");
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    // Closes through OnClose, so the Escape key also brings up the question of ConfirmaSaida.
    if (Key == Teclas::VK_ESCAPE) Close();
  };
  OnClose = [this](TComponent*, TCloseAction& Acao) { ConfirmaSaida(Acao); };
}

TFMenuPrincipalKovarLoja::~TFMenuPrincipalKovarLoja() {
  // The grid is owned by the form and is still there when the unique_ptr members are destroyed,
  // before the TForm base. Detaching the links first keeps the grid from pointing at a data source
  // that is gone.
  DBGAlertasSistema->SetDataSource(nullptr);
  dsAlertasSistema->SetDataSet(nullptr);
}

void TFMenuPrincipalKovarLoja::CriaMenu() {
  // A stack of parents: Pais[n] is the parent for entries of level n, starting with the menu's
  // root.
  std::vector<TMenuItem*> Pais{MenuPrincipal->Items()};
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    auto* M = new TMenuItem(this);
    // Entries without a component name, which the table allows, cannot be found later by
    // FindComponent.
    if (*Item.Nome) M->SetName(Item.Nome);
    M->SetCaption(Item.Caption);
    // Drops the parents deeper than this entry. After a level 1 entry the stack holds three items;
    // a level 0 entry cuts it to the root, a level 2 entry keeps all three and hangs under the
    // level 1 one. The table may go only one level deeper at a time: a larger jump would leave a
    // null parent at the end.
    Pais.resize(static_cast<size_t>(Item.Nivel) + 1);
    Pais.back()->Add(M);
    Pais.push_back(M);
    // The handler keeps a reference to the table's entry, so the table must outlive the menu and
    // its vector must not be changed after this loop.
    if (Item.Acao != amSubmenu && Item.Acao != amSeparador)
      M->OnClick = [this, &Item](TComponent*) { EscolheItem(Item); };
  }
}

TSpeedButton* TFMenuPrincipalKovarLoja::CriaAtalho(const char* Nome, const char* Hint, const char* Icone,
                                                  std::function<void()> Acao) {
  auto* B = new TSpeedButton(this);
  B->SetName(Nome);
  B->Glyph()->SetNomeIcone(Icone);
  B->SetParent(TBAtalhos);
  // The button is already in the toolbar and so counts itself: the first lands at 0, the third at
  // (3 - 1) * 50 = 100. SetParent must therefore come before this line, and the creation order is
  // the order on screen.
  B->SetBounds(static_cast<int>(TBAtalhos->Controls().size() - 1) * 50, 2, 50, 50);
  B->SetCaption(Hint);
  B->SetHint(Hint);
  B->SetShowHint(true);
  B->OnClick = [Acao = std::move(Acao)](TComponent*) { Acao(); };
  return B;
}

void TFMenuPrincipalKovarLoja::CriaAtalhos() {
  const auto Abre = [this](const char* Rotina, TValoresAbertura Valores) {
    // The values are copied into the handler because the list passed in is gone by the time of the
    // click; Rotina is kept as a pointer and must be a literal.
    return [this, Rotina, Valores = std::move(Valores)] { AbreRotina(Rotina, this, Valores); };
  };
  SBProdutos = CriaAtalho("SBProdutos", "Cadastro Produtos", "package-x-generic", Abre("AbreCadProdutos", {0, 1}));
  // The setting is read on each click, not when the button is made: the form is built before the
  // login, and the company can change later. SBCaixa follows the same rule.
  const auto Disponivel = [this] {
    if (ConfiguracaoSim("UtilizaCodigoProdutoCliente")) AbreRotina("AbreConProdutosDisponivelCliente", this, {0});
    else AbreRotina("AbreConProdutosDisponivelVendas", this, {0, 0});
  };
  SBEstoqueDisponivel =
      CriaAtalho("SBEstoqueDisponivel", "Consulta Saldo e Preço do Produto", "system-search", Disponivel);
  SBTransportadoras =
      CriaAtalho("SBTransportadoras", "Transportadoras", "mail-send", Abre("AbreCadTransportadoras", {0}));
  SBFornecedores =
      CriaAtalho("SBFornecedores", "Fornecedores", "x-office-address-book", Abre("AbreCadFornecedores", {0}));
  SBCotacao = CriaAtalho("SBCotacao", "Cotação ", "edit-find-replace", Abre("AbreCadCotacao", {0}));
  SBPedidoCompra =
      CriaAtalho("SBPedidoCompra", "Pedido de Compra", "emblem-downloads", Abre("AbreCadPedidoCompra", {0}));
  SBNotaEntrada =
      CriaAtalho("SBNotaEntrada", "Nota Fiscal Entrada", "document-open", Abre("AbreCadNotaFiscalEntrada", {0}));
  SBClientes = CriaAtalho("SBClientes", "Clientes", "system-users", Abre("AbreCadClientes", {0}));
  SBOrcamento = CriaAtalho("SBOrcamento", "Orçamento", "x-office-document", [this] { AbreBotaoOrcamento(this); });
  SBPedidoVenda = CriaAtalho("SBPedidoVenda", "Pedido de Venda", "document-new", [this] { AbreBotaoPedidoVenda(this); });
  SBCaixa = CriaAtalho("SBCaixa", "Caixa", "accessories-calculator", [this] {
    AbreRotina(ConfiguracaoSim("UsaPedidoExpressoNoCaixa") ? "AbreCaixaExpresso" : "AbreLancamentoCaixa", this, {});
  });
  SBNotaSaida = CriaAtalho("SBNotaSaida", "Nota Fiscal", "document-send", Abre("AbreCadNotaFiscalSaida", {0, 0, 0}));
  SBNotaServico = CriaAtalho("SBNotaServico", "Nota Fiscal de Serviço", "emblem-documents",
                             Abre("AbreCadNotaFiscalServico", {0}));
  SBOrdemProducao = CriaAtalho("SBOrdemProducao", "Ordem de Produção", "applications-engineering",
                               Abre("AbreCadOrdemProducao", {0}));
  SBExibeAlertas = CriaAtalho("SBExibeAlertas", "Atualiza Alertas", "view-refresh", [this] { AtualizaAlertas(); });
  SBLogoff = CriaAtalho("SBLogoff", "Efetuar Logoff", "system-log-out", [this] { EfetuaLogoff(); });
}

void TFMenuPrincipalKovarLoja::Termina() {
  // Set before closing, so that ConfirmaSaida lets the form go without asking.
  FFechaSemPerguntar = true;
  // A form run by ShowModal ends through its modal result, which returns control to
  // ExecutaCliente.
  if (Modal()) SetModalResult(mrCancel);
  else Close();
}

void TFMenuPrincipalKovarLoja::DoShow() {
  TForm::DoShow();
  // The session starts once per form; a later show stops here. The flag is set before the login,
  // whose dialogs process messages while this method is still running.
  if (FMostrado) return;
  FMostrado = true;
  *FLogoPadrao = *imgLogo->Picture();
  CarregaLogo();
  if (KvAmbiente().Finalizando()) return;
  // A failed connection and a cancelled or refused login look the same here and end the program.
  if (!IniciaSessao(*this)) {
    Termina();
    return;
  }
  CriaDMKovraLoja();
  ConfiguraMenuEmpresa();
  // A first run (or a user without the right to the last company) starts by choosing one.
  if (KvAmbiente().PkEmpresa() == 0) {
    AbreRotina("AbreLibSelecaoEmpresas", this, {0});
    // AbreRotina was called directly, not through EscolheItem, so the follow-up that sets up the
    // menu for the chosen company has to be called by hand.
    DepoisDaAbertura("AbreLibSelecaoEmpresas");
  }
  // Tested again because the user may have left the selection without choosing; settings are
  // consulted only with a company.
  if (KvAmbiente().PkEmpresa() != 0 && ConfiguracaoSim("ExibeDataFatEntradaSistema")) VerificaDataFaturamento();
  KvStatusBar->MostraSessao();
  CarregaLogo();
  // The alert dataset reaches the server through ShCProcedure, so its parent connection must be
  // set before the first AtualizaAlertas. The timer starts after that.
  ShCProcedure->ParentConnection = &DMClient()->SCGeralLoja;
  AtualizaAlertas();
  TmAlertasSistema->SetEnabled(true);
}

void TFMenuPrincipalKovarLoja::AtualizaAlertas() {
  FAlertasSistema->Reabre();
  const int Linhas = FAlertasSistema->RecordCount();
  DBGAlertasSistema->SetVisible(Linhas > 0);
  // Realigns after the visibility change, so that the Top used for the height limit below is the
  // current one.
  AlinhaControles();
  // Four alerts give 5 * 16.5 = 82.5, cut to 82, plus 25: 107. The height may not pass the top of
  // the logo: with the logo at 130 and the grid at 54, only 76 remain. The inner max keeps a grid
  // below the logo's top from getting a negative height.
  const int Altura = static_cast<int>((Linhas + 1) * 16.5) + 25;
  DBGAlertasSistema->SetHeight(std::min(Altura, std::max(imgLogo->Top() - DBGAlertasSistema->Top(), 0)));
}

void TFMenuPrincipalKovarLoja::AbreAlerta() {
  TKvClientDataSet& A = *FAlertasSistema;
  if (!A.Active() || A.IsEmpty()) return;
  // The routines opened below work with the selected company, so an alert of another one is
  // refused instead of opening the wrong data.
  if (A.FieldByName("IFK_EMPRESAS").AsInteger() != KvAmbiente().PkEmpresa()) {
    Mensagem("Alerta não refere-se a Empresa selecionada.", 1);
    return;
  }
  const int Retorno = A.FieldByName("IRETORNOAUX").AsInteger();
  // The values are matched by position and carry their type: a bare 0 is a number, Data(0) a date.
  // A change in a routine's parameters must be repeated in its list here.
  const auto Data = [](TDateTime D) { return TValorAbertura::DeData(D); };
  const auto Texto = [](const char* T) { return TValorAbertura::DeTexto(T); };
  switch (A.FieldByName("IPKALERTA").AsInteger()) {
    case 1:
      AbreRotina("AbreConNotasSaida", this,
                 {0, 0, Data(0), Data(0), 0, 0, 0, Texto("N"), 0, Texto(""), Texto(""), 0, Texto("N"), Texto("S"),
                  Texto("N"), Texto("N")});
      break;
    case 2: {
      // The field holds two numbers separated by a semicolon. They must be cut in separate
      // statements, because each call shortens Numeros and the order of evaluation inside an
      // argument list could differ.
      std::string Numeros = A.FieldByName("SRETORNOAUX").AsString();
      const int Primeiro = CortaNumero(Numeros);
      const int Ultimo = CortaNumero(Numeros);
      AbreRotina("AbreInutilizaNFe", this, {Retorno, Primeiro, Ultimo});
      break;
    }
    case 3:
      AbreRotina("AbreSelRPSEnvio", this,
                 {CampoConfiguracaoLoja("FK_SerieNotaServico").AsInteger(), 0,
                  Data(A.FieldByName("DRETORNOAUX").AsDateTime()), Data(DataFaturamentoAtual())});
      break;
    case 4:
    case 5:
    case 7: Mensagem("Alerta só pode ser acessado pelo KovraFinan.", 1); break;
    case 6: AbreRotina("AbreConCartaCorrecao", this, {}); break;
    case 8: AbreRotina("AbreCadValoresMoedas", this, {Retorno, Data(Date())}); break;
    case 9:
      AbreRotina("AbreConPedidosSaida", this,
                 {0, 0, Data(0), Data(0), Data(0), Data(Date() + 2), 0, DMKovraLoja()->VendedorDoUsuario(), 0,
                  Texto("N"), Texto("S"), Texto("S"), Texto("N"), Texto("S"), Texto("N"), Texto("S"), Texto("S"),
                  Texto("")});
      break;
    case 11:
      AbreRotina("AbreSelConLocacao", this, {CampoConfiguracaoLoja("DiasAlertaFinalLocacao").AsInteger()});
      break;
    // Alert numbers without a case, 10 for instance, do nothing on a double click.
    default: break;
  }
}

void TFMenuPrincipalKovarLoja::HabilitaMenuSemEmpresa() {
  std::vector<TMenuItem*> Mantidos;
  // A name in the list that matches no menu item is passed over, so a misspelt or removed entry
  // gives no error.
  for (const char* Nome : ItensSemEmpresa)
    if (auto* Item = dynamic_cast<TMenuItem*>(FindComponent(Nome))) Mantidos.push_back(Item);
  HabilitaMenu(MenuPrincipal, KvAmbiente().PkEmpresa() != 0, Mantidos);
}

void TFMenuPrincipalKovarLoja::HabilitaAtalhos() {
  const bool ComEmpresa = KvAmbiente().PkEmpresa() != 0;
  // SBExibeAlertas and SBLogoff are left out: a user without a company can still refresh the
  // alerts or log in as someone else.
  for (TSpeedButton* B : {SBProdutos, SBEstoqueDisponivel, SBTransportadoras, SBFornecedores, SBCotacao,
                          SBPedidoCompra, SBNotaEntrada, SBClientes, SBOrcamento, SBPedidoVenda, SBCaixa,
                          SBNotaSaida, SBNotaServico, SBOrdemProducao})
    B->SetEnabled(ComEmpresa);
  SBExibeAlertas->SetEnabled(true);
  SBLogoff->SetEnabled(true);
}

void TFMenuPrincipalKovarLoja::HabilitaPorConfiguracao() {
  // Reloaded first, so that the tests below see the settings of the company now selected and not
  // those of the previous one.
  RecarregaConfiguracaoLoja();
  const auto Habilita = [this](const char* Nome, bool Valor) {
    if (auto* Item = dynamic_cast<TMenuItem*>(FindComponent(Nome))) Item->SetEnabled(Valor);
  };
  for (const auto& C : ItensPorConfiguracao) {
    const bool Sim = ConfiguracaoSim(C.Configuracao);
    for (const char* Nome : C.Itens) Habilita(Nome, Sim);
  }
  // Kept out of the table because either of two settings enables it, while a table row depends on
  // a single one.
  Habilita("imCadTiposGrade", ConfiguracaoSim("GradeProduto") || ConfiguracaoSim("LancaItensPedidoVendaPorGrade"));
  // Overrides what HabilitaAtalhos set for this button, so it must run after it.
  SBCaixa->SetEnabled(ConfiguracaoSim("UsaCaixa"));
}

// Goes from general to specific: company present, then settings, then user rights. The order
// matters, since the first two assign the enabled state outright and would undo a restriction
// applied earlier. Without a company it stops after the first stage.
void TFMenuPrincipalKovarLoja::ConfiguraMenuEmpresa() {
  HabilitaMenuSemEmpresa();
  HabilitaAtalhos();
  if (KvAmbiente().PkEmpresa() == 0) return;
  HabilitaPorConfiguracao();
  KvSeguranca->AplicaDireitos();
}

// No box where there is no picture.
void TFMenuPrincipalKovarLoja::CarregaLogo() {
  *imgLogo->Picture() = *FLogoPadrao;
  imgLogo->SetVisible(!FLogoPadrao->Empty());
}

void TFMenuPrincipalKovarLoja::EfetuaLogoff() {
  const bool ComEmpresa = KvAmbiente().PkEmpresa() != 0;
  // Done before the login, since the rights in force belong to the user who is leaving and the
  // login may change the selected company.
  if (ComEmpresa) KvSeguranca->RestauraComponentes();
  // By now the old session has been given up, so cancelling the login does not return to the
  // previous user: it ends the program.
  if (!AbreLibSenhaEntrada(this, false)) {
    Termina();
    return;
  }
  KvStatusBar->MostraSessao();
  CarregaLogo();
  ConfiguraMenuEmpresa();
  if (KvAmbiente().PkEmpresa() != 0) KvSeguranca->AplicaDireitos();
}

// Replaces the placeholders of a menu entry with their values at the moment of the click; the
// table is built once and cannot know the company selected later. Order and count are kept,
// because the routines take their values by position.
TValoresAbertura TFMenuPrincipalKovarLoja::LeValores(const TValoresAbertura& Valores) const {
  TValoresAbertura Lidos;
  for (const TValorAbertura& V : Valores) {
    switch (V.Tipo) {
      case TValorAbertura::vaEmpresaSelecionada: Lidos.emplace_back(KvAmbiente().PkEmpresa()); break;
      case TValorAbertura::vaGrupoEmpresas: Lidos.emplace_back(KvAmbiente().PkGrupoEmpresas); break;
      case TValorAbertura::vaConfiguracaoInteira:
        // For this kind of value, Texto holds the name of the settings column to read.
        Lidos.emplace_back(CampoConfiguracaoLoja(V.Texto).AsInteger());
        break;
      default: Lidos.push_back(V);
    }
  }
  return Lidos;
}

// Refreshes the copies this window keeps of what the routine may have changed. Only the four names
// below need it. Choosing a company or editing the settings also reconfigures the menu, while
// editing a company or a company group reloads the environment record.
void TFMenuPrincipalKovarLoja::DepoisDaAbertura(const std::string& Rotina) {
  if (Rotina == "AbreLibSelecaoEmpresas") {
    ConfiguraMenuEmpresa();
    KvStatusBar->MostraSessao();
    CarregaLogo();
  } else if (Rotina == "AbreCadEmpresa") {
    RecarregaConfiguracaoLoja();
    KvAmbiente().CarregaEmpresa();
    KvStatusBar->MostraSessao();
    CarregaLogo();
  } else if (Rotina == "AbreCadGrupoEmpresas") {
    KvAmbiente().CarregaEmpresa();
  } else if (Rotina == "AbreCadConfigKovraLoja") {
    // ConfiguraMenuEmpresa repeats this reload only when a company is selected; here the settings
    // are renewed in either case.
    RecarregaConfiguracaoLoja();
    ConfiguraMenuEmpresa();
  }
}

void TFMenuPrincipalKovarLoja::EscolheItem(const TItemMenuPrincipal& Item) {
  switch (Item.Acao) {
    case amAbre:
      AbreRotina(Item.Rotina, this, LeValores(Item.Valores));
      // The follow-up is skipped for a routine that is not available, since nothing was opened
      // that could have changed the data.
      if (RotinaDisponivel(Item.Rotina)) DepoisDaAbertura(Item.Rotina);
      break;
    // Takes the same way as the Escape key, with the question before leaving.
    case amSair: Close(); break;
    case amLogoff: EfetuaLogoff(); break;
    default: break;
  }
}

void TFMenuPrincipalKovarLoja::ConfirmaSaida(TCloseAction& Acao) {
  if (FFechaSemPerguntar) return;
  // Only an explicit No keeps the window open.
  if (Mensagem("Deseja Abandonar o Sistema ?", 3, bmSim) == mrNo) Acao = caNone;
}
