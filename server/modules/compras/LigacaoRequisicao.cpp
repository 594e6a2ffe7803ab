/*
 * Checks a delta's requisition links row by row, asking the database whether each newly linked
 * item belongs to another company.
 */
#include "server/modules/compras/LigacaoRequisicao.h"

#include <stdexcept>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"

void ConfereLigacaoRequisicao(const TLigacaoRequisicao& Regra, const TDelta& Delta, TKvDataBase& Banco) {
  // The field count stands for "column not found": with five fields, 5 fails the bounds tests
  // below.
  size_t Pk = Delta.Campos.size(), Item = Delta.Campos.size();
  for (size_t I = 0; I < Delta.Campos.size(); ++I) {
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, "PK")) Pk = I;
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, Regra.Coluna)) Item = I;
  }
  for (const TLinhaDelta& L : Delta.Linhas) {
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error(Regra.SoExistentes);
    // A null new value brings no link to check, so the row costs no query.
    if (L.Status != TUpdateStatus::usModified || Item >= L.Novos.size() || L.Novos[Item].EhNulo()) continue;
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetSQLText(Regra.SqlOutraEmpresa);
    Q.Params().ParamByName("ITEM").SetValue(L.Novos[Item]);
    Q.Params().ParamByName("REQUISICAO").SetValue(Pk < L.Originais.size() ? L.Originais[Pk] : TValor());
    Q.Open();
    // The query returns a row only for a mismatch, so an empty result accepts the link.
    const bool DaEmpresa = Q.Eof();
    Q.Close();
    if (!DaEmpresa) throw std::runtime_error(Regra.OutraEmpresa);
  }
}
