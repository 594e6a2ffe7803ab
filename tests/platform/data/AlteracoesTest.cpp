// The change log of a master with nested details: the delta it becomes, save
// points, cancelling, and applying through a provider that refuses rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/platform/data/ProvedorTeste.h"

namespace {

// The quantity is brought to scale 6, that of the QTDE column, so "1.5" is held as 1.500000 and is
// read that way from the delta.
TLinhaPacote Item(int Pk, int Pedido, const char* Produto, const char* Qtde) {
  return {{TValor::Inteiro32(Pk), TValor::Inteiro32(Pedido), TValor::Texto(Produto),
           TValor::Decimal(TDecimal::DeTexto(Qtde).ComEscala(6))},
          {}};
}

// Three orders, 1 to 3, with items 10 and 11, 20, and 30. An item's key starts with its order's
// digit, which makes the expected key lists easy to trace.
TPacoteDados Pedidos() {
  TPacoteDados P;
  P.Campos = {Coluna("PK", TFieldType::ftInteger), Coluna("NUMERO", TFieldType::ftString, 10),
              Coluna("TOTAL", TFieldType::ftBCD, 2), Coluna("QItens", TFieldType::ftDataSet)};
  P.Campos[0].Required = true;
  P.Campos[3].ChildDefs = {Coluna("PK", TFieldType::ftInteger), Coluna("FK_PEDIDO", TFieldType::ftInteger),
                           Coluna("PRODUTO", TFieldType::ftString, 20), Coluna("QTDE", TFieldType::ftBCD, 6)};
  // Links the item's FK_PEDIDO to the order's PK. This is what gives an appended item its order's
  // key without the test setting it.
  P.Campos[3].CamposMestre = {"PK"};
  P.Campos[3].CamposDetalhe = {"FK_PEDIDO"};
  // The total is the key times 1000 at scale 2, so order 1 has 10.00 and order 2 has 20.00. The
  // null last value is the slot of QItens, whose rows go in the nested list.
  const auto Pedido = [](int Pk, std::vector<TLinhaPacote> Itens) {
    return TLinhaPacote{{TValor::Inteiro32(Pk), TValor::Texto("N-" + std::to_string(Pk)),
                         TValor::Decimal(TDecimal(Pk * 1000, 2)), TValor()},
                        {std::move(Itens)}};
  };
  P.Linhas = {Pedido(1, {Item(10, 1, "Caneta", "1.5"), Item(11, 1, "Lápis", "2")}),
              Pedido(2, {Item(20, 2, "Borracha", "3")}), Pedido(3, {Item(30, 3, "Régua", "1")})};
  return P;
}

// The master and its items, opened through the provider.
struct TPedidos {
  // Declared before the datasets, so it is destroyed after them: the master keeps a pointer to it.
  TProvedorTeste Provedor;
  TClientDataSet Mestre, Itens;

  TPedidos() {
    Provedor.Dados = Pedidos();
    Mestre.RemoteServer = &Provedor;
    Mestre.ProviderName = "dspPedidos";
    // Created by hand so that the detail can be linked before the master opens; Open then brings
    // up both with order 1 and its items.
    Mestre.CriaCampo("QItens", TFieldType::ftDataSet, TFieldKind::fkData);
    Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
    Mestre.Open();
  }
  TField& M(const char* Nome) { return Mestre.FieldByName(Nome); }
  TField& I(const char* Nome) { return Itens.FieldByName(Nome); }
  // Walks the current order's items and leaves the cursor at their end. A test that edits an item
  // afterwards gets the last one unless it moves first.
  std::vector<int> ChavesDosItens() {
    std::vector<int> R;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) R.push_back(I("PK").AsInteger());
    return R;
  }
};

// A delta row holds its values in the order of the columns, so the column's offset in Campos is
// the index of its value. at() throws when the row has fewer values, as a row without that side
// (old or new) would. The reference lives as long as Valores.
const TValor& Valor(const TFieldDefs& Campos, const std::vector<TValor>& Valores, const char* Nome) {
  return Valores.at(static_cast<size_t>(ProcuraFieldDef(Campos, Nome) - Campos.data()));
}

// The null check comes first, since a null has no content to convert. Decimals keep the dot and
// the digits of their scale, so a quantity typed as "2,5" is compared here as "2.500000".
std::string Texto(const TFieldDefs& Campos, const std::vector<TValor>& Valores, const char* Nome) {
  const TValor& V = Valor(Campos, Valores, Nome);
  return V.EhNulo()                        ? "<null>"
         : V.Tipo() == TTipoValor::Decimal ? V.ComoDecimal().ParaTexto()
         : V.EhInteiro()                   ? std::to_string(V.ComoInteiro())
                                           : V.ComoTexto();
}

}  // namespace

