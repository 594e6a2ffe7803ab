// The incoming invoice through the Qt window: an invoice of a purchase
// order changed and saved by mouse and keys, the order moved by its receipt
// in the save, the window within the screen; an item typed on the
// demonstration's invoice, its tax dialog, and its apportionment tabs. Their
// pictures are kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <string>
#include <utility>

#include "Lib/core/KvClientDataSet.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "forms/compras/SelDevolucaoNSSaida.h"
#include "forms/compras/TributacaoNFEntrada.h"
#include "platform/data/Field.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class NotaEntradaXvfb : public TTelasXvfb {};

TEST_F(NotaEntradaXvfb, NotaDoPedidoAlteradaEGravadaPelaJanela) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
      " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
      "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 10, 701, 1)",
      "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (11, 1, 1, 1, 10)",
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
      " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF) values (100, 1, 10, 20, 900, '1',"
      " '2026-03-10', '2026-03-11', 'N', 1, 1)",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (200, 100, 1, 1, 'P1', 'PARAFUSO', 10, 2.5, 25)",
      "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
      " values (1, 200, 11, 10)",
  });
  auto Forma = Abre("TCadNotaFiscalEntrada", 100);
  ASSERT_EQ(Forma->DataSet().FieldByName("CODIGONOTA").AsString(), "900");
  QWidget* Janela = Widget(*Forma, "PanelDados")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalEntrada.png");

  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  MostraAba(*Forma, "TSComplemento");
  QWidget* Memo = Widget(*Forma, "DBMMensagem");
  UsuarioQt::Clica(Memo);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Memo; }));
  UsuarioQt::Digita("CONFERIDO");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  EXPECT_EQ(Sessao.Linhas("select MENSAGEM || '|' from NOTAFISCALENTRADA where PK = 100"), (TLinhas{{"CONFERIDO |"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), (TLinhas{{"5"}}));
  Forma->Close();
}

}  // namespace

namespace {

// On the demonstration data as the database tool loads it.
class NotaEntradaItensXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
  }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNaJanela(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// Invoice 4521 of the demonstration's purchase order gets the order's second
// screw typed by mouse and keys: its purchase nature 1.102, 50 x 0,45 =
// 22,50 with ICMS 18 % 4,05, saved with the invoice.
TEST_F(NotaEntradaItensXvfb, ItemDigitadoNaNotaDaDemonstracao) {
  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  auto& Nota = dynamic_cast<TCadNotaFiscalEntrada&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().State() == TDataSetState::dsInsert; }));
  DigitaNaJanela(*Forma, "DbLCBCodProduto", "01.001.0002");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().FieldByName("CODIGOPRODUTO").AsString() == "01.001.0002"; }));
  DigitaNaJanela(*Forma, "DbENQuantidadeItem", "50");
  DigitaNaJanela(*Forma, "DbENValorUnitarioBruto", "0,45");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().FieldByName("VALORTOTAL").AsString() == "22,5"; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().RecordCount() == 2; }));
  if (Nota.cdsItensNota().State() == TDataSetState::dsInsert) UsuarioQt::Tecla(Qt::Key_Escape);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalEntradaItem.png");
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.CODIGOPRODUTO, I.QUANTIDADEITEM, I.VALORTOTAL, N.CODIGONATUREZA, I.VALORICMS,"
                          " U.CODIGOUNIDADE"
                          " from ITENSNOTAENTRADA I join NOTAFISCALENTRADA F on F.PK = I.FK_NOTAFISCALENTRADA"
                          " left join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL"
                          " left join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA"
                          " where F.CODIGONOTA = 4521 and I.CODITEM = 2"),
            (TLinhas{{"2", "01.001.0002", "50.000000", "22.50", "1.102", "4.05", "UN"}}));
  Forma->Close();
}

// Invoice 4521 moved by keys to the demonstration's sale return, operation
// 8: "Sim" to the question empties its items and the return selection of
// outgoing invoices opens; cancelled, the invoice is a return by a customer.
TEST_F(NotaEntradaItensXvfb, DevolucaoDeVendaAbreASelecaoDasNotasDeSaida) {
  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  auto& Nota = dynamic_cast<TCadNotaFiscalEntrada&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  bool Perguntou = false;
  std::string Selecao;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja realmente alterar o Tipo de Nota ?"; },
                            [&](QWidget& J) {
                              Perguntou = true;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Sim"));
                            });
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Devolução Nota Fiscal de Saída"); }, [&](QWidget&) {
        auto* F = dynamic_cast<TSelDevolucaoNSSaida*>(Screen().ActiveForm());
        ASSERT_NE(F, nullptr);
        Selecao = F->Caption();
        UsuarioQt::Fotografa(PASTA_SAIDA "/SelDevolucaoNSSaida.png");
        UsuarioQt::Clica(Widget(*F->BtnCancela));
      });
  DigitaNaJanela(*Forma, "DbLCBOpNotaFiscal", "8");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Selecao.empty(); }));
  EXPECT_TRUE(Perguntou);
  EXPECT_EQ(Selecao, "Devolução Nota Fiscal de Saída");
  EXPECT_EQ(Forma->DataSet().FieldByName("FK_OPNOTAFISCAL").AsString(),
            Sessao.Valor("select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 8"));
  EXPECT_EQ(Forma->DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsString(), "4");
  EXPECT_EQ(Nota.cdsItensNota().RecordCount(), 0);
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  Forma->Close();
}

