#pragma once
// The routines around the client datasets: the server transaction requests,
// applying one dataset in a transaction, and the reads the server builds from
// names (a generator, a table's column), through the environment record's
// remote server.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/PedidoLayout.h"
#include "platform/data/Valor.h"

class TClientDataSet;
class TKvClientDataSet;

// Data requests 1, 2, 3 and 4 through the dataset's provider; the answer is ignored.
void IniciaTransacaoServidor(TClientDataSet& DataSet);
void ConfirmaTransacaoServidor(TClientDataSet& DataSet);
void DesfazTransacaoServidor(TClientDataSet& DataSet);
void EncerraTransacaoServidor(TClientDataSet& DataSet);

// Applies the dataset in a transaction of its module; false (after showing
// the error) when the save fails.
bool AplicaComTransacao(TKvClientDataSet& DataSet);

void LimpaCampos(TClientDataSet& DataSet, const std::vector<std::string>& Campos);
void ApagaTodosRegistros(TClientDataSet& DataSet);
bool RecriaCdsMemoria(TClientDataSet& DataSet);
bool TemServidorDados(const TClientDataSet& DataSet);

// The next value of the generator (one of the database's user generators,
// as the server checks); with Quantidade, the first of that many
// consecutive values taken at once.
int LeGenerator(const std::string& Nome, int Quantidade = 1);

// A column and the value it must hold.
using TIgualdade = std::pair<std::string, TValor>;

// Whether the table has a row with those values; the server checks the
// table and columns are the database's own.
bool ExisteLinha(const std::string& Tabela, const std::vector<TIgualdade>& Iguais);
// The lowest key of such rows; 0 when none.
int PkDaLinha(const std::string& Tabela, const std::vector<TIgualdade>& Iguais);

// What else the code's row must be: another than the key PkDiferente (0:
// any), of the session's company (TEscopoLinha::Empresa) or of it and its
// group (Grupo), with those columns' values.
struct TCondicaoCodigo {
  int PkDiferente = 0;
  TEscopoLinha Escopo = TEscopoLinha::Todas;
  std::vector<TIgualdade> Iguais;
};
// Whether a row holds Valor in CampoChave under the condition; Campos
// (";" between names) are read into Lista. Only names and values travel.
bool ExisteCodigo(const std::string& Tabela, const std::string& CampoChave, const std::string& Valor,
                  const TCondicaoCodigo& Condicao, const std::string& Campos, std::vector<std::string>* Lista,
                  bool AceitaNaoNumerico);
// The column of the row of that key: the server checks the table and column
// are the database's own (never a system table) and the row's company
// against the session's.
TValor ValorCampoPorPk(const std::string& Tabela, const std::string& Campo, int Pk);
std::string SeparaToken(std::string& Texto, char Separador);
void ValoresCampos(TClientDataSet& DataSet, const std::string& Campos, std::vector<std::string>& Lista);

struct EGenerator : std::runtime_error {
  using std::runtime_error::runtime_error;
};
