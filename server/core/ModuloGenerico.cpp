/*
 * Turns a module definition into live components (transactions, update objects, queries, stored
 * procedures, providers) and serves reads and applies through them. Hooks on the providers mask or
 * decipher secret columns as rows are read and encipher them as a delta is applied. Update
 * statements the definition leaves empty are derived from the fields of the prepared select, so a
 * database must be assigned before GeraAtualizacoes or PreparaComandos runs. For providers with
 * deferred stock posting, applies inside an open transaction record the earliest date per company,
 * and AS_DataRequest settles or drops that debt before passing the request on.
 */
#include "server/core/ModuloGenerico.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/db/DataBase.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "server/core/ConfiguracaoServidor.h"

// Names match without regard to case and the first match wins; an unknown class gives null, so
// callers must test the result.
const DefinicaoModulo* TCatalogoModulos::Procura(std::string_view Classe) const {
  for (const DefinicaoModulo* D : FDefinicoes)
    if (Utf8::IguaisSemCaixa(D->Classe, Classe)) return D;
  return nullptr;
}

namespace {

// The selects built by the session that a provider keeps prepared: a
// screen's combos and more.
constexpr size_t SelectsPreparados = 32;

// Entries are upper-cased because NomeSegredo builds its TABLE.COLUMN key in upper case and the
// set is compared exactly. Nested data modules are walked too, into the same set.
void JuntaSegredos(const DefinicaoModulo& Definicao, std::set<std::string>& R) {
  for (const DefinicaoQuery& Q : Definicao.Queries)
    for (const std::string& S : Q.Segredos) R.insert(Utf8::Maiusculas(S));
  for (const DefinicaoModulo& D : Definicao.DataModules) JuntaSegredos(D, R);
}

std::string NomeSegredo(const TKvCampo& C) { return Utf8::Maiusculas(C.Tabela) + "." + Utf8::Maiusculas(C.Coluna); }

// Goes by the source table and column, not by the field's name, so an alias in the select does not
// hide a secret. A field without a source table matches nothing.
bool EhSegredo(const TKvCampo& C, const std::set<std::string>& Segredos) {
  return !C.Tabela.empty() && Segredos.contains(NomeSegredo(C));
}

// A value that does not open under the installation's key (another key, an
// altered value) reads blank: the reason goes to the log, never the value.
TValor Decifra(const TValor& Guardado, const std::string& Nome) {
  // Null and empty values return before the key file is touched, so a blank credential can be read
  // even where no key is available.
  if (Guardado.EhNulo() || Guardado.ComoTexto().empty()) return Guardado;
  try {
    return TValor::Texto(LeSegredo(Guardado.ComoTexto(), TChaveSegredos::Abre(ArquivoChaveSegredos(PastaArquivoIniServidor()))));
  } catch (const ECriptografia& E) {
    RegistraLog("Credencial ilegível em " + Nome + ": " + E.what());
    return TValor::Texto("");
  }
}

// Null and empty stay as they are, so clearing a secret stores a blank and not an enciphered
// blank. Unlike Decifra, nothing is caught here: if the key cannot be opened the exception leaves
// the function and no clear text is returned for storing.
TValor Cifra(const TValor& Claro) {
  if (Claro.EhNulo() || Claro.ComoTexto().empty()) return Claro;
  return TValor::Texto(GravaSegredo(Claro.ComoTexto(), TChaveSegredos::Abre(ArquivoChaveSegredos(PastaArquivoIniServidor()))));
}

// The user's own secrets are its own; other secrets, only after the rights' checks.
bool SegredosEmClaro(TPapelProvedor Papel) {
  return Papel == TPapelProvedor::SegredosEmClaro || Papel == TPapelProvedor::UsuarioDaSessao;
}

// A typed value equal to the mask cannot be told from an untouched field, so it counts as
// unchanged.
bool EhMascara(const TValor& Valor) { return !Valor.EhNulo() && Valor.ComoTexto() == MascaraSegredo; }

// Null and empty are shown as they are, which lets the client tell a secret that is not set from
// one that is.
TValor Mascara(const TValor& Guardado) {
  if (Guardado.EhNulo() || Guardado.ComoTexto().empty()) return Guardado;
  return TValor::Texto(MascaraSegredo);
}

// The new values of the secret fields of the rows inserted or changed: the
// mask keeps the stored secret (a changed row leaves the column as it is, an
// inserted one stores none), another value is enciphered.
void CifraLinhas(std::vector<TLinhaDelta>& Linhas, const std::vector<size_t>& Indices) {
  for (TLinhaDelta& L : Linhas) {
    // Rows of other states, deleted ones among them, keep their values untouched.
    if (L.Status != TUpdateStatus::usInserted && L.Status != TUpdateStatus::usModified) continue;
    const bool Inserida = L.Status == TUpdateStatus::usInserted;
    for (size_t I : Indices) {
      if (I >= L.Novos.size()) continue;
      if (EhMascara(L.Novos[I])) {
        // Putting the original back makes old and new equal, so the column does not count as
        // changed. An inserted row, or one whose originals are too short to hold this column, gets
        // null instead, so the mask text itself is not stored.
        L.Novos[I] = Inserida || I >= L.Originais.size() ? TValor() : L.Originais[I];
        continue;
      }
      // A value equal to its original must not be enciphered, or it would then differ from the
      // original and look like a change. With original "abc", a new "abc" passes as it is and a
      // new "abd" is enciphered.
      const bool Mudou = Inserida || I >= L.Originais.size() || !(L.Novos[I] == L.Originais[I]);
      if (Mudou) L.Novos[I] = Cifra(L.Novos[I]);
    }
  }
}

}  // namespace

