// The open routine checks the desk, its series and settings and the batch's
// user; the form shows the desk closed or open and opens the batch with its
// money.
#include "forms/balcao/CaixaExpresso.h"
#include "forms/faturamento/TributacaoNFSaida.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/CaixaExpresso.h"

// Needed before the constructor, which passes the table to the base class; the definition at the
// end names the class and its opening routine.
extern const DefinicaoTela CaixaExpresso;

namespace {

constexpr int LarguraBotaoCaixa = 110, AlturaBotaoCaixa = 31;

// The cash buttons in their column, by name and caption.
const std::pair<const char*, const char*> BotoesCaixa[] = {
    {"BtnAbertura", "A&bertura"}, {"BtnAvulso", "A&vulso"},       {"BtnSangria", "&Sangria"},
    {"BtnReforco", "&Reforço"},   {"BtnMovimento", "&Movimento"}, {"BtnFechamento", "&Fechamento"},
    {"BtnSaldo", "Sald&o"},       {"BtnPendentes", "Pendentes"},  {"BtnDesfazVenda", "Desfaz Venda"}};

}  // namespace

// Modulo() is already used for these members, which works because the base class part is built
// before them.
TCaixaExpresso::TCaixaExpresso(TComponent* Dono)
    : TTelaGenerica(Dono, CaixaExpresso), Caixa(*this, Modulo()), Baixas(Modulo()) {
  cdsDadosCaixa.RemoteServer = &Modulo();
  cdsDadosCaixa.ProviderName = "dspDadosCaixa";
  cdsAutenticacaoDigital.RemoteServer = &Modulo();
  cdsAutenticacaoDigital.ProviderName = "dspAutenticacaoDigital";
  ShCPrcedures.ParentConnection = Modulo().ParentConnection;
  ShCPrcedures.ChildName = "DMProcedures";
  Seguranca = new TKvSeguranca(this);
  SetKeyPreview(true);
  CriaCaixa();
  CriaVenda();
  CriaRecebimento();
  CriaOperacoes();
  // Sizes are taken from panels made by the Cria calls, so those must come first.
  PanelDados().SetWidth(PVenda->Width());
  SetClientWidth(PVenda->Width() + PBotoesCaixa->Width());
  // The taller of the sale side and the button column decides, plus the strip of the form's own
  // buttons; the window is never made smaller than it was.
  const int Altura = std::max(PCaixa->Top() + PCaixa->Height(), PBotoesCaixa->Height()) +
                     dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height();
  SetClientHeight(std::max(ClientHeight(), Altura));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaForm(Key, Shift); };
  OnClose = [this](TComponent*, TCloseAction& Acao) { FormClose(Acao); };
}

// Deleting a component takes it out of its owner's list, which is what ends this loop. It works
// from the back, and the dataset members are still alive while it runs.
TCaixaExpresso::~TCaixaExpresso() {
  // The controls go before the datasets they show.
  while (!Components().empty()) delete Components().back();
}

// Finds the base form's buttons as well as those created here. A control of another class ends in
// std::bad_cast.
TBitBtn& TCaixaExpresso::Botao(const char* Nome) const { return dynamic_cast<TBitBtn&>(*FindComponent(Nome)); }

// The status and the cash buttons in a column at the right of the sale.
void TCaixaExpresso::CriaCaixa() {
  PBotoesCaixa = CriaEm<TPanel>(*this, *this, "PBotoesCaixa");
  PBotoesCaixa->SetAlign(alRight);
  PBotoesCaixa->SetWidth(LarguraBotaoCaixa + 16);
  ECStatusCaixa = CriaEm<TMemo>(*this, *PBotoesCaixa, "ECStatusCaixa");
  ECStatusCaixa->SetReadOnly(true);
  ECStatusCaixa->SetTabStop(false);
  ECStatusCaixa->SetParentFont(false);
  ECStatusCaixa->Font()->SetSize(14);
  ECStatusCaixa->Font()->SetBold(true);
  ECStatusCaixa->SetBounds(8, 8, LarguraBotaoCaixa, 56);
  ENSaldoCaixa = CriaEm<TEdit>(*this, *PBotoesCaixa, "ENSaldoCaixa");
  ENSaldoCaixa->SetReadOnly(true);
  ENSaldoCaixa->SetTabStop(false);
  ENSaldoCaixa->SetBounds(8, 68, LarguraBotaoCaixa, 22);
  int Topo = 96;
  // EntraEstado finds these buttons again by name, so a renamed entry must be changed there too.
  for (const auto& [Nome, Caption] : BotoesCaixa) {
    auto* B = CriaEm<TBitBtn>(*this, *PBotoesCaixa, Nome);
    B->SetCaption(Caption);
    B->SetBounds(8, Topo, LarguraBotaoCaixa, AlturaBotaoCaixa);
    Topo += AlturaBotaoCaixa + 4;
  }
  Botao("BtnAbertura").OnClick = [this](TComponent*) { BtnAberturaClick(); };
  Botao("BtnDesfazVenda").OnClick = [this](TComponent*) { DesfazVenda(); };
  // Nine buttons of 31 with gaps of 4 take Topo from 96 to 411, so the panel is 419 high.
  PBotoesCaixa->SetHeight(Topo + 8);
}

