// The delivery schedule: a vehicle's trip on a date with its stops, one per
// customer with the delivery address, the planned deliveries of sales-order
// items each stop carries (never more than is still to schedule) and the
// packages it takes; stops and items are typed or filled from the order
// selection, and the schedule is printed through its report selection.
#include <functional>
#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/controls/AddMessages.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/ProgramacaoEntrega.h"

// Runs the delivery schedule screen: the definition at the end describes fields, details and
// events, and the class supplies the behaviour those events call. Changing a lookup copies
// descriptions and the balance at once, through OnChange, while questions that may undo the choice
// wait until the control is left. Those exits compare the field with a value kept when the row's
// editing began, so the AfterModoEdicao events must run before them. The two selection buttons
// share another path: an in-memory dataset is emptied, a separate routine is opened, and its rows
// are merged into stops and items. Checks that refuse something either hold the focus or interrupt
// the button's process.
extern const DefinicaoTela CadProgramacaoEntrega;

namespace {

namespace CT = CamposTela;
namespace RPE = RegrasProgramacaoEntrega;

// The stop's address columns and the selection's column each takes.
constexpr const char* EnderecoEntrega[][2] = {
    {"ENDERECO", "CALCENDERECO"}, {"NUMEROENDERECO", "CALCNUMEROENDERECO"},
    {"COMPLEMENTOENDERECO", "CALCCOMPLEMENTOENDERECO"}, {"BAIRRO", "CALCBAIRRO"},
    {"CIDADE", "CALCCIDADE"}, {"UF", "CALCUF"}, {"CEP", "CALCCEP"}};

// Holds the state the definition's free event functions cannot: the address query and the last
// handled customer, order and delivery. The datasets themselves belong to the screen and its
// details and are reached by name, so a detail renamed in the definition must be renamed here too.
class TCadProgramacaoEntrega : public TTelaGenerica {
public:
  // The base constructor receives the definition first, so the body can already look up controls
  // and details by name. Details and lookup controls are dereferenced without a test and must
  // exist in the definition, while the time edit, the print button and the weight edit are
  // optional.
  explicit TCadProgramacaoEntrega(TComponent* Dono) : TTelaGenerica(Dono, CadProgramacaoEntrega) {
    cdsEnderecoEntrega.RemoteServer = &Modulo();
    cdsEnderecoEntrega.ProviderName = "dspEnderecoEntrega";
    // The same check serves both ways of leaving the time: this validation callback, and the Enter
    // and Down keys through SaiHora.
    if (TWinControl* Hora = ControleDoCampo("HORASAIDA"))
      if (TKovraProp* Kovra = KovraDe(*Hora))
        Kovra->OnValida = [this](TComponent*, bool& Valido) { Valido = HoraAceita(); };
    TDetalhe& Entregas = *Detalhe("Entregas");
    TDetalhe& Itens = *Detalhe("ItensEntrega");
    // The three lookups use the exit of the control, not OnChange, because their handlers may ask
    // a question or put the old value back. By then OnChange has already copied the names, the
    // order's data or the balance that belong to the new value.
    SaiComOutroValor(*Entregas.Controles["FK_ENTIDADES"], Entregas.DataSet, "FK_ENTIDADES", FClienteAnterior,
                     [this](const std::string& Anterior) { ClienteTrocado(Anterior); });
    SaiComOutroValor(*Itens.Controles["PKPEDIDOVENDA"], Itens.DataSet, "PKPEDIDOVENDA", FPedidoAnterior,
                     [this](const std::string& Anterior) { PedidoTrocado(Anterior); });
    // The previous delivery is ignored by the handler, since nothing here puts it back. It is kept
    // only to tell whether the delivery changed since the last exit.
    SaiComOutroValor(*Itens.Controles["FK_ENTREGAPEDIDOVENDA"], Itens.DataSet, "FK_ENTREGAPEDIDOVENDA",
                     FEntregaAnterior, [this](const std::string&) { EntregaTrocada(); });
    // Replaces the button's click handler instead of chaining to it, so Imprime alone decides what
    // printing does on this screen.
    if (TCustomButton* BotaoImprime = Barra().BotaoImprime())
      BotaoImprime->OnClick = [this](TComponent*) { Imprime(); };
    // Shown only: the invoice of the stop, the item's balance, emission and product.
    for (const char* Campo : {"CODIGONOTA", "CODSERIENOTA", "DATAEMISSAO"}) HabilitaEdicao(Entregas.Controles[Campo], false);
    // These values come from the order, the delivery or the selection. SALDOAENTREGAR in
    // particular is the limit QuantidadeAceita compares with, so typing over it would change the
    // limit itself.
    for (const char* Campo : {"SALDOAENTREGAR", "DATAEMISSAO", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      HabilitaEdicao(Itens.Controles[Campo], false);
    // A gross weight is never negative.
    if (auto* Peso = dynamic_cast<TKvDbEditNum*>(Detalhe("Volumes")->Controles["PESOBRUTO"]))
      Peso->SetAceitaNegativos(false);
    // Stays last, after the handlers are attached and the read-only fields are set.
    FinalizaCarga();
  }

  // The values the stop and the item had when their editing started, or
  // after the last change their lookups handled.
  void GuardaCliente() { FClienteAnterior = cdsEntregas().FieldByName("FK_ENTIDADES").AsString(); }
  // Order and delivery are taken together, because one item row carries both lookups and each has
  // its own exit comparison. An empty string stands for a field with no value.
  void GuardaItem() {
    FPedidoAnterior = cdsItensEntrega().FieldByName("PKPEDIDOVENDA").AsString();
    FEntregaAnterior = cdsItensEntrega().FieldByName("FK_ENTREGAPEDIDOVENDA").AsString();
  }

  // Leaving the time edit by Enter or Down: a time typed that is not one keeps the focus.
  void SaiHora() {
    TWinControl* Hora = ControleDoCampo("HORASAIDA");
    if (HoraAceita() && Hora) MudaFoco(Hora, true);
  }

  TKvClientDataSet& cdsEntregas() { return Detalhe("Entregas")->DataSet; }
  TKvClientDataSet& cdsItensEntrega() { return Detalhe("ItensEntrega")->DataSet; }
  // This in-memory dataset comes from the definition's Memorias, not from the server. It is
  // dereferenced directly, so its name there must stay the same.
  TKvClientDataSet& cdsSelecaoItens() { return *DataSetPorNome("cdsSelecaoItens"); }

  // The item quantities with the store's outgoing decimals.
  void FormataQuantidades() {
    // Runs each time the schedule's dataset opens. A setting of 3 gives "#0.000", so 2.5 shows
    // three decimals; a null, zero or negative setting gives "#0". The test for N above 0 also
    // keeps a negative number from becoming a huge string length in the cast.
    const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeSaida");
    const int N = Casas.IsNull() ? 0 : Casas.AsInteger();
    if (TField* F = cdsItensEntrega().FindField("QUANTIDADE"))
      F->DisplayFormat = N > 0 ? "#0." + std::string(static_cast<size_t>(N), '0') : "#0";
  }

  // A valid time (hours to 23) or none.
  bool HoraAceita() {
    // Judges the text in the edit, not the field, since the field may not have received what was
    // typed. Outside editing there is nothing to refuse, so the answer is true.
    auto* Hora = dynamic_cast<TCustomEdit*>(ControleDoCampo("HORASAIDA"));
    if (!DataSet().EmEdicao() || !Hora) return true;
    // With the mask 99:99 an edit where nothing was typed may still hold the separator, so
    // emptiness is decided by HoraVazia and not by an empty string. The field is cleared to null,
    // which keeps "no time" distinct from midnight.
    if (HoraVazia(Hora->Text())) {
      DataSet().FieldByName("HORASAIDA").Clear();
      return true;
    }
    if (EhHoraValida(Hora->Text(), true)) return true;
    Mensagem("Hora inválida.", 1);
    return false;
  }

  // The code typed is another schedule's, of any company.
  void ConfereCodigo() {
    if (!DataSet().EmEdicao()) return;
    // When the focus is going to a control placed directly on the main toolbar the check is
    // skipped; otherwise a repeated code would hold the focus and the user could not reach the
    // toolbar's buttons.
    const TWinControl* Destino = ControleEntrando();
    if (Destino && Destino->Parent() == static_cast<TWinControl*>(&Barra())) return;
    if (RecusaCodigoExistente("CODIGO")) MantemFoco();
  }

  // The stop's address from the customer's registered delivery address.
  void RecarregaEndereco() {
    // The stop must already be in edit, as the fields are written without a test. Both callers are
    // in ClienteTrocado, which checks that first.
    TKvClientDataSet& E = cdsEntregas();
    TKvClientDataSet& A = cdsEnderecoEntrega;
    // Closed before the parameter changes, so that opening runs the query again for the new
    // customer. The parameters are fetched from the provider just once, while the list is still
    // empty.
    A.Close();
    if (A.Params.Count() == 0) A.FetchParams();
    A.Params.ParamByName("iPkEntidade").Value = TValor::Inteiro32(E.FieldByName("FK_ENTIDADES").AsInteger());
    A.Abre();
    // A customer without a registered address clears all seven columns, and a null column clears
    // its own field. Nothing of the previous customer's address can therefore remain mixed with
    // the new one.
    const bool Tem = !A.IsEmpty();
    const auto Copia = [&](const char* Campo, const char* Origem) {
      if (Tem && !A.FieldByName(Origem).IsNull())
        E.FieldByName(Campo).SetValue(A.FieldByName(Origem).Value());
      else
        E.FieldByName(Campo).Clear();
    };
    // Three source names differ from the stop's: NUMERO, COMPLEMENTO and SIGLAESTADO. The
    // EnderecoEntrega table cannot serve here, because its second column names the selection's
    // fields.
    Copia("ENDERECO", "ENDERECO");
    Copia("NUMEROENDERECO", "NUMERO");
    Copia("COMPLEMENTOENDERECO", "COMPLEMENTO");
    Copia("BAIRRO", "BAIRRO");
    Copia("CIDADE", "CIDADE");
    Copia("CEP", "CEP");
    Copia("UF", "SIGLAESTADO");
    A.Close();
  }

  // A stop's customer chosen: a stop without one before takes the
  // registered address; another customer asks first when the stop has items
  // or an address, and Não puts the previous customer back.
  void ClienteTrocado(const std::string& Anterior) {
    // Runs when the customer lookup is left with a changed value. For example, a new stop given
    // customer 7 loads the address without asking. Changing 7 to 9 on a stop with an address asks
    // first; Não restores 7 and its name, and Sim deletes the items and loads the address of 9.
    TKvClientDataSet& E = cdsEntregas();
    if (!E.EmEdicao()) return;
    if (E.FieldByName("FK_ENTIDADES").IsNull()) return;
    if (Utf8::Apara(Anterior).empty()) return RecarregaEndereco();
    bool TemEndereco = false;
    for (const auto& C : EnderecoEntrega)
      if (!Utf8::Apara(E.FieldByName(C[0]).AsString()).empty()) TemEndereco = true;
    // The text returned names what would be lost and is also the decision: when it is empty there
    // is nothing to ask and the change goes ahead. Any answer other than 6, the dialog's Yes,
    // counts as a refusal.
    const std::string Linhas = RPE::LinhasTrocaCliente(!cdsItensEntrega().IsEmpty(), TemEndereco);
    if (!Linhas.empty() && Mensagem(std::string(RPE::PerguntaTrocaCliente) + "\r" + Linhas, 3) != 6) {
      // The conversion cannot meet an empty text, because a blank previous customer has already
      // returned above.
      const int Cliente = std::stoi(Anterior);
      E.FieldByName("FK_ENTIDADES").SetAsInteger(Cliente);
      CopiaCliente(Cliente);
      return;
    }
    // The items go because their orders were chosen for the previous customer: the order lookup is
    // filtered by the stop's FK_ENTIDADES.
    cdsItensEntrega().ApagaTodos();
    RecarregaEndereco();
  }

  // Writes the name and code the grid and the stop carry beside the key. It needs the stop in edit
  // and does not touch FK_ENTIDADES, so calling it from that field's OnChange cannot start another
  // change.
  void CopiaCliente(int Cliente) {
    TKvClientDataSet& E = cdsEntregas();
    E.FieldByName("NOMECLIENTE").SetValue(ValorCampoPorPk("ENTIDADES", "NOME", Cliente));
    E.FieldByName("CODIGOCLIENTE").SetValue(ValorCampoPorPk("ENTIDADES", "CODIGO", Cliente));
  }

  // Another order with a delivery chosen: Não puts the order back, Sim
  // clears the delivery.
  void PedidoTrocado(const std::string& Anterior) {
    // With no delivery chosen yet nothing depends on the order, so the change passes without a
    // question.
    TKvClientDataSet& I = cdsItensEntrega();
    if (!I.EmEdicao() || I.FieldByName("FK_ENTREGAPEDIDOVENDA").IsNull()) return;
    if (Mensagem("A troca do \"Pedido\" eliminará o \"Item\" já selecionado. Confirma ?", 3) != 6) {
      if (Utf8::Apara(Anterior).empty())
        I.FieldByName("PKPEDIDOVENDA").Clear();
      else
        I.FieldByName("PKPEDIDOVENDA").SetAsInteger(std::stoi(Anterior));
      // Brings the number and emission back in line with the restored order, since they were
      // overwritten when the other order was chosen.
      CopiaPedido();
      return;
    }
    // All that was copied from the delivery is cleared with its key, so the item cannot show the
    // product or balance of an order it no longer has. QUANTIDADE is kept: once another delivery
    // is chosen, EntregaTrocada asks whether to replace it.
    for (const char* Campo : {"FK_ENTREGAPEDIDOVENDA", "CODIGOITEM", "CODIGOENTREGA", "CODIGOPRODUTO",
                              "DESCRICAOPRODUTO", "CODIGOUNIDADE", "SALDOAENTREGAR"})
      I.FieldByName(Campo).Clear();
  }

  // The chosen order's number and emission.
  void CopiaPedido() {
    // Called by the order's OnChange and again after a refused change. The edit test matters for
    // the first, as a field event may come from a row that cannot be written.
    TKvClientDataSet& I = cdsItensEntrega();
    if (!I.EmEdicao()) return;
    const int Pedido = I.FieldByName("PKPEDIDOVENDA").AsInteger();
    I.FieldByName("NUMEROPEDIDOVENDA").SetValue(ValorCampoPorPk("PEDIDOVENDA", "NUMEROPEDIDOVENDA", Pedido));
    I.FieldByName("DATAEMISSAO").SetValue(ValorCampoPorPk("PEDIDOVENDA", "DATAEMISSAO", Pedido));
  }

  // The chosen delivery's item, product, unit and the balance the item may take.
  void CopiaEntrega() {
    // Takes its values from the row the lookup stands on, so no further query is made. It runs on
    // the delivery's OnChange, before EntregaTrocada reads the balance on exit.
    TKvClientDataSet& I = cdsItensEntrega();
    if (!I.EmEdicao() || I.FieldByName("FK_ENTREGAPEDIDOVENDA").IsNull()) return;
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Detalhe("ItensEntrega")->Controles["FK_ENTREGAPEDIDOVENDA"]);
    if (!Lookup) return;
    TClientDataSet& L = Lookup->Dados();
    const int Entrega = I.FieldByName("FK_ENTREGAPEDIDOVENDA").AsInteger();
    // A key set by code, as PreencheDaSelecao does, may leave the lookup closed or on another row.
    // Without comparing PK, the item would take the product and balance of a different delivery.
    if (!L.Active() || L.IsEmpty() || L.FieldByName("PK").AsInteger() != Entrega) return;
    for (const char* Campo : {"CODIGOITEM", "CODIGOENTREGA", "CODIGOPRODUTO", "DESCRICAOPRODUTO", "CODIGOUNIDADE"})
      I.FieldByName(Campo).SetValue(L.FieldByName(Campo).Value());
    // The lookup's balance alone is not enough for an item already saved, so the rule also
    // receives the delivery and quantity recorded for it, FK_ENTREGAGRAVADA and QUANTIDADEGRAVADA.
    I.FieldByName("SALDOAENTREGAR")
        .SetAsBCD(RPE::SaldoDoItem(L.FieldByName("SALDOAENTREGAR").AsBCD(), Entrega,
                                   I.FieldByName("FK_ENTREGAGRAVADA").AsInteger(),
                                   I.FieldByName("QUANTIDADEGRAVADA").AsBCD()));
  }

  // Another delivery left: a quantity of 0 takes the balance; a typed one asks.
  void EntregaTrocada() {
    TKvClientDataSet& I = cdsItensEntrega();
    if (!I.EmEdicao() || I.FieldByName("FK_ENTREGAPEDIDOVENDA").IsNull()) return;
    TField& Quantidade = I.FieldByName("QUANTIDADE");
    // The order of the tests avoids a needless question: a null or zero quantity takes the balance
    // at once. With a balance of 12, a quantity of 0 becomes 12, while a typed 5 stays 5 unless
    // the answer is Yes.
    if (Quantidade.IsNull() || Quantidade.AsBCD().EhZero() || Mensagem("Reatribui quantidade?", 3) == 6)
      Quantidade.SetAsBCD(I.FieldByName("SALDOAENTREGAR").AsBCD());
  }

  // Shows the message itself and leaves the consequence to the caller: SaiQuantidade holds the
  // focus and ConfereItem stops the save. An item with no delivery is accepted, as there is no
  // balance to compare with.
  bool QuantidadeAceita() {
    TKvClientDataSet& I = cdsItensEntrega();
    if (!I.EmEdicao() || I.FieldByName("FK_ENTREGAPEDIDOVENDA").IsNull()) return true;
    const TDecimal Saldo = I.FieldByName("SALDOAENTREGAR").AsBCD();
    if (RPE::QuantidadeAceita(I.FieldByName("QUANTIDADE").AsBCD(), Saldo)) return true;
    Mensagem(RPE::MensagemSaldoExcedido(Saldo), 1);
    return false;
  }

  // The quantity left above the balance keeps the focus.
  void SaiQuantidade() {
    if (!QuantidadeAceita()) MantemFoco();
  }

  // An item's save refused above the balance.
  void ConfereItem() {
    if (QuantidadeAceita()) return;
    // The save is checked again because the quantity's exit is not the only way to go above the
    // balance: the delivery, and with it the balance, can change after the quantity was typed.
    if (auto* Grava = dynamic_cast<TKvCustomButtonDetalhe*>(FindComponent("BtnGravaItensEntrega")))
      Grava->InterrompeProcesso();
  }

  // "Seleção" of the stops while the schedule is edited and no stop is; of
  // the items while their stop is edited and no item is.
  void HabilitaSelecao(const char* Botao, bool Habilitado) {
    // A name that finds no control, or something that is not one, is ignored.
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao))) B->SetEnabled(Habilitado);
  }

  // An item needs its stop's customer.
  void ConfereClienteDoItem() {
    // Tested before the item is included, because the item's order lookup takes its customer from
    // the stop. Without one, the inclusion is interrupted after the message.
    if (cdsEntregas().Active() && !cdsEntregas().IsEmpty() && !cdsEntregas().FieldByName("FK_ENTIDADES").IsNull())
      return;
    Mensagem("Cliente não definido", 1);
    if (auto* Inclue = dynamic_cast<TKvCustomButtonDetalhe*>(FindComponent("BtnInclueItensEntrega")))
      Inclue->InterrompeProcesso();
  }

  // The order selection for every customer (0) or the current stop's, and
  // the stops and items filled from what it hands back.
  void Selecao(bool DoCliente) {
    // Called with false by the stops' button and true by the items' button. Customer 0 is passed
    // for all customers, so a stop with no customer must be turned away here and not sent on as 0.
    if (!DataSet().EmEdicao()) return;
    int Cliente = 0;
    if (DoCliente) {
      TKvClientDataSet& E = cdsEntregas();
      if (E.IsEmpty() || E.FieldByName("FK_ENTIDADES").IsNull()) {
        Mensagem("Cliente não definido", 1);
        return;
      }
      Cliente = E.FieldByName("FK_ENTIDADES").AsInteger();
    }
    // Emptied before the routine opens, so rows from an earlier selection are not merged again. A
    // result of 0 leaves stops and items as they were.
    cdsSelecaoItens().RecriaVazio();
    if (AbreRotinaNomeada("AbreSelPedidosParaEntrega", this, std::vector<TValorRotina>{Cliente}) == 0) return;
    PreencheDaSelecao();
  }

  // Merges the selection row by row: first the customer's stop is found or created and made
  // current, then the item is found or created under it. The item steps depend on the stop's
  // position, so the two halves cannot be swapped.
  void PreencheDaSelecao() {
    TKvClientDataSet& S = cdsSelecaoItens();
    TKvClientDataSet& E = cdsEntregas();
    TKvClientDataSet& I = cdsItensEntrega();
    // Bound controls are held still while the rows move; each call is matched by an EnableControls
    // after the loop.
    E.DisableControls();
    I.DisableControls();
    for (S.First(); !S.Eof(); S.Next()) {
      const int Cliente = S.FieldByName("CALCFK_ENTIDADES").AsInteger();
      // When the current stop is already this customer's, no search is made. This matters for the
      // items' button, where the stop is still being edited and moving off it would end that edit.
      const bool Atual = !E.IsEmpty() && E.FieldByName("FK_ENTIDADES").AsInteger() == Cliente;
      // The stop its toolbar edits stays in edit; another is posted here.
      const bool EmEdicao = Atual && E.EmEdicao();
      // Three cases: no stop for the customer appends one; a stop found, or current but not in
      // edit, is opened for edit; a stop already in edit is used as it is. Two selected rows of
      // customer 7 therefore share one stop, created by the first.
      if (!Atual && !E.Locate("FK_ENTIDADES", {TValor::Inteiro32(Cliente)}, 0)) {
        E.Append();
        // The key is needed at once, as the items below refer to it. The link to the schedule is
        // not set here because Append fires the stop's AfterInsert event, which writes it.
        E.FieldByName("PK").SetAsInteger(LeGenerator("G_ENTREGAS"));
        E.FieldByName("FK_ENTIDADES").SetAsInteger(Cliente);
        CopiaCliente(Cliente);
      } else if (!EmEdicao) {
        E.Edit();
      }
      // Only a blank ENDERECO takes the selection's address, and then all seven columns are
      // written together. An address already typed is kept, and with several rows for one new stop
      // the first to bring a street decides.
      if (Utf8::Apara(E.FieldByName("ENDERECO").AsString()).empty())
        for (const auto& C : EnderecoEntrega) E.FieldByName(C[0]).SetValue(S.FieldByName(C[1]).Value());
      if (!EmEdicao) E.Post();
      const TValor Entrega = S.FieldByName("CALCFK_ENTREGAPEDIDOVENDA").Value();
      // A delivery already in the stop is updated, not repeated. Its quantity is replaced, not
      // added: an item with 10 selected again with 4 ends with 4.
      if (I.Locate("FK_ENTREGAPEDIDOVENDA", {Entrega}, 0)) {
        I.Edit();
      } else {
        I.Append();
        I.FieldByName("PK").SetAsInteger(LeGenerator("G_ITENSENTREGA"));
        I.FieldByName("FK_ENTREGAS").SetValue(E.FieldByName("PK").Value());
        I.FieldByName("FK_ENTREGAPEDIDOVENDA").SetValue(Entrega);
        // Only a new item needs these copies; one that was found already carries the data of the
        // same delivery.
        for (const auto& [Campo, Origem] :
             {std::pair{"PKPEDIDOVENDA", "CALCFK_PEDIDOVENDA"}, {"NUMEROPEDIDOVENDA", "CALCNUMEROPEDIDOVENDA"},
              {"DESCRICAOPRODUTO", "CALCDESCRICAOPRODUTO"}, {"DATAEMISSAO", "CALCDATAEMISSAO"},
              {"CODIGOPRODUTO", "CALCCODIGOPRODUTO"}, {"CODIGOUNIDADE", "CALCCODIGOUNIDADE"},
              {"CODIGOITEM", "CALCCODIGOITEM"}, {"CODIGOENTREGA", "CALCCODIGOENTREGA"}})
          I.FieldByName(Campo).SetValue(S.FieldByName(Origem).Value());
      }
      I.FieldByName("QUANTIDADE").SetValue(S.FieldByName("CALCQUANTIDADE").Value());
      I.Post();
    }
    I.EnableControls();
    E.EnableControls();
  }

  // Hands the schedule's key to the report selection; with no schedule loaded there is no key to
  // send and nothing opens.
  void Imprime() {
    if (DataSet().IsEmpty()) return;
    AbreRotinaNomeada("AbreSelRelProgramacaoEntrega", this, DataSet().FieldByName("PK").AsInteger());
  }

