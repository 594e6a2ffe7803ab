// The production by phase board over a real database, driven through the
// selection's controls and the board's keys: a column per phase up to the
// most phases of an order, each cell the whole units of its net production
// in its status' colour, the phase under the cursor with its figures, and
// the concluded orders only when asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverQuadro = TDriverSemJanela;

// Order 800 (code 80, 10 units) of two phases: 1 finished with 12 made and
// 2 in production. Order 801 (code 81, 100 units) of five phases: phase 1
// in production at 20 an hour and factor 0,5 with postings of 6 and 4,6
// made and 0,4 scrap, 2 to 5 waiting, phase 3 at 10 an hour and factor 2.
// Order 802 (code 82) concluded with one phase.
const std::vector<std::string> CadastroQuadro{
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'CORTE', 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DATALIMITEPRODUCAO, DESCRICAOPRODUTO,"
    " QUANTIDADE, FK_STATUSORDEMPRODUCAO) values (800, 1, 80, '2026-03-02', '2026-03-10', 'MESA', 10, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DATALIMITEPRODUCAO, DESCRICAOPRODUTO,"
    " QUANTIDADE, FK_STATUSORDEMPRODUCAO) values (801, 1, 81, '2026-03-03', '2099-03-10', 'BANCO', 100, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (802, 1, 82, '2026-03-04', 'CADEIRA', 5, 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO,"
    " PRODUCAOHORA, FATORCONVERSAO) values (810, 800, 70, 1, 4, 10, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO,"
    " PRODUCAOHORA, FATORCONVERSAO) values (811, 800, 70, 2, 2, 0, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO,"
    " PRODUCAOHORA, FATORCONVERSAO) values (820, 801, 70, 1, 2, 20, 0.5)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO,"
    " PRODUCAOHORA, FATORCONVERSAO) values (821, 801, 70, 2, 1, 0, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO,"
    " PRODUCAOHORA, FATORCONVERSAO) values (822, 801, 70, 3, 1, 10, 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
    " values (823, 801, 70, 4, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
    " values (824, 801, 70, 5, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
    " values (830, 802, 70, 1, 4)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
    " values (840, 810, '2026-03-03', 12)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
    " values (841, 820, '2026-03-04', 6)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, QUANTIDADEPRODUZIDA)"
    " values (842, 820, '2026-03-05', 4.6)",
    "insert into REFUGOPRODUCAO (FK_APONTAMENTOPRODUCAO, QUANTIDADE) values (842, 0.4)",
};

