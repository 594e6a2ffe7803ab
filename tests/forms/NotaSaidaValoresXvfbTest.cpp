// The invoice item's values on an X server of their own, typed through the
// Qt windows: quantity, gross price and discount give the net price and the
// total; the net price typed gives the discount back.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <utility>

#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/NotaSaidaItensXvfb.h"

namespace {

class NotaSaidaValoresXvfb : public TNotaSaidaItensXvfb {
protected:
  void SetUp() override {
    TNotaSaidaItensXvfb::SetUp();
    Sessao.Executa({"update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S',"
                    " DESCONTOPORITEM = 'S', CASASDECIMAISVALORES = 2 where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override { *Fechando = false; }
  // Every taxes dialog the values open is closed as it comes, until the test ends.
  static void FechaTributacao(std::shared_ptr<bool> Ativo) {
    UsuarioQt::QuandoAparecer(
        [Ativo](const QString& T) { return !*Ativo || T == QString::fromUtf8("Tributação da Nota Fiscal"); },
        [Ativo](QWidget& J) {
          if (!*Ativo) return;
          UsuarioQt::Responde(J, "Cancela");
          FechaTributacao(Ativo);
        });
  }
  std::shared_ptr<bool> Fechando = std::make_shared<bool>(true);
  // Tab pressed until the focus reaches the edit, which then shows its
  // number selected, as on entering it by the keyboard.
  void TabAte(TTelaGenerica& Forma, const char* Nome) {
    QWidget* Edit = Widget(Forma, Nome);
    ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; })) << Nome;
    for (int Vezes = 0; Vezes < 6 && UsuarioQt::Foco() != Edit; ++Vezes) {
      UsuarioQt::Tecla(Qt::Key_Tab);
      UsuarioQt::Espera([&] { return UsuarioQt::Foco() != nullptr; });
    }
    ASSERT_EQ(UsuarioQt::Foco(), Edit) << Nome;
  }
};

TEST_F(NotaSaidaValoresXvfb, PrecoEDescontoDigitadosNoItem) {
  auto Forma = Abre("TCadNotaFiscalSaida");
  FechaTributacao(Fechando);
  ASSERT_NO_FATAL_FAILURE(DigitaProdutoNovoItem(*Forma, "080"));
  UsuarioQt::Tecla(Qt::Key_Tab);
  TKvClientDataSet& Itens = dynamic_cast<TCadNotaFiscalSaida&>(*Forma).cdsItensNotaFiscalSaida;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("VALORUNITARIOBRUTO").AsFloat() == 25; }));
  UsuarioQt::Clica(Widget(*Forma, "DbENQuantidadeItem"));
  for (const auto& [Nome, Texto] : {std::pair{"DbENQuantidadeItem", "2"}, std::pair{"DbENValorUnitarioBruto", "19,90"},
                                    std::pair{"DBENPercDescontoItem", "7,5"}}) {
    ASSERT_NO_FATAL_FAILURE(TabAte(*Forma, Nome));
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // 19.90 less 7.5 % is 18.4075, shown and kept at the two decimals of values.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("VALORTOTAL").AsFloat() == 36.82; }));
  EXPECT_DOUBLE_EQ(Itens.FieldByName("QUANTIDADEITEM").AsFloat(), 2);
  EXPECT_DOUBLE_EQ(Itens.FieldByName("VALORUNITARIOBRUTO").AsFloat(), 19.9);
  EXPECT_DOUBLE_EQ(Itens.FieldByName("PERCENTUALDESCONTO").AsFloat(), 7.5);
  EXPECT_DOUBLE_EQ(Itens.FieldByName("VALORUNITARIO").AsFloat(), 18.41);
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "DbENValorUnitario")).trimmed(), "18,41");
  // The net price typed: the discount at four decimals and the total follow.
  ASSERT_NO_FATAL_FAILURE(TabAte(*Forma, "DbENValorUnitario"));
  UsuarioQt::Digita("18,00");
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("VALORTOTAL").AsFloat() == 36; }));
  EXPECT_DOUBLE_EQ(Itens.FieldByName("PERCENTUALDESCONTO").AsFloat(), 9.5477);
  EXPECT_EQ(TextoDoEdit(Widget(*Forma, "DBENPercDescontoItem")).trimmed(), "9,5477");
  CancelaNota(*Forma);
  Forma->Close();
}

}  // namespace
