// The stock engine on movements typed one after another: the postings, their
// running figures, conversion, breakdown, third parties, the readers and the
// tools that rebuild and recompute, every figure worked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Stocks A and B (type 1) and C (type 2, other parties' goods); variants X
// and Y in unit UN (X also sold by the box CX of 12), the kit K of 2 X and
// 1 Y; entities E1 and E2. Operations: 1 entry into A, 2 exit from A, 3
// exit from A allowing negatives, 4 transfer from A to B, 5 exit of the
// kit's components from A, 6 entry into C, 7 exit from C.
std::unique_ptr<TBancoTeste> BancoComEstoques() {
  // Each insert names only rows inserted above it, apart from company 1 and the stock types, which
  // the copied model must supply; keep that order when adding rows. The tests rely on the
  // differences between operations: 2 and 3 differ only in the flag for negatives, 4 alone has a
  // second posting, and 5 carries TIPOBAIXAPRIMEIRO 'C', which makes the exit of a kit post its
  // components.
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(
      B->Banco,
      {
          "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
          "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (901, 'CX')",
          "insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE) values (900, 1, 900)",
          "insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE) values (901, 1, 900)",
          "insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE) values (902, 1, 900)",
          "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (900, 900, 'X')",
          "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (901, 901, 'Y')",
          "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (902, 902, 'K')",
          "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
          " values (900, 900, 901, 12, 'M')",
          "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE)"
          " values (900, 902, 900, 900, 2)",
          "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE)"
          " values (901, 902, 901, 900, 1)",
          "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'A')",
          "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (902, 1, 1, 92, 'B')",
          "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (903, 1, 2, 93, 'C')",
          "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (901, 901, 'E1', 1)",
          "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (902, 902, 'E2', 1)",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
          " values (1, 1, 'E', 901, 'N')",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
          " values (2, 1, 'S', 901, 'N')",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
          " values (3, 1, 'S', 901, 'S')",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO,"
          " SEGUNDOLANCAMENTO, FK_ESTOQUELCTO2, PERMITENEGATSEGUNDO) values (4, 1, 'S', 901, 'N', 'E', 902, 'N')",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO,"
          " TIPOBAIXAPRIMEIRO) values (5, 1, 'S', 901, 'S', 'C')",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
          " values (6, 1, 'E', 903, 'N')",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
          " values (7, 1, 'S', 903, 'N')",
      });
  return B;
}

// A movement of company 1.
std::string Movimento(int Pk, int Operacao, int Grade, const char* Data, const char* Quantidade, const char* Total,
                      const char* Inventario = "N", const char* Entidade = "null", const char* Unidade = "null") {
  // Only builds the insert; the caller runs it, so movements can be listed in tables of steps.
  // Quantity and total are text and keep their exact decimals. A total of 0 means no value of its
  // own, and a quantity of 0 with a total is a value-only entry. Entidade and Unidade go in
  // unquoted, so that "null" is the SQL null and "901" a key.
  return "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
         " QUANTIDADE, VALORTOTAL, INVENTARIO, FK_ENTIDADES, FK_UNIDADEMEDIDA) values (" +
         std::to_string(Pk) + ", 1, " + std::to_string(Operacao) + ", " + std::to_string(Grade) + ", '" + Data + "', " +
         Quantidade + ", " + Total + ", '" + Inventario + "', " + Entidade + ", " + Unidade + ")";
}

// The postings of the movement, first posting first: stock, variant,
// type, quantity, unit value, balance, value and average.
TLinhas Postagens(TBancoTeste& B, int Movimento) {
  // The callers pick columns by position: 0 stock, 3 quantity, 4 unit value, 5 balance, 6 value, 7
  // average. The variant code is a second sort key because the components of one kit are postings
  // of one movement and need a fixed order. A movement that was refused or deleted gives no rows.
  return Linhas(B.Banco,
                "select E.DESCRICAO, G.CODIGOPRODUTO, M.TIPOENTRADASAIDA, M.QUANTIDADE, M.VALORUNITARIO,"
                " M.SALDOATUAL, M.VALORTOTALESTOQUE, M.PRECOMEDIO from MOVIMENTOESTOQUE M"
                " join ESTOQUE E on E.PK = M.FK_ESTOQUE join GRADEPRODUTO G on G.PK = M.FK_GRADEPRODUTO"
                " where M.FK_LANCAMENTOESTOQUE = :P order by M.ORDEMLANCAMENTO, G.CODIGOPRODUTO",
                {I(Movimento)});
}

// Balance / value / average of every posting of the movement.
std::vector<std::string> Figuras(TBancoTeste& B, int Movimento) {
  // The stock's name is put in front, as in "A 10.000000 / 50.00 / 5.000000", so the two postings
  // of a transfer can be told apart. With no postings the result is an empty vector, and that is
  // how the tests check a refused or deleted movement.
  std::vector<std::string> R;
  for (const auto& L : Postagens(B, Movimento)) R.push_back(L[0] + " " + L[5] + " / " + L[6] + " / " + L[7]);
  return R;
}

