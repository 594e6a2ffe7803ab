// The product's labels through the Qt windows with the demonstration data:
// "Eti&quetas" of the product form opens the labels' list, whose grid
// quantity dialog comes first for the product; a quantity typed there by
// Enter reaches the list, which prints to a PDF read back with pdftotext.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ImpressaoXvfb.h"

namespace {

class SelecaoGradeXvfb : public TImpressaoXvfb {};

template <class T>
T* JanelaAtiva() {
  return dynamic_cast<T*>(Screen().ActiveForm());
}

// The window of that title once it is the active form of class T.
template <class T>
std::function<bool(const QString&)> Aparece(const char* Titulo) {
  return [Titulo](const QString& Texto) { return Texto == QString::fromUtf8(Titulo) && JanelaAtiva<T>(); };
}

TEST_F(SelecaoGradeXvfb, EtiquetasDoProdutoPelaGradeEmPdf) {
  const int Produto = std::stoi(Sessao.Valor("select PK from PRODUTOS where CODIGOPRODUTO = '01.001.0001'"));
  TCadProdutos Form(nullptr);
  ASSERT_TRUE(Form.Abre(Produto));
  Form.Prepara(false);
  Form.Show();
  ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));

  std::string Grade, Lista, Texto;
  UsuarioQt::QuandoAparecer(Aparece<TSelQtdesGradeProdutos>("Seleção Grade Produto"), [&](QWidget&) {
    auto* Dialogo = JanelaAtiva<TSelQtdesGradeProdutos>();
    ASSERT_NE(Dialogo, nullptr);
    QWidget* Grid = Widget(*Dialogo->DBGSelQtdeGradeProduto);
    EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Grid; }));
    UsuarioQt::QuandoAparecer(Aparece<TAlteraValor>("Quantidade"), [this](QWidget&) {
      auto* Quantidade = JanelaAtiva<TAlteraValor>();
      ASSERT_NE(Quantidade, nullptr);
      EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Quantidade->EdValor); }));
      UsuarioQt::Digita("3");
      UsuarioQt::Clica(Widget(*Quantidade->BtnConfirma));
    });
    UsuarioQt::Tecla(Qt::Key_Return);
    TClientDataSet& G = Dialogo->cdsSelQtdeGradeProduto;
    G.First();
    Grade = G.FieldByName("CODIGOPRODUTO").AsString() + "=" + G.FieldByName("CalcQuantidade").AsString() + " " +
            Dialogo->ENQuantidadeTotal->Text();
    UsuarioQt::QuandoAparecer(
        Aparece<TSelImpEtiquetaProdutos>("Seleção Impressão de Etiquetas de Produtos"), [&](QWidget&) {
          auto* Etiquetas = JanelaAtiva<TSelImpEtiquetaProdutos>();
          ASSERT_NE(Etiquetas, nullptr);
          TClientDataSet& L = Etiquetas->cdsSelecaoEtiquetas;
          for (L.First(); !L.Eof(); L.Next())
            Lista += L.FieldByName("CodigoProduto").AsString() + "x" + L.FieldByName("Quantidade").AsString();
          Preenche(*Etiquetas->DbLCBConfiguracaoEtiquetas, "1");
          Texto = ImprimeEmPdf(*Etiquetas->BtnImprime, Pasta / "etiquetas.pdf");
          UsuarioQt::Clica(Widget(*Etiquetas->BtnFechar));
        });
    UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
  });
  // A screen told as not available yet ends the road, while this step runs.
  const auto Passo = std::make_shared<bool>(true);
  UsuarioQt::QuandoAparecer(
      [Passo](const QString& T) { return *Passo && T.contains(QString::fromUtf8("ainda não está disponível")); },
      [this](QWidget& J) {
        ADD_FAILURE() << "não disponível";
        UsuarioQt::QuandoAparecer(Aparece<TSelImpEtiquetaProdutos>("Seleção Impressão de Etiquetas de Produtos"),
                                  [this](QWidget&) {
                                    if (auto* Etiquetas = JanelaAtiva<TSelImpEtiquetaProdutos>())
                                      UsuarioQt::Clica(Widget(*Etiquetas->BtnFechar));
                                  });
        UsuarioQt::Responde(J, "Ok");
      });
  auto* Botao = TDriverSemJanela::Procura<TControl>(Form, "BtnEtiquetas");
  ASSERT_NE(Botao, nullptr);
  UsuarioQt::Clica(Widget(*Botao));
  *Passo = false;
  ASSERT_FALSE(Texto.empty());
  EXPECT_NE(Grade.find("01.001.0001=3"), std::string::npos) << Grade;
  EXPECT_NE(Grade.find(" 3"), std::string::npos) << Grade;
  EXPECT_EQ(Lista, "01.001.0001x3");
  // Three labels of the grid item, each with its code and description.
  size_t Codigos = 0;
  for (size_t P = Texto.find("01.001.0001"); P != std::string::npos; P = Texto.find("01.001.0001", P + 1)) ++Codigos;
  EXPECT_EQ(Codigos, 3u) << Texto;
  EXPECT_NE(Texto.find("Parafuso sextavado 1/4 x 2 pol"), std::string::npos) << Texto;
  Form.Close();
}

}  // namespace
