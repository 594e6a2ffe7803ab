/*
 * Keeps the sellers of a sales document and their commission lines in step with its items. An item
 * or seller change reaches AtualizaLinha, which creates, updates or removes one line of the
 * current seller, and TotalizaVendedor then sums that seller's lines into the seller's row.
 * ItensTemp mirrors the items, so a line being edited can look up its item without moving the
 * Itens cursor. Liga hooks all this to the screen, with a sellers' toolbar or with a single seller
 * field. The work runs on the current rows of shared datasets, so cursor position matters between
 * calls.
 */
#include "forms/faturamento/ComissoesVendedores.h"

#include <memory>
#include <vector>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/vendas/ComissaoVendedor.h"

namespace {

namespace RCV = RegrasPedidoVenda;

TDecimal NumeroDe(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsBCD(); }

bool VariosVendedores() { return CampoConfiguracaoLoja("VariosVendedoresNotaPedido").AsString() == "S"; }

// Adds Acao after whatever OnAfterClick already did, so successive calls on one button stack
// instead of replacing each other. A button of another class is left alone without any message.
template <class TClasseBotao>
void AposClique(TKvCustomButtonDetalhe* Botao, std::function<void()> Acao) {
  auto* B = dynamic_cast<TClasseBotao*>(Botao);
  if (!B) return;
  auto Anterior = B->OnAfterClick;
  B->OnAfterClick = [Anterior, Acao = std::move(Acao)](TComponent* S) {
    if (Anterior) Anterior(S);
    Acao();
  };
}

}  // namespace

// A zero key, or a key the query doesn't find, gives a default TVendedorCadastro rather than an
// error, so callers can use the result unchecked.
TVendedorCadastro VendedorCadastro(int Pk) {
  TVendedorCadastro V;
  if (Pk == 0) return V;
  auto Q = ConsultaTela("Faturamento.ComissaoDoVendedor");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk);
  Q->Abre();
  if (Q->IsEmpty()) return V;
  V.Codigo = Q->FieldByName("CODIGO").AsInteger();
  V.Nome = Q->FieldByName("NOME").AsString();
  V.DescricaoTipoComissao = Q->FieldByName("DESCRICAO").AsString();
  V.PercentualComissao = Q->FieldByName("PERCENTUALCOMISSAO").AsFloat();
  V.SomaPercComissaoProduto = Q->FieldByName("SOMAPERCCOMISSAOPRODUTO").AsString() == "S";
  V.TipoComissao = Q->FieldByName("FK_TIPOCOMISSAO").AsInteger();
  return V;
}

// The datasets are held by reference and must outlive this object. Campos carries the field names
// that differ between documents.
TComissoesVendedores::TComissoesVendedores(TKvClientDataSet& Documento, TKvClientDataSet& Vendedores,
                                           TKvClientDataSet& Linhas, TKvClientDataSet& Itens,
                                           TKvClientDataSet& ItensTemp, TCampos Campos)
    : Documento(Documento), Vendedores(Vendedores), Linhas(Linhas), Itens(Itens), ItensTemp(ItensTemp),
      Campos(Campos) {}

// AtualizaItemTemporario copies these fields by name from the items, so a field added here also
// has to go into its list.
void TComissoesVendedores::CriaItensTemp() {
  ItensTemp.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                         {.Name = Campos.NumeroItem, .DataType = TFieldType::ftInteger},
                         {.Name = "CodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                         {.Name = "DescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048},
                         {.Name = "ValorTotal", .DataType = TFieldType::ftFloat},
                         {.Name = "DescontoProporcional", .DataType = TFieldType::ftFloat},
                         {.Name = "PercentualComissao", .DataType = TFieldType::ftFloat}};
  ItensTemp.CreateDataSet();
}

