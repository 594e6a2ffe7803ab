/*
 * Runs SQL statements through the Firebird API and holds the current row as TValor values in
 * FLinha. Abre and Executa share one path: Conecta finds and starts the transaction, PreparaEm
 * prepares the text and reads the column layout, TransfereParametros builds the input message, the
 * call runs under Vigiado, and LeLinhaAtual decodes the output buffer. Abre leaves the cursor for
 * Next to fetch from, until Close. The prepared statement in FComando outlives Close;
 * FTransacaoAberta is the transaction the cursor was opened in. An operation that started its
 * transaction, as the Iniciou flags tell, hands it to CheckAutoStop.
 */
#include "platform/db/DataSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/DataBase.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Firebird.h"
#include "platform/db/Transaction.h"
#include "platform/db/VigiaComandos.h"

using namespace Firebird;

namespace {

// A TRef owns one reference to an API object. Destruction and reset() call this deleter and drop
// the reference, while the unique_ptr's own release() merely forgets the pointer. The latter is
// used after a successful close(), which has already given the reference back.
struct Libera {
  void operator()(IReferenceCounted* Objeto) const { Objeto->release(); }
};
template <class T>
using TRef = std::unique_ptr<T, Libera>;

constexpr unsigned CharsetNone = 0, CharsetOctets = 1, CharsetUtf8 = 4;
// 17/11/1858, day 0 of the database's dates, is day -15018 of TDateTime.
constexpr int DiaZeroBanco = 15018;
constexpr double FracoesPorDia = 864000000.0;  // the database's time unit is 1/10000 s

// Lets PreparaEm turn a column's byte length into characters: a VARCHAR(20) in UTF-8 is described
// with 80 bytes, and 80 / 4 gives 20.
int BytesPorCaractere(unsigned Charset) {
  switch (Charset) {
    case CharsetUtf8: return 4;
    case 3: return 3;  // UNICODE_FSS
    default: return 1;
  }
}

// Binary text (character set OCTETS) is a blob field to the datasets.
TFieldType TipoDoCampo(unsigned Tipo, int SubTipo, int Escala, unsigned Charset) {
  // An integer storage type with decimals is an exact number: a NUMERIC(9,2) comes as SQL_LONG
  // with Escala 2 and becomes ftBCD, while with Escala 0 it stays an integer.
  const auto Exato = [Escala](TFieldType Inteiro) { return Escala == 0 ? Inteiro : TFieldType::ftBCD; };
  switch (Tipo) {
    case SQL_TEXT:
    case SQL_VARYING: return Charset == CharsetOctets ? TFieldType::ftBlob : TFieldType::ftString;
    case SQL_SHORT: return Exato(TFieldType::ftSmallint);
    case SQL_LONG: return Exato(TFieldType::ftInteger);
    case SQL_INT64: return Exato(TFieldType::ftLargeint);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TFieldType::ftFloat;
    case SQL_TYPE_DATE: return TFieldType::ftDate;
    case SQL_TYPE_TIME: return TFieldType::ftTime;
    case SQL_TIMESTAMP: return TFieldType::ftDateTime;
    case SQL_BLOB: return SubTipo == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
    case SQL_BOOLEAN: return TFieldType::ftBoolean;
    case SQL_NULL: return TFieldType::ftString;  // a NULL literal in the select list
    default: return TFieldType::ftUnknown;
  }
}

// The digits an exact number of the storage type holds.
int PrecisaoDoTipo(unsigned Tipo) {
  switch (Tipo) {
    case SQL_SHORT: return 4;
    case SQL_LONG: return 9;
    case SQL_INT64: return 18;
    default: return 0;
  }
}

// The database's day 15018 is 30/12/1899, day 0 of TDateTime. ParaBanco adds the same offset back.
TDateTime DeData(ISC_DATE Data) { return static_cast<TDateTime>(Data) - DiaZeroBanco; }
double DeHora(ISC_TIME Hora) { return Hora / FracoesPorDia; }

// A TDateTime before 30/12/1899 keeps its time of day as a positive fraction.
void ParaBanco(TDateTime Valor, ISC_DATE& Data, ISC_TIME& Hora) {
  // trunc cuts toward zero, so the day and the time come apart on both sides of day 0: -1.25 gives
  // day -1 and 0.25 x 864000000 = 216000000, which is 06:00 on 29/12/1899, sent as day 15017.
  double Dias = std::trunc(Valor);
  double Fracao = std::round(std::fabs(Valor - Dias) * FracoesPorDia);
  if (Fracao >= FracoesPorDia) {
    Fracao -= FracoesPorDia;
    Dias += Valor < 0 ? -1 : 1;
  }
  Data = static_cast<ISC_DATE>(Dias) + DiaZeroBanco;
  Hora = static_cast<ISC_TIME>(Fracao);
}

// Copies the bytes out, because reading through a cast pointer into the buffer would break the
// language's alignment and aliasing rules. T has to match the column's type, as nothing checks it
// here.
template <class T>
T Le(const unsigned char* Dado) {
  T Valor;
  std::memcpy(&Valor, Dado, sizeof Valor);
  return Valor;
}

std::string LeBlob(IAttachment* Anexo, ITransaction* Transacao, ISC_QUAD Id) {
  KvFb::TStatus St;
  TRef<IBlob> Blob(Anexo->openBlob(St.P(), Transacao, &Id, 0, nullptr));
  std::string Conteudo;
  char Pedaco[32768];
  for (;;) {
    unsigned Lidos = 0;
    const int R = Blob->getSegment(St.P(), sizeof Pedaco, Pedaco, &Lidos);
    // A segment larger than the buffer comes in parts, with RESULT_SEGMENT instead of RESULT_OK.
    // Both carry Lidos bytes to append, so the loop goes on until RESULT_NO_DATA.
    if (R == IStatus::RESULT_NO_DATA) break;
    Conteudo.append(Pedaco, Lidos);
  }
  Blob->close(St.P());
  // close has consumed the reference, and without this line the deleter would release it a second
  // time. When an error leaves the function earlier, the deleter does that work.
  Blob.release();
  return Conteudo;
}

ISC_QUAD GravaBlob(IAttachment* Anexo, ITransaction* Transacao, std::string_view Conteudo) {
  KvFb::TStatus St;
  ISC_QUAD Id{};
  TRef<IBlob> Blob(Anexo->createBlob(St.P(), Transacao, &Id, 0, nullptr));
  // A segment's length has to fit in 16 bits, hence the pieces: 70000 bytes go as 32768, 32768 and
  // 4464. Empty content writes no segment and still gives the Id of an empty blob.
  for (size_t Pos = 0; Pos < Conteudo.size(); Pos += 32768) {
    const std::string_view Pedaco = Conteudo.substr(Pos, 32768);
    Blob->putSegment(St.P(), static_cast<unsigned>(Pedaco.size()), Pedaco.data());
  }
  Blob->close(St.P());
  Blob.release();
  return Id;
}

// One input value as the message carries it.
struct TEntradaValor {
  unsigned Tipo = 0;
  int SubTipo = 0;
  int Escala = 0;
  unsigned Charset = 0;
  std::string Dados;  // the value's bytes; empty for null
  bool Nulo = true;
};

// Takes the raw bytes of Valor, so T must be exactly the C type that goes with Tipo, such as
// ISC_SHORT with SQL_SHORT. Escala has the API's sign here, negative for decimals, unlike in
// TColunaSaida.
template <class T>
TEntradaValor Numero(unsigned Tipo, T Valor, int Escala = 0) {
  TEntradaValor E;
  E.Tipo = Tipo;
  E.Escala = Escala;
  E.Dados.assign(reinterpret_cast<const char*>(&Valor), sizeof Valor);
  E.Nulo = false;
  return E;
}

TEntradaValor TextoOuBlob(std::string_view Texto, unsigned Charset, unsigned TipoAlvo, int SubTipoAlvo,
                          unsigned CharsetAlvo, IAttachment* Anexo, ITransaction* Transacao,
                          const std::string& NomeParam) {
  // For a blob column the content is stored first and the message carries just its Id, so the size
  // limit below does not apply.
  if (TipoAlvo == SQL_BLOB) {
    TEntradaValor E = Numero(SQL_BLOB, GravaBlob(Anexo, Transacao, Texto));
    E.SubTipo = SubTipoAlvo;
    E.Charset = CharsetAlvo;
    return E;
  }
  if (Texto.size() > 32765) throw EKvErroBanco("Texto longo demais para o parâmetro " + NomeParam);
  TEntradaValor E;
  E.Tipo = SQL_VARYING;
  E.Charset = Charset;
  // Varying text is a 16-bit byte count followed by the bytes: "abc" becomes 5 bytes, the count 3
  // and the letters. The limit above is in bytes too, so an accented letter in UTF-8 weighs two.
  const auto Tamanho = static_cast<ISC_USHORT>(Texto.size());
  E.Dados.assign(reinterpret_cast<const char*>(&Tamanho), sizeof Tamanho);
  E.Dados.append(Texto);
  E.Nulo = false;
  return E;
}

// Runs a call of the statement under the watch of the database's limit.
template <class F>
auto Vigiado(TKvDataBase& Banco, F&& Chamada) {
  TVigiaComando Vigia(Banco.Anexo(), Banco.LimiteComando());
  try {
    return KvFb::Chama(std::forward<F>(Chamada));
  } catch (const EKvErroBanco& Erro) {
    // Termina tells whether the watch cancelled the call. An error with any other cause goes on
    // unchanged.
    if (!Vigia.Termina()) throw;
    throw EKvComandoCancelado("O comando excedeu o tempo limite de " + std::to_string(Banco.LimiteComando().count()) +
                              " segundos e foi cancelado.");
  }
}

// The database's answer to a write in a read-only transaction.
constexpr int SQLCodeTransacaoSoLeitura = -817;

// A cancelled statement takes its transaction back.
void Desfaz(TKvTransaction& Transacao) {
  if (Transacao.InTransaction()) Transacao.Rollback();
}

}  // namespace

