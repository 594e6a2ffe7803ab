// The pre-invoice's road after its register through a real server on
// 127.0.0.1: a pre-invoice of two services typed and saved with its
// withholdings, printed from the register on a graphic print form into a PDF
// whose page is compared, found by the query with its totals and handed to
// the report with its parameter lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/SelEmissaoPreNota.h"
#include "forms/servicos/SelRelPreNotas.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/LayoutGraficoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPreNotaTcp = TDriverSemJanela;

// Customer 10 (a company outside the simplified regime); operation 21: ISS
// 5 % only shown, INSS 10 %, IR 1 %, PIS 0,65 %, COFINS 3 %, CSLL 1 %; the
// service CONSULT (variant 61); the quantity typed; the graphic print form 81
// of pre-invoices.
const std::vector<std::string> CadastroPreNotaTcp{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, SIMPLESNACIONAL)"
    " values (10, 1, 10, 'ENGENHARIA', 'S', 'S', 'N')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " PERCENTUALISS, RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS, PERCENTUALCSLL)"
    " values (21, 21, 'SERVICOS', 'S', 2, 1, 5, 'N', 10, 1, 0.65, 3, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (60, 1, 'CONSULT', 'CONSULTORIA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (61, 60, 'CONSULT', 'CONSULTORIA', 'CONSULTORIA', 'S')",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, EDITAQUANTIDADEITEM) values (1, 1, 'S')"
    " matching (FK_EMPRESAS)"};

class PreNotaConsultaTcp : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here ends SetUp, and gtest then skips the test body, so the test cannot pass
    // over another transport.
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa(CadastroPreNotaTcp);
    // Elements of band 1 print once from the pre-invoice (P.), those of band 2 once for each item
    // (I.). A label and its value share the first position and differ in the second, so 30, 20 and
    // 30, 60 come out as the one line "SERVICOS 1050,00".
    Sessao.Executa(LayoutGraficoTeste(81, 1, EmissaoPreNota.Finalidade, "PRE-NOTA GRAFICA",
                                      {{1, "", "PRE-NOTA", 20, 20},
                                       {1, "P.CODIGO", "", 20, 60},
                                       {1, "", "SERVICOS", 30, 20},
                                       {1, "P.VALORSERVICO", "", 30, 60, "INTEIROS = 6, DECIMAIS = 2"},
                                       {1, "", "TOTAL", 40, 20},
                                       {1, "P.VALORTOTAL", "", 40, 60, "INTEIROS = 6, DECIMAIS = 2"},
                                       {2, "I.DESCRICAOPRODUTO", "", 0, 20, "INTEIROS = 6, DECIMAIS = 0", 90},
                                       {2, "I.VALORTOTAL", "", 0, 120, "INTEIROS = 6, DECIMAIS = 2"}}));
    // The configuration row was written by SQL, so it has to be read again before a form relies on
    // EDITAQUANTIDADEITEM = 'S' for typing quantities.
    RecarregaConfiguracaoLoja();
  }
  void Clica(const std::string& Nome) { DriverPreNotaTcp::Clica(ControleDoForm(*Tela, Nome)); }
  // The product goes first, so that the description typed after it replaces CONSULTORIA on the
  // line, as the PDF later shows. The total is never typed: 2 and 300 must give the 600,00
  // printed.
  void Item(const char* Quantidade, const char* Unitario) {
    Clica("BtnInclueItensPreNota");
    DigitaNoForm(*Tela, "DbLCBCodProduto", "CONSULT", "DBECDescricaoProduto");
    DigitaNoForm(*Tela, "DBECDescricaoProduto", "CONSULTORIA DE MARCO", "DbENQuantidadeItem");
    DigitaNoForm(*Tela, "DbENQuantidadeItem", Quantidade, "DbENValorUnitario");
    DigitaNoForm(*Tela, "DbENValorUnitario", Unitario, "DBENValorTotal");
    Clica("BtnGravaItensPreNota");
  }

  // Members are destroyed in reverse order, so the form in Tela goes first, while the script of
  // answers, the print set-up and the session it works on still exist.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// Pre-invoice 13: 2 × 300,00 and 1 × 450,00 make S = 1.050,00; ISS 5 %
