#include "launcher/UCarrega.h"

#include <poll.h>
#include <signal.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "Lib/core/LibAguardeProcessando.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "launcher/AssinaturaVersao.h"
#include "launcher/ClienteFtp.h"
#include "launcher/NovaVersao.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"
#include "platform/os/Processo.h"
#include "platform/interacao/LibMensagem.h"

namespace fs = std::filesystem;

namespace {

const char* const SecaoAtualizacao = "Atualização";
// Larger files beside the program are neither digests, signatures nor
// releases.
constexpr size_t TamanhoMaximoPublicado = 4096;

// What the run derives from its argument and keeps to its end.
struct TDadosCarga {
  std::string NomePrograma;    // the argument: the program's file name
  std::string Pasta;           // the launcher's folder, with its "/"
  std::string ArquivoIni;      // the client's settings file
  std::string ProgramaLocal;   // the installed program
  std::string CopiaSeguranca;  // the backup's dated name
  std::string VersaoLocal;     // the installed release's file
  TDateTime Agora = 0;
};

// A bare file name: a name from the command line never leaves the folder.
bool NomeProgramaValido(const std::string& Nome) {
  if (Nome.empty() || Nome == "." || Nome.find("..") != std::string::npos) return false;
  for (const char C : Nome)
    if (C == '/' || C == '\\' || static_cast<unsigned char>(C) < 0x20) return false;
  return true;
}

std::string ComBarra(const std::string& Pasta) { return Pasta.ends_with('/') ? Pasta : Pasta + '/'; }

TDadosCarga DerivaDadosCarga(const std::string& Argumento, const std::string& Pasta, TDateTime Agora) {
  const bool ComExe = Argumento.size() > 4 && Utf8::IguaisSemCaixa(Argumento.substr(Argumento.size() - 4), ".exe");
  TDadosCarga D;
  D.NomePrograma = Argumento;
  D.Pasta = Pasta;
  D.ArquivoIni = Pasta + (ComExe ? Argumento.substr(0, Argumento.size() - 4) : Argumento) + ".ini";
  D.ProgramaLocal = Pasta + Argumento;
  D.CopiaSeguranca = Pasta + fs::path(Argumento).stem().string() + FormatDateTime("_yymmdd_hhnnss", Agora) + ".bak";
  D.VersaoLocal = D.ProgramaLocal + ".versao";
  D.Agora = Agora;
  return D;
}

TDateTime Modificacao(const std::string& Arquivo) {
  int64_t Tamanho = 0;
  TDateTime Data = 0, Hora = 0;
  LeInfoArquivo(Arquivo, Tamanho, Data, Hora);
  return Data + Hora;
}

// Up to date when it exists and is not older than the update's copy.
bool ProgramaAtualizado(const std::string& Programa, TDateTime ModificacaoFonte) {
  return fs::is_regular_file(Programa) && Modificacao(Programa) >= ModificacaoFonte;
}

// A local date and time as the system's clock counts it.
timespec Instante(TDateTime Momento) {
  const TDataDecomposta D = DecodeDate(Momento);
  const THoraDecomposta H = DecodeTime(Momento);
  std::tm Local{};
  Local.tm_year = D.Ano - 1900, Local.tm_mon = D.Mes - 1, Local.tm_mday = D.Dia;
  Local.tm_hour = H.Hora, Local.tm_min = H.Minuto, Local.tm_sec = H.Segundo, Local.tm_isdst = -1;
  return {std::mktime(&Local), 0};
}

// The dated backup, or "_1", "_2"... before ".bak" when one of the same
// second exists: a backup never replaces another. Not made is logged only.
void CriaCopiaSeguranca(const TDadosCarga& D) {
  const std::string Base = D.CopiaSeguranca.substr(0, D.CopiaSeguranca.size() - 4);
  for (int N = 0; N < 100; ++N) {
    const std::string Copia = N == 0 ? D.CopiaSeguranca : Base + "_" + std::to_string(N) + ".bak";
    std::error_code Erro;
    if (fs::exists(fs::symlink_status(Copia, Erro))) continue;
    if (CopiaArquivo(D.ProgramaLocal, Copia, false, false, false, false, false, false)) return;
    if (!fs::exists(fs::symlink_status(Copia, Erro))) break;
  }
  RegistraLog("Não foi possível gravar a cópia de segurança " + D.CopiaSeguranca + ".");
}

std::string GrandeDemais(const std::string& Arquivo) { return "O arquivo " + Arquivo + " é grande demais."; }

// A digest or signature file beside the update's copy, or the installed
// release's file; none when missing.
std::optional<std::string> LePublicado(const std::string& Arquivo) {
  if (!fs::exists(Arquivo)) return std::nullopt;
  std::ifstream F(Arquivo, std::ios::binary);
  std::string Texto(TamanhoMaximoPublicado + 1, '\0');
  F.read(Texto.data(), static_cast<std::streamsize>(Texto.size()));
  if (F.bad() || (!F && !F.eof())) throw EAtualizacao("Não foi possível ler o arquivo " + Arquivo + ".");
  if (static_cast<size_t>(F.gcount()) > TamanhoMaximoPublicado) throw EVersaoRecusada(GrandeDemais(Arquivo));
  Texto.resize(static_cast<size_t>(F.gcount()));
  return Texto;
}

// The same from the FTP server.
std::optional<std::string> BaixaPublicado(TClienteFtp& Ftp, const std::string& Arquivo) {
  std::string Texto;
  const bool Existe = Ftp.Baixa(Arquivo, [&](const char* Dados, size_t Tamanho) {
    if (Texto.size() + Tamanho > TamanhoMaximoPublicado) throw EVersaoRecusada(GrandeDemais(Arquivo));
    Texto.append(Dados, Tamanho);
  });
  return Existe ? std::optional(Texto) : std::nullopt;
}

// The release last installed, as its signature named it: 0 before the first.
// Its file lies beside the program, so that only who may replace the program
// can lower it; one that cannot be read refuses every update.
int64_t VersaoInstalada(const TDadosCarga& D) {
  const std::optional<std::string> Texto = LePublicado(D.VersaoLocal);
  if (!Texto) return 0;
  const std::optional<int64_t> Versao = LeLinhaVersao(*Texto);
  if (!Versao) throw EVersaoRecusada("O arquivo " + D.VersaoLocal + " não contém uma versão.");
  return *Versao;
}

void GravaVersaoInstalada(const TDadosCarga& D, int64_t Versao) {
  TNovaVersao Arquivo(D.VersaoLocal, 0644);
  const std::string Linha = LinhaVersao(Versao);
  Arquivo.Escreve(Linha.data(), Linha.size());
  Arquivo.Instala(Instante(D.Agora));
}

// The publisher's public key, as the installation holds it.
TChaveVersao ChaveDoPublicador(const TIniFile& Ini) {
  return TChaveVersao(Ini.ReadString(SecaoAtualizacao, "ChavePublica", ""));
}

// The files published beside a new program.
struct TPublicacao {
  int64_t Tamanho = 0;
  std::optional<std::string> Resumo;      // "<program>.sha256"
  std::optional<std::string> Assinatura;  // "<program>.sig"
};

// Refuses the new copy unless it is complete, matches the digest when one is
// published, is signed by the publisher's key and is not older than the
// installed release. Answers the release to install: none when it is the
// installed one and the program is there.
std::optional<int64_t> ConfereVersao(const TDadosCarga& D, const TNovaVersao& Nova, const TPublicacao& Publicacao,
                                     const TChaveVersao& Chave) {
  Nova.Confere(Publicacao.Tamanho,
               Publicacao.Resumo ? LeResumoSha256(*Publicacao.Resumo, D.NomePrograma + ".sha256") : std::string());
  if (!Publicacao.Assinatura) throw EVersaoRecusada("A assinatura de " + D.NomePrograma + " não foi publicada.");
  const int64_t Versao = Chave.Confere(D.NomePrograma, Nova.Resumo(), *Publicacao.Assinatura);
  const int64_t Instalada = VersaoInstalada(D);
  if (Versao < Instalada)
    throw EVersaoRecusada("A versão " + std::to_string(Versao) + " de " + D.NomePrograma +
                          " é anterior à instalada (" + std::to_string(Instalada) + ").");
  if (Versao == Instalada && fs::exists(D.ProgramaLocal)) {
    RegistraLog("A versão " + std::to_string(Versao) + " de " + D.NomePrograma + " já está instalada.");
    return std::nullopt;
  }
  return Versao;
}

// The checked copy takes the program's place, the installed one kept as the
// dated backup, and its release becomes the installed one.
void InstalaVersao(const TDadosCarga& D, TNovaVersao& Nova, const timespec& Modificacao, int64_t Versao) {
  if (fs::exists(D.ProgramaLocal)) CriaCopiaSeguranca(D);
  Nova.Instala(Modificacao);
  GravaVersaoInstalada(D, Versao);
}

// The source is copied and checked before the running copies of the program
// are ended: a refused copy leaves them running. A copy that cannot be read
// or written is retried while the user asks for it.
void CopiaVersaoRede(const TDadosCarga& D, const std::string& Origem, const TChaveVersao& Chave) {
  for (;;) {
    bool Conferida = false;
    try {
      struct stat Fonte {};
      if (stat(Origem.c_str(), &Fonte) != 0) throw EAtualizacao("Não foi possível ler o arquivo " + Origem + ".");
      TNovaVersao Nova(D.ProgramaLocal);
      Nova.CopiaDe(Origem);
      const std::optional<int64_t> Versao = ConfereVersao(
          D, Nova, {Fonte.st_size, LePublicado(Origem + ".sha256"), LePublicado(Origem + ".sig")}, Chave);
      if (!Versao) return;
      Conferida = true;
      FinalizaProcessoPorNome(D.ProgramaLocal);
      // The copy keeps the source's time, by which the next check finds it up to date.
      InstalaVersao(D, Nova, Fonte.st_mtim, *Versao);
      return;
    } catch (const EVersaoRecusada&) {
      throw;
    } catch (const EAtualizacao& E) {
      RegistraLog(E.what());
    }
    const std::string Falha = Conferida ? " não pôde ser alterado." : " não pôde ser gravado.";
    if (MostraMensagem("Erro", D.ProgramaLocal + Falha + "\nTentar novamente ?", {bmSim, bmNao}, 1, bmNao) !=
        ResultadoModal::Sim)
      return;
  }
}

void AtualizaViaPasta(const TDadosCarga& D, const TIniFile& Ini, const std::string& PastaAtualizacao) {
  const std::string Origem = PastaAtualizacao + D.NomePrograma;
  if (!fs::exists(Origem)) return;
  if (ProgramaAtualizado(D.ProgramaLocal, Modificacao(Origem))) return;
  ExecutaAguardandoProcedimento("Atualizando versão " + D.NomePrograma + ".", [&] {
    CopiaVersaoRede(D, Origem, ChaveDoPublicador(Ini));
  });
}

void BaixaVersaoFtp(const TDadosCarga& D, TClienteFtp& Ftp, const TItemListagemFtp& Item, const TChaveVersao& Chave) {
  TNovaVersao Nova(D.ProgramaLocal);
  if (!Ftp.Baixa(D.NomePrograma, [&](const char* Dados, size_t Tamanho) { Nova.Escreve(Dados, Tamanho); }))
    throw EAtualizacao("O arquivo " + D.NomePrograma + " não foi encontrado no servidor FTP.");
  const std::optional<int64_t> Versao = ConfereVersao(D, Nova,
                                                     {Item.Tamanho, BaixaPublicado(Ftp, D.NomePrograma + ".sha256"),
                                                      BaixaPublicado(Ftp, D.NomePrograma + ".sig")},
                                                     Chave);
  // Dated as the listing dates it, the program matches the listing next time
  // whatever the server's time zone.
  if (Versao) InstalaVersao(D, Nova, Instante(Item.Modificacao), *Versao);
}

// Encrypted by the secrets rule, or as it stands in older installations.
std::string SenhaFtp(const std::string& Guardada, const std::string& Pasta) {
  if (!EhSegredoCifrado(Guardada)) return Guardada;
  return LeSegredo(Guardada, TChaveSegredos::Abre(ArquivoChaveSegredos(Pasta)));
}

void AtualizaViaFtp(const TDadosCarga& D, const TIniFile& Ini) {
  TConfiguracaoFtp Configuracao;
  Configuracao.Servidor = Ini.ReadString(SecaoAtualizacao, "ServidorFTP", "");
  if (Configuracao.Servidor.empty()) return;
  Configuracao.Porta = Ini.ReadInteger(SecaoAtualizacao, "PortaFTP", 21);
  Configuracao.Usuario = Ini.ReadString(SecaoAtualizacao, "UsuarioFTP", "");
  Configuracao.Senha = SenhaFtp(Ini.ReadString(SecaoAtualizacao, "SenhaFTP", ""), D.Pasta);
  Configuracao.Pasta = Ini.ReadString(SecaoAtualizacao, "PastaFTP", "");
  Configuracao.Seguro = Ini.ReadBool(SecaoAtualizacao, "FTPSeguro", true);
  Configuracao.ArquivoCA = Ini.ReadString(SecaoAtualizacao, "CertificadoCAFTP", "");

  TClienteFtp Ftp(Configuracao);
  std::optional<TItemListagemFtp> Item;
  for (const std::string& Linha : Ftp.Lista(D.NomePrograma))
    if ((Item = LeItemListagemFtp(Linha, D.Agora))) break;
  if (!Item || ProgramaAtualizado(D.ProgramaLocal, Item->Modificacao)) return;
  ExecutaAguardandoProcedimento("Download da versão " + D.NomePrograma + ".", [&] {
    BaixaVersaoFtp(D, Ftp, *Item, ChaveDoPublicador(Ini));
  });
}

// The process runs the program's file and belongs to this user.
bool ProcessoDoPrograma(pid_t Pid, const struct stat& Programa) {
  const std::string Pasta = "/proc/" + std::to_string(Pid);
  struct stat Executavel {};
  if (stat((Pasta + "/exe").c_str(), &Executavel) != 0 || Executavel.st_dev != Programa.st_dev ||
      Executavel.st_ino != Programa.st_ino)
    return false;
  std::ifstream Status(Pasta + "/status");
  for (std::string Linha; std::getline(Status, Linha);) {
    if (!Linha.starts_with("Uid:")) continue;
    std::istringstream Campos(Linha.substr(4));
    uid_t Real = 0;
    return static_cast<bool>(Campos >> Real) && Real == getuid();
  }
  return false;
}

// Waits until every process has ended or the time is over; the ended ones
// leave the list.
void AguardaFim(std::vector<int>& Processos, std::chrono::milliseconds Espera) {
  const auto Limite = std::chrono::steady_clock::now() + Espera;
  while (!Processos.empty()) {
    const auto Falta =
        std::chrono::duration_cast<std::chrono::milliseconds>(Limite - std::chrono::steady_clock::now()).count();
    if (Falta <= 0) return;
    std::vector<pollfd> Eventos;
    for (const int Fd : Processos) Eventos.push_back({Fd, POLLIN, 0});
    if (poll(Eventos.data(), Eventos.size(), static_cast<int>(Falta)) < 0 && errno != EINTR) return;
    std::vector<int> Restantes;
    for (const pollfd& E : Eventos) {
      if (E.revents != 0) close(E.fd);
      else Restantes.push_back(E.fd);
    }
    Processos = std::move(Restantes);
  }
}

}  // namespace

