/*
 * Measures the date of a contract item's new value against up to four bounds and turns the first
 * one it breaks into a refusal text, or answers an empty text when it breaks none.
 */
#include "regras/servicos/NovoValorItemContrato.h"

#include <cmath>

namespace RegrasNotaServico {

std::string RecusaDataNovoValor(TDateTime Data, const TItemNovoValor& Item) {
  // Drops the time of day, so 14:00 on the end date still counts as that date.
  const auto Dia = [](TDateTime D) { return std::floor(D); };
  const auto Texto = [](TDateTime D) { return FormatDateTime("dd/mm/yy", D); };
  // The row order decides which bound is reported when several fail.
  const struct {
    bool Falha;
    const char* Linha;
    TDateTime Limite;
  } Limites[] = {
      {Item.UltimoHistorico != 0 && Dia(Data) < Dia(Item.UltimoHistorico), "Anterior ao ultimo histórico do contrato:",
       Item.UltimoHistorico},
      {Item.Inicio != 0 && Dia(Data) < Dia(Item.Inicio), "Anterior ao inicio do contrato:", Item.Inicio},
      {Item.Termino != 0 && Dia(Data) > Dia(Item.Termino), "Posterior ao término do contrato:", Item.Termino},
      {Item.Cancelamento != 0 && Dia(Data) > Dia(Item.Cancelamento), "Posterior ao cancelamento do item do contrato:",
       Item.Cancelamento}};
  for (const auto& L : Limites)
    if (L.Falha)
      return "Data:" + Texto(Data) + "\n" + L.Linha + Texto(L.Limite) + "\nContrato: " +
             std::to_string(Item.CodigoContrato) + "-" + Item.DescricaoContrato + "\nItem: " + Item.DescricaoItem +
             "\nCliente: " + Item.Cliente;
  return "";
}

}  // namespace RegrasNotaServico
