// The production phase query over a real database, driven through the
// selection's controls: the orders a sales order's origin selects, the
// current order's phases with each posting's produced quantity counted once
// beside its scrap rows, the current phase's schedule and postings with the
// employees' names, and the order opened from there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConsultasProducaoTeste.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Orders 800 (code 80, 10 MESA, issued 02/03/2026, its origin a delivery of
// sales order 45) and 801 (code 81, 3 BANCO, issued 10/03/2026). Order 80's
// phase 811 CORTE (code 1) has postings 821 (6 made, scrap 1 and 0,5, ANA
// and BRUNO) and 822 (4 made), schedule rows 1 (10) and 2 (0); its phase
// 812 SOLDA (code 2) none.
const std::vector<std::string> CadastroFases{
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'N')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (22, 1, 'P02', 'BANCO', 'S', 'S', 5, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'BANCO', 'S')",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (41, 1, 1, 'CORTE')",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (42, 1, 2, 'SOLDA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (800, 1, 80, '2026-03-02', 31, 'MESA', 10, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (801, 1, 81, '2026-03-10', 32, 'BANCO', 3, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO,"
    " FASEEXTERNA) values (811, 800, 41, 2, 1, 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO,"
    " FASEEXTERNA) values (812, 800, 42, 1, 2, 'S')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO)"
    " values (813, 801, 41, 1, 1)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO) values (500, 1, 45, '2026-03-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (510, 500, 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values"
    " (520, 510, '2026-03-25', 10)",
    "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (800, 520, 10)",
    "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, PREVISAOTERMINO,"
    " QUANTIDADEPREVISTA) values (831, 811, 1, '2026-03-02', '2026-03-05', 10)",
    "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, PREVISAOTERMINO,"
    " QUANTIDADEPREVISTA) values (832, 811, 2, '2026-03-06', '2026-03-07', 0)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA, OBSERVACAO) values (822, 811, '2026-03-04', '07:00', '2026-03-04', '11:00', 4, 'B')",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA, OBSERVACAO) values (821, 811, '2026-03-03', '08:00', '2026-03-03', '12:00', 6, 'A')",
    "insert into REFUGOPRODUCAO (FK_APONTAMENTOPRODUCAO, QUANTIDADE) values (821, 1)",
    "insert into REFUGOPRODUCAO (FK_APONTAMENTOPRODUCAO, QUANTIDADE) values (821, 0.5)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (72, 1, 2, 'BRUNO')",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (821, 71, '2026-03-03')",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (821, 72, '2026-03-03')"};

