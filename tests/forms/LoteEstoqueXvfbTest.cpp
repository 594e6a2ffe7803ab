// A batch stock posting keyed in through the Qt windows: Alt+I, the code
// and the operation, then two items each started and saved with a click on
// the item toolbar, Alt+G; the database then holds the batch, its two
// movements and their postings into the operation's stock.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class LoteEstoqueXvfb : public TTelasXvfb {
protected:
  // A failed ASSERT leaves only this helper, not the test that called it; the control's name in
  // the message tells which click went missing.
  void Clica(TTelaGenerica& Forma, const std::string& Nome) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
  }
  // An item of the product, quantity and unit value, saved.
  void Item(TTelaGenerica& Forma, const QString& Produto, const QString& Quantidade, const QString& Valor) {
    // Each item is started by its own click here, so Item can be called again right after a save.
    Clica(Forma, "BtnInclueItens");
    Preenche(Forma, "DbLCBCodProduto", Produto);
    Preenche(Forma, "DbENQuantidade", Quantidade);
    Preenche(Forma, "DbENValorUnitario", Valor);
    Clica(Forma, "BtnGravaItens");
  }
};

TEST_F(LoteEstoqueXvfb, LoteDigitadoGravaEPosta) {
  // P01 and P02 are two variants of the same product 21, so the balances below also show that
  // stock is kept by variant.
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (901, 1, 1, 91, 'DEPOSITO', 1)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
       " FK_ESTOQUELCTO1) values (911, 1, 11, 'ENTRADA', 'E', 901)",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
       " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P', 'PRODUTO', 'S', 'S', 1, 5, 5, 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
       " values (31, 21, 'P01', 'PRIMEIRO', 'PRIMEIRO', 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
       " values (32, 21, 'P02', 'SEGUNDO', 'SEGUNDO', 'S')"});
  auto Forma = Abre("TCadLctoEstoqueLote");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  // The key goes through the Qt window, so the test waits until the dataset is really inserting
  // before it fills in a field.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbENCodigo", "7");
  Preenche(*Forma, "DBEDDocumento", "NF 9");
  Preenche(*Forma, "DbLCBOpFisica", "11");
  // The value is typed with a decimal comma: 10 at 2,50 gives the total 25.00 expected below.
  Item(*Forma, "P01", "10", "2,50");
  Item(*Forma, "P02", "4", "1");
  // Taken before saving, with both items typed. PASTA_SAIDA must be a string literal, as it is
  // joined to the file name at compile time.
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadLctoEstoqueLote.png");
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  // Waits for the batch itself to appear in the database; the movements are read only after that.
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE where CODIGO = 7") == "1"; }));
  // The inner select orders the movements by variant, so the list starts with P01. Each entry is
  // quantity/total/document/stock/balance; P02 gives 4 x 1 = 4.00 and a balance of 4, apart from
  // the 10 of P01.
  EXPECT_EQ(Sessao.Valor("select list(L.QUANTIDADE || '/' || L.VALORTOTAL || '/' || L.DOCUMENTO || '/' ||"
                         " M.FK_ESTOQUE || '/' || M.SALDOATUAL, ' ') from (select * from LANCAMENTOESTOQUE order by"
                         " FK_GRADEPRODUTOS) L join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = L.PK"
                         " join LOTELANCAMENTOSESTOQUE B on B.PK = L.FK_LOTELANCAMENTOESTOQUE where B.CODIGO = 7"),
            "10.000000/25.00/NF 9/901/10.000000 4.000000/4.00/NF 9/901/4.000000");
  // Registered before Close, as the window titled "Atenção" comes up because of it and must be
  // answered for the form to go away.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
