#pragma once
// The EFD ICMS/IPI family's exception, the enumerations shared by its blocks
// with the codes written for them.
#include <string>

#include "fiscal/sped/BlocoEFD.h"
#include "fiscal/sped/RegistroList.h"
#include "platform/base/Erros.h"

namespace SPEDFiscal {

struct EVEZuSPEDFiscalException : EVEZuException {
  using EVEZuException::EVEZuException;
};

// Layout versions "001" to "018".
enum TEFDCodVer : unsigned char {
  vlVersao001, vlVersao002, vlVersao003, vlVersao004, vlVersao005, vlVersao006,
  vlVersao007, vlVersao008, vlVersao009, vlVersao010, vlVersao011, vlVersao012,
  vlVersao013, vlVersao014, vlVersao015, vlVersao016, vlVersao017, vlVersao018,
};

enum TEFDIndPerfil : unsigned char { pfPerfilA, pfPerfilB, pfPerfilC, pfPerfilD };

// IND_APUR of C170 (" " for none) and of E500.
enum TEFDIndApuracao : unsigned char { iaMensal, iaDecendial, iaNenhum };

std::string CodVerToStr(TEFDCodVer Valor);
std::string IndPerfilToStr(TEFDIndPerfil Valor);  // empty outside the four profiles
std::string IndMovToStr(TEFDIndMov Valor);

// The opening register X001 of a block.
struct TOpenBlocos {
  TEFDIndMov IND_MOV = imSemDados;
};

}  // namespace SPEDFiscal
