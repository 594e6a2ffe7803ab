// The service invoices of rental periods made by the database: the rental's
// customer, the rental series, operation and service of the store, one item
// worth the rental items' quantity x unit price rounded once, the ISS at the
// operation's rate withheld, the title by the period's terms, the period
// linked; a period invoiced, not charged, of another company or of a rental
// without items refused with nothing made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Runs the stored procedure P_GERANFSERVPORPERIODOLOCACAO on a copy of the model database and
// compares the rows it writes with fixed expected text. Locacoes builds the rentals, periods and
// settings, FaturaPeriodos calls the procedure with a list of period keys, and Linhas or
// ValorLocacao then read the tables back. Each test builds its own database, so state carries over
// between the steps of one test but not between tests. The keys, numbers and amounts expected are
// literals that follow from the fixture, so the two must change together.
std::string ValorLocacao(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// Company 1's rental series 61 (sequential, from number 30), operation 22
// (ISS 2 % withheld, raising receivables) and service 53; company 2.
// Rental 1 (code 3) of customer 10: 2 x 150.002 + 1 x 99.003 = 399.007,
// 399.01 to the cent (each item rounded apart would give 399.00); ISS 2 %
// of 399.01 = 7.9802, 7.98, withheld: total 391.03. Its periods: 1 (Jan,
// terms 30/60/90 by thirds: 130.34, 130.34 and the rest 130.35), 2 (Feb, not
// charged), 3 (Mar, invoiced by invoice 99), 6 (Apr, terms of 2 equal
// installments without plan: 195.52 and the rest 195.51), 7 (May, no terms:
// no title). Rental 2 of company 2 with period 4; rental 3 without items,
// period 5.
std::unique_ptr<TBancoTeste> Locacoes() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // Invoice 99 is inserted below with its key given by hand, so the generators are moved up to
  // that value; the tests rely on the first generated invoice key being 100.
  for (const char* Gerador : {"G_NOTAFISCALSAIDA", "G_ITENSNOTAFISCALSAIDA"})
    Executa(B->Banco, {std::string("alter sequence ") + Gerador + " restart with 99"});
  // Rows come after those they refer to: unit, product and grade before the store settings, and
  // invoice 99 before period 3, which points to it. The settings row is matched on the company, so
  // the statement works whether or not company 1 already has one.
  Executa(
      B->Banco,
      {"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
       "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSTRUTORA', 'S', 1)",
       "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
       " values (61, 1, 7, 'LOCACAO', 'S', 30)",
       "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, PERCENTUALISS, RETEMISS,"
       " GERAFINANCEIRO) values (22, 22, 'LOCACAO', 'S', 1, 2, 'S', 'S')",
       "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'MES', 'Mes')",
       "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA)"
       " values (53, 1, 'L1', 'LOCACAO DE EQUIPAMENTOS', 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO)"
       " values (53, 53, 'L1', 'LOCACAO DE EQUIPAMENTOS')",
       "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (54, 1, 'A1', 'ANDAIME')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (54, 54, 'A1', 'ANDAIME')",
       "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTALOCACAO, FK_OPNOTAFISCALLOCACAO,"
       " FK_GRADEPRODUTOLOCACAO) values (1, 1, 61, 22, 53) matching (FK_EMPRESAS)",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PARCELAMENTO)"
       " values (31, 1, 31, '30/60/90', 3, '30-33,333333;60-33,333333;90-33,333334;')",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS)"
       " values (32, 1, 32, 'DUAS', 2)",
       "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, OBSERVACAONOTAFISCAL)"
       " values (1, 1, 10, 3, date '2026-01-01', date '2026-12-31', 'CONTRATO 3')",
       "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO)"
       " values (1, 1, 54, 'ANDAIME', 2, 150.002)",
       "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO)"
       " values (2, 1, 54, 'ANDAIME TUBULAR', 1, 99.003)",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, FK_CONDICAOPAGAMENTO,"
       " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, date '2026-01-01', date '2026-01-31', 31, 1)",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, MOTIVOISENCAO)"
       " values (2, 1, date '2026-02-01', date '2026-02-28', 'S', 'CORTESIA')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, NOTASERVICO)"
       " values (99, 1, 10, 61, 29, 'S')",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, FK_CONDICAOPAGAMENTO, FK_NOTAFISCALSAIDA)"
       " values (3, 1, date '2026-03-01', date '2026-03-31', 31, 99)",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, FK_CONDICAOPAGAMENTO)"
       " values (6, 1, date '2026-04-01', date '2026-04-30', 32)",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL)"
       " values (7, 1, date '2026-05-01', date '2026-05-31')",
       "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (2, 2, 10, 1)",
       "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO) values (3, 2, 54, 1, 10)",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL) values (4, 2, date '2026-01-01',"
       " date '2026-01-31')",
       "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (3, 1, 10, 4)",
       "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL) values (5, 3, date '2026-01-01',"
       " date '2026-01-31')"});
  return B;
}

