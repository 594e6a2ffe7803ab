// The commission forms walked on the Qt windows by X keys and clicks on the
// demonstration data: the order of seller 1 given seller 2 (3 %), and an
// invoice of its two items given seller 2 too; each with lines of 1.02 and
// 0.63 (totals 55.00 and 1.65) saved by "&Confirma" (the order's picture
// kept beside the binary), Esc closing the form.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Runs one script of keys and clicks over both commission forms, fed by a table of cases. SetUp
// loads the data and copies the order into an invoice; each case then registers a handler, opens
// its routine by name and lets the handler search, add the seller, save and close. Controls are
// found by name on whichever form is active, which is what lets the same steps serve both. The
// result is read back from the database with SQL, not from the screen.
class ManComissaoXvfb : public TTelasXvfb {
protected:
  // Invoice 7001 of series 1 with the demonstration order's two items.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"delete from CONFIGURACAOLOJA"});
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
    // The select takes customer, price table and item totals from the order, so both cases expect
    // the same figures. Items are keyed 9000 + CODIGOITEM (item 1 is 9001) and go second because
    // they refer to invoice 9000.
    Sessao.Executa(
        {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE,"
         " FK_TABELAPRECOVENDA, DATAEMISSAO) select 9000, 1, S.PK, 7001, P.FK_ENTIDADES, E.NOME, P.FK_TABELAPRECO,"
         " current_date from PEDIDOVENDA P join ENTIDADES E on E.PK = P.FK_ENTIDADES join SERIENOTA S on"
         " S.FK_EMPRESAS = 1 and S.CODSERIENOTA = 1 where P.REFERENCIA = 'Reforma da loja'",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
         " VALORTOTAL, DESCONTOPROPORCIONAL) select 9000 + I.CODIGOITEM, 9000, I.CODIGOITEM, I.FK_GRADEPRODUTOS,"
         " I.DESCRICAOPRODUTO, I.VALORTOTAL, 0 from ITENSPEDIDOVENDA I join PEDIDOVENDA P on"
         " P.PK = I.FK_PEDIDOVENDA where P.REFERENCIA = 'Reforma da loja'"});
  }
  // Looks the form up again on each call and gives null when the active one is not a
  // TTelaGenerica, so a wait can poll it while windows change.
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
  void Digita(const char* Nome, const QString& Texto) {
    UsuarioQt::Clica(Do(Nome));
    // Selecting everything first makes the typed text replace what the field held.
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // Gives code|base|commission|number of lines for each seller record. Documento is glued after
  // "S.", so it must start with a column of Tabela; any Tabela other than VENDEDORPEDIDOVENDA
  // counts invoice lines.
  std::string Gravado(const std::string& Tabela, const std::string& Documento) {
    return Sessao.Valor("select list(V.CODIGO || '|' || S.BASECOMISSAO || '|' || S.VALORCOMISSAO || '|' ||"
                        " (select count(*) from " + std::string(Tabela == "VENDEDORPEDIDOVENDA" ? "ITENSVENDEDORPEDIDO L"
                        " where L.FK_VENDEDORPEDIDOVENDA" : "ITENSVENDEDORNOTA L where L.FK_VENDEDORNOTAFISCAL") +
                        " = S.PK)) from " + Tabela + " S join VENDEDOR V on V.PK = S.FK_VENDEDOR where S." + Documento);
  }
};

TEST_F(ManComissaoXvfb, VendedorDoPedidoEDaNota) {
  const QString Pedido = QString::fromStdString(
      Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where REFERENCIA = 'Reforma da loja'"));
  // An empty Serie or Foto, not a null one, skips its step: the handler tests the first character.
  const struct {
    const char *Rotina, *Caption, *Serie, *Caixa, *Botao, *Tabela, *Documento, *Foto;
    QString Numero;
  } Casos[] = {
      {"AbreManComissaoPedido", "Manutenção da Comissão do Pedido", "", "DbLCBPedido", "BtnAlteraVendedores",
       "VENDEDORPEDIDOVENDA", "FK_PEDIDOVENDA = (select PK from PEDIDOVENDA where REFERENCIA = 'Reforma da loja')",
       PASTA_SAIDA "/ManComissaoPedido.png", Pedido},
      {"AbreManComissaoNota", "Manutenção da Comissão da Nota", "1", "DbLCBNF", "BtnInclueVendedores",
       "VENDEDORNOTAFISCAL", "FK_NOTAFISCALSAIDA = 9000", "", "7001"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Rotina);
    bool Mostrou = false;
    // Registered before the routine opens, since the handler works while the form is up. A failed
    // ASSERT inside it leaves only the handler; the checks after the opening still run.
    UsuarioQt::QuandoAparecer([&](const QString& T) { return T == QString::fromUtf8(C.Caption); },
                              [&](QWidget&) {
                                Mostrou = true;
                                if (*C.Serie) Digita("DbLCBSerieNota", C.Serie);
                                Digita(C.Caixa, C.Numero);
                                UsuarioQt::Clica(Do("BtnPesquisa"));
                                ASSERT_TRUE(UsuarioQt::Espera([&] { return Do(C.Botao) && Do(C.Botao)->isEnabled(); }));
                                UsuarioQt::Clica(Do(C.Botao));
                                Digita("DBLCBVendedor", "2");
                                ASSERT_TRUE(UsuarioQt::Espera(
                                    [&] { return Do("BtnGravaVendedores") && Do("BtnGravaVendedores")->isEnabled(); }));
                                UsuarioQt::Clica(Do("BtnGravaVendedores"));
                                // The condition never holds, so this is a plain pause before the
                                // picture.
                                UsuarioQt::Espera([] { return false; }, 300);
                                if (*C.Foto) UsuarioQt::Fotografa(C.Foto);
                                UsuarioQt::Clica(Do("BtnConfirma"));
                                ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnPesquisa")->isEnabled(); }));
                                UsuarioQt::Tecla(Qt::Key_Escape);
                              });
    AbreRotinaNomeada(C.Rotina, nullptr, 0);
    EXPECT_TRUE(Mostrou);
    // Seller 2, 3 % of 55.00 = 1.65, and one line for each of the two items.
    EXPECT_EQ(Gravado(C.Tabela, C.Documento), "2|55.00|1.65|2");
  }
}

}  // namespace
