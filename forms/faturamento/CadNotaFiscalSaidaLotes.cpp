// The batches, serial numbers and stock check of the outgoing invoice's
// items: the buttons "Lote de Produtos" and "Números de Série do Produto"
// with their dialogs, the batches suggested oldest validity first, the
// checks at saving an item and the invoice, the batch and serial texts of
// the calculated information and the balance check of a quantity.
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/LotesSeriesItem.h"

namespace {

namespace RLI = RegrasLotesItem;

// The cast result is dereferenced directly, so the toolbar has to exist on the form under this
// name and type before a handler or check here runs. The same holds for ProdutoDoItem.
TKvToolBarDetalhe& BarraDosItens(TCadNotaFiscalSaida& T) {
  return *dynamic_cast<TKvToolBarDetalhe*>(T.FindComponent("TBarDItensNotaFiscal"));
}

TKvDbLookupComboBox& ProdutoDoItem(TCadNotaFiscalSaida& T) {
  return *dynamic_cast<TKvDbLookupComboBox*>(T.FindComponent("DbLCBCodProduto"));
}

// Each Delete brings another row under the cursor, so the loop runs until none is left; a closed
// dataset is left as it is.
void EsvaziaLotes(TKvClientDataSet& Lotes) {
  while (Lotes.Active() && !Lotes.IsEmpty()) Lotes.Delete();
}

}  // namespace

// A nature the query doesn't find gives a default-constructed result. A negative balance counts as
// permitted unless one of the two entries says exactly "N", so a blank field permits it.
TEstoqueNatureza EstoqueNatureza(int PkNatureza) {
  auto Q = ConsultaTela("Faturamento.EstoqueDaNatureza");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(PkNatureza);
  Q->Abre();
  if (Q->IsEmpty()) return {};
  return {.Estoque = Q->FieldByName("FK_ESTOQUELCTO1").AsInteger(),
          .PrimeiroLancamento = Q->FieldByName("PRIMEIROLANCAMENTO").AsString(),
          .PermiteNegativo = Q->FieldByName("PERMITENEGATPRIMEIRO").AsString() != "N" &&
                             Q->FieldByName("PERMITENEGATSEGUNDO").AsString() != "N"};
}

// While FLeiturasGeracao is set, the read goes through its Naturezas, with the query handed over
// as the callback; otherwise each call runs the query. That matters in loops, since
// ControlaLoteItem and ControlaNumeroSerieItem ask for the nature item by item.
TEstoqueNatureza TCadNotaFiscalSaida::EstoqueDaNatureza(int Natureza) {
  return FLeiturasGeracao ? FLeiturasGeracao->Naturezas.Le(Natureza, [Natureza] { return EstoqueNatureza(Natureza); })
                          : EstoqueNatureza(Natureza);
}

namespace LotesNotaSaida {
bool ConfereNumerosSerieItens(TCadNotaFiscalSaida& Tela) { return Tela.ConfereNumerosSerieItens(); }
bool ConfereLotesItens(TCadNotaFiscalSaida& Tela) { return Tela.ConfereLotesItens(); }
void HabilitaBotoesLoteSerie(TCadNotaFiscalSaida& Tela) { Tela.HabilitaBotoesLoteSerie(); }
void ConsultaEstoqueItem(TCadNotaFiscalSaida& Tela) { Tela.BtnEstoqueItemClick(); }
}  // namespace LotesNotaSaida

// One instance for the whole program, built at the first call. Its Lotes and Series are callables
// that may be empty, which is why the button handlers test them before the call; with none set,
// the click does nothing.
TDialogosItensNota& DialogosItensNota() {
  static TDialogosItensNota Dialogos;
  return Dialogos;
}

