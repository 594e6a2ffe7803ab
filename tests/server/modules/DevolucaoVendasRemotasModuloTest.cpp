// The modules no screen opens, on a real database: the outgoing invoice
// items still open for return (the quantity less the absolute sum returned,
// never a fully returned item nor an item of a cancelled or denied invoice),
// the company's sales orders a seller takes part in and a supplier's
// answers waiting in no quotation request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Puts all the rows on one line with a space between them, so a whole result compares as a single
// string and no rows compare as "". Values may hold spaces themselves, so the bars between columns
// are what tells the fields apart.
std::string JuntasRemotas(const std::vector<std::string>& Linhas) {
  std::string R;
  for (const std::string& L : Linhas) R += (R.empty() ? "" : " ") + L;
  return R;
}

}  // namespace

// Invoice 1 of customer 10: item 11 of 10 never returned, 12 of 10 returned
// 4 (stored as -4) and 1, 13 of 5 returned whole; invoice 2 cancelled,
// 3 denied, 4 of company 2.
TEST(DevolucaoNFSaida, ItensAindaADevolver) {
  // The three returned rows cover the cases of the balance: item 11 has none, item 12 has two with
  // opposite signs and item 13 has one equal to its whole quantity.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (10, 10, 'MARIA', 'S')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (1, 1, 10, 101)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, STATUSNOTA) values (2, 1, 10, 102, 'C')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, STATUSNOTA) values (3, 1, 10, 103, 'D')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (4, 2, 10, 104)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (11, 1, 10)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (12, 1, 10)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (13, 1, 5)",
           "insert into ITENSDEVOLVIDOSNFENTRADA (PK, FK_ITENSNOTASAIDA, QUANTIDADE) values (1, 12, -4)",
           "insert into ITENSDEVOLVIDOSNFENTRADA (PK, FK_ITENSNOTASAIDA, QUANTIDADE) values (2, 12, 1)",
           "insert into ITENSDEVOLVIDOSNFENTRADA (PK, FK_ITENSNOTASAIDA, QUANTIDADE) values (3, 13, 5)"});
  // Customer 10 is fixed, so only the invoice key and the company vary. Key 0 asks for every
  // invoice still open for return.
  const auto Notas = [&](int Pk, int Empresa) {
    return JuntasRemotas(LeQueryDoModulo(B.Banco, "TRDMDevolucaoNFSaida", "QNotas",
                                         {{"Pk", I(Pk)}, {"FK_EMPRESAS", I(Empresa)}, {"FK_ENTIDADES", I(10)}},
                                         {"PK", "CODIGONOTA", "CODIGOCLIENTE", "NOMECLIENTE"}));
  };
  // Only invoice 1 remains for company 1, because 2 has status C, 3 has status D and 4 belongs to
  // company 2.
  EXPECT_EQ(Notas(0, 1), "1|101|10|MARIA");
  // Naming the invoice by its key doesn't get round the filters: the cancelled one stays hidden,
  // and so does invoice 4 when asked for from company 1.
  EXPECT_EQ(Notas(2, 1), "");
  EXPECT_EQ(Notas(4, 1), "");
  EXPECT_EQ(Notas(0, 2), "4|104|10|MARIA");
  // Item 12 keeps 10 - (4 + 1) = 5. Adding the stored signs would give -3, and even its absolute
  // value would leave 7, so each row's quantity has to be made positive before the sum. Item 11
  // has no returned rows and must still count as 0 returned, not as null, to keep its 10. Item 13
  // comes to 5 - 5 = 0 and drops out. Quantities come here with a point and six decimals.
  EXPECT_EQ(JuntasRemotas(LeQueryDoModulo(B.Banco, "TRDMDevolucaoNFSaida", "QItensNota", {{"Pk", I(1)}},
                                          {"PK", "QUANTIDADE"})),
            "11|10.000000 12|5.000000");
}

// Orders 1 (seller 5), 2 (seller 6) and 3 (both) of company 1, 4 of
// company 2 (seller 5).
TEST(IntegracaoVendasRemotas, PedidosDoVendedorNaEmpresa) {
  // Order 3 is given two sellers, with seller 6 stored before seller 5, to show that an order is
  // found through any of its sellers and appears once for each. Only order 1 has a situation, so
  // the others also test that an order without one is still listed.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (5, 5, 'ANA')",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (6, 6, 'RUI')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO) values (1, 1, 11, 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (2, 1, 12)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (3, 1, 13)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (4, 2, 14)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 5)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 2, 6)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 3, 6)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (4, 3, 5)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (5, 4, 5)"});
  // Company and seller are both needed to select an order; the lambda varies the two, and the
  // result shows the order number with the description of its situation.
  const auto Pedidos = [&](int Empresa, int Vendedor) {
    return JuntasRemotas(LeQueryDoModulo(B.Banco, "TRDmIntegracaoVendasRemotas", "QSelecaoPedidos",
                                         {{"FK_Empresas", I(Empresa)}, {"Fk_Vendedor", I(Vendedor)}},
                                         {"NUMEROPEDIDOVENDA", "DESCRICAOSITUACAO"}));
  };
  // "Em Aberto" holds a space, so this reads as two rows: 11 with "Em Aberto" and 13 with null.
  // Order 4 has the same seller but is company 2's.
  EXPECT_EQ(Pedidos(1, 5), "11|Em Aberto 13|null");
  // Order 3 comes back here as well, because seller 6 takes part in it too.
  EXPECT_EQ(Pedidos(1, 6), "12|null 13|null");
  EXPECT_EQ(Pedidos(2, 5), "14|null");
  // Seller 6 has orders, but none in company 2, so the seller alone isn't enough.
  EXPECT_EQ(Pedidos(2, 6), "");
}

