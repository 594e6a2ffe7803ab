// Every screen of every area's list as a window on a 1366 x 768 screen: the
// window fits the screen with its frame, its controls laid out with the
// screen's fonts neither overlap nor cut their captions and values, and a
// label, check box or option shows its text whole. The largest screen and
// the screens that scroll inside their window are written to
// DisposicaoTelasXvfb.txt; pictures of the customer, product and supplier
// screens as the screen shows them stay beside the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QScreen>
#include <QWindow>
#include <fstream>
#include <map>
#include <iostream>
#include <memory>
#include <sstream>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class DisposicaoTelasXvfb : public TTelasXvfb {
protected:
  // The screen shown as a window, once the window manager has placed it.
  std::unique_ptr<TTelaGenerica> Mostra(const DefinicaoTela& T) {
    std::unique_ptr<TTelaGenerica> Forma(T.Fabrica ? T.Fabrica(nullptr) : new TTelaGenerica(nullptr, T));
    EXPECT_TRUE(Forma->Abre(0));
    Forma->Show();
    QWidget* Janela = Renderizador.Widget(*Forma);
    EXPECT_TRUE(UsuarioQt::Espera([Janela] {
      return Janela && Janela->windowHandle() && Janela->windowHandle()->isExposed() &&
             Janela->frameGeometry().size() != Janela->size();
    }));
    return Forma;
  }

};

// The names of the form's controls by their widgets.
void NomesDosWidgets(const TRenderizadorQt& Renderizador, const TWinControl& Pai, std::map<QWidget*, std::string>& Nomes) {
  for (const TControl* C : Pai.Controls()) {
    if (QWidget* W = Renderizador.Widget(*C)) Nomes[W] = C->Name();
    if (auto* Filho = dynamic_cast<const TWinControl*>(C)) NomesDosWidgets(Renderizador, *Filho, Nomes);
  }
}

// The widgets whose text is cut: a label, check box or option narrower than it asks.
std::vector<std::string> TextosCortados(const TRenderizadorQt& Renderizador, const TWinControl& Form) {
  QWidget& Janela = *Renderizador.Widget(Form);
  std::map<QWidget*, std::string> Nomes;
  NomesDosWidgets(Renderizador, Form, Nomes);
  std::vector<std::string> Cortados;
  auto Confere = [&](QWidget* W, const QString& Texto) {
    if (W->isVisibleTo(&Janela) && !Texto.isEmpty() && W->sizeHint().width() > W->width())
      Cortados.push_back(Nomes[W] + " \"" + Texto.toStdString() + "\": " + std::to_string(W->width()) + " < " +
                         std::to_string(W->sizeHint().width()));
  };
  for (QLabel* L : Janela.findChildren<QLabel*>())
    if (!L->wordWrap()) Confere(L, L->text());
  for (QCheckBox* B : Janela.findChildren<QCheckBox*>()) Confere(B, B->text());
  for (QRadioButton* B : Janela.findChildren<QRadioButton*>()) Confere(B, B->text());
  return Cortados;
}

// The controls of one container whose widgets cover one another as the
// window shows them, aligned ones too (an edit and its button); a page
// control's pages are stacked.
void Sobrepostos(const TRenderizadorQt& Renderizador, const TWinControl& Pai, std::vector<std::string>& Falhas) {
  std::vector<std::pair<const TControl*, QRect>> Vistos;
  for (const TControl* C : Pai.Controls()) {
    if (auto* W = dynamic_cast<const TWinControl*>(C)) Sobrepostos(Renderizador, *W, Falhas);
    QWidget* Widget = Renderizador.Widget(*C);
    if (dynamic_cast<const TPageControl*>(&Pai) || !Widget || !Widget->isVisibleTo(Widget->parentWidget())) continue;
    for (const auto& [Outro, Lugar] : Vistos)
      if (Lugar.intersects(Widget->geometry()))
        Falhas.push_back((C->Name().empty() ? C->ClassName() : C->Name()) + " cobre " +
                         (Outro->Name().empty() ? Outro->ClassName() : Outro->Name()) + " em " + Pai.Name());
    Vistos.emplace_back(C, Widget->geometry());
  }
}

// The controls that stick out of their tab's page: every page has the size
// the tab widget gives the page it shows.
void ForaDaPagina(const TRenderizadorQt& Renderizador, const TWinControl& Pai, std::vector<std::string>& Fora) {
  for (const TControl* C : Pai.Controls()) {
    if (auto* W = dynamic_cast<const TWinControl*>(C)) ForaDaPagina(Renderizador, *W, Fora);
    const auto* Folha = dynamic_cast<const TTabSheet*>(&Pai);
    if (!Folha || !Folha->PageControl()->ActivePage()) continue;
    QWidget* Mostrada = Renderizador.Widget(*Folha->PageControl()->ActivePage());
    QWidget* Widget = Renderizador.Widget(*C);
    if (!Mostrada || !Widget || !Widget->isVisibleTo(Widget->parentWidget()) ||
        QRect(QPoint(), Mostrada->size()).contains(Widget->geometry()))
      continue;
    Fora.push_back(C->Name() + " " + std::to_string(Widget->geometry().right() + 1) + " x " +
                   std::to_string(Widget->geometry().bottom() + 1) + " sai da página " + Folha->Caption() + " " +
                   std::to_string(Mostrada->width()) + " x " + std::to_string(Mostrada->height()));
  }
}