// Holds the session, the cadastre and the checks shared by the tests below; the transport is a
// constructor argument so that a derived fixture can repeat the same checks over another one.
class ConFasesOrdemProducaoTela : public ::testing::Test {
protected:
  explicit ConFasesOrdemProducaoTela(TTransporte Transporte = TTransporte::Padrao)
      : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(CadastroFases);
    // The session exists before the rows are inserted, so the configuration is read again to bring
    // in the decimals just stored. The three decimals of the quantities expected below match
    // CASASDECIMAISQTDEENTRADA, which is 3, and not the 2 of CASASDECIMAISQTDESAIDA.
    RecarregaConfiguracaoLoja();
  }
  // The selection with the sales order typed (empty: none) and "&Consulta"; what Olha saw of the query.
  void Consulta(const char* Pedido, const std::function<void(TCustomForm&)>& Olha) {
    EXPECT_TRUE(ConsultaProducao(
        Janelas, "TSelConFasesOrdemProducao",
        [Pedido](TTelaGenerica& Tela) {
          // Checked before anything is typed: with no sales order chosen, the selection says that
          // it covers all of them.
          EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(Tela, "EdFK_PedidoVenda")).Text(),
                    "Todos os Pedidos de Venda");
          // An empty text types nothing and leaves the selection as it opened.
          if (*Pedido) DigitaNoForm(Tela, "DBLCFK_PedidoVenda", Pedido, "DBLCFK_OrdemProducao");
        },
        Olha));
  }

  // The query's orders, phases, schedules and postings.
  void ConfereOrdensEFases() {
    // The lists are filled while the query is open and compared after it has closed. If the query
    // did not open they stay empty and the comparisons fail.
    std::vector<std::string> Ordens, Fases, Programacao, Apontamentos, Abertos;
    // Sales order 45 reaches production order 80 through its item 510, the delivery 520 and the
    // origin row that joins that delivery to order 800. Order 81 has no origin row, so it must not
    // show.
    Consulta("45", [&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Consulta da Produção dos Pedidos de Venda");
      EXPECT_LE(F.Width(), 1366);
      EXPECT_LE(F.Height(), 768);
      Ordens = LinhasDaGradeProducao(F, "GrdOrdemProducao", {"CODIGO", "DESCRICAOSTATUSORDEMPRODUCAO", "QUANTIDADE"});
      Fases = LinhasDaGradeProducao(F, "GrdFases",
                                    {"CODIGO", "DESCRICAO", "FASEEXTERNA", "QUANTIDADEPRODUZIDA", "QUANTIDADEREFUGO"});
      // The schedule and the postings belong to the current phase. Nothing moves the cursor of the
      // phases grid here, so that is the first one, CORTE.
      Programacao = LinhasDaGradeProducao(F, "GrdProgramacao", {"CODIGO", "QUANTIDADEPREVISTA"});
      Apontamentos = LinhasDaGradeProducao(
          F, "GrdApontamentos",
          {"HORAINICIO", "QUANTIDADEPRODUZIDA", "QUANTIDADEREFUGO", "CalcNomesFuncionarios", "OBSERVACAO"});
      // Registered inside the query's own handler and before the click, because the order's form
      // opens during that click and has to be closed for the click to return.
      Janelas.QuandoAbrir([&](TCustomForm& Ordem) {
        Abertos.push_back(Ordem.Caption());
        Ordem.Close();
      });
      Driver::Clica(ControleDoForm(F, "BtnOrdemProducao"));
    });
    // Quantities are compared as the grid shows them, with a decimal comma: 10,000 is ten with
    // three decimals.
    EXPECT_EQ(Ordens, std::vector<std::string>{"80|Em Aberto|10,000"});
    // CORTE made 6 + 4 = 10 and scrapped 1 + 0,5 = 1,5. Posting 821 has two scrap rows, so a plain
    // join would count its 6 twice and give 16. SOLDA has no postings and must still be listed,
    // with zeros.
    EXPECT_EQ(Fases, (std::vector<std::string>{"1|CORTE|N|10,000|1,500", "2|SOLDA|S|0,000|0,000"}));
    EXPECT_EQ(Programacao, (std::vector<std::string>{"1|10,000", "2|0,000"}));
    // Posting 821 of 3 March comes before 822 of 4 March, although 822 was inserted first and
    // starts at an earlier hour, so neither insertion order nor the hour by itself gives this
    // result. The two scrap rows and two employees of 821 still make one line, and 822, without
    // employees, leaves its names column empty between the bars.
    EXPECT_EQ(Apontamentos, (std::vector<std::string>{"08:00|6,000|1,500|ANA / BRUNO|A", "07:00|4,000|0,000||B"}));
    EXPECT_EQ(Abertos, std::vector<std::string>{"Ordem de Produção - Consulta"});
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  }

  // Members are destroyed in reverse order, so the session outlives the driver and the script of
  // answers.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ConFasesOrdemProducaoTela, OrdensFasesProgramacaoEApontamentos) { ConfereOrdensEFases(); }

// The same query through the application server over 127.0.0.1.
class ConFasesOrdemProducaoTcp : public ConFasesOrdemProducaoTela {
protected:
  // The base constructor passes the transport on to the session, so SetUp and the checks run
  // unchanged.
  ConFasesOrdemProducaoTcp() : ConFasesOrdemProducaoTela(TTransporte::Tcp) {}
};

TEST_F(ConFasesOrdemProducaoTcp, OrdensFasesProgramacaoEApontamentosPeloServidor) {
  // Without this check the test could pass on a session that is not using TCP and say nothing
  // about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereOrdensEFases();
}

// Without a sales order both orders show.
TEST_F(ConFasesOrdemProducaoTela, SemPedidoTodasAsOrdens) {
  std::vector<std::string> Ordens;
  Consulta("", [&](TCustomForm& F) {
    Ordens = LinhasDaGradeProducao(F, "GrdOrdemProducao", {"CODIGO", "CODIGOPRODUTO"});
  });
  // Order 81, which no sales order originated, appears next to order 80, so the origin restricts
  // the list only when a sales order is chosen.
  EXPECT_EQ(Ordens, (std::vector<std::string>{"80|P01", "81|P02"}));
}

}  // namespace
