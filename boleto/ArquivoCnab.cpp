#include "boleto/ArquivoCnab.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "boleto/Boleto.h"
#include "fiscal/core/Auxiliar.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"

namespace {

// Every line of every entry holds a record.
void ConfereLinhas(const std::vector<std::string>& Remessa) {
  int Linha = 0;
  for (const std::string& Entrada : Remessa) {
    size_t Inicio = 0;
    for (;;) {
      const size_t Fim = Entrada.find("\r\n", Inicio);
      ++Linha;
      if ((Fim == std::string::npos ? Entrada.size() : Fim) == Inicio)
        throw EVEZuException("A linha " + std::to_string(Linha) +
                             " da remessa está vazia: o leiaute do banco não montou o registro.");
      if (Fim == std::string::npos) break;
      Inicio = Fim + 2;
    }
  }
}

// Bytes gathered before they are handed to the file.
constexpr size_t TamanhoBloco = 1 << 16;

// The entries through one buffer into the new file, each converted as it goes.
void Grava(const std::string& Caminho, const std::vector<std::string>& Remessa, bool SemAcentos) {
  ConfereLinhas(Remessa);
  // "x": the file must be new.
  const std::unique_ptr<FILE, int (*)(FILE*)> Arquivo(std::fopen(Caminho.c_str(), "wbx"),
                                                      &std::fclose);
  if (!Arquivo) throw EInOutError("Não foi possível criar o arquivo de remessa " + Caminho);
  std::string Bloco;
  Bloco.reserve(TamanhoBloco + 1024);
  const auto Entrega = [&] {
    if (std::fwrite(Bloco.data(), 1, Bloco.size(), Arquivo.get()) != Bloco.size())
      throw EInOutError("Não foi possível gravar o arquivo de remessa " + Caminho);
    Bloco.clear();
  };
  for (const std::string& Entrada : Remessa) {
    if (SemAcentos)
      AcrescentaWindows1252(Bloco, RetiraAcentos(Entrada));
    else
      AcrescentaWindows1252(Bloco, Entrada);
    Bloco += "\r\n";
    if (Bloco.size() >= TamanhoBloco) Entrega();
  }
  Entrega();
  if (std::fflush(Arquivo.get()) != 0)
    throw EInOutError("Não foi possível gravar o arquivo de remessa " + Caminho);
}

}  // namespace

void GravaArquivoRemessa(const std::string& Caminho, const std::vector<std::string>& Remessa) {
  Grava(Caminho, Remessa, false);
}

void GravaArquivoRemessa(const TVEZuBoleto& Boleto, const std::string& Caminho,
                         const std::vector<std::string>& Remessa) {
  Grava(Caminho, Remessa, Boleto.RemoveAcentosArqRemessa);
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
