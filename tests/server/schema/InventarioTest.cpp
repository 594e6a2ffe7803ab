// Inventory counts in the database: the movements a count makes (quantity at
// the average price, then the value's difference), the products of a stock
// to count (own, and one entity's in a third-party stock) with their figures
// at the date, and the serial numbers in each stock, every figure worked by
// hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 (group 1) with stocks 1 (own goods) and 2 (other parties'
// goods); operations 1 entry and 2 exit on stock 1, 3 entry and 4 exit on
// stock 2, all allowing negative balances; unit 1 UN. Variants: 11 "A1"
// (active), 17 "A1-2" (inactive variant of the same product), 12 "A2" (no
// stock control), 13 "A3" (brand 5, lots), 14 "B4" (inactive product), 15
// "A5" (a service, type 10), 16 "A6" (group 7, serial numbers). Entities 10
// and 30.
std::unique_ptr<TBancoTeste> BancoDoInventario() {
  // Callers get a new database holding these rows and no movements, so a test can count movements
  // from zero and use the fixed keys below.
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // The commands run as one list at the end, with units, brand, type and group placed before the
  // products that refer to them. The product type uses update or insert on its key, so it works
  // whether or not the copied model already has type 10.
  std::vector<std::string> Comandos{
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (30, 30, 'TERCEIRO', 'S', 1)",
      "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'LOJA')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (2, 1, 2, 2, 'TERC')",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (5, 5, 'MARCA')",
      "update or insert into TIPOPRODUTO (PK, CODIGO, DESCRICAO) values (10, 10, 'SERVICO') matching (PK)",
      "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (7, 1, 7, 'GRUPO')",
  };
  // Key, side of the first posting and stock. The key is also written as the operation's code, so
  // the operation numbers in the tests serve as both.
  const char* Operacoes[][3] = {{"1", "E", "1"}, {"2", "S", "1"}, {"3", "E", "2"}, {"4", "S", "2"}};
  for (const auto& O : Operacoes)
    Comandos.push_back(std::string("insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
                                   " PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO)"
                                   " values (") +
                       O[0] + ", 1, " + O[0] + ", 'OP', '" + O[1] + "', " + O[2] + ", 'S', 'A')");
  // The cells are spliced into the SQL as text: brand and type go in unquoted, so "null" becomes
  // an SQL null, while code and flags are quoted. The last cell packs two flags, lots first: "SN"
  // means lots yes, serial numbers no.
  const char* Produtos[][7] = {
      // product, code, active, stock control, brand, type, lots / serials
      {"1", "A1", "S", "S", "null", "null", "NN"}, {"2", "A2", "S", "N", "null", "null", "NN"},
      {"3", "A3", "S", "S", "5", "null", "SN"},    {"4", "B4", "N", "S", "null", "null", "NN"},
      {"5", "A5", "S", "S", "null", "10", "NN"},   {"6", "A6", "S", "S", "null", "null", "NS"},
  };
  // Each product gets one variant, and that variant is active even when the product is not. B4 is
  // therefore inactive through its product, while A1-2 below is inactive through its own row under
  // an active product.
  for (const auto& P : Produtos) {
    const std::string Controle = P[6];
    Comandos.push_back(std::string("insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO,"
                                   " CONTROLAESTOQUE, FK_UNIDADEESTOQUE, FK_MARCAS, FK_TIPOPRODUTO,"
                                   " CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE) values (") +
                       P[0] + ", 1, '" + P[1] + "', 'P" + P[1] + "', '" + P[2] + "', '" + P[3] + "', 1, " + P[4] +
                       ", " + P[5] + ", '" + Controle.substr(0, 1) + "', '" + Controle.substr(1) + "')");
    // The literal ends in "(1" and the product's key follows without a separator, so product 3
    // gets variant 13. A new product with key 7 would collide with variant 17 below.
    Comandos.push_back(std::string("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
                                   " values (1") +
                       P[0] + ", " + P[0] + ", '" + P[1] + "', 'G" + P[1] + "', 'S')");
  }
  Comandos.push_back(
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (17, 1, 'A1-2', 'GA1-2', 'N')");
  Comandos.push_back("insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 7, 6)");
  Executa(B->Banco, Comandos);
  return B;
}

// Throws when the query gives no row, so it suits aggregates and procedures that return one. An
// SQL null does not throw: it comes back as the text "null", which is why a minimum that may find
// nothing is wrapped in coalesce by its caller.
std::string UmValor(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// An ordinary movement of company 1 in unit UN.
void LancaContagem(TBancoTeste& B, int Grade, int Operacao, const std::string& Data, const std::string& Quantidade,
                   const std::string& Total, int Entidade = 0) {
  // The key is left out for the database to fill, and tests read it back with max(PK) right after
  // the call. Entity 0 becomes null. The date is spliced as text, so a word such as "today" works
  // too. Exits are posted with total 0 and take their value from the stock's average price.
  Executa(B.Banco, {"insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
                    " FK_UNIDADEMEDIDA, DATALANCAMENTO, INVENTARIO, QUANTIDADE, VALORTOTAL) values (1, " +
                    (Entidade ? std::to_string(Entidade) : std::string("null")) + ", " + std::to_string(Grade) + ", " +
                    std::to_string(Operacao) + ", 1, '" + Data + "', 'N', " + Quantidade + ", " + Total + ")"});
}

// The movements after key Depois, "operation:quantity:total" each.
std::string MovimentosCriados(TBancoTeste& B, const std::string& Depois) {
  // The order by key is part of the result: it shows that the quantity movement is created before
  // the value movement. No new movement gives an empty string.
  std::string R;
  for (const auto& L : Linhas(B.Banco,
                              "select FK_OPFISICAESTOQUE, QUANTIDADE, VALORTOTAL from LANCAMENTOESTOQUE where PK > :P"
                              " order by PK",
                              {I(std::stoi(Depois))}))
    R += (R.empty() ? "" : " ") + L.at(0) + ":" + L.at(1) + ":" + L.at(2);
  return R;
}

// Balance / value / average of the variant in the stock at the date.
std::string FigurasNaData(TBancoTeste& B, int Estoque, int Grade, const std::string& Data) {
  // The three figures are joined into one text so that a single comparison covers them, for
  // example "12.000000 / 84.000000 / 7.000000".
  const auto L = Linhas(B.Banco,
                        "select NSALDOATUALFISICO, NVALORTOTALESTOQUE, NPRECOMEDIO"
                        " from P_SALDOESTOQUEPRODUTO(:E, 1, :G, :D, 'N', 'N')",
                        {I(Estoque), I(Grade), T(Data)})
                     .at(0);
  return L.at(0) + " / " + L.at(1) + " / " + L.at(2);
}

// The refusal of a select or a statement; empty when it ran.
std::string RecusaDe(TBancoTeste& B, const std::string& Sql) {
  // Text starting with lowercase "select" is fetched as rows, which is how the procedures are run;
  // anything else, execute block included, is executed. Only the database error is caught, so
  // another exception still fails the test. A statement that is accepted keeps its effect, and the
  // caller has to undo it if a later step depends on that.
  try {
    if (Sql.starts_with("select"))
      Linhas(B.Banco, Sql);
    else
      Executa(B.Banco, {Sql});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return "";
}

}  // namespace

// A variant of balance 10, value 60,00, average 6 counted at 05/03: the
// quantity's difference enters or leaves at the average price, then the
// counted value's difference from the value after it enters (increase) or
// leaves (decrease) alone; nothing when both agree; a count without a
// counted value (null) moves the quantity only.
TEST(Inventario, MovimentosDaContagemPorQuantidadeEValor) {
  // First case traced: 2 enter at the average 6, giving 12 worth 72, and 84 - 72 = 12 enters as
  // value alone. Counting 7 at price 0: 3 leave at 6, 60 - 18 = 42 remains, and 42 leaves as
  // value. The quantity movement carries total 0.00 in both, because the stock engine prices it.
  const struct {
    const char* Caso;
    const char* Ajuste;  // type, quantity to post, counted value
    const char* Movimentos;
    const char* Depois;
  } Casos[] = {
      {"counted 12 at 7,00 (84,00)", "'E', 2, 84", "1:2.000000:0.00 1:0.000000:12.00",
       "12.000000 / 84.000000 / 7.000000"},
      {"counted 10, value typed 50,00", "'', 0, 50", "2:0.000000:10.00", "10.000000 / 50.000000 / 5.000000"},
      {"counted 10, value unchanged", "'', 0, 60", "", "10.000000 / 60.000000 / 6.000000"},
      {"counted 7, price 0 (0,00)", "'S', 3, 0", "2:3.000000:0.00 2:0.000000:42.00", "7.000000 / 0.000000 / 0.000000"},
      {"valuation at 6,50 (65,00)", "'', 0, 65", "1:0.000000:5.00", "10.000000 / 65.000000 / 6.500000"},
      {"quantity only, no counted value", "'E', 2, null", "1:2.000000:0.00", "12.000000 / 72.000000 / 6.000000"},
      {"quantity 0 with a type posts no quantity", "'S', 0, null", "", "10.000000 / 60.000000 / 6.000000"},
  };
  // A new database per case, since an adjustment left by one case would change the balance of 10
  // and the average of 6 that the next one starts from.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto B = BancoDoInventario();
    LancaContagem(*B, 11, 1, "2027-03-01", "10", "60");
    // Marks the boundary between the opening entry and what the count creates; the checks below
    // look at keys above it.
    const std::string Ultimo = UmValor(*B, "select max(PK) from LANCAMENTOESTOQUE");
    // The first two arguments are the entry and exit operations, the third is the variant, and the
    // 0 before the date means no entity. The case supplies the last three.
    const std::string Chave =
        UmValor(*B, std::string("select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(1, 2, 11, 1, 1,"
                                " 0, '2027-03-05', 'Contagem', ") +
                        C.Ajuste + ")");
    EXPECT_EQ(MovimentosCriados(*B, Ultimo), C.Movimentos);
    EXPECT_EQ(FigurasNaData(*B, 1, 11, "2027-03-05"), C.Depois);
    // The procedure returns the key of the quantity movement, not of the value movement. When the
    // value alone changes, as in 10 counted at 50,00, it returns 0 even though a movement was
    // created.
    EXPECT_EQ(Chave, UmValor(*B, "select coalesce(min(PK), 0) from LANCAMENTOESTOQUE where QUANTIDADE <> 0 and PK > " +
                                     Ultimo));
    // Quantity and value movements must carry the same document, inventory flag, date,
    // observation, company, variant and unit. The loop checks nothing when no movement was
    // created; the comparison of created movements above covers that case.
    for (const auto& L : Linhas(B->Banco,
                                "select DOCUMENTO, INVENTARIO, DATALANCAMENTO, OBSERVACAO, FK_EMPRESAS,"
                                " coalesce(FK_ENTIDADES, 0), FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA from LANCAMENTOESTOQUE"
                                " where PK > :P",
                                {I(std::stoi(Ultimo))}))
      EXPECT_EQ(L.at(0) + " " + L.at(1) + " " + L.at(2) + " " + L.at(3) + " " + L.at(4) + " " + L.at(5) + " " +
                    L.at(6) + " " + L.at(7),
                "Inventario S 05/03/2027 Contagem 1 0 11 1");
  }
}

// The count's movement is the last of its day: an ordinary exit of the same
// day saved afterwards counts before it, and the observation keeps its first
// 60 characters.
TEST(Inventario, ContagemEhAUltimaDoDia) {
  auto B = BancoDoInventario();
  // An opening date far in the past keeps this entry before the count, which is dated on the day
  // the test runs.
  LancaContagem(*B, 11, 1, "2000-01-01", "10", "60");
  const std::string Observacao(70, 'x');
  // The procedure is selected for its effect and the returned key is ignored. The observation
  // passed here is 70 characters long, 10 more than are kept.
  Linhas(B->Banco, "select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(1, 2, 11, 1, 1, 0, current_date, '" + Observacao +
                       "', 'E', 2, null)");
  LancaContagem(*B, 11, 2, "today", "1", "0");
  // Traced: the opening 10 less the exit of 1 is 9, and the count's entry of 2 makes 11. Had the
  // postings followed the order of saving, the count's balance would be 12.
  EXPECT_EQ(
      Linhas(B->Banco,
             "select M.SALDOATUAL from MOVIMENTOESTOQUE M join LANCAMENTOESTOQUE L on L.PK = M.FK_LANCAMENTOESTOQUE"
             " where L.INVENTARIO = 'S'")
          .at(0)
          .at(0),
      "11.000000");
  EXPECT_EQ(UmValor(*B, "select OBSERVACAO from LANCAMENTOESTOQUE where INVENTARIO = 'S'"), std::string(60, 'x'));
}

// In a stock of other parties' goods the count is of one entity's balance
// and its movements carry the entity; another entity's balance stays.
TEST(Inventario, ContagemDeTerceirosPelaEntidade) {
  auto B = BancoDoInventario();
  // Same variant, stock and day for both entities but different averages: 10 for entity 30 and 5
  // for entity 10. Mixing the two balances would show in the figures.
  LancaContagem(*B, 11, 3, "2027-03-01", "5", "50", 30);
  LancaContagem(*B, 11, 3, "2027-03-01", "2", "10", 10);
  const std::string Ultimo = UmValor(*B, "select max(PK) from LANCAMENTOESTOQUE");
  // One unit leaves entity 30 at its average of 10, taking 50 to 40; the counted value is 36, so
  // another 4 leaves as value alone. A joint average over both entities, 60 / 7, would give other
  // numbers.
  Linhas(B->Banco,
         "select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(3, 4, 11, 1, 1, 30, '2027-03-05', '', 'S', 1, 36)");
  EXPECT_EQ(MovimentosCriados(*B, Ultimo), "4:1.000000:0.00 4:0.000000:4.00");
  // Both the quantity and the value movement must name the entity; if one lacked it, entity 30's
  // own balance would miss that part.
  EXPECT_EQ(UmValor(*B, "select count(*) from LANCAMENTOESTOQUE where FK_ENTIDADES = 30 and PK > " + Ultimo), "2");
  // Reads the balance of one entity in stock 2, so the same query serves the counted entity and
  // the one that must stay untouched.
  const auto Figuras = [&](int Entidade) {
    const auto L = Linhas(B->Banco,
                          "select NSALDOATUAL, NVALORTOTALESTOQUE, NPRECOMEDIO"
                          " from P_SALDOESTOQUEPRODUTOTERCEIROS('2027-03-05', 11, :T, 2, 1)",
                          {I(Entidade)})
                       .at(0);
    return L.at(0) + " / " + L.at(1) + " / " + L.at(2);
  };
  EXPECT_EQ(Figuras(30), "4.000000 / 36.000000 / 9.000000");
  EXPECT_EQ(Figuras(10), "2.000000 / 10.000000 / 5.000000");
}

// Both operations handed to the count must belong to the company, even the one the adjustment
// would not use: in the case "1, 5" the type is 'E', so the exit operation 5 would post nothing,
// yet the call is refused.
TEST(Inventario, ContagemRecusaOperacaoDeOutraEmpresa) {
  auto B = BancoDoInventario();
  // Operation 5 belongs to company 2, which sits in a different company group, but it points at
  // stock 1 of company 1. The refusal therefore concerns the operation's company and not its
  // stock.
  Executa(B->Banco, {"insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
                     "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)",
                     "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, PRIMEIROLANCAMENTO,"
                     " FK_ESTOQUELCTO1) values (5, 2, 5, 'E', 1)"});
  for (const char* Operacoes : {"5, 2", "1, 5"}) {
    SCOPED_TRACE(Operacoes);
    // A call that ran gives an empty text, in which the message is not found, so this fails for an
    // accepted call as well as for a different error.
    EXPECT_NE(RecusaDe(*B, std::string("select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(") + Operacoes +
                               ", 11, 1, 1, 0, '2027-03-05', '', 'E', 1, null)")
                  .find("Operação de estoque não encontrada nesta empresa."),
              std::string::npos);
  }
  // Neither refused call may leave a movement behind, the one with a valid entry operation
  // included.
  EXPECT_EQ(UmValor(*B, "select count(*) from LANCAMENTOESTOQUE"), "0");
}

// The products to count in stock 1 at a date, over the filters and the
// active flag: "code:balance:value:average:lots:serials" each, by code; the
// date's inventory movement counted, a later movement not; zero balances
// listed.
TEST(Inventario, ProdutosDoInventarioPelosFiltros) {
  // A filter of 0 or an empty family does not restrict. The active flag takes S, N or T for both,
  // and family 'A1' also brings A1-2. A2 is absent from every expected list because it has no
  // stock control.
  const struct {
    const char* Caso;
    const char* Filtros;  // brand, type, group, date, family, active
    const char* Produtos;
  } Casos[] = {
      {"active, at 05/03", "0, 0, 0, '2027-03-05', '', 'S'",
       "A1:12.000000:72.00:6.000000:N:N A3:0.000000:0.00:0.000000:S:N A6:3.000000:30.00:10.000000:N:S"},
      {"active, at 01/03", "0, 0, 0, '2027-03-01', '', 'S'",
       "A1:10.000000:60.00:6.000000:N:N A3:0.000000:0.00:0.000000:S:N A6:0.000000:0.00:0.000000:N:S"},
      {"inactive", "0, 0, 0, '2027-03-05', '', 'N'", "A1-2:0.000000:0.00:0.000000:N:N B4:0.000000:0.00:0.000000:N:N"},
      {"all, family A1", "0, 0, 0, '2027-03-05', 'A1', 'T'",
       "A1:12.000000:72.00:6.000000:N:N A1-2:0.000000:0.00:0.000000:N:N"},
      {"brand 5", "5, 0, 0, '2027-03-05', '', 'T'", "A3:0.000000:0.00:0.000000:S:N"},
      {"group 7", "0, 0, 7, '2027-03-05', '', 'T'", "A6:3.000000:30.00:10.000000:N:S"},
      {"type 10 (services are never counted)", "0, 10, 0, '2027-03-05', '', 'T'", ""},
  };
  // One database serves all the cases, because listing products does not change the stock.
  auto B = BancoDoInventario();
  LancaContagem(*B, 11, 1, "2027-03-01", "10", "60");
  // Adds 2 at the average of 6, so A1 goes from 10 worth 60 on 01/03 to 12 worth 72 on 05/03. The
  // two date cases differ by exactly this movement and by the entry of A6 on 02/03.
  Linhas(B->Banco,
         "select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(1, 2, 11, 1, 1, 0, '2027-03-05', '', 'E', 2, null)");
  // Dated after both listing dates; if it were counted, A1 would show 17 instead of 12.
  LancaContagem(*B, 11, 1, "2027-03-09", "5", "50");
  LancaContagem(*B, 16, 1, "2027-03-02", "3", "30");
  // Gives the service a balance, so its absence from the list comes from its type and not from
  // having no movements.
  LancaContagem(*B, 15, 1, "2027-03-02", "1", "1");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string R;
    // The query has no order of its own, and the texts are compared whole, so the procedure itself
    // must return the products by code.
    for (const auto& L : Linhas(B->Banco, std::string("select CODIGOPRODUTO, SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO,"
                                                      " CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE, CODIGOUNIDADE"
                                                      " from PROC_PRODUTOSINVENTARIO(1, 1, 1, ") +
                                              C.Filtros + ")")) {
      R += (R.empty() ? "" : " ") + L.at(0) + ":" + L.at(1) + ":" + L.at(2) + ":" + L.at(3) + ":" + L.at(4) + ":" +
           L.at(5);
      EXPECT_EQ(L.at(6), "UN");
    }
    EXPECT_EQ(R, C.Produtos);
  }
  // Stock 0 means that none was chosen and gives an empty list, while an unknown stock, 9 here,
  // raises an error. Callers can rely on that difference.
  EXPECT_TRUE(
      Linhas(B->Banco, "select * from PROC_PRODUTOSINVENTARIO(0, 1, 1, 0, 0, 0, '2027-03-05', '', 'T')").empty())
      << "no stock chosen";
  EXPECT_NE(RecusaDe(*B, "select * from PROC_PRODUTOSINVENTARIO(9, 1, 1, 0, 0, 0, '2027-03-05', '', 'T')")
                .find("Estoque não encontrado nesta empresa."),
            std::string::npos);
}

