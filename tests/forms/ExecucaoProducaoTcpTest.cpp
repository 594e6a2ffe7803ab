// An order of two phases carried through over the real server on
// 127.0.0.1: each phase's inputs issued at its start, each phase posted with
// scrap and finished, the second one using one screw less than planned, the
// quality inspection recorded; the stock engine then holds the hand-worked
// balances of the inputs and of the finished product.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/producao/CadProducaoEfetuada.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stocks 1 (raw material) and 2 (finished goods); operations 1 raw material
// out (below zero allowed), 2 raw material back, 3 finished goods in; order
// 800 of 10 MESA scheduled in phases 801 (code 1: CHAPA 0,25 a table) and
// 802 (code 2: PARAFUSO 2 a table), every product under stock control.
const std::vector<std::string> CadastroDuasFases{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 3)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'MP')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (2, 1, 1, 2, 'ACABADOS')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'SAIDA MP', 'S', 1, 'S', 'A')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (2, 1, 2, 'RETORNO MP', 'E', 1, 'S', 'A')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (3, 1, 3, 'ACABADO', 'E', 2, 'S', 'A')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP,"
    " FK_OPFISESTENTRADAPRODACABADO, USAPROGRAMACAOPORFASE) values (1, 1, 1, 2, 3, 'S')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE, PRECOCUSTO) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'S', 50)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE,"
    " PRECOCUSTO) values (22, 1, 'P02', 'CHAPA', 'S', 5, 'S', 8)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE, CONTROLAESTOQUE,"
    " PRECOCUSTO) values (23, 1, 'P03', 'PARAFUSO', 'S', 5, 'S', 0.5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'MESA', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 22, 'P02', 'CHAPA', 'CHAPA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (33, 23, 'P03', 'PARAFUSO', 'PARAFUSO', 'S')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE) values (800, 1, 80, '2026-03-01', 31, 'MESA', 10,"
    " 1, 'S', 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (801, 800, 1, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (802, 800, 1, 2)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
    " FK_UNIDADEMEDIDA, QUANTIDADE, CODIGOITEM) values (811, 800, 801, 32, 5, 0.25, 1)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
    " FK_UNIDADEMEDIDA, QUANTIDADE, CODIGOITEM) values (812, 800, 802, 33, 5, 2, 2)",
    "insert into MOTIVOREFUGO (PK, CODIGO, DESCRICAO) values (61, 1, 'TRINCA')"};

