#pragma once
// Reads of the query modules over the protocol, by a test of its own server
// and database: a provider opened with its parameters by name, a nested
// detail, and the rows as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

using TValores = std::vector<std::pair<std::string, TValor>>;

// The values of the columns of every row, the columns of one row joined by
// "|" and the rows by " ".
inline std::string Colunas(TClientDataSet& D, const std::vector<std::string>& Nomes) {
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    for (const std::string& N : Nomes) Linha += (Linha.empty() ? "" : "|") + D.FieldByName(N).AsString();
    R += (R.empty() ? "" : " ") + Linha;
  }
  return R;
}

// Values given by the row over the defaults, by name.
inline TValores Com(TValores Padrao, const TValores& Mudancas) {
  for (const auto& [Nome, Valor] : Mudancas)
    for (auto& P : Padrao)
      if (P.first == Nome) P.second = Valor;
  return Padrao;
}

// A server and its database; the administrator logged in after the rows of
// Cadastro are written.
class TLeiturasConsulta : public ::testing::Test {
protected:
  void Entra(const std::vector<std::string>& Cadastro) {
    Executa(Banco.Banco, Cadastro);
    EntraComoAdministrador(*Conexao);
  }

  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const TValores& Valores) {
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  static std::unique_ptr<TKvClientDataSet> Detalhe(TClientDataSet& Mestre, const std::string& Query) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->SetDataSetField(&Mestre.FieldByName(Query));
    return D;
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
};
