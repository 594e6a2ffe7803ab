#include "regras/produtos/ImportaProdutos.h"

#include "platform/base/TextoArquivo.h"
#include "regras/produtos/CodigoProduto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ImportaProdutosXML, CustoEPrecoDoItem) {
  // Every value of the line counts, unrounded.
  const TValoresItemNota V{.ValorUnitario = 100.004, .Desconto = 10, .ValorIpi = 5.5, .ValorIcmsST = 3.25,
                           .Frete = 2, .Seguro = 1, .DespAcessoria = 0.75, .OutrosCustos = 0.5};
  EXPECT_NEAR(NovoPrecoCustoItem(V), 103.004, 1e-9);
  EXPECT_NEAR(NovoPrecoCustoItem({}), 0, 1e-12);
  // The whole price rounded, not only the margin's part; margin 0 keeps the price.
  EXPECT_NEAR(PrecoVendaItem(0, 10.005, 10, 2), 11.01, 1e-9);
  EXPECT_NEAR(PrecoVendaItem(0, 10.005, 10, 3), 11.006, 1e-9);
  EXPECT_NEAR(PrecoVendaItem(7.77, 10, 0, 2), 7.77, 1e-12);
  EXPECT_NEAR(PrecoVendaItem(7.77, 10, -50, 2), 5, 1e-9);
}

TEST(ImportaProdutosXML, OrigemDoItem) {
  const int Esperadas[] = {0, 2, 2, 3, 4, 5, 7, 7, 8};
  for (int Origem = 0; Origem <= 8; ++Origem) EXPECT_EQ(OrigemMercadoriaItem(Origem), Esperadas[Origem]) << Origem;
}

TEST(ImportaProdutosXML, CstIcmsPeloRegimeDoEmitente) {
  const struct {
    const char* Cst;
    const char* Esperado;
  } Normal[] = {{"00", "00"}, {"10", "60"}, {"20", "00"}, {"30", "60"}, {"40", "40"}, {"41", "41"},
                {"45", "90"}, {"50", "50"}, {"51", "51"}, {"60", "60"}, {"70", "60"}, {"90", "90"},
                {"61", "90"}, {"", "90"}};
  for (const auto& C : Normal) EXPECT_EQ(CstIcmsItem(false, C.Cst, "102"), C.Esperado) << C.Cst;
  const struct {
    const char* Csosn;
    const char* Esperado;
  } Simples[] = {{"101", "00"}, {"102", "00"}, {"103", "00"}, {"201", "60"}, {"202", "60"}, {"203", "60"},
                 {"300", "40"}, {"400", "41"}, {"500", "60"}, {"900", "00"}, {"", "00"}};
  for (const auto& C : Simples) EXPECT_EQ(CstIcmsItem(true, "10", C.Csosn), C.Esperado) << C.Csosn;
}

TEST(ImportaProdutosXML, EanETipoDeCodigoDeBarras) {
  EXPECT_EQ(EanDoItem("SEM GTIN"), "");
  EXPECT_EQ(EanDoItem(""), "");
  EXPECT_EQ(EanDoItem(" 7891234567895 "), "7891234567895");
  const struct {
    const char* Ean;
    int Tipo;
  } Casos[] = {{"", 1}, {"12345670", 3}, {"012345678905", 5}, {"7891234567895", 2},
               {"17891234567892", 4}, {"1234567890", 0}};
  for (const auto& C : Casos) EXPECT_EQ(TipoCodigoBarrasEan(C.Ean), C.Tipo) << C.Ean;
  // A GTIN-12 is checked by the GS1 rule of the other kinds.
  EXPECT_TRUE(ValidaDigitoCodigoBarras(5, 36000291452));
}

TEST(ImportaProdutosCSV, CamposDaLinha) {
  using V = std::vector<std::string>;
  const struct {
    const char* Linha;
    char Campo, Texto;
    V Esperado;
  } Casos[] = {
      {"a,b,c", ',', '"', {"a", "b", "c"}},
      {"  a , b ,c  ", ',', '"', {"a", "b", "c"}},
      {"\"x,y\",\"diz \"\"oi\"\"\",z", ',', '"', {"x,y", "diz \"oi\"", "z"}},
      {"\"abc\" lixo,d", ',', '"', {"abc", "d"}},
      {"ab\"c,d\"\"e", ',', '"', {"abc", "d\"e"}},
      {"a;b,c;'x;y'", ';', '\'', {"a", "b,c", "x;y"}},
      {"a,,b,", ',', '"', {"a", "", "b", ""}},
      {"a\tb", '\t', '"', {"a", "b"}},
      {"", ',', '"', {}},
  };
  for (const auto& C : Casos) EXPECT_EQ(CamposCSV(C.Linha, C.Campo, C.Texto), C.Esperado) << C.Linha;
}

