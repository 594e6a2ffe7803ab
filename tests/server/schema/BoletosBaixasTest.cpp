// The rules the database keeps for boletos and settlements: an installment's
// open value and status after each settled row, the sales return credit a
// settlement uses, a settled row kept to its settlement's company, the
// boleto statuses, the billing address and the card administrator's rate
// (the portfolio's counter: tests/server/programa).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

// A receivable title of company 1 with installments 11 (100.00) and 12
// (100.00), customer 41.
class BoletosBaixas : public ::testing::Test {
protected:
  // The rows go in from parent to child: customer, title, installments. The keys are fixed so that
  // the tests can name them, and each installment starts with its open value equal to its total,
  // the 100.00 that later results are subtracted from.
  void SetUp() override {
    Executa(B.Banco, {
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO, VALORTOTAL)"
        " values (10, 1, 41, 'R', '2026-03-01', 200)",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, VALORPARCELA,"
        " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (11, 10, 1, 100, 100, 100, '2026-04-01')",
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, VALORPARCELA,"
        " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (12, 10, 2, 100, 100, 100, '2026-05-01')",
    });
  }
  // A settlement of that date paying Valor of the installment.
  void Baixa(int Pk, int Parcela, const std::string& Valor, const char* Total, const std::string& Data,
             const std::string& Devolucao = "null") {
    // Valor and Devolucao enter the SQL unquoted, so Valor must be a numeric literal and the
    // default "null" becomes an SQL null, a settlement that uses no credit. Data and Total are
    // quoted here and must come without quotes.
    const std::string P = std::to_string(Pk);
    // The settlement goes in before its settled row, which refers to it by key. The open value,
    // the history and the credit are not written here; the tests read them back to see what the
    // database did by itself.
    Executa(B.Banco, {"insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, DATABAIXA, PAGARRECEBER, VALORPAGOBAIXA) values (" +
                          P + ", 1, '" + Data + "', 'R', " + Valor + ")",
                      "insert into PARCELASPAGASBAIXA (FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, FK_ENTIDADES,"
                      " VALORBAIXA, VALORPARCELA, VALORPARCELAPAGO, BAIXATOTAL, FK_DEVOLUCAOVENDA) values (" +
                          P + ", " + std::to_string(Parcela) + ", 41, " + Valor + ", " + Valor + ", " + Valor + ", '" +
                          Total + "', " + Devolucao + ")"});
  }
  // The open value is the installment's stored column, while the status is worked out by the
  // procedure at the moment of the query. The procedure takes the installment's key as its
  // argument, so the join needs no condition of its own and 1 = 1 fills the place.
  TLinhas AbertoEStatus(int Parcela) {
    return Linhas(B.Banco, "select P.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER P"
                           " join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 where P.PK = " +
                               std::to_string(Parcela));
  }

  // GoogleTest builds a new fixture object for each test, so every test gets its own database.
  // That is why the tests can reuse keys such as settlement 1 without clashing.
  TBancoTeste B{CopiaBancoModelo()};
};

