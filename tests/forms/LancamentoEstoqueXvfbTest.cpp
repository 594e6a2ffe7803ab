// A stock movement keyed in through the Qt windows: Alt+I, the number, the
// operation, the product and the quantity typed and left with Tab, the unit
// filled from the product, the total worked out, Alt+G; the database then
// holds the movement and its posting into the operation's stock.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class LancamentoEstoqueXvfb : public TTelasXvfb {};

TEST_F(LancamentoEstoqueXvfb, EntradaDigitadaGravaEPosta) {
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (901, 1, 1, 91, 'DEPOSITO', 1)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
       " FK_ESTOQUELCTO1) values (911, 1, 11, 'ENTRADA', 'E', 901)",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
       " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P01', 'PRODUTO', 'S', 'S', 1, 5, 5, 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
       " values (31, 21, 'P01', 'PRODUTO', 'S')"});
  auto Forma = Abre("TCadLancamentoEstoque");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbENCodigo", "7");
  Preenche(*Forma, "DbLCBOpFisica", "11");
  Preenche(*Forma, "DbLCBCodProduto", "P01");
  Preenche(*Forma, "DbENQuantidade", "10");
  Preenche(*Forma, "DBEDValorUnitario", "2,50");
  EXPECT_EQ(Forma->DataSet().FieldByName("FK_UnidadeMedida").AsInteger(), 5);
  EXPECT_EQ(Forma->DataSet().FieldByName("ValorTotal").AsBCD(), TDecimal(2500, 2));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadLancamentoEstoque.png");
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  // Saved, the next movement starts.
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where LANCAMENTO = 7") == "1"; }));
  EXPECT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Sessao.Valor("select L.QUANTIDADE || '/' || L.VALORTOTAL || '/' || M.FK_ESTOQUE || '/' || M.SALDOATUAL"
                         " from LANCAMENTOESTOQUE L join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = L.PK"
                         " where L.LANCAMENTO = 7"),
            "10.000000/25.00/901/10.000000");
  // The next movement dropped: its cancel confirmed in the question's window.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