// Where and how a column of the output message lies, read once when the
// statement is prepared.
struct TColunaSaida {
  unsigned Tipo = 0;
  int SubTipo = 0;
  int Escala = 0;
  unsigned Charset = 0;
  unsigned Tamanho = 0;  // bytes
  unsigned Posicao = 0;
  unsigned PosicaoNulo = 0;
  int Caracteres = 0;  // of a CHAR(n)
};

// One prepared statement with what was learned from its metadata and the buffers its executions
// reuse. It belongs to the attachment and not to a transaction, so the same one can run in later
// transactions.
struct TKvDataSet::TComando {
  std::string Texto;  // as prepared
  TRef<IStatement> Comando;
  TRef<IMessageMetadata> Saida;
  std::vector<unsigned char> BufferSaida;
  std::vector<TColunaSaida> Colunas;
  // Null between Close and the next opening, and for a statement that gives its row on execute;
  // Next takes a null here as the end of the rows.
  TRef<IResultSet> Cursor;
  KvFb::TStatus StatusBusca;  // one for every fetch of the cursor
  unsigned Tipo = 0;
  unsigned NumSaidas = 0;
  bool TemCursor = false;
  // The statement's parameters as prepared, read at the first execution.
  struct TAlvoEntrada {
    unsigned Tipo = 0;
    int SubTipo = 0;
    unsigned Charset = 0, Tamanho = 0;
  };
  std::vector<TAlvoEntrada> Alvos;
  bool AlvosLidos = false;
  // The form of the last execution's values and its message, taken again
  // while the values keep that form.
  struct TFormaEntrada {
    unsigned Tipo = 0;
    int SubTipo = 0, Escala = 0;
    unsigned Charset = 0, Tamanho = 0;
    bool operator==(const TFormaEntrada&) const = default;
  };
  // Forma, Mensagem, the positions and BufferEntrada describe one layout and are replaced together
  // in TransfereParametros.
  std::vector<TFormaEntrada> Forma;
  TRef<IMessageMetadata> Mensagem;
  std::vector<unsigned> Posicoes, PosicoesNulo;
  unsigned TamanhoMensagem = 0;
  // The message's bytes: each execution writes every null flag and value in
  // place; what lies past a text's length is never read.
  std::vector<unsigned char> BufferEntrada;

