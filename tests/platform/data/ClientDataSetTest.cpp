/*
 * Drives a TClientDataSet through its public calls and checks what comes back: cursor position,
 * field values, events, order and errors. Most tests load the seven rows of Clientes() with
 * SetData, so the expected PK lists and record numbers depend on those rows and must be reworked
 * if a row changes. Others take their data from a provider, where Open pulls encoded packets, or
 * from FieldDefs and CreateDataSet. Data links and sources are attached to see what controls hear.
 * Expectations inside a test build on the steps before them, since the cursor, the state and the
 * order carry over from one line to the next.
 */
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataSource.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/platform/data/ProvedorTeste.h"

namespace {

// Clientes: PK, NOME, CIDADE, VALOR (BCD 2), CADASTRO.
TPacoteDados Clientes() {
  // The rows are picked for their clashes: 1 and 7 share city and value, 1 and 4 begin with the
  // same letters in different case, 2 starts with an accented small letter and 6 holds an
  // apostrophe. Sorting, searching and filtering tests lean on these.
  TPacoteDados P;
  P.Campos = {Coluna("PK", TFieldType::ftInteger), Coluna("NOME", TFieldType::ftString, 30),
              Coluna("CIDADE", TFieldType::ftString, 30), Coluna("VALOR", TFieldType::ftBCD, 2),
              Coluna("CADASTRO", TFieldType::ftDate)};
  // Plain types keep the table readable; the loop below turns them into typed values. Valor is
  // written with a point, and Dia is the day of January 2024, so PK 1 to 7 are dated the 10th to
  // the 16th.
  const struct {
    int Pk;
    const char* Nome;
    const char* Cidade;
    const char* Valor;
    int Dia;
  } Linhas[] = {
      {1, "Ana Souza", "Recife", "150.00", 10},   {2, "álvaro Lima", "Natal", "40.50", 11},
      {3, "Bruno Silva", "Recife", "99.99", 12},  {4, "ANA PAULA", "São Paulo", "1000.00", 13},
      {5, "Carla Silva", "Natal", "300.10", 14},  {6, "O'Brien", "São Paulo", "10.00", 15},
      {7, "Aline Costa", "Recife", "150.00", 16},
  };
  // The values must follow the order of P.Campos, as they are matched by position. The empty
  // braces after them are the row's child rows, of which it has none because no column is a
  // dataset.
  for (const auto& L : Linhas)
    P.Linhas.push_back(
        {{TValor::Inteiro32(L.Pk), TValor::Texto(L.Nome), TValor::Texto(L.Cidade),
          TValor::Decimal(TDecimal::DeTexto(L.Valor)), TValor::Data(EncodeDate(2024, 1, L.Dia))},
         {}});
  return P;
}

// Keeps the events a dataset sends, in the order they arrive and without the field they concern,
// so a test can compare the whole sequence or check that nothing was sent.
class TLinkTeste : public TDataLink {
public:
  std::vector<TDataEvent> Eventos;
  void DataEvent(TDataEvent Evento, TField*) override { Eventos.push_back(Evento); }
};

}  // namespace

TEST(ClientDataSet, NavegaPelosRegistros) {
  TClientDataSet D;
  D.SetData(Clientes());
  EXPECT_TRUE(D.Bof());
  EXPECT_FALSE(D.Eof());
  EXPECT_EQ(D.RecordCount(), 7);
  EXPECT_EQ(D.RecNo(), 1);
  // Moving back from the first record is no error: the cursor stays at 1 and Bof remains true.
  D.Prior();
  EXPECT_TRUE(D.Bof());
  EXPECT_EQ(D.RecNo(), 1);
  D.Last();
  EXPECT_TRUE(D.Eof());
  EXPECT_EQ(D.FieldByName("pk").AsInteger(), 7);
  // Last has already set Eof, so Next has nowhere to go and record 7 stays current.
  D.Next();
  EXPECT_TRUE(D.Eof());
  EXPECT_EQ(D.RecNo(), 7);
  // MoveBy returns the distance really covered, with its sign: from 7 the cursor can go back only
  // to 1, hence -6 and not -10, and being cut short sets Bof.
  EXPECT_EQ(D.MoveBy(-10), -6);
  EXPECT_TRUE(D.Bof());
  D.SetRecNo(4);
  EXPECT_EQ(D.FieldByName("NOME").AsString(), "ANA PAULA");
  // The two lookups differ in how they report a missing name: FieldByName throws, FindField
  // returns null.
  EXPECT_THROW(D.FieldByName("NAO_EXISTE"), EDatabaseError);
  EXPECT_EQ(D.FindField("Nao_Existe"), nullptr);
  // Closing drops the fields that came with the data, and navigation on a closed dataset throws
  // instead of doing nothing.
  D.Close();
  EXPECT_EQ(D.FieldCount(), 0);
  EXPECT_THROW(D.First(), EDatabaseError);
}

