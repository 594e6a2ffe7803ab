// Saving the full quotation form (TCadOrcamento): the checks of "Grava" in
// order, each stopping the save with its message, the quotation printed
// after a new one is saved, and the buttons and menus that lead to the other
// quotation screens through the catalogue of open routines.
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadOrcamentoRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "regras/vendas/ConferenciaPedido.h"
#include "regras/vendas/TotaisOrcamento.h"

namespace {

namespace RTO = RegrasTotaisOrcamento;

// Only an exact "S" counts as yes; an empty column or a lower-case "s" is a no.
bool LojaGravacaoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

// Joins the save button to its two ends: the checks run on the click, and OrcamentoGravado after
// it. Both handlers are assigned outright, without calling one set earlier, so whatever else must
// run on these events has to wrap them after this method.
void TCadOrcamento::LigaGravacao() {
  // A saved quotation is shown; the next one starts only by "Inclue".
  Barra().SetInclusaoEmLote(false);
  Barra().BotaoGrava()->OnClick = [this](TComponent*) { ConfereGravacao(); };
  Barra().BotaoGrava()->OnAfterClick = [this](TComponent*) { OrcamentoGravado(); };
  if (TCustomButton* Imprime = Barra().BotaoImprime())
    Imprime->OnClick = [this](TComponent*) {
      // The quotation reprinted from the toolbar passes false, so the print window isn't told to
      // close afterwards, unlike the printing that follows a save.
      if (!DataSet().IsEmpty()) ImprimeOrcamento(false);
    };
  // The customer's notes, at the end of the customer's name.
  auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  // The button sits beside the edit showing the customer's name when the lookup has one, otherwise
  // beside the lookup itself.
  TWinControl* Nome = Cliente->EditAssociado() ? static_cast<TWinControl*>(Cliente->EditAssociado()) : Cliente;
  constexpr int LarguraObs = 40;
  // The name gives up the button's width and the gap, so the right edge stays put: a name at 100
  // with width 300 shrinks to 256, and the button runs from 360 to 400. A lookup without a name
  // edit keeps its width, and the button goes after it.
  if (Nome != Cliente) Nome->SetWidth(Nome->Width() - LarguraObs - 4);
  BtnObsCliente = Botao(*this, "BtnObsCliente", "Obs");
  BtnObsCliente->SetParent(Nome->Parent());
  BtnObsCliente->SetBounds(Nome->Left() + Nome->Width() + 4, Nome->Top(), LarguraObs, Nome->Height());
  BtnObsCliente->SetHint("Observações do Cliente");
  BtnObsCliente->OnClick = [this](TComponent*) {
    if (const int Cliente = DataSet().FieldByName("FK_ENTIDADES").AsInteger(); Cliente != 0)
      AbreRotinaNomeada("AbreConObsCliente", this, Cliente);
  };
}

// Needs BtnTributacao and the item toolbar to exist already. It must come before CriaNumerosSerie,
// which places its button beside the BtnFormacaoPreco created here.
void TCadOrcamento::CriaMenus() {
  // The key is read when a menu item or button is clicked, not when the menus are built, so it
  // follows the current quotation. The handlers hold a copy of this function, which outlives the
  // method.
  const auto Chave = [this] { return DataSet().FieldByName("PK").AsInteger(); };
  auto* Gera = Cria<TPopupMenu>(*this, "pmGeraOrcamento");
  AcrescentaItemMenu(*this, *Gera, "imDuplicaOrcamento", "Duplica Orçamento", [this, Chave] {
    if (DataSet().IsEmpty()) return;
    Barra().AtualizaRegistroAtual();
    // The routine returns the key of the new quotation, and the form moves to it. A return of 0
    // leaves the current one on screen.
    if (const int Nova = AbreRotinaNomeada("AbreSelDuplicaOrcamento", this, Chave()); Nova != 0)
      Barra().VaiParaRegistro(Nova, true);
  });
  AcrescentaItemMenu(*this, *Gera, "imOrcamentoExterno", "Orçamento Externo", [this] {
    // Needs no current quotation, so there is no empty test here, and the routine is opened with
    // an empty argument list.
    if (const int Nova = AbreRotinaNomeada("AbreImportaOrcamentoExterno", this, std::vector<TValorRotina>{}); Nova != 0)
      Barra().VaiParaRegistro(Nova, true);
  });
  auto* Outras = Cria<TPopupMenu>(*this, "pmOutrasOpcoes");
  AcrescentaItemMenu(*this, *Outras, "imMudaSituacaoOrcamento", "Muda a Situação do Orçamento", [this, Chave] {
    if (DataSet().IsEmpty()) return;
    AbreRotinaNomeada("AbreMudaStatusOrcamento", this, Chave());
    // The other screen works on the quotation by its key, so the record is loaded again to show
    // its new situation. This happens whatever the routine returns.
    Barra().CarregaRegistroAtual(false, false);
  });
  AcrescentaItemMenu(*this, *Outras, "imInformacoesNFDevolucao", "Informações para Nota Fiscal de Devolução",
                    [this, Chave] {
                      if (!DataSet().IsEmpty()) AbreRotinaNomeada("AbreManInformacoesNFDevolucao", this, {Chave(), 0});
                    });
  BtnGeraOrcamento = dynamic_cast<TButton*>(FindComponent("BtnGeraOrcamento"));
  BtnGeraOrcamento->OnClick = [this, Gera](TComponent*) { MostraMenuBotao(BtnGeraOrcamento, Gera); };
  BtnOutrasOpcoes = dynamic_cast<TButton*>(FindComponent("BtnOutrasOpcoes"));
  BtnOutrasOpcoes->OnClick = [this, Outras](TComponent*) { MostraMenuBotao(BtnOutrasOpcoes, Outras); };

  BtnFormacaoPreco = Botao(*this, "BtnFormacaoPreco", "Form.Preço");
  BtnFormacaoPreco->SetParent(BtnTributacao->Parent());
  BtnFormacaoPreco->SetBounds(BtnTributacao->Left() + BtnTributacao->Width() + 8, BtnTributacao->Top(), 100,
                              BtnTributacao->Height());
  BtnFormacaoPreco->OnClick = [this, Chave](TComponent*) {
    TKvClientDataSet& Itens = Registro.cdsItensOrcamento;
    // The price formation takes both the quotation's key and the current item's, so it needs an
    // open item dataset with a row. Active is tested before IsEmpty.
    if (DataSet().IsEmpty() || !Itens.Active() || Itens.IsEmpty()) return;
    AbreRotinaNomeada("AbreCadFormacaoPrecoOrcamento", this, {Chave(), Itens.FieldByName("PK").AsInteger()});
  };
  // The item's buttons: the tax dialog on the item edited too, the price formation only while browsing the items.
  const auto ModoItens = [this](TNotifyEvent& Modo, bool Consulta) {
    // Wraps the handler already on the event instead of replacing it, and calls it first, so the
    // states set below win over the ones it may have set for these two buttons.
    Modo = [this, Antes = Modo, Consulta](TComponent* S) {
      if (Antes) Antes(S);
      BtnTributacao->SetEnabled(true);
      BtnFormacaoPreco->SetEnabled(Consulta);
    };
  };
  ModoItens(TBarDItensOrcamento->OnAfterModoConsulta, true);
  ModoItens(TBarDItensOrcamento->OnAfterModoEdicao, false);
}

// Gathers the facts and leaves the decision to RecusaCreditoOrcamento, which returns a message
// when it refuses and nothing when it accepts. The available credit is read from CreditoDisponivel
// and isn't worked out again here, so it must already belong to the current customer.
bool TCadOrcamento::ValidaLimiteCredito() {
  TKvClientDataSet& O = DataSet();
  const int Cliente = O.FieldByName("FK_ENTIDADES").AsInteger();
  const auto Recusa = RTO::RecusaCreditoOrcamento(
      {.Bloqueia = LojaGravacaoSim("BloqueiaOrcamSemLimiteCredito"),
       .TemCliente = Cliente != 0,
       .ClientePadrao = Cliente == CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger(),
       .Disponivel = CreditoDisponivel,
       .TotalPagar = O.FieldByName("TOTALPAGAR").AsBCD()});
  if (!Recusa) return true;
  Mensagem(*Recusa, 1);
  return false;
}

// Walks the items because both serial-number tests look at the current one, so the cursor has to
// move. The first item that differs ends the walk; an item without serial control passes without
// being counted.
bool TCadOrcamento::ConfereItensGravacao() {
  TKvClientDataSet& Itens = Registro.cdsItensOrcamento;
  const int Atual = Itens.RecNo();
  bool Confere = true;
  for (Itens.First(); Confere && !Itens.Eof(); Itens.Next()) Confere = !ItemUsaNumeroSerie() || NumerosSerieConferem();
  if (Confere) {
    // Back to the item that was current before the walk. A position of 0 or less means there was
    // no such item.
    if (Atual > 0) Itens.SetRecNo(Atual);
    return true;
  }
  Mensagem("Quantidade dos Número Séries diferente da Quantidade do Item.", 1);
  return false;
}

// An operation that keeps no payment plan has no instalments to check and passes at once.
// Otherwise the values of the whole plan are collected and compared with the total to pay by the
// rule shared with the order's checks, which returns the message of a refusal.
bool TCadOrcamento::ConfereParcelas() {
  if (!OperacaoMantemPlano()) return true;
  TKvClientDataSet& Plano = Registro.cdsDefinicaoPagamento;
  std::vector<TDecimal> Valores;
  for (Plano.First(); !Plano.Eof(); Plano.Next()) Valores.push_back(Plano.FieldByName("VALOR").AsBCD());
  Plano.First();
  const auto Recusa = RegrasConferenciaPedido::RecusaParcelas(Valores, DataSet().FieldByName("TOTALPAGAR").AsBCD());
  if (!Recusa) return true;
  Mensagem(*Recusa, 1);
  // After the message, the payment page is brought forward before the focus goes to the payment
  // condition. A page or control that isn't found is skipped, and the save is refused all the
  // same.
  auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabDefinicaoPagamento"));
  if (Pagina && Pagina->PageControl()) Pagina->PageControl()->SetActivePage(Pagina);
  if (auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_CondicaoPagamento")))
    FocusControl(Condicao->Edit());
  return false;
}

// The checks run in a fixed order: credit, presence of items, serial numbers, instalments. The
// first to fail skips the rest, so a single refusal is shown. InterrompeProcesso is what tells the
// button to stop, so every refusal must reach it.
void TCadOrcamento::ConfereGravacao() {
  bool Passa = ValidaLimiteCredito();
  if (Passa && Registro.cdsItensOrcamento.IsEmpty()) {
    Mensagem(RTO::MensagemSemItensOrcamento, 1);
    Passa = false;
  }
  Passa = Passa && ConfereItensGravacao() && ConfereParcelas();
  if (!Passa) Barra().BotaoGrava()->InterrompeProcesso();
}

void TCadOrcamento::OrcamentoGravado() {
  // The flag is read before it is cleared, so the automatic printing happens on the first save of
  // a new quotation and not when it is changed and saved again. It is cleared even when the store
  // doesn't print on saving.
  const bool Imprime = NovoOrcamentoIniciado && LojaGravacaoSim("EmitirOrcamentoNaGravacao");
  NovoOrcamentoIniciado = false;
  if (Imprime) ImprimeOrcamento(true);
}

void TCadOrcamento::ImprimeOrcamento(bool FechaAposImprimir) {
  const int Chave = DataSet().FieldByName("PK").AsInteger();
  // A key of 0 means there is no stored quotation to print.
  if (Chave == 0) return;
  // Key, no list, closing after printing or not.
  AbreRotinaNomeada("AbreSelEmissaoOrcamento", this, {Chave, 0, FechaAposImprimir ? 1 : 0});
}