// One entity's products in a third-party stock: only those with a posting
// with it up to the date when asked, its balance only.
TEST(Inventario, ProdutosDoInventarioDeTerceiros) {
  // The last flag decides whether products without postings appear. With S, entity 30 has nothing
  // at 01/03, because its first posting is of 02/03; with N, A3 and A6 are listed for it with
  // zeros.
  const struct {
    const char* Caso;
    const char* Chamada;  // entity, ..., date, family, active, only with postings
    const char* Produtos;
  } Casos[] = {
      {"entity 30, with postings", "30, 1, 1, 0, 0, 0, '2027-03-05', '', 'S', 'S'", "A1:5.000000:50.000000"},
      {"entity 30, at 01/03, with postings", "30, 1, 1, 0, 0, 0, '2027-03-01', '', 'S', 'S'", ""},
      {"entity 10, with postings", "10, 1, 1, 0, 0, 0, '2027-03-05', '', 'S', 'S'",
       "A1:2.000000:10.000000 A6:1.000000:7.000000"},
      {"entity 30, all", "30, 1, 1, 0, 0, 0, '2027-03-05', 'A', 'S', 'N'",
       "A1:5.000000:50.000000 A3:0.000000:0.000000 A6:0.000000:0.000000"},
  };
  auto B = BancoDoInventario();
  LancaContagem(*B, 11, 3, "2027-03-02", "5", "50", 30);
  LancaContagem(*B, 11, 3, "2027-03-02", "2", "10", 10);
  LancaContagem(*B, 16, 3, "2027-03-02", "1", "7", 10);
  // An entry into stock 1, the company's own goods. In the listing of stock 2, A3 must still show
  // zero, so this posting proves that the stock is respected.
  LancaContagem(*B, 13, 1, "2027-03-02", "4", "8");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string R;
    for (const auto& L : Linhas(B->Banco, std::string("select CODIGOPRODUTO, SALDOATUAL, VALORTOTALESTOQUE"
                                                      " from PROC_PRODUTOSINVENTARIOTERC(2, ") +
                                              C.Chamada + ")"))
      R += (R.empty() ? "" : " ") + L.at(0) + ":" + L.at(1) + ":" + L.at(2);
    EXPECT_EQ(R, C.Produtos);
  }
  // Stock 1 exists in the company but holds its own goods, so naming an entity does not make it
  // acceptable here.
  EXPECT_NE(RecusaDe(*B, "select * from PROC_PRODUTOSINVENTARIOTERC(1, 30, 1, 1, 0, 0, 0, '2027-03-05', '', 'T', 'N')")
                .find("O estoque não é de terceiros."),
            std::string::npos);
  // Entity 0 is refused, unlike the other zero arguments, which mean no filter.
  EXPECT_NE(RecusaDe(*B, "select * from PROC_PRODUTOSINVENTARIOTERC(2, 0, 1, 1, 0, 0, 0, '2027-03-05', '', 'T', 'N')")
                .find("Informe a entidade do estoque de terceiros."),
            std::string::npos);
}

