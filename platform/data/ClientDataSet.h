#pragma once
// The in-memory dataset of every form: records read from a provider (or made
// in memory), fields by name, the browse/edit/insert cycle, sort order,
// filter, bookmarks, nested details and the change log that becomes the delta.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/data/DataLink.h"
#include "platform/data/Delta.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"

class EReconcileError;
class IAppServer;
class TClientDataSet;
class TExpressaoFiltro;
class TField;
class TIndiceOrdem;
struct TCelula;
class TNinho;
struct TAgregado;
enum class TFieldKind : uint8_t;
struct TPacoteDados;
struct TRegistro;
struct TTabela;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsInternalCalc, dsFilter };

// Editing or inserting a row.
inline bool EmEdicao(TDataSetState E) { return E == TDataSetState::dsEdit || E == TDataSetState::dsInsert; }

// What the reconcile event does with a refused row: leave it in the change log
// (raSkip), take back its change (raCancel), accept it as saved (raMerge), or
// stop and keep the whole change log (raAbort).
enum class TReconcileAction { raSkip, raAbort, raMerge, raCancel };

using TLocateOptions = unsigned;
constexpr TLocateOptions loCaseInsensitive = 1, loPartialKey = 2;

struct TBookmark {
  std::weak_ptr<TRegistro> Registro;
};

using TDataSetNotifyEvent = std::function<void(TClientDataSet& DataSet)>;
using TFilterRecordEvent = std::function<void(TClientDataSet& DataSet, bool& Accept)>;
using TReconcileErrorEvent = std::function<void(TClientDataSet& DataSet, const EReconcileError& E,
                                                TUpdateKind UpdateKind, TReconcileAction& Action)>;

class TClientDataSet {
public:
  TClientDataSet();
  virtual ~TClientDataSet();
  TClientDataSet(const TClientDataSet&) = delete;
  TClientDataSet& operator=(const TClientDataSet&) = delete;

  // Where the records come from and where the changes go.
  IAppServer* RemoteServer = nullptr;
  std::string ProviderName;
  std::string CommandText;
  TParams Params;
  int PacketRecords = -1;     // rows per packet; -1 all at once
  bool FetchOnDemand = true;  // the next packet is read when the cursor passes the last row read
  // The columns, read from the data packet or given before CreateDataSet.
  TFieldDefs FieldDefs;

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeInsert, AfterInsert, BeforeEdit,
      AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll,
      AfterScroll, OnNewRecord;
  // Runs for each record in state dsCalcFields (calculated fields) and, when
  // the record is read or posted, in state dsInternalCalc (internal calculated fields).
  TDataSetNotifyEvent OnCalcFields;
  TFilterRecordEvent OnFilterRecord;
  TReconcileErrorEvent OnReconcileError;

  // Fields. A field made with CriaCampo stays with the dataset; when the
  // dataset opens, every column without such a field gets one of its own,
  // which lasts until it closes.
  TField& CriaCampo(std::string Nome, TFieldType Tipo, TFieldKind Kind, int Size = 0);
  // An aggregate field (read only), its type taken from its column when the dataset opens.
  TField& CriaAgregado(std::string Nome, TAgregado Agregado);
  int FieldCount() const { return static_cast<int>(FCampos.size()); }
  TField& Fields(int Indice) const { return *FCampos[static_cast<size_t>(Indice)]; }
  TField* FindField(std::string_view Nome) const;  // compared without regard to case
  TField& FieldByName(std::string_view Nome) const;
  // The values of Quantos fields of this dataset in the record read now, each
  // as its AsBCD answers it, read in place in one pass over the record.
  void LeDecimais(const TField* const* Campos, size_t Quantos, TDecimal* Valores) const;
  // Fields checked once (each of this dataset, else EDatabaseError) for a
  // walk reading them as decimals from row after row.
  class TLeituraDecimais {
  public:
    TLeituraDecimais() = default;
    size_t Quantos() const { return FCampos.size(); }

