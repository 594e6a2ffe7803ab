// The production execution over the protocol, as the forms save it: an
// input issue (the line with its lot and the phase put in production) in
// one transaction, and a posting of the order's last phase saved with its
// scrap, produced lot, the phase's adjustment and the phase finished in one
// transaction; the stock the database posts for them; and a refused
// adjustment rolling the posting and the phase's status back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Stock 1 (raw material) and 2 (finished goods); the raw-material exit
// (1, allowed below zero) and entry (2) on stock 1 and the finished-product
// entry (3) on stock 2, set in the production settings; product 1 made
// (cost 30,00) and product 2 an input with lots; order 100 (code 7) of 12
// of variant 1 with phases 1001 (code 1) and 1002 (code 2); the reason 1;
// lot 1 of variant 2 with 10 in stock 1 since 01/03.
const std::vector<std::string> CadastrosDaExecucaoServidor = {
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'MP')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (2, 1, 1, 2, 'ACABADOS')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, TIPOBAIXAPRIMEIRO) values (1, 1, 1, 'SAIDA MP', 'S', 1, 'S', 'A')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, TIPOBAIXAPRIMEIRO) values (2, 1, 2, 'ENTRADA MP', 'E', 1, 'A')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, TIPOBAIXAPRIMEIRO) values (3, 1, 3, 'ACABADOS', 'E', 2, 'A')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_OPFISESTSAIDAMP, FK_OPFISESTENTRADAMP,"
    " FK_OPFISESTENTRADAPRODACABADO) values (1, 1, 1, 2, 3)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, CONTROLALOTEPRODUTO,"
    " FK_UNIDADEESTOQUE, PRECOCUSTO) values (1, 1, 'SUP', 'SUPORTE', 'S', 'S', 1, 30)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, CONTROLALOTEPRODUTO,"
    " FK_UNIDADEESTOQUE, PRECOCUSTO) values (2, 1, 'CHP', 'CHAPA', 'S', 'S', 1, 4)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'SUP', 'SUPORTE')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'CHP', 'CHAPA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO,"
    " MATERIAPRIMACLIENTE, DATAEMISSAO) values (100, 1, 7, 1, 12, 1, 'N', '2026-03-01')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO) values (1001, 100, 1, 1)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO) values (1002, 100, 2, 2)",
    "insert into MOTIVOREFUGO (PK, CODIGO, DESCRICAO) values (1, 1, 'TRINCA')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,"
    " DATALANCAMENTO, QUANTIDADE, VALORTOTAL, VALORUNITARIO, INVENTARIO) values (900, 1, 2, 2, 1, '2026-03-01', 10,"
    " 40, 4, 'N')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 2, 'L-CHP')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (2, 1, 1, 'L-SUP')",
    "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,"
    " ORDEMLANCAMENTO) values (1, 900, 1, 10, 'E', 1)",
};

// A provider's dataset of one of the modules, its parameter set.
std::unique_ptr<TKvClientDataSet> Abre(TKvSharedConnection& Modulo, const char* Provedor, const char* Parametro,
                                       int Valor) {
  auto D = std::make_unique<TKvClientDataSet>();
  D->RemoteServer = &Modulo;
  D->ProviderName = Provedor;
  D->FetchParams();
  D->Params.ParamByName(Parametro).Value = TValor::Inteiro32(Valor);
  D->Abre();
  return D;
}

void Preenche(TClientDataSet& D, const std::vector<std::pair<const char*, std::string>>& Valores) {
  for (const auto& [Campo, Texto] : Valores) D.FieldByName(Campo).SetAsString(Texto);
}

class ExecucaoProducaoServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastrosDaExecucaoServidor);
    EntraComoAdministrador(*Conexao);
    for (const auto& [M, Nome] :
         {std::pair{&Inicio, "DMCadInicioProducao"}, std::pair{&Apontamento, "DMLctoProducaoEfetuada"}}) {
      M->ParentConnection = Conexao.get();
      M->ChildName = Nome;
    }
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }

  // The posting of 12 on phase 1002 with a scrap of 1,5 and its lot row
  // (no stock), the phase's "E" adjustment of 0,5 of variant 2 with its
  // lot row and the phase finished, saved as the posting form saves them.
  bool GravaApontamento(std::string& Erro) {
    Postagem = Abre(Apontamento, "dspApontamentoPeoducao", "iFK_FasesOrdemProducao", 1002);
    Ajustes = Abre(Apontamento, "dspAjusteInsumos", "iFk_FasesOrdemProducao", 1002);
    Fase = Abre(Apontamento, "dspFaseOrdemProducao", "iFK_FaseOrdemProducao", 1002);
    Refugo.SetDataSetField(&Postagem->FieldByName("QRefugoProducao"));
    Lote.SetDataSetField(&Postagem->FieldByName("QMovtoLoteProduto"));
    LoteAjuste.SetDataSetField(&Ajustes->FieldByName("QMovtoLoteAjusteInsumos"));
    Postagem->Append();
    Preenche(*Postagem, {{"PK", "3001"}, {"FK_FASESORDEMPRODUCAO", "1002"}, {"QUANTIDADEPRODUZIDA", "12"}});
    Postagem->FieldByName("DATAINICIO").SetValue(TValor::Data(EncodeDate(2026, 3, 5)));
    Postagem->FieldByName("DATATERMINO").SetValue(TValor::Data(EncodeDate(2026, 3, 6)));
    Refugo.Append();
    Preenche(Refugo, {{"FK_MOTIVOREFUGO", "1"}, {"QUANTIDADE", "1.5"}});
    Refugo.Post();
    Lote.Append();
    Preenche(Lote, {{"FK_LOTEPRODUTO", "2"}, {"QUANTIDADE", "12"}, {"ENTRADASAIDA", "E"}, {"ORDEMLANCAMENTO", "1"}});
    Lote.Post();
    Postagem->Post();
    Ajustes->Append();
    Preenche(*Ajustes, {{"PK", "5002"}, {"FK_GRADEPRODUTO", "2"}, {"FK_FASESORDEMPRODUCAO", "1002"},
                        {"QUANTIDADE", "0.5"}, {"AJUSTE", "S"}, {"ENTRADASAIDA", "E"}});
    Ajustes->FieldByName("DATA").SetValue(TValor::Data(EncodeDate(2026, 3, 6)));
    LoteAjuste.Append();
    Preenche(LoteAjuste,
             {{"FK_LOTEPRODUTO", "1"}, {"FK_ESTOQUE", "1"}, {"QUANTIDADE", "0.5"}, {"ENTRADASAIDA", "E"},
              {"ORDEMLANCAMENTO", "1"}});
    LoteAjuste.Post();
    Ajustes->Post();
    Fase->Edit();
    Fase->FieldByName("FK_STATUSFASEPRODUCAO").SetAsInteger(4);
    Fase->Post();
    try {
      const bool Gravou = Postagem->GravaComTransacao({Fase.get(), Ajustes.get()});
      Erro = Postagem->UltimoErro();
      return Gravou;
    } catch (const std::exception& E) {
      Erro = E.what();
      return false;
    }
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Inicio, Apontamento;
  std::unique_ptr<TKvClientDataSet> Postagem, Ajustes, Fase;
  TKvClientDataSet Refugo, Lote, LoteAjuste;
};

}  // namespace

// The issue of 2,5 with its lot and the phase put in production land
// together; the line leaves 2,5 of stock 1 at its 4,00, the lot's balance
// falls to 7,5.
TEST_F(ExecucaoProducaoServidor, BaixaDeInsumosNumaTransacao) {
  auto Fase = Abre(Inicio, "dspFaseOrdemProducao", "iFK_FaseOrdemProducao", 1001);
  auto Insumos = Abre(Inicio, "dspInsumosConsumidos", "iFk_FasesOrdemProducao", 1001);
  TKvClientDataSet Lotes;
  Lotes.SetDataSetField(&Insumos->FieldByName("QMovtoLoteProduto"));
  Insumos->Append();
  Preenche(*Insumos, {{"PK", "5001"}, {"FK_GRADEPRODUTO", "2"}, {"FK_FASESORDEMPRODUCAO", "1001"},
                      {"QUANTIDADE", "2.5"}, {"AJUSTE", "N"}, {"ENTRADASAIDA", "S"}});
  Insumos->FieldByName("DATA").SetValue(TValor::Data(EncodeDate(2026, 3, 2)));
  Lotes.Append();
  Preenche(Lotes, {{"FK_LOTEPRODUTO", "1"}, {"FK_ESTOQUE", "1"}, {"QUANTIDADE", "2.5"}, {"ENTRADASAIDA", "S"},
                   {"ORDEMLANCAMENTO", "1"}});
  Lotes.Post();
  Insumos->Post();
  Fase->Edit();
  Fase->FieldByName("FK_STATUSFASEPRODUCAO").SetAsInteger(2);
  Fase->Post();
  ASSERT_TRUE(Fase->GravaComTransacao({Insumos.get()})) << Fase->UltimoErro();
  EXPECT_EQ(Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 1001"), "2");
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_OPFISICAESTOQUE, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DOCUMENTO"
                                " from LANCAMENTOESTOQUE where FK_INSUMOSCONSUMIDOS = 5001"),
            (TLinhas{{"1", "2.500000", "4.000000", "10.00", "7"}}));
  EXPECT_EQ(Valor("select SALDO from LOTEPRODUTO where PK = 1"), "7.500000");
  // Read again as the form reads it.
  auto Lidos = Abre(Inicio, "dspInsumosConsumidos", "iFk_FasesOrdemProducao", 1001);
  EXPECT_EQ(Lidos->RecordCount(), 1);
  EXPECT_EQ(Lidos->FieldByName("CODIGOPRODUTO").AsString(), "CHP");
  EXPECT_EQ(Lidos->FieldByName("CONTROLALOTEPRODUTO").AsString(), "S");
}

