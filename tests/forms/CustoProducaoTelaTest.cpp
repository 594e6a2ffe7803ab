// The production cost query over a real database, driven through the
// selection's controls: each order's and phase's costs worked by hand (a
// return line lowering the inputs, the direct cost at 3 600 seconds an hour,
// the indirect cost by the quantity the last phase made), an order without
// phases at zero, and the postings' hour texts across a day.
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

using DriverCusto = TDriverSemJanela;

// Product A with monthly indirect costs of 5,000000 (March) and 9 (May).
// Order 800 (code 80, 10 of A, ended 20/03/2026): phase 1 CORTE at 36,00
// an hour with a posting from 08:00 of 02/03 to 14:00 of 03/03 (10 made)
// with a 00:30 stoppage and 50,00 of labour, 3 x 10,00 issued and 1 x 10,00
// returned, 15,00 of other expenses; phase 2 without a registration, 10
// made in a posting without an end. Order 801 (code 81) has no phase.
const std::vector<std::string> CadastroCusto{
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 1, 'A', 'PECA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 31, 'A', 'PECA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (42, 31, 'B', 'PARAFUSO', 'S')",
    "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOINDIRETO) values (1, 1, 31, '2026-03-01', 5)",
    "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOINDIRETO) values (2, 1, 31, '2026-05-01', 9)",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'CORTE', 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, DATATERMINO) values (800, 1, 80, '2026-03-02', 41, 'PECA', 10, 2, '2026-03-20')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (801, 1, 81, '2026-03-03', 41, 'PECA', 5, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, CUSTOHORA) values (810, 800, 70, 1, 36)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (811, 800, 2)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (820, 810, '2026-03-02', '08:00', '2026-03-03', '14:00', 10)",
    "insert into PARADAPRODUCAO (PK, FK_APONTAMENTOPRODUCAO, TEMPO) values (830, 820, '00:30')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
    "insert into FUNCIONARIOSAPONTAMENTO (PK, FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA, HORAINICIO, HORATERMINO,"
    " VALORCUSTOHORA, VALORCUSTOTOTAL) values (840, 820, 71, '2026-03-02', '22:00', '02:00', 12.5, 50)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, DATA, ENTRADASAIDA, QUANTIDADE,"
    " PRECOCUSTO) values (850, 810, 42, '2026-03-02', 'S', 3, 10)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, DATA, ENTRADASAIDA, QUANTIDADE,"
    " PRECOCUSTO) values (851, 810, 42, '2026-03-03', 'E', 1, 10)",
    "insert into OUTRASDESPESASPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATA, DESCRICAO, QUANTIDADE, VALORUNITARIO,"
    " VALORTOTAL) values (860, 810, '2026-03-03', 'FRETE', 1, 15, 15)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, QUANTIDADEPRODUZIDA)"
    " values (821, 811, '2026-03-04', '08:00', 10)",
};

