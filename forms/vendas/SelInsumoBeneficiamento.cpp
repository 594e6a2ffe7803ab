/*
 * Shows a small modal dialog with one lookup of inputs, narrowed by the product passed in, and
 * hands back the key of the row chosen. AbreSelInsumoBeneficiamento owns the form and reads
 * Insumo() only after a confirmed close, while the form still exists.
 */
#include "forms/vendas/SelInsumoBeneficiamento.h"

#include <memory>
#include <tuple>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelInsumoBeneficiamento, TForm, )

TSelInsumoBeneficiamento::TSelInsumoBeneficiamento(TComponent* AOwner, int PkProduto) : TForm(AOwner) {
  SetName("SelInsumoBeneficiamento");
  SetCaption("Insumo Beneficiamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(420);
  TDisposicao Disposicao(*this, 60, 16);
  DBLCInsumo = new TKvDbLookupComboBox(this);
  DBLCInsumo->SetName("DBLCInsumo");
  Disposicao.Campo("Insumo", *DBLCInsumo, 140);
  ConfiguraLookup(*DBLCInsumo, ProcuraLookup("InsumosBeneficiamento"));
  // The extra button shown, doing nothing.
  DBLCInsumo->OnClickBtnAdicional = nullptr;
  DBLCInsumo->AtribuiBotaoAdicional(true);
  DBLCInsumo->Kovra()->SetObrigatorio(true);
  // The product key is a copy taken at construction and goes into the parameter before the
  // lookup's select, so the rows offered follow the product the dialog was opened for.
  DBLCInsumo->OnBeforeAtivaSelect = [this, PkProduto](TComponent*) {
    DBLCInsumo->Params.ParamByName("iFK_Produtos").Value = TValor::Inteiro32(PkProduto);
  };
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] {
    // The modal result is set only when the required fields pass, so a blank Insumo leaves the
    // dialog open.
    if (ValidaCamposObrigatorios(*this)) SetModalResult(mrOk);
  });
  SetClientHeight(Disposicao.Altura());
}

int TSelInsumoBeneficiamento::Insumo() const { return ChaveDaCaixa(*DBLCInsumo); }

int AbreSelInsumoBeneficiamento(TComponent* Dono, int PkProduto) {
  std::unique_ptr<TSelInsumoBeneficiamento> Form(new TSelInsumoBeneficiamento(Dono, PkProduto));
  if (ExibeModal(*Form) != mrOk) return 0;
  return Form->Insumo();
}