std::set<std::string> SegredosDaDefinicao(const DefinicaoModulo& Definicao) {
  std::set<std::string> R;
  JuntaSegredos(Definicao, R);
  return R;
}

std::set<std::string> TCatalogoModulos::Segredos() const {
  std::set<std::string> R;
  for (const DefinicaoModulo* D : FDefinicoes) JuntaSegredos(*D, R);
  return R;
}

// The module's own providers are tried before those of its nested modules, depth first, so an
// outer provider wins over a nested one of the same name. The pointer leads into Modulo and lives
// no longer than it does.
const DefinicaoProvedor* ProcuraProvedor(const DefinicaoModulo& Modulo, std::string_view Nome) {
  for (const DefinicaoProvedor& P : Modulo.Provedores)
    if (Utf8::IguaisSemCaixa(P.Nome, Nome)) return &P;
  for (const DefinicaoModulo& D : Modulo.DataModules)
    if (const DefinicaoProvedor* P = ProcuraProvedor(D, Nome)) return P;
  return nullptr;
}

// Covers the modules without a database of their own; CriaComponentes keeps the components of the
// others out of these two lists, so this call does not move them.
void TRDMAbstractKovraEmpresarial::AtribuiBancoPadrao(TKvDataBase* Banco) {
  for (auto It = FDataSets.rbegin(); It != FDataSets.rend(); ++It) (*It)->SetDatabase(Banco);
  for (auto It = FTransacoes.rbegin(); It != FTransacoes.rend(); ++It) (*It)->SetDefaultDatabase(Banco);
}

namespace {

template <class T>
T* ProcuraNome(const std::vector<T*>& Itens, std::string_view Nome) {
  for (T* I : Itens)
    if (Utf8::IguaisSemCaixa(I->Name(), Nome)) return I;
  return nullptr;
}

// Turns a name the definition mentions but does not create into an exception that gives the class
// and the name, so a faulty definition fails while the module is being built and not at first use.
template <class T>
T& Obrigatorio(T* Item, const std::string& Classe, std::string_view Nome) {
  if (!Item) throw EKvErroBanco(Classe + ": componente não definido: " + std::string(Nome));
  return *Item;
}

}  // namespace

