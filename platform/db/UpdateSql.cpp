#include "platform/db/UpdateSql.h"

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

const TValor* TKvRegistro::Procura(std::string_view Nome) const {
  for (const auto& [Campo, Valor] : Campos)
    if (Utf8::IguaisSemCaixa(Campo, Nome)) return &Valor;
  return nullptr;
}

TKvUpdateSql::TKvUpdateSql(std::string Nome) : FNome(std::move(Nome)) {}

TKvUpdateSql::~TKvUpdateSql() { SetDataSet(nullptr); }

void TKvUpdateSql::SetDataSet(TKvCustomQuery* Query) {
  if (Query == FDataSet) return;
  TKvCustomQuery* Anterior = std::exchange(FDataSet, Query);
  if (Anterior) Anterior->SetUpdateObject(nullptr);
  if (FDataSet) FDataSet->SetUpdateObject(this);
}

const std::vector<std::string>& TKvUpdateSql::SQL(TUpdateKind Tipo) const {
  return FSql[static_cast<int>(Tipo)];
}

void TKvUpdateSql::SetSQL(TUpdateKind Tipo, std::vector<std::string> Linhas) {
  const int I = static_cast<int>(Tipo);
  FSql[I] = std::move(Linhas);
  FQueries[I].reset();
}

TKvQuery& TKvUpdateSql::Query(TUpdateKind Tipo) {
  const int I = static_cast<int>(Tipo);
  if (!FQueries[I]) {
    FQueries[I] = std::make_unique<TKvQuery>(FNome);
    FQueries[I]->SetSQL(FSql[I]);
  }
  FQueries[I]->SetDatabase(FDataSet->Database());
  FQueries[I]->SetTransaction(FDataSet->Transaction());
  return *FQueries[I];
}

int64_t TKvUpdateSql::Apply(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  if (!FDataSet) throw EKvErroBanco(FNome + ": DataSet not assigned");
  TKvQuery& Q = Query(Tipo);
  for (TKvParam& P : Q.Params()) {
    const bool Antigo = Utf8::IguaisSemCaixa(Utf8::Copia(P.Name(), 0, 4), "OLD_");
    const TValor* Valor = Antigo ? Antigos.Procura(Utf8::Copia(P.Name(), 4)) : Novos.Procura(P.Name());
    P.SetValue(Valor ? *Valor : TValor());
  }
  return Q.ExecutaSQL();
}
