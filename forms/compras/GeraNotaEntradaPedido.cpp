/*
 * Turns purchase orders into the data of an entry note, through a modal dialog in two stages. A
 * search loads the orders with their items as a nested dataset, and the panel for choosing gives
 * way to the panel for marking. Marks go through FMarcas, whose callback sets the quantity to
 * receive on the current item and drops its lots and serial numbers when it is unmarked.
 * Confirming first compares lots and serials with those quantities, order by order, and then has
 * TransfereParaNota copy the lot into FDados. FPesquisando is set while code loads or copies, so
 * that cursor moves do not refilter the lots and serials.
 */
#include "forms/compras/GeraNotaEntradaPedido.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TGeraNotaEntradaPedido, TForm, )

namespace GNE = GeracaoNotaEntrada;

namespace {

// Only a null column falls back to Padrao; a stored zero counts as a real setting. With Padrao 3,
// null gives 3 and 0 gives 0.
int CasasGeraEntrada(const char* Coluna, int Padrao) {
  const TField& F = CampoConfiguracaoLoja(Coluna);
  return F.IsNull() ? Padrao : F.AsInteger();
}

}  // namespace

// Define must come before CreateDataSet, which builds the columns from the definitions. After the
// loop the five datasets are open and empty.
TDadosGeracaoEntrada::TDadosGeracaoEntrada() {
  for (auto [D, Dado] : {std::pair{&cdsDadosPedido, GNE::TDado::Pedidos},
                         {&cdsItensPedido, GNE::TDado::Itens},
                         {&cdsDadosLotesItemPedido, GNE::TDado::Lotes},
                         {&cdsDadosNuneroSerieItemPedido, GNE::TDado::NumerosSerie},
                         {&cdsDadosDefParcelas, GNE::TDado::DefParcelas}}) {
    GNE::Define(*D, Dado);
    D->CreateDataSet();
  }
}

// The braces fill TDados by position, and the five datasets share one type, so a swapped pair
// could go unnoticed by the compiler.
GNE::TDados TDadosGeracaoEntrada::Dados() {
  return {cdsDadosPedido, cdsItensPedido, cdsDadosLotesItemPedido, cdsDadosNuneroSerieItemPedido, cdsDadosDefParcelas};
}

// FMarcas is built from the two datasets and FPesquisando, which works because the class declares
// it after them and C++ initialises members in declaration order. FDados stays a reference, so the
// caller's datasets must outlive the form.
TGeraNotaEntradaPedido::TGeraNotaEntradaPedido(TComponent* AOwner, GNE::TDados& Dados)
    : TForm(AOwner),
      FDados(Dados),
      FMarcas(
          cdsPedidos, cdsItensPedido, FPesquisando, [this] { ItemMarcadoMudou(); }, [this] { FiltraItem(); }) {
  SetName("GeraNotaEntradaPedido");
  SetCaption("Gerar Nota de Entrada através dos Pedidos de Compra");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(900);
  // Read before any field is created, since the display formats below are built from them.
  // FDecimaisQtde serves what is shown and typed, FDecimaisEntrada the comparison with lots and
  // serial numbers.
  FDecimaisQtde = CasasGeraEntrada("CasasDecimaisQtdeSaida", 2);
  FDecimaisValores = CasasGeraEntrada("CasasDecimaisValores", 2);
  FDecimaisEntrada = CasasGeraEntrada("CasasDecimaisQtdeEntrada", 3);

  ShCGeraNotaPedidoCompra.ChildName = "DMGeraNotaEntradaPedido";
  if (TDMClient* Cliente = DMClient()) ShCGeraNotaPedidoCompra.ParentConnection = &Cliente->SCGeralLoja;
  cdsPedidos.RemoteServer = cdsDefParcelas.RemoteServer = &ShCGeraNotaPedidoCompra;
  cdsPedidos.ProviderName = "dspGerNotaEntradaPedido";
  cdsDefParcelas.ProviderName = "dspDefParcelas";
  // An internally calculated field is kept in the client's rows and can be edited and posted like
  // a column, which ItemMarcadoMudou and AlteraQuantidade depend on. It has to exist before the
  // dataset is opened.
  cdsItensPedido.CriaCampo("CalcQtdeFaturar", TFieldType::ftFloat, TFieldKind::fkInternalCalc).DisplayFormat =
      FormatoDecimais(FDecimaisQtde);
  // The items arrive inside the QItensPedido field of each order, which can be reached only once
  // the orders are open, so the link and the formats of the provider's columns are made here at
  // every opening. From then on the items follow the current order.
  cdsPedidos.AfterOpen = [this](TClientDataSet& P) {
    cdsItensPedido.SetDataSetField(&P.FieldByName("QItensPedido"));
    cdsItensPedido.SetIndexFieldNames("CODIGOITEM");
    cdsPedidos.FieldByName("SALDOCREDITO").DisplayFormat = "#,##0.00";
    cdsItensPedido.FieldByName("QUANTIDADE").DisplayFormat = FormatoDecimais(FDecimaisQtde);
    cdsItensPedido.FieldByName("VALORUNITARIO").DisplayFormat = FormatoDecimais(FDecimaisValores);
  };
  // Lots and serials follow the item under the cursor, except while a search or a copy is moving
  // it.
  cdsItensPedido.AfterScroll = [this](TClientDataSet&) {
    if (!FPesquisando) FiltraItem();
  };
  // Only the columns are defined here. The rows start with RecriaVazio in Pesquisa, which is why
  // other methods test Active before touching these two datasets.
  for (auto [D, Dado, Indice] : {std::tuple{&cdsLotesItem, GNE::TDado::Lotes, "NUMERO"},
                                 {&cdsNuneroSerieItem, GNE::TDado::NumerosSerie, "NUMEROSERIE"}}) {
    GNE::Define(*D, Dado);
    D->SetIndexFieldNames(Indice);
  }
  dsPedidos.SetDataSet(&cdsPedidos);
  dsItensPedido.SetDataSet(&cdsItensPedido);
  // The order matters: CriaGeracao adds the height of PSelecao to its own, and the first focus
  // needs the operation box made by CriaSelecao.
  CriaSelecao();
  CriaGeracao();
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  SetActiveControl(DbLCBOperacaoNota->Edit());
  FinalizaCarga();
}