// FAGerar keeps pointers into this Definicao until GeraAtualizacoes has run, so the definition
// must outlive the module's first use.
TModuloGenerico::TModuloGenerico(const DefinicaoModulo& Definicao) : FDefinicao(Definicao) {
  CriaComponentes(Definicao);
}

// Components are created in order of dependence: transactions and update objects, then queries,
// procedures and providers. The lists used for lookup are local to each call, so a name resolves
// within its own definition and not in a parent or nested module.
void TModuloGenerico::CriaComponentes(const DefinicaoModulo& Definicao) {
  const std::string& Classe = Definicao.Classe;
  TKvDataBase* Proprio = nullptr;
  if (Definicao.Banco) {
    Proprio = &Cria<TKvDataBase>(Definicao.Banco->Nome);
    ConfiguraBancoDados(Definicao.Banco->Secao, *Proprio, Definicao.Banco->LoginDaSecao);
  }
  std::vector<TKvTransaction*> Transacoes;
  for (const DefinicaoTransacao& T : Definicao.Transacoes) {
    Transacoes.push_back(&Cria<TKvTransaction>(T.Nome));
    Transacoes.back()->SetDefaultAction(T.AcaoPadrao);
    if (T.SemAutoStop) Transacoes.back()->SetAutoStopAction(TAutoStopAction::saNone);
    if (!T.Parametros.empty()) Transacoes.back()->SetParams(T.Parametros);
  }
  // An empty name means no transaction is set here; a name that is given but unknown throws.
  auto Transacao = [&](const std::string& Nome) -> TKvTransaction* {
    return Nome.empty() ? nullptr : &Obrigatorio(ProcuraNome(Transacoes, Nome), Classe, Nome);
  };
  std::vector<TKvDataSet*> DataSets;
  std::vector<TKvUpdateSql*> Atualizacoes;
  for (const DefinicaoAtualizacao& A : Definicao.Atualizacoes) {
    TKvUpdateSql& U = Cria<TKvUpdateSql>(A.Nome);
    Atualizacoes.push_back(&U);
    // One empty statement out of the three is enough to queue the object for generation. The
    // statements that are given are still set below.
    if (A.Insere.empty() || A.Altera.empty() || A.Apaga.empty()) FAGerar.push_back({&A, &U});
    if (!A.Insere.empty()) U.SetSQL(TUpdateKind::ukInsert, {A.Insere});
    if (!A.Altera.empty()) U.SetSQL(TUpdateKind::ukModify, {A.Altera});
    if (!A.Apaga.empty()) U.SetSQL(TUpdateKind::ukDelete, {A.Apaga});
  }
  std::vector<TKvQuery*> Queries;
  std::vector<TKvDataSource*> Fontes;
  for (const DefinicaoQuery& D : Definicao.Queries) {
    TKvQuery& Q = Cria<TKvQuery>(D.Nome);
    Queries.push_back(&Q);
    DataSets.push_back(&Q);
    Q.SetSQLText(D.Sql);
    Q.SetTransaction(Transacao(D.Transacao));
    Q.SetFieldLink(D.FieldLink);
    if (!D.Atualizacao.empty())
      Q.SetUpdateObject(&Obrigatorio(ProcuraNome(Atualizacoes, D.Atualizacao), Classe, D.Atualizacao));
    if (D.Mestre.empty()) continue;
    // Details of the same master share one data source: two queries whose master is "QPedido" both
    // use "DSQPedido", created for the first of them. The master must come before its details in
    // the definition, as the search covers the queries created so far.
    TKvDataSource* Fonte = ProcuraNome(Fontes, "DS" + D.Mestre);
    if (!Fonte) {
      Fonte = &Cria<TKvDataSource>("DS" + D.Mestre);
      Fonte->SetDataSet(&Obrigatorio(ProcuraNome(Queries, D.Mestre), Classe, D.Mestre));
      Fontes.push_back(Fonte);
    }
    Q.SetDataSource(Fonte);
  }
  for (const DefinicaoProcedimento& D : Definicao.Procedimentos) {
    TKvStoredProc& P = Cria<TKvStoredProc>(D.Nome);
    DataSets.push_back(&P);
    P.SetStoredProcName(D.Procedimento);
    P.SetTransaction(Transacao(D.Transacao));
  }
  std::vector<TKvDataSet*> Genericos;
  for (const DefinicaoProvedor& D : Definicao.Provedores) {
    if (D.Papel == TPapelProvedor::AlteraSenha) continue;  // served by the session
    TKvDataSetProvider& P = Cria<TKvDataSetProvider>(D.Nome);
    P.SetDataSet(&Obrigatorio(ProcuraNome(DataSets, D.DataSet), Classe, D.DataSet));
    for (const DefinicaoQuery& Q : Definicao.Queries) {
      if (!Utf8::IguaisSemCaixa(Q.Nome, D.DataSet)) continue;
      // Must run before the read-only hook below: both set AoAplicar, and for a read-only provider
      // the refusal has to be the one that stays.
      if (!Q.Segredos.empty()) GuardaSegredos(P, Q, SegredosEmClaro(D.Papel));
      // The rows a client edits and saves through the query's statements
      // are read in a snapshot: none under another's save goes missing.
      P.LeituraInstantanea = !Q.Atualizacao.empty();
    }
    if (D.SomenteLeitura)
      P.AoAplicar = [Nome = D.Nome](TDelta&) { throw EKvErroBanco(Nome + ": provedor somente de leitura"); };
    // The select of a lookup is the session's, built from the catalogue;
    // those the session built lately stay prepared on its connection.
    if (D.Papel == TPapelProvedor::Lookup) P.Options = poAllowCommandText;
    if (D.Papel == TPapelProvedor::Lookup || D.MontaSelect) P.DataSet()->GuardaPreparados(SelectsPreparados);
    if (!D.MontaSelect) continue;
    // These selects are written later through DefineSelect. The providers are remembered for every
    // module, for OcultaSegredos; the datasets join FGenericos below when the module has no
    // database of its own.
    Genericos.push_back(P.DataSet());
    FProvedoresGenericos.push_back(&P);
  }
  // A module with its own database is bound to it here, and its first transaction becomes that
  // database's default. Its datasets are kept apart, so PreparaComandos still reaches them while
  // AtribuiBancoPadrao and AtribuiBancoGenerico do not.
  if (Proprio) {
    if (!Transacoes.empty()) Proprio->SetDefaultTransaction(Transacoes.front());
    for (TKvTransaction* T : Transacoes) T->SetDefaultDatabase(Proprio);
    for (TKvDataSet* D : DataSets) D->SetDatabase(Proprio);
    FDataSetsBancoProprio.insert(FDataSetsBancoProprio.end(), DataSets.begin(), DataSets.end());
  } else {
    FTransacoes.insert(FTransacoes.end(), Transacoes.begin(), Transacoes.end());
    FDataSets.insert(FDataSets.end(), DataSets.begin(), DataSets.end());
    FGenericos.insert(FGenericos.end(), Genericos.begin(), Genericos.end());
  }
  for (const DefinicaoModulo& D : Definicao.DataModules) CriaComponentes(D);
}

