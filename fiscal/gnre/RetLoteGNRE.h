#pragma once
// The GNRE portal's answer to a lot reception ("TRetLote_GNRE").
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Leitor.h"

class TTretLote_GNRE {
public:
  TLeitor Leitor;  // holds the answer
  TdfTipoAmbiente ambiente = taProducao;
  int codigo = 0;  // 100: lot received
  std::string descricao;
  std::string numero;  // receipt number
  TDateTime dataHoraRecibo = 0;
  int tempoEstimadoProc = 0;

  // False, without raising, when the root is missing or a value does not read.
  bool LeXml();
};
