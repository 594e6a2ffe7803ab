// The maintenance quotation module over a real database: the quotation read
// by select kind within its company with its product row's names and its
// current status, its items and product row, its status history, the order
// its approval makes, and a sales quotation item's cost build-up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "server/core/EscopoConsulta.h"
#include "server/core/LinhasGravadas.h"
#include "server/core/ModuloGenerico.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The name under which CatalogoModulos() holds the module. Each test passes it to LeQueryDoModulo
// or Procura, the sales quotation cost tests included, since those providers belong to the same
// module.
constexpr const char* ClasseOrcamentoManutencao = "TRDMCadOrcamentoManutencao";

// Quotation 60 (code 3) of company 1 for customer 8 with seller 9 and the
// product row 80 (a drill, serial FX-1) entered by outgoing invoice 3's
// item 31; items 2 (approved) and 1 (not) of variant 700; quotation 61
// (code 4) of company 2.
void GravaOrcamentoModulo(TKvDataBase& Banco) {
  // Parents go in before the rows that refer to them: company 2 before quotation 61, invoice item
  // 31 before product row 80. Company 1 is not inserted here, so it has to come with the model
  // database. Item 91 (code 2) is written before item 90 (code 1), so a read in insertion order
  // would show. Both history rows share a date, which leaves the hour to decide that status 2 of
  // 09:00 is the current one.
  Executa(
      Banco,
      {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
       "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (11, 11, 'TECNICO', 'N')",
       "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'OFICINA CLIENTE')",
       "insert into VENDEDOR (PK, FK_EMPRESAS, CODIGO, NOME) values (9, 1, 9, 'VENDEDOR UM')",
       "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'PC', 'PECA')",
       "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS, FK_TIPOPRODUTO) values"
       " (70, '070', 'ESCOVA', 1, 1)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (700, 70, '070', 'ESCOVA')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (3, 1, 303)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (31, 3)",
       "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO)"
       " values (60, 1, 3, '2026-02-10', 80, 0, 80)",
       "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (61, 2, 4, '2026-02-11')",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, FK_VENDEDOR, DESCRICAOPRODUTO,"
       " NUMERODESERIE, FK_ITENSNOTAFISCALSAIDA) values (80, 60, 8, 9, 'FURADEIRA', 'FX-1', 31)",
       "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO,"
       " FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, APROVADO) values (91, 60, 2, 700, 5, 2, 25, 50, 'S')",
       "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO,"
       " FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, APROVADO) values (90, 60, 1, 700, 5, 1, 30, 30, 'N')",
       "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
       " FK_USUARIOS, DATA, HORA) values (60, 1, 11, '2026-02-10', '08:00')",
       "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
       " FK_USUARIOS, DATA, HORA) values (60, 2, 11, '2026-02-10', '09:00')"});
}

}  // namespace

// The quotation by key or all of its company, with its product row's names
// and the current status with its description; none of another company.
TEST(CadOrcamentoManutencao, OrcamentoComSituacaoAtual) {
  // Each test opens a database of its own from CopiaBancoModelo, which is why the fixed keys (60,
  // 80, 700) can be inserted again in each one.
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  // The order of the names is the order of the values in the expected text: LeQueryDoModulo gives
  // one string per row, its columns joined by "|" and a null column written as "null". A column
  // moved here has to move in each expected row too.
  const std::vector<std::string> Colunas{"CODIGO",        "NOMECLIENTE", "NOMEVENDEDOR",
                                         "NUMERODESERIE", "FK_STATUS",   "DESCRICAOSITUACAO"};
  // Kind 3 looks the quotation up by Pk, while kinds 1 and 4 are given Pk 0 and answer with the
  // company's quotations. The case {3, 60, 2} asks for an existing key from the wrong company and
  // gets no row, so the key alone does not get past the company filter. Quotation 61 has neither
  // product row nor history and is still listed, with nulls: a join that demanded either row would
  // lose it.
  const struct {
    int Tipo, Pk, Empresa;
    // One string per row expected, in order; an empty list means the query must give no row.
    std::vector<std::string> Esperado;
  } Casos[] = {{3, 60, 1, {"3|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Diagnostico"}},
               {1, 0, 1, {"3|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Diagnostico"}},
               {4, 0, 1, {"3|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Diagnostico"}},
               {3, 60, 2, {}},
               {4, 0, 2, {"4|null|null|null|null|null"}}};
  for (const auto& C : Casos) {
    // Names the select kind and the company in a failure's message, since the same expected row
    // serves three cases.
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Empresa));
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QOrcamento",
                              {{"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}, {"FK_Empresas", I(C.Empresa)}}, Colunas),
              C.Esperado);
  }
}

