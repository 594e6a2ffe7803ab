// The open routine checks the desk, its series and settings and the batch's
// user; the form shows the desk closed, open or receiving, its shortcut
// buttons by the F-keys.
#include "forms/balcao/LancamentoCaixa.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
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
#include "regras/balcao/CaixaExpresso.h"

// Declared here for the constructor, which hands it to the base class before the definition at the
// end of the file.
extern const DefinicaoTela LancamentoCaixa;

namespace {

constexpr int LarguraBotaoLancamento = 110, AlturaBotaoLancamento = 31;

// The cash buttons in their column, by name and caption.
const std::pair<const char*, const char*> BotoesLancamentoCaixa[] = {
    {"BtnAbertura", "A&bertura"}, {"BtnAvulso", "A&vulso"},         {"BtnReforco", "&Reforço"},
    {"BtnSangria", "&Sangria"},   {"BtnFechamento", "&Fechamento"}, {"BtnMovimento", "&Movimento"},
    {"BtnSaldos", "Sald&o"}};

// The shortcut buttons, each by its F-key (F2 the first).
const std::pair<const char*, const char*> AtalhosLancamentoCaixa[] = {
    {"BtnClientes", "F2 Cliente"},       {"BtnFornecedores", "F3 Fornecedor"}, {"BtnProdutos", "F4 Produtos"},
    {"BtnEstoque", "F5 Estoque"},        {"BtnPedidos", "F6 Pedidos"},         {"BtnPendentes", "F7 Pendentes"},
    {"BtnReemissaoNF", "F8 Reemite NF"}, {"BtnGeraPedido", "F9 Gera Pedido"},  {"BtnTroca", "F10 Troca"}};

// The containers keep their state when the form's controls are disabled.
const std::vector<std::string> ContainersLancamentoCaixa{"TPanel",       "TGroupBox", "TKvGroupBoxDetalhe",
                                                         "TPageControl", "TTabSheet", "TToolBar"};

}  // namespace

// The base class is built first, so Modulo() can already serve Caixa and Baixas.
// CriaOperacoesCaixa must follow CriaBotoesCaixa and CriaAtalhos, because it looks their buttons
// up by name, and the sizes come last because they read the finished panels.
TLancamentoCaixa::TLancamentoCaixa(TComponent* Dono) : TTelaGenerica(Dono, LancamentoCaixa), Caixa(*this, Modulo()), Baixas(Modulo()) {
  cdsDadosCaixa.RemoteServer = &Modulo();
  cdsDadosCaixa.ProviderName = "dspDadosCaixa";
  Seguranca = new TKvSeguranca(this);
  SetKeyPreview(true);
  CriaBotoesCaixa();
  CriaAtalhos();
  CriaOperacoesCaixa();
  CriaSelecao();
  CriaPlano();
  CriaConfirmacao();
  PanelDados().SetWidth(PCaixa->Width());
  SetClientWidth(PCaixa->Width() + Panel1->Width());
  // The taller of the two columns, the receipt area or the cash buttons, plus the panel of buttons
  // below them.
  const int Altura = std::max(PCaixa->Top() + PCaixa->Height(), Panel1->Height()) +
                     dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height();
  SetClientHeight(std::max(ClientHeight(), Altura));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaForm(Key, Shift); };
}

// The datasets are members and would be destroyed before the base class got to the controls. The
// loop relies on a deleted component leaving the Components list, and takes the last one first.
TLancamentoCaixa::~TLancamentoCaixa() {
  // The controls go before the datasets they show.
  while (!Components().empty()) delete Components().back();
}

// Nome must be that of a button already created on this form. A component of another class makes
// the cast to a reference throw std::bad_cast.
TBitBtn& TLancamentoCaixa::Botao(const char* Nome) const { return dynamic_cast<TBitBtn&>(*FindComponent(Nome)); }

