// The runs that recompute the orders' situations after an invoice's save
// take a list of order keys from the client: a key of an order of another
// company refuses the whole run, and no order's situation changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/data/Recusas.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaSituacoes = "Notas123";

// NOTAS (60) uses company 1 with the rights of both invoice forms and of
// the cash register. Each
// company has an invoiced purchase order (1 and 2) and sales order (1 and 2)
// whose item nothing was delivered of: a run over it turns it back to open.
void CriaPedidosDasDuasEmpresas(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  std::vector<std::string> Comandos = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (2, 2, 'Outra', 'Outra')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (60, 160, 'NOTAS', '" +
          HashSenhaUsuario(SenhaSituacoes, 1000) + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (160, 2, 60, 'S')",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (160, 1, 60)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 160 + PK, PK, 160, 'S', 'S', 'S', 'S', 'N' from FORMS"
      " where NOMEINTERNO in ('CadNotaFiscalEntrada', 'CadNotaFiscalSaida', 'LancamentoCaixa')",
      "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (1, 1, '5.101', 'S')",
  };
  for (const int Empresa : {1, 2}) {
    const std::string E = std::to_string(Empresa);
    Comandos.insert(Comandos.end(), {
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE, FK_EMPRESAS) values (" + E + "0, " + E +
            "0, 'PARCEIRO " + E + "', 'S', 'S', " + E + ")",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (" + E +
            ", " + E + ", " + E + "0, 70" + E + ", 5)",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, QUANTIDADE) values (1" + E + ", " + E +
            ", 1, 10)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO)"
        " values (" + E + ", 80" + E + ", " + E + ", " + E + "0, '2026-03-10', 5)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL) values (1" + E +
            ", " + E + ", 1, 10, 1)",
    });
  }
  Executa(B.Banco, Comandos);
}

class SituacaoPedidosNotas : public ::testing::Test {
protected:
  void SetUp() override { CriaPedidosDasDuasEmpresas(Servidor); }
  // The situations of purchase orders 1 and 2, then of sales orders 1 and 2.
  std::string Situacoes() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select (select list(FK_SITUACAOPEDIDO, ' ') from (select FK_SITUACAOPEDIDO from"
                           " PEDIDOCOMPRA order by PK)) || ' / ' || (select list(FK_SITUACAOPEDIDO, ' ') from"
                           " (select FK_SITUACAOPEDIDO from PEDIDOVENDA order by PK)) from RDB$DATABASE")
        .at(0)
        .at(0);
  }
  TServidorTeste Servidor;
};

TEST_F(SituacaoPedidosNotas, ListaComPedidoDeOutraEmpresaEhRecusada) {
  std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
  ASSERT_TRUE(C->Login("NOTAS", SenhaSituacoes));
  // The refusal of the run (empty when served) and the situations after it.
  const auto Roda = [&](const char* Modulo, const char* Provedor, const char* Lista) {
    TKvSharedConnection M;
    M.ParentConnection = C.get();
    M.ChildName = Modulo;
    TParams P = M.GetParams(Provedor);
    P.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(Lista);
    std::string Erro;
    try {
      M.AS_GetRecords(Provedor, -1, false, "", P);
    } catch (const EErroServidor& E) {
      Erro = E.what();
    }
    return std::tuple{Erro, Situacoes()};
  };
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2");
  const struct {
    const char* Modulo;
    const char* Provedor;
    const char* Lista;
    std::string Erro;
    const char* Depois;
  } Casos[] = {
      {"DMCadNotaEntrada", "dspStatusPedidoNotaEntrada", "2;", Empresa2, "5 5 / 5 5"},
      {"DMCadNotaEntrada", "dspStatusPedidoNotaEntrada", "1; 2;", Empresa2, "5 5 / 5 5"},
      {"DMCadNotaSaida", "dspStatusPedidoNotaSaida", "1;2;", Empresa2, "5 5 / 5 5"},
      {"DMCadNotaSaida", "dspStatusPedidoNotaSaida", " 2 ,", Empresa2, "5 5 / 5 5"},
      {"DMCadNotaEntrada", "dspStatusPedidoNotaEntrada", "1;", "", "1 5 / 5 5"},
      {"DMCadNotaSaida", "dspStatusPedidoNotaSaida", "1;", "", "1 5 / 1 5"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Provedor) + " '" + Caso.Lista + "'");
    EXPECT_EQ(Roda(Caso.Modulo, Caso.Provedor, Caso.Lista), std::tuple(Caso.Erro, std::string(Caso.Depois)));
  }
}

