// Frames that break the protocol close their own connection and nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "server/core/FalhasLogin.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Drives a test server through raw sockets, so whole messages and hand-made bytes can go out in
// orders a regular client does not use. One test sends a bad frame after a prelude of valid
// messages and expects the read that follows to yield no frame. The others read the answers: a
// refused greeting, login or module request leaves the socket usable, and each refused login is
// held back first. Every test starts its own server, but the wait between refusals is swapped
// through the shared FalhasLogin(), so it has to be put back.
TMensagem Login(const char* Senha) {
  return {TTipoMensagem::Login, {TValor::Texto("administrador"), TValor::Texto(Senha)}};
}

// Whether the server closed the connection after the bytes.
bool FechaDepois(TSoquete& S, const std::string& Bytes) {
  S.Escreve(Bytes);
  // An error answer sent before closing would count as a frame and make this false, so the cases
  // ask for a close without a reply.
  return !S.LeQuadro(TamanhoMaximoQuadro).has_value();
}

TEST(ProtocoloServidor, QuadrosForaDoProtocoloFechamSoASuaConexao) {
  TServidorTeste Servidor;
  auto Boa = Servidor.Conecta();
  EntraComoAdministrador(*Boa);

  std::string Gigante = CodificaMensagem(Ola());
  // Only the four length bytes in front change. The body is still a valid Olá, so the announced
  // size alone has to cause the close.
  Gigante.replace(0, 4, std::string("\xff\xff\xff\x7f", 4));
  // The byte strings hold zeros, so each is built with its length; from the pointer alone the 64
  // MiB case would be empty.
  const struct {
    const char* Caso;
    std::vector<TMensagem> Antes;
    std::string Bytes;
  } Casos[] = {
      {"pedido antes do Olá", {}, CodificaMensagem({TTipoMensagem::AbreModulo, {TValor::Texto("DMLib")}})},
      {"login antes do Olá", {}, CodificaMensagem(Login(SenhaAdministradorTeste))},
      {"módulo desconhecido antes do login", {Ola()},
       CodificaMensagem({TTipoMensagem::GetProviderNames, {TValor::Inteiro32(1)}})},
      {"segundo Olá", {Ola()}, CodificaMensagem(Ola())},
      {"quadro acima do limite", {Ola()}, Gigante},
      {"64 MiB anunciados antes do login", {Ola()}, std::string("\x00\x00\x00\x04\x01", 5)},
      {"tipo desconhecido", {Ola()}, std::string("\x01\x00\x00\x00\x4d", 5)},
      {"valor malformado", {Ola()}, std::string("\x02\x00\x00\x00\x02\x63", 6)},
      {"resposta enviada pelo cliente", {Ola()}, CodificaMensagem({TTipoMensagem::Resposta, {}})},
      {"módulo desconhecido", {Ola(), Login(SenhaAdministradorTeste)},
       CodificaMensagem({TTipoMensagem::GetProviderNames, {TValor::Inteiro32(42)}})},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TSoquete S = Servidor.ConectaSoquete();
    for (const TMensagem& M : C.Antes) ASSERT_EQ(Responde(S, M).Tipo, TTipoMensagem::Resposta);
    EXPECT_TRUE(FechaDepois(S, C.Bytes));
  }
  // After the login a request may pass the login's limit: it is answered.
  EXPECT_THROW(Boa->AbreModulo(std::string(TamanhoMaximoQuadroSemLogin, 'X')), EErroServidor);
  // Boa logged in before the bad frames and still gets a module after them.
  EXPECT_NE(Boa->AbreModulo("DMLib"), 0);
}

TEST(ProtocoloServidor, OlaELogin) {
  TServidorTeste Servidor;
  TSoquete S = Servidor.ConectaSoquete();
  const TMensagem Estranho =
      Responde(S, {TTipoMensagem::Ola, {TValor::Texto("Outro.Servidor"), TValor::Inteiro32(VersaoProtocolo)}});
  EXPECT_EQ(Estranho.Tipo, TTipoMensagem::Erro);
  // The refused greeting did not count as the first one; otherwise this would be a second Olá,
  // which closes the connection.
  const TMensagem PorClasse =
      Responde(S, {TTipoMensagem::Ola, {TValor::Texto(ClasseServidorKovra), TValor::Inteiro32(VersaoProtocolo)}});
  EXPECT_EQ(PorClasse.Tipo, TTipoMensagem::Resposta);
  // A wrong password is an ordinary answer holding false, not an Erro message.
  EXPECT_EQ(Responde(S, Login("errada")).Valores, std::vector<TValor>{TValor::Booleano(false)});
  // Before the login a module is refused with an answer; the connection stays.
  const TMensagem Recusa = Responde(S, {TTipoMensagem::AbreModulo, {TValor::Texto("DMCadEmpresas")}});
  EXPECT_EQ(Recusa.Tipo, TTipoMensagem::Erro);
  EXPECT_EQ(Recusa.Valores.at(0), TValor::Texto(MensagemSemLogin));
  EXPECT_EQ(Responde(S, Login(SenhaAdministradorTeste)).Valores, std::vector<TValor>{TValor::Booleano(true)});
  EXPECT_EQ(Responde(S, {TTipoMensagem::AbreModulo, {TValor::Texto("DMCadEmpresas")}}).Tipo, TTipoMensagem::Resposta);
}

// Each refusal waits its delay before the answer, doubling on the connection.
TEST(ProtocoloServidor, RecusaEsperaOAtrasoAntesDeResponder) {
  TServidorTeste Servidor;
  std::mutex Trava;
  std::vector<std::chrono::milliseconds> Esperas;
  // Declared apart from its assignment because the lambda calls it; no client is connected until
  // TrocaEspera has returned and filled it.
  TEspera Anterior;
  Anterior = FalhasLogin().TrocaEspera([&](std::chrono::milliseconds Atraso) {
    Anterior(Atraso);  // the count's clock moves on as if it had waited
    const std::lock_guard Guarda(Trava);
    Esperas.push_back(Atraso);
  });
  TSoquete S = Servidor.ConectaSoquete();
  Responde(S, Ola());
  const TMensagem Errada{TTipoMensagem::Login, {TValor::Texto("SEM CADASTRO"), TValor::Texto("errada")}};
  for (int I = 1; I <= 3; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Responde(S, Errada).Valores, std::vector<TValor>{TValor::Booleano(false)});
    const std::lock_guard Guarda(Trava);
    EXPECT_EQ(Esperas.size(), static_cast<size_t>(I)) << "answered before its wait";
  }
  // The lambda refers to locals of this test, so it must be out of use before they go.
  FalhasLogin().TrocaEspera(Anterior);
  using std::chrono::milliseconds;
  EXPECT_EQ(Esperas, (std::vector<milliseconds>{milliseconds(250), milliseconds(500), milliseconds(1000)}));
}

}  // namespace
