// The invoice's items on an X server of their own, worked through the Qt
// windows: an item typed through the item toolbar and the invoice saved.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/NotaInteiraTeste.h"
#include "tests/forms/NotaSaidaItensXvfb.h"

namespace {

using NotaSaidaItensXvfb = TNotaSaidaItensXvfb;

// The product typed into its lookup saves the item by itself and starts
// the next; the invoice's save drops that empty item
// and goes through with no required field refused.
TEST_F(NotaSaidaItensXvfb, ItemDigitadoPelaBarraENotaGravada) {
  auto Forma = Abre("TCadNotaFiscalSaida");
  ASSERT_NO_FATAL_FAILURE(DigitaProdutoNovoItem(*Forma, "080", true));
  // The taxes dialog closed as it comes.
  bool Tributou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Tributação da Nota Fiscal"); },
                            [&Tributou](QWidget& J) { Tributou = UsuarioQt::Responde(J, "Cancela"); });
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(Tributou);
  TKvClientDataSet& Itens = dynamic_cast<TCadNotaFiscalSaida&>(*Forma).cdsItensNotaFiscalSaida;
  // Saved, and the next item started; the invoice saved from there
  // leaves that empty item behind.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.RecordCount() == 1 && Itens.State() == TDataSetState::dsInsert; }));
  // Any message (a refusal, or the question of items not saved) is noted and closed.
  QString Recusa;
  UsuarioQt::QuandoAparecer([](const QString& T) { QString X = T; X.remove('&'); return X == "Ok" || X == "Cancela"; },
                            [&Recusa](QWidget& J) {
                              for (QLabel* L : J.findChildren<QLabel*>()) Recusa += L->text() + "|";
                              if (!UsuarioQt::Responde(J, "Ok")) UsuarioQt::Responde(J, "Cancela");
                            });
  const auto Gravados = [this] {
    return Sessao.Valor("select count(*) from ITENSNOTAFISCALSAIDA where CODIGOPRODUTO = '080'");
  };
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Gravados() == "1" || !Recusa.isEmpty(); }));
  EXPECT_TRUE(Recusa.isEmpty()) << "recusada: " << Recusa.toStdString();
  EXPECT_EQ(Gravados(), "1");
  // The next invoice started, as after every new one.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert && Itens.IsEmpty(); }));
  CancelaNota(*Forma);
  Forma->Close();
}

// The billing address typed through the windows on the tab "Endereços":
// the postal code fills street, district, city, state and municipality.
TEST_F(NotaSaidaItensXvfb, EnderecoDeFaturamentoDigitado) {
  auto Forma = Abre("TCadNotaFiscalSaida");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  ASSERT_NO_FATAL_FAILURE(DigitaEnderecoFaturamento(*Forma));
  TKvClientDataSet& F = dynamic_cast<TCadNotaFiscalSaida&>(*Forma).cdsEnderecoFaturamento();
  EXPECT_EQ(F.FieldByName("CEP").AsString(), "80010-000");
  EXPECT_EQ(F.FieldByName("ENDERECO").AsString(), "RUA XV");
  EXPECT_EQ(F.FieldByName("BAIRRO").AsString(), "CENTRO");
  EXPECT_EQ(F.FieldByName("UF").AsString(), "PR");
  EXPECT_EQ(F.FieldByName("FK_TIPOENDERECO").AsInteger(), 2);
  QWidget* Rua = Widget(*Forma, "DbECEnderecoFaturamento");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Rua->isVisible() && TextoDoEdit(Rua) == "RUA XV"; }));
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaSaidaEnderecos.png");
  CancelaNota(*Forma);
  Forma->Close();
}

// The tab "Totais" of the whole invoice totalled by its first discount
// of 10 % typed and left with Tab: 1,500.00 of goods and 400.00 of services
// with ISS 20.00, INSS 44.00, PIS 2.60, COFINS 12.00 and CSLL 4.00 retained.
TEST_F(NotaSaidaItensXvfb, TotaisDaNotaNaAba) {
  Sessao.Executa(NotaInteiraTeste::Linhas());
  RecarregaConfiguracaoLoja();
  auto Forma = Abre("TCadNotaFiscalSaida", 110);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  ClicaAba(*Forma, "Complemento");
  QWidget* Desconto = Widget(*Forma, "DBENPercDesconto1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Desconto->isVisible() && Desconto->isEnabled(); }));
  UsuarioQt::Clica(Desconto);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Desconto; }));
  UsuarioQt::Digita("10");
  UsuarioQt::Tecla(Qt::Key_Tab);
  TKvClientDataSet& N = Forma->DataSet();
  ASSERT_TRUE(UsuarioQt::Espera([&] { return N.FieldByName("TOTALNOTASAIDA").AsFloat() != 0; }));
  for (const auto& C : NotaInteiraTeste::CabecalhoEsperado()) {
    SCOPED_TRACE(C.Campo);
    EXPECT_NEAR(N.FieldByName(C.Campo).AsFloat(), C.Valor, 1e-9);
  }
  ClicaAba(*Forma, "Totais");
  const auto NoCampo = [&](const char* Campo) { return Widget(*Forma->ControleDoCampo(Campo)); };
  QWidget* Total = NoCampo("TOTALNOTASAIDA");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Total->isVisible() && TextoDoEdit(Total).trimmed() == "1.860,00"; }))
      << TextoDoEdit(Total).toStdString();
  EXPECT_EQ(TextoDoEdit(NoCampo("VALOROUTROSIMPSERV")).trimmed(), "18,60");
  EXPECT_EQ(TextoDoEdit(NoCampo("VALORINSS")).trimmed(), "44,00");
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaSaidaTotais.png");
  CancelaNota(*Forma);
  Forma->Close();
}

}  // namespace
