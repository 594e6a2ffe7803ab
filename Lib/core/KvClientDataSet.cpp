/*
 * Extends the client dataset with opening by kind of select, saving with retries on lock
 * conflicts, readable database error messages, and bulk changes over rows. A save runs the
 * datasets' updates in one server transaction, and the reconcile handler installed on the first
 * activation decides whether an error is retried or raised. Conflicts are repeated either inside
 * ApplyUpdates or by redoing the whole transaction, depending on ApplyControleNovo. Message
 * builders look up index and constraint names through queries of their own, so reporting an error
 * can itself reach the server.
 */
#include "Lib/core/KvClientDataSet.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/Texto.h"
#include "platform/data/AppServer.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/data/Recusas.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Ampulheta.h"

namespace {

// At 200 ms a pause, the user is asked after roughly 3 seconds of conflicts; answering yes grants
// another round.
constexpr int MaximoRetentativas = 15;
constexpr auto PausaRetentativa = std::chrono::milliseconds(200);
constexpr const char* PerguntaTravamento = "Erro no travamento das tabelas. Tentar novamente ?";

// The text between the first pair of double quotes; empty when there is none.
std::string EntreAspas(const std::string& Texto) {
  const size_t Inicio = Texto.find('"');
  if (Inicio == std::string::npos) return {};
  const size_t Fim = Texto.find('"', Inicio + 1);
  return Fim == std::string::npos ? std::string() : Texto.substr(Inicio + 1, Fim - Inicio - 1);
}

// Runs Acao with the data controls disabled and the current record kept.
template <class F>
void SemControles(TClientDataSet& D, F Acao) {
  // Acao may delete the marked record, hence the validity test: the cursor then stays where Acao
  // left it. The position is restored before the controls come back, so they show only the final
  // record, and an exception takes the same path.
  D.DisableControls();
  const TBookmark Marcador = D.GetBookmark();
  try {
    Acao();
  } catch (...) {
    if (D.BookmarkValid(Marcador)) D.GotoBookmark(Marcador);
    D.EnableControls();
    throw;
  }
  if (D.BookmarkValid(Marcador)) D.GotoBookmark(Marcador);
  D.EnableControls();
}

}  // namespace

// ---- Opening ----

void TKvClientDataSet::Abre() {
  const std::string Ordem = IndexFieldNames();
  // The sort order is absent during Open and returns whether or not it succeeds. First has to come
  // after that, so that the cursor lands on the first row of the order and not on the first one
  // fetched.
  if (!Ordem.empty()) SetIndexFieldNames({});
  try {
    Open();
  } catch (...) {
    SetIndexFieldNames(Ordem);
    throw;
  }
  SetIndexFieldNames(Ordem);
  if (Active()) First();
}

void TKvClientDataSet::Reabre() {
  Close();
  Abre();
}

bool TKvClientDataSet::AbreAtivo() {
  Abre();
  return Active();
}

void TKvClientDataSet::RecriaVazio() {
  Close();
  CreateDataSet();
  if (Active()) First();
}

void TKvClientDataSet::SetActive(bool Valor) {
  // Wraps the form's reconcile handler once. Without the flag a second opening would save the
  // wrapper as the form's handler, and TrataErroGravacao would call itself without end. A handler
  // assigned after the first opening replaces the wrapper and with it the retries.
  if (Valor && FInstalaTratamento) {
    FInstalaTratamento = false;
    FOnReconcileErrorForm = OnReconcileError;
    OnReconcileError = [this](TClientDataSet& D, const EReconcileError& E, TUpdateKind Tipo, TReconcileAction& A) {
      TrataErroGravacao(D, E, Tipo, A);
    };
  }
  TClientDataSet::SetActive(Valor);
}

