// The pre-invoice query, printing and report forms over a real database,
// driven by keys and clicks: the query's rows, totals and items by the
// selection's filters; the print dialog's ranges on a text layout of purpose
// 12 into a folder queue, a graphic page into a PDF and the e-mail to the
// first pre-invoice's customer; the report's parameter lines and its
// built-in select run with them bound. None of them writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/SelEmissaoPreNota.h"
#include "forms/servicos/SelRelPreNotas.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/LayoutGraficoTeste.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverConPreNota = TDriverSemJanela;

// Companies 1 and 2 (FILIAL) of group 1; customers 10 (ALFA) and 11 (BETA);
// pre-invoices of company 1: 1 of ALFA on 10/03/2026 (services 1.000,00: the
// monthly support 2 x 250,00 and an installation of 500,00; IR 15,00,
// PIS/COFINS/CSLL 46,50, total 938,50) with two titles paid by boleto
// (kind 6), 2 of BETA on 15/04/2026 (an extra support, 300,00 with no
// withholding) and 3 of ALFA cancelled (200,00); 1 of company 2 (50,00).
const std::vector<std::string> PreNotasConsulta{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
    "update EMPRESAS set NOME = 'MATRIZ' where PK = 1",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'ALFA', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (11, 1, 11, 'BETA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (50, 1, 'SRV', 'SERVICOS', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 50, 'SUP', 'SUPORTE', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (52, 50, 'INS', 'INSTALACAO', 'S')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORSERVICO, VALORIR, VALOROUTROSIMP,"
    " VALORTOTAL, CANCELADO) values (101, 1, 10, 1, '2026-03-10', 1000, 15, 46.5, 938.5, 'N')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORSERVICO, VALORIR, VALOROUTROSIMP,"
    " VALORTOTAL, CANCELADO) values (102, 1, 11, 2, '2026-04-15', 300, 0, 0, 300, 'N')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORSERVICO, VALORIR, VALOROUTROSIMP,"
    " VALORTOTAL, CANCELADO) values (103, 1, 10, 3, '2026-04-20', 200, 0, 0, 200, 'S')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, VALORSERVICO, VALORIR, VALOROUTROSIMP,"
    " VALORTOTAL, CANCELADO) values (104, 2, 10, 1, '2026-03-12', 50, 0, 0, 50, 'N')",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (1, 101, 51, 1, 'SUPORTE MENSAL', 2, 250, 500)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (2, 101, 52, 2, 'INSTALACAO DE REDE', 1, 500, 500)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (3, 102, 51, 1, 'Suporte extra', 1, 300, 300)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (4, 103, 51, 1, 'SUPORTE', 1, 200, 200)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (5, 104, 51, 1, 'SUPORTE', 1, 50, 50)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_PRENOTA, FK_ENTIDADES, PAGARRECEBER,"
    " FK_TIPOPAGAMENTORECEBIMENTO, VALORTOTAL) values (201, 1, 101, 10, 'R', 6, 469.25)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_PRENOTA, FK_ENTIDADES, PAGARRECEBER,"
    " FK_TIPOPAGAMENTORECEBIMENTO, VALORTOTAL) values (202, 1, 101, 10, 'R', 6, 469.25)"};

// What every table the forms read holds, to show that none of them writes.
std::string FotografiaPreNotas(TSessaoTelas& S) {
  // The order by inside the derived table gives list() its rows in key order, so that two
  // snapshots of unchanged rows compare equal as text. Pre-invoices are kept one by one, items and
  // titles only as count and sum: the rows inserted above hold 5 items adding up to 1550 and 2
  // titles adding up to 938.50.
  return S.Valor(
             "select list(X, '|') from (select PK || ':' || CODIGO || ':' || VALORTOTAL || ':' || CANCELADO as X"
             " from PRENOTA order by PK)") +
         S.Valor("select count(*) || '/' || sum(VALORTOTAL) from ITENSPRENOTA") +
         S.Valor("select count(*) || '/' || sum(VALORTOTAL) from TITULOPAGARRECEBER");
}

// Fixture of the query tests. SetUp takes a snapshot and TearDown compares it, so each test here
// also proves that nothing was written, without asserting it itself. gtest builds a new fixture
// for each test, so no window handler or row list is carried from one to the next.
class PreNotaConsulta : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(PreNotasConsulta);
    // The companies, customers and products inserted above belong to group 1, and the environment
    // is shared state outside the fixture, so the group is set before the shop's configuration is
    // reloaded.
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
    // Taken last, so that the snapshot already holds the inserted rows; taken earlier, TearDown
    // would report the fixture's own inserts as writes.
    Antes = FotografiaPreNotas(Sessao);
  }
  // gtest runs this even when an assertion of the test body has failed, so a write is still
  // reported then.
  void TearDown() override { EXPECT_EQ(FotografiaPreNotas(Sessao), Antes); }

  // Everything is copied out as text while the windows are open, because the forms are gone by the
  // time Consulta returns.
  struct TResultado {
    std::vector<std::string> PreNotas;  // code:customer:company
    std::vector<std::string> Totais;    // the four edits' texts
    std::string Itens;                  // of the first row
    std::string Caption;
  };

  // The selection opened from the menu, Digita typing on it, then "&Consulta".
  TResultado Consulta(const std::function<void(TCustomForm&)>& Digita = {}) {
    TResultado R;
    // A handler has to be registered before the action that opens its window. This one waits for
    // the selection; the two registered inside it are taken in order by the windows that the
    // confirm button opens, first the waiting one and then the query. All of them run before
    // AbreRotinaNomeada returns, so capturing R by reference holds.
    Janelas.QuandoAbrir([&](TCustomForm& Sel) {
      R.Caption = Sel.Caption();
      if (Digita) Digita(Sel);
      // The waiting window goes on by its timer, which is fired by hand here instead of letting
      // real time pass. A window without a component named Timer is left alone.
      Janelas.QuandoAbrir([](TCustomForm& Espera) {
        if (auto* Timer = DriverConPreNota::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
      });
      Janelas.QuandoAbrir([&](TCustomForm& Con) {
        // The cast to a reference throws std::bad_cast if the second window is not a generic
        // screen, so a change in the order of the windows fails the test instead of reading the
        // wrong form.
        auto& T = dynamic_cast<TTelaGenerica&>(Con);
        R.Caption += "|" + Con.Caption();
        TKvClientDataSet& D = T.DataSet();
        // The walk moves the form's own cursor, the one its grids follow, and leaves it past the
        // last row.
        for (D.First(); !D.Eof(); D.Next())
          R.PreNotas.push_back(D.FieldByName("CODIGO").AsString() + ":" + D.FieldByName("NOME").AsString() + ":" +
                               D.FieldByName("NOMEEMPRESA").AsString());
        // Back to the first row before the items are read, since the expected items are those of
        // the first pre-invoice listed.
        D.First();
        // The totals are read from the edits as the user sees them, not added up again here, so
        // both the sums and their formatting are checked.
        for (const char* Total :
             {"EdCalcTotalServicos", "EdCalcTotalIR", "EdCalcTotalOutrosImp", "EdCalcTotalPreNotas"})
          R.Totais.push_back(dynamic_cast<TCustomEdit&>(ControleDoForm(Con, Total)).Text());
        // The items have no accessor on the screen used here, so their dataset is reached through
        // the grid that shows them. Procura returns a pointer that is used unchecked: the grid's
        // name is part of what the test relies on.
        TClientDataSet& Itens =
            *DriverConPreNota::Procura<TKvDbGrid>(Con, "GrdConItensPreNota")->DataSource()->DataSet();
        // The items dataset may be closed, for instance when no pre-invoice was found. Both the
        // First and the loop ask for Active, so that case gives an empty text, as the row of the
        // cancelled pre-invoice expects.
        if (Itens.Active()) Itens.First();
        for (; Itens.Active() && !Itens.Eof(); Itens.Next())
          R.Itens += Itens.FieldByName("DESCRICAOPRODUTO").AsString() + " " +
                     Itens.FieldByName("QUANTIDADE").DisplayText() + " x " +
                     Itens.FieldByName("VALORUNITARIO").DisplayText() + " = " +
                     Itens.FieldByName("VALORTOTAL").DisplayText() + ";";
        // Escape ends the query, which hands control back to the click on the confirm button
        // below.
        DriverConPreNota::Pressiona(Teclas::VK_ESCAPE);
      });
      // Clicked only after both handlers above are in place, because the windows open within this
      // click.
      DriverConPreNota::Clica(ControleDoForm(Sel, "BtnConfirma"));
      Sel.Close();
    });
    AbreRotinaNomeada("AbreSelConPreNota", nullptr, 0);
    return R;
  }

  // Members are built in this order and destroyed in reverse, so the session with its database
  // outlives the window driver and the message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::string Antes;
};

