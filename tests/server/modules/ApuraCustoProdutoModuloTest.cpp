// The monthly production cost module on a real database: the month's
// production per product (each order whose last phase finished in the month
// once, whatever its postings there), the phases' hourly cost taken from the
// phase, the product's phase or the phase registration, and the indirect
// cost per classification (one per code, debits above credits only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Products 1 MESA (factor 0) of variant 1 and 2 BANCO (factor 200) of
// variants 2 and 3. Phase registrations 1 (20,00 an hour) and 2 (none), the
// table's phase 2 registered at 30,00.
// Order 100 (10 tables): phase 1001 (code 1, 40,00 an hour) posted 08:00 to
// 09:30 on 02/03 (5 400 s), with labour 60,00, inputs out 2 × 12,345678 and
// 3 × 10,00 and back 1 × 10,00, other expenses 12,34; its last phase 1002
// (code 2, no hourly cost of its own) posted 05/03 10:00 to 11:00 (6 made,
// labour -15,50) and 06/03 10:00 to 10:30 (4 made), other expenses 5,00.
// Order 101 (5 benches of variant 3): phase 1011 of registration 1, 31/03
// 20:00 to 22:00. Order 102 (variant 2): phase 1 finished 10/03, its last
// phase on 02/04. Company 2's order 200 finished on 05/03.
const std::vector<std::string> BancoDaApuracao = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FATORCUSTOINDIRETOPRODUCAO)"
    " values (1, 1, 'MESA', 'MESA', 'N', 0)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FATORCUSTOINDIRETOPRODUCAO)"
    " values (2, 1, 'BANCO', 'BANCO', 'N', 200)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'MESA', 'MESA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'BANCO', 'BANCO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (3, 2, 'BANCO AZ', 'BANCO AZUL')",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (1, 1, 1, 'CORTE', 20)",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'MONTAGEM')",
    "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, CUSTOHORA) values (1, 1, 2, 2, 30)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (100, 1, 7, 1, 10)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (101, 1, 8, 3, 5)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (102, 1, 9, 2, 3)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (200, 2, 7, 1, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO, CUSTOHORA) values"
    " (1001, 100, 1, 1, 40)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO) values (1002, 100, 2, 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO) values (1011, 101, 1, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1021, 102, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1022, 102, 2)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (2001, 200, 1)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3001, 1001, '2026-03-02', '08:00', '2026-03-02', '09:30', 10)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3002, 1002, '2026-03-05', '10:00', '2026-03-05', '11:00', 6)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3003, 1002, '2026-03-06', '10:00', '2026-03-06', '10:30', 4)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3011, 1011, '2026-03-31', '20:00', '2026-03-31', '22:00', 5)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3021, 1021, '2026-03-10', '08:00', '2026-03-10', '09:00', 3)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3022, 1022, '2026-04-02', '08:00', '2026-04-02', '09:00', 3)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA) values (3201, 2001, '2026-03-05', '08:00', '2026-03-05', '09:00', 1)",
    "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'ANA', 1)",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, VALORCUSTOTOTAL) values (3001, 1, 60)",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, VALORCUSTOTOTAL) values"
    " (3002, 1, -15.50)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, ENTRADASAIDA, PRECOCUSTO,"
    " DATA) values (5001, 1001, 2, 2, 'S', 12.345678, '2026-03-02')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, ENTRADASAIDA, PRECOCUSTO,"
    " DATA) values (5002, 1001, 2, 3, 'S', 10, '2026-03-02')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, ENTRADASAIDA, PRECOCUSTO,"
    " DATA) values (5003, 1001, 2, 1, 'E', 10, '2026-03-02')",
    "insert into OUTRASDESPESASPRODUCAO (FK_FASESORDEMPRODUCAO, VALORTOTAL) values (1001, 12.34)",
    "insert into OUTRASDESPESASPRODUCAO (FK_FASESORDEMPRODUCAO, VALORTOTAL) values (1002, 5)",
};

