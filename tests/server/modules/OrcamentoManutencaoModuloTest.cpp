// The maintenance quotation module over a real database: the quotation read
// by select kind within its company with its product row's names and its
// current status, its items and product row, its status history, and the
// order its approval makes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

constexpr const char* ClasseOrcamentoManutencao = "TRDMCadOrcamentoManutencao";

// Quotation 60 (code 3) of company 1 for customer 8 with seller 9 and the
// product row 80 (a drill, serial FX-1) entered by outgoing invoice 3's
// item 31; items 2 (approved) and 1 (not) of variant 700; quotation 61
// (code 4) of company 2.
void GravaOrcamentoModulo(TKvDataBase& Banco) {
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
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  const std::vector<std::string> Colunas{"CODIGO",        "NOMECLIENTE", "NOMEVENDEDOR",
                                         "NUMERODESERIE", "FK_STATUS",   "DESCRICAOSITUACAO"};
  const struct {
    int Tipo, Pk, Empresa;
    std::vector<std::string> Esperado;
  } Casos[] = {{3, 60, 1, {"3|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Diagnostico"}},
               {1, 0, 1, {"3|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Diagnostico"}},
               {4, 0, 1, {"3|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Diagnostico"}},
               {3, 60, 2, {}},
               {4, 0, 2, {"4|null|null|null|null|null"}}};
  for (const auto& C : Casos) {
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
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QItensOrcamento", {{"Pk", I(60)}},
                            {"PK", "CODIGOITEM", "CODIGOPRODUTO", "CODIGOUNIDADE", "APROVADO", "VALORTOTAL"}),
            (std::vector<std::string>{"90|1|070|PC|N|30.00", "91|2|070|PC|S|50.00"}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QProdutoEmManutencao", {{"Pk", I(60)}},
                            {"PK", "DESCRICAOPRODUTO", "FK_NFSENTRADA", "CODIGONFSENTRADA", "CODIGOPEDIDO"}),
            (std::vector<std::string>{"80|FURADEIRA|3|303|null"}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QHistoricoOrcamento",
                            {{"iFK_OrcamentoManutencao", I(60)}}, {"FK_SITUACAOORCAMENTOMANUTENCAO", "HORA"}),
            (std::vector<std::string>{"1|08:00:00", "2|09:00:00"}));
}

// Approved, the quotation becomes an order of its approved item alone, its
// product row the order's, shown on the quotation; a second time refused.
TEST(CadOrcamentoManutencao, AprovadoGeraPedido) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
  Executa(B.Banco, {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
                    " FK_USUARIOS, DATA, HORA) values (60, 5, 11, '2026-02-11', '10:00')"});
  const std::vector<std::string> Pedido =
      LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QGeraPedidoManutencao", {{"iFk_Orcamento", I(60)}},
                      {"IPKPEDIDO"});
  ASSERT_EQ(Pedido.size(), 1u);
  EXPECT_EQ(Linhas(B.Banco, "select CODIGOITEM, QUANTIDADE, VALORTOTAL from ITENSPEDIDOMANUTENCAO"
                            " where FK_PEDIDOMANUTENCAO = " + Pedido[0]),
            (TLinhas{{"1", "2.000000", "50.00"}}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QProdutoEmManutencao", {{"Pk", I(60)}},
                            {"PK", "CODIGOPEDIDO"}),
            (std::vector<std::string>{"80|" + Linhas(B.Banco, "select CODIGO from PEDIDOMANUTENCAO where PK = " +
                                                                  Pedido[0])[0][0]}));
  EXPECT_THROW(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QGeraPedidoManutencao",
                               {{"iFk_Orcamento", I(60)}}, {"IPKPEDIDO"}),
               std::exception);
}

// The panel's list by its two flags: quotations 60 (open), 61 (waiting),
// 62 (approved, its order 72 in maintenance on the same product row), 63
// (cancelled) and 65 (approved, no order) of company 1, 64 (open) of
// company 2; orders 70 (invoiced, never listed) and 71 (cancelled).
TEST(CadOrcamentoManutencao, ListaDoPainelPelasSituacoes) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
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
  for (const auto& [Produto, Orcamento, Pedido] :
       {std::tuple{80, "60", "null"}, {81, "61", "null"}, {82, "62", "72"}, {83, "63", "null"}, {84, "64", "null"},
        {85, "null", "70"}, {86, "null", "71"}, {87, "65", "null"}})
    Comandos.push_back("insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_PEDIDOMANUTENCAO,"
                       " FK_ENTIDADES) values (" +
                       std::to_string(Produto) + ", " + Orcamento + ", " + Pedido + ", 8)");
  for (const auto& [Orcamento, Status] : {std::pair{60, 1}, {61, 4}, {62, 5}, {63, 6}, {64, 1}, {65, 5}})
    Comandos.push_back("insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO,"
                       " FK_SITUACAOORCAMENTOMANUTENCAO, FK_USUARIOS, DATA) values (" +
                       std::to_string(Orcamento) + ", " + std::to_string(Status) + ", 11, '2026-02-12')");
  for (const auto& [Pedido, Status] : {std::pair{70, 4}, {71, 5}, {72, 2}})
    Comandos.push_back("insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO,"
                       " FK_USUARIOS, DATA) values (" +
                       std::to_string(Pedido) + ", " + std::to_string(Pedido) + ", " + std::to_string(Status) +
                       ", 11, '2026-02-13')");
  Executa(B.Banco, Comandos);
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
    SCOPED_TRACE(std::to_string(C.Empresa) + C.Aprovados + C.Cancelados);
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QListaOrcamentos",
                              {{"FK_Empresas", I(C.Empresa)},
                               {"sIncluiAprovados", TValor::Texto(C.Aprovados)},
                               {"sIncluiCancelados", TValor::Texto(C.Cancelados)}},
                              {"FK_ORCAMENTOMANUTENCAO", "FK_PEDIDOMANUTENCAO"}),
              C.Esperado);
  }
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
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoModulo(B.Banco);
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
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseOrcamentoManutencao, "QItensParaManutencao",
                              {{"iFK_Empresas", I(1)},
                               {"iFK_Entidades", I(C.Entidade)},
                               {"dEmissaoInicial", TValor::Texto(C.Inicio)},
                               {"dEmissaoFinal", TValor::Texto(C.Fim)}},
                              {"TIPONOTA", "CODIGONOTA", "PK", "NUMEROSERIE", "QUANTIDADE"}),
              C.Esperado);
  }
}
