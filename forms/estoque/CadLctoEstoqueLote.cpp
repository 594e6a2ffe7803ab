// The batch stock posting: the header's operation, date, document and note
// carried to every item and lot row, the items' prices from the price table
// or the cost, their lots and serial numbers through the pickers, the grid
// selection merged into the items, and the batch saved in one transaction.
#include "forms/estoque/CadLctoEstoqueLote.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "forms/estoque/OperacaoFisica.h"
#include "forms/estoque/SelConsultaLoteLctoEstoque.h"
#include "forms/faturamento/ConProdutosDisponivelVendas.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "forms/comum/EventosTela.h"
#include "platform/ui/Criacao.h"

// Declared ahead of its definition at the end, because AbreCadLctoEstoqueLote needs it earlier.
// The extern also gives the constant external linkage, which a namespace-scope const would not
// otherwise have.
extern const DefinicaoTela CadLctoEstoqueLote;

namespace {

constexpr const char* MensagemLotesItem =
    "Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?";
constexpr const char* MensagemSeriesItem =
    "Quantidade dos Números de Série diferente da Quantidade do Item. Deseja "
    "acertar a definição dos Números de Série ?";

// Turns the result of a column lookup into a key. A null or a value that is not an integer gives
// 0, which the callers read as no key.
int InteiroLote(const TValor& V) { return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0; }

// The dataset's key column as a plain int. A closed dataset, a column it does not have and a null
// all give 0, so callers need a single test for "nothing chosen".
int ChaveLote(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// Null counts as zero, so sums, products and comparisons need no null test of their own.
TDecimal DecimalLote(const TField& F) { return F.IsNull() ? TDecimal() : F.AsBCD(); }

// The definition's event lambdas receive the base screen and reach this class's methods through
// here. The cast to a reference throws std::bad_cast if the screen is of another class.
TCadLctoEstoqueLote& Lote(TTelaGenerica& Tela) { return dynamic_cast<TCadLctoEstoqueLote&>(Tela); }

TKvDbLookupComboBox& Combo(TWinControl* Controle) { return dynamic_cast<TKvDbLookupComboBox&>(*Controle); }

// The label laid out for the control.
TLabel* RotuloDe(TWinControl& Controle) {
  // The label is searched among the control's siblings by its focus link, so a control without a
  // parent has none to search.
  if (!Controle.Parent()) return nullptr;
  for (TControl* C : Controle.Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == &Controle) return L;
  return nullptr;
}

// The combo's text field or the edit enabled.
void Habilita(TWinControl* Controle, bool Habilitado) {
  // A null control is accepted and ignored, so callers can pass a lookup's result straight in.
  if (!Controle) return;
  Controle->SetEnabled(Habilitado);
  // The combo carries an inner edit with an enabled state of its own, so both are set together.
  if (auto* C = dynamic_cast<TKvCustomComboBox1*>(Controle)) C->Edit()->SetEnabled(Habilitado);
}

}  // namespace

// The base constructor runs first and builds the screen from the definition, which is why the
// controls and details can be looked up by name here. What follows adds the balance edit and
// chains handlers that the definition's event table does not hold.
TCadLctoEstoqueLote::TCadLctoEstoqueLote(TComponent* Dono, const DefinicaoTela& Definicao, bool SaidaExpressa)
    : TTelaGenerica(Dono, Definicao), FSaidaExpressa(SaidaExpressa) {
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  Barra().SetTipoPesquisa(tpIgual);
  if (SaidaExpressa) SetCaption(Caption() + " - Saída Expressa");
  // Without a client module the parent connection is left unset instead of being read through a
  // null pointer.
  if (TDMClient* Cliente = DMClient()) ShCPrcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCPrcedures.ChildName = "DMProcedures";
  // Price and balance are both read through the one shared connection and differ only in their
  // provider.
  for (auto [D, Provedor] : {std::pair{&cdsPrecoVendaProduto, "dspPrecoVendaProduto"},
                             std::pair{&cdsSaldoEstoqueProduto, "dspSaldoEstoqueProduto"}}) {
    D->RemoteServer = &ShCPrcedures;
    D->ProviderName = Provedor;
  }
  // The balance beside the unit, shown only.
  TDetalhe& I = *Detalhe("Itens");
  TWinControl* Unidade = I.Controles.at("FK_UNIDADEMEDIDA");
  auto* Rotulo = CriaEm<TLabel>(*this, *Unidade->Parent(), "LbSaldoEstoque");
  Rotulo->SetCaption("Saldo Estoque");
  // The label goes 12 pixels to the right of the total and the edit 6 pixels after the label. With
  // the total at left 300 and width 120, the label starts at 432.
  TWinControl* Direita = I.Controles.at("VALORTOTAL");
  Rotulo->SetBounds(Direita->Left() + Direita->Width() + 12, Direita->Top() + 3,
                    LarguraTexto("Saldo Estoque", *Rotulo->Font()), 17);
  EdSaldoEstoque = CriaEm<TKvEditNum>(*this, *Unidade->Parent(), "EdSaldoEstoque");
  EdSaldoEstoque->SetBounds(Rotulo->Left() + Rotulo->Width() + 6, Direita->Top(), 110, Direita->Height());
  HabilitaEdicao(EdSaldoEstoque, false);
  EdSaldoEstoque->SetTabStop(false);
  Rotulo->SetFocusControl(EdSaldoEstoque);
  TWinControl& Painel = *Unidade->Parent();
  // The panel and then the group only ever grow. If the edit ends at 640 the panel needs 648, and
  // with the panel at left 8 the group needs 664. The group is measured after the panel, since it
  // depends on the panel's new width.
  const int Fim = EdSaldoEstoque->Left() + EdSaldoEstoque->Width() + 8;
  if (Painel.Width() < Fim) Painel.SetWidth(Fim);
  if (I.Grupo->Width() < Painel.Left() + Painel.Width() + 8) I.Grupo->SetWidth(Painel.Left() + Painel.Width() + 8);
  // Comes after the widening, so that the pages are adjusted to the final widths.
  AjustaPaginas();

  auto& Produto = Combo(I.Controles.at("FK_GRADEPRODUTOS"));
  // The text on entry is kept so that leaving the combo can tell a real change from a mere pass
  // through it. ProdutoTrocado deletes the item's lots and serial numbers, so it must not run when
  // the product stayed the same.
  EncadeiaEvento(Produto.OnEnter, [this, &Produto] { FProdutoAnterior = Produto.LeText(); });
  EncadeiaEvento(Produto.OnExit, [this, &Produto] {
    if (EmEdicaoItem() && Produto.LeText() != FProdutoAnterior) ProdutoTrocado();
  });
  TWinControl* Quantidade = I.Controles.at("QUANTIDADE");
  // The quantity is remembered as a decimal, not as text, so that a different way of typing the
  // same number is not taken as a change.
  EncadeiaEvento(Quantidade->OnEnter, [this] { FQuantidadeAnterior = DecimalLote(Itens().FieldByName("Quantidade")); });
  // QuantidadeDeixada is called even when the quantity did not change, because it also opens the
  // pickers. The comparison only tells it whether the total must be worked out again.
  EncadeiaEvento(Quantidade->OnExit, [this] {
    if (EmEdicaoItem()) QuantidadeDeixada(DecimalLote(Itens().FieldByName("Quantidade")) != FQuantidadeAnterior);
  });
  for (const char* Campo : {"DataLancamento", "Documento", "Observacao"})
    AoSairComOutroValor(*ControleDoCampo(Campo), DataSet(), Campo, [this](const std::string&) {
      // The operation is not in this list: its own change event leads to OperacaoEscolhida. These
      // three fields do not affect direction or stock, so the lots need no new stamp and false is
      // passed.
      if (EmEdicao(DataSet().State())) CarregaCabecalho(false);
    });
  // The pickers' new rows keyed as the toolbar keys the items.
  for (auto [D, Generator] :
       {std::pair{&Lotes(), "G_MOVTOLOTEPRODUTO"}, std::pair{&Series(), "G_MOVTONUMEROSERIEPRODUTO"}})
    D->OnNewRecord = [Generator](TClientDataSet& N) { N.FieldByName("Pk").SetAsInteger(LeGenerator(Generator)); };
  // The express mode's repeats, after what the definition's condition set.
  TKvToolBarDetalhe& TbItens = *I.Barra;
  TKvCustomButtonDetalhe* Grava = TbItens.BotaoGrava();
  // The handler already on the button is captured before being replaced and runs first. The
  // repeats flag is set after it, so that this value is the one that stands. A refused item
  // interrupts the button's process and the row is not saved.
  Grava->OnClick = [this, Grava, &TbItens, Antes = Grava->OnClick](TComponent* S) {
    if (Antes) Antes(S);
    TbItens.SetAceitaRepetidos(AceitaRepetidos());
    if (!ConfereItem()) Grava->InterrompeProcesso();
  };
  for (TNotifyEvent* Modo : {&TbItens.OnAfterModoEdicao, &TbItens.OnAfterModoConsulta, &Barra().OnAfterModoEdicao,
                             &Barra().OnAfterModoConsulta})
    EncadeiaEvento(*Modo, [this, &TbItens] {
      // Both toolbars lead here on both mode changes, because what is enabled depends on the
      // header's state and the item's state together.
      TbItens.SetAceitaRepetidos(AceitaRepetidos());
      AplicaEstados();
    });
}

TKvClientDataSet& TCadLctoEstoqueLote::Itens() { return Detalhe("Itens")->DataSet; }
TKvClientDataSet& TCadLctoEstoqueLote::Lotes() { return Detalhe("Lotes")->DataSet; }
TKvClientDataSet& TCadLctoEstoqueLote::Series() { return Detalhe("NumeroSerie")->DataSet; }

bool TCadLctoEstoqueLote::EmEdicaoItem() { return EmEdicao(Itens().State()); }

// The direction, "E" or "S", follows from the header's operation. The class keeps no copy of it,
// so a change of operation is seen at the next call.
std::string TCadLctoEstoqueLote::PrimeiroLancamento() {
  return PrimeiroLancamentoDaOperacao(ChaveLote(DataSet(), "FK_OpFisicaEstoque"));
}

int TCadLctoEstoqueLote::EstoqueLcto1() { return EstoqueLcto1DaOperacao(ChaveLote(DataSet(), "FK_OpFisicaEstoque")); }

int TCadLctoEstoqueLote::Decimais() { return DecimaisQuantidadesLoja(); }

// Lot totals and item quantities both pass through here before they are compared, so that digits
// beyond the company's decimals cannot make them differ.
TDecimal TCadLctoEstoqueLote::Arredonda(const TDecimal& Valor) { return Valor.ComEscala(Decimais()); }

TDecimal TCadLctoEstoqueLote::TotalLotes() {
  TKvClientDataSet& L = Lotes();
  TDecimal Total;
  if (!L.Active()) return Total;
  TClientDataSet Copia;
  // The sum walks a copy, so the cursor of the real lots, and whatever is shown from it, stays
  // where it was.
  L.CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next()) Total += DecimalLote(Copia.FieldByName("Quantidade"));
  return Total;
}