// The items in their order with the variant's code and unit; the product row
// with its entry invoice through the item; the history rows keyed and timed.
TEST(CadOrcamentoManutencao, ItensProdutoEHistorico) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  // Item 90 (1 x 30) comes ahead of item 91 (2 x 25) although it was inserted after it. The item
  // not approved is listed as well: approval matters when the order is made, not when the items
  // are read.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QItensOrcamento", {{"Pk", I(60)}},
                            {"PK", "CODIGOITEM", "CODIGOPRODUTO", "CODIGOUNIDADE", "APROVADO", "VALORTOTAL"}),
            (std::vector<std::string>{"90|1|070|PC|N|30.00", "91|2|070|PC|S|50.00"}));
  // The product row holds only the invoice item's key, 31. The query goes from there to invoice 3
  // and its number 303. CODIGOPEDIDO is null because no order has been made from the quotation
  // yet.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QProdutoEmManutencao", {{"Pk", I(60)}},
                            {"PK", "DESCRICAOPRODUTO", "FK_NFSENTRADA", "CODIGONFSENTRADA", "CODIGOPEDIDO"}),
            (std::vector<std::string>{"80|FURADEIRA|3|303|null"}));
  // This query takes its key as iFK_OrcamentoManutencao, where the two above take Pk. The hours,
  // written as hour and minute, are read back with seconds, and the rows come oldest first.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QHistoricoOrcamento",
                            {{"iFK_OrcamentoManutencao", I(60)}}, {"FK_SITUACAOORCAMENTOMANUTENCAO", "HORA"}),
            (std::vector<std::string>{"1|08:00:00", "2|09:00:00"}));
}

// Approved, the quotation becomes an order of its approved item alone, its
// product row the order's, shown on the quotation; a second time refused.
TEST(CadOrcamentoManutencao, AprovadoGeraPedido) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  // Status 5 is the approved one. Its date, a day after the two rows of the fixture, makes it the
  // current status in place of 2, and without it the procedure would refuse the quotation.
  Executa(B.Banco, {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
                    " FK_USUARIOS, DATA, HORA) values (60, 5, 11, '2026-02-11', '10:00')"});
  // Reading this query is what makes the order, so it is read once here and its answer kept. With
  // a single column asked for, the row's text is the bare key and can go straight into the SQL
  // below.
  const std::vector<std::string> Pedido =
      LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QGeraPedidoManutencao", {{"iFk_Orcamento", I(60)}},
                      {"IPKPEDIDO"});
  // Stops the test when no key came back, since the statements below index Pedido[0].
  ASSERT_EQ(Pedido.size(), 1u);
  // Only item 91 is approved: its code 2 becomes 1 in the order, and 2 x 25 gives the 50.00.
  EXPECT_EQ(Linhas(B.Banco, "select CODIGOITEM, QUANTIDADE, VALORTOTAL from ITENSPEDIDOMANUTENCAO"
                            " where FK_PEDIDOMANUTENCAO = " + Pedido[0]),
            (TLinhas{{"1", "2.000000", "50.00"}}));
  // The order's number is given by the server, so the expected text reads it back from
  // PEDIDOMANUTENCAO instead of fixing a value. The same column was null before the approval.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QProdutoEmManutencao", {{"Pk", I(60)}},
                            {"PK", "CODIGOPEDIDO"}),
            (std::vector<std::string>{"80|" + Linhas(B.Banco, "select CODIGO from PEDIDOMANUTENCAO where PK = " +
                                                                  Pedido[0])[0][0]}));
  // The same read again must fail, because the quotation already has its order; the procedure's
  // error reaches the caller as an exception and not as an empty result.
  EXPECT_THROW(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QGeraPedidoManutencao",
                               {{"iFk_Orcamento", I(60)}}, {"IPKPEDIDO"}),
               std::exception);
}