void TKvClientDataSet::DataEvent(TDataEvent Evento, TField* Campo) {
  // Only a parent scroll that leaves this dataset open and empty needs the special path; it must
  // reach the controls even while they are disabled.
  if (Evento != TDataEvent::deParentScroll || !Active() || !IsEmpty()) {
    TClientDataSet::DataEvent(Evento, Campo);
    return;
  }
  int Niveis = 0;
  // Counts the nested disables while undoing them, so the same number can be put back: after two
  // DisableControls calls this enables twice and later disables twice, and the callers' own
  // EnableControls calls still balance.
  for (; ControlsDisabled(); ++Niveis) EnableControls();
  try {
    TClientDataSet::DataEvent(Evento, Campo);
  } catch (...) {
    for (int I = 0; I < Niveis; ++I) DisableControls();
    throw;
  }
  for (int I = 0; I < Niveis; ++I) DisableControls();
}

int TKvClientDataSet::Pk() const {
  const TField* Campo = FindField("Pk");
  return Campo ? Campo->AsInteger() : 0;
}

bool TKvClientDataSet::EmEdicao() const {
  return State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert;
}

bool TKvClientDataSet::VaiParaMarcador(const TBookmark& Marcador) {
  if (IsEmpty() || !BookmarkValid(Marcador)) return false;
  GotoBookmark(Marcador);
  return true;
}

bool TKvClientDataSet::Locate(std::string_view KeyFields, const std::vector<TValor>& KeyValues,
                              TLocateOptions Options) {
  try {
    return TClientDataSet::Locate(KeyFields, KeyValues, Options);
  } catch (const EDatabaseError& E) {
    // This one message counts as "not found"; other database errors go on to the caller. The
    // comparison is on the exact text, so it depends on the wording used by the base class.
    if (std::string_view(E.what()) == "Expression expected but nothing found") return false;
    throw;
  }
}

void TKvClientDataSet::FetchParams() {
  // The cast also gives null when RemoteServer is null, so a missing connection ends in the same
  // error. On success the whole parameter list is replaced, including values set before.
  auto* Conexao = dynamic_cast<TKvSharedConnection*>(RemoteServer);
  if (!Conexao || ProviderName.empty()) throw EDatabaseError("Conjunto de dados sem provedor");
  Params = Conexao->GetParams(ProviderName);
}

// ---- Navigation by select kind ----

int TKvClientDataSet::PkExtremo(bool Primeiro) {
  // The handler may fill parameters, so it has to run before Params is copied to the query below.
  if (BeforeOpen) BeforeOpen(*this);
  // The provider reads its first (or last) key in the order of the sort fields it lists.
  TPedidoPesquisa Pedido;
  Pedido.Tipo = TPedidoPesquisa::TTipo::Extremo;
  Pedido.Decrescente = !Primeiro;
  const std::string Ordem = IndexFieldNames();
  size_t Inicio = 0;
  while (Inicio < Ordem.size()) {
    // The minimum turns "no more separators" into the end of the text. For "Nome;Pk" the parts end
    // at 4 and 7, and Inicio becomes 8, past the size, which stops the loop. Names without a
    // stored field behind them are left out of the order.
    const size_t Fim = std::min(Ordem.find(';', Inicio), Ordem.size());
    const TField* Campo = FindField(Utf8::Apara(Ordem.substr(Inicio, Fim - Inicio)));
    if (Campo && Campo->FieldKind() == TFieldKind::fkData && Campo->DataType() != TFieldType::ftDataSet)
      Pedido.Ordem.push_back(Campo->FieldName());
    Inicio = Fim + 1;
  }
  TKvClientDataSet Q;
  Q.RemoteServer = RemoteServer;
  Q.ProviderName = ProviderName;
  Q.CommandText = CodificaPedidoPesquisa(Pedido);
  Q.Params = Params;
  if (TParam* P = Q.Params.FindParam("Pk")) P->Value = TValor::Inteiro32(0);
  Q.Open();
  return Q.Pk();
}

