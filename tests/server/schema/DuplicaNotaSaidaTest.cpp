// The copy of an outgoing invoice by the database: its number by the
// destination series, what is reset, what goes into the copy under new keys
// and what stays with the source.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Runs the stored procedure P_DUPLICANOTAFISCALSAIDA against a prepared database and checks, by
// plain SQL, the rows it leaves behind. NotaParaCopiar builds one source invoice with child rows
// of many kinds, CopiaNota calls the procedure and hands back the new key as text, and the tests
// put that key into further queries. The rows are read through Linhas as text, so expected values
// carry the column's scale, such as "300.00". Expected numbers and dates follow from the fixture's
// literals, so a change there must be carried into the tests.
std::string ValorDuplicaNota(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// Series 50 (sequential, last number 10) and 51 (not sequential, holding
// number 77). Invoice 1 of company 1, number 10 of series 50, authorised and
// printed, issued and left 10 days ago: items 5 and 6; sellers 1 (on title 7)
// and 2 with a row for each item; item 5 with a batch row of its own and one
// of a later posting, a declaration addition, a serial number and an order
// delivery; item 6 with fuel and export rows; two addresses, a referenced
// document, an import declaration, a link to order 9, a correction letter;
// title 7 "000010" of three settled installments with bar codes, due 20, 50
// and 80 days from today, with a cost-centre apportionment.
std::unique_ptr<TBancoTeste> NotaParaCopiar() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // The rows below are inserted with hand-written keys, all far below 100. Moving the generators
  // to 100 keeps the keys made during the copy clear of them, and lets a test tell new from old by
  // value, as "min(PK) > 6" does for the items.
  for (const char* Gerador : {"G_NOTAFISCALSAIDA", "G_ITENSNOTAFISCALSAIDA", "G_VENDEDORNOTAFISCAL",
                              "G_ITENSVENDEDORNOTA", "G_TITULOPAGARRECEBER", "G_PARCPAGARRECEBER"})
    Executa(B->Banco, {std::string("alter sequence ") + Gerador + " restart with 100"});
  // Parents go in before the rows that point to them. Seller row 3 gets its title only by a later
  // update, because title 7 itself points to the invoice and is inserted after the sellers. Many
  // values are set apart from what the copy should hold, so that a plain row copy would show:
  // status 'T', emission form 6, bar codes, and open values of 0, 0 and 40 on installments of 100.
  // Invoice 2 holds number 77 in series 51 for the refusal test, and makes the starting count of
  // invoices two.
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
           " values (50, 1, 1, 'UM', 'S', 10)",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL) values (51, 1, 2, 'DOIS', 'N')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, NOMECLIENTE)"
           " values (2, 1, 10, 51, 77, 'OUTRA')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, NOMECLIENTE,"
           " STATUSNOTA, CHAVENFE, PROTOCOLONFE, RECIBONFE, DATARECEBIMENTONFE, HORARECEBIMENTONFE,"
           " AUTENTICACAODIGITAL, FORMAEMISSAONFE, NOTAEMITIDA, DATAEMISSAO, DATASAIDA, TOTALNOTASAIDA)"
           " values (1, 1, 10, 50, 10, 'CLIENTE', 'T', '35261211222333000181550010000000101000000107', '135260000000001',"
           " '351000000000001', current_date - 10, '10:00', 'ABC', 6, 'S', current_date - 10, current_date - 10, 300)",
           "update NOTAFISCALSAIDA set BASEIBSCBS = 200, VALORIBSUF = 0.18, VALORIBS = 0.18, VALORCBS = 1.62,"
           " ENTEGOVERNAMENTAL = 2, PERCREDUTORCOMPRAGOV = 10, OPERACAOGOVERNAMENTAL = 1 where PK = 1",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM, VALORTOTAL, CSTIBSCBS,"
           " CCLASSTRIB, BASEIBSCBS, ALIQUOTAIBSUF, VALORIBSUF, ALIQUOTACBS, VALORCBS, VALORIBS, ALIQCOMPRAGOVCBS)"
           " values (5, 1, 1, 2, 200, '000', '000001', 200, 0.1, 0.18, 0.9, 1.62, 0.18, 0.9)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM, VALORTOTAL)"
           " values (6, 1, 2, 1, 100)",
           "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, VALORCOMISSAO) values (3, 1, 1, 4)",
           "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, VALORCOMISSAO) values (4, 1, 2, 6)",
           "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA, VALORCOMISSAO)"
           " values (11, 3, 5, 1.5)",
           "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA, VALORCOMISSAO)"
           " values (12, 3, 6, 2.5)",
           "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA, VALORCOMISSAO)"
           " values (13, 4, 5, 3.5)",
           "insert into MOVTOLOTEPRODUTO (FK_ITENSNOTAFISCALSAIDA, ORDEMLANCAMENTO, QUANTIDADE, ENTRADASAIDA)"
           " values (5, 1, 2, 'S')",
           "insert into MOVTOLOTEPRODUTO (FK_ITENSNOTAFISCALSAIDA, ORDEMLANCAMENTO, QUANTIDADE, ENTRADASAIDA)"
           " values (5, 2, 2, 'E')",
           "insert into ITENSDECLARACAOIMPORTACAO (FK_ITENSNOTAFISCALSAIDA, NUMEROADICAO) values (5, 3)",
           "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_EMPRESAS) values (1, 5, 1)",
           "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, QUANTIDADEENTREGUE) values (1, 5, 2)",
           "insert into DETALHAMENTOCOMBUSTIVEL (FK_ITENSNOTAFISCALSAIDA, CODIGOANP) values (6, 210203001)",
           "insert into ITENSNOTAEXPORTACAO (FK_ITENSNOTAFISCALSAIDA, REGISTROEXPORTACAO) values (6, 'RE1')",
           "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values (1, 2, 'RUA A')",
           "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values (1, 4, 'RUA B')",
           "insert into NFSREFERENCIADASMANUAL (FK_NOTAFISCALSAIDA, NUMERONOTA) values (1, 321)",
           "insert into DECLARACAOIMPORTACAO (FK_NOTAFISCALSAIDA, NUMERO) values (1, 'DI1')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (9, 1, 10, 9, 4)",
           "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 9)",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA) values (1, 1)",
           "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
           " matching (FK_EMPRESA)",
           "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DOCUMENTO,"
           " DATAEMISSAO, DATALANCAMENTO, VALORTOTAL) values (7, 1, 10, 1, 'R', '000010', current_date - 10,"
           " current_date - 10, 300)",
           "update VENDEDORNOTAFISCAL set FK_TITULOPAGARRECEBER = 7 where PK = 3",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA,"
           " VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO, DATAPREVISAO, CODIGODEBARRAS) values (21, 7, 1,"
           " '000010-1/3', 100, 100, 0, current_date + 20, current_date + 20, '1234')",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA,"
           " VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO, DATAPREVISAO, CODIGODEBARRAS) values (22, 7, 2,"
           " '000010-2/3', 100, 100, 0, current_date + 50, current_date + 50, '1234')",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA,"
           " VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO, DATAPREVISAO, CODIGODEBARRAS) values (23, 7, 3,"
           " '000010-3/3', 100, 100, 40, current_date + 80, current_date + 80, '1234')",
           "insert into APROPRIACAOCENTROCUSTO (FK_TITULOPAGARRECEBER, FK_EMPRESAS, VALOR) values (7, 1, 300)"});
  // Dates are relative to current_date, so the distances stay fixed whatever day the tests run:
  // issued at -10 and due at +20, +50 and +80, the installments fall 30, 60 and 90 days after
  // issue.
  return B;
}

