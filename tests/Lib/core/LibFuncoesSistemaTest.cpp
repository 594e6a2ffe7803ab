/*
 * Checks system helpers against real resources: downloads from local servers, a lock between two
 * processes, opening web addresses through a fake opener, and facts about the machine. Downloads
 * are judged by the return value and by what is left on disk. The lock test forks a second process
 * and steers it with pipes, so the order of its steps matters.
 */
#include "Lib/core/LibFuncoesSistema.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/platform/os/AbridorFalso.h"

namespace fs = std::filesystem;

namespace {

// A web server on 127.0.0.1 for the downloads.
class TServidorHttp {
public:
  TServidorHttp() {
    FServidor.Get("/ok", [this](const httplib::Request& Pedido, httplib::Response& Resposta) {
      // Kept so that the test can see how the download introduced itself.
      FAgente = Pedido.get_header_value("User-Agent");
      Resposta.set_content(Corpo(), "application/zip");
    });
    FServidor.Get("/falta", [](const httplib::Request&, httplib::Response& Resposta) {
      Resposta.status = 404;
      Resposta.set_content("não encontrado", "text/plain");
    });
    FServidor.Get("/erro", [](const httplib::Request&, httplib::Response& Resposta) {
      Resposta.status = 500;
      Resposta.set_content("erro", "text/plain");
    });
    FServidor.Get("/redireciona", [](const httplib::Request&, httplib::Response& Resposta) {
      Resposta.set_redirect("/ok");
    });
    // Promises 100,000 bytes and closes the connection after the first 1,024.
    FServidor.Get("/corta", [](const httplib::Request&, httplib::Response& Resposta) {
      Resposta.set_content_provider(100000, "application/zip", [](size_t, size_t, httplib::DataSink& Saida) {
        const std::string Bloco(1024, 'p');
        Saida.write(Bloco.data(), Bloco.size());
        // Returning false ends the transfer early, so the client receives fewer bytes than the
        // length it was promised.
        return false;
      });
    });
    // The port is bound before the thread starts, so FPorta is settled by the time Endereco uses
    // it. The constructor then waits until the server is running, and tests can connect at once.
    FPorta = FServidor.bind_to_any_port("127.0.0.1");
    FThread = std::thread([this] { FServidor.listen_after_bind(); });
    while (!FServidor.is_running()) std::this_thread::yield();
  }
  ~TServidorHttp() {
    // Must come before join: listen_after_bind returns only once the server is stopped, and join
    // would otherwise wait for ever.
    FServidor.stop();
    FThread.join();
  }
  std::string Endereco(const std::string& Rota) const { return "http://127.0.0.1:" + std::to_string(FPorta) + Rota; }
  // The different ending makes a body that lost its tail compare unequal.
  static std::string Corpo() { return std::string(5000, 'k') + "fim"; }
  const std::string& Agente() const { return FAgente; }

private:
  httplib::Server FServidor;
  std::thread FThread;
  int FPorta = 0;
  std::string FAgente;
};

std::string Bytes(const fs::path& Arquivo) {
  std::ifstream A(Arquivo, std::ios::binary);
  std::stringstream S;
  S << A.rdbuf();
  return S.str();
}

// Usable only while a test runs, since the folder takes its name from the current test. Anything
// left by an earlier run is deleted first, so counting the files in it is reliable.
fs::path PastaDoTeste() {
  const fs::path Pasta = fs::temp_directory_path() /
                         ("sis-" + std::to_string(getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(Pasta);
  fs::create_directories(Pasta);
  return Pasta;
}

}  // namespace

TEST(BaixaArquivoUrl, SoStatusDeSucessoGravaOArquivo) {
  TServidorHttp Servidor;
  const fs::path Pasta = PastaDoTeste();
  const struct {
    std::string Endereco;
    bool Esperado;
  } Casos[] = {
      {Servidor.Endereco("/ok"), true},
      {Servidor.Endereco("/redireciona"), true},
      {Servidor.Endereco("/falta"), false},
      {Servidor.Endereco("/erro"), false},
      {Servidor.Endereco("/corta"), false},
      {"http://127.0.0.1:1/ok", false},  // nobody listens
      {"file:///etc/hostname", false},
  };
  for (const auto& C : Casos) {
    // Each address is tried with and without a file at the destination. A failed download must
    // leave the old content as it was, or no file where there was none.
    for (const bool HaviaArquivo : {false, true}) {
      SCOPED_TRACE(C.Endereco + (HaviaArquivo ? " sobre arquivo existente" : ""));
      const fs::path Arquivo = Pasta / "IBPT.zip";
      fs::remove(Arquivo);
      if (HaviaArquivo) std::ofstream(Arquivo) << "antigo";
      EXPECT_EQ(BaixaArquivoUrl(C.Endereco, Arquivo.string()), C.Esperado);
      if (C.Esperado) EXPECT_EQ(Bytes(Arquivo), TServidorHttp::Corpo());
      else if (HaviaArquivo) EXPECT_EQ(Bytes(Arquivo), "antigo");
      else EXPECT_FALSE(fs::exists(Arquivo));
      // Nothing partial is left beside it.
      EXPECT_EQ(std::distance(fs::directory_iterator(Pasta), fs::directory_iterator()),
                fs::exists(Arquivo) ? 1 : 0);
    }
  }
  EXPECT_EQ(Servidor.Agente(), "teste_Lib_core");
  // The address works, but the destination folder does not exist; the result is false and the
  // folder is not a reason to throw.
  EXPECT_FALSE(BaixaArquivoUrl(Servidor.Endereco("/ok"), (Pasta / "sem-pasta" / "a.zip").string()));
  fs::remove_all(Pasta);
}

TEST(SistemaJaAberto, SegundaCopiaEhRecusada) {
  const fs::path Pasta = PastaDoTeste();
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string Anterior = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  // Set before the fork so that both processes see the same folder.
  setenv("XDG_RUNTIME_DIR", Pasta.c_str(), 1);
  // Pronto carries the child's answer to the parent. Nothing is written to Termina: closing its
  // write end is the signal to finish.
  int Pronto[2], Termina[2];
  ASSERT_EQ(pipe(Pronto), 0);
  ASSERT_EQ(pipe(Termina), 0);
  const pid_t Outro = fork();
  ASSERT_GE(Outro, 0);
  if (Outro == 0) {
    // The first copy: takes the lock and keeps it until told to end.
    close(Pronto[0]);
    // The child has its own copy of this write end. Left open, it would keep the read below from
    // ever seeing the end of the pipe.
    close(Termina[1]);
    const char Resposta = SistemaJaAberto("KovraEmpresarial.exe") ? 'S' : 'N';
    if (write(Pronto[1], &Resposta, 1) != 1) _exit(2);
    char Fim;
    // Blocks while the parent holds its end open, which keeps the process, and so the lock, alive.
    while (read(Termina[0], &Fim, 1) > 0) {
    }
    // Leaves at once, without running the exit handlers or flushing the buffers copied from the
    // parent's test program.
    _exit(0);
  }
  // With the parent's copy closed, the read below returns 0 if the child dies without answering,
  // and does not hang.
  close(Pronto[1]);
  close(Termina[0]);
  char RespostaDoOutro = 0;
  // Also the point of synchronisation: once the byte arrives, the child has already made its call.
  ASSERT_EQ(read(Pronto[0], &RespostaDoOutro, 1), 1);
  EXPECT_EQ(RespostaDoOutro, 'N');
  {
    TRoteiroInteracao Roteiro;
    EXPECT_TRUE(SistemaJaAberto("KovraEmpresarial.exe"));
    ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
    EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Atenção");
    EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Sistema KovraEmpresarial encontra-se aberto.");
  }
  // Lets the child finish. The wait that follows must end before the next attempts, because the
  // lock lasts as long as that process.
  close(Termina[1]);
  int Estado = 0;
  waitpid(Outro, &Estado, 0);
  // The child exits with 2 if it could not send its answer.
  EXPECT_TRUE(WIFEXITED(Estado) && WEXITSTATUS(Estado) == 0);
  {
    // The lock ends with the copy that held it; the name on Linux has no ".exe".
    TRoteiroInteracao Roteiro;
    EXPECT_FALSE(SistemaJaAberto("KovraEmpresarial.exe"));
    // The folder is dropped from the name, so this call takes the lock of KovraStart and the next
    // one finds it held, even within the same process.
    EXPECT_FALSE(SistemaJaAberto("/opt/kovra/KovraStart"));
    EXPECT_TRUE(SistemaJaAberto("KovraStart"));
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Sistema KovraStart encontra-se aberto."});
  }
  setenv("XDG_RUNTIME_DIR", Anterior.c_str(), 1);
  fs::remove_all(Pasta);
}

TEST(AbreEnderecoWeb, PoeHttpNaFrenteEPassaUmArgumento) {
  TAbridorFalso Abridor;
  const struct {
    const char* Endereco;
    const char* Aberto;
  } Casos[] = {
      {"www.kovra.com.br", "http://www.kovra.com.br"},
      {"HTTPS://kovra.com.br/a b", "HTTPS://kovra.com.br/a b"},
      {"http://kovra.com.br", "http://kovra.com.br"},
      {"mailto:fiscal@kovra.com.br", "mailto:fiscal@kovra.com.br"},
      {"kovra.com.br/?q=1;touch x", "http://kovra.com.br/?q=1;touch x"},
      {"file:///etc/passwd", "http://file:///etc/passwd"},
      {"-h", "http://-h"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Endereco);
    EXPECT_TRUE(AbreEnderecoWeb(C.Endereco));
    // The opener reports the number of arguments and then the argument. A count of 1 shows that
    // spaces and semicolons did not split the address.
    EXPECT_EQ(Abridor.Recebido(), std::string("1\n") + C.Aberto + "\n");
  }
}

TEST(Estacao, NomesEnderecosEMemoria) {
  EXPECT_EQ(IpDoHost("localhost"), "127.0.0.1");
  EXPECT_EQ(IpDoHost(""), "");
  // The .invalid domain is reserved and does not resolve; failure gives empty text.
  EXPECT_EQ(IpDoHost("nome.invalid"), "");
  EXPECT_FALSE(NomeDoHost("127.0.0.1").empty());
  EXPECT_EQ(NomeDoHost("não é endereço"), "");
  const std::string Computador = NomeComputador();
  EXPECT_FALSE(Computador.empty());
  // The limit of 15 is in characters, not in UTF-8 bytes.
  EXPECT_LE(Utf8::Tamanho(Computador), 15u);
  EXPECT_FALSE(NomeUsuarioWindows().empty());
  EXPECT_FALSE(VersaoWindows().empty());
  uint64_t Total = 0, Livre = 0;
  MemoriaFisica(Total, Livre);
  EXPECT_GT(Total, 0u);
  EXPECT_GT(Livre, 0u);
  EXPECT_LE(Livre, Total);
}

// Over https only: the server's certificate must reach the CA given, and a
// redirect to plain http is refused without asking that server.
TEST(BaixaArquivoUrl, SomenteHttpsNaCAConfiada) {
  const TCertificadosTeste& Certificados = CertificadosTeste();
  TServicoFalso Http;
  TServicoFalso Https(TServicoFalso::TTls{Certificados.ServidorCertificado().string(),
                                          Certificados.ServidorChave().string(), ""});
  TServicoFalso Estranho(TServicoFalso::TTls{Certificados.EstranhoCertificado().string(),
                                             Certificados.EstranhoChave().string(), ""});
  const TRespostaFalsa Arquivo{200, TServidorHttp::Corpo(), "application/zip"};
  // The three servers offer the same file, so a different outcome can only come from the
  // connection.
  for (TServicoFalso* S : {&Http, &Https, &Estranho}) S->Responde("GET", "/IBPT.zip", "", Arquivo);
  Https.Responde("GET", "/volta", "", TRespostaFalsa{302, "", "text/plain", 0, {{"Location", Http.Url("/IBPT.zip")}}});
  Https.Responde("GET", "/segue", "", TRespostaFalsa{302, "", "text/plain", 0, {{"Location", Https.Url("/IBPT.zip")}}});
  // Certificates are checked against this CA file. The last case leaves it out, and the test CA is
  // then unknown to the system's own list.
  const TOpcoesDownload Confiada{.SomenteHttps = true, .ArquivoCA = Certificados.CA().string()};
  const struct {
    const char* Nome;
    std::string Endereco;
    TOpcoesDownload Opcoes;
    bool Esperado;
  } Casos[] = {
      {"https da CA", Https.Url("/IBPT.zip"), Confiada, true},
      {"redireciona a https", Https.Url("/segue"), Confiada, true},
      {"redireciona a http", Https.Url("/volta"), Confiada, false},
      {"CA desconhecida", Estranho.Url("/IBPT.zip"), Confiada, false},
      {"http", Http.Url("/IBPT.zip"), Confiada, false},
      {"so as CAs do sistema", Https.Url("/IBPT.zip"), {.SomenteHttps = true}, false},
  };
  const fs::path Pasta = PastaDoTeste();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const fs::path Destino = Pasta / "IBPT.zip";
    fs::remove(Destino);
    EXPECT_EQ(BaixaArquivoUrl(C.Endereco, Destino.string(), C.Opcoes), C.Esperado);
    // A refused download must not leave a file, not even an empty one.
    EXPECT_EQ(fs::exists(Destino), C.Esperado);
    if (C.Esperado) {
      EXPECT_EQ(Bytes(Destino), TServidorHttp::Corpo());
    }
  }
  // Covers both the direct http address and the redirect to it: neither reached the plain server.
  EXPECT_EQ(Http.QuantasRecebidas(), 0u);
  fs::remove_all(Pasta);
}
