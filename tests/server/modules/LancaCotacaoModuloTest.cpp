// The supplier offer entry's module on a real database: the answer's nest
// level by level, the columns its saves write, and the quotation's items
// offered to a supplier, only those of the products he supplies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Checks the quotation answer module in two ways: its definition against the database's columns,
// and its queries against seeded rows. The first test takes the nest's two levels, the answer and
// its offered items, and compares the fields each one writes or only reads, then the exact text of
// the updates. The second fills a database with one quotation and two suppliers and reads three of
// the module's queries by supplier or by answer. This helper joins the rows read with a space, so
// a whole result is compared as one text and no rows give an empty one.
std::string LinhasDaResposta(const std::vector<std::string>& Linhas) {
  std::string R;
  for (const std::string& L : Linhas) R += (R.empty() ? "" : " ") + L;
  return R;
}

}  // namespace

TEST(LancaCotacao, CamposDoPacoteEColunasGravadas) {
  TBancoTeste B(BancoModelo());
  const struct {
    const char* Query;
    const char* Tabela;
    const char* Escritas;
    const char* SoLeitura;
    const char* Mestre;
  } Niveis[] = {
      {"QFornecedorCotacao", "FORNECEDORCOTACAO",
       "Pk FK_Cotacao FK_Entidades FK_CondicaoPagamento FK_EntidadesContato NumeroOrcamento Contato Observacao "
       "DataValidade",
       "Fornecedor DescricaoCondicaoPagamento", ""},
      {"QItensFornecedorCotacao", "ITENSFORNECEDORCOTACAO",
       "Pk FK_ItensCotacao FK_FornecedorCotacao FK_StatusCotacao Quantidade ValorUnitario AliquotaIpi ValorTotal "
       "QuantidadeAprovada Observacao",
       "CodigoItem DescricaoProduto QtdeItemCotacao ObsItemCotacao CodigoProduto", "QFornecedorCotacao"},
  };
  // An empty Mestre marks the top of the nest; the items' level must name the answer's query as
  // its master. The trace puts the query's name in any failure of the loop.
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDmLancaCotacao", N.Query);
    EXPECT_EQ(D.Transacao, "TrLancaCotacao");
    EXPECT_EQ(D.Mestre, N.Mestre);
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  const DefinicaoModulo& M = *CatalogoModulos().Procura("TRDmLancaCotacao");
  // An assertion that stops the test, since the two lines below index the updates by position.
  ASSERT_EQ(M.Atualizacoes.size(), 2u);
  // Compared as exact text, so the order of the columns counts too. FK_COTACAO and FK_ENTIDADES
  // are among the level's written fields but not in this set list: changing an answer can't move
  // it to another quotation or supplier.
  EXPECT_EQ(M.Atualizacoes[0].Altera,
            "update FORNECEDORCOTACAO set FK_CONDICAOPAGAMENTO = :FK_CONDICAOPAGAMENTO,"
            " FK_ENTIDADESCONTATO = :FK_ENTIDADESCONTATO, NUMEROORCAMENTO = :NUMEROORCAMENTO, CONTATO = :CONTATO,"
            " OBSERVACAO = :OBSERVACAO, DATAVALIDADE = :DATAVALIDADE where PK = :OLD_PK");
  // The links to the quotation's item and to the answer stay out of the set list here as well, and
  // so does QUANTIDADEAPROVADA: an edit of the offer doesn't write the approved quantity.
  EXPECT_EQ(M.Atualizacoes[1].Altera,
            "update ITENSFORNECEDORCOTACAO set FK_STATUSCOTACAO = :FK_STATUSCOTACAO, QUANTIDADE = :QUANTIDADE,"
            " VALORUNITARIO = :VALORUNITARIO, ALIQUOTAIPI = :ALIQUOTAIPI, VALORTOTAL = :VALORTOTAL,"
            " OBSERVACAO = :OBSERVACAO where PK = :OLD_PK");
}

