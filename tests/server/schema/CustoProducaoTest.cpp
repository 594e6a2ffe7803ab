// The production figures the database answers for the cost queries: the
// posted time of an order, a phase or a posting less its stoppages, the
// order's last phase and the quantity posted on it, the composition tree of
// an order and its sub-orders, and the amounts apportioned to a financial
// classification in a period, by title or by settlement.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Products 1 to 4 (no stock control, so that the postings move no stock),
// each of one variant of the same key: 1 "MESA", 2 "TAMPO", 3 "PE", 4
// "PARAFUSO". Order 100 (code 7) of 10 of variant 1, its phases 1001 (code
// 1), 1002 (code 3) and 1003 (code 2); orders 101 and 102 of one phase each
// (1011, 1021), 103 without phases.
std::unique_ptr<TBancoTeste> BancoDeCusto() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  std::vector<std::string> Comandos;
  const char* const Nomes[] = {"MESA", "TAMPO", "PE", "PARAFUSO"};
  for (int P = 1; P <= 4; ++P) {
    const std::string N = std::to_string(P);
    Comandos.push_back("insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE) values (" +
                       N + ", 1, 'P" + N + "', '" + Nomes[P - 1] + "', 'N')");
    Comandos.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (" + N + ", " + N +
                       ", 'P" + N + "', '" + Nomes[P - 1] + "')");
  }
  for (const char* C : {
           "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO)"
           " values (100, 1, 7, 1, 10, 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1001, 100, 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1002, 100, 3)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1003, 100, 2)",
           "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (101, 1, 8, 1, 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1011, 101, 1)",
           "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (102, 1, 9, 1, 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1021, 102, 1)",
           "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE) values (103, 1, 10, 1, 1)",
       })
    Comandos.push_back(C);
  Executa(B->Banco, Comandos);
  return B;
}

void Apontamento(TBancoTeste& B, int Pk, int Fase, const std::string& Inicio, const std::string& HoraInicio,
                 const std::string& Termino, const std::string& HoraTermino, const std::string& Quantidade = "0") {
  auto Texto = [](const std::string& V) { return V.empty() ? std::string("null") : "'" + V + "'"; };
  Executa(B.Banco, {"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO,"
                    " HORATERMINO, QUANTIDADEPRODUZIDA) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Fase) + ", " + Texto(Inicio) + ", " +
                    Texto(HoraInicio) + ", " + Texto(Termino) + ", " + Texto(HoraTermino) + ", " + Quantidade + ")"});
}

void Parada(TBancoTeste& B, int Apontamento, const std::string& Tempo) {
  Executa(B.Banco, {"insert into PARADAPRODUCAO (PK, FK_APONTAMENTOPRODUCAO, TEMPO) select coalesce(max(PK), 0) + 1, " +
                    std::to_string(Apontamento) + ", '" + Tempo + "' from PARADAPRODUCAO"});
}

TLinhas Horas(TBancoTeste& B, int Ordem, int Fase, int Apontamento) {
  return Linhas(B.Banco, "select ITOTALSEGUNDOS, TTOTALHORAS from P_HORASAPONTADASPRODUCAO(:O, :F, :A)",
                {I(Ordem), I(Fase), I(Apontamento)});
}