// Names found in any case, accented letters too, among the fields of the
// dataset as it is now: those of a packet read again and a field made after.
TEST(ClientDataSet, CamposPeloNomeEmQualquerCaixa) {
  TClientDataSet D;
  TPacoteDados P;
  P.Campos = {Coluna("PK", TFieldType::ftInteger), Coluna("DESCRIÇÃO", TFieldType::ftString, 20)};
  P.Linhas.push_back({{TValor::Inteiro32(1), TValor::Texto("Um")}, {}});
  D.SetData(P);
  EXPECT_EQ(D.FieldByName("descrição").AsString(), "Um");
  // Only case is ignored. A name without its accents is another name, and so is one that merely
  // begins the same, as the next line checks.
  EXPECT_EQ(D.FindField("Descricao"), nullptr);
  EXPECT_EQ(D.FindField("DESCRIÇÃ"), nullptr);
  D.Close();
  EXPECT_EQ(D.FindField("pk"), nullptr);
  // Made while closed, so this field belongs to the dataset and not to a packet: it is still there
  // after SetData brings other columns, while DESCRIÇÃO from the first packet is gone.
  D.CriaCampo("Calculado", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  D.SetData(Clientes());
  EXPECT_EQ(D.FindField("DESCRIÇÃO"), nullptr);
  // Addresses are compared, so both spellings must lead to the one field object and not to two
  // equal ones.
  EXPECT_EQ(&D.FieldByName("CALCULADO"), &D.FieldByName("calculado"));
  EXPECT_EQ(D.FieldByName("Cidade").AsString(), "Recife");
}

// A record read in place: Eof, the position and the links stay as they were,
// also when the reading fails. While a record is edited or inserted the others
// read as stored and the edited one with its pending value, kept for the post.
TEST(ClientDataSet, LeRegistroSemMoverOCursor) {
  TClientDataSet D;
  D.SetData(Clientes());
  TLinkTeste Link;
  D.AdicionaDataLink(Link);
  int Rolagens = 0;
  D.AfterScroll = [&](TClientDataSet&) { ++Rolagens; };
  // Last followed by Next leaves the cursor on record 7 with Eof true, the state that a careless
  // move and return would lose. The counter and the link are cleared afterwards so that only what
  // LeRegistro causes is seen.
  D.Last();
  D.Next();
  Rolagens = 0;
  Link.Eventos.clear();
  std::string Nome;
  D.LeRegistro(2, [&] { Nome = D.FieldByName("NOME").AsString(); });
  EXPECT_EQ(Nome, "álvaro Lima");
  EXPECT_THROW(D.LeRegistro(3, [] { throw EDatabaseError("falha"); }), EDatabaseError);
  // Only 7 records exist, so 8 is out of range and is refused before the cursor is touched.
  EXPECT_THROW(D.LeRegistro(8, [] {}), EDatabaseError);
  EXPECT_TRUE(D.Eof());
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 7);
  EXPECT_EQ(Rolagens, 0);
  EXPECT_TRUE(Link.Eventos.empty());
  // Record 2 and the last one, each with the number it reads as.
  const auto Lidos = [&] {
    std::string S;
    // RecordCount is asked when the lambda runs. With an insert pending it is still 7, so the last
    // record read is Aline Costa; once that insert is posted it is 8.
    for (const int N : {2, D.RecordCount()})
      D.LeRegistro(N, [&] { S += D.FieldByName("NOME").AsString() + "/" + std::to_string(D.RecNo()) + " "; });
    return S;
  };
  // The order of the cases matters: the first one posts "Nova" as record 8 and leaves the cursor
  // there, and the second edits that same record.
  const struct {
    TDataSetState Estado;
    const char* Nome;
    const char* Lidos;  // while the record is pending
    int RecNo;
  } Casos[] = {
      {TDataSetState::dsInsert, "Nova", "álvaro Lima/2 Aline Costa/7 ", -1},  // the new record is none of the rows
      {TDataSetState::dsEdit, "Editada", "álvaro Lima/2 Editada/8 ", 8},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    if (C.Estado == TDataSetState::dsInsert) D.Append();
    else D.Edit();
    D.FieldByName("NOME").SetAsString(C.Nome);
    EXPECT_EQ(Lidos(), C.Lidos);
    // A failing read in the middle of an edit must put back the state, the record number and the
    // pending value; the three checks after it would show a cursor left on record 3 or a lost
    // buffer.
    EXPECT_THROW(D.LeRegistro(3, [] { throw EDatabaseError("falha"); }), EDatabaseError);
    EXPECT_EQ(D.State(), C.Estado);
    EXPECT_EQ(D.RecNo(), C.RecNo);
    EXPECT_EQ(D.FieldByName("NOME").AsString(), C.Nome);
    // Posting takes the name from the edit's buffer, so this also proves that the reads in between
    // did not overwrite it.
    D.Post();
    EXPECT_EQ(D.RecNo(), 8);
  }
  EXPECT_EQ(Lidos(), "álvaro Lima/2 Editada/8 ");
  D.RemoveDataLink(Link);
}

// A record's mark holds while the record keeps its values: reads, scrolls,
// another record's post and an edit posted or cancelled without a change
// leave it; its post of a new value, a deletion before it (another record
// then in its place) and the dataset reopened do not. The record in edit
// holds no mark.
TEST(ClientDataSet, MarcaDosValoresDoRegistro) {
  TClientDataSet D;
  D.SetData(Clientes());
  // One mark for each record, at index N - 1 because records count from 1 and the vector from 0.
  const auto Marcas = [&] {
    std::vector<TClientDataSet::TMarcaRegistro> M;
    for (int N = 1; N <= D.RecordCount(); ++N) M.push_back(D.MarcaRegistro(N));
    return M;
  };
  // Draws the result as one character per mark, "=" where the values still match and "x" where
  // they do not, so "=x=====" says that only record 2 changed. It walks the marks, not the
  // records, and so may ask for a number that no longer exists.
  const auto Mantidas = [&](const std::vector<TClientDataSet::TMarcaRegistro>& M) {
    std::string S;
    for (int N = 1; N <= static_cast<int>(M.size()); ++N) S += D.MesmosValores(N, M[N - 1]) ? "=" : "x";
    return S;
  };
  auto M = Marcas();
  EXPECT_EQ(Mantidas(M), "=======");
  D.LeRegistro(3, [&] { EXPECT_FALSE(D.FieldByName("NOME").AsString().empty()); });
  D.Last();
  D.First();
  EXPECT_EQ(Mantidas(M), "=======");
  D.SetRecNo(2);
  D.Edit();
  // Edit alone is enough to void the mark of record 2, before any value is set.
  EXPECT_EQ(Mantidas(M), "=x=====");
  D.FieldByName("NOME").SetAsString("Outro");
  D.Post();
  EXPECT_EQ(Mantidas(M), "=x=====");
  for (const bool Grava : {true, false}) {
    // Fresh marks are needed on each turn, as the ones taken earlier no longer hold for record 2.
    M = Marcas();
    D.Edit();
    if (Grava)
      D.Post();
    else
      D.Cancel();
    EXPECT_EQ(Mantidas(M), "=======");
  }
  D.SetRecNo(4);
  D.Delete();
  // Deleting record 4 moves Carla Silva from 5 to 4, so the old mark of 4 meets another record.
  // Record 3 lies before the gap and keeps its mark, and 7 is now past the end, which answers
  // false and does not throw.
  EXPECT_FALSE(D.MesmosValores(4, M[3]));
  EXPECT_TRUE(D.MesmosValores(3, M[2]));
  EXPECT_FALSE(D.MesmosValores(7, M[6]));
  M = Marcas();
  D.Close();
  // Equal values are not enough after a reopening: record 1 is loaded again just as it was and its
  // old mark still fails.
  D.SetData(Clientes());
  EXPECT_EQ(Mantidas(M), "xxxxxx");
  D.Edit();
  // Even a mark taken during the edit does not match at once, so whoever keeps values by mark must
  // read a record in edit afresh.
  EXPECT_FALSE(D.MesmosValores(1, D.MarcaRegistro(1)));
}

