/*
 * Applies edits, insertions and deletions to a tree of master and detail tables, then turns the
 * marked records into a delta and settles its outcome. The editing methods note a record in Diario
 * before they change its status, values or place. Status says what happened to a record, and
 * Extra->Originais holds the values from before its first change while it is modified or deleted.
 * MontaDelta numbers its rows through FAlvos, AlvoDaLinha leads from such a number back to the
 * record, and Confirma clears the marks of what was accepted.
 */
#include "platform/data/Ninho.h"

namespace {

// The values of the packet's columns, a nested column's left null.
std::vector<TValor> ValoresDasColunas(std::vector<TValor> Valores, const TFieldDefs& Defs) {
  // Brings the list to one value per column: missing ones become null and surplus ones are
  // dropped.
  Valores.resize(Defs.size());
  for (size_t I = 0; I < Defs.size(); ++I)
    if (Aninhado(Defs[I])) Valores[I] = TValor();
  return Valores;
}

// A value beyond the end of the shorter list counts as null, so {1} and {1, null} are the same
// data. Nested columns are skipped, as their rows are compared by their own status.
bool MesmosDados(const std::vector<TValor>& A, const std::vector<TValor>& B, const TFieldDefs& Defs) {
  static const TValor Nulo;
  for (size_t I = 0; I < Defs.size(); ++I) {
    if (Aninhado(Defs[I])) continue;
    const TValor& VA = I < A.size() ? A[I] : Nulo;
    const TValor& VB = I < B.size() ? B[I] : Nulo;
    if (!(VA == VB)) return false;
  }
  return true;
}

}  // namespace

void TNinho::Altera(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
                    std::vector<TValor> Valores) {
  if (Registro->MesmosValores(Valores)) return;
  Diario.Anota(Tabela, Registro);
  // Only the first edit saves the originals: a value going 1, 2, 3 keeps 1. An inserted record
  // stays inserted and needs none.
  if (Registro->Status == TUpdateStatus::usUnmodified) {
    Registro->Alteracoes().Originais = Registro->CopiaValores();
    Registro->Status = TUpdateStatus::usModified;
  }
  Registro->Atribui(std::move(Valores));
}

void TNinho::Inclui(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro,
                    size_t Posicao) {
  Diario.Anota(Tabela, Registro);
  // Holds on to the record's batch, since the table lists its records as plain pointers.
  Lotes.push_back(Registro->Lote->shared_from_this());
  Registro->Status = TUpdateStatus::usInserted;
  Tabela->Insere(Posicao, *Registro);
}

void TNinho::Exclui(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro) {
  // A record the provider never received leaves the table at once and yields no delta row. Its
  // position has to be read before Remove.
  if (Registro->Status == TUpdateStatus::usInserted) {
    const size_t Posicao = Tabela->Posicao(*Registro);
    Diario.Anota(Tabela, Registro, Posicao);
    Tabela->Remove(*Registro);
    return;
  }
  Diario.Anota(Tabela, Registro);
  // A record modified earlier keeps the originals of its first edit: a value changed from 1 to 2
  // and then deleted goes into the delta as 1.
  if (Registro->Status == TUpdateStatus::usUnmodified) Registro->Alteracoes().Originais = Registro->CopiaValores();
  Registro->Status = TUpdateStatus::usDeleted;
}

void TNinho::Reverte(const std::shared_ptr<TTabela>& Tabela, const std::shared_ptr<TRegistro>& Registro) {
  // Details come before the switch, because an unmodified master returns there and may still have
  // changed details.
  if (Registro->Extra)
    for (const auto& Detalhe : Registro->Extra->Detalhes)
      if (Detalhe) ReverteTodos(Detalhe);
  switch (Registro->Status) {
    case TUpdateStatus::usUnmodified: return;
    case TUpdateStatus::usInserted:
      Diario.Anota(Tabela, Registro, Tabela->Posicao(*Registro));
      Tabela->Remove(*Registro);
      return;
    case TUpdateStatus::usModified:
    case TUpdateStatus::usDeleted:
      Diario.Anota(Tabela, Registro);
      Registro->Atribui(std::move(Registro->Extra->Originais));
      // The values were moved out just above, which leaves the vector in an unspecified state;
      // clear makes it surely empty.
      Registro->Extra->Originais.clear();
      Registro->Status = TUpdateStatus::usUnmodified;
      return;
  }
}

void TNinho::ReverteTodos(const std::shared_ptr<TTabela>& Tabela) {
  const auto Registros = Tabela->Registros;  // Reverte takes new records out of the table
  for (TRegistro* R : Registros) Reverte(Tabela, R->Compartilhado());
}

// Counts at all levels: a modified master with two inserted details gives 3. Deleted records count
// too, as they stay in the table until confirmed or reverted.
int TNinho::Alterados(const TTabela& Tabela) {
  int N = 0;
  for (const TRegistro* R : Tabela.Registros) {
    N += R->Status != TUpdateStatus::usUnmodified;
    if (R->Extra)
      for (const auto& Detalhe : R->Extra->Detalhes)
        if (Detalhe) N += Alterados(*Detalhe);
  }
  return N;
}