// Must run before CarregaLote, which loads the batch of the desk whose key is stored here. The
// desk's text is appended to the caption, so a second call would append it again.
void TCaixaExpresso::Inicia() {
  FPkCaixa = LeCaixaSelecionado();
  SetCaption(Caption() + TOperacoesCaixa::CarregaDadosCaixa(cdsDadosCaixa, FPkCaixa));
}

bool TCaixaExpresso::CarregaLote() {
  // The settings are read again first, so the checks after it work on current values and not on
  // those cached earlier.
  RecarregaConfiguracaoLoja();
  // A date not accepted stops here, before the batch is loaded and the rights are applied.
  if (!VerificaDataFaturamento()) return false;
  Caixa.CarregaDoUsuario(FPkCaixa);
  Seguranca->AplicaDireitos();
  return true;
}

void TCaixaExpresso::FormShow() {
  // Settings and layout are prepared first and the state is entered last, because entering it
  // enables the panels and moves the focus.
  FAutenticacaoDigital = VerificaSerieCaixaModelo22();
  FOperacaoTributacao = OperacaoTributacaoNFSaida(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger());
  HabilitaDescontos();
  AjustaLayoutCheque();
  ReabreVenda();
  // Comes after ReabreVenda, so the store's default customer is set on the sale just reset.
  DbLCBCliente->AtribuiValorChave(TValor::Inteiro32(CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger()));
  // 0 is also the default for a missing entry and means that the station has no fixed seller.
  if (const int Vendedor = LeIniInteiro("Client", "PkVendedor", 0); Vendedor != 0)
    DBLCBVendedorUnico->AtribuiValorChave(TValor::Inteiro32(Vendedor));
  // The batch loaded before the form was shown decides the first state, so a desk already open
  // goes straight to selling.
  EntraEstado(Caixa.LoteAberto() ? TEstadoCaixa::Aberto : TEstadoCaixa::Fechado);
}

// From the product field only, without Shift, Ctrl or Alt: Esc closes the
// form, F9 opens the customer, F10 the seller, F11 the quantity, F12 receives.
void TCaixaExpresso::TeclaForm(uint16_t& Key, TShiftState Shift) {
  // The focus may sit on the lookup or on the edit inside it, so both are tested. Function keys
  // have consecutive codes, which makes VK_F1 + 8 the F9 key.
  if (Shift != 0 || !(DBLCBCodProduto->Focused() || DBLCBCodProduto->Edit()->Focused())) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Close();
  } else if (Key == Teclas::VK_F1 + 8) {
    Key = 0;
    AbreCliente();
  } else if (Key == Teclas::VK_F1 + 9) {
    Key = 0;
    AbreVendedor();
  } else if (Key == Teclas::VK_F1 + 10) {
    Key = 0;
    AbreQuantidade();
  } else if (Key == Teclas::VK_F1 + 11) {
    Key = 0;
    // F12 follows the button's own state, so an empty sale cannot be received; the key is consumed
    // in either case.
    if (BtnRecebimento->Enabled()) BtnRecebimentoClick();
  }
}