// Runs one command and turns a database error into its message, so a test can expect success as ""
// or look for part of a refusal. Only EKvErroBanco is caught; an exception of another type leaves
// the function and fails the test.
std::string ErroDe(TBancoTeste& B, const std::string& Comando) {
  try {
    Executa(B.Banco, {Comando});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return "";
}

// The movements of the hand-worked table on X in A (and B), typed in order.
struct TPasso {
  // A step is one command with the figures to be found right after it. It may list earlier
  // movements too, because a command dated in the past changes the running figures of the postings
  // that follow it.
  const char* Caso;
  std::string Comando;
  std::vector<std::pair<int, std::vector<std::string>>> Esperado;  // movement, figures of its postings
  const char* Recusa = nullptr;                                    // part of the refusal's message
};

// The steps form one history: the figures of a step hold only after all those above it have run,
// so a step inserted or moved changes the expectations below it. Movement 5 is deleted again and 9
// is refused, which leaves 1 to 4, 6 to 8, 10 and 11 at the end.
std::vector<TPasso> PassosDaTabela() {
  // An entry with a value moves the average: 50 + 70 = 120 over 20 gives 6. An exit, or an entry
  // without value, goes at the average: 5 out leaves 15 / 90, and the inventory 2 adds 12 for 17 /
  // 102. The value-only 13,00 lifts 78 to 91 over 13, average 7. The last entry meets a balance of
  // -10, so the average becomes its own 104 / 13 = 8 and the value 3 x 8 = 24, not -70 + 104.
  return {
      {"01/03 entry 10, total 50,00",
       Movimento(1, 1, 900, "2024-03-01", "10", "50"),
       {{1, {"A 10.000000 / 50.00 / 5.000000"}}}},
      {"02/03 entry 10, total 70,00",
       Movimento(2, 1, 900, "2024-03-02", "10", "70"),
       {{2, {"A 20.000000 / 120.00 / 6.000000"}}}},
      {"03/03 exit 5", Movimento(3, 2, 900, "2024-03-03", "5", "0"), {{3, {"A 15.000000 / 90.00 / 6.000000"}}}},
      {"03/03 inventory entry 2, value 0",
       Movimento(4, 1, 900, "2024-03-03", "2", "0", "S"),
       {{4, {"A 17.000000 / 102.00 / 6.000000"}}}},
      {"03/03 exit 1 typed after the inventory entry counts before it",
       Movimento(5, 2, 900, "2024-03-03", "1", "0"),
       {{5, {"A 14.000000 / 84.00 / 6.000000"}}, {4, {"A 16.000000 / 96.00 / 6.000000"}}}},
      {"that exit deleted again",
       "delete from LANCAMENTOESTOQUE where PK = 5",
       {{5, {}}, {4, {"A 17.000000 / 102.00 / 6.000000"}}}},
      {"02/03 exit 4 typed afterwards, dated earlier",
       Movimento(6, 2, 900, "2024-03-02", "4", "0"),
       {{6, {"A 16.000000 / 96.00 / 6.000000"}},
        {3, {"A 11.000000 / 66.00 / 6.000000"}},
        {4, {"A 13.000000 / 78.00 / 6.000000"}}}},
      {"04/03 value-only entry 13,00",
       Movimento(7, 1, 900, "2024-03-04", "0", "13"),
       {{7, {"A 13.000000 / 91.00 / 7.000000"}}}},
      {"05/03 transfer 3 from A to B",
       Movimento(8, 4, 900, "2024-03-05", "3", "0"),
       {{8, {"A 10.000000 / 70.00 / 7.000000", "B 3.000000 / 21.00 / 7.000000"}}}},
      {"06/03 exit 20 not allowing negatives",
       Movimento(9, 2, 900, "2024-03-06", "20", "0"),
       {{9, {}}, {8, {"A 10.000000 / 70.00 / 7.000000", "B 3.000000 / 21.00 / 7.000000"}}},
       "Saldo insuficiente no estoque A para o produto X"},
      {"06/03 exit 20 allowing negatives",
       Movimento(10, 3, 900, "2024-03-06", "20", "0"),
       {{10, {"A -10.000000 / -70.00 / 7.000000"}}}},
      {"07/03 entry 13, total 104,00",
       Movimento(11, 1, 900, "2024-03-07", "13", "104"),
       {{11, {"A 3.000000 / 24.00 / 8.000000"}}}},
  };
}

// Types the whole table into B and checks each step on the way. Other tests call it just to reach
// the final state; since the checks are non-fatal, a wrong figure is reported under the step's
// name and the typing goes on.
void DigitaTabela(TBancoTeste& B) {
  for (const TPasso& P : PassosDaTabela()) {
    SCOPED_TRACE(P.Caso);
    const std::string Erro = ErroDe(B, P.Comando);
    // A step without Recusa must succeed, so an unexpected message is compared with "" and shown.
    // A refusal is matched by part of its text, leaving room for whatever surrounds it.
    if (P.Recusa)
      EXPECT_NE(Erro.find(P.Recusa), std::string::npos) << Erro;
    else
      EXPECT_EQ(Erro, "");
    // Checked after a refusal too: movement 9 must have no postings and the figures of movement 8,
    // just before it, must be unchanged.
    for (const auto& [Mov, Esperado] : P.Esperado) EXPECT_EQ(Figuras(B, Mov), Esperado) << "movement " << Mov;
  }
}

// The steps check balances, values and averages; this test adds the unit values, which Figuras
// leaves out. Movement 2 is valued, 70 / 10 = 7, although the average it leads to is 6.
TEST(MotorEstoque, CadaMovimentoDaTabelaDaOsSaldosCalculadosAMao) {
  const auto Banco = BancoComEstoques();
  DigitaTabela(*Banco);
  // Unit values: v / q for a valued entry, the average otherwise; the
  // transfer's second posting takes the first one's.
  EXPECT_EQ(Postagens(*Banco, 2)[0][4], "7.000000");
  // The inventory entry has no value and takes the average 6, so it leaves the average where it
  // was.
  EXPECT_EQ(Postagens(*Banco, 4)[0][4], "6.000000");
  EXPECT_EQ(Postagens(*Banco, 8)[1][4], "7.000000");
  // All the postings of the table are in A and B, of type 1, and no movement names an entity, so
  // none may carry a third-party key.
  EXPECT_EQ(Linhas(Banco->Banco, "select count(*) from MOVIMENTOESTOQUE where FK_ENTIDADESTERCEIROS is not null"),
            TLinhas{{"0"}});
}

// The balance of X in A at the end of each day of the table, by the
// products module's reader and by the posting before.
TEST(MotorEstoque, LeitoresConcordamComAsPostagensEmCadaData) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  DigitaTabela(B);
  // The figures are those of the last posting of the day in running order, not in typing order.
  // For 02/03 that is movement 6, typed after those of 03/03: 16 / 96. For 03/03 it is the
  // inventory entry, 13 / 78. On 29/02, before any posting, the readers still give one row, all
  // zeros.
  const struct {
    const char* Data;
    const char* Saldo;
    const char* Medio;
    const char* Valor;
  } Dias[] = {
      {"2024-02-29", "0.000000", "0.000000", "0.000000"},     {"2024-03-01", "10.000000", "5.000000", "50.000000"},
      {"2024-03-02", "16.000000", "6.000000", "96.000000"},   {"2024-03-03", "13.000000", "6.000000", "78.000000"},
      {"2024-03-04", "13.000000", "7.000000", "91.000000"},   {"2024-03-05", "10.000000", "7.000000", "70.000000"},
      {"2024-03-06", "-10.000000", "7.000000", "-70.000000"}, {"2024-03-07", "3.000000", "8.000000", "24.000000"},
  };
  for (const auto& D : Dias) {
    SCOPED_TRACE(D.Data);
    EXPECT_EQ(Linhas(B.Banco,
                     "select NSALDOATUALFISICO, NPRECOMEDIO, NVALORTOTALESTOQUE"
                     " from P_SALDOESTOQUEPRODUTO(901, 1, 900, '" +
                         std::string(D.Data) + "', 'N', 'N')"),
              (TLinhas{{D.Saldo, D.Medio, D.Valor}}));
    // The second reader takes the same arguments and must give the same three figures, so a change
    // to one procedure that the other does not follow fails here.
    EXPECT_EQ(Linhas(B.Banco,
                     "select NSALDOATUALFISICO, NPRECOMEDIO, NVALORTOTALESTOQUE"
                     " from PROC_SALDOESTOQUEPRODUTO(901, 1, 900, '" +
                         std::string(D.Data) + "', 'N', 'N')"),
              (TLinhas{{D.Saldo, D.Medio, D.Valor}}));
  }
  // The balance before each posting: its balance less its own quantity.
  const struct {
    // The list is in running order, where 6 comes before 3. Traced: exit 6 ends at 16 and took 4,
    // so 20 came before it; 3 ends at 11 and took 5, so 16. The value-only movement 7 has quantity
    // 0 and finds the same 13 it leaves.
    int Movimento;
    const char* Antes;
  } Anteriores[] = {{1, "0.000000"},  {2, "10.000000"}, {6, "20.000000"},  {3, "16.000000"},  {4, "11.000000"},
                    {7, "13.000000"}, {8, "13.000000"}, {10, "10.000000"}, {11, "-10.000000"}};
  for (const auto& A : Anteriores) {
    SCOPED_TRACE(A.Movimento);
    // The filter on stock 901 is needed for movement 8, whose transfer also has a posting in B;
    // without it two rows would come back.
    EXPECT_EQ(Linhas(B.Banco,
                     "select P.NSALDOANTERIOR from MOVIMENTOESTOQUE M"
                     " cross join PROC_BUSCASALDOANTERIORPRODUTO(M.PK) P"
                     " where M.FK_LANCAMENTOESTOQUE = :P and M.FK_ESTOQUE = 901",
                     {I(A.Movimento)}),
              TLinhas{{A.Antes}});
  }
}

