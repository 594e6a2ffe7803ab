// The read-only sales and cash query modules over the protocol: outgoing
// invoices by their filters, correction letters and invalidated numbers,
// cash registers, the tax summary, sellers' targets, products by customer,
// customers by product, products by seller and counter-sale receipts; sales
// orders with their items, deliveries and items to invoice, the order book,
// the delivery schedule and quotations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/LeiturasConsulta.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Companies 1 and 2 of group 1 and 3 of none; customers ALFA (100, customer
// group 1, concept 1), BETA (101) and GAMA (102, whose only invoice is
// cancelled); products 1 (brand 1, type 1, group 1, supplied by 103) with
// grid item 11 "P1" and 2 with grid item 21 "P2"; NF-e series 1 of company
// 1 and model-01 series 2; sellers 1 (company 1, active), 2 (group 1,
// inactive) and 3 (company 3).
// Invoices (code, company, customer, date, status, total; items):
//   1000 1 ALFA 2026-03-10 T 100: P1 2 x 30, P2 1 x 40 (seller 1 on both)
//   1001 1 BETA 2026-03-20 N  30: P1 1 x 30 (seller 1)
//   1002 1 GAMA 2026-04-05 C  50: P2 5 x 10
//   1003 2 ALFA 2026-03-15 T  90: P1 3 x 30 (seller 1)
//   1004 1 ALFA 2026-03-25 D  20: P1 1 x 20
const std::vector<std::string> Cadastro = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'SEM GRUPO')",
    "insert into GRUPOENTIDADES (PK, CODIGOGRUPO, DESCRICAO) values (1, 1, 'ATACADO')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOENTIDADESCLIENTE, FK_TIPOCONCEITO)"
    " values (100, 1, 'ALFA', 'S', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (101, 2, 'BETA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (102, 3, 'GAMA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (103, 4, 'FORNECE', 'S')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'MARCA')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO) values (1, 1, 'GRUPO')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_MARCAS, FK_TIPOPRODUTO, PRECOCUSTO)"
    " values (1, 'P1', 'PRIMEIRO', 1, 1, 12.5)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, PRECOCUSTO) values (2, 'P2', 'SEGUNDO', 7)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, 'P1', 'PRIMEIRO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (21, 2, 'P2', 'SEGUNDO')",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (1, 103, 1)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (2, 1, 2, 1)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (3, 2, 3, 26)",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, ATIVO, PERCENTUALCOMISSAO) values (1, 1, 'VENDE UM', 1, 'S', 2)",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, ATIVO) values (2, 2, 'VENDE DOIS', 1, 'N')",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, ATIVO) values (3, 3, 'VENDE TRES', 3, 'S')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
    " FK_SERIENOTA, TOTALNOTASAIDA, TOTALICMS, TOTALIPI, VALORISS, VALORPIS, MENSAGEMFISCAL)"
    " values (1000, 1000, 1, 100, 'ALFA', '2026-03-10', 'T', 1, 100, 18, 5, 2, 1.65, 'Pedido urgente')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
    " FK_SERIENOTA, TOTALNOTASAIDA, TOTALICMS, MENSAGEMADICIONAL)"
    " values (1001, 1001, 1, 101, 'BETA', '2026-03-20', 'N', 2, 30, 3.6, 'entrega no sábado')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
    " FK_SERIENOTA, TOTALNOTASAIDA, TOTALICMS) values (1002, 1002, 1, 102, 'GAMA', '2026-04-05', 'C', 1, 50, 9)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
    " FK_SERIENOTA, TOTALNOTASAIDA) values (1003, 1003, 2, 100, 'ALFA', '2026-03-15', 'T', 3, 90)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
    " FK_SERIENOTA, TOTALNOTASAIDA, TOTALICMS) values (1004, 1004, 1, 100, 'ALFA', '2026-03-25', 'D', 1, 20, 4)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (1, 1000, 1, 11, 'P1', 'PRIMEIRO AZUL', 2, 30, 60)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (2, 1000, 2, 21, 'P2', 'SEGUNDO', 1, 40, 40)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (3, 1001, 1, 11, 'P1', 'PRIMEIRO', 1, 30, 30)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (4, 1002, 1, 21, 'P2', 'SEGUNDO', 5, 10, 50)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (5, 1003, 1, 11, 'P1', 'PRIMEIRO', 3, 30, 90)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (6, 1004, 1, 11, 'P1', 'PRIMEIRO', 1, 20, 20)",
    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 1000, 1)",
    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (2, 1001, 1)",
    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (3, 1003, 1)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (1, 1, 1)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (2, 1, 2)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (3, 2, 3)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (4, 3, 5)",
    "insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, NUMERONOTA) values (1, 1001, 777)",
};

// The tests share one way of reading: Com lays a case's changes over the default parameters, Abre
// opens a module's provider with them, and Colunas writes the chosen fields as text, with bars
// between fields and a blank between rows. The expected texts therefore check the order of the
// rows as well as their content.
class ConsultasVendas : public TLeiturasConsulta {
protected:
  // Runs before each test, so every test begins from the rows of Cadastro and may add its own
  // without disturbing the others.
  void SetUp() override { Entra(Cadastro); }
};