TEST_F(BoletosBaixas, AbertoEStatusDaParcelaAcompanhamAsBaixas) {
  EXPECT_EQ(AbertoEStatus(11), (TLinhas{{"100.00", "1"}}));
  // A partial settlement: 100 - 40 = 60 stays open and the status goes from 1 to 10.
  Baixa(1, 11, "40", "N", "2026-04-02");
  EXPECT_EQ(AbertoEStatus(11), (TLinhas{{"60.00", "10"}}));
  // The rest, marked as total: 60 - 60 = 0 and the status becomes 11.
  Baixa(2, 11, "60", "S", "2026-04-03");
  EXPECT_EQ(AbertoEStatus(11), (TLinhas{{"0.00", "11"}}));
  // One history row per settled row, dated by the settlement's DATABAIXA and not by the day the
  // test runs, so the expected dates can be constants.
  EXPECT_EQ(Linhas(B.Banco, "select H.FK_STATUSPARCPAGARRECEBER, H.DATA from HISTORICOPARCPAGARRECEBER H"
                            " where H.FK_PARCPAGARRECEBER = 11 order by H.DATA"),
            (TLinhas{{"10", "02/04/2026"}, {"11", "03/04/2026"}}));
  // The last settlement deleted takes its history row.
  Executa(B.Banco, {"delete from PARCELASPAGASBAIXA where FK_BAIXAPAGARRECEBER = 2"});
  // With the second settlement's row gone only the 40 counts: the open value returns to 60 and the
  // status to 10.
  EXPECT_EQ(AbertoEStatus(11), (TLinhas{{"60.00", "10"}}));
  // A settled row changed is written again: 30.00 settled in all.
  Executa(B.Banco, {"update PARCELASPAGASBAIXA set VALORPARCELAPAGO = 30 where FK_BAIXAPAGARRECEBER = 1"});
  // The open value comes from the whole of what is settled, not from the previous open value: 100
  // - 30 = 70, where taking 30 off the earlier 60 would give 30.
  EXPECT_EQ(AbertoEStatus(11), (TLinhas{{"70.00", "10"}}));
  // Still one row: the changed settlement replaced its history row and did not add a second one.
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from HISTORICOPARCPAGARRECEBER where FK_PARCPAGARRECEBER = 11"),
            (TLinhas{{"1"}}));
  // A history row of status 8 with nothing settled.
  Executa(B.Banco, {"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                    " values (12, 8, '2026-04-10')"});
  // The status follows the history even when no settlement wrote it, and the open value, which
  // depends on the settled rows, stays at 100.
  EXPECT_EQ(AbertoEStatus(12), (TLinhas{{"100.00", "8"}}));
  // Never below 0.
  Baixa(3, 12, "150", "S", "2026-04-11");
  // 100 - 150 would be -50; the column is held at 0.
  EXPECT_EQ(Linhas(B.Banco, "select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 12"), (TLinhas{{"0.00"}}));
}

TEST_F(BoletosBaixas, CreditoDeDevolucaoUsadoNaBaixa) {
  // SALDO is the part of the credit still to be spent; it starts equal to VALORTOTAL.
  Executa(B.Banco, {"insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, VALORTOTAL, SALDO)"
                    " values (5, 1, 41, 5, 80, 80)"});
  // The last argument ties the settled row to credit 5, so the 50 paid comes off its balance: 80 -
  // 50 = 30.
  Baixa(1, 11, "50", "N", "2026-04-02", "5");
  EXPECT_EQ(Linhas(B.Banco, "select SALDO from DEVOLUCAOVENDA where PK = 5"), (TLinhas{{"30.00"}}));
  // 40 is more than the 30 left, so the settled row is refused as a whole. The credit is not used
  // up to its limit: the balance stays at 30 and installment 12 gets no settled row.
  EXPECT_THROW(Baixa(2, 12, "40", "N", "2026-04-02", "5"), std::exception);
  EXPECT_EQ(Linhas(B.Banco, "select SALDO from DEVOLUCAOVENDA where PK = 5"), (TLinhas{{"30.00"}}));
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from PARCELASPAGASBAIXA where FK_PARCELAPAGARRECEBER = 12"),
            (TLinhas{{"0"}}));
  // Deleting the settled row gives its 50 back to the credit: 30 + 50 = 80.
  Executa(B.Banco, {"delete from PARCELASPAGASBAIXA where FK_BAIXAPAGARRECEBER = 1"});
  EXPECT_EQ(Linhas(B.Banco, "select SALDO from DEVOLUCAOVENDA where PK = 5"), (TLinhas{{"80.00"}}));
}

// The message a statement fails with, empty when it runs.
std::string ErroDe(const std::function<void()>& Faz) {
  // EXPECT_THROW would show only that something failed. Returning the text lets a test check which
  // rule refused the statement, which matters where more than one could. An exception not derived
  // from std::exception passes through to the test.
  try {
    Faz();
  } catch (const std::exception& E) {
    return E.what();
  }
  // A search for a message in an empty string finds nothing, so a statement that runs when it
  // should be refused makes the caller's check fail.
  return {};
}

