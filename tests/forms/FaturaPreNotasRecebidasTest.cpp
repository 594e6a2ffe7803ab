// The invoicing of received pre-invoices on a real database, driven by keys
// and clicks: only those paid in one installment of their total, not
// cancelled and without invoice, are listed; Space, a double click, "+" and
// "-" mark; the marked ones become service invoices of their totals and
// leave the list; "Gera NFS-e" then opens the RPS sending selection.
#include "forms/servicos/FaturaPreNotasRecebidas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/SelRPSEnvio.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPreNotas = TDriverSemJanela;

// Company 1's service series 60 and operation 21; customer 10. Pre-invoices
// of company 1 (code, total, installments as value/open, cancelled): 11,
// 918.50, 918.50/0; 12, 100.00, 100.00/0; 13, 100.00, 50.00/0 + 50.00/0; 14,
// 100.00, 100.00/0, cancelled; 15, 100.00, 100.00/100.00 (still open).
class FaturaPreNotasRecebidasTela : public ::testing::Test {
protected:
  // Gathers all the statements in one list, parents before the rows that point to them, and runs
  // them together at the end.
  void SetUp() override {
    // The first statement makes sure company 1 has a settings row; without one, the later update
    // of CONFIGURACAOLOJA would change nothing and raise no error.
    std::vector<std::string> Sql = {
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
        " values (60, 1, 6, 'SERVICOS', 'S', 20)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " PERCENTUALISS, RETEMISS) values (21, 21, 'SERVICOS', 'S', 2, 1, 2, 'S')",
        "update CONFIGURACAOLOJA set FK_SERIENOTASERVICO = 60, FK_OPNOTAFISCALSERVICO = 21 where FK_EMPRESAS = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (51, 1, 'S1', 'MONTAGEM')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (51, 51, 'S1', 'MONTAGEM')"};
    // Each of the last three breaks a single listing rule: 3 is fully paid but in two
    // installments, 4 is paid but cancelled, and 5 has one installment with all its 100.00 open.
    // Only 1 and 2 should be listed.
    const struct {
      int Pk;
      const char *Total, *Cancelado;
      std::vector<std::pair<const char*, const char*>> Parcelas;
    } PreNotas[] = {{1, "918.50", "N", {{"918.50", "0"}}},
                    {2, "100.00", "N", {{"100.00", "0"}}},
                    {3, "100.00", "N", {{"50.00", "0"}, {"50.00", "0"}}},
                    {4, "100.00", "S", {{"100.00", "0"}}},
                    {5, "100.00", "N", {{"100.00", "100.00"}}}};
    for (const auto& P : PreNotas) {
      // The same number serves as key of the pre-invoice, its item and its title, which keeps the
      // links easy to follow.
      const std::string K = std::to_string(P.Pk);
      // The code is the digit 1 written before the key, so key 2 gets code 12. This gives 11 to 15
      // only while the keys have one digit.
      Sql.push_back("insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, CANCELADO,"
                    " VALORSERVICO, VALORTOTAL) values (" + K + ", 1, 10, 21, 1" + K + ", date '2026-03-10', '" +
                    P.Cancelado + "', " + P.Total + ", " + P.Total + ")");
      Sql.push_back("insert into ITENSPRENOTA (PK, FK_PRENOTA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (" + K + ", " + K + ", 1, 51, 'MONTAGEM', 1, " +
                    P.Total + ", " + P.Total + ")");
      // The installment count is taken from the list itself, so pre-invoice 3 gets 2 and the
      // others 1.
      Sql.push_back("insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PRENOTA, PAGARRECEBER,"
                    " VALORTOTAL, QUANTIDADEPARCELAS) values (" + K + ", 1, 10, " + K + ", 'R', " + P.Total + ", " +
                    std::to_string(P.Parcelas.size()) + ")");
      // Restarts for each pre-invoice, so that its installments are numbered from 1.
      int N = 0;
      for (const auto& [Valor, Aberto] : P.Parcelas)
        Sql.push_back("insert into PARCPAGARRECEBER (FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                      " VALORTOTAL, VALOREMABERTOPARCELA) values (" + K + ", " + std::to_string(++N) + ", " + Valor +
                      ", " + Valor + ", " + Aberto + ")");
    }
    Sessao.Executa(Sql);
    // The settings were changed by SQL, so they are reloaded before a form is opened.
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverPreNotas::Procura<TControl>(Raiz, Nome);
    // A missing control ends only this helper, not the test that called it; the name in the
    // message tells which control it was.
    ASSERT_NE(C, nullptr) << Nome;
    DriverPreNotas::Clica(*C);
  }
  // Each listed pre-invoice's code, date, value, customer and mark.
  static std::vector<std::string> Lista(TFaturaPreNotasRecebidas& Tela) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& L = Tela.cdsPreNotasQuitadas;
    // Reading the list moves the dataset's current row. The bookmark puts it back, so that the
    // tests can look at the list between keystrokes without changing the row the next key acts on.
    const TBookmark Atual = L.GetBookmark();
    for (L.First(); !L.Eof(); L.Next())
      Linhas.push_back(L.FieldByName("CODIGO").AsString() + " " + L.FieldByName("DATA").DisplayText() + " " +
                       L.FieldByName("VALORTOTAL").DisplayText() + " " + L.FieldByName("NOMECLIENTE").AsString() +
                       (L.FieldByName("CalcMarcado").AsString() == "X" ? " X" : " -"));
    L.VaiParaMarcador(Atual);
    return Linhas;
  }
  // Reads the result from the database, not from the form. The inner join leaves out pre-invoices
  // without an invoice, so an empty text means that nothing was invoiced.
  std::string Faturadas() {
    std::string R;
    for (const auto& L : Sessao.Linhas("select P.CODIGO, N.TOTALNOTASAIDA from PRENOTA P"
                                       " join NOTAFISCALSAIDA N on N.PK = P.FK_NOTAFISCALSAIDA order by P.CODIGO"))
      R += L.at(0) + " " + L.at(1) + ";";
    return R;
  }

  // Declared first, so it is built before the two drivers below and destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Listed: 11 and 12 only. "+" marks both, "-" unmarks, Space and a double