TEST_F(ConsultasVendas, NotasSaidaPorFiltro) {
  // A zero key, an empty text or an empty date leaves its filter out. The four situation flags
  // work the other way: each lets its situation in, so the defaults turn them all on to hide
  // nothing.
  const TValores Padrao = {
      {"FK_EMPRESAS", I(1)},       {"FK_GrupoEmpresas", I(1)},    {"sConsolidado", T("N")},
      {"dDataIni", Vazia()},       {"dDataFim", Vazia()},         {"iFK_SerieNota", I(0)},
      {"iFK_Nota", I(0)},          {"iFK_Entidades", I(0)},       {"iFK_OpNotaFiscal", I(0)},
      {"iFK_Vendedor", I(0)},      {"iNotaReferenciada", I(0)},   {"sTransmitidas", T("S")},
      {"sNaoTransmitidas", T("S")}, {"sCanceladas", T("S")},      {"sDenegadas", T("S")},
      {"sMensagens", T("")},       {"iFK_GradeProduto", I(0)},    {"sDescricaoProduto", T("")},
  };
  // Rows come by issue date, not by code: consolidated, 1003 of 15 March stands between 1000 and
  // 1001. Company 3 with group 1 finds nothing, so the group counts only when consolidated. The
  // end date is included: 20 March keeps 1001. Number 777 is the one referenced by 1001. Invoice
  // 1000 has grid item 21 on one item and "AZUL" on the other, and asking for both finds nothing,
  // because a single item must satisfy the two filters.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Notas;
  } Casos[] = {
      {"todas", {}, "1000 1001 1004 1002"},
      {"nenhuma situação",
       {{"sTransmitidas", T("N")}, {"sNaoTransmitidas", T("N")}, {"sCanceladas", T("N")}, {"sDenegadas", T("N")}},
       ""},
      {"só transmitidas e canceladas", {{"sNaoTransmitidas", T("N")}, {"sDenegadas", T("N")}}, "1000 1002"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1000 1003 1001 1004 1002"},
      {"grupo sem consolidar", {{"FK_EMPRESAS", I(3)}}, ""},
      {"período", {{"dDataIni", Data(2026, 3, 15)}, {"dDataFim", Data(2026, 3, 31)}}, "1001 1004"},
      {"só o fim", {{"dDataFim", Data(2026, 3, 20)}}, "1000 1001"},
      {"série", {{"iFK_SerieNota", I(2)}}, "1001"},
      {"nota", {{"iFK_Nota", I(1004)}}, "1004"},
      {"cliente", {{"iFK_Entidades", I(100)}}, "1000 1004"},
      {"vendedor", {{"iFK_Vendedor", I(1)}}, "1000 1001"},
      {"referenciada", {{"iNotaReferenciada", I(777)}}, "1001"},
      {"mensagem fiscal sem caixa", {{"sMensagens", T("URGENTE")}}, "1000"},
      {"mensagem adicional", {{"sMensagens", T("sábado")}}, "1001"},
      {"produto", {{"iFK_GradeProduto", I(21)}}, "1000 1002"},
      {"descrição sem caixa", {{"sDescricaoProduto", T("azul")}}, "1000"},
      {"produto e descrição no mesmo item", {{"iFK_GradeProduto", I(21)}, {"sDescricaoProduto", T("azul")}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConNotaSaida", "dspConNotasSaida", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGONOTA"}), C.Notas);
  }
  // The description is the one written on the invoice item: item 1 gives PRIMEIRO AZUL, while its
  // product and grid row say only PRIMEIRO.
  auto Itens = Abre("DMConNotaSaida", "dspConItensNotaSaida",
                    {{"FK_NotaFiscalSaida", I(1000)}, {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")}});
  EXPECT_EQ(Colunas(*Itens, {"CODIGOPRODUTO", "DESCRICAO"}), "P1|PRIMEIRO AZUL P2|SEGUNDO");
  // The name of company 1 is not among the rows of Cadastro but comes with the test database, so
  // the expected text reads it from there.
  auto Nota = Abre("DMConNotaSaida", "dspConNotasSaida", Com(Padrao, {{"iFK_Nota", I(1000)}}));
  EXPECT_EQ(Colunas(*Nota, {"CODSERIENOTA", "NOMEEMPRESA", "STATUSNOTA"}), "1|" + Linhas(Banco.Banco,
            "select NOME from EMPRESAS where PK = 1")[0][0] + "|T");
}

// A letter with a protocol never shows; nor one of another company or of a
// series that is not NF-e.
TEST_F(ConsultasVendas, CartasSemProtocoloENumerosInutilizados) {
  // Letters 1 and 3 must show: a null protocol and one made of blanks both count as none. Letter 2
  // has a protocol, letter 4 hangs on invoice 1001 of series 2, and letter 5 on invoice 1005 of
  // company 2. The invalidated ranges follow the same split, one for each series.
  Executa(Banco.Banco,
          {"insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_SERIENOTA, DATAEMISSAO, CHAVENFE)"
           " values (1005, 1005, 2, 3, '2026-03-01', 'CHAVE5')",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE, PROTOCOLOCCE)"
           " values (1, 1000, '2026-03-11', 1, null)",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE, PROTOCOLOCCE)"
           " values (2, 1000, '2026-03-12', 2, '135260000001')",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE, PROTOCOLOCCE)"
           " values (3, 1004, '2026-03-13', 1, '  ')",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE) values (4, 1001, '2026-03-14', 1)",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE) values (5, 1005, '2026-03-15', 1)",
           "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO) values (1, 1, 10, 12, '2026-02-01', 26)",
           "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO) values (2, 2, 5, 5, '2026-02-02', 26)",
           "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, NOTAINICIAL, NOTAFINAL, DATA, ANO) values (3, 3, 7, 7, '2026-02-03', 26)"});
  auto Cartas = Abre("DMConNotaSaida", "dspCartaCorrecao", {{"iFK_Empresas", I(1)}});
  EXPECT_EQ(Colunas(*Cartas, {"PK", "CODIGONOTA", "CODSERIENOTA"}), "1|1000|1 3|1004|1");
  // These rows name only a series, so both the company and the kind of document are decided
  // through it: series 1 passes, series 2 fails on its model and series 3 on its company.
  auto Inutilizadas = Abre("DMConNotaSaida", "dspConNFeUnitilizada", {{"FK_Empresas", I(1)}});
  EXPECT_EQ(Colunas(*Inutilizadas, {"NOTAINICIAL", "NOTAFINAL", "CODSERIENOTA"}), "10|12|1");
}

// Register 1 has an open batch holding only its opening; 2 a closed batch;
// 3 none; 4 is another company's.
TEST_F(ConsultasVendas, SituacaoDosCaixas) {
  // Both batches are inserted with the same kind of data and differ in their movements: batch 2
  // has a movement of type 7 after its opening, which is what makes it count as closed.
  Executa(Banco.Banco,
          {"insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
           "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'FUNDOS')",
           "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 1, 3, 'NOVO')",
           "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (4, 2, 1, 'OUTRA')",
           "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (1, 1, 1, 1, 1)",
           "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (2, 2, 1, 1, 1)",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR, DESCRICAOHISTORICO)"
           " values (1, 1, 1, '2026-03-10', '08:00:00', 150, 'ABERTURA')",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
           " values (2, 2, 1, '2026-03-09', '08:00:00', 100)",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
           " values (3, 2, 7, '2026-03-09', '18:00:00', 100)"});
  // The batches belong to user 1, whose name comes with the test database and is therefore read
  // and not written here.
  const std::string Usuario = Linhas(Banco.Banco, "select NOME from USUARIOS where PK = 1")[0][0];
  auto Caixas = Abre("DMConSituacaoCaixa", "dspConSituacaoCaixa", {{"FK_Empresas", I(1)}});
  // Registers 2 and 3 must have a row even without an open batch; the register of company 2 must
  // not.
  ASSERT_EQ(Caixas->RecordCount(), 3);
  // Register 2 has two movements stored, yet none is expected: they belong to a closed batch. The
  // last part of "150|ABERTURA|Abertura" is the description of the movement's type, and the middle
  // one the text stored on the movement.
  const struct {
    int Codigo;
    bool Aberto;
    std::string Movimentos;
  } Casos[] = {{1, true, "150|ABERTURA|Abertura"}, {2, false, ""}, {3, false, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    // Locate frees the test from the order of the rows and also sets the current row, which is the
    // one whose movements Detalhe reads below.
    ASSERT_TRUE(Caixas->Locate("CODIGO", {I(C.Codigo)}, 0));
    // Null is checked apart from the text because AsString gives an empty string for a null field,
    // so the next check alone could not tell the two.
    EXPECT_EQ(Caixas->FieldByName("NOMEUSUARIO").IsNull(), !C.Aberto);
    EXPECT_EQ(Caixas->FieldByName("NOMEUSUARIO").AsString(), C.Aberto ? Usuario : "");
    EXPECT_EQ(Colunas(*Detalhe(*Caixas, "QMovimento"), {"VALOR", "DESCRICAOHISTORICO", "DESCRTIPOMOVIMENTO"}),
              C.Movimentos);
  }
}

