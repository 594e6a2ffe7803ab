// The maintenance order on the Qt windows over the demonstration data as it
// is made: a new order for customer 1's drill typed, one service at a typed
// value, saved with no message box, with its single "Em Aberto" row.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadPedidoManutencao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoManutencaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

// The drill 01.003.0002 of customer 1 in for repair, its description from
// the product; the preventive maintenance 03.001.0001 typed at 150.00;
// saved as order 1 of 150.00 with one history row of status 1.
TEST_F(PedidoManutencaoXvfb, PedidoDigitadoEGravado) {
  auto Forma = Abre("TCadPedidoManutencao");
  auto& Pedido = dynamic_cast<TCadPedidoManutencao&>(*Forma);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // A message box on the way fails the walk, but for the closing's question
  // about the next record the batch inclusion started, answered Sim.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->text().contains("Deseja Cancelar")) {
                                  UsuarioQt::Responde(J, "Sim");
                                  return;
                                }
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  TKvClientDataSet& Produto = Pedido.Produto();
  Preenche(*Forma, "DbLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Produto.FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  Preenche(*Forma, "DBLCBProdutoManutencao", "01.003.0002");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Produto.FieldByName("DESCRICAOPRODUTO").AsString().empty(); }));
  Preenche(*Forma, "DbEDNumeroDeSerie", "FI-9001");
  TKvClientDataSet& Itens = Pedido.Itens();
  MostraAba(*Forma, "TabItensEmpregados");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCBProduto", "03.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0; }));
  Preenche(*Forma, "DbENQuantidade", "1");
  Preenche(*Forma, "DbENValorUnitario", "150,00");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORTOTAL").AsFloat() == 150; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadPedidoManutencao.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from PEDIDOMANUTENCAO") == "1"; }));
  EXPECT_EQ(
      Sessao.Linhas("select P.CODIGO, P.VALORTOTAL, P.VALORLIQUIDO, E.CODIGO, G.CODIGOPRODUTO,"
                    " M.DESCRICAOPRODUTO, M.NUMERODESERIE, I.VALORTOTAL, H.FK_SITUACAOPEDIDOMANUTENCAO"
                    " from PEDIDOMANUTENCAO P"
                    " join PRODUTOSEMMANUTENCAO M on M.FK_PEDIDOMANUTENCAO = P.PK"
                    " join ENTIDADES E on E.PK = M.FK_ENTIDADES join GRADEPRODUTO G on G.PK = M.FK_GRADEPRODUTO"
                    " join ITENSPEDIDOMANUTENCAO I on I.FK_PEDIDOMANUTENCAO = P.PK"
                    " join HISTORICOPEDIDOMANUTENCAO H on H.FK_PEDIDOMANUTENCAO = P.PK"),
      (TLinhas{{"1", "150.00", "150.00", "1", "01.003.0002", "Furadeira de impacto 650 W", "FI-9001", "150.00", "1"}}));
  // The batch inclusion started the next order: cancelled before closing.
  if (Forma->Barra().Modo() != 0) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

}  // namespace