// click mark one each; confirmed, both become invoices of their totals and
// the list is empty. Esc closes.
TEST_F(FaturaPreNotasRecebidasTela, MarcadasViramNotasESaemDaLista) {
  std::vector<std::string> Inicio, Todas, Nenhuma, Duas, Depois;
  bool Fechou = false;
  // The steps are registered before the form is opened because they run while the call below is
  // still under way. What they see is kept in the outer variables and compared after the form has
  // closed.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TFaturaPreNotasRecebidas&>(F);
    Inicio = Lista(Tela);
    // The click gives the grid the focus, so that the keys that follow reach it.
    DriverPreNotas::Clica(*DriverPreNotas::Procura<TControl>(Tela, "DBGPreNotas"));
    DriverPreNotas::Pressiona(Teclas::VK_ADD);
    Todas = Lista(Tela);
    DriverPreNotas::Pressiona(Teclas::VK_SUBTRACT);
    Nenhuma = Lista(Tela);
    // Goes to row 11 explicitly; Space marks it, and the double click then marks 12 after the
    // move.
    Tela.cdsPreNotasQuitadas.First();
    DriverPreNotas::Pressiona(' ');
    Tela.cdsPreNotasQuitadas.Next();
    auto* Grade = DriverPreNotas::Procura<TKvDbGrid>(Tela, "DBGPreNotas");
    // The grid's double-click event is called directly, with the grid as its sender.
    Grade->OnDblClick(Grade);
    Duas = Lista(Tela);
    Clica(Tela, "BtnConfirma");
    Depois = Lista(Tela);
    DriverPreNotas::Pressiona(Teclas::VK_ESCAPE);
    // A result other than mrNone shows that Esc closed the form. Otherwise it is closed here so
    // that the call that opened it can return, and Fechou stays false to fail the test at the end.
    Fechou = Tela.ModalResult() != mrNone;
    if (!Fechou) F.Close();
  });
  AbreFaturaPreNotasRecebidas(nullptr);
  EXPECT_EQ(Inicio, (std::vector<std::string>{"11 10/03/26 918,50 ENGENHARIA -", "12 10/03/26 100,00 ENGENHARIA -"}));
  EXPECT_EQ(Todas, (std::vector<std::string>{"11 10/03/26 918,50 ENGENHARIA X", "12 10/03/26 100,00 ENGENHARIA X"}));
  EXPECT_EQ(Nenhuma, Inicio);
  // With just two rows listed, marking each one singly must give the same list as "+".
  EXPECT_EQ(Duas, Todas);
  // If rows remain, the messages shown during the run are printed, as they may tell why.
  EXPECT_TRUE(Depois.empty()) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Faturadas(), "11 918.50;12 100.00;");
  EXPECT_TRUE(Fechou);
}

