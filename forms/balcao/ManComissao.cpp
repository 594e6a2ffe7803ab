/*
 * Lets the user correct the sellers' commission on one sales order or one sales invoice, with the
 * same class serving both and a constant set of dataset, field and control names telling them
 * apart. A search fixes the document key, opens its items and its sellers, and swaps the selection
 * panel for the data panel. Each seller's item lines live in a dataset nested in the seller's
 * record, so one save of the sellers carries both levels. Leaving a changed field triggers the
 * recalculation, which runs from item line to seller total. Confirming writes in a transaction
 * and, like cancelling, ends by clearing the screen back to the selection.
 */
#include "forms/balcao/ManComissao.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaParametros.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/ComissaoVendedor.h"

// Declared ahead because the opening functions use these before their definitions at the end. The
// extern also matters there: a namespace-scope const has internal linkage without it.
extern const DefinicaoTela ManComissaoPedido;
extern const DefinicaoTela ManComissaoNota;

namespace {

namespace RCV = RegrasPedidoVenda;

// The values go by position, so a new one must take the same place in both sets. The last is
// PorSerie: false here, as an order is picked directly, without a series.
const TManComissaoDados ComissaoPedido{
    "ManComissaoPedido", "DMManComissaoPedido", "G_VENDEDORPEDIDOVENDA", "FK_PEDIDOVENDA", "iFK_PEDIDOVENDA",
    "QItensVendedores", "FK_VENDEDORPEDIDOVENDA", "FK_ITENSPEDIDOVENDA", "dspItensPedido",
    "iFK_PedidoVenda", "CODIGOITEM", "DBLCBItensPedido", "Item", false};
// The names differ from the order's in small ways that matter, such as QItensVendedor against
// QItensVendedores and CODITEM against CODIGOITEM. They must match the fields of the provider,
// since FieldByName looks them up at run time.
const TManComissaoDados ComissaoNota{
    "ManComissaoNota", "DMManComissaoNota", "G_VENDEDORNOTAFISCAL", "FK_NOTAFISCALSAIDA", "iFK_NotaFiscalSaida",
    "QItensVendedor", "FK_VENDEDORNOTAFISCAL", "FK_ITENSNOTAFISCALSAIDA", "dspItensNota",
    "iFK_NotaFiscalSaida", "CODITEM", "DBLCBItensNotaFiscal", "Código Item", true};

// Dots group the thousands and the comma marks the decimals: nine digits before it and two after.
constexpr const char* PictureValor = "999.999.999,99";
// Four decimals, the same scale used when a registered percentage is turned into a decimal and
// when the grids display it.
constexpr const char* PicturePercentual = "999,9999";

// Amounts and percentages are read as decimals, not doubles, so binary rounding does not creep
// into the commission.
TDecimal DecimalDe(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsBCD(); }

// Only an exact "S" allows several sellers; an empty or different setting means one seller per
// document.
bool VariosVendedores() { return CampoConfiguracaoLoja("VariosVendedoresNotaPedido").AsString() == "S"; }

// Gives back an edit bound to its field but without a parent. The caller must set the parent
// before placing it in the layout.
TKvDbEditNum* EditNumComissao(TComponent& Dono, const std::string& Nome, TDataSource& Fonte, const char* Campo,
                              const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  // Negative amounts and percentages can be typed, so code that reads these fields must not assume
  // a value of zero or more.
  E->SetAceitaNegativos(true);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

// The lookup's edit, which takes the focus.
TWinControl& EditDe(TKvDbLookupComboBox& Caixa) { return *Caixa.Edit(); }

}  // namespace

// The order of the build matters: the item group looks up the seller group and its toolbar, and
// LigaEventos reaches into controls of all groups, so it comes after them.
TManComissao::TManComissao(TComponent* Dono, const DefinicaoTela& Definicao, const TManComissaoDados& Dados)
    : TTelaGenerica(Dono, Definicao), FDados(Dados) {
  SetKeyPreview(true);
  ShComissao.ChildName = Dados.Modulo;
  // Without a client module the connection keeps no parent here, and the screen can still be
  // built.
  if (TDMClient* Cliente = DMClient()) ShComissao.ParentConnection = &Cliente->SCGeralLoja;
  cdsVendedores.RemoteServer = &ShComissao;
  cdsVendedores.ProviderName = "dspVendedores";
  cdsItens.RemoteServer = &ShComissao;
  cdsItens.ProviderName = Dados.ProvedorItens;
  const int Largura = 760;
  CriaSelecao(Largura);
  PDados = CriaEm<TPanel>(*this, PanelDados(), "PDados");
  CriaVendedores(Largura);
  CriaItensVendedor(Largura);
  // The buttons are not created here: they must already exist under these names. The cast to a
  // reference throws std::bad_cast if the component is of another type.
  BtnConfirma = &dynamic_cast<TButton&>(*FindComponent("BtnConfirma"));
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = &dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BtnCancela->SetCaption("C&ancela");
  // Esc is the form's: it steps back one level at a time.
  BtnCancela->SetCancel(false);
  // Enter serves to move between fields, so it must not also press Confirma.
  BtnConfirma->SetDefault(false);
  BtnCancela->OnClick = [this](TComponent*) { LimpaTela(); };
  LigaEventos();
  // Enter moves on, the focus coloured, as on every screen.
  for (TKvDbLookupComboBox* C : {DbLCBSerieNota, DbLCBDocumento, DBLCBVendedor, DBLCBItens})
    if (C) C->Kovra()->AplicaPadroesForm();
  // No null test here, unlike the loop above: these four edits exist in both variants, while the
  // series box is created only for invoices.
  for (TKvDbEditNum* E : {DBENPercComissaoVendedor, DBENBaseComissao, DBENPercentualComissao, DBENValorComissao})
    E->Kovra()->AplicaPadroesForm();
  SetClientWidth(std::max(ClientWidth(), Largura + 24));
  // Adds back whatever height the form has outside the data panel. With a client height of 400, a
  // panel of 340 and PDados ending at 520, the result is 520 + 8 + 60 = 588.
  SetClientHeight(PDados->Top() + PDados->Height() + 8 + (ClientHeight() - PanelDados().Height()));
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  // Each showing starts from the selection, with nothing left from an earlier document.
  OnShow = [this](TComponent*) { LimpaTela(); };
  // Asks only while a document is open, and an answer other than yes keeps the window. PodeFechar
  // is never set to true, so a refusal made elsewhere stands.
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (cdsVendedores.Active() && Mensagem("Deseja cancelar operação ?", 3, bmNao) != mrYes) PodeFechar = false;
  };
}