  // Runs from the destructor too, so a database error on closing is logged and not raised.
  void FechaCursor() {
    if (!Cursor) return;
    try {
      KvFb::TStatus St;
      KvFb::Chama([&] { Cursor->close(St.P()); });
      // A successful close has already released the cursor. After a failed one the reference is
      // still held here, and reset drops it.
      Cursor.release();
    } catch (const EKvErroBanco& Erro) {
      RegistraLog(std::string("Erro ao fechar cursor: ") + Erro.what());
      Cursor.reset();
    }
  }
  ~TComando() { FechaCursor(); }
};

// Keeps the fields with their statement, so that taking it again needs no new reading of the
// metadata.
struct TKvDataSet::TPreparado {
  std::unique_ptr<TComando> Comando;
  std::vector<TKvCampo> Campos;
};

TKvDataSet::TKvDataSet(std::string Nome) : FNome(std::move(Nome)) {}

TKvDataSet::~TKvDataSet() {
  // An exception leaving a destructor would end the program, so a database error is only logged.
  try {
    Close();
  } catch (const EKvErroBanco& Erro) {
    RegistraLog(FNome + ": " + Erro.what());
  }
  FComando.reset();
  FPreparados.clear();
  // Goes over a copy, since a source that leaves through RetiraFonte changes FFontes.
  for (TKvDataSource* F : std::vector<TKvDataSource*>(FFontes)) F->SetDataSet(nullptr);
  if (FTransacao) FTransacao->RetiraUsuario(this);
  if (FBanco) FBanco->RetiraDataSet(this);
}

void TKvDataSet::SetDatabase(TKvDataBase* Banco) {
  if (Banco == FBanco) return;
  // Has to come before FBanco changes: the cursor and the kept statements belong to the old
  // connection.
  Desprepara();
  if (FBanco) FBanco->RetiraDataSet(this);
  FBanco = Banco;
  if (FBanco) FBanco->RegistraDataSet(this);
}

void TKvDataSet::SetTransaction(TKvTransaction* Transacao) {
  if (Transacao == FTransacao) return;
  // The cursor lives in the old transaction and must be closed; the prepared statement does not,
  // and is kept.
  Close();
  if (FTransacao) FTransacao->RetiraUsuario(this);
  FTransacao = Transacao;
  if (FTransacao) FTransacao->RegistraUsuario(this);
}

// The dataset's own transaction wins over the database's default. The answer can change while the
// dataset is open, which is why Next and Close use FTransacaoAberta instead.
TKvTransaction* TKvDataSet::TransacaoEmUso() const {
  if (FTransacao) return FTransacao;
  return FBanco ? FBanco->DefaultTransaction() : nullptr;
}

bool TKvDataSet::Prepared() const { return FComando != nullptr; }

// The oldest statements are at the front and go first: with 5 kept and Quantos 2, the first 3 are
// dropped. With 0 none is kept.
void TKvDataSet::GuardaPreparados(size_t Quantos) {
  FGuardaPreparados = Quantos;
  if (FPreparados.size() > Quantos)
    FPreparados.erase(FPreparados.begin(), FPreparados.end() - static_cast<std::ptrdiff_t>(Quantos));
}

// Throws away the statements set aside in FPreparados as well; DespreparaGuardando is the way that
// keeps them.
void TKvDataSet::Desprepara() {
  Close();
  FComando.reset();
  FPreparados.clear();
  FCampos.clear();
  FLinha.clear();
}

void TKvDataSet::DespreparaGuardando() {
  Close();
  if (FComando && FGuardaPreparados > 0) {
    // Makes room by dropping the front one. PreparaEm takes a statement out of the list when it is
    // used again and the line below puts it back at the end, so the front is the one unused for
    // longest.
    if (FPreparados.size() == FGuardaPreparados) FPreparados.erase(FPreparados.begin());
    FPreparados.push_back({std::move(FComando), std::move(FCampos)});
  }
  FComando.reset();
  FCampos.clear();
  FLinha.clear();
}

// Clears FAtivo without going through Close, so it counts on the database having closed its
// datasets before, as its destructor does.
void TKvDataSet::EsqueceBanco() {
  FAtivo = false;
  FComando.reset();
  FPreparados.clear();
  FBanco = nullptr;
}

void TKvDataSet::RegistraFonte(TKvDataSource* Fonte) { FFontes.push_back(Fonte); }
void TKvDataSet::RetiraFonte(TKvDataSource* Fonte) { std::erase(FFontes, Fonte); }

void TKvDataSet::ValidaFechado() const {
  if (FAtivo) throw EKvErroBanco("Cannot perform this operation on an open dataset");
}

// Iniciou turns true only when this call started the transaction, and is set last, so an error
// raised here leaves the caller nothing to end. A non-null Instantaneo asks for IniciaLeitura and
// receives its answer; when the transaction was already active it keeps the caller's value.
void TKvDataSet::Conecta(bool& Iniciou, bool* Instantaneo) {
  if (!FBanco) throw EKvErroBanco("Database not assigned");
  TKvTransaction* T = TransacaoEmUso();
  if (!T) throw EKvErroBanco("Transaction not assigned");
  // A transaction without a database takes this dataset's; one that already has another is
  // refused, since its handle would not serve this connection.
  if (!T->DefaultDatabase())
    T->SetDefaultDatabase(FBanco);
  else if (T->DefaultDatabase() != FBanco)
    throw EKvErroBanco(FNome + ": a transação " + T->Name() + " é de outro banco de dados");
  FBanco->Open();
  if (!T->InTransaction()) {
    if (Instantaneo)
      *Instantaneo = T->IniciaLeitura();
    else
      T->StartTransaction();
    Iniciou = true;
  }
}

