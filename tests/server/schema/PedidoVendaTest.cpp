// The sales order in the database: keys for the rows inserted without one,
// the number of an order taken over by another company, the titles deleted
// with the order, the procedures that the order module reads and its save
// runs, and those of the item entry (unit factor, the operation's products).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Reads the first column of the first row as text. A query that returns no row makes at() throw,
// so the test fails there instead of comparing against nothing. Procedures read through here must
// therefore give back a row even when they have nothing to report.
std::string Primeiro(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// The message of the database's error of a statement; empty when none.
std::string ErroDoComando(TBancoTeste& B, const std::string& Comando) {
  // Only the database's own exception type becomes a return value. Any other exception leaves the
  // function and fails the test, so an empty result means the command went through.
  try {
    Executa(B.Banco, {Comando});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return "";
}

// Looks for a fragment, so the tests can pin the wording of a message without fixing the text the
// database puts around it.
bool TemTexto(const std::string& Texto, const std::string& Parte) { return Texto.find(Parte) != std::string::npos; }

// Company 1 (group 1) and 2 (no group); customer 10; sellers 1 and 2. Order
// 1 of company 1 (items 5 and 6, seller row 3 with the per-item rows 17 and
// 18 not linked yet), order 2 (item 7, seller row 4 of seller 2).
std::unique_ptr<TBancoTeste> BancoDePedidos() {
  // A new database for each call, so a test may insert fixed keys and delete rows without reaching
  // another test. Company 1 is not inserted below; it has to come from the model.
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // Parents go in before the rows that point to them. The keys are written out in the SQL and the
  // expected values of the tests below, so a changed key has to be followed there. Order 1 has an
  // issue date because its title is expected to carry it.
  Executa(B->Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEM GRUPO')",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO)"
           " values (1, 1, 10, 500, '2026-03-10')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (2, 1, 10, 501)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (5, 1, 1, 10)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (6, 1, 2, 10)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (7, 2, 1, 10)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 1, 1)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (4, 2, 2)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, VALORCOMISSAO) values (17, 3, 1.5)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, VALORCOMISSAO) values (18, 3, 2.5)"});
  return B;
}

// The payment plan of order 1: definition 1 with installments 1 to 3 of the
// given values and payment types, due on the 10th of April, May and June.
void PlanoDePagamento(TBancoTeste& B, const std::vector<std::pair<const char*, int>>& Parcelas) {
  // The old definition goes first because key 1 is used again. The old installments must leave
  // with it, since the loop below also reuses their keys from 11 on; a second plan for the same
  // order could not be inserted otherwise.
  Executa(B.Banco, {"delete from DEFINICAOTITULOPEDIDO",
                    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_TIPOPAGAMENTORECEBIMENTO, NUMEROPARCELAS)"
                    " values (1, 1, 6, " + std::to_string(Parcelas.size()) + ")"});
  int N = 0;
  // Values arrive as text and are pasted in as SQL literals, so 33.33 reaches the database as an
  // exact decimal and never passes through a floating-point number.
  for (const auto& [Valor, Tipo] : Parcelas) {
    ++N;
    // Key and due month follow from the position: installment 3 gets key 13 and is due on
    // 2026-06-10. The month is written after a fixed 0, which holds for up to six installments.
    Executa(B.Banco, {"insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
                      " DATAVENCIMENTO, FK_TIPOPAGAMENTORECEBIMENTO) values (" + std::to_string(10 + N) + ", 1, " +
                      std::to_string(N) + ", " + Valor + ", '2026-0" + std::to_string(3 + N) + "-10', " +
                      std::to_string(Tipo) + ")"});
  }
}

// The match is on the company, so the call works whether or not the model already has a settings
// row for company 1, and a second call replaces the first one's choice.
void ConfiguraFinanceiro(TBancoTeste& B, const char* PeloPedido, const char* Antecipacao) {
  Executa(B.Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FINANCEIROPELOPEDIDO) values (1, 1, '" +
                        std::string(PeloPedido) + "') matching (FK_EMPRESAS)",
                    "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, GERATITULOANTECIPACAOPEDIDO)"
                    " values (1, 1, '" + std::string(Antecipacao) + "') matching (FK_EMPRESAS)"});
}

