#pragma once
// The report form of a GNRE guide: an A4 report holding one page.
#include "platform/report/Relatorio.h"

class TfrlGuiaRL {
public:
  TfrlGuiaRL();
  virtual ~TfrlGuiaRL() = default;
  TfrlGuiaRL(const TfrlGuiaRL&) = delete;
  TfrlGuiaRL& operator=(const TfrlGuiaRL&) = delete;

  Rel::TRelatorio RLGNRe;
};
