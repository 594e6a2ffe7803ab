#include "fiscal/core/FormaCanonica.h"

#include <algorithm>
#include <array>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/NomeXml.h"

namespace {

// Length of the UTF-8 sequence of an XML character at Texto[Pos] (a lead
// byte of 0x80 or more); 0 when it is none.
size_t SequenciaUtf8(std::string_view Texto, size_t Pos) {
  const auto B = [&](size_t I) -> unsigned {
    return Pos + I < Texto.size() ? static_cast<unsigned char>(Texto[Pos + I]) : 0;
  };
  const auto Seguinte = [](unsigned C, unsigned De = 0x80, unsigned Ate = 0xBF) {
    return C >= De && C <= Ate;
  };
  const unsigned C = B(0);
  if (C >= 0xC2 && C <= 0xDF) return Seguinte(B(1)) ? 2 : 0;
  if (C >= 0xE0 && C <= 0xEF) {
    const unsigned De = C == 0xE0 ? 0xA0 : 0x80, Ate = C == 0xED ? 0x9F : 0xBF;
    if (!Seguinte(B(1), De, Ate) || !Seguinte(B(2))) return 0;
    // U+FFFE and U+FFFF are no XML characters.
    if (C == 0xEF && B(1) == 0xBF && B(2) >= 0xBE) return 0;
    return 3;
  }
  if (C >= 0xF0 && C <= 0xF4) {
    const unsigned De = C == 0xF0 ? 0x90 : 0x80, Ate = C == 0xF4 ? 0x8F : 0xBF;
    return Seguinte(B(1), De, Ate) && Seguinte(B(2)) && Seguinte(B(3)) ? 4 : 0;
  }
  return 0;
}

// What a written byte asks for: nothing, an entity, a multi-byte character,
// or giving up (what the library would refuse or write otherwise).
enum TClasse : unsigned char { clSimples, clEntidade, clUtf8, clRecusado };

constexpr std::array<TClasse, 256> Classes = [] {
  std::array<TClasse, 256> T{};
  for (int C = 0; C < 0x20; ++C) T[C] = clRecusado;
  T['\t'] = T['\n'] = clSimples;
  T['&'] = clEntidade;
  T['<'] = T['>'] = clRecusado;
  for (int C = 0x80; C < 0x100; ++C) T[C] = clUtf8;
  return T;
}();

#ifdef __SSE2__
// From I on, the first byte of a text that is not clSimples or is a tab or a
// line feed (all but printable ASCII other than '&', '<' and '>'), Ate when
// none; read sixteen bytes at a time, Ate being at least 16.
[[gnu::always_inline]] inline size_t ProximoEspecial(const char* Texto, size_t I, size_t Ate) {
  while (I < Ate) {
    // The sixteen bytes read end at Fim, at least 16 and at most Ate:
    // inside the text. Those before I are dropped.
    const size_t Fim = std::min(Ate, I + 16);
    const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Texto + Fim - 16));
    const auto Igual = [&](char C) { return _mm_cmpeq_epi8(V, _mm_set1_epi8(C)); };
    // Compared as signed, the bytes of 0x80 and above fall below a blank too.
    const __m128i Abaixo = _mm_cmplt_epi8(V, _mm_set1_epi8(' '));
    const __m128i Achados =
        _mm_or_si128(_mm_or_si128(Abaixo, Igual('&')), _mm_or_si128(Igual('<'), Igual('>')));
    const unsigned Especiais =
        static_cast<unsigned>(_mm_movemask_epi8(Achados)) >> (16 - (Fim - I));
    if (Especiais != 0) return I + static_cast<size_t>(std::countr_zero(Especiais));
    I = Fim;
  }
  return Ate;
}
#endif

bool ValorValido(std::string_view Valor) {
  for (size_t I = 0; I < Valor.size();) {
    const TClasse Classe = Classes[static_cast<unsigned char>(Valor[I])];
    if (Classe == clSimples && Valor[I] != '\t' && Valor[I] != '\n') {
      ++I;
      continue;
    }
    const size_t N = Classe == clUtf8 ? SequenciaUtf8(Valor, I) : 0;
    if (N == 0) return false;
    I += N;
  }
  return true;
}

