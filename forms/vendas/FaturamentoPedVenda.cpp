/*
 * Keeps a periodically refreshed list of sales orders in which the user marks some and turns them
 * into invoices. FMarcados holds the marked keys apart from the rows, because each refresh reopens
 * the dataset; AtualizaPedidos puts the marks back and recomputes the total. Buttons and function
 * keys come from one table, and most actions run through ComTimerParado so that the refresh does
 * not cut in. Invoicing goes through GeraNotas, DesmembraNotas and ImprimeNotas in that order,
 * each using what the step before left in the members. VerificaSerieNota must have run first, as
 * the last two read the form configuration it opens.
 */
#include "forms/vendas/FaturamentoPedVenda.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ConProdutosDisponivelVendas.h"
#include "forms/faturamento/ConTitulosPendentesCliente.h"
#include "forms/faturamento/MacrosAutenticacaoNotas.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "forms/faturamento/SelEmissaoNotaSaida.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/DefinePagtoPedidoVenda.h"
#include "forms/vendas/PedidoVendaRegistro.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

extern const DefinicaoTela FaturamentoPedVenda;

namespace {

// The same name is used to create the field, to show its column and to read and write the marks.
constexpr const char* CampoMarcaFaturamento = "CalcMarcado";
constexpr const char* SemSerieFaturamento = "Serie da Nota para faturamento não definida.";
constexpr const char* SemFormularioSerieFaturamento =
    "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota.";

bool PedidoMarcadoNaLista(const TClientDataSet& D) { return D.FieldByName(CampoMarcaFaturamento).AsString() == "X"; }

// Anything other than "S", an empty setting included, counts as no.
bool LojaFaturamentoSim(const char* Campo) { return CampoConfiguracaoLoja(Campo).AsString() == "S"; }

// The values of a list of keys each followed by ";", empty pieces left out.
std::vector<std::string> ChavesDaListaFaturamento(std::string Lista) {
  // The list is taken by value because ExtraiToken cuts each piece off it, which is also what ends
  // the loop. "10;;11;" gives 10 and 11.
  std::vector<std::string> Chaves;
  while (!Lista.empty())
    if (std::string V = ExtraiToken(Lista, U';'); !V.empty()) Chaves.push_back(V);
  return Chaves;
}

// The key of each button of the key table, and its caption.
struct TBotaoFaturamento {
  const char* Nome;
  const char* Caption;
  uint16_t Tecla;  // 0: none
};

// The function key codes are consecutive: TeclaF(2) is VK_F1 + 2 - 1, that is F2.
constexpr uint16_t TeclaF(int N) { return static_cast<uint16_t>(Teclas::VK_F1 + N - 1); }

// The table drives both the creation of the buttons and the keyboard. A new entry also needs an
// action under the same name in CriaControles, which looks it up there and uses the result
// directly.
constexpr TBotaoFaturamento BotoesFaturamento[] = {
    {"BtnMarcaDesmarca", "[ESPAÇO] Marca/Desmarca", Teclas::VK_SPACE},
    {"BtnDesmarcatodos", "[ - ] Desmarca Todos", Teclas::VK_SUBTRACT},
    {"BtnClientes", "F2 Cliente", TeclaF(2)},
    {"BtnTransportadora", "F3 Transportad.", TeclaF(3)},
    {"BtnProdutos", "F4 Produtos", TeclaF(4)},
    {"BtnAtualiza", "F5 Atualiza", TeclaF(5)},
    {"BtnPedidos", "F6 Pedidos", TeclaF(6)},
    {"BtnOrcamento", "F7 Orçamentos", TeclaF(7)},
    {"BtnEstoque", "F8 Saldo/Preço", TeclaF(8)},
    {"BtnGeraPedido", "F9 Gera Pedido", TeclaF(9)},
    {"BtnReemissaoNF", "F10 Reemite NF", TeclaF(10)},
    {"BtnPendentes", "F11 Pendentes", TeclaF(11)},
    {"BtnFaturamento", "F12 Gera Nota", TeclaF(12)},
    {"BtnSituacaoPedido", "Sit Pedid&o", 0},
    {"BtnAlteraDadosPedido", "Al&t.Dados Ped.", 0},
    {"BtnEmitePedidos", "&Imprime Pedido", 0},
    {"BtnEntrega", "Pra&zo Entrega", 0},
    {"BtnDefPagto", "&Define Pagto", 0},
};

}  // namespace