// The order's title and installments, one line each.
TLinhas TitulosDoPedido(TBancoTeste& B) {
  // Without a title for order 1 this gives no line, and the join below gives none either, so the
  // result is empty.
  TLinhas R = Linhas(B.Banco,
                     "select T.PAGARRECEBER, T.FK_EMPRESAS, T.FK_ENTIDADES, cast(T.DATAEMISSAO as varchar(10)), T.DOCUMENTO,"
                     " T.FK_TIPOPAGAMENTORECEBIMENTO, T.QUANTIDADEPARCELAS, T.VALORTOTAL, T.VALORORIGINAL"
                     " from TITULOPAGARRECEBER T where T.FK_PEDIDOVENDA = 1");
  // The history is folded into one text per installment, status and day together, as in "1 hoje".
  // Comparing with current_date inside the query keeps the expected text independent of the day
  // the test runs. The trim is needed because iif pads the shorter literal to the length of the
  // longer one.
  for (auto& L : Linhas(B.Banco,
                        "select P.NUMERODAPARCELA, cast(P.DATAVENCIMENTO as varchar(10)), P.VALORPARCELA, P.VALOREMABERTOPARCELA,"
                        " P.VALORTOTAL, P.DOCUMENTOPARCELA, P.FK_TIPOPAGAMENTORECEBIMENTO, P.FK_DEFINICAOPARCELASPEDIDO,"
                        " (select list(H.FK_STATUSPARCPAGARRECEBER || ' ' || trim(iif(H.DATA = current_date, 'hoje', 'outro dia')))"
                        " from HISTORICOPARCPAGARRECEBER H where H.FK_PARCPAGARRECEBER = P.PK)"
                        " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                        " where T.FK_PEDIDOVENDA = 1 order by P.NUMERODAPARCELA"))
    R.push_back(std::move(L));
  return R;
}

// The select is what runs the procedure: for order 1 it makes or replaces the title as a side
// effect and answers S or N. Calling it again is therefore not a harmless read.
std::string Financeiro(TBancoTeste& B) { return Primeiro(B, "select CRESULT from P_FINANCEIROPEDIDOVENDA(1)"); }

}  // namespace

// Covers the detail tables of an order and of its items, whose rows may arrive without a PK.
TEST(PedidoVenda, LinhasSemChaveGanhamUma) {
  auto B = BancoDePedidos();
  const struct {
    const char* Tabela;
    const char* Colunas;
    const char* Valores;
  } Casos[] = {
      {"ENTREGAPEDIDOVENDA", "FK_ITENSPEDIDOVENDA, CODIGOENTREGA", "5, 1"},
      {"ITENSPEDIDOVENDAPORGRADE", "FK_ITENSPEDIDOVENDA, QUANTIDADE", "5, 2"},
      {"ITENSORCAMITENSPEDVENDA", "FK_ITENSPEDIDOVENDA, QUANTIDADE", "5, 3"},
      {"MOVTONUMEROSERIEPRODUTO", "FK_ITENSPEDIDOVENDA, FK_EMPRESAS", "5, 1"},
      {"MD_ITENSPEDIDOVENDA", "FK_ITENSPEDIDOVENDA, CARACTER", "5, 'AZUL'"},
      {"DESMEMBROITENSPEDVENDA", "FK_ITENSPEDIDOVENDA, PERCENTUAL", "5, 50"},
      {"MD_PEDIDOVENDA", "FK_PEDIDOVENDA, MATERIAPRIMA", "1, 'ACO'"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tabela);
    // Two identical inserts, because one row could not show that the key changes from one row to
    // the next.
    for (int Vez = 0; Vez < 2; ++Vez)
      Executa(B->Banco, {std::string("insert into ") + C.Tabela + " (" + C.Colunas + ") values (" + C.Valores + ")"});
    // count(distinct PK) skips nulls while count(*) does not, so rows left without a key would
    // read "0 2". The expected "2 2" also needs the table to be empty before the two inserts.
    EXPECT_EQ(Primeiro(*B, std::string("select count(distinct PK) || ' ' || count(*) from ") + C.Tabela), "2 2");
  }
}

// Order numbering is sequential for company 1 from 1000; order 2 keeps its
// number, an order written without one takes the next, and an order taken
// over by company 2 (no parameter of its own: the one of neither, from 1)
// takes that company's next when its number is set to 0 or null.
TEST(PedidoVenda, NumeroDoPedidoNaInclusaoENaTransferencia) {
  auto B = BancoDePedidos();
  // The stored 1000 is the next number to hand out, not the last one used: order 20 gets 1000 and
  // order 21, written with 0, gets 1001. Order 22 occupies number 1 of company 2, so that the
  // first order taken over has to land on 2.
  Executa(B->Banco,
          {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
           " values (1, 1, 6, 'S', 1000)",
           "insert into PARAMETRONUMERACAO (PK, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO) values (2, 6, 'S', 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (20, 1, 10)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (21, 1, 10, 0)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (22, 2, 10, 1)"});
  // The inner query sorts by key so that list joins the numbers in the order of insertion.
  EXPECT_EQ(Primeiro(*B, "select list(NUMEROPEDIDOVENDA, ' ') from (select NUMEROPEDIDOVENDA from PEDIDOVENDA"
                      " where PK in (20, 21) order by PK)"),
            "1000 1001");
  // The cases build on one another in the same database: order 20 takes 2, so order 21 takes 3.
  // The last two show that an update of another column leaves the 3 alone and that a number typed
  // by hand, 77, is kept instead of being replaced by the next in sequence.
  const struct {
    const char* Comando;
    const char* Numero;
  } Casos[] = {
      {"update PEDIDOVENDA set FK_EMPRESAS = 2, FK_GRUPOEMPRESAS = null, NUMEROPEDIDOVENDA = null where PK = 20", "2"},
      {"update PEDIDOVENDA set FK_EMPRESAS = 2, NUMEROPEDIDOVENDA = 0 where PK = 21", "3"},
      {"update PEDIDOVENDA set OBSERVACAO = 'ALTERADO' where PK = 21", "3"},
      {"update PEDIDOVENDA set NUMEROPEDIDOVENDA = 77 where PK = 21", "77"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Comando);
    Executa(B->Banco, {C.Comando});
    // The order to read back is taken from the command's own text, so a new case must name PK = 20
    // literally or it will be checked against order 21.
    EXPECT_EQ(Primeiro(*B, "select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " +
                            std::string(TemTexto(C.Comando, "PK = 20") ? "20" : "21")),
              C.Numero);
  }
}

TEST(PedidoVenda, TemVendedor) {
  auto B = BancoDePedidos();
  // Each seller is asked about on both orders, which catches an answer that looks at the seller
  // alone. Order 99 does not exist and must still answer N in a row, not return an empty result.
  const struct {
    int Pedido, Vendedor;
    const char* Resposta;
  } Casos[] = {{1, 1, "S"}, {1, 2, "N"}, {2, 2, "S"}, {2, 1, "N"}, {99, 1, "N"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pedido) + "/" + std::to_string(C.Vendedor));
    EXPECT_EQ(Primeiro(*B, "select SRESULT from P_TEMVENDEDORPEDIDOVENDA(" + std::to_string(C.Pedido) + ", " +
                            std::to_string(C.Vendedor) + ")"),
              C.Resposta);
  }
}

