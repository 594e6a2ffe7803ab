#pragma once
// The base of queries and stored procedures: one statement on a database,
// run in a transaction, read forward one row at a time. The current row is
// a list of typed values, one per field.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"
#include "platform/db/Params.h"

class TKvCustomQuery;
class TKvDataBase;
class TKvTransaction;
class TKvDataSource;
class TRemoteDataModule;

// A field of the result: its name as the database reports it (upper case
// for table columns), its type, its size in characters (text), the decimals
// and digits of exact numbers (ftBCD, any scale up to 18), whether the
// column is declared not null, and the table column it comes from (empty
// for expressions).
struct TKvCampo {
  std::string Nome;
  TFieldType Tipo = TFieldType::ftUnknown;
  int Tamanho = 0;
  int Escala = 0;
  int Precisao = 0;
  bool Obrigatorio = false;
  std::string Tabela;
  std::string Coluna;
};

// The kinds of statement, as a provider asks for them.
enum class TKvTipoComando { Select, Insert, Update, Delete, DDL, StoredProc, Outro };

class TKvDataSet {
public:
  explicit TKvDataSet(std::string Nome = {});
  virtual ~TKvDataSet();
  TKvDataSet(const TKvDataSet&) = delete;
  TKvDataSet& operator=(const TKvDataSet&) = delete;

  const std::string& Name() const { return FNome; }
  // The module that owns the dataset, when one does.
  TRemoteDataModule* Owner() const { return FDono; }
  void SetOwner(TRemoteDataModule* Dono) { FDono = Dono; }
  TKvDataBase* Database() const { return FBanco; }
  void SetDatabase(TKvDataBase* Banco);
  // The transaction named for the dataset; without one, the database's
  // default transaction is used.
  TKvTransaction* Transaction() const { return FTransacao; }
  void SetTransaction(TKvTransaction* Transacao);
  TKvTransaction* TransacaoEmUso() const;

  TKvParams& Params() { return FParams; }
  const TKvParams& Params() const { return FParams; }
  // What a provider asks of the dataset: a non-empty list replaces the
  // parameters (names, types and values, in its order); then it closes.
  virtual void AtribuiParametrosProvedor(const TKvParams& Parametros);

  // Opening connects the database and starts the transaction when needed;
  // the dataset is then on its first row (Eof when there is none). When the
  // dataset started the transaction, closing it takes the transaction's
  // auto-stop action once no other dataset is open in it.
  void Open();
  // Opens as Open does, for a read whose transaction ends with it before
  // anything else runs in it: a transaction it starts begins as
  // TKvTransaction::IniciaLeitura does, and a select that writes, refused
  // by a read-only snapshot, runs again in one begun as its options say.
  void AbreInstantaneo();
  void Close();
  bool Active() const { return FAtivo; }
  bool Eof() const { return FEof; }
  void Next();

  void Prepare();
  bool Prepared() const;
  // Up to Quantos statements prepared before a change of text are kept, by
  // their text, and taken again when the text comes back (0: none kept).
  void GuardaPreparados(size_t Quantos);
  TKvTipoComando TipoComando();  // prepares when needed

  // The fields, known once prepared, and the values of the current row.
  const std::vector<TKvCampo>& Fields() const { return FCampos; }
  const std::vector<TValor>& Valores() const { return FLinha; }
  int IndiceCampo(std::string_view Nome) const;  // -1 when there is no such field
  const TValor* FindField(std::string_view Nome) const;
  // Raises EKvErroBanco "<dataset>: Field '<name>' not found".
  const TValor& FieldByName(std::string_view Nome) const;

  // The queries linked to this dataset as their master, through data
  // sources, in the order they were linked.
  std::vector<TKvCustomQuery*> Detalhes() const;

  // Internal to the layer.
  // Connects and starts the transaction in use when it is not active;
  // answers whether it started it.
  bool IniciaTransacao();
  // Ends the transaction IniciaTransacao started (Iniciou) as Open's own
  // would: when the dataset is open in it, at its closing; at once otherwise.
  void TerminaComODataSet(bool Iniciou);
  void Desprepara();
  // Unprepared for a new text: the statement kept when GuardaPreparados asks.
  void DespreparaGuardando();
  void EsqueceBanco();
  void RegistraFonte(TKvDataSource* Fonte);
  void RetiraFonte(TKvDataSource* Fonte);

protected:
  // The statement text with its parameters written as "?".
  virtual std::string TextoComando() const = 0;
  // Checks before the statement is prepared.
  virtual void ValidaComando() {}
  // Before the parameters are bound (a detail takes its master's values).
  virtual void AntesDeTransferir() {}
  // The parameters bound to the statement, in order.
  virtual std::vector<const TKvParam*> ParametrosEntrada() const;
  virtual void AposAbrir() {}
  virtual void AntesDeFechar() {}

  // Runs a statement that returns no cursor, in the same steps as Open; its
  // output values (a procedure's) become the current row. Answers the rows
  // the statement changed.
  int64_t Executa();
  // Empty when not prepared or not a plan's kind; Detalhado: each stream's
  // access as the engine details it.
  std::string PlanoComando(bool Detalhado = false);
  void ValidaFechado() const;

private:
  struct TComando;
  struct TMensagemEntrada;
  void TransfereParametros(TKvTransaction& Transacao, TMensagemEntrada& Mensagem);
  // Instantaneo (a read's): the transaction begins as TKvTransaction::IniciaLeitura
  // does, and says whether it took the read-only snapshot.
  void Conecta(bool& Iniciou, bool* Instantaneo = nullptr);
  void Abre(bool PedeInstantaneo);
  // Runs the statement in T and reads its first row.
  void AbreCursor(TKvTransaction& T);
  void PreparaEm(TKvTransaction& Transacao);
  void LeLinhaAtual(TKvTransaction& Transacao);
  void TerminaSeIniciou(bool Iniciou);
  void AvisaDetalhes();

  std::string FNome;
  TRemoteDataModule* FDono = nullptr;
  TKvDataBase* FBanco = nullptr;
  TKvTransaction* FTransacao = nullptr;
  TKvParams FParams;
  std::vector<TKvCampo> FCampos;
  std::vector<TValor> FLinha;
  std::vector<TKvDataSource*> FFontes;
  std::unique_ptr<TComando> FComando;
  struct TPreparado;
  std::vector<TPreparado> FPreparados;  // the most recent last
  size_t FGuardaPreparados = 0;
  TKvTransaction* FTransacaoAberta = nullptr;  // where the open cursor runs
  bool FAtivo = false;
  bool FEof = true;
  bool FIniciouTransacao = false;
};
