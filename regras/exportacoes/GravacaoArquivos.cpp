/*
 * Gathers each file's text in a buffer, spills it to a temporary file in the target folder and
 * renames the files at the end. The calls go in order: Abre, then Linha or Texto with the index it
 * returned, then Conclui once. While FConcluido is false, the destructor deletes the temporary
 * files.
 */
#include "regras/exportacoes/GravacaoArquivos.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/base/Codificacao.h"

namespace {

// To be called right after the failing C call, since the reason in the message comes from errno.
[[noreturn]] void FalhaArquivo(const std::filesystem::path& Caminho, const char* Acao) {
  throw std::runtime_error("Não foi possível " + std::string(Acao) + " o arquivo " + Caminho.string() + ": " +
                           std::strerror(errno));
}

}  // namespace

TGravacaoArquivos::TGravacaoArquivos(std::filesystem::path Pasta) : FPasta(std::move(Pasta)) {}

TGravacaoArquivos::~TGravacaoArquivos() {
  for (TArquivo& A : FArquivos) {
    if (A.Saida) std::fclose(A.Saida);
    if (!FConcluido) {
      std::error_code Erro;
      // The overload with an error code does not throw on a failed removal, which matters inside a
      // destructor.
      std::filesystem::remove(A.Temporario, Erro);
    }
  }
}

size_t TGravacaoArquivos::Abre(const std::string& Nome, TCodificacaoArquivo Codificacao) {
  TArquivo A{FPasta / Nome, FPasta / ("~" + Nome + ".parcial"), Codificacao};
  A.Saida = std::fopen(A.Temporario.c_str(), "wb");
  if (!A.Saida) FalhaArquivo(A.Final, "criar");
  if (Codificacao == TCodificacaoArquivo::Utf8ComBom) A.Buffer = "\xEF\xBB\xBF";
  FArquivos.push_back(std::move(A));
  return FArquivos.size() - 1;
}

void TGravacaoArquivos::Linha(size_t Arquivo, std::string_view Texto) {
  this->Texto(Arquivo, Texto);
  this->Texto(Arquivo, "\r\n");
}

void TGravacaoArquivos::Texto(size_t Arquivo, std::string_view Texto) {
  TArquivo& A = FArquivos.at(Arquivo);
  if (A.Codificacao == TCodificacaoArquivo::Windows1252)
    AcrescentaWindows1252(A.Buffer, Texto);
  else
    A.Buffer.append(Texto);
  // Spilling at 65536 bytes keeps a large file from being held whole in memory.
  if (A.Buffer.size() >= (1u << 16)) Descarrega(A);
}

void TGravacaoArquivos::Descarrega(TArquivo& A) {
  if (!A.Buffer.empty() && std::fwrite(A.Buffer.data(), 1, A.Buffer.size(), A.Saida) != A.Buffer.size())
    FalhaArquivo(A.Final, "gravar");
  A.Buffer.clear();
}

void TGravacaoArquivos::Conclui() {
  for (TArquivo& A : FArquivos) {
    Descarrega(A);
    const int Fechou = std::fclose(A.Saida);
    // Cleared before the result is tested, so that the destructor does not close the same stream
    // twice when this raises.
    A.Saida = nullptr;
    if (Fechou != 0) FalhaArquivo(A.Final, "gravar");
  }
  // Renaming waits until every file is flushed and closed, so a write error in the last one leaves
  // all final names untouched.
  for (TArquivo& A : FArquivos) {
    std::error_code Erro;
    std::filesystem::rename(A.Temporario, A.Final, Erro);
    if (Erro) throw std::runtime_error("Não foi possível gravar o arquivo " + A.Final.string() + ": " + Erro.message());
  }
  FConcluido = true;
}
