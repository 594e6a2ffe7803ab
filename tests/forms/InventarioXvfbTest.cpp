// The inventory count through the Qt windows on the demonstration data: the
// store's default stock and operations preselected, "&Pesquisa" clicked, the
// first screw counted through "[ENTER] Ajusta Estoque" and the second by
// Enter on its row, each quantity typed in the count dialog and confirmed;
// the rows then show the counted balances, which the balance procedure reads
// back from the database.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/estoque/CadInventario.h"
#include "forms/produtos/LctoInventarioQtde.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"
#include "tests/forms/SaldoEstoqueTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class InventarioXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    Saldos.Liga();
  }
  // The count dialog, once shown: the quantity typed over the balance and confirmed with a click.
  void ContaQuando(const QString& Quantidade) {
    UsuarioQt::QuandoAparecer(
        [](const QString& T) {
          return T == QString::fromUtf8("Lançamento Inventário - Quantidade de Estoque") &&
                 dynamic_cast<TLctoInventarioQtde*>(Screen().ActiveForm());
        },
        [this, Quantidade](QWidget&) {
          auto* Dialogo = dynamic_cast<TLctoInventarioQtde*>(Screen().ActiveForm());
          ASSERT_NE(Dialogo, nullptr);
          QWidget* Apurada = Widget(*Dialogo->EdQtdeApurada);
          EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Apurada; }));
          UsuarioQt::Clica(Apurada);
          UsuarioQt::Tecla(Qt::Key_Home);
          UsuarioQt::Tecla(Qt::Key_End, Qt::ShiftModifier);
          UsuarioQt::Digita(Quantidade);
          UsuarioQt::Tecla(Qt::Key_Tab);
          UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
        });
  }
  std::string Caixa(TTelaGenerica& Forma, const char* Nome) {
    return Utf8::Apara(dynamic_cast<TKvDbLookupComboBox&>(*TDriverSemJanela::Procura(Forma, Nome)).LeText());
  }
  static std::string Linha(TClientDataSet& L) {
    return L.FieldByName("CodigoProduto").AsString() + " " + L.FieldByName("SaldoAtual").AsString();
  }

  TSaldoEstoqueTeste Saldos;
};

TEST_F(InventarioXvfb, ContagemPorQuantidadePostaELeOSaldo) {
  auto Forma = Abre("TCadInventario");
  auto& Inventario = dynamic_cast<TCadInventarioBase&>(*Forma);
  EXPECT_EQ(Caixa(*Forma, "DBLCFK_Estoque") + " " + Caixa(*Forma, "DBLCFK_OpFisicaEntrada") + " " +
                Caixa(*Forma, "DBLCFK_OpFisicaSaida"),
            "1 1 2");
  // A refusal on the way fails the road instead of waiting for an answer.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "recusa na tela";
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  TKvClientDataSet& L = Inventario.cdsProdutosInventario;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return L.Active(); }));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Inventario.DBGInventario); }));
  L.First();
  ASSERT_EQ(Linha(L), "01.001.0001 140");
  const int Parafuso = L.FieldByName("Pk").AsInteger();

  ContaQuando("150");
  UsuarioQt::Clica(Widget(*Inventario.BtnLctoInventario));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Linha(L) == "01.001.0001 150"; })) << Linha(L);

  // The next row, by the keyboard.
  UsuarioQt::Clica(Widget(*Inventario.DBGInventario));
  UsuarioQt::Tecla(Qt::Key_Down);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Linha(L) == "01.001.0002 0"; })) << Linha(L);
  const int Segundo = L.FieldByName("Pk").AsInteger();
  ContaQuando("4");
  UsuarioQt::Tecla(Qt::Key_Return);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Linha(L) == "01.001.0002 4"; })) << Linha(L);
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadInventario.png");

  const int Estoque = std::stoi(Sessao.Valor("select PK from ESTOQUE where FK_GRUPOEMPRESAS = 1 and CODIGOESTOQUE = 1"));
  EXPECT_EQ(Saldos.Le(Estoque, Parafuso, Date()).FieldByName("SALDOFISICO").AsString(), "150");
  EXPECT_EQ(Saldos.Le(Estoque, Segundo, Date()).FieldByName("SALDOFISICO").AsString(), "4");
  EXPECT_EQ(Sessao.Valor("select list(M, '; ') from (select G.CODIGOPRODUTO || ' ' || O.CODIGOOPFISICAESTOQUE || ' '"
                         " || L.QUANTIDADE as M from LANCAMENTOESTOQUE L"
                         " join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS"
                         " join OPFISICAESTOQUE O on O.PK = L.FK_OPFISICAESTOQUE"
                         " where L.INVENTARIO = 'S' and L.DATALANCAMENTO = current_date order by G.CODIGOPRODUTO)"),
            "01.001.0001 1 10.000000; 01.001.0002 1 4.000000");
  Forma->Close();
}

}  // namespace