// A serial number is in the stock its latest serial row entered, by the
// movement's date, its order in the day and key; the rows and the serial
// numbers get keys, and a row without company or variant takes its
// movement's.
TEST(Inventario, NumerosDeSerieNoEstoque) {
  auto B = BancoDoInventario();
  std::vector<std::string> Comandos;
  // The serial numbers are inserted without keys on purpose: the database has to supply them, and
  // the lambda below looks them up by number.
  for (const char* S : {"S1", "S2", "S3"})
    Comandos.push_back(std::string("insert into NUMEROSERIEPRODUTO (FK_EMPRESAS, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO)"
                                   " values (1, 16, '") +
                       S + "', 'S')");
  Executa(B->Banco, Comandos);
  const auto Serie = [&](const char* S) {
    return UmValor(*B, std::string("select PK from NUMEROSERIEPRODUTO where NUMEROSERIE = '") + S + "'");
  };
  // Leaves out the row's key, company and variant so that the database must fill them in; the
  // count of 3 and the listings further down check that it did.
  const auto Linha = [&](const std::string& Movimento, const char* S, const char* ES) {
    Executa(B->Banco, {"insert into MOVTONUMEROSERIEPRODUTO (FK_LANCAMENTOESTOQUE, FK_NUMEROSERIEPRODUTO,"
                       " ENTRADASAIDA) values (" +
                       Movimento + ", " + Serie(S) + ", '" + ES + "')"});
  };
  // Asks the database again at each call, so it has to be called straight after the movement of
  // interest and its result kept if another movement follows.
  const auto Ultimo = [&] { return UmValor(*B, "select max(PK) from LANCAMENTOESTOQUE"); };
  // Lists "serial:stock:company:variant" for serial numbers that are in some stock. One whose
  // latest row is an exit is missing from the text instead of showing an empty stock.
  const auto NoEstoque = [&] {
    std::string R;
    for (const auto& L :
         Linhas(B->Banco,
                "select N.NUMEROSERIE, V.FK_ESTOQUE, V.FK_EMPRESAS, V.FK_GRADEPRODUTO"
                " from V_NUMEROSERIEESTOQUE V join NUMEROSERIEPRODUTO N on N.PK = V.FK_NUMEROSERIEPRODUTO"
                " order by N.NUMEROSERIE"))
      R += (R.empty() ? "" : " ") + L.at(0) + ":" + L.at(1) + ":" + L.at(2) + ":" + L.at(3);
    return R;
  };
  LancaContagem(*B, 16, 1, "2027-03-01", "3", "30");
  const std::string Entrada = Ultimo();
  for (const char* S : {"S1", "S2", "S3"}) Linha(Entrada, S, "E");
  EXPECT_EQ(UmValor(*B,
                    "select count(*) from MOVTONUMEROSERIEPRODUTO where FK_EMPRESAS = 1 and FK_GRADEPRODUTO = 16"
                    " and PK is not null"),
            "3");
  EXPECT_EQ(NoEstoque(), "S1:1:1:16 S2:1:1:16 S3:1:1:16");

  // The count itself adds no serial row here; the test attaches S2's exit to the movement it
  // created. That exit is what takes S2 out of stock 1.
  Linhas(B->Banco,
         "select IPKLCTOESTOQUE from P_INSERELCTOINVENTARIO(1, 2, 16, 1, 1, 0, '2027-03-05', '', 'S', 1, null)");
  const std::string Inventario = Ultimo();
  Linha(Inventario, "S2", "S");
  EXPECT_EQ(NoEstoque(), "S1:1:1:16 S3:1:1:16");

  // Saved later and so with a higher key, but dated the same day as the count. It sorts before the
  // count's exit, so S2 stays out even though its newest row is an entry.
  LancaContagem(*B, 16, 1, "2027-03-05", "1", "0");
  Linha(Ultimo(), "S2", "E");
  EXPECT_EQ(NoEstoque(), "S1:1:1:16 S3:1:1:16") << "the inventory movement is the last of its day";

  // The next day's entry is later than the count, so it prevails and puts S2 in stock 2. Where the
  // serial number was before does not matter, only its latest row.
  LancaContagem(*B, 16, 3, "2027-03-06", "1", "0", 30);
  const std::string Terceiros = Ultimo();
  Linha(Terceiros, "S2", "E");
  EXPECT_EQ(NoEstoque(), "S1:1:1:16 S2:2:1:16 S3:1:1:16");

  // Without this movement S2 falls back to the row before it, the count's exit, and is in no stock
  // again.
  Executa(B->Banco, {"delete from LANCAMENTOESTOQUE where PK = " + Terceiros});
  EXPECT_EQ(NoEstoque(), "S1:1:1:16 S3:1:1:16");
  // With the count gone too, the latest row for S2 is the ordinary entry of 05/03, so it returns
  // to stock 1. The position is worked out from the rows that remain.
  Executa(B->Banco, {"delete from LANCAMENTOESTOQUE where PK = " + Inventario});
  EXPECT_EQ(NoEstoque(), "S1:1:1:16 S2:1:1:16 S3:1:1:16");
}