// The grids belong to the form as components and go with its base part, after the member datasets
// and sources, so they are detached first. AfterScroll is cleared before the items are unlinked,
// so that unlinking cannot run FiltraItem on a form being destroyed.
TGeraNotaEntradaPedido::~TGeraNotaEntradaPedido() {
  DBGPedidos->SetDataSource(nullptr);
  DBGItensPedido->SetDataSource(nullptr);
  cdsItensPedido.AfterScroll = nullptr;
  cdsItensPedido.SetDataSetField(nullptr);
}

void TGeraNotaEntradaPedido::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 170, 8);
  // Pairs a lookup box with a read-only edit that shows the given column of the chosen row. It is
  // kept out of the tab order because nothing can be typed there.
  const auto ComDescricao = [this, &D](TKvDbLookupComboBox& Combo, const char* Coluna, const char* Nome) {
    Combo.KeyFieldAssociado = Coluna;
    auto* Descricao = Cria<TEdit>(*this, Nome);
    Descricao->SetReadOnly(true);
    Descricao->SetTabStop(false);
    D.Campo("", *Descricao, TTelaGenerica::LarguraDe(40));
    Combo.AtribuiEditAssociado(Descricao);
  };
  DbLCBOperacaoNota = CriaCaixaSelecao(this, "DbLCBOperacaoNota", "OpNotaEntrada");
  D.Campo("Operação Nota", *DbLCBOperacaoNota, 90);
  ComDescricao(*DbLCBOperacaoNota, "DESCRICAO", "EdOperacaoNota");
  DBLCBEntidade = CriaCaixaSelecao(this, "DBLCBEntidade", "FornecedoresGeraNotaEntrada");
  // The suppliers offered depend on the operation, so its key is passed just before the lookup
  // runs its select and not when the operation changes.
  DBLCBEntidade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEntidade->Params.ParamByName("FK_OPNOTAFISCAL").Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBOperacaoNota));
  };
  D.Linha().Campo("Fornecedor", *DBLCBEntidade, 90);
  ComDescricao(*DBLCBEntidade, "NOME", "EdEntidade");
  DBLCBPedidoCompra = CriaCaixaSelecao(this, "DBLCBPedidoCompra", "PedidosCompraGeraNota");
  // The order is optional: Pesquisa accepts either an order alone or the required fields of this
  // panel.
  DBLCBPedidoCompra->Kovra()->SetObrigatorio(false);
  D.Linha().Campo("Pedido de Compra (Único)", *DBLCBPedidoCompra, 140);
  TWinControl* EditPedido = DBLCBPedidoCompra->Edit();
  // The edit's existing exit handler is kept and run first, so the lookup finishes its own work
  // before PedidoEscolhido reads the chosen key.
  auto SaiPedido = EditPedido->OnExit;
  EditPedido->OnExit = [this, SaiPedido](TComponent* S) {
    if (SaiPedido) SaiPedido(S);
    PedidoEscolhido();
  };
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnSair, 90);
  PSelecao->SetHeight(D.Altura());
}