TEST(PedidoVenda, AjustaItensDosVendedores) {
  auto B = BancoDePedidos();
  // The list is made of pairs, seller item row before the bar and order item after it, each closed
  // by a semicolon. Blanks and a line break around a pair are tolerated, and an empty list is
  // valid and changes nothing. A failing list must leave both rows null even when its first pair,
  // 17|5, is good: the procedure applies all pairs or none.
  const struct {
    const char* Lista;
    bool Falha;
    const char* Itens;  // of the per-item rows 17 and 18
  } Casos[] = {
      {"17|5;18|6;", false, "5 6"},
      {"", false, "null null"},
      {" 18|5 ;\n", false, "null 5"},
      {"17|5;x", true, "null null"},
      {"17|5;18|", true, "null null"},
      {"17|5;18|7;", true, "null null"},  // item 7 is of order 2
      {"99|5;", true, "null null"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    // The cases share a database, so the links of the case before are cleared; otherwise the 5 6
    // of the first case would still be there when the empty list is tried.
    Executa(B->Banco, {"update ITENSVENDEDORPEDIDO set FK_ITENSPEDIDOVENDA = null"});
    const std::string Mensagem =
        ErroDoComando(*B, std::string("execute procedure P_AJUSTAITENSVENDEDORPEDIDO('") + C.Lista + "')");
    // The message is attached so that a refusal nobody expected shows its reason in the test
    // output.
    EXPECT_EQ(!Mensagem.empty(), C.Falha) << Mensagem;
    // list leaves nulls out, so coalesce spells them; without it "null 5" and "5 null" would both
    // read "5".
    EXPECT_EQ(Primeiro(*B, "select list(coalesce(FK_ITENSPEDIDOVENDA, 'null'), ' ') from (select FK_ITENSPEDIDOVENDA"
                        " from ITENSVENDEDORPEDIDO order by PK)"),
              C.Itens);
  }
}

// A quotation of two items of 10: the situation from the quantities its
// items carried into orders.
TEST(PedidoVenda, SituacaoDoOrcamento) {
  auto B = BancoDePedidos();
  Executa(B->Banco, {"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_SITUACAOORCAMENTO) values (1, 1, 2)",
                     "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 10)",
                     "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (2, 1, 2, 10)",
                     "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_SITUACAOORCAMENTO) values (2, 1, 4)"});
  // Nothing carried brings situations 4 and 5 back to 2, part carried gives 4 and everything
  // carried gives 5. An item carried beyond its quantity, 12 of 10, counts as complete, while 10
  // and 6 of two tens is still partial. Situation 1 stays when nothing was carried but yields to a
  // partial carry, and 3 stays even with both items complete.
  const struct {
    int Situacao;
    const char* Levado1;
    const char* Levado2;
    const char* Resultado;
  } Casos[] = {
      {2, nullptr, nullptr, "2"}, {5, nullptr, nullptr, "2"}, {4, "0", "0", "2"}, {1, nullptr, nullptr, "1"},
      {2, "4", nullptr, "4"},     {2, "10", "10", "5"},       {4, "12", "10", "5"}, {5, "10", "6", "4"},
      {3, "10", "10", "3"},       {1, "4", nullptr, "4"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Situacao) + " " + (C.Levado1 ? C.Levado1 : "-") + " " + (C.Levado2 ? C.Levado2 : "-"));
    // Drops what the previous case carried and sets the starting situation again, since the
    // procedure's last result is still stored in the quotation.
    Executa(B->Banco, {"delete from ITENSORCAMITENSPEDVENDA",
                       "update ORCAMENTO set FK_SITUACAOORCAMENTO = " + std::to_string(C.Situacao) + " where PK = 1"});
    // A null quantity means no link row at all, while "0" inserts a row that carries nothing. Both
    // are tried because the procedure must treat them alike.
    if (C.Levado1)
      Executa(B->Banco, {std::string("insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA,"
                                     " QUANTIDADE) values (1, 5, ") + C.Levado1 + ")"});
    if (C.Levado2)
      Executa(B->Banco, {std::string("insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA,"
                                     " QUANTIDADE) values (2, 6, ") + C.Levado2 + ")"});
    Executa(B->Banco, {"execute procedure PROC_MUDASITUACAOORCAMENTO(1)"});
    EXPECT_EQ(Primeiro(*B, "select FK_SITUACAOORCAMENTO from ORCAMENTO where PK = 1"), C.Resultado);
  }
  // A quotation without items stays as it is.
  Executa(B->Banco, {"execute procedure PROC_MUDASITUACAOORCAMENTO(2)"});
  // The contrast is with quotation 1, which goes from 4 to 2 when nothing was carried. Here there
  // are no items to judge by, so the 4 remains.
  EXPECT_EQ(Primeiro(*B, "select FK_SITUACAOORCAMENTO from ORCAMENTO where PK = 2"), "4");
}