// The entities the writer writes; the library writes the quotes bare.
struct TEntidade {
  std::string_view Escrita, Canonica, Devolvida;
};
constexpr TEntidade Entidades[] = {
    {"&amp;", "&amp;", "&amp;"}, {"&lt;", "&lt;", "&lt;"},   {"&gt;", "&gt;", "&gt;"},
    {"&quot;", "\"", "\""},      {"&#39;", "'", "'"},        {"&apos;", "'", "'"},
};

}  // namespace

TFormaCanonica::TFormaCanonica(std::string_view Documento, std::string_view Elemento,
                               TSSLDgst Resumo)
    : FDocumento(Documento), FElemento(Elemento), FResumo(Resumo) {
  Reinicia();
}

void TFormaCanonica::Reinicia() {
  FResumo.Reinicia();
  FValida = true;
  FAbertos.clear();
  FNamespaces.assign(1, std::string());
  FDentro = FAssinado = FRaizFechada = false;
  FNivelAssinado = FNivelDocumento = 0;
  FFimDocumento = std::string::npos;
  FCorrida = 0;
  FId.clear();
  FTrocas.clear();
}

bool TFormaCanonica::Pronta() const {
  return FValida && FAssinado && FRaizFechada && FFimDocumento != std::string::npos;
}

// Attributes as ` name="value"`, one blank before each.
bool TFormaCanonica::LeAtributos(std::string_view Texto) {
  FAtributos.clear();
  while (!Texto.empty()) {
    if (Texto.front() != ' ') return false;
    Texto.remove_prefix(1);
    const size_t Igual = Texto.find('=');
    if (Igual == std::string_view::npos || Igual + 1 >= Texto.size() || Texto[Igual + 1] != '"')
      return false;
    const size_t Fim = Texto.find('"', Igual + 2);
    if (Fim == std::string_view::npos) return false;
    const TAtributo A{Texto.substr(0, Igual), Texto.substr(Igual + 2, Fim - Igual - 2)};
    if (!NomeXml::Valido(A.Nome) || !ValorValido(A.Valor)) return false;
    for (const TAtributo& Outro : FAtributos)
      if (Outro.Nome == A.Nome) return false;
    FAtributos.push_back(A);
    Texto.remove_prefix(Fim + 1);
  }
  return true;
}

// The library writes the default namespace before the other attributes, so
// it is followed only as the first one, and not in the signed element. The
// reference must find the signed element first among those with an Id.
bool TFormaCanonica::ConfereAtributos(bool Assinado, size_t& Namespace) {
  for (size_t I = 0; I < FAtributos.size(); ++I) {
    const TAtributo& A = FAtributos[I];
    if (A.Nome == "xmlns") {
      if (I != 0 || FDentro || Assinado) return false;
      const auto Achado = std::find(FNamespaces.begin(), FNamespaces.end(), A.Valor);
      Namespace = static_cast<size_t>(Achado - FNamespaces.begin());
      if (Achado == FNamespaces.end()) FNamespaces.emplace_back(A.Valor);
    } else if (A.Nome == "Id" && !FDentro && !FAssinado) {
      if (!Assinado) return false;
      FId = A.Valor;
    }
  }
  return true;
}

void TFormaCanonica::Grupo(std::string_view Tag, const std::string& Xml, size_t Inicio) {
  if (!FValida) return;
  if (Tag.starts_with('/')) {
    if (FAbertos.empty() ||
        std::string_view(Xml).substr(FAbertos.back().Pos, FAbertos.back().Tamanho) != Tag.substr(1))
      return Descarta();
    return Fecha(Xml, Inicio);
  }
  const bool Vazio = Tag.ends_with('/');
  if (Vazio) Tag.remove_suffix(1);
  // The name ends at the first byte that cannot be in it: the attributes
  // read from there must start with a blank.
  const size_t Branco = NomeXml::Tamanho(Tag);
  if (Branco == 0) return Descarta();
  const std::string_view Nome = Tag.substr(0, Branco);
  if (Branco == Tag.size())
    FAtributos.clear();
  else if (!LeAtributos(Tag.substr(Branco)))
    return Descarta();
  Abre(Nome, Xml, Inicio, Inicio + 1 + Tag.size());
  if (!Vazio || !FValida) return;
  FechoResumido(Nome, Xml);
  Fecha(Xml, std::string::npos);
}

void TFormaCanonica::GrupoSimples(std::string_view Nome, const std::string& Xml, size_t Inicio) {
  if (!FValida) return;
  FAtributos.clear();
  Abre(Nome, Xml, Inicio, Inicio + 1 + Nome.size());
}

