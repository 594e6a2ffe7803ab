// The service invoice of a pre-invoice made by the database: its header,
// values and withholdings as the pre-invoice stored them, its items, the
// pre-invoice's title moved with its payments, the link set; a pre-invoice
// invoiced, cancelled or of another company refused with nothing made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Calls P_GERANOTASSERVICOPORPRENOTA on a copy of the model database and checks what it leaves in
// the invoice, item, title and pre-invoice tables. PreNotas sets up four pre-invoices in different
// states, FaturaPreNotas runs the procedure for a list of their keys, and ValorPreNota reads a
// single value back. The last test invoices nothing: it inserts a pre-invoice with its title and
// installments and looks at the codes and documents the database stored. Expected amounts are
// literals that follow the fixture's, so both change together.
std::string ValorPreNota(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// Company 1's service series 60 (sequential, from number 20) and service
// operation 21; company 2. Pre-invoice 1 (code 7) of customer 10: S1 600.00
// and S2 400.00, services 1,000.00 with ISS 2 % 20.00 withheld, IR 15.00,
// PIS 6.50, COFINS 30.00, CSLL 10.00 (46.50 together): 1,000.00 - 20.00 -
// 15.00 - 46.50 = 918.50; its title 5 of two installments of 459.25, the
// first paid. Pre-invoice 2 invoiced by invoice 99, 3 cancelled, 4 of company 2.
std::unique_ptr<TBancoTeste> PreNotas() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  // Invoice 99 is written by hand below; with the generators moved to 99 the new keys stay clear
  // of it, and the first new invoice is 100, as the tests expect.
  for (const char* Gerador : {"G_NOTAFISCALSAIDA", "G_ITENSNOTAFISCALSAIDA"})
    Executa(B->Banco, {std::string("alter sequence ") + Gerador + " restart with 99"});
  // The item descriptions differ from those of their products, and product 52 has no unit; the
  // item check in the first test depends on both. Invoice 99 comes before pre-invoice 2, which
  // points to it. The service series and operation are set here for company 1, not for company 2.
  Executa(B->Banco,
          {"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'ENGENHARIA', 'S', 1)",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
           " values (60, 1, 6, 'SERVICOS', 'S', 20)",
           "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, PERCENTUALISS, RETEMISS)"
           " values (21, 21, 'SERVICOS', 'S', 1, 2, 'S')",
           "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTASERVICO, FK_OPNOTAFISCALSERVICO)"
           " values (1, 1, 60, 21) matching (FK_EMPRESAS)",
           "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'HR', 'Hora')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA) values (51, 1, 'S1', 'MONTAGEM', 5)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (51, 51, 'S1', 'MONTAGEM')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (52, 1, 'S2', 'MANUTENCAO')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (52, 52, 'S2', 'MANUTENCAO')",
           "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, SERVICONOMUNICIPIO,"
           " PERCENTUALISS, VALORSERVICO, VALORISS, VALORINSS, VALORIR, VALORPIS, VALORCOFINS, VALORCSLL, VALOROUTROSIMP,"
           " PERCENTUALDESCONTO, VALORDESCONTO, VALORTOTAL) values (1, 1, 10, 21, 7, current_date, 'S', 2, 1000, 20, 0,"
           " 15, 6.5, 30, 10, 46.5, 0, 0, 918.5)",
           "insert into ITENSPRENOTA (PK, FK_PRENOTA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
           " VALORUNITARIO, VALORTOTAL) values (1, 1, 1, 51, 'MONTAGEM DA ESTRUTURA', 2, 300, 600)",
           "insert into ITENSPRENOTA (PK, FK_PRENOTA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
           " VALORUNITARIO, VALORTOTAL) values (2, 1, 2, 52, 'MANUTENCAO MENSAL', 1, 400, 400)",
           "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PRENOTA, PAGARRECEBER, DOCUMENTO,"
           " VALORORIGINAL, VALORTOTAL, QUANTIDADEPARCELAS) values (5, 1, 10, 1, 'R', 'PN7', 918.5, 918.5, 2)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA,"
           " VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (51, 5, 1, 'PN7-1/2', 459.25, 459.25, 0,"
           " current_date + 30)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, VALORPARCELA,"
           " VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (52, 5, 2, 'PN7-2/2', 459.25, 459.25, 459.25,"
           " current_date + 60)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, NOTASERVICO)"
           " values (99, 1, 10, 60, 19, 'S')",
           "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_NOTAFISCALSAIDA, VALORTOTAL)"
           " values (2, 1, 10, 8, 99, 100)",
           "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, CANCELADO, VALORTOTAL) values (3, 1, 10, 9, 'S', 100)",
           "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, VALORTOTAL) values (4, 2, 10, 10, 100)"});
  return B;
}

