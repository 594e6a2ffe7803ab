// The copy of a sales order by the database: what goes into the copy under
// new keys, what stays with the source, the dates moved to today and the
// titles made as the save makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Runs the stored procedure P_DUPLICAPEDIDOVENDA on a prepared sales order and reads back what it
// wrote. PedidoParaCopiar fills the database, Copia calls the procedure for order 1 and returns
// the new key as text, and the tests build their queries around that key. One test goes through
// the parts of the copy and then the source; the other switches on a company setting and looks
// only at the titles. Expected dates are distances from today and follow from the fixture's
// offsets.
std::string ValorDaCopia(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// Order 1 of company 1 (number 500, situation 4, quotation 9, cancellation
// reason, seller's number 77) issued 20 days ago for delivery 10 days after
// that; item 5 with a delivery row confirmed, a grid row, a user field, a
// breakdown row, a serial number, a quotation link and a realised delivery;
// item 6 bare; seller 1 (external) with a row for each item; a payment
// definition of two installments due 30 and 60 days after the delivery.
std::unique_ptr<TBancoTeste> PedidoParaCopiar() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // The generated keys start at 100, clear of the literal keys inserted below, so a new row cannot
  // collide with a source row and can be told from it by its key.
  for (const char* Gerador : {"G_PEDIDOVENDA", "G_ITENSPEDIDOVENDA", "G_VENDEDORPEDIDOVENDA", "G_ITENSVENDEDORPEDIDO",
                              "G_DEFINICAOTITULOSPEDIDO", "G_DEFINICAOPARCELASPEDIDO"})
    Executa(B->Banco, {std::string("alter sequence ") + Gerador + " restart with 100"});
  // The seller row goes in before the delivery that names it as confirming seller. The
  // cancellation reason is inserted without a key, so the order fetches it by a subquery, which
  // works only while that table has a single row. Issue is at -20 and delivery at -10; the planned
  // delivery of item 5 is at -12 and the installments at +20 and +50. Bringing the issue to today
  // moves each of them by 20 days.
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into MOTIVOCANCELAMENTOVENDA (CODIGO, DESCRICAO) values (1, 'PRECO')",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO) values (9, 1, 10, 9, 5)",
           "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
           " values (1, 1, 6, 'S', 900)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ORCAMENTO,"
           " CODIGOPEDIDOVENDEDOR, DATAEMISSAO, DATAENTREGA, TOTALLIQUIDO, FK_MOTIVOCANCELAMENTOVENDA) values (1, 1, 10,"
           " 500, 4, 9, 77, current_date - 20, current_date - 10, 150, (select PK from MOTIVOCANCELAMENTOVENDA))",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, VALORTOTAL) values (5, 1, 1, 10, 100)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, VALORTOTAL) values (6, 1, 2, 5, 50)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (3, 1, 1, 'S')",
           "insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
           " ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA) values (5, 1, current_date - 12, 10, 'S',"
           " current_date - 11, 3)",
           "insert into ITENSPEDIDOVENDAPORGRADE (FK_ITENSPEDIDOVENDA, QUANTIDADE) values (5, 10)",
           "insert into MD_ITENSPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CARACTER) values (5, 'AZUL')",
           "insert into DESMEMBROITENSPEDVENDA (FK_ITENSPEDIDOVENDA, PERCENTUAL) values (5, 40)",
           "insert into MOVTONUMEROSERIEPRODUTO (FK_ITENSPEDIDOVENDA, FK_EMPRESAS) values (5, 1)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (91, 9, 1, 10)",
           "insert into ITENSORCAMITENSPEDVENDA (FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (91, 5, 10)",
           "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, QUANTIDADEENTREGUE) values (1, 5, 10)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, VALORCOMISSAO)"
           " values (17, 3, 5, 1.5)",
           "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, VALORCOMISSAO)"
           " values (18, 3, 6, 2.5)",
           "insert into MD_PEDIDOVENDA (FK_PEDIDOVENDA, MATERIAPRIMA) values (1, 'ACO')",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, VALORTOTAL) values (1, 1, 2, 150)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
           " DATAVENCIMENTO) values (11, 1, 1, 30, 75, current_date + 20)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
           " DATAVENCIMENTO) values (12, 1, 2, 60, 75, current_date + 50)"});
  return B;
}

