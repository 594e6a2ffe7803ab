// The product export's lines and file bytes from a layout's pieces over
// product rows, the pieces' renumbering and the file names accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/produtos/ExportacaoProdutos.h"

namespace {

// The rows as the product data answers them, two marked of three.
void PreencheProdutos(TClientDataSet& D) {
  D.FieldDefs = {{.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1},
                 {.Name = "CODIGOPRODUTO", .DataType = TFieldType::ftString, .Size = 60},
                 {.Name = "DESCRICAO", .DataType = TFieldType::ftString, .Size = 500},
                 {.Name = "PRECOPRODUTO", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18}};
  D.CreateDataSet();
  const struct {
    const char *Marca, *Codigo, *Descricao, *Preco;
  } Linhas[] = {{"X", "001", "CAFÉ TORRADO", "10.5"}, {" ", "002", "AÇÚCAR", "4"}, {"X", "003", "PÃO", "0.25"}};
  for (const auto& L : Linhas) {
    D.Append();
    D.FieldByName("CalcMarcado").SetAsString(L.Marca);
    D.FieldByName("CODIGOPRODUTO").SetAsString(L.Codigo);
    D.FieldByName("DESCRICAO").SetAsString(L.Descricao);
    D.FieldByName("PRECOPRODUTO").SetAsString(L.Preco);
    D.Post();
  }
}

std::string Avalia(const std::string& Expressao, const TClientDataSet& Linha) {
  return TKvInterpretador().AvaliaComMetodo(Expressao, [&Linha](const std::string& Nome) {
    std::string Valor;
    ValorCampoParaFormula(Utf8::Apara(Nome), Linha, Valor);
    return Valor;
  });
}

// Code, ";" and description: the marked rows in order, each line ended by
// CR LF, nothing else.
TEST(ExportacaoProdutos, CodigoPontoEVirgulaDescricaoDosMarcados) {
  TClientDataSet D;
  PreencheProdutos(D);
  D.Last();
  const std::vector<TPecaExportacao> Pecas{{.Campo = "CODIGOPRODUTO"}, {.TextoFixo = ";"}, {.Campo = "DESCRICAO"}};
  EXPECT_EQ(ConteudoExportacao(D, Pecas, Avalia, "CalcMarcado"), "001;CAFÉ TORRADO\r\n003;PÃO\r\n");
  EXPECT_EQ(D.RecNo(), 3);
  EXPECT_EQ(ConteudoExportacao(D, Pecas, Avalia, ""), "001;CAFÉ TORRADO\r\n002;AÇÚCAR\r\n003;PÃO\r\n");
}

// A calculated piece: a quoted text loses its quotes, a number is the
// interpreter's number text; an unknown column writes nothing.
TEST(ExportacaoProdutos, PecaCalculadaSemAspasENumeroDoInterpretador) {
  TClientDataSet D;
  PreencheProdutos(D);
  D.First();
  const struct {
    TPecaExportacao Peca;
    const char* Esperado;
  } Casos[] = {{{.Calculado = "\"PRODUTO \" || CODIGOPRODUTO"}, "PRODUTO 001"},
               {{.Calculado = "PRECOPRODUTO * 2"}, "21"},
               {{.Calculado = "PRECOPRODUTO + 0.25"}, "10.75"},
               {{.Calculado = "\"\""}, ""},
               {{.Campo = "NAOEXISTE"}, ""},
               {{.TextoFixo = "\"A\""}, "\"A\""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Peca.Calculado + C.Peca.Campo + C.Peca.TextoFixo);
    EXPECT_EQ(LinhaExportacao({C.Peca}, D, Avalia), C.Esperado);
  }
}

TEST(ExportacaoProdutos, RenumeraPecasAbrindoOLugarDaGravada) {
  const struct {
    size_t Outras;
    int Gravada;
    std::vector<int> Numeros;
  } Casos[] = {{2, 2, {1, 3}},     // 1, 2, 3 with the old 2 saved again as 2: old 3 becomes 3
               {3, 2, {1, 3, 4}},  // a new 2 in 1, 2, 3: the old 2 is 3, the old 3 is 4
               {3, 1, {2, 3, 4}},
               {3, 9, {1, 2, 3}},
               {0, 1, {}}};
  for (const auto& C : Casos) EXPECT_EQ(RenumeraPecas(C.Outras, C.Gravada), C.Numeros) << C.Outras << " " << C.Gravada;
}

TEST(ExportacaoProdutos, NomeDoArquivoSemPastas) {
  const struct {
    const char* Nome;
    bool Aceito;
  } Casos[] = {{"Produtos.txt", true}, {"lista de preços.txt", true}, {"", false},           {".", false},
               {"..", false},          {"../x.txt", false},          {"a/b.txt", false},    {"a\\b.txt", false},
               {"/etc/passwd", false}, {"x..txt", false}};
  for (const auto& C : Casos) EXPECT_EQ(NomeArquivoExportacaoAceito(C.Nome), C.Aceito) << C.Nome;
}

}  // namespace