// Hands back just the first row's key, so it suits calls expected to make one invoice; with no row
// at all, at(0) throws std::out_of_range. Reading the query does the invoicing, and a refusal
// comes out as EKvErroBanco.
std::string FaturaPreNotas(TBancoTeste& B, const std::string& Lista, int Empresa = 1) {
  return ValorPreNota(B, "select IPKNOTA from P_GERANOTASSERVICOPORPRENOTA('" + Lista + "', " +
                             std::to_string(Empresa) + ")");
}

TEST(NotaServicoPreNota, NotaComValoresItensETituloDaPreNota) {
  auto B = PreNotas();
  const std::string Nota = FaturaPreNotas(*B, "1;");
  EXPECT_EQ(Nota, "100");
  // VALOROUTROSIMPSERV repeats the 46.50 that PIS, COFINS and CSLL make together; subtracting it
  // as well as the three would take the total below 918.50. The invoice number 20 is the series'
  // ULTIMONUMERO itself, so that column holds the next number to use.
  EXPECT_EQ(Linhas(B->Banco, "select FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO, STATUSNOTA, FK_OPNOTAFISCAL,"
                             " FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO - current_date, SERVICONOMUNICIPIO, PERCENTUALISS,"
                             " VALORSERVICO, VALORISS, VALORIRRETIDO, VALORPISRETIDO, VALORCOFINSRETIDO, VALORCSLL,"
                             " VALOROUTROSIMPSERV, TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = 100"),
            (TLinhas{{"1", "60", "20", "S", "N", "21", "10", "ENGENHARIA", "0", "S", "2.00", "1000.00", "20.00", "15.00",
                      "6.50", "30.00", "10.00", "46.50", "918.50"}}));
  // Code and unit come from the product; description, quantity and prices come from the
  // pre-invoice item. The first line therefore reads S1 and unit 5 but MONTAGEM DA ESTRUTURA, not
  // the product's MONTAGEM, and the second has a null unit.
  EXPECT_EQ(Linhas(B->Banco, "select CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO, DESCRICAOPRODUTO, FK_UNIDADEMEDIDA,"
                             " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL from ITENSNOTAFISCALSAIDA"
                             " where FK_NOTAFISCALSAIDA = 100 order by CODITEM"),
            (TLinhas{{"1", "51", "S1", "MONTAGEM DA ESTRUTURA", "5", "2.000000", "300.000000", "600.00"},
                     {"2", "52", "S2", "MANUTENCAO MENSAL", "null", "1.000000", "400.000000", "400.00"}}));
  // The query has no filter on the invoice, so a second title made beside the old one would add
  // rows and fail the comparison. The title keeps its document PN7 instead of taking the invoice
  // number, and the paid first installment still has 0.00 open.
  EXPECT_EQ(Linhas(B->Banco, "select T.FK_NOTAFISCALSAIDA, T.DOCUMENTO, P.NUMERODAPARCELA, P.VALORPARCELA,"
                             " P.VALOREMABERTOPARCELA from TITULOPAGARRECEBER T"
                             " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK order by P.NUMERODAPARCELA"),
            (TLinhas{{"100", "PN7", "1", "459.25", "0.00"}, {"100", "PN7", "2", "459.25", "459.25"}}));
  EXPECT_EQ(ValorPreNota(*B, "select FK_NOTAFISCALSAIDA from PRENOTA where PK = 1"), "100");
}