// Another company's return credit is refused in a settlement, and so is a
// change of either company that would split them (the settlement's own is
// refused by its installment's rule first): the credit stays unspent.
TEST_F(BoletosBaixas, CreditoDeDevolucaoSoDaEmpresaDaBaixa) {
  // "update or insert ... matching (PK)" gives the same company 2 whether or not the database copy
  // already has one. Credits 6 and 7 differ only in key, code and company, so the company alone
  // decides which one is accepted.
  Executa(B.Banco,
          {"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)"
           " matching (PK)",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, VALORTOTAL, SALDO)"
           " values (6, 2, 41, 6, 80, 80)",
           "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, VALORTOTAL, SALDO)"
           " values (7, 1, 41, 7, 80, 80)"});
  const std::string Devolucao = "A devolução não é da empresa da baixa.";
  EXPECT_NE(ErroDe([&] { Baixa(1, 11, "50", "N", "2026-04-02", "6"); }).find(Devolucao), std::string::npos);
  // The accepted case, which the changes below start from: credit 7 belongs to company 1 and falls
  // to 80 - 50 = 30. It takes key 2, so it does not depend on what the refused attempt did with
  // settlement 1.
  Baixa(2, 11, "50", "N", "2026-04-02", "7");
  // Each statement breaks the match from a different side: the settled row, the settlement and the
  // credit. The message is part of each case because the second one is stopped by the
  // installment's rule and not by the credit's.
  const struct {
    const char* Sql;
    std::string Mensagem;
  } Casos[] = {
      {"update PARCELASPAGASBAIXA set FK_DEVOLUCAOVENDA = 6 where FK_BAIXAPAGARRECEBER = 2", Devolucao},
      {"update BAIXAPAGARRECEBER set FK_EMPRESAS = 2 where PK = 2", "A parcela não é da empresa da baixa."},
      {"update DEVOLUCAOVENDA set FK_EMPRESAS = 2 where PK = 7", Devolucao},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Sql);
    const std::string Erro = ErroDe([&] { Executa(B.Banco, {Caso.Sql}); });
    EXPECT_NE(Erro.find(Caso.Mensagem), std::string::npos) << Erro;
  }
  // Credit 6 was never spent and credit 7 keeps the 30 left by the one accepted settlement, so no
  // refused statement moved a balance.
  EXPECT_EQ(Linhas(B.Banco, "select PK, FK_EMPRESAS, SALDO from DEVOLUCAOVENDA order by PK"),
            (TLinhas{{"6", "2", "80.00"}, {"7", "1", "30.00"}}));
  EXPECT_EQ(Linhas(B.Banco, "select FK_BAIXAPAGARRECEBER from PARCELASPAGASBAIXA"), (TLinhas{{"2"}}));
}