// Quotation 1 asks for products 1 and 2; supplier 10 supplies only product
// 1, supplier 11 both; each answers with his own row and offers.
TEST(LancaCotacao, RespostaEItensDoFornecedor) {
  TBancoTeste B(CopiaBancoModelo());
  // Parents go in before the rows that name them. Company 1, user 1 and the statuses 2 and 3 are
  // not inserted here. The offers of answer 22 are keyed against the order of the items, 32 for
  // item 2 and 33 for item 1, so that an order by key and one by item give different results.
  Executa(B.Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (10, 10, 'ACO NORTE', 'S')",
           "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (11, 11, 'BRASIL FIXADORES', 'S')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'P2', 'PORCA')",
           "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA,"
           " ALIQUOTAIPI) values (1, 1, 10, 25, 2.5, 10)",
           "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA,"
           " ALIQUOTAIPI) values (2, 1, 11, 0, 2.6, 5)",
           "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, MINIMOFORNECIDO, PRECOULTIMACOMPRA,"
           " ALIQUOTAIPI) values (3, 2, 11, 0, 0.4, 0)",
           "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO) values (1, 1, 1, 1)",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
           " values (1, 1, 1, 1, 'PARAFUSO', 10)",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
           " values (2, 1, 2, 2, 'PORCA', 4)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, NUMEROORCAMENTO) values (21, 1, 10, 'A7')",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, NUMEROORCAMENTO) values (22, 1, 11, 'B9')",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO)"
           " values (31, 1, 21, 2)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO)"
           " values (32, 2, 22, 2)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO)"
           " values (33, 1, 22, 3)"});
  // Price and rate are the supplier's own, from FORNECEDORPRODUTO. The texts expected also fix the
  // decimals: 2.5 reads as 2.500000 and a rate of 10 as 10.00.
  const auto Itens = [&](int Fornecedor) {
    return LinhasDaResposta(LeQueryDoModulo(B.Banco, "TRDmLancaCotacao", "QItensCotacao",
                                            {{"iFK_Cotacao", I(1)}, {"iFK_Entidades", I(Fornecedor)}},
                                            {"PK", "CODIGOPRODUTO", "PRECOULTIMACOMPRA", "ALIQUOTAIPI"}));
  };
  EXPECT_EQ(Itens(10), "1|P1|2.500000|10.00");
  EXPECT_EQ(Itens(11), "1|P1|2.600000|5.00 2|P2|0.400000|0.00");
  // Supplier 12 has no product linked to him, so the quotation's items are left out altogether
  // instead of coming without a price.
  EXPECT_EQ(Itens(12), "");
  // Takes the quotation and the supplier, not the answer's key; FORNECEDOR is the name held in
  // ENTIDADES.
  const auto Resposta = [&](int Fornecedor) {
    return LinhasDaResposta(LeQueryDoModulo(B.Banco, "TRDmLancaCotacao", "QFornecedorCotacao",
                                            {{"iFK_Cotacao", I(1)}, {"iFK_Entidades", I(Fornecedor)}},
                                            {"PK", "NUMEROORCAMENTO", "FORNECEDOR"}));
  };
  EXPECT_EQ(Resposta(10), "21|A7|ACO NORTE");
  EXPECT_EQ(Resposta(11), "22|B9|BRASIL FIXADORES");
  // Pk here is the key of the answer, the master, and not of an offer. The offers were inserted
  // without a quantity, so the 10 and the 4 expected can only come from the quotation's items.
  const auto Ofertas = [&](int Resposta) {
    return LinhasDaResposta(LeQueryDoModulo(B.Banco, "TRDmLancaCotacao", "QItensFornecedorCotacao",
                                            {{"Pk", I(Resposta)}},
                                            {"PK", "CODIGOITEM", "CODIGOPRODUTO", "QTDEITEMCOTACAO"}));
  };
  // Offer 33 is for the same item 1 but belongs to answer 22, so it must not show here.
  EXPECT_EQ(Ofertas(21), "31|1|P1|10.000000");
  // Item 1 comes before item 2 although its offer has the higher key: the rows follow the item's
  // code.
  EXPECT_EQ(Ofertas(22), "33|1|P1|10.000000 32|2|P2|4.000000");
}