bool TKvDataSet::IniciaTransacao() {
  bool Iniciou = false;
  Conecta(Iniciou);
  return Iniciou;
}

// The second half of IniciaTransacao. A dataset opened in between found the transaction already
// active and did not note it as its own, so the duty to end it passes to Close through
// FIniciouTransacao. In the other cases it is settled now.
void TKvDataSet::TerminaComODataSet(bool Iniciou) {
  if (Iniciou && FAtivo && FTransacaoAberta == TransacaoEmUso())
    FIniciouTransacao = true;
  else
    TerminaSeIniciou(Iniciou);
}

void TKvDataSet::TerminaSeIniciou(bool Iniciou) {
  // A transaction that was active before the operation is left alone, since other work may be
  // going on in it.
  if (Iniciou) TransacaoEmUso()->CheckAutoStop();
}

void TKvDataSet::PreparaEm(TKvTransaction& Transacao) {
  std::string Texto = TextoComando();
  const auto Guardado = std::find_if(FPreparados.begin(), FPreparados.end(),
                                     [&Texto](const TPreparado& P) { return P.Comando->Texto == Texto; });
  if (Guardado != FPreparados.end()) {
    // The statement leaves the kept list because FComando becomes its single owner.
    FComando = std::move(Guardado->Comando);
    FCampos = std::move(Guardado->Campos);
    FPreparados.erase(Guardado);
    FLinha.assign(FCampos.size(), TValor());
    return;
  }
  // All is built in locals and moved to the members after the last API call, so a failed prepare
  // leaves Prepared() false and no half-read columns.
  auto C = std::make_unique<TComando>();
  std::vector<TKvCampo> Campos;
  IAttachment* Anexo = FBanco->Anexo();
  KvFb::TStatus St;
  KvFb::Chama([&] {
    C->Comando.reset(Anexo->prepare(St.P(), Transacao.Handle(), 0, Texto.c_str(), FBanco->SQLDialect(),
                                    IStatement::PREPARE_PREFETCH_METADATA));
    C->Tipo = C->Comando->getType(St.P());
    C->TemCursor = (C->Comando->getFlags(St.P()) & IStatement::FLAG_HAS_CURSOR) != 0;
    C->Saida.reset(C->Comando->getOutputMetadata(St.P()));
    C->BufferSaida.resize(C->Saida->getMessageLength(St.P()));
    C->NumSaidas = C->Saida->getCount(St.P());
    for (unsigned I = 0; I < C->NumSaidas; ++I) {
      TColunaSaida Coluna;
      // The lowest bit of a type says only that null is accepted: 448 and 449 are both
      // SQL_VARYING. Clearing it lets the type be compared and switched on.
      Coluna.Tipo = C->Saida->getType(St.P(), I) & ~1u;
      Coluna.SubTipo = C->Saida->getSubType(St.P(), I);
      // The API gives decimals as a negative scale. From here on Escala is a positive count, -2
      // becoming 2.
      Coluna.Escala = -C->Saida->getScale(St.P(), I);
      Coluna.Charset = C->Saida->getCharSet(St.P(), I);
      Coluna.Tamanho = C->Saida->getLength(St.P(), I);
      Coluna.Posicao = C->Saida->getOffset(St.P(), I);
      Coluna.PosicaoNulo = C->Saida->getNullOffset(St.P(), I);
      TKvCampo Campo;
      Campo.Nome = C->Saida->getAlias(St.P(), I);
      Campo.Tabela = C->Saida->getRelation(St.P(), I);
      Campo.Coluna = C->Saida->getField(St.P(), I);
      if (Campo.Nome.empty()) Campo.Nome = Campo.Coluna;
      Campo.Tipo = TipoDoCampo(Coluna.Tipo, Coluna.SubTipo, Coluna.Escala, Coluna.Charset);
      if (Campo.Tipo == TFieldType::ftString)
        Campo.Tamanho = static_cast<int>(Coluna.Tamanho) / BytesPorCaractere(Coluna.Charset);
      if (Campo.Tipo == TFieldType::ftBCD) {
        Campo.Escala = Coluna.Escala;
        Campo.Precisao = PrecisaoDoTipo(Coluna.Tipo);
      }
      Campo.Obrigatorio = !C->Saida->isNullable(St.P(), I);
      // Only a fixed-length CHAR needs its count of characters, which LeLinhaAtual uses to cut the
      // padding. Zero means no cut.
      if (Coluna.Tipo == SQL_TEXT && Coluna.Charset != CharsetOctets && Coluna.Charset != CharsetNone)
        Coluna.Caracteres = Campo.Tamanho;
      C->Colunas.push_back(Coluna);
      Campos.push_back(std::move(Campo));
    }
  });
  C->Texto = std::move(Texto);
  FComando = std::move(C);
  FCampos = std::move(Campos);
  // One null per field: FLinha and FCampos keep the same size, so an index from IndiceCampo fits
  // both.
  FLinha.assign(FCampos.size(), TValor());
}

void TKvDataSet::Prepare() {
  if (Prepared()) return;
  ValidaComando();
  bool Iniciou = false;
  Conecta(Iniciou);
  try {
    PreparaEm(*TransacaoEmUso());
  } catch (...) {
    TerminaSeIniciou(Iniciou);
    throw;
  }
  // A transaction started just to prepare is not held for the execution; the statement stays
  // usable without it.
  TerminaSeIniciou(Iniciou);
}

