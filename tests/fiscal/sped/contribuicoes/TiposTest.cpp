/*
 * Checks the PIS/COFINS code tables and the initial state of the SPED blocks against literal
 * expected values. The table cases pass codes or enum values through a conversion and compare
 * ordinals and text, with SCOPED_TRACE naming the case that fails. The block cases build fresh
 * objects, read their opening records, and create children with and without a 0140 parent. No
 * state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "fiscal/sped/contribuicoes/Bloco_0.h"
#include "fiscal/sped/contribuicoes/Bloco_C.h"
#include "fiscal/sped/contribuicoes/Bloco_D.h"
#include "fiscal/sped/contribuicoes/Bloco_F.h"
#include "fiscal/sped/contribuicoes/Bloco_I.h"
#include "fiscal/sped/contribuicoes/Bloco_M.h"
#include "fiscal/sped/contribuicoes/Bloco_P.h"
#include "fiscal/sped/contribuicoes/Tipos.h"

using namespace SPEDPisCofins;

TEST(TiposContribuicoes, VersaoDoLeiaute) {
  // Codes are not unique: vlVersao002 and vlVersao002A both give "002", so the text cannot be
  // mapped back to one version.
  const struct {
    TVEZuCodVer Versao;
    const char* Codigo;
  } Casos[] = {
      {vlVersao001, "001"}, {vlVersao002, "002"}, {vlVersao002A, "002"}, {vlVersao003, "003"},
      {vlVersao004, "004"}, {vlVersao005, "005"}, {vlVersao006, "006"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(CodVerToStr(C.Versao), C.Codigo);
  }
  // EVEZuException is caught first; with the handlers swapped, one derived from std::runtime_error
  // would pass as the plain exception expected here.
  try {
    CodVerToStr(static_cast<TVEZuCodVer>(7));
    FAIL() << "sem exceção";
  } catch (const EVEZuException&) {
    FAIL() << "deveria ser a exceção simples";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Valor informado inválido para ser convertido em TVEZuCodVer");
  }
}

TEST(TiposContribuicoes, CstDePisECofinsNosDoisSentidos) {
  const struct {
    const char* Codigo;
    // Ordinals skip the gaps between codes: "09" is 8, "49" is 9 and "50" is 10. Text that is not
    // exactly a code of the table, such as "5", "050" or " 50", gives 33 and is written back as
    // empty text.
    int Ordinal;
    const char* Escrito;
  } Casos[] = {
      {"01", 0, "01"},  {"09", 8, "09"},  {"49", 9, "49"},  {"50", 10, "50"},
      {"56", 16, "56"}, {"60", 17, "60"}, {"67", 24, "67"}, {"70", 25, "70"},
      {"75", 30, "75"}, {"98", 31, "98"}, {"99", 32, "99"}, {"5", 33, ""},
      {"050", 33, ""},  {"", 33, ""},     {"10", 33, ""},   {" 50", 33, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string("\"") + C.Codigo + "\"");
    const TEPCCstPis Pis = ConverteCodigoParaCstPis(C.Codigo);
    const TEPCCstCofins Cofins = ConverteCodigoParaCstCofins(C.Codigo);
    EXPECT_EQ(Pis, C.Ordinal);
    EXPECT_EQ(Cofins, C.Ordinal);
    EXPECT_EQ(CstPisParaCodigo(Pis), C.Escrito);
    EXPECT_EQ(CstCofinsParaCodigo(Cofins), C.Escrito);
  }
  // Ties the enumerator names to the codes, which the ordinals above do not do.
  EXPECT_EQ(ConverteCodigoParaCstPis("50"), stpis50);
  EXPECT_EQ(ConverteCodigoParaCstCofins("50"), stcofins50);
  // The bound is inclusive so that the empty value must survive the round trip too.
  for (int Ordinal = 0; Ordinal <= stpisVazio; ++Ordinal) {
    SCOPED_TRACE(Ordinal);
    const auto Pis = static_cast<TEPCCstPis>(Ordinal);
    const auto Cofins = static_cast<TEPCCstCofins>(Ordinal);
    EXPECT_EQ(ConverteCodigoParaCstPis(CstPisParaCodigo(Pis)), Pis);
    EXPECT_EQ(ConverteCodigoParaCstCofins(CstCofinsParaCodigo(Cofins)), Cofins);
  }
}

TEST(TiposContribuicoes, RegistrosDeAberturaNascemComDados) {
  TBloco_0 B0;
  TBloco_C BC;
  TBloco_D BD;
  TBloco_F BF;
  TBloco_I BI;
  TBloco_M BM;
  TBloco_P BP;
  EXPECT_EQ(B0.PegaRegistro0001Contrib().IND_MOV, imComDados);
  EXPECT_EQ(BC.PegaRegistroC001Contrib().IND_MOV, imComDados);
  EXPECT_EQ(BD.RegistroD001().IND_MOV, imComDados);
  EXPECT_EQ(BF.PegaRegistroF001().IND_MOV, imComDados);
  EXPECT_EQ(BI.RegistroI001().IND_MOV, imComDados);
  EXPECT_EQ(BM.RegistroM001().IND_MOV, imComDados);
  EXPECT_EQ(BP.RegistroP001().IND_MOV, imComDados);
  // Both changes move the block away from its initial state, so LimpaBloco has to undo them for
  // the checks to hold.
  BC.RegistroC001().IND_MOV = imSemDados;
  BC.CriaRegistroC010Contrib();
  BC.LimpaBloco();
  EXPECT_EQ(BC.RegistroC001().IND_MOV, imComDados);
  EXPECT_TRUE(BC.RegistroC001().RegistroC010.Vazia());
}

TEST(TiposContribuicoes, FilhoSemPaiNoBloco0LevantaEDeixaTudoComoEstava) {
  const struct {
    const char* Filho;
    void (*Cria)(TBloco_0&);
    size_t (*Quantos)(const TRegistro0140&);
  } Casos[] = {
      {"0150", [](TBloco_0& B) { B.CriaRegistro0150Contrib(); },
       [](const TRegistro0140& R) { return R.Registro0150.Count(); }},
      {"0190", [](TBloco_0& B) { B.CriaRegistro0190Contrib(); },
       [](const TRegistro0140& R) { return R.Registro0190.Count(); }},
      {"0200", [](TBloco_0& B) { B.CriaRegistro0200Contrib(); },
       [](const TRegistro0140& R) { return R.Registro0200.Count(); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Filho);
    TBloco_0 B;
    try {
      C.Cria(B);
      ADD_FAILURE() << "sem exceção";
    } catch (const EVEZuException&) {
      ADD_FAILURE() << "deveria ser a exceção simples";
    } catch (const std::runtime_error& E) {
      EXPECT_EQ(E.what(), "O registro " + std::string(C.Filho) +
                              " deve ser filho do registro 0140, e não existe nenhum 0140 pai!");
    }
    const TRegistro0140List& Lista = B.PegaRegistro0001Contrib().Registro0140;
    EXPECT_TRUE(Lista.Vazia());
    // With two parents present, the child must land in the last one, hence the counts 0 and 1.
    B.CriaRegistro0140Contrib();
    B.CriaRegistro0140Contrib();
    C.Cria(B);
    EXPECT_EQ(C.Quantos(Lista.Items(0)), 0u);
    EXPECT_EQ(C.Quantos(Lista.Items(1)), 1u);
  }
}
