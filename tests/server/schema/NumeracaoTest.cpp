// The automatic numbering of registration codes by the database: the
// numbered registrations, their map, the triggers and the counters.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>

#include "platform/db/ErroBanco.h"
#include "server/core/ConfiguracaoServidor.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

constexpr const char* Regiao = "(select PK from TIPOCADASTRO where DESCRICAO = 'REGIÃO')";

// Company 1 belongs to group 1; company 2, made here, to no group.
class Numeracao : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEM GRUPO')"});
  }
  void Parametro(const std::string& Escopo, const std::string& Sequencial = "S", int Inicio = 100) {
    Executa(B.Banco, {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL,"
                      " ULTIMONUMERO) values (" + std::to_string(++FPk) + ", " + Escopo + ", " + Regiao + ", '" +
                      Sequencial + "', " + std::to_string(Inicio) + ")"});
  }
  // The code the new region gets; Codigo "null" or a number typed.
  std::string Inclui(const std::string& Escopo, const std::string& Codigo = "null") {
    const std::string Pk = std::to_string(++FPk);
    Executa(B.Banco, {"insert into REGIAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (" + Pk +
                      ", " + Escopo + ", " + Codigo + ", 'R" + Pk + "')"});
    return Linhas(B.Banco, "select CODREGIAO from REGIAO where PK = " + Pk)[0][0];
  }
  std::string Atual(const std::string& Escopo) {
    return Linhas(B.Banco, "select IRESULT from P_SEQUENCIAATUAL(" + Escopo + ", " + Regiao + ")")[0][0];
  }

  TBancoTeste B{CopiaBancoModelo()};
  int FPk = 1000;
};

