/*
 * Runs the application server for tests in two ways: behind TLS on a local port, or as a bare
 * session called in the process. Both copy the model database and write the settings file beside
 * the program before anything reads it, and both remove the two files at the end. They share that
 * one settings path, so their objects should not live at the same time.
 */
#include "tests/server/comum/ServidorTeste.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/crypto/CertificadoServidor.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/FalhasLogin.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The login count's time: the waits it skipped move its clock on.
std::atomic<std::chrono::steady_clock::duration::rep> Adiantamento{0};

// A wait of 2 s returns at once and puts RelogioAdiantado 2 s ahead. The sum is kept in the steady
// clock's own ticks and is not reset between servers, so the clock never goes back while the
// program runs.
void EsperaQueAdianta(std::chrono::milliseconds Tempo) {
  Adiantamento += std::chrono::duration_cast<std::chrono::steady_clock::duration>(Tempo).count();
}

std::chrono::steady_clock::time_point RelogioAdiantado() {
  return std::chrono::steady_clock::now() + std::chrono::steady_clock::duration(Adiantamento.load());
}

// The limits of the settings, as the server program reads them.
std::unique_ptr<TServidorTcp> IniciaServidor(const std::string& Ini, int Porta, const TCatalogoModulos& Catalogo) {
  // The settings are read anew at each start, so a restart takes up changes made to the file in
  // between.
  const TArquivosTls Tls = ArquivosTlsServidor(Ini);
  const TIniFile Configuracao(Ini);
  const TLimitesSessao Sessao = LimitesSessao(Configuracao);
  const TLimitesQuadro Quadros{.Pedido = LimiteQuadroServidor(Configuracao), .Resposta = Sessao.Resposta};
  // The catalogue is captured by reference and must outlive the server; the session limits are
  // local here and so are copied.
  auto Servidor = std::make_unique<TServidorTcp>(
      [&Catalogo, Sessao](const std::string& Cliente) {
        return std::make_unique<TSessaoServidor>(Catalogo, ConfereLoginUsuario, Cliente, Sessao);
      },
      ContextoTlsServidor(Tls.Certificado, Tls.Chave), Quadros, LimitesConexoes(Ini));
  Servidor->Inicia("127.0.0.1", Porta);
  return Servidor;
}

}  // namespace

TServidorTeste::TServidorTeste(const std::string& Configuracao) : TServidorTeste(Configuracao, CatalogoModulos()) {}

// Only a reference to the catalogue is kept, so the caller's object must outlive this one. The
// previous wait and clock are kept for the destructor to put back.
TServidorTeste::TServidorTeste(const std::string& Configuracao, const TCatalogoModulos& Catalogo,
                               const std::string& Modelo)
    : FCatalogo(Catalogo),
      FArquivo(CopiaBancoModelo(Modelo)),
      FEsperaAnterior(FalhasLogin().TrocaEspera(EsperaQueAdianta)),
      FRelogioAnterior(FalhasLogin().TrocaRelogio(RelogioAdiantado)) {
  const std::string Ini = PastaDoPrograma() + "ServerKovraEmpresarial.ini";
  // Configuracao lands right under ServerName, so its lines belong to "[Server]" until it opens a
  // section of its own.
  std::ofstream(Ini) << "[Server]\nServerName=" << FArquivo << "\n" << Configuracao;
  // The certificate must exist before its fingerprint is taken and before the server loads it.
  GaranteCertificadoServidor(Ini);
  FImpressao = ImpressaoDigitalArquivo(ArquivosTlsServidor(Ini).Certificado);
  FServidor = IniciaServidor(Ini, 0, FCatalogo);
}

void TServidorTeste::Reinicia() {
  // The port is taken from the old server before that is replaced, so clients find the new one at
  // the same address.
  const int Porta = FServidor->Porta();
  FServidor->Para();
  FServidor = IniciaServidor(PastaDoPrograma() + "ServerKovraEmpresarial.ini", Porta, FCatalogo);
}

TServidorTeste::~TServidorTeste() {
  // The sessions end first, while the replaced wait and clock and the database file are still in
  // place.
  FServidor->Para();
  FalhasLogin().TrocaEspera(std::move(FEsperaAnterior));
  FalhasLogin().TrocaRelogio(std::move(FRelogioAnterior));
  std::remove((PastaDoPrograma() + "ServerKovraEmpresarial.ini").c_str());
  std::remove(FArquivo.c_str());
}

std::unique_ptr<TKvSocketConnection> TServidorTeste::Conecta() const {
  auto C = std::make_unique<TKvSocketConnection>();
  C->Address = "127.0.0.1";
  C->Port = Porta();
  C->ServerName = NomeServidorKovra;
  C->Verificacao.Impressao = FImpressao;
  C->Open();
  return C;
}

TSoquete TServidorTeste::ConectaSoquete() const {
  TVerificacaoServidor Verificacao{.Impressao = FImpressao};
  return ConectaTls("127.0.0.1", Porta(), Verificacao);
}

TServidorLocal::TServidorLocal() : TServidorLocal(CatalogoModulos()) {}

TServidorLocal::TServidorLocal(const TCatalogoModulos& Catalogo, const std::string& Modelo)
    : FArquivo(CopiaBancoModelo(Modelo)) {
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini") << "[Server]\nServerName=" << FArquivo << "\n";
  FSessao = std::make_unique<TSessaoServidor>(Catalogo, ConfereLoginUsuario, "local");
}

TServidorLocal::~TServidorLocal() {
  // Left to the member's own destruction, the session would end only after its database file had
  // been removed.
  FSessao.reset();
  std::remove((PastaDoPrograma() + "ServerKovraEmpresarial.ini").c_str());
  std::remove(FArquivo.c_str());
}

void EntraComoAdministrador(TKvSocketConnection& Conexao) {
  if (!Conexao.Login("ADMINISTRADOR", SenhaAdministradorTeste)) throw std::runtime_error("login de teste recusado");
}

// Only the server's own refusals become text; another exception, such as a lost connection, goes
// on to the test.
std::string RecusaDoServidor(const std::function<void()>& Pedido) {
  try {
    Pedido();
  } catch (const EErroServidor& E) {
    return E.what();
  }
  return {};
}

TMensagem Ola() { return {TTipoMensagem::Ola, {TValor::Texto(NomeServidorKovra), TValor::Inteiro32(VersaoProtocolo)}}; }

TMensagem Responde(TSoquete& S, const TMensagem& Pedido) {
  S.Escreve(CodificaMensagem(Pedido));
  const auto Corpo = S.LeQuadro(TamanhoMaximoQuadro);
  if (!Corpo) throw ESocketError("fechada");
  return DecodificaMensagem(*Corpo);
}
