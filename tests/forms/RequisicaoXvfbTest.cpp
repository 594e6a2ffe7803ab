// A material requisition keyed in through the Qt windows: Alt+I, the
// number and the employee, an item's product and quantity typed and left
// with Tab, the item saved with its button, Alt+G; the database then holds
// the requisition with its item at the default priority.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class RequisicaoXvfb : public TTelasXvfb {};

TEST_F(RequisicaoXvfb, RequisicaoDigitadaGrava) {
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE)"
       " values (21, 1, 'P01', 'PARAFUSO', 'S', 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
       "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')"});
  auto Forma = Abre("TCadRequisicao");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBEDCodigo", "9");
  Preenche(*Forma, "DBLCFK_Funcionarios", "1");
  UsuarioQt::Clica(WidgetDe(*Forma, "BtnInclueItens"));
  Preenche(*Forma, "DBLCFK_GradeProdutoItens", "P01");
  Preenche(*Forma, "DBEDQuantidadeItens", "3");
  EXPECT_EQ(Forma->Detalhe("Itens")->DataSet.FieldByName("CodigoUnidade").AsString(), "UN");
  UsuarioQt::Clica(WidgetDe(*Forma, "BtnGravaItens"));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadRequisicao.png");
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from REQUISICAO where CODIGO = 9") == "1"; }));
  EXPECT_EQ(Sessao.Valor("select R.FK_FUNCIONARIOS || '/' || I.FK_GRADEPRODUTO || '/' || I.FK_PRIORIDADEREQUISICAO"
                         " || '/' || I.QUANTIDADE from REQUISICAO R join ITENSREQUISICAO I on I.FK_REQUISICAO = R.PK"
                         " where R.CODIGO = 9"),
            "71/31/3/3.000000");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