// Deleting an old entry changes each balance after it, so the engine must either recompute them
// all or reject the deletion. The two blocks use separate databases, one for each outcome.
TEST(MotorEstoque, ApagarAEntradaInicialRecalculaOuRecusa) {
  {
    SCOPED_TRACE("every later figure recomputed");
    const auto Banco = BancoComEstoques();
    TBancoTeste& B = *Banco;
    DigitaTabela(B);
    // The lowest balance met by an exit that does not allow negatives is that of the transfer, 3 -
    // 3 = 0. Exactly 0 is accepted, so the deletion passes; exit 10, which goes to -20, has the
    // flag that allows it.
    EXPECT_EQ(ErroDe(B, "delete from LANCAMENTOESTOQUE where PK = 1"), "");
    // 02/03 entry 10 at 7: 10 / 70; exit 4: 6 / 42; 03/03 exit 5: 1 / 7;
    // inventory 2 at 7: 3 / 21; value 13: 3 / 34 / 11,333333; transfer 3:
    // 0 / 0, B 3 / 34,00; exit 20: -20 / -226,67; entry 13 at 8: -7 / -56.
    EXPECT_EQ(Figuras(B, 6), std::vector<std::string>{"A 6.000000 / 42.00 / 7.000000"});
    EXPECT_EQ(Figuras(B, 4), std::vector<std::string>{"A 3.000000 / 21.00 / 7.000000"});
    EXPECT_EQ(Figuras(B, 7), std::vector<std::string>{"A 3.000000 / 34.00 / 11.333333"});
    // The transfer empties A but the average stays at 11,333333, which exit 10 then uses for its
    // value. B is recomputed as well: its entry takes the new unit value, so its 3 units go from
    // 21,00 to 34,00.
    EXPECT_EQ(Figuras(B, 8),
              (std::vector<std::string>{"A 0.000000 / 0.00 / 11.333333", "B 3.000000 / 34.00 / 11.333333"}));
    EXPECT_EQ(Figuras(B, 10), std::vector<std::string>{"A -20.000000 / -226.67 / 11.333333"});
    EXPECT_EQ(Figuras(B, 11), std::vector<std::string>{"A -7.000000 / -56.00 / 8.000000"});
  }
  {
    SCOPED_TRACE("refused when an exit not allowing negatives would go below 0");
    const auto Banco = BancoComEstoques();
    TBancoTeste& B = *Banco;
    // 10 at 5 and 5 at 6 give 15 / 80, average 5,333333; the exit of 12 leaves 3 / 16,00. Without
    // movement 1 the exit would find only 5 and end at -7.
    Executa(B.Banco, {Movimento(1, 1, 900, "2024-03-01", "10", "50"), Movimento(2, 1, 900, "2024-03-02", "5", "30"),
                      Movimento(3, 2, 900, "2024-03-03", "12", "0")});
    const std::string Erro = ErroDe(B, "delete from LANCAMENTOESTOQUE where PK = 1");
    EXPECT_NE(Erro.find("Saldo insuficiente no estoque A para o produto X"), std::string::npos) << Erro;
    // The refusal must undo the whole delete: movement 1 still has its posting, and the exit keeps
    // the figures it had.
    EXPECT_EQ(Figuras(B, 1), std::vector<std::string>{"A 10.000000 / 50.00 / 5.000000"});
    EXPECT_EQ(Figuras(B, 3), std::vector<std::string>{"A 3.000000 / 16.00 / 5.333333"});
  }
}

