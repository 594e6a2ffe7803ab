// The templates of the standard messages: every formula fragment evaluates
// and names only the invoice's message variables; choosing templates fills
// the message being typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Lib/controls/KvInterpretador.h"
#include "regras/produtos/ModelosMensagem.h"

namespace {

const std::set<std::string> Variaveis = {
    "EMPRESAOPTANTESIMPLES",      "VALORICMSSIMPLES",          "ALIQUOTAICMSSIMPLES",
    "VALOR_TOTAL_ITENS_ZFM",      "VALOR_ICMS_ZFM",            "VALOR_PIS_ZFM",
    "VALOR_COFINS_ZFM",           "VALORTOTALIMPOSTOS",        "PERCENTUALTOTALIMPOSTOS",
    "VALORICMSINTERESTUFDESTINO", "VALORFCPST",                "VALOR_MAO_OBRA_BENEF",
    "VALOR_MATERIA_PRIMA_BENEF",  "VALOR_TOTAL_PRODUTOS",      "UFDESTINATARIO",
    "VALORFCPUFDESTINO",          "UFEMPRESA",                 "VALORICMSINTERESTUFREMETENTE",
};

std::string Maiusculas(std::string T) {
  std::transform(T.begin(), T.end(), T.begin(), [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
  return T;
}

TEST(ModelosMensagem, FragmentosAvaliamENomeiamSoAsVariaveisDaNota) {
  ASSERT_EQ(ModelosMensagem().size(), 7u);
  TKvInterpretador Interpretador;
  for (const TModeloMensagem& M : ModelosMensagem()) {
    SCOPED_TRACE(M.Caption);
    int Fragmentos = 0;
    for (size_t Inicio = M.Texto.find("[["); Inicio != std::string::npos; Inicio = M.Texto.find("[[", Inicio)) {
      const size_t Fim = M.Texto.find("]]", Inicio);
      ASSERT_NE(Fim, std::string::npos);
      const std::string Formula = M.Texto.substr(Inicio + 2, Fim - Inicio - 2);
      SCOPED_TRACE(Formula);
      ++Fragmentos;
      EXPECT_TRUE(Interpretador.ValidaIdentificadores(
          Formula, [](const std::string& Nome) { return Variaveis.count(Maiusculas(Nome)) > 0; }));
      // Non-zero values take every branch that writes text.
      const std::string Valor = Interpretador.AvaliaComMetodo(Formula, [](const std::string& Nome) {
        const std::string N = Maiusculas(Nome);
        if (N == "EMPRESAOPTANTESIMPLES") return std::string("\"S\"");
        if (N.rfind("UF", 0) == 0) return std::string("\"SP\"");
        return Variaveis.count(N) ? std::string("12.5") : std::string();
      });
      EXPECT_TRUE(TKvInterpretador::EhTextoEntreAspas(Valor)) << Valor;
      EXPECT_GT(Valor.size(), 2u);
      Inicio = Fim + 2;
    }
    EXPECT_GT(Fragmentos, 0);
  }
}

TEST(ModelosMensagem, DoisModelosSeguidos) {
  const auto& Modelos = ModelosMensagem();
  const struct {
    const char* Caso;
    TMensagemDigitada Antes;
    std::string Descricao, Texto;
  } Casos[] = {
      {"empty message", {"", "", 1, "", "S"}, "Mensagem de Total de Impostos",
       Modelos[2].Texto + "\r\n" + Modelos[3].Texto},
      {"typed description and text", {"MINHA", "Obs.", 3, "LEI-1", "N"}, "MINHA",
       "Obs.\r\n" + Modelos[2].Texto + "\r\n" + Modelos[3].Texto},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TMensagemDigitada M = C.Antes;
    AplicaModeloMensagem(M, Modelos[2]);
    AplicaModeloMensagem(M, Modelos[3]);
    EXPECT_EQ(M.DescricaoReduzida, C.Descricao);
    EXPECT_EQ(M.Descricao, C.Texto);
    EXPECT_EQ(M.TipoMensagem, 2);
    EXPECT_EQ(M.Referencia, "");
    EXPECT_EQ(M.PermiteEditar, "N");
  }
}

// A kind changed: what it does not allow is cleared, what it allows kept.
TEST(ModelosMensagem, RegraDoTipo) {
  const struct {
    const char* Caso;
    TMensagemDigitada Antes;
    int Tipo;
    const char *Referencia, *PermiteEditar;
  } Casos[] = {
      {"fiscal to product empties the reference", {"D", "M", 3, "LEI-1", "N"}, 1, "", "N"},
      {"product that allowed editing made fiscal", {"D", "M", 1, "", "S"}, 3, "", "N"},
      {"product keeps its editing", {"D", "M", 1, "", "S"}, 1, "", "S"},
      {"fiscal keeps its reference", {"D", "M", 3, "LEI-1", "N"}, 3, "LEI-1", "N"},
      {"invoice kind allows neither", {"D", "M", 1, "X", "S"}, 2, "", "N"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TMensagemDigitada M = C.Antes;
    M.TipoMensagem = C.Tipo;
    AplicaTipoMensagem(M);
    EXPECT_EQ(M.Referencia, C.Referencia);
    EXPECT_EQ(M.PermiteEditar, C.PermiteEditar);
    EXPECT_EQ(PermiteEditarHabilitado(C.Tipo), C.Tipo == 1);
    EXPECT_EQ(ReferenciaHabilitada(C.Tipo), C.Tipo == 3);
  }
}

}  // namespace
