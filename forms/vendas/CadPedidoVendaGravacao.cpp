// Saving the full order form (TCadPedidoVenda): the checks of "Grava" in
// order, each stopping the save with its message and focus, what every save
// writes before the packet, the order printed after a new one is saved and
// "Imprime".
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/TributosReformaTela.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace {

namespace RCF = RegrasConferenciaPedido;

// Only the exact text "S" turns a setting on; an empty or different value counts as off.
bool ConfiguracaoSimGravacao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The page of the form brought forward.
void MostraPagina(TComponent& Tela, const char* Nome) {
  // A page that does not exist, is no tab sheet or has no page control is passed over silently, so
  // callers need not test for it.
  auto* Pagina = dynamic_cast<TTabSheet*>(Tela.FindComponent(Nome));
  if (Pagina && Pagina->PageControl()) Pagina->PageControl()->SetActivePage(Pagina);
}

// Every item in turn, the current one current again after; an item that
// stops it stays current.
template <typename F>
bool ParaCadaItem(TKvClientDataSet& Itens, F Acao) {
  // A closed or empty set has nothing to refuse, so the walk counts as passed; the lack of items
  // is the business of ConfereItensGravacao.
  if (!Itens.Active() || Itens.IsEmpty()) return true;
  // Remembered by position, so Acao must not insert or delete items during the walk. The position
  // is put back only when all items passed, and the dependent rows read in Acao are those of the
  // item the cursor stands on.
  const int Atual = Itens.RecNo();
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    if (!Acao()) return false;
  Itens.SetRecNo(Atual);
  return true;
}

// Adds up one column over the rows of the set. A closed set gives zero. The cursor is left past
// the last row, so a caller that needs its place must restore it.
TDecimal Soma(TKvClientDataSet& D, const char* Campo) {
  TDecimal Total;
  if (!D.Active()) return Total;
  for (D.First(); !D.Eof(); D.Next()) Total += D.FieldByName(Campo).AsBCD();
  return Total;
}

}  // namespace

// Gathers the figures for the credit rule, which returns a message when it refuses and nothing
// when it agrees. The decision itself lies in the rule; here the customer's limit is brought to
// two decimals and the shop's default customer is marked as such.
bool TCadPedidoVenda::ConfereCreditoGravacao() {
  TKvClientDataSet& P = DataSet();
  const int Cliente = P.FieldByName("FK_ENTIDADES").AsInteger();
  const auto Recusa = RCF::RecusaCredito(
      {.Bloqueia = ConfiguracaoSimGravacao("BloqueiaPedidoSemLimiteCredito"),
       .LimiteCredito =
           Cliente != 0 ? TDecimal::DeDuplo(LeiturasPedidoVenda::ClientePedido(Cliente).LimiteCredito, 2) : TDecimal(),
       .ClientePadrao = Cliente == CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger(),
       .Disponivel = CreditoDisponivel,
       .TotalLiquido = P.FieldByName("TOTALLIQUIDO").AsBCD()});
  if (!Recusa) return true;
  Mensagem(*Recusa, 1);
  return false;
}

// Runs before the checks that walk the items, since those pass when there are none.
bool TCadPedidoVenda::ConfereItensGravacao() {
  if (!Registro.cdsItensPedidoVenda.IsEmpty()) return true;
  Mensagem(RCF::MensagemSemItens, 1);
  return false;
}

// For items with possible grid rows, the grid quantities must add up to the item's quantity. An
// item of 10 with 4 + 5 in its grid stops the save. In place of a message, the item is opened for
// editing and its grid dialog appears.
bool TCadPedidoVenda::ConfereGradesGravacao() {
  if (!ConfiguracaoSimGravacao("LancaItensPedidoVendaPorGrade")) return true;
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  return ParaCadaItem(Itens, [&] {
    if (Itens.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsInteger() == 0) return true;
    if (Soma(Registro.cdsItensPorGrade, "QUANTIDADE") == Itens.FieldByName("QUANTIDADE").AsBCD()) return true;
    // The cursor still stands on the failing item, so the toolbar puts that very item into edit
    // before the dialog writes its rows. False is returned whatever the dialog brought, and the
    // order has to be saved again afterwards.
    TBarDItensPedido->BotaoAltera()->Click();
    LancaGradeItem();
    return false;
  });
}

// Repeats at the order's save what ConfereNumerosSerieItem checks at the item's, but without
// offering the dialog: one message and the save stops, with the failing item current.
bool TCadPedidoVenda::ConfereNumerosSerieGravacao() {
  if (!ConfiguracaoSimGravacao("UsaNumeroSerieVendas")) return true;
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  return ParaCadaItem(Itens, [&] {
    if (Itens.FieldByName("CONTROLANUMEROSERIE").AsString() != "S") return true;
    const TDecimal Numeros(Registro.cdsMovtoNumeroSerie.Active() ? Registro.cdsMovtoNumeroSerie.RecordCount() : 0, 0);
    if (Numeros == Itens.FieldByName("QUANTIDADE").AsBCD()) return true;
    Mensagem("Quantidade dos Número Séries diferente da Quantidade do Item.", 1);
    return false;
  });
}

bool TCadPedidoVenda::ConfereVendedorGravacao() {
  // The single seller's lookup is a required control, which the toolbar checks.
  auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabVendedores"));
  // TbVendedores exists only with a list of sellers. An empty list is refused only if its page is
  // there and visible and the setting demands a seller; a user who cannot see the page is not
  // stopped by it.
  if (!TbVendedores || !Registro.cdsVendedores.IsEmpty() || !Pagina || !Pagina->TabVisible() ||
      !ConfiguracaoSimGravacao("VendedorObrigatorioPedidoNota"))
    return true;
  Mensagem(RCF::MensagemVendedorObrigatorio, 1);
  // The page comes forward first, because a control on a hidden page cannot take the focus.
  MostraPagina(*this, "TabVendedores");
  FocusControl(TbVendedores->BotaoInclue());
  return false;
}

