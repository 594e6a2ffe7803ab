// The planned deliveries' module on a real database: the pending deliveries
// offered for confirmation (never a cancelled order's, nor a confirmed one,
// nor another company's) with the product's commission rate, the filters,
// the confirmations of an order to cancel, the columns the reservation
// packet's levels write, the invoices with macros and an invoicing with
// nothing confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The key by which the module is found in CatalogoModulos(), so it has to keep the registered
// spelling.
constexpr const char* ClassePrazo = "TRDMManPrazoEntraga";

// Table 1 prices product 1 at 1.5 %. Company 1's order 1 (situation 2,
// 2026-03-10) has item 11 with deliveries 101 (pending) and 102 (confirmed
// by seller record 5); order 2 (cancelled, situation 3) item 21 with
// pending 201; order 3 (situation 2, 2026-03-20) item 31 with pending 301
// of product 2, which has no price. Company 2's order 4 has pending 401.
std::vector<std::string> PedidosComEntregas() {
  // Rows are listed with parents first, as later inserts refer to the products, grids, customers,
  // seller and unit created here. Product 2 gets no PRECOVENDA row, which gives the commission
  // test its case without a price.
  std::vector<std::string> R = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'VAREJO', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 'P1', 'PRODUTO', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (2, 'P2', 'OUTRO', 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (11, 1, 'P1.01')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (12, 2, 'P2.01')",
      "insert into PRECOVENDA (FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 10, 1.5)",
      "insert into ENTIDADES (PK, CODIGO, NOME) values (900, 900, 'CLIENTE A')",
      "insert into ENTIDADES (PK, CODIGO, NOME) values (901, 901, 'CLIENTE B')",
      "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS) values (7, 70, 'ANA', 1)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (901, 'PC', 'PECA')",
  };
  // What differs between the orders. Grade 11 belongs to product 1 and grade 12 to product 2;
  // situation 3 marks the cancelled order.
  struct {
    int Pedido, Empresa, Situacao, Entidade, Grade;
    const char* Emissao;
  } const Pedidos[] = {{1, 1, 2, 900, 11, "2026-03-10"},
                       {2, 1, 3, 900, 11, "2026-03-10"},
                       {3, 1, 2, 901, 12, "2026-03-20"},
                       {4, 2, 2, 900, 11, "2026-03-10"}};
  for (const auto& P : Pedidos) {
    // Every key of an order is built from this text by appending digits: order 3 gets number 503,
    // item 31, description "ITEM 3" and delivery 301. An expected row can thus be traced back to
    // its order by its first digit.
    const std::string Pk = std::to_string(P.Pedido);
    R.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES,"
                " FK_TABELAPRECO, DATAEMISSAO, TOTALLIQUIDO) values (" + Pk + ", " + std::to_string(P.Empresa) +
                ", 50" + Pk + ", " + std::to_string(P.Situacao) + ", " + std::to_string(P.Entidade) + ", 1, '" +
                P.Emissao + "', 1000)");
    // The reservation flag starts at 'N' so that the packet test can see it turn into 'S'.
    R.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                " QUANTIDADE, VALORTOTAL, RESERVACONFIRMADA, FK_UNIDADEMEDIDA) values (" + Pk + "1, " + Pk + ", 1, " +
                std::to_string(P.Grade) + ", 'ITEM " + Pk + "', 10, 1000, 'N', 901)");
    // No confirmation column is given, which leaves this delivery pending. It plans 6 of the
    // item's 10.
    R.push_back("insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
                " DATAPREVISTA) values (" + Pk + "01, " + Pk + "1, 1, 6, '2026-04-01')");
  }
  // Must come after the loop, which creates order 1, and before delivery 102, which points to this
  // seller record.
  R.push_back("insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, VALORCOMISSAO) values (5, 1, 7, 1.2)");
  // The other 4 of item 11's 10, already confirmed. It shares its item and order with pending 101,
  // so a query has to tell the two apart by the delivery itself.
  R.push_back("insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
              " DATAPREVISTA, ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA)"
              " values (102, 11, 2, 4, '2026-04-05', 'S', '2026-04-06', 5)");
  return R;
}

TValor DataPrazo(int Ano, int Mes, int Dia) { return TValor::Data(EncodeDate(Ano, Mes, Dia)); }

// One combination of filters for QConfirmaPrazo with the rows it should answer. The company is not
// part of it, as the test fixes it at 1.
struct TCasoConfirma {
  const char* Caso;
  // Zero means no filter on that field.
  int Grade, Pedido, Entidade;
  // Limits on the order's issue date. Either end is open when it holds the zero date or null.
  TValor Inicial, Final;
  // One text for each row, with the values joined by "|" in the order of the columns the test asks
  // for.
  std::vector<std::string> Entregas;
};