// A change that would leave a settled row across two companies is refused
// and everything stays as it was: the row changed to another company's
// installment or moved under another company's settlement, the
// settlement's company changed, the installment moved to another company's
// title, the title's company changed. A title with nothing settled changes
// its company.
TEST_F(BoletosBaixas, BaixaFicaNaEmpresaDaParcela) {
  // Company 2 gets a title, an installment and a settlement of its own, so the changes below point
  // at rows that exist and can fail only because of the company.
  Executa(B.Banco,
          {"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)"
           " matching (PK)",
           "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, PAGARRECEBER) values (20, 2, 'R')",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALORTOTAL, VALOREMABERTOPARCELA)"
           " values (21, 20, 100, 100)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, PAGARRECEBER, VALORPAGOBAIXA) values (2, 2, 'R', 40)"});
  Baixa(1, 11, "40", "N", "2026-04-02");
  // The statements go through every link between a settled row and the two companies: its
  // installment, its settlement, the settlement's company, the installment's title and the title's
  // company. A rule on one table alone would let the others through.
  for (const char* Sql : {"update PARCELASPAGASBAIXA set FK_PARCELAPAGARRECEBER = 21 where FK_BAIXAPAGARRECEBER = 1",
                          "update PARCELASPAGASBAIXA set FK_BAIXAPAGARRECEBER = 2 where FK_BAIXAPAGARRECEBER = 1",
                          "update BAIXAPAGARRECEBER set FK_EMPRESAS = 2 where PK = 1",
                          "update PARCPAGARRECEBER set FK_TITULOPAGARRECEBER = 20 where PK = 11",
                          "update TITULOPAGARRECEBER set FK_EMPRESAS = 2 where PK = 10"}) {
    SCOPED_TRACE(Sql);
    // Declared inside the loop so that it starts empty for each statement; a message kept from an
    // earlier one would hide a change that was accepted.
    std::string Erro;
    try {
      Executa(B.Banco, {Sql});
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_NE(Erro.find("A parcela não é da empresa da baixa."), std::string::npos) << Erro;
    // One joined row shows all five links at once, and the 60.00 shows that the open value did not
    // move either.
    EXPECT_EQ(Linhas(B.Banco,
                     "select B.PK, B.FK_EMPRESAS, PB.FK_PARCELAPAGARRECEBER, P.FK_TITULOPAGARRECEBER,"
                     " T.FK_EMPRESAS, P.VALOREMABERTOPARCELA from PARCELASPAGASBAIXA PB"
                     " join BAIXAPAGARRECEBER B on B.PK = PB.FK_BAIXAPAGARRECEBER"
                     " join PARCPAGARRECEBER P on P.PK = PB.FK_PARCELAPAGARRECEBER"
                     " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"),
              (TLinhas{{"1", "1", "11", "10", "1", "60.00"}}));
    // The first statement would have carried the 40 over to installment 21, so its open value is
    // checked too.
    EXPECT_EQ(Linhas(B.Banco, "select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 21"),
              (TLinhas{{"100.00"}}));
  }
  // Title 20 has an installment but no settled row, so there is nothing to split and the change
  // goes through.
  Executa(B.Banco, {"update TITULOPAGARRECEBER set FK_EMPRESAS = 1 where PK = 20"});
  EXPECT_EQ(Linhas(B.Banco, "select FK_EMPRESAS from TITULOPAGARRECEBER where PK = 20"), (TLinhas{{"1"}}));
}

// A boleto's status is its latest history row's; an installment's, its
// latest boleto's, 0 without one.
TEST_F(BoletosBaixas, StatusDoBoletoEDaParcela) {
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS from P_STATUSBOLETOPARCELA(11)"), (TLinhas{{"0"}}));
  Executa(B.Banco, {
      "insert into BOLETOS (PK, FK_EMPRESAS, FK_ENTIDADES, VALOR) values (1, 1, 41, 100)",
      "insert into BOLETOPARCPAGARRECEBER (FK_BOLETOS, FK_PARCPAGARRECEBER) values (1, 11)",
      "insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (1, '2026-04-01', 1)",
  });
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS from P_STATUSBOLETOPARCELA(11)"), (TLinhas{{"1"}}));
  // Inserted out of date order on purpose: the row of 3 April comes last, yet status 4 of 5 April
  // must win, so the date decides before the order of insertion.
  Executa(B.Banco, {"insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (1, '2026-04-05', 4)",
                    "insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (1, '2026-04-03', 2)"});
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS from P_STATUSBOLETO(1)"), (TLinhas{{"4"}}));
  // On one date the later row.
  Executa(B.Banco, {"insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (1, '2026-04-05', 5)"});
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS from P_STATUSBOLETO(1)"), (TLinhas{{"5"}}));
  // A newer boleto of the installment decides.
  Executa(B.Banco, {
      "insert into BOLETOS (PK, FK_EMPRESAS, FK_ENTIDADES, VALOR) values (2, 1, 41, 100)",
      "insert into BOLETOPARCPAGARRECEBER (FK_BOLETOS, FK_PARCPAGARRECEBER) values (2, 11)",
      "insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (2, '2026-04-06', 3)",
  });
  // Boleto 1 stands at 5 and boleto 2 at 3; the installment takes the 3 and ignores the older
  // boleto.
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS from P_STATUSBOLETOPARCELA(11)"), (TLinhas{{"3"}}));
  // An unknown boleto gives one row with null, whereas an installment without a boleto gives 0. A
  // caller has to handle both.
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS from P_STATUSBOLETO(99)"), (TLinhas{{"null"}}));
  // These rows come with the database copy, not from this test. A status added with key 4 or above
  // has to be added to this list.
  EXPECT_EQ(
      Linhas(B.Banco, "select CODIGO, DESCRICAO from STATUSBOLETO where PK >= 4 order by PK"),
      (TLinhas{{"4", "Rejeitado"}, {"5", "Cancelado"}, {"6", "Liquidado"}, {"7", "Baixado"}, {"8", "Protestado"}}));
}

