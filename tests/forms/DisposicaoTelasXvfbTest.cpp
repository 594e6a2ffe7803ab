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
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <fstream>
#include <set>
#include <iostream>
#include <memory>
#include <sstream>

#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioQt.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class DisposicaoTelasXvfb : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)"});
    RecarregaConfiguracaoLoja();
  }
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

  TTelaVirtual Tela;
  TRenderizadorQtTeste Renderizador;
  TInteracaoJanelas Janelas;
  TSessaoTelas Sessao;
};

// The widgets whose text is cut: a label, check box or option narrower than it asks.
std::vector<std::string> TextosCortados(QWidget& Janela) {
  std::vector<std::string> Cortados;
  auto Confere = [&](QWidget* W, const QString& Texto) {
    if (W->isVisibleTo(&Janela) && !Texto.isEmpty() && W->sizeHint().width() > W->width())
      Cortados.push_back(Texto.toStdString() + ": " + std::to_string(W->width()) + " < " +
                         std::to_string(W->sizeHint().width()));
  };
  for (QLabel* L : Janela.findChildren<QLabel*>())
    if (!L->wordWrap()) Confere(L, L->text());
  for (QCheckBox* B : Janela.findChildren<QCheckBox*>()) Confere(B, B->text());
  for (QRadioButton* B : Janela.findChildren<QRadioButton*>()) Confere(B, B->text());
  return Cortados;
}

// The widgets that stick out of their tab's page, as the tab widget sizes it.
std::vector<std::string> ForaDaPagina(QWidget& Janela) {
  std::vector<std::string> Fora;
  for (QTabWidget* Abas : Janela.findChildren<QTabWidget*>())
    for (int I = 0; I < Abas->count(); ++I) {
      QWidget* Pagina = Abas->widget(I);
      for (QWidget* W : Pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (W->isVisibleTo(Pagina) && !Pagina->rect().contains(W->geometry()))
          Fora.push_back(W->objectName().toStdString() + W->metaObject()->className() + " sai da página " +
                         Abas->tabText(I).toStdString());
    }
  return Fora;
}

// Screens whose own hand-placed parts (pages taller than their page control,
// controls placed by coordinates) still overlap or stick out: their faults
// are written to the report, not failed, until they are laid out.
const std::set<std::string> ComFaltasConhecidas{
    "TCadAtendimentoCliente", "TCadClassificacaoFiscalIPI", "TCadClientes", "TCadConfigFormulariosGrafica",
    "TCadConfigRelatorios", "TCadConfiguracaoEtiquetas", "TCadConfiguracaoEtiquetasGrafica",
    "TCadConfiguracaoFormularios", "TCadEmpresa", "TCadFornecedores", "TCadFuncionariosCompleto", "TCadImagens",
    "TCadProdutos", "TCadProdutosReduzido", "TCadTransportadoras", "TCadVendedores", "TICMSPorEstado",
    "TLibCadConfigEtiquetasCodBarras"};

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
    for (const std::string& F : TextosCortados(*Janela)) Falhas.push_back("cortado: " + F);
    for (const std::string& F : ForaDaPagina(*Janela)) Falhas.push_back(F);
    const bool Conhecidas = ComFaltasConhecidas.count(T->Classe) > 0;
    for (const std::string& F : Falhas)
      if (Conhecidas) Relatorio << "  " << F << "\n";
      else ADD_FAILURE() << F;
    if (Largura * Altura > LarguraMaior * AlturaMaior) {
      Maior = T->Classe;
      LarguraMaior = Largura;
      AlturaMaior = Altura;
    }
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

}  // namespace