// Each refusal names the pre-invoice; nothing is made, not even for the
// pre-invoice listed before the refused one.
TEST(NotaServicoPreNota, PreNotaRecusadaNadaFaz) {
  auto B = PreNotas();
  const struct {
    const char* Lista;
    int Empresa;
    // A pre-invoice that is found is named by its CODIGO, so key 2 gives 8 and key 3 gives 9; one
    // not found is named by the key asked for, as with 4 and 77.
    const char* Mensagem;
  } Casos[] = {{"2;", 1, "Pré-nota 8 já faturada."},
               {"1;3;", 1, "Pré-nota 9 cancelada."},
               {"1;4;", 1, "Pré-nota 4 não encontrada na empresa."},
               {"77;", 1, "Pré-nota 77 não encontrada na empresa."},
               {"4;", 2, "Série de nota de serviço padrão"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    try {
      FaturaPreNotas(*B, C.Lista, C.Empresa);
      ADD_FAILURE() << "a nota foi feita";
    } catch (const EKvErroBanco& E) {
      EXPECT_NE(std::string(E.what()).find(C.Mensagem), std::string::npos) << E.what();
    }
    EXPECT_EQ(ValorPreNota(*B, "select count(*) from NOTAFISCALSAIDA"), "1");
    EXPECT_EQ(ValorPreNota(*B, "select count(*) from PRENOTA where PK = 1 and FK_NOTAFISCALSAIDA is null"), "1");
    // Title 5 is the one row the fixture creates; a count of 0 would mean that a refused call had
    // still attached it to an invoice.
    EXPECT_EQ(ValorPreNota(*B, "select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA is null"), "1");
  }
  // Listed twice, invoiced once; a second call is refused the same way.
  EXPECT_EQ(Linhas(B->Banco, "select IPKNOTA from P_GERANOTASSERVICOPORPRENOTA('1;1;', 1)"), (TLinhas{{"100"}}));
  // The check above reads its rows through Linhas because FaturaPreNotas would hide a second key.
  // Pre-invoice 1 now carries the link to invoice 100, and that makes this call fail.
  try {
    FaturaPreNotas(*B, "1;");
    ADD_FAILURE() << "a pré-nota foi faturada de novo";
  } catch (const EKvErroBanco& E) {
    EXPECT_NE(std::string(E.what()).find("Pré-nota 7 já faturada."), std::string::npos) << E.what();
  }
  EXPECT_EQ(ValorPreNota(*B, "select count(*) from NOTAFISCALSAIDA"), "2");
}

// A new pre-invoice's title: numbered by the database (sequential from 41)
// the title inserted with the document the client built from no number
// (empty or "0") takes the pre-invoice's code padded to TAMANHONUMEROTITULO
// digits and its installments follow; a code typed keeps what the client built.
TEST(NotaServicoPreNota, DocumentoDoTituloDaPreNotaNumeradaPeloBanco) {
  const struct {
    const char* Nome;
    // Codigo goes into the statement without quotes, so "null" becomes SQL null and "0" a number.
    // Titulo is placed between quotes and is also the stem of both installment documents.
    const char* Codigo;
    const char* Titulo;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {"numerada sem documento", "null", "", {"41", "000041", "000041-1/2", "000041-2/2"}},
      {"numerada com zero", "0", "0", {"41", "000041", "000041-1/2", "000041-2/2"}},
      {"codigo digitado", "123", "000123", {"123", "000123", "000123-1/2", "000123-2/2"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Each case needs a new database, because the keys 30 to 32 and 900 repeat and the counter
    // would otherwise be past 41 in the second case.
    auto B = PreNotas();
    // The order matters: the numbering row must exist before the pre-invoice for it to receive 41,
    // and the pre-invoice before the title that takes its code. With TAMANHONUMEROTITULO 6, 41
    // becomes 000041, and an installment sent as 0-1/2 is stored as 000041-1/2.
    Executa(B->Banco,
            {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
             " values (900, 1, 138, 'S', 41)",
             "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
             " matching (FK_EMPRESA)",
             std::string("insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, CANCELADO) values (30, 1, 10, ") +
                 C.Codigo + ", 'N')",
             std::string("insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PRENOTA, PAGARRECEBER,"
                         " DOCUMENTO, VALORTOTAL) values (30, 1, 10, 30, 'R', '") +
                 C.Titulo + "', 200)",
             std::string("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA,"
                         " VALORPARCELA) values (31, 30, 1, '") +
                 C.Titulo + "-1/2', 100)",
             std::string("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA,"
                         " VALORPARCELA) values (32, 30, 2, '") +
                 C.Titulo + "-2/2', 100)"});
    // The installments are joined by their fixed keys, which puts the code, the title and both
    // documents in one row to compare with Esperado.
    EXPECT_EQ(Linhas(B->Banco,
                     "select P.CODIGO, T.DOCUMENTO, P1.DOCUMENTOPARCELA, P2.DOCUMENTOPARCELA"
                     " from PRENOTA P join TITULOPAGARRECEBER T on T.FK_PRENOTA = P.PK"
                     " join PARCPAGARRECEBER P1 on P1.PK = 31 join PARCPAGARRECEBER P2 on P2.PK = 32 where P.PK = 30")
                  .at(0),
              C.Esperado);
  }
}

}  // namespace