namespace {

void NomesProvedores(const DefinicaoModulo& Definicao, std::vector<std::string>& Nomes) {
  for (const DefinicaoProvedor& P : Definicao.Provedores) Nomes.push_back(P.Nome);
  for (const DefinicaoModulo& D : Definicao.DataModules) NomesProvedores(D, Nomes);
}

}  // namespace

// Installs both hooks on the provider. They hold the dataset by reference and the set of names by
// copy, so the dataset must live as long as the provider.
void TModuloGenerico::GuardaSegredos(TKvDataSetProvider& Provedor, const DefinicaoQuery& Query, bool EmClaro) {
  std::set<std::string> Segredos;
  for (const std::string& S : Query.Segredos) Segredos.insert(Utf8::Maiusculas(S));
  TKvDataSet& D = *Provedor.DataSet();
  const bool AntesEmClaro = Query.SegredosAntesEmClaro;
  Provedor.AoLerLinha = [&D, Segredos, AntesEmClaro, EmClaro](std::vector<TValor>& Valores) {
    const std::vector<TKvCampo>& Campos = D.Fields();
    // Values are paired with fields by position; the shorter of the two lists ends the loop.
    for (size_t I = 0; I < Campos.size() && I < Valores.size(); ++I) {
      if (!EhSegredo(Campos[I], Segredos)) continue;
      // Where the column may still hold values from before encryption (AntesEmClaro), a value not
      // recognised as enciphered is passed on as stored; sent through Decifra it would fail to
      // open and read blank. Without that flag every non-empty value must open under the key.
      if (!EmClaro)
        Valores[I] = Mascara(Valores[I]);
      else if (!AntesEmClaro || Valores[I].EhNulo() || EhSegredoCifrado(Valores[I].ComoTexto()))
        Valores[I] = Decifra(Valores[I], NomeSegredo(Campos[I]));
    }
  };
  Provedor.AoAplicar = [&D, Segredos](TDelta& Delta) {
    // The field list with its source tables comes from the prepared select, and an apply may
    // arrive before any read. The delta's columns are then found by field name, and a secret the
    // delta does not carry adds no index.
    D.Prepare();
    std::vector<size_t> Indices;
    for (const TKvCampo& C : D.Fields()) {
      if (!EhSegredo(C, Segredos)) continue;
      for (size_t I = 0; I < Delta.Campos.size(); ++I)
        if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, C.Nome)) Indices.push_back(I);
    }
    CifraLinhas(Delta.Linhas, Indices);
  };
}

