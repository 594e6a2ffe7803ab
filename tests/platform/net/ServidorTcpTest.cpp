#include "platform/net/ServidorTcp.h"

#include <gtest/gtest.h>

#include "platform/crypto/CertificadoServidor.h"
#include "platform/net/SocketConnection.h"
#include "platform/net/Tls.h"

namespace {

// Logs in on a login request; a data request asks for an answer of that many bytes.
class TSessaoMedida : public ISessaoProtocolo {
public:
  TMensagem Atende(const TMensagem& Pedido) override {
    if (Pedido.Tipo == TTipoMensagem::Login) FAutenticada = true;
    if (Pedido.Tipo != TTipoMensagem::DataRequest) return {TTipoMensagem::Resposta, {}};
    TLeitorMensagem L(Pedido);
    return {TTipoMensagem::Resposta, {TValor::Bytes(std::string(L.Inteiro(), 'x'))}};
  }
  bool Autenticada() const override { return FAutenticada; }

private:
  bool FAutenticada = false;
};

constexpr TLimitesQuadro Limites{.SemLogin = 1024, .Pedido = 64 << 10, .Resposta = 8 << 10};

// A frame whose body is Tamanho bytes: a text value filling a request.
std::string QuadroDe(size_t Tamanho) {
  for (size_t Texto = Tamanho;; --Texto) {
    std::string Quadro = CodificaMensagem({TTipoMensagem::AbreModulo, {TValor::Texto(std::string(Texto, 'm'))}});
    if (Quadro.size() - 4 == Tamanho) return Quadro;
  }
}

// The server's certificate, made in the test's folder.
std::shared_ptr<TContextoTls> ContextoDoTeste() {
  GeraCertificadoServidor("servidor.crt", "servidor.key");
  return ContextoTlsServidor("servidor.crt", "servidor.key");
}

class ServidorTcpTest : public ::testing::Test {
protected:
  ServidorTcpTest()
      : Servidor([](const std::string&) { return std::make_unique<TSessaoMedida>(); }, ContextoDoTeste(), Limites) {
    Servidor.Inicia("127.0.0.1", 0);
  }
  TVerificacaoServidor Verificacao() const { return {.Impressao = ImpressaoDigitalArquivo("servidor.crt")}; }
  TSoquete Conecta() {
    TVerificacaoServidor V = Verificacao();
    return ConectaTls("127.0.0.1", Servidor.Porta(), V);
  }

  TServidorTcp Servidor;
};

TEST_F(ServidorTcpTest, PedidoLimitadoAntesEDepoisDoLogin) {
  const struct {
    const char* Caso;
    bool Login;
    size_t Tamanho;
    bool Servido;
  } Casos[] = {
      {"sem login, no limite", false, Limites.SemLogin, true},
      {"sem login, acima", false, Limites.SemLogin + 1, false},
      {"com login, acima do limite sem login", true, Limites.SemLogin + 1, true},
      {"com login, no limite", true, Limites.Pedido, true},
      {"com login, acima", true, Limites.Pedido + 1, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TSoquete S = Conecta();
    if (C.Login) {
      S.Escreve(CodificaMensagem({TTipoMensagem::Login, {}}));
      ASSERT_TRUE(S.LeQuadro(TamanhoMaximoQuadro));
    }
    // A refused frame closes the connection before its body is read, so the
    // rest of its bytes may meet a closed connection.
    bool Servido = false;
    try {
      S.Escreve(QuadroDe(C.Tamanho));
      Servido = S.LeQuadro(TamanhoMaximoQuadro).has_value();
    } catch (const ESocketError&) {
    }
    EXPECT_EQ(Servido, C.Servido);
  }
}

TEST_F(ServidorTcpTest, RespostaAcimaDoLimiteDoClienteViraErro) {
  TKvSocketConnection Conexao;
  Conexao.Address = "127.0.0.1";
  Conexao.Port = Servidor.Porta();
  Conexao.Verificacao = Verificacao();
  Conexao.Open();
  const auto Pede = [&](int Bytes) { return Conexao.Chama({TTipoMensagem::DataRequest, {TValor::Inteiro32(Bytes)}}); };
  const int Cabe = static_cast<int>(Limites.Resposta) - 4;  // the kind, the tag and two bytes of length
  EXPECT_EQ(Pede(Cabe).Valores.at(0).ComoTexto().size(), static_cast<size_t>(Cabe));
  try {
    Pede(Cabe + 1);
    FAIL() << "resposta grande demais enviada";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemRespostaGrande);
  }
  EXPECT_EQ(Pede(10).Valores.at(0).ComoTexto(), std::string(10, 'x'));
}

}  // namespace
