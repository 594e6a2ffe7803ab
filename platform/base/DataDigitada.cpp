/*
 * Reads dates typed by a user, with an optional time, by moving one position through the text from
 * left to right. The strict entry points return nullopt for a text that does not fit; the
 * TextoPara functions also take dots as date separators and return 0 instead.
 */
#include "platform/base/DataDigitada.h"

#include <algorithm>
#include <string>

namespace {

// Reads "dd/mm/yy[yy][ hh:nn[:ss[.zzz]]]" the way the date edits write it.
class TLeitorData {
public:
  explicit TLeitorData(std::string_view Texto) : FTexto(Texto) {}

  std::optional<TDateTime> Le(bool ComHora) {
    int Dia = 0, Mes = 0, Ano = 0, DigitosAno = 0;
    if (!Numero(Dia) || !Caractere('/') || !Numero(Mes)) return std::nullopt;
    if (Caractere('/')) {
      if (!Numero(Ano, &DigitosAno)) return std::nullopt;
      // The count of digits decides, not the value: "05" gets a century, "0005" stays year 5.
      if (DigitosAno <= 2) Ano = SeculoDe(Ano);
    } else {
      // Day and month alone, as in "5/3", mean the current year.
      Ano = DecodeDate(Date()).Ano;
    }
    TDateTime Data = 0;
    if (!TryEncodeDate(Ano, Mes, Dia, Data)) return std::nullopt;
    Brancos();
    if (ComHora && FPos < FTexto.size()) {
      const auto Hora = LeHora();
      if (!Hora) return std::nullopt;
      Data += *Hora;
      Brancos();
    }
    // Whatever is left over refuses the whole text, including a time when ComHora is false.
    if (FPos != FTexto.size()) return std::nullopt;
    return Data;
  }

private:
  std::optional<TDateTime> LeHora() {
    int Hora = 0, Minuto = 0, Segundo = 0, Milissegundo = 0;
    if (!Numero(Hora) || !Caractere(':') || !Numero(Minuto)) return std::nullopt;
    if (Caractere(':')) {
      if (!Numero(Segundo)) return std::nullopt;
      if (Caractere('.') && !Numero(Milissegundo)) return std::nullopt;
    }
    if (Hora > 23 || Minuto > 59 || Segundo > 59 || Milissegundo > 999) return std::nullopt;
    return EncodeTime(Hora, Minuto, Segundo, Milissegundo);
  }

  // Two-digit years fall from 50 years before the current year to 49 after it.
  static int SeculoDe(int Ano) {
    const int Base = DecodeDate(Date()).Ano - 50;
    Ano += Base / 100 * 100;
    return Ano < Base ? Ano + 100 : Ano;
  }

  void Brancos() {
    while (FPos < FTexto.size() && FTexto[FPos] == ' ') ++FPos;
  }

  // Skips blanks, then consumes C only if it is there, so a false result also serves to test for
  // an optional part.
  bool Caractere(char C) {
    Brancos();
    if (FPos >= FTexto.size() || FTexto[FPos] != C) return false;
    ++FPos;
    return true;
  }

  // One to four digits.
  bool Numero(int& Valor, int* Digitos = nullptr) {
    Brancos();
    int N = 0;
    Valor = 0;
    // A fifth digit stays unread and makes the next step fail.
    while (N < 4 && FPos < FTexto.size() && FTexto[FPos] >= '0' && FTexto[FPos] <= '9')
      Valor = Valor * 10 + (FTexto[FPos++] - '0'), ++N;
    if (Digitos) *Digitos = N;
    return N > 0;
  }

  std::string_view FTexto;
  size_t FPos = 0;
};

// The result 0 stands for unreadable text and for dates before day zero alike. ComBarras must
// outlive the reader, which keeps only a view of it.
TDateTime LeDataOuNula(std::string_view Texto, bool ComHora) {
  std::string ComBarras(Texto);
  std::replace(ComBarras.begin(), ComBarras.end(), '.', '/');
  const auto Data = TLeitorData(ComBarras).Le(ComHora);
  return Data && *Data >= 0 ? *Data : 0;
}

}  // namespace

std::optional<TDateTime> LeDataDigitada(std::string_view Texto, bool ComHora) {
  return TLeitorData(Texto).Le(ComHora);
}

bool EhDataValida(std::string_view Texto) { return LeDataDigitada(Texto, false).has_value(); }

TDateTime TextoParaData(std::string_view Texto) { return LeDataOuNula(Texto, false); }

TDateTime TextoParaDataHora(std::string_view Texto) { return LeDataOuNula(Texto, true); }
