// The order form's "Imprime" on an X server of its own: clicked in its Qt
// window, it opens the order printing on the order shown, not printing
// directly.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoVendaImpressaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO,"
                    " DATAEMISSAO) values (903, 700, 1, 10, 1, current_date)"});
  }
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
};

TEST_F(PedidoVendaImpressaoXvfb, ImprimeAbreAEmissaoDoPedidoMostrado) {
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    std::string Linha = Rotina;
    for (const auto& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
    Abertas.push_back(Linha);
    return 0;
  });
  auto Forma = Abre("TCadPedidoVenda", 903);
  QWidget* Imprime = Widget(*Forma, "BtnImprime");
  ASSERT_NE(Imprime, nullptr);
  UsuarioQt::Clica(Imprime);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return !Abertas.empty(); }));
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreSelEmissaoPedidoVenda 903 0 0 0"});
  Forma->Close();
}

}  // namespace