// Covers the two cases where the posted quantity differs from the typed one: a unit other than the
// stock unit is converted by the product's factor, and a kit is replaced by its components.
TEST(MotorEstoque, ConversaoDeUnidadeEDesmembramento) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  // The entries of X and Y come before the kit's exit on purpose, so that the components have
  // averages, 2 and 3, to be valued at. "null" stands for the entity only to reach the last
  // argument, the box unit 901.
  Executa(B.Banco, {Movimento(1, 1, 900, "2024-03-01", "2", "48", "N", "null", "901"),
                    Movimento(2, 1, 901, "2024-03-01", "10", "30"), Movimento(3, 5, 902, "2024-03-02", "3", "0")});
  // 2 boxes of 12 at 24,00 each: 24 UN at 2,00.
  EXPECT_EQ(Postagens(B, 1), (TLinhas{{"A", "X", "E", "24.000000", "2.000000", "24.000000", "48.00", "2.000000"}}));
  // 3 kits: 6 X at 2,00 and 3 Y at 3,00, nothing for the kit.
  EXPECT_EQ(Postagens(B, 3), (TLinhas{{"A", "X", "S", "6.000000", "2.000000", "18.000000", "36.00", "2.000000"},
                                      {"A", "Y", "S", "3.000000", "3.000000", "7.000000", "21.00", "3.000000"}}));
}

// PRODUTOSESTOQUETERCEIROS against the third-party keys of the postings.
void ConfereTerceiros(TBancoTeste& B) {
  // The table must hold exactly one row for each combination of company, entity, stock and variant
  // found in the postings. Both sides are sorted alike and compared whole, so a row left behind
  // after a deletion fails just as a duplicate or an absent one does.
  EXPECT_EQ(Linhas(B.Banco,
                   "select FK_EMPRESAS, FK_ENTIDADES, FK_ESTOQUE, FK_GRADEPRODUTO"
                   " from PRODUTOSESTOQUETERCEIROS order by 1, 2, 3, 4"),
            Linhas(B.Banco,
                   "select distinct FK_EMPRESAS, FK_ENTIDADESTERCEIROS, FK_ESTOQUE, FK_GRADEPRODUTO"
                   " from MOVIMENTOESTOQUE where FK_ENTIDADESTERCEIROS is not null order by 1, 2, 3, 4"));
}

// The steps run on one database and build on each other. Stock C, of type 2, is shared by E1 and
// E2, yet the balance and average of each must move only with that entity's own movements.
TEST(MotorEstoque, TerceirosTemUmSaldoPorEntidade) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  const struct {
    const char* Caso;
    std::string Comando;
    // Balance, average and value of E1 after the step, and below it those of E2. An entity with no
    // postings reads as three zeros.
    const char* SaldoE1;
    const char* SaldoE2;
    // Rows expected in PRODUTOSESTOQUETERCEIROS. It falls from 2 to 1 when the only movement of E2
    // is deleted, while the exit of E1 leaves it alone, since its key already has a row.
    int Linhas;
  } Passos[] = {
      {"E1 leaves 5 at 10,00", Movimento(1, 6, 900, "2024-03-01", "5", "50", "N", "901"),
       "5.000000 10.000000 50.000000", "0.000000 0.000000 0.000000", 1},
      {"E2 leaves 3 at 9,00", Movimento(2, 6, 900, "2024-03-02", "3", "27", "N", "902"), "5.000000 10.000000 50.000000",
       "3.000000 9.000000 27.000000", 2},
      {"E1 takes 2 back", Movimento(3, 7, 900, "2024-03-03", "2", "0", "N", "901"), "3.000000 10.000000 30.000000",
       "3.000000 9.000000 27.000000", 2},
      {"E2's movement deleted", "delete from LANCAMENTOESTOQUE where PK = 2", "3.000000 10.000000 30.000000",
       "0.000000 0.000000 0.000000", 1},
      {"E1's exit changed to 1", "update LANCAMENTOESTOQUE set QUANTIDADE = 1 where PK = 3",
       "4.000000 10.000000 40.000000", "0.000000 0.000000 0.000000", 1},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Caso);
    EXPECT_EQ(ErroDe(B, P.Comando), "");
    // Both entities are read after each step, so a change that leaks from one into the other is
    // seen at once. In the last step the exit goes from 2 to 1 and E1 returns from 3 / 30,00 to 4
    // / 40,00, 5 - 1 at 10, with E2 still at zero.
    for (const auto& [Entidade, Esperado] : {std::pair{901, P.SaldoE1}, std::pair{902, P.SaldoE2}}) {
      const TLinhas L = Linhas(B.Banco,
                               "select NSALDOATUAL, NPRECOMEDIO, NVALORTOTALESTOQUE"
                               " from P_SALDOESTOQUEPRODUTOTERCEIROS('2024-03-31', 900, :P, 903, 1)",
                               {I(Entidade)});
      // A fatal check, because the next line reads L[0] and would go out of range on an empty
      // result.
      ASSERT_EQ(L.size(), 1u);
      EXPECT_EQ(L[0][0] + " " + L[0][1] + " " + L[0][2], Esperado) << "entity " << Entidade;
    }
    EXPECT_EQ(Linhas(B.Banco, "select count(*) from PRODUTOSESTOQUETERCEIROS"), TLinhas{{std::to_string(P.Linhas)}});
    ConfereTerceiros(B);
  }
  // A movement with an entity into a type-1 stock posts no entity.
  Executa(B.Banco, {Movimento(4, 1, 900, "2024-03-04", "1", "1", "N", "901")});
  // The entity of the movement reaches the posting only in a stock of type 2; here the stock is A,
  // of type 1, so the column stays null and the table of third-party keys must not grow.
  EXPECT_EQ(Linhas(B.Banco, "select FK_ENTIDADESTERCEIROS from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE = 4"),
            TLinhas{{"null"}});
  ConfereTerceiros(B);
}

