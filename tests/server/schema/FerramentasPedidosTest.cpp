// The batch tools of the order workflow run by the database: the customers'
// block by days late and by credit, the renumbering of one company's orders
// and quotations with their numbering's counter, the purges of cancelled
// orders and of old quotations, and an entity's internet address of a type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Each row's columns joined by "/", the rows by " ".
std::string Juntas(TBancoTeste& B, const std::string& Sql, const std::vector<TValor>& Valores = {}) {
  // No rows at all, and a single row of one empty text, both give "". A case that expects ""
  // therefore accepts either.
  std::string R;
  for (const auto& L : Linhas(B.Banco, Sql, Valores)) {
    std::string Linha;
    // The separator depends on the text gathered so far, not on the column's position, so empty
    // leading columns leave no "/" behind. The rows are held apart the same way in R.
    for (const std::string& V : L) Linha += (Linha.empty() ? "" : "/") + V;
    R += (R.empty() ? "" : " ") + Linha;
  }
  return R;
}

// Company 1 (group 1) and company 2 (no group). Customers of company 1: 10
// with 100.00 due 31 days before 31/01/2027, 11 with 100.00 due 29 days
// before, 12 with 1,500.00 not due yet, 15 with an installment 60 days late
// but settled; customer 13 of company 2 with 100.00 due 60 days before, in
// company 2's receivables; customer 14 of the group, already blocked (kind
// 91), 60 days late.
void ClientesComTitulos(TBancoTeste& B) {
  // Company 2 leads the list because customer 13 and its receivable carry its key further down.
  std::vector<std::string> C = {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')"};
  // Escopo is SQL spliced in as it stands and fills two columns at once: "1, null" ties the
  // customer to company 1 alone, "null, 1" to group 1 alone. Empresa is the receivable's company,
  // so customer 14 belongs to the group while its debt is in company 1.
  const struct {
    int Entidade, Empresa;
    const char* Escopo;  // FK_EMPRESAS, FK_GRUPOEMPRESAS of the customer
    const char* Vencimento;
    const char* Aberto;
  } Titulos[] = {
      {10, 1, "1, null", "2026-12-31", "100.00"}, {11, 1, "1, null", "2027-01-02", "100.00"},
      {12, 1, "1, null", "2027-02-10", "1500.00"}, {13, 2, "2, null", "2026-12-02", "100.00"},
      {14, 1, "null, 1", "2026-12-02", "100.00"}, {15, 1, "1, null", "2026-12-02", "0"},
  };
  for (const auto& T : Titulos) {
    const std::string E = std::to_string(T.Entidade);
    // One number serves as the key and code of the customer and as the key of its receivable and
    // its installment, so a key in a result names the whole chain. Block kind 1 is the starting
    // state of the customers except 14.
    C.push_back("insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOBLOQUEIO)"
                " values (" + E + ", " + E + ", 'CLIENTE " + E + "', 'S', " + T.Escopo + ", " +
                (T.Entidade == 14 ? "91" : "1") + ")");
    C.push_back("insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER) values (" + E + ", " +
                std::to_string(T.Empresa) + ", " + E + ", 'R')");
    C.push_back("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DATAVENCIMENTO, VALOREMABERTOPARCELA)"
                " values (" + E + ", " + E + ", '" + T.Vencimento + "', " + T.Aberto + ")");
  }
  Executa(B.Banco, C);
}

}  // namespace