void TNinho::Esvazia() {
  Lotes.clear();
  Raiz = std::make_shared<TTabela>();
  Diario.Limpa();
  Retem = false;
  // Goes back with the journal, since it is a size of that journal.
  MarcaRetida = -1;
  FAlvos.clear();
}

TDelta TNinho::MontaDelta(const TFieldDefs& Defs) {
  // Row numbers start again at 1, so those of an earlier delta no longer lead to their records.
  FAlvos.clear();
  TDelta Delta;
  Delta.Campos = Defs;
  Delta.Linhas = LinhasDelta(Defs, Raiz);
  return Delta;
}

// Rows are numbered after their details, because the recursion fills FAlvos first: two changed
// details under a master get 1 and 2, the master 3. A deleted record sends its originals alone,
// without detail rows.
std::vector<TLinhaDelta> TNinho::LinhasDelta(const TFieldDefs& Defs, const std::shared_ptr<TTabela>& Tabela) {
  std::vector<TLinhaDelta> Linhas;
  for (TRegistro* R : Tabela->Registros) {
    TLinhaDelta L;
    L.Status = R->Status;
    if (R->Status == TUpdateStatus::usDeleted) {
      L.Originais = ValoresDasColunas(R->Extra->Originais, Defs);
    } else {
      bool DetalheAlterado = false;
      // K counts nested columns only, matching the index in Detalhes. An absent detail still adds
      // an empty list, so that Aninhados stays in column order.
      size_t K = 0;
      for (const TFieldDef& D : Defs) {
        if (!Aninhado(D)) continue;
        const std::shared_ptr<TTabela> Detalhe =
            R->Extra && K < R->Extra->Detalhes.size() ? R->Extra->Detalhes[K] : nullptr;
        ++K;
        L.Aninhados.push_back(Detalhe ? LinhasDelta(D.ChildDefs, Detalhe) : std::vector<TLinhaDelta>{});
        DetalheAlterado = DetalheAlterado || !L.Aninhados.back().empty();
      }
      std::vector<TValor> Valores = R->CopiaValores();
      // An edit that went back to its start, such as 1, 2, 1, is no change. The record is then
      // left out, or sent as unmodified when a detail under it changed.
      if (R->Status == TUpdateStatus::usModified && MesmosDados(R->Extra->Originais, Valores, Defs))
        L.Status = TUpdateStatus::usUnmodified;
      if (L.Status == TUpdateStatus::usUnmodified && !DetalheAlterado) continue;
      // The values serve one side of the line at most: moved there.
      if (R->Status == TUpdateStatus::usModified)
        L.Originais = ValoresDasColunas(R->Extra->Originais, Defs);
      else if (L.Status != TUpdateStatus::usInserted)
        L.Originais = ValoresDasColunas(std::move(Valores), Defs);
      if (L.Status != TUpdateStatus::usUnmodified) L.Novos = ValoresDasColunas(std::move(Valores), Defs);
    }
    FAlvos.push_back({Tabela, R->Compartilhado()});
    L.Id = static_cast<int>(FAlvos.size());
    Linhas.push_back(std::move(L));
  }
  return Linhas;
}

// The pointer goes into FAlvos and holds only until the next MontaDelta or Esvazia.
const TNinho::TAlvo* TNinho::AlvoDaLinha(int Id) const {
  return Id >= 1 && Id <= static_cast<int>(FAlvos.size()) ? &FAlvos[Id - 1] : nullptr;
}

void TNinho::Confirma(const std::unordered_set<const TRegistro*>& Falhos) { ConfirmaTabela(Raiz, Falhos); }

void TNinho::ConfirmaTabela(const std::shared_ptr<TTabela>& Tabela,
                            const std::unordered_set<const TRegistro*>& Falhos) {
  const auto Registros = Tabela->Registros;  // applied deletions leave the table
  for (TRegistro* R : Registros) {
    // Skips the failed record's details as well, so that they remain pending with their master.
    if (Falhos.count(R)) continue;
    ConfirmaRegistro(Tabela, R->Compartilhado());
    if (R->Extra)
      for (const auto& Detalhe : R->Extra->Detalhes)
        if (Detalhe && R->NaTabela) ConfirmaTabela(Detalhe, Falhos);
  }
}

void TNinho::ConfirmaRegistro(const std::shared_ptr<TTabela>& Tabela,
                              const std::shared_ptr<TRegistro>& Registro) {
  if (Retem && Registro->Status != TUpdateStatus::usUnmodified) {
    // The position must be taken before Remove below, and can be asked only while the record is
    // still in the table.
    const bool Sai = Registro->Status == TUpdateStatus::usDeleted && Registro->NaTabela;
    Diario.Anota(Tabela, Registro, Sai ? Tabela->Posicao(*Registro) : 0);
  }
  if (Registro->Status == TUpdateStatus::usDeleted) {
    if (Registro->NaTabela) Tabela->Remove(*Registro);
    return;
  }
  // From here the current values are the baseline, and the next edit saves them as originals.
  Registro->Status = TUpdateStatus::usUnmodified;
  if (Registro->Extra) Registro->Extra->Originais.clear();
}
