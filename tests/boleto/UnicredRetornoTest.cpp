// Unicred RS and SC CNAB 400 returns through the base reader.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/MensagemDe.h"

namespace {

// A detail of the tests' beneficiary: agency 0278, account zero-filled to 12.
std::string Detalhe(const std::string& Conta, const std::string& Codigo) {
  return MontaLinha(400, {{1, "102" "11222333000181" "00000000"},
                          {26, "0278" + Conta + "7"},
                          {71, "000000001237"},
                          {109, Codigo},
                          {111, "030325"}});
}

}  // namespace

TEST(UnicredRetorno, ContaPreenchidaComZerosPassaNaConferencia) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Banco;
    const char* Conta;
    const char* Mensagem;
  } Casos[] = {
      {cobUnicredRS, 91, "000000039232", "(nada)"},
      {cobUnicredSC, 237, "000000039232", "(nada)"},
      {cobUnicredRS, 91, "000000039233",
       "Agencia: 0278 \\ Conta: 39233 do arquivo não correspondem aos dados do Cedente!"},
      {cobUnicredRS, 237, "000000039232", "retorno.ret não é um arquivo de retorno do UNICRED"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo);
    Boleto.NomeArqRetorno = "retorno.ret ";
    const std::vector<std::string> Linhas = {CabecalhoRetorno400(C.Banco), Detalhe(C.Conta, "21"),
                                             MontaLinha(400, {{1, "9"}})};
    EXPECT_EQ(MensagemDe([&] { Boleto.Banco.BancoClass().LeRetorno400(Linhas); }), C.Mensagem);
    if (std::string(C.Mensagem) == "(nada)") {
      ASSERT_EQ(Boleto.ListadeBoletos.Quantidade(), 1u);
      EXPECT_EQ(Boleto.ListadeBoletos.PegaTitulo(0).Ocorrencia.Tipo,
                toRetornoAcertoControleParticipante);
    }
  }
}
