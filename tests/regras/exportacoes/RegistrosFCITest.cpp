// The FCI file's lines from plain values, its name, and the reading of the
// authority's answer.
#include <gtest/gtest.h>

#include "regras/exportacoes/RegistrosFCI.h"

namespace teste_fci {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEmpresaFCI Empresa(const char* Numero, const char* Complemento) {
  return {"11.444.777/0001-61", "METALURGICA ALFA", "110.042.490.114", "RUA DAS FLORES", Numero, Complemento,
          "01001-000", "SAO PAULO", "SP"};
}

// No product: the lines and counts of an empty sheet.
TEST(RegistrosFCI, ArquivoSemProdutos) {
  EXPECT_EQ(LinhasArquivoFCI(Empresa("", ""), {}),
            (std::vector<std::string>{
                "0000|11444777000161|METALURGICA ALFA|1.0",
                "0001|Texto em caracteres UTF-8: (dígrafo BR)'ção',(dígrafo espanhol-enhe)'ñ',(trema)'Ü',"
                "(ordinais)'ªº',(ligamento s+z alemão)'ß'.",
                "0010|11444777000161|METALURGICA ALFA|110042490114|RUA DAS FLORES|01001000|SAO PAULO|SP",
                "0990|4", "5001", "5990|2", "9001", "9900|0000|1", "9900|0010|1", "9900|5020|0", "9990|5",
                "9999|12"}));
}

TEST(RegistrosFCI, EnderecoDo0010) {
  const struct {
    const char *Numero, *Complemento, *Endereco;
  } Casos[] = {
      {"", "", "RUA DAS FLORES"},
      {"120", "", "RUA DAS FLORES, 120"},
      {"120", "GALPAO 3", "RUA DAS FLORES, 120 - GALPAO 3"},
      {"", "FUNDOS", "RUA DAS FLORES - FUNDOS"},
  };
  for (const auto& C : Casos)
    EXPECT_EQ(Registro0010FCI(Empresa(C.Numero, C.Complemento)),
              std::string("0010|11444777000161|METALURGICA ALFA|110042490114|") + C.Endereco +
                  "|01001000|SAO PAULO|SP");
}

TEST(RegistrosFCI, GtinPeloTipoDoCodigoDeBarras) {
  const struct {
    int Tipo;
    int64_t Codigo;
    const char* Gtin;
  } Casos[] = {
      {2, 7891234567895, "7891234567895"}, {2, 123, "0000000000123"}, {3, 1234567, "01234567"},
      {4, 17891234567892, "17891234567892"}, {4, 7891234567895, "07891234567895"}, {1, 7891234567895, ""},
      {0, 7891234567895, ""}, {2, 0, ""},
  };
  for (const auto& C : Casos) EXPECT_EQ(GtinFCI(C.Tipo, C.Codigo), C.Gtin) << C.Tipo << " " << C.Codigo;
}

// A product line and the counts of a sheet of two products.
TEST(RegistrosFCI, LinhasDosProdutos) {
  const TProdutoFCI Parafuso{"PARAFUSO\r\nACO", "7318.15.00", "P001", 7891234567895, 2, "UN",
                             D("1234.5"),        D("500"),     D("40.5")};
  EXPECT_EQ(Registro5020FCI(Parafuso),
            "5020|PARAFUSO ACO|73181500|P001|7891234567895|UN|1234,50|500,00|40,50");
  const TProdutoFCI Porca{"PORCA", "7318.16.00", "P002", 0, 2, "", D("10.005"), D("0.1"), D("1")};
  EXPECT_EQ(Registro5020FCI(Porca), "5020|PORCA|73181600|P002||99|10,01|0,10|1,00");
  const std::vector<std::string> L = LinhasArquivoFCI(Empresa("", ""), {Parafuso, Porca});
  ASSERT_EQ(L.size(), 14u);
  EXPECT_EQ(L[5], Registro5020FCI(Parafuso));
  EXPECT_EQ(L[6], Registro5020FCI(Porca));
  EXPECT_EQ((std::vector<std::string>(L.begin() + 7, L.end())),
            (std::vector<std::string>{"5990|4", "9001", "9900|0000|1", "9900|0010|1", "9900|5020|2", "9990|5",
                                      "9999|14"}));
}

TEST(RegistrosFCI, NomeDoArquivo) {
  EXPECT_EQ(NomeArquivoFCI(EncodeDate(2024, 5, 3)), "ArquivoFCI_240503.txt");
  EXPECT_EQ(NomeArquivoFCI(EncodeDate(2031, 12, 31)), "ArquivoFCI_311231.txt");
}

const std::string CabecalhoRetorno = "0000|11444777000161|METALURGICA ALFA|1.0|X|Y|Z|15/05/2024 10:32:11";

TEST(RegistrosFCI, RetornoCabecalhoELinhas) {
  const TRetornoFCI R = LeRetornoFCI({
      CabecalhoRetorno,
      "0010|11444777000161|METALURGICA ALFA|110042490114|RUA|01001000|SAO PAULO|SP",
      "5020|PARAFUSO ACO|73181500|P001|7891234567895|UN|1.234,50|500,00|40,50|"
      "B01F70AF-10BF-4B1F-848C-65FF57F616FE|VALIDADO\r",
      "5020|PORCA|73181600|P002||99|4.20|0|0|C2|OK",
      "9999|14"});
  EXPECT_EQ(R.Cabecalho.Cnpj, "11.444.777/0001-61");
  EXPECT_EQ(R.Cabecalho.Data, EncodeDate(2024, 5, 15));
  ASSERT_EQ(R.Produtos.size(), 2u);
  EXPECT_EQ(R.Produtos[0].NumeroLinha, 3);
  EXPECT_EQ(R.Produtos[0].CodigoProduto, "P001");
  EXPECT_EQ(R.Produtos[0].Preco, D("1234.50"));
  EXPECT_EQ(R.Produtos[0].ParcelaImportada, D("500.00"));
  EXPECT_EQ(R.Produtos[0].Conteudo, D("40.50"));
  EXPECT_EQ(R.Produtos[0].CodigoFCI, "B01F70AF-10BF-4B1F-848C-65FF57F616FE");
  EXPECT_EQ(R.Produtos[0].IndicadorValidacao, "VALIDADO");
  EXPECT_EQ(R.Produtos[1].Preco, D("4.20"));
  EXPECT_EQ(R.Produtos[1].CodigoFCI, "C2");
}

// A short 5020 line stops the reading with its line's number; a short
// header too.
TEST(RegistrosFCI, RetornoComLinhaCurtaPara) {
  try {
    LeRetornoFCI({CabecalhoRetorno, "5020|PARAFUSO|73181500|P001|1|UN|1,00|1,00|1,00|C1|OK", "9001",
                  "5020|PORCA|73181600|P002"});
    ADD_FAILURE() << "a short line was read";
  } catch (const EArquivoFCI& E) {
    EXPECT_STREQ(E.what(), "Linha 4 do arquivo: o registro 5020 tem 4 campos, e não 11.");
  }
  EXPECT_THROW(LeRetornoFCI({"0000|11444777000161|X"}), EArquivoFCI);
  EXPECT_THROW(LeRetornoFCI({}), EArquivoFCI);
  // A CNPJ that is not 14 digits is shown as it is.
  EXPECT_EQ(CabecalhoRetornoFCI("0000|123|A|1.0|||X|01/02/2024").Cnpj, "123");
}

// The row an answer fills: the first without a code, else the one holding
// the code, else a new one.
TEST(RegistrosFCI, LinhaQueORetornoPreenche) {
  const struct {
    std::vector<std::string> Codigos;
    const char* Codigo;
    std::optional<size_t> Linha;
  } Casos[] = {
      {{"A1", "", ""}, "A1", 1},
      {{"A1", "B2"}, "B2", 1},
      {{"A1", "B2"}, "C3", std::nullopt},
      {{}, "C3", std::nullopt},
  };
  for (const auto& C : Casos) EXPECT_EQ(LinhaFCIDoRetorno(C.Codigos, C.Codigo), C.Linha) << C.Codigo;
}

}  // namespace teste_fci
