#pragma once
// The base of the invoice item tests through the Qt windows: a customer, a
// sale operation, a series, a price table and a priced product, and the
// user's steps up to a product typed on a new item.
#include <gtest/gtest.h>

#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <utility>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "tests/forms/TelasXvfb.h"
#include "tests/forms/NotaEnderecoTeste.h"

// Customer 10; operation 20 (sale, nature 60); series 30 with its form
// layout; price table 30; product 080 at 25.00.
class TNotaSaidaItensXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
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
  // A new invoice on its "Itens" tab with a new item whose product lookup
  // holds the code typed, the focus still in it.
  void DigitaProdutoNovoItem(TTelaGenerica& Forma, const char* Codigo, bool ComEndereco = false) {
    UsuarioQt::Clica(Widget(Forma, "BtnInclue"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma.DataSet().EmEdicao(); }));
    if (ComEndereco) {
      ASSERT_NO_FATAL_FAILURE(DigitaEnderecoFaturamento(Forma));
    }
    ClicaAba(Forma, "Itens");
    QWidget* Inclue = Widget(Forma, "BtnInclueItensNota");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Inclue->isVisible() && Inclue->isEnabled(); }));
    UsuarioQt::Clica(Inclue);
    auto& Lookup = *TDriverSemJanela::Procura<TKvDbLookupComboBox>(Forma, "DbLCBCodProduto");
    QWidget* Produto = Widget(*Lookup.Edit());
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Produto->isEnabled(); }));
    // The new item leaves the focus on the product, typed into at once.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Produto; }));
    UsuarioQt::Digita(Codigo);
    ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Produto) == QString::fromUtf8(Codigo); }));
  }
  // The billing address typed on the tab "Endereços" (the invoice requires
  // one to save; the default customer brings none): the postal code, which
  // fills the rest from the postal-code base, and the number.
  void DigitaEnderecoFaturamento(TTelaGenerica& Forma) {
    ClicaAba(Forma, "Endereços");
    const std::pair<const char*, const char*> Campos[] = {{"DbECCepFaturamento", "80010000"},
                                                          {"DbECNumeroFaturamento", "100"}};
    for (const auto& [Nome, Texto] : Campos) {
      TComponent* C = TDriverSemJanela::Procura(Forma, Nome);
      ASSERT_NE(C, nullptr) << Nome;
      QWidget* W = Widget(Forma, Nome);
      if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) W = Widget(*L->Edit());
      ASSERT_TRUE(UsuarioQt::Espera([&] { return W->isVisible() && W->isEnabled(); })) << Nome;
      UsuarioQt::Clica(W);
      ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == W; })) << Nome;
      UsuarioQt::Digita(QString::fromUtf8(Texto));
      UsuarioQt::Tecla(Qt::Key_Tab);
    }
    TKvClientDataSet& F = dynamic_cast<TCadNotaFiscalSaida&>(Forma).cdsEnderecoFaturamento();
    ASSERT_TRUE(UsuarioQt::Espera([&] { return F.FieldByName("CODIGOMUNICIPIO").AsInteger() == 4106902; }));
  }
  // The invoice left unsaved.
  void CancelaNota(TTelaGenerica& Forma) {
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
    UsuarioQt::Clica(Widget(Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return !Forma.DataSet().EmEdicao(); });
  }
};
