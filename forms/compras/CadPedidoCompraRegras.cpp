// The purchase order form's toolbar rules and its header: the checks and
// effects of the header's fields while the order is edited.
#include "forms/compras/CadPedidoCompraRegras.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "regras/compras/PedidoCompra.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"

namespace RPCo = RegrasPedidoCompra;

namespace RegrasCadPedidoCompra {

namespace {

// The cast is to a reference, so a form of another class throws std::bad_cast here and the callers
// need no null test.
TCadPedidoCompra& PedidoCompra(TTelaGenerica& Tela) { return dynamic_cast<TCadPedidoCompra&>(Tela); }
// A setting is on only when it reads exactly "S"; an empty value or any other text counts as off.
bool ConfiguracaoCompraSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The toolbar counterpart of Recusa below: the message is shown and the save button's process is
// interrupted, where Recusa keeps the focus in a header field.
void RecusaGravacaoPedido(TTelaGenerica& Tela, const std::string& Texto) {
  Mensagem(Texto, 1);
  Tela.Barra().BotaoGrava()->InterrompeProcesso();
}

// Each item without its own schedule gets one delivery row: the first one
// updated, or one made, with the item's quantity on the delivery date (the
// issue date when it is empty).
void UmaEntregaPorItem(TCadPedidoCompra& T) {
  TKvClientDataSet& I = T.cdsItensPedidoCompra();
  TKvClientDataSet& E = T.cdsPrazoEntregaItens;
  TKvClientDataSet& D = T.DataSet();
  const TField& Entrega = D.FieldByName("DATAENTREGA");
  // A null date and a zero date both count as empty. With an issue date of 10 March and no
  // delivery date, each row handled below gets 10 March.
  const TDateTime Data =
      Entrega.IsNull() || Entrega.AsDateTime() == 0 ? D.FieldByName("DATAEMISSAO").AsDateTime() : Entrega.AsDateTime();
  // The flag covers the whole walk, because moving through the items and posting here touches only
  // delivery rows and no amount of the order.
  T.TotaisSuspensos = true;
  for (I.First(); !I.Eof(); I.Next()) {
    E.First();
    if (E.IsEmpty()) {
      E.Append();
      // The new row carries its item's key, and its delivery code is 1 because the item had no row
      // before it.
      E.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(I.FieldByName("PK").AsInteger());
      E.FieldByName("CODIGOENTREGA").SetAsInteger(1);
    } else {
      E.Edit();
    }
    // Written for new and existing rows alike, so an item changed from 10 to 12 since the last
    // save has its planned quantity follow to 12.
    E.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(I.FieldByName("QUANTIDADE").AsBCD());
    E.FieldByName("DATAPREVISTA").SetAsDateTime(Data);
    E.Post();
  }
  T.TotaisSuspensos = false;
}

// Leaving for the toolbar (a save, a cancel) checks nothing.
bool EditandoCabecalho(TCadPedidoCompra& T) {
  // With no control entering, the check goes ahead. Only a direct child of the toolbar counts as
  // leaving for it, so a cancel is not held back by a field that would be refused.
  const TWinControl* Destino = T.ControleEntrando();
  return T.DataSet().EmEdicao() && !(Destino && Destino->Parent() == &T.Barra());
}

// Ties the header's fields to their effects. Each field that triggers a recalculation has its
// value remembered on entry and compared on exit, so tabbing through an unchanged field
// recalculates nothing. The handlers capture this object by its bare pointer, so it has to live as
// long as the controls' events do; LigaCabecalho sees to that.
class TCabecalhoPedidoCompra {
public:
  explicit TCabecalhoPedidoCompra(TCadPedidoCompra& Pedido) : T(Pedido) {}

