// The stock entry by the supplier's reference through the Qt windows on the
// demonstration data: a new reference's line typed and left with Tab, Alt+G
// keeps it in the list, "Insere Lctos Estoque" clicked and confirmed; the
// product is created with its variant and price under a product code of the
// three-level mask (not a family's), its entry posted into the settings'
// stock, and the labels' selection offers its line.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/estoque/SelLctoEstoquePorReferencia.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class SelLctoEstoquePorReferenciaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the control, then the text typed and the control left with Tab.
  void Preenche(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    ASSERT_NE(C, nullptr) << Nome;
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(C)) C = Combo->Edit();
    QWidget* W = Widget(*C);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(SelLctoEstoquePorReferenciaXvfb, ReferenciaNovaCriaProdutoELanca) {
  bool Perguntou = false;
  int Etiquetas = -1;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) {
        return T == QString::fromUtf8("Seleção para Lançamento de Estoque pela Referência do Produto");
      },
      [&](QWidget&) {
        auto* Forma = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
        ASSERT_NE(Forma, nullptr);
        Preenche(*Forma, "DBEDREFERENCIA", "FX-900");
        Preenche(*Forma, "DBLCFK_MARCAS", "1");
        Preenche(*Forma, "DBLCFK_GRUPOPRODUTOS", "1");
        Preenche(*Forma, "DBEDPrecoCusto", "4,00");
        Preenche(*Forma, "DBEDPrecoVenda", "9,90");
        Preenche(*Forma, "DBEDQuantidade", "5");
        UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
        TClientDataSet* Lista = TDriverSemJanela::Procura<TKvDbGrid>(*Forma, "DBGLctos")->DataSource()->DataSet();
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Lista->RecordCount() == 1; }));
        UsuarioQt::Fotografa(PASTA_SAIDA "/SelLctoEstoquePorReferencia.png");
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Insere produtos no estoque?"; },
                                  [&](QWidget& J) { Perguntou = UsuarioQt::Responde(J, "Sim"); });
        UsuarioQt::QuandoAparecer(
            [](const QString& T) {
              return T == QString::fromUtf8("Seleção Impressão de Etiquetas de Produtos") &&
                     dynamic_cast<TSelImpEtiquetaProdutos*>(Screen().ActiveForm());
            },
            [&](QWidget&) {
              auto* Selecao = dynamic_cast<TSelImpEtiquetaProdutos*>(Screen().ActiveForm());
              ASSERT_NE(Selecao, nullptr);
              Etiquetas = Selecao->cdsSelecaoEtiquetas.RecordCount();
              UsuarioQt::Clica(Widget(*Selecao->BtnFechar));
            });
        UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
      });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_TRUE(Perguntou);
  EXPECT_EQ(Etiquetas, 1);
  // The code within the demonstration's last families (the services' family last).
  EXPECT_EQ(Sessao.Linhas("select P.DESCRICAO, P.PRECOCUSTO, M.DESCRICAO, V.VALOR, G.REFERENCIA, P.CODIGOPRODUTO,"
                          " (select F.CODIGOPRODUTO from PRODUTOS F where F.PK = P.FK_PRODUTONIVELPAI)"
                          " from PRODUTOS P join MARCAS M on M.PK = P.FK_MARCAS"
                          " join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK"
                          " join PRECOVENDA V on V.FK_PRODUTOS = P.PK where P.REFERENCIA = 'FX-900'"),
            (TLinhas{{"Fixadores Genérica", "4.000000", "Genérica", "9.900000", "FX-900", "03.002.0002", "03.002."}}));
  EXPECT_EQ(Sessao.Linhas("select E.CODIGOESTOQUE, L.QUANTIDADE, L.VALORTOTAL, M.SALDOATUAL from LANCAMENTOESTOQUE L"
                          " join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS"
                          " join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = L.PK"
                          " join ESTOQUE E on E.PK = M.FK_ESTOQUE where G.REFERENCIA = 'FX-900'"),
            (TLinhas{{"1", "5.000000", "20.00", "5.000000"}}));
}

}  // namespace
