/*
 * Holds a dataset in memory as a navigable, editable view over record tables that a master and its
 * nested details share through FNinho. Abre fills FTabela from a provider, a packet or the
 * master's record, and Ressincroniza derives FVisao, the filtered and ordered list in which FPos
 * marks the current row. Edits wait in FBuffer until Post hands them to the nest, whose log,
 * Diario, lets Cancel and the save points take changes back. ApplyUpdates sends the pending
 * changes from the nest's root and reconciles refused rows. FEstado decides which values a field
 * reads or writes, and Avisa tells details before data links.
 */
#include "platform/data/ClientDataSet.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "platform/base/Texto.h"
#include "platform/data/AppServer.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Conversao.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Filtro.h"
#include "platform/data/IndiceOrdem.h"
#include "platform/data/LeituraLote.h"
#include "platform/data/Ninho.h"
#include "platform/data/PacoteDados.h"
#include "platform/data/Registro.h"

namespace {

// Splits on ';', trims each piece and drops the empty ones, so "A; B;;" gives "A" and "B", and an
// empty list gives no names.
std::vector<std::string> Nomes(std::string_view Lista) {
  std::vector<std::string> R;
  while (!Lista.empty()) {
    const size_t Fim = std::min(Lista.find(';'), Lista.size());
    std::string Nome = Utf8::Apara(Lista.substr(0, Fim));
    if (!Nome.empty()) R.push_back(std::move(Nome));
    // Steps over the separator too; after the last name there is none, and the min keeps the cut
    // within the text.
    Lista.remove_prefix(std::min(Fim + 1, Lista.size()));
  }
  return R;
}

// The packet's rows as records of values of their own, a batch per level.
std::vector<TRegistro*> RegistrosDasLinhas(std::vector<TLinhaPacote>& Linhas, TNinho& Ninho) {
  auto Lote = std::make_shared<TLote>();
  // Sized once, before addresses of its elements are taken: growing the vector later would move
  // the records and leave the pointers in Registros dangling.
  Lote->Registros.resize(Linhas.size());
  std::vector<TRegistro*> Registros;
  Registros.reserve(Linhas.size());
  for (size_t I = 0; I < Linhas.size(); ++I) {
    TRegistro& R = Lote->Registros[I];
    R.Lote = Lote.get();
    R.Atribui(std::move(Linhas[I].Valores));
    // One table is pushed per nested list, in the packet's order. The position matters, because
    // TabelaDetalhe picks a record's table by FAninhado, the field's ordinal among the nested
    // columns.
    for (auto& Aninhadas : Linhas[I].Aninhados) {
      auto Detalhe = std::make_shared<TTabela>();
      Detalhe->Adiciona(RegistrosDasLinhas(Aninhadas, Ninho));
      R.Detalhes().push_back(std::move(Detalhe));
    }
    Registros.push_back(&R);
  }
  // The nest becomes the owner that keeps the records alive; what is returned are bare pointers
  // into this batch.
  Ninho.Lotes.push_back(std::move(Lote));
  return Registros;
}

// Appends a decoded packet's records to Tabela, the nest keeping their batch;
// answers where they start.
size_t AcrescentaLote(TNinho& Ninho, TTabela& Tabela, TPacoteLote& Pacote) {
  // Read before the rows go in, so the caller can prepare just the new ones: with 100 records
  // present and 50 arriving the answer is 100, and PreparaRegistros works on 100 to 149.
  const size_t Antes = Tabela.Registros.size();
  Ninho.Lotes.push_back(std::move(Pacote.Lote));
  Tabela.Adiciona(Pacote.Linhas);
  return Antes;
}

// Utf8::Maiusculas(Texto) equal to Procurado (or starting with it), read in
// place while the text is ASCII.
bool CasaSemCaixa(std::string_view Texto, std::string_view Procurado, bool Parcial) {
  // The slow path, which converts the whole text. It is needed once a non-ASCII byte turns up, as
  // its upper case can't be worked out byte by byte.
  const auto Completo = [&] {
    const std::string Maiusculo = Utf8::Maiusculas(Texto);
    return Parcial ? Maiusculo.compare(0, Procurado.size(), Procurado) == 0 : Maiusculo == Procurado;
  };
  // Procurado must already be in upper case, as Procura makes it; only Texto is folded here. "abc"
  // against "ABD" fails at the third byte without building a string.
  const size_t Comum = std::min(Texto.size(), Procurado.size());
  for (size_t I = 0; I < Comum; ++I) {
    const unsigned char C = static_cast<unsigned char>(Texto[I]);
    if (C >= 0x80) return Completo();
    if ((C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C) != static_cast<unsigned char>(Procurado[I])) return false;
  }
  // The common part matched and was all ASCII. Equal lengths are a full match, and a longer Texto
  // is enough for a partial one.
  if (Texto.size() == Procurado.size() || (Parcial && Texto.size() > Procurado.size())) return true;
  // Lengths differ and no partial match was found. Plain ASCII left over can't disappear in upper
  // case, so the answer is no; other bytes leave the decision to the full conversion. A Texto
  // shorter than Procurado has an empty rest and fails.
  const std::string_view Resto = Texto.substr(Comum);
  return std::any_of(Resto.begin(), Resto.end(), [](char C) { return static_cast<unsigned char>(C) >= 0x80; })
             ? Completo()
             : false;
}

// One key of a search: how a record's cell is tested is chosen once, from the key.
struct TChaveProcura {
  enum TModo { Nulo, Inteiro, Decimal, Geral, Texto, TextoSemCaixa };

  TChaveProcura(size_t Slot, const TValor& Chave, bool SemCaixa, bool Parcial)
      : Slot(Slot), Chave(Chave), Parcial(Parcial) {
    // Taken from the member and not from the parameter, since the cell reads the memory of the
    // value it was made from and has to live as long as this object.
    Celula = CelulaDe(this->Chave);
    if (Chave.EhNulo()) Modo = Nulo;
    else if (Chave.Tipo() == TTipoValor::Texto) Modo = SemCaixa ? TextoSemCaixa : Texto;
    else if (Chave.EhInteiro()) Modo = Inteiro;
    else if (Chave.Tipo() == TTipoValor::Decimal) Modo = Decimal;
    else Modo = Geral;
  }
  TChaveProcura(const TChaveProcura&) = delete;
  // Celula is made again from the moved Chave. Taking over the other object's cell could leave it
  // reading memory inside that object, which happens as soon as the vector of keys in Procura
  // grows.
  TChaveProcura(TChaveProcura&& Outra) noexcept
      : Slot(Outra.Slot), Chave(std::move(Outra.Chave)), Parcial(Outra.Parcial), Modo(Outra.Modo) {
    Celula = CelulaDe(Chave);
  }

  // The modes are shortcuts for a cell of the same kind as the key; a cell held in another kind
  // breaks out of the switch and is settled by ComparaCelulas.
  bool Casa(const TCelula& V) const {
    // Null matches null and nothing else, so a null key finds null cells and a null cell never
    // equals an empty text.
    if (Modo == Nulo || V.EhNulo()) return Modo == Nulo && V.EhNulo();
    switch (Modo) {
      case Inteiro:
        if (V.EhInteiro()) return V.Inteiro == Celula.Inteiro;
        break;
      case Decimal:
        // With one scale on both sides the integers decide alone; differing scales need the
        // general comparison.
        if (V.Tipo == TTipoValor::Decimal && V.Escala == Celula.Escala) return V.Inteiro == Celula.Inteiro;
        break;
      case Texto:
      case TextoSemCaixa: {
        if (!V.EhTexto()) break;
        const std::string_view T = V.ComoTexto();
        const std::string_view Procurado = Celula.ComoTexto();
        if (Modo == TextoSemCaixa) return CasaSemCaixa(T, Procurado, Parcial);
        // A cell shorter than the key keeps its whole text in substr and so can't match a longer
        // key. An empty partial key matches every text cell that isn't null.
        return Parcial ? T.substr(0, Procurado.size()) == Procurado : T == Procurado;
      }
      case Nulo:
      case Geral: break;
    }
    return ComparaCelulas(V, Celula) == 0;
  }

  size_t Slot;
  TValor Chave;
  bool Parcial;
  TModo Modo = Geral;
  TCelula Celula{};  // reads Chave
};

// The columns of a dataset's own data fields, details' columns included, for CreateDataSet.
TFieldDefs DefsDosCampos(const TClientDataSet& DataSet) {
  TFieldDefs Defs;
  for (int I = 0; I < DataSet.FieldCount(); ++I) {
    const TField& F = DataSet.Fields(I);
    // Calculated, lookup and other fields that aren't data have no column of their own; CriaCampos
    // gives them slots after the definitions.
    if (F.FieldKind() != TFieldKind::fkData) continue;
    TFieldDef D{F.FieldName(), F.DataType(), F.Size()};
    D.Required = F.Required;
    D.ReadOnly = F.ReadOnly;
    // Goes down through the detail dataset attached to the field, so a whole tree of details
    // yields a tree of definitions.
    if (Aninhado(D) && F.NestedDataSet()) D.ChildDefs = DefsDosCampos(*F.NestedDataSet());
    Defs.push_back(std::move(D));
  }
  return Defs;
}

}  // namespace

namespace {

// One counter for the whole program, atomic, so that neither two datasets nor two field layouts of
// one dataset share a generation number.
std::atomic<uint64_t> GeracoesCampos{0};

}  // namespace

TClientDataSet::TClientDataSet() : FGeracaoCampos(++GeracoesCampos) {}

// CriaCampo, CriaCampos and Fecha call this after touching FCampos. Without it FindField would
// keep answering from an index of raw pointers, some of them to fields already destroyed.
void TClientDataSet::CamposMudaram() {
  FIndiceCamposValido = false;
  FGeracaoCampos = ++GeracoesCampos;
}

TClientDataSet::~TClientDataSet() {
  // Emptied first so that no link is notified by a dataset that is being destroyed.
  FLinks.clear();
  // Walks a copy, because SetDataSetField(nullptr) removes the detail from FDetalhes.
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes)) D->SetDataSetField(nullptr);
  // Fecha and not Close, so BeforeClose and AfterClose don't run here. Being inactive afterwards
  // also keeps the SetDataSetField call below from closing with events.
  if (Active()) Fecha();
  if (FDataSetField) SetDataSetField(nullptr);
}

// ---- Fields ----

