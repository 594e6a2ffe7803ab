// The cash register's order picker over a real database, by keys and
// clicks: the caller's orders come marked, Space and a double click toggle,
// the total sums the marked orders, Enter writes the marked orders into the
// caller's list in order-number order and Esc leaves it untouched; an order
// no longer offered is dropped and one listed twice ends unmarked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/balcao/SelecaoPedidosVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Checks the order picker of the cash register as a round trip of one list: the caller's rows hold
// order keys, the picker marks those orders among the ones it offers, and on confirmation it
// rewrites the list from the marks. Poe fills the list, Abre runs an action on the open picker,
// and Linhas and Marcados turn the list and the marks into short texts to compare. Lista lives as
// long as the fixture, so a second Abre in a test starts from what the first one left.
class SelecaoPedidosVendaCaixa : public ::testing::Test {
protected:
  // Orders of customer 8 (number, net): 30 (50.00), 12 (30.00), 7 (15.50),
  // 40 without a net total and 41 still new, neither offered.
  void SetUp() override {
    // The orders are inserted as 30, 12, 7, so a result in number order cannot come from the
    // insertion order. Order 140 differs from the offered ones by its net total of 0, and 141 by
    // its situation 1.
    Sessao.Executa(
        {"insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (130, 1, 8, 30, 2, 50, 55, 5)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (112, 1, 8, 12, 2, 30, 30, 0)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (107, 1, 8, 7, 2, 15.50, 15.50, 0)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
         " values (140, 1, 8, 40, 2, 0)",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
         " values (141, 1, 8, 41, 1, 10)"});
    Lista.FieldDefs = {{.Name = "CalcPK", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcFK_Entidades", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcNumeroPedidoVenda", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcNomeCliente", .DataType = TFieldType::ftString, .Size = 60},
                       {.Name = "CalcFK_Empresas", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcTotalLiquido", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcTotalBruto", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcTotalIpi", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcBaseIcms", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcBaseIpi", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcTotalIcms", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcValorDescontoPedido", .DataType = TFieldType::ftBCD, .Size = 2},
                       {.Name = "CalcFK_TipoCalculoIcms", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcValorTotal", .DataType = TFieldType::ftBCD, .Size = 2}};
    Lista.CreateDataSet();
  }
  // Only the key is set; names and totals stay empty until a confirmation fills them in from the
  // database. The same key may be added twice, which one test relies on.
  void Poe(int Pk) {
    Lista.Append();
    Lista.FieldByName("CalcPK").SetAsInteger(Pk);
    Lista.Post();
  }
  // The caller's list: number, name, net and discount of each row.
  std::string Linhas() {
    // An empty list gives "-", and amounts are brought to two decimals, so 50 reads "50.00".
    std::string T;
    for (Lista.First(); !Lista.Eof(); Lista.Next())
      T += Lista.FieldByName("CalcNumeroPedidoVenda").AsString() + " " + Lista.FieldByName("CalcNomeCliente").AsString() +
           " " + Lista.FieldByName("CalcTotalLiquido").AsBCD().ComEscala(2).ParaTexto() + " " +
           Lista.FieldByName("CalcValorDescontoPedido").AsBCD().ComEscala(2).ParaTexto() + "|";
    return T.empty() ? "-" : T;
  }
  // Rows are read by number, from 1, without First and Next. The picker's current row stays where
  // it was, so the next key in a test still acts on the expected order.
  static std::string Marcados(TSelecaoPedidosVenda& S) {
    std::string T;
    for (int I = 1; I <= S.cdsPedidosSelecionados.RecordCount(); ++I)
      S.cdsPedidosSelecionados.LeRegistro(I, [&] {
        if (S.cdsPedidosSelecionados.FieldByName("CalcMarcado").AsString() == "X")
          T += (T.empty() ? "" : " ") + S.cdsPedidosSelecionados.FieldByName("NUMEROPEDIDOVENDA").AsString();
      });
    return T.empty() ? "-" : T;
  }
  // The picker opened on the list, Acao run on it while shown.
  void Abre(std::function<void(TSelecaoPedidosVenda&)> Acao) {
    // The checks live in the action, so a picker that never opened would let them pass unseen. The
    // flag turns that into a failure, and so does a form of another type, because the ASSERT
    // leaves the handler before the flag is set.
    bool Mostrou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto* S = dynamic_cast<TSelecaoPedidosVenda*>(&F);
      ASSERT_NE(S, nullptr);
      Mostrou = true;
      Acao(*S);
    });
    AbreSelecaoPedidosVenda(nullptr, Lista);
    EXPECT_TRUE(Mostrou);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Lista;
};

TEST_F(SelecaoPedidosVendaCaixa, MarcadosVoltamNaOrdemDosNumeros) {
  Poe(130);
  Poe(140);  // no longer offered: dropped
  Abre([&](TSelecaoPedidosVenda& S) {
    EXPECT_EQ(S.cdsPedidosSelecionados.RecordCount(), 3);
    EXPECT_EQ(Marcados(S), "30");
    EXPECT_EQ(S.cdsPedidosSelecionados.RecNo(), 1);
    EXPECT_EQ(S.ENTotalPedidos->LeAsBCD(), TDecimal::DeTexto("50.00"));
    // The picker opens on its first row, order 7, although the marked one is 30. Space marks 7 and
    // the total becomes 50.00 + 15.50 = 65.50; Down and the double click then add order 12, which
    // makes 95.50.
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Marcados(S), "7 30");
    EXPECT_EQ(S.ENTotalPedidos->LeAsBCD(), TDecimal::DeTexto("65.50"));
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    // The handler is called directly, with the grid as sender, and toggles the current row just as
    // Space does.
    S.DBGPedidosSelecionados->OnDblClick(S.DBGPedidosSelecionados);
    EXPECT_EQ(Marcados(S), "7 12 30");
    EXPECT_EQ(S.ENTotalPedidos->LeAsBCD(), TDecimal::DeTexto("95.50"));
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  });
  // The two rows put in have become three: 140 is gone, 7 and 12 are new, and order 30 brings its
  // discount of 5.00.
  EXPECT_EQ(Linhas(), "7 CLIENTE DO CAIXA 15.50 0.00|12 CLIENTE DO CAIXA 30.00 0.00|30 CLIENTE DO CAIXA 50.00 5.00|");
  // Order 140 is dropped without any message to the user.
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(SelecaoPedidosVendaCaixa, RepetidoDesmarcadoECancelarNaoMexe) {
  // Each row of the list toggles the mark of its order: the first 112 marks order 12 and the
  // second unmarks it, so the picker opens with nothing marked and a total of 0.00.
  Poe(112);
  Poe(112);
  Abre([&](TSelecaoPedidosVenda& S) {
    EXPECT_EQ(Marcados(S), "-");
    EXPECT_EQ(S.ENTotalPedidos->LeAsBCD(), TDecimal::DeTexto("0.00"));
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Marcados(S), "7");
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  // Order 7 was marked when Esc was pressed, yet the list still has its two original rows.
  EXPECT_EQ(Lista.RecordCount(), 2);
  // The second opening reads the same repeated key and again starts without marks. Confirming like
  // that is accepted and empties the caller's list.
  Abre([&](TSelecaoPedidosVenda& S) {
    auto* Confirma = TDriverSemJanela::Procura<TControl>(S, "BtnConfirma");
    ASSERT_NE(Confirma, nullptr);
    TDriverSemJanela::Clica(*Confirma);
  });
  EXPECT_EQ(Linhas(), "-");
}

}  // namespace
