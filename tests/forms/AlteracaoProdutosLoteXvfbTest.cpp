// The batch product change through the Qt windows on the demonstration
// data: opened by its routine, the screws without a brand selected, both
// marked with Space, "Altera os Marcados" with the brand typed in the
// dialog; leaving by "C&ancela" answered "Não" keeps the rows, Alt+G saves
// and closes; the same selection by the brand then lists both screws.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "client/RotinasAbertura.h"
#include "forms/produtos/AlteracaoProdutosLote.h"
#include "forms/produtos/SelAlteracaoProdutosLote.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class AlteracaoProdutosLoteXvfb : public TTelasXvfb {
protected:
  // The demonstration database as "make run" creates it.
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so an empty Tela() ends the
    // test before the demonstration data is loaded.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // Goes from the control's name to the Qt widget that receives the mouse and key events. An
  // unknown name records a failure and gives null, which PreencheLote and ClicaLote check before
  // they click.
  QWidget* WidgetLote(const TComponent& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return nullptr;
    // A lookup is typed into through its edit.
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(C)) C = Combo->Edit();
    return Widget(*C);
  }
  // A click on the control, its text replaced by the one typed, and Tab.
  void PreencheLote(const TComponent& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetLote(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    // Ctrl+A and Backspace empty the control first, so a value left by an earlier step does not
    // mix with the new text.
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  void ClicaLote(const TComponent& Forma, const std::string& Nome) {
    QWidget* W = WidgetLote(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
  }
  // Joins the column's values with a ";" after each row, so two rows without a brand give ";;" and
  // not an empty text. The row number is saved and restored because the scan moves the dataset:
  // the Space and Down keys, and the waits that call this repeatedly, need the current row to stay
  // where it was.
  static std::string ColunaLote(TAlteracaoProdutosLote& G, const std::string& Campo) {
    TKvClientDataSet& D = G.cdsAlteracaoProdutosLote;
    std::string Valores;
    const int Linha = D.RecNo();
    for (D.First(); !D.Eof(); D.Next()) Valores += D.FieldByName(Campo).AsString() + ";";
    D.SetRecNo(Linha);
    return Valores;
  }
  // The expected titles are UTF-8 literals with accents, so they are converted explicitly before
  // the comparison.
  static bool Titulo(const QString& T, const char* Esperado) { return T == QString::fromUtf8(Esperado); }
};

// The handlers collect what they see in these locals, and the checks come after AbreRotina
// returns. An ASSERT inside a lambda leaves that lambda and not the test, so the flags start false
// and the texts empty: a handler that never ran, or stopped early, shows up in the checks at the
// end.
TEST_F(AlteracaoProdutosLoteXvfb, MarcaNosParafusosGravadaELidaDeNovo) {
  const std::string Parafusos = "01.001.0001;01.001.0002;";
  std::string Listados, Marcados, MarcasAntes, MarcasNoNao, Relidos;
  bool Perguntou = false, FicouAberta = false, Gravou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return Titulo(T, "Seleção para Alteração de Produtos em Lote"); }, [&](QWidget&) {
        auto* Selecao = dynamic_cast<TSelAlteracaoProdutosLote*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        PreencheLote(*Selecao, "DBEDsDescricaoProduto", "parafuso");
        ClicaLote(*Selecao, "CKsSoNaoInformadoMarca");
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return Titulo(T, "Alteração de Produtos em Lote"); }, [&](QWidget& Janela) {
              auto* G = dynamic_cast<TAlteracaoProdutosLote*>(Screen().ActiveForm());
              ASSERT_NE(G, nullptr);
              Listados = ColunaLote(*G, "CODIGOPRODUTO");
              MarcasAntes = ColunaLote(*G, "FK_MARCAS");
              // The grid has the focus: Space marks the first row, Down and Space the second.
              ASSERT_TRUE(UsuarioQt::Espera([&] { return G->ActiveControl() == G->DBGAlteracaoProdutosLote; }));
              UsuarioQt::Tecla(Qt::Key_Space);
              UsuarioQt::Tecla(Qt::Key_Down);
              UsuarioQt::Tecla(Qt::Key_Space);
              Marcados = ColunaLote(*G, "CalcMarcado");
              UsuarioQt::QuandoAparecer(
                  [](const QString& T) { return Titulo(T, "Dados para Alteração de Produtos em Lote"); },
                  [&](QWidget& Dados) {
                    // The active form is now the dialog, no longer the grid form, which stays
                    // reachable through the captured pointer.
                    auto* D = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
                    ASSERT_NE(D, nullptr);
                    ClicaLote(*D, "CKAlteraMarca");
                    UsuarioQt::Tecla(Qt::Key_Tab);
                    PreencheLote(*D, "DBLCFK_MARCAS", "1");
                    EXPECT_TRUE(UsuarioQt::Responde(Dados, "Confirma"));
                  });
              UsuarioQt::Clica(Widget(*G->BtnAlteraMarcados));
              // The brand was typed by its code, 1, and the grid shows its description. The wait
              // gives the dialog time to close and the marked rows time to take the value.
              ASSERT_TRUE(UsuarioQt::Espera([&] { return ColunaLote(*G, "MARCA") == "Genérica;Genérica;"; }))
                  << ColunaLote(*G, "MARCA");
              // Leaving unsaved asks; "Não" keeps the window and its rows.
              UsuarioQt::QuandoAparecer([](const QString& T) { return Titulo(T, "Confirma saída sem gravar ?"); },
                                        [&](QWidget& Questao) {
                                          Perguntou = true;
                                          EXPECT_TRUE(UsuarioQt::Responde(Questao, "Não"));
                                        });
              UsuarioQt::Clica(Widget(*G->BtnCancela));
              ASSERT_TRUE(UsuarioQt::Espera([&] { return Perguntou; }));
              // The condition is never true, so this is a plain pause of 300 with its result
              // ignored. It gives a window that wrongly closes after "Não" the time to do so
              // before the next line looks at it.
              UsuarioQt::Espera([] { return false; }, 300);
              // Being visible is not enough: a ModalResult other than mrNone would mean the form
              // had already been told to close.
              FicouAberta = Janela.isVisible() && G->ModalResult() == mrNone;
              MarcasNoNao = ColunaLote(*G, "MARCA");
              UsuarioQt::Fotografa(PASTA_SAIDA "/AlteracaoProdutosLoteXvfb.png");
              // The shortcut goes to the active window, so the grid window must have become active
              // again after the question before Alt+G is sent.
              ASSERT_TRUE(UsuarioQt::Espera([&] { return Janela.isActiveWindow(); }));
              UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
              Gravou = UsuarioQt::Espera([&] { return G->Gravado() && G->ModalResult() == mrOk; }, 20000);
            });
        ClicaLote(*Selecao, "BtnConfirma");
        // The same selection by the brand reads the screws back.
        PreencheLote(*Selecao, "DBLCiPkMarcas", "1");
        // Typing a brand has to clear the "without a brand" box. Were the flag still "S", the two
        // filters would contradict each other and the screws, which now have a brand, would not be
        // listed.
        EXPECT_EQ(Selecao->DataSet().FieldByName("sSoNaoInformadoMarca").AsString(), "N");
        UsuarioQt::QuandoAparecer([](const QString& T) { return Titulo(T, "Alteração de Produtos em Lote"); },
                                  [&](QWidget& Janela) {
                                    auto* G = dynamic_cast<TAlteracaoProdutosLote*>(Screen().ActiveForm());
                                    ASSERT_NE(G, nullptr);
                                    Relidos = ColunaLote(*G, "CODIGOPRODUTO");
                                    // Registered before "Cancela" is pressed, because the question
                                    // comes up while the form is closing. Nothing is changed in
                                    // this second visit; it just reads the codes back.
                                    UsuarioQt::QuandoAparecer(
                                        [](const QString& T) { return Titulo(T, "Confirma saída sem gravar ?"); },
                                        [](QWidget& Questao) { EXPECT_TRUE(UsuarioQt::Responde(Questao, "Sim")); });
                                    EXPECT_TRUE(UsuarioQt::Responde(Janela, "Cancela"));
                                  });
        ClicaLote(*Selecao, "BtnConfirma");
        ClicaLote(*Selecao, "BtnCancela");
      });
  AbreRotina("AbreSelAlteracaoProdutosLote", nullptr, {});
  EXPECT_EQ(Listados, Parafusos);
  EXPECT_EQ(MarcasAntes, ";;");
  EXPECT_EQ(Marcados, "X;X;");
  EXPECT_TRUE(Perguntou);
  EXPECT_TRUE(FicouAberta);
  EXPECT_EQ(MarcasNoNao, "Genérica;Genérica;");
  EXPECT_TRUE(Gravou);
  EXPECT_EQ(Relidos, Parafusos);
  // There is no filter on the products, and the inner join drops those without a brand. Two rows
  // in the result therefore also show that no other product received one.
  EXPECT_EQ(Sessao.Linhas("select P.CODIGOPRODUTO, M.DESCRICAO from PRODUTOS P join MARCAS M on M.PK = P.FK_MARCAS"
                          " order by P.CODIGOPRODUTO"),
            (TLinhas{{"01.001.0001", "Genérica"}, {"01.001.0002", "Genérica"}}));
}

}  // namespace
