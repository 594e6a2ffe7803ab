/*
 * Lists the current company's sales orders, lets the user mark some while a running total is
 * shown, and on confirmation rewrites the caller's list with the marked ones.
 * AbreSelecaoPedidosVenda drives it: Abre, Carrega, the modal loop, then Substitui only on mrOk.
 * The mark is a client-side column in the form the withdrawal selections use, so MarcadoSangria
 * and TotalMarcadoSangria serve here as well. One table of column pairs drives both the copy to
 * the caller's list and the list built for the catalogue.
 */
#include "forms/balcao/SelecaoPedidosVenda.h"

#include <algorithm>
#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/SelecaoSangria.h"
#include "forms/comum/Escopo.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela SelecaoPedidosVenda;

namespace {

// Sets both the display format of the total and, through LarguraDe, the width of its box.
constexpr const char* PictureTotalPedidos = "9.999.999.999.999,99";

// The caller's columns, their kinds and the order's columns they take.
struct TColunaPedidoSelecionado {
  const char *Destino, *Origem;
  TFieldType Tipo;
  // Length for a string, number of decimals for a BCD; the integers pass 0.
  int Tamanho;
};
// Substitui copies row by row from this table, so a column added here must exist under Destino in
// the caller's list and under Origem in the orders read. Tipo and Tamanho matter only to the list
// built for the catalogue.
const TColunaPedidoSelecionado ColunasPedidoSelecionado[] = {
    {"CalcPK", "PK", TFieldType::ftInteger, 0},
    {"CalcFK_Entidades", "FK_ENTIDADES", TFieldType::ftInteger, 0},
    {"CalcNumeroPedidoVenda", "NUMEROPEDIDOVENDA", TFieldType::ftInteger, 0},
    {"CalcNomeCliente", "NOME", TFieldType::ftString, 60},
    {"CalcFK_Empresas", "FK_EMPRESAS", TFieldType::ftInteger, 0},
    {"CalcTotalLiquido", "TOTALLIQUIDO", TFieldType::ftBCD, 2},
    {"CalcTotalBruto", "TOTALBRUTO", TFieldType::ftBCD, 2},
    {"CalcTotalIpi", "TOTALIPI", TFieldType::ftBCD, 2},
    {"CalcBaseIcms", "BASEICMS", TFieldType::ftBCD, 2},
    {"CalcBaseIpi", "BASEIPI", TFieldType::ftBCD, 2},
    {"CalcTotalIcms", "TOTALICMS", TFieldType::ftBCD, 2},
    {"CalcValorDescontoPedido", "DESCONTOVALOR", TFieldType::ftBCD, 2},
    {"CalcFK_TipoCalculoIcms", "FK_TIPOCALCULOICMS", TFieldType::ftInteger, 0}};

}  // namespace

TSelecaoPedidosVenda::TSelecaoPedidosVenda(TComponent* Dono) : TTelaGenerica(Dono, SelecaoPedidosVenda) {
  SetKeyPreview(true);
  ShCSelecaoPedido.ChildName = "DMLancamentoCaixa";
  if (TDMClient* Cliente = DMClient()) ShCSelecaoPedido.ParentConnection = &Cliente->SCGeralLoja;
  cdsPedidosSelecionados.RemoteServer = &ShCSelecaoPedido;
  cdsPedidosSelecionados.ProviderName = "dspSelecaoPedidosCaixa";
  // Kept on the client and absent from what the provider sends. Carrega doesn't blank it: a row
  // never marked is unmarked because its text isn't "X".
  cdsPedidosSelecionados.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsPedidosSelecionados.SetDataSet(&cdsPedidosSelecionados);

  TDisposicao D(PanelDados(), 0, 8, 6);
  DBGPedidosSelecionados = CriaEm<TKvDbGrid>(*this, PanelDados(), "DBGPedidosSelecionados");
  DBGPedidosSelecionados->SetDataSource(&dsPedidosSelecionados);
  DBGPedidosSelecionados->SetHeight(300);
  const int Largura = PoeColunas(*DBGPedidosSelecionados, {{.Campo = "CalcMarcado", .Titulo = "X", .Largura = 2},
                                                           {.Campo = "NUMEROPEDIDOVENDA", .Titulo = "Pedido", .Largura = 8},
                                                           {.Campo = "DATAEMISSAO", .Titulo = "Emissão", .Largura = 10},
                                                           {.Campo = "TOTALLIQUIDO", .Titulo = "Valor", .Largura = 12},
                                                           {.Campo = "CODIGO", .Titulo = "Código", .Largura = 8},
                                                           {.Campo = "NOME", .Titulo = "Cliente", .Largura = 30},
                                                           {.Campo = "DESCRICAO", .Titulo = "Situação", .Largura = 14}});
  DBGPedidosSelecionados->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // Runs against the dataset's current row, which therefore has to be the row being painted.
  DBGPedidosSelecionados->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = MarcadoSangria(cdsPedidosSelecionados);
  };
  D.Campo("", *DBGPedidosSelecionados, Largura);
  auto* BtnMarca = Botao(*this, "BtnMarcaDesmarca", "[ESPAÇO] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarca, 170);
  ENTotalPedidos = CriaEm<TKvEditNum>(*this, PanelDados(), "ENTotalPedidos");
  ENTotalPedidos->AtribuiPicture(PictureTotalPedidos);
  // The box only displays what Totaliza puts there, so it takes no typing and is skipped by Tab.
  ENTotalPedidos->SetReadOnly(true);
  ENTotalPedidos->SetTabStop(false);
  D.Campo("Total Pedidos", *ENTotalPedidos, LarguraDe(PictureTotalPedidos))->SetName("LbTotalPedidos");

  TControl* BtnConfirma = &dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
  dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) {
    SetModalResult(mrCancel);
  };
  // Enter confirms and Escape cancels before the focused control sees the key. Space with the
  // focus on the button is left to the button, whose click already toggles the row. No test for an
  // open dataset is needed here because MarcaDesmarca makes it.
  OnKeyDown = [this, BtnMarca](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (Key == Teclas::VK_RETURN) SetModalResult(mrOk);
    else if (Key == Teclas::VK_ESCAPE) SetModalResult(mrCancel);
    else if (Key == Teclas::VK_SPACE && ActiveControl() != BtnMarca) MarcaDesmarca();
    else return;
    Key = 0;
  };
  // The window grows to show the whole grid with a margin of 8 and never becomes narrower than it
  // was.
  SetClientWidth(std::max(ClientWidth(), DBGPedidosSelecionados->Left() + DBGPedidosSelecionados->Width() + 8));
  SetClientHeight(D.Altura() + (ClientHeight() - PanelDados().Height()));
  SetActiveControl(DBGPedidosSelecionados);
}