  void Liga() {
    Ao("DbLCBFornecedor", [this] { SaiFornecedor(); });
    // Entry and exit handlers work as a pair: a field whose entry is not wired would be compared
    // with a stale value on exit.
    Entra("DbLCBOpNotaFiscal", [this] { OperacaoAoEntrar = Campo("FK_OPNOTAFISCAL").AsInteger(); });
    Ao("DbLCBOpNotaFiscal", [this] {
      const int Operacao = Campo("FK_OPNOTAFISCAL").AsInteger();
      if (!EditandoCabecalho(T) || Operacao == OperacaoAoEntrar) return;
      // Remembered before the recalculations run, so a second exit with the same operation does
      // not repeat them.
      OperacaoAoEntrar = Operacao;
      T.RecalculaItensDoProduto();
      T.AplicaOperacaoPagamento();
      T.AtualizaDefinicaoPagamento();
    });
    Entra("DbLCBFornecedor", [this] { FornecedorAoEntrar = Campo("FK_ENTIDADES").AsInteger(); });
    Entra("DBEDDataEmissao", [this] { EmissaoAoEntrar = Campo("DATAEMISSAO").AsDateTime(); });
    Ao("DBEDDataEmissao", [this] { SaiEmissao(); });
    // An empty date is taken as 0 here and on exit. Clearing a filled date is then seen as a
    // change, while going from null to zero is not.
    Entra("DBEDDataEntrega", [this] { EntregaAoEntrar = Campo("DATAENTREGA").IsNull() ? 0 : Campo("DATAENTREGA").AsDateTime(); });
    Ao("DBEDDataEntrega", [this] {
      const TDateTime Entrega = Campo("DATAENTREGA").IsNull() ? 0 : Campo("DATAENTREGA").AsDateTime();
      // The check against the issue date comes first: a refused date leaves before the due dates
      // could be recalculated.
      if (ConfereEntrega() || !EditandoCabecalho(T) || Entrega == EntregaAoEntrar) return;
      EntregaAoEntrar = Entrega;
      T.RecalculaVencimentos();
    });
    Entra("DBEDDescontoPercentual", [this] { PercentualAoEntrar = Campo("DESCONTOPERCENTUAL").AsBCD(); });
    Ao("DBEDDescontoPercentual", [this] { SaiPercentual(); });
    // The discount value needs no remembered entry value, because its check only compares and
    // writes nothing.
    Ao("DBEDDescontoValor", [this] { ConfereDesconto(); });
    Entra("DbLCBCentroCusto", [this] { CentroAoEntrar = Campo("FK_CENTROCUSTO").AsInteger(); });
    Ao("DbLCBCentroCusto", [this] { SaiCentroCusto(); });
    CriaMensagemPadrao();
  }

private:
  TField& Campo(const char* Nome) { return T.DataSet().FieldByName(Nome); }
  TKvDbLookupComboBox* Lookup(const char* Nome) { return dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome)); }
  // A lookup is a composite control and its focus lands on the inner edit, so the events must hang
  // there. The result is null when the form has no control of that name.
  TWinControl* Alvo(const char* Nome) {
    auto* C = dynamic_cast<TWinControl*>(T.FindComponent(Nome));
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    return C;
  }
  void Ao(const char* Nome, std::function<void()> Saida) {
    // A missing control is passed over silently, so a field left out of the form simply has no
    // rule attached.
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnExit, std::move(Saida));
  }
  void Entra(const char* Nome, std::function<void()> Entrada) {
    if (TWinControl* C = Alvo(Nome)) EncadeiaEvento(C->OnEnter, std::move(Entrada));
  }
  void Recusa(const std::string& Texto) {
    Mensagem(Texto, 1);
    T.MantemFoco();
  }

  // An inactive supplier is refused; another supplier brings its payment
  // condition into the definition and its first default contact, or none.
  void SaiFornecedor() {
    // The inactive test comes before the comparison with the entry value, so an inactive supplier
    // is refused even when the user only passes through the field. The situation is compared as
    // text because ColunaFornecedor turns an integer 2 into "2".
    const int Chave = Campo("FK_ENTIDADES").AsInteger();
    if (!EditandoCabecalho(T) || Chave == 0) return;
    if (T.ColunaFornecedor("FK_SITUACAO") == "2") return Recusa("Fornecedor Inativo.");
    if (Chave == FornecedorAoEntrar) return;
    // From here on the supplier has really changed; the new key is kept first so that leaving the
    // field again does not replace the contact once more.
    FornecedorAoEntrar = Chave;
    T.RecalculaItensDoProduto();
    T.AplicaCondicaoFornecedor();
    const int Contato = PkDaLinha("ENTIDADESCONTATO", {{"FK_ENTIDADES", TValor::Inteiro32(Chave)},
                                                        {"PADRAO", TValor::Texto("S")}});
    // Both fields are cleared by hand: CopiaContato, which runs when the contact key changes,
    // returns at once on an empty key and would leave the old supplier's contact name behind.
    if (Contato == 0) {
      Campo("FK_ENTIDADESCONTATO").Clear();
      Campo("CONTATO").Clear();
      return;
    }
    // Setting the key is enough, since its OnChange event runs CopiaContato, which fills CONTATO.
    Campo("FK_ENTIDADESCONTATO").SetAsInteger(Contato);
  }

  // The items' delivery dates move with the issue date.
  void SaiEmissao() {
    // Taken before the remembered date is overwritten below, because the shift in days needs both
    // the old date and the new one.
    const TDateTime Anterior = EmissaoAoEntrar;
    if (!EditandoCabecalho(T) || Campo("DATAEMISSAO").IsNull()) return;
    const TDateTime Nova = Campo("DATAEMISSAO").AsDateTime();
    if (Nova == Anterior) return;
    EmissaoAoEntrar = Nova;
    if (ConfereEntrega()) return;
    T.RecalculaVencimentos();
    // Without an earlier issue date there is no distance to move the deliveries by.
    if (Anterior == 0) return;
    // A TDateTime counts days, so going from the 10th to the 13th gives 3 and a delivery planned
    // for the 20th moves to the 23rd. An earlier issue date gives a negative number and moves the
    // deliveries back.
    const int Dias = static_cast<int>(Nova - Anterior);
    TKvClientDataSet& I = T.cdsItensPedidoCompra();
    TKvClientDataSet& E = T.cdsPrazoEntregaItens;
    // The inner loop sees only the rows of the item on which the outer loop stands, so each
    // schedule row is shifted once.
    for (I.First(); !I.Eof(); I.Next())
      for (E.First(); !E.Eof(); E.Next()) {
        if (E.FieldByName("DATAPREVISTA").IsNull()) continue;
        E.Edit();
        E.FieldByName("DATAPREVISTA").SetAsDateTime(E.FieldByName("DATAPREVISTA").AsDateTime() + Dias);
        E.Post();
      }
  }
  // True when refused.
  bool ConfereEntrega() {
    // False means there is nothing to refuse, which includes a missing date on either side. The
    // callers go on with their recalculation in that case.
    if (!EditandoCabecalho(T) || Campo("DATAENTREGA").IsNull() || Campo("DATAENTREGA").AsDateTime() == 0 ||
        Campo("DATAEMISSAO").IsNull())
      return false;
    // Delivery on the day of issue is accepted; only an earlier date is refused.
    if (Campo("DATAENTREGA").AsDateTime() >= Campo("DATAEMISSAO").AsDateTime()) return false;
    Recusa("A Data de Entrega não pode ser inferior a Data de Emissão.");
    return true;
  }

  void SaiPercentual() {
    if (!EditandoCabecalho(T)) return;
    const TDecimal Percentual = Campo("DESCONTOPERCENTUAL").AsBCD();
    if (Percentual == PercentualAoEntrar) return;
    PercentualAoEntrar = Percentual;
    // A percentage brought to zero leaves the discount value as it stands, so a value typed
    // directly is kept.
    if (Percentual.EhZero()) return;
    Campo("DESCONTOVALOR").SetAsBCD(RPCo::DescontoPeloPercentual(Campo("TOTALBRUTO").AsBCD(), Percentual));
  }
  void ConfereDesconto() {
    if (!EditandoCabecalho(T)) return;
    // A discount equal to the gross total passes: on a total of 100.00, 100.00 is accepted and
    // 100.01 is refused.
    if (Campo("DESCONTOVALOR").AsBCD() > Campo("TOTALBRUTO").AsBCD())
      Recusa("O valor do desconto não pode ser maior que o total das mercadorias");
  }

  // The items of the old cost centre take the new one.
  void SaiCentroCusto() {
    const int Novo = Campo("FK_CENTROCUSTO").AsInteger();
    if (!EditandoCabecalho(T) || Novo == CentroAoEntrar) return;
    // The old key is needed by the loop, which compares each item with it after the remembered
    // value has moved on.
    const int Anterior = CentroAoEntrar;
    CentroAoEntrar = Novo;
    TKvClientDataSet& I = T.cdsItensPedidoCompra();
    // Items given a centre of their own keep it. An unset key reads as 0, so when the header goes
    // from empty to 5, the items without a centre take 5.
    for (I.First(); !I.Eof(); I.Next())
      if (I.FieldByName("FK_CENTROCUSTO").AsInteger() == Anterior) {
        I.Edit();
        // An emptied header centre is stored as null, not as the key 0.
        if (Novo == 0) I.FieldByName("FK_CENTROCUSTO").Clear();
        else I.FieldByName("FK_CENTROCUSTO").SetAsInteger(Novo);
        I.Post();
      }
  }

  // The standard message picker under the memo: the message chosen is
  // appended after a line break and the picker emptied.
  void CriaMensagemPadrao() {
    TWinControl* Memo = T.ControleDoCampo("MENSAGEM");
    // Without a memo placed on a page there is nowhere to put the picker, and nothing is built.
    if (!Memo || !Memo->Parent()) return;
    TWinControl* Pagina = Memo->Parent();
    // The row is laid out from the memo: with its top at 10 and a height of 100, the picker sits
    // at 118 and the label at 121. Across, the label takes 110, the picker starts at 114 and ends
    // at 184, and the description starts at 190.
    const int Esquerda = Memo->Left(), Topo = Memo->Top() + Memo->Height() + 8;
    auto* Rotulo = new TLabel(&T);
    Rotulo->SetParent(Pagina);
    Rotulo->SetCaption("Mensagem Padrão");
    Rotulo->SetBounds(Esquerda, Topo + 3, 110, 13);
    auto* Picker = new TKvDbLookupComboBox(&T);
    Picker->SetName("DbLCBMensagemPadrao");
    Picker->SetParent(Pagina);
    Picker->SetBounds(Esquerda + 114, Topo, 70, 24);
    ConfiguraLookup(*Picker, ProcuraLookup("MensagemNotaFiscal"));
    auto* Descricao = new TEdit(&T);
    Descricao->SetName("EdMensagemPadrao");
    Descricao->SetParent(Pagina);
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    Descricao->SetBounds(Esquerda + 190, Topo, 200, 21);
    Picker->AtribuiEditAssociado(Descricao);
    Rotulo->SetFocusControl(Picker);
    // One handler serves both the closing of the list and the exit from the edit. The picker's
    // pointer is captured by value, since the local variable is gone when the events fire.
    const auto Escolhe = [this, Picker](TComponent*) {
      const int Chave = ChaveEscolhida(*Picker);
      if (Chave == 0) return;
      // Emptied before the text is added, so that the exit following a closed list finds nothing
      // chosen and the message is not appended twice.
      Picker->AtribuiText("");
      const TValor Texto = ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", Chave);
      // Tested after the emptying, so the picker is also cleared while the order is only viewed. A
      // message without a text description adds nothing.
      if (!T.DataSet().EmEdicao() || Texto.Tipo() != TTipoValor::Texto) return;
      Campo("MENSAGEM").SetAsString(
          RegrasCabecalhoNota::AcrescentaLinha(Campo("MENSAGEM").AsString(), Texto.ComoTexto()));
    };
    EncadeiaEvento(Picker->Edit()->OnExit, [Escolhe] { Escolhe(nullptr); });
    Picker->OnCloseUp = Escolhe;
  }

  TCadPedidoCompra& T;
  // The values found on entering each field. Zero stands for an empty key or date.
  int FornecedorAoEntrar = 0, CentroAoEntrar = 0, OperacaoAoEntrar = 0;
  TDateTime EmissaoAoEntrar = 0, EntregaAoEntrar = 0;
  TDecimal PercentualAoEntrar;
};

