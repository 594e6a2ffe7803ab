// Whether a date, given as the client writes it ("dd/mm/yyyy"), is a
// holiday of a company or where an entity is.
#include <gtest/gtest.h>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Company 1 of the new database is in São Paulo (state 35), municipality
// 3550308 "São Paulo"; company 2 in Rio de Janeiro (33), Niterói, whose code
// is not registered. Entity 10 has a commercial address in Minas Gerais
// (31), Belo Horizonte, and a residential one in São Paulo; entity 11 only
// a delivery address in Paraná (41), Curitiba; entity 12 none.
class Feriados : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Conexao = new TBancoTeste(CopiaBancoModelo());
    Executa(Conexao->Banco,
            {"update EMPRESAS set FK_ESTADOS = 35, CODIGOMUNICIPIO = 3550308, MUNICIPIO = 'São Paulo' where PK = 1",
             "insert into EMPRESAS (PK, CODIGO, NOME, FK_ESTADOS, MUNICIPIO) values (2, 2, 'Filial', 33, 'Niterói')",
             "insert into ENTIDADES (PK, CODIGO, NOME) values (10, 10, 'Mineiro')",
             "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, CIDADE)"
             " values (100, 10, 1, 35, 3550308, 'São Paulo')",
             "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, CIDADE)"
             " values (101, 10, 2, 31, 3106200, 'Belo Horizonte')",
             "insert into ENTIDADES (PK, CODIGO, NOME) values (11, 11, 'Paranaense')",
             "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CODIGOMUNICIPIO, CIDADE)"
             " values (110, 11, 4, 41, 4106902, 'Curitiba')",
             "insert into ENTIDADES (PK, CODIGO, NOME) values (12, 12, 'Sem endereço')",
             // Federal, every year: Christmas; 5 December (not 12 May) as the test of day and month.
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, DESCRICAO) values (1, '25/12', 'S', 'F', 'Natal')",
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO) values (2, '05/12', 'S', 'F')",
             // Federal, one year only.
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, ANO, TIPOFERIADO) values (3, '13/02', 'N', 2024, 'F')",
             // State: São Paulo on 9 July, Minas Gerais on 21 April (not federal here), Paraná on 19 December.
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS) values (4, '09/07', 'S', 'E', 35)",
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS) values (5, '21/04', 'S', 'E', 31)",
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS) values (6, '19/12', 'S', 'E', 41)",
             // Municipal: São Paulo by code, Niterói by name, Belo Horizonte by code.
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, CODIGOMUNICIPIO, MUNICIPIO)"
             " values (7, '25/01', 'S', 'M', 3550308, 'São Paulo')",
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, MUNICIPIO) values (8, '22/11', 'S', 'M', 'NITERÓI')",
             "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, CODIGOMUNICIPIO, MUNICIPIO)"
             " values (9, '08/12', 'S', 'M', 3106200, 'Belo Horizonte')"});
  }
  static void TearDownTestSuite() { delete Conexao; }

  static std::string Pergunta(const char* Procedimento, const std::string& Data, int Chave) {
    const TLinhas L = Linhas(Conexao->Banco, std::string("select CRESULT from ") + Procedimento + "(:DATA, :CHAVE)",
                             {TValor::Texto(Data), TValor::Inteiro32(Chave)});
    return L.size() == 1 ? L[0][0] : "(" + std::to_string(L.size()) + " rows)";
  }

  static TBancoTeste* Conexao;
};
TBancoTeste* Feriados::Conexao = nullptr;

}  // namespace

TEST_F(Feriados, DaEmpresa) {
  const struct {
    const char* Data;
    int Empresa;
    const char* Resposta;
  } Casos[] = {
      {"25/12/2024", 1, "S"}, {"25/12/1990", 2, "S"},  // every year, everywhere
      {"05/12/2024", 1, "S"}, {"12/05/2024", 1, "N"},  // day first, then month
      {"5/12/2024", 1, "S"},  {" 05/12/2024 ", 1, "S"},
      {"13/02/2024", 1, "S"}, {"13/02/2025", 1, "N"},  // one year only
      {"09/07/2024", 1, "S"}, {"09/07/2024", 2, "N"},  // state
      {"25/01/2024", 1, "S"}, {"25/01/2024", 2, "N"},  // municipality by code
      {"22/11/2024", 2, "S"}, {"22/11/2024", 1, "N"},  // municipality by name
      {"26/12/2024", 1, "N"},
      {"25/12/2024", 99, "S"}, {"09/07/2024", 99, "N"},  // a company not registered: federal only
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Data) + " " + std::to_string(C.Empresa));
    EXPECT_EQ(Pergunta("P_EHFERIADOEMPRESA", C.Data, C.Empresa), C.Resposta);
  }
}

TEST_F(Feriados, OndeAEntidadeEsta) {
  const struct {
    const char* Data;
    int Entidade;
    const char* Resposta;
  } Casos[] = {
      {"21/04/2024", 10, "S"}, {"08/12/2024", 10, "S"},  // its commercial address
      {"09/07/2024", 10, "N"}, {"25/01/2024", 10, "N"},  // not its residential one
      {"19/12/2024", 11, "S"}, {"19/12/2024", 10, "N"},  // its only address
      {"25/12/2024", 12, "S"}, {"21/04/2024", 12, "N"},  // no address: federal only
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Data) + " " + std::to_string(C.Entidade));
    EXPECT_EQ(Pergunta("P_EHFERIADOENTIDADE", C.Data, C.Entidade), C.Resposta);
  }
}

TEST_F(Feriados, DataQueNaoEDiaMesAnoFalha) {
  for (const char* Data : {"31/02/2024", "25/13/2024", "2024-12-25", "12/25/2024", "25/12/24", "25/12", "25-12-2024",
                           "ab/cd/efgh", "", "/12/2024", "25//2024"}) {
    SCOPED_TRACE(Data);
    for (const char* Procedimento : {"P_EHFERIADOEMPRESA", "P_EHFERIADOENTIDADE"}) {
      try {
        Pergunta(Procedimento, Data, 1);
        ADD_FAILURE() << Procedimento << " took the date";
      } catch (const EKvErroBanco& E) {
        EXPECT_NE(std::string(E.what()).find(std::string("Data inválida: ") + Data), std::string::npos) << E.what();
      }
    }
  }
}
