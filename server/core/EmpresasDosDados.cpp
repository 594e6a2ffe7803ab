/*
 * Looks in parameters, a data packet or a delta for the first company that the caller's right
 * function refuses and returns it as text; an empty result means none was refused. Packets and
 * deltas go through a recursive walk that finds the company column anew at each nesting level. The
 * values found by name, as a column or a parameter, all end in EmpresaRecusada, which holds the
 * rule for a single value.
 */
#include "server/core/EmpresasDosDados.h"

#include <cstdint>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/data/PacoteDados.h"
#include "platform/data/Params.h"

namespace {

constexpr const char* ColunaEmpresa = "FK_EMPRESAS";

// The index of the company column among the columns (the first of the name
// that is not nested, as the apply reads it); -1 when none.
int IndiceEmpresa(const TFieldDefs& Campos) {
  for (size_t I = 0; I < Campos.size(); ++I)
    if (!Aninhado(Campos[I]) && Utf8::IguaisSemCaixa(Campos[I].Name, ColunaEmpresa)) return static_cast<int>(I);
  return -1;
}

// The nested columns, in the order of the rows' Aninhados.
std::vector<const TFieldDef*> ColunasAninhadas(const TFieldDefs& Campos) {
  std::vector<const TFieldDef*> R;
  for (const TFieldDef& C : Campos)
    if (Aninhado(C)) R.push_back(&C);
  return R;
}

std::optional<std::string> RecusadaNasLinhas(const TFieldDefs& Campos, const std::vector<TLinhaPacote>& Linhas,
                                     const TDireitoEmpresa& Direito) {
  const int Indice = IndiceEmpresa(Campos);
  const std::vector<const TFieldDef*> Aninhadas = ColunasAninhadas(Campos);
  for (const TLinhaPacote& L : Linhas) {
    // The size test keeps a row with fewer values than columns from being read past its end.
    if (Indice >= 0 && static_cast<size_t>(Indice) < L.Valores.size())
      if (const std::optional<std::string> R = EmpresaRecusada(L.Valores[Indice], Direito)) return R;
    // List K of the row belongs to nested column K, whose ChildDefs describe the rows inside; the
    // company column may stand at another index there.
    for (size_t K = 0; K < Aninhadas.size() && K < L.Aninhados.size(); ++K)
      if (const std::optional<std::string> R = RecusadaNasLinhas(Aninhadas[K]->ChildDefs, L.Aninhados[K], Direito)) return R;
  }
  return std::nullopt;
}

std::optional<std::string> RecusadaNoDelta(const TFieldDefs& Campos, const std::vector<TLinhaDelta>& Linhas,
                                   const TDireitoEmpresa& Direito) {
  const int Indice = IndiceEmpresa(Campos);
  const std::vector<const TFieldDef*> Aninhadas = ColunasAninhadas(Campos);
  for (const TLinhaDelta& L : Linhas) {
    // Both sides are checked, so a row moved from company 3 to company 5 needs the right to both.
    for (const std::vector<TValor>* Valores : {&L.Originais, &L.Novos})
      if (Indice >= 0 && static_cast<size_t>(Indice) < Valores->size())
        if (const std::optional<std::string> R = EmpresaRecusada((*Valores)[Indice], Direito)) return R;
    for (size_t K = 0; K < Aninhadas.size() && K < L.Aninhados.size(); ++K)
      if (const std::optional<std::string> R = RecusadaNoDelta(Aninhadas[K]->ChildDefs, L.Aninhados[K], Direito)) return R;
  }
  return std::nullopt;
}

}  // namespace

// A null or 0 names no company.
std::optional<std::string> EmpresaRecusada(const TValor& Valor, const TDireitoEmpresa& Direito) {
  if (Valor.EhNulo()) return std::nullopt;
  // Text is refused even when it reads as a number: "12" comes back in quotes and no right is
  // asked.
  if (!Valor.EhInteiro()) return Valor.Tipo() == TTipoValor::Texto ? "\"" + Valor.ComoTexto() + "\"" : "não numérica";
  const int64_t Pk = Valor.ComoInteiro();
  if (Pk == 0) return std::nullopt;
  // The range is tested before the cast, which would turn 4294967297 into 1 and ask for the right
  // to company 1 instead.
  if (Pk < INT32_MIN || Pk > INT32_MAX || !Direito(static_cast<int>(Pk))) return std::to_string(Pk);
  return std::nullopt;
}

bool ParamDeEmpresa(const std::string& Nome) {
  // Whole names are compared, without regard to case. A company parameter under a new name is
  // checked here once its name joins this list.
  for (const char* P : {"FK_EMPRESAS", "FK_EMPRESA", "IFK_EMPRESAS", "IFK_EMPRESA", "IPKEMPRESA", "IPKEMPRESAS",
                        "PKEMPRESA", "IPKEMPRESADESTINO", "IFKEMPRESA", "EMPRESA"})
    if (Utf8::IguaisSemCaixa(Nome, P)) return true;
  return false;
}

std::optional<std::string> EmpresaRecusadaNosParams(const TParams& Params, const TDireitoEmpresa& Direito) {
  // The first refusal ends the search, so later parameters are not looked at.
  for (int I = 0; I < Params.Count(); ++I)
    if (ParamDeEmpresa(Params[I].Name))
      if (const std::optional<std::string> R = EmpresaRecusada(Params[I].Value, Direito)) return R;
  return std::nullopt;
}

std::optional<std::string> EmpresaRecusadaNoPacote(const TPacoteDados& Pacote, const TDireitoEmpresa& Direito) {
  return RecusadaNasLinhas(Pacote.Campos, Pacote.Linhas, Direito);
}

std::optional<std::string> EmpresaRecusadaNoDelta(const TDelta& Delta, const TDireitoEmpresa& Direito) {
  return RecusadaNoDelta(Delta.Campos, Delta.Linhas, Direito);
}
