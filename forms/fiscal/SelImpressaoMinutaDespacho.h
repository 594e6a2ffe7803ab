#pragma once
// The dispatch note of a range of invoices of a series, printed on a layout
// of report 59 that the user may use.
#include <functional>
#include <string>
#include <vector>

#include "forms/comum/TelaGenerica.h"

class TSelImpressaoMinutaDespacho : public TTelaGenerica {
public:
  explicit TSelImpressaoMinutaDespacho(TComponent* Dono);
  // The report generator's run without its standard header and footer;
  // tests record the call instead.
  std::function<void(TComponent* Dono, int PkLayout, const std::string& Titulo,
                     const std::vector<std::string>& Parametros)>
      ImprimeLayout;

  // "&Imprime": the required inputs, then the three parameter lines and the title.
  void Imprime();
};