TEST(ClientDataSet, OrdenaPorDoisCamposDescendentes) {
  TClientDataSet D;
  D.SetData(Clientes());
  // Places the cursor on a record that each new order moves to another position, to check that
  // sorting follows the record and not its number.
  D.Locate("PK", {TValor::Inteiro32(3)}, 0);
  const struct {
    const char* Indice;
    std::vector<int> Ordem;
  } Casos[] = {
      {"CIDADE:D;VALOR:D", {4, 6, 1, 7, 3, 5, 2}},
      {"cidade;valor:d", {5, 2, 1, 7, 3, 4, 6}},
      {"VALOR;PK:D", {6, 2, 3, 7, 1, 5, 4}},
      {"NOME", {7, 2, 4, 1, 3, 5, 6}},  // letters first without case or accents
      {"", {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Indice);
    D.SetIndexFieldNames(C.Indice);
    EXPECT_EQ(D.FieldByName("PK").AsInteger(), 3) << "the current record stays current";
    EXPECT_EQ(Chaves(D), C.Ordem);
    // Returns to PK 3 wherever Chaves left the cursor, so that the next case starts from the same
    // record.
    D.Locate("PK", {TValor::Inteiro32(3)}, 0);
  }
  // An unknown field or a suffix other than D is refused, and the order in force, here the empty
  // one from the last case, is kept.
  EXPECT_THROW(D.SetIndexFieldNames("CIDADE;XX"), EDatabaseError);
  EXPECT_THROW(D.SetIndexFieldNames("CIDADE:X"), EDatabaseError);
  EXPECT_EQ(D.IndexFieldNames(), "");
}

TEST(ClientDataSet, RegistroNovoEntraNaOrdem) {
  TClientDataSet D;
  D.SetData(Clientes());
  D.SetIndexFieldNames("VALOR:D");
  D.Append();
  D.FieldByName("PK").SetAsInteger(8);
  // The decimal comma is accepted in text given to a field, unlike the point used in the table of
  // Clientes().
  D.FieldByName("VALOR").SetAsString("200,00");
  D.Post();
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 8);
  // With VALOR descending, 200.00 falls after 1000.00 and 300.10, hence record 3, although Append
  // was called. The cursor goes along with the posted record.
  EXPECT_EQ(D.RecNo(), 3);
  D.Edit();
  D.FieldByName("VALOR").SetAsString("1");
  D.Post();
  // An edit that changes the sort field moves the record too: at 1.00 it is below the 10.00 of PK
  // 6 and becomes the last of 8.
  EXPECT_EQ(D.RecNo(), 8);
  EXPECT_EQ(Chaves(D), (std::vector<int>{4, 5, 1, 7, 3, 2, 6, 8}));
}

TEST(ClientDataSet, LocalizaPorVariosCamposSemCaixaEParcial) {
  TClientDataSet D;
  D.SetData(Clientes());
  const struct {
    const char* Campos;
    std::vector<TValor> Valores;
    TLocateOptions Opcoes;
    int Pk;  // 0: not found
  } Casos[] = {
      {"NOME", {TValor::Texto("ana paula")}, loCaseInsensitive, 4},
      {"NOME", {TValor::Texto("ana paula")}, 0, 0},
      {"NOME", {TValor::Texto("Ana")}, loPartialKey, 1},
      {"NOME", {TValor::Texto("ana")}, loPartialKey, 0},
      {"NOME", {TValor::Texto("ÁLVARO")}, loCaseInsensitive | loPartialKey, 2},
      {"CIDADE;VALOR", {TValor::Texto("recife"), TValor::Texto("150")}, loCaseInsensitive, 1},
      {"CIDADE; VALOR", {TValor::Texto("Recife"), TValor::Decimal(TDecimal::DeTexto("99.99"))}, 0, 3},
      {"CADASTRO", {TValor::Texto("15/01/2024")}, 0, 6},
      {"PK", {TValor::Texto("5")}, 0, 5},
      {"CIDADE;NOME", {TValor::Texto("natal"), TValor::Texto("c")}, loCaseInsensitive | loPartialKey, 5},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campos);
    // Starts from a record that no case expects as its match, so a failed search can be seen to
    // leave the cursor at 7.
    D.SetRecNo(7);
    EXPECT_EQ(D.Locate(C.Campos, C.Valores, C.Opcoes), C.Pk != 0);
    EXPECT_EQ(D.FieldByName("PK").AsInteger(), C.Pk ? C.Pk : 7);
  }
  try {
    // A list with separators but no names is an error with a fixed message, not a search that
    // finds nothing.
    D.Locate(" ; ", {}, 0);
    ADD_FAILURE();
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "Expression expected but nothing found");
  }
  // Two fields with one value: the counts must agree.
  EXPECT_THROW(D.Locate("NOME;CIDADE", {TValor::Texto("x")}, 0), EDatabaseError);
}

TEST(ClientDataSet, Marcadores) {
  TClientDataSet D;
  D.SetData(Clientes());
  D.SetRecNo(5);
  // A bookmark belongs to the record, not to its position. PK 5 is record 5 now and record 6 once
  // sorted by NOME, and the mark still leads to it; when that record is deleted the mark becomes
  // invalid and going to it throws.
  const TBookmark Marca = D.GetBookmark();
  D.SetIndexFieldNames("NOME");
  D.First();
  ASSERT_TRUE(D.BookmarkValid(Marca));
  D.GotoBookmark(Marca);
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 5);
  D.Delete();
  EXPECT_FALSE(D.BookmarkValid(Marca));
  EXPECT_THROW(D.GotoBookmark(Marca), EDatabaseError);
  // A bookmark that was never filled is reported as invalid without throwing.
  EXPECT_FALSE(D.BookmarkValid(TBookmark{}));
}