// Each row is one serial number and stands for one unit, so the row count is compared directly
// with the item's quantity.
int TCadLctoEstoqueLote::TotalSeries() { return Series().Active() ? Series().RecordCount() : 0; }

// Both conditions are needed: outside the express mode the setting has no effect.
bool TCadLctoEstoqueLote::AceitaRepetidos() const {
  return FSaidaExpressa && CampoConfiguracaoLoja("LancarProdutoRepetidoNotaPedido").AsString() == "S";
}

// Reads the flag from the item row under the cursor. A closed dataset, a missing column, a null or
// any text other than "S" means the product is not controlled.
bool TCadLctoEstoqueLote::Controla(const char* Campo) {
  const TField* F = Itens().Active() ? Itens().FindField(Campo) : nullptr;
  return F && F->AsString() == "S";
}

void TCadLctoEstoqueLote::Prepara() {
  // The settings are reread before the decimals are asked for, and every mask and format below is
  // built from those two numbers.
  RelerConfiguracaoLoja();
  const int Q = Decimais(), V = DecimaisValoresLoja();
  const auto Mascara = [](TWinControl* Controle, int Casas) {
    // Controls that are not numeric edits are passed over, as the cast then gives null.
    if (auto* Edit = dynamic_cast<TKvCustomEditNum*>(Controle)) Edit->AtribuiPicture(MascaraNumerica(14, Casas));
  };
  TDetalhe& I = *Detalhe("Itens");
  Mascara(I.Controles.at("QUANTIDADE"), Q);
  Mascara(I.Controles.at("VALORUNITARIO"), V);
  Mascara(I.Controles.at("VALORTOTAL"), V);
  EdSaldoEstoque->AtribuiPicture(MascaraNumerica(14, Q));
  for (TClientDataSet* D : {&Itens(), &Lotes()})
    if (TField* F = D->FindField("Quantidade")) F->DisplayFormat = FormatoDecimais(Q);
  if (TField* F = Itens().FindField("ValorUnitario")) F->DisplayFormat = FormatoDecimais(V);
  if (TField* F = Itens().FindField("CalcQuantidadeTotal")) F->DisplayFormat = FormatoDecimais(Q);
  if (TField* F = Itens().FindField("CalcValorTotal")) F->DisplayFormat = FormatoDecimais(V);
  if (FSaidaExpressa) {
    TWinControl* Documento = ControleDoCampo("Documento");
    // The label is a separate control, so it has to be hidden along with the edit or its caption
    // would be left standing alone.
    if (TLabel* L = RotuloDe(*Documento)) L->SetVisible(false);
    Documento->SetVisible(false);
    ControleDoCampo("UsaPrecoCustoEntrada")->SetVisible(false);
  }
  // Nothing happens between the two calls on purpose: re-enabling makes the bound controls lay
  // themselves out again, and the formats just set become visible.
  Itens().DisableControls();
  Itens().EnableControls();
  AplicaEstados();
}

