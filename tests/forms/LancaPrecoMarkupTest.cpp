// Sale prices by markup over a real database, typed and clicked: the new
// cost of an order's product from its item per unit, the other costs typed
// and the prices asked again, the derived table after its main one, a table
// without a price listed and not created, all saved by "&Confirma"; a
// cycle of main tables reported; "C&ancela" leaving costs and prices as
// they were.
#include "forms/compras/LancaPrecoMarkup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverMarkup = TDriverSemJanela;

// Order 40 (number 7) with 2 of product P01 (cost 3.00) at 10.00, a
// discount of 1.00, IPI 1.00 and freight 0.40 for the item; tables 1
// VAREJO (30 %, 4.50), 2 ATACADO 10 % over 1 (5.00) and 3 OUTLET without
// a price for it; tables 6 and 7, each the other's main one, priced for
// product P02 of order 45 (number 8).
const std::vector<std::string> CadastroMarkup{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES) values (1, 1, 2)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO NORTE', 'S', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PRECOCUSTO)"
    " values (21, 1, 'P01', 'PARAFUSO', 'S', 3)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PRECOCUSTO)"
    " values (22, 1, 'P02', 'PORCA', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'PORCA', 'S')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO, FK_ENTIDADES) values (40, 1, 7, 1, 10)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO,"
    " DESCONTOPROPORCIONAL, VALORIPI, FRETEPROPORCIONAL) values (41, 40, 1, 31, 2, 10, 1, 1, 0.40)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO, FK_ENTIDADES) values (45, 1, 8, 1, 10)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO)"
    " values (46, 45, 1, 32, 1, 2)",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 1, 'VAREJO')",
    "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, FK_TABELAPRECOPRINCIPAL,"
    " PERCDIFTABPRINCIPAL) values (2, 1, 2, 'ATACADO', 1, 10)",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (3, 1, 3, 'OUTLET')",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (6, 1, 6, 'LOJA A')",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO, FK_TABELAPRECOPRINCIPAL,"
    " PERCDIFTABPRINCIPAL) values (7, 1, 7, 'LOJA B', 6, 2)",
    "update TABELAPRECOVENDA set FK_TABELAPRECOPRINCIPAL = 7, PERCDIFTABPRINCIPAL = 2 where PK = 6",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (51, 21, 1, 4.50, 30)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (52, 21, 2, 5, 0)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (56, 22, 6, 5, 0)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO) values (57, 22, 7, 6, 0)",
};

class LancaPrecoMarkupTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroMarkup);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // The screen as the order form opens it on the order, Acao run on it, then closed.
  void NoPedido(int Pedido, const std::function<void(TLancaPrecoMarkup&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TLancaPrecoMarkup&>(F));
      Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreLancaPrecoMarkup", nullptr, Pedido);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverMarkup::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverMarkup::Clica(*C);
  }
  static void Pesquisa(TLancaPrecoMarkup& T) {
    DigitaNoForm(T, "DBLCBTabelaPreco", "1", "BtnPesquisa");
    Clica(T, "BtnPesquisa");
  }
  static std::string Custos(TLancaPrecoMarkup& T) {
    return T.cdsItens.FieldByName("CalcPrecoCustoOriginal").AsBCD().ComEscala(2).ParaTexto() + " -> " +
           T.cdsItens.FieldByName("PRECOCUSTO").AsBCD().ComEscala(2).ParaTexto();
  }
  static std::string Precos(TLancaPrecoMarkup& T) {
    std::string R;
    TKvClientDataSet& P = T.cdsPrecosProduto;
    for (P.First(); !P.Eof(); P.Next())
      R += (R.empty() ? "" : " ") + P.FieldByName("CODIGOTABELAPRECO").AsString() + ":" +
           P.FieldByName("VALOR").AsBCD().ComEscala(2).ParaTexto();
    return R;
  }
  std::string Gravados() {
    return Sessao.Valor("select P.PRECOCUSTO || ' ' || (select list(V.FK_TABELAPRECOVENDA || ':' || V.VALOR, ' ')"
                        " from PRECOVENDA V where V.FK_PRODUTOS = P.PK) from PRODUTOS P where P.PK = 21");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Per unit: 10.00 - 0.50 discount + 0.50 IPI + 0.20 freight = 10.20, and
// 0.30 of other costs make 10.50; VAREJO 10.50 x 1.30 = 13.65 and ATACADO
// 13.65 x 1.10 = 15.015 = 15.02; OUTLET listed without a price.
TEST_F(LancaPrecoMarkupTela, CustoEPrecosDoPedidoGravados) {
  NoPedido(40, [&](TLancaPrecoMarkup& T) {
    Pesquisa(T);
    ASSERT_TRUE(T.cdsItens.Active());
    EXPECT_FALSE(T.PSelecao->Enabled());
    ASSERT_EQ(T.cdsItens.RecordCount(), 1);
    EXPECT_EQ(Custos(T), "3.00 -> 10.20");
    EXPECT_EQ(T.cdsTabelasSemPreco.RecordCount(), 3);
    ASSERT_TRUE(T.cdsTabelasSemPreco.Locate("FK_TABELAPRECOVENDA", {TValor::Inteiro32(3)}, 0));
    EXPECT_EQ(T.cdsTabelasSemPreco.FieldByName("DESCRICAOTABELAPRECO").AsString(), "OUTLET");

    Clica(T, "BtnAlteraTBDItens");
    Roteiro.Responde("Sim");
    DigitaNoForm(T, "DBEDOutrosCustos", "0,30", "DBEDPrecoCusto");
    EXPECT_EQ(Custos(T), "3.00 -> 10.50");
    Clica(T, "BtnGravaTBDItens");
    EXPECT_EQ(Precos(T), "1:13.65 2:15.02");
    EXPECT_EQ(Gravados(), "3.000000 1:4.500000 2:5.000000");
    Clica(T, "BtnConfirma");
    EXPECT_FALSE(T.cdsItens.Active());
  });
  EXPECT_EQ(Gravados(), "10.500000 1:13.650000 2:15.020000");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRECOVENDA where FK_TABELAPRECOVENDA = 3"), "0");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Recalcula Preço de Venda ?"});
}

// A margin typed on VAREJO's row: 10.20 x 1.40 = 14.28, and ATACADO follows
// the saved row, 14.28 x 1.10 = 15.708 = 15.71; "C&ancela" then leaves the
// database as it was.
TEST_F(LancaPrecoMarkupTela, MargemDigitadaECancelamento) {
  NoPedido(40, [&](TLancaPrecoMarkup& T) {
    Pesquisa(T);
    ASSERT_TRUE(T.cdsPrecosProduto.Locate("FK_TABELAPRECOVENDA", {TValor::Inteiro32(1)}, 0));
    Clica(T, "BtnAlteraTBDPrecos");
    DigitaNoForm(T, "DBEDMargemLucro", "40", "DBEDValor");
    Clica(T, "BtnGravaTBDPrecos");
    EXPECT_EQ(Precos(T), "1:14.28 2:15.71");
    Roteiro.Responde("Sim");
    Clica(T, "BtnCancela");
    EXPECT_FALSE(T.cdsItens.Active());
  });
  EXPECT_EQ(Gravados(), "3.000000 1:4.500000 2:5.000000");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja cancelar operação ?"});
}

// Tables 6 and 7 each derive from the other: "Do Item" names table 6 and
// changes no price.
TEST_F(LancaPrecoMarkupTela, CicloDeTabelasInformado) {
  NoPedido(45, [&](TLancaPrecoMarkup& T) {
    Pesquisa(T);
    ASSERT_EQ(T.cdsItens.RecordCount(), 1);
    Clica(T, "BtnRecalculaItem");
    EXPECT_EQ(Precos(T), "6:5.00 7:6.00");
    Clica(T, "BtnConfirma");
  });
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"A tabela de preço 6 - LOJA A deriva de si mesma pelas suas tabelas principais."});
  EXPECT_EQ(Sessao.Valor("select list(VALOR, ' ') from PRECOVENDA where FK_PRODUTOS = 22"), "5.000000 6.000000");
}
