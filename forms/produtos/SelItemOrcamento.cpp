/*
 * Asks for a quotation and then for one of its items, and hands the item's key back to the caller,
 * with the second list filtered by the choice in the first.
 */
#include "forms/produtos/SelItemOrcamento.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelItemOrcamento, TForm, )

namespace {

// Starts a new row for each box, so the quotation stands above the item that depends on it.
TKvDbLookupComboBox* Caixa(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption,
                           const char* Lookup) {
  auto* C = CriaCaixaSelecao(&Form, Nome, Lookup);
  Disposicao.Linha().Campo(Caption, *C, 120);
  return C;
}

}  // namespace

TSelItemOrcamento::TSelItemOrcamento(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelItemOrcamento");
  SetCaption("Seleção de Item de Orçamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(360);
  TDisposicao Disposicao(*this, 100, 16);
  DBLCOrcamento = Caixa(*this, Disposicao, "DBLCOrcamento", "Orçamento", "OrcamentosFabricacaoPropria");
  DBLCOrcamento->ListFieldPicture = ";;;#0.00;";
  DBLCItemOrcamento =
      Caixa(*this, Disposicao, "DBLCItemOrcamento", "Item Orçamento", "ItensOrcamentoFabricacaoPropria");
  // The quotation key is read just before the item list is selected, not when the form is built,
  // so a changed quotation takes effect at the next selection.
  DBLCItemOrcamento->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCItemOrcamento->Params.ParamByName("IFK_ORCAMENTO").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCOrcamento));
  };
  // The form closes with mrOk only once the required fields pass; otherwise it stays open for
  // correction.
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] {
    if (ValidaCamposObrigatorios(*this)) SetModalResult(mrOk);
  });
  SetClientHeight(Disposicao.Altura());
}

int TSelItemOrcamento::ItemEscolhido() { return ChaveDaCaixa(*DBLCItemOrcamento); }

int AbreSelItemOrcamento(TComponent* Dono) {
  std::unique_ptr<TSelItemOrcamento> Form(new TSelItemOrcamento(Dono));
  // The result 0 means that there is no item to use, so callers need to test only that value. The
  // key is read while the form still exists.
  if (ExibeModal(*Form) != mrOk) return 0;
  return Form->ItemEscolhido();
}
