// Documents posted to stock by the database: the movement of an outgoing
// invoice item, an incoming invoice item and a receipt item, the documents
// that post none, the replacing and removing of movements, the batch
// balances, the reprocessing of documents, the zeroing of stock and the
// transfer of a variant's movements.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 with stocks 1 (own goods) and 2 (other parties' goods); exit
// operation 1 and entry operation 2 on stock 1, both allowing negative
// balances, entry operation 3 and exit operation 4 on stock 2; natures 1 (operation 1), 2
// (operation 2), 3 (none) and 4 (operation 3); units 1 UN and 2 CX;
// product 1 (stock controlled, unit UN, variant 11, code "A1"), product 2
// (not controlled, variant 12), product 3 (controlled, variant 13, code
// "A3", brand 5) and product 4 (controlled, inactive, variant 14, code
// "B4"); entities 10 and 30; the receipts post through operation 1.
std::unique_ptr<TBancoTeste> BancoDosDocumentos() {
  // Each call builds a new database, so a test that calls this inside its case loop starts every
  // case from the same rows, while a test that calls it once carries changes from case to case.
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // Adjacent literals with no comma between them are joined into one statement, and a comma starts
  // the next. Rows come after the rows they refer to: products after units and the brand, variants
  // after products, natures after operations. Company 1 is referred to but not inserted here, so
  // the model database has to bring it. The fixed keys are repeated in the expected texts of the
  // tests, so changing one here changes those too.
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (30, 30, 'TERCEIRO', 'S', 1)",
           "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
           "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (2, 1, 'CX', 'CAIXA')",
           "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'LOJA')",
           "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO)"
           " values (2, 1, 2, 2, 'DE TERCEIROS')",
           "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
           " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'SAIDA', 'S', 1, 'S', 'A')",
           "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
           " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (2, 1, 2, 'ENTRADA', 'E', 1, 'S', 'A')",
           "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
           " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (3, 1, 3, 'TERCEIROS', 'E', 2, 'S', 'A')",
           "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
           " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (4, 1, 4, 'DEVOLUCAO', 'S', 2, 'S', 'A')",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE) values (1, 1, 1)",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE) values (2, 1, 2)",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS) values (3, 1)",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE) values (4, 1, 3)",
           "insert into MARCAS (PK, CODIGO, DESCRICAO) values (5, 5, 'MARCA')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE)"
           " values (1, 1, 'A1', 'CONTROLADO', 'S', 'S', 1)",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE)"
           " values (2, 1, 'A2', 'SEM CONTROLE', 'S', 'N', 1)",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE,"
           " FK_MARCAS) values (3, 1, 'A3', 'DA MARCA', 'S', 'S', 1, 5)",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE)"
           " values (4, 1, 'B4', 'INATIVO', 'N', 'S', 1)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'A1', 'A1', 'S')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (12, 2, 'A2', 'A2', 'S')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (13, 3, 'A3', 'A3', 'S')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (14, 4, 'B4', 'B4', 'S')",
           "insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEECF) values (1, 1, 1)"});
  return B;
}

// Gives the first column of the first row as text. A query that returns no row makes at(0) throw
// std::out_of_range, which fails the test instead of reading past the end.
std::string ValorDoEstoque(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// The movements of the documents' items, one line each in key order of the
// item: the origin, company, entity, date, document, operation, variant,
// unit, quantity and total.
std::string MovimentosDosDocumentos(TBancoTeste& B) {
  // Stays empty when no document has a movement, and the tests compare against "" to say that
  // nothing was posted.
  std::string R;
  // Joining a letter to a null key gives null, so coalesce picks the one origin whose key is set.
  // Movements entered without a document are dropped by the where clause. The sort puts 0 in place
  // of a missing key, so receipts (0, 0, key) come before incoming items (0, key, 0), and these
  // before outgoing items: C101, E101, S101. Expected texts have to follow that order.
  for (const auto& L :
       Linhas(B.Banco,
              "select coalesce('S' || FK_ITENSNOTAFISCALSAIDA, 'E' || FK_ITENSNOTAENTRADA, 'C' || FK_ITENSCUPOMFISCAL),"
              " FK_EMPRESAS, coalesce(FK_ENTIDADES, 0), DATALANCAMENTO, DOCUMENTO, FK_OPFISICAESTOQUE,"
              " FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL from LANCAMENTOESTOQUE"
              " where coalesce(FK_ITENSNOTAFISCALSAIDA, FK_ITENSNOTAENTRADA, FK_ITENSCUPOMFISCAL) is not null"
              " order by coalesce(FK_ITENSNOTAFISCALSAIDA, 0), coalesce(FK_ITENSNOTAENTRADA, 0),"
              " coalesce(FK_ITENSCUPOMFISCAL, 0)")) {
    std::string Linha;
    // Values are parted by one space with none at the start. Dates arrive as dd/mm/yyyy although
    // the statements write them as yyyy-mm-dd.
    for (const std::string& V : L) Linha += (Linha.empty() ? "" : " ") + V;
    R += Linha + "\n";
  }
  return R;
}

// Invoice Pk of company 1, numbered Pk, to entity 10, issued on 02/03.
// The postings of the documents' movements, one line each: the origin, stock,
// variant, date, order, direction, quantity and running figures.
std::string PostagensDosDocumentos(TBancoTeste& B) {
  std::string R;
  // Sorted by variant, then date, then the origin text of the first column, which settles the
  // order of postings on one day: S101 comes before S401. The origin is compared as text, letter
  // first. No key of the posting or the movement is shown, so rows deleted and created again
  // compare equal when their figures are the same.
  for (const auto& L :
       Linhas(B.Banco,
              "select coalesce('S' || L.FK_ITENSNOTAFISCALSAIDA, 'E' || L.FK_ITENSNOTAENTRADA,"
              " 'C' || L.FK_ITENSCUPOMFISCAL), M.FK_ESTOQUE, M.FK_GRADEPRODUTO, M.DATALANCAMENTO, M.ORDEMPARASALDO,"
              " M.TIPOENTRADASAIDA, M.QUANTIDADE, M.SALDOATUAL, M.VALORTOTALESTOQUE, M.PRECOMEDIO, M.VALORUNITARIO"
              " from MOVIMENTOESTOQUE M join LANCAMENTOESTOQUE L on L.PK = M.FK_LANCAMENTOESTOQUE"
              " order by M.FK_GRADEPRODUTO, M.DATALANCAMENTO, 1")) {
    std::string Linha;
    for (const std::string& V : L) Linha += (Linha.empty() ? "" : " ") + V;
    R += Linha + "\n";
  }
  return R;
}

void NotaDeSaida(TBancoTeste& B, int Pk, const std::string& Status = "N", const std::string& Inibe = "N") {
  // The defaults N and N give an invoice that posts its items. The number is the key itself, which
  // is why expected lines of invoice 1 show document 1, and the date is always 02/03/2027; a test
  // that needs another date updates it afterwards.
  Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, STATUSNOTA,"
                    " INIBELCTOESTOQUE, DATAEMISSAO) values (" + std::to_string(Pk) + ", 1, 10, " +
                    std::to_string(Pk) + ", '" + Status + "', '" + Inibe + "', '2027-03-02')"});
}

