#pragma once
// The routines around the client datasets: the server transaction requests,
// applying one dataset in a transaction, and the ad-hoc SQL routines on the
// generic provider DSPGenericoKovra through the environment record's remote server.
#include <memory>
#include <string>
#include <vector>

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

// A dataset on DSPGenericoKovra with the SQL as its command text and one
// parameter for each ":name" of the text, in order.
std::unique_ptr<TKvClientDataSet> DataSetAdHoc(const std::string& Sql);

void LimpaCampos(TClientDataSet& DataSet, const std::vector<std::string>& Campos);
void ApagaTodosRegistros(TClientDataSet& DataSet);
bool RecriaCdsMemoria(TClientDataSet& DataSet);
bool TemServidorDados(const TClientDataSet& DataSet);

// The next value of the generator; with Quantidade, the first of that many
// consecutive values taken at once.
int LeGenerator(const std::string& Nome, int Quantidade = 1);
bool ExisteSelect(const std::string& Sql);
// Table, key column and extra condition are the program's own SQL text; the
// value travels as a parameter.
bool ExisteCodigo(const std::string& Tabela, const std::string& CampoChave, const std::string& Valor,
                  const std::string& CondicaoExtra, const std::string& Campos, std::vector<std::string>* Lista,
                  bool AceitaNaoNumerico);
TValor ValorCampoPorPk(const std::string& Tabela, const std::string& Campo, int Pk);
int PkDoSelect(const std::string& Sql);
std::string SeparaToken(std::string& Texto, char Separador);
void ValoresCampos(TClientDataSet& DataSet, const std::string& Campos, std::vector<std::string>& Lista);

struct EGenerator : std::runtime_error {
  using std::runtime_error::runtime_error;
};