// Table: 10 made; other expenses 17,34; labour 60,00 + 15,50; raw materials
// 24,691356 + 30,00 - 10,00; 5 400 s × 40,00 + (3 600 + 1 800) s × 30,00 =
// 378 000,00 cost-seconds over 10 800 s. Benches: 5 made, 7 200 s × 20,00.
TEST(ApuraCustoProdutoModulo, ProducaoDoMesPorProduto) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, BancoDaApuracao);
  const std::vector<std::string> Colunas = {"FK_Produtos", "FatorCustoIndiretoProducao", "QtdeProduzida",
                                            "OutrasDespesas", "CustoMO", "CustoMP", "CustoHoraSegundos",
                                            "TotalSegundosApontados"};
  auto Producao = [&](int Mes) {
    return LeQueryDoModulo(B.Banco, "TRDMApuraCustoProduto", "QProducao",
                           {{"iFK_Empresas", I(1)}, {"iMes", I(Mes)}, {"iAno", I(2026)}}, Colunas);
  };
  EXPECT_EQ(Producao(3), (std::vector<std::string>{
                             "1|0.000000|10.000000|17.340000|75.500000|44.691356|378000.000000|10800",
                             "2|200.000000|5.000000|0.000000|0.000000|0.000000|144000.000000|7200"}));
  EXPECT_EQ(Producao(4), (std::vector<std::string>{"2|200.000000|3.000000|0.000000|0.000000|0.000000|0.000000|7200"}));
  EXPECT_EQ(Producao(5), std::vector<std::string>{});
}

// Company 1 in group 7: "3.01" of the company (501) and of the group (502)
// is one classification, 1 000,00 + 250,50 - 100,25 by title in March;
// "3.03" balances out; "3.02" is no indirect cost; "3." is a group title.
TEST(ApuraCustoProdutoModulo, CustoIndiretoPorClassificacao) {
  TBancoTeste B(CopiaBancoModelo());
  std::vector<std::string> Comandos = {
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (7, 7, 'GRUPO')",
      "update EMPRESAS set FK_GRUPOEMPRESAS = 7 where PK = 1",
      "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER) values (1, 'P')",
  };
  const struct {
    int Pk;
    const char *Dono, *Codigo, *Indireto;
  } Classes[] = {{501, "FK_EMPRESAS", "3.01", "S"},
                 {502, "FK_GRUPOEMPRESAS", "3.01", "S"},
                 {503, "FK_EMPRESAS", "3.03", "S"},
                 {504, "FK_EMPRESAS", "3.02", "N"},
                 {505, "FK_EMPRESAS", "3.", "S"}};
  for (const auto& C : Classes)
    Comandos.push_back(std::string("insert into CLASSFINANCEIRA (PK, ") + C.Dono +
                       ", CODIGOCLASSIFICACAO, DESCRICAO, CUSTOINDIRETOPRODUCAO) values (" +
                       std::to_string(C.Pk) + ", " + (std::string(C.Dono) == "FK_EMPRESAS" ? "1" : "7") + ", '" +
                       C.Codigo + "', 'C" + C.Codigo + "', '" + C.Indireto + "')");
  const struct {
    int Classe;
    const char *DebitoCredito, *Valor;
  } Lancamentos[] = {{501, "D", "1000.00"}, {502, "D", "250.50"}, {501, "C", "100.25"}, {503, "D", "40.00"},
                {503, "C", "40.00"},   {504, "D", "70.00"},  {505, "D", "80.00"}};
  for (const auto& L : Lancamentos)
    Comandos.push_back(std::string("insert into APROPRIACAOCLASSFINANCEIRA (FK_CLASSFINANCEIRA, FK_EMPRESAS, DATA,"
                                   " DEBITOCREDITO, VALOR, FK_TITULOPAGARRECEBER) values (") +
                       std::to_string(L.Classe) + ", 1, '2026-03-15', '" + L.DebitoCredito + "', " + L.Valor + ", 1)");
  Executa(B.Banco, Comandos);
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMApuraCustoProduto", "QApropClassFinanceira",
                            {{"iFK_Empresas", I(1)},
                             {"iFK_GrupoEmpresas", I(7)},
                             {"dInicial", Data(2026, 3, 1)},
                             {"dFinal", Data(2026, 3, 31)},
                             {"sTipo", T("B")}},
                            {"Pk", "CodigoClassificacao", "ValorTotal"}),
            (std::vector<std::string>{"501|3.01|1150.250000"}));
}

}  // namespace