// An item of Quantidade units (in the stock unit) at 10,00 each.
void ItemDeSaida(TBancoTeste& B, int Pk, int Nota, int Natureza, int Grade, const std::string& Quantidade) {
  // Quantidade is pasted into the SQL three times and the database works out the total: "2" gives
  // an item quantity of 2, a stock quantity of 2 and 10 * 2 = 20. The item's movement is expected
  // through the operation of Natureza, so nature 1 leads to operation 1 and nature 3 to no
  // movement.
  Executa(B.Banco, {"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS,"
                    " FK_UNIDADEMEDIDA, QUANTIDADEITEM, QUANTIDADEESTOQUE, VALORTOTAL) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Nota) + ", " + std::to_string(Natureza) + ", " +
                    std::to_string(Grade) + ", 1, " + Quantidade + ", " + Quantidade + ", 10 * " + Quantidade + ")"});
}

}  // namespace

// The item's movement carries its origin key and the invoice's data; the
// stock quantity in the product's stock unit, else the item's quantity in
// its own unit; the taxes of the same meaning; no number.
TEST(DocumentosEstoque, ItemDaNotaSaidaLancaUmMovimento) {
  auto B = BancoDosDocumentos();
  NotaDeSaida(*B, 1);
  // Item 101 is 2 units of CX with a stock quantity of 24, and item 102 is 3 units of CX with no
  // stock quantity. The amounts of item 101 all differ from one another, so a value copied to the
  // wrong column would show.
  Executa(B->Banco,
          {"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, QUANTIDADEESTOQUE, VALORTOTAL, VALORICMS, VALORICMSSUBSTTRIB, VALORIPI,"
           " VALORPIS, VALORCOFINS, DESCONTOPROPORCIONAL, FRETEPROPORCIONAL, VALORII, DESPESASADUANEIRAS)"
           " values (101, 1, 1, 11, 2, 2, 24, 48, 5.76, 1.10, 2.40, 0.79, 3.65, 1.50, 4.00, 0.30, 0.20)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (102, 1, 1, 11, 2, 3, 45)"});
  // Item 101 posts 24 in unit 1, the stock unit of the product, although the item itself is in
  // unit 2. Item 102 has no stock quantity to use, so it posts its own 3 in unit 2.
  EXPECT_EQ(MovimentosDosDocumentos(*B),
            "S101 1 10 02/03/2027 1 1 11 1 24.000000 48.00\n"
            "S102 1 10 02/03/2027 1 1 11 2 3.000000 45.00\n");
  // The unit value is the total over the posted quantity, 48 / 24 = 2, and not over the item
  // quantity, which would give 24. The freight of 4.00 arrives as transport expense, the 0.30 of
  // VALORII as import tax and the 0.20 of customs expenses as import expense.
  EXPECT_EQ(Linhas(B->Banco,
                   "select LANCAMENTO, INVENTARIO, VALORUNITARIO, VALORICMS, VALORICMSST, VALORIPI, VALORPIS, VALORCOFINS,"
                   " VALORDESCONTO, VALORDESPTRANSP, VALORIMPIMPORTACAO, VALORDESPIMPORTACAO from LANCAMENTOESTOQUE"
                   " where FK_ITENSNOTAFISCALSAIDA = 101"),
            (TLinhas{{"null", "N", "2.000000", "5.76", "1.10", "2.40", "0.79", "3.65", "1.50", "4.00", "0.30", "0.20"}}));
}