TField& TClientDataSet::CriaCampo(std::string Nome, TFieldType Tipo, TFieldKind Kind, int Size) {
  // Slots are handed out by CriaCampos at opening, so a field added to an open dataset would have
  // no place in the records.
  if (Active()) throw EDatabaseError("Não é possível executar esta operação num conjunto de dados aberto");
  if (FindField(Nome)) throw EDatabaseError("Nome de campo duplicado: '" + Nome + "'");
  FCampos.push_back(std::unique_ptr<TField>(new TField(*this, std::move(Nome), Tipo, Kind, Size)));
  // Marks the field as one that outlives closing; Fecha destroys the fields without this mark.
  FCampos.back()->FPersistente = true;
  CamposMudaram();
  return *FCampos.back();
}

// Only the ASCII letters count, in upper case: names equal without regard to
// case have the same ones in the same order (no other letter's case is ASCII).
size_t TClientDataSet::THashNomeCampo::operator()(std::string_view Nome) const {
  size_t H = 14695981039346656037ull;
  for (const char Caractere : Nome) {
    const unsigned char C = static_cast<unsigned char>(Caractere);
    // Bytes outside ASCII are skipped, so "Código" and "CÓDIGO" both hash as CDIGO. Names that
    // differ just in such bytes collide, and TIgualNomeCampo tells them apart.
    if (C >= 0x80) continue;
    H = (H ^ (C >= 'a' && C <= 'z' ? C - 32u : C)) * 1099511628211ull;
  }
  return H;
}

bool TClientDataSet::TIgualNomeCampo::operator()(std::string_view A, std::string_view B) const {
  return Utf8::IguaisSemCaixa(A, B);
}

// Runs on the first lookup after a change, from const methods, and fills the name index and
// FTemCalculados together. Internally calculated fields don't count for that flag;
// TemCamposInternos looks for them.
void TClientDataSet::IndexaCampos() const {
  FCamposPorNome.clear();
  for (const auto& F : FCampos) FCamposPorNome.emplace(F->FieldName(), F.get());
  FTemCalculados = std::any_of(FCampos.begin(), FCampos.end(), [](const auto& F) {
    return F->FieldKind() == TFieldKind::fkCalculated || F->FieldKind() == TFieldKind::fkLookup;
  });
  FIndiceCamposValido = true;
}

TField* TClientDataSet::FindField(std::string_view Nome) const {
  if (!FIndiceCamposValido) IndexaCampos();
  const auto Achado = FCamposPorNome.find(Nome);
  return Achado == FCamposPorNome.end() ? nullptr : Achado->second;
}

TField& TClientDataSet::FieldByName(std::string_view Nome) const {
  if (TField* F = FindField(Nome)) return *F;
  throw EDatabaseError("Campo '" + std::string(Nome) + "' não encontrado");
}

// Moves this dataset from one master field to another, or to none with null. It has to be closed
// meanwhile, since its nest and table belong to the old master; if the new master is open, it
// opens again at once.
void TClientDataSet::SetDataSetField(TField* Campo) {
  if (Campo == FDataSetField) return;
  if (Campo && Campo->DataType() != TFieldType::ftDataSet)
    throw EDatabaseError("O campo '" + Campo->FieldName() + "' não é um campo de dataset aninhado");
  if (Active()) Close();
  if (FDataSetField) {
    auto& Irmaos = FDataSetField->DataSet().FDetalhes;
    // Leaves the old master's list, which would otherwise go on notifying and opening a dataset
    // that no longer belongs to it.
    Irmaos.erase(std::remove(Irmaos.begin(), Irmaos.end(), this), Irmaos.end());
  }
  FDataSetField = Campo;
  if (!Campo) return;
  Campo->DataSet().FDetalhes.push_back(this);
  if (Campo->DataSet().Active()) Open();
}

// Matches the fields to FieldDefs and lays out the slots. Data fields take the index of their
// definition, the others follow, and FSlots is the total: 4 definitions and 2 calculated fields
// give slots 0 to 3, then 4 and 5.
void TClientDataSet::CriaCampos() {
  // Numbers just the nested columns, -1 for the rest: definitions A, nested B, C, nested D give
  // -1, 0, -1, 1. This becomes FAninhado, the index into a record's detail tables.
  std::vector<int> Ordinal(FieldDefs.size(), -1);
  for (size_t I = 0, K = 0; I < FieldDefs.size(); ++I)
    if (Aninhado(FieldDefs[I])) Ordinal[I] = static_cast<int>(K++);
  std::vector<bool> Coberto(FieldDefs.size(), false);
  size_t Extra = 0;
  for (const auto& F : FCampos) {
    if (F->FieldKind() != TFieldKind::fkData) {
      F->FSlot = static_cast<int>(FieldDefs.size() + Extra++);
      continue;
    }
    // A field created beforehand must find a definition of its name and type, and it takes the
    // definition's size. Otherwise the opening fails, and Abre undoes it through Fecha.
    const TFieldDef* Def = ProcuraFieldDef(FieldDefs, F->FieldName());
    if (!Def) throw EDatabaseError("Campo '" + F->FieldName() + "' não encontrado");
    if (Def->DataType != F->DataType())
      throw EDatabaseError("Tipo incompatível para o campo '" + F->FieldName() + "'");
    const size_t I = static_cast<size_t>(Def - FieldDefs.data());
    Coberto[I] = true;
    F->FSlot = static_cast<int>(I);
    F->FSize = Def->Size;
    F->FAninhado = Ordinal[I];
  }
  // Definitions without a field get one for this opening. FPersistente isn't set on it, so Fecha
  // removes it and the next opening may bring other columns.
  for (size_t I = 0; I < FieldDefs.size(); ++I) {
    if (Coberto[I]) continue;
    const TFieldDef& D = FieldDefs[I];
    auto F = std::unique_ptr<TField>(new TField(*this, D.Name, D.DataType, TFieldKind::fkData, D.Size));
    F->Required = D.Required;
    F->ReadOnly = D.ReadOnly;
    F->FSlot = static_cast<int>(I);
    F->FAninhado = Ordinal[I];
    FCampos.push_back(std::move(F));
  }
  CamposMudaram();
  FSlots = FieldDefs.size() + Extra;
  PreparaAgregados();
}

bool TClientDataSet::TemCamposCalculados() const {
  if (!FIndiceCamposValido) IndexaCampos();
  return FTemCalculados;
}

bool TClientDataSet::TemCamposInternos() const {
  return std::any_of(FCampos.begin(), FCampos.end(),
                     [](const auto& F) { return F->FieldKind() == TFieldKind::fkInternalCalc; });
}

// ---- Opening and closing ----

void TClientDataSet::SetActive(bool Valor) {
  if (Valor == Active()) return;
  if (Valor) {
    // A nested dataset takes its records from the master, never from a provider of its own.
    Abre(FDataSetField ? TOrigem::Memoria : TOrigem::Provedor, nullptr);
    return;
  }
  // The close events belong to this path; Fecha alone, as used after a failed opening, doesn't
  // fire them.
  Dispara(BeforeClose);
  Fecha();
  Dispara(AfterClose);
}

void TClientDataSet::CreateDataSet() {
  if (FDataSetField) throw EDatabaseError("Um dataset aninhado abre com o seu mestre");
  if (Active()) Close();
  // Definitions given by the caller win; the fields already created supply them just when there
  // are none.
  if (FieldDefs.empty()) FieldDefs = DefsDosCampos(*this);
  // Nested columns defined without children borrow them from the fields of the detail dataset
  // attached to the field of that name.
  for (TFieldDef& D : FieldDefs)
    if (Aninhado(D) && D.ChildDefs.empty())
      if (const TField* F = FindField(D.Name); F && F->NestedDataSet())
        D.ChildDefs = DefsDosCampos(*F->NestedDataSet());
  if (FieldDefs.empty()) throw EDatabaseError("Não há definições de campos para criar o conjunto de dados");
  Abre(TOrigem::Memoria, nullptr);
}

// The packet is taken by value because loading moves the values out of its rows.
void TClientDataSet::SetData(TPacoteDados Pacote) {
  if (FDataSetField) throw EDatabaseError("Um dataset aninhado abre com o seu mestre");
  if (Active()) Close();
  Abre(TOrigem::Pacote, &Pacote);
}

void TClientDataSet::EmptyDataSet() {
  VerificaAtivo();
  if (FDataSetField) throw EDatabaseError("Um dataset aninhado se esvazia com o seu mestre");
  CancelaEdicoes();
  // The records the details still show go once the details have left them.
  const std::vector<std::shared_ptr<TLote>> Lotes = FNinho->Lotes;
  // Kept for the same reason as the batches: the views of the details hold bare pointers until
  // they have followed the new root.
  const std::shared_ptr<TTabela> Raiz = FNinho->Raiz;
  FNinho->Esvazia();
  // Taken again from the nest, as the root may be another table after emptying.
  FTabela = FNinho->Raiz;
  // No further packet is fetched into a dataset that was emptied.
  FFimDosDados = true;
  Ressincroniza(false);
  Avisa(TDataEvent::deDataSetChange);
}

// Order matters here: nest and table, then definitions and fields, then calculated values, then
// filter and index, which need the slots. Only after all of that does the state leave dsInactive.
// BeforeOpen runs outside the try, so an exception there leaves everything untouched.
void TClientDataSet::Abre(TOrigem Origem, TPacoteDados* Pacote) {
  Dispara(BeforeOpen);
  try {
    if (FDataSetField) {
      TClientDataSet& Mestre = FDataSetField->DataSet();
      if (!Mestre.Active()) throw EDatabaseError("O dataset mestre está fechado");
      // Master and details share one nest, hence one set of batches and one change log.
      FNinho = Mestre.FNinho;
      FieldDefs = ProcuraDefAninhada(Mestre.FieldDefs, FDataSetField->FieldName())->ChildDefs;
      CriaCampos();
      // The detail shows the table hanging from the master's current record; SincronizaComMestre
      // changes it as the master moves.
      FTabela = Mestre.TabelaDetalhe(FDataSetField->FAninhado);
      PreparaRegistros(0);
      FFimDosDados = true;
    } else {
      FNinho = std::make_shared<TNinho>();
      FTabela = FNinho->Raiz;
      if (Origem == TOrigem::Provedor) {
        if (!RemoteServer || ProviderName.empty())
          throw EDatabaseError("Conjunto de dados sem provedor nem pacote de dados");
        TPacoteLote Lido =
            DecodificaLote(RemoteServer->AS_GetRecords(ProviderName, PacketRecords, false, CommandText, Params));
        FieldDefs = Lido.Campos;
        CriaCampos();
        PreparaRegistros(AcrescentaLote(*FNinho, *FTabela, Lido));
        FFimDosDados = Lido.Fim;
      } else {
        if (Pacote) FieldDefs = Pacote->Campos;
        CriaCampos();
        FFimDosDados = true;
        // Loading also replaces the end-of-data flag just set by the packet's own.
        if (Pacote) CarregaLinhas(*Pacote);
      }
    }
    FOrigem = Origem;
    ConstroiFiltroEIndice();
  } catch (...) {
    // Fecha copes with a half-made opening. The state is still dsInactive, so no link is told of a
    // closing.
    Fecha();
    throw;
  }
  // Entered before the details open, so the root comes first and masters precede their details.
  // RessincronizaNinho takes front() as the root, and ApplyUpdates walks the list backwards to
  // reach details first.
  FNinho->Conjuntos.push_back(this);
  // Set before Ressincroniza, because CalculaAtual works out the current record's calculated
  // fields only in dsBrowse.
  FEstado = TDataSetState::dsBrowse;
  Ressincroniza(false);
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes)) D->Open();
  Avisa(TDataEvent::deUpdateState);
  Dispara(AfterOpen);
  Dispara(AfterScroll);
}