// Each filter of the selection typed alone: the pre-invoices listed, the
// sums of their services, income tax, PIS/COFINS/CSLL and totals, and the
// first one's items (only those matching the product and description).
TEST_F(PreNotaConsulta, FiltrosDaSelecao) {
  // Worked sums: with nothing typed, services are 1.000,00 + 300,00 = 1.300,00 and totals 938,50 +
  // 300,00 = 1.238,50; the consolidated case adds the 50,00 of company 2, giving 1.350,00 and
  // 1.288,50. The cancelled 200,00 enters no sum. A product or description narrows the items shown
  // but not the amounts: "INS" matches one item of 500,00, yet the services stay at the whole
  // 1.000,00. An empty Digita is a null function, which Consulta skips.
  const struct {
    const char* Caso;
    std::function<void(TCustomForm&)> Digita;
    std::vector<std::string> PreNotas, Totais;
    std::string Itens;
  } Casos[] = {
      {"nada digitado: as da empresa, não canceladas",
       {},
       {"1:ALFA:MATRIZ", "2:BETA:MATRIZ"},
       {"1.300,00", "15,00", "46,50", "1.238,50"},
       "SUPORTE MENSAL 2,000 x 250,00 = 500,00;INSTALACAO DE REDE 1,000 x 500,00 = 500,00;"},
      {"consolidado: as do grupo, com a empresa de cada uma",
       [](TCustomForm& F) { DriverConPreNota::Clica(ControleDoForm(F, "DBCKConsolidado")); },
       {"1:ALFA:MATRIZ", "1:ALFA:FILIAL", "2:BETA:MATRIZ"},
       {"1.350,00", "15,00", "46,50", "1.288,50"},
       "SUPORTE MENSAL 2,000 x 250,00 = 500,00;INSTALACAO DE REDE 1,000 x 500,00 = 500,00;"},
      {"descrição em minúsculas: só os itens que a contêm",
       [](TCustomForm& F) { DigitaNoForm(F, "DBEDDescricaoProduto", "suporte", "DBEDDataInicial"); },
       {"1:ALFA:MATRIZ", "2:BETA:MATRIZ"},
       {"1.300,00", "15,00", "46,50", "1.238,50"},
       "SUPORTE MENSAL 2,000 x 250,00 = 500,00;"},
      {"produto",
       [](TCustomForm& F) { DigitaNoForm(F, "DBLCFK_GradeProduto", "INS", "DBEDDescricaoProduto"); },
       {"1:ALFA:MATRIZ"},
       {"1.000,00", "15,00", "46,50", "938,50"},
       "INSTALACAO DE REDE 1,000 x 500,00 = 500,00;"},
      {"cliente",
       [](TCustomForm& F) { DigitaNoForm(F, "DBLCFK_Entidades", "11", "DBEDDescricaoProduto"); },
       {"2:BETA:MATRIZ"},
       {"300,00", "0,00", "0,00", "300,00"},
       "Suporte extra 1,000 x 300,00 = 300,00;"},
      {"período de abril",
       [](TCustomForm& F) {
         // Dates are typed as digits only, day first: 01042026 is 1 April 2026. The period leaves
         // out pre-invoice 1, of 10 March, and the cancelled one of 20 April stays out although
         // its date fits.
         DigitaNoForm(F, "DBEDDataInicial", "01042026", "DBEDDataFinal");
         DigitaNoForm(F, "DBEDDataFinal", "30042026", "DBEDDescricaoProduto");
       },
       {"2:BETA:MATRIZ"},
       {"300,00", "0,00", "0,00", "300,00"},
       "Suporte extra 1,000 x 300,00 = 300,00;"},
      {"pré nota",
       [](TCustomForm& F) { DigitaNoForm(F, "DBLCFK_PreNota", "2", "DBEDDescricaoProduto"); },
       {"2:BETA:MATRIZ"},
       {"300,00", "0,00", "0,00", "300,00"},
       "Suporte extra 1,000 x 300,00 = 300,00;"},
      {"a cancelada nunca",
       [](TCustomForm& F) { DigitaNoForm(F, "DBLCFK_PreNota", "3", "DBEDDescricaoProduto"); },
       {},
       {"0,00", "0,00", "0,00", "0,00"},
       ""},
  };
  for (const auto& C : Casos) {
    // Adds the case's name to any failure below, since all the cases share the same assertion
    // lines.
    SCOPED_TRACE(C.Caso);
    // Each case opens a selection of its own, so a filter typed in one is not left on the form for
    // the next.
    const TResultado R = Consulta(C.Digita);
    // The two captions joined by a bar show that both the selection and the query were opened, in
    // that order.
    EXPECT_EQ(R.Caption, "Seleção Consulta Pré Notas|ConPreNota");
    EXPECT_EQ(R.PreNotas, C.PreNotas);
    EXPECT_EQ(R.Totais, C.Totais);
    EXPECT_EQ(R.Itens, C.Itens);
  }
}