// The cases sit on both sides of each limit. At 31/01/2027, 30 days reach back to 01/01/2027:
// customer 10, due 31/12/2026, is blocked and 11, due 02/01/2027, is not, while 28 days catch
// both. Credit is compared strictly: 1,500.00 open is blocked at a limit of 1000 but not at 1500.
// Customers 13 and 15 keep kind 1 in each case.
TEST(FerramentasPedidos, BloqueioPorDiasDeAtrasoEPorLimiteDeCredito) {
  // PorLimite and PorAtraso switch the two rules on, and Limite and Dias are their thresholds. A
  // rule left at "N" blocks nobody, whatever its threshold: the zeros of the first case stand
  // beside customers with debts and late installments. Late customers end with kind 91, those over
  // the limit with 92.
  const struct {
    const char* Caso;
    const char *PorLimite, *PorAtraso;
    int Limite, Dias;
    const char* Bloqueados;  // the procedure's rows
    const char* Tipos;       // each customer's key and block kind after the run
  } Casos[] = {
      {"nenhuma caixa", "N", "N", 0, 0, "", "10/1 11/1 12/1 13/1 14/91 15/1"},
      {"30 dias", "N", "S", 0, 30, "10", "10/91 11/1 12/1 13/1 14/91 15/1"},
      {"28 dias", "N", "S", 0, 28, "10 11", "10/91 11/91 12/1 13/1 14/91 15/1"},
      {"limite 1000", "S", "N", 1000, 0, "12", "10/1 11/1 12/92 13/1 14/91 15/1"},
      {"limite 1500", "S", "N", 1500, 0, "", "10/1 11/1 12/1 13/1 14/91 15/1"},
      {"os dois", "S", "S", 150, 30, "10 12", "10/91 11/1 12/92 13/1 14/91 15/1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The procedure changes the customers, so each case starts from its own copy; a block left by
    // one case would hide the customer from the next one's rows.
    TBancoTeste B(CopiaBancoModelo());
    ClientesComTitulos(B);
    // The select has no order by, so "10 11" and "10 12" also fix the order in which the procedure
    // answers. Customer 14 is late enough for the 30 and 28 day cases but is never listed, since
    // only newly blocked customers are returned.
    EXPECT_EQ(Juntas(B, "select IRESULT from PROC_BLOQUEIODECLIENTES(1, :D, :L, :A, :V, :N)",
                     {Data(2027, 1, 31), T(C.PorLimite), T(C.PorAtraso), I(C.Limite), I(C.Dias)}),
              C.Bloqueados);
    // The stored kinds are checked as well as the rows answered, which shows that the customers
    // not listed were left as they were.
    EXPECT_EQ(Juntas(B, "select PK, FK_TIPOBLOQUEIO from ENTIDADES where PK between 10 and 15 order by PK"), C.Tipos);
  }
  // Same arguments as the case "os dois", run once more on a new copy to look at what is recorded
  // beside the kind. Customer 10 gets the text about days and 12 the text about credit.
  TBancoTeste B(CopiaBancoModelo());
  ClientesComTitulos(B);
  Linhas(B.Banco, "select IRESULT from PROC_BLOQUEIODECLIENTES(1, '2027-01-31', 'S', 'S', 150, 30)");
  // The "/" after 2027 is the separator of Juntas, not part of the date. The limit passed as 150
  // is written with two decimals, and the text is compared in full, so any change of wording in
  // the procedure has to be made here too.
  EXPECT_EQ(Juntas(B, "select DATABLOQUEIO, OBSERVACAOBLOQUEIO from ENTIDADES where PK in (10, 12) order by PK"),
            "31/01/2027/Títulos em atraso há 30 dias ou mais. 31/01/2027/Títulos em aberto acima de 150.00.");
}

TEST(FerramentasPedidos, RenumeraOsDocumentosDaEmpresaEAjustaONumerador) {
  // Tipo is an SQL expression pasted both into the values of an insert and into the arguments of a
  // select. That is how the purchase orders can look their kind up with a subselect while the
  // other two give a number.
  const struct {
    const char *Tabela, *Coluna, *Procedimento, *Tipo;
  } Casos[] = {
      {"PEDIDOVENDA", "NUMEROPEDIDOVENDA", "PROC_RENUMERAPEDIDOSVENDA", "6"},
      {"PEDIDOCOMPRA", "CODIGOPEDIDO", "PROC_RENUMERAPEDIDOSCOMPRA",
       "(select FK_TIPOCADASTRO from NUMERACAOAUTOMATICA where TABELA = 'PEDIDOCOMPRA')"},
      {"ORCAMENTO", "CODIGO", "PROC_RENUMERAORCAMENTOS", "135"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tabela);
    TBancoTeste B(CopiaBancoModelo());
    const std::string Insere =
        std::string("insert into ") + C.Tabela + " (PK, FK_EMPRESAS, " + C.Coluna + ") values ";
    // The counter starts at 1, below the numbers already in use, so the 4 read later can only come
    // from the renumbering. Documents 3 and 5 share number 9 on purpose, to show that a repeated
    // number is split by key.
    Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                      "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                      " values (900, 1, " + std::string(C.Tipo) + ", 'S', 1)",
                      Insere + "(1, 1, 12)", Insere + "(2, 1, 5)", Insere + "(3, 1, 9)", Insere + "(4, 2, 7)",
                      Insere + "(5, 1, 9)"});
    Executa(B.Banco, {std::string("execute procedure ") + C.Procedimento + "(1)"});
    // 5, 9 (key 3), 9 (key 5), 12 give 1, 2, 3, 4; company 2's order keeps 7.
    EXPECT_EQ(Juntas(B, std::string("select PK, ") + C.Coluna + " from " + C.Tabela + " order by PK"),
              "1/4 2/1 3/2 4/7 5/3");
    // After the run the counter holds the last number handed out: company 1 has four documents, so
    // 4.
    EXPECT_EQ(Juntas(B, std::string("select IRESULT from P_SEQUENCIAATUAL(1, null, ") + C.Tipo + ")"), "4");
    // The next new document follows the highest.
    Executa(B.Banco, {Insere + "(6, 1, 0)"});
    // A document inserted with number 0 takes its number from the counter, 4 + 1 = 5, whereas the
    // inserts above kept the numbers they were given.
    EXPECT_EQ(Juntas(B, std::string("select ") + C.Coluna + " from " + C.Tabela + " where PK = 6"), "5");
  }
}

