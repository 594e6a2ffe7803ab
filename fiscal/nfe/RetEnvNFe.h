#pragma once
// The answer "retEnviNFe" to a batch sent for authorisation: the receipt of
// an asynchronous batch (the protocol of a synchronous one is read by the
// batch service).
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Leitor.h"

struct TInfREC {
  std::string nRec;
  TDateTime dhRecbto = 0;
  int32_t tMed = 0;  // seconds
};

class TretEnvNFe {
public:
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  int32_t cStat = 0;
  TLeitor Leitor;  // holds the answer
  int32_t cUF = 0;
  std::string verAplic;
  std::string xMotivo;
  TInfREC infRec;

  // False, without raising, when the root is missing or a value does not read.
  bool LeXml();
};
