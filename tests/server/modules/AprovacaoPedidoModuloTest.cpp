// The sales and purchase order approval modules on a real database: the
// orders each lists for a new situation, operation and payment condition,
// one row per payment definition, and the update that writes only the
// situation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Company 2 beside 1; operations 901 and 902; conditions 901 and 902;
// sales orders 1 (number 101, open, two definitions of 901), 2 (102,
// approved, 902), 3 (103, cancelled, 901), 4 (104, invoiced), 5 (105, open,
// operation 902) and 6 (106, open, company 2); purchase orders 11 (code 201,
// open, 901) and 12 (202, approved, 902).
const std::vector<std::string> PedidosParaAprovar = {
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR) values (10, 10, 'MERCADO AZUL', 'S', 'S')",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (901, 1, 91, 'VENDA')",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (902, 1, 92, 'OUTRA')",
    "insert into CONDICAOPAGAMENTO (PK, DESCRICAO) values (901, 'A VISTA')",
    "insert into CONDICAOPAGAMENTO (PK, DESCRICAO) values (902, '30 DIAS')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (1, 1, 10, 901, 101, 1, 150.25)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
    " values (2, 1, 10, 901, 102, 2)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
    " values (3, 1, 10, 901, 103, 3)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
    " values (4, 1, 10, 901, 104, 5)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
    " values (5, 1, 10, 902, 105, 1)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
    " values (6, 2, 10, 901, 106, 1)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
    " values (11, 1, 10, 902, 201, 1)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO)"
    " values (12, 1, 10, 902, 202, 2)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (1, 1, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (2, 1, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (3, 2, 902)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (4, 3, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (5, 4, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (6, 5, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (7, 6, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, FK_CONDICAOPAGAMENTO) values (8, 11, 901)",
    "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, FK_CONDICAOPAGAMENTO) values (9, 12, 902)",
};

// Joins the rows with single spaces so that a whole listing compares as one string: {"101|1",
// "103|3"} gives "101|1 103|3", and no rows give an empty string.
std::string ListaDoModulo(const std::vector<std::string>& Linhas) {
  std::string R;
  for (const std::string& L : Linhas) R += (R.empty() ? "" : " ") + L;
  return R;
}

// Runs the module's own list query for company 1 and returns its rows in one string, in the order
// the query yields them. Situacao is the situation the orders would move to, not the one they are
// in, and a Condicao of 0 leaves the payment condition unfiltered.
std::string ListaAprovacao(TKvDataBase& Banco, const std::string& Modulo, const std::vector<std::string>& Colunas, int Situacao,
                           int Operacao, int Condicao) {
  // Drops the four letters "TRDM": "TRDMAprovacaoPedidoVenda" becomes "AprovacaoPedidoVenda", and
  // its query is then "QAprovacaoPedidoVenda". A module name without that prefix would ask for the
  // wrong query.
  const std::string Nome = Modulo.substr(4);
  std::string R;
  for (const std::string& L :
       LeQueryDoModulo(Banco, Modulo, "Q" + Nome,
                       {{"FK_EMPRESAS", I(1)}, {"FK_SITUACAOPEDIDO", I(Situacao)}, {"FK_OPNOTAFISCAL", I(Operacao)},
                        {"FK_CONDICAOPAGAMENTO", I(Condicao)}},
                       Colunas))
    R += (R.empty() ? "" : " ") + L;
  return R;
}

}  // namespace

