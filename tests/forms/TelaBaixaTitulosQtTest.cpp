// The settlement of a customer's pending receivables shown modally by the Qt
// renderer offscreen, a cheque typed on its panel, drawn into a PNG picture
// kept beside the test program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/BaixaTitulosPendentes.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverBaixaQt = TDriverSemJanela;

// Enters a value as a user would: it clicks the named control, selects the old text, types the new
// one and leaves with Tab. A lookup combo is swapped for its inner edit first, so the click and
// the keys go to the edit. ASSERT_NE returns from this helper only, so after a missing control the
// caller goes on with its next step.
void DigitaNaBaixa(TCustomForm& F, const char* Nome, const std::string& Texto) {
  TWinControl* C = DriverBaixaQt::Procura<TWinControl>(F, Nome);
  ASSERT_NE(C, nullptr) << Nome;
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) C = Combo->Edit();
  DriverBaixaQt::Clica(*C);
  // With everything selected the typed text replaces what the field shows, so "10,00" does not end
  // up appended to an earlier value.
  if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
  DriverBaixaQt::Digita(Texto);
  DriverBaixaQt::Pressiona(Teclas::VK_TAB);
}

// The dialog call blocks until it closes, so the typing, the picture and the cancel are queued
// beforehand and their findings are checked afterwards.
TEST(TelaBaixaTitulosQt, ChequeNoPainelEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  TRoteiroInteracao Roteiro;
  Sessao.Executa(
      {"insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO',"
       " 'BRADESCO')"});
  // One instalment in memory, number 101, marked with "X" and open for 150, the same amount that
  // the dialog is given as its total.
  TKvClientDataSet Parcelas;
  Parcelas.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                        {.Name = "DOCUMENTOPARCELA", .DataType = TFieldType::ftString, .Size = 20},
                        {.Name = "VALOREMABERTOPARCELA", .DataType = TFieldType::ftFloat},
                        {.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1}};
  Parcelas.CreateDataSet();
  Parcelas.Append();
  Parcelas.FieldByName("PK").SetAsInteger(101);
  Parcelas.FieldByName("DOCUMENTOPARCELA").SetAsString("000123-1");
  Parcelas.FieldByName("VALOREMABERTOPARCELA").SetAsString("150");
  Parcelas.FieldByName("CalcMarcado").SetAsString("X");
  Parcelas.Post();

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/BaixaTitulosPendentes.png";
  // A picture left by an earlier run would otherwise pass the width check even if nothing was
  // written now.
  std::filesystem::remove(Arquivo);
  // Filled by the queued lambda through its reference captures; their starting values make the
  // checks below fail if it never gets that far.
  bool Gravou = false, ChequeVisivel = false;
  int Largura = 0, LarguraImagem = 0;
  // Run by the dialog's own event loop once it shows.
  QTimer::singleShot(0, [&] {
    TCustomForm* F = Screen().ActiveForm();
    ASSERT_NE(F, nullptr);
    DigitaNaBaixa(*F, "DbLCBTipoRecebimento", "2");
    DigitaNaBaixa(*F, "ENValorDesconto", "10,00");
    // Matches the bank row inserted above, whose key and code are both 237.
    DigitaNaBaixa(*F, "DbLCBBanco", "237");
    DigitaNaBaixa(*F, "DbEDNumeroCheque", "000123");
    Gravou = Renderizador.GravaImagem(*F, Arquivo);
    // The cheque's panel is the one drawn.
    QWidget* Numero = Renderizador.Widget(*DriverBaixaQt::Procura<TControl>(*F, "DbEDNumeroCheque"));
    ChequeVisivel = Numero && Numero->isVisible();
    // Both widths are taken while the dialog is still open, before the cancel click ends it.
    Largura = F->ClientWidth();
    LarguraImagem = QImage(QString::fromStdString(Arquivo)).width();
    // Through its widget, so that the dialog's loop sees the result.
    auto* Cancela =
        qobject_cast<QAbstractButton*>(Renderizador.Widget(*DriverBaixaQt::Procura<TControl>(*F, "BtnCancela")));
    ASSERT_NE(Cancela, nullptr);
    Cancela->click();
  });
  // The zero timer fires only once an event loop runs, which here is the dialog's own. Cancelling
  // must give back a zero amount although 150 was open.
  const Currency Recebido = AbreBaixaTitulosPendentes(nullptr, 0, 0, "MARIA", "", Currency::DeTexto("150"), Parcelas);
  // The first message is read only when the check fails, which means the list has at least one.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  EXPECT_EQ(Recebido, Currency());
  EXPECT_TRUE(ChequeVisivel);
  ASSERT_TRUE(Gravou);
  EXPECT_EQ(LarguraImagem, Largura);
}

}  // namespace