TEST_F(DisposicaoTelasXvfb, CadaTelaCabeNaTelaSemCortes) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  std::string Maior;
  int LarguraMaior = 0, AlturaMaior = 0, Rolam = 0;
  std::ostringstream Relatorio;
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Classe);
    auto Forma = Mostra(*T);
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    const QRect Moldura = Janela->frameGeometry();
    EXPECT_TRUE(Area.contains(Moldura)) << "a janela " << Moldura.width() << " x " << Moldura.height() << " em ("
                                        << Moldura.x() << ", " << Moldura.y() << ") sai da tela";
    // The form's contents against the window's client area.
    const int Largura = Forma->ClientWidth(), Altura = Forma->ClientHeight();
    const bool Rola = Largura > Janela->width() || Altura > Janela->height();
    Rolam += Rola;
    Relatorio << T->Classe << " " << Largura << " x " << Altura << (Rola ? " rola" : "") << "\n";
    std::vector<std::string> Falhas = FalhasDisposicao(*Forma);
    for (const std::string& F : TextosCortados(Renderizador, *Forma)) Falhas.push_back("cortado: " + F);
    ForaDaPagina(Renderizador, *Forma, Falhas);
    Sobrepostos(Renderizador, *Forma, Falhas);
    for (const std::string& F : Falhas) ADD_FAILURE() << F;
    if (Largura * Altura > LarguraMaior * AlturaMaior) {
      Maior = T->Classe;
      LarguraMaior = Largura;
      AlturaMaior = Altura;
    }
    // The counter and the tax situations ask before they close.
    if (T->Classe == "TCaixaExpresso" || T->Classe == "TManSituacaoTributaria" ||
        T->Classe == "TCadPedidoVendaExpresso")
      UsuarioQt::QuandoAparecer(
          [](const QString& Texto) { return Texto.contains("Deseja cancelar", Qt::CaseInsensitive); },
          [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, "Sim"); });
    Forma->Close();
  }
  const std::string Resumo = "maior tela: " + Maior + " " + std::to_string(LarguraMaior) + " x " +
                             std::to_string(AlturaMaior) + "; rolam na janela: " + std::to_string(Rolam) + " de " +
                             std::to_string(TelasDasAreas().size());
  std::cout << Resumo << "\n";
  std::ofstream(std::string(PASTA_SAIDA) + "/DisposicaoTelasXvfb.txt") << Resumo << "\n" << Relatorio.str();
}

// The pictures of the whole screen with each of the three registrations.
TEST_F(DisposicaoTelasXvfb, ClientesProdutosFornecedoresNaTela) {
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const char* Classe : {"TCadClientes", "TCadProdutos", "TCadFornecedores"}) {
    SCOPED_TRACE(Classe);
    auto Forma = Mostra(TelaDaClasse(Classe));
    QWidget* Janela = Renderizador.Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    EXPECT_TRUE(Area.contains(Janela->frameGeometry()));
    const QString Arquivo = QString(PASTA_SAIDA "/") + QString(Classe).mid(1) + "1366x768.png";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(Arquivo, "PNG"));
    Forma->Close();
  }
}

// A lookup without widths of its own (the states: code and name) drops a
// list whose columns show their widest value whole, side by side.
TEST_F(DisposicaoTelasXvfb, ListaDoLookupTaoLargaQuantoSeusItens) {
  auto Forma = Mostra(TelaDaClasse("TCadVendedores"));
  UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *TDriverSemJanela::Procura<TControl>(*Forma, "BtnInclue")));
  ASSERT_EQ(Forma->DataSet().State(), TDataSetState::dsInsert);
  auto& Estado = dynamic_cast<TKvDbLookupComboBox&>(*Forma->ControleDoCampo("FK_Estados"));
  UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *Estado.BotaoConsulta()));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Estado.Lista() && Estado.Lista()->Visible(); }));
  QWidget* Janela = UsuarioQt::Widget(Renderizador, *Estado.Lista());
  ASSERT_TRUE(UsuarioQt::Espera([Janela] { return Janela->isVisible(); }));
  auto* Vista = Janela->findChild<QTableView*>();
  ASSERT_NE(Vista, nullptr);
  ASSERT_GT(Vista->model()->rowCount(), 20);
  const QFontMetrics Medidas(Vista->font());
  for (int Coluna = 0; Coluna < Vista->model()->columnCount(); ++Coluna)
    for (int Linha = 0; Linha < Vista->model()->rowCount(); ++Linha) {
      const QString Texto = Vista->model()->index(Linha, Coluna).data().toString();
      EXPECT_LE(Medidas.horizontalAdvance(Texto) + 6, Vista->columnWidth(Coluna)) << Texto.toStdString();
    }
  EXPECT_TRUE(UsuarioQt::Espera([Vista] { return Vista->horizontalScrollBar()->maximum() == 0; }))
      << "a lista rola de lado: " << Vista->horizontalHeader()->length() << " em " << Vista->viewport()->width();
  Estado.Lista()->Close();
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

// A form destroyed while its window is shown takes the window with it: the
// window goes from the screen and the next window's events find nothing of it.
TEST_F(DisposicaoTelasXvfb, FormDestruidoComAJanelaMostrada) {
  auto Primeira = Mostra(TelaDaClasse("TCadVendedores"));
  QPointer<QWidget> Janela = Renderizador.Widget(*Primeira);
  Primeira.reset();
  EXPECT_TRUE(Janela.isNull() || !Janela->isVisible());
  auto Segunda = Mostra(TelaDaClasse("TCadFornecedores"));
  UsuarioQt::Clica(UsuarioQt::Widget(Renderizador, *TDriverSemJanela::Procura<TControl>(*Segunda, "BtnUltimo")));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Renderizador.Widget(*Segunda)->isVisible(); }));
  Segunda->Close();
}

}  // namespace
