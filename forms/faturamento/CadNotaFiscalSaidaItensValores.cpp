// The outgoing invoice item's values on the tab "Itens": quantity and sales
// multiple, units and the stock quantity, the taxable unit, gross and net
// prices, discount and total with their checks, the price formula, the
// discount for all items, the header's two discounts and the header values
// shared over the items.
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/ItemNota.h"
#include "regras/faturamento/TributacaoItem.h"
#include "regras/vendas/ItemPedido.h"

namespace {

namespace RINV = RegrasItemNota;
namespace RIPV = RegrasItemPedido;

// Unit 0 means that no unit is chosen and answers false without a lookup in UNIDADEMEDIDA.
bool UnidadeEmbalagem(int Unidade) {
  return Unidade != 0 && ValorCampoPorPk("UNIDADEMEDIDA", "EMBALAGEM", Unidade) == TValor::Texto("S");
}

// The item page's value handlers.
class TValoresItens {
public:
  explicit TValoresItens(TCadNotaFiscalSaida& Nota) : T(Nota), I(Nota.cdsItensNotaFiscalSaida) {}
  // The handlers set in Liga capture this object's address, so a copy would leave them working on
  // the first object and its own list of waiting actions.
  TValoresItens(const TValoresItens&) = delete;
  TValoresItens& operator=(const TValoresItens&) = delete;

  void Liga();

private:
  TField& Item(const char* Campo) { return I.FieldByName(Campo); }
  // The result is dereferenced unchecked: the name must belong to a component of the form with
  // exactly this control type. A control renamed in the form must be renamed here too.
  TKvDbEditNum& Edit(const char* Nome) { return *dynamic_cast<TKvDbEditNum*>(T.FindComponent(Nome)); }
  TKvDbLookupComboBox& Lookup(const char* Nome) {
    return *dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent(Nome));
  }
  TKvToolBarDetalhe& Barra() { return *dynamic_cast<TKvToolBarDetalhe*>(T.FindComponent("TBarDItensNotaFiscal")); }
  // An ordinary sale, neither a return nor an import. The sales multiple, the stock conversion on
  // leaving the quantity and the typed total apply to these invoices alone.
  bool Normal() { return !T.EhOperacaoDevolucao && !T.EhOperacaoImportacao; }
  // The focus goes to a button of the item's or the invoice's toolbar:
  // the value's reactions wait for the item to be saved or cancelled.
  bool RumoABarra() {
    TWinControl* Entrando = T.ControleEntrando();
    TWinControl* Pai = Entrando ? Entrando->Parent() : nullptr;
    return Pai && (dynamic_cast<TKvToolBarDetalhe*>(Pai) || dynamic_cast<TKvToolBar*>(Pai));
  }
  // Acao as an item control is left while the item is edited; towards a
  // toolbar it waits for the item's "Grava", which runs it before the post.
  void AoSairDoItem(std::function<void()> Acao);
  // Acao when the edit is left with another value while Reage holds.
  static void AoSairMudado(TKvDbEditNum& E, std::function<bool()> Reage, std::function<void()> Acao);
  // Acao when the edit is left with another value while the item is edited.
  void AoMudar(const char* Nome, std::function<void()> Acao);
  // The number typed refused with the text answered while D is edited.
  void Valida(const char* Nome, TKvClientDataSet& D,
              std::function<std::optional<std::string>(const TDecimal& Digitado)> Recusa);

  void SaiQuantidade(bool Mudou);
  std::optional<std::string> RecusaQuantidade(const TDecimal& Digitada);
  void SaiUnidade(const std::string& TextoNaEntrada);
  void MostraUnidadeTributavel();
  void SaiValorTotal();
  void DescontoTodosItens();
  // The header's two discounts (the value from its percentage, the check of
  // both values against the goods) and the header values shared over the
  // items: a change totals the invoice again, sharing them anew.
  void LigaValoresNota();

  TCadNotaFiscalSaida& T;
  TKvClientDataSet& I;
  // Text of DbLCBUnidade when either unit lookup was last entered; SaiUnidade compares against it
  // to see whether the unit changed.
  std::string UnidadeNaEntrada;
  // Reactions waiting for the toolbar, in the order in which the controls were left. "Grava" runs
  // and empties the list, "Cancela" empties it without running anything.
  std::vector<std::function<void()>> Adiadas;
};

// Outside an edit the action is dropped, not kept. Otherwise it runs at once, or joins Adiadas
// when the focus is on its way to a toolbar button.
void TValoresItens::AoSairDoItem(std::function<void()> Acao) {
  if (!I.EmEdicao()) return;
  if (RumoABarra())
    Adiadas.push_back(std::move(Acao));
  else
    Acao();
}

