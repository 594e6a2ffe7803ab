// The invoice generation from sales orders through the Qt windows: the
// customer's two orders searched and marked, the quantity of a batch item
// raised above its batches so that its row is struck through, Esc leaving;
// and from the invoice screen, "Gera Nota", "Pedido de Venda", one order
// typed and confirmed into an invoice that shows the order's operation, its
// customer under "Cliente" and his billing address in São Paulo, saved with
// Alt+G and read back. The screens kept as PNG pictures beside the binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Customer 10, operation 1; order 501 with item 11 (12 of product P1, kept
// by batches of 5 and 10) and item 12 (3 of P2); order 502 with 2 of P2.
class GeraNotaSaidaPedidoXvfb : public TTelasXvfb {
protected:
  // The base set-up runs first, then the rows go in with each referenced record ahead of those
  // that name it: the product before its grade, the grade before its batches and order items.
  // Later tests add to these rows, so a changed key here must be followed in their SQL and in the
  // codes they type.
  void SetUp() override {
    TTelasXvfb::SetUp();
    // The batches L1 and L2 hold 5 + 10 = 15 of P1, so the 12 ordered in item 11 fit, and only a
    // larger quantity can go past them. P2 has no batches and is not marked as controlled by them.
    // The "update or insert" statements match on the company, so a configuration row already there
    // is changed instead of doubled.
    Sessao.Executa(
        {"update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = 3, CASASDECIMAISVALORES = 2,"
         " SAIDADIFERENTEPEDIDO = 'S' where FK_EMPRESAS = 1",
         "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, SUGERELOTEPRODUTONASSAIDAS)"
         " values (901, 1, 'S') matching (FK_EMPRESAS)",
         "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CONSTRUTORA', 'S', 1)",
         "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'GERAL')",
         "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1)"
         " values (1, 1, 1, 'SAIDA', 1)",
         "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, FK_OPFISICAESTOQUE)"
         " values (1, 1, '5.101', 'S', 1)",
         "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
         " FK_FINALIDADEEMISSAONF) values (1, 1, 1, 'VENDA', 'S', 1, 1)",
         "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
         "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, CONTROLALOTEPRODUTO, CONTROLAESTOQUE)"
         " values (1, 'P1', 'PARAFUSO', 1, 'S', 'S')",
         "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (2, 'P2', 'PORCA', 1)",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (101, 1, 'P1')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (102, 2, 'P2')",
         "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE)"
         " values (1, 1, 101, 'L1', 5, '2025-12-31')",
         "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE)"
         " values (2, 1, 101, 'L2', 10, '2026-06-30')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
         " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (1, 1, 10, 1, 501, 2, 'N')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
         " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (2, 1, 10, 1, 502, 2, 'N')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (11, 1, 1, 101, 1, 1, 12, 2, 2, 'PARAFUSO')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (12, 1, 2, 102, 1, 1, 3, 4, 4, 'PORCA')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (21, 2, 1, 102, 1, 1, 2, 4, 4, 'PORCA')"});
    // Repeated after every direct change to CONFIGURACAOLOJA in these tests, since the SQL goes to
    // the database without passing through the program.
    RecarregaConfiguracaoLoja();
  }
  // The keys go to whatever has the focus, so the click on the inner edit must come first; Tab
  // then leaves the field, as a user does to finish a code. The qualified UsuarioQt::Digita is the
  // typing itself, not a recursive call.
  void Digita(TKvDbLookupComboBox& Combo, const char* Codigo) {
    UsuarioQt::Clica(Widget(*Combo.Edit()));
    UsuarioQt::Digita(Codigo);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // The text the screen shows in the control of that name (a lookup's edit).
  QString Mostrado(TTelaGenerica& Forma, const std::string& Nome) {
    // A name that is not found, or is no control, gives a null pointer, which the next cast passes
    // on unharmed.
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    // A missing control answers "sem " and its name, so the comparison in the test fails with the
    // culprit in its message instead of a null pointer being followed.
    return C ? TextoDoEdit(Widget(*C)) : QString("sem ") + QString::fromStdString(Nome);
  }
};

// While the next step runs: the entry of that text of the popup menu that
// opens, clicked.
void QuandoMenu(const QString& Entrada) {
  // To be called before the click that opens the menu, because that click may not return while the
  // popup is open; only a timer gets a turn meanwhile. The application owns the timer, which
  // therefore outlives this function.
  auto* Relogio = new QTimer(QApplication::instance());
  Relogio->setInterval(20);
  // Entrada is captured by value, as the caller's string may be gone when the timer fires. With
  // the timer as context, the connection ends together with it.
  QObject::connect(Relogio, &QTimer::timeout, Relogio, [Relogio, Entrada] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // No popup yet: the timer keeps running and looks again 20 ms later.
    if (!Menu || !Menu->isVisible()) return;
    for (QAction* A : Menu->actions()) {
      // The "&" that marks the shortcut letter is taken out of a copy of the text, so "&Pedido de
      // Venda" would match "Pedido de Venda".
      if (A->text().remove('&') != Entrada) continue;
      // Stopped before the click, since the chosen entry may open a modal window whose event loop
      // would fire the timer again. It is deleted later, not here, because this code runs inside
      // its own signal.
      Relogio->stop();
      Relogio->deleteLater();
      QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(A).center());
      return;
    }
  });
  Relogio->start();
}