void TFormaCanonica::Campo(std::string_view Nome, std::string_view Atributo,
                           const std::string& Xml, size_t Inicio, bool Resumido,
                           size_t PosTexto) {
  if (!FValida) return;
  if (FAbertos.empty() || !NomeXml::Valido(Nome)) return Descarta();
  if (!Atributo.empty() && !AtributoDoCampo(Nome, Atributo, Xml, Inicio)) return;
  if (Resumido) return FechoResumido(Nome, Xml);
  const size_t Fim = Xml.size() - Nome.size() - 3;
  // "<x></x>" is written back as "<x/>".
  if (Fim == PosTexto)
    FTrocas.push_back({PosTexto - 1, Nome.size() + 4, "/>"});
  else
    Texto(Xml, PosTexto, Fim);
}

bool TFormaCanonica::AtributoDoCampo(std::string_view Nome, std::string_view Atributo,
                                     const std::string& Xml, size_t Inicio) {
  std::string ComBranco(" ");
  ComBranco += Atributo;
  size_t Namespace = 0;
  if (!LeAtributos(ComBranco) || !ConfereAtributos(false, Namespace)) {
    Descarta();
    return false;
  }
  if (FDentro && !std::is_sorted(FAtributos.begin(), FAtributos.end(),
                                 [](const TAtributo& A, const TAtributo& B) {
                                   return A.Nome < B.Nome;
                                 }))
    Difere(Xml, Inicio, Inicio + 2 + Nome.size() + Atributo.size(), InicioCanonico(Nome, ""));
  return true;
}

// "/>" at the end of Xml is "></Nome>" in the canonical form.
void TFormaCanonica::FechoResumido(std::string_view Nome, const std::string& Xml) {
  if (!FDentro) return;
  FCanonica = "></";
  FCanonica += Nome;
  FCanonica += '>';
  Difere(Xml, Xml.size() - 2, Xml.size(), FCanonica);
}

// FimInicio is where "<Nome attributes" ends in the written text.
[[gnu::always_inline]] inline void TFormaCanonica::Abre(std::string_view Nome,
                                                        const std::string& Xml, size_t Inicio,
                                                        size_t FimInicio) {
  if (FRaizFechada || (FAbertos.empty() && Inicio != 0)) return Descarta();
  size_t Namespace = FAbertos.empty() ? 0 : FAbertos.back().Namespace;
  const bool Assinado = !FDentro && !FAssinado && Nome == FElemento;
  if (!FAtributos.empty() && !ConfereAtributos(Assinado, Namespace)) return Descarta();
  FAbertos.push_back({Inicio + 1, Nome.size(), Namespace});
  if (FNivelDocumento == 0 && Nome == FDocumento) FNivelDocumento = FAbertos.size();
  if (Assinado) {
    if (FId.empty()) return Descarta();
    FDentro = true;
    FNivelAssinado = FAbertos.size();
    FCorrida = Inicio;
    Difere(Xml, Inicio, FimInicio, InicioCanonico(Nome, FNamespaces[Namespace]));
  } else if (FDentro && !std::is_sorted(FAtributos.begin(), FAtributos.end(),
                                        [](const TAtributo& A, const TAtributo& B) {
                                          return A.Nome < B.Nome;
                                        })) {
    Difere(Xml, Inicio, FimInicio, InicioCanonico(Nome, ""));
  }
}

// Inicio is where the closing tag starts; npos for a self-closed element.
[[gnu::always_inline]] inline void TFormaCanonica::Fecha(const std::string& Xml, size_t Inicio) {
  if (FDentro && FAbertos.size() == FNivelAssinado) {
    FResumo.Acrescenta(std::string_view(Xml).substr(FCorrida));
    FCorrida = Xml.size();
    FDentro = false;
    FAssinado = true;
  }
  if (FAbertos.size() == FNivelDocumento && FFimDocumento == std::string::npos) {
    if (Inicio == std::string::npos) return Descarta();
    FFimDocumento = Inicio;
  }
  FAbertos.pop_back();
  FRaizFechada = FAbertos.empty();
}

void TFormaCanonica::Difere(const std::string& Xml, size_t De, size_t Ate,
                            std::string_view Canonica) {
  FResumo.Acrescenta(std::string_view(Xml).substr(FCorrida, De - FCorrida));
  FResumo.Acrescenta(Canonica);
  FCorrida = Ate;
}

