#include "platform/data/Filtro.h"

#include <cctype>
#include <string>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Registro.h"

namespace {

enum class TToken { Fim, Palavra, Campo, Texto, Numero, Operador, Abre, Fecha };

enum class TOperador { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

struct TOperando {
  std::optional<TCampoFiltro> Campo;
  TValor Constante;
  TCelula Celula{};     // reads Constante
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

bool EhTexto(TFieldType Tipo) { return Tipo == TFieldType::ftString || Tipo == TFieldType::ftMemo; }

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

}  // namespace

struct TExpressaoFiltro::TNo {
  enum { Ou, E, Nao, Comparacao } Tipo;
  std::unique_ptr<TNo> A, B;
  TOperador Operador = TOperador::Igual;
  TOperando Esquerda, Direita;
  bool Curinga = false;  // Direita is a text pattern with "*"

  bool Avalia(const TRegistro& Registro) const {
    switch (Tipo) {
      case Ou: return A->Avalia(Registro) || B->Avalia(Registro);
      case E: return A->Avalia(Registro) && B->Avalia(Registro);
      case Nao: return !A->Avalia(Registro);
      case Comparacao: break;
    }
    TCelula CopiaA, CopiaB;
    const auto Valor = [&](const TOperando& O, TCelula& Copia) -> const TCelula& {
      return O.Campo ? Registro.CelulaEm(static_cast<size_t>(O.Campo->Slot), Copia) : O.Celula;
    };
    const TCelula& VA = Valor(Esquerda, CopiaA);
    const TCelula& VB = Valor(Direita, CopiaB);
    if (VA.EhNulo() || VB.EhNulo()) return false;
    if (Curinga) {
      const bool Casou = VA.Tipo == TTipoValor::Texto && Casa(VB.ComoTexto(), VA.ComoTexto());
      return Operador == TOperador::Igual ? Casou : !Casou;
    }
    // Two texts are in the same place of the order only when they are the same bytes.
    const bool Igualdade = Operador == TOperador::Igual || Operador == TOperador::Diferente;
    if (Igualdade && VA.Tipo == TTipoValor::Texto && VB.Tipo == TTipoValor::Texto)
      return (VA.ComoTexto() == VB.ComoTexto()) == (Operador == TOperador::Igual);
    const int C = ComparaCelulas(VA, VB);
    switch (Operador) {
      case TOperador::Igual: return C == 0;
      case TOperador::Diferente: return C != 0;
      case TOperador::Menor: return C < 0;
      case TOperador::Maior: return C > 0;
      case TOperador::MenorIgual: return C <= 0;
      case TOperador::MaiorIgual: return C >= 0;
    }
    return false;
  }
};

namespace {

class TAnalisador {
public:
  TAnalisador(std::string_view Texto, const TExpressaoFiltro::TProcuraCampo& ProcuraCampo)
      : FTexto(Texto), FProcuraCampo(ProcuraCampo) {
    Avanca();
  }

  std::unique_ptr<TExpressaoFiltro::TNo> Expressao() {
    auto No = Termo();
    while (EhPalavra("OR")) {
      Avanca();
      No = Junta(TExpressaoFiltro::TNo::Ou, std::move(No), Termo());
    }
    return No;
  }

  void ExigeFim() {
    if (FToken != TToken::Fim) throw EDatabaseError("Operador esperado, mas '" + FValor + "' encontrado");
  }

private:
  using TNo = TExpressaoFiltro::TNo;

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
    for (TOperando* O : {&No->Esquerda, &No->Direita}) O->Celula = CelulaDe(O->Constante);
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

}  // namespace

TExpressaoFiltro::TExpressaoFiltro(std::string_view Texto, const TProcuraCampo& ProcuraCampo) {
  TAnalisador Analisador(Texto, ProcuraCampo);
  FRaiz = Analisador.Expressao();
  Analisador.ExigeFim();
}

TExpressaoFiltro::~TExpressaoFiltro() = default;
TExpressaoFiltro::TExpressaoFiltro(TExpressaoFiltro&&) noexcept = default;
TExpressaoFiltro& TExpressaoFiltro::operator=(TExpressaoFiltro&&) noexcept = default;

bool TExpressaoFiltro::Avalia(const TRegistro& Registro) const { return FRaiz->Avalia(Registro); }
