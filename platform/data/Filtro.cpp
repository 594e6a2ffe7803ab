#include "platform/data/Filtro.h"

#include <cctype>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Registro.h"

namespace {

enum class TToken { Fim, Palavra, Campo, Texto, Numero, Operador, Abre, Fecha };

enum class TOperador : uint8_t { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

struct TOperando {
  std::optional<TCampoFiltro> Campo;
  TValor Constante;
  bool Numero = false;  // a number literal, read with "." as decimal point
};

// "*" matches any run of bytes; everything else matches itself.
bool Casa(std::string_view Padrao, std::string_view Texto) {
  size_t P = 0, T = 0, Estrela = std::string_view::npos, Retorno = 0;
  while (T < Texto.size()) {
    if (P < Padrao.size() && Padrao[P] == '*') {
      Estrela = P++;
      Retorno = T;
    } else if (P < Padrao.size() && Padrao[P] == Texto[T]) {
      ++P, ++T;
    } else if (Estrela != std::string_view::npos) {
      P = Estrela + 1;
      T = ++Retorno;
    } else {
      return false;
    }
  }
  while (P < Padrao.size() && Padrao[P] == '*') ++P;
  return P == Padrao.size();
}

// A number literal held as the field's cells are (an integer of its width, a
// decimal of its scale), so that each row compares like with like; left as it
// is where that would change its value.
TValor NaFormaDoCampo(const TDecimal& Literal, const TCampoFiltro& Campo) {
  const TValor Original = TValor::Decimal(Literal);
  const auto Inteiro = [&](int64_t Minimo, int64_t Maximo, TValor (*Cria)(int64_t)) {
    const TDecimal Inteira = Literal.ComEscala(0);
    if (Inteira != Literal || Inteira.Unidades() < Minimo || Inteira.Unidades() > Maximo) return Original;
    return Cria(Inteira.Unidades());
  };
  const auto Escala = [&](int Decimais) {
    if (Decimais < Literal.Escala() || Decimais > TDecimal::EscalaMaxima) return Original;
    try {
      return TValor::Decimal(Literal.ComEscala(Decimais));
    } catch (const EOverflow&) {
      return Original;
    }
  };
  switch (Campo.Tipo) {
    case TFieldType::ftSmallint:
      return Inteiro(INT16_MIN, INT16_MAX, [](int64_t V) { return TValor::Inteiro16(static_cast<int16_t>(V)); });
    case TFieldType::ftInteger:
      return Inteiro(INT32_MIN, INT32_MAX, [](int64_t V) { return TValor::Inteiro32(static_cast<int32_t>(V)); });
    case TFieldType::ftLargeint: return Inteiro(INT64_MIN, INT64_MAX, TValor::Inteiro64);
    case TFieldType::ftBCD: return Escala(Campo.Size);
    case TFieldType::ftCurrency: return Escala(4);
    default: return Original;
  }
}

// The expression as read; TExpressaoFiltro runs it compiled into steps.
struct TNo {
  enum { Ou, E, Nao, Comparacao } Tipo;
  std::unique_ptr<TNo> A, B;
  TOperador Operador = TOperador::Igual;
  TOperando Esquerda, Direita;
  bool Curinga = false;  // Direita is a text pattern with "*"
};

class TAnalisador {
public:
  TAnalisador(std::string_view Texto, const TExpressaoFiltro::TProcuraCampo& ProcuraCampo)
      : FTexto(Texto), FProcuraCampo(ProcuraCampo) {
    Avanca();
  }

  std::unique_ptr<TNo> Expressao() {
    auto No = Termo();
    while (EhPalavra("OR")) {
      Avanca();
      No = Junta(TNo::Ou, std::move(No), Termo());
    }
    return No;
  }

  void ExigeFim() {
    if (FToken != TToken::Fim) throw EDatabaseError("Operador esperado, mas '" + FValor + "' encontrado");
  }

private:
  static std::unique_ptr<TNo> Junta(decltype(TNo::Tipo) Tipo, std::unique_ptr<TNo> A,
                                    std::unique_ptr<TNo> B) {
    auto No = std::make_unique<TNo>();
    No->Tipo = Tipo;
    No->A = std::move(A);
    No->B = std::move(B);
    return No;
  }

  std::unique_ptr<TNo> Termo() {
    auto No = Fator();
    while (EhPalavra("AND")) {
      Avanca();
      No = Junta(TNo::E, std::move(No), Fator());
    }
    return No;
  }