// "&Pré Nota" and Enter on the grid open the register on the current pre-invoice.
TEST_F(PreNotaConsulta, AbreARegistroDaPreNota) {
  std::vector<std::string> Abertas;
  // Stands in for the routine opener: only the register is intercepted, its key noted and 0
  // returned. The other routines go on to AbreRotinaPorNome, without which the selection and the
  // query of this very test would not open.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    if (Rotina != "AbreCadPreNota") return AbreRotinaPorNome(Rotina, Dono, V);
    Abertas.push_back(std::to_string(std::get<int>(V.at(0))));
    return 0;
  });
  Janelas.QuandoAbrir([&](TCustomForm& Sel) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) {
      if (auto* Timer = DriverConPreNota::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
    });
    Janelas.QuandoAbrir([&](TCustomForm& Con) {
      // Clicked before any move in the grid, so it must open the first row, key 101.
      DriverConPreNota::Clica(ControleDoForm(Con, "BtnPreNota"));
      auto& T = dynamic_cast<TTelaGenerica&>(Con);
      // The keys go to the focused control, and the click above left the focus elsewhere than the
      // grid. Down then moves from ALFA's row to BETA's, and Enter opens key 102.
      T.FocusControl(&T.Grid());
      DriverConPreNota::Pressiona(Teclas::VK_DOWN);
      DriverConPreNota::Pressiona(Teclas::VK_RETURN);
      DriverConPreNota::Pressiona(Teclas::VK_ESCAPE);
    });
    DriverConPreNota::Clica(ControleDoForm(Sel, "BtnConfirma"));
    Sel.Close();
  });
  AbreRotinaNomeada("AbreSelConPreNota", nullptr, 0);
  // The opener is shared by the whole program and the lambda holds a reference to the local
  // Abertas, so the standard one is put back before this test ends.
  DefineAberturaRotinas(AbreRotinaPorNome);
  // These are the primary keys of the pre-invoices, not their codes 1 and 2.
  EXPECT_EQ(Abertas, (std::vector<std::string>{"101", "102"}));
}

