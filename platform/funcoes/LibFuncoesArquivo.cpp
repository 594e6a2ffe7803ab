#include "platform/funcoes/LibFuncoesArquivo.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace fs = std::filesystem;

namespace {

struct TAtributos {
  bool SomenteLeitura = false;
  bool Oculto = false;
};

std::optional<TAtributos> Atributos(const std::string& Arquivo) {
  struct stat St {};
  if (stat(Arquivo.c_str(), &St) != 0) return std::nullopt;
  return TAtributos{(St.st_mode & S_IWUSR) == 0, fs::path(Arquivo).filename().string().starts_with(".")};
}

// A path that cannot be examined counts as present.
bool Existe(const std::string& Arquivo) {
  struct stat St {};
  return lstat(Arquivo.c_str(), &St) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

TDateTime DataHoraLocal(const timespec& Instante) {
  std::tm Local{};
  localtime_r(&Instante.tv_sec, &Local);
  return EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) +
         EncodeTime(Local.tm_hour, Local.tm_min, std::min(Local.tm_sec, 59),
                    static_cast<int>(Instante.tv_nsec / 1000000));
}

std::string LeBytes(const std::string& Arquivo) {
  std::ifstream F(Arquivo, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  if (!F) throw EInOutError("Não foi possível ler o arquivo " + Arquivo + ".");
  return S.str();
}

void GravaBytes(const std::string& Arquivo, const std::string& Bytes, std::ios::openmode Modo) {
  std::ofstream F(Arquivo, std::ios::binary | Modo);
  F << Bytes;
  F.close();
  if (!F) throw EInOutError("Não foi possível gravar o arquivo " + Arquivo + ".");
}

// Copies into a new file (an existing target fails) with the source's
// permissions and times; a failed copy leaves no partial target behind.
bool CopiaSemSobrepor(const std::string& Origem, const std::string& Destino) {
  const int Entrada = open(Origem.c_str(), O_RDONLY | O_CLOEXEC);
  if (Entrada < 0) return false;
  struct stat St {};
  if (fstat(Entrada, &St) != 0) {
    close(Entrada);
    return false;
  }
  const int Saida = open(Destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, St.st_mode & 07777);
  if (Saida < 0) {
    close(Entrada);
    return false;
  }
  bool Certo = true;
  char Bloco[65536];
  for (;;) {
    const ssize_t Lidos = read(Entrada, Bloco, sizeof Bloco);
    if (Lidos < 0 && errno == EINTR) continue;
    if (Lidos <= 0) {
      Certo = Lidos == 0;
      break;
    }
    for (ssize_t Feitos = 0; Certo && Feitos < Lidos;) {
      const ssize_t N = write(Saida, Bloco + Feitos, Lidos - Feitos);
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) Certo = false;
      else Feitos += N;
    }
    if (!Certo) break;
  }
  const timespec Tempos[2] = {St.st_atim, St.st_mtim};
  Certo = Certo && futimens(Saida, Tempos) == 0;
  Certo = close(Saida) == 0 && Certo;
  close(Entrada);
  if (!Certo) unlink(Destino.c_str());
  return Certo;
}

std::string DescricaoArquivo(const std::string& Arquivo) {
  int64_t Tamanho = 0;
  TDateTime Data = 0, Hora = 0;
  LeInfoArquivo(Arquivo, Tamanho, Data, Hora);
  return "Tamanho:" + Utf8::Apara(StrPicture(16, 0, static_cast<long double>(Tamanho))) +
         " bytes - Data:" + FormatDateTime("dd/mm/yy - hh:nn:ss", Data + Hora);
}

}  // namespace

std::string PastaPessoal() {
  if (const char* Home = std::getenv("HOME"); Home && *Home) return Home;
  if (const passwd* Usuario = getpwuid(getuid()); Usuario && Usuario->pw_dir) return Usuario->pw_dir;
  return "/";
}

bool LeInfoArquivo(const std::string& Arquivo, int64_t& Tamanho, TDateTime& Data, TDateTime& Hora) {
  struct stat St {};
  if (stat(Arquivo.c_str(), &St) != 0) return false;
  const TDateTime Momento = DataHoraLocal(St.st_mtim);
  Tamanho = St.st_size;
  Data = std::trunc(Momento);
  Hora = Momento - Data;
  return true;
}

