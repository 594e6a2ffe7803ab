#include "platform/os/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

using Linhas = std::vector<std::string>;

Linhas LeLinhas(const std::string& NomeArquivo) {
  std::ifstream Arquivo(NomeArquivo, std::ios::binary);
  if (!Arquivo) return {};
  std::stringstream Conteudo;
  Conteudo << Arquivo.rdbuf();
  std::string Texto = Conteudo.str();
  if (Texto.rfind("\xEF\xBB\xBF", 0) == 0) Texto.erase(0, 3);
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  Linhas R;
  std::string Linha;
  std::istringstream Fluxo(Texto);
  while (std::getline(Fluxo, Linha)) {
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    R.push_back(Linha);
  }
  return R;
}

// Writes to a new file in the same folder and renames it over the old one,
// so a failure never leaves half a settings file.
void GravaLinhas(const std::string& NomeArquivo, const Linhas& L) {
  std::string Texto;
  for (const auto& Linha : L) Texto += Linha + "\n";
  std::string Temporario = NomeArquivo + ".XXXXXX";
  const int Fd = mkstemp(Temporario.data());
  const auto Falha = [&](int Erro) {
    return EIniFileException("Não foi possível gravar o arquivo " + NomeArquivo + ": " +
                             std::strerror(Erro));
  };
  if (Fd < 0) throw Falha(errno);
  struct stat Atual{};
  fchmod(Fd, stat(NomeArquivo.c_str(), &Atual) == 0 ? (Atual.st_mode & 07777) : 0644);
  size_t Escrito = 0;
  while (Escrito < Texto.size()) {
    const ssize_t N = write(Fd, Texto.data() + Escrito, Texto.size() - Escrito);
    if (N < 0) {
      const int Erro = errno;
      close(Fd);
      unlink(Temporario.c_str());
      throw Falha(Erro);
    }
    Escrito += static_cast<size_t>(N);
  }
  if (fsync(Fd) != 0 || close(Fd) != 0 || rename(Temporario.c_str(), NomeArquivo.c_str()) != 0) {
    const int Erro = errno;
    unlink(Temporario.c_str());
    throw Falha(Erro);
  }
}

std::optional<std::string> NomeSecao(const std::string& Linha) {
  const std::string T = Utf8::Apara(Linha);
  if (T.size() < 2 || T.front() != '[' || T.back() != ']') return std::nullopt;
  return Utf8::Apara(T.substr(1, T.size() - 2));
}

bool EhComentario(const std::string& Linha) {
  const std::string T = Utf8::Apara(Linha);
  return T.empty() || T[0] == ';' || T[0] == '#';
}

struct TChaveValor {
  std::string Chave, Valor;
};

std::optional<TChaveValor> ChaveValor(const std::string& Linha) {
  if (EhComentario(Linha) || NomeSecao(Linha)) return std::nullopt;
  const size_t Igual = Linha.find('=');
  if (Igual == std::string::npos) return std::nullopt;
  std::string Valor = Utf8::Apara(Linha.substr(Igual + 1));
  if (Valor.size() >= 2 && (Valor.front() == '"' || Valor.front() == '\'') && Valor.back() == Valor.front())
    Valor = Valor.substr(1, Valor.size() - 2);
  return TChaveValor{Utf8::Apara(Linha.substr(0, Igual)), Valor};
}

// Lines [Inicio, Fim) of a section's body, Inicio - 1 being its header.
struct TFaixa {
  size_t Inicio, Fim;
};

std::optional<TFaixa> LocalizaSecao(const Linhas& L, const std::string& Secao) {
  for (size_t I = 0; I < L.size(); ++I) {
    const auto Nome = NomeSecao(L[I]);
    if (!Nome || !Utf8::IguaisSemCaixa(*Nome, Secao)) continue;
    size_t Fim = I + 1;
    while (Fim < L.size() && !NomeSecao(L[Fim])) ++Fim;
    return TFaixa{I + 1, Fim};
  }
  return std::nullopt;
}

std::optional<size_t> LocalizaChave(const Linhas& L, const TFaixa& F, const std::string& Chave) {
  for (size_t I = F.Inicio; I < F.Fim; ++I) {
    const auto Par = ChaveValor(L[I]);
    if (Par && Utf8::IguaisSemCaixa(Par->Chave, Chave)) return I;
  }
  return std::nullopt;
}