// Fixture of the print dialog. Windows are driven through the report environment Amb, which also
// keeps the print folders and the messages shown. The same snapshot check as in the query's
// fixture applies to each test.
class PreNotaEmissao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(PreNotasConsulta);
    Sessao.Executa(
        {"insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
         " values (1, 1, 'epson lx-300', 1, 0)"});
    // The text queue is a folder below Amb.Filas, so a printed job becomes a file the test can
    // read. After the bar comes the name of the printer type inserted just above, here in
    // capitals.
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    // Layout 80 prints the pre-invoice's code, which is what lets the tests tell from a job which
    // pre-invoices were printed and in what order.
    Sessao.Executa(LayoutNumeroTeste(80, EmissaoPreNota.Finalidade, "P.CODIGO"));
    RecarregaConfiguracaoLoja();
    Antes = FotografiaPreNotas(Sessao);
  }
  void TearDown() override { EXPECT_EQ(FotografiaPreNotas(Sessao), Antes); }

  // A click on the box's edit, its text typed over, then Tab.
  static void Digita(TWinControl& Caixa, const std::string& Texto) {
    // A lookup box keeps its text in an inner edit, so that is what gets the click and the
    // selection; the other boxes are edits themselves, and a control of another kind makes the
    // cast throw. Selecting all first matters because the range boxes may open already filled:
    // without it the digits typed would join the old ones.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Caixa)) {
      DriverConPreNota::Clica(*Combo->Edit());
      Combo->Edit()->SelectAll();
    } else {
      DriverConPreNota::Clica(Caixa);
      dynamic_cast<TCustomEdit&>(Caixa).SelectAll();
    }
    DriverConPreNota::Digita(Texto);
    DriverConPreNota::Pressiona(Teclas::VK_TAB);
  }

  // The session is built first and destroyed last, so the database is still there while the report
  // environment is taken down.
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  std::string Antes;
};

