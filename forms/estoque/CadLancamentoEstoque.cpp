// The stock movement register: the movement with its operation, product,
// quantity and values, its postings per stock (read only), its lots and its
// serial numbers, saved in one server transaction; a generated movement is
// locked, opens its document and posts it again.
#include "forms/estoque/CadLancamentoEstoque.h"

#include <functional>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "forms/estoque/OperacaoFisica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

// A const at namespace scope has internal linkage by default, so extern is what lets other
// translation units refer to the definition at the end of the file.
extern const DefinicaoTela CadLancamentoEstoque;

namespace {

// These two names appear in the detail definitions, in the event table and in the page visibility
// functions; the constants keep the three in step, as a mismatch in a string would not be caught
// by the compiler.
constexpr const char* Lotes = "cdsMovtoLoteProduto";
constexpr const char* Series = "cdsMovtoNumeroSerie";

// The guard of the methods that write fields: an OnChange or OnExit handler can also run while the
// dataset is only browsing, when a write is not allowed.
bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

// A null or non-integer value gives 0, which the callers read as "no key" and so skip the next
// lookup.
int Inteiro(const TValor& V) { return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0; }

// A column the dataset lacks and a null one both give 0, so the same reader serves rows with
// different column sets and 0 means "none" throughout the form.
int Chave(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// A null quantity or value counts as zero, so sums and comparisons need no null test of their own.
TDecimal Decimal(const TField& F) { return F.IsNull() ? TDecimal() : F.AsBCD(); }

// The event table hands over the generic form; the reference cast throws std::bad_cast if it is
// another class, so these handlers belong only to forms built by this definition's factory.
TCadLancamentoEstoque& Lancamento(TTelaGenerica& Tela) { return dynamic_cast<TCadLancamentoEstoque&>(Tela); }

// The field must have a control and that control must be a lookup: the pointer is dereferenced
// untested and another control type throws std::bad_cast.
TKvDbLookupComboBox& Combo(TTelaGenerica& Tela, const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
}

// The master's fields a generated movement keeps.
constexpr const char* CamposGerados[] = {"DataLancamento",   "FK_OpFisicaEstoque", "Documento",
                                         "FK_Entidades",     "FK_GradeProdutos",   "Quantidade",
                                         "FK_UnidadeMedida", "ValorUnitario",      "ValorTotal"};

// It takes the row as a parameter because it has two users: Origens for the master's current row
// and the calculated CalcOrigem field for whichever row is being calculated. Columns the row lacks
// or holds as null stay 0, meaning that the movement has no such origin.
TOrigensLancamento OrigensDaLinha(const TClientDataSet& L) {
  TOrigensLancamento O;
  O.ItensNotaEntrada = Chave(L, "FK_ItensNotaEntrada");
  O.ValorizacaoEstoque = Chave(L, "FK_ValorizacaoEstoque");
  O.ItensNotaFiscalSaida = Chave(L, "FK_ItensNotaFiscalSaida");
  O.ItensRequisicao = Chave(L, "FK_ItensRequisicao");
  O.ItensDevolucaoVenda = Chave(L, "FK_ItensDevolucaoVenda");
  O.LoteLancamentoEstoque = Chave(L, "FK_LoteLancamentoEstoque");
  O.InsumosConsumidos = Chave(L, "FK_InsumosConsumidos");
  O.ApontamentoProducao = Chave(L, "FK_ApontamentoProducao");
  O.ItensCupomFiscal = Chave(L, "FK_ItensCupomFiscal");
  O.ItensPedidoManutencao = Chave(L, "FK_ItensPedidoManutencao");
  O.PkNotaEntrada = Chave(L, "PkNotaEntrada");
  O.PkNotaSaida = Chave(L, "PkNotaSaida");
  O.PkDevolucaoVenda = Chave(L, "PkDevolucaoVenda");
  O.PkRequisicao = Chave(L, "PkRequisicao");
  O.PkOrdemProducao = Chave(L, "PkOrdemProducao");
  O.PkCupomFiscal = Chave(L, "PkCupomFiscal");
  O.PkPedidoManutencao = Chave(L, "PkPedidoManutencao");
  return O;
}

}  // namespace

// The base constructor must have built the controls and details from the definition first, since
// the body looks them up by field and detail name and hangs handlers on them. The handlers capture
// this and references to controls of the form, so they must not be called after the form is gone.
TCadLancamentoEstoque::TCadLancamentoEstoque(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao) {
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  Barra().SetTipoPesquisa(tpIgual);
  // The origin is a calculated text, so its edit accepts no typing and is passed over by the Tab
  // key.
  if (auto* Origem = dynamic_cast<TCustomEdit*>(ControleDoCampo("CalcOrigem"))) {
    Origem->SetReadOnly(true);
    Origem->SetTabStop(false);
  }
  // The lookup holds a GRADEPRODUTO key while the product register is opened by a PRODUTOS key,
  // hence the translation through FK_PRODUTOS. With no product chosen, P is 0 and the register is
  // opened with that.
  Combo(*this, "FK_GradeProdutos").OnClickBtnAdicional = [this](TComponent*, int& Escolhida) {
    const int Grade = Chave(DataSet(), "FK_GradeProdutos");
    const int P = Grade ? Inteiro(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade)) : 0;
    Escolhida = AbreRotinaNomeada("AbreCadProdutos", this, {P, 1});
  };
  // The lot row's quantity: the lots' total within the movement's, an
  // exit's within the lot's balance (and what the stored row took of it).
  auto& QtdeLote = dynamic_cast<TKvDbEditNum&>(*Detalhe("Lotes")->Controles.at("QUANTIDADE"));
  // While the handler runs, the field still has the previous quantity and the edit has the typed
  // one. The previous quantity is added to the other rows' total and also passed by itself, so the
  // helper can swap one for the other: with a movement of 10, other lots of 4, a previous 3 and a
  // typed 6, it receives 10, 7, 3 and 6.
  QtdeLote.Kovra()->OnValida = [this, &QtdeLote](TComponent*, bool& Valido) {
    TClientDataSet& L = Detalhe("Lotes")->DataSet;
    if (!Editando(L)) return;
    const int PkLote = Chave(L, "FK_LoteProduto");
    // What the row had already taken counts only against the lot it was taken from. An inserted
    // row, or one moved to another lot, has taken nothing from this lot, so Gravada stays zero for
    // it.
    const bool MesmoLote =
        L.State() == TDataSetState::dsEdit && Inteiro(L.FieldByName("FK_LoteProduto").OldValue()) == PkLote;
    // The old value is null when no quantity was there before; its type is tested so that only a
    // real decimal is converted, and otherwise zero is used.
    const TValor Antes = L.FieldByName("Quantidade").OldValue();
    const TDecimal Gravada = MesmoLote && Antes.Tipo() == TTipoValor::Decimal ? Antes.ComoDecimal() : TDecimal();
    const TDecimal Anterior = Decimal(L.FieldByName("Quantidade"));
    const TRecusaLote Recusa =
        ConfereQuantidadeLote(PrimeiroLancamento() != "S", Quantidade(), TotalLotes(true) + Anterior, Anterior,
                              QtdeLote.LeAsBCD(), SaldoLote(PkLote), Gravada);
    if (Recusa == TRecusaLote::Nenhuma) return;
    Mensagem(MensagemRecusaLote(Recusa), 1);
    Valido = false;
  };
  auto& Produto = Combo(*this, "FK_GradeProdutos");
  // The text on entry is the baseline that ConfereTrocaProduto compares with on exit and restores
  // if the user declines the change. EncadeiaEvento is used here rather than an assignment to the
  // event.
  EncadeiaEvento(Produto.OnEnter, [this, &Produto] { ProdutoAnterior = Produto.LeText(); });
  EncadeiaEvento(Produto.OnExit, [this] { ConfereTrocaProduto(); });
  // A lot chosen: on leaving its lookup with another text.
  auto& Lote = dynamic_cast<TKvDbLookupComboBox&>(*Detalhe("Lotes")->Controles.at("FK_LOTEPRODUTO"));
  EncadeiaEvento(Lote.OnEnter, [this, &Lote] { LoteAnterior = Lote.LeText(); });
  // With an unchanged text nothing runs, so a quantity typed by hand survives a mere pass through
  // the lookup; LoteEscolhido would replace it with its own proposal.
  EncadeiaEvento(Lote.OnExit, [this, &Lote] {
    if (Lote.LeText() != LoteAnterior) LoteEscolhido();
  });
  // The handlers already on the bar are copied by value before being replaced. Capturing the bar's
  // members by reference instead would make each new handler call itself without end.
  const auto Edicao = Barra().OnAfterModoEdicao, Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    // The earlier handler runs first so that TravaGerado, coming last, decides the state of the
    // fields of a generated movement.
    if (Edicao) Edicao(S);
    AtualizaBotoes();
    TravaGerado();
  };
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* S) {
    // Consultation mode needs only the buttons brought up to date; the field lock is recomputed at
    // the next entry into edit mode.
    if (Consulta) Consulta(S);
    AtualizaBotoes();
  };
}

