/*
 * Writes a row's changes to its table, either with the SQL set for the kind of change or with a
 * statement generated for that row. Apply chooses the way. For a generated statement, AplicaGerado
 * finds which columns changed, looks up the statement for that pattern, writes it if it is new,
 * and binds the values by positions worked out once. Queries are cached and tied again to the
 * dataset's database and transaction before they run, so a dataset must be set first.
 */
#include "platform/db/UpdateSql.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

// Answers a pointer into the row, good while Campos is unchanged. Null means that the row has no
// such field, which differs from a field holding a null value.
const TValor* TKvRegistro::Procura(std::string_view Nome) const {
  for (const auto& [Campo, Valor] : Campos)
    if (Utf8::IguaisSemCaixa(Campo, Nome)) return &Valor;
  return nullptr;
}

namespace {

// The field of the name, searched from the one after the last found: a
// statement's parameters mostly come in the order of the row's fields.
const TValor* ProcuraEmOrdem(const TKvRegistro& Registro, std::string_view Nome, size_t& Proximo) {
  const size_t N = Registro.Campos.size();
  for (size_t K = 0; K < N; ++K) {
    // Wraps round: with three fields and Proximo at 3, the search takes 0, 1, 2. A row without
    // fields never gets here, so there is no division by zero.
    const size_t I = (Proximo + K) % N;
    if (Utf8::IguaisSemCaixa(Registro.Campos[I].first, Nome)) {
      // May equal N, which the remainder above brings back to 0. A failed search leaves Proximo as
      // it was.
      Proximo = I + 1;
      return &Registro.Campos[I].second;
    }
  }
  return nullptr;
}

// "OLD_" in any case, ASCII alone as IguaisSemCaixa takes it.
bool NomeAntigo(std::string_view Nome) {
  // Clearing bit 0x20 turns an ASCII lower-case letter into its capital: 'o' (0x6F) becomes 'O'
  // (0x4F). The size test below must come first, as Nome is indexed without a check.
  const auto Letra = [&Nome](size_t I, char Maiuscula) { return (Nome[I] & ~0x20) == Maiuscula; };
  return Nome.size() >= 4 && Letra(0, 'O') && Letra(1, 'L') && Letra(2, 'D') && Nome[3] == '_';
}

// The new value of the parameter's field, or with OLD_ the old one.
const TValor* ValorDoParametro(const TKvParam& P, const TKvRegistro& Novos, const TKvRegistro& Antigos,
                               size_t& ProximoNovo, size_t& ProximoAntigo) {
  const std::string_view Nome = P.Name();
  return NomeAntigo(Nome) ? ProcuraEmOrdem(Antigos, Nome.substr(4), ProximoAntigo)
                          : ProcuraEmOrdem(Novos, Nome, ProximoNovo);
}

void AtribuiParametros(TKvQuery& Q, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  // New and old values are followed separately, so that a statement mixing :NOME and :OLD_NOME
  // keeps its place in both rows.
  size_t ProximoNovo = 0, ProximoAntigo = 0;
  for (TKvParam& P : Q.Params()) {
    const TValor* Valor = ValorDoParametro(P, Novos, Antigos, ProximoNovo, ProximoAntigo);
    // A missing field is bound as null rather than skipped, because the query is reused and would
    // otherwise keep the previous row's value.
    P.SetValue(Valor ? *Valor : TValor());
  }
}

// Where each parameter of a written statement takes its value from, by the
// columns' fields (see TKvUpdateSql::TComandoGerado).
std::vector<int> OrigensDosParametros(TKvQuery& Q, const std::vector<TKvColunaGerada>& Colunas) {
  std::vector<int> Origens;
  for (const TKvParam& P : Q.Params()) {
    const std::string_view Nome = P.Name();
    const bool Antigo = NomeAntigo(Nome);
    const std::string_view Campo = Antigo ? Nome.substr(4) : Nome;
    // For columns CODIGO and NOME, :NOME gives 2 and :OLD_NOME gives 3. A key that is not among
    // the columns stays at -1 and is looked up by name at each run.
    int Origem = -1;
    for (size_t I = 0; I < Colunas.size() && Origem < 0; ++I)
      if (Utf8::IguaisSemCaixa(Colunas[I].Campo, Campo)) Origem = static_cast<int>(2 * I) + (Antigo ? 1 : 0);
    Origens.push_back(Origem);
  }
  return Origens;
}

}  // namespace

TKvUpdateSql::TKvUpdateSql(std::string Nome) : FNome(std::move(Nome)) {}

TKvUpdateSql::~TKvUpdateSql() { SetDataSet(nullptr); }

