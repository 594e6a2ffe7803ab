#include "Lib/controls/CLibCadConfigPadraoForms.h"

#include "platform/base/Texto.h"

namespace {

std::u32string Apara(std::u32string_view Texto) { return Utf8::ParaUtf32(Utf8::Apara(Utf8::DeUtf32(Texto))); }

}  // namespace

std::string JustificaLinha(std::string_view Linha, uint16_t Largura) {
  std::u32string L = Utf8::ParaUtf32(Utf8::Apara(Linha));
  std::vector<size_t> Vaos;
  for (size_t I = 0; I < L.size(); ++I)
    if (L[I] == U' ') Vaos.push_back(I);
  const long G = static_cast<long>(Vaos.size());
  const long Faltam = static_cast<long>(Largura) - static_cast<long>(L.size());
  if (G == 0 || Faltam <= 0) return Utf8::DeUtf32(L);
  // From the last gap backwards, so that the earlier positions stay valid.
  for (long I = G - 1; I >= 0; --I) {
    long Mais = 0;
    if (G < Faltam) Mais = Faltam / G + (I >= G - Faltam % G ? 1 : 0);
    else Mais = I < Faltam ? 1 : 0;
    L.insert(Vaos[I], static_cast<size_t>(Mais), U' ');
  }
  return Utf8::DeUtf32(L);
}

std::vector<std::string> QuebraTextoEmLinhas(std::string_view Texto, uint16_t Largura) {
  std::vector<std::string> Linhas;
  if (Largura == 0) return Linhas;
  std::u32string Resto = Utf8::ParaUtf32(Utf8::Apara(Texto));
  while (!Resto.empty()) {
    std::u32string Paragrafo;
    const size_t Quebra = Resto.find_first_of(U"\r\n");
    if (Quebra == std::u32string::npos) {
      Paragrafo = Resto;
      Resto.clear();
    } else {
      Paragrafo = Resto.substr(0, Quebra);
      const size_t Depois = Quebra + (Resto.compare(Quebra, 2, U"\r\n") == 0 ? 2 : 1);
      Resto = Apara(std::u32string_view(Resto).substr(Depois));
    }
    while (!Apara(Paragrafo).empty()) {
      if (Paragrafo.size() <= Largura) {
        Linhas.push_back(Utf8::Apara(Utf8::DeUtf32(Paragrafo)));
        break;
      }
      const std::u32string Inicio = Paragrafo.substr(0, Largura + 1u);
      const size_t Branco = Inicio.rfind(U' ');
      if (Inicio.back() == U' ') {
        Linhas.push_back(Utf8::DeUtf32(Inicio));
        Paragrafo = Apara(std::u32string_view(Paragrafo).substr(Inicio.size()));
      } else if (Branco != std::u32string::npos) {
        Linhas.push_back(JustificaLinha(Utf8::DeUtf32(Inicio.substr(0, Branco)), Largura));
        Paragrafo = Apara(std::u32string_view(Paragrafo).substr(Branco + 1));
      } else {
        Linhas.push_back(Utf8::DeUtf32(Inicio.substr(0, Largura)));
        Paragrafo = Paragrafo.substr(Largura);
      }
    }
  }
  return Linhas;
}