// The pointers lead into FParams and hold until it changes. Their order matters, as
// TransfereParametros pairs them with the statement's parameters by position.
std::vector<const TKvParam*> TKvDataSet::ParametrosEntrada() const {
  std::vector<const TKvParam*> R;
  for (const TKvParam& P : FParams) R.push_back(&P);
  return R;
}

// Both pointers are borrowed from the command and stay null when the statement has no parameters.
// They hold until the form of the values changes or the command is destroyed.
struct TKvDataSet::TMensagemEntrada {
  IMessageMetadata* Metadados = nullptr;  // the statement's own
  unsigned char* Buffer = nullptr;        // the command's
};

namespace {

// Gives V's own text without a copy when it has one. Otherwise the reference is to Convertido,
// which the caller must keep alive while using it.
const std::string& TextoDe(const TValor& V, std::string& Convertido) {
  if (V.Tipo() == TTipoValor::Texto || V.Tipo() == TTipoValor::Bytes) return V.ComoTexto();
  return Convertido = ValorParaTexto(V);
}

// A BCD parameter keeps every decimal of an exact value; other values are
// taken with four decimals, as a currency value.
TValor DecimalDoParametro(const TValor& V) {
  if (V.Tipo() == TTipoValor::Decimal) return V;
  if (V.EhInteiro()) return TValor::Decimal(TDecimal(V.ComoInteiro(), 0));
  return ConverteValor(V, TFieldType::ftCurrency, 0);
}

// The parameter's value bound by its data type; a value of another kind is
// converted to the type first (an empty text to a number or date is null).
TEntradaValor ValorDeEntrada(const TKvParam& P, unsigned TipoAlvo, int SubTipoAlvo, unsigned CharsetAlvo,
                             IAttachment* Anexo, ITransaction* Transacao) {
  const TValor& V = P.Value();
  const TFieldType Tipo = P.DataType();
  std::string Convertido;
  // This first switch settles texts and blobs and refuses the types that have no binding. A text
  // is sent as text even to a number column, where the database converts it. What reaches the
  // default of the second switch is therefore a date, a time or both.
  switch (Tipo) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
      return TextoOuBlob(TextoDe(V, Convertido), CharsetUtf8, TipoAlvo, SubTipoAlvo, CharsetAlvo, Anexo,
                         Transacao, P.Name());
    case TFieldType::ftBlob:
      return TextoOuBlob(TextoDe(V, Convertido), CharsetOctets, TipoAlvo, SubTipoAlvo, CharsetAlvo, Anexo,
                         Transacao, P.Name());
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftBoolean:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: break;
    default: throw EKvErroBanco(std::string("IBQuery - ft") + NomeTipoCampo(Tipo));
  }
  const TValor C = Tipo == TFieldType::ftBCD ? DecimalDoParametro(V) : ConverteValor(V, Tipo, 0);
  // The conversion can give null from a value that was not; a default TEntradaValor has Nulo set.
  if (C.EhNulo()) return {};
  switch (Tipo) {
    case TFieldType::ftSmallint: return Numero(SQL_SHORT, static_cast<ISC_SHORT>(C.ComoInteiro()));
    case TFieldType::ftInteger: return Numero(SQL_LONG, static_cast<ISC_LONG>(C.ComoInteiro()));
    case TFieldType::ftLargeint: return Numero(SQL_INT64, static_cast<ISC_INT64>(C.ComoInteiro()));
    case TFieldType::ftBoolean: return Numero(SQL_BOOLEAN, static_cast<FB_BOOLEAN>(C.ComoBooleano() ? 1 : 0));
    case TFieldType::ftFloat: return Numero(SQL_DOUBLE, C.ComoReal());
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
      // 12.50 is 1250 units with Escala 2, sent as SQL_INT64 with scale -2.
      return Numero(SQL_INT64, static_cast<ISC_INT64>(C.ComoDecimal().Unidades()), -C.ComoDecimal().Escala());
    default: {
      ISC_TIMESTAMP Momento;
      ParaBanco(C.ComoDataHora(), Momento.timestamp_date, Momento.timestamp_time);
      if (Tipo == TFieldType::ftDate) return Numero(SQL_TYPE_DATE, Momento.timestamp_date);
      if (Tipo == TFieldType::ftTime) return Numero(SQL_TYPE_TIME, Momento.timestamp_time);
      return Numero(SQL_TIMESTAMP, Momento);
    }
  }
}

}  // namespace

