#include "platform/db/UpdateSql.h"

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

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
    const size_t I = (Proximo + K) % N;
    if (Utf8::IguaisSemCaixa(Registro.Campos[I].first, Nome)) {
      Proximo = I + 1;
      return &Registro.Campos[I].second;
    }
  }
  return nullptr;
}

// Each parameter takes the new value of its field, or with OLD_ the old one.
void AtribuiParametros(TKvQuery& Q, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  size_t ProximoNovo = 0, ProximoAntigo = 0;
  for (TKvParam& P : Q.Params()) {
    const std::string_view Nome = P.Name();
    // "OLD_" in any case, ASCII alone as IguaisSemCaixa takes it.
    const auto Letra = [&Nome](size_t I, char Maiuscula) { return (Nome[I] & ~0x20) == Maiuscula; };
    const bool Antigo = Nome.size() >= 4 && Letra(0, 'O') && Letra(1, 'L') && Letra(2, 'D') && Nome[3] == '_';
    const TValor* Valor =
        Antigo ? ProcuraEmOrdem(Antigos, Nome.substr(4), ProximoAntigo) : ProcuraEmOrdem(Novos, Nome, ProximoNovo);
    P.SetValue(Valor ? *Valor : TValor());
  }
}

}  // namespace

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

void TKvUpdateSql::SetGeracaoPorLinha(TKvGeracaoPorLinha Geracao) {
  FGeracao = std::move(Geracao);
  FGeradosPorColunas.clear();
  FGerados.clear();
}

bool TKvUpdateSql::GeradoPorLinha(TUpdateKind Tipo) const { return FGeracao && SQL(Tipo).empty(); }

std::string TKvUpdateSql::ComandoGerado(TUpdateKind Tipo, const std::vector<bool>* Alteradas) const {
  const TKvGeracaoPorLinha& G = FGeracao.value();
  const std::string Onde = " where " + G.Chave + " = :OLD_" + G.Chave;
  if (Tipo == TUpdateKind::ukDelete) return "delete from " + G.Tabela + Onde;
  if (Tipo == TUpdateKind::ukInsert) {
    std::string Colunas, Valores;
    for (size_t I = 0; I < G.Colunas.size(); ++I) {
      if (Alteradas && !(*Alteradas)[I]) continue;
      Colunas += (Colunas.empty() ? "" : ", ") + G.Colunas[I].Coluna;
      Valores += (Valores.empty() ? ":" : ", :") + G.Colunas[I].Campo;
    }
    if (Colunas.empty()) return "insert into " + G.Tabela + " default values";
    return "insert into " + G.Tabela + " (" + Colunas + ") values (" + Valores + ")";
  }
  std::string Atribuicoes, Comparacoes;
  for (size_t I = 0; I < G.Colunas.size(); ++I) {
    const TKvColunaGerada& C = G.Colunas[I];
    if (C.SoNaInclusao || (Alteradas && !(*Alteradas)[I])) continue;
    Atribuicoes += (Atribuicoes.empty() ? "" : ", ") + C.Coluna + " = :" + C.Campo;
    if (C.Compara) Comparacoes += " and " + C.Coluna + " is not distinct from :OLD_" + C.Campo;
  }
  if (Atribuicoes.empty()) return {};
  return "update " + G.Tabela + " set " + Atribuicoes + Onde + Comparacoes;
}

TKvQuery& TKvUpdateSql::Liga(TKvQuery& Q) const {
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

int64_t TKvUpdateSql::AplicaGerado(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  std::vector<bool> Alteradas;
  size_t ProximoNovo = 0, ProximoAntigo = 0;
  for (const TKvColunaGerada& C : FGeracao->Colunas) {
    const TValor* Novo = ProcuraEmOrdem(Novos, C.Campo, ProximoNovo);
    const TValor* Antigo = ProcuraEmOrdem(Antigos, C.Campo, ProximoAntigo);
    if (Tipo == TUpdateKind::ukInsert)
      Alteradas.push_back(Novo && !Novo->EhNulo());
    else
      Alteradas.push_back(Novo && (!Antigo || !(*Novo == *Antigo)));
  }
  std::pair<TUpdateKind, std::vector<bool>> Chave{Tipo, std::move(Alteradas)};
  auto Lugar = FGeradosPorColunas.find(Chave);
  if (Lugar == FGeradosPorColunas.end()) {
    const std::string Sql = ComandoGerado(Tipo, &Chave.second);
    TKvQuery* Comando = Sql.empty() ? nullptr : &Prepara(FGerados[Sql], Sql);
    Lugar = FGeradosPorColunas.emplace(std::move(Chave), Comando).first;
  }
  if (!Lugar->second) return 0;
  TKvQuery& Q = Liga(*Lugar->second);
  AtribuiParametros(Q, Novos, Antigos);
  const int64_t Linhas = Q.ExecutaSQL();
  if (Tipo != TUpdateKind::ukInsert && Linhas != 1) throw EKvErroBanco(MensagemRegistroAlterado);
  return Linhas;
}

int64_t TKvUpdateSql::Apply(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos) {
  if (!FDataSet) throw EKvErroBanco(FNome + ": DataSet not assigned");
  if (GeradoPorLinha(Tipo)) return AplicaGerado(Tipo, Novos, Antigos);
  TKvQuery& Q = Query(Tipo);
  AtribuiParametros(Q, Novos, Antigos);
  const int64_t Linhas = Q.ExecutaSQL();
  if (Tipo == TUpdateKind::ukModify && Linhas == 0) throw EKvErroBanco(MensagemRegistroAlterado);
  return Linhas;
}