// Wraps the edit's present OnExit instead of replacing it: the earlier handler runs first, then
// the value is compared with the one held on entry. Entered at 5 and left at 5, nothing happens;
// left at 6, Acao runs. Reage is asked at the moment of leaving, not when the handler is set. The
// lambda keeps a reference to the edit, which must therefore outlive it.
void TValoresItens::AoSairMudado(TKvDbEditNum& E, std::function<bool()> Reage, std::function<void()> Acao) {
  auto Sai = E.OnExit;
  E.OnExit = [&E, Sai, Reage = std::move(Reage), Acao = std::move(Acao)](TComponent* S) {
    if (Sai) Sai(S);
    if (Reage() && E.LeAsFloat() != E.ValorEntrada()) Acao();
  };
}

// Only the comparison happens on leaving. Whether the item is being edited, and whether the action
// must wait, is settled by AoSairDoItem afterwards.
void TValoresItens::AoMudar(const char* Nome, std::function<void()> Acao) {
  AoSairMudado(
      Edit(Nome), [] { return true; }, [this, Acao = std::move(Acao)] { AoSairDoItem(Acao); });
}

// Recusa answers a text to refuse the number and nothing to accept it. A refusal shows the text
// and clears Valido; outside an edit of D nothing is checked and Valido stays as it came.
void TValoresItens::Valida(const char* Nome, TKvClientDataSet& D,
                           std::function<std::optional<std::string>(const TDecimal&)> Recusa) {
  TKvDbEditNum& E = Edit(Nome);
  E.SetOnValida([&D, &E, Recusa = std::move(Recusa)](TComponent*, bool& Valido) {
    if (!D.EmEdicao()) return;
    if (const auto Texto = Recusa(E.LeAsBCD())) {
      Mensagem(*Texto, 1);
      Valido = false;
    }
  });
}

