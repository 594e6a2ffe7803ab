#pragma once
// What the ABRASF readers share: a read value as a number or a text, a
// child read by its code, and a replacement that ignores case.
#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>
#include <variant>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe::LeituraABRASF {

inline double ComoDouble(const TValorCampoXml& Valor) {
  return std::visit(
      [](const auto& V) -> double {
        using T = std::decay_t<decltype(V)>;
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>)
          return 0;
        else if constexpr (std::is_same_v<T, TDataHoraCampoXml>)
          return V.Valor;
        else
          return static_cast<double>(V);
      },
      Valor);
}

inline std::string ComoTexto(const TValorCampoXml& Valor) {
  const std::string* T = std::get_if<std::string>(&Valor);
  return T ? *T : std::string();
}

inline void TrocaSemCaixa(std::string& Texto, const std::string& De, const std::string& Para) {
  if (De.empty()) return;
  const auto Minusculo = [](std::string T) {
    std::transform(T.begin(), T.end(), T.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return T;
  };
  const std::string Chave = Minusculo(De);
  std::string Base = Minusculo(Texto);
  for (size_t P = Base.find(Chave); P != std::string::npos; P = Base.find(Chave, P + Para.size())) {
    Texto.replace(P, De.size(), Para);
    Base.replace(P, De.size(), Para);
  }
}

// A child of the element read by the code; a missing one reads as empty.
inline TValorCampoXml Conteudo(const TVEZuXmlReader& Leitor, TElementoXml No, const char* Nome,
                               TipoCampoXml Codigo) {
  return Leitor.LeConteudo(No ? No.FilhoLocal(Nome) : TElementoXml(), Codigo);
}

inline std::string TextoDe(const TVEZuXmlReader& Leitor, TElementoXml No, const char* Nome) {
  return ComoTexto(Conteudo(Leitor, No, Nome, tcxTexto));
}

inline double NumeroDe(const TVEZuXmlReader& Leitor, TElementoXml No, const char* Nome,
                       TipoCampoXml Codigo) {
  return ComoDouble(Conteudo(Leitor, No, Nome, Codigo));
}

}  // namespace NFSe::LeituraABRASF
