// The quotation in the database: the situations' codes, keys for the rows
// inserted without one, the quotation's number, its deletion with every row
// that hangs from it, and the text of the orders made from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Writes quotations, items and orders straight into the database and checks what the database does
// with them, by itself and through two procedures. BancoDeOrcamentos supplies two quotations with
// three items. Pedido and ItemLigado return SQL text instead of running it, so a test can gather
// statements into one Executa call, and PedidosDoOrcamento reads back the text of the linked
// orders. The fixture's keys 1, 2, 11, 12 and 21 appear as literals in the tests, and within a
// test later steps build on the rows of earlier ones.
std::string ValorDoOrcamento(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// Customer 10; quotation 1 of company 1 (items 11 and 12) and quotation 2
// (item 21).
std::unique_ptr<TBancoTeste> BancoDeOrcamentos() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO) values (1, 1, 10, 7, 2)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO) values (2, 1, 10, 8, 2)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (11, 1, 1, 10)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (12, 1, 2, 10)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (21, 2, 1, 10)"});
  return B;
}

// Order Pk with number Numero, of quotation Orcamento (0: none).
std::string Pedido(int Pk, int Numero, int Orcamento) {
  // Orcamento 0 becomes SQL null, which leaves the order without a quotation of its own;
  // ItemLigado can still tie it to one. Company 1 and customer 10 are fixed, so the fixture must
  // be in place first.
  return "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_ORCAMENTO) values (" +
         std::to_string(Pk) + ", 1, 10, " + std::to_string(Numero) + ", " +
         (Orcamento ? std::to_string(Orcamento) : std::string("null")) + ")";
}

// Item Pk of order Pedido, carrying quotation item ItemOrcamento.
std::vector<std::string> ItemLigado(int Pk, int Pedido, int ItemOrcamento) {
  // The item is inserted first because the link row names its key. The link ties an order to a
  // quotation even when the order's own FK_ORCAMENTO is null or names another one.
  return {"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (" + std::to_string(Pk) +
              ", " + std::to_string(Pedido) + ", 1, 1)",
          "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (" +
              std::to_string(ItemOrcamento) + ", " + std::to_string(Pk) + ", 1)"};
}

std::string PedidosDoOrcamento(TBancoTeste& B, int Orcamento) {
  return ValorDoOrcamento(B, "select CRESULT from PROC_PEDIDOSORCAMENTO(" + std::to_string(Orcamento) + ")");
}

}  // namespace

// Opens the model itself because it just reads; the tests that write use a copy, and a write added
// here would need one too.
TEST(Orcamento, CodigoDasSituacoesIgualAChave) {
  TBancoTeste B(BancoModelo());
  EXPECT_EQ(Linhas(B.Banco, "select PK, CODIGO, DESCRICAO from SITUACAOORCAMENTO order by PK"),
            (TLinhas{{"1", "1", "Em Aberto"},
                     {"2", "2", "Em Aberto"},
                     {"3", "3", "Cancelado"},
                     {"4", "4", "Pedido Parcial"},
                     {"5", "5", "Pedido Gerado"}}));
}

TEST(Orcamento, LinhasSemChaveGanhamUma) {
  auto B = BancoDeOrcamentos();
  const struct {
    const char* Tabela;
    const char* Colunas;
    const char* Valores;
  } Casos[] = {
      {"DEFINICAOPAGTOORCAMENTO", "FK_ORCAMENTO, NUMEROPARCELA, VALOR", "1, 1, 50"},
      {"DESMEMBROITENSORCAMENTO", "FK_ITENSORCAMENTO, PERCENTUAL", "11, 50"},
      {"MD_ITENSORCAMENTO", "FK_ITENSORCAMENTO, CARACTER", "11, 'AZUL'"},
      {"MOVTONUMEROSERIEPRODUTO", "FK_ITENSORCAMENTO, FK_EMPRESAS", "11, 1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tabela);
    for (int Vez = 0; Vez < 2; ++Vez)
      Executa(B->Banco, {std::string("insert into ") + C.Tabela + " (" + C.Colunas + ") values (" + C.Valores + ")"});
    // count(distinct PK) skips nulls, so "2 2" needs a key on both rows and the two to differ:
    // null keys would give "0 2" and a repeated key "1 2".
    EXPECT_EQ(ValorDoOrcamento(*B, std::string("select count(distinct PK) || ' ' || count(*) from ") + C.Tabela), "2 2");
  }
}

// Quotation numbering sequential for company 1 from 50: a quotation written
// without a number (null or 0) takes the next one, past those the company
// uses (51 was typed); one of company 2 (no parameter reaches it) keeps none.
TEST(Orcamento, NumeroDoOrcamentoNaInclusao) {
  auto B = BancoDeOrcamentos();
  Executa(B->Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
           " values (1, 1, (select PK from TIPOCADASTRO where DESCRICAO = 'ORÇAMENTO'), 'S', 50)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (3, 1, 51)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS) values (4, 1)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (5, 1, 0)",
           "insert into ORCAMENTO (PK, FK_EMPRESAS) values (6, 2)"});
  // Quotation 4 takes 50; the next number, 51, was typed in quotation 3, inserted earlier in the
  // same list, so quotation 5 gets 52. The coalesce shows the null of quotation 6 as 0.
  EXPECT_EQ(Linhas(B->Banco, "select PK, coalesce(CODIGO, 0) from ORCAMENTO where PK > 2 order by PK"),
            (TLinhas{{"3", "51"}, {"4", "50"}, {"5", "52"}, {"6", "0"}}));
}