// To be called once per form: each handler set here wraps the one it finds, so a second call would
// run every chained reaction twice.
void TValoresItens::Liga() {
  TKvDbEditNum& Quantidade = Edit("DbENQuantidadeItem");
  auto SaiQtde = Quantidade.OnExit;
  Quantidade.OnExit = [this, &Quantidade, SaiQtde](TComponent* S) {
    if (SaiQtde) SaiQtde(S);
    // Decided now and captured by value, because the action may run later from "Grava", when the
    // edit's entry value need no longer be the one compared here.
    const bool Mudou = Quantidade.LeAsFloat() != Quantidade.ValorEntrada();
    // An unchanged quantity still goes through SaiQuantidade(false) when the focus moves to
    // another field, which refreshes weight, total and taxes. Unchanged and towards a toolbar,
    // nothing is queued.
    if (Mudou || !RumoABarra()) AoSairDoItem([this, Mudou] { SaiQuantidade(Mudou); });
  };
  TKvCustomButtonDetalhe* Grava = Barra().BotaoGrava();
  Grava->OnClick = [this, Confere = Grava->OnClick](TComponent* S) {
    // The list is emptied before the first action runs, so no action is left for a second click
    // and one queued meanwhile does not disturb the loop. The edit state is tested before each
    // action, since an earlier one may have ended the edit.
    for (const auto& Acao : std::exchange(Adiadas, {}))
      if (I.EmEdicao()) Acao();
    // The button's own click comes last, so that it checks and posts the item with the prices,
    // totals and taxes the waiting actions have just written.
    if (Confere) Confere(S);
  };
  Barra().BotaoCancela()->OnClick = [this, Cancela = Barra().BotaoCancela()->OnClick](TComponent* S) {
    // Cleared before the cancel itself: otherwise the reactions of the abandoned edit would run on
    // the next item saved.
    Adiadas.clear();
    if (Cancela) Cancela(S);
  };
  // Both quantities go through the same refusal, each typed number being held against the item's
  // QTDEPEDIDO.
  for (const char* Nome : {"DbENQuantidadeItem", "DBENQuantidadeEstoque"})
    Valida(Nome, I, [this](const TDecimal& Digitada) { return RecusaQuantidade(Digitada); });

  // Both lookups remember and compare the text of DbLCBUnidade. Passing through the taxable unit
  // therefore counts as no change of unit, and SaiUnidade then goes no further than the stock
  // conversion.
  for (const char* Nome : {"DbLCBUnidade", "DbLCBUnidadeTributavel"}) {
    TWinControl* E = Lookup(Nome).Edit();
    auto Entra = E->OnEnter;
    E->OnEnter = [this, Entra](TComponent* S) {
      if (Entra) Entra(S);
      UnidadeNaEntrada = Lookup("DbLCBUnidade").LeText();
    };
    auto Sai = E->OnExit;
    E->OnExit = [this, Sai](TComponent* S) {
      if (Sai) Sai(S);
      SaiUnidade(UnidadeNaEntrada);
    };
  }
  TKvDbLookupComboBox& Unidade = Lookup("DbLCBUnidade");
  auto Mostrou = Unidade.OnAfterDisplayEdits;
  Unidade.OnAfterDisplayEdits = [this, Mostrou](TComponent* S) {
    if (Mostrou) Mostrou(S);
    if (!I.EmEdicao()) return;
    TKvDbLookupComboBox& U = Lookup("DbLCBUnidade");
    // The unit's code is copied into the item as soon as the lookup shows its record; without a
    // record the code already there stays.
    if (U.Dados().Active() && !U.Dados().IsEmpty())
      Item("CODIGOUNIDADE").SetAsString(U.Dados().FieldByName("CODIGOUNIDADE").AsString());
    T.HabilitaQuantidadeEstoque();
  };
  TKvDbLookupComboBox& Tributavel = Lookup("DbLCBUnidadeTributavel");
  auto MostrouTributavel = Tributavel.OnAfterDisplayEdits;
  Tributavel.OnAfterDisplayEdits = [this, MostrouTributavel](TComponent* S) {
    if (MostrouTributavel) MostrouTributavel(S);
    MostraUnidadeTributavel();
  };

  // The taxable quantity and its unit value each rewrite the other from VALORTOTAL, which stays as
  // it is. The reactions hang on leaving an edit and not on the field, so the two cannot call each
  // other in a circle.
  AoMudar("DBENQuantidadeTributavel", [this] {
    Item("VALORUNITARIOTRIBUTAVEL")
        .SetAsBCD(RINV::ValorUnitarioTributavel(Item("VALORTOTAL").AsBCD(), Item("QUANTIDADETRIBUTAVEL").AsBCD()));
  });
  AoMudar("DBENValorUnitarioTributavel", [this] {
    Item("QUANTIDADETRIBUTAVEL")
        .SetAsBCD(RINV::QuantidadeTributavel(Item("VALORTOTAL").AsBCD(), Item("VALORUNITARIOTRIBUTAVEL").AsBCD()));
  });

  TKvDbEditNum& Bruto = Edit("DbENValorUnitarioBruto");
  auto SaiBruto = Bruto.OnExit;
  Bruto.OnExit = [this, &Bruto, SaiBruto](TComponent* S) {
    if (SaiBruto) SaiBruto(S);
    const bool Mudou = Bruto.LeAsFloat() != Bruto.ValorEntrada();
    // Unchanged towards a toolbar, nothing waits.
    if (Mudou || !RumoABarra())
      AoSairDoItem([this, Mudou] {
        // Order matters: the net price comes from the new gross price, the total from the net
        // price and the taxes from the total. Weight and tributes below are refreshed even when
        // the price is unchanged.
        if (Mudou) {
          T.AplicaDescontoItem();
          T.CalculaValorTotalItem();
          T.RecalculaImpostosItem();
        }
        T.CalculaPesoItem();
        T.CalculaTributosItem();
      });
  };
  // The reverse of the percentage's reaction below: here the net price is what was typed, so the
  // discount is derived from it and the price is left alone.
  AoMudar("DbENValorUnitario", [this] {
    T.CalculaPercentualDescontoItem();
    T.CalculaValorTotalItem();
  });
  Valida("DbENValorUnitario", I, [this](const TDecimal& Digitado) {
    // The typed price is brought to 6 decimals before it is held against the gross price, and the
    // typed discount further down to 4 before it is held against the item's maximum.
    return RIPV::RecusaValorUnitario(Digitado.ComEscala(6), Item("VALORUNITARIOBRUTO").AsBCD());
  });
  AoMudar("DBENPercDescontoItem", [this] {
    T.AplicaDescontoItem();
    T.CalculaValorTotalItem();
    T.RecalculaImpostosItem();
  });
  Valida("DBENPercDescontoItem", I, [this](const TDecimal& Digitado) {
    return RIPV::RecusaDesconto(Digitado.ComEscala(4), Item("PERCDESCONTOMAXIMO").AsBCD());
  });
  AoMudar("DBENValorTotal", [this] { SaiValorTotal(); });

  // This button may be absent from the form. Its click is replaced, not chained as with the other
  // controls.
  if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnDescontoItens")))
    Botao->OnClick = [this](TComponent*) { DescontoTodosItens(); };
  LigaValoresNota();
}

// Mudou tells a real change from a mere passage through the edit: only a change applies the price
// formula, while the multiple, the conversion and the totals are worked out again in both cases.
void TValoresItens::SaiQuantidade(bool Mudou) {
  if (!I.EmEdicao()) return;
  if (Normal()) {
    // The multiple comes first, as it may alter QUANTIDADEITEM and the stock quantity must be
    // converted from the altered number.
    T.AjustaMultiploVenda();
    T.ConverteQuantidadeEstoque();
  }
  // Placed before the totals because it writes the gross and net prices they are built on.
  // Operations with PRECOMEDIOVALORUNITARIO at "S" keep their price.
  if (Mudou && T.ColunaOperacao("PRECOMEDIOVALORUNITARIO") != "S") T.AplicaFormulaPrecoVenda();
  T.RefazLotesSeriesItem(Mudou, Normal());
  if (!LojaNotaSim("EditaQuantidadeItem")) {
    // The quantity opened by F11 closes again, the product takes the focus.
    HabilitaEdicao(&Edit("DbENQuantidadeItem"), false);
    TWinControl* Produto = Lookup("DbLCBCodProduto").Edit();
    if (Produto->CanFocus()) Produto->SetFocus();
    // On this path the check for a repeated product and the weight, total and tax steps below are
    // not run.
    return;
  }
  T.VerificaProdutoRepetido();
  T.CalculaPesoItem();
  T.CalculaValorTotalItem();
  T.RecalculaImpostosItem();
  T.CarregaSTAnteriorItem();
  // Stores where the unit price may be edited stop here; the others also work out the tributes,
  // provided a product is shown, with the total calculated before and after them.
  if (LojaNotaSim("EditaValorUnitarioItem")) return;
  T.CalculaValorTotalItem();
  if (!Utf8::Apara(Lookup("DbLCBCodProduto").LeText()).empty()) T.CalculaTributosItem();
  T.CalculaValorTotalItem();
}