// Runs once per form, after its controls exist: the handlers set here wrap the ones already
// present, so a second run would chain them twice.
void TCadNotaFiscalSaida::LigaLotesSeries() {
  TKvToolBarDetalhe& Barra = BarraDosItens(*this);
  for (const auto& [Nome, Dica] : {std::pair{"BtnLotes", "Lote de Produtos"},
                                  std::pair{"BtnNumeroSerie", "Números de Série do Produto"}}) {
    // The buttons are created before the handlers below are assigned, because FindComponent has to
    // find them by these names.
    TBitBtn* Botao = Barra.AcrescentaBotao(*this, Nome);
    Botao->SetHint(Dica);
    Botao->SetShowHint(true);
    Botao->SetEnabled(false);
  }
  dynamic_cast<TControl*>(FindComponent("BtnEstoqueItem"))->OnClick = [this](TComponent*) { BtnEstoqueItemClick(); };
  dynamic_cast<TControl*>(FindComponent("BtnLotes"))->OnClick = [this](TComponent*) { BtnLotesClick(); };
  dynamic_cast<TControl*>(FindComponent("BtnNumeroSerie"))->OnClick = [this](TComponent*) {
    BtnNumeroSerieClick();
  };
  // The handler already on the toolbar is copied and still runs first; assigning without it would
  // cut off whatever was attached before.
  auto Edicao = Barra.OnAfterModoEdicao;
  Barra.OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    TKvClientDataSet& I = cdsItensNotaFiscalSaida;
    const bool Alterando = BarraDosItens(*this).Modo() == 2;
    // Remembers the product and quantity the item had when its editing began, for
    // VerificaSaldoEstoqueItem to set against the new quantity. In any mode other than 2 both are
    // zeroed, so that nothing from the previously edited item is carried over.
    FProdutoGravadoItem = Alterando ? I.FieldByName("FK_GRADEPRODUTOS").AsInteger() : 0;
    FQuantidadeGravadaItem = Alterando ? I.FieldByName("QUANTIDADEITEM").AsBCD() : TDecimal();
    HabilitaBotoesLoteSerie();
  };
  // The buttons follow the product and its nature.
  for (const char* Nome : {"DbLCBCodProduto", "DBLCBNatureza"}) {
    auto& Lookup = *dynamic_cast<TKvDbLookupComboBox*>(FindComponent(Nome));
    // The init-capture gives each lookup its own previous handler; a variable shared by the loop
    // would not.
    Lookup.OnAfterDisplayEdits = [this, Mostrou = Lookup.OnAfterDisplayEdits](TComponent* S) {
      if (Mostrou) Mostrou(S);
      HabilitaBotoesLoteSerie();
    };
  }
  TWinControl* Edit = ProdutoDoItem(*this).Edit();
  // Leaving the product's edit refreshes the buttons too, after the edit's own exit handler has
  // run.
  Edit->OnExit = [this, Sai = Edit->OnExit](TComponent* S) {
    if (Sai) Sai(S);
    HabilitaBotoesLoteSerie();
  };
  // The typed quantity within the balance, after its own checks.
  auto* Quantidade = dynamic_cast<TKvDbEditNum*>(FindComponent("DbENQuantidadeItem"));
  // Both fields check the number typed in DbENQuantidadeItem, also when the stock quantity is the
  // one being validated: VerificaSaldoEstoqueItem takes the quantity in the item's unit and passes
  // the unit factor along itself.
  for (const char* Nome : {"DbENQuantidadeItem", "DBENQuantidadeEstoque"}) {
    auto* Edit = dynamic_cast<TKvDbEditNum*>(FindComponent(Nome));
    Edit->SetOnValida([this, Quantidade, Antes = Edit->OnValida()](TComponent* S, bool& Valido) {
      if (Antes) Antes(S, Valido);
      // A refusal by the earlier check stands, and no balance is looked up for it or for an item
      // that isn't being edited.
      if (Valido && cdsItensNotaFiscalSaida.EmEdicao())
        Valido = VerificaSaldoEstoqueItem(Quantidade->LeAsBCD());
    });
  }
  auto* Estoque = dynamic_cast<TKvDbEditNum*>(FindComponent("DBENQuantidadeEstoque"));
  // The batches are emptied and suggested anew only when the value differs from the one at entry,
  // so merely tabbing through the field keeps the batches already defined.
  Estoque->OnExit = [this, Estoque, Sai = Estoque->OnExit](TComponent* S) {
    if (Sai) Sai(S);
    if (cdsItensNotaFiscalSaida.EmEdicao() && Estoque->LeAsFloat() != Estoque->ValorEntrada())
      RefazLotesSeriesItem(true, true);
  };
}

