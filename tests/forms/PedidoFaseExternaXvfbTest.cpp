// An outsourced phase order typed on the Qt window over the demonstration
// data, its order's phase sent out and its bracket weighing 0,6 kg (0,5
// net): Alt+I, the code, the supplier, the production order (its 100
// brackets), the phase, 4,00 a kg and 3,00 of freight typed and left with
// Tab, then Alt+G: 50,000 kg net at 4,00 plus 3,00 is 203,00.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoFaseExternaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
    Sessao.Executa(
        {"update FASESORDEMPRODUCAO F set F.FASEEXTERNA = 'S' where F.FK_ORDEMPRODUCAO ="
         " (select O.PK from ORDEMPRODUCAO O where O.FK_EMPRESAS = 1 and O.CODIGO = 1)",
         "update PRODUTOS set PESOBRUTOKG = 0.6, PESOLIQUIDOKG = 0.5"
         " where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '02.001.0001'"});
  }
};

TEST_F(PedidoFaseExternaXvfb, PedidoDigitadoComPesoETotal) {
  auto Forma = Abre("TCadPedidoFaseExterna");
  UsuarioQt::Tecla(Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBEDCodigo", "1");
  Preenche(*Forma, "DbLCBFornecedor", "3");
  Preenche(*Forma, "DbLCBOrdemProducao", "1");
  Preenche(*Forma, "DbLCBFase", "1");
  Preenche(*Forma, "DBEDValorUnitario", "4");
  Preenche(*Forma, "DBEDValorFrete", "3");
  EXPECT_EQ(TextoDoEdit(WidgetDe(*Forma, "DBEDValorTotal")).trimmed(), "203,00");
  UsuarioQt::Espera([] { return false; }, 300);  // the window repainted
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadPedidoFaseExterna.png");
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from PEDIDOFASEEXTERNA where CODIGO = 1") == "1"; }));
  EXPECT_EQ(
      Sessao.Valor(
          "select E.CODIGO || ' ' || cast(P.QUANTIDADE as numeric(18,3)) || ' ' || P.PESOBRUTO || ' ' || P.PESOLIQUIDO || ' '"
          " || P.VALORFRETE || ' ' || P.VALORTOTAL from PEDIDOFASEEXTERNA P"
          " join ENTIDADES E on E.PK = P.FK_ENTIDADES where P.CODIGO = 1"),
      "3 100.000 60.000 50.000 3.00 203.00");
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Atenção"; },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
