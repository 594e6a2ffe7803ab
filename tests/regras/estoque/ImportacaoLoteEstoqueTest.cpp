/*
 * Exercises the import of a stock count from fixed-width text, from raw bytes to the resulting
 * movement. The bytes are first decoded and split into lines; each line is then validated with a
 * product lookup and a unit table, giving either a parsed line or one error under its line number.
 * A bad line does not stop the ones after it. The last tests cover the number format on its own
 * and the entry or exit that brings a balance to the counted quantity.
 */
#include "regras/estoque/ImportacaoLoteEstoque.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"

namespace ImportacaoTeste {

using namespace ImportacaoEstoque;

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

// The field padded with blanks to its width in characters.
std::string Pad(const std::string& Texto, size_t Largura) {
  // The width is counted in characters because "AÇO-10" has 6 characters but 7 bytes in UTF-8;
  // padding by bytes would leave the field one short. The text must not be longer than the width,
  // or the unsigned subtraction wraps to a huge length.
  return Texto + std::string(Largura - Utf8::Tamanho(Texto), ' ');
}

// Builds one record of 66 characters: 20 + 1 + 3 + 12 + 12 + 6 + 6 + 6. The type is not padded, so
// it must be exactly one character or every later field shifts.
std::string Linha(const std::string& Codigo, const std::string& Tipo, const std::string& Unidade,
                  const std::string& Quantidade, const std::string& Valor, const std::string& Icms = "18,00",
                  const std::string& Ipi = "5", const std::string& Encargo = "") {
  return Pad(Codigo, 20) + Tipo + Pad(Unidade, 3) + Pad(Quantidade, 12) + Pad(Valor, 12) + Pad(Icms, 6) + Pad(Ipi, 6) +
         Pad(Encargo, 6);
}

// The last line gets a terminator too, and the cases expect no extra empty line from it.
std::string Arquivo(const std::vector<std::string>& Linhas, const char* Fim = "\r\n") {
  std::string Bytes;
  for (const auto& L : Linhas) Bytes += L + Fim;
  return Bytes;
}

// It must stay above the table of cases: objects at namespace scope are initialized in order of
// definition, and that table copies this string.
const std::string Boa = Linha("P1", "C", "UN", "8", "2,50");

// A product is found by type and code together, so "P1" exists under 'C' and not under 'R'. The
// code with the cedilla is compared as UTF-8, which means a Windows-1252 file has to be converted
// before the lookup.
std::optional<int> Busca(char Tipo, const std::string& Codigo) {
  if (Tipo == 'C' && Codigo == "P1") return 11;
  if (Tipo == 'B' && Codigo == "7891234567895") return 12;
  if (Tipo == 'R' && Codigo == "REF-A") return 13;
  if (Tipo == 'C' && Codigo == "AÇO-10") return 14;
  return std::nullopt;
}

const TUnidades Unidades{{"UN", 1}, {"KG", 2}};

// Both lists are compared whole, so a case also proves that a refused line yields no product and
// that its neighbours still do.
struct TCasoArquivo {
  const char* Nome;
  std::string Bytes;
  std::vector<std::string> Erros;
  std::vector<int> Produtos;  // of the valid lines, in order
};

// A line reports its first failed check: an unknown product hides the wrong unit, quantity and
// value behind it. An empty line in the middle is a length error and still counts in the
// numbering. The unit " UN" is found despite its leading blank. The UTF-8 mark has to be removed
// before measuring, or the first line would exceed 66 characters.
const std::vector<TCasoArquivo> Casos{
    {"terceira linha com 65",
     Arquivo({Boa, Boa, Boa.substr(0, 65), Boa}),
     {"Linha número 3. Tamanho de linha inválido."},
     {11, 11, 11}},
    {"terceira linha com 67", Arquivo({Boa, Boa, Boa + " "}), {"Linha número 3. Tamanho de linha inválido."}, {11, 11}},
    {"linha vazia no meio", Arquivo({Boa, "", Boa}), {"Linha número 2. Tamanho de linha inválido."}, {11, 11}},
    {"tipo minúsculo",
     Arquivo({Linha("P1", "b", "UN", "8", "2")}),
     {"Linha número 1. Tipo do Codigo do Produto inválido."},
     {}},
    {"tipo em branco",
     Arquivo({Linha("P1", " ", "UN", "8", "2")}),
     {"Linha número 1. Tipo do Codigo do Produto inválido."},
     {}},
    {"produto desconhecido", Arquivo({Linha("P2", "C", "UN", "8", "2")}), {"Linha número 1. Produto inválido."}, {}},
    {"código de outro tipo", Arquivo({Linha("P1", "R", "UN", "8", "2")}), {"Linha número 1. Produto inválido."}, {}},
    {"unidade desconhecida",
     Arquivo({Linha("P1", "C", "CX", "8", "2")}),
     {"Linha número 1. Unidade de Medida inválida."},
     {}},
    {"quantidade zero", Arquivo({Linha("P1", "C", "UN", "0,000", "2")}), {"Linha número 1. Quantidade inválida."}, {}},
    {"quantidade vazia", Arquivo({Linha("P1", "C", "UN", "", "2")}), {"Linha número 1. Quantidade inválida."}, {}},
    {"quantidade negativa", Arquivo({Linha("P1", "C", "UN", "-3", "2")}), {"Linha número 1. Quantidade inválida."}, {}},
    {"quantidade que não é número",
     Arquivo({Linha("P1", "C", "UN", "oito", "2")}),
     {"Linha número 1. Quantidade inválida."},
     {}},
    {"valor zero", Arquivo({Linha("P1", "C", "UN", "8", "0")}), {"Linha número 1. Valor Unitário inválido"}, {}},
    {"valor vazio", Arquivo({Linha("P1", "C", "UN", "8", "")}), {"Linha número 1. Valor Unitário inválido"}, {}},
    {"a primeira verificação que falha",
     Arquivo({Linha("P2", "C", "CX", "0", "0")}),
     {"Linha número 1. Produto inválido."},
     {}},
    {"cada linha com o seu erro",
     Arquivo({Boa, Linha("P1", "X", "UN", "8", "2"), Boa, Linha("P1", "C", "UN", "8", "0")}),
     {"Linha número 2. Tipo do Codigo do Produto inválido.", "Linha número 4. Valor Unitário inválido"},
     {11, 11}},
    {"os três tipos de código, só LF",
     Arquivo({Linha("7891234567895", "B", "KG", "1", "1"), Linha("REF-A", "R", " UN", "1", "1"), Boa}, "\n"),
     {},
     {12, 13, 11}},
    {"última linha sem fim", Arquivo({Boa}) + Boa, {}, {11, 11}},
    {"cedilha em UTF-8", Arquivo({Linha("AÇO-10", "C", "UN", "1", "1")}), {}, {14}},
    {"cedilha em Windows-1252", Utf8ParaWindows1252(Arquivo({Linha("AÇO-10", "C", "UN", "1", "1")})), {}, {14}},
    {"marca de UTF-8", "\xEF\xBB\xBF" + Arquivo({Linha("AÇO-10", "C", "UN", "1", "1")}), {}, {14}},
};

TEST(ImportacaoLoteEstoque, CadaArquivoDaSuasLinhasESeusErros) {
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Going in through the bytes puts line endings, encoding and the UTF-8 mark under the same
    // expectations as the fields.
    const auto Resultado = LeLinhas(LinhasDosBytes(Caso.Bytes), Busca, Unidades);
    EXPECT_EQ(Resultado.Erros, Caso.Erros);
    std::vector<int> Produtos;
    for (const auto& L : Resultado.Linhas) Produtos.push_back(L.FK_GradeProdutos);
    EXPECT_EQ(Produtos, Caso.Produtos);
  }
}