// The cash register's invoices from orders: a list naming another company's
// order is refused whole before anything is made; the company's own order is
// invoiced by the series, and without the insert right nothing is.
TEST_F(SituacaoPedidosNotas, NotasDosPedidosDoCaixaSoDaEmpresa) {
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO,"
                      " ATIVO) values (1, 1, 1, 'SERIE 1', 'S', 30, 'S')",
                      "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (1, 1, 1,"
                      " 'VENDA', 'S')",
                      "update PEDIDOVENDA set FK_OPNOTAFISCAL = 1"});
  }
  const auto Gera = [&](const char* Lista) {
    std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
    EXPECT_TRUE(C->Login("NOTAS", SenhaSituacoes));
    TKvSharedConnection M;
    M.ParentConnection = C.get();
    M.ChildName = "DMLancamentoCaixa";
    TParams P = M.GetParams("dspProcGeraNotasSaidaPedido");
    P.ParamByName("sFK_Pedidos").Value = TValor::Texto(Lista);
    P.ParamByName("iFK_SerieNota").Value = TValor::Inteiro32(1);
    P.ParamByName("dEmissao").Value = TValor::Data(EncodeDate(2026, 3, 11));
    std::string Erro;
    try {
      M.AS_GetRecords("dspProcGeraNotasSaidaPedido", -1, false, "", P);
    } catch (const EErroServidor& E) {
      Erro = E.what();
    }
    TBancoTeste B(Servidor.Arquivo());
    return std::pair{Erro, Linhas(B.Banco, "select coalesce(list(CODIGONOTA), '-') from NOTAFISCALSAIDA").at(0).at(0)};
  };
  EXPECT_EQ(Gera("1;2;"), std::pair(MensagemAcessoNegadoEmpresa("2"), std::string("-")));
  EXPECT_EQ(Gera("2;"), std::pair(MensagemAcessoNegadoEmpresa("2"), std::string("-")));
  EXPECT_EQ(Gera("1;"), std::pair(std::string(), std::string("30")));
  {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"delete from NOTAFISCALSAIDA",
                      "update FORMSUSUARIO set INCLUE = 'N' where FK_USUARIOSPORSISTEMA = 160"
                      " and FK_FORMS = (select PK from FORMS where NOMEINTERNO = 'LancamentoCaixa')"});
  }
  EXPECT_EQ(Gera("1;"), std::pair(std::string(MensagemSemDireito), std::string("-")));
}

// The cash register's rewrite reads and its commission run only orders of
// the session's companies: a list or key naming company 2's order is
// refused, company 1's own is served.
TEST_F(SituacaoPedidosNotas, PedidosDoCaixaReescritosSoDaEmpresa) {
  std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
  ASSERT_TRUE(C->Login("NOTAS", SenhaSituacoes));
  TKvSharedConnection M;
  M.ParentConnection = C.get();
  M.ChildName = "DMLancamentoCaixa";
  const auto Le = [&](const char* Provedor, const char* Parametro, const TValor& Valor) {
    TParams P = M.GetParams(Provedor);
    P.ParamByName(Parametro).Value = Valor;
    try {
      M.AS_GetRecords(Provedor, -1, false, "", P);
    } catch (const EErroServidor& E) {
      return std::string(E.what());
    }
    return std::string();
  };
  const std::string Empresa2 = MensagemAcessoNegadoEmpresa("2");
  EXPECT_EQ(Le("dspAtualizaPedidosCaixa", "sListaPks", TValor::Texto("1;2;")), Empresa2);
  EXPECT_EQ(Le("dspAtualizaPedidosCaixa", "sListaPks", TValor::Texto("1;")), "");
  EXPECT_EQ(Le("dspProcRecalculaComissoes", "iFK_Pedido", TValor::Inteiro32(2)), Empresa2);
  EXPECT_EQ(Le("dspProcRecalculaComissoes", "iFK_Pedido", TValor::Inteiro32(1)), "");
}

}  // namespace