// Tears down without open or close events. Details go first, since they use this dataset's nest
// and fields, and FVisao is emptied before the nest is released, as it points to records the nest
// owns.
void TClientDataSet::Fecha() {
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (D->Active()) D->Close();
  const bool EstavaAtivo = Active();
  FEstado = TDataSetState::dsInactive;
  FBuffer.clear();
  FNovo.reset();
  FVisao.clear();
  FPos = -1;
  FEof = FBof = true;
  if (FNinho) {
    auto& C = FNinho->Conjuntos;
    C.erase(std::remove(C.begin(), C.end(), this), C.end());
  }
  FNinho.reset();
  FTabela.reset();
  FIndice.reset();
  FExpressao.reset();
  // Every detail of a field that goes now, however many share it.
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (!D->FDataSetField->FPersistente) D->SetDataSetField(nullptr);
  FCampos.erase(
      std::remove_if(FCampos.begin(), FCampos.end(), [](const auto& F) { return !F->FPersistente; }),
      FCampos.end());
  CamposMudaram();
  if (EstavaAtivo) Avisa(TDataEvent::deUpdateState);
}

void TClientDataSet::CarregaLinhas(TPacoteDados& Pacote) {
  const size_t Antes = FTabela->Registros.size();
  FTabela->Adiciona(RegistrosDasLinhas(Pacote.Linhas, *FNinho));
  PreparaRegistros(Antes);
  FFimDosDados = Pacote.Fim;
}

// The values of the fields that do not come in the packet.
void TClientDataSet::PreparaRegistros(size_t Desde) {
  // Internally calculated fields get values just from OnCalcFields, so without a handler there is
  // nothing to do. Calculated ones are prepared even then, because lookups are worked out here.
  const bool Internos = OnCalcFields && TemCamposInternos(), Calculados = TemCamposCalculados();
  if (!Internos && !Calculados) return;
  for (size_t I = Desde; I < FTabela->Registros.size(); ++I) {
    std::vector<TValor>& Valores = FTabela->Registros[I]->Valores();
    // A packet row carries the defined columns alone; the slots beyond them are added before
    // anything writes there.
    if (Valores.size() < FSlots) Valores.resize(FSlots);
    // Internal fields come first, so that the handler's dsCalcFields run can already read them.
    if (Internos) Calcula(Valores, TDataSetState::dsInternalCalc);
    if (Calculados) Calcula(Valores, TDataSetState::dsCalcFields);
  }
}

// Both objects resolve names to slots when they are built, so they are made anew at each opening
// and each change of order or filter. A null FIndice means table order, a null FExpressao no
// expression to test. Unknown and nested fields are answered with nullopt.
void TClientDataSet::ConstroiFiltroEIndice() {
  FIndice = FIndexFieldNames.empty()
                ? nullptr
                : std::make_unique<TIndiceOrdem>(FIndexFieldNames,
                                                 [this](std::string_view Nome) -> std::optional<int> {
                                                   const TField* F = FindField(Nome);
                                                   if (!F || F->DataType() == TFieldType::ftDataSet)
                                                     return std::nullopt;
                                                   return F->FSlot;
                                                 });
  FExpressao = !FFiltered || FFilter.empty()
                   ? nullptr
                   : std::make_unique<TExpressaoFiltro>(
                         FFilter, [this](std::string_view Nome) -> std::optional<TCampoFiltro> {
                           const TField* F = FindField(Nome);
                           if (!F || F->DataType() == TFieldType::ftDataSet) return std::nullopt;
                           return TCampoFiltro{F->FSlot, F->DataType(), F->Size()};
                         });
}

// Returns the number of rows that came, 0 when there is nothing more to fetch or the data didn't
// come from a provider.
int TClientDataSet::GetNextPacket() {
  VerificaAtivo();
  if (FFimDosDados || FOrigem != TOrigem::Provedor || !RemoteServer) return 0;
  TPacoteLote Pacote =
      DecodificaLote(RemoteServer->AS_GetRecords(ProviderName, PacketRecords, true, CommandText, Params));
  const int Lidos = static_cast<int>(Pacote.Linhas.size());
  PreparaRegistros(AcrescentaLote(*FNinho, *FTabela, Pacote));
  FFimDosDados = Pacote.Fim;
  // An empty packet counts as the end even if it doesn't say so; otherwise each later Last or
  // Locate would ask the server again.
  if (Lidos == 0) FFimDosDados = true;
  // Keeps the current record, which may have a new position once the new rows are sorted in.
  Ressincroniza(true);
  Avisa(TDataEvent::deDataSetChange);
  return Lidos;
}

// False with FetchOnDemand off, so navigation and searches then see just the rows already here.
bool TClientDataSet::LeProximoPacote() { return FetchOnDemand && GetNextPacket() > 0; }

void TClientDataSet::LeTodosPacotes() {
  while (LeProximoPacote()) {
  }
}

void TClientDataSet::VerificaAtivo() const {
  if (!Active()) throw EDatabaseError("Não é possível executar esta operação num conjunto de dados fechado");
}

void TClientDataSet::VerificaNaoVazio() const {
  if (FVisao.empty())
    throw EDatabaseError("Não é possível executar esta operação num conjunto de dados vazio");
}

// ---- Values ----

TRegistro* TClientDataSet::Atual() const {
  // Null when the view is empty. During an insertion this is still the record that was current
  // before, not the new one, which is why callers test dsInsert first.
  return FPos >= 0 && FPos < static_cast<int>(FVisao.size()) ? FVisao[static_cast<size_t>(FPos)] : nullptr;
}

// Null in dsBrowse, where fields are read from the record itself. Event handlers that calculate or
// filter see the temporary values, and an edit sees FBuffer.
std::vector<TValor>* TClientDataSet::ValoresAtivos() const {
  switch (FEstado) {
    case TDataSetState::dsCalcFields:
    case TDataSetState::dsInternalCalc:
    case TDataSetState::dsFilter: return FValoresTemporarios;
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert: return const_cast<std::vector<TValor>*>(&FBuffer);
    case TDataSetState::dsBrowse:
    case TDataSetState::dsInactive: break;
  }
  return nullptr;
}

TValor TClientDataSet::LeCampo(const TField& Campo) const {
  VerificaAtivo();
  if (Campo.DataType() == TFieldType::ftDataSet) return TValor();
  if (Campo.FieldKind() == TFieldKind::fkAggregate) return ValorAgregado(Campo);
  const size_t Slot = static_cast<size_t>(Campo.FSlot);
  if (FEstado == TDataSetState::dsBrowse) {
    const TRegistro* R = Atual();
    return R ? R->Valor(Slot) : TValor();
  }
  const std::vector<TValor>* Valores = ValoresAtivos();
  // A list of values may be shorter than FSlots; a slot past its end reads as null.
  if (!Valores || Slot >= Valores->size()) return TValor();
  return (*Valores)[Slot];
}

// The counterpart of LeCampo that copies no value: the cell reads the memory of the record or
// buffer, so it shouldn't be kept past a change to either. Nested and aggregate fields give an
// empty cell.
TCelula TClientDataSet::CelulaCampo(const TField& Campo) const {
  if (FEstado == TDataSetState::dsInactive) [[unlikely]]
    VerificaAtivo();
  if (Campo.DataType() == TFieldType::ftDataSet || Campo.FieldKind() == TFieldKind::fkAggregate) return TCelula{};
  const size_t Slot = static_cast<size_t>(Campo.FSlot);
  if (FEstado == TDataSetState::dsBrowse) {
    if (FPos < 0 || static_cast<size_t>(FPos) >= FVisao.size()) return TCelula{};
    const TRegistro& R = *FVisao[static_cast<size_t>(FPos)];
    // A record with values of its own keeps them in Extra; the others are read from their batch.
    if (R.TemProprios()) {
      const std::vector<TValor>& Proprios = R.Extra->Valores;
      return Slot < Proprios.size() ? CelulaDe(Proprios[Slot]) : TCelula{};
    }
    return R.Celula(Slot);
  }
  const std::vector<TValor>* Valores = ValoresAtivos();
  if (!Valores || Slot >= Valores->size()) return TCelula{};
  return CelulaDe((*Valores)[Slot]);
}

void TClientDataSet::LeDecimais(const TField* const* Campos, size_t Quantos, TDecimal* Valores) const {
  LeDecimais(LeituraDecimais(Campos, Quantos), Valores);
}

// Checks the fields once so that LeDecimais can read record after record without doing it again.
// It keeps the field pointers, so it must not be used after a closing that destroys any of them.
TClientDataSet::TLeituraDecimais TClientDataSet::LeituraDecimais(const TField* const* Campos, size_t Quantos) const {
  TLeituraDecimais Leitura;
  Leitura.FCampos.assign(Campos, Campos + Quantos);
  for (const TField* Campo : Leitura.FCampos) {
    // Slots mean something only within their own dataset; a field of another would silently read
    // the wrong column.
    if (&Campo->FDataSet != this)
      throw EDatabaseError("O campo '" + Campo->FieldName() + "' é de outro conjunto de dados");
    // One such field sends the whole reading through AsBCD, since it has no cell to read in place.
    if (Campo->DataType() == TFieldType::ftDataSet || Campo->FieldKind() == TFieldKind::fkAggregate)
      Leitura.FEmLugar = false;
  }
  return Leitura;
}

namespace {

// A decimal column's value as AsBCD reads it, by the kind it is held in;
// false when only the field's conversion knows it.
inline bool DecimalDaCelula(TTipoValor Tipo, int64_t Inteiro, int Escala, TDecimal& Valor) {
  if (Tipo == TTipoValor::Nulo)
    Valor = TDecimal();
  else if (Tipo == TTipoValor::Decimal)
    Valor = TDecimal(Inteiro, Escala);
  else if (Tipo == TTipoValor::Inteiro16 || Tipo == TTipoValor::Inteiro32 || Tipo == TTipoValor::Inteiro64)
    Valor = TDecimal(Inteiro, 0);
  else
    return false;
  return true;
}

}  // namespace

