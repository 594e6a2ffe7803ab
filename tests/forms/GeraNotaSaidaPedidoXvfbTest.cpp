// The invoice generation from sales orders through the Qt windows: the
// customer's two orders searched and marked, the quantity of a batch item
// raised above its batches so that its row is struck through, Esc leaving; the screen
// kept as a PNG picture beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <string>

#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Customer 10, operation 1; order 501 with item 11 (12 of product P1, kept
// by batches of 5 and 10) and item 12 (3 of P2); order 502 with 2 of P2.
class GeraNotaSaidaPedidoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa(
        {"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 3, CASASDECIMAISVALORES = 2,"
         " SAIDADIFERENTEPEDIDO = 'S' where FK_EMPRESAS = 1",
         "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, SUGERELOTEPRODUTONASSAIDAS)"
         " values (901, 1, 'S') matching (FK_EMPRESAS)",
         "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CONSTRUTORA', 'S', 1)",
         "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'GERAL')",
         "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1)"
         " values (1, 1, 1, 'SAIDA', 1)",
         "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, FK_OPFISICAESTOQUE)"
         " values (1, 1, '5.101', 'S', 1)",
         "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
         " FK_FINALIDADEEMISSAONF) values (1, 1, 1, 'VENDA', 'S', 1, 1)",
         "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
         "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, CONTROLALOTEPRODUTO, CONTROLAESTOQUE)"
         " values (1, 'P1', 'PARAFUSO', 1, 'S', 'S')",
         "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (2, 'P2', 'PORCA', 1)",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (101, 1, 'P1')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (102, 2, 'P2')",
         "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE)"
         " values (1, 1, 101, 'L1', 5, '2025-12-31')",
         "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE)"
         " values (2, 1, 101, 'L2', 10, '2026-06-30')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
         " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (1, 1, 10, 1, 501, 2, 'N')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
         " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (2, 1, 10, 1, 502, 2, 'N')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (11, 1, 1, 101, 1, 1, 12, 2, 2, 'PARAFUSO')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (12, 1, 2, 102, 1, 1, 3, 4, 4, 'PORCA')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (21, 2, 1, 102, 1, 1, 2, 4, 4, 'PORCA')"});
    RecarregaConfiguracaoLoja();
  }
  void Digita(TKvDbLookupComboBox& Combo, const char* Codigo) {
    UsuarioQt::Clica(Widget(*Combo.Edit()));
    UsuarioQt::Digita(Codigo);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

template <class T>
std::function<bool(const QString&)> ApareceGeracao(const char* Titulo) {
  return [Titulo](const QString& Texto) {
    return Texto == QString::fromUtf8(Titulo) && dynamic_cast<T*>(Screen().ActiveForm());
  };
}

TEST_F(GeraNotaSaidaPedidoXvfb, DoisPedidosComItemRiscadoEmPng) {
  int Pedidos = 0;
  bool Riscado = false, Cabe = false, Fechou = false;
  UsuarioQt::QuandoAparecer(
      ApareceGeracao<TGeraNotaSaidaPedido>("Gerar Nota através dos Pedidos de Venda"), [&](QWidget& Janela) {
        auto* F = dynamic_cast<TGeraNotaSaidaPedido*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        Digita(*F->DbLCBOperacaoNota, "1");
        Digita(*F->DBLCBEntidade, "10");
        // Each code with its description beside it.
        for (const auto& [Nome, Descricao] : {std::pair{"EdOperacaoNota", "VENDA"}, {"EdEntidade", "CONSTRUTORA"}})
          EXPECT_EQ(dynamic_cast<TEdit&>(*F->FindComponent(Nome)).Text(), Descricao) << Nome;
        UsuarioQt::Clica(Widget(*F->BtnPesquisa));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return F->cdsPedidos.Active() && F->cdsPedidos.RecordCount() == 2; }));
        Pedidos = F->cdsPedidos.RecordCount();
        UsuarioQt::Clica(Widget(*F->BtnMarcaTodosPedidos));
        UsuarioQt::Clica(Widget(*F->DBGItensPedido));
        UsuarioQt::Tecla(Qt::Key_Home);
        UsuarioQt::QuandoAparecer(ApareceGeracao<TAlteraValor>("Quantidade"), [this](QWidget&) {
          auto* Valor = dynamic_cast<TAlteraValor*>(Screen().ActiveForm());
          ASSERT_NE(Valor, nullptr);
          UsuarioQt::Digita("20");
          UsuarioQt::Clica(Widget(*Valor->BtnConfirma));
        });
        UsuarioQt::Clica(Widget(*F->BtnAlteraQtde));
        Riscado = UsuarioQt::Espera([&] { return F->ItemRiscado(); });
        Cabe = QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry());
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/GeraNotaSaidaPedido.png");
        UsuarioQt::Tecla(Qt::Key_Escape);
        Fechou = UsuarioQt::Espera([&] { return F->ModalResult() != mrNone; });
      });
  TDadosTrabalhoPedido Trabalho;
  bool Agrupa = false;
  auto Dados = Trabalho.Dados();
  EXPECT_FALSE(AbreGeraNotaSaidaPedido(nullptr, false, Agrupa, Dados));
  EXPECT_EQ(Pedidos, 2);
  EXPECT_TRUE(Riscado);
  EXPECT_TRUE(Cabe);
  EXPECT_TRUE(Fechou);
}

}  // namespace