TEST(ImportacaoLoteEstoque, UmaLinhaValidaLevaSeusNumerosESuaUnidade) {
  // Lines already split go straight to the reader. Quantity and value write the same number in the
  // two accepted notations.
  const auto Resultado =
      LeLinhas({Linha("REF-A", "R", "KG", "1.234,5", "1234.5", "17,5", "", "x"), Linha("P1", "C", "UN", "2", "3")},
               Busca, Unidades);
  // These two stop the test at once, since the indexing below needs both lines to be there.
  ASSERT_TRUE(Resultado.Erros.empty());
  ASSERT_EQ(Resultado.Linhas.size(), 2u);
  const auto& L = Resultado.Linhas[0];
  EXPECT_EQ(L.Numero, 1);
  EXPECT_EQ(L.FK_GradeProdutos, 13);
  EXPECT_EQ(L.FK_UnidadeMedida, 2);
  EXPECT_EQ(L.Quantidade, D("1234.5"));
  EXPECT_EQ(L.ValorUnitario, D("1234.5"));
  EXPECT_EQ(L.AliquotaIcms, D("17.5"));
  // A blank rate and the unreadable "x" come back without a value and without an error, unlike
  // quantity and unit value, which refuse the line. Absent is kept apart from zero.
  EXPECT_FALSE(L.AliquotaIpi);
  EXPECT_FALSE(L.EncargoFinanceiro);
  EXPECT_EQ(Resultado.Linhas[1].Numero, 2);
  EXPECT_EQ(Resultado.Linhas[1].FK_UnidadeMedida, 1);
}

TEST(ImportacaoLoteEstoque, NumerosComVirgulaOuPonto) {
  // When there is a comma it is the decimal mark and the dots group thousands; without one the dot
  // is the decimal mark. A second comma makes the text no number at all.
  const struct {
    const char* Texto;
    std::optional<TDecimal> Valor;
  } Casos[] = {
      {"1.234,5", D("1234.5")},
      {"1234.5", D("1234.5")},
      {"  1234,50  ", D("1234.5")},
      {"1.234.567,891", D("1234567.891")},
      {"12", D("12")},
      {"0,001", D("0.001")},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1,2,3", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Texto);
    EXPECT_EQ(NumeroDoCampo(Caso.Texto), Caso.Valor);
  }
}

TEST(ImportacaoLoteEstoque, DiferencaEntreSaldoEContagem) {
  // The flag is true for an entry and the quantity carries no sign. A negative balance has to be
  // made up as well: from -1.5 to 2 is an entry of 3.5. 10.000 against 10 is no movement, as scale
  // does not count.
  const struct {
    const char* Nome;
    const char* Saldo;
    const char* Contado;
    std::optional<TMovimentoContagem> Movimento;
  } Casos[] = {
      {"saldo 10 contado 8", "10", "8", TMovimentoContagem{false, D("2")}},
      {"saldo 10 contado 12", "10", "12", TMovimentoContagem{true, D("2")}},
      {"igual em escalas diferentes", "10.000", "10", std::nullopt},
      {"saldo negativo", "-1.5", "2", TMovimentoContagem{true, D("3.5")}},
      {"saldo zero", "0", "0.25", TMovimentoContagem{true, D("0.25")}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    EXPECT_EQ(MovimentoDaContagem(D(Caso.Saldo), D(Caso.Contado)), Caso.Movimento);
  }
}

}  // namespace ImportacaoTeste