class ProducaoPorFasesTela : public ::testing::Test {
protected:
  ProducaoPorFasesTela() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    Sessao.Executa(CadastroQuadro);
    RecarregaConfiguracaoLoja();
  }
  // The selection, concluded orders checked when asked, "&Consulta"; Olha works the board.
  void Quadro(bool Concluidas, const std::function<void(TTelaGenerica&)>& Olha) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TSelConProducaoPorFases").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    EXPECT_EQ(Tela->Caption(), "Seleção para Consulta de Produção por Fases");
    if (Concluidas) DriverQuadro::Clica(ControleDoForm(*Tela, "DBCKIncluiConcluidas"));
    bool Abriu = false;
    Janelas.QuandoAbrir([](TCustomForm&) {});  // the wait window
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Olha(dynamic_cast<TTelaGenerica&>(F));
      F.Close();
    });
    DriverQuadro::Clica(ControleDoForm(*Tela, "BtnConfirma"));
    EXPECT_TRUE(Abriu);
  }
  // The board's rows: the code and each phase column as displayed, "|" between.
  static std::vector<std::string> Linhas(TTelaGenerica& F) {
    TKvDbGrid& G = F.Grid();
    TClientDataSet& D = *G.DataSource()->DataSet();
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string L = D.FieldByName("CODIGO").AsString();
      for (const auto& C : G.Columns())
        if (C->Title.rfind("Produção Fase ", 0) == 0) L += "|" + D.FieldByName(C->FieldName).DisplayText();
      R.push_back(L);
    }
    D.First();
    return R;
  }
  static std::string Figura(TTelaGenerica& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(ControleDoForm(F, Nome)).Text();
  }
  // The background of the current row's cell of the field.
  static TColor Fundo(TTelaGenerica& F, const std::string& Campo) {
    for (const auto& C : F.Grid().Columns())
      if (Utf8::IguaisSemCaixa(C->FieldName, Campo)) return F.Grid().FormataCelula(*C, false).Fundo;
    return -1;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Orders of 2 and 5 phases give five columns, the first order's 3 to 5
// empty and unpainted; 4,6 + 6 made less 0,4 scrap shows 10; finished is
// green, in production light yellow, waiting light red.
TEST_F(ProducaoPorFasesTela, ColunasPorFaseECores) {
  Quadro(false, [&](TTelaGenerica& F) {
    EXPECT_EQ(F.Caption(), "Consulta de Producção por Fase");
    ASSERT_EQ(F.Grid().Columns().size(), 11u);
    EXPECT_EQ(F.Grid().Columns().back()->Title, "Produção Fase 5");
    EXPECT_EQ(Linhas(F), (std::vector<std::string>{"80|12,000|0,000|||", "81|10,000|0,000|0,000|0,000|0,000"}));
    F.FocusControl(&F.Grid());
    EXPECT_EQ(Fundo(F, "ProducaoFase1"), 0x00C0DCC0);
    EXPECT_EQ(Fundo(F, "ProducaoFase2"), clInfoBk);
    EXPECT_NE(Fundo(F, "ProducaoFase3"), 0x00B7B7FF);
    DriverQuadro::Pressiona(Teclas::VK_DOWN);
    EXPECT_EQ(Fundo(F, "ProducaoFase3"), 0x00B7B7FF);
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// The Right key walks the columns: the order's own columns show phase 1,
// each phase column its phase. Order 81's phase 1 at factor 0,5 counts the
// whole 100: 10,6 made and 0,4 scrap leave 89,800, 10,20 % made, 3,77 %
// scrap and 89,8 at 20 an hour 4 h 29 (16 164 s); phase 2 without a rate
// shows "  00:00"; phase 3 at factor 2 is 50, 5 h at 10 an hour. Order
// 80's finished phase shows "  00:00".
TEST_F(ProducaoPorFasesTela, FaseDaColunaComSuasFiguras) {
  Quadro(false, [&](TTelaGenerica& F) {
    F.FocusControl(&F.Grid());
    EXPECT_EQ(Figura(F, "EdDescricaoFase"), "1 - CORTE");
    EXPECT_EQ(Figura(F, "EdHorasParaTermino"), "  00:00");
    DriverQuadro::Pressiona(Teclas::VK_DOWN);
    const struct {
      int Direita;
      const char *Fase, *Quantidade, *Saldo, *Produzido, *Refugo, *Horas;
    } Casos[] = {{0, "1 - CORTE", "100,000", "89,800", "10,20", "3,77", "  04:29"},
                 {7, "2 - CORTE", "100,000", "100,000", "0,00", "0,00", "  00:00"},
                 {1, "3 - CORTE", "50,000", "50,000", "0,00", "0,00", "  05:00"}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Fase);
      for (int I = 0; I < C.Direita; ++I) DriverQuadro::Pressiona(Teclas::VK_RIGHT);
      EXPECT_EQ(Figura(F, "EdDescricaoFase"), C.Fase);
      EXPECT_EQ(Figura(F, "EdQuantidadeFase"), C.Quantidade);
      EXPECT_EQ(Figura(F, "EdSaldoAProduzir"), C.Saldo);
      EXPECT_EQ(Figura(F, "EdPercentualProduzido"), C.Produzido);
      EXPECT_EQ(Figura(F, "EdPercentualRefugo"), C.Refugo);
      EXPECT_EQ(Figura(F, "EdHorasParaTermino"), C.Horas);
    }
  });
}

TEST_F(ProducaoPorFasesTela, ConcluidasQuandoPedidas) {
  std::vector<std::string> Sem, Com;
  Quadro(false, [&](TTelaGenerica& F) { Sem = Linhas(F); });
  Quadro(true, [&](TTelaGenerica& F) { Com = Linhas(F); });
  EXPECT_EQ(Sem.size(), 2u);
  ASSERT_EQ(Com.size(), 3u);
  EXPECT_EQ(Com[2], "82|0,000||||");
}

}  // namespace