// The status and the cash buttons in a column at the right.
void TLancamentoCaixa::CriaBotoesCaixa() {
  Panel1 = CriaEm<TPanel>(*this, *this, "Panel1");
  Panel1->SetAlign(alRight);
  // Leaves a margin of 8 on both sides of the buttons, which start at 8: 110 + 16 = 126.
  Panel1->SetWidth(LarguraBotaoLancamento + 16);
  ECStatusCaixa = CriaEm<TMemo>(*this, *Panel1, "ECStatusCaixa");
  ECStatusCaixa->SetReadOnly(true);
  ECStatusCaixa->SetTabStop(false);
  ECStatusCaixa->SetParentFont(false);
  ECStatusCaixa->Font()->SetSize(14);
  ECStatusCaixa->Font()->SetBold(true);
  ECStatusCaixa->SetBounds(8, 8, LarguraBotaoLancamento, 56);
  ENSaldoCaixa = CriaEm<TEdit>(*this, *Panel1, "ENSaldoCaixa");
  ENSaldoCaixa->SetReadOnly(true);
  ENSaldoCaixa->SetTabStop(false);
  ENSaldoCaixa->SetBounds(8, 68, LarguraBotaoLancamento, 22);
  // Starts just under the balance box, which ends at 68 + 22 = 90.
  int Topo = 96;
  for (const auto& [Nome, Caption] : BotoesLancamentoCaixa) {
    auto* B = CriaEm<TBitBtn>(*this, *Panel1, Nome);
    B->SetCaption(Caption);
    B->SetBounds(8, Topo, LarguraBotaoLancamento, AlturaBotaoLancamento);
    Topo += AlturaBotaoLancamento + 4;
  }
  // Each button takes 31 + 4 = 35, so the seven move Topo from 96 to 341 and the panel becomes 349
  // high. A new entry in the table makes it grow by itself.
  Panel1->SetHeight(Topo + 8);
}

// The shortcut bar over the selection; each button opens its form, then the
// focus goes back to where the desk starts.
void TLancamentoCaixa::CriaAtalhos() {
  TBAtalhos = CriaEm<TPanel>(*this, PanelDados(), "TBAtalhos");
  TBAtalhos->SetBevelOuter(bvNone);
  int Esquerda = 4;
  for (const auto& [Nome, Caption] : AtalhosLancamentoCaixa) {
    auto* B = CriaEm<TBitBtn>(*this, *TBAtalhos, Nome);
    B->SetCaption(Caption);
    B->SetTabStop(false);
    // The width follows the caption, so the bar's total length comes from the running Esquerda and
    // not from a fixed size.
    const int Largura = LarguraTexto(Caption) + 16;
    B->SetBounds(Esquerda, 2, Largura, 28);
    Esquerda += Largura + 2;
  }
  TBAtalhos->SetBounds(0, 0, Esquerda + 4, 32);
  Botao("BtnClientes").OnClick = [this](TComponent*) { AbreAtalho("AbreCadClientes", {0}); };
  Botao("BtnFornecedores").OnClick = [this](TComponent*) { AbreAtalho("AbreCadFornecedores", {0}); };
  Botao("BtnProdutos").OnClick = [this](TComponent*) { AbreAtalho("AbreCadProdutos", {0, 1}); };
  Botao("BtnEstoque").OnClick = [this](TComponent*) { AbreAtalho("AbreConProdutosDisponivelVendas", {0, 0}); };
  Botao("BtnReemissaoNF").OnClick = [this](TComponent*) {
    // The series is read at the click and not when the form is built, so the routine gets the one
    // in force then.
    AbreAtalho("AbreSelEmissaoNotaSaida", {LeSerieNota(), 0, 0});
  };
  Botao("BtnTroca").OnClick = [this](TComponent*) { AbreAtalho("AbreCadDevolucaoVenda", {0, 1}); };
}

void TLancamentoCaixa::CriaOperacoesCaixa() {
  namespace RCE = RegrasCaixaExpresso;
  // Wraps the operations that leave the desk open: afterwards the balance is shown again and the
  // focus returns to the start. Opening and closing do not use it, since they switch the whole
  // form to another state.
  const auto Operacao = [this](const char* Nome, std::function<void()> Executa) {
    Botao(Nome).OnClick = [this, Executa](TComponent*) {
      Executa();
      MostraSaldoCaixa();
      FocaInicioCaixa();
    };
  };
  Botao("BtnAbertura").OnClick = [this](TComponent*) {
    // The form changes state only when the opening reports success; otherwise it remains as it
    // was.
    if (Caixa.Abertura(cdsDadosCaixa, FPkCaixa)) MostraCaixaAberto();
  };
  Operacao("BtnAvulso", [this] { Caixa.LancamentoAvulso(RCE::Avulso, "Lançamentos Avulsos"); });
  Operacao("BtnReforco", [this] { Caixa.LancamentoAvulso(RCE::Reforco, "Reforço de Caixa"); });
  // The date is taken from the edit at the moment of the click.
  Operacao("BtnSangria", [this] { Caixa.Sangria(EDDataEmissao->LeValorData()); });
  Operacao("BtnMovimento", [this] { Caixa.ConsultaMovimento(); });
  Operacao("BtnSaldos", [this] { Caixa.ResumoSaldos(); });
  // A failed closing leaves the desk open as the database keeps it.
  Botao("BtnFechamento").OnClick = [this](TComponent*) {
    if (Caixa.Fechamento(cdsDadosCaixa, FPkCaixa))
      MostraCaixaFechado();
    else
      MostraSaldoCaixa();
  };
  Botao("BtnPendentes").OnClick = [this](TComponent*) { BtnPendentesClick(); };
}

