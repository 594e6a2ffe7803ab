// The password change over the protocol: a user's own with the current
// password, which the login's count of failures covers; a general
// supervisor's of another user; the refusals; the hash the server computes;
// and neither password nor hash in the server's log or answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/data/Params.h"
#include "platform/os/Programa.h"
#include "server/core/FalhasLogin.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

constexpr const char* SenhaInicial = "Inicial1";

// ALTERASENHAA (80) and ALTERASENHAB (81), no supervisors, with the system.
void CriaUsuariosSenha(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(SenhaInicial, 1000);
  for (const char* Linha : {"80, 'ALTERASENHAA'", "81, 'ALTERASENHAB'"}) {
    const std::string Pk = std::string(Linha).substr(0, 2);
    Executa(B.Banco, {std::string("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (") +
                          Pk + ", " + Linha + ", '" + Hash + "', 'N')",
                      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + Pk + ", 2, " +
                          Pk + ", 'S')"});
  }
}

class AlteraSenha : public ::testing::Test {
protected:
  void SetUp() override {
    CriaUsuariosSenha(Servidor);
    DefineArquivoLog(Log);
  }
  void TearDown() override { DefineArquivoLog(""); }

  std::unique_ptr<TKvSocketConnection> Entra(const std::string& Usuario, const std::string& Senha) {
    std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
    if (Usuario == "ADMINISTRADOR") EntraComoAdministrador(*C);
    else if (!C->Login(Usuario, Senha)) return nullptr;
    return C;
  }
  bool EntraCom(const std::string& Usuario, const std::string& Senha) { return Entra(Usuario, Senha) != nullptr; }
  // The change's refusal, empty when it was made; every answer is kept.
  std::string Altera(TKvSocketConnection& C, int PkOutro, const std::string& Atual, const std::string& Nova) {
    TKvSharedConnection Lib;
    Lib.ParentConnection = &C;
    Lib.ChildName = "DMLib";
    TParams P;
    if (PkOutro != 0) P.CreateParam(TFieldType::ftInteger, "iPkUsuarioSenha").Value = TValor::Inteiro32(PkOutro);
    P.CreateParam(TFieldType::ftString, "cSenhaAtual").Value = TValor::Texto(Atual);
    P.CreateParam(TFieldType::ftString, "cNovaSenha").Value = TValor::Texto(Nova);
    try {
      Lib.AS_Execute("dspAlteraSenha", "", P);
    } catch (const EErroServidor& E) {
      Respostas += E.what();
      return E.what();
    }
    for (int I = 0; I < P.Count(); ++I) Respostas += P[I].Name + "=" + P[I].Value.ComoTexto() + ";";
    return {};
  }
  std::string Hash(int Pk) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, "select SENHA from SENHASUSUARIOS where FK_USUARIOS = " + std::to_string(Pk)).at(0).at(0);
  }

  const std::string Log = PastaDoPrograma() + "altera-senha.log";
  TServidorTeste Servidor;
  std::string Respostas;
};

}  // namespace

TEST_F(AlteraSenha, PropriaComASenhaAtual) {
  auto C = Entra("ALTERASENHAA", SenhaInicial);
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(Altera(*C, 0, " inicial1 ", "Nova2"), "");
  EXPECT_FALSE(EntraCom("ALTERASENHAA", SenhaInicial));
  // The login that follows takes the failure back from the address.
  EXPECT_TRUE(EntraCom("ALTERASENHAA", "nova2"));
  EXPECT_TRUE(EntraCom("ALTERASENHAB", SenhaInicial));
}

TEST_F(AlteraSenha, RecusasNadaMudam) {
  auto A = Entra("ALTERASENHAA", SenhaInicial);
  ASSERT_NE(A, nullptr);
  const std::string HashA = Hash(80), HashB = Hash(81);
  const int FalhasAntes = FalhasLogin().Falhas("ALTERASENHAA");
  const struct {
    const char* Caso;
    int PkOutro;
    const char* Atual;
    const char* Nova;
    const char* Erro;
  } Casos[] = {
      {"senha atual errada", 0, "Errada9", "Nova2", MensagemSenhaAtualNaoConfere},
      {"nova senha vazia", 0, SenhaInicial, "  ", MensagemNovaSenhaVazia},
      {"a senha de outro usuário", 81, "", "Nova2", MensagemSenhaDeOutroUsuario},
      {"a de outro com a própria senha", 81, SenhaInicial, "Nova2", MensagemSenhaDeOutroUsuario},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    EXPECT_EQ(Altera(*A, Caso.PkOutro, Caso.Atual, Caso.Nova), Caso.Erro);
  }
  EXPECT_EQ(Hash(80), HashA);
  EXPECT_EQ(Hash(81), HashB);
  // The wrong current password counts as a failed login of the name, whose
  // next checks wait as a failed login's do.
  EXPECT_EQ(FalhasLogin().Falhas("ALTERASENHAA"), FalhasAntes + 1);
  EXPECT_GT(AtrasoFalhasLogin(FalhasLogin().Falhas("ALTERASENHAA")).count(), 0);
  EXPECT_TRUE(EntraCom("ALTERASENHAA", SenhaInicial));
}

TEST_F(AlteraSenha, SupervisorTrocaADeOutroSemASenhaAtual) {
  auto Adm = Entra("ADMINISTRADOR", "");
  EXPECT_EQ(Altera(*Adm, 81, "", "Igual3"), "");
  EXPECT_EQ(Altera(*Adm, 999, "", "Igual3"), MensagemUsuarioSenhaInexistente);
  auto A = Entra("ALTERASENHAA", SenhaInicial);
  ASSERT_NE(A, nullptr);
  EXPECT_EQ(Altera(*A, 0, SenhaInicial, "Igual3"), "");
  EXPECT_FALSE(EntraCom("ALTERASENHAB", SenhaInicial));
  EXPECT_TRUE(EntraCom("ALTERASENHAB", "Igual3"));
  // The stored form, salted: two users of one password keep two texts.
  const std::string HashA = Hash(80), HashB = Hash(81);
  const std::string Forma = "pbkdf2-sha256$" + std::to_string(IteracoesHashSenha) + "$";
  EXPECT_EQ(HashA.rfind(Forma, 0), 0u) << HashA;
  EXPECT_EQ(HashB.rfind(Forma, 0), 0u) << HashB;
  EXPECT_NE(HashA, HashB);
  // Neither the passwords nor the hashes in the log or the answers.
  DefineArquivoLog("");
  const std::string Registrado = LeArquivo(Log);
  EXPECT_NE(Registrado.find("Senha alterada"), std::string::npos);
  for (const std::string& Segredo : {std::string("Igual3"), std::string("IGUAL3"), std::string(SenhaInicial),
                                     std::string("INICIAL1"), HashA, HashB, HashA.substr(Forma.size(), 32)}) {
    SCOPED_TRACE(Segredo);
    EXPECT_EQ(Registrado.find(Segredo), std::string::npos);
    EXPECT_EQ(Respostas.find(Segredo), std::string::npos);
  }
}