// Nothing is cached: each call reads the current row, so the answer follows the cursor.
TOrigensLancamento TCadLancamentoEstoque::Origens() { return OrigensDaLinha(DataSet()); }

// With no operation chosen the helper is asked for key 0. Callers test for "S" in the lot checks
// and for "E" in the default unit, so any other answer is treated as not an exit by the first and
// takes the exit unit in the second.
std::string TCadLancamentoEstoque::PrimeiroLancamento() {
  return PrimeiroLancamentoDaOperacao(Chave(DataSet(), "FK_OpFisicaEstoque"));
}

int TCadLancamentoEstoque::EstoqueLcto1() { return EstoqueLcto1DaOperacao(Chave(DataSet(), "FK_OpFisicaEstoque")); }

// Goes from the movement's GRADEPRODUTO key to the product and reads the named flag column there.
// Only the text "S" means yes; no product, a null flag or any other value means no. Each call
// repeats both lookups, so callers put cheaper tests before it where they can.
bool TCadLancamentoEstoque::ProdutoControla(const char* Coluna) {
  const int Grade = Chave(DataSet(), "FK_GradeProdutos");
  const int P = Grade ? Inteiro(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade)) : 0;
  const TValor V = P ? ValorCampoPorPk("PRODUTOS", Coluna, P) : TValor();
  return V.Tipo() == TTipoValor::Texto && V.ComoTexto() == "S";
}

