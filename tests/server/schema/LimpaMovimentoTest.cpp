// The purge procedures on records of two companies around the limit date
// 30/06/2024: what company 1 dated up to the limit goes, with its details;
// what is later, of company 2, still referred to, or open stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

// A fresh database with a second company.
std::unique_ptr<TBancoTeste> BancoComFilial() {
  // Only company 2 is inserted: the tests use company 1 without creating it, so the copied model
  // must already hold it. The callers ask for a new database in each case, because a purge changes
  // the rows the next case would start from.
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Filial')"});
  return B;
}

// Rows 1 (company 1, on the limit), 2 (company 1, the day after), 3
// (company 2, before) and 4 (company 1, before, named by a kept record).
std::vector<std::string> Mestres(const std::string& Tabela, const std::string& Data) {
  // Rows 1 and 2 lie on the two sides of the limit: a comparison with < would keep row 1, and no
  // date test at all would take row 2. Row 3 is early enough to go, so only the company test keeps
  // it. Row 4 meets both conditions and stays only when the case adds a record that names it;
  // where none does, as for COTACAO, it must go as well.
  std::vector<std::string> C;
  // The tuples all deduce int, int and const char*, the one common type that the braced list of
  // the loop needs. Tabela and Data are pasted into the SQL as names, so the same rows also serve
  // REQUISICAOCOMPRA, whose date column is DATA.
  for (const auto& [Pk, Empresa, Dia] : {std::tuple{1, 1, "2024-06-30"}, std::tuple{2, 1, "2024-07-01"},
                                         std::tuple{3, 2, "2024-01-10"}, std::tuple{4, 1, "2024-02-10"}})
    C.push_back("insert into " + Tabela + " (PK, FK_EMPRESAS, " + Data + ") values (" + std::to_string(Pk) + ", " +
                std::to_string(Empresa) + ", '" + Dia + "')");
  return C;
}