// Detaches the data-bound controls by hand, so none of them still points at a source while the
// members are being destroyed. A new bound control needs its line here too.
TManComissao::~TManComissao() {
  // The controls go before the datasets and their sources.
  for (TKvDbGrid* G : {GrdVendedores, GrdItensVendedor}) G->SetDataSource(nullptr);
  for (TKvDbLookupComboBox* C : {DBLCBVendedor, DBLCBItens}) C->AtribuiDataSource(nullptr);
  for (TKvDbEditNum* E : {DBENPercComissaoVendedor, DBENBaseComissao, DBENPercentualComissao, DBENValorComissao})
    E->AtribuiDataSource(nullptr);
  // No member holds the memo, so it is found by the name given in CriaItensVendedor.
  if (auto* Descricao = dynamic_cast<TKvDbMemo*>(FindComponent("DBMMDescricaoProduto")))
    Descricao->AtribuiDataSource(nullptr);
}

// DbLCBDocumento is the box for the document in both variants, which lets Pesquisa and LimpaTela
// work without knowing which one is on screen. DbLCBSerieNota stays unset for orders.
void TManComissao::CriaSelecao(int Largura) {
  PSelecao = CriaEm<TPanel>(*this, PanelDados(), "PSelecao");
  TDisposicao D(*PSelecao, 90, 8, 6);
  if (FDados.PorSerie) {
    DbLCBSerieNota = CaixaComDescricao(*this, D, "DbLCBSerieNota", "Série", "SeriesNotaAtivas", 60, "");
    DbLCBSerieNota->Kovra()->SetObrigatorio(true);
    // The series registration opens on the series chosen and answers the one to take.
    DbLCBSerieNota->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
      Chave = AbreRotinaNomeada("AbreCadSerieNota", this, ChaveDaCaixa(*DbLCBSerieNota));
    };
    D.Linha();
    DbLCBDocumento = CaixaComDescricao(*this, D, "DbLCBNF", "Nota Fiscal", "NotasSerie", 90, "");
    DbLCBDocumento->Kovra()->SetObrigatorio(true);
    // The series is read just before each search of the invoices, so a series changed in the
    // meantime is taken into account.
    DbLCBDocumento->OnBeforeAtivaSelect = [this](TComponent*) {
      DbLCBDocumento->Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(ChaveDaCaixa(*DbLCBSerieNota));
    };
  } else {
    DbLCBDocumento = CaixaComDescricao(*this, D, "DbLCBPedido", "Pedido", "PedidosVendaComissao", 90, "");
  }
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnPesquisa->SetParent(PSelecao);
  D.Campo("", *BtnPesquisa, 90);
  BtnSair = Botao(*this, "BtnSair", "Sair", [this](TComponent*) { Close(); });
  BtnSair->SetParent(PSelecao);
  D.Campo("", *BtnSair, 90);
  PSelecao->SetBounds(0, 0, Largura + 16, D.Altura());
}

