#include "platform/db/DataSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Erros.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/db/DataBase.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Firebird.h"
#include "platform/db/Transaction.h"

using namespace Firebird;

namespace {

struct Libera {
  void operator()(IReferenceCounted* Objeto) const { Objeto->release(); }
};
template <class T>
using TRef = std::unique_ptr<T, Libera>;

constexpr unsigned CharsetNone = 0, CharsetOctets = 1, CharsetUtf8 = 4;
// 17/11/1858, day 0 of the database's dates, is day -15018 of TDateTime.
constexpr int DiaZeroBanco = 15018;
constexpr double FracoesPorDia = 864000000.0;  // the database's time unit is 1/10000 s

int BytesPorCaractere(unsigned Charset) {
  switch (Charset) {
    case CharsetUtf8: return 4;
    case 3: return 3;  // UNICODE_FSS
    default: return 1;
  }
}

TFieldType TipoExato(int Escala, TFieldType Inteiro) {
  if (Escala == 0) return Inteiro;
  return Escala <= 4 ? TFieldType::ftBCD : TFieldType::ftFMTBcd;
}

TFieldType TipoDoCampo(unsigned Tipo, int SubTipo, int Escala, unsigned Charset) {
  switch (Tipo) {
    case SQL_TEXT: return Charset == CharsetOctets ? TFieldType::ftBytes : TFieldType::ftFixedChar;
    case SQL_VARYING: return Charset == CharsetOctets ? TFieldType::ftBytes : TFieldType::ftString;
    case SQL_SHORT: return TipoExato(Escala, TFieldType::ftSmallint);
    case SQL_LONG: return TipoExato(Escala, TFieldType::ftInteger);
    case SQL_INT64: return TipoExato(Escala, TFieldType::ftLargeint);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TFieldType::ftFloat;
    case SQL_TYPE_DATE: return TFieldType::ftDate;
    case SQL_TYPE_TIME: return TFieldType::ftTime;
    case SQL_TIMESTAMP: return TFieldType::ftDateTime;
    case SQL_BLOB: return SubTipo == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
    case SQL_BOOLEAN: return TFieldType::ftBoolean;
    default: return TFieldType::ftUnknown;
  }
}

TKvValor Escalado(int64_t Unidades, int Escala) {
  if (Escala > 4) return TKvValor::Decimal({Unidades, Escala});
  __int128 Valor = Unidades;
  for (int I = Escala; I < 4; ++I) Valor *= 10;
  if (Valor > INT64_MAX || Valor < INT64_MIN) throw EOverflow("Valor fora do limite de moeda.");
  return TKvValor::Moeda(Currency::DeUnidades(static_cast<int64_t>(Valor)));
}

TDateTime DeData(ISC_DATE Data) { return static_cast<TDateTime>(Data) - DiaZeroBanco; }
double DeHora(ISC_TIME Hora) { return Hora / FracoesPorDia; }

// A TDateTime before 30/12/1899 keeps its time of day as a positive fraction.
void ParaBanco(TDateTime Valor, ISC_DATE& Data, ISC_TIME& Hora) {
  double Dias = std::trunc(Valor);
  double Fracao = std::round(std::fabs(Valor - Dias) * FracoesPorDia);
  if (Fracao >= FracoesPorDia) {
    Fracao -= FracoesPorDia;
    Dias += Valor < 0 ? -1 : 1;
  }
  Data = static_cast<ISC_DATE>(Dias) + DiaZeroBanco;
  Hora = static_cast<ISC_TIME>(Fracao);
}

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
    if (R == IStatus::RESULT_NO_DATA) break;
    Conteudo.append(Pedaco, Lidos);
  }
  Blob->close(St.P());
  Blob.release();
  return Conteudo;
}

ISC_QUAD GravaBlob(IAttachment* Anexo, ITransaction* Transacao, std::string_view Conteudo) {
  KvFb::TStatus St;
  ISC_QUAD Id{};
  TRef<IBlob> Blob(Anexo->createBlob(St.P(), Transacao, &Id, 0, nullptr));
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
  const auto Tamanho = static_cast<ISC_USHORT>(Texto.size());
  E.Dados.assign(reinterpret_cast<const char*>(&Tamanho), sizeof Tamanho);
  E.Dados.append(Texto);
  E.Nulo = false;
  return E;
}

}  // namespace

struct TKvDataSet::TComando {
  TRef<IStatement> Comando;
  TRef<IMessageMetadata> Saida;
  std::vector<unsigned char> BufferSaida;
  TRef<IResultSet> Cursor;
  unsigned Tipo = 0;
  unsigned NumSaidas = 0;
  bool TemCursor = false;

