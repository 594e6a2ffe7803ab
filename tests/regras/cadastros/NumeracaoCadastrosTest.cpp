#include "regras/cadastros/NumeracaoCadastros.h"

#include <gtest/gtest.h>

namespace {

TEST(NumeracaoCadastros, EscopoDecididoPeloUsoDoTipo) {
  const struct {
    const char* Caso;
    bool UtilizaEmpresa, UtilizaGrupo;
    int Grupo;  // of the current company 5
    int EmpresaEsperada, GrupoEsperado;
  } Casos[] = {
      {"nem empresa nem grupo", false, false, 3, 0, 0},
      {"grupos, empresa com grupo", true, true, 3, 0, 3},
      {"so grupos, empresa com grupo", false, true, 3, 0, 3},
      {"grupos, empresa sem grupo", true, true, 0, 5, 0},
      {"empresas", true, false, 3, 5, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TEscopoNumeracao E = EscopoParametroNumeracao(C.UtilizaEmpresa, C.UtilizaGrupo, 5, C.Grupo);
    EXPECT_EQ(E.Empresa, C.EmpresaEsperada);
    EXPECT_EQ(E.Grupo, C.GrupoEsperado);
  }
}

}  // namespace