// What keeps an item from posting, written with the invoice or set on it
// afterwards; undoing the change posts the item again.
TEST(DocumentosEstoque, NotaQueNaoMovimentaNaoLanca) {
  // Status, Inibe, Natureza and Grade describe invoice 2, which is written already blocked. Muda
  // and Desfaz act on invoice 1, which posts first and is blocked later. The undoing of the denied
  // case sets T instead of N, so it also shows that an invoice with status T posts.
  const struct {
    const char* Caso;
    const char *Status, *Inibe;  // of the invoice
    int Natureza, Grade;
    const char* Muda;    // the change on the posting invoice 1 or its item 101
    const char* Desfaz;  // its undoing
  } Casos[] = {
      {"inibe lançamento", "N", "S", 1, 11, "update NOTAFISCALSAIDA set INIBELCTOESTOQUE = 'S'",
       "update NOTAFISCALSAIDA set INIBELCTOESTOQUE = 'N'"},
      {"cancelada", "C", "N", 1, 11, "update NOTAFISCALSAIDA set STATUSNOTA = 'C'",
       "update NOTAFISCALSAIDA set STATUSNOTA = 'N'"},
      {"denegada", "D", "N", 1, 11, "update NOTAFISCALSAIDA set STATUSNOTA = 'D'",
       "update NOTAFISCALSAIDA set STATUSNOTA = 'T'"},
      {"natureza sem operação", "N", "N", 3, 11, "update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 3",
       "update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 1"},
      {"produto sem controle", "N", "N", 1, 12, "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = 12",
       "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = 11"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new database for each case, because invoices 1 and 2 and their items use the same keys
    // every time.
    auto B = BancoDosDocumentos();
    NotaDeSaida(*B, 2, C.Status, C.Inibe);
    ItemDeSaida(*B, 201, 2, C.Natureza, C.Grade, "1");
    // Invoice 2 stays blocked for the rest of the case, so the later comparisons, which read all
    // documents, still expect only the line of item 101.
    EXPECT_EQ(MovimentosDosDocumentos(*B), "");

    NotaDeSaida(*B, 1);
    ItemDeSaida(*B, 101, 1, 1, 11, "2");
    const std::string Lancado = "S101 1 10 02/03/2027 1 1 11 1 2.000000 20.00\n";
    EXPECT_EQ(MovimentosDosDocumentos(*B), Lancado);
    // One condition serves both tables: a change to the invoice finds key 1 and a change to the
    // item finds key 101. Invoice 2 and item 201 match neither key and keep their state.
    Executa(B->Banco, {std::string(C.Muda) + " where PK = 1 or PK = 101"});
    EXPECT_EQ(MovimentosDosDocumentos(*B), "");
    Executa(B->Banco, {std::string(C.Desfaz) + " where PK = 1 or PK = 101"});
    // The whole line has to come back, with the same date, document, quantity and total. The key
    // of the movement is not compared here, so it may be a new one.
    EXPECT_EQ(MovimentosDosDocumentos(*B), Lancado);
  }
}

// Items written without a nature or with one of no stock operation post
// nothing; given a nature with an operation they post.
TEST(DocumentosEstoque, ItemSemOperacaoNaNaturezaLancaAoGanhala) {
  auto B = BancoDosDocumentos();
  NotaDeSaida(*B, 1);
  // Item 101 has nature 3, which names no operation, and item 102 below leaves the nature null.
  // The two ways of having no operation are tested together.
  ItemDeSaida(*B, 101, 1, 3, 11, "2");
  Executa(B->Banco, {"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
                     " QUANTIDADEITEM, VALORTOTAL) values (102, 1, 11, 1, 3, 30)"});
  EXPECT_EQ(MovimentosDosDocumentos(*B), "");
  // Only the nature changes, and both items post through operation 1 that nature 1 names. Item 102
  // has no stock quantity, so its 3 units come from the item quantity.
  Executa(B->Banco, {"update ITENSNOTAFISCALSAIDA set FK_NATUREZAFISCAL = 1 where FK_NOTAFISCALSAIDA = 1"});
  EXPECT_EQ(MovimentosDosDocumentos(*B),
            "S101 1 10 02/03/2027 1 1 11 1 2.000000 20.00\n"
            "S102 1 10 02/03/2027 1 1 11 1 3.000000 30.00\n");
}

// A changed item or header changes the movement in place; a deleted item or
// invoice takes its movement with it.
TEST(DocumentosEstoque, MudancaSubstituiEExclusaoRemove) {
  auto B = BancoDosDocumentos();
  NotaDeSaida(*B, 1);
  ItemDeSaida(*B, 101, 1, 1, 11, "2");
  ItemDeSaida(*B, 102, 1, 1, 13, "1");
  // The key of the movement is kept to tell, after the changes, whether the row was updated or was
  // deleted and inserted again.
  const std::string Chave = ValorDoEstoque(*B, "select PK from LANCAMENTOESTOQUE where FK_ITENSNOTAFISCALSAIDA = 101");

  // The first statement touches only item 101 and leaves its item quantity at 2, so the 5 in the
  // movement can only come from the stock quantity. The second touches only the header, yet the
  // new date and the number 77 have to reach the movements of both items.
  Executa(B->Banco, {"update ITENSNOTAFISCALSAIDA set QUANTIDADEESTOQUE = 5, VALORTOTAL = 55 where PK = 101",
                     "update NOTAFISCALSAIDA set DATAEMISSAO = '2027-03-04', CODIGONOTA = 77 where PK = 1"});
  EXPECT_EQ(MovimentosDosDocumentos(*B),
            "S101 1 10 04/03/2027 77 1 11 1 5.000000 55.00\n"
            "S102 1 10 04/03/2027 77 1 13 1 1.000000 10.00\n");
  // The same key means the movement row itself was changed, so anything that holds its key still
  // finds it.
  EXPECT_EQ(ValorDoEstoque(*B, "select PK from LANCAMENTOESTOQUE where FK_ITENSNOTAFISCALSAIDA = 101"), Chave);

  Executa(B->Banco, {"delete from ITENSNOTAFISCALSAIDA where PK = 101"});
  EXPECT_EQ(MovimentosDosDocumentos(*B), "S102 1 10 04/03/2027 77 1 13 1 1.000000 10.00\n");
  // Item 102 is still in the invoice when the header is deleted, so its movement has to go without
  // a delete of the item itself.
  Executa(B->Banco, {"delete from NOTAFISCALSAIDA where PK = 1"});
  EXPECT_EQ(MovimentosDosDocumentos(*B), "");
}

// Items of the three origins under the same key each keep their own
// movement: a change or a cancellation of one leaves the others as they were.
TEST(DocumentosEstoque, OrigensDeMesmaChaveTemCadaUmaOSeuMovimento) {
  auto B = BancoDosDocumentos();
  NotaDeSaida(*B, 1);
  ItemDeSaida(*B, 101, 1, 1, 11, "2");
  // The incoming item and the receipt item also take key 101, and their headers key 1 like the
  // invoice. A search for a movement by the bare number, without regard to which origin column
  // holds it, would hit the wrong row.
  Executa(B->Banco,
          {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
           " values (1, 1, 30, 500, '2027-03-01')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (101, 1, 2, 11, 1, 4, 40)",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO) values (1, 1, 10, 900,"
           " '2027-03-05')",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL)"
           " values (101, 1, 11, 1, 3, 45)"});
  const std::string Outras = "C101 1 10 05/03/2027 900 1 11 1 3.000000 45.00\n"
                             "E101 1 30 01/03/2027 500 2 11 1 4.000000 40.00\n";
  EXPECT_EQ(MovimentosDosDocumentos(*B), Outras + "S101 1 10 02/03/2027 1 1 11 1 2.000000 20.00\n");
  // The postings are kept with their running figures, because a change to the outgoing item also
  // moves the balances after it: 4 in on 01/03, 2 out on 02/03 and 3 out on 05/03 give 4, 2 and
  // -1.
  const std::string Postagens = PostagensDosDocumentos(*B);

  // With 5 units out the later balances become -1 and -4. Setting the item back to 2 has to bring
  // 2 and -1 again, so the comparison after the second update covers the recalculation of the
  // receipt's posting as well as the item's own.
  Executa(B->Banco, {"update ITENSNOTAFISCALSAIDA set QUANTIDADEESTOQUE = 5, VALORTOTAL = 50 where PK = 101"});
  EXPECT_EQ(MovimentosDosDocumentos(*B), Outras + "S101 1 10 02/03/2027 1 1 11 1 5.000000 50.00\n");
  Executa(B->Banco, {"update ITENSNOTAFISCALSAIDA set QUANTIDADEESTOQUE = 2, VALORTOTAL = 20 where PK = 101"});
  EXPECT_EQ(PostagensDosDocumentos(*B), Postagens);
  // Key 1 is also the key of the incoming invoice and of the receipt. Cancelling the outgoing
  // invoice removes the movement of its own item only.
  Executa(B->Banco, {"update NOTAFISCALSAIDA set STATUSNOTA = 'C' where PK = 1"});
  EXPECT_EQ(MovimentosDosDocumentos(*B), Outras);
}