// Builds one delta out of four kinds of order: changed together with its items, changed in an item
// alone, deleted, and new. Old values must be those first loaded, whatever edits and cancels came
// between.
TEST(Alteracoes, MestreComDetalhesViraDeltaComOsValoresOriginais) {
  TPedidos P;
  // Order 1: the master and its items changed.
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("A-1");
  P.Mestre.Post();
  P.Itens.First();
  P.Itens.Edit();
  EXPECT_EQ(P.Mestre.State(), TDataSetState::dsEdit) << "a detail's change puts its master in edit";
  P.I("QTDE").SetAsString("2,5");
  P.Itens.Post();
  // Moves on from item 10 to item 11, which is the one deleted.
  P.Itens.Next();
  P.Itens.Delete();
  P.Itens.Append();
  P.I("PK").SetAsInteger(12);
  P.I("PRODUTO").SetAsString("Apontador");
  P.I("QTDE").SetAsString("1");
  P.Itens.Post();
  EXPECT_EQ(P.I("FK_PEDIDO").AsInteger(), 1) << "the link column takes the master's key";
  // Order 2: a cancelled master edit takes back the item change made during it.
  P.Mestre.Next();
  // Next posted the master, which the item changes had put back in edit; the move would otherwise
  // leave order 1 pending.
  EXPECT_EQ(P.Mestre.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(P.ChavesDosItens(), std::vector<int>{20});
  P.Itens.Edit();
  P.I("QTDE").SetAsString("9");
  // Cancels the item alone: its quantity returns to 3 while the master stays in the edit that the
  // item's Edit began.
  P.Itens.Cancel();
  EXPECT_EQ(P.I("QTDE").AsString(), "3");
  P.Itens.Edit();
  P.I("PRODUTO").SetAsString("Borracha branca");
  P.Itens.Post();
  // Needs no Edit on the master, which is in edit since its item was.
  P.M("NUMERO").SetAsString("X");
  // The item was already posted, yet it goes back with the order: a detail's post inside a
  // master's edit is final only when the master posts.
  P.Mestre.Cancel();
  EXPECT_EQ(P.M("NUMERO").AsString(), "N-2");
  EXPECT_EQ(P.I("PRODUTO").AsString(), "Borracha");
  // The same item change again, this time kept. The order itself has no changed column, which
  // gives the delta its unmodified parent row.
  P.Itens.Edit();
  P.I("PRODUTO").SetAsString("Borracha branca");
  P.Itens.Post();
  P.Mestre.Post();
  // Order 3 deleted, order 4 new with one item.
  P.Mestre.Next();
  P.Mestre.Delete();
  P.Mestre.Append();
  // The key is set before the item is appended, since the item's FK_PEDIDO is taken from it,
  // though the order is not yet posted.
  P.M("PK").SetAsInteger(4);
  P.M("NUMERO").SetAsString("N-4");
  P.Itens.Append();
  P.I("PK").SetAsInteger(40);
  P.I("PRODUTO").SetAsString("Cola");
  // The smallest step at scale 6, to show that the value reaches the delta without rounding.
  P.I("QTDE").SetAsString("0,000001");
  P.Itens.Post();
  P.Mestre.Post();
  // Order 1 and its items 10, 11 and 12 make four, item 20 five, the deleted order 3 six, and
  // order 4 with item 40 eight. Order 2 does not count, as no column of its own changed.
  EXPECT_EQ(P.Mestre.ChangeCount(), 8);

  ASSERT_EQ(P.Mestre.ApplyUpdates(0), 0);
  // One apply sends the whole nest in a single delta: items travel inside their order's row, not
  // in a packet of their own.
  ASSERT_EQ(P.Provedor.Recebidos.size(), 1u);
  const TDelta& D = P.Provedor.Recebidos[0];
  const TFieldDefs& C = D.Campos;
  const TFieldDefs& CI = C[3].ChildDefs;
  // Deleted orders keep their place among the others, so the indices 0 to 3 stand for orders 1 to
  // 4.
  ASSERT_EQ(D.Linhas.size(), 4u);

  const TLinhaDelta& P1 = D.Linhas[0];
  EXPECT_EQ(P1.Status, TUpdateStatus::usModified);
  EXPECT_EQ(Texto(C, P1.Originais, "NUMERO"), "N-1");
  EXPECT_EQ(Texto(C, P1.Novos, "NUMERO"), "A-1");
  // The new values hold unchanged columns too: TOTAL was not edited and still has its 10.00.
  EXPECT_EQ(Texto(C, P1.Novos, "TOTAL"), "10.00");
  ASSERT_EQ(P1.Aninhados[0].size(), 3u);
  // Aninhados has one list per dataset column, and here the first is QItens. The deleted item 11
  // stays between its neighbours.
  const TLinhaDelta &I10 = P1.Aninhados[0][0], &I11 = P1.Aninhados[0][1], &I12 = P1.Aninhados[0][2];
  EXPECT_EQ(I10.Status, TUpdateStatus::usModified);
  EXPECT_EQ(Texto(CI, I10.Originais, "QTDE"), "1.500000");
  EXPECT_EQ(Texto(CI, I10.Novos, "QTDE"), "2.500000");
  // A deleted row is read by its old values and an inserted one by its new ones; a modified row
  // has both.
  EXPECT_EQ(I11.Status, TUpdateStatus::usDeleted);
  EXPECT_EQ(Texto(CI, I11.Originais, "PRODUTO"), "Lápis");
  EXPECT_EQ(I12.Status, TUpdateStatus::usInserted);
  EXPECT_EQ(Texto(CI, I12.Novos, "FK_PEDIDO"), "1");

  // Order 2 goes along just to carry its changed item, and its old values still give the key that
  // item belongs to.
  const TLinhaDelta& P2 = D.Linhas[1];
  EXPECT_EQ(P2.Status, TUpdateStatus::usUnmodified);
  EXPECT_EQ(Texto(C, P2.Originais, "PK"), "2");
  ASSERT_EQ(P2.Aninhados[0].size(), 1u);
  EXPECT_EQ(Texto(CI, P2.Aninhados[0][0].Originais, "PRODUTO"), "Borracha");
  EXPECT_EQ(Texto(CI, P2.Aninhados[0][0].Novos, "PRODUTO"), "Borracha branca");

  EXPECT_EQ(D.Linhas[2].Status, TUpdateStatus::usDeleted);
  EXPECT_EQ(Texto(C, D.Linhas[2].Originais, "PK"), "3");
  // Item 30 is not listed: deleting an order sends the order's row with no nested rows.
  EXPECT_TRUE(D.Linhas[2].Aninhados.empty());

  const TLinhaDelta& P4 = D.Linhas[3];
  EXPECT_EQ(P4.Status, TUpdateStatus::usInserted);
  ASSERT_EQ(P4.Aninhados[0].size(), 1u);
  EXPECT_EQ(Texto(CI, P4.Aninhados[0][0].Novos, "FK_PEDIDO"), "4");
  EXPECT_EQ(Texto(CI, P4.Aninhados[0][0].Novos, "QTDE"), "0.000001");

  EXPECT_EQ(P.Mestre.ChangeCount(), 0);
  // Orders 1, 2 and 4 are left. A successful apply empties the log and keeps the rows as they are
  // shown.
  EXPECT_EQ(P.Mestre.RecordCount(), 3);
  P.Mestre.First();
  EXPECT_EQ(P.ChavesDosItens(), (std::vector<int>{10, 12}));
}

TEST(Alteracoes, PontoDeGravacaoDesfazOQueVeioDepois) {
  TPedidos P;
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("A-1");
  P.Mestre.Post();
  // At this point the log holds one change, order 1's new number. Everything down to SetSavePoint
  // must go and that one stay.
  const int Ponto = P.Mestre.SavePoint();
  P.Itens.Append();
  P.I("PK").SetAsInteger(13);
  P.Itens.Post();
  P.Itens.First();
  P.Itens.Delete();
  P.Mestre.Next();
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("B-2");
  P.Mestre.Post();
  P.Mestre.Delete();
  EXPECT_EQ(P.Mestre.RecordCount(), 2);

  // The point was taken on the master and is restored through the detail: both work on one
  // journal, so a return from either side covers the nest.
  P.Itens.SetSavePoint(Ponto);
  EXPECT_EQ(P.Mestre.RecordCount(), 3);
  // What is left is the edit made before the point; the item added, the item deleted and order 2's
  // edit and deletion are gone.
  EXPECT_EQ(P.Mestre.ChangeCount(), 1);
  P.Mestre.First();
  EXPECT_EQ(P.M("NUMERO").AsString(), "A-1");
  EXPECT_EQ(P.ChavesDosItens(), (std::vector<int>{10, 11}));
  P.Mestre.Next();
  EXPECT_EQ(P.M("NUMERO").AsString(), "N-2");
  EXPECT_EQ(P.Mestre.UpdateStatus(), TUpdateStatus::usUnmodified);

  // A pending item is cancelled too, and the master stays in edit.
  P.Mestre.Edit();
  // Taken with the master in edit, so going back to it must end the item's insertion without
  // touching that edit.
  const int Item = P.Itens.SavePoint();
  P.Itens.Append();
  P.I("PK").SetAsInteger(21);
  P.Itens.SetSavePoint(Item);
  EXPECT_EQ(P.Itens.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(P.Mestre.State(), TDataSetState::dsEdit);
  EXPECT_EQ(P.ChavesDosItens(), std::vector<int>{20});
  // One past the present end of the journal is not a point that exists, and it is refused.
  EXPECT_THROW(P.Mestre.SetSavePoint(P.Mestre.SavePoint() + 1), EDatabaseError);
}

TEST(Alteracoes, CancelUpdatesERevertRecord) {
  TPedidos P;
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("A-1");
  // The item is deleted while its order is in edit, so both belong to order 1 when its record is
  // reverted.
  P.Itens.First();
  P.Itens.Delete();
  P.Mestre.Post();
  P.Mestre.Next();
  P.Mestre.Edit();
  // Typed with a thousands dot and a decimal comma. The old value keeps the 20.00 that was loaded.
  P.M("TOTAL").SetAsString("1.234,56");
  P.Mestre.Post();
  EXPECT_EQ(P.M("TOTAL").OldValue().ComoDecimal().ParaTexto(), "20.00");
  P.Mestre.Append();
  P.M("PK").SetAsInteger(9);
  P.Mestre.Post();
  // Order 1, its item 10, order 2 and the new order 9.
  EXPECT_EQ(P.Mestre.ChangeCount(), 4);

  P.Mestre.First();
  // Reverting order 1 takes back its number and its deleted item, so the count falls by two, from
  // 4 to 2; orders 2 and 9 keep their changes.
  P.Mestre.RevertRecord();
  EXPECT_EQ(P.M("NUMERO").AsString(), "N-1");
  EXPECT_EQ(P.ChavesDosItens(), (std::vector<int>{10, 11}));
  EXPECT_EQ(P.Mestre.ChangeCount(), 2);

  P.Mestre.CancelUpdates();
  EXPECT_EQ(P.Mestre.ChangeCount(), 0);
  EXPECT_EQ(P.Mestre.RecordCount(), 3);
  // Record numbers start at 1, so this is order 2. AsString gives "20", while ParaTexto on the
  // same decimal gives "20.00".
  P.Mestre.SetRecNo(2);
  EXPECT_EQ(P.M("TOTAL").AsString(), "20");
  EXPECT_THROW(P.Mestre.SetSavePoint(1), EDatabaseError) << "the journal went with the changes";
}

TEST(Alteracoes, ApplyUpdatesDeixaALinhaRecusadaNoLog) {
  TPedidos P;
  // Refuses a row whose second value is the text RECUSA. Count and type are tested before the text
  // is read, so a row with fewer values or with a number in that place passes without an error.
  P.Provedor.Recusa = [](const TLinhaDelta& L) -> std::optional<TErroAplicacao> {
    if (L.Novos.size() < 2 || L.Novos[1].Tipo() != TTipoValor::Texto || L.Novos[1].ComoTexto() != "RECUSA")
      return std::nullopt;
    // The Id of the row in the delta ties the error to the record it came from.
    return TErroAplicacao{L.Id, -803, "violation of PRIMARY or UNIQUE KEY constraint \"UNQ_PEDIDO\"",
                          TUpdateKind::ukModify};
  };
  // Tipo starts as ukInsert, so finding ukModify afterwards shows that the handler received it.
  struct {
    int Chamadas = 0, Codigo = 0;
    std::string Mensagem;
    TUpdateKind Tipo = TUpdateKind::ukInsert;
  } Visto;
  // The action parameter is left as it comes, which must keep the refused row in the log.
  P.Mestre.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind Tipo,
                                  TReconcileAction&) {
    ++Visto.Chamadas;
    Visto.Codigo = E.ErrorCode();
    Visto.Mensagem = E.what();
    Visto.Tipo = Tipo;
  };
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("RECUSA");
  P.Itens.First();
  P.Itens.Edit();
  P.I("PRODUTO").SetAsString("Caneta azul");
  // Neither the item nor the order was posted by hand: moving the master posts both, as the two
  // changes left in the log show.
  P.Mestre.Next();
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("B-2");
  P.Mestre.Post();

  // With -1 the number of errors is not limited, so order 2 is accepted although order 1 is
  // refused. The result is the count of errors.
  EXPECT_EQ(P.Mestre.ApplyUpdates(-1), 1);
  EXPECT_EQ(Visto.Chamadas, 1);
  EXPECT_EQ(Visto.Codigo, -803);
  EXPECT_EQ(Visto.Mensagem, "violation of PRIMARY or UNIQUE KEY constraint \"UNQ_PEDIDO\"");
  EXPECT_EQ(Visto.Tipo, TUpdateKind::ukModify);
  EXPECT_EQ(P.Mestre.ChangeCount(), 2) << "the refused order and its item stay";
  // The cursor is still on order 2, whose change was saved; order 1, checked next, remains
  // modified.
  EXPECT_EQ(P.Mestre.UpdateStatus(), TUpdateStatus::usUnmodified);
  P.Mestre.First();
  EXPECT_EQ(P.Mestre.UpdateStatus(), TUpdateStatus::usModified);
  // The refused value did not become the old one, so a retry still compares with what the database
  // holds.
  EXPECT_EQ(P.M("NUMERO").OldValue().ComoTexto(), "N-1");

  // The refusal is still installed; the retry passes because the number is no longer RECUSA.
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("A-1");
  P.Mestre.Post();
  EXPECT_EQ(P.Mestre.ApplyUpdates(0), 0);
  const TDelta& D = P.Provedor.Recebidos.back();
  ASSERT_EQ(D.Linhas.size(), 1u);
  // The delta goes from the first loaded value to the last one typed, and the RECUSA in between
  // leaves no trace. The item's change, not touched since, goes along.
  EXPECT_EQ(Texto(D.Campos, D.Linhas[0].Originais, "NUMERO"), "N-1");
  EXPECT_EQ(Texto(D.Campos[3].ChildDefs, D.Linhas[0].Aninhados[0][0].Novos, "PRODUTO"), "Caneta azul");
  EXPECT_EQ(P.Mestre.ChangeCount(), 0);
}

namespace {

// Compares status, old and new values and, by calling itself, the nested rows at whatever depth.
// The row Ids are left out of the comparison. The sizes are checked first, which keeps the
// indexing of B within bounds.
bool MesmasLinhasDelta(const std::vector<TLinhaDelta>& A, const std::vector<TLinhaDelta>& B) {
  if (A.size() != B.size()) return false;
  for (size_t L = 0; L < A.size(); ++L) {
    if (A[L].Status != B[L].Status || A[L].Originais != B[L].Originais || A[L].Novos != B[L].Novos ||
        A[L].Aninhados.size() != B[L].Aninhados.size())
      return false;
    for (size_t K = 0; K < A[L].Aninhados.size(); ++K)
      if (!MesmasLinhasDelta(A[L].Aninhados[K], B[L].Aninhados[K])) return false;
  }
  return true;
}

}  // namespace

// An apply retained (its transaction still open) can be taken back: the
// retry sends the same delta, and the save points taken before still hold.
TEST(Alteracoes, GravacaoRetidaVoltaAoLogQuandoDesfeita) {
  TPedidos P;
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("A-1");
  P.Itens.First();
  P.Itens.Delete();
  P.Itens.Append();
  P.I("PK").SetAsInteger(12);
  P.I("PRODUTO").SetAsString("Estojo");
  P.Itens.Post();
  P.Mestre.Post();
  // Up to here the log has three changes: order 1, its deleted item 10 and its new item 12.
  const int Ponto = P.Mestre.SavePoint();
  P.Mestre.Last();
  P.Mestre.Delete();
  P.Mestre.Append();
  P.M("PK").SetAsInteger(9);
  P.Mestre.Post();
  // Five by now: the three before the point, the deleted order 3 and the new order 9.
  const int Alterados = P.Mestre.ChangeCount();

  // Must come before the apply: it makes the dataset keep what it needs to put the log back, where
  // a plain apply would drop it.
  P.Mestre.RetemGravacoes();
  ASSERT_EQ(P.Mestre.ApplyUpdates(0), 0);
  EXPECT_EQ(P.Mestre.ChangeCount(), 0);
  // Called on the detail and still restoring the master's log, as the retained changes belong to
  // the whole nest.
  P.Itens.RestauraGravacoes();
  EXPECT_EQ(P.Mestre.ChangeCount(), Alterados);
  EXPECT_EQ(Chaves(P.Mestre), (std::vector<int>{1, 2, 9}));
  P.Mestre.First();
  EXPECT_EQ(P.M("NUMERO").AsString(), "A-1");
  // The old values return with the log; had the apply made A-1 the old value, the retry would send
  // a different delta.
  EXPECT_EQ(P.M("NUMERO").OldValue().ComoTexto(), "N-1");
  EXPECT_EQ(P.ChavesDosItens(), (std::vector<int>{11, 12}));

  // A copy, not a reference: the next apply adds to the same list, which could move its elements.
  const TDelta Primeiro = P.Provedor.Recebidos.back();
  P.Mestre.RetemGravacoes();
  ASSERT_EQ(P.Mestre.ApplyUpdates(0), 0);
  const TDelta& Segundo = P.Provedor.Recebidos.back();
  // Order 1 with its items, the deleted order 3 and the new order 9.
  EXPECT_EQ(Primeiro.Linhas.size(), 3u);
  EXPECT_TRUE(MesmasLinhasDelta(Segundo.Linhas, Primeiro.Linhas));
  P.Mestre.RestauraGravacoes();
  P.Mestre.SetSavePoint(Ponto);  // before the order's deletion and the new one
  EXPECT_EQ(Chaves(P.Mestre), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(P.Mestre.ChangeCount(), 3);  // order 1 and two of its items

  // Once let go (committed), the changes stay saved and the journal goes.
  P.Mestre.RetemGravacoes();
  ASSERT_EQ(P.Mestre.ApplyUpdates(0), 0);
  P.Mestre.LiberaGravacoes();
  // After the release there is nothing left to restore, so the call changes nothing and the count
  // stays at zero.
  P.Mestre.RestauraGravacoes();
  EXPECT_EQ(P.Mestre.ChangeCount(), 0);
  EXPECT_THROW(P.Mestre.SetSavePoint(1), EDatabaseError);
}

// Two changes are sent, order 1 refused and order 2 accepted. Skip leaves the refused one, 2 - 1 =
// 1. Abort, or one error over a limit of 0, leaves both. Cancel and merge empty the log, the first
// by undoing order 1 and the second by taking its value as saved.
TEST(Alteracoes, RespostaDoReconcileDecideALinha) {
  const struct {
    const char* Nome;
    int MaxErrors;
    TReconcileAction Acao;
    int Restantes;          // changed records left
    const char* NumeroPk1;  // what order 1 shows afterwards
  } Casos[] = {
      {"skip", -1, TReconcileAction::raSkip, 1, "RECUSA"},
      {"limite excedido guarda tudo", 0, TReconcileAction::raSkip, 2, "RECUSA"},
      {"abort guarda tudo", -1, TReconcileAction::raAbort, 2, "RECUSA"},
      {"cancel desfaz a linha", -1, TReconcileAction::raCancel, 0, "N-1"},
      {"merge aceita a linha", -1, TReconcileAction::raMerge, 0, "RECUSA"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A new fixture per case, since the answer given in one changes the log the next would start
    // from.
    TPedidos P;
    P.Provedor.Recusa = [](const TLinhaDelta& L) -> std::optional<TErroAplicacao> {
      if (L.Novos.size() < 2 || L.Novos[1].Tipo() != TTipoValor::Texto || L.Novos[1].ComoTexto() != "RECUSA")
        return std::nullopt;
      return TErroAplicacao{L.Id, -901, "lock conflict on no wait transaction", TUpdateKind::ukModify};
    };
    P.Mestre.OnReconcileError = [&](TClientDataSet&, const EReconcileError&, TUpdateKind,
                                    TReconcileAction& A) { A = C.Acao; };
    P.Mestre.Edit();
    P.M("NUMERO").SetAsString("RECUSA");
    P.Mestre.Next();
    P.Mestre.Edit();
    P.M("NUMERO").SetAsString("B-2");
    P.Mestre.Post();
    // The result counts the refusal as one error whatever the answer was; the answer decides what
    // stays in the log.
    EXPECT_EQ(P.Mestre.ApplyUpdates(C.MaxErrors), 1);
    EXPECT_EQ(P.Mestre.ChangeCount(), C.Restantes);
    P.Mestre.First();
    EXPECT_EQ(P.M("NUMERO").AsString(), C.NumeroPk1);
  }
}

TEST(Alteracoes, ErroNoReconcileSaiDoApplyEGuardaOLog) {
  TPedidos P;
  // Refuses whatever row it is given; the sole change sent here is a deletion.
  P.Provedor.Recusa = [](const TLinhaDelta& L) {
    return std::optional<TErroAplicacao>(
        TErroAplicacao{L.Id, -530, "violation of FOREIGN KEY", TUpdateKind::ukDelete});
  };
  // The handler throws instead of answering, and the exception must pass through ApplyUpdates to
  // its caller.
  P.Mestre.OnReconcileError = [](TClientDataSet&, const EReconcileError& E, TUpdateKind, TReconcileAction&) {
    throw EDatabaseError(std::string("Exclusão não realizada: ") + E.what());
  };
  P.Mestre.Delete();
  EXPECT_THROW(P.Mestre.ApplyUpdates(0), EDatabaseError);
  // The deletion is still pending and its order still hidden, so the count is 2 until
  // CancelUpdates brings order 1 back.
  EXPECT_EQ(P.Mestre.ChangeCount(), 1);
  EXPECT_EQ(P.Mestre.RecordCount(), 2);
  P.Mestre.CancelUpdates();
  EXPECT_EQ(P.Mestre.RecordCount(), 3);
}

TEST(Alteracoes, DetalheSegueOMestreMesmoComControlesDesabilitados) {
  // Counts the notices of the master's moves and hands them on to the base, which must still get
  // them to show the new rows.
  struct TItens : TClientDataSet {
    int Avisos = 0;
    void DataEvent(TDataEvent Evento, TField* Campo) override {
      // The comparison adds 1 for a parent scroll and 0 for another event.
      Avisos += Evento == TDataEvent::deParentScroll;
      TClientDataSet::DataEvent(Evento, Campo);
    }
  };
  TClientDataSet Mestre;
  TItens Itens;
  Mestre.SetData(Pedidos());
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  EXPECT_EQ(Itens.RecordCount(), 2);
  Mestre.DisableControls();
  Mestre.Next();
  // One move, one notice: disabling the master's controls silences the screen, not the link that
  // keeps the detail's rows right.
  EXPECT_EQ(Itens.Avisos, 1);
  EXPECT_EQ(Itens.FieldByName("PRODUTO").AsString(), "Borracha");
  Mestre.EnableControls();
  Mestre.Close();
  EXPECT_FALSE(Itens.Active());
  EXPECT_EQ(Itens.DataSetField(), nullptr) << "a field made when the master opened goes when it closes";
}

// A walk over the master with its controls off leaves the detail's controls
// alone, told once of the records shown when the master's come back on.
TEST(Alteracoes, ControlesDoDetalheAvisadosUmaVezAoReligarOMestre) {
  // Records the events in the order they come, so both their kind and their number can be checked.
  struct TLinkItens : TDataLink {
    std::vector<TDataEvent> Eventos;
    void DataEvent(TDataEvent Evento, TField*) override { Eventos.push_back(Evento); }
  };
  TClientDataSet Mestre, Itens;
  Mestre.SetData(Pedidos());
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  TLinkItens Link;
  Itens.AdicionaDataLink(Link);
  Mestre.DisableControls();
  std::vector<std::string> Produtos;
  // The first product of each order is read during the walk, which shows that the detail follows
  // though no control is told.
  for (Mestre.First(); !Mestre.Eof(); Mestre.Next()) Produtos.push_back(Itens.FieldByName("PRODUTO").AsString());
  // The walk ended past the last order; this goes back to order 2, whose item the detail must show
  // when controls return.
  Mestre.SetRecNo(2);
  EXPECT_EQ(Produtos, (std::vector<std::string>{"Caneta", "Borracha", "Régua"}));
  EXPECT_TRUE(Link.Eventos.empty());
  Mestre.EnableControls();
  // Three orders walked and a jump give a single event, a full change and not a series of scrolls.
  EXPECT_EQ(Link.Eventos, std::vector<TDataEvent>{TDataEvent::deDataSetChange});
  EXPECT_EQ(Itens.FieldByName("PRODUTO").AsString(), "Borracha");
  Link.Eventos.clear();
  Mestre.Next();
  EXPECT_EQ(Link.Eventos, std::vector<TDataEvent>{TDataEvent::deDataSetChange}) << "an enabled master's scroll is told at once";
  // The link was added by reference and, declared after the datasets, is destroyed before them, so
  // it is taken off first.
  Itens.RemoveDataLink(Link);
}

// Emptied, a master with changes keeps its fields and its detail open and
// linked: nothing of before is sent, rows added then are; a detail is not
// emptied alone.
TEST(Alteracoes, EsvaziadoMantemCamposEDetalheAbertos) {
  TPedidos P;
  // The address is kept to show that the same field object survives, and with it whatever is
  // linked to it.
  TField* Numero = &P.M("NUMERO");
  P.Mestre.Edit();
  P.M("NUMERO").SetAsString("A-1");
  P.Mestre.Post();
  // The item is left in edit on purpose: emptying the master must drop that pending edit and put
  // the detail in browse.
  P.Itens.Edit();
  P.I("PRODUTO").SetAsString("Caneta azul");
  // A detail's rows are part of its master's record, so clearing them alone is refused.
  EXPECT_THROW(P.Itens.EmptyDataSet(), EDatabaseError);
  P.Mestre.EmptyDataSet();
  EXPECT_TRUE(P.Mestre.Active());
  EXPECT_TRUE(P.Itens.Active());
  EXPECT_EQ(&P.M("NUMERO"), Numero);
  EXPECT_TRUE(P.Mestre.IsEmpty());
  EXPECT_TRUE(P.Itens.IsEmpty());
  EXPECT_EQ(P.Itens.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(P.Mestre.ChangeCount(), 0);
  EXPECT_EQ(P.Mestre.ApplyUpdates(0), 0);
  // With no changes the apply returns 0 and the provider gets no delta, not even an empty one.
  EXPECT_TRUE(P.Provedor.Recebidos.empty());

  P.Mestre.Append();
  P.M("PK").SetAsInteger(9);
  P.Mestre.Post();
  P.Itens.Append();
  P.I("PK").SetAsInteger(90);
  P.I("PRODUTO").SetAsString("Lápis");
  P.Itens.Post();
  EXPECT_EQ(P.ChavesDosItens(), std::vector<int>{90});
  EXPECT_EQ(P.Mestre.ApplyUpdates(0), 0);
  ASSERT_EQ(P.Provedor.Recebidos.size(), 1u);
  const TDelta& D = P.Provedor.Recebidos[0];
  ASSERT_EQ(D.Linhas.size(), 1u);
  // The item was added after its order was posted, yet both reach the provider in one inserted row
  // with the item nested in it.
  EXPECT_EQ(D.Linhas[0].Status, TUpdateStatus::usInserted);
  EXPECT_EQ(Texto(D.Campos, D.Linhas[0].Novos, "PK"), "9");
  ASSERT_EQ(D.Linhas[0].Aninhados[0].size(), 1u);
  EXPECT_EQ(Texto(D.Campos[3].ChildDefs, D.Linhas[0].Aninhados[0][0].Novos, "PRODUTO"), "Lápis");
}

// A guard over a master and its detail: rows changed, moved to or closed
// under it reach neither's controls; when it ends each control hears once,
// the master's first.
TEST(Alteracoes, GuardaDeControlesAvisaCadaUmUmaVezAoTerminar) {
  // Writes to a list shared by both links, which shows the order between them; the events kept per
  // link would not.
  struct TLinkNomeado : TDataLink {
    std::vector<std::string>* Ordem;
    std::string Nome;
    std::vector<TDataEvent> Eventos;
    void DataEvent(TDataEvent Evento, TField*) override {
      Eventos.push_back(Evento);
      Ordem->push_back(Nome);
    }
  };
  TClientDataSet Mestre, Itens;
  Mestre.SetData(Pedidos());
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  std::vector<std::string> Ordem;
  TLinkNomeado LinkMestre, LinkItens;
  LinkMestre.Ordem = LinkItens.Ordem = &Ordem;
  LinkMestre.Nome = "mestre";
  LinkItens.Nome = "itens";
  Mestre.AdicionaDataLink(LinkMestre);
  Itens.AdicionaDataLink(LinkItens);
  {
    // Inside the block an item is edited and posted and the master moved, with neither link told.
    // The notices come out when the guard is destroyed at the closing brace, so the checks on them
    // stand after it.
    TControlesDesligados Desligados({&Mestre, &Itens});
    Itens.Edit();
    Itens.FieldByName("QTDE").SetAsString("4");
    Itens.Post();
    Mestre.Next();
    EXPECT_TRUE(Ordem.empty());
  }
  EXPECT_EQ(Ordem, (std::vector<std::string>{"mestre", "itens"}));
  EXPECT_EQ(Itens.FieldByName("PRODUTO").AsString(), "Borracha");
  Ordem.clear();
  {
    // The same with the master closed under the guard: both links still hear once, though their
    // datasets are no longer open.
    TControlesDesligados Desligados({&Mestre, &Itens});
    Mestre.Close();
    EXPECT_TRUE(Ordem.empty());
  }
  EXPECT_EQ(Ordem, (std::vector<std::string>{"mestre", "itens"}));
  EXPECT_FALSE(Itens.Active());
  // The guard must give back its disabling even on closed datasets; otherwise they would reopen
  // with their controls silent.
  EXPECT_FALSE(Mestre.ControlsDisabled());
  EXPECT_FALSE(Itens.ControlsDisabled());
  Mestre.RemoveDataLink(LinkMestre);
  Itens.RemoveDataLink(LinkItens);
}

// A control of the master hears of a record moved to, or inserted, once its
// details show that record's rows: a reaction that writes them (a title
// rebuilt as a new record's defaults are shown) never reaches the rows of
// the record shown before.
TEST(Alteracoes, ControlesDoMestreOuvemComOsDetalhesJaNoRegistro) {
  // At the moment of the notice it records how many items the detail shows, which tells whether
  // the detail had already moved.
  struct TLinkMestre : TDataLink {
    TClientDataSet* Itens = nullptr;
    std::vector<int> Vistos;
    void DataEvent(TDataEvent Evento, TField*) override {
      // Other events, such as those of state or layout, would add counts that say nothing about
      // the move.
      if (Evento == TDataEvent::deDataSetChange || Evento == TDataEvent::deDataSetScroll)
        Vistos.push_back(Itens->RecordCount());
    }
  };
  TClientDataSet Mestre, Itens;
  Mestre.SetData(Pedidos());
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  TLinkMestre Link;
  Link.Itens = &Itens;
  Mestre.AdicionaDataLink(Link);
  Mestre.Next();
  Mestre.Append();
  EXPECT_EQ(Link.Vistos, (std::vector<int>{1, 0})) << "order 2's one item, then the new order's none";
  // Cancelled after the check, so that the notices of the cancel do not enter the compared list.
  Mestre.Cancel();
  Mestre.RemoveDataLink(Link);
}

// As the forms do: the master's reading makes its fields anew, and each box
// links its detail to the nested field again after it.
TEST(Alteracoes, OutroDetalheDoCampoDestruidoAntesDeReabrirOMestre) {
  TProvedorTeste Provedor;
  Provedor.Dados = Pedidos();
  TClientDataSet Mestre, Itens;
  Mestre.RemoteServer = &Provedor;
  Mestre.ProviderName = "dspPedidos";
  Mestre.Open();
  // QItens is not created by hand here, so it exists from one Open to the next Close, and this
  // link can be made only once the master is open.
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  {
    // A second detail on the same field, ended before the master closes. The field must forget it,
    // or a later notice would reach a destroyed dataset.
    TClientDataSet Outro;
    Outro.SetDataSetField(&Mestre.FieldByName("QItens"));
    EXPECT_EQ(Outro.RecordCount(), 2);
    EXPECT_EQ(Mestre.FieldByName("QItens").NestedDataSet(), &Itens) << "the field shows its first detail";
  }
  EXPECT_EQ(Mestre.FieldByName("QItens").NestedDataSet(), &Itens) << "the other detail's end leaves this one";
  // Shows that the detail left behind still records and applies its changes.
  Itens.Edit();
  Itens.FieldByName("QTDE").SetAsString("4");
  Itens.Post();
  ASSERT_EQ(Mestre.ApplyUpdates(0), 0);

  Mestre.Close();
  EXPECT_FALSE(Itens.Active());
  EXPECT_EQ(Itens.DataSetField(), nullptr) << "the field made when the master opened went when it closed";
  // Opening makes a new QItens field that knows nothing of the old links, so Itens stays closed
  // until it is linked again.
  Mestre.Open();
  EXPECT_FALSE(Itens.Active());
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  EXPECT_EQ(Itens.RecordCount(), 2);
  EXPECT_EQ(Itens.FieldByName("PRODUTO").AsString(), "Caneta");
  Mestre.Next();
  EXPECT_EQ(Itens.FieldByName("PRODUTO").AsString(), "Borracha");
  Mestre.Close();
  EXPECT_EQ(Itens.DataSetField(), nullptr);
}

// A field shows its first linked detail. Linking elsewhere or to nullptr takes the detail off the
// field it was on, and the next one still linked becomes the first.
TEST(Alteracoes, DetalheQueDeixaOCampoNaoFicaNoMestre) {
  TClientDataSet Mestre, OutroMestre, Itens, Outro;
  Mestre.SetData(Pedidos());
  OutroMestre.SetData(Pedidos());
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
  Outro.SetDataSetField(&Mestre.FieldByName("QItens"));
  // Linking to another master's field is enough to leave the first; no unlinking is needed in
  // between.
  Outro.SetDataSetField(&OutroMestre.FieldByName("QItens"));
  EXPECT_EQ(Mestre.FieldByName("QItens").NestedDataSet(), &Itens);
  EXPECT_EQ(OutroMestre.FieldByName("QItens").NestedDataSet(), &Outro);
  Outro.SetDataSetField(nullptr);
  EXPECT_EQ(OutroMestre.FieldByName("QItens").NestedDataSet(), nullptr);
  Outro.SetDataSetField(&Mestre.FieldByName("QItens"));
  Itens.SetDataSetField(nullptr);
  EXPECT_EQ(Mestre.FieldByName("QItens").NestedDataSet(), &Outro) << "the detail still linked";
  // Linked again so that the field has two details when the master closes and both have to be let
  // go.
  Itens.SetDataSetField(&Mestre.FieldByName("QItens"));

  Mestre.Close();
  EXPECT_EQ(Itens.DataSetField(), nullptr);
  EXPECT_EQ(Outro.DataSetField(), nullptr);
  // The new data brings a new QItens field; the former details are not attached to it.
  Mestre.SetData(Pedidos());
  EXPECT_FALSE(Itens.Active());
  EXPECT_FALSE(Outro.Active());
}

// A nested field made with CriaCampo outlives the master's close and keeps
// its details; the master's end unlinks them.
TEST(Alteracoes, DetalhesDoCampoPersistente) {
  // Held by pointer so that the master can be destroyed before its details, which the end of the
  // test needs.
  auto Mestre = std::make_unique<TClientDataSet>();
  Mestre->CriaCampo("PK", TFieldType::ftInteger, TFieldKind::fkData);
  TField& Campo = Mestre->CriaCampo("QItens", TFieldType::ftDataSet, TFieldKind::fkData);
  TClientDataSet Itens;
  // The fields of Itens define the nested columns, since the master is created without column
  // definitions for QItens.
  Itens.CriaCampo("PK", TFieldType::ftInteger, TFieldKind::fkData);
  Itens.CriaCampo("PRODUTO", TFieldType::ftString, TFieldKind::fkData, 20);
  Itens.SetDataSetField(&Campo);
  {
    // Linked and destroyed before the master is created. It has no fields of its own, so the
    // nested columns must not be sought in it.
    TClientDataSet Outro;
    Outro.SetDataSetField(&Campo);
  }
  Mestre->CreateDataSet();
  ASSERT_TRUE(Itens.Active()) << "the detail's columns come from the detail still linked";
  Mestre->Append();
  Mestre->FieldByName("PK").SetAsInteger(1);
  Itens.Append();
  Itens.FieldByName("PK").SetAsInteger(10);
  Itens.FieldByName("PRODUTO").SetAsString("Caneta");
  Itens.Post();
  Mestre->Post();
  EXPECT_EQ(Itens.FieldByName("PRODUTO").AsString(), "Caneta");
  Mestre->Close();
  // The field was created by hand, so it stays through the close and the link with it; a field
  // made on opening would have gone.
  EXPECT_EQ(Itens.DataSetField(), &Campo);
  Mestre->CreateDataSet();
  EXPECT_TRUE(Itens.Active());
  EXPECT_TRUE(Itens.IsEmpty());

  TClientDataSet Outro;
  // The master is already open, so linking opens the detail at once.
  Outro.SetDataSetField(&Campo);
  EXPECT_TRUE(Outro.Active());
  // Destroys Campo as well, so the reference must not be used from here on; the details are asked
  // for their own state instead.
  Mestre.reset();
  EXPECT_EQ(Itens.DataSetField(), nullptr);
  EXPECT_EQ(Outro.DataSetField(), nullptr);
  EXPECT_FALSE(Itens.Active());
}

// Cancelling an item whose batch was posted undoes the batch and resynchronises
// the whole nest before the item's own controls hear of it: a master's control
// reacting then must not find the item's control still editing (it would write
// into a browsed record).
TEST(Alteracoes, ControleDoItemCanceladoNaoEditaDuranteOAvisoDoMestre) {
  TProvedorTeste Provedor;
  TFieldDef Itens = Coluna("QItens", TFieldType::ftDataSet), Lotes = Coluna("QLotes", TFieldType::ftDataSet);
  // Three levels: order, item and lot. The innermost definitions are filled first because
  // ChildDefs takes a copy of them.
  Lotes.ChildDefs = {Coluna("LOTE", TFieldType::ftString, 10)};
  Itens.ChildDefs = {Coluna("PRODUTO", TFieldType::ftString, 20), Lotes};
  Provedor.Dados.Campos = {Coluna("NUMERO", TFieldType::ftString, 10), Itens};
  Provedor.Dados.Linhas = {{{TValor::Texto("N-1"), TValor()}, {{{{TValor::Texto("Caneta"), TValor()}, {{}}}}}}};
  TClientDataSet Mestre, Item, Lote;
  Mestre.RemoteServer = &Provedor;
  Mestre.ProviderName = "dspPedidos";
  Mestre.CriaCampo("QItens", TFieldType::ftDataSet, TFieldKind::fkData);
  Item.SetDataSetField(&Mestre.FieldByName("QItens"));
  Mestre.Open();
  // QLotes is made when the item dataset opens, which happens with the master's Open, so this link
  // comes after it.
  Lote.SetDataSetField(&Item.FieldByName("QLotes"));
  TDataSource FonteMestre(&Mestre), FonteItem(&Item);
  TFieldDataLink NoMestre, NoItem;
  NoItem.SetDataSource(&FonteItem);
  NoItem.SetFieldName("PRODUTO");
  NoMestre.SetDataSource(&FonteMestre);
  NoMestre.SetFieldName("NUMERO");
  std::vector<bool> ItemEditandoVisto;
  // Notes, at each notice to the master's control, whether the item's control still counts itself
  // as editing.
  NoMestre.OnDataChange = [&] { ItemEditandoVisto.push_back(NoItem.Editing()); };
  Mestre.Edit();
  Item.Edit();
  Item.FieldByName("PRODUTO").SetAsString("Caneta azul");
  // The lot is posted inside the item's edit; this is what makes the later cancel undo more than
  // the item's own record.
  Lote.Append();
  Lote.FieldByName("LOTE").SetAsString("L1");
  Lote.Post();
  // Without this the checks below would pass for a control that had not been editing at all.
  ASSERT_TRUE(NoItem.Editing());
  ItemEditandoVisto.clear();
  Item.Cancel();
  ASSERT_FALSE(ItemEditandoVisto.empty()) << "the master hears of the resynchronised nest";
  // The number of notices is left open; what counts is that none of them found the item's control
  // in edit.
  EXPECT_EQ(ItemEditandoVisto, std::vector<bool>(ItemEditandoVisto.size(), false));
  EXPECT_FALSE(NoItem.Editing());
  EXPECT_EQ(Item.FieldByName("PRODUTO").AsString(), "Caneta");
  EXPECT_TRUE(Lote.IsEmpty());
}

namespace {

// A master with two details, items (each with its lots) and titles: N-1 with
// the items Caneta (lot L0) and Lápis, and the title T-1.
struct TMestreDoisDetalhes {
  TProvedorTeste Provedor;
  TClientDataSet Mestre, Itens, Lotes, Titulos;

  TMestreDoisDetalhes() {
    TFieldDef QItens = Coluna("QItens", TFieldType::ftDataSet), QLotes = Coluna("QLotes", TFieldType::ftDataSet),
              QTitulos = Coluna("QTitulos", TFieldType::ftDataSet);
    QLotes.ChildDefs = {Coluna("LOTE", TFieldType::ftString, 10)};
    QItens.ChildDefs = {Coluna("PRODUTO", TFieldType::ftString, 20), QLotes};
    QTitulos.ChildDefs = {Coluna("DOC", TFieldType::ftString, 10)};
    Provedor.Dados.Campos = {Coluna("NUMERO", TFieldType::ftString, 10), QItens, QTitulos};
    const auto Linha = [](const char* Texto) { return TLinhaPacote{{TValor::Texto(Texto)}, {}}; };
    // A nested row has its own nested lists: Caneta has one list with L0, Lápis one empty list.
    TLinhaPacote Caneta{{TValor::Texto("Caneta"), TValor()}, {{Linha("L0")}}};
    TLinhaPacote Lapis{{TValor::Texto("Lápis"), TValor()}, {{}}};
    // The two nested lists follow the order of the dataset columns, items and then titles; the
    // delta's Aninhados indices 0 and 1 rely on this.
    Provedor.Dados.Linhas = {{{TValor::Texto("N-1"), TValor(), TValor()}, {{Caneta, Lapis}, {Linha("T-1")}}}};
    Mestre.RemoteServer = &Provedor;
    Mestre.ProviderName = "dspPedidos";
    Mestre.CriaCampo("QItens", TFieldType::ftDataSet, TFieldKind::fkData);
    Mestre.CriaCampo("QTitulos", TFieldType::ftDataSet, TFieldKind::fkData);
    Itens.SetDataSetField(&Mestre.FieldByName("QItens"));
    Titulos.SetDataSetField(&Mestre.FieldByName("QTitulos"));
    Mestre.Open();
    // Linked last, as QLotes exists only once the items are open.
    Lotes.SetDataSetField(&Itens.FieldByName("QLotes"));
  }
  // The items with their lots, as "Caneta[L0] Lápis[]".
  std::string ItensELotes() {
    // Moves the cursors of both items and lots and leaves them at the end, so the cases go to
    // First before they change an existing row. The comma comes from the second lot on.
    std::string R;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
      R += (R.empty() ? "" : " ") + Itens.FieldByName("PRODUTO").AsString() + "[";
      for (Lotes.First(); !Lotes.Eof(); Lotes.Next())
        R += (Lotes.RecNo() > 1 ? "," : "") + Lotes.FieldByName("LOTE").AsString();
      R += "]";
    }
    return R;
  }
  // The lot goes to the item the cursor is on, or to the one being inserted.
  void NovoLote(const char* Lote) {
    Lotes.Append();
    Lotes.FieldByName("LOTE").SetAsString(Lote);
    Lotes.Post();
  }
  void MudaTitulo(const char* Doc) {
    Titulos.Edit();
    Titulos.FieldByName("DOC").SetAsString(Doc);
    Titulos.Post();
  }
};

}  // namespace

// The items changed after a save point, then the title posted and the master's
// number typed: taking the items back to the point (or cancelling the item still
// in edit) leaves the title's and the master's changes, which the master's save
// then carries; the master's own cancel still takes everything back.
TEST(Alteracoes, DetalheVoltaAoPontoSemDesfazerOMestreNemOutroDetalhe) {
  const struct {
    const char* Nome;
    void (*Altera)(TMestreDoisDetalhes&);
    bool PeloCancel;  // the item left in edit and cancelled
  } Casos[] = {
      {"item alterado com um lote novo",
       [](TMestreDoisDetalhes& P) {
         P.Itens.First();
         P.Itens.Edit();
         P.Itens.FieldByName("PRODUTO").SetAsString("Caneta azul");
         P.NovoLote("L1");
         P.Itens.Post();
       },
       false},
      {"item incluído com seu lote",
       [](TMestreDoisDetalhes& P) {
         P.Itens.Append();
         P.Itens.FieldByName("PRODUTO").SetAsString("Régua");
         P.NovoLote("L2");
         P.Itens.Post();
       },
       false},
      {"item excluído",
       [](TMestreDoisDetalhes& P) {
         P.Itens.First();
         P.Itens.Delete();
       },
       false},
      {"lote excluído do item",
       [](TMestreDoisDetalhes& P) {
         P.Itens.First();
         P.Lotes.First();
         P.Lotes.Delete();
       },
       false},
      {"item ainda em edição com um lote novo",
       [](TMestreDoisDetalhes& P) {
         P.Itens.First();
         P.Itens.Edit();
         P.Itens.FieldByName("PRODUTO").SetAsString("Caneta azul");
         P.NovoLote("L1");
       },
       true},
  };
  for (const auto& C : Casos) {
    // The case left in edit runs twice, undone once through the save point and once through
    // Cancel; the others have nothing pending to cancel.
    for (const bool PeloCancel : C.PeloCancel ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
      SCOPED_TRACE(std::string(C.Nome) + (PeloCancel ? " (Cancel)" : ""));
      TMestreDoisDetalhes P;
      P.Mestre.Edit();
      const int Ponto = P.Itens.SavePoint();
      C.Altera(P);
      // The title and the number change after the items, so they stand later in the journal: an
      // undo that cut the journal at the point would take them too.
      P.MudaTitulo("T-2");
      P.Mestre.FieldByName("NUMERO").SetAsString("A-1");
      if (C.PeloCancel) {
        EXPECT_EQ(P.Itens.State(), TDataSetState::dsEdit);
      }
      if (PeloCancel) P.Itens.Cancel();
      else P.Itens.DesfazProprias(Ponto);
      EXPECT_EQ(P.Itens.State(), TDataSetState::dsBrowse);
      EXPECT_EQ(P.Mestre.State(), TDataSetState::dsEdit);
      // The lots are compared as well, since undoing an item must bring back its lots, also when
      // the item itself had been deleted.
      EXPECT_EQ(P.ItensELotes(), "Caneta[L0] Lápis[]");
      EXPECT_EQ(P.Titulos.FieldByName("DOC").AsString(), "T-2");
      EXPECT_EQ(P.Mestre.FieldByName("NUMERO").AsString(), "A-1");

      // The changes spared above are still part of the master's edit, so its cancel takes them
      // back and leaves the log empty.
      P.Mestre.Cancel();
      EXPECT_EQ(P.Mestre.FieldByName("NUMERO").AsString(), "N-1");
      EXPECT_EQ(P.Titulos.FieldByName("DOC").AsString(), "T-1");
      EXPECT_EQ(P.Mestre.ChangeCount(), 0);

      // Does the same again with other texts, this time to save it: what was undone must be absent
      // from the delta and not just from the rows shown.
      P.Mestre.Edit();
      const int Outro = P.Itens.SavePoint();
      C.Altera(P);
      P.MudaTitulo("T-3");
      P.Mestre.FieldByName("NUMERO").SetAsString("A-2");
      if (PeloCancel) P.Itens.Cancel();
      else P.Itens.DesfazProprias(Outro);
      P.Mestre.Post();
      ASSERT_EQ(P.Mestre.ApplyUpdates(0), 0);
      ASSERT_EQ(P.Provedor.Recebidos.size(), 1u);
      const TDelta& D = P.Provedor.Recebidos.back();
      ASSERT_EQ(D.Linhas.size(), 1u);
      EXPECT_EQ(Texto(D.Campos, D.Linhas[0].Novos, "NUMERO"), "A-2");
      // The list for QItens is there but empty, while the one for QTitulos, at index 1, holds the
      // changed title.
      EXPECT_TRUE(D.Linhas[0].Aninhados[0].empty()) << "no item goes";
      ASSERT_EQ(D.Linhas[0].Aninhados[1].size(), 1u);
      EXPECT_EQ(Texto(D.Campos[2].ChildDefs, D.Linhas[0].Aninhados[1][0].Novos, "DOC"), "T-3");
    }
  }
}

// On a master the detail's own undo is the save point's.
TEST(Alteracoes, DesfazPropriasNoMestreDesfazTudo) {
  TMestreDoisDetalhes P;
  // Taken before the Edit, so going back to it ends the edit too and leaves the master in browse.
  const int Ponto = P.Mestre.SavePoint();
  P.Mestre.Edit();
  P.MudaTitulo("T-2");
  P.Mestre.FieldByName("NUMERO").SetAsString("A-1");
  P.Mestre.DesfazProprias(Ponto);
  EXPECT_EQ(P.Mestre.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(P.Mestre.FieldByName("NUMERO").AsString(), "N-1");
  EXPECT_EQ(P.Titulos.FieldByName("DOC").AsString(), "T-1");
  // A point past the end of the journal is refused here as SetSavePoint refuses it.
  EXPECT_THROW(P.Itens.DesfazProprias(P.Itens.SavePoint() + 1), EDatabaseError);
}
