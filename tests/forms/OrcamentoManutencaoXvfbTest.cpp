// The maintenance quotation on the Qt windows over the demonstration data as
// it is made: a new quotation for customer 1's drill typed, one service at a
// typed value with a 10 % discount, saved with no message box, with its
// single "Em Aberto" row.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadOrcamentoManutencao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class OrcamentoManutencaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

// The drill 01.003.0002 of customer 1 in for repair; the preventive
// maintenance 03.001.0001 typed at 150.00 and 10 % off: 15.00 of discount,
// 135.00 to pay; saved as quotation 1 with one history row of status 1.
TEST_F(OrcamentoManutencaoXvfb, OrcamentoDigitadoEGravado) {
  auto Forma = Abre("TCadOrcamentoManutencao");
  auto& Orcamento = dynamic_cast<TCadOrcamentoManutencao&>(*Forma);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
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
  TKvClientDataSet& Produto = Orcamento.Produto();
  Preenche(*Forma, "DbLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Produto.FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  Preenche(*Forma, "DBLCBProdutoManutencao", "01.003.0002");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Produto.FieldByName("DESCRICAOPRODUTO").AsString().empty(); }));
  Preenche(*Forma, "DbEDNumeroDeSerie", "FI-9002");
  TKvClientDataSet& Itens = Orcamento.Itens();
  MostraAba(*Forma, "TabItensEmpregados");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCBProduto", "03.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0; }));
  Preenche(*Forma, "DbENQuantidade", "1");
  Preenche(*Forma, "DbENValorUnitario", "150,00");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORTOTAL").AsFloat() == 150; }));
  Preenche(*Forma, "DbENPercentualDesconto", "10");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORLIQUIDO").AsFloat() == 135; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadOrcamentoManutencao.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from ORCAMENTOMANUTENCAO") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select O.VALORTOTAL, O.VALORDESCONTO, O.VALORLIQUIDO, E.CODIGO, G.CODIGOPRODUTO,"
                          " M.NUMERODESERIE, I.VALORTOTAL, H.FK_SITUACAOORCAMENTOMANUTENCAO"
                          " from ORCAMENTOMANUTENCAO O"
                          " join PRODUTOSEMMANUTENCAO M on M.FK_ORCAMENTOMANUTENCAO = O.PK"
                          " join ENTIDADES E on E.PK = M.FK_ENTIDADES join GRADEPRODUTO G on G.PK = M.FK_GRADEPRODUTO"
                          " join ITENSORCAMENTOMANUTENCAO I on I.FK_ORCAMENTOMANUTENCAO = O.PK"
                          " join HISTORICOORCAMENTOMANUTENCAO H on H.FK_ORCAMENTOMANUTENCAO = O.PK"),
            (TLinhas{{"150.00", "15.00", "135.00", "1", "01.003.0002", "FI-9002", "150.00", "1"}}));
  if (Forma->Barra().Modo() != 0) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

}  // namespace