// Works everything out again from the current states, direction and item row, so it can be called
// at any time and any number of times. Whatever changes one of those inputs should call it
// afterwards.
void TCadLctoEstoqueLote::AplicaEstados() {
  const bool Cabecalho = EmEdicao(DataSet().State()), Item = EmEdicaoItem();
  const std::string Direcao = PrimeiroLancamento();
  // The price table serves outgoing operations and the cost flag incoming ones, so at most one is
  // enabled. With neither direction both are disabled.
  Habilita(ControleDoCampo("FK_TabelaPrecoVenda"), Cabecalho && Direcao == "S");
  Habilita(ControleDoCampo("UsaPrecoCustoEntrada"), Cabecalho && Direcao == "E");
  TDetalhe& I = *Detalhe("Itens");
  // The quantity is read only when an item is being edited. The unit needs a nonzero quantity, in
  // step with QuantidadeValidada, which clears the unit at zero.
  const bool ComQuantidade = Item && !DecimalLote(Itens().FieldByName("Quantidade")).EhZero();
  Habilita(I.Controles.at("FK_UNIDADEMEDIDA"), ComQuantidade && !FSaidaExpressa);
  // These buttons follow the product's control flags and not the edit state, so lots and serials
  // can also be opened while browsing. The std::string makes the comparison one of text instead of
  // pointers.
  for (const char* Botao : {"BtnLotes", "BtnNumeroSerie"})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao)))
      B->SetEnabled(Controla(Botao == std::string("BtnLotes") ? "ControlaLoteProduto" : "ControlaNumeroSerie"));
  // Both tools add or rewrite items, so they need the header in edit mode and no item half typed.
  for (const char* Botao : {"BtnSelecaoGrade", "BtnEstoque"})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao))) B->SetEnabled(Cabecalho && !Item);
  if (!FSaidaExpressa) return;
  // Must come after the calls above: for an "S" operation they have just enabled the price table,
  // which the express mode keeps closed.
  for (const char* Campo : {"FK_OpFisicaEstoque", "FK_TabelaPrecoVenda"}) HabilitaEdicao(ControleDoCampo(Campo), false);
  for (const char* Campo : {"FK_UNIDADEMEDIDA", "QUANTIDADE", "VALORTOTAL"})
    HabilitaEdicao(I.Controles.at(Campo), false);
}

void TCadLctoEstoqueLote::NovoLote() {
  TKvClientDataSet& M = DataSet();
  M.FieldByName("DataLancamento").SetAsDateTime(Date());
  if (!FSaidaExpressa) return;
  // The operation is written before the price table, because its change event runs
  // OperacaoEscolhida, which may clear the table. A setting that is null or 0 leaves the field as
  // it is.
  for (const auto& [Campo, Configuracao] : {std::pair{"FK_OpFisicaEstoque", "FK_OpFisicaEstoqueSaida"},
                                            std::pair{"FK_TabelaPrecoVenda", "FK_TABELAPRECOVENDA1"}})
    if (const TField& C = CampoConfiguracaoLoja(Configuracao); !C.IsNull() && C.AsInteger() != 0)
      M.FieldByName(Campo).SetAsInteger(C.AsInteger());
}

// Runs after each insert of an item, and SelecaoGrade also calls it for the rows it appends. It
// only writes values taken from the header and fixed defaults, so running twice on a row gives the
// same result.
void TCadLctoEstoqueLote::NovoItem() {
  TKvClientDataSet& M = DataSet();
  TKvClientDataSet& I = Itens();
  I.FieldByName("FK_LoteLancamentoEstoque").SetAsInteger(M.Pk());
  I.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  // The header's fields are copied, not linked, so later changes to the header have to be carried
  // over by CarregaCabecalho.
  for (const char* Campo : {"DataLancamento", "Documento", "FK_OpFisicaEstoque", "Observacao"})
    I.FieldByName(Campo).SetValue(M.FieldByName(Campo).Value());
  // The decimal is built from digits and scale, so (1, 0) is one unit.
  if (FSaidaExpressa) I.FieldByName("Quantidade").SetAsBCD(TDecimal(1, 0));
}