// The first item of invoice 4521 changed by its "Tributação" button: the
// tax dialog's window fits the screen without overlaps, its ICMS rate typed
// as 12 recomputes the ICMS, 45.00 x 12 % = 5.40, "&Confirma" writes the
// item, saved with the invoice.
TEST_F(NotaEntradaItensXvfb, TributacaoDoItemPelaJanela) {
  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  // The item's unit, nature and situations chosen as a buyer would: national goods, ICMS
  // CST 00 at 18 % over its 45.00, IPI not taxed under the framework 999, PIS and COFINS credits.
  Sessao.Executa({"update ITENSNOTAENTRADA set FK_ORIGEMMERCADORIA = 1, FK_SITUACAOTRIBUTARIAICMS = 1,"
                  " BASEICMS = 45, ALIQUOTAICMS = 18, VALORICMS = 8.10, FK_SITUACAOTRIBUTARIAIPI = 4,"
                  " FK_ENQUADRAMENTOIPI = 999, FK_SITUACAOTRIBUTARIAPIS = 50, FK_SITUACAOTRIBUTARIACOFINS = 50,"
                  " FK_UNIDADEMEDIDA = (select min(PK) from UNIDADEMEDIDA where CODIGOUNIDADE = 'UN'),"
                  " FK_NATUREZAFISCAL = (select min(PK) from NATUREZAFISCAL where CODIGONATUREZA = '1.102')"
                  " where FK_NOTAFISCALENTRADA = " + std::to_string(Pk) + " and CODITEM = 1"});
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  auto& Nota = dynamic_cast<TCadNotaFiscalEntrada&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  Nota.cdsItensNota().First();
  const std::string Item = Nota.cdsItensNota().FieldByName("PK").AsString();
  UsuarioQt::Clica(Widget(*Forma, "BtnAlteraItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().State() == TDataSetState::dsEdit; }));
  const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
  bool Mostrou = false, Coube = false;
  std::vector<std::string> Falhas;
  UsuarioQt::QuandoAparecer(
      [](const QString& Titulo) {
        return Titulo == QString::fromUtf8("Tributação Nota Fiscal de Entrada") &&
               dynamic_cast<TTributacaoNFEntrada*>(Screen().ActiveForm());
      },
      [&](QWidget& Janela) {
        Mostrou = true;
        auto& F = dynamic_cast<TTributacaoNFEntrada&>(*Screen().ActiveForm());
        UsuarioQt::Espera([&] { return Janela.frameGeometry().size() != Janela.size(); });
        Coube = Area.contains(Janela.frameGeometry());
        Falhas = FalhasDisposicao(F);
        UsuarioQt::Fotografa(PASTA_SAIDA "/TributacaoNFEntrada.png");
        UsuarioQt::Clica(Widget(F.Controle(RegrasTributacaoEntrada::TCampoEntrada::AliquotaIcms)));
        UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
        UsuarioQt::Digita("12");
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::Clica(Widget(*F.BtnConfirma));
      });
  UsuarioQt::Clica(Widget(*Forma, "BtnTributacao"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Mostrou; }));
  EXPECT_TRUE(Coube);
  for (const std::string& F : Falhas) ADD_FAILURE() << F;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Nota.cdsItensNota().FieldByName("ALIQUOTAICMS").AsString() == "12"; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Nota.cdsItensNota().EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  const TLinhas Gravado = Sessao.Linhas("select ALIQUOTAICMS, BASEICMS, VALORICMS from ITENSNOTAENTRADA where PK = " + Item);
  ASSERT_EQ(Gravado.size(), 1u);
  EXPECT_EQ(Gravado[0], (std::vector<std::string>{"12.00", "45.00", "5.40"}));
  Forma->Close();
}

// With the three apportionments turned on, the tab "Títulos" with the
// templates and the three lists' tabs clicked one after another on the
// demonstration's invoice: each list whole on its tab, nothing overlapping or
// cut, the window within the screen; the areas' tab pictured.
TEST_F(NotaEntradaItensXvfb, AbasDasApropriacoesNaJanela) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
                  " UTILIZARATEIOCENTROCUSTO = 'S' where FK_EMPRESA = 1"});
  RecarregaConfiguracaoLoja();
  const int Pk = std::stoi(Sessao.Valor("select PK from NOTAFISCALENTRADA where CODIGONOTA = 4521"));
  auto Forma = Abre("TCadNotaFiscalEntrada", Pk);
  QWidget* Janela = Widget(*Forma, "PanelDados")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  MostraAba(*Forma, "TSFinanceiro");
  for (const char* Modelo : {"DbLCBRateioCentroCusto", "DbLCBRateioAreas"})
    EXPECT_TRUE(Widget(*Forma, Modelo)->isVisible()) << Modelo;
  for (const auto& [Aba, Lista] : {std::pair{"TSApropClassFinanceira", "ApropriacaoClassFinanceira"},
                                   std::pair{"TSApropCentroCusto", "ApropriacaoCentroCustos"},
                                   std::pair{"TSApropAreas", "ApropriacaoAreas"}}) {
    SCOPED_TRACE(Aba);
    MostraAba(*Forma, Aba);
    QWidget* Pagina = Widget(*Forma, Aba);
    QWidget* Grupo = Widget(*Forma, std::string("Gb") + Lista);
    ASSERT_TRUE(Pagina && Grupo);
    EXPECT_TRUE(UsuarioQt::Espera([Pagina] { return Pagina->isVisible(); }));
    EXPECT_TRUE(Grupo->isVisible());
    EXPECT_TRUE(QRect(QPoint(), Pagina->size()).contains(Grupo->geometry()));
    EXPECT_TRUE(Widget(*Forma, std::string("Grd") + Lista)->isVisible());
    for (const std::string& F : FalhasDisposicao(*Forma)) ADD_FAILURE() << F;
  }
  // The picture once the tab is painted.
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalEntradaApropriacoes.png");
  Forma->Close();
}

}  // namespace