void TCadNotaFiscalSaida::BtnEstoqueItemClick() {
  const TComponent* Focado = ActiveControl();
  // Nothing is done while DBENQuantidade has the focus.
  if (Focado && Focado->Name() == "DBENQuantidade") return;
  TKvClientDataSet& N = DataSet();
  const int Grade =
      LojaNotaSim("UtilizaCodigoProdutoCliente")
          ? AbreRotinaNomeada("AbreConProdutosDisponivelCliente", this, N.FieldByName("FK_ENTIDADES").AsInteger())
          : AbreRotinaNomeada("AbreConProdutosDisponivelVendas", this,
                              {1, N.FieldByName("FK_TABELAPRECOVENDA").AsInteger()});
  // Zero means no product was chosen. The invoice's state is tested only after the lookup, so the
  // balances can be consulted on an invoice that isn't being edited.
  if (Grade == 0 || !N.EmEdicao()) return;
  TKvToolBarDetalhe& Barra = BarraDosItens(*this);
  // In mode 0 no item is open, so one is started; an item already being entered or changed
  // receives the product instead. The insertion may not take effect, hence the test of the item's
  // state right after it.
  if (Barra.Modo() == 0) Barra.BotaoInclue()->Click();
  if (!cdsItensNotaFiscalSaida.EmEdicao()) return;
  // The product typed into its lookup, then F11 on it: the quantity next.
  TKvDbLookupComboBox& Produto = ProdutoDoItem(*this);
  TWinControl* Edit = Produto.Edit();
  Edit->SetFocus();
  Produto.AtribuiValorChave(TValor::Inteiro32(Grade));
  // The function key codes are consecutive: F1 is 112, so 112 + 10 = 122 is F11. The key value
  // must be a variable, as the handler takes it by reference.
  uint16_t Tecla = Teclas::VK_F1 + 10;
  if (Edit->OnKeyDown) Edit->OnKeyDown(Edit, Tecla, TShiftState());
}

// The quantity that batches and serial numbers must add up to. An item of 2 with a stock quantity
// of 24 gives 24; with the stock quantity at zero it gives 2.
TDecimal TCadNotaFiscalSaida::QuantidadeParaEstoque() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TDecimal Estoque = I.FieldByName("QUANTIDADEESTOQUE").AsBCD();
  return !Estoque.EhZero() ? Estoque : I.FieldByName("QUANTIDADEITEM").AsBCD();
}

// Both the product's flag and a nature that moves a stock are required. The flag is tested first,
// so the nature is read only for products under batch control.
bool TCadNotaFiscalSaida::ControlaLoteItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  return I.Active() && I.FieldByName("CONTROLALOTEPRODUTO").AsString() == "S" &&
         EstoqueDaNatureza(I.FieldByName("FK_NATUREZAFISCAL").AsInteger()).Estoque != 0;
}

// The same two conditions as for batches, with the serial number flag; an item may answer to both
// controls.
bool TCadNotaFiscalSaida::ControlaNumeroSerieItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  return I.Active() && I.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" &&
         EstoqueDaNatureza(I.FieldByName("FK_NATUREZAFISCAL").AsInteger()).Estoque != 0;
}

// A button not yet created is skipped, so this may be called before LigaLotesSeries has added
// them.
void TCadNotaFiscalSaida::HabilitaBotoesLoteSerie() {
  if (auto* Lotes = dynamic_cast<TControl*>(FindComponent("BtnLotes"))) Lotes->SetEnabled(ControlaLoteItem());
  if (auto* Series = dynamic_cast<TControl*>(FindComponent("BtnNumeroSerie")))
    Series->SetEnabled(ControlaNumeroSerieItem());
}

// The second argument tells the dialog whether the item is outside insertion and editing. The
// calculated information is composed again only when the dialog returns true.
void TCadNotaFiscalSaida::BtnLotesClick() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TEstoqueNatureza Natureza = EstoqueDaNatureza(I.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  const auto& Abre = DialogosItensNota().Lotes;
  if (Abre && Abre(this, BarraDosItens(*this).Modo() == 0, cdsMovtoLoteProduto, QuantidadeParaEstoque().ParaReal(),
                         Natureza.PrimeiroLancamento, I.FieldByName("PK").AsInteger(), "FK_ItensNotaFiscalSaida",
                         Natureza.Estoque, I.FieldByName("FK_GRADEPRODUTOS").AsInteger()))
    MontaInformacaoCalculadaItem();
}

