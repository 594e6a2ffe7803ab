// The NCM maintenance by barcode on the Qt windows over the demonstration
// data: the nuts registered without NCM and with a barcode the reference
// table knows; the selection opened by its routine, "&Pesquisa" clicked, the
// nut marked with the table's NCM, the screw keeping its own beside the
// table's (registered, so that Enter can give it); Alt+G saves and closes.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "client/RotinasAbertura.h"
#include "forms/exportacoes/ManNCMPorEAN.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ManNCMPorEANXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    Sessao.Executa({"update PRODUTOS set CODIGOBARRA = 7891000000021, FK_CLASSIFICACAOFISCALIPI = null"
                    " where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '01.002.0001'",
                    "update PRODUTOS set CODIGOBARRA = 7891000000014"
                    " where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '01.001.0001'"});
    Sessao.ConfiguraTabelas({"create table NCMPOREAN13 (CODIGOBARRA varchar(14) not null primary key, NCM varchar(10))",
                             "insert into NCMPOREAN13 values ('7891000000021', '73181600')",
                             "insert into NCMPOREAN13 values ('7891000000014', '7318.19.00')"});
  }
  static std::string LinhaNCMEAN(TManNCMPorEAN& M, const std::string& Codigo) {
    TKvClientDataSet& D = M.cdsAlteraNCMPorEAN;
    const int Atual = D.RecNo();
    std::string Linha;
    if (D.Locate("CODIGOPRODUTO", {TValor::Texto(Codigo)}, 0))
      Linha = D.FieldByName("CalcMarcado").AsString() + "|" + D.FieldByName("CODIGOCLASSFISIPI").AsString() + "|" +
              D.FieldByName("CalcNCMEAN").AsString();
    D.SetRecNo(Atual);
    return Linha;
  }
  static bool TituloNCMEAN(const QString& T, const char* Esperado) { return T == QString::fromUtf8(Esperado); }
};

TEST_F(ManNCMPorEANXvfb, NCMDaTabelaGravado) {
  std::string Porca, Parafuso;
  bool Gravou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return TituloNCMEAN(T, "Seleção para Manutenção do NCM pelo Código de Barra"); },
      [&](QWidget&) {
        auto* Selecao = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return TituloNCMEAN(T, "Alteração de Produtos em Lote"); }, [&](QWidget& Janela) {
              auto* M = dynamic_cast<TManNCMPorEAN*>(Screen().ActiveForm());
              ASSERT_NE(M, nullptr);
              ASSERT_TRUE(UsuarioQt::Espera([&] { return !LinhaNCMEAN(*M, "01.002.0001").empty(); }));
              Porca = LinhaNCMEAN(*M, "01.002.0001");
              Parafuso = LinhaNCMEAN(*M, "01.001.0001");
              UsuarioQt::Fotografa(PASTA_SAIDA "/ManNCMPorEANXvfb.png");
              ASSERT_TRUE(UsuarioQt::Espera([&] { return Janela.isActiveWindow(); }));
              UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
              Gravou = UsuarioQt::Espera([&] { return M->Gravado(); }, 20000);
            });
        UsuarioQt::Clica(Widget(*Selecao, "BtnConfirma"));
        UsuarioQt::Clica(Widget(*Selecao, "BtnCancela"));
      });
  AbreRotina("AbreSelManNCMPorEAN", nullptr, {});
  EXPECT_EQ(Porca, "X|7318.16.00|7318.16.00");
  EXPECT_EQ(Parafuso, "X|7318.15.00|7318.19.00");
  EXPECT_TRUE(Gravou);
  EXPECT_EQ(Sessao.Linhas("select P.CODIGOPRODUTO, C.CODIGO from PRODUTOS P"
                          " join CLASSIFICACAOFISCALIPI C on C.PK = P.FK_CLASSIFICACAOFISCALIPI"
                          " where P.CODIGOPRODUTO in ('01.001.0001', '01.002.0001') order by 1"),
            (TLinhas{{"01.001.0001", "7318.15.00"}, {"01.002.0001", "7318.16.00"}}));
  // The screw's table NCM is registered too, so that Enter could have given it.
  EXPECT_EQ(Sessao.Valor("select count(*) from CLASSIFICACAOFISCALIPI where CODIGO = '7318.19.00'"), "1");
}

}  // namespace