void TCadLctoEstoqueLote::OperacaoEscolhida() {
  TKvClientDataSet& M = DataSet();
  // The change event can also fire outside an edit, when writing to the header's fields would not
  // be allowed.
  if (!EmEdicao(M.State())) return;
  const std::string Direcao = PrimeiroLancamento();
  if (Direcao == "E") {
    M.FieldByName("FK_TabelaPrecoVenda").Clear();
    // "S" is only the default for a blank flag. An answer already given, such as "N", survives a
    // change from one incoming operation to another.
    if (M.FieldByName("UsaPrecoCustoEntrada").AsString().empty())
      M.FieldByName("UsaPrecoCustoEntrada").SetAsString("S");
  } else if (Direcao == "S") {
    M.FieldByName("UsaPrecoCustoEntrada").Clear();
  }
  AplicaEstados();
  // The lots are stamped with direction and stock, and both come from the operation, so here they
  // are included.
  CarregaCabecalho(true);
}

void TCadLctoEstoqueLote::CarregaCabecalho(bool ComLotes) {
  TKvClientDataSet& M = DataSet();
  TKvClientDataSet& I = Itens();
  if (!I.Active()) return;
  const auto Carrega = [&] {
    for (const char* Campo : {"DataLancamento", "Documento", "FK_OpFisicaEstoque", "Observacao"})
      I.FieldByName(Campo).SetValue(M.FieldByName(Campo).Value());
  };
  // An item being typed takes them as it stands.
  if (EmEdicaoItem()) {
    // Only the row being typed is stamped. Moving the cursor for the full walk would post it
    // before its typing and checks are finished.
    Carrega();
    return;
  }
  // Direction and stock depend on the header alone, so they are read once and used for every item.
  const std::string Direcao = PrimeiroLancamento();
  const int Estoque = EstoqueLcto1();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    Carrega();
    I.Post();
    // The lots are a detail of the items, so at this point the dataset holds those of the item
    // just posted.
    if (ComLotes) EstampaLotes(Lotes(), Direcao, Estoque);
  }
}

// Reacts to the product key itself, whoever writes it, and only fills the code and description
// shown in the grid. Price, unit, control flags and lots are left to ProdutoTrocado, which waits
// until the combo is left.
void TCadLctoEstoqueLote::ProdutoEscolhido() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveLote(I, "FK_GradeProdutos");
  if (!EmEdicaoItem() || Grade == 0) return;
  I.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  I.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAOALTERNATIVA", Grade));
  AplicaEstados();
}

// Called when the combo is left with another text, and by ConsultaEstoque after it writes the key.
// An emptied product also passes through: the control flags become null, the old lots and serials
// go, and the balance is blanked.
void TCadLctoEstoqueLote::ProdutoTrocado() {
  TKvClientDataSet& M = DataSet();
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveLote(I, "FK_GradeProdutos");
  UnidadePadrao();
  // The item points at a grid row, and that row points at the product. Cost, units and control
  // flags belong to the product, hence the extra step; 0 means none was found.
  const int P = Grade ? InteiroLote(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade)) : 0;
  // A price is looked up only when there is none, so a unit value that was typed or already filled
  // is kept.
  if (Grade && DecimalLote(I.FieldByName("ValorUnitario")).EhZero()) {
    const std::string Direcao = PrimeiroLancamento();
    const int Tabela = ChaveLote(M, "FK_TabelaPrecoVenda");
    if (Direcao == "S" && Tabela) {
      TKvClientDataSet& Preco = cdsPrecoVendaProduto;
      // Closed first, because opening a dataset that is already open would keep the row of the
      // previous product.
      Preco.Close();
      Preco.FetchParams();
      Preco.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      Preco.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
      Preco.Params.ParamByName("FK_TABELAPRECOVENDA").Value = TValor::Inteiro32(Tabela);
      // The customer is passed as null, since a stock batch has none.
      Preco.Params.ParamByName("FK_CLIENTES").Value = TValor();
      Preco.Params.ParamByName("DDATABASE").Value = TValor::Data(M.FieldByName("DataLancamento").AsDateTime());
      Preco.Open();
      // Without a row for this product and table the unit value stays at zero and can be typed.
      if (!Preco.IsEmpty()) I.FieldByName("ValorUnitario").SetAsBCD(DecimalLote(Preco.FieldByName("PRECOPRODUTO")));
    } else if (Direcao == "E" && M.FieldByName("UsaPrecoCustoEntrada").AsString() == "S" && P) {
      const TValor Custo = ValorCampoPorPk("PRODUTOS", "PRECOCUSTO", P);
      // Only a decimal cost is taken. A null, or the result of a failed lookup, leaves the unit
      // value as it was.
      if (Custo.Tipo() == TTipoValor::Decimal) I.FieldByName("ValorUnitario").SetAsBCD(Custo.ComoDecimal());
    }
    Totaliza();
  }
  // The flags are stored in the item row, where Controla reads them for the buttons, pickers and
  // checks without going back to the product. With no product a null is written, which counts as
  // not controlled.
  for (const char* Campo : {"ControlaLoteProduto", "ControlaNumeroSerie"}) {
    const TValor V = P ? ValorCampoPorPk("PRODUTOS", Campo, P) : TValor();
    I.FieldByName(Campo).SetValue(V);
  }
  // Lots and serial numbers belong to the former product, so none may remain under the new one.
  // Each deletion shortens the dataset, so the loop takes the first row until it is empty.
  for (TKvClientDataSet* D : {&Lotes(), &Series()})
    while (D->Active() && !D->IsEmpty()) {
      D->First();
      D->Delete();
    }
  MostraSaldo();
  // Comes last, since the lot and serial buttons depend on the flags written above.
  AplicaEstados();
}

void TCadLctoEstoqueLote::UnidadePadrao() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveLote(I, "FK_GradeProdutos");
  // Only an empty unit is filled, so one chosen by the user is never replaced.
  if (!EmEdicaoItem() || Grade == 0 || !I.FieldByName("FK_UnidadeMedida").IsNull()) return;
  const int P = InteiroLote(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Grade));
  // The purchase unit is used for "E". Anything else, including an operation without a direction,
  // takes the outgoing unit.
  const char* Coluna = PrimeiroLancamento() == "E" ? "FK_UNIDADECOMPRA" : "FK_UNIDADESAIDA";
  if (const int Unidade = P ? InteiroLote(ValorCampoPorPk("PRODUTOS", Coluna, P)) : 0)
    I.FieldByName("FK_UnidadeMedida").SetAsInteger(Unidade);
}