// The one place that sets FEstado here and, with it, which controls work. Closed leaves only the
// opening among the cash buttons, open gives the sale and the cash operations, and receiving locks
// the sale, enables the payment panel and keeps only BtnMovimento of that column.
void TCaixaExpresso::EntraEstado(TEstadoCaixa Estado) {
  FEstado = Estado;
  const bool Aberto = Estado != TEstadoCaixa::Fechado, Recebendo = Estado == TEstadoCaixa::Recebendo;
  PVenda->SetEnabled(Aberto && !Recebendo);
  PCaixa->SetEnabled(Recebendo);
  ECStatusCaixa->SetText(std::string("Caixa\n") + (Aberto ? "Aberto" : "Fechado"));
  ECStatusCaixa->Font()->SetColor(Aberto ? clGreen : clRed);
  MostraSaldo();
  Botao("BtnAbertura").SetEnabled(!Aberto);
  for (const char* Nome : {"BtnAvulso", "BtnSangria", "BtnReforco", "BtnFechamento", "BtnSaldo", "BtnPendentes",
                           "BtnDesfazVenda"})
    Botao(Nome).SetEnabled(Aberto && !Recebendo);
  Botao("BtnMovimento").SetEnabled(Aberto);
  // Entering any state disables the confirmation, even receiving, so it has to be enabled
  // separately once the payments allow it.
  Botao("BtnConfirma").SetEnabled(false);
  for (const char* Nome : {"BtnCancela", "BtnVoltaVenda"}) Botao(Nome).SetEnabled(Recebendo);
  // Besides an open desk it takes an active invoice with at least one item. Active is tested
  // first, so the items are not looked at without an invoice.
  BtnRecebimento->SetEnabled(Aberto && !Recebendo && cdsNotaFiscalSaida.Active() && !cdsItensNotaFiscalSaida.IsEmpty());
  // When receiving, the focus is not set here; the other two states put it on the product or on
  // the opening button.
  if (Recebendo) return;
  FocusControl(Aberto ? static_cast<TWinControl*>(DBLCBCodProduto) : &Botao("BtnAbertura"));
}

void TCaixaExpresso::MostraSaldo() {
  // Without an open batch the field is left blank, so that it does not look like a balance of
  // zero.
  ENSaldoCaixa->SetText(Caixa.LoteAberto() ? FormataNumero("#,##0.00", TValor::Decimal(Caixa.Saldo())) : "");
}

void TCaixaExpresso::BtnAberturaClick() {
  // An opening that returns false leaves the state as it was, with the desk still shown as closed.
  if (Caixa.Abertura(cdsDadosCaixa, FPkCaixa)) EntraEstado(TEstadoCaixa::Aberto);
}

// The undo dialog of a sale by its invoice; the batch's money read again after it.
void TCaixaExpresso::DesfazVenda() {
  AbreRotinaNomeada("AbreDesfazVendaCaixaPorNF", this, 0);
  // The undo works outside this form's datasets, so the balance is read again whether or not a
  // sale was undone.
  Caixa.ReleSaldo();
  MostraSaldo();
}

// Only a yes lets the form close; any other answer turns the action into caNone.
void TCaixaExpresso::FormClose(TCloseAction& Acao) {
  if (Mensagem(PerguntaCancelaOperacao, 3) == ResultadoModal::Sim) return;
  Acao = caNone;
  // The product field can take the focus only while the sale panel is enabled, which is the open
  // state; when receiving, the focus stays where it is.
  if (FEstado == TEstadoCaixa::Aberto) FocusControl(DBLCBCodProduto);
}

namespace {

// The form lives on the stack, so each early return destroys it before it is ever shown. Inicia
// sets the desk's key that CarregaLote uses, so their order is fixed.
void AbreCaixaExpresso(TComponent* Dono) {
  TCaixaExpresso Tela(Dono);
  if (!Tela.Abre(0)) return;
  Tela.Inicia();
  if (!Tela.CarregaLote()) return;
  ExibeModal(Tela);
}

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela CaixaExpresso{
    .Classe = "TCaixaExpresso",
    .Caption = "Lançamento de Caixa Expresso",
    .Rotina = "AbreCaixaExpresso",
    .Argumentos = "",
    .Modulo = "DMCaixaExpresso",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Botoes = {{"BtnVoltaVenda", "Voltar para Venda"}},
    .Eventos = {{"TCaixaExpresso", "OnShow", [](TTelaGenerica& Tela) { dynamic_cast<TCaixaExpresso&>(Tela).FormShow(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCaixaExpresso(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) {
      // The integer arguments are ignored, and 0 is returned even when a check kept the form from
      // being shown.
      AbreCaixaExpresso(Dono);
      return 0;
    },
};
#pragma GCC diagnostic pop
