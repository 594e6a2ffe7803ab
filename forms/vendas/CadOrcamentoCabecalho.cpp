// The header fields of the full quotation form (TCadOrcamento) that reach
// the items: a customer changed (its price table, the items re-priced and
// re-taxed, its seller, the credit check of a new quotation, its contact and
// payment terms, its notes), the price table with the currency captions and
// the operation with the items' fiscal data.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "forms/vendas/CadOrcamentoRegras.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace {

namespace LPC = LeiturasPedidoVenda;

// Only "S" counts as yes; an empty setting or any other text is no.
bool LojaCabecalhoSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// A key of the customer's: 0 leaves the field as it is.
void AtribuiDoCliente(TField& Campo, int Chave) {
  if (Chave != 0) Campo.SetAsInteger(Chave);
}

// The customer's default contact (0: none).
int ContatoPadrao(int Cliente) {
  auto Q = ConsultaTela("Vendas.ContatoPadraoDoCliente");
  Q->Params.ParamByName("CLIENTE").Value = TValor::Inteiro32(Cliente);
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("PK").AsInteger();
}

// The price table's currency abbreviation (empty: none).
std::string MoedaDaTabela(int Tabela) {
  // Key 0 is answered without going to the server.
  if (Tabela == 0) return {};
  auto Q = ConsultaTela("Vendas.MoedaDaTabelaPreco");
  Q->Params.ParamByName("TABELA").Value = TValor::Inteiro32(Tabela);
  Q->Abre();
  return Q->IsEmpty() ? std::string() : Q->FieldByName("ABREVIACAO").AsString();
}

// A label belongs to a control when its FocusControl points to it, and only the control's siblings
// are searched. A null control, one without a parent or one without a label gives null, which
// callers must test.
TLabel* RotuloDoControle(TWinControl* Controle) {
  if (!Controle || !Controle->Parent()) return nullptr;
  for (TControl* C : Controle->Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Controle) return L;
  return nullptr;
}

}  // namespace

void TCadOrcamento::LigaCabecalho() {
  TKvClientDataSet& O = DataSet();
  // The customer typed is checked as the lookup's edit is left, which keeps
  // the focus when refused; one taken in place of another changes the rest.
  auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  // Shared by the two handlers below, which outlive this method; a local string captured by
  // reference would be gone by then.
  auto Anterior = std::make_shared<std::string>();
  auto Entra = Cliente->Edit()->OnEnter;
  Cliente->Edit()->OnEnter = [&O, Anterior, Entra](TComponent* S) {
    if (Entra) Entra(S);
    *Anterior = O.FieldByName("FK_ENTIDADES").AsString();
  };
  auto Sai = Cliente->Edit()->OnExit;
  Cliente->Edit()->OnExit = [this, &O, Anterior, Sai](TComponent* S) {
    if (Sai) Sai(S);
    // The check runs at every exit, changed or not. When it refuses, Anterior keeps the old
    // customer: from 5 to a refused 9 and then to 7, the comparison is still with 5 and the change
    // is carried out. On acceptance Anterior is updated before MudaCliente, so leaving again with
    // the same customer does not repeat the work.
    if (!RegrasCadOrcamento::ConfereCliente(*this) || O.FieldByName("FK_ENTIDADES").AsString() == *Anterior) return;
    *Anterior = O.FieldByName("FK_ENTIDADES").AsString();
    MudaCliente();
  };
  auto* Tabela = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_TabelaPreco"));
  AoSairComOutroValor(*Tabela->Edit(), O, "FK_TABELAPRECO", [this, &O](const std::string&) {
    // Leaving the field outside an edit must not rewrite the items' prices.
    if (!O.EmEdicao()) return;
    RecalculaPrecosItens();
    // After the prices, since the totals are summed from the items.
    CalculaTotais(false);
  });
}

void TCadOrcamento::LigaMoedaEOperacao() {
  auto* Tabela = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_TabelaPreco"));
  // Tied to the lookup's display and not to the user's typing, so the captions also follow a table
  // set by code or by another record.
  auto Mostrou = Tabela->OnAfterDisplayEdits;
  Tabela->OnAfterDisplayEdits = [this, Mostrou](TComponent* S) {
    if (Mostrou) Mostrou(S);
    AjustaCaptionsMoeda();
  };
  TKvClientDataSet& O = DataSet();
  auto* Operacao = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_OpNotaFiscal"));
  AoSairComOutroValor(*Operacao->Edit(), O, "FK_OPNOTAFISCAL", [this, &O](const std::string&) {
    if (O.EmEdicao()) RecalculaTributosItens();
  });
}