// Keeps the rule that an item without quantity has no unit. Typing 5 brings in the default unit,
// changing it to 0 clears it, and typing 3 brings the default back.
void TCadLctoEstoqueLote::QuantidadeValidada() {
  TKvClientDataSet& I = Itens();
  if (!EmEdicaoItem()) return;
  if (DecimalLote(I.FieldByName("Quantidade")).EhZero())
    I.FieldByName("FK_UnidadeMedida").Clear();
  else
    UnidadePadrao();
  AplicaEstados();
}

// The two controls are independent: a product with both flags opens the lots first and then the
// serial numbers.
void TCadLctoEstoqueLote::QuantidadeDeixada(bool Alterada) {
  if (Alterada) Totaliza();
  if (Controla("ControlaLoteProduto")) AbreLotes();
  if (Controla("ControlaNumeroSerie")) AbreSeries();
}

void TCadLctoEstoqueLote::Totaliza() {
  TKvClientDataSet& I = Itens();
  if (!EmEdicaoItem()) return;
  // The product is worked out at two decimals, whatever the company's decimals are: 2.5 units at
  // 1.30 give 3.25.
  const TDecimal Total =
      TDecimal::Produto(DecimalLote(I.FieldByName("Quantidade")), DecimalLote(I.FieldByName("ValorUnitario")), 2);
  // The field is written only when the total differs, so recalculating the same values sets off no
  // field change.
  if (Total != DecimalLote(I.FieldByName("ValorTotal"))) I.FieldByName("ValorTotal").SetAsBCD(Total);
}

// Leaves the dataset closed with its parameters fetched. The caller fills them and opens it, and
// the reopening is what brings fresh data.
TKvClientDataSet& TCadLctoEstoqueLote::Procedimento(TKvClientDataSet& D) {
  D.Close();
  D.FetchParams();
  return D;
}

void TCadLctoEstoqueLote::MostraSaldo() {
  const int Grade = ChaveLote(Itens(), "FK_GradeProdutos");
  const int Estoque = EstoqueLcto1();
  // Without a product or a stock there is no balance to ask for, and the edit is left blank. Blank
  // thus differs from zero, which is shown when the query ran and returned no row or a zero
  // balance.
  if (Grade == 0 || Estoque == 0) {
    EdSaldoEstoque->SetText("");
    return;
  }
  TKvClientDataSet& S = Procedimento(cdsSaldoEstoqueProduto);
  S.Params.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(Estoque);
  S.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  S.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  S.Params.ParamByName("DATALANCAMENTO").Value = TValor::Data(DataSet().FieldByName("DataLancamento").AsDateTime());
  S.Params.ParamByName("EMPENHADO").Value = TValor::Texto("N");
  S.Params.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
  S.Open();
  EdSaldoEstoque->AtribuiAsBCD(S.IsEmpty() ? TDecimal() : DecimalLote(S.FieldByName("SALDOESTOQUE")));
}

// The picker gets the lots dataset itself, along with the item's key and quantity. ConfereItem
// depends on this: it adds up the same dataset again after the picker closes. The first flag is
// true when the item is not being edited.
void TCadLctoEstoqueLote::AbreLotes() {
  TKvClientDataSet& I = Itens();
  AbreManLoteProduto(this, !EmEdicaoItem(), Lotes(), DecimalLote(I.FieldByName("Quantidade")).ParaReal(),
                     PrimeiroLancamento(), I.Pk(), "FK_LancamentoEstoque", EstoqueLcto1(),
                     ChaveLote(I, "FK_GradeProdutos"));
}

void TCadLctoEstoqueLote::AbreSeries() {
  TKvClientDataSet& I = Itens();
  AbreManNumeroSerieProduto(this, !EmEdicaoItem(), Series(), DecimalLote(I.FieldByName("Quantidade")).ParaReal(),
                            I.Pk(), "FK_LancamentoEstoque", ChaveLote(I, "FK_GradeProdutos"));
}

// Checks the item as its save button is pressed, and false stops that save. An item with no
// quantity passes without looking at lots or serials.
bool TCadLctoEstoqueLote::ConfereItem() {
  TKvClientDataSet& I = Itens();
  const TDecimal Quantidade = DecimalLote(I.FieldByName("Quantidade"));
  if (Quantidade.EhZero()) return true;
  // With a quantity of 10 and lots of 6 and 3 the total is 9, so the question appears. Yes opens
  // the picker and the total is tested again; any other answer refuses the item. The loop ends
  // only when the totals agree or the user gives up.
  if (Controla("ControlaLoteProduto"))
    while (Arredonda(TotalLotes()) != Arredonda(Quantidade)) {
      if (Mensagem(MensagemLotesItem, 3) != mrYes) return false;
      AbreLotes();
    }
  // Here the comparison is with the exact quantity, without adjusting decimals: a count is whole,
  // so 2.5 units never match it.
  if (Controla("ControlaNumeroSerie"))
    while (TDecimal(TotalSeries(), 0) != Quantidade) {
      if (Mensagem(MensagemSeriesItem, 3) != mrYes) return false;
      AbreSeries();
    }
  return true;
}