// The temporary rows follow the items' order: the item's own position is
// tried before the search.
bool TComissoesVendedores::VaiParaItemTemporario(const TValor& Item) {
  ItensTemp.CheckBrowseMode();
  // With 5 items and 5 temporary rows, item 3 is checked directly at row 3. While RecriaItensTemp
  // is filling, item 3 finds only 2 rows, so the search runs, fails and the caller appends.
  const int Posicao = Itens.RecNo();
  if (Posicao >= 1 && Posicao <= ItensTemp.RecordCount()) {
    bool Dele = false;
    // Reads the row at Posicao just to compare keys; the cursor moves only once the key is known
    // to match.
    ItensTemp.LeRegistro(Posicao, [&] { Dele = ItensTemp.FieldByName("Pk").Value() == Item; });
    if (Dele) {
      ItensTemp.SetRecNo(Posicao);
      return true;
    }
  }
  return ItensTemp.Locate("Pk", {Item}, 0);
}

void TComissoesVendedores::AtualizaItemTemporario() {
  if (!VaiParaItemTemporario(Itens.FieldByName("PK").Value())) ItensTemp.Append();
  else ItensTemp.Edit();
  for (const char* Campo : {"Pk", Campos.NumeroItem, "CodigoProduto", "DescricaoProduto", "ValorTotal",
                            "DescontoProporcional", "PercentualComissao"})
    ItensTemp.FieldByName(Campo).SetValue(Itens.FieldByName(Campo).Value());
  ItensTemp.Post();
}

// Walks Itens, because AtualizaItemTemporario copies from its current row, then puts the cursor
// back. Inactive items leave the temporary set empty.
void TComissoesVendedores::RecriaItensTemp() {
  ItensTemp.RecriaVazio();
  if (!Itens.Active()) return;
  const int Atual = Itens.RecNo();
  for (Itens.First(); !Itens.Eof(); Itens.Next()) AtualizaItemTemporario();
  if (Atual > 0) Itens.SetRecNo(Atual);
}

