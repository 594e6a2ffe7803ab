// The contract register on the Qt windows over the demonstration data as it
// is made: customer 1's new contract of two services typed and saved with
// no message box, the defaults coming from the company's contract settings;
// the item's value history opened from the browsed contract shows the
// original value and closes with Esc.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadContratos.h"
#include "forms/servicos/ManHistoricoItemContrato.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ContratosXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

// Contract 2 of customer 1 from 01/01/2027, due on the 10th by pre-invoice
// for the current month (the company's settings): the preventive
// maintenance at 500,00 and the installation at 120,00.
TEST_F(ContratosXvfb, ContratoDigitadoEGravado) {
  auto Forma = Abre("TCadContratos");
  auto& Contratos = dynamic_cast<TCadContratos&>(*Forma);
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
  Preenche(*Forma, "DBLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  Preenche(*Forma, "DBEDDescricao", "MANUTENCAO DA LOJA");
  Preenche(*Forma, "DBEDInicio", "01/01/2027");
  TKvClientDataSet& Itens = Contratos.Itens();
  MostraAba(*Forma, "TabItens");
  for (auto [Produto, Valor] : {std::pair{"03.001.0001", "500,00"}, std::pair{"03.001.0002", "120,00"}}) {
    UsuarioQt::Clica(Widget(*Forma, "BtnInclueItens"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
    Preenche(*Forma, "DbLCBProduto", Produto);
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.FieldByName("DESCRICAO").AsString().empty(); }));
    Preenche(*Forma, "DBENQuantidade", "1");
    Preenche(*Forma, "DBENValorOriginal", Valor);
    Preenche(*Forma, "DBEDDataInicialItem", "01/01/2027");
    UsuarioQt::Clica(Widget(*Forma, "BtnGravaItens"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() != TDataSetState::dsEdit; }));
    if (Itens.State() == TDataSetState::dsInsert) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItens"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsBrowse; }));
  }
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadContratos.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // The demonstration's contract is code 1: this one is 2.
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from CONTRATOS where CODIGO = 2") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select E.CODIGO, C.DATAINICIO, C.DIAVENCIMENTO, C.FORMACOBRANCA, C.MESREFERENCIACOBRANCA,"
                          " C.QTDEMESESCOBRANCA, C.QTDEMESESREAJUSTE, G.CODIGOPRODUTO, H.VALOR, H.DATA"
                          " from CONTRATOS C join ENTIDADES E on E.PK = C.FK_ENTIDADES"
                          " join ITENSCONTRATO I on I.FK_CONTRATOS = C.PK join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO"
                          " join HISTORICOITEMCONTRATO H on H.FK_ITENSCONTRATO = I.PK and H.FK_TIPOHISTITEMCONTRATO = 1"
                          " where C.CODIGO = 2 order by I.PK"),
            (TLinhas{{"1", "01/01/2027", "10", "P", "C", "1", "12", "03.001.0001", "500.00", "01/01/2027"},
                     {"1", "01/01/2027", "10", "P", "C", "1", "12", "03.001.0002", "120.00", "01/01/2027"}}));
  // The batch inclusion started the next contract: cancelled before the history.
  if (Forma->Barra().Modo() != 0) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Barra().LocalizaPk(std::stoi(Sessao.Valor("select PK from CONTRATOS where CODIGO = 2")));
  MostraAba(*Forma, "TabItens");
  int Linhas = -1;
  std::string Tipo;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Histórico do Ítem do Contrato"; },
                            [&](QWidget&) {
                              auto* H = dynamic_cast<TManHistoricoItemContrato*>(Screen().ActiveForm());
                              ASSERT_NE(H, nullptr);
                              Linhas = H->DataSet().RecordCount();
                              Tipo = H->DataSet().FieldByName("DESCRICAOTIPOHISTORICO").AsString();
                              UsuarioQt::Tecla(Qt::Key_Escape);
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnHistoricoItem"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Linhas >= 0; }));
  EXPECT_EQ(Linhas, 1);
  EXPECT_EQ(Tipo, "Valor Original");
  Forma->Close();
}

}  // namespace
