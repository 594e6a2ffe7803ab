// The quotation approval over the protocol: the approving user of every item
// written is the session's own (or none, the approval undone) whatever the
// client sends; a row naming another user is refused whole and left as stored.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

// The same constant feeds the stored hash and the login in SetUp, so the two can't drift apart.
constexpr const char* SenhaAprovacao = "Aprova123";

// APROVADOR (60) may approve quotations of company 1; OUTRO (61) may too.
// Quotation 1 of company 1 with item 1 not approved and item 2 approved by OUTRO.
void CriaCotacaoAprovacao(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(SenhaAprovacao, 1000);
  std::vector<std::string> Comandos;
  for (const auto& [Pk, Nome] : {std::pair{60, "APROVADOR"}, std::pair{61, "OUTRO"}}) {
    // K is the user's key and U = 100 + K serves as the user code and as the key of the linked
    // rows: for APROVADOR, K is 60 and U is 160, and the FORMSUSUARIO row 160 points to the
    // USUARIOSPORSISTEMA row 160.
    const std::string K = std::to_string(Pk), U = std::to_string(100 + Pk);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + K + ", " +
                       U + ", '" + Nome + "', '" + Hash + "', 'N')");
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " +
                       K + ", 'S')");
    Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", 1, " + K + ")");
    // The form's key is looked up by its internal name. If FORMS had no such row, the select would
    // insert nothing and raise no error, leaving the user without the right to the form.
    Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                       " IMPRIME) select " + U + ", PK, " + U + ", 'S', 'S', 'S', 'N', 'N' from FORMS"
                       " where NOMEINTERNO = 'AprovacaoCotacao'");
  }
  Comandos.insert(
      Comandos.end(),
      {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
       "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO) values (1, 1, 60, 1)",
       "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 1, 10)",
       "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, FK_USUARIOAPROVACAO,"
       " DATAAPROVACAO) values (2, 1, 1, 2, 5, 61, '2026-03-02')"});
  Executa(B.Banco, Comandos);
}

class AprovacaoCotacaoServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The users must be stored before the login below can succeed. The session is APROVADOR's, so
    // 60 is the user the server is expected to accept.
    CriaCotacaoAprovacao(Servidor);
    Conexao = Servidor.Conecta();
    if (!Conexao->Login("APROVADOR", SenhaAprovacao)) throw std::runtime_error("login de teste recusado");
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMAprovacaoCotacao";
    TParams P = Modulo.GetParams("dspItensCotacao");
    P.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(1);
    P.ParamByName("iFK_Cotacao").Value = TValor::Inteiro32(1);
    // Item 2 is already approved and must be listed too, since Grava picks its row by position in
    // Itens.
    P.ParamByName("sExibeAprovados").Value = TValor::Texto("S");
    // Read once for the whole test: Grava sends these values as the originals even after earlier
    // cases have written. They still match the database because each item is stored at most once
    // in the case table.
    Itens = DecodificaPacote(Modulo.AS_GetRecords("dspItensCotacao", -1, false, "", P));
  }
  // The refusal of the item's approving user changed to Usuario (0: cleared); empty when stored.
  std::string Grava(int Item, int Usuario) {
    // Items count from 1, so item 2 is Linhas.at(1); at() throws when the row wasn't listed.
    const TLinhaPacote& Lida = Itens.Linhas.at(static_cast<size_t>(Item - 1));
    std::vector<TValor> Novos = Lida.Valores;
    // A default TValor stands for the cleared column. With item 2 and user 61 the new value equals
    // the one read, yet the row still goes out as modified, which is how the second case reaches
    // the server.
    Novos[Coluna(Itens.Campos, "FK_USUARIOAPROVACAO")] = Usuario ? TValor::Inteiro32(Usuario) : TValor();
    const TDelta Delta{Itens.Campos,
                       {TLinhaDelta{.Id = 1,
                                    .Status = TUpdateStatus::usModified,
                                    .Originais = Lida.Valores,
                                    .Novos = Novos,
                                    .Aninhados = std::vector<std::vector<TLinhaDelta>>(Lida.Aninhados.size())}}};
    // A refusal may come back in the error list or as an EErroServidor, and both become the
    // returned text. An exception of another type passes through and fails the test.
    try {
      const std::vector<TErroAplicacao> Erros = Modulo.AS_ApplyUpdates("dspItensCotacao", CodificaDelta(Delta), 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  TLinhas Aprovadores() {
    // Reads the database file directly, not through the server, so a wrong write can't be hidden
    // by the provider's answer. A null approver reads as "0".
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select PK, coalesce(FK_USUARIOAPROVACAO, 0) from ITENSCOTACAO order by PK");
  }

  // Members are destroyed in reverse order: Modulo, which holds a raw pointer to Conexao, goes
  // first, then Conexao, and the server last. Keep this order.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
  TPacoteDados Itens;
};

TEST_F(AprovacaoCotacaoServidor, UsuarioAprovadorSempreODaSessao) {
  ASSERT_EQ(Itens.Linhas.size(), 2u);
  // The cases run in this order on one database, so Gravados is the state accumulated so far: the
  // two refusals leave 0 and 61, the third case makes item 1 60, and the fourth clears item 2
  // while item 1 stays 60.
  const struct {
    const char* Caso;
    int Item, Usuario;
    const char* Recusa;
    TLinhas Gravados;
  } Casos[] = {
      {"o item aprovado em nome de outro", 1, 61, MensagemUsuarioDeOutraSessao, {{"1", "0"}, {"2", "61"}}},
      {"o item de outro alterado mantendo o outro", 2, 61, MensagemUsuarioDeOutraSessao, {{"1", "0"}, {"2", "61"}}},
      {"o item aprovado pelo próprio usuário", 1, 60, "", {{"1", "60"}, {"2", "61"}}},
      {"a aprovação de outro desfeita", 2, 0, "", {{"1", "60"}, {"2", "0"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Grava(C.Item, C.Usuario), C.Recusa);
    EXPECT_EQ(Aprovadores(), C.Gravados);
  }
}

}  // namespace
