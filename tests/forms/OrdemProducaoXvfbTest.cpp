// The production order walked on the Qt windows over the demonstration
// data: Alt+I (the code numbered), the bracket made in house and its quantity typed
// and left with Tab bring the bracket's inputs and tool and one schedule row
// of the whole quantity; Alt+G saves the order and reaches its print dialog,
// not available yet. The demonstration's order
// opens in the form of scheduled phases with its phase, schedule and inputs.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class OrdemProducaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
};

TEST_F(OrdemProducaoXvfb, OrdemDigitadaGravaComInsumosEProgramacao) {
  auto Forma = Abre("TCadOrdemProducao");
  EXPECT_EQ(Forma->DataSet().FieldByName("DescricaoProduto").AsString(), "Suporte de prateleira");
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadOrdemProducao.png");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCFK_GradeProduto", "02.001.0001");
  Preenche(*Forma, "DBEDQuantidade", "150");
  EXPECT_EQ(Forma->DataSetPorNome("cdsComposicaoOrdemProducao")->RecordCount(), 2);
  EXPECT_EQ(Forma->DataSetPorNome("cdsFerramentasOrdemProducao")->RecordCount(), 1);
  EXPECT_EQ(Forma->DataSetPorNome("cdsFasesOrdemProducao")->FieldByName("QuantidadeOperacoes").AsInteger(), 3);
  bool Impressao = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.contains(QString::fromUtf8("Emissão de Ordem de Produção")); },
      [&Impressao](QWidget& J) {
        Impressao = true;
        EXPECT_TRUE(UsuarioQt::Responde(J, "Cancela"));
      });
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from ORDEMPRODUCAO where CODIGO = 2") == "1"; }));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Impressao; }));
  EXPECT_EQ(Sessao.Valor("select O.QUANTIDADE || ' ' || (select count(*) from COMPOSICAOORDEMPRODUCAO C"
                         " where C.FK_ORDEMPRODUCAO = O.PK) || ' ' || (select count(*) from FERRAMENTASORDEMPRODUCAO T"
                         " where T.FK_ORDEMPRODUCAO = O.PK) || ' ' || (select list(P.QUANTIDADEPREVISTA)"
                         " from PROGRAMACAOPRODUCAO P join FASESORDEMPRODUCAO F on F.PK = P.FK_FASESORDEMPRODUCAO"
                         " where F.FK_ORDEMPRODUCAO = O.PK) from ORDEMPRODUCAO O where O.CODIGO = 2"),
            "150.000000 2 1 150.000000");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

TEST_F(OrdemProducaoXvfb, OrdemDaDemonstracaoNaProgramacaoPorFase) {
  auto Forma = Abre("TCadOPProgramacaoFases",
                    std::stoi(Sessao.Valor("select PK from ORDEMPRODUCAO where FK_EMPRESAS = 1 and CODIGO = 1")));
  EXPECT_EQ(Forma->DataSetPorNome("cdsFasesOrdemProducao")->FieldByName("Descricao").AsString(), "Montagem");
  EXPECT_EQ(Forma->DataSetPorNome("cdsProgramacaoProducao")->RecordCount(), 1);
  EXPECT_EQ(Forma->DataSetPorNome("cdsComposicaoOrdemProducao")->RecordCount(), 2);
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadOPProgramacaoFases.png");
  Forma->Close();
}

}  // namespace
