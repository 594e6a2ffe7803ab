#pragma once
// The page control that forms place: bold tabs, and the page InitPage
// active when the form opens, whatever page was active when it was built.
#include "platform/ui/Controles.h"

class TKvPageControl : public TPageControl {
  KV_CLASSE
public:
  explicit TKvPageControl(TComponent* AOwner);
  int InitPage() const { return FInitPage; }
  // Never below 0.
  void SetInitPage(int Valor) { FInitPage = Valor < 0 ? 0 : Valor; }

protected:
  void Loaded() override;

private:
  int FInitPage = 0;
};
