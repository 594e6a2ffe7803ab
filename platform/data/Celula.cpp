#include "platform/data/Celula.h"

namespace {

bool EhDataOuHora(TTipoValor T) {
  return T == TTipoValor::Data || T == TTipoValor::Hora || T == TTipoValor::DataHora;
}

bool EhExato(const TCelula& C) { return C.EhInteiro() || C.Tipo == TTipoValor::Decimal; }

bool EhNumero(const TCelula& C) { return EhExato(C) || C.Tipo == TTipoValor::Real; }

long double ComoNumero(const TCelula& C) {
  if (C.EhInteiro()) return static_cast<long double>(C.Inteiro);
  if (C.Tipo == TTipoValor::Real) return C.Real;
  return TDecimal(C.Inteiro, C.Escala).ParaReal();
}

// Integers are decimals of no decimals.
int ComparaExatos(const TCelula& A, const TCelula& B) {
  const int EA = A.EhInteiro() ? 0 : A.Escala, EB = B.EhInteiro() ? 0 : B.Escala;
  if (EA == EB) return Ordem(A.Inteiro, B.Inteiro);
  const auto R = TDecimal(A.Inteiro, EA) <=> TDecimal(B.Inteiro, EB);
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

}  // namespace

TValor ValorDe(const TCelula& C) {
  switch (C.Tipo) {
    case TTipoValor::Nulo: break;
    case TTipoValor::Booleano: return TValor::Booleano(C.Inteiro != 0);
    case TTipoValor::Inteiro16: return TValor::Inteiro16(static_cast<int16_t>(C.Inteiro));
    case TTipoValor::Inteiro32: return TValor::Inteiro32(static_cast<int32_t>(C.Inteiro));
    case TTipoValor::Inteiro64: return TValor::Inteiro64(C.Inteiro);
    case TTipoValor::Real: return TValor::Real(C.Real);
    case TTipoValor::Decimal: return TValor::Decimal(TDecimal(C.Inteiro, C.Escala));
    case TTipoValor::Texto: return TValor::Texto(std::string(C.ComoTexto()));
    case TTipoValor::Bytes: return TValor::Bytes(std::string(C.ComoTexto()));
    case TTipoValor::Data: return TValor::Data(C.Real);
    case TTipoValor::Hora: return TValor::Hora(C.Real);
    case TTipoValor::DataHora: return TValor::DataHora(C.Real);
  }
  return TValor();
}

int ComparaCelulas(const TCelula& A, const TCelula& B) {
  if (A.Tipo == B.Tipo) switch (A.Tipo) {
      case TTipoValor::Nulo: return 0;
      case TTipoValor::Inteiro16:
      case TTipoValor::Inteiro32:
      case TTipoValor::Inteiro64: return Ordem(A.Inteiro, B.Inteiro);
      case TTipoValor::Decimal:
        if (A.Escala == B.Escala) return Ordem(A.Inteiro, B.Inteiro);
        break;
      case TTipoValor::Real:
      case TTipoValor::Data:
      case TTipoValor::Hora:
      case TTipoValor::DataHora: return Ordem(A.Real, B.Real);
      default: break;
    }
  if (A.EhNulo() || B.EhNulo()) return Ordem(!A.EhNulo(), !B.EhNulo());
  if (EhNumero(A) && EhNumero(B))
    return EhExato(A) && EhExato(B) ? ComparaExatos(A, B) : Ordem(ComoNumero(A), ComoNumero(B));
  if (EhDataOuHora(A.Tipo) && EhDataOuHora(B.Tipo)) return Ordem(A.Real, B.Real);
  if (A.Tipo != B.Tipo) return Ordem(A.Tipo, B.Tipo);
  if (A.Tipo == TTipoValor::Booleano) return Ordem(A.Inteiro != 0, B.Inteiro != 0);
  if (A.Tipo == TTipoValor::Texto) return OrdemDosTextos(A.ComoTexto(), B.ComoTexto());
  return Ordem(A.ComoTexto(), B.ComoTexto());
}
