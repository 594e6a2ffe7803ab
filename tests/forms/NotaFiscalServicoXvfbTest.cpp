// The service invoice on the Qt windows over the demonstration data as it is
// made: a new invoice for customer 1 in the company's RPS series and service
// operation, one service typed with its price, its taxes shown by
// "Tributação" and confirmed, saved with no message box.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "platform/data/Field.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class NotaFiscalServicoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // As the program is set up, the municipalities' database configured.
    MunicipiosDoCorreio(Sessao);
    RecarregaConfiguracaoLoja();
  }
};

// 150.00 of service 03.001.0001 under the demonstration's operation 5 (ISS
// 2 % withheld, no federal retention): ISS 3.00, total 147.00, its PIS and
// COFINS confirmed in "Tributação"; the service's unit UN, and the saved
// invoice's digital authentication.
TEST_F(NotaFiscalServicoXvfb, UmServicoDigitadoEGravado) {
  auto Forma = Abre("TCadNotaFiscalServico");
  auto& Nota = dynamic_cast<TCadNotaFiscalServico&>(*Forma);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // A message box on the way fails the walk instead of waiting for an answer;
  // the closing cancellation's question, which this watcher may see first, is answered.
  bool Cancelando = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [&Cancelando](QWidget& J) {
                              if (Cancelando && UsuarioQt::Responde(J, "Sim")) return;
                              ADD_FAILURE() << "mensagem na tela: " << J.windowTitle().toStdString();
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  Preenche(*Forma, "DbLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  TKvClientDataSet& Itens = Nota.cdsItensNotaFiscalSaida();
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBCodProduto", "03.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0; }));
  Preenche(*Forma, "DbENValorUnitario", "150,00");
  bool Mostrou = false, Coube = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& Titulo) {
        return Titulo == QString::fromUtf8("Tributação da Nota Fiscal") &&
               dynamic_cast<TTributacaoNFSaida*>(Screen().ActiveForm());
      },
      [&](QWidget& Dialogo) {
        Mostrou = true;
        auto& F = dynamic_cast<TTributacaoNFSaida&>(*Screen().ActiveForm());
        UsuarioQt::Espera([&] { return Dialogo.frameGeometry().size() != Dialogo.size(); });
        Coube = QGuiApplication::primaryScreen()->availableGeometry().contains(Dialogo.frameGeometry());
        UsuarioQt::Clica(Widget(*F.BtnConfirma));
      });
  UsuarioQt::Clica(Widget(*Forma, "BtnTributacao"));
  EXPECT_TRUE(Mostrou);
  EXPECT_TRUE(Coube);
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORSERVICO").AsFloat() == 150; }));
  if (Nota.Detalhe("ItensNota")->Barra->EditandoItem()) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.EmEdicao(); }));
  EXPECT_EQ(Forma->DataSet().FieldByName("VALORISS").AsBCD(), TDecimal(300, 2));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalServico.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from NOTAFISCALSAIDA where NOTASERVICO = 'S'") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, O.CODIGOOPNOTA, N.VALORSERVICO, N.VALORISS, N.TOTALNOTASAIDA,"
                          " I.CODIGOPRODUTO, I.VALORTOTAL, U.CODIGOUNIDADE, char_length(N.AUTENTICACAODIGITAL)"
                          " from NOTAFISCALSAIDA N"
                          " join SERIENOTA S on S.PK = N.FK_SERIENOTA join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK"
                          " left join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"4", "5", "150.00", "3.00", "147.00", "03.001.0001", "150.00", "UN", "39"}}));
  // The service's PIS and COFINS of the cumulative regime: 0.65 % of 150.00
  // is 0.975, rounded half-up to 0.98; 3 % is 4.50.
  EXPECT_EQ(Sessao.Linhas("select I.FK_SITUACAOTRIBUTARIAPIS, I.BASEPIS, I.VALORPIS, I.FK_SITUACAOTRIBUTARIACOFINS,"
                          " I.BASECOFINS, I.VALORCOFINS from ITENSNOTAFISCALSAIDA I"
                          " join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"1", "150.00", "0.98", "1", "150.00", "4.50"}}));
  // The batch inclusion started the next invoice: cancelled before closing.
  if (Forma->Barra().Modo() != 0) {
    Cancelando = true;
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

}  // namespace