// Company 2 of the same group with its stock D (for sale); B is for sale
// and company 1's default stock; X reserved for 2 in an order of company 1
// and for 6 in one of company 2.
TEST(MotorEstoque, SaldosPorEstoqueDoGrupo) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  // The entries give averages of 50 / 10 = 5 in A, 36 / 3 = 12 in B, 5 / 5 = 1 in C and 8 / 4 = 2
  // in D. The reservation of company 1 counts against its default stock B: 3 - 2 = 1. Company 2
  // has no default stock set here, and the 6 reserved in its order do not lower D, which stays at
  // 4.
  Executa(
      B.Banco,
      {
          "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 1)",
          "update ESTOQUE set DISPONIVELVENDAS = 'S' where PK = 902",
          "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS)"
          " values (904, 2, 1, 94, 'D', 'S')",
          "insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUEPADRAO) values (1, 1, 902)",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (8, 1, 'E', 902)",
          "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (9, 2, 'E', 904)",
          Movimento(1, 1, 900, "2024-03-01", "10", "50"),
          Movimento(2, 8, 900, "2024-03-02", "3", "36"),
          Movimento(3, 6, 900, "2024-03-02", "5", "5", "N", "901"),
          "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
          " QUANTIDADE, VALORTOTAL) values (4, 2, 9, 900, '2024-03-03', 4, 8)",
          "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (1, 1, 4, '2024-03-01')",
          "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (2, 2, 4, '2024-03-01')",
          "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 900, 2)",
          "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (2, 2, 900, 6)",
      });
  // Stock, company, physical balance, balance less reservations, average, unit.
  const struct {
    const char* Caso;
    // 0 asks for the stocks in general and leaves out C, of type 2; a key asks for that stock
    // alone, and then C is shown too.
    int Estoque;
    // A stock with no posting up to this date gives no row. On 01/03 only A is listed, as B and D
    // are first posted on 02/03 and 03/03; on 29/02 the result is empty, where the single-stock
    // readers give zeros.
    const char* Data;
    // S keeps only the stocks with DISPONIVELVENDAS = 'S', here B and D.
    const char* Disponivel;
    // S adds the stocks of the other company of the group, so D appears; with N only those of
    // company 1 do.
    const char* Consolidado;
    TLinhas Esperado;
  } Casos[] = {
      {"the company's stocks, other parties' goods left out",
       0,
       "2024-03-31",
       "N",
       "N",
       {{"A", "Empresa Principal", "10.000000", "10.000000", "5.000000", "UN"},
        {"B", "Empresa Principal", "3.000000", "1.000000", "12.000000", "UN"}}},
      {"the group consolidated",
       0,
       "2024-03-31",
       "N",
       "S",
       {{"A", "Empresa Principal", "10.000000", "10.000000", "5.000000", "UN"},
        {"B", "Empresa Principal", "3.000000", "1.000000", "12.000000", "UN"},
        {"D", "Filial", "4.000000", "4.000000", "2.000000", "UN"}}},
      {"only stocks for sale",
       0,
       "2024-03-31",
       "S",
       "S",
       {{"B", "Empresa Principal", "3.000000", "1.000000", "12.000000", "UN"},
        {"D", "Filial", "4.000000", "4.000000", "2.000000", "UN"}}},
      {"one stock",
       901,
       "2024-03-31",
       "N",
       "N",
       {{"A", "Empresa Principal", "10.000000", "10.000000", "5.000000", "UN"}}},
      {"other parties' goods when named",
       903,
       "2024-03-31",
       "N",
       "N",
       {{"C", "Empresa Principal", "5.000000", "5.000000", "1.000000", "UN"}}},
      {"up to the date",
       0,
       "2024-03-01",
       "N",
       "S",
       {{"A", "Empresa Principal", "10.000000", "10.000000", "5.000000", "UN"}}},
      {"before any posting", 0, "2024-02-29", "N", "S", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Linhas(B.Banco,
                     "select DESCRICAOESTOQUE, CNOMEEMPRESA, NSALDOATUALFISICO, NSALDOCOMEMPENHO, NPRECOMEDIO,"
                     " CUNIDADE from PROC_SALDOSESTOQUES(1, 1, " +
                         std::to_string(C.Estoque) + ", 900, '" + C.Data + "', '" + C.Disponivel + "', '" +
                         C.Consolidado + "')"),
              C.Esperado);
  }
}

// Every posting with its figures, in a fixed order.
TLinhas TodasPostagens(TBancoTeste& B) {
  // The posting's own PK is not selected, so postings deleted and rebuilt compare equal to the old
  // ones even if they get new keys. The three sort columns fix the order for transfers and for
  // kits alike.
  return Linhas(B.Banco,
                "select FK_LANCAMENTOESTOQUE, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS,"
                " DATALANCAMENTO, ORDEMPARASALDO, ORDEMLANCAMENTO, TIPOENTRADASAIDA, QUANTIDADE,"
                " VALORUNITARIO, VALORLANCAMENTO, SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO"
                " from MOVIMENTOESTOQUE order by FK_LANCAMENTOESTOQUE, ORDEMLANCAMENTO, FK_GRADEPRODUTO");
}

// The table's movements 1 to 4 in batch 1 (01/03 to 03/03), the others
// loose; movement 12 of company 2 stays untouched.
std::unique_ptr<TBancoTeste> BancoComLote() {
  // The batches are inserted before the movements that will name them. Movement 12 is an exit of
  // one kit from A, so it posts 2 X and 1 Y, and it goes alone into batch 2.
  auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 1)",
                    "insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO, DATALANCAMENTO)"
                    " values (1, 1, 1, '2024-03-01')",
                    "insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO, DATALANCAMENTO)"
                    " values (2, 1, 2, '2024-04-01')"});
  DigitaTabela(B);
  // Movimento has no batch column, so the batch is set by update after typing. PK <= 4 takes the
  // first four movements of the table; 6, 7, 8, 10 and 11 stay without a batch.
  Executa(B.Banco, {"update LANCAMENTOESTOQUE set FK_LOTELANCAMENTOESTOQUE = 1 where PK <= 4",
                    Movimento(12, 5, 902, "2024-03-08", "1", "0"),
                    "update LANCAMENTOESTOQUE set FK_LOTELANCAMENTOESTOQUE = 2 where PK = 12"});
  return Banco;
}