private:
  // Runs Acao when the lookup is left, while its row is edited, with another
  // value than the one kept in Anterior, which then takes the field's value.
  void SaiComOutroValor(TWinControl& Controle, TKvClientDataSet& D, const char* Campo, std::string& Anterior,
                        std::function<void(const std::string&)> Acao) {
    // Added to the control's existing exit handling. The handler keeps references to the dataset
    // and to the kept value, so both must live as long as the control can fire; the callers pass a
    // detail's dataset and members of this screen.
    EncadeiaEvento(Controle.OnExit, [&D, Campo, &Anterior, Acao = std::move(Acao)] {
      if (!D.Active() || !D.EmEdicao() || D.FieldByName(Campo).AsString() == Anterior) return;
      // A copy is passed on, so the action's argument stays the same even if the kept value is
      // rewritten while the action runs.
      const std::string Valor = Anterior;
      Acao(Valor);
      // Read again from the field because the action may have restored the old value. If 7 was
      // changed to 9 and refused, both sides are 7 again and the next exit asks nothing.
      Anterior = D.FieldByName(Campo).AsString();
    });
  }

  // Opened only for the moment of RecarregaEndereco, which closes it after copying.
  TKvClientDataSet cdsEnderecoEntrega;
  // Kept as text to be compared with AsString, where empty means no value. The exit handlers hold
  // references to these strings, so they must remain members.
  std::string FClienteAnterior, FPedidoAnterior, FEntregaAnterior;
};

