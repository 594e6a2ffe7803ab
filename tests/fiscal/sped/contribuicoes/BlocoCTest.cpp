/*
 * Builds block C through the Cria calls of TBloco_C, writes it with WriteRegistroC001 and
 * WriteRegistroC990, and compares the lines collected by TGeracaoBloco with literal text. A
 * created child hangs from the parent created last, so the order of the Cria calls decides the
 * tree that is written. Writing releases the children of a C010 but keeps the C010 itself, and the
 * tests that write in parts depend on this. ConfereLinhas checks most of the results a second
 * time, apart from the literals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/Bloco_C.h"
#include "tests/fiscal/sped/contribuicoes/AuxiliarContribuicoes.h"

using namespace SPEDPisCofins;

namespace {

using Linhas = std::vector<std::string>;

// LinhaC180 repeats this period as the text 01012020 and 31012020, so the dates and that literal
// have to change together.
const TDateTime Inicio = EncodeDate(2020, 1, 1);
const TDateTime Fim = EncodeDate(2020, 1, 31);

// Adds a C180 to the C010 created last, which must exist. Whatever is set here is spelled out
// again in LinhaC180.
TRegistroC180& NovoC180(TBloco_C& B, const char* Item) {
  TRegistroC180& R = B.CriaRegistroC180Contrib();
  R.COD_MOD = "55";
  R.DT_DOC_INI = Inicio;
  R.DT_DOC_FIN = Fim;
  R.COD_ITEM = Item;
  R.VL_TOT_ITEM = Currency(10);
  return R;
}

// The line NovoC180 leads to for the same item. The two empty fields before 10,00 are the ones
// NovoC180 leaves unset.
std::string LinhaC180(const char* Item) {
  return std::string("|C180|55|01012020|31012020|") + Item + "|||10,00|";
}

// Adds a C491 to the C490 created last. For VlBc and VlPis, {} means absent and TDecimal() means a
// zero that was given: with no event assigned the first leaves the field blank and the second
// writes 0,00. Callers change the returned reference where they need another item or CFOP.
TRegistroC491& NovoC491(TBloco_C& B, TNumeroOpcional VlBc, TNumeroOpcional VlPis) {
  TRegistroC491& R = B.CriaRegistroC491Contrib();
  R.COD_ITEM = "1";
  R.CFOP = 5102;
  R.VL_ITEM = Currency(10);
  R.VL_BC_PIS = VlBc;
  R.VL_PIS = VlPis;
  return R;
}

}  // namespace

// The block is marked without data, so the C010 created here is neither written nor counted. The
// repeated opening adds no second C001, hence C990 reports 2: the C001 and itself.
TEST(BlocoCContribuicoes, SemDados) {
  TBloco_C B;
  TGeracaoBloco Geracao(B);
  B.RegistroC001().IND_MOV = imSemDados;
  B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
  B.WriteRegistroC001();
  B.WriteRegistroC001();
  B.WriteRegistroC990();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, (Linhas{"|C001|1|", "|C990|2|"}));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  EXPECT_EQ(B.RegistroC010Count(), 0);
}

// One C010 with the three families C180, C190 and C490 below it, mixing absent, zero, short and
// overlong values. The closing total of 18 counts the C001, the C010, the fifteen lines below it
// and the C990 itself.
TEST(BlocoCContribuicoes, ConsolidacoesDeVendasComprasEEmissoresCupom) {
  TBloco_C B;
  TGeracaoBloco Geracao(B);
  TRegistroC010& Estabelecimento = B.CriaRegistroC010Contrib();
  // Thirteen digits: the line pads them on the left to 01222333000128, while the error message
  // quotes the value as given. The invalid number is reported and the line is still written.
  Estabelecimento.CNPJ = "1222333000128";
  Estabelecimento.IND_ESCRI = ieIndividualizado;

  TRegistroC180& Venda = B.CriaRegistroC180Contrib();
  Venda.COD_MOD = "55";
  Venda.DT_DOC_INI = Inicio;
  Venda.DT_DOC_FIN = Fim;
  Venda.COD_ITEM = "1";
  Venda.COD_NCM = "27101259";
  Venda.VL_TOT_ITEM = Currency::DeReal(150.75);
  TRegistroC181& Pis = B.CriaRegistroC181Contrib();
  Pis.CST_PIS = stpis01;
  Pis.CFOP = "5102";
  Pis.VL_ITEM = Currency(100);
  Pis.VL_BC_PIS = Exato("100.0");
  Pis.ALIQ_PIS = Exato("1.65");
  Pis.VL_PIS = Exato("1.65");
  Pis.COD_CTA = "3.1";
  // An unset VL_ITEM is written as 0,00, while the optional values after it stay blank.
  TRegistroC181& PisSemCst = B.CriaRegistroC181Contrib();
  // "5" matches no code, so the CST field comes out empty; "50" below is found.
  PisSemCst.CST_PIS = ConverteCodigoParaCstPis("5");
  // A CFOP shorter than four digits is filled with zeros on the left: 102 becomes 0102.
  PisSemCst.CFOP = "102";
  TRegistroC181& PisCfopLongo = B.CriaRegistroC181Contrib();
  PisCfopLongo.CST_PIS = ConverteCodigoParaCstPis("50");
  // A CFOP longer than four digits is cut to the first four: 51020 becomes 5102.
  PisCfopLongo.CFOP = "51020";
  PisCfopLongo.VL_ITEM = Currency::DeReal(50.75);
  // A zero that was assigned is written as 0,00, unlike VL_BC_PIS of the same register, which was
  // not assigned and stays blank.
  PisCfopLongo.VL_DESC = Exato("0.0");
  // In C181 the quantity is written with two decimals, 10,50, and the rate per quantity with four,
  // 0,5000.
  PisCfopLongo.QUANT_BC_PIS = Exato("10.5");
  PisCfopLongo.ALIQ_PIS_QUANT = Exato("0.5");
  TRegistroC185& Cofins = B.CriaRegistroC185Contrib();
  Cofins.CST_COFINS = stcofins01;
  Cofins.CFOP = "5102";
  Cofins.VL_ITEM = Currency(100);
  Cofins.VL_BC_COFINS = Exato("100.0");
  Cofins.ALIQ_COFINS = Exato("7.6");
  Cofins.VL_COFINS = Exato("7.6");

  TRegistroC190& Compra = B.CriaRegistroC190Contrib();
  Compra.COD_MOD = "55";
  Compra.DT_REF_INI = Inicio;
  Compra.DT_REF_FIN = Fim;
  Compra.COD_ITEM = "2";
  Compra.VL_TOT_ITEM = Currency(80);
  TRegistroC191& PisCompra = B.CriaRegistroC191Contrib();
  PisCompra.CNPJ_CPF_PART = "11222333000181";
  PisCompra.CST_PIS = stpis50;
  PisCompra.CFOP = 1102;
  PisCompra.VL_ITEM = Currency(80);
  PisCompra.VL_BC_PIS = Exato("80.0");
  PisCompra.ALIQ_PIS = Exato("1.65");
  TRegistroC191& PisCfopCurto = B.CriaRegistroC191Contrib();
  PisCfopCurto.CST_PIS = stpis99;
  // CFOP is a number in C191, C195, C491 and C495 but text in C181 and C185. Both kinds are padded
  // to four digits, here 0102.
  PisCfopCurto.CFOP = 102;
  // VL_COFINS is left unset here and still comes out as 0,00, whereas the unset VL_PIS of C191
  // stays blank.
  TRegistroC195& CofinsCompra = B.CriaRegistroC195Contrib();
  CofinsCompra.CST_COFINS = stcofins50;
  CofinsCompra.CFOP = 5102;
  CofinsCompra.VL_ITEM = Currency(80);
  TRegistroC199& Importacao = B.CriaRegistroC199Contrib();
  Importacao.COD_DOC_IMP = cdiSimplificadaImportacao;
  Importacao.NUM_DOC_IMP = "123";
  Importacao.VL_PIS_IMP = Currency::DeReal(1.5);
  Importacao.VL_COFINS_IMP = Currency::DeReal(6.9);

  TRegistroC490& Cupons = B.CriaRegistroC490Contrib();
  Cupons.DT_DOC_INI = Inicio;
  Cupons.DT_DOC_FIN = Fim;
  Cupons.COD_MOD = "2D";
  NovoC491(B, {}, Exato("0.17")).ALIQ_PIS = Exato("1.65");
  // The number 0 as CFOP is written as 0000, and the zero base as 0,00 because it was given.
  TRegistroC491& CfopZero = NovoC491(B, TDecimal(), {});
  CfopZero.COD_ITEM = "2";
  CfopZero.CFOP = 0;
  CfopZero.VL_ITEM = Currency();
  TRegistroC495& CofinsCupom = B.CriaRegistroC495Contrib();
  CofinsCupom.COD_ITEM = "1";
  CofinsCupom.CST_COFINS = stcofins01;
  CofinsCupom.CFOP = 5102;
  CofinsCupom.VL_ITEM = Currency(10);
  CofinsCupom.VL_BC_COFINS = Exato("10.0");
  CofinsCupom.ALIQ_COFINS = Exato("7.6");
  // C495 writes its quantity with three decimals, 2,500, where C181 uses two.
  CofinsCupom.QUANT_BC_COFINS = Exato("2.5");
  CofinsCupom.VL_COFINS = Exato("0.76");
  // A C490 without children still gets its own line. From here on a new C491 or C495 would go
  // below this one.
  TRegistroC490& SemDetalhes = B.CriaRegistroC490Contrib();
  SemDetalhes.DT_DOC_INI = EncodeDate(2020, 2, 1);
  SemDetalhes.DT_DOC_FIN = EncodeDate(2020, 2, 29);
  SemDetalhes.COD_MOD = "2D";

  B.WriteRegistroC001();
  B.WriteRegistroC990();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, (Linhas{
                          "|C001|0|",
                          "|C010|01222333000128|2|",
                          "|C180|55|01012020|31012020|1|27101259||150,75|",
                          "|C181|01|5102|100,00||100,00|1,6500|||1,65|3.1|",
                          "|C181||0102|0,00||||||||",
                          "|C181|50|5102|50,75|0,00|||10,50|0,5000|||",
                          "|C185|01|5102|100,00||100,00|7,6000|||7,60||",
                          "|C190|55|01012020|31012020|2|||80,00|",
                          "|C191|11222333000181|50|1102|80,00||80,00|1,6500|||||",
                          "|C191||99|0102|0,00||||||||",
                          "|C195||50|5102|80,00||||||0,00||",
                          "|C199|1|123|1,50|6,90||",
                          "|C490|01012020|31012020|2D|",
                          "|C491|1|01|5102|10,00||1,6500|||0,17||",
                          "|C491|2|01|0000|0,00|0,00||||||",
                          "|C495|1|01|5102|10,00|10,00|7,6000|2,500||0,76||",
                          "|C490|01022020|29022020|2D|",
                          "|C990|18|",
                      }));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  EXPECT_EQ(Geracao.Mensagens,
            Linhas{"(C-010) ESTABELECIMENTO: O CNPJ \"1222333000128\" digitado é inválido!"});
  // The counters per register feed block 9 of a whole file, so they must agree with the lines
  // above, for example 3 for C181.
  const struct {
    const char* Registro;
    int Quantidade;
  } Contagens[] = {
      {"C010", 1}, {"C180", 1}, {"C181", 3}, {"C185", 1}, {"C190", 1}, {"C191", 2},
      {"C195", 1}, {"C199", 1}, {"C490", 2}, {"C491", 2}, {"C495", 1},
  };
  for (const auto& C : Contagens)
    EXPECT_EQ(B.Contadores().Valor(C.Registro), C.Quantidade) << C.Registro;
  // The lists were emptied by the write while the C010 stayed in place, which keeps the reference
  // Estabelecimento valid here.
  EXPECT_TRUE(Estabelecimento.RegistroC180.Vazia());
  EXPECT_TRUE(Estabelecimento.RegistroC190.Vazia());
  EXPECT_TRUE(Estabelecimento.RegistroC490.Vazia());
}

// WriteRegistroC001 is called twice with new registers in between. The second call adds just what
// is new: C001 is not repeated, nor is a C010 already written, and item A does not come back
// because it was released after the first call.
TEST(BlocoCContribuicoes, EscritaEmPartes) {
  const struct {
    const char* Nome;
    bool NovoEstabelecimento;  // a second C010 before the second call
    // How many lines are held in memory before they go to the file. It must not change the
    // resulting lines.
    int LinhasBuffer;
    Linhas Esperadas;
  } Casos[] = {
      {"mesmo C010",
       false,
       1000,
       {"|C001|0|", "|C010|11222333000181|1|", LinhaC180("A"), LinhaC180("B"), "|C990|5|"}},
      {"mesmo C010, duas linhas por vez",
       false,
       2,
       {"|C001|0|", "|C010|11222333000181|1|", LinhaC180("A"), LinhaC180("B"), "|C990|5|"}},
      {"novo C010",
       true,
       1000,
       {"|C001|0|", "|C010|11222333000181|1|", LinhaC180("A"), "|C010|11222333000181|1|",
        LinhaC180("B"), "|C990|6|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_C B;
    TGeracaoBloco Geracao(B, C.LinhasBuffer);
    B.RegistroC990().QTD_LIN_C = 0;
    B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
    NovoC180(B, "A");
    B.WriteRegistroC001();
    EXPECT_EQ(B.RegistroC010Count(), 1);
    // Three lines have been written by now. With a buffer of two, the first two are already in the
    // file and the C180 still waits in memory.
    if (C.LinhasBuffer == 2) {
      EXPECT_EQ(LeBytes(Geracao.Arquivo()), "|C001|0|\r\n|C010|11222333000181|1|\r\n");
    }
    // The CNPJ is the same on purpose: a new C010 gives a new line even when it repeats the
    // establishment, and item B goes below it.
    if (C.NovoEstabelecimento) B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
    NovoC180(B, "B");
    B.WriteRegistroC001();
    B.WriteRegistroC990();
    const Linhas Escritas = Geracao.Linhas();
    EXPECT_EQ(Escritas, C.Esperadas);
    EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
    // The count covers the C010 lines written, so a C010 that merely receives more children is not
    // counted again.
    EXPECT_EQ(B.RegistroC010Count(), C.NovoEstabelecimento ? 2 : 1);
    EXPECT_EQ(B.Contadores().Valor("C180"), 2);
  }
}

// With the mask "#" the decimal separator disappears and the decimals are implied: 12.5 becomes
// 1250 with two places. The quantity 10.5 becomes 10500 with three places, although C181 shows two
// when a mask is set.
TEST(BlocoCContribuicoes, QuantidadesSemMascaraTemCasasImplicitas) {
  TBloco_C B;
  TGeracaoBloco Geracao(B);
  B.CurMascara = "#";
  B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
  // Created just to give the C181 below a parent; the C190 does the same for the C191.
  B.CriaRegistroC180Contrib();
  TRegistroC181& Venda = B.CriaRegistroC181Contrib();
  Venda.CFOP = "5102";
  Venda.VL_ITEM = Currency::DeReal(12.5);
  Venda.QUANT_BC_PIS = Exato("10.5");
  B.CriaRegistroC190Contrib();
  TRegistroC191& Compra = B.CriaRegistroC191Contrib();
  Compra.CFOP = 1102;
  Compra.QUANT_BC_PIS = Exato("10.5");
  B.WriteRegistroC001();
  const Linhas Escritas = Geracao.Linhas();
  // Stops the test on a wrong count, because the next lines index the vector directly. The six
  // lines are C001, C010, C180, C181, C190 and C191; the block is not closed here.
  ASSERT_EQ(Escritas.size(), 6u);
  EXPECT_EQ(Escritas[3], "|C181|01|5102|1250||||10500||||");
  // The unset VL_ITEM gives 000, a zero with its two implied decimals.
  EXPECT_EQ(Escritas[5], "|C191||01|1102|000||||10500||||");
}

// Once an event is assigned, its flags decide how empty values are written. With a flag at false
// an absent value becomes a zero, such as 0,0000 for the rate; with true an absent or zero value
// leaves the field blank. A value other than zero is written either way, as the 10,00 of item 2
// shows.
TEST(BlocoCContribuicoes, EventosDosCuponsDecidemOsCamposVazios) {
  TBloco_C B;
  TGeracaoBloco Geracao(B);
  std::vector<std::string> FlagsNaEntrada;
  // Turns the five flags into letters in the order of the event's parameters, S for true and N for
  // false.
  const auto Flags = [](bool A, bool B, bool C, bool D, bool E) {
    return std::string{A ? 'S' : 'N', B ? 'S' : 'N', C ? 'S' : 'N', D ? 'S' : 'N', E ? 'S' : 'N'};
  };
  B.OnBeforeWriteRegistroC491 = [&](TRegistroC491& R, bool& VlBc, bool& Aliq, bool& Quant,
                                    bool& AliqQuant, bool& Vl) {
    // Recorded before the handler changes anything, so the list shows what the writer passed in.
    FlagsNaEntrada.push_back(Flags(VlBc, Aliq, Quant, AliqQuant, Vl));
    VlBc = true;
    if (R.COD_ITEM == "1") Vl = true;  // kept for the next item of the list
    R.COD_CTA = "CTA";
  };
  B.OnBeforeWriteRegistroC495 = [&](TRegistroC495&, bool&, bool& Aliq, bool&, bool&, bool&) {
    Aliq = true;
  };
  B.CriaRegistroC010Contrib().CNPJ = "11222333000181";
  B.CriaRegistroC490Contrib().COD_MOD = "2D";
  NovoC491(B, TDecimal(), TDecimal());
  NovoC491(B, Exato("10.0"), {}).COD_ITEM = "2";
  // The rate is an assigned zero, and the C495 handler turns its flag on, so the field is blank
  // while the other values appear as zeros.
  B.CriaRegistroC495Contrib().ALIQ_COFINS = Exato("0.0");
  // A new C490 starts with all flags off again. Item 3 therefore gets 0,00 as VL_PIS, since the
  // handler sets Vl for item 1 alone.
  B.CriaRegistroC490Contrib().COD_MOD = "2D";
  NovoC491(B, {}, {}).COD_ITEM = "3";
  B.WriteRegistroC001();
  B.WriteRegistroC990();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, (Linhas{
                          "|C001|0|",
                          "|C010|11222333000181|1|",
                          "|C490|||2D|",
                          "|C491|1|01|5102|10,00||0,0000|0,000|0,0000||CTA|",
                          "|C491|2|01|5102|10,00|10,00|0,0000|0,000|0,0000||CTA|",
                          "|C495||01|0000|0,00|0,00||0,000|0,0000|0,00||",
                          "|C490|||2D|",
                          "|C491|3|01|5102|10,00||0,0000|0,000|0,0000|0,00|CTA|",
                          "|C990|9|",
                      }));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  // Item 2 enters with the first and last flags on, left by item 1 of the same C490; item 3
  // belongs to the next C490 and enters with none.
  EXPECT_EQ(FlagsNaEntrada, (std::vector<std::string>{"NNNNN", "SNNNS", "NNNNN"}));

  B.LimpaBloco();
  // An exception raised by a handler has to come out of WriteRegistroC001 unchanged, not be
  // swallowed by the writer.
  B.OnBeforeWriteRegistroC491 = [](TRegistroC491&, bool&, bool&, bool&, bool&, bool&) {
    throw std::runtime_error("falha no evento");
  };
  B.CriaRegistroC010Contrib();
  B.CriaRegistroC490Contrib();
  NovoC491(B, {}, {});
  EXPECT_THROW(B.WriteRegistroC001(), std::runtime_error);
}

// Each Cria call looks up the last item of the parent list. With an empty list that position is 0
// - 1 = -1, and the list raises EListError with this index in its message.
TEST(BlocoCContribuicoes, CriacaoSemPaiLevantaErroDeIndice) {
  const struct {
    const char* Nome;
    // True creates a C010 first, so the lookup fails one level lower, at the missing C180, C190 or
    // C490.
    bool ComC010;
    std::function<void(TBloco_C&)> Cria;
  } Casos[] = {
      {"C180", false, [](TBloco_C& B) { B.CriaRegistroC180Contrib(); }},
      {"C190", false, [](TBloco_C& B) { B.CriaRegistroC190Contrib(); }},
      {"C490", false, [](TBloco_C& B) { B.CriaRegistroC490Contrib(); }},
      {"C181 sem C010", false, [](TBloco_C& B) { B.CriaRegistroC181Contrib(); }},
      {"C181", true, [](TBloco_C& B) { B.CriaRegistroC181Contrib(); }},
      {"C185", true, [](TBloco_C& B) { B.CriaRegistroC185Contrib(); }},
      {"C191", true, [](TBloco_C& B) { B.CriaRegistroC191Contrib(); }},
      {"C195", true, [](TBloco_C& B) { B.CriaRegistroC195Contrib(); }},
      {"C199", true, [](TBloco_C& B) { B.CriaRegistroC199Contrib(); }},
      {"C491", true, [](TBloco_C& B) { B.CriaRegistroC491Contrib(); }},
      {"C495", true, [](TBloco_C& B) { B.CriaRegistroC495Contrib(); }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_C B;
    if (C.ComC010) B.CriaRegistroC010Contrib();
    try {
      C.Cria(B);
      // Reports the missing exception and lets the remaining cases run.
      ADD_FAILURE() << "sem exceção";
    } catch (const EListError& E) {
      EXPECT_STREQ(E.what(), "Índice de lista fora dos limites (-1)");
    }
    // The failed call must leave the tree as it was, without creating a parent along the way.
    const TRegistroC010List& Lista = B.RegistroC001().RegistroC010;
    ASSERT_EQ(Lista.Count(), C.ComC010 ? 1u : 0u);
    // Without a C010 there is no item 0 to inspect.
    if (!C.ComC010) continue;
    EXPECT_TRUE(Lista.Items(0).RegistroC180.Vazia());
    EXPECT_TRUE(Lista.Items(0).RegistroC190.Vazia());
    EXPECT_TRUE(Lista.Items(0).RegistroC490.Vazia());
  }
}
