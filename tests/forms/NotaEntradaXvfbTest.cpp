// The incoming invoice through the Qt window: an invoice of a purchase
// order changed and saved by mouse and keys, the order moved by its receipt
// in the save, the window within the screen; an item typed on the
// demonstration's invoice. Their pictures are kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class NotaEntradaXvfb : public TTelasXvfb {};

TEST_F(NotaEntradaXvfb, NotaDoPedidoAlteradaEGravadaPelaJanela) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
      " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
      "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 10, 701, 1)",
      "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (11, 1, 1, 1, 10)",
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
      " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF) values (100, 1, 10, 20, 900, '1',"
      " '2026-03-10', '2026-03-11', 'N', 1, 1)",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (200, 100, 1, 1, 'P1', 'PARAFUSO', 10, 2.5, 25)",
      "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
      " values (1, 200, 11, 10)",
  });
  auto Forma = Abre("TCadNotaFiscalEntrada", 100);
  ASSERT_EQ(Forma->DataSet().FieldByName("CODIGONOTA").AsString(), "900");
  QWidget* Janela = Widget(*Forma, "PanelDados")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalEntrada.png");

  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  MostraAba(*Forma, "TSComplemento");
  QWidget* Memo = Widget(*Forma, "DBMMensagem");
  UsuarioQt::Clica(Memo);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Memo; }));
  UsuarioQt::Digita("CONFERIDO");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  EXPECT_EQ(Sessao.Linhas("select MENSAGEM || '|' from NOTAFISCALENTRADA where PK = 100"), (TLinhas{{"CONFERIDO |"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), (TLinhas{{"5"}}));
  Forma->Close();
}

}  // namespace

namespace {

// On the demonstration data as the database tool loads it.
class NotaEntradaItensXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNaJanela(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// Invoice 4521 of the demonstration's purchase order gets the order's second
// screw typed by mouse and keys: its purchase nature 1.102, 50 x 0,45 =
// 22,50 with ICMS 18 % 4,05, saved with the invoice.
TEST_F(NotaEntradaItensXvfb, ItemDigitadoNaNotaDaDemonstracao) {
  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  auto& Nota = dynamic_cast<TCadNotaFiscalEntrada&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().State() == TDataSetState::dsInsert; }));
  DigitaNaJanela(*Forma, "DbLCBCodProduto", "01.001.0002");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().FieldByName("CODIGOPRODUTO").AsString() == "01.001.0002"; }));
  DigitaNaJanela(*Forma, "DbENQuantidadeItem", "50");
  DigitaNaJanela(*Forma, "DbENValorUnitarioBruto", "0,45");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().FieldByName("VALORTOTAL").AsString() == "22,5"; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().RecordCount() == 2; }));
  if (Nota.cdsItensNota().State() == TDataSetState::dsInsert) UsuarioQt::Tecla(Qt::Key_Escape);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalEntradaItem.png");
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.CODIGOPRODUTO, I.QUANTIDADEITEM, I.VALORTOTAL, N.CODIGONATUREZA, I.VALORICMS,"
                          " U.CODIGOUNIDADE"
                          " from ITENSNOTAENTRADA I join NOTAFISCALENTRADA F on F.PK = I.FK_NOTAFISCALENTRADA"
                          " left join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL"
                          " left join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA"
                          " where F.CODIGONOTA = 4521 and I.CODITEM = 2"),
            (TLinhas{{"2", "01.001.0002", "50.000000", "22.50", "1.102", "4.05", "UN"}}));
  Forma->Close();
}

}  // namespace