// Condition for QuandoAparecer: both the window title and the class of the active form must match,
// so the handler can cast the active form to the same T. Only the pointer to the title is kept,
// which suits string literals; it is read as UTF-8 for the accents.
template <class T>
std::function<bool(const QString&)> ApareceGeracao(const char* Titulo) {
  return [Titulo](const QString& Texto) {
    return Texto == QString::fromUtf8(Titulo) && dynamic_cast<T*>(Screen().ActiveForm());
  };
}

TEST_F(GeraNotaSaidaPedidoXvfb, DoisPedidosComItemRiscadoEmPng) {
  // All start at the failing value, so a window that never appears is reported by the checks after
  // the call, not passed over.
  int Pedidos = 0;
  bool Riscado = false, Cabe = false, Fechou = false;
  // Only registered here; it runs inside AbreGeraNotaSaidaPedido below, while that call still
  // holds the window open. The captured locals are alive until then.
  UsuarioQt::QuandoAparecer(
      ApareceGeracao<TGeraNotaSaidaPedido>("Gerar Nota através dos Pedidos de Venda"), [&](QWidget& Janela) {
        auto* F = dynamic_cast<TGeraNotaSaidaPedido*>(Screen().ActiveForm());
        // A failed ASSERT inside the lambda leaves only the lambda; the test goes on to its final
        // checks.
        ASSERT_NE(F, nullptr);
        Digita(*F->DbLCBOperacaoNota, "1");
        Digita(*F->DBLCBEntidade, "10");
        // Each code with its description beside it.
        for (const auto& [Nome, Descricao] : {std::pair{"EdOperacaoNota", "VENDA"}, {"EdEntidade", "CONSTRUTORA"}})
          EXPECT_EQ(dynamic_cast<TEdit&>(*F->FindComponent(Nome)).Text(), Descricao) << Nome;
        UsuarioQt::Clica(Widget(*F->BtnPesquisa));
        // Active is asked first, so the count is read only from an open data set. Both orders
        // belong to customer 10 and operation 1, hence 2.
        EXPECT_TRUE(UsuarioQt::Espera([&] { return F->cdsPedidos.Active() && F->cdsPedidos.RecordCount() == 2; }));
        Pedidos = F->cdsPedidos.RecordCount();
        UsuarioQt::Clica(Widget(*F->BtnMarcaTodosPedidos));
        // The click gives the items grid the focus, so that Home reaches it and not the button
        // just pressed.
        UsuarioQt::Clica(Widget(*F->DBGItensPedido));
        UsuarioQt::Tecla(Qt::Key_Home);
        // Registered before BtnAlteraQtde is clicked, as the quantity window is answered while
        // that click is still being handled. The number is typed without a click, relying on the
        // window's initial focus.
        UsuarioQt::QuandoAparecer(ApareceGeracao<TAlteraValor>("Quantidade"), [this](QWidget&) {
          auto* Valor = dynamic_cast<TAlteraValor*>(Screen().ActiveForm());
          ASSERT_NE(Valor, nullptr);
          // 20 is above the 15 in the batches, where the original 12 was not; that difference is
          // what strikes the row through.
          UsuarioQt::Digita("20");
          UsuarioQt::Clica(Widget(*Valor->BtnConfirma));
        });
        UsuarioQt::Clica(Widget(*F->BtnAlteraQtde));
        Riscado = UsuarioQt::Espera([&] { return F->ItemRiscado(); });
        // The frame includes the title bar and borders, and the available area leaves out desktop
        // panels, so the whole window must be reachable on screen.
        Cabe = QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry());
        // The condition never holds, so this is a plain pause that lets the window finish painting
        // before the picture.
        UsuarioQt::Espera([] { return false; }, 300);
        UsuarioQt::Fotografa(PASTA_SAIDA "/GeraNotaSaidaPedido.png");
        UsuarioQt::Tecla(Qt::Key_Escape);
        Fechou = UsuarioQt::Espera([&] { return F->ModalResult() != mrNone; });
      });
  TDadosTrabalhoPedido Trabalho;
  bool Agrupa = false;
  auto Dados = Trabalho.Dados();
  // The whole scenario above runs within this call; it answers false because the window was left
  // with Esc.
  EXPECT_FALSE(AbreGeraNotaSaidaPedido(nullptr, false, Agrupa, Dados));
  EXPECT_EQ(Pedidos, 2);
  EXPECT_TRUE(Riscado);
  EXPECT_TRUE(Cabe);
  EXPECT_TRUE(Fechou);
}

