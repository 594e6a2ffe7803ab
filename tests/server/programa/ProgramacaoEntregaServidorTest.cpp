// The delivery schedule over the protocol: an item changed to carry another
// planned delivery of the schedule's company is saved and moves both
// balances; one naming a delivery of another company's order is refused
// and nothing is written; another company's schedule is not read.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

// Used twice, hashed into the user's row by CriaProgramacao and sent in clear to Login by SetUp;
// the two must stay the same or every test of the fixture stops at the login.
constexpr const char* SenhaProgramacao = "Programa789";

// PROGRAMA (71) may keep company 1's schedules; company 1's order 1 has
// deliveries 101 (10) and 102 (5), company 2's order 2 has delivery 201
// (7); schedule 1 of company 1 carries 4 of delivery 101 on stop 10;
// schedule 2 is company 2's.
void CriaProgramacao(const TServidorTeste& Servidor) {
  // Opens the server's own database file directly, so the rows are in place without passing
  // through the rules under test.
  TBancoTeste B(Servidor.Arquivo());
  // Parents go in before the rows that point at them: order 1, item 11, delivery 101, then
  // schedule item 30. Company 1 is not inserted here, so the test database must already hold it.
  // The user is linked to company 1 alone, while company 2 has a real order and schedule, so a
  // refusal cannot be put down to missing data.
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (71, 171, 'PROGRAMA', '" +
               HashSenhaUsuario(SenhaProgramacao, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (171, 2, 71, 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (171, 1, 71)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 171, PK, 171, 'S', 'S', 'S', 'S', 'N' from FORMS where NOMEINTERNO = 'CadProgramacaoEntrega'",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (10, 10, 'MERCADO AZUL', 'S')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (1, 1, 10, 101, 2)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (2, 2, 10, 201, 2)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (11, 1, 1, 10)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (12, 1, 2, 5)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (21, 2, 1, 7)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
           " values (101, 11, 1, 10)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
           " values (102, 12, 1, 5)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA)"
           " values (201, 21, 1, 7)",
           "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (1, 1, 1, '2027-01-04')",
           "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (2, 2, 1, '2027-01-04')",
           "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (10, 1, 10)",
           "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (30, 10, 101, 4)"});
}

// GoogleTest builds a new fixture for each test, so the change saved by one test is not seen by
// the next.
class ProgramacaoEntregaServidor : public ::testing::Test {
protected:
  // The user must be in the database before Login looks for it. A throw here fails the test and
  // skips its body, which would otherwise run without a session.
  void SetUp() override {
    CriaProgramacao(Servidor);
    Conexao = Servidor.Conecta();
    if (!Conexao->Login("PROGRAMA", SenhaProgramacao)) throw std::runtime_error("login de teste recusado");
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DmCadProgramacaoEntrega";
  }
  // Company and key are passed apart so that a test can ask for a pair that does not match, such
  // as company 1 with schedule 2.
  TPacoteDados Le(int Empresa, int Pk) {
    TParams P = Modulo.GetParams("dspCadProgramacaoEntrega");
    P.ParamByName("TipoSelect").Value = TValor::Inteiro32(3);
    P.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(Empresa);
    return DecodificaPacote(Modulo.AS_GetRecords("dspCadProgramacaoEntrega", -1, false, "", P));
  }
  // The schedule's only item saved carrying the delivery; the refusal, empty when stored.
  std::string TrocaEntrega(int Entrega) {
    // Read outside the try below, so a failed read breaks the test instead of being returned as if
    // the save had been refused.
    const TPacoteDados Programacao = Le(1, 1);
    const TLinhaPacote& Lida = Programacao.Linhas.at(0);
    const TFieldDef& Entregas = Programacao.Campos.at(Coluna(Programacao.Campos, "qEntregas"));
    const TFieldDef& Itens = Entregas.ChildDefs.at(Coluna(Entregas.ChildDefs, "qItensEntrega"));
    // Rows are reached by position and fields by name: the first nested set of the schedule holds
    // stop 10, and the first nested set of the stop holds item 30.
    const TLinhaPacote& Parada = Lida.Aninhados.at(0).at(0);
    const TLinhaPacote& Item = Parada.Aninhados.at(0).at(0);
    // Starts as a copy of the values read, so only the delivery changes and the quantity of 4
    // moves with it.
    std::vector<TValor> Novos = Item.Valores;
    Novos[Coluna(Itens.ChildDefs, "FK_ENTREGAPEDIDOVENDA")] = TValor::Inteiro32(Entrega);
    TLinhaDelta LinhaItem{.Id = 3, .Status = TUpdateStatus::usModified, .Originais = Item.Valores, .Novos = Novos};
    // The stop and the schedule are sent unmodified, only to carry the path down to the changed
    // item.
    TLinhaDelta LinhaParada{.Id = 2, .Status = TUpdateStatus::usUnmodified, .Originais = Parada.Valores};
    // A stop has two nested sets, in the order of its fields; the items are the first and the
    // second goes empty.
    LinhaParada.Aninhados = {{LinhaItem}, {}};
    TLinhaDelta LinhaProgramacao{.Id = 1, .Status = TUpdateStatus::usUnmodified, .Originais = Lida.Valores};
    LinhaProgramacao.Aninhados = {{LinhaParada}};
    const TDelta Delta{Programacao.Campos, {LinhaProgramacao}};
    try {
      const std::vector<TErroAplicacao> Erros =
          Modulo.AS_ApplyUpdates("dspCadProgramacaoEntrega", CodificaDelta(Delta), 0);
      // A refusal can come back in the error list or as an exception; both become text, and only
      // the first error of the list is kept.
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  // Reads the file over its own connection, not through the session. There is one row per schedule
  // item, so an item lost or duplicated would also fail the comparison.
  TLinhas Gravados() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select I.FK_ENTREGAPEDIDOVENDA, (select list(E.PK || '=' || E.SALDOAENTREGAR, ' ')"
                           " from ENTREGAPEDIDOVENDA E) from ITENSENTREGA I");
  }

  // Members are destroyed in reverse order: the module, which holds a plain pointer to the
  // connection, goes first, then the connection, then the server.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
};

TEST_F(ProgramacaoEntregaServidor, EntregaDeOutraEmpresaRecusada) {
  // Delivery 101 has 10 planned and 4 scheduled, which leaves 6; the other two are untouched.
  const TLinhas Antes{{"101", "101=6.000000 102=5.000000 201=7.000000"}};
  EXPECT_EQ(Gravados(), Antes);
  EXPECT_NE(TrocaEntrega(201).find("A entrega do pedido não é da empresa da programação."), std::string::npos);
  EXPECT_EQ(Gravados(), Antes);
  // The same edit with a delivery of company 1 is accepted, which shows that the refusal above
  // came from the delivery chosen and not from the shape of the delta.
  EXPECT_EQ(TrocaEntrega(102), "");
  // The 4 leave 101, back to 10, and are taken from 102, 5 - 4 = 1.
  EXPECT_EQ(Gravados(), (TLinhas{{"102", "101=10.000000 102=1.000000 201=7.000000"}}));
}

TEST_F(ProgramacaoEntregaServidor, ProgramacaoDeOutraEmpresaNaoLida) {
  EXPECT_EQ(Le(1, 1).Linhas.size(), 1u);
  // The two cases differ: a schedule outside the company asked for gives an empty result, while
  // asking for a company the user is not linked to raises an error.
  EXPECT_EQ(Le(1, 2).Linhas.size(), 0u);
  EXPECT_THROW(Le(2, 2), EErroServidor);
}

// The orders offered for a run are the session's company's: company 1's
// order 101 with its delivery 102 and what is left of 101; company 2's
// asked for is refused.
TEST_F(ProgramacaoEntregaServidor, PedidosDaSelecaoSoDaEmpresaDaSessao) {
  const auto Pedidos = [this](int Empresa) {
    TParams P = Modulo.GetParams("dspSelecaoPedidos");
    P.ParamByName("iFk_Empresas").Value = TValor::Inteiro32(Empresa);
    // With 0 the order of customer 10 still comes back, so 0 does not restrict the customer.
    P.ParamByName("iFk_Entidades").Value = TValor::Inteiro32(0);
    return DecodificaPacote(Modulo.AS_GetRecords("dspSelecaoPedidos", -1, false, "", P));
  };
  const TPacoteDados Lidos = Pedidos(1);
  // Stops the test here when the count is wrong, since the lines below index the first row.
  ASSERT_EQ(Lidos.Linhas.size(), 1u);
  EXPECT_EQ(Lidos.Linhas[0].Valores[Coluna(Lidos.Campos, "NUMEROPEDIDOVENDA")].ComoInteiro(), 101);
  const TFieldDef& Itens = Lidos.Campos.at(Coluna(Lidos.Campos, "QItensPedido"));
  std::vector<std::string> Entregas;
  for (const TLinhaPacote& L : Lidos.Linhas[0].Aninhados.at(0))
    Entregas.push_back(std::to_string(L.Valores[Coluna(Itens.ChildDefs, "PKENTREGAPEDIDOVENDA")].ComoInteiro()) + "=" +
                       L.Valores[Coluna(Itens.ChildDefs, "SALDOAENTREGAR")].ComoDecimal().ParaTexto());
  // The comparison includes the order of the rows, 101 before 102, and 101 shows its balance of 6
  // rather than the 10 planned.
  EXPECT_EQ(Entregas, (std::vector<std::string>{"101=6.000000", "102=5.000000"}));
  EXPECT_THROW(Pedidos(2), EErroServidor);
}

}  // namespace
