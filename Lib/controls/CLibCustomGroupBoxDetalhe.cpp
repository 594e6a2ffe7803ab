#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"

KV_DEFINE_CLASSE(TKvCustomGroupBoxDetalhe, TGroupBox,
                 Logico("BordaInvisivel", &TKvCustomGroupBoxDetalhe::BordaInvisivel,
                        &TKvCustomGroupBoxDetalhe::SetBordaInvisivel))
KV_DEFINE_CLASSE(TKvGroupBoxDetalhe, TKvCustomGroupBoxDetalhe,
                 Objeto("Kovra", &TKvGroupBoxDetalhe::Kovra))

TKvCustomGroupBoxDetalhe::TKvCustomGroupBoxDetalhe(TComponent* AOwner) : TGroupBox(AOwner) {
  SetBounds(Left(), Top(), 250, 140);
  SetColor(clBtnFace);
  Font()->SetBold(true);
}