void TKvDataSet::TransfereParametros(TKvTransaction& Transacao, TMensagemEntrada& Mensagem) {
  const std::vector<const TKvParam*> Params = ParametrosEntrada();
  IAttachment* Anexo = FBanco->Anexo();
  TComando& C = *FComando;
  KvFb::TStatus St;
  KvFb::Chama([&] {
    // The statement's own description does not change between executions, so it is read once.
    if (!C.AlvosLidos) {
      TRef<IMessageMetadata> Alvo(C.Comando->getInputMetadata(St.P()));
      C.Alvos.resize(Alvo->getCount(St.P()));
      for (unsigned I = 0; I < C.Alvos.size(); ++I)
        C.Alvos[I] = {.Tipo = Alvo->getType(St.P(), I),
                      .SubTipo = Alvo->getSubType(St.P(), I),
                      .Charset = Alvo->getCharSet(St.P(), I),
                      .Tamanho = Alvo->getLength(St.P(), I)};
      C.AlvosLidos = true;
    }
    const unsigned N = static_cast<unsigned>(C.Alvos.size());
    if (N == 0) return;
    std::vector<TEntradaValor> Valores(N);
    std::vector<TComando::TFormaEntrada> Forma(N);
    for (unsigned I = 0; I < N; ++I) {
      const TComando::TAlvoEntrada& A = C.Alvos[I];
      // Parameters the dataset does not have go as null, and values beyond the statement's count
      // are not sent.
      const TKvParam* P = I < Params.size() ? Params[I] : nullptr;
      if (P && !P->IsNull())
        Valores[I] = ValorDeEntrada(*P, A.Tipo & ~1u, A.SubTipo, A.Charset, Anexo, Transacao.Handle());
      const TEntradaValor& E = Valores[I];
      if (E.Nulo) {
        // A null takes the type the statement declares, with the low bit set to accept null.
        Forma[I] = {.Tipo = A.Tipo | 1, .SubTipo = A.SubTipo, .Charset = A.Charset, .Tamanho = A.Tamanho};
        continue;
      }
      // The length in the metadata leaves out the 2-byte count. "abc" for a VARCHAR(10) in UTF-8
      // has Tamanho 3 and is declared as 40, so "abcdef" finds the same form next time. A text
      // above 40 bytes declares its own length and makes a new form.
      size_t Tamanho = E.Tipo == SQL_VARYING ? E.Dados.size() - sizeof(ISC_USHORT) : E.Dados.size();
      // A text shorter than its column is sent at the column's length, so that the form repeats.
      const unsigned TipoAlvo = A.Tipo & ~1u;
      if (E.Tipo == SQL_VARYING && (TipoAlvo == SQL_VARYING || TipoAlvo == SQL_TEXT) && Tamanho <= A.Tamanho)
        Tamanho = A.Tamanho;
      // The length is at least 1, as an empty text for a column that is not text would otherwise
      // declare 0.
      Forma[I] = {.Tipo = E.Tipo | 1,
                  .SubTipo = E.SubTipo,
                  .Escala = E.Escala,
                  .Charset = E.Charset,
                  .Tamanho = static_cast<unsigned>(std::max<size_t>(Tamanho, 1))};
    }
    // One parameter with another form rebuilds the whole message, because a new length can move
    // the offsets of those after it.
    if (!C.Mensagem || Forma != C.Forma) {
      TRef<IMessageMetadata> Alvo(C.Comando->getInputMetadata(St.P()));
      TRef<IMetadataBuilder> Construtor(Alvo->getBuilder(St.P()));
      for (unsigned I = 0; I < N; ++I) {
        const TComando::TFormaEntrada& F = Forma[I];
        Construtor->setType(St.P(), I, F.Tipo);
        // A null keeps what the builder took from the statement, its scale included, which is why
        // Forma records no Escala for it.
        if (Valores[I].Nulo) continue;
        Construtor->setSubType(St.P(), I, F.SubTipo);
        Construtor->setCharSet(St.P(), I, F.Charset);
        Construtor->setScale(St.P(), I, F.Escala);
        Construtor->setLength(St.P(), I, F.Tamanho);
      }
      C.Mensagem.reset(Construtor->getMetadata(St.P()));
      C.TamanhoMensagem = C.Mensagem->getMessageLength(St.P());
      C.Posicoes.resize(N);
      C.PosicoesNulo.resize(N);
      for (unsigned I = 0; I < N; ++I) {
        C.Posicoes[I] = C.Mensagem->getOffset(St.P(), I);
        C.PosicoesNulo[I] = C.Mensagem->getNullOffset(St.P(), I);
      }
      C.Forma = std::move(Forma);
      C.BufferEntrada.assign(C.TamanhoMensagem, 0);
    }
    Mensagem.Metadados = C.Mensagem.get();
    Mensagem.Buffer = C.BufferEntrada.data();
    unsigned char* Base = Mensagem.Buffer;
    for (unsigned I = 0; I < N; ++I) {
      // The API marks null with -1. Bytes left by an earlier execution may remain in the value's
      // place and are not read under that flag.
      const ISC_SHORT Nulo = Valores[I].Nulo ? -1 : 0;
      std::memcpy(Base + C.PosicoesNulo[I], &Nulo, sizeof Nulo);
      if (!Valores[I].Nulo) std::memcpy(Base + C.Posicoes[I], Valores[I].Dados.data(), Valores[I].Dados.size());
    }
  });
}