  void FechaCursor() {
    if (!Cursor) return;
    try {
      KvFb::TStatus St;
      KvFb::Chama([&] { Cursor->close(St.P()); });
      Cursor.release();
    } catch (const EKvErroBanco& Erro) {
      RegistraLog(std::string("Erro ao fechar cursor: ") + Erro.what());
      Cursor.reset();
    }
  }
  ~TComando() { FechaCursor(); }
};

TKvDataSet::TKvDataSet(std::string Nome) : FNome(std::move(Nome)) {}

TKvDataSet::~TKvDataSet() {
  try {
    Close();
  } catch (const EKvErroBanco& Erro) {
    RegistraLog(FNome + ": " + Erro.what());
  }
  FComando.reset();
  for (TKvDataSource* F : std::vector<TKvDataSource*>(FFontes)) F->SetDataSet(nullptr);
  if (FTransacao) FTransacao->RetiraUsuario(this);
  if (FBanco) FBanco->RetiraDataSet(this);
}

void TKvDataSet::SetDatabase(TKvDataBase* Banco) {
  if (Banco == FBanco) return;
  Desprepara();
  if (FBanco) FBanco->RetiraDataSet(this);
  FBanco = Banco;
  if (FBanco) FBanco->RegistraDataSet(this);
}

void TKvDataSet::SetTransaction(TKvTransaction* Transacao) {
  if (Transacao == FTransacao) return;
  Close();
  if (FTransacao) FTransacao->RetiraUsuario(this);
  FTransacao = Transacao;
  if (FTransacao) FTransacao->RegistraUsuario(this);
}

TKvTransaction* TKvDataSet::TransacaoEmUso() const {
  if (FTransacao) return FTransacao;
  return FBanco ? FBanco->DefaultTransaction() : nullptr;
}

bool TKvDataSet::Prepared() const { return FComando != nullptr; }

void TKvDataSet::Desprepara() {
  Close();
  FComando.reset();
  FCampos.clear();
  FLinha.clear();
}

void TKvDataSet::EsqueceBanco() {
  FAtivo = false;
  FComando.reset();
  FBanco = nullptr;
}

void TKvDataSet::RegistraFonte(TKvDataSource* Fonte) { FFontes.push_back(Fonte); }
void TKvDataSet::RetiraFonte(TKvDataSource* Fonte) { std::erase(FFontes, Fonte); }

void TKvDataSet::ValidaFechado() const {
  if (FAtivo) throw EKvErroBanco("Cannot perform this operation on an open dataset");
}

void TKvDataSet::Conecta(bool& Iniciou) {
  if (!FBanco) throw EKvErroBanco("Database not assigned");
  TKvTransaction* T = TransacaoEmUso();
  if (!T) throw EKvErroBanco("Transaction not assigned");
  if (!T->DefaultDatabase())
    T->SetDefaultDatabase(FBanco);
  else if (T->DefaultDatabase() != FBanco)
    throw EKvErroBanco(FNome + ": a transação " + T->Name() + " é de outro banco de dados");
  FBanco->Open();
  if (!T->InTransaction()) {
    T->StartTransaction();
    Iniciou = true;
  }
}

void TKvDataSet::TerminaSeIniciou(bool Iniciou) {
  if (Iniciou) TransacaoEmUso()->CheckAutoStop();
}

void TKvDataSet::PreparaEm(TKvTransaction& Transacao) {
  const std::string Texto = TextoComando();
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
      TKvCampo Campo;
      Campo.Nome = C->Saida->getAlias(St.P(), I);
      Campo.Tabela = C->Saida->getRelation(St.P(), I);
      Campo.Coluna = C->Saida->getField(St.P(), I);
      if (Campo.Nome.empty()) Campo.Nome = Campo.Coluna;
      const unsigned Tipo = C->Saida->getType(St.P(), I) & ~1u;
      const unsigned Charset = C->Saida->getCharSet(St.P(), I);
      Campo.Escala = -C->Saida->getScale(St.P(), I);
      Campo.Tipo = TipoDoCampo(Tipo, C->Saida->getSubType(St.P(), I), Campo.Escala, Charset);
      const unsigned Tamanho = C->Saida->getLength(St.P(), I);
      if (Tipo == SQL_TEXT || Tipo == SQL_VARYING)
        Campo.Tamanho = static_cast<int>(Tamanho) / BytesPorCaractere(Charset);
      Campo.Obrigatorio = !C->Saida->isNullable(St.P(), I);
      Campo.SomenteLeitura = Campo.Tabela.empty();
      Campos.push_back(std::move(Campo));
    }
  });
  FComando = std::move(C);
  FCampos = std::move(Campos);
  FLinha.clear();
  for (const TKvCampo& Campo : FCampos) FLinha.push_back(TKvValor::Nulo(Campo.Tipo));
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
  TerminaSeIniciou(Iniciou);
}