// Selecting from the procedure is what runs it, so this query writes the invoices as well as
// returning their keys, one row per invoice. Lista holds period keys each ended by a semicolon,
// such as "1;6;7;". A refused period reaches the caller as EKvErroBanco instead of rows.
TLinhas FaturaPeriodos(TBancoTeste& B, const std::string& Lista, int Empresa = 1) {
  return Linhas(B.Banco,
                "select IPKNOTA from P_GERANFSERVPORPERIODOLOCACAO('" + Lista + "', " + std::to_string(Empresa) + ")");
}

TEST(NotaServicoPeriodoLocacao, NotaItemTituloEVinculoDoPeriodo) {
  auto B = Locacoes();
  EXPECT_EQ(FaturaPeriodos(*B, "1;6;7;"), (TLinhas{{"100"}, {"101"}, {"102"}}));
  // The three amounts are equal although January has 31 days and April 30: the value comes from
  // the rental's items, not from the length of the period. ULTIMONUMERO is the next number to hand
  // out, so a series at 30 yields 30, 31 and 32. The issue date is compared as a difference from
  // current_date, so the expected text does not depend on the calendar day.
  EXPECT_EQ(Linhas(B->Banco,
                   "select PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO, STATUSNOTA,"
                   " FK_OPNOTAFISCAL, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO - current_date,"
                   " SERVICONOMUNICIPIO, PERCENTUALISS, VALORSERVICO, VALORISS, TOTALNOTASAIDA,"
                   " MENSAGEMADICIONAL from NOTAFISCALSAIDA where PK >= 100 order by PK"),
            (TLinhas{{"100", "1", "61", "30", "S", "N", "22", "10", "CONSTRUTORA", "0", "S", "2.00", "399.01", "7.98",
                      "391.03", "CONTRATO 3"},
                     {"101", "1", "61", "31", "S", "N", "22", "10", "CONSTRUTORA", "0", "S", "2.00", "399.01", "7.98",
                      "391.03", "CONTRATO 3"},
                     {"102", "1", "61", "32", "S", "N", "22", "10", "CONSTRUTORA", "0", "S", "2.00", "399.01", "7.98",
                      "391.03", "CONTRATO 3"}}));
  // The rental's two items become one line for service 53: quantity 1 at 399.01, the sum already
  // rounded, not 399.007. The unit is the product's own output unit 5. The 3 in the description is
  // the rental's CODIGO, not its key, which is 1.
  EXPECT_EQ(Linhas(B->Banco,
                   "select CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO, DESCRICAOPRODUTO, FK_UNIDADEMEDIDA,"
                   " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL from ITENSNOTAFISCALSAIDA"
                   " where FK_NOTAFISCALSAIDA = 100"),
            (TLinhas{{"1", "53", "L1", "LOCACAO DE EQUIPAMENTOS - Locação 3 de 01/01/2026 a 31/01/2026", "5",
                      "1.000000", "399.010000", "399.01"}}));
  // Installments are shares of the net 391.03 and the last takes the remainder: 33.333333 % gives
  // 130.34 twice and leaves 130.35, while half is 195.515, rounded up to 195.52, leaving 195.51.
  // Terms without a plan fall due on the issue date, hence the 0 days. Invoice 102 has no rows
  // because period 7 has no terms. The history subselect yields one value: Firebird would raise an
  // error for two history rows, and a missing one would show as null.
  EXPECT_EQ(Linhas(B->Banco,
                   "select T.FK_NOTAFISCALSAIDA, T.DOCUMENTO, T.FK_CONDICAOPAGAMENTO,"
                   " T.FK_TIPOPAGAMENTORECEBIMENTO, T.QUANTIDADEPARCELAS, T.VALORTOTAL, P.NUMERODAPARCELA,"
                   " P.DOCUMENTOPARCELA, P.DATAVENCIMENTO - T.DATAEMISSAO, P.VALORPARCELA,"
                   " P.VALOREMABERTOPARCELA, P.FK_TIPOPAGAMENTORECEBIMENTO,"
                   " (select H.FK_STATUSPARCPAGARRECEBER from HISTORICOPARCPAGARRECEBER H"
                   "   where H.FK_PARCPAGARRECEBER = P.PK)"
                   " from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                   " order by T.FK_NOTAFISCALSAIDA, P.NUMERODAPARCELA"),
            (TLinhas{{"100", "30", "31", "1", "3", "391.03", "1", "30-1/3", "30", "130.34", "130.34", "1", "1"},
                     {"100", "30", "31", "1", "3", "391.03", "2", "30-2/3", "60", "130.34", "130.34", "1", "1"},
                     {"100", "30", "31", "1", "3", "391.03", "3", "30-3/3", "90", "130.35", "130.35", "1", "1"},
                     {"101", "31", "32", "null", "2", "391.03", "1", "31-1/2", "0", "195.52", "195.52", "null", "1"},
                     {"101", "31", "32", "null", "2", "391.03", "2", "31-2/2", "0", "195.51", "195.51", "null", "1"}}));
  EXPECT_EQ(Linhas(B->Banco, "select PK, FK_NOTAFISCALSAIDA from PERIODOCOBRANCA where PK in (1, 6, 7) order by PK"),
            (TLinhas{{"1", "100"}, {"6", "101"}, {"7", "102"}}));
}

// Each refusal names the period or rental; nothing is made, not even for
// the period listed before the refused one.
TEST(NotaServicoPeriodoLocacao, PeriodoRecusadoNadaFaz) {
  auto B = Locacoes();
  const struct {
    const char* Lista;
    // Period 4 is tried under both companies: company 1 does not find it, while its own company 2
    // gets the missing series, because the fixture fills the rental settings for company 1 only.
    int Empresa;
    const char* Mensagem;
  } Casos[] = {{"3;", 1, "Período de 01/03/2026 a 31/03/2026 da locação 3 já faturado."},
               {"1;2;", 1, "Período de 01/02/2026 a 28/02/2026 da locação 3 não é cobrado."},
               {"1;4;", 1, "Período de cobrança 4 não encontrado na empresa."},
               {"77;", 1, "Período de cobrança 77 não encontrado na empresa."},
               {"1;5;", 1, "Locação 4 sem itens."},
               {"4;", 2, "Série Locação padrão não configurada."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    try {
      FaturaPeriodos(*B, C.Lista, C.Empresa);
      ADD_FAILURE() << "a nota foi feita";
    } catch (const EKvErroBanco& E) {
      EXPECT_NE(std::string(E.what()).find(C.Mensagem), std::string::npos) << E.what();
    }
    EXPECT_EQ(ValorLocacao(*B, "select count(*) from NOTAFISCALSAIDA"), "1");
    // Period 1 comes first in three of the lists and can be invoiced by itself, so a call that
    // stopped halfway would show up as a link on it.
    EXPECT_EQ(ValorLocacao(*B, "select count(*) from PERIODOCOBRANCA where PK = 1 and FK_NOTAFISCALSAIDA is null"),
              "1");
    EXPECT_EQ(ValorLocacao(*B, "select count(*) from TITULOPAGARRECEBER"), "0");
  }
  // The settings are checked in their order.
  const struct {
    const char* Limpa;
    const char* Mensagem;
  } Configuracoes[] = {{"FK_GRADEPRODUTOLOCACAO", "Serviço Locação padrão não configurado."},
                       {"FK_OPNOTAFISCALLOCACAO", "Operação Nota Locação padrão não configurada."},
                       {"FK_SERIENOTALOCACAO", "Série Locação padrão não configurada."}};
  for (const auto& C : Configuracoes) {
    // The columns are cleared one after another and not restored in between, so the last round has
    // all three null. Since the message moves each time to the setting just cleared, the procedure
    // must test the series first, then the operation, then the service.
    Executa(B->Banco, {std::string("update CONFIGURACAOLOJA set ") + C.Limpa + " = null where FK_EMPRESAS = 1"});
    try {
      FaturaPeriodos(*B, "1;");
      ADD_FAILURE() << C.Limpa;
    } catch (const EKvErroBanco& E) {
      EXPECT_NE(std::string(E.what()).find(C.Mensagem), std::string::npos) << E.what();
    }
  }
  // The loop left company 1 without the three settings; unless they are put back, the next call
  // would stop at the missing series.
  Executa(B->Banco, {"update CONFIGURACAOLOJA set FK_SERIENOTALOCACAO = 61, FK_OPNOTAFISCALLOCACAO = 22,"
                     " FK_GRADEPRODUTOLOCACAO = 53 where FK_EMPRESAS = 1"});
  // Listed twice, invoiced once; a second call is refused the same way.
  EXPECT_EQ(FaturaPeriodos(*B, "1;1;"), (TLinhas{{"100"}}));
  // The key 100 returned above also shows that the refused calls drew no invoice key: Firebird
  // generators are not wound back by a rollback, so a key drawn earlier would have pushed this one
  // past 100.
  try {
    FaturaPeriodos(*B, "1;");
    ADD_FAILURE() << "o período foi faturado de novo";
  } catch (const EKvErroBanco& E) {
    EXPECT_NE(std::string(E.what()).find("Período de 01/01/2026 a 31/01/2026 da locação 3 já faturado."),
              std::string::npos)
        << E.what();
  }
  EXPECT_EQ(ValorLocacao(*B, "select count(*) from NOTAFISCALSAIDA"), "2");
}

}  // namespace
