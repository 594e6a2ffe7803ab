// The invoice's items on an X server of their own, worked through the Qt
// windows: an item typed through the item toolbar and the invoice saved.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Customer 10; operation 20 (sale, nature 60); series 30 with its form
// layout; price table 30; product 080 at 25.00.
class NotaSaidaItensXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS) values (30, 1, 'SERIE 1', 1, 1, 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (80, '080', 'TUBO PVC', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO PVC', 'TUBO PVC', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 80, 30, 25, 5)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_CLIENTEDEFAULTVENDA = 10,"
        " NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // A click on the form's tab of that caption.
  void ClicaAba(TTelaGenerica& Forma, const char* Caption) {
    auto* Abas = qobject_cast<QTabWidget*>(Widget(Forma, "PageControl"));
    ASSERT_NE(Abas, nullptr);
    QTabBar* Barra = Abas->tabBar();
    for (int I = 0; I < Barra->count(); ++I)
      if (Barra->tabText(I).remove('&') == QString::fromUtf8(Caption)) {
        QTest::mouseClick(Barra, Qt::LeftButton, Qt::NoModifier, Barra->tabRect(I).center());
        return;
      }
    ADD_FAILURE() << "aba não encontrada: " << Caption;
  }
};

// The product typed into its lookup saves the item by itself and starts
// the next; the invoice's save drops that empty item
// and goes through with no required field refused.
TEST_F(NotaSaidaItensXvfb, ItemDigitadoPelaBarraENotaGravada) {
  auto Forma = Abre("TCadNotaFiscalSaida");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  ClicaAba(*Forma, "Itens");
  QWidget* Inclue = Widget(*Forma, "BtnInclueItensNota");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Inclue->isVisible() && Inclue->isEnabled(); }));
  UsuarioQt::Clica(Inclue);
  auto& Lookup = *TDriverSemJanela::Procura<TKvDbLookupComboBox>(*Forma, "DbLCBCodProduto");
  QWidget* Produto = Widget(*Lookup.Edit());
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Produto->isEnabled(); }));
  // The new item leaves the focus on the lookup as a whole, whose keys its
  // edit does not get: the user clicks elsewhere and back into the product.
  UsuarioQt::Clica(Widget(*Forma, "DBENValorTotal"));
  UsuarioQt::Clica(Produto);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Produto; }));
  UsuarioQt::Digita("080");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Produto) == "080"; }));
  // The taxes dialog closed as it comes.
  bool Tributou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Tributação da Nota Fiscal"); },
                            [&Tributou](QWidget& J) { Tributou = UsuarioQt::Responde(J, "Cancela"); });
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(Tributou);
  TKvClientDataSet& Itens = dynamic_cast<TCadNotaFiscalSaida&>(*Forma).cdsItensNotaFiscalSaida;
  // Saved, and the next item started; the invoice saved from there
  // leaves that empty item behind.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.RecordCount() == 1 && Itens.State() == TDataSetState::dsInsert; }));
  // Any message (a refusal, or the question of items not saved) is noted and closed.
  QString Recusa;
  UsuarioQt::QuandoAparecer([](const QString& T) { QString X = T; X.remove('&'); return X == "Ok" || X == "Cancela"; },
                            [&Recusa](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>()) Recusa += L->text() + "|";
                              if (!UsuarioQt::Responde(J, "Ok")) UsuarioQt::Responde(J, "Cancela");
                            });
  const auto Gravados = [this] {
    return Sessao.Valor("select count(*) from ITENSNOTAFISCALSAIDA where CODIGOPRODUTO = '080'");
  };
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Gravados() == "1" || !Recusa.isEmpty(); }));
  EXPECT_TRUE(Recusa.isEmpty()) << "recusada: " << Recusa.toStdString();
  EXPECT_EQ(Gravados(), "1");
  // The next invoice started, as after every new one.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert && Itens.IsEmpty(); }));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); });
  Forma->Close();
}

}  // namespace