void TKvUpdateSql::SetDataSet(TKvCustomQuery* Query) {
  if (Query == FDataSet) return;
  // FDataSet already holds the new query when the two queries are told, so a call back here with
  // that same query ends at the test above.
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
  // The cached query holds the old text; Query builds another at the next use.
  FQueries[I].reset();
}

void TKvUpdateSql::SetGeracaoPorLinha(TKvGeracaoPorLinha Geracao) {
  FGeracao = std::move(Geracao);
  // These entries point to queries owned by FGerados, so they go first. The column layouts go too,
  // because their indices follow the order of the old column list.
  FGeradosPorColunas.clear();
  FGerados.clear();
  FDisposicaoNovos = {};
  FDisposicaoAntigos = {};
}

// Decided for each kind: SQL set for inserts, say, leaves modifies and deletes generated.
bool TKvUpdateSql::GeradoPorLinha(TUpdateKind Tipo) const { return FGeracao && SQL(Tipo).empty(); }

std::string TKvUpdateSql::ComandoGerado(TUpdateKind Tipo, const std::vector<bool>* Alteradas) const {
  // Raises std::bad_optional_access when no generation has been set.
  const TKvGeracaoPorLinha& G = FGeracao.value();
  const std::string Onde = " where " + G.Chave + " = :OLD_" + G.Chave;
  if (Tipo == TUpdateKind::ukDelete) return "delete from " + G.Tabela + Onde;
  if (Tipo == TUpdateKind::ukInsert) {
    std::string Colunas, Valores;
    for (size_t I = 0; I < G.Colunas.size(); ++I) {
      // Alteradas runs parallel to G.Colunas, one flag for each column in the same order.
      if (Alteradas && !(*Alteradas)[I]) continue;
      Colunas += (Colunas.empty() ? "" : ", ") + G.Colunas[I].Coluna;
      Valores += (Valores.empty() ? ":" : ", :") + G.Colunas[I].Campo;
    }
    if (Colunas.empty()) return "insert into " + G.Tabela + " default values";
    return "insert into " + G.Tabela + " (" + Colunas + ") values (" + Valores + ")";
  }
  // For table T with key PK and only NOME changed, the result is "update T set NOME = :NOME where
  // PK = :OLD_PK and NOME is not distinct from :OLD_NOME".
  std::string Atribuicoes, Comparacoes;
  for (size_t I = 0; I < G.Colunas.size(); ++I) {
    const TKvColunaGerada& C = G.Colunas[I];
    if (C.SoNaInclusao || (Alteradas && !(*Alteradas)[I])) continue;
    Atribuicoes += (Atribuicoes.empty() ? "" : ", ") + C.Coluna + " = :" + C.Campo;
    // "is not distinct from" matches null with null; with "=", a row whose old value was null
    // would never be found.
    if (C.Compara) Comparacoes += " and " + C.Coluna + " is not distinct from :OLD_" + C.Campo;
  }
  // Nothing to set, for instance when only insert-only columns changed. The empty text tells
  // AplicaGerado to run no statement.
  if (Atribuicoes.empty()) return {};
  return "update " + G.Tabela + " set " + Atribuicoes + Onde + Comparacoes;
}

TKvQuery& TKvUpdateSql::Liga(TKvQuery& Q) const {
  // Repeated at each use, since the dataset may have moved to another database or transaction
  // after the query was cached. FDataSet must not be null.
  Q.SetDatabase(FDataSet->Database());
  Q.SetTransaction(FDataSet->Transaction());
  return Q;
}

TKvQuery& TKvUpdateSql::Prepara(std::unique_ptr<TKvQuery>& Q, const std::string& Sql) {
  if (!Q) {
    Q = std::make_unique<TKvQuery>(FNome);
    Q->SetSQLText(Sql);
  }
  return Liga(*Q);
}

TKvQuery& TKvUpdateSql::Query(TUpdateKind Tipo) {
  const int I = static_cast<int>(Tipo);
  if (!FQueries[I]) {
    FQueries[I] = std::make_unique<TKvQuery>(FNome);
    FQueries[I]->SetSQL(FSql[I]);
  }
  return Liga(*FQueries[I]);
}

const std::vector<int>& TKvUpdateSql::IndicesDasColunas(const TKvRegistro& Registro, TDisposicao& Disposicao) {
  const std::vector<std::pair<std::string_view, TValor>>& Campos = Registro.Campos;
  // The names must agree in order and in exact case for the layout to be reused; otherwise it is
  // worked out again, which costs time but gives the same kind of result.
  const bool Mesmos = Disposicao.Indices.size() == FGeracao->Colunas.size() && Campos.size() == Disposicao.Nomes.size() &&
                      std::equal(Campos.begin(), Campos.end(), Disposicao.Nomes.begin(),
                                 [](const auto& Campo, const std::string& Nome) { return Campo.first == Nome; });
  if (Mesmos) return Disposicao.Indices;
  Disposicao.Nomes.clear();
  for (const auto& Campo : Campos) Disposicao.Nomes.emplace_back(Campo.first);
  Disposicao.Indices.clear();
  size_t Proximo = 0;
  for (const TKvColunaGerada& C : FGeracao->Colunas) {
    const TValor* Valor = ProcuraEmOrdem(Registro, C.Campo, Proximo);
    // After a hit, Proximo is one past the field found, hence the minus one: a field at 4 leaves
    // Proximo at 5.
    Disposicao.Indices.push_back(Valor ? static_cast<int>(Proximo - 1) : -1);
  }
  return Disposicao.Indices;
}

