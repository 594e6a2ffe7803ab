#pragma once
// The guide reader, bound to a guide like its writer. Guides are never read
// back through it: returned guides have their own reader (TGuiasRetorno).
#include "fiscal/core/Leitor.h"
#include "fiscal/gnre/GNRE.h"

class TGNRER {
public:
  explicit TGNRER(TGNRE& GNRE) : GNRE(GNRE) {}

  TLeitor Leitor;
  TGNRE& GNRE;
};