// A is taken by value, so the append works on a copy and the caller's vector is untouched. The
// order is kept, A before B: the detail inserts run after those of the masters they name.
std::vector<std::string> Mais(std::vector<std::string> A, const std::vector<std::string>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// Each case loads its rows into a new database, runs one procedure for company 1 up to 30/06/2024
// and compares one text made from the keys left. Masters have keys 1 to 5, details 11, 12 and 14,
// and the referring records 90 and 91, so a wrong text shows which row went or stayed.
TEST(LimpaMovimento, CadaProcedimentoApagaOQueVaiAteOLimiteDaEmpresa) {
  // Traced for PROC_LIMPAPEDIDOVENDA: order 1 goes with its item 11; order 2 is dated 01/07, order
  // 3 is of company 2 and order 4 is named by title 90, so the masters left are 2,3,4. Item 12
  // belongs to order 2 and stays, which gives 2,3,4/12.
  const struct {
    const char* Procedimento;
    // A reference can reach a master through its detail: in the NOTAFISCALENTRADA case posting 90
    // names item 14, and that keeps both the item and its invoice 4, hence 2,3,4/14. In the
    // NOTAFISCALSAIDA case title 91 keeps invoice 5 although the title is itself dated before the
    // limit, since this procedure does not delete titles.
    std::vector<std::string> Preparo;
    // In Firebird list() over no rows is null, and one null operand makes a whole || null. Where
    // no detail is expected the text therefore uses count(*) or wraps the list in coalesce; a bare
    // list would lose the master keys as well. The ordered inner select feeds list() in key order.
    const char* Restantes;  // the rows left, one text
    // Nothing after the last slash means that no detail is left. For COTACAO no record names row
    // 4, so 1 and 4 go with their items 11 and 14 and the text is 2,3/.
    const char* Esperado;
  } Casos[] = {
      {"PROC_LIMPAPEDIDOVENDA",
       Mais(Mestres("PEDIDOVENDA", "DATAEMISSAO"),
            {"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (11, 1)",
             "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (12, 2)",
             "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_PEDIDOVENDA, DATAEMISSAO) values (90, 1, 4, '2024-08-01')"}),
       "select list(PK, ',') || '/' || (select list(PK, ',') from ITENSPEDIDOVENDA) from (select PK from PEDIDOVENDA order by PK)",
       "2,3,4/12"},
      {"PROC_LIMPAPEDIDOCOMPRA",
       Mais(Mestres("PEDIDOCOMPRA", "DATAEMISSAO"),
            {"insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA) values (11, 1)",
             "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_PEDIDOCOMPRA, DATAEMISSAO) values (90, 1, 4, '2024-08-01')"}),
       "select list(PK, ',') || '/' || (select count(*) from ITENSPEDIDOCOMPRA) from (select PK from PEDIDOCOMPRA order by PK)",
       "2,3,4/0"},
      {"PROC_LIMPAORCAMENTO",
       Mais(Mestres("ORCAMENTO", "DATAEMISSAO"),
            {"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO) values (11, 1)",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ORCAMENTO, DATAEMISSAO) values (90, 1, 4, '2024-08-01')"}),
       "select list(PK, ',') || '/' || (select count(*) from ITENSORCAMENTO) from (select PK from ORCAMENTO order by PK)",
       "2,3,4/0"},
      {"PROC_LIMPACOTACAO",
       Mais(Mestres("COTACAO", "DATAEMISSAO"), {"insert into ITENSCOTACAO (PK, FK_COTACAO) values (11, 1)",
                                                "insert into ITENSCOTACAO (PK, FK_COTACAO) values (14, 4)"}),
       "select list(PK, ',') || '/' || coalesce((select list(PK, ',') from ITENSCOTACAO), '') from"
       " (select PK from COTACAO order by PK)",
       "2,3/"},
      {"PROC_LIMPAREQUISICAO",
       Mais(Mais(Mestres("REQUISICAO", "DATAEMISSAO"), Mestres("REQUISICAOCOMPRA", "DATA")),
            {"insert into ITENSREQUISICAO (PK, FK_REQUISICAO) values (11, 1)"}),
       "select list(PK, ',') || '/' || (select list(PK, ',') from (select PK from REQUISICAOCOMPRA order by PK))"
       " || '/' || (select count(*) from ITENSREQUISICAO) from (select PK from REQUISICAO order by PK)",
       "2,3/2,3/0"},
      {"PROC_LIMPANOTASAIDA",
       Mais(Mestres("NOTAFISCALSAIDA", "DATAEMISSAO"),
            {"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (11, 1)",
             "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA) values (90, 4)",
             // An invoice whose title is still there stays (with the title).
             "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, DATAEMISSAO) values (5, 1, '2024-03-01')",
             "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, DATAEMISSAO) values (91, 1, 5, '2024-03-01')"}),
       "select list(PK, ',') || '/' || (select count(*) from ITENSNOTAFISCALSAIDA) || '/' ||"
       " (select count(*) from TITULOPAGARRECEBER) from (select PK from NOTAFISCALSAIDA order by PK)",
       "2,3,4,5/0/1"},
      {"PROC_LIMPANOTAENTRADA",
       Mais(Mestres("NOTAFISCALENTRADA", "DATAEMISSAO"),
            {"insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA) values (11, 1)",
             "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA) values (14, 4)",
             "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_ITENSNOTAENTRADA, DATALANCAMENTO)"
             " values (90, 1, 14, '2024-08-01')"}),
       "select list(PK, ',') || '/' || (select list(PK, ',') from ITENSNOTAENTRADA) from"
       " (select PK from NOTAFISCALENTRADA order by PK)",
       "2,3,4/14"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Procedimento);
    const auto Banco = BancoComFilial();
    TBancoTeste& B = *Banco;
    Executa(B.Banco, C.Preparo);
    Executa(B.Banco, {std::string("execute procedure ") + C.Procedimento + "('2024-06-30', 1)"});
    EXPECT_EQ(Linhas(B.Banco, C.Restantes), TLinhas{{C.Esperado}});
  }
}

// Titles 1 (settled, with its boleto and settlement), 2 (an installment
// still open), 3 (after the limit) and 4 (company 2); cash movements of a
// batch wholly before the limit and of one that goes past it; cheque and
// card controls, purged only when asked.
TEST(LimpaMovimento, FinanceiroGuardaOsTitulosEmAbertoEOsControlesQuandoPedido) {
  // Title 2 has a settled installment (21) beside one with 10 still open (22); both must stay,
  // because the title is kept or purged as a whole. Cash movement 2 is dated on the limit in a
  // batch that movement 3 carries past it, so it shows whether movements are judged by their own
  // date or by their batch.
  const std::vector<std::string> Preparo{
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, DATAEMISSAO) values (1, 1, '2024-05-01')",
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, DATAEMISSAO) values (2, 1, '2024-05-01')",
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, DATAEMISSAO) values (3, 1, '2024-07-01')",
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, DATAEMISSAO) values (4, 2, '2024-05-01')",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (11, 1, 0)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (21, 2, 0)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (22, 2, 10)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (31, 3, 0)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (41, 4, 0)",
      "insert into BOLETOS (PK, FK_EMPRESAS) values (1, 1)",
      "insert into BOLETOPARCPAGARRECEBER (PK, FK_BOLETOS, FK_PARCPAGARRECEBER) values (1, 1, 11)",
      "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, DATABAIXA) values (1, 1, '2024-05-10')",
      "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER) values (1, 1, 11)",
      "insert into LOTEMOVIMENTOCAIXA (PK, FK_EMPRESAS) values (1, 1)",
      "insert into LOTEMOVIMENTOCAIXA (PK, FK_EMPRESAS) values (2, 1)",
      "insert into LOTEMOVIMENTOCAIXA (PK, FK_EMPRESAS) values (3, 2)",
      "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, DATA) values (1, 1, '2024-06-01')",
      "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, DATA) values (2, 2, '2024-06-30')",
      "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, DATA) values (3, 2, '2024-07-01')",
      "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, DATA) values (4, 3, '2024-06-01')",
      // Cheque 1 returned (4) in May, 2 deposited (2), 3 compensated (6) after the limit, 4 without history.
      "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (1, 1)",
      "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (2, 1)",
      "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (3, 1)",
      "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (4, 1)",
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (1, 1, 2, '2024-04-01')",
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (2, 1, 4, '2024-05-01')",
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (3, 2, 2, '2024-05-01')",
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (4, 3, 6, '2024-07-02')",
      "insert into CONTROLECARTAO (PK, FK_EMPRESAS, DATALANCAMENTO) values (1, 1, '2024-06-30')",
      "insert into CONTROLECARTAO (PK, FK_EMPRESAS, DATALANCAMENTO) values (2, 1, '2024-07-01')",
      "insert into CONTROLECARTAO (PK, FK_EMPRESAS, DATALANCAMENTO) values (3, 2, '2024-06-01')",
  };
  // The slashes separate titles, installments, the number of boletos directly followed by the
  // number of settlements, cash movements, batches, cheques and cards. The lists have no coalesce:
  // if the purge emptied one of those tables the whole text would be null and the comparison would
  // fail.
  const char* const Restantes =
      "select (select list(PK, ',') from (select PK from TITULOPAGARRECEBER order by PK)) || '/' ||"
      " (select list(PK, ',') from (select PK from PARCPAGARRECEBER order by PK)) || '/' ||"
      " (select count(*) from BOLETOS) || (select count(*) from BAIXAPAGARRECEBER) || '/' ||"
      " (select list(PK, ',') from (select PK from MOVIMENTOCAIXA order by PK)) || '/' ||"
      " (select list(PK, ',') from (select PK from LOTEMOVIMENTOCAIXA order by PK)) || '/' ||"
      " (select list(PK, ',') from (select PK from CONTROLECHEQUE order by PK)) || '/' ||"
      " (select list(PK, ',') from (select PK from CONTROLECARTAO order by PK)) from KVDUAL";
  const struct {
    // Third argument of the procedure: S also purges the cheque and card controls, N leaves them
    // all, so the two expected texts differ only in their last two parts.
    const char* Controles;
    // In the S text, 00 is no boleto and no settlement. Cash movements 1 and 2 are gone, 3 is
    // after the limit and 4 is of company 2; batch 1, left empty, goes, while batch 2 stays for
    // movement 3. Cheque 1 goes, its last history being the return in May; 2 is still only
    // deposited, 3 was compensated after the limit and 4 has no history. Card 1, dated on the
    // limit, goes.
    const char* Esperado;
  } Casos[] = {
      {"S", "2,3,4/21,22,31,41/00/3,4/2,3/2,3,4/2,3"},
      {"N", "2,3,4/21,22,31,41/00/3,4/2,3/1,2,3,4/1,2,3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Controles);
    const auto Banco = BancoComFilial();
    TBancoTeste& B = *Banco;
    Executa(B.Banco, Preparo);
    Executa(B.Banco, {std::string("execute procedure PROC_LIMPAFINANCEIRO('2024-06-30', 1, '") + C.Controles + "')"});
    EXPECT_EQ(Linhas(B.Banco, Restantes), TLinhas{{C.Esperado}});
  }
}