// The three entries each test one rule: entry 1 is issued in February but entered in March, entry
// 2 is cancelled, and entry 3 is of company 2.
TEST_F(ConsultasVendas, ResumoImpostos) {
  Executa(Banco.Banco,
          {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO, DATALANCAMENTO, STATUSNOTA, TOTALICMS, TOTALIPI)"
           " values (1, 1, '2026-02-25', '2026-03-02', 'N', 7, 1.5)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO, STATUSNOTA, TOTALICMS)"
           " values (2, 1, '2026-03-05', 'C', 50)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALICMS) values (3, 2, '2026-03-05', 40)"});
  // March bills 100 + 30 = 130 from invoices 1000 and 1001; the denied 1004 stays out. ICMS out is
  // 18 + 3.6 = 21.6, and ICMS in is the 7 of entry 1 alone. Without dates the result is the same,
  // since the only invoice of company 1 outside March is the cancelled 1002. February gives zeros
  // although entry 1 was issued on the 25th: its entry date decides.
  const struct {
    const char* Caso;
    TValor Inicial, Final;
    std::string Valores;  // billed, ICMS out, ICMS in, IPI out, IPI in, ISS, PIS
  } Casos[] = {
      {"março", Data(2026, 3, 1), Data(2026, 3, 31), "130|21,6|7|5|1,5|2|1,65"},
      {"nada faturado", Data(2025, 1, 1), Data(2025, 1, 31), "0|0|0|0|0|0|0"},
      {"sem datas", Vazia(), Vazia(), "130|21,6|7|5|1,5|2|1,65"},
      {"entrada pela data de lançamento", Data(2026, 2, 1), Data(2026, 2, 28), "0|0|0|0|0|0|0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConResumoImpostos", "dspResumoImpostos",
                  {{"iFK_Empresas", I(1)}, {"dInicial", C.Inicial}, {"dFinal", C.Final}});
    // A period with nothing billed still answers with one row, holding zeros and not nulls.
    ASSERT_EQ(D->RecordCount(), 1);
    std::string Valores;
    // The seven fields follow the order of the expected text. The decimal comma in it comes from
    // how AsString writes numbers.
    for (const char* Campo : {"NVALORFATURADO", "NVALORICMSSAIDA", "NVALORICMSENTRADA", "NVALORIPISAIDA",
                              "NVALORIPIENTRADA", "NVALORISS", "NVALORPIS"})
      Valores += (Valores.empty() ? "" : "|") + D->FieldByName(Campo).AsString();
    EXPECT_EQ(Valores, C.Valores);
    EXPECT_EQ(D->FieldByName("NVALORCOFINS").AsFloat(), 0.0);
    EXPECT_FALSE(D->FieldByName("NVALORINSS").IsNull());
  }
}

// Seller 1's targets: February, March and April 2026. Orders: 500 of
// company 1 in March, 200 of company 2 in March, 300 cancelled in March;
// invoices as in the register (1000 and 1001 of company 1, 1003 of company
// 2 in March).
TEST_F(ConsultasVendas, MetasDoVendedor) {
  // Order 1 is linked to seller 1 twice, so adding up over the links would give 1000 where 500 is
  // expected. The target of seller 2 covers the same March and must not show among those of seller
  // 1.
  Executa(Banco.Banco,
          {"insert into COTAVENDA (PK, FK_VENDEDORES, PERIODOINICIAL, PERIODOFINAL, COTAPREVISTA)"
           " values (1, 1, '2026-02-01', '2026-02-28', 100)",
           "insert into COTAVENDA (PK, FK_VENDEDORES, PERIODOINICIAL, PERIODOFINAL, COTAPREVISTA)"
           " values (2, 1, '2026-03-01', '2026-03-31', 1000)",
           "insert into COTAVENDA (PK, FK_VENDEDORES, PERIODOINICIAL, PERIODOFINAL, COTAPREVISTA)"
           " values (3, 1, '2026-04-01', '2026-04-30', 50)",
           "insert into COTAVENDA (PK, FK_VENDEDORES, PERIODOINICIAL, PERIODOFINAL, COTAPREVISTA)"
           " values (4, 2, '2026-03-01', '2026-03-31', 70)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALLIQUIDO) values (1, 1, '2026-03-05', 500)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALLIQUIDO) values (2, 2, '2026-03-06', 200)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALLIQUIDO, DATACANCELAMENTO)"
           " values (3, 1, '2026-03-07', 300, '2026-03-08')",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 1)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 1, 1)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 2, 1)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (4, 3, 1)"});
  // The dates choose the targets, and each target then counts its own whole period: 10 to 20 March
  // picks the March target, which still includes the order of 5 March. Orders give 500, or 500 +
  // 200 = 700 for the group, leaving 1000 - 700 = 300. Invoices give 100 + 30 = 130, or 220 with
  // the 90 of company 2. A start on 31 March still reaches the March target, which ends that day.
  // A target with no sales shows 0 sold and its full value as the balance.
  const struct {
    const char* Caso;
    TValor Inicio, Fim;
    const char* PedidoNota;
    const char* Consolidado;
    std::string Linhas;
  } Casos[] = {
      {"pedidos da empresa", Data(2026, 3, 10), Data(2026, 3, 20), "P", "N", "01/03/2026|1000|500|500"},
      {"pedidos do grupo", Data(2026, 3, 10), Data(2026, 3, 20), "P", "S", "01/03/2026|1000|700|300"},
      {"notas da empresa", Data(2026, 3, 1), Data(2026, 3, 31), "N", "N", "01/03/2026|1000|130|870"},
      {"notas do grupo", Data(2026, 3, 1), Data(2026, 3, 31), "N", "S", "01/03/2026|1000|220|780"},
      {"sem datas",
       Vazia(),
       Vazia(),
       "N",
       "N",
       "01/02/2026|100|0|100 01/03/2026|1000|130|870 01/04/2026|50|0|50"},
      {"só o início", Data(2026, 3, 31), Vazia(), "N", "N", "01/03/2026|1000|130|870 01/04/2026|50|0|50"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConMetasVendedor", "dspConMetasVendedorItens",
                  {{"dDataIni", C.Inicio}, {"dDataFim", C.Fim}, {"iFK_Vendedor", I(1)}, {"sPedidoNota", T(C.PedidoNota)},
                   {"sConsolidado", T(C.Consolidado)}, {"iFK_Empresa", I(1)}});
    EXPECT_EQ(Colunas(*D, {"PERIODOINICIAL", "COTAPREVISTA", "VALORVENDIDO", "SALDO"}), C.Linhas);
  }

  // A seller shows when tied to the company asked for or to its group: seller 2 belongs to group 1
  // and so appears for companies 1 and 2, while seller 1 is company 1's alone. Inactive sellers
  // need the flag "S". Seller 3 is of company 3, so asking for him by key under company 1 finds
  // nobody.
  const struct {
    int Empresa, Vendedor;
    const char* Inativos;
    std::string Codigos;
  } Vendedores[] = {{1, 0, "N", "1"}, {1, 0, "S", "1 2"}, {2, 0, "S", "2"}, {1, 2, "S", "2"}, {1, 3, "S", ""}};
  for (const auto& V : Vendedores) {
    SCOPED_TRACE(std::to_string(V.Empresa) + " " + std::to_string(V.Vendedor) + " " + V.Inativos);
    auto D = Abre("DMConMetasVendedor", "dspConMetasVendedor",
                  {{"iFK_Empresas", I(V.Empresa)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_Vendedor", I(V.Vendedor)},
                   {"sIncluiInativos", T(V.Inativos)}});
    EXPECT_EQ(Colunas(*D, {"CODIGO"}), V.Codigos);
  }
}