void TGeraNotaEntradaPedido::CriaGeracao() {
  PGeraNota = CriaEm<TPanel>(*this, *this, "PGeraNota");
  PGeraNota->SetAlign(alClient);
  // Nothing can be marked until Pesquisa has orders to show and enables this panel.
  PGeraNota->SetEnabled(false);
  TDisposicao D(*PGeraNota, 0);
  DBGPedidos = new TKvDbGrid(this);
  DBGPedidos->SetName("DBGPedidos");
  DBGPedidos->SetHeight(150);
  DBGPedidos->SetDataSource(&dsPedidos);
  TTelaGenerica::PoeColunas(*DBGPedidos,
                            {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 1},
                             {.Campo = "CODIGOPEDIDO", .Titulo = "Pedido", .Largura = 10},
                             {.Campo = "PEDIDOFORNECEDOR", .Titulo = "Ped.Fornec.", .Largura = 15},
                             {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                             {.Campo = "SALDOCREDITO", .Titulo = "Saldo Crédito", .Largura = 12},
                             {.Campo = "CalcCreditoUtilizado", .Titulo = "Crédito Utilizado", .Largura = 12}});
  DBGPedidos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = FMarcas.PedidoMarcado(); };
  // The button's state is tested because a double click does not pass through the button, and
  // PedidoEscolhido locks order marks by disabling it.
  DBGPedidos->OnDblClick = [this](TComponent*) {
    if (BtnMarcaPedido->Enabled()) FMarcas.MarcaPedido(!FMarcas.PedidoMarcado());
  };
  D.Campo("", *DBGPedidos, 880);
  BtnMarcaPedido = Botao(*this, "BtnMarcaPedido", "[ Espaço ] Marca/Desmarca",
                         [this](TComponent*) { FMarcas.MarcaPedido(!FMarcas.PedidoMarcado()); });
  D.Linha().Campo("", *BtnMarcaPedido, 180);
  // The pair returned is unpacked as the button that marks all, then the one that unmarks all;
  // Pesquisa and Tecla use both groups by these names.
  std::tie(BtnMarcaTodosPedidos, BtnDesmarcaTodosPedidos) =
      BotoesMarcaTodos(*this, D, "Pedidos", [this](bool Marca) { FMarcas.MarcaTodosPedidos(Marca); });
  BtnCreditoUtilizado =
      Botao(*this, "BtnCreditoUtilizado", "Crédito Utilizado", [this](TComponent*) { FMarcas.AlteraCredito(this); });
  D.Campo("", *BtnCreditoUtilizado, 130);

  DBGItensPedido = new TKvDbGrid(this);
  DBGItensPedido->SetName("DBGItensPedido");
  DBGItensPedido->SetHeight(200);
  DBGItensPedido->SetDataSource(&dsItensPedido);
  TTelaGenerica::PoeColunas(*DBGItensPedido,
                            {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 1},
                             {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 15},
                             {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 40},
                             {.Campo = "CODIGOUNIDADE", .Titulo = "Un", .Largura = 4},
                             {.Campo = "QUANTIDADE", .Titulo = "Qtde Pedido", .Largura = 10},
                             {.Campo = "CalcQtdeFaturar", .Titulo = "Qtde Faturar", .Largura = 10},
                             {.Campo = "VALORUNITARIO", .Titulo = "Valor", .Largura = 12}});
  DBGItensPedido->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = FMarcas.ItemMarcado(); };
  // Strikes the rows whose lots or serials do not add up, the same test that makes Confirma
  // refuse, so the user sees the problem beforehand.
  DBGItensPedido->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = ItemRiscado(); };
  DBGItensPedido->OnDblClick = [this](TComponent*) {
    if (BtnMarcaItem->Enabled()) FMarcas.MarcaItem(!FMarcas.ItemMarcado());
  };
  D.Linha().Campo("", *DBGItensPedido, 880);
  BtnMarcaItem = Botao(*this, "BtnMarcaItem", "[ Espaço ] Marca/Desmarca",
                       [this](TComponent*) { FMarcas.MarcaItem(!FMarcas.ItemMarcado()); });
  D.Linha().Campo("", *BtnMarcaItem, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { FMarcas.MarcaTodosItens(Marca); });
  BtnAlteraQtde =
      Botao(*this, "BtnAlteraQtde", "[ ENTER ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtde, 180);
  BtnLotes = Botao(*this, "BtnLotes", "Lotes do Produto", [this](TComponent*) { LotesDoProduto(); });
  D.Linha().Campo("", *BtnLotes, 130);
  BtnNumeroSerie =
      Botao(*this, "BtnNumeroSerie", "Números de Série do Produto", [this](TComponent*) { NumerosSerieDoProduto(); });
  D.Campo("", *BtnNumeroSerie, 190);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  D.Linha().Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  D.Campo("", *BtnCancela, 90);
  PGeraNota->SetHeight(D.Altura());
  SetClientHeight(PSelecao->Height() + PGeraNota->Height());
}