namespace {

// The date in the text is that of the closing, not of the refused movement, so one constant serves
// for movements dated 01/03 and 31/03 alike.
constexpr const char* MensagemFechado = "Estoque fechado em 31/03/2027: movimentação não permitida nesta data.";

// A movement of variant 13 (lots) through the entry operation with one lot
// row on lot 1, in one statement.
std::string MovimentoComLote(const char* Data) {
  // The block makes one statement of both inserts, so a refusal of either undoes both. gen_id with
  // step 0 reads the generator without advancing it and so gives the key the movement has just
  // taken; nothing else may draw a key between the two inserts.
  return std::string(
             "execute block as begin"
             " insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
             " FK_UNIDADEMEDIDA, DATALANCAMENTO, INVENTARIO, QUANTIDADE, VALORTOTAL)"
             " values (next value for G_LANCAMENTOESTOQUE, 1, 13, 1, 1, '") +
         Data +
         "', 'N', 2, 20);"
         " insert into MOVTOLOTEPRODUTO (FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,"
         " ORDEMLANCAMENTO) values (gen_id(G_LANCAMENTOESTOQUE, 0), 1, 1, 2, 'E', 1); end";
}

// Starts tests with two closed movements: 10 of variant 11 for 60 on 15/03, and 2 of variant 13
// for 20 on 20/03 with one lot row. Lot 1 must exist before the second is inserted.
std::unique_ptr<TBancoTeste> BancoFechadoEm3103() {
  auto B = BancoDoInventario();
  Executa(B->Banco, {"insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 13, 'L1')",
                     "insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
                     "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)"});
  LancaContagem(*B, 11, 1, "2027-03-15", "10", "60");
  // The closing goes in last. Placed before the movements of 15/03 and 20/03, it would refuse
  // them.
  Executa(B->Banco,
          {MovimentoComLote("2027-03-20"),
           "insert into FECHAMENTOINVENTARIO (FK_EMPRESAS, DATA, OBSERVACAO) values (1, '2027-03-31', 'T1')"});
  return B;
}

}  // namespace

