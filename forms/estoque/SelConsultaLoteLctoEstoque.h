#pragma once
// The print of a range of batch stock postings on a layout of report 83
// that the user may use: the codes, the dates and the operation reach the
// layout's query as bound values.
#include <functional>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"

class TSelConsultaLoteLctoEstoque : public TTelaGenerica {
public:
  explicit TSelConsultaLoteLctoEstoque(TComponent* Dono);
  // The report generator's run; tests record the call instead.
  std::function<void(TComponent* Dono, int PkLayout, const std::string& Titulo,
                     const std::vector<std::string>& Parametros)>
      ImprimeLayout;

  // The batch as first and last code and the date as first and last date.
  void PreencheLote(int PkLote, TDateTime Data);
  // "&Imprime": the required inputs, then the title and the six parameter lines.
  void Imprime();
};

// The selection pre-filled with the batch PkLote (0: none) and the date.
void AbreSelConsultaLoteLctoEstoque(TComponent* Dono, int PkLote, TDateTime Data);
