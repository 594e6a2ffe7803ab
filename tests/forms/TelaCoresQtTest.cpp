// Colours by data drawn offscreen by the Qt renderer and checked by pixel on
// its PNG pictures, kept beside the test program: a grid whose rows take their
// text colour from the row, one colour for a plain row and another for the
// selected one; the available credit red below zero and black at zero, with a
// banner's background; a tree of the records whose nodes take their colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <map>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/TelasCoresTeste.h"

namespace {

constexpr TColor CorRgb(int R, int G, int B) { return R | (G << 8) | (B << 16); }

// The latest event's type: the colour of a plain row's text and of the selected row's.
const struct {
  int Tipo;
  TColor Linha, Selecionada;
} CoresPorEvento[] = {{1, clNavy, CorRgb(179, 179, 255)},
                      {2, clGreen, clLime},
                      {3, clPurple, CorRgb(255, 128, 255)},
                      {4, clRed, CorRgb(255, 157, 157)}};

const DefinicaoTela EventosCores{
    .Classe = "TConEventosCores",
    .Caption = "Eventos",
    .Rotina = "AbreConEventosCores",
    .Modulo = "DMCadRegiao",
    .Provedor = "dspCadRegiao",
    .DataSet = "cdsEventos",
    .Barra = {.Tabela = "REGIAO", .CampoChave = "CodRegiao"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodRegiao", .Caption = "Tipo", .Tipo = TTipoCampo::Numero, .Digitos = 3},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50}},
    .CoresGrid =
        [](const TClientDataSet& Linha, const std::string&, bool Selecionada) {
          for (const auto& C : CoresPorEvento)
            if (Linha.FieldByName("CODREGIAO").AsInteger() == C.Tipo)
              return TCoresLinha{.CorFonte = Selecionada ? C.Selecionada : C.Linha};
          return TCoresLinha{};
        },
};

QColor CorQt(TColor C) {
  const TColor Rgb = ColorToRGB(C);
  return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

int PixelsDaCor(const QImage& Imagem, const QRect& Area, TColor Cor) {
  const QRgb Procurada = CorQt(Cor).rgb();
  int N = 0;
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X)
      if (Imagem.pixel(X, Y) == Procurada) ++N;
  return N;
}

// Pixels of text drawn in Cor over Fundo: its antialiased strokes mix the
// two, at least half Cor.
int PixelsDoTexto(const QImage& Imagem, const QRect& Area, TColor Cor, TColor Fundo) {
  const QColor C = CorQt(Cor), F = CorQt(Fundo);
  const int Canais[3][2] = {{C.red(), F.red()}, {C.green(), F.green()}, {C.blue(), F.blue()}};
  int Maior = 0;
  for (int K = 1; K < 3; ++K)
    if (std::abs(Canais[K][0] - Canais[K][1]) > std::abs(Canais[Maior][0] - Canais[Maior][1])) Maior = K;
  int N = 0;
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X) {
      const QColor P = Imagem.pixelColor(X, Y);
      const int Pixel[3] = {P.red(), P.green(), P.blue()};
      const double Mistura =
          double(Pixel[Maior] - Canais[Maior][1]) / double(Canais[Maior][0] - Canais[Maior][1]);
      if (Mistura < 0.5 || Mistura > 1.01) continue;
      bool NaMistura = true;
      for (int K = 0; K < 3; ++K)
        NaMistura = NaMistura && std::abs(Pixel[K] - (Canais[K][1] + Mistura * (Canais[K][0] - Canais[K][1]))) <= 3;
      if (NaMistura) ++N;
    }
  return N;
}

TEST(TelaCoresQt, LinhasDoGridNasCoresDoTipoDeEvento) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  std::vector<std::string> Linhas{"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9396, 2, 'ConEventosCores')"};
  for (int Tipo = 1; Tipo <= 5; ++Tipo)
    Linhas.push_back("insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (" +
                     std::to_string(Tipo) + ", 1, " + std::to_string(Tipo) + ", 'EVENTO DO TIPO " +
                     std::to_string(Tipo) + " MMMMWWWW')");
  Sessao.Executa(Linhas);
  TTelaGenerica Tela(nullptr, EventosCores);
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  Tela.Barra().CarregaListaPesquisa();  // what the reload button does under its wait window
  Tela.Barra().BotaoGrid()->Click();
  QWidget* W = JanelaVisivel("Eventos - Consulta");
  ASSERT_NE(W, nullptr);
  QTableView* Tabela = W->findChild<QTableView*>();
  ASSERT_NE(Tabela, nullptr);