// The store's setting for the decimals of the incoming quantity counts as 3 when it is null; a
// setting of 0 is respected as 0.
std::optional<std::string> TValoresItens::RecusaQuantidade(const TDecimal& Digitada) {
  const int DecimaisEntrada =
      LojaNota("CasasDecimaisQtdeEntrada").IsNull() ? 3 : LojaNota("CasasDecimaisQtdeEntrada").AsInteger();
  return RINV::RecusaQuantidadePedido(Item("QTDEPEDIDO").AsBCD(), Digitada, DecimaisQtdeNota(), DecimaisEntrada);
}

void TValoresItens::SaiUnidade(const std::string& TextoNaEntrada) {
  TKvDbLookupComboBox& U = Lookup("DbLCBUnidade");
  // Taken before the correction below can change the lookup, so it reflects what the user did.
  const bool Mudou = U.LeText() != TextoNaEntrada;
  if (I.EmEdicao() && Mudou) {
    const int Embalagem = Item("FK_UNIDADEEMBALAGEM").AsInteger();
    const int Escolhida = Item("FK_UNIDADEMEDIDA").AsInteger();
    // With the setting on, a packaging unit other than the product's own is exchanged for the
    // product's. If the product's is 12 and the user picks 15, which is marked as packaging, the
    // lookup goes back to 12; a 15 not so marked is kept.
    if (LojaNotaSim("CorrigeDigitacaoUnidEmbalagem") && Embalagem != 0 && Escolhida != Embalagem &&
        UnidadeEmbalagem(Escolhida))
      U.AtribuiValorChave(TValor::Inteiro32(Embalagem));
    T.ConverteQuantidadeEstoque();
    T.CarregaSTAnteriorItem();
    // The lots entered under the previous unit are dropped one by one until the dataset is empty.
    TKvClientDataSet& Lotes = T.cdsMovtoLoteProduto;
    while (Lotes.Active() && !Lotes.IsEmpty()) Lotes.Delete();
  }
  // Past this point a new price may be looked up, which calls for an item in edit, a unit shown
  // and a real change. Every other exit converts the stock quantity and leaves the price alone.
  if (!I.EmEdicao() || Utf8::Apara(U.LeText()).empty() || !Mudou) return T.ConverteQuantidadeEstoque();
  TKvClientDataSet& N = T.cdsInformacoesProdutoNF;
  const int Unidade = Item("FK_UNIDADEMEDIDA").AsInteger();
  // Without product information the outgoing unit counts as 0, so only the item's packaging unit
  // can still lead to a price.
  const int Saida = N.Active() && !N.IsEmpty() ? N.FieldByName("iFK_UnidadeSaida").AsInteger() : 0;
  // A price is looked up just for the product's outgoing unit or its packaging unit. With outgoing
  // 3 and packaging 12, choosing 7 keeps the present price.
  if (Unidade != Saida && Unidade != Item("FK_UNIDADEEMBALAGEM").AsInteger()) return T.ConverteQuantidadeEstoque();
  if (Item("QTDEEMBALAGEM").AsFloat() == 0) return T.ConverteQuantidadeEstoque();
  // The total is calculated again only if a price was found; the weight follows the new unit in
  // either case.
  if (T.BuscaPrecoItem()) T.CalculaValorTotalItem();
  T.CalculaPesoItem();
}

void TValoresItens::MostraUnidadeTributavel() {
  if (!I.EmEdicao() || Barra().Modo() == 0) return;
  // Without a taxable unit its quantity and unit value mean nothing, so both edits are closed and
  // their fields set to 0. With one chosen the edits open and the values stay as they are.
  const bool Escolhida = Item("FK_UNIDADETRIBUTAVEL").AsInteger() != 0;
  for (const auto& [Nome, Campo] : {std::pair{"DBENQuantidadeTributavel", "QUANTIDADETRIBUTAVEL"},
                                    std::pair{"DBENValorUnitarioTributavel", "VALORUNITARIOTRIBUTAVEL"}}) {
    Edit(Nome).SetEnabled(Escolhida);
    if (!Escolhida) Item(Campo).SetAsFloat(0);
  }
}

void TValoresItens::SaiValorTotal() {
  if (LojaNotaSim("EditaValorUnitarioItem") || !Normal()) return;
  Item("VALORUNITARIOBRUTO").SetAsFloat(Item("VALORTOTAL").AsFloat());
  T.AplicaDescontoItem();
}