// Decodes the whole buffer into FLinha, blob contents included, so the row does not depend on the
// buffer that the next fetch overwrites. The transaction must still be active, because blobs are
// read through it.
void TKvDataSet::LeLinhaAtual(TKvTransaction& Transacao) {
  const unsigned char* Base = FComando->BufferSaida.data();
  const auto Texto = [](const unsigned char* Dado, size_t Tamanho) {
    return std::string(reinterpret_cast<const char*>(Dado), Tamanho);
  };
  for (unsigned I = 0; I < FComando->NumSaidas; ++I) {
    const TColunaSaida& C = FComando->Colunas[I];
    TValor& Valor = FLinha[I];
    if (Le<ISC_SHORT>(Base + C.PosicaoNulo) != 0) {
      Valor = TValor();
      continue;
    }
    const unsigned char* Dado = Base + C.Posicao;
    // 1250 with Escala 2 becomes the decimal 12.50; with Escala 0 the function passed in decides
    // the integer's width.
    const auto Exato = [&](int64_t Unidades, TValor (*Inteiro)(int64_t)) {
      return C.Escala == 0 ? Inteiro(Unidades) : TValor::Decimal(TDecimal(Unidades, C.Escala));
    };
    switch (C.Tipo) {
      case SQL_TEXT: {
        std::string T = Texto(Dado, C.Tamanho);
        // A char(n) of a multi-byte character set comes padded to its bytes.
        if (C.Caracteres > 0) T = Utf8::Copia(T, 0, static_cast<size_t>(C.Caracteres));
        Valor = C.Charset == CharsetOctets ? TValor::Bytes(std::move(T)) : TValor::Texto(std::move(T));
        break;
      }
      case SQL_VARYING: {
        // The first two bytes count the text's bytes. What lies between that count and the
        // column's full length is not part of the value.
        std::string T = Texto(Dado + sizeof(ISC_USHORT), Le<ISC_USHORT>(Dado));
        Valor = C.Charset == CharsetOctets ? TValor::Bytes(std::move(T)) : TValor::Texto(std::move(T));
        break;
      }
      case SQL_BLOB: {
        // The buffer holds just the blob's Id, and the content takes further calls to the
        // database. They are made outside Vigiado, so they need their own Chama and the time limit
        // does not cover them.
        std::string T = KvFb::Chama([&] { return LeBlob(FBanco->Anexo(), Transacao.Handle(), Le<ISC_QUAD>(Dado)); });
        Valor = C.SubTipo == 1 ? TValor::Texto(std::move(T)) : TValor::Bytes(std::move(T));
        break;
      }
      case SQL_SHORT:
        Valor = Exato(Le<ISC_SHORT>(Dado), [](int64_t V) { return TValor::Inteiro16(static_cast<int16_t>(V)); });
        break;
      case SQL_LONG:
        Valor = Exato(Le<ISC_LONG>(Dado), [](int64_t V) { return TValor::Inteiro32(static_cast<int32_t>(V)); });
        break;
      case SQL_INT64: Valor = Exato(Le<ISC_INT64>(Dado), TValor::Inteiro64); break;
      case SQL_FLOAT: Valor = TValor::Real(Le<float>(Dado)); break;
      case SQL_DOUBLE:
      case SQL_D_FLOAT: Valor = TValor::Real(Le<double>(Dado)); break;
      case SQL_TYPE_DATE: Valor = TValor::Data(DeData(Le<ISC_DATE>(Dado))); break;
      case SQL_TYPE_TIME: Valor = TValor::Hora(DeHora(Le<ISC_TIME>(Dado))); break;
      case SQL_TIMESTAMP: {
        const auto Momento = Le<ISC_TIMESTAMP>(Dado);
        const TDateTime Dia = DeData(Momento.timestamp_date);
        const double Hora = DeHora(Momento.timestamp_time);
        // The reverse of ParaBanco: day -1 at 06:00 is -1 - 0.25 = -1.25, whereas adding would
        // give -0.75, a time on another day.
        Valor = TValor::DataHora(Dia < 0 ? Dia - Hora : Dia + Hora);
        break;
      }
      case SQL_BOOLEAN: Valor = TValor::Booleano(Le<FB_BOOLEAN>(Dado) != 0); break;
      default: Valor = TValor(); break;
    }
  }
}

void TKvDataSet::Open() { Abre(false); }

void TKvDataSet::AbreInstantaneo() { Abre(true); }

// The first row is read before FAtivo is set, so AposAbrir and the details find either a complete
// row or FEof. A failure up to that point leaves the dataset closed with FEof true.
void TKvDataSet::Abre(bool PedeInstantaneo) {
  if (FAtivo) return;
  ValidaComando();
  bool Iniciou = false, Instantaneo = false;
  Conecta(Iniciou, PedeInstantaneo ? &Instantaneo : nullptr);
  TKvTransaction& T = *TransacaoEmUso();
  try {
    try {
      AbreCursor(T);
    } catch (const EKvErroBanco& E) {
      // A select that writes is read again in the transaction as its options say.
      if (!Instantaneo || E.SQLCode() != SQLCodeTransacaoSoLeitura) throw;
      // Iniciou stays true, since the new transaction is also this opening's own and Close has to
      // answer for it.
      T.Rollback();
      T.StartTransaction();
      AbreCursor(T);
    }
  } catch (const EKvComandoCancelado&) {
    // The cursor is closed before the rollback of the transaction it lives in. That rollback
    // happens even if the transaction was active before, while the other errors below leave such a
    // transaction alone.
    if (FComando) FComando->FechaCursor();
    FEof = true;
    Desfaz(T);
    throw;
  } catch (...) {
    if (FComando) FComando->FechaCursor();
    FEof = true;
    TerminaSeIniciou(Iniciou);
    throw;
  }
  FAtivo = true;
  FIniciouTransacao = Iniciou;
  FTransacaoAberta = &T;
  T.RegistraAberto(this);
  AposAbrir();
  AvisaDetalhes();
}

void TKvDataSet::AbreCursor(TKvTransaction& T) {
  // Closes the cursor that a failed first try in Abre may have left behind.
  if (FComando) FComando->FechaCursor();
  if (!Prepared()) PreparaEm(T);
  if (!FComando->TemCursor && FComando->NumSaidas == 0)
    throw EKvErroBanco("CommandText does not return a result set");
  // Comes before the values are read, so that a parameter set there still goes in this execution.
  AntesDeTransferir();
  TMensagemEntrada Entrada;
  TransfereParametros(T, Entrada);
  KvFb::TStatus St;
  Vigiado(*FBanco, [&] {
    // With a cursor the first row is fetched at once, which is how FEof is known on opening. A
    // statement with output but no cursor, such as EXECUTE PROCEDURE, writes its single row into
    // BufferSaida on execute.
    if (FComando->TemCursor) {
      FComando->Cursor.reset(FComando->Comando->openCursor(St.P(), T.Handle(), Entrada.Metadados,
                                                           Entrada.Buffer, FComando->Saida.get(), 0));
      FEof = FComando->Cursor->fetchNext(St.P(), FComando->BufferSaida.data()) != IStatus::RESULT_OK;
    } else {
      FComando->Comando->execute(St.P(), T.Handle(), Entrada.Metadados, Entrada.Buffer,
                                 FComando->Saida.get(), FComando->BufferSaida.data());
      FEof = false;
    }
  });
  // An empty result leaves nulls in FLinha, not the last row of an earlier run.
  if (FEof)
    FLinha.assign(FCampos.size(), TValor());
  else
    LeLinhaAtual(T);
}