// Namespace first, then the attributes by name.
const std::string& TFormaCanonica::InicioCanonico(std::string_view Nome,
                                                  std::string_view Namespace) {
  std::sort(FAtributos.begin(), FAtributos.end(),
            [](const TAtributo& A, const TAtributo& B) { return A.Nome < B.Nome; });
  FCanonica = '<';
  FCanonica += Nome;
  if (!Namespace.empty()) {
    FCanonica += " xmlns=\"";
    FCanonica += Namespace;
    FCanonica += '"';
  }
  for (const TAtributo& A : FAtributos) {
    FCanonica += ' ';
    FCanonica += A.Nome;
    FCanonica += "=\"";
    FCanonica += A.Valor;
    FCanonica += '"';
  }
  return FCanonica;
}

// Escaped text as the writer wrote it, from De to Ate; the bytes that ask
// for nothing are passed over sixteen at a time.
[[gnu::always_inline]] inline void TFormaCanonica::Texto(const std::string& Xml, size_t De,
                                                          size_t Ate) {
#ifdef __SSE2__
  if (Ate >= 16) De = ProximoEspecial(Xml.data(), De, Ate);
#endif
  if (De < Ate) TextoDesde(Xml, De, Ate);
}

void TFormaCanonica::TextoDesde(const std::string& Xml, size_t De, size_t Ate) {
  const std::string_view Escrito(Xml);
  for (size_t I = De; I < Ate;) {
#ifdef __SSE2__
    if (Ate >= 16 && (I = ProximoEspecial(Escrito.data(), I, Ate)) == Ate) return;
#endif
    const TClasse Classe = Classes[static_cast<unsigned char>(Escrito[I])];
    if (Classe == clSimples) {
      ++I;
      continue;
    }
    if (Classe == clUtf8) {
      const size_t N = SequenciaUtf8(Escrito.substr(0, Ate), I);
      if (N == 0) return Descarta();
      I += N;
      continue;
    }
    if (Classe == clRecusado) return Descarta();
    const std::string_view Resto = Escrito.substr(I, Ate - I);
    const auto E = std::find_if(std::begin(Entidades), std::end(Entidades),
                                [&](const TEntidade& E) { return Resto.starts_with(E.Escrita); });
    if (E == std::end(Entidades)) return Descarta();
    if (E->Devolvida != E->Escrita) FTrocas.push_back({I, E->Escrita.size(), E->Devolvida});
    if (FDentro && E->Canonica != E->Escrita) Difere(Xml, I, I + E->Escrita.size(), E->Canonica);
    I += E->Escrita.size();
  }
}

std::string TFormaCanonica::DocumentoAssinado(std::string_view Escrito,
                                              std::string_view Assinatura) const {
  std::string R;
  R.reserve(DeclaracaoXmlUtf8.size() + 1 + Escrito.size() + Assinatura.size());
  R += DeclaracaoXmlUtf8;
  R += '\n';
  size_t De = 0;
  const auto CopiaAte = [&](size_t Ate) {
    R.append(Escrito, De, Ate - De);
    De = Ate;
  };
  bool Inserida = false;
  for (const TTroca& T : FTrocas) {
    if (!Inserida && T.Pos > FFimDocumento) {
      CopiaAte(FFimDocumento);
      R += Assinatura;
      Inserida = true;
    }
    CopiaAte(T.Pos);
    R += T.Novo;
    De += T.Tamanho;
  }
  if (!Inserida) {
    CopiaAte(FFimDocumento);
    R += Assinatura;
  }
  CopiaAte(Escrito.size());
  return R;
}

std::string TFormaCanonica::DocumentoAssinado(std::string&& Escrito,
                                              std::string_view Assinatura) const {
  if (!FTrocas.empty()) return DocumentoAssinado(std::string_view(Escrito), Assinatura);
  std::string R = std::move(Escrito);
  R.reserve(DeclaracaoXmlUtf8.size() + 1 + R.size() + Assinatura.size());
  R.insert(FFimDocumento, Assinatura);
  R.insert(0, DeclaracaoXmlUtf8.size() + 1, '\n');
  DeclaracaoXmlUtf8.copy(R.data(), DeclaracaoXmlUtf8.size());
  return R;
}
