// The product text export walked on the Qt window over the demonstration
// data: the price table typed, "&Pesquisa" clicked lists the product in
// stock; Esc, a click on the stock check box's caption and "&Pesquisa"
// again list every product with a price; the ready layout typed, the folder
// typed over, "&Gerar" clicked: the file then holds the line of each
// product in the layout, in Windows-1252 with CR LF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "platform/data/Field.h"
#include "platform/os/Programa.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

// While it lives, every message box that shows is kept by its text and
// closed, so that a message the walk does not expect fails the test instead
// of holding the click that opened it.
class TMensagensInesperadas {
public:
  TMensagensInesperadas() {
    QObject::connect(&FRelogio, &QTimer::timeout, &FRelogio, [this] { Fecha(); });
    FRelogio.start(50);
  }
  const std::vector<std::string>& Textos() const { return FTextos; }

private:
  void Fecha() {
    for (QWidget* J : QApplication::topLevelWidgets()) {
      const QString Titulo = J->windowTitle();
      if (!J->isVisible() || (Titulo != "Alerta" && Titulo != "Erro" && Titulo != QString::fromUtf8("Atenção")))
        continue;
      QPointer<QWidget> Janela(J);
      std::string Texto;
      for (QLabel* L : J->findChildren<QLabel*>())
        if (L->isVisible()) Texto += L->text().toStdString();
      if (std::find(FTextos.begin(), FTextos.end(), Texto) == FTextos.end()) FTextos.push_back(Texto);
      for (const char* Botao : {"Ok", "Não", "Cancela"})
        if (Janela && UsuarioQt::Responde(*Janela, QString::fromUtf8(Botao))) break;
    }
  }
  QTimer FRelogio;
  std::vector<std::string> FTextos;
};

class ExportacaoProdutosXvfb : public TTelasXvfb {
protected:
  // The demonstration's store settings, not the base's empty row.
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the control (a lookup's edit), its text selected and typed
  // over, then Tab.
  void Preenche(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    ASSERT_NE(C, nullptr) << Nome;
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C)) C = Lookup->Edit();
    QWidget* W = Widget(*C);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  TClientDataSet& Produtos(TTelaGenerica& Forma) {
    return *dynamic_cast<TKvDbGrid&>(*TDriverSemJanela::Procura(Forma, "DBGProdutos")).DataSource()->DataSet();
  }
  // The marks, codes, prices and stock of the listed products as the grid shows them, once the list is open.
  std::vector<std::string> Pesquisa(TTelaGenerica& Forma) {
    UsuarioQt::Clica(Widget(Forma, "BtnPesquisa"));
    TClientDataSet& D = Produtos(Forma);
    std::vector<std::string> Lidos;
    // The form's window active again once the wait window closes.
    if (!UsuarioQt::Espera([&D] { return D.Active() && UsuarioQt::Foco() != nullptr; })) return Lidos;
    for (D.First(); !D.Eof(); D.Next())
      Lidos.push_back(D.FieldByName("CalcMarcado").AsString() + D.FieldByName("CODIGOPRODUTO").AsString() + " " +
                      D.FieldByName("PRECOPRODUTO").DisplayText() + " " + D.FieldByName("SALDOESTOQUE").DisplayText());
    D.First();
    return Lidos;
  }
};

TEST_F(ExportacaoProdutosXvfb, ListaDePrecosDaDemonstracao) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "exportacao-xvfb";
  fs::remove_all(Pasta);
  TMensagensInesperadas Mensagens;
  auto Forma = Abre("TExportacaoProdutos");
  Preenche(*Forma, "DBLCFK_TabelaPrecoVenda", "1");
  EXPECT_EQ(Pesquisa(*Forma), (std::vector<std::string>{"X01.001.0001 0,85 140,000", "X01.003.0001 249,90 12,000",
                                                      "X01.003.0002 489,00 3,000"}));
  UsuarioQt::Tecla(Qt::Key_Escape);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Produtos(*Forma).Active(); }));
  auto& Saldo = dynamic_cast<TKvDbCheckBox&>(*Forma->ControleDoCampo("SomenteComSaldo"));
  ASSERT_TRUE(Saldo.Checked());
  UsuarioQt::Clica(Widget(*Saldo.Rotulo()));
  EXPECT_FALSE(Saldo.Checked());
  EXPECT_EQ(Pesquisa(*Forma),
            (std::vector<std::string>{"X01.001.0001 0,85 140,000", "X01.001.0002 1,10 0,000", "X01.002.0001 0,35 0,000",
                                      "X01.003.0001 249,90 12,000", "X01.003.0002 489,00 3,000"}));
  Preenche(*Forma, "DBLCFK_ConfigExportacaoProdutos", "1");
  EXPECT_EQ(Forma->DataSet().FieldByName("Arquivo").AsString(), "ListaPrecos.txt");
  Preenche(*Forma, "DBEDDiretorio", QString::fromStdString(Pasta.string()));
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "DBEDDiretorio")).toStdString(), Pasta.string());
  UsuarioQt::Fotografa(PASTA_SAIDA "/ExportacaoProdutos.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGerar"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Produtos(*Forma).Active(); }));
  std::ifstream Entrada(Pasta / "ListaPrecos.txt", std::ios::binary);
  const std::string Conteudo{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  EXPECT_EQ(Conteudo,
            "01.001.0001;Parafuso sextavado 1/4 x 2 pol;UN;0.85\r\n"
            "01.001.0002;Parafuso sextavado 5/16 x 2 pol;UN;1.10\r\n"
            "01.002.0001;Porca sextavada 1/4 pol;UN;0.35\r\n"
            "01.003.0001;Tinta acr\xEDlica branca 18 L;UN;249.90\r\n"
            "01.003.0002;Furadeira de impacto 650 W;UN;489.00\r\n");
  EXPECT_EQ(Mensagens.Textos(), std::vector<std::string>{});
  fs::remove_all(Pasta);
  Forma->Close();
}

}  // namespace
