// The technical analysis of a maintenance quotation on the Qt windows over
// the demonstration data: customer 1's drill in for repair, diagnosed and
// concluded by a click, its report and one service typed, confirmed with no
// message box into its history rows and total.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/LancaAnaliseTecnicaOrcManut.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Every test in this fixture starts from freshly loaded demonstration data, so a test can insert
// rows under fixed keys and address them by number afterwards.
class LancamentosManutencaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so with an empty name here no data
    // is loaded and no window is opened.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

// Quotation 1 of today for the drill 01.003.0002 of customer 1, only open;
// "Diagnostico Concluido" clicked, the report typed and the preventive
// maintenance 03.001.0001 at 150.00: rows 2 and 3 dated today and 150.00
// to pay.
TEST_F(LancamentosManutencaoXvfb, AnaliseConcluidaNaJanela) {
  // The rows hang together by key: 80 and the history row both point to quotation 60, so the
  // quotation goes in first. The second statement is an insert from a select: if no GRADEPRODUTO
  // row had that code it would insert nothing and raise no error.
  Sessao.Executa(
      {"insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
       " PERCENTUALDESCONTO) values (60, 1, 1, current_date, 0, 0, 0, 0)",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
       " GARANTIA) select 80, 60, (select first 1 PK from ENTIDADES where CODIGO = 1 and CLIENTE = 'S' order by PK),"
       " G.PK, G.DESCRICAO, 'N' from GRADEPRODUTO G where G.CODIGOPRODUTO = '01.003.0002'",
       "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
       " values (60, 1, current_date)"});
  auto Forma = Abre("TLancaAnaliseTecnicaOrcManut", 60);
  // A cast to a reference throws std::bad_cast if the form opened is of another class, which gtest
  // reports as a failure.
  auto& Analise = dynamic_cast<TLancaAnaliseTecnicaOrcManut&>(*Forma);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // Set before the first wait, so that a dialog opened by a later step gets an answer. The
  // question containing "Deseja cancelar" is accepted with "Sim"; other dialogs with these titles
  // fail the test.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>())
                                if (L->text().contains("Deseja cancelar")) {
                                  UsuarioQt::Responde(J, "Sim");
                                  return;
                                }
                              // ADD_FAILURE records the failure without returning, so the dialog's
                              // text is reported and "Ok" is still pressed.
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Analise.DataSet().EmEdicao(); }));
  // The seeded history holds only situation 1, so opening the form has already moved it to 2
  // before any click.
  EXPECT_EQ(Analise.Lancamento.Situacao(), 2);
  UsuarioQt::Clica(Widget(*Forma, "RGSituacao_2"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Analise.Lancamento.Situacao() == 3; }));
  MostraAba(*Forma, "TabLaudoTecnico");
  Preenche(*Forma, "DbMMLaudoTecnico", "ROLAMENTO TROCADO");
  TKvClientDataSet& Itens = Analise.Itens();
  MostraAba(*Forma, "TabItensEmpregados");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItens"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCBProduto", "03.001.0001");
  // The typed code has to resolve to a product key before quantity and price are entered.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0; }));
  Preenche(*Forma, "DbENQuantidade", "1");
  Preenche(*Forma, "DbENValorUnitario", "150,00");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItens"));
  // One unit at 150,00 gives 150, which a floating-point value holds exactly, so equality is a
  // sound test.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORTOTAL").AsFloat() == 150; }));
  // The item dataset may be inserting again after the save; that extra row is cancelled so that
  // only the saved item remains at confirmation.
  if (Itens.State() == TDataSetState::dsInsert) {
    UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItens"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsBrowse; }));
  }
  UsuarioQt::Fotografa(PASTA_SAIDA "/LancaAnaliseTecnicaOrcManut.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Sessao.Valor("select count(*) from HISTORICOORCAMENTOMANUTENCAO where FK_ORCAMENTOMANUTENCAO = 60") == "3";
  }));
  // Subtracting current_date yields whole days, so "0" means today whatever day the test runs.
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOORCAMENTOMANUTENCAO, DATA - current_date from"
                          " HISTORICOORCAMENTOMANUTENCAO where FK_ORCAMENTOMANUTENCAO = 60"
                          " order by FK_SITUACAOORCAMENTOMANUTENCAO"),
            (TLinhas{{"1", "0"}, {"2", "0"}, {"3", "0"}}));
  // The joins are inner and multiply rows: a missing item would give no line and a second item
  // two, so the single expected line also proves there is exactly one.
  EXPECT_EQ(Sessao.Linhas("select O.VALORTOTAL, O.VALORLIQUIDO, M.LAUDOTECNICO, G.CODIGOPRODUTO, I.VALORTOTAL"
                          " from ORCAMENTOMANUTENCAO O join PRODUTOSEMMANUTENCAO M on M.FK_ORCAMENTOMANUTENCAO = O.PK"
                          " join ITENSORCAMENTOMANUTENCAO I on I.FK_ORCAMENTOMANUTENCAO = O.PK"
                          " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO where O.PK = 60"),
            (TLinhas{{"150.00", "150.00", "ROLAMENTO TROCADO", "03.001.0001", "150.00"}}));
  EXPECT_FALSE(Forma->DataSet().EmEdicao());
}

}  // namespace
