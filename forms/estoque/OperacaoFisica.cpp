/*
 * Reads two columns of a physical operation by its key and writes a direction and a stock onto the
 * rows of a lot dataset.
 */
#include "forms/estoque/OperacaoFisica.h"

#include "Lib/core/LibServidor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"

std::string PrimeiroLancamentoDaOperacao(int Operacao) {
  // Key 0 skips the server, and a value that is not text ends in the same empty result.
  const TValor V = Operacao ? ValorCampoPorPk("OPFISICAESTOQUE", "PRIMEIROLANCAMENTO", Operacao) : TValor();
  return V.Tipo() == TTipoValor::Texto ? V.ComoTexto() : "";
}

int EstoqueLcto1DaOperacao(int Operacao) {
  const TValor V = Operacao ? ValorCampoPorPk("OPFISICAESTOQUE", "FK_ESTOQUELCTO1", Operacao) : TValor();
  return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0;
}

void EstampaLotes(TClientDataSet& Lotes, const std::string& Direcao, int Estoque) {
  for (Lotes.First(); !Lotes.Eof(); Lotes.Next()) {
    Lotes.Edit();
    Lotes.FieldByName("EntradaSaida").SetAsString(Direcao);
    // Stock 0 is stored as null, not as a key of 0.
    if (Estoque)
      Lotes.FieldByName("FK_Estoque").SetAsInteger(Estoque);
    else
      Lotes.FieldByName("FK_Estoque").Clear();
    Lotes.Post();
  }
}
