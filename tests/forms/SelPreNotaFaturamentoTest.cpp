// The pre-invoice billing dialog on a real database, driven by keys and
// clicks: only the company's open pre-invoices offered, the invoice made by
// the database and answered, the service invoice form moving to it.
#include "forms/servicos/SelPreNotaFaturamento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPreNota = TDriverSemJanela;

// Company 1's service series 40 and operation 21; pre-invoice 1 (code 7) of
// customer 10 for 1,000.00 less ISS 20.00, IR 15.00 and PIS/COFINS/CSLL
// 46.50: 918.50, one service S1; pre-invoice 2 (code 8) cancelled.
class SelPreNotaFaturamento : public ::testing::Test {
protected:
  // Rows are inserted parents first: the entity before its client, the product before its grid
  // item, and the series and operation before the configuration that points to them. In
  // pre-invoice 1 the ISS is 2% of 1000, and VALOROUTROSIMP 46.5 is the sum 6.5 + 30 + 10.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS) values (21, 21, 'SERVICOS', 'S', 2, 1, 1, 2, 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'N')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (51, 1, 1, 'S1', 'MONTAGEM', 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 51, 'S1', 'MONTAGEM', 'S')",
        "update CONFIGURACAOLOJA set FK_SERIENOTASERVICO = 40, FK_OPNOTAFISCALSERVICO = 21 where FK_EMPRESAS = 1",
        "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, PERCENTUALISS,"
        " VALORSERVICO, VALORISS, VALORIR, VALORPIS, VALORCOFINS, VALORCSLL, VALOROUTROSIMP, VALORTOTAL)"
        " values (1, 1, 10, 21, 7, current_date, 2, 1000, 20, 15, 6.5, 30, 10, 46.5, 918.5)",
        "insert into ITENSPRENOTA (PK, FK_PRENOTA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
        " VALORUNITARIO, VALORTOTAL) values (1, 1, 1, 51, 'MONTAGEM DA ESTRUTURA', 1, 1000, 1000)",
        "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, CANCELADO, VALORTOTAL) values (2, 1, 10, 8, 'S', 50)",
    });
    // Must follow the inserts, so that the reloaded configuration holds series 40 and operation
    // 21.
    RecarregaConfiguracaoLoja();
  }
  // The click puts the focus on the lookup's edit, since the keys go to the focused control. Tab
  // then leaves the field, and callers read the chosen key or the customer only after that.
  static void Digita(TSelPreNotaFaturamento& Form, const std::string& Texto) {
    DriverPreNota::Clica(*Form.DbLCBPreNota->Edit());
    DriverPreNota::Digita(Texto);
    DriverPreNota::Pressiona(Teclas::VK_TAB);
  }

  // Declared first, so it is destroyed last: the window driver and the script go away while the
  // session still exists.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The cancelled pre-invoice 8 is not offered; 7 shows its customer and,
// confirmed, becomes the service invoice answered; the dialog cancelled answers 0.
TEST_F(SelPreNotaFaturamento, PreNotaAbertaViraNotaDeServico) {
  std::string Cliente;
  // Set before the dialog is opened, because the opening call returns only once the dialog has
  // been answered. The cast to a reference throws if another form opens instead. The customer's
  // name is copied out here to be checked after the dialog has closed.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TSelPreNotaFaturamento&>(F);
    Digita(Form, "8");
    // Code 8 exists but is cancelled, so typing it leaves no key chosen.
    EXPECT_EQ(ChaveEscolhida(*Form.DbLCBPreNota), 0);
    Digita(Form, "7");
    Cliente = Form.ECCliente->Text();
    DriverPreNota::Clica(*Form.BtnConfirma);
  });
  // Zero would mean no invoice; the test stops there, printing the recorded texts, because the
  // queries below need the key.
  const int Nota = AbreSelPreNotaFaturamento(nullptr);
  EXPECT_EQ(Cliente, "ENGENHARIA");
  ASSERT_NE(Nota, 0) << ::testing::PrintToString(Roteiro.Textos());
  // The pre-invoice row names no series, so 40 is the one set in the configuration. The service
  // value stays at the gross 1000.00 while the total is the net 918.50.
  EXPECT_EQ(Sessao.Linhas("select FK_SERIENOTA, NOTASERVICO, FK_ENTIDADES, VALORSERVICO, TOTALNOTASAIDA"
                          " from NOTAFISCALSAIDA where PK = " + std::to_string(Nota)),
            (TLinhas{{"40", "S", "10", "1000.00", "918.50"}}));
  EXPECT_EQ(Sessao.Valor("select FK_NOTAFISCALSAIDA from PRENOTA where PK = 1"), std::to_string(Nota));
  Janelas.QuandoAbrir([&](TCustomForm& F) { DriverPreNota::Clica(*dynamic_cast<TSelPreNotaFaturamento&>(F).BtnCancela); });
  EXPECT_EQ(AbreSelPreNotaFaturamento(nullptr), 0);
}

// "Gera Nota", "Pré Nota" on the service invoice form: the invoice made is the one shown.
TEST_F(SelPreNotaFaturamento, NotaDeServicoVaiParaANotaGerada) {
  // Stays 0 unless the callback gets as far as reading the form's key, which the check after the
  // form closes would reveal.
  int Mostrada = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalServico&>(F);
    // Registered from inside the outer callback, while the invoice form is open and before the
    // menu choice that brings up the dialog.
    Janelas.QuandoAbrir([&](TCustomForm& Dialogo) {
      auto& Form = dynamic_cast<TSelPreNotaFaturamento&>(Dialogo);
      Digita(Form, "7");
      DriverPreNota::Clica(*Form.BtnConfirma);
    });
    DriverPreNota::Clica(*DriverPreNota::Procura<TControl>(Tela, "BtnGeraNota"));
    EXPECT_TRUE(DriverPreNota::EscolheMenu(Tela, "imPreNota"));
    // Read without moving the dataset, so it is the record the form itself went to after the
    // dialog.
    Mostrada = Tela.DataSet().Pk();
    // Closing the form lets the opening call below return.
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, 0);
  EXPECT_NE(Mostrada, 0);
  // Compares the key shown with the one the database linked to the pre-invoice, so a form left on
  // another invoice fails.
  EXPECT_EQ(Sessao.Valor("select FK_NOTAFISCALSAIDA from PRENOTA where PK = 1"), std::to_string(Mostrada));
}

}  // namespace