// The balance is asked for only while a batch is open; without one the box is blank instead of
// showing zero.
void TLancamentoCaixa::MostraSaldoCaixa() {
  ENSaldoCaixa->SetText(Caixa.LoteAberto() ? FormataNumero("#,##0.00", TValor::Decimal(Caixa.Saldo())) : "");
}

// Ignored while a receipt is being prepared.
void TLancamentoCaixa::BtnPendentesClick() {
  // This test is needed because AjustaBotoesCaixa does not disable BtnPendentes during a receipt.
  if (FRecebendo) return;
  Caixa.RecebePendentes(cdsDadosCaixa.FieldByName("Descricao").AsString());
  MostraSaldoCaixa();
  FocaInicioCaixa();
  // What was just received may have brought the cash to its limit. The answer is not used, as no
  // receipt is waiting for it here.
  SangriaPendente();
}

// Opens the routine by its registered name, with the integers converted to the argument type it
// takes, and gives the focus back once the call returns.
void TLancamentoCaixa::AbreAtalho(const char* Rotina, const std::vector<int>& Argumentos) {
  AbreRotinaNomeada(Rotina, this, std::vector<TValorRotina>(Argumentos.begin(), Argumentos.end()));
  FocaInicioCaixa();
}

void TLancamentoCaixa::CarregaDadosCaixa() {
  // FPkCaixa must be set here before CarregaLoteCaixa and the opening or closing use it.
  FPkCaixa = LeCaixaSelecionado();
  // The text is appended to the present caption, so a second call on the same form would append it
  // again.
  SetCaption(Caption() + TOperacoesCaixa::CarregaDadosCaixa(cdsDadosCaixa, FPkCaixa));
}

void TLancamentoCaixa::CarregaLoteCaixa() { Caixa.CarregaDoUsuario(FPkCaixa); }

void TLancamentoCaixa::AplicaDireitos() { Seguranca->AplicaDireitos(); }

// Runs when the form is shown, and counts on the batch and the store settings having been loaded
// by AbreLancamentoCaixa.
void TLancamentoCaixa::FormShow() {
  EDDataEmissao->AtribuiValorData(DataFaturamentoAtual());
  HabilitaEdicao(EDDataEmissao, CampoConfiguracaoLoja("EditaDataEmissaoNF").AsString() == "S");
  MostraGrupoTipoRecebimento(0);
  if (Caixa.LoteAberto())
    MostraCaixaAberto();
  else
    MostraCaixaFechado();
  AjustaLayoutChequeCaixa(*this);
  FAutenticacaoDigital = VerificaSerieCaixaModelo22();
}

// Sets FCaixaAberto, on which FocaInicioCaixa chooses its target, so both state methods call this
// before moving the focus.
void TLancamentoCaixa::MostraSituacaoCaixa(bool Aberto) {
  ECStatusCaixa->SetText(std::string("Caixa\r\n") + (Aberto ? "Aberto" : "Fechado"));
  ECStatusCaixa->Font()->SetColor(Aberto ? clGreen : clRed);
  FCaixaAberto = Aberto;
  MostraSaldoCaixa();
}

// Every control disabled but the containers, the shortcuts again enabled, the opening focused.
void TLancamentoCaixa::MostraCaixaFechado() {
  MostraSituacaoCaixa(false);
  // The general disabling has to come first, or it would undo the two lines after it. The
  // containers are spared because a disabled parent would also block the shortcuts inside it.
  DesabilitaControlesFilhos(this, ContainersLancamentoCaixa);
  HabilitaControlesFilhos(TBAtalhos);
  Botao("BtnAbertura").SetEnabled(true);
  FocaInicioCaixa();
}