// Damages the postings by hand in two ways, some deleted and others zeroed, and expects one call
// of a reprocessing procedure to bring back exactly what was there. A new database per case keeps
// the damage of one out of the next.
TEST(MotorEstoque, ReprocessamentoRefazAsMesmasPostagens) {
  const struct {
    const char* Caso;
    const char* Apaga;  // the movements whose postings are deleted by hand
    // The zeroing reaches past the movements that are reprocessed: in the last case the period
    // ends on 05/03, but the postings of 10 and 11, on 06/03 and 07/03, are zeroed as well. They
    // must come back too, so the recalculation has to run on beyond the period.
    const char* Zera;   // from this date every posting's figures are zeroed by hand
    std::string Reprocessa;
    // The number of movements reprocessed: 4 in batch 1; 4 + 1 = 5 in the two batches, both dated
    // within the period; and 6 dated from 02/03 to 05/03, namely 2, 6, 3, 4, 7 and 8.
    const char* Resultado;
  } Casos[] = {
      {"one batch", "1, 2, 3, 4", "2024-03-01", "select IRESULT from P_REPROCESSAESTOQUELCTOLOTE(1, null, null, 1)",
       "4"},
      {"the batches of the period", "1, 2, 3, 4, 12", "2024-03-01",
       "select IRESULT from P_REPROCESSAESTOQUELCTOLOTE(1, '2024-03-01', '2024-04-30', 0)", "5"},
      {"every movement of the period", "6, 7, 8", "2024-03-02",
       "select IRESULT from P_REPROCESSAQUANTIDADEESTOQUE(1, '2024-03-02', '2024-03-05')", "6"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const auto Banco = BancoComLote();
    TBancoTeste& B = *Banco;
    const TLinhas Antes = TodasPostagens(B);
    // Only MOVIMENTOESTOQUE is touched; the movements stay in LANCAMENTOESTOQUE and are the source
    // the postings are rebuilt from.
    Executa(B.Banco, {std::string("delete from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE in (") + C.Apaga + ")",
                      std::string("update MOVIMENTOESTOQUE set SALDOATUAL = 0, VALORTOTALESTOQUE = 0, PRECOMEDIO = 0"
                                  " where DATALANCAMENTO >= '") +
                          C.Zera + "'"});
    EXPECT_EQ(Linhas(B.Banco, C.Reprocessa), TLinhas{{C.Resultado}});
    EXPECT_EQ(TodasPostagens(B), Antes);
  }
}

// A conversion factor changed later does not touch what is already posted; it takes effect when
// the movement is reprocessed, because the quantity is then converted again from the typed 2
// boxes.
TEST(MotorEstoque, ReprocessarConverteDeNovoAsQuantidades) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  Executa(B.Banco, {Movimento(1, 1, 900, "2024-03-01", "2", "48", "N", "null", "901"),
                    "update CONVERSAOUNIDADEPRODUTO set FATOR = 6 where PK = 900"});
  // Still 2 x 12 = 24 after the factor became 6, which shows that the update alone recomputes
  // nothing.
  EXPECT_EQ(Postagens(B, 1)[0][3], "24.000000");
  EXPECT_EQ(Linhas(B.Banco, "select IRESULT from P_REPROCESSAQUANTIDADEESTOQUE(1, '2024-03-01', '2024-03-01')"),
            TLinhas{{"1"}});
  // 2 boxes of 6 at 24,00: 12 UN at 4,00.
  EXPECT_EQ(Postagens(B, 1), (TLinhas{{"A", "X", "E", "12.000000", "4.000000", "12.000000", "48.00", "4.000000"}}));
}