TEST_F(ConsultasVendas, ProdutosPorCliente) {
  // These defaults carry no situation flags and no group of companies: the query works on one
  // company.
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},     {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},
      {"iFK_Entidades", I(0)},    {"iFK_GrupoClientes", I(0)},  {"iFK_TipoConceito", I(0)},
      {"iFK_GradeProdutos", I(0)}, {"iFK_Marcas", I(0)},        {"iFK_TipoProduto", I(0)},
      {"iFK_Grupo", I(0)},        {"iFK_Fornecedor", I(0)},
  };
  // Each customer shows once, ALFA too, who has two invoices in company 1. GAMA shows through a
  // cancelled invoice. From 15 to 31 March ALFA comes through 1004, since 1003 is of company 2.
  // Brand, type, group and supplier are set on product 1 alone, so they leave GAMA out, who bought
  // only P2. Group 1 with grid item 21 finds nobody, because both must hold for the same product.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Clientes;
  } Casos[] = {
      {"sem filtros, a cancelada também", {}, "ALFA BETA GAMA"},
      {"período", {{"dEmissaoInicial", Data(2026, 3, 15)}, {"dEmissaoFinal", Data(2026, 3, 31)}}, "ALFA BETA"},
      {"cliente", {{"iFK_Entidades", I(101)}}, "BETA"},
      {"grupo de clientes", {{"iFK_GrupoClientes", I(1)}}, "ALFA"},
      {"conceito", {{"iFK_TipoConceito", I(1)}}, "ALFA"},
      {"produto", {{"iFK_GradeProdutos", I(21)}}, "ALFA GAMA"},
      {"marca", {{"iFK_Marcas", I(1)}}, "ALFA BETA"},
      {"tipo", {{"iFK_TipoProduto", I(1)}}, "ALFA BETA"},
      {"grupo de produtos", {{"iFK_Grupo", I(1)}}, "ALFA BETA"},
      {"fornecedor", {{"iFK_Fornecedor", I(103)}}, "ALFA BETA"},
      {"grupo só no outro produto", {{"iFK_Grupo", I(1)}, {"iFK_GradeProdutos", I(21)}}, ""},
      {"outra empresa", {{"iFK_Empresas", I(3)}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConProdutosPorCliente", "dspClientes", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"NOME"}), C.Clientes);
  }
  const TValores Produtos = {
      {"iFK_Empresas", I(1)},      {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},
      {"iFK_Entidades", I(100)},   {"iFK_GradeProdutos", I(0)},  {"iFK_Marcas", I(0)},
      {"iFK_TipoProduto", I(0)},   {"iFK_Grupo", I(0)},          {"iFK_Fornecedor", I(0)},
  };
  // ALFA's P1 adds invoices 1000 and 1004: 2 + 1 = 3 units and 60 + 20 = 80 in value. The 3 units
  // of invoice 1003 are of company 2 and stay out. As in the list of customers, the status of the
  // invoice is not looked at: GAMA's only line comes from the cancelled 1002.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Produtos;
  } DoCliente[] = {
      {"todos", {}, "P1|3|80 P2|1|40"},
      {"marca", {{"iFK_Marcas", I(1)}}, "P1|3|80"},
      {"só a cancelada", {{"iFK_Entidades", I(102)}}, "P2|5|50"},
  };
  for (const auto& C : DoCliente) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConProdutosPorCliente", "dspProdutos", Com(Produtos, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGOPRODUTO", "QUANTIDADEITEM", "VALORTOTAL"}), C.Produtos);
  }
  // By invoice the status does count, unlike the totals above: GAMA's cancelled 1002 does not
  // show, and for P1 ALFA has 1000 with 2 units but not the denied 1004. These quantities
  // therefore need not add up to the product's total, here 2 against 3.
  const struct {
    int Cliente, Grade;
    std::string Notas;
  } Notas[] = {{102, 21, ""}, {100, 11, "1000|1|2"}, {100, 21, "1000|1|1"}};
  for (const auto& N : Notas) {
    SCOPED_TRACE(std::to_string(N.Cliente) + " " + std::to_string(N.Grade));
    auto D = Abre("DMConProdutosPorCliente", "dspProdutosPorNota",
                  {{"iFK_Empresas", I(1)}, {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},
                   {"iFK_GradeProdutos", I(N.Grade)}, {"iFK_Entidades", I(N.Cliente)}});
    EXPECT_EQ(Colunas(*D, {"CODIGONOTA", "CODSERIENOTA", "QUANTIDADEITEM"}), N.Notas);
  }
}

TEST_F(ConsultasVendas, ClientesPorProduto) {
  // The same filters as the customers' list of ProdutosPorCliente, here deciding which products
  // show.
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},     {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},
      {"iFK_Entidades", I(0)},    {"iFK_GrupoClientes", I(0)},  {"iFK_TipoConceito", I(0)},
      {"iFK_GradeProdutos", I(0)}, {"iFK_Marcas", I(0)},        {"iFK_TipoProduto", I(0)},
      {"iFK_Grupo", I(0)},        {"iFK_Fornecedor", I(0)},
  };
  // Each product shows once however many invoices carry it. The last case gives a start and no
  // end: from 1 April company 1 has only the cancelled 1002, whose single item is P2, so cancelled
  // invoices count here as well.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Produtos;
  } Casos[] = {
      {"sem filtros", {}, "P1 P2"},
      {"cliente", {{"iFK_Entidades", I(101)}}, "P1"},
      {"marca", {{"iFK_Marcas", I(1)}}, "P1"},
      {"fornecedor", {{"iFK_Fornecedor", I(103)}}, "P1"},
      {"período da cancelada", {{"dEmissaoInicial", Data(2026, 4, 1)}}, "P2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConClientesPorProduto", "dspProdutos", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGOPRODUTO"}), C.Produtos);
  }
  // For grid item 11 ALFA adds 2 + 1 units and 60 + 20 in value over invoices 1000 and 1004; BETA
  // has the single unit of 1001. The 3 units ALFA bought from company 2 stay out.
  auto Clientes = Abre("DMConClientesPorProduto", "dspClientes",
                       {{"iFK_Empresas", I(1)}, {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},
                        {"iFK_GradeProdutos", I(11)}, {"iFK_Entidades", I(0)}, {"iFK_GrupoClientes", I(0)},
                        {"iFK_TipoConceito", I(0)}});
  EXPECT_EQ(Colunas(*Clientes, {"NOME", "QUANTIDADEITEM", "VALORTOTAL"}), "ALFA|3|80 BETA|1|30");
}