// Company 1's orders: 1 cancelled on 10/01 with an item and a seller, 2
// cancelled on 20/01, 3 open on 05/01, 4 cancelled on 05/01 with an invoice,
// 6 cancelled on 12/01 with a realised delivery of its item; 5 of company 2
// cancelled on 05/01.
TEST(FerramentasPedidos, EliminaSoOsPedidosCanceladosAteADataSemNota) {
  // The same data is purged with and without renumbering, so the two expected lists differ in the
  // numbers but not in the keys left.
  for (const char* Renumera : {"N", "S"}) {
    SCOPED_TRACE(Renumera);
    TBancoTeste B(CopiaBancoModelo());
    // Situation 3 marks the cancelled orders and 1 the open one. Two separate links to an invoice
    // are set up: order 4 has a row in NOTASPEDIDOVENDA, while order 6 is tied only through its
    // item, by a delivery pointing at an invoice item.
    Executa(B.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
             "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO) values (1, 1, 'ANA', 'S')",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
             " values (1, 1, 10, 3, '2027-01-10')",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
             " values (2, 1, 20, 3, '2027-01-20')",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
             " values (3, 1, 30, 1, '2027-01-05')",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
             " values (4, 1, 40, 3, '2027-01-05')",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
             " values (5, 2, 50, 3, '2027-01-05')",
             "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
             " values (6, 1, 60, 3, '2027-01-12')",
             "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (1, 1)",
             "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (6, 6)",
             "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 1)",
             "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (1, 1, 400, 'N')",
             "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1, 4)",
             "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (1, 1)",
             "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSNOTAFISCALSAIDA) values (1, 6, 1)"});
    Executa(B.Banco, {"execute procedure PROC_ELIMINAPEDIDOSCANCELADOS(1, '2027-01-15', '" + std::string(Renumera) + "')"});
    // Only order 1 goes. Order 2 is dated after 15/01, 3 is not cancelled, 4 and 6 are tied to an
    // invoice and 5 is another company's. With renumbering, company 1's remaining 20, 30, 40 and
    // 60 become 1, 2, 3 and 4, and company 2's 50 stays.
    EXPECT_EQ(Juntas(B, "select PK, NUMEROPEDIDOVENDA from PEDIDOVENDA order by PK"),
              std::string(Renumera) == "N" ? "2/20 3/30 4/40 5/50 6/60" : "2/1 3/2 4/3 5/50 6/4");
    // The item count is limited to order 1 because order 6 still has an item of its own. The only
    // seller row belonged to order 1, so that table can be counted whole.
    EXPECT_EQ(Juntas(B, "select count(*) from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 1"), "0");
    EXPECT_EQ(Juntas(B, "select count(*) from VENDEDORPEDIDOVENDA"), "0");
  }
}