TFaturamentoPedVenda::TFaturamentoPedVenda(TComponent* Dono) : TTelaGenerica(Dono, FaturamentoPedVenda) {
  ShCPedidosVenda.ChildName = "DMFaturamentoPedVenda";
  if (TDMClient* Cliente = DMClient()) ShCPedidosVenda.ParentConnection = &Cliente->SCGeralLoja;
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {
      {&cdsPedidosVenda, "dspSelecaoPedidosCaixa"},
      {&cdsProcGeraNotasSaidaPedido, "dspProcGeraNotasSaidaPedido"},
      {&cdsConfigFormulario, "dspConfigFormulario"},
      {&cdsCalculaMensagens, "dspCalculaMensagens"},
      {&cdsAutenticacaoDigital, "dspAutenticacaoDigital"}};
  for (const auto& [D, Provedor] : Provedores) {
    D->RemoteServer = &ShCPedidosVenda;
    D->ProviderName = Provedor;
  }
  // These parameters are created by hand, so AtualizaPedidos can fill them before the first
  // opening without asking the provider for them.
  cdsPedidosVenda.Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS");
  for (const char* Nome : {"cEmAberto", "cAprovaPedido", "cReservados", "cRecebidos"})
    cdsPedidosVenda.Params.CreateParam(TFieldType::ftString, Nome);
  cdsPedidosVenda.CriaCampo(CampoMarcaFaturamento, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsPedidosVenda.SetIndexFieldNames("NUMEROPEDIDOVENDA");
  // The display formats are set at each opening, when the fields are there to receive them.
  cdsPedidosVenda.AfterOpen = [](TClientDataSet& D) {
    D.FieldByName("DATAEMISSAO").DisplayFormat = "dd/mm/yy";
    D.FieldByName("TOTALLIQUIDO").DisplayFormat = "#0.00";
  };
  cdsProcGeraNotasSaidaPedido.Params.CreateParam(TFieldType::ftString, "sFK_Pedidos");
  cdsProcGeraNotasSaidaPedido.Params.CreateParam(TFieldType::ftInteger, "iFK_SerieNota");
  cdsProcGeraNotasSaidaPedido.Params.CreateParam(TFieldType::ftDate, "dEmissao");
  cdsConfigFormulario.Params.CreateParam(TFieldType::ftInteger, "iPkSerieNota");
  // The payment plan is written through the order module, a second module on the same parent
  // connection.
  ShCAtualizaPedidoVenda.ChildName = "DMCadPedidoVenda";
  ShCAtualizaPedidoVenda.ParentConnection = ShCPedidosVenda.ParentConnection;
  cdsAtualizacaoPedidoVenda.RemoteServer = &ShCAtualizaPedidoVenda;
  cdsAtualizacaoPedidoVenda.ProviderName = "dspCadPedidoVenda";
  cdsProcRecalculaComissoes.RemoteServer = &ShCAtualizaPedidoVenda;
  cdsProcRecalculaComissoes.ProviderName = "dspRecalculaComissoesPedido";
  cdsProcRecalculaComissoes.Params.CreateParam(TFieldType::ftInteger, "iPkPedido");
  // Built after the dataset and its connection are set up, since it works on both of them.
  FRegistroPedido = std::make_unique<TRegistroPedidoVenda>(cdsAtualizacaoPedidoVenda, ShCAtualizaPedidoVenda);

  TimerPedidos = Cria<TTimer>(*this, "TimerPedidos");
  // In milliseconds: the list is read again every 30 seconds while the timer is enabled.
  TimerPedidos->SetInterval(30000);
  TimerPedidos->OnTimer = [this](TComponent*) {
    try {
      AtualizaPedidos(0);
    } catch (const std::exception& E) {
      // The timer is stopped while the message is open; otherwise further ticks could arrive
      // behind it and pile up more messages for the same failure.
      TimerPedidos->SetEnabled(false);
      Mensagem(E.what(), 1);
      TimerPedidos->SetEnabled(true);
    }
  };
  CriaControles();
  // Evaluated when the form is shown, after AbreFaturamentoPedVenda has reloaded the store
  // settings. FModelo22 is kept for GeraNotas, which uses it to decide whether the invoices are
  // authenticated.
  OnShow = [this](TComponent*) {
    dynamic_cast<TControl&>(*FindComponent("BtnEntrega"))
        .SetEnabled(LojaFaturamentoSim("PrazoEntregaSaida") && LojaFaturamentoSim("UsaConfirmacaoEntrega"));
    FModelo22 = VerificaSerieCaixaModelo22();
    FocusControl(DBGPedidos);
  };
  // With the preview on, the form receives the keys before the focused control, so the function
  // keys work from anywhere on the screen.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaPressionada(Key, Shift); };
}

TFaturamentoPedVenda::~TFaturamentoPedVenda() {
  // The grid is destroyed later than this class's members, so it must let go of the data source
  // first.
  if (DBGPedidos) DBGPedidos->SetDataSource(nullptr);
}

void TFaturamentoPedVenda::CriaControles() {
  TWinControl& Painel = PanelDados();
  TDisposicao D(Painel, 110, 8);
  const auto Caixa = [this](const char* Nome, const char* Caption) {
    auto* C = Cria<TCheckBox>(*this, Nome);
    C->SetCaption(Caption);
    return C;
  };
  CBEmAberto = Caixa("CBEmAberto", "Em Aberto");
  // Set before OnClick is assigned, so building the screen does not trigger a query.
  CBEmAberto->SetChecked(true);
  CBReservados = Caixa("CBReservados", "Reservados");
  CBRecebidos = Caixa("CBRecebidos", "Recebidos");
  for (TCheckBox* C : {CBEmAberto, CBReservados, CBRecebidos}) {
    C->OnClick = [this](TComponent*) { ComTimerParado([this] { AtualizaPedidos(0); }); };
    D.Campo("", *C, 100);
  }
  ENTotalPedidos = Cria<TKvEditNum>(*this, "ENTotalPedidos");
  ENTotalPedidos->AtribuiPicture("9.999.999.999,99");
  ENTotalPedidos->SetReadOnly(true);
  ENTotalPedidos->SetTabStop(false);
  D.Campo("Total Marcados", *ENTotalPedidos, 140);
  D.Linha();
  DBGPedidos = new TKvDbGrid(this);
  DBGPedidos->SetName("DBGPedidos");
  DBGPedidos->SetHeight(360);
  DBGPedidos->SetDataSource(&FFontePedidos);
  for (const auto& [Campo, Titulo, Largura] : {std::tuple{CampoMarcaFaturamento, "X", 20},
                                               {"NUMEROPEDIDOVENDA", "Pedido", 60},
                                               {"DATAEMISSAO", "Emissão", 70},
                                               {"TOTALLIQUIDO", "Valor", 90},
                                               {"NOME", "Nome Cliente", 280},
                                               {"REFERENCIA", "Referência", 150},
                                               {"OBSERVACAO", "Observação", 230}}) {
    TColumn* Coluna = DBGPedidos->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = Largura;
  }
  DBGPedidos->OnDblClick = [this](TComponent*) { ComTimerParado([this] { MarcaDesmarca(); }); };
  DBGPedidos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    // A field can be read only from an open dataset with a row, so both are tested before the
    // mark.
    Destaca = cdsPedidosVenda.Active() && !cdsPedidosVenda.IsEmpty() && PedidoMarcadoNaLista(cdsPedidosVenda);
  };
  D.Campo("", *DBGPedidos, 940);

  const std::vector<std::pair<const char*, std::function<void()>>> Acoes = {
      {"BtnMarcaDesmarca", [this] { MarcaDesmarca(); }},
      {"BtnDesmarcatodos", [this] { DesmarcaTodos(); }},
      {"BtnClientes", [this] { AbreRotinaNomeada("AbreCadClientes", this, 0); }},
      {"BtnTransportadora", [this] { AbreRotinaNomeada("AbreCadTransportadoras", this, 0); }},
      {"BtnProdutos", [this] { AbreRotinaNomeada("AbreCadProdutos", this, 0); }},
      {"BtnAtualiza", [this] { AtualizacaoManual(); }},
      {"BtnPedidos", [this] { AbrePedidoAtual(); }},
      {"BtnOrcamento", [this] { AbreTelaOrcamento(this, 0, 0); }},
      {"BtnEstoque", [this] { AbreConProdutosDisponivelVendas(this, false, 0); }},
      {"BtnGeraPedido", [this] { GeraPedidosOrcamento(); }},
      {"BtnReemissaoNF", [this] { AbreSelEmissaoNotaSaida(this, LeSerieNota(), 0, 0); }},
      {"BtnSituacaoPedido",
       [this] {
         // With no current order the routine receives key 0. The list is read again afterwards
         // because the order's status may no longer fit the chosen filters.
         AbreRotinaNomeada("AbreMudaStatusPedidoVenda", this, PkAtual());
         AtualizaPedidos(0);
       }},
      {"BtnAlteraDadosPedido", [] {}},
      {"BtnEmitePedidos", [this] { ImprimePedidosMarcados(); }},
      {"BtnEntrega",
       [this] {
         AbreRotinaNomeada("AbreManConfirmacaoPrazoEntrega", this, {1, PkAtual()});
         AtualizaPedidos(0);
       }},
      {"BtnDefPagto", [this] { DefinePagamento(); }},
  };
  int Coluna = 0;
  for (const TBotaoFaturamento& B : BotoesFaturamento) {
    // Starts a new line at buttons 0, 6 and 12, so the 18 entries make three rows of six.
    if (Coluna++ % 6 == 0) D.Linha();
    TButton* Botao = Cria<TButton>(*this, B.Nome);
    Botao->SetCaption(B.Caption);
    D.Campo("", *Botao, 150);
    const std::string Nome = B.Nome;
    // This handler stops the timer itself, after checking that something is marked, so it is not
    // wrapped like the others.
    if (Nome == "BtnFaturamento") {
      Botao->OnClick = [this](TComponent*) { BtnFaturamentoClick(); };
    } else if (Nome == "BtnPendentes") {
      Botao->OnClick = [this](TComponent*) {
        AbreConTitulosPendentesCliente(this, "", 0, 0, true, 0);
        FocusControl(DBGPedidos);
      };
    } else {
      const auto Acao = std::find_if(Acoes.begin(), Acoes.end(), [&Nome](const auto& A) { return Nome == A.first; });
      // The action is copied into the handler because the local list it comes from ends with this
      // method.
      Botao->OnClick = [this, Executa = Acao->second](TComponent*) { ComTimerParado(Executa); };
    }
  }
  for (TControl* C : Painel.Controls()) C->FinalizaCarga();
  Painel.SetHeight(D.Altura());
  // The screen's own buttons stand in for the dialog's.
  dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).SetVisible(false);
  SetClientWidth(std::max(ClientWidth(), 972));
  SetClientHeight(D.Altura() + 8);
}