// Runs before the batch is posted, and false interrupts the save. All checks come first and the
// items are written only once every one has passed, so a refused save does not alter them.
bool TCadLctoEstoqueLote::ConfereGravacao() {
  TKvClientDataSet& I = Itens();
  if (!I.Active()) return true;
  // The first pass checks serial numbers on every item and the second checks lots, so a serial
  // difference anywhere is reported before any lot difference. Inside this loop the name Series is
  // the flag and hides the method.
  for (const bool Series : {true, false}) {
    for (I.First(); !I.Eof(); I.Next()) {
      const TDecimal Quantidade = DecimalLote(I.FieldByName("Quantidade"));
      // A zero quantity is not exempt here as it is in ConfereItem: one serial under an item of
      // quantity 0 refuses the save, while none passes, being 0 against 0.
      if (Series && Controla("ControlaNumeroSerie") && TDecimal(TotalSeries(), 0) != Quantidade) {
        Mensagem("Quantidade dos Número Séries diferente da Quantidade do Item.", 1);
        // Returning in the middle of the walk leaves the cursor on the item that failed, so the
        // user sees which one to correct.
        return false;
      }
      if (!Series && Controla("ControlaLoteProduto") && Arredonda(TotalLotes()) != Arredonda(Quantidade)) {
        Mensagem("Quantidade dos Lotes diferente da Quantidade do Item.", 1);
        return false;
      }
    }
  }
  TKvClientDataSet& M = DataSet();
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    // Written again on every item, so that the rows agree with the header as it stands at the
    // save, whatever it held when they were typed.
    for (const char* Campo : {"Documento", "FK_OpFisicaEstoque", "Observacao"})
      I.FieldByName(Campo).SetValue(M.FieldByName(Campo).Value());
    I.Post();
    TKvClientDataSet& S = Series();
    // Serial rows must carry the product of their item. Only those that differ are edited, so rows
    // already right are not marked as changed.
    for (S.First(); !S.Eof(); S.Next())
      if (ChaveLote(S, "FK_GradeProduto") != ChaveLote(I, "FK_GradeProdutos")) {
        S.Edit();
        S.FieldByName("FK_GradeProduto").SetValue(I.FieldByName("FK_GradeProdutos").Value());
        S.Post();
      }
  }
  return true;
}

void TCadLctoEstoqueLote::SelecaoGrade() {
  TKvClientDataSet& M = DataSet();
  TKvClientDataSet& I = Itens();
  // An item still being typed would be posted by the walks below, so the selection is refused
  // until it is saved or cancelled.
  if (!EmEdicao(M.State()) || EmEdicaoItem()) return;
  TKvClientDataSet Selecao;
  CriaSelecaoGrade(Selecao);
  // The selection starts with the present items, so the grid opens with their quantities and what
  // returns is the full wanted state, not just additions.
  for (I.First(); !I.Eof(); I.Next()) {
    Selecao.Append();
    Selecao.FieldByName("CalcFK_GradeProduto").SetValue(I.FieldByName("FK_GradeProdutos").Value());
    Selecao.FieldByName("CalcCodigoProduto").SetValue(I.FieldByName("CodigoProduto").Value());
    Selecao.FieldByName("CalcDescricaoProduto").SetValue(I.FieldByName("DescricaoProduto").Value());
    Selecao.FieldByName("CalcPrecoUnitario").SetAsFloat(DecimalLote(I.FieldByName("ValorUnitario")).ParaReal());
    Selecao.FieldByName("CalcQuantidade").SetAsFloat(DecimalLote(I.FieldByName("Quantidade")).ParaReal());
    Selecao.Post();
  }
  // A false result leaves the batch untouched, since up to here only the temporary dataset was
  // written.
  if (!AbreSelQtdesGradeProdutos(this, Selecao, -1, ChaveLote(M, "FK_TabelaPrecoVenda"), false, PrimeiroLancamento(), 0,
                                 M.FieldByName("DataLancamento").AsDateTime(), nullptr, false,
                                 M.FieldByName("UsaPrecoCustoEntrada").AsString() == "S", 0))
    return;
  const int Q = Decimais();
  for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
    const TValor Grade = Selecao.FieldByName("CalcFK_GradeProduto").Value();
    // The selection holds floating-point numbers. The quantity is brought back to the company's
    // decimals and the price to six, so that later comparisons and totals are done on decimals.
    const TDecimal Quantidade = TDecimal::DeReal(Selecao.FieldByName("CalcQuantidade").AsFloat(), Q);
    const TDecimal Preco = TDecimal::DeReal(Selecao.FieldByName("CalcPrecoUnitario").AsFloat(), 6);
    if (I.Locate("FK_GradeProdutos", {Grade}, 0)) {
      // A quantity brought down to zero in the selection removes the item from the batch.
      if (Quantidade.EhZero()) {
        I.Delete();
        continue;
      }
      // An equal quantity leaves the row wholly as it was, including its price, and avoids marking
      // it as changed.
      if (Arredonda(DecimalLote(I.FieldByName("Quantidade"))) == Quantidade) continue;
      I.Edit();
    } else {
      // A product that was not in the batch and has no quantity was simply not selected.
      if (Quantidade.EhZero()) continue;
      I.Append();
      // The row is appended directly and not by the toolbar, so its key has to be drawn here, from
      // the same generator the definition gives for the items.
      I.FieldByName("Pk").SetAsInteger(LeGenerator("G_LANCAMENTOESTOQUE"));
      NovoItem();
      I.FieldByName("FK_GradeProdutos").SetValue(Grade);
      I.FieldByName("CodigoProduto").SetValue(Selecao.FieldByName("CalcCodigoProduto").Value());
      I.FieldByName("DescricaoProduto").SetValue(Selecao.FieldByName("CalcDescricaoProduto").Value());
      const int P = InteiroLote(ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", InteiroLote(Grade)));
      // ProdutoTrocado does not run on this path, so the control flags are copied here. Without
      // them the save's checks would treat the product as not controlled.
      for (const char* Campo : {"ControlaLoteProduto", "ControlaNumeroSerie"})
        I.FieldByName(Campo).SetValue(P ? ValorCampoPorPk("PRODUTOS", Campo, P) : TValor());
      // Needs the product key already in the row, since it looks up the unit from it.
      UnidadePadrao();
    }
    I.FieldByName("Quantidade").SetAsBCD(Quantidade);
    I.FieldByName("ValorUnitario").SetAsBCD(Preco);
    // Needs both the quantity and the price in place, and must come before the post because it
    // only writes while the item is being edited.
    Totaliza();
    I.Post();
  }
  I.First();
}