std::optional<std::string> LeValor(const std::string& NomeArquivo, const std::string& Secao,
                                   const std::string& Chave) {
  const Linhas L = LeLinhas(NomeArquivo);
  const auto F = LocalizaSecao(L, Secao);
  if (!F) return std::nullopt;
  const auto I = LocalizaChave(L, *F, Chave);
  if (!I) return std::nullopt;
  return ChaveValor(L[*I])->Valor;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& Secao, const std::string& Chave,
                                 const std::string& Padrao) const {
  return LeValor(FNomeArquivo, Secao, Chave).value_or(Padrao);
}

int TIniFile::ReadInteger(const std::string& Secao, const std::string& Chave, int Padrao) const {
  const auto Valor = LeValor(FNomeArquivo, Secao, Chave);
  if (!Valor) return Padrao;
  const auto N = TentaLeInteiro64(*Valor);
  if (!N || *N < INT32_MIN || *N > INT32_MAX) return Padrao;
  return static_cast<int>(*N);
}

bool TIniFile::ReadBool(const std::string& Secao, const std::string& Chave, bool Padrao) const {
  const std::string Valor = Utf8::Maiusculas(ReadString(Secao, Chave, ""));
  if (Valor == "S" || Valor == "1") return true;
  if (Valor == "N" || Valor == "0") return false;
  return Padrao;
}

void TIniFile::WriteString(const std::string& Secao, const std::string& Chave, const std::string& Valor) {
  Linhas L = LeLinhas(FNomeArquivo);
  const std::string Linha = Chave + "=" + Valor;
  const auto F = LocalizaSecao(L, Secao);
  if (!F) {
    L.push_back("[" + Secao + "]");
    L.push_back(Linha);
  } else if (const auto I = LocalizaChave(L, *F, Chave)) {
    L[*I] = ChaveValor(L[*I])->Chave + "=" + Valor;
  } else {
    size_t Depois = F->Fim;  // after the section's last non-blank line
    while (Depois > F->Inicio && Utf8::Apara(L[Depois - 1]).empty()) --Depois;
    L.insert(L.begin() + static_cast<long>(Depois), Linha);
  }
  GravaLinhas(FNomeArquivo, L);
}

void TIniFile::WriteInteger(const std::string& Secao, const std::string& Chave, int Valor) {
  WriteString(Secao, Chave, std::to_string(Valor));
}

void TIniFile::WriteBool(const std::string& Secao, const std::string& Chave, bool Valor) {
  WriteString(Secao, Chave, Valor ? "S" : "N");
}

bool TIniFile::SectionExists(const std::string& Secao) const {
  return LocalizaSecao(LeLinhas(FNomeArquivo), Secao).has_value();
}

bool TIniFile::ValueExists(const std::string& Secao, const std::string& Chave) const {
  return LeValor(FNomeArquivo, Secao, Chave).has_value();
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::vector<std::string> R;
  for (const auto& Linha : LeLinhas(FNomeArquivo))
    if (const auto Nome = NomeSecao(Linha)) R.push_back(*Nome);
  return R;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& Secao) const {
  std::vector<std::string> R;
  for (const auto& Linha : ReadSectionValues(Secao)) R.push_back(Linha.substr(0, Linha.find('=')));
  return R;
}

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& Secao) const {
  const Linhas L = LeLinhas(FNomeArquivo);
  const auto F = LocalizaSecao(L, Secao);
  std::vector<std::string> R;
  if (!F) return R;
  for (size_t I = F->Inicio; I < F->Fim; ++I)
    if (const auto Par = ChaveValor(L[I])) R.push_back(Par->Chave + "=" + Par->Valor);
  return R;
}

void TIniFile::DeleteKey(const std::string& Secao, const std::string& Chave) {
  Linhas L = LeLinhas(FNomeArquivo);
  const auto F = LocalizaSecao(L, Secao);
  if (!F) return;
  const auto I = LocalizaChave(L, *F, Chave);
  if (!I) return;
  L.erase(L.begin() + static_cast<long>(*I));
  GravaLinhas(FNomeArquivo, L);
}

void TIniFile::EraseSection(const std::string& Secao) {
  Linhas L = LeLinhas(FNomeArquivo);
  const auto F = LocalizaSecao(L, Secao);
  if (!F) return;
  L.erase(L.begin() + static_cast<long>(F->Inicio - 1), L.begin() + static_cast<long>(F->Fim));
  GravaLinhas(FNomeArquivo, L);
}
