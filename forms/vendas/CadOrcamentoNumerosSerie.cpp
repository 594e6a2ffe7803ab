// The serial numbers of the full quotation form's items (TCadOrcamento): the
// button "Números de Série do Produto" following the current item, the
// serial-number window it opens, the window opened again as a changed
// quantity is left, and the question of an item saved with another count.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

// Both the product and the store must use serial numbers. The tests go from the dataset to the
// field, so no field is read from a closed or empty dataset.
bool TCadOrcamento::ItemUsaNumeroSerie() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  return I.Active() && !I.IsEmpty() && I.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" &&
         CampoConfiguracaoLoja("UsaNumeroSerieVendas").AsString() == "S";
}

// Compares the number of serial rows with the current item's quantity. A closed dataset counts as
// no serials, which matches a quantity of 0. A fractional quantity such as 2,5 can match no count.
bool TCadOrcamento::NumerosSerieConferem() {
  TKvClientDataSet& Series = Registro.cdsMovtoNumeroSerie;
  const TDecimal Numeros(Series.Active() ? Series.RecordCount() : 0, 0);
  return Numeros == Registro.cdsItensOrcamento.FieldByName("QUANTIDADE").AsBCD();
}

// Comes after CriaMenus, whose price button gives the position, and after the item controls, whose
// events it wraps.
void TCadOrcamento::CriaNumerosSerie() {
  BtnNumerosSerie = Botao(*this, "BtnNumerosSerie", "Números de Série do Produto");
  BtnNumerosSerie->SetParent(BtnFormacaoPreco->Parent());
  BtnNumerosSerie->SetBounds(BtnFormacaoPreco->Left() + BtnFormacaoPreco->Width() + 8, BtnFormacaoPreco->Top(), 190,
                             BtnFormacaoPreco->Height());
  BtnNumerosSerie->OnClick = [this](TComponent*) { AbreNumerosSerie(); };
  TKvClientDataSet& Itens = Registro.cdsItensOrcamento;
  // Moving to another item changes the answer, so the button is set again on each scroll, after
  // the handler that was there.
  Itens.AfterScroll = [this, Depois = Itens.AfterScroll](TClientDataSet& D) {
    if (Depois) Depois(D);
    BtnNumerosSerie->SetEnabled(ItemUsaNumeroSerie());
  };
  for (TNotifyEvent* Modo : {&TBarDItensOrcamento->OnAfterModoConsulta, &TBarDItensOrcamento->OnAfterModoEdicao})
    *Modo = [this, Antes = *Modo](TComponent* S) {
      if (Antes) Antes(S);
      BtnNumerosSerie->SetEnabled(ItemUsaNumeroSerie());
    };
  // The product chosen decides the button.
  DBLCFK_GradeProduto->OnAfterDisplayEdits = [this, Antes = DBLCFK_GradeProduto->OnAfterDisplayEdits](TComponent* S) {
    if (Antes) Antes(S);
    BtnNumerosSerie->SetEnabled(ItemUsaNumeroSerie());
  };
  AoSairComOutroValor(*dynamic_cast<TWinControl*>(FindComponent("DBEDQuantidade")), Itens, "QUANTIDADE",
                      [this, &Itens](const std::string&) {
                        // Opens the window only for an item in edition, so leaving the quantity
                        // while browsing does nothing.
                        if (Itens.EmEdicao() && ItemUsaNumeroSerie()) AbreNumerosSerie();
                      });
  // Asked before the item's own checks: Sim opens the window and checks again.
  auto* Grava = dynamic_cast<TBtnGravaDetalhe*>(FindComponent("BtnGravaItensOrcamento"));
  Grava->OnClick = [this, Grava, Confere = Grava->OnClick](TComponent* S) {
    TKvClientDataSet& I = Registro.cdsItensOrcamento;
    // With quantity 3 and 2 serials the question appears; Sim opens the window, and once a third
    // is added the loop ends and the save goes on. If the counts still differ, it asks again. A
    // quantity of 0 skips the question and leaves the item to its own checks.
    while (ItemUsaNumeroSerie() && I.FieldByName("QUANTIDADE").AsFloat() != 0 && !NumerosSerieConferem()) {
      if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos"
                   " Lotes ?",
                   3) != mrYes)
        return Grava->InterrompeProcesso();
      AbreNumerosSerie();
    }
    // The handler the button had before, called once the serials agree or aren't needed.
    if (Confere) Confere(S);
  };
}

// Called by the button, by the quantity's exit and by the save, so it tests the item again for
// itself. The quantity passed is the one now in the item, even if not yet saved, and the second
// argument is true when the item isn't in edition.
void TCadOrcamento::AbreNumerosSerie() {
  TKvClientDataSet& I = Registro.cdsItensOrcamento;
  if (!ItemUsaNumeroSerie()) return;
  AbreManNumeroSerieProduto(this, !I.EmEdicao(), Registro.cdsMovtoNumeroSerie,
                            static_cast<long double>(I.FieldByName("QUANTIDADE").AsFloat()),
                            I.FieldByName("PK").AsInteger(), "FK_ItensOrcamento",
                            I.FieldByName("FK_GRADEPRODUTO").AsInteger());
}
