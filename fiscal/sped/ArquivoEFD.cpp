#include "fiscal/sped/ArquivoEFD.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

namespace {

constexpr char DelimitadorCaminho = '/';

[[noreturn]] void FalhaArquivoEFD(const std::string& Acao, const std::string& Nome) {
  throw std::system_error(errno, std::generic_category(),
                          "Não foi possível " + Acao + " o arquivo \"" + Nome + "\"");
}

}  // namespace

TArquivoEFD::TArquivoEFD() : FPath(PastaDoPrograma()) {}

void TArquivoEFD::AtribuiPath(const std::string& Valor) {
  FPath = Utf8::Apara(Valor);
  if (!FPath.empty() && FPath.back() != DelimitadorCaminho) FPath += DelimitadorCaminho;
}

void TArquivoEFD::AtribuiArquivo(const std::string& Valor) {
  const size_t Barra = Valor.rfind(DelimitadorCaminho);
  if (Barra == std::string::npos) {
    FArquivo = Valor;
    return;
  }
  FArquivo = Valor.substr(Barra + 1);
  AtribuiPath(Valor.substr(0, Barra + 1));
}

bool TArquivoEFD::Informado() const {
  return !Utf8::Apara(FPath).empty() && !Utf8::Apara(FArquivo).empty();
}

const std::string& TArquivoEFD::CriaTemporario() {
  Descarta();
  for (int N = 0;; ++N) {
    const std::string Caminho = FPath + "." + FArquivo + "." + std::to_string(getpid()) + "-" +
                                std::to_string(N) + ".tmp";
    const int Descritor = open(Caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Descritor >= 0) {
      close(Descritor);
      return FTemporario = Caminho;
    }
    if (errno != EEXIST) FalhaArquivoEFD("criar", Caminho);
  }
}

void TArquivoEFD::Conclui() {
  if (FTemporario.empty()) return;
  const std::string Final = NomeCompleto();
  if (std::rename(FTemporario.c_str(), Final.c_str()) != 0) FalhaArquivoEFD("gravar", Final);
  FTemporario.clear();
}

void TArquivoEFD::Descarta() {
  if (FTemporario.empty()) return;
  std::remove(FTemporario.c_str());
  FTemporario.clear();
}