// A priced item (its formation with composition, user values and phases)
// goes with the item, and a quotation with every detail and priced items
// goes whole in one statement.
TEST(Orcamento, ExclusaoLevaTudoQuePendeDele) {
  auto B = BancoDeOrcamentos();
  // Pk serves as the key of the formation, of its composition line and of its phase, so one number
  // names the whole chain and must not be used twice.
  auto Formacao = [](int Pk, int Item) {
    const std::string P = std::to_string(Pk);
    return std::vector<std::string>{
        "insert into FORMACAOPRECO (PK, FK_ITENSORCAMENTO, PRECOVENDA) values (" + P + ", " + std::to_string(Item) +
            ", 10)",
        "insert into COMPOSICAOFORMACAOPRECO (PK, FK_FORMACAOPRECO, QUANTIDADE) values (" + P + ", " + P + ", 1)",
        "insert into MD_COMPOSICAOFORMACAOPRECO (FK_COMPOSICAOFORMACAOPRECO, CARACTER) values (" + P + ", 'X')",
        "insert into FASESFORMACAOPRECO (PK, FK_FORMACAOPRECO, CODIGO) values (" + P + ", " + P + ", 1)"};
  };
  for (const auto& Comandos : {Formacao(1, 11), Formacao(2, 12), Formacao(3, 21)}) Executa(B->Banco, Comandos);
  // Formation 3 goes with item 21, leaving formations 1 and 2, hence the 2 in the four tables
  // below. Quotation 2 is now without items, so the later counts over whole tables can reach 0.
  Executa(B->Banco, {"delete from ITENSORCAMENTO where PK = 21"});
  const char* const Formacoes[] = {"FORMACAOPRECO", "COMPOSICAOFORMACAOPRECO", "MD_COMPOSICAOFORMACAOPRECO",
                                   "FASESFORMACAOPRECO"};
  for (const char* Tabela : Formacoes)
    EXPECT_EQ(ValorDoOrcamento(*B, std::string("select count(*) from ") + Tabela), "2") << Tabela;

  // The details hang at several depths: a cost on item 11, a composition on that cost, and user
  // field and phase rows on that composition. The delete comes last and names ORCAMENTO alone, so
  // what disappears from the other tables does so through the database's own rules.
  Executa(B->Banco,
          {"insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, VALOR) values (1, 1, 50)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSORCAMENTO, FK_EMPRESAS) values (11, 1)",
           "insert into MD_ITENSORCAMENTO (FK_ITENSORCAMENTO, CARACTER) values (11, 'AZUL')",
           "insert into DESMEMBROITENSORCAMENTO (FK_ITENSORCAMENTO, PERCENTUAL) values (12, 50)",
           "insert into INFORMACOESNFDEVOLUCAO (PK, FK_ITENSORCAMENTO) values (1, 11)",
           "insert into CUSTOITEMORCAMENTO (PK, FK_ITENSORCAMENTO) values (1, 11)",
           "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO) values (1, 1)",
           "insert into MD_COMPOSICAOITENSORCAMENTO (FK_COMPOSICAOITENSORCAMENTO) values (1)",
           "insert into FASESCOMPOSICAOITENSORCAMENTO (PK, FK_COMPOSICAOITEMORCAMENTO) values (1, 1)",
           "insert into MD_CUSTOITEMORCAMENTO (FK_CUSTOITEMORCAMENTO) values (1)",
           "delete from ORCAMENTO where PK = 1"});
  for (const char* Tabela :
       {"ITENSORCAMENTO", "DEFINICAOPAGTOORCAMENTO", "MOVTONUMEROSERIEPRODUTO", "MD_ITENSORCAMENTO",
        "DESMEMBROITENSORCAMENTO", "INFORMACOESNFDEVOLUCAO", "CUSTOITEMORCAMENTO", "COMPOSICAOITEMORCAMENTO",
        "MD_COMPOSICAOITENSORCAMENTO", "FASESCOMPOSICAOITENSORCAMENTO", "MD_CUSTOITEMORCAMENTO", Formacoes[0],
        Formacoes[1], Formacoes[2], Formacoes[3]}) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(ValorDoOrcamento(*B, std::string("select count(*) from ") + Tabela), "0");
  }
  EXPECT_EQ(ValorDoOrcamento(*B, "select list(PK) from ORCAMENTO"), "2");
}