// Supplier 10's waiting answers in no request of company 1: answer 21;
// 22 is in a request, 23 answered (situation 2), 24 of company 2, 25 of
// supplier 11.
TEST(GeraSolicitacaoOrcamento, RespostasAguardandoSemSolicitacao) {
  // Answers 21, 22, 23 and 25 are all on quotation 1. Besides the key, 22 differs from 21 only by
  // its request, 23 only by its situation and 25 only by its supplier, so if one of those filters
  // were lost, exactly that answer would appear as an extra row.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into SITUACAOFORNECEDORCOTACAO (PK, DESCRICAO) values (2, 'Respondido')",
           "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (10, 10, 'ACO NORTE', 'S')",
           "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (11, 11, 'OUTRO', 'S')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DESCRICAOPRODUTO) values (1, 1, 7, 1, 'PARAFUSO')",
           "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (2, 2, 8)",
           "insert into SOLICITACAOORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (1, 1, 10, 1)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (21, 1, 10, 1)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO,"
           " FK_SOLICITACAOORCAMENTO) values (22, 1, 10, 1, 1)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (23, 1, 10, 2)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (24, 2, 10, 1)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (25, 1, 11, 1)"});
  // CODIGO is the quotation's code, 7, while PK is the answer's key, 21. The row also shows the
  // product's code and description, which the answer reaches through its quotation.
  EXPECT_EQ(JuntasRemotas(LeQueryDoModulo(B.Banco, "TRDmGeraSolicitacaoOrcamento", "qProdutosACotar",
                                          {{"FK_ENTIDADES", I(10)}, {"FK_EMPRESAS", I(1)}},
                                          {"CODIGO", "PK", "CODIGOPRODUTO", "DESCRICAOPRODUTO"})),
            "7|21|P1|PARAFUSO");
}

// The quotation requests' levels: what each writes and shows; the payment
// plan read and written by its answer's key.
TEST(CadSolicitacaoOrcamento, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // QFornecedorCotacao and QOrcamentoCotado both write FORNECEDORCOTACAO but not the same columns:
  // the first has QuantidadeAprovada and Observacao, the second FK_Cotacao, the payment condition,
  // the contact, the validity date and the number of instalments. Delivery dates and payment plan
  // hang from QOrcamentoCotado, so their master isn't the request. Here Mestre is the last member
  // of each entry, after the field lists.
  const struct {
    const char *Query, *Tabela, *Escritas, *SoLeitura, *Mestre;
  } Niveis[] = {
      {"QSolicitacaoOrcamento", "SOLICITACAOORCAMENTO",
       "Pk FK_Empresas FK_Entidades Codigo Data SeuNumero Contato DataValidade Fk_CondicaoPagamento NumeroParcelas "
       "Observacao Fk_Usuarios",
       "NomeUsuario Nome", ""},
      {"QFornecedorCotacao", "FORNECEDORCOTACAO",
       "FK_SolicitacaoOrcamento FK_SituacaoFornecedorCotacao Pk ValorUnitario Quantidade ValorTotal AliquotaIpi "
       "QuantidadeAprovada Observacao",
       "Codigo QtdeCotada DataEmissao DescricaoProduto CodigoUnidade CodigoProduto SituacaoFornecedorCotacao "
       "DescricaoCentroCusto",
       "QSolicitacaoOrcamento"},
      {"QOrcamentoCotado", "FORNECEDORCOTACAO",
       "FK_SolicitacaoOrcamento FK_SituacaoFornecedorCotacao Pk FK_Cotacao ValorUnitario Fk_CondicaoPagamento "
       "Quantidade ValorTotal AliquotaIpi Contato DataValidade NumeroParcelas",
       "Codigo QtdeCotada DataEmissao DescricaoProduto CodigoUnidade CodigoProduto SituacaoFornecedorCotacao "
       "DescricaoCentroCusto",
       ""},
      {"QPrazoEntrega", "PRAZOENTREGACOTACAO", "Pk FK_FornecedorCotacao PrazoEmDias QuantidadePrevista CodigoEntrega",
       "", "QOrcamentoCotado"},
      {"QDefinePagto", "DEFINICAOPAGTOCOTACAO", "Pk FK_FornecedorCotacao NumeroParcela QtdeDias Valor", "",
       "QOrcamentoCotado"},
      {"QSelFornecedore", "ENTIDADES", "Pk Codigo Nome", "FK_Empresas", ""},
      {"QSelItensCotados", "FORNECEDORCOTACAO", "Pk FK_Entidades", "DescricaoProduto CodigoProduto Cotacao DataCotacao",
       "QSelFornecedore"},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    // The same query name may exist in several modules, so a definition is looked up by module
    // class and query name together.
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadSolicitacaoOrcamento", N.Query);
    EXPECT_EQ(D.Mestre, N.Mestre);
    // The table name tells CamposDoNivel which table the level writes. The same SQL then yields
    // two lists, and a field moved from one to the other fails both comparisons below.
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // The plan is tied to its answer by this column, which QDefinePagto also writes, as the list
  // above shows. A link through another column would read the instalments of other answers or
  // none.
  EXPECT_EQ(QueryDoModulo("TRDMCadSolicitacaoOrcamento", "QDefinePagto").FieldLink, "FK_FORNECEDORCOTACAO");
}
