/*
 * Checks how OperacoesDoDelta turns a tree of changed rows into the insert, change and delete
 * flags of a save. Linha builds the trees, up to three levels deep, and each case compares the
 * three flags.
 */
#include "server/core/DireitosOperacao.h"

#include <gtest/gtest.h>

#include "platform/data/Delta.h"

namespace {

constexpr TUpdateStatus Inserida = TUpdateStatus::usInserted, Alterada = TUpdateStatus::usModified,
                        Excluida = TUpdateStatus::usDeleted, Mantida = TUpdateStatus::usUnmodified;

// Adds Filhas as the row's one nested set, so even a row without children carries an empty set.
TLinhaDelta Linha(TUpdateStatus Status, std::vector<TLinhaDelta> Filhas = {}) {
  TLinhaDelta L{.Status = Status};
  L.Aninhados.push_back(std::move(Filhas));
  return L;
}

// An order with its items and their deliveries: which rights its save asks.
TEST(OperacoesDoDelta, CadaLinhaContaPelaOperacaoDoSeuTopo) {
  // Below the top a change only ever asks for Altera: an item inserted in a kept order gives
  // Altera and not Inclui. A changed item in a new order gives both, while inserted items there
  // add nothing.
  const struct {
    const char* Caso;
    std::vector<TLinhaDelta> Linhas;
    bool Inclui, Altera, Exclui;
  } Casos[] = {
      {"um pedido novo com itens e entregas", {Linha(Inserida, {Linha(Inserida, {Linha(Inserida)})})}, true, false, false},
      {"um pedido alterado", {Linha(Alterada)}, false, true, false},
      {"um pedido excluído", {Linha(Excluida)}, false, false, true},
      {"um item novo num pedido mantido", {Linha(Mantida, {Linha(Inserida)})}, false, true, false},
      {"uma entrega excluída num item mantido", {Linha(Mantida, {Linha(Mantida, {Linha(Excluida)})})}, false, true, false},
      {"um item alterado num pedido novo", {Linha(Inserida, {Linha(Alterada)})}, true, true, false},
      {"um pedido mantido sem detalhes mudados", {Linha(Mantida, {Linha(Mantida)})}, false, false, false},
      {"um pedido novo e outro excluído", {Linha(Inserida), Linha(Excluida)}, true, false, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TOperacoesDelta R = OperacoesDoDelta({{}, C.Linhas});
    EXPECT_EQ(R.Inclui, C.Inclui);
    EXPECT_EQ(R.Altera, C.Altera);
    EXPECT_EQ(R.Exclui, C.Exclui);
  }
}

}  // namespace
