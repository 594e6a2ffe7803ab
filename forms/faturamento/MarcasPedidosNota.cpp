/*
 * Keeps the marks on orders and their items, and the credit used from each order, in calculated
 * fields added to the two datasets. Marking an order also fills or clears its credit and carries
 * the mark to its items. The caller hears of changes through two callbacks: one for each item
 * changed, the other after a run over items. The shared FPercorrendo flag tells that such a run is
 * in progress.
 */
#include "forms/faturamento/MarcasPedidosNota.h"

#include <utility>

#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/PedeValorNota.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"

namespace {

constexpr int DecimaisCreditoPedido = 2;

// A closed or empty dataset counts as unmarked, so callers may ask before data is loaded.
bool MarcadaPedidosNota(const TKvClientDataSet& D) {
  return D.Active() && !D.IsEmpty() && D.FieldByName("CalcMarcado").AsString() == "X";
}

// The order's credit balance, none when it is not positive.
TDecimal SaldoCreditoPedido(const TKvClientDataSet& P) {
  const TDecimal Saldo = P.FieldByName("SALDOCREDITO").AsBCD().ComEscala(DecimaisCreditoPedido);
  return Saldo > TDecimal() ? Saldo : TDecimal(0, DecimaisCreditoPedido);
}

}  // namespace

TMarcasPedidosNota::TMarcasPedidosNota(TKvClientDataSet& Pedidos, TKvClientDataSet& Itens, bool& Percorrendo,
                                       std::function<void()> ItemMudou, std::function<void()> AposItens)
    : FPedidos(Pedidos),
      FItens(Itens),
      FPercorrendo(Percorrendo),
      FItemMudou(std::move(ItemMudou)),
      FAposItens(std::move(AposItens)) {
  for (TKvClientDataSet* D : {&Pedidos, &Itens})
    D->CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  Pedidos.CriaCampo("CalcCreditoUtilizado", TFieldType::ftBCD, TFieldKind::fkInternalCalc, DecimaisCreditoPedido)
      .DisplayFormat = "#,##0.00";
}

bool TMarcasPedidosNota::PedidoMarcado() const { return MarcadaPedidosNota(FPedidos); }

bool TMarcasPedidosNota::ItemMarcado() const { return MarcadaPedidosNota(FItens); }

// Rows already in the wanted state are skipped, so the callback fires only for real changes, with
// the cursor on the changed row. The cursor is left at the end; callers reposition it.
void TMarcasPedidosNota::MarcaItensDoPedido(bool Marca) {
  for (FItens.First(); !FItens.Eof(); FItens.Next())
    if (ItemMarcado() != Marca) {
      FItens.MarcaLinha(Marca, "CalcMarcado", "X", " ");
      FItemMudou();
    }
}

void TMarcasPedidosNota::MarcaPedido(bool Marca) {
  TKvClientDataSet& P = FPedidos;
  if (!P.Active() || P.IsEmpty()) return;
  P.MarcaLinha(Marca, "CalcMarcado", "X", " ");
  P.Edit();
  P.FieldByName("CalcCreditoUtilizado").SetAsBCD(Marca ? SaldoCreditoPedido(P) : TDecimal(0, DecimaisCreditoPedido));
  P.Post();
  // The earlier flag is restored rather than cleared, so within an outer run the closing callback
  // is left to that run.
  const bool Anterior = FPercorrendo;
  FPercorrendo = true;
  MarcaItensDoPedido(Marca);
  FPercorrendo = Anterior;
  FItens.First();
  if (!FPercorrendo) FAposItens();
}

void TMarcasPedidosNota::MarcaTodosPedidos(bool Marca) {
  TKvClientDataSet& P = FPedidos;
  if (!P.Active() || P.IsEmpty()) return;
  // MarcaPedido acts on the current row, so the cursor walks the orders and then returns to where
  // it was.
  const int Linha = P.RecNo();
  for (P.First(); !P.Eof(); P.Next()) MarcaPedido(Marca);
  P.SetRecNo(Linha);
}

void TMarcasPedidosNota::MarcaItem(bool Marca) {
  // An item follows its order: while the order is unmarked its items cannot be changed one by one.
  if (!PedidoMarcado() || !FItens.Active() || FItens.IsEmpty() || ItemMarcado() == Marca) return;
  FItens.MarcaLinha(Marca, "CalcMarcado", "X", " ");
  FItemMudou();
}

void TMarcasPedidosNota::MarcaTodosItens(bool Marca) {
  // Marking needs a marked order, while unmarking is allowed regardless.
  if (!FItens.Active() || FItens.IsEmpty() || (Marca && !PedidoMarcado())) return;
  const int Linha = FItens.RecNo();
  FPercorrendo = true;
  MarcaItensDoPedido(Marca);
  FPercorrendo = false;
  FItens.SetRecNo(Linha);
  FAposItens();
}

void TMarcasPedidosNota::AlteraCredito(TComponent* Dono) {
  TKvClientDataSet& P = FPedidos;
  if (!P.Active() || P.IsEmpty()) return;
  const TDecimal Saldo = SaldoCreditoPedido(P);
  // A negative balance counts as zero, so -5.00 leaves no credit to change and nothing is asked.
  if (Saldo.EhZero()) return;
  long double Valor = P.FieldByName("CalcCreditoUtilizado").AsBCD().ParaReal();
  // The balance goes along to the prompt with the current value; a refused prompt leaves the
  // credit as it was.
  if (!PedeValorNota(Dono, "Valor", DecimaisCreditoPedido, Saldo.ParaReal(), Valor)) return;
  P.Edit();
  P.FieldByName("CalcCreditoUtilizado").SetAsBCD(TDecimal::DeReal(Valor, DecimaisCreditoPedido));
  P.Post();
}