// An incoming invoice posts with its stock's other party when set, else its
// supplier, on its posting date, else its issue date; a receipt posts
// through its company's counter operation until it is cancelled.
TEST(DocumentosEstoque, NotaEntradaECupomLancam) {
  auto B = BancoDosDocumentos();
  // Invoice 1 has a third party, 30, and a posting date of 03/03 beside its entity 10 and issue
  // date of 01/03; invoice 2 has neither, and no status. Item 301 uses nature 4, whose operation 3
  // enters stock 2. Receipt items carry no nature, so their operation comes from the counter
  // configuration of the company.
  Executa(B->Banco,
          {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESESTOQUETERC, CODIGONOTA,"
           " DATAEMISSAO, DATALANCAMENTO, STATUSNOTA) values (1, 1, 10, 30, 500, '2027-03-01', '2027-03-03', 'N')",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
           " values (2, 1, 10, 501, '2027-03-01')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (301, 1, 4, 11, 1, 4, 40)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (302, 2, 2, 11, 1, 6, 66)",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO) values (1, 1, 10, 900,"
           " '2027-03-05')",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL)"
           " values (401, 1, 11, 1, 2, 30)",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL)"
           " values (402, 1, 12, 1, 1, 5)"});
  // Item 301 shows entity 30 and 03/03, while item 302 falls back to entity 10 and 01/03. Item 402
  // has no line because variant 12 belongs to the product without stock control. Invoice 2 posts
  // although its status was never set.
  EXPECT_EQ(MovimentosDosDocumentos(*B),
            "C401 1 10 05/03/2027 900 1 11 1 2.000000 30.00\n"
            "E301 1 30 03/03/2027 500 3 11 1 4.000000 40.00\n"
            "E302 1 10 01/03/2027 501 2 11 1 6.000000 66.00\n");

  // Emptying the two preferred columns makes invoice 1 fall back to entity 10 and 01/03. The
  // receipt is cancelled by its cancellation date, not by a status as the invoices are.
  Executa(B->Banco, {"update NOTAFISCALENTRADA set FK_ENTIDADESESTOQUETERC = null, DATALANCAMENTO = null where PK = 1",
                     "update CUPOMFISCAL set DATACANCELAMENTO = '2027-03-05' where PK = 1"});
  EXPECT_EQ(MovimentosDosDocumentos(*B),
            "E301 1 10 01/03/2027 500 3 11 1 4.000000 40.00\n"
            "E302 1 10 01/03/2027 501 2 11 1 6.000000 66.00\n");
  // The order matters: the counter operation is emptied before the cancellation is undone, so the
  // receipt returns to a company that has no operation for it and posts nothing. Only item 301 is
  // left once invoice 2 is cancelled.
  Executa(B->Banco, {"update NOTAFISCALENTRADA set STATUSNOTA = 'C' where PK = 2",
                     "update CONFIGURACAOECF set FK_OPFISICAESTOQUEECF = null",
                     "update CUPOMFISCAL set DATACANCELAMENTO = null where PK = 1"});
  EXPECT_EQ(MovimentosDosDocumentos(*B), "E301 1 10 01/03/2027 500 3 11 1 4.000000 40.00\n");
}