void TValoresItens::DescontoTodosItens() {
  // Refused while an item is being edited, since the loop below opens and posts each item itself.
  if (I.EmEdicao() || I.IsEmpty()) return;
  std::vector<TValorRotina> Valores{std::string("Percentual de Desconto"), 4, 99,
                                    T.UltimoDescontoItem.ComEscala(4).ParaTexto()};
  // The fourth entry goes in as the last percentage used and comes back as the one typed, which is
  // why it is read again by its position. The answer 0 leaves all items untouched.
  if (AbreRotinaNomeadaValores("AbreAlteraValor", &T, Valores) == 0) return;
  // A text that is no number counts as 0 and is then applied to the items like any other
  // percentage.
  const TDecimal Percentual = TDecimal::DeReal(TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(0), 4);
  T.UltimoDescontoItem = Percentual;
  I.DisableControls();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    // Each item's own maximum is passed along, so the same percentage can end up different from
    // item to item.
    Item("PERCENTUALDESCONTO").SetAsBCD(RIPV::DescontoParaTodos(Percentual, Item("PERCDESCONTOMAXIMO").AsBCD()));
    T.AplicaDescontoItem();
    T.CalculaValorTotalItem();
    T.RecalculaImpostosItem();
    I.Post();
  }
  I.EnableControls();
  // The invoice is totalled once after the last item instead of after each post, and only if the
  // routine has been registered.
  if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, false, false, false);
  I.First();
}

void TValoresItens::LigaValoresNota() {
  TKvClientDataSet& N = T.DataSet();
  // Asked each time an edit is left, so the header's reactions stay silent while the invoice is
  // only being browsed. Unlike the item's, they never wait for a toolbar.
  const auto Editando = [&N] { return N.EmEdicao(); };
  const auto Redistribui = [this] {
    if (const auto& Totaliza = RotinasNotaSaida().TotalizaNota) Totaliza(T, true, false, false);
  };
  for (const char* Nome : {"DbENValorFrete", "DbENValorSeguro", "DBENValorDespAcessoria", "DBENDespAduaneiras", "DBENValorAFRMM"})
    AoSairMudado(Edit(Nome), Editando, Redistribui);
  // A discount changed also the sellers' commissions.
  const auto Totaliza = [this, Redistribui] {
    Redistribui();
    if (const auto& Comissoes = RotinasNotaSaida().RecalculaComissoesVendedores) Comissoes(T);
  };
  AoSairMudado(Edit("DBENPercDesconto1"), Editando, [this, &N, Totaliza] {
    // The value must be in its field before the invoice is totalled, or the total would still be
    // built on the old discount.
    N.FieldByName("VALORPRIMEIRODESC").SetAsBCD(RINV::PrimeiroDesconto(T.DescontoNota()));
    Totaliza();
  });
  AoSairMudado(Edit("DBENPercDesconto2"), Editando, [this, &N, Totaliza] {
    N.FieldByName("VALORSEGUNDODESCONT").SetAsBCD(RINV::SegundoDesconto(T.DescontoNota()));
    Totaliza();
  });
  // Pairs each edit with the member of TDescontoNota it fills, so that one check serves both
  // discounts.
  struct TValorDesconto {
    const char* Nome;
    TDecimal RINV::TDescontoNota::*Valor;
  };
  for (const auto& [Nome, Valor] :
       {TValorDesconto{"DBENValorDesconto1", &RINV::TDescontoNota::ValorPrimeiroDesconto},
        TValorDesconto{"DBENValorDesconto2", &RINV::TDescontoNota::ValorSegundoDesconto}}) {
    AoSairMudado(Edit(Nome), Editando, Totaliza);
    Valida(Nome, N, [this, Valor](const TDecimal& Digitado) -> std::optional<std::string> {
      // The field does not hold the typed number yet. It is put into a copy of the present
      // discounts, at 2 decimals, and the two are judged together: a discount acceptable alone can
      // be refused because of the other.
      RINV::TDescontoNota Descontos = T.DescontoNota();
      Descontos.*Valor = Digitado.ComEscala(2);
      if (RINV::DescontoNotaValido(Descontos)) return std::nullopt;
      return RINV::MensagemDescontoNota;
    });
  }
}

}  // namespace

// Any nonzero count means that a conversion exists for this product grade. The query is opened
// anew on each call, so nothing is remembered between calls.
bool UnidadeConverte(int Unidade, int UnidadeEstoque, int Grade) {
  auto Q = ConsultaTela("Faturamento.ConversaoDaUnidade");
  Q->Params.ParamByName("GRADE").Value = TValor::Inteiro32(Grade);
  Q->Params.ParamByName("UNIDADE").Value = TValor::Inteiro32(Unidade);
  Q->Params.ParamByName("ESTOQUE").Value = TValor::Inteiro32(UnidadeEstoque);
  Q->Abre();
  return Q->FieldByName("N").AsInteger() != 0;
}