// The panel's list by its two flags: quotations 60 (open), 61 (waiting),
// 62 (approved, its order 72 in maintenance on the same product row), 63
// (cancelled) and 65 (approved, no order) of company 1, 64 (open) of
// company 2; orders 70 (invoiced, never listed) and 71 (cancelled).
TEST(CadOrcamentoManutencao, ListaDoPainelPelasSituacoes) {
  // Starts from the common fixture for its customer 8, user 11 and quotations 60 and 61, then
  // rearranges the rest below.
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  // The two deletes come first: product row 80 is inserted again below, and the fixture's history
  // would leave quotation 60 with status 2 mixed in. Quotation 61 moves to company 1 so that the
  // company has one quotation for each status tried, and 64 stays alone in company 2. The status
  // row is written with "update or insert", which works whether or not the model database already
  // has key 4.
  std::vector<std::string> Comandos{
      "delete from HISTORICOORCAMENTOMANUTENCAO", "delete from PRODUTOSEMMANUTENCAO",
      // The invoiced status the order's invoicing writes.
      "update or insert into SITUACAOPEDIDOMANUTENCAO (PK, DESCRICAO) values (4, 'Faturada') matching (PK)",
      "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (62, 1, 5, '2026-02-12')",
      "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (63, 1, 6, '2026-02-12')",
      "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (64, 2, 7, '2026-02-12')",
      "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (65, 1, 8, '2026-02-12')",
      "update ORCAMENTOMANUTENCAO set FK_EMPRESAS = 1 where PK = 61",
      "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (70, 1, 1, '2026-02-13')",
      "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (71, 1, 2, '2026-02-13')",
      "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (72, 1, 3, '2026-02-13')"};
  // The quotation and order keys are texts, so that "null" can go into the SQL as a literal beside
  // real keys. Row 82 carries both 62 and 72 and so must show as one line of the list, while 85
  // and 86 have an order and no quotation. Only the first element spells out its type; the others
  // take it from there.
  for (const auto& [Produto, Orcamento, Pedido] :
       {std::tuple{80, "60", "null"}, {81, "61", "null"}, {82, "62", "72"}, {83, "63", "null"}, {84, "64", "null"},
        {85, "null", "70"}, {86, "null", "71"}, {87, "65", "null"}})
    Comandos.push_back("insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_PEDIDOMANUTENCAO,"
                       " FK_ENTIDADES) values (" +
                       std::to_string(Produto) + ", " + Orcamento + ", " + Pedido + ", 8)");
  // Each quotation gets exactly one history row, which is therefore its current status whatever
  // its date.
  for (const auto& [Orcamento, Status] : {std::pair{60, 1}, {61, 4}, {62, 5}, {63, 6}, {64, 1}, {65, 5}})
    Comandos.push_back("insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO,"
                       " FK_SITUACAOORCAMENTOMANUTENCAO, FK_USUARIOS, DATA) values (" +
                       std::to_string(Orcamento) + ", " + std::to_string(Status) + ", 11, '2026-02-12')");
  // Orders have a status table of their own, and the same number differs between the two: 5 is
  // cancelled for an order but approved for a quotation. The order's key also serves as the key of
  // its history row, which is unique here because each order has one row.
  for (const auto& [Pedido, Status] : {std::pair{70, 4}, {71, 5}, {72, 2}})
    Comandos.push_back("insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO,"
                       " FK_USUARIOS, DATA) values (" +
                       std::to_string(Pedido) + ", " + std::to_string(Pedido) + ", " + std::to_string(Status) +
                       ", 11, '2026-02-13')");
  // The commands depend on running in the order they were added: deletes, then quotations and
  // orders, then the product and history rows that refer to them.
  Executa(B.Banco, Comandos);
  // With both flags "N" the list still has quotation 62, approved, because its order 72 is in
  // progress; 65, approved without an order, needs sIncluiAprovados "S". sIncluiCancelados "S"
  // brings in both kinds of cancelled row, quotation 63 and order 71. A line with no quotation
  // sorts ahead of the others, so "null|71" comes first. Order 70 appears in no case, whatever the
  // flags.
  const struct {
    int Empresa;
    const char *Aprovados, *Cancelados;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {1, "N", "N", {"60|null", "61|null", "62|72"}},
      {1, "S", "N", {"60|null", "61|null", "62|72", "65|null"}},
      {1, "N", "S", {"null|71", "60|null", "61|null", "62|72", "63|null"}},
      {1, "S", "S", {"null|71", "60|null", "61|null", "62|72", "63|null", "65|null"}},
      {2, "S", "S", {"64|null"}},
  };
  for (const auto& C : Casos) {
    // The company and the two flags run together, as in "1SN", tell which case failed.
    SCOPED_TRACE(std::to_string(C.Empresa) + C.Aprovados + C.Cancelados);
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QListaOrcamentos",
                              {{"FK_Empresas", I(C.Empresa)},
                               {"sIncluiAprovados", TValor::Texto(C.Aprovados)},
                               {"sIncluiCancelados", TValor::Texto(C.Cancelados)}},
                              {"FK_ORCAMENTOMANUTENCAO", "FK_PEDIDOMANUTENCAO"}),
              C.Esperado);
  }
  // With both flags "N" the lines are 60, 61 and 62, so index 2 is quotation 62 with its order 72.
  // The 5 and 3 are their numbers, not their keys, and each side brings its own status text and
  // user.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QListaOrcamentos",
                            {{"FK_Empresas", I(1)}, {"sIncluiAprovados", TValor::Texto("N")},
                             {"sIncluiCancelados", TValor::Texto("N")}},
                            {"CODIGOORCAMENTO", "CODIGOPEDIDO", "NOMECLIENTE", "DESCRICAOSITUACAOORCAMENTO",
                             "DESCRICAOSITUACAOPEDIDO", "NOMEUSUARIOORCAMENTO", "NOMEUSUARIOPEDIDO"})[2],
            "5|3|OFICINA CLIENTE|Orçamento Aprovado|Em Manutenção|TECNICO|TECNICO");
}