void TFaturamentoPedVenda::TeclaPressionada(uint16_t& Key, TShiftState Shift) {
  // Combinations with Alt are left alone so that the letters underlined in the captions still
  // reach their buttons.
  if (Shift & ssAlt) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Close();
    return;
  }
  for (const TBotaoFaturamento& B : BotoesFaturamento) {
    // Entries with key 0 have no shortcut and are reachable by mouse or by their caption letter.
    if (B.Tecla == 0 || B.Tecla != Key) continue;
    Key = 0;
    auto& Botao = dynamic_cast<TButton&>(*FindComponent(B.Nome));
    // The key is consumed even when the button cannot take the focus, so the shortcut of a
    // disabled button does nothing instead of reaching the grid.
    if (Botao.CanFocus()) Botao.Click();
    return;
  }
}

// A dialog opened by the action still lets timer messages through, and a refresh at that moment
// would reopen the list under it. Retoma runs on both ways out, so a failing action does not leave
// the list without its refresh; the exception then goes on to the caller.
void TFaturamentoPedVenda::ComTimerParado(const std::function<void()>& Acao) {
  TimerPedidos->SetEnabled(false);
  const auto Retoma = [this] {
    TimerPedidos->SetEnabled(true);
    if (DBGPedidos->CanFocus()) FocusControl(DBGPedidos);
  };
  try {
    Acao();
  } catch (...) {
    Retoma();
    throw;
  }
  Retoma();
}