TEST(ClientDataSet, EventosDoCicloDeEdicao) {
  TClientDataSet D;
  std::vector<std::string> Log;
  // Makes a handler that writes its own name to Log. Nome is captured by value because the handler
  // runs long after this call has returned, while Log outlives the calls and is held by reference.
  const auto Anota = [&Log](const char* Nome) {
    return [&Log, Nome](TClientDataSet&) { Log.push_back(Nome); };
  };
  D.BeforeOpen = Anota("BeforeOpen");
  D.AfterOpen = Anota("AfterOpen");
  D.BeforeInsert = Anota("BeforeInsert");
  D.AfterInsert = Anota("AfterInsert");
  D.BeforeEdit = Anota("BeforeEdit");
  D.AfterEdit = Anota("AfterEdit");
  D.BeforePost = Anota("BeforePost");
  D.AfterPost = Anota("AfterPost");
  D.BeforeCancel = Anota("BeforeCancel");
  D.AfterCancel = Anota("AfterCancel");
  D.BeforeDelete = Anota("BeforeDelete");
  D.AfterDelete = Anota("AfterDelete");
  D.BeforeScroll = Anota("BeforeScroll");
  D.AfterScroll = Anota("AfterScroll");
  D.BeforeClose = Anota("BeforeClose");
  D.AfterClose = Anota("AfterClose");
  D.OnNewRecord = [&Log](TClientDataSet& DS) {
    Log.push_back("OnNewRecord");
    DS.FieldByName("CIDADE").SetAsString("Recife");
  };
  // Runs one action on an empty log and compares the full sequence, so an extra event fails the
  // test as surely as a missing one.
  const auto Passo = [&Log](const std::function<void()>& Acao, std::vector<std::string> Esperado) {
    Log.clear();
    Acao();
    EXPECT_EQ(Log, Esperado);
  };
  // Opening places the cursor without leaving a record, which is why AfterScroll comes with no
  // BeforeScroll.
  Passo([&] { D.SetData(Clientes()); }, {"BeforeOpen", "AfterOpen", "AfterScroll"});
  Passo([&] { D.Next(); }, {"BeforeScroll", "AfterScroll"});
  Passo([&] { D.Insert(); }, {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"});
  EXPECT_EQ(D.State(), TDataSetState::dsInsert);
  EXPECT_EQ(D.FieldByName("CIDADE").AsString(), "Recife");
  // Two moves in one: the untouched insert is cancelled, which returns to record 2 with a scroll
  // of its own, and then Next goes on to PK 3. The CIDADE filled in by OnNewRecord does not count
  // as a change by the user.
  Passo([&] { D.Next(); },
        {"BeforeCancel", "BeforeScroll", "AfterCancel", "AfterScroll", "BeforeScroll", "AfterScroll"});
  EXPECT_EQ(D.RecordCount(), 7) << "an untouched new record is dropped when the cursor leaves it";
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 3);
  D.Insert();
  D.FieldByName("PK").SetAsInteger(8);
  // Setting PK makes the record worth keeping, so this time leaving it posts it. Post brings no
  // scroll events; the pair seen here belongs to Next.
  Passo([&] { D.Next(); }, {"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"});
  EXPECT_EQ(D.RecordCount(), 8);
  D.Prior();
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 8) << "Insert puts the record before the current one";
  Passo([&] { D.Edit(); }, {"BeforeEdit", "AfterEdit"});
  // Edit and Cancel stay on the same record and so fire no scroll events, unlike the cancelled
  // insert above.
  Passo([&] { D.Cancel(); }, {"BeforeCancel", "AfterCancel"});
  // The record after the deleted one becomes current, so the cursor lands on PK 3 and a scroll is
  // announced.
  Passo([&] { D.Delete(); }, {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"});
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 3);
  Passo([&] { D.Close(); }, {"BeforeClose", "AfterClose"});
}

TEST(ClientDataSet, EstadosRecusamOQueNaoCabe) {
  TClientDataSet D;
  D.SetData(Clientes());
  // Writing needs edit or insert state first, and so does Post: while browsing both are refused.
  EXPECT_THROW(D.FieldByName("NOME").SetAsString("x"), EDatabaseError);
  EXPECT_THROW(D.Post(), EDatabaseError);
  D.FieldByName("NOME").ReadOnly = true;
  D.Edit();
  // ReadOnly holds during an edit as well, so this refusal comes from the field and not from the
  // state.
  EXPECT_THROW(D.FieldByName("NOME").SetAsString("x"), EDatabaseError);
  D.Cancel();
  D.FieldByName("PK").Required = true;
  D.Append();
  D.FieldByName("NOME").ReadOnly = false;
  D.FieldByName("NOME").SetAsString("Sem chave");
  try {
    // Required is checked on posting, not when the record is created. The failure keeps the insert
    // pending, so the user can fill in PK and post again, or cancel as done below.
    D.Post();
    ADD_FAILURE();
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "O campo 'PK' precisa de um valor");
  }
  EXPECT_EQ(D.State(), TDataSetState::dsInsert);
  D.Cancel();
  TClientDataSet Vazio;
  Vazio.FieldDefs = {Coluna("PK", TFieldType::ftInteger)};
  Vazio.CreateDataSet();
  EXPECT_TRUE(Vazio.IsEmpty());
  EXPECT_THROW(Vazio.Delete(), EDatabaseError);
  Vazio.Edit();
  EXPECT_EQ(Vazio.State(), TDataSetState::dsInsert) << "editing an empty dataset inserts";
}