// The invoice items a quotation may take: outgoing invoice 3 (operation 40,
// technical assistance) with item 31 of serials FX-1 (already a product
// under maintenance) and FX-2, and item 32 of 2 units, one already taken;
// incoming invoice 5 (operation 40, of entity 9) with item 51; outgoing
// invoice 6 of operation 41 (no assistance) and 7 of company 2 never.
TEST(CadOrcamentoManutencao, ItensDeNotaParaManutencao) {
  // The fixture already supplies invoice 3, its item 31 and product row 80, which refers to that
  // item and holds serial FX-1.
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  // The updates complete invoice 3 and item 31, which the fixture wrote without operation, entity,
  // date or quantity. Item 32 has no serials, so what is left of it is counted: 2 units less the
  // one product row 81 gives 1. Item 31 has serials, so it is answered serial by serial, and FX-1
  // drops out because row 80 has it. Invoices 6 and 7 each miss one condition only, the operation
  // for 6 and the company for 7.
  Executa(
      B.Banco,
      {"insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (19, 1, 19, 'FORNECEDOR')",
       "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, ENTRADAASSISTTECNICA) values (40, 1, 40, 'S')",
       "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, ENTRADAASSISTTECNICA) values (41, 1, 41, 'N')",
       "update NOTAFISCALSAIDA set FK_OPNOTAFISCAL = 40, FK_ENTIDADES = 8, DATAEMISSAO = '2026-02-01' where PK = 3",
       "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = 700, CODIGOPRODUTO = '070', DESCRICAOPRODUTO = 'FURADEIRA',"
       " QUANTIDADEITEM = 1 where PK = 31",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADEITEM)"
       " values (32, 3, 700, 'LIXADEIRA', 2)",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, FK_ITENSNOTAFISCALSAIDA, NUMEROSERIE) values"
       " (1, 700, 31, 'FX-1')",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, FK_ITENSNOTAFISCALSAIDA, NUMEROSERIE) values"
       " (2, 700, 31, 'FX-2')",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_ENTIDADES, DESCRICAOPRODUTO, FK_ITENSNOTAFISCALSAIDA) values"
       " (81, 8, 'LIXADEIRA', 32)",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, DATAEMISSAO)"
       " values (5, 1, 19, 40, 505, '2026-02-03')",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADEITEM)"
       " values (51, 5, 700, 'SERRA', 1)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, FK_OPNOTAFISCAL, DATAEMISSAO) values"
       " (6, 1, 606, 41, '2026-02-01')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (61, 6, 1)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, FK_OPNOTAFISCAL, DATAEMISSAO) values"
       " (7, 2, 707, 40, '2026-02-01')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (71, 7, 1)"});
  // Entity 0 stands for every entity, and 1899-12-30 leaves its side of the period open, as the
  // first case shows with all three lines. The outgoing invoice is of 1 February and the incoming
  // one of 3 February, so 2 February as start keeps only the incoming item and as end only the
  // outgoing ones. Outgoing lines come before incoming ones.
  const struct {
    int Entidade;
    const char *Inicio, *Fim;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {0, "1899-12-30", "1899-12-30", {"S|303|31|FX-2|1.000000", "S|303|32|null|1.000000", "E|505|51|null|1.000000"}},
      {19, "1899-12-30", "1899-12-30", {"E|505|51|null|1.000000"}},
      {0, "2026-02-02", "1899-12-30", {"E|505|51|null|1.000000"}},
      {0, "1899-12-30", "2026-02-02", {"S|303|31|FX-2|1.000000", "S|303|32|null|1.000000"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Entidade) + " " + C.Inicio + " " + C.Fim);
    // TIPONOTA has to be read together with PK: outgoing and incoming items live in different
    // tables, so the key alone does not tell which item is meant.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QItensParaManutencao",
                              {{"iFK_Empresas", I(1)},
                               {"iFK_Entidades", I(C.Entidade)},
                               {"dEmissaoInicial", TValor::Texto(C.Inicio)},
                               {"dEmissaoFinal", TValor::Texto(C.Fim)}},
                              {"TIPONOTA", "CODIGONOTA", "PK", "NUMEROSERIE", "QUANTIDADE"}),
              C.Esperado);
  }
}