TEST(PrazoEntregaModulo, EntregasAConfirmarPorFiltro) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosComEntregas());
  // The zero date is a value, not a null. The second case sends real nulls and expects the same
  // rows, so both forms of an empty date must leave the period open.
  const TValor Vazia = TValor::Data(0);
  // The commission is the rate of the product in the order's price table: 1.5 comes back as
  // 1.5000, and product 2, without a price, gives 0.0000 and keeps its row. The start of the
  // period is inclusive, since order 3, issued on 20/03, is found from 20/03. All pending
  // deliveries are planned for 2026-04-01, so only the issue date can separate them in the last
  // two cases.
  const TCasoConfirma Casos[] = {
      {"sem filtro: nem o cancelado, nem o confirmado, nem a outra empresa", 0, 0, 0, Vazia, Vazia,
       {"101|1|ITEM 1|P1.01|501|CLIENTE A|1.5000", "301|3|ITEM 3|P2.01|503|CLIENTE B|0.0000"}},
      {"data nula é sem limite", 0, 0, 0, TValor(), TValor(),
       {"101|1|ITEM 1|P1.01|501|CLIENTE A|1.5000", "301|3|ITEM 3|P2.01|503|CLIENTE B|0.0000"}},
      {"produto", 12, 0, 0, Vazia, Vazia, {"301|3|ITEM 3|P2.01|503|CLIENTE B|0.0000"}},
      {"pedido", 0, 1, 0, Vazia, Vazia, {"101|1|ITEM 1|P1.01|501|CLIENTE A|1.5000"}},
      {"pedido cancelado", 0, 2, 0, Vazia, Vazia, {}},
      {"cliente", 0, 0, 901, Vazia, Vazia, {"301|3|ITEM 3|P2.01|503|CLIENTE B|0.0000"}},
      {"emissão a partir de 20/03", 0, 0, 0, DataPrazo(2026, 3, 20), Vazia,
       {"301|3|ITEM 3|P2.01|503|CLIENTE B|0.0000"}},
      {"emissão até 19/03", 0, 0, 0, Vazia, DataPrazo(2026, 3, 19), {"101|1|ITEM 1|P1.01|501|CLIENTE A|1.5000"}},
  };
  for (const TCasoConfirma& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QConfirmaPrazo",
                              {{"iFK_Empresa", I(1)},
                               {"iFK_GradeProduto", I(C.Grade)},
                               {"iFk_Pedido", I(C.Pedido)},
                               {"iFK_Entidade", I(C.Entidade)},
                               {"DataInicial", C.Inicial},
                               {"DataFinal", C.Final}},
                              {"PK", "FK_PEDIDOVENDA", "DESCRICAOPRODUTO", "CODIGOPRODUTO", "NUMEROPEDIDOVENDA", "NOME",
                               "PERCCOMISSAO"}),
              C.Entregas);
  }
}

// Order 1 confirmed on two dates by two seller records lists two rows;
// its pending delivery none.
TEST(PrazoEntregaModulo, ConfirmacoesACancelarPorVendedorEData) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosComEntregas());
  // Seller record 6 is a second one for the same order and the same seller. Deliveries 103 and 104
  // share that record and the date 2026-04-08, so they differ in nothing the list shows.
  Executa(B.Banco,
          {"insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, VALORCOMISSAO) values (6, 1, 7, 0.8)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " DATAPREVISTA, ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA)"
           " values (103, 11, 3, 2, '2026-04-05', 'S', '2026-04-08', 6)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " DATAPREVISTA, ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA)"
           " values (104, 11, 4, 1, '2026-04-05', 'S', '2026-04-08', 6)"});
  // Three confirmed deliveries make two rows: 102 stands alone under record 5, while 103 and 104
  // merge under record 6. PK is the key of the seller record and not of the delivery, so the same
  // seller appears twice with different keys.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QCancelaConfirmacao", {{"iPkPedidoVenda", I(1)}},
                            {"PK", "CODIGO", "NOME", "DATACONFIRMACAO"}),
            (std::vector<std::string>{"5|70|ANA|06/04/2026", "6|70|ANA|08/04/2026"}));
  // Order 3 has a delivery, but it is pending, so there is no confirmation to cancel.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QCancelaConfirmacao", {{"iPkPedidoVenda", I(3)}}, {"PK"}),
            std::vector<std::string>{});
}

