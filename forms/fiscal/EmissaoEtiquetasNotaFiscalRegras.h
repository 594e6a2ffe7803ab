#pragma once
// What marking an invoice item gives its labels: how many, and the values a
// new label of the item starts with.

// The quantity and weights of an item, or the sums over its labels.
struct TValoresEtiqueta {
  long double Quantidade = 0, PesoBruto = 0, PesoLiquido = 0;
};

// One label per whole unit of the quantity with CriaEtiquetasPelaQtde, at
// least one; one label otherwise.
int EtiquetasAoMarcarItem(long double Quantidade, bool PelaQuantidade);

// A new label: quantity 1 a label with CriaEtiquetasPelaQtde, else what the
// item has left; the weights the item has left; each 0 once the item's
// labels hold all of it.
TValoresEtiqueta NovaEtiquetaItem(const TValoresEtiqueta& Item, const TValoresEtiqueta& Lancado, bool PelaQuantidade);