TEST_F(ConsultasVendas, ProdutosPorVendedor) {
  // There is no parameter for inactive sellers here, and seller 2 shows although inactive. He
  // comes in through group 1; seller 3, of company 3, does not.
  auto Vendedores = Abre("DMConProdutosPorVendedor", "dspVendedores",
                         {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_Vendedor", I(0)},
                          {"iFK_TipoComissao", I(0)}, {"iFK_Estados", I(0)}});
  EXPECT_EQ(Colunas(*Vendedores, {"CODIGO"}), "1 2");
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},     {"iFK_Vendedor", I(1)},       {"iFK_Entidades", I(0)},
      {"iFK_OpNotaFiscal", I(0)}, {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},
      {"iFK_GradeProduto", I(0)}, {"iFK_Marcas", I(0)},         {"iFK_GrupoProdutos", I(0)},
  };
  // Seller 1 is on invoices of both companies, and the company asked for separates them: 1000 and
  // 1001 for company 1, 1003 for company 2. Invoice 1000 has two items linked to him and still
  // shows once. With grid item 21 only 1000 is left, as 1001 carries P1 alone.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Notas;
  } Casos[] = {
      {"todas do vendedor na empresa", {}, "1000 1001"},
      {"as da outra empresa", {{"iFK_Empresas", I(2)}}, "1003"},
      {"vendedor sem notas", {{"iFK_Vendedor", I(2)}}, ""},
      {"período sem notas", {{"dEmissaoInicial", Data(2026, 5, 1)}}, ""},
      {"cliente", {{"iFK_Entidades", I(101)}}, "1001"},
      {"produto", {{"iFK_GradeProduto", I(21)}}, "1000"},
      {"grupo de produtos", {{"iFK_GrupoProdutos", I(1)}}, "1000 1001"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConProdutosPorVendedor", "dspNotasVendedor", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGONOTA"}), C.Notas);
  }
  // Brand 1 drops the second item of invoice 1000, whose product has no brand. FK_PRODUTOS is the
  // key of the product, 1, and not that of the grid item, 11; the description is again the item's
  // own.
  auto Itens = Abre("DMConProdutosPorVendedor", "dspProdutosVendedor",
                    {{"iFk_NotaFiscalSaida", I(1000)}, {"iFK_Vendedor", I(1)}, {"iFK_GradeProduto", I(0)},
                     {"iFK_Marcas", I(1)}, {"iFK_GrupoProdutos", I(0)}});
  EXPECT_EQ(Colunas(*Itens, {"FK_PRODUTOS", "CODIGOPRODUTO", "DESCRICAO"}), "1|P1|PRIMEIRO AZUL");
  // The invoice exists and no filter narrows it, but its items are linked to seller 1, so seller 2
  // gets none.
  auto DeOutro = Abre("DMConProdutosPorVendedor", "dspProdutosVendedor",
                      {{"iFk_NotaFiscalSaida", I(1000)}, {"iFK_Vendedor", I(2)}, {"iFK_GradeProduto", I(0)},
                       {"iFK_Marcas", I(0)}, {"iFK_GrupoProdutos", I(0)}});
  EXPECT_EQ(DeOutro->RecordCount(), 0);
}

TEST_F(ConsultasVendas, CuponsFiscaisPorTipoDeSelecao) {
  // The codes of company 2, 3 and 9, lie on either side of company 1's 5 and 7: a lowest or
  // highest code sought without the company would pick one of them.
  Executa(Banco.Banco,
          {"insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 9, 'FRENTE')",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_CAIXA, FK_ENTIDADES, CODIGO, TOTALMERCADORIAS, VALORDESCONTO)"
           " values (1, 1, 1, 100, 5, 50, 5)",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, TOTALMERCADORIAS) values (2, 1, 7, 20)",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, TOTALMERCADORIAS) values (3, 2, 3, 10)",
           "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, TOTALMERCADORIAS) values (4, 2, 9, 10)",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, VALORTOTAL)"
           " values (1, 1, 11, 1, 2, 30)",
           "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, VALORTOTAL)"
           " values (2, 1, 21, 2, 1, 20)"});
  // Type 1 gives company 1's lowest code, type 2 its highest, type 3 the receipt with the given
  // key and type 4 all of them. The net total of receipt 5 is 50 - 5 = 45, and receipt 7, with no
  // discount stored, keeps its 20. Receipt 7 has no register and no customer and still shows, with
  // those fields empty. Key 3 exists but is of company 2, so type 3 finds nothing.
  const struct {
    int Tipo, Pk;
    std::string Cupons;
  } Casos[] = {{1, 0, "5|45|9|ALFA"}, {2, 0, "7|20||"}, {3, 2, "7|20||"}, {3, 3, ""},
               {4, 0, "5|45|9|ALFA 7|20||"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Pk));
    auto D = Abre("DMConCupomFiscal", "dspCupomFiscal",
                  {{"FK_EMPRESAS", I(1)}, {"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}});
    EXPECT_EQ(Colunas(*D, {"CODIGO", "TOTALLIQUIDO", "CODIGOCAIXA", "NOME"}), C.Cupons);
  }
  // The set holds one receipt, so the detail read from its current row has the items of receipt 5,
  // with the product codes taken through their grid items.
  auto D = Abre("DMConCupomFiscal", "dspCupomFiscal", {{"FK_EMPRESAS", I(1)}, {"TipoSelect", I(1)}, {"Pk", I(0)}});
  EXPECT_EQ(Colunas(*Detalhe(*D, "QItensCupom"), {"CODIGOITEM", "CODIGOPRODUTO"}), "1|P1 2|P2");
}

}  // namespace

// Sales orders over the invoices above, unit 1 "UN", natures 1 (invoiced)
// and 2 (not invoiced) and service product 3 with grid item 31 "S3".
// Orders (key, number, company, customer, date, situation; items):
//   500 #1 1 ALFA 2026-03-10 open: 5001 P1 "PRIMEIRO AZUL" 10 (due 03-20 and
//       03-25, 5 each; 3 delivered by invoice 1000; seller 1), 5002 P2 4
//       (no schedule), 5003 S3 1 without unit
//   501 #2 1 BETA 2026-03-15 to ship: 5011 P1 without description 2 (2 by a
//       coupon), 5012 P2 1 of nature 2 (due 04-10)
//   502 #3 1 ALFA 2026-03-12 open, without items
//   503 #4 2 ALFA 2026-03-11 partly invoiced: 5031 P2 3 (due 04-01 twice for
//       1; 2 delivered by invoice 1003)
//   505 #6 1 BETA 2026-03-20 to ship: 5051 P2 1 of nature 2
// Sellers: 1 on order 500 (and on its item 5001), 2 on 501.
const std::vector<std::string> CadastroPedidos = {
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
    "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (1, 'S')",
    "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (2, 'N')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (3, 'S3', 'SERVICO', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (31, 3, 'S3', 'SERVICO')",
    "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (900, 1, 77, '2026-03-16')",
    "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO)"
    " values (9001, 900, 11, 1, 2, 31)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (500, 1, 1, 100, '2026-03-10', 1, 100)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (501, 2, 1, 101, '2026-03-15', 2, 70)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO)"
    " values (502, 3, 1, 100, '2026-03-12', 1)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (503, 4, 2, 100, '2026-03-11', 6, 90)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO)"
    " values (505, 6, 1, 101, '2026-03-20', 2)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (5001, 500, 1, 11, 1, 1, 'PRIMEIRO AZUL', 10, 8)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (5002, 500, 2, 21, 1, 1, 'SEGUNDO', 4, 5)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (5003, 500, 3, 31, 1, 'SERVICO', 1, 20)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADE, VALORUNITARIO) values (5011, 501, 1, 11, 1, 1, 2, 31)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (5012, 501, 2, 21, 1, 2, 'SEGUNDO', 1, 8)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (5031, 503, 1, 21, 1, 1, 'SEGUNDO', 3, 30)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (5051, 505, 1, 21, 1, 2, 'SEGUNDO', 1, 9)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (1, 5001, 1, '2026-03-20', 5, 2)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (2, 5001, 2, '2026-03-25', 5, 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (3, 5012, 1, '2026-04-10', 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (4, 5031, 1, '2026-04-01', 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (5, 5031, 2, '2026-04-01', 1)",
    "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSNOTAFISCALSAIDA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (1, 5001, 1, '2026-03-10', 3)",
    "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSCUPOMFISCAL, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (2, 5011, 9001, '2026-03-16', 2)",
    "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSNOTAFISCALSAIDA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (3, 5031, 5, '2026-03-15', 2)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 500, 1)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 501, 2)",
    "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA) values (1, 1, 5001)",
};