// Fills Valores in the order of the prepared fields, and the caller provides room for all of them.
// The values come from the active buffer, the record's own values or its batch, in that order of
// choice; a null or a missing record gives a default TDecimal.
void TClientDataSet::LeDecimais(const TLeituraDecimais& Leitura, TDecimal* Valores) const {
  if (FEstado == TDataSetState::dsInactive) [[unlikely]]
    VerificaAtivo();
  const TField* const* Campos = Leitura.FCampos.data();
  const size_t Quantos = Leitura.FCampos.size();
  if (!Leitura.FEmLugar) [[unlikely]] {
    for (size_t K = 0; K < Quantos; ++K) Valores[K] = Campos[K]->AsBCD();
    return;
  }
  const TRegistro* Registro = nullptr;
  const std::vector<TValor>* Proprios = nullptr;
  if (FEstado != TDataSetState::dsBrowse)
    Proprios = ValoresAtivos();
  else if (FPos >= 0 && static_cast<size_t>(FPos) < FVisao.size()) {
    Registro = FVisao[static_cast<size_t>(FPos)];
    if (Registro->TemProprios()) Proprios = &Registro->Extra->Valores;
  }
  if (Proprios) {
    const TValor* const Inicio = Proprios->data();
    const size_t Tamanho = Proprios->size();
    for (size_t K = 0; K < Quantos; ++K) {
      const size_t Slot = static_cast<size_t>(Campos[K]->FSlot);
      TDecimal& Valor = Valores[K];
      if (Slot >= Tamanho) {
        Valor = TDecimal();
        continue;
      }
      const TValor& V = Inicio[Slot];
      if (V.Tipo() == TTipoValor::Decimal)
        Valor = V.ComoDecimal();
      else if (V.EhNulo())
        Valor = TDecimal();
      else if (V.EhInteiro())
        Valor = TDecimal(V.ComoInteiro(), 0);
      else
        Valor = Campos[K]->AsBCD();
    }
    return;
  }
  for (size_t K = 0; K < Quantos; ++K) {
    const TCelula C = Registro ? Registro->Celula(static_cast<size_t>(Campos[K]->FSlot)) : TCelula{};
    if (!DecimalDaCelula(C.Tipo, C.Inteiro, C.Escala, Valores[K])) Valores[K] = Campos[K]->AsBCD();
  }
}

// Answers with the value from before any unapplied change. Modified and deleted records keep it in
// Originais; for the others the stored value is the original. During an edit it is this stored
// value that is read, not FBuffer, and a record being inserted has none.
TValor TClientDataSet::LeCampoOriginal(const TField& Campo) const {
  VerificaAtivo();
  const TRegistro* R = FEstado == TDataSetState::dsInsert ? nullptr : Atual();
  if (!R || Campo.DataType() == TFieldType::ftDataSet) return TValor();
  const size_t Slot = static_cast<size_t>(Campo.FSlot);
  if (R->Status == TUpdateStatus::usModified || R->Status == TUpdateStatus::usDeleted)
    return Slot < R->Extra->Originais.size() ? R->Extra->Originais[Slot] : TValor();
  return R->Valor(Slot);
}

void TClientDataSet::GravaCampo(TField& Campo, const TValor& Valor) {
  VerificaAtivo();
  const auto NaoModifica = [&] {
    return EDatabaseError("O campo '" + Campo.FieldName() + "' não pode ser modificado");
  };
  if (Campo.DataType() == TFieldType::ftDataSet) throw NaoModifica();
  const TFieldKind Kind = Campo.FieldKind();
  std::vector<TValor>* Valores;
  if (FEstado == TDataSetState::dsCalcFields || FEstado == TDataSetState::dsInternalCalc ||
      FEstado == TDataSetState::dsFilter) {
    const bool Calculado = Kind == TFieldKind::fkCalculated || Kind == TFieldKind::fkLookup;
    // In dsCalcFields only calculated and lookup fields accept values; in dsInternalCalc those and
    // the data fields are refused; a filter handler can write nothing.
    if (FEstado == TDataSetState::dsFilter || Calculado != (FEstado == TDataSetState::dsCalcFields) ||
        Kind == TFieldKind::fkData)
      throw NaoModifica();
    Valores = FValoresTemporarios;
  } else if (EmEdicao(FEstado)) {
    // ReadOnly is checked for edits alone, so OnCalcFields can still fill a calculated field
    // marked read-only.
    if (Campo.ReadOnly) throw NaoModifica();
    Valores = &FBuffer;
  } else {
    throw EDatabaseError("O conjunto de dados não está em modo de edição ou inclusão");
  }
  // Converted before anything is stored: a value that can't be converted throws and leaves the
  // buffer as it was.
  TValor Novo = ConverteValor(Valor, Campo.DataType(), Campo.Size());
  const size_t Slot = static_cast<size_t>(Campo.FSlot);
  if (Slot >= Valores->size()) Valores->resize(std::max(FSlots, Slot + 1));
  (*Valores)[Slot] = std::move(Novo);
  // Writes from a calculation end here. Going on would mark the record as modified and start
  // Calcula again from within its own handler.
  if (!EmEdicao(FEstado)) return;
  FModified = true;
  // Recalculated before the notice below, so links that react to the change read calculated fields
  // already in step. A write to a calculated field doesn't trigger it.
  if (Kind != TFieldKind::fkCalculated && Kind != TFieldKind::fkLookup && TemCamposCalculados())
    Calcula(FBuffer, TDataSetState::dsCalcFields);
  Avisa(TDataEvent::deFieldChange, &Campo);
  if (Kind != TFieldKind::fkCalculated && Kind != TFieldKind::fkLookup) AvisaCalculados();
}

// The controls of the calculated fields show them worked out again.
void TClientDataSet::AvisaCalculados() {
  if (!TemCamposCalculados()) return;
  for (const auto& F : FCampos)
    if (F->FieldKind() == TFieldKind::fkCalculated || F->FieldKind() == TFieldKind::fkLookup)
      Avisa(TDataEvent::deFieldChange, F.get());
}

// Runs Acao with field reads directed to Valores. The destructor puts back the previous state and
// pointer even when a handler throws, and because it saves them rather than assuming dsBrowse, one
// use can run inside another.
void TClientDataSet::ComValoresTemporarios(TDataSetState Estado, std::vector<TValor>& Valores,
                                           const std::function<void()>& Acao) {
  struct TRestaura {
    TClientDataSet& D;
    TDataSetState Estado;
    std::vector<TValor>* Valores;
    ~TRestaura() {
      D.FEstado = Estado;
      D.FValoresTemporarios = Valores;
    }
  } Restaura{*this, FEstado, FValoresTemporarios};
  FEstado = Estado;
  FValoresTemporarios = &Valores;
  Acao();
}

void TClientDataSet::Calcula(std::vector<TValor>& Valores, TDataSetState Estado) {
  // Done before the call below stores a pointer to Valores, and needed since slots are written by
  // index.
  if (Valores.size() < FSlots) Valores.resize(FSlots);
  ComValoresTemporarios(Estado, Valores, [&] {
    if (Estado == TDataSetState::dsCalcFields) {
      // Cleared first, so a field the handler doesn't touch this time becomes null instead of
      // keeping an earlier result. Lookups come next and the handler last, so it can read or
      // replace them.
      for (const auto& F : FCampos)
        if (F->FieldKind() == TFieldKind::fkCalculated || F->FieldKind() == TFieldKind::fkLookup)
          Valores[static_cast<size_t>(F->FSlot)] = TValor();
      CalculaLookups(Valores);
    }
    Dispara(OnCalcFields);
  });
}

// Stores the results in the record itself. Edits and insertions are skipped, as their calculated
// values live in FBuffer.
void TClientDataSet::CalculaAtual() {
  TRegistro* R = Atual();
  if (FEstado == TDataSetState::dsBrowse && R && TemCamposCalculados())
    Calcula(R->Valores(), TDataSetState::dsCalcFields);
}

// Pairs KeyFields with LookupKeyFields by position: "A;B" with "X;Y" seeks the first row whose X
// equals A's value and Y equals B's. A different number of names makes Procura throw. A closed or
// absent lookup dataset leaves the field null.
void TClientDataSet::CalculaLookups(std::vector<TValor>& Valores) {
  for (const auto& F : FCampos) {
    if (F->FieldKind() != TFieldKind::fkLookup || !F->LookupDataSet || !F->LookupDataSet->Active()) continue;
    TClientDataSet& Lookup = *F->LookupDataSet;
    std::vector<TField*> Chaves;
    for (const std::string& Nome : Nomes(F->LookupKeyFields)) Chaves.push_back(&Lookup.FieldByName(Nome));
    std::vector<TValor> ValoresChave;
    for (const std::string& Nome : Nomes(F->KeyFields))
      ValoresChave.push_back(Valores[static_cast<size_t>(FieldByName(Nome).FSlot)]);
    // Searches the lookup's view without moving its cursor, so rows its filter hides aren't found.
    const int Posicao = Lookup.Procura(Chaves, ValoresChave, 0);
    const TField& Resultado = Lookup.FieldByName(F->LookupResultField);
    Valores[static_cast<size_t>(F->FSlot)] =
        Posicao < 0
            ? TValor()
            : ConverteValor(
                  Lookup.FVisao[static_cast<size_t>(Posicao)]->Valor(static_cast<size_t>(Resultado.FSlot)),
                  F->DataType(), F->Size());
  }
}