// Blanks secrets in the providers whose select is built at run time, replacing any read hook they
// had. A null stays null. The fields are looked up again for each row because DefineSelect can
// change the select after the hook is set. An empty set leaves the hooks as they are.
void TModuloGenerico::OcultaSegredos(const std::set<std::string>& Segredos) {
  if (Segredos.empty()) return;
  for (TKvDataSetProvider* P : FProvedoresGenericos) {
    TKvDataSet& D = *P->DataSet();
    P->AoLerLinha = [&D, Segredos](std::vector<TValor>& Valores) {
      const std::vector<TKvCampo>& Campos = D.Fields();
      for (size_t I = 0; I < Campos.size() && I < Valores.size(); ++I)
        if (EhSegredo(Campos[I], Segredos) && !Valores[I].EhNulo()) Valores[I] = TValor::Texto("");
    };
  }
}

void TModuloGenerico::DefineSelect(const std::string& Provedor, const std::string& Sql) {
  auto* Q = dynamic_cast<TKvCustomQuery*>(ProviderByName(Provedor).DataSet());
  if (!Q) throw EKvErroBanco(FDefinicao.Classe + ": " + Provedor + " sem query");
  // The old result is closed before its text is replaced. The kind of command is known once the
  // new text is in place, so the check comes last, and nothing is opened here.
  Q->Close();
  Q->AtribuiComandoSql(Sql);
  if (Q->TipoComando() != TKvTipoComando::Select) throw EKvErroBanco(MensagemSoUmSelect);
}

// Points the run-time selects at another database and reading transaction. They are in FDataSets
// as well, so a later AtribuiBancoPadrao would set their database again; call this one after it.
void TModuloGenerico::AtribuiBancoGenerico(TKvDataBase* Banco, TKvTransaction* Leitura) {
  for (TKvDataSet* D : FGenericos) {
    D->SetDatabase(Banco);
    D->SetTransaction(Leitura);
  }
}