bool LeAtributosArquivo(const std::string& Arquivo, bool& SomenteLeitura, bool& Oculto) {
  const auto A = Atributos(Arquivo);
  if (!A) {
    Mensagem("Arquivo:" + Arquivo + " não existe", 1, bmOk);
    return false;
  }
  SomenteLeitura = A->SomenteLeitura;
  Oculto = A->Oculto;
  return true;
}

bool ArquivoPermiteGravacao(const std::string& Arquivo) {
  const auto A = Atributos(Arquivo);
  return A && !A->SomenteLeitura && !A->Oculto;
}

void ListaArquivosPasta(std::vector<std::string>& Lista, const std::string& Pasta, const std::string& Mascara) {
  Lista.clear();
  const std::string Padrao = Mascara == "*.*" ? "*" : Mascara;
  std::error_code Erro;
  for (fs::directory_iterator I(Pasta, Erro), Fim; !Erro && I != Fim; I.increment(Erro)) {
    const std::string Nome = I->path().filename().string();
    if (I->is_regular_file(Erro) && fnmatch(Padrao.c_str(), Nome.c_str(), FNM_CASEFOLD) == 0)
      Lista.push_back(Nome);
  }
  std::sort(Lista.begin(), Lista.end());
}

bool ApagaArquivo(const std::string& Arquivo, bool LimpaSomenteLeitura) {
  struct stat St {};
  if (lstat(Arquivo.c_str(), &St) != 0) return !Existe(Arquivo);
  if (S_ISREG(St.st_mode) && (St.st_mode & S_IWUSR) == 0) {
    if (!LimpaSomenteLeitura) return false;
    chmod(Arquivo.c_str(), (St.st_mode & 07777) | S_IWUSR);
  }
  unlink(Arquivo.c_str());
  return !Existe(Arquivo);
}

bool CopiaArquivo(const std::string& Origem, const std::string& Destino, bool SubstituiExistente,
                  bool LimpaSomenteLeitura, bool PerguntaAntesSubstituir, bool OfereceRepetir,
                  bool OfereceIgnorar, bool IgnoraIguais) {
  if (!Existe(Origem)) return true;
  const auto Pergunta = [&](const std::string& Caption, const std::string& Texto, int BotaoPadrao) {
    return OfereceIgnorar ? MostraMensagem(Caption, Texto, {bmSim, bmNao, bmIgnora}, 1, BotaoPadrao)
                          : MostraMensagem(Caption, Texto, {bmSim, bmNao}, 1, BotaoPadrao);
  };
  for (;;) {
    if (Existe(Destino) && (IgnoraIguais || PerguntaAntesSubstituir)) {
      int64_t TamanhoOrigem = 0, TamanhoDestino = 0;
      TDateTime DataOrigem = 0, HoraOrigem = 0, DataDestino = 0, HoraDestino = 0;
      LeInfoArquivo(Origem, TamanhoOrigem, DataOrigem, HoraOrigem);
      LeInfoArquivo(Destino, TamanhoDestino, DataDestino, HoraDestino);
      if (IgnoraIguais && TamanhoOrigem == TamanhoDestino && DataOrigem + HoraOrigem == DataDestino + HoraDestino)
        return true;
      if (PerguntaAntesSubstituir) {
        const int Resposta = Pergunta("Arquivo já existe.",
                                      "Deseja substituir o arquivo \"" + Destino + "\" existente:\n" +
                                          DescricaoArquivo(Destino) + "\n\nPor este ?\n" + DescricaoArquivo(Origem),
                                      bmNao);
        if (Resposta == ResultadoModal::Ignora) return true;
        // Closing the box does not replace the file either.
        if (Resposta != ResultadoModal::Sim) {
          Mensagem("Abortado pelo usuário.", 1, bmOk);
          return false;
        }
      }
    }
    if (SubstituiExistente && Existe(Destino) && !ApagaArquivo(Destino, LimpaSomenteLeitura)) {
      if (!OfereceRepetir) return false;
      const int Resposta = Pergunta("Erro", Destino + " não pôde ser alterado.\nTentar novamente ?", bmSim);
      if (Resposta == ResultadoModal::Sim) continue;
      if (Resposta != ResultadoModal::Ignora) return false;
    }
    if (CopiaSemSobrepor(Origem, Destino)) return true;
    if (!OfereceRepetir) return false;
    const int Resposta = Pergunta("Erro", Destino + " não pôde ser gravado.\nTentar novamente ?", bmSim);
    if (Resposta != ResultadoModal::Sim) return Resposta == ResultadoModal::Ignora;
  }
}

