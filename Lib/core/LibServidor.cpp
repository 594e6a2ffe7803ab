/*
 * Carries the client's work with the server: transactions around the writing of a dataset, reads
 * of generators, rows and single fields, and helpers for datasets and lists. A read is a new
 * TKvClientDataSet bound to the environment's connection and a named provider; it sends names in
 * CommandText and values as parameters, and the unique_ptr frees it at the end. ExisteLinha,
 * PkDaLinha and ExisteCodigo share LeLinhas, whose result depends on whether columns are asked
 * for. SeparaToken is the splitter behind the field lists.
 */
#include "Lib/core/LibServidor.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLayout.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/SocketConnection.h"

// The number of the request picks the step. AplicaComTransacao sends 1 and then either 2 or 3.
void IniciaTransacaoServidor(TClientDataSet& DataSet) { DataSet.DataRequest(TValor::Inteiro32(1)); }
void ConfirmaTransacaoServidor(TClientDataSet& DataSet) { DataSet.DataRequest(TValor::Inteiro32(2)); }
void DesfazTransacaoServidor(TClientDataSet& DataSet) { DataSet.DataRequest(TValor::Inteiro32(3)); }
void EncerraTransacaoServidor(TClientDataSet& DataSet) { DataSet.DataRequest(TValor::Inteiro32(4)); }

bool AplicaComTransacao(TKvClientDataSet& DataSet) {
  // Outside the try: if the transaction cannot be started, there is nothing to undo and the error
  // goes to the caller.
  IniciaTransacaoServidor(DataSet);
  try {
    // The pending changes are held until the outcome is known, because a successful ApplyUpdates
    // can still be followed by a failed confirmation.
    if (DataSet.Active()) DataSet.RetemGravacoes();
    // Any error count undoes the whole. This path returns false without a message, unlike the
    // exception path below, which shows one.
    if (DataSet.ApplyUpdates(0) != 0) {
      DataSet.RestauraGravacoes();
      DesfazTransacaoServidor(DataSet);
      return false;
    }
    ConfirmaTransacaoServidor(DataSet);
    // Only after the confirmation, since RestauraGravacoes needs the held changes until then.
    DataSet.LiberaGravacoes();
    return true;
  } catch (const std::exception& E) {
    DataSet.RestauraGravacoes();
    DesfazTransacaoServidor(DataSet);
    Mensagem(E.what(), 1);
    return false;
  }
}

void LimpaCampos(TClientDataSet& DataSet, const std::vector<std::string>& Campos) {
  for (const std::string& Nome : Campos) DataSet.FieldByName(Nome).Clear();
}

// The controls are off while the rows go, so the screen does not follow each deletion. They are
// switched on again on both ways out, and an error is passed on.
void ApagaTodosRegistros(TClientDataSet& DataSet) {
  DataSet.DisableControls();
  try {
    DataSet.First();
    while (!DataSet.IsEmpty()) DataSet.Delete();
  } catch (...) {
    DataSet.EnableControls();
    throw;
  }
  DataSet.EnableControls();
}

// Returns true or raises, never false. Every standard exception becomes an EDatabaseError with one
// fixed text.
bool RecriaCdsMemoria(TClientDataSet& DataSet) {
  try {
    DataSet.Close();
    DataSet.CreateDataSet();
    return true;
  } catch (const std::exception&) {
    throw EDatabaseError("Erro ao abrir CDS de memória.");
  }
}

bool TemServidorDados(const TClientDataSet& DataSet) {
  if (!DataSet.RemoteServer || DataSet.ProviderName.empty()) return false;
  const auto* Compartilhada = dynamic_cast<const TKvSharedConnection*>(DataSet.RemoteServer);
  // A shared connection also needs its parent and the name of its child. For any other kind the
  // cast gives null and the first test is enough.
  return !Compartilhada || (Compartilhada->ParentConnection && !Compartilhada->ChildName.empty());
}

namespace {

// A read of the library module's provider, built by the server from the names.
std::unique_ptr<TKvClientDataSet> LeituraNomeada(const std::string& Provedor, const std::vector<std::string>& Nomes) {
  // Comes back unopened, so that the caller can still add parameters before Abre.
  auto D = std::make_unique<TKvClientDataSet>();
  D->RemoteServer = KvAmbiente().RemoteServer;
  D->ProviderName = Provedor;
  D->CommandText = CodificaNomes(Nomes);
  return D;
}

}  // namespace