// The ranges typed (and the pre-invoice the register opens it on) printed
// on the layout with their titles: a cancelled pre-invoice is printed by
// its code, one with two titles of the kind of payment chosen once.
TEST_F(PreNotaEmissao, FaixasImpressasComSeusTitulos) {
  // Pk 0 opens the dialog as from the menu, another value on that pre-invoice. The title follows
  // the range of codes, not what the other filters leave: April prints "2 3" and boleto only "1",
  // both under "Pré-Nota  1 a 3". When both ends are the same code, the title shows it once, as in
  // "Pré-Nota  2".
  const struct {
    const char* Caso;
    int Pk;
    std::function<void(TSelEmissaoDocumentoVenda&)> Digita;
    const char *Impressos, *Titulo;
  } Casos[] = {
      {"de 1 a 3, a cancelada também", 0,
       [](TSelEmissaoDocumentoVenda& D) {
         Digita(*D.DbLCBCodigoInicial, "1");
         Digita(*D.DbLCBCodigoFinal, "3");
       },
       "1 2 3", "Pré-Nota  1 a 3"},
      {"a do registro", 102, [](TSelEmissaoDocumentoVenda&) {}, "2", "Pré-Nota  2"},
      {"do menu, nada digitado: da primeira à última", 0, [](TSelEmissaoDocumentoVenda&) {}, "1 2 3",
       "Pré-Nota  1 a 3"},
      {"emitidas em abril", 0,
       [](TSelEmissaoDocumentoVenda& D) {
         // The codes alone would let 1, 2 and 3 through; the issue dates then drop 1, of 10 March,
         // and keep 2 and 3, of 15 and 20 April.
         Digita(*D.DbLCBCodigoInicial, "1");
         Digita(*D.DbLCBCodigoFinal, "3");
         Digita(*D.EDEmissaoInicial, "01042026");
         Digita(*D.EDEmissaoFinal, "30042026");
       },
       "2 3", "Pré-Nota  1 a 3"},
      {"pagas por boleto, uma vez cada", 0,
       [](TSelEmissaoDocumentoVenda& D) {
         // Titles 201 and 202 both belong to pre-invoice 1 and both have kind 6, so a plain join
         // with the titles would give "1 1" instead of the expected "1".
         Digita(*D.DbLCBCodigoInicial, "1");
         Digita(*D.DbLCBCodigoFinal, "3");
         Digita(*D.DbLCBTipoPagamento, "6");
       },
       "1", "Pré-Nota  1 a 3"},
  };
  // Counts the jobs over the whole table, because all the cases print into the same folder: the
  // first case reads job 1, the second job 2. This holds only while each case prints exactly one
  // job.
  int Trabalho = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Titulo, Caption;
    bool Sequencia = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      Caption = D.Caption();
      Sequencia = D.CBEmiteSequencia->Checked();
      // The layout is chosen before the case types its ranges, and the state of the sequence box
      // is read before anything is typed, as the dialog opened with it.
      Digita(*D.DbLCBConfiguracao, "80");
      C.Digita(D);
      // Prepares the answer to the print settings window, which opens within the click on the next
      // line; registered later, nothing would answer it.
      Amb.Configura();
      DriverConPreNota::Clica(*D.BtnImprime);
      // Read while the dialog still exists; the exit button below ends it.
      Titulo = D.Titulo();
      DriverConPreNota::Clica(*D.BtnSair);
    });
    AbreSelEmissaoPreNota(nullptr, C.Pk);
    EXPECT_EQ(Caption, "Emissão de Pré-Nota");
    EXPECT_TRUE(Sequencia);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(++Trabalho)), C.Impressos);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

// The range 1 to 2 on a graphic layout into a PDF: each pre-invoice on its
// page with its number and its total (938,50 and 300,00).
TEST_F(PreNotaEmissao, FaixaEmPdf) {
  // Three elements: a fixed text, the code and the total. The first two share the position 20 and
  // so come out on one line of the page's text, while the total at 30 makes the second line, which
  // gives "PRE-NOTA 1" and then "938,50".
  Sessao.Executa(LayoutGraficoTeste(81, 1, EmissaoPreNota.Finalidade, "PRE-NOTA GRAFICA",
                                    {{1, "", "PRE-NOTA", 20, 20},
                                     {1, "P.CODIGO", "", 20, 60},
                                     {1, "P.VALORTOTAL", "", 30, 60, "INTEIROS = 6, DECIMAIS = 2"}}));
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "PreNotas.pdf";
  // The report extension belongs to the shared environment, so the former value is kept to be put
  // back after printing.
  const std::string Extensao = KvAmbiente().ExtensaoRelatorio();
  KvAmbiente().AtribuiExtensaoRelatorio("PDF");
  std::string Titulo;
  bool Grafico = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    Digita(*D.DbLCBConfiguracao, "81");
    // Read right after layout 81 is chosen, to show that the choice alone ticks the graphic box.
    Grafico = D.CBFormularioGrafico->Checked();
    Digita(*D.DbLCBCodigoInicial, "1");
    Digita(*D.DbLCBCodigoFinal, "2");
    // A click flips a check box, so each one is clicked only when it is not yet in the wanted
    // state: file on, preview off. The outcome then doesn't depend on the settings the window
    // opens with.
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverConPreNota::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverConPreNota::Clica(*Config.CKVisualizar);
    });
    // Gives the path for the file to be saved. Like the settings above, it has to be in place
    // before the print click.
    Amb.SalvaComo(Pdf);
    DriverConPreNota::Clica(*D.BtnImprime);
    Titulo = D.Titulo();
    DriverConPreNota::Clica(*D.BtnSair);
  });
  AbreSelEmissaoPreNota(nullptr, 0);
  // Restored before the assertions, because a failed ASSERT leaves the test at once and would skip
  // anything after it.
  KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
  EXPECT_TRUE(Grafico);
  EXPECT_EQ(Titulo, "Pré-Nota  1 a 2");
  // The streamed message is evaluated only when the check fails, that is, when there is at least
  // one message, so front() is never called on an empty list.
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  // An ASSERT and not an EXPECT, since the page texts below can't be read without the file.
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(TextoPaginaPdf(Pdf, 1), "PRE-NOTA 1\n938,50\n");
  EXPECT_EQ(TextoPaginaPdf(Pdf, 2), "PRE-NOTA 2\n300,00\n");
}

