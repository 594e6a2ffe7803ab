// The stock movement query through the Qt windows on the demonstration
// data: the family typed and "Saídas" unticked by a click, "Consulta" lists
// the product's entries with the balance after each, Esc closes the result
// and "Cancela" the selection.
#include <gtest/gtest.h>

#include <QTableView>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/ConMovtoEstoque.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ConsultasEstoqueXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
};

// The demonstration's 01.001.0001: entries of 100 and 50 around an exit of 10, the
// second entry showing the balance after the exit too.
TEST_F(ConsultasEstoqueXvfb, MovimentoDaFamiliaSoEntradas) {
  int Linhas = -1;
  std::string Saldos;
  bool ResultadoFechou = false, SelecaoFechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção Consulta de Movimento de Estoque"); },
      [&](QWidget&) {
        auto* Selecao = dynamic_cast<TSelConMovtoEstoque*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::Clica(Widget(*Selecao->DBLCProduto));
        UsuarioQt::Digita("01.001.0001");
        UsuarioQt::Clica(Widget(*Selecao->CKSaidas));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return !Selecao->CKSaidas->Checked(); }));
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == QString::fromUtf8("Consulta de Movimento de Estoque"); },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TConMovtoEstoque*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              auto* Vista = qobject_cast<QTableView*>(Widget(*Resultado->GrdMovimento));
              ASSERT_NE(Vista, nullptr);
              UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
              Linhas = Vista->model()->rowCount();
              TClientDataSet& M = Resultado->cdsMovimento;
              for (M.First(); !M.Eof(); M.Next()) Saldos += " " + M.FieldByName("SALDOATUAL").DisplayText();
              UsuarioQt::Tecla(Qt::Key_Escape);
              ResultadoFechou = UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
        UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreSelConMovtoEstoque(nullptr, 0);
  EXPECT_EQ(Linhas, 2);
  EXPECT_EQ(Saldos, " 100,000 140,000");
  EXPECT_TRUE(ResultadoFechou);
  EXPECT_TRUE(SelecaoFechou);
}

}  // namespace
