// The supplier offer entry through the Qt windows on the demonstration data
// as the database tool loads it: quotation 1's 300 nuts answered by both
// suppliers, typed by mouse and keys, each saved by "&Confirma", then the
// cheaper approved by a double click on its row of the quotation approval's
// window; the windows within
// the screen (the entry's picture kept beside the binary).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/compras/AprovaCotacao.h"
#include "forms/compras/LancaOrcamentoCotado.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class OrcamentoCotadoXvfb : public TTelasXvfb {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNoLancamento(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // As the window system delivers a double click on the offers' first row:
  // a click, a second press also seen as a double click, and its release.
  void DuploCliqueNaOferta(TAprovaCotacao& A) {
    auto* Vista = qobject_cast<QTableView*>(Widget(*A.DBGFornecedoresCotacao));
    ASSERT_NE(Vista, nullptr);
    const QPoint Linha = Vista->visualRect(Vista->model()->index(0, 0)).center();
    QTest::mouseClick(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
    QTest::mouseDClick(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
    QTest::mouseRelease(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
  }
  // The supplier's answer: its one offer altered to the price and IPI, saved, confirmed.
  void Responde(TLancaOrcamentoCotado& Tela, const QString& Fornecedor, const QString& Preco, const QString& Ipi) {
    DigitaNoLancamento(Tela, "DBLCBCotacao", "1");
    DigitaNoLancamento(Tela, "DBLCBFornecedor", Fornecedor);
    UsuarioQt::Clica(Widget(Tela, "BtnPesquisa"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Tela.RespostaAberta(); }));
    ASSERT_EQ(Tela.cdsItensFornecedorCotacao.RecordCount(), 1);
    UsuarioQt::Clica(Widget(Tela, "BtnAlteraTBDItens"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Tela.TBDItens->EditandoItem(); }));
    DigitaNoLancamento(Tela, "DBEDValorUnitario", Preco);
    DigitaNoLancamento(Tela, "DBEDAliquotaIpi", Ipi);
    UsuarioQt::Clica(Widget(Tela, "BtnGravaTBDItens"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Tela.TBDItens->EditandoItem(); }));
    UsuarioQt::Clica(Widget(Tela, "BtnConfirma"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Tela.RespostaAberta(); }));
  }
};

