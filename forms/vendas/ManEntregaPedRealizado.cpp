/*
 * Lets the user pick an invoice, split the quantity of its items over order items, and save the
 * result, for sales or purchases depending on the data row given to the constructor. Showing the
 * form runs Selecao, which leaves just the selection panel enabled; Pesquisa opens cdsItensNF for
 * the chosen invoice and hangs cdsEntrega on its nested field, so a single save of the items
 * carries the entries too. FTocados gathers the orders of deleted entries between Pesquisa and
 * Confirma. During that save the commit hook passes PedidosDaGravacao to cdsMudaStatusPedido, and
 * a successful save returns to Selecao.
 */
#include "forms/vendas/ManEntregaPedRealizado.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaParametros.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the Abre functions use both objects before their definitions at the end;
// the declaration also gives the const objects external linkage.
extern const DefinicaoTela ManEntregaPedVendaRealizado;
extern const DefinicaoTela ManEntregaPedCompraRealizado;

namespace {

// The values are positional and must follow the member order of TEntregaRealizadaDados. The form
// keeps a reference to the row, not a copy, so the row has to outlive it, which static storage
// ensures.
const TEntregaRealizadaDados EntregaRealizadaVenda{
    "DMManEntregaPedVendaRealizado", "dspItensNotaSaida", "dspStatusPedidoNotaSaida", "FK_ITENSNOTAFISCALSAIDA",
    "FK_PEDIDOVENDA", "FK_ITENSPEDIDOVENDA", "NUMEROPEDIDOVENDA", "NUMEROPEDIDOCLIENTE", "Pedido Cliente",
    "FK_GRADEPRODUTOS", "DbLCBPedidoVenda", "PedidosVendaDoProduto", "ItensPedidoVendaDoProduto",
    "CasasDecimaisQtdeSaida", true};
// The grid product column is singular here and plural in the sales row, so code shared by both
// must go through FDados.ColunaGrade and not a literal name.
const TEntregaRealizadaDados EntregaRealizadaCompra{
    "DMManEntregaPedCompraRealizado", "dspItensNotaEntrada", "dspStatusPedido", "FK_ITENSNOTAENTRADA",
    "FK_PEDIDOCOMPRA", "FK_ITENSPEDIDOCOMPRA", "CODIGOPEDIDO", "PEDIDOFORNECEDOR", "Pedido Fornecedor",
    "FK_GRADEPRODUTO", "DbLCBPedidoCompra", "PedidosCompraDoProduto", "ItensPedidoCompraDoProduto",
    "CasasDecimaisQtdeEntrada", false};

// "#0", then "." and one "0" per decimal.
std::string FormatoQuantidadeEntrega(int Decimais) {
  // Three decimals give "#0.000". Zero or a negative count takes the plain "#0", so the cast to
  // size_t never sees a negative number.
  return Decimais > 0 ? "#0." + std::string(static_cast<size_t>(Decimais), '0') : "#0";
}

// Focus and exit handling belong to the edit inside the lookup box, so callers work on that
// control and not on the box.
TWinControl& EditDaCaixaEntrega(TKvDbLookupComboBox& Caixa) { return *Caixa.Edit(); }

}  // namespace

