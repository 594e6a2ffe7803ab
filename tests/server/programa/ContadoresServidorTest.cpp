// New orders numbered by the database's counter (numbering kind 6, company
// 1) while other clients save theirs: the save that meets the counter held
// by another is redone by the server, and one that never gets it hears
// about the counter, never of a change by another user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/Recusas.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

class ContadoresServidor : public ::testing::Test {
protected:
  void SetUp() override {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                      "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                      " values (1, 1, 6, 'S', 1)"});
  }
  std::unique_ptr<TKvSocketConnection> Administrador() {
    std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
    EntraComoAdministrador(*C);
    return C;
  }
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  TServidorTeste Servidor;
};

// Ten clients save 40 orders each at once, every other one inside a
// transaction of the client's as the order form's toolbar saves.
TEST_F(ContadoresServidor, DezClientesGravamTodosOsPedidosNumeradosEmSequencia) {
  constexpr int Clientes = 10, PorCliente = 40;
  // They log in one after another: logins of one name at once take turns.
  std::vector<std::unique_ptr<TKvSocketConnection>> Conexoes;
  for (int I = 0; I < Clientes; ++I) Conexoes.push_back(Administrador());
  std::vector<std::vector<std::string>> Erros(Clientes);
  std::vector<std::thread> Linhas;
  for (int I = 0; I < Clientes; ++I)
    Linhas.emplace_back([&, I] {
      try {
        TPedidosProtocolo Pedidos(*Conexoes[I]);
        const TFieldDefs Campos = Pedidos.Le(1).Campos;
        for (int N = 0; N < PorCliente; ++N) {
          const int Pk = 1000 + I * PorCliente + N;
          const bool DoCliente = N % 2 == 0;
          if (DoCliente) Pedidos.Transacao(1);
          for (const TErroAplicacao& E : Pedidos.Grava(PedidoNovo(Campos, Pk, "CLIENTE " + std::to_string(I))))
            Erros[I].push_back(std::to_string(Pk) + ": " + E.Mensagem);
          if (DoCliente) Pedidos.Transacao(2);
        }
      } catch (const std::exception& E) {
        Erros[I].push_back(E.what());
      }
    });
  for (std::thread& T : Linhas) T.join();
  for (int I = 0; I < Clientes; ++I) {
    SCOPED_TRACE("cliente " + std::to_string(I));
    EXPECT_EQ(Erros[I], std::vector<std::string>{});
  }
  EXPECT_EQ(Le("select count(*), count(distinct NUMEROPEDIDOVENDA), min(NUMEROPEDIDOVENDA), max(NUMEROPEDIDOVENDA)"
               " from PEDIDOVENDA"),
            (TLinhas{{"400", "400", "1", "400"}}));
  EXPECT_EQ(Le("select SEQUENCIA from KV_SEQUENCIA where FK_EMPRESAS = 1 and FK_TIPOCADASTRO = 6"), (TLinhas{{"400"}}));
}

// Another client keeps its new order's transaction open, and with it the
// counter: the save gives up with the counter's message, and goes through
// once the other ends. The first order also makes the counter's row.
TEST_F(ContadoresServidor, ContadorPresoPorOutraGravacaoEhInformado) {
  std::unique_ptr<TKvSocketConnection> Outra = Administrador();
  TPedidosProtocolo DoOutro(*Outra);
  const TFieldDefs Campos = DoOutro.Le(1).Campos;
  std::unique_ptr<TKvSocketConnection> C = Administrador();
  TPedidosProtocolo Pedidos(*C);
  const TDelta Novo = PedidoNovo(Campos, 900, "PRIMEIRO");
  const struct {
    const char* Caso;
    bool DoCliente;  // the save in a transaction of the client's
  } Casos[] = {{"a linha do contador feita pelo outro, na transação do cliente", true},
               {"o contador travado pelo outro, na transação da gravação", false}};
  int Pk = 800;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    DoOutro.Transacao(1);
    ASSERT_TRUE(DoOutro.Grava(PedidoNovo(Campos, ++Pk, "DO OUTRO")).empty());
    if (Caso.DoCliente) Pedidos.Transacao(1);
    const std::vector<TErroAplicacao> Erros = Pedidos.Grava(Novo);
    ASSERT_EQ(Erros.size(), 1u);
    EXPECT_EQ(Erros[0].Mensagem, MensagemContadorOcupado);
    EXPECT_EQ(Erros[0].ErrorCode, -901);
    if (Caso.DoCliente) Pedidos.Transacao(3);
    DoOutro.Transacao(2);
  }
  EXPECT_TRUE(Pedidos.Grava(Novo).empty());
  EXPECT_EQ(Le("select PK, NUMEROPEDIDOVENDA from PEDIDOVENDA order by PK"),
            (TLinhas{{"801", "1"}, {"802", "2"}, {"900", "3"}}));
}

}  // namespace
