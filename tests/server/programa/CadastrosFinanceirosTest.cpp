// The cost centre, history text and currency modules over the protocol: the
// select kinds within the company scope, the history's display columns and
// nested accounts, and the values of a currency by year or month.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Group 1 (companies 1 and 2) and company 3 outside it; a classification
// and the two apportionments of group 1.
class CadastrosFinanceiros : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'DO GRUPO', 1)",
             "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
             "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, TITULOGRUPO)"
             " values (1, 1, '1.01', 'VENDAS', 'N')",
             "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 7, 'AREAS')",
             "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 8, 'CENTROS')"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
  }

  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    Sh.ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  std::unique_ptr<TKvClientDataSet> AbreTipo(const std::string& Modulo, const std::string& Provedor, int Tipo,
                                             int Pk, int Empresa, int Grupo) {
    return Abre(Modulo, Provedor,
                {{"TipoSelect", TValor::Inteiro32(Tipo)}, {"Pk", TValor::Inteiro32(Pk)},
                 {"FK_EMPRESAS", TValor::Inteiro32(Empresa)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(Grupo)}});
  }

  // The named columns of every row, separated by spaces; rows by "|".
  static std::string Colunas(TClientDataSet& D, const std::vector<std::string>& Nomes) {
    std::string Texto;
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      for (size_t C = 0; C < Nomes.size(); ++C)
        Texto += (C ? " " : "") +
                 (D.FieldByName(Nomes[C]).IsNull() ? std::string("null") : D.FieldByName(Nomes[C]).AsString());
    }
    return Texto;
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

TEST_F(CadastrosFinanceiros, CentrosDeCustoPeloTipoNoEscopo) {
  Executa(Banco.Banco,
          {"insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (1, 1, 5, 'B', 'S')",
           "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (2, 1, 9, 'C', 'S')",
           "insert into CENTROCUSTO (PK, FK_EMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (3, 3, 1, 'A', 'S')"});
  const struct {
    int Tipo, Pk, Empresa, Grupo;
    const char* Esperado;
  } Casos[] = {
      {1, 0, 1, 1, "5"}, {2, 0, 1, 1, "9"}, {3, 2, 1, 1, "9"}, {4, 0, 1, 1, "5|9"}, {1, 0, 3, 0, "1"},
      {3, 3, 1, 1, ""},  // another company's key is out of the scope
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + "/" + std::to_string(C.Empresa));
    auto D = AbreTipo("DMCadCentroCustos", "dspCadCentroCustos", C.Tipo, C.Pk, C.Empresa, C.Grupo);
    D->SetIndexFieldNames("CodigoCentroCusto");
    EXPECT_EQ(Colunas(*D, {"CodigoCentroCusto"}), C.Esperado);
  }
}

// The display columns are read, null without their rows, and never
// written; the accounts come nested and go with their history.
TEST_F(CadastrosFinanceiros, HistoricoComDescricoesEContas) {
  Executa(Banco.Banco,
          {"insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO) values (1, 1, 1, 'SEM NADA')",
           "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, FK_CLASSFINANCEIRA,"
           " FK_RATEIOAREASEMPRESA, FK_RATEIOCENTROCUSTO) values (2, 1, 2, 'COMPLETO', 1, 1, 1)",
           "insert into CONTACONTABILANALITICA (PK, FK_HISTORICO, FK_EMPRESAS, FK_TIPOCONTACONTABIL, CONTA)"
           " values (1, 2, 1, 1, '1.1.01')"});
  auto D = AbreTipo("DMCadHistoricos", "dspCadHistoricos", 4, 0, 1, 1);
  D->SetIndexFieldNames("CodigoHistorico");
  EXPECT_EQ(Colunas(*D, {"CodigoClassificacao", "DescricaoClassFinanceira", "CodigoRateioAreasEmpresa",
                         "DescricaoAreasEmpresa", "CodigoCentroCusto", "DescricaoCentroCusto"}),
            "null null null null null null|1.01 VENDAS 7 AREAS 8 CENTROS");

  ASSERT_TRUE(D->Locate("Pk", {TValor::Inteiro32(2)}, 0));
  TKvClientDataSet Contas;
  Contas.SetDataSetField(&D->FieldByName("QContaContabil"));
  EXPECT_EQ(Colunas(Contas, {"FK_TipoContaContabil", "Conta"}), "1 1.1.01");
  D->Edit();
  D->FieldByName("Descricao").SetAsString("ALTERADO");
  D->Post();
  ASSERT_EQ(D->ApplyUpdates(0), 0);
  EXPECT_EQ(Linhas(Banco.Banco, "select DESCRICAO, FK_CLASSFINANCEIRA from HISTORICO where PK = 2"),
            (TLinhas{{"ALTERADO", "1"}}));

  D->Delete();
  ASSERT_EQ(D->ApplyUpdates(0), 0);
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from CONTACONTABILANALITICA"), TLinhas{{"0"}});
}

// A monthly index is read for the whole year whatever the month; a daily
// currency for the month only; a value inserted without a key gets one.
TEST_F(CadastrosFinanceiros, ValoresDaMoedaPorAnoOuMes) {
  Executa(Banco.Banco,
          {"insert into MOEDAS (PK, CODIGO, DESCRICAO, VALORMENSAL) values (1, 1, 'IGPM', 'S')",
           "insert into MOEDAS (PK, CODIGO, DESCRICAO, VALORMENSAL) values (2, 2, 'DOLAR', 'N')",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2024-01-31', 1.5)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2024-12-31', 2.5)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (1, '2023-12-31', 9)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (2, '2024-02-29', 5.1)",
           "insert into VALORESMOEDA (FK_MOEDAS, DATA, VALOR) values (2, '2024-03-01', 5.2)"});
  const struct {
    int Moeda, Mes;
    const char* Esperado;
  } Casos[] = {{1, 6, "1,5|2,5"}, {1, 1, "1,5|2,5"}, {2, 2, "5,1"}, {2, 3, "5,2"}, {2, 4, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Moeda) + "/" + std::to_string(C.Mes));
    auto D = Abre("DMCadMoedas", "dspValoresMoedas",
                  {{"iFK_Moedas", TValor::Inteiro32(C.Moeda)}, {"iAno", TValor::Inteiro32(2024)},
                   {"iMes", TValor::Inteiro32(C.Mes)}});
    D->SetIndexFieldNames("Data");
    EXPECT_EQ(Colunas(*D, {"Valor"}), C.Esperado);
  }
  EXPECT_EQ(Linhas(Banco.Banco, "select count(distinct PK), count(*) from VALORESMOEDA"), (TLinhas{{"5", "5"}}));
}

}  // namespace
