#pragma once
// The EFD-Contribuições family's opening register, the layout version and
// the PIS and COFINS tax-situation codes with their two-way converters.
#include <string>

#include "fiscal/sped/BlocoEFD.h"
#include "fiscal/sped/RegistroList.h"

namespace SPEDPisCofins {

// COD_VER of register 0000; the second and third values both write "002".
enum TVEZuCodVer : unsigned char {
  vlVersao001, vlVersao002, vlVersao002A, vlVersao003, vlVersao004, vlVersao005, vlVersao006,
};

// CST_PIS and CST_COFINS share one table of codes; the last value is no code.
enum TEPCCstPis : unsigned char {
  stpis01, stpis02, stpis03, stpis04, stpis05, stpis06, stpis07, stpis08, stpis09,
  stpis49, stpis50, stpis51, stpis52, stpis53, stpis54, stpis55, stpis56,
  stpis60, stpis61, stpis62, stpis63, stpis64, stpis65, stpis66, stpis67,
  stpis70, stpis71, stpis72, stpis73, stpis74, stpis75,
  stpis98, stpis99,
  stpisVazio,
};

enum TEPCCstCofins : unsigned char {
  stcofins01, stcofins02, stcofins03, stcofins04, stcofins05, stcofins06, stcofins07,
  stcofins08, stcofins09,
  stcofins49, stcofins50, stcofins51, stcofins52, stcofins53, stcofins54, stcofins55,
  stcofins56,
  stcofins60, stcofins61, stcofins62, stcofins63, stcofins64, stcofins65, stcofins66,
  stcofins67,
  stcofins70, stcofins71, stcofins72, stcofins73, stcofins74, stcofins75,
  stcofins98, stcofins99,
  stcofinsVazio,
};

// Raises std::runtime_error for a value outside the seven versions.
std::string CodVerToStr(TVEZuCodVer Valor);

std::string CstPisParaCodigo(TEPCCstPis Valor);
TEPCCstPis ConverteCodigoParaCstPis(const std::string& Codigo);  // unknown: stpisVazio
std::string CstCofinsParaCodigo(TEPCCstCofins Valor);
TEPCCstCofins ConverteCodigoParaCstCofins(const std::string& Codigo);  // unknown: stcofinsVazio

// The opening register X001 of a block; created with data, the file
// component marks the blocks without data.
struct TOpenBlocos {
  TEFDIndMov IND_MOV = imComDados;
};

}  // namespace SPEDPisCofins
