#pragma once
// The reform's taxes of a sales order or an outgoing invoice in their
// columns (the same names on both): each item's IBS, CBS and IS from its
// values and codes, and the header's totals as sums of the items. A column
// of a group the item does not write is null.
#include <functional>
#include <string>

#include "regras/impostos/ParametrosReforma.h"

class TClientDataSet;

namespace CalculoReforma {

// The codes an item takes from its state rule, nature or product.
struct TCodigosReformaItem {
  std::string CST, cClassTrib, ClasseIS;
};

// The item's values the base reads (VALORTOTAL, the proportional freight,
// insurance, expenses and discount, II, PIS, COFINS, ICMS, the destination's
// ICMS and FCP, ISS) with its codes; FK_TIPOPRODUTO 10 is a service.
TItemReforma ItemReformaDaLinha(TClientDataSet& Item, const TCodigosReformaItem& Codigos,
                                const std::vector<TClassificacaoTributaria>& Classificacoes);

// Every item of Itens with a product, then the header: all computed before
// any is written, so that a missing rate raises ETributosReforma (naming it)
// with nothing changed. An item or header whose columns change is put in
// edit; the items are posted, the header is left in edit. Codigos is asked
// on the item's row.
void CalculaTributosReformaDocumento(TClientDataSet& Cabecalho, TClientDataSet& Itens,
                                     const TDocumentoReforma& Documento, const TParametrosReforma& Parametros,
                                     const std::function<TCodigosReformaItem(TClientDataSet& Item)>& Codigos);

}  // namespace CalculoReforma