// Scans the view in order and returns the index of the first match, or -1. It fetches no packets
// and moves nothing; Locate does both around it.
int TClientDataSet::Procura(const std::vector<TField*>& Campos, const std::vector<TValor>& Valores,
                            TLocateOptions Opcoes) const {
  if (Campos.size() != Valores.size())
    throw EDatabaseError("O número de valores difere do número de campos da procura");
  const bool SemCaixa = Opcoes & loCaseInsensitive, Parcial = Opcoes & loPartialKey;
  std::vector<TValor> Chaves;
  for (size_t I = 0; I < Campos.size(); ++I) {
    const TValor& V = Valores[I];
    // Keys for other than text fields are converted to the field's type once, not for each record.
    // A null key keeps its nullness and finds null cells.
    if (V.EhNulo() || !EhTexto(Campos[I]->DataType())) {
      Chaves.push_back(ConverteValor(V, Campos[I]->DataType(), Campos[I]->Size()));
      continue;
    }
    const std::string Texto = ValorParaTexto(V);
    // Upper case is applied to the key here, once, as CasaSemCaixa compares against a key already
    // converted.
    Chaves.push_back(TValor::Texto(SemCaixa ? Utf8::Maiusculas(Texto) : Texto));
  }
  std::vector<TChaveProcura> Testes;
  for (size_t I = 0; I < Campos.size(); ++I)
    Testes.push_back(TChaveProcura(static_cast<size_t>(Campos[I]->FSlot), Chaves[I], SemCaixa, Parcial));
  const auto Varre = [this](auto Casa) {
    for (size_t P = 0; P < FVisao.size(); ++P)
      if (Casa(*FVisao[P])) return static_cast<int>(P);
    return -1;
  };
  if (Testes.size() > 1)
    return Varre([&](const TRegistro& R) {
      return std::all_of(Testes.begin(), Testes.end(),
                         [&](const TChaveProcura& T) { return T.Casa(R.Celula(T.Slot)); });
    });
  // One key, the most common search, read in a loop of its own kind; a
  // record's cell in its batch is read in place.
  const TChaveProcura& T = Testes.front();
  const TCelula& K = T.Celula;
  const size_t Slot = T.Slot;
  switch (T.Modo) {
    case TChaveProcura::Inteiro:
      return Varre([&](const TRegistro& R) {
        TCelula Copia;
        // Copia is merely room for a cell that can't be read in place, and it must live as long as
        // V.
        const TCelula& V = R.CelulaEm(Slot, Copia);
        return V.EhInteiro() ? V.Inteiro == K.Inteiro : T.Casa(V);
      });
    case TChaveProcura::Texto:
      if (!T.Parcial)
        return Varre([&](const TRegistro& R) {
          TCelula Copia;
          const TCelula& V = R.CelulaEm(Slot, Copia);
          // Lengths are compared before the bytes, so texts of another length are dismissed
          // cheaply. A cell that isn't text goes to the general test.
          return V.EhTexto() ? V.Tamanho == K.Tamanho && V.ComoTexto() == K.ComoTexto() : T.Casa(V);
        });
      break;
    default: break;
  }
  return Varre([&](const TRegistro& R) { return T.Casa(R.Celula(T.Slot)); });
}

// ---- Records shown ----

bool TClientDataSet::PassaFiltro(TRegistro& Registro) {
  // The expression is tested before the event, so the handler runs just for records the expression
  // lets through. Deleted records aren't checked here; Ressincroniza leaves them out itself.
  if (!FFiltered) return true;
  if (FExpressao && !FExpressao->Avalia(Registro)) return false;
  return !OnFilterRecord || AceitaNoEventoDeFiltro(Registro);
}

// Apart from PassaFiltro, whose loop over every record then saves few registers.
[[gnu::noinline]] bool TClientDataSet::AceitaNoEventoDeFiltro(TRegistro& Registro) {
  bool Aceita = true;
  // Field reads in the handler must answer for the record under test, not the current one;
  // dsFilter with this copy achieves that, and the record itself stays untouched.
  std::vector<TValor> Valores = Registro.CopiaValores();
  ComValoresTemporarios(TDataSetState::dsFilter, Valores, [&] { OnFilterRecord(*this, Aceita); });
  return Aceita;
}

// Rebuilds FVisao from the table, then filters, sorts and places the cursor. It tells no one:
// callers send the notice, and so decide what details and links hear.
void TClientDataSet::Ressincroniza(bool ManterPosicao) {
  // Just its address is compared later, so it does no harm if the record has gone from the table.
  const TRegistro* Anterior = ManterPosicao ? Atual() : nullptr;
  const int PosicaoAnterior = FPos;
  FVisao.clear();
  FVisao.reserve(FTabela->Registros.size());
  // Without the filter event the expression picks the records in one pass.
  if (FFiltered && FExpressao && !OnFilterRecord) {
    FExpressao->Seleciona(FTabela->Registros, FVisao);
  } else {
    for (TRegistro* R : FTabela->Registros)
      if (R->Status != TUpdateStatus::usDeleted && (!FFiltered || PassaFiltro(*R))) FVisao.push_back(R);
  }
  if (FIndice) FIndice->Ordena(FVisao);
  const int Tamanho = static_cast<int>(FVisao.size());
  FPos = Tamanho ? 0 : -1;
  if (ManterPosicao && Tamanho) {
    // The same record is sought first, then the old position within bounds: from index 7 in a view
    // that now has 5 rows the cursor lands on 4.
    const auto It = std::find(FVisao.begin(), FVisao.end(), Anterior);
    FPos = It != FVisao.end() ? static_cast<int>(It - FVisao.begin())
                              : std::clamp(PosicaoAnterior, 0, Tamanho - 1);
  }
  FBof = !ManterPosicao || !Tamanho;
  FEof = !Tamanho;
  CalculaAtual();
}

// Refreshes the whole nest after undoing or merging. Only the root is rebuilt directly; its notice
// makes each open detail follow through DataEvent and SincronizaComMestre.
void TClientDataSet::RessincronizaNinho() {
  TClientDataSet& Raiz = *FNinho->Conjuntos.front();
  Raiz.Ressincroniza(true);
  Raiz.Avisa(TDataEvent::deDataSetChange);
}

void TClientDataSet::SincronizaComMestre() {
  std::shared_ptr<TTabela> Tabela = FDataSetField->DataSet().TabelaDetalhe(FDataSetField->FAninhado);
  // The same table means the master stayed on its record, so the detail keeps its position;
  // another table starts at its first row.
  const bool Mesma = Tabela == FTabela;
  FTabela = std::move(Tabela);
  PreparaRegistros(0);
  Ressincroniza(Mesma);
}

// Never null. A missing table is created in the record on first request, and for a master without
// a record an empty table attached to nothing is returned, so details have something to show.
// During an insertion the new record's tables are used.
std::shared_ptr<TTabela> TClientDataSet::TabelaDetalhe(int Aninhado) {
  TRegistro* R = FEstado == TDataSetState::dsInsert ? FNovo.get() : Atual();
  if (!R) return std::make_shared<TTabela>();
  const size_t K = static_cast<size_t>(Aninhado);
  auto& Detalhes = R->Detalhes();
  if (Detalhes.size() <= K) Detalhes.resize(K + 1);
  if (!Detalhes[K]) Detalhes[K] = std::make_shared<TTabela>();
  return Detalhes[K];
}

// ---- Navigation ----

bool TClientDataSet::IsEmpty() const { return FVisao.empty() && FEstado != TDataSetState::dsInsert; }

int TClientDataSet::RecordCount() const { return static_cast<int>(FVisao.size()); }

// Counts from 1, gives 0 for an empty view, where FPos is -1, and -1 during an insertion.
int TClientDataSet::RecNo() const { return FEstado == TDataSetState::dsInsert ? -1 : FPos + 1; }

void TClientDataSet::SetRecNo(int Valor) {
  VerificaAtivo();
  // Numbers out of range are ignored, not refused, and the range covers just the rows fetched so
  // far and shown.
  if (Valor < 1 || Valor > RecordCount() || Valor == RecNo()) return;
  VaiPara(Valor - 1);
}

// Lets Acao read another row as if it were current, without scroll events or notices. State and
// position are put back even when Acao throws.
void TClientDataSet::LeRegistro(int Numero, const std::function<void()>& Acao) {
  VerificaAtivo();
  if (FEstado != TDataSetState::dsBrowse && !EmEdicao(FEstado))
    throw EDatabaseError("O registro só pode ser lido em consulta ou edição");
  if (Numero < 1 || Numero > static_cast<int>(FVisao.size())) throw EDatabaseError("Registro inexistente");
  // The row in edit is read with its pending values from FBuffer; being current already, it needs
  // no switching.
  if (FEstado == TDataSetState::dsEdit && Numero == FPos + 1) {
    Acao();
    return;
  }
  // Any other record is read as stored: browsed for the while, the edit's buffer left alone.
  const TDataSetState Estado = FEstado;
  const int Pos = FPos;
  const auto Restaura = [&] {
    FEstado = Estado;
    FPos = Pos;
    CalculaAtual();
  };
  FEstado = TDataSetState::dsBrowse;
  FPos = Numero - 1;
  try {
    CalculaAtual();
    Acao();
  } catch (...) {
    Restaura();
    throw;
  }
  Restaura();
}

// The record in edit or insert (the current one) holds pending values.
const TRegistro* TClientDataSet::RegistroGuardado(int Numero) const {
  if (Numero < 1 || Numero > static_cast<int>(FVisao.size())) return nullptr;
  if (EmEdicao(FEstado) && Numero == FPos + 1) return nullptr;
  return FVisao[static_cast<size_t>(Numero - 1)];
}

// Remembers a record and its version so that a caller can later ask whether a row still shows the
// same values. A row with pending values gives an empty mark, which MesmosValores never accepts.
TClientDataSet::TMarcaRegistro TClientDataSet::MarcaRegistro(int Numero) const {
  TMarcaRegistro M;
  if (const TRegistro* R = RegistroGuardado(Numero)) {
    M.FRegistro = const_cast<TRegistro*>(R)->Compartilhado();
    M.FEndereco = R;
    M.FVersao = R->Versao;
  }
  return M;
}

bool TClientDataSet::MesmosValores(int Numero, const TMarcaRegistro& Marca) const {
  const TRegistro* R = Marca.FEndereco ? RegistroGuardado(Numero) : nullptr;
  // The address alone isn't enough: a freed record's memory may hold another one, which expired()
  // reveals, and a changed record has a new version.
  return R == Marca.FEndereco && R && R->Versao == Marca.FVersao && !Marca.FRegistro.expired();
}

void TClientDataSet::VaiPara(int Posicao) {
  CheckBrowseMode();
  Rola(Posicao, false, false);
}

// The one place where the cursor scrolls with events. BeforeScroll still sees the old record;
// calculated fields are ready before details and links are told, and AfterScroll comes last.
// Posicao isn't checked, so callers pass a valid index, or -1 for an empty view.
void TClientDataSet::Rola(int Posicao, bool Bof, bool Eof) {
  Dispara(BeforeScroll);
  FPos = Posicao;
  FBof = Bof;
  FEof = Eof;
  CalculaAtual();
  Avisa(TDataEvent::deDataSetScroll);
  Dispara(AfterScroll);
}

void TClientDataSet::First() {
  VerificaAtivo();
  CheckBrowseMode();
  Rola(FVisao.empty() ? -1 : 0, true, FVisao.empty());
}

void TClientDataSet::Last() {
  VerificaAtivo();
  CheckBrowseMode();
  // Fetched before the size is taken, or the last row would be merely the last one received so
  // far.
  LeTodosPacotes();
  Rola(static_cast<int>(FVisao.size()) - 1, FVisao.empty(), true);
}

void TClientDataSet::Next() { MoveBy(1); }

