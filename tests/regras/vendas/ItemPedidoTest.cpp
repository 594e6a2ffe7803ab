// The item entry's rules as tables of cases: prices and discount, the sales
// multiple, the checks with their messages, the stock quantity, the scale
// label's value and the price formula's identifiers.
#include "regras/vendas/ItemPedido.h"

#include <gtest/gtest.h>

#include <optional>

namespace RIP = RegrasItemPedido;

TEST(ItemPedido, MultiploDeVenda) {
  const struct {
    double Quantidade, Multiplo, Esperado;
  } Casos[] = {{7, 5, 10}, {10, 5, 10}, {11, 5, 15}, {0.5, 0.25, 0.5}, {0.6, 0.25, 0.75}, {7, 0, 7}};
  for (const auto& C : Casos)
    EXPECT_DOUBLE_EQ(RIP::AplicaMultiploVenda(C.Quantidade, C.Multiplo), C.Esperado) << C.Quantidade << " " << C.Multiplo;
}

TEST(ItemPedido, PrecosDescontoETotal) {
  EXPECT_DOUBLE_EQ(RIP::ValorUnitarioPorDesconto(25, 10, 2), 22.5);
  EXPECT_DOUBLE_EQ(RIP::ValorUnitarioPorDesconto(3.33, 33.3333, 2), 2.22);
  EXPECT_DOUBLE_EQ(RIP::DescontoPorValorUnitario(30, 20), 33.3333);
  EXPECT_DOUBLE_EQ(RIP::DescontoPorValorUnitario(0, 20), 0);
  // A discount of 0 % and a net price equal to the gross give the same total.
  const double PorDesconto = RIP::ValorTotalItem(3, RIP::ValorUnitarioPorDesconto(12.34, 0, 2));
  const double PorLiquido = RIP::ValorTotalItem(3, 12.34);
  EXPECT_DOUBLE_EQ(RIP::DescontoPorValorUnitario(12.34, 12.34), 0);
  EXPECT_DOUBLE_EQ(PorDesconto, PorLiquido);
  EXPECT_DOUBLE_EQ(RIP::ValorUnitarioPorTotal(100, 3, 2), 33.33);
  EXPECT_DOUBLE_EQ(RIP::ValorUnitarioPorTotal(12.5, 0, 2), 12.5);
  EXPECT_DOUBLE_EQ(RIP::PrecoNaUnidade(2, true, 12), 24);
  EXPECT_DOUBLE_EQ(RIP::PrecoNaUnidade(2, true, 1), 2);
  EXPECT_DOUBLE_EQ(RIP::PrecoNaUnidade(2, false, 12), 2);
}