// The order level writes its situation alone, the items their reservation
// flag alone (their update statements name no other column); the planned
// deliveries are the table's own columns.
TEST(PrazoEntregaModulo, PacoteDeReservaEscreveSoSituacaoReservaEPrazos) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosComEntregas());
  const DefinicaoModulo& M = *CatalogoModulos().Procura(ClassePrazo);
  // The two levels that may change a single column each, with the key of the row on which the
  // statement is tried: order 1 and its item 11.
  struct {
    const char *Atualizacao, *Tabela, *Coluna;
    int Pk;
  } const Niveis[] = {{"updPedidoVenda", "PEDIDOVENDA", "FK_SITUACAOPEDIDO", 1},
                      {"updItensPedidoVenda", "ITENSPEDIDOVENDA", "RESERVACONFIRMADA", 11}};
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Atualizacao);
    // Stays null when no update statement has the expected name; the assertion after the search
    // then ends the test before the pointer is used.
    const DefinicaoAtualizacao* A = nullptr;
    for (const DefinicaoAtualizacao& D : M.Atualizacoes)
      if (D.Nome == N.Atualizacao) A = &D;
    ASSERT_NE(A, nullptr);
    // The whole text is compared, so one more column in the set list fails here even if its value
    // would not change. For the order it reads "update PEDIDOVENDA set FK_SITUACAOPEDIDO =
    // :FK_SITUACAOPEDIDO where PK = :OLD_PK".
    EXPECT_EQ(A->Altera, std::string("update ") + N.Tabela + " set " + N.Coluna + " = :" + N.Coluna +
                             " where PK = :OLD_PK");
    // Run on a row, the statement sets the column and keeps the others.
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(A->Altera);
    // The statement has two parameters. OLD_PK takes the row's key; the other takes a value
    // different from the stored one, 7 in place of situation 2 or "S" in place of "N", so that the
    // effect can be seen when read back.
    for (size_t K = 0; K < Q.Params().Count(); ++K)
      Q.Params()[K].SetValue(Q.Params()[K].Name() == "OLD_PK" ? I(N.Pk)
                             : std::string(N.Coluna) == "FK_SITUACAOPEDIDO" ? I(7)
                                                                             : TValor::Texto("S"));
    Q.ExecutaSQL();
  }
  // Read through the module's own query after both updates: the situation is now 7 and the total
  // is still the 1000 of the insert.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QPedidoVenda", {{"FK_PedidoVenda", I(1)}},
                            {"PK", "TOTALLIQUIDO", "FK_SITUACAOPEDIDO"}),
            std::vector<std::string>{"1|1000.00|7"});
  // PK here is the key of the order, not of the item. Item 11 has deliveries planned for 01/04 and
  // 05/04 but gives one row, with the earlier date.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QItensPedidoVenda", {{"PK", I(1)}},
                            {"PK", "DESCRICAOPRODUTO", "QUANTIDADE", "RESERVACONFIRMADA", "CODIGOUNIDADE", "DATAPREVISTA"}),
            std::vector<std::string>{"11|ITEM 1|10.000000|S|PC|01/04/2026"});
  // For the deliveries the fields are classified by their source table, as this level has no short
  // update statement to compare.
  const TCamposDoNivel E = CamposDoNivel(B.Banco, QueryDoModulo(ClassePrazo, "QPrazoEntrega").Sql,
                                         "ENTREGAPEDIDOVENDA");
  // The confirmation flag, its date and the seller record are not among the fields, so saving a
  // reservation cannot write over a confirmation.
  EXPECT_EQ(E.Escritos, NomesOrdenados("PK FK_ITENSPEDIDOVENDA CODIGOENTREGA QUANTIDADEPREVISTA DATAPREVISTA"));
  EXPECT_EQ(E.SoLeitura, std::vector<std::string>{});
}

// Of the listed invoices only those whose messages hold "[[" are given to
// evaluate; with nothing confirmed the invoicing answers no row.
TEST(PrazoEntregaModulo, MensagensSoComMacroEFaturaSemConfirmadas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosComEntregas());
  // One invoice for each situation: 71 has a message without a macro, 72 a fiscal message with
  // one, and 73 no message at all, whose nulls must not bring it into the answer.
  Executa(B.Banco,
          {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, MENSAGEMADICIONAL) values (71, 1, 1, 'SEM MACRO')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, MENSAGEMFISCAL) values (72, 1, 2, 'ICMS [[X]]')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (73, 1, 3)"});
  // The keys travel as one text with a semicolon after each, the last one included.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QCalculaMensagens", {{"sPksNota", TValor::Texto("71;72;73;")}},
                            {"PK", "MENSAGEMFISCAL"}),
            std::vector<std::string>{"72|ICMS [[X]]"});
  // With 72 left out of the list nothing is answered, although it still holds a macro: the list
  // limits the search.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QCalculaMensagens", {{"sPksNota", TValor::Texto("71;73;")}}, {"PK"}),
            std::vector<std::string>{});
  // Delivery 102 comes confirmed from PedidosComEntregas, so it has to be undone first; date and
  // seller record are cleared with the flag to leave it like a pending one.
  Executa(B.Banco, {"update ENTREGAPEDIDOVENDA set ENTREGACONFIRMADA = 'N', DATACONFIRMACAO = null,"
                    " FK_VENDEDORPEDIDOVENDA = null where PK = 102"});
  // The answer is no row at all, not a row with a zero or null IRESULT, so a caller must test for
  // the end of the result before reading it.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePrazo, "QGeraNotas", {{"iFK_Empresas", I(1)}}, {"IRESULT"}),
            std::vector<std::string>{});
}

}  // namespace
