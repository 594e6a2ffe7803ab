/*
 * Turns typed field values into XML elements and collects problems as alerts beside the document.
 * AdicionaNo does the main work: it formats the value as its type code asks, decides whether it
 * counts as empty, checks the length, records an alert if needed, and then creates the element,
 * leaves it empty or omits it. The helpers above it convert the value; unreadable numbers become
 * zero, whereas unreadable dates and booleans throw EConvertError. GeraCnpjCpf builds on
 * AdicionaNo, and all alerts pass through AdicionaAlerta into one list.
 */
#include "nfse/core/VEZuXmlWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>

#include "fiscal/core/Validador.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

constexpr const char* AlertaConteudoInvalido = "Conteúdo inválido";
// AdicionaNo also searches for this text to decide whether an alert gets the value appended, so
// both uses must share the constant.
constexpr const char* AlertaSemValor = "Nenhum valor informado";

// Characters, not bytes, of a UTF-8 text.
int Tamanho(std::string_view T) {
  int N = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so they are skipped: "ção" takes five bytes
  // and counts three.
  for (char C : T)
    if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) ++N;
  return N;
}

// Pads by characters and never cuts: "7" with Min 3 gives "007", while "1234" stays as it is.
std::string PreencheEsquerda(std::string T, int Min) {
  const int Falta = Min - Tamanho(T);
  if (Falta > 0) T.insert(0, static_cast<size_t>(Falta), '0');
  return T;
}

std::string DoubleComoTexto(double V) {
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // 0.1 gives "0.1". Fixed notation needs up to 309 digits for the largest double, which the
  // buffer holds.
  char B[400];
  const auto R = std::to_chars(B, B + sizeof B, V, std::chars_format::fixed);
  return std::string(B, R.ptr);
}

// The value as the caller gave it, as text.
std::string ComoTexto(const TValorCampoXml& Valor) {
  return std::visit(
      [](const auto& V) -> std::string {
        using T = std::decay_t<decltype(V)>;
        if constexpr (std::is_same_v<T, std::string>)
          return V;
        else if constexpr (std::is_same_v<T, bool>)
          return V ? "True" : "False";
        else if constexpr (std::is_same_v<T, TDataHoraCampoXml>)
          return FormatDateTime("dd/mm/yyyy hh:nn:ss", V.Valor);
        else if constexpr (std::is_same_v<T, double>)
          return DoubleComoTexto(V);
        else
          return std::to_string(V);
      },
      Valor);
}

// A plain double is taken as a date serial. Strings, integers and booleans throw, even if a string
// looks like a date.
TDateTime ComoData(const TValorCampoXml& Valor) {
  if (const auto* D = std::get_if<TDataHoraCampoXml>(&Valor)) return D->Valor;
  if (const auto* D = std::get_if<double>(&Valor)) return *D;
  throw EConvertError("'" + ComoTexto(Valor) + "' não é uma data válida");
}

bool ComoLogico(const TValorCampoXml& Valor) {
  if (const auto* B = std::get_if<bool>(&Valor)) return *B;
  // Going through text lets numbers work too: 1 becomes "1" and reads as true, while 2 throws.
  const std::string T = Utf8::Apara(ComoTexto(Valor));
  if (T == "true" || T == "True" || T == "TRUE" || T == "1") return true;
  if (T == "false" || T == "False" || T == "FALSE" || T == "0") return false;
  throw EConvertError("'" + T + "' não é um valor lógico válido");
}

// Read as a float; nullopt when it does not read.
std::optional<double> ComoDouble(const TValorCampoXml& Valor) {
  return std::visit(
      [](const auto& V) -> std::optional<double> {
        using T = std::decay_t<decltype(V)>;
        if constexpr (std::is_same_v<T, std::string>) {
          const std::string A = Utf8::Apara(V);
          double R = 0;
          const auto [Fim, Erro] = std::from_chars(A.data(), A.data() + A.size(), R);
          // The whole trimmed text must be consumed, so "1,5" does not read: parsing stops at the
          // comma.
          if (A.empty() || Erro != std::errc() || Fim != A.data() + A.size()) return std::nullopt;
          return R;
        } else if constexpr (std::is_same_v<T, bool>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, TDataHoraCampoXml>) {
          return V.Valor;
        } else {
          return static_cast<double>(V);
        }
      },
      Valor);
}