// The reduced form's price checks: the maximum, then the minimum against the
// gross price and the discounted one, its package lines when there is a package.
TEST(ItemPedido, PrecoDoPedidoReduzido) {
  const struct {
    RIP::TPrecoItemReduzido Item;
    const char* Mensagem;  // "" accepted
  } Casos[] = {
      {{.ValorUnitarioBruto = 120, .ValorMaximo = 100},
       "Valor superior ao Valor Máximo configurado.\rValor Unitário Bruto: 120,00\r"
       "Valor Máximo Configurado no Sistema: 100,00"},
      // A box of 12 at 2,00 each sold at 25,00 less 10 %: 22,50 under 24,00.
      {{.ValorUnitarioBruto = 25, .DescontoPercentual = 10, .PrecoMinimo = 2, .QtdeEmbalagem = 12,
        .UnidadeEmbalagem = true},
       "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário Bruto: 25,00\r"
       "Percentual Desconto: 10,00\rValor com Desconto: 22,50\rPreco Mínimo do Produto: 2,00\r"
       "Quantidade Embalagem: 12\rPreco Mínimo Embalagem: 24,00"},
      {{.ValorUnitarioBruto = 1.5, .PrecoMinimo = 2, .Decimais = 3},
       "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário Bruto: 1,500\r"
       "Preco Mínimo do Produto: 2,000\r"},
      {{.ValorUnitarioBruto = 25, .DescontoPercentual = 4, .PrecoMinimo = 2, .QtdeEmbalagem = 12,
        .UnidadeEmbalagem = true},
       ""},
      {{.ValorUnitarioBruto = 25, .DescontoPercentual = 50, .ValorMaximo = 100}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    EXPECT_EQ(RIP::RecusaPrecoReduzido(C.Item).value_or(""), C.Mensagem);
  }
}

TEST(ItemPedido, ValidacoesDePrecoDescontoEQuantidade) {
  EXPECT_EQ(RIP::RecusaValorUnitarioBruto({.ValorUnitarioBruto = 120, .ValorMaximo = 100}).value_or(""),
            "Valor superior ao Valor Máximo configurado.\rValor Unitário do Item do Pedido: 120,00\r"
            "Valor Máximo Configurado: 100,00");
  // The minimum of a box of 12 at 2,00 each.
  EXPECT_EQ(RIP::RecusaValorUnitarioBruto({.ValorUnitarioBruto = 20, .PrecoMinimo = RIP::PrecoNaUnidade(2, true, 12)})
                .value_or(""),
            "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário do Item do Pedido: 20,00\r"
            "Preco Mínimo Configurado: 24,00");
  EXPECT_FALSE(RIP::RecusaValorUnitarioBruto({.ValorUnitarioBruto = 24, .ValorMaximo = 100, .PrecoMinimo = 24}));
  EXPECT_EQ(RIP::RecusaValorUnitario(11, 10).value_or(""),
            "o Valor Unitário não pode ser maior que o Valor Unitário Bruto.");
  EXPECT_FALSE(RIP::RecusaValorUnitario(10, 10));
  EXPECT_EQ(RIP::RecusaDesconto(12, 10).value_or(""), "O Desconto aplicado superior ao Desconto Máximo para o Produto.");
  EXPECT_FALSE(RIP::RecusaDesconto(12, 0));
  EXPECT_FALSE(RIP::RecusaDesconto(10, 10));
  EXPECT_DOUBLE_EQ(RIP::DescontoParaTodos(15, 10), 10);
  EXPECT_DOUBLE_EQ(RIP::DescontoParaTodos(15, 0), 15);
  EXPECT_DOUBLE_EQ(RIP::DescontoParaTodos(5, 10), 5);
  EXPECT_EQ(RIP::RecusaQuantidade(12, 10, 3).value_or(""),
            "Quantidade superior à quantidade máxima configurada.\rQuantidade do Item do Pedido: 12,000\r"
            "Quantidade Máxima Configurada: 10,000");
  EXPECT_FALSE(RIP::RecusaQuantidade(12, 0, 3));
  EXPECT_EQ(RIP::MensagemSemPreco("ABC"), "Produto ABC sem preço definido para essa Tabela de Preço.\r"
      "Informe-o na tela Produtos, página Preços / Vendas, quadro Preços de Venda: campos Tabela e Valor.");
  EXPECT_EQ(RIP::MensagemSemNatureza("01.001.0001"),
            "Natureza Fiscal não configurada para o produto:01.001.0001\rInforme-a na tela Operação de Entrada e"
            " Saida de Notas Fiscais, página Naturezas: campos Natureza no Estado e Natureza fora do Estado (ou, só"
            " para o produto, na tela Produtos, página Operações).");
}

TEST(ItemPedido, QuantidadeDoEstoque) {
  const RIP::TEstoqueItem Base{.Quantidade = 12, .ControlaEstoque = true};
  const struct {
    const char* Caso;
    RIP::TEstoqueItem Item;
    double Esperado;
  } Casos[] = {
      {"novo", Base, 12},
      {"alterado de 10 para 12", {.Quantidade = 12, .QuantidadeGravada = 10, .AlteraItemGravado = true,
                                  .ControlaEstoque = true}, 2},
      {"produto trocado", {.Quantidade = 12, .QuantidadeGravada = 10, .ControlaEstoque = true}, 12},
      {"diminuído", {.Quantidade = 8, .QuantidadeGravada = 10, .AlteraItemGravado = true, .ControlaEstoque = true}, 0},
      {"serviço", {.Quantidade = 12, .Servico = true, .ControlaEstoque = true}, 0},
      {"sem controle", {.Quantidade = 12}, 0},
      {"saldo negativo na loja", {.Quantidade = 12, .ControlaEstoque = true, .SaldoNegativoPermitido = true}, 0},
      {"operação negativa", {.Quantidade = 12, .ControlaEstoque = true, .OperacaoPermiteNegativo = true}, 0},
  };
  for (const auto& C : Casos) EXPECT_DOUBLE_EQ(RIP::QuantidadeAVerificar(C.Item), C.Esperado) << C.Caso;
  EXPECT_TRUE(RIP::SaldoInsuficiente({0, 5}, 0));
  EXPECT_TRUE(RIP::SaldoInsuficiente({3, 5}, 4));
  EXPECT_FALSE(RIP::SaldoInsuficiente({4, 5}, 4));
  EXPECT_EQ(RIP::MensagemSaldoInsuficiente("P1", "PARAFUSO", {3, 5}, 4, 2),
            "Saldo do Estoque do produto insuficiente para a operação.\rProduto: P1 - PARAFUSO\r"
            "Saldo Fisico...........: 5,00\rSaldo Empenhado.: -2,00\rSaldo Disponivel....: 3,00\r"
            "Para a Operacao....: 4,00");
}

TEST(ItemPedido, EtiquetaDeBalanca) {
  const RIP::TItemEtiqueta ComPreco = RIP::AplicaEtiqueta(12.5, 25, 3);
  EXPECT_DOUBLE_EQ(ComPreco.Quantidade, 0.5);
  EXPECT_DOUBLE_EQ(ComPreco.ValorUnitarioBruto, 25);
  EXPECT_DOUBLE_EQ(ComPreco.ValorTotal, 12.5);
  const RIP::TItemEtiqueta SemPreco = RIP::AplicaEtiqueta(12.5, 0, 3);
  EXPECT_DOUBLE_EQ(SemPreco.Quantidade, 1);
  EXPECT_DOUBLE_EQ(SemPreco.ValorUnitarioBruto, 12.5);
  EXPECT_DOUBLE_EQ(SemPreco.ValorTotal, 12.5);
  EXPECT_DOUBLE_EQ(RIP::AplicaEtiqueta(10, 3, 3).Quantidade, 3.333);
}

// The order's weight follows its items' sum until it is typed by hand.
TEST(ItemPedido, PesoDoPedidoSegueOsItens) {
  const struct {
    double Pedido, Anterior, Nova, Peso;
  } Casos[] = {{12.5, 12.5, 15, 15}, {12.5004, 12.5, 15, 15}, {20, 12.5, 15, 20}, {0, 0, 3.25, 3.25}, {0, 4, 3, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(::testing::Message() << C.Pedido << " " << C.Anterior);
    EXPECT_DOUBLE_EQ(RIP::PesoPedidoAtualizado(C.Pedido, C.Anterior, C.Nova), C.Peso);
  }
}

TEST(ItemPedido, PesoDoItem) {
  const struct {
    const char* Caso;
    RIP::TPesoItem Item;
    std::optional<double> Peso;
  } Casos[] = {
      {"unidade de estoque", {.Quantidade = 3, .UnidadeEstoque = true, .PesoUnidEstoque = 1.2345, .PesoSaida = 9}, 3.704},
      {"estoque sem peso", {.Quantidade = 3, .UnidadeEstoque = true, .PesoSaida = 2}, 6},
      {"saida", {.Quantidade = 2, .PesoUnidEstoque = 5, .PesoSaida = 1.5}, 3},
      {"embalagem", {.Quantidade = 2, .UnidadeEmbalagem = true, .QtdeEmbalagem = 12, .PesoSaida = 0.5}, 12},
      {"embalagem de um", {.Quantidade = 2, .UnidadeEmbalagem = true, .QtdeEmbalagem = 1, .PesoSaida = 0.5}, 1},
      {"sem pesos", {.Quantidade = 2, .UnidadeEstoque = true}, std::nullopt},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RIP::PesoItem(C.Item), C.Peso);
  }
}

TEST(ItemPedido, IdentificadoresDaFormulaDePreco) {
  const RIP::TFormulaPreco Item{.CodigoProduto = "P1",
                              .DescricaoProduto = "TUBO 1\" PVC",
                              .CodigoProdutoDesmembro = "C9",
                              .DescricaoProdutoDesmembro = "COMPONENTE",
                              .PrecoVenda = 12.345,
                              .MinimoParaProducao = 2.5,
                              .QuantidadeItem = 3,
                              .Servico = true,
                              .Decimais = 2,
                              .DecimaisQtde = 3};
  const struct {
    const char* Nome;
    const char* Valor;
  } Casos[] = {{"CODIGOPRODUTO", "\"P1\""},
               {"DESCRICAOPRODUTO", "\"TUBO 1\" PVC\""},
               {"CODIGOPRODUTODESMEMBRO", "\"C9\""},
               {"DESCRICAOPRODUTODESMEMBRO", "\"COMPONENTE\""},
               {"PRECOVENDA", "12.35"},
               {"MINIMOPARAPRODUCAO", "2.5"},
               {"QUANTIDADEITEM", "3"},
               {"SERVICO", "\"S\""},
               {"CUSTO", "\"\""}};
  for (const auto& C : Casos) EXPECT_EQ(RIP::IdentificadorFormulaPreco(Item, C.Nome), C.Valor) << C.Nome;
  EXPECT_DOUBLE_EQ(RIP::PrecoDaFormula("150").value_or(0), 150);
  EXPECT_DOUBLE_EQ(RIP::PrecoDaFormula("24.69").value_or(0), 24.69);
  EXPECT_FALSE(RIP::PrecoDaFormula("\"ABC\""));
  EXPECT_FALSE(RIP::PrecoDaFormula(""));
}

// The own row at 100 - p of the prices, the other taking what is left.
TEST(ItemPedido, ValoresDoDesmembramento) {
  const struct {
    const char* Caso;
    double Proprio, Bruto, Unitario, Quantidade;
    RIP::TValoresDesmembro Esperado, Outro;
  } Casos[] = {
      {"30 % de 100,00", 70, 100, 100, 1, {70, 70, 70}, {30, 30, 30}},
      {"com desconto", 70, 100, 90, 2, {70, 63, 126}, {30, 27, 54}},
      {"restos", 33.33, 10, 10, 3, {3.33, 3.33, 9.99}, {6.67, 6.67, 20.01}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const RIP::TDesmembramento D = RIP::CalculaDesmembramento(C.Proprio, C.Bruto, C.Unitario, C.Quantidade, 2);
    EXPECT_DOUBLE_EQ(D.Proprio.ValorUnitarioBruto, C.Esperado.ValorUnitarioBruto);
    EXPECT_DOUBLE_EQ(D.Proprio.ValorUnitario, C.Esperado.ValorUnitario);
    EXPECT_DOUBLE_EQ(D.Proprio.ValorTotal, C.Esperado.ValorTotal);
    EXPECT_DOUBLE_EQ(D.Outro.ValorUnitarioBruto, C.Outro.ValorUnitarioBruto);
    EXPECT_DOUBLE_EQ(D.Outro.ValorUnitario, C.Outro.ValorUnitario);
    EXPECT_DOUBLE_EQ(D.Outro.ValorTotal, C.Outro.ValorTotal);
  }
}
