// The maintenance queries over a real database: the selection of each kind
// typed and confirmed opens its query with the filters, which lists the
// company's documents by dates, warranty, customer, current status, serial
// number and asset tag, each with its items.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/ConServicoManutencao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverConManut = TDriverSemJanela;

// Customers 8 and 9; quotation 60 (code 3, FX-1, tag PAT-1, warranty S,
// back from 4 to 2), 61 (code 4, SR-2, no warranty, open) with an item;
// order 70 (code 15) of quotation 60, open.
const std::vector<std::string> DocumentosConsulta{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'OFICINA', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9, 1, 9, 'MARCENARIA', 'S')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'MO', 'MAO DE OBRA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'MO', 'MAO DE OBRA', 'S')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (60, 1, 3, '2026-02-10', 110)",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (61, 1, 4, '2026-02-20', 40)",
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (70, 1, 15, '2026-02-25', 110)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO,"
    " NUMERODESERIE, CONTROLEPATRIMONIAL, GARANTIA) values (80, 60, 70, 8, 'FURADEIRA', 'FX-1', 'PAT-1', 'S')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO, NUMERODESERIE,"
    " GARANTIA) values (81, 61, 9, 'SERRA', 'SR-2', 'N')",
    "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (90, 61, 1, 31, 5, 2, 20, 40)",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 1, '2026-02-10')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 2, '2026-02-11')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (61, 1, '2026-02-20')",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (70, 1, '2026-02-25')"};

// The wait window of "Preparando Consulta": its one tick runs the reading.
void EsperaConManut(TCustomForm& Form) {
  // Handlers are queued in the order in which the windows will open, so this one must be queued
  // ahead of the query's. The check fails when the query screen itself lands in this slot, which
  // would mean that no wait window came first.
  EXPECT_EQ(dynamic_cast<TTelaGenerica*>(&Form), nullptr);
  // The tick is fired by hand, so no test waits on a clock. Without it the reading behind the wait
  // window would not be started from here.
  if (auto* Timer = DriverConManut::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
}

// Googletest builds a new fixture for each test, so the session, the window driver and the script
// of answers are not carried from one test to the next. The documents are inserted with fixed
// keys, so the tables must not hold those keys yet.
class ConServicoManutencao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(DocumentosConsulta);
    RecarregaConfiguracaoLoja();
  }
  // The query of the kind opened with the filters: its list's codes, and the first row's items.
  std::vector<std::string> Consulta(int Tipo, const TFiltrosServicoManutencao& F, std::string* Itens = nullptr) {
    // The handlers below fill this local by reference. That works because AbreConServicoManutencao
    // returns after its windows have been handled, so the codes are complete when they are
    // returned.
    std::vector<std::string> Codigos;
    Janelas.QuandoAbrir(EsperaConManut);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& T = dynamic_cast<TTelaGenerica&>(Form);
      TKvClientDataSet& D = T.DataSet();
      // The two kinds name their code column differently: CODIGO for quotations (kind 0) and
      // CODIGOPEDIDO for orders. The codes are kept in list order, so the expectations check the
      // sorting as well as the filter.
      for (D.First(); !D.Eof(); D.Next())
        Codigos.push_back(D.FieldByName(Tipo == 0 ? "CODIGO" : "CODIGOPEDIDO").AsString());
      // The walk leaves the cursor past the last row. Going back to the first makes the items set
      // hold the items of that row, which is what the loop below reads.
      D.First();
      if (Itens) {
        auto& C = dynamic_cast<TConServicoManutencao&>(T);
        // An items set that is not active adds nothing, so a document without items leaves the
        // text empty instead of failing.
        for (C.cdsItens.First(); C.cdsItens.Active() && !C.cdsItens.Eof(); C.cdsItens.Next())
          *Itens += C.cdsItens.FieldByName("CODIGOPRODUTO").AsString() + " " +
                    C.cdsItens.FieldByName("VALORTOTAL").AsString() + ";";
      }
      // Closing the form lets the opening call below return to the test.
      Form.Close();
    });
    AbreConServicoManutencao(nullptr, Tipo, F);
    return Codigos;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Each row sets at most one filter and leaves the others at their defaults, so a wrong list points
