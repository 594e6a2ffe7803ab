/*
 * Checks the enumeration texts and the parent-child lists of the Bloco_0, Bloco_E and Bloco_H
 * records. The Cria methods return a reference that the tests write through, and the Pega methods
 * and list lookups then read the stored record back. A child goes under the last parent created,
 * so the order of the Cria calls decides where it lands. A missing parent must raise an error and
 * leave the lists as they were.
 */
#include "fiscal/sped/icmsipi/Tipos.h"

#include <gtest/gtest.h>

#include <functional>

#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "fiscal/sped/icmsipi/Bloco_E.h"
#include "fiscal/sped/icmsipi/Bloco_H.h"

using namespace SPEDFiscal;

TEST(TiposICMSIPI, ConversoresDasEnumeracoes) {
  EXPECT_EQ(CodVerToStr(vlVersao001), "001");
  EXPECT_EQ(CodVerToStr(vlVersao010), "010");
  EXPECT_EQ(CodVerToStr(vlVersao018), "018");
  EXPECT_EQ(IndPerfilToStr(pfPerfilA), "A");
  EXPECT_EQ(IndPerfilToStr(pfPerfilD), "D");
  // A value with no profile letter gives an empty text, not an exception.
  EXPECT_EQ(IndPerfilToStr(static_cast<TEFDIndPerfil>(4)), "");
  EXPECT_EQ(IndMovToStr(imComDados), "0");
  EXPECT_EQ(IndMovToStr(imSemDados), "1");
}

TEST(TiposICMSIPI, RegistrosDeAberturaComecamSemDados) {
  TBloco_0 B0;
  TBloco_E BE;
  TBloco_H BH;
  EXPECT_EQ(B0.PegaRegistro0001().IND_MOV, imSemDados);
  EXPECT_EQ(BE.PegaRegistroE001().IND_MOV, imSemDados);
  EXPECT_EQ(BH.PegaRegistroH001().IND_MOV, imSemDados);
}

TEST(TiposICMSIPI, ListasCriamNoUltimoPaiEAchamItens) {
  TBloco_0 B;
  B.CriaRegistro0200().COD_ITEM = "ABC";
  B.CriaRegistro0200().COD_ITEM = "abcd";
  // No parent is named: the 0220 goes to the last 0200, "abcd" at index 1, so "ABC" at index 0
  // keeps an empty list.
  B.CriaRegistro0220().UNID_CONV = "CX";
  const TRegistro0200List& Itens = B.Registro0200();
  EXPECT_EQ(Itens.Count(), 2u);
  EXPECT_TRUE(Itens.Items(0).Registro0220.Vazia());
  EXPECT_EQ(Itens.Items(1).Registro0220.Items(0).UNID_CONV, "CX");
  EXPECT_TRUE(Itens.ExisteItem("ABC"));
  // "abc" differs from "ABC" in case and is also the start of "abcd"; "AB" is the start of "ABC".
  // Both must fail, so the search compares the whole code, case included.
  EXPECT_FALSE(Itens.ExisteItem("abc"));
  EXPECT_FALSE(Itens.ExisteItem("AB"));
  try {
    // With two items the valid indexes are 0 and 1, so 2 is the first one refused, and the message
    // carries it.
    Itens.Items(2);
    FAIL() << "sem exceção";
  } catch (const EListError& E) {
    EXPECT_STREQ(E.what(), "Índice de lista fora dos limites (2)");
  }
}

