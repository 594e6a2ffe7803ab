#pragma once
// The behaviour of the fiscal natures' screen: the code check with the next
// sub-code, and the boxes that follow the direction, the revenue and the
// invoice total.
class TTelaGenerica;

namespace RegrasNaturezaFiscal {

void ConfereCodigo(TTelaGenerica& Tela);
// The direction, revenue and financial rules, after the toolbar enters edit mode.
void AplicaRegras(TTelaGenerica& Tela);
void AplicaFaturamento(TTelaGenerica& Tela);
void AplicaFinanceiro(TTelaGenerica& Tela);
// "E" for an entry nature, else "S".
const char* EntradaSaida(TTelaGenerica& Tela);

}  // namespace RegrasNaturezaFiscal