// to a single condition. For the dates, quotation 3 is of 10/02 and quotation 4 of 20/02: a start
// of 15/02 keeps 4 and an end of 15/02 keeps 3. For the status, the history of quotation 3 goes
// from 1 to 2 while that of quotation 4 stays at 1, so status 2 finds 3 alone.
TEST_F(ConServicoManutencao, FiltrosDaConsulta) {
  const struct {
    const char* Caso;
    int Tipo;
    TFiltrosServicoManutencao Filtros;
    std::vector<std::string> Codigos;
  } Casos[] = {
      {"sem filtro", 0, {}, {"3", "4"}},
      {"série só", 0, {.NumeroDeSerie = "FX-1"}, {"3"}},
      {"patrimônio só", 0, {.ControlePatrimonial = "PAT-1"}, {"3"}},
      {"sem garantia", 0, {.Garantia = "N"}, {"4"}},
      {"situação atual 2", 0, {.Situacao = 2}, {"3"}},
      {"cliente 9", 0, {.Cliente = 9}, {"4"}},
      {"desde 15/02", 0, {.Inicial = EncodeDate(2026, 2, 15)}, {"4"}},
      {"até 15/02", 0, {.Final = EncodeDate(2026, 2, 15)}, {"3"}},
      {"pedidos", 1, {}, {"15"}},
      {"pedido em aberto", 1, {.Situacao = 1}, {"15"}},
      {"pedido cancelado", 1, {.Situacao = 5}, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Consulta(C.Tipo, C.Filtros), C.Codigos);
  }
  // The one item inserted belongs to quotation 61, code 4. Filtering by customer 9 makes it the
  // first row; with no filter the first row would be code 3, which has no items.
  std::string Itens;
  EXPECT_EQ(Consulta(0, {.Cliente = 9}, &Itens), (std::vector<std::string>{"4"}));
  EXPECT_EQ(Itens, "MO 40;");
}