TEST(ClientDataSet, CamposCalculadosInternosELookup) {
  // Declared before D because the lookup field holds its address: locals are destroyed in reverse
  // order, so D goes first.
  TClientDataSet Cidades;
  Cidades.FieldDefs = {Coluna("NOME", TFieldType::ftString, 30), Coluna("UF", TFieldType::ftString, 2)};
  Cidades.CreateDataSet();
  for (const auto& [Nome, Uf] : {std::pair{"Recife", "PE"}, {"Natal", "RN"}, {"São Paulo", "SP"}}) {
    Cidades.Append();
    Cidades.FieldByName("NOME").SetAsString(Nome);
    Cidades.FieldByName("UF").SetAsString(Uf);
    Cidades.Post();
  }
  Cidades.First();

  TClientDataSet D;
  // These fields are made before the data is loaded, and the references are used to the end of the
  // test, so SetData must fill the same objects and not replace them.
  TField& Dobro = D.CriaCampo("CalcDobro", TFieldType::ftBCD, TFieldKind::fkCalculated, 2);
  TField& Uf = D.CriaCampo("UF", TFieldType::ftString, TFieldKind::fkLookup, 2);
  // The value of CIDADE in D is looked up in NOME of Cidades, and UF of the row found becomes the
  // value of this field: Recife gives PE.
  Uf.LookupDataSet = &Cidades;
  Uf.KeyFields = "CIDADE";
  Uf.LookupKeyFields = "NOME";
  Uf.LookupResultField = "UF";
  TField& Marca = D.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  int Calculos = 0;
  // One handler serves two passes, told apart by the state. In dsInternalCalc the stored
  // CalcMarcado is filled, but only when null, so a value set by hand is not overwritten. In the
  // other pass the calculated field is written and ordinary fields refuse writing.
  D.OnCalcFields = [&](TClientDataSet& DS) {
    ++Calculos;
    if (DS.State() == TDataSetState::dsInternalCalc) {
      if (DS.FieldByName("CalcMarcado").IsNull()) DS.FieldByName("CalcMarcado").SetAsString(" ");
      return;
    }
    EXPECT_THROW(DS.FieldByName("NOME").SetAsString("x"), EDatabaseError);
    // Works on the whole units at scale 2: 150.00 is 15000 units, doubled to 30000, which reads as
    // "300". The scale must remain that of VALOR or the result shifts by a power of ten.
    DS.FieldByName("CalcDobro").SetAsBCD(TDecimal(DS.FieldByName("VALOR").AsBCD().Unidades() * 2, 2));
  };
  D.SetData(Clientes());
  // Only the fact that it ran is checked, as the number of recalculations is not part of the
  // promise.
  EXPECT_GT(Calculos, 0);
  EXPECT_EQ(Dobro.AsString(), "300");
  EXPECT_EQ(Uf.AsString(), "PE");
  EXPECT_EQ(Marca.AsString(), " ");
  D.SetRecNo(4);
  EXPECT_EQ(Uf.AsString(), "SP");
  D.Edit();
  D.FieldByName("VALOR").SetAsString("1,25");
  EXPECT_EQ(Dobro.AsString(), "2,5") << "recalculated as the record is edited";
  D.FieldByName("CIDADE").SetAsString("Lugar Nenhum");
  // A key with no match gives null, not the UF found before.
  EXPECT_TRUE(Uf.IsNull());
  Marca.SetAsString("X");
  D.Post();
  EXPECT_EQ(Marca.AsString(), "X");
  D.SetIndexFieldNames("CalcMarcado:D;PK");
  // "X" sorts above the blank that the handler put in the other rows, so descending order brings
  // PK 4 to the front.
  EXPECT_EQ(Chaves(D).front(), 4) << "internal calculated fields sort";
}

TEST(ClientDataSet, LeEmPacotesQuandoPrecisa) {
  TProvedorTeste Provedor;
  Provedor.Dados = Clientes();
  TClientDataSet D;
  D.RemoteServer = &Provedor;
  D.ProviderName = "dspClientes";
  // Packets of 3 over 7 rows make the later counts 3, 6 and 7, showing how far the reading has
  // gone.
  D.PacketRecords = 3;
  D.Params.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(0);
  D.Open();
  EXPECT_EQ(D.RecordCount(), 3);
  ASSERT_EQ(Provedor.UltimosParametros.Count(), 1);
  EXPECT_EQ(Provedor.UltimosParametros[0].Name, "Pk");
  EXPECT_TRUE(Provedor.UltimosParametros.FindParam("PK"));
  // The first two steps stay within the packet; the third needs record 4 and fetches the next one,
  // so RecordCount grows to 6.
  for (int I = 0; I < 3; ++I) D.Next();
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), 4);
  EXPECT_EQ(D.RecordCount(), 6);
  TClientDataSet Copia;
  try {
    // Refused while reading in packets, when only 6 of the 7 rows have arrived.
    D.CopiaDadosPara(Copia, true);
    ADD_FAILURE();
  } catch (const EDatabaseError& E) {
    EXPECT_STREQ(E.what(), "ClientDataSet com FetchOnDemand não pode ser clonada");
  }
  // Last has to fetch what remains before it can stand on the true last record. The third request
  // asks for 3 and gets 1, and GetNextPacket then has nothing more to bring.
  D.Last();
  EXPECT_EQ(D.RecordCount(), 7);
  EXPECT_EQ(Provedor.Pedidos, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(D.GetNextPacket(), 0);
  // With -1 a single opening brings all the rows and no step has to fetch more.
  D.PacketRecords = -1;
  D.Close();
  D.Open();
  EXPECT_EQ(D.RecordCount(), 7);
  EXPECT_EQ(D.DataRequest(TValor::Inteiro32(4)).ComoTexto(), "dspClientes:4");
  // Created without a value: Execute passes the parameters to the provider and the answer comes
  // back in this one, found by name in any case.
  D.Params.CreateParam(TFieldType::ftInteger, "Resultado");
  D.Execute();
  EXPECT_EQ(D.Params.ParamByName("resultado").Value.ComoInteiro(), 42);
}

TEST(ClientDataSet, CopiaEstruturaERegistros) {
  TClientDataSet D;
  D.SetData(Clientes());
  D.SetIndexFieldNames("NOME");
  D.SetRecNo(2);
  // By NOME, record 2 is "álvaro Lima", so Atual is 2.
  const int Atual = D.FieldByName("PK").AsInteger();
  TClientDataSet Copia;
  D.CopiaDadosPara(Copia, false);
  EXPECT_EQ(D.FieldByName("PK").AsInteger(), Atual);
  EXPECT_EQ(Copia.FieldCount(), 5);
  // The copy leaves out the current record: 6 of 7 rows arrive, PK 2 is not among them, and the
  // source stays where it was.
  EXPECT_EQ(Copia.RecordCount(), 6);
  EXPECT_FALSE(Copia.Locate("PK", {TValor::Inteiro32(Atual)}, 0));
  ASSERT_TRUE(Copia.Locate("PK", {TValor::Inteiro32(4)}, 0));
  EXPECT_EQ(Copia.FieldByName("VALOR").AsString(), "1000");
  EXPECT_EQ(Copia.FieldByName("CADASTRO").AsString(), "13/01/2024");
  // Copied rows count as new in the target, not as rows loaded unchanged.
  EXPECT_EQ(Copia.UpdateStatus(), TUpdateStatus::usInserted);

  TClientDataSet Um, Alvo;
  Um.FieldDefs = {Coluna("PK", TFieldType::ftInteger)};
  Um.CreateDataSet();
  Um.Append();
  Um.FieldByName("PK").SetAsInteger(1);
  Um.Post();
  // With a single record, which is the current one, nothing is left to copy, yet the target is
  // still opened with its fields.
  Um.CopiaDadosPara(Alvo, false);
  EXPECT_TRUE(Alvo.Active());
  EXPECT_TRUE(Alvo.IsEmpty());
}