TEST_F(Numeracao, ParametroDoEscopoDaLinhaDaOProximoCodigo) {
  const struct {
    const char* Caso;
    const char* EscopoParametro;  // FK_EMPRESAS, FK_GRUPOEMPRESAS of the parameter
    const char* EscopoLinha;      // of the new row
  } Casos[] = {
      {"empresa", "1, null", "1, null"},
      {"grupo", "null, 1", "null, 1"},
      {"grupo da empresa da linha", "null, 1", "1, null"},
      {"nenhum", "null, null", "2, null"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Executa(B.Banco, {"delete from REGIAO", "delete from PARAMETRONUMERACAO", "delete from KV_SEQUENCIA"});
    Parametro(C.EscopoParametro);
    EXPECT_EQ(Inclui(C.EscopoLinha), "100");
    EXPECT_EQ(Inclui(C.EscopoLinha, "0"), "101");
    EXPECT_EQ(Atual(C.EscopoParametro), "101");
  }
}

TEST_F(Numeracao, CodigoUsadoEPuladoEDigitadoFicaSemSequencia) {
  Parametro("1, null");
  EXPECT_EQ(Inclui("1, null", "101"), "101");
  EXPECT_EQ(Inclui("1, null"), "100");
  EXPECT_EQ(Inclui("1, null"), "102");
  // A code of another company is no obstacle.
  Executa(B.Banco, {"delete from PARAMETRONUMERACAO"});
  Parametro("2, null", "S", 1);
  EXPECT_EQ(Inclui("2, null"), "1");

  // Not sequential: the code stays as typed.
  Executa(B.Banco, {"update PARAMETRONUMERACAO set SEQUENCIAL = 'N'"});
  EXPECT_EQ(Inclui("2, null"), "null");
  EXPECT_EQ(Inclui("2, null", "0"), "0");
  EXPECT_EQ(Inclui("2, null", "7"), "7");
  EXPECT_EQ(Atual("2, null"), "1");
  EXPECT_EQ(Atual("null, 5"), "0");
}

// Two sessions inserting at once: the second waits for nothing (no wait
// transactions) and retries its insert on the counter's lock conflict, as
// the client's save does.
TEST_F(Numeracao, DuasSessoesNuncaRecebemOMesmoCodigo) {
  Parametro("1, null", "S", 1);
  std::vector<std::string> Erros[2];
  const auto Sessao = [&](int Primeiro, const char* Usuario, std::vector<std::string>& Erro) {
    TBancoTeste C(B.Banco.DatabaseName());
    C.Banco.SetParams({std::string("User_Name=") + Usuario});
    for (int Pk = Primeiro; Pk < Primeiro + 20; ++Pk)
      for (int Tentativa = 0;; ++Tentativa) {
        try {
          Executa(C.Banco, {"insert into REGIAO (PK, FK_EMPRESAS, DESCRICAO) values (" + std::to_string(Pk) +
                            ", 1, 'R')"});
          break;
        } catch (const EKvErroBanco& E) {
          if (Tentativa == 10000) {
            Erro.push_back(E.what());
            break;
          }
        }
      }
  };
  std::thread Um(Sessao, 2000, UsuarioBancoModulos, std::ref(Erros[0]));
  std::thread Dois(Sessao, 3000, UsuarioBancoGenerico, std::ref(Erros[1]));
  Um.join();
  Dois.join();
  for (const auto& E : Erros) EXPECT_TRUE(E.empty()) << E.front();
  std::set<std::string> Codigos;
  for (const auto& L : Linhas(B.Banco, "select CODREGIAO from REGIAO where PK >= 2000")) Codigos.insert(L[0]);
  EXPECT_EQ(Codigos.size(), 40u);
  EXPECT_EQ(*Codigos.begin(), "1");
  EXPECT_EQ(Atual("1, null"), "40");
}

// Every numbered registration named as the toolbars name it, used by
// companies or groups as its table's columns allow, and every table of the
// map with its before-insert trigger (the sales order's numbers an update
// too, 17: before insert or update).
TEST_F(Numeracao, MapaTemUmGatilhoPorTabelaEUmTipoPorNome) {
  for (const auto& L : Linhas(B.Banco,
                              "select trim(N.TABELA), trim(N.COLUNACODIGO), coalesce(N.COLUNAEMPRESA, ''),"
                              " coalesce(N.COLUNAGRUPO, ''), T.UTILIZAEMPRESA, T.UTILIZAGRUPOEMPRESA,"
                              " (select count(*) from RDB$TRIGGERS G where G.RDB$RELATION_NAME = N.TABELA"
                              "   and G.RDB$TRIGGER_NAME = 'TNA_' || N.TABELA"
                              "   and G.RDB$TRIGGER_TYPE = iif(N.TABELA = 'PEDIDOVENDA', 17, 1)),"
                              " (select count(*) from RDB$RELATION_FIELDS F where F.RDB$RELATION_NAME = N.TABELA"
                              "   and F.RDB$FIELD_NAME = N.COLUNACODIGO)"
                              " from NUMERACAOAUTOMATICA N join TIPOCADASTRO T on T.PK = N.FK_TIPOCADASTRO")) {
    SCOPED_TRACE(L[0]);
    EXPECT_EQ(L[4], L[2].empty() ? "N" : "S");
    // Sales orders share their numbering with the group only when set so.
    if (L[5] == "S") {
      EXPECT_FALSE(L[3].empty());
    }
    EXPECT_EQ(L[6], "1");
    EXPECT_EQ(L[7], "1");
  }
  const struct {
    const char* Nome;
    const char* Tabela;
  } Nomes[] = {{"CLIENTES/FORNECEDORES", "ENTIDADES"}, {"GRUPO ENTIDADES", "GRUPOENTIDADES"},
               {"REGIÃO", "REGIAO"},                   {"OPERAÇÃO NOTAS", "OPNOTAFISCAL"},
               {"CENTRO CUSTO", "CENTROCUSTO"},         {"HISTÓRICO", "HISTORICO"},
               {"FUNCIONÁRIOS", "FUNCIONARIOS"},        {"EVENTOS CRM", "EVENTOSCRM"},
               {"PEDIDO VENDA", "PEDIDOVENDA"},         {"CONTRATOS", "LOCACAO"},
               {"VALORIZAÇÃO DE ESTOQUE", "VALORIZACAOESTOQUE"}};
  for (const auto& N : Nomes) {
    SCOPED_TRACE(N.Nome);
    EXPECT_EQ(Linhas(B.Banco,
                     "select count(*) from NUMERACAOAUTOMATICA N join TIPOCADASTRO T on T.PK = N.FK_TIPOCADASTRO"
                     " where T.DESCRICAO = :NOME and N.TABELA = :TABELA",
                     {TValor::Texto(N.Nome), TValor::Texto(N.Tabela)})[0][0],
              "1");
  }
  EXPECT_EQ(Linhas(B.Banco, "select PK from TIPOCADASTRO where DESCRICAO = 'PEDIDO VENDA'")[0][0], "6");
}

}  // namespace