// Each case adds its rows to the earlier ones.
TEST(Orcamento, PedidosDoOrcamento) {
  auto B = BancoDeOrcamentos();
  // A is taken by value, so it can be extended and returned without touching the caller's list;
  // this lets a case join its statements inside the initializer.
  auto Junta = [](std::vector<std::string> A, const std::vector<std::string>& Mais) {
    A.insert(A.end(), Mais.begin(), Mais.end());
    return A;
  };
  const struct {
    const char* Caso;
    std::vector<std::string> Comandos;
    const char* Pedidos;
    const char* DoOutro;
  } Casos[] = {
      {"nenhum", {}, "", ""},
      {"um, do orçamento", {Pedido(1, 41, 1)}, "41", ""},
      {"outro pelo item", Junta({Pedido(2, 57, 0)}, ItemLigado(201, 2, 12)), "41, 57", ""},
      {"o mesmo por dois caminhos", Junta(ItemLigado(101, 1, 11), ItemLigado(102, 1, 12)), "41, 57", ""},
      {"do outro orçamento com um item deste", Junta({Pedido(3, 30, 2)}, ItemLigado(301, 3, 11)), "30, 41, 57",
       "30"},
      {"só do outro orçamento", {Pedido(4, 99, 2)}, "30, 41, 57", "30, 99"},
  };
  // Order 2, number 57, has no quotation of its own but carries item 12, so it is listed for
  // quotation 1. Order 1 reaches quotation 1 by its own link and through items 11 and 12, yet 41
  // appears once. Order 3 belongs to quotation 2 and carries item 11, so 30 is in both lists,
  // ahead of 41 although inserted later: the text goes by number, not by insertion.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Executa(B->Banco, C.Comandos);
    EXPECT_EQ(PedidosDoOrcamento(*B, 1), C.Pedidos);
    EXPECT_EQ(PedidosDoOrcamento(*B, 2), C.DoOutro);
  }
}

// Orders 100001 to 100127 take 1014 characters; one of eight digits more
// fills 1024 exactly and is answered whole; one more does not fit: the
// list stops at a whole number that leaves room for "...".
TEST(Orcamento, PedidosQueNaoCabem) {
  auto B = BancoDeOrcamentos();
  std::vector<std::string> Pedidos;
  // 127 numbers of 6 digits and 126 separators of 2 characters make 762 + 252 = 1014.
  for (int N = 1; N <= 127; ++N) Pedidos.push_back(Pedido(N, 100000 + N, 1));
  Executa(B->Banco, Pedidos);
  const std::string Cabe = PedidosDoOrcamento(*B, 1);
  EXPECT_EQ(Cabe.size(), 1014u);
  EXPECT_EQ(Cabe.substr(0, 16), "100001, 100002, ");

  // The separator and 8 digits add 10 characters: 1014 + 10 = 1024. Key 500 lies clear of the keys
  // 1 to 127 used above.
  Executa(B->Banco, {Pedido(500, 10000000, 1)});
  EXPECT_EQ(PedidosDoOrcamento(*B, 1), Cabe + ", 10000000");

  // The full text would need 1034 characters. Stopping after 10000000 leaves no room for the dots
  // either, as 1024 + 3 = 1027, so that number goes too and the text ends at 1014 + 3 = 1017.
  Executa(B->Banco, {Pedido(501, 10000001, 1)});
  EXPECT_EQ(PedidosDoOrcamento(*B, 1), Cabe + "...");
}