// One product label request per item: its variant, code, description and quantity.
void EtiquetasProdutos(TCadPedidoCompra& T) {
  TKvClientDataSet& I = T.cdsItensPedidoCompra();
  std::vector<TRecEtiquetasCodBarra> Itens;
  // With the items closed the list stays empty and the label selection still opens.
  if (I.Active())
    for (I.First(); !I.Eof(); I.Next())
      Itens.push_back({.PkGradeProduto = I.FieldByName("FK_GRADEPRODUTOS").AsInteger(),
                       .CodigoProduto = I.FieldByName("CODIGOPRODUTO").AsString(),
                       .DescricaoProduto = I.FieldByName("DESCRICAOPRODUTO").AsString(),
                       .Quantidade = I.FieldByName("QUANTIDADE").AsBCD().ParaReal()});
  AbreSelImpEtiquetaProdutos(&T, Itens, 0);
}

// The routine's name is captured as a bare pointer and read when the item is clicked, so it must
// outlive the menu; the callers pass string literals.
void MenuPorNome(TCadPedidoCompra& T, TPopupMenu& Menu, const char* Nome, const char* Caption, const char* Rotina) {
  AcrescentaItemMenu(T, Menu, Nome, Caption, [&T, Rotina] {
    const int Chave = T.DataSet().IsEmpty() ? 0 : T.DataSet().FieldByName("PK").AsInteger();
    AbreRotinaNomeada(Rotina, &T, Chave);
    // The routine may have changed the stored order, its situation for example, so the record
    // shown is loaded again afterwards.
    if (!T.DataSet().IsEmpty()) T.Barra().RecarregaRegistro();
  });
}

}  // namespace