// Postings of order 100: 2001 08:00 to 17:30 less stoppages of 30 and 15
// minutes (8:45 = 31 500 s); 2002 over midnight, 22:00 to 06:00 (8 h =
// 28 800 s); 2003 without an end (0); 2004 ten minutes with a stoppage of
// twenty (0, not -600); 2005 from an empty time (00:00) to 01:00:30 (3 630
// s). The order: 63 930 s = 17:45:30. Order 101: 51 days and 10:05 (1 234
// hours and 5 minutes); order 102: 30 hours.
TEST(CustoProducao, HorasApontadasPorOrdemFaseOuApontamento) {
  auto B = BancoDeCusto();
  Apontamento(*B, 2001, 1001, "2026-03-02", "08:00", "2026-03-02", "17:30");
  Parada(*B, 2001, "00:30");
  Parada(*B, 2001, "00:15");
  Apontamento(*B, 2002, 1001, "2026-03-02", "22:00", "2026-03-03", "06:00");
  Apontamento(*B, 2003, 1002, "2026-03-04", "10:00", "", "");
  Apontamento(*B, 2004, 1002, "2026-03-05", "09:00", "2026-03-05", "09:10");
  Parada(*B, 2004, "00:20");
  Apontamento(*B, 2005, 1003, "2026-03-06", "", "2026-03-06", "01:00:30");
  Apontamento(*B, 2011, 1011, "2026-01-01", "00:00", "2026-02-21", "10:05");
  Apontamento(*B, 2021, 1021, "2026-03-01", "00:00", "2026-03-02", "06:00");
  const struct {
    int Ordem, Fase, Apontamento;
    TLinhas Esperado;
  } Casos[] = {
      {100, 0, 0, {{"63930", "17:45:30"}}},
      {100, 1002, 2001, {{"63930", "17:45:30"}}},  // the order chooses
      {0, 1001, 2004, {{"60300", "16:45:00"}}},    // then the phase
      {0, 0, 2001, {{"31500", "08:45:00"}}},
      {0, 1002, 0, {{"0", "00:00:00"}}},
      {0, 0, 2004, {{"0", "00:00:00"}}},
      {0, 0, 0, {{"0", "00:00:00"}}},
      {101, 0, 0, {{"4442700", "1234:05:00"}}},
      {102, 0, 0, {{"108000", "30:00:00"}}},
      {103, 0, 0, {{"0", "00:00:00"}}},
  };
  for (const auto& C : Casos)
    EXPECT_EQ(Horas(*B, C.Ordem, C.Fase, C.Apontamento), C.Esperado)
        << C.Ordem << " " << C.Fase << " " << C.Apontamento;
}

// The last phase is the one of highest code (1002, code 3, not the newest
// key); its postings give the produced quantity, 4,5 + 2,25.
TEST(CustoProducao, QuantidadeProduzidaNaUltimaFase) {
  auto B = BancoDeCusto();
  Apontamento(*B, 2001, 1001, "2026-03-02", "08:00", "2026-03-02", "17:30", "10");
  Apontamento(*B, 2003, 1002, "2026-03-04", "10:00", "2026-03-04", "11:00", "4.5");
  Apontamento(*B, 2004, 1002, "2026-03-05", "09:00", "2026-03-05", "09:10", "2.25");
  Apontamento(*B, 2005, 1003, "2026-03-06", "", "2026-03-06", "01:00", "9");
  EXPECT_EQ(Linhas(B->Banco, "select IPKULTIMAFASE from P_ULTIMAFASEPRODUCAO(100)"), (TLinhas{{"1002"}}));
  EXPECT_EQ(Linhas(B->Banco, "select IPKULTIMAFASE from P_ULTIMAFASEPRODUCAO(103)"), TLinhas{});
  EXPECT_EQ(Linhas(B->Banco, "select NQUANTIDADEPRODUZIDA from P_QTDEPRODUZIDAOP(100)"), (TLinhas{{"6.750000"}}));
  EXPECT_EQ(Linhas(B->Banco, "select NQUANTIDADEPRODUZIDA from P_QTDEPRODUZIDAOP(101)"), (TLinhas{{"0.000000"}}));
  EXPECT_EQ(Linhas(B->Banco, "select NQUANTIDADEPRODUZIDA from P_QTDEPRODUZIDAOP(103)"), (TLinhas{{"0.000000"}}));
}

