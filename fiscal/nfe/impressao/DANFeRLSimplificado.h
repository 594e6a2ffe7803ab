#pragma once
// The simplified DANFE: one note on narrow roll paper (90 x 280 mm) with the
// key and its barcode, the emitter, the general data, the recipient, the
// items, the totals, the invoice, the duplicates and the approximate taxes.
#include <memory>

#include "fiscal/nfe/impressao/DANFeRL.h"

class TfrlDANFeRLSimplificado : public TfrlDANFeRL {
public:
  TfrlDANFeRLSimplificado(TAparenciaDANFeRL& Componente, const TNFe& NFe);

  static std::unique_ptr<TfrlDANFeRL> Cria(TAparenciaDANFeRL& Componente, const TNFe& NFe);

  static constexpr int MaximoDuplicatas = 15;

private:
  int FItem = 0;  // the item printing, from 0

  void MontaChave();
  void MontaEmitente();
  void MontaDadosGerais();
  void MontaDestinatario();
  void MontaItens();
  void MontaTotais();
  void MontaFaturaReal();
  void MontaFatura();

  void RLNFeBeforePrint();
  void ConfiguraFatura();
  void ConfiguraDuplicatas();
  void PreencheChave();
  void PreencheEmitente();
  void PreencheDadosGerais();
  void PreencheDestinatario();
  void PreencheItem();
};
