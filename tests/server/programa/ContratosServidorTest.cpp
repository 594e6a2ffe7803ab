// The contracts' module over the protocol: the runs write their history rows
// in the session's user's name whatever user the client sends, and a second
// run for the same date or month writes nothing; an item's value history
// keeps its original row and keys new rows in the database; the batch
// changes never add nor remove items.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

class ContratosServidor : public ::testing::Test {
protected:
  // Customer 5; contract 1 of company 1 (monthly, due day 10, billed by
  // pre-invoice, readjusted every 12 months) started 01/01/2024 with item 10
  // of 1.000,00 (type 1, 01/01/2024) and item 11 of 10,10 without
  // readjustment; contract 2 of company 2 with item 20. User 60 exists.
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
             "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (60, 160, 'OUTRO')",
             "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (5, 1, 5, 'ALFA', 'S')",
             "insert into PRODUTOS (PK, FK_EMPRESAS) values (50, 1)",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (51, 50, 'SUPORTE')",
             "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DIAVENCIMENTO,"
             " QTDEMESESCOBRANCA, QTDEMESESREAJUSTE, MESREFERENCIACOBRANCA, FORMACOBRANCA)"
             " values (1, 1, 1, 5, '2024-01-01', 10, 1, 12, 'C', 'P')",
             "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO) values (2, 2, 1, 5, '2024-01-01')",
             "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)"
             " values (10, 1, 51, 'SUPORTE', 1, 'S')",
             "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)"
             " values (11, 1, 51, 'SUPORTE EXTRA', 1, 'N')",
             "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, QUANTIDADE) values (20, 2, 51, 1)",
             "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, FK_USUARIOS, DATA,"
             " VALOR) values (10, 1, 1, '2024-01-01', 1000)",
             "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, FK_USUARIOS, DATA,"
             " VALOR) values (11, 1, 1, '2024-01-01', 10.10)",
             "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
             " values (20, 1, '2024-01-01', 40)"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadContratos";
  }

  std::unique_ptr<TKvClientDataSet> Provedor(const std::string& Nome, const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Nome;
    D->FetchParams();
    for (const auto& [Param, Valor] : Valores) D->Params.ParamByName(Param).Value = Valor;
    return D;
  }
  // The refusal of the run; empty when it ran.
  std::string Roda(const std::string& Nome, const std::map<std::string, TValor>& Valores) {
    try {
      Provedor(Nome, Valores)->Execute();
      return {};
    } catch (const std::exception& E) {
      return E.what();
    }
  }
  // The refusal of the save; empty when it was saved.
  static std::string Grava(TKvClientDataSet& D) {
    try {
      return D.ApplyUpdates(0) == 0 ? std::string() : D.UltimoErro();
    } catch (const std::exception& E) {
      return E.what();
    }
  }
  TLinhas Historico() {
    return Linhas(Banco.Banco,
                  "select FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR, FK_USUARIOS from HISTORICOITEMCONTRATO"
                  " order by FK_ITENSCONTRATO, DATA, PK");
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

// 5 % on 1.000,00 is 1.050,00, on the readjusted item only, dated as the run
// says, in the administrator's name (user 1) though the client sent user 60.
TEST_F(ContratosServidor, ReajustePercentualFixoNoUsuarioDaSessao) {
  const std::map<std::string, TValor> Reajuste = {{"IFK_EMPRESAS", I(1)},
                                                  {"IFK_USUARIOS", I(60)},
                                                  {"IFK_MOEDAREAJUSTE", I(0)},
                                                  {"DREAJUSTE", Data(2025, 1, 1)},
                                                  {"NPERCREAJUSTE", T("5")}};
  const TLinhas Esperado = {{"10", "1", "01/01/2024", "1000.00", "1"},
                            {"10", "3", "01/01/2025", "1050.00", "1"},
                            {"11", "1", "01/01/2024", "10.10", "1"},
                            {"20", "1", "01/01/2024", "40.00", "null"}};
  EXPECT_EQ(Roda("dspReajustaContratosPercFixo", Reajuste), "");
  EXPECT_EQ(Historico(), Esperado);
  EXPECT_EQ(Roda("dspReajustaContratosPercFixo", Reajuste), "");
  EXPECT_EQ(Historico(), Esperado);
}

// The pre-invoice run for a month makes one pre-invoice of the two items'
// 1.010,10; a second run for the same month makes nothing more.
TEST_F(ContratosServidor, PreNotasDoMesUmaSoVez) {
  const std::map<std::string, TValor> Mes = {{"IFK_EMPRESAS", I(1)},
                                             {"IFK_ENTIDADEGERAR", I(0)},
                                             {"IFK_CONTRATOGERAR", I(0)},
                                             {"DEMISSAO", Data(2024, 1, 5)},
                                             {"DLIMITEVCTO", Data(2024, 1, 31)}};
  const char* Sql = "select P.FK_EMPRESAS, P.FK_ENTIDADES, count(I.PK), sum(I.VALORTOTAL) from PRENOTA P"
                    " join ITENSPRENOTA I on I.FK_PRENOTA = P.PK group by 1, 2";
  EXPECT_EQ(Roda("dspGeraPreNotas", Mes), "");
  EXPECT_EQ(Linhas(Banco.Banco, Sql), (TLinhas{{"1", "5", "2", "1010.10"}}));
  EXPECT_EQ(Roda("dspGeraPreNotas", Mes), "");
  EXPECT_EQ(Linhas(Banco.Banco, Sql), (TLinhas{{"1", "5", "2", "1010.10"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select DATAULTIMACOBRANCA from CONTRATOS where PK = 1"), (TLinhas{{"10/01/2024"}}));
}

// A new row keyed from the history's generator is saved and deleted again;
// the original value's row is never deleted.
TEST_F(ContratosServidor, HistoricoDoItem) {
  auto H = Provedor("dspManHistoricoItemContrato", {{"iFK_ItensContrato", I(10)}});
  H->Abre();
  H->Append();
  H->FieldByName("PK").SetAsInteger(
      std::stoi(Linhas(Banco.Banco, "select next value for G_HISTORICOITEMCONTRATO from RDB$DATABASE").at(0).at(0)));
  H->FieldByName("FK_ITENSCONTRATO").SetAsInteger(10);
  H->FieldByName("FK_TIPOHISTITEMCONTRATO").SetAsInteger(2);
  H->FieldByName("FK_USUARIOS").SetAsInteger(1);
  H->FieldByName("DATA").SetValue(Data(2024, 6, 1));
  H->FieldByName("VALOR").SetValue(T("1100.00"));
  H->Post();
  EXPECT_EQ(Grava(*H), "");
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from HISTORICOITEMCONTRATO where FK_ITENSCONTRATO = 10"
                                " and VALOR = 1100"),
            (TLinhas{{"1"}}));
  H->Reabre();
  ASSERT_TRUE(H->Locate("FK_TIPOHISTITEMCONTRATO", {I(1)}, {}));
  H->Delete();
  EXPECT_EQ(Grava(*H), "O histórico de Valor Original não pode ser eliminado.");
  H->CancelUpdates();
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from HISTORICOITEMCONTRATO where FK_ITENSCONTRATO = 10"),
            (TLinhas{{"2"}}));
  H->Reabre();
  ASSERT_TRUE(H->Locate("FK_TIPOHISTITEMCONTRATO", {I(2)}, {}));
  H->Delete();
  EXPECT_EQ(Grava(*H), "");
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_TIPOHISTITEMCONTRATO from HISTORICOITEMCONTRATO where FK_ITENSCONTRATO = 10"),
            (TLinhas{{"1"}}));
}

// The batch items change their quantity, never come nor go.
TEST_F(ContratosServidor, ItensEmLoteSoAlterados) {
  auto Itens = Provedor("dspManItensContrato", {{"FK_Empresas", I(1)}});
  Itens->Abre();
  ASSERT_TRUE(Itens->Locate("PK", {I(11)}, {}));
  Itens->Delete();
  EXPECT_EQ(Grava(*Itens), "Os itens de contrato são incluídos e eliminados somente no cadastro de contratos.");
  Itens->CancelUpdates();
  ASSERT_TRUE(Itens->Locate("PK", {I(11)}, {}));
  Itens->Edit();
  Itens->FieldByName("QUANTIDADE").SetAsFloat(3);
  Itens->Post();
  EXPECT_EQ(Grava(*Itens), "");
  EXPECT_EQ(Linhas(Banco.Banco, "select PK, QUANTIDADE, DESCRICAO from ITENSCONTRATO where FK_CONTRATOS = 1 order by PK"),
            (TLinhas{{"10", "1.000000", "SUPORTE"}, {"11", "3.000000", "SUPORTE EXTRA"}}));
}

}  // namespace