TEST(ClientDataSet, AvisaOsControlesSalvoQuandoDesabilitados) {
  TClientDataSet D;
  TLinkTeste Link;
  D.AdicionaDataLink(Link);
  D.SetData(Clientes());
  EXPECT_EQ(Link.Eventos, std::vector<TDataEvent>{TDataEvent::deUpdateState});
  Link.Eventos.clear();
  D.Next();
  D.Edit();
  D.FieldByName("NOME").SetAsString("Outro");
  D.Post();
  // One event for each of the four calls above, in their order. Post is heard as a change of the
  // record, with no separate event for leaving the edit state.
  EXPECT_EQ(Link.Eventos, (std::vector<TDataEvent>{TDataEvent::deDataSetScroll, TDataEvent::deUpdateState,
                                                   TDataEvent::deFieldChange, TDataEvent::deRecordChange}));
  Link.Eventos.clear();
  D.DisableControls();
  // Disabling is counted: two calls need two EnableControls, and the first of these still leaves
  // the controls disabled and silent.
  D.DisableControls();
  D.First();
  D.SetIndexFieldNames("NOME");
  D.EnableControls();
  EXPECT_TRUE(D.ControlsDisabled());
  EXPECT_TRUE(Link.Eventos.empty());
  D.EnableControls();
  EXPECT_FALSE(D.ControlsDisabled());
  // The move and the new order made in silence are summed up in one deDataSetChange when the count
  // reaches zero.
  EXPECT_EQ(Link.Eventos, std::vector<TDataEvent>{TDataEvent::deDataSetChange});
  D.RemoveDataLink(Link);
  // A removed link hears nothing more, so the count stays at 1.
  D.Next();
  EXPECT_EQ(Link.Eventos.size(), 1u);
}

// Rows read from a provider's packet search, sort, filter and show as the
// same rows given in memory.
TEST(ClientDataSet, LidoDoProvedorComoDadoEmMemoria) {
  TProvedorTeste Provedor;
  Provedor.Dados = Clientes();
  TClientDataSet Lido, Dado;
  Lido.RemoteServer = &Provedor;
  Lido.ProviderName = "dspClientes";
  Lido.Open();
  Dado.SetData(Clientes());
  const auto Iguais = [&] {
    // The counts are compared first because the loop uses one record number for both datasets. A
    // failed ASSERT leaves only this lambda, and the test goes on.
    ASSERT_EQ(Lido.RecordCount(), Dado.RecordCount());
    for (int R = 1; R <= Lido.RecordCount(); ++R) {
      Lido.SetRecNo(R);
      Dado.SetRecNo(R);
      for (int F = 0; F < Lido.FieldCount(); ++F)
        EXPECT_TRUE(Lido.Fields(F).Value() == Dado.Fields(F).Value()) << R << " " << Lido.Fields(F).FieldName();
    }
  };
  Iguais();

  // No result is written down: the dataset filled in memory is the reference. The keys include
  // other numeric types than the field's, a null, and a partial text longer than the name it
  // resembles.
  const struct {
    const char* Campos;
    std::vector<TValor> Valores;
    TLocateOptions Opcoes;
  } Procuras[] = {
      {"NOME", {TValor::Texto("ana paula")}, loCaseInsensitive},
      {"NOME", {TValor::Texto("ANA")}, loCaseInsensitive | loPartialKey},
      {"NOME", {TValor::Texto("ana souza x")}, loCaseInsensitive | loPartialKey},
      {"NOME", {TValor::Texto("álvaro lima")}, loCaseInsensitive},
      {"CIDADE", {TValor::Texto("SÃO")}, loCaseInsensitive | loPartialKey},
      {"CIDADE", {TValor::Texto("São Paulo")}, 0},
      {"NOME", {TValor::Texto("Bruno")}, 0},
      {"VALOR", {TValor::Texto("150")}, 0},
      {"VALOR", {TValor::Real(10)}, 0},
      {"PK", {TValor::Inteiro64(6)}, 0},
      {"PK", {TValor()}, 0},
      {"CADASTRO;CIDADE", {TValor::Data(EncodeDate(2024, 1, 16)), TValor::Texto("recife")}, loCaseInsensitive},
  };
  for (const auto& C : Procuras) {
    // The options go into the trace because several cases search the same field.
    SCOPED_TRACE(C.Campos + (" " + testing::PrintToString(C.Opcoes)));
    Lido.SetRecNo(7);
    Dado.SetRecNo(7);
    EXPECT_EQ(Lido.Locate(C.Campos, C.Valores, C.Opcoes), Dado.Locate(C.Campos, C.Valores, C.Opcoes));
    EXPECT_EQ(Lido.RecNo(), Dado.RecNo());
  }

  for (const char* Ordem : {"NOME", "CIDADE;VALOR:D", "CADASTRO:D", "VALOR;PK:D"}) {
    SCOPED_TRACE(Ordem);
    Lido.SetIndexFieldNames(Ordem);
    Dado.SetIndexFieldNames(Ordem);
    EXPECT_EQ(Chaves(Lido), Chaves(Dado));
  }
  // The first filter, for instance, keeps PK 1 and 7 at 150.00 and leaves out PK 3 at 99.99. A
  // doubled quote inside the text stands for one.
  for (const char* Filtro : {"CIDADE = 'Recife' and VALOR > 100", "NOME = 'A*'", "CADASTRO >= '13/01/2024'",
                             "NOME <> 'O''Brien' and not (VALOR <= 99.99)", "CIDADE < 'recife'"}) {
    SCOPED_TRACE(Filtro);
    for (TClientDataSet* D : {&Lido, &Dado}) {
      D->SetFilter(Filtro);
      D->SetFiltered(true);
    }
    EXPECT_EQ(Chaves(Lido), Chaves(Dado));
    // Two empty lists would be equal too, so this makes sure that the filter let something
    // through.
    EXPECT_FALSE(Chaves(Lido).empty());
    Lido.SetFiltered(false);
    Dado.SetFiltered(false);
  }
  Iguais();
}

