/*
 * Takes over a detail toolbar's save so that an item repeating another is accepted, refused or
 * merged as the definition's conditions say at that moment. LigaRepetidos chains the toolbar's
 * mode hook and sets the save button's click, which probes for a repeat and hands the merge to
 * AgrupaNoRepetido. The handlers keep references to the screen, the item and its definition, so
 * all three must outlive them.
 */
#include "forms/comum/TelaRepetidos.h"

#include <map>
#include <string>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

namespace {

// The item being saved repeats another item, whatever the condition says.
bool RepeteOutroItem(TKvCustomToolBarDetalhe& Barra) {
  const bool Aceita = Barra.AceitaRepetidos();
  // The toolbar's own setting is put back right after the probe, so asking changes nothing for the
  // save that may follow.
  Barra.SetAceitaRepetidos(false);
  const bool Repete = Barra.ItemRepetido();
  Barra.SetAceitaRepetidos(Aceita);
  return Repete;
}

// The entry dropped (a changed item deleted) and the item it repeats edited
// with the entry's values added by the definition's hook.
void AgrupaNoRepetido(TTelaGenerica& Tela, TTelaGenerica::TDetalhe& Item) {
  TKvCustomToolBarDetalhe& Barra = *Item.Barra;
  TKvClientDataSet& Itens = Item.DataSet;
  // Values and key are copied out before the cancel click, which discards what was typed.
  std::map<std::string, TValor> Entrada;
  for (int I = 0; I < Itens.FieldCount(); ++I)
    if (const TField& F = Itens.Fields(I); F.DataType() != TFieldType::ftDataSet)
      Entrada[Utf8::Maiusculas(F.FieldName())] = F.Value();
  const std::string& CampoChave = Item.Definicao.CampoChave;
  const TValor Chave = Itens.FieldByName(CampoChave).Value();
  const bool Alterado = Barra.Modo() == 2;
  const TBookmark Entrou = Itens.GetBookmark();
  Barra.BotaoCancela()->Click();
  // Cancelling a change leaves the item's old row in place, so it is deleted here; a cancelled
  // insertion has none.
  if (Alterado && Itens.BookmarkValid(Entrou)) {
    Itens.GotoBookmark(Entrou);
    Itens.Delete();
    if (!Barra.FieldCodigoItem().empty()) Barra.RenumeraItens(0, 0);
  }
  if (!Itens.Locate(CampoChave, {Chave}, 0)) return;
  Barra.BotaoAltera()->Click();
  Item.Definicao.AgrupaRepetido(Tela, Entrada);
}

}  // namespace

void LigaRepetidos(TTelaGenerica& Tela, TTelaGenerica::TDetalhe& Item) {
  const DefinicaoDetalhe& D = Item.Definicao;
  TKvToolBarDetalhe& Barra = *Item.Barra;
  Barra.SetAceitaRepetidos(D.AceitaRepetidos());
  // The earlier handler is captured by value before being replaced, and still runs first.
  Barra.OnAfterModoEdicao = [&Barra, &D, Anterior = Barra.OnAfterModoEdicao](TComponent* Quem) {
    if (Anterior) Anterior(Quem);
    Barra.SetAceitaRepetidos(D.AceitaRepetidos());
  };
  TKvCustomButtonDetalhe* Grava = Barra.BotaoGrava();
  if (!Grava) return;
  Grava->OnClick = [&Tela, &Item, &Barra, &D, Grava](TComponent*) {
    Barra.SetAceitaRepetidos(D.AceitaRepetidos());
    // The probe comes last, after the cheaper conditions; any failed test leaves the normal save
    // to proceed.
    if (!Barra.AceitaRepetidos() || !D.AgrupaRepetido || !D.AgrupaRepetidos() || !RepeteOutroItem(Barra)) return;
    Grava->InterrompeProcesso();
    AgrupaNoRepetido(Tela, Item);
  };
}