// Quotation 1 (situation 3, cancelled with a reason, valid for 15 days, a
// seller's number) with item 11 carrying a user field, a breakdown row, a
// serial number and a formation (a composition line with its user field,
// a phase), item 12 bare, and two plan rows. Its copy is a new quotation
// of the company with the next number, open, issued today and valid for 15
// days, without reason nor seller's number; new keys all down; no serial
// number. The source is left as it was.
TEST(Orcamento, DuplicacaoCopiaOOrcamentoComNovasChaves) {
  auto B = BancoDeOrcamentos();
  // The generators restart at 100, above the item and formation keys written by hand (5, 6, 7, 11,
  // 12, 21), so copied rows can be told from their source by key. The reason is inserted without a
  // key, so the update looks it up with a subselect that works while that table holds one row.
  Executa(B->Banco,
          {"alter sequence G_ORCAMENTOS restart with 100", "alter sequence G_ITENSORCAMENTOS restart with 100",
           "alter sequence G_FORMACAOPRECO restart with 100", "alter sequence G_COMPOSICAOFORMACAOPRECO restart with 100",
           "alter sequence G_FASESFORMACAOPRECO restart with 100",
           "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
           " values (1, 1, (select PK from TIPOCADASTRO where DESCRICAO = 'ORÇAMENTO'), 'S', 9)",
           "insert into MOTIVOCANCELAMENTOVENDA (CODIGO, DESCRICAO) values (1, 'PRECO')",
           "update ORCAMENTO set FK_SITUACAOORCAMENTO = 3, DATAEMISSAO = '2026-01-10', DATAVALIDADE = '2026-01-25',"
           " CODIGOORCAMENTOVENDEDOR = 77, TOTALPAGAR = 123.45, OBSERVACAO = 'OBS',"
           " FK_MOTIVOCANCELAMENTOVENDA = (select PK from MOTIVOCANCELAMENTOVENDA) where PK = 1",
           "update ITENSORCAMENTO set DESCRICAOPRODUTO = 'CADEIRA', VALORUNITARIO = 12.5 where PK = 11",
           "insert into MD_ITENSORCAMENTO (FK_ITENSORCAMENTO, CARACTER) values (11, 'AZUL')",
           "insert into DESMEMBROITENSORCAMENTO (FK_ITENSORCAMENTO, PERCENTUAL) values (11, 40)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSORCAMENTO, FK_EMPRESAS) values (11, 1)",
           "insert into FORMACAOPRECO (PK, FK_ITENSORCAMENTO, PRECOVENDA) values (5, 11, 100)",
           "insert into COMPOSICAOFORMACAOPRECO (PK, FK_FORMACAOPRECO, QUANTIDADE) values (6, 5, 3)",
           "insert into MD_COMPOSICAOFORMACAOPRECO (FK_COMPOSICAOFORMACAOPRECO, CARACTER) values (6, 'X')",
           "insert into FASESFORMACAOPRECO (PK, FK_FORMACAOPRECO, CODIGO, QUANTIDADE) values (7, 5, 1, 2)",
           "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, VALOR) values (1, 1, 50)",
           "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, VALOR) values (1, 2, 73.45)"});
  const std::string Copia = ValorDoOrcamento(*B, "select IPKORCAMENTOGERADO from P_DUPLICAORCAMENTO(1)");
  // These checks are fatal because the queries below build their SQL from Copia: 0 is the answer
  // for an unknown quotation, and 1 would be the source itself.
  ASSERT_NE(Copia, "0");
  ASSERT_NE(Copia, "1");
  // Appends the new key to the text, so Sql must end at the comparison, as in "PK = ".
  const auto DaCopia = [&](const std::string& Sql) { return Linhas(B->Banco, Sql + Copia); };
  // The counter at 9 gives the copy its code, and situation 3 becomes 2. Validity is carried over
  // as a length, not a date: 10 to 25 January is 15 days, counted again from today. The coalesce
  // calls show nulls as 0.
  EXPECT_EQ(DaCopia("select FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO = current_date,"
                    " DATAVALIDADE - DATAEMISSAO, coalesce(CODIGOORCAMENTOVENDEDOR, 0),"
                    " coalesce(FK_MOTIVOCANCELAMENTOVENDA, 0), TOTALPAGAR, OBSERVACAO from ORCAMENTO where PK = "),
            (TLinhas{{"1", "10", "9", "2", "True", "15", "0", "0", "123.45", "OBS"}}));
  // The fixture's highest item key is 21, so min(PK) > 21 rules out a reused key. Item 12 has no
  // description and shows as a dash.
  EXPECT_EQ(DaCopia("select count(*), count(distinct PK), min(PK) > 21, list(CODIGOITEM || ':' ||"
                    " coalesce(DESCRICAOPRODUTO, '-') || ':' || QUANTIDADE) from ITENSORCAMENTO where FK_ORCAMENTO = "),
            (TLinhas{{"2", "2", "True", "1:CADEIRA:10.000000,2:-:10.000000"}}));
  // This string and the next are SQL subselects, not keys, and are nested in the queries below.
  // Each must yield one row: with two formations on the copied item, Firebird would raise an
  // error.
  const std::string ItemCopiado = "(select PK from ITENSORCAMENTO where CODIGOITEM = 1 and FK_ORCAMENTO = " + Copia + ")";
  const std::string FormacaoCopiada = "(select PK from FORMACAOPRECO where FK_ITENSORCAMENTO = " + ItemCopiado + ")";
  const struct {
    const char* Tabela;
    std::string Sql;
    TLinhas Esperado;
  } Casos[] = {
      {"MD_ITENSORCAMENTO", "select CARACTER from MD_ITENSORCAMENTO where FK_ITENSORCAMENTO = " + ItemCopiado,
       {{"AZUL"}}},
      {"DESMEMBROITENSORCAMENTO",
       "select PERCENTUAL from DESMEMBROITENSORCAMENTO where FK_ITENSORCAMENTO = " + ItemCopiado, {{"40.00"}}},
      {"MOVTONUMEROSERIEPRODUTO",
       "select count(*) from MOVTONUMEROSERIEPRODUTO where FK_ITENSORCAMENTO = " + ItemCopiado, {{"0"}}},
      {"FORMACAOPRECO", "select PK <> 5, PRECOVENDA from FORMACAOPRECO where PK = " + FormacaoCopiada,
       {{"True", "100.00"}}},
      {"COMPOSICAOFORMACAOPRECO",
       "select C.PK <> 6, C.QUANTIDADE, M.CARACTER from COMPOSICAOFORMACAOPRECO C"
       " join MD_COMPOSICAOFORMACAOPRECO M on M.FK_COMPOSICAOFORMACAOPRECO = C.PK where C.FK_FORMACAOPRECO = " +
           FormacaoCopiada,
       {{"True", "3.000000", "X"}}},
      {"FASESFORMACAOPRECO",
       "select PK <> 7, CODIGO, QUANTIDADE from FASESFORMACAOPRECO where FK_FORMACAOPRECO = " + FormacaoCopiada,
       {{"True", "1", "2.000000"}}},
      {"DEFINICAOPAGTOORCAMENTO",
       "select NUMEROPARCELA, VALOR from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = " + Copia +
           " order by NUMEROPARCELA",
       {{"1", "50.00"}, {"2", "73.45"}}},
      {"origem intacta",
       "select O.FK_SITUACAOORCAMENTO, O.CODIGOORCAMENTOVENDEDOR, (select count(*) from ITENSORCAMENTO I"
       " where I.FK_ORCAMENTO = 1), (select count(*) from MOVTONUMEROSERIEPRODUTO) from ORCAMENTO O where O.PK = 1",
       {{"3", "77", "2", "1"}}},
  };
  // The last case looks at the source and counts MOVTONUMEROSERIEPRODUTO without a filter, so its
  // 1 is the source's own row; a copied serial number would make it 2.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tabela);
    EXPECT_EQ(Linhas(B->Banco, C.Sql), C.Esperado);
  }
  // An unknown key is answered with 0, not with an error, and adds no row: the 3 quotations are
  // the fixture's two and the copy.
  EXPECT_EQ(ValorDoOrcamento(*B, "select IPKORCAMENTOGERADO from P_DUPLICAORCAMENTO(999)"), "0");
  EXPECT_EQ(ValorDoOrcamento(*B, "select count(*) from ORCAMENTO"), "3");
}