// Customer 10's commercial address in São Paulo; station series 30. Order
// 502 typed on "Gera Nota", "Pedido de Venda", the ICMS kind "4" chosen on
// the confirmation: operation 1 (which names no party) and customer 10
// under "Cliente" with his address and municipality; Alt+G saves, the next
// invoice the toolbar starts is refused as it comes from no order.
TEST_F(GeraNotaSaidaPedidoXvfb, NotaDoPedidoGravadaComClienteEEndereco) {
  MunicipiosDoCorreio(Sessao);
  // NOTASAIDASEMPEDIDO = 'N' is what later makes the toolbar's next invoice refused. Address kind
  // 2 and municipality 3550308 are the values read back from the saved invoice at the end.
  Sessao.Executa(
      {"update ENTIDADES set PESSOAJURIDICA = 'S', FK_PAISES = 1, CNPJ = '11.444.777/0001-61' where PK = 10",
       "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE,"
       " FK_ESTADOS, CEP, CODIGOMUNICIPIO) values (9001, 10, 2, 'AV PAULISTA', '1000', 'BELA VISTA',"
       " 'SAO PAULO', 35, '01310-100', 3550308)",
       "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
       " values (1, 1, 'NOTA', 1, 1)",
       "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
       " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
       "update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'N' where FK_EMPRESAS = 1",
       "update PEDIDOVENDA set FK_TIPOFRETE = 1 where PK = 2"});
  // Needed again: the reload in SetUp came before NOTASAIDASEMPEDIDO was changed.
  RecarregaConfiguracaoLoja();
  // The value is the key of the series inserted above, 30, not its code, 1. It is written before
  // the invoice screen opens.
  GravaIniCliente("Client", "SerieNota", "30");
  auto Forma = Abre("TCadNotaFiscalSaida");
  auto& Nota = dynamic_cast<TCadNotaFiscalSaida&>(*Forma);
  bool Gerou = false;
  UsuarioQt::QuandoAparecer(
      ApareceGeracao<TGeraNotaSaidaPedido>("Gerar Nota através dos Pedidos de Venda"), [&](QWidget&) {
        auto* F = dynamic_cast<TGeraNotaSaidaPedido*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        // The order number alone is given, with neither operation nor customer, and must bring
        // just one order: 502, whose key is 2.
        Digita(*F->DBLCBPedidoVenda, "502");
        EXPECT_TRUE(UsuarioQt::Espera([&] { return F->cdsPedidos.Active() && F->cdsPedidos.RecordCount() == 1; }));
        // Each window is prepared before the click that opens it: this handler before BtnConfirma,
        // the outer one before the menu entry is chosen.
        UsuarioQt::QuandoAparecer(ApareceGeracao<TConfirmaDadosNota>("Confirma os dados  para Gerar a Nota Fiscal"),
                                  [this, &Gerou](QWidget&) {
                                    auto* D = dynamic_cast<TConfirmaDadosNota*>(Screen().ActiveForm());
                                    ASSERT_NE(D, nullptr);
                                    Digita(*D->DBLCTipoCalculoIcms, "4");
                                    // Set before the confirming click, so it tells that the
                                    // confirmation was reached, not that the invoice was made; the
                                    // wait on the toolbar mode covers that.
                                    Gerou = true;
                                    UsuarioQt::Clica(Widget(*D->BtnConfirma));
                                  });
        UsuarioQt::Clica(Widget(*F->BtnConfirma));
      });
  // Armed before the button is clicked, since the menu opens as a result of that click.
  QuandoMenu("Pedido de Venda");
  UsuarioQt::Clica(Widget(Nota, "BtnGeraNota"));
  // An ASSERT, because everything below reads the invoice being entered. Mode 1 is awaited here,
  // and mode 0 after the save.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Gerou && Nota.Barra().Modo() == 1; }));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Mostrado(Nota, "DbLCBCliente") == "10"; }));
  EXPECT_EQ(Mostrado(Nota, "DbLCBOpNotaFiscal"), "1");
  // Found by its field, not by its name, so the label is checked against the control that really
  // edits the customer.
  TWinControl* Cliente = Nota.ControleDoCampo("FK_ENTIDADES");
  ASSERT_NE(Cliente, nullptr);
  QString Rotulo;
  // The label is the one whose FocusControl is the customer control, and its text is read from the
  // Qt widget, as shown to the user. With no such label Rotulo stays empty and the check fails.
  for (TControl* C : Cliente->Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Cliente)
      if (auto* Q = qobject_cast<QLabel*>(Widget(*L))) Rotulo = Q->text();
  EXPECT_EQ(Rotulo, "Cliente");
  MostraAba(Nota, "TSEnderecos");
  // Gathered in one vector so that a mismatch prints the whole address at once; the names must
  // keep the order of the expected values. The state is stored as key 35 and shown as "SP".
  std::vector<QString> Endereco;
  for (const char* Nome :
       {"DbECEnderecoFaturamento", "DbECNumeroFaturamento", "DbECBairroFaturamento", "DbECMunicipioFaturamento",
        "DbLCBUFFaturamento", "DbECCepFaturamento", "DBLCBCodigoMunicipioFaturamento"})
    Endereco.push_back(Mostrado(Nota, Nome));
  EXPECT_EQ(Endereco,
            (std::vector<QString>{"AV PAULISTA", "1000", "BELA VISTA", "SAO PAULO", "SP", "01310-100", "3550308"}));
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaDoPedidoEnderecos.png");

  QString Recusa;
  // Prepared before Alt+G, because the refusal comes up in the course of the save, when the
  // toolbar starts the next invoice.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("sem Pedido de Venda"); },
                            [&Recusa](QWidget& J) {
                              Recusa = "sem Pedido de Venda";
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  // Puts the keyboard focus back in the invoice screen, so that Alt+G reaches it.
  UsuarioQt::Clica(Widget(Nota, "DbECNumeroFaturamento"));
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  // Both are required: the message shows that a next invoice was tried and refused, the mode that
  // the screen was left without one.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return !Recusa.isEmpty() && Nota.Barra().Modo() == 0; }));
  // The join through NOTASPEDIDOVENDA proves the link to order 502, key 2. Exactly one row is
  // expected, so a second invoice or a second address on it would fail the comparison as well.
  EXPECT_EQ(Sessao.Linhas("select N.FK_OPNOTAFISCAL, N.FK_ENTIDADES, E.FK_TIPOENDERECO, E.ENDERECO, E.CODIGOMUNICIPIO"
                          " from NOTAFISCALSAIDA N join ENDERECOSNFSAIDA E on E.FK_NOTAFISCALSAIDA = N.PK"
                          " join NOTASPEDIDOVENDA P on P.FK_NOTAFISCALSAIDA = N.PK where P.FK_PEDIDOVENDA = 2"),
            (TLinhas{{"1", "10", "2", "AV PAULISTA", "3550308"}}));
  Forma->Close();
}

}  // namespace