namespace {

// Sales quotation 100 (code 11, customer 8) of company 1 with item 1000 and
// its cost row 10: composition lines 20 (with a user value and phase 40 of
// "MONTAGEM") and 21; quotation 200 of company 2 with item 2000 and its cost
// row 11, composition line 22.
void GravaCustoItemOrcamento(TKvDataBase& Banco) {
  Executa(
      Banco,
      {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
       "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'OFICINA CLIENTE')",
       "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'PC', 'PECA')",
       "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, '070', 'ESCOVA', 1)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (700, 70, '070', 'ESCOVA')",
       "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (5, 1, 1, 'MONTAGEM', 40)",
       "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAEMISSAO) values (100, 1, 11, 8,"
       " '2026-02-10')",
       "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAEMISSAO) values (200, 2, 21, 8,"
       " '2026-02-11')",
       "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE) values"
       " (1000, 100, 1, 'MOTOR', 2)",
       "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE) values"
       " (2000, 200, 1, 'BOMBA', 1)",
       "insert into CUSTOITEMORCAMENTO (PK, FK_ITENSORCAMENTO, CUSTOMERCADORIAS, VALORTOTAL) values (10, 1000, 90, 120)",
       "insert into CUSTOITEMORCAMENTO (PK, FK_ITENSORCAMENTO, CUSTOMERCADORIAS, VALORTOTAL) values (11, 2000, 5, 7)",
       "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
       " DESCRICAOPRODUTO, QUANTIDADE, VALORCUSTOUNITARIO, VALORCUSTOTOTAL, GERAORDEMPRODUCAO) values"
       " (20, 10, 700, 5, 'ESCOVA', 3, 10, 30, 'N')",
       "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, DESCRICAOPRODUTO, QUANTIDADE,"
       " VALORCUSTOUNITARIO, VALORCUSTOTOTAL) values (21, 10, 'CABO', 1, 60, 60)",
       "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, DESCRICAOPRODUTO, QUANTIDADE) values"
       " (22, 11, 'ANEL', 1)",
       "insert into CAMPOSMD (PK, CODIGO, CAMPO, DESCRICAO) values (1, 1, 'COR', 'COR')",
       "insert into MD_COMPOSICAOITENSORCAMENTO (PK, FK_CAMPOSMD, FK_COMPOSICAOITENSORCAMENTO, CARACTER) values"
       " (30, 1, 20, 'AZUL')",
       "insert into FASESCOMPOSICAOITENSORCAMENTO (PK, FK_COMPOSICAOITEMORCAMENTO, FK_FASESPRODUCAO, CODIGO,"
       " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (40, 20, 5, 1, 2, 40, 80)"});
}

// A parameter list with a single integer, the form in which the scope check receives a provider's
// parameters.
TParams ParamsCusto(const char* Nome, int Valor) {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, Nome).Value = I(Valor);
  return P;
}

}  // namespace

