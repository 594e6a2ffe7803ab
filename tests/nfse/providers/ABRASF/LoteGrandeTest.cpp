#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/ABRASF/LoteGrande.h"

using namespace NFSe;

namespace {
namespace TesteLoteGrande {

// The sizes are the benchmark's (LoteBench.cpp); here, enough notes to span
// several pages of the component's lists.
constexpr int Notas = 5000;

class LoteGrandeTeste : public LoteGrande {
protected:
  // Every note read and found by its number.
  void ConfereNotas(const TNFSeConsultaLoteRpsResponse& R) {
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_TRUE(R.Sucesso);
    TNotasFiscais& Lidas = C->NotasFiscais();
    ASSERT_EQ(Lidas.Count(), static_cast<size_t>(Notas));
    for (const int N : {1, Notas / 2, Notas}) {
      const TNotaFiscal* Nota = Lidas.BuscaPorNumeroRps(std::to_string(N));
      ASSERT_NE(Nota, nullptr) << N;
      EXPECT_EQ(Nota->NFSe.Numero, std::to_string(N));
    }
  }
};

TEST_F(LoteGrandeTeste, ABRASF1) {
  ConfereNotas(ConsultaLote(CidadeC100, RespostaLote(NamespaceLoteV1, Numeros(Notas), CompNfseLoteV1)));
}

TEST_F(LoteGrandeTeste, ABRASF2) {
  ConfereNotas(ConsultaLote(CidadeA202, RespostaLote(NamespaceLoteV2, Numeros(Notas), CompNfseLoteV2)));
}

// Notes that come from the highest number down each go first in the sorted
// list: merged in one by one, the whole list would move for each.
TEST_F(LoteGrandeTeste, ABRASF2Decrescente) {
  ConfereNotas(
      ConsultaLote(CidadeA202, RespostaLote(NamespaceLoteV2, Numeros(Notas, true), CompNfseLoteV2)));
}

}  // namespace TesteLoteGrande
}  // namespace
