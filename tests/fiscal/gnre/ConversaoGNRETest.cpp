/*
 * Checks the conversion tables of the GNRE component, in both directions for layout and service,
 * and what they answer for values they do not know.
 */
#include <gtest/gtest.h>

#include "fiscal/gnre/ConversaoGNRE.h"

TEST(ConversaoGNRE, Tabelas) {
  EXPECT_EQ(ConverteVersaoEmNumero(ve100), 1.00);
  EXPECT_EQ(ConverteVersaoEmNumero(ve200), 2.00);
  // An unknown version gives 0 instead of throwing.
  EXPECT_EQ(ConverteVersaoEmNumero(7), 0);
  const struct {
    LayoutGNRE Layout;
    const char *Servico, *Schema;
  } Linhas[] = {{LayGNRERecepcao, "GNRERecepcao", "GNRE"},
                {LayGNRERetRecepcao, "GNRERetRecepcao", "retGNRE"},
                {LayGNREConsultaConfigUF, "GNREConsultaConfigUF", "consReciGNRE"}};
  for (const auto& L : Linhas) {
    SCOPED_TRACE(L.Servico);
    EXPECT_EQ(ConverteLayoutEmServico(L.Layout), L.Servico);
    // Starts with the opposite of the expected value, so the function must really set it.
    bool Ok = false;
    EXPECT_EQ(ConverteServicoEmLayout(Ok, L.Servico), L.Layout);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(ConverteSchemaEmTexto(ConverteLayoutEmSchema(L.Layout)), L.Schema);
  }
  bool Ok = true;
  // An unknown service still returns a layout, the same as for GNRERecepcao; only Ok tells the two
  // apart.
  EXPECT_EQ(ConverteServicoEmLayout(Ok, "NFeRecepcao"), LayGNRERecepcao);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(ConverteSchemaEmTexto(schprocGNRE), "procGNRE");
  EXPECT_EQ(ConverteTipoGnreEmTexto(TipoGnreMultiplasReceitas), "2");
  EXPECT_EQ(ConverteTipoGnreEmTexto(3), "");
}