int TFaturamentoPedVenda::PkAtual() {
  // 0 stands for no current order, and DefinePagamento stops on it.
  if (!cdsPedidosVenda.Active() || cdsPedidosVenda.IsEmpty()) return 0;
  return cdsPedidosVenda.FieldByName("PK").AsInteger();
}

void TFaturamentoPedVenda::AbrePedidos() {
  FMarcados.Limpa();
  AtualizaPedidos(0);
}

void TFaturamentoPedVenda::VerificaSerieNota() {
  const int Serie = LeSerieNota();
  if (Serie == 0) throw std::runtime_error(SemSerieFaturamento);
  // The dataset stays open after this check: DesmembraNotas and ImprimeNotas take the form key
  // from it, and the former also reads whether the form is pre-numbered.
  cdsConfigFormulario.Params.ParamByName("iPkSerieNota").Value = TValor::Inteiro32(Serie);
  cdsConfigFormulario.Reabre();
  // A series with no row and one whose form key reads as 0 are both refused.
  if (cdsConfigFormulario.IsEmpty() || cdsConfigFormulario.FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger() == 0)
    throw std::runtime_error(SemFormularioSerieFaturamento);
}

void TFaturamentoPedVenda::MarcaPedido(bool Sim) {
  TKvClientDataSet& L = cdsPedidosVenda;
  if (!L.Active() || L.IsEmpty()) return;
  // The mark is kept twice: on the row for display and totals, and by key in FMarcados, which
  // survives reopening and is what GeraNotas sends. Both must change together. The total is left
  // to the caller.
  L.MarcaLinha(Sim, CampoMarcaFaturamento, "X", " ");
  const int Pk = L.FieldByName("PK").AsInteger();
  if (Sim) FMarcados.Marca(Pk);
  else FMarcados.Desmarca(Pk);
}