TEST(ImportaProdutosCSV, LinhaEscritaSeLeDeVolta) {
  const std::vector<std::string> Valores{"Caixa 10\" \"grande\"", "a,b", "", "Ação"};
  const std::string Linha = LinhaCSV(Valores, ',', '"');
  EXPECT_EQ(Linha, "\"Caixa 10\"\" \"\"grande\"\"\",\"a,b\",\"\",\"Ação\"");
  EXPECT_EQ(CamposCSV(Linha, ',', '"'), Valores);
}

TEST(ImportaProdutosCSV, CodificacaoELinhas) {
  // "Ação" in Windows-1252, in UTF-8 with its mark and in UTF-16 both ways.
  EXPECT_EQ(TextoDoArquivo("A\xE7\xE3o"), "Ação");
  EXPECT_EQ(TextoDoArquivo("\xEF\xBB\xBF" "Ação"), "Ação");
  EXPECT_EQ(TextoDoArquivo(std::string("\xFF\xFE" "A\0\xE7\0\xE3\0o\0", 10)), "Ação");
  EXPECT_EQ(TextoDoArquivo(std::string("\xFE\xFF\0A\0\xE7\0\xE3\0o", 10)), "Ação");
  EXPECT_EQ(LinhasDoTexto("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(LinhasDoTexto("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ImportaProdutosCSV, Numeros) {
  const struct {
    const char* Texto;
    std::optional<double> Esperado;
  } Casos[] = {{"12,50", 12.5},         {"12.50", 12.5},         {" 7 ", 7},         {"-3,25", -3.25},
               {"1.234,56", std::nullopt}, {"1,234.56", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt},
               {"1e3", std::nullopt},   {".", std::nullopt},     {",5", 0.5}};
  for (const auto& C : Casos) EXPECT_EQ(NumeroCSV(C.Texto), C.Esperado) << C.Texto;
  EXPECT_EQ(InteiroCSV("45"), 45);
  EXPECT_EQ(InteiroCSV("7891234567895"), 7891234567895LL);
  EXPECT_EQ(InteiroCSV("4,5"), std::nullopt);
  EXPECT_EQ(InteiroCSV(""), std::nullopt);
}

TEST(ImportaProdutosCSV, CodigosDasTabelas) {
  EXPECT_EQ(FormataNcmCSV("8471.30-12"), "8471.30.12");
  EXPECT_EQ(FormataNcmCSV("84713012"), "8471.30.12");
  EXPECT_EQ(FormataCestCSV("(01)003/00"), "01.003.00");
  const long long Icms[] = {0, 10, 20, 30, 40, 41, 50, 51, 60, 70, 90};
  for (int I = 0; I < 11; ++I) {
    EXPECT_EQ(ChaveSituacaoIcmsCSV(Icms[I]), I + 1) << Icms[I];
    EXPECT_EQ(ChaveSituacaoIcmsCSV(std::stoll(CstIcmsDaChave(I + 1))), I + 1);
  }
  EXPECT_EQ(CstIcmsDaChave(1), "00");
  EXPECT_EQ(ChaveSituacaoIcmsCSV(45), std::nullopt);
  EXPECT_EQ(CstIcmsDaChave(12), "");
  const struct {
    long long Cst;
    std::optional<int> Chave;
  } Ipi[] = {{0, 1}, {50, 1}, {1, 2}, {51, 2}, {3, 4}, {53, 4}, {5, 6}, {55, 6}, {49, 7}, {99, 7},
             {6, std::nullopt}, {56, std::nullopt}};
  for (const auto& C : Ipi) EXPECT_EQ(ChaveSituacaoIpiCSV(C.Cst), C.Chave) << C.Cst;
  EXPECT_EQ(CstIpiDaChave(1), "50");
  EXPECT_EQ(CstIpiDaChave(7), "99");
  EXPECT_EQ(CodigoComMarca("1234", "", 7), "007.1234");
  EXPECT_EQ(CodigoComMarca("1234", "ACM", 7), "ACM.1234");
}