// Invoice 125 linked to order 1, 123 holding a delivery of its item 5 and
// 124 one of the breakdown of item 6; 126 linked but cancelled, 127 linked
// but denied, 128 of order 2.
TEST(PedidoVenda, NotasFiscaisDoPedido) {
  auto B = BancoDePedidos();
  // The cases add up: each one's rows stay for the next, which is why the third still expects the
  // two invoices of the second. Invoice 125 is inserted first and reaches the order both by its
  // link and by a delivery of item 6, so the answer must be sorted by number and name it once.
  // Without invoices the answer is an empty text.
  const struct {
    const char* Comandos;
    const char* Notas;
  } Casos[] = {
      {"", ""},
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (125, 1, 125, 'T');"
       "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 125, 1);"
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (123, 1, 123, 'N');"
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (1, 123);"
       "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA) values (1, 1, 5);"
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (2, 125);"
       "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA) values (2, 2, 6)",
       "123, 125"},
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (126, 1, 126, 'C');"
       "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (2, 126, 1);"
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (127, 1, 127, 'D');"
       "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (3, 127, 1);"
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (128, 1, 128, 'T');"
       "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (4, 128, 2)",
       "123, 125"},
      {"insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA) values (1, 6);"
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (124, 1, 124, 'T');"
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (3, 124);"
       "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_DESMEMBROITENSPEDVENDA)"
       " values (3, 3, 1)",
       "123, 124, 125"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Notas);
    std::string Comandos = C.Comandos;
    // Runs the statements one at a time, cutting at each semicolon, so no literal inside them may
    // contain one. The body sets Fim before the step expression reads it. When no semicolon is
    // left, substr takes the whole remainder and the step empties the text, which ends the loop.
    for (size_t Fim; !Comandos.empty(); Comandos = Fim == std::string::npos ? "" : Comandos.substr(Fim + 1)) {
      Fim = Comandos.find(';');
      Executa(B->Banco, {Comandos.substr(0, Fim)});
    }
    EXPECT_EQ(Primeiro(*B, "select CRESULT from PROC_NOTASFISCAISPEDIDO(1, 'S')"), C.Notas);
  }
  // All the invoices above are outgoing ones, so the same order asked with E has none to list.
  EXPECT_EQ(Primeiro(*B, "select CRESULT from PROC_NOTASFISCAISPEDIDO(1, 'E')"), "");
  EXPECT_EQ(Primeiro(*B, "select CRESULT from PROC_NOTASFISCAISPEDIDO(2, 'S')"), "128");
}