void TCadNotaFiscalSaida::BtnNumeroSerieClick() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const auto& Abre = DialogosItensNota().Series;
  if (Abre && Abre(this, BarraDosItens(*this).Modo() == 0, cdsMovtoNumeroSerie, QuantidadeParaEstoque().ParaReal(),
                                I.FieldByName("PK").AsInteger(), "FK_ItensNotaFiscalSaida",
                                I.FieldByName("FK_GRADEPRODUTOS").AsInteger()))
    MontaInformacaoCalculadaItem();
}

// Mudou discards the present batches, and Sugere fills only an empty list, so the deletion has to
// come first for a new suggestion to appear. With Mudou false, batches already defined are kept.
// The dialogs open either way for a controlled product, and serial numbers are not cleared here.
void TCadNotaFiscalSaida::RefazLotesSeriesItem(bool Mudou, bool Sugere) {
  if (ControlaLoteItem()) {
    if (Mudou) EsvaziaLotes(cdsMovtoLoteProduto);
    if (Sugere && cdsMovtoLoteProduto.IsEmpty()) SugereLotesItem();
    BtnLotesClick();
  }
  if (ControlaNumeroSerieItem()) BtnNumeroSerieClick();
}

// The item's stock quantity is what the batches share out, so that the
// suggestion, the dialog and the checks agree for items in another unit.
void TCadNotaFiscalSaida::SugereLotesItem() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  const TDecimal Quantidade = QuantidadeParaEstoque();
  if (!I.EmEdicao() || !ControlaLoteItem() || Quantidade.EhZero() ||
      !RLI::SugereLotes(DataSet().FieldByName("ENTRADASAIDA").AsString(), FinalidadeOperacao(),
                        LojaNotaSim("SugereLoteProdutoNasSaidas")))
    return;
  TKvClientDataSet& Saldos = cdsLotesComSaldoProduto;
  // The dataset is closed so that it reads again for this product; its parameters are fetched
  // before ParamByName looks them up and filled before Open uses them.
  Saldos.Close();
  Saldos.FetchParams();
  Saldos.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Saldos.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  Saldos.Open();
  std::vector<TDecimal> Disponiveis;
  // The balances are collected in row order, so position n of the list stands for row n of Saldos.
  for (Saldos.First(); !Saldos.Eof(); Saldos.Next()) Disponiveis.push_back(Saldos.FieldByName("SALDO").AsBCD());
  const int Estoque = EstoqueDaNatureza(I.FieldByName("FK_NATUREZAFISCAL").AsInteger()).Estoque;
  TKvClientDataSet& Lotes = cdsMovtoLoteProduto;
  // The collecting loop left the cursor at the end. From here Saldos advances one row per share:
  // for shares of 5 and 2, the first row's batch gets 5 and the second's gets 2. The pairing
  // depends on the order staying the same between both passes.
  Saldos.First();
  for (const TDecimal& Dado : RLI::DistribuiLotes(Disponiveis, Quantidade)) {
    Lotes.Append();
    Lotes.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(I.FieldByName("PK").AsInteger());
    Lotes.FieldByName("FK_LOTEPRODUTO").SetAsInteger(Saldos.FieldByName("PK").AsInteger());
    Lotes.FieldByName("FK_ESTOQUE").SetAsInteger(Estoque);
    for (const char* Campo : {"NUMERO", "VALIDADE", "OBSERVACAO"})
      Lotes.FieldByName(Campo).SetValue(Saldos.FieldByName(Campo).Value());
    Lotes.FieldByName("ENTRADASAIDA").SetAsString("S");
    Lotes.FieldByName("ORDEMLANCAMENTO").SetAsInteger(1);
    Lotes.FieldByName("QUANTIDADE").SetAsBCD(Dado);
    Lotes.Post();
    Saldos.Next();
  }
}

// Adds up every row the dataset shows, without a filter, so it must be showing only the current
// item's batches. A closed dataset sums to zero, and the cursor is left at the end.
TDecimal TCadNotaFiscalSaida::SomaQuantidadeLotes() {
  TKvClientDataSet& Lotes = cdsMovtoLoteProduto;
  TDecimal Soma;
  if (!Lotes.Active()) return Soma;
  for (Lotes.First(); !Lotes.Eof(); Lotes.Next()) Soma += Lotes.FieldByName("QUANTIDADE").AsBCD();
  return Soma;
}