bool TKvClientDataSet::AbrePorTipoSelect(int Tipo, int Chave, bool UltimoSeNaoAchar) {
  const TAmpulheta Ampulheta;
  // Kind 4 means by key when there is one, otherwise the last record. Below, 0 is the first
  // record, 1 the last and 2 the one with the given key.
  if (Tipo == 4) Tipo = Chave != 0 ? 2 : 1;
  Close();
  DisableControls();
  try {
    TParam* TipoSelect = Params.FindParam("TipoSelect");
    // Without a TipoSelect parameter, or when UsaSelectPrimeiro asks for it, first and last are
    // turned into a key by an extra query. Otherwise the select itself chooses, and its numbering
    // starts at 1: kind 1 is sent as 2.
    if (UsaSelectPrimeiro || !TipoSelect) {
      if (Tipo == 0 || Tipo == 1) Chave = PkExtremo(Tipo == 0);
    } else {
      TipoSelect->Value = TValor::Inteiro32(Tipo + 1);
    }
    if (TParam* P = Params.FindParam("Pk")) P->Value = TValor::Inteiro32(Chave);
    Abre();
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
  // A key that no longer exists falls back to the last record. Passing false keeps this to a
  // single extra attempt.
  if (Active() && IsEmpty() && Tipo == 2 && UltimoSeNaoAchar) return AbrePorTipoSelect(1, 0, false);
  const bool Ativo = Active();
  EncerraTransacaoServidor(*this);
  return Ativo;
}

// ---- Saving ----

void TKvClientDataSet::TrataErroGravacao(TClientDataSet& DataSet, const EReconcileError& E, TUpdateKind UpdateKind,
                                         TReconcileAction& Action) {
  // The form's handler sees the error first, before it is retried or raised.
  if (FOnReconcileErrorForm) FOnReconcileErrorForm(DataSet, E, UpdateKind, Action);
  if (E.ErrorCode() == -901 && RetentaApplyUpdates) {
    FUltimoErro = MensagemErroBanco(E.what(), E.ErrorCode(), UpdateKind);
    // With ApplyControleNovo the conflict is only recorded, and GravaComTransacao repeats the
    // whole transaction. Otherwise the retry happens here, nested inside the ApplyUpdates call
    // that reported the error.
    if (ApplyControleNovo)
      FConflitoTentativa = true;
    else
      RetentaGravacao();
    return;
  }
  FResultadoRetentativa = 1;
  const std::string Texto = MensagemErroBanco(E.what(), E.ErrorCode(), UpdateKind);
  FUltimoErro = Texto;
  // The stored copy is kept on one line, so "\r\r" becomes two spaces; the exception keeps the
  // line breaks.
  for (char& C : FUltimoErro)
    if (C == '\r' || C == '\n') C = ' ';
  throw EReconcileError(Texto, E.ErrorCode());
}

void TKvClientDataSet::RetentaGravacao() {
  // Tells the nested ApplyUpdates that it is a retry, so that it does not reset the counter and
  // the error limit.
  FRetentando = true;
  FRetentou = true;
  if (FContadorRetentativas >= MaximoRetentativas) {
    FContadorRetentativas = 0;
    if (Mensagem(PerguntaTravamento, 3) == ResultadoModal::Nao) {
      // Any result other than 0 counts as not saved, so refusing to go on makes the outer
      // ApplyUpdates report failure.
      FResultadoRetentativa = 1;
      return;
    }
  } else {
    ++FContadorRetentativas;
    AguardaRetentativa(PausaRetentativa);
  }
  FResultadoRetentativa = ApplyUpdates(FLimiteErros);
}

int TKvClientDataSet::ApplyUpdates(int MaxErrors) {
  // Only a fresh call starts from zero; nested retries share the counters of the outermost one.
  if (!FRetentando) {
    FNivelApply = 0;
    FContadorRetentativas = 0;
    FResultadoRetentativa = 0;
    FRetentou = false;
    FLimiteErros = MaxErrors;
    FUltimoErro.clear();
  }
  ++FNivelApply;
  int Resultado = 0;
  try {
    Resultado = TClientDataSet::ApplyUpdates(MaxErrors);
  } catch (...) {
    if (--FNivelApply == 0) FRetentando = FRetentou = false;
    throw;
  }
  // After a retry this level's own count describes the attempt that failed. If the first attempt
  // met a conflict and the retry stored 0, the outer call returns 0 as well.
  if (FRetentou) Resultado = FResultadoRetentativa;
  // The flags must survive until the outermost level has read them, so only that level clears
  // them.
  if (--FNivelApply == 0) FRetentando = FRetentou = false;
  return Resultado;
}

void TKvClientDataSet::IniciaTransacao() { IniciaTransacaoServidor(*this); }

bool TKvClientDataSet::ConfirmaTransacao() {
  // A refused commit comes out as an exception and skips OnAfterCommit; the return value is true
  // whenever there is one.
  if (OnBeforeCommit) OnBeforeCommit(*this);
  ConfirmaTransacaoServidor(*this);
  if (OnAfterCommit) OnAfterCommit(*this);
  return true;
}

void TKvClientDataSet::DesfazTransacao() {
  // The flag tells the handlers whether the rollback comes from a lock conflict, after which the
  // save may be repeated.
  if (OnBeforeRollBack) OnBeforeRollBack(*this, FConflitoTentativa);
  DesfazTransacaoServidor(*this);
  if (OnAfterRollBack) OnAfterRollBack(*this, FConflitoTentativa);
}

bool TKvClientDataSet::GravaTentativa(const std::vector<TKvClientDataSet*>& Outros,
                                      const std::function<void()>& AntesDeConfirmar) {
  FUltimoErro.clear();
  // What an apply takes off a change log comes back unless the commit goes through.
  std::vector<TKvClientDataSet*> Todos{this};
  Todos.insert(Todos.end(), Outros.begin(), Outros.end());
  const auto Restaura = [&Todos] {
    for (TKvClientDataSet* D : Todos) D->RestauraGravacoes();
  };
  IniciaTransacao();
  bool Gravou = true;
  try {
    // Has to precede the applies, since it keeps what they would remove from the change logs.
    // Closed datasets take no part.
    for (TKvClientDataSet* D : Todos)
      if (D->Active()) D->RetemGravacoes();
    Gravou = ApplyUpdates(0) == 0;
    // The first dataset that fails stops the rest, because the transaction will be undone anyway.
    for (TKvClientDataSet* Outro : Outros)
      if (Gravou && Outro->Active()) Gravou = Outro->ApplyUpdates(0) == 0;
    // Runs inside the open transaction, after the applies succeeded; throwing here undoes them
    // all.
    if (Gravou && AntesDeConfirmar) AntesDeConfirmar();
  } catch (const std::exception& E) {
    FUltimoErro = E.what();
    Restaura();
    DesfazTransacao();
    throw;
  }
  if (!Gravou) {
    Restaura();
    DesfazTransacao();
    return false;
  }
  try {
    ConfirmaTransacao();
  } catch (...) {
    Restaura();
    // A refused commit leaves the transaction open on the server: end it, keeping the refusal's error.
    try {
      DesfazTransacao();
    } catch (...) {
    }
    throw;
  }
  // Only an accepted commit lets the held changes go; until then they are what a new attempt would
  // send again.
  for (TKvClientDataSet* D : Todos) D->LiberaGravacoes();
  return true;
}

bool TKvClientDataSet::GravaComTransacao(const std::vector<TKvClientDataSet*>& Outros,
                                         const std::function<void()>& AntesDeConfirmar) {
  const TAmpulheta Ampulheta;
  int Tentativas = 0;
  for (;;) {
    // Flags from the previous attempt must go, or an ordinary failure would look like a conflict
    // and be repeated.
    FConflitoTentativa = false;
    for (TKvClientDataSet* Outro : Outros) Outro->FConflitoTentativa = false;
    if (GravaTentativa(Outros, AntesDeConfirmar)) return true;
    bool Conflito = FConflitoTentativa;
    // A conflict in one dataset is enough to repeat the attempt for all, since they share the
    // transaction. Failures without a conflict end the loop, and exceptions leave it directly.
    for (TKvClientDataSet* Outro : Outros) Conflito = Conflito || Outro->FConflitoTentativa;
    if (!Conflito) return false;
    AguardaRetentativa(PausaRetentativa);
    if (++Tentativas >= MaximoRetentativas) {
      Tentativas = 0;
      if (Mensagem(PerguntaTravamento, 3) == ResultadoModal::Nao) return false;
    }
  }
}

// ---- Messages ----

std::string MensagemErroBanco(const std::string& Mensagem, int SQLCode, TUpdateKind UpdateKind) {
  std::string Texto;
  if (SQLCode == -901)
    Texto = Mensagem == MensagemContadorOcupado ? Mensagem : "Erro no travamento das tabelas.";
  else if (SQLCode == -803)
    Texto = MensagemChaveDuplicada(Mensagem);
  else if (SQLCode == -530)
    Texto = MensagemRelacionamento(Mensagem, UpdateKind);
  else if (SQLCode == -297)
    Texto = MensagemRegraTabela(Mensagem);
  else if (SQLCode == -836)
    Texto = MensagemExcecao(Mensagem);
  else if (SQLCode == -551)
    Texto = MensagemSemPermissao(Mensagem);
  // The builders may return an empty text when the message lacks the expected form; the database's
  // own text is then shown.
  return Texto.empty() ? Mensagem : Texto;
}

namespace {

// The text of Mensagem between Antes and Depois (up to the end of its line
// when Depois is empty); empty when Antes is not there.
std::string TextoEntre(const std::string& Mensagem, const std::string& Antes, const std::string& Depois) {
  const size_t Inicio = Mensagem.find(Antes);
  if (Inicio == std::string::npos) return {};
  const size_t De = Inicio + Antes.size();
  const size_t Ate = Depois.empty() ? Mensagem.find_first_of("\r\n", De) : Mensagem.find(Depois, De);
  // A Depois that is given but not found does not give an empty result: the text then runs to the
  // end of the message.
  return Utf8::Apara(Mensagem.substr(De, Ate == std::string::npos ? std::string::npos : Ate - De));
}

// The lines of Mensagem, trimmed, without the empty ones.
std::vector<std::string> LinhasDaMensagem(const std::string& Mensagem) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  // A "\r\n" pair produces an empty piece between its two characters, which is dropped below. The
  // loop ends because Inicio becomes size + 1 after the last line.
  while (Inicio <= Mensagem.size()) {
    size_t Fim = Mensagem.find_first_of("\r\n", Inicio);
    if (Fim == std::string::npos) Fim = Mensagem.size();
    std::string Linha = Utf8::Apara(Mensagem.substr(Inicio, Fim - Inicio));
    if (!Linha.empty() && Linha.front() == '-') Linha = Utf8::Apara(Linha.substr(1));
    if (!Linha.empty()) R.push_back(std::move(Linha));
    Inicio = Fim + 1;
  }
  return R;
}

}  // namespace