// Order 100 (10 tables) takes 0,5 top (item 2) and 3 legs (item 1); sub-order
// 104 (code 20, open) makes the 30 legs, each with 0,25 screw. Depth first,
// in item order: the legs, the legs' screws (7,5), the tops (5). Orders 105
// and 106, each made for the other's component, are walked once each.
TEST(CustoProducao, ArvoreDaComposicaoComSubOrdens) {
  auto B = BancoDeCusto();
  Executa(B->Banco,
          {
              "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
              " values (3001, 100, 2, 2, 0.5)",
              "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
              " values (3002, 100, 3, 1, 3)",
              "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO,"
              " FK_COMPOSICAOORDEMPRODUCAO) values (104, 1, 20, 3, 30, 1, 3002)",
              "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
              " values (3003, 104, 4, 1, 0.25)",
              "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO)"
              " values (105, 1, 21, 2, 2, 2)",
              "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO)"
              " values (106, 1, 22, 3, 4, 3)",
              "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
              " values (3005, 105, 3, 1, 2)",
              "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
              " values (3006, 106, 2, 1, 1)",
              "update ORDEMPRODUCAO set FK_COMPOSICAOORDEMPRODUCAO = 3005 where PK = 106",
              "update ORDEMPRODUCAO set FK_COMPOSICAOORDEMPRODUCAO = 3006 where PK = 105",
          });
  const std::string Sql = "select IPKOP, NQUANTIDADE, SDESCRICAOPRODUTO, SCODIGOPRODUTO, IPKSUBOP, ICODIGOSUBOP,"
                          " SSTATUSOP from P_ARVORECOMPOSICAOOP(:OP)";
  EXPECT_EQ(Linhas(B->Banco, Sql, {I(100)}), (TLinhas{
                                                 {"100", "30.000000", "PE", "P3", "104", "20", "Em Aberto"},
                                                 {"104", "7.500000", "PARAFUSO", "P4", "0", "0", ""},
                                                 {"100", "5.000000", "TAMPO", "P2", "0", "0", ""},
                                             }));
  EXPECT_EQ(Linhas(B->Banco, Sql, {I(105)}), (TLinhas{
                                                 {"105", "4.000000", "PE", "P3", "106", "22", "Cancelada"},
                                                 {"106", "4.000000", "TAMPO", "P2", "105", "21", "Concluída"},
                                             }));
  EXPECT_EQ(Linhas(B->Banco, Sql, {I(103)}), TLinhas{});
}

// Group 7 holds companies 1 and 2. Classification "3.01" of company 1 (501)
// and of the group (502), "3.02" of company 1 (504). Company 1's lines in
// March: by title D 1 000,00 (501), D 250,50 (502), C 100,25 (501), D 70,00
// (504, another code); by settlement D 800,00 and by bank movement C 50,00
// (501); D 999,00 on 1 April; company 2's D 33,00 on 502.
TEST(CustoProducao, ValoresApropriadosPorTituloOuPorBaixa) {
  auto B = BancoDeCusto();
  std::vector<std::string> Comandos = {
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (7, 7, 'GRUPO')",
      "update EMPRESAS set FK_GRUPOEMPRESAS = 7 where PK = 1",
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 7)",
      "insert into CLASSFINANCEIRA (PK, FK_EMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (501, 1, '3.01', 'ENERGIA')",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (502, 7, '3.01',"
      " 'ENERGIA DO GRUPO')",
      "insert into CLASSFINANCEIRA (PK, FK_EMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (504, 1, '3.02', 'ALUGUEL')",
      "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER) values (1, 'P')",
      "insert into PARCELASPAGASBAIXA (PK) values (1)",
  };
  const struct {
    int Classe, Empresa;
    const char *Data, *DebitoCredito, *Valor, *Origem;
  } Apropriacoes[] = {
      {501, 1, "2026-03-10", "D", "1000.00", "T"}, {502, 1, "2026-03-31", "D", "250.50", "T"},
      {501, 1, "2026-03-15", "C", "100.25", "T"},  {504, 1, "2026-03-11", "D", "70.00", "T"},
      {501, 1, "2026-03-20", "D", "800.00", "B"},  {501, 1, "2026-03-21", "C", "50.00", "M"},
      {501, 1, "2026-04-01", "D", "999.00", "T"},  {502, 2, "2026-03-12", "D", "33.00", "T"},
  };
  for (const auto& A : Apropriacoes) {
    const std::string O = A.Origem;
    Comandos.push_back(std::string("insert into APROPRIACAOCLASSFINANCEIRA (FK_CLASSFINANCEIRA, FK_EMPRESAS, DATA,"
                                   " DEBITOCREDITO, VALOR, FK_TITULOPAGARRECEBER, FK_PARCELASPAGASBAIXA,"
                                   " FK_MOVTOCONTACORRENTE) values (") +
                       std::to_string(A.Classe) + ", " + std::to_string(A.Empresa) + ", '" + A.Data + "', '" +
                       A.DebitoCredito + "', " + A.Valor + ", 1, " + (O == "B" ? "1" : "null") + ", " +
                       (O == "M" ? "1" : "null") + ")");
  }
  Executa(B->Banco, Comandos);
  auto Valores = [&](int Grupo, const char* Codigo, const char* Tipo, const char* Opcao = "S") {
    return Linhas(B->Banco,
                  "select NVALORDEBITO, NVALORCREDITO from PROC_VALORESAPROPCLASSFINAN(1, :G, :O, 'S', :C,"
                  " '2026-03-01', '2026-03-31', :T, 0, 'N')",
                  {I(Grupo), T(Opcao), T(Codigo), T(Tipo)});
  };
  EXPECT_EQ(Valores(7, "3.01", "B"), (TLinhas{{"1250.500000", "100.250000"}}));
  EXPECT_EQ(Valores(0, "3.01", "B"), (TLinhas{{"1000.000000", "100.250000"}}));
  EXPECT_EQ(Valores(7, "3.01", "E"), (TLinhas{{"800.000000", "50.000000"}}));
  EXPECT_EQ(Valores(7, "3.02", "B"), (TLinhas{{"70.000000", "0.000000"}}));
  EXPECT_EQ(Valores(7, "9.99", "E"), (TLinhas{{"0.000000", "0.000000"}}));
  for (auto [Tipo, Opcao] : {std::pair{"X", "S"}, std::pair{"B", "N"}})
    EXPECT_THROW(Valores(7, "3.01", Tipo, Opcao), EKvErroBanco) << Tipo << Opcao;
}

