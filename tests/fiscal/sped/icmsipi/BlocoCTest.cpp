/*
 * Checks the text of block C, both the invoice family under C100 and the fiscal printer family
 * under C400, through the complete file component. TComponenteTeste sets period, layout and
 * profile and gathers the messages; a test then marks C001 as having data, creates records from
 * parent to child and calls Escreve. A created record joins the latest parent of its kind, so the
 * order of creation shapes the output. Writing empties the families it has written, so a test that
 * needs the model afterwards reads it inside an event. The last test looks instead at how the item
 * record is laid out in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "tests/fiscal/sped/icmsipi/AuxiliarComponente.h"

using namespace SPEDFiscal;

namespace {

using Linhas = std::vector<std::string>;

// Used both to fill invoices and to build expected lines, so the two sides stay equal if it
// changes.
const char* const Chave = "35230111222333000181550010000000101000000105";

TDateTime Inicio2023() { return EncodeDate(2023, 1, 1); }
TDateTime Fim2023() { return EncodeDate(2023, 1, 31); }

// A regular exit NF-e of model 55 with its key.
TRegistroC100& NotaRegular(TBloco_C& B) {
  // Returns the record in the block's list, so a caller can still change it until the block is
  // written. Children created next belong to this invoice until another one is created.
  TRegistroC100& R = B.CriaRegistroC100();
  R.IND_OPER = ioSaida;
  R.COD_MOD = "55";
  R.SER = "1";
  R.NUM_DOC = "10";
  R.CHV_NFE = Chave;
  R.DT_DOC = EncodeDate(2023, 1, 10);
  R.DT_E_S = R.DT_DOC;
  R.VL_DOC = Currency(100);
  R.VL_MERC = Currency(100);
  return R;
}

// Field N of a line, REG being field 1.
std::string Campo(const std::string& Linha, size_t N) {
  // Starts before the leading pipe and steps past one pipe per turn: in |C190|060| field 2 moves
  // to position 1, then 6, and reads 060. N must exist in the line, because a failed find gives
  // npos, and npos + 1 is 0, which restarts the search at the beginning.
  size_t Inicio = 0;
  for (size_t I = 0; I < N; ++I) Inicio = Linha.find('|', Inicio) + 1;
  return Linha.substr(Inicio, Linha.find('|', Inicio) - Inicio);
}

// C001 brings out the families below it and C990 closes with the total, so this order is fixed.
Linhas Escreve(TBloco_C& B) {
  B.WriteRegistroC001();
  B.WriteRegistroC990();
  return B.Linhas();
}

}  // namespace

// IND_MOV is left at its default, which means no data, so the invoice is not written in spite of
// being there. C001 is called twice, here and in Escreve, and must still give one line.
TEST(BlocoC, SemDadosUmaLinhaC001PorGeracao) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  NotaRegular(B);
  B.WriteRegistroC001();
  EXPECT_EQ(Escreve(B), (Linhas{"|C001|1|", "|C990|2|"}));
  EXPECT_EQ(B.PegaRegistroC001().RegistroC100.Count(), 1u);  // kept without data
}

TEST(BlocoC, NotaCanceladaSaiVaziaEMudaOModelo) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  TRegistroC100& R = NotaRegular(B);
  // Cancelling blanks the dates, freight and payment. Zero amounts come out empty as well, but the
  // 10,00 of VL_ICMS stays, which shows that amounts are dropped for being zero and not for the
  // situation alone.
  R.COD_SIT = csCancelado;
  R.VL_DOC = Currency(0);
  R.VL_MERC = Currency(0);
  R.VL_ICMS = Currency(10);
  R.IND_FRT = frTerceiros;
  R.IND_PGTO = pgPrazo;
  // The model as the writer left it, seen from an event fired after the C100 line.
  const TRegistroC100* Nota = nullptr;
  TRegistroC100 Depois;
  // The check receives the record of the model itself, so its address can be kept. It is good
  // until the family is emptied after writing, which is why the fields are copied inside the C170
  // event and not read after Escreve.
  T.C.ChecksBloco_C().OnCheckRegistroC100 = [&](TRegistroC100& N, bool&) { Nota = &N; };
  // This event fires although the invoice has no items. The handler leaves the line empty, so no
  // line is added and the total stays 3.
  T.C.EventsBloco_C().OnBeforeWriteRegistroC170 = [&](std::string&) {
    Depois.DT_DOC = Nota->DT_DOC;
    Depois.DT_E_S = Nota->DT_E_S;
    Depois.IND_FRT = Nota->IND_FRT;
    Depois.IND_PGTO = Nota->IND_PGTO;
  };
  EXPECT_EQ(Escreve(B), (Linhas{"|C001|0|",
                                std::string("|C100|1|0||55|02|1|10|") + Chave +
                                    "|||||||||||||10,00||||||||",
                                "|C990|3|"}));
  EXPECT_EQ(Depois.DT_DOC, 0);
  EXPECT_EQ(Depois.DT_E_S, 0);
  EXPECT_EQ(Depois.IND_FRT, frNenhum);
  EXPECT_EQ(Depois.IND_PGTO, pgNenhum);
  EXPECT_EQ(T.Confere(JuntaLinhas(B.Linhas())), SemFalhas);
}

// Two separate rules for zero amounts. The situation decides VL_DOC: 0,00 when regular or
// complementary, empty when denied, cancelled out of time or unused. The model also decides
// VL_IPI: a regular 65 writes 0,00 where a 55 leaves it empty. An amount of 5 is written as 5,00
// even on an unused number.
TEST(BlocoC, ValoresVaziosConformeModeloESituacao) {
  const struct {
    const char* Modelo;
    TEFDCodSit Situacao;
    int Ipi;
    const char* Doc;  // field 12
    const char* IpiEsperado;  // field 25
  } Casos[] = {
      {"55", csRegular, 0, "0,00", ""},
      {"65", csRegular, 0, "0,00", "0,00"},
      {"55", csRegular, 5, "0,00", "5,00"},
      {"55", csDenegado, 0, "", ""},
      {"65", csCanceladoExtemporaneo, 0, "", ""},
      {"65", csInutilizado, 5, "", "5,00"},
      {"55", csComplementar, 0, "0,00", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Modelo) + " situação " + std::to_string(C.Situacao));
    TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    TRegistroC100& R = NotaRegular(B);
    R.COD_MOD = C.Modelo;
    R.COD_SIT = C.Situacao;
    R.VL_DOC = Currency(0);
    R.VL_IPI = Currency(C.Ipi);
    const std::string Linha = Escreve(B).at(1);
    EXPECT_EQ(Campo(Linha, 12), C.Doc);
    // Neither field was filled in, so the two must be blanked or zeroed by the same rule,
    // whichever applies to the case.
    EXPECT_EQ(Campo(Linha, 23), Campo(Linha, 24));
    EXPECT_EQ(Campo(Linha, 25), C.IpiEsperado);
    EXPECT_EQ(Campo(Linha, 26), "");  // VL_PIS empty when zero on every model
  }
}

// A missing key is reported for model 55 in the regular and cancelled situations, and a single
// blank counts as missing. An unused number and model 65 pass without one.
TEST(BlocoC, ChaveDaNFeAusenteEAvisada) {
  const std::string Aviso =
      "(C-C100) Nota: 10\r\n"
      "         Série: 1\r\n"
      "         Emitida no dia: 10/01/2023\r\n"
      "         Modelo: 55\r\n"
      "         ChaveNF:  \r\n";
  const struct {
    const char* Modelo;
    TEFDCodSit Situacao;
    const char* Chave;
    bool Avisa;
  } Casos[] = {
      {"55", csRegular, " ", true},
      {"55", csCancelado, " ", true},
      {"55", csInutilizado, "", false},
      {"65", csRegular, "", false},
      {"55", csRegular, Chave, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Modelo) + " situação " + std::to_string(C.Situacao));
    TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    TRegistroC100& R = NotaRegular(B);
    R.COD_MOD = C.Modelo;
    R.COD_SIT = C.Situacao;
    R.CHV_NFE = C.Chave;
    // The three lines are C001, C100 and C990: the message does not hold the invoice back.
    EXPECT_EQ(Escreve(B).size(), 3u);  // written all the same
    EXPECT_EQ(T.Mensagens, C.Avisa ? Linhas{Aviso} : Linhas{});
  }
}

// The same value has a different code in each period. The row at index 3 gives 1 in December 2011,
// 0 in January 2015 and 3 in January 2019. The layout is the same in the three runs, so the date
// alone makes the difference.
TEST(BlocoC, IndicadorDeFretePorPeriodo) {
  const TDateTime Periodos[] = {EncodeDate(2011, 12, 1), EncodeDate(2015, 1, 1),
                                EncodeDate(2019, 1, 1)};
  // Rows follow the order of the enumeration from frEmitente and columns follow Periodos; a new
  // value needs its row in the same place.
  const char* const Esperados[][3] = {
      {"1", "0", "0"}, {"2", "1", "1"}, {"0", "2", "2"}, {"1", "0", "3"},
      {"2", "1", "4"}, {"9", "9", "9"}, {"", "", ""},
  };
  for (int P = 0; P < 3; ++P) {
    TComponenteTeste T(Periodos[P], Periodos[P] + 30, vlVersao013);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    for (int V = frEmitente; V <= frNenhum; ++V) NotaRegular(B).IND_FRT = static_cast<TEFDIndFrt>(V);
    const Linhas Escritas = Escreve(B);
    for (int V = frEmitente; V <= frNenhum; ++V) {
      SCOPED_TRACE(FormatDateTime("yyyy-mm-dd", Periodos[P]) + " IND_FRT " + std::to_string(V));
      EXPECT_EQ(Campo(Escritas.at(1 + V), 17), Esperados[V][P]);
    }
  }
}

// The codes change in July 2012: the value at index 2 goes from empty to 2, and the one at index 3
// from 9 to empty. The layout stays the same, so the date decides.
TEST(BlocoC, IndicadorDePagamentoPorPeriodo) {
  const TDateTime Periodos[] = {EncodeDate(2012, 6, 1), EncodeDate(2012, 7, 1)};
  const char* const Esperados[][2] = {{"0", "0"}, {"1", "1"}, {"", "2"}, {"9", ""}, {"", ""}};
  for (int P = 0; P < 2; ++P) {
    TComponenteTeste T(Periodos[P], Periodos[P] + 29, vlVersao006);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    // A value without a code never repeats the previous invoice's code.
    for (int V = pgVista; V <= pgNenhum; ++V) NotaRegular(B).IND_PGTO = static_cast<TEFDIndPgto>(V);
    const Linhas Escritas = Escreve(B);
    for (int V = pgVista; V <= pgNenhum; ++V) {
      SCOPED_TRACE(FormatDateTime("yyyy-mm-dd", Periodos[P]) + " IND_PGTO " + std::to_string(V));
      EXPECT_EQ(Campo(Escritas.at(1 + V), 13), Esperados[V][P]);
    }
  }
}

// The abort flag carries over from one invoice to the next. The handler sets it at invoice 2 and
// does not touch it at 3, so both are skipped, though the check still runs for them. A handler
// that wants to skip a single invoice has to set the flag back to false at the next.
TEST(BlocoC, ChecagemQueNaoLimpaOIndicadorPulaAsSeguintes) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  for (const char* Numero : {"1", "2", "3"}) {
    NotaRegular(B).NUM_DOC = Numero;
    // A child for each invoice shows that a skipped invoice takes its children with it.
    B.CriaRegistroC190().CST_ICMS = Numero;
  }
  std::vector<std::string> Vistas;
  T.C.ChecksBloco_C().OnCheckRegistroC100 = [&](TRegistroC100& R, bool& AAbortar) {
    Vistas.push_back(R.NUM_DOC);
    if (R.NUM_DOC == "2") AAbortar = true;
  };
  const Linhas Escritas = Escreve(B);
  EXPECT_EQ(Vistas, (Linhas{"1", "2", "3"}));
  ASSERT_EQ(Escritas.size(), 4u);
  EXPECT_EQ(Campo(Escritas[1], 8), "1");
  // Belongs to invoice 1. The codes are padded, 1 to 001 and the empty CFOP to 0000.
  EXPECT_EQ(Escritas[2], "|C190|001|0000|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||");
  EXPECT_EQ(Escritas[3], "|C990|4|");
  // Skipped records are not counted, neither here nor in the total of 4.
  EXPECT_EQ(B.Contadores().Valor("C100"), 1);
  EXPECT_EQ(B.Contadores().Valor("C190"), 1);
}

// Children come out grouped under their invoice in register order: C101, then C140 with its
// instalments, then C160.
TEST(BlocoC, TitulosParcelasEVolumes) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  NotaRegular(B);
  TRegistroC101& Difal = B.CriaRegistroC101();
  Difal.VL_FCP_UF_DEST = Currency(1);
  Difal.VL_ICMS_UF_DEST = Currency(2);
  TRegistroC140& Titulo = B.CriaRegistroC140();
  Titulo.IND_TIT = ttOutros;
  Titulo.DESC_TIT = "Boleto";
  Titulo.NUM_TIT = "77";
  // Given as 3 and written as 03, while the volume count below is written as 2 with no padding.
  Titulo.QTD_PARC = 3;
  Titulo.VL_TIT = Currency(90);
  for (int P = 1; P <= 3; ++P) {
    TRegistroC141& Parcela = B.CriaRegistroC141();
    Parcela.NUM_PARC = std::to_string(P);
    // Due on the 10th of February, March and April, to show that the instalments keep the order of
    // creation.
    Parcela.DT_VCTO = EncodeDate(2023, 1 + P, 10);
    Parcela.VL_PARC = Currency(30);
  }
  TRegistroC160& Volume = B.CriaRegistroC160();
  Volume.VEIC_ID = "ABC1D23";
  Volume.QTD_VOL = 2;
  Volume.PESO_BRT = Currency::DeTexto("12.5");
  Volume.UF_ID = "SP";
  const Linhas Escritas = Escreve(B);
  // Skips C001 and C100, which other tests cover. The total of 9 is those two, C101, C140, three
  // C141, C160 and C990.
  EXPECT_EQ(Linhas(Escritas.begin() + 2, Escritas.end()),
            (Linhas{"|C101|1,00|2,00|0,00|", "|C140|0|99|Boleto|77|03|90,00|",
                    "|C141|1|10022023|30,00|", "|C141|2|10032023|30,00|",
                    "|C141|3|10042023|30,00|", "|C160||ABC1D23|2|12,50|0,00|SP|", "|C990|9|"}));
  EXPECT_EQ(B.Contadores().Valor("C140"), 1);
  EXPECT_EQ(B.Contadores().Valor("C141"), 3);
  EXPECT_TRUE(T.Mensagens.empty());
  EXPECT_EQ(T.Confere(JuntaLinhas(Escritas)), SemFalhas);
}

// A child looks for the last record of its parent's list. With that list empty the index is -1,
// and the list raises its error instead of creating an orphan.
TEST(BlocoC, CriacaoSemPaiLevantaOErroDeIndice) {
  const struct {
    const char* Nome;
    // Prepara builds the ancestors above the missing parent, so that the failure comes from the
    // level named in the case and not from a higher one.
    std::function<void(TBloco_C&)> Prepara, Cria;
  } Casos[] = {
      {"C101 sem C100", [](TBloco_C&) {}, [](TBloco_C& B) { B.CriaRegistroC101(); }},
      {"C120 sem C100", [](TBloco_C&) {}, [](TBloco_C& B) { B.CriaRegistroC120(); }},
      {"C170 sem C100", [](TBloco_C&) {}, [](TBloco_C& B) { B.CriaRegistroC170(); }},
      {"C190 sem C100", [](TBloco_C&) {}, [](TBloco_C& B) { B.CriaRegistroC190(); }},
      {"C141 sem C140", [](TBloco_C& B) { B.CriaRegistroC100(); },
       [](TBloco_C& B) { B.CriaRegistroC141(); }},
      {"C405 sem C400", [](TBloco_C&) {}, [](TBloco_C& B) { B.CriaRegistroC405(); }},
      {"C420 sem C405", [](TBloco_C& B) { B.CriaRegistroC400(); },
       [](TBloco_C& B) { B.CriaRegistroC420(); }},
      {"C425 sem C420",
       [](TBloco_C& B) {
         B.CriaRegistroC400();
         B.CriaRegistroC405();
       },
       [](TBloco_C& B) { B.CriaRegistroC425(); }},
      {"C470 sem C460",
       [](TBloco_C& B) {
         B.CriaRegistroC400();
         B.CriaRegistroC405();
       },
       [](TBloco_C& B) { B.CriaRegistroC470(); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
    TBloco_C& B = T.C.EscritorBlocoC();
    C.Prepara(B);
    // The error is caught by hand because its text, with the index in it, is checked as well as
    // its type.
    try {
      C.Cria(B);
      ADD_FAILURE() << "criou sem pai";
    } catch (const EListError& E) {
      EXPECT_STREQ(E.what(), "Índice de lista fora dos limites (-1)");
    }
  }
  // The failed creation must leave the model as it was: the invoice still has no C140 afterwards.
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.CriaRegistroC100();
  EXPECT_THROW(B.CriaRegistroC141(), EListError);
  EXPECT_TRUE(B.PegaRegistroC001().RegistroC100.Items(0).RegistroC140.Vazia());
}

// In profile A, C120 on an exit and C160 on an entry each bring a message, given once per invoice
// however many records there are: two C120 give one message. The records are written all the same.
TEST(BlocoC, PerfilDoC120EDoC160UmaVezPorNota) {
  const std::string AvisoC120 =
      "O RegistroC120, não deve ser gerado em movimentações de saída, no PerfilA e no PerfilB, "
      "conforme ATO COTEPE 09/08";
  const std::string AvisoC160 =
      "O RegistroC160, não deve ser gerado em movimentações de entrada, no PerfilA e no "
      "PerfilB, conforme ATO COTEPE 09/08";
  const struct {
    TEFDIndOper Operacao;
    int C120, C160;
    Linhas Avisos;
  } Casos[] = {
      {ioSaida, 2, 0, {AvisoC120}},
      {ioSaida, 0, 1, {}},
      {ioEntrada, 1, 2, {AvisoC160}},
      {ioEntrada, 0, 0, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Operacao) + " " + std::to_string(C.C120) + " " +
                 std::to_string(C.C160));
    TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    NotaRegular(B).IND_OPER = C.Operacao;
    for (int I = 0; I < C.C120; ++I) B.CriaRegistroC120().NUM_DOC_IMP = "DI" + std::to_string(I);
    for (int I = 0; I < C.C160; ++I) B.CriaRegistroC160();
    int Antes = 0, Depois = 0;
    TEventsBloco_C& E = T.C.EventsBloco_C();
    // The events frame the group and not the record, so they fire once for the invoice even with
    // no C120.
    E.OnBeforeWriteRegistroC120 = [&](std::string&) { ++Antes; };
    E.OnWriteRegistroC120 = [](std::string& L) { L += "|Z"; };
    E.OnAfterWriteRegistroC120 = [&](std::string&) { ++Depois; };
    const Linhas Escritas = Escreve(B);
    EXPECT_EQ(T.Mensagens, C.Avisos);
    EXPECT_EQ(Antes, 1);
    EXPECT_EQ(Depois, 1);
    // The fixed 3 lines are C001, C100 and C990.
    EXPECT_EQ(Escritas.size(), 3u + C.C120 + C.C160);
    if (C.C120 > 0) {
      EXPECT_EQ(Escritas[2], "|C120|0|DI0|0,00|0,00||Z|");
    }
    EXPECT_EQ(B.Contadores().Valor("C120"), C.C120);
    EXPECT_EQ(B.Contadores().Valor("C160"), C.C160);
  }
}

// The same item gives two texts. In 2011 with layout 012 the PIS rate has two decimals, 1,65, and
// the line ends with the account; in 2013 with layout 013 it is 1,6500 and VL_ABAT_NT follows.
// Date and layout change together, so the test does not tell which of them drives each difference.
TEST(BlocoC, ItemConformeVersaoEPeriodo) {
  const struct {
    const char* Nome;
    TDateTime Inicio;
    TEFDCodVer Versao;
    std::string Linha;
  } Casos[] = {
      {"versão 012 em 2011", EncodeDate(2011, 6, 1), vlVersao012,
       "|C170|1|A1|Peça|2,50000|UN|25,00|0,00|1|020|5102||25,00|18,00|4,50|0,00|0,00|0,00||05|"
       "999|0,00|0,00|0,00|01|25,00|1,65|||0,41|01|25,00|||||3.01|"},
      {"versão 013 em 2013", EncodeDate(2013, 6, 1), vlVersao013,
       "|C170|1|A1|Peça|2,50000|UN|25,00|0,00|1|020|5102||25,00|18,00|4,50|0,00|0,00|0,00||05|"
       "999|0,00|0,00|0,00|01|25,00|1,6500|||0,41|01|25,00|||||3.01|1,00|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TComponenteTeste T(C.Inicio, C.Inicio + 29, C.Versao);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    NotaRegular(B);
    TRegistroC170& R = B.CriaRegistroC170();
    R.NUM_ITEM = "1";
    R.COD_ITEM = "A1";
    R.DESCR_COMPL = "Peça";
    R.QTD = Exato("2.5");
    R.UNID = "UN";
    R.VL_ITEM = Currency(25);
    R.IND_MOV = mfNao;
    // Short codes are padded to their width: 20 is written as 020 and, further down, the IPI code
    // 5 as 05.
    R.CST_ICMS = "20";
    R.CFOP = "5102";
    R.VL_BC_ICMS = Currency(25);
    R.ALIQ_ICMS = Currency(18);
    R.VL_ICMS = Currency::DeTexto("4.5");
    // This value leaves the field empty, whereas the default writes 0, as CamposOpcionaisDoItem
    // shows.
    R.IND_APUR = iaNenhum;
    R.CST_IPI = "5";
    R.COD_ENQ = "999";
    R.CST_PIS = "01";
    R.VL_BC_PIS = Currency(25);
    R.ALIQ_PIS = Currency::DeTexto("1.65");
    R.VL_PIS = Currency::DeTexto("0.41");
    R.CST_COFINS = "01";
    R.VL_BC_COFINS = Currency(25);
    R.COD_CTA = "3.01";
    // Set in both cases, so its absence from the layout 012 line is the writer's choice and not
    // missing data.
    R.VL_ABAT_NT = Currency(1);
    const Linhas Escritas = Escreve(B);
    EXPECT_EQ(Escritas.at(2), C.Linha);
    EXPECT_EQ(B.Contadores().Valor("C170"), 1);
    EXPECT_EQ(T.Confere(JuntaLinhas(Escritas)), SemFalhas);
  }
}

// Zero is treated field by field: QTD is written as 0,00000, while the PIS and COFINS rates and
// VL_ABAT_NT are left empty. The quantity bases take three decimals and the rates per quantity
// four.
TEST(BlocoC, CamposOpcionaisDoItem) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  NotaRegular(B);
  TRegistroC170& R = B.CriaRegistroC170();
  R.QUANT_BC_PIS = Exato("10");
  R.ALIQ_PIS_QUANT = Exato("0.1234");
  R.QUANT_BC_COFINS = Exato("1.5");
  R.ALIQ_COFINS_QUANT = Exato("2");
  const std::string Linha = Escreve(B).at(2);
  EXPECT_EQ(Campo(Linha, 5), "0,00000");  // QTD
  EXPECT_EQ(Campo(Linha, 19), "0");        // IND_APUR monthly
  EXPECT_EQ(Campo(Linha, 20), "");         // CST_IPI
  EXPECT_EQ(Campo(Linha, 27), "");         // ALIQ_PIS 0
  EXPECT_EQ(Campo(Linha, 28), "10,000");
  EXPECT_EQ(Campo(Linha, 29), "0,1234");
  EXPECT_EQ(Campo(Linha, 33), "");
  EXPECT_EQ(Campo(Linha, 34), "1,500");
  EXPECT_EQ(Campo(Linha, 35), "2,0000");
  EXPECT_EQ(Campo(Linha, 38), "");  // VL_ABAT_NT 0
}

// The before and after events surround the item group of each invoice, so the first invoice, which
// has no items, still gets both lines.
TEST(BlocoC, EventosDoItemTambemSemItens) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  NotaRegular(B);
  // The item created next belongs to this second invoice.
  NotaRegular(B).NUM_DOC = "11";
  B.CriaRegistroC170().NUM_ITEM = "1";
  TEventsBloco_C& E = T.C.EventsBloco_C();
  E.OnBeforeWriteRegistroC170 = [](std::string& L) { L = "|ANTES"; };
  // Cuts the line to its first seven characters, |C170|1, and the writer then adds the closing
  // pipe.
  E.OnWriteRegistroC170 = [](std::string& L) { L = L.substr(0, 7); };
  // The blanks around the text must be trimmed before the pipe is added, giving |DEPOIS|.
  E.OnAfterWriteRegistroC170 = [](std::string& L) { L = " |DEPOIS "; };
  const Linhas Escritas = Escreve(B);
  ASSERT_EQ(Escritas.size(), 9u);
  EXPECT_EQ(Linhas(Escritas.begin() + 2, Escritas.begin() + 4), (Linhas{"|ANTES|", "|DEPOIS|"}));
  // The four event lines are in the text but not in the total: 5 counts C001, two C100, C170 and
  // C990.
  EXPECT_EQ(Linhas(Escritas.begin() + 5, Escritas.end()),
            (Linhas{"|ANTES|", "|C170|1|", "|DEPOIS|", "|C990|5|"}));
}

// An item's event may change the writer's settings: the next items take them.
TEST(BlocoC, AjustesMudadosNoEventoDoItemValemParaOsSeguintes) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  NotaRegular(B);
  for (const char* Item : {"1", "2"}) {
    TRegistroC170& R = B.CriaRegistroC170();
    R.NUM_ITEM = Item;
    R.VL_ITEM = Currency(100);
  }
  // Fires when the first line already has its amounts formatted, so that item keeps 100,00. The
  // second is formatted with the new mask and gives 10000, the cents without a separator.
  T.C.EventsBloco_C().OnWriteRegistroC170 = [&](std::string&) { T.C.AtribuiCurMascara("#"); };
  const Linhas Escritas = Escreve(B);
  EXPECT_EQ(Campo(Escritas.at(2), 7), "100,00");
  EXPECT_EQ(Campo(Escritas.at(3), 7), "10000");
}

// Under the mask without decimals amounts become bare digits, 100 as 10000 and 0 as 000, but the
// rate gets a fixed width of six digits: 18 becomes 001800.
TEST(BlocoC, AliquotaDoTotalAnaliticoComESemMascara) {
  const struct {
    const char* Mascara;
    const char* Linha;
  } Casos[] = {
      {"#0.00", "|C190|060|0405|18,00|100,00|0,00|0,00|0,00|0,00|0,00|0,00|Obs|"},
      {"#", "|C190|060|0405|001800|10000|000|000|000|000|000|000|Obs|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mascara);
    TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017);
    T.C.AtribuiCurMascara(C.Mascara);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    NotaRegular(B);
    TRegistroC190& R = B.CriaRegistroC190();
    R.CST_ICMS = "60";
    R.CFOP = "405";
    R.ALIQ_ICMS = Currency(18);
    R.VL_OPR = Currency(100);
    R.COD_OBS = "Obs";
    EXPECT_EQ(Escreve(B).at(2), C.Linha);
  }
}

// A second C001 call must not repeat records already written. Each family is emptied once written,
// so only invoice 99 is added on the second call, with no second C001 line.
TEST(BlocoC, CadaFamiliaEsvaziadaDepoisDeEscrita) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017, pfPerfilC);
  TBloco_C& B = T.C.EscritorBlocoC();
  B.PegaRegistroC001().IND_MOV = imComDados;
  NotaRegular(B);
  B.CriaRegistroC400();
  B.WriteRegistroC001();
  EXPECT_TRUE(B.PegaRegistroC001().RegistroC100.Vazia());
  EXPECT_TRUE(B.PegaRegistroC001().RegistroC400.Vazia());
  NotaRegular(B).NUM_DOC = "99";
  B.WriteRegistroC001();
  B.WriteRegistroC990();
  const Linhas Escritas = B.Linhas();
  // C001, C100, C400, the second C100 and C990. The counters add up over both calls.
  ASSERT_EQ(Escritas.size(), 5u);
  EXPECT_EQ(Campo(Escritas[3], 8), "99");
  EXPECT_EQ(Escritas[4], "|C990|5|");
  EXPECT_EQ(B.Contadores().Valor("C100"), 2);
  EXPECT_EQ(B.Contadores().Valor("C400"), 1);
}

namespace {

// A fiscal printer with one reduction, partial totals and two coupons.
void PreencheEquipamento(TBloco_C& B, const std::vector<std::string>& ItensC425) {
  // Records are created depth first, as each one joins the latest parent. One printer gets one
  // reduction, which holds two partial totals, two coupons and one summary.
  B.PegaRegistroC001().IND_MOV = imComDados;
  TRegistroC400& E = B.CriaRegistroC400();
  E.COD_MOD = "2D";
  E.ECF_MOD = "MOD";
  E.ECF_FAB = "FAB1";
  E.ECF_CX = "1";
  TRegistroC405& Z = B.CriaRegistroC405();
  Z.DT_DOC = EncodeDate(2023, 1, 20);
  Z.CRO = 2;
  Z.CRZ = 10;
  Z.NUM_COO_FIN = 55;
  Z.GT_FIN = Currency(1000);
  Z.VL_BRT = Currency(30);
  TRegistroC420& Parcial = B.CriaRegistroC420();
  Parcial.COD_TOT_PAR = "F1";
  Parcial.VLR_ACUM_TOT = Currency(10);
  // The items must be created before the second C420, or they would hang from that one.
  for (const std::string& Item : ItensC425) {
    TRegistroC425& R = B.CriaRegistroC425();
    R.COD_ITEM = Item;
    R.QTD = Exato("1.5");
    R.UNID = "UN";
    R.VL_ITEM = Currency(10);
  }
  TRegistroC420& Tributado = B.CriaRegistroC420();
  Tributado.COD_TOT_PAR = "01T1800";
  Tributado.VLR_ACUM_TOT = Currency(20);
  Tributado.NR_TOT = 7;
  Tributado.DESCR_NR_TOT = "Tributado";
  for (const char* Documento : {"5", "6"}) {
    TRegistroC460& Cupom = B.CriaRegistroC460();
    Cupom.COD_MOD = "2D";
    Cupom.NUM_DOC = Documento;
    Cupom.DT_DOC = Z.DT_DOC;
    // The second coupon stays without amount and items, so that the tests see empty amounts and
    // events around an empty group.
    if (Cupom.NUM_DOC == "6") break;
    Cupom.VL_DOC = Currency(30);
    // Each item is worth 10 times its quantity, so 10 and 20 make up the coupon's 30. The C490
    // summary agrees with them: 18% of 30 is 5,40.
    const struct {
      const char* Item;
      int Qtd;
      const char* Cancelada;
    } Itens[] = {{"A1", 1, "0.5"}, {"B2", 2, "0"}};
    for (const auto& I : Itens) {
      TRegistroC470& R = B.CriaRegistroC470();
      R.COD_ITEM = I.Item;
      R.QTD = TDecimal(I.Qtd, 0);
      R.QTD_CANC = Exato(I.Cancelada);
      R.UNID = "UN";
      R.VL_ITEM = Currency(10 * I.Qtd);
      R.CST_ICMS = "0";
      R.CFOP = "5102";
      R.ALIQ_ICMS = Currency(18);
    }
  }
  TRegistroC490& Total = B.CriaRegistroC490();
  Total.CST_ICMS = "000";
  Total.CFOP = "5102";
  Total.ALIQ_ICMS = Currency(18);
  Total.VL_OPR = Currency(30);
  Total.VL_BC_ICMS = Currency(30);
  Total.VL_ICMS = Currency::DeTexto("5.4");
}

}  // namespace

TEST(BlocoC400, LinhasNaOrdemComSeusEventos) {
  TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017, pfPerfilC);
  // C425 looks its item up in register 0200 of block 0, so A1 has to exist there for the test to
  // end without messages. Item B2 of the coupon is not registered and brings none.
  T.C.EscritorBloco0().CriaRegistro0200().COD_ITEM = "A1";
  TBloco_C& B = T.C.EscritorBlocoC();
  PreencheEquipamento(B, {"A1"});
  int AntesC465 = 0, DepoisC465 = 0;
  TEventsBloco_C& E = T.C.EventsBloco_C();
  E.OnWriteRegistroC460 = [](std::string& L) { L += "|Y"; };
  E.OnBeforeWriteRegistroC470 = [](std::string& L) { L = "|ANTES"; };
  E.OnAfterWriteRegistroC470 = [](std::string& L) { L = "|DEPOIS"; };
  E.OnBeforeWriteRegistroC465 = [&](std::string&) { ++AntesC465; };
  E.OnAfterWriteRegistroC465 = [&](std::string&) { ++DepoisC465; };
  // Under the reduction come the partial totals with their items, then the coupons with theirs,
  // then the summary. The events of C470 and C465 fire for both coupons, even where there is
  // nothing to write. The total of 12 leaves out the four event lines.
  EXPECT_EQ(Escreve(B),
            (Linhas{"|C001|0|",
                    "|C400|2D|MOD|FAB1|1|",
                    "|C405|20012023|002|000010|000000055|1000,00|30,00|",
                    "|C420|F1|10,00|||",
                    "|C425|A1|1,500|UN|10,00|0,00|0,00|",
                    "|C420|01T1800|20,00|07|Tributado|",
                    "|C460|2D|00|000000005|20012023|30,00|||||Y|",
                    "|ANTES|",
                    "|C470|A1|1,000|0,500|UN|10,00|000|5102|18,00|0,00|0,00|",
                    "|C470|B2|2,000|0,000|UN|20,00|000|5102|18,00|0,00|0,00|",
                    "|DEPOIS|",
                    "|C460|2D|00|000000006|20012023||||||Y|",
                    "|ANTES|",
                    "|DEPOIS|",
                    "|C490|000|5102|18,00|30,00|30,00|5,40||",
                    "|C990|12|"}));
  EXPECT_EQ(AntesC465, 2);
  EXPECT_EQ(DepoisC465, 2);
  EXPECT_TRUE(T.Mensagens.empty());
  const TContadoresRegistro& N = B.Contadores();
  EXPECT_EQ(N.Valor("C400") + N.Valor("C405") + N.Valor("C425") + N.Valor("C490"), 4);
  EXPECT_EQ(N.Valor("C420"), 2);
  EXPECT_EQ(N.Valor("C460"), 2);
  EXPECT_EQ(N.Valor("C470"), 2);
}

// Document numbers are padded to six digits in September 2013 and to nine from October: 1234 gives
// 001234, then 000001234. Both runs use the same layout, so the date decides.
TEST(BlocoC400, LargurasDoCOOEDoDocumento) {
  const struct {
    TDateTime Inicio;
    const char* C405;
    const char* C460;
  } Casos[] = {
      {EncodeDate(2013, 9, 1), "|C405|01092013|000|000000|001234|0,00|0,00|",
       "|C460||00|000077||||||Ana|"},
      {EncodeDate(2013, 10, 1), "|C405|01102013|000|000000|000001234|0,00|0,00|",
       "|C460||00|000000077||||||Ana|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.C405);
    TComponenteTeste T(C.Inicio, C.Inicio + 29, vlVersao007, pfPerfilC);
    TBloco_C& B = T.C.EscritorBlocoC();
    B.PegaRegistroC001().IND_MOV = imComDados;
    B.CriaRegistroC400();
    TRegistroC405& Z = B.CriaRegistroC405();
    Z.DT_DOC = C.Inicio;
    Z.NUM_COO_FIN = 1234;
    TRegistroC460& Cupom = B.CriaRegistroC460();
    Cupom.NUM_DOC = "77";
    Cupom.NOM_ADQ = "Ana";
    const Linhas Escritas = Escreve(B);
    EXPECT_EQ(Escritas.at(2), C.C405);
    EXPECT_EQ(Escritas.at(3), C.C460);
    EXPECT_EQ(T.Confere(JuntaLinhas(Escritas)), SemFalhas);
  }
}

// Profile messages come once per register kind, not per record: profile B has two coupons and two
// items but one message for C460 and one for C470. Profile C brings none.
TEST(BlocoC400, ChecagensDePerfilEDeItem) {
  const std::string AvisoC425 = "O RegistroC425, não é obrigatório no PerfilA.";
  const std::string AvisoC460 =
      "O RegistroC460, não deve ser gerado em movimentações de saída, no PerfilB, conforme ATO "
      "COTEPE 09/08";
  const std::string AvisoC470 =
      "O RegistroC470, não deve ser gerado em movimentações de saída, no PerfilB, conforme ATO "
      "COTEPE 09/08";
  const std::string AvisoItem =
      "(C-C425) ITENS: O código do item \"ABC\" não existe no registro 0200!";
  // The first case repeats a registered item and adds ABC. It is reported because codes are
  // compared with case, and 0200 holds abc.
  const struct {
    TEFDIndPerfil Perfil;
    std::vector<std::string> Itens;
    Linhas Avisos;
  } Casos[] = {
      {pfPerfilA, {"abc", "ABC", "abc"}, {AvisoC425, AvisoItem}},
      {pfPerfilA, {}, {}},
      {pfPerfilB, {"abc"}, {AvisoC460, AvisoC470}},
      {pfPerfilC, {"abc", "abc", "abc"}, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(IndPerfilToStr(C.Perfil) + " " + std::to_string(C.Itens.size()));
    TComponenteTeste T(Inicio2023(), Fim2023(), vlVersao017, C.Perfil);
    T.C.EscritorBloco0().CriaRegistro0200().COD_ITEM = "abc";
    TBloco_C& B = T.C.EscritorBlocoC();
    PreencheEquipamento(B, C.Itens);
    Escreve(B);
    EXPECT_EQ(T.Mensagens, C.Avisos);
    // The messages do not stop the C425 lines, the one with the unknown item included.
    EXPECT_EQ(B.Contadores().Valor("C425"), static_cast<int>(C.Itens.size()));
  }
}

namespace {

// The places of a record's listed strings.
template <class TRegistro, auto... Membros>
std::set<size_t> PosicoesListadas(const TRegistro& R, TTextosDe<Membros...>) {
  // Expands the list of member pointers into the distance of each member from the start of the
  // record. Being a set, it merges a member listed twice.
  return {static_cast<size_t>(reinterpret_cast<const char*>(&(R.*Membros)) -
                              reinterpret_cast<const char*>(&R))...};
}

// The places of a new record's words that point into the record just past
// themselves, as an empty string's text pointer does: its strings.
template <class TRegistro>
std::set<size_t> PosicoesDeTextos(const TRegistro& R) {
  const std::string Vazio;
  // How far an empty string's text lies from the start of the string object. The method relies on
  // a library whose strings begin with a pointer to their text and keep short text inside the
  // object, as libstdc++ does.
  const uintptr_t Proprio =
      reinterpret_cast<uintptr_t>(Vazio.data()) - reinterpret_cast<uintptr_t>(&Vazio);
  std::set<size_t> Posicoes;
  // Tries each pointer-aligned place whose word still fits within the record, since a string can
  // start at no other.
  for (size_t P = 0; P + sizeof(uintptr_t) <= sizeof(TRegistro); P += alignof(uintptr_t)) {
    uintptr_t Palavra;
    // Copied out with memcpy because these bytes may belong to a member of any type, which cannot
    // be read directly as an integer.
    std::memcpy(&Palavra, reinterpret_cast<const char*>(&R) + P, sizeof Palavra);
    // A string at P holds the address of its own buffer. If Proprio is 16, a string at offset 32
    // must hold the record's address plus 48; an ordinary value is not expected to match that.
    if (Palavra == reinterpret_cast<uintptr_t>(&R) + P + Proprio) Posicoes.insert(P);
  }
  return Posicoes;
}

}  // namespace

// The items given back with no destruction list every string they have.
// The item is made over bytes that no pointer has (0xA5 in every byte is no
// address of a process), so that what the constructor leaves as it was, as
// the unused bytes of a string's small buffer, never looks like a string.
TEST(BlocoC, ItensListamTodosOsSeusTextos) {
  alignas(TRegistroC170) unsigned char Espaco[sizeof(TRegistroC170)];
  // Must come before the construction, which would otherwise be overwritten.
  std::memset(Espaco, 0xA5, sizeof Espaco);
  const TRegistroC170* const Item = ::new (static_cast<void*>(Espaco)) TRegistroC170;
  const std::set<size_t> Listadas =
      PosicoesListadas(*Item, TTextosDoRegistro<TRegistroC170>::Membros());
  // Fewer places than members would mean that a member is listed twice, which the comparison of
  // sets below could not show.
  EXPECT_EQ(Listadas.size(), TTextosDoRegistro<TRegistroC170>::Membros::Quantidade);
  // Fails in both directions: when a string is added to the record but not to the list, and when
  // the list has a member that is not a string.
  EXPECT_EQ(Listadas, PosicoesDeTextos(*Item));
  // The record was built in a local buffer, so its destructor has to be called by hand; there is
  // no memory to free.
  std::destroy_at(Item);
}
