#include "Lib/controls/ValidaCampos.h"

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/ui/Forms.h"

namespace {

TKovraProp* PropriedadeKovra(TWinControl& Controle) {
  const TCaminhoPropriedade P = ProcuraCaminhoPropriedade(Controle, "Kovra");
  if (!P.Propriedade || P.Propriedade->Tipo != TTipoPropriedade::Objeto) return nullptr;
  return dynamic_cast<TKovraProp*>(P.Propriedade->Objeto(*P.Objeto));
}

void MostraRecusado(TWinControl& Controle) {
  for (TWinControl* C = Controle.Parent(); C; C = C->Parent())
    if (auto* Folha = dynamic_cast<TTabSheet*>(C))
      if (TPageControl* Paginas = Folha->PageControl()) Paginas->SetActivePage(Folha);
  if (Controle.CanFocus())
    if (TCustomForm* Form = GetParentForm(&Controle)) Form->FocusControl(&Controle);
}

}  // namespace

bool ValidaCamposObrigatorios(TWinControl& Container) {
  for (TWinControl* C : Container.TabList()) {
    if (!C->Enabled()) continue;
    if (TemParadaTab(C) && ControleAcessivel(C))
      if (TKovraProp* Kovra = PropriedadeKovra(*C); Kovra && !Kovra->Valida(C)) {
        MostraRecusado(*C);
        return false;
      }
    if (C->ControlCount() > 0 && !dynamic_cast<TKvCustomGroupBoxDetalhe*>(C) && !ValidaCamposObrigatorios(*C))
      return false;
  }
  return true;
}
