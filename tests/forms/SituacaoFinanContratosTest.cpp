// The contracts' financial situation over a real database, driven by keys
// and clicks: each installment counted as overdue, open, paid or
// renegotiated, cancelled and lost, worked by hand; the query's customers,
// contracts and installments reached through the contract's titles,
// pre-invoices and invoices, each once, with the four totals; the filters
// of the titles; and the report selection's layout, title and parameter
// lines.
#include "forms/servicos/ConSituacaoFinanContratos.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/SelRelSituacaoFinanContratos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverSituacao = TDriverSemJanela;

// Amounts are built from decimal text, so the cents do not pass through a binary floating-point
// value.
TDecimal ValorSituacao(const char* Texto) { return TDecimal::DeTexto(Texto); }

// The base date is fixed and passed in, so the cases do not depend on the day the test runs. They
// cover both sides of the due date: an installment due on the base date is still open, and one due
// the day before is overdue.
TEST(ValoresParcelaContrato, CadaParcelaContaNoSeuTotal) {
  const TDateTime Hoje = EncodeDate(2026, 5, 20);
  // In each row the four expected amounts add up to Total. Partly paid, 300.00 with 100.00 still
  // open splits into 200.00 settled and 100.00 that is open or overdue by its date. For statuses
  // 7, 8 and 9 the whole total goes to Outros whatever is open: the loss of 90.00 with 40.00 open
  // counts 90.00 there and nothing as settled.
  const struct {
    const char* Caso;
    int Status;
    const char *Total, *Aberto;
    TDateTime Vencimento;
    const char *EmAberto, *Liquidado, *Atraso, *Outros;
  } Casos[] = {
      {"aberta, vence hoje: em aberto", 1, "200.00", "200.00", Hoje, "200.00", "0.00", "0.00", "0.00"},
      {"aberta, venceu ontem: em atraso", 1, "300.00", "300.00", Hoje - 1, "0.00", "0.00", "300.00", "0.00"},
      {"paga parte, venceu ontem: 200 liquidados, 100 em atraso", 10, "300.00", "100.00", Hoje - 1, "0.00",
       "200.00", "100.00", "0.00"},
      {"paga parte, vence amanhã", 10, "300.00", "100.00", Hoje + 1, "100.00", "200.00", "0.00", "0.00"},
      {"baixada", 11, "500.00", "0.00", Hoje - 30, "0.00", "500.00", "0.00", "0.00"},
      {"renegociada (7)", 7, "80.00", "80.00", Hoje + 5, "0.00", "0.00", "0.00", "80.00"},
      {"cancelada vencida (8): só o total em outros", 8, "150.00", "150.00", Hoje - 5, "0.00", "0.00", "0.00",
       "150.00"},
      {"perda (9) paga em parte", 9, "90.00", "40.00", Hoje - 2, "0.00", "0.00", "0.00", "90.00"},
  };
  for (const auto& C : Casos) {
    // Names the case in a failure message, since the expectations below are shared by the whole
    // table.
    SCOPED_TRACE(C.Caso);
    const TValoresParcelaContrato V =
        ValoresParcelaContrato(C.Status, ValorSituacao(C.Total), ValorSituacao(C.Aberto), C.Vencimento, Hoje);
    // The amounts are compared as text, so the two decimal places are checked along with the
    // value: a zero must read "0.00".
    EXPECT_EQ(V.EmAberto.ParaTexto(), C.EmAberto);
    EXPECT_EQ(V.Liquidado.ParaTexto(), C.Liquidado);
    EXPECT_EQ(V.Atraso.ParaTexto(), C.Atraso);
    EXPECT_EQ(V.Outros.ParaTexto(), C.Outros);
  }
}

