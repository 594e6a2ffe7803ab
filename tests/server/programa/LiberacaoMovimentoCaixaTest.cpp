// A cash movement's kind asks a right of each user, checked by the server
// on every save of the movements whatever the client sends, in the counter
// sale, the cash register and the settlement of pending installments alike:
// the session's own user holds the kind, or the movement names a user whose
// name, password and right to that kind the server verified in this session.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

constexpr const char* SenhaCaixa = "Caixa123";

// OPERADOR (60) may receive (kind 2); GERENTE (61) may open (kind 1) and
// receive. Both may use the counter sale, the cash register and the
// settlement of pending installments of company 1; desk 1 with batch 1.
void CriaOperadoresCaixa(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(SenhaCaixa, 1000);
  std::vector<std::string> Comandos;
  for (const auto& [Pk, Nome] : {std::pair{60, "OPERADOR"}, std::pair{61, "GERENTE"}}) {
    const std::string K = std::to_string(Pk), U = std::to_string(100 + Pk);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + K + ", " +
                       U + ", '" + Nome + "', '" + Hash + "', 'N')");
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " +
                       K + ", 'S')");
    Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", 1, " + K + ")");
    Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                       " IMPRIME) select " + U + " * 10000 + PK, PK, " + U + ", 'S', 'S', 'S', 'N', 'N' from FORMS"
                       " where NOMEINTERNO in ('CaixaExpresso', 'BaixaTitulosPendentes', 'LancamentoCaixa')");
  }
  Comandos.insert(Comandos.end(),
                  {"insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 60, 2)",
                   "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 61, 1)",
                   "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (3, 61, 2)",
                   "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
                   "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (1, 1, 1, 60)"});
  Executa(B.Banco, Comandos);
}

// The module that writes the movements.
class LiberacaoMovimentoCaixa : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    CriaOperadoresCaixa(Servidor);
    Conexao = Servidor.Conecta();
    if (!Conexao->Login("OPERADOR", SenhaCaixa)) throw std::runtime_error("login de teste recusado");
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = GetParam();
    Campos = DecodificaPacote(Modulo.AS_GetRecords("dspMovimentoCaixa", -1, false, "", TParams())).Campos;
  }
  // The refusal of a new movement of the kind authorised by the user (0: none); empty when stored.
  std::string Grava(int Tipo, int Liberacao) {
    std::vector<TValor> Valores(Campos.size());
    Valores[Coluna(Campos, "PK")] = TValor::Inteiro32(++UltimoMovimento);
    Valores[Coluna(Campos, "FK_LOTEMOVIMENTOCAIXA")] = TValor::Inteiro32(1);
    Valores[Coluna(Campos, "FK_TIPOMOVIMENTO")] = TValor::Inteiro32(Tipo);
    Valores[Coluna(Campos, "FK_TIPOPAGAMENTORECEBIMENTO")] = TValor::Inteiro32(1);
    Valores[Coluna(Campos, "VALOR")] = TValor::Decimal(TDecimal::DeTexto("10.00"));
    if (Liberacao) Valores[Coluna(Campos, "FK_USUARIOLIBERACAO")] = TValor::Inteiro32(Liberacao);
    // No detail rows (the cash register's movement carries the orders it received).
    const auto Detalhes = static_cast<size_t>(std::count_if(
        Campos.begin(), Campos.end(), [](const TFieldDef& D) { return D.DataType == TFieldType::ftDataSet; }));
    const TDelta Delta{Campos, {TLinhaDelta{.Id = 1,
                                            .Status = TUpdateStatus::usInserted,
                                            .Novos = Valores,
                                            .Aninhados = std::vector<std::vector<TLinhaDelta>>(Detalhes)}}};
    try {
      const std::vector<TErroAplicacao> Erros = Modulo.AS_ApplyUpdates("dspMovimentoCaixa", CodificaDelta(Delta), 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& E) {
      return E.what();
    }
  }
  // The consent of the user to the kind, as the password dialog asks it; whether it was granted.
  bool Consente(const std::string& Usuario, const std::string& Senha, int Tipo) {
    TParams P = Modulo.GetParams("dspAutorizanteTipoMovimento");
    P.ParamByName("cNomeUsuario").Value = TValor::Texto(Usuario);
    P.ParamByName("cSenha").Value = TValor::Texto(Senha);
    P.ParamByName("FK_TIPOMOVIMENTO").Value = TValor::Inteiro32(Tipo);
    try {
      const TPacoteDados R = DecodificaPacote(Modulo.AS_GetRecords("dspAutorizanteTipoMovimento", -1, false, "", P));
      return R.Linhas.size() == 1 && R.Linhas[0].Valores.at(Coluna(R.Campos, "cDireito")) == TValor::Texto("S");
    } catch (const EErroServidor&) {
      return false;
    }
  }
  TLinhas Movimentos() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select FK_TIPOMOVIMENTO, coalesce(FK_USUARIOLIBERACAO, 0) from MOVIMENTOCAIXA order by PK");
  }

  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
  TFieldDefs Campos;
  int UltimoMovimento = 0;
};