// Company 1's quotations issued on 05/01: 1 and 2 open (situations 1, 2), 3
// cancelled, 4 and 5 turned into orders (5 into order 1, an item of it
// linked); 6 cancelled on 20/01; 7 turned into order 2, which is invoiced;
// 8 of company 2 cancelled on 05/01.
TEST(FerramentasPedidos, EliminaOsOrcamentosDasSituacoesPedidas) {
  // The first three flags choose which situations are purged: 1 and 2 are open, 3 is cancelled, 4
  // and 5 were turned into orders. The fourth asks for renumbering. They are passed to the
  // procedure in this order.
  const struct {
    const char *EmAberto, *Cancelado, *ComPedido, *Renumera;
    const char* Ficam;  // key/code of the quotations left
  } Casos[] = {
      {"N", "S", "N", "N", "1/1 2/2 4/4 5/5 6/6 7/7 8/8"},
      {"S", "N", "N", "N", "3/3 4/4 5/5 6/6 7/7 8/8"},
      {"N", "N", "S", "S", "1/1 2/2 3/3 6/4 7/5 8/8"},
      {"S", "S", "S", "S", "6/1 7/2 8/8"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.EmAberto) + C.Cancelado + C.ComPedido + C.Renumera);
    TBancoTeste B(CopiaBancoModelo());
    std::vector<std::string> Cmd = {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')"};
    const struct {
      int Pk, Empresa, Situacao;
      const char* Emissao;
    } Orcamentos[] = {{1, 1, 1, "2027-01-05"}, {2, 1, 2, "2027-01-05"}, {3, 1, 3, "2027-01-05"},
                      {4, 1, 4, "2027-01-05"}, {5, 1, 5, "2027-01-05"}, {6, 1, 3, "2027-01-20"},
                      {7, 1, 5, "2027-01-05"}, {8, 2, 3, "2027-01-05"}};
    // Each quotation gets one item and one payment row, so a purge of any of them would leave
    // orphans if it skipped a child table.
    for (const auto& O : Orcamentos) {
      const std::string Pk = std::to_string(O.Pk);
      Cmd.push_back("insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO) values (" +
                    Pk + ", " + std::to_string(O.Empresa) + ", " + Pk + ", " + std::to_string(O.Situacao) + ", '" +
                    O.Emissao + "')");
      Cmd.push_back("insert into ITENSORCAMENTO (PK, FK_ORCAMENTO) values (" + Pk + ", " + Pk + ")");
      Cmd.push_back("insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA) values (" + Pk + ", " + Pk +
                    ", 1)");
    }
    // Order 1 comes from quotation 5 and their items are linked, while order 2 comes from
    // quotation 7 and carries an invoice. Quotation 4 is in a turned-into-order situation with no
    // order pointing at it.
    Cmd.insert(Cmd.end(),
               {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_ORCAMENTO) values (1, 1, 1, 5)",
                "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA) values (1, 1)",
                "insert into ITENSORCAMITENSPEDVENDA (PK, FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA) values (1, 5, 1)",
                "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_ORCAMENTO) values (2, 1, 2, 7)",
                "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (1, 1, 400, 'N')",
                "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1, 2)"});
    Executa(B.Banco, Cmd);
    Executa(B.Banco, {"execute procedure PROC_ELIMINAORCAMENTOS(1, '2027-01-15', '" + std::string(C.EmAberto) +
                          "', '" + C.Cancelado + "', '" + C.ComPedido + "', '" + C.Renumera + "')"});
    // In the third case 4 and 5 go, but 7 stays because its order is invoiced; company 1's 1, 2,
    // 3, 6 and 7 are then numbered 1 to 5. Quotation 6, of 20/01, and 8, of company 2, outlive
    // each case, and 8 keeps its code.
    EXPECT_EQ(Juntas(B, "select PK, CODIGO from ORCAMENTO order by PK"), C.Ficam);
    EXPECT_EQ(Juntas(B, "select count(*) from ITENSORCAMENTO I where not exists"
                        " (select 1 from ORCAMENTO O where O.PK = I.FK_ORCAMENTO)"),
              "0");
    EXPECT_EQ(Juntas(B, "select count(*) from DEFINICAOPAGTOORCAMENTO D where not exists"
                        " (select 1 from ORCAMENTO O where O.PK = D.FK_ORCAMENTO)"),
              "0");
    // Quotation 5 is purged exactly in the cases that ask for those with orders. Order 1 must
    // outlive it with an empty link, read here as 0, and the link between their items must go.
    // Order 2 keeps pointing at quotation 7 throughout.
    const bool SemCinco = std::string(C.ComPedido) == "S";
    EXPECT_EQ(Juntas(B, "select PK, coalesce(FK_ORCAMENTO, 0) from PEDIDOVENDA order by PK"),
              SemCinco ? "1/0 2/7" : "1/5 2/7");
    EXPECT_EQ(Juntas(B, "select count(*) from ITENSORCAMITENSPEDVENDA"), SemCinco ? "0" : "1");
  }
}

TEST(FerramentasPedidos, EnderecoInternetDoTipoOuDoAlternativo) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, {"insert into ENTIDADES (PK, CODIGO, NOME) values (10, 10, 'COM OS DOIS')",
                    "insert into ENTIDADES (PK, CODIGO, NOME) values (11, 11, 'SO SITE')",
                    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
                    " values (1, 10, 2, 'www.a.com.br')",
                    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
                    " values (3, 10, 1, 'segundo@a.com.br')",
                    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
                    " values (2, 10, 1, 'primeiro@a.com.br')",
                    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
                    " values (4, 11, 2, 'www.b.com.br')"});
  // The alternative type counts only when the wanted one is absent: entity 10 has both types and
  // gets the one asked for, 11 has only type 2 and gets it in place of 1. With alternative 0, or
  // for entity 12, which does not exist, the answer is empty.
  const struct {
    int Entidade, Tipo, Alternativo;
    const char* Endereco;
  } Casos[] = {
      {10, 1, 2, "primeiro@a.com.br"}, {10, 2, 1, "www.a.com.br"}, {11, 1, 2, "www.b.com.br"},
      {11, 1, 0, ""},                  {12, 1, 2, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Entidade) + " " + std::to_string(C.Tipo));
    EXPECT_EQ(Juntas(B, "select CENDINTERNET from PROC_ENDINTERNETENTIDADE(:E, :T, :A)",
                     {I(C.Entidade), I(C.Tipo), I(C.Alternativo)}),
              C.Endereco);
  }
}