// Answers "0" for whatever is not a whole number of the requested size: 12.0 gives "12", while
// 2.5, "12a", an empty text and an overflowing one all give "0".
template <typename Inteiro>
std::string ComoInteiro(const TValorCampoXml& Valor) {
  if (const auto* D = std::get_if<double>(&Valor)) {
    if (*D != std::floor(*D) || std::fabs(*D) > static_cast<double>(std::numeric_limits<Inteiro>::max()))
      return "0";
    return std::to_string(static_cast<Inteiro>(*D));
  }
  const std::string T = Utf8::Apara(ComoTexto(Valor));
  Inteiro R = 0;
  const auto [Fim, Erro] = std::from_chars(T.data(), T.data() + T.size(), R);
  if (T.empty() || Erro != std::errc() || Fim != T.data() + T.size()) return "0";
  return std::to_string(R);
}

// Only the day part counts, so a value holding just a time, such as 0.75, is an empty date.
bool DataZero(TDateTime D) { return std::trunc(D) == 0; }
bool HoraZero(TDateTime D) {
  const THoraDecomposta H = DecodeTime(D);
  return H.Hora == 0 && H.Minuto == 0 && H.Segundo == 0;
}

std::string Dois(int N) {
  char B[8];
  std::snprintf(B, sizeof B, "%02d", N);
  return B;
}
std::string Quatro(int N) {
  char B[8];
  std::snprintf(B, sizeof B, "%04d", N);
  return B;
}

int CasasDoCodigo(TipoCampoXml Tipo) {
  // Indexed by the distance from tcxDecimal2, so the table must follow the order of the enum's
  // decimal codes, and callers must check EhDecimal first.
  static constexpr int Casas[] = {2, 3, 4, 5, 6, 7, 8, 10};
  return Casas[static_cast<int>(Tipo) - static_cast<int>(tcxDecimal2)];
}

bool EhDecimal(TipoCampoXml Tipo) { return Tipo >= tcxDecimal2 && Tipo <= tcxDecimal10; }

}  // namespace

// Rounds on the decimal text rather than the binary value: 2.675 with two places has '5' as its
// third decimal, so "267" becomes "268" and the result is "2.68", although the stored double lies
// slightly below 2.675.
std::string FormataDecimalXml(double Valor, int Casas, char Separador) {
  const bool Negativo = Valor < 0;
  std::string T = DoubleComoTexto(std::fabs(Valor));
  const size_t Ponto = T.find('.');
  std::string Inteira = Ponto == std::string::npos ? T : T.substr(0, Ponto);
  std::string Fracao = Ponto == std::string::npos ? std::string() : T.substr(Ponto + 1);
  const bool Sobe = Fracao.size() > static_cast<size_t>(Casas) && Fracao[Casas] >= '5';
  Fracao.resize(static_cast<size_t>(Casas), '0');
  std::string Digitos = Inteira + Fracao;
  // Adds one to the last kept digit and carries leftwards through nines. For 9.995 with two places
  // "999" turns to "000", a leading 1 makes "1000", and the result is "10.00".
  if (Sobe) {
    size_t I = Digitos.size();
    while (I > 0) {
      --I;
      if (Digitos[I] == '9') {
        Digitos[I] = '0';
        if (I == 0) Digitos.insert(0, "1");
      } else {
        ++Digitos[I];
        break;
      }
    }
  }
  // Split from the right, because a carry may have made the integer part one digit longer.
  Inteira = Digitos.substr(0, Digitos.size() - static_cast<size_t>(Casas));
  Fracao = Digitos.substr(Digitos.size() - static_cast<size_t>(Casas));
  std::string R = Inteira;
  if (Casas > 0) R += Separador + Fracao;
  // The sign returns only if a nonzero digit survived, so -0.004 with two places is "0.00" and not
  // "-0.00".
  if (Negativo && Digitos.find_first_not_of('0') != std::string::npos) R.insert(0, "-");
  return R;
}

