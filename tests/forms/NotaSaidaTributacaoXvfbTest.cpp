// The invoice's "Tributação" button through the Qt windows: with the invoice
// and its item in edit, the taxation dialog opens over the invoice, a rate
// typed into it and "&Confirma" reach the saved item.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "Lib/controls/CLibToolBar.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Starts from an invoice already stored, key 100, with one item, key 101, worth 1000 at 18 % ICMS
// and 10 % IPI. The test edits saved rows instead of typing an invoice in.
class NotaSaidaTributacaoXvfb : public TTelasXvfb {
protected:
  // Rows go in parents first: the product and its grade before the item, the series and operation
  // before the invoice, the invoice before its address and item.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, CALCULAICMS, CALCULAIPI, CALCULAPIS, CALCULACOFINS, RECALCULOAUTOMATICOIMPOSTOS)"
        " values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S', 'S', 'S', 'S', 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS) values (100, 1, 30, 20, 100, 10,"
        " current_date, 'N', 1, 4)",
        // The billing address a customer without a country needs.
        "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, BAIRRO)"
        " values (100, 2, 'RUA XV', '100', 'CENTRO')",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " QUANTIDADEITEM, VALORTOTAL, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS,"
        " FK_SITUACAOTRIBUTARIAIPI, FK_ENQUADRAMENTOIPI, ALIQUOTAIPI, FK_TIPOCALCULOPISCOFINS,"
        " FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTAPIS, ALIQUOTACOFINS)"
        " values (101, 100, 1, 50, 'P1', 1, 1000, 1, 1, 18, 1, 999, 10, 1, 1, 1, 1.65, 7.6)",
    });
    // Runs after the inserts and the EMPRESAS update, so that what it reloads is read from the
    // finished rows.
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(NotaSaidaTributacaoXvfb, DialogoDaNotaGravaOItem) {
  auto Forma = Abre("TCadNotaFiscalSaida", 100);
  auto& Nota = dynamic_cast<TCadNotaFiscalSaida&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_EQ(Nota.Barra().Modo(), 2);
  // The item itself has to be in edit, not just the invoice, so that the dialog's values have an
  // open record to go into until the Post below.
  Nota.cdsItensNotaFiscalSaida.First();
  Nota.cdsItensNotaFiscalSaida.Edit();
  bool Mostrou = false;
  // Registered before the button is clicked, because the click returns only once the dialog has
  // closed; a handler set afterwards would find nothing to answer.
  UsuarioQt::QuandoAparecer(
      [](const QString& Titulo) {
        // Title and type are both checked, so the reference cast in the handler meets the form it
        // expects.
        return Titulo == QString::fromUtf8("Tributação da Nota Fiscal") &&
               dynamic_cast<TTributacaoNFSaida*>(Screen().ActiveForm());
      },
      [&](QWidget&) {
        Mostrou = true;
        auto& F = dynamic_cast<TTributacaoNFSaida&>(*Screen().ActiveForm());
        UsuarioQt::Clica(Widget(F.Controle(TControleTributacao::ENAliquotaICMS)));
        UsuarioQt::Digita("12");
        // Leaves the rate's edit, so the typed 12 is entered before the picture is taken and the
        // dialog confirmed.
        UsuarioQt::Tecla(Qt::Key_Tab);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(PASTA_SAIDA "/NotaSaidaTributacao.png", "PNG"));
        UsuarioQt::Clica(Widget(*F.BtnConfirma));
      });
  UsuarioQt::Clica(Widget(*Forma, "BtnTributacao"));
  // Without this check a dialog that stayed closed would show up only as wrong figures further
  // down.
  EXPECT_TRUE(Mostrou);
  Nota.cdsItensNotaFiscalSaida.Post();
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  EXPECT_EQ(Nota.Barra().Modo(), 0);
  // Read from the database, not the form: 12 % of 1000 is 120.00, where the stored 18 % would give
  // 180.00. The IPI keeps its 10 %, hence 100.00.
  EXPECT_EQ(
      Sessao.Linhas("select ALIQUOTAICMS, BASEICMS, VALORICMS, VALORIPI from ITENSNOTAFISCALSAIDA where PK = 101"),
      (TLinhas{{"12.00", "1000.00", "120.00", "100.00"}}));
  Forma->Close();
}

}  // namespace