std::string NomeArquivoSemExtensao(const std::string& Caminho) { return fs::path(Caminho).stem().string(); }

bool CriaPasta(const std::string& Pasta) {
  std::error_code Erro;
  fs::create_directories(Pasta, Erro);
  return fs::is_directory(Pasta, Erro);
}

bool GravaTextoArquivo(const std::string& Arquivo, const std::string& Texto) {
  GravaBytes(Arquivo, Utf8ParaWindows1252(Texto), std::ios::trunc);
  return true;
}

bool LeTextoArquivo(const std::string& Arquivo, std::string& Texto) {
  Texto = Windows1252ParaUtf8(LeBytes(Arquivo));
  return true;
}

void GravaLogArquivo(const std::string& Arquivo, const std::string& Texto, bool NoInicio) {
  const std::string Linha = Utf8ParaWindows1252(Texto) + "\n";
  if (!NoInicio) return GravaBytes(Arquivo, Linha, std::ios::app);
  const std::string Anterior = Existe(Arquivo) ? LeBytes(Arquivo) : std::string();
  GravaBytes(Arquivo, Linha + Anterior, std::ios::trunc);
}

bool GravaArquivoFinal(const std::string& Arquivo, const std::string& Texto, bool Acrescenta) {
  if (Acrescenta && !Existe(Arquivo)) {
    Mensagem("Arquivo: " + Arquivo + " não existe.", 1, bmOk);
    return false;
  }
  if (!Acrescenta && !ApagaArquivo(Arquivo, false)) {
    Mensagem("Arquivo: " + Arquivo + " não pode ser sobreposto.", 1, bmOk);
    return false;
  }
  std::ofstream F(Arquivo, std::ios::binary | std::ios::app);
  F << Utf8ParaWindows1252(Texto);
  F.close();
  return static_cast<bool>(F);
}

std::string NumeroSerieVolume(const std::string& Caminho) {
  struct statvfs Sv {};
  if (statvfs(Caminho.c_str(), &Sv) != 0) return {};
  const uint64_t Id = Sv.f_fsid;
  char Texto[9];
  std::snprintf(Texto, sizeof Texto, "%08X", static_cast<unsigned>((Id ^ (Id >> 32)) & 0xFFFFFFFFu));
  return Texto;
}

std::string PastaTemporaria() {
  const char* Tmp = std::getenv("TMPDIR");
  std::string Pasta = Tmp && *Tmp ? Tmp : "/tmp";
  if (Pasta.back() != '/') Pasta += '/';
  return Pasta;
}

std::string PastaMeusDocumentos() {
  const std::string Home = PastaPessoal();
  const char* Config = std::getenv("XDG_CONFIG_HOME");
  const fs::path Pastas = fs::path(Config && *Config ? Config : Home + "/.config") / "user-dirs.dirs";
  std::ifstream F(Pastas);
  for (std::string Linha; std::getline(F, Linha);) {
    const std::string Chave = "XDG_DOCUMENTS_DIR=";
    if (!Linha.starts_with(Chave)) continue;
    std::string Valor = Utf8::Apara(Linha.substr(Chave.size()));
    if (Valor.size() >= 2 && Valor.front() == '"' && Valor.back() == '"') Valor = Valor.substr(1, Valor.size() - 2);
    if (Valor.starts_with("$HOME")) Valor = Home + Valor.substr(5);
    while (Valor.size() > 1 && Valor.back() == '/') Valor.pop_back();
    if (Valor.starts_with("/")) return Valor;
  }
  return Home;
}