// The balance is not queried: it is taken from the row on which the lot lookup's own dataset
// stands. If that dataset is closed, stands on another lot or has no SALDO column, the result is
// zero, which a caller cannot tell from a lot with no balance.
TDecimal TCadLancamentoEstoque::SaldoLote(int PkLote) {
  if (PkLote == 0) return TDecimal();
  TKvDbLookupComboBox& Lote = dynamic_cast<TKvDbLookupComboBox&>(*Detalhe("Lotes")->Controles.at("FK_LOTEPRODUTO"));
  const TClientDataSet& Dados = Lote.Dados();
  if (!Dados.Active() || Chave(Dados, "PK") != PkLote || !Dados.FindField("SALDO")) return TDecimal();
  return Decimal(Dados.FieldByName("SALDO"));
}

// Uses the decimal places of the store settings, so the settings must be read again before it, as
// the OnShow handler does. A control that is missing or is not a numeric edit is passed over.
void TCadLancamentoEstoque::MascarasDecimais() {
  const auto Mascara = [](TWinControl* Controle, int Decimais) {
    if (auto* Edit = dynamic_cast<TKvCustomEditNum*>(Controle)) Edit->AtribuiPicture(MascaraNumerica(14, Decimais));
  };
  Mascara(ControleDoCampo("Quantidade"), DecimaisQuantidadesLoja());
  Mascara(Detalhe("Lotes")->Controles.at("QUANTIDADE"), DecimaisQuantidadesLoja());
  Mascara(ControleDoCampo("ValorUnitario"), DecimaisValoresLoja());
  // This reaches the datasets that are open already; those opened later get the same formats from
  // their AfterOpen events.
  for (TClientDataSet* D : {&DataSet(), &Detalhe("Desmenbramento")->DataSet, &Detalhe("Lotes")->DataSet})
    FormatosDecimais(*D);
  // The pictures blank the edits: the controls show the row again.
  DataSet().DisableControls();
  // No code stands between the two calls because the re-enabling itself is what refreshes the
  // bound controls, without moving the cursor or touching the data.
  DataSet().EnableControls();
}

// Columns a dataset lacks are skipped, which lets one function serve the master, the postings and
// the lots. It is static as it needs nothing from the form, only the store settings.
void TCadLancamentoEstoque::FormatosDecimais(TClientDataSet& D) {
  for (const char* Campo : {"Quantidade", "SaldoAnterior", "SaldoAtual"})
    if (TField* F = D.FindField(Campo)) F->DisplayFormat = FormatoDecimais(DecimaisQuantidadesLoja());
  // The average price follows the decimals set for values, not those set for quantities.
  if (TField* F = D.FindField("PrecoMedio")) F->DisplayFormat = FormatoDecimais(DecimaisValoresLoja());
}

// SemAtual asks for the total without the row being typed and matters only while the detail is in
// edit or insert; in browse state every row counts. A closed detail totals zero.
TDecimal TCadLancamentoEstoque::TotalLotes(bool SemAtual) {
  TClientDataSet& L = Detalhe("Lotes")->DataSet;
  if (!L.Active()) return TDecimal();
  // The sum walks a copy because moving the cursor of the real detail would post the row being
  // typed and shift the grid.
  TClientDataSet Copia;
  L.CopiaDadosPara(Copia, !(SemAtual && Editando(L)));
  TDecimal Total;
  for (Copia.First(); !Copia.Eof(); Copia.Next()) Total += Decimal(Copia.FieldByName("Quantidade"));
  return Total;
}

TDecimal TCadLancamentoEstoque::Quantidade() { return Decimal(DataSet().FieldByName("Quantidade")); }

// A detail that is not open counts as having no serial numbers.
int TCadLancamentoEstoque::QuantidadeSeries() {
  TClientDataSet& S = Detalhe("NumeroSerie")->DataSet;
  return S.Active() ? S.RecordCount() : 0;
}

// It depends on both the bar's mode and the current row, so it runs after each scroll and after
// each change of mode. The buttons are on only in mode 0 with a row loaded, since both actions end
// by reading the current record again, which must not happen over an edit in progress.
void TCadLancamentoEstoque::AtualizaBotoes() {
  const bool Consulta = Barra().Modo() == 0 && DataSet().Active() && !DataSet().IsEmpty();
  const TOrigensLancamento O = Origens();
  if (auto* Ir = dynamic_cast<TControl*>(FindComponent("BtnIr"))) Ir->SetEnabled(Consulta && TemOrigem(O));
  if (auto* R = dynamic_cast<TControl*>(FindComponent("BtnReprocessa")))
    R->SetEnabled(Consulta && ReprocessamentoDaOrigem(O).has_value());
}

// Enabled is set in both directions: after a generated movement the same controls must open up
// again for a manual one. Fields outside the list, such as Observacao, are left as they are.
void TCadLancamentoEstoque::TravaGerado() {
  const bool Gerado = LancamentoGerado(Origens());
  for (const char* Campo : CamposGerados)
    if (TWinControl* C = ControleDoCampo(Campo)) C->SetEnabled(!Gerado);
}