  std::unique_ptr<TNo> Fator() {
    if (EhPalavra("NOT")) {
      Avanca();
      return Junta(TNo::Nao, Fator(), nullptr);
    }
    if (FToken == TToken::Abre) {
      Avanca();
      auto No = Expressao();
      if (FToken != TToken::Fecha) throw EDatabaseError("')' esperado, mas " + Encontrado() + " encontrado");
      Avanca();
      return No;
    }
    auto No = std::make_unique<TNo>();
    No->Tipo = TNo::Comparacao;
    No->Esquerda = Operando();
    if (FToken != TToken::Operador)
      throw EDatabaseError("Operador esperado, mas " + Encontrado() + " encontrado");
    No->Operador = FOperador;
    Avanca();
    No->Direita = Operando();
    Prepara(*No);
    return No;
  }

  TOperando Operando() {
    TOperando O;
    switch (FToken) {
      case TToken::Palavra:
      case TToken::Campo:
        O.Campo = FProcuraCampo(FValor);
        if (!O.Campo) throw EDatabaseError("Campo '" + FValor + "' não encontrado");
        break;
      case TToken::Texto: O.Constante = TValor::Texto(FValor); break;
      case TToken::Numero:
        O.Constante = TValor::Decimal(TDecimal::DeTexto(FValor));
        O.Numero = true;
        break;
      case TToken::Fim: throw EDatabaseError("Expression expected but nothing found");
      default: throw EDatabaseError("Expressão esperada, mas '" + FValor + "' encontrado");
    }
    Avanca();
    return O;
  }

  // A literal compared with a field takes the field's type.
  static void Prepara(TNo& No) {
    if (No.Direita.Campo && !No.Esquerda.Campo) {
      std::swap(No.Esquerda, No.Direita);
      Inverte(No.Operador);
    }
    if (!No.Esquerda.Campo || No.Direita.Campo) return;
    const TCampoFiltro& Campo = *No.Esquerda.Campo;
    TValor& Literal = No.Direita.Constante;
    if (EhTexto(Campo.Tipo)) {
      No.Curinga = !No.Direita.Numero && Literal.ComoTexto().find('*') != std::string::npos &&
                   (No.Operador == TOperador::Igual || No.Operador == TOperador::Diferente);
      if (No.Direita.Numero) Literal = TValor::Texto(ValorParaTexto(Literal));
      return;
    }
    Literal = No.Direita.Numero ? NaFormaDoCampo(Literal.ComoDecimal(), Campo)
                                : ConverteValor(Literal, Campo.Tipo, Campo.Size);
  }

  static void Inverte(TOperador& Op) {
    switch (Op) {
      case TOperador::Menor: Op = TOperador::Maior; break;
      case TOperador::Maior: Op = TOperador::Menor; break;
      case TOperador::MenorIgual: Op = TOperador::MaiorIgual; break;
      case TOperador::MaiorIgual: Op = TOperador::MenorIgual; break;
      default: break;
    }
  }

  bool EhPalavra(std::string_view Palavra) const {
    return FToken == TToken::Palavra && Utf8::IguaisSemCaixa(FValor, Palavra);
  }

  std::string Encontrado() const { return FToken == TToken::Fim ? "nada" : "'" + FValor + "'"; }

