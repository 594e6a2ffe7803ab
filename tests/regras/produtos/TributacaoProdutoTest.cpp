#include "regras/produtos/TributacaoProduto.h"

#include <gtest/gtest.h>

using namespace TributacaoProduto;

// The fields each ICMS situation key leaves usable.
TEST(TributacaoProduto, CamposPelaSituacaoIcms) {
  const struct {
    int Situacao;
    bool Aliquota, Diferido, Reducao, Substituicao;
  } Casos[] = {{1, true, false, false, false},  {2, true, false, false, true},   {3, true, false, true, false},
               {4, true, false, false, true},   {5, false, false, false, false}, {6, false, false, false, false},
               {7, false, false, false, false}, {8, true, true, false, false},   {9, true, false, true, false},
               {10, true, false, true, true},   {11, false, false, false, false}, {0, false, false, false, false}};
  for (const auto& C : Casos) {
    const TCamposIcms Campos = CamposIcms(C.Situacao);
    EXPECT_EQ(Campos.Aliquota, C.Aliquota) << C.Situacao;
    EXPECT_EQ(Campos.Diferido, C.Diferido) << C.Situacao;
    EXPECT_EQ(Campos.Reducao, C.Reducao) << C.Situacao;
    EXPECT_EQ(Campos.Substituicao, C.Substituicao) << C.Situacao;
  }
}

TEST(TributacaoProduto, IpiPisCofinsOrigemECalculo) {
  EXPECT_TRUE(AliquotaIpiUsavel(1));
  for (int S : {0, 2, 4, 7}) EXPECT_FALSE(AliquotaIpiUsavel(S)) << S;
  for (int S : {1, 2, 3, 5}) EXPECT_TRUE(AliquotaPisCofinsUsavel(S)) << S;
  for (int S : {0, 4, 6, 49, 99}) EXPECT_FALSE(AliquotaPisCofinsUsavel(S)) << S;
  EXPECT_FALSE(AliquotaIIUsavel(1));
  for (int O : {0, 2, 9}) EXPECT_TRUE(AliquotaIIUsavel(O)) << O;
  const struct {
    int Tipo;
    bool Aliquota, Substituicao;
  } Tipos[] = {{1, true, false}, {2, false, false}, {3, true, true}, {4, false, true}};
  for (const auto& T : Tipos) {
    EXPECT_EQ(CalculoPorAliquota(T.Tipo), T.Aliquota) << T.Tipo;
    EXPECT_EQ(CalculoPorSubstituicao(T.Tipo), T.Substituicao) << T.Tipo;
  }
}

// IPI codes 2, 4, 5 and 50 against the three groups and another one.
TEST(TributacaoProduto, EnquadramentoIpi) {
  const char* Grupos[] = {"Isenção", "Imunidade", "Suspensão", "Outros"};
  const struct {
    int Codigo;
    bool Aceita[4];
  } Casos[] = {{2, {true, false, false, false}},
               {4, {false, true, false, false}},
               {5, {false, false, true, false}},
               {50, {false, false, false, true}}};
  for (const auto& C : Casos)
    for (int G = 0; G < 4; ++G)
      EXPECT_EQ(EnquadramentoIpiCompativel(C.Codigo, std::string(Grupos[G]) + " de IPI"), C.Aceita[G])
          << C.Codigo << " " << Grupos[G];
  EXPECT_FALSE(EnquadramentoIpiCompativel(2, ""));
  EXPECT_TRUE(EnquadramentoIpiCompativel(0, ""));
}

TEST(TributacaoProduto, ConteudoImportacao) {
  EXPECT_NEAR(ConteudoImportacao(30, 120), 25, 1e-9);
  EXPECT_NEAR(ConteudoImportacao(55.5, 100), 55.5, 1e-9);
  EXPECT_EQ(ConteudoImportacao(30, 0), 0);
}
