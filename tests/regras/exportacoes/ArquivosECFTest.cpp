// The fiscal-printer files merged into block C: the cancellation totalizer
// a reduction lacks, cancelled items and "090" totals dropped, the
// situation 030 written 060, C425 by the company's state, the buyer's
// document by its check digits, short lines and misplaced registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regras/exportacoes/ArquivosECF.h"
#include "tests/regras/exportacoes/ConjuntosSpedTeste.h"

namespace {

using namespace RegrasSpedFiscal;
using namespace SPEDFiscal;

// The company of the state with the units and the product the files use.
struct TMesclaECF {
  TConjuntosSpedTeste T;
  TVEZuSPEDFiscal C;
  std::unique_ptr<TPreenchimentoSpedFiscal> P;

  explicit TMesclaECF(const std::string& Uf = "SP") {
    LinhaSped(T.Empresas, {{"SiglaEstados", Uf}, {"PerfilSPEDFiscal", "A"}});
    LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "UN"}, {"Descricao", "UNIDADE"}});
    LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "PC"}, {"Descricao", "PECA"}});
    LinhaSped(T.Produtos, {{"CodigoProduto", "P1"}, {"CodigoUnidade", "UN"}});
    LinhaSped(T.Produtos, {{"CodigoProduto", "P2"}, {"CodigoUnidade", "UN"}});
    P = std::make_unique<TPreenchimentoSpedFiscal>(C, T.Conjuntos(), EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  }
  void Inclui(const std::string& Texto) { IncluiArquivoECF(*P, C.EscritorBlocoC(), "caixa.SPD", Texto); }
  TRegistroC405& Reducao() { return C.EscritorBlocoC().PegaRegistroC001().RegistroC400.Items(0).RegistroC405.Items(0); }
  std::string Marca(TClientDataSet& D, const char* Campo, const std::string& Chave) {
    D.Locate(Campo, {TValor::Texto(Chave)}, 0);
    return D.FieldByName("CalcExporta").AsString();
  }
};

const std::string InicioECF =
    "|C400|2D|ECF-IF|BE0123456789|001|\r\n"
    "|C405|05032024|1|120|4500|1234,56|300,00|\r\n";

}  // namespace

// Without its own "Can-T" line the reduction gets one with zeros before its
// first document; with it, none more.
TEST(ArquivosECF, TotalizadorDeCancelamento) {
  for (const bool Proprio : {false, true}) {
    TMesclaECF M;
    M.Inclui(InicioECF + (Proprio ? "|C420|Can-T|5,00|0||\r\n" : "") +
             "|C460|2D|00|4501|05032024|10,00|0,16|0,76|52998224725|JOSE|\r\n"
             "|C470|P1|1|0|UN|10,00|000|5102|18,00|0,16|0,76|\r\n");
    const TRegistroC405& Z = M.Reducao();
    ASSERT_EQ(Z.RegistroC420.Count(), 1u) << Proprio;
    EXPECT_EQ(Z.RegistroC420.Items(0).COD_TOT_PAR, "Can-T");
    EXPECT_EQ(Z.RegistroC420.Items(0).VLR_ACUM_TOT, Currency::DeTexto(Proprio ? "5" : "0"));
    EXPECT_EQ(Z.RegistroC460.Items(0).CPF_CNPJ, "52998224725");
    EXPECT_EQ(Z.DT_DOC, EncodeDate(2024, 3, 5));
    EXPECT_EQ(Z.GT_FIN, Currency::DeTexto("1234.56"));
  }
}