// Unlike the reprocessing, this procedure does not have to rebuild postings: they all exist, and
// only their figures are overwritten by hand and must be worked out again.
TEST(MotorEstoque, RecalculoRestauraFigurasAlteradasAMao) {
  const struct {
    const char* Caso;
    // A variant key limits the recalculation to that variant; 0 takes all the variants of the
    // stock.
    int Grade;
    const char* Inicio;
    // X has nine postings in A, from movements 1, 2, 6, 3, 4, 7, 8, 10 and 11. From 04/03 there
    // are 7, 8, 10 and 11 of X and movement 20 of Y, which makes 5. The posting of the transfer in
    // B belongs to another stock and is neither damaged nor counted.
    const char* Resultado;  // postings recomputed
    const char* Estraga;    // postings changed by hand
  } Casos[] = {
      {"one variant from the start", 900, "2024-03-01", "9", "FK_ESTOQUE = 901 and FK_GRADEPRODUTO = 900"},
      {"every variant from a later date", 0, "2024-03-04", "5", "FK_ESTOQUE = 901 and DATALANCAMENTO >= '2024-03-04'"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const auto Banco = BancoComEstoques();
    TBancoTeste& B = *Banco;
    DigitaTabela(B);
    Executa(B.Banco, {Movimento(20, 1, 901, "2024-03-05", "4", "12")});
    const TLinhas Antes = TodasPostagens(B);
    // The unit value is spoiled only where VALORLANCAMENTO is null; for the other postings the
    // typed unit value is left alone. The second update then spoils balance, value and average in
    // all the postings chosen.
    Executa(B.Banco, {std::string("update MOVIMENTOESTOQUE set SALDOATUAL = 99, VALORTOTALESTOQUE = 99,"
                                  " PRECOMEDIO = 99, VALORUNITARIO = 99 where VALORLANCAMENTO is null and ") +
                          C.Estraga,
                      std::string("update MOVIMENTOESTOQUE set SALDOATUAL = 99, VALORTOTALESTOQUE = 99,"
                                  " PRECOMEDIO = 99 where ") +
                          C.Estraga});
    // Proves that the damage took hold. Without it, a condition in Estraga that matched nothing
    // would let the final comparison pass with no work done.
    EXPECT_NE(TodasPostagens(B), Antes);
    EXPECT_EQ(Linhas(B.Banco, "select IRESULT from P_RECALCULOSALDOESTOQUE(1, 1, 901, " + std::to_string(C.Grade) +
                                  ", '" + C.Inicio + "', 1, 2)"),
              TLinhas{{C.Resultado}});
    EXPECT_EQ(TodasPostagens(B), Antes);
  }
  const auto Banco = BancoComEstoques();
  // The last two arguments are operations. The cases above pass 1 and 2, which enter and leave A;
  // operation 6 enters C, so for stock 901 the call must fail.
  const std::string Erro =
      ErroDe(*Banco, "select IRESULT from P_RECALCULOSALDOESTOQUE(1, 1, 901, 0, '2024-03-01', 6, 2)");
  EXPECT_NE(Erro.find("não movimenta o estoque"), std::string::npos) << Erro;
}

// The purge up to 30/06 on the engine's postings: the opening posting keeps
// the running figures, and movements typed later, even on the limit day,
// are counted from it.
TEST(MotorEstoque, LimpezaDeixaUmaAberturaQueOMotorContinua) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  // Up to the limit: 10 / 20, then 7 / 14, then 12 / 29, average 2,416667. The sequence is moved
  // to 100 so that the key of the opening cannot meet the typed 1 to 6 and is known to the checks,
  // which find it as 101.
  Executa(B.Banco, {Movimento(1, 1, 900, "2024-05-01", "10", "20"), Movimento(2, 2, 900, "2024-06-10", "3", "0"),
                    Movimento(3, 1, 900, "2024-06-30", "5", "15"), Movimento(4, 2, 900, "2024-07-05", "2", "0"),
                    "alter sequence G_LANCAMENTOESTOQUE restart with 100"});
  EXPECT_EQ(Figuras(B, 4), std::vector<std::string>{"A 10.000000 / 24.17 / 2.416667"});
  Executa(B.Banco, {"execute procedure PROC_LIMPALANCAMENTOESTOQUE('2024-06-30', 1)"});
  EXPECT_EQ(Linhas(B.Banco, "select list(PK) from (select PK from LANCAMENTOESTOQUE order by PK)"),
            TLinhas{{"4,101"}});
  EXPECT_EQ(Figuras(B, 101), std::vector<std::string>{"A 12.000000 / 29.00 / 2.416667"});
  // The same figures as before the purge: the exit of 05/07 must not notice that the three
  // movements behind it became one.
  EXPECT_EQ(Figuras(B, 4), std::vector<std::string>{"A 10.000000 / 24.17 / 2.416667"});
  // 01/07 entry 1 at 3,00: 13 / 32,00 / 2,461538; the exit of 2: 11 / 27,08.
  Executa(B.Banco, {Movimento(5, 1, 900, "2024-07-01", "1", "3")});
  // An entry dated between the opening and the exit: 29 + 3 = 32 over 13 gives 2,461538, and 11 x
  // 2,461538 = 27,08 remains after the exit. This works only if the engine takes the opening as an
  // ordinary posting to continue from.
  EXPECT_EQ(Figuras(B, 5), std::vector<std::string>{"A 13.000000 / 32.00 / 2.461538"});
  EXPECT_EQ(Figuras(B, 4), std::vector<std::string>{"A 11.000000 / 27.08 / 2.461538"});
  // 30/06 entry 1 at 3,00, after the opening: the opening recomputed from its
  // own value (12 / 29,00), then 13 / 32,00, 14 / 35,00 / 2,5 and 12 / 30,00.
  Executa(B.Banco, {Movimento(6, 1, 900, "2024-06-30", "1", "3")});
  // A movement on the limit day falls on the date of the opening itself, so it shows the order
  // within the day: the opening first, still 12 / 29,00, and the new entry after it.
  EXPECT_EQ(Figuras(B, 101), std::vector<std::string>{"A 12.000000 / 29.00 / 2.416667"});
  EXPECT_EQ(Figuras(B, 6), std::vector<std::string>{"A 13.000000 / 32.00 / 2.461538"});
  EXPECT_EQ(Figuras(B, 5), std::vector<std::string>{"A 14.000000 / 35.00 / 2.500000"});
  EXPECT_EQ(Figuras(B, 4), std::vector<std::string>{"A 12.000000 / 30.00 / 2.500000"});
}