// A provider's bytes the dataset reads straight into its records are refused
// exactly where the packet reader refuses them, with the same message.
TEST(ClientDataSet, PacoteDanificadoRecusadoComoNaLeitura) {
  // A provider that answers any request for records with the bytes in Pacote, so the test decides
  // exactly what the dataset has to decode.
  struct TBytes : IAppServer {
    std::string Pacote;
    std::string AS_GetRecords(const std::string&, int, bool, const std::string&, const TParams&) override {
      return Pacote;
    }
    std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string&, const std::string&, int) override { return {}; }
    TValor AS_DataRequest(const std::string&, const TValor&) override { return {}; }
    void AS_Execute(const std::string&, const std::string&, TParams&) override {}
  } Provedor;
  // Turns the outcome into text, the exception's message or an empty string on success, so two
  // ways of reading can be compared in one check.
  const auto Erro = [](const std::function<void()>& Acao) -> std::string {
    try {
      Acao();
    } catch (const std::exception& E) {
      return E.what();
    }
    return "";
  };
  TPacoteDados Aninhado;
  // A column of type ftDataSet has columns of its own, so damage can also fall inside nested rows.
  // The first parent gets two child rows, one with a null QTD, and the second gets none.
  TFieldDef Itens = Coluna("ITENS", TFieldType::ftDataSet);
  Itens.ChildDefs = {Coluna("QTD", TFieldType::ftInteger), Coluna("OBS", TFieldType::ftString, 5)};
  Aninhado.Campos = {Coluna("PK", TFieldType::ftInteger), Itens};
  Aninhado.Linhas = {{{TValor::Inteiro32(1), TValor()},
                      {{{{TValor::Inteiro32(2), TValor::Texto("a")}, {}}, {{TValor(), TValor::Texto("bc")}, {}}}}},
                     {{TValor::Inteiro32(3), TValor()}, {{}}}};
  for (const std::string& Bom : {CodificaPacote(Clientes()), CodificaPacote(Aninhado)}) {
    std::vector<std::string> Danificados;
    // For each position N this makes four packets: one cut off before byte N and three with that
    // byte replaced. N = 0 gives the empty packet.
    for (size_t N = 0; N < Bom.size(); ++N) {
      Danificados.push_back(Bom.substr(0, N));
      for (const char Byte : {'\x00', '\x7f', '\xff'}) {
        Danificados.push_back(Bom);
        Danificados.back()[N] = Byte;
      }
    }
    for (const std::string& Bytes : Danificados) {
      SCOPED_TRACE(testing::PrintToString(Bytes));
      Provedor.Pacote = Bytes;
      TClientDataSet D;
      D.RemoteServer = &Provedor;
      D.ProviderName = "dspBytes";
      // DecodificaPacote sets the expectation. Some altered bytes still form a valid packet; then
      // both messages are empty and the number of rows must agree.
      const std::string Esperado = Erro([&] { DecodificaPacote(Bytes); });
      EXPECT_EQ(Erro([&] { D.Open(); }), Esperado);
      if (Esperado.empty()) {
        EXPECT_EQ(D.RecordCount(), static_cast<int>(DecodificaPacote(Bytes).Linhas.size()));
      }
    }
  }
}

// A source destroyed before its controls lets them go without running their
// handlers (a form's handlers may already be gone); the dataset loses it too.
TEST(ClientDataSet, FonteDesfeitaSoltaOsControlesSemAvisar) {
  TClientDataSet D;
  D.FieldDefs = {Coluna("NOME", TFieldType::ftString, 20)};
  D.CreateDataSet();
  D.Append();
  D.FieldByName("NOME").SetAsString("A");
  D.Post();
  TFieldDataLink Link;
  int Avisos = 0;
  {
    TDataSource Fonte(&D);
    Link.SetDataSource(&Fonte);
    Link.SetFieldName("NOME");
    // Handlers are set after the link is attached and named, so notices caused by the setup are
    // not counted. What remains to be heard is the source going away at the closing brace.
    Link.OnDataChange = [&] { ++Avisos; };
    Link.OnActiveChange = [&] { ++Avisos; };
  }
  EXPECT_EQ(Avisos, 0);
  EXPECT_EQ(Link.DataSource(), nullptr);
  // Editing after the source is gone shows that the dataset no longer reaches the link through it.
  D.Edit();
  D.FieldByName("NOME").SetAsString("B");
  D.Post();
  EXPECT_EQ(Avisos, 0);
}

// A control's field is found once and found again whenever the dataset's
// fields change: closed and opened with other columns, a field made while
// closed, another dataset given, and also while the controls were disabled
// and heard nothing.
TEST(ClientDataSet, CampoDoControleSegueOsCamposDoDataSet) {
  TClientDataSet D;
  D.FieldDefs = {Coluna("PK", TFieldType::ftInteger), Coluna("NOME", TFieldType::ftString, 20)};
  D.CreateDataSet();
  TDataSource Fonte(&D);
  TFieldDataLink Link;
  Link.SetDataSource(&Fonte);
  Link.SetFieldName("NOME");
  ASSERT_NE(Link.Field(), nullptr);
  EXPECT_EQ(Link.Field(), &D.FieldByName("NOME"));
  // The generation number stands for the set of fields. Adding and posting a record must not
  // change it, or controls would look up their fields again without need.
  const uint64_t Geracao = D.GeracaoCampos();
  D.Append();
  D.FieldByName("NOME").SetAsString("A");
  D.Post();
  EXPECT_EQ(D.GeracaoCampos(), Geracao);

  // From here to EnableControls the link is told nothing, so the right answers from Field() cannot
  // come from a notice; it has to find out for itself that the fields changed.
  D.DisableControls();
  D.Close();
  EXPECT_EQ(Link.Field(), nullptr);
  D.FieldDefs = {Coluna("NOME", TFieldType::ftString, 20)};
  D.CreateDataSet();
  EXPECT_EQ(Link.Field(), &D.FieldByName("NOME"));
  D.Close();
  D.FieldDefs = {Coluna("PK", TFieldType::ftInteger)};
  D.CreateDataSet();
  EXPECT_EQ(Link.Field(), nullptr);
  D.Close();
  // FieldDefs now hold only PK, so NOME can come from nowhere but this field, and the link must
  // return this very object.
  TField& Proprio = D.CriaCampo("NOME", TFieldType::ftString, TFieldKind::fkInternalCalc, 20);
  D.CreateDataSet();
  EXPECT_EQ(Link.Field(), &Proprio);
  D.EnableControls();

  TClientDataSet Outro;
  Outro.FieldDefs = {Coluna("NOME", TFieldType::ftString, 20)};
  Outro.CreateDataSet();
  // The same name now leads to a field of another dataset, and the old one from D must not be
  // returned.
  Fonte.SetDataSet(&Outro);
  EXPECT_EQ(Link.Field(), &Outro.FieldByName("NOME"));
  Link.SetFieldName("PK");
  EXPECT_EQ(Link.Field(), nullptr);
  // Outro is declared after Fonte and so destroyed before it; by then the source points to D
  // again.
  Fonte.SetDataSet(&D);
  EXPECT_EQ(Link.Field(), &D.FieldByName("PK"));
  // Two datasets with the same number could make a field found in one pass for a field of the
  // other.
  EXPECT_NE(Outro.GeracaoCampos(), D.GeracaoCampos());
}

