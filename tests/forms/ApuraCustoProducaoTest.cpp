// The monthly production cost run over a real database, driven through its
// month edit and "Confirma": each product's unit costs and its share of the
// month's indirect cost, by quantity or by posted time, worked by hand; an
// earlier run's rows of the month updated or removed, another month's kept;
// a second run giving the same rows; also over the real server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Products 21 MESA (factor 0, read as 100) and 22 BANCO (factor 200).
// Order 800 (10 MESA): phase 801 at 40,00 an hour posted 08:00 to 09:30 on
// 05/03/2026 (5 400 s), labour 125,50, inputs out 3 × 100,00 and back
// 1 × 66,67, other expenses 12,34. Order 810 (30 BANCO): phase 811 at 22,22
// an hour posted 08:00 to 08:30 on 10/03/2026 (1 800 s), labour 100,00.
// Classification 501 "3.01", an indirect cost, 700,00 by title on
// 15/03/2026. An earlier run left March rows for MESA (old values, key 901)
// and for product 23 with its share, and a February row for 23.
const std::vector<std::string> CadastroApuracao{
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE, FATORCUSTOINDIRETOPRODUCAO) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 'N', 0)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE, FATORCUSTOINDIRETOPRODUCAO) values (22, 1, 'P02', 'BANCO', 'S', 'S', 5, 'N', 200)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " CONTROLAESTOQUE) values (23, 1, 'P03', 'CADEIRA', 'S', 'S', 5, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'BANCO', 'S')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (800, 1, 80, '2026-03-01', 31, 10, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (810, 1, 81, '2026-03-01', 32, 30, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, CUSTOHORA) values (801, 800, 1, 40)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, CUSTOHORA) values (811, 810, 1, 22.22)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (821, 801, '2026-03-05', '08:00', '2026-03-05', '09:30', 10)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (822, 811, '2026-03-10', '08:00', '2026-03-10', '08:30', 30)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, VALORCUSTOTOTAL) values (821, 71,"
    " 125.50)",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, VALORCUSTOTOTAL) values (822, 71,"
    " 100)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, ENTRADASAIDA, PRECOCUSTO,"
    " DATA) values (851, 801, 32, 3, 'S', 100, '2026-03-05')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, ENTRADASAIDA, PRECOCUSTO,"
    " DATA) values (852, 801, 32, 1, 'E', 66.67, '2026-03-05')",
    "insert into OUTRASDESPESASPRODUCAO (FK_FASESORDEMPRODUCAO, VALORTOTAL) values (801, 12.34)",
    "insert into CLASSFINANCEIRA (PK, FK_EMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, CUSTOINDIRETOPRODUCAO) values"
    " (501, 1, '3.01', 'ENERGIA', 'S')",
    "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER) values (1, 'P')",
    "insert into APROPRIACAOCLASSFINANCEIRA (FK_CLASSFINANCEIRA, FK_EMPRESAS, DATA, DEBITOCREDITO, VALOR,"
    " FK_TITULOPAGARRECEBER) values (501, 1, '2026-03-15', 'D', 700, 1)",
    "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOMO) values (901, 1, 21, '2026-03-01', 1)",
    "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOMO) values (902, 1, 23, '2026-03-01', 1)",
    "insert into CUSTOPRODUCAOPRODUTO (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOMO) values (903, 1, 23, '2026-02-01', 1)",
    "insert into APROPCLASSFINANCEIRAPRODUCAO (FK_EMPRESAS, FK_PRODUTOS, FK_CLASSFINANCEIRA, DATA, VALOR) values"
    " (1, 23, 501, '2026-03-01', 5)"};

class ApuraCustoProducaoTela : public ::testing::Test {
protected:
  explicit ApuraCustoProducaoTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void Prepara(const char* PorHoras) {
    Sessao.Executa(CadastroApuracao);
    Sessao.Executa({std::string("insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, CUSTOINDIRETOCOMPETENCIA,"
                                " CUSTOINDIRETOPORHORASAPONTADAS) values (1, 1, 'S', '") +
                    PorHoras + "')"});
    RecarregaConfiguracaoLoja();
  }
  // The month typed and "Confirma"; the messages shown.
  std::vector<std::string> Apura(TTelaGenerica& Tela, const char* Mes) {
    DigitaNoForm(Tela, "DBEDMes", Mes, "DBEDMes");
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(ControleDoForm(Tela, "BtnConfirma"));
    const std::vector<std::string> Todas = Roteiro.Textos();
    return {Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end()};
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TApuraCustoProducaoProduto").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    // Shown on the current month.
    EXPECT_EQ(Tela->DataSet().FieldByName("Mes").AsString(), FormatDateTime("mm/yyyy", Date()));
    return Tela;
  }
  TLinhas Custos() {
    return Sessao.Linhas("select FK_PRODUTOS, cast(DATA as varchar(10)), CUSTOINDIRETO, CUSTOMO, CUSTOMP, OUTRASDESPESAS, CUSTODIRETOFASE,"
                         " QUANTIDADEPRODUZIDA, TOTALSEGUNDOSAPONTADOS, trim(iif(FK_USUARIOS = (select PK from USUARIOS"
                         " where NOME = 'ADMINISTRADOR'), 'ADM', '-')) from CUSTOPRODUCAOPRODUTO order by DATA, FK_PRODUTOS");
  }
  TLinhas Rateios() {
    return Sessao.Linhas("select FK_PRODUTOS, FK_CLASSFINANCEIRA, cast(DATA as varchar(10)), VALOR from APROPCLASSFINANCEIRAPRODUCAO"
                         " order by FK_PRODUTOS");
  }