// Always copies order 1, and makes a further copy on each call, since the select is what runs the
// procedure.
std::string Copia(TBancoTeste& B) { return ValorDaCopia(B, "select IPKPEDIDOGERADO from P_DUPLICAPEDIDOVENDA(1)"); }

}  // namespace

TEST(DuplicaPedidoVenda, CopiaComNovasChavesEDatasDeHoje) {
  auto B = PedidoParaCopiar();
  const std::string Novo = Copia(*B);
  // The key goes into all the queries below, so the test stops if it is 0, meaning no copy, or 1,
  // which would have them read the source.
  ASSERT_NE(Novo, "0");
  ASSERT_NE(Novo, "1");
  const std::string Itens = "(select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " + Novo + ")";
  // Used with "=", so the copy must have exactly one item numbered 1, the one that carries all the
  // item-level child rows in the fixture.
  const std::string Item1 = "(select PK from ITENSPEDIDOVENDA where CODIGOITEM = 1 and FK_PEDIDOVENDA = " + Novo + ")";
  // A column expected to be empty is read through coalesce, so the quotation, the seller's number
  // and the cancellation reason show as 0 where the source has values. The number expected is 900,
  // the very value stored in the numbering row, and the situation goes from 4 back to 1.
  const struct {
    const char* Parte;
    // The delivery's query looks up the order of the seller row it points to: a link left on
    // seller row 3 would lead to order 1 and give False. The sellers' join likewise keeps only
    // commission rows whose item is in the same order as the seller.
    std::string Sql;
    // With the shift of 20 days the planned delivery goes from -12 to 8 and the installments from
    // 20 and 50 to 40 and 70, which are still 30 and 60 days after the new delivery date at 10. In
    // the source's entry the serial numbers and quotation links are counted over the whole table,
    // so 1 also shows that the copy added none.
    TLinhas Esperado;
  } Casos[] = {
      {"cabecalho",
       "select FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO = current_date,"
       " DATAENTREGA - DATAEMISSAO, coalesce(FK_ORCAMENTO, 0), coalesce(CODIGOPEDIDOVENDEDOR, 0),"
       " coalesce(FK_MOTIVOCANCELAMENTOVENDA, 0), TOTALLIQUIDO from PEDIDOVENDA where PK = " + Novo,
       {{"1", "10", "900", "1", "True", "10", "0", "0", "0", "150.00"}}},
      {"itens",
       "select count(*), min(PK) > 6, list(CODIGOITEM || ':' || QUANTIDADE) from ITENSPEDIDOVENDA"
       " where FK_PEDIDOVENDA = " + Novo,
       {{"2", "True", "1:10.000000,2:5.000000"}}},
      {"entrega",
       "select DATAPREVISTA - current_date, ENTREGACONFIRMADA, coalesce(DATACONFIRMACAO, current_date) = current_date,"
       " (select FK_PEDIDOVENDA from VENDEDORPEDIDOVENDA V where V.PK = E.FK_VENDEDORPEDIDOVENDA) = " + Novo +
           " from ENTREGAPEDIDOVENDA E where FK_ITENSPEDIDOVENDA = " + Item1,
       {{"8", "N", "True", "True"}}},
      {"grade", "select QUANTIDADE from ITENSPEDIDOVENDAPORGRADE where FK_ITENSPEDIDOVENDA = " + Item1,
       {{"10.000000"}}},
      {"campos", "select CARACTER from MD_ITENSPEDIDOVENDA where FK_ITENSPEDIDOVENDA = " + Item1, {{"AZUL"}}},
      {"desmembramento", "select PERCENTUAL from DESMEMBROITENSPEDVENDA where FK_ITENSPEDIDOVENDA = " + Item1,
       {{"40.00"}}},
      {"sem series, ligacoes nem entregas realizadas",
       "select (select count(*) from MOVTONUMEROSERIEPRODUTO where FK_ITENSPEDIDOVENDA in " + Itens +
           "), (select count(*) from ITENSORCAMITENSPEDVENDA where FK_ITENSPEDIDOVENDA in " + Itens +
           "), (select count(*) from ENTREGAPEDVENDAREALIZADO where FK_ITENSPEDIDOVENDA in " + Itens +
           ") from RDB$DATABASE",
       {{"0", "0", "0"}}},
      {"vendedores",
       "select V.FK_VENDEDOR, coalesce(V.EXTERNO, '-'), list(I.CODIGOITEM || ':' || IV.VALORCOMISSAO)"
       " from VENDEDORPEDIDOVENDA V join ITENSVENDEDORPEDIDO IV on IV.FK_VENDEDORPEDIDOVENDA = V.PK"
       " join ITENSPEDIDOVENDA I on I.PK = IV.FK_ITENSPEDIDOVENDA and I.FK_PEDIDOVENDA = V.FK_PEDIDOVENDA"
       " where V.FK_PEDIDOVENDA = " + Novo + " group by 1, 2",
       {{"1", "-", "1:1.50,2:2.50"}}},
      {"parcelas",
       "select P.NUMEROPARCELA, P.VALOR, P.DATAVENCIMENTO - current_date from DEFINICAOPARCELASPEDIDO P"
       " join DEFINICAOTITULOPEDIDO T on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " + Novo +
           " order by 1",
       {{"1", "75.00", "40"}, {"2", "75.00", "70"}}},
      {"dados extras", "select MATERIAPRIMA from MD_PEDIDOVENDA where FK_PEDIDOVENDA = " + Novo, {{"ACO"}}},
      {"origem intacta",
       "select P.NUMEROPEDIDOVENDA, P.FK_SITUACAOPEDIDO, P.CODIGOPEDIDOVENDEDOR, (select count(*) from"
       " MOVTONUMEROSERIEPRODUTO), (select count(*) from ITENSORCAMITENSPEDVENDA), (select ENTREGACONFIRMADA"
       " from ENTREGAPEDIDOVENDA where FK_ITENSPEDIDOVENDA = 5) from PEDIDOVENDA P where P.PK = 1",
       {{"500", "4", "77", "1", "1", "S"}}},
      {"sem titulos sem configuracao",
       "select count(*) from TITULOPAGARRECEBER where FK_PEDIDOVENDA = " + Novo, {{"0"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Parte);
    EXPECT_EQ(Linhas(B->Banco, C.Sql), C.Esperado);
  }
  // An unknown order gives 0 instead of an error.
  EXPECT_EQ(ValorDaCopia(*B, "select IPKPEDIDOGERADO from P_DUPLICAPEDIDOVENDA(999)"), "0");
  // The source and the one copy made above; the call for order 999 added nothing.
  EXPECT_EQ(ValorDaCopia(*B, "select count(*) from PEDIDOVENDA"), "2");
}

// With FinanceiroPeloPedido the copy of an order with a payment definition
// gets its receivable title; without a definition it gets none.
TEST(DuplicaPedidoVenda, TitulosComoNaGravacao) {
  // The setting is on in both cases, so the payment definition alone decides the result. The
  // setting left as it comes is covered by the last part of the test above, which expects no
  // title.
  const struct {
    bool Definicao;
    const char* Titulos;
  } Casos[] = {{true, "1"}, {false, "0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Definicao);
    // Each case needs its own database, because the second one deletes the definition the first
    // depends on.
    auto B = PedidoParaCopiar();
    Executa(B->Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FINANCEIROPELOPEDIDO)"
                       " values (1, 1, 'S') matching (FK_EMPRESAS)"});
    // Deleted before the copy is made, so the procedure finds no definition on the source to carry
    // over or to make a title from.
    if (!C.Definicao) Executa(B->Banco, {"delete from DEFINICAOTITULOPEDIDO"});
    const std::string Novo = Copia(*B);
    // Counts only receivable titles tied to the new order, so a title belonging to anything else
    // would not be taken for the copy's.
    EXPECT_EQ(ValorDaCopia(*B, "select count(*) from TITULOPAGARRECEBER where PAGARRECEBER = 'R' and FK_PEDIDOVENDA = " +
                                   Novo),
              C.Titulos);
  }
}