// Refreshes only the item's number, code and description on the sellers' lines; base, percentage
// and value stay as they are. Sellers without a line for the item are skipped.
void TComissoesVendedores::AtualizaTextosItemVendedores() {
  const TValor Item = Itens.FieldByName("PK").Value();
  ParaCadaVendedor([&] {
    if (!Linhas.Locate(Campos.ItemDaLinha, {Item}, 0)) return;
    Linhas.Edit();
    for (const char* Campo : {Campos.NumeroItem, "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
      Linhas.FieldByName(Campo).SetValue(Itens.FieldByName(Campo).Value());
    Linhas.Post();
  });
}

void TComissoesVendedores::ExcluiItemTemp(int Item) {
  if (ItensTemp.Active() && ItensTemp.Locate("Pk", {TValor::Inteiro32(Item)}, 0)) ItensTemp.Delete();
}

// Loops until no line of the item is left, so duplicates go too. The sellers' totals are not
// redone here; TotalizaVendedores does that.
void TComissoesVendedores::ExcluiItemVendedores(int Item) {
  ParaCadaVendedor([&] {
    while (Linhas.Locate(Campos.ItemDaLinha, {TValor::Inteiro32(Item)}, 0)) Linhas.Delete();
  });
}

// Needs Linhas in insert or edit state and leaves the posting to the caller. Item is either Itens
// or ItensTemp, whose field names differ in case, so the lookup must ignore case.
void TComissoesVendedores::PoeComissao(TClientDataSet& Item) {
  const RCV::TItemComissao DoItem{NumeroDe(Item, "VALORTOTAL"), NumeroDe(Item, "DESCONTOPROPORCIONAL"),
                                  NumeroDe(Item, "PERCENTUALCOMISSAO")};
  RCV::TComissao C;
  // When the hook answers true, the percentage already on the line is kept and only base and value
  // follow the item. Otherwise the percentage starts from the seller's row in this document, which
  // may differ from the one registered, and the registered one goes along with its flag for adding
  // the product's.
  if (MantemPercentual && MantemPercentual()) {
    C = RCV::ComissaoComPercentual(DoItem, NumeroDe(Linhas, "PERCENTUALCOMISSAO"));
  } else {
    const TVendedorCadastro Cadastro = VendedorCadastro(Vendedores.FieldByName("FK_VENDEDOR").AsInteger());
    C = RCV::ComissaoItem({NumeroDe(Vendedores, "PERCENTUALCOMISSAO"),
                           TDecimal::DeDuplo(Cadastro.PercentualComissao, 4), Cadastro.SomaPercComissaoProduto},
                          DoItem);
  }
  for (const char* Campo : {Campos.NumeroItem, "CODIGOPRODUTO", "DESCRICAOPRODUTO"})
    Linhas.FieldByName(Campo).SetValue(Item.FieldByName(Campo).Value());
  Linhas.FieldByName("BASECOMISSAO").SetAsBCD(C.Base);
  Linhas.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Percentual);
  Linhas.FieldByName("VALORCOMISSAO").SetAsBCD(C.Valor);
}

// For a line still being edited: the item comes from ItensTemp, so Itens stays on its row.
void TComissoesVendedores::PoeComissaoDoItemTemp() {
  if (Linhas.EmEdicao() && ItensTemp.Locate("Pk", {Linhas.FieldByName(Campos.ItemDaLinha).Value()}, 0))
    PoeComissao(ItensTemp);
}

// Leaves Itens on the item located. Linhas is expected to show only the current seller's lines,
// since the search uses the item key alone. Does nothing without a chosen seller or when the item
// is gone, in which case an existing line stays untouched.
void TComissoesVendedores::AtualizaLinha(int Item) {
  if (Vendedores.IsEmpty() || Vendedores.FieldByName("FK_VENDEDOR").AsInteger() == 0) return;
  if (!Itens.Locate("PK", {TValor::Inteiro32(Item)}, 0)) return;
  // The seller's pending edit is stored before its lines change.
  if (Vendedores.EmEdicao()) Vendedores.Post();
  const bool Existe = Linhas.Locate(Campos.ItemDaLinha, {TValor::Inteiro32(Item)}, 0);
  // An item that doesn't earn commission must have no line, so one left from before the item
  // changed is deleted.
  if (!RCV::ItemComissionavel(Itens.FieldByName("CALCULACOMISSAO").AsString() == "S",
                              Itens.FieldByName("FATURAMENTO").AsString() == "S")) {
    if (Existe) Linhas.Delete();
    return;
  }
  if (Existe) Linhas.Edit();
  else Linhas.Append();
  Linhas.FieldByName(Campos.ItemDaLinha).SetAsInteger(Item);
  PoeComissao(Itens);
  Linhas.Post();
}

// Adds up the current seller's lines and posts the seller's row, which also stores any edit
// pending on it. With no lines, the totals come from an empty list.
void TComissoesVendedores::TotalizaVendedor() {
  if (!Vendedores.Active() || Vendedores.IsEmpty()) return;
  std::vector<RCV::TComissao> Valores;
  const int Atual = Linhas.RecNo();
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    Valores.push_back(
        {NumeroDe(Linhas, "BASECOMISSAO"), NumeroDe(Linhas, "PERCENTUALCOMISSAO"), NumeroDe(Linhas, "VALORCOMISSAO")});
  if (Atual > 0 && Atual <= Linhas.RecordCount()) Linhas.SetRecNo(Atual);
  const RCV::TTotaisVendedor T = RCV::TotaisVendedor(Valores);
  if (!Vendedores.EmEdicao()) Vendedores.Edit();
  Vendedores.FieldByName("BASECOMISSAO").SetAsBCD(T.BaseComissao);
  Vendedores.FieldByName("VALORCOMISSAO").SetAsBCD(T.ValorComissao);
  Vendedores.Post();
}

void TComissoesVendedores::TotalizaVendedores() {
  ParaCadaVendedor([this] { TotalizaVendedor(); });
}

// Goes through every item, so it also creates missing lines. The keys are collected first because
// AtualizaLinha moves the Itens cursor, which would disturb a loop over it.
void TComissoesVendedores::RecalculaItens() {
  std::vector<int> Chaves;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) Chaves.push_back(Itens.FieldByName("PK").AsInteger());
  for (int Item : Chaves) AtualizaLinha(Item);
  TotalizaVendedor();
  Itens.First();
  Linhas.First();
}

