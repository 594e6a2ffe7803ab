#include "launcher/AssinaturaVersao.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "launcher/NovaVersao.h"
#include "platform/crypto/Base64.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t TamanhoChavePublica = 32;
constexpr size_t TamanhoAssinatura = 64;
constexpr size_t MaximoDigitosVersao = 18;
const std::string PrefixoVersao = "Versao=";

using TContexto = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using TChave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

std::string TextoAssinado(const std::string& Nome, const std::string& Resumo, int64_t Versao) {
  return Resumo + "  " + Nome + "\n" + LinhaVersao(Versao);
}

const unsigned char* Bytes(const std::string& Texto) { return reinterpret_cast<const unsigned char*>(Texto.data()); }

TChave LeChavePrivada(const std::string& Arquivo) {
  std::FILE* F = std::fopen(Arquivo.c_str(), "rb");
  if (!F) throw EAtualizacao("Não foi possível ler o arquivo " + Arquivo + ": " + std::strerror(errno));
  TChave Chave(PEM_read_PrivateKey(F, nullptr, nullptr, nullptr), EVP_PKEY_free);
  std::fclose(F);
  if (!Chave || !EVP_PKEY_is_a(Chave.get(), "ED25519"))
    throw EAtualizacao("O arquivo " + Arquivo + " não contém uma chave privada Ed25519.");
  return Chave;
}

std::string ChavePublica(EVP_PKEY* Chave) {
  std::string Bytes(TamanhoChavePublica, '\0');
  size_t Tamanho = Bytes.size();
  if (EVP_PKEY_get_raw_public_key(Chave, reinterpret_cast<unsigned char*>(Bytes.data()), &Tamanho) != 1 ||
      Tamanho != TamanhoChavePublica)
    throw EAtualizacao("Falha ao obter a chave pública.");
  return CodificaBase64(Bytes);
}

// Whether the two paths name the same folder.
bool MesmaPasta(const fs::path& A, const fs::path& B) {
  std::error_code Erro;
  return fs::equivalent(A.empty() ? "." : A, B.empty() ? "." : B, Erro);
}

}  // namespace

std::optional<int64_t> LeNumeroVersao(const std::string& Texto) {
  if (Texto.empty() || Texto.size() > MaximoDigitosVersao || Texto[0] == '0') return std::nullopt;
  for (const char C : Texto)
    if (C < '0' || C > '9') return std::nullopt;
  return std::stoll(Texto);
}

std::string LinhaVersao(int64_t Versao) { return PrefixoVersao + std::to_string(Versao) + "\n"; }

std::optional<int64_t> LeLinhaVersao(const std::string& Texto) {
  if (!Texto.starts_with(PrefixoVersao) || !Texto.ends_with('\n')) return std::nullopt;
  return LeNumeroVersao(Texto.substr(PrefixoVersao.size(), Texto.size() - PrefixoVersao.size() - 1));
}

TChaveVersao::TChaveVersao(const std::string& Base64) {
  if (Base64.empty())
    throw EVersaoRecusada("A chave pública das atualizações (ChavePublica) não está configurada.");
  const std::optional<std::string> Bytes = DecodificaBase64(Base64);
  if (Bytes && Bytes->size() == TamanhoChavePublica)
    FChave = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, ::Bytes(*Bytes), Bytes->size());
  if (!FChave) throw EVersaoRecusada("A chave pública das atualizações (ChavePublica) não é uma chave Ed25519.");
}

TChaveVersao::~TChaveVersao() { EVP_PKEY_free(FChave); }

int64_t TChaveVersao::Confere(const std::string& Nome, const std::string& Resumo,
                              const std::string& ArquivoAssinatura) const {
  const size_t FimLinha = ArquivoAssinatura.find('\n');
  const std::optional<int64_t> Versao =
      FimLinha == std::string::npos ? std::nullopt : LeLinhaVersao(ArquivoAssinatura.substr(0, FimLinha + 1));
  if (!Versao) throw EVersaoRecusada("A assinatura de " + Nome + " não informa a versão.");
  const std::optional<std::string> Assinatura =
      DecodificaBase64(std::string_view(ArquivoAssinatura).substr(FimLinha + 1));
  const std::string Texto = TextoAssinado(Nome, Resumo, *Versao);
  const TContexto Contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!Contexto || EVP_DigestVerifyInit(Contexto.get(), nullptr, nullptr, nullptr, FChave) != 1)
    throw EAtualizacao("Falha ao iniciar a conferência da assinatura.");
  if (!Assinatura || Assinatura->size() != TamanhoAssinatura ||
      EVP_DigestVerify(Contexto.get(), Bytes(*Assinatura), Assinatura->size(), Bytes(Texto), Texto.size()) != 1)
    throw EVersaoRecusada("A assinatura de " + Nome + " não confere.");
  return *Versao;
}

std::string GeraChaveVersao(const std::string& ArquivoChave) {
  const TChave Chave(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  if (!Chave) throw EAtualizacao("Falha ao gerar a chave.");
  const int Fd = open(ArquivoChave.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (Fd < 0) throw EAtualizacao("Não foi possível criar o arquivo " + ArquivoChave + ": " + std::strerror(errno));
  std::FILE* F = fdopen(Fd, "wb");
  const bool Gravada = F && PEM_write_PrivateKey(F, Chave.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  const bool Fechada = F ? std::fclose(F) == 0 : close(Fd) == 0;
  if (!Gravada || !Fechada) {
    unlink(ArquivoChave.c_str());
    throw EAtualizacao("Não foi possível gravar o arquivo " + ArquivoChave + ".");
  }
  return ChavePublica(Chave.get());
}

void AssinaVersao(const std::string& ArquivoChave, const std::string& Programa, int64_t Versao) {
  if (MesmaPasta(fs::path(ArquivoChave).parent_path(), fs::path(Programa).parent_path()))
    throw EAtualizacao("A chave privada não pode ficar na pasta do programa publicado.");
  const TChave Chave = LeChavePrivada(ArquivoChave);
  const std::string Texto = TextoAssinado(fs::path(Programa).filename().string(), ResumoSha256(Programa), Versao);
  const TContexto Contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string Assinatura(TamanhoAssinatura, '\0');
  size_t Tamanho = Assinatura.size();
  if (!Contexto || EVP_DigestSignInit(Contexto.get(), nullptr, nullptr, nullptr, Chave.get()) != 1 ||
      EVP_DigestSign(Contexto.get(), reinterpret_cast<unsigned char*>(Assinatura.data()), &Tamanho, Bytes(Texto),
                     Texto.size()) != 1 ||
      Tamanho != TamanhoAssinatura)
    throw EAtualizacao("Falha ao assinar " + Programa + ".");
  const std::string Arquivo = Programa + ".sig";
  std::ofstream Saida(Arquivo, std::ios::binary | std::ios::trunc);
  if (!(Saida << LinhaVersao(Versao) << CodificaBase64(Assinatura) << "\n") || !Saida.flush())
    throw EAtualizacao("Não foi possível gravar o arquivo " + Arquivo + ".");
}