// only shown; INSS 10 % = 105,00, IR 1 % = 10,50, PIS 6,83 + COFINS 31,50 +
// CSLL 10,50 = 48,83; total 1.050,00 − 105,00 − 10,50 − 48,83 = 885,67.
TEST_F(PreNotaConsultaTcp, DigitadaImpressaConsultadaERelatada) {
  Tela.reset(TelaDaClasse("TCadPreNota").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBEDCODIGO", "13", "DBEDDATA");
  DigitaNoForm(*Tela, "DBEDDATA", "02/03/2026", "DbLCBCliente");
  DigitaNoForm(*Tela, "DbLCBCliente", "10", "DbLCBOpNotaFiscal");
  DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALISS");
  DigitaNoForm(*Tela, "DBEDPERCENTUALISS", "5", "DBEDPERCENTUALDESCONTO");
  Item("2", "300");
  Item("1", "450");
  Clica("BtnGrava");
  // One row is expected: the next pre-invoice, already begun by the save, has not reached the
  // table. PIS is 1.050,00 × 0,65 % = 6,825, raised to 6,83 within the 48,83.
  ASSERT_EQ(Sessao.Linhas("select VALORSERVICO, VALORINSS, VALORIR, VALOROUTROSIMP, VALORTOTAL from PRENOTA"),
            (TLinhas{{"1050.00", "105.00", "10.50", "48.83", "885.67"}}));

  // Printed from the register on its pre-invoice.
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "PreNota.pdf";
  // The extension belongs to the shared environment, so the old value is kept and put back once
  // the print button's click returns.
  const std::string Extensao = KvAmbiente().ExtensaoRelatorio();
  KvAmbiente().AtribuiExtensaoRelatorio("PDF");
  std::string Titulo, Faixa;
  // Registered before the print button is clicked, because the dialog opens and closes inside that
  // click. The body copies out what is checked afterwards, when the dialog is gone; the reference
  // cast throws if another form opens.
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    Faixa = D.DbLCBCodigoInicial->LeText() + " a " + D.DbLCBCodigoFinal->LeText();
    // Keys go to the focused control, so the box is clicked first; Tab then leaves it, so that the
    // typed code is taken up.
    DriverPreNotaTcp::Clica(*D.DbLCBConfiguracao->Edit());
    DriverPreNotaTcp::Digita("81");
    DriverPreNotaTcp::Pressiona(Teclas::VK_TAB);
    Amb.Configura([](TLibConfigImpressao& Config) {
      // A click toggles a check box, so it is made only when the state differs from the one
      // wanted.
      if (!Config.CKArquivo->Checked()) DriverPreNotaTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverPreNotaTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DriverPreNotaTcp::Clica(*D.BtnImprime);
    Titulo = D.Titulo();
    DriverPreNotaTcp::Clica(*D.BtnSair);
  });
  // The next pre-invoice the save began cancelled, back on the saved one.
  Roteiro.Responde("Sim");
  // The click raises the question "Deseja Cancelar a Operação ?", so its answer has to be in the
  // script beforehand.
  Clica("BtnCancela");
  ASSERT_TRUE(ControleDoForm(*Tela, "BtnImprime").Enabled());
  Clica("BtnImprime");
  KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
  EXPECT_EQ(Faixa, "13 a 13");
  EXPECT_EQ(Titulo, "Pré-Nota  13");
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  // The header lines appear once and the item line twice, in the order typed; 600,00 + 450,00 make
  // the 1050,00 above them.
  EXPECT_EQ(TextoPaginaPdf(Pdf, 1),
            "PRE-NOTA 13\nSERVICOS 1050,00\nTOTAL 885,67\nCONSULTORIA DE MARCO 600,00\nCONSULTORIA DE MARCO 450,00\n");
  Tela.reset();

  // The query with nothing typed lists it with its totals.
  std::vector<std::string> Totais;
  std::string Linha;
  // Handlers are registered ahead of the forms they serve: this one for the selection, and from
  // inside it one for the waiting form and one for the result, in the order they open. Both must
  // be in place before BtnConfirma, whose click returns only after Esc has closed the result.
  Amb.Driver.QuandoAbrir([&](TCustomForm& Sel) {
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) {
      // The waiting form's timer is fired by hand, so the query goes on without real time passing.
      if (auto* Timer = DriverPreNotaTcp::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
    });
    Amb.Driver.QuandoAbrir([&](TCustomForm& Con) {
      TKvClientDataSet& D = dynamic_cast<TTelaGenerica&>(Con).DataSet();
      Linha = D.FieldByName("CODIGO").AsString() + " " + D.FieldByName("NOME").AsString();
      for (const char* Total : {"EdCalcTotalServicos", "EdCalcTotalIR", "EdCalcTotalOutrosImp", "EdCalcTotalPreNotas"})
        Totais.push_back(dynamic_cast<TCustomEdit&>(ControleDoForm(Con, Total)).Text());
      DriverPreNotaTcp::Pressiona(Teclas::VK_ESCAPE);
    });
    DriverPreNotaTcp::Clica(ControleDoForm(Sel, "BtnConfirma"));
    Sel.Close();
  });
  AbreRotinaNomeada("AbreSelConPreNota", nullptr, 0);
  EXPECT_EQ(Linha, "13 ENGENHARIA");
  EXPECT_EQ(Totais, (std::vector<std::string>{"1.050,00", "10,50", "48,83", "885,67"}));

  // The report's selection over the server's lookups.
  TSelRelPreNotas Rel(nullptr);
  ASSERT_TRUE(Rel.Abre(0));
  Rel.Show();
  // The boxes open on the first and last pre-invoice; with a single one in the database both read
  // 13.
  EXPECT_EQ(Rel.DBLCBPreNotaInicial->LeText(), "13");
  EXPECT_EQ(Rel.DBLCBPreNotaFinal->LeText(), "13");
  DigitaNoForm(Rel, "DBLCConfiguracao", "2601", "EDEmissaoInicial");
  std::vector<std::string> Parametros;
  // Replaces the printing step, so the click on BtnImprime hands over its parameter lines and no
  // report is produced.
  Rel.Imprime = [&Parametros](TComponent*, int, const std::string&, const std::vector<std::string>& P) {
    Parametros = P;
  };
  DriverPreNotaTcp::Clica(*Rel.BtnImprime);
  // Nothing was typed in the dates or the other filters. An empty date goes out as day zero of
  // TDateTime, 30.12.1899, and a filter without a choice as key 0.
  EXPECT_EQ(Parametros, (std::vector<std::string>{"iFK_Empresas=1", "iCodigoInicial=13", "iCodigoFinal=13",
                                                  "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'",
                                                  "iFK_Entidades=0", "iFK_GradeProduto=0", "iFK_GruposObjetos=0"}));
  // The whole run may raise just the cancel question; a message from the save, the print, the
  // query or the report would add an entry.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja Cancelar a Operação ?"});
}

}  // namespace