  void Avanca() {
    while (FPos < FTexto.size() && std::isspace(static_cast<unsigned char>(FTexto[FPos]))) ++FPos;
    FValor.clear();
    if (FPos >= FTexto.size()) {
      FToken = TToken::Fim;
      return;
    }
    const char C = FTexto[FPos];
    const auto Digito = [](char D) { return D >= '0' && D <= '9'; };
    if (C == '\'') {
      for (++FPos;; ++FPos) {
        if (FPos >= FTexto.size()) throw EDatabaseError("Texto sem aspas de fechamento no filtro");
        if (FTexto[FPos] == '\'') {
          if (FPos + 1 < FTexto.size() && FTexto[FPos + 1] == '\'') {
            ++FPos;
          } else {
            break;
          }
        }
        FValor += FTexto[FPos];
      }
      ++FPos;
      FToken = TToken::Texto;
    } else if (C == '[') {
      const size_t Fim = FTexto.find(']', FPos);
      if (Fim == std::string_view::npos) throw EDatabaseError("Nome de campo sem ']' no filtro");
      FValor = FTexto.substr(FPos + 1, Fim - FPos - 1);
      FPos = Fim + 1;
      FToken = TToken::Campo;
    } else if (Digito(C) || (C == '-' && FPos + 1 < FTexto.size() && Digito(FTexto[FPos + 1]))) {
      const size_t Inicio = FPos++;
      while (FPos < FTexto.size() && (Digito(FTexto[FPos]) || FTexto[FPos] == '.')) ++FPos;
      FValor = FTexto.substr(Inicio, FPos - Inicio);
      FToken = TToken::Numero;
    } else if (std::isalpha(static_cast<unsigned char>(C)) || C == '_' ||
               static_cast<unsigned char>(C) >= 0x80) {
      const size_t Inicio = FPos;
      while (FPos < FTexto.size() &&
             (std::isalnum(static_cast<unsigned char>(FTexto[FPos])) || FTexto[FPos] == '_' ||
              static_cast<unsigned char>(FTexto[FPos]) >= 0x80))
        ++FPos;
      FValor = FTexto.substr(Inicio, FPos - Inicio);
      FToken = TToken::Palavra;
    } else if (C == '(' || C == ')') {
      FValor = C;
      ++FPos;
      FToken = C == '(' ? TToken::Abre : TToken::Fecha;
    } else {
      static const struct {
        const char* Texto;
        TOperador Op;
      } Operadores[] = {{"<>", TOperador::Diferente},  {"<=", TOperador::MenorIgual},
                        {">=", TOperador::MaiorIgual}, {"=", TOperador::Igual},
                        {"<", TOperador::Menor},       {">", TOperador::Maior}};
      for (const auto& O : Operadores) {
        const std::string_view Op = O.Texto;
        if (FTexto.substr(FPos, Op.size()) == Op) {
          FValor = Op;
          FPos += Op.size();
          FOperador = O.Op;
          FToken = TToken::Operador;
          return;
        }
      }
      throw EDatabaseError("Caractere inválido no filtro: '" + std::string(1, C) + "'");
    }
  }