// Read from the definition, not from the components, so it also lists the password-change
// providers for which CriaComponentes creates none.
std::vector<std::string> TModuloGenerico::ProviderNames() const {
  std::vector<std::string> R;
  NomesProvedores(FDefinicao, R);
  return R;
}

std::set<std::string> TModuloGenerico::SegredosDaQuery(const std::string& Nome) const {
  std::set<std::string> R;
  // The lambda takes itself as an argument in order to recurse into nested modules. Queries of the
  // same name in several modules add up to one set.
  const auto Junta = [&](const DefinicaoModulo& D, const auto& Proprio) -> void {
    for (const DefinicaoQuery& Q : D.Queries)
      if (Utf8::IguaisSemCaixa(Q.Nome, Nome))
        for (const std::string& S : Q.Segredos) R.insert(Utf8::Maiusculas(S));
    for (const DefinicaoModulo& M : D.DataModules) Proprio(M, Proprio);
  };
  Junta(FDefinicao, Junta);
  return R;
}

// Fills in the update objects queued by CriaComponentes. The query of each is found by its update
// object among FDataSets, so it must belong to a module without its own database; finding none
// throws.
void TModuloGenerico::GeraAtualizacoes() {
  for (const TAtualizacaoGerada& G : FAGerar) {
    TKvCustomQuery* Q = nullptr;
    for (TKvDataSet* D : FDataSets) {
      auto* C = dynamic_cast<TKvCustomQuery*>(D);
      if (C && C->UpdateObject() == G.Componente) Q = C;
    }
    if (!Q) throw EKvErroBanco(FDefinicao.Classe + ": " + G.Definicao->Nome + " sem query");
    // The source table and column of each field are needed below, and they come from preparing the
    // select.
    Q->Prepare();
    const std::string Tabela = Utf8::Maiusculas(G.Definicao->Tabela);
    const std::string Chave = Utf8::Maiusculas(G.Definicao->Chave);
    TKvGeracaoPorLinha Geracao{.Tabela = Tabela, .Chave = Chave};
    const DefinicaoAtualizacao& A = *G.Definicao;
    const std::set<std::string> Segredos = SegredosDaQuery(Q->Name());
    for (const TKvCampo& C : Q->Fields()) {
      // Joined columns of other tables and computed fields are left out, as the statement writes
      // one table. In a select over ORDERS joined to CLIENTS, with ORDERS as the update table, the
      // client's name is read but not written.
      if (Utf8::Maiusculas(C.Tabela) != Tabela || C.Coluna.empty()) continue;
      const bool SoNaInclusao = std::any_of(A.SoNaInclusao.begin(), A.SoNaInclusao.end(),
                                            [&](const std::string& N) { return Utf8::IguaisSemCaixa(N, C.Coluna); });
      // A secret is stored encrypted but read in clear: its old value finds nothing.
      const bool Compara = C.Tipo != TFieldType::ftMemo && C.Tipo != TFieldType::ftBlob && !EhSegredo(C, Segredos);
      Geracao.Colunas.push_back(
          {.Coluna = C.Coluna, .Campo = C.Nome, .Compara = Compara, .SoNaInclusao = SoNaInclusao});
    }
    // Without columns no statement could be written, so a wrong table name in the definition stops
    // here.
    if (Geracao.Colunas.empty())
      throw EKvErroBanco(FDefinicao.Classe + ": " + Q->Name() + " não lê colunas de " + Tabela);
    G.Componente->SetGeracaoPorLinha(std::move(Geracao));
  }
  // Cleared after the whole list has succeeded: a throw above leaves it intact and the next apply
  // tries again, while after a success later calls do nothing.
  FAGerar.clear();
}

