// A counter sale walked on the Qt windows by X keys and clicks: the station's
// open desk, a product typed by its barcode, F12, money above the sale with
// its change shown (the receiving state's picture kept beside the binary),
// "&Confirma" storing the sale, and Esc closing after "Sim".
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class CaixaExpressoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSUMIDOR', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = 7, FK_CLIENTEDEFAULTVENDA = 10,"
        " FK_TIPOCALCULOICMSDEFAULT = 4, CASASDECIMAISQTDESAIDA = 2, CASASDECIMAISVALORES = 2 where FK_EMPRESAS = 1",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
        " values (1, 1, 1, 'S', 'P01', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO, CODIGOBARRA)"
        " values (10, 1, 'P01', 'PARAFUSO', 'S', '7890000000011')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 30, 87.35)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
    });
    RecarregaConfiguracaoLoja();
    GravaCaixaSelecionado(1);
    GravaIniInteiro("Client", "SerieNota", 61);
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void TearDown() override {
    GravaCaixaSelecionado(0);
    GravaIniInteiro("Client", "SerieNota", 0);
  }
  QWidget* Do(const char* Nome) {
    auto* Tela = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    return Tela ? WidgetDe(*Tela, Nome) : nullptr;
  }
};

TEST_F(CaixaExpressoXvfb, VendaEmDinheiroComTroco) {
  QString Troco, Saldo;
  bool Mostrou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.startsWith("Lançamento de Caixa Expresso"); },
                            [&](QWidget&) {
                              Mostrou = true;
                              UsuarioQt::Clica(Do("DBLCBCodProduto"));
                              UsuarioQt::Digita("7890000000011");
                              UsuarioQt::Tecla(Qt::Key_Tab);
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTotalVenda")) == "87,35"; }));
                              UsuarioQt::Tecla(Qt::Key_F12);
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return Do("BtnVoltaVenda")->isEnabled(); }));
                              UsuarioQt::Clica(Do("ENValorPago"));
                              UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
                              UsuarioQt::Digita("100,00");
                              UsuarioQt::Tecla(Qt::Key_Tab);
                              UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENTroco")) == "12,65"; });
                              Troco = TextoDoEdit(Do("ENTroco"));
                              UsuarioQt::Espera([] { return false; }, 300);
                              UsuarioQt::Fotografa(PASTA_SAIDA "/CaixaExpressoRecebimento.png");
                              UsuarioQt::Clica(Do("BtnConfirma"));
                              UsuarioQt::Espera([&] { return TextoDoEdit(Do("ENSaldoCaixa")) == "187,35"; });
                              Saldo = TextoDoEdit(Do("ENSaldoCaixa"));
                              UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Deseja Cancelar Operação ?"; },
                                                        [](QWidget& Pergunta) { UsuarioQt::Responde(Pergunta, "Sim"); });
                              UsuarioQt::Clica(Do("DBLCBCodProduto"));
                              UsuarioQt::Tecla(Qt::Key_Escape);
                            });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Troco.toStdString(), "12,65");
  EXPECT_EQ(Saldo.toStdString(), "187,35");
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || max(TOTALNOTASAIDA) from NOTAFISCALSAIDA"), "1 87.35");
}

}  // namespace