// An order chosen locks the operation, the supplier and the order marks,
// takes the order's operation and supplier and searches at once.
void TGeraNotaEntradaPedido::PedidoEscolhido() {
  // Key 0 stands for no order chosen. Clearing the box therefore unlocks the controls again.
  const int Pedido = ChaveEscolhida(*DBLCBPedidoCompra);
  const bool Livre = Pedido == 0;
  for (TControl* C : std::initializer_list<TControl*>{DbLCBOperacaoNota, DBLCBEntidade, BtnPesquisa, BtnMarcaPedido,
                                                      BtnMarcaTodosPedidos, BtnDesmarcaTodosPedidos})
    HabilitaEdicao(C, Livre);
  // The result of an earlier search no longer fits the choice. When the order was cleared the work
  // stops here, and the user searches with the button.
  cdsPedidos.Close();
  if (Livre) return;
  const TKvClientDataSet& P = DBLCBPedidoCompra->Dados();
  // Confirma later reads the operation and supplier from these two boxes, so they have to hold the
  // order's own values even though the search does not send them.
  DbLCBOperacaoNota->AtribuiValorChave(P.FieldByName("FK_OPNOTAFISCAL").Value());
  DBLCBEntidade->AtribuiValorChave(P.FieldByName("FK_ENTIDADES").Value());
  Pesquisa();
}

void TGeraNotaEntradaPedido::Pesquisa() {
  const int Pedido = ChaveEscolhida(*DBLCBPedidoCompra);
  // With an order chosen the required fields are not checked, as the order alone defines the
  // search.
  if (Pedido == 0 && !ValidaCamposObrigatorios(*PSelecao)) return;
  const int Operacao = ChaveEscolhida(*DbLCBOperacaoNota);
  const int Fornecedor = ChaveEscolhida(*DBLCBEntidade);
  ExecutaAguardandoMetodo(this, "Lendo Pedido", [&] {
    PSelecao->SetEnabled(false);
    PGeraNota->SetEnabled(true);
    // Opening moves the item cursor many times; the flag keeps AfterScroll from filtering on rows
    // still being loaded.
    FPesquisando = true;
    // Lots and serials typed for the previous search are discarded, as they belong to its items.
    for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) D->RecriaVazio();
    cdsPedidos.Close();
    cdsPedidos.FetchParams();
    cdsPedidos.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsPedidos.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pedido);
    // An order is looked up by its key alone, with the other two filters at zero. Order 57 sends
    // Pk 57, operation 0, supplier 0; no order with operation 3 and supplier 12 sends 0, 3, 12.
    cdsPedidos.Params.ParamByName("FK_OpNotaFiscal").Value = TValor::Inteiro32(Pedido ? 0 : Operacao);
    cdsPedidos.Params.ParamByName("FK_Entidades").Value = TValor::Inteiro32(Pedido ? 0 : Fornecedor);
    cdsPedidos.Abre();
    FPesquisando = false;
    // A single order comes already marked, because its mark buttons are locked and the user could
    // not mark it.
    if (Pedido != 0) FMarcas.MarcaTodosPedidos(true);
  });
  // If the orders did not open, the panels go back to choosing, so the user is not left with an
  // empty grid and a locked selection.
  if (!cdsPedidos.Active()) {
    PSelecao->SetEnabled(true);
    PGeraNota->SetEnabled(false);
    return;
  }
  // Unless the setting is "S" the items must be received as ordered. Disabling the buttons also
  // stops the double click and the keys, which test Enabled.
  const bool PodeAlterar = CampoConfiguracaoLoja("EntradaDiferentePedido").AsString() == "S";
  for (TButton* B : {BtnMarcaItem, BtnDesmarcaTodosItens, BtnMarcaTodosItens, BtnAlteraQtde})
    B->SetEnabled(PodeAlterar);
  cdsPedidos.First();
  // Scrolls were ignored during the load, so the filter and the lot and serial buttons are set
  // here for the first item.
  FiltraItem();
  FocusControl(DBGPedidos);
}

