/*
 * Checks the lines the block K writer leaves in its buffer, the checks that stop it halfway, and
 * what happens when a child record is created without a parent. Each case takes a fresh component
 * for January 2023 in a given layout version and works on its TBloco_K. PreencheProducao builds a
 * valid record tree, which the table cases then alter. WriteRegistroK001 writes the opening line
 * and the whole tree below it, and WriteRegistroK990 closes with the total. The Cria methods take
 * no parent argument, so records have to be created from parent to child.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fiscal/sped/icmsipi/AuxiliarComponente.h"

using namespace SPEDFiscal;

namespace {

using Linhas = std::vector<std::string>;

// January 2023 is also the period given to the component, so dates that must fall outside it are
// spelled out with EncodeDate instead.
TDateTime Dia(int D) { return EncodeDate(2023, 1, D); }

// One period with a stock item, an order with its input and a production by
// third parties with its input; every check passes.
void PreencheProducao(TBloco_K& B) {
  B.PegaRegistroK001().IND_MOV = imComDados;
  B.PegaRegistroK010().IND_TP_LEIAUTE = tlCompleto;
  TRegistroK100& Periodo = B.CriaRegistroK100();
  Periodo.DT_INI = Dia(1);
  Periodo.DT_FIN = Dia(31);
  TRegistroK200& Estoque = B.CriaRegistroK200();
  // Has to equal DT_FIN of the K100, otherwise the K200 check stops the writing.
  Estoque.DT_EST = Dia(31);
  Estoque.COD_ITEM = "P1";
  Estoque.QTD = Exato("1.5");
  TRegistroK230& Ordem = B.CriaRegistroK230();
  Ordem.DT_INI_OP = Dia(2);
  Ordem.DT_FIN_OP = Dia(20);
  Ordem.COD_DOC_OP = "OP1";
  Ordem.COD_ITEM = "P1";
  // The same 1.5 as in K200 comes out here as 1,500 in version 012 and as 1,500000 from 016 on,
  // while K200 keeps three decimals in all the cases below.
  Ordem.QTD_ENC = Exato("1.5");
  // Two inputs, so that a check failing on the second one can show the first already in the
  // buffer.
  for (const char* Insumo : {"M1", "M2"}) {
    TRegistroK235& R = B.CriaRegistroK235();
    R.DT_SAIDA = Dia(2);
    R.COD_ITEM = Insumo;
    R.QTD = Exato("0.25");
  }
  TRegistroK250& Terceiros = B.CriaRegistroK250();
  // Day 25 matters to the K250 case, which pulls DT_FIN back to day 24 and so leaves this date one
  // day outside the period.
  Terceiros.DT_PROD = Dia(25);
  Terceiros.COD_ITEM = "P1";
  Terceiros.QTD = Exato("2");
  TRegistroK255& Consumo = B.CriaRegistroK255();
  Consumo.DT_CONS = Dia(24);
  Consumo.COD_ITEM = "M1";
  Consumo.QTD = Exato("1");
  Consumo.COD_INS_SUBST = "M9";
}

// K990 carries the number of lines, so it has to be written last. The lines are returned as a copy
// that outlives the component.
Linhas Escreve(TBloco_K& B) {
  B.WriteRegistroK001();
  B.WriteRegistroK990();
  return B.Linhas();
}

}  // namespace

TEST(BlocoK, SemDados) {
  TComponenteTeste T(Dia(1), Dia(31), vlVersao017);
  // K990 counts itself, which gives 2 for a block holding only its opening and closing lines.
  EXPECT_EQ(Escreve(T.C.EscritorBlocoK()), (Linhas{"|K001|1|", "|K990|2|"}));
}

TEST(BlocoK, LinhasConformeVersaoELeiaute) {
  // The total of 10 includes K001 and K990. The K235 lines end in an empty field because only the
  // K255 fills COD_INS_SUBST.
  const Linhas Completo = {"|K001|0|",
                           "|K010|1|",
                           "|K100|01012023|31012023|",
                           "|K200|31012023|P1|1,500|0||",
                           "|K230|02012023|20012023|OP1|P1|1,500000|",
                           "|K235|02012023|M1|0,250000||",
                           "|K235|02012023|M2|0,250000||",
                           "|K250|25012023|P1|2,000000|",
                           "|K255|24012023|M1|1,000000|M9|",
                           "|K990|10|"};
  const struct {
    const char* Nome;
    TEFDCodVer Versao;
    TEFDIndTpLeiaute Leiaute;
    Linhas Esperadas;
  } Casos[] = {
      {"versão 012: sem K010, quantidades com três decimais",
       vlVersao012,
       tlCompleto,
       {"|K001|0|", "|K100|01012023|31012023|", "|K200|31012023|P1|1,500|0||",
        "|K230|02012023|20012023|OP1|P1|1,500|", "|K235|02012023|M1|0,250||",
        "|K235|02012023|M2|0,250||", "|K250|25012023|P1|2,000|", "|K255|24012023|M1|1,000|M9|",
        "|K990|9|"}},
      {"versão 016: sem K010",
       vlVersao016,
       tlCompleto,
       {"|K001|0|", "|K100|01012023|31012023|", "|K200|31012023|P1|1,500|0||",
        "|K230|02012023|20012023|OP1|P1|1,500000|", "|K235|02012023|M1|0,250000||",
        "|K235|02012023|M2|0,250000||", "|K250|25012023|P1|2,000000|",
        "|K255|24012023|M1|1,000000|M9|", "|K990|9|"}},
      {"versão 017 completo", vlVersao017, tlCompleto, Completo},
      {"versão 017 simplificado ainda com K235", vlVersao017, tlSimplificado,
       [&] {
         // Only the K010 code differs from the full layout here. Dropping K235 and K255 for the
         // simplified layout starts with version 018.
         Linhas L = Completo;
         L[1] = "|K010|0|";
         return L;
       }()},
      {"versão 018 completo", vlVersao018, tlCompleto, Completo},
      {"versão 018 simplificado: sem K235 nem K255",
       vlVersao018,
       tlSimplificado,
       {"|K001|0|", "|K010|0|", "|K100|01012023|31012023|", "|K200|31012023|P1|1,500|0||",
        "|K230|02012023|20012023|OP1|P1|1,500000|", "|K250|25012023|P1|2,000000|", "|K990|7|"}},
      {"versão 018 restrito aos saldos",
       vlVersao018,
       tlRestritoSaldos,
       {"|K001|0|", "|K010|2|", "|K100|01012023|31012023|", "|K200|31012023|P1|1,500|0||",
        "|K230|02012023|20012023|OP1|P1|1,500000|", "|K250|25012023|P1|2,000000|", "|K990|7|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponenteTeste T(Dia(1), Dia(31), C.Versao);
    TBloco_K& B = T.C.EscritorBlocoK();
    PreencheProducao(B);
    // Has to follow PreencheProducao, which sets tlCompleto.
    B.PegaRegistroK010().IND_TP_LEIAUTE = C.Leiaute;
    const Linhas Escritas = Escreve(B);
    EXPECT_EQ(Escritas, C.Esperadas);
    // The cases that keep K235 and K255 expect 9 or 10 lines, those without them exactly 7. A new
    // case has to fit this threshold too.
    const bool Detalhes = C.Esperadas.size() > 7;
    // Relies on the enum values rising with the version. The counter must stay at 0 when K010 is
    // left out, even though its field was filled.
    EXPECT_EQ(B.Contadores().Valor("K010"), C.Versao >= vlVersao017 ? 1 : 0);
    EXPECT_EQ(B.Contadores().Valor("K230"), 1);
    EXPECT_EQ(B.Contadores().Valor("K235"), Detalhes ? 2 : 0);
    EXPECT_EQ(B.Contadores().Valor("K255"), Detalhes ? 1 : 0);
    EXPECT_EQ(T.Confere(JuntaLinhas(Escritas)), SemFalhas);
  }
}

// Each case breaks one rule in the valid tree. The check runs when its record's turn comes, so the
// lines of the records before it are already in the buffer when the exception leaves the writer.
TEST(BlocoK, ChecagensInterrompemAEscrita) {
  const struct {
    const char* Nome;
    // Receives the root of the tree, so a case can reach a record at any depth.
    std::function<void(TRegistroK001&)> Altera;
    const char* Mensagem;
    size_t LinhasAntes;  // lines left in the buffer
  } Casos[] = {
      {"K100 começa antes do arquivo",
       [](TRegistroK001& R) { R.RegistroK100.Items(0).DT_INI = EncodeDate(2022, 12, 31); },
       "A data inicial está fora do periodo do EFD!", 1},
      {"K100 começa depois do arquivo",
       [](TRegistroK001& R) { R.RegistroK100.Items(0).DT_INI = EncodeDate(2023, 2, 1); },
       "A data inicial está fora do periodo do EFD!", 1},
      {"K100 termina depois do arquivo",
       [](TRegistroK001& R) { R.RegistroK100.Items(0).DT_FIN = EncodeDate(2023, 2, 1); },
       "A data final está fora do periodo do EFD!", 1},
      {"K200 com data de estoque um dia antes",
       [](TRegistroK001& R) { R.RegistroK100.Items(0).RegistroK200.Items(0).DT_EST = Dia(30); },
       "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do "
       "Registro K100",
       2},
      {"K200 em poder de terceiros sem participante",
       [](TRegistroK001& R) {
         TRegistroK200& K200 = R.RegistroK100.Items(0).RegistroK200.Items(0);
         K200.IND_EST = esProprioComTerceiros;
         // A lone space counts as not filled in.
         K200.COD_PART = " ";
       },
       "O campo COD_PART será obrigatório conforme informação do campo IND_EST", 2},
      {"K200 de terceiros sem participante",
       [](TRegistroK001& R) {
         // COD_PART was never set here, and the other third-party stock indicator requires it as
         // well.
         R.RegistroK100.Items(0).RegistroK200.Items(0).IND_EST = esTerceirosComInformante;
       },
       "O campo COD_PART será obrigatório conforme informação do campo IND_EST", 2},
      {"K230 com ordem sem início",
       [](TRegistroK001& R) { R.RegistroK100.Items(0).RegistroK230.Items(0).DT_INI_OP = 0; },
       "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP",
       3},
      {"K230 com fim sem ordem nem início",
       [](TRegistroK001& R) {
         TRegistroK230& K230 = R.RegistroK100.Items(0).RegistroK230.Items(0);
         // DT_FIN_OP still holds day 20, and that alone makes the start date required.
         K230.DT_INI_OP = 0;
         K230.COD_DOC_OP = "";
       },
       "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP",
       3},
      {"K230 com datas sem ordem",
       [](TRegistroK001& R) { R.RegistroK100.Items(0).RegistroK230.Items(0).COD_DOC_OP = ""; },
       "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OS ou DT_FIN_OS",
       3},
      {"K235 antes do início da ordem",
       [](TRegistroK001& R) {
         // One day before DT_INI_OP, on the second K235. Left in the buffer are K001, K100, K200,
         // K230 and the first K235, hence 5.
         R.RegistroK100.Items(0).RegistroK230.Items(0).RegistroK235.Items(1).DT_SAIDA = Dia(1);
       },
       "A data de saída deve ser igual ou posterior ao início da produção, informado em "
       "DT_INI_OP do Registro K230",
       5},
      {"K250 fora do período do K100",
       [](TRegistroK001& R) {
         R.RegistroK100.Items(0).DT_FIN = Dia(24);
         // The stock date moves along with DT_FIN, or the K200 check would raise first and the
         // K250 would not be reached.
         R.RegistroK100.Items(0).RegistroK200.Items(0).DT_EST = Dia(24);
       },
       "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do "
       "Registro K100",
       6},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponenteTeste T(Dia(1), Dia(31), vlVersao016);
    TBloco_K& B = T.C.EscritorBlocoK();
    PreencheProducao(B);
    C.Altera(B.PegaRegistroK001());
    try {
      B.WriteRegistroK001();
      ADD_FAILURE() << "escreveu sem erro";
    } catch (const std::runtime_error& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    // Version 016 writes no K010 and K990 is not called, so a count of 3 means K001, K100 and
    // K200.
    EXPECT_EQ(B.Linhas().size(), C.LinhasAntes);
    // The failure is reported by the exception alone.
    EXPECT_TRUE(T.Mensagens.empty());
  }
}

TEST(BlocoK, CriacaoSemPai) {
  const struct {
    const char* Nome;
    // Prepara builds the starting tree outside the try block, so only an error raised by Cria
    // counts as the expected one.
    std::function<void(TBloco_K&)> Prepara, Cria;
    const char* Mensagem;  // null: the list's index error
  } Casos[] = {
      {"K200 sem K100", [](TBloco_K&) {}, [](TBloco_K& B) { B.CriaRegistroK200(); },
       "O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!"},
      {"K230 sem K100", [](TBloco_K&) {}, [](TBloco_K& B) { B.CriaRegistroK230(); },
       "O registro K230 deve ser filho do registro K100, e não existe nenhum K100 pai!"},
      {"K250 sem K100", [](TBloco_K&) {}, [](TBloco_K& B) { B.CriaRegistroK250(); },
       "O registro K250 deve ser filho do registro K100, e não existe nenhum K100 pai!"},
      {"K235 sem K100", [](TBloco_K&) {}, [](TBloco_K& B) { B.CriaRegistroK235(); }, nullptr},
      {"K255 sem K100", [](TBloco_K&) {}, [](TBloco_K& B) { B.CriaRegistroK255(); }, nullptr},
      {"K235 num K100 sem K230 depois de outro com K230",
       [](TBloco_K& B) {
         // The K230 belongs to the first K100. The K235 must look only in the latest K100, find no
         // K230 there and fail rather than attach itself to the older order.
         B.CriaRegistroK100();
         B.CriaRegistroK230();
         B.CriaRegistroK100();
       },
       [](TBloco_K& B) { B.CriaRegistroK235(); },
       "O registro K235 deve ser filho do registro K230, e não existe nenhum K230 pai!"},
      {"K255 num K100 sem K250",
       [](TBloco_K& B) { B.CriaRegistroK100(); }, [](TBloco_K& B) { B.CriaRegistroK255(); },
       "O registro K255 deve ser filho do registro K250, e não existe nenhum K250 pai!"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponenteTeste T(Dia(1), Dia(31), vlVersao017);
    TBloco_K& B = T.C.EscritorBlocoK();
    C.Prepara(B);
    try {
      C.Cria(B);
      ADD_FAILURE() << "criou sem pai";
    } catch (const EListError& E) {
      // An index error is right only where no message is expected; the other handler demands the
      // reverse, so an error of the wrong kind fails the case.
      EXPECT_EQ(C.Mensagem, nullptr) << E.what();
    } catch (const std::runtime_error& E) {
      ASSERT_NE(C.Mensagem, nullptr) << E.what();
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    // A failed creation must not leave a record behind. With no K100 in the tree the loop has
    // nothing to visit.
    for (const TRegistroK100& R : B.PegaRegistroK001().RegistroK100) {
      EXPECT_TRUE(R.RegistroK200.Vazia());
      for (const TRegistroK230& Ordem : R.RegistroK230) EXPECT_TRUE(Ordem.RegistroK235.Vazia());
    }
  }
}