namespace {

// A zero quantity passes whatever the batches say. Otherwise the sum is compared using the
// invoice's number of quantity decimals.
bool LotesConferem(TCadNotaFiscalSaida& T) {
  const TDecimal Quantidade = T.QuantidadeParaEstoque();
  return Quantidade.EhZero() || RLI::QuantidadesIguais(DecimaisQtdeNota(), T.SomaQuantidadeLotes(), Quantidade);
}

// Each serial number row stands for one unit, and the comparison is exact: a quantity of 3 needs
// three rows, and 2.5 can't be met by any count.
bool SeriesConferem(TCadNotaFiscalSaida& T) {
  const TDecimal Quantidade = T.QuantidadeParaEstoque();
  TKvClientDataSet& Series = T.cdsMovtoNumeroSerie;
  return Quantidade.EhZero() || Quantidade == TDecimal(Series.Active() ? Series.RecordCount() : 0, 0);
}

// Every item that Controla answers for checked by Confere; the first that
// fails stays current with the message.
bool ConfereItens(TCadNotaFiscalSaida& T, bool (TCadNotaFiscalSaida::*Controla)(), bool (*Confere)(TCadNotaFiscalSaida&),
                  const char* Falha) {
  TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
  if (!I.Active()) return true;
  I.DisableControls();
  bool Conferem = true;
  // The loop header has no step: Next runs only after an item passes, which is what leaves the
  // cursor on the failing one.
  for (I.First(); Conferem && !I.Eof();) {
    Conferem = !(T.*Controla)() || Confere(T);
    if (Conferem) I.Next();
  }
  // The controls are enabled again before the message, so that the form can already show the
  // failing item behind it.
  I.EnableControls();
  if (!Conferem) Mensagem(Falha, 1);
  return Conferem;
}

}  // namespace

// Works on the current item only and doesn't ask whether its product is under batch control; the
// caller decides that. The dialog is offered again until the quantities agree, and false comes
// back only when the user declines.
bool TCadNotaFiscalSaida::ConfereQuantidadeLotes() {
  while (!LotesConferem(*this)) {
    if (Mensagem("Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?", 3) !=
        mrYes)
      return false;
    BtnLotesClick();
  }
  return true;
}

bool TCadNotaFiscalSaida::ConfereQuantidadeNumerosSerie() {
  while (!SeriesConferem(*this)) {
    if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos "
                 "Lotes ?",
                 3) != mrYes)
      return false;
    BtnNumeroSerieClick();
  }
  return true;
}

// Goes through all items and only reports, without offering the dialog. The cursor of the items
// moves, ending after the last one when all agree.
bool TCadNotaFiscalSaida::ConfereLotesItens() {
  return ConfereItens(*this, &TCadNotaFiscalSaida::ControlaLoteItem, LotesConferem,
                      "Quantidade dos Lotes diferente da Quantidade do Item.");
}

bool TCadNotaFiscalSaida::ConfereNumerosSerieItens() {
  return ConfereItens(*this, &TCadNotaFiscalSaida::ControlaNumeroSerieItem, SeriesConferem,
                      "Quantidade dos Número Séries diferente da Quantidade do Item.");
}

// A batch without validity is passed on as date 0. A closed dataset gives an empty list to the
// text rule.
std::string TCadNotaFiscalSaida::MontaTextoLotesItem() {
  TKvClientDataSet& Lotes = cdsMovtoLoteProduto;
  std::vector<RLI::TLoteItem> Itens;
  if (Lotes.Active())
    for (Lotes.First(); !Lotes.Eof(); Lotes.Next())
      Itens.push_back({.Numero = Lotes.FieldByName("NUMERO").AsString(),
                       .Quantidade = Lotes.FieldByName("QUANTIDADE").AsFloat(),
                       .Validade = Lotes.FieldByName("VALIDADE").IsNull() ? 0 : Lotes.FieldByName("VALIDADE").AsDateTime()});
  return RLI::TextoLotes(Itens, DecimaisQtdeNota());
}

std::string TCadNotaFiscalSaida::MontaTextoNumerosSerieItem(bool ComIdentificador) {
  TKvClientDataSet& Series = cdsMovtoNumeroSerie;
  std::vector<RLI::TNumeroSerieItem> Itens;
  if (Series.Active())
    for (Series.First(); !Series.Eof(); Series.Next())
      Itens.push_back({Series.FieldByName("NUMEROSERIE").AsString(), Series.FieldByName("IDENTIFICADOR").AsString()});
  return RLI::TextoNumerosSerie(Itens, ComIdentificador);
}