// Looks at both stocks of the operation and makes the entity mandatory if either has type 2 or 3.
// For example, a first stock of type 1 and a second of type 3 require it, while 1 and 1 do not. A
// missing operation or stock counts as type 0.
void TCadLancamentoEstoque::OperacaoEscolhida() {
  if (!Editando(DataSet())) return;
  const int Operacao = Chave(DataSet(), "FK_OpFisicaEstoque");
  bool Terceiros = false;
  for (const char* Coluna : {"FK_ESTOQUELCTO1", "FK_ESTOQUELCTO2"}) {
    const int Estoque = Operacao ? Inteiro(ValorCampoPorPk("OPFISICAESTOQUE", Coluna, Operacao)) : 0;
    const int Tipo = Estoque ? Inteiro(ValorCampoPorPk("ESTOQUE", "FK_TIPOESTOQUE", Estoque)) : 0;
    Terceiros = Terceiros || Tipo == 2 || Tipo == 3;
  }
  // The flag is written even when false, so changing to an operation that needs no entity lifts
  // the demand made by the previous one.
  Combo(*this, "FK_Entidades").Kovra()->SetObrigatorio(Terceiros);
  ReestampaLotes();
}

// Lot rows carry the direction and stock that the operation had when they were inserted, so
// another operation would leave them stale. The pending row is settled first because the stamping
// covers the rows of the detail.
void TCadLancamentoEstoque::ReestampaLotes() {
  TClientDataSet& L = Detalhe("Lotes")->DataSet;
  if (!L.Active()) return;
  // A row being typed: dropped while it has no lot, else kept.
  if (Editando(L)) {
    if (L.FieldByName("FK_LoteProduto").IsNull())
      L.Cancel();
    else
      L.Post();
  }
  // Tested after the pending row was settled, as cancelling the only row leaves the detail empty.
  if (L.IsEmpty()) return;
  EstampaLotes(L, PrimeiroLancamento(), EstoqueLcto1());
}

// Copies the product's code and description into the movement's own columns, which the search grid
// shows, and then proposes a unit. Clearing the product changes nothing here.
void TCadLancamentoEstoque::ProdutoEscolhido() {
  TKvClientDataSet& M = DataSet();
  if (!Editando(M)) return;
  const int Grade = Chave(M, "FK_GradeProdutos");
  if (Grade == 0) return;
  M.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  M.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
  UnidadePadrao();
}

// Fills the unit only while it is null, so a unit chosen by the user is kept when the product or
// the quantity changes later. A product with no unit in the chosen column leaves the field null.
void TCadLancamentoEstoque::UnidadePadrao() {
  TKvClientDataSet& M = DataSet();
  const int Grade = Chave(M, "FK_GradeProdutos");
  if (!Editando(M) || Grade == 0 || !M.FieldByName("FK_UnidadeMedida").IsNull()) return;
  const int P = Inteiro(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade));
  // The direction is read at this moment: the purchase unit is proposed if the operation is
  // already known to start with an entry, and the exit unit otherwise, including when no operation
  // is chosen yet.
  const char* Coluna = PrimeiroLancamento() == "E" ? "FK_UNIDADECOMPRA" : "FK_UNIDADESAIDA";
  const int Unidade = P ? Inteiro(ValorCampoPorPk("PRODUTOS", Coluna, P)) : 0;
  if (Unidade) M.FieldByName("FK_UnidadeMedida").SetAsInteger(Unidade);
}

// The lots offered by the lookup depend on the product, so rows picked for the former product
// cannot stay. The question is asked only if the text really changed, during an edit and with lots
// present.
void TCadLancamentoEstoque::ConfereTrocaProduto() {
  TClientDataSet& L = Detalhe("Lotes")->DataSet;
  auto& Produto = Combo(*this, "FK_GradeProdutos");
  if (!Editando(DataSet()) || Produto.LeText() == ProdutoAnterior || !L.Active() || L.IsEmpty()) return;
  if (Mensagem("Ao trocar o produto os Lotes selecionados serão apagados. Confima alteração ?", 3) == mrYes) {
    // Each deletion changes the cursor and the row count, so the loop returns to the first row and
    // stops when the detail is empty instead of stepping with Next.
    while (!L.IsEmpty()) {
      L.First();
      L.Delete();
    }
    return;
  }
  // On refusal the former text goes back and the focus returns to the product. CanFocus is asked
  // first because a hidden or disabled control cannot take the focus.
  Produto.AtribuiText(ProdutoAnterior);
  if (Produto.CanFocus()) FocusControl(&Produto);
}

// Runs when the quantity or the unit value changes, so a total typed by hand stands until one of
// the two changes, and is then replaced.
void TCadLancamentoEstoque::Totaliza() {
  TKvClientDataSet& M = DataSet();
  if (!Editando(M)) return;
  // The product is taken to 2 decimals, so 3 at 1.25 gives 3.75. The field is written only if the
  // result differs, which avoids a needless change of the record.
  const TDecimal Total = TDecimal::Produto(Quantidade(), Decimal(M.FieldByName("ValorUnitario")), 2);
  if (Total != Decimal(M.FieldByName("ValorTotal"))) M.FieldByName("ValorTotal").SetAsBCD(Total);
}

// True means refused, after the message. All rows count here, including one being typed: a
// quantity of 10 with lots of 6 and 4 leaves nothing for another row.
bool TCadLancamentoEstoque::RecusaNovoLote() {
  if (RestanteLotes(Quantidade(), TotalLotes(false)) != TDecimal()) return false;
  Mensagem(MensagemLotesCompletos, 1);
  return true;
}