void CopiaContato(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.EmEdicao()) return;
  const int Contato = D.FieldByName("FK_ENTIDADESCONTATO").AsInteger();
  // An empty key leaves CONTATO alone, so whoever clears the key has to clear the name too.
  if (Contato == 0) return;
  const TValor Nome = ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato);
  // A contact that is not found, or has no text name, gives an empty string and so wipes the
  // previous name. Longer names are cut to 40.
  const std::string Texto = Nome.Tipo() == TTipoValor::Texto ? Nome.ComoTexto().substr(0, 40) : std::string();
  if (D.FieldByName("CONTATO").AsString() != Texto) D.FieldByName("CONTATO").SetAsString(Texto);
}

void MudaTipoFrete(TTelaGenerica& Tela) { PedidoCompra(Tela).AplicaTipoFrete(); }

void MudaSubstTribPorTotais(TTelaGenerica& Tela) {
  TCadPedidoCompra& T = PedidoCompra(Tela);
  T.AplicaSubstTribPorTotais();
  // While the tax by totals is "S" its base and value are typed, so nothing is recalculated. Back
  // at any other value the totals are worked out again.
  if (T.DataSet().EmEdicao() && T.DataSet().FieldByName("SUBSTTRIBPORTOTAIS").AsString() != "S") T.CalculaTotais(false);
}