  std::string_view FTexto;
  const TExpressaoFiltro::TProcuraCampo& FProcuraCampo;
  size_t FPos = 0;
  TToken FToken = TToken::Fim;
  std::string FValor;
  TOperador FOperador = TOperador::Igual;
};

// How a comparison reads a row, chosen once from the field and the literal.
// Each typed form holds while the field's cell is of the kind it expects and
// otherwise leaves the row to the general one.
enum class TForma : uint8_t {
  Geral,       // any operands: ComparaCelulas, text equality by bytes
  TextoIgual,  // a field and a text, = or <>: the same bytes
  TextoOrdem,  // a field and a text, < > <= >=: OrdemDosTextos
  Prefixo,     // a field and a pattern whose "*" are all at its end
  Curinga,     // a field and any other pattern
  Inteiros,    // a field and an integer of the same kind: by value
  Decimais,    // a field and a decimal of the same scale: by units
  Reais,       // a field and a real, date or time of the same kind: by value
};

constexpr int32_t Aceito = -1, Recusado = -2;

// One comparison and the step that follows each outcome (or Aceito/Recusado).
// It fills one cache line, found from its index by a shift.
struct alignas(64) TPasso {
  TForma Forma = TForma::Geral;
  TOperador Operador = TOperador::Igual;
  uint8_t Ordens = 0;  // bit C + 1 set when the order C (-1, 0, 1) passes
  // -1: the operand is the constant A or B. The typed forms compare the field
  // SlotA with the constant B.
  int32_t SlotA = -1, SlotB = -1;
  int32_t SeVerdadeiro = Aceito, SeFalso = Recusado;
  TCelula A{}, B{};
};

uint8_t Ordens(TOperador Operador) {
  switch (Operador) {
    case TOperador::Igual: return 0b010;
    case TOperador::Diferente: return 0b101;
    case TOperador::Menor: return 0b001;
    case TOperador::Maior: return 0b100;
    case TOperador::MenorIgual: return 0b011;
    case TOperador::MaiorIgual: return 0b110;
  }
  return 0;
}

bool Passa(uint8_t Ordens, int Ordem) { return (Ordens >> (Ordem + 1)) & 1; }

// The cell's text begins with the literal's. The first bytes are compared
// inline, as most texts differ there; both exist when Inicio has any.
inline bool ComecaCom(const TCelula& Texto, const TCelula& Inicio) {
  return Inicio.Tamanho == 0 || (Texto.Tamanho >= Inicio.Tamanho && Texto.Texto[0] == Inicio.Texto[0] &&
                                 std::memcmp(Texto.Texto, Inicio.Texto, Inicio.Tamanho) == 0);
}

inline bool MesmoTexto(const TCelula& A, const TCelula& B) { return A.Tamanho == B.Tamanho && ComecaCom(A, B); }

// The pattern is its text up to the first "*" followed by nothing but "*".
bool SoPrefixo(std::string_view Padrao) {
  return Padrao.find_first_not_of('*', Padrao.find('*')) == std::string_view::npos;
}

TForma FormaDe(const TNo& No, const TCelula& Literal) {
  if (!No.Esquerda.Campo || No.Direita.Campo || Literal.EhNulo()) return TForma::Geral;
  if (No.Curinga) return SoPrefixo(Literal.ComoTexto()) ? TForma::Prefixo : TForma::Curinga;
  switch (Literal.Tipo) {
    case TTipoValor::Texto:
      return No.Operador == TOperador::Igual || No.Operador == TOperador::Diferente ? TForma::TextoIgual
                                                                                      : TForma::TextoOrdem;
    case TTipoValor::Inteiro16:
    case TTipoValor::Inteiro32:
    case TTipoValor::Inteiro64: return TForma::Inteiros;
    case TTipoValor::Decimal: return TForma::Decimais;
    case TTipoValor::Real:
    case TTipoValor::Data:
    case TTipoValor::Hora:
    case TTipoValor::DataHora: return TForma::Reais;
    default: return TForma::Geral;
  }
}

// A comparison with a null value is false; a pattern matches texts only; two
// texts are in the same place of the order only when they are the same bytes.
// Out of line, so that the loop over the steps stays small.
[[gnu::noinline]] bool ComparaGeral(const TPasso& P, const TCelula& A, const TCelula& B) {
  if (A.EhNulo() || B.EhNulo()) return false;
  if (P.Forma == TForma::Prefixo || P.Forma == TForma::Curinga) return P.Operador == TOperador::Diferente;
  const bool Igualdade = P.Operador == TOperador::Igual || P.Operador == TOperador::Diferente;
  if (Igualdade && A.Tipo == TTipoValor::Texto && B.Tipo == TTipoValor::Texto)
    return MesmoTexto(A, B) == (P.Operador == TOperador::Igual);
  return Passa(P.Ordens, ComparaCelulas(A, B));
}

// A record's cells as CelulaEm reads them, with the record's place in its
// batch looked up once for all the steps.
class TCelulas {
public:
  explicit TCelulas(const TRegistro& Registro)
      : FRegistro(Registro),
        FColunas(Registro.Extra ? 0 : Registro.Colunas),
        FPasso(Registro.Passo),
        FPrimeira(FColunas ? &Registro.CelulaDoLote(0) : nullptr) {}

  const TCelula& Em(int32_t Slot, TCelula& Copia) const {
    // Below FColunas the cell lies in the batch, where CelulaDoLote puts it.
    if (static_cast<uint32_t>(Slot) < FColunas) return FPrimeira[static_cast<size_t>(Slot) * FPasso];
    return FRegistro.CelulaEm(static_cast<size_t>(Slot), Copia);
  }

private:
  const TRegistro& FRegistro;
  uint32_t FColunas, FPasso;
  const TCelula* FPrimeira;
};

// Inline in the loop over the steps, which then keeps its registers.
[[gnu::always_inline]] inline bool Compara(const TPasso& P, const TCelulas& Celulas) {
  TCelula CopiaA, CopiaB;
  const TCelula& A = P.Forma == TForma::Geral && P.SlotA < 0 ? P.A : Celulas.Em(P.SlotA, CopiaA);
  const bool Igual = P.Operador == TOperador::Igual;
  switch (P.Forma) {
    case TForma::TextoIgual:
      if (A.Tipo == TTipoValor::Texto) return MesmoTexto(A, P.B) == Igual;
      break;
    case TForma::TextoOrdem:
      if (A.Tipo == TTipoValor::Texto) return Passa(P.Ordens, OrdemDosTextos(A.ComoTexto(), P.B.ComoTexto()));
      break;
    case TForma::Prefixo:
      if (A.Tipo == TTipoValor::Texto) return ComecaCom(A, P.B) == Igual;
      break;
    case TForma::Curinga:
      if (A.Tipo == TTipoValor::Texto) return Casa(P.B.ComoTexto(), A.ComoTexto()) == Igual;
      break;
    case TForma::Inteiros:
      if (A.Tipo == P.B.Tipo) return Passa(P.Ordens, Ordem(A.Inteiro, P.B.Inteiro));
      break;
    case TForma::Decimais:
      if (A.Tipo == TTipoValor::Decimal && A.Escala == P.B.Escala)
        return Passa(P.Ordens, Ordem(A.Inteiro, P.B.Inteiro));
      break;
    case TForma::Reais:
      if (A.Tipo == P.B.Tipo) return Passa(P.Ordens, Ordem(A.Real, P.B.Real));
      break;
    case TForma::Geral: break;
  }
  return ComparaGeral(P, A, P.SlotB < 0 ? P.B : Celulas.Em(P.SlotB, CopiaB));
}

}  // namespace

struct TExpressaoFiltro::TPrograma {
  std::vector<TPasso> Passos;
  // The literals the steps' cells read; a deque keeps them in place as it grows.
  std::deque<TValor> Constantes;
  int32_t Inicio = Aceito;

