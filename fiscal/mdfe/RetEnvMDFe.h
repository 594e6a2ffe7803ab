#pragma once
// The answer to the reception of a lot of manifests ("retEnviMDFe").
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Leitor.h"
#include "platform/base/DataHora.h"

namespace MDFe {

struct TInfREC {
  std::string nRec;
  TDateTime dhRecbto = 0;
  int32_t tMed = 0;
};

class TretEnvMDFe {
 public:
  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string verAplic;
  std::string xMotivo;
  TInfREC infRec;

  // The receipt's fields are the first ones of the answer, in infRec or not.
  // False, without raising, when the root is missing or a value does not
  // read; what was read stays.
  bool LeXml();
};

}  // namespace MDFe