// Prepares every select and update statement without running the writes, so a mistake in the SQL
// shows here. Generation must come first, because GeradoPorLinha and ComandoGerado below depend on
// it.
void TModuloGenerico::PreparaComandos() {
  GeraAtualizacoes();
  std::vector<TKvDataSet*> Todos = FDataSets;
  Todos.insert(Todos.end(), FDataSetsBancoProprio.begin(), FDataSetsBancoProprio.end());
  for (TKvDataSet* D : Todos) {
    auto* Q = dynamic_cast<TKvCustomQuery*>(D);
    // A query whose select the server builds at each read has none yet.
    if (Q && Utf8::Apara(Q->SQLText()).empty()) continue;
    D->Prepare();
    if (!Q || !Q->UpdateObject()) continue;
    const TKvUpdateSql& U = *Q->UpdateObject();
    for (TUpdateKind Tipo : {TUpdateKind::ukInsert, TUpdateKind::ukModify, TUpdateKind::ukDelete}) {
      // A throwaway query for each statement, on the database and transaction of the select it
      // belongs to, leaves the real components' state alone.
      TKvQuery Comando;
      Comando.SetDatabase(Q->Database());
      Comando.SetTransaction(Q->Transaction());
      // A statement written for each row is prepared as the row that changes every column writes it.
      if (U.GeradoPorLinha(Tipo))
        Comando.SetSQLText(U.ComandoGerado(Tipo));
      else
        Comando.SetSQL(U.SQL(Tipo));
      Comando.Prepare();
    }
  }
}

namespace {

// Sets or clears a Firebird context variable that belongs to the transaction, so other
// transactions do not see it. Null removes it. The function is called by a select, which is why
// the query is opened and closed with its result ignored.
void ContextoSemRecalculo(TKvTransaction& Transacao, bool Ligado) {
  TKvQuery Q;
  Q.SetDatabase(Transacao.DefaultDatabase());
  Q.SetTransaction(&Transacao);
  Q.SetSQLText(Ligado ? "select rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', 'S') from rdb$database"
                      : "select rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null) from rdb$database");
  Q.Open();
  Q.Close();
}

// The earliest date of each company among the rows a delta writes or moves from.
void JuntaDatasEstoque(const TDelta& Delta, std::map<int64_t, TValor>& Datas) {
  int Empresa = -1, Data = -1;
  for (size_t I = 0; I < Delta.Campos.size(); ++I) {
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, "FK_EMPRESAS")) Empresa = static_cast<int>(I);
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, "DATALANCAMENTO")) Data = static_cast<int>(I);
  }
  // A delta without both columns has no company and date to record.
  if (Empresa < 0 || Data < 0) return;
  // Both old and new values count, because moving an entry affects the place it leaves. A row
  // moved from company 1 on the 10th to company 2 on the 5th records the 10th for company 1 and
  // the 5th for company 2.
  const auto Junta = [&](const std::vector<TValor>& Valores) {
    // A side of the row that is absent or too short, such as the originals of an inserted row, is
    // passed over.
    if (Valores.size() <= static_cast<size_t>(std::max(Empresa, Data))) return;
    const TValor& E = Valores[Empresa];
    const TValor& D = Valores[Data];
    if (E.EhNulo() || D.EhNulo()) return;
    auto [It, Nova] = Datas.try_emplace(E.ComoInteiro(), D);
    // The map may already hold dates from earlier deltas of the same transaction, and the earliest
    // stays: the 12th, then the 7th, then the 9th leaves the 7th.
    if (!Nova && ComparaValores(D, It->second) < 0) It->second = D;
  };
  for (const TLinhaDelta& L : Delta.Linhas) {
    Junta(L.Originais);
    Junta(L.Novos);
  }
}

// One call per company, starting from its earliest date, whatever the number of rows changed. The
// query is reused with new parameters, so it is closed after each call.
void RecalculaEstoque(TKvTransaction& Transacao, const std::map<int64_t, TValor>& Datas) {
  TKvQuery Q;
  Q.SetDatabase(Transacao.DefaultDatabase());
  Q.SetTransaction(&Transacao);
  Q.SetSQLText("select IRESULT from P_RECALCULAPERIODOESTOQUE(:EMPRESA, :DATA)");
  for (const auto& [Empresa, Data] : Datas) {
    Q.Params().ParamByName("EMPRESA").AsInteger(static_cast<int32_t>(Empresa));
    Q.Params().ParamByName("DATA").AsDate(Data.ComoDataHora());
    Q.Open();
    Q.Close();
  }
}

}  // namespace