TVEZuXmlWriterOptions& TVEZuXmlWriter::PegaOpcoes() {
  // CriaOpcoes is pure virtual and cannot be called from this class's constructor, so the options
  // are created on first request and kept.
  if (!FOpcoes) FOpcoes = CriaOpcoes();
  return *FOpcoes;
}

TElementoXml TVEZuXmlWriter::CriaNo(const std::string& Nome, const std::string& Namespace,
                                    const std::string& Prefixo) {
  // The default prefix declared with the namespace is the namespace's own.
  const bool PrefixoDoNamespace = !Namespace.empty() && Prefixo == PrefixoPadrao;
  // With PrefixoPadrao "ns2" a plain name becomes "ns2:Nome". When the call declares a namespace
  // under that same prefix, the bare name is passed, since the prefix already goes along with the
  // namespace.
  const std::string NomeFinal =
      PrefixoPadrao.empty() || PrefixoDoNamespace ? Nome : PrefixoPadrao + ":" + Nome;
  return Documento.CriaElemento(NomeFinal, Namespace, Prefixo);
}

TElementoXml TVEZuXmlWriter::AdicionaNo(TipoCampoXml Tipo, std::string ID, std::string Tag,
                                        int Min, int Max, int Ocorrencias,
                                        const TValorCampoXml& Valor, const std::string& Descricao,
                                        bool ParseTexto, std::string Atributo) {
  // Leaves before any conversion or check, so a field that must not appear raises no alert and
  // cannot throw.
  if (Ocorrencias < 0) return {};
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  ID = Utf8::Apara(ID);
  Tag = Utf8::Apara(Tag);
  Atributo = Utf8::Apara(Atributo);
  std::string Texto;
  bool Vazio = false;
  switch (Tipo) {
    case tcxTexto:
      Texto = Utf8::Apara(ComoTexto(Valor));
      Vazio = Texto.empty();
      break;
    case tcxInteiro:
    case tcxInteiro64:
      Texto = Tipo == tcxInteiro ? ComoInteiro<int32_t>(Valor) : ComoInteiro<int64_t>(Valor);
      // Zero is empty only for an optional field, so a required one is written as zero. This must
      // be decided before padding, which would turn "0" into "000" for Min 3.
      Vazio = Texto == "0" && Ocorrencias == 0;
      Texto = PreencheEsquerda(Texto, Min);
      break;
    case tcxData:
    case tcxDataHora:
    case tcxDataCompacta:
    case tcxDataBR: {
      const TDateTime D = ComoData(Valor);
      const TDataDecomposta Dt = DecodeDate(D);
      const THoraDecomposta H = DecodeTime(D);
      const std::string Ymd = Quatro(Dt.Ano) + "-" + Dois(Dt.Mes) + "-" + Dois(Dt.Dia);
      if (Tipo == tcxData) Texto = Ymd;
      if (Tipo == tcxDataHora)
        Texto = Ymd + "T" + Dois(H.Hora) + ":" + Dois(H.Minuto) + ":" + Dois(H.Segundo);
      if (Tipo == tcxDataCompacta) Texto = Quatro(Dt.Ano) + Dois(Dt.Mes) + Dois(Dt.Dia);
      if (Tipo == tcxDataBR) Texto = Dois(Dt.Dia) + "/" + Dois(Dt.Mes) + "/" + Quatro(Dt.Ano);
      Vazio = DataZero(D);
      break;
    }
    case tcxHora:
    case tcxHoraCompacta: {
      const TDateTime D = ComoData(Valor);
      const THoraDecomposta H = DecodeTime(D);
      const std::string Sep = Tipo == tcxHora ? ":" : "";
      Texto = Dois(H.Hora) + Sep + Dois(H.Minuto) + Sep + Dois(H.Segundo);
      Vazio = HoraZero(D);
      break;
    }
    case tcxSoNumeros:
      Texto = Utf8::Apara(ComoTexto(Valor));
      Vazio = Texto.empty();
      // The alert does not stop the field: the text is still written as given.
      if (!VerificaSomenteDigitos(Texto)) AdicionaAlerta(ID, Tag, Descricao, AlertaConteudoInvalido);
      break;
    case tcxOutraData:
    case tcxDataEUA:
      break;
    case tcxLogico:
      // Vazio stays false, so a false value is written even when the occurrence is 0.
      Texto = ComoLogico(Valor) ? "true" : "false";
      break;
    case tcxTextoOriginal:
      // Not trimmed, unlike tcxTexto, so a value of spaces alone is not empty.
      Texto = ComoTexto(Valor);
      Vazio = Texto.empty();
      break;
    case tcxTextoNumerico:
      Texto = Utf8::Apara(ComoTexto(Valor));
      Vazio = Texto.empty();
      Texto = PreencheEsquerda(Texto, Min);
      break;
    default: {
      if (!EhDecimal(Tipo)) break;
      if (!Opcoes.SuprimirDecimais) {
        // The separator takes one character, so a limit declared as 15 admits 16.
        ++Min;
        ++Max;
      }
      const std::optional<double> Lido = ComoDouble(Valor);
      const double V = Lido.value_or(0);
      if (!Lido)
        Texto = "0.00";
      else if (Opcoes.SuprimirDecimais && V == std::floor(V))
        Texto = FormataDecimalXml(V, 0, Opcoes.DecimalChar);
      else
        Texto = FormataDecimalXml(V, CasasDoCodigo(Tipo), Opcoes.DecimalChar);
      // An unreadable value was turned into zero above, so it is also omitted when optional.
      Vazio = V == 0 && Ocorrencias == 0;
      Texto = PreencheEsquerda(Texto, Min);
      break;
    }
  }

  std::string Alerta;
  // Of the three problems one alert is kept. A text shorter than Min is reported only when it has
  // more than one character and no alert is set yet, while the check against Max comes last and
  // overwrites.
  if (Ocorrencias == 1 && Vazio && Min > 0) Alerta = AlertaSemValor;
  const int Tam = Tamanho(Texto);
  if (Tam < Min && Alerta.empty() && Tam > 1) Alerta = "Tamanho menor que o mínimo permitido";
  if (Tam > Max) Alerta = "Tamanho maior que o máximo permitido";
  if (!Alerta.empty() && Alerta.find(AlertaSemValor) == std::string::npos && !Vazio)
    Alerta += " [" + ComoTexto(Valor) + "]";
  AdicionaAlerta(ID, Tag, Descricao, Alerta);

  // Validation stops here, after the alerts and before CriaNo, so the document gains no element.
  if (Opcoes.SomenteValidar) return {};
  if (Ocorrencias == 1 && Vazio) return CriaNo(Tag);
  if (Ocorrencias != 1 && Vazio) return {};
  // The sizes above were measured before NormalizaTextoXml, so the text written with ParseTexto
  // may differ in length from the one checked.
  TElementoXml No = CriaNo(Tag);
  if (ParseTexto)
    No.DefineTextoEscapado(NormalizaTextoXml(Opcoes.RetirarEspacos, Texto, Opcoes.RetirarAcentos,
                                             true, Opcoes.QuebraLinha));
  else
    No.DefineTexto(Texto);
  if (!Atributo.empty()) {
    // Splits at the first equals sign: "a=b=c" gives name "a" and value "b=c". Without one the
    // whole text is the name and the value is empty.
    const size_t Igual = Atributo.find('=');
    No.DefineAtributo(Utf8::Apara(Atributo.substr(0, Igual)),
                      Igual == std::string::npos ? std::string() : Utf8::Apara(Atributo.substr(Igual + 1)));
  }
  return No;
}

