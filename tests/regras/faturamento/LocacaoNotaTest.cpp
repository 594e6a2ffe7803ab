// The balances of rental items on shipment and return invoices, the
// proposal by kind, the over-balance question and the confirmation check.
#include <gtest/gtest.h>

#include <string>

#include "regras/faturamento/LocacaoNota.h"

namespace {

namespace RLN = RegrasLocacaoNota;

// Builds the operands from text so that the table can hold 0.3, 0.1 and 0.2 exactly. A double
// literal would carry its binary error into the comparisons below.
TDecimal Q(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEST(LocacaoNota, SaldosEPropostaPorTipo) {
  const struct {
    const char *Quantidade, *Remessa, *RetornoPropria, *RetornoCliente;
    // The two returns add up to Retorno, which is then taken from the shipped quantity. In the
    // fourth row 3 + 2 = 5 came back, so SaldoRem is 10 - 4 = 6 and SaldoRet is 4 - 5 = -1. The
    // balance itself may go negative, but the proposal stops at 0.
    const char *Retorno, *SaldoRem, *SaldoRet, *PropostaRemessa, *PropostaRetorno;
  } Casos[] = {
      {"10", "6", "2", "1", "3", "4", "3", "4", "3"},
      {"10", "10", "0", "0", "0", "0", "10", "0", "10"},  // fully shipped
      {"10", "0", "0", "0", "0", "10", "0", "10", "0"},   // nothing shipped yet
      {"10", "4", "3", "2", "5", "6", "-1", "6", "0"},    // more came back than went
      {"0.3", "0.1", "0", "0", "0", "0.2", "0.1", "0.2", "0.1"},
      {"1", "0.7", "0.1", "0.2", "0.3", "0.3", "0.4", "0.3", "0.4"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " " + C.Remessa);
    const RLN::TMovimentoItemLocacao M{Q(C.Quantidade), Q(C.Remessa), Q(C.RetornoPropria), Q(C.RetornoCliente)};
    EXPECT_EQ(RLN::QtdTotalRetorno(M), Q(C.Retorno));
    EXPECT_EQ(RLN::SaldoRemessa(M), Q(C.SaldoRem));
    EXPECT_EQ(RLN::SaldoRetorno(M), Q(C.SaldoRet));
    EXPECT_EQ(RLN::QuantidadeProposta(M, "REMESSA"), Q(C.PropostaRemessa));
    EXPECT_EQ(RLN::QuantidadeProposta(M, "RETORNO"), Q(C.PropostaRetorno));
    // An empty kind gets the return's proposal, not the shipment's, so this falls back on the same
    // column as "RETORNO".
    EXPECT_EQ(RLN::QuantidadeProposta(M, ""), Q(C.PropostaRetorno));
  }
}

TEST(LocacaoNota, PerguntaDoSaldoExcedido) {
  const struct {
    const char *Valor, *Saldo;
    // The decimals set how both numbers are printed, and they count towards the room a number has:
    // 1234.500 still fits, while 123456789.00 comes out as ten # signs.
    int Decimais;
    const char* Texto;
  } Casos[] = {{"5", "4", 2, "Valor:5.00 Superior ao Saldo:4.00\rConfirma?"},
               {"1234.5", "3", 3, "Valor:1234.500 Superior ao Saldo:3.000\rConfirma?"},
               {"123456789", "3", 2, "Valor:########## Superior ao Saldo:3.00\rConfirma?"},
               {"1.005", "0.125", 2, "Valor:1.01 Superior ao Saldo:0.13\rConfirma?"}};  // half up
  for (const auto& C : Casos) EXPECT_EQ(RLN::PerguntaSaldoExcedido(Q(C.Valor), Q(C.Saldo), C.Decimais), C.Texto);
}

TEST(LocacaoNota, ConfereItensMarcados) {
  const struct {
    // One zero in either member is enough to refuse the whole list, and an empty list has a
    // refusal of its own. The pair 0.001 and 0.01 passes, so the test for zero must not round to
    // two decimals first.
    std::vector<RLN::TItemMarcadoLocacao> Itens;
    const char* Recusa;
  } Casos[] = {{{{Q("4"), Q("10")}, {Q("3"), Q("2")}}, ""},
               {{{Q("4"), Q("10")}, {Q("0"), Q("2")}},
                "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal"},
               {{{Q("4"), Q("0")}}, "Há itens marcados sem Quantidade ou Valor do Produto para a Nota Fiscal"},
               {{{Q("0.001"), Q("0.01")}}, ""},
               {{}, "Não há itens selecionados"}};
  for (const auto& C : Casos) EXPECT_EQ(RLN::ConfereItensMarcados(C.Itens), C.Recusa);
}

TEST(LocacaoNota, RecusaDoCliente) {
  const struct {
    // Bloqueio 2 stops a shipment but lets a return through. Situacao 2 stops both, unless Reativa
    // is set, as the return in the fifth row shows.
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

}  // namespace
