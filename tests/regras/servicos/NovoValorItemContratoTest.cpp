/*
 * Checks the refusal text for a new item value's date against four limits: last history, start,
 * cancellation and end. One fixed item feeds the table, along with two copies that each drop a
 * limit, and each row compares the whole returned string. An empty string means the date is
 * accepted, as it is on the very day of a limit.
 */
#include "regras/servicos/NovoValorItemContrato.h"

#include <gtest/gtest.h>

namespace RNS = RegrasNotaServico;

namespace {

// Contract 12 "LOCACAO SALA" of JOSE from 01/02/2026 to 31/12/2026, item
// "ALUGUEL" last changed on 01/03/2026 and cancelled from 30/11/2026.
const RNS::TItemNovoValor ItemNovoValor{.UltimoHistorico = EncodeDate(2026, 3, 1),
                                        .Inicio = EncodeDate(2026, 2, 1),
                                        .Termino = EncodeDate(2026, 12, 31),
                                        .Cancelamento = EncodeDate(2026, 11, 30),
                                        .CodigoContrato = 12,
                                        .DescricaoContrato = "LOCACAO SALA",
                                        .DescricaoItem = "ALUGUEL",
                                        .Cliente = "JOSE"};

// Tail of each refusal in the table; it starts with a line break because the limit's own date ends
// the line before.
const char* const Contexto = "\nContrato: 12-LOCACAO SALA\nItem: ALUGUEL\nCliente: JOSE";

TEST(RecusaDataNovoValor, CadaLimiteComSuaMensagem) {
  // With the history of 01/03/26 in place, 31/01/26 would be refused by that limit first, so the
  // start's message needs the history zeroed.
  RNS::TItemNovoValor SemHistorico = ItemNovoValor;
  SemHistorico.UltimoHistorico = 0;
  // 01/01/27 is past both 30/11/26 and 31/12/26; with no cancellation, only the end is left to
  // refuse it.
  RNS::TItemNovoValor SemCancelamento = ItemNovoValor;
  SemCancelamento.Cancelamento = 0;
  const struct {
    const char* Caso;
    const RNS::TItemNovoValor& Item;
    TDateTime Data;
    std::string Recusa;
  } Casos[] = {
      {"antes do último histórico", ItemNovoValor, EncodeDate(2026, 2, 28),
       std::string("Data:28/02/26\nAnterior ao ultimo histórico do contrato:01/03/26") + Contexto},
      {"no dia do último histórico", ItemNovoValor, EncodeDate(2026, 3, 1), ""},
      {"antes do início", SemHistorico, EncodeDate(2026, 1, 31),
       std::string("Data:31/01/26\nAnterior ao inicio do contrato:01/02/26") + Contexto},
      {"no dia do início", SemHistorico, EncodeDate(2026, 2, 1), ""},
      {"depois do término", SemCancelamento, EncodeDate(2027, 1, 1),
       std::string("Data:01/01/27\nPosterior ao término do contrato:31/12/26") + Contexto},
      {"no dia do término", SemCancelamento, EncodeDate(2026, 12, 31), ""},
      {"depois do cancelamento", ItemNovoValor, EncodeDate(2026, 12, 1),
       std::string("Data:01/12/26\nPosterior ao cancelamento do item do contrato:30/11/26") + Contexto},
      {"no dia do cancelamento", ItemNovoValor, EncodeDate(2026, 11, 30), ""},
      {"o primeiro limite que falha: o histórico antes do início", ItemNovoValor, EncodeDate(2026, 1, 15),
       std::string("Data:15/01/26\nAnterior ao ultimo histórico do contrato:01/03/26") + Contexto},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RNS::RecusaDataNovoValor(C.Data, C.Item), C.Recusa);
  }
}

}  // namespace