TEST_P(LiberacaoMovimentoCaixa, SoOTipoDoUsuarioOuUmaLiberacaoConferida) {
  const struct {
    const char* Caso;
    int Tipo, Liberacao;
    const char* Recusa;
  } SemConsentimento[] = {
      {"o recebimento, do operador", 2, 0, ""},
      {"a abertura, que o operador não tem", 1, 0, MensagemTipoSemDireito},
      {"a abertura liberada pelo gerente sem conferência", 1, 61, MensagemLiberacaoNaoConferida},
      {"a abertura liberada pelo próprio operador", 1, 60, MensagemLiberacaoNaoConferida},
  };
  for (const auto& C : SemConsentimento) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Grava(C.Tipo, C.Liberacao), C.Recusa);
  }
  EXPECT_EQ(Movimentos(), (TLinhas{{"2", "0"}}));

  // A wrong password, or a user without the kind, verifies nothing.
  EXPECT_FALSE(Consente("GERENTE", "errada", 1));
  EXPECT_FALSE(Consente("GERENTE", SenhaCaixa, 3));
  EXPECT_FALSE(Consente("OPERADOR", SenhaCaixa, 1));
  EXPECT_EQ(Grava(1, 61), MensagemLiberacaoNaoConferida);
  EXPECT_EQ(Grava(3, 61), MensagemLiberacaoNaoConferida);
  EXPECT_EQ(Grava(1, 60), MensagemLiberacaoNaoConferida);

  // The manager's consent to the opening is for the opening alone.
  ASSERT_TRUE(Consente(" gerente ", SenhaCaixa, 1));
  EXPECT_EQ(Grava(1, 61), "");
  EXPECT_EQ(Grava(3, 61), MensagemLiberacaoNaoConferida);
  EXPECT_EQ(Grava(1, 0), MensagemTipoSemDireito);
  EXPECT_EQ(Movimentos(), (TLinhas{{"2", "0"}, {"1", "61"}}));
}

// The consent lives in its session: another session of the same operator must verify it again.
TEST_P(LiberacaoMovimentoCaixa, LiberacaoSoNaSessaoQueAConferiu) {
  ASSERT_TRUE(Consente("GERENTE", SenhaCaixa, 1));
  EXPECT_EQ(Grava(1, 61), "");
  std::unique_ptr<TKvSocketConnection> Outra = Servidor.Conecta();
  ASSERT_TRUE(Outra->Login("OPERADOR", SenhaCaixa));
  Modulo.Close();
  Conexao = std::move(Outra);
  Modulo.ParentConnection = Conexao.get();
  EXPECT_EQ(Grava(1, 61), MensagemLiberacaoNaoConferida);
  EXPECT_EQ(Movimentos(), (TLinhas{{"1", "61"}}));
}

INSTANTIATE_TEST_SUITE_P(ModulosQueLancamNoCaixa, LiberacaoMovimentoCaixa,
                         ::testing::Values("DMCaixaExpresso", "DMConTitulosPendente", "DMLancamentoCaixa"));

}  // namespace