// The reference cast throws if the screen is of another class. The definition's Fabrica creates
// this class, which is what lets the events below use it without a test.
TCadProgramacaoEntrega& Programacao(TTelaGenerica& Tela) { return dynamic_cast<TCadProgramacaoEntrega&>(Tela); }

// A new schedule starts with today's date, which the user can still change.
void NovaProgramacao(TTelaGenerica& Tela) { Tela.DataSet().FieldByName("DATA").SetAsDateTime(Date()); }

// A stop, an item or a volume takes its master's key.
void NovoDetalheProgramacao(TTelaGenerica& Tela, const char* Detalhe, const char* Mestre, const char* Campo) {
  // Running after each insert, it covers rows added by the toolbar and by PreencheDaSelecao alike.
  // A null Mestre means the schedule itself, used for stops; items and volumes name "Entregas" and
  // take the key of the current stop.
  TKvClientDataSet& D = Tela.Detalhe(Detalhe)->DataSet;
  TKvClientDataSet& M = Mestre ? Tela.Detalhe(Mestre)->DataSet : Tela.DataSet();
  D.FieldByName(Campo).SetValue(M.FieldByName("PK").Value());
}

// Takes the field description by value and returns it with a control name. Names such as
// DBEDCodigo and DBEDQuantidade are what the events attach to, so changing one here means changing
// it in Eventos.
DefinicaoCampo NomeadoProgramacao(const char* Nome, DefinicaoCampo Campo) {
  Campo.Nome = Nome;
  return Campo;
}