// Fixture over a TCP session whose database is filled by SetUp. The helpers share one pattern: a
// handler for the next window is armed on Janelas, then the routine is opened by name, and the
// handler works the form it is given. Nothing is asserted in the helpers; the test reads the
// outcome back from the tables through Sessao. Baixa has to run for a phase before Aponta, since
// Aponta corrects quantities that were issued there.
class ExecucaoProducaoTcp : public ::testing::Test {
protected:
  ExecucaoProducaoTcp() : Sessao("ADMINISTRADOR", TTransporte::Tcp) {}
  void SetUp() override {
    // The rows go in first, so that the reload at the end can find the CONFIGURACAOLOJA row with
    // its three decimals. The group set in between is the FK_GRUPOEMPRESAS 1 that the seeded
    // company, unit and products carry.
    Sessao.Executa(CadastroDuasFases);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // The phase's inputs issued and put in production.
  void Baixa(int Fase) {
    // Armed before the routine is opened, because the handler must already be waiting when the
    // window appears.
    Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Clica(ControleDoForm(F, "BtnConfirma")); F.Close(); });
    // The routine takes primary keys, not codes: order 800 rather than its CODIGO 80, and phase
    // 801 or 802 rather than 1 or 2.
    AbreRotinaNomeada("AbreCadInicioProducao", nullptr, std::vector<TValorRotina>{800, Fase});
  }
  // A posting of the phase: the quantity, one scrap row, the first input's
  // used quantity when given, saved finished.
  void Aponta(int Fase, const char* Quantidade, const char* Refugo, const char* Utilizada) {
    // The arguments are captured by value, so the handler holds its own copies of the pointers;
    // the callers pass string literals, which live as long as the program. A null Utilizada leaves
    // the issued quantity as it stands.
    Janelas.QuandoAbrir([=, this](TCustomForm& F) {
      // The cast to a reference throws std::bad_cast if another kind of form opens, so the steps
      // below can't run on the wrong window.
      auto& Tela = dynamic_cast<TCadProducaoEfetuada&>(F);
      DigitaNoForm(Tela, "DBEDQuantidadeProduzida", Quantidade, "DBEDObservacao");
      auto& Pagina = dynamic_cast<TTabSheet&>(ControleDoForm(Tela, "TabRefugos"));
      // The scrap page is brought to the front through its own page control before its buttons and
      // fields are used.
      Pagina.PageControl()->SetActivePage(&Pagina);
      Driver::Clica(ControleDoForm(Tela, "BtnInclueRefugos"));
      // The reason is typed by its CODIGO 1; the row's primary key is 61.
      DigitaNoForm(Tela, "DBLCFK_MotivoRefugoRefugos", "1", "DBEDQuantidadeRefugos");
      DigitaNoForm(Tela, "DBEDQuantidadeRefugos", Refugo, "DBLCFK_MotivoRefugoRefugos");
      Driver::Clica(ControleDoForm(Tela, "BtnGravaRefugos"));
      // Cancelling after saving leaves the scrap row in place: the test later finds 1 + 1 = 2.000
      // in REFUGOPRODUCAO from the two postings.
      Driver::Clica(ControleDoForm(Tela, "BtnCancelaRefugos"));
      // Ticked before BtnGrava, so the posting is saved as finished; the test then expects both
      // phases in status 4.
      Driver::Clica(ControleDoForm(Tela, "CKProducaoFinalizada"));
      if (Utilizada) {
        // Puts the cursor on the line to be altered. Phase 802 has a single input, PARAFUSO, so
        // the 19 falls on it.
        Tela.Insumos().First();
        // A second handler armed from inside the first: the value window opens from the click
        // below, while the posting form is still open, so it must be registered before that click.
        Janelas.QuandoAbrir([Utilizada](TCustomForm& Valor) {
          Driver::Digita(Utilizada);
          Driver::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
        });
        Driver::Clica(ControleDoForm(Tela, "BtnAlteraQtdeUtilizada"));
      }
      Driver::Clica(ControleDoForm(Tela, "BtnGrava"));
      Tela.Close();
    });
    AbreRotinaNomeada("AbreCadProducaoEfetuada", nullptr, std::vector<TValorRotina>{800, Fase, 0});
  }
  // Estoque is the store's key and Variante the GRADEPRODUTO key (31 to 33), not the PRODUTOS key
  // (21 to 23). The cast fixes three decimals, so balances can be compared as exact text such as
  // "-2.500".
  std::string Saldo(int Estoque, int Variante) {
    return Sessao.Valor("select cast(NSALDOATUALFISICO as numeric(18,3)) from P_SALDOESTOQUEPRODUTO(" +
                        std::to_string(Estoque) + ", 1, " + std::to_string(Variante) + ", null, 'N', 'N')");
  }

  // Members are destroyed in reverse order, so the session outlives both the window driver and the
  // interaction script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ExecucaoProducaoTcp, OrdemDeDuasFasesAteOEstoque) {
  // A fatal check: over any other transport the rest of the test would not prove what it is meant
  // to.
  ASSERT_TRUE(Sessao.PorTcp());
  // Both phases are issued before either is posted, so the status check below sees them side by
  // side, moved from the seeded 1 to 2.
  Baixa(801);
  Baixa(802);
  // The inner select orders by CODIGO before list joins the values, so the first figure belongs to
  // phase 801 and the second to 802.
  EXPECT_EQ(Sessao.Valor("select list(FK_STATUSFASEPRODUCAO, ' ') from (select FK_STATUSFASEPRODUCAO from"
                         " FASESORDEMPRODUCAO where FK_ORDEMPRODUCAO = 800 order by CODIGO)"),
            "2 2");
  // Phase 1 posts 10 with 1 scrapped; phase 2 makes 9 with 19 screws of the 20 issued.
  Aponta(801, "10", "1", nullptr);
  // The 9 tables are those left from phase 1, 10 less 1 scrapped. The issue was planned on the
  // order's 10, so 10 × 2 = 20 screws went out, and 19 used means 1 comes back.
  Aponta(802, "9", "1", "19");
  Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Clica(ControleDoForm(F, "BtnConfirma")); });
  AbreRotinaNomeada("AbreCadControleQualidade", nullptr, std::vector<TValorRotina>{800});
  // Checked after the last routine, so it covers the issues, the postings and the inspection
  // together: none of them left a text in the script.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select list(FK_STATUSFASEPRODUCAO, ' ') from (select FK_STATUSFASEPRODUCAO from"
                         " FASESORDEMPRODUCAO where FK_ORDEMPRODUCAO = 800 order by CODIGO)"),
            "4 4");
  // One inspection for the whole order, not one for each phase; with a single row, min simply
  // gives that row's status.
  EXPECT_EQ(Sessao.Valor("select count(*) || ' ' || min(FK_STATUSCONTROLEQUALIDADE) from CONTROLEQUALIDADE"
                         " where FK_ORDEMPRODUCAO = 800"),
            "1 1");
  EXPECT_EQ(Sessao.Valor("select cast(sum(R.QUANTIDADE) as numeric(18,3)) from REFUGOPRODUCAO R"), "2.000");
  // CHAPA: 10 × 0,25 out; PARAFUSO: 10 × 2 out, 1 back; MESA: the 9 of the last phase in.
  EXPECT_EQ(Saldo(1, 32), "-2.500");
  // 0 − 20 + 1 = −19. Without the return of the unused screw it would be −20.000.
  EXPECT_EQ(Saldo(1, 33), "-19.000");
  // Had phase 1 also entered its tables, the balance would be above 9; only the last phase feeds
  // the finished store.
  EXPECT_EQ(Saldo(2, 31), "9.000");
  // The finished product must not touch the raw material store, whose operations are for the
  // inputs alone.
  EXPECT_EQ(Saldo(1, 31), "0.000");
}

}  // namespace