int64_t TKvUpdateSql::AplicaGerado(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  const std::vector<TKvColunaGerada>& Colunas = FGeracao->Colunas;
  // Two layouts are kept, so that new and old rows with different fields do not displace each
  // other's at every call.
  const std::vector<int>& NosNovos = IndicesDasColunas(Novos, FDisposicaoNovos);
  const std::vector<int>& NosAntigos = IndicesDasColunas(Antigos, FDisposicaoAntigos);
  const auto NoRegistro = [](const TKvRegistro& Registro, int Indice) {
    return Indice < 0 ? nullptr : &Registro.Campos[static_cast<size_t>(Indice)].second;
  };
  std::vector<bool> Alteradas;
  std::vector<const TValor*> Valores;  // the new and the old value of each column
  Alteradas.reserve(Colunas.size());
  Valores.reserve(2 * Colunas.size());
  for (size_t I = 0; I < Colunas.size(); ++I) {
    const TValor* Novo = NoRegistro(Novos, NosNovos[I]);
    const TValor* Antigo = NoRegistro(Antigos, NosAntigos[I]);
    Valores.push_back(Novo);
    Valores.push_back(Antigo);
    // An insert counts a column when it has a non-null value. Otherwise a column counts when the
    // new row has it and its value differs from the old one or has no old one to compare with.
    if (Tipo == TUpdateKind::ukInsert)
      Alteradas.push_back(Novo && !Novo->EhNulo());
    else
      Alteradas.push_back(Novo && (!Antigo || !(*Novo == *Antigo)));
  }
  std::pair<TUpdateKind, std::vector<bool>> Chave{Tipo, std::move(Alteradas)};
  auto Lugar = FGeradosPorColunas.find(Chave);
  if (Lugar == FGeradosPorColunas.end()) {
    const std::string Sql = ComandoGerado(Tipo, &Chave.second);
    TComandoGerado Gerado;
    if (!Sql.empty()) {
      // Different patterns can give one text (a delete ignores the columns), so queries are shared
      // by text. The pointer stays good as the map grows, because the query itself is held by a
      // unique_ptr.
      Gerado.Comando = &Prepara(FGerados[Sql], Sql);
      Gerado.Origens = OrigensDosParametros(*Gerado.Comando, Colunas);
    }
    Lugar = FGeradosPorColunas.emplace(std::move(Chave), std::move(Gerado)).first;
  }
  const TComandoGerado& Gerado = Lugar->second;
  // A modify with nothing to write answers 0 here, before the row count test that would raise.
  if (!Gerado.Comando) return 0;
  TKvQuery& Q = Liga(*Gerado.Comando);
  size_t Indice = 0;
  size_t ProximoNovo = 0, ProximoAntigo = 0;
  for (TKvParam& P : Q.Params()) {
    // Origens was filled in the order of these same parameters, so both advance together.
    const int Origem = Gerado.Origens[Indice++];
    const TValor* Valor = Origem >= 0 ? Valores[static_cast<size_t>(Origem)]
                                      : ValorDoParametro(P, Novos, Antigos, ProximoNovo, ProximoAntigo);
    P.SetValue(Valor ? *Valor : TValor());
  }
  const int64_t Linhas = Q.ExecutaSQL();
  // Stricter than Apply with set SQL: a generated modify or delete must hit exactly one row.
  if (Tipo != TUpdateKind::ukInsert && Linhas != 1) throw EKvErroBanco(MensagemRegistroAlterado);
  return Linhas;
}

int64_t TKvUpdateSql::Apply(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  if (!FDataSet) throw EKvErroBanco(FNome + ": DataSet not assigned");
  if (GeradoPorLinha(Tipo)) return AplicaGerado(Tipo, Novos, Antigos);
  TKvQuery& Q = Query(Tipo);
  AtribuiParametros(Q, Novos, Antigos);
  const int64_t Linhas = Q.ExecutaSQL();
  // A delete with its own SQL that finds no row does not raise; it answers 0.
  if (Tipo == TUpdateKind::ukModify && Linhas == 0) throw EKvErroBanco(MensagemRegistroAlterado);
  return Linhas;
}
