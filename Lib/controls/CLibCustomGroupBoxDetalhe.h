#pragma once
// The frame around a detail (items) area; its border and caption can be hidden.
#include "Lib/controls/CLibKovraProp.h"
#include "platform/ui/Controles.h"

class TKvCustomGroupBoxDetalhe : public TGroupBox {
  KV_CLASSE
public:
  explicit TKvCustomGroupBoxDetalhe(TComponent* AOwner);
  bool BordaInvisivel() const { return FBordaInvisivel; }
  void SetBordaInvisivel(bool Valor) { FBordaInvisivel = Valor; }

private:
  bool FBordaInvisivel = false;
};

class TKvGroupBoxDetalhe : public TKvControle<TKvCustomGroupBoxDetalhe> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
};
