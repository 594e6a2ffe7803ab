/*
 * Walks the rows of a delta and throws at the first one tied to a layout whose flag is "S".
 * ConfereLinhas goes through the columns of each row, descends into nested detail rows, and turns
 * a key or reference column into a table name. DoSistema then uses the select SqlPorChave gives
 * for that table to read the flag of the owning layout. The two entry points at the end differ
 * only in the table they name for the top rows. The check itself only reads, and its sole outcome
 * is a return or an exception.
 */
#include "server/modules/lib/LayoutsSistema.h"

#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"

namespace {

// The flag of the layout that owns the row of that key, by table.
const char* SqlPorChave(const std::string& Tabela) {
  // Names are compared exactly, in upper case. Each select here has one parameter and one result
  // column, because DoSistema binds parameter 0 and reads value 0.
  if (Tabela == "LAYOUTSCUSTOMIZADOS") return "select FLAGSISTEMA from LAYOUTSCUSTOMIZADOS where PK = :PK";
  if (Tabela == "ORDEMRELATORIO")
    return "select L.FLAGSISTEMA from ORDEMRELATORIO O\n"
           "  join LAYOUTSCUSTOMIZADOS L on L.PK = O.FK_LAYOUTSCUSTOMIZADOS where O.PK = :PK";
  if (Tabela == "AREASRELATORIO")
    return "select L.FLAGSISTEMA from AREASRELATORIO A\n"
           "  join LAYOUTSCUSTOMIZADOS L on L.PK = A.FK_LAYOUTSCUSTOMIZADOS where A.PK = :PK";
  // Items hold no link to the layout, only to their area, so the path takes two joins: item to
  // area, then area to layout. Accumulators follow the same path.
  if (Tabela == "CAMPOSRELATORIO")
    return "select L.FLAGSISTEMA from CAMPOSRELATORIO C\n"
           "  join AREASRELATORIO A on A.PK = C.FK_AREASRELATORIO\n"
           "  join LAYOUTSCUSTOMIZADOS L on L.PK = A.FK_LAYOUTSCUSTOMIZADOS where C.PK = :PK";
  if (Tabela == "ACUMULADORESRELATORIO")
    return "select L.FLAGSISTEMA from ACUMULADORESRELATORIO C\n"
           "  join AREASRELATORIO A on A.PK = C.FK_AREASRELATORIO\n"
           "  join LAYOUTSCUSTOMIZADOS L on L.PK = A.FK_LAYOUTSCUSTOMIZADOS where C.PK = :PK";
  // A table without a path to a layout gives null, which DoSistema answers with false without
  // running a query.
  return nullptr;
}

// The table a reference column points at.
std::string TabelaReferida(const std::string& Coluna) {
  if (Coluna == "FK_LAYOUTSCUSTOMIZADOS") return "LAYOUTSCUSTOMIZADOS";
  if (Coluna == "FK_ORDEMRELATORIO") return "ORDEMRELATORIO";
  // An accumulator can name two areas, the one that holds it and the one in FK_AREAAREINICIALIZAR.
  // Both are looked up, so either one can lead to a built-in layout.
  if (Coluna == "FK_AREASRELATORIO" || Coluna == "FK_AREAAREINICIALIZAR") return "AREASRELATORIO";
  // The empty name tells ConfereLinhas that the column is no reference to follow.
  return {};
}

// The detail tables by the nested column (the detail query's name).
std::string TabelaAninhada(const std::string& Coluna) {
  if (Coluna == "QORDEMRELATORIO") return "ORDEMRELATORIO";
  if (Coluna == "QAREASRELATORIO") return "AREASRELATORIO";
  if (Coluna == "QCAMPOSRELATORIO") return "CAMPOSRELATORIO";
  if (Coluna == "QACUMULADORESRELATORIO") return "ACUMULADORESRELATORIO";
  // For rows under an unlisted nested column, the empty name makes ConfereLinhas pass over their
  // PK, while their FLAGSISTEMA and known reference columns are still checked.
  return {};
}

// An index past the end or a null counts as not flagged, so a row that carries no old or no new
// values can be passed as it is. The text is trimmed before the comparison: "S " counts as
// flagged, "s" does not.
bool FlagSistema(const std::vector<TValor>& Valores, size_t I) {
  return I < Valores.size() && !Valores[I].EhNulo() && Utf8::Apara(Valores[I].ComoTexto()) == "S";
}

// Asks the database, not the delta, whether the row with this key belongs to a built-in layout. A
// null key has no owner and gives false.
bool DoSistema(TKvDataBase& Banco, const std::string& Tabela, const TValor& Chave) {
  const char* Sql = SqlPorChave(Tabela);
  if (!Sql || Chave.EhNulo()) return false;
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  Q.Params()[0].AsInteger(static_cast<int>(Chave.ComoInteiro()));
  Q.Open();
  // A key not yet in the database returns no row and so gives false. A newly inserted area is
  // therefore judged by its FK_LAYOUTSCUSTOMIZADOS, which does find the existing layout, and not
  // by its own new PK.
  const bool Sistema = !Q.Eof() && FlagSistema(Q.Valores(), 0);
  Q.Close();
  return Sistema;
}

void ConfereLinhas(const std::vector<TFieldDef>& Campos, const std::vector<TLinhaDelta>& Linhas,
                   const std::string& Tabela, TKvDataBase& Banco) {
  for (const TLinhaDelta& L : Linhas) {
    bool Sistema = false;
    // Counts the dataset columns met so far, since nested row lists are numbered among themselves
    // and not by column. With columns PK, QORDEMRELATORIO, QAREASRELATORIO, the last has I = 2 but
    // reads Aninhados[1].
    size_t Aninhado = 0;
    for (size_t I = 0; I < Campos.size(); ++I) {
      const std::string Nome = Utf8::Maiusculas(Campos[I].Name);
      if (Campos[I].DataType == TFieldType::ftDataSet) {
        if (Aninhado < L.Aninhados.size())
          ConfereLinhas(Campos[I].ChildDefs, L.Aninhados[Aninhado], TabelaAninhada(Nome), Banco);
        // Advances even when the row has no list at this position, so the later dataset columns
        // keep their own numbers.
        ++Aninhado;
        continue;
      }
      // Old and new values both count: changing the flag from "S" to "N" is refused as well as
      // changing it from "N" to "S".
      if (Nome == "FLAGSISTEMA") Sistema = Sistema || FlagSistema(L.Originais, I) || FlagSistema(L.Novos, I);
      // PK identifies the row itself, so it is looked up in the row's own table; any other column
      // is looked up in the table it refers to.
      const std::string Referida = Nome == "PK" ? Tabela : TabelaReferida(Nome);
      if (Referida.empty()) continue;
      // Checking the old and the new key refuses both moving a row out of a built-in layout and
      // moving one into it. Once Sistema is true the short circuit spares the remaining queries
      // for this row.
      for (const std::vector<TValor>* Valores : {&L.Originais, &L.Novos})
        if (I < Valores->size()) Sistema = Sistema || DoSistema(Banco, Referida, (*Valores)[I]);
    }
    // Decided after all columns of the row have been seen. The deletion message is used only when
    // the layout row itself is deleted; a deleted area or item of a built-in layout counts as a
    // change to that layout.
    if (Sistema)
      throw std::runtime_error(Tabela == "LAYOUTSCUSTOMIZADOS" && L.Status == TUpdateStatus::usDeleted
                                   ? MensagemLayoutSistemaExcluido
                                   : MensagemLayoutSistemaAlterado);
  }
}

}  // namespace

// The top rows are layouts; the tables of the nested levels come from the names of the dataset
// columns.
void RecusaLayoutsSistema(const TDelta& Delta, TKvDataBase& Banco) {
  ConfereLinhas(Delta.Campos, Delta.Linhas, "LAYOUTSCUSTOMIZADOS", Banco);
}

// The top rows are areas, so their PK leads to the owning layout through AREASRELATORIO. A
// FK_ORDEMRELATORIO in the row is followed too, so linking an area to a sort entry of a built-in
// layout is refused.
void RecusaAreasLayoutsSistema(const TDelta& Delta, TKvDataBase& Banco) {
  ConfereLinhas(Delta.Campos, Delta.Linhas, "AREASRELATORIO", Banco);
}
