// The inventory, balance and production procedures the SPED files read, on
// movements posted by the stock engine: balances at a date before and after
// a posting, a product in two stock places, a third party's stock, an order
// producing in two months; every figure worked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Stocks A (91) and B (92) of type 1 and C (93) of type 3; the screw X
// (NCM 7318.15.00, ICMS 18) and the nut Y (no NCM, ICMS 12) in UN; the
// third party T. Operations: 1 entry into A, 2 entry into B, 3 exit from
// A, 4 entry into C.
std::unique_ptr<TBancoTeste> BancoInventarioSped() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {
              "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
              "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO) values (900, '7318.15.00')",
              "insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE, DESCRICAO, FK_CLASSIFICACAOFISCALIPI,"
              " ALIQUOTAICMS) values (900, 1, 900, 'PARAFUSO', 900, 18)",
              "insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE, DESCRICAO, ALIQUOTAICMS)"
              " values (901, 1, 900, 'PORCA', 12)",
              "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (900, 900, 'X')",
              "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (901, 901, 'Y')",
              "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, CONTACONTABIL)"
              " values (901, 1, 1, 91, 'A', '1.1.3.01')",
              "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (902, 1, 1, 92, 'B')",
              "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (903, 1, 3, 93, 'C')",
              "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, FK_EMPRESAS) values (901, 501, 'T', '11.222.333/0001-81', 1)",
              "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
              " values (1, 1, 'E', 901, 'N')",
              "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
              " values (2, 1, 'E', 902, 'N')",
              "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
              " values (3, 1, 'S', 901, 'N')",
              "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
              " values (4, 1, 'E', 903, 'N')",
          });
  return B;
}

std::string MovimentoSped(int Pk, int Operacao, int Grade, const char* Data, const char* Quantidade,
                          const char* Total, const char* Entidade = "null", const char* Apontamento = "null") {
  return "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
         " QUANTIDADE, VALORTOTAL, INVENTARIO, FK_ENTIDADES, FK_APONTAMENTOPRODUCAO) values (" +
         std::to_string(Pk) + ", 1, " + std::to_string(Operacao) + ", " + std::to_string(Grade) + ", '" + Data +
         "', " + Quantidade + ", " + Total + ", 'N', " + Entidade + ", " + Apontamento + ")";
}

// X: 10 for 100,00 into A on 05/03 and 4 out of A on 02/04; 5 for 60,00 into
// B on 10/03. Y: 3 for 30,00 of T into C on 15/03.
void MovimentosSped(TBancoTeste& B) {
  Executa(B.Banco, {MovimentoSped(901, 1, 900, "2024-03-05", "10", "100"),
                    MovimentoSped(902, 3, 900, "2024-04-02", "4", "0"),
                    MovimentoSped(903, 2, 900, "2024-03-10", "5", "60"),
                    MovimentoSped(904, 4, 901, "2024-03-15", "3", "30", "901")});
}

}  // namespace

TEST(InventarioSped, RegistroInventarioNaData) {
  auto B = BancoInventarioSped();
  MovimentosSped(*B);
  const std::string Sql =
      "select ICODIGOESTOQUE, SDESCRICAOESTOQUE, IFK_TIPOESTOQUE, SCONTACONTABIL, IPKGRADEPRODUTO,"
      " SCODIGOCLASSIFICACAO, SCODIGOPRODUTO, SDESCRICAOPRODUTO, SCODIGOUNIDADE, ICODIGOENTIDADES, SCNPJENTIDADES,"
      " NSALDOESTOQUE, NVALORUNITARIO, NVALORTOTALESTOQUE, NALIQUOTAICMS"
      " from P_REGISTROINVENTARIO(1, 1, :E, :D)";
  const struct {
    int Estoque;
    TValor Data;
    TLinhas Linhas;
  } Casos[] = {
      // Before any posting.
      {0, Data(2024, 3, 4), {}},
      // At the month's end: X in A (10 at 10,00) and in B (5 at 12,00), Y of T in C.
      {0, Data(2024, 3, 31),
       {{"91", "A", "1", "1.1.3.01", "900", "7318.15.00", "X", "PARAFUSO", "UN", "null", "null", "10.000000", "10.000000",
         "100.000000", "18.0000"},
        {"92", "B", "1", "null", "900", "7318.15.00", "X", "PARAFUSO", "UN", "null", "null", "5.000000", "12.000000",
         "60.000000", "18.0000"},
        {"93", "C", "3", "null", "901", "null", "Y", "PORCA", "UN", "501", "11.222.333/0001-81", "3.000000", "10.000000",
         "30.000000", "12.0000"}}},
      // After the exit of 4 from A: 6 at 10,00.
      {901, Data(2024, 4, 30),
       {{"91", "A", "1", "1.1.3.01", "900", "7318.15.00", "X", "PARAFUSO", "UN", "null", "null", "6.000000", "10.000000",
         "60.000000", "18.0000"}}},
  };
  for (const auto& C : Casos) EXPECT_EQ(Linhas(B->Banco, Sql, {I(C.Estoque), C.Data}), C.Linhas) << C.Estoque;
}

