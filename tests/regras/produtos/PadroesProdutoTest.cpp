// The values of a new product by the company's kind, tax regime and barcode setting.
#include <gtest/gtest.h>

#include <map>

#include "regras/produtos/PadroesProduto.h"

namespace {

std::map<std::string, TValor> Padroes(const char* Tipo, const char* Simples, int Barras) {
  const TConfigNovoProduto Config{.TipoEmpresa = Tipo,
                                  .SimplesNacional = Simples,
                                  .AliquotaPis = TValor::Decimal(TDecimal::DeTexto("1.65")),
                                  .AliquotaCofins = TValor::Decimal(TDecimal::DeTexto("7.6")),
                                  .AliquotaIcmsPadrao = TValor::Decimal(TDecimal::DeTexto("18")),
                                  .UnidadeMedidaDefault = 7,
                                  .TipoCodigoBarras = Barras};
  std::map<std::string, TValor> M;
  for (const auto& [Campo, Valor] : PadroesNovoProduto(Config, 46000)) M[Campo] = Valor;
  return M;
}

int Chave(const std::map<std::string, TValor>& M, const char* Campo) {
  return static_cast<int>(M.at(Campo).ComoInteiro());
}

}  // namespace

TEST(PadroesProduto, PorTipoDeEmpresaRegimeECodigoDeBarras) {
  const struct {
    const char* Tipo;
    const char* Simples;
    int Barras;
    int TipoProduto, Icms, Ipi, PisCofins;
    const char* Inss;
    const char* Estoque;
    int TipoBarras;
  } Casos[] = {
      {"I", "S", 0, 5, 1, 4, 99, "N", "S", 1},   {"I", "S", 2, 5, 1, 4, 99, "N", "S", 2},
      {"I", "N", 0, 5, 1, 1, 1, "N", "S", 1},    {"I", "N", 2, 5, 1, 1, 1, "N", "S", 2},
      {"C", "S", 0, 1, 1, 4, 99, "N", "S", 1},   {"C", "S", 2, 1, 1, 4, 99, "N", "S", 2},
      {"C", "N", 0, 1, 1, 4, 1, "N", "S", 1},    {"C", "N", 2, 1, 1, 4, 1, "N", "S", 2},
      {"S", "S", 0, 10, 6, 4, 99, "S", "N", 1},  {"S", "S", 2, 10, 6, 4, 99, "S", "N", 2},
      {"S", "N", 0, 10, 6, 4, 1, "S", "N", 1},   {"S", "N", 2, 10, 6, 4, 1, "S", "N", 2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + C.Simples + std::to_string(C.Barras));
    const auto M = Padroes(C.Tipo, C.Simples, C.Barras);
    EXPECT_EQ(Chave(M, "FK_TipoProduto"), C.TipoProduto);
    EXPECT_EQ(Chave(M, "FK_SituacaoTributariaIcms"), C.Icms);
    EXPECT_EQ(Chave(M, "FK_SituacaoTributariaIpi"), C.Ipi);
    EXPECT_EQ(Chave(M, "FK_SituacaoTributariaPis"), C.PisCofins);
    EXPECT_EQ(Chave(M, "FK_SituacaoTributariaCofins"), C.PisCofins);
    // The rates of the settings only under the normal regime.
    EXPECT_EQ(M.at("AliquotaPis").EhNulo(), C.PisCofins == 99);
    EXPECT_EQ(M.at("AliquotaCofins").EhNulo(), C.PisCofins == 99);
    if (C.PisCofins == 1) {
      EXPECT_EQ(M.at("AliquotaCofins").ComoDecimal().ParaTexto(), "7.6");
    }
    EXPECT_EQ(M.at("TributadoInss").ComoTexto(), C.Inss);
    EXPECT_EQ(M.at("ControlaEstoque").ComoTexto(), C.Estoque);
    EXPECT_EQ(Chave(M, "FK_TipoCodigoBarras"), C.TipoBarras);
    EXPECT_EQ(Chave(M, "FK_TipoCodigoBarrasEmbalagem"), C.TipoBarras);
    for (const char* Unidade : {"FK_UnidadeEstoque", "FK_UnidadeCompra", "FK_UnidadeSaida"})
      EXPECT_EQ(Chave(M, Unidade), 7) << Unidade;
    EXPECT_EQ(Chave(M, "FK_EnquadramentoIPI"), 999);
    EXPECT_EQ(Chave(M, "FK_TipoCalculoPisCofins"), 1);
    EXPECT_EQ(Chave(M, "FK_OrigemMercadoria"), 1);
    EXPECT_EQ(Chave(M, "FatorCustoIndiretoProducao"), 100);
    EXPECT_EQ(M.at("AliquotaIcms").ComoDecimal().ParaTexto(), "18");
    EXPECT_EQ(M.at("DataCadastro").ComoDataHora(), 46000);
  }
}
