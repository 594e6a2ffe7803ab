// The cash register's procedures on a real database: whether two companies
// share a company group (PROC_EMPRESASDOMESMOGRUPO) and a customer's credit
// from sales returns (P_SALDOCREDITOSENTIDADES).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Valor.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Each test copies the model database, adds companies and runs one stored procedure over a table
// of cases, binding the parameters as typed values. The companies must be written first in both:
// the group cases depend on their groups, and the credit cases have a return that belongs to
// company 2. Company 1 comes with the model database and is expected to be in group 1. Either
// procedure must answer with exactly one row, even when the answer is "N" or 0.
TValor IRc(int V) { return TValor::Inteiro32(V); }

// Companies 1 and 2 of group 1, 3 of group 2, 4 without group.
void GravaEmpresasRecebimento(TKvDataBase& Banco) {
  // Group 2 goes in before company 3, which refers to it. Company 4 leaves its group null.
  Executa(Banco, {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
                  "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
                  "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'OUTRA', 2)",
                  "insert into EMPRESAS (PK, CODIGO, NOME) values (4, 4, 'AVULSA')"});
}

TEST(RecebimentoCaixaBanco, EmpresasDoMesmoGrupo) {
  TBancoTeste B(CopiaBancoModelo());
  GravaEmpresasRecebimento(B.Banco);
  // A company matches itself even without a group (4, 4), but a null group matches no other
  // company, in either direction. Equal numbers are not enough: 99 does not exist, so (99, 99)
  // gives "N".
  const struct {
    int Empresa, Outra;
    const char* Resultado;
  } Casos[] = {{1, 1, "S"}, {1, 2, "S"}, {2, 1, "S"}, {1, 3, "N"}, {3, 3, "S"},
               {4, 4, "S"}, {4, 1, "N"}, {1, 4, "N"}, {1, 99, "N"}, {99, 99, "N"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + std::to_string(C.Outra));
    const TLinhas L =
        Linhas(B.Banco, "select CRESULT from PROC_EMPRESASDOMESMOGRUPO(:E, :O)", {IRc(C.Empresa), IRc(C.Outra)});
    // Stops the test when there is no row, before the first one is read.
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0][0], C.Resultado);
  }
}

// Customer 8's returns at company 1: 30.00 on 10/03, 20.50 on 15/03, 40.00
// cancelled, 5.00 of company 2 and 7.00 of customer 9: on 15/03, 50.50; on
// 12/03, 30.00; before any, 0; type "D" answers 0.
TEST(RecebimentoCaixaBanco, SaldoDeCreditosDoCliente) {
  TBancoTeste B(CopiaBancoModelo());
  GravaEmpresasRecebimento(B.Banco);
  // Return 2 has a balance of 20.50 out of a total of 25, so summing totals would give 55 instead
  // of 30 + 20.50 = 50.50. Its null cancelled flag counts as not cancelled. The three returns to
  // be left out are dated 11/03, so they would also spoil the 12/03 case.
  Executa(B.Banco,
          {"insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (9, 1, 9, 'OUTRO CLIENTE')",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO, SALDO, VALORTOTAL)"
           " values (1, 1, 8, 1, '2026-03-10', 'N', 30, 30)",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO, SALDO, VALORTOTAL)"
           " values (2, 1, 8, 2, '2026-03-15', null, 20.50, 25)",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO, SALDO, VALORTOTAL)"
           " values (3, 1, 8, 3, '2026-03-11', 'S', 40, 40)",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO, SALDO, VALORTOTAL)"
           " values (4, 2, 8, 4, '2026-03-11', 'N', 5, 5)",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO, SALDO, VALORTOTAL)"
           " values (5, 1, 9, 5, '2026-03-11', 'N', 7, 7)"});
  // The date is inclusive: the return of 15/03 counts on 15/03. Type "D" is asked on that same
  // date, so its 0 comes from the type and not from a lack of returns.
  const struct {
    const char *Data, *Tipo, *Saldo;
  } Casos[] = {{"2026-03-15", "C", "50.5"}, {"2026-03-12", "C", "30"}, {"2026-03-01", "C", "0"},
               {"2026-03-15", "D", "0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Data) + " " + C.Tipo);
    const TLinhas L = Linhas(B.Banco,
                             "select cast(NSALDO as numeric(18,2)) from P_SALDOCREDITOSENTIDADES(cast(:D as date), 0, 8,"
                             " 1, :T)",
                             {TValor::Texto(C.Data), TValor::Texto(C.Tipo)});
    ASSERT_EQ(L.size(), 1u);
    // Compared as decimals, so "50.50" and "50.5" are equal.
    EXPECT_EQ(TDecimal::DeTexto(L[0][0]), TDecimal::DeTexto(C.Saldo));
  }
}

}  // namespace