// Customers 10 (contracts 1 and 2) and 11 (none); contract 1 has items 11
// and 12. Receivable installments, by due date: D1 of its own title, paid
// (500.00, 30 days ago, emitted 40 days ago); D4 of its own title, cancelled
// (150.00, 5 days ago, emitted 5 days ago); D2 of pre-invoice 5 holding both
// items (300.00 open, yesterday, emitted 20 days ago); D5 of its own title,
// 200.00 of 300.00 paid (yesterday, emitted 15 days ago); D3 of invoice 7
// holding item 11 (200.00 open, today, emitted 10 days ago). Contract 2: D6,
// 999.00 open, due tomorrow. A payable title naming contract 1 is not listed.
const std::vector<std::string> TitulosContratos{
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FK_GRUPOEMPRESAS)"
    " values (10, 10, 'CONSTRUTORA', 'CONSTR', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'SEM CONTRATO', 'S', 1)",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO)"
    " values (1, 1, 10, 1, 'MANUTENCAO', current_date - 60)",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO)"
    " values (2, 1, 10, 2, 'ALUGUEL', current_date - 60)",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE) values (11, 1, 'VISITA', 1)",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE) values (12, 1, 'PECAS', 1)",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE) values (21, 2, 'SALA', 1)",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES) values (5, 1, 10)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_ITENSCONTRATO, CODIGOITEM) values (51, 5, 11, 1)",
    "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_ITENSCONTRATO, CODIGOITEM) values (52, 5, 12, 2)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (7, 1, 70)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_ITENSCONTRATO) values (71, 7, 11)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_CONTRATOS, DATAEMISSAO,"
    " DESCRICAOHISTORICO) values (101, 1, 10, 'R', 1, current_date - 40, 'MENSALIDADE PAGA')",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_PRENOTA, DATAEMISSAO)"
    " values (102, 1, 10, 'R', 5, current_date - 20)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_NOTAFISCALSAIDA, DATAEMISSAO)"
    " values (103, 1, 10, 'R', 7, current_date - 10)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_CONTRATOS, DATAEMISSAO)"
    " values (104, 1, 10, 'R', 1, current_date - 5)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_CONTRATOS, DATAEMISSAO)"
    " values (105, 1, 10, 'R', 1, current_date - 15)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_CONTRATOS, DATAEMISSAO)"
    " values (106, 1, 10, 'R', 2, current_date - 3)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, FK_CONTRATOS, DATAEMISSAO)"
    " values (107, 1, 10, 'P', 1, current_date - 3)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (201, 101, 'D1', 500, 0, current_date - 30)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (202, 102, 'D2', 300, 300, current_date - 1)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (203, 103, 'D3', 200, 200, current_date)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (204, 104, 'D4', 150, 150, current_date - 5)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (205, 105, 'D5', 300, 100, current_date - 1)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (206, 106, 'D6', 999, 999, current_date + 1)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DOCUMENTOPARCELA, VALORTOTAL, VALOREMABERTOPARCELA,"
    " DATAVENCIMENTO) values (207, 107, 'P1', 50, 50, current_date)",
    "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
    " values (204, 8, current_date - 2)",
    "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
    " values (205, 10, current_date - 2)",
    "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)"
    " values (9027, 27, 9027, 'CONTRATOS', 'select 1 from RDB$DATABASE')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (2701, 9027, 2701,"
    " 'SITUACAO')"};

// Lists the document numbers in the dataset's own order, so callers check the sorting too. It
// moves the cursor and ends on the first row, which the consultation test relies on when it reads
// the history of the current installment.
std::vector<std::string> Documentos(TClientDataSet& D) {
  std::vector<std::string> R;
  for (D.First(); D.Active() && !D.Eof(); D.Next()) R.push_back(D.FieldByName("DOCUMENTOPARCELA").AsString());
  D.First();
  return R;
}

// Each test gets a new fixture, and with it its own session. Sessao is declared first, so it is
// logged in before the window driver and the interaction script are built and outlives both.
class SituacaoFinanContratos : public ::testing::Test {
protected:
  // The rows are written after the login, straight to the server's database, and before a screen
  // opens. Their dates are relative to the database's current date, so the overdue and open cases
  // hold on whatever day the test runs.
  void SetUp() override { Sessao.Executa(TitulosContratos); }