void TFaturamentoPedVenda::MarcaDesmarca() {
  if (!cdsPedidosVenda.Active() || cdsPedidosVenda.IsEmpty()) return;
  MarcaPedido(!PedidoMarcadoNaLista(cdsPedidosVenda));
  TotalizaMarcados();
}

void TFaturamentoPedVenda::DesmarcaTodos() {
  if (cdsPedidosVenda.Active()) cdsPedidosVenda.MarcaTodas(false, CampoMarcaFaturamento, "X", " ");
  // The keys are cleared even if the list is closed, so no mark comes back at the next refresh.
  FMarcados.Limpa();
  TotalizaMarcados();
}

void TFaturamentoPedVenda::TotalizaMarcados() {
  TKvClientDataSet& L = cdsPedidosVenda;
  Currency Total;
  if (L.Active()) {
    // The whole list is walked, so the controls are disabled to keep the grid from following, and
    // the user's row is restored before they are enabled again. Marked orders of 100.00 and 50.50
    // show 150.50; a closed list shows zero.
    L.DisableControls();
    const TBookmark Atual = L.GetBookmark();
    for (L.First(); !L.Eof(); L.Next())
      if (PedidoMarcadoNaLista(L)) Total += L.FieldByName("TOTALLIQUIDO").AsCurrency();
    L.VaiParaMarcador(Atual);
    L.EnableControls();
  }
  ENTotalPedidos->AtribuiAsCurrency(Total);
}

