// The access key in groups and the check of a key typed for an incoming
// invoice against the invoice's data.
#include "regras/fiscal/ChaveDFe.h"

#include <gtest/gtest.h>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Supplier in SP, CNPJ 11.222.333/0001-81, invoice 123 of series 1, model
// 55, issued on 05/03/2024.
const TDateTime Emissao = EncodeDate(2024, 3, 5);
const std::string Chave = MontaChaveAcesso(35, "11222333000181", 1, Emissao, 123, 1, 60309294, 55);

std::vector<std::string> Motivos(const std::string& K, const std::string& Cnpj = "11.222.333/0001-81",
                                 TDateTime Data = Emissao) {
  return MotivosErroChaveNFe(K, "SP", Cnpj, Data, 55, 1, 123);
}

// The key with the characters from Posicao (from 1) replaced by Texto.
std::string Troca(std::string K, size_t Posicao, const std::string& Texto) {
  return K.replace(Posicao - 1, Texto.size(), Texto);
}

}  // namespace

TEST(ChaveDFe, MotivosDaChave) {
  ASSERT_EQ(Chave.size(), 44u);
  using M = std::vector<std::string>;
  const char Digito = Chave.back() == '9' ? '0' : static_cast<char>(Chave.back() + 1);
  const struct {
    std::string Nome, Chave, Cnpj;
    TDateTime Data;
    M Esperados;
  } Casos[] = {
      {"certa", Chave, "11.222.333/0001-81", Emissao, {}},
      {"com pontos", FormataChaveDFe(Chave, "."), "11.222.333/0001-81", Emissao, {}},
      {"CNPJ sem pontuação", Chave, "11222333000181", Emissao, {}},
      {"outro dia do mês", Chave, "11.222.333/0001-81", EncodeDate(2024, 3, 28), {}},
      {"43 dígitos",
       Chave.substr(0, 43),
       "00.000.000/0000-00",
       EncodeDate(2020, 1, 1),
       {"A Chave da NF-e não tem 44 dígitos."}},
      {"estado, mês, CNPJ e número",
       Troca(Troca(Troca(Troca(Chave, 1, "33"), 3, "2312"), 7, "99888777000166"), 26, "000000456"),
       "11.222.333/0001-81",
       Emissao,
       {"Estado do fornecedor difere da Chave da NF-e: RJ", "Mês/Ano de Emissão difere da Chave da NF-e: 12/23",
        "CNPJ difere da Chave da NF-e: 99.888.777/0001-66", "Número difere da Chave da NF-e: 000000456"}},
      {"modelo e série",
       Troca(Troca(Chave, 21, "65"), 23, "002"),
       "11.222.333/0001-81",
       Emissao,
       {"Modelo difere da Chave da NF-e: 65", "Série difere da Chave da NF-e: 002"}},
      {"estado desconhecido",
       Troca(Chave, 1, "99"),
       "11.222.333/0001-81",
       Emissao,
       {"Estado do fornecedor difere da Chave da NF-e: "}},
      {"último dígito",
       Chave.substr(0, 43) + Digito,
       "11.222.333/0001-81",
       Emissao,
       {"Erro no digito verificador da NF-e."}},
  };
  for (const auto& C : Casos) EXPECT_EQ(Motivos(C.Chave, C.Cnpj, C.Data), C.Esperados) << C.Nome;
}

TEST(ChaveDFe, MensagemComTituloELinhaVazia) {
  EXPECT_EQ(MensagemErroChaveNFe({"Modelo difere da Chave da NF-e: 65", "Série difere da Chave da NF-e: 002"}),
            "Erro na Chave da NF-e.\r\rModelo difere da Chave da NF-e: 65\rSérie difere da Chave da NF-e: 002");
}

// A numeric part that holds other characters stops at the conversion, with
// no reason given.
TEST(ChaveDFe, PosicaoNumericaComLetraRecusadaPelaConversao) {
  for (size_t Posicao : {1u, 21u, 23u, 26u}) {
    SCOPED_TRACE(Posicao);
    EXPECT_THROW(Motivos(Troca(Chave, Posicao, "A")), EConvertError);
  }
}

TEST(ChaveDFe, FormataChaveDFe) {
  EXPECT_EQ(FormataChaveDFe("", " "), "");
  EXPECT_EQ(FormataChaveDFe("   ", " "), "");
  const std::string Espacada = FormataChaveDFe(Chave, " ");
  EXPECT_EQ(Espacada.size(), 54u);
  EXPECT_EQ(Espacada, FormataChaveAcessoEspacada(Chave));
  EXPECT_EQ(FormataChaveDFe(Chave + "99", "-").size(), 54u);
  EXPECT_EQ(FormataChaveDFe("352403", "."), "3524.03.........");
}

TEST(ChaveDFe, SiglaDoCodigoDoEstado) {
  const char* const Siglas[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  for (const char* S : Siglas) EXPECT_EQ(ConverteCodigoUfEmSigla(ConverteSiglaUfEmCodigo(S)), S);
  EXPECT_EQ(ConverteCodigoUfEmSigla(35), "SP");
  EXPECT_EQ(ConverteCodigoUfEmSigla(99), "");
}