void RecalculaTotais(TTelaGenerica& Tela) { PedidoCompra(Tela).CalculaTotais(false); }

void AtribuiParametros(TTelaGenerica& Tela) {
  // Bound to BeforeOpen, because the query needs the company's key before it runs.
  Tela.DataSet().Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
}

// Runs after the insert, when the dataset already accepts values. Setting the freight type and
// SUBSTTRIBPORTOTAIS also fires their OnChange rules, so the dependent fields are locked or freed
// from the start.
void NovoPedido(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  D.FieldByName("DATAEMISSAO").SetAsDateTime(Date());
  D.FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(RPCo::SituacaoEmAberto);
  D.FieldByName("DESCRICAOSITUACAOPEDIDO").SetAsString(RPCo::DescricaoEmAberto);
  D.FieldByName("FK_TIPOFRETE").SetAsInteger(1);
  D.FieldByName("FRETESEGURODESPACESSBASEIPI").SetAsString("N");
  D.FieldByName("SUBSTTRIBPORTOTAIS").SetAsString("N");
  D.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  const TValor Usuario = ValorCampoPorPk("USUARIOS", "NOME", KvAmbiente().iPkUsuario);
  if (Usuario.Tipo() == TTipoValor::Texto) D.FieldByName("NOMEUSUARIO").SetAsString(Usuario.ComoTexto());
  D.FieldByName("FK_TIPOCALCULOICMS")
      .SetAsInteger(RPCo::TipoCalculoIcmsNovo(CampoConfiguracaoLoja("TipoEmpresa").AsString()));
}