std::string MensagemRegraTabela(const std::string& Mensagem) {
  const std::string Regra = TextoEntre(Mensagem, "CHECK constraint ", " on view or table ");
  const std::string Tabela = TextoEntre(Mensagem, " on view or table ", "");
  if (Regra.empty() || Tabela.empty()) return {};
  return "Operação não realizada.\r\rValor não permitido pela regra \"" + Regra + "\" da Tabela \"" + Tabela + "\".";
}

std::string MensagemSemPermissao(const std::string& Mensagem) {
  static const std::map<std::string, std::string> Operacoes{
      {"SELECT", "leitura"},   {"INSERT", "inclusão"}, {"UPDATE", "alteração"},     {"DELETE", "exclusão"},
      {"EXECUTE", "execução"}, {"USAGE", "uso"},       {"REFERENCES", "referência"}};
  static const std::map<std::string, std::string> Objetos{
      {"TABLE", "Tabela"},      {"VIEW", "Visão"},        {"PROCEDURE", "Procedimento"}, {"FUNCTION", "Função"},
      {"EXCEPTION", "Exceção"}, {"GENERATOR", "Gerador"}, {"SEQUENCE", "Gerador"},       {"COLUMN", "Coluna"}};
  const std::string Operacao = TextoEntre(Mensagem, "no permission for ", " access to ");
  const std::string Alvo = TextoEntre(Mensagem, " access to ", "");
  // Splits the kind of object from its name: "TABLE CLIENTES" gives the kind TABLE, shown as
  // Tabela, and the name CLIENTES. Without a space, or with an operation or kind outside the maps,
  // the result is empty.
  const size_t Espaco = Alvo.find(' ');
  const auto Op = Operacoes.find(Operacao);
  const auto Objeto = Espaco == std::string::npos ? Objetos.end() : Objetos.find(Alvo.substr(0, Espaco));
  if (Op == Operacoes.end() || Objeto == Objetos.end()) return {};
  return "Operação não realizada.\r\rO usuário do banco de dados não tem permissão de " + Op->second + " em " +
         Objeto->second + " \"" + Utf8::Apara(Alvo.substr(Espaco + 1)) + "\".";
}