// With a closing on 31/03 a movement of the company dated then or before is
// refused whole (its lot rows too) and one of 01/04 is saved; the closed
// movements and their lot rows neither change nor go; another company's
// closing changes nothing; deleting the closing opens the dates again.
TEST(Inventario, FechamentoRecusaMovimentosAteADataFechada) {
  auto B = BancoFechadoEm3103();
  // The lowest key is the entry of 15/03, the first movement posted.
  const std::string Fechado = UmValor(*B, "select min(PK) from LANCAMENTOESTOQUE");
  // The case with an empty statement needs the key of the open movement, which does not exist
  // until after this table; the loop builds its SQL. The case that moves a closed movement to
  // 02/04 shows that the old date is checked as well as the new one.
  const struct {
    const char* Caso;
    std::string Sql;
  } Recusados[] = {
      {"a movement dated 31/03 with its lot row", MovimentoComLote("2027-03-31")},
      {"a movement dated 01/03",
       "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
       " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (1, 11, 2, '2027-03-01', 1, 0)"},
      {"a closed movement changed", "update LANCAMENTOESTOQUE set QUANTIDADE = 9 where PK = " + Fechado},
      {"a closed movement moved after the closing",
       "update LANCAMENTOESTOQUE set DATALANCAMENTO = '2027-04-02' where PK = " + Fechado},
      {"an open movement moved into the closed period", ""},
      {"a closed movement deleted", "delete from LANCAMENTOESTOQUE where PK = " + Fechado},
      {"a lot row added to a closed movement",
       "insert into MOVTOLOTEPRODUTO (FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,"
       " ORDEMLANCAMENTO) select PK, 1, 1, 1, 'E', 1 from LANCAMENTOESTOQUE where FK_GRADEPRODUTOS = 13"},
      {"a closed lot row deleted", "delete from MOVTOLOTEPRODUTO"},
      {"a serial row added to a closed movement",
       "insert into MOVTONUMEROSERIEPRODUTO (FK_LANCAMENTOESTOQUE, ENTRADASAIDA) values (" + Fechado + ", 'E')"},
      {"the zeroing at 31/03", "select IPK from P_ZERAESTOQUE(1, 1, 0, 1, 1, 2, 0, 0, 0, '2027-03-31', '', 'T')"},
  };
  // 01/04 is the first day after the closing, so this is accepted and gives an open movement to
  // try to move back.
  LancaContagem(*B, 11, 1, "2027-04-01", "1", "6");
  const std::string Aberto = UmValor(*B, "select max(PK) from LANCAMENTOESTOQUE");
  // Counts and sums over movements and lot rows, plus the count and highest key of the postings.
  // The highest key also reveals postings deleted and created again in equal number. At the start
  // there are 3 movements adding up to 13, and 1 lot row of 2.
  const auto Estado = [&] {
    return UmValor(*B, "select count(*) || ' ' || sum(QUANTIDADE) from LANCAMENTOESTOQUE") + " / " +
           UmValor(*B, "select count(*) || ' ' || sum(QUANTIDADE) from MOVTOLOTEPRODUTO") + " / " +
           UmValor(*B, "select count(*) || ' ' || max(PK) from MOVIMENTOESTOQUE");
  };
  const std::string Antes = Estado();
  for (const auto& C : Recusados) {
    SCOPED_TRACE(C.Caso);
    const std::string Sql =
        C.Sql.empty() ? "update LANCAMENTOESTOQUE set DATALANCAMENTO = '2027-03-30' where PK = " + Aberto : C.Sql;
    // The statement in the failure message runs again only if the expectation fails, so a passing
    // case executes it once.
    EXPECT_NE(RecusaDe(*B, Sql).find(MensagemFechado), std::string::npos) << RecusaDe(*B, Sql);
    // Compared after every refusal, so a partial write is reported under the case that caused it.
    EXPECT_EQ(Estado(), Antes);
  }

  // Company 2 closes up to 30/04, which would cover 01/04 if closings were shared between
  // companies. The lot rows then number 2: this one and the one from the setup.
  Executa(B->Banco, {"insert into FECHAMENTOINVENTARIO (FK_EMPRESAS, DATA) values (2, '2027-04-30')",
                     MovimentoComLote("2027-04-01")});
  EXPECT_EQ(UmValor(*B, "select count(*) from MOVTOLOTEPRODUTO"), "2") << "another company's closing";

  // The same movement that was refused in the first case is now accepted, bringing the lot rows to
  // 3.
  Executa(B->Banco, {"delete from FECHAMENTOINVENTARIO where FK_EMPRESAS = 1", MovimentoComLote("2027-03-31")});
  EXPECT_EQ(UmValor(*B, "select count(*) from MOVTOLOTEPRODUTO"), "3");
}