  private:
    friend class TClientDataSet;
    std::vector<const TField*> FCampos;
    bool FEmLugar = true;  // none is a nested dataset or an aggregate
  };
  TLeituraDecimais LeituraDecimais(const TField* const* Campos, size_t Quantos) const;
  // The values of the reading's fields, as the call above reads them.
  void LeDecimais(const TLeituraDecimais& Leitura, TDecimal* Valores) const;
  // Changes (to a value no dataset had before) whenever the field list does:
  // a field found by name stays this dataset's while it holds.
  uint64_t GeracaoCampos() const { return FGeracaoCampos; }

  // Makes this dataset the nested detail shown by a master's dataset field
  // (nullptr unlinks it). It opens and closes with its master; several may
  // show the same field. The master's end unlinks it, and so does the close
  // of a master whose field was made when it opened.
  void SetDataSetField(TField* Campo);
  TField* DataSetField() const { return FDataSetField; }

  // Opening and closing.
  bool Active() const { return FEstado != TDataSetState::dsInactive; }
  virtual void SetActive(bool Valor);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  void CreateDataSet();               // an empty in-memory dataset with FieldDefs' columns
  void SetData(TPacoteDados Pacote);  // opens with the packet's columns and rows
  // Every record and change of the dataset and of its details gone, all of
  // them left open with their fields; a nested dataset is emptied with its
  // master.
  void EmptyDataSet();
  int GetNextPacket();                // rows read
  TDataSetState State() const { return FEstado; }

  // Navigation.
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int Distancia);
  bool Eof() const { return FEof; }
  bool Bof() const { return FBof; }
  bool IsEmpty() const;
  int RecordCount() const;
  int RecNo() const;
  void SetRecNo(int Valor);
  // Runs Acao with the fields reading record Numero (1-based); the position,
  // Bof/Eof, scroll events and data links untouched. While a record is edited
  // or inserted the others are read as stored and the edited one with its
  // pending values. Acao only reads.
  void LeRegistro(int Numero, const std::function<void()>& Acao);
  // What tells whether record Numero (as LeRegistro counts) still holds the
  // values it held: the same record, unchanged since. The record in edit or
  // insert never holds them.
  class TMarcaRegistro {
  private:
    friend class TClientDataSet;
    std::weak_ptr<TRegistro> FRegistro;
    const TRegistro* FEndereco = nullptr;
    uint64_t FVersao = 0;
  };
  TMarcaRegistro MarcaRegistro(int Numero) const;
  bool MesmosValores(int Numero, const TMarcaRegistro& Marca) const;
  // The first record whose fields (names separated by ";") hold the values;
  // texts compared without case (loCaseInsensitive) or as prefixes (loPartialKey).
  virtual bool Locate(std::string_view KeyFields, const std::vector<TValor>& KeyValues,
                      TLocateOptions Options);
  TBookmark GetBookmark() const;
  bool BookmarkValid(const TBookmark& Bookmark) const;
  void GotoBookmark(const TBookmark& Bookmark);
  // Field names separated by ";", each followed by ":D" to sort it descending.
  const std::string& IndexFieldNames() const { return FIndexFieldNames; }
  void SetIndexFieldNames(std::string Valor);
  const std::string& Filter() const { return FFilter; }
  void SetFilter(std::string Valor);
  bool Filtered() const { return FFiltered; }
  void SetFiltered(bool Valor);

  // Editing. A change in a nested detail puts its master in edit first and
  // counts as a change of the master's record: the master's Post keeps it,
  // its Cancel takes it back. A detail's Cancel takes back its record's
  // details' changes only, not what the rest of the nest changed meanwhile.
  void Insert();
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  void CheckBrowseMode();  // posts a changed record, cancels an untouched one

  // The change log, kept for the whole nest (master and details): each record
  // keeps its update status and the values it was read with.
  TUpdateStatus UpdateStatus() const;
  int ChangeCount() const;  // changed records of this dataset and its details
  // Sends the changes through the provider; answers the errors. Rows refused
  // go to OnReconcileError and stay in the log; the others leave it, unless
  // more than MaxErrors (-1: no limit) failed, which keeps the whole log.
  virtual int ApplyUpdates(int MaxErrors);
  void CancelUpdates();
  // From RetemGravacoes on, what the applies take off the change log of this
  // dataset's nest can be put back: RestauraGravacoes (a transaction rolled
  // back after them) brings back the log as it was before the first of them,
  // LiberaGravacoes (committed) lets them go. Either ends the retention.
  void RetemGravacoes();
  void LiberaGravacoes();
  void RestauraGravacoes();
  void RevertRecord();
  int SavePoint() const;
  void SetSavePoint(int Valor);  // undoes every change made since that save point
  // Undoes, of the changes made since that save point, only those of this
  // dataset's records (under every record of its master) and of their nested
  // details' records, their pending edits cancelled; the changes of the
  // master and of the other details stay, whenever they were made. On a
  // master, what SetSavePoint does.
  void DesfazProprias(int Valor);
  TValor DataRequest(const TValor& Data);
  void Execute();

  // Rebuilds Destino's columns from this dataset's (unless it already has as
  // many fields; nested ones left out), creates it and appends every record
  // (but the current one when IncluiAtual is false), copying the values of
  // same-named fields. Refuses a dataset that reads its rows in packets.
  void CopiaDadosPara(TClientDataSet& Destino, bool IncluiAtual);

  // Data-aware controls.
  void DisableControls() { ++FDesabilitados; }
  void EnableControls();
  bool ControlsDisabled() const { return FDesabilitados > 0; }
  void AdicionaDataLink(TDataLink& Link);
  void RemoveDataLink(TDataLink& Link);