// The refusal follows the flag of the posting that goes below 0: here the
// second posting of a transfer typed as an entry into B out of A.
TEST(MotorEstoque, SaldoNegativoSegueOLancamentoDaOperacao) {
  // Operation 10 enters B first and leaves A second, and A is empty. The two flags are given
  // opposite values in both cases, so a check that read the flag of the first posting would get
  // both answers wrong.
  const struct {
    const char* Caso;
    const char* PermitePrimeiro;
    const char* PermiteSegundo;
    const char* Recusa;
    // Neither posting has a value, since the movement has total 0 and A has no average to lend: 5
    // enter B at 0 and A goes to -5 at 0.
    std::vector<std::string> Esperado;
  } Casos[] = {
      {"the second posting not allowing", "S", "N", "Saldo insuficiente no estoque A para o produto X", {}},
      {"the second posting allowing", "N", "S", "",
       {"B 5.000000 / 0.00 / 0.000000", "A -5.000000 / 0.00 / 0.000000"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const auto Banco = BancoComEstoques();
    TBancoTeste& B = *Banco;
    Executa(B.Banco, {std::string("insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1,"
                                  " PERMITENEGATPRIMEIRO, SEGUNDOLANCAMENTO, FK_ESTOQUELCTO2, PERMITENEGATSEGUNDO)"
                                  " values (10, 1, 'E', 902, '") +
                      C.PermitePrimeiro + "', 'S', 901, '" + C.PermiteSegundo + "')"});
    const std::string Erro = ErroDe(B, Movimento(1, 10, 900, "2024-03-01", "5", "0"));
    // Recusa is an empty text here, not a null pointer, when the movement must be accepted, so its
    // first character is tested.
    if (*C.Recusa)
      EXPECT_NE(Erro.find(C.Recusa), std::string::npos) << Erro;
    else
      EXPECT_EQ(Erro, "");
    // In the refused case the list is empty: the entry into B, though allowed by itself, must not
    // remain when the second posting fails.
    EXPECT_EQ(Figuras(B, 1), C.Esperado);
  }
}

// Products and quotients the engine takes, worked by hand, for operands
// above 9.223.372,04 (their millionths beyond 2^63 once scaled), each
// rounded once, half away from zero, failing only when the answer does not
// fit its type (numeric(18,2) ends at 92.233.720.368.547.758,07).
TEST(MotorEstoque, ProdutosEQuocientesExatosAcimaDeNoveMilhoes) {
  const auto Banco = BancoComEstoques();
  const struct {
    const char* Expressao;
    // The texts show where rounding decides: -29.999.999,985 becomes ,99 and not ,98, and
    // 27,9000015 becomes 27,900002. Division by 0 is defined to give 0 instead of an error.
    const char* Esperado;
  } Casos[] = {
      {"F_DIVIDEVALOR(9300000, 2)", "4650000.000000"},
      {"F_DIVIDEVALOR(10000000, 3)", "3333333.333333"},            // 3.333.333,3333333...
      {"F_DIVIDEVALOR(-20000000, 0.000003)", "-6666666666666.666667"},  // ...666,666666666...
      {"F_DIVIDEVALOR(12345678.9, 0)", "0.000000"},
      {"F_MULTIPLICAVALOR(10, 1000000)", "10000000.00"},
      {"F_MULTIPLICAVALOR(2, 10000000.003333)", "20000000.01"},     // 20.000.000,006666
      {"F_MULTIPLICAVALOR(-3, 9999999.995)", "-29999999.99"},       // -29.999.999,985
      {"F_MULTIPLICAVALOR(9300000.000001, 9300000.000001)", "86490000000018.60"},  // ...018,6000000000001
      {"F_MULTIPLICAVALOR(92233720368.547758, 1000000)", "92233720368547758.00"},
      {"F_MULTIPLICAQUANTIDADE(9300000.5, 0.000003)", "27.900002"},  // 27,9000015
      {"F_MULTIPLICAQUANTIDADE(1000000, 9000000.000001)", "9000000000001.000000"},
      {"F_MULTIPLICAQUANTIDADE(-9300000.000001, 0.5)", "-4650000.000001"},  // -4.650.000,0000005
  };
  for (const auto& C : Casos)
    EXPECT_EQ(Linhas(Banco->Banco, std::string("select ") + C.Expressao + " from RDB$DATABASE"),
              TLinhas{{C.Esperado}})
        << C.Expressao;
  for (const char* Estouro : {"F_MULTIPLICAVALOR(92233720368.547759, 1000000)",
                              "F_MULTIPLICAQUANTIDADE(9300000, 9300000)", "F_DIVIDEVALOR(10000000, 0.000001)"}) {
    // Erro is new for each expression and stays empty if the select succeeds, in which case the
    // search for "overflow" fails and shows the expression.
    std::string Erro;
    try {
      Linhas(Banco->Banco, std::string("select ") + Estouro + " from RDB$DATABASE");
    } catch (const EKvErroBanco& E) {
      Erro = E.what();
    }
    EXPECT_NE(Erro.find("overflow"), std::string::npos) << Estouro << ": " << Erro;
  }
}

// Stock of millions posted and valued exactly. X in A: 10 units of
// 1.000.000,00 (10.000.000,00, average 1.000.000); 2 of 30.000.000,01 (12,
// 40.000.000,01, average 3.333.333,334166...); an exit of 5 (7 x
// 3.333.333,334167 = 23.333.333,339169). Y in A: 3 of 30.000.000,01
// (average 10.000.000,003333...); an exit of 1 (2 x 10.000.000,003333 =
// 20.000.000,006666); 4 entered without value at the average (40.000.000,013332
// more, 60.000.000,02).
TEST(MotorEstoque, ValoresAcimaDeNoveMilhoesPostadosExatos) {
  const auto Banco = BancoComEstoques();
  TBancoTeste& B = *Banco;
  const struct {
    // The steps share one database and run in order, movements 1 to 3 on X and 4 to 6 on Y, so
    // each one starts from the balance left by the one before it on the same variant.
    int Pk, Operacao, Grade;
    const char *Data, *Quantidade, *Total, *Esperado;
  } Passos[] = {
      {1, 1, 900, "2024-03-01", "10", "10000000", "A 10.000000 / 10000000.00 / 1000000.000000"},
      {2, 1, 900, "2024-03-02", "2", "30000000.01", "A 12.000000 / 40000000.01 / 3333333.334167"},
      {3, 2, 900, "2024-03-03", "5", "0", "A 7.000000 / 23333333.34 / 3333333.334167"},
      {4, 1, 901, "2024-03-01", "3", "30000000.01", "A 3.000000 / 30000000.01 / 10000000.003333"},
      {5, 2, 901, "2024-03-02", "1", "0", "A 2.000000 / 20000000.01 / 10000000.003333"},
      {6, 1, 901, "2024-03-03", "4", "0", "A 6.000000 / 60000000.02 / 10000000.003333"},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Pk);
    // The empty message matters as much as the figures: amounts of this size must post without an
    // overflow error.
    EXPECT_EQ(ErroDe(B, Movimento(P.Pk, P.Operacao, P.Grade, P.Data, P.Quantidade, P.Total)), "");
    EXPECT_EQ(Figuras(B, P.Pk), std::vector<std::string>{P.Esperado});
  }
  // The valued entries' unit values: 10.000.000,00 / 10 and 30.000.000,01 / 3.
  EXPECT_EQ(Postagens(B, 1)[0][4], "1000000.000000");
  // The quotient 10.000.000,003333... is cut to six decimals, and these are the decimals the later
  // exit and entry of Y are valued with.
  EXPECT_EQ(Postagens(B, 4)[0][4], "10000000.003333");
}

}  // namespace