class CustoProducaoTela : public ::testing::Test {
protected:
  explicit CustoProducaoTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(CadastroCusto);
    RecarregaConfiguracaoLoja();
  }
  // The selection and "&Consulta"; what Olha saw of the query.
  void Consulta(const std::function<void(TTelaGenerica&)>& Olha) {
    EXPECT_TRUE(ConsultaProducao(
        Janelas, "TSelConCustoProducao",
        [](TTelaGenerica& Tela) {
          EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(Tela, "EdFK_OrdemProducao")).Text(),
                    "Todas as Ordens de Produção");
        },
        [&Olha](TCustomForm& F) { Olha(dynamic_cast<TTelaGenerica&>(F)); }));
  }

  // The query's grids of orders, phases, postings, employees and inputs.
  void ConfereCustosDaOrdem() {
    std::vector<std::string> Ordens, Fases, Apontamentos, Funcionarios, Insumos;
    Consulta([&](TTelaGenerica& F) {
      EXPECT_EQ(F.Caption(), "Consulta de Producção por Fase");
      EXPECT_LE(F.Width(), 1366);
      EXPECT_LE(F.Height(), 768);
      Ordens = LinhasDaGradeProducao(F, "GrdOrdemProducao",
                                     {"CODIGO", "CalcQtdeProduzida", "CalcCustoIndireto", "CalcCustoInsumos",
                                      "CalcCustoDiretoFase", "CalcCustoMO", "CalcOutrasDespesas", "CalcCustoTotal"});
      Fases = LinhasDaGradeProducao(F, "GrdFases",
                                    {"CODIGO", "CalcDescricaoFase", "CalcHorasEfetivas", "CalcCustoInsumos",
                                     "CalcCustoDiretoFase", "CalcCustoMO", "CalcOutrasDespesas", "CalcCustoTotal"});
      Apontamentos = LinhasDaGradeProducao(
          F, "GrdApontamentos", {"CalcHorasApontadas", "TEMPOPARADA", "CalcHorasEfetivas", "VALORCUSTOTOTAL"});
      Funcionarios = LinhasDaGradeProducao(F, "GrdFuncionarios", {"NOMEFUNCIONARIO", "CalcHoras"});
      Insumos = LinhasDaGradeProducao(F, "GrdInsumos", {"ENTRADASAIDA", "CalcDescricaoProduto", "CalcValorTotalItem"});
    });
    EXPECT_EQ(Ordens, (std::vector<std::string>{"80|10,000|50,00|20,00|1062,00|50,00|15,00|1197,00",
                                                "81|0,000|0,00|0,00|0,00|0,00|0,00|0,00"}));
    EXPECT_EQ(Fases, (std::vector<std::string>{"1|CORTE|29:30:00|20,00|1062,00|50,00|15,00|1147,00",
                                               "2|Sem Controle de Fases|00:00:00|0,00|0,00|0,00|0,00|0,00"}));
    EXPECT_EQ(Apontamentos, std::vector<std::string>{"30:00:00|00:30:00|29:30:00|50"});
    EXPECT_EQ(Funcionarios, std::vector<std::string>{"ANA|04:00:00"});
    EXPECT_EQ(Insumos, (std::vector<std::string>{"S|PARAFUSO|30,00", "E|PARAFUSO|-10,00"}));
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Phase 1: inputs 30,00 - 10,00 = 20,00; 106 200 s (30 h less 00:30) at
// 36,00 an hour 1 062,00; labour 50,00; other 15,00: 1 147,00. Phase 2: 0.
// Order 80: the last phase made 10, at March's 5,000000 an indirect 50,00,
// total 1 197,00; order 81 without phases all zero.
TEST_F(CustoProducaoTela, CustosDaOrdemEDasFases) { ConfereCustosDaOrdem(); }

// The same query through the application server over 127.0.0.1.
class CustoProducaoTcp : public CustoProducaoTela {
protected:
  CustoProducaoTcp() : CustoProducaoTela(TTransporte::Tcp) {}
};

TEST_F(CustoProducaoTcp, CustosDaOrdemEDasFasesPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereCustosDaOrdem();
}

// Without an end date the order takes the end of its last phase's last
// posting for the monthly row; none gives no indirect cost.
TEST_F(CustoProducaoTela, CustoIndiretoPeloFimDaUltimaFase) {
  Sessao.Executa({"update ORDEMPRODUCAO set DATATERMINO = null where PK = 800",
                  "update APONTAMENTOPRODUCAO set DATATERMINO = '2026-05-02', HORATERMINO = '09:00' where PK = 821"});
  std::vector<std::string> Ordens;
  Consulta([&](TTelaGenerica& F) {
    Ordens = LinhasDaGradeProducao(F, "GrdOrdemProducao", {"CODIGO", "CalcCustoIndireto"});
  });
  EXPECT_EQ(Ordens, (std::vector<std::string>{"80|90,00", "81|0,00"}));
}

}  // namespace
