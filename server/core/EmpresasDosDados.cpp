#include "server/core/EmpresasDosDados.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/data/PacoteDados.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "server/core/DefinicaoModulo.h"

namespace {

constexpr const char* ColunaEmpresa = "FK_EMPRESAS";

// The refused company of a value, as the message names it: an integer key
// without the right, or any value of another kind but null. A null or 0
// names no company.
std::optional<std::string> Recusada(const TValor& Valor, const TDireitoEmpresa& Direito) {
  if (Valor.EhNulo()) return std::nullopt;
  if (!Valor.EhInteiro()) return Valor.Tipo() == TTipoValor::Texto ? "\"" + Valor.ComoTexto() + "\"" : "não numérica";
  const int64_t Pk = Valor.ComoInteiro();
  if (Pk == 0) return std::nullopt;
  if (Pk < INT32_MIN || Pk > INT32_MAX || !Direito(static_cast<int>(Pk))) return std::to_string(Pk);
  return std::nullopt;
}

// The index of the company column among the columns; -1 when none.
int IndiceEmpresa(const TFieldDefs& Campos) {
  for (size_t I = 0; I < Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Campos[I].Name, ColunaEmpresa)) return static_cast<int>(I);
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
    if (Indice >= 0 && static_cast<size_t>(Indice) < L.Valores.size())
      if (const std::optional<std::string> R = Recusada(L.Valores[Indice], Direito)) return R;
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
    for (const std::vector<TValor>* Valores : {&L.Originais, &L.Novos})
      if (Indice >= 0 && static_cast<size_t>(Indice) < Valores->size())
        if (const std::optional<std::string> R = Recusada((*Valores)[Indice], Direito)) return R;
    for (size_t K = 0; K < Aninhadas.size() && K < L.Aninhados.size(); ++K)
      if (const std::optional<std::string> R = RecusadaNoDelta(Aninhadas[K]->ChildDefs, L.Aninhados[K], Direito)) return R;
  }
  return std::nullopt;
}

// A query and the data module whose names it is found among.
struct TQueryNoModulo {
  const DefinicaoModulo* Modulo = nullptr;
  const DefinicaoQuery* Query = nullptr;
};

TQueryNoModulo ProcuraQuery(const DefinicaoModulo& Modulo, std::string_view Nome) {
  for (const DefinicaoQuery& Q : Modulo.Queries)
    if (Utf8::IguaisSemCaixa(Q.Nome, Nome)) return {&Modulo, &Q};
  for (const DefinicaoModulo& D : Modulo.DataModules)
    if (const TQueryNoModulo R = ProcuraQuery(D, Nome); R.Query) return R;
  return {};
}

const DefinicaoAtualizacao* AtualizacaoDaQuery(const TQueryNoModulo& Q) {
  for (const DefinicaoAtualizacao& A : Q.Modulo->Atualizacoes)
    if (!Q.Query->Atualizacao.empty() && Utf8::IguaisSemCaixa(A.Nome, Q.Query->Atualizacao)) return &A;
  return nullptr;
}

class TLinhasGravadas {
public:
  TLinhasGravadas(TKvDataBase& Banco, const TDireitoEmpresa& Direito) : FBanco(Banco), FDireito(Direito) {}

  std::optional<std::string> Confere(const TQueryNoModulo& Q, const TFieldDefs& Campos,
                              const std::vector<TLinhaDelta>& Linhas) {
    const DefinicaoAtualizacao* A = Q.Query ? AtualizacaoDaQuery(Q) : nullptr;
    const int Chave = A ? IndiceDe(Campos, A->Chave) : -1;
    const bool DaEmpresa = Chave >= 0 && IndiceEmpresa(Campos) >= 0 && TabelaTemEmpresa(A->Tabela);
    const std::vector<const TFieldDef*> Aninhadas = ColunasAninhadas(Campos);
    for (const TLinhaDelta& L : Linhas) {
      const bool Gravada = L.Status == TUpdateStatus::usModified || L.Status == TUpdateStatus::usDeleted;
      if (DaEmpresa && Gravada && static_cast<size_t>(Chave) < L.Originais.size())
        if (const std::optional<std::string> R = EmpresaGravada(*A, L.Originais[Chave])) return R;
      for (size_t K = 0; K < Aninhadas.size() && K < L.Aninhados.size(); ++K) {
        const TQueryNoModulo Detalhe = Q.Query ? ProcuraQuery(*Q.Modulo, Aninhadas[K]->Name) : TQueryNoModulo{};
        if (const std::optional<std::string> R = Confere(Detalhe, Aninhadas[K]->ChildDefs, L.Aninhados[K])) return R;
      }
    }
    return std::nullopt;
  }

private:
  static int IndiceDe(const TFieldDefs& Campos, std::string_view Nome) {
    for (size_t I = 0; I < Campos.size(); ++I)
      if (Utf8::IguaisSemCaixa(Campos[I].Name, Nome)) return static_cast<int>(I);
    return -1;
  }

