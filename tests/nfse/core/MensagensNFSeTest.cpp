// The table's messages with the numbers the caller gives, and the
// situations a provider describes by its own codes.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/AuxiliarProvedor.h"

using namespace NFSe;

// ConfereMaximoNotas adds X002 for no notes at all, nothing when the count equals the limit, and
// X003 above it. The limit of -1 is compared as a signed number: 1 exceeds it and is reported,
// whereas an unsigned comparison would turn -1 into a huge limit and let the note through.
TEST(MensagensNFSe, QuantidadeDeNotas) {
  using M = TMensagemNFSe;
  const struct {
    const char* Nome;
    size_t Quantidade;
    int Maximo;
    M Mensagem;
    std::vector<std::pair<std::string, std::string>> Erros;
  } Casos[] = {
      {"nenhuma nota", 0, 5, M::msgMaximoRps, {{"X002", "Nenhum RPS adicionado ao componente."}}},
      {"no limite", 5, 5, M::msgMaximoRps, {}},
      {"acima do limite",
       6,
       5,
       M::msgMaximoRps,
       {{"X003", "Conjunto de RPS transmitidos (máximo de 5 RPS) excedido. Quantidade atual: 6"}}},
      {"uma só",
       2,
       1,
       M::msgMaximoRps,
       {{"X003", "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2"}}},
      {"DPS",
       3,
       2,
       M::msgMaximoDps,
       {{"X003", "Conjunto de DPS transmitidos (máximo de 2 DPS) excedido. Quantidade atual: 3"}}},
      {"limite negativo",
       1,
       -1,
       M::msgMaximoRps,
       {{"X003", "Conjunto de RPS transmitidos (máximo de -1 RPS) excedido. Quantidade atual: 1"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TNFSeEmiteResponse R;
    ConfereMaximoNotas(R, C.Quantidade, C.Maximo, C.Mensagem);
    // A different count stops the test here, since the loop indexes the response's errors by
    // position in the expected list.
    ASSERT_EQ(R.Erros.Count(), C.Erros.size());
    for (size_t I = 0; I < C.Erros.size(); ++I) {
      EXPECT_EQ(R.Erros.PegaItem(I).Codigo, C.Erros[I].first);
      EXPECT_EQ(R.Erros.PegaItem(I).Descricao, C.Erros[I].second);
    }
  }
  // AdicionaErroQuantidade takes the limit before the current count, the reverse of
  // ConfereMaximoNotas: here 3 is the minimum and 1 the quantity.
  TNFSeEmiteResponse R;
  AdicionaErroQuantidade(R, M::msgMinimoRps, 3, 1);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Conjunto de RPS transmitidos (mínimo de 3 RPS). Quantidade atual: 1");
}

TEST(MensagensNFSe, DescricaoDaSituacao) {
  using M = TMensagemNFSe;
  const std::initializer_list<std::pair<int, M>> Pares = {{1, M::sitLoteNaoProcessado}, {4, M::sitLoteProcessadoAviso}};
  EXPECT_EQ(DescricaoSituacao(1, Pares), "Lote Não Processado");
  EXPECT_EQ(DescricaoSituacao(4, Pares), "Lote Processado com Aviso");
  // A code absent from the pairs, such as 2, gives an empty text rather than an error.
  EXPECT_EQ(DescricaoSituacao(2, Pares), "");
}