TEST(InventarioSped, ProdutosComSaldo) {
  auto B = BancoInventarioSped();
  MovimentosSped(*B);
  // Everything of X leaves B on 20/04: B's row drops out.
  Executa(B->Banco, {"insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1,"
                     " PERMITENEGATPRIMEIRO) values (5, 1, 'S', 902, 'N')",
                     MovimentoSped(905, 5, 900, "2024-04-20", "5", "0")});
  const std::string Sql = "select IFK_TIPOESTOQUE, SCODIGOPRODUTO, ICODIGOENTIDADES, SCNPJENTIDADES, NSALDOESTOQUE"
                          " from P_PRODUTOSCOMSALDOESTOQUE(1, 1, :D)";
  EXPECT_EQ(Linhas(B->Banco, Sql, {Data(2024, 3, 31)}),
            (TLinhas{{"1", "X", "null", "null", "10.000000"},
                     {"1", "X", "null", "null", "5.000000"},
                     {"3", "Y", "501", "11.222.333/0001-81", "3.000000"}}));
  EXPECT_EQ(Linhas(B->Banco, Sql, {Data(2024, 4, 30)}),
            (TLinhas{{"1", "X", "null", "null", "6.000000"}, {"3", "Y", "501", "11.222.333/0001-81", "3.000000"}}));
}

// An order of X producing 4 on 20/03 and 6 on 05/04 through two records of
// its phase; an exit of X from A the same month is not production.
TEST(InventarioSped, QuantidadeProduzidaNoPeriodo) {
  auto B = BancoInventarioSped();
  Executa(B->Banco,
          {"insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATAINICIO, QUANTIDADE)"
           " values (901, 1, 900, 77, '2024-03-18', 10)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (901, 901, 1)",
           "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, QUANTIDADEPRODUZIDA) values (901, 901, 4)",
           "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, QUANTIDADEPRODUZIDA) values (902, 901, 6)",
           MovimentoSped(901, 1, 900, "2024-03-20", "4", "40", "null", "901"),
           MovimentoSped(902, 1, 900, "2024-04-05", "6", "60", "null", "902"),
           MovimentoSped(903, 3, 900, "2024-04-06", "1", "0")});
  const struct {
    TValor Inicio, Fim;
    const char* Quantidade;
  } Casos[] = {{Data(2024, 2, 1), Data(2024, 2, 29), "0.000000"},
               {Data(2024, 3, 1), Data(2024, 3, 31), "4.000000"},
               {Data(2024, 4, 1), Data(2024, 4, 30), "6.000000"},
               {Data(2024, 3, 1), Data(2024, 4, 30), "10.000000"}};
  for (const auto& C : Casos)
    EXPECT_EQ(Linhas(B->Banco, "select NRESULT from P_QUANTIDADEPRODUZIDAOP(901, :I, :F)", {C.Inicio, C.Fim}),
              (TLinhas{{C.Quantidade}}))
        << C.Quantidade;
}