std::string MensagemGravacaoRecusada(const TKvClientDataSet& Dados) {
  return Dados.UltimoErro().empty() ? "Operação não realizada." : Dados.UltimoErro();
}

std::string MensagemExcecao(const std::string& Mensagem) {
  const std::vector<std::string> L = LinhasDaMensagem(Mensagem);
  // Expects at least a heading, a name and a text. From the lines "exception 5", "E_SALDO" and
  // "Saldo insuficiente" it returns the last one.
  if (L.size() < 3 || L[0].rfind("exception ", 0) != 0) return {};
  return L.back();
}

namespace {

// The values of the first column of every row, trimmed and joined with ", ".
std::string ListaDaColuna(const std::string& Consulta, const std::string& Parametro) {
  auto Q = ConsultaTela(Consulta);
  Q->Params[0].Value = TValor::Texto(Parametro);
  Q->Abre();
  std::string Lista;
  // Needs no First, because Abre already leaves the cursor on the first row.
  for (; !Q->Eof(); Q->Next()) Lista += (Lista.empty() ? "" : ", ") + Utf8::Apara(Q->Fields(0).AsString());
  return Lista;
}

}  // namespace

std::string MensagemChaveDuplicada(const std::string& Mensagem) {
  const std::string Indice = EntreAspas(Mensagem);
  const std::string Colunas = ListaDaColuna("Sistema.ColunasDoIndice", Indice);
  // Without columns there is nothing to explain, so the original message stands; a missing table
  // only drops the second line.
  if (Colunas.empty()) return Mensagem;
  const std::string Tabela =
      ListaDaColuna("Sistema.TabelaDoIndice", Indice);
  std::string Texto = "Campo(s): " + Colunas + " já cadastrado.";
  if (!Tabela.empty()) Texto += "\rTabela: " + Tabela;
  return Texto;
}