void TClientDataSet::Prior() { MoveBy(-1); }

// Returns how many rows it really moved. With 10 rows and FPos 8, MoveBy(5) aims at 13, stops at
// 9, returns 1 and sets FEof.
int TClientDataSet::MoveBy(int Distancia) {
  VerificaAtivo();
  CheckBrowseMode();
  if (Distancia == 0) return 0;
  // Worked out after CheckBrowseMode, since a Post or Cancel there can change FPos.
  const int Alvo = FPos + Distancia;
  if (Distancia > 0)
    while (Alvo >= static_cast<int>(FVisao.size()) && LeProximoPacote()) {
    }
  if (FVisao.empty()) {
    FEof = FBof = true;
    return 0;
  }
  const int Limitado = std::clamp(Alvo, 0, static_cast<int>(FVisao.size()) - 1);
  const int Movidos = Limitado - FPos;
  if (Movidos != 0) VaiPara(Limitado);
  // Set after VaiPara, which clears both flags. They tell of an attempt to pass the limit, so
  // landing exactly on the last row leaves FEof false and the following Next, which moves nothing,
  // sets it.
  FEof = Distancia > 0 && Alvo > Limitado;
  FBof = Distancia < 0 && Alvo < Limitado;
  return Movidos;
}

bool TClientDataSet::Locate(std::string_view KeyFields, const std::vector<TValor>& KeyValues,
                            TLocateOptions Options) {
  VerificaAtivo();
  // Leaves the edit before searching: a Post can reorder the view, and a position found earlier
  // would then point to another row.
  CheckBrowseMode();
  const std::vector<std::string> NomesCampos = Nomes(KeyFields);
  if (NomesCampos.empty()) throw EDatabaseError("Expression expected but nothing found");
  std::vector<TField*> Campos;
  for (const std::string& Nome : NomesCampos) Campos.push_back(&FieldByName(Nome));
  LeTodosPacotes();
  const int Posicao = Procura(Campos, KeyValues, Options);
  // The cursor stays where it was, though a pending edit has already been posted or cancelled.
  if (Posicao < 0) return false;
  VaiPara(Posicao);
  return true;
}

// A bookmark doesn't keep its record alive, and there is none for a record being inserted.
TBookmark TClientDataSet::GetBookmark() const {
  TRegistro* R = FEstado == TDataSetState::dsInsert ? nullptr : Atual();
  return R ? TBookmark{R->Compartilhado()} : TBookmark{};
}

// Valid means shown now: a record that still exists but is hidden by the filter or deleted doesn't
// count.
bool TClientDataSet::BookmarkValid(const TBookmark& Bookmark) const {
  const std::shared_ptr<TRegistro> R = Bookmark.Registro.lock();
  return R && std::find(FVisao.begin(), FVisao.end(), R.get()) != FVisao.end();
}

void TClientDataSet::GotoBookmark(const TBookmark& Bookmark) {
  VerificaAtivo();
  CheckBrowseMode();
  const std::shared_ptr<TRegistro> R = Bookmark.Registro.lock();
  const auto It = R ? std::find(FVisao.begin(), FVisao.end(), R.get()) : FVisao.end();
  if (It == FVisao.end()) throw EDatabaseError("Registro não encontrado");
  VaiPara(static_cast<int>(It - FVisao.begin()));
}

void TClientDataSet::SetIndexFieldNames(std::string Valor) {
  if (Active()) CheckBrowseMode();
  // After the swap Valor holds the old names, so a second swap in the undo function restores them.
  std::swap(FIndexFieldNames, Valor);
  if (Active()) ReconstroiVisao([&] { std::swap(FIndexFieldNames, Valor); }, true);
}

void TClientDataSet::SetFilter(std::string Valor) {
  // With filtering off the text is just stored; it is parsed when SetFiltered turns it on, and
  // that is when a bad expression throws.
  if (Active() && FFiltered) CheckBrowseMode();
  std::swap(FFilter, Valor);
  if (Active() && FFiltered) ReconstroiVisao([&] { std::swap(FFilter, Valor); }, false);
}

void TClientDataSet::SetFiltered(bool Valor) {
  if (Valor == FFiltered) return;
  if (Active()) CheckBrowseMode();
  FFiltered = Valor;
  if (Active()) ReconstroiVisao([&] { FFiltered = !Valor; }, false);
}

// A new index or expression that can't be built throws before replacing the old one. Desfaz then
// puts the setting back, so the setting and the view still agree.
void TClientDataSet::ReconstroiVisao(const std::function<void()>& Desfaz, bool ManterPosicao) {
  try {
    ConstroiFiltroEIndice();
  } catch (...) {
    Desfaz();
    throw;
  }
  Ressincroniza(ManterPosicao);
  Avisa(TDataEvent::deDataSetChange);
}

// ---- Editing ----

void TClientDataSet::Insert() { IniciaInclusao(false); }

void TClientDataSet::Append() { IniciaInclusao(true); }

// Prepares a record that stays outside table and view until Post. Its values go to FBuffer, its
// detail tables hang from FNovo.
void TClientDataSet::IniciaInclusao(bool NoFim) {
  VerificaAtivo();
  CheckBrowseMode();
  Dispara(BeforeInsert);
  Dispara(BeforeScroll);
  VerificaEstadoDoMestre();
  // The log's length at the start of the edit; Cancel takes back what was logged past it, such as
  // details posted meanwhile.
  FMarcaEdicao = FNinho->Diario.Tamanho();
  FNovo = NovoRegistro();
  FBuffer.assign(FSlots, TValor());
  FIncluiNoFim = NoFim || FVisao.empty();
  // An insertion goes before the current row: at FPos 3 the new record takes index 3 and the old
  // one moves to 4. With an index active, Post uses the sorted place instead.
  FPosicaoInclusao = FIncluiNoFim ? static_cast<int>(FVisao.size()) : std::max(FPos, 0);
  if (FDataSetField) {
    const TClientDataSet& Mestre = FDataSetField->DataSet();
    const TFieldDef* Def = ProcuraDefAninhada(Mestre.FieldDefs, FDataSetField->FieldName());
    // Fills the linking columns from the master's current values, pair by pair. Writing straight
    // to FBuffer avoids the ReadOnly check and the change notices of GravaCampo.
    for (size_t I = 0; I < Def->CamposMestre.size() && I < Def->CamposDetalhe.size(); ++I) {
      const TField* DoMestre = Mestre.FindField(Def->CamposMestre[I]);
      const TField* Ligado = FindField(Def->CamposDetalhe[I]);
      if (DoMestre && Ligado)
        FBuffer[static_cast<size_t>(Ligado->FSlot)] =
            ConverteValor(DoMestre->Value(), Ligado->DataType(), Ligado->Size());
    }
  }
  // Set before OnNewRecord, since the handler can write fields only in an editing state. If it
  // throws, the insertion is dropped.
  FEstado = TDataSetState::dsInsert;
  try {
    Dispara(OnNewRecord);
  } catch (...) {
    FEstado = TDataSetState::dsBrowse;
    FNovo.reset();
    FBuffer.clear();
    throw;
  }
  // Defaults from the master and from OnNewRecord don't count as user changes, so leaving an
  // untouched insertion cancels it instead of posting it.
  FModified = false;
  if (TemCamposCalculados()) Calcula(FBuffer, TDataSetState::dsCalcFields);
  Avisa(TDataEvent::deDataSetChange);
  Dispara(AfterInsert);
  Dispara(AfterScroll);
}

void TClientDataSet::Edit() {
  VerificaAtivo();
  if (EmEdicao(FEstado)) return;
  // There is nothing to edit in an empty view, so it becomes an insertion.
  if (FVisao.empty()) {
    Insert();
    return;
  }
  Dispara(BeforeEdit);
  VerificaEstadoDoMestre();
  FMarcaEdicao = FNinho->Diario.Tamanho();
  // A copy, so the stored record stays as it is until Post and Cancel has merely to drop the
  // buffer.
  FBuffer = Atual()->CopiaValores();
  if (FBuffer.size() < FSlots) FBuffer.resize(FSlots);
  FEstado = TDataSetState::dsEdit;
  FModified = false;
  if (TemCamposCalculados()) Calcula(FBuffer, TDataSetState::dsCalcFields);
  Avisa(TDataEvent::deUpdateState);
  Dispara(AfterEdit);
}

void TClientDataSet::Post() {
  VerificaAtivo();
  if (!EmEdicao(FEstado)) throw EDatabaseError("O conjunto de dados não está em modo de edição ou inclusão");
  // Details are settled first: their changes are part of this record, and one that can't be posted
  // stops this Post before it changes anything.
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (D->Active()) D->CheckBrowseMode();
  Dispara(BeforePost);
  // Checked before the record is touched, so a missing value throws with the edit still open.
  // Read-only fields are exempt, as the user couldn't fill them.
  for (const auto& F : FCampos)
    if (F->FieldKind() == TFieldKind::fkData && F->Required && !F->ReadOnly &&
        F->DataType() != TFieldType::ftDataSet && FBuffer[static_cast<size_t>(F->FSlot)].EhNulo())
      throw EDatabaseError("O campo '" + F->FieldName() + "' precisa de um valor");
  // Worked out before storing, so the record is saved, filtered and sorted with its internal
  // values in place.
  if (OnCalcFields && TemCamposInternos()) Calcula(FBuffer, TDataSetState::dsInternalCalc);
  TRegistro* const Anterior = Atual();
  const bool Inclusao = FEstado == TDataSetState::dsInsert;
  std::shared_ptr<TRegistro> Registro;
  if (Inclusao) {
    Registro = std::move(FNovo);
    Registro->Atribui(std::move(FBuffer));
    size_t NaTabela = FTabela->Registros.size();
    // Translates the view's position into the table's, which differ under a filter or an index:
    // row 2 of the view may be row 17 of the table.
    if (!FIncluiNoFim && FPosicaoInclusao < static_cast<int>(FVisao.size()))
      NaTabela = FTabela->Posicao(*FVisao[static_cast<size_t>(FPosicaoInclusao)]);
    FNinho->Inclui(FTabela, Registro, NaTabela);
  } else {
    Registro = Anterior->Compartilhado();
    FNinho->Altera(FTabela, Registro, std::move(FBuffer));
  }
  FEstado = TDataSetState::dsBrowse;
  FBuffer.clear();
  FModified = false;
  const bool Visivel = PassaFiltro(*Registro);
  // An edited record leaves its place in the view if it no longer passes the filter or its new
  // values break the order.
  if (!Inclusao && (!Visivel || (FIndice && !FIndice->NoLugar(FVisao, static_cast<size_t>(FPos))))) {
    FVisao.erase(FVisao.begin() + FPos);
    // For a hidden record the cursor stays on the row that moved up, or on the new last one; -1
    // when none is left.
    if (!Visivel) FPos = std::min(FPos, static_cast<int>(FVisao.size()) - 1);
  }
  // Enters a new record, or one just taken out for its order. An edit that kept its place is still
  // at FPos and is skipped. Without an index only insertions get here, so FPosicaoInclusao is the
  // one of this edit.
  if (Visivel && (Inclusao || Atual() != Registro.get())) {
    const size_t P = FIndice ? FIndice->Posicao(FVisao, *Registro) : static_cast<size_t>(FPosicaoInclusao);
    FVisao.insert(FVisao.begin() + static_cast<std::ptrdiff_t>(P), Registro.get());
    FPos = static_cast<int>(P);
  }
  MarcaMestreAlterado();
  CalculaAtual();
  // With the same record still current a single row is refreshed; otherwise rows have come, gone
  // or moved and the whole view is announced.
  Avisa(Atual() == Anterior ? TDataEvent::deRecordChange : TDataEvent::deDataSetChange);
  Dispara(AfterPost);
}

