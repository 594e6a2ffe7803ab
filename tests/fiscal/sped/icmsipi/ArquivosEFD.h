#pragma once
// The register models of the files kept in tests/fixtures, filled through the
// file component as the export forms fill them.
#include <string>

#include "fiscal/sped/icmsipi/SPEDFiscal.h"

// Register 0000 of a taxpayer whose checks pass, but for its layout version.
void PreencheEntidade(SPEDFiscal::TVEZuSPEDFiscal& C, const std::string& Nome,
                      SPEDFiscal::TEFDIndAtiv Atividade);
// January 2023, layout 017, profile A, industrial: every block with data.
void PreencheCompleto2023(SPEDFiscal::TVEZuSPEDFiscal& C);
// June 2010, layout 003, profile A.
void Preenche2010(SPEDFiscal::TVEZuSPEDFiscal& C);

// The bytes of a file of tests/fixtures/fiscal/sped/icmsipi.
std::string ArquivoEsperado(const std::string& Nome);