// The copy is made by the select itself, so every call makes another one. The procedure takes the
// source first, then series and number, while here the source comes last so that it can default to
// invoice 1. The result is the new invoice's key, or "0" when the source does not exist.
std::string CopiaNota(TBancoTeste& B, int Serie, int Numero, int Origem = 1) {
  return ValorDuplicaNota(B, "select IPKNFGERADA from P_DUPLICANOTAFISCALSAIDA(" + std::to_string(Origem) + ", " +
                                 std::to_string(Serie) + ", " + std::to_string(Numero) + ")");
}

}  // namespace

TEST(DuplicaNotaSaida, CopiaComNovasChavesSemOQueEhDaOrigem) {
  auto B = NotaParaCopiar();
  // Series 50 is sequential and its last number is 10, so the number passed does not count and the
  // copy is expected to be number 11.
  const std::string Nova = CopiaNota(*B, 50, 0);
  // Fatal checks, because the key is pasted into every query below: with 0 they would find
  // nothing, and with 1 they would read the source and could pass on its rows.
  ASSERT_NE(Nova, "0");
  ASSERT_NE(Nova, "1");
  // The new items' keys are not known here, so these subqueries find them by invoice, and by item
  // number where one item is meant. Item1 and Item2 are compared with "=", which needs exactly one
  // item per number in the copy.
  const std::string Itens = "(select PK from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Nova + ")";
  const std::string Item1 = "(select PK from ITENSNOTAFISCALSAIDA where CODITEM = 1 and FK_NOTAFISCALSAIDA = " + Nova + ")";
  const std::string Item2 = "(select PK from ITENSNOTAFISCALSAIDA where CODITEM = 2 and FK_NOTAFISCALSAIDA = " + Nova + ")";
  // The title is looked up by the new invoice. If the copy made none, at(0) throws and the test
  // stops here instead of building queries around a missing key.
  const std::string Titulo =
      ValorDuplicaNota(*B, "select PK from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + Nova);
  // One entry for each part of the copy, and last one that reads the source again. Columns the
  // copy should leave null go through coalesce, with a substitute the source does not hold: the
  // receipt date is 10 days old in the source, so comparing with current_date gives True for a
  // cleared column and False for a carried one.
  const struct {
    const char* Parte;
    // In the sellers' query the join asks that item and seller belong to the same invoice. A
    // commission row still pointing to item 5 or 6 of the source would therefore drop out of the
    // list instead of passing as "1:1.50". Seller 1 must point to the new title, since row 3
    // pointed to title 7, and seller 2 to none.
    std::string Sql;
    // All rows of the result, in order. The batch part expects a single row although item 5 has
    // two: posting 1 is copied and posting 2 stays behind. The installments are open at their full
    // 100.00 again, even where the source had 0 or 40, and fall 30, 60 and 90 days from today, the
    // same distance they had from the source's issue.
    TLinhas Esperado;
  } Casos[] = {
      {"cabecalho",
       "select FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, NOTASERVICO, STATUSNOTA, coalesce(CHAVENFE, '-'),"
       " coalesce(PROTOCOLONFE, '-'), coalesce(RECIBONFE, '-'), coalesce(DATARECEBIMENTONFE, current_date) = current_date,"
       " coalesce(HORARECEBIMENTONFE, '00:00') = '00:00', coalesce(AUTENTICACAODIGITAL, '-'), FORMAEMISSAONFE,"
       " NOTAEMITIDA, DATAEMISSAO = current_date, DATASAIDA = current_date, TOTALNOTASAIDA"
       " from NOTAFISCALSAIDA where PK = " + Nova,
       {{"1", "10", "50", "11", "N", "N", "-", "-", "-", "True", "True", "-", "1", "N", "True", "True", "300.00"}}},
      {"itens",
       "select count(*), min(PK) > 6, list(CODITEM || ':' || QUANTIDADEITEM) from ITENSNOTAFISCALSAIDA"
       " where FK_NOTAFISCALSAIDA = " + Nova,
       {{"2", "True", "1:2.000000,2:1.000000"}}},
      {"lotes da nota, sem lancamento de estoque",
       "select ORDEMLANCAMENTO, QUANTIDADE, coalesce(FK_LANCAMENTOESTOQUE, 0) from MOVTOLOTEPRODUTO"
       " where FK_ITENSNOTAFISCALSAIDA = " + Item1,
       {{"1", "2.000000", "0"}}},
      {"tributos da reforma do item",
       "select CSTIBSCBS, CCLASSTRIB, BASEIBSCBS, ALIQUOTAIBSUF, VALORIBSUF, ALIQUOTACBS, VALORCBS, VALORIBS,"
       " ALIQCOMPRAGOVCBS from ITENSNOTAFISCALSAIDA where PK = " + Item1,
       {{"000", "000001", "200.00", "0.1000", "0.18", "0.9000", "1.62", "0.18", "0.9000"}}},
      {"tributos da reforma e compra governamental da nota",
       "select BASEIBSCBS, VALORIBSUF, VALORIBS, VALORCBS, ENTEGOVERNAMENTAL, PERCREDUTORCOMPRAGOV,"
       " OPERACAOGOVERNAMENTAL from NOTAFISCALSAIDA where PK = " + Nova,
       {{"200.00", "0.18", "0.18", "1.62", "2", "10.0000", "1"}}},
      {"adicao", "select NUMEROADICAO from ITENSDECLARACAOIMPORTACAO where FK_ITENSNOTAFISCALSAIDA = " + Item1, {{"3"}}},
      {"combustivel", "select CODIGOANP from DETALHAMENTOCOMBUSTIVEL where FK_ITENSNOTAFISCALSAIDA = " + Item2,
       {{"210203001"}}},
      {"exportacao", "select REGISTROEXPORTACAO from ITENSNOTAEXPORTACAO where FK_ITENSNOTAFISCALSAIDA = " + Item2,
       {{"RE1"}}},
      {"vendedores com suas linhas nos novos itens e o novo titulo",
       "select V.FK_VENDEDOR, V.VALORCOMISSAO, coalesce(V.FK_TITULOPAGARRECEBER, 0) = " + Titulo +
           ", list(I.CODITEM || ':' || IV.VALORCOMISSAO)"
           " from VENDEDORNOTAFISCAL V join ITENSVENDEDORNOTA IV on IV.FK_VENDEDORNOTAFISCAL = V.PK"
           " join ITENSNOTAFISCALSAIDA I on I.PK = IV.FK_ITENSNOTAFISCALSAIDA and I.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA"
           " where V.FK_NOTAFISCALSAIDA = " + Nova + " group by 1, 2, 3 order by 1",
       {{"1", "4.00", "True", "1:1.50,2:2.50"}, {"2", "6.00", "False", "1:3.50"}}},
      {"enderecos, referenciada e declaracao",
       "select (select list(FK_TIPOENDERECO || ENDERECO) from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA = " + Nova +
           "), (select NUMERONOTA from NFSREFERENCIADASMANUAL where FK_NOTAFISCALSAIDA = " + Nova +
           "), (select NUMERO from DECLARACAOIMPORTACAO where FK_NOTAFISCALSAIDA = " + Nova + ") from RDB$DATABASE",
       {{"2RUA A,4RUA B", "321", "DI1"}}},
      {"titulo",
       "select DOCUMENTO, DATAEMISSAO = current_date, DATALANCAMENTO = current_date, VALORTOTAL, PK <> 7"
       " from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = " + Nova,
       {{"000011", "True", "True", "300.00", "True"}}},
      {"parcelas",
       "select NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO - current_date,"
       " DATAPREVISAO - current_date, coalesce(CODIGODEBARRAS, '-') from PARCPAGARRECEBER"
       " where FK_TITULOPAGARRECEBER = " + Titulo + " order by 1",
       {{"1", "000011-1/3", "100.00", "100.00", "30", "30", "-"},
        {"2", "000011-2/3", "100.00", "100.00", "60", "60", "-"},
        {"3", "000011-3/3", "100.00", "100.00", "90", "90", "-"}}},
      {"rateio", "select VALOR from APROPRIACAOCENTROCUSTO where FK_TITULOPAGARRECEBER = " + Titulo, {{"300.00"}}},
      {"sem series, entregas, pedidos nem cartas",
       "select (select count(*) from MOVTONUMEROSERIEPRODUTO where FK_ITENSNOTAFISCALSAIDA in " + Itens +
           "), (select count(*) from ENTREGAPEDVENDAREALIZADO where FK_ITENSNOTAFISCALSAIDA in " + Itens +
           "), (select count(*) from NOTASPEDIDOVENDA where FK_NOTAFISCALSAIDA = " + Nova +
           "), (select count(*) from CARTACORRECAO where FK_NOTAFISCALSAIDA = " + Nova +
           "), (select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 9) from RDB$DATABASE",
       {{"0", "0", "0", "0", "4"}}},
      {"origem intacta",
       "select N.CODIGONOTA, N.STATUSNOTA, N.CHAVENFE, N.NOTAEMITIDA, (select count(*) from ITENSNOTAFISCALSAIDA"
       " where FK_NOTAFISCALSAIDA = 1), (select list(DOCUMENTOPARCELA || ':' || VALOREMABERTOPARCELA) from"
       " PARCPAGARRECEBER where FK_TITULOPAGARRECEBER = 7), (select count(*) from ITENSVENDEDORNOTA"
       " where FK_ITENSNOTAFISCALSAIDA in (5, 6)) from NOTAFISCALSAIDA N where N.PK = 1",
       {{"10", "T", "35261211222333000181550010000000101000000107", "S", "2",
         "000010-1/3:0.00,000010-2/3:0.00,000010-3/3:40.00", "3"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Parte);
    // Whole results are compared, so a row too many fails as much as a wrong value. EXPECT lets
    // the remaining parts run, and the trace names the one that failed.
    EXPECT_EQ(Linhas(B->Banco, C.Sql), C.Esperado);
  }
}

// The number by the destination series; a service invoice stays one; an
// unknown source gives 0 and creates nothing.
TEST(DuplicaNotaSaida, NumeroPelaSerieDestino) {
  // Each result is traced from the fixture: series 50 goes from 10 to 11 and drops the 5000 given,
  // while series 51 takes the 5000 as it is. The title's document is that number filled with zeros
  // to the configured six places, "000011" or "005000".
  const struct {
    const char* Caso;
    const char* Antes;
    // Source first, as the procedure takes them; CopiaNota wants series, number and source, so the
    // call below reorders them.
    int Origem, Serie, Numero;
    const char* Resultado;  // number, kind and document of the copy; "-" when none is made
  } Casos[] = {
      {"serie sequencial ignora o numero dado", "", 1, 50, 5000, "11 N 000011"},
      {"serie nao sequencial", "", 1, 51, 5000, "5000 N 005000"},
      {"nota de servico na serie sequencial", "update NOTAFISCALSAIDA set NOTASERVICO = 'S' where PK = 1", 1, 50, 0,
       "11 S 000011"},
      {"origem inexistente", "", 999, 50, 0, "-"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new database for each case. The first and third both expect number 11 from series 50,
    // which could not hold if the second of them ran where the first had already used it.
    auto B = NotaParaCopiar();
    if (*C.Antes) Executa(B->Banco, {C.Antes});
    const std::string Nova = CopiaNota(*B, C.Serie, C.Numero, C.Origem);
    // Turned into a string because comparing two char pointers with == would compare addresses,
    // not text.
    if (std::string(C.Resultado) == "-") {
      EXPECT_EQ(Nova, "0");
      EXPECT_EQ(ValorDuplicaNota(*B, "select count(*) from NOTAFISCALSAIDA"), "2");
      // With no copy there is no row to read, and at(0) in the query below would throw.
      continue;
    }
    EXPECT_EQ(ValorDuplicaNota(*B, "select N.CODIGONOTA || ' ' || N.NOTASERVICO || ' ' || T.DOCUMENTO"
                                   " from NOTAFISCALSAIDA N join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
                                   " where N.PK = " + Nova),
              C.Resultado);
  }
}

TEST(DuplicaNotaSaida, NumeroQueASerieJaTemEhRecusado) {
  auto B = NotaParaCopiar();
  try {
    // Series 51 is not sequential, so the number given is used, and invoice 2 already has 77
    // there.
    CopiaNota(*B, 51, 77);
    // Reached only when the procedure raised nothing; without it a copy wrongly made would go
    // unnoticed up to the count.
    ADD_FAILURE() << "a copia foi feita";
  } catch (const EKvErroBanco& E) {
    // Searched for inside the text, so whatever else the error carries around the message does not
    // matter. An exception of another type is not caught and fails the test.
    EXPECT_NE(std::string(E.what()).find("A série já tem a nota 77."), std::string::npos) << E.what();
  }
  // Still the two invoices of the fixture: the refused copy leaves no header behind.
  EXPECT_EQ(ValorDuplicaNota(*B, "select count(*) from NOTAFISCALSAIDA"), "2");
}

// A company that controls its billing date issues the copy on it, and the
// installments move by the days from the source's issue date.
TEST(DuplicaNotaSaida, EmissaoNaDataDeFaturamento) {
  auto B = NotaParaCopiar();
  // Matching on the company updates its settings row if there is one and inserts it otherwise, so
  // the test does not depend on what the database starts with. Both must be in place before the
  // copy, which reads them as it runs.
  Executa(B->Banco, {"update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CONTROLADATAFATURAMENTO)"
                     " values (1, 1, 'S') matching (FK_EMPRESAS)",
                     "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DATAFATURAMENTO)"
                     " values (1, 1, current_date + 3) matching (FK_EMPRESAS)"});
  const std::string Nova = CopiaNota(*B, 50, 0);
  // The source was issued at -10 and the copy at +3, a move of 13 days, so the first installment
  // goes from +20 to +33. The min picks that installment out of the three and is why the two dates
  // are grouped.
  EXPECT_EQ(Linhas(B->Banco, "select N.DATAEMISSAO - current_date, N.DATASAIDA - current_date,"
                             " min(P.DATAVENCIMENTO - current_date) from NOTAFISCALSAIDA N"
                             " join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
                             " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                             " where N.PK = " + Nova + " group by 1, 2"),
            (TLinhas{{"3", "3", "33"}}));
}
