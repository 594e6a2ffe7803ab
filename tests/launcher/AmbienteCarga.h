#pragma once
// Folders of a launcher run: "sis" (the launcher's and the client's folder)
// beside whatever a test adds, a fixed clock, the publisher's key, client
// programs that leave a mark when they start, child processes started and
// stopped by id, and the headless windows of the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Lib/core/LibAguardeProcessando.h"
#include "launcher/AssinaturaVersao.h"
#include "platform/base/DataHora.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

extern char** environ;

namespace fs = std::filesystem;

// 15/01/2024 09:30:12, the clock of every run.
inline TDateTime AgoraFixo() { return EncodeDate(2024, 1, 15) + EncodeTime(9, 30, 12, 0); }

inline std::string Conteudo(const fs::path& Arquivo) {
  std::ifstream F(Arquivo, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

inline void Grava(const fs::path& Arquivo, const std::string& Texto) {
  std::ofstream(Arquivo, std::ios::binary) << Texto;
}

// Last-write time at a local date and time.
inline void MudaHorario(const fs::path& Arquivo, int Ano, int Mes, int Dia, int H, int M, int S) {
  std::tm Local{};
  Local.tm_year = Ano - 1900, Local.tm_mon = Mes - 1, Local.tm_mday = Dia;
  Local.tm_hour = H, Local.tm_min = M, Local.tm_sec = S, Local.tm_isdst = -1;
  const timespec Tempos[2] = {{std::mktime(&Local), 0}, {std::mktime(&Local), 0}};
  utimensat(AT_FDCWD, Arquivo.c_str(), Tempos, 0);
}

inline timespec Horario(const fs::path& Arquivo) {
  struct stat St {};
  stat(Arquivo.c_str(), &St);
  return St.st_mtim;
}

// Starts a program without waiting; -1 when it cannot.
inline pid_t Inicia(const std::vector<std::string>& Argumentos) {
  std::vector<char*> Argv;
  for (const auto& A : Argumentos) Argv.push_back(const_cast<char*>(A.c_str()));
  Argv.push_back(nullptr);
  pid_t Pid = -1;
  return posix_spawn(&Pid, Argv[0], nullptr, nullptr, Argv.data(), environ) == 0 ? Pid : -1;
}

// The exit status of a program run to its end.
inline int Executa(const std::vector<std::string>& Argumentos) {
  const pid_t Pid = Inicia(Argumentos);
  int Status = -1;
  if (Pid > 0) waitpid(Pid, &Status, 0);
  return Status;
}

// Waits for a file to appear, up to ten seconds.
inline bool AguardaArquivo(const fs::path& Arquivo) {
  for (int I = 0; I < 400; ++I) {
    if (fs::exists(Arquivo)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

// The headless back end of a launcher run: a wait window's timer fires as
// soon as the window shows, so that its routine runs with the window in
// front; AoFimDaRotina sees the window then, before it closes.
class TJanelasCarga : public TDriverSemJanela {
public:
  void ExecutaModal(TCustomForm& Form) override {
    if (auto* Espera = dynamic_cast<TLibAguardeProcessando*>(&Form)) {
      Espera->Timer->Dispara();
      if (AoFimDaRotina) AoFimDaRotina(*Espera);
    }
    TDriverSemJanela::ExecutaModal(Form);
  }
  std::function<void(TLibAguardeProcessando&)> AoFimDaRotina;
};

// The texts of the wait windows shown from the Desde-th form on, in order.
inline std::vector<std::string> TextosDeEspera(const TDriverSemJanela& Janelas, size_t Desde = 0) {
  std::vector<std::string> Textos;
  for (size_t I = Desde; I < Janelas.Mostrados().size(); ++I) {
    const auto& M = Janelas.Mostrados()[I];
    if (M.Classe == "TLibAguardeProcessando" && !M.Textos.empty()) Textos.push_back(M.Textos.front());
  }
  return Textos;
}

// The boxes' texts, each with whether a window was in front when it showed.
class TRoteiroCarga : public TRoteiroInteracao {
public:
  int Mostra(const TPedidoMensagem& Pedido) override {
    ComJanela.push_back(Screen().ActiveForm() != nullptr);
    return TRoteiroInteracao::Mostra(Pedido);
  }
  std::vector<bool> ComJanela;
};

// How a new client program is published, each with the message that refuses
// it (empty: installed).
enum class TFormaPublicacao {
  Truncado,
  Alterado,
  AlteradoComResumo,
  SemAssinatura,
  OutraChave,
  VersaoAlterada,
  SemVersao,
  Assinado
};
struct TCasoPublicacao {
  const char* Caso;
  TFormaPublicacao Forma;
  const char* Mensagem;
};
inline const TCasoPublicacao CasosPublicacao[] = {
    {"programa truncado", TFormaPublicacao::Truncado, "A assinatura de KovraEmpresarial não confere."},
    {"programa alterado", TFormaPublicacao::Alterado,
     "O resumo SHA-256 de KovraEmpresarial não confere com o publicado."},
    {"programa alterado com o próprio resumo", TFormaPublicacao::AlteradoComResumo,
     "A assinatura de KovraEmpresarial não confere."},
    {"programa sem assinatura", TFormaPublicacao::SemAssinatura, "A assinatura de KovraEmpresarial não foi publicada."},
    {"assinado com outra chave", TFormaPublicacao::OutraChave, "A assinatura de KovraEmpresarial não confere."},
    {"versão alterada na assinatura", TFormaPublicacao::VersaoAlterada,
     "A assinatura de KovraEmpresarial não confere."},
    {"assinatura sem versão", TFormaPublicacao::SemVersao, "A assinatura de KovraEmpresarial não informa a versão."},
    {"programa assinado", TFormaPublicacao::Assinado, ""},
};

// Releases published one after another over one installation, each dated
// after the one before, with the message that refuses one (empty: none).
struct TPassoVersao {
  const char* Caso;
  int64_t Versao;
  const char* Cliente;  // the version the test's client says it is
  const char* Mensagem;
  bool Instala;
};
inline const TPassoVersao PassosVersao[] = {
    {"primeira versão assinada", 5, "v5", "", true},
    {"versão anterior assinada", 3, "v3", "A versão 3 de KovraEmpresarial é anterior à instalada (5).", false},
    {"a mesma versão outra vez", 5, "v5-outra", "", false},
    {"versão seguinte", 6, "v6", "", true},
};

class AmbienteCarga : public ::testing::Test {
protected:
  void SetUp() override {
    FRaiz = fs::temp_directory_path() / ("kv_carga_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FRaiz);
    fs::create_directories(FRaiz / "sis");
    fs::create_directories(FRaiz / "publicador");
    FChavePublica = GeraChaveVersao(ChavePrivada());
  }
  void TearDown() override {
    for (const pid_t Pid : FFilhos) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
    // Started by the launcher, which collects them.
    for (const pid_t Pid : FIniciados) kill(Pid, SIGKILL);
    FIniciados.clear();
    fs::remove_all(FRaiz);
  }

  fs::path Sis() const { return FRaiz / "sis"; }
  std::string Local() const { return (Sis() / "KovraEmpresarial").string(); }

  void EscreveIni(const std::map<std::string, std::string>& Chaves,
                  const std::string& Nome = "KovraEmpresarial.ini") const {
    std::ofstream F(Sis() / Nome);
    F << "[Server]\nPorta=211\n[Atualização]\n";
    for (const auto& [Chave, Valor] : Chaves) F << Chave << "=" << Valor << "\n";
  }

  // A client that writes its version to "sis/iniciado" when it starts.
  std::string Programa(const std::string& Versao) const {
    return "#!/bin/sh\necho " + Versao + " > '" + (Sis() / "iniciado").string() + "'\n";
  }
  void CriaPrograma(const fs::path& Arquivo, const std::string& Versao, mode_t Modo = 0755) const {
    Grava(Arquivo, Programa(Versao));
    chmod(Arquivo.c_str(), Modo);
  }
  // The version that started, empty when none did.
  std::string Iniciado() const {
    return AguardaArquivo(Sis() / "iniciado") && AguardaConteudo() ? Conteudo(Sis() / "iniciado") : "";
  }

  // The publisher's key pair, kept away from the programs it signs.
  std::string ChavePrivada() const { return (FRaiz / "publicador" / "chave.pem").string(); }
  void Assina(const fs::path& Programa, int64_t Versao = 1) const {
    AssinaVersao(ChavePrivada(), Programa.string(), Versao);
  }
  // The installed release's file.
  std::string VersaoLocal() const { return Local() + ".versao"; }

  // The test's client program (a real one) of a version.
  static std::string ClienteFalso(const std::string& Versao) {
    static const std::string Construido = Conteudo(KV_CLIENTE_FALSO);
    return Construido + "\nversao=" + Versao + "\n";
  }
  // The version of the test's client in the file; empty when it is not one whole.
  static std::string VersaoDoClienteFalso(const fs::path& Arquivo) {
    const std::string Bytes = Conteudo(Arquivo);
    const std::string Marca = "\nversao=";
    const size_t Inicio = Bytes.rfind(Marca);
    if (Inicio == std::string::npos || !Bytes.ends_with("\n")) return "";
    const std::string Versao = Bytes.substr(Inicio + Marca.size(), Bytes.size() - Inicio - Marca.size() - 1);
    return Bytes == ClienteFalso(Versao) ? Versao : "";
  }
  static void CriaClienteFalso(const fs::path& Arquivo, const std::string& Versao) {
    Grava(Arquivo, ClienteFalso(Versao));
    chmod(Arquivo.c_str(), 0755);
  }
  struct TClienteIniciado {
    std::string Versao;  // empty when none started
    bool Rodando = false;
  };
  // The test's client started by the launcher, and whether it still runs the
  // installed program; it is ended with the test.
  TClienteIniciado ClienteIniciado() {
    if (!AguardaArquivo(Sis() / "iniciado")) return {};
    std::istringstream Marca(Conteudo(Sis() / "iniciado"));
    TClienteIniciado R;
    pid_t Pid = 0;
    if (!(Marca >> R.Versao >> Pid)) return {};
    FIniciados.push_back(Pid);
    std::error_code Erro;
    R.Rodando = fs::read_symlink("/proc/" + std::to_string(Pid) + "/exe", Erro) == Local();
    return R;
  }

  // Publishes the test's client (by default "nova-versao") as the release in
  // the folder as the case says, with its signature "KovraEmpresarial.sig"
  // and its digest "KovraEmpresarial.sha256" (as sha256sum writes it). An
  // altered program says it is "alterada" when it runs.
  void PublicaClienteFalso(const fs::path& Pasta, TFormaPublicacao Forma, int64_t Versao = 1,
                           const std::string& Cliente = "nova-versao") const {
    const fs::path Programa = Pasta / "KovraEmpresarial";
    const auto PublicaResumo = [&] {
      EXPECT_EQ(Executa({"/bin/sh", "-c",
                         "cd '" + Pasta.string() + "' && sha256sum KovraEmpresarial > KovraEmpresarial.sha256"}),
                0);
    };
    CriaClienteFalso(Programa, Cliente);
    switch (Forma) {
      case TFormaPublicacao::Truncado:
        Assina(Programa, Versao);
        fs::resize_file(Programa, fs::file_size(Programa) / 2);
        break;
      case TFormaPublicacao::Alterado:
        Assina(Programa, Versao);
        PublicaResumo();
        CriaClienteFalso(Programa, "alterada");
        break;
      case TFormaPublicacao::AlteradoComResumo:
        Assina(Programa, Versao);
        CriaClienteFalso(Programa, "alterada");
        PublicaResumo();
        break;
      case TFormaPublicacao::SemAssinatura:
        PublicaResumo();
        break;
      case TFormaPublicacao::OutraChave: {
        const std::string Outra = (FRaiz / "outra-chave.pem").string();
        GeraChaveVersao(Outra);
        AssinaVersao(Outra, Programa.string(), Versao);
        PublicaResumo();
        break;
      }
      case TFormaPublicacao::VersaoAlterada: {
        Assina(Programa, Versao);
        const std::string Assinatura = Conteudo(Programa.string() + ".sig");
        Grava(Programa.string() + ".sig", LinhaVersao(Versao + 1) + Assinatura.substr(LinhaVersao(Versao).size()));
        PublicaResumo();
        break;
      }
      case TFormaPublicacao::SemVersao: {
        // The publisher's signature of the digest line alone, as releases
        // were signed before they carried a version.
        const std::string Linha = (FRaiz / "publicador" / "linha").string();
        EXPECT_EQ(Executa({"/bin/sh", "-c",
                           "cd '" + Pasta.string() + "' && sha256sum KovraEmpresarial > '" + Linha +
                               "' && /usr/bin/openssl pkeyutl -sign -rawin -inkey '" + ChavePrivada() + "' -in '" +
                               Linha + "' -out KovraEmpresarial.sig"}),
                  0);
        PublicaResumo();
        break;
      }
      case TFormaPublicacao::Assinado:
        Assina(Programa, Versao);
        PublicaResumo();
        break;
    }
  }

  // The names in "sis", sorted.
  std::vector<std::string> ArquivosSis() const {
    std::vector<std::string> R;
    for (const auto& E : fs::directory_iterator(Sis())) R.push_back(E.path().filename().string());
    std::sort(R.begin(), R.end());
    return R;
  }

  // Over the installed client "antiga", of no release yet, publishes each of
  // PassosVersao in turn (Publica dates the n-th after the one before) and
  // runs the launcher: only a later release is installed and becomes the
  // installed one, the others leave the installed program.
  void ConfereVersoesEmSequencia(const std::function<void(const TPassoVersao&, int)>& Publica,
                                 const std::function<bool()>& Carrega) {
    std::string Instalado = "antiga";
    int64_t Versao = 0;
    int N = 0;
    for (const TPassoVersao& P : PassosVersao) {
      SCOPED_TRACE(P.Caso);
      Publica(P, ++N);
      TRoteiroInteracao Roteiro;

      EXPECT_TRUE(Carrega());
      EXPECT_EQ(Roteiro.Textos(), *P.Mensagem ? std::vector<std::string>{P.Mensagem} : std::vector<std::string>{});
      if (P.Instala) {
        Instalado = P.Cliente;
        Versao = P.Versao;
      }
      EXPECT_EQ(ClienteIniciado().Versao, Instalado);
      EXPECT_EQ(VersaoDoClienteFalso(Local()), Instalado);
      EXPECT_EQ(Conteudo(VersaoLocal()), LinhaVersao(Versao));
      fs::remove(Sis() / "iniciado");
    }
    struct stat St {};
    stat(VersaoLocal().c_str(), &St);
    EXPECT_EQ(St.st_mode & 07777, 0644u);
  }

  pid_t Filho(const std::vector<std::string>& Argumentos) {
    const pid_t Pid = Inicia(Argumentos);
    if (Pid > 0) FFilhos.push_back(Pid);
    return Pid;
  }
  // How a child ended (waiting for it), or -1 while it still runs.
  int FimDoFilho(pid_t Pid, bool Aguarda) {
    int Status = 0;
    if (waitpid(Pid, &Status, Aguarda ? 0 : WNOHANG) != Pid) return -1;
    std::erase(FFilhos, Pid);
    return Status;
  }

  fs::path FRaiz;
  std::string FChavePublica;  // as the settings hold it
  TJanelasCarga FJanelas;

private:
  // The mark is written by a shell: a line once complete.
  bool AguardaConteudo() const {
    for (int I = 0; I < 400; ++I) {
      if (Conteudo(Sis() / "iniciado").ends_with("\n")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  std::vector<pid_t> FFilhos;
  std::vector<pid_t> FIniciados;
};