// The posting of 12 on the last phase with its scrap, lot and the phase's
// return of 0,5 lands with the phase finished (4): 12 of the finished
// product enter stock 2 at its cost (360,00) and its lot has 12 there; the
// return enters 0,5 of the input and its lot has 10,5.
TEST_F(ExecucaoProducaoServidor, ApontamentoAjusteEFaseNumaTransacao) {
  std::string Erro;
  ASSERT_TRUE(GravaApontamento(Erro)) << Erro;
  EXPECT_EQ(Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 1002"), "4");
  EXPECT_EQ(Valor("select sum(QUANTIDADE) from REFUGOPRODUCAO where FK_APONTAMENTOPRODUCAO = 3001"), "1.500000");
  EXPECT_EQ(Linhas(Banco.Banco, "select coalesce('A' || FK_APONTAMENTOPRODUCAO, 'I' || FK_INSUMOSCONSUMIDOS),"
                                " FK_OPFISICAESTOQUE, DATALANCAMENTO, QUANTIDADE, VALORTOTAL from LANCAMENTOESTOQUE"
                                " where PK <> 900 order by 1"),
            (TLinhas{{"A3001", "3", "06/03/2026", "12.000000", "360.00"},
                     {"I5002", "2", "06/03/2026", "0.500000", "2.00"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_LOTEPRODUTO, FK_ESTOQUE, SALDO from V_SALDOLOTEPRODUTO order by 1"),
            (TLinhas{{"1", "1", "10.500000"}, {"2", "2", "12.000000"}}));
}

// Without the raw-material entry the adjustment is refused: nothing of the
// posting is stored, the phase keeps its status 2, and the posting, the
// phase and the adjustment keep their changes: once the operation is set,
// saving again stores them all.
TEST_F(ExecucaoProducaoServidor, AjusteRecusadoDesfazApontamentoEStatus) {
  Executa(Banco.Banco, {"update CONFIGURACAOPCP set FK_OPFISESTENTRADAMP = null"});
  std::string Erro;
  EXPECT_FALSE(GravaApontamento(Erro));
  EXPECT_NE(Erro.find("Operação Física Estoque de Entrada de Matéria Prima"), std::string::npos) << Erro;
  EXPECT_EQ(Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 1002"), "2");
  EXPECT_EQ(Valor("select count(*) from APONTAMENTOPRODUCAO"), "0");
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS"), "0");
  EXPECT_EQ(Valor("select count(*) from LANCAMENTOESTOQUE where PK <> 900"), "0");
  ASSERT_TRUE(Postagem && Fase && Ajustes);
  EXPECT_GT(Postagem->ChangeCount(), 0);
  EXPECT_GT(Fase->ChangeCount(), 0);
  EXPECT_GT(Ajustes->ChangeCount(), 0);
  Executa(Banco.Banco, {"update CONFIGURACAOPCP set FK_OPFISESTENTRADAMP = 2"});
  ASSERT_TRUE(Postagem->GravaComTransacao({Fase.get(), Ajustes.get()})) << Postagem->UltimoErro();
  EXPECT_EQ(Postagem->ChangeCount() + Fase->ChangeCount() + Ajustes->ChangeCount(), 0);
  EXPECT_EQ(Valor("select FK_STATUSFASEPRODUCAO from FASESORDEMPRODUCAO where PK = 1002"), "4");
  EXPECT_EQ(Valor("select count(*) || ' ' || sum(QUANTIDADEPRODUZIDA) from APONTAMENTOPRODUCAO"), "1 12.000000");
  EXPECT_EQ(Valor("select count(*) from REFUGOPRODUCAO"), "1");
  EXPECT_EQ(Valor("select count(*) from INSUMOSCONSUMIDOS"), "1");
}