// Every assignment comes before the items are redone, because their prices depend on the table
// chosen at the top. A key the customer lacks leaves the quotation's present value, except for the
// contact, which is cleared.
void TCadOrcamento::MudaCliente() {
  TKvClientDataSet& O = DataSet();
  const int Cliente = O.FieldByName("FK_ENTIDADES").AsInteger();
  const LPC::TClientePedido C = LPC::ClientePedido(Cliente);
  // The customer's own table wins; without one LeTabelaPreco decides, and if that is 0 too the
  // current table stays.
  if (C.TabelaPrecoVenda != 0) O.FieldByName("FK_TABELAPRECO").SetAsInteger(C.TabelaPrecoVenda);
  else AtribuiDoCliente(O.FieldByName("FK_TABELAPRECO"), LeTabelaPreco());
  if (LojaCabecalhoSim("AtribuiVendedorDoCliente")) AtribuiDoCliente(O.FieldByName("FK_VENDEDORES"), C.Vendedor);
  // Does not interrupt the change: with no credit left the user is told, and the remaining fields
  // and the items are still updated.
  VerificaLimiteCredito();
  const int Contato = UsaContatoPadrao() ? ContatoPadrao(Cliente) : 0;
  if (Contato != 0) {
    O.FieldByName("FK_ENTIDADESCONTATO").SetAsInteger(Contato);
  } else {
    // The lookup forgets the previous customer's contact, which it would write back.
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_EntidadesContato")))
      Lookup->AtribuiValorChave(TValor());
    O.FieldByName("FK_ENTIDADESCONTATO").Clear();
    O.FieldByName("CONTATO").Clear();
  }
  AtribuiDoCliente(O.FieldByName("FK_CONDICAOPAGAMENTO"), C.CondicaoPagamento);
  AtribuiDoCliente(O.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO"), C.TipoPagamentoRecebimento);
  AtribuiDoCliente(O.FieldByName("FK_ENTIDADESTRANSPORTADORA"), C.Transportadora);
  AtribuiDoCliente(O.FieldByName("FK_TIPOFRETE"), C.TipoFrete);
  RefazItensDoCliente();
  // Last, so the notes open over a quotation already brought up to date.
  if (LojaCabecalhoSim("ExibeObsClienteOrcamento")) AbreRotinaNomeada("AbreConObsCliente", this, Cliente);
}

// Prices first: the second call ends with CalculaTotais, which then sums the new prices.
void TCadOrcamento::RefazItensDoCliente() {
  RecalculaPrecosItens();
  RecalculaTributosItens();
}

void TCadOrcamento::VerificaLimiteCredito() {
  TKvClientDataSet& O = DataSet();
  const int Cliente = O.FieldByName("FK_ENTIDADES").AsInteger();
  // Reset before any early return, so that the save never checks against the previous customer's
  // credit.
  CreditoDisponivel = TDecimal(-1, 0);
  if (O.State() != TDataSetState::dsInsert || Cancelando || Cliente == 0 ||
      Cliente == CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger())
    return;
  const bool Exibe = LojaCabecalhoSim("ExibeLimiteCreditoPedido");
  if (!Exibe && !LojaCabecalhoSim("BloqueiaOrcamSemLimiteCredito")) return;
  const double Resposta = AbreConLimiteCredito(this, Cliente, Exibe);
  // A negative answer becomes 0, which keeps -1 free to mean "not read": -35.50 is kept as 0.00
  // and leads to the message, while 150.00 is kept and passes.
  CreditoDisponivel = Resposta < 0 ? TDecimal() : TDecimal::DeDuplo(Resposta, 2);
  if (CreditoDisponivel > TDecimal()) return;
  Mensagem(std::string(RegrasConferenciaPedido::MensagemCreditoExcedido) + LPC::ClientePedido(Cliente).Nome, 2);
  MantemFoco();
}

void TCadOrcamento::ParaCadaItem(const std::function<void()>& Acao) {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  // An item still being edited is left alone and nothing is done for any item, since moving
  // through the rows would disturb the user's entry.
  if (!I.Active() || I.EmEdicao()) return;
  const int Atual = I.RecNo();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    // Acao finds the item in edit and must leave it so, on the same row, for the Post that
    // follows.
    Acao();
    I.Post();
  }
  // The position is restored by row number, which starts at 1; with no current row or fewer rows
  // than before, the cursor is not moved.
  if (Atual > 0 && Atual <= I.RecordCount()) I.SetRecNo(Atual);
}

void TCadOrcamento::RecalculaPrecosItens() {
  ParaCadaItem([this] {
    EntradaItens->LePreco(true);
    // The item's total follows from the price just read, so it comes second.
    EntradaItens->CalculaTotalItem();
  });
}

void TCadOrcamento::RecalculaTributosItens() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  // Repeats the test of ParaCadaItem on purpose: that method returns silently, and without this
  // line the totals would be calculated over items whose taxes were not read again.
  if (!I.Active() || I.EmEdicao()) return;
  ParaCadaItem([this, &I] {
    // A row with no product chosen has no fiscal data to read.
    if (I.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0) EntradaItens->LeInformacoesProduto(true, false);
  });
  CalculaTotais(false);
}

void TCadOrcamento::AjustaCaptionsMoeda() {
  if (!DataSet().Active()) return;
  const std::string Moeda = MoedaDaTabela(DataSet().FieldByName("FK_TABELAPRECO").AsInteger());
  // A table without currency falls back to "Valor Unitário Moeda"; with the abbreviation "US$" the
  // caption is "Valor Unitário US$".
  const std::string Sufixo = Moeda.empty() ? "Moeda" : Moeda;
  // A form without this control gets null from FindComponent, then from the label search, and is
  // passed over.
  if (TLabel* L = RotuloDoControle(dynamic_cast<TWinControl*>(FindComponent("DBEDValorUnitarioMoeda"))))
    L->SetCaption("Valor Unitário " + Sufixo);
  if (TLabel* L = RotuloDoControle(dynamic_cast<TWinControl*>(FindComponent("DBEDValorTotalMoeda"))))
    L->SetCaption("Valor Total " + Sufixo);
}