// The building order matters: CriaEntregas places its group under the grid of CriaItens and PDados
// under PSelecao, and LigaEventos needs the toolbar and boxes to exist already.
TManEntregaPedRealizado::TManEntregaPedRealizado(TComponent* Dono, const DefinicaoTela& Definicao,
                                                 const TEntregaRealizadaDados& Dados)
    : TTelaGenerica(Dono, Definicao), FDados(Dados) {
  SetKeyPreview(true);
  ShEntrega.ChildName = Dados.Modulo;
  if (TDMClient* Cliente = DMClient()) ShEntrega.ParentConnection = &Cliente->SCGeralLoja;
  cdsItensNF.RemoteServer = &ShEntrega;
  cdsItensNF.ProviderName = Dados.ProvedorItens;
  cdsMudaStatusPedido.RemoteServer = &ShEntrega;
  cdsMudaStatusPedido.ProviderName = Dados.ProvedorStatus;
  // Read once per form; the quantity edit's mask and the display formats set in Pesquisa share
  // this number, so what is typed and what is shown have the same decimals.
  FDecimais = CampoConfiguracaoLoja(Dados.CasasDecimais).AsInteger();
  const int Largura = 760;
  CriaSelecao(Largura);
  PDados = CriaEm<TPanel>(*this, PanelDados(), "PDados");
  CriaItens(Largura);
  CriaEntregas(Largura);
  // Both buttons are looked up by name and not created here, so the base construction must have
  // made them already. A component of another type under the name would raise std::bad_cast.
  BtnConfirma = &dynamic_cast<TButton&>(*FindComponent("BtnConfirma"));
  BtnConfirma->SetCaption("Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = &dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BtnCancela->SetCaption("Cancela");
  // Esc is the form's: it steps back one level at a time.
  BtnCancela->SetCancel(false);
  BtnConfirma->SetDefault(false);
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  LigaEventos();
  for (TKvDbLookupComboBox* C : {DbLCBPrimeiro, DbLCBNF, DbLCBPedido, DBLCBItensPedido})
    C->Kovra()->AplicaPadroesForm();
  DBENQuantidade->Kovra()->AplicaPadroesForm();
  SetClientWidth(std::max(ClientWidth(), Largura + 24));
  // The height that the base form keeps outside its data panel is added back below PDados. With a
  // client height of 500 and a panel of 440, the remaining 60 stay available for the buttons.
  SetClientHeight(PDados->Top() + PDados->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  OnShow = [this](TComponent*) { Selecao(); };
  // An open item dataset means an invoice is being worked on, so closing asks first and anything
  // but Sim keeps the form. After Selecao the dataset is closed and the form closes without a
  // question.
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (cdsItensNF.Active() && Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) PodeFechar = false;
  };
}

// Datasets and sources are members, destroyed after this body and before the base form's part.
// Detaching the bound controls here keeps them from pointing at a destroyed source.
TManEntregaPedRealizado::~TManEntregaPedRealizado() {
  // The controls go before the datasets and their sources.
  for (TKvDbGrid* G : {DBGItensNF, DBGEntregas}) G->SetDataSource(nullptr);
  for (TKvDbLookupComboBox* C : {DbLCBPedido, DBLCBItensPedido}) C->AtribuiDataSource(nullptr);
  DBENQuantidade->AtribuiDataSource(nullptr);
  DbEDataEmissao->AtribuiDataSource(nullptr);
  DbECPedidoParte->AtribuiDataSource(nullptr);
}

void TManEntregaPedRealizado::CriaSelecao(int Largura) {
  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao D(*PSelecao, 90, 8, 6);
  if (FDados.Venda) {
    DbLCBPrimeiro = CaixaComDescricao(*this, D, "DbLCBSerieNota", "Série", "SeriesNotaAtivas", 60, "");
    D.Linha();
    DbLCBNF = CaixaComDescricao(*this, D, "DbLCBNF", "Nota Fiscal", "NotasSerie", 90, "");
    // The series key is read just before the lookup's query runs, so the invoices offered follow
    // the series chosen at that moment and not the one at creation.
    DbLCBNF->OnBeforeAtivaSelect = [this](TComponent*) {
      DbLCBNF->Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBPrimeiro));
    };
  } else {
    DbLCBPrimeiro = CaixaComDescricao(*this, D, "DbLCBFornecedor", "Fornecedor", "FornecedoresEntregaCompra", 60, "");
    D.Linha();
    DbLCBNF = CaixaComDescricao(*this, D, "DbLCBNF", "Nota Fiscal", "NotasEntradaDoEmitente", 90, "");
    // Same dependency as on the sales side, but the invoices are narrowed by the supplier's key.
    DbLCBNF->OnBeforeAtivaSelect = [this](TComponent*) {
      DbLCBNF->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBPrimeiro));
    };
  }
  DbLCBPrimeiro->Kovra()->SetObrigatorio(true);
  DbLCBNF->Kovra()->SetObrigatorio(true);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnPesquisa->SetParent(PSelecao);
  D.Campo("", *BtnPesquisa, 90);
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); });
  BtnSair->SetParent(PSelecao);
  D.Campo("", *BtnSair, 90);
  PSelecao->SetBounds(0, 0, Largura + 16, D.Altura());
}