// The current item's mark changed: marked it receives its open quantity,
// unmarked nothing, its lots and serial numbers going.
void TGeraNotaEntradaPedido::ItemMarcadoMudou() {
  TKvClientDataSet& I = cdsItensPedido;
  // FMarcas has already changed the mark when this runs, so the new state is read and not passed
  // in.
  const bool Marca = FMarcas.ItemMarcado();
  I.Edit();
  // An item of 12.5 gets 12.5 when marked and 0 when unmarked. A quantity typed earlier is
  // overwritten in both cases.
  I.FieldByName("CalcQtdeFaturar").SetAsFloat(Marca ? I.FieldByName("QUANTIDADE").AsFloat() : 0);
  I.Post();
  if (!Marca) ApagaLotesESeries();
  // Refiltering restores the filter lifted by ApagaLotesESeries and updates the buttons, whose
  // state depends on the mark.
  if (!FPesquisando) FiltraItem();
}

// Narrows lots and serials to the current item: key 41 gives the filter FK_ITENSPEDIDOCOMPRA = 41.
// With no item the key is 0. The two buttons are then enabled by the controls of that item, so
// this must be called after any change of item or mark.
void TGeraNotaEntradaPedido::FiltraItem() {
  const int Item =
      cdsItensPedido.Active() && !cdsItensPedido.IsEmpty() ? cdsItensPedido.FieldByName("PK").AsInteger() : 0;
  for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) {
    if (!D->Active()) continue;
    D->SetFilter("FK_ITENSPEDIDOCOMPRA = " + std::to_string(Item));
    D->SetFiltered(true);
  }
  BtnLotes->SetEnabled(ControlaLote());
  BtnNumeroSerie->SetEnabled(ControlaNumeroSerie());
}

// Removes the current item's rows from both datasets. The filter is lifted first, as it may be
// hiding them, and is left off, so the caller has to refilter.
void TGeraNotaEntradaPedido::ApagaLotesESeries() {
  const int Item = cdsItensPedido.FieldByName("PK").AsInteger();
  for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) {
    if (!D->Active()) continue;
    D->SetFiltered(false);
    D->First();
    // Delete already brings the following row under the cursor; calling Next after it would skip a
    // row.
    while (!D->Eof())
      if (D->FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() == Item)
        D->Delete();
      else
        D->Next();
  }
}

// Lots or serials are asked for only when the item is marked, the given column and CONTROLAESTOQUE
// are both "S", and FK_ESTOQUELCTO1 is filled. An item with both flags at "S" but that key at 0
// needs neither.
bool TGeraNotaEntradaPedido::Controla(const char* Coluna) const {
  const TKvClientDataSet& I = cdsItensPedido;
  return FMarcas.ItemMarcado() && I.FieldByName(Coluna).AsString() == "S" &&
         I.FieldByName("CONTROLAESTOQUE").AsString() == "S" && I.FieldByName("FK_ESTOQUELCTO1").AsInteger() != 0;
}

bool TGeraNotaEntradaPedido::ControlaLote() const { return Controla("CONTROLALOTEPRODUTO"); }

bool TGeraNotaEntradaPedido::ControlaNumeroSerie() const { return Controla("CONTROLANUMEROSERIE"); }

// Walks all rows with the filter lifted and picks the item's own, so the result does not depend on
// the filter in force, which is put back afterwards. Lots of 2.5 and 1.5 give 4; three serial
// numbers give 3. The cursor of D is not restored.
TDecimal TGeraNotaEntradaPedido::TotalDoItem(TKvClientDataSet& D, bool Quantidades) {
  TDecimal Total;
  if (!D.Active()) return Total;
  const int Item = cdsItensPedido.FieldByName("PK").AsInteger();
  const bool Filtrado = D.Filtered();
  D.SetFiltered(false);
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() == Item)
      Total += Quantidades ? D.FieldByName("QUANTIDADE").AsBCD() : TDecimal(1, 0);
  D.SetFiltered(Filtrado);
  return Total;
}

