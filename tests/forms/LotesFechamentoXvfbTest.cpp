// The closing dates and the lots keyed in through the Qt windows: Alt+I,
// the fields typed and left with Tab, Alt+G; a closing date the company
// already has answered in its message window and not saved.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class LotesFechamentoXvfb : public TTelasXvfb {};

TEST_F(LotesFechamentoXvfb, DataDeFechamentoDigitadaGravaERepetidaRecusa) {
  auto Forma = Abre("TCadFechamentoInventario");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbEDData", "31032027");
  Preenche(*Forma, "DbECObservacao", "Inventário de março");
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Sessao.Valor("select OBSERVACAO from FECHAMENTOINVENTARIO where FK_EMPRESAS = 1 and DATA = '2027-03-31'") ==
           "Inventário de março";
  }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadFechamentoInventario.png");

  // The form stays open after the first save, so the second insertion starts from the same window
  // and meets the date already stored.
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  bool Recusou = false;
  // Registered before the date is typed, because no Alt+G follows: leaving the field with Tab is
  // what must raise the message. The handler holds Recusou by reference, so the flag has to
  // outlive the wait below.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Fechamento já cadastrado"); },
                            [&Recusou](QWidget& J) {
                              Recusou = true;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  Preenche(*Forma, "DbEDData", "31032027");
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Recusou; }));
  EXPECT_EQ(Sessao.Valor("select count(*) from FECHAMENTOINVENTARIO"), "1");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

TEST_F(LotesFechamentoXvfb, LoteDigitadoGrava) {
  // Unit 5 is referenced by product 21, and product 21 by row 31, so the inserts go in that order.
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
       " FK_UNIDADEESTOQUE, CONTROLALOTEPRODUTO) values (21, 1, 'T01', 'TINTA', 'S', 'S', 1, 5, 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'T01', 'TINTA', 'S')"});
  auto Forma = Abre("TCadLoteProduto");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCFK_GradeProduto", "T01");
  Preenche(*Forma, "DBEDNumero", "L-77");
  Preenche(*Forma, "DBEDValidade", "30062027");
  Preenche(*Forma, "DBEDCodigoAgregacao", "789.10-11");
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadLoteProduto.png");
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  // One string checks three conversions: the typed T01 became key 31, 30062027 became 2027-06-30,
  // and 789.10-11 lost its punctuation. A null column makes the whole SQL concatenation null, so a
  // missing value cannot match.
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Sessao.Valor(
               "select FK_GRADEPRODUTO || ' ' || VALIDADE || ' ' || CODIGOAGREGACAO from LOTEPRODUTO"
               " where NUMERO = 'L-77'") == "31 2027-06-30 7891011";
  }));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