std::vector<const TKvParam*> TKvDataSet::ParametrosEntrada() const {
  std::vector<const TKvParam*> R;
  for (const TKvParam& P : FParams) R.push_back(&P);
  return R;
}

struct TKvDataSet::TMensagemEntrada {
  TRef<IMessageMetadata> Metadados;
  std::vector<unsigned char> Buffer;
};

namespace {

TEntradaValor ValorDeEntrada(const TKvParam& P, unsigned TipoAlvo, int SubTipoAlvo, unsigned CharsetAlvo,
                             IAttachment* Anexo, ITransaction* Transacao) {
  const TKvValor& V = P.Value();
  switch (V.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
      return TextoOuBlob(V.AsString(), CharsetUtf8, TipoAlvo, SubTipoAlvo, CharsetAlvo, Anexo, Transacao,
                         P.Name());
    case TFieldType::ftBytes:
    case TFieldType::ftBlob: {
      const TBytes& B = V.AsBytes();
      return TextoOuBlob(std::string_view(reinterpret_cast<const char*>(B.data()), B.size()), CharsetOctets,
                         TipoAlvo, SubTipoAlvo, CharsetAlvo, Anexo, Transacao, P.Name());
    }
    case TFieldType::ftSmallint: return Numero(SQL_SHORT, static_cast<ISC_SHORT>(V.AsInteger()));
    case TFieldType::ftInteger: return Numero(SQL_LONG, static_cast<ISC_LONG>(V.AsInteger()));
    case TFieldType::ftLargeint: return Numero(SQL_INT64, static_cast<ISC_INT64>(V.AsLargeInt()));
    case TFieldType::ftBoolean: return Numero(SQL_BOOLEAN, static_cast<FB_BOOLEAN>(V.AsBoolean() ? 1 : 0));
    case TFieldType::ftFloat: return Numero(SQL_DOUBLE, V.AsFloat());
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return Numero(SQL_INT64, static_cast<ISC_INT64>(V.AsCurrency().Unidades()), -4);
    case TFieldType::ftFMTBcd: {
      const TDecimal D = V.AsDecimal();
      return Numero(SQL_INT64, static_cast<ISC_INT64>(D.Unidades), -D.Escala);
    }
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: {
      ISC_TIMESTAMP Momento;
      ParaBanco(V.AsDateTime(), Momento.timestamp_date, Momento.timestamp_time);
      if (V.DataType() == TFieldType::ftDate) return Numero(SQL_TYPE_DATE, Momento.timestamp_date);
      if (V.DataType() == TFieldType::ftTime) return Numero(SQL_TYPE_TIME, Momento.timestamp_time);
      return Numero(SQL_TIMESTAMP, Momento);
    }
    default:
      throw EKvErroBanco(std::string("IBQuery - ") + NomeTipoCampo(V.DataType()));
  }
}

}  // namespace

void TKvDataSet::TransfereParametros(TKvTransaction& Transacao, TMensagemEntrada& Mensagem) {
  const std::vector<const TKvParam*> Params = ParametrosEntrada();
  IAttachment* Anexo = FBanco->Anexo();
  KvFb::TStatus St;
  KvFb::Chama([&] {
    TRef<IMessageMetadata> Alvo(FComando->Comando->getInputMetadata(St.P()));
    const unsigned N = Alvo->getCount(St.P());
    if (N == 0) return;
    std::vector<TEntradaValor> Valores(N);
    TRef<IMetadataBuilder> Construtor(Alvo->getBuilder(St.P()));
    for (unsigned I = 0; I < N; ++I) {
      const unsigned TipoAlvo = Alvo->getType(St.P(), I) & ~1u;
      const TKvParam* P = I < Params.size() ? Params[I] : nullptr;
      if (P && !P->IsNull())
        Valores[I] = ValorDeEntrada(*P, TipoAlvo, Alvo->getSubType(St.P(), I), Alvo->getCharSet(St.P(), I),
                                    Anexo, Transacao.Handle());
      TEntradaValor& E = Valores[I];
      if (E.Nulo) {
        Construtor->setType(St.P(), I, Alvo->getType(St.P(), I) | 1);
        continue;
      }
      Construtor->setType(St.P(), I, E.Tipo | 1);
      Construtor->setSubType(St.P(), I, E.SubTipo);
      Construtor->setCharSet(St.P(), I, E.Charset);
      Construtor->setScale(St.P(), I, E.Escala);
      const size_t Tamanho = E.Tipo == SQL_VARYING ? E.Dados.size() - sizeof(ISC_USHORT) : E.Dados.size();
      Construtor->setLength(St.P(), I, static_cast<unsigned>(std::max<size_t>(Tamanho, 1)));
    }
    Mensagem.Metadados.reset(Construtor->getMetadata(St.P()));
    Mensagem.Buffer.assign(Mensagem.Metadados->getMessageLength(St.P()), 0);
    for (unsigned I = 0; I < N; ++I) {
      unsigned char* Base = Mensagem.Buffer.data();
      const ISC_SHORT Nulo = Valores[I].Nulo ? -1 : 0;
      std::memcpy(Base + Mensagem.Metadados->getNullOffset(St.P(), I), &Nulo, sizeof Nulo);
      if (!Valores[I].Nulo)
        std::memcpy(Base + Mensagem.Metadados->getOffset(St.P(), I), Valores[I].Dados.data(),
                    Valores[I].Dados.size());
    }
  });
}