bool TGeraNotaEntradaPedido::ItemRiscado() {
  if (!cdsItensPedido.Active() || cdsItensPedido.IsEmpty()) return false;
  const TDecimal Faturar = cdsItensPedido.FieldByName("CalcQtdeFaturar").AsBCD().ComEscala(FDecimaisEntrada);
  return (ControlaLote() && TotalDoItem(cdsLotesItem, true).ComEscala(FDecimaisEntrada) != Faturar) ||
         (ControlaNumeroSerie() && TotalDoItem(cdsNuneroSerieItem, false) != Faturar);
}

// Lots and serials already entered stay as they are. An item with lots for 10 that is changed to 8
// is struck out until its lots are corrected.
void TGeraNotaEntradaPedido::AlteraQuantidade() {
  TKvClientDataSet& I = cdsItensPedido;
  if (!I.Active() || I.IsEmpty() || !BtnAlteraQtde->Enabled()) return;
  long double Valor = I.FieldByName("CalcQtdeFaturar").AsFloat();
  if (!AbreAlteraValor(this, Valor, FDecimaisQtde, 0, "Quantidade")) return;
  I.Edit();
  I.FieldByName("CalcQtdeFaturar").SetAsFloat(static_cast<double>(TDecimal::DeReal(Valor, FDecimaisQtde).ParaReal()));
  I.Post();
}