void TCadNotaFiscalSaida::LigaValoresItens() {
  auto Valores = std::make_shared<TValoresItens>(*this);
  Valores->Liga();
  // The form keeps the object alive: the controls' handlers hold a bare pointer to it, and without
  // this member it would be destroyed on return.
  FValoresItens = Valores;
}

// Writes the net price from the gross price and the percentage, at the invoice's decimals for
// values. It does not test the edit state, so the caller must already have the item in edit, and
// the total is left to the caller as well.
void TCadNotaFiscalSaida::AplicaDescontoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  I.FieldByName("VALORUNITARIO")
      .SetAsBCD(RIPV::ValorUnitarioPorDesconto(I.FieldByName("VALORUNITARIOBRUTO").AsBCD(),
                                               I.FieldByName("PERCENTUALDESCONTO").AsBCD(), DecimaisValoresNota()));
}

void TCadNotaFiscalSaida::CalculaPercentualDescontoItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.EmEdicao()) return;
  I.FieldByName("PERCENTUALDESCONTO")
      .SetAsBCD(RIPV::DescontoPorValorUnitario(I.FieldByName("VALORUNITARIOBRUTO").AsBCD(),
                                               I.FieldByName("VALORUNITARIO").AsBCD()));
}

void TCadNotaFiscalSaida::AplicaFormulaPrecoVenda() {
  const std::string Formula = LojaNota("FormulaPrecoNaVenda").AsString();
  // A store without a formula keeps the item's price, and no message appears.
  if (Utf8::Apara(Formula).empty()) return;
  // The result is a number, not a text.
  std::optional<TDecimal> Preco;
  try {
    Preco = RIPV::PrecoDaFormula(TKvInterpretador().AvaliaComMetodo(
        Formula, [this](const std::string& Nome) { return ResolveVariavelItem(Nome); }));
  } catch (const EKvInterpretador&) {
  }
  if (!Preco) return void(Mensagem(RIPV::MensagemErroFormula, 1));
  cdsItensNotaFiscalSaida.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(*Preco);
  // The gross price has just been replaced, so the net price must follow with the item's present
  // percentage. The total is calculated later by SaiQuantidade.
  AplicaDescontoItem();
}

void TCadNotaFiscalSaida::AjustaMultiploVenda() {
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  if (!N.Active() || N.IsEmpty()) return;
  TField& Quantidade = cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEITEM");
  const TDecimal Ajustada = RIPV::AplicaMultiploVenda(Quantidade.AsBCD(), N.FieldByName("nMultiploParaVenda").AsBCD());
  // Written only when the multiple really alters the number, which spares the field a needless
  // change.
  if (Ajustada != Quantidade.AsBCD()) Quantidade.SetAsBCD(Ajustada);
}

void TCadNotaFiscalSaida::ConverteQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  if (Grade == 0 || Unidade == 0 || !N.Active() || N.IsEmpty()) return;
  const int Estoque = N.FieldByName("iFK_UnidadeEstoque").AsInteger();
  // With equal units, or with no conversion between them, QUANTIDADEESTOQUE is left as it stands:
  // this method writes converted quantities and never clears the field.
  if (Unidade == Estoque || !UnidadeConverte(Unidade, Estoque, Grade)) return;
  TKvClientDataSet& C = cdsConverteUnidadeMedida;
  const TDecimal Quantidade = I.FieldByName("QUANTIDADEITEM").AsBCD();
  const auto Parametro = [&C](const char* Nome) { return C.Params.ParamByName(Nome).Value; };
  // The open conversion is used again while unit, grade and quantity are the same, so leaving the
  // quantity several times at 5 costs one opening. The unit value is not compared because it is
  // sent as 0 each time.
  const bool MesmaConversao = C.Active() && Parametro("iPkUnidadeOrigem") == TValor::Inteiro32(Unidade) &&
                              Parametro("iPkGradeProduto") == TValor::Inteiro32(Grade) &&
                              Parametro("nQuantidade") == TValor::Decimal(Quantidade);
  if (!MesmaConversao) {
    // The dataset is closed before its parameters are set, so that opening it runs the conversion
    // with the new ones.
    C.Close();
    C.FetchParams();
    C.Params.ParamByName("iPkUnidadeOrigem").Value = TValor::Inteiro32(Unidade);
    C.Params.ParamByName("iPkGradeProduto").Value = TValor::Inteiro32(Grade);
    C.Params.ParamByName("nQuantidade").Value = TValor::Decimal(Quantidade);
    C.Params.ParamByName("nValorUnitario").Value = TValor::Real(0);
    C.Open();
  }
  // A conversion that answers no row keeps the former stock quantity and weights.
  if (C.IsEmpty()) return;
  I.FieldByName("QUANTIDADEESTOQUE").SetAsBCD(C.FieldByName("nQuantidadeConvertida").AsBCD());
  if (!LojaNotaSim("TotalizaPesoNF")) return;
  // The conversion answers the weights of the quantity converted.
  I.FieldByName("PESOBRUTO").SetAsBCD(C.FieldByName("nPesoBruto").AsBCD().ComEscala(3));
  I.FieldByName("PESOLIQUIDO").SetAsBCD(C.FieldByName("nPesoLiquido").AsBCD().ComEscala(3));
}