// The batch's balance column follows its rows; the rows of a cancelled
// invoice stop counting in the view and in the column, and count again when
// it is restored.
TEST(DocumentosEstoque, SaldoDoLoteIgualAoDaVisao) {
  auto B = BancoDosDocumentos();
  // Item 301 brings in 10 units, split into 6 for batch 1 and 4 for batch 2.
  Executa(B->Banco,
          {"insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 11, 'L1')",
           "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (2, 1, 11, 'L2')",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
           " values (1, 1, 10, 500, '2027-03-01')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (301, 1, 2, 11, 1, 10, 100)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAENTRADA, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
           " values (1, 301, 1, 1, 'E', 6)",
           "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAENTRADA, FK_LOTEPRODUTO, FK_ESTOQUE, ENTRADASAIDA, QUANTIDADE)"
           " values (2, 301, 2, 1, 'E', 4)"});
  NotaDeSaida(*B, 1);
  ItemDeSaida(*B, 101, 1, 1, 11, "3");
  // Item 101 takes 3 units, 2 from batch 1 and 1 from batch 2. Row 4 names stock 2 while the entry
  // of batch 2 was in stock 1, so the balance column has to add up rows of different stocks.
  Executa(B->Banco, {"insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, FK_ESTOQUE,"
                     " ENTRADASAIDA, QUANTIDADE) values (3, 101, 1, 1, 'S', 2)",
                     "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, FK_ESTOQUE,"
                     " ENTRADASAIDA, QUANTIDADE) values (4, 101, 2, 2, 'S', 1)"});
  // Reads the stored column beside the total of the view for each batch. The view is summed
  // because a batch can have more than one row in it, and coalesce turns a batch with no row there
  // into 0.
  const char* const Saldos =
      "select L.PK, L.SALDO, coalesce((select sum(V.SALDO) from V_SALDOLOTEPRODUTO V where V.FK_LOTEPRODUTO = L.PK), 0)"
      " from LOTEPRODUTO L order by L.PK";
  // Batch 1 is 6 - 2 = 4 and batch 2 is 4 - 1 = 3, in the column and in the view alike.
  EXPECT_EQ(Linhas(B->Banco, Saldos), (TLinhas{{"1", "4.000000", "4.000000"}, {"2", "3.000000", "3.000000"}}));

  // The cases run one after the other on the same database, so their order counts. Blocking the
  // entry leaves only the exits, -2 and -1. Row 3 then goes to batch 2 with 5 units: batch 1 is 0
  // and batch 2 is -5 - 1 = -6. Deleting row 4 gives -5, and deleting the invoice takes row 3 with
  // it and gives 0.
  const struct {
    const char* Caso;
    const char* Comando;
    const char *Lote1, *Lote2;
  } Casos[] = {
      {"saída cancelada", "update NOTAFISCALSAIDA set STATUSNOTA = 'C' where PK = 1", "6.000000", "4.000000"},
      {"saída restaurada", "update NOTAFISCALSAIDA set STATUSNOTA = 'N' where PK = 1", "4.000000", "3.000000"},
      {"entrada inibida", "update NOTAFISCALENTRADA set INIBELCTOESTOQUE = 'S' where PK = 1", "-2.000000",
       "-1.000000"},
      {"linha mudada", "update MOVTOLOTEPRODUTO set FK_LOTEPRODUTO = 2, QUANTIDADE = 5 where PK = 3", "0.000000",
       "-6.000000"},
      {"linha excluída", "delete from MOVTOLOTEPRODUTO where PK = 4", "0.000000", "-5.000000"},
      {"nota excluída", "delete from NOTAFISCALSAIDA where PK = 1", "0.000000", "0.000000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Executa(B->Banco, {C.Comando});
    // The same figure is expected twice for each batch, first from the column and then from the
    // view, so either one falling behind fails the case.
    EXPECT_EQ(Linhas(B->Banco, Saldos), (TLinhas{{"1", C.Lote1, C.Lote1}, {"2", C.Lote2, C.Lote2}}));
  }
}

// Movements or postings deleted by hand come back the same from the
// reprocessing of the period or of the one document; documents of another
// company or outside the period are left alone.
TEST(DocumentosEstoque, ReprocessamentoRefazOsMesmosMovimentos) {
  auto B = BancoDosDocumentos();
  Executa(B->Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')"});
  NotaDeSaida(*B, 1);
  NotaDeSaida(*B, 2);
  NotaDeSaida(*B, 3);
  // Invoice 2 stays inside March, invoice 3 moves to April and invoice 4 belongs to company 2. A
  // reprocessing of March for company 1 therefore has just invoices 1 and 2 to work on.
  Executa(B->Banco,
          {"update NOTAFISCALSAIDA set DATAEMISSAO = '2027-03-03' where PK = 2",
           "update NOTAFISCALSAIDA set DATAEMISSAO = '2027-04-01' where PK = 3",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (4, 2, 4, '2027-03-02')"});
  ItemDeSaida(*B, 101, 1, 1, 11, "2");
  ItemDeSaida(*B, 102, 1, 1, 13, "3");
  ItemDeSaida(*B, 201, 2, 1, 11, "1");
  ItemDeSaida(*B, 301, 3, 1, 11, "4");
  ItemDeSaida(*B, 401, 4, 1, 11, "5");
  // The incoming invoice is issued on 27/02 and posted on 01/03. The later call for the single day
  // 01/03 finds it only if the period is compared with the posting date.
  Executa(B->Banco,
          {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, DATALANCAMENTO)"
           " values (1, 1, 10, 500, '2027-02-27', '2027-03-01')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
           " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (501, 1, 2, 11, 1, 6, 66)",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO) values (1, 1, 10, 900,"
           " '2027-03-05')",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL)"
           " values (601, 1, 11, 1, 2, 30)"});
  const std::string Movimentos = MovimentosDosDocumentos(*B);
  const std::string Postagens = PostagensDosDocumentos(*B);
  // Exits are valued at the running average cost, not at the sale price: 6 units for 66 give 11
  // each, so taking 2 leaves 4 worth 44. S401 shows -5 among the postings of variant 11 because
  // the balance of company 2 is kept apart. S301 goes to -3 at the last average, worth -33, while
  // variant 13 and company 2 have no entry and so no cost, and stay at 0.
  EXPECT_EQ(Postagens,
            "E501 1 11 01/03/2027 1 E 6.000000 6.000000 66.00 11.000000 11.000000\n"
            "S101 1 11 02/03/2027 1 S 2.000000 4.000000 44.00 11.000000 11.000000\n"
            "S401 1 11 02/03/2027 1 S 5.000000 -5.000000 0.00 0.000000 0.000000\n"
            "S201 1 11 03/03/2027 1 S 1.000000 3.000000 33.00 11.000000 11.000000\n"
            "C601 1 11 05/03/2027 1 S 2.000000 1.000000 11.00 11.000000 11.000000\n"
            "S301 1 11 01/04/2027 1 S 4.000000 -3.000000 -33.00 11.000000 11.000000\n"
            "S102 1 13 02/03/2027 1 S 3.000000 -3.000000 0.00 0.000000 0.000000\n");

  // The last argument picks the work: 0 takes the documents of the period, and a key takes that
  // one document, with null dates. The result counts documents and not items, so the period of the
  // outgoing invoices returns 2 for three items. Deleting movements and deleting only their
  // postings are separate cases, since the second leaves the movement in place.
  const struct {
    const char* Caso;
    const char* Apaga;  // the rows deleted by hand
    const char* Procedimento;
    const char* Resultado;
  } Casos[] = {
      {"movimentos das saídas do período",
       "delete from LANCAMENTOESTOQUE where FK_ITENSNOTAFISCALSAIDA in (101, 102, 201)",
       "P_REPROCESSAESTOQUENFSAIDA(1, '2027-03-01', '2027-03-31', 0)", "2"},
      {"postagens das saídas do período",
       "delete from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE in (select PK from LANCAMENTOESTOQUE"
       " where FK_ITENSNOTAFISCALSAIDA in (101, 102, 201))",
       "P_REPROCESSAESTOQUENFSAIDA(1, '2027-03-01', '2027-03-31', 0)", "2"},
      {"movimentos de uma saída", "delete from LANCAMENTOESTOQUE where FK_ITENSNOTAFISCALSAIDA in (101, 102)",
       "P_REPROCESSAESTOQUENFSAIDA(1, null, null, 1)", "1"},
      {"postagens de uma saída",
       "delete from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE in (select PK from LANCAMENTOESTOQUE"
       " where FK_ITENSNOTAFISCALSAIDA in (101, 102))",
       "P_REPROCESSAESTOQUENFSAIDA(1, null, null, 1)", "1"},
      {"entradas do período", "delete from LANCAMENTOESTOQUE where FK_ITENSNOTAENTRADA is not null",
       "P_REPROCESSAESTOQUENFENTRADA(1, '2027-03-01', '2027-03-01', 0)", "1"},
      {"postagens de uma entrada",
       "delete from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE in (select PK from LANCAMENTOESTOQUE"
       " where FK_ITENSNOTAENTRADA is not null)",
       "P_REPROCESSAESTOQUENFENTRADA(1, null, null, 1)", "1"},
      {"cupons do período", "delete from LANCAMENTOESTOQUE where FK_ITENSCUPOMFISCAL is not null",
       "P_REPROCESSAESTOQUECUPOM(1, '2027-03-01', '2027-03-31', 0)", "1"},
      {"um cupom", "delete from LANCAMENTOESTOQUE where FK_ITENSCUPOMFISCAL is not null",
       "P_REPROCESSAESTOQUECUPOM(1, null, null, 1)", "1"},
      {"documento de outra empresa", "", "P_REPROCESSAESTOQUENFSAIDA(1, null, null, 4)", "0"},
  };
  // All cases use one database, so each must bring back the full state before the next deletes
  // from it. A failure in one case can make the following ones fail too.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // An empty Apaga means that nothing is deleted. Otherwise the check that the postings changed
    // proves the deletion took effect; without it, the comparisons below could pass even if the
    // procedure did nothing.
    if (*C.Apaga) {
      Executa(B->Banco, {C.Apaga});
      EXPECT_NE(PostagensDosDocumentos(*B), Postagens);
    }
    // Selecting from the procedure is what runs it, so this line has to come before the two
    // comparisons. They cover all documents, and so also show that invoices 3 and 4 were neither
    // changed nor posted twice.
    EXPECT_EQ(ValorDoEstoque(*B, std::string("select IRESULT from ") + C.Procedimento), C.Resultado);
    EXPECT_EQ(MovimentosDosDocumentos(*B), Movimentos);
    EXPECT_EQ(PostagensDosDocumentos(*B), Postagens);
  }
}

namespace {

// A movement of Quantidade units of the variant through the operation.
void LancaNoEstoque(TBancoTeste& B, int Grade, int Operacao, const std::string& Data, const std::string& Quantidade,
           const std::string& Valor, int Entidade = 0) {
  // No key is given, so the database has to supply it. Entidade 0 is written as null, meaning no
  // entity. None of the origin columns is filled, so these movements do not appear in
  // MovimentosDosDocumentos.
  Executa(B.Banco, {"insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
                    " FK_UNIDADEMEDIDA, DATALANCAMENTO, INVENTARIO, QUANTIDADE, VALORTOTAL) values (1, " +
                    (Entidade ? std::to_string(Entidade) : std::string("null")) + ", " + std::to_string(Grade) + ", " +
                    std::to_string(Operacao) + ", 1, '" + Data + "', 'N', " + Quantidade + ", " + Valor + ")"});
}

// The balance of each variant in the stock up to the date, with the entity
// when it is not 0: "variant:balance" in variant order.
std::string SaldosNoEstoque(TBancoTeste& B, int Estoque, const std::string& Data, int Entidade = 0) {
  std::string R;
  // The balance is added up from the postings, entries less exits, and does not rely on the stored
  // running figures. Variants without postings still appear, with 0. nullif turns entity 0 into
  // null, and "is not distinct from" lets that null match postings with no third party, where a
  // plain = would match none. The company is not part of the filter.
  for (const auto& L :
       Linhas(B.Banco,
              "select G.PK, coalesce((select sum(iif(M.TIPOENTRADASAIDA = 'E', M.QUANTIDADE, -M.QUANTIDADE))"
              " from MOVIMENTOESTOQUE M where M.FK_GRADEPRODUTO = G.PK and M.FK_ESTOQUE = :E and M.DATALANCAMENTO <= :D"
              " and M.FK_ENTIDADESTERCEIROS is not distinct from nullif(:T, 0)), 0) from GRADEPRODUTO G order by G.PK",
              {I(Estoque), T(Data), I(Entidade)}))
    R += (R.empty() ? "" : " ") + L.at(0) + ":" + L.at(1);
  return R;
}

}  // namespace

// Zeroing posts one inventory movement per selected variant with a balance
// at the date, through the exit operation for a positive balance and the
// entry operation for a negative one, and nothing for balances already 0,
// later movements or variants the filters leave out.
TEST(DocumentosEstoque, ZeramentoDeixaOsSaldosSelecionadosEmZero) {
  // The arguments run entity, stock, entry operation, exit operation and brand, then two zeros,
  // the date, the family and the choice of active (S), inactive (N) or both (T). An expected
  // movement reads variant:operation:quantity, and its quantity is positive in either direction.
  // An empty SaldosDepois skips the balance check.
  const struct {
    const char* Caso;
    const char* Chamada;  // the arguments after company and group
    const char* Movimentos;
    const char* SaldosDepois;
  } Casos[] = {
      {"família A, ativos", "0, 1, 2, 1, 0, 0, 0, '2027-03-05', 'A', 'S'", "11:1:5.000000 13:2:3.000000",
       "11:0.000000 12:0.000000 13:0.000000 14:4.000000"},
      {"todos, da marca", "0, 1, 2, 1, 5, 0, 0, '2027-03-05', '', 'T'", "13:2:3.000000",
       "11:5.000000 12:0.000000 13:0.000000 14:4.000000"},
      {"inativos", "0, 1, 2, 1, 0, 0, 0, '2027-03-05', '', 'N'", "14:1:4.000000",
       "11:5.000000 12:0.000000 13:-3.000000 14:0.000000"},
      {"antes dos movimentos", "0, 1, 2, 1, 0, 0, 0, '2027-02-28', '', 'T'", "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto B = BancoDosDocumentos();
    // At 05/03 variant 11 has 5, variant 13 has -3 and variant 14 has 4. The 7 units of 09/03 lie
    // after the date and must not count: with them, variant 11 would be zeroed by 12 instead of 5.
    LancaNoEstoque(*B, 11, 2, "2027-03-01", "5", "50");
    LancaNoEstoque(*B, 11, 2, "2027-03-09", "7", "70");
    LancaNoEstoque(*B, 13, 1, "2027-03-02", "3", "0");
    LancaNoEstoque(*B, 14, 2, "2027-03-03", "4", "40");
    // The highest key before the call separates the movements of the zeroing from the four above,
    // which relies on new movements getting higher keys.
    const std::string Ultimo = ValorDoEstoque(*B, "select max(PK) from LANCAMENTOESTOQUE");
    const std::string IPK =
        ValorDoEstoque(*B, std::string("select IPK from P_ZERAESTOQUE(1, 1, ") + C.Chamada + ")");
    std::string Criados;
    for (const auto& L : Linhas(B->Banco,
                                "select FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, QUANTIDADE, DOCUMENTO, INVENTARIO,"
                                " VALORTOTAL, DATALANCAMENTO, FK_UNIDADEMEDIDA from LANCAMENTOESTOQUE where PK > :P order by PK",
                                {I(std::stoi(Ultimo))})) {
      // Variant 11 with 5 gives "11:1:5.000000", out through operation 1, and variant 13 with -3
      // gives "13:2:3.000000", in through operation 2.
      Criados += (Criados.empty() ? "" : " ") + L.at(0) + ":" + L.at(1) + ":" + L.at(2);
      EXPECT_EQ(L.at(3) + " " + L.at(4) + " " + L.at(5) + " " + L.at(7), "Zeramento S 0.00 1");
      EXPECT_EQ(L.at(6), "05/03/2027");
    }
    EXPECT_EQ(Criados, C.Movimentos);
    // The procedure returns the key of the last movement it created, or 0 when it created none, as
    // in the case dated before the first movement.
    EXPECT_EQ(IPK, Criados.empty() ? "0" : ValorDoEstoque(*B, "select max(PK) from LANCAMENTOESTOQUE"));
    if (*C.SaldosDepois) {
      EXPECT_EQ(SaldosNoEstoque(*B, 1, "2027-03-05"), C.SaldosDepois);
    }
  }
}

// In a stock of other parties' goods the balance zeroed is the one with the
// given entity; another entity's balance stays.
TEST(DocumentosEstoque, ZeramentoDeTerceirosPorEntidade) {
  auto B = BancoDosDocumentos();
  LancaNoEstoque(*B, 11, 3, "2027-03-01", "5", "50", 30);
  LancaNoEstoque(*B, 11, 3, "2027-03-01", "2", "20", 10);
  // Entity 30 has 5 units in stock 2 and entity 10 has 2. The call names entity 30 with entry
  // operation 3 and exit operation 4, the pair that works on stock 2. A result other than 0 says
  // that a movement was created.
  EXPECT_NE(ValorDoEstoque(*B, "select IPK from P_ZERAESTOQUE(1, 1, 30, 2, 3, 4, 0, 0, 0, '2027-03-05', 'A', 'S')"), "0");
  EXPECT_EQ(SaldosNoEstoque(*B, 2, "2027-03-05", 30), "11:0.000000 12:0.000000 13:0.000000 14:0.000000");
  EXPECT_EQ(SaldosNoEstoque(*B, 2, "2027-03-05", 10), "11:2.000000 12:0.000000 13:0.000000 14:0.000000");
}

// The stock and the operations must be the company's or its group's, and a
// stock of other parties' goods needs its entity; refused, nothing is posted.
TEST(DocumentosEstoque, ZeramentoRecusaOQueNaoEDaEmpresa) {
  auto B = BancoDosDocumentos();
  // Stock 3 and operation 5 belong to company 2, which is in group 2, so neither company 1 nor its
  // group can claim them.
  Executa(
      B->Banco,
      {"insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
       "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (3, 2, 1, 3, 'OUTRA')",
       "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
       " values (5, 2, 5, 'S', 3)"});
  // This single movement gives the zeroing a balance of 5 to act on in stock 1, and it makes the
  // count of 1 after each case mean that nothing was added.
  LancaNoEstoque(*B, 11, 2, "2027-03-01", "5", "50");
  // The arguments run company, group, entity, stock, entry operation and exit operation. The
  // second case passes group 2 along with company 1, and is refused all the same: naming a group
  // does not open its stocks to a company outside it. The last case has valid stock and operations
  // and lacks only the entity, which is 0.
  const struct {
    const char* Caso;
    const char* Chamada;
    const char* Mensagem;
  } Casos[] = {
      {"estoque de outra empresa", "1, 1, 0, 3, 2, 1", "Estoque não encontrado nesta empresa."},
      {"grupo de outra empresa", "1, 2, 0, 3, 2, 1", "Estoque não encontrado nesta empresa."},
      {"operação de outra empresa", "1, 1, 0, 1, 2, 5", "Operação de estoque não encontrada nesta empresa."},
      {"terceiros sem entidade", "1, 1, 0, 2, 3, 4", "Informe a entidade do estoque de terceiros."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Reaching ADD_FAILURE means the call was accepted. Only the database error is caught, so an
    // exception of another type still fails the test. The message is searched for inside the text,
    // because the error may carry more around it.
    try {
      Linhas(B->Banco, std::string("select IPK from P_ZERAESTOQUE(") + C.Chamada + ", 0, 0, 0, '2027-03-05', '', 'T')");
      ADD_FAILURE() << "zeroed";
    } catch (const EKvErroBanco& E) {
      EXPECT_NE(std::string(E.what()).find(C.Mensagem), std::string::npos) << E.what();
    }
    EXPECT_EQ(ValorDoEstoque(*B, "select count(*) from LANCAMENTOESTOQUE"), "1");
  }
}

// The transfer names the destination in every movement of the origin; asked
// to delete an origin still named by an invoice item it changes nothing.
TEST(DocumentosEstoque, TransferenciaDeMovimentoDoProduto) {
  auto B = BancoDosDocumentos();
  // Together with the invoice item below, variant 13 gets three movements: 5 in, 2 out and 1 out,
  // a balance of 2. Two have no document and one belongs to item 101, so the transfer has to
  // handle both kinds.
  Executa(B->Banco,
          {"insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
           " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (1, 13, 2, 1, '2027-03-01', 5, 50)",
           "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
           " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (1, 13, 1, 1, '2027-03-02', 2, 0)"});
  NotaDeSaida(*B, 1);
  ItemDeSaida(*B, 101, 1, 1, 13, "1");
  // Lists the variant of every movement in key order, so one text shows how many movements there
  // are and which variant each one names.
  const char* const Grades =
      "select list(FK_GRADEPRODUTOS) from (select FK_GRADEPRODUTOS from LANCAMENTOESTOQUE order by PK)";
  EXPECT_EQ(ValorDoEstoque(*B, Grades), "13,13,13");

  // The S asks for the origin to be deleted after the transfer, and item 101 still names variant
  // 13. The refusal has to undo the transfer as well: the checks below expect the three movements,
  // the variant and the balance of 2 unchanged.
  try {
    Linhas(B->Banco, "select IRESULT from PROC_TRANSFEREMOVIMENTOPRODUTO(13, 11, 'S')");
    ADD_FAILURE() << "a variant still named by an invoice item was deleted";
  } catch (const EKvErroBanco&) {
  }
  EXPECT_EQ(ValorDoEstoque(*B, Grades), "13,13,13");
  EXPECT_EQ(ValorDoEstoque(*B, "select count(*) from GRADEPRODUTO where PK = 13"), "1");
  EXPECT_EQ(SaldosNoEstoque(*B, 1, "2027-03-31"), "11:0.000000 12:0.000000 13:2.000000 14:0.000000");

  // With N the origin is kept, and the result is the number of movements transferred. The movement
  // of the invoice item goes along too, and the whole balance of 2 passes from variant 13 to
  // variant 11.
  EXPECT_EQ(ValorDoEstoque(*B, "select IRESULT from PROC_TRANSFEREMOVIMENTOPRODUTO(13, 11, 'N')"), "3");
  EXPECT_EQ(ValorDoEstoque(*B, Grades), "11,11,11");
  EXPECT_EQ(SaldosNoEstoque(*B, 1, "2027-03-31"), "11:2.000000 12:0.000000 13:0.000000 14:0.000000");
  EXPECT_EQ(ValorDoEstoque(*B, "select count(*) from GRADEPRODUTO where PK = 13"), "1");

  try {
    // A variant cannot be transferred to itself, even when the origin is to be kept.
    Linhas(B->Banco, "select IRESULT from PROC_TRANSFEREMOVIMENTOPRODUTO(11, 11, 'N')");
    ADD_FAILURE() << "origin equal to destination";
  } catch (const EKvErroBanco& E) {
    EXPECT_NE(std::string(E.what()).find("Produto Origem igual ao Produto Destino"), std::string::npos) << E.what();
  }
}

namespace {

// Under operations refusing a negative balance, an origin whose entry moves
// before its exit is moved whole: the destination's running figures count
// the three movements in date order.
TEST(DocumentosEstoque, TransferenciaNaoPassaPorSaldoNegativo) {
  auto B = BancoDosDocumentos();
  // No where clause, so all four operations refuse negative balances. It has to run before the
  // movements are entered, so that the entries and the transfer alike are held to the rule.
  Executa(B->Banco, {"update OPFISICAESTOQUE set PERMITENEGATPRIMEIRO = 'N'"});
  // Variant 13 gets 5 in and then 3 out, while variant 11 has only 2 units in, on 03/03. If the
  // exit of 02/03 reached variant 11 before the entry of 01/03, the balance there would be -3 and
  // the operation would refuse it.
  LancaNoEstoque(*B, 13, 2, "2027-03-01", "5", "50");
  LancaNoEstoque(*B, 13, 1, "2027-03-02", "3", "0");
  LancaNoEstoque(*B, 11, 2, "2027-03-03", "2", "40");
  EXPECT_EQ(ValorDoEstoque(*B, "select IRESULT from PROC_TRANSFEREMOVIMENTOPRODUTO(13, 11, 'N')"), "2");
  // The figures are worked out again over the merged dates. 5 units for 50 cost 10 each; taking 3
  // leaves 2 worth 20, although the exit was entered with a total of 0. The 2 units for 40 that
  // variant 11 already had then make 4 worth 60, an average of 15 instead of the 20 they cost
  // alone.
  EXPECT_EQ(Linhas(B->Banco,
                   "select DATALANCAMENTO, SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO from MOVIMENTOESTOQUE"
                   " where FK_GRADEPRODUTO = 11 order by DATALANCAMENTO"),
            (TLinhas{{"01/03/2027", "5.000000", "50.00", "10.000000"},
                     {"02/03/2027", "2.000000", "20.00", "10.000000"},
                     {"03/03/2027", "4.000000", "60.00", "15.000000"}}));
  // No posting may stay behind under the origin, or the same units would count in both variants.
  EXPECT_EQ(ValorDoEstoque(*B, "select count(*) from MOVIMENTOESTOQUE where FK_GRADEPRODUTO = 13"), "0");
}

}  // namespace
