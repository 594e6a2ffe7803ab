// The built-in functions of the formula language.
#include "Lib/controls/KvInterpretadorInterno.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"

namespace KvFormula {

namespace {

// trunc(x) of a number text, kept within an int.
int Trunca(const std::string& Numero) {
  // Drops the fraction toward zero, so 7.9 gives 7 and -7.9 gives -7. The lower bound is INT_MIN +
  // 1, which lets every result be negated without overflow.
  const long double V = std::trunc(Real(Numero));
  return static_cast<int>(std::clamp<long double>(V, INT_MIN + 1, INT_MAX));
}

// An integer text (trimmed, blank 0); anything else is a conversion error.
int Inteiro(const std::string& Texto) {
  // Used where a fraction is an error: Trunca takes 2.5 as 2, while this conversion refuses it.
  // Values beyond an int are clamped, not refused.
  return static_cast<int>(std::clamp<int64_t>(StrToInteiro(Texto), INT_MIN + 1, INT_MAX));
}

// The fill character of the PAD functions: the first one of the text, or a space when the text is
// empty. Decoding to UTF-32 first makes an accented letter count as one character instead of its
// first byte.
char32_t Preenchimento(const std::string& Texto) {
  const std::u32string T = Utf8::ParaUtf32(Texto);
  return T.empty() ? U' ' : T[0];
}

// Zero is accepted and only values below it are refused. The flag chooses between plain number
// words and currency words, the one difference between EXTENSO and EXTENSOMOEDA.
std::string EmExtenso(const std::string& Numero, bool PalavrasMoeda) {
  const long double Valor = Real(Numero);
  if (Valor < 0) throw EConvertError("'" + Numero + "' não é um valor válido para extenso");
  return Aspas(Extenso(PalavrasMoeda, Valor));
}

// Blanks count as zeros, so "12 4" reaches Digito7 as 1204. Any other character that is not a
// digit stops the scan; it is encoded again as UTF-8 so that the message shows the whole
// character.
std::string Digito7DoTexto(const std::string& Texto) {
  std::string Digitos;
  for (char32_t C : Utf8::ParaUtf32(Texto)) {
    if (C != U' ' && !EhDigito(C)) {
      std::string Caractere;
      Utf8::Acrescenta(Caractere, C);
      throw EConvertError("'" + Caractere + "' não é um valor inteiro válido");
    }
    Digitos += C == U' ' ? '0' : static_cast<char>(C);
  }
  return Numero(Digito7(Digitos));
}

// The code is taken as a Windows-1252 byte and then stored as UTF-8: 233 gives "é", which occupies
// two bytes in the result. A fractional code is a conversion error, because the text must be an
// integer.
std::string Chr(const std::string& Numero) {
  const int64_t Codigo = StrToInteiro(Numero);
  if (Codigo < 0 || Codigo > 256) Falha("Valor inválido para Chr()");
  // The 8-bit character: 256 wraps to 0.
  return Aspas(Windows1252ParaUtf8(std::string(1, static_cast<char>(Codigo & 0xFF))));
}

// The reverse of Chr for the first character: "é" gives 233. One whole character is cut before the
// conversion to Windows-1252, and the unsigned cast keeps codes above 127 from turning negative
// where char is signed.
std::string Asc(const std::string& Texto) {
  if (Texto.empty()) Falha("Tamanho inválido em Asc()");
  return Numero(static_cast<unsigned char>(Utf8ParaWindows1252(Utf8::Copia(Texto, 0, 1))[0]));
}

// Lines count from 1, and a number outside the wrapped text gives the empty text instead of an
// error. The width is clamped before the cast to 16 bits, since 65537 would otherwise wrap to 1.
std::string LinhaJustificada(const TLista& A) {
  const int Largura = std::clamp(Inteiro(A[1]), 0, 65535);
  const std::vector<std::string> Linhas = QuebraTextoEmLinhas(A[0], static_cast<uint16_t>(Largura));
  const int Linha = Inteiro(A[2]);
  return Aspas(Linha >= 1 && Linha <= static_cast<int>(Linhas.size()) ? Linhas[Linha - 1] : "");
}

// The remainder takes the sign of the dividend, so -7 and 3 give -1. A divisor of -1 is answered
// as 0 without dividing, because the lowest 64-bit integer overflows in that division.
std::string Mod(const TLista& A) {
  const int64_t Dividendo = StrToInteiro(A[0]), Divisor = StrToInteiro(A[1]);
  if (Divisor == 0) throw std::domain_error("Divisão por zero.");
  return Numero(Divisor == -1 ? 0 : static_cast<long double>(Dividendo % Divisor));
}

// The result carries no quotes, unlike that of FORMATDATETIME: the day of 05/03/2024 comes back as
// the bare text 05.
std::string Data(const char* Formato, const std::string& Texto) { return FormatDateTime(Formato, TextoParaData(Texto)); }

// One row per function, found by its upper-case name. The length of the parameter string fixes how
// many arguments a call must have, and each letter selects the evaluation done in AvaliaArgumento.
// The work of a row must return a finished formula value, so texts go through Aspas and numbers
// through Numero. Arguments are evaluated before the row runs, which means that IF receives both
// branches already computed and merely picks one.
const TFuncao Funcoes[] = {
    {"REPLICATE", "TN", "Replicate()", "Replicate()",
     [](const TLista& A) { return Aspas(Replicate(A[0], Trunca(A[1]))); }},
    {"IF", "LVV", "If()", "If()", [](const TLista& A) { return EhVerdadeiro(A[0]) ? A[1] : A[2]; }},
    {"TRIMLEFT", "Q", "TrimLeft()", "TrimLeft()", [](const TLista& A) { return Aspas(Utf8::AparaEsquerda(A[0])); }},
    {"TRIMRIGHT", "Q", "TrimRight()", "TrimRight()", [](const TLista& A) { return Aspas(Utf8::AparaDireita(A[0])); }},
    {"TRIM", "Q", "Trim()", "Trim()", [](const TLista& A) { return Aspas(Utf8::Apara(A[0])); }},
    {"LENGTH", "T", "Length()", "Length()",
     [](const TLista& A) { return Numero(static_cast<long double>(Utf8::Tamanho(A[0]))); }},
    {"LEFT", "TN", "Left()", "Left()", [](const TLista& A) { return Aspas(Left(A[0], Trunca(A[1]))); }},
    {"RIGHT", "TN", "Right()", "Right()", [](const TLista& A) { return Aspas(Right(A[0], Trunca(A[1]))); }},
    {"SUBSTR", "TNN", "SubStr()", "SubStr()",
     [](const TLista& A) {
       // The count is truncated first, so 2.9 takes two characters and -0.5 becomes 0. A negative
       // count gives the empty text without calling SubStr.
       const int Quantidade = Trunca(A[2]);
       return Aspas(Quantidade < 0 ? "" : SubStr(A[0], Trunca(A[1]), Quantidade));
     }},
    {"STRTRANSFORM", "TTT", "StrTransform()", "StrTransform()",
     [](const TLista& A) { return Aspas(StrTransform(A[0], A[1], A[2])); }},
    {"STRZERO", "NNN", "StrZero()", "StrZero()",
     [](const TLista& A) { return Aspas(StrZero(Inteiro(A[1]), Inteiro(A[2]), Real(A[0]))); }},
    {"POS", "TT", "Pos()", "Pos()", [](const TLista& A) { return Numero(PosicaoTexto(A[0], A[1], U'?')); }},
    {"STRCURRENCY", "N", "StrCurrency()", "StrCurrency()",
     [](const TLista& A) { return Aspas(Utf8::Apara(StrCurrency(16, true, Real(A[0])))); }},
    {"ARREDONDAACIMA", "NNN", "ArredondaAcima()", "ArredondaAcima()",
     [](const TLista& A) { return Numero(ArredondaAcima(Real(A[0]), Real(A[1]), Real(A[2]))); }},
    {"ARREDONDAABAIXO", "NNN", "ArredondaAbaixo()", "ArredondaAbaixo()",
     [](const TLista& A) { return Numero(ArredondaAbaixo(Real(A[0]), Real(A[1]), Real(A[2]))); }},
    {"STR", "NNN", "Str()", "Str()",
     [](const TLista& A) { return Aspas(Str(Inteiro(A[1]), Inteiro(A[2]), false, Real(A[0]))); }},
    {"VAL", "T", "Val()", "Val()", [](const TLista& A) { return Numero(Real(A[0])); }},
    {"INT", "N", "Int()", "Int()", [](const TLista& A) { return Numero(std::trunc(Real(A[0]))); }},
    {"FRAC", "N", "Frac()", "Frac()",
     [](const TLista& A) {
       // The sign stays with the fraction: -3.75 minus its truncated -3 leaves -0.75.
       const long double V = Real(A[0]);
       return Numero(V - std::trunc(V));
     }},
    {"ROUND", "NN", "Round()", "Round()", [](const TLista& A) { return Numero(Arredonda(Inteiro(A[1]), Real(A[0]))); }},
    {"MOD", "NN", "Mod()", "Mod()", Mod},
    {"MAX", "NN", "Max()", "Max()",
     [](const TLista& A) { return Numero(std::max<long double>(Real(A[0]), StrToInteiro(A[1]))); }},
    {"MIN", "NN", "Min()", "Min()",
     [](const TLista& A) { return Numero(std::min<long double>(Real(A[0]), StrToInteiro(A[1]))); }},
    {"ABS", "N", "Abs()", "Abs()", [](const TLista& A) { return Numero(std::fabs(Real(A[0]))); }},
    {"EXTENSO", "N", "Extenso()", "Extenso()", [](const TLista& A) { return EmExtenso(A[0], false); }},
    {"EXTENSOMOEDA", "N", "ExtensoMoeda()", "ExtensoMoeda()", [](const TLista& A) { return EmExtenso(A[0], true); }},
    {"LINHAJUSTIFICADA", "TNN", "LinhaJustificada()", "LinhaJustificada()", LinhaJustificada},
    {"PADR", "TNT", "PadR()", "PadR()",
     [](const TLista& A) { return Aspas(PadR(A[0], Trunca(A[1]), Preenchimento(A[2]))); }},
    {"PADL", "TNT", "PadL()", "PadL()",
     [](const TLista& A) { return Aspas(PadL(A[0], Trunca(A[1]), Preenchimento(A[2]))); }},
    {"PADC", "TAT", "PadC()", "PadC()",
     [](const TLista& A) { return Aspas(PadC(A[0], Trunca(A[1]), Preenchimento(A[2]))); }},
    {"STRPICTURE", "NNN", "StrPicture()", "StrPicture()",
     [](const TLista& A) { return Aspas(StrPicture(Inteiro(A[1]), Inteiro(A[2]), Real(A[0]))); }},
    {"FORMATDATETIME", "TT", "FormatDate()", "FormatDate()",
     [](const TLista& A) { return Aspas(FormatDateTime(A[0], TextoParaDataHora(A[1]))); }},
    {"DTOS", "T", "DToS()", "DTOS()", [](const TLista& A) { return Aspas(DataAAAAMMDD(TextoParaDataHora(A[0]))); }},
    {"SECTOHOUR", "T", "SecToHour()", "SecToHour()", [](const TLista& A) { return Aspas(SecToHour(StrToInteiro(A[0]))); }},
    {"DESCEND", "T", "Descend()", "Descend()", [](const TLista& A) { return Aspas(Descend(A[0])); }},
    {"DAY", "T", "Day()", "Day()", [](const TLista& A) { return Data("dd", A[0]); }},
    {"MONTH", "T", "Month()", "Month()", [](const TLista& A) { return Data("mm", A[0]); }},
    {"DATE", "*", "Date()", "Date()", [](const TLista&) { return FormatDateTime("dd/mm/yyyy", Date()); }},
    {"TIME", "*", "Time()", "Time()", [](const TLista&) { return FormatDateTime("hh:nn:ss", Now()); }},
    {"YEAR2", "T", "Year2()", "Year2()", [](const TLista& A) { return Data("yy", A[0]); }},
    {"YEAR4", "T", "Year4()", "Year4()", [](const TLista& A) { return Data("yyyy", A[0]); }},
    {"PALAVRA", "TN", "Palavra()", "Palavra()", [](const TLista& A) { return Aspas(Palavra(A[0], Trunca(A[1]))); }},
    {"STRTODATE", "T", "StrToDate()", "StrToDate()", [](const TLista& A) { return Numero(TextoParaData(A[0])); }},
    {"STRTONUMERICO", "T", "StrToNumerico()", "StrToNumerico()",
     [](const TLista& A) { return TKvInterpretador::ConverteParaNumero(Aspas(A[0])); }},
    {"DIASEMANAEXTENSO", "N", "DiaSemanaExtenso()", "DiaSemanaExtenso()",
     [](const TLista& A) { return Aspas(DiaSemanaExtenso(static_cast<TDateTime>(Real(A[0])))); }},
    {"MESPOREXTENSO", "T", "ExecutaMesPorExtenso()", "ExecutaMesPorExtenso()",
     [](const TLista& A) { return Aspas(MesPorExtenso(MesDaData(TextoParaData(A[0])))); }},
    {"TEXTTOLINE", "T", "TextToLine()", "TextToLine()", [](const TLista& A) { return Aspas(TextToLine(A[0])); }},
    {"SPACE", "T", "Space()", "Space()", [](const TLista& A) { return Aspas(Space(Inteiro(A[0]))); }},
    {"ALFANUMERICO", "T", "AlfaNumerico()", "AlfaNumerico()",
     [](const TLista& A) { return Aspas(RetiraCaracteres(A[0], ",.-/\\|()[]{}*\"'")); }},
    {"SONUMERICO", "T", "SoNumerico()", "SoNumerico()", [](const TLista& A) { return Aspas(SoNumerico(A[0], false)); }},
    {"DIGITO7", "T", "Digito7()", "Digito7()", [](const TLista& A) { return Digito7DoTexto(A[0]); }},
    {"CHR", "N", "Chr()", "Chr()", [](const TLista& A) { return Chr(A[0]); }},
    {"ASC", "T", "Asc()", "Asc()", [](const TLista& A) { return Asc(A[0]); }},
    {"RETIRAENTER", "T", "RetiraEnter()", "RetiraEnter()", [](const TLista& A) { return Aspas(TextToLine(A[0])); }},
    {"TIRAACENTO", "T", "TiraAcento()", "TiraAcento()", [](const TLista& A) { return Aspas(TiraAcento(A[0])); }},
    {"SHOWMESSAGE", "T", "ShowMessage()", "ShowMessage()",
     [](const TLista& A) {
       // The message appears while the formula is being evaluated. The empty quoted text returned
       // afterwards gives the call a value that can stand inside a larger text expression.
       ShowMessage(A[0]);
       return Aspas("");
     }},
    {"ANSIUPPERCASE", "T", "Upper()", "AnsiUpperCase()", [](const TLista& A) { return Aspas(Utf8::Maiusculas(A[0])); }},
};

std::string Conteudo(const std::string& Valor) {
  return TKvInterpretador::EhTextoEntreAspas(Valor) ? TKvInterpretador::TiraAspas(Valor) : Valor;
}

// Turns the tokens of one argument into the form its parameter letter promises, so the functions
// of the table need not check the kind again.
std::string AvaliaArgumento(char Tipo, TLista Argumento) {
  switch (Tipo) {
    case 'T':
      return Conteudo(AvaliaNivel(std::move(Argumento)));
    case 'N': {
      // Blank passes as a number and leaves here as "0"; a quoted number loses its quotes. Testing
      // before converting makes a wrong value fail with the parameter message and not with the
      // cast error.
      const std::string Valor = AvaliaNivel(std::move(Argumento));
      if (!TKvInterpretador::EhNumero(Valor, true)) Falha("Parâmetro numérico esperado mas encontrado: " + Valor);
      return TKvInterpretador::ConverteParaNumero(Valor);
    }
    case 'Q':
      // Stricter than T: the value must come out quoted, so a bare number given to TRIM is an
      // error.
      return TKvInterpretador::TiraAspas(NivelAritmetico(std::move(Argumento)));
    case 'A': {
      // One enclosing pair of parentheses is removed, so (10+5) is checked and computed as 10+5.
      if (Argumento.size() >= 2 && Argumento.front() == "(" && Argumento.back() == ")")
        Argumento = TLista(Argumento.begin() + 1, Argumento.end() - 1);
      // The tokens are tested as they stand, before any evaluation: each must be a number or an
      // arithmetic operator, so a text or an unresolved name is refused here.
      const bool Matematica = std::all_of(Argumento.begin(), Argumento.end(), [](const std::string& T) {
        return TKvInterpretador::EhNumero(T, true) || EhOperadorAritmetico(T);
      });
      if (!Matematica) {
        std::string Tokens;
        for (const auto& T : Argumento) Tokens += T + "\r\n";
        Falha("Expressão Matemática esperada mas recebida:" + Tokens);
      }
      return Aritmetica(std::move(Argumento));
    }
    case 'L':
      return NivelLogico(std::move(Argumento));
    default:
      // V arrives here and keeps its quotes, since IF hands the chosen value back as the result of
      // the call.
      return AvaliaNivel(std::move(Argumento));
  }
}

}  // namespace

// Case is ignored by folding the name to upper case, which is why the table must hold upper-case
// names. The pointer refers to the static table, is not owned by the caller and is null for an
// unknown name.
const TFuncao* ProcuraFuncao(const std::string& Nome) {
  const std::string Maiusculo = Utf8::Maiusculas(Nome);
  const auto F = std::find_if(std::begin(Funcoes), std::end(Funcoes),
                              [&](const TFuncao& Funcao) { return Maiusculo == Funcao.Nome; });
  return F == std::end(Funcoes) ? nullptr : &*F;
}

// The first element must already be known to name a function, because the lookup result is used
// directly. Splitting and counting finish before any argument is evaluated, so a wrong count is
// reported first.
std::string ExecutaFuncao(const TLista& Lista) {
  const TFuncao& Funcao = *ProcuraFuncao(Lista[0]);
  const std::string_view Parametros = Funcao.Parametros;
  if (Parametros == "*") return Funcao.Executa({});
  // Fim is exclusive. For LEFT ( "abc" , 2 ) the six tokens give Inicio 2 and Fim 5, leaving out
  // the name and both parentheses.
  size_t Inicio = 1, Fim = Lista.size();
  if (Inicio < Fim && Lista[Inicio] == "(") ++Inicio;
  if (Fim > Inicio && Lista[Fim - 1] == ")") --Fim;
  // By the time a call runs its arguments are flat: every comma separates two.
  std::vector<TLista> Argumentos;
  size_t I = Inicio;
  for (size_t P = 0; P < Parametros.size(); ++P) {
    const auto Virgula = std::find(Lista.begin() + I, Lista.begin() + Fim, ",");
    // Covers both an argument list that ends early, as in LEFT("abc"), and an empty place before a
    // comma, as in LEFT(,2).
    if (I >= Fim || Virgula == Lista.begin() + I)
      Falha(std::string("Faltam parametros na função:") + Funcao.RotuloFalta);
    Argumentos.emplace_back(Lista.begin() + I, Virgula);
    I = Virgula == Lista.begin() + Fim ? Fim : Virgula - Lista.begin() + 1;
  }
  // Tokens left after the last parameter was filled mean too many arguments, as the 3 in
  // LEFT("abc",2,3).
  if (I < Fim) Falha(std::string("Parametros excedidos em ") + Funcao.RotuloExcesso);
  TLista Valores;
  for (size_t P = 0; P < Parametros.size(); ++P) Valores.push_back(AvaliaArgumento(Parametros[P], Argumentos[P]));
  return Funcao.Executa(Valores);
}

}  // namespace KvFormula