  // Handles the waiting window by firing its timer directly, so the test need not let real time
  // pass. A window without that timer is left alone.
  static void DisparaEspera(TCustomForm& Espera) {
    if (auto* Timer = DriverSituacao::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
  }
  // The cast is to a reference, so a control of another type throws std::bad_cast instead of
  // giving an empty total.
  static std::string Total(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(ControleDoForm(F, Nome)).Text();
  }
  // Gives the dataset behind a grid, which lets the tests read its rows without going through
  // painted cells. The grid must exist and be bound to a dataset, as the pointers are followed
  // unchecked.
  static TClientDataSet& DadosDaGrade(TCustomForm& F, const char* Nome) {
    return *DriverSituacao::Procura<TKvDbGrid>(F, Nome)->DataSource()->DataSet();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Opened from the menu without filters: the one customer with contracts,
// its two contracts and the first one's five installments (D2 once for two
// items of the pre-invoice), the totals; Down on the contracts moves to the
// second's.
TEST_F(SituacaoFinanContratos, ConsultaMostraFaturadoEPago) {
  std::vector<std::string> Clientes, Contratos, Parcelas, Totais, Parcelas2, Totais2;
  std::string Historico;
  // The handlers are nested in the order in which the windows appear: the selection, then the
  // waiting window, then the consultation. The last two are registered before the click on
  // BtnConfirma that leads to them. Results are copied into the outer variables because the
  // windows are gone when the expectations run.
  Janelas.QuandoAbrir([&](TCustomForm& Sel) {
    Janelas.QuandoAbrir(DisparaEspera);
    Janelas.QuandoAbrir([&](TCustomForm& Con) {
      TKvClientDataSet& C = dynamic_cast<TTelaGenerica&>(Con).DataSet();
      for (C.First(); !C.Eof(); C.Next()) Clientes.push_back(C.FieldByName("NOME").AsString());
      C.First();
      TClientDataSet& K = DadosDaGrade(Con, "GrdContratosDoCliente");
      for (K.First(); !K.Eof(); K.Next()) Contratos.push_back(K.FieldByName("CODIGO").AsString());
      // The walk above leaves the cursor on contract 2, and the installments follow the current
      // contract. Without going back to the first row, the next line would read D6 rather than
      // contract 1's five.
      K.First();
      Parcelas = Documentos(DadosDaGrade(Con, "GrdContasReceberContrato"));
      // Documentos has put the installments back on the first row, D1, so this is the history of
      // D1's title.
      Historico = dynamic_cast<TCustomEdit&>(ControleDoForm(Con, "DBMMDescricaoHistorico")).Text();
      for (const char* T : {"EdTotalAtraso", "EdTotalEmAberto", "EdTotalLiquidado", "EdTotalOutros"})
        Totais.push_back(Total(Con, T));
      // The click gives the contracts grid the focus, so that the Down key moves its row and not
      // another control's.
      DriverSituacao::Clica(ControleDoForm(Con, "GrdContratosDoCliente"));
      DriverSituacao::Pressiona(Teclas::VK_DOWN);
      Parcelas2 = Documentos(DadosDaGrade(Con, "GrdContasReceberContrato"));
      for (const char* T : {"EdTotalAtraso", "EdTotalEmAberto", "EdTotalLiquidado", "EdTotalOutros"})
        Totais2.push_back(Total(Con, T));
      // Escape closes the consultation, so that control returns to the selection's handler, which
      // closes its own window.
      DriverSituacao::Pressiona(Teclas::VK_ESCAPE);
    });
    DriverSituacao::Clica(ControleDoForm(Sel, "BtnConfirma"));
    Sel.Close();
  });
  AbreRotinaNomeada("AbreSelConSituacaoFinanContratos", nullptr, 0);
  EXPECT_EQ(Clientes, (std::vector<std::string>{"CONSTRUTORA"}));
  EXPECT_EQ(Contratos, (std::vector<std::string>{"1", "2"}));
  // The order is by due date: D1 was due 30 days ago, D4 5 days ago, D2 and D5 yesterday, D3
  // today. D2 appears once although two items of its pre-invoice belong to the contract, and the
  // payable P1 is absent.
  EXPECT_EQ(Parcelas, (std::vector<std::string>{"D1", "D4", "D2", "D5", "D3"}));
  EXPECT_EQ(Historico, "MENSALIDADE PAGA");
  // Overdue 300.00 + 100.00, open 200.00, paid 500.00 + 200.00, cancelled 150.00.
  EXPECT_EQ(Totais, (std::vector<std::string>{"400,00", "200,00", "700,00", "150,00"}));
  EXPECT_EQ(Parcelas2, (std::vector<std::string>{"D6"}));
  // D6 is due tomorrow, so its 999.00 is open and not overdue. The other three totals must fall to
  // zero, which shows that they were worked out again for the second contract and not added to the
  // first's.
  EXPECT_EQ(Totais2, (std::vector<std::string>{"0,00", "999,00", "0,00", "0,00"}));
}

// Opens the consultation directly, without the selection window, and checks which installments of
// contract 1 remain under each filter. D6 is missing even where its dates would fit, because it
// belongs to contract 2 and the grid shows the current contract.
TEST_F(SituacaoFinanContratos, FiltrosDosTitulos) {
  // Gives a day relative to the client's date, while the rows were dated by the database, so both
  // must agree on what today is.
  const auto Dia = [](int Dias) { return Date() + Dias; };
  // A zero date or status leaves that filter out. With a first emission of 15 days ago, D4 (5
  // days), D5 (15) and D3 (10) stay, while D1 (40) and D2 (20) go. From 20 to 10 days ago both
  // ends count, so D2 and D3 stay at the edges. Status 11 finds D1 though the inserted rows give
  // it no history entry, only an open amount of zero.
  const struct {
    const char* Caso;
    TDateTime VctoFinal, VctoInicial, EmissaoFinal, EmissaoInicial;
    int Status;
    std::vector<std::string> Documentos;
  } Casos[] = {
      {"só a primeira emissão: desde ela", 0, 0, 0, Dia(-15), 0, {"D4", "D5", "D3"}},
      {"as duas emissões, ambos os dias", 0, 0, Dia(-10), Dia(-20), 0, {"D2", "D5", "D3"}},
      {"vencidas ontem", Dia(-1), Dia(-1), 0, 0, 0, {"D2", "D5"}},
      {"status cancelado", 0, 0, 0, 0, 8, {"D4"}},
      {"status baixado", 0, 0, 0, 0, 11, {"D1"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<std::string> Lidos;
    // The waiting window comes first here too, so its handler is registered before the
    // consultation's.
    Janelas.QuandoAbrir(DisparaEspera);
    Janelas.QuandoAbrir([&](TCustomForm& Con) {
      Lidos = Documentos(DadosDaGrade(Con, "GrdContasReceberContrato"));
      DriverSituacao::Pressiona(Teclas::VK_ESCAPE);
    });
    // The final date of each period comes before the initial one, as in the struct's fields.
    // Swapping them would still compile, since both have the same type.
    AbreConSituacaoFinanContratos(nullptr, 10, 0, C.VctoFinal, C.VctoInicial, C.EmissaoFinal, C.EmissaoInicial, 0, 0,
                                  0, 0, C.Status, 1);
    EXPECT_EQ(Lidos, C.Documentos);
  }
}

// Holds what the selection passes to printing. The starting values differ from those expected, so
// a selection that never prints fails the comparison instead of passing on leftovers.
struct TChamadaRelSituacao {
  int Layout = -1;
  std::string Titulo = "nenhuma";
  std::vector<std::string> Parametros;
};

TEST_F(SituacaoFinanContratos, RelatorioEntregaLayoutTituloELinhas) {
  // The same day is needed in two forms: with slashes as it is typed and shown in the title, and
  // with dots as it appears in the report's parameter lines.
  const std::string Base = FormatDateTime("dd/mm/yyyy", Date() - 1);
  const std::string BaseLinha = FormatDateTime("dd.mm.yyyy", Date() - 1);
  const struct {
    const char* Caso;
    std::function<void(TSelRelSituacaoFinanContratos&)> Preenche;
    std::string Titulo;
    std::vector<std::string> Parametros;
  } Casos[] = {
      {"Em Aberto, um só vencimento: sem vencimento no título",
       [](TSelRelSituacaoFinanContratos& F) {
         DigitaNoForm(F, "DBLCContratoInicial", "1", "DBLCContratoFinal");
         DigitaNoForm(F, "DBLCContratoFinal", "2", "EDEmissaoInicial");
         // One end of a period is enough for the parameter but not for the title:
         // dVencimentoInicial carries the date, the other end goes as 30.12.1899, the zero
         // TDateTime, and the title has no "Vcto" part.
         DigitaNoForm(F, "EDVencimentoInicial", "01/05/2026", "BtnConfirma");
       },
       "Titulos dos Contratos",
       {"iFK_Empresas=1", "dDataBase='" + FormatDateTime("dd.mm.yyyy", Date()) + "'", "dEmissaoInicial='30.12.1899'",
        "dEmissaoFinal='30.12.1899'", "dVencimentoInicial='01.05.2026'", "dVencimentoFinal='30.12.1899'",
        "sVencidos='S'", "sAVencer='S'", "sEmAberto='S'", "sDuplDescontada='S'", "sDevDuplDescontada='S'",
        "sCobranca='S'", "sDevCobranca='S'", "sProtesto='S'", "sRenegociado='N'", "sCancelado='N'", "sPerda='N'",
        "sParcialmenteBaixado='S'", "sLiquidado='N'", "iFK_Entidades=0", "iContratoInicial=1", "iContratoFinal=2",
        "iFK_GruposObjetos=0"}},
      {"Liquidado, cliente, base de ontem, os dois períodos, sem vencidos",
       [Base](TSelRelSituacaoFinanContratos& F) {
         DigitaNoForm(F, "DBLCCliente", "10", "DBLCContratoInicial");
         // A base date other than today's adds "Base:" and the date to the title; the two cases
         // that keep today's have no such part.
         DigitaNoForm(F, "EDDataBase", Base, "DBLCContratoInicial");
         DigitaNoForm(F, "DBLCContratoInicial", "1", "DBLCContratoFinal");
         DigitaNoForm(F, "DBLCContratoFinal", "1", "EDEmissaoInicial");
         DigitaNoForm(F, "EDEmissaoInicial", "01/04/2026", "EDEmissaoFinal");
         DigitaNoForm(F, "EDEmissaoFinal", "30/04/2026", "EDVencimentoInicial");
         DigitaNoForm(F, "EDVencimentoInicial", "01/05/2026", "EDVencimentoFinal");
         DigitaNoForm(F, "EDVencimentoFinal", "31/05/2026", "BtnConfirma");
         // The box starts marked, as the first case's sVencidos='S' shows, so one click unmarks it
         // and the line becomes 'N'.
         DriverSituacao::Clica(ControleDoForm(F, "CKVencidos"));
         // This choice turns off the open and collection statuses and turns on sLiquidado.
         // sParcialmenteBaixado stays 'S', because a partly paid installment counts under both
         // this choice and the one the form opens with.
         DriverSituacao::Clica(*F.RGStatus->Botao(1));
       },
       "Titulos dos Contratos Base:" + Base + " Vcto: 01/05/2026 a 31/05/2026 Emissao: 01/04/2026 a 30/04/2026",
       {"iFK_Empresas=1", "dDataBase='" + BaseLinha + "'", "dEmissaoInicial='01.04.2026'",
        "dEmissaoFinal='30.04.2026'", "dVencimentoInicial='01.05.2026'", "dVencimentoFinal='31.05.2026'",
        "sVencidos='N'", "sAVencer='S'", "sEmAberto='N'", "sDuplDescontada='N'", "sDevDuplDescontada='N'",
        "sCobranca='N'", "sDevCobranca='N'", "sProtesto='N'", "sRenegociado='N'", "sCancelado='N'", "sPerda='N'",
        "sParcialmenteBaixado='S'", "sLiquidado='S'", "iFK_Entidades=10", "iContratoInicial=1", "iContratoFinal=1",
        "iFK_GruposObjetos=0"}},
      {"Todas, depois um só desmarcado",
       [](TSelRelSituacaoFinanContratos& F) {
         DigitaNoForm(F, "DBLCContratoInicial", "2", "DBLCContratoFinal");
         DigitaNoForm(F, "DBLCContratoFinal", "2", "EDEmissaoInicial");
         // The order matters. This button marks every status, and the click on CKPerda then
         // unmarks that one alone. CKPerda starts unmarked, so clicking it first would mark it,
         // and the button would leave it marked.
         DriverSituacao::Clica(*F.RGStatus->Botao(2));
         DriverSituacao::Clica(ControleDoForm(F, "CKPerda"));
       },
       "Titulos dos Contratos",
       {"iFK_Empresas=1", "dDataBase='" + FormatDateTime("dd.mm.yyyy", Date()) + "'", "dEmissaoInicial='30.12.1899'",
        "dEmissaoFinal='30.12.1899'", "dVencimentoInicial='30.12.1899'", "dVencimentoFinal='30.12.1899'",
        "sVencidos='S'", "sAVencer='S'", "sEmAberto='S'", "sDuplDescontada='S'", "sDevDuplDescontada='S'",
        "sCobranca='S'", "sDevCobranca='S'", "sProtesto='S'", "sRenegociado='S'", "sCancelado='S'", "sPerda='N'",
        "sParcialmenteBaixado='S'", "sLiquidado='S'", "iFK_Entidades=0", "iContratoInicial=2", "iContratoFinal=2",
        "iFK_GruposObjetos=0"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TChamadaRelSituacao Chamada;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelRelSituacaoFinanContratos&>(Form);
      // Replaces the printing with a recorder, so the test sees the layout, title and lines that
      // would be handed over. Chamada is captured by reference and must outlive the form; it
      // belongs to the same pass of the loop.
      F.Imprime = [&Chamada](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
        Chamada = {L, T, P};
      };
      // Layout 2701 comes from the inserted rows. It is chosen for each case before the case fills
      // in its own fields, so that the cases differ in those fields alone.
      DigitaNoForm(F, "DBLCConfiguracao", "2701", "DBLCCliente");
      C.Preenche(F);
      DriverSituacao::Clica(*F.BtnImprime);
      Form.Close();
    });
    AbreRotinaNomeada("AbreSelRelSituacaoFinanContratos", nullptr, 0);
    EXPECT_EQ(Chamada.Layout, 2701);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    // The whole list is compared, so a missing, extra or misplaced line fails as well as a wrong
    // value.
    EXPECT_EQ(Chamada.Parametros, C.Parametros);
  }
}

// The contract codes are required: none typed prints nothing, the message named.
TEST_F(SituacaoFinanContratos, RelatorioPedeOsContratos) {
  bool Impresso = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelRelSituacaoFinanContratos&>(Form);
    // The replacement does nothing but raise the flag, so the check below sees whether printing
    // was reached.
    F.Imprime = [&Impresso](TComponent*, int, const std::string&, const std::vector<std::string>&) {
      Impresso = true;
    };
    DigitaNoForm(F, "DBLCConfiguracao", "2701", "DBLCCliente");
    // The layout is chosen but no contract is typed, so the missing contract codes are what stops
    // the printing.
    DriverSituacao::Clica(*F.BtnImprime);
    Form.Close();
  });
  AbreRotinaNomeada("AbreSelRelSituacaoFinanContratos", nullptr, 0);
  EXPECT_FALSE(Impresso);
  // This checks that some message was shown, not its wording.
  EXPECT_FALSE(Roteiro.Textos().empty());
}

// The built-in report type of group 27 over the lines the selection hands it
// (each value in its place): the open and overdue installments of contract
// 1 at today's base, D2 once; with "Liquidado" only the paid and partly paid.
TEST_F(SituacaoFinanContratos, RelatorioDoGrupoListaAsParcelas) {
  // Runs the report's own select with the parameters written into its text, so the test covers the
  // stored SQL and the names of the lines together. A line whose name didn't match the select
  // would leave its parameter unreplaced.
  const auto Relatorio = [this](const std::vector<std::string>& Parametros) {
    // This 2701 is a key of SELECTSRELATORIOS, a different row from the layout 2701 that the tests
    // above choose, which belongs to select 9027.
    std::string Sql = Sessao.Valor("select TEXTOSQL from SELECTSRELATORIOS where PK = 2701");
    for (const std::string& L : Parametros) {
      // The line is split at its first equals sign: "iContratoInicial=1" turns :iContratoInicial
      // into 1, and quoted values keep their quotes. The colon keeps sCobranca from matching
      // inside sDevCobranca, and the word boundary keeps a name from matching the start of a
      // longer one.
      const auto Igual = L.find('=');
      Sql = std::regex_replace(Sql, std::regex(":" + L.substr(0, Igual) + "\\b"), L.substr(Igual + 1));
    }
    // The select is wrapped as a derived table with its own order, so the expected rows do not
    // depend on how the report sorts them.
    return Sessao.Linhas("select CODIGOCONTRATO, DOCUMENTOPARCELA, FK_STATUS from (" + Sql +
                         ") order by DATAVENCIMENTO, DOCUMENTOPARCELA");
  };
  const std::string Hoje = "'" + FormatDateTime("dd.mm.yyyy", Date()) + "'";
  // Gives the lines for contract 1 with all dates but the base left at zero. Aberto sets
  // sEmAberto, while Liquidado sets both the paid and the partly paid flags, so the two calls
  // below ask for separate groups of statuses.
  const auto Linhas = [&Hoje](const char* Aberto, const char* Liquidado) {
    return std::vector<std::string>{"iFK_Empresas=1", "dDataBase=" + Hoje, "dEmissaoInicial='30.12.1899'",
                                    "dEmissaoFinal='30.12.1899'", "dVencimentoInicial='30.12.1899'",
                                    "dVencimentoFinal='30.12.1899'", "sVencidos='S'", "sAVencer='S'",
                                    std::string("sEmAberto='") + Aberto + "'", "sDuplDescontada='N'",
                                    "sDevDuplDescontada='N'", "sCobranca='N'", "sDevCobranca='N'", "sProtesto='N'",
                                    "sRenegociado='N'", "sCancelado='N'", "sPerda='N'",
                                    std::string("sParcialmenteBaixado='") + Liquidado + "'",
                                    std::string("sLiquidado='") + Liquidado + "'", "iFK_Entidades=0",
                                    "iContratoInicial=1", "iContratoFinal=1", "iFK_GruposObjetos=0"};
  };
  // D2 was due yesterday and D3 is due today, both with status 1. D5 still has 100.00 open but is
  // left out, since its status is 10 and the partly paid flag is 'N'; the cancelled D4 is out too.
  EXPECT_EQ(Relatorio(Linhas("S", "N")), (TLinhas{{"1", "D2", "1"}, {"1", "D3", "1"}}));
  // With the flags reversed, D1 (paid, status 11) and D5 (partly paid, status 10) are listed and
  // the untouched D2 and D3 disappear.
  EXPECT_EQ(Relatorio(Linhas("N", "S")), (TLinhas{{"1", "D1", "11"}, {"1", "D5", "10"}}));
}

}  // namespace