// Compares the catalogue's definition of both modules with the database: the query's transaction,
// the fields that belong to the order table against those only shown, the single update and the
// provider. No order rows are needed, so this test inserts nothing.
TEST(AprovacaoPedido, CamposLidosESoASituacaoEscrita) {
  TBancoTeste B(BancoModelo());
  const struct {
    const char* Classe;
    const char* Tabela;
    const char* Escritas;
  } Modulos[] = {
      {"TRDMAprovacaoPedidoVenda", "PEDIDOVENDA",
       "Pk TotalLiquido DataEmissao NumeroPedidoVenda FK_SituacaoPedido FK_Entidades"},
      {"TRDMAprovacaoPedidoCompra", "PEDIDOCOMPRA", "Pk TotalLiquido DataEmissao CodigoPedido FK_SituacaoPedido"},
  };
  // Query, transaction and provider names all derive from the class name with the prefixes "Q",
  // "Tr" and "dsp", so one loop body serves both modules.
  for (const auto& M : Modulos) {
    SCOPED_TRACE(M.Classe);
    const std::string Nome = std::string(M.Classe).substr(4);
    const DefinicaoQuery& Q = QueryDoModulo(M.Classe, "Q" + Nome);
    EXPECT_EQ(Q.Transacao, "Tr" + Nome);
    // Splits the query's columns by whether they belong to M.Tabela. Nome and SituacaoPedido must
    // fall on the read-only side for both modules; the sales list also carries FK_Entidades, which
    // the purchase list does not.
    const TCamposDoNivel C = CamposDoNivel(B.Banco, Q.Sql, M.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(M.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados("Nome SituacaoPedido"));
    const DefinicaoModulo& D = *CatalogoModulos().Procura(M.Classe);
    // An ASSERT, because the next check indexes element 0. A failure here ends the whole test, so
    // a fault in the sales module leaves the purchase module unchecked.
    ASSERT_EQ(D.Atualizacoes.size(), 1u);
    // The statement is compared letter by letter, case and spaces included. The key is the only
    // condition in its where clause, and GravaSoASituacao relies on these same two parameter
    // names.
    EXPECT_EQ(D.Atualizacoes[0].Altera,
              std::string("update ") + M.Tabela + " set FK_SITUACAOPEDIDO = :FK_SITUACAOPEDIDO where PK = :OLD_PK");
    ASSERT_NE(ProcuraProvedor(D, "dsp" + Nome), nullptr);
  }
}

// Never the order already in the new situation, an invoiced one, another
// operation's or another company's; one row per payment definition.
TEST(AprovacaoPedido, PedidosListadosParaANovaSituacao) {
  // Works on a copy, since the inserts below must not reach the model database that other tests
  // share.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaAprovar);
  // Order 101 appears twice for its two definitions of condition 901. Asking for situation 2 hides
  // 102, which is already there, so condition 902 then finds nothing; asking for 3 with the same
  // condition finds it. Order 104, in situation 5, appears in no case.
  const struct {
    const char* Modulo;
    int Situacao, Operacao, Condicao;
    const char* Esperado;
  } Casos[] = {
      {"TRDMAprovacaoPedidoVenda", 2, 901, 0, "101|1 101|1 103|3"},
      {"TRDMAprovacaoPedidoVenda", 2, 901, 901, "101|1 101|1 103|3"},
      {"TRDMAprovacaoPedidoVenda", 2, 901, 902, ""},
      {"TRDMAprovacaoPedidoVenda", 1, 901, 0, "102|2 103|3"},
      {"TRDMAprovacaoPedidoVenda", 3, 901, 902, "102|2"},
      {"TRDMAprovacaoPedidoVenda", 2, 902, 0, "105|5"},
      {"TRDMAprovacaoPedidoCompra", 2, 902, 0, "201|11"},
      {"TRDMAprovacaoPedidoCompra", 1, 902, 902, "202|12"},
      {"TRDMAprovacaoPedidoCompra", 2, 901, 0, ""},
  };
  // The trace names module, situation, operation and condition, as the expected strings alone
  // would not tell which case failed.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Modulo) + " " + std::to_string(C.Situacao) + " " + std::to_string(C.Operacao) + " " +
                 std::to_string(C.Condicao));
    const bool Venda = std::string(C.Modulo).ends_with("Venda");
    // Sales and purchase orders keep their number in different columns. The key comes second, so
    // "101|1" reads as order number 101 with key 1.
    EXPECT_EQ(ListaAprovacao(B.Banco, C.Modulo, {Venda ? "NUMEROPEDIDOVENDA" : "CODIGOPEDIDO", "PK"}, C.Situacao,
                             C.Operacao, C.Condicao),
              C.Esperado);
  }
  // The names come from the joined tables, and each of the two rows bears the order's full total
  // of 150.25, not a share of it. SITUACAOPEDIDO shows the order's present situation, not the
  // requested 3.
  EXPECT_EQ(ListaAprovacao(B.Banco, "TRDMAprovacaoPedidoVenda", {"NOME", "SITUACAOPEDIDO", "TOTALLIQUIDO"}, 3, 901, 901),
            "MERCADO AZUL|Em Aberto|150.25 MERCADO AZUL|Em Aberto|150.25");
}

// The situation written by key; a column another user changed meanwhile stays.
TEST(AprovacaoPedido, GravaSoASituacao) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaAprovar);
  // Stands for the other user's change. It touches a column outside the module's update, so it
  // must survive the statement run below.
  Executa(B.Banco, {"update PEDIDOVENDA set OBSERVACAO = 'ENTREGAR CEDO' where PK = 1"});
  const DefinicaoModulo& D = *CatalogoModulos().Procura("TRDMAprovacaoPedidoVenda");
  // A copy of the text, so that filling in the values leaves the catalogue's definition as it was.
  std::string Altera = D.Atualizacoes[0].Altera;
  // Searching with the colon skips the column of the same name earlier in the statement; 18 is the
  // length of the marker with its colon. After both replacements the text ends in "set
  // FK_SITUACAOPEDIDO = 2 where PK = 1". A marker not found would make replace throw.
  Altera.replace(Altera.find(":FK_SITUACAOPEDIDO"), 18, "2");
  Altera.replace(Altera.find(":OLD_PK"), 7, "1");
  Executa(B.Banco, {Altera});
  // Asks for situation 1 because order 1 can only be listed there once it has left that situation.
  // Its two rows now show 2, while orders 2 and 3 keep their 2 and 3.
  EXPECT_EQ(ListaDoModulo(LeQueryDoModulo(B.Banco, "TRDMAprovacaoPedidoVenda", "QAprovacaoPedidoVenda",
                                   {{"FK_EMPRESAS", I(1)}, {"FK_SITUACAOPEDIDO", I(1)}, {"FK_OPNOTAFISCAL", I(901)},
                                    {"FK_CONDICAOPAGAMENTO", I(0)}},
                                   {"PK", "FK_SITUACAOPEDIDO"})),
            "1|2 1|2 2|2 3|3");
  EXPECT_EQ(Linhas(B.Banco, "select OBSERVACAO from PEDIDOVENDA where PK = 1"), TLinhas{{"ENTREGAR CEDO"}});
}
