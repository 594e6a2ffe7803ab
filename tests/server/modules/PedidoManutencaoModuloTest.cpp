// The maintenance order module over a real database: the order's current
// status from its history (P_STATUSATUALPEDIDOMANUT), the order read by
// select kind within its company with its product row's names, the product
// row with the invoices of its cycle, and the items with their lots of the
// first posting and their serial rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

constexpr const char* ClassePedidoManutencao = "TRDMCadPedidoManutencao";

// Order 70 (code 5) of company 1 for customer 8 with seller 9 and the
// product row 80 (a drill, serial FX-1) entered by outgoing invoice 3's
// item 31 and billed by service invoice 4; order 71 (code 6) of company 2.
void GravaPedidoManutencao(TKvDataBase& Banco) {
  Executa(
      Banco,
      {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
       "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'OFICINA CLIENTE')",
       "insert into VENDEDOR (PK, FK_EMPRESAS, CODIGO, NOME) values (9, 1, 9, 'VENDEDOR UM')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (3, 1, 303)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA) values (31, 3)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (4, 1, 404)",
       "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (70, 1, 5, '2026-02-10', 120)",
       "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (71, 2, 6, '2026-02-11')",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_VENDEDOR, DESCRICAOPRODUTO,"
       " NUMERODESERIE, FK_ITENSNOTAFISCALSAIDA, FK_NFSSERVICO) values (80, 70, 8, 9, 'FURADEIRA', 'FX-1', 31, 4)",
       "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
       " VALORTOTAL) values (90, 70, 1, 2, 60, 120)",
       "insert into LOTEPRODUTO (PK, FK_EMPRESAS, NUMERO) values (95, 1, 'L-9')",
       "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ITENSPEDIDOMANUTENCAO, QUANTIDADE, ENTRADASAIDA,"
       " ORDEMLANCAMENTO) values (96, 95, 90, 2, 'S', 1)",
       "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ITENSPEDIDOMANUTENCAO, QUANTIDADE, ENTRADASAIDA,"
       " ORDEMLANCAMENTO) values (97, 95, 90, 2, 'S', 2)"});
}

std::string StatusAtual(TKvDataBase& Banco, int Pedido) {
  std::string Texto;
  for (const auto& Linha :
       Linhas(Banco, "select FK_STATUS, FK_USUARIOS from P_STATUSATUALPEDIDOMANUT(:P)", {I(Pedido)}))
    Texto += (Texto.empty() ? "" : "; ") + Linha[0] + " " + Linha[1];
  return Texto;
}

}  // namespace

// The latest row by date, then the time the database wrote it at (never the
// time sent), then the last recorded; an order without history answers no row.
TEST(CadPedidoManutencao, StatusAtualPeloHistorico) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPedidoManutencao(B.Banco);
  for (int Usuario = 11; Usuario <= 16; ++Usuario)
    Executa(B.Banco,
            {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (" + std::to_string(Usuario) +
             ", " + std::to_string(Usuario) + ", 'TECNICO " + std::to_string(Usuario) + "', 'N')"});
  EXPECT_EQ(StatusAtual(B.Banco, 70), "");
  const struct {
    const char* Linha;
    const char* Esperado;
  } Casos[] = {
      {"(1, 70, 1, 11, '2026-02-10', null)", "1 11"},
      // A later date wins, whatever its key.
      {"(0, 70, 2, 12, '2026-02-12', null)", "2 12"},
      // An earlier date does not.
      {"(3, 70, 5, 13, '2026-02-11', '18:00')", "2 12"},
      // The same date: the row written later, whatever time it was sent with.
      {"(4, 70, 3, 14, '2026-02-12', '09:30')", "3 14"},
      {"(5, 70, 5, 15, '2026-02-12', '00:00')", "5 15"},
      // Another order's row changes nothing.
      {"(6, 71, 1, 16, '2026-03-01', null)", "5 15"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    Executa(B.Banco, {std::string("insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO,"
                                  " FK_SITUACAOPEDIDOMANUTENCAO, FK_USUARIOS, DATA, HORA) values ") +
                      C.Linha});
    EXPECT_EQ(StatusAtual(B.Banco, 70), C.Esperado);
  }
}

// The order by key or all of its company, with its product row's names and
// the current status with its description.
TEST(CadPedidoManutencao, PedidoComSituacaoAtual) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPedidoManutencao(B.Banco);
  Executa(B.Banco, {"insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO,"
                    " DATA) values (1, 70, 2, '2026-02-11')"});
  const std::vector<std::string> Colunas{"CODIGO",        "NOMECLIENTE", "NOMEVENDEDOR",
                                         "NUMERODESERIE", "FK_STATUS",   "DESCRICAOSITUACAO"};
  const struct {
    int Tipo, Pk, Empresa;
    std::vector<std::string> Esperado;
  } Casos[] = {{3, 70, 1, {"5|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Manutenção"}},
               {4, 0, 1, {"5|OFICINA CLIENTE|VENDEDOR UM|FX-1|2|Em Manutenção"}},
               {3, 70, 2, {}},
               {4, 0, 2, {"6|null|null|null|null|null"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Empresa));
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePedidoManutencao, "QPedido",
                              {{"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}, {"FK_Empresas", I(C.Empresa)}}, Colunas),
              C.Esperado);
  }
}

// The product row with its entry invoice through the invoice item and its
// service invoice's number; the item with its lot row of the first posting only.
TEST(CadPedidoManutencao, ProdutoItensELotes) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPedidoManutencao(B.Banco);
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePedidoManutencao, "QProdutoEmManutencao", {{"Pk", I(70)}},
                            {"PK", "DESCRICAOPRODUTO", "FK_NFSENTRADA", "CODIGONFSENTRADA", "CODIGONFSSERVICO",
                             "CODIGONFEENTRADA"}),
            (std::vector<std::string>{"80|FURADEIRA|3|303|404|null"}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePedidoManutencao, "QItensPedido", {{"Pk", I(70)}},
                            {"PK", "CODIGOITEM", "VALORTOTAL"}),
            (std::vector<std::string>{"90|1|120.00"}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClassePedidoManutencao, "QMovtoLoteProduto", {{"Pk", I(90)}},
                            {"PK", "NUMERO", "QUANTIDADE"}),
            (std::vector<std::string>{"96|L-9|2.000000"}));
}
