/*
 * Reads one XML field value as text, as an integer or as a floating number, whatever type it was
 * stored with. Each conversion applies its own visitor to FValor and leaves the stored value
 * unchanged, so a new alternative of the variant has to be handled in all three. An absent value
 * gives the empty text or 0, while stored text is trimmed and parsed for the numeric forms.
 */
#include "fiscal/core/ValorXml.h"

#include <charconv>
#include <cmath>

#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

std::string TValorXml::Texto() const {
  struct TVisitante {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& T) const { return T; }
    std::string operator()(int64_t I) const { return std::to_string(I); }
    std::string operator()(double D) const {
      char Buf[32];
      // The shortest form of a double takes at most 24 characters, so Buf is large enough. No
      // terminating zero is written; R.ptr marks the end.
      const auto R = std::to_chars(Buf, Buf + sizeof Buf, D);
      return std::string(Buf, R.ptr);
    }
    std::string operator()(Currency C) const { return SemZerosAoFim(C.ParaTexto()); }
    std::string operator()(const TDecimal& D) const { return SemZerosAoFim(D.ParaTexto()); }
    std::string operator()(bool B) const { return B ? "True" : "False"; }
    // "2.5000" as "2.5", "3.0" as "3".
    static std::string SemZerosAoFim(std::string T) {
      // Without a point the zeros count: "100" must not become "1".
      if (T.find('.') == std::string::npos) return T;
      T.erase(T.find_last_not_of('0') + 1);
      if (T.back() == '.') T.pop_back();
      return T;
    }
  };
  return std::visit(TVisitante{}, FValor);
}

int64_t TValorXml::Inteiro() const {
  struct TVisitante {
    int64_t operator()(std::monostate) const { return 0; }
    int64_t operator()(const std::string& T) const { return LeInteiro64(Utf8::Apara(T)); }
    int64_t operator()(int64_t I) const { return I; }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    int64_t operator()(double D) const { return std::llround(D); }
    int64_t operator()(Currency C) const { return std::llround(static_cast<double>(C.ParaReal())); }
    int64_t operator()(const TDecimal& D) const { return D.ComEscala(0).Unidades(); }
    int64_t operator()(bool B) const { return B ? 1 : 0; }
  };
  return std::visit(TVisitante{}, FValor);
}

double TValorXml::Real() const {
  struct TVisitante {
    double operator()(std::monostate) const { return 0; }
    double operator()(const std::string& T) const {
      return static_cast<double>(LeReal(Utf8::Apara(T)));
    }
    double operator()(int64_t I) const { return static_cast<double>(I); }
    double operator()(double D) const { return D; }
    double operator()(Currency C) const { return static_cast<double>(C.ParaReal()); }
    double operator()(const TDecimal& D) const { return static_cast<double>(D.ParaReal()); }
    double operator()(bool B) const { return B ? 1 : 0; }
  };
  return std::visit(TVisitante{}, FValor);
}