  // The steps of No, which go on to SeVerdadeiro or SeFalso as it holds or not;
  // answers its first step.
  int32_t Gera(TNo& No, int32_t SeVerdadeiro, int32_t SeFalso) {
    switch (No.Tipo) {
      case TNo::Ou: return Gera(*No.A, SeVerdadeiro, Gera(*No.B, SeVerdadeiro, SeFalso));
      case TNo::E: return Gera(*No.A, Gera(*No.B, SeVerdadeiro, SeFalso), SeFalso);
      case TNo::Nao: return Gera(*No.A, SeFalso, SeVerdadeiro);
      case TNo::Comparacao: break;
    }
    TPasso P;
    P.Operador = No.Operador;
    P.Ordens = Ordens(No.Operador);
    P.SeVerdadeiro = SeVerdadeiro;
    P.SeFalso = SeFalso;
    Operando(No.Esquerda, P.SlotA, P.A);
    Operando(No.Direita, P.SlotB, P.B);
    P.Forma = FormaDe(No, P.B);
    // A prefix pattern keeps only its text before the "*".
    if (P.Forma == TForma::Prefixo) P.B.Tamanho = static_cast<uint32_t>(P.B.ComoTexto().find('*'));
    Passos.push_back(P);
    return static_cast<int32_t>(Passos.size() - 1);
  }

  void Operando(TOperando& O, int32_t& Slot, TCelula& Celula) {
    if (O.Campo) {
      Slot = O.Campo->Slot;
      return;
    }
    Celula = CelulaDe(Constantes.emplace_back(std::move(O.Constante)));
  }
};

namespace {

[[gnu::always_inline]] inline bool Aceita(const TExpressaoFiltro::TPrograma& Programa, const TRegistro& Registro) {
  // Unchecked: Gera makes the first step and every step's successors steps
  // it made before, or Aceito/Recusado.
  const TPasso* Passos = Programa.Passos.data();
  const TCelulas Celulas(Registro);
  for (int32_t I = Programa.Inicio;;) {
    const TPasso& P = Passos[I];
    I = Compara(P, Celulas) ? P.SeVerdadeiro : P.SeFalso;
    if (I < 0) return I == Aceito;
  }
}

}  // namespace

TExpressaoFiltro::TExpressaoFiltro(std::string_view Texto, const TProcuraCampo& ProcuraCampo)
    : FPrograma(std::make_unique<TPrograma>()) {
  TAnalisador Analisador(Texto, ProcuraCampo);
  const std::unique_ptr<TNo> Raiz = Analisador.Expressao();
  Analisador.ExigeFim();
  FPrograma->Inicio = FPrograma->Gera(*Raiz, Aceito, Recusado);
}

TExpressaoFiltro::~TExpressaoFiltro() = default;
TExpressaoFiltro::TExpressaoFiltro(TExpressaoFiltro&&) noexcept = default;
TExpressaoFiltro& TExpressaoFiltro::operator=(TExpressaoFiltro&&) noexcept = default;

bool TExpressaoFiltro::Avalia(const TRegistro& Registro) const { return Aceita(*FPrograma, Registro); }

void TExpressaoFiltro::Seleciona(const std::vector<TRegistro*>& Registros, std::vector<TRegistro*>& Aceitos) const {
  const TPrograma& Programa = *FPrograma;
  for (TRegistro* R : Registros)
    if (R->Status != TUpdateStatus::usDeleted && Aceita(Programa, *R)) Aceitos.push_back(R);
}
