// The operations' text conversions, the key's numeric code and the
// correction letter's text, as tables of cases.
#include "regras/fiscal/ConversoesDFe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/Texto.h"

// The schema's "NN.NN" from the items' integer code.
TEST(ConversoesDFe, ItemListaServicoNFe) {
  const struct {
    int Codigo;
    const char* Esperado;
  } Casos[] = {{1401, "14.01"}, {107, "01.07"}, {2501, "25.01"}, {1, "00.01"}, {0, ""}, {-5, ""}};
  for (const auto& C : Casos) EXPECT_EQ(ItemListaServicoNFe(C.Codigo), C.Esperado) << C.Codigo;
}

TEST(ConversoesDFe, NormalizaMensagem) {
  const struct {
    const char *Texto, *Esperado;
  } Casos[] = {
      {"  uma; duas  ", "uma, duas"},
      {"a\r\nb", "a;b"},
      {"a\rb", "a;b"},
      {"a\nb", "a;b"},
      {"a\r\n\r\nb", "a;;b"},
      {"a\n\rb", "a;;b"},
      {"a;\r\nb\rc\nd", "a,;b;c;d"},
      {"\r\n texto \n", "texto"},
  };
  for (const auto& C : Casos) EXPECT_EQ(NormalizaMensagem(C.Texto), C.Esperado) << C.Texto;
}

TEST(ConversoesDFe, SomenteDigitosDocumento) {
  const struct {
    const char *Texto, *Extras, *Esperado;
  } Casos[] = {
      {"11.222.333/0001-81", "", "11222333000181"},
      {"(11) 5555-1234", "", "11 55551234"},
      {"(11) 5555-1234", " ", "1155551234"},
      {" 01310-100 ", "", "01310100"},
      {"123.456.789-09", "", "12345678909"},
      {"ISENTO", "", "ISENTO"},
      {"12.34X56", "X", "123456"},
      {"1234.56.78", "*", "12345678"},
  };
  for (const auto& C : Casos)
    EXPECT_EQ(SomenteDigitosDocumento(C.Texto, C.Extras), C.Esperado) << C.Texto << " [" << C.Extras << "]";
}

TEST(ConversoesDFe, ChaveSomenteDigitos) {
  const std::string Chave = "35240311222333000181550010000001231123456786";
  std::string Pontuada;
  for (size_t I = 0; I < Chave.size(); I += 4) Pontuada += (I ? "." : "") + Chave.substr(I, 4);
  ASSERT_EQ(Pontuada.size(), 54u);
  const struct {
    std::string Texto, Esperado;
  } Casos[] = {
      {Pontuada, Chave}, {"9" + Chave, Chave}, {"NFe" + Chave, Chave}, {Chave, Chave}, {"3524-0311", "35240311"},
  };
  for (const auto& C : Casos) EXPECT_EQ(ChaveSomenteDigitos(C.Texto), C.Esperado) << C.Texto;
}

TEST(ConversoesDFe, CodigoNumericoSorteadoSemRepetirNemRecusados) {
  const std::set<int> Recusados = {0,        1234567,  11111111, 12345678, 22222222, 23456789, 33333333,
                                   34567890, 44444444, 45678901, 55555555, 56789012, 66666666, 67890123,
                                   77777777, 78901234, 88888888, 89012345, 90123456, 99999999};
  std::set<int> Distintos;
  for (int I = 0; I < 100000; ++I) {
    const int Codigo = GeraCodigoNumerico(123, "");
    ASSERT_GT(Codigo, 0);
    ASSERT_LE(Codigo, 99999999);
    ASSERT_NE(Codigo, 123);
    ASSERT_FALSE(Recusados.count(Codigo)) << Codigo;
    Distintos.insert(Codigo);
  }
  EXPECT_GE(Distintos.size(), 99000u);
}

// The stored key gives its code back while it is still the document's:
// the rebuilt key is the stored one.
TEST(ConversoesDFe, CodigoNumericoDaChaveGuardada) {
  const TDateTime Emissao = EncodeDate(2024, 3, 5);
  const auto Monta = [&](int Numero, int Codigo) {
    return MontaChaveAcesso(35, "11.222.333/0001-81", 1, Emissao, Numero, 1, Codigo, 55);
  };
  const std::string Guardada = Monta(123, 60309294);
  EXPECT_EQ(GeraCodigoNumerico(123, Guardada), 60309294);
  EXPECT_EQ(Monta(123, GeraCodigoNumerico(123, Guardada)), Guardada);
  EXPECT_EQ(GeraCodigoNumerico(123, "NFe" + Guardada), 60309294);

  // A renumbered document, a code equal to the number, a key cut short:
  // a new code, not the stored one.
  const struct {
    int Numero;
    std::string Chave;
    int Guardado;
  } Novos[] = {
      {124, Guardada, 60309294},
      {4567, Monta(4567, 4567), 4567},
      {123, Guardada.substr(0, 43), 0},
  };
  for (const auto& N : Novos) {
    const int Codigo = GeraCodigoNumerico(N.Numero, N.Chave);
    EXPECT_NE(Codigo, N.Guardado) << N.Chave;
    EXPECT_NE(Codigo, N.Numero) << N.Chave;
  }
}

TEST(ConversoesDFe, DescricoesIrregularidades) {
  const std::vector<std::string>& D = DescricoesIrregularidades();
  ASSERT_EQ(D.size(), 27u);
  EXPECT_EQ(D[0], "01-Natureza de Operação");
  EXPECT_EQ(D[11], "12-Placa  do Veículo");
  EXPECT_EQ(D[18], "19-Informações Complementares");
  EXPECT_EQ(D[19], "20-");
  EXPECT_EQ(D[26], "27-");
}

TEST(ConversoesDFe, MontaTextoCorrecao) {
  EXPECT_EQ(MontaTextoCorrecao(
                {{5, "05-Unidade (Produto)", "Era UN;\r\né CX"}, {22, "Endereço de entrega", " Rua Nova, 10 "}}),
            "Unidade (Produto): Era UN,;é CX;Endereço de entrega: Rua Nova, 10;");
  EXPECT_EQ(MontaTextoCorrecao({{12, "", "ABC1234"}}), "Placa  do Veículo: ABC1234;");

  // "Peso - Bruto: " and ";" around the correction: 15 characters.
  const std::string Rotulo = "Peso - Bruto: ";
  const std::string Aceita(1000 - Rotulo.size() - 1, 'x');
  EXPECT_EQ(Utf8::Tamanho(MontaTextoCorrecao({{16, "", Aceita}})), 1000u);
  // Characters, not bytes: 985 accented letters still fit.
  std::string Acentos;
  for (size_t I = 0; I < Aceita.size(); ++I) Acentos += "é";
  EXPECT_EQ(Utf8::Tamanho(MontaTextoCorrecao({{16, "", Acentos}})), 1000u);
  try {
    MontaTextoCorrecao({{16, "", Aceita + "x"}});
    ADD_FAILURE() << "1001 caracteres aceitos";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Motivo da Correção utrapassa 1000 caracteres.");
  }
}
