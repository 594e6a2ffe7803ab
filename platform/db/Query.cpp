/*
 * Scans SQL text for names and parameters, and keeps a query's parameters and links in step with
 * its text. With ParamCheck on, a new text passes through SqlAlterado, which has AnalisaParametros
 * rebuild the parameter list; unbound parameters later take their values from the master's current
 * row. The scanners share FimDoLiteral, so a colon or a FROM inside quotes or comments does not
 * count.
 */
#include "platform/db/Query.h"

#include <cctype>

#include "platform/base/Texto.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/UpdateSql.h"

namespace {

// The byte is made unsigned first: a plain char may be negative and would fail the 0x80 test.
// Bytes from 0x80 up count, so a UTF-8 letter such as Ç does not split a name.
bool CaractereDeNome(char C) {
  const auto U = static_cast<unsigned char>(C);
  return (U >= 'a' && U <= 'z') || (U >= 'A' && U <= 'Z') || (U >= '0' && U <= '9') || U == '_' ||
         U == '$' || U >= 0x80;
}

// Where a quoted text, a quoted name or a comment that starts at I ends;
// I itself when none starts there. A doubled quote inside a text closes and
// reopens it: same end.
size_t FimDoLiteral(std::string_view Sql, size_t I) {
  const auto Ate = [&](std::string_view Fim, size_t Inicio) {
    const size_t Pos = Sql.find(Fim, Inicio);
    // An unclosed quote or comment runs to the end of the text, so a scan still ends.
    return Pos == std::string_view::npos ? Sql.size() : Pos + Fim.size();
  };
  const char C = Sql[I];
  if (C == '\'' || C == '"') return Ate(Sql.substr(I, 1), I + 1);
  if (Sql.substr(I, 2) == "--") return Ate("\n", I + 2);
  if (Sql.substr(I, 2) == "/*") return Ate("*/", I + 2);
  return I;
}

size_t FimDoNome(std::string_view Sql, size_t I) {
  while (I < Sql.size() && CaractereDeNome(Sql[I])) ++I;
  return I;
}

// The name at I, past blanks and comments: a quoted name as written, another in upper case.
std::string NomeEm(std::string_view Sql, size_t I) {
  for (;;) {
    while (I < Sql.size() && std::isspace(static_cast<unsigned char>(Sql[I]))) ++I;
    // A quote must end the skipping, or FimDoLiteral would jump over the very name wanted here.
    if (I >= Sql.size() || Sql[I] == '"' || Sql[I] == '\'' || FimDoLiteral(Sql, I) == I) break;
    I = FimDoLiteral(Sql, I);
  }
  if (I >= Sql.size()) return {};
  if (Sql[I] != '"') return Utf8::Maiusculas(Sql.substr(I, FimDoNome(Sql, I) - I));
  std::string Nome;
  for (++I; I < Sql.size(); ++I) {
    if (Sql[I] == '"') {
      // Two quotes in a row stand for one: "A""B" gives A"B.
      if (I + 1 >= Sql.size() || Sql[I + 1] != '"') break;
      ++I;
    }
    Nome += Sql[I];
  }
  return Nome;
}

}  // namespace

std::vector<std::string> PrimeirosNomes(std::string_view Sql, size_t Quantos) {
  std::vector<std::string> R;
  size_t I = 0;
  while (R.size() < Quantos && I < Sql.size()) {
    if (std::isspace(static_cast<unsigned char>(Sql[I]))) {
      ++I;
    } else if (Sql[I] == '"') {
      R.push_back(NomeEm(Sql, I));
      I = FimDoLiteral(Sql, I);
    } else if (const size_t Fim = FimDoLiteral(Sql, I); Fim != I) {
      I = Fim;
    } else if (CaractereDeNome(Sql[I])) {
      const size_t Fim = FimDoNome(Sql, I);
      R.push_back(Utf8::Maiusculas(Sql.substr(I, Fim - I)));
      I = Fim;
    } else {
      // In "select * from T" the star ends the scan: only SELECT is answered, even when Quantos is
      // 2.
      break;
    }
  }
  return R;
}