void ConfereAlteracao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // With no record there is nothing to judge and the click goes on. Otherwise the situation
  // decides, and a refusal stops the button before editing begins.
  if (D.IsEmpty() || RPCo::SituacaoPermiteMudanca(D.FieldByName("FK_SITUACAOPEDIDO").AsInteger())) return;
  Mensagem(RPCo::MensagemSituacao(D.FieldByName("DESCRICAOSITUACAOPEDIDO").AsString()), 2);
  Tela.Barra().BotaoAltera()->InterrompeProcesso();
}

void AlteracaoAceita(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // After a refused click the dataset is not being edited, and the situation must then stay
  // untouched.
  if (!D.EmEdicao()) return;
  D.FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(RPCo::SituacaoEmAberto);
  D.FieldByName("DESCRICAOSITUACAOPEDIDO").SetAsString(RPCo::DescricaoEmAberto);
}

void ConfereExclusao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (D.IsEmpty() || RPCo::SituacaoPermiteMudanca(D.FieldByName("FK_SITUACAOPEDIDO").AsInteger())) return;
  Mensagem(RPCo::MensagemSituacao(D.FieldByName("DESCRICAOSITUACAOPEDIDO").AsString()), 2);
  Tela.Barra().BotaoExclue()->InterrompeProcesso();
}

void ConfereNumero(TTelaGenerica& Tela) {
  if (!EditandoCabecalho(PedidoCompra(Tela))) return;
  if (Tela.RecusaCodigoExistente("CODIGOPEDIDO")) Tela.MantemFoco();
}

void ConfereInclusaoItem(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // The operation is asked for first, because the product lookup of the item is filtered by it.
  // Only one missing field is reported at a time.
  const char* Falta = D.FieldByName("FK_OPNOTAFISCAL").AsInteger() == 0 ? "Tipo de Pedido não definido."
                      : D.FieldByName("FK_ENTIDADES").AsInteger() == 0  ? "Fornecedor não definido."
                                                                         : nullptr;
  if (!Falta) return;
  Mensagem(Falta, 1);
  // The items' bar or its insert button may be absent; then only the message is shown.
  if (TKvToolBarDetalhe* Barra = Tela.Detalhe("ItensPedido")->Barra; Barra && Barra->BotaoInclue())
    Barra->BotaoInclue()->InterrompeProcesso();
}

// All refusals come first and the effects last, so a refused save neither marks the order as new
// nor touches the delivery rows.
void ConfereGravacao(TTelaGenerica& Tela) {
  TCadPedidoCompra& T = PedidoCompra(Tela);
  if (T.cdsItensPedidoCompra().IsEmpty()) return RecusaGravacaoPedido(T, "Não existem itens para o Pedido.");
  // Without the company's automatic numbering the order is found only by the number typed.
  if (T.DataSet().FieldByName("CODIGOPEDIDO").AsInteger() == 0 && !T.Barra().NumeracaoAutomatica()) {
    RecusaGravacaoPedido(T, "Campo de preenchimento Obrigatório.");
    if (auto* Numero = dynamic_cast<TWinControl*>(T.FindComponent("DBEDCodigoPedido")); Numero && Numero->CanFocus())
      Numero->SetFocus();
    return;
  }
  // An empty text means the payment definition is accepted; otherwise the text itself is the
  // message.
  if (const std::string Recusa = T.ConfereGravacaoPagamento(); !Recusa.empty())
    return RecusaGravacaoPedido(T, Recusa);
  // Noted now because the insert state is gone once the order is saved; PedidoGravado reads the
  // flag afterwards.
  T.NovoPedidoGravado = T.DataSet().State() == TDataSetState::dsInsert;
  if (!ConfiguracaoCompraSim("PrazoEntregaEntrada")) UmaEntregaPorItem(T);
}