  // Two runs of March: the same rows, MESA's row kept under its key.
  void ConfereMarco(const char* Mesa, const char* Banco, const char* UnitarioMesa, const char* UnitarioBanco) {
    auto Tela = Abre();
    for (int Vez = 0; Vez < 2; ++Vez) {
      SCOPED_TRACE(Vez);
      EXPECT_EQ(Apura(*Tela, "032026"), std::vector<std::string>{"Processo finalizado."});
      EXPECT_EQ(Custos(), (TLinhas{{"23", "2026-02-01", "null", "1.000000", "null", "null", "null", "null", "null", "-"},
                                   {"21", "2026-03-01", UnitarioMesa, "12.550000", "23.333000", "1.234000", "6.000000",
                                    "10.000000", "5400", "ADM"},
                                   {"22", "2026-03-01", UnitarioBanco, "3.333333", "0.000000", "0.000000", "0.370333",
                                    "30.000000", "1800", "ADM"}}));
      EXPECT_EQ(Rateios(), (TLinhas{{"21", "501", "2026-03-01", Mesa}, {"22", "501", "2026-03-01", Banco}}));
      EXPECT_EQ(Sessao.Valor("select PK from CUSTOPRODUCAOPRODUTO where FK_PRODUTOS = 21"), "901");
    }
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// MESA: labour 125,50 / 10 = 12,55; raw materials (300,00 - 66,67) / 10 =
// 23,333; other expenses 1,234; 5 400 s × 40,00 / 3 600 = 60,00 → 6,00.
// BANCO: 100,00 / 30 = 3,333333; 1 800 s × 22,22 / 3 600 = 11,11 → 0,370333.
// 700,00 by quantity: Q = 10 × 100 + 30 × 200 = 7 000, MESA 100,00 (10,00 a
// unit), BANCO the remaining 600,00 (20,00); by time: S = 5 400 × 100 +
// 1 800 × 200 = 900 000, MESA 420,00 (42,00), BANCO 280,00 (9,333333).
TEST_F(ApuraCustoProducaoTela, RateioPorQuantidade) {
  Prepara("N");
  ConfereMarco("100.000000", "600.000000", "10.000000", "20.000000");
}

TEST_F(ApuraCustoProducaoTela, RateioPorHorasApontadas) {
  Prepara("S");
  ConfereMarco("420.000000", "280.000000", "42.000000", "9.333333");
}

// The same run through the application server over 127.0.0.1.
class ApuraCustoProducaoTcp : public ApuraCustoProducaoTela {
protected:
  ApuraCustoProducaoTcp() : ApuraCustoProducaoTela(TTransporte::Tcp) {}
};

TEST_F(ApuraCustoProducaoTcp, RateioPorQuantidadePeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  Prepara("N");
  ConfereMarco("100.000000", "600.000000", "10.000000", "20.000000");
}

// A month without production removes that month's earlier rows and keeps
// the others.
TEST_F(ApuraCustoProducaoTela, MesSemProducaoApagaOsResultadosDoMes) {
  Prepara("N");
  auto Tela = Abre();
  EXPECT_EQ(Apura(*Tela, "022026"), std::vector<std::string>{"Processo finalizado."});
  EXPECT_EQ(Sessao.Linhas("select FK_PRODUTOS, cast(DATA as varchar(10)) from CUSTOPRODUCAOPRODUTO order by DATA, FK_PRODUTOS"),
            (TLinhas{{"21", "2026-03-01"}, {"23", "2026-03-01"}}));
  EXPECT_EQ(Rateios(), (TLinhas{{"23", "501", "2026-03-01", "5.000000"}}));
}

}  // namespace