// Transportes Rápido Sul 300 x 0,38 = 114,00 with 5 % IPI 5,70: 119,70;
// Parafusos Paulista 300 x 0,35 = 105,00 without IPI.
TEST_F(OrcamentoCotadoXvfb, RespostasDosDoisFornecedoresPelaJanela) {
  auto Forma = Abre("TLancaOrcamentoCotado");
  auto& Tela = dynamic_cast<TLancaOrcamentoCotado&>(*Forma);
  QWidget* Janela = Widget(*Forma, "DBLCBCotacao")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  Responde(Tela, "3", "0,38", "5");
  DigitaNoLancamento(Tela, "DBLCBCotacao", "1");
  DigitaNoLancamento(Tela, "DBLCBFornecedor", "5");
  UsuarioQt::Clica(Widget(Tela, "BtnPesquisa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Tela.RespostaAberta(); }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/LancaOrcamentoCotado.png");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Confirmação" || T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(Tela, "BtnCancela"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Tela.RespostaAberta(); }));
  Responde(Tela, "5", "0,35", "0");
  EXPECT_EQ(Sessao.Linhas("select E.CODIGO, P.FK_STATUSCOTACAO, P.VALORUNITARIO, coalesce(P.ALIQUOTAIPI, 0),"
                          " P.VALORTOTAL from ITENSFORNECEDORCOTACAO P join FORNECEDORCOTACAO F"
                          " on F.PK = P.FK_FORNECEDORCOTACAO join ENTIDADES E on E.PK = F.FK_ENTIDADES"
                          " join COTACAO C on C.PK = F.FK_COTACAO where C.FK_EMPRESAS = 1 and C.CODIGO = 1"
                          " order by E.CODIGO"),
            (TLinhas{{"3", "3", "0.380000", "5.00", "119.70"}, {"5", "3", "0.350000", "0.00", "105.00"}}));
  Forma->Close();

  // The cheaper price, Parafusos Paulista's 0,35, comes first and is approved
  // whole by a double click on its row.
  auto Aprovacao = Abre("TAprovaCotacao");
  auto& A = dynamic_cast<TAprovaCotacao&>(*Aprovacao);
  DigitaNoLancamento(A, "DBLCBCotacao", "1");
  UsuarioQt::Clica(Widget(A, "BtnPesquisa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return A.cdsItensCotacoes.Active(); }));
  ASSERT_EQ(A.cdsItensCotacoes.RecordCount(), 1);
  UsuarioQt::Clica(Widget(A, "BtnPrimeiroTBDFornecedores"));
  ASSERT_EQ(A.cdsFornecedoresCotacao.FieldByName("PK").AsInteger(), A.MenorOferta());
  DuploCliqueNaOferta(A);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return A.TBDFornecedores->EditandoItem(); }));
  EXPECT_EQ(A.cdsFornecedoresCotacao.FieldByName("PK").AsInteger(), A.MenorOferta());
  UsuarioQt::Clica(Widget(A, "BtnGravaTBDFornecedores"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !A.TBDFornecedores->EditandoItem(); }));
  UsuarioQt::Clica(Widget(A, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !A.cdsItensCotacoes.Active(); }));
  EXPECT_EQ(Sessao.Linhas("select E.CODIGO, P.FK_STATUSCOTACAO, coalesce(P.QUANTIDADEAPROVADA, '-')"
                          " from ITENSFORNECEDORCOTACAO P join FORNECEDORCOTACAO F on F.PK = P.FK_FORNECEDORCOTACAO"
                          " join ENTIDADES E on E.PK = F.FK_ENTIDADES join COTACAO C on C.PK = F.FK_COTACAO"
                          " where C.FK_EMPRESAS = 1 and C.CODIGO = 1 order by E.CODIGO"),
            (TLinhas{{"3", "6", "-"}, {"5", "5", "300.000000"}}));
  Aprovacao->Close();
}

// Before the suppliers answer, their offers still awaiting block the item:
// a double click on an offer approves nothing.
TEST_F(OrcamentoCotadoXvfb, DuploCliqueNaoAprovaOfertaAguardando) {
  auto Aprovacao = Abre("TAprovaCotacao");
  auto& A = dynamic_cast<TAprovaCotacao&>(*Aprovacao);
  DigitaNoLancamento(A, "DBLCBCotacao", "1");
  UsuarioQt::Clica(Widget(A, "BtnPesquisa"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return A.cdsItensCotacoes.Active(); }));
  ASSERT_EQ(A.cdsItensCotacoes.RecordCount(), 1);
  ASSERT_EQ(A.cdsFornecedoresCotacao.RecordCount(), 2);
  DuploCliqueNaOferta(A);
  EXPECT_FALSE(A.TBDFornecedores->EditandoItem());
  EXPECT_FALSE(A.cdsItensCotacoes.EmEdicao());
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Confirmação" || T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(A, "BtnCancela"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !A.cdsItensCotacoes.Active(); }));
  EXPECT_EQ(Sessao.Valor("select list(P.FK_STATUSCOTACAO || ':' || coalesce(P.QUANTIDADEAPROVADA, '-'), ';')"
                         " from ITENSFORNECEDORCOTACAO P join FORNECEDORCOTACAO F on F.PK = P.FK_FORNECEDORCOTACAO"
                         " join COTACAO C on C.PK = F.FK_COTACAO where C.FK_EMPRESAS = 1 and C.CODIGO = 1"),
            "2:-;2:-");
  Aprovacao->Close();
}

}  // namespace