// Runs in AfterInsert, so the new row is already in insert state and has to be left out of the
// total. The direction and stock set here are also parameters of the lot lookup, which needs them
// to list the lots of that stock.
void TCadLancamentoEstoque::NovoLote() {
  TClientDataSet& L = Detalhe("Lotes")->DataSet;
  L.FieldByName("FK_LancamentoEstoque").SetAsInteger(DataSet().Pk());
  // Proposes what is still to be distributed: with a quantity of 10 and another lot of 6, the new
  // row starts with 4.
  L.FieldByName("Quantidade").SetAsBCD(RestanteLotes(Quantidade(), TotalLotes(true)));
  L.FieldByName("EntradaSaida").SetAsString(PrimeiroLancamento());
  // An operation without a first stock leaves the field null instead of storing key 0.
  if (const int Estoque = EstoqueLcto1()) L.FieldByName("FK_Estoque").SetAsInteger(Estoque);
  L.FieldByName("OrdemLancamento").SetAsInteger(1);
}

// Copies the lot's number and expiry into the row for the grid and proposes a quantity. It
// replaces the quantity set by NovoLote because only now is the lot's balance known.
void TCadLancamentoEstoque::LoteEscolhido() {
  TClientDataSet& L = Detalhe("Lotes")->DataSet;
  const int PkLote = Chave(L, "FK_LoteProduto");
  if (!Editando(L) || PkLote == 0) return;
  L.FieldByName("Numero").SetValue(ValorCampoPorPk("LOTEPRODUTO", "NUMERO", PkLote));
  L.FieldByName("Validade").SetValue(ValorCampoPorPk("LOTEPRODUTO", "VALIDADE", PkLote));
  // The row's own quantity is left out, since it is about to be replaced; counted in, it would
  // reduce the remainder by itself.
  const TDecimal Restante = RestanteLotes(Quantidade(), TotalLotes(true));
  L.FieldByName("Quantidade")
      .SetAsBCD(QuantidadeLoteEscolhido(PrimeiroLancamento() != "S", Restante, SaldoLote(PkLote)));
}

// One serial number stands for one unit, so the count is compared with the quantity: 3 rows for a
// quantity of 3 refuse a fourth. With no quantity typed and no rows, 0 equals 0 and the first one
// is refused too, so the quantity has to come first.
bool TCadLancamentoEstoque::RecusaNovaSerie() {
  if (TDecimal(QuantidadeSeries(), 0) != Quantidade()) return false;
  Mensagem(MensagemSeriesCompletos, 1);
  return true;
}

// Sets only the company and the link to the movement; the product and the origin of each serial
// row are stamped at saving time by ConfereGravacao.
void TCadLancamentoEstoque::NovaSerie() {
  TClientDataSet& S = Detalhe("NumeroSerie")->DataSet;
  S.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  S.FieldByName("FK_LancamentoEstoque").SetAsInteger(DataSet().Pk());
}

// Keeps the number itself beside its key, as the grid shows the text column. Clearing the key
// leaves the previous text in place.
void TCadLancamentoEstoque::SerieEscolhida() {
  TClientDataSet& S = Detalhe("NumeroSerie")->DataSet;
  const int Pk = Chave(S, "FK_NumeroSerieProduto");
  if (Editando(S) && Pk)
    S.FieldByName("NumeroSerie").SetValue(ValorCampoPorPk("NUMEROSERIEPRODUTO", "NUMEROSERIE", Pk));
}

// Runs before the post and returns true when saving may go on. The serial rows are stamped before
// any check, so they stay stamped even if a later check stops the save; the next attempt just
// stamps them again.
bool TCadLancamentoEstoque::ConfereGravacao() {
  TKvClientDataSet& M = DataSet();
  TClientDataSet& S = Detalhe("NumeroSerie")->DataSet;
  if (S.Active() && !S.IsEmpty()) {
    const auto Origem = OrigemNumerosSerie(Origens());
    for (S.First(); !S.Eof(); S.Next()) {
      S.Edit();
      // The product is taken from the movement now, not when the serial was typed, because it may
      // have been changed in between.
      S.FieldByName("FK_GradeProduto").SetValue(M.FieldByName("FK_GradeProdutos").Value());
      // The origin column depends on the kind of document; a movement for which the helper returns
      // none leaves these columns untouched.
      if (Origem) S.FieldByName(Origem->Coluna).SetAsInteger(Origem->Valor);
      S.Post();
    }
  }
  // Either one is enough: a movement of quantity 0 and total 50 passes, as one that changes only
  // the value. Null counts as zero in both.
  if (Quantidade() == TDecimal() && Decimal(M.FieldByName("ValorTotal")) == TDecimal()) {
    Mensagem("Deve ser informada a Quantidade ou o Valor Total do Produto.", 1);
    return false;
  }
  // The page is brought to the front before the message, so the user sees the rows that do not add
  // up. If the component is not found, only the message appears.
  const auto Mostra = [this](const char* Pagina) {
    if (auto* P = dynamic_cast<TTabSheet*>(FindComponent(Pagina))) P->PageControl()->SetActivePage(P);
  };
  // Only a product that controls lots is held to this, and the match must be exact: lots of 6 and
  // 3 for a quantity of 10 stop the save. The row being typed is included in the total.
  if (ProdutoControla("CONTROLALOTEPRODUTO") && TotalLotes(false) != Quantidade()) {
    Mostra("TabLotes");
    Mensagem("Total dos Lotes difere da quantidade lançada.", 1);
    return false;
  }
  // The same exact match for serial numbers, by count; a fractional quantity such as 2.5 can
  // therefore never pass for a product that controls them.
  if (ProdutoControla("CONTROLANUMEROSERIE") && TDecimal(QuantidadeSeries(), 0) != Quantidade()) {
    Mostra("TabNumeroSerie");
    Mensagem("Total de Números de Série difere da quantidade lançada.", 1);
    return false;
  }
  return true;
}