// Chooses the element by digit count: 1 to 11 is CPF, anything else, none included, is CNPJ. With
// PreencheZeros, 9 digits are padded to 11 and 12 to 14, and more than 14 are cut to the first 14.
// The parameter Documento hides the member of that name, which only AdicionaNo touches.
TElementoXml TVEZuXmlWriter::GeraCnpjCpf(const std::string& IdCnpj, const std::string& IdCpf,
                                         const std::string& Documento, bool Obrigatorio,
                                         bool PreencheZeros) {
  std::string Digitos = SomenteDigitos(Utf8::Apara(Documento));
  size_t N = Digitos.size();
  const int Ocorrencia = Obrigatorio ? 1 : 0;
  TElementoXml R;
  if (N > 0 && N <= 11) {
    if (PreencheZeros && N != 11) {
      Digitos = PreencheEsquerda(Digitos, 11);
      N = 11;
    }
    R = AdicionaNo(tcxTexto, IdCpf, "CPF", 0, 11, Ocorrencia, Digitos, "");
    TVEZuValidador V;
    V.TipoDocto = docCPF;
    V.AtribuiDocumento(Digitos);
    if (!V.Valida()) AdicionaAlerta(IdCpf, "CPF", "CPF", AlertaConteudoInvalido);
  } else {
    if (PreencheZeros && (Obrigatorio || N > 0) && N != 14) {
      Digitos = N < 14 ? PreencheEsquerda(Digitos, 14) : Digitos.substr(0, 14);
      N = 14;
    }
    R = AdicionaNo(tcxTexto, IdCnpj, "CNPJ", 0, 14, Ocorrencia, Digitos, "");
    TVEZuValidador V;
    V.TipoDocto = docCNPJ;
    V.AtribuiDocumento(Digitos);
    if (N > 0 && !V.Valida()) AdicionaAlerta(IdCnpj, "CNPJ", "CNPJ", AlertaConteudoInvalido);
  }
  // Reached with another length only when PreencheZeros is off, since padding leaves 0, 11 or 14.
  if (N != 0 && N != 11 && N != 14)
    AdicionaAlerta(IdCnpj + "-" + IdCpf, "CNPJ-CPF", "CNPJ/CPF", AlertaConteudoInvalido);
  return R;
}