// The built-in report of production orders (type 341 of group 34) over its
// parameters as the report selection sends them: the empty date opens a
// side; order 100 (issued 02/03, status 1), 101 (issued 10/03, status 2).
TEST(CustoProducao, RelatorioDasOrdensPelosParametros) {
  auto B = BancoDeCusto();
  Executa(B->Banco, {"update ORDEMPRODUCAO set DATAEMISSAO = '2026-03-02' where PK = 100",
                     "update ORDEMPRODUCAO set DATAEMISSAO = '2026-03-10', FK_STATUSORDEMPRODUCAO = 2 where PK = 101"});
  const std::string Texto =
      Linhas(B->Banco, "select TEXTOSQL from SELECTSRELATORIOS where PK = 341 and FK_GRUPOSRELATORIOS = 34").at(0).at(0);
  auto Relatorio = [&](const std::map<std::string, std::string>& Valores) {
    std::map<std::string, std::string> Todos = {{"iFK_Empresas", "1"},         {"dEmissaoInicial", "'30.12.1899'"},
                                                {"dEmissaoFinal", "'30.12.1899'"}, {"dLimiteInicial", "'30.12.1899'"},
                                                {"dLimiteFinal", "'30.12.1899'"}, {"iFK_GradeProduto", "0"},
                                                {"iFK_TipoProduto", "0"},      {"iFK_Marcas", "0"},
                                                {"iFK_Grupo", "0"},            {"iFK_StatusOP", "0"}};
    for (const auto& [Nome, Valor] : Valores) Todos[Nome] = Valor;
    std::string Sql = Texto;
    for (const auto& [Nome, Valor] : Todos) Sql = std::regex_replace(Sql, std::regex(":" + Nome + "\\b"), Valor);
    return Linhas(B->Banco, "select CODIGO, STATUS from (" + Sql + ")");
  };
  EXPECT_EQ(Relatorio({}), (TLinhas{{"7", "Em Aberto"}, {"8", "Concluída"}, {"9", "null"}, {"10", "null"}}));
  EXPECT_EQ(Relatorio({{"dEmissaoInicial", "'05.03.2026'"}}), (TLinhas{{"8", "Concluída"}}));
  EXPECT_EQ(Relatorio({{"iFK_StatusOP", "1"}}), (TLinhas{{"7", "Em Aberto"}}));
  EXPECT_EQ(Relatorio({{"iFK_Empresas", "2"}}), TLinhas{});
}

}  // namespace
