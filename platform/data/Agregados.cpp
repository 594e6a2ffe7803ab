#include "platform/data/Agregados.h"

#include <algorithm>

#include "platform/base/Erros.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Conversao.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Registro.h"

TFieldType TipoDoAgregado(TFuncaoAgregado Funcao, TFieldType Coluna) {
  if (Funcao == TFuncaoAgregado::Conta) return TFieldType::ftInteger;
  if (Funcao != TFuncaoAgregado::Soma) return Coluna;
  switch (Coluna) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: return TFieldType::ftLargeint;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return Coluna;
    default: throw EDatabaseError(std::string("Não é possível somar um campo do tipo ") + NomeTipoCampo(Coluna));
  }
}

TAcumuladorAgregado::TAcumuladorAgregado(TFuncaoAgregado Funcao, TFieldType Tipo, int Size)
    : FFuncao(Funcao), FTipo(Tipo), FSize(Size) {}

namespace {

TValor SomaValores(const TValor& A, const TValor& B) {
  switch (A.Tipo()) {
    case TTipoValor::Real: return TValor::Real(A.ComoReal() + B.ComoReal());
    case TTipoValor::Decimal: {
      const int Escala = std::max(A.ComoDecimal().Escala(), B.ComoDecimal().Escala());
      int64_t Soma = 0;
      if (__builtin_add_overflow(A.ComoDecimal().ComEscala(Escala).Unidades(),
                                 B.ComoDecimal().ComEscala(Escala).Unidades(), &Soma))
        throw EOverflow("Soma fora do intervalo");
      return TValor::Decimal(TDecimal(Soma, Escala));
    }
    default: {
      int64_t Soma = 0;
      if (__builtin_add_overflow(A.ComoInteiro(), B.ComoInteiro(), &Soma)) throw EOverflow("Soma fora do intervalo");
      return TValor::Inteiro64(Soma);
    }
  }
}

}  // namespace

void TAcumuladorAgregado::Acumula(const TValor& Valor) {
  if (Valor.EhNulo()) return;
  ++FConta;
  if (FFuncao == TFuncaoAgregado::Conta) return;
  const TValor V = ConverteValor(Valor, FTipo, FSize);
  if (FValor.EhNulo()) {
    FValor = V;
    return;
  }
  switch (FFuncao) {
    case TFuncaoAgregado::Soma: FValor = SomaValores(FValor, V); break;
    case TFuncaoAgregado::Minimo:
      if (ComparaValores(V, FValor) < 0) FValor = V;
      break;
    case TFuncaoAgregado::Maximo:
      if (ComparaValores(V, FValor) > 0) FValor = V;
      break;
    case TFuncaoAgregado::Conta: break;
  }
}

TValor TAcumuladorAgregado::Resultado() const {
  if (FFuncao == TFuncaoAgregado::Conta) return TValor::Inteiro32(static_cast<int32_t>(FConta));
  return FValor.EhNulo() ? FValor : ConverteValor(FValor, FTipo, FSize);
}

// ---- The dataset's aggregate fields ----

namespace {

// The column summed up among the definitions; a count of rows needs none.
const TFieldDef* ColunaAninhada(const TFieldDefs& Defs, const TAgregado& A) {
  const TFieldDef* Ninho = ProcuraDefAninhada(Defs, A.Aninhado);
  if (!Ninho) throw EDatabaseError("Campo aninhado '" + A.Aninhado + "' não encontrado");
  if (A.Campo.empty()) return nullptr;
  const TFieldDef* Coluna = ProcuraFieldDef(Ninho->ChildDefs, A.Campo);
  if (!Coluna) throw EDatabaseError("Campo '" + A.Campo + "' não encontrado em '" + A.Aninhado + "'");
  return Coluna;
}

}  // namespace

TField& TClientDataSet::CriaAgregado(std::string Nome, TAgregado Agregado) {
  TField& Campo = CriaCampo(std::move(Nome), TFieldType::ftUnknown, TFieldKind::fkAggregate);
  Campo.ReadOnly = true;
  Campo.FAgregado = std::make_shared<const TAgregado>(std::move(Agregado));
  return Campo;
}

void TClientDataSet::PreparaAgregados() {
  for (const auto& F : FCampos) {
    if (F->FieldKind() != TFieldKind::fkAggregate) continue;
    const TAgregado& A = *F->FAgregado;
    TFieldType Tipo = TFieldType::ftInteger;
    int Size = 0;
    if (!A.Aninhado.empty()) {
      if (const TFieldDef* Coluna = ColunaAninhada(FieldDefs, A)) {
        Tipo = Coluna->DataType;
        Size = Coluna->Size;
      }
    } else if (!A.Campo.empty()) {
      const TField& Coluna = FieldByName(A.Campo);
      Tipo = Coluna.DataType();
      Size = Coluna.Size();
    }
    F->FDataType = TipoDoAgregado(A.Funcao, Tipo);
    F->FSize = Size;
  }
}

TValor TClientDataSet::ValorAgregado(const TField& Campo) const {
  const TAgregado& A = *Campo.FAgregado;
  TAcumuladorAgregado Acumulador(A.Funcao, Campo.DataType(), Campo.Size());
  // A row without the column is counted by a value of its own.
  const auto Acumula = [&](const TRegistro& R, int Slot) {
    Acumulador.Acumula(Slot < 0 ? TValor::Booleano(true) : R.Valor(static_cast<size_t>(Slot)));
  };
  if (A.Aninhado.empty()) {
    const int Slot = A.Campo.empty() ? -1 : FieldByName(A.Campo).FSlot;
    for (const TRegistro* R : FVisao) Acumula(*R, Slot);
    return Acumulador.Resultado();
  }
  const TFieldDef* Coluna = ColunaAninhada(FieldDefs, A);
  const TFieldDefs& Filhos = ProcuraDefAninhada(FieldDefs, A.Aninhado)->ChildDefs;
  const int Slot = Coluna ? static_cast<int>(Coluna - Filhos.data()) : -1;
  const TRegistro* R = FEstado == TDataSetState::dsInsert ? FNovo.get() : Atual();
  const size_t K = static_cast<size_t>(FieldByName(A.Aninhado).FAninhado);
  if (!R || !R->Extra || K >= R->Extra->Detalhes.size() || !R->Extra->Detalhes[K]) return Acumulador.Resultado();
  for (const TRegistro* Linha : R->Extra->Detalhes[K]->Registros)
    if (Linha->Status != TUpdateStatus::usDeleted) Acumula(*Linha, Slot);
  return Acumulador.Resultado();
}

void TClientDataSet::AvisaAgregados() {
  for (const auto& F : FCampos)
    if (F->FieldKind() == TFieldKind::fkAggregate && !F->FAgregado->Aninhado.empty()) Avisa(TDataEvent::deFieldChange, F.get());
}
