#include "platform/db/Provider.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Conversao.h"
#include "platform/data/PacoteDados.h"
#include "platform/data/Params.h"
#include "platform/db/AplicaDelta.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/RemoteDataModule.h"
#include "platform/db/StoredProc.h"
#include "platform/db/Transaction.h"

namespace {

// The client's command is checked (prepared) and run in one transaction:
// the one in use, or one begun here that ends as the dataset's own.
template <class F>
void NumaTransacao(TKvDataSet& D, bool ComandoDoCliente, const F& Passos) {
  const bool Iniciou = ComandoDoCliente && D.IniciaTransacao();
  try {
    Passos();
  } catch (...) {
    D.TerminaComODataSet(Iniciou);
    throw;
  }
  D.TerminaComODataSet(Iniciou);
}

TKvParams ParametrosDoCliente(const TParams& Params) {
  TKvParams R;
  for (int I = 0; I < Params.Count(); ++I) {
    TKvParam& P = R.Add(TKvParam(Params[I].Name));
    P.SetValue(Params[I].Value);
    if (Params[I].DataType != TFieldType::ftUnknown) P.SetDataType(Params[I].DataType);
  }
  return R;
}

// Whether the text names a monitoring table (MON$...) anywhere, in any case,
// quoted or not, in a comment or a quoted text alike: a name starts where no
// other name's character comes before it.
bool CitaMonitoramento(std::string_view Sql) {
  constexpr std::string_view Prefixo = "MON$";
  for (size_t I = 0; I + Prefixo.size() <= Sql.size(); ++I) {
    if (I > 0 && (std::isalnum(static_cast<unsigned char>(Sql[I - 1])) || Sql[I - 1] == '_' || Sql[I - 1] == '$'))
      continue;
    if (Utf8::IguaisSemCaixa(Sql.substr(I, Prefixo.size()), Prefixo)) return true;
  }
  return false;
}

// The client's text runs only as a select, as its first word and the engine
// at prepare both tell.
void ValidaComandoCliente(TKvDataSet& D) {
  const auto* Q = dynamic_cast<const TKvCustomQuery*>(&D);
  if (!Q) return;
  const std::vector<std::string> Nomes = PrimeirosNomes(Q->TextoAnalisado(), 1);
  const std::string Primeiro = Nomes.empty() ? std::string() : Nomes[0];
  if (CitaMonitoramento(Q->SQLText())) throw EKvErroBanco(MensagemMonitoramento);
  if (Primeiro != "SELECT" && Primeiro != "WITH") throw EKvErroBanco(MensagemComandoNaoPermitido);
  if (D.TipoComando() != TKvTipoComando::Select) throw EKvErroBanco(MensagemComandoNaoPermitido);
}

// The columns of the dataset, then one nested dataset column for each detail
// query, named after it, with the columns that link it to its master.
TFieldDefs Definicoes(TKvDataSet& D) {
  TFieldDefs Defs;
  for (const TKvCampo& C : D.Fields()) {
    if (C.Tipo == TFieldType::ftUnknown)
      throw EKvErroBanco(D.Name() + ": o tipo do campo " + C.Nome + " não é suportado");
    TFieldDef F;
    F.Name = C.Nome;
    F.DataType = C.Tipo;
    F.Size = C.Tipo == TFieldType::ftString ? C.Tamanho : C.Escala;
    F.Precision = C.Precisao;
    F.Required = C.Obrigatorio && !C.Tabela.empty();
    Defs.push_back(std::move(F));
  }
  for (TKvCustomQuery* Detalhe : D.Detalhes()) {
    TFieldDef F;
    F.Name = Detalhe->Name();
    F.DataType = TFieldType::ftDataSet;
    Detalhe->PegaCamposLigacao(F.CamposMestre, F.CamposDetalhe);
    F.ChildDefs = Definicoes(*Detalhe);
    Defs.push_back(std::move(F));
  }
  return Defs;
}

// The current row with every row of its details for it, in Linha (whose
// values are overwritten in place, so that their room is used again).
void LeLinha(TKvDataSet& D, const TFieldDefs& Defs, const std::vector<TKvCustomQuery*>& Detalhes,
             TLinhaPacote& Linha);

std::vector<TLinhaPacote> TodasAsLinhas(TKvDataSet& D, const TFieldDefs& Defs) {
  const std::vector<TKvCustomQuery*> Detalhes = D.Detalhes();
  std::vector<TLinhaPacote> R;
  for (; !D.Eof(); D.Next()) LeLinha(D, Defs, Detalhes, R.emplace_back());
  return R;
}

void LeLinha(TKvDataSet& D, const TFieldDefs& Defs, const std::vector<TKvCustomQuery*>& Detalhes,
             TLinhaPacote& Linha) {
  const std::vector<TValor>& Valores = D.Valores();
  Linha.Valores.resize(Defs.size());
  std::copy(Valores.begin(), Valores.end(), Linha.Valores.begin());
  Linha.Aninhados.resize(Detalhes.size());
  for (size_t K = 0; K < Detalhes.size(); ++K) {
    // Once open, a detail opens again for each row of its master.
    if (!Detalhes[K]->Active()) Detalhes[K]->Open();
    Linha.Aninhados[K] = TodasAsLinhas(*Detalhes[K], Defs[Valores.size() + K].ChildDefs);
  }
}

void FechaDetalhes(TKvDataSet& D) {
  for (TKvCustomQuery* Detalhe : D.Detalhes()) {
    FechaDetalhes(*Detalhe);
    Detalhe->Close();
  }
}

}  // namespace

TKvDataSet& TKvDataSetProvider::DataSetObrigatorio() const {
  if (!FDataSet) throw EKvErroBanco("Missing DataSet property");
  return *FDataSet;
}