// The cost build-up of a sales quotation item with its quotation's and
// customer's names, its composition lines with codes, and the composition
// a copy reads with each line's user values and phases.
TEST(CadOrcamentoManutencao, CustoEComposicaoDoItemDeOrcamento) {
  TBancoTeste B(CopiaBancoModelo());
  GravaCustoItemOrcamento(B.Banco);
  // Asked by the item's key, 1000, not by the cost row's. The values come from three levels:
  // 120.00 from cost row 10, MOTOR and 2 from the item, and 11 and the customer's name from
  // quotation 100.
  EXPECT_EQ(
      LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QCustoItemOrcamento", {{"iFK_ItensOrcamento", I(1000)}},
                      {"PK", "VALORTOTAL", "DESCRICAOPRODUTO", "QUANTIDADE", "CODIGO", "NOME"}),
      (std::vector<std::string>{"10|120.00|MOTOR|2.000000|11|OFICINA CLIENTE"}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QComposicaoItemOrcamento", {{"Pk", I(10)}},
                            {"PK", "CODIGOPRODUTO", "CODIGOUNIDADE", "VALORCUSTOTOTAL", "GERAORDEMPRODUCAO"}),
            (std::vector<std::string>{"20|070|PC|30.00|N", "21|null|null|60.00|null"}));
  // The copy starts from the item's key and finds the same two lines through its cost row, so the
  // caller need not know key 10.
  EXPECT_EQ(
      LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QCopiaComposicaoItem", {{"iFK_ItemOrcamento", I(1000)}},
                      {"PK", "DESCRICAOPRODUTO", "CODIGOPRODUTO", "QUANTIDADE"}),
      (std::vector<std::string>{"20|ESCOVA|070|3.000000", "21|CABO|null|1.000000"}));
  // From here the key is that of a composition line, 20, as a copy reads the user values and
  // phases line by line.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QCopiaMD_ComposicaoItem", {{"Pk", I(20)}},
                            {"FK_CAMPOSMD", "CARACTER"}),
            (std::vector<std::string>{"1|AZUL"}));
  // The phase's name and hourly cost come from production phase 5, and the total of 80.00 from the
  // line's own phase row.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QCopiaFases", {{"Pk", I(20)}},
                            {"CODIGO", "DESCRICAOFASE", "VALORCUSTOFASE", "VALORTOTAL"}),
            (std::vector<std::string>{"1|MONTAGEM|40.000000|80.00"}));
  // No item has key 1001: the copy gets an empty result and not an error.
  EXPECT_TRUE(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QCopiaComposicaoItem",
                              {{"iFK_ItemOrcamento", I(1001)}}, {"PK"})
                  .empty());
  const DefinicaoModulo& Modulo = *CatalogoModulos().Procura(ClasseOrcamentoManutencao);
  // The cost provider has to accept writes, while the copy provider only serves reads, so its
  // read-only mark must stay set.
  for (const auto& [Provedor, Leitura] :
       {std::pair{"dspCustoItemOrcamento", false}, std::pair{"dspCopiaComposicaoItem", true}}) {
    const DefinicaoProvedor* P = ProcuraProvedor(Modulo, Provedor);
    // Stops before P is dereferenced below when the module has no provider of that name.
    ASSERT_TRUE(P) << Provedor;
    EXPECT_EQ(P->SomenteLeitura, Leitura) << Provedor;
  }
}