DefinicaoCampo LookupProgramacao(const char* Nome, const char* Campo, const char* Caption, const char* Lookup,
                                 bool Obrigatorio, bool MesmaLinha = false) {
  return NomeadoProgramacao(Nome, CT::Lookup(Campo, Caption, Lookup, Obrigatorio, MesmaLinha));
}

DefinicaoColuna ColunaProgramacao(const char* Campo, const char* Titulo, int Largura) {
  return {.Campo = Campo, .Titulo = Titulo, .Largura = Largura};
}

// For a BCD column the size is the number of decimals, so CalcQuantidade, given 6, holds 18 digits
// with 6 after the point. Names are declared in mixed case but read in capitals, so finding them
// depends on field names ignoring case.
TFieldDef CampoSelecao(const char* Nome, TFieldType Tipo, int Tamanho = 0) {
  TFieldDef D{.Name = Nome, .DataType = Tipo, .Size = Tamanho};
  if (Tipo == TFieldType::ftBCD) D.Precision = 18;
  return D;
}

}  // namespace

// Names tie this description to the class: datasets, details, fields and buttons are looked up by
// the texts written here. Items and volumes name Entregas as their master, and each detail is
// nested in its parent through CampoAninhado.
extern const DefinicaoTela CadProgramacaoEntrega{
    .Classe = "TCadProgramacaoEntrega",
    .Caption = "Programação Entregas",
    .Rotina = "AbreCadProgramacaoEntrega",
    .Modulo = "DmCadProgramacaoEntrega",
    .Provedor = "dspCadProgramacaoEntrega",
    .DataSet = "cdsProgramacaoEntrega",
    .Barra = {.Nome = "TBProgramacaoEntrega",
              .Tabela = "PROGRAMACAOENTREGA",
              .Generator = "G_PROGRAMACAOENTREGA",
              .Numeracao = "PROGRAMAÇÃO ENTREGA",
              .CampoChave = "CODIGO",
              .CamposPesquisa = "Codigo|Código;Data|Data Lançamento;DescricaoVeiculo|Descrição Veículo;"
                                "PlacaVeiculo|Placa Veículo;Motorista|Motorista;DataSaida|Data Saída;"
                                "HoraSaida|Hora Saída;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGO",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DBEDCodigo",
                .Digitos = 4,
                .MensagemCodigoExiste = "Código já existe"},
               NomeadoProgramacao("DBEDData", CT::Obrigatorio(CT::Data("DATA", "Data", true))),
               [] {
                 // The lambda exists because the helper has no argument for TamanhoDigitado; it
                 // builds the field, sets that one value and returns it in place.
                 DefinicaoCampo C =
                     LookupProgramacao("DbLCBVeiculo", "FK_VEICULOS", "Veiculo", "VeiculosProgramacaoEntrega", false, true);
                 C.TamanhoDigitado = 9;
                 return C;
               }(),
               NomeadoProgramacao("DBEDMotorista", CT::Texto("MOTORISTA", "Motorista", 40)),
               NomeadoProgramacao("DBEDDataSaida", CT::Data("DATASAIDA", "Data Saída", true)),
               NomeadoProgramacao("DBEDHoraSaida", CT::Mascara("HORASAIDA", "Hora Saída", 5, "99:99", true))},
    .Paginas = {{.Nome = "TabEntregas", .Caption = "Entregas"},
                {.Nome = "TabItensEntrega", .Caption = "Itens Entrega"},
                {.Nome = "TabVolumes", .Caption = "Volumes"}},
    .Colunas = {ColunaProgramacao("CODIGO", "Código", 7), ColunaProgramacao("DATA", "Data", 10),
                ColunaProgramacao("PLACAVEICULO", "Placa", 8), ColunaProgramacao("DESCRICAOVEICULO", "Veículo", 30),
                ColunaProgramacao("MOTORISTA", "Motorista", 30), ColunaProgramacao("DATASAIDA", "Data Saída", 10),
                ColunaProgramacao("HORASAIDA", "Hora Saída", 8)},
    .Detalhes = {{.Nome = "Entregas",
                  .Caption = "Entregas",
                  .DataSet = "cdsEntregas",
                  .CampoAninhado = "qEntregas",
                  .Pagina = "TabEntregas",
                  .Generator = "G_ENTREGAS",
                  .AlturaGrid = 100,
                  .Campos = {LookupProgramacao("DbLCBCliente", "FK_ENTIDADES", "Cliente", "ClientesProgramacaoEntrega",
                                               true)},
                  .Colunas = {ColunaProgramacao("NOMECLIENTE", "Cliente", 30), ColunaProgramacao("BAIRRO", "Bairro", 15),
                              ColunaProgramacao("ENDERECO", "Endereço", 30),
                              ColunaProgramacao("NUMEROENDERECO", "Número", 6),
                              ColunaProgramacao("COMPLEMENTOENDERECO", "Complemento", 12),
                              ColunaProgramacao("CIDADE", "Cidade", 15), ColunaProgramacao("UF", "UF", 3),
                              ColunaProgramacao("CEP", "CEP", 9), ColunaProgramacao("OBSERVACAO", "Observação", 20)},
                  .Botoes = {{"BtnSelecaoEntregas", "Seleção"}},
                  .Paginas = {{.Nome = "TSDadosAdicionais",
                               .Caption = "Dados Adicionais",
                               .Campos = {NomeadoProgramacao("DBEDEndereco", CT::Texto("ENDERECO", "Endereço", 40)),
                                          NomeadoProgramacao("DBEDNumeroEndereco",
                                                             CT::Texto("NUMEROENDERECO", "Número", 6, true)),
                                          NomeadoProgramacao("DBEDComplementoEndereco",
                                                             CT::Texto("COMPLEMENTOENDERECO", "Complemento", 20, true)),
                                          NomeadoProgramacao("DBEDBairro", CT::Texto("BAIRRO", "Bairro", 20)),
                                          NomeadoProgramacao("DBEDCidade", CT::Texto("CIDADE", "Cidade", 20, true)),
                                          LookupProgramacao("DbLCBUF", "UF", "UF", "SiglasEstados", false, true),
                                          NomeadoProgramacao("DBEDCEP", CT::Mascara("CEP", "CEP", 9, "99999-999", true)),
                                          NomeadoProgramacao("DBEDObservacao",
                                                             CT::Texto("OBSERVACAO", "Observação", 300, false, 60)),
                                          NomeadoProgramacao("DBEDCodigoNota",
                                                             {.Campo = "CODIGONOTA",
                                                              .Caption = "Nota Fiscal",
                                                              .Tipo = TTipoCampo::Numero,
                                                              .Digitos = 9}),
                                          NomeadoProgramacao("DBEDCodSerieNota",
                                                             {.Campo = "CODSERIENOTA",
                                                              .Caption = "Cód.Série",
                                                              .Tipo = TTipoCampo::Numero,
                                                              .Digitos = 4,
                                                              .MesmaLinha = true}),
                                          NomeadoProgramacao("DBEDDataEmissaoNota",
                                                             CT::Data("DATAEMISSAO", "Dt. Emissão", true))}}}},
                 {.Nome = "ItensEntrega",
                  .Caption = "Itens Entrega",
                  .DataSet = "cdsItensEntrega",
                  .CampoAninhado = "qItensEntrega",
                  .Mestre = "Entregas",
                  .Pagina = "TabItensEntrega",
                  .Generator = "G_ITENSENTREGA",
                  .AlturaGrid = 100,
                  .Campos = {{.Campo = "PKPEDIDOVENDA",
                              .Caption = "Pedido",
                              .Tipo = TTipoCampo::Lookup,
                              .Nome = "DBLCBPedidoVenda",
                              .Obrigatorio = true,
                              .Lookup = "PedidosVendaProgramacaoEntrega",
                              .ParametrosLookup = {{.Parametro = "FK_ENTIDADES", .DoMestre = true},
                                                   {.Parametro = "FK_ENTREGAGRAVADA"}}},
                             {.Campo = "FK_ENTREGAPEDIDOVENDA",
                              .Caption = "Item",
                              .Tipo = TTipoCampo::Lookup,
                              .Nome = "DbLCBItensPedido",
                              .Obrigatorio = true,
                              .Lookup = "EntregasPedidoProgramacao",
                              .ParametrosLookup = {{.Parametro = "PKPEDIDOVENDA"}, {.Parametro = "FK_ENTREGAGRAVADA"}},
                              .MesmaLinha = true},
                             NomeadoProgramacao("DBEDQuantidade",
                                                CT::Obrigatorio(CT::Numero("QUANTIDADE", "Quantidade", "99.999,999"))),
                             NomeadoProgramacao("DBEDSaldoAEntregar",
                                                CT::Numero("SALDOAENTREGAR", "Saldo a entregar", "99.999,999", true)),
                             NomeadoProgramacao("DBEDDataEmissao", CT::Data("DATAEMISSAO", "Emissão", true)),
                             NomeadoProgramacao("DBEDCodigoProduto", CT::Texto("CODIGOPRODUTO", "Código Produto", 60,
                                                                               false, 16)),
                             NomeadoProgramacao("DBEDDescricaoProduto",
                                                CT::Texto("DESCRICAOPRODUTO", "Descrição", 500, true, 40))},
                  .Colunas = {ColunaProgramacao("NUMEROPEDIDOVENDA", "Pedido", 8),
                              ColunaProgramacao("DATAEMISSAO", "Emissão", 10), ColunaProgramacao("CODIGOITEM", "Item", 5),
                              ColunaProgramacao("QUANTIDADE", "Quantidade", 12),
                              ColunaProgramacao("CODIGOUNIDADE", "Un.", 4),
                              ColunaProgramacao("CODIGOPRODUTO", "Código Produto", 15),
                              ColunaProgramacao("DESCRICAOPRODUTO", "Produto", 35)},
                  .Botoes = {{"BtnSelecaoItensEntrega", "Seleção"}}},
                 {.Nome = "Volumes",
                  .Caption = "Volumes",
                  .DataSet = "cdsVolumesEntrega",
                  .CampoAninhado = "qVolumesEntrega",
                  .Mestre = "Entregas",
                  .Pagina = "TabVolumes",
                  .Generator = "G_VOLUMESENTREGA",
                  .AlturaGrid = 100,
                  .Campos = {LookupProgramacao("DbLCBTipoEmbalagem", "FK_TIPOEMBALAGEM", "Tipo Embalagem", "TipoEmbalagem",
                                               true),
                             NomeadoProgramacao("DBEDPesoBruto", CT::Numero("PESOBRUTO", "Peso Bruto", "99.999.999,999")),
                             NomeadoProgramacao("DBEDPesoLiquido",
                                                CT::Numero("PESOLIQUIDO", "Peso Líquido", "99.999.999,999", true)),
                             NomeadoProgramacao("DBEDQuantidadeVolumes", CT::Numero("QUANTIDADE", "Qtide", "99.999", true)),
                             NomeadoProgramacao("DBEDMarca", CT::Texto("MARCA", "Marca", 30)),
                             NomeadoProgramacao("DBEDNumero", CT::Texto("NUMERO", "Número", 30, true))},
                  .Colunas = {ColunaProgramacao("DESCRICAOEMBALAGEM", "Embalagem", 20),
                              ColunaProgramacao("PESOBRUTO", "Peso Bruto", 10),
                              ColunaProgramacao("PESOLIQUIDO", "Peso Líquido", 10),
                              ColunaProgramacao("QUANTIDADE", "Quantidade", 8), ColunaProgramacao("MARCA", "Marca", 15),
                              ColunaProgramacao("NUMERO", "Número", 15)}}},
    .Eventos = {{"cdsProgramacaoEntrega", "AfterInsert", NovaProgramacao},
                {"cdsProgramacaoEntrega", "AfterOpen", [](TTelaGenerica& T) { Programacao(T).FormataQuantidades(); }},
                {"cdsEntregas", "AfterInsert",
                 [](TTelaGenerica& T) { NovoDetalheProgramacao(T, "Entregas", nullptr, "FK_PROGRAMACAOENTREGA"); }},
                {"cdsItensEntrega", "AfterInsert",
                 [](TTelaGenerica& T) { NovoDetalheProgramacao(T, "ItensEntrega", "Entregas", "FK_ENTREGAS"); }},
                {"cdsVolumesEntrega", "AfterInsert",
                 [](TTelaGenerica& T) { NovoDetalheProgramacao(T, "Volumes", "Entregas", "FK_ENTREGAS"); }},
                {"cdsEntregas", "FK_ENTIDADES.OnChange",
                 [](TTelaGenerica& T) {
                   // Only the name and code follow each change immediately, including changes made
                   // by code. The address and the question about items wait for the exit, so
                   // moving through the list does not ask each time.
                   TKvClientDataSet& E = Programacao(T).cdsEntregas();
                   if (E.EmEdicao() && !E.FieldByName("FK_ENTIDADES").IsNull())
                     Programacao(T).CopiaCliente(E.FieldByName("FK_ENTIDADES").AsInteger());
                 }},
                {"cdsItensEntrega", "PKPEDIDOVENDA.OnChange", [](TTelaGenerica& T) { Programacao(T).CopiaPedido(); }},
                {"cdsItensEntrega", "FK_ENTREGAPEDIDOVENDA.OnChange",
                 [](TTelaGenerica& T) { Programacao(T).CopiaEntrega(); }},
                {"cdsVolumesEntrega", "FK_TIPOEMBALAGEM.OnChange",
                 [](TTelaGenerica& T) {
                   // Copies the package's description into the row because the grid shows
                   // DESCRICAOEMBALAGEM, not the key.
                   TKvClientDataSet& V = T.Detalhe("Volumes")->DataSet;
                   if (V.EmEdicao() && !V.FieldByName("FK_TIPOEMBALAGEM").IsNull())
                     V.FieldByName("DESCRICAOEMBALAGEM")
                         .SetValue(ValorCampoPorPk("TIPOEMBALAGEM", "DESCRICAO",
                                                   V.FieldByName("FK_TIPOEMBALAGEM").AsInteger()));
                 }},
                {"DBEDCodigo", "OnExit", [](TTelaGenerica& T) { Programacao(T).ConfereCodigo(); }},
                {"DBEDQuantidade", "OnExit", [](TTelaGenerica& T) { Programacao(T).SaiQuantidade(); }},
                {"BtnInclueItensEntrega", "OnClick", [](TTelaGenerica& T) { Programacao(T).ConfereClienteDoItem(); }},
                {"BtnGravaItensEntrega", "OnClick", [](TTelaGenerica& T) { Programacao(T).ConfereItem(); }},
                {"TbEntregas", "AfterModoConsulta",
                 [](TTelaGenerica& T) { Programacao(T).HabilitaSelecao("BtnSelecaoEntregas", T.DataSet().EmEdicao()); }},
                {"TbEntregas", "AfterModoEdicao",
                 [](TTelaGenerica& T) {
                   // While a stop is edited the general selection is off, as it would move to
                   // other customers' stops and leave the one being edited.
                   Programacao(T).HabilitaSelecao("BtnSelecaoEntregas", false);
                   // Taken as editing begins: a new stop keeps an empty customer, so its first
                   // choice loads the address without a question.
                   Programacao(T).GuardaCliente();
                 }},
                {"TbItensEntrega", "AfterModoConsulta",
                 [](TTelaGenerica& T) {
                   // Back to browsing the items, their selection is offered only if the stop is
                   // still in edit, since it adds to that stop.
                   Programacao(T).HabilitaSelecao("BtnSelecaoItensEntrega", Programacao(T).cdsEntregas().EmEdicao());
                 }},
                {"TbItensEntrega", "AfterModoEdicao",
                 [](TTelaGenerica& T) {
                   // An item being edited would be left by the selection, which moves to other
                   // items and appends new ones.
                   Programacao(T).HabilitaSelecao("BtnSelecaoItensEntrega", false);
                   // Gives the order and delivery exits their starting values; with those of the
                   // previous item, merely leaving a lookup could look like a change.
                   Programacao(T).GuardaItem();
                 }},
                {"DBEDHoraSaida", "OnKeyDown", [](TTelaGenerica& T) { Programacao(T).SaiHora(); }, Teclas::VK_RETURN},
                {"DBEDHoraSaida", "OnKeyDown", [](TTelaGenerica& T) { Programacao(T).SaiHora(); }, Teclas::VK_DOWN},
                {"BtnSelecaoEntregas", "OnClick", [](TTelaGenerica& T) { Programacao(T).Selecao(false); }},
                {"BtnSelecaoItensEntrega", "OnClick", [](TTelaGenerica& T) { Programacao(T).Selecao(true); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadProgramacaoEntrega(Dono); },
    .Memorias = {{.DataSet = "cdsSelecaoItens",
                  .Campos = {CampoSelecao("CalcFK_Entidades", TFieldType::ftInteger),
                             CampoSelecao("CalcFK_PedidoVenda", TFieldType::ftInteger),
                             CampoSelecao("CalcNumeroPedidoVenda", TFieldType::ftInteger),
                             CampoSelecao("CalcDataEmissao", TFieldType::ftDate),
                             CampoSelecao("CalcFK_ItemPedidoVenda", TFieldType::ftInteger),
                             CampoSelecao("CalcFK_EntregaPedidoVenda", TFieldType::ftInteger),
                             CampoSelecao("CalcCodigoItem", TFieldType::ftInteger),
                             CampoSelecao("CalcCodigoEntrega", TFieldType::ftInteger),
                             CampoSelecao("CalcCodigoProduto", TFieldType::ftString, 60),
                             CampoSelecao("CalcDescricaoProduto", TFieldType::ftString, 500),
                             CampoSelecao("CalcCodigoUnidade", TFieldType::ftString, 6),
                             CampoSelecao("CalcQuantidade", TFieldType::ftBCD, 6),
                             CampoSelecao("CalcEndereco", TFieldType::ftString, 40),
                             CampoSelecao("CalcNumeroEndereco", TFieldType::ftString, 6),
                             CampoSelecao("CalcComplementoEndereco", TFieldType::ftString, 20),
                             CampoSelecao("CalcBairro", TFieldType::ftString, 20),
                             CampoSelecao("CalcCidade", TFieldType::ftString, 20),
                             CampoSelecao("CalcUF", TFieldType::ftString, 2),
                             CampoSelecao("CalcCEP", TFieldType::ftString, 9)}}},
};
