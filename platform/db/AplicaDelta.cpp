/*
 * Writes the rows of a delta to the database, a master before its nested details, and undoes them
 * together if the apply stops. AplicaDelta opens a transaction or a savepoint and ends it;
 * TResolvedor walks the rows, gathers their errors and stops once they pass the limit. A row goes
 * to its query's update object or, without one, to statements that TComandosGerados writes and
 * keeps for reuse. Errors within the limit do not prevent the commit: they are returned beside the
 * rows that were written.
 */
#include "platform/db/AplicaDelta.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Texto.h"
#include "platform/db/DataBase.h"
#include "platform/db/DataSet.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

namespace {

TUpdateKind TipoDaAlteracao(TUpdateStatus Status) {
  switch (Status) {
    case TUpdateStatus::usInserted: return TUpdateKind::ukInsert;
    case TUpdateStatus::usDeleted: return TUpdateKind::ukDelete;
    default: return TUpdateKind::ukModify;
  }
}

// Pairs names and values by position and stops at the shorter list, so a row without original
// values gives a record without fields. Nested columns are skipped, but still count as positions.
TKvRegistro Registro(const TFieldDefs& Defs, const std::vector<TValor>& Valores) {
  TKvRegistro R;
  R.Campos.reserve(std::min(Defs.size(), Valores.size()));
  for (size_t I = 0; I < Defs.size() && I < Valores.size(); ++I)
    if (!Aninhado(Defs[I])) R.Campos.emplace_back(Defs[I].Name, Valores[I]);
  return R;
}

std::string NomeSql(std::string_view Nome) {
  std::string R = "\"";
  // A quote inside the name is doubled, so it cannot end the identifier early.
  for (char C : Nome) R += C == '"' ? std::string("\"\"") : std::string(1, C);
  return R + "\"";
}

// The statements of a query without update statements, written against the
// table its select reads first: only that table's columns are written, under
// their names in the table, and a row is located by all its values before
// the change (blobs left out).
class TComandosGerados {
public:
  TComandosGerados(TKvDataSet& DataSet, const TFieldDefs& Defs);
  void Aplica(const TLinhaDelta& Linha);

private:
  struct TColuna {
    std::string Nome;  // as written in the statements
    size_t Indice;     // in the delta's values
    bool Localiza;
  };
  int64_t Executa(const std::string& Sql, const std::vector<TValor>& Valores);
  std::string Onde(const std::vector<TValor>& Originais, std::vector<TValor>& Valores) const;