// Nothing marked makes nothing; "Gera NFS-e" invoices the marked one and
// opens the RPS sending selection.
TEST_F(FaturaPreNotasRecebidasTela, GeraNFSeAbreASelecaoDeRPS) {
  bool AbriuRps = false;
  std::vector<std::string> SemMarca;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TFaturaPreNotasRecebidas&>(F);
    // Confirmed before anything is marked; both rows must still be listed afterwards.
    Clica(Tela, "BtnConfirma");
    SemMarca = Lista(Tela);
    // The wait window of the run comes first and is let be.
    std::function<void(TCustomForm&)> Rps = [&](TCustomForm& Aberta) {
      if (!dynamic_cast<TSelRPSEnvio*>(&Aberta)) return Janelas.QuandoAbrir(Rps);
      AbriuRps = true;
      Aberta.Close();
    };
    // Must be set before that click, because the windows open while it is being handled.
    Janelas.QuandoAbrir(Rps);
    Tela.cdsPreNotasQuitadas.First();
    DriverPreNotas::Clica(*DriverPreNotas::Procura<TControl>(Tela, "DBGPreNotas"));
    DriverPreNotas::Pressiona(' ');
    Clica(Tela, "BtnGeraNFSe");
    F.Close();
  });
  AbreFaturaPreNotasRecebidas(nullptr);
  EXPECT_EQ(SemMarca.size(), 2u);
  EXPECT_TRUE(AbriuRps) << ::testing::PrintToString(Roteiro.Textos());
  // Pre-invoice 12 was never marked and must stay without an invoice.
  EXPECT_EQ(Faturadas(), "11 918.50;");
}

// A refusal of the database is shown and the list keeps its marks; nothing is invoiced.
TEST_F(FaturaPreNotasRecebidasTela, RecusaMantemAsMarcas) {
  std::vector<std::string> Depois;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TFaturaPreNotasRecebidas&>(F);
    // The series is removed once the form is open and the settings are not reloaded here, so it is
    // the confirmation that meets the missing value.
    Sessao.Executa({"update CONFIGURACAOLOJA set FK_SERIENOTASERVICO = null where FK_EMPRESAS = 1"});
    DriverPreNotas::Clica(*DriverPreNotas::Procura<TControl>(Tela, "DBGPreNotas"));
    DriverPreNotas::Pressiona(Teclas::VK_ADD);
    Clica(Tela, "BtnConfirma");
    Depois = Lista(Tela);
    F.Close();
  });
  AbreFaturaPreNotasRecebidas(nullptr);
  // Both rows keep their X, so the user can try again without marking them anew.
  EXPECT_EQ(Depois, (std::vector<std::string>{"11 10/03/26 918,50 ENGENHARIA X", "12 10/03/26 100,00 ENGENHARIA X"}));
  // Fatal, because the next check calls back(), which is undefined on an empty list.
  ASSERT_FALSE(Roteiro.Textos().empty());
  // Searched for within the text and not compared whole, so other words around the refusal do not
  // matter.
  EXPECT_NE(Roteiro.Textos().back().find("Série de nota de serviço padrão não configurada."), std::string::npos)
      << Roteiro.Textos().back();
  EXPECT_EQ(Faturadas(), "");
}

}  // namespace
