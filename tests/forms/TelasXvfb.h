#pragma once
// The base of the screen tests on an X server of their own: the virtual
// screen, the Qt back end, messages as windows of their own answered by the
// user, and a client session on company 1 with its store settings.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/SessaoTelas.h"

class TTelasXvfb : public ::testing::Test {
protected:
  explicit TTelasXvfb(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)"});
    RecarregaConfiguracaoLoja();
  }
  // The screen of that class on the record of that key, shown with the focus in it.
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Forma(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    EXPECT_TRUE(Forma->Abre(Chave));
    Forma->Show();
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() != nullptr; }));
    return Forma;
  }
  QWidget* Widget(const TControl& C) { return UsuarioQt::Widget(Renderizador, C); }
  // The widget of the component of that name in the screen.
  QWidget* Widget(TTelaGenerica& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    EXPECT_NE(C, nullptr) << Nome;
    return C ? Widget(*C) : nullptr;
  }
  // The widget typed into for the control of that name: a lookup's edit.
  QWidget* WidgetDe(TTelaGenerica& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return nullptr;
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(C)) C = Combo->Edit();
    return Widget(*C);
  }
  // A click on the control, then the text typed and the control left with Tab.
  void Preenche(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // A click on the tab of the page of that name, waited for.
  void MostraAba(TTelaGenerica& Forma, const std::string& Nome) {
    auto* Paginas = dynamic_cast<TPageControl*>(Forma.FindComponent("PageControl"));
    ASSERT_NE(Paginas, nullptr);
    auto* Abas = qobject_cast<QTabWidget*>(Widget(*Paginas));
    ASSERT_NE(Abas, nullptr);
    for (int I = 0; I < Paginas->PageCount(); ++I) {
      if (Paginas->Pages(I)->Name() != Nome) continue;
      QTest::mouseClick(Abas->tabBar(), Qt::LeftButton, {}, Abas->tabBar()->tabRect(I).center());
      ASSERT_TRUE(UsuarioQt::Espera([&] { return Paginas->ActivePage() == Paginas->Pages(I); })) << Nome;
    }
  }
  // The edit's text as the window shows it.
  static QString TextoDoEdit(QWidget* W) {
    auto* Edit = qobject_cast<QLineEdit*>(W);
    return Edit ? Edit->text() : QString();
  }

  TTelaVirtual Tela;
  TRenderizadorQtTeste Renderizador;
  TInteracaoJanelas Janelas;
  TSessaoTelas Sessao;
};