void TCadLctoEstoqueLote::ConsultaEstoque() {
  TKvClientDataSet& M = DataSet();
  const int Grade = CampoConfiguracaoLoja("UtilizaCodigoProdutoCliente").AsString() == "S"
                        ? AbreConProdutosDisponivelCliente(this, 0)
                        : AbreConProdutosDisponivelVendas(this, true, ChaveLote(M, "FK_TabelaPrecoVenda"));
  // Outside an edit of the header the search still opens, but only for consultation: the chosen
  // product is dropped.
  if (Grade == 0 || !EmEdicao(M.State())) return;
  TDetalhe& D = *Detalhe("Itens");
  // The toolbar's own button is used, so the new item goes through the same steps as one added by
  // hand. The state is tested again afterwards, as the click may not have led to an insert.
  if (!EmEdicaoItem()) D.Barra->BotaoInclue()->Click();
  if (!EmEdicaoItem()) return;
  auto& Produto = Combo(D.Controles.at("FK_GRADEPRODUTOS"));
  // The combo's enter and exit events cannot be counted on when the key is written by code, so the
  // comparison they make is repeated here.
  FProdutoAnterior = Produto.LeText();
  Produto.AtribuiValorChave(TValor::Inteiro32(Grade));
  if (Produto.LeText() != FProdutoAnterior) ProdutoTrocado();
  TWinControl* Quantidade = D.Controles.at("QUANTIDADE");
  // Focus is moved only if the edit can take it at this moment.
  if (Quantidade->CanFocus()) FocusControl(Quantidade);
}

// Collects one entry per item, in grid order, with the item's quantity. An item without a product
// goes in with key 0.
void TCadLctoEstoqueLote::Etiquetas() {
  TKvClientDataSet& I = Itens();
  std::vector<TRecEtiquetasCodBarra> Etiquetas;
  for (I.First(); !I.Eof(); I.Next())
    Etiquetas.push_back({ChaveLote(I, "FK_GradeProdutos"), I.FieldByName("CodigoProduto").AsString(),
                         I.FieldByName("DescricaoProduto").AsString(),
                         DecimalLote(I.FieldByName("Quantidade")).ParaReal(), ""});
  AbreSelImpEtiquetaProdutos(this, Etiquetas, 0);
}

void TCadLctoEstoqueLote::Imprime() {
  TKvClientDataSet& M = DataSet();
  // With no batch open the print screen receives zeros for key and date, and no field is read from
  // an empty dataset.
  const bool Com = M.Active() && !M.IsEmpty();
  AbreSelConsultaLoteLctoEstoque(this, Com ? M.Pk() : 0, Com ? M.FieldByName("DataLancamento").AsDateTime() : 0);
}

