// A purchase order typed over a real server on 127.0.0.1: header, two items
// with their taxes, the delivery date and a payment plan of three
// installments by keys and clicks, saved through the toolbar and read back
// from the database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadPedidoCompra.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PedidoCompraTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidoTcp = TDriverSemJanela;
using TTextosPedidoTcp = std::vector<std::string>;

// The test drives the order form as a user would, but its session runs over TCP, so each read and
// save goes through the server. Clique and Digita return the messages their step raised, which
// lets a step be checked against an empty list. Le then reads the stored figures with SQL once the
// form has closed.
class PedidoCompraPeloServidor : public ::testing::Test {
protected:
  // CadastroPedidoTcp goes in first, so that the reload sees the settings it leaves in the
  // database.
  void SetUp() override {
    Sessao.Executa(CadastroPedidoTcp);
    RecarregaConfiguracaoLoja();
  }
  // Cuts the recorded messages from position Antes on. Callers take the count before they act, so
  // what comes back belongs to that action alone.
  TTextosPedidoTcp Desde(size_t Antes) {
    const TTextosPedidoTcp Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // A missing control fails the expectation and is then skipped, so the empty list returned in
  // that case comes with a failure already recorded.
  TTextosPedidoTcp Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    auto* C = DriverPedidoTcp::Procura<TControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (C) DriverPedidoTcp::Clica(*C);
    return Desde(Antes);
  }
  // Types into the inner edit of a lookup combo or into the control itself, replacing its content.
  // The Tab at the end makes the form take the value before the messages are collected.
  TTextosPedidoTcp Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverPedidoTcp::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverPedidoTcp::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverPedidoTcp::Digita(Texto);
    DriverPedidoTcp::Pressiona(Teclas::VK_TAB);
    return Desde(Antes);
  }
  // Shows the page directly, so that the controls on it can be clicked and typed into.
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = DriverPedidoTcp::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  std::string Le(const std::string& Sql) { return Sessao.Valor(Sql); }

  // The transport is the one difference in how this session is built; the form and the steps do
  // not depend on it.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A1: 6 x 100,00 = 600,00, IPI 10 % 60,00, ICMS 12 % 72,00, ST base
// (600 + 60) x 1.4 = 924,00, ST 18 % 166,32 - 72 = 94,32; B1: 5 x 20,00 =
// 100,00, ICMS 12 % 12,00. The order: 700,00 + 60,00 + 94,32 = 854,32 in
// three installments of the supplier's condition.
TEST_F(PedidoCompraPeloServidor, PedidoDigitadoGravadoELidoDeVolta) {
  // Fatal on purpose: over any other transport the rest could pass without proving anything about
  // the server.
  ASSERT_TRUE(Sessao.PorTcp());
  const TDateTime Entrega = Date() + 10;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoCompra&>(F);
    ASSERT_EQ(Clique(Tela, "BtnInclue"), TTextosPedidoTcp{});
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "21"), TTextosPedidoTcp{});
    EXPECT_EQ(Digita(Tela, "DbLCBFornecedor", "10"), TTextosPedidoTcp{});
    // Typed as digits only, without separators. The date counts from today, as does the later
    // query that compares with current_date + 10.
    EXPECT_EQ(Digita(Tela, "DBEDDataEntrega", FormatDateTime("ddmmyyyy", Entrega)), TTextosPedidoTcp{});
    MostraAba(Tela, "TabItens");
    // An empty price means that none is typed: A1 then has to get its 100,00 from the form, while
    // B1's 20,00 is entered by hand.
    for (const auto& [Produto, Quantidade, Preco] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"A1", "6", ""}, {"B1", "5", "20,00"}}) {
      SCOPED_TRACE(Produto);
      ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoTcp{});
      EXPECT_EQ(Digita(Tela, "DbLCBProduto", Produto), TTextosPedidoTcp{});
      EXPECT_EQ(Digita(Tela, "DBEDQuantidade", Quantidade), TTextosPedidoTcp{});
      if (*Preco) {
        EXPECT_EQ(Digita(Tela, "DBEDValorUnitarioBruto", Preco), TTextosPedidoTcp{});
      }
      EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoTcp{});
    }
    // Saving an item can leave the form on a fresh one. It is cancelled here, so that only the two
    // items typed count in the totals and the save.
    if (Tela.cdsItensPedidoCompra().State() == TDataSetState::dsInsert) Clique(Tela, "BtnCancelaItensPedido");
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(85432, 2));
    EXPECT_EQ(Tela.cdsDefParcelasPedido().RecordCount(), 3);
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoTcp{});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
    F.Close();
  });
  AbreCadPedidoCompra(nullptr, 0);
  // The highest key in the company is that of the order just saved.
  const std::string Pk = Le("select max(PK) from PEDIDOCOMPRA where FK_EMPRESAS = 1");
  // ICMS 84.00 is 72.00 of A1 plus 12.00 of B1, while the substitution figures come from A1 alone.
  // The last value, 1, is the situation of a new order.
  EXPECT_EQ(Le("select TOTALBRUTO || '|' || TOTALIPI || '|' || TOTALICMS || '|' || BASEICMSSUBSTTRIB || '|' ||"
               " VALORICMSSUBSTTRIB || '|' || TOTALLIQUIDO || '|' || FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = " +
               Pk),
            "700.00|60.00|84.00|924.00|94.32|854.32|1");
  // Beside the amounts, the last field shows that the two items got different fiscal natures, 2
  // for A1, the one with tax substitution, and 1 for B1.
  EXPECT_EQ(Le("select list(L, ';') from (select I.CODIGOITEM || ':' || I.VALORTOTAL || ':' || I.VALORIPI || ':' ||"
               " I.VALORICMS || ':' || I.VALORICMSSUBSTTRIB || ':' || I.FK_NATUREZAFISCAL as L from ITENSPEDIDOCOMPRA I"
               " where I.FK_PEDIDOCOMPRA = " +
               Pk + " order by I.CODIGOITEM)"),
            "1:600.00:60.00:72.00:94.32:2;2:100.00:0.00:12.00:0.00:1");
  // One delivery row per item on the delivery date; three installments of the whole.
  EXPECT_EQ(
      Le("select count(*) || '|' || sum(E.QUANTIDADEPREVISTA) || '|' || iif(min(E.DATAPREVISTA) = current_date + 10,"
         " 'S', 'N') from ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
         " where I.FK_PEDIDOCOMPRA = " +
         Pk),
      "2|11.000000|S");
  // The total does not divide evenly by three, so a sum of exactly 854.32 shows that no cent was
  // lost in the split.
  EXPECT_EQ(Le("select count(*) || '|' || sum(P.VALOR) from DEFINICAOPARCELASPEDIDO P join DEFINICAOTITULOPEDIDO T"
               " on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOCOMPRA = " +
               Pk),
            "3|854.32");
}