// So many invoices that their list passes 1024 characters: it stops at a
// whole number and ends in "...", within 1024 characters.
TEST(PedidoVenda, NotasFiscaisQueNaoCabem) {
  auto B = BancoDePedidos();
  std::vector<std::string> Notas;
  // Six-digit numbers keep the length easy to work out: 300 of them with their separators take 300
  // * 8 - 2 = 2398 characters, well past the limit.
  for (int N = 1; N <= 300; ++N) {
    const std::string Pk = std::to_string(N);
    Notas.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (" + Pk + ", 1, " +
                    std::to_string(100000 + N) + ")");
    Notas.push_back("insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (" + Pk + ", " + Pk +
                    ", 1)");
  }
  Executa(B->Banco, Notas);
  const std::string Lista = Primeiro(*B, "select CRESULT from PROC_NOTASFISCAISPEDIDO(1, 'S')");
  EXPECT_LE(Lista.size(), 1024u);
  EXPECT_EQ(Lista.substr(0, 16), "100001, 100002, ");
  // The subtraction below is unsigned and would wrap around on a shorter text, so the test stops
  // here in that case.
  ASSERT_GE(Lista.size(), 11u);
  // With 127 numbers the list takes 127 * 6 + 126 * 2 = 1014 characters, 1017 with the dots. One
  // more number would make it 1022, and 1025 with the dots, so 100127 has to be the last.
  EXPECT_EQ(Lista.substr(Lista.size() - 11), ", 100127...");
}