void TLancamentoCaixa::MostraCaixaAberto() {
  MostraSituacaoCaixa(true);
  Botao("BtnAbertura").SetEnabled(false);
  // Limited to PCaixa: the cash buttons in the other column are set by AjustaBotoesCaixa.
  DesabilitaControlesFilhos(PCaixa, ContainersLancamentoCaixa);
  HabilitaControlesFilhos(TBAtalhos);
  HabilitaControlesFilhos(PSelecao);
  // Applied after the selection panel is enabled, so that the store's setting has the last word:
  // the date can be edited only with "S".
  HabilitaEdicao(EDDataEmissao, CampoConfiguracaoLoja("EditaDataEmissaoNF").AsString() == "S");
  AjustaBotoesCaixa(false);
  FocaInicioCaixa();
}

// Switches between choosing orders and receiving them. While receiving, the operations that would
// alter or close the batch are blocked and confirm and cancel are available; otherwise it is the
// reverse.
void TLancamentoCaixa::AjustaBotoesCaixa(bool Recebendo) {
  FRecebendo = Recebendo;
  for (const char* Nome : {"BtnAvulso", "BtnSangria", "BtnReforco", "BtnFechamento", "BtnSaldos"})
    Botao(Nome).SetEnabled(!Recebendo);
  // Set in both cases because the closed state had disabled it along with the rest.
  Botao("BtnMovimento").SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) Botao(Nome).SetEnabled(Recebendo);
}

void TLancamentoCaixa::FocaInicioCaixa() {
  TWinControl* Inicio = FCaixaAberto ? static_cast<TWinControl*>(DbLCBPedidos) : &Botao("BtnAbertura");
  // When the target cannot take the focus, it stays where it is.
  if (Inicio->CanFocus()) FocusControl(Inicio);
}

bool TLancamentoCaixa::SangriaPendente() {
  // The withdrawal goes through the button's click, so the balance and focus are updated just as
  // when the user presses it.
  return Caixa.SangriaPendente(cdsDadosCaixa, [this] { Botao("BtnSangria").Click(); });
}

// Without Alt, F2 to F10 press their shortcut button while it can take the
// focus; Esc in the order lookup asks before leaving the desk.
void TLancamentoCaixa::TeclaForm(uint16_t& Key, TShiftState Shift) {
  // The lookup has an inner edit that may hold the focus in its place, so both are tested.
  if (Key == Teclas::VK_ESCAPE && Shift == 0 && (DbLCBPedidos->Focused() || DbLCBPedidos->Edit()->Focused())) {
    Key = 0;
    if (Mensagem(PerguntaAbandonaCaixa, 3) == ResultadoModal::Sim) Close();
    return;
  }
  // Excluding Alt leaves Alt+F4 to the system instead of opening the products. Ctrl and Shift are
  // not excluded.
  if ((Shift & ssAlt) != 0 || Key < Teclas::VK_F1 + 1 || Key > Teclas::VK_F1 + 9) return;
  // The table's order is the key's meaning: F2 gives index 0 and F10 gives 8, the last of the nine
  // entries. Reordering the table changes the keys.
  TBitBtn& B = Botao(AtalhosLancamentoCaixa[Key - Teclas::VK_F1 - 1].first);
  // Cleared before the focus test, so the key is used up even when its button is disabled.
  Key = 0;
  if (B.CanFocus()) B.Click();
}

namespace {

// The order matters: the desk's data supplies the key the batch is loaded by, and the settings are
// reloaded before FormShow reads them. A refused opening or billing date returns before the form
// is shown, and the form, a local object, is destroyed on leaving by whichever path.
void AbreLancamentoCaixa(TComponent* Dono) {
  TLancamentoCaixa Tela(Dono);
  if (!Tela.Abre(0)) return;
  Tela.CarregaDadosCaixa();
  RecarregaConfiguracaoLoja();
  if (!VerificaDataFaturamento()) return;
  Tela.CarregaLoteCaixa();
  Tela.RecriaTemporarios();
  Tela.AplicaDireitos();
  ExibeModal(Tela);
}

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela LancamentoCaixa{
    .Classe = "TLancamentoCaixa",
    .Caption = "Lançamento de Caixa",
    .Rotina = "AbreLancamentoCaixa",
    .Argumentos = "",
    .Modulo = "DMLancamentoCaixa",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Eventos = {{"TLancamentoCaixa", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TLancamentoCaixa&>(Tela).FormShow(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TLancamentoCaixa(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreLancamentoCaixa(Dono);
          return 0;
        },
};
#pragma GCC diagnostic pop
