// The maintenance quotation on a real database: its current status from
// its history (P_STATUSATUALORCAMENTOMANUT), the status rows and items
// keyed and timed by the server, and the maintenance order an approved
// quotation makes (P_GERAPEDIDOMANUTENCAO) with its approved items only.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Quotation 60 (code 3) of company 1 for the drill of product row 80,
// with items 1 (2 x 33.33 = 66.66, approved), 2 (1 x 50.00, not approved)
// and 3 (3 x 11.11 = 33.33, approved) and a discount of 10 %; quotation 61
// (code 4) without items; technicians 11 and 12.
void GravaOrcamentoManutencao(TKvDataBase& Banco) {
  Executa(Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (11, 11, 'TECNICO', 'N')",
           "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (12, 12, 'GERENTE', 'N')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'OFICINA CLIENTE')",
           "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, PERCENTUALDESCONTO, VALORTOTAL,"
           " VALORDESCONTO, VALORLIQUIDO) values (60, 1, 3, '2026-02-10', 10, 149.99, 15.00, 134.99)",
           "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO)"
           " values (61, 1, 4, '2026-02-10', 0, 5)",
           "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO,"
           " NUMERODESERIE) values (80, 60, 8, 'FURADEIRA', 'FX-1')",
           "insert into ITENSORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTAL, APROVADO) values (60, 1, 2, 33.33, 66.66, 'S')",
           "insert into ITENSORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTAL, APROVADO) values (60, 2, 1, 50, 50, 'N')",
           "insert into ITENSORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTAL, APROVADO) values (60, 3, 3, 11.11, 33.33, 'S')"});
}

// A status row of the quotation on the date, by the user.
std::string Historico(int Orcamento, int Status, int Usuario, const char* Data) {
  return "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
         " FK_USUARIOS, DATA) values (" +
         std::to_string(Orcamento) + ", " + std::to_string(Status) + ", " + std::to_string(Usuario) + ", '" + Data +
         "')";
}

std::string StatusOrcamento(TKvDataBase& Banco, int Orcamento) {
  std::string Texto;
  for (const auto& L : Linhas(Banco,
                              "select S.FK_STATUS, S.FK_USUARIOS, D.DESCRICAO from P_STATUSATUALORCAMENTOMANUT(:P) S"
                              " join SITUACAOORCAMENTOMANUTENCAO D on D.PK = S.FK_STATUS",
                              {I(Orcamento)}))
    Texto += L[0] + " " + L[1] + " " + L[2];
  return Texto;
}

// The order's key, or the error's text.
std::string GeraPedido(TKvDataBase& Banco, int Orcamento) {
  try {
    const TLinhas L = Linhas(Banco, "select IPKPEDIDO from P_GERAPEDIDOMANUTENCAO(:O)", {I(Orcamento)});
    return L.size() == 1 ? L[0][0] : "sem linha";
  } catch (const std::exception& E) {
    return E.what();
  }
}

}  // namespace

// Open, in diagnosis, diagnosis complete, waiting and approved, each a row
// of its own keyed and timed by the server: the procedure answers the last
// with its user, and with no row nothing.
TEST(OrcamentoManutencaoBanco, SituacoesPeloHistorico) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoManutencao(B.Banco);
  EXPECT_EQ(StatusOrcamento(B.Banco, 60), "");
  const struct {
    int Status, Usuario;
    const char* Data;
    const char* Esperado;
  } Casos[] = {{1, 11, "2026-02-10", "1 11 Em Aberto"},
               {2, 11, "2026-02-11", "2 11 Em Diagnostico"},
               {3, 11, "2026-02-11", "3 11 Diagnostico Concluido"},
               {4, 12, "2026-02-12", "4 12 Aguardando Aprovação"},
               // An earlier date does not become current.
               {6, 12, "2026-02-01", "4 12 Aguardando Aprovação"},
               {5, 12, "2026-02-13", "5 12 Orçamento Aprovado"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    Executa(B.Banco, {Historico(60, C.Status, C.Usuario, C.Data)});
    EXPECT_EQ(StatusOrcamento(B.Banco, 60), C.Esperado);
  }
  EXPECT_EQ(Linhas(B.Banco, "select count(distinct PK), count(HORA) from HISTORICOORCAMENTOMANUTENCAO"),
            (TLinhas{{"6", "6"}}));
  EXPECT_EQ(Linhas(B.Banco, "select count(distinct PK) from ITENSORCAMENTOMANUTENCAO"), (TLinhas{{"3"}}));
}

