// The express order's form: its buttons and keys (F9 to F12 only from the
// product field and without modifiers), the defaults checked at opening,
// the show and the closing question while no order was saved.
#include "forms/balcao/CadPedidoVendaExpresso.h"

#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "regras/vendas/PedidoVenda.h"
#include "Lib/core/LibFuncoesIni.h"

// Runs the express order's form from opening to answer. AbreCadPedidoVendaExpresso builds it,
// checks the store's defaults, shows it modally and returns the saved order's key. The constructor
// binds the order dataset, has the controls created and attaches the handlers; FormShow then fills
// in the seller, customer and order type. While the form is open, Tecla sends the keys to the
// entry and save methods, and FormClose holds the form open until an order was saved or the user
// agrees to cancel.
extern const DefinicaoTela CadPedidoVendaExpresso;

TCadPedidoVendaExpresso::TCadPedidoVendaExpresso(TComponent* Dono, bool FechaAoGravar)
    : TTelaGenerica(Dono, CadPedidoVendaExpresso), FFechaAoGravar(FechaAoGravar) {
  cdsPedidoVenda.RemoteServer = &Modulo();
  cdsPedidoVenda.ProviderName = "dspCadPedidoVenda";
  cdsPedidoVenda.SetIndexFieldNames("NUMEROPEDIDOVENDA");
  // Runs at every open, thus again for each new order. The nested datasets are linked first
  // because the item fields are looked up right after.
  cdsPedidoVenda.AfterOpen = [this](TClientDataSet&) {
    Registro.LigaAninhados();
    // The grid's quantities and unit values at the store's decimals.
    TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
    if (TField* F = I.FindField("QUANTIDADE"))
      F->DisplayFormat = FormatoDecimais(CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger());
    if (TField* F = I.FindField("VALORUNITARIO"))
      F->DisplayFormat = FormatoDecimais(CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger());
  };
  // With the preview on, the form gets each key before the focused control, which is what lets
  // Tecla act on keys pressed inside the product field.
  SetKeyPreview(true);
  CriaEntrada();
  CriaFinanceiro();
  CriaBotoes();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnClose = [this](TComponent*, TCloseAction& Acao) { FormClose(Acao); };
  // Comes after FormShow has set the default customer, so a customer found by telephone replaces
  // it and a search given up leaves it.
  OnAfterShow = [this](TComponent*) { PesquisaClienteTelefone(); };
}

// Deleting a component takes it out of Components(), which ends the loop. Left to the base
// destructor, the controls would outlive cdsPedidoVenda and Registro, since members of a derived
// class are destroyed before its base.
TCadPedidoVendaExpresso::~TCadPedidoVendaExpresso() {
  // The controls go before the datasets they show.
  while (!Components().empty()) delete Components().back();
}

// Precondition: the form has a TBitBtn of this name, as the result of the search is dereferenced
// directly.
TBitBtn& TCadPedidoVendaExpresso::Botao(const char* Nome) const {
  return dynamic_cast<TBitBtn&>(*FindComponent(Nome));
}

// The dialog's row of buttons: the generic "Cancela" kept, its confirmation hidden.
void TCadPedidoVendaExpresso::CriaBotoes() {
  Botao("BtnConfirma").SetVisible(false);
  Botao("BtnConfirma").SetEnabled(false);
  TBitBtn& Cancela = Botao("BtnCancela");
  Cancela.SetCaption("Cancela");
  // Takes Esc away from the button, so Tecla alone decides what Esc does: it closes the form.
  Cancela.SetCancel(false);
  // A form meant for one order closes, passing through the question of FormClose; otherwise the
  // typed order is dropped and the next one starts in the same form.
  Cancela.OnClick = [this](TComponent*) {
    if (FFechaAoGravar) return Close();
    IniciaNovoPedido();
  };
  Botao("BtnPrecos").OnClick = [this](TComponent*) {
    std::vector<TValorRotina> Valores{1, 0};
    // A key of 0 means no product was picked and leaves the field as it was.
    if (const int Produto = AbreRotinaNomeadaValores("AbreConProdutosDisponivelVendas", this, Valores); Produto != 0)
      DBLCBCodProduto->AtribuiValorChave(TValor::Inteiro32(Produto));
    FocaProduto();
  };
  Botao("BtnPedidos").OnClick = [this](TComponent*) {
    // Key 0, no customer, the list view on, not read only.
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", this, {0, 0, 1, 0});
    FocaProduto();
  };
}

