#pragma once
// "Emissão de Cotação" (TSelEmissaoCotacao): a range of quotations, or the
// caller's list of keys, printed on a quotation print form; the sales
// documents' dialog over the quotations' row, without e-mail.
#include "forms/vendas/SelEmissaoDocumentoVenda.h"

extern const TEmissaoDocumentoVenda EmissaoCotacao;

class TSelEmissaoCotacao : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoCotacao(TComponent* AOwner, int Pk, const std::string& Lista);
};

// With a quotation or a list, both ends of the range are it and the focus
// goes to the layout; a list (keys separated by ";") is printed instead of a range.
void AbreSelEmissaoCotacao(TComponent* Dono, int Pk, const std::string& Lista);
