// The sales order's rules as tables of cases: the situations against
// changing and deleting, the new order's freight and ICMS calculation type,
// the saved filter, the seller-item list, the financial step and the form choice.
#include "regras/vendas/PedidoVenda.h"

#include <gtest/gtest.h>

namespace R = RegrasPedidoVenda;

TEST(PedidoVenda, SituacoesQuePermitemAlterarEExcluir) {
  const struct {
    int Situacao;
    bool Permite;
  } Casos[] = {{1, true}, {2, true}, {3, false}, {4, true}, {5, false}, {6, false}, {7, false}};
  for (const auto& C : Casos) EXPECT_EQ(R::SituacaoPermiteMudanca(C.Situacao), C.Permite) << C.Situacao;
  EXPECT_EQ(R::MensagemNaoAltera("Faturado"), "Pedido não pode ser alterado, pois sua situação é: \r\nFaturado");
  EXPECT_EQ(R::MensagemNaoExclui("Cancelado"), "Pedido não pode ser excluido, pois sua situação é: \r\nCancelado");
}

TEST(PedidoVenda, TipoFreteZeroEhDois) {
  EXPECT_EQ(R::TipoFretePadrao(0), 2);
  EXPECT_EQ(R::TipoFretePadrao(1), 1);
  EXPECT_EQ(R::TipoFretePadrao(3), 3);
}

TEST(PedidoVenda, TipoCalculoIcmsPadrao) {
  const struct {
    R::TClienteIcms Cliente;
    const char* TipoEmpresa;
    int Esperado;
  } Casos[] = {
      {{true, false, true}, "I", 7},   // contributor, not a final consumer: the default
      {{true, true, true}, "I", 1},    // final consumer at an industry
      {{true, false, false}, "I", 1},  // not a contributor at an industry
      {{true, true, true}, "C", 7},    // the same elsewhere: the default
      {{true, false, false}, "", 7},
      {{false, false, false}, "I", 7},  // no customer
  };
  for (const auto& C : Casos) EXPECT_EQ(R::TipoCalculoIcmsPadrao(C.Cliente, C.TipoEmpresa, 7), C.Esperado);
}

TEST(PedidoVenda, FiltroDaLista) {
  const struct {
    R::TFiltroPedido Filtro;
    bool Ativo;
    bool Filtrado;
    int Dias, Vendedor;
  } Casos[] = {
      {{0, 0, false, 0}, true, false, 0, 0},
      {{30, 0, false, 0}, true, true, 30, 0},
      {{30, 5, false, 0}, false, true, 0, 0},  // off: nothing imposed
      {{0, 5, false, 9}, true, true, 0, 5},
      {{0, 5, true, 0}, true, false, 0, 0},    // the setting without a seller of the user
      {{0, 5, true, 9}, true, true, 0, 9},     // the user's seller whatever was stored
      {{10, 5, true, 9}, false, true, 0, 9},   // even with the filter off
  };
  for (const auto& C : Casos) {
    EXPECT_EQ(R::TemFiltro(C.Filtro), C.Filtrado);
    EXPECT_EQ(R::UltimosDiasDaLista(C.Filtro, C.Ativo), C.Dias);
    EXPECT_EQ(R::VendedorDaLista(C.Filtro, C.Ativo), C.Vendedor);
  }
}

TEST(PedidoVenda, ListaItensVendedor) {
  EXPECT_EQ(R::ListaItensVendedor({{17, 5}, {18, 6}}), "17|5;18|6;");
  EXPECT_EQ(R::ListaItensVendedor({{17, 5}, {19, 0}, {18, 6}}), "17|5;18|6;");
  EXPECT_EQ(R::ListaItensVendedor({}), "");
}

TEST(PedidoVenda, GeraFinanceiro) {
  EXPECT_FALSE(R::GeraFinanceiro(false, true, true));
  EXPECT_TRUE(R::GeraFinanceiro(true, true, false));
  EXPECT_TRUE(R::GeraFinanceiro(true, false, true));
  EXPECT_FALSE(R::GeraFinanceiro(true, false, false));
}

TEST(PedidoVenda, EscolhaDaTela) {
  using T = R::TTelaPedido;
  const struct {
    const char* Tipo;
    T Abertura, Botao;
  } Casos[] = {{"N", T::Completa, T::Completa},
               {"", T::Reduzida, T::Completa},
               {"R", T::Reduzida, T::Reduzida},
               {"E", T::Reduzida, T::Expressa}};
  for (const auto& C : Casos) {
    EXPECT_EQ(R::TelaPedidoVenda(C.Tipo), C.Abertura) << C.Tipo;
    EXPECT_EQ(R::TelaBotaoPedidoVenda(C.Tipo), C.Botao) << C.Tipo;
  }
}

TEST(RegrasPedidoVenda, PadroesDoPedidoReduzido) {
  const struct {
    int Tabela, Icms, Operacao;
    const char* Mensagem;
  } Casos[] = {{1, 1, 1, ""},
               {0, 0, 0, "Tabela de Preço default não definida."},
               {3, 0, 0, "Tipo de calculo de Icms default não definido."},
               {3, 2, 0, "Tipo de Pedido default não definido."},
               {0, 2, 5, "Tabela de Preço default não definida."}};
  for (const auto& C : Casos)
    EXPECT_EQ(RegrasPedidoVenda::FaltaPadraoPedidoReduzido(C.Tabela, C.Icms, C.Operacao), C.Mensagem)
        << C.Tabela << C.Icms << C.Operacao;
}
