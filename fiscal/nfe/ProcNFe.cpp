/*
 * Binds the shared processed-document logic of TProcDFe to LeiauteProcNFe.
 */
#include "fiscal/nfe/ProcNFe.h"

#include "fiscal/core/LeiautesDFe.h"

TProcNFe::TProcNFe() : TProcDFe(LeiauteProcNFe) {}