// The orders have a fixture of their own because tests of the base fixture insert rows under the
// same keys: MetasDoVendedor also uses 1 and 2 in VENDEDORPEDIDOVENDA.
class ConsultasPedidos : public ConsultasVendas {
protected:
  // The base rows must go in first: the orders name its customers, sellers and grid items, and the
  // deliveries name invoice items 1 and 5.
  void SetUp() override {
    ConsultasVendas::SetUp();
    Executa(Banco.Banco, CadastroPedidos);
  }
};

TEST_F(ConsultasPedidos, PedidosPorFiltro) {
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},      {"sConsolidado", T("N")},       {"iFk_GrupoEmpresas", I(1)},
      {"dEmissaoInicial", Vazia()}, {"dEmissaoFinal", Vazia()},     {"iFK_PedidoVenda", I(0)},
      {"iFk_Entidades", I(0)},     {"iFK_OpNotaFiscal", I(0)},     {"sEmAberto", T("S")},
      {"sAExpedir", T("S")},       {"sCancelado", T("S")},         {"sReservado", T("S")},
      {"sFaturado", T("S")},       {"sFaturadoParcial", T("S")},   {"sRecebido", T("S")},
      {"iFK_GradeProduto", I(0)},  {"sDescricaoProduto", T("")},   {"dEntregaInicial", Vazia()},
      {"dEntregaFinal", Vazia()},  {"iFk_Vendedor", I(0)},
  };
  // All seven situations off. A case adds to it the one it wants on, and the loop then lays the
  // result over Padrao, so the other filters keep their defaults.
  const TValores Nenhuma = {{"sEmAberto", T("N")},        {"sAExpedir", T("N")}, {"sCancelado", T("N")},
                            {"sReservado", T("N")},       {"sFaturado", T("N")}, {"sFaturadoParcial", T("N")},
                            {"sRecebido", T("N")}};
  // Order 3 has no items and never shows, not even in the period that holds its date. Consolidated
  // rows come by issue date, which puts order 4 of 11 March between 1 and 2. Grid item 11 finds
  // only order 1, because the one in order 2 has no description. A delivery up to 21 March matches
  // the date of 20 March in order 1; from 1 April it matches 10 April in order 2, while order 4,
  // due on the 1st, is of company 2.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Pedidos;
  } Casos[] = {
      {"sem filtro: pedido sem itens nunca", {}, "1 2 6"},
      {"nenhuma situação", Nenhuma, ""},
      {"só a expedir", Com(Nenhuma, {{"sAExpedir", T("S")}}), "2 6"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1 4 2 6"},
      {"período", {{"dEmissaoInicial", Data(2026, 3, 11)}, {"dEmissaoFinal", Data(2026, 3, 19)}}, "2"},
      {"pedido", {{"iFK_PedidoVenda", I(501)}}, "2"},
      {"cliente", {{"iFk_Entidades", I(101)}}, "2 6"},
      {"produto: item sem descrição não conta", {{"iFK_GradeProduto", I(11)}}, "1"},
      {"descrição sem caixa", {{"sDescricaoProduto", T("azul")}}, "1"},
      {"só entrega final", {{"dEntregaFinal", Data(2026, 3, 21)}}, "1"},
      {"só entrega inicial", {{"dEntregaInicial", Data(2026, 4, 1)}}, "2"},
      {"vendedor", {{"iFk_Vendedor", I(2)}}, "2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConPedidoVenda", "dspConPedidoSaida", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"NUMEROPEDIDOVENDA"}), C.Pedidos);
  }
  auto Consolidado = Abre("DMConPedidoVenda", "dspConPedidoSaida", Com(Padrao, {{"sConsolidado", T("S")}}));
  // By date the second consolidated row is order 4, the one of company 2, so its company name and
  // the text of situation 6 can be checked. The set then goes back to order 1, whose seller is
  // seller 1.
  Consolidado->First();
  Consolidado->Next();
  EXPECT_EQ(Consolidado->FieldByName("NOMEEMPRESA").AsString(), "SEGUNDA");
  EXPECT_EQ(Consolidado->FieldByName("SITUACAO").AsString(), "Faturado Parcial");
  Consolidado->First();
  EXPECT_EQ(Consolidado->FieldByName("NOMEVENDEDOR").AsString(), "VENDE UM");
}