void FinanceiroAntesDaConfirmacao(TCadPedidoCompra& T) {
  if (!T.cdsDefTituloPedido().Active() || T.cdsDefTituloPedido().IsEmpty() ||
      !ConfiguracaoCompraSim("GeraTituloAntecipacaoPedido"))
    return;
  TKvClientDataSet& F = T.cdsFinanceiroPeloPedido;
  // Closed first so that the opening below runs again with this order's key, and the parameters
  // are fetched so that the one named exists before it is set.
  F.Close();
  F.FetchParams();
  F.Params.ParamByName("IFK_PedidoCompra").Value = TValor::Inteiro32(T.DataSet().FieldByName("PK").AsInteger());
  F.Open();
  // No row, or a result of blanks only, means acceptance. The text is copied out before the
  // dataset is closed.
  const std::string Recusa = F.IsEmpty() ? std::string() : Utf8::Apara(F.FieldByName("cResult").AsString());
  F.Close();
  if (!Recusa.empty()) throw std::runtime_error(Recusa);
}

void PedidoGravado(TTelaGenerica& Tela) {
  TCadPedidoCompra& T = PedidoCompra(Tela);
  const bool Novo = T.NovoPedidoGravado;
  // Lowered at once, before any early return, so that a later save of the same order does not
  // count as new.
  T.NovoPedidoGravado = false;
  if (!Novo || T.DataSet().EmEdicao() || !ConfiguracaoCompraSim("EmitirPedidoCompraNaGravacao")) return;
  AbreRotinaNomeada("AbreSelEmissaoPedidoCompra", &T, T.DataSet().FieldByName("PK").AsInteger());
}

void ImprimePedido(TCadPedidoCompra& T) {
  if (T.DataSet().IsEmpty()) return;
  // Refreshes the record before its key is handed to the print dialog.
  T.Barra().AtualizaRegistroAtual();
  AbreRotinaNomeada("AbreSelEmissaoPedidoCompra", &T, T.DataSet().FieldByName("PK").AsInteger());
}

void GeraPedido(TTelaGenerica& Tela) {
  TCadPedidoCompra& T = PedidoCompra(Tela);
  auto* Menu = dynamic_cast<TPopupMenu*>(T.FindComponent("pmGeraPedido"));
  // The menu is built on the first click and found by name on later ones, so its items are not
  // added twice.
  if (!Menu) {
    Menu = Cria<TPopupMenu>(T, "pmGeraPedido");
    AcrescentaItemMenu(T, *Menu, "imDuplicaPedido", "Duplica Pedido", [&T] {
      if (T.DataSet().IsEmpty()) return;
      T.Barra().AtualizaRegistroAtual();
      // A result of 0 means that no copy was made and the form stays on the current order; any
      // other value is the key of the order to go to.
      if (const int Novo = AbreRotinaNomeada("AbreSelDuplicaPedidoCompra", &T, T.DataSet().FieldByName("PK").AsInteger()))
        T.Barra().VaiParaRegistro(Novo, true);
    });
    AcrescentaItemMenu(T, *Menu, "imCotacao", "Cotação", [&T] { T.GeraPorCotacao(); });
    TMenuItem* Orcamento = AcrescentaItemMenu(T, *Menu, "imOrcamento", "Orçamento", [&T] { T.GeraPorComposicao(); });
    // Decided when the menu is built, so a changed setting shows only in a form opened later.
    Orcamento->SetVisible(ConfiguracaoCompraSim("UsaCustoItemOrcamento"));
    AcrescentaItemMenu(T, *Menu, "imRequisicaoCompra", "Requisição de Compra", [&T] { T.GeraPorRequisicao(); });
  }
  MostraMenuBotao(dynamic_cast<TControl*>(T.FindComponent("BtnGeraPedido")), Menu);
}