// "Formulário Gráfico" follows the configuration chosen, and the box's extra
// button opens the text or the graphic layout editor on it for the
// pre-invoice's document kind 11.
TEST_F(PreNotaEmissao, EditorDoLayoutDaPreNota) {
  Sessao.Executa(
      LayoutGraficoTeste(81, 1, EmissaoPreNota.Finalidade, "PRE-NOTA GRAFICA", {{1, "", "PRE-NOTA", 20, 20}}));
  std::vector<std::string> Abertas;
  // This opener passes nothing on: the dialog is opened by a direct call, so the layout editors
  // are the only routines expected, and they are only noted as name, document kind and layout.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))) + " " +
                      std::to_string(std::get<int>(V.at(1))));
    return 0;
  });
  std::vector<bool> Grafico;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    // Text layout first, graphic one second, in the same open dialog: the box must go from
    // unticked to ticked, and the extra button must choose its editor by the layout on show at
    // that moment.
    for (const char* Configuracao : {"80", "81"}) {
      Digita(*D.DbLCBConfiguracao, Configuracao);
      Grafico.push_back(D.CBFormularioGrafico->Checked());
      D.DbLCBConfiguracao->ClickBtnAdicional();
    }
    DriverConPreNota::Clica(*D.BtnSair);
  });
  AbreSelEmissaoPreNota(nullptr, 0);
  // Put back before Abertas, which the lambda refers to, goes out of scope.
  DefineAberturaRotinas(AbreRotinaPorNome);
  EXPECT_EQ(Grafico, (std::vector<bool>{false, true}));
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadConfiguracaoFormularios 11 80",
                                               "AbreCadConfigFormulariosGrafica 11 81"}));
}

// By e-mail, to the tests' fake SMTP: the e-mail selection is asked for the
// first pre-invoice's customer, its answer is the recipient, and the
// printed pre-invoice is attached.
TEST_F(PreNotaEmissao, EmailParaClienteDaPrimeira) {
  // Started before the configuration row is written, because that row needs the port the fake
  // server listens on.
  TSmtpFalso Smtp;
  // Matching on PK updates the configuration row if it is there and inserts it if not. The
  // password is stored encrypted with the password key set, and SSL and TLS are off, so the talk
  // with the local server is in plain SMTP.
  Sessao.Executa(
      {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
       " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
       " '127.0.0.1', 'conta', '" +
       CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
       ", 'N', 'N') matching (PK)"});
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  // The hook and EnviaEmail take the same values in a different order: the subject comes last in
  // the first and fourth in the second. Nearly all of them are strings, so a swapped pair would
  // still compile. The former sender is kept to be installed again afterwards.
  const TEnviaEmail Anterior =
      InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                           const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  std::vector<std::string> Selecoes;
  // This kind of opener gets the values by non-const reference, so a routine can answer through
  // them: the e-mail selection is replaced by one that writes the recipient into the third value
  // and returns 1. Other routines go on as usual.
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))) + " " + std::to_string(std::get<int>(V.at(1))));
    // The answer ends in a semicolon, as a list of addresses; the message must still arrive with
    // exactly one recipient.
    V.at(2) = std::string("beta@cliente.com.br;");
    return 1;
  });
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    Digita(*D.DbLCBConfiguracao, "80");
    // Registered inside the dialog's handler and before the e-mail click, because the sending
    // window opens within that click.
    Amb.Driver.QuandoAbrir(
        [](TCustomForm& F) { DriverConPreNota::Clica(*dynamic_cast<TLibEmailDireto&>(F).BtnEnviar); });
    DriverConPreNota::Clica(*D.BtnEMail);
    DriverConPreNota::Clica(*D.BtnSair);
  });
  AbreSelEmissaoPreNota(nullptr, 102);
  // Sender, ini setting and opener are all shared beyond this test, so the three are put back
  // before the first assertion that could leave it.
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  // Pre-invoice 102 is BETA's, so the selection is asked for customer key 11; the other customer,
  // 10, would mean the wrong pre-invoice was taken.
  EXPECT_EQ(Selecoes, std::vector<std::string>{"11 0"});
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  // Stops here if the count is off, since the lines below index the first message.
  ASSERT_EQ(Recebidas.size(), 1u);
  EXPECT_EQ(Recebidas[0].Para, std::vector<std::string>{"beta@cliente.com.br"});
  // The subject "Pré-Nota  2" in base64.
  EXPECT_NE(Recebidas[0].Dados.find("Subject: =?UTF-8?B?UHLDqS1Ob3RhICAy?="), std::string::npos);
  EXPECT_NE(Recebidas[0].Dados.find("application/pdf"), std::string::npos);
}