void TClientDataSet::Cancel() {
  if (!EmEdicao(FEstado)) return;
  Dispara(BeforeCancel);
  // Details drop their pending edits first, while the record they hang from still exists.
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (D->Active()) D->Cancel();
  const bool Inclusao = FEstado == TDataSetState::dsInsert;
  if (Inclusao) Dispara(BeforeScroll);
  // A detail's record takes back its own details' changes: the rest of the
  // nest may have changed meanwhile.
  bool Desfez = FNinho->Diario.Tamanho() > FMarcaEdicao;
  // The root undoes all that was logged since the edit began. This happens before FNovo is
  // released, as the reach of an inserted record is found by walking its detail tables.
  if (!FDataSetField) FNinho->Diario.Desfaz(FMarcaEdicao);
  else if (const TRegistro* Editado = Inclusao ? FNovo.get() : Atual(); Desfez && Editado)
    Desfez = FNinho->Diario.DesfazNas(FMarcaEdicao, AlcanceDoRegistro(*Editado, FMarcaEdicao));
  FNovo.reset();
  FBuffer.clear();
  FEstado = TDataSetState::dsBrowse;
  FModified = false;
  // Without undone entries the view is unchanged and needn't be rebuilt.
  if (Desfez) RessincronizaNinho();
  CalculaAtual();
  Avisa(Inclusao ? TDataEvent::deDataSetChange : TDataEvent::deRecordChange);
  Dispara(AfterCancel);
  if (Inclusao) Dispara(AfterScroll);
}

void TClientDataSet::Delete() {
  VerificaAtivo();
  // A record being inserted isn't in the table yet, so dropping it is a mere cancel.
  if (FEstado == TDataSetState::dsInsert) {
    Cancel();
    return;
  }
  VerificaNaoVazio();
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (D->Active()) D->CheckBrowseMode();
  Dispara(BeforeDelete);
  Dispara(BeforeScroll);
  VerificaEstadoDoMestre();
  FNinho->Exclui(FTabela, Atual()->Compartilhado());
  FVisao.erase(FVisao.begin() + FPos);
  // The following row takes the deleted one's place. Deleting the last of 5 rows takes FPos from 4
  // to 3, and deleting the only row leaves -1.
  FPos = std::min(FPos, static_cast<int>(FVisao.size()) - 1);
  // Values pending from an edit of the deleted record are discarded with it.
  FBuffer.clear();
  FEstado = TDataSetState::dsBrowse;
  FModified = false;
  FEof = FBof = FVisao.empty();
  MarcaMestreAlterado();
  CalculaAtual();
  Avisa(TDataEvent::deDataSetChange);
  Dispara(AfterDelete);
  Dispara(AfterScroll);
}

// Ends a pending edit before the cursor or view changes. An unchanged one is cancelled, so an
// untouched insertion disappears. If Post throws, the caller's move doesn't happen and the edit
// stays open.
void TClientDataSet::CheckBrowseMode() {
  if (!EmEdicao(FEstado)) return;
  if (FModified) {
    Post();
  } else {
    Cancel();
  }
}

// A change in a detail is a change of its master's record: the master goes to
// edit first, and is marked as changed when the detail's change is made.
void TClientDataSet::VerificaEstadoDoMestre() {
  if (!FDataSetField) return;
  TClientDataSet& Mestre = FDataSetField->DataSet();
  // Edit calls this method on the master in turn, so every level up to the root ends up in edit.
  if (!EmEdicao(Mestre.FEstado)) Mestre.Edit();
}

void TClientDataSet::MarcaMestreAlterado() {
  if (!FDataSetField) return;
  TClientDataSet& Mestre = FDataSetField->DataSet();
  // Without this mark CheckBrowseMode would cancel the master, and that cancel would undo the
  // change the detail has just made.
  if (EmEdicao(Mestre.FEstado)) Mestre.FModified = true;
  Mestre.AvisaAgregados();
}

// Works from the deepest details upwards and never posts, unlike CheckBrowseMode.
void TClientDataSet::CancelaEdicoes() {
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (D->Active()) D->CancelaEdicoes();
  Cancel();
}

// ---- Change log ----

TUpdateStatus TClientDataSet::UpdateStatus() const {
  if (FEstado == TDataSetState::dsInsert) return TUpdateStatus::usInserted;
  const TRegistro* R = Atual();
  return R ? R->Status : TUpdateStatus::usUnmodified;
}

// Counts from this dataset's table; for a detail that is the table of the master's current record.
int TClientDataSet::ChangeCount() const { return Active() ? TNinho::Alterados(*FTabela) : 0; }

int TClientDataSet::ApplyUpdates(int MaxErrors) {
  VerificaAtivo();
  TClientDataSet& Raiz = *FNinho->Conjuntos.front();
  // One delta covers the whole nest, so a detail hands the request to the root.
  if (&Raiz != this) return Raiz.ApplyUpdates(MaxErrors);
  // Reversed opening order posts details before their masters, which would otherwise be settled
  // with the details still pending.
  for (auto It = FNinho->Conjuntos.rbegin(); It != FNinho->Conjuntos.rend(); ++It) (*It)->CheckBrowseMode();
  if (ChangeCount() == 0) return 0;
  if (!RemoteServer || ProviderName.empty())
    throw EDatabaseError("Conjunto de dados sem provedor para gravar as alterações");
  const TDelta Delta = FNinho->MontaDelta(FieldDefs);
  // Changes may leave no rows to send; the server isn't called then, but Reconcilia still confirms
  // them.
  const std::vector<TErroAplicacao> Erros =
      Delta.Linhas.empty() ? std::vector<TErroAplicacao>{}
                           : RemoteServer->AS_ApplyUpdates(ProviderName, CodificaDelta(Delta), MaxErrors);
  return Reconcilia(Erros, MaxErrors);
}

// Asks the handler about each refused row, then applies the answers, confirms what the server
// accepted and refreshes the nest. Returns the number of errors.
int TClientDataSet::Reconcilia(const std::vector<TErroAplicacao>& Erros, int MaxErrors) {
  // The rows are found before any handler runs: a handler may apply again, which makes a new delta.
  std::vector<std::pair<TNinho::TAlvo, const TErroAplicacao*>> Refusados;
  // Records left out of the general confirmation below, so they remain pending for another
  // attempt.
  std::unordered_set<const TRegistro*> Falhos;
  for (const TErroAplicacao& E : Erros)
    if (const TNinho::TAlvo* Alvo = FNinho->AlvoDaLinha(E.Linha)) {
      Refusados.emplace_back(*Alvo, &E);
      Falhos.insert(Alvo->Registro.get());
    }
  std::vector<std::pair<TNinho::TAlvo, TReconcileAction>> Acoes;
  for (const auto& [Alvo, Erro] : Refusados) {
    TReconcileAction Acao = TReconcileAction::raSkip;
    if (OnReconcileError)
      OnReconcileError(*this, EReconcileError(Erro->Mensagem, Erro->ErrorCode), Erro->UpdateKind, Acao);
    // Answers are merely collected in this loop, so an abort leaves everything pending, earlier
    // rows included.
    if (Acao == TReconcileAction::raAbort) return static_cast<int>(Erros.size());
    if (Acao != TReconcileAction::raSkip) Acoes.emplace_back(Alvo, Acao);
  }
  // A negative MaxErrors means no limit; with 0 a single error already exceeds it, and then
  // nothing but the handler's own answers is applied.
  const bool Excedeu = MaxErrors >= 0 && static_cast<int>(Erros.size()) > MaxErrors;
  const bool Mescla = !Excedeu || !Acoes.empty();
  // Just the first merge while retained sets the mark, so RestauraGravacoes goes back to before
  // all the merges and not merely the latest.
  if (Mescla && FNinho->Retem && FNinho->MarcaRetida < 0) FNinho->MarcaRetida = FNinho->Diario.Tamanho();
  for (const auto& [Alvo, Acao] : Acoes) {
    if (Acao == TReconcileAction::raCancel) FNinho->Reverte(Alvo.Tabela, Alvo.Registro);
    if (Acao == TReconcileAction::raMerge) FNinho->ConfirmaRegistro(Alvo.Tabela, Alvo.Registro);
  }
  if (!Excedeu) FNinho->Confirma(Falhos);
  // Merged records cannot go back to a state before their save (but while retained).
  if (Mescla && !FNinho->Retem) FNinho->Diario.Limpa();
  RessincronizaNinho();
  return static_cast<int>(Erros.size());
}

void TClientDataSet::CancelUpdates() {
  VerificaAtivo();
  CancelaEdicoes();
  FNinho->ReverteTodos(FTabela);
  // A detail has reverted its own table alone; the log still serves the other tables and stays.
  if (!FDataSetField) FNinho->Diario.Limpa();
  RessincronizaNinho();
}

void TClientDataSet::RevertRecord() {
  VerificaAtivo();
  CancelaEdicoes();
  // Read after the edits are cancelled, which can rebuild the view and change the current record.
  TRegistro* R = Atual();
  if (!R) return;
  FNinho->Reverte(FTabela, R->Compartilhado());
  RessincronizaNinho();
}

// From here on merges keep the change log, until LiberaGravacoes accepts them or RestauraGravacoes
// undoes them.
void TClientDataSet::RetemGravacoes() {
  VerificaAtivo();
  FNinho->Retem = true;
}

void TClientDataSet::LiberaGravacoes() {
  if (!FNinho || !FNinho->Retem) return;
  // Makes up for the clearing that Reconcilia put off; with no merge in between the log still
  // holds pending changes and is kept.
  if (FNinho->MarcaRetida >= 0) FNinho->Diario.Limpa();
  FNinho->Retem = false;
  FNinho->MarcaRetida = -1;
}

