#include "boleto/ArquivoCnab.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"

void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa) {
  // "x": the file must be new.
  const std::unique_ptr<FILE, int (*)(FILE*)> Arquivo(std::fopen(Caminho.c_str(), "wbx"),
                                                      &std::fclose);
  if (!Arquivo) throw EInOutError("Não foi possível criar o arquivo de remessa " + Caminho);
  std::string Conteudo;
  for (const std::string& Entrada : Remessa) Conteudo += Utf8ParaWindows1252(Entrada) + "\r\n";
  if (std::fwrite(Conteudo.data(), 1, Conteudo.size(), Arquivo.get()) != Conteudo.size() ||
      std::fflush(Arquivo.get()) != 0)
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + Caminho);
}

std::vector<std::string> LeArquivoRetorno(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  if (!Arquivo) throw EInOutError("Não foi possível ler o arquivo de retorno " + Caminho);
  const std::string Conteudo{std::istreambuf_iterator<char>(Arquivo),
                             std::istreambuf_iterator<char>()};
  std::vector<std::string> Linhas;
  for (size_t Inicio = 0; Inicio < Conteudo.size();) {
    size_t Fim = Conteudo.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Conteudo.size();
    std::string Linha = Conteudo.substr(Inicio, Fim - Inicio);
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    Linhas.push_back(Windows1252ParaUtf8(Linha));
    Inicio = Fim + 1;
  }
  return Linhas;
}