// Approved: one order of items 1 and 3 (renumbered 1 and 2), 99.99 less
// 10 % (9.999, so 10.00) leaving 89.99, dated today, "Em Aberto" by the
// approving user, and the product row now the order's; a second approval is
// refused and makes nothing.
TEST(OrcamentoManutencaoBanco, PedidoDoOrcamentoAprovado) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoManutencao(B.Banco);
  Executa(B.Banco, {Historico(60, 1, 11, "2026-02-10"), Historico(60, 5, 12, "2026-02-13")});
  const std::string Pedido = GeraPedido(B.Banco, 60);
  ASSERT_EQ(Linhas(B.Banco, "select count(*) from PEDIDOMANUTENCAO where PK = " + Pedido), (TLinhas{{"1"}}));
  EXPECT_EQ(Linhas(B.Banco, "select FK_EMPRESAS, DATA - current_date, PERCENTUALDESCONTO, VALORTOTAL, VALORDESCONTO,"
                            " VALORLIQUIDO, CODIGO from PEDIDOMANUTENCAO where PK = " +
                                Pedido),
            (TLinhas{{"1", "0", "10.00", "99.99", "10.00", "89.99", "1"}}));
  EXPECT_EQ(Linhas(B.Banco, "select CODIGOITEM, QUANTIDADE, VALORUNITARIO, VALORTOTAL from ITENSPEDIDOMANUTENCAO"
                            " where FK_PEDIDOMANUTENCAO = " +
                                Pedido + " order by CODIGOITEM"),
            (TLinhas{{"1", "2.000000", "33.330000", "66.66"}, {"2", "3.000000", "11.110000", "33.33"}}));
  EXPECT_EQ(Linhas(B.Banco, "select FK_PEDIDOMANUTENCAO from PRODUTOSEMMANUTENCAO where PK = 80"),
            (TLinhas{{Pedido}}));
  EXPECT_EQ(Linhas(B.Banco, "select FK_STATUS, FK_USUARIOS from P_STATUSATUALPEDIDOMANUT(" + Pedido + ")"),
            (TLinhas{{"1", "12"}}));
  EXPECT_NE(GeraPedido(B.Banco, 60).find("Orçamento de manutenção já gerou pedido."), std::string::npos);
  EXPECT_EQ(Linhas(B.Banco, "select count(*), count(distinct CODIGO) from PEDIDOMANUTENCAO"), (TLinhas{{"1", "1"}}));
}

// Not approved (open, waiting, cancelled after approval) or unknown: refused,
// nothing made; the quotation's discount amount without a percentage stays
// within the total of no approved item.
TEST(OrcamentoManutencaoBanco, SoOrcamentoAprovadoGeraPedido) {
  TBancoTeste B(CopiaBancoModelo());
  GravaOrcamentoManutencao(B.Banco);
  const struct {
    std::vector<std::string> Historico;
    int Orcamento;
    const char* Erro;
  } Casos[] = {{{}, 60, "Orçamento de manutenção não aprovado."},
               {{Historico(60, 4, 12, "2026-02-12")}, 60, "Orçamento de manutenção não aprovado."},
               {{Historico(60, 5, 12, "2026-02-13"), Historico(60, 6, 12, "2026-02-14")}, 60,
                "Orçamento de manutenção não aprovado."},
               {{}, 99, "Orçamento de manutenção não encontrado."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Erro);
    Executa(B.Banco, C.Historico);
    EXPECT_NE(GeraPedido(B.Banco, C.Orcamento).find(C.Erro), std::string::npos);
    EXPECT_EQ(Linhas(B.Banco, "select count(*) from PEDIDOMANUTENCAO"), (TLinhas{{"0"}}));
    EXPECT_EQ(Linhas(B.Banco, "select count(*) from HISTORICOPEDIDOMANUTENCAO"), (TLinhas{{"0"}}));
  }
  Executa(B.Banco, {Historico(61, 5, 12, "2026-02-13")});
  const std::string Pedido = GeraPedido(B.Banco, 61);
  EXPECT_EQ(Linhas(B.Banco, "select VALORTOTAL, VALORDESCONTO, VALORLIQUIDO from PEDIDOMANUTENCAO where PK = " +
                                Pedido),
            (TLinhas{{"0.00", "0.00", "0.00"}}));
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from ITENSPEDIDOMANUTENCAO where FK_PEDIDOMANUTENCAO = " + Pedido),
            (TLinhas{{"0"}}));
}