// Checks the payment plan in two cases. Without installments, the order is refused if it generates
// a plan, has a total other than zero and installments are mandatory. With installments, their
// values are judged against the net total by the rule. An order that generates no plan passes
// either way.
bool TCadPedidoVenda::ConferePlanoGravacao() {
  TKvClientDataSet& Parcelas = Registro.cdsDefParcelasPedido;
  const TDecimal Total = DataSet().FieldByName("TOTALLIQUIDO").AsBCD();
  std::string Recusa;
  if (!Parcelas.Active() || Parcelas.IsEmpty()) {
    TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
    // With no installments left, the title definition has nothing to describe, so its rows are
    // removed. This happens before the verdict and stays done even if the save is then refused.
    if (Def.Active())
      while (!Def.IsEmpty()) Def.Delete();
    if (GeraPlano() && !Total.EhZero() && ParcelamentoObrigatorio()) Recusa = RCF::MensagemSemParcelamento;
  } else if (GeraPlano()) {
    std::vector<TDecimal> Valores;
    // The values are collected by walking the set, so the user's place in the grid is remembered
    // and put back.
    const int Atual = Parcelas.RecNo();
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) Valores.push_back(Parcelas.FieldByName("VALOR").AsBCD());
    Parcelas.SetRecNo(Atual);
    Recusa = RCF::RecusaParcelas(Valores, Total).value_or("");
  }
  if (Recusa.empty()) return true;
  Mensagem(Recusa, 1);
  MostraPagina(*this, "TabDefinicaoPagamento");
  if (DBLCFK_CondicaoPagamento && DBLCFK_CondicaoPagamento->Edit())
    FocusControl(DBLCFK_CondicaoPagamento->Edit());
  return false;
}

// The items' IBS, CBS and IS and the order's totals; a missing rate stops the save.
bool TCadPedidoVenda::ConfereTributosReformaGravacao() {
  const auto Recusa = CalculaTributosReformaTela(DataSet(), Registro.cdsItensPedidoVenda);
  if (!Recusa) return true;
  Mensagem(*Recusa, 1);
  return false;
}

// Used when the shop does not work with delivery schedules: each item gets a first delivery row
// for its whole quantity, so an item of 12 has one planned delivery of 12. The date is the order's
// delivery date or, when that is null, its issue date.
void TCadPedidoVenda::EntregaPorItem() {
  TKvClientDataSet& P = DataSet();
  const TDateTime Data =
      P.FieldByName("DATAENTREGA").IsNull() ? P.FieldByName("DATAEMISSAO").AsDateTime() : P.FieldByName("DATAENTREGA").AsDateTime();
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& Entregas = Registro.cdsPrazoEntregaItens;
  ParaCadaItem(Itens, [&] {
    // An existing first row is rewritten and a new one made only when there is none, so saving the
    // order again does not add rows.
    Entregas.First();
    if (Entregas.IsEmpty()) {
      Entregas.Append();
      Entregas.FieldByName("CODIGOENTREGA").SetAsInteger(1);
    } else {
      Entregas.Edit();
    }
    Entregas.FieldByName("QUANTIDADEPREVISTA").SetAsFloat(Itens.FieldByName("QUANTIDADE").AsFloat());
    Entregas.FieldByName("DATAPREVISTA").SetAsDateTime(Data);
    Entregas.Post();
    // True for every item, so the walk goes to the end and returns to the item that was current.
    return true;
  });
}

// The checks run from left to right and end at the first refusal, so the user sees one problem at
// a time. The order matters, because some of them also change data or open an item.
void TCadPedidoVenda::ConfereGravacao() {
  auto* Grava = Barra().BotaoGrava();
  const bool Passa = ConfereCreditoGravacao() && ConfereItensGravacao() && ConfereGradesGravacao() &&
                     ConfereNumerosSerieGravacao() && ConfereVendedorGravacao() && ConferePlanoGravacao() &&
                     ConfereTributosReformaGravacao();
  if (!Passa) return Grava->InterrompeProcesso();
  // Written only after all checks have passed, so a refused save leaves the delivery rows as they
  // were.
  if (!ConfiguracaoSimGravacao("PrazoEntregaSaida")) EntregaPorItem();
  FinalizaMensagem();
}

void TCadPedidoVenda::FinalizaMensagem() {
  TField& Texto = DataSet().FieldByName("MENSAGEM");
  // A blank message is left untouched; any other gets one space at its end each time this runs.
  if (!TextoVazio(Texto.AsString())) Texto.SetAsString(Texto.AsString() + " ");
}

// To be called after the save. NovoPedidoIniciado is read before it is cleared, and it is cleared
// whether or not the order prints, so a later save of the same order does not print it again.
void TCadPedidoVenda::PedidoGravado() {
  const bool Imprime = NovoPedidoIniciado && ConfiguracaoSimGravacao("EmitirPedidoNaGravacao");
  NovoPedidoIniciado = false;
  if (Imprime) ImprimePedido(true);
}

void TCadPedidoVenda::ImprimePedido(bool Direto) {
  const int Chave = DataSet().FieldByName("PK").AsInteger();
  // A key of zero means there is no stored order to print.
  if (Chave == 0) return;
  // Key, no list, not closing after printing, printing directly or not.
  AbreRotinaNomeada("AbreSelEmissaoPedidoVenda", this, {Chave, 0, 0, Direto ? 1 : 0});
}