void TVEZuXmlWriter::AdicionaAlerta(const std::string& ID, const std::string& Tag,
                                    const std::string& Descricao, const std::string& Alerta) {
  // AdicionaNo calls this for each field it checks, so a blank alert has to mean that there was no
  // problem.
  if (Utf8::Apara(Alerta).empty()) return;
  std::string T = PegaOpcoes().FormatoAlerta;
  TrocaTodos(T, "%TAG%", Tag);
  TrocaTodos(T, "%ID%", ID);
  TrocaTodos(T, "%MSG%", Alerta);
  TrocaTodos(T, "%DESCRICAO%", Utf8::Apara(Descricao));
  // Done last, on the finished text, because the value AdicionaNo appends to an alert may itself
  // contain a secret.
  ListaDeAlertas.push_back(OcultaSegredos(std::move(T)));
}

void TVEZuXmlWriter::ConfereMaximoOcorrencias(const std::string& ID, const std::string& Tag,
                                              size_t Quantidade, size_t Maximo) {
  if (Quantidade > Maximo)
    AdicionaAlerta(ID, Tag, "",
                   "Número de ocorrências maior que o máximo permitido - Máximo " +
                       std::to_string(Maximo));
}

std::string TVEZuXmlWriter::TextoAlertas() const {
  std::string R;
  for (const std::string& A : ListaDeAlertas) R += A + "\n";
  return R;
}

}  // namespace NFSe
