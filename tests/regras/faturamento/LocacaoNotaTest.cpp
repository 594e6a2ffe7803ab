// The balances of rental items on shipment and return invoices, the
// proposal by kind, the over-balance question and the confirmation check.
#include <gtest/gtest.h>

#include "regras/faturamento/LocacaoNota.h"

namespace RLN = RegrasLocacaoNota;

TEST(LocacaoNota, SaldosEPropostaPorTipo) {
  const struct {
    RLN::TMovimentoItemLocacao M;
    double Retorno, SaldoRem, SaldoRet, PropostaRemessa, PropostaRetorno;
  } Casos[] = {
      {{10, 6, 2, 1}, 3, 4, 3, 4, 3},
      {{10, 10, 0, 0}, 0, 0, 10, 0, 10},  // fully shipped
      {{10, 0, 0, 0}, 0, 10, 0, 10, 0},   // nothing shipped yet
      {{10, 4, 3, 2}, 5, 6, -1, 6, 0},    // more came back than went
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.M.Remessa);
    EXPECT_DOUBLE_EQ(RLN::QtdTotalRetorno(C.M), C.Retorno);
    EXPECT_DOUBLE_EQ(RLN::SaldoRemessa(C.M), C.SaldoRem);
    EXPECT_DOUBLE_EQ(RLN::SaldoRetorno(C.M), C.SaldoRet);
    EXPECT_DOUBLE_EQ(RLN::QuantidadeProposta(C.M, "REMESSA"), C.PropostaRemessa);
    EXPECT_DOUBLE_EQ(RLN::QuantidadeProposta(C.M, "RETORNO"), C.PropostaRetorno);
    EXPECT_DOUBLE_EQ(RLN::QuantidadeProposta(C.M, ""), C.PropostaRetorno);
  }
}

TEST(LocacaoNota, PerguntaDoSaldoExcedido) {
  const struct {
    double Valor, Saldo;
    int Decimais;
    const char* Texto;
  } Casos[] = {{5, 4, 2, "Valor:5.00 Superior ao Saldo:4.00\rConfirma?"},
               {1234.5, 3, 3, "Valor:1234.500 Superior ao Saldo:3.000\rConfirma?"},
               {123456789, 3, 2, "Valor:########## Superior ao Saldo:3.00\rConfirma?"}};
  for (const auto& C : Casos) EXPECT_EQ(RLN::PerguntaSaldoExcedido(C.Valor, C.Saldo, C.Decimais), C.Texto);
}

TEST(LocacaoNota, ConfereItensMarcados) {
  const struct {
    std::vector<RLN::TItemMarcadoLocacao> Itens;
    const char* Recusa;
  } Casos[] = {{{{4, 10}, {3, 2}}, ""},
               {{{4, 10}, {0, 2}}, "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal"},
               {{{4, 0}}, "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal"},
               {{}, "Não há itens selecionados"}};
  for (const auto& C : Casos) EXPECT_EQ(RLN::ConfereItensMarcados(C.Itens), C.Recusa);
}

TEST(LocacaoNota, RecusaDoCliente) {
  const struct {
    int Bloqueio, Situacao;
    const char* Tipo;
    bool Reativa;
    const char* Recusa;
  } Casos[] = {{2, 1, "REMESSA", false, "Cliente Bloqueado."},
               {2, 1, "RETORNO", false, ""},
               {1, 2, "REMESSA", false, "Cliente Inativo."},
               {1, 2, "RETORNO", false, "Cliente Inativo."},
               {1, 2, "RETORNO", true, ""},
               {0, 0, "REMESSA", false, ""}};
  for (const auto& C : Casos) EXPECT_EQ(RLN::RecusaCliente(C.Bloqueio, C.Situacao, C.Tipo, C.Reativa), C.Recusa);
}
