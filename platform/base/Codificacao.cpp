#include "platform/base/Codificacao.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "platform/base/Texto.h"

namespace {

// Converts with iconv; a character the target cannot hold becomes "?".
std::string Converte(std::string_view Texto, const char* De, const char* Para) {
  iconv_t Conversor = iconv_open(Para, De);
  if (Conversor == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("Conversão de texto indisponível: ") + De + " -> " + Para);
  std::string Saida;
  Saida.resize(Texto.size() * 4 + 16);
  char* Entrada = const_cast<char*>(Texto.data());
  size_t RestaEntrada = Texto.size();
  char* Destino = Saida.data();
  size_t RestaSaida = Saida.size();
  while (RestaEntrada > 0) {
    if (iconv(Conversor, &Entrada, &RestaEntrada, &Destino, &RestaSaida) != static_cast<size_t>(-1))
      break;
    if (errno == E2BIG) {
      const size_t Usado = Destino - Saida.data();
      Saida.resize(Saida.size() * 2);
      Destino = Saida.data() + Usado;
      RestaSaida = Saida.size() - Usado;
      continue;
    }
    // EILSEQ or EINVAL: skip one input character and write "?".
    size_t Pulo = 1;
    if (std::string_view(De) == "UTF-8") {
      const std::string Um = Utf8::Copia(std::string_view(Entrada, RestaEntrada), 0, 1);
      Pulo = Um.empty() ? 1 : Um.size();
    }
    Entrada += Pulo;
    RestaEntrada -= Pulo;
    if (RestaSaida < 4) {
      const size_t Usado = Destino - Saida.data();
      Saida.resize(Saida.size() * 2);
      Destino = Saida.data() + Usado;
      RestaSaida = Saida.size() - Usado;
    }
    *Destino++ = '?';
    --RestaSaida;
  }
  iconv_close(Conversor);
  Saida.resize(Destino - Saida.data());
  return Saida;
}

}  // namespace

std::string Utf8ParaWindows1252(std::string_view Texto) { return Converte(Texto, "UTF-8", "WINDOWS-1252"); }
std::string Windows1252ParaUtf8(std::string_view Texto) { return Converte(Texto, "WINDOWS-1252", "UTF-8"); }
std::string Utf8ParaLatin1(std::string_view Texto) { return Converte(Texto, "UTF-8", "ISO-8859-1"); }
std::string Latin1ParaUtf8(std::string_view Texto) { return Converte(Texto, "ISO-8859-1", "UTF-8"); }
