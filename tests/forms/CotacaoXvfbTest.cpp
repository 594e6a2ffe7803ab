// The supplier quotation through the Qt windows on the demonstration data as
// the database tool loads it: a new quotation of 40 of the first screw typed
// by mouse and keys, its registered supplier asked at once, saved with the
// supplier's price row (the minimum 100 at 0.42 = 42.00, 5 % IPI), the
// window within the screen (its picture kept beside the binary).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/compras/CadCotacao.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class CotacaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNaCotacao(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(CotacaoXvfb, CotacaoDigitadaEGravadaPelaJanela) {
  auto Forma = Abre("TCadCotacao", 0);
  auto& Cotacao = dynamic_cast<TCadCotacao&>(*Forma);
  QWidget* Janela = Widget(*Forma, "DBEDCodigo")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensCotacao"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Cotacao.cdsItensCotacao().EmEdicao(); }));
  DigitaNaCotacao(*Forma, "DbLCBProduto", "01.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return Cotacao.cdsItensCotacao().FieldByName("DESCRICAOPRODUTO").AsString() == "Parafuso sextavado 1/4 x 2 pol";
  }));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Cotacao.cdsFornecedorCotacao().RecordCount() == 1; }));
  DigitaNaCotacao(*Forma, "DBEDQuantidade", "40");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensCotacao"));
  // Saved, the next item is begun at once: cancelled.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Cotacao.cdsItensCotacao().RecordCount() >= 1; }));
  if (Cotacao.cdsItensCotacao().State() == TDataSetState::dsInsert)
    UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensCotacao"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Cotacao.cdsItensCotacao().EmEdicao(); }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadCotacao.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    return !Sessao.Linhas("select 1 from COTACAO where FK_EMPRESAS = 1 and CODIGO = 2").empty();
  }));
  EXPECT_EQ(Sessao.Linhas("select C.CODIGO, I.CODIGOITEM, E.CODIGO, P.QUANTIDADE, P.VALORUNITARIO, P.ALIQUOTAIPI,"
                          " P.VALORTOTAL, P.FK_STATUSCOTACAO from ITENSFORNECEDORCOTACAO P"
                          " join ITENSCOTACAO I on I.PK = P.FK_ITENSCOTACAO join COTACAO C on C.PK = I.FK_COTACAO"
                          " join FORNECEDORCOTACAO F on F.PK = P.FK_FORNECEDORCOTACAO"
                          " join ENTIDADES E on E.PK = F.FK_ENTIDADES where C.FK_EMPRESAS = 1 and C.CODIGO = 2"),
            (TLinhas{{"2", "1", "3", "100.000000", "0.420000", "5.00", "42.00", "1"}}));
  if (Forma->DataSet().EmEdicao()) {
    UsuarioQt::QuandoAparecer(
        [](const QString& T) { return T == QString::fromUtf8("Deseja Cancelar a Operação ?"); },
        [](QWidget& Questao) { EXPECT_TRUE(UsuarioQt::Responde(Questao, "Sim")); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  }
  Forma->Close();
}

}  // namespace