// True means refused, after the message; false lets the bar go on with its own deletion.
bool TCadLancamentoEstoque::RecusaExclusao() {
  if (!LancamentoGerado(Origens())) return false;
  Mensagem(MensagemExclusaoGerado, 1);
  return true;
}

// Does nothing if the movement has no document to open. The record is read again when the routine
// returns, since the document may have been changed there.
void TCadLancamentoEstoque::IrParaOrigem() {
  const auto Abertura = AberturaOrigem(Origens());
  if (!Abertura) return;
  AbreRotinaNomeada(Abertura->Rotina, this,
                    std::vector<TValorRotina>(Abertura->Valores.begin(), Abertura->Valores.end()));
  Barra().AtualizaRegistroAtual();
}

void TCadLancamentoEstoque::Reprocessa() {
  const auto R = ReprocessamentoDaOrigem(Origens());
  if (!R) return;
  // The movement's date is sent as both start and end, so the period given to the procedure is
  // that single day.
  const TValor Data = TValor::Data(DataSet().FieldByName("DataLancamento").AsDateTime());
  bool Gravou = false;
  // The lambda works on locals of this method by reference, and Gravou is read right after the
  // call, so the wait must finish before it returns.
  ExecutaAguardandoMetodo(this, "Reprocessando Lançamentos.", [&] {
    Gravou = ExecutaProcedimentoEstoque(*this, R->Provedor,
                                        {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                         {"dInicial", Data},
                                         {"dFinal", Data},
                                         {"iPkOrigem", TValor::Inteiro32(R->PkOrigem)}});
  });
  // The record is read again only if the procedure reported success; otherwise the screen keeps
  // what it had.
  if (Gravou) Barra().AtualizaRegistroAtual();
}