// Follows one order through its states: no plan, a plan, a changed plan, and a payment that
// freezes everything. The steps depend on each other and cannot be reordered.
TEST(PedidoVenda, FinanceiroPeloPedido) {
  auto B = BancoDePedidos();
  ConfiguraFinanceiro(*B, "S", "N");
  // An order without a payment plan makes no title.
  EXPECT_EQ(Financeiro(*B), "N");
  EXPECT_EQ(Primeiro(*B, "select count(*) from TITULOPAGARRECEBER"), "0");
  PlanoDePagamento(*B, {{"33.33", 6}, {"33.33", 6}, {"33.34", 6}});
  EXPECT_EQ(Financeiro(*B), "S");
  // The title totals the installments, 33.33 + 33.33 + 33.34 = 100.00, and takes its document from
  // the order's number, to which each installment adds its own. The key of the plan's row, 11 to
  // 13, is kept on the installment.
  const TLinhas Esperado = {
      {"R", "1", "10", "2026-03-10", "500", "6", "3", "100.00", "100.00"},
      {"1", "2026-04-10", "33.33", "33.33", "33.33", "500/1", "6", "11", "1 hoje"},
      {"2", "2026-05-10", "33.33", "33.33", "33.33", "500/2", "6", "12", "1 hoje"},
      {"3", "2026-06-10", "33.34", "33.34", "33.34", "500/3", "6", "13", "1 hoje"},
  };
  EXPECT_EQ(TitulosDoPedido(*B), Esperado);

  // The plan changed: the title made before gives way to one of the new values.
  PlanoDePagamento(*B, {{"60.00", 6}, {"40.00", 1}});
  EXPECT_EQ(Financeiro(*B), "S");
  // The second installment carries payment type 1 from its own plan row while the title keeps the
  // 6 of the definition, so the two are read from different places.
  const TLinhas Novo = {
      {"R", "1", "10", "2026-03-10", "500", "6", "2", "100.00", "100.00"},
      {"1", "2026-04-10", "60.00", "60.00", "60.00", "500/1", "6", "11", "1 hoje"},
      {"2", "2026-05-10", "40.00", "40.00", "40.00", "500/2", "1", "12", "1 hoje"},
  };
  EXPECT_EQ(TitulosDoPedido(*B), Novo);

  // An installment partly paid: the title stays, and neither the procedure
  // nor a change of the plan nor the order's deletion goes through.
  Executa(B->Banco, {"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                     " select PK, 10, current_date from PARCPAGARRECEBER where NUMERODAPARCELA = 1"});
  // EXPECT_THROW checks the type of the exception but not its text. The inner block checks the
  // message and throws again so that the outer check still sees the exception.
  EXPECT_THROW(
      try { Financeiro(*B); } catch (const EKvErroBanco& E) {
        EXPECT_TRUE(TemTexto(E.what(), "Pedido já possui títulos com movimentação financeira.")) << E.what();
        throw;
      },
      EKvErroBanco);
  EXPECT_TRUE(TemTexto(ErroDoComando(*B, "delete from DEFINICAOPARCELASPEDIDO where PK = 11"),
                     "Pedido já possui títulos com movimentação financeira."));
  // This message names the order by its number, 500, and not by its key.
  EXPECT_TRUE(TemTexto(ErroDoComando(*B, "delete from PEDIDOVENDA where PK = 1"),
                     "O pedido 500 possui títulos com movimentação financeira e não pode ser excluído."));
  // The refused commands must leave no trace: the two installments and the order are still there.
  EXPECT_EQ(Primeiro(*B, "select count(*) from PARCPAGARRECEBER"), "2");
  EXPECT_EQ(Primeiro(*B, "select count(*) from PEDIDOVENDA where PK = 1"), "1");
}

TEST(PedidoVenda, ParcelasQueOFinanceiroToma) {
  // The second of three installments is the one with payment type 11. With FINANCEIROPELOPEDIDO
  // on, all three are taken whatever the other setting says; with GERATITULOANTECIPACAOPEDIDO
  // alone, just that one; with both off, none and no title.
  const struct {
    const char* PeloPedido;
    const char* Antecipacao;
    const char* Resultado;
    const char* Parcelas;  // numbers of the title's installments
  } Casos[] = {
      {"S", "N", "S", "1,2,3"},
      {"S", "S", "S", "1,2,3"},
      {"N", "S", "S", "2"},
      {"N", "N", "N", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.PeloPedido) + C.Antecipacao);
    // Built inside the loop, so the title made by one case is not there when the next one counts.
    auto B = BancoDePedidos();
    ConfiguraFinanceiro(*B, C.PeloPedido, C.Antecipacao);
    PlanoDePagamento(*B, {{"10.00", 6}, {"20.00", 11}, {"30.00", 6}});
    EXPECT_EQ(Financeiro(*B), C.Resultado);
    // list over no rows gives null, which coalesce turns into the empty text the last case
    // expects.
    EXPECT_EQ(Primeiro(*B, "select coalesce(list(NUMERODAPARCELA), '') from (select NUMERODAPARCELA"
                        " from PARCPAGARRECEBER order by NUMERODAPARCELA)"),
              C.Parcelas);
    // The first character tells whether any installment is expected: an empty list ends at once
    // and calls for no title.
    EXPECT_EQ(Primeiro(*B, "select count(*) from TITULOPAGARRECEBER"), *C.Parcelas ? "1" : "0");
  }
}

// Deleting an order leaves no row of it in any detail table, with per-item
// seller rows, deliveries naming a seller row and the title of its plan.
TEST(PedidoVenda, ExclusaoNaoDeixaDetalhes) {
  auto B = BancoDePedidos();
  ConfiguraFinanceiro(*B, "S", "N");
  PlanoDePagamento(*B, {{"50.00", 6}, {"50.00", 6}});
  // Stops the test if no title was made, because the zero counts of the title tables below would
  // then prove nothing.
  ASSERT_EQ(Financeiro(*B), "S");
  // The delivery hangs from item 5 and also names seller row 3, so the deletion has to deal with
  // rows tied to two branches of the order at once. The delete comes last in the list, after the
  // details exist.
  Executa(B->Banco,
          {"execute procedure P_AJUSTAITENSVENDEDORPEDIDO('17|5;18|6;')",
           "insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, FK_VENDEDORPEDIDOVENDA) values (5, 1, 3)",
           "insert into ITENSPEDIDOVENDAPORGRADE (FK_ITENSPEDIDOVENDA, QUANTIDADE) values (5, 1)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSPEDIDOVENDA) values (5)",
           "insert into MD_ITENSPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CARACTER) values (5, 'X')",
           "insert into DESMEMBROITENSPEDVENDA (FK_ITENSPEDIDOVENDA) values (6)",
           "insert into MD_PEDIDOVENDA (FK_PEDIDOVENDA) values (1)",
           "delete from PEDIDOVENDA where PK = 1"});
  // The texts are pasted after "from", so an entry may bring its own where. Items and sellers need
  // one because order 2 still has rows there; the other tables must end up empty.
  for (const char* Tabela :
       {"ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 1", "ENTREGAPEDIDOVENDA", "ITENSPEDIDOVENDAPORGRADE",
        "ITENSORCAMITENSPEDVENDA", "MOVTONUMEROSERIEPRODUTO", "MD_ITENSPEDIDOVENDA", "DESMEMBROITENSPEDVENDA",
        "VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = 1", "ITENSVENDEDORPEDIDO", "DEFINICAOTITULOPEDIDO",
        "DEFINICAOPARCELASPEDIDO", "MD_PEDIDOVENDA", "TITULOPAGARRECEBER", "PARCPAGARRECEBER",
        "HISTORICOPARCPAGARRECEBER"}) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Primeiro(*B, std::string("select count(*) from ") + Tabela), "0");
  }
  // Item 7 of order 2 survives, which shows that the deletion did not reach beyond its own order.
  EXPECT_EQ(Primeiro(*B, "select count(*) from ITENSPEDIDOVENDA"), "1");
}