// Both cost providers read an item of the user's companies only; a cost row
// and a composition line written are their item's quotation's company.
TEST(CadOrcamentoManutencao, CustoDoItemNaEmpresaDoOrcamento) {
  TBancoTeste B(CopiaBancoModelo());
  GravaCustoItemOrcamento(B.Banco);
  const DefinicaoModulo& D = *CatalogoModulos().Procura(ClasseOrcamentoManutencao);
  // Stands in for the user's rights: it answers true for a company the user may work in, here
  // company 1 alone.
  const std::function<bool(int)> SoEmpresa1 = [](int E) { return E == 1; };
  // The two parameter names differ slightly, iFK_ItensOrcamento and iFK_ItemOrcamento, and each
  // provider must be asked with its own.
  for (const auto& [Provedor, Param] : {std::pair{"dspCustoItemOrcamento", "iFK_ItensOrcamento"},
                                        std::pair{"dspCopiaComposicaoItem", "iFK_ItemOrcamento"}}) {
    SCOPED_TRACE(Provedor);
    const DefinicaoProvedor* P = ProcuraProvedor(D, Provedor);
    ASSERT_TRUE(P);
    // No value means the read is allowed. A refusal carries the company's key as text, so item
    // 2000, whose quotation 200 is of company 2, gives "2". The parameter names an item and never
    // a company, which has to be found through the quotation.
    EXPECT_EQ(EmpresaRecusadaNoEscopo(ParamsCusto(Param, 1000), P, B.Banco, SoEmpresa1), std::nullopt);
    EXPECT_EQ(EmpresaRecusadaNoEscopo(ParamsCusto(Param, 2000), P, B.Banco, SoEmpresa1),
              std::optional<std::string>("2"));
  }
  // The values of each delta row below follow this order: key, item, total. No company column is
  // among them, so the check has to reach it from FK_ITENSORCAMENTO through the item to its
  // quotation.
  const TFieldDefs Custo = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                            {.Name = "FK_ITENSORCAMENTO", .DataType = TFieldType::ftInteger},
                            {.Name = "VALORTOTAL", .DataType = TFieldType::ftInteger}};
  // A modified row carries its original and its new values, an inserted one only the new. Cost row
  // 12 is not in the database, so for the inserts the item is the only way to the company: 2000
  // leads to company 2 and is refused, 1000 to company 1 and passes. The accepted cases matter as
  // much, since a check that refused everything would pass the other two.
  const struct {
    const char* Caso;
    TLinhaDelta Linha;
    bool Recusada;
  } Casos[] = {
      {"o custo da empresa 2 alterado",
       {.Status = TUpdateStatus::usModified, .Originais = {I(11), I(2000), I(7)}, .Novos = {I(11), I(2000), I(8)}},
       true},
      {"um custo novo num item da empresa 2",
       {.Status = TUpdateStatus::usInserted, .Novos = {I(12), I(2000), I(1)}},
       true},
      {"o custo da empresa 1 alterado",
       {.Status = TUpdateStatus::usModified, .Originais = {I(10), I(1000), I(120)}, .Novos = {I(10), I(1000), I(121)}},
       false},
      {"um custo novo num item da empresa 1",
       {.Status = TUpdateStatus::usInserted, .Novos = {I(12), I(1000), I(1)}},
       false},
  };
  // The module is given its database before the provider's dataset is taken, and it stays alive
  // through the loop, which uses that dataset by reference.
  TModuloGenerico Modulo(D);
  Modulo.AtribuiBancoPadrao(&B.Banco);
  TKvDataSet& DataSet = *Modulo.ProviderByName("dspCustoItemOrcamento").DataSet();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The cases are const, so the row is copied before it gets its Id. Each delta holds this one
    // row, which is why 1 serves for all of them.
    TLinhaDelta L = C.Linha;
    L.Id = 1;
    // Only whether there is a refusal is compared here, not what it carries.
    EXPECT_EQ(LinhaGravadaRecusada(TDelta{Custo, {L}}, D, DataSet, CatalogoModulos(), B.Banco, SoEmpresa1).has_value(),
              C.Recusada);
  }
}