// The filter is set before the editor opens, so it receives only this item's lots, with the
// quantity they should reach. It is set again afterwards, whatever state the editor left the
// dataset in.
void TGeraNotaEntradaPedido::LotesDoProduto() {
  TKvClientDataSet& I = cdsItensPedido;
  if (!ControlaLote()) return;
  FiltraItem();
  AbreManLoteProduto(this, false, cdsLotesItem, I.FieldByName("CalcQtdeFaturar").AsFloat(), "E",
                     I.FieldByName("PK").AsInteger(), "FK_ItensPedidoCompra",
                     I.FieldByName("FK_ESTOQUELCTO1").AsInteger(), I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  FiltraItem();
}

// Works like LotesDoProduto, on the serial numbers and without the FK_ESTOQUELCTO1 key.
void TGeraNotaEntradaPedido::NumerosSerieDoProduto() {
  TKvClientDataSet& I = cdsItensPedido;
  if (!ControlaNumeroSerie()) return;
  FiltraItem();
  AbreManNumeroSerieProduto(this, false, cdsNuneroSerieItem, I.FieldByName("CalcQtdeFaturar").AsFloat(),
                            I.FieldByName("PK").AsInteger(), "FK_ItensPedidoCompra",
                            I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  FiltraItem();
}

void TGeraNotaEntradaPedido::Confirma() {
  if (!cdsPedidos.Active()) return;
  TKvClientDataSet& I = cdsItensPedido;
  // Reads the field at each call, because the loops below move the item cursor between calls.
  const auto Faturar = [&] { return I.FieldByName("CalcQtdeFaturar").AsBCD().ComEscala(FDecimaisEntrada); };
  // Gives the message for the current item, or null when it is accepted. Lots are tested first, so
  // an item failing both tests reports its lots.
  const auto Recusa = [&]() -> const char* {
    if (ControlaLote() && TotalDoItem(cdsLotesItem, true).ComEscala(FDecimaisEntrada) != Faturar())
      return "Quantidade dos Lotes diferente da Quantidade do Item.";
    if (ControlaNumeroSerie() && TotalDoItem(cdsNuneroSerieItem, false) != Faturar())
      return "Quantidade dos Número Séries diferente da Quantidade do Item.";
    return nullptr;
  };
  // Every order's items, the cursor left on the one refused.
  const int Linha = cdsPedidos.RecNo();
  // Moving to an order also brings in its items, so the inner loop starts again with First for
  // each one.
  for (cdsPedidos.First(); !cdsPedidos.Eof(); cdsPedidos.Next())
    for (I.First(); !I.Eof(); I.Next())
      if (const char* Texto = Recusa()) {
        FiltraItem();
        Mensagem(Texto, 1);
        return;
      }
  // The copy needs the lots and serials of every item; a filter left on would pass only those of
  // the last one visited.
  for (TKvClientDataSet* D : {&cdsLotesItem, &cdsNuneroSerieItem}) D->SetFiltered(false);
  // The function in the origin reloads the instalment definitions for whichever order is current
  // when it is called, so the orders' cursor has to be in place before the call.
  GNE::TOrigem Origem{cdsPedidos, cdsItensPedido, cdsLotesItem, cdsNuneroSerieItem, cdsDefParcelas, [this] {
                        cdsDefParcelas.Close();
                        cdsDefParcelas.FetchParams();
                        cdsDefParcelas.Params.ParamByName("FK_PedidoCompra").Value =
                            cdsPedidos.FieldByName("PK").Value();
                        cdsDefParcelas.Abre();
                      }};
  // Without the flag, each item the copy visits would run FiltraItem through AfterScroll and turn
  // the filters back on.
  FPesquisando = true;
  const bool Copiou =
      GNE::TransfereParaNota(Origem, ChaveEscolhida(*DbLCBOperacaoNota), ChaveEscolhida(*DBLCBEntidade), FDados);
  FPesquisando = false;
  // When nothing was copied the dialog stays open, on the order the user had before the checks
  // moved the cursor, and the filters return.
  if (!Copiou) {
    cdsPedidos.SetRecNo(Linha);
    FiltraItem();
    return;
  }
  PSelecao->SetEnabled(true);
  PGeraNota->SetEnabled(false);
  Confirmado = true;
  SetModalResult(mrOk);
}

// Goes back to choosing without closing the dialog; marks, quantities, lots and serials are lost
// with the datasets. The selection panel is enabled before taking the focus, which a disabled
// parent would refuse.
void TGeraNotaEntradaPedido::Cancela() {
  PSelecao->SetEnabled(true);
  PGeraNota->SetEnabled(false);
  for (TKvClientDataSet* D : {&cdsPedidos, &cdsLotesItem, &cdsNuneroSerieItem}) D->Close();
  FocusControl(DbLCBOperacaoNota->Edit());
}

void TGeraNotaEntradaPedido::Tecla(uint16_t& Key, TShiftState Shift) {
  // Escape leaves the whole dialog at any stage, unlike the cancel button, which only returns to
  // the selection.
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    Confirmado = false;
    SetModalResult(mrCancel);
    return;
  }
  if (!cdsPedidos.Active() || Shift != 0) return;
  TWinControl* Ativo = ActiveControl();
  // When order marks are locked this test fails for the orders grid, and its keys end in the final
  // return, untouched.
  if (Ativo == DBGPedidos && BtnMarcaPedido->Enabled()) {
    if (Key == Teclas::VK_SPACE)
      FMarcas.MarcaPedido(!FMarcas.PedidoMarcado());
    else if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT)
      FMarcas.MarcaTodosPedidos(Key == Teclas::VK_ADD);
    else
      return;
  } else if (Ativo == DBGItensPedido) {
    // Each key follows the button that does the same job, so items locked by the configuration
    // stay locked from the keyboard too.
    if (Key == Teclas::VK_SPACE && BtnMarcaItem->Enabled())
      FMarcas.MarcaItem(!FMarcas.ItemMarcado());
    else if (Key == Teclas::VK_ADD && BtnMarcaTodosItens->Enabled())
      FMarcas.MarcaTodosItens(true);
    else if (Key == Teclas::VK_SUBTRACT && BtnDesmarcaTodosItens->Enabled())
      FMarcas.MarcaTodosItens(false);
    else if (Key == Teclas::VK_RETURN && BtnAlteraQtde->Enabled())
      AlteraQuantidade();
    else
      return;
  } else {
    return;
  }
  // Only keys acted on reach this point; zeroing them keeps the grid from handling them a second
  // time.
  Key = 0;
}

// The answer comes from Confirmado, which Confirma sets once the copy succeeded, and it is read
// before the form is freed.
bool AbreGeraNotaEntradaPedido(TComponent* Dono, GNE::TDados& Dados) {
  if (!VerificaDireito("GeraNotaEntradaPedido", TipoDireito::Acesso)) return false;
  std::unique_ptr<TGeraNotaEntradaPedido> Form(new TGeraNotaEntradaPedido(Dono, Dados));
  ExibeModal(*Form);
  return Form->Confirmado;
}