// The unique_ptr ends the screen's life, both when Abre refuses and when the modal display
// returns.
void AbreCadLctoEstoqueLote(TComponent* Dono, int Chave, bool SaidaExpressa) {
  std::unique_ptr<TCadLctoEstoqueLote> Tela(new TCadLctoEstoqueLote(Dono, CadLctoEstoqueLote, SaidaExpressa));
  if (!Tela->Abre(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

// Works on its own copy of the field definition and returns it with the control's name set, so it
// can wrap a definition in the middle of the initializer.
DefinicaoCampo NomeadoLote(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// The event table ties dataset, field and control names to the methods above, so renaming one of
// them means changing the matching text too. Designated initializers must also keep the order in
// which the members are declared.
extern const DefinicaoTela CadLctoEstoqueLote{
    .Classe = "TCadLctoEstoqueLote",
    .Caption = "Lançamento de Estoque em Lote",
    .Rotina = "AbreCadLctoEstoqueLote",
    .Argumentos = "chave, saída expressa, locação, direção da locação",
    .Modulo = "DMCadLctoEstoque",
    .Provedor = "dspLoteLctoEstoque",
    .DataSet = "cdsLoteLctoEstoque",
    .Barra = {.Tabela = "LOTELANCAMENTOSESTOQUE",
              .Generator = "G_LOTELANCAMENTOSESTOQUE",
              .Numeracao = "LOTE LANÇAMENTOS ESTOQUE",
              .CampoChave = "Codigo",
              .CamposPesquisa =
                  "CODIGO|Código;DATALANCAMENTO|Data do Lançamento;DOCUMENTO|Documento;OBSERVACAO|Observação;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DbENCodigo",
                .Digitos = 9,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               {.Campo = "DataLancamento",
                .Caption = "Data",
                .Tipo = TTipoCampo::Data,
                .Obrigatorio = true,
                .MesmaLinha = true},
               {.Campo = "Documento", .Caption = "Documento", .Tamanho = 15, .MesmaLinha = true},
               NomeadoLote({.Campo = "FK_OpFisicaEstoque",
                            .Caption = "Operação Física",
                            .Tipo = TTipoCampo::Lookup,
                            .Obrigatorio = true,
                            .Lookup = "OpFisicaEstoqueLote"},
                           "DbLCBOpFisica"),
               NomeadoLote({.Campo = "FK_TabelaPrecoVenda",
                            .Caption = "Tabela de Preço",
                            .Tipo = TTipoCampo::Lookup,
                            .Lookup = "TabelaPrecoVenda"},
                           "DbLCBTabelaPreco"),
               {.Campo = "UsaPrecoCustoEntrada",
                .Caption = "Usa Preço de Custo",
                .Tipo = TTipoCampo::SimNao,
                .MesmaLinha = true},
               {.Campo = "Observacao", .Caption = "Observação", .Tamanho = 60}},
    .Paginas = {{.Nome = "TabItens",
                 .Caption = "Itens",
                 .Botoes = {{"BtnLotes", "Lote de Produtos"}, {"BtnNumeroSerie", "Números de Série do Produto"}}},
                {.Nome = "TabLotes", .Caption = "Lotes do Item"},
                {.Nome = "TabNumeroSerie", .Caption = "Números de Série do Item"}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 9},
                {.Campo = "DataLancamento", .Titulo = "Data", .Largura = 10},
                {.Campo = "Documento", .Titulo = "Documento", .Largura = 15},
                {.Campo = "Observacao", .Titulo = "Observação", .Largura = 40}},
    .Detalhes =
        {{.Nome = "Itens",
          .Caption = "Itens",
          .DataSet = "cdsLancamentoEstoque",
          .CampoAninhado = "QLctosEstoqueLote",
          .Pagina = "TabItens",
          .Generator = "G_LANCAMENTOESTOQUE",
          .CampoChave = "FK_GradeProdutos",
          .Campos = {NomeadoLote({.Campo = "FK_GradeProdutos",
                                  .Caption = "Produto",
                                  .Tipo = TTipoCampo::Lookup,
                                  .Obrigatorio = true,
                                  .Lookup = "GradeProdutosLoteEstoque"},
                                 "DbLCBCodProduto"),
                     NomeadoLote({.Campo = "Quantidade",
                                  .Caption = "Quantidade",
                                  .Tipo = TTipoCampo::Numero,
                                  .Picture = "99.999.999,999999"},
                                 "DbENQuantidade"),
                     NomeadoLote({.Campo = "FK_UnidadeMedida",
                                  .Caption = "Unidade",
                                  .Tipo = TTipoCampo::Lookup,
                                  .Lookup = "UnidadeMedida",
                                  .MesmaLinha = true},
                                 "DbLCBUnidadeFisica"),
                     NomeadoLote({.Campo = "ValorUnitario",
                                  .Caption = "Valor Unitário",
                                  .Tipo = TTipoCampo::Numero,
                                  .Picture = "99.999.999,999999"},
                                 "DbENValorUnitario"),
                     NomeadoLote({.Campo = "ValorTotal",
                                  .Caption = "Valor Total",
                                  .Tipo = TTipoCampo::Numero,
                                  .Picture = "99.999.999.999,99",
                                  .MesmaLinha = true},
                                 "DbENValorTotal")},
          .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código Produto", .Largura = 15},
                      {.Campo = "DescricaoProduto", .Titulo = "Descrição Produto", .Largura = 35},
                      {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12, .Rodape = "CalcQuantidadeTotal"},
                      {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                      {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12, .Rodape = "CalcValorTotal"}},
          .Agregados = {{.Campo = "CalcQuantidadeTotal", .Coluna = "QUANTIDADE", .Formato = "#,##0.000"},
                        {.Campo = "CalcValorTotal", .Coluna = "VALORTOTAL", .Formato = "#,##0.00"}}},
         {.Nome = "Lotes",
          .Caption = "Lotes do Produto",
          .DataSet = "cdsMovtoLoteProduto",
          .CampoAninhado = "QMovtoLoteProdutoLote",
          .Mestre = "Itens",
          .Pagina = "TabLotes",
          .SoNavega = true,
          .Colunas = {{.Campo = "Numero", .Titulo = "Lote", .Largura = 20},
                      {.Campo = "Validade", .Titulo = "Validade", .Largura = 10},
                      {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12}}},
         {.Nome = "NumeroSerie",
          .Caption = "Números de Série do Produto",
          .DataSet = "cdsNumeroSerie",
          .CampoAninhado = "QMovtoNumeroSerieLote",
          .Mestre = "Itens",
          .Pagina = "TabNumeroSerie",
          .SoNavega = true,
          .Colunas = {{.Campo = "NumeroSerie", .Titulo = "Número de Série", .Largura = 25},
                      {.Campo = "Identificador", .Titulo = "Identificador", .Largura = 30}}}},
    .Botoes = {{"BtnSelecaoGrade", "Seleção Grade"}, {"BtnEstoque", "Estoque [ F12 ]"}, {"BtnEtiquetas", "Eti&quetas"}},
    .Eventos = {{"cdsLoteLctoEstoque", "AfterInsert", [](TTelaGenerica& T) { Lote(T).NovoLote(); }},
                {"cdsLoteLctoEstoque", "FK_OpFisicaEstoque.OnChange",
                 [](TTelaGenerica& T) { Lote(T).OperacaoEscolhida(); }},
                {"cdsLancamentoEstoque", "AfterInsert", [](TTelaGenerica& T) { Lote(T).NovoItem(); }},
                {"cdsLancamentoEstoque", "AfterScroll", [](TTelaGenerica& T) { Lote(T).AplicaEstados(); }},
                {"cdsLancamentoEstoque", "FK_GradeProdutos.OnChange",
                 [](TTelaGenerica& T) { Lote(T).ProdutoEscolhido(); }},
                {"cdsLancamentoEstoque", "Quantidade.OnChange", [](TTelaGenerica& T) { Lote(T).QuantidadeValidada(); }},
                {"cdsLancamentoEstoque", "ValorUnitario.OnChange", [](TTelaGenerica& T) { Lote(T).Totaliza(); }},
                {"BtnGrava", "BeforePost",
                 [](TTelaGenerica& T) {
                   // The check runs before the post, so an interruption here leaves the batch in
                   // edit mode with nothing posted by this click.
                   if (!Lote(T).ConfereGravacao()) InterrompeBotao(T, "BtnGrava");
                 }},
                {"BtnLotes", "OnClick", [](TTelaGenerica& T) { Lote(T).AbreLotes(); }},
                {"BtnNumeroSerie", "OnClick", [](TTelaGenerica& T) { Lote(T).AbreSeries(); }},
                {"BtnSelecaoGrade", "OnClick", [](TTelaGenerica& T) { Lote(T).SelecaoGrade(); }},
                {"BtnEstoque", "OnClick", [](TTelaGenerica& T) { Lote(T).ConsultaEstoque(); }},
                {"BtnEtiquetas", "OnClick", [](TTelaGenerica& T) { Lote(T).Etiquetas(); }},
                {"BtnImprime", "OnClick", [](TTelaGenerica& T) { Lote(T).Imprime(); }},
                {"TCadLctoEstoqueLote", "OnKeyDown",
                 [](TTelaGenerica& T) {
                   auto* Estoque = dynamic_cast<TControl*>(T.FindComponent("BtnEstoque"));
                   // VK_F1 + 11 is F12, as the function keys have consecutive codes. The key does
                   // nothing while the quantity edit is active, and otherwise it follows the
                   // button's state, which AplicaEstados sets.
                   if (T.ActiveControl() != T.Detalhe("Itens")->Controles.at("QUANTIDADE") && Estoque->Enabled())
                     Lote(T).ConsultaEstoque();
                 },
                 Teclas::VK_F1 + 11, 0},
                {"TCadLctoEstoqueLote", "OnShow", [](TTelaGenerica& T) { Lote(T).Prepara(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      return new TCadLctoEstoqueLote(Dono, CadLctoEstoqueLote, false);
    },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The first value is the batch's key and a nonzero second one asks for the express mode.
          // {15, 1} opens batch 15 in express mode, {15} opens it normally, and an empty list
          // passes key 0.
          AbreCadLctoEstoqueLote(Dono, Valores.empty() ? 0 : Valores[0], Valores.size() > 1 && Valores[1] != 0);
          return 0;
        },
};