  TKvDataSet& FDataSet;
  std::string FTabela;
  std::vector<TColuna> FColunas;
  std::map<std::string, std::unique_ptr<TKvQuery>> FComandos;
};

TComandosGerados::TComandosGerados(TKvDataSet& DataSet, const TFieldDefs& Defs) : FDataSet(DataSet) {
  const auto* Q = dynamic_cast<const TKvCustomQuery*>(&DataSet);
  const std::string Tabela = Q ? TabelaDoSql(Q->TextoAnalisado()) : std::string();
  DataSet.Prepare();
  for (const TKvCampo& C : DataSet.Fields()) {
    // Leaves out fields of other tables and those with no column behind them. A dataset that is
    // not a query has no table name here, so it keeps no column and ends at the throw below.
    if (Tabela.empty() || C.Tabela != Tabela || C.Coluna.empty()) continue;
    const TFieldDef* Def = ProcuraFieldDef(Defs, C.Nome);
    const std::string Nome = NomeSql(C.Coluna);
    // A column selected twice is kept once, since a statement may not assign it twice.
    const bool Repetida =
        std::any_of(FColunas.begin(), FColunas.end(), [&](const TColuna& Col) { return Col.Nome == Nome; });
    if (!Def || Repetida) continue;
    const bool Localiza = C.Tipo != TFieldType::ftMemo && C.Tipo != TFieldType::ftBlob;
    // The index is the position in the delta's definitions, which need not be that of the
    // dataset's fields.
    FColunas.push_back({Nome, static_cast<size_t>(Def - Defs.data()), Localiza});
  }
  // Without a column to locate by, the where clause would be empty and an update or delete would
  // reach the whole table.
  if (!std::any_of(FColunas.begin(), FColunas.end(), [](const TColuna& C) { return C.Localiza; }))
    throw EKvErroBanco(DataSet.Name() + ": não há tabela onde gravar as alterações");
  FTabela = NomeSql(Tabela);
}

// Adds its values in the order of the marks it writes, after those of the set clause in an update.
// A null needs "is null", because "= null" matches no row: originals 7 and null give "A" = ? and
// "B" is null, with 7 alone added.
std::string TComandosGerados::Onde(const std::vector<TValor>& Originais, std::vector<TValor>& Valores) const {
  std::string Sql;
  for (const TColuna& C : FColunas) {
    if (!C.Localiza) continue;
    Sql += Sql.empty() ? " where " : " and ";
    const TValor& Valor = Originais.at(C.Indice);
    if (Valor.EhNulo()) {
      Sql += C.Nome + " is null";
    } else {
      Sql += C.Nome + " = ?";
      Valores.push_back(Valor);
    }
  }
  return Sql;
}

void TComandosGerados::Aplica(const TLinhaDelta& Linha) {
  std::vector<TValor> Valores;
  std::string Sql;
  if (Linha.Status == TUpdateStatus::usInserted) {
    std::string Colunas;
    for (const TColuna& C : FColunas) {
      const TValor& Novo = Linha.Novos.at(C.Indice);
      if (Novo.EhNulo()) continue;  // the column's default applies
      Colunas += (Colunas.empty() ? "" : ", ") + C.Nome;
      Valores.push_back(Novo);
    }
    if (Colunas.empty()) {
      Sql = "insert into " + FTabela + " default values";
    } else {
      Sql = "insert into " + FTabela + " (" + Colunas + ") values (?";
      for (size_t I = 1; I < Valores.size(); ++I) Sql += ", ?";
      Sql += ")";
    }
    Executa(Sql, Valores);
    return;
  }
  if (Linha.Status == TUpdateStatus::usModified) {
    for (const TColuna& C : FColunas) {
      const TValor& Novo = Linha.Novos.at(C.Indice);
      if (Novo == Linha.Originais.at(C.Indice)) continue;
      Sql += (Sql.empty() ? "update " + FTabela + " set " : ", ") + C.Nome + " = ?";
      Valores.push_back(Novo);
    }
    // The change touched no column of this table, so there is nothing to write and it is not an
    // error.
    if (Sql.empty()) return;
  } else {
    Sql = "delete from " + FTabela;
  }
  Sql += Onde(Linha.Originais, Valores);
  // The where clause carries the values as they were read, so finding no row means that it was
  // changed or removed since.
  if (Executa(Sql, Valores) != 1) throw EKvErroBanco("Registro alterado por outro usuário.");
}

int64_t TComandosGerados::Executa(const std::string& Sql, const std::vector<TValor>& Valores) {
  // Kept by statement text: two inserts that fill the same columns share one query, while a
  // different set of nulls makes another.
  std::unique_ptr<TKvQuery>& Q = FComandos[Sql];
  if (!Q) {
    Q = std::make_unique<TKvQuery>(FDataSet.Name());
    Q->SetDatabase(FDataSet.Database());
    Q->SetTransaction(FDataSet.Transaction());
    Q->SetParamCheck(false);
    Q->SetSQLText(Sql);
  }
  // The query may still hold the parameters of the row before.
  Q->Params().Clear();
  for (const TValor& V : Valores) Q->Params().Add(TKvParam("?")).SetValue(V);
  return Q->ExecutaSQL();
}

class TResolvedor {
public:
  explicit TResolvedor(int MaxErrors) : FMaximo(MaxErrors) {}
  void Aplica(TKvDataSet& D, const TFieldDefs& Defs, const std::vector<TLinhaDelta>& Linhas);
  // A negative limit means no limit; 0 stops at the first error, and 2 lets two pass and stops at
  // the third.
  bool Excedeu() const { return FMaximo >= 0 && static_cast<int>(Erros.size()) > FMaximo; }
  std::vector<TErroAplicacao> Erros;

private:
  void AplicaLinha(TKvDataSet& D, const TFieldDefs& Defs, const TLinhaDelta& Linha);

