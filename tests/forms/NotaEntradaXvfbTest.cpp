// The incoming invoice through the Qt window: an invoice of a purchase
// order changed and saved by mouse and keys, the order moved by its receipt
// in the save, the window within the screen. Its picture is kept beside the
// binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/core/KvClientDataSet.h"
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