// Postings of one stock and grid item with their running balance: the
// balances read on and after the limit (by summing the movements and by the
// last movement's running balance) are the same before and after.
TEST(LimpaMovimento, EstoqueGuardaOsSaldosDepoisDoLimite) {
  const auto Banco = BancoComFilial();
  TBancoTeste& T = *Banco;
  std::vector<std::string> Preparo{"insert into ESTOQUE (PK, FK_EMPRESAS) values (1, 1)",
                                   "insert into ESTOQUE (PK, FK_EMPRESAS) values (2, 2)",
                                   "insert into GRADEPRODUTO (PK) values (1)", "insert into GRADEPRODUTO (PK) values (2)"};
  // Posting, company, stock, grid item, date, E/S, quantity, unit value, running quantity and value.
  const struct {
    // The running figures are typed by hand and must agree with each other: 10 at 2 is 10 / 20;
    // less 3 at 2, 7 / 14; plus 5 at 3, 12 / 29; less 2 at 29 / 12 = 2,416667, 10 / 24,17. Grid
    // item 2 rises to 4 / 6 and returns to 0 / 0.
    int Pk, Empresa, Estoque, Grade;
    const char* Data;
    const char* Tipo;
    const char *Quantidade, *Unitario, *Saldo, *Valor;
  } Lancamentos[] = {
      {1, 1, 1, 1, "2024-05-01", "E", "10", "2", "10", "20"},
      {2, 1, 1, 1, "2024-06-10", "S", "3", "2", "7", "14"},
      {3, 1, 1, 1, "2024-06-30", "E", "5", "3", "12", "29"},
      {4, 1, 1, 1, "2024-07-05", "S", "2", "2.416667", "10", "24.17"},
      {5, 1, 1, 2, "2024-06-01", "E", "4", "1.5", "4", "6"},
      {6, 1, 1, 2, "2024-06-02", "S", "4", "1.5", "0", "0"},
      {7, 2, 2, 1, "2024-05-01", "E", "8", "1", "8", "8"},
  };
  // A row becomes one posting and one movement under the same key, so the checks can name both by
  // one number. Quantities and values are text and reach the SQL as typed, without passing through
  // floating point.
  for (const auto& L : Lancamentos) {
    const std::string Pk = std::to_string(L.Pk);
    Preparo.push_back("insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, DATALANCAMENTO) values (" + Pk +
                      ", " + std::to_string(L.Empresa) + ", " + std::to_string(L.Grade) + ", '" + L.Data + "')");
    Preparo.push_back(
        "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE, DATALANCAMENTO,"
        " ORDEMPARASALDO, TIPOENTRADASAIDA, QUANTIDADE, VALORUNITARIO, SALDOATUAL, VALORTOTALESTOQUE) values (" +
        Pk + ", " + std::to_string(L.Empresa) + ", " + std::to_string(L.Estoque) + ", " + std::to_string(L.Grade) +
        ", " + Pk + ", '" + L.Data + "', 1, '" + L.Tipo + "', " + L.Quantidade + ", " + L.Unitario + ", " + L.Saldo +
        ", " + L.Valor + ")");
  }
  // The rows the purge inserts take keys from 100 up, apart from the typed 1 to 7; the last check
  // tells the two groups apart by PK < 100.
  Preparo.push_back("alter sequence G_LANCAMENTOESTOQUE restart with 100");
  Preparo.push_back("alter sequence G_MOVIMENTOESTOQUE restart with 100");
  Executa(T.Banco, Preparo);
  // Reads three dates for three stock and grid keys, nine rows in all: the limit itself, the day
  // of the next posting and the end of the year. It is run before and after the purge and the two
  // results must be equal.
  const auto Saldos = [&T] {
    TLinhas Todos;
    for (const char* Data : {"2024-06-30", "2024-07-05", "2024-12-31"})
      for (const char* Chave : {"FK_ESTOQUE = 1 and FK_GRADEPRODUTO = 1", "FK_ESTOQUE = 1 and FK_GRADEPRODUTO = 2",
                                "FK_ESTOQUE = 2 and FK_GRADEPRODUTO = 1"}) {
        const std::string Ate = std::string(Chave) + " and DATALANCAMENTO <= '" + Data + "'";
        // An aggregate without group by returns one row even when nothing matches, with a null sum
        // that coalesce turns into 0. The subselect has no such cover, so with no movement left it
        // would give null. Grid item 2 therefore needs an opening posting although its quantity is
        // 0: its last movement read zeros before the purge and must still do so afterwards.
        TLinhas L = Linhas(T.Banco, "select coalesce(sum(iif(TIPOENTRADASAIDA = 'S', -1, 1) * QUANTIDADE), 0),"
                                    " (select first 1 SALDOATUAL || '/' || VALORTOTALESTOQUE from MOVIMENTOESTOQUE"
                                    "  where " + Ate + " order by DATALANCAMENTO desc, ORDEMPARASALDO desc, PK desc)"
                                    " from MOVIMENTOESTOQUE where " + Ate);
        Todos.insert(Todos.end(), L.begin(), L.end());
      }
    return Todos;
  };
  const TLinhas Antes = Saldos();
  Executa(T.Banco, {"execute procedure PROC_LIMPALANCAMENTOESTOQUE('2024-06-30', 1)"});
  EXPECT_EQ(Saldos(), Antes);
  // One opening posting per item, with the net of what went.
  EXPECT_EQ(Linhas(T.Banco, "select M.FK_GRADEPRODUTO, L.DATALANCAMENTO, M.TIPOENTRADASAIDA, M.QUANTIDADE, M.VALORUNITARIO"
                            " from LANCAMENTOESTOQUE L join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = L.PK"
                            " where L.FK_EMPRESAS = 1 and L.DATALANCAMENTO <= '2024-06-30' order by M.FK_GRADEPRODUTO"),
            (TLinhas{{"1", "30/06/2024", "E", "12.000000", "2.416667"}, {"2", "30/06/2024", "E", "0.000000", "0.000000"}}));
  // Of the typed postings only 4, after the limit, and 7, of company 2, are left.
  EXPECT_EQ(Linhas(T.Banco, "select list(PK) from (select PK from LANCAMENTOESTOQUE where PK < 100 order by PK)"),
            TLinhas{{"4,7"}});
}

// The status wanted is that of the latest DATAOCORRENCIA, with the larger key deciding a tie.
// Histories 5 and 7 share 01/05, so 7 wins and the answer is its status 6, not 16; history 3 is
// older, though inserted after 5.
TEST(LimpaMovimento, StatusAtualDoChequeEOUltimoHistorico) {
  const auto Banco = BancoComFilial();
  TBancoTeste& T = *Banco;
  Executa(T.Banco, {
      "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (1, 1)",
      "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (2, 1)",
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (5, 1, 16, '2024-05-01')",
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (3, 1, 2, '2024-04-01')",
      // Same day: the larger key is the later.
      "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (7, 1, 6, '2024-05-01')",
  });
  EXPECT_EQ(Linhas(T.Banco, "select IPKSTATUS from PROC_STATUSATUALCHEQUE(1)"), TLinhas{{"6"}});
  // A cheque without history still gives one row, whose status is null, rather than an empty
  // result.
  EXPECT_EQ(Linhas(T.Banco, "select IPKSTATUS from PROC_STATUSATUALCHEQUE(2)"), TLinhas{{"null"}});
}

}  // namespace
