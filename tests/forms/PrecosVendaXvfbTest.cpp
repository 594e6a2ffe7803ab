// The price entry through the Qt windows on the demonstration data: opened
// by its routine, table 1 typed and its five prices read, the second one's
// price typed over, saved on its toolbar and confirmed; the price stored as
// typed with today's date and "L"; the family typed in the code mask.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "client/RotinasAbertura.h"
#include "forms/vendas/LancamentoPreco.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PrecosVendaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  QWidget* WidgetPreco(const TComponent& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return nullptr;
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(C)) C = Combo->Edit();
    return Widget(*C);
  }
  // A click on the control, its text replaced by the one typed, and Tab.
  void PreenchePreco(const TComponent& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetPreco(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  void ClicaPreco(const TComponent& Forma, const std::string& Nome) {
    QWidget* W = WidgetPreco(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
  }
};

TEST_F(PrecosVendaXvfb, PrecoDigitadoNaTabelaDaDemonstracao) {
  std::string Lidos;
  bool Confirmou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Lançamento Preço por produto"); }, [&](QWidget& Janela) {
        auto* L = dynamic_cast<TLancamentoPreco*>(Screen().ActiveForm());
        ASSERT_NE(L, nullptr);
        PreenchePreco(*L, "DbLCBTabelaPreco", "1");
        ClicaPreco(*L, "BtnPesquisa");
        if (!UsuarioQt::Espera([&] { return L->DataSet().Active() && L->DataSet().RecordCount() == 5; })) {
          ADD_FAILURE() << "linhas da tabela 1";
          L->LimpaTela();
          L->Close();
          return;
        }
        for (L->DataSet().First(); !L->DataSet().Eof(); L->DataSet().Next())
          Lidos += L->DataSet().FieldByName("CODIGOPRODUTO").AsString() + ";";
        ClicaPreco(*L, "BtnPrimeiroProdutos");
        ClicaPreco(*L, "BtnPosteriorProdutos");
        ClicaPreco(*L, "BtnAlteraProdutos");
        PreenchePreco(*L, "DBENValor", "1,25");
        ClicaPreco(*L, "BtnGravaProdutos");
        UsuarioQt::Fotografa(PASTA_SAIDA "/PrecosVendaXvfb.png");
        ClicaPreco(*L, "BtnConfirma");
        Confirmou = UsuarioQt::Espera([&] { return !L->DataSet().Active(); });
        ASSERT_TRUE(UsuarioQt::Espera([&] { return Janela.isActiveWindow(); }));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotina("AbreLancamentoPrecoProduto", nullptr, {});
  EXPECT_EQ(Lidos, "01.001.0001;01.001.0002;01.002.0001;01.003.0001;01.003.0002;");
  EXPECT_TRUE(Confirmou);
  EXPECT_EQ(Sessao.Valor("select V.VALOR || ' ' || V.TIPOATUALIZACAO || ' ' || trim(iif(V.DATAATUALIZACAO = current_date,"
                         " 'hoje', 'outro')) from PRECOVENDA V join PRODUTOS P on P.PK = V.FK_PRODUTOS"
                         " where P.CODIGOPRODUTO = '01.001.0002'"),
            "1.250000 L hoje");
}

}  // namespace

// The family typed in the code mask of the demonstration, "01001.", reads
// "01.001." and lists only its two screws.
TEST_F(PrecosVendaXvfb, FamiliaDigitadaNaMascaraDaDemonstracao) {
  std::string Lidos, Familia;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Lançamento Preço por produto"); }, [&](QWidget& Janela) {
        auto* L = dynamic_cast<TLancamentoPreco*>(Screen().ActiveForm());
        ASSERT_NE(L, nullptr);
        PreenchePreco(*L, "DbLCBTabelaPreco", "1");
        PreenchePreco(*L, "DbLCBFamiliaProduto", "01001.");
        Familia = L->DbLCBFamiliaProduto->LeText();
        ClicaPreco(*L, "BtnPesquisa");
        if (UsuarioQt::Espera([&] { return L->DataSet().Active() && L->DataSet().RecordCount() == 2; }))
          for (L->DataSet().First(); !L->DataSet().Eof(); L->DataSet().Next())
            Lidos += L->DataSet().FieldByName("CODIGOPRODUTO").AsString() + ";";
        ClicaPreco(*L, "BtnCancela");
        ASSERT_TRUE(UsuarioQt::Espera([&] { return !L->DataSet().Active() && Janela.isActiveWindow(); }));
        UsuarioQt::Tecla(Qt::Key_Escape);
      });
  AbreRotina("AbreLancamentoPrecoProduto", nullptr, {});
  EXPECT_EQ(Familia.substr(0, 7), "01.001.");
  EXPECT_EQ(Lidos, "01.001.0001;01.001.0002;");
}
