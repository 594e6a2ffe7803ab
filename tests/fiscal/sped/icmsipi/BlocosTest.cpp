/*
 * Drives the writers of blocks B, D, E, G, H, 1 and 9 directly, without the whole component, and
 * compares their buffers line by line. A test links the block to a block 0 where one is needed,
 * sets the period, version, profile and UF, creates records from parent to child, and then calls
 * the opening register, which writes the records below it. The closing register adds the line
 * total. Several tests also pass the buffer to ConfereLeiaute, which checks it against the layout
 * tables, so the expected strings are not the only measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "fiscal/sped/icmsipi/Bloco_1.h"
#include "fiscal/sped/icmsipi/Bloco_9.h"
#include "fiscal/sped/icmsipi/Bloco_B.h"
#include "fiscal/sped/icmsipi/Bloco_D.h"
#include "fiscal/sped/icmsipi/Bloco_E.h"
#include "fiscal/sped/icmsipi/Bloco_G.h"
#include "fiscal/sped/icmsipi/Bloco_H.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

using namespace SPEDFiscal;

namespace {

using Linhas = std::vector<std::string>;

// Block 0 as the other blocks read it, with the writer's period.
void Prepara(TBloco_0& B0, TVEZuSPED& Bloco, TDateTime Inicio, TDateTime Fim,
             TEFDCodVer Versao, TEFDIndPerfil Perfil = pfPerfilA, const char* UF = "SP") {
  // The period goes to the block itself, while version, profile and UF go to block 0. The pointer
  // between the two is not set here: the caller has to assign B.Bloco_0.
  ConfiguraBloco(Bloco, Inicio, Fim);
  B0.PegaRegistro0000().COD_VER = Versao;
  B0.PegaRegistro0000().IND_PERFIL = Perfil;
  B0.PegaRegistro0000().UF = UF;
}

std::vector<std::string> ConfereLeiaute(const TBloco_0& B0, const TVEZuSPED& Bloco) {
  const TRegistro0000& R = B0.Registro0000();
  // The enum value plus one is what the layout check receives as the version, so ordinal 13 is
  // checked as version 14. The dates come from the block, since Prepara puts none in register
  // 0000.
  return ConfereTextoSPED(JuntaLinhas(Bloco.Linhas()), LeiauteICMSIPI(),
                          {R.COD_VER + 1, IndPerfilToStr(R.IND_PERFIL), Bloco.DT_INI, Bloco.DT_FIN});
}

}  // namespace

// A block nobody filled must still give an opening line with indicator 1 and a closing line that
// counts both.
TEST(BlocosSemDados, AberturaEEncerramento) {
  TBloco_0 B0;
  const struct {
    const char* Nome;
    // Returns the lines by value, because each block lives only inside its lambda.
    std::function<Linhas()> Escreve;
    Linhas Esperadas;
  } Casos[] = {
      {"B",
       [&] {
         TBloco_B B;
         B.Bloco_0 = &B0;
         ConfiguraComoComponente(B);
         B.WriteRegistroB001();
         B.WriteRegistroB990();
         return B.Linhas();
       },
       {"|B001|1|", "|B990|2|"}},
      {"D",
       [] {
         TBloco_D B;
         ConfiguraComoComponente(B);
         B.WriteRegistroD001();
         B.WriteRegistroD990();
         return B.Linhas();
       },
       {"|D001|1|", "|D990|2|"}},
      {"E",
       [&] {
         TBloco_E B;
         B.Bloco_0 = &B0;
         ConfiguraComoComponente(B);
         B.WriteRegistroE001();
         B.WriteRegistroE990();
         return B.Linhas();
       },
       {"|E001|1|", "|E990|2|"}},
      {"G",
       [] {
         TBloco_G B;
         ConfiguraComoComponente(B);
         B.WriteRegistroG001();
         B.WriteRegistroG990();
         return B.Linhas();
       },
       {"|G001|1|", "|G990|2|"}},
      {"G com IND_MOV 0",
       [] {
         TBloco_G B;
         ConfiguraComoComponente(B);
         // The indicator is written as set even though the block has no records, and the total
         // stays at 2.
         B.PegaRegistroG001().IND_MOV = imComDados;
         B.WriteRegistroG001();
         B.WriteRegistroG990();
         return B.Linhas();
       },
       {"|G001|0|", "|G990|2|"}},
      {"H",
       [&] {
         TBloco_H B;
         B.Bloco_0 = &B0;
         ConfiguraComoComponente(B);
         B.WriteRegistroH001();
         B.WriteRegistroH990();
         return B.Linhas();
       },
       {"|H001|1|", "|H990|2|"}},
      {"1",
       [&] {
         TBloco_1 B;
         B.Bloco_0 = &B0;
         ConfiguraComoComponente(B);
         B.WriteRegistro1001();
         B.WriteRegistro1990();
         return B.Linhas();
       },
       {"|1001|1|", "|1990|2|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(C.Escreve(), C.Esperadas);
  }
}

TEST(Bloco9, ContaAsLinhasDoBloco) {
  TBloco_9 B;
  ConfiguraComoComponente(B);
  // A reference to the block's own list, so the entries added below are the ones
  // WriteRegistros9900 writes.
  TRegistro9900List& Lista = B.PegaRegistro9900();
  const auto Entrada = [&](const char* Registro, int64_t Quantidade) {
    TRegistro9900& R = Lista.New();
    R.REG_BLC = Registro;
    R.QTD_REG_BLC = Quantidade;
  };
  Entrada("0000", 1);
  Entrada("0001", 1);
  Entrada("0990", 1);
  Entrada("9001", 1);
  // The entry for 9900 has to count itself and the two still to come. Four entries are in the list
  // at this point, so 4 + 1 + 2 = 7, which is the final length of the list. Adding or removing an
  // entry after this one means changing the 2.
  Entrada("9900", static_cast<int64_t>(Lista.Count()) + 1 + 2);
  Entrada("9990", 1);
  Entrada("9999", 1);
  const int64_t N = static_cast<int64_t>(Lista.Count());
  B.WriteRegistro9001();
  B.WriteRegistros9900();
  B.WriteRegistro9990();
  B.PegaRegistro9999().QTD_LIN = 3 + B.PegaRegistro9990().QTD_LIN_9;
  B.WriteRegistro9999();
  // N lines of 9900 plus 9001, 9990 and 9999. The total therefore includes the 9999 line before it
  // is written: 7 + 3 = 10.
  EXPECT_EQ(B.PegaRegistro9990().QTD_LIN_9, N + 3);
  EXPECT_EQ(B.Linhas(), (Linhas{"|9001|0|", "|9900|0000|1|", "|9900|0001|1|", "|9900|0990|1|",
                                "|9900|9001|1|", "|9900|9900|7|", "|9900|9990|1|",
                                "|9900|9999|1|", "|9990|10|", "|9999|13|"}));

  // Clearing empties the buffer, the list and the total, but the indicator remains at imComDados.
  // Block 9 starts out that way, unlike the other blocks here, which open as empty unless told
  // otherwise.
  B.LimpaBloco();
  EXPECT_TRUE(B.Linhas().empty());
  EXPECT_TRUE(B.PegaRegistro9900().Vazia());
  EXPECT_EQ(B.PegaRegistro9990().QTD_LIN_9, 0);
  EXPECT_EQ(B.PegaRegistro9001().IND_MOV, imComDados);
}

// For a UF other than DF the writer overrides the indicator, and the change is visible in the
// record afterwards, not just in the line. DF keeps whatever was set.
TEST(BlocoB, SoODistritoFederalTemDados) {
  const struct {
    const char* UF;
    TEFDIndMov Dado;
    const char* Linha;
    TEFDIndMov Depois;
  } Casos[] = {
      {"SP", imComDados, "|B001|1|", imSemDados},
      {"SP", imSemDados, "|B001|1|", imSemDados},
      {"DF", imComDados, "|B001|0|", imComDados},
      {"DF", imSemDados, "|B001|1|", imSemDados},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + std::to_string(C.Dado));
    TBloco_0 B0;
    TBloco_B B;
    B.Bloco_0 = &B0;
    Prepara(B0, B, EncodeDate(2019, 1, 1), EncodeDate(2019, 1, 31), vlVersao013, pfPerfilA, C.UF);
    B.PegaRegistroB001().IND_MOV = C.Dado;
    B.WriteRegistroB001();
    B.WriteRegistroB001();  // once per generation
    B.WriteRegistroB990();
    // The total of 2 shows that the repeated call added neither a line nor a count.
    EXPECT_EQ(B.Linhas(), (Linhas{C.Linha, "|B990|2|"}));
    EXPECT_EQ(B.PegaRegistroB001().IND_MOV, C.Depois);
  }
}

TEST(BlocoD, EventosEmVoltaDoD100) {
  TBloco_D B;
  ConfiguraComoComponente(B);
  int Antes = 0, Depois = 0;
  // The handler leaves out the closing pipe and the writer adds it, giving |ANTES|.
  B.OnBeforeWriteRegistroD100 = [&](std::string& L) { ++Antes, L = "|ANTES"; };
  // An empty text must add no line at all, not even a blank one.
  B.OnAfterWriteRegistroD100 = [&](std::string& L) { ++Depois, L = ""; };
  // No D100 record is created in this test, so the event for the line itself must stay silent
  // while the ones around it fire.
  B.OnWriteRegistroD100 = [](std::string&) { FAIL() << "D100 não existe"; };
  B.WriteRegistroD001();
  B.WriteRegistroD990();
  // With the block marked as empty, the writer does not get as far as the D100 events.
  EXPECT_EQ(Antes + Depois, 0);
  EXPECT_EQ(B.Linhas(), (Linhas{"|D001|1|", "|D990|2|"}));

  // Clearing allows a second generation on the same object. The handlers stay attached, as the
  // counts of 1 below show.
  B.LimpaBloco();
  B.PegaRegistroD001().IND_MOV = imComDados;
  B.WriteRegistroD001();
  B.WriteRegistroD990();
  EXPECT_EQ(Antes, 1);
  EXPECT_EQ(Depois, 1);
  // Three lines are in the buffer but D990 says 2: text added by an event is not counted.
  EXPECT_EQ(B.Linhas(), (Linhas{"|D001|0|", "|ANTES|", "|D990|2|"}));
  EXPECT_EQ(B.Contadores().Valor("D100"), 0);
}

// H005 gains the reason field and H010 gains VL_ITEM_IR at different points, so the rows sit in
// pairs on either side of each change: profile A against D in version 004, June against July 2012
// in version 005, and December 2014 against January 2015.
TEST(BlocoH, LeiauteDoInventario) {
  const std::string H010Antigo = "|H010|A1|UN|2,000|10,500000|21,00|0||||";
  const std::string H010Novo = "|H010|A1|UN|2,000|10,500000|21,00|0||||21,00|";
  const struct {
    const char* Nome;
    TDateTime Inicio, Fim;
    TEFDCodVer Versao;
    TEFDIndPerfil Perfil;
    std::string H005, H010;
  } Casos[] = {
      {"versão 004 perfil D", EncodeDate(2011, 1, 1), EncodeDate(2011, 1, 31), vlVersao004,
       pfPerfilD, "|H005|31122010|42,00|05|", H010Antigo},
      {"versão 004 perfil A", EncodeDate(2011, 1, 1), EncodeDate(2011, 1, 31), vlVersao004,
       pfPerfilA, "|H005|31122010|42,00|", H010Antigo},
      {"versão 005 até 2012-06-30", EncodeDate(2012, 6, 1), EncodeDate(2012, 6, 30),
       vlVersao005, pfPerfilA, "|H005|31122010|42,00|", H010Antigo},
      {"versão 005 em 2012-07", EncodeDate(2012, 7, 1), EncodeDate(2012, 7, 31), vlVersao005,
       pfPerfilA, "|H005|31122010|42,00|02|", H010Antigo},
      {"2014-12", EncodeDate(2014, 12, 1), EncodeDate(2014, 12, 31), vlVersao008, pfPerfilB,
       "|H005|31122010|42,00|02|", H010Antigo},
      {"2015-01", EncodeDate(2015, 1, 1), EncodeDate(2015, 1, 31), vlVersao009, pfPerfilB,
       "|H005|31122010|42,00|02|", H010Novo},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B0;
    TBloco_H B;
    B.Bloco_0 = &B0;
    Prepara(B0, B, C.Inicio, C.Fim, C.Versao, C.Perfil);
    B.PegaRegistroH001().IND_MOV = imComDados;
    TRegistroH005& H005 = B.CriaRegistroH005();
    H005.DT_INV = EncodeDate(2010, 12, 31);
    H005.VL_INV = Currency(42);
    // Written as 02 in the rows from July 2012 on. Version 004 with profile D expects 05 in spite
    // of this value, and the rows without the field ignore it.
    H005.MOT_INV = miMudancaTributacao;
    // Two identical items of 21,00 make up the 42,00 of the H005, and both must be written.
    for (int I = 0; I < 2; ++I) {
      TRegistroH010& H010 = B.CriaRegistroH010();
      H010.COD_ITEM = "A1";
      H010.UNID = "UN";
      H010.QTD = Exato("2");
      H010.VL_UNIT = Exato("10.5");
      H010.VL_ITEM = Currency(21);
      // Filled in every row, so the older layouts also prove that they leave it out.
      H010.VL_ITEM_IR = Exato("21");
    }
    B.WriteRegistroH001();
    B.WriteRegistroH990();
    // H001, one H005, two H010 and H990 itself make 5.
    EXPECT_EQ(B.Linhas(), (Linhas{"|H001|0|", C.H005, C.H010, C.H010, "|H990|5|"}));
    EXPECT_EQ(B.PegaRegistroH990().QTD_LIN_H, 5);
    EXPECT_EQ(B.Contadores().Valor("H005"), 1);
    EXPECT_EQ(B.Contadores().Valor("H010"), 2);
    EXPECT_EQ(ConfereLeiaute(B0, B), SemFalhas);
  }
}

TEST(BlocoH, MotivoForaDaListaSaiComo01) {
  TBloco_0 B0;
  TBloco_H B;
  B.Bloco_0 = &B0;
  Prepara(B0, B, EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  B.PegaRegistroH001().IND_MOV = imComDados;
  B.CriaRegistroH005().MOT_INV = miControleMercadoriasST;
  // A value the writer has no code for falls back to 01 instead of raising an error. The date and
  // amount left unset give an empty field and 0,00.
  B.CriaRegistroH005().MOT_INV = static_cast<TEFDMotInv>(9);
  B.WriteRegistroH001();
  EXPECT_EQ(B.Linhas(), (Linhas{"|H001|0|", "|H005||0,00|06|", "|H005||0,00|01|"}));
}

namespace {

// Also fills the E250, which therefore has to bind to a TRegistroE116 reference. Only the origin
// differs between the two uses: opJusticaFederal is written as 1 and opNenhum as an empty field.
void PreencheObrigacao(TRegistroE116& R, TOrigemProcesso Origem) {
  R.COD_OR = "000";
  R.VL_OR = Currency::DeTexto("150.5");
  R.DT_VCTO = EncodeDate(2017, 2, 9);
  R.COD_REC = "046-2";
  R.NUM_PROC = "123";
  R.IND_PROC = Origem;
  R.PROC = "Processo";
  R.MES_REF = "012017";
}

}  // namespace

TEST(BlocoE, UmE100SozinhoTemSeuE110) {
  TBloco_0 B0;
  TBloco_E B;
  B.Bloco_0 = &B0;
  Prepara(B0, B, EncodeDate(2017, 1, 1), EncodeDate(2017, 1, 31), vlVersao011);
  B.PegaRegistroE001().IND_MOV = imComDados;
  // No E110 is created anywhere in this test. The E100 brings its own, which is written with
  // fourteen zero amounts and counted like any other record.
  TRegistroE100& E100 = B.CriaRegistroE100();
  // Taken from the block, so Prepara has to run first.
  E100.DT_INI = B.DT_INI;
  E100.DT_FIN = B.DT_FIN;
  B.WriteRegistroE001();
  B.WriteRegistroE990();
  EXPECT_EQ(B.Linhas(),
            (Linhas{"|E001|0|", "|E100|01012017|31012017|",
                    "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                    "|E990|4|"}));
  EXPECT_EQ(B.Contadores().Valor("E100"), 1);
  EXPECT_EQ(B.Contadores().Valor("E110"), 1);
  EXPECT_EQ(ConfereLeiaute(B0, B), SemFalhas);
}

TEST(BlocoE, LeiauteConformeVersaoEPeriodo) {
  // Version 003 ends with one empty field after Processo. From 004 on MES_REF follows it, although
  // PreencheObrigacao sets the month in every version.
  const std::string E116v3 = "|E116|000|150,50|09022017|046-2|123|1|Processo||";
  const std::string E250v4 = "|E250|000|150,50|09022017|046-2|123||Processo||012017|";
  const struct {
    const char* Nome;
    TEFDCodVer Versao;
    TDateTime Fim;
    Linhas Esperadas;
    // E300 and E310 are the expected counters, and QtdLin is the number of lines the two add to
    // the block total.
    int E300, E310, QtdLin;
  } Casos[] = {
      {"versão 002: sem E116 nem E250", vlVersao002, EncodeDate(2016, 12, 31),
       {"|E200|MG|01122016|31122016|", "|E500|0|01122016|31122016|"}, 0, 0, 0},
      {"versão 003: E116 com nove campos", vlVersao003, EncodeDate(2016, 12, 31),
       {E116v3, "|E200|MG|01122016|31122016|",
        "|E250|000|150,50|09022017|046-2|123||Processo||", "|E500|0|01122016|31122016|"},
       0, 0, 0},
      {"versão 004: E116 com MES_REF", vlVersao004, EncodeDate(2016, 12, 31),
       {"|E116|000|150,50|09022017|046-2|123|1|Processo||012017|",
        "|E200|MG|01122016|31122016|", E250v4, "|E500|0|01122016|31122016|"},
       0, 0, 0},
      {"versão 009: sem E300", vlVersao009, EncodeDate(2016, 12, 31),
       {"|E116|000|150,50|09022017|046-2|123|1|Processo||012017|",
        "|E200|MG|01122016|31122016|", E250v4, "|E500|0|01122016|31122016|"},
       0, 0, 0},
      {"versão 010 até 2016-12-31: E310 com 14 campos", vlVersao010, EncodeDate(2016, 12, 31),
       {"|E116|000|150,50|09022017|046-2|123|1|Processo||012017|",
        "|E200|MG|01122016|31122016|", E250v4, "|E300|BA|01122016|31122016|",
        "|E310|1|1,00|2,00|3,00|4,00|5,00|6,00|7,00|8,00|9,00|10,00|11,00|12,00|",
        "|E500|0|01122016|31122016|"},
       1, 1, 2},
      {"versão 011 depois de 2016: E310 com 22 campos", vlVersao011, EncodeDate(2017, 1, 31),
       {"|E116|000|150,50|09022017|046-2|123|1|Processo||012017|",
        "|E200|MG|01122016|31122016|", E250v4, "|E300|BA|01122016|31122016|",
        "|E310|1|1,00|2,00|3,00|5,00|7,00|8,00|9,00|14,00|15,00|12,00|16,00|4,00|20,00|6,00|"
        "19,00|13,00|21,00|17,00|18,00|22,00|",
        "|E500|0|01122016|31122016|"},
       1, 1, 2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_0 B0;
    TBloco_E B;
    B.Bloco_0 = &B0;
    // The end date varies along with the version: the long E310 is expected only in the row whose
    // period ends after 2016.
    Prepara(B0, B, EncodeDate(2016, 12, 1), C.Fim, C.Versao);
    B.PegaRegistroE001().IND_MOV = imComDados;
    B.CriaRegistroE100();
    PreencheObrigacao(B.CriaRegistroE116(), opJusticaFederal);
    TRegistroE200& E200 = B.CriaRegistroE200();
    E200.UF = "MG";
    E200.DT_INI = EncodeDate(2016, 12, 1);
    E200.DT_FIN = EncodeDate(2016, 12, 31);
    B.CriaRegistroE210().IND_MOV_ST = mstComOperacaoST;
    PreencheObrigacao(B.CriaRegistroE250(), opNenhum);
    TRegistroE300& E300 = B.CriaRegistroE300();
    E300.UF = "BA";
    E300.DT_INI = E200.DT_INI;
    E300.DT_FIN = E200.DT_FIN;
    TRegistroE310& E310 = B.CriaRegistroE310();
    E310.IND_MOV_FCP_DIFAL = idComOperacaoDifal;
    // Numbers the 22 amounts so that each value in the expected line identifies its field. The
    // first twelve are in the order of the short E310, which reads 1,00 to 12,00. The long one
    // writes twenty in another order: VL_TOT_DEB_FCP, number 4, comes right after number 16, and
    // numbers 10 and 11, VL_RECOL and VL_SLD_CRED_TRANSPORTAR, do not appear. Reordering this list
    // changes both expected lines.
    int V = 0;
    for (Currency* Campo :
         {&E310.VL_SLD_CRED_ANT_DIFAL, &E310.VL_TOT_DEBITOS_DIFAL, &E310.VL_OUT_DEB_DIFAL,
          &E310.VL_TOT_DEB_FCP, &E310.VL_TOT_CREDITOS_DIFAL, &E310.VL_TOT_CRED_FCP,
          &E310.VL_OUT_CRED_DIFAL, &E310.VL_SLD_DEV_ANT_DIFAL, &E310.VL_DEDUCOES_DIFAL,
          &E310.VL_RECOL, &E310.VL_SLD_CRED_TRANSPORTAR, &E310.DEB_ESP_DIFAL,
          &E310.VL_SLD_DEV_ANT_FCP, &E310.VL_RECOL_DIFAL, &E310.VL_SLD_CRED_TRANSPORTAR_DIFAL,
          &E310.VL_SLD_CRED_ANT_FCP, &E310.VL_RECOL_FCP, &E310.VL_SLD_CRED_TRANSPORTAR_FCP,
          &E310.VL_OUT_CRED_FCP, &E310.VL_OUT_DEB_FCP, &E310.VL_DEDUCOES_FCP, &E310.DEB_ESP_FCP})
      *Campo = Currency(++V);
    TRegistroE500& E500 = B.CriaRegistroE500();
    E500.DT_INI = E200.DT_INI;
    E500.DT_FIN = E200.DT_FIN;

    B.WriteRegistroE001();
    // A copy, because lines are removed from it below while ConfereLeiaute still needs the full
    // buffer.
    Linhas Escritas = B.Linhas();
    // Stops the test before the index and the erase below could run past the end of a short
    // buffer.
    ASSERT_GE(Escritas.size(), 4u);
    EXPECT_EQ(Escritas[1], "|E100|||");
    Escritas.erase(Escritas.begin(), Escritas.begin() + 3);  // E001, E100, E110
    // The zeroed E210 is the same in all versions and is left out of the table. One written
    // differently would stay in and fail the comparison, and a missing one is caught by its
    // counter below.
    Escritas.erase(std::remove(Escritas.begin(), Escritas.end(),
                               "|E210|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                               "0,00|0,00|"),
                   Escritas.end());
    EXPECT_EQ(Escritas, C.Esperadas);
    const bool ComObrigacoes = C.Versao >= vlVersao003;
    EXPECT_EQ(B.Contadores().Valor("E116"), ComObrigacoes ? 1 : 0);
    EXPECT_EQ(B.Contadores().Valor("E250"), ComObrigacoes ? 1 : 0);
    EXPECT_EQ(B.Contadores().Valor("E210"), 1);
    EXPECT_EQ(B.Contadores().Valor("E300"), C.E300);
    EXPECT_EQ(B.Contadores().Valor("E310"), C.E310);
    // The total already follows the lines written, without WriteRegistroE990 being called. Version
    // 011 gives 6 + 2 + 2 = 10.
    EXPECT_EQ(B.PegaRegistroE990().QTD_LIN_E,
              6 + 2 * ComObrigacoes + C.QtdLin);  // E001 E100 E110 E200 E210 E500
    EXPECT_EQ(ConfereLeiaute(B0, B), SemFalhas);
  }
}

TEST(BlocoE, IPI) {
  TBloco_0 B0;
  TBloco_E B;
  B.Bloco_0 = &B0;
  Prepara(B0, B, EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  B.PegaRegistroE001().IND_MOV = imComDados;
  TRegistroE500& E500 = B.CriaRegistroE500();
  // Written as 1, followed by two empty fields for the dates left unset.
  E500.IND_APUR = iaDecendial;
  TRegistroE510& E510 = B.CriaRegistroE510();
  E510.CFOP = "5101";
  E510.CST_IPI = "50";
  E510.VL_CONT_IPI = Currency(110);
  E510.VL_BC_IPI = Currency(100);
  E510.VL_IPI = Currency(10);
  // Five characters on purpose: the field holds four, so 5102 is written.
  B.CriaRegistroE510().CFOP = "51020";
  B.CriaRegistroE520().VL_DEB_IPI = Currency(10);
  B.WriteRegistroE001();
  B.WriteRegistroE990();
  // The E520 amount lands in the second of seven fields. The total of 6 is made up of E001, E500,
  // two E510, E520 and E990.
  EXPECT_EQ(B.Linhas(), (Linhas{"|E001|0|", "|E500|1|||", "|E510|5101|50|110,00|100,00|10,00|",
                                "|E510|5102||0,00|0,00|0,00|",
                                "|E520|0,00|10,00|0,00|0,00|0,00|0,00|0,00|", "|E990|6|"}));
  EXPECT_EQ(B.Contadores().Valor("E500"), 1);
  EXPECT_EQ(B.Contadores().Valor("E510"), 2);
  EXPECT_EQ(B.Contadores().Valor("E520"), 1);
  EXPECT_EQ(ConfereLeiaute(B0, B), SemFalhas);
}

TEST(BlocoE, EventosDoE990) {
  TBloco_0 B0;
  TBloco_E B;
  B.Bloco_0 = &B0;
  ConfiguraComoComponente(B);
  B.OnBeforeWriteRegistroE990 = [](std::string& L) { L = "|ANTES"; };
  // The handler sees the line before its closing pipe is added, so appending |X gives |E990|2|X|
  // with no empty field in between.
  B.OnWriteRegistroE990 = [](std::string& L) { L += "|X"; };
  // The outer spaces are trimmed, but the closing pipe is added even after an existing one, hence
  // |DEPOIS||.
  B.OnAfterWriteRegistroE990 = [](std::string& L) { L = " |DEPOIS| "; };
  B.WriteRegistroE001();
  B.WriteRegistroE990();
  EXPECT_EQ(B.Linhas(), (Linhas{"|E001|1|", "|ANTES|", "|E990|2|X|", "|DEPOIS||"}));
  // The two lines from the events are left out of the total.
  EXPECT_EQ(B.PegaRegistroE990().QTD_LIN_E, 2);
}

TEST(BlocoE, LimpaBlocoRecomecaOModelo) {
  TBloco_0 B0;
  TBloco_E B;
  B.Bloco_0 = &B0;
  Prepara(B0, B, EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), vlVersao014);
  B.PegaRegistroE001().IND_MOV = imComDados;
  B.CriaRegistroE100();
  B.WriteRegistroE001();
  B.WriteRegistroE990();
  // Besides the buffer, counters and total, this must drop the E100 and reset the indicator, so
  // the second generation below opens as empty with |E001|1|.
  B.LimpaBloco();
  EXPECT_TRUE(B.Linhas().empty());
  EXPECT_EQ(B.Contadores().Valor("E100"), 0);
  EXPECT_EQ(B.PegaRegistroE990().QTD_LIN_E, 0);
  B.WriteRegistroE001();
  B.WriteRegistroE990();
  EXPECT_EQ(B.Linhas(), (Linhas{"|E001|1|", "|E990|2|"}));
}

// The questionnaire grows at its end: nine answers in version 012, twelve in 013 and thirteen in
// 014.
TEST(Bloco1, QuestionarioConformeAVersao) {
  const struct {
    TEFDCodVer Versao;
    const char* Linha;
  } Casos[] = {
      {vlVersao012, "|1010|N|N|N|N|N|N|N|N|N|"},
      {vlVersao013, "|1010|N|N|N|N|N|N|N|N|N|N|N|N|"},
      {vlVersao014, "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(CodVerToStr(C.Versao));
    TBloco_0 B0;
    TBloco_1 B;
    B.Bloco_0 = &B0;
    Prepara(B0, B, EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31), C.Versao);
    B.PegaRegistro1001().IND_MOV = imComDados;
    TRegistro1010& R = B.CriaRegistro1010();
    // All thirteen answers are filled in for each version, so the shorter lines show that the
    // writer cuts the extra ones. As every answer is N, the order of the fields is not tested
    // here.
    for (std::string* Campo : {&R.IND_EXP, &R.IND_CCRF, &R.IND_COMB, &R.IND_USINA, &R.IND_VA,
                               &R.IND_EE, &R.IND_CART, &R.IND_FORM, &R.IND_AER, &R.IND_GIAF1,
                               &R.IND_GIAF3, &R.IND_GIAF4, &R.IND_REST_RESSARC_COMPL_ICMS})
      *Campo = "N";
    B.WriteRegistro1001();
    B.WriteRegistro1990();
    EXPECT_EQ(B.Linhas(), (Linhas{"|1001|0|", C.Linha, "|1990|3|"}));
    EXPECT_EQ(B.Contadores().Valor("1010"), 1);
    EXPECT_EQ(ConfereLeiaute(B0, B), SemFalhas);
  }
}