  // Known for the server's life: the schema changes only by the database tool.
  bool TabelaTemEmpresa(const std::string& Tabela) {
    static std::mutex Trava;
    static std::map<std::string, bool> Conhecidas;
    const std::string Nome = Utf8::Maiusculas(Tabela);
    {
      std::lock_guard Guarda(Trava);
      if (const auto It = Conhecidas.find(Nome); It != Conhecidas.end()) return It->second;
    }
    const bool Tem = LeTabelaTemEmpresa(Nome);
    std::lock_guard Guarda(Trava);
    Conhecidas[Nome] = Tem;
    return Tem;
  }

  bool LeTabelaTemEmpresa(const std::string& Tabela) {
    TKvQuery Q;
    Q.SetDatabase(&FBanco);
    Q.SetSQLText("select 1 from RDB$RELATION_FIELDS\n"
                 "where RDB$RELATION_NAME = :TABELA and RDB$FIELD_NAME = 'FK_EMPRESAS'");
    Q.Params()[0].AsString(Tabela);
    Q.Open();
    const bool Tem = !Q.Eof();
    Q.Close();
    return Tem;
  }

  std::optional<std::string> EmpresaGravada(const DefinicaoAtualizacao& A, const TValor& Chave) {
    TKvQuery Q;
    Q.SetDatabase(&FBanco);
    Q.SetSQLText("select FK_EMPRESAS from " + A.Tabela + " where " + A.Chave + " = :CHAVE");
    Q.Params()[0].SetValue(Chave);
    Q.Open();
    std::optional<std::string> R;
    if (!Q.Eof()) R = Recusada(Q.Valores()[0], FDireito);
    Q.Close();
    return R;
  }

  TKvDataBase& FBanco;
  const TDireitoEmpresa& FDireito;
};

}  // namespace

std::optional<std::string> EmpresaRecusada(const TValor& Valor, const TDireitoEmpresa& Direito) {
  return Recusada(Valor, Direito);
}

bool ParamDeEmpresa(const std::string& Nome) {
  for (const char* P : {"FK_EMPRESAS", "FK_EMPRESA", "IFK_EMPRESAS", "IFK_EMPRESA", "IPKEMPRESA", "IPKEMPRESAS",
                        "PKEMPRESA", "IPKEMPRESADESTINO", "EMPRESA"})
    if (Utf8::IguaisSemCaixa(Nome, P)) return true;
  return false;
}

std::optional<std::string> EmpresaRecusadaNosParams(const TParams& Params, const TDireitoEmpresa& Direito) {
  for (int I = 0; I < Params.Count(); ++I)
    if (ParamDeEmpresa(Params[I].Name))
      if (const std::optional<std::string> R = Recusada(Params[I].Value, Direito)) return R;
  return std::nullopt;
}

std::optional<std::string> EmpresaRecusadaNoPacote(const TPacoteDados& Pacote, const TDireitoEmpresa& Direito) {
  return RecusadaNasLinhas(Pacote.Campos, Pacote.Linhas, Direito);
}

std::optional<std::string> EmpresaRecusadaNoDelta(const TDelta& Delta, const TDireitoEmpresa& Direito) {
  return RecusadaNoDelta(Delta.Campos, Delta.Linhas, Direito);
}

std::optional<std::string> EmpresaRecusadaNasLinhasGravadas(const TDelta& Delta, const DefinicaoModulo& Modulo,
                                                    const std::string& DataSet, TKvDataBase& Banco,
                                                    const TDireitoEmpresa& Direito) {
  TLinhasGravadas Gravadas(Banco, Direito);
  return Gravadas.Confere(ProcuraQuery(Modulo, DataSet), Delta.Campos, Delta.Linhas);
}