// Fixture of the report selection. The form is created directly by the tests and its print hook
// replaced, so what it hands to the generator can be caught and then run against the same database
// by Relatorio.
class SelRelPreNotasTeste : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(PreNotasConsulta); }

  static void Digita(TSelRelPreNotas& F, TWinControl& Controle, const std::string& Texto) {
    F.FocusControl(&Controle);
    // A lookup box and a plain edit select their text by different calls; either way the text
    // typed next replaces what the box held, such as the range the form opens with.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Controle))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    // Moving the focus away makes the control lose it, as when the user leaves the field, so the
    // value typed is settled before the next step.
    F.FocusControl(F.BtnImprime);
  }

  // The built-in report's codes and totals over the lines, bound as the generator binds them.
  std::vector<std::string> Relatorio(const std::vector<std::string>& Parametros) {
    TParams Params;
    // Turns the "name=value" lines into typed parameters and gives back the select to run. The
    // select is the one stored under 2601, the same number the tests type as the layout.
    const std::string Sql = LigaParametrosRelatorio(
        Sessao.Valor("select TEXTOSQL from SELECTSRELATORIOS where PK = 2601"), Parametros, Params);
    TKvQuery Q;
    Q.SetDatabase(&Sessao.Banco());
    // The stored select is wrapped as a derived table to fix the order of the rows and to turn the
    // amounts into text in the database, which is why they are expected as "61.50", with a point.
    Q.SetSQLText(
        "select CODIGO, CLIENTE, cast(RETENCOES as varchar(20)) as RETENCOES,"
        " cast(VALORTOTAL as varchar(20)) as VALORTOTAL from (" +
        Sql + ") order by CODIGO");
    // The query has its parameters only once its SQL is set, so this comes after SetSQLText.
    // Values are matched by name, not position, and a line the select doesn't use is simply not
    // copied.
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (const TParam* P = Params.FindParam(Q.Params()[I].Name())) Q.Params()[I].SetValue(P->Value);
    std::vector<std::string> R;
    for (Q.Open(); !Q.Eof(); Q.Next())
      R.push_back(ValorParaTexto(Q.FieldByName("CODIGO")) + " " + ValorParaTexto(Q.FieldByName("CLIENTE")) + " " +
                  ValorParaTexto(Q.FieldByName("RETENCOES")) + " " + ValorParaTexto(Q.FieldByName("VALORTOTAL")));
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The layout, the title and the parameter lines handed to the report
// generator, and the built-in select's rows with them bound.
TEST_F(SelRelPreNotasTeste, FiltrosEntreguesAoGeradorEAoSelect) {
  // Builds the eight lines a case expects. They are compared as a whole vector, so their order
  // counts as well as their text. Company and code range are fixed, because every case types 1 to
  // 3.
  const auto Linhas = [](const char* Inicial, const char* Final, const char* Cliente, const char* Produto) {
    return std::vector<std::string>{"iFK_Empresas=1",
                                    "iCodigoInicial=1",
                                    "iCodigoFinal=3",
                                    std::string("dEmissaoInicial='") + Inicial + "'",
                                    std::string("dEmissaoFinal='") + Final + "'",
                                    std::string("iFK_Entidades=") + Cliente,
                                    std::string("iFK_GradeProduto=") + Produto,
                                    "iFK_GruposObjetos=0"};
  };
  // An empty date goes out as 30.12.1899, day zero of a TDateTime, and an empty box as 0; the
  // first case shows that the select then filters by neither. Withholdings are 15.00 + 46.50 =
  // 61.50 for pre-invoice 1. The cancelled pre-invoice 3 is listed here, unlike in the query.
  const struct {
    const char* Caso;
    std::function<void(TSelRelPreNotas&)> Preenche;
    std::string Titulo;
    std::vector<std::string> Parametros, Relatorio;
  } Casos[] = {
      {"sem datas",
       [](TSelRelPreNotas&) {},
       "Pré Notas",
       Linhas("30.12.1899", "30.12.1899", "0", "0"),
       {"1 ALFA 61.50 938.50", "2 BETA 0.00 300.00", "3 ALFA 0.00 200.00"}},
      {"em março",
       [](TSelRelPreNotas& F) {
         // Only with dates typed does the title gain its "Emissão" part; the same dates reach the
         // generator with points, as 01.03.2026.
         Digita(F, *F.EDEmissaoInicial, "01032026");
         Digita(F, *F.EDEmissaoFinal, "31032026");
       },
       "Pré Notas Emissão: 01/03/2026 a 31/03/2026",
       Linhas("01.03.2026", "31.03.2026", "0", "0"),
       {"1 ALFA 61.50 938.50"}},
      {"cliente e produto",
       [](TSelRelPreNotas& F) {
         // The product is typed by its code SUP but handed over as its key 51. Pre-invoice 2 has
         // that product too and is left out by the customer; pre-invoice 1 keeps its whole total
         // of 938.50, though only one of its items matches.
         Digita(F, *F.DBLCBCliente, "10");
         Digita(F, *F.DbLCBProduto, "SUP");
       },
       "Pré Notas",
       Linhas("30.12.1899", "30.12.1899", "10", "51"),
       {"1 ALFA 61.50 938.50", "3 ALFA 0.00 200.00"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TSelRelPreNotas F(nullptr);
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    EXPECT_EQ(F.Caption(), "Selecão para Relatório de Contratos");
    Digita(F, *F.DBLCBPreNotaInicial, "1");
    Digita(F, *F.DBLCBPreNotaFinal, "3");
    C.Preenche(F);
    Digita(F, *F.DBLCConfiguracao, "2601");
    // A value no layout has, so the check below fails if the print hook is never called.
    int Layout = -1;
    std::string Titulo;
    std::vector<std::string> Parametros;
    // Replaces the generator, so nothing is printed. The lambda refers to locals of this turn of
    // the loop, and so does the form that holds it, which is destroyed in the same turn.
    F.Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      Layout = L;
      Titulo = T;
      Parametros = P;
    };
    TDriverSemJanela::Clica(*F.BtnImprime);
    EXPECT_EQ(Layout, 2601);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(Parametros, C.Parametros);
    // Runs the select with the lines the form really handed over, not with the expected ones, so
    // the form's parameter names and those of the select are proved to agree.
    EXPECT_EQ(Relatorio(Parametros), C.Relatorio);
  }
}

// The range opens on the first and the last pre-invoice of the company;
// without a layout nothing is printed.
TEST_F(SelRelPreNotasTeste, FaixaInteiraEConfiguracaoObrigatoria) {
  TSelRelPreNotas F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  // The last code is 3 although that pre-invoice is cancelled: the range takes in cancelled ones
  // too.
  EXPECT_EQ(F.DBLCBPreNotaInicial->LeText(), "1");
  EXPECT_EQ(F.DBLCBPreNotaFinal->LeText(), "3");
  bool Imprimiu = false;
  F.Imprime = [&Imprimiu](TComponent*, int, const std::string&, const std::vector<std::string>&) { Imprimiu = true; };
  // No layout has been chosen at this point, so the click must end in the message checked below
  // and leave the hook uncalled.
  TDriverSemJanela::Clica(*F.BtnImprime);
  EXPECT_FALSE(Imprimiu);
  // Guards the back() on the next line, which is undefined on an empty list.
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento Obrigatório.");
}

}  // namespace

namespace {

// The demonstration's pre-invoice 1 opened on its register: the totals it
// was seeded with, worked by hand on 1.050,00 of services; a discount of
// 10 % typed takes 105,00 off its 848,92 (743,92), every withholding kept.
TEST(PreNotaDemonstracao, TotaisDaPreNotaConferemComOsDoRegistro) {
  TSessaoTelas Sessao;
  Sessao.CarregaDemonstracao();
  // Comes after the demonstration data is loaded, so that the configuration is read from it.
  RecarregaConfiguracaoLoja();
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The key is looked up by company and code, since the demonstration data gives it. If there were
  // no such pre-invoice, stoi would throw on the empty text and end the test here.
  const int Pk = std::stoi(Sessao.Valor("select PK from PRENOTA where FK_EMPRESAS = 1 and CODIGO = 1"));
  // Declared after the session, so the screen is destroyed while the database is still open.
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadPreNota").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(Pk));
  Tela->Show();
  // Reads the fields anew at each call, so it serves both before and after the discount. The
  // amounts are taken as exact decimals, free of floating-point rounding.
  const auto Totais = [&Tela] {
    std::vector<std::string> V;
    for (const char* C : {"VALORSERVICO", "VALORISS", "VALORINSS", "VALORIR", "VALORPIS", "VALORCOFINS", "VALORCSLL",
                          "VALOROUTROSIMP", "VALORTOTAL"})
      V.push_back(Tela->DataSet().FieldByName(C).AsBCD().ParaTexto());
    return V;
  };
  // On 1050.00: ISS 21.00 is 2 %, INSS 115.50 is 11 %, IR 15.75 is 1.5 %, PIS 6.825 rounds up to
  // 6.83, COFINS 31.50 is 3 % and CSLL 10.50 is 1 %. The last three add up to 48.83, and 1050.00 -
  // 21.00 - 115.50 - 15.75 - 48.83 = 848.92.
  const std::vector<std::string> Semeados{"1050.00", "21.00", "115.50", "15.75", "6.83",
                                          "31.50",   "10.50", "48.83",  "848.92"};
  EXPECT_EQ(Totais(), Semeados);
  // The register opens for viewing; the change button puts it into editing before the discount is
  // typed.
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnAltera"));
  DigitaNoForm(*Tela, "DBEDPERCENTUALDESCONTO", "10", "DBEDPERCENTUALISS");
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORDESCONTO").AsBCD().ParaTexto(), "105.00");
  // Only the last value changes: the withholdings stay computed on 1050.00, not on the 945.00 left
  // after the discount, so the total falls by exactly 105.00.
  std::vector<std::string> ComDesconto = Semeados;
  ComDesconto.back() = "743.92";
  EXPECT_EQ(Totais(), ComDesconto);
  // No message was shown on the way, so the discount was accepted without a warning or a question.
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
