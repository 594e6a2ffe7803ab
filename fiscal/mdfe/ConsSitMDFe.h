#pragma once
// The situation query of one manifest ("consSitMDFe") and its answer
// ("retConsSitMDFe": the authorisation protocol, the infrastructure protocol
// and the processed events of the manifest).
#include <cstdint>
#include <memory>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/mdfe/ProcMDFe.h"
#include "fiscal/mdfe/RetEventoMDFe.h"

namespace MDFe {

class TConsSitMDFe {
 public:
  TGerador Gerador;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string chMDFe;
  std::string Versao;

  // The request into Gerador.ArquivoFormatoXML (the alerts are not cleared);
  // true when no alert was raised.
  bool GeraXml();
};

class TRetConsSitMDFe {
 public:
  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  std::string chMDFe;
  TProcMDFe protMDFe;
  std::unique_ptr<TRetEventoMDFeCollection> procEventoMDFe;  // made by each read
  std::string XMLprotMDFe;                                   // the protMDFe group as received
  TProcInfraSA procInfraSA;

  // The protocols are read only for status 100, 101 and 132; the processed
  // events replace the list whatever the status. False, without raising,
  // when the root is missing or a value does not read; what was read stays.
  bool LeXml();
};

}  // namespace MDFe