void TManEntregaPedRealizado::CriaItens(int Largura) {
  TDisposicao D(*PDados, 90, 8, 6);
  DBGItensNF = CriaEm<TKvDbGrid>(*this, *PDados, "DBGItensNF");
  DBGItensNF->SetDataSource(&dsItensNF);
  DBGItensNF->SetHeight(150);
  // The field names are fixed and do not come from FDados, so both item providers must deliver
  // them under these same names.
  PoeColunas(*DBGItensNF, {{.Campo = "CODITEM", .Titulo = "Ítem", .Largura = 5},
                           {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                           {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 40},
                           {.Campo = "CODIGOUNIDADE", .Titulo = "Un.", .Largura = 5},
                           {.Campo = "QUANTIDADEITEM", .Titulo = "Quantidade", .Largura = 13}});
  D.Campo("", *DBGItensNF, Largura - 16);
}

// Builds the entry editor. The order, item and quantity controls are created without a data source
// here; Pesquisa binds them once the nested dataset has been attached.
void TManEntregaPedRealizado::CriaEntregas(int Largura) {
  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbEntregas");
  G->SetCaption("Entregas");
  TBDEntregas = CriaBarraDetalhe(*this, *G, "Entregas");
  TBDEntregas->SetName("TBDEntregas");
  TBDEntregas->SetAlign(alNone);
  TBDEntregas->SetDataSet(&cdsEntrega);
  TDisposicao D(*G, 90, 8, 6);
  D.Campo("", *TBDEntregas);
  DbLCBPedido = CriaEm<TKvDbLookupComboBox>(*this, *G, FDados.CaixaPedido);
  ConfiguraLookup(*DbLCBPedido, ProcuraLookup(FDados.LookupPedidos));
  DbLCBPedido->Kovra()->SetObrigatorio(true);
  // Offers orders for the grid product of the current invoice item. While no invoice is open there
  // is no such item, and the parameter is 0.
  DbLCBPedido->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBPedido->Params.ParamByName("iFK_GradeProdutos").Value =
        TValor::Inteiro32(cdsItensNF.Active() ? cdsItensNF.FieldByName(FDados.ColunaGrade).AsInteger() : 0);
  };
  D.Linha().Campo("Pedido ", *DbLCBPedido, 80);
  // Read only: filled from the chosen order.
  DbEDataEmissao = CriaEm<TKvDbEditDate>(*this, *G, "DbEDataEmissao");
  DbEDataEmissao->AtribuiDataSource(&dsEntrega);
  DbEDataEmissao->AtribuiDataField("DATAEMISSAO");
  DbECPedidoParte = CriaEm<TKvDbEditChar>(*this, *G, "DbECPedidoCliente");
  DbECPedidoParte->AtribuiDataSource(&dsEntrega);
  DbECPedidoParte->AtribuiDataField(FDados.PedidoParte);
  for (TWinControl* E : std::initializer_list<TWinControl*>{DbEDataEmissao, DbECPedidoParte}) {
    E->SetEnabled(false);
    E->SetTabStop(false);
  }
  D.Campo("Emissão", *DbEDataEmissao, 90);
  D.Campo(FDados.TituloParte, *DbECPedidoParte, 120);
  DBLCBItensPedido = CriaEm<TKvDbLookupComboBox>(*this, *G, "DBLCBItensPedido");
  ConfiguraLookup(*DBLCBItensPedido, ProcuraLookup(FDados.LookupItens));
  DBLCBItensPedido->Kovra()->SetObrigatorio(true);
  // Two filters apply, the order chosen in the box before and the product of the invoice item, so
  // the choice depends on DbLCBPedido being filled first.
  DBLCBItensPedido->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBItensPedido->Params.ParamByName("iFK_Pedido").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBPedido));
    DBLCBItensPedido->Params.ParamByName("iFK_GradeProdutos").Value =
        TValor::Inteiro32(cdsItensNF.Active() ? cdsItensNF.FieldByName(FDados.ColunaGrade).AsInteger() : 0);
  };
  D.Linha().Campo("Produto", *DBLCBItensPedido, 80);
  DBENQuantidade = Cria<TKvDbEditNum>(*this, "DBENQuantidade");
  DBENQuantidade->SetParent(G);
  DBENQuantidade->AtribuiPicture(MascaraNumerica(14, FDecimais));
  // A negative entry lowers the total compared with the invoice item's quantity: 10 and -4 count
  // as 6.
  DBENQuantidade->SetAceitaNegativos(true);
  D.Campo("Quantidade", *DBENQuantidade, 110);
  TBDEntregas->SetCampoChave(DbLCBPedido);
  DBGEntregas = CriaEm<TKvDbGrid>(*this, *G, "DBGEntregas");
  DBGEntregas->SetDataSource(&dsEntrega);
  DBGEntregas->SetHeight(130);
  PoeColunas(*DBGEntregas, {{.Campo = FDados.NumeroPedido, .Titulo = "Código", .Largura = 10},
                            {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                            {.Campo = FDados.PedidoParte, .Titulo = FDados.TituloParte, .Largura = 16},
                            {.Campo = "CODIGOITEM", .Titulo = "Ítem", .Largura = 5},
                            {.Campo = "QUANTIDADEENTREGUE", .Titulo = "Quantidade", .Largura = 13}});
  D.Linha().Campo("", *DBGEntregas, Largura - 16);
  TBDEntregas->SetGrid(DBGEntregas);
  // Placed last, since the group's height is known only when all its rows are in the layout.
  // PDados is then sized from the group, and the constructor sizes the form from PDados.
  G->SetBounds(8, DBGItensNF->Top() + DBGItensNF->Height() + 4, Largura, D.Altura());
  PDados->SetBounds(0, PSelecao->Top() + PSelecao->Height(), Largura + 16, G->Top() + G->Height() + 4);
}