// The data source is a member and goes before the base class part of the form, so the grid must
// let go of it first.
TSelecaoPedidosVenda::~TSelecaoPedidosVenda() { DBGPedidosSelecionados->SetDataSource(nullptr); }

void TSelecaoPedidosVenda::Carrega(TClientDataSet& Lista) {
  cdsPedidosSelecionados.Close();
  // The parameters are fetched from the provider first, then given the company's scope, and only
  // then is the query opened. Setting them after Abre would leave the rows already read unscoped.
  cdsPedidosSelecionados.FetchParams();
  AtribuiParamsEscopo(cdsPedidosSelecionados.Params, TEscopoEmpresa::Empresa);
  cdsPedidosSelecionados.Abre();
  // Marks by toggling, which works because freshly read rows start unmarked and relies on a key
  // appearing once in Lista: a second occurrence would turn the mark off again. An order of the
  // list that is no longer among those read is skipped.
  for (Lista.First(); !Lista.Eof(); Lista.Next())
    if (cdsPedidosSelecionados.Locate("PK", {Lista.FieldByName("CalcPK").Value()}, 0)) MarcaDesmarca();
  cdsPedidosSelecionados.First();
  // Toggling already totals after each mark; this call also covers a list that marked nothing, so
  // the box shows zero.
  Totaliza();
}

void TSelecaoPedidosVenda::MarcaDesmarca() {
  if (!cdsPedidosSelecionados.Active() || cdsPedidosSelecionados.IsEmpty()) return;
  // Read before Edit, then inverted: "X" becomes a blank, and a blank or unset mark becomes "X".
  const bool Marcado = MarcadoSangria(cdsPedidosSelecionados);
  cdsPedidosSelecionados.Edit();
  cdsPedidosSelecionados.FieldByName("CalcMarcado").SetAsString(Marcado ? " " : "X");
  cdsPedidosSelecionados.Post();
  Totaliza();
}

// Adds up the whole dataset again instead of adjusting the old figure, so the box can't drift from
// the marks. Marked orders of 100.00 and 50.50 show 150.50, whatever the unmarked ones are worth.
void TSelecaoPedidosVenda::Totaliza() {
  ENTotalPedidos->AtribuiAsBCD(TotalMarcadoSangria(cdsPedidosSelecionados, "TOTALLIQUIDO"));
}

void TSelecaoPedidosVenda::Substitui(TClientDataSet& Lista) {
  // The caller's rows are erased before the copy, so orders unmarked in the dialog disappear and
  // confirming with no marks empties the list. Orders keep the sequence in which they were read.
  ApagaTodosRegistros(Lista);
  for (cdsPedidosSelecionados.First(); !cdsPedidosSelecionados.Eof(); cdsPedidosSelecionados.Next()) {
    if (!MarcadoSangria(cdsPedidosSelecionados)) continue;
    Lista.Append();
    for (const TColunaPedidoSelecionado& C : ColunasPedidoSelecionado)
      Lista.FieldByName(C.Destino).SetValue(cdsPedidosSelecionados.FieldByName(C.Origem).Value());
    Lista.Post();
  }
  Lista.First();
}

// The caller gets no result: on a failed opening or a cancel the list just stays as it was.
void AbreSelecaoPedidosVenda(TComponent* Dono, TClientDataSet& Lista) {
  std::unique_ptr<TSelecaoPedidosVenda> Tela(new TSelecaoPedidosVenda(Dono));
  if (!Tela->Abre(0)) return;
  Tela->Carrega(Lista);
  if (Tela->ShowModal() == mrOk) Tela->Substitui(Lista);
}

extern const DefinicaoTela SelecaoPedidosVenda{
    .Classe = "TSelecaoPedidosVenda",
    .Caption = "Seleção de Pedidos de Venda",
    .Rotina = "AbreSelecaoPedidosVenda",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelecaoPedidosVenda(Dono); },
    // Opened by the cash register's list; from the catalogue, over an empty one.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TKvClientDataSet Lista;
          // Building the fields from the copy table guarantees that each Destino Substitui writes
          // to exists in this list. The list is discarded when the dialog closes.
          for (const TColunaPedidoSelecionado& C : ColunasPedidoSelecionado)
            Lista.FieldDefs.push_back({.Name = C.Destino, .DataType = C.Tipo, .Size = C.Tamanho});
          Lista.CreateDataSet();
          AbreSelecaoPedidosVenda(Dono, Lista);
          return 0;
        },
};