void TClientDataSet::RestauraGravacoes() {
  if (!FNinho || !FNinho->Retem) return;
  const int Marca = FNinho->MarcaRetida;
  FNinho->Retem = false;
  FNinho->MarcaRetida = -1;
  // No merge took place while retained, so there is nothing to restore.
  if (Marca < 0) return;
  FNinho->Conjuntos.front()->CancelaEdicoes();
  FNinho->Diario.Desfaz(Marca);
  RessincronizaNinho();
}

// A save point is simply the log's length: taken at 12, with the log later grown to 15,
// SetSavePoint(12) undoes what lies past 12.
int TClientDataSet::SavePoint() const {
  VerificaAtivo();
  return FNinho->Diario.Tamanho();
}

void TClientDataSet::SetSavePoint(int Valor) {
  VerificaAtivo();
  if (Valor < 0 || Valor > FNinho->Diario.Tamanho()) throw EDatabaseError("Ponto de gravação inválido");
  CancelaEdicoes();
  FNinho->Diario.Desfaz(Valor);
  RessincronizaNinho();
}

// Like SetSavePoint, but a detail undoes just the entries of its own tables and those below,
// leaving the changes of its master and siblings.
void TClientDataSet::DesfazProprias(int Valor) {
  VerificaAtivo();
  if (!FDataSetField) return SetSavePoint(Valor);
  if (Valor < 0 || Valor > FNinho->Diario.Tamanho()) throw EDatabaseError("Ponto de gravação inválido");
  CancelaEdicoes();
  FNinho->Diario.DesfazNas(Valor, AlcanceProprio(Valor));
  RessincronizaNinho();
}

// Gathers, by table, records that walking the tables would miss: those logged since Desde that
// aren't in their table now, and those being inserted. Their detail tables may have logged changes
// too.
std::unordered_map<const TTabela*, std::vector<const TRegistro*>> TClientDataSet::RegistrosForaDasTabelas(
    int Desde) const {
  std::unordered_map<const TTabela*, std::vector<const TRegistro*>> Fora;
  FNinho->Diario.ParaCada(Desde, [&](const TTabela& Tabela, const TRegistro& Registro) {
    if (!Registro.NaTabela) Fora[&Tabela].push_back(&Registro);
  });
  for (const TClientDataSet* D : FNinho->Conjuntos)
    if (D->FEstado == TDataSetState::dsInsert && D->FNovo) Fora[D->FTabela.get()].push_back(D->FNovo.get());
  return Fora;
}

namespace {

using TForaDasTabelas = std::unordered_map<const TTabela*, std::vector<const TRegistro*>>;

// Acao for each record of Tabela, those out of it that Fora names included.
template <typename TAcao>
void ParaCadaRegistro(const TTabela& Tabela, const TForaDasTabelas& Fora, TAcao&& Acao) {
  for (const TRegistro* R : Tabela.Registros) Acao(*R);
  if (const auto It = Fora.find(&Tabela); It != Fora.end())
    for (const TRegistro* R : It->second) Acao(*R);
}

void AcrescentaAbaixo(const TTabela& Tabela, const TForaDasTabelas& Fora, std::unordered_set<const TTabela*>& Alcance);

void AcrescentaDetalhes(const TRegistro& Registro, const TForaDasTabelas& Fora,
                        std::unordered_set<const TTabela*>& Alcance) {
  if (Registro.Extra)
    for (const auto& Detalhe : Registro.Extra->Detalhes)
      if (Detalhe) AcrescentaAbaixo(*Detalhe, Fora, Alcance);
}

void AcrescentaAbaixo(const TTabela& Tabela, const TForaDasTabelas& Fora, std::unordered_set<const TTabela*>& Alcance) {
  // A table already in the set isn't walked again, which ends repeated visits, as a record can
  // appear more than once in Fora.
  if (!Alcance.insert(&Tabela).second) return;
  ParaCadaRegistro(Tabela, Fora, [&](const TRegistro& R) { AcrescentaDetalhes(R, Fora, Alcance); });
}

}  // namespace

// Collects the tables below the record, at any depth, but not the one the record itself belongs
// to.
std::unordered_set<const TTabela*> TClientDataSet::AlcanceDoRegistro(const TRegistro& Registro, int Desde) const {
  std::unordered_set<const TTabela*> Alcance;
  AcrescentaDetalhes(Registro, RegistrosForaDasTabelas(Desde), Alcance);
  return Alcance;
}

// Finds the tables this dataset can show under every master record, not just the current one, plus
// all tables below them.
std::unordered_set<const TTabela*> TClientDataSet::AlcanceProprio(int Desde) const {
  std::vector<int> Caminho;
  // Built from this dataset upwards, inserting at the front, so it reads from the root down:
  // column 0 of the detail in the root's column 1 gives 1, 0.
  for (const TClientDataSet* D = this; D->FDataSetField; D = &D->FDataSetField->DataSet())
    Caminho.insert(Caminho.begin(), D->FDataSetField->FAninhado);
  const TForaDasTabelas Fora = RegistrosForaDasTabelas(Desde);
  std::vector<const TTabela*> Nivel{FNinho->Raiz.get()};
  for (const int Coluna : Caminho) {
    std::vector<const TTabela*> Abaixo;
    const size_t K = static_cast<size_t>(Coluna);
    // Goes one level down per step, keeping from each record just the table of the path's column.
    // Records without that table contribute nothing.
    for (const TTabela* T : Nivel)
      ParaCadaRegistro(*T, Fora, [&](const TRegistro& R) {
        if (R.Extra && K < R.Extra->Detalhes.size() && R.Extra->Detalhes[K])
          Abaixo.push_back(R.Extra->Detalhes[K].get());
      });
    Nivel = std::move(Abaixo);
  }
  std::unordered_set<const TTabela*> Alcance;
  for (const TTabela* T : Nivel) AcrescentaAbaixo(*T, Fora, Alcance);
  return Alcance;
}

TValor TClientDataSet::DataRequest(const TValor& Data) {
  if (!RemoteServer || ProviderName.empty()) throw EDatabaseError("Conjunto de dados sem provedor");
  return RemoteServer->AS_DataRequest(ProviderName, Data);
}

void TClientDataSet::Execute() {
  if (!RemoteServer || ProviderName.empty()) throw EDatabaseError("Conjunto de dados sem provedor");
  RemoteServer->AS_Execute(ProviderName, CommandText, Params);
}

// ---- Copies ----

void TClientDataSet::CopiaDadosPara(TClientDataSet& Destino, bool IncluiAtual) {
  VerificaAtivo();
  // With packets still to be fetched on demand the copy would be incomplete.
  if (FetchOnDemand && PacketRecords != -1)
    throw EDatabaseError("ClientDataSet com FetchOnDemand não pode ser clonada");
  if (FCampos.empty()) return;
  // A differing field count is taken as another layout, and the definitions are rebuilt without
  // nested columns. ReadOnly isn't carried over, as GravaCampo would refuse such fields during the
  // insertion.
  if (Destino.FieldCount() != FieldCount()) {
    Destino.Close();
    Destino.FieldDefs.clear();
    for (const TFieldDef& D : FieldDefs)
      if (!Aninhado(D)) {
        TFieldDef Copia{D.Name, D.DataType, D.Size};
        Copia.Required = D.Required;
        Destino.FieldDefs.push_back(std::move(Copia));
      }
  }
  Destino.CreateDataSet();
  const TRegistro* Corrente = FEstado == TDataSetState::dsInsert ? nullptr : Atual();
  // Fields are paired by name once, before the rows; those without a counterpart in Destino are
  // skipped.
  std::vector<std::pair<const TField*, TField*>> Pares;
  for (const auto& F : FCampos) {
    TField* Alvo = F->DataType() == TFieldType::ftDataSet ? nullptr : Destino.FindField(F->FieldName());
    if (Alvo && Alvo->DataType() != TFieldType::ftDataSet) Pares.emplace_back(F.get(), Alvo);
  }
  for (TRegistro* R : std::vector<TRegistro*>(FVisao)) {
    if (!IncluiAtual && R == Corrente) continue;
    Destino.Append();
    for (const auto& [Origem, Alvo] : Pares) Alvo->SetValue(R->Valor(static_cast<size_t>(Origem->FSlot)));
    Destino.Post();
  }
}

// ---- Controls ----

void TClientDataSet::EnableControls() {
  // Calls beyond the matching disables are ignored. When the last one is lifted, a single full
  // notice stands for all those the links didn't receive.
  if (FDesabilitados == 0) return;
  if (--FDesabilitados == 0) Avisa(TDataEvent::deDataSetChange);
}

void TClientDataSet::AdicionaDataLink(TDataLink& Link) { FLinks.push_back(&Link); }

void TClientDataSet::RemoveDataLink(TDataLink& Link) {
  FLinks.erase(std::remove(FLinks.begin(), FLinks.end(), &Link), FLinks.end());
}

void TClientDataSet::Avisa(TDataEvent Evento, TField* Campo) { DataEvent(Evento, Campo); }

// Passes an event to details and links. A deParentScroll first moves this detail to the master's
// record and then goes on as deDataSetChange, as its rows are now others.
void TClientDataSet::DataEvent(TDataEvent Evento, TField* Campo) {
  if (Evento == TDataEvent::deParentScroll) {
    if (!Active() || !FDataSetField) return;
    SincronizaComMestre();
    Evento = TDataEvent::deDataSetChange;
    // Under a master whose controls are off the links hear of the records
    // once, when the master's controls come back on.
    for (const TField* Mestre = FDataSetField; Mestre; Mestre = Mestre->DataSet().FDataSetField)
      if (Mestre->DataSet().FDesabilitados > 0) {
        // Deeper details still have to follow the record, even though no link is told now.
        AvisaDetalhes();
        return;
      }
  }
  // The details follow the record before any control hears of it: what a
  // control writes as it shows the record meets them in step.
  if (Evento == TDataEvent::deDataSetChange || Evento == TDataEvent::deDataSetScroll) AvisaDetalhes();
  // The list is copied because a link may add or remove links while it handles the event.
  if (FDesabilitados == 0)
    for (TDataLink* L : std::vector<TDataLink*>(FLinks)) L->DataEvent(Evento, Campo);
}

void TClientDataSet::AvisaDetalhes() {
  for (TClientDataSet* D : std::vector<TClientDataSet*>(FDetalhes))
    if (D->Active()) D->DataEvent(TDataEvent::deParentScroll, nullptr);
}

void TClientDataSet::Dispara(const TDataSetNotifyEvent& Evento) {
  if (Evento) Evento(*this);
}