void TKvDataSet::Next() {
  if (!FAtivo) throw EKvErroBanco("Cannot perform this operation on a closed dataset");
  if (FEof) return;
  // Without a cursor the one row was already read on opening, so the first Next is the end.
  if (!FComando->Cursor) {
    FEof = true;
    return;
  }
  try {
    FEof = Vigiado(*FBanco, [&] {
      return FComando->Cursor->fetchNext(FComando->StatusBusca.P(), FComando->BufferSaida.data()) !=
             IStatus::RESULT_OK;
    });
  } catch (const EKvComandoCancelado&) {
    Desfaz(*FTransacaoAberta);
    throw;
  }
  // At the end there is no new row to decode: FLinha keeps the last one, and the details are not
  // told of a change.
  if (FEof) return;
  LeLinhaAtual(*FTransacaoAberta);
  AvisaDetalhes();
}

void TKvDataSet::Close() {
  if (!FAtivo) return;
  AntesDeFechar();
  FComando->FechaCursor();
  FAtivo = false;
  FEof = true;
  // By the time CheckAutoStop runs, the cursor is closed, FAtivo is false and the dataset is off
  // the transaction's list of open ones, so a Close called back from there returns at its first
  // line.
  TKvTransaction* T = std::exchange(FTransacaoAberta, nullptr);
  T->RetiraAberto(this);
  if (std::exchange(FIniciouTransacao, false)) T->CheckAutoStop();
}

int64_t TKvDataSet::Executa() {
  // An open dataset is refused because both uses share FComando, its output buffer and FLinha.
  ValidaFechado();
  ValidaComando();
  bool Iniciou = false;
  Conecta(Iniciou);
  TKvTransaction& T = *TransacaoEmUso();
  int64_t Linhas = 0;
  try {
    if (!Prepared()) PreparaEm(T);
    AntesDeTransferir();
    TMensagemEntrada Entrada;
    TransfereParametros(T, Entrada);
    KvFb::TStatus St;
    Vigiado(*FBanco, [&] {
      FComando->Comando->execute(St.P(), T.Handle(), Entrada.Metadados, Entrada.Buffer,
                                 FComando->Saida.get(), FComando->BufferSaida.data());
      Linhas = static_cast<int64_t>(FComando->Comando->getAffectedRecords(St.P()));
    });
    // Read before the transaction may end, since an output blob needs it. The values stay in
    // FLinha, where FieldByName finds them although the dataset is not open.
    if (FComando->NumSaidas > 0) LeLinhaAtual(T);
  } catch (const EKvComandoCancelado&) {
    Desfaz(T);
    throw;
  } catch (...) {
    TerminaSeIniciou(Iniciou);
    throw;
  }
  TerminaSeIniciou(Iniciou);
  return Linhas;
}

TKvTipoComando TKvDataSet::TipoComando() {
  // Prepares when needed, so asking for the kind of a statement can connect to the database and
  // raise its errors.
  Prepare();
  switch (FComando->Tipo) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd: return TKvTipoComando::Select;
    case isc_info_sql_stmt_insert: return TKvTipoComando::Insert;
    case isc_info_sql_stmt_update: return TKvTipoComando::Update;
    case isc_info_sql_stmt_delete: return TKvTipoComando::Delete;
    case isc_info_sql_stmt_ddl:
    case isc_info_sql_stmt_set_generator: return TKvTipoComando::DDL;
    case isc_info_sql_stmt_exec_procedure: return TKvTipoComando::StoredProc;
    default: return TKvTipoComando::Outro;
  }
}

std::string TKvDataSet::PlanoComando(bool Detalhado) {
  // Unlike TipoComando this does not prepare: without a statement the plan is empty, as it is for
  // kinds other than select, update and delete.
  if (!Prepared()) return {};
  switch (FComando->Tipo) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete: break;
    default: return {};
  }
  KvFb::TStatus St;
  const char* Plano = KvFb::Chama([&] { return FComando->Comando->getPlan(St.P(), Detalhado); });
  // The text belongs to the statement, so the caller gets a copy; a null plan becomes an empty
  // string.
  return Plano ? Utf8::Apara(Plano) : std::string();
}

// The first match wins, without regard to case: of two columns named ID in a join, the second is
// not reachable by name.
int TKvDataSet::IndiceCampo(std::string_view Nome) const {
  for (size_t I = 0; I < FCampos.size(); ++I)
    if (Utf8::IguaisSemCaixa(FCampos[I].Nome, Nome)) return static_cast<int>(I);
  return -1;
}

// The pointer leads into FLinha. Next changes the value under it, and preparing again or
// Desprepara can leave it dangling, so it should not be kept across them.
const TValor* TKvDataSet::FindField(std::string_view Nome) const {
  const int I = IndiceCampo(Nome);
  return I < 0 ? nullptr : &FLinha[static_cast<size_t>(I)];
}

const TValor& TKvDataSet::FieldByName(std::string_view Nome) const {
  if (const TValor* V = FindField(Nome)) return *V;
  throw EKvErroBanco(FNome + ": Field '" + std::string(Nome) + "' not found");
}

std::vector<TKvCustomQuery*> TKvDataSet::Detalhes() const {
  std::vector<TKvCustomQuery*> R;
  // Follows the order in which the sources registered; a detail listed by two sources comes twice.
  for (const TKvDataSource* F : FFontes) R.insert(R.end(), F->Detalhes().begin(), F->Detalhes().end());
  return R;
}

void TKvDataSet::AtribuiParametrosProvedor(const TKvParams& Parametros) {
  // An empty set keeps the current parameters. The dataset is closed either way, so that the next
  // Open runs with the values now in FParams.
  if (!Parametros.Empty()) FParams = Parametros;
  Close();
}

void TKvDataSet::AvisaDetalhes() {
  // The copy keeps the loop valid if the details' reaction adds or removes a source of this
  // dataset.
  for (TKvDataSource* F : std::vector<TKvDataSource*>(FFontes)) F->MestreMudou();
}