// The items with their schedule and the documents that delivered them: an
// invoice and a coupon (kind "C").
TEST_F(ConsultasPedidos, ItensComEntregasEDocumentos) {
  // Each call opens the provider anew, so a call made after the update further down sees the
  // changed item.
  auto Itens = [&](int Pedido) {
    return Abre("DMConPedidoVenda", "dspPedidoSaidaItens",
                {{"iFk_PedidoVenda", I(Pedido)}, {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")}});
  };
  auto I500 = Itens(500);
  // S3 has no unit and still shows, with the unit left empty: a missing unit must not drop the
  // item.
  EXPECT_EQ(Colunas(*I500, {"CODIGOPRODUTO", "DESCRICAO", "CODIGOUNIDADE"}), "P1|PRIMEIRO AZUL|UN P2|SEGUNDO|UN S3|SERVICO|");
  // The details belong to the current row, so the set is placed on the first item, 5001, before
  // either of them is read.
  I500->First();
  auto Entregas = Detalhe(*I500, "qPedidoVendaEntrega");
  // Of the 10 units, 5 are due on each date. The balances are those stored on the schedule, 2 and
  // 5, which add up to 10 - 3 = 7 still to deliver.
  EXPECT_EQ(Colunas(*Entregas, {"CODIGOENTREGA", "DATAPREVISTA", "SALDOAENTREGAR"}),
            "1|20/03/2026|2 2|25/03/2026|5");
  auto Documentos = Detalhe(*I500, "QConPedidoVendaEntregaDoc");
  // The unit is that of the document and not of the order: invoice item 1 has none, so the last
  // field is empty although the order item is in UN.
  EXPECT_EQ(Colunas(*Documentos, {"CODSERIENOTA", "CODIGONOTA", "PK", "QUANTIDADEENTREGUE", "CODIGOUNIDADE"}),
            "1|1000|1000|3|");
  // Item 5011 has no description and is left out even with both filters off.
  auto I501 = Itens(501);
  EXPECT_EQ(Colunas(*I501, {"CODIGOPRODUTO"}), "P2");
  // Asking for the very grid item of 5011 does not bring it back either.
  auto I501Todos = Abre("DMConPedidoVenda", "dspPedidoSaidaItens",
                        {{"iFk_PedidoVenda", I(501)}, {"iFK_GradeProduto", I(11)}, {"sDescricaoProduto", T("")}});
  EXPECT_EQ(Colunas(*I501Todos, {"CODIGOPRODUTO"}), "");
  // With a description the item becomes visible, and only then can the receipt that delivered it
  // be read as its detail.
  Executa(Banco.Banco, {"update ITENSPEDIDOVENDA set DESCRICAOPRODUTO = 'PRIMEIRO' where PK = 5011"});
  auto ComCupom = Itens(501);
  ComCupom->First();
  auto Cupom = Detalhe(*ComCupom, "QConPedidoVendaEntregaDoc");
  // A receipt has no series and shows 0; 77 is its code, 900 its key, and the unit and the price
  // of 31 come from the receipt's item.
  EXPECT_EQ(Colunas(*Cupom, {"CODSERIENOTA", "CODIGONOTA", "NOTASERVICO", "PK", "VALORUNITARIO", "CODIGOUNIDADE"}),
            "0|77|C|900|31|UN");
}

// What is left to invoice per item: an item never delivered whole, one
// partly delivered with the rest; open orders only when the company does not
// approve its orders; natures that do not invoice never.
TEST_F(ConsultasPedidos, ItensAFaturar) {
  // Services are off by default, which keeps S3 out unless a case asks for them.
  const TValores Padrao = {
      {"iFk_Empresas", I(1)},     {"sConsolidado", T("N")}, {"iFk_GrupoEmpresas", I(1)},
      {"iFk_PedidoVenda", I(0)},  {"iFk_Entidades", I(0)},  {"dInicial", Vazia()},
      {"dFinal", Vazia()},        {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")},
      {"sServico", T("N")},       {"iFk_Vendedor", I(0)},
  };
  // Item 5001 has 10 - 3 = 7 left and 5002 all of its 4. In order 2, item 5011 was delivered whole
  // and 5012 has the nature that does not invoice; 5051 has it too. The product filter picks
  // orders, so 5002 comes along with 5001, but the seller filter picks items, and seller 1 is
  // linked only to 5001. Order 4, partly invoiced, shows 3 - 2 = 1 even where orders are approved.
  // A company without a settings row is treated as one that approves.
  const struct {
    const char* Caso;
    const char* Aprovacao;
    TValores Mudancas;
    std::string Itens;
  } Casos[] = {
      {"aprova pedidos: abertos não", "S", {}, ""},
      {"sem configuração: abertos não", nullptr, {}, ""},
      {"não aprova: abertos sim", "N", {}, "5001|7 5002|4"},
      {"serviços", "N", {{"sServico", T("S")}}, "5003|1"},
      {"produto: todos os itens do pedido", "N", {{"iFK_GradeProduto", I(11)}}, "5001|7 5002|4"},
      {"vendedor do item", "N", {{"iFk_Vendedor", I(1)}}, "5001|7"},
      {"consolidado", "S", {{"sConsolidado", T("S")}}, "5031|1"},
      {"período", "N", {{"dInicial", Data(2026, 3, 11)}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The cases share one database and insert the settings row under the same key, so the previous
    // one has to go first. A null Aprovacao leaves the table empty, which is itself the case of a
    // company with no settings.
    Executa(Banco.Banco, {"delete from CONFIGURACAOLOJA"});
    if (C.Aprovacao)
      Executa(Banco.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOVENDA) values (1, 1, '" +
                            std::string(C.Aprovacao) + "')"});
    auto D = Abre("DMConPedidoVenda", "dspItensPedidoFaturar", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"PK", "QUANTIDADE"}), C.Itens);
  }
}

TEST_F(ConsultasPedidos, CarteiraDePedidos) {
  const TValores Padrao = {
      {"iFk_Empresas", I(1)},       {"sConsolidado", T("N")},    {"iFk_GrupoEmpresas", I(1)},
      {"dDataIni", Vazia()},        {"dDataFim", Vazia()},       {"iFK_PedidoVenda", I(0)},
      {"iFK_Entidades", I(0)},      {"iFK_SituacaoPedido", I(0)}, {"iFK_OpNotaFiscal", I(0)},
      {"iFK_GradeProduto", I(0)},   {"sDescricaoProduto", T("")},
  };
  // An end date of 15 March includes that day, so order 2 stays and order 6 of the 20th goes. The
  // description is compared without regard to case and finds "SEGUNDO" in orders 1, 2 and 6. Grid
  // item 31 finds order 1 through its service item. Order 3, without items, shows in no case.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Pedidos;
  } Casos[] = {
      {"sem filtro", {}, "1|ALFA 2|BETA 6|BETA"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1|ALFA 4|ALFA 2|BETA 6|BETA"},
      {"situação", {{"iFK_SituacaoPedido", I(2)}}, "2|BETA 6|BETA"},
      {"fim do período", {{"dDataFim", Data(2026, 3, 15)}}, "1|ALFA 2|BETA"},
      {"descrição", {{"sDescricaoProduto", T("segundo")}}, "1|ALFA 2|BETA 6|BETA"},
      {"produto", {{"iFK_GradeProduto", I(31)}}, "1|ALFA"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConCarteiraPedidosSaida", "dspConCarteiraPedidoSaida", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"NUMEROPEDIDOVENDA", "NOME"}), C.Pedidos);
  }
  auto Itens = Abre("DMConCarteiraPedidosSaida", "dspConCarteiraPedSaidaItens",
                    {{"FK_PedidoVenda", I(500)}, {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")}});
  // The delivered quantity is empty, not zero, for an item with no delivery. S3, a service without
  // a unit, is not among the items, although its grid item finds the order in the cases above.
  EXPECT_EQ(Colunas(*Itens, {"CODIGOPRODUTO", "QUANTIDADE", "QTDEENTREGUE"}), "P1|10|3 P2|4|");
  // Back to P1, the item with a delivery, since the detail follows the current row: the 3 units
  // came with invoice 1000 of series 1.
  Itens->First();
  auto Entregas = Detalhe(*Itens, "qConCartPedSaidaEntrega");
  EXPECT_EQ(Colunas(*Entregas, {"CODSERIENOTA", "CODIGONOTA", "QUANTIDADEENTREGUE"}), "1|1000|3");
}

// One row per planned date and quantity, each with the item's whole
// delivered quantity counted once; an item without schedule one empty row.
TEST_F(ConsultasPedidos, ProgramacaoDeEntrega) {
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},      {"sConsolidado", T("N")},      {"iFk_GrupoEmpresas", I(1)},
      {"dInicial", Vazia()},       {"dFinal", Vazia()},           {"iFk_PedidoVenda", I(0)},
      {"iFk_OpNotaFiscal", I(0)},  {"iFk_SituacaoPedido", I(0)},  {"iFk_Entidades", I(0)},
      {"iFK_GradeProduto", I(0)},  {"sDescricaoProduto", T("")},
  };
  auto Pedidos = Abre("DMConEntregaPedidoVenda", "dspConPedidoVendaEntrega", Padrao);
  EXPECT_EQ(Colunas(*Pedidos, {"NUMEROPEDIDOVENDA", "SITUACAOPEDIDO"}), "1|Em Aberto 2|A Expedir 6|A Expedir");
  // The same day at both ends shows that both are included: 11 March leaves only order 4 of
  // company 2.
  auto Consolidado = Abre("DMConEntregaPedidoVenda", "dspConPedidoVendaEntrega",
                          Com(Padrao, {{"sConsolidado", T("S")}, {"dInicial", Data(2026, 3, 11)},
                                       {"dFinal", Data(2026, 3, 11)}}));
  EXPECT_EQ(Colunas(*Consolidado, {"NUMEROPEDIDOVENDA", "NOMEEMPRESA"}), "4|SEGUNDA");
  // Gives the rows as text because the set lives only inside the call.
  auto Itens = [&](int Pedido) {
    auto D = Abre("DMConEntregaPedidoVenda", "dspConPedidoVendaItens",
                  {{"iFK_PedidoVenda", I(Pedido)}, {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")}});
    return Colunas(*D, {"CODIGOPRODUTO", "DATAPREVISTA", "QUANTIDADEPREVISTA", "QUANTIDADEENTREGUE"});
  };
  // The 3 units delivered of P1 appear on both of its dates, since they belong to the item and not
  // to a date; adding them over the rows would give 6. P2 and S3 have no schedule and keep one row
  // each with its three fields empty.
  EXPECT_EQ(Itens(500), "P1|20/03/2026|5|3 P1|25/03/2026|5|3 P2||| "
                        "S3|||");
  // The two schedule rows of item 5031 have the same date and the same quantity, so they become
  // one row showing 1 planned and not 2; the delivered 2 is not doubled either.
  EXPECT_EQ(Itens(503), "P2|01/04/2026|1|2");
}

// Quotations (key, code, company, customer, situation, seller, validity;
// items): 700 #1 1 ALFA 1 seller 1 04-10 P1; 701 #2 1 BETA 2 04-20 P2;
// 702 #3 1 3 P1; 703 #4 1 4 P1; 704 #5 1 5 P1; 705 #6 1 1 without items;
// 706 #7 2 1 P1.
TEST_F(ConsultasPedidos, Orcamentos) {
  std::vector<std::string> Comandos;
  // Each row differs from 700 in what one filter looks at: 701 in customer, situation, validity
  // and product, 702 to 704 in situation, 705 in having no item, and 706 in company.
  const struct {
    int Pk, Codigo, Empresa, Cliente, Situacao;
    const char* Validade;
    bool ComItem;
  } Orcamentos[] = {{700, 1, 1, 100, 1, "2026-04-10", true}, {701, 2, 1, 101, 2, "2026-04-20", true},
                    {702, 3, 1, 100, 3, "2026-04-10", true}, {703, 4, 1, 100, 4, "2026-04-10", true},
                    {704, 5, 1, 100, 5, "2026-04-10", true}, {705, 6, 1, 100, 1, "2026-04-10", false},
                    {706, 7, 2, 100, 1, "2026-04-10", true}};
  for (const auto& O : Orcamentos) {
    // The seller goes on 700 alone, so the seller filter has a single right answer. Amounts and
    // issue date are the same in all rows and play no part in the cases.
    Comandos.push_back("insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOORCAMENTO,"
                       " FK_VENDEDORES, DATAEMISSAO, DATAVALIDADE, VALORBRUTO, VALORDESCONTO, TOTALPAGAR) values (" +
                       std::to_string(O.Pk) + ", " + std::to_string(O.Codigo) + ", " + std::to_string(O.Empresa) +
                       ", " + std::to_string(O.Cliente) + ", " + std::to_string(O.Situacao) + ", " +
                       (O.Pk == 700 ? "1" : "null") + ", '2026-03-10', '" + O.Validade + "', 100, 10, 90)");
    // The item takes the key of its quotation, which keeps the item keys unique; 701 alone has
    // grid item 21, the others grid item 11.
    if (O.ComItem)
      Comandos.push_back("insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
                         " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTALITEM) values (" +
                         std::to_string(O.Pk) + ", " + std::to_string(O.Pk) + ", 1, " +
                         (O.Pk == 701 ? "21, 1, 'SEGUNDO'" : "11, 1, 'PRIMEIRO'") + ", 2, 50, 100)");
  }
  Executa(Banco.Banco, Comandos);
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},      {"sConsolidado", T("N")},     {"iFK_GrupoEmpresas", I(1)},
      {"dDataIni", Vazia()},       {"dDataFim", Vazia()},        {"dValidadeIni", Vazia()},
      {"dValidadeFim", Vazia()},   {"iFK_Orcamento", I(0)},      {"iFk_OpNotaFiscal", I(0)},
      {"iFk_Entidades", I(0)},     {"iFk_Vendedores", I(0)},     {"iFk_TipoOrcamento", I(0)},
      {"iPkCondicaoPagamento", I(0)}, {"sEmAberto", T("S")},     {"sCancelado", T("S")},
      {"sComPedidoParcial", T("S")}, {"sComPedido", T("S")},     {"iFK_GradeProduto", I(0)},
      {"sDescricaoProduto", T("")},
  };
  // As with the orders, the situation cases start from all flags off and turn on one.
  const TValores Nenhuma = {
      {"sEmAberto", T("N")}, {"sCancelado", T("N")}, {"sComPedidoParcial", T("N")}, {"sComPedido", T("N")}};
  // The open flag covers situations 1 and 2, while the other three flags cover one each: 3
  // cancelled, 4 partly turned into an order, 5 turned into one. Quotation 6 never shows for lack
  // of items, and 7 only when consolidated. A validity from 15 April keeps only 2, valid until the
  // 20th. "primeiro" finds 1, 3, 4 and 5 without regard to case, but not 2, whose item is SEGUNDO.
  const struct {
    const char* Caso;
    TValores Mudancas;
    std::string Codigos;
  } Casos[] = {
      {"sem filtro: sem itens nunca", {}, "1 2 3 4 5"},
      {"nenhuma situação", Nenhuma, ""},
      {"em aberto: 1 e 2", Com(Nenhuma, {{"sEmAberto", T("S")}}), "1 2"},
      {"cancelado", Com(Nenhuma, {{"sCancelado", T("S")}}), "3"},
      {"com pedido parcial", Com(Nenhuma, {{"sComPedidoParcial", T("S")}}), "4"},
      {"com pedido", Com(Nenhuma, {{"sComPedido", T("S")}}), "5"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1 2 3 4 5 7"},
      {"validade", {{"dValidadeIni", Data(2026, 4, 15)}}, "2"},
      {"vendedor", {{"iFk_Vendedores", I(1)}}, "1"},
      {"cliente", {{"iFk_Entidades", I(101)}}, "2"},
      {"produto", {{"iFK_GradeProduto", I(21)}}, "2"},
      {"descrição", {{"sDescricaoProduto", T("primeiro")}}, "1 3 4 5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConOrcamento", "dspConOrcamento", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGO"}), C.Codigos);
  }
  // DESCRICAO here is the text of the situation, not of a product.
  auto Um = Abre("DMConOrcamento", "dspConOrcamento", Com(Padrao, {{"iFK_Orcamento", I(700)}}));
  EXPECT_EQ(Colunas(*Um, {"NOME", "DESCRICAO", "NOMEVENDEDOR", "TOTALPAGAR"}), "ALFA|Em Aberto|VENDE UM|90");
  // The item of 701 is the only one on grid item 21, so its product, unit and total show that the
  // items are those of the quotation asked for.
  auto Itens = Abre("DMConOrcamento", "dspConItensOrcamento",
                    {{"FK_Orcamento", I(701)}, {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")}});
  EXPECT_EQ(Colunas(*Itens, {"CODIGOPRODUTO", "DESCRICAO", "CODIGOUNIDADE", "VALORTOTALITEM"}), "P2|SEGUNDO|UN|100");
}
