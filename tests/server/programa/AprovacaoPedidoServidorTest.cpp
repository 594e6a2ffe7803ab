// The sales order approval over the protocol: a confirmed row writes only
// the order's situation, so another user's change of other columns survives;
// a row added or removed, or another company's order, is refused and nothing
// is written.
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

constexpr const char* SenhaAprovaPedido = "Aprova456";
// The text expected for both an inserted and a deleted row.
constexpr const char* SomenteSituacao = "A aprovação somente altera a situação de pedidos existentes.";

// APROVAPV (70) may approve sales orders of company 1 only; orders 1 (open)
// and 2 (another company's, open) of operation 901 and condition 901.
void CriaPedidosAprovacao(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // Both orders have the same customer, operation and situation, and differ in company, number and
  // total. The user is linked to company 1 alone, so a refusal of order 2 can be put down to its
  // company. Company 1 isn't inserted here and must already be in the test database.
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (70, 170, 'APROVAPV', '" +
               HashSenhaUsuario(SenhaAprovaPedido, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (170, 2, 70, 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (170, 1, 70)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 170, PK, 170, 'S', 'S', 'S', 'S', 'N' from FORMS where NOMEINTERNO = 'AprovacaoPedidoVenda'",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (10, 10, 'MERCADO AZUL', 'S')",
           "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO) values (901, 1, 91, 'VENDA')",
           "insert into CONDICAOPAGAMENTO (PK, DESCRICAO) values (901, 'A VISTA')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
           " FK_SITUACAOPEDIDO, TOTALLIQUIDO) values (1, 1, 10, 901, 101, 1, 150.25)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
           " FK_SITUACAOPEDIDO, TOTALLIQUIDO) values (2, 2, 10, 901, 201, 1, 80)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (1, 1, 901)",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, FK_CONDICAOPAGAMENTO) values (2, 2, 901)"});
}

class AprovacaoPedidoServidor : public ::testing::Test {
protected:
  void SetUp() override {
    CriaPedidosAprovacao(Servidor);
    Conexao = Servidor.Conecta();
    if (!Conexao->Login("APROVAPV", SenhaAprovaPedido)) throw std::runtime_error("login de teste recusado");
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMAprovacaoPedidoVenda";
    TParams P = Modulo.GetParams("dspAprovacaoPedidoVenda");
    P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    // Order 1 is stored with situation 1 and is expected in the list, so this 2 doesn't select
    // orders already in that situation. In the same way the 0 for the payment condition below must
    // not exclude an order whose condition is 901.
    P.ParamByName("FK_SITUACAOPEDIDO").Value = TValor::Inteiro32(2);
    P.ParamByName("FK_OPNOTAFISCAL").Value = TValor::Inteiro32(901);
    P.ParamByName("FK_CONDICAOPAGAMENTO").Value = TValor::Inteiro32(0);
    Pedidos = DecodificaPacote(Modulo.AS_GetRecords("dspAprovacaoPedidoVenda", -1, false, "", P));
  }
  // The refusal of the listed row saved as Status with its situation and
  // total changed and its key made Pk; empty when stored.
  std::string Grava(TUpdateStatus Status, int Pk) {
    // The row sent is built from the one listed order, whichever Pk is asked for.
    const TLinhaPacote& Lida = Pedidos.Linhas.at(0);
    std::vector<TValor> Originais = Lida.Valores, Novos = Lida.Valores;
    // The key changes in the originals and in the new values alike, so the delta names another
    // existing row instead of renaming this one. With Pk 2 the server gets order 1's values under
    // the key of company 2's order.
    Originais[Coluna(Pedidos.Campos, "PK")] = Novos[Coluna(Pedidos.Campos, "PK")] = TValor::Inteiro32(Pk);
    Novos[Coluna(Pedidos.Campos, "FK_SITUACAOPEDIDO")] = TValor::Inteiro32(2);
    // The total is changed on purpose along with the situation: an accepted row must still leave
    // the stored 150.25, which shows that the column was ignored and not merely unchanged.
    Novos[Coluna(Pedidos.Campos, "TOTALLIQUIDO")] = TValor::Inteiro32(1);
    const TDelta Delta{Pedidos.Campos,
                       {TLinhaDelta{.Id = 1, .Status = Status, .Originais = Originais, .Novos = Novos}}};
    try {
      const std::vector<TErroAplicacao> Erros =
          Modulo.AS_ApplyUpdates("dspAprovacaoPedidoVenda", CodificaDelta(Delta), 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  // Takes the stored rows from the database file itself. Totals come back with two decimals, so
  // the inserted 80 is compared as "80.00", and a null note reads as an empty string.
  TLinhas Gravados() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select PK, FK_SITUACAOPEDIDO, TOTALLIQUIDO, coalesce(OBSERVACAO, '') from PEDIDOVENDA"
                           " order by PK");
  }

  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
  TPacoteDados Pedidos;
};

TEST_F(AprovacaoPedidoServidor, RecusasNadaGravam) {
  // Order 2 must be missing from the list although its operation also matches. The check also
  // stops the test before Grava would fail on an empty list.
  ASSERT_EQ(Pedidos.Linhas.size(), 1u);
  // One expected state serves all the cases, because none of them may write.
  const TLinhas Antes{{"1", "1", "150.25", ""}, {"2", "1", "80.00", ""}};
  const struct {
    const char* Caso;
    TUpdateStatus Status;
    int Pk;
    // A fragment to be found in the refusal, not the whole text. A stored row gives an empty
    // string, in which no fragment here is found, so it fails the case. An empty fragment would be
    // found in any text and check nothing.
    const char* Recusa;
  } Casos[] = {
      {"uma linha incluída", TUpdateStatus::usInserted, 1, SomenteSituacao},
      {"uma linha excluída", TUpdateStatus::usDeleted, 1, SomenteSituacao},
      {"o pedido de outra empresa", TUpdateStatus::usModified, 2, "empresa"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_NE(Grava(C.Status, C.Pk).find(C.Recusa), std::string::npos);
    EXPECT_EQ(Gravados(), Antes);
  }
}

TEST_F(AprovacaoPedidoServidor, SoASituacaoGravadaEAMudancaDeOutroFica) {
  {
    // The other user's change comes after SetUp has read the row, so the delta below carries the
    // earlier, empty OBSERVACAO in both its original and new values. A server writing the full row
    // would erase the note. The block closes this connection before the approval is sent.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"update PEDIDOVENDA set OBSERVACAO = 'ENTREGAR CEDO' where PK = 1"});
  }
  EXPECT_EQ(Grava(TUpdateStatus::usModified, 1), "");
  // Situation goes from 1 to 2, the total sent as 1 stays 150.25 and the note survives. The
  // parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(Gravados(), (TLinhas{{"1", "2", "150.25", "ENTREGAR CEDO"}, {"2", "1", "80.00", ""}}));
}

}  // namespace