  int FMaximo;
  std::map<const TKvDataSet*, std::unique_ptr<TComandosGerados>> FGerados;
};

void TResolvedor::Aplica(TKvDataSet& D, const TFieldDefs& Defs, const std::vector<TLinhaDelta>& Linhas) {
  const std::vector<TKvCustomQuery*> Detalhes = D.Detalhes();
  for (const TLinhaDelta& L : Linhas) {
    if (Excedeu()) return;
    // An unmodified master writes nothing itself, but its details are still visited below, as they
    // may have changed.
    if (L.Status != TUpdateStatus::usUnmodified) {
      try {
        AplicaLinha(D, Defs, L);
      } catch (const std::runtime_error& E) {
        const auto* Banco = dynamic_cast<const EKvErroBanco*>(&E);
        Erros.push_back({L.Id, Banco ? Banco->SQLCode() : 0, E.what(), TipoDaAlteracao(L.Status)});
        // Skips the details of a row that failed, since their master was not written.
        continue;
      }
    }
    size_t K = 0;
    for (const TFieldDef& Def : Defs) {
      if (!Aninhado(Def) || K >= L.Aninhados.size()) continue;
      // K counts the nested columns alone and moves on even when the list is empty. With
      // definitions Id, Itens, Nome and Parcelas, Itens takes list 0 and Parcelas list 1.
      const std::vector<TLinhaDelta>& Filhas = L.Aninhados[K++];
      if (Filhas.empty()) continue;
      const auto Detalhe = std::find_if(Detalhes.begin(), Detalhes.end(),
                                        [&](const TKvCustomQuery* Q) { return Utf8::IguaisSemCaixa(Q->Name(), Def.Name); });
      // Thrown outside the try, so it ends the whole apply and is not counted as a row's error.
      if (Detalhe == Detalhes.end()) throw EKvErroBanco(D.Name() + ": detalhe desconhecido: " + Def.Name);
      Aplica(**Detalhe, Def.ChildDefs, Filhas);
    }
  }
}

void TResolvedor::AplicaLinha(TKvDataSet& D, const TFieldDefs& Defs, const TLinhaDelta& Linha) {
  const auto* Q = dynamic_cast<const TKvCustomQuery*>(&D);
  if (Q && Q->UpdateObject()) {
    Q->UpdateObject()->Apply(TipoDaAlteracao(Linha.Status), Registro(Defs, Linha.Novos),
                             Registro(Defs, Linha.Originais));
    return;
  }
  // One set of statements per dataset, made at its first row, so the table analysis is not
  // repeated for each row.
  std::unique_ptr<TComandosGerados>& Gerados = FGerados[&D];
  if (!Gerados) Gerados = std::make_unique<TComandosGerados>(D, Defs);
  Gerados->Aplica(Linha);
}

}  // namespace

namespace {

void ExecutaNaTransacao(TKvDataSet& DataSet, const std::string& Sql) {
  DataSet.Database()->ExecutaGuardado(*DataSet.TransacaoEmUso(), Sql);
}

}  // namespace

// In a transaction the client started, an apply that stops takes back the
// rows it wrote (to a savepoint), so that the client may send them again.
std::vector<TErroAplicacao> AplicaDelta(TKvDataSet& DataSet, const TDelta& Delta, int MaxErrors) {
  // Decides how the work ends: a transaction started here is committed or rolled back here, while
  // one already open is left open for its owner.
  const bool Iniciou = DataSet.IniciaTransacao();
  TResolvedor Resolvedor(MaxErrors);
  if (!Iniciou) ExecutaNaTransacao(DataSet, "savepoint KV_APLICA");
  auto Desfaz = [&] {
    if (Iniciou)
      DataSet.TransacaoEmUso()->Rollback();
    else
      ExecutaNaTransacao(DataSet, "rollback to savepoint KV_APLICA");
  };
  try {
    Resolvedor.Aplica(DataSet, Delta.Campos, Delta.Linhas);
  } catch (...) {
    Desfaz();
    throw;
  }
  // Too many errors undo the rows but do not throw; the caller learns of it from the list
  // returned.
  if (Resolvedor.Excedeu())
    Desfaz();
  else if (Iniciou)
    DataSet.TransacaoEmUso()->Commit();
  else
    ExecutaNaTransacao(DataSet, "release savepoint KV_APLICA only");
  return Resolvedor.Erros;
}