// A cancelled item is dropped and marks nothing; 030 is written 060 with
// CFOP 5405, 000 keeps its code with 5102; the products and units marked.
TEST(ArquivosECF, ItensDosCupons) {
  TMesclaECF M;
  M.Inclui(InicioECF +
           "|C460|2D|00|4501|05032024|10,00|0|0|123|JOSE|\r\n"
           "|C470|P1|1|1|UN|10,00|000|5102|18,00|0|0|\r\n"
           "|C470|P2|2|0|PÇ|20,00|030|5102|0|0|0|\r\n"
           "|C460|2D|00|4502|05032024|5,00|0|0|52998224726||\r\n"
           "|C470|P2|1|0|UN|5,00|000|5405|18,00|0|0|\r\n");
  const TRegistroC405& Z = M.Reducao();
  ASSERT_EQ(Z.RegistroC460.Count(), 2u);
  const TRegistroC460& D1 = Z.RegistroC460.Items(0);
  EXPECT_EQ(D1.CPF_CNPJ, "");
  ASSERT_EQ(D1.RegistroC470.Count(), 1u);
  EXPECT_EQ(D1.RegistroC470.Items(0).COD_ITEM, "P2");
  EXPECT_EQ(D1.RegistroC470.Items(0).UNID, "PC");
  EXPECT_EQ(D1.RegistroC470.Items(0).CST_ICMS, "060");
  EXPECT_EQ(D1.RegistroC470.Items(0).CFOP, "5405");
  const TRegistroC460& D2 = Z.RegistroC460.Items(1);
  EXPECT_EQ(D2.CPF_CNPJ, "");
  EXPECT_EQ(D2.RegistroC470.Items(0).CST_ICMS, "000");
  EXPECT_EQ(D2.RegistroC470.Items(0).CFOP, "5102");
  EXPECT_EQ(M.Marca(M.T.Produtos, "CodigoProduto", "P1"), "");
  EXPECT_EQ(M.Marca(M.T.Produtos, "CodigoProduto", "P2"), "S");
  EXPECT_EQ(M.T.Produtos.FieldByName("CalcUnidadeConversao").AsString(), "PC;");
  EXPECT_EQ(M.Marca(M.T.UnidadeMedida, "CodigoUnidade", "PC"), "S");
}

// The "090" totals are dropped and add nothing; the others' ICMS goes to the
// debit total.
TEST(ArquivosECF, TotaisDaReducao) {
  TMesclaECF M;
  M.Inclui(InicioECF +
           "|C490|090|5102|0|50,00|0|0||\r\n"
           "|C490|030|5102|18,00|100,00|100,00|18,00||\r\n"
           "|C490|000|5405|12,00|10,00|10,00|1,20|OBS|\r\n");
  const TRegistroC405& Z = M.Reducao();
  ASSERT_EQ(Z.RegistroC490.Count(), 2u);
  EXPECT_EQ(Z.RegistroC490.Items(0).CST_ICMS, "060");
  EXPECT_EQ(Z.RegistroC490.Items(0).CFOP, "5405");
  EXPECT_EQ(Z.RegistroC490.Items(1).CFOP, "5102");
  EXPECT_EQ(Z.RegistroC490.Items(1).COD_OBS, "OBS");
  EXPECT_EQ(M.P->DebitoIcms(), Currency::DeTexto("19.2"));
}

// C425 only for a company of "BA", with PIS and COFINS at 0.
TEST(ArquivosECF, ResumoDeItensSoNaBahia) {
  for (const char* Uf : {"SP", "BA"}) {
    TMesclaECF M(Uf);
    M.Inclui(InicioECF + "|C420|01T1800|100,00|1||\r\n|C425|P1|2|UN|100,00|1,65|7,60|\r\n");
    const TRegistroC420& T = M.Reducao().RegistroC420.Items(0);
    EXPECT_EQ(T.RegistroC425.Count(), std::string(Uf) == "BA" ? 1u : 0u) << Uf;
    if (T.RegistroC425.Count() == 1) {
      EXPECT_EQ(T.RegistroC425.Items(0).VL_PIS, Currency());
      EXPECT_EQ(T.RegistroC425.Items(0).VL_ITEM, Currency(100));
    }
  }
}

// A short line names the file and the line; an item before its document
// fails with the list's error.
TEST(ArquivosECF, LinhasQueTerminamAExecucao) {
  TMesclaECF M;
  try {
    M.Inclui(InicioECF + "|C490|000|5102|18,00|\r\n");
    ADD_FAILURE();
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Arquivo caixa.SPD, linha 3: o registro C490 tem menos campos que o necessário.");
  }
  TMesclaECF Outra;
  EXPECT_ANY_THROW(Outra.Inclui(InicioECF + "|C470|P1|1|0|UN|10,00|000|5102|18,00|0|0|\r\n"));
}