// Starts the current seller over from the registration. The percentage has to be on the seller's
// row before RecalculaItens, because PoeComissao reads it from there. All old lines are dropped,
// including values typed by hand.
void TComissoesVendedores::RefazVendedor() {
  const TVendedorCadastro Vendedor = VendedorCadastro(Vendedores.FieldByName("FK_VENDEDOR").AsInteger());
  if (!Vendedores.EmEdicao()) Vendedores.Edit();
  Vendedores.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(Vendedor.PercentualComissao);
  Vendedores.FieldByName("CODIGOVENDEDOR").SetAsInteger(Vendedor.Codigo);
  Vendedores.FieldByName("NOMEVENDEDOR").SetAsString(Vendedor.Nome);
  Vendedores.FieldByName("DESCRICAOTIPOCOMISSAO").SetAsString(Vendedor.DescricaoTipoComissao);
  Vendedores.Post();
  while (!Linhas.IsEmpty()) Linhas.Delete();
  RecalculaItens();
}

// Unlike RecalculaItens, it revisits only items that already have a line, so a line the user
// removed doesn't come back. Keys are gathered beforehand because AtualizaLinha may delete lines
// and moves the cursor.
void TComissoesVendedores::RecalculaLinhasVendedor() {
  if (Vendedores.EmEdicao()) Vendedores.Post();
  std::vector<int> Chaves;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Chaves.push_back(Linhas.FieldByName(Campos.ItemDaLinha).AsInteger());
  for (int Item : Chaves) AtualizaLinha(Item);
  TotalizaVendedor();
}

// The key is read once, before the loop, for use with each seller.
void TComissoesVendedores::AtualizaComissaoItemVendedores() {
  if (!Itens.Active() || Itens.IsEmpty()) return;
  const int Item = Itens.FieldByName("PK").AsInteger();
  ParaCadaVendedor([this, Item] {
    AtualizaLinha(Item);
    TotalizaVendedor();
  });
}

void TComissoesVendedores::RecalculaVendedores() {
  ParaCadaVendedor([this] { RecalculaLinhasVendedor(); });
}

// Acts only after LigaVendedorUnico set FUnico; on screens with the sellers' toolbar it does
// nothing.
void TComissoesVendedores::RefazVendedorUnico() {
  if (!FUnico || !Vendedores.Active() || Vendedores.IsEmpty()) return;
  Vendedores.First();
  RefazVendedor();
}

// Acao runs with each seller as the current row and must not delete it, or Next would skip the one
// after. The former position is restored if it still exists.
void TComissoesVendedores::ParaCadaVendedor(const std::function<void()>& Acao) {
  if (!Vendedores.Active() || Vendedores.IsEmpty()) return;
  const int Atual = Vendedores.RecNo();
  for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next()) Acao();
  if (Atual > 0 && Atual <= Vendedores.RecordCount()) Vendedores.SetRecNo(Atual);
}

// The handlers capture this, so the object must live as long as the controls and datasets can fire
// them. Earlier AfterInsert handlers run first, then the key of the parent row is stamped on the
// new seller or line.
void TComissoesVendedores::Liga(const TControlesVendedores& C) {
  auto NovoVendedor = Vendedores.AfterInsert;
  Vendedores.AfterInsert = [this, NovoVendedor](TClientDataSet& D) {
    if (NovoVendedor) NovoVendedor(D);
    D.FieldByName(Campos.VendedorDoDocumento).SetValue(Documento.FieldByName("PK").Value());
  };
  auto NovaLinha = Linhas.AfterInsert;
  Linhas.AfterInsert = [this, NovaLinha](TClientDataSet& D) {
    if (NovaLinha) NovaLinha(D);
    D.FieldByName(Campos.VendedorDaLinha).SetValue(Vendedores.FieldByName("PK").Value());
  };
  if (!C.BarraVendedores) return LigaVendedorUnico(C);
  TKvToolBarDetalhe& Barra = *C.BarraVendedores;
  auto Inclui = Barra.BotaoInclue()->OnClick;
  Barra.BotaoInclue()->OnClick = [this, &Barra, Inclui](TComponent* S) {
    if (Inclui) Inclui(S);
    // Where the setting allows one seller, a second insertion is stopped before the toolbar
    // carries it out.
    if (VariosVendedores() || Vendedores.IsEmpty()) return;
    Mensagem("Permitido apenas um Vendedor", 2);
    Barra.BotaoInclue()->InterrompeProcesso();
  };
  AposClique<TBtnGravaDetalhe>(Barra.BotaoGrava(), [this, &Barra] {
    // With a single seller allowed, a toolbar still editing after the save has its entry
    // cancelled, so no second seller gets started.
    if (!VariosVendedores() && !Vendedores.IsEmpty() && Barra.EditandoItem()) Barra.BotaoCancela()->Click();
  });
  AoSairComOutroValor(*C.Vendedor, Vendedores, "FK_VENDEDOR", [this](const std::string&) {
    if (Vendedores.FieldByName("FK_VENDEDOR").AsInteger() != 0) RefazVendedor();
  });
  AoSairComOutroValor(*C.PercentualVendedor, Vendedores, "PERCENTUALCOMISSAO",
                      [this](const std::string&) { RecalculaLinhasVendedor(); });
  if (C.BarraItens) LigaItens(C);
}