std::vector<TErroAplicacao> TModuloGenerico::AplicaAlteracoes(const std::string& ProviderName,
                                                              const TDelta& Alteracoes, int MaxErrors) {
  // Covers an apply that comes before PreparaComandos has been called.
  if (!FAGerar.empty()) GeraAtualizacoes();
  const DefinicaoProvedor* Definicao = ProcuraProvedor(FDefinicao, ProviderName);
  TKvTransaction* Transacao = ProviderByName(ProviderName).Transacao();
  // Outside a transaction of the client's the provider commits each delta itself: posted as it goes.
  if (!Definicao || !Definicao->PostagemEstoqueAdiada || !Transacao || !Transacao->InTransaction())
    return TRemoteDataModule::AplicaAlteracoes(ProviderName, Alteracoes, MaxErrors);
  // The variable is on just while this delta's statements run; other work in the same transaction
  // must not find it set.
  ContextoSemRecalculo(*Transacao, true);
  std::vector<TErroAplicacao> Erros;
  try {
    Erros = TRemoteDataModule::AplicaAlteracoes(ProviderName, Alteracoes, MaxErrors);
  } catch (...) {
    // A failed apply may have ended the transaction, and then the variable went with it. If it is
    // still open the variable is cleared, as the client can go on working in it.
    if (Transacao->InTransaction()) ContextoSemRecalculo(*Transacao, false);
    throw;
  }
  ContextoSemRecalculo(*Transacao, false);
  // Dates are recorded even when Erros is not empty, since some rows may have been written. At
  // worst this recalculates a period that did not change.
  JuntaDatasEstoque(Alteracoes, FRecalculosEstoque[Transacao]);
  return Erros;
}

TValor TModuloGenerico::AS_DataRequest(const std::string& ProviderName, const TValor& Data) {
  // Any value that is not a 32-bit integer becomes 0, and requests outside 1 to 4 go straight to
  // the base class without looking for a provider or a debt.
  const int Pedido = Data.Tipo() == TTipoValor::Inteiro32 ? static_cast<int>(Data.ComoInteiro()) : 0;
  TKvTransaction* Transacao = Pedido >= 1 && Pedido <= 4 ? ProviderByName(ProviderName).Transacao() : nullptr;
  const auto Pendente = Transacao ? FRecalculosEstoque.find(Transacao) : FRecalculosEstoque.end();
  // A begin within the open transaction goes on in it, still owing.
  if (Pendente == FRecalculosEstoque.end() || (Pedido == 1 && Transacao->InTransaction()))
    return TRemoteDataModule::AS_DataRequest(ProviderName, Data);
  // A new transaction, or one rolled back (by the client, or as its session idled), owes nothing.
  const std::map<int64_t, TValor> Datas = std::move(Pendente->second);
  // The debt is removed before it is worked off, so a failure below does not leave it to be
  // charged to the next transaction that uses the same component.
  FRecalculosEstoque.erase(Pendente);
  // Requests 2 and 4 recalculate first, inside the still open transaction, so the result shares
  // the fate of the rows that caused it. Request 3, or 1 with no transaction open, just drops the
  // dates.
  if ((Pedido == 2 || Pedido == 4) && Transacao->InTransaction()) {
    try {
      RecalculaEstoque(*Transacao, Datas);
    } catch (...) {
      // A recalculation that failed halfway must not be kept with the rows, so everything is
      // undone and the request does not reach the base class.
      Transacao->Rollback();
      throw;
    }
  }
  return TRemoteDataModule::AS_DataRequest(ProviderName, Data);
}