// 120 more quotations and orders of the company, codes 101 to 220 on
// 01/03/2026: 122 quotations and 121 orders. Each list opens on one packet,
// Page Down reads the next as its grid nears the end, End reads the rest.
TEST_F(ConServicoManutencao, ListasLidasPorPacotes) {
  // The same statement serves both tables because they share these columns. The rows get no
  // equipment, customer, history or items here, so the expected 122 (2 + 120) and 121 (1 + 120)
  // also check that an unfiltered query keeps documents without them.
  for (const char* Tabela : {"ORCAMENTOMANUTENCAO", "PEDIDOMANUTENCAO"})
    Sessao.Executa({std::string("insert into ") + Tabela + " (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL)"
                    " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                    " select 1000 + N, 1, 100 + N, date '2026-03-01', N from N"});
  const struct {
    int Tipo;
    const char *Grade, *Provedor, *Campo;
    int Linhas;
  } Casos[] = {{0, "GrdOrcamentos", "dspOrcamentos", "CODIGO", 122}, {1, "GrdPedidos", "dspPedidos", "CODIGOPEDIDO", 121}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Provedor);
    // Counts the requests for records that the session has logged for this provider. Row counts
    // alone would not show whether the rows came in one request or in several.
    const auto Leituras = [&] {
      return std::count(Sessao.Pedidos().begin(), Sessao.Pedidos().end(), std::string("GetRecords ") + C.Provedor);
    };
    int AoAbrir = 0, AposPageDown = 0, NoFim = 0;
    long LeiturasAoAbrir = 0, LeiturasAposPageDown = 0, LeiturasNoFim = 0;
    std::string Ultimo;
    // The count before opening is subtracted from the later ones, so the expectations depend on
    // this opening alone.
    const long Antes = Leituras();
    Janelas.QuandoAbrir(EsperaConManut);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      TKvClientDataSet& D = dynamic_cast<TTelaGenerica&>(Form).DataSet();
      // RecordCount gives the rows fetched so far and not the total of the query, which is why it
      // can equal one packet while more than 120 documents match.
      AoAbrir = D.RecordCount();
      LeiturasAoAbrir = Leituras() - Antes;
      // The click gives the grid the focus, so that the keys that follow reach it.
      DriverConManut::Clica(ControleDoForm(Form, C.Grade));
      // Stops at the first Page Down that brings more rows, so the count after it is exactly one
      // packet larger. The limit of 60 presses turns a grid that never reads on into a failed
      // expectation instead of an endless loop.
      for (int I = 0; I < 60 && D.RecordCount() == AoAbrir; ++I) DriverConManut::Pressiona(Teclas::VK_NEXT);
      AposPageDown = D.RecordCount();
      LeiturasAposPageDown = Leituras() - Antes;
      DriverConManut::Pressiona(Teclas::VK_END);
      NoFim = D.RecordCount();
      LeiturasNoFim = Leituras() - Antes;
      Ultimo = D.FieldByName(C.Campo).AsString();
      Form.Close();
    });
    // The measures are taken inside the handler and compared after this call. The three readings
    // are the opening, the packet brought by Page Down and a single request for all that is left,
    // so End must not fetch packet by packet.
    AbreConServicoManutencao(nullptr, C.Tipo, {});
    EXPECT_EQ(AoAbrir, PacoteConsulta);
    EXPECT_EQ(LeiturasAoAbrir, 1);
    EXPECT_EQ(AposPageDown, 2 * PacoteConsulta);
    EXPECT_EQ(LeiturasAposPageDown, 2);
    EXPECT_EQ(NoFim, C.Linhas);
    EXPECT_EQ(LeiturasNoFim, 3);
    // End leaves the cursor on the last row, the newest code inserted: 100 + 120 = 220.
    EXPECT_EQ(Ultimo, "220");
  }
}

// The selection of quotations typed: its caption, "Não" under "Garantia"
// chosen and "&Consulta" opening the quotation query with it.
TEST_F(ConServicoManutencao, SelecaoAbreAConsultaDoTipo) {
  std::string Caption;
  std::vector<std::string> Codigos;
  Janelas.QuandoAbrir([&](TCustomForm& Sel) {
    Caption = Sel.Caption();
    auto& G = dynamic_cast<TKvDbRadioGroup&>(*dynamic_cast<TTelaGenerica&>(Sel).ControleDoCampo("Garantia"));
    DriverConManut::Clica(*G.Botao(2));
    DriverConManut::Pressiona(Teclas::VK_RETURN);
    // Queued inside the selection's own handler, before the confirming click, because that click
    // opens the wait window and then the query before it returns.
    Janelas.QuandoAbrir(EsperaConManut);
    Janelas.QuandoAbrir([&](TCustomForm& Con) {
      TKvClientDataSet& D = dynamic_cast<TTelaGenerica&>(Con).DataSet();
      for (D.First(); !D.Eof(); D.Next()) Codigos.push_back(D.FieldByName("CODIGO").AsString());
      Con.Close();
    });
    DriverConManut::Clica(ControleDoForm(Sel, "BtnConfirma"));
    // The selection is still there after its query has closed, and has to be closed for the outer
    // call to return.
    Sel.Close();
  });
  AbreRotinaNomeada("AbreSelConServicoManutencao", nullptr, 0);
  EXPECT_EQ(Caption, "Seleção para Consulta de Orçamento Manutenção");
  // Quotation 61, code 4, is the one inserted with warranty N, so the list shows that the choice
  // made in the selection reached the query.
  EXPECT_EQ(Codigos, (std::vector<std::string>{"4"}));
}

}  // namespace