// The stock quantity may be typed by hand just when it cannot be calculated: the product controls
// stock, the item is no service, and its unit differs from the stock unit without a conversion
// between them.
void TCadNotaFiscalSaida::HabilitaQuantidadeEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  auto* Barra = dynamic_cast<TKvToolBarDetalhe*>(FindComponent("TBarDItensNotaFiscal"));
  auto* Edit = dynamic_cast<TControl*>(FindComponent("DBENQuantidadeEstoque"));
  if (!I.EmEdicao() || !Barra || Barra->Modo() == 0 || !Edit) return;
  auto& Produto = *dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
  TKvClientDataSet& L = Produto.Dados();
  const bool ComProduto = L.Active() && !L.IsEmpty() && I.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0;
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  const int Estoque = ComProduto ? L.FieldByName("FK_UNIDADEESTOQUE").AsInteger() : 0;
  const bool SemConversao = Unidade != 0 && Estoque != 0 && Unidade != Estoque &&
                            !UnidadeConverte(Unidade, Estoque, I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  const bool Habilitado =
      ComProduto && L.FieldByName("CONTROLAESTOQUE").AsString() == "S" && !ItemServico() && SemConversao;
  Edit->SetEnabled(Habilitado);
  // A closed edit does not always mean 0. Units 3 and 8 with a conversion keep the quantity, as
  // ConverteQuantidadeEstoque fills it; units 3 and 3, or no unit at all, set it to 0. Without a
  // product the stock unit counts as 0, and an item with unit 3 keeps its number.
  if (!Habilitado && (Unidade == Estoque || SemConversao || Unidade == 0))
    I.FieldByName("QUANTIDADEESTOQUE").SetAsFloat(0);
}

// Shares the header's discount, freight, insurance and expenses over the items and answers whether
// any item was changed. The work is done in three passes: read all rows, calculate the parts in
// memory, write the rows that differ.
bool TCadNotaFiscalSaida::RateiaValoresProporcionais() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active() || I.IsEmpty()) return false;
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& DI = cdsDeclaracaoImportacao;
  // The item is remembered by key and found again by it, so the return does not depend on its
  // record number.
  const int Atual = I.FieldByName("PK").AsInteger();
  I.DisableControls();
  const auto Restaura = [&I, Atual] {
    I.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
    I.EnableControls();
  };
  bool Mudou = false;
  try {
    // Ends a pending edit before the rows are read. It stands inside the try so that a failure
    // here also brings back the row and the controls.
    I.CheckBrowseMode();
    const TField &Incorpora = I.FieldByName("INCORPORANOTOTAL"), &Total = I.FieldByName("VALORTOTAL"),
                 &Peso = I.FieldByName("PESOLIQUIDO");
    TField &Desconto = I.FieldByName("DESCONTOPROPORCIONAL"), &Frete = I.FieldByName("FRETEPROPORCIONAL"),
           &Seguro = I.FieldByName("SEGUROPROPORCIONAL"), &DespAcessoria = I.FieldByName("DESPACESSORIAPROPORCIONAL"),
           &Aduaneiras = I.FieldByName("DESPESASADUANEIRAS"), &AFRMM = I.FieldByName("VALORAFRMM");
    // Each row's numbers read in one pass over it.
    const TField* const Numeros[] = {&Total, &Peso, &Desconto, &Frete, &Seguro, &DespAcessoria, &Aduaneiras, &AFRMM};
    const TClientDataSet::TLeituraDecimais LeituraNumeros = I.LeituraDecimais(Numeros, std::size(Numeros));
    TDecimal V[std::size(Numeros)];
    const int Registros = I.RecordCount();
    std::vector<RINV::TItemRateio> Itens;
    std::vector<RINV::TValoresProporcionais> Atuais;
    Itens.reserve(static_cast<size_t>(Registros));
    Atuais.reserve(static_cast<size_t>(Registros));
    for (int Registro = 1; Registro <= Registros; ++Registro)
      I.LeRegistro(Registro, [&] {
        I.LeDecimais(LeituraNumeros, V);
        Itens.push_back({.IncorporaNoTotal = Incorpora.AsString() == "S", .ValorTotal = V[0], .PesoLiquido = V[1]});
        Atuais.push_back({.Desconto = V[2],
                          .Frete = V[3],
                          .Seguro = V[4],
                          .DespAcessoria = V[5],
                          .DespesasAduaneiras = V[6],
                          .AFRMM = V[7]});
      });
    const RINV::TValoresProporcionais Nota{
        .Desconto = N.FieldByName("VALORTOTALDESCONTO").AsBCD(),
        .Frete = N.FieldByName("VALORFRETE").AsBCD(),
        .Seguro = N.FieldByName("VALORSEGURO").AsBCD(),
        .DespAcessoria = N.FieldByName("VALORDESPACESSORIA").AsBCD(),
        .DespesasAduaneiras = N.FieldByName("DESPESASADUANEIRAS").AsBCD(),
        .AFRMM = DI.Active() && !DI.IsEmpty() ? DI.FieldByName("VALORAFRMM").AsBCD() : TDecimal()};
    const std::vector<RINV::TValoresProporcionais> Partes =
        RINV::RateiaValoresProporcionais(Itens, Nota, EhOperacaoImportacao);
    for (size_t K = 0; K < Partes.size(); ++K) {
      const RINV::TValoresProporcionais& P = Partes[K];
      // Rows whose parts are already right are not edited. Sharing the same values a second time
      // posts nothing and answers false.
      if (P == Atuais[K]) continue;
      // Record numbers start at 1 and the vectors at 0: the part at index 2 belongs to record 3.
      // This holds as long as posting a row does not change the order of the rows.
      I.SetRecNo(static_cast<int>(K) + 1);
      I.Edit();
      Desconto.SetAsBCD(P.Desconto);
      Frete.SetAsBCD(P.Frete);
      Seguro.SetAsBCD(P.Seguro);
      DespAcessoria.SetAsBCD(P.DespAcessoria);
      Aduaneiras.SetAsBCD(P.DespesasAduaneiras);
      AFRMM.SetAsBCD(P.AFRMM);
      I.Post();
      Mudou = true;
    }
  } catch (...) {
    Restaura();
    throw;
  }
  Restaura();
  return Mudou;
}