void TFaturamentoPedVenda::AtualizaPedidos(int Pk) {
  TKvClientDataSet& L = cdsPedidosVenda;
  // The current key is taken before reopening, which loses the position; it is 0 when there was no
  // row.
  const int Lembrado = PkAtual();
  L.DisableControls();
  try {
    TParams& P = L.Params;
    P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("cEmAberto").Value = TValor::Texto(CBEmAberto->Checked() ? "S" : "N");
    // A store that never set the approval does not approve its orders.
    P.ParamByName("cAprovaPedido").Value = TValor::Texto(LojaFaturamentoSim("AprovacaoPedidoVenda") ? "S" : "N");
    P.ParamByName("cReservados").Value = TValor::Texto(CBReservados->Checked() ? "S" : "N");
    P.ParamByName("cRecebidos").Value = TValor::Texto(CBRecebidos->Checked() ? "S" : "N");
    L.Reabre();
    const auto Localiza = [&L](int Chave) { return L.Locate("PK", {TValor::Inteiro32(Chave)}, {}); };
    // Reopening brings the rows back unmarked. Each remembered key is searched: if found, its row
    // is marked again; if the order is no longer listed, the answer is false and the key is not
    // kept.
    FMarcados.MantemListados([&](int Chave) {
      if (!Localiza(Chave)) return false;
      L.MarcaLinha(true, CampoMarcaFaturamento, "X", " ");
      return true;
    });
    // The order given is the current row afterwards, marked once.
    if (Pk != 0) {
      // Locating comes first because it also makes the order the current row, even when it is
      // already marked. An order outside the current filters is not found and therefore not
      // marked.
      if (Localiza(Pk) && !FMarcados.Marcado(Pk)) MarcaPedido(true);
    } else if (!Localiza(Lembrado)) {
      L.First();
    }
  } catch (...) {
    // Each DisableControls needs its EnableControls, on failure too, or the grid would stay
    // frozen.
    L.EnableControls();
    throw;
  }
  L.EnableControls();
  TotalizaMarcados();
}

void TFaturamentoPedVenda::AtualizacaoManual() {
  // The limiter applies to the user's button; the timer and the other actions call AtualizaPedidos
  // directly. A request it refuses is dropped without a message.
  if (FLimiteAtualizacao.Permite(Relogio())) AtualizaPedidos(0);
}

void TFaturamentoPedVenda::AbrePedidoAtual() {
  // The key returned by the order screen becomes the marked, current order; 0 means a plain
  // refresh.
  AtualizaPedidos(AbreTelaPedidoVenda(this, PkAtual(), 0));
}

void TFaturamentoPedVenda::GeraPedidosOrcamento() {
  // The single text value goes in empty and comes back with the keys of the generated orders; a
  // result of 0 or an empty list ends the action.
  std::vector<TValorRotina> Valores{std::string()};
  if (AbreRotinaNomeadaValores("AbreGeraPedidoOrcamento", this, Valores) == 0) return;
  const std::string Pedidos = std::get<std::string>(Valores.at(0));
  if (Pedidos.empty()) return;
  // The list is read once for each key, which marks them one after another. With "12;15;" both end
  // up marked, if listed, and 15 is the current row.
  for (const std::string& Chave : ChavesDaListaFaturamento(Pedidos))
    if (const int Pk = static_cast<int>(StrToInteiro(Chave)); Pk != 0) AtualizaPedidos(Pk);
  if (LojaFaturamentoSim("EmitirPedidoNaGravacao")) AbreSelEmissaoPedidoVenda(this, 0, Pedidos, false, false);
}

// The current order's payment plan through the order's dialog: confirmed,
// the order, its plan and its commissions recomputed in one transaction of
// the order module; cancelled, nothing is written. The list is read after.
void TFaturamentoPedVenda::DefinePagamento() {
  const int Pk = PkAtual();
  if (Pk == 0) return;
  TKvClientDataSet& P = cdsAtualizacaoPedidoVenda;
  TRegistroPedidoVenda& R = *FRegistroPedido;
  P.Close();
  P.FetchParams();
  P.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
  P.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  for (const char* Filtro : {"iPkVendedor", "iUltimosDias"}) P.Params.ParamByName(Filtro).Value = TValor::Inteiro32(0);
  P.Open();
  if (P.IsEmpty()) return;
  // The nested plan and instalment datasets belong to the order's row, so they are linked after
  // the order is open and before they are used.
  R.LigaAninhados();
  P.Edit();
  TKvClientDataSet& Def = R.cdsDefTituloPedido;
  // An order without a plan gets a first row carrying its net total, so the dialog has something
  // to edit. The row exists on the client until the dialog is confirmed.
  if (Def.IsEmpty()) {
    Def.Append();
    Def.FieldByName("VALORTOTAL").SetAsBCD(P.FieldByName("TOTALLIQUIDO").AsBCD());
    Def.Post();
  }
  if (AbreDefinePagtoPedidoVenda(this, P, Def, R.cdsDefParcelasPedido)) {
    if (P.EmEdicao()) P.Post();
    // The recalculation is passed as a step of the saving transaction. Opening the dataset runs
    // it; it returns nothing that is used here, so it is closed at once.
    P.GravaComTransacao({}, [this, Pk] {
      cdsProcRecalculaComissoes.Close();
      cdsProcRecalculaComissoes.Params.ParamByName("iPkPedido").Value = TValor::Inteiro32(Pk);
      cdsProcRecalculaComissoes.Open();
      cdsProcRecalculaComissoes.Close();
    });
  }
  // Closing also discards the changes still held on the client when the dialog was cancelled.
  P.Close();
  AtualizaPedidos(0);
}