std::string MensagemRelacionamento(const std::string& Mensagem, TUpdateKind UpdateKind) {
  auto Q = ConsultaTela("Sistema.DadosConstraint");
  Q->Params[0].Value = TValor::Texto(EntreAspas(Mensagem));
  Q->Abre();
  const std::string Mestre = Q->IsEmpty() ? std::string() : Utf8::Apara(Q->FieldByName("cTabelaMaster").AsString());
  const std::string Detalhe = Q->IsEmpty() ? std::string() : Utf8::Apara(Q->FieldByName("cTabelaDetalhe").AsString());
  // On a delete the detail table still holds rows that point to this record, so the text names
  // both sides. Both names are blank when the constraint is not found.
  if (UpdateKind == TUpdateKind::ukDelete)
    return "Exclusão não realizada.\r\rExistem registros na Tabela de \"" + Detalhe + "\", \rrelacionados a este "
           "registro da Tabela de \"" + Mestre + "\"";
  return "Operação não realizada.\r\rErro de relacionamento entre as tabelas \"" + Detalhe + "\" e \"" + Mestre + "\"";
}

// ---- Rows and copies ----

void TKvClientDataSet::MarcaLinha(bool Marca, const std::string& Campo, const std::string& Marcado,
                                  const std::string& Desmarcado) {
  if (IsEmpty()) return;
  Edit();
  if (OnBeforeMarcaLinha) OnBeforeMarcaLinha(*this, Marca);
  FieldByName(Campo).SetAsString(Marca ? Marcado : Desmarcado);
  if (OnAfterMarcaLinha) OnAfterMarcaLinha(*this, Marca);
  // The handlers above may already have posted or cancelled the record, in which case a further
  // Post would be wrong.
  if (EmEdicao()) Post();
}

