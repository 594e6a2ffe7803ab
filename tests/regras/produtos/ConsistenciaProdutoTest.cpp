#include "regras/produtos/ConsistenciaProduto.h"

#include <gtest/gtest.h>

using ConsistenciaProduto::Inconsistencias;
using ConsistenciaProduto::TTributacao;

namespace {

// Every situation that allows every rate, no rate set.
TTributacao TributadoConsistencia() {
  return {.SituacaoIcms = 10, .SituacaoIpi = 1, .SituacaoPis = 1, .SituacaoCofins = 1, .Origem = 2};
}

const TDecimal Dezoito(1800, 2), UmCentesimo(1, 2);

}  // namespace

// Each rule alone: the situation that breaks it with a non-zero rate, the
// same situation with the rate at 0, and the situations that allow the rate.
TEST(ConsistenciaProduto, CadaRegraComSuaMensagem) {
  struct TCaso {
    const char* Caso;
    void (*Muda)(TTributacao&);
    const char* Mensagem;
  };
  const TCaso Casos[] = {
      {"ICMS 6 com alíquota", [](TTributacao& T) { T.SituacaoIcms = 6, T.AliquotaIcms = Dezoito; },
       "\"Situação Tributária ICMS\" utilizada requer \"Alíquota ICMS\" = 0"},
      {"ICMS 4 com alíquota", [](TTributacao& T) { T.SituacaoIcms = 4, T.AliquotaIcms = UmCentesimo; },
       "\"Situação Tributária ICMS\" utilizada requer \"Alíquota ICMS\" = 0"},
      {"ICMS sem situação com alíquota", [](TTributacao& T) { T.SituacaoIcms = 0, T.AliquotaIcms = Dezoito; },
       "\"Situação Tributária ICMS\" utilizada requer \"Alíquota ICMS\" = 0"},
      {"ICMS 1, 2, 3 com alíquota", [](TTributacao& T) { T.SituacaoIcms = 2, T.AliquotaIcms = Dezoito; }, ""},
      {"ICMS 2 com redução", [](TTributacao& T) { T.SituacaoIcms = 2, T.ReducaoIcms = TDecimal(3333, 2); },
       "\"Situação Tributária ICMS\" utilizada requer \"Reducao ICMS\" = 0"},
      {"ICMS 3 com redução", [](TTributacao& T) { T.SituacaoIcms = 3, T.ReducaoIcms = TDecimal(3333, 2); }, ""},
      {"ICMS 3 com IVA", [](TTributacao& T) { T.SituacaoIcms = 3, T.MargemSubstituicao = TDecimal(40, 0); },
       "\"Situação Tributária ICMS\" utilizada requer \"IVA\" = 0"},
      {"ICMS 4 com IVA", [](TTributacao& T) { T.SituacaoIcms = 4, T.MargemSubstituicao = TDecimal(40, 0); }, ""},
      {"IPI 2 com alíquota", [](TTributacao& T) { T.SituacaoIpi = 2, T.AliquotaIpi = TDecimal(5, 0); },
       "\"Situação Tributária IPI\" utilizada requer \"Alíquota IPI\" = 0"},
      {"IPI 2 sem alíquota", [](TTributacao& T) { T.SituacaoIpi = 2; }, ""},
      {"PIS 4 com alíquota", [](TTributacao& T) { T.SituacaoPis = 4, T.AliquotaPis = TDecimal(165, 2); },
       "\"Situação Tributária PIS\" utilizada requer \"Alíquota PIS\" = 0"},
      {"PIS 5 com alíquota", [](TTributacao& T) { T.SituacaoPis = 5, T.AliquotaPis = TDecimal(165, 2); }, ""},
      {"COFINS 6 com alíquota", [](TTributacao& T) { T.SituacaoCofins = 6, T.AliquotaCofins = TDecimal(76, 1); },
       "\"Situação Tributária COFINS\" utilizada requer \"Alíquota COFINS\" = 0"},
      {"COFINS 3 com alíquota", [](TTributacao& T) { T.SituacaoCofins = 3, T.AliquotaCofins = TDecimal(76, 1); }, ""},
      {"origem 1 com II", [](TTributacao& T) { T.Origem = 1, T.AliquotaII = TDecimal(14, 0); },
       "\"Origem Mercadoria\" utilizada requer \"Alíquota de Imp.Importação\" = 0"},
      {"origem 3 com II", [](TTributacao& T) { T.Origem = 3, T.AliquotaII = TDecimal(14, 0); },
       "\"Origem Mercadoria\" utilizada requer \"Alíquota de Imp.Importação\" = 0"},
      {"origem 1 sem II", [](TTributacao& T) { T.Origem = 1; }, ""},
  };
  for (const TCaso& C : Casos) {
    TTributacao T = TributadoConsistencia();
    C.Muda(T);
    EXPECT_EQ(Inconsistencias(T), C.Mensagem) << C.Caso;
  }
}

// A product with no situation at all and every rate set breaks all seven,
// one message per line in the rules' order.
TEST(ConsistenciaProduto, MensagensUmaPorLinhaNaOrdem) {
  const TTributacao T{.AliquotaIcms = Dezoito, .ReducaoIcms = UmCentesimo, .MargemSubstituicao = UmCentesimo,
                      .AliquotaIpi = UmCentesimo, .AliquotaPis = UmCentesimo, .AliquotaCofins = UmCentesimo,
                      .AliquotaII = UmCentesimo};
  EXPECT_EQ(Inconsistencias(T),
            "\"Situação Tributária ICMS\" utilizada requer \"Alíquota ICMS\" = 0\n"
            "\"Situação Tributária ICMS\" utilizada requer \"Reducao ICMS\" = 0\n"
            "\"Situação Tributária ICMS\" utilizada requer \"IVA\" = 0\n"
            "\"Situação Tributária IPI\" utilizada requer \"Alíquota IPI\" = 0\n"
            "\"Situação Tributária PIS\" utilizada requer \"Alíquota PIS\" = 0\n"
            "\"Situação Tributária COFINS\" utilizada requer \"Alíquota COFINS\" = 0\n"
            "\"Origem Mercadoria\" utilizada requer \"Alíquota de Imp.Importação\" = 0");
  EXPECT_EQ(Inconsistencias(TributadoConsistencia()), "");
}
