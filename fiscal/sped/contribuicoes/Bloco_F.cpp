/*
 * Writes the opening line of block F and, when the block is marked with data, one F010 line per
 * establishment, checking its CNPJ first.
 */
#include "fiscal/sped/contribuicoes/Bloco_F.h"

#include "fiscal/sped/ConfereCodigos.h"

namespace SPEDPisCofins {

void TBloco_F::WriteRegistroF001() {
  EscreveAbertura("F001");
  if (FAbertura.IND_MOV != imComDados) return;
  EscreveLista("F010", FAbertura.RegistroF010, [&](const TRegistroF010& R) {
    ConfereFmt(ConfereCNPJ(R.CNPJ), "(F-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
               {R.CNPJ});
    return Linha("F010").Texto(R.CNPJ, 14).Pronta();
  });
}

}  // namespace SPEDPisCofins