bool ExecutaAguardandoFuncao(const std::string& Texto, const std::function<bool()>& Funcao) {
  return ExecutaAguardando(nullptr, Texto, nullptr, nullptr, Funcao);
}

void ExecutaAguardandoProcedimento(const std::string& Texto, const std::function<void()>& Procedimento) {
  ExecutaAguardandoFuncao(Texto, [&] {
    Procedimento();
    return true;
  });
}

bool FinalizaProcessoPorNome(const std::string& Programa, std::chrono::milliseconds Espera) {
  struct stat Alvo {};
  if (stat(Programa.c_str(), &Alvo) != 0) return false;
  // A process is held by a descriptor from before its check, so that a
  // number reused meanwhile is never signalled.
  std::vector<int> Processos;
  std::error_code Erro;
  for (fs::directory_iterator I("/proc", Erro), Fim; !Erro && I != Fim; I.increment(Erro)) {
    const std::string Nome = I->path().filename().string();
    if (Nome.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t Pid = static_cast<pid_t>(std::stol(Nome));
    if (Pid == getpid()) continue;
    const int Fd = pidfd_open(Pid, 0);
    if (Fd < 0) continue;
    if (ProcessoDoPrograma(Pid, Alvo) && pidfd_send_signal(Fd, SIGTERM, nullptr, 0) == 0) Processos.push_back(Fd);
    else close(Fd);
  }
  if (Processos.empty()) return false;
  AguardaFim(Processos, Espera);
  if (Processos.empty()) return true;
  RegistraLog("Processos de " + Programa + " que não terminaram foram encerrados à força.");
  for (const int Fd : Processos) pidfd_send_signal(Fd, SIGKILL, nullptr, 0);
  AguardaFim(Processos, Espera);
  for (const int Fd : Processos) close(Fd);
  return true;
}

bool CarregaSistema(const std::string& Argumento, const std::string& Pasta, TDateTime Agora) {
  if (!NomeProgramaValido(Argumento)) {
    Mensagem("Executável não localizado: \n" + ComBarra(Pasta) + Argumento, 1, bmOk);
    return false;
  }
  const TDadosCarga D = DerivaDadosCarga(Argumento, ComBarra(Pasta), Agora);
  // Whatever happens to the update, the installed program is started.
  try {
    const TIniFile Ini(D.ArquivoIni);
    const std::string PastaAtualizacao = Ini.ReadString(SecaoAtualizacao, "Path", "");
    if (!PastaAtualizacao.empty()) AtualizaViaPasta(D, Ini, PastaAtualizacao + "/");
    else AtualizaViaFtp(D, Ini);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1, bmOk);
  }
  std::error_code Erro;
  if (!fs::is_regular_file(D.ProgramaLocal, Erro)) {
    Mensagem("Executável não localizado: \n" + D.ProgramaLocal, 1, bmOk);
    return false;
  }
  IniciaPrograma({D.ProgramaLocal});
  return true;
}