// The factor of a unit typed on an item: the product's own conversion of
// that unit ("M" its factor, "D" the inverse) before the general one between
// the unit and the stock unit (either way), else 1; the stock unit itself is 1.
TEST(PedidoVenda, FatorDaUnidadeDoItem) {
  auto B = BancoDePedidos();
  Executa(B->Banco, {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
                     "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (2, 'CX')",
                     "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (3, 'DZ')",
                     "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (4, 'PC')"});
  // Products 1 and 2 are stocked in unit 1 and product 3 in unit 3. The procedure is given the key
  // of the grade row, 10 more than the product's, and has to find the product from it.
  for (int P = 1; P <= 3; ++P)
    Executa(B->Banco, {"insert into PRODUTOS (PK, CODIGOPRODUTO, FK_UNIDADEESTOQUE) values (" + std::to_string(P) +
                           ", 'P" + std::to_string(P) + "', " + (P == 3 ? "3" : "1") + ")",
                       "insert into GRADEPRODUTO (PK, FK_PRODUTOS) values (" + std::to_string(10 + P) + ", " +
                           std::to_string(P) + ")"});
  // The general factor of 6 for the box is there to be ignored: both products have their own 12,
  // so a result built on 6 would reveal the wrong precedence.
  Executa(B->Banco, {"insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR,"
                     " MULTIPLICACAODIVISAO) values (1, 1, 2, 12, 'M')",
                     "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR,"
                     " MULTIPLICACAODIVISAO) values (2, 2, 2, 12, 'D')",
                     "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR)"
                     " values (1, 2, 1, 6)",
                     "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR)"
                     " values (2, 3, 1, 12)"});
  // Twelve by division gives 1 / 12, shown as 0.083333 with six decimals. Product 3 has no
  // conversion of its own, so its case uses the general dozen row in the opposite direction and
  // reaches the same figure.
  const struct {
    int Unidade, Estoque, Grade;
    const char* Fator;
  } Casos[] = {
      {2, 1, 11, "12.000000"},  // the product's box, "M"
      {2, 1, 12, "0.083333"},   // the product's box, "D"
      {3, 1, 11, "12.000000"},  // a dozen into units
      {1, 3, 13, "0.083333"},   // a unit into dozens
      {4, 1, 11, "1.000000"},   // no conversion
      {1, 1, 11, "1.000000"},   // the stock unit
  };
  for (const auto& C : Casos) {
    const std::string Chamada = "select NFATOR from P_FATORCONVERSAOUNIDADEMEDIDA(" + std::to_string(C.Unidade) + ", " +
                                std::to_string(C.Estoque) + ", " + std::to_string(C.Grade) + ")";
    SCOPED_TRACE(Chamada);
    EXPECT_EQ(Primeiro(*B, Chamada), C.Fator);
  }
}