// Entering the field opens the seller's row, inserting it when there is none, but only while the
// document itself is being edited.
void TComissoesVendedores::LigaVendedorUnico(const TControlesVendedores& C) {
  FUnico = true;
  auto Entra = C.Vendedor->OnEnter;
  C.Vendedor->OnEnter = [this, Entra, EmEdicao = C.DocumentoEmEdicao](TComponent* S) {
    if (Entra) Entra(S);
    if (!EmEdicao() || Vendedores.EmEdicao()) return;
    if (Vendedores.IsEmpty())
      Vendedores.Append();
    else
      Vendedores.Edit();
  };
  AoSairComOutroValor(*C.Vendedor, Vendedores, "FK_VENDEDOR", [this](const std::string&) {
    if (Vendedores.FieldByName("FK_VENDEDOR").AsInteger() != 0) return RefazVendedor();
    // Clearing the seller discards the pending edit first, then removes the rows already stored.
    Vendedores.Cancel();
    while (!Vendedores.IsEmpty()) Vendedores.Delete();
  });
  AoSairComOutroValor(*C.PercentualVendedor, Vendedores, "PERCENTUALCOMISSAO",
                      [this](const std::string&) { RecalculaLinhasVendedor(); });
}

void TComissoesVendedores::LigaItens(const TControlesVendedores& C) {
  AoSairComOutroValor(*C.Item, Linhas, Campos.ItemDaLinha, [this](const std::string&) { PoeComissaoDoItemTemp(); });
  const auto Valor = [this] {
    Linhas.FieldByName("VALORCOMISSAO")
        .SetAsBCD(RCV::ValorComissao(NumeroDe(Linhas, "BASECOMISSAO"), NumeroDe(Linhas, "PERCENTUALCOMISSAO")));
  };
  TWinControl* Base = C.BaseItem;
  // Replaces any OnExit the control had. The limit is checked only when the line's item is found
  // in ItensTemp; a refused base keeps the focus and leaves the value uncalculated.
  Base->OnExit = [this, Base, Valor](TComponent*) {
    if (!Linhas.EmEdicao()) return;
    if (ItensTemp.Locate("Pk", {Linhas.FieldByName(Campos.ItemDaLinha).Value()}, 0) &&
        !RCV::BaseComissaoAceita(NumeroDe(Linhas, "BASECOMISSAO"),
                                 {NumeroDe(ItensTemp, "ValorTotal"), NumeroDe(ItensTemp, "DescontoProporcional"), {}})) {
      Mensagem("A Base da comissão do vendedor não pode ser maior que base de comissão do item.", 1);
      if (TCustomForm* Form = GetParentForm(Base)) Form->MantemFoco();
      return;
    }
    Valor();
  };
  C.PercentualItem->OnExit = [this, Valor](TComponent*) {
    if (Linhas.EmEdicao()) Valor();
  };
  // Saving or deleting a line changes the seller's sums, so both buttons end in a new total.
  AposClique<TBtnGravaDetalhe>(C.BarraItens->BotaoGrava(), [this] { TotalizaVendedor(); });
  AposClique<TBtnExclueDetalhe>(C.BarraItens->BotaoExclue(), [this] { TotalizaVendedor(); });
}