// A later closing of the company is the one that counts, and an earlier one
// alone closes less.
TEST(Inventario, FechamentoMaisRecenteDaEmpresaVale) {
  auto B = BancoFechadoEm3103();
  // Entered after the closing of 31/03 but with an earlier date. The movement of 10/03 is still
  // refused, so the latest date counts and not the latest row.
  Executa(B->Banco, {"insert into FECHAMENTOINVENTARIO (FK_EMPRESAS, DATA) values (1, '2027-02-28')"});
  EXPECT_NE(RecusaDe(*B, MovimentoComLote("2027-03-10")).find(MensagemFechado), std::string::npos);
  Executa(B->Banco, {"delete from FECHAMENTOINVENTARIO where DATA = '2027-03-31'"});
  // The closing date itself is closed: 28/02 is refused and 01/03, the next day, is accepted. That
  // last insert needs no expectation, since a refusal would throw and fail the test.
  EXPECT_NE(RecusaDe(*B, MovimentoComLote("2027-02-28")).find("Estoque fechado em 28/02/2027"), std::string::npos);
  Executa(B->Banco, {MovimentoComLote("2027-03-01")});
}

// Invoices dated in the closed period are refused whole with the message.
TEST(Inventario, FechamentoRecusaNotasNoPeriodoFechado) {
  auto B = BancoFechadoEm3103();
  // Nature 1 leads to the exit operation and nature 2 to the entry operation, both on stock 1; the
  // outgoing item uses the first and the incoming item the second.
  Executa(B->Banco, {"insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE) values (1, 1, 2)",
                     "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE) values (2, 1, 1)"});
  // The '@' in the invoice stands for the issue date, filled in for each attempt. The item carries
  // no date, so the date that closes the period comes from the invoice.
  const struct {
    const char* Caso;
    const char* Nota;
    const char* Item;
  } Casos[] = {
      {"outgoing invoice",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, STATUSNOTA, INIBELCTOESTOQUE,"
       " DATAEMISSAO) values (1, 1, 10, 1, 'N', 'N', '@')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS,"
       " FK_UNIDADEMEDIDA, QUANTIDADEITEM, QUANTIDADEESTOQUE, VALORTOTAL) values (1, 1, 1, 11, 1, 1, 1, 10)"},
      {"incoming invoice typed late",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
       " values (1, 1, 30, 500, '@', 'N')",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
       " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (1, 1, 2, 11, 1, 4, 40)"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The closed date is tried first with the same keys as the open one. The second attempt can
    // succeed only if the refused invoice left no row behind.
    for (const char* Data : {"2027-03-31", "2027-04-01"}) {
      std::string Nota = C.Nota;
      Nota.replace(Nota.find('@'), 1, Data);
      // Invoice and item form one statement, so a refusal raised while saving the item also
      // removes the invoice.
      const std::string Bloco = "execute block as begin " + Nota + "; " + C.Item + "; end";
      const std::string Erro = RecusaDe(*B, Bloco);
      if (std::string(Data) == "2027-03-31") {
        EXPECT_NE(Erro.find(MensagemFechado), std::string::npos) << Erro;
        // The 1 is the setup's entry of 15/03; the refused invoice must not add to it.
        EXPECT_EQ(UmValor(*B, "select count(*) from LANCAMENTOESTOQUE where FK_GRADEPRODUTOS = 11"), "1");
      } else {
        EXPECT_EQ(Erro, "");
        EXPECT_EQ(UmValor(*B, "select count(*) from LANCAMENTOESTOQUE where FK_GRADEPRODUTOS = 11"), "2");
        // Items go before their invoices, and the tables the case did not use are simply empty.
        // The movement has to go with the item too, because the next case again expects a count of
        // 1 after its refusal.
        Executa(B->Banco, {"delete from ITENSNOTAFISCALSAIDA", "delete from NOTAFISCALSAIDA",
                           "delete from ITENSNOTAENTRADA", "delete from NOTAFISCALENTRADA"});
      }
    }
  }
}

// The reprocessing and recalculation tools run from 01/01 leave every
// posting up to 31/03 as it was, column for column with its key, and
// rebuild or recompute those after it.
TEST(Inventario, FerramentasComecamDepoisDoFechamento) {
  auto B = BancoFechadoEm3103();
  // The exit takes the balance from 10 to 6 in the open period, which gives the tools something to
  // rebuild.
  LancaContagem(*B, 11, 2, "2027-04-02", "4", "0");
  // The posting's key is among the columns, so a closed posting that was deleted and recreated
  // with the same figures would still be noticed.
  const std::string Todas =
      "select PK, FK_EMPRESAS, FK_ENTIDADESTERCEIROS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_LANCAMENTOESTOQUE,"
      " DATALANCAMENTO, ORDEMPARASALDO, ORDEMLANCAMENTO, TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, VALORTOTALESTOQUE,"
      " PRECOMEDIO, VALORUNITARIO, VALORLANCAMENTO from MOVIMENTOESTOQUE";
  const TLinhas Fechadas = Linhas(B->Banco, Todas + " where DATALANCAMENTO <= '2027-03-31' order by PK");
  // Stops here if the closed postings are not both present, since the comparisons below would
  // prove nothing on an empty list.
  ASSERT_EQ(Fechadas.size(), 2u);
  // Kept before the tools run, to tell later whether the open posting was recreated under another
  // key or merely updated.
  const std::string PostagemAberta = UmValor(*B, "select PK from MOVIMENTOESTOQUE where DATALANCAMENTO = '2027-04-02'");
  // A closed posting's figure out of line, which a recalculation from 01/01 would correct.
  Executa(B->Banco, {"update MOVIMENTOESTOQUE set PRECOMEDIO = 7 where DATALANCAMENTO = '2027-03-15'"});
  // Read after the average was changed to 7, so the altered figure is the expected one: a tool
  // that corrected it would fail the comparison.
  TLinhas Esperadas = Linhas(B->Banco, Todas + " where DATALANCAMENTO <= '2027-03-31' order by PK");
  // The tools run one after another on the same database, each asked to start on 01/01, well
  // before the closing. The expected rows stay the same throughout, and the trace names the tool
  // that altered them.
  for (const char* Ferramenta : {"select IRESULT from P_REPROCESSAQUANTIDADEESTOQUE(1, '2027-01-01', '2027-12-31')",
                                 "select IRESULT from P_REPROCESSAESTOQUELCTOLOTE(1, '2027-01-01', '2027-12-31', 0)",
                                 "select IRESULT from P_RECALCULOSALDOESTOQUE(1, 1, 1, 0, '2027-01-01', null, null)",
                                 "select IRESULT from P_RECALCULOSALDOESTOQUE(0, 1, 1, 0, '2027-01-01', null, null)",
                                 "select IRESULT from P_RECALCULAPERIODOESTOQUE(1, '2027-01-01')",
                                 "select IRESULT from P_REPROCESSAESTOQUENFSAIDA(1, '2027-01-01', '2027-12-31', 0)"}) {
    SCOPED_TRACE(Ferramenta);
    Linhas(B->Banco, Ferramenta);
    EXPECT_EQ(Linhas(B->Banco, Todas + " where DATALANCAMENTO <= '2027-03-31' order by PK"), Esperadas);
  }
  EXPECT_EQ(UmValor(*B, "select count(*) from MOVIMENTOESTOQUE where PK = " + PostagemAberta), "0")
      << "the open movement was rebuilt";
  // The exit of 4 leaves 6 at the closed posting's average of 7, so the value is 6 x 7 = 42. A
  // recalculation starting in January would have restored the average of 6 and given 36.
  EXPECT_EQ(UmValor(*B,
                    "select SALDOATUAL || ' ' || VALORTOTALESTOQUE || ' ' || PRECOMEDIO from MOVIMENTOESTOQUE"
                    " where DATALANCAMENTO = '2027-04-02'"),
            "6.000000 42.00 7.000000")
      << "recomputed from the closed posting's figures";
  EXPECT_EQ(Esperadas.size(), Fechadas.size());
}