namespace {

// Existing rows are enough to show the page, so lots remain reachable even if the product no
// longer controls them. They are tested first, which spares the product lookups when there are
// any.
bool VisivelLotes(TTelaGenerica& Tela) {
  TClientDataSet* L = Tela.DataSetPorNome(Lotes);
  return (L && L->Active() && !L->IsEmpty()) || Lancamento(Tela).ProdutoControla("CONTROLALOTEPRODUTO");
}

// Same rule as for lots, with the serial rows and the product's serial flag.
bool VisivelSeries(TTelaGenerica& Tela) {
  TClientDataSet* S = Tela.DataSetPorNome(Series);
  return (S && S->Active() && !S->IsEmpty()) || Lancamento(Tela).ProdutoControla("CONTROLANUMEROSERIE");
}

DefinicaoCampo Valor(const char* Campo, const char* Caption, bool MesmaLinha) {
  return {.Campo = Campo,
          .Caption = Caption,
          .Tipo = TTipoCampo::Numero,
          .Picture = "99.999.999.999,99",
          .MesmaLinha = MesmaLinha};
}

// Takes the definition by value, so the name can be set on a temporary written inside the list of
// fields.
DefinicaoCampo Nomeado(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// Binding is by name: the event keys must match the dataset, field, button and class names
// declared here, and the constructor looks up the "Lotes" detail and its controls by upper-case
// field name. Renaming any of them calls for a change in both places.
extern const DefinicaoTela CadLancamentoEstoque{
    .Classe = "TCadLancamentoEstoque",
    .Caption = "Lançamento de Estoque",
    .Rotina = "AbreCadLancamentoEstoque",
    .Modulo = "DMCadLctoEstoque",
    .Provedor = "dspCadLctoEstoque",
    .DataSet = "cdsLancamentoEstoque",
    .Barra = {.Tabela = "LANCAMENTOESTOQUE",
              .Generator = "G_LANCAMENTOESTOQUE",
              .Numeracao = "LANÇAMENTO ESTOQUE",
              .CampoChave = "Lancamento",
              .RotinaImpressao = "AbreSelRelMovtoEstoque",
              .CamposPesquisa = "Lancamento|Lançamento;Documento|Documento;CodigoProduto|Código do Produto;"
                                "Referencia|Referência;DescricaoProduto|Descrição do Produto;"
                                "CodigoOpFisicaEstoque|Código Operação Estoque;"
                                "DescricaoOpFisicaEstoque|Descrição Operação Estoque;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Lancamento",
                .Caption = "Nº Lcto",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DbENCodigo",
                .Digitos = 9,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               {.Campo = "DataLancamento", .Caption = "Data", .Tipo = TTipoCampo::Data, .Obrigatorio = true,
                .MesmaLinha = true},
               {.Campo = "Documento", .Caption = "Documento", .Tamanho = 15, .MesmaLinha = true},
               Nomeado({.Campo = "FK_OpFisicaEstoque", .Caption = "Operação Física", .Tipo = TTipoCampo::Lookup,
                        .Obrigatorio = true, .Lookup = "OpFisicaEstoqueLancamento"},
                       "DbLCBOpFisica"),
               Nomeado({.Campo = "FK_Entidades", .Caption = "Entidade", .Tipo = TTipoCampo::Lookup,
                        .Lookup = "Entidades"},
                       "DbLCBEntidade"),
               Nomeado({.Campo = "FK_GradeProdutos", .Caption = "Produto", .Tipo = TTipoCampo::Lookup,
                        .Obrigatorio = true, .Lookup = "GradeProdutosLancamento"},
                       "DbLCBCodProduto"),
               Nomeado({.Campo = "Quantidade", .Caption = "Quantidade", .Tipo = TTipoCampo::Numero,
                        .Picture = "99.999.999,999999"},
                       "DbENQuantidade"),
               Nomeado({.Campo = "FK_UnidadeMedida", .Caption = "Unidade", .Tipo = TTipoCampo::Lookup,
                        .Lookup = "UnidadeMedida", .MesmaLinha = true},
                       "DbLCBUnidadeFisica"),
               {.Campo = "ValorUnitario", .Caption = "Valor Unitário", .Tipo = TTipoCampo::Numero,
                .Picture = "99.999.999,999999"},
               Valor("ValorTotal", "Valor Total", true),
               {.Campo = "Observacao", .Caption = "Observação", .Tamanho = 60},
               {.Campo = "CalcOrigem", .Caption = "Origem", .Tamanho = 30}},
    .Grupos = {{.Nome = "GrpValores",
                .Caption = "Valores do Lançamento",
                .Campos = {Valor("ValorDesconto", "Desconto", false), Valor("ValorDespTransp", "Desp. Transp.", true),
                           Valor("ValorIcms", "ICMS", true), Valor("ValorIcmsST", "ICMS ST", false),
                           Valor("ValorIpi", "IPI", true), Valor("ValorPis", "PIS", true),
                           Valor("ValorCofins", "COFINS", false), Valor("ValorDespImportacao", "Desp. Importação", true),
                           Valor("ValorImpImportacao", "Imp. Importação", true)}}},
    .Paginas = {{.Nome = "TabDesmenbramento", .Caption = "Desmenbramento"},
                {.Nome = "TabLotes", .Caption = "Lotes do Produto", .VisivelNoRegistro = VisivelLotes},
                {.Nome = "TabNumeroSerie", .Caption = "Número de Série", .VisivelNoRegistro = VisivelSeries}},
    .Colunas = {{.Campo = "Lancamento", .Titulo = "Nº Lcto", .Largura = 9},
                {.Campo = "DataLancamento", .Titulo = "Data", .Largura = 10},
                {.Campo = "CodigoProduto", .Titulo = "Código Produto", .Largura = 15},
                {.Campo = "Referencia", .Titulo = "Referência", .Largura = 12},
                {.Campo = "DescricaoProduto", .Titulo = "Descrição Produto", .Largura = 30},
                {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                {.Campo = "CodigoUnidade", .Titulo = "Unid. ", .Largura = 6},
                {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                {.Campo = "CodigoOpFisicaEstoque", .Titulo = "Cód.Op.Física", .Largura = 8},
                {.Campo = "DescricaoOpFisicaEstoque", .Titulo = "Descrição Op.Física", .Largura = 20},
                {.Campo = "Documento", .Titulo = "Documento", .Largura = 15},
                {.Campo = "Observacao", .Titulo = "Observação", .Largura = 30}},
    .Detalhes = {{.Nome = "Desmenbramento",
                  .Caption = "Desmenbramento",
                  .DataSet = "cdsDesmenbramento",
                  .CampoAninhado = "QDesmenbramento",
                  .Pagina = "TabDesmenbramento",
                  .SoNavega = true,
                  .Colunas = {{.Campo = "TipoEntradaSaida", .Titulo = "E/S", .Largura = 3},
                              {.Campo = "NomeEstoque", .Titulo = "Estoque", .Largura = 20},
                              {.Campo = "SaldoAnterior", .Titulo = "Saldo Anterior", .Largura = 12},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "SaldoAtual", .Titulo = "Saldo Atual", .Largura = 12},
                              {.Campo = "PrecoMedio", .Titulo = "Preço Médio", .Largura = 12},
                              {.Campo = "ValorTotalEstoque", .Titulo = "Valor Estoque", .Largura = 12},
                              {.Campo = "DescricaoAlternativa", .Titulo = "Produto", .Largura = 25},
                              {.Campo = "UnidadeEstoque", .Titulo = "Unid.", .Largura = 6}}},
                 {.Nome = "Lotes",
                  .Caption = "Lotes do Produto",
                  .DataSet = Lotes,
                  .CampoAninhado = "QMovtoLoteProduto",
                  .Pagina = "TabLotes",
                  .Generator = "G_MOVTOLOTEPRODUTO",
                  .Campos = {{.Campo = "FK_LoteProduto",
                              .Caption = "Lote",
                              .Tipo = TTipoCampo::Lookup,
                              .Nome = "DBLCBLoteProduto",
                              .Obrigatorio = true,
                              .Lookup = "LotesDaGrade",
                              .ParametrosLookup = {{.Parametro = "FK_GRADEPRODUTO", .Campo = "FK_GradeProdutos",
                                                    .DoMestre = true},
                                                   {.Parametro = "ENTRADASAIDA", .Campo = "EntradaSaida"},
                                                   {.Parametro = "FK_ESTOQUE", .Campo = "FK_Estoque"}}},
                             {.Campo = "Quantidade",
                              .Caption = "Quantidade",
                              .Tipo = TTipoCampo::Numero,
                              .Nome = "DBEDQuantidadeLote",
                              .Obrigatorio = true,
                              .Picture = "99.999.999,999999",
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "Numero", .Titulo = "Lote", .Largura = 20},
                              {.Campo = "Validade", .Titulo = "Validade", .Largura = 10},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12}}},
                 {.Nome = "NumeroSerie",
                  .Caption = "Número de Série",
                  .DataSet = Series,
                  .CampoAninhado = "QMovtoNumeroSerie",
                  .Pagina = "TabNumeroSerie",
                  .Generator = "G_MOVTONUMEROSERIEPRODUTO",
                  .Campos = {{.Campo = "FK_NumeroSerieProduto",
                              .Caption = "Número de Série",
                              .Tipo = TTipoCampo::Lookup,
                              .Nome = "DBLCBNumeroSerieProduto",
                              .Obrigatorio = true,
                              .Lookup = "NumerosSerieDaGrade",
                              .ParametrosLookup = {{.Parametro = "FK_GRADEPRODUTO", .Campo = "FK_GradeProdutos",
                                                    .DoMestre = true}}}},
                  .Colunas = {{.Campo = "NumeroSerie", .Titulo = "Número de Série", .Largura = 25},
                              {.Campo = "Identificador", .Titulo = "Identificador", .Largura = 30}}}},
    .Padroes = {},
    .Botoes = {{"BtnIr", "Ir"}, {"BtnReprocessa", "Reprocessa"}},
    .Eventos = {{"cdsLancamentoEstoque", "AfterInsert",
                 [](TTelaGenerica& T) { T.DataSet().FieldByName("DataLancamento").SetAsDateTime(Date()); }},
                {"cdsLancamentoEstoque", "AfterScroll", [](TTelaGenerica& T) { Lancamento(T).AtualizaBotoes(); }},
                {"cdsLancamentoEstoque", "FK_OpFisicaEstoque.OnChange",
                 [](TTelaGenerica& T) { Lancamento(T).OperacaoEscolhida(); }},
                {"cdsLancamentoEstoque", "FK_GradeProdutos.OnChange",
                 [](TTelaGenerica& T) { Lancamento(T).ProdutoEscolhido(); }},
                {"cdsLancamentoEstoque", "Quantidade.OnChange",
                 [](TTelaGenerica& T) {
                   // A change of quantity gives the default unit another chance, useful if the
                   // unit was still null after the product was chosen.
                   Lancamento(T).UnidadePadrao();
                   Lancamento(T).Totaliza();
                 }},
                {"cdsLancamentoEstoque", "ValorUnitario.OnChange", [](TTelaGenerica& T) { Lancamento(T).Totaliza(); }},
                {"BtnGrava", "BeforePost",
                 [](TTelaGenerica& T) {
                   // ConfereGravacao answers true to go on, while the Recusa methods answer true
                   // to stop; hence the negation here and its absence in the handlers below.
                   if (!Lancamento(T).ConfereGravacao()) InterrompeBotao(T, "BtnGrava");
                 }},
                {"BtnExclue", "OnClick",
                 [](TTelaGenerica& T) {
                   if (Lancamento(T).RecusaExclusao()) InterrompeBotao(T, "BtnExclue");
                 }},
                {"BtnInclueLotes", "OnClick",
                 [](TTelaGenerica& T) {
                   // The check sits on the button, ahead of the insertion, so no row is created
                   // and NovoLote does not run when nothing is left to distribute.
                   if (Lancamento(T).RecusaNovoLote()) InterrompeBotao(T, "BtnInclueLotes");
                 }},
                {Lotes, "AfterInsert", [](TTelaGenerica& T) { Lancamento(T).NovoLote(); }},
                {"BtnInclueNumeroSerie", "OnClick",
                 [](TTelaGenerica& T) {
                   if (Lancamento(T).RecusaNovaSerie()) InterrompeBotao(T, "BtnInclueNumeroSerie");
                 }},
                {Series, "AfterInsert", [](TTelaGenerica& T) { Lancamento(T).NovaSerie(); }},
                {Series, "FK_NumeroSerieProduto.OnChange", [](TTelaGenerica& T) { Lancamento(T).SerieEscolhida(); }},
                {"BtnIr", "OnClick", [](TTelaGenerica& T) { Lancamento(T).IrParaOrigem(); }},
                {"BtnReprocessa", "OnClick", [](TTelaGenerica& T) { Lancamento(T).Reprocessa(); }},
                {"TCadLancamentoEstoque", "OnShow",
                 [](TTelaGenerica& T) {
                   // The settings come first because the masks take their number of decimals from
                   // them.
                   RelerConfiguracaoLoja();
                   Lancamento(T).MascarasDecimais();
                 }},
                {"cdsLancamentoEstoque", "AfterOpen",
                 [](TTelaGenerica& T) { TCadLancamentoEstoque::FormatosDecimais(T.DataSet()); }},
                {"cdsDesmenbramento", "AfterOpen",
                 [](TTelaGenerica& T) {
                   // This detail has the balance and average price columns, so here the formats
                   // for quantities and for values both apply.
                   TCadLancamentoEstoque::FormatosDecimais(T.Detalhe("Desmenbramento")->DataSet);
                 }},
                {Lotes, "AfterOpen",
                 [](TTelaGenerica& T) { TCadLancamentoEstoque::FormatosDecimais(T.Detalhe("Lotes")->DataSet); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadLancamentoEstoque(Dono, CadLancamentoEstoque); },
    .Calculados = {{.Campo = "CalcOrigem",
                    .Tamanho = 30,
                    .Calcula = [](const TClientDataSet& L) { return TValor::Texto(TextoOrigem(OrigensDaLinha(L))); }}},
};
