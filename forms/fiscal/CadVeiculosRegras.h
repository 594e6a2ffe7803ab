#pragma once
// The vehicle registration's plate check on leaving the plate edit.
class TTelaGenerica;

namespace RegrasCadVeiculos {

// "Formato da Placa inválido." for a plate not of seven characters once
// ",./-()" are dropped, "Placa já cadastrada" for another vehicle's of the
// company or its group; the edit keeps the focus.
void ConferePlaca(TTelaGenerica& Tela);

}  // namespace RegrasCadVeiculos