// A product may be used under an operation it is linked to, or under any
// when it is linked to none; the view of the lookups lists the links with
// the product's company and group.
TEST(PedidoVenda, OperacoesDoProduto) {
  auto B = BancoDePedidos();
  Executa(B->Banco, {"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS) values (7, 7, 'VENDA', 1)",
                     "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS) values (8, 8, 'REMESSA', 1)"});
  for (int P = 1; P <= 3; ++P)
    Executa(B->Banco, {"insert into PRODUTOS (PK, CODIGOPRODUTO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (" +
                       std::to_string(P) + ", 'P" + std::to_string(P) + "', 1, 1)"});
  // Product 1 gets both operations and product 3 just operation 8. Product 2 is left without links
  // on purpose, for the case where any operation is accepted.
  Executa(B->Banco, {"insert into OPNOTAPRODUTO (FK_PRODUTOS, FK_OPNOTAFISCAL) values (1, 7)",
                     "insert into OPNOTAPRODUTO (FK_PRODUTOS, FK_OPNOTAFISCAL) values (1, 8)",
                     "insert into OPNOTAPRODUTO (FK_PRODUTOS, FK_OPNOTAFISCAL) values (3, 8)"});
  // Products 2 and 3 answer differently for operation 7 because having a link to something else is
  // what closes the door. Operation 9 was never inserted, and product 1, which has links, is
  // refused it.
  const struct {
    int Produto, Operacao;
    const char* Resultado;
  } Casos[] = {{1, 7, "S"}, {1, 8, "S"}, {2, 7, "S"}, {3, 7, "N"}, {3, 8, "S"}, {1, 9, "N"}};
  for (const auto& C : Casos) {
    const std::string Chamada = "select CRESULT from PROC_EXISTEOPERACAOPRODUTO(" + std::to_string(C.Produto) + ", " +
                                std::to_string(C.Operacao) + ")";
    SCOPED_TRACE(Chamada);
    EXPECT_EQ(Primeiro(*B, Chamada), C.Resultado);
  }
  // Product 2 does not appear at all: a product free to use any operation has no link to list, so
  // its absence from the view does not mean it is refused.
  EXPECT_EQ(Linhas(B->Banco, "select FK_PRODUTOS, FK_OPNOTAFISCAL, FK_EMPRESAS, FK_GRUPOEMPRESAS from PRODUTOSPOROPNOTA"
                             " order by FK_PRODUTOS, FK_OPNOTAFISCAL"),
            (TLinhas{{"1", "7", "1", "1"}, {"1", "8", "1", "1"}, {"3", "8", "1", "1"}}));
}
