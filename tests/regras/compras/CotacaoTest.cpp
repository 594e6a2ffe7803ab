// A quotation's price rows for each supplier and when the quotation may
// change, checked against cases worked by hand.
#include "regras/compras/Cotacao.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace RC = RegrasCotacao;

TDecimal Dc(const char* Texto) { return TDecimal::DeTexto(Texto); }
std::string Texto(const std::optional<TDecimal>& V) { return V ? V->ParaTexto() : "-"; }
std::string Linha(const RC::TLinhaPreco& L) {
  return L.Quantidade.ParaTexto() + " " + Texto(L.ValorUnitario) + " " + Texto(L.AliquotaIpi) + " " +
         L.ValorTotal.ParaTexto();
}

}  // namespace

// The minimum raises the quantity, never lowers it; a new row takes the
// registration's last purchase price and IPI rate, an existing one keeps its
// own; 25 x 3.456789 = 86.419725, 86.42 at the cent; 10 x 2.0005 = 20.005,
// 20.01 half-up.
TEST(Cotacao, LinhaDePrecoPorFornecedor) {
  const RC::TCadastroFornecedor Minimo25{Dc("25"), Dc("3.456789"), Dc("5.00")};
  const RC::TCadastroFornecedor Minimo4{Dc("4"), Dc("2.0005"), std::nullopt};
  const RC::TLinhaPreco Digitada{Dc("10"), Dc("7.5"), Dc("10.00"), Dc("75.00")};
  const RC::TLinhaPreco SemPreco{Dc("10"), std::nullopt, std::nullopt, Dc("0")};
  const struct {
    const char* Caso;
    const char* Quantidade;
    std::optional<RC::TCadastroFornecedor> Cadastro;
    std::optional<RC::TLinhaPreco> Existente;
    const char* Esperada;
  } Casos[] = {
      {"nova, mínimo acima", "10", Minimo25, std::nullopt, "25.000000 3.456789 5.00 86.42"},
      {"nova, mínimo abaixo", "10", Minimo4, std::nullopt, "10.000000 2.0005 - 20.01"},
      {"nova, sem cadastro", "10", std::nullopt, std::nullopt, "10.000000 - - 0.00"},
      {"existente, mínimo acima", "10", Minimo25, Digitada, "25.000000 7.5 10.00 187.50"},
      {"existente, sem cadastro", "12.5", std::nullopt, Digitada, "12.500000 7.5 10.00 93.75"},
      {"existente sem preço", "10", Minimo25, SemPreco, "25.000000 - - 0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Linha(RC::MontaLinhaPreco(Dc(C.Quantidade), C.Cadastro, C.Existente)), C.Esperada);
  }
}

TEST(Cotacao, EmAbertoSomenteComTodasAsLinhasAbertas) {
  EXPECT_TRUE(RC::CotacaoEmAberto({}));
  EXPECT_TRUE(RC::CotacaoEmAberto({1, 1, 1}));
  EXPECT_FALSE(RC::CotacaoEmAberto({1, 5, 1}));
  EXPECT_FALSE(RC::CotacaoEmAberto({3}));
}

// Each status as the approval of an item treats it: "Aprova" takes it, it is
// struck out, it competes for the lowest price, what it becomes when another
// offer is approved and after "Volta Cotado".
TEST(Cotacao, StatusDasOfertasNaAprovacao) {
  const struct {
    int Status;
    bool Aprovavel, Riscada, ComPreco;
    int AposOutra, AoVoltar;
  } Casos[] = {
      {1, false, true, false, 6, 3},  {2, false, true, false, 6, 3}, {3, true, false, true, 6, 3},
      {4, false, true, false, 4, 4},  {5, true, false, true, 5, 3},  {6, true, false, true, 6, 3},
      {7, false, false, true, 6, 3},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    EXPECT_EQ(RC::OfertaAprovavel(C.Status), C.Aprovavel);
    EXPECT_EQ(RC::OfertaRiscada(C.Status), C.Riscada);
    EXPECT_EQ(RC::OfertaComPreco(C.Status), C.ComPreco);
    EXPECT_EQ(RC::StatusAposAprovacaoDeOutra(C.Status), C.AposOutra);
    EXPECT_EQ(RC::StatusAoVoltarCotado(C.Status), C.AoVoltar);
  }
}

TEST(Cotacao, BotoesDaAprovacaoPeloItem) {
  using B = RC::TBotoesAprovacao;
  EXPECT_EQ(RC::BotoesAprovacao(true, false), (B{}));
  EXPECT_EQ(RC::BotoesAprovacao(true, true), (B{}));
  EXPECT_EQ(RC::BotoesAprovacao(false, false), (B{.Aprova = true}));
  EXPECT_EQ(RC::BotoesAprovacao(false, true), (B{.VoltaCotado = true}));
}

// Worked by hand: 10 x 2,50 = 25,00; 10 % of it 2,50; 27,50 in all. 3 x 0,333333
// = 0,999999, its 5 % 0,04999995 rounds up to 0,05 and the total 1,049999 to 1,05.
TEST(Cotacao, ValoresDaOfertaLancada) {
  const auto D = [](const char* T) { return TDecimal::DeTexto(T); };
  const struct {
    const char *Quantidade, *Preco, *Ipi, *ValorIpi, *Total;
  } Casos[] = {
      {"10", "2.50", "10", "2.50", "27.50"},
      {"3", "0.333333", "5", "0.05", "1.05"},
      {"7", "1.005", "0", "0.00", "7.04"},
      {"0", "2.50", "10", "0.00", "0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Quantidade + std::string(" x ") + C.Preco);
    const RC::TValoresOferta V = RC::ValoresOferta(D(C.Quantidade), D(C.Preco), D(C.Ipi));
    EXPECT_EQ(V.ValorIpi.ParaTexto(), C.ValorIpi);
    EXPECT_EQ(V.ValorTotal.ParaTexto(), C.Total);
  }
}

// Each status as the supplier's answer treats it, with and without a quantity and a price.
TEST(Cotacao, StatusDasOfertasNoLancamento) {
  const TDecimal Zero(0, 0), Dez = TDecimal::DeTexto("10"), Preco = TDecimal::DeTexto("2.50");
  EXPECT_FALSE(RC::OfertaLancavel(1));
  EXPECT_TRUE(RC::OfertaLancavel(2));
  EXPECT_TRUE(RC::OfertaLancavel(3));
  for (int S : {4, 5, 6}) EXPECT_FALSE(RC::OfertaLancavel(S)) << S;
  EXPECT_EQ(RC::StatusAoLancar(2), 3);
  EXPECT_EQ(RC::StatusAoLancar(3), 3);
  EXPECT_EQ(RC::RecusaGravacaoOferta(3, Zero, Zero), RC::MensagemSemValorUnitario);
  EXPECT_EQ(RC::RecusaGravacaoOferta(3, Zero, Preco), RC::MensagemSemQuantidade);
  EXPECT_EQ(RC::RecusaGravacaoOferta(3, Dez, Preco), "");
  EXPECT_EQ(RC::RecusaGravacaoOferta(2, Zero, Zero), "");
  const struct {
    int Status;
    bool ComQuantidade, ComPreco;
    int Mais, Menos;
    RC::TAlternaCotado Alterna;
  } Casos[] = {
      {1, true, true, 3, 2, {3, ""}},
      {2, true, true, 3, 2, {3, ""}},
      {2, false, true, 2, 2, {2, RC::MensagemSemQuantidadeCotada}},
      {2, true, false, 2, 2, {2, RC::MensagemSemValorUnitario}},
      {3, true, true, 3, 2, {2, ""}},
      {4, true, true, 4, 2, {4, ""}},
      {5, true, true, 5, 5, {5, ""}},
      {6, true, true, 6, 6, {6, ""}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Status) + (C.ComQuantidade ? " q" : "") + (C.ComPreco ? " p" : ""));
    const TDecimal& Q = C.ComQuantidade ? Dez : Zero;
    const TDecimal& P = C.ComPreco ? Preco : Zero;
    EXPECT_EQ(RC::StatusAoMarcarCotado(C.Status, Q, P), C.Mais);
    EXPECT_EQ(RC::StatusAoDesmarcarCotado(C.Status), C.Menos);
    EXPECT_EQ(RC::AlternaCotado(C.Status, Q, P), C.Alterna);
  }
}

// The validity may be the quotation's issue date, never a day before; none is accepted.
TEST(Cotacao, ValidadeDoOrcamentoLancado) {
  EXPECT_TRUE(RC::ValidadeAceita(20000, 20000));
  EXPECT_FALSE(RC::ValidadeAceita(19999, 20000));
  EXPECT_TRUE(RC::ValidadeAceita(std::nullopt, 20000));
}
