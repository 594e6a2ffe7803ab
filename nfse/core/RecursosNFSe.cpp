/*
 * Supplies text tables and service descriptions, preferring a file's content and falling back to
 * the resource built into the program. Parsed service tables are kept for the life of the process,
 * one per file path, and shared by all callers under a lock.
 */
#include "nfse/core/RecursosNFSe.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "fiscal/core/TabelaServicos.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

const std::pair<std::string_view, std::string_view> Recursos[] = {
#include "RecursosNFSe.inc"
};

std::vector<std::string> SeparaLinhas(const std::string& Texto) {
  std::vector<std::string> R;
  std::istringstream Fluxo(Texto);
  std::string Linha;
  while (std::getline(Fluxo, Linha)) {
    // getline removes only the line feed, so files with CRLF endings would keep a carriage return
    // on each line.
    if (Linha.ends_with('\r')) Linha.pop_back();
    R.push_back(Linha);
  }
  return R;
}

std::string LeTexto(const std::string& Arquivo, std::string_view Recurso) {
  std::string Texto;
  if (!Arquivo.empty() && std::filesystem::is_regular_file(Arquivo)) {
    std::ifstream Entrada(Arquivo, std::ios::binary);
    std::stringstream Conteudo;
    Conteudo << Entrada.rdbuf();
    Texto = Conteudo.str();
  }
  // A missing, unreadable or empty file ends up here, so the built-in resource stands in without
  // an error.
  if (Texto.empty()) return std::string(RecursoNFSe(Recurso));
  return Utf8::Valido(Texto) ? Texto : Windows1252ParaUtf8(Texto);
}

}  // namespace

std::vector<std::string> LinhasTabela(const std::string& Arquivo, std::string_view Recurso) {
  return SeparaLinhas(LeTexto(Arquivo, Recurso));
}

const TTabelaServicos& TabelaServicos(const std::string& Arquivo) {
  static std::mutex Trava;
  static std::map<std::string, std::unique_ptr<TTabelaServicos>, std::less<>> Lidas;
  const std::lock_guard Guarda(Trava);
  // The lock covers the loading too, so concurrent callers don't read the same file twice. Entries
  // are never removed, which keeps the returned reference valid; later changes to a file already
  // loaded aren't seen.
  std::unique_ptr<TTabelaServicos>& Tabela = Lidas[Arquivo];
  if (!Tabela) {
    Tabela = std::make_unique<TTabelaServicos>();
    Tabela->Carrega(LinhasTabela(Arquivo, "TabServicos"));
  }
  return *Tabela;
}

std::string_view RecursoNFSe(std::string_view Nome) {
  // Letter case is ignored and the first match wins; an unknown name gives an empty view.
  for (const auto& [N, Texto] : Recursos)
    if (Utf8::IguaisSemCaixa(N, Nome)) return Texto;
  return {};
}

std::string BuscaDescricaoServico(std::string_view Codigo, bool TabServicosExt,
                                  const std::string& IniTabServicos) {
  std::string Secao;
  // Only digits form the section name: "14.01" looks up "1401". A code without digits gives an
  // empty description.
  for (char C : Codigo)
    if (C >= '0' && C <= '9') Secao += C;
  if (Secao.empty()) return {};
  return TabelaServicos(TabServicosExt ? IniTabServicos : "").LeTexto(Secao, "Descricao");
}

}  // namespace NFSe
