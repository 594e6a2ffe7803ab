/*
 * Writes blocks D, F, I, M and P on their own and compares the lines, totals and counters with
 * literals. The blocks have the same shape: an opening that writes the contents and a closing that
 * writes the line total. SemDados uses this to drive all five through member pointers, and blocks
 * F and M have further tests for their contents. What a repeated opening does differs between
 * blocks, and the expected lines record it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/Bloco_D.h"
#include "fiscal/sped/contribuicoes/Bloco_F.h"
#include "fiscal/sped/contribuicoes/Bloco_I.h"
#include "fiscal/sped/contribuicoes/Bloco_M.h"
#include "fiscal/sped/contribuicoes/Bloco_P.h"
#include "tests/fiscal/sped/contribuicoes/AuxiliarContribuicoes.h"

using namespace SPEDPisCofins;

namespace {

using Linhas = std::vector<std::string>;

// The opening written Aberturas times, then the closing, as the component
// does with a block it marked without data.
template <class TBloco, class TAbertura>
Linhas SemDados(TAbertura& (TBloco::*Registro)(), void (TBloco::*Abertura)(),
                void (TBloco::*Encerramento)(), int Aberturas) {
  TBloco B;
  TGeracaoBloco Geracao(B);
  (B.*Registro)().IND_MOV = imSemDados;
  // Repeating the opening shows whether the block guards against a second call.
  for (int I = 0; I < Aberturas; ++I) (B.*Abertura)();
  (B.*Encerramento)();
  return Geracao.Linhas();
}

// A register with Campos values, all zero: Zeros("M200", 12) gives the name and twelve times 0,00,
// which makes the 13 fields the layout table lists for M200.
std::string Zeros(const char* Registro, int Campos) {
  std::string Linha = std::string("|") + Registro;
  for (int I = 0; I < Campos; ++I) Linha += "|0,00";
  return Linha + "|";
}

}  // namespace

TEST(BlocosContribuicoes, AberturaEEncerramentoSemDados) {
  using FEscreve = std::function<Linhas(int Aberturas)>;
  const FEscreve D = [](int N) {
    return SemDados(&TBloco_D::RegistroD001, &TBloco_D::WriteRegistroD001,
                    &TBloco_D::WriteRegistroD990, N);
  };
  const FEscreve F = [](int N) {
    return SemDados(&TBloco_F::PegaRegistroF001, &TBloco_F::WriteRegistroF001,
                    &TBloco_F::WriteRegistroF990, N);
  };
  const FEscreve I = [](int N) {
    return SemDados(&TBloco_I::RegistroI001, &TBloco_I::WriteRegistroI001,
                    &TBloco_I::WriteRegistroI990, N);
  };
  const FEscreve M = [](int N) {
    return SemDados(&TBloco_M::RegistroM001, &TBloco_M::WriteRegistroM001,
                    &TBloco_M::WriteRegistroM990, N);
  };
  const FEscreve P = [](int N) {
    return SemDados(&TBloco_P::RegistroP001, &TBloco_P::WriteRegistroP001,
                    &TBloco_P::WriteRegistroP990, N);
  };
  const struct {
    const char* Nome;
    // Refers to the function objects declared above, which live until the end of the test, so no
    // copy is made.
    const FEscreve& Escreve;
    int Aberturas;
    Linhas Esperadas;
  } Casos[] = {
      {"D", D, 1, {"|D001|1|", "|D990|2|"}},
      {"D duas vezes", D, 2, {"|D001|1|", "|D001|1|", "|D990|3|"}},
      {"F", F, 1, {"|F001|1|", "|F990|2|"}},
      {"I", I, 1, {"|I001|1|", "|I990|2|"}},
      {"I duas vezes", I, 2, {"|I001|1|", "|I990|2|"}},
      {"M", M, 1, {"|M001|1|", "|M990|2|"}},
      {"P", P, 1, {"|P001|1|", "|P990|2|"}},
      {"P duas vezes", P, 2, {"|P001|1|", "|P001|1|", "|P990|3|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const Linhas Escritas = C.Escreve(C.Aberturas);
    EXPECT_EQ(Escritas, C.Esperadas);
    EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  }
}

// Block F keeps its registers after writing. A second call repeats the opening and both F010
// lines, so the total goes from 1 + 2 + 1 = 4 to 2 * 3 + 1 = 7, unlike block C, which writes just
// what is new.
TEST(BlocosContribuicoes, BlocoFComEstabelecimentos) {
  const struct {
    int Chamadas;
    Linhas Esperadas;
  } Casos[] = {
      {1, {"|F001|0|", "|F010|11222333000181|", "|F010|00000000000000|", "|F990|4|"}},
      {2,
       {"|F001|0|", "|F010|11222333000181|", "|F010|00000000000000|", "|F001|0|",
        "|F010|11222333000181|", "|F010|00000000000000|", "|F990|7|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chamadas);
    TBloco_F B;
    TGeracaoBloco Geracao(B);
    B.CriaRegistroF010().CNPJ = "11222333000181";
    // A missing CNPJ is written as fourteen zeros and gives no message.
    B.CriaRegistroF010();
    for (int I = 0; I < C.Chamadas; ++I) B.WriteRegistroF001();
    B.WriteRegistroF990();
    const Linhas Escritas = Geracao.Linhas();
    EXPECT_EQ(Escritas, C.Esperadas);
    EXPECT_EQ(Geracao.Mensagens, SemMensagens);
    EXPECT_EQ(B.Contadores().Valor("F010"), 2 * C.Chamadas);
    EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  }

  TBloco_F B;
  TGeracaoBloco Geracao(B);
  // The last check digit is 0 where the valid number has 1. The number is reported and still
  // written as it was given.
  B.CriaRegistroF010().CNPJ = "11222333000180";
  B.WriteRegistroF001();
  EXPECT_EQ(Geracao.Linhas(), (Linhas{"|F001|0|", "|F010|11222333000180|"}));
  EXPECT_EQ(Geracao.Mensagens,
            Linhas{"(F-010) ESTABELECIMENTO: O CNPJ \"11222333000180\" digitado é inválido!"});
}

// M200 and M600 are written even when nothing was filled in. M350 depends on VL_TOT_FOL alone: 5
// in VL_TOT_BC does not bring it out, while one cent in VL_TOT_FOL does.
TEST(BlocosContribuicoes, BlocoMEscreveAsContribuicoesEAFolhaSoComValor) {
  const struct {
    const char* Nome;
    std::function<void(TRegistroM001&)> Preenche;
    Linhas Esperadas;
  } Casos[] = {
      {"nada preenchido",
       [](TRegistroM001&) {},
       {"|M001|0|", Zeros("M200", 12), Zeros("M600", 12), "|M990|4|"}},
      {"folha zerada com outros valores",
       [](TRegistroM001& R) { R.RegistroM350.VL_TOT_BC = Currency(5); },
       {"|M001|0|", Zeros("M200", 12), Zeros("M600", 12), "|M990|4|"}},
      {"folha de um centavo",
       [](TRegistroM001& R) { R.RegistroM350.VL_TOT_FOL = Currency::DeReal(0.01); },
       {"|M001|0|", Zeros("M200", 12), "|M350|0,01|0,00|0,00|0,00|0,00|", Zeros("M600", 12),
        "|M990|5|"}},
      {"contribuições preenchidas",
       [](TRegistroM001& R) {
         // The first and the last of the twelve values of M200, so the expected line fixes both
         // ends of the field order.
         R.RegistroM200.VL_TOT_CONT_NC_PER = Currency::DeReal(16.5);
         R.RegistroM200.VL_TOT_CONT_REC = Currency::DeReal(16.5);
         // These land in the eighth and ninth values of M600, after seven zeros.
         R.RegistroM600.VL_TOT_CONT_CUM_PER = Currency(76);
         R.RegistroM600.VL_RET_CUM = Currency(1);
         R.RegistroM350.VL_TOT_FOL = Currency(1000);
         R.RegistroM350.VL_TOT_BC = Currency(1000);
         R.RegistroM350.ALIQ_PIS_FOL = Currency(1);
         R.RegistroM350.VL_TOT_CONT_FOL = Currency(10);
       },
       {"|M001|0|", "|M200|16,50|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|16,50|",
        "|M350|1000,00|0,00|1000,00|1,00|10,00|",
        "|M600|0,00|0,00|0,00|0,00|0,00|0,00|0,00|76,00|1,00|0,00|0,00|0,00|", "|M990|5|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_M B;
    TGeracaoBloco Geracao(B);
    C.Preenche(B.RegistroM001());
    B.WriteRegistroM001();
    B.WriteRegistroM990();
    const Linhas Escritas = Geracao.Linhas();
    EXPECT_EQ(Escritas, C.Esperadas);
    EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
    EXPECT_EQ(B.Contadores().Valor("M200"), 1);
    // Four lines are the file without M350; a fifth one can just be the M350 itself.
    EXPECT_EQ(B.Contadores().Valor("M350"), C.Esperadas.size() > 4 ? 1 : 0);
    EXPECT_EQ(B.Contadores().Valor("M600"), 1);
  }
}
