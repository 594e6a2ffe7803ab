// The batch invoicing of sales orders end to end through a real server on
// 127.0.0.1 over TLS, on the demonstration data: the demonstration's open
// order (55.00, the store approving no order) listed on the station's
// series, marked by Space and invoiced by F12 in one server transaction:
// its invoice on the series with the order's total, the order invoiced
// and out of the list.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/FaturamentoPedVenda.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class FaturamentoPedVendaPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(FaturamentoPedVendaPeloServidor, PedidoDaDemonstracaoFaturado) {
  const std::string Pedido = Sessao.Valor("select PK from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA ="
                                          " 'Reforma da loja'");
  std::string Antes, Total, Depois;
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TFaturamentoPedVenda&>(F);
    Abriu = true;
    TKvClientDataSet& L = T.cdsPedidosVenda;
    for (L.First(); !L.Eof(); L.Next()) Antes += L.FieldByName("PK").AsString() + " " + L.FieldByName("NOME").AsString();
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(T, "DBGPedidos"));
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    Total = Utf8::Apara(TDriverSemJanela::Procura<TKvEditNum>(T, "ENTotalPedidos")->Text());
    Roteiro.Responde("Sim");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Depois = std::to_string(L.RecordCount()) + " " + T.Marcados().Texto();
    F.Close();
  });
  AbreRotinaNomeada("AbreFaturamentoPedVenda", nullptr, 0);
  ASSERT_TRUE(Abriu) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Antes, Pedido + " " + Sessao.Valor("select NOME from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1"));
  EXPECT_EQ(Total, "55,00");
  EXPECT_EQ(Depois, "0 ");
  // 40 × 0.85 + 60 × 0.35 = 34.00 + 21.00.
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, N.TOTALMERCADORIAS, N.FK_ENTIDADES from NOTAFISCALSAIDA N"
                          " join SERIENOTA S on S.PK = N.FK_SERIENOTA"),
            (TLinhas{{"1", "55.00", Sessao.Valor("select FK_ENTIDADES from PEDIDOVENDA where PK = " + Pedido)}}));
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + Pedido), "5");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Confirma o Faturamento do(s) Pedido(s) ?"});
}

}  // namespace