void TManEntregaPedRealizado::LigaEventos() {
  // Runs at each opening, after Pesquisa has fetched the provider's parameters, so iPkNF exists by
  // then and takes the invoice currently in the box.
  cdsItensNF.BeforeOpen = [this](TClientDataSet& D) {
    D.Params.ParamByName("iPkNF").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBNF));
  };
  // Ties a new entry to the invoice item under the cursor. The user never sees or types this
  // column.
  cdsEntrega.AfterInsert = [this](TClientDataSet& D) {
    D.FieldByName(FDados.ItemNota).SetValue(cdsItensNF.FieldByName("PK").Value());
  };
  // Run inside the saving transaction, just before its commit.
  cdsItensNF.OnBeforeCommit = [this](TKvClientDataSet&) {
    cdsMudaStatusPedido.Close();
    cdsMudaStatusPedido.FetchParams();
    cdsMudaStatusPedido.Params.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(PedidosDaGravacao());
    cdsMudaStatusPedido.Abre();
  };
  // The entries that cover the invoice item open no further new entry.
  TKvCustomButtonDetalhe* Grava = TBDEntregas->BotaoGrava();
  // The total is taken after an entry is saved. For an item of 10, entries of 6 and 3 give 9 and
  // the button's process goes on; 6 and 4 give 10 and it is interrupted. Summing as BCD keeps
  // decimal quantities exact, so 0.1 and 0.2 reach 0.3.
  if (auto* B = dynamic_cast<TBtnGravaDetalhe*>(Grava))
    B->OnAfterClick = [this, Grava](TComponent*) {
      TDecimal Total;
      const int Posicao = cdsEntrega.RecNo();
      for (cdsEntrega.First(); !cdsEntrega.Eof(); cdsEntrega.Next())
        Total = Total + cdsEntrega.FieldByName("QUANTIDADEENTREGUE").AsBCD();
      // The sum moved the cursor to the end; the user's row is restored if its position still
      // exists.
      if (Posicao > 0 && Posicao <= cdsEntrega.RecordCount()) cdsEntrega.SetRecNo(Posicao);
      if (cdsItensNF.FieldByName("QUANTIDADEITEM").AsBCD() <= Total) Grava->InterrompeProcesso();
    };
  TKvCustomButtonDetalhe* Exclui = TBDEntregas->BotaoExclue();
  // A deleted entry is no longer found when PedidosDaGravacao walks the rows, yet its order still
  // needs its status worked out again, so the order's key is kept in FTocados. Zero keys and
  // repeats are left out.
  Exclui->OnClick = [this](TComponent*) {
    if (!cdsEntrega.Active() || cdsEntrega.IsEmpty()) return;
    const int Pedido = cdsEntrega.FieldByName(FDados.Pedido).AsInteger();
    if (Pedido != 0 && std::find(FTocados.begin(), FTocados.end(), Pedido) == FTocados.end())
      FTocados.push_back(Pedido);
  };
  // Copies the order's number, emission and party number from the lookup row into the entry, which
  // feeds the read-only boxes and the grid. Nothing is copied outside edit mode or with no order
  // chosen, and a column that the lookup does not bring is skipped.
  AoSairComOutroValor(EditDaCaixaEntrega(*DbLCBPedido), cdsEntrega, FDados.Pedido, [this](const std::string&) {
    if (!cdsEntrega.EmEdicao()) return;
    TKvClientDataSet& Linha = DbLCBPedido->Dados();
    if (ChaveDaCaixa(*DbLCBPedido) == 0 || !Linha.Active() || Linha.IsEmpty()) return;
    for (const char* Campo : {FDados.NumeroPedido, "DATAEMISSAO", FDados.PedidoParte})
      if (Linha.FindField(Campo)) cdsEntrega.FieldByName(Campo).SetValue(Linha.FieldByName(Campo).Value());
  });
  // Does the same for the item code, which the entries grid shows in place of the item's key.
  AoSairComOutroValor(EditDaCaixaEntrega(*DBLCBItensPedido), cdsEntrega, FDados.ItemPedido,
                      [this](const std::string&) {
                        if (!cdsEntrega.EmEdicao()) return;
                        TKvClientDataSet& Linha = DBLCBItensPedido->Dados();
                        if (ChaveDaCaixa(*DBLCBItensPedido) != 0 && Linha.Active() && !Linha.IsEmpty() &&
                            Linha.FindField("CODIGOITEM"))
                          cdsEntrega.FieldByName("CODIGOITEM").SetValue(Linha.FieldByName("CODIGOITEM").Value());
                      });
}

