// The rental on the Qt windows over the demonstration data as it is made:
// customer 1 renting two drills for the first quarter of 2027, its monthly
// periods made by the button, saved with no message box; its shipment
// invoice's button opens the rentals' dialog.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/GeraNFRemRetLocacao.h"
#include "forms/servicos/CadHistoricoItemLocacao.h"
#include "forms/servicos/CadLocacao.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class LocacaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

// 01/01-31/03/2027 cut into January, February and March at the customer's
// condition; the item two drills at 45.00 a month.
TEST_F(LocacaoXvfb, LocacaoDigitadaEGravada) {
  auto Forma = Abre("TCadLocacao");
  auto& Locacao = dynamic_cast<TCadLocacao&>(*Forma);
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
  Preenche(*Forma, "DBEDInicio", "01/01/2027");
  Preenche(*Forma, "DBEDTermino", "31/03/2027");
  MostraAba(*Forma, "TabItensLocacao");
  TKvClientDataSet& Itens = Locacao.Itens();
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBProduto", "01.003.0002");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.FieldByName("DESCRICAO").AsString().empty(); }));
  Preenche(*Forma, "DBENQuantidade", "2");
  Preenche(*Forma, "DBENValorUnitario", "45,00");
  Preenche(*Forma, "DBENVlrUnitRemessaRetorno", "350,00");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.RecordCount() >= 1 && Itens.State() != TDataSetState::dsEdit; }));
  if (Itens.State() == TDataSetState::dsInsert) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItens"));
  MostraAba(*Forma, "TabPeriodos");
  UsuarioQt::Clica(Widget(*Forma, "BtnCriaPeriodosMensais"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Locacao.Periodos().RecordCount() == 3; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadLocacao.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // The demonstration's rental is code 1: this one is 2.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from LOCACAO where CODIGO = 2") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select E.CODIGO, L.DATAINICIO, L.DATATERMINO, S.DESCRICAO, I.QUANTIDADE, I.VALORUNITARIO"
                          " from LOCACAO L join ENTIDADES E on E.PK = L.FK_ENTIDADES"
                          " join STATUSRENOVACAO S on S.PK = L.FK_STATUSRENOVACAO"
                          " join ITENSLOCACAO I on I.FK_LOCACAO = L.PK where L.CODIGO = 2"),
            (TLinhas{{"1", "01/01/2027", "31/03/2027", "Indefinido", "2.000000", "45.000000"}}));
  EXPECT_EQ(Sessao.Linhas("select P.DATAINICIAL, P.DATAFINAL, P.NAOCOBRADO, C.CODIGO from PERIODOCOBRANCA P"
                          " left join CONDICAOPAGAMENTO C on C.PK = P.FK_CONDICAOPAGAMENTO"
                          " join LOCACAO L on L.PK = P.FK_LOCACAO where L.CODIGO = 2 order by P.DATAINICIAL"),
            (TLinhas{{"01/01/2027", "31/01/2027", "N", "1"},
                     {"01/02/2027", "28/02/2027", "N", "1"},
                     {"01/03/2027", "31/03/2027", "N", "1"}}));
  // The batch inclusion started the next rental: cancelled before closing.
  if (Forma->Barra().Modo() != 0) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  // The item's history of invoices on its own window: the item's header, nothing
  // shipped yet, closed with Esc.
  MostraAba(*Forma, "TabItensLocacao");
  std::string Descricao, Remeter;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Histórico de Locação"; },
                            [&](QWidget&) {
                              auto* H = dynamic_cast<TCadHistoricoItemLocacao*>(Screen().ActiveForm());
                              ASSERT_NE(H, nullptr);
                              Descricao = dynamic_cast<TEdit&>(*H->FindComponent("EdDescricaoItem")).Text();
                              Remeter = H->EnSaldoRemeter->LeAsBCD().ComEscala(0).ParaTexto();
                              UsuarioQt::Tecla(Qt::Key_Escape);
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnHistoricoLocacao"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Remeter.empty(); }));
  EXPECT_EQ(Descricao, Itens.FieldByName("DESCRICAO").AsString());
  EXPECT_EQ(Remeter, "2");
  // The shipment invoice's button finds the day-one shipment operation: its
  // rentals' dialog opens (no message of an undefined operation), left by Sair.
  std::string Mensagem;
  bool DialogoRemessa = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("não definida"); },
                            [&](QWidget& J) {
                              Mensagem = "operação não definida";
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Gerar Nota de Remessa da Locação"; },
                            [&](QWidget&) {
                              auto* D = dynamic_cast<TGeraNFRemRetLocacao*>(Screen().ActiveForm());
                              ASSERT_NE(D, nullptr);
                              DialogoRemessa = true;
                              UsuarioQt::Clica(Widget(*D->BtnSair));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnCriaNotaRemessa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return DialogoRemessa || !Mensagem.empty(); }));
  EXPECT_EQ(Mensagem, "");
  EXPECT_TRUE(DialogoRemessa);
  Forma->Close();
}

}  // namespace