// True lets the quantity stand; false comes after the reason has been shown. Quantidade is in the
// item's unit.
bool TCadNotaFiscalSaida::VerificaSaldoEstoqueItem(const TDecimal& Quantidade) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& N = DataSet();
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  TKvDbLookupComboBox& Produto = ProdutoDoItem(*this);
  const TKvClientDataSet& P = Produto.Dados();
  const TEstoqueNatureza Natureza = EstoqueDaNatureza(I.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  // The unit factor and the stock control flag come from the product lookup's current row, so
  // without one the factor is zero and the product counts as not controlled.
  const bool ComProduto = P.Active() && !P.IsEmpty();
  // The stored quantity is relevant only when a saved item of a saved invoice is changed and still
  // has the same product, hence the three conditions in AlteraItemGravado. After an exchange of
  // product the old quantity belongs to another balance.
  const TDecimal Verificar = RLI::QuantidadeAVerificar(
      {.Quantidade = Quantidade,
       .QuantidadeGravada = FQuantidadeGravadaItem,
       .FatorEstoque = ComProduto ? FatorUnidadeEstoque(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(),
                                                         P.FieldByName("FK_UNIDADEESTOQUE").AsInteger(), Grade)
                                  : TDecimal(),
       .AlteraItemGravado = Barra().Modo() == 2 && BarraDosItens(*this).Modo() == 2 && Grade == FProdutoGravadoItem,
       .Servico = ItemServico(),
       .ControlaEstoque = ComProduto && P.FieldByName("CONTROLAESTOQUE").AsString() == "S",
       .NotaDeSaida = N.FieldByName("ENTRADASAIDA").AsString() == "S",
       .Finalidade = FinalidadeOperacao(),
       .SaldoNegativoPermitido = LojaNota("ProdutoSaldoNegativoNota").AsString() != "N",
       .OperacaoPermiteNegativo = Natureza.PermiteNegativo});
  // Zero means there is nothing to check, and the balance query is spared.
  if (Verificar.EhZero()) return true;
  TKvClientDataSet& S = cdsSaldoEstoqueProduto;
  // FindParam is used because the parameters may not be there before the first read; the test for
  // a missing one precedes any access to its value.
  const auto Parametro = [&S](const char* Nome) { return S.Params.FindParam(Nome); };
  // Read again unless it already holds this product's balance in this stock.
  if (!S.Active() || !Parametro("FK_GRADEPRODUTO") || Parametro("FK_GRADEPRODUTO")->Value != TValor::Inteiro32(Grade) ||
      Parametro("FK_ESTOQUE")->Value != TValor::Inteiro32(Natureza.Estoque)) {
    S.Close();
    S.FetchParams();
    for (const auto& [Nome, Valor] :
         {std::pair{"FK_ESTOQUE", TValor::Inteiro32(Natureza.Estoque)},
          std::pair{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
          std::pair{"FK_GRADEPRODUTO", TValor::Inteiro32(Grade)},
          std::pair{"DATALANCAMENTO", TValor::Data(N.FieldByName("DATAEMISSAO").AsDateTime())},
          std::pair{"CONSOLIDAGRUPO", TValor::Texto("N")},
          std::pair{"EMPENHADO", TValor::Texto(LojaNota("ConsideraEstoqueEmpenhado").AsString())}})
      S.Params.ParamByName(Nome).Value = Valor;
    S.Open();
  }
  // No row counts as a balance of zero. The order's quantity is passed only for an invoice
  // generated from an order.
  const RLI::TSaldoConsultado Saldo{
      .SaldoEstoque = S.IsEmpty() ? TDecimal() : S.FieldByName("SALDOESTOQUE").AsBCD(),
      .SaldoFisico = S.IsEmpty() ? TDecimal() : S.FieldByName("SALDOFISICO").AsBCD(),
      .QtdePedido = NotaGeradaDePedido ? I.FieldByName("QTDEPEDIDO").AsBCD() : TDecimal()};
  // Holds the message when the balance refuses the quantity and is empty when it accepts it.
  const auto Recusa = RLI::RecusaSaldo(I.FieldByName("CODIGOPRODUTO").AsString(),
                                       I.FieldByName("DESCRICAOPRODUTO").AsString(), Saldo, Verificar, DecimaisQtdeNota());
  if (!Recusa) return true;
  Mensagem(*Recusa, 1);
  return false;
}