void TKvClientDataSet::MarcaTodas(bool Marca, const std::string& Campo, const std::string& Marcado,
                                  const std::string& Desmarcado) {
  const TAmpulheta Ampulheta;
  SemControles(*this, [&] {
    for (First(); !Eof(); Next()) MarcaLinha(Marca, Campo, Marcado, Desmarcado);
  });
}

void TKvClientDataSet::PercorreRegistros(bool DoPrimeiro, const std::function<void(bool& Para)>& Metodo) {
  SemControles(*this, [&] {
    if (DoPrimeiro) First();
    bool Para = false;
    // Next still runs after Metodo asks to stop, but SemControles then returns to the starting
    // record. With DoPrimeiro false the walk covers the current row up to the last.
    for (; !Eof() && !Para; Next()) Metodo(Para);
  });
}

bool TKvClientDataSet::TrocaValor(const std::string& Campo, const TValor& Antigo, const TValor& Novo) {
  // The result only says that the two values differ; it is true even when no row held Antigo.
  if (ComparaValores(Antigo, Novo) == 0) return false;
  TField& F = FieldByName(Campo);
  SemControles(*this, [&] {
    for (First(); !Eof(); Next()) {
      // Null never matches, so an Antigo of 0 or of empty text leaves rows without a value alone.
      if (F.IsNull() || ComparaValores(F.Value(), Antigo) != 0) continue;
      Edit();
      F.SetValue(Novo);
      Post();
    }
  });
  return true;
}

void TKvClientDataSet::TrocaValorInteiro(const std::string& Campo, int Antigo, int Novo) {
  // A new key of 0 is written as an empty value and not as the number 0.
  TrocaValor(Campo, TValor::Inteiro32(Antigo), Novo == 0 ? TValor() : TValor::Inteiro32(Novo));
}

void TKvClientDataSet::TrocaValorTexto(const std::string& Campo, const std::string& Antigo, const std::string& Novo) {
  TrocaValor(Campo, TValor::Texto(Antigo), TValor::Texto(Novo));
}

void TKvClientDataSet::TrocaValorData(const std::string& Campo, TDateTime Antigo, TDateTime Novo) {
  TrocaValor(Campo, TValor::DataHora(Antigo), TValor::DataHora(Novo));
}

// Unlike TrocaValor, this also fills the rows where the field is null.
void TKvClientDataSet::AtribuiTodos(const std::string& Campo, const TValor& Valor) {
  TField& F = FieldByName(Campo);
  SemControles(*this, [&] {
    for (First(); !Eof(); Next()) {
      Edit();
      F.SetValue(Valor);
      Post();
    }
  });
}

void TKvClientDataSet::ApagaTodos() {
  DisableControls();
  try {
    First();
    while (!IsEmpty()) Delete();
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
}

void TKvClientDataSet::CopiaCamposPara(TClientDataSet& Destino, const std::vector<std::string>& Excluidos) {
  for (int I = 0; I < FieldCount(); ++I) {
    const TField& Origem = Fields(I);
    bool Excluido = false;
    // Excluded names match whatever their case. Fields that Destino lacks are skipped without
    // error, and nested datasets are not copied.
    for (const std::string& Nome : Excluidos) Excluido = Excluido || Utf8::IguaisSemCaixa(Nome, Origem.FieldName());
    if (Excluido || Origem.DataType() == TFieldType::ftDataSet) continue;
    if (TField* Alvo = Destino.FindField(Origem.FieldName())) Alvo->SetValue(Origem.Value());
  }
}

bool TKvClientDataSet::CopiaPara(TKvClientDataSet& Destino, bool IncluiAtual) {
  // FCopiando bars a second copy from starting while one is running; it is cleared on failure too,
  // so a later call can work.
  if (!Active() || FCopiando) return false;
  // A dataset that fetches in packets may hold only part of its rows, so a copy would be
  // incomplete; -1 means that all rows come at once.
  if (FetchOnDemand && PacketRecords != -1) {
    Mensagem("ClientDataSet com FetchOnDemand não pode ser clonada", 1);
    return false;
  }
  FCopiando = true;
  try {
    CopiaDadosPara(Destino, IncluiAtual);
  } catch (...) {
    FCopiando = false;
    throw;
  }
  FCopiando = false;
  return true;
}
