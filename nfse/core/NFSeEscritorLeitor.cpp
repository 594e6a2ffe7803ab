#include "nfse/core/NFSeEscritorLeitor.h"

#include "nfse/core/NFSeException.h"

namespace NFSe {

bool TNFSeWClass::GeraXml() {
  throw EVEZuNFSeException(NomeClasse() + ".GerarXml, não implementado");
}

bool TNFSeRClass::LeXml() {
  throw EVEZuNFSeException(NomeClasse() + ".LerXml, não implementado");
}

}  // namespace NFSe