// Common return point for showing, cancelling and a successful save. Clearing FTocados here keeps
// orders of one invoice from reaching the next one's status list.
void TManEntregaPedRealizado::Selecao() {
  FTocados.clear();
  if (cdsItensNF.Active()) {
    // The entry being edited is cancelled first, then the posted but unsaved changes are dropped,
    // and only then is the dataset closed.
    if (cdsEntrega.Active() && cdsEntrega.EmEdicao()) cdsEntrega.Cancel();
    cdsItensNF.CancelUpdates();
  }
  cdsItensNF.Close();
  cdsMudaStatusPedido.Close();
  PSelecao->SetEnabled(true);
  PDados->SetEnabled(false);
  BtnConfirma->SetEnabled(false);
  BtnCancela->SetEnabled(false);
  TBDEntregas->ModoSomenteLeitura();
  TWinControl& Primeiro = EditDaCaixaEntrega(*DbLCBPrimeiro);
  // Must come after the panel is enabled, as a control in a disabled panel cannot take the focus.
  if (Primeiro.CanFocus()) FocusControl(&Primeiro);
}

void TManEntregaPedRealizado::Pesquisa() {
  FTocados.clear();
  PDados->SetEnabled(true);
  PSelecao->SetEnabled(false);
  BtnConfirma->SetEnabled(true);
  BtnCancela->SetEnabled(true);
  cdsItensNF.Close();
  cdsItensNF.FetchParams();
  cdsItensNF.Abre();
  // The nested dataset is attached only when the field differs from the one already set, so
  // further searches leave a valid link alone.
  if (cdsEntrega.DataSetField() != &cdsItensNF.FieldByName("QEntregaPedido"))
    cdsEntrega.SetDataSetField(&cdsItensNF.FieldByName("QEntregaPedido"));
  // The database keys a new entry.
  cdsEntrega.FieldByName("PK").Required = false;
  // An entry cannot be posted with no order; the status list is built from this column.
  cdsEntrega.FieldByName(FDados.Pedido).Required = true;
  cdsItensNF.FieldByName("QUANTIDADEITEM").DisplayFormat = FormatoQuantidadeEntrega(FDecimais);
  cdsEntrega.FieldByName("QUANTIDADEENTREGUE").DisplayFormat = FormatoQuantidadeEntrega(FDecimais);
  // The binding is done on the first search alone. The source of DbLCBPedido serves as the mark
  // for all three controls, so they must be bound together.
  if (!DbLCBPedido->DataSource()) {
    DbLCBPedido->AtribuiDataSource(&dsEntrega);
    DbLCBPedido->AtribuiDataField(FDados.Pedido);
    DBLCBItensPedido->AtribuiDataSource(&dsEntrega);
    DBLCBItensPedido->AtribuiDataField(FDados.ItemPedido);
    DBENQuantidade->AtribuiDataSource(&dsEntrega);
    DBENQuantidade->AtribuiDataField("QUANTIDADEENTREGUE");
  }
  TBDEntregas->ModoConsulta();
  if (DBGItensNF->CanFocus()) FocusControl(DBGItensNF);
}