// Only the items from the current record onward take part, so the caller chooses the start by
// placing the cursor. With the cursor on record 3 of 5, records 3, 4 and 5 are priced again and
// the first two stay as they are.
void TCadNotaFiscalSaida::RepartePrecoPorTotal(const TDecimal& Total) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  if (!I.Active() || I.IsEmpty()) return;
  const int Inicio = I.RecNo();
  std::vector<RINV::TItemPreco> Itens;
  for (int Registro = Inicio; Registro <= I.RecordCount(); ++Registro) {
    I.SetRecNo(Registro);
    Itens.push_back({.Quantidade = I.FieldByName("QUANTIDADEITEM").AsBCD(),
                     .ValorUnitario = I.FieldByName("VALORUNITARIO").AsBCD(),
                     .ValorTotal = I.FieldByName("VALORTOTAL").AsBCD()});
  }
  const auto Precos = RINV::RepartePrecoPorTotal(Itens, DataSet().FieldByName("TOTALMERCADORIAS").AsBCD(), Total,
                                                 DecimaisValoresNota());
  I.SetRecNo(Inicio);
  // Without an answer from the rule no price is touched, and the cursor is already back on the
  // starting record.
  if (!Precos) return;
  for (size_t K = 0; K < Precos->size(); ++K) {
    // The prices count from the starting record: with a start at 3, the price at index 1 goes to
    // record 4. After the loop the cursor stays on the last item priced.
    I.SetRecNo(Inicio + static_cast<int>(K));
    I.Edit();
    I.FieldByName("VALORUNITARIO").SetAsBCD((*Precos)[K]);
    // The total must follow the new price before the taxable unit value is worked out, since that
    // value is read from VALORTOTAL.
    CalculaValorTotalItem();
    I.FieldByName("VALORUNITARIOTRIBUTAVEL")
        .SetAsBCD(RINV::ValorUnitarioTributavel(I.FieldByName("VALORTOTAL").AsBCD(),
                                                I.FieldByName("QUANTIDADETRIBUTAVEL").AsBCD()));
    I.Post();
  }
}

void TCadNotaFiscalSaida::CalculaCamposItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  // The calculated fields are written only while the dataset is in its internal calculation state;
  // a call in any other state does nothing.
  if (I.State() != TDataSetState::dsInternalCalc) return;
  const bool Lanca = I.FieldByName("LANCAMATPRIMABENEF").AsString() == "S";
  const double Total = I.FieldByName("VALORTOTAL").AsFloat();
  const double MatPrima = I.FieldByName("VALORMATPRIMABENEF").AsFloat();
  I.FieldByName("CalcValorMaoObraBenef")
      .SetAsBCD(RINV::ValorMaoObraBenef(Lanca, I.FieldByName("VALORTOTAL").AsBCD(),
                                        I.FieldByName("VALORMATPRIMABENEF").AsBCD()));
  TField& Percentual = I.FieldByName("CalcPercMatPrimaBenef");
  // The percentage is filled in just once: a nonzero one already in the field is kept, and items
  // that do not post the raw material, or have none, get no percentage here.
  if (!Lanca || MatPrima == 0 || Percentual.AsFloat() != 0) return;
  // A temporary set of values carries the two inputs to the shared calculation, so that the
  // percentage comes back without the item's other fields being touched.
  TValoresTributosItem Item;
  Item.ValorTotal = Total;
  Item.ValorMatPrimaBenef = MatPrima;
  CalculaPercMatPrimaBenefItem(Item);
  Percentual.SetAsFloat(static_cast<double>(static_cast<long double>(Item.CalcPercMatPrimaBenef)));
}