void TFaturamentoPedVenda::ImprimePedidosMarcados() {
  TKvClientDataSet& L = cdsPedidosVenda;
  if (!L.Active()) return;
  // The keys are gathered from the rows, so they follow the list's order by order number: marked
  // keys 7 and 9 give "7;9;". Without marks no dialog opens.
  std::string Pedidos;
  L.DisableControls();
  const TBookmark Atual = L.GetBookmark();
  for (L.First(); !L.Eof(); L.Next())
    if (PedidoMarcadoNaLista(L)) Pedidos += L.FieldByName("PK").AsString() + ";";
  L.VaiParaMarcador(Atual);
  L.EnableControls();
  if (!Pedidos.empty()) AbreSelEmissaoPedidoVenda(this, 0, Pedidos, false, false);
}

void TFaturamentoPedVenda::BtnFaturamentoClick() {
  // With nothing marked the click ends here, without a question and without touching the timer.
  if (Utf8::Apara(FMarcados.Texto()).empty()) return;
  ComTimerParado([this] {
    if (Mensagem("Confirma o Faturamento do(s) Pedido(s) ?", 3, bmSim) != ResultadoModal::Sim) return;
    ExecutaAguardandoMetodo(this, "Gerando Nota Fiscal.", [this] { GeraNotas(); });
    // GeraNotas shows its own error and reports the outcome through FGerado. On failure the marks
    // stay, so the user can try again with the same orders.
    if (!FGerado) return;
    DesmembraNotas();
    ImprimeNotas();
    // The marks are cleared before the refresh because these orders are now invoiced; otherwise
    // any still listed would be marked again.
    DesmarcaTodos();
    AtualizaPedidos(0);
  });
}

// The procedure's invoices, their messages and their authentication
// committed together, or nothing of them.
void TFaturamentoPedVenda::GeraNotas() {
  // The results of an earlier run are cleared first, so a failure cannot cause old invoices to be
  // printed.
  FGerado = false;
  FNotasGeradas.clear();
  // Tells the handler whether there is a transaction to undo, since the start itself may be what
  // raised.
  bool Iniciada = false;
  try {
    cdsProcGeraNotasSaidaPedido.IniciaTransacao();
    Iniciada = true;
    TKvClientDataSet& G = cdsProcGeraNotasSaidaPedido;
    G.Close();
    G.Params.ParamByName("sFK_Pedidos").Value = TValor::Texto(FMarcados.Texto());
    G.Params.ParamByName("iFK_SerieNota").Value = TValor::Inteiro32(LeSerieNota());
    G.Params.ParamByName("dEmissao").Value = TValor::Data(DataFaturamentoAtual());
    G.Open();
    // The key list is read from the first row before the dataset is closed; no row gives an empty
    // list.
    const std::string Notas = G.IsEmpty() ? std::string() : G.FieldByName("sFK_Notas").AsString();
    G.Close();
    CalculaMensagensNotas(cdsCalculaMensagens, Notas);
    if (FModelo22) AutenticaNotas(cdsAutenticacaoDigital, Notas);
    // A refused commit is turned into an exception, so it takes the same path as any other failure
    // and the transaction is undone.
    if (!cdsProcGeraNotasSaidaPedido.ConfirmaTransacao()) throw std::runtime_error(MensagemGravacaoRecusada(G));
    // The members are filled after the commit, so the later steps see only invoices that really
    // exist in the database.
    FNotasGeradas = Notas;
    FGerado = true;
  } catch (const std::exception& E) {
    if (Iniciada) {
      try {
        // A failure of the rollback is swallowed so that the message below still shows the error
        // that caused it.
        cdsProcGeraNotasSaidaPedido.DesfazTransacao();
      } catch (const std::exception&) {
        // The server already ended the transaction.
      }
    }
    Mensagem(E.what(), 1);
  }
}