TSqlAnalisado AnalisaParametros(std::string_view Sql) {
  TSqlAnalisado R;
  size_t I = 0;
  while (I < Sql.size()) {
    const char C = Sql[I];
    // Copied whole, so the colon in '10:30' stays text.
    if (const size_t Fim = FimDoLiteral(Sql, I); Fim != I) {
      R.Texto.append(Sql.substr(I, Fim - I));
      I = Fim;
    } else if (C == ':' && I + 1 < Sql.size() && CaractereDeNome(Sql[I + 1])) {
      const size_t Fim = FimDoNome(Sql, I + 1);
      // In "ID = :ID" the colon is at 5 and Fim is 8, so the 2 characters from 6 give ID. A name
      // used twice is listed twice, one entry for each "?".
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

std::string TabelaDoSql(std::string_view Sql) {
  int Nivel = 0;
  size_t I = 0;
  while (I < Sql.size()) {
    const char C = Sql[I];
    if (const size_t Fim = FimDoLiteral(Sql, I); Fim != I) {
      I = Fim;
    } else if (CaractereDeNome(C) || C == ':') {
      // Starting at I + 1 takes a colon together with its name, so a parameter :FROM is not
      // mistaken for the keyword.
      const size_t Fim = FimDoNome(Sql, I + 1);
      if (Nivel == 0 && Utf8::IguaisSemCaixa(Sql.substr(I, Fim - I), "FROM")) return NomeEm(Sql, Fim);
      I = Fim;
    } else {
      // The depth keeps out a FROM inside parentheses, as in "extract(year from D)" or a
      // subselect.
      Nivel += C == '(' ? 1 : C == ')' ? -1 : 0;
      ++I;
    }
  }
  return {};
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
    // Without a further break Fim is npos and substr takes the rest. A final break adds no empty
    // line: "a\r\nb\r\n" gives the lines a and b.
    std::string Linha(Texto.substr(0, Fim));
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    Linhas.push_back(std::move(Linha));
    Texto.remove_prefix(Fim == std::string_view::npos ? Texto.size() : Fim + 1);
  }
  SetSQL(std::move(Linhas));
}

void TKvCustomQuery::SqlAlterado() {
  DespreparaGuardando();
  if (!FParamCheck) {
    FTextoAnalisado = SQLText();
    return;
  }
  TSqlAnalisado Analise = AnalisaParametros(SQLText());
  // Built apart because the values are still copied from the old list, which is replaced only
  // afterwards.
  TKvParams Novos;
  for (std::string& Nome : Analise.Parametros) {
    TKvParam& P = Novos.Add(TKvParam(std::move(Nome)));
    if (const TKvParam* Antigo = Params().FindParam(P.Name())) P.CopiaValor(*Antigo);
  }
  Params() = std::move(Novos);
  FTextoAnalisado = std::move(Analise.Texto);
}

void TKvCustomQuery::ValidaComando() {
  // A character takes at most 4 bytes: a longer text has more than one.
  const std::string_view Texto = Utf8::ParteAparada(FTextoAnalisado);
  if (Texto.size() <= 4 && Utf8::Tamanho(Texto) <= 1) throw EKvErroBanco("Empty SQL Statement");
}

void TKvCustomQuery::SetDataSource(TKvDataSource* Fonte) {
  if (Fonte == FDataSource) return;
  if (FDataSource) FDataSource->RetiraDetalhe(this);
  FDataSource = Fonte;
  if (FDataSource) FDataSource->RegistraDetalhe(this);
}

void TKvCustomQuery::SetUpdateObject(TKvUpdateSql* Atualizacao) {
  if (Atualizacao == FUpdateObject) return;
  // The field changes before either object is told, so a call back with the same value would end
  // at the test above.
  TKvUpdateSql* Anterior = std::exchange(FUpdateObject, Atualizacao);
  if (Anterior) Anterior->SetDataSet(nullptr);
  if (FUpdateObject) FUpdateObject->SetDataSet(this);
}

void TKvCustomQuery::AntesDeTransferir() {
  if (!FDataSource) return;
  const TKvDataSet* Mestre = FDataSource->DataSet();
  for (TKvParam& P : Params()) {
    // A bound parameter keeps its own value. A source without a dataset raises only when some
    // parameter is unbound; a master that lacks the field gives a null.
    if (P.Bound()) continue;
    if (!Mestre) throw EKvErroBanco("Required Param value not set");
    const TValor* Valor = Mestre->FindField(P.Name());
    // Taken for this opening only: the next row of the master gives its own.
    P.SetValue(Valor ? *Valor : TValor(), false);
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
  // SQLText ends in CR LF, which a caller's text may lack: "select 1" matches the stored "select
  // 1\r\n" without its last 2 bytes. An equal text must not reach SqlAlterado, which would
  // unprepare the statement for nothing.
  if (Texto.empty() || Texto == Atual || Texto == std::string_view(Atual).substr(0, Atual.size() - 2)) return;
  SetSQLText(Texto);
}

void TKvCustomQuery::AtribuiParametrosProvedor(const TKvParams& Parametros) {
  if (!FParamCheck || Parametros.Empty()) {
    TKvDataSet::AtribuiParametrosProvedor(Parametros);
    return;
  }
  // Names the text does not use are refused before any value is copied.
  for (const TKvParam& Recebido : Parametros)
    if (!Params().FindParam(Recebido.Name()))
      throw EKvErroBanco(Name() + ": parâmetro não usado pelo comando: " + Recebido.Name());
  for (TKvParam& P : Params()) {
    const TKvParam* Recebido = Parametros.FindParam(P.Name());
    if (!Recebido) throw EKvErroBanco(Name() + ": parâmetro não informado: " + P.Name());
    P.CopiaValor(*Recebido);
  }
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
    // FieldLink renames the first parameter only: with parameter ID and FieldLink PEDIDO_ID, the
    // master's field is ID and the detail's is PEDIDO_ID.
    const int NoDetalhe = IndiceCampo(I == 0 && !FFieldLink.empty() ? FFieldLink : Nome);
    if (NoDetalhe >= 0) CamposDetalhe.push_back(Fields()[NoDetalhe].Nome);
  }
}

TKvQuery::~TKvQuery() {
  // Closed here because AntesDeFechar of this class no longer runs once the base destructor has
  // begun. An exception leaving a destructor would end the program.
  try {
    Close();
  } catch (const EKvErroBanco&) {
    // The base class closes again and logs the error.
  }
}
