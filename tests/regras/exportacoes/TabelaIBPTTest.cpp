// The IBPT tables' lines: the 13 columns, the NCM code's format, the rates
// with comma or point, the dates, the archive members accepted and the
// refusal of an older validity.
#include <gtest/gtest.h>

#include "regras/exportacoes/TabelaIBPT.h"

namespace teste_ibpt {

// Builds the expected rates from text and not from a double, so 4.20 is compared as an exact
// decimal.
TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(TabelaIBPT, FormataCodigoNCM) {
  // Only a code of exactly eight characters gets points. Codes of four, seven and nine come back
  // unchanged, as does an empty one.
  const struct {
    const char *Codigo, *Formatado;
  } Casos[] = {{"84713012", "8471.30.12"}, {"0104", "0104"}, {"8471301", "8471301"},
               {"847130123", "847130123"}, {"", ""}};
  for (const auto& C : Casos) EXPECT_EQ(FormataCodigoNCM(C.Codigo), C.Formatado) << C.Codigo;
}

TEST(TabelaIBPT, TrezeColunasAUltimaORestoDaLinha) {
  const std::vector<std::string> C =
      SeparaCamposLinhaIBPT("84713012;01;0;Maquinas;13,45;15,45;18,00;0,00;01/05/2024;31/05/2024;AB12;24.1.A;"
                            "IBPT;fonte;com ponto e virgula",
                            2);
  // Twelve separators are consumed and whatever follows belongs to the last column, so the
  // semicolons in the source text do not raise the count. ASSERT protects the indexing below.
  ASSERT_EQ(C.size(), 13u);
  EXPECT_EQ(C[0], "84713012");
  EXPECT_EQ(C[11], "24.1.A");
  EXPECT_EQ(C[12], "IBPT;fonte;com ponto e virgula");
  // Empty columns count; a thirteenth empty one is there.
  EXPECT_EQ(SeparaCamposLinhaIBPT(";;;;;;;;;;;;", 3), std::vector<std::string>(13));
  // The exception is caught by hand because its text is checked too: it must give the line number
  // passed in, 7, and the 5 columns found.
  try {
    SeparaCamposLinhaIBPT("84713012;01;0;Maquinas;13,45", 7);
    ADD_FAILURE() << "a short line was read";
  } catch (const EArquivoIBPT& E) {
    EXPECT_STREQ(E.what(), "Linha 7 do arquivo do IBPT: 5 colunas, e não 13.");
  }
}

TEST(TabelaIBPT, ArquivoComCabecalhoTaxasEDatas) {
  const std::vector<TLinhaIBPT> L = LeArquivoIBPT(
      "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;vigenciainicio;vigenciafim;"
      "chave;versao;fonte\r\n"
      "84713012;;0;Maquinas portateis;4,20;15.45;18;0;01/05/2024;31.05.2024;AB12;24.1.A;IBPT/empresometro.com.br\r\n"
      "84713012;01;0;Maquinas ex 01;4.20;1.234,50;0,005;0;01/05/2024;99/99/9999;AB12;24.1.A;IBPT\r\n"
      "\r\n"
      "0104;;1;Servico;10,00;0;0;2,5;01/05/2024;31/05/2024;AB12;24.1.A;IBPT");
  // The header and the blank line give no row, and the last line is read although no line break
  // ends it.
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0].NumeroLinha, 2);
  EXPECT_EQ(L[0].Codigo, "8471.30.12");
  EXPECT_EQ(L[0].Ex, "");
  EXPECT_EQ(L[1].Ex, "01");
  EXPECT_EQ(L[0].Tipo, "0");
  EXPECT_EQ(L[0].Descricao, "Maquinas portateis");
  EXPECT_EQ(L[0].FederalNacional, D("4.20"));
  EXPECT_EQ(L[1].FederalNacional, D("4.20"));
  EXPECT_EQ(L[0].FederalImportado, D("15.45"));
  // With both signs present the point separates thousands and the comma decimals, so 1.234,50 is
  // 1234.50. A point alone, as in 15.45, is the decimal sign.
  EXPECT_EQ(L[1].FederalImportado, D("1234.50"));
  EXPECT_EQ(L[0].Estadual, D("18.00"));
  EXPECT_EQ(L[1].Estadual, D("0.01"));  // half up at two decimals
  EXPECT_EQ(L[2].Municipal, D("2.50"));
  EXPECT_EQ(L[0].VigenciaInicio, EncodeDate(2024, 5, 1));
  // This date is written with points in the text, the start with slashes; both forms are read.
  EXPECT_EQ(L[0].VigenciaFim, EncodeDate(2024, 5, 31));
  EXPECT_EQ(L[1].VigenciaFim, 0) << "an invalid date is the empty date";
  EXPECT_EQ(L[0].Chave, "AB12");
  EXPECT_EQ(L[0].Versao, "24.1.A");
  EXPECT_EQ(L[0].Fonte, "IBPT/empresometro.com.br");
  EXPECT_EQ(L[2].NumeroLinha, 5);
  EXPECT_EQ(L[2].Codigo, "0104");
}

TEST(TabelaIBPT, VigenciaMaisAntigaQueACadastrada) {
  const TLinhaIBPT L = LeLinhaIBPT("84713012;;0;M;1;1;1;1;01/04/2024;30/04/2024;K;V;F", 2);
  // Refused only when the stored validity is later than the row's. The message shows the stored
  // date with a two-digit year and the file's with four. An equal date passes, so the same table
  // can be imported again.
  EXPECT_EQ(VigenciaRecusadaIBPT(EncodeDate(2024, 5, 1), L),
            "Vigencia Inicio cadastrada: 01/05/24\r\nSuperior à do arquivo de importação: 01/04/2024");
  EXPECT_EQ(VigenciaRecusadaIBPT(EncodeDate(2024, 4, 1), L), "") << "the same version again";
  EXPECT_EQ(VigenciaRecusadaIBPT(EncodeDate(2024, 3, 1), L), "");
  EXPECT_EQ(VigenciaRecusadaIBPT(0, L), "") << "no validity stored yet";
}

TEST(TabelaIBPT, NomesDosArquivos) {
  EXPECT_EQ(MontaMascaraArquivoIBPT("SP"), "TabelaIBPTaxSP.csv");
  // The whole name must match: exactly two letters for the state, in either case, and nothing
  // before or after. A folder in front, a third letter, a digit or a second extension is enough to
  // refuse it.
  const struct {
    const char* Nome;
    bool Aceito;
  } Casos[] = {{"TabelaIBPTaxSP.csv", true}, {"TabelaIBPTaxmg.csv", true}, {"../TabelaIBPTaxSP.csv", false},
               {"x/TabelaIBPTaxSP.csv", false}, {"TabelaIBPTaxSPP.csv", false}, {"TabelaIBPTax1P.csv", false},
               {"TabelaIBPTaxSP.csv.exe", false}, {"Leiame.txt", false}, {"../x.csv", false}};
  for (const auto& C : Casos) EXPECT_EQ(MembroArquivoIBPT(C.Nome), C.Aceito) << C.Nome;
}

}  // namespace teste_ibpt
