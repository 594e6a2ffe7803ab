#include "platform/db/Query.h"

#include "platform/base/Texto.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/UpdateSql.h"

namespace {

bool CaractereDeNome(char C) {
  const auto U = static_cast<unsigned char>(C);
  return (U >= 'a' && U <= 'z') || (U >= 'A' && U <= 'Z') || (U >= '0' && U <= '9') || U == '_' ||
         U == '$' || U >= 0x80;
}

}  // namespace

TSqlAnalisado AnalisaParametros(std::string_view Sql) {
  TSqlAnalisado R;
  size_t I = 0;
  const auto CopiaAte = [&](std::string_view Fim, size_t Inicio) {
    const size_t Pos = Sql.find(Fim, Inicio);
    const size_t Ate = Pos == std::string_view::npos ? Sql.size() : Pos + Fim.size();
    R.Texto.append(Sql.substr(I, Ate - I));
    I = Ate;
  };
  while (I < Sql.size()) {
    const char C = Sql[I];
    if (C == '\'' || C == '"') {
      // A doubled quote inside the text closes and reopens it: same result.
      CopiaAte(std::string_view(&Sql[I], 1), I + 1);
    } else if (C == '-' && I + 1 < Sql.size() && Sql[I + 1] == '-') {
      CopiaAte("\n", I + 2);
    } else if (C == '/' && I + 1 < Sql.size() && Sql[I + 1] == '*') {
      CopiaAte("*/", I + 2);
    } else if (C == ':' && I + 1 < Sql.size() && CaractereDeNome(Sql[I + 1])) {
      size_t Fim = I + 1;
      while (Fim < Sql.size() && CaractereDeNome(Sql[Fim])) ++Fim;
      R.Parametros.emplace_back(Sql.substr(I + 1, Fim - I - 1));
      R.Texto += '?';
      I = Fim;
    } else {
      R.Texto += C;
      ++I;
    }
  }
  return R;
}

TKvCustomQuery::~TKvCustomQuery() {
  SetDataSource(nullptr);
  SetUpdateObject(nullptr);
}

void TKvCustomQuery::SetSQL(std::vector<std::string> Linhas) {
  FSql = std::move(Linhas);
  SqlAlterado();
}

std::string TKvCustomQuery::SQLText() const {
  std::string Texto;
  for (const std::string& Linha : FSql) Texto += Linha + "\r\n";
  return Texto;
}

void TKvCustomQuery::SetSQLText(std::string_view Texto) {
  std::vector<std::string> Linhas;
  while (!Texto.empty()) {
    const size_t Fim = Texto.find('\n');
    std::string Linha(Texto.substr(0, Fim));
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    Linhas.push_back(std::move(Linha));
    Texto.remove_prefix(Fim == std::string_view::npos ? Texto.size() : Fim + 1);
  }
  SetSQL(std::move(Linhas));
}

void TKvCustomQuery::SqlAlterado() {
  Desprepara();
  if (!FParamCheck) {
    FTextoAnalisado = SQLText();
    return;
  }
  TSqlAnalisado Analise = AnalisaParametros(SQLText());
  TKvParams Novos;
  for (std::string& Nome : Analise.Parametros) {
    TKvParam& P = Novos.Add(TKvParam(std::move(Nome)));
    if (const TKvParam* Antigo = Params().FindParam(P.Name())) P.SetValue(Antigo->Value(), Antigo->Bound());
  }
  Params() = std::move(Novos);
  FTextoAnalisado = std::move(Analise.Texto);
}

void TKvCustomQuery::ValidaComando() {
  if (Utf8::Tamanho(Utf8::Apara(FTextoAnalisado)) <= 1) throw EKvErroBanco("Empty SQL Statement");
}

void TKvCustomQuery::SetDataSource(TKvDataSource* Fonte) {
  if (Fonte == FDataSource) return;
  if (FDataSource) FDataSource->RetiraDetalhe(this);
  FDataSource = Fonte;
  if (FDataSource) FDataSource->RegistraDetalhe(this);
}

void TKvCustomQuery::SetUpdateObject(TKvUpdateSql* Atualizacao) {
  if (Atualizacao == FUpdateObject) return;
  TKvUpdateSql* Anterior = std::exchange(FUpdateObject, Atualizacao);
  if (Anterior) Anterior->SetDataSet(nullptr);
  if (FUpdateObject) FUpdateObject->SetDataSet(this);
}

void TKvCustomQuery::AntesDeTransferir() {
  if (!FDataSource) return;
  const TKvDataSet* Mestre = FDataSource->DataSet();
  for (TKvParam& P : Params()) {
    if (P.Bound()) continue;
    if (!Mestre) throw EKvErroBanco("Required Param value not set");
    const TKvValor* Valor = Mestre->FindField(P.Name());
    // Taken for this opening only: the next row of the master gives its own.
    P.SetValue(Valor ? *Valor : TKvValor::Nulo(P.DataType()), false);
  }
}

void TKvCustomQuery::AtualizaPeloMestre() {
  if (!Active()) return;
  Close();
  Open();
}

int64_t TKvCustomQuery::ExecutaSQL() {
  ValidaFechado();
  return Executa();
}

void TKvCustomQuery::AtribuiComandoSql(std::string_view Texto) {
  const std::string Atual = SQLText();
  if (Texto.empty() || Texto == Atual || Texto == std::string_view(Atual).substr(0, Atual.size() - 2)) return;
  SetSQLText(Texto);
}

void TKvCustomQuery::AtribuiParametrosProvedor(const TKvParams& Parametros) {
  if (!Parametros.Empty()) Params() = Parametros;
  Close();
}

void TKvCustomQuery::PegaCamposLigacao(std::vector<std::string>& CamposMestre,
                                       std::vector<std::string>& CamposDetalhe) {
  CamposMestre.clear();
  CamposDetalhe.clear();
  const TKvDataSet* Mestre = FDataSource ? FDataSource->DataSet() : nullptr;
  if (!Mestre) return;
  Prepare();
  for (size_t I = 0; I < Params().Count(); ++I) {
    const std::string& Nome = Params()[I].Name();
    const int NoMestre = Mestre->IndiceCampo(Nome);
    if (NoMestre < 0) continue;
    CamposMestre.push_back(Mestre->Fields()[NoMestre].Nome);
    const int NoDetalhe = IndiceCampo(I == 0 && !FFieldLink.empty() ? FFieldLink : Nome);
    if (NoDetalhe >= 0) CamposDetalhe.push_back(Fields()[NoDetalhe].Nome);
  }
}

TKvQuery::~TKvQuery() {
  try {
    Close();
  } catch (const EKvErroBanco&) {
    // The base class closes again and logs the error.
  }
}