// Numbers, texts and nulls read from the record as stored, from the edit's
// buffer and from another record read in place alike.
TEST(ClientDataSet, LeiturasTipadasDoRegistro) {
  TClientDataSet D;
  D.FieldDefs = {Coluna("PK", TFieldType::ftInteger), Coluna("VALOR", TFieldType::ftBCD, 4),
                 Coluna("PESO", TFieldType::ftFloat), Coluna("NOME", TFieldType::ftString, 20)};
  D.CreateDataSet();
  TField &Pk = D.FieldByName("PK"), &Valor = D.FieldByName("VALOR"), &Peso = D.FieldByName("PESO"),
         &Nome = D.FieldByName("NOME");
  D.Append();
  Pk.SetAsInteger(7);
  Valor.SetAsBCD(TDecimal(10050, 4));
  Peso.SetAsFloat(0.25);
  Nome.SetAsString("PARAFUSO");
  D.Post();
  D.Append();
  Pk.SetAsInteger(8);
  D.Post();
  // Expected values of record 1: 10050 at scale 4 is 1.005, which reads as 1.005 in floating point
  // and as 1 in integer. The scale is checked apart from the value so that a loss of decimal
  // places is caught.
  const auto Primeiro = [&] {
    EXPECT_EQ(Pk.AsInteger(), 7);
    EXPECT_EQ(Valor.AsBCD(), TDecimal(10050, 4));
    EXPECT_EQ(Valor.AsBCD().Escala(), 4);
    EXPECT_DOUBLE_EQ(Valor.AsFloat(), 1.005);
    EXPECT_EQ(Valor.AsInteger(), 1);
    EXPECT_DOUBLE_EQ(Peso.AsFloat(), 0.25);
    EXPECT_EQ(Peso.AsBCD(), TDecimal(25, 2));
    EXPECT_EQ(Nome.AsString(), "PARAFUSO");
    EXPECT_FALSE(Valor.IsNull());
  };
  // Expected values of record 2, where only PK was set: nulls read as zero or empty text, and only
  // IsNull tells them from a real zero.
  const auto Segundo = [&] {
    EXPECT_EQ(Pk.AsInteger(), 8);
    EXPECT_TRUE(Valor.IsNull());
    EXPECT_EQ(Valor.AsBCD(), TDecimal());
    EXPECT_DOUBLE_EQ(Valor.AsFloat(), 0);
    EXPECT_EQ(Nome.AsString(), "");
    EXPECT_TRUE(Nome.IsNull());
  };
  // Read in one pass, each field as its AsBCD answers.
  // The same through a reading checked once, as a walk over the rows uses it.
  const TField* const Todos[] = {&Pk, &Valor, &Peso, &Nome};
  // The last entry, the text field Nome, is left out by the - 1. The reading is taken here once
  // and used below on other records, during an edit and after a post.
  const TClientDataSet::TLeituraDecimais Leitura = D.LeituraDecimais(Todos, std::size(Todos) - 1);
  EXPECT_EQ(Leitura.Quantos(), std::size(Todos) - 1);
  // Compares three ways to the same decimals on whichever record is being read: field by field,
  // the list of fields, and the prepared reading.
  const auto EmUmaPassada = [&] {
    TDecimal Lidos[std::size(Todos)], PelaLeitura[std::size(Todos)];
    D.LeDecimais(Todos, std::size(Todos) - 1, Lidos);
    D.LeDecimais(Leitura, PelaLeitura);
    for (size_t K = 0; K + 1 < std::size(Todos); ++K) {
      SCOPED_TRACE(Todos[K]->FieldName());
      EXPECT_EQ(Lidos[K], Todos[K]->AsBCD());
      EXPECT_EQ(Lidos[K].Escala(), Todos[K]->AsBCD().Escala());
      EXPECT_EQ(PelaLeitura[K], Lidos[K]);
      EXPECT_EQ(PelaLeitura[K].Escala(), Lidos[K].Escala());
    }
  };
  D.First();
  Primeiro();
  EmUmaPassada();
  D.LeRegistro(2, Segundo);
  D.LeRegistro(2, EmUmaPassada);
  D.Edit();
  Primeiro();
  EmUmaPassada();
  Valor.SetAsBCD(TDecimal(-3, 0));
  // The value is brought to the scale of the field: -3 becomes -30000 at scale 4. It is still
  // pending, so the reads here come from the buffer while record 2 reads as stored.
  EXPECT_EQ(Valor.AsBCD(), TDecimal(-30000, 4));
  EmUmaPassada();
  D.LeRegistro(2, Segundo);
  D.Cancel();
  Primeiro();
  EmUmaPassada();
  // A row posted holds its own values.
  D.Edit();
  Valor.SetAsBCD(TDecimal(25, 1));
  D.Post();
  // 25 at scale 1 is 2.5, held as 25000 at scale 4.
  EXPECT_EQ(Valor.AsBCD(), TDecimal(25000, 4));
  EmUmaPassada();
  D.LeRegistro(2, EmUmaPassada);
  TClientDataSet Outro;
  Outro.FieldDefs = {Coluna("PK", TFieldType::ftInteger)};
  Outro.CreateDataSet();
  const TField* const DeOutro[] = {&Outro.FieldByName("PK")};
  TDecimal Lido;
  // Fields of another dataset are refused both when read directly and when a reading is prepared,
  // as their values are not in this record.
  EXPECT_THROW(D.LeDecimais(DeOutro, 1, &Lido), EDatabaseError);
  EXPECT_THROW(D.LeituraDecimais(DeOutro, 1), EDatabaseError);
}