TEST_F(BoletosBaixas, EnderecoDeCobrancaPeloTipo) {
  const std::string Longo(50, 'R');
  // Address 1 has the lower key but kind 4, so address 2 winning shows that the kind counts before
  // the key. The state's key is looked up by its abbreviation because it belongs to the database
  // copy.
  Executa(B.Banco, {
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CIDADE, FK_ESTADOS)"
      " values (1, 41, 4, 'RUA QUATRO', 'OUTRA', null)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, CIDADE, CEP, FK_ESTADOS)"
      " values (2, 41, 1, 'RUA UM', '10', 'CAMPINAS', '13000-000', (select first 1 PK from ESTADOS"
      " where SIGLAESTADOS = 'SP'))",
  });
  const std::string Sql = "select ENDERECO, NUMERO, CIDADE, CEP, SIGLAESTADO from PROC_ENDERECOCOBRANCAENTIDADE(41)";
  EXPECT_EQ(Linhas(B.Banco, Sql), (TLinhas{{"RUA UM", "10", "CAMPINAS", "13000-000", "SP"}}));
  Executa(B.Banco, {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CIDADE)"
                    " values (3, 41, 2, 'RUA DOIS', 'SUMARE')"});
  // Kind 2 goes before kind 1. The number, postal code and state missing from it stay null and are
  // not filled in from the other address.
  EXPECT_EQ(Linhas(B.Banco, Sql), (TLinhas{{"RUA DOIS", "null", "SUMARE", "null", "null"}}));
  Executa(B.Banco, {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CIDADE)"
                    " values (4, 41, 3, 'RUA TRES', 'JUNDIAI')"});
  // Kind 3 goes before both, so the order of preference is 3, 2, 1.
  EXPECT_EQ(Linhas(B.Banco, Sql), (TLinhas{{"RUA TRES", "null", "JUNDIAI", "null", "null"}}));
  // Without one of the three kinds, the first by key.
  Executa(B.Banco, {"delete from ENTIDADESENDERECOS where PK in (2, 3, 4)"});
  EXPECT_EQ(Linhas(B.Banco, Sql), (TLinhas{{"RUA QUATRO", "null", "OUTRA", "null", "null"}}));
  // No address at all gives no row, not a row of nulls.
  EXPECT_TRUE(Linhas(B.Banco, "select ENDERECO from PROC_ENDERECOCOBRANCAENTIDADE(99)").empty());
}

TEST_F(BoletosBaixas, TaxaDaAdministradoraPelasParcelas) {
  // The bands go in as 1, 6 and 3 installments, so their keys do not follow their size and a
  // choice made by key would give wrong rates. Administrator 4 has no band.
  Executa(B.Banco, {
      "insert into ADMCARTAOCREDITO (PK, NOME) values (3, 'REDE')",
      "insert into ADMCARTAOCREDITO (PK, NOME) values (4, 'SEM FAIXAS')",
      "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO) values (1, 3, 1, 2)",
      "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO) values (2, 3, 6, 3)",
      "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO) values (3, 3, 3, 2.5)",
  });
  // The rate is that of the smallest band that holds the number of installments: 2 falls in the
  // band of 3 (2.5) and 4 in the band of 6 (3). Above the largest band, as with 12, the largest
  // still applies, and without bands the rate is 0.
  const struct {
    int Administradora, Parcelas;
    const char* Taxa;
  } Casos[] = {{3, 1, "2.0000"}, {3, 2, "2.5000"}, {3, 3, "2.5000"}, {3, 4, "3.0000"},
               {3, 6, "3.0000"}, {3, 12, "3.0000"}, {4, 2, "0.0000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Administradora) + " " + std::to_string(C.Parcelas));
    EXPECT_EQ(Linhas(B.Banco, "select NPERCTAXACREDITO from P_TAXAADMCARTAOCREDITO(" + std::to_string(C.Administradora) +
                                  ", " + std::to_string(C.Parcelas) + ")"),
              (TLinhas{{C.Taxa}}));
  }
}

}  // namespace