protected:
  // Handed to the data links; a detail receives deParentScroll when its master moves.
  virtual void DataEvent(TDataEvent Evento, TField* Campo);

private:
  friend class TField;
  enum class TOrigem { Provedor, Pacote, Memoria };

  void Abre(TOrigem Origem, TPacoteDados* Pacote);
  void Fecha();
  void CriaCampos();
  void CarregaLinhas(TPacoteDados& Pacote);
  void PreparaRegistros(size_t Desde);
  void ConstroiFiltroEIndice();
  // After a change of the order or the filter; Desfaz takes the change back when they do not build.
  void ReconstroiVisao(const std::function<void()>& Desfaz, bool ManterPosicao);
  void VerificaAtivo() const;
  void VerificaNaoVazio() const;

  TRegistro* Atual() const;
  const TRegistro* RegistroGuardado(int Numero) const;
  std::vector<TValor>* ValoresAtivos() const;
  TValor LeCampo(const TField& Campo) const;
  // The same value as the record keeps it, without a copy of its text; a
  // nested dataset or aggregate field's is null.
  TCelula CelulaCampo(const TField& Campo) const;
  TValor LeCampoOriginal(const TField& Campo) const;
  void GravaCampo(TField& Campo, const TValor& Valor);
  bool TemCamposCalculados() const;
  bool TemCamposInternos() const;
  // Runs Acao in that state with the field values read from and written to Valores.
  void ComValoresTemporarios(TDataSetState Estado, std::vector<TValor>& Valores,
                             const std::function<void()>& Acao);
  void Calcula(std::vector<TValor>& Valores, TDataSetState Estado);
  void CalculaAtual();
  void CalculaLookups(std::vector<TValor>& Valores);
  void AvisaCalculados();
  void PreparaAgregados();
  TValor ValorAgregado(const TField& Campo) const;
  // The aggregate fields over a nested field changed with its rows.
  void AvisaAgregados();
  int Procura(const std::vector<TField*>& Campos, const std::vector<TValor>& Valores,
              TLocateOptions Opcoes) const;

  bool PassaFiltro(TRegistro& Registro);
  bool AceitaNoEventoDeFiltro(TRegistro& Registro);
  void Ressincroniza(bool ManterPosicao);
  void RessincronizaNinho();
  void SincronizaComMestre();
  std::shared_ptr<TTabela> TabelaDetalhe(int Aninhado);
  void VaiPara(int Posicao);
  void Rola(int Posicao, bool Bof, bool Eof);
  bool LeProximoPacote();
  void LeTodosPacotes();
  void IniciaInclusao(bool NoFim);
  void VerificaEstadoDoMestre();
  void MarcaMestreAlterado();
  void CancelaEdicoes();
  // The records a table holds in the journal since Desde but no longer in
  // itself (taken out of it meanwhile), and the one being inserted into it.
  std::unordered_map<const TTabela*, std::vector<const TRegistro*>> RegistrosForaDasTabelas(int Desde) const;
  // This dataset's tables (its nested column's under every record of its
  // master's) and every table under their records.
  std::unordered_set<const TTabela*> AlcanceProprio(int Desde) const;
  // The tables of Registro's nested details and every table under their records.
  std::unordered_set<const TTabela*> AlcanceDoRegistro(const TRegistro& Registro, int Desde) const;
  int Reconcilia(const std::vector<TErroAplicacao>& Erros, int MaxErrors);
  void Avisa(TDataEvent Evento, TField* Campo = nullptr);
  void AvisaDetalhes();
  void Dispara(const TDataSetNotifyEvent& Evento);

  TDataSetState FEstado = TDataSetState::dsInactive;
  std::vector<std::unique_ptr<TField>> FCampos;
  // The fields by name without regard to case, the first of a name kept, and
  // whether any is calculated or a lookup; made on first use after FCampos changes.
  struct THashNomeCampo {
    size_t operator()(std::string_view Nome) const;
  };
  struct TIgualNomeCampo {
    bool operator()(std::string_view A, std::string_view B) const;
  };
  mutable std::unordered_map<std::string_view, TField*, THashNomeCampo, TIgualNomeCampo> FCamposPorNome;
  mutable bool FTemCalculados = false;
  mutable bool FIndiceCamposValido = false;
  void IndexaCampos() const;
  uint64_t FGeracaoCampos;
  void CamposMudaram();
  size_t FSlots = 0;
  std::shared_ptr<TNinho> FNinho;
  std::shared_ptr<TTabela> FTabela;
  std::vector<TRegistro*> FVisao;  // the records shown, in order
  int FPos = -1;
  bool FEof = true, FBof = true;
  bool FFimDosDados = true;
  TOrigem FOrigem = TOrigem::Memoria;

  std::vector<TValor> FBuffer;  // the record being edited or inserted
  std::shared_ptr<TRegistro> FNovo;
  int FPosicaoInclusao = 0;
  bool FIncluiNoFim = false;
  bool FModified = false;
  int FMarcaEdicao = 0;
  std::vector<TValor>* FValoresTemporarios = nullptr;  // while calculating or filtering one record

  std::string FIndexFieldNames;
  std::unique_ptr<TIndiceOrdem> FIndice;
  std::string FFilter;
  bool FFiltered = false;
  std::unique_ptr<TExpressaoFiltro> FExpressao;

  TField* FDataSetField = nullptr;
  std::vector<TClientDataSet*> FDetalhes;  // linked to its fields, in linking order; kept by SetDataSetField
  std::vector<TDataLink*> FLinks;
  int FDesabilitados = 0;
};

// Datasets' controls off for the guard's life, back on (each shown its data
// once) when it ends, in the order given: a master before its details, so
// that each detail is shown once.
class TControlesDesligados {
public:
  explicit TControlesDesligados(TClientDataSet& D) : TControlesDesligados({&D}) {}
  explicit TControlesDesligados(std::vector<TClientDataSet*> Conjuntos) : FConjuntos(std::move(Conjuntos)) {
    for (TClientDataSet* D : FConjuntos) D->DisableControls();
  }
  ~TControlesDesligados() {
    for (TClientDataSet* D : FConjuntos) D->EnableControls();
  }
  TControlesDesligados(const TControlesDesligados&) = delete;
  TControlesDesligados& operator=(const TControlesDesligados&) = delete;

private:
  std::vector<TClientDataSet*> FConjuntos;
};