void TKvDataSet::LeLinhaAtual(TKvTransaction& Transacao) {
  IAttachment* Anexo = FBanco->Anexo();
  KvFb::TStatus St;
  KvFb::Chama([&] {
    IMessageMetadata* M = FComando->Saida.get();
    const unsigned char* Base = FComando->BufferSaida.data();
    for (unsigned I = 0; I < FComando->NumSaidas; ++I) {
      const TKvCampo& Campo = FCampos[I];
      TKvValor& Valor = FLinha[I];
      if (Le<ISC_SHORT>(Base + M->getNullOffset(St.P(), I)) != 0) {
        Valor = TKvValor::Nulo(Campo.Tipo);
        continue;
      }
      const unsigned char* Dado = Base + M->getOffset(St.P(), I);
      const unsigned Tipo = M->getType(St.P(), I) & ~1u;
      const unsigned Charset = M->getCharSet(St.P(), I);
      std::string Texto;
      switch (Tipo) {
        case SQL_TEXT:
          Texto.assign(reinterpret_cast<const char*>(Dado), M->getLength(St.P(), I));
          // A char(n) of a multi-byte character set comes padded to its bytes.
          if (Charset != CharsetOctets && Charset != CharsetNone) Texto = Utf8::Copia(Texto, 0, Campo.Tamanho);
          break;
        case SQL_VARYING:
          Texto.assign(reinterpret_cast<const char*>(Dado) + sizeof(ISC_USHORT), Le<ISC_USHORT>(Dado));
          break;
        case SQL_BLOB:
          Texto = LeBlob(Anexo, Transacao.Handle(), Le<ISC_QUAD>(Dado));
          break;
      }
      switch (Campo.Tipo) {
        case TFieldType::ftFixedChar:
        case TFieldType::ftString:
        case TFieldType::ftMemo: Valor = TKvValor::Texto(std::move(Texto), Campo.Tipo); break;
        case TFieldType::ftBytes:
        case TFieldType::ftBlob: Valor = TKvValor::Bytes(TBytes(Texto.begin(), Texto.end()), Campo.Tipo); break;
        case TFieldType::ftSmallint: Valor = TKvValor::Pequeno(Le<ISC_SHORT>(Dado)); break;
        case TFieldType::ftInteger: Valor = TKvValor::Inteiro(Le<ISC_LONG>(Dado)); break;
        case TFieldType::ftLargeint: Valor = TKvValor::Inteiro64(Le<ISC_INT64>(Dado)); break;
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd: {
          const int64_t Unidades = Tipo == SQL_SHORT  ? Le<ISC_SHORT>(Dado)
                                   : Tipo == SQL_LONG ? Le<ISC_LONG>(Dado)
                                                      : Le<ISC_INT64>(Dado);
          Valor = Escalado(Unidades, Campo.Escala);
          break;
        }
        case TFieldType::ftFloat:
          Valor = TKvValor::Real(Tipo == SQL_FLOAT ? Le<float>(Dado) : Le<double>(Dado));
          break;
        case TFieldType::ftDate: Valor = TKvValor::Data(DeData(Le<ISC_DATE>(Dado))); break;
        case TFieldType::ftTime: Valor = TKvValor::Hora(DeHora(Le<ISC_TIME>(Dado))); break;
        case TFieldType::ftDateTime: {
          const auto Momento = Le<ISC_TIMESTAMP>(Dado);
          const TDateTime Dia = DeData(Momento.timestamp_date);
          const double Hora = DeHora(Momento.timestamp_time);
          Valor = TKvValor::DataHora(Dia < 0 ? Dia - Hora : Dia + Hora);
          break;
        }
        case TFieldType::ftBoolean: Valor = TKvValor::Logico(Le<FB_BOOLEAN>(Dado) != 0); break;
        default: Valor = TKvValor::Nulo(Campo.Tipo); break;
      }
    }
  });
}