bool TCadPedidoVendaExpresso::VerificaPadroesPedido() {
  // The rule answers the message of the first default missing; an empty text means none is.
  const std::string Falta = RegrasPedidoVenda::FaltaPadraoPedidoReduzido(
      LeTabelaPreco(), CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger(),
      CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger());
  if (Falta.empty()) return true;
  Mensagem(Falta, 1);
  return false;
}

void TCadPedidoVendaExpresso::FocaProduto() {
  if (DBLCBCodProduto->CanFocus()) FocusControl(DBLCBCodProduto);
}

void TCadPedidoVendaExpresso::Tecla(uint16_t& Key, TShiftState Shift) {
  // Esc works from any control; the keys below need the focus in the product field.
  if (Key == Teclas::VK_ESCAPE && Shift == 0) {
    Key = 0;
    return Close();
  }
  // Either the lookup or its inner edit can hold the focus, so both are asked.
  if (Shift != 0 || !(DBLCBCodProduto->Focused() || DBLCBCodProduto->Edit()->Focused())) return;
  // Key is not zeroed: Enter or Tab goes on to the field, which then handles the text the scale
  // label was turned into.
  if (Key == Teclas::VK_RETURN || Key == Teclas::VK_TAB) return LeEtiquetaBalanca();
  // Function keys have consecutive codes, so F1 + 8 is F9 and F1 + 11 is F12. Zeroing Key keeps
  // the control from handling it too.
  if (Key == Teclas::VK_F1 + 8) {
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
    // F12 obeys the same enabling as the button, so it cannot save what AtualizaBtnGrava has
    // blocked.
    if (Botao("BtnGrava").Enabled()) BtnGravaClick();
  }
}

void TCadPedidoVendaExpresso::FormClose(TCloseAction& Acao) {
  // Once an order was saved no question is asked. Any answer other than yes sets caNone, which
  // keeps the form open.
  if (FGravado || Mensagem(PerguntaCancelaPedido, 3) == ResultadoModal::Sim) return;
  Acao = caNone;
  FocaProduto();
}

void TCadPedidoVendaExpresso::FormShow() {
  // The seller that SaiVendedor last wrote to the ini file; 0 or no entry leaves the field empty.
  if (const int Vendedor = LeIniInteiro("Client", "PkVendedor", 0); Vendedor != 0) {
    FVendedor = Vendedor;
    DBLCBVendedorUnico->AtribuiValorChave(TValor::Inteiro32(Vendedor));
  }
  MudaCliente(CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger());
  FOperacao = LeiturasPedidoVenda::TipoPedido(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger());
  HabilitaFinanceiro(false);
  AtualizaBtnGrava();
  FocaProduto();
}

int AbreCadPedidoVendaExpresso(TComponent* Dono, int Chave, bool FechaAoGravar) {
  auto Tela = std::make_unique<TCadPedidoVendaExpresso>(Dono, FechaAoGravar);
  if (!Tela->Abre(0)) return 0;
  // The provider answers no order for these parameters: the form starts empty.
  (void)Chave;
  // The settings are read again before the check, so a default configured a moment ago counts.
  RecarregaConfiguracaoLoja();
  if (!Tela->VerificaPadroesPedido()) return 0;
  Tela->ShowModal();
  // Read after the modal loop and before the unique_ptr destroys the form.
  return Tela->Resposta();
}

extern const DefinicaoTela CadPedidoVendaExpresso{
    .Classe = "TCadPedidoVendaExpresso",
    .Caption = "Pedido de Venda Expresso",
    .Rotina = "AbreCadPedidoVendaExpresso",
    .Argumentos = "chave, fecha ao gravar",
    .Modulo = "DMCadPedidoVenda",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Botoes = {{"BtnPrecos", "Consulta"}, {"BtnPedidos", "Pedidos"}},
    .Eventos = {{"TCadPedidoVendaExpresso", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TCadPedidoVendaExpresso&>(Tela).FormShow(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPedidoVendaExpresso(Dono, false); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Valores may be shorter than the two arguments: an empty list gives key 0 and a form
          // that stays open, {0, 1} one that closes when it saves.
          return AbreCadPedidoVendaExpresso(Dono, Valores.empty() ? 0 : Valores[0],
                                            Valores.size() > 1 && Valores[1] != 0);
        },
};
