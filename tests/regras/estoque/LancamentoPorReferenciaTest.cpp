#include "regras/estoque/LancamentoPorReferencia.h"
#include "regras/produtos/PadroesProduto.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ReferenciaTeste {

using namespace LancamentoReferencia;

TDecimal Dec(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(LancamentoPorReferencia, DescricaoDosTextosDaLinha) {
  EXPECT_EQ(Descricao("CAMISA", "ACME", "P", "AZUL"), "CAMISA ACME P AZUL");
  EXPECT_EQ(Descricao("CAMISA", "ACME", "P", ""), "CAMISA ACME P");
  EXPECT_EQ(Descricao("CAMISA", "ACME", "", "AZUL"), "CAMISA ACME  AZUL");
  EXPECT_EQ(Descricao("", "", "", ""), "");
}

// Reference REF-1, brand 3, group 7, size 41 ("P") and 42 ("M"), colour 51.
const TLinha Camisa{.Referencia = "REF-1",
                    .Marca = 3,
                    .Grupo = 7,
                    .Atributo1 = 41,
                    .Atributo2 = 51,
                    .PrecoCusto = Dec("10.00"),
                    .PrecoVenda = Dec("25.00")};

TEST(LancamentoPorReferencia, LinhaRepetidaNaLista) {
  const struct {
    const char* Nome;
    TLinha Outra;
    bool Repetida;
  } Casos[] = {
      {"igual", Camisa, true},
      {"preço igual nas casas da loja", {"REF-1", 3, 7, 0, 41, 51, Dec("10.004"), Dec("24.995")}, true},
      {"outro tamanho", {"REF-1", 3, 7, 0, 42, 51, Dec("10"), Dec("25")}, false},
      {"outra cor", {"REF-1", 3, 7, 0, 41, 0, Dec("10"), Dec("25")}, false},
      {"outro preço de venda", {"REF-1", 3, 7, 0, 41, 51, Dec("10"), Dec("25.01")}, false},
      {"outro custo", {"REF-1", 3, 7, 0, 41, 51, Dec("9.99"), Dec("25")}, false},
      {"outra marca", {"REF-1", 4, 7, 0, 41, 51, Dec("10"), Dec("25")}, false},
      {"outro grupo", {"REF-1", 3, 8, 0, 41, 51, Dec("10"), Dec("25")}, false},
      {"outra referência", {"REF-2", 3, 7, 0, 41, 51, Dec("10"), Dec("25")}, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(LinhaRepetida(Camisa, {C.Outra}, 2), C.Repetida);
  }
  EXPECT_FALSE(LinhaRepetida(Camisa, {}, 2));
}

TVariante Variante(int Grade, const char* Referencia, int Marca, std::vector<int> Grupos, std::vector<int> Composicao,
                   const char* Custo, const char* Venda) {
  return {.Grade = Grade,
          .Produto = Grade + 100,
          .Referencia = Referencia,
          .Marca = Marca,
          .Grupos = std::move(Grupos),
          .Composicao = std::move(Composicao),
          .PrecoCusto = Dec(Custo),
          .PrecoVenda = Dec(Venda)};
}

TEST(LancamentoPorReferencia, VarianteDaLinha) {
  const struct {
    const char* Nome;
    TLinha Linha;
    std::vector<TVariante> Variantes;
    int Grade;  // 0: none
  } Casos[] = {
      {"a mesma em outra caixa", Camisa, {Variante(1, "ref-1", 3, {7}, {41, 51}, "10", "25")}, 1},
      {"num dos grupos do produto", Camisa, {Variante(1, "REF-1", 3, {2, 7}, {41, 51}, "10", "25")}, 1},
      {"a primeira das que servem",
       Camisa,
       {Variante(1, "REF-1", 3, {7}, {42, 51}, "10", "25"), Variante(2, "REF-1", 3, {7}, {41, 51}, "10", "25"),
        Variante(3, "REF-1", 3, {7}, {41, 51}, "10", "25")},
       2},
      {"outro tamanho", Camisa, {Variante(1, "REF-1", 3, {7}, {42, 51}, "10", "25")}, 0},
      {"só o preço de venda mudou", Camisa, {Variante(1, "REF-1", 3, {7}, {41, 51}, "10", "26")}, 0},
      {"outro custo", Camisa, {Variante(1, "REF-1", 3, {7}, {41, 51}, "10.01", "25")}, 0},
      {"preços iguais nas casas da loja", Camisa, {Variante(1, "REF-1", 3, {7}, {41, 51}, "9.996", "25.004")}, 1},
      {"outra marca", Camisa, {Variante(1, "REF-1", 4, {7}, {41, 51}, "10", "25")}, 0},
      {"fora do grupo", Camisa, {Variante(1, "REF-1", 3, {8}, {41, 51}, "10", "25")}, 0},
      {"sem segundo tipo de grade, só o atributo 1",
       {"REF-1", 3, 7, 0, 41, 0, Dec("10"), Dec("25")},
       {Variante(1, "REF-1", 3, {7}, {41}, "10", "25")},
       1},
      {"linha sem atributos serve a qualquer grade",
       {"REF-1", 3, 7, 0, 0, 0, Dec("10"), Dec("25")},
       {Variante(1, "REF-1", 3, {7}, {42, 51}, "10", "25")},
       1},
      {"nenhuma variante", Camisa, {}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const auto V = VarianteDaLinha(C.Linha, C.Variantes, 2);
    EXPECT_EQ(V ? V->Grade : 0, C.Grade);
  }
}

TEST(LancamentoPorReferencia, PreenchidaPelaReferencia) {
  TVariante A = Variante(1, "REF-1", 3, {7}, {41}, "10.004", "25.006");
  A.ClassificacaoFiscal = 9;
  TVariante B = Variante(2, "REF-1", 3, {7}, {42}, "12.345", "30.555");
  B.ClassificacaoFiscal = 9;
  TVariante OutraMarca = Variante(3, "REF-1", 4, {7}, {42}, "1", "2");
  const TLinha Vazia{.Referencia = "REF-1"};
  const struct {
    const char* Nome;
    TLinha Linha;
    std::vector<TVariante> Variantes;
    TLinha Esperada;
  } Casos[] = {
      {"tudo comum: os preços da última", Vazia, {A, B}, {"REF-1", 3, 7, 9, 0, 0, Dec("12.35"), Dec("30.56")}},
      {"preço digitado fica",
       {"REF-1", 0, 0, 0, 0, 0, Dec("0"), Dec("40")},
       {A, B},
       {"REF-1", 3, 7, 9, 0, 0, Dec("12.35"), Dec("40")}},
      {"marca diferente: sem marca e sem preços", Vazia, {A, OutraMarca}, {"REF-1", 0, 7, 0, 0, 0, Dec("0"), Dec("0")}},
      {"marca escolhida fica",
       {"REF-1", 5, 0, 0, 0, 0, Dec("0"), Dec("0")},
       {A},
       {"REF-1", 5, 7, 9, 0, 0, Dec("10.00"), Dec("25.01")}},
      {"sem variantes nada muda", Vazia, {}, Vazia},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const TLinha L = PreenchidaPelaReferencia(C.Linha, C.Variantes, 2);
    EXPECT_EQ(L.Marca, C.Esperada.Marca);
    EXPECT_EQ(L.Grupo, C.Esperada.Grupo);
    EXPECT_EQ(L.ClassificacaoFiscal, C.Esperada.ClassificacaoFiscal);
    EXPECT_EQ(L.PrecoCusto, C.Esperada.PrecoCusto);
    EXPECT_EQ(L.PrecoVenda, C.Esperada.PrecoVenda);
  }
}

// The new product's values of the fields in Campos.
std::map<std::string, std::string> Padroes(const char* TipoEmpresa, const char* Simples,
                                           const std::map<std::string, std::string>& Campos) {
  const TConfigNovoProduto Config{.TipoEmpresa = TipoEmpresa,
                                  .SimplesNacional = Simples,
                                  .AliquotaPis = TValor::Decimal(Dec("1.65")),
                                  .AliquotaCofins = TValor::Decimal(Dec("7.60")),
                                  .AliquotaIcmsPadrao = TValor::Decimal(Dec("18.00")),
                                  .UnidadeMedidaDefault = 5};
  std::map<std::string, std::string> Valores;
  for (const auto& [Campo, Valor] : PadroesNovoProduto(Config, EncodeDate(2026, 3, 10)))
    if (Campos.contains(Campo))
      Valores[Campo] = Valor.EhNulo()         ? "nulo"
                       : Valor.EhDataOuHora() ? "data"
                       : Valor.EhInteiro()    ? std::to_string(Valor.ComoInteiro())
                       : Valor.EhNumero()     ? Valor.ComoDecimal().ParaTexto()
                                              : Valor.ComoTexto();
  return Valores;
}

// The values read from the rules of the new product, for each kind of
// company and with and without the Simples Nacional.
TEST(LancamentoPorReferencia, PadroesDoNovoProduto) {
  const std::map<std::string, std::string> Comuns{{"DataCadastro", "data"},     {"Ativo", "S"},
                                                  {"FabricacaoPropria", "N"},   {"ControlaLoteProduto", "N"},
                                                  {"ControlaNumeroSerie", "N"}, {"FK_OrigemMercadoria", "1"},
                                                  {"AliquotaIcms", "18.00"},    {"FK_UnidadeEstoque", "5"},
                                                  {"FK_UnidadeCompra", "5"},    {"FK_UnidadeSaida", "5"},
                                                  {"FK_TipoCodigoBarras", "1"}};
  const struct {
    const char *TipoEmpresa, *Simples;
    const char *TipoProduto, *ControlaEstoque, *Icms, *Inss, *Ipi, *PisCofins, *AliquotaPis, *AliquotaCofins;
  } Casos[] = {
      {"S", "N", "10", "N", "6", "S", "4", "1", "1.65", "7.60"},
      {"S", "S", "10", "N", "6", "S", "4", "99", "nulo", "nulo"},
      {"I", "N", "5", "S", "1", "N", "1", "1", "1.65", "7.60"},
      {"I", "S", "5", "S", "1", "N", "4", "99", "nulo", "nulo"},
      {"C", "N", "1", "S", "1", "N", "4", "1", "1.65", "7.60"},
      {"C", "S", "1", "S", "1", "N", "4", "99", "nulo", "nulo"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.TipoEmpresa) + " Simples " + C.Simples);
    std::map<std::string, std::string> Esperados = Comuns;
    Esperados.insert({{"FK_TipoProduto", C.TipoProduto},
                      {"ControlaEstoque", C.ControlaEstoque},
                      {"FK_SituacaoTributariaIcms", C.Icms},
                      {"TributadoInss", C.Inss},
                      {"FK_SituacaoTributariaIpi", C.Ipi},
                      {"FK_SituacaoTributariaPis", C.PisCofins},
                      {"FK_SituacaoTributariaCofins", C.PisCofins},
                      {"AliquotaPis", C.AliquotaPis},
                      {"AliquotaCofins", C.AliquotaCofins}});
    EXPECT_EQ(Padroes(C.TipoEmpresa, C.Simples, Esperados), Esperados);
  }
}

TEST(LancamentoPorReferencia, TipoDeCodigoDeBarrasDaConfiguracao) {
  TConfigNovoProduto Config{
      .TipoEmpresa = "C", .SimplesNacional = "S", .UnidadeMedidaDefault = 5, .TipoCodigoBarras = 3};
  for (const auto& [Campo, Valor] : PadroesNovoProduto(Config, EncodeDate(2026, 3, 10)))
    if (Campo == "FK_TipoCodigoBarras") {
      EXPECT_EQ(Valor.ComoInteiro(), 3);
    }
}

// The last registered family of a level is the one before the next free one,
// at the level's width; none when the next is the level's first.
TEST(LancamentoPorReferencia, UltimaFamiliaDoNivel) {
  const struct {
    const char *Prefixo, *Proxima, *Esperada;
  } Casos[] = {
      {"", "02.", "01."},         {"01.", "01.003.", "01.002."}, {"01.", "01.010.", "01.009."},
      {"07.", "07.100.", "07.099."}, {"", "01.", ""},            {"01.", "01.001.", ""},
      {"", "00.", ""},            {"01.", "01.0001", ""},        {"01.", "02.003.", ""},
      {"", "A1.", ""},            {"01.", "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Prefixo) + " " + C.Proxima);
    EXPECT_EQ(UltimaFamilia(C.Prefixo, C.Proxima), C.Esperada);
  }
}

}  // namespace ReferenciaTeste