// Reserves Quantidade numbers in a row and returns the first. A quantity below 1 is refused before
// the server is asked.
int LeGenerator(const std::string& Nome, int Quantidade) {
  if (Quantidade < 1) throw EGenerator("Erro ao tentar ler generator " + Nome);
  for (int Leitura = 1;; ++Leitura) {
    auto Q = LeituraNomeada("dspLeGenerator", {Nome});
    Q->Params.CreateParam(TFieldType::ftInteger, "QUANTIDADE").Value = TValor::Inteiro32(Quantidade);
    try {
      Q->Abre();
    } catch (const std::exception&) {
      throw EGenerator("Erro ao tentar ler generator " + Nome);
    }
    const int Ultimo = Q->IsEmpty() ? 0 : Q->FieldByName("GEN_ID").AsInteger();
    // The server gives the last number of the block: 110 with a quantity of 10 returns 101, and
    // the caller owns 101 to 110. Zero counts as a failed read.
    if (Ultimo != 0) return Ultimo - Quantidade + 1;
    // An empty or zero read is tried five times in all, with four waits of 200 ms between them. An
    // exception ends the attempt at once.
    if (Leitura == 5) throw EGenerator("Erro ao tentar ler generator " + Nome);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

namespace {

// The rows of equal values, as the server reads them (dspExisteLinha).
std::unique_ptr<TKvClientDataSet> LeLinhas(const std::string& Tabela, const std::vector<TIgualdade>& Iguais,
                                           const TCondicaoCodigo& Condicao, const std::vector<std::string>& Campos) {
  TPedidoLinha Pedido{.Tabela = Tabela, .Campos = Campos, .Escopo = Condicao.Escopo};
  auto D = std::make_unique<TKvClientDataSet>();
  // The column's name goes in the request and its value in a parameter: "Codigo" travels as
  // "I_CODIGO". Both must be added together, or the server lacks one half of the comparison.
  for (const auto& [Coluna, Valor] : Iguais) {
    Pedido.Iguais.push_back(Coluna);
    D->Params.CreateParam(TFieldType::ftUnknown, "I_" + Utf8::Maiusculas(Coluna)).Value = Valor;
  }
  for (const auto& [Coluna, Valor] : Condicao.Iguais) {
    Pedido.Iguais.push_back(Coluna);
    D->Params.CreateParam(TFieldType::ftUnknown, "I_" + Utf8::Maiusculas(Coluna)).Value = Valor;
  }
  if (Condicao.PkDiferente != 0)
    D->Params.CreateParam(TFieldType::ftInteger, "PKDIFERENTE").Value = TValor::Inteiro32(Condicao.PkDiferente);
  // The current company is sent only when the scope is narrower than all rows.
  if (Condicao.Escopo != TEscopoLinha::Todas)
    D->Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D->RemoteServer = KvAmbiente().RemoteServer;
  D->ProviderName = "dspExisteLinha";
  D->CommandText = CodificaPedidoLinha(Pedido);
  D->Abre();
  return D;
}

}  // namespace

bool ExisteLinha(const std::string& Tabela, const std::vector<TIgualdade>& Iguais) {
  // Without columns the answer is one field, EXISTE, instead of the rows themselves.
  return LeLinhas(Tabela, Iguais, {}, {})->FieldByName("EXISTE").AsInteger() > 0;
}

int PkDaLinha(const std::string& Tabela, const std::vector<TIgualdade>& Iguais) {
  auto Q = LeLinhas(Tabela, Iguais, {}, {"PK"});
  return Q->IsEmpty() ? 0 : Q->FieldByName("PK").AsInteger();
}

// The values follow the order of Campos, so the caller finds them by position. Blanks around a
// name and empty names are dropped, and an empty dataset leaves the list empty.
void ValoresCampos(TClientDataSet& DataSet, const std::string& Campos, std::vector<std::string>& Lista) {
  Lista.clear();
  if (DataSet.IsEmpty()) return;
  std::string Resto = Campos;
  while (!Resto.empty()) {
    const std::string Nome = Utf8::Apara(SeparaToken(Resto, ';'));
    if (!Nome.empty()) Lista.push_back(DataSet.FieldByName(Nome).AsString());
  }
}

bool ExisteCodigo(const std::string& Tabela, const std::string& CampoChave, const std::string& Valor,
                  const TCondicaoCodigo& Condicao, const std::string& Campos, std::vector<std::string>* Lista,
                  bool AceitaNaoNumerico) {
  // A value without a single digit, such as "--", is answered without asking the server. "12A" has
  // digits and is searched as typed, not reduced to them.
  if (!AceitaNaoNumerico) {
    std::string Digitos;
    for (char C : Valor)
      if (C >= '0' && C <= '9') Digitos += C;
    if (Utf8::Apara(Digitos).empty()) return false;
  }
  std::vector<std::string> Colunas;
  std::string Resto = Campos;
  while (!Resto.empty())
    if (const std::string Nome = Utf8::Apara(SeparaToken(Resto, ';')); !Nome.empty()) Colunas.push_back(Nome);
  auto Q = LeLinhas(Tabela, {{CampoChave, TValor::Texto(Utf8::Apara(Valor))}}, Condicao, Colunas);
  // The form of the answer changes with the request: no columns gives the field EXISTE, columns
  // give the rows found.
  if (Colunas.empty()) return Q->FieldByName("EXISTE").AsInteger() > 0;
  if (Q->IsEmpty()) return false;
  // Lista is optional, and it is filled only when a row was found; otherwise it keeps its former
  // contents.
  if (Lista) ValoresCampos(*Q, Campos, *Lista);
  return true;
}

TValor ValorCampoPorPk(const std::string& Tabela, const std::string& Campo, int Pk) {
  auto Q = LeituraNomeada("dspValorCampoPorPk", {Tabela, Campo});
  Q->Params.CreateParam(TFieldType::ftInteger, "PK").Value = TValor::Inteiro32(Pk);
  Q->Abre();
  // A missing row gives a default TValor. The one column asked for is the first field.
  return Q->IsEmpty() ? TValor() : Q->Fields(0).Value();
}

// Takes the first part off Texto: "a;b" returns "a" and leaves "b". The last part leaves Texto
// empty, which ends the callers' loops, so "a;" yields "a" and no empty part after it.
std::string SeparaToken(std::string& Texto, char Separador) {
  const size_t Posicao = Texto.find(Separador);
  if (Posicao == std::string::npos) {
    std::string Tudo = std::move(Texto);
    // A moved string has no defined contents, so it is cleared for the loops that wait for it to
    // be empty.
    Texto.clear();
    return Tudo;
  }
  std::string Parte = Texto.substr(0, Posicao);
  Texto.erase(0, Posicao + 1);
  return Parte;
}