void TKvDataSet::Open() {
  if (FAtivo) return;
  ValidaComando();
  bool Iniciou = false;
  Conecta(Iniciou);
  TKvTransaction& T = *TransacaoEmUso();
  try {
    if (!Prepared()) PreparaEm(T);
    if (!FComando->TemCursor && FComando->NumSaidas == 0)
      throw EKvErroBanco("CommandText does not return a result set");
    AntesDeTransferir();
    TMensagemEntrada Entrada;
    TransfereParametros(T, Entrada);
    KvFb::TStatus St;
    KvFb::Chama([&] {
      if (FComando->TemCursor) {
        FComando->Cursor.reset(FComando->Comando->openCursor(St.P(), T.Handle(), Entrada.Metadados.get(),
                                                             Entrada.Buffer.data(), FComando->Saida.get(), 0));
        FEof = FComando->Cursor->fetchNext(St.P(), FComando->BufferSaida.data()) != IStatus::RESULT_OK;
      } else {
        FComando->Comando->execute(St.P(), T.Handle(), Entrada.Metadados.get(), Entrada.Buffer.data(),
                                   FComando->Saida.get(), FComando->BufferSaida.data());
        FEof = false;
      }
    });
    if (FEof)
      for (size_t I = 0; I < FCampos.size(); ++I) FLinha[I] = TKvValor::Nulo(FCampos[I].Tipo);
    else
      LeLinhaAtual(T);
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

void TKvDataSet::Next() {
  if (!FAtivo) throw EKvErroBanco("Cannot perform this operation on a closed dataset");
  if (FEof) return;
  if (!FComando->Cursor) {
    FEof = true;
    return;
  }
  KvFb::TStatus St;
  FEof = KvFb::Chama([&] {
    return FComando->Cursor->fetchNext(St.P(), FComando->BufferSaida.data()) != IStatus::RESULT_OK;
  });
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
  TKvTransaction* T = std::exchange(FTransacaoAberta, nullptr);
  T->RetiraAberto(this);
  if (std::exchange(FIniciouTransacao, false)) T->CheckAutoStop();
}

int64_t TKvDataSet::Executa() {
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
    KvFb::Chama([&] {
      FComando->Comando->execute(St.P(), T.Handle(), Entrada.Metadados.get(), Entrada.Buffer.data(),
                                 FComando->Saida.get(), FComando->BufferSaida.data());
      Linhas = static_cast<int64_t>(FComando->Comando->getAffectedRecords(St.P()));
    });
    if (FComando->NumSaidas > 0) LeLinhaAtual(T);
  } catch (...) {
    TerminaSeIniciou(Iniciou);
    throw;
  }
  TerminaSeIniciou(Iniciou);
  return Linhas;
}

TKvTipoComando TKvDataSet::TipoComando() {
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

std::string TKvDataSet::PlanoComando() {
  if (!Prepared()) return {};
  switch (FComando->Tipo) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete: break;
    default: return {};
  }
  KvFb::TStatus St;
  const char* Plano = KvFb::Chama([&] { return FComando->Comando->getPlan(St.P(), false); });
  return Plano ? Utf8::Apara(Plano) : std::string();
}

int TKvDataSet::IndiceCampo(std::string_view Nome) const {
  for (size_t I = 0; I < FCampos.size(); ++I)
    if (Utf8::IguaisSemCaixa(FCampos[I].Nome, Nome)) return static_cast<int>(I);
  return -1;
}

const TKvValor* TKvDataSet::FindField(std::string_view Nome) const {
  const int I = IndiceCampo(Nome);
  return I < 0 ? nullptr : &FLinha[static_cast<size_t>(I)];
}

const TKvValor& TKvDataSet::FieldByName(std::string_view Nome) const {
  if (const TKvValor* V = FindField(Nome)) return *V;
  throw EKvErroBanco(FNome + ": Field '" + std::string(Nome) + "' not found");
}

void TKvDataSet::AvisaDetalhes() {
  for (TKvDataSource* F : std::vector<TKvDataSource*>(FFontes)) F->MestreMudou();
}
