/*
 * Supports the editing and transfer of a document template's text. ColunasDoSelect supplies the
 * names that ConfereFormulas accepts inside the double brackets, TrechosFormulas and
 * InicioRecolore find the ranges to colour, and the last two functions turn line breaks into
 * markers and back. No state is kept between calls, and positions count characters of the UTF-32
 * text, not UTF-8 bytes.
 */
#include "forms/cadastros/CadConfiguracaoDocumentosRegras.h"

#include <algorithm>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/LibConfiguracaoTexto.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesSql.h"

namespace RegrasConfiguracaoDocumentos {

namespace {

constexpr const char* MarcaCr = "{{CR}}";
constexpr const char* MarcaLf = "{{LF}}";

size_t Procura(const std::u32string& Texto, const char32_t* Marca, size_t Desde) {
  return Desde > Texto.size() ? std::u32string::npos : Texto.find(Marca, Desde);
}

std::string Troca(std::string Texto, const std::string& De, const std::string& Para) {
  // The search resumes after the inserted text, so a replacement that itself contained De would
  // not be replaced again.
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

}  // namespace

std::vector<std::string> ColunasDoSelect(const std::string& Sql) {
  std::vector<std::string> Expressoes, Nomes;
  if (!Utf8::Apara(Sql).empty()) ListaCamposSelect(Utf8::Maiusculas(Sql), Expressoes, Nomes);
  for (std::string& Nome : Nomes) Nome = Utf8::Maiusculas(Utf8::Apara(Nome));
  std::sort(Nomes.begin(), Nomes.end());
  return Nomes;
}

TErroFormula ConfereFormulas(const std::u32string& Texto, const std::vector<std::string>& Nomes) {
  const TKvInterpretador Interpretador;
  for (size_t Abre = Procura(Texto, U"[[", 0); Abre != std::u32string::npos;) {
    const size_t Fecha = Procura(Texto, U"]]", Abre + 2);
    if (Fecha == std::u32string::npos) return {static_cast<int>(Abre), false};
    // In "a[[]]" Abre is 1 and Fecha is 3, so the result is {1, true}.
    if (Fecha == Abre + 2) return {static_cast<int>(Abre), true};
    const std::string Formula = Utf8::DeUtf32(Texto.substr(Abre + 2, Fecha - Abre - 2));
    bool Valida = false;
    // A formula that makes the interpreter throw a std::exception leaves Valida false, so it is
    // reported like one with an unknown name.
    try {
      Valida = Interpretador.ValidaIdentificadores(Formula, [&Nomes](const std::string& Nome) {
        return std::find(Nomes.begin(), Nomes.end(), Utf8::Maiusculas(Utf8::Apara(Nome))) != Nomes.end();
      });
    } catch (const std::exception&) {
    }
    if (!Valida) return {static_cast<int>(Abre), false};
    Abre = Procura(Texto, U"[[", Fecha + 2);
  }
  return {};
}

std::vector<std::pair<int, int>> TrechosFormulas(const std::u32string& Texto, int Inicio) {
  std::vector<std::pair<int, int>> Trechos;
  for (size_t Abre = Procura(Texto, U"[[", static_cast<size_t>(Inicio)); Abre != std::u32string::npos;) {
    const size_t Fecha = Procura(Texto, U"]]", Abre + 2);
    // In "ab[[X]]c" the marks are at 2 and 5, so Fim is 7 and the run is {2, 5}.
    const size_t Fim = Fecha == std::u32string::npos ? Texto.size() : Fecha + 2;
    Trechos.emplace_back(static_cast<int>(Abre), static_cast<int>(Fim - Abre));
    Abre = Procura(Texto, U"[[", Fim);
  }
  return Trechos;
}

int InicioRecolore(const std::u32string& Texto, int Caret) {
  const size_t Ate = static_cast<size_t>(std::clamp(Caret, 0, static_cast<int>(Texto.size())));
  // Ate - 2 is the last start at which both brackets lie before the caret. In "x[[A" caret 4 gives
  // 1, while caret 2, between the brackets, falls through to the line start.
  const size_t Abre = Ate < 2 ? std::u32string::npos : Texto.rfind(U"[[", Ate - 2);
  if (Abre != std::u32string::npos) return static_cast<int>(Abre);
  const size_t Linha = Ate == 0 ? std::u32string::npos : Texto.find_last_of(U"\r\n", Ate - 1);
  return Linha == std::u32string::npos ? 0 : static_cast<int>(Linha + 1);
}

std::string QuebrasParaMarcas(const std::string& Texto) {
  // A marker already present would come back from MarcasParaQuebras as a line break, so the text
  // is refused before anything is replaced.
  if (Texto.find(MarcaCr) != std::string::npos || Texto.find(MarcaLf) != std::string::npos)
    throw EConfiguracaoTexto(std::string("O texto do documento não pode conter ") + MarcaCr + " nem " + MarcaLf + ".");
  return Troca(Troca(Texto, "\r", MarcaCr), "\n", MarcaLf);
}

std::string MarcasParaQuebras(const std::string& Texto) { return Troca(Troca(Texto, MarcaCr, "\r"), MarcaLf, "\n"); }

}  // namespace RegrasConfiguracaoDocumentos