// Each generated invoice split over the pre-numbered form's invoices, the
// split-off ones printed after the generated ones.
void TFaturamentoPedVenda::DesmembraNotas() {
  // The list to print starts as the generated invoices, which is also the final list when the form
  // is not pre-numbered.
  FNotasImprimir = FNotasGeradas;
  if (cdsConfigFormulario.FieldByName("NFSPRENUMERADA").AsString() != "S") return;
  const int Formulario = cdsConfigFormulario.FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger();
  ExecutaAguardandoMetodo(this, "Quebrando Nota Fiscal de Saida.", [this, Formulario] {
    // The loop walks FNotasGeradas while the new keys go to FNotasImprimir, so a split-off invoice
    // is not split again. If "20;21;" was generated and 20 splits off 22, the list to print
    // becomes "20;21;22;".
    for (const std::string& Chave : ChavesDaListaFaturamento(FNotasGeradas)) {
      const int Nota = static_cast<int>(StrToInteiro(Chave));
      std::string Codigos, Chaves;
      if (Nota == 0 || !DesmembraNotaFiscalFormulario(this, Formulario, Nota, Codigos, Chaves)) continue;
      for (const std::string& Nova : ChavesDaListaFaturamento(Chaves)) FNotasImprimir += Nova + ";";
    }
  });
}

void TFaturamentoPedVenda::ImprimeNotas() {
  const std::vector<std::string> Lista = ChavesDaListaFaturamento(FNotasImprimir);
  if (Lista.empty()) return;
  try {
    ImprimeFormularios(this, "Impressão de Nota Fiscal", Lista,
                       cdsConfigFormulario.FieldByName("FK_CONFIGURACAOFORMULARIOS").AsInteger(), 1, true, false,
                       true, nullptr, false, false);
  } catch (const std::exception& E) {
    // The invoices are already committed when printing starts, so a printing error is shown and
    // goes no further; the caller still clears the marks and refreshes the list.
    Mensagem(E.what(), 1);
  }
}

void AbreFaturamentoPedVenda(TComponent* Dono) {
  // Held by this pointer, so the form is destroyed on each early return and also when a check
  // raises.
  const auto Tela = std::make_unique<TFaturamentoPedVenda>(Dono);
  // The access right first: without it nothing is read.
  if (!Tela->Abre(0)) return;
  Tela->AbrePedidos();
  // Raises to the caller's handler without a series or its print form: no screen.
  Tela->VerificaSerieNota();
  // Done before the form is shown, because its OnShow handler reads the store settings to enable
  // the delivery button.
  RecarregaConfiguracaoLoja();
  // Without an accepted invoicing date the screen is not shown; GeraNotas later uses the current
  // invoicing date as the issue date.
  if (!VerificaDataFaturamento()) return;
  ExibeModal(*Tela);
}

// Abertura sends the opening through AbreFaturamentoPedVenda, so the checks made there also apply
// when the screen is opened by its routine name. The integer arguments are ignored and the result
// is 0.
extern const DefinicaoTela FaturamentoPedVenda{
    .Classe = "TFaturamentoPedVenda",
    .Caption = "Faturamento de Pedidos de Venda",
    .Rotina = "AbreFaturamentoPedVenda",
    .Argumentos = "",
    .Modulo = "DMFaturamentoPedVenda",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturamentoPedVenda(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreFaturamentoPedVenda(Dono);
          return 0;
        },
};