void OutrasOpcoes(TTelaGenerica& Tela) {
  TCadPedidoCompra& T = PedidoCompra(Tela);
  auto* Menu = dynamic_cast<TPopupMenu*>(T.FindComponent("pmOutrasOpcoes"));
  if (!Menu) {
    Menu = Cria<TPopupMenu>(T, "pmOutrasOpcoes");
    AcrescentaItemMenu(T, *Menu, "imEtiquetasProdutos", "Emissão de Etiquetas de Produtos",
                       [&T] { EtiquetasProdutos(T); });
    MenuPorNome(T, *Menu, "imEtiquetasPedido", "Emissão de Etiquetas de Pedidos de Compra",
                "AbreEmissaoEtiquetasPedidoCompra");
    MenuPorNome(T, *Menu, "imMudaSituacao", "Muda a Situação do Pedido", "AbreMudaStatusPedidoCompra");
    MenuPorNome(T, *Menu, "imPrecoMarkup", "Atualiza Preço por Markup", "AbreLancaPrecoMarkup");
  }
  MostraMenuBotao(dynamic_cast<TControl*>(T.FindComponent("BtnOutrasOpcoes")), Menu);
}

void ModoEdicao(TCadPedidoCompra& T) {
  // Both buttons work on a stored order, so they are off during editing and ModoConsulta turns
  // them on again.
  for (const char* Nome : {"BtnGeraPedido", "BtnOutrasOpcoes"})
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent(Nome))) B->SetEnabled(false);
  // The locks depend on the record being edited, so they are worked out again each time editing
  // starts.
  T.AplicaTipoFrete();
  T.AplicaSubstTribPorTotais();
  T.AplicaOperacaoPagamento();
}

void ModoConsulta(TCadPedidoCompra& T) {
  for (const char* Nome : {"BtnGeraPedido", "BtnOutrasOpcoes"})
    if (auto* B = dynamic_cast<TControl*>(T.FindComponent(Nome))) B->SetEnabled(true);
  // Locked while an order from quotations is edited.
  HabilitaEdicao(T.ControleDoCampo("FK_ENTIDADES"), true);
}

}  // namespace RegrasCadPedidoCompra

void TCadPedidoCompra::LigaCabecalho() {
  // Liga's closures hold only a bare this, so the object would die at the end of this method if
  // nothing else shared it; the empty handler below exists solely for its captured pointer.
  auto Cabecalho = std::make_shared<RegrasCadPedidoCompra::TCabecalhoPedidoCompra>(*this);
  Cabecalho->Liga();
  // The header's handlers live as long as the form's events hold them.
  EncadeiaEvento(Barra().OnAfterModoConsulta, [Cabecalho] {});
}

void TCadPedidoCompra::AplicaTipoFrete() {
  if (!DataSet().Active() || DataSet().IsEmpty()) return;
  const int Tipo = DataSet().FieldByName("FK_TIPOFRETE").AsInteger();
  const TValor Codigo = Tipo ? ValorCampoPorPk("TIPOFRETE", "CODIGO", Tipo) : TValor();
  // The code may arrive as an integer or as text, and both become text for the rule: an integer 1
  // gives "1". No freight type, or a missing code, gives an empty string.
  const std::string Texto = Codigo.EhInteiro()                 ? std::to_string(Codigo.ComoInteiro())
                            : Codigo.Tipo() == TTipoValor::Texto ? Codigo.ComoTexto()
                                                                 : std::string();
  const bool Digitado = RegrasPedidoCompra::FreteDigitado(Texto);
  for (const char* Campo : {"VALORFRETE", "VALORSEGURO"}) {
    HabilitaEdicao(ControleDoCampo(Campo), Digitado);
    // Amounts that may not be typed are zeroed, but only during editing, so that viewing an order
    // never alters it, and only when not already zero, which avoids needless change events.
    if (!Digitado && DataSet().EmEdicao() && !DataSet().FieldByName(Campo).AsBCD().EhZero())
      DataSet().FieldByName(Campo).SetAsBCD(TDecimal());
  }
}

void TCadPedidoCompra::AplicaSubstTribPorTotais() {
  // With the dataset closed the fields count as not typed and stay locked.
  const bool Digitado = DataSet().Active() && DataSet().FieldByName("SUBSTTRIBPORTOTAIS").AsString() == "S";
  for (const char* Campo : {"BASEICMSSUBSTTRIB", "VALORICMSSUBSTTRIB"}) HabilitaEdicao(ControleDoCampo(Campo), Digitado);
}