// Walks the entries of each invoice item, as the nested dataset follows the item under the cursor.
// Entries for orders 12, 15 and 12 again, plus a deleted one for 7, give "12;15;7;". With no
// entries and no deletions the result is empty.
std::string TManEntregaPedRealizado::PedidosDaGravacao() {
  std::vector<int> Pedidos;
  const auto Acrescenta = [&Pedidos](int Pedido) {
    if (Pedido != 0 && std::find(Pedidos.begin(), Pedidos.end(), Pedido) == Pedidos.end()) Pedidos.push_back(Pedido);
  };
  // The controls are held still while the items are walked, because this runs in the middle of a
  // save with the grid on the screen.
  cdsItensNF.DisableControls();
  const int Item = cdsItensNF.RecNo();
  for (cdsItensNF.First(); !cdsItensNF.Eof(); cdsItensNF.Next())
    for (cdsEntrega.First(); !cdsEntrega.Eof(); cdsEntrega.Next())
      Acrescenta(cdsEntrega.FieldByName(FDados.Pedido).AsInteger());
  if (Item > 0 && Item <= cdsItensNF.RecordCount()) cdsItensNF.SetRecNo(Item);
  cdsItensNF.EnableControls();
  std::string Lista;
  for (int P : Pedidos) Lista += std::to_string(P) + ";";
  // The touched orders are not compared with the list above: an order that lost one entry and
  // keeps another appears in both parts.
  for (int P : FTocados) Lista += std::to_string(P) + ";";
  return Lista;
}

void TManEntregaPedRealizado::Confirma() {
  if (!cdsItensNF.Active()) return;
  // An entry still in the toolbar's edit state has to be settled before saving; if that is
  // refused, the save does not start.
  if (TBDEntregas->EditandoItem() && !TBDEntregas->ConfirmaAlteracoesPendentes(false, true)) return;
  // A refusal keeps the invoice and its unsaved entries on the screen.
  try {
    // A failure may come back as false or as an exception, including one raised by the status step
    // before the commit. Both end in the same message without reaching Selecao, so FTocados is
    // kept for another attempt.
    if (!cdsItensNF.GravaComTransacao()) {
      Mensagem("Erro na gravação dos dados.", 1);
      return;
    }
  } catch (const std::exception&) {
    Mensagem("Erro na gravação dos dados.", 1);
    return;
  }
  Selecao();
}

void TManEntregaPedRealizado::Cancela() {
  if (!cdsItensNF.Active()) return;
  if (Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes) Selecao();
}

// Handles Esc without modifiers, innermost state first: an entry being edited is cancelled through
// the toolbar, an open invoice goes to Cancela with its question, and otherwise the form closes.
// Setting Key to 0 marks the key as handled.
void TManEntregaPedRealizado::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  Key = 0;
  if (TBDEntregas->EditandoItem()) return TBDEntregas->BotaoCancela()->Click();
  if (cdsItensNF.Active()) return Cancela();
  Close();
}

void AbreManEntregaPedVendaRealizado(TComponent* Dono) { ManEntregaPedVendaRealizado.Abertura(Dono, {}); }
void AbreManEntregaPedCompraRealizado(TComponent* Dono) { ManEntregaPedCompraRealizado.Abertura(Dono, {}); }

// Pairs this definition with the sales data row. The lambda needs no capture, since both objects
// have static storage.
extern const DefinicaoTela ManEntregaPedVendaRealizado = DefinicaoParametrosModal(
    "TManEntregaPedVendaRealizado", "Manutenção das Entregas do Pedido de Venda Realizadas",
    "AbreManEntregaPedVendaRealizado", [](TComponent* Dono) -> TTelaGenerica* {
      return new TManEntregaPedRealizado(Dono, ManEntregaPedVendaRealizado, EntregaRealizadaVenda);
    });

// The same form class with the purchase row; the two screens differ in the definition and the data
// passed here.
extern const DefinicaoTela ManEntregaPedCompraRealizado = DefinicaoParametrosModal(
    "TManEntregaPedCompraRealizado", "Manutenção das Entregas do Pedido de Compra Realizadas",
    "AbreManEntregaPedCompraRealizado", [](TComponent* Dono) -> TTelaGenerica* {
      return new TManEntregaPedRealizado(Dono, ManEntregaPedCompraRealizado, EntregaRealizadaCompra);
    });