// Must run before CriaItensVendedor, which hangs its toolbar on TBDVendedores and places its group
// below this one.
void TManComissao::CriaVendedores(int Largura) {
  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbVendedores");
  G->SetCaption("Vendedores");
  TBDVendedores = CriaBarraDetalhe(*this, *G, "Vendedores");
  TBDVendedores->SetName("TBDVendedores");
  // The layout helper sets the position, so the toolbar must not align itself to an edge.
  TBDVendedores->SetAlign(alNone);
  TBDVendedores->SetDataSet(&cdsVendedores);
  TBDVendedores->SetGenerator(FDados.Generator);
  // Together with the validation field below, this refuses the same seller twice in one document.
  TBDVendedores->SetAceitaRepetidos(false);
  TBDVendedores->SetCamposValidacao("FK_VENDEDOR");
  TDisposicao D(*G, 90, 8, 6);
  D.Campo("", *TBDVendedores);
  // Bound when the lines open: bound before, it would search at once.
  DBLCBVendedor = CriaEm<TKvDbLookupComboBox>(*this, *G, "DBLCBVendedor");
  ConfiguraLookup(*DBLCBVendedor, ProcuraLookup("VendedoresComissao"));
  DBLCBVendedor->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Vendedor", *DBLCBVendedor, 80);
  auto* Nome = CriaEm<TEdit>(*this, *G, "EdNomeVendedor");
  Nome->SetReadOnly(true);
  Nome->SetTabStop(false);
  DBLCBVendedor->AtribuiEditAssociado(Nome);
  D.Campo("", *Nome, 300);
  DBENPercComissaoVendedor =
      EditNumComissao(*this, "DBENPercComissaoVendedor", dsVendedores, "PERCENTUALCOMISSAO", PicturePercentual);
  DBENPercComissaoVendedor->SetParent(G);
  D.Campo("% Comissão", *DBENPercComissaoVendedor, 80);
  TBDVendedores->SetCampoChave(DBLCBVendedor);
  GrdVendedores = CriaEm<TKvDbGrid>(*this, *G, "GrdVendedores");
  GrdVendedores->SetDataSource(&dsVendedores);
  GrdVendedores->SetHeight(110);
  PoeColunas(*GrdVendedores, {{.Campo = "CODIGOVENDEDOR", .Titulo = "Código", .Largura = 8},
                              {.Campo = "NOMEVENDEDOR", .Titulo = "Nome", .Largura = 40},
                              {.Campo = "DESCRICAOTIPOCOMISSAO", .Titulo = "Tipo Comissão", .Largura = 20},
                              {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comis.", .Largura = 9},
                              {.Campo = "VALORCOMISSAO", .Titulo = "Valor Comissão", .Largura = 14}});
  D.Linha().Campo("", *GrdVendedores, Largura - 16);
  TBDVendedores->SetGrid(GrdVendedores);
  // The height is known only after the last row has been placed, so the bounds come last.
  G->SetBounds(8, 0, Largura, D.Altura());
}

// Depends on the seller group being there: it is found by name and used without a null test for
// the position. It also sizes PDados, so the constructor can fit the form only after this.
void TManComissao::CriaItensVendedor(int Largura) {
  auto* Vendedores = dynamic_cast<TControl*>(FindComponent("GbVendedores"));
  auto* G = CriaEm<TKvGroupBoxDetalhe>(*this, *PDados, "GbItensPorVendedor");
  G->SetCaption("Itens por Vendedor");
  TBarDItemPorVendedor = CriaBarraDetalhe(*this, *G, "ItensVendedor");
  TBarDItemPorVendedor->SetName("TBarDItemPorVendedor");
  TBarDItemPorVendedor->SetAlign(alNone);
  TBarDItemPorVendedor->SetDataSet(&cdsItensPorVendedor);
  // Ties the item lines to the current seller: the seller's PK is the master value and the line's
  // own seller key is the link.
  TBarDItemPorVendedor->SetToolBarMaster(TBDVendedores);
  TBarDItemPorVendedor->SetFieldMaster("PK");
  TBarDItemPorVendedor->SetFieldLink(FDados.VendedorDaLinha);
  TDisposicao D(*G, 90, 8, 6);
  D.Campo("", *TBarDItemPorVendedor);
  DBLCBItens = Cria<TKvDbLookupComboBox>(*this, FDados.CaixaItens);
  DBLCBItens->SetParent(G);
  DBLCBItens->AtribuiKeyField("PK");
  DBLCBItens->AtribuiKeyFieldDisplay(FDados.NumeroItem);
  DBLCBItens->KeyFieldAssociado = "DESCRICAOPRODUTO";
  // Fields and titles pair up by position, so a column added to one list must be added at the same
  // place in the other.
  DBLCBItens->ListField = std::string(FDados.NumeroItem) + ";CODIGOPRODUTO;DESCRICAOPRODUTO;";
  DBLCBItens->ListFieldDisplay = std::string(FDados.TituloNumero) + ";Código Produto;Descrição Produto;";
  DBLCBItens->AtribuiBotaoAdicional(false);
  DBLCBItens->AtribuiDataSource(&dsItensPorVendedor);
  DBLCBItens->AtribuiDataField(FDados.ItemDaLinha);
  DBLCBItens->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Item", *DBLCBItens, 70);
  auto* Descricao = CriaEm<TKvDbMemo>(*this, *G, "DBMMDescricaoProduto");
  Descricao->AtribuiDataSource(&dsItensPorVendedor);
  Descricao->AtribuiDataField("DESCRICAOPRODUTO");
  // The description is not typed: it is copied from the document's item when the item is chosen or
  // the lines are generated.
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  Descricao->SetHeight(40);
  D.Campo("Descrição", *Descricao, 420);
  D.Linha();
  DBENBaseComissao = EditNumComissao(*this, "DBENBaseComissao", dsItensPorVendedor, "BASECOMISSAO", PictureValor);
  DBENBaseComissao->SetParent(G);
  D.Campo("Base Comissão", *DBENBaseComissao, 110);
  DBENPercentualComissao =
      EditNumComissao(*this, "DBENPercentualComissao", dsItensPorVendedor, "PERCENTUALCOMISSAO", PicturePercentual);
  DBENPercentualComissao->SetParent(G);
  D.Campo("% Comissão", *DBENPercentualComissao, 80);
  DBENValorComissao = EditNumComissao(*this, "DBENValorComissao", dsItensPorVendedor, "VALORCOMISSAO", PictureValor);
  DBENValorComissao->SetParent(G);
  D.Campo("Valor Comissão", *DBENValorComissao, 110);
  TBarDItemPorVendedor->SetCampoChave(DBLCBItens);
  GrdItensVendedor = CriaEm<TKvDbGrid>(*this, *G, "GrdItensVendedor");
  GrdItensVendedor->SetDataSource(&dsItensPorVendedor);
  GrdItensVendedor->SetHeight(130);
  PoeColunas(*GrdItensVendedor, {{.Campo = FDados.NumeroItem, .Titulo = "Item", .Largura = 5},
                                 {.Campo = "CODIGOPRODUTO", .Titulo = "Código Produto", .Largura = 14},
                                 {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição Produto", .Largura = 30},
                                 {.Campo = "BASECOMISSAO", .Titulo = "Base Comissão", .Largura = 13},
                                 {.Campo = "PERCENTUALCOMISSAO", .Titulo = "% Comissão", .Largura = 10},
                                 {.Campo = "VALORCOMISSAO", .Titulo = "Valor Comissão", .Largura = 13}});
  D.Linha().Campo("", *GrdItensVendedor, Largura - 16);
  TBarDItemPorVendedor->SetGrid(GrdItensVendedor);
  // Placed 4 pixels below the seller group, whose final height is already set by now.
  G->SetBounds(8, Vendedores->Top() + Vendedores->Height() + 4, Largura, D.Altura());
  PDados->SetBounds(0, PSelecao->Top() + PSelecao->Height(), Largura + 16, G->Top() + G->Height() + 4);
}

// The opening parameters are read from FDocumento when a dataset opens, not when the events are
// linked, so Pesquisa must set the key before it opens either one.
void TManComissao::LigaEventos() {
  cdsVendedores.BeforeOpen = [this](TClientDataSet& D) {
    D.Params.ParamByName(FDados.ParametroVendedores).Value = TValor::Inteiro32(FDocumento);
  };
  cdsItens.BeforeOpen = [this](TClientDataSet& D) {
    D.Params.ParamByName(FDados.ParametroItens).Value = TValor::Inteiro32(FDocumento);
  };
  // A new seller line gets the document key at once; without it the record would not belong to the
  // order or invoice on screen.
  cdsVendedores.AfterInsert = [this](TClientDataSet& D) {
    D.FieldByName(FDados.VendedorDoDocumento).SetAsInteger(FDocumento);
  };
  // A second seller only where the store allows several.
  TKvCustomButtonDetalhe* Inclui = TBDVendedores->BotaoInclue();
  // Lets the inclusion go on when several sellers are allowed, or when the dataset is closed or
  // still empty. Otherwise it warns and interrupts the button's process, so a document that
  // already has one seller gets no second.
  Inclui->OnClick = [this, Inclui](TComponent*) {
    if (VariosVendedores() || !cdsVendedores.Active() || cdsVendedores.IsEmpty()) return;
    Mensagem("Permitido apenas um Vendedor", 2);
    Inclui->InterrompeProcesso();
  };
  TKvCustomButtonDetalhe* Grava = TBDVendedores->BotaoGrava();
  // The hook belongs to the derived button class. If the toolbar hands out another class, the cast
  // gives null and the event is simply not linked.
  if (auto* B = dynamic_cast<TBtnGravaDetalhe*>(Grava))
    B->OnAfterClick = [Grava](TComponent*) {
      if (!VariosVendedores()) Grava->InterrompeProcesso();
    };
  // Saving or deleting an item line changes the seller's totals, so both buttons share this step.
  // It runs after the click, when the lines already show the change.
  const auto Totaliza = [this](TComponent*) { TotalizaVendedor(); };
  if (auto* B = dynamic_cast<TBtnGravaDetalhe*>(TBarDItemPorVendedor->BotaoGrava())) B->OnAfterClick = Totaliza;
  if (auto* B = dynamic_cast<TBtnExclueDetalhe*>(TBarDItemPorVendedor->BotaoExclue())) B->OnAfterClick = Totaliza;

  // Changing the seller discards the item lines, including values adjusted by hand, and builds
  // them again for the new one. The percentage must be stored before GeraItensVendedor, because
  // the calculation of each line reads it from the seller's record.
  AoSairComOutroValor(EditDe(*DBLCBVendedor), cdsVendedores, "FK_VENDEDOR", [this](const std::string&) {
    if (!cdsVendedores.EmEdicao()) return;
    const TVendedorCadastro V = VendedorCadastro(cdsVendedores.FieldByName("FK_VENDEDOR").AsInteger());
    cdsVendedores.FieldByName("CODIGOVENDEDOR").SetAsInteger(V.Codigo);
    cdsVendedores.FieldByName("NOMEVENDEDOR").SetAsString(V.Nome);
    cdsVendedores.FieldByName("DESCRICAOTIPOCOMISSAO").SetAsString(V.DescricaoTipoComissao);
    cdsVendedores.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(TDecimal::DeDuplo(V.PercentualComissao, 4));
    // GeraItensVendedor only appends, so without this the old lines would remain beside the new
    // ones.
    cdsItensPorVendedor.ApagaTodos();
    GeraItensVendedor();
  });
  // A new seller percentage recalculates the existing lines instead of recreating them. Totals
  // come second, as they are taken from the recalculated values.
  AoSairComOutroValor(*DBENPercComissaoVendedor, cdsVendedores, "PERCENTUALCOMISSAO", [this](const std::string&) {
    if (!cdsVendedores.EmEdicao()) return;
    RecalculaItensVendedor();
    TotalizaVendedor();
  });
  // Acts only while the toolbar is editing a line and the item is found. The search leaves
  // cdsItens on that item, and both the copy of the three fields and the calculation rely on this
  // position.
  AoSairComOutroValor(EditDe(*DBLCBItens), cdsItensPorVendedor, FDados.ItemDaLinha, [this](const std::string&) {
    if (!cdsItensPorVendedor.EmEdicao() || !TBarDItemPorVendedor->EditandoItem() || !VaiParaItemDaLinha()) return;
    for (const char* Campo : {FDados.NumeroItem, "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      cdsItensPorVendedor.FieldByName(Campo).SetValue(cdsItens.FieldByName(Campo).Value());
    CalculaItemVendedor();
  });
  DBENBaseComissao->SetOnValida([this](TComponent*, bool& Valido) {
    if (!cdsItensPorVendedor.EmEdicao()) return;
    // Writes the typed text to the field first; otherwise the check below would judge the previous
    // base.
    DBENBaseComissao->AtualizaRegistro();
    // With no item chosen or found there is no limit to compare with, so the base is accepted.
    if (!VaiParaItemDaLinha()) return;
    if (RCV::BaseComissaoAceita(DecimalDe(cdsItensPorVendedor, "BASECOMISSAO"),
                                {DecimalDe(cdsItens, "VALORTOTAL"), DecimalDe(cdsItens, "DESCONTOPROPORCIONAL"), {}}))
      return;
    Mensagem("A Base da comissão do vendedor não pode ser maior que base de comissão do item.", 1);
    Valido = false;
  });
  // Base and percentage each recompute the commission value on leaving. The value edit has no such
  // event: an amount typed there stays, and enters the totals, until one of the other two changes.
  AoSairComOutroValor(*DBENBaseComissao, cdsItensPorVendedor, "BASECOMISSAO",
                      [this](const std::string&) { CalculaValorComissao(); });
  AoSairComOutroValor(*DBENPercentualComissao, cdsItensPorVendedor, "PERCENTUALCOMISSAO",
                      [this](const std::string&) { CalculaValorComissao(); });
}

// Keeps exactly one of the two panels enabled. The search and exit buttons sit on PSelecao, so
// they are off while a document is open, and Confirma and Cancela are off while one is being
// chosen.
void TManComissao::Selecionando(bool Sim) {
  PSelecao->SetEnabled(Sim);
  PDados->SetEnabled(!Sim);
  BtnConfirma->SetEnabled(!Sim);
  BtnCancela->SetEnabled(!Sim);
}

// Drops unsaved work without asking; a caller that needs a question must ask it first. Pending
// edits are cancelled from the item line up to the seller, then the changes already posted locally
// are undone, all before the datasets close.
void TManComissao::LimpaTela() {
  if (cdsVendedores.Active()) {
    if (cdsItensPorVendedor.Active() && cdsItensPorVendedor.EmEdicao()) cdsItensPorVendedor.Cancel();
    if (cdsVendedores.EmEdicao()) cdsVendedores.Cancel();
    cdsVendedores.CancelUpdates();
  }
  cdsVendedores.Close();
  cdsItens.Close();
  FDocumento = 0;
  Selecionando(true);
  TBDVendedores->ModoSomenteLeitura();
  TWinControl& Primeiro = EditDe(FDados.PorSerie ? *DbLCBSerieNota : *DbLCBDocumento);
  // The form may not be able to take the focus yet, hence the test before moving it.
  if (Primeiro.CanFocus()) FocusControl(&Primeiro);
}

// Needs cdsVendedores open, since the nested field and the formats are reached through its fields.
// Runs at each search, so the binding steps are skipped when already done.
void TManComissao::PreparaLinhas() {
  if (!DBLCBVendedor->DataSource()) {
    DBLCBVendedor->AtribuiDataSource(&dsVendedores);
    DBLCBVendedor->AtribuiDataField("FK_VENDEDOR");
  }
  // Compares the field objects by address: the nested dataset is linked again only if it does not
  // already point at the current field.
  if (cdsItensPorVendedor.DataSetField() != &cdsVendedores.FieldByName(FDados.CampoAninhado))
    cdsItensPorVendedor.SetDataSetField(&cdsVendedores.FieldByName(FDados.CampoAninhado));
  // The database keys a new item line.
  cdsItensPorVendedor.FieldByName("PK").Required = false;
  // The requirement is lifted in the definitions as well as in the field, so that a line with an
  // empty PK can be posted. The name is compared without regard to case.
  for (TFieldDef& F : cdsItensPorVendedor.FieldDefs)
    if (Utf8::IguaisSemCaixa(F.Name, "PK")) F.Required = false;
  // Only the display changes: two decimals for amounts and four for percentages, at both levels.
  // The stored values keep their own precision.
  for (TKvClientDataSet* D : {&cdsVendedores, &cdsItensPorVendedor}) {
    for (const char* Campo : {"BASECOMISSAO", "VALORCOMISSAO"})
      D->FieldByName(Campo).DisplayFormat = FormatoDecimais(2);
    D->FieldByName("PERCENTUALCOMISSAO").DisplayFormat = FormatoDecimais(4);
  }
}

// Opens the items before the sellers, then prepares the nested lines, which need the sellers open.
// The data panel is enabled before the focus goes to its grid, as a control on a disabled panel
// cannot take it.
void TManComissao::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  FDocumento = ChaveDaCaixa(*DbLCBDocumento);
  cdsItens.Close();
  // Fetches the parameters before opening, because the BeforeOpen event looks one up by name to
  // fill in the document key.
  cdsItens.FetchParams();
  cdsItens.Abre();
  // Lists the items read; given before, it would read them at once.
  DBLCBItens->AtribuiCDSExplicito(&cdsItens);
  cdsVendedores.Close();
  cdsVendedores.FetchParams();
  cdsVendedores.Abre();
  PreparaLinhas();
  Selecionando(false);
  // Both toolbars start outside editing: the item one read-only, the seller one in consultation.
  TBarDItemPorVendedor->ModoSomenteLeitura();
  TBDVendedores->ModoConsulta();
  if (GrdVendedores->CanFocus()) FocusControl(GrdVendedores);
}

// Settles a pending item line before the pending seller, since the line belongs to the seller. If
// either stays unconfirmed, nothing is sent and the screen remains as it was.
void TManComissao::Confirma() {
  if (!cdsVendedores.Active()) return;
  if (TBarDItemPorVendedor->EditandoItem() && !TBarDItemPorVendedor->ConfirmaAlteracoesPendentes(false, true)) return;
  if (TBDVendedores->EditandoItem() && !TBDVendedores->ConfirmaAlteracoesPendentes(false, true)) return;
  // A refusal keeps the document and its unsaved lines on the screen.
  try {
    if (!cdsVendedores.GravaComTransacao()) return;
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return;
  }
  LimpaTela();
}

// Besides answering, moves cdsItens to the item of the current line; callers read that record
// right after a true result. An empty key gives false without searching and leaves the cursor
// where it was.
bool TManComissao::VaiParaItemDaLinha() {
  const TField& Item = cdsItensPorVendedor.FieldByName(FDados.ItemDaLinha);
  return !Item.IsNull() && cdsItens.Locate("PK", {Item.Value()}, {});
}

// Expects cdsItens on the right item and the current line in insertion or edition; it neither
// locates nor posts. The rule receives the percentage on the seller's line, the registered one and
// the product's, and its base, percentage and value replace whatever the line had.
void TManComissao::CalculaItemVendedor() {
  const TVendedorCadastro V = VendedorCadastro(cdsVendedores.FieldByName("FK_VENDEDOR").AsInteger());
  const RCV::TComissao C = RCV::ComissaoItem(
      {DecimalDe(cdsVendedores, "PERCENTUALCOMISSAO"), TDecimal::DeDuplo(V.PercentualComissao, 4),
       V.SomaPercComissaoProduto},
      {DecimalDe(cdsItens, "VALORTOTAL"), DecimalDe(cdsItens, "DESCONTOPROPORCIONAL"),
       DecimalDe(cdsItens, "PERCENTUALCOMISSAO")});
  cdsItensPorVendedor.FieldByName("BASECOMISSAO").SetAsBCD(C.Base);
  cdsItensPorVendedor.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Percentual);
  cdsItensPorVendedor.FieldByName("VALORCOMISSAO").SetAsBCD(C.Valor);
}

// Works from the line alone, so a base or percentage corrected by hand is respected. Calling
// CalculaItemVendedor here instead would overwrite the correction.
void TManComissao::CalculaValorComissao() {
  if (!cdsItensPorVendedor.EmEdicao()) return;
  cdsItensPorVendedor.FieldByName("VALORCOMISSAO")
      .SetAsBCD(RCV::ValorComissao(DecimalDe(cdsItensPorVendedor, "BASECOMISSAO"),
                                   DecimalDe(cdsItensPorVendedor, "PERCENTUALCOMISSAO")));
}

// Appends one line for each item of the document, so three items give three lines. Expects the
// seller's old lines to be gone already.
void TManComissao::GeraItensVendedor() {
  // The item lines hang on a posted seller line; the toolbar keeps editing it.
  if (cdsVendedores.EmEdicao()) cdsVendedores.Post();
  // The loop moves the cursor of cdsItens, which also feeds the item box, so its position is kept
  // and put back.
  const int Posicao = cdsItens.RecNo();
  cdsItensPorVendedor.DisableControls();
  for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
    cdsItensPorVendedor.Append();
    // Both keys are written before the calculation and the post: the first ties the line to the
    // seller just posted, the second to the item under the cursor.
    cdsItensPorVendedor.FieldByName(FDados.VendedorDaLinha).SetValue(cdsVendedores.FieldByName("PK").Value());
    cdsItensPorVendedor.FieldByName(FDados.ItemDaLinha).SetValue(cdsItens.FieldByName("PK").Value());
    for (const char* Campo : {FDados.NumeroItem, "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      cdsItensPorVendedor.FieldByName(Campo).SetValue(cdsItens.FieldByName(Campo).Value());
    CalculaItemVendedor();
    cdsItensPorVendedor.Post();
  }
  cdsItensPorVendedor.First();
  // Record numbers start at 1, so a position of 0 or one past the count is not restored.
  if (Posicao > 0 && Posicao <= cdsItens.RecordCount()) cdsItens.SetRecNo(Posicao);
  cdsItensPorVendedor.EnableControls();
  // The seller was posted at the start; the totals put its record back into edition.
  TotalizaVendedor();
}

// Recalculates base, percentage and value of each line whose item is found, replacing values typed
// by hand. It does not update the seller, so the caller must follow with TotalizaVendedor. The
// cursor of cdsItens is left on the last item located.
void TManComissao::RecalculaItensVendedor() {
  if (cdsVendedores.EmEdicao()) cdsVendedores.Post();
  const int Posicao = cdsItensPorVendedor.RecNo();
  cdsItensPorVendedor.DisableControls();
  for (cdsItensPorVendedor.First(); !cdsItensPorVendedor.Eof(); cdsItensPorVendedor.Next()) {
    // A line without a matching item keeps its values; calculating it would use whichever item the
    // cursor happened to be on.
    if (!VaiParaItemDaLinha()) continue;
    cdsItensPorVendedor.Edit();
    CalculaItemVendedor();
    cdsItensPorVendedor.Post();
  }
  if (Posicao > 0 && Posicao <= cdsItensPorVendedor.RecordCount()) cdsItensPorVendedor.SetRecNo(Posicao);
  cdsItensPorVendedor.EnableControls();
}

// Gathers the lines as they stand, so values typed by hand count. With no seller there is no
// record to receive the totals, and it returns at once.
void TManComissao::TotalizaVendedor() {
  if (!cdsVendedores.Active() || cdsVendedores.IsEmpty()) return;
  std::vector<RCV::TComissao> Linhas;
  const int Posicao = cdsItensPorVendedor.RecNo();
  // The percentage is left empty in what is gathered: only base and value are handed over for the
  // totals.
  for (cdsItensPorVendedor.First(); !cdsItensPorVendedor.Eof(); cdsItensPorVendedor.Next())
    Linhas.push_back({DecimalDe(cdsItensPorVendedor, "BASECOMISSAO"), {},
                      DecimalDe(cdsItensPorVendedor, "VALORCOMISSAO")});
  if (Posicao > 0 && Posicao <= cdsItensPorVendedor.RecordCount()) cdsItensPorVendedor.SetRecNo(Posicao);
  const RCV::TTotaisVendedor T = RCV::TotaisVendedor(Linhas);
  // Edits only if the record is not already in edition, and does not post: the seller remains in
  // edition when this returns.
  if (!cdsVendedores.EmEdicao()) cdsVendedores.Edit();
  cdsVendedores.FieldByName("BASECOMISSAO").SetAsBCD(T.BaseComissao);
  cdsVendedores.FieldByName("VALORCOMISSAO").SetAsBCD(T.ValorComissao);
}

// Undoes one level per press, from the inside out. With both an item line and its seller being
// edited, the first Esc cancels the line, the second the seller, the third clears the document and
// the fourth closes the window. Testing the seller first would skip the line.
void TManComissao::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  // Marks the key as handled, so no other control acts on the same press.
  Key = 0;
  if (TBarDItemPorVendedor->EditandoItem()) return TBarDItemPorVendedor->BotaoCancela()->Click();
  if (TBDVendedores->EditandoItem()) return TBDVendedores->BotaoCancela()->Click();
  // Clears without a question. The next press finds the dataset closed, so the closing question
  // does not appear either.
  if (cdsVendedores.Active()) return LimpaTela();
  Close();
}

void AbreManComissaoPedido(TComponent* Dono) { ManComissaoPedido.Abertura(Dono, {}); }
void AbreManComissaoNota(TComponent* Dono) { ManComissaoNota.Abertura(Dono, {}); }

// The function names the very constant being initialised, so it must run only once the definition
// is complete, when the screen is created.
extern const DefinicaoTela ManComissaoPedido = DefinicaoParametrosModal(
    "TManComissaoPedido", "Manutenção da Comissão do Pedido", "AbreManComissaoPedido",
    [](TComponent* Dono) -> TTelaGenerica* { return new TManComissao(Dono, ManComissaoPedido, ComissaoPedido); });

// Same class as for orders; only the definition and the set of names differ. A change in
// TManComissao therefore reaches both screens.
extern const DefinicaoTela ManComissaoNota = DefinicaoParametrosModal(
    "TManComissaoNota", "Manutenção da Comissão da Nota", "AbreManComissaoNota",
    [](TComponent* Dono) -> TTelaGenerica* { return new TManComissao(Dono, ManComissaoNota, ComissaoNota); });