void TKvDataSetProvider::AtribuiComando(const std::string& CommandText, const TParams& Params) {
  TKvDataSet& D = DataSetObrigatorio();
  if (!CommandText.empty()) {
    if (!(Options & poAllowCommandText)) throw EKvErroBanco("CommandText changes are not allowed");
    if (auto* Q = dynamic_cast<TKvCustomQuery*>(&D)) Q->AtribuiComandoSql(CommandText);
  }
  D.AtribuiParametrosProvedor(ParametrosDoCliente(Params));
  if (Options & poAllowCommandText) ValidaComandoCliente(D);
}

// The details close first, so that the dataset's closing ends the
// transaction it started.
void TKvDataSetProvider::FechaLeitura() {
  if (!FLendo) return;
  FLendo = false;
  FechaDetalhes(*FDataSet);
  FDataSet->Close();
}

void TKvDataSetProvider::AbreLeitura(const std::string& CommandText, const TParams& Params, bool Inteira) {
  TKvDataSet& D = DataSetObrigatorio();
  NumaTransacao(D, Options & poAllowCommandText, [&] {
    AtribuiComando(CommandText, Params);
    // A read of every row ends with this request, its transaction with it when it began one.
    if (Inteira && LeituraInstantanea)
      D.AbreInstantaneo();
    else
      D.Open();
  });
}

std::string TKvDataSetProvider::GetRecords(int Count, bool Continuacao, const std::string& CommandText,
                                           const TParams& Params, size_t Limite) {
  TKvDataSet& D = DataSetObrigatorio();
  try {
    if (!Continuacao) {
      FechaLeitura();
      AbreLeitura(CommandText, Params, Count < 0);
      FLendo = true;
    }
    const TFieldDefs Campos = Definicoes(D);
    TEscritaPacote Escrita(Campos, Limite);
    if (FLendo) {
      const std::vector<TKvCustomQuery*> Detalhes = D.Detalhes();
      // Without details or a hook to see them, the dataset's values are written as they are.
      const bool Direto = Detalhes.empty() && !AoLerLinha;
      TLinhaPacote Linha;
      for (int Lidas = 0; !D.Eof() && (Count < 0 || Lidas < Count); D.Next(), ++Lidas) {
        if (Direto) {
          Escrita.Adiciona(D.Valores());
          continue;
        }
        LeLinha(D, Campos, Detalhes, Linha);
        if (AoLerLinha) AoLerLinha(Linha.Valores);
        Escrita.Adiciona(Linha);
      }
    }
    const bool Fim = !FLendo || D.Eof();
    if (Fim) FechaLeitura();
    return Escrita.Termina(Fim);
  } catch (...) {
    FechaLeitura();
    throw;
  }
}

std::vector<TErroAplicacao> TKvDataSetProvider::ApplyUpdates(std::string_view Delta, int MaxErrors) {
  return ApplyUpdates(DecodificaDelta(Delta), MaxErrors);
}

std::vector<TErroAplicacao> TKvDataSetProvider::ApplyUpdates(const TDelta& Alteracoes, int MaxErrors) {
  TKvDataSet& D = DataSetObrigatorio();
  if (Options & poAllowCommandText) throw EKvErroBanco(MensagemGravacaoNaoPermitida);
  if (!AoAplicar) return AplicaDelta(D, Alteracoes, MaxErrors);
  // The hook changes its own copy: the caller's delta stays as it came.
  TDelta Copia = Alteracoes;
  AoAplicar(Copia);
  return AplicaDelta(D, Copia, MaxErrors);
}

void TKvDataSetProvider::Execute(const std::string& CommandText, TParams& Params) {
  TKvDataSet& D = DataSetObrigatorio();
  auto* Q = dynamic_cast<TKvCustomQuery*>(&D);
  auto* Procedimento = Q ? nullptr : &dynamic_cast<TKvStoredProc&>(D);
  NumaTransacao(D, Options & poAllowCommandText, [&] {
    AtribuiComando(CommandText, Params);
    if (Q)
      Q->ExecutaSQL();
    else
      Procedimento->ExecProc();
  });
  if (Q) return;
  for (const TKvParam& P : Procedimento->Params()) {
    if (P.ParamType() != TParamType::ptOutput) continue;
    TParam* Destino = Params.FindParam(P.Name());
    if (!Destino) Destino = &Params.CreateParam(P.DataType(), P.Name());
    Destino->Value = P.Value();
  }
}

TValor TKvDataSetProvider::DataRequest(const TValor& Dado) {
  if (Dado.Tipo() == TTipoValor::Inteiro32) {
    const int64_t Pedido = Dado.ComoInteiro();
    if (Pedido == 5) return TValor::Texto(PegaPlano());
    if (Pedido >= 1 && Pedido <= 4) ExecutaComandoTransacao(static_cast<int>(Pedido));
  }
  return TValor();
}

TKvTransaction* TKvDataSetProvider::Transacao() const {
  auto* Q = dynamic_cast<TKvQuery*>(FDataSet);
  return Q ? Q->TransacaoEmUso() : nullptr;
}

void TKvDataSetProvider::ExecutaComandoTransacao(int Pedido) {
  auto* Q = dynamic_cast<TKvQuery*>(FDataSet);
  TKvTransaction* T = Transacao();
  if (!T) return;
  switch (Pedido) {
    case 1:
      if (!T->InTransaction()) Q->IniciaTransacao();
      break;
    case 4:
      if (T->InTransaction()) T->Commit();
      break;
    case 2: T->Commit(); break;
    case 3: T->Rollback(); break;
  }
}

std::string TKvDataSetProvider::PegaPlano() const {
  const auto* Q = dynamic_cast<const TKvQuery*>(FDataSet);
  return Q ? Q->UltimoPlano() : std::string();
}