  for (int Selecionada = 0; Selecionada < 5; ++Selecionada) {
    SCOPED_TRACE("selecionada " + std::to_string(Selecionada + 1));
    Tela.Grid().ClicaLinha(Selecionada, false);
    const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaCoresGrid" + std::to_string(Selecionada + 1) + ".png";
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
    const QImage Imagem(QString::fromStdString(Arquivo));
    ASSERT_FALSE(Imagem.isNull());
    ASSERT_EQ(Tabela->model()->rowCount(), 5);
    ASSERT_EQ(Tela.Grid().LinhaAtual(), Selecionada);
    for (int Linha = 0; Linha < 5; ++Linha) {
      SCOPED_TRACE("linha " + std::to_string(Linha + 1));
      const QRect Celula = Tabela->visualRect(Tabela->model()->index(Linha, 1));
      const QRect Area(Tabela->viewport()->mapTo(W, Celula.topLeft()), Celula.size());
      const bool Atual = Linha == Selecionada;
      // The fifth type keeps the grid's own colours.
      TColor Esperada = Atual ? clHighlightText : clWindowText, Outra = Atual ? clWindowText : clHighlightText;
      if (Linha < 4) {
        Esperada = Atual ? CoresPorEvento[Linha].Selecionada : CoresPorEvento[Linha].Linha;
        Outra = Atual ? CoresPorEvento[Linha].Linha : CoresPorEvento[Linha].Selecionada;
      }
      // The text's antialiased strokes hold some pixels of exactly its colour.
      EXPECT_GT(PixelsDaCor(Imagem, Area, Esperada), 0) << ColorToString(Esperada);
      // A plain row of the fifth type has the selected text's white as its background.
      if (Linha < 4 || Atual) {
        EXPECT_EQ(PixelsDaCor(Imagem, Area, Outra), 0) << ColorToString(Outra);
      }
    }
  }
  Tela.Close();
}

TEST(TelaCoresQt, LimiteDisponivelVermelhoAbaixoDeZero) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  PreparaLimitesTeste(Sessao);
  TTelaGenerica Tela(nullptr, LimiteCoresTeste);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  Tela.Barra().CarregaListaPesquisa();  // what the reload button does under its wait window
  const TControl& Limite = *Tela.ControleDoCampo("SalarioBase");
  const TControl& Codigo = *Tela.ControleDoCampo("Codigo");
  const struct {
    const char* Botao;
    TColor Texto, Outra, FundoCodigo;
  } Casos[] = {{"BtnPrimeiro", 255, 0, 8421631}, {"BtnPosterior", 0, 255, clBtnFace}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Botao);
    dynamic_cast<TControl*>(Tela.FindComponent(C.Botao))->Click();
    const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaCoresLimite" + std::string(C.Botao + 3) + ".png";
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
    const QImage Imagem(QString::fromStdString(Arquivo));
    ASSERT_FALSE(Imagem.isNull());
    QWidget* W = JanelaVisivel("Limite - Consulta");
    ASSERT_NE(W, nullptr);
    // The edits by the texts they show.
    std::map<QString, QRect> Edits;
    for (QLineEdit* E : W->findChildren<QLineEdit*>()) Edits[E->text()] = QRect(E->mapTo(W, QPoint(0, 0)), E->size());
    const QString TextoLimite = QString::fromStdString(dynamic_cast<const TCustomEdit&>(Limite).Text());
    const QString TextoCodigo = QString::fromStdString(dynamic_cast<const TCustomEdit&>(Codigo).Text());
    ASSERT_TRUE(Edits.count(TextoLimite) && Edits.count(TextoCodigo));
    const QRect AreaLimite = Edits[TextoLimite], AreaCodigo = Edits[TextoCodigo];
    EXPECT_GT(PixelsDoTexto(Imagem, AreaLimite, C.Texto, Limite.Color()), 0) << ColorToString(C.Texto);
    EXPECT_EQ(PixelsDoTexto(Imagem, AreaLimite, C.Outra, Limite.Color()), 0) << ColorToString(C.Outra);
    // The banner's background fills most of the code's edit.
    EXPECT_GT(PixelsDaCor(Imagem, AreaCodigo, C.FundoCodigo), AreaCodigo.width() * AreaCodigo.height() / 2);
  }
  Tela.Close();
}

TEST(TelaCoresQt, NosDaArvoreNasSuasCores) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  PreparaCamposTeste(Sessao);
  TTelaGenerica Tela(nullptr, CamposArvoreTeste);
  ASSERT_TRUE(Tela.Abre(13));
  Tela.Show();
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaCoresArvore.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  const QImage Imagem(QString::fromStdString(Arquivo));
  ASSERT_FALSE(Imagem.isNull());
  QWidget* W = JanelaVisivel("Campos - Consulta");
  ASSERT_NE(W, nullptr);
  auto* Arvore = W->findChild<QTreeWidget*>();
  ASSERT_NE(Arvore, nullptr);
  EXPECT_EQ(Arvore->mapTo(W, QPoint(0, 0)).x(), 0);
  const struct {
    const char* Texto;
    bool Azul;
  } Nos[] = {{"Avulso", false}, {"Contato", false}, {"Endereço", true}, {"Bairro", false},
             {"Número", false}, {"Complemento", true}, {"Zona", true}};
  for (const auto& N : Nos) {
    SCOPED_TRACE(N.Texto);
    const auto Itens = Arvore->findItems(QString::fromUtf8(N.Texto), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(Itens.size(), 1);
    const QRect Item = Arvore->visualItemRect(Itens[0]);
    const QRect Area(Arvore->viewport()->mapTo(W, Item.topLeft()), Item.size());
    EXPECT_EQ(PixelsDoTexto(Imagem, Area, clBlue, clWindow) > 0, N.Azul);
    // The selected node (Contato) draws over the highlight; the others on the view.
    if (!N.Azul && Itens[0] != Arvore->currentItem()) {
      EXPECT_GT(PixelsDoTexto(Imagem, Area, clBlack, clWindow), 0);
    }
  }
  Tela.Close();
}

}  // namespace