TEST(TiposICMSIPI, FilhoSemPaiLevantaErroENadaCria) {
  TBloco_0 B0;
  TBloco_H BH;
  TBloco_E BE;
  const struct {
    const char* Nome;
    std::function<void()> Prepara;
    std::function<void()> Cria;
    std::function<bool()> Inalterado;
    const char* Mensagem;
    bool DaFamilia;  // EVEZuSPEDFiscalException, else the plain exception
  } Casos[] = {
      {"0220", [] {}, [&] { B0.CriaRegistro0220(); },
       [&] { return B0.Registro0200().Vazia(); },
       "O registro 0220 deve ser filho do registro 0200, e não existe nenhum 0200 pai!", true},
      {"H010", [] {}, [&] { BH.CriaRegistroH010(); },
       [&] { return BH.PegaRegistroH001().RegistroH005.Vazia(); },
       "O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!", false},
      {"E116", [] {}, [&] { BE.CriaRegistroE116(); },
       [&] { return BE.PegaRegistroE001().RegistroE100.Vazia(); },
       "O registro E116 deve ser filho do registro E110, e não existe nenhum E110 pai!", false},
      {"E210", [] {}, [&] { BE.CriaRegistroE210(); },
       [&] { return BE.PegaRegistroE001().RegistroE200.Vazia(); },
       "O registro E210 deve ser filho do registro E200, e não existe nenhum E200 pai!", false},
      {"E250", [&] { BE.CriaRegistroE200(); }, [&] { BE.CriaRegistroE250(); },
       [&] { return BE.PegaRegistroE001().RegistroE200.Items(0).RegistroE210.Vazia(); },
       "O registro E250 deve ser filho do registro E210, e não existe nenhum E210 pai!", false},
      {"E310", [] {}, [&] { BE.CriaRegistroE310(); },
       [&] { return BE.PegaRegistroE001().RegistroE300.Vazia(); },
       "O registro E310 deve ser filho do registro E300, e não existe nenhum E300 pai!", false},
      {"E510", [] {}, [&] { BE.CriaRegistroE510(); },
       [&] { return BE.PegaRegistroE001().RegistroE500.Vazia(); },
       "O registro E510 deve ser filho do registro E500, e não existe nenhum E500 pai!", false},
      {"E520", [] {}, [&] { BE.CriaRegistroE520(); },
       [&] { return BE.PegaRegistroE001().RegistroE500.Vazia(); },
       "O registro E520 deve ser filho do registro E500, e não existe nenhum E500 pai!", false},
  };
  // The cases share the three blocks, so their order matters: E210 expects an empty E200 list and
  // must run before E250, whose preparation leaves an E200 in BE.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    C.Prepara();
    try {
      C.Cria();
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << "sem exceção";
    } catch (const EVEZuSPEDFiscalException& E) {
      EXPECT_TRUE(C.DaFamilia);
      EXPECT_STREQ(E.what(), C.Mensagem);
    } catch (const EVEZuException&) {
      ADD_FAILURE() << "exceção de outra classe";
    } catch (const std::runtime_error& E) {
      // Handlers are tried in order, so only an exception that is neither of the two classes above
      // arrives here.
      EXPECT_FALSE(C.DaFamilia);
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    EXPECT_TRUE(C.Inalterado());
  }
}

TEST(TiposICMSIPI, AvoAusenteLevantaErroDeIndice) {
  TBloco_E B;
  EXPECT_THROW(B.PegaRegistroE110(), EListError);
  // Without an E200 the failure is the index error; the E250 case above creates one first and gets
  // the message about the missing E210 instead.
  EXPECT_THROW(B.CriaRegistroE250(), EListError);
  EXPECT_TRUE(B.PegaRegistroE001().RegistroE200.Vazia());
  B.CriaRegistroE100();
  // The E100 alone is enough to reach its E110. The total is written before the E116 is added, and
  // must still be 7 afterwards.
  B.PegaRegistroE110().VL_TOT_DEBITOS = Currency(7);
  B.CriaRegistroE116().COD_OR = "000";
  const TRegistroE110& E110 = B.PegaRegistroE001().RegistroE100.Items(0).RegistroE110;
  EXPECT_EQ(E110.VL_TOT_DEBITOS, Currency(7));
  EXPECT_EQ(E110.RegistroE116.Items(0).COD_OR, "000");
}
